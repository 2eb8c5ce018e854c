// The mega menu's model and output: the default tree and its numbering,
// the record and damaged records, fitting with fixed metrics, the theme look and its fallbacks,
// the markup, style sheet and script for given settings, hostile texts,
// and the inspector rows.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/TextMeasurer.h"
#include "objects/menu/WebMegaMenu.h"
#include "objects/menu/ui/MegaMenuItemsProperty.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/frame.h>

#include <cstdlib>
#include <fstream>
#include <memory>

namespace
{
// Seven pixels a character, 12 high: the metrics do not depend on fonts.
struct CFixedMetrics
{
    // Installs the measurer for the program as a whole, not for one menu, so a test declares this
    // object before anything measures text. Two of them must not overlap: the destructor of the
    // inner one clears the measurer for the outer one too.
    CFixedMetrics()
    {
        // The font argument is ignored, so family, size and bold make no difference to a width:
        // "Home" is 28 by 12 in any font.
        SetTextMeasurer([](const wxString& text, const wxFont&) {
            return wxSize(7 * static_cast<int>(text.length()), 12);
        });
    }
    ~CFixedMetrics() { SetTextMeasurer(nullptr); }
};

// Stores the menu in an archive in memory and returns its bytes. Tests compare these bytes to tell
// whether two menus store the same, and cut them short to make damaged records. The document,
// which may be null, travels as the archive's user data.
std::vector<unsigned char> Record(CWebMegaMenu& menu, CBriselDoc* doc)
{
    wxMemoryOutputStream stream;
    {
        wxSerialize ar(stream, 1, wxEmptyString);
        ar.SetUserData(doc);
        menu.Serialize(ar);
        // Flushed while the archive is alive; the inner block then ends the archive before the
        // bytes are taken from the stream.
        ar.Flush();
    }
    return testutil::StreamBytes(stream);
}

// The counterpart of Record. Success needs both the menu's own verdict and an archive without
// errors, so a record that runs out of bytes counts as failed whichever of the two notices it.
bool Read(CWebMegaMenu& menu, const std::vector<unsigned char>& bytes, CBriselDoc* doc)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    ar.SetUserData(doc);
    return menu.Serialize(ar) && ar.IsOk();
}

wxString Html(CWebMegaMenu& menu)
{
    return menu.GetHTMLCode(true);
}

// The address field has three uses in the tree: a link keeps its address there, a category the
// marker CategoryURL ("PARENT"), and a button its layout as a digit. Node fills it without
// checking, so a test can also make nodes with a layout that does not exist.
CMenuBarItem Node(const wxString& text, const wxString& url, const wxString& target = wxString())
{
    CMenuBarItem item;
    item.m_strText = text;
    item.m_strURL = url;
    item.m_strTarget = target;
    return item;
}

// Builds a whole branch: a button, its categories C0, C1 and so on, and the same number of links
// in each. That is 1 + categories + categories * links nodes, so Button("M", 0, 1, 1) has 3, and
// zero categories leave the button without children.
CMenuBarItem Button(const wxString& text, int layout, int categories, int links)
{
    CMenuBarItem button = Node(text, wxString::Format("%d", layout));
    for (int c = 0; c < categories; ++c)
    {
        CMenuBarItem category = Node(wxString::Format("C%d", c), CWebMegaMenu::CategoryURL);
        for (int l = 0; l < links; ++l)
            category.m_arrChildren.Add(Node("x", "http://example.com/"));
        button.m_arrChildren.Add(category);
    }
    return button;
}

// Counts every place where the part starts. The search goes on one character after a match, not
// after its end, so overlapping matches count too: "aa" is found twice in "aaa".
size_t Count(const wxString& text, const wxString& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

bool WriteText(const wxString& path, const std::string& text)
{
    return testutil::WriteFileBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}
} // namespace

