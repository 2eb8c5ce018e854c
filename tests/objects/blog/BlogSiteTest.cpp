// A published site of blogs and RSS feeds as a visitor's browser and a feed
// reader see it: blogs with paging, dividers, pictures, page links and
// hostile texts, and feed objects with headlines, on pages at the top and
// in a folder, one page for each jQuery version a site can choose. The Nu
// Html Checker accepts every page, Chromium loads them without console
// errors or failed requests, a click on a page number shows that page's
// items, and every feed passes the schema and the reader.
#include "BlogTestSite.h"

#include "common/PhpSiteServer.h"
#include "common/SiteCheck.h"
#include "objects/feed/WebRssFeed.h"
#include "tests/objects/feed/FeedCheck.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>

using namespace blogtest;

namespace
{
// One line of tool output per row, for the messages of failed checks.
wxString Joined(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text << line << "\n";
    return text;
}

// Picks the results out of a tool's output. A step line is STEP, a tab, a second field, a tab and
// the value; cutting after the first tab twice leaves the value, with any further tabs in it
// intact.
std::vector<wxString> Steps(const wxArrayString& lines)
{
    std::vector<wxString> values;
    for (const wxString& line : lines)
        if (line.StartsWith("STEP\t"))
            values.push_back(line.AfterFirst('\t').AfterFirst('\t'));
    return values;
}

// Each piece can break a different format: the ampersand, quotes and tags HTML and XML, the
// closing brackets a CDATA section, the script tags an inline script. The escaped bytes are UTF-8,
// a two-byte letter and a four-byte emoji, hence the conversion with FromUTF8.
const wxString kHostile = wxString::FromUTF8("Tom & \"Jerry\" <i>x</i> ]]> \xC3\xA9 \xF0\x9F\x98\x80 </script><script>");

// The project folder is declared before the document, so it exists when the constructor saves
// pictures into it and is removed only after the document is gone.
struct CBlogSite
{
    CBlogSite()
    {
        doc.m_bOffScreen = true;
        doc.m_strProjectPath = project.File("site.brs");
        wxImage picture(60, 40);
        picture.SetRGB(wxRect(0, 0, 60, 40), 200, 100, 50);
        picture.SaveFile(project.File("thumb.png"), wxBITMAP_TYPE_PNG);
        wxImage line(100, 4);
        line.SaveFile(project.File("line.png"), wxBITMAP_TYPE_PNG);
        // The last argument is the jQuery setting: 0, 1 and 2 for the three pages.
        index = AddPage(doc, nullptr, "index", 1, 0);
        about = AddPage(doc, nullptr, "about", 2, 1);
        // The folder takes id 3, so the inner page is number 4, the one the items' page links
        // name.
        folder = AddFolder(doc, "docs", 3);
        inner = AddPage(doc, folder, "inner", 4, 2);
        // The same ids are used on each page on purpose: index and about publish into one folder,
        // so their feeds compete for the same file name.
        for (CBriselPageItem* page : {index, about, inner})
        {
            CWebBlog* blog = AddBlog(doc, page, wxRect(20, 20, 500, 500), "Blog1");
            blog->m_bRssFeed = true;
            blog->m_strRssLink = "https://example.org/";
            // Five items at two a page make three pages of 2, 2 and 1 items, the last one partly
            // filled.
            blog->m_nItemsPerPage = 2;
            blog->m_strDividerImage = project.File("line.png");
            blog->m_arrItems.DoEmpty();
            for (int i = 1; i <= 5; ++i)
            {
                CBlogItem item;
                item.m_strSubject = wxString::Format("Entry %d", i);
                item.m_strText = i == 3 ? kHostile : wxString::Format("Text of entry %d\nsecond line", i);
                // Odd entries link to the inner page, even ones to an outside address whose
                // ampersand needs escaping in HTML and in XML. Both arms are wxStrings because the
                // conditional operator needs a common type.
                item.m_strLink = i % 2 ? wxString("smartlink://page00004") : wxString("http://example.org/?a=1&b=2");
                item.m_strImage = i == 2 ? project.File("thumb.png") : wxString();
                item.m_dtDate = wxDateTime(i, wxDateTime::Feb, 2024, 9, 30, 0);
                blog->m_arrItems.Add(item);
            }
            // Index 3 is entry 4, so the second page shows Entry 3 followed by the hostile
            // subject.
            blog->m_arrItems[3].m_strSubject = kHostile;
            blog->m_strCommentsEmail = "editor@example.org";
            blog->m_strCommentsText = "Write & tell";
            auto* feed = new CWebRssFeed(wxRect(600, 20, 36, 14));
            doc.Add(page, feed);
            feed->m_strID = "RssFeed1";
            feed->m_bIncludeDate = true;
            feed->m_strLink = "https://example.org/";
            // The dates run from 1 to 3 March, so Headline 2 is the newest. The hostile title is
            // in the middle and keeps its place whichever way the list is turned.
            for (int i = 0; i < 3; ++i)
            {
                CHeadLine headline;
                headline.m_strTitle = i == 1 ? kHostile : wxString::Format("Headline %d", i);
                // A CRLF and a tab, so that the feed has to cope with white space inside a
                // description.
                headline.m_strDescription = "First line\r\nsecond\tline";
                headline.m_strLink = "smartlink://page00002";
                headline.m_dtDate = wxDateTime(1 + i, wxDateTime::Mar, 2024, 8, 0, 0);
                feed->m_arrHeadlines.Add(headline);
            }
        }
    }
    // Writes the three pages into one output folder. The folder item is not generated itself; its
    // page lands in docs.
    void Publish(const wxString& out)
    {
        for (CBriselPageItem* page : {index, about, inner})
            doc.GeneratePage(nullptr, page, false, 0, out, false);
    }
    testutil::CTempDir project;
    CBriselDoc doc;
    CBriselPageItem* index = nullptr;
    CBriselPageItem* about = nullptr;
    CBriselPageItem* folder = nullptr;
    CBriselPageItem* inner = nullptr;
};
} // namespace

