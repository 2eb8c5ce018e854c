// The slide menu's model and output: the default folders and the link
// numbering, the record with its version gates and damaged records, copying,
// the height that follows the content, the markup, the folder script per
// animation and behaviour, the style sheet, the theme colours, global
// replace, the canvas drawing and the inspector rows.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/ObjectTestPage.h"
#include "objects/TextMeasurer.h"
#include "objects/menu/WebPanelMenu.h"
#include "objects/menu/WebSlideMenu.h"
#include "objects/menu/ui/SlideMenuItemsProperty.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/frame.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

#include <cstdlib>
#include <memory>

namespace
{
// wxVariant has no constructor for wxColour, so the colour goes in through the stream operator
// that wxWidgets declares for it. The colour rows of the property grid are set with such a
// variant.
wxVariant ColourValue(const wxColour& colour)
{
    wxVariant value;
    value << colour;
    return value;
}

// Seven pixels a character, 12 high: the metrics do not depend on fonts.
struct CFixedMetrics
{
    // The hook is shared by all that measures text while it is set, so an object of this type must
    // outlive every measurement of its test. The font is ignored: "Item 1" measures 6 * 7 = 42 by
    // 12 pixels whatever its face and size.
    CFixedMetrics()
    {
        SetTextMeasurer([](const wxString& text, const wxFont&) {
            return wxSize(7 * static_cast<int>(text.length()), 12);
        });
    }
    // nullptr takes the fixed measurer out again, also when a failed ASSERT leaves the test early.
    // Otherwise the tests that run later would measure with it.
    ~CFixedMetrics() { SetTextMeasurer(nullptr); }
};

// A folder is an ordinary item marked by its URL, and it keeps its state in fields that a link
// uses otherwise. "1" in open writes an open list, while "0" or an empty text writes a closed one.
// "1" in fixed takes away the class that the click handler is bound to.
CMenuBarItem Folder(const wxString& text, const wxString& open, const wxString& fixed,
                    std::initializer_list<CMenuBarItem> links)
{
    CMenuBarItem folder;
    folder.m_strText = text;
    folder.m_strURL = CWebSlideMenu::FolderURL;
    folder.m_strTarget = open;
    folder.m_strExtra = fixed;
    for (const CMenuBarItem& link : links)
        folder.m_arrChildren.Add(link);
    return folder;
}

// Text and name get the same caption. An empty url still gives the link an href, an empty one,
// while an empty target gives no target attribute at all.
CMenuBarItem Link(const wxString& text, const wxString& url = wxString(), const wxString& target = wxString())
{
    CMenuBarItem link;
    link.m_strText = link.m_strName = text;
    link.m_strURL = url;
    link.m_strTarget = target;
    return link;
}

wxString Html(CWebSlideMenu& menu, bool bare = false)
{
    return menu.GetHTMLCode(bare);
}

bool WriteText(const wxString& path, const std::string& text)
{
    return testutil::WriteFileBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

// Counts matches that do not overlap, because the search goes on behind the match: "aa" is found
// twice in "aaaa". The part must not be empty, or the search would start again at the place it has
// just found and the loop would not end.
size_t Count(const wxString& text, const wxString& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + part.length()))
        ++n;
    return n;
}
} // namespace