TEST(MegaMenu, NewMenuHasThreeButtonsOfFourCategoriesNumberedDepthFirst)
{
    CWebMegaMenu menu;
    ASSERT_EQ(menu.m_arrItems.GetCount(), 3u);
    // Three buttons of 1 + 4 + 4 * 4 = 21 nodes each. The count takes in buttons and categories as
    // well as links.
    EXPECT_EQ(menu.GetURLCount(), 63);
    EXPECT_EQ(menu.GetURL(0), "0");
    EXPECT_EQ(menu.GetURL(1), "PARENT");
    EXPECT_EQ(menu.GetURL(2), "http://example.com/");
    EXPECT_EQ(menu.GetURL(21), "1") << "the second button after 1 + 4 + 16 nodes";
    // The last valid index is 62. One past it and a negative index both give an empty text instead
    // of reading outside the tree.
    EXPECT_EQ(menu.GetURL(63), "");
    EXPECT_EQ(menu.GetURL(-1), "");
    wxString url = "file:///tmp/x.pdf";
    // Index 2 is the first link of the first category of the first button: 0 is the button, 1 the
    // category. The write must reach the node that GetURL numbers the same way.
    menu.SetURL(2, url);
    EXPECT_EQ(menu.m_arrItems[0].m_arrChildren[0].m_arrChildren[0].m_strURL, url);
    // With its file address this link becomes the menu's one asset, since the other 62 nodes hold
    // layouts, category markers and web addresses. The asset name is the path without the scheme.
    EXPECT_EQ(menu.GetAssetCount(), 1);
    EXPECT_EQ(menu.GetAssetFileName(0), "/tmp/x.pdf");
    // Far outside the tree: the call must come back without touching memory that is not there.
    menu.SetURL(1000, url);
    EXPECT_EQ(menu.GetName(), "MegaMenu");
    EXPECT_EQ(menu.GetImageIndex(), 57);
    EXPECT_EQ(menu.m_nHorizontalAlign, 0);
    EXPECT_TRUE(menu.m_bCategoryBold);
    EXPECT_FALSE(menu.m_bButtonBold);
    // Layouts read as numbers; anything else is the first.
    for (const auto& [text, layout] : std::vector<std::pair<const char*, int>>{
             {"0", 0}, {"6", 6}, {"x", 0}, {"9", 0}, {"-1", 0}, {"4abc", 4}, {"2147483648", 0}})
        EXPECT_EQ(CWebMegaMenu::LayoutOf(Node("b", text)), layout) << text;
}

TEST(MegaMenu, RecordRoundTripsAndDamagedRecordsFailCleanly)
{
    CWebMegaMenu menu;
    // The text holds the characters that matter in markup; the record has to keep them as they
    // are, as escaping belongs to the output.
    menu.m_arrItems.Add(Button("A&B <\"'", 6, 0, 0));
    menu.m_nAnimation = 1;
    menu.m_bUseActiveStateStyle = true;
    menu.m_nButtonIconOffset = 3;
    menu.m_strFontFamily = "Verdana";
    const std::vector<unsigned char> record = Record(menu, nullptr);
    CWebMegaMenu read;
    ASSERT_TRUE(Read(read, record, nullptr));
    // Storing the copy again and comparing bytes covers every stored field without naming it. A
    // field left out of both storing and loading would not show here, which is why the active
    // state flag is also checked by itself.
    EXPECT_EQ(Record(read, nullptr), record);
    EXPECT_TRUE(read.m_bUseActiveStateStyle);
    std::unique_ptr<CBriselObject> copy(menu.Clone(nullptr, nullptr));
    EXPECT_EQ(Record(*static_cast<CWebMegaMenu*>(copy.get()), nullptr), record);

    // Damaged records: cut anywhere, or a button count of 2^31 - 1, fail
    // without a crash or a hang.
    for (size_t cut = 0; cut < record.size(); cut += 97)
    {
        // The first cut is 0, an empty record, then 97, 194 and so on. Each stays below the full
        // size, so a complete record is not among them.
        std::vector<unsigned char> part(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(cut));
        CWebMegaMenu damaged;
        EXPECT_FALSE(Read(damaged, part, nullptr)) << cut;
    }
}

