// The blog's published text per setting: its rules, its body with items,
// pictures, dates, comments and dividers, the feed's head link and icon,
// the paging script and the script files it asks for, and the preview
// document of the canvas.
#include "BlogTestSite.h"

#include "objects/blog/WebBlog.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/image.h>

using namespace blogtest;

namespace
{
// The blog sits on page 1; page 2 is there as the target of page links. The document is the first
// member, so it exists before the constructor adds pages to it and is destroyed after the pointers
// into it.
struct CBlogPage
{
    CBlogPage()
    {
        index = AddPage(doc, nullptr, "index", 1);
        p2 = AddPage(doc, nullptr, "p2", 2);
        // AddBlog names the blog after adding it to the document, so the id is Blog1 whatever the
        // document chose. Rules, feed file and script selector are all checked against this id.
        blog = AddBlog(doc, index, wxRect(10, 10, 400, 300), "Blog1");
    }
    CBriselDoc doc;
    CBriselPageItem* index = nullptr;
    CBriselPageItem* p2 = nullptr;
    CWebBlog* blog = nullptr;
};

// With bare set, the text begins at the first item, without the positioned outer div.
wxString Html(CWebBlog& blog, bool bare = false)
{
    return blog.GetHTMLCode(bare);
}

// Replaces the items a new blog comes with by a single one, so a search in the text can hit only
// what the test put there. The date is fixed; empty strings for link or image leave that part
// unset.
void OneItem(CWebBlog& blog, const wxString& subject, const wxString& link, const wxString& image)
{
    blog.m_arrItems.DoEmpty();
    CBlogItem item;
    item.m_strSubject = subject;
    item.m_strText = "Text";
    item.m_strLink = link;
    item.m_strImage = image;
    // wxDateTime takes the day first: 5 March 2024, noon local time.
    item.m_dtDate = wxDateTime(5, wxDateTime::Mar, 2024, 12, 0, 0);
    blog.m_arrItems.Add(item);
}
} // namespace

TEST(BlogOutput, DefaultRulesAndThePagerRules)
{
    CBlogPage page;
    const wxString css = page.blog->GetCSS();
    // Comparing from the first character also fixes the order of the rules, the CRLF line ends and
    // the indent of three blanks.
    EXPECT_TRUE(css.StartsWith("#Blog1\r\n{\r\n   background-color: #FFFFFF;\r\n}\r\n#Blog1 .blogitem\r\n{\r\n   "
                               "background-color: #EEEEEE;\r\n   font-family: Arial, sans-serif;\r\n   font-weight: normal;\r\n   "
                               "font-size: 11px;\r\n   color: #000000;\r\n   padding: 0px;\r\n}\r\n"))
        << css;
    // The link states share the subject's rule, so a linked subject looks like a plain one instead
    // of taking the browser's link colours.
    EXPECT_NE(css.Find("#Blog1 .blogsubject, #Blog1 .blogsubject a:link, #Blog1 .blogsubject a:visited, #Blog1 "
                       ".blogsubject a:hover\r\n{\r\n   font-family: Arial, sans-serif;\r\n   font-weight: bold;\r\n   font-size: "
                       "13px;\r\n   color: #666666;\r\n   text-decoration: none;\r\n}\r\n"),
              wxNOT_FOUND)
        << css;
    EXPECT_NE(css.Find("text-decoration: underline;\r\n}\r\n"), wxNOT_FOUND);
    // Pager rules are absent until a page size is set, which happens further down on this same
    // blog.
    EXPECT_EQ(css.Find(".pager"), wxNOT_FOUND);

    // The width decides whether a border is written, the style only its last word: width 2 with
    // style 0 still gives a border line ending in none, while width 0 with style 3 gives no line.
    struct SCase
    {
        int fill;
        int width;
        int style;
        bool visible;
        const char* expected;
        bool present;
    } cases[] = {
        {1, 0, 3, true, "   background-color: transparent;\r\n", true},
        {0, 2, 3, true, "   border: 2px #000000 solid;\r\n", true},
        {0, 2, 0, true, "   border: 2px #000000 none;\r\n", true},
        {0, 0, 3, true, "   border:", false},
        {0, 0, 3, false, "   visibility: hidden;\r\n", true},
    };
    for (const SCase& c : cases)
    {
        // A new blog for each row, so that no setting carries over from the row before.
        CBlogPage p;
        p.blog->m_nFillType = c.fill;
        p.blog->m_nBorderWidth = c.width;
        p.blog->m_nBorderStyle = c.style;
        p.blog->m_bVisible = c.visible;
        // One comparison serves both kinds of row: the text must be there when present is true and
        // missing when it is false.
        EXPECT_EQ(p.blog->GetCSS().Contains(c.expected), c.present) << c.expected;
    }

    page.blog->m_nItemsPerPage = 2;
    const wxString paged = page.blog->GetCSS();
    EXPECT_NE(paged.Find("#Blog1 .pager\r\n{\r\n   margin: 1px 0px 1px 0px;\r\n}\r\n"), wxNOT_FOUND) << paged;
    EXPECT_NE(paged.Find("   padding: 0px 2px 0px 2px;\r\n   cursor: pointer;\r\n   border: 1px #93BEEB solid;\r\n"),
              wxNOT_FOUND)
        << paged;
    EXPECT_NE(paged.Find("#Blog1 .active \r\n{\r\n   background-color: #93BEEB;\r\n}\r\n"), wxNOT_FOUND);
    EXPECT_NE(paged.Find("   margin-bottom: 11px;\r\n"), wxNOT_FOUND);
    // An unset pager background leaves the numbers on the blog's colour.
    EXPECT_EQ(paged.Find("   background-color: #000000;"), wxNOT_FOUND) << paged;
    // Once a colour is set, the pager writes a background of its own.
    page.blog->m_PagerStyle.m_clrBackground = wxColour(255, 255, 0);
    EXPECT_NE(page.blog->GetCSS().Find("   background-color: #FFFF00;\r\n"), wxNOT_FOUND);
    // With all four margins empty the margin line is left out altogether, and the pager's rule
    // stays behind with nothing in it.
    page.blog->m_PagerStyle.m_strMarginTop = page.blog->m_PagerStyle.m_strMarginRight =
        page.blog->m_PagerStyle.m_strMarginBottom = page.blog->m_PagerStyle.m_strMarginLeft = "";
    // One empty side among set ones becomes 0px, since the shorthand needs all its places. The
    // order is top, right, bottom, left, so 0px 2px 0px 2px turns into 0px 2px 0px 0px.
    page.blog->m_PagerStyle.m_strPaddingLeft = "";
    const wxString bare = page.blog->GetCSS();
    EXPECT_NE(bare.Find("#Blog1 .pager\r\n{\r\n}\r\n"), wxNOT_FOUND);
    EXPECT_NE(bare.Find("   padding: 0px 2px 0px 0px;\r\n"), wxNOT_FOUND);
}