TEST(SlideMenu, NewMenuHasTwoOpenFoldersAndNumbersOnlyTheLinks)
{
    CWebSlideMenu menu(wxRect(0, 0, 100, 100));
    ASSERT_EQ(menu.m_items.GetCount(), 2u);
    // Both default folders carry the mark "PARENT" in the URL and "1" in the target, which means
    // open. The links are captioned straight through the folders, so the second folder starts with
    // "Item 3".
    for (size_t f = 0; f < 2; ++f)
    {
        EXPECT_EQ(menu.m_items[f].m_strURL, "PARENT");
        EXPECT_EQ(menu.m_items[f].m_strTarget, "1");
        EXPECT_EQ(menu.m_items[f].m_arrChildren.GetCount(), 2u);
    }
    EXPECT_EQ(menu.m_items[1].m_strText, "Folder 2");
    EXPECT_EQ(menu.m_items[1].m_arrChildren[0].m_strText, "Item 3");
    EXPECT_EQ(menu.GetURLCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(menu.GetURL(i), "");
    EXPECT_EQ(menu.GetName(), "SlideMenu");
    EXPECT_EQ(menu.GetImageIndex(), 27);
    // The markup brings its own positioned div, as the start of the text in the markup test shows.
    EXPECT_FALSE(menu.UseDIV());
    EXPECT_EQ(menu.m_nHorizontalAlign, 0);
    EXPECT_EQ(menu.m_nVerticalAlign, 0);

    // The link numbering runs over the folders' links; a folder without
    // links takes no number; out of range is no link.
    menu.m_items.Insert(new CMenuBarItem(Folder("Empty", "0", "", {})), 1);
    wxString url = "file:///tmp/x.pdf";
    // The empty folder now stands at index 1 and has moved "Folder 2" to index 2. Links 0 and 1
    // are in "Folder 1" and the empty folder adds none, so number 2 is still the first link of
    // "Folder 2".
    menu.SetURL(2, url);
    EXPECT_EQ(menu.m_items[2].m_arrChildren[0].m_strURL, url) << "link 2 is the first of Folder 2";
    EXPECT_EQ(menu.GetURL(2), url);
    EXPECT_EQ(menu.GetURL(4), "");
    EXPECT_EQ(menu.GetURL(-1), "");
    wxString other = "http://example.com/";
    // With four links the numbers run from 0 to 3, so 4 is one past the end. Neither write may
    // land on a link or a folder. The loop below looks at the folders because a URL written over
    // "PARENT" would turn a folder into a link.
    menu.SetURL(4, other);
    menu.SetURL(-1, other);
    EXPECT_EQ(menu.GetURLCount(), 4);
    for (size_t f = 0; f < menu.m_items.GetCount(); ++f)
        EXPECT_EQ(menu.m_items[f].m_strURL, "PARENT") << "folders are never links";
    // The one link with a file URL is the only asset, and its name comes back as a plain path
    // without the scheme. The empty links do not count.
    EXPECT_EQ(menu.GetAssetCount(), 1);
    EXPECT_EQ(menu.GetAssetFileName(0), "/tmp/x.pdf");
}

TEST(SlideMenu, RecordRoundTripsAndReadsTheFlagsOfItsFileVersion)
{
    // The values set here differ from one another and are mostly unlike the defaults, so that a
    // field which the record drops or swaps with its neighbour shows up in the comparison. The
    // folder's text holds the characters that markup would escape, because the record must keep
    // them raw.
    CWebSlideMenu menu(wxRect(10, 20, 150, 200));
    menu.m_items.Add(new CMenuBarItem(Folder("A&B <\"'", "0", "1", {Link("x", "http://example.com/", "_blank")})));
    menu.m_animation = 2;
    menu.m_useTheme = true;
    menu.m_hoverCurrentPage = true;
    menu.m_reservedFlag = true;
    menu.m_reservedInt1 = 7;
    menu.m_reservedInt2 = -3;
    menu.m_itemMarginLeft = 9;
    menu.m_headerHoverBorderColor = wxColour(1, 2, 3);
    menu.m_strFontFamily = "Verdana";
    // Store, load into a new menu and store again: comparing the bytes checks whatever the record
    // holds without naming each field. A value that is written but not read back would come out as
    // its default and change the second record.
    const std::vector<unsigned char> record = testutil::StoreRecord(menu);
    CWebSlideMenu read;
    ASSERT_TRUE(testutil::LoadRecord(record, read));
    EXPECT_EQ(testutil::StoreRecord(read), record) << "the reserved values are written back unchanged";
    EXPECT_EQ(read.m_reservedInt2, -3);
    // Without a document and a page item the copy belongs to no page, so the unique_ptr is its
    // sole owner. The test below with a page has to take the copy off the page first.
    std::unique_ptr<CBriselObject> copy(menu.Clone(nullptr, nullptr));
    EXPECT_EQ(testutil::StoreRecord(*static_cast<CWebSlideMenu*>(copy.get())), record);

    // The menu's own part by file version: the theme switch from 190, the
    // current-page flag from 290; a value not read keeps its default.
    const std::vector<unsigned char> part = testutil::StoreWith([&](wxSerialize& ar) { menu.SerializeMenuPart(ar); });
    // The size of a stored bool is measured, not assumed. Both archives carry the same surrounding
    // bytes, which cancel out in the subtraction and leave the bool alone.
    const size_t boolBytes = testutil::StoreWith([](wxSerialize& ar) { ar << true; }).size() -
                             testutil::StoreWith([](wxSerialize&) {}).size();
    // cut is the number of bools that the version does not have yet, counted from the end of the
    // part: the current-page flag is the last and the theme switch the one before it. So 189 loses
    // both, 190 and 289 lose one and 290 loses none. The pairs 189/190 and 289/290 stand on both
    // sides of a gate.
    const struct
    {
        int version;
        size_t cut;
        bool theme, current;
    } gates[] = {{189, 2, false, false}, {190, 1, true, false}, {289, 1, true, false}, {290, 0, true, true}};
    for (const auto& gate : gates)
    {
        SCOPED_TRACE(gate.version);
        // The bytes end exactly where a record of that version would. If the reader asked for a
        // flag too early, it would run into the end of the data and the load would fail.
        const std::vector<unsigned char> old(part.begin(), part.end() - static_cast<std::ptrdiff_t>(gate.cut * boolBytes));
        CWebSlideMenu loaded;
        ASSERT_TRUE(testutil::LoadWith(old, gate.version, [&](wxSerialize& ar) { loaded.SerializeMenuPart(ar); }));
        EXPECT_EQ(loaded.m_useTheme, gate.theme);
        EXPECT_EQ(loaded.m_hoverCurrentPage, gate.current);
        // These fields stand before the gates and are read in all four versions. The three folders
        // are the two defaults and the added one; loading replaces the two folders the new menu
        // was made with, or there would be five.
        EXPECT_EQ(loaded.m_animation, 2);
        EXPECT_EQ(loaded.m_itemMarginLeft, 9);
        EXPECT_EQ(loaded.m_items.GetCount(), 3u);
    }

    // Damaged records: cut anywhere, or a folder count no stream can hold,
    // fail without a crash or a hang.
    for (size_t cut = 0; cut < record.size(); cut += 41)
    {
        std::vector<unsigned char> cutRecord(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(cut));
        CWebSlideMenu damaged;
        EXPECT_FALSE(testutil::LoadRecord(cutRecord, damaged)) << cut;
    }
    // A huge count, a negative one and zero must all end with no folders, which also means that
    // the two default folders are gone. A count taken at its word would try to read two thousand
    // million items.
    for (int count : {0x7fffffff, -5, 0})
    {
        std::vector<unsigned char> bytes = testutil::StoreWith([](wxSerialize&) {});
        // An archive with nothing in it plus one integer is enough to reach the folder count, and
        // the data ends right after it. The result of the load is not checked here, because the
        // fields behind the count are missing even when the count itself is valid.
        testutil::AppendIntItem(bytes, count);
        CWebSlideMenu damaged;
        testutil::LoadWith(bytes, CBriselDoc::CurrentFileVersion, [&](wxSerialize& ar) { damaged.SerializeMenuPart(ar); });
        EXPECT_EQ(damaged.m_items.GetCount(), 0u) << count;
    }
}

TEST(SlideMenu, CloneKeepsTheNameAndIdOnItsPage)
{
    objecttest::CTestPage page;
    CWebSlideMenu* menu = page.Add(new CWebSlideMenu(wxRect(0, 0, 100, 100)), 4);
    menu->m_strID = "SlideMenu1";
    // Given a document and a page item, Clone keeps the ID and the number of the original instead
    // of handing out new ones.
    std::unique_ptr<CBriselObject> copy(menu->Clone(&page.doc, &page.item));
    EXPECT_EQ(copy->m_strID, "SlideMenu1");
    EXPECT_EQ(copy->m_nObjectID, 4);
    // The page holds the copy now; take it back before the page ends.
    auto& objects = page.item.m_Page.m_arrObjects;
    // Only the pointer is erased and the copy itself lives on. It is declared after the page and
    // so is destroyed before it; a pointer left in the array would then lead the page to a deleted
    // object.
    objects.erase(std::remove(objects.begin(), objects.end(), copy.get()), objects.end());
}

TEST(SlideMenu, HeightFollowsTheOpenedContentPlusOnePixel)
{
    CFixedMetrics metrics;
    CWebSlideMenu menu(wxRect(0, 0, 100, 10));
    menu.m_pView = objecttest::FakeView();
    // A header: 12 + 2 + 2 + 0 + 0 + 2; a link: 12 + 1 + 1 + 2 + 2 + 2.
    const int header = 18, link = 20;
    // 2 * 18 + 4 * 20 = 116. The two folders count with their headers and the four links with
    // their own boxes.
    EXPECT_EQ(menu.GetContentHeight(), 2 * header + 4 * link);
    // The asked height of 10 is too small for the content, so MoveTo raises it to 117, the content
    // plus one pixel.
    menu.MoveTo(wxRect(0, 0, 100, 10), menu.m_pView);
    EXPECT_EQ(menu.m_rect.height, 2 * header + 4 * link + 1);
    // A closed folder still counts its links; a taller rectangle is kept.
    menu.m_items[0].m_strTarget = "0";
    menu.MoveTo(wxRect(0, 0, 100, 500), menu.m_pView);
    EXPECT_EQ(menu.m_rect.height, 500);
    menu.MoveTo(wxRect(0, 0, 100, 10), menu.m_pView);
    EXPECT_EQ(menu.m_rect.height, 2 * header + 4 * link + 1);
    // Without borders each box loses 2 pixels.
    menu.m_menuBorderWidth = 0;
    // 2 * 16 + 4 * 18 = 104, since a border counts once at the top and once at the bottom of a
    // box.
    EXPECT_EQ(menu.GetContentHeight(), 2 * (header - 2) + 4 * (link - 2));
    // An empty caption measures as one blank; the stored text stays empty.
    menu.m_items[0].m_strText.clear();
    // The blank is 12 high like any text here, so the total stays at 104. The check of the stored
    // text makes sure that measuring did not put the blank into the menu.
    EXPECT_EQ(menu.GetContentHeight(), 2 * (header - 2) + 4 * (link - 2));
    EXPECT_EQ(menu.m_items[0].m_strText, "");
    // An empty tree keeps any height.
    menu.m_items.DoEmpty();
    menu.MoveTo(wxRect(0, 0, 100, 5), menu.m_pView);
    EXPECT_EQ(menu.m_rect.height, 5);
}

TEST(SlideMenu, MarkupWritesTheFoldersTheirStateAndEscapesEveryText)
{
    CFixedMetrics metrics;
    CWebSlideMenu menu(wxRect(0, 0, 100, 100));
    menu.m_strID = "SlideMenu1";
    wxString html = Html(menu);
    // The position and the z-index stay as placeholders in the object's own markup, while width
    // and height are written from the rectangle. The height is 100 although the content needs 116:
    // writing the markup does not fit the rectangle, only MoveTo does.
    EXPECT_TRUE(html.StartsWith("<div id=\"SlideMenu1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:100px;"
                                "height:100px;z-index:$Z_INDEX$;\">\r\n<ul>\r\n   <li class=\"SlideMenu1_Folder\"><div>"
                                "<a href=\"#\">Folder 1</a></div><span><!-- empty --></span>\r\n      <ul>\r\n         "
                                "<li><a href=\"\">Item 1</a></li>\r\n"))
        << html;
    EXPECT_TRUE(html.EndsWith("      </ul>\r\n   </li>\r\n</ul>\r\n</div>")) << html;
    // The default links have no target and both folders are open, so neither the attribute nor the
    // hidden state may appear.
    EXPECT_FALSE(html.Contains("target=")) << html;
    EXPECT_FALSE(html.Contains("display:none")) << html;

    menu.m_bVisible = false;
    menu.m_uppercaseFolders = true;
    menu.m_strBeforeTag = "<!--b-->";
    menu.m_strAfterTag = "<!--a-->";
    // The quote would end the style attribute and the tag behind it would become markup of the
    // page. The check for the tag further down covers this text.
    menu.m_strCustomStyle = "color:red\"><script>";
    menu.m_items.DoEmpty();
    // The first folder is fixed and has an empty target; the one added below is closed by "0".
    // Together they cover both ways to be closed, with and without a click handler.
    menu.m_items.Add(new CMenuBarItem(Folder(wxString::FromUTF8("Fixed \xc3\xa4"), "", "1",
                                             {Link("<b>&\"q\"", "http://example.com/?a=1&b=\"2\"", "_blank\"'>"),
                                              Link(wxString('x', 15), "mailto:a@example.com")})));
    menu.m_items.Add(new CMenuBarItem(Folder("Closed", "0", "0", {})));
    html = Html(menu);
    EXPECT_TRUE(html.StartsWith("<!--b--><div id=\"SlideMenu1\" style=\"position:absolute;visibility:hidden;")) << html;
    EXPECT_FALSE(html.Contains("<script>")) << html;
    EXPECT_TRUE(html.EndsWith("</div><!--a-->")) << html;
    // A fixed folder has no class, so no handler; an empty target is closed.
    EXPECT_TRUE(html.Contains("   <li><div><a href=\"#\">FIXED &#")) << html;
    EXPECT_TRUE(html.Contains("   <li class=\"SlideMenu1_Folder\"><div><a href=\"#\">CLOSED</a>")) << html;
    // One hidden list is that of the fixed folder with its empty target, the other that of
    // "Closed".
    EXPECT_EQ(Count(html, "<ul style=\"display:none\">"), 2u) << html;
    // Each place has its own escaping. In the address the ampersand becomes an entity and the
    // quotes become %22, in the target the quote becomes an entity, and in the caption the quotes
    // stay because they end nothing there. The apostrophe may stay in the target, as the attribute
    // stands in double quotes.
    EXPECT_TRUE(html.Contains("<li><a href=\"http://example.com/?a=1&amp;b=%222%22\" target=\"_blank&quot;'&gt;\">"
                              "&lt;b&gt;&amp;\"q\"</a></li>"))
        << html;
    // 15 characters are 105 pixels, wider than the menu: the link gets the
    // height of its two lines in the 91 pixels inside its box.
    EXPECT_TRUE(html.Contains("<li style=\"height:24px\"><a href=\"mailto:a@example.com\">")) << html;
    // The closed folder without links still writes its empty list.
    EXPECT_TRUE(html.Contains("CLOSED</a></div><span><!-- empty --></span>\r\n      <ul style=\"display:none\">\r\n"
                              "      </ul>\r\n"))
        << html;
    // The object HTML dialog's form leaves out the custom pieces and the end.
    const wxString bare = Html(menu, true);
    EXPECT_TRUE(bare.StartsWith("<div id=\"SlideMenu1\"")) << bare;
    EXPECT_TRUE(bare.EndsWith("</ul>\r\n")) << bare;
    EXPECT_FALSE(bare.Contains("color:red")) << bare;

    // No folders: an empty list.
    menu.m_items.DoEmpty();
    EXPECT_TRUE(Html(menu).Contains(">\r\n<ul>\r\n</ul>\r\n</div>")) << Html(menu);
    // A hostile name stays inside its attributes.
    menu.m_strID = "x\"><script>";
    // The ID is written both as an attribute and as part of the folders' class names, so it must
    // be escaped like any other text.
    EXPECT_FALSE(Html(menu).Contains("<script>")) << Html(menu);
    wxArrayString files;
    files.Add("jquery-1.11.2.min.js");
    // The jQuery file is in the list already, so the menu adds neither a second copy nor another
    // file.
    menu.IncludeResource(files);
    EXPECT_EQ(files.GetCount(), 1u);
}

TEST(SlideMenu, ScriptFollowsAnimationSingleExpandAndHover)
{
    // open and close are the calls for the clicked folder. others is the call that closes the
    // remaining folders and is null where single expand is off. Animation 2 closes the others with
    // hide(), not with the fadeOut() it uses for the clicked folder.
    const struct
    {
        int animation;
        bool single, hover;
        const char* open;
        const char* close;
        const char* others;
    } cases[] = {
        {0, false, false, "show();", "hide();", nullptr},
        {1, false, false, "slideDown();", "slideUp();", nullptr},
        {2, false, false, "fadeIn();", "fadeOut();", nullptr},
        {0, true, true, "show();", "hide();", ".hide();"},
        {1, true, false, "slideDown();", "slideUp();", ".slideUp();"},
        {2, true, true, "fadeIn();", "fadeOut();", ".hide();"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.animation << c.single << c.hover);
        CWebSlideMenu menu;
        menu.m_strID = "SlideMenu1";
        menu.m_animation = c.animation;
        menu.m_singleExpand = c.single;
        menu.m_expandOnHover = c.hover;
        const wxString script = menu.GetDocumentReadyScript();
        // The handler is bound to the header div inside the folder class. A fixed folder is
        // written without that class, so the same script leaves it alone.
        EXPECT_TRUE(script.StartsWith("   $(\".SlideMenu1_Folder div\").click(function()\r\n   {\r\n")) << script;
        EXPECT_TRUE(script.Contains(wxString("         $(this).parent().find('ul').") + c.open + "\r\n")) << script;
        EXPECT_TRUE(script.Contains(wxString("         $(this).parent().find('ul').") + c.close + "\r\n")) << script;
        // The header's "#" link never makes the page jump.
        EXPECT_TRUE(script.Contains("      return false;\r\n   });\r\n")) << script;
        // The child selectors reach the lists of all folders of this menu and nothing deeper. The
        // line must be there exactly when single expand is on.
        EXPECT_EQ(script.Contains("$(\"#SlideMenu1 > ul > li > ul\")"), c.single) << script;
        if (c.others)
        {
            EXPECT_TRUE(script.Contains(wxString("$(\"#SlideMenu1 > ul > li > ul\")") + c.others)) << script;
        }
        // The marker class and the timer that takes it away belong to the hover script; a menu
        // that opens by click alone has neither.
        EXPECT_EQ(script.Contains("removeClass('sliding');"), c.hover) << script;
        EXPECT_EQ(script.Contains("}, 600);\r\n"), c.hover) << script;
    }

    // Hostile names stay inside their script strings.
    ASSERT_EQ(std::system("node --version > /dev/null 2>&1"), 0) << "node is needed";
    testutil::CTempDir dir;
    int n = 0;
    // Each name would break out in its own way: by quotes, by closing the call, by ending the
    // script element, by a backslash that swallows the closing quote. The last one holds letters
    // outside ASCII.
    for (const char* name : {"a'b\"c", "x');alert(1);('", "</script><b>", "a\\", "\xc3\xa9t\xc3\xa9"})
    {
        CWebSlideMenu menu;
        menu.m_strID = wxString::FromUTF8(name);
        // With both switches on the script is at its longest and names the menu in the hover and
        // the single expand parts too.
        menu.m_expandOnHover = menu.m_singleExpand = true;
        const wxString script = menu.GetDocumentReadyScript();
        // A browser ends the script element at this text even inside a string, which a syntax
        // check with node would not notice.
        EXPECT_FALSE(script.Contains("</script")) << name;
        const wxString file = dir.File(wxString::Format("s%d.js", n++));
        ASSERT_TRUE(WriteText(file, ("var $ = function() {};\n$(function() {\n" + script + "});\n").utf8_string()));
        EXPECT_EQ(std::system(("node --check '" + file.utf8_string() + "'").c_str()), 0) << name << "\n" << script;
    }
}

TEST(SlideMenu, StyleSheetFollowsTheFourStyles)
{
    // The heights of 12px in the rules below are the measured text height, so they need the fixed
    // metrics.
    CFixedMetrics metrics;
    CWebSlideMenu menu;
    menu.m_strID = "SlideMenu1";
    wxString css = menu.GetCSS();
    EXPECT_TRUE(css.StartsWith("#SlideMenu1 ul\r\n{\r\n   list-style: none;\r\n   margin: 0;\r\n   padding: 0;\r\n"
                               "   font-family: Arial, sans-serif;\r\n   font-weight: normal;\r\n   font-size: 13px;\r\n}\r\n"
                               "#SlideMenu1 li\r\n{\r\n   cursor: pointer;\r\n}\r\n"))
        << css;
    // Margins and paddings are written in the order top, right, bottom, left. The vertical ones
    // and the borders are those that make a header 18 pixels high in the height test: 12 + 2 + 2 +
    // 2.
    EXPECT_TRUE(css.Contains("#SlideMenu1 li div\r\n{\r\n   margin: 0px 0px 0px 0px;\r\n   padding: 2px 2px 2px 5px;\r\n"
                             "   background-color: #6FA6DE;\r\n   border-style: solid;\r\n   border-width: 1px;\r\n"
                             "   border-color: #5594D2;\r\n   position: relative;\r\n   left: 0;\r\n   top: 0;\r\n"
                             "   height: 12px;\r\n}\r\n"))
        << css;
    EXPECT_TRUE(css.Contains("#SlideMenu1 li li\r\n{\r\n   cursor: auto;\r\n   padding: 2px 2px 2px 5px;\r\n"
                             "   margin: 1px 0px 1px 0px;\r\n   height: 12px;\r\n   background-color: #C0C0C0;\r\n"))
        << css;
    EXPECT_TRUE(css.Contains("#SlideMenu1 li a\r\n{\r\n   color: #FFFFFF;\r\n   font-family: Arial, sans-serif;\r\n"
                             "   font-weight: normal;\r\n   text-decoration: none;\r\n}\r\n"))
        << css;
    EXPECT_TRUE(css.Contains("#SlideMenu1 li li:hover\r\n{")) << css;
    EXPECT_FALSE(css.Contains(".active")) << css;
    EXPECT_FALSE(css.Contains("opacity")) << css;
    // One border each for the header, the header under the mouse, the link and the link under the
    // mouse.
    EXPECT_EQ(Count(css, "border-width: 1px;"), 4u) << css;

    menu.m_menuBorderWidth = 0;
    menu.m_nOpacity = 50;
    menu.m_hoverCurrentPage = true;
    menu.m_headerMarginRight = 7;
    menu.m_itemHoverItalic = true;
    menu.m_itemUnderline = true;
    menu.m_strFontFamily = "Trebuchet MS";
    css = menu.GetCSS();
    // A width of 0 leaves out the style and the colour of the border as well, not just the width.
    EXPECT_EQ(Count(css, "border"), 0u) << css;
    EXPECT_TRUE(css.Contains("   opacity: 0.50;\r\n")) << css;
    // The flag adds the active class to the hover rules of the links, so the link of the current
    // page and the link under the mouse share one look.
    EXPECT_TRUE(css.Contains("#SlideMenu1 li li:hover, #SlideMenu1 .active\r\n{")) << css;
    // Italic was set for the hover style and underline for the normal one. Each may appear in its
    // own rule only, which would show a mix-up of the two styles.
    EXPECT_TRUE(css.Contains("#SlideMenu1 li li a:hover, #SlideMenu1 .active a\r\n{\r\n   color: #627080;\r\n"
                             "   font-weight: normal;\r\n   font-style: italic;\r\n   text-decoration: none;\r\n}"))
        << css;
    EXPECT_TRUE(css.Contains("#SlideMenu1 li li a\r\n{\r\n   color: #627080;\r\n   font-weight: normal;\r\n"
                             "   text-decoration: underline;\r\n}"))
        << css;
    EXPECT_TRUE(css.Contains("   margin: 0px 7px 0px 0px;\r\n")) << css;
    // The family is written in the rule for the lists and again in the rule for the header links.
    // A name with a blank is put in quotes and gets fallback fonts behind it.
    EXPECT_EQ(Count(css, "font-family: \"Trebuchet MS\", \"DejaVu Sans\", sans-serif;"), 2u) << css;

    // Hostile names and fonts end neither the rule nor the style element.
    menu.m_strID = "a b{";
    menu.m_strFontFamily = "x;}</style><script>";
    css = menu.GetCSS();
    EXPECT_FALSE(css.Contains("</style>")) << css;
    EXPECT_FALSE(css.Contains("#a b{")) << css;
}

TEST(SlideMenu, ThemeColoursApplyOnlyWhenSwitchedOnAndBothSheetsExist)
{
    testutil::CTempDir theme;
    CWebSlideMenu menu;
    const CWebSlideMenu defaults;
    // The sheet gives the border colour in both ways it can be written, inside the border
    // shorthand and as border-color. The hover class has no text colour on purpose, to see what
    // happens to a colour that is missing.
    const wxString sheet = ".ui-widget-header { background-color: #102030; border: 1px solid #405060; color: #708090; "
                           "font-weight: bold; }\n.ui-state-default { background-color: #111111; border-color: "
                           "#222222; color: #333333; }\n.ui-state-hover { background-color: #444444; border: 2px "
                           "solid #555555; }\n";
    ASSERT_TRUE(WriteText(theme.File("jquery.ui.theme.css"), sheet.utf8_string()));
    // Only one of the two sheets: nothing changes.
    menu.UpdateFromTheme(theme.Path());
    EXPECT_EQ(menu.m_headerBkColor, defaults.m_headerBkColor);
    // The presence of the second sheet is what counts here; its one rule is empty.
    ASSERT_TRUE(WriteText(theme.File("jquery.ui.slider.css"), std::string(".ui-slider { }\n")));
    menu.UpdateFromTheme(theme.Path());
    EXPECT_EQ(menu.m_headerBkColor, wxColour(0x10, 0x20, 0x30));
    EXPECT_EQ(menu.m_headerBorderColor, wxColour(0x40, 0x50, 0x60));
    EXPECT_EQ(menu.m_headerTextColor, wxColour(0x70, 0x80, 0x90));
    EXPECT_TRUE(menu.m_headerBold);
    EXPECT_TRUE(menu.m_headerHoverBold);
    EXPECT_EQ(menu.m_headerHoverBkColor, menu.m_headerBkColor) << "the header hover look is the header's";
    EXPECT_EQ(menu.m_itemBorderColor, wxColour(0x22, 0x22, 0x22));
    EXPECT_EQ(menu.m_itemHoverBorderColor, wxColour(0x55, 0x55, 0x55)) << "from the border shorthand";
    // A colour the theme lacks keeps the menu's own.
    EXPECT_EQ(menu.m_itemHoverTextColor, defaults.m_itemHoverTextColor);
    EXPECT_FALSE(menu.m_itemBold);

    // UpdateFromStyle asks for the switch and a page.
    CWebSlideMenu off;
    off.UpdateFromStyle();
    EXPECT_EQ(off.m_headerBkColor, defaults.m_headerBkColor);
    // The switch alone is not enough: this menu stands on no page, and so there is no theme to
    // read.
    off.m_useTheme = true;
    off.UpdateFromStyle();
    EXPECT_EQ(off.m_headerBkColor, defaults.m_headerBkColor) << "no page, no theme";
}

TEST(SlideMenu, GlobalReplaceReachesItsColoursFontAndTexts)
{
    const wxColour old(1, 2, 3), now(4, 5, 6);
    // Kind 0 reaches all twelve colours, which are text, background and border for each of the
    // four styles. Kinds 1, 2 and 4 reach four each and kind 3 none. The test counts the changes
    // and does not tell which colours they were.
    const struct
    {
        int kind;
        int changed; // of the twelve style colours
    } cases[] = {{0, 12}, {1, 4}, {2, 4}, {3, 0}, {4, 4}};
    for (const auto& c : cases)
    {
        CWebSlideMenu menu;
        wxColour* colours[] = {&menu.m_headerTextColor,       &menu.m_headerBkColor,       &menu.m_headerBorderColor,
                               &menu.m_headerHoverTextColor,  &menu.m_headerHoverBkColor,  &menu.m_headerHoverBorderColor,
                               &menu.m_itemTextColor,         &menu.m_itemBkColor,         &menu.m_itemBorderColor,
                               &menu.m_itemHoverTextColor,    &menu.m_itemHoverBkColor,    &menu.m_itemHoverBorderColor};
        // All twelve start with the same colour, so what decides whether one is replaced is the
        // kind and not its value.
        for (wxColour* colour : colours)
            *colour = old;
        menu.ReplaceColor(old, now, c.kind);
        int changed = 0;
        for (wxColour* colour : colours)
            changed += *colour == now ? 1 : 0;
        EXPECT_EQ(changed, c.changed) << c.kind;
    }
    CWebSlideMenu menu;
    wxString from = "arial", to = "Verdana";
    menu.ReplaceFontName(from, to);
    EXPECT_EQ(menu.m_strFontFamily, "Arial") << "the letter case must match";
    from = "Arial";
    menu.ReplaceFontName(from, to);
    EXPECT_EQ(menu.m_strFontFamily, "Verdana");
    const int ownSize = menu.m_nFontSize;
    // The object's own size is set to the searched 10 too, so that a replacement that reached it
    // would show. The menu's own size is 10 from the start, or the first check below could not
    // give 14.
    menu.m_nFontSize = 10;
    menu.ReplaceFontSize(10, 14);
    EXPECT_EQ(menu.m_menuFontSize, 14);
    EXPECT_EQ(menu.m_nFontSize, 10) << "the object's own size is not the menu's";
    menu.m_nFontSize = ownSize;
    wxString find = "Item", replace = "Link";
    menu.ReplaceText(find, replace, true, false);
    EXPECT_EQ(menu.m_items[1].m_arrChildren[1].m_strText, "Link 4");
    find = "Folder";
    replace = "Group";
    menu.ReplaceText(find, replace, true, false);
    EXPECT_EQ(menu.m_items[0].m_strText, "Group 1");
    // The replacement goes through the captions of folders and links, and the folder mark must
    // come out of it unchanged.
    EXPECT_EQ(menu.m_items[0].m_strURL, "PARENT");
}

TEST(SlideMenu, DrawsItsBoxesOrThePlaceholder)
{
    CWebSlideMenu menu(wxRect(0, 0, 100, 120));
    wxBitmap bitmap(120, 140);
    {
        // The inner block ends the DC before the bitmap is turned into an image, because a bitmap
        // must not be read while it is selected into a DC. The black ground makes pixels visible
        // that the menu leaves unpainted.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        menu.Draw(&dc);
    }
    wxImage image = bitmap.ConvertToImage();
    // The first header's background below its 1-pixel border, and the
    // first link's below it.
    EXPECT_EQ(wxColour(image.GetRed(50, 2), image.GetGreen(50, 2), image.GetBlue(50, 2)), menu.m_headerBkColor);
    // The pixel lies on the top row of the border, one to the right of the corner.
    EXPECT_EQ(wxColour(image.GetRed(1, 0), image.GetGreen(1, 0), image.GetBlue(1, 0)), menu.m_headerBorderColor);

    menu.m_items.DoEmpty();
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        menu.Draw(&dc);
    }
    image = bitmap.ConvertToImage();
    // Without folders a grey frame stands for the menu. The three pixels are one of its top edge,
    // one of its left edge and one of the white inside.
    EXPECT_EQ(wxColour(image.GetRed(50, 0), image.GetGreen(50, 0), image.GetBlue(50, 0)), wxColour(201, 201, 201));
    EXPECT_EQ(wxColour(image.GetRed(0, 60), image.GetGreen(0, 60), image.GetBlue(0, 60)), wxColour(201, 201, 201));
    EXPECT_EQ(wxColour(image.GetRed(3, 3), image.GetGreen(3, 3), image.GetBlue(3, 3)), *wxWHITE);
    // Zero sizes and wild numbers draw without complaint.
    CWebSlideMenu odd(wxRect(0, 0, 0, 0));
    odd.m_menuBorderWidth = 1000000;
    odd.m_headerMarginLeft = -5;
    // This is the largest int, and adding anything to it leaves the range. The height check at the
    // end asks that the sum does not come out negative.
    odd.m_itemPaddingTop = 2147483647;
    wxMemoryDC dc(bitmap);
    odd.Draw(&dc);
    EXPECT_GE(odd.GetContentHeight(), 0);
}