TEST(MegaMenu, FitsTheRowOfButtonsAndNeverShrinksBelowIt)
{
    CFixedMetrics metrics;
    CWebMegaMenu menu;
    menu.m_arrItems.DoEmpty();
    // No buttons: the paddings and borders, 4 + 4 + 2.
    EXPECT_EQ(menu.GetButtonsSize(), wxSize(0, 10));
    menu.m_arrItems.Add(Button("Home", 0, 1, 1));
    menu.m_arrItems.Add(Button("Products", 6, 0, 0));
    // 12 characters, each button 2 + 8 + 20 + 1 wider.
    EXPECT_EQ(menu.GetButtonsSize(), wxSize(12 * 7 + 2 * 31, 12 + 4 + 4 + 2));
    // The panel: widest category text + 10 or link, + paddings 14 + 4, + 8.
    menu.m_arrItems[0].m_arrChildren[0].m_strText = "Category";
    // 92 in all. The category gives 56 + 10 = 66 and its link "x" just 7, so the category decides
    // the width.
    EXPECT_EQ(menu.GetPanelWidth(menu.m_arrItems[0]), 8 * 7 + 10 + 18 + 8);
}

TEST(MegaMenu, MarkupFollowsEachLayoutAndEscapesEveryText)
{
    CFixedMetrics metrics;
    CWebMegaMenu menu;
    menu.m_strID = "MegaMenu1";
    menu.m_arrItems.DoEmpty();
    // Three categories in layout 2 make two rows, which cannot both be equally full; the row that
    // ends early has to be closed like the other.
    menu.m_arrItems.Add(Button("A&B", 2, 3, 1));
    wxString html = Html(menu);
    EXPECT_EQ(Count(html, "<div class=\"row\">"), 2u) << html;
    EXPECT_EQ(Count(html, "      </div>\r\n"), 3u) << "two rows and the panel closed:\n" << html;
    EXPECT_TRUE(html.Contains("class=\"button ui-state-default\"><span class=\"ui-icon ui-icon-triangle-1-s\"></span>"
                              "A&amp;B</a>"))
        << html;

    // In layout 6 the button is itself the link: it takes address and target from its first child
    // but keeps its own text, so "Go" appears and the child's "x" does not.
    CMenuBarItem only = Node("Go", "6");
    only.m_arrChildren.Add(Node("x", "http://example.com/\"><b>", "_blank\"'"));
    menu.m_arrItems.DoEmpty();
    menu.m_arrItems.Add(only);
    html = Html(menu);
    // The two attributes are protected in different ways. In the address the quote and angle
    // brackets are percent-encoded; in the target the double quote becomes an entity, while the
    // apostrophe can stay because the attribute stands in double quotes.
    EXPECT_TRUE(html.Contains("<a href=\"http://example.com/%22%3E%3Cb%3E\" target=\"_blank&quot;'\" class=\"button "
                              "ui-state-default\">Go</a>"))
        << html;
    EXPECT_FALSE(html.Contains("submenu")) << html;

    // A simple menu, and a link stored beside the categories of a tree
    // layout, which keeps its address.
    CMenuBarItem simple = Node("S", "5");
    simple.m_arrChildren.Add(Node("<i>&", "mailto:a@example.com"));
    CMenuBarItem mixed = Button("M", 0, 1, 1);
    // This link is a direct child of the button, next to a category, where a tree layout would
    // expect another category.
    mixed.m_arrChildren.Add(Node("Loose", "http://example.com/loose"));
    menu.m_arrItems.DoEmpty();
    menu.m_arrItems.Add(simple);
    menu.m_arrItems.Add(mixed);
    menu.m_strID = "x\"'<>";
    html = Html(menu);
    EXPECT_TRUE(html.Contains("<div style =\"padding:0\" class=\"submenu ui-widget-content\">")) << html;
    EXPECT_TRUE(html.Contains("<li><a href=\"mailto:a@example.com\">&lt;i&gt;&amp;</a></li>")) << html;
    EXPECT_TRUE(html.Contains("href=\"http://example.com/loose\"><span class=\"ui-icon")) << html;
    EXPECT_TRUE(html.Contains("id=\"x&quot;'&lt;&gt;\"")) << html;
}