TEST(BlogOutput, BodyPerSetting)
{
    // Pins LC_TIME to the C locale until the test ends, so dates read the same on every machine.
    CCLocale c;
    {
        CBlogPage page;
        // A bare scheme counts as no link: the subject is written without an anchor and the
        // thumbnail links to its own picture. Of the picture's path only the file name survives,
        // below images.
        OneItem(*page.blog, "Hello", "http://", "/pictures/x.png");
        page.blog->m_nDateFormat = 4;
        const wxString html = Html(*page.blog);
        // Position, size and stacking order are still placeholders in this method's result, so the
        // rectangle given to the blog does not appear here.
        EXPECT_TRUE(html.StartsWith("<div id=\"Blog1\" style=\"overflow:auto;position:absolute;left:$LEFT$px;"
                                    "top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;z-index:$Z_INDEX$;\">\r\n"))
            << html;
        EXPECT_NE(html.Find("<div class=\"blogsubject\">Hello<br></div>"), wxNOT_FOUND) << html;
        EXPECT_NE(html.Find("<div class=\"blogthumb\"><a href=\"images/x.png\"><img alt=\"Hello\" "
                            "style=\"border-width:0\" src=\"images/x.png\"></a></div>"),
                  wxNOT_FOUND)
            << html;
        // Date format 4 writes year, month and day: 2024-03-05.
        EXPECT_NE(html.Find("<div class=\"blogdate\">2024-03-05<br></div>"), wxNOT_FOUND);
        EXPECT_NE(html.Find("<a href=\"mailto:yourname@example.com?subject=Hello\">Send Comments</a>"), wxNOT_FOUND)
            << html;
        // Without paging or a divider picture, a line break follows the item's div.
        EXPECT_NE(html.Find("</div><br>\r\n"), wxNOT_FOUND);
        EXPECT_TRUE(html.EndsWith("</div>"));
    }
    // The value 7 is outside the known settings: no overflow is written, and the style begins
    // directly with the position.
    const struct
    {
        int scrollbars;
        const char* overflow;
    } overflow[] = {{0, "overflow:auto;"}, {1, "overflow:hidden;"}, {2, "overflow-y:scroll;"}, {7, ""}};
    for (const auto& o : overflow)
    {
        CBlogPage page;
        page.blog->m_nScrollbars = o.scrollbars;
        // Starting from a wxString makes the plus signs join text; two plain character pointers
        // could not be added.
        EXPECT_TRUE(Html(*page.blog).StartsWith(wxString("<div id=\"Blog1\" style=\"") + o.overflow + "position:"))
            << o.scrollbars;
    }
    {
        // A page link, a hostile subject, no comments text.
        CBlogPage page;
        // The number in a page link is the page's id, so 00002 finds p2, published as p2.html
        // beside this page.
        OneItem(*page.blog, "A & B \"<script>\"", "smartlink://page00002", "");
        page.blog->m_strCommentsText.clear();
        const wxString html = Html(*page.blog);
        // Quotation marks may stand as they are in element text; only the ampersand and the angle
        // brackets are escaped. Inside an attribute the quotes are escaped too, as the feed title
        // shows.
        EXPECT_NE(html.Find("<a href=\"./p2.html\">A &amp; B \"&lt;script&gt;\"</a>"), wxNOT_FOUND) << html;
        // An empty comments text removes the whole comments block, not just its words.
        EXPECT_EQ(html.Find("blogcomments"), wxNOT_FOUND);
        EXPECT_EQ(html.Find("blogthumb"), wxNOT_FOUND);
    }
    {
        // The mail link's parts are encoded, the text escaped.
        CBlogPage page;
        OneItem(*page.blog, "Q&A? #1", "", "");
        page.blog->m_strCommentsText = "Tell <us>";
        page.blog->m_strCommentsEmail = "a b@example.com";
        const wxString html = Html(*page.blog);
        // A raw ampersand in the subject would start another mail field and a raw number sign a
        // fragment, so they become %26 and %23, the question mark %3F and blanks %20. The at sign
        // of the address stays.
        EXPECT_NE(html.Find("href=\"mailto:a%20b@example.com?subject=Q%26A%3F%20%231\">Tell &lt;us&gt;</a>"),
                  wxNOT_FOUND)
            << html;
    }
    {
        // Descending order, blanks kept, line feeds as breaks, the bare form.
        CBlogPage page;
        page.blog->m_arrItems[0].m_strText = "one   two\nthree";
        page.blog->m_nSortOrder = 1;
        const wxString html = Html(*page.blog, true);
        EXPECT_TRUE(html.StartsWith("<div class=\"blogitem\">")) << html;
        EXPECT_LT(html.Find("Blog tem 2"), html.Find("Blog Item 1"));
        // HTML folds a run of blanks into one, so a run needs non-breaking spaces to keep its
        // width.
        EXPECT_TRUE(html.Contains("&nbsp;") && html.Contains("two<br>three")) << html;
        EXPECT_FALSE(html.Contains("one   two"));
        // A text is the designer's markup, written back well-formed.
        page.blog->m_arrItems[0].m_strText = "<i id=inj>x</i>  <b>News</b>";
        // The i and b elements come back as em and strong, the unquoted id gains quotes, and two
        // blanks become a non-breaking space followed by a plain one.
        EXPECT_TRUE(Html(*page.blog).Contains(
            "<br></div>\r\n<em id=\"inj\">x</em>&nbsp; <strong>News</strong><br>\r\n<div class=\"blogcomments\">"))
            << Html(*page.blog);
    }
}