TEST(SlideMenu, EachStyleRowReachesItsOwnField)
{
    // A wxWidgets window is deleted through Destroy, so the frame is made with new. As their
    // parent it takes the manager and the grid with it at the end of the test.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Rows");
    wxPropertyGridManager* manager = new wxPropertyGridManager(frame, wxID_ANY);
    wxPropertyGridPage* page = manager->AddPage("Properties");
    CWebSlideMenu menu(wxRect(0, 0, 100, 100));
    menu.m_pView = objecttest::FakeView();
    menu.PopulatePropertyGrid(page);
    wxPropertyGrid* grid = manager->GetGrid();
    // Sets the row's value and hands the row straight to the menu, without the events of the grid.
    // A true result means that the menu knows the row and took its value.
    auto set = [&](const wxString& name, const wxVariant& value) {
        wxPGProperty* row = grid->GetPropertyByName(name);
        EXPECT_NE(row, nullptr) << name;
        if (!row)
            return;
        row->SetValue(value);
        EXPECT_TRUE(menu.ApplyValue(row));
    };
    // Four rows labelled "Bold", each in its own category.
    int bolds = 0;
    // The four rows share a label, so they are told apart by their names, which carry the style in
    // front. The lookups and the menu's own matching go by the name.
    for (wxPropertyGridIterator it = grid->GetIterator(); !it.AtEnd(); ++it)
        bolds += (*it)->GetLabel() == "Bold" ? 1 : 0;
    EXPECT_EQ(bolds, 4);
    EXPECT_EQ(grid->GetPropertyByName("Header Hover Bold")->GetParent()->GetName(), "Header Hover Style");
    EXPECT_EQ(grid->GetPropertyByName("Item Margin.top")->GetValue().GetLong(), 1);

    set("Header Hover Bold", true);
    set("Item Bold", true);
    set("Item Hover Background Color", ColourValue(wxColour(1, 2, 3)));
    set("Header Text Color", ColourValue(wxColour(9, 8, 7)));
    set("Header Margin.right", 7L);
    set("Item Padding.left", 8L);
    set("Border Width", 3L);
    set("Animation", 2L);
    set("Single Expand", true);
    set("Expand on Hover", true);
    set("Enable Uppercase Folder Names", true);
    set("Use Hover Style for Current Page", true);
    EXPECT_TRUE(menu.m_headerHoverBold);
    // The neighbours are checked as well: the bold switch of the hover style must not set that of
    // the header, and the header's right margin must not set that of the links.
    EXPECT_FALSE(menu.m_headerBold);
    EXPECT_TRUE(menu.m_itemBold);
    EXPECT_EQ(menu.m_itemHoverBkColor, wxColour(1, 2, 3));
    EXPECT_EQ(menu.m_headerTextColor, wxColour(9, 8, 7));
    EXPECT_EQ(menu.m_headerMarginRight, 7);
    EXPECT_EQ(menu.m_itemMarginRight, 0);
    EXPECT_EQ(menu.m_itemPaddingLeft, 8);
    EXPECT_EQ(menu.m_menuBorderWidth, 3);
    EXPECT_EQ(menu.m_animation, 2);
    EXPECT_TRUE(menu.m_singleExpand && menu.m_expandOnHover && menu.m_uppercaseFolders && menu.m_hoverCurrentPage);
    // The height followed the thicker borders.
    EXPECT_GT(menu.m_rect.height, 100);

    wxPGProperty* size = grid->GetPropertyByName("Font Size");
    ASSERT_NE(size, nullptr);
    // The size is given as its text, in the way a user types it into the row.
    size->SetValueFromString("18");
    menu.ApplyValue(size);
    EXPECT_EQ(menu.m_menuFontSize, 18);

    // The Items row's tree becomes the menu's own copy.
    auto* items = dynamic_cast<wxSlideMenuItemsProperty*>(grid->GetPropertyByName("Items"));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->GetValueAsString(), _("(Collection)"));
    items->m_items.DoEmpty();
    items->m_items.Add(new CMenuBarItem(Folder("Only", "1", "", {Link("x")})));
    EXPECT_TRUE(menu.ApplyValue(items));
    ASSERT_EQ(menu.m_items.GetCount(), 1u);
    // The row's tree is changed after the menu has taken it. If the two shared an item, the menu's
    // caption would now be "Later" too.
    items->m_items[0].m_strText = "Later";
    EXPECT_EQ(menu.m_items[0].m_strText, "Only");
    frame->Destroy();
}