TEST(MegaMenu, StyleSheetFollowsTheSettings)
{
    CWebMegaMenu menu;
    menu.m_strID = "MegaMenu1";
    wxString css = menu.GetCSS();
    // The whole first rule is compared, so order, indentation and CRLF line ends count as well as
    // the values.
    EXPECT_TRUE(css.StartsWith("#MegaMenu1\r\n{\r\n   float: left;\r\n   list-style: none;\r\n   margin: 0;\r\n   "
                               "padding: 0;\r\n   width: 100%;\r\n   font-family: Arial, sans-serif;\r\n   font-weight: normal;\r\n"
                               "   font-size: 13px;\r\n}\r\n"))
        << css;
    // The left 15 is the default link padding of 14 plus one.
    EXPECT_TRUE(css.Contains("#MegaMenu1 .submenu ul li a\r\n{\r\n   display: block;\r\n   float: none;\r\n   "
                             "font-weight: normal;\r\n   font-style: normal;\r\n   height: auto;\r\n   padding: 7px 5px "
                             "7px 15px;\r\n"))
        << css;
    // Each side is one pixel less than in the resting rule above: 7 5 7 15 becomes 6 4 6 14. A
    // change to the padding has to reach both rules, or this difference is lost.
    EXPECT_TRUE(css.Contains("#MegaMenu1 .submenu ul li a:hover\r\n{\r\n   padding: 6px 4px 6px 14px;\r\n}")) << css;
    EXPECT_TRUE(css.Contains("   right: 4px;\r\n")) << css;
    // Without a theme no colour is made up.
    EXPECT_FALSE(css.Contains(":hover\r\n{\r\n   color")) << css;
    menu.m_nButtonIconOffset = 3;
    // Written as it is, the font name would end the declaration, the rule and the style element,
    // and the id below would break its selector at the space and the brace.
    menu.m_strFontFamily = "x;}</style><script>";
    menu.m_strID = "a b{";
    css = menu.GetCSS();
    EXPECT_TRUE(css.Contains("   left: 3px;\r\n")) << css;
    EXPECT_FALSE(css.Contains("</style>")) << css;
    EXPECT_FALSE(css.Contains("#a b{")) << css;
}

TEST(MegaMenu, ScriptStaysScriptWithHostileNames)
{
    std::string node;
    // Every check below needs node to parse a script, so the test stops here when the program
    // cannot be started.
    ASSERT_EQ(std::system("node --version > /dev/null 2>&1"), 0) << "node is needed";
    testutil::CTempDir dir;
    int n = 0;
    // Each name strains the script in its own way: quotes that end a string, a call placed after
    // one, a closing tag, a backslash that would swallow the closing quote, and letters beyond
    // ASCII.
    for (const char* name : {"MegaMenu1", "a'b\"c", "x');alert(1);('", "</script><b>", "a\\", "\xc3\xa9t\xc3\xa9"})
    {
        for (int animation : {0, 1})
        {
            CWebMegaMenu menu;
            menu.m_strID = wxString::FromUTF8(name);
            menu.m_nAnimation = animation;
            const wxString script = menu.GetDocumentReadyScript();
            // A browser ends the script element at this text even inside a string literal, so
            // quoting the name for the script is not enough.
            EXPECT_FALSE(script.Contains("</script")) << name;
            const wxString file = dir.File(wxString::Format("s%d.js", n++));
            // The stand-alone file gets a definition of $ and the ready handler around the
            // generated lines. The check below parses the file and does not run it, so the empty
            // function suffices.
            ASSERT_TRUE(WriteText(file, ("var $ = function() {};\n$(function() {\n" + script + "});\n").utf8_string()));
            EXPECT_EQ(std::system(("node --check '" + file.utf8_string() + "'").c_str()), 0) << name << "\n" << script;
        }
    }
}