TEST(BlogSite, PagesAreValidLoadCleanlyPageTheirItemsAndEveryFeedReads)
{
    CBlogSite site;
    testutil::CTempDir out;
    site.Publish(out.Path());
    // The message after an assertion is evaluated only when it fails, so element 0 is read only
    // when there is an error to show.
    ASSERT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << site.doc.m_arrGenerationErrors[0];
    // The page in docs has an images folder of its own, next to the one at the top.
    for (const char* file : {"index.html", "about.html", "docs/inner.html", "Blog1.xml", "docs/Blog1.xml", "rss.xml",
                             "docs/rss.xml", "images/rss.png", "images/thumb.png", "images/line.png",
                             "docs/images/rss.png"})
        EXPECT_TRUE(wxFileExists(out.File(file))) << file;
    // Two pages of one folder: each blog keeps its own feed.
    EXPECT_TRUE(wxFileExists(out.File("Blog1_2.xml")));
    EXPECT_TRUE(wxFileExists(out.File("rss_2.xml")));

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path());
    // A checker that did not run says nothing about the pages, so the test stops here with the
    // tool's error.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(
        out.Path(), {{"index.html", {"Blog1", "RssFeed1"}}, {"about.html", {"Blog1"}}, {"docs/inner.html", {"Blog1"}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    for (const sitecheck::CPageReport& report : check.m_arrPages)
        EXPECT_TRUE(sitecheck::PageIsClean(report)) << report.m_strPage;

    // Gives the subjects of the shown items joined by bars, then a blank and the count of page
    // numbers: Entry 1|Entry 2 3 means two items shown and three pages.
    const wxString visible = "$('#Blog1 .blogitem:visible .blogsubject').map(function(){return $(this).text();})"
                             ".get().join('|') + ' ' + $('#Blog1 .page-number').length";
    const wxString shots = wxString(BRISEL_ARTIFACTS_DIR) + "/blog";
    // The full flag also creates missing parent folders and accepts a folder that is already
    // there.
    wxFileName::Mkdir(shots, 0755, wxPATH_MKDIR_FULL);
    int n = 0;
    for (const char* page : {"index.html", "about.html", "docs/inner.html"})
    {
        wxArrayString lines;
        wxString error;
        // The steps alternate: read, click, read, click, read, then a screenshot. Their results
        // keep this order, so the readings are values 0, 2 and 4 and the clicks 1 and 3. The
        // nth-child count starts at 1, so 2 is the second page number.
        const std::vector<wxString> args = {out.Path(), page, "1", "0:" + visible,
                                            "click:#Blog1 .page-number:nth-child(2)", "0:" + visible,
                                            "click:#Blog1 .page-number:nth-child(3)", "0:" + visible,
                                            wxString::Format("shot:#Blog1=%s/paged%d.png", shots, ++n)};
        ASSERT_TRUE(sitecheck::RunTool("drive-carousel.js", args, lines, error)) << error << Joined(lines);
        const std::vector<wxString> values = Steps(lines);
        // Five results are what the checks below index; a result for the screenshot may follow.
        ASSERT_GE(values.size(), 5u) << Joined(lines);
        // The tool reports a string with its quotation marks, so they are part of the expected
        // text.
        EXPECT_EQ(values[0], "\"Entry 1|Entry 2 3\"") << page;
        // Just the beginning is compared, as the quotation marks further on in the hostile subject
        // would arrive escaped.
        EXPECT_TRUE(values[2].StartsWith("\"Entry 3|Tom & ")) << values[2];
        EXPECT_EQ(values[4], "\"Entry 5 3\"") << page;
        for (const wxString& line : lines)
            EXPECT_FALSE(line.StartsWith("PAGEERROR") || line.StartsWith("CONSOLEERROR") ||
                         line.StartsWith("FAILEDREQUEST"))
                << line;
    }

    for (const char* file : {"Blog1.xml", "Blog1_2.xml", "docs/Blog1.xml", "rss.xml", "rss_2.xml", "docs/rss.xml"})
    {
        SCOPED_TRACE(file);
        const feedcheck::CReadFeed feed = feedcheck::CheckFeed(out.File(file));
        // Three is the lower bound both kinds meet: headline feeds hold three items, blog feeds
        // five.
        EXPECT_GE(feed.items.size(), 3u);
    }
    // The feed in docs is the one read closely, because its links must lead from the site's
    // address into the folder.
    const feedcheck::CReadFeed blogFeed = feedcheck::ReadFeed(out.File("docs/Blog1.xml"));
    ASSERT_EQ(blogFeed.items.size(), 5u);
    // The page link is written out in full: the blog's feed link plus the path of page 4.
    EXPECT_EQ(blogFeed.items[0].link, "https://example.org/docs/inner.html");
    EXPECT_EQ(blogFeed.items[1].link, "http://example.org/?a=1&b=2");
    // Items hold local time while the feed gives UTC, so the expected text is converted too and
    // the check holds in any time zone.
    EXPECT_EQ(blogFeed.items[0].date, wxDateTime(1, wxDateTime::Feb, 2024, 9, 30, 0).ToUTC().Format("%Y-%m-%dT%H:%M:%SZ"));
    EXPECT_EQ(blogFeed.items[3].title, kHostile);
    const feedcheck::CReadFeed headlines = feedcheck::ReadFeed(out.File("docs/rss.xml"));
    ASSERT_EQ(headlines.items.size(), 3u);
    // The headline feed runs against the stored order, the newest first, while the blog's feed
    // above keeps the order of its items.
    EXPECT_EQ(headlines.items[0].title, "Headline 2");
    EXPECT_EQ(headlines.items[1].title, kHostile);
    EXPECT_EQ(headlines.items[0].link, "https://example.org/about.html");
}

// An item's text is the designer's markup: on a page in a folder its bold
// word is bold, its links to a page and to a file lead there (both answer
// php -S), the file is published, and the feed describes the item with the
// words the page shows, line for line.
TEST(BlogSite, AnItemsMarkupShowsOnThePageItsLinksAnswerAndTheFeedHasItsWords)
{
    testutil::CTempDir project;
    {
        // The inner scope closes the file before the site is published, so its content is on disk
        // when it is copied.
        wxFFile notes(project.File("notes.txt"), "wb");
        ASSERT_TRUE(notes.IsOpened());
        notes.Write(wxString("the notes"));
    }
    CBriselDoc doc;
    doc.m_bOffScreen = true;
    doc.m_strProjectPath = project.File("site.brs");
    AddPage(doc, nullptr, "index", 1);
    AddPage(doc, nullptr, "about", 2);
    CBriselPageItem* folder = AddFolder(doc, "docs", 3);
    CBriselPageItem* inner = AddPage(doc, folder, "inner", 4);
    CWebBlog* blog = AddBlog(doc, inner, wxRect(20, 20, 500, 400), "Blog1");
    blog->m_bRssFeed = true;
    blog->m_strRssLink = "https://example.org/";
    blog->m_arrItems.DoEmpty();
    CBlogItem item;
    item.m_strSubject = "Entry";
    // This is markup, so the ampersand is written as an entity, and the line feed stands for a
    // line break. The file link holds the full path in the project folder, which the published
    // page has to replace.
    item.m_strText = "<b>News</b> from <a href=\"smartlink://page00002\">us</a> &amp; "
                     "<a href=\"file://" + project.File("notes.txt") + "\">notes</a>\nSecond line";
    item.m_dtDate = wxDateTime(1, wxDateTime::Feb, 2024, 9, 30, 0);
    blog->m_arrItems.Add(item);
    testutil::CTempDir out;
    doc.GeneratePage(nullptr, inner, false, 0, out.Path(), false);
    // Element 1 is the about page, after index and before docs. It is published so that the item's
    // link has a page to reach.
    doc.GeneratePage(nullptr, doc.m_arrPageItems[1], false, 0, out.Path(), false);
    ASSERT_TRUE(doc.m_arrGenerationErrors.IsEmpty()) << doc.m_arrGenerationErrors[0];

    // Only the page with the blog is validated here.
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), {"docs/inner.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    // The links are tested with fetch, which needs pages served over HTTP to report a status.
    CPhpSiteServer server(out.Path());
    ASSERT_TRUE(server.IsOk());
    // The item's own text: the item less its subject, date and comments.
    const wxString text = "(function() { var item = document.querySelector('#Blog1 .blogitem').cloneNode(true);"
                          " item.querySelectorAll('.blogsubject, .blogdate, .blogcomments').forEach(function(e) {"
                          " e.remove(); }); document.body.appendChild(item); var shown = item.innerText.trim();"
                          " item.remove(); return shown; })()";
    // The child selector takes links standing directly in the item's text and leaves out those
    // inside the subject and comments blocks. Each answer is the path and the status, such as
    // /about.html 200.
    const wxString answers = "Promise.all([].map.call(document.querySelectorAll('#Blog1 .blogitem > a[href]'),"
                             " function(a) { var address = a.href; return fetch(address).then(function(r) {"
                             " return new URL(address).pathname + ' ' + r.status; }); }))";
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("drive-news.js",
                                   {server.Url("docs/inner.html"), "document.readyState == 'complete'",
                                    "document.querySelector('#Blog1 .blogitem strong').textContent", text, answers},
                                   lines, error))
        << error << Joined(lines);
    std::vector<wxString> values;
    for (const wxString& line : lines)
    {
        EXPECT_FALSE(line.StartsWith("PAGEERROR") || line.StartsWith("CONSOLEERROR")) << line;
        // The prefix, VALUE and a tab, is six characters long, so the value starts at index 6.
        if (line.StartsWith("VALUE\t"))
            values.push_back(line.Mid(6));
    }
    // One value for each of the last three expressions; the count is asserted because the checks
    // below index them.
    ASSERT_EQ(values.size(), 3u) << Joined(lines);
    EXPECT_EQ(values[0], "\"News\"");
    // The line break arrives as a backslash and an n inside the quoted string, hence the doubled
    // backslash.
    EXPECT_EQ(values[1], "\"News from us & notes\\nSecond line\"");
    // The path starts at the site's root, which shows that the link leads out of docs.
    EXPECT_TRUE(values[2].Contains("\"/about.html 200\"")) << values[2];
    // Only the end of the path is checked, so the test does not fix the folder the file is
    // published to.
    EXPECT_TRUE(values[2].Contains("notes.txt 200\"")) << values[2];

    // The feed: the same words, the line break kept.
    const feedcheck::CReadFeed feed = feedcheck::CheckFeed(out.File("docs/Blog1.xml"));
    ASSERT_EQ(feed.items.size(), 1u);
    // The raw text is needed here, as a reader would undo the escaping under test.
    const std::string xml = ReadText(out.File("docs/Blog1.xml"));
    // The description is HTML carried inside XML, so it is escaped twice: the ampersand becomes an
    // entity for HTML, and that entity's own ampersand is escaped again. The line break is a br
    // element with its brackets escaped. Bold and links are dropped and their words kept.
    EXPECT_NE(xml.find("<description>News from us &amp;amp; notes&lt;br&gt;Second line</description>"),
              std::string::npos)
        << xml;
}