TEST(BlogOutput, FeedLinksPagingAndScripts)
{
    // One blog is used throughout and its settings add up: the title check further down relies on
    // the feed switched on before it.
    CBlogPage page;
    EXPECT_EQ(page.blog->GetHeaderHTML(), "");
    wxArrayString files;
    page.blog->IncludeResource(files);
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(page.blog->GetDocumentReadyScript(), "");

    page.blog->m_bRssFeed = true;
    EXPECT_EQ(page.blog->GetHeaderHTML(),
              "<link rel=\"alternate\" type=\"application/rss+xml\" title=\"My Blog\" href=\"./Blog1.xml\">\r\n");
    // The icon's link is the last thing inside the outer div, and the feed file is named after the
    // blog's id.
    EXPECT_NE(Html(*page.blog).Find("<a href=\"./Blog1.xml\"><img src=\"images/rss.png\" alt=\"My Blog\" "
                                    "style=\"border-width:0\"></a>\r\n</div>"),
              wxNOT_FOUND);
    // Icons 1 to 3 are the 16, 24 and 32 pixel pictures. The value 5 lies past the choices and
    // falls back to the largest; 4, checked separately below, shows no icon.
    const struct
    {
        int icon;
        const char* shown;
    } icons[] = {{1, "images/rss16.png"}, {2, "images/rss24.png"}, {3, "images/rss32.png"}, {5, "images/rss32.png"}};
    for (const auto& i : icons)
    {
        page.blog->m_nRssIcon = i.icon;
        EXPECT_TRUE(Html(*page.blog, true).Contains(i.shown)) << i.icon;
    }
    page.blog->m_nRssIcon = 4;
    // Thumbnails and dividers begin with their alt text, so an img that begins with src can only
    // be the feed icon.
    EXPECT_FALSE(Html(*page.blog).Contains("<img src="));
    page.blog->m_strRssTitle = "\"Mine\" & <yours>";
    EXPECT_TRUE(page.blog->GetHeaderHTML().Contains("title=\"&quot;Mine&quot; &amp; &lt;yours&gt;\""));

    // Paging follows this setting and not the number of items: the blog still holds just its two
    // default ones, fewer than a full page.
    page.blog->m_nItemsPerPage = 3;
    page.blog->IncludeResource(files);
    // The list was still empty after the first call, so its single entry is what this call added.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], "jquery-1.11.2.min.js");
    const wxString script = page.blog->GetDocumentReadyScript();
    EXPECT_TRUE(script.StartsWith("   $('#Blog1').each(function()\r\n   {\r\n      var currentPage = 0;\r\n      var "
                                  "numPerPage = 3;\r\n"))
        << script;
    EXPECT_EQ(script.Find("blogdivider"), wxNOT_FOUND);
    const wxString html = Html(*page.blog);
    // With paging on, the line break after each item is left out.
    EXPECT_EQ(html.Find("</div><br>"), wxNOT_FOUND);

    // An id the page would not write as it is is escaped for the selector.
    page.blog->m_strID = "a'b";
    // The C++ literal stands for two backslashes, 27 and a blank. The script's string turns the
    // two into one, which leaves the CSS escape for an apostrophe, code 27 in hex. The blank ends
    // the escape; without it the following b would be read as a further hex digit.
    EXPECT_TRUE(page.blog->GetDocumentReadyScript().StartsWith("   $('#a\\\\27 b')")) << page.blog->GetDocumentReadyScript();
}