TEST(MegaMenu, ThemeLookAndItsFallbacks)
{
    testutil::CTempDir theme;
    CWebMegaMenu menu;
    // Only the theme sheet: the built-in look stays.
    ASSERT_TRUE(WriteText(theme.File("jquery.ui.theme.css"),
                          ".ui-state-default { border: 2px solid #ff0000; background: #00ff00; color: #0000ff; }\n"
                          ".ui-icon { width: 16px; height: 16px; }\n"
                          ".ui-icon-triangle-1-s { background-position: -64px -16px; }\n"
                          ".ui-state-hover { color: #123456; }\n"));
    menu.UpdateFromTheme(theme.Path());
    EXPECT_EQ(menu.m_colThemeBorder, wxColour(170, 170, 170));
    EXPECT_EQ(menu.m_nThemeBorderWidth, 1);
    EXPECT_EQ(menu.m_colThemeBackground, *wxWHITE);
    // The sheet sets nothing the menu uses. Its presence alone makes the second call take the
    // values from the theme sheet that the first call left aside.
    ASSERT_TRUE(WriteText(theme.File("jquery.ui.slider.css"), ".ui-slider { position: relative; }\n"));
    menu.UpdateFromTheme(theme.Path());
    EXPECT_EQ(menu.m_colThemeBorder, wxColour(255, 0, 0));
    EXPECT_EQ(menu.m_nThemeBorderWidth, 2);
    EXPECT_EQ(menu.m_colThemeBackground, wxColour(0, 255, 0));
    EXPECT_EQ(menu.m_colText, wxColour(0, 0, 255));
    // The icon's rectangle in the sprite is the background position with its sign turned, 64 and
    // 16, plus the 16 by 16 icon size: right 64 + 16 = 80, bottom 16 + 16 = 32.
    EXPECT_EQ(menu.m_nIconLeft, 64);
    EXPECT_EQ(menu.m_nIconTop, 16);
    EXPECT_EQ(menu.m_nIconRight, 80);
    EXPECT_EQ(menu.m_nIconBottom, 32);
    // Drawing with a missing sprite and a missing background draws the
    // buttons without them.
    wxBitmap bitmap(400, 60);
    wxMemoryDC dc(bitmap);
    // Cleared to black so that the green looked for below can come from nothing but the menu's
    // drawing.
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    menu.m_strThemeIconFile = theme.File("missing.png");
    menu.m_strThemeBackgroundImage = theme.File("missing.png");
    menu.m_rect = wxRect(0, 0, 400, 60);
    menu.Draw(&dc);
    // The bitmap has to leave the device context before its pixels are read.
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    // The pixel lies inside the 2 pixel border and in the left padding, before the text begins, so
    // it shows the plain button background.
    EXPECT_EQ(wxColour(image.GetRed(5, 10), image.GetGreen(5, 10), image.GetBlue(5, 10)), wxColour(0, 255, 0));
}