// A project of slide menus (every animation and behaviour, fixed and closed
// folders, links of several kinds) and panel menus (each edge, push and
// overlay, an icon name, easings), stored under tests/fixtures/fuzz/project
// where it also seeds the fuzzer that opens project files: it opens with its
// menus as they were made and saves to the very bytes it was read from.
// Written again with BRISEL_WRITE_FIXTURES=1.
TEST(SlideMenu, ProjectOfSlideAndPanelMenusOpensAndSavesTheSameBytes)
{
    const wxString path = testutil::FixturePath("fuzz/project/slide-and-panel-menus.brs");
    testutil::CTempDir dir;
    wxString error;
    // In a normal run this block is passed over and the stored file is read as it is. With the
    // variable set the file is made anew first, and the same checks then run on the new one.
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        auto* item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_nPageID = 0;
        item->m_Page.m_pDoc = &made;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_strName = "index";
        made.m_arrPageItems.push_back(item);
        // The number runs on through both loops, so the slide menus get 1 to 6 and the panel menus
        // 7 to 10, and no two objects share one.
        int id = 1;
        for (int i = 0; i < 6; ++i, ++id)
        {
            auto* menu = new CWebSlideMenu(wxRect(10 + i * 160, 10, 150, 200));
            menu->m_pDoc = &made;
            menu->m_pPageItem = item;
            menu->m_nObjectID = id;
            menu->m_strID = wxString::Format("SlideMenu%d", i + 1);
            // The six menus run through the three animations twice, the first time without single
            // expand and the second time with it. Hover alternates, so the menu with i = 4 has
            // animation 1, single expand and no hover.
            menu->m_animation = i % 3;
            menu->m_singleExpand = i >= 3;
            menu->m_expandOnHover = i % 2 == 1;
            // The folder goes behind the two default ones, so it is the third. Its links cover a
            // page of the site, a mail address and a file.
            menu->m_items.Add(new CMenuBarItem(Folder("Fixed", "0", "1",
                                                      {Link("Home", "index.html", "_self"),
                                                       Link("Mail", "mailto:someone@example.com"),
                                                       Link("Paper", "file:///tmp/paper.pdf")})));
            item->m_Page.m_arrObjects.push_back(menu);
        }
        for (int i = 0; i < 4; ++i, ++id)
        {
            auto* menu = new CWebPanelMenu(wxRect(10 + i * 160, 300, 150, 40));
            menu->m_pDoc = &made;
            menu->m_pPageItem = item;
            menu->m_nObjectID = id;
            menu->m_strID = wxString::Format("PanelMenu%d", i + 1);
            menu->m_panelPosition = i;
            menu->m_displayMode = i % 2;
            menu->m_easing = i * 5;
            menu->m_iconFile = i == 2 ? "icon.png" : "";
            menu->m_iconPosition = i;
            menu->m_arrItems.Add("Top|index.html#top|_blank||Back to the top");
            item->m_Page.m_arrObjects.push_back(menu);
        }
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        // The stored file is the second save, made from a project that was itself opened from
        // disk. The comparison at the end also opens and saves, so both files come about in the
        // same way.
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(path, error)) << error;
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(path, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    const CBriselPage& page = doc.m_arrPageItems[0]->m_Page;
    ASSERT_EQ(page.m_arrObjects.size(), 10u);
    // The first six objects must be the slide menus and the last four the panel menus: the order
    // on the page is part of what the file keeps. wxDynamicCast gives null for an object of
    // another class.
    for (size_t i = 0; i < 6; ++i)
    {
        const auto* menu = wxDynamicCast(page.m_arrObjects[i], CWebSlideMenu);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->m_items.GetCount(), 3u);
        EXPECT_EQ(menu->m_animation, static_cast<int>(i % 3));
        EXPECT_EQ(menu->m_items[2].m_arrChildren.GetCount(), 3u);
    }
    for (size_t i = 6; i < 10; ++i)
    {
        const auto* menu = wxDynamicCast(page.m_arrObjects[i], CWebPanelMenu);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->m_panelPosition, static_cast<int>(i - 6));
        // Five items come with a new panel menu, and the sixth is the one added when the project
        // was made.
        EXPECT_EQ(menu->m_arrItems.GetCount(), 6u);
    }
    const wxString copy = dir.File("again.brs");
    ASSERT_TRUE(doc.SaveProject(copy, error)) << error;
    // The comparison stands inside EXPECT_TRUE so that a difference does not print the bytes of
    // both files.
    EXPECT_TRUE(testutil::FileBytes(copy) == testutil::FileBytes(path)) << "saved to the bytes it was read from";
}