TEST(BlogOutput, DividerFollowsEveryItemAndIsWrappedWhenPaged)
{
    testutil::CTempDir dir;
    // The height of 6 must turn up in the style; the width of 40 must not, as the divider
    // stretches to 100%.
    wxImage line(40, 6);
    ASSERT_TRUE(line.SaveFile(dir.File("line.png"), wxBITMAP_TYPE_PNG));
    CBlogPage page;
    page.blog->m_strDividerImage = dir.File("line.png");
    wxString html = Html(*page.blog);
    const wxString divider = "<img alt=\"\" src=\"images/line.png\" style=\"width:100%;height:6px;border-width:0\"><br><br>";
    size_t count = 0;
    // Moving on by one character after each hit makes the loop end when find returns npos.
    for (size_t at = html.find(divider); at != wxString::npos; at = html.find(divider, at + 1))
        ++count;
    // Two default items give two dividers, so the last item has one as well.
    EXPECT_EQ(count, 2u) << html;
    EXPECT_EQ(html.Find("blogdivider"), wxNOT_FOUND);
    page.blog->m_nItemsPerPage = 1;
    html = Html(*page.blog);
    // The span gives the paging script something to hide, as the check of the script below shows.
    EXPECT_NE(html.Find("<span class=\"blogdivider\"><img alt=\"\""), wxNOT_FOUND);
    EXPECT_NE(page.blog->GetDocumentReadyScript().Find("         $blog.find('.blogdivider').hide()\r\n"),
              wxNOT_FOUND);
}

TEST(BlogOutput, PreviewDocumentListsEveryItemInShownOrder)
{
    CBlogPage page;
    page.blog->m_nSortOrder = 1;
    page.blog->m_arrItems[0].m_strImage = "/p/a.png";
    const wxString doc = page.blog->GetInlineFrameHTML();
    // Charset and language are the page's, as AddPage sets them; the title is My Blog and not the
    // page's own title, index.
    EXPECT_TRUE(doc.StartsWith("<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
                               "charset=UTF-8\">\r\n<meta http-equiv=\"Content-Language\" content=\"en\">\r\n<title>My "
                               "Blog</title>\r\n"))
        << doc;
    EXPECT_LT(doc.Find("Blog tem 2"), doc.Find("Blog Item 1"));
    // The preview carries its styles inline instead of through the blog's classes, with the size
    // in points: 10pt is 13.3 CSS pixels, where the published rule has 13px.
    EXPECT_NE(doc.Find("<span style=\"color:#666666;font-family:Arial, sans-serif;font-weight:bold;font-size:10pt;"
                       "text-decoration:none;\">Blog tem 2</span>"),
              wxNOT_FOUND)
        << doc;
    // The picture keeps the path stored in the item, not the images folder used when publishing.
    EXPECT_NE(doc.Find("<td valign=\"center\" align=\"right\"><img src=\"/p/a.png\"></td>"), wxNOT_FOUND);
    EXPECT_NE(doc.Find("<br>Integer nec odio"), wxNOT_FOUND);
    // Without items the body is empty, with no leftover table around nothing.
    page.blog->m_arrItems.DoEmpty();
    EXPECT_NE(page.blog->GetInlineFrameHTML().Find("<body>\r\n</body>"), wxNOT_FOUND);
}