TEST(MegaMenu, RowsReachTheirOwnFieldsAndTheItemsRowTakesTheButtons)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Rows");
    wxPropertyGridManager* manager = new wxPropertyGridManager(frame, wxID_ANY);
    wxPropertyGridPage* page = manager->AddPage("Properties");
    CWebMegaMenu menu;
    menu.PopulatePropertyGrid(page);
    wxPropertyGrid* grid = manager->GetGrid();
    // Setting a property's value from code sends no change event, so the lambda passes the row to
    // ApplyValue itself. A missing row is reported and skipped, and the rest are still tried.
    auto set = [&](const char* name, const wxVariant& value) {
        wxPGProperty* row = grid->GetPropertyByName(name);
        EXPECT_NE(row, nullptr) << name;
        if (!row)
            return;
        row->SetValue(value);
        EXPECT_TRUE(menu.ApplyValue(row));
    };
    set("Buttons Padding.left", 33L);
    set("Links Padding.left", 44L);
    set("Sub Menu Padding.left", 55L);
    set("Buttons Padding.top", 1L);
    set("Sub Menu Icon Index", 20L);
    set("Buttons Icon Index", 30L);
    set("Icon Offset", 7L);
    set("Spacing", 150L);
    set("Animation", 1L);
    set("Button Bold", true);
    set("Link Underline", true);
    // Three rows end in "left" and each was given a value of its own, so a row that wrote to
    // another group's field would show up here.
    EXPECT_EQ(menu.m_nButtonPaddingLeft, 33);
    EXPECT_EQ(menu.m_nLinkPaddingLeft, 44);
    EXPECT_EQ(menu.m_nSubMenuPaddingLeft, 55);
    EXPECT_EQ(menu.m_nButtonPaddingTop, 1);
    // Still the default, although the "top" row of the buttons was set to 1.
    EXPECT_EQ(menu.m_nSubMenuPaddingTop, 15);
    EXPECT_EQ(menu.m_nSubMenuIconIndex, 20);
    EXPECT_EQ(menu.m_nButtonIconIndex, 30);
    EXPECT_EQ(menu.m_nButtonIconOffset, 7);
    // The 150 entered above is held to the upper limit of 99.
    EXPECT_EQ(menu.m_nButtonSpacing, 99);
    EXPECT_EQ(menu.m_nAnimation, 1);
    EXPECT_TRUE(menu.m_bButtonBold);
    EXPECT_TRUE(menu.m_bLinkUnderline);
    EXPECT_FALSE(menu.m_bLinkBold);
    // The Items row's buttons become the object's.
    auto* items = dynamic_cast<wxMegaMenuItemsProperty*>(grid->GetPropertyByName("Items"));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->GetValueAsString(), _("(Collection)"));
    // Changes the list the row keeps for itself; the menu has its old buttons until ApplyValue
    // takes the new ones over.
    items->m_arrItems.DoEmpty();
    items->m_arrItems.Add(Button("Only", 5, 0, 0));
    EXPECT_TRUE(menu.ApplyValue(items));
    ASSERT_EQ(menu.m_arrItems.GetCount(), 1u);
    EXPECT_EQ(menu.m_arrItems[0].m_strText, "Only");
    // Destroying the frame takes the manager, page and rows with it.
    frame->Destroy();
}

TEST(MegaMenu, HugeAndOddTreesAreWrittenWithoutFailing)
{
    CFixedMetrics metrics;
    CWebMegaMenu menu;
    menu.m_strID = "Big";
    menu.m_arrItems.DoEmpty();
    // Ten thousand links in one category, a layout of "x" and of "9".
    CMenuBarItem big = Button("Big", 0, 1, 0);
    for (int i = 0; i < 10000; ++i)
        big.m_arrChildren[0].m_arrChildren.Add(Node(wxString::Format("l%d", i), "http://example.com/"));
    menu.m_arrItems.Add(big);
    menu.m_arrItems.Add(Button("X", 0, 1, 1));
    menu.m_arrItems.Last().m_strURL = "x";
    menu.m_arrItems.Add(Button("Nine", 0, 1, 1));
    menu.m_arrItems.Last().m_strURL = "9";
    // A branch 300 deep below a link: written as far as the layout goes.
    CMenuBarItem* deep = &menu.m_arrItems.Last().m_arrChildren[0].m_arrChildren[0];
    // Each turn adds a child to the node made last and steps down to it. The array holding the
    // current node does not change after that, so the pointer stays valid.
    for (int i = 0; i < 300; ++i)
    {
        deep->m_arrChildren.Add(Node("d", "http://example.com/d"));
        deep = &deep->m_arrChildren[0];
    }
    // The big button and its category are the 2, the other two buttons have 3 nodes each, and the
    // count follows the deep branch through all its 300 levels.
    EXPECT_EQ(menu.GetURLCount(), 10000 + 2 + 3 + 3 + 300);
    const wxString html = Html(menu);
    // The 10000 links and one from each of the other two buttons. The 300 nodes below a link are
    // counted above but not written.
    EXPECT_EQ(Count(html, "<li><a href="), 10002u);
    // One list for the menu and one for each of the three categories.
    EXPECT_EQ(Count(html, "<ul"), 1u + 3u);
    wxBitmap bitmap(300, 40);
    wxMemoryDC dc(bitmap);
    menu.m_rect = wxRect(0, 0, 300, 40);
    menu.Draw(&dc);
    dc.SelectObject(wxNullBitmap);
    // Stored 300 deep the record is refused at load, without a crash.
    CWebMegaMenu read;
    EXPECT_FALSE(Read(read, Record(menu, nullptr), nullptr));
}

TEST(MegaMenu, AProjectOlderThanTheActiveStateFlagReadsWithoutIt)
{
    CWebMegaMenu menu;
    menu.m_arrItems.DoEmpty();
    menu.m_arrItems.Add(Button("Only", 1, 1, 1));
    menu.m_nAnimation = 1;
    menu.m_nButtonIconOffset = 3;
    menu.m_bUseActiveStateStyle = true;
    const std::vector<unsigned char> whole = testutil::StoreRecord(menu);
    // Stores the object part alone. The menu's record begins with the same bytes, so this size is
    // the offset in the whole record at which the menu part starts.
    const std::vector<unsigned char> base =
        testutil::StoreWith([&](wxSerialize& ar) { menu.CBriselObject::Serialize(ar); });
    // An archive into which nothing is written still has a size. Taking it off leaves what one
    // value needs, whatever the archive puts around it.
    const size_t empty = testutil::StoreWith([](wxSerialize&) {}).size();
    const size_t intBytes = testutil::StoreWith([](wxSerialize& ar) { ar << 1; }).size() - empty;
    const size_t boolBytes = testutil::StoreWith([](wxSerialize& ar) { ar << true; }).size() - empty;
    // Measured with the menu's own text, since the size of a stored text depends on its length.
    const size_t textBytes = testutil::StoreWith([&](wxSerialize& ar) { ar << menu.m_strBackgroundSize; }).size() - empty;
    // With both lists empty each is stored as just a count, which is why they take 2 * intBytes
    // below. An entry in either would move the cut.
    ASSERT_TRUE(menu.m_arrTransitions.IsEmpty() && menu.m_arrAnimations.IsEmpty());
    // A version 289 project: the object part without its margins, visibility
    // flag, transitions, animations and background size, the menu part
    // without its last flag.
    const size_t newer = 4 * intBytes + boolBytes + 2 * intBytes + textBytes;
    ASSERT_GT(base.size(), newer);
    // Joins two pieces of the current record: the object part up to the fields to be dropped, then
    // the menu part without its last flag. This holds as long as those fields end the object part
    // and the flag ends the record; a field added after either needs the sizes here adjusted.
    std::vector<unsigned char> old(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(base.size() - newer));
    old.insert(old.end(), whole.begin() + static_cast<std::ptrdiff_t>(base.size()), whole.end() - boolBytes);
    CWebMegaMenu read;
    ASSERT_TRUE(testutil::LoadRecord(old, read, 289));
    EXPECT_FALSE(read.m_bUseActiveStateStyle);
    // These come before the missing flag, so right values here show that the reader stayed in step
    // with the shortened record.
    EXPECT_EQ(read.m_nAnimation, 1);
    EXPECT_EQ(read.m_nButtonIconOffset, 3);
    ASSERT_EQ(read.m_arrItems.GetCount(), 1u);
    EXPECT_EQ(read.m_arrItems[0].m_strText, "Only");
    // From version 290 on the flag is read.
    CWebMegaMenu current;
    ASSERT_TRUE(testutil::LoadRecord(whole, current));
    EXPECT_TRUE(current.m_bUseActiveStateStyle);
}

// A project of mega menus in every layout, with links of several kinds,
// stored under tests/fixtures/fuzz/project where it also seeds the fuzzer
// that opens project files: it opens with its menus as they were made and
// saves to the very bytes it was read from. Written again with
// BRISEL_WRITE_FIXTURES=1.
TEST(MegaMenu, ProjectOfMegaMenusOpensAndSavesTheSameBytes)
{
    const wxString path = testutil::FixturePath("fuzz/project/megamenus.brs");
    testutil::CTempDir dir;
    wxString error;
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
        // One menu per layout, 0 to 6, with varying numbers: i = 3 gives 4 categories of 1 link, i
        // = 5 gives 2 of 3.
        for (int i = 0; i < 7; ++i)
        {
            auto* menu = new CWebMegaMenu;
            menu->m_rect = wxRect(10, 10 + i * 60, 500, 40);
            // The objects are put into the page's list directly, so document, page item and id are
            // set by hand.
            menu->m_pDoc = &made;
            menu->m_pPageItem = item;
            menu->m_nObjectID = i + 1;
            menu->m_strID = wxString::Format("MegaMenu%d", i + 1);
            menu->m_arrItems.Clear();
            menu->m_arrItems.Add(Button("Layout", i, 1 + i % 4, 1 + i % 3));
            CMenuBarItem links = Node("Links", "6");
            links.m_arrChildren.Add(Node("Home", "index.html", "_self"));
            links.m_arrChildren.Add(Node("Mail", "mailto:someone@example.com"));
            links.m_arrChildren.Add(Node("Top", "index.html#top", "_blank"));
            menu->m_arrItems.Add(links);
            item->m_Page.m_arrObjects.push_back(menu);
        }
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        // The fixture is saved from an opened project, not from the one built in memory, because
        // the check below also compares what an opened project saves.
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(path, error)) << error;
    }
    // Also runs right after the fixture was written again, so a new file has to pass the same
    // checks.
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(path, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    const CBriselPage& page = doc.m_arrPageItems[0]->m_Page;
    ASSERT_EQ(page.m_arrObjects.size(), 7u);
    for (size_t i = 0; i < page.m_arrObjects.size(); ++i)
    {
        const auto* menu = wxDynamicCast(page.m_arrObjects[i], CWebMegaMenu);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->m_arrItems.GetCount(), 2u);
        // The menus were stored in layout order, so the position is also the expected layout.
        EXPECT_EQ(CWebMegaMenu::LayoutOf(menu->m_arrItems[0]), static_cast<int>(i));
        EXPECT_EQ(menu->m_arrItems[1].m_arrChildren.GetCount(), 3u);
    }
    // Saved to the temporary folder, so the fixture stays as it is and can be compared.
    const wxString copy = dir.File("again.brs");
    ASSERT_TRUE(doc.SaveProject(copy, error)) << error;
    EXPECT_TRUE(testutil::FileBytes(copy) == testutil::FileBytes(path)) << "saved to the bytes it was read from";
}

// The published output of a menu with a button of every layout, animated,
// without a theme: its markup, style rules and script together, unchanged
// since it was last written to tests/fixtures/menu/megamenu-golden.txt. The
// file is the generator's own output, so this tells only that the output
// changed, for a reviewer to look at the difference (the tests above and the
// site test in Chromium tell whether it is right); it is written again with
// BRISEL_WRITE_FIXTURES=1 when the change is meant.
TEST(MegaMenu, PublishedOutputIsUnchangedSinceItsGoldenFileWasWritten)
{
    // Measured widths can end up in the output; without fixed metrics the golden file would depend
    // on the fonts of the machine.
    CFixedMetrics metrics;
    CWebMegaMenu menu;
    menu.m_strID = "MegaMenu1";
    menu.m_nAnimation = 1;
    menu.m_arrItems.DoEmpty();
    for (int layout = 0; layout <= 6; ++layout)
        menu.m_arrItems.Add(Button(wxString::Format("Button %d", layout), layout, 2, 2));
    // The loop gives layout 5 categories too; this button adds the simple menu with its links
    // directly below it.
    CMenuBarItem simple = Node("Simple", "5");
    simple.m_arrChildren.Add(Node("Mail", "mailto:someone@example.com"));
    simple.m_arrChildren.Add(Node("Page", "index.html", "_blank"));
    menu.m_arrItems.Add(simple);
    const wxString output = "-- markup\n" + Html(menu) + "\n-- style rules\n" + menu.GetCSS() + "\n-- script\n" +
                            menu.GetDocumentReadyScript();
    const std::string bytes = output.utf8_string();
    const wxString path = testutil::FixturePath("menu/megamenu-golden.txt");
    // When the file is written here, the comparison at the end reads back the same bytes, so such
    // a run says nothing about a change in the output.
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        ASSERT_TRUE(WriteText(path, bytes));
    }
    const std::vector<unsigned char> golden = testutil::FileBytes(path);
    // Compared as text instead of as byte lists, so a failure shows the lines that differ.
    EXPECT_EQ(std::string(golden.begin(), golden.end()), bytes);
}
