// The menu bar's and the jQuery menu's model and output: the default tree
// and its numbering, the record and damaged records, the theme names and
// "themedata.ini", the colours of a jQuery UI theme, the style sheet per
// style variant, the script per orientation and effect, the button pixels,
// hostile texts and names, and the inspector rows.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/TextMeasurer.h"
#include "objects/ObjectTestPage.h"
#include "objects/menu/WebMenuBar.h"
#include "objects/menu/WebjQueryMenu.h"
#include "objects/menu/ui/MenuBarItemsProperty.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

#include <cstdlib>
#include <memory>

namespace
{
// Installs a text measurer for as long as the object lives, so that expected pixel sizes don't
// depend on the fonts of the machine. The destructor clears the measurer rather than putting an
// earlier one back, so two of these must not be nested: the inner one's end would leave the outer
// scope without it.
struct CFixedMetrics
{
    CFixedMetrics()
    {
        // The font is ignored: each character is 7 wide and each text 12 high, so "Home" measures
        // 28 x 12 and an empty text 0 x 12.
        SetTextMeasurer([](const wxString& text, const wxFont&) {
            return wxSize(7 * static_cast<int>(text.length()), 12);
        });
    }
    ~CFixedMetrics() { SetTextMeasurer(nullptr); }
};

// Gives the bytes a bar writes for itself, which the tests compare as a whole. It takes the base
// type by reference, so a jQuery menu can be passed too and writes its own fields as well. The
// result of Serialize is dropped; a record that can't be read shows up in Read.
std::vector<unsigned char> Record(CWebMenuBar& bar)
{
    wxMemoryOutputStream stream;
    {
        wxSerialize ar(stream, 1, wxEmptyString);
        bar.Serialize(ar);
        // The serializer has to be flushed, and its block closed, before the stream's bytes are
        // taken, or buffered data could be absent from the record.
        ar.Flush();
    }
    return testutil::StreamBytes(stream);
}

// Fills bar from bytes and tells whether that worked. The stream reads straight from the vector's
// memory without a copy, so the vector must outlive the call. Both conditions count: Serialize may
// report success while the archive has run into an error, and the other way round.
bool Read(CWebMenuBar& bar, const std::vector<unsigned char>& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    return bar.Serialize(ar) && ar.IsOk();
}

// Makes an item without children. Its name and the fields not passed here keep their defaults;
// callers add children afterwards.
CMenuBarItem Node(const wxString& text, const wxString& url = wxString(), const wxString& target = wxString())
{
    CMenuBarItem item;
    item.m_strText = text;
    item.m_strURL = url;
    item.m_strTarget = target;
    return item;
}

// Writes the characters byte for byte with no change of encoding, which the themedata case
// starting with \xff\xfe needs in order to reach the reader unaltered.
bool WriteText(const wxString& path, const std::string& text)
{
    return testutil::WriteFileBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}
} // namespace

TEST(MenuBar, NewBarHasTenItemsNumberedInPreOrder)
{
    CWebMenuBar bar;
    EXPECT_EQ(bar.GetURLCount(), 10);
    ASSERT_EQ(bar.m_Items.GetCount(), 2u);
    EXPECT_EQ(bar.m_Items[1].m_strText, "Item 2");
    ASSERT_EQ(bar.m_Items[1].m_arrChildren.GetCount(), 2u);
    EXPECT_EQ(bar.m_Items[1].m_arrChildren[1].m_arrChildren[1].m_strText, "Sub Item 4");
    wxString url = "file:///tmp/a.pdf";
    // Numbers run depth first, a parent before its children. Item 1 and what lies below it take 0
    // to 4, so 5 is Item 2 itself and its branch fills 5 to 9.
    bar.SetURL(5, url);
    EXPECT_EQ(bar.m_Items[1].m_strURL, url);
    EXPECT_EQ(bar.GetURL(5), url);
    EXPECT_EQ(bar.GetAssetCount(), 1);
    // With ten items the valid numbers are 0 to 9, so 10 is the first one past the end.
    EXPECT_EQ(bar.GetURL(10), "") << "out of range gives nothing";
    EXPECT_EQ(bar.GetURL(-3), "");
    // Nothing is compared after this call; it is enough that a number out of range returns without
    // harm to the ten items.
    bar.SetURL(99, url);
    EXPECT_EQ(bar.GetName(), "MenuBar");
    EXPECT_EQ(bar.GetImageIndex(), 23);
    EXPECT_EQ(bar.m_ThemeName, CWebMenuBar::UserDefined);
    EXPECT_EQ(bar.m_BackgroundColor[1], wxColour(98, 112, 128));
    bar.m_Items.DoEmpty();
    EXPECT_EQ(bar.GetURLCount(), 0);
    EXPECT_EQ(bar.GetAssetCount(), 0);

    // Fonts and colours of the site-wide commands.
    CWebMenuBar fonts;
    wxString verdana = "Verdana", arial = "Arial", times = "Times";
    fonts.m_Font[2].m_FontName = "Times";
    // The item style at index 0 still has Arial, so a search for Times finds no match there and
    // the Times at index 2 stays as it is.
    fonts.ReplaceFontName(times, verdana);
    EXPECT_EQ(fonts.m_Font[2].m_FontName, "Times") << "only the item style's font is compared";
    // Now index 0 matches, and the new name goes to all the fonts at once, the one that held Times
    // included.
    fonts.ReplaceFontName(arial, verdana);
    for (const CMenuBarFont& f : fonts.m_Font)
        EXPECT_EQ(f.m_FontName, "Verdana");
    // The last argument selects which kind of colour is replaced: with 1 the white texts stay
    // white, with 4 they turn red.
    fonts.ReplaceColor(*wxWHITE, *wxRED, 1);
    EXPECT_EQ(fonts.m_TextColor[0], *wxWHITE) << "a background filter leaves text colours";
    fonts.ReplaceColor(*wxWHITE, *wxRED, 4);
    EXPECT_EQ(fonts.m_TextColor[3], *wxRED);
    // The size is taken over but the green is not: the item text keeps the red of the replacement
    // before it.
    fonts.SetDefaultFont(arial, 12, *wxGREEN);
    EXPECT_EQ(fonts.m_TextColor[0], *wxRED);
    EXPECT_EQ(fonts.m_FontSize, 12);
}

TEST(MenuBar, RecordRoundTripsAndDamagedRecordsFailCleanly)
{
    CWebMenuBar bar;
    // The caption carries the characters that markup would escape. The record has to hold them
    // raw, since escaping belongs to the HTML output.
    bar.m_Items.Add(Node("A&B <\"'", "http://example.com/"));
    bar.m_PublishedButtonImage = "img0004.png";
    bar.m_ButtonSize = wxSize(75, 30);
    bar.m_SubMenuDirection = 3;
    bar.m_ReservedFlag = true;
    bar.m_ReservedText = "kept";
    bar.m_UseJQueryUITheme = true;
    // A colour that isn't set is a state of its own and must come back as unset, not as black.
    bar.m_BorderColor[3] = wxColour();
    const std::vector<unsigned char> record = Record(bar);
    CWebMenuBar read;
    ASSERT_TRUE(Read(read, record));
    // Comparing the bytes covers every field in the record without naming them. A field that isn't
    // written at all would go unnoticed here, so the checks by name add to it.
    EXPECT_EQ(Record(read), record);
    EXPECT_EQ(read.m_ButtonSize, wxSize(75, 30));
    EXPECT_FALSE(read.m_BorderColor[3].IsOk());
    // Clone hands over a new object that the caller owns, hence the unique_ptr. Both null
    // arguments stand for a copy made outside a document.
    std::unique_ptr<CBriselObject> copy(bar.Clone(nullptr, nullptr));
    auto* clone = static_cast<CWebMenuBar*>(copy.get());
    EXPECT_EQ(Record(*clone), record) << "a copy outside a document has the same record";
    // Ten default items and the one added above. Emptying the copy and counting the original again
    // shows that the trees are separate down to their items.
    EXPECT_EQ(clone->GetURLCount(), 11);
    clone->m_Items.DoEmpty();
    EXPECT_EQ(bar.GetURLCount(), 11) << "the copy's tree is its own";

    // Silences the log until the end of the test, as each damaged record below may report its
    // failure.
    wxLogNull quiet;
    // Cuts the record after 0, 41, 82 and so on bytes. The condition keeps the full length out, so
    // each part is truly short and must be refused, the empty one too.
    for (size_t cut = 0; cut < record.size(); cut += 41)
    {
        std::vector<unsigned char> part(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(cut));
        // A new bar for each cut, so that values left by one failed read can't influence the next.
        CWebMenuBar damaged;
        EXPECT_FALSE(Read(damaged, part)) << cut;
    }

    // The jQuery menu's own fields follow the bar's.
    CWebjQueryMenu menu;
    menu.m_MenuMode = 1;
    menu.m_SubMenuIcon = 0;
    menu.m_strFontFamily = "Georgia";
    const std::vector<unsigned char> menuRecord = Record(menu);
    CWebjQueryMenu menuRead;
    ASSERT_TRUE(Read(menuRead, menuRecord));
    EXPECT_EQ(menuRead.m_MenuMode, 1);
    EXPECT_EQ(menuRead.m_strFontFamily, "Georgia");
    EXPECT_EQ(Record(menuRead), menuRecord);
}

TEST(MenuBar, ThemeNamesAndThemeData)
{
    // The German label is turned back into the stored name, while a name that is already stored
    // form, or a theme's own, passes through unchanged.
    EXPECT_EQ(CWebMenuBar::StoredThemeName("Benutzerdefiniert"), "User Defined");
    EXPECT_EQ(CWebMenuBar::StoredThemeName("User Defined"), "User Defined");
    EXPECT_EQ(CWebMenuBar::StoredThemeName("Ocean"), "Ocean");
    const wxArrayString themes = CWebMenuBar::GetThemeNames();
    // A lower bound, so that further theme folders in the resources don't break the test.
    EXPECT_GE(themes.size(), 3u);
    EXPECT_TRUE(CWebMenuBar::IsThemeFolder("Ocean"));
    // Names that climb out of the folder, carry script characters, are empty or have no folder.
    // For each of them the bar must fall back to its own look: the script then uses names built
    // from the object's ID, and no theme style sheet is linked.
    for (const char* bad : {"../x", "a');x('", "", "Ocean/..", "nothere"})
    {
        EXPECT_FALSE(CWebMenuBar::IsThemeFolder(bad)) << bad;
        CWebMenuBar bar;
        bar.m_strID = "MenuBar1";
        bar.m_ThemeName = bad;
        EXPECT_FALSE(bar.UsesTheme());
        const wxString html = bar.GetHTMLCode(false);
        EXPECT_TRUE(html.Contains("cmDrawFromText('MenuBar1', 'hbr', cmMenuBar1, 'ThemeMenuBar1');")) << bad << html;
        EXPECT_TRUE(bar.GetBeforeStylesHTML().empty());
    }

    testutil::CTempDir dir;
    // One settings file and the values expected after loading it. The third case shows that group
    // and key names match in any case, and that a value only counts when it is well formed: two
    // paddings instead of four keep the defaults 3, 5, 3, 5, "true" is not bold and "3px" is no
    // border width. In the fourth case the trailing comma makes a fifth part, so the defaults stay
    // again.
    struct SCase
    {
        const char* ini;
        int top, right, bottom, left;
        bool bold;
        int border, hoverBorder;
        wxColour text;
    } const cases[] = {
        // No padding key: all four become 0.
        {"[Style]\nBold=1\n", 0, 0, 0, 0, true, 1, 1, *wxWHITE},
        {"[Style]\nPadding=2, 8px,x,5\nBold=2\nBorderWidth=3\nTextColor=#1a2b3c\n", 2, 8, 0, 5, false, 3, 3,
         wxColour(0x1A, 0x2B, 0x3C)},
        {"[style]\npadding=1,2\nbold=true\nBORDERWIDTH=3px\nTextColor=rgb(255,0,0)\n", 3, 5, 3, 5, false, 1, 1,
         *wxRED},
        {"[Style]\nPadding=1,2,3,4,\nTextColor=nocolour\n", 3, 5, 3, 5, false, 1, 1, wxColour()},
        {"\xff\xfe garbage \x01\x02 [[[", 0, 0, 0, 0, false, 1, 1, *wxWHITE},
    };
    for (const SCase& c : cases)
    {
        // Each round overwrites the same file, so the loader must read it anew instead of keeping
        // an earlier result.
        const wxString path = dir.File("themedata.ini");
        ASSERT_TRUE(WriteText(path, c.ini));
        CWebMenuBar bar;
        // No case expects 7. It shows that loading sets the hover border as well: to 3 when
        // BorderWidth=3 is given, to 1 when the key is absent.
        bar.m_BorderWidth[1] = 7;
        bar.LoadThemeDataFrom(path);
        SCOPED_TRACE(c.ini);
        // The file lists top, right, bottom, left, whereas the array starts with left. "2,
        // 8px,x,5" gives top 2, right 8, bottom 0 because x is no number, and left 5, so the array
        // reads 5, 2, 8, 0.
        EXPECT_EQ(bar.m_ItemPadding[1], c.top);
        EXPECT_EQ(bar.m_ItemPadding[2], c.right);
        EXPECT_EQ(bar.m_ItemPadding[3], c.bottom);
        EXPECT_EQ(bar.m_ItemPadding[0], c.left);
        EXPECT_EQ(bar.m_Font[0].m_Bold, c.bold);
        EXPECT_EQ(bar.m_BorderWidth[0], c.border);
        EXPECT_EQ(bar.m_BorderWidth[1], c.hoverBorder);
        // An unreadable colour name leaves the text colour unset, so validity is compared first
        // and the value only when there is one.
        EXPECT_EQ(bar.m_TextColor[0].IsOk(), c.text.IsOk());
        if (c.text.IsOk())
        {
            EXPECT_EQ(bar.m_TextColor[0], c.text);
        }
    }
    CWebMenuBar missing;
    missing.LoadThemeDataFrom(dir.File("none.ini"));
    // Unlike a file full of garbage, which sets the paddings to 0, a file that isn't there leaves
    // the default of 3.
    EXPECT_EQ(missing.m_ItemPadding[1], 3) << "a missing file changes nothing";

    // The colours of a page's jQuery UI theme: both sheets are needed.
    ASSERT_TRUE(WriteText(dir.File("jquery.ui.theme.css"),
                          ".ui-state-default { border: 1px solid #112233; background: #445566; color: #778899; }\n"
                          ".ui-state-hover { background-color: #aabbcc; color: #ddeeff; }\n"));
    CWebMenuBar themed;
    // A width other than the default, to see below where the theme update carries it.
    themed.m_BorderWidth[0] = 4;
    themed.UpdateFromTheme(dir.Path());
    EXPECT_EQ(themed.m_TextColor[0], *wxWHITE) << "without jquery.ui.slider.css nothing changes";
    ASSERT_TRUE(WriteText(dir.File("jquery.ui.slider.css"), ".ui-slider { position: relative; }\n"));
    themed.UpdateFromTheme(dir.Path());
    // The normal state's colours go to indexes 0 and 2, item and sub item, and the hover state's
    // to 1 and 3. The four checks take one from each index.
    EXPECT_EQ(themed.m_BorderColor[0], wxColour(0x11, 0x22, 0x33));
    EXPECT_EQ(themed.m_BackgroundColor[2], wxColour(0x44, 0x55, 0x66));
    EXPECT_EQ(themed.m_TextColor[3], wxColour(0xDD, 0xEE, 0xFF));
    EXPECT_FALSE(themed.m_BorderColor[1].IsOk()) << "the hover rule gives no border";
    // The item's width of 4 also reaches the sub item at index 2, while the hover style at index 1
    // stands at 1.
    EXPECT_EQ(themed.m_BorderWidth[2], 4);
    EXPECT_EQ(themed.m_BorderWidth[1], 1);
    EXPECT_TRUE(themed.GetCSS().Contains("border: 1px solid transparent;")) << "a missing colour stays valid CSS";
}

TEST(MenuBar, StyleSheetFollowsEachStyleVariant)
{
    // Takes the machine's fonts out of whatever the style sheet measures.
    CFixedMetrics metrics;
    CWebMenuBar bar;
    bar.m_strID = "MenuBar1";
    wxString css = bar.GetCSS();
    // The whole beginning is compared, line ends included, so a change in the order of the
    // declarations shows up here. The generic family follows from the font: Arial ends in
    // sans-serif, Times New Roman further down in serif.
    EXPECT_TRUE(css.StartsWith(".ThemeMenuBar1Menu,\r\n.ThemeMenuBar1SubMenuTable\r\n{\r\n   font-family: Arial, sans-serif;\r\n"
                               "   font-weight: normal;\r\n   font-size: 13px;\r\n   color: #FFFFFF;\r\n"))
        << css;
    EXPECT_TRUE(css.Contains("   background-color: #6FA6DE;\r\n   border: 1px solid #5594D2;\r\n")) << css;
    EXPECT_TRUE(css.Contains(".ThemeMenuBar1Menu td\r\n{\r\n   padding: 3px 0px 3px 0px;\r\n}")) << css;
    // At the default opacity no rule is written. The value 80 set below gives both forms, 0.80 and
    // 80.
    EXPECT_FALSE(css.Contains("opacity")) << css;
    EXPECT_FALSE(css.Contains("MainItemLeft")) << "no vertical rule for a horizontal bar";

    bar.m_Opacity = 80;
    // A sub item border of width 0 becomes "border: 0;" without a style or a colour.
    bar.m_BorderWidth[2] = 0;
    bar.m_Font[0].m_FontName = "Times New Roman";
    // Transparent mode wins over the picture set on the next line, which must then be absent from
    // the sheet.
    bar.m_BackgroundMode[0] = CWebMenuBar::ModeTransparent;
    bar.m_BackgroundImage[0] = "/pics/bar.png";
    // An absolute address is recognised in capitals too and goes into the sheet as written,
    // without a local folder in front.
    bar.m_BackgroundImage[2] = "HTTP://example.com/a.png";
    bar.m_Layout = 1;
    css = bar.GetCSS();
    EXPECT_TRUE(css.Contains("   opacity: 0.80;\r\n   filter: Alpha(opacity=80);\r\n")) << css;
    EXPECT_TRUE(css.Contains("font-family: \"Times New Roman\", serif;")) << css;
    EXPECT_TRUE(css.Contains("   border: 0;\r\n   padding: 0;\r\n   border: 0;\r\n")) << css;
    EXPECT_TRUE(css.Contains("   background: transparent;\r\n")) << css;
    EXPECT_FALSE(css.Contains("bar.png")) << css;
    EXPECT_TRUE(css.Contains("url(HTTP://example.com/a.png)")) << css;
    EXPECT_TRUE(css.Contains("td.ThemeMenuBar1MainItemLeft")) << css;

    // Button pictures: the paddings count as 0 in the sheet only.
    bar.m_BackgroundMode[0] = CWebMenuBar::ModeButtonImage;
    bar.m_Layout = 0;
    // The width of 300 is shared by the two top-level items, which gives the 150px expected for
    // each button.
    bar.m_rect = wxRect(0, 0, 300, 30);
    bar.m_PublishedButtonImage = "img0001.png";
    css = bar.GetCSS();
    // The sheet is computed with paddings of 0 for button pictures, but the bar must still hold
    // its 5, or merely generating the page would alter the project.
    EXPECT_EQ(bar.m_ItemPadding[0], 5) << "generation leaves the bar as it is";
    EXPECT_TRUE(css.Contains(".ThemeMenuBar1MainItem\r\n{\r\n   background: url(images/img0001.png);\r\n"
                             "   width: 150px;\r\n"))
        << css;
    // The published hover file is named after the published button, with "_hover" before the
    // extension; the name button02.gif doesn't reach the sheet.
    bar.m_ButtonImageHover = "button02.gif";
    EXPECT_TRUE(bar.GetCSS().Contains("url(images/img0001_hover.png)"));

    // A hostile name stays one selector and one identifier.
    bar.m_strID = "a b{}</style><script>";
    css = bar.GetCSS();
    EXPECT_FALSE(css.Contains("</style>")) << css;
    EXPECT_FALSE(css.Contains(" b{")) << css;
}

TEST(MenuBar, ScriptPerOrientationAndEffectAndEscapedList)
{
    CWebMenuBar bar;
    bar.m_strID = "Menu1";
    // Expected codes, by layout and then by sub menu direction: layout 1 with direction 2 gives
    // "vur".
    const char* const codes[2][4] = {{"hbr", "hbl", "hur", "hul"}, {"vbr", "vbl", "vur", "vul"}};
    for (int layout = 0; layout < 2; ++layout)
        for (int direction = 0; direction < 4; ++direction)
        {
            bar.m_Layout = layout;
            bar.m_SubMenuDirection = direction;
            const wxString html = bar.GetHTMLCode(true);
            EXPECT_TRUE(html.Contains(wxString::Format("cmDrawFromText('Menu1', '%s', cmMenu1, 'ThemeMenu1');",
                                                       codes[layout][direction])))
                << html;
            EXPECT_TRUE(html.Contains(layout ? "offsetVMainAdjust: [1, 0]" : "offsetHMainAdjust: [0, 1]"));
        }
    bar.m_Layout = 0;
    // A direction outside 0 to 3, as a damaged file could hold, falls back to the code for
    // direction 0.
    bar.m_SubMenuDirection = 9;
    EXPECT_TRUE(bar.GetHTMLCode(true).Contains("'hbr'"));
    // Each effect with the line it adds to the script; the null entry means that no such line may
    // appear.
    const std::pair<int, const char*> effects[] = {{0, nullptr}, {1, "cmMenu1.effect = new CMFadingEffect(30, 50);"},
                                                   {2, "cmMenu1.effect = new CMSlidingEffect(8);"}};
    for (const auto& [effect, line] : effects)
    {
        bar.m_Effect = effect;
        const wxString html = bar.GetHTMLCode(true);
        // Checks both ways at once: effects 1 and 2 must write an assignment, and effect 0 must
        // not.
        EXPECT_EQ(html.Contains(".effect"), line != nullptr);
        if (line)
        {
            EXPECT_TRUE(html.Contains(line)) << html;
        }
    }
    bar.m_ThemeName = "Ocean";
    // The fading effect is set on purpose: with a shipped theme the script uses the theme's own
    // variable, cmOcean, and has no effect line.
    bar.m_Effect = 1;
    wxString html = bar.GetHTMLCode(true);
    EXPECT_TRUE(html.Contains("cmDrawFromText('Menu1', 'hbr', cmOcean, 'Ocean');")) << html;
    EXPECT_FALSE(html.Contains(".effect"));
    EXPECT_TRUE(bar.GetBeforeStylesHTML().Contains("href=\"./Ocean/theme.css\""));

    bar.m_ThemeName = CWebMenuBar::UserDefined;
    bar.m_strCustomStyle = "color:red";
    // The list starts out hidden, as the script draws the menu from its text. The custom style
    // must not replace this opening tag.
    EXPECT_TRUE(bar.GetHTMLCode(true).StartsWith("<ul style=\"display:none;\">\r\n"));
    bar.m_Items.DoEmpty();
    CMenuBarItem folder = Node("Two words <b>", "http://");
    folder.m_arrChildren.Add(Node("x", "http://example.com/\"><script>", "_blank\"'"));
    // A separator is written as an empty list entry, and whatever hangs below it is left out.
    CMenuBarItem separator = Node(CWebMenuBar::SeparatorText);
    separator.m_arrChildren.Add(Node("hidden"));
    folder.m_arrChildren.Add(separator);
    bar.m_Items.Add(folder);
    bar.m_strID = "x'); alert(1); ('";
    html = bar.GetHTMLCode(false);
    EXPECT_TRUE(html.Contains("<li><span></span><span>Two&nbsp;words&nbsp;&lt;b&gt;</span>")) << html;
    EXPECT_TRUE(html.Contains("<li></li>\r\n")) << html;
    EXPECT_FALSE(html.Contains("hidden")) << html;
    EXPECT_FALSE(html.Contains("\"><script>")) << html;
    EXPECT_TRUE(html.Contains("target=\"_blank&quot;'\"")) << html;
    // One ID, three spellings. In the script string each quote gets a backslash. In the variable
    // and theme names every character that can't be part of an identifier becomes one underscore:
    // "'); " gives four, "(" one and "); ('" five. The HTML attribute on the next line keeps the
    // single quotes, as it is delimited by double ones.
    EXPECT_TRUE(html.Contains("cmDrawFromText('x\\'); alert(1); (\\'', 'hbr', cmx____alert_1_____, 'Themex____alert_1_____');")) << html;
    EXPECT_TRUE(html.Contains("<div id=\"x'); alert(1); ('\">")) << html;
}

TEST(MenuBar, ButtonPixelsStretchTheSourcePicture)
{
    CWebMenuBar bar;
    bar.m_ButtonImage = "button01.gif";
    const wxImage button = bar.SaveImage(wxString(), 75, 40, false, false);
    ASSERT_TRUE(button.IsOk());
    EXPECT_EQ(button.GetWidth(), 75);
    wxImage source(CBriselApp::GetResourcesFolder() + "/navbar/button01.gif");
    ASSERT_TRUE(source.IsOk());
    // The middle of the source, rounded up: a width of 21 gives 11. The source's left half is
    // copied as it is, and column m - 1, its last one, fills the stretch between the halves; that
    // is why column m + 1 of the button is compared with it.
    const int w = source.GetWidth(), m = (w + 1) / 2;
    // The middle row of the lower of the two pictures, so that y lies inside both.
    const int y = std::min(source.GetHeight(), 40) / 2;
    EXPECT_EQ(button.GetRed(0, y), source.GetRed(0, y));
    EXPECT_EQ(button.GetRed(74, y), source.GetRed(w - 1, y));
    EXPECT_EQ(button.GetRed(m + 1, y), source.GetRed(m - 1, y));
    // A width of zero gives no image at all, whereas a picture that can't be found, just below,
    // gives a valid one that is fully transparent.
    EXPECT_EQ(bar.SaveImage(wxString(), 0, 40, false, false).IsOk(), false);
    bar.m_ButtonImage = "missing.gif";
    const wxImage empty = bar.SaveImage(wxString(), 10, 10, false, false);
    ASSERT_TRUE(empty.IsOk());
    EXPECT_EQ(empty.GetAlpha(5, 5), 0) << "no picture: a transparent button";
    // A picture narrower than the strip.
    testutil::CTempDir dir;
    bar.m_ButtonImage = "button01.gif";
    // Three pixels leave no room for both halves of the source, so nothing is stretched here; the
    // call must still produce an image.
    EXPECT_TRUE(bar.SaveImage(dir.File("b.png"), 3, 2, false, true).IsOk());
}

TEST(MenuBar, FitsItsItemsAndNeverShrinks)
{
    // Items 7 px a character and 12 px high; paddings 4 left and right, 2
    // above and below; each item's border 1, the bar's 1. An item is its
    // text + 4 + 4 + 2 wide, a separator 4 + 4 + 2 + 5 (1 + 2 + 2 + 2 high
    // when stacked); the bar adds 2 + 2 and one pixel each way.
    CFixedMetrics metrics;
    struct SCase
    {
        int layout;
        wxRect asked;
        wxSize fitted;
    };
    const SCase cases[] = {
        // A row of "Home", a separator and an empty caption (one blank):
        // (28 + 10) + 15 + (7 + 10) + 2 + 1 wide, 12 + 2 + 2 + 2 + 2 + 1 high.
        {0, wxRect(5, 6, 10, 10), wxSize(73, 21)},
        // Larger than needed: kept.
        {0, wxRect(5, 6, 300, 100), wxSize(300, 100)},
        // Each side on its own: one grows, the other stays.
        {0, wxRect(5, 6, 10, 100), wxSize(73, 100)},
        {0, wxRect(5, 6, 300, 10), wxSize(300, 21)},
        // Stacked: the widest item, 28 + 10 + 2 + 1; the items' heights
        // 18 + 7 + 18 + 2 + 1.
        {1, wxRect(5, 6, 10, 10), wxSize(41, 46)},
        {1, wxRect(5, 6, 200, 300), wxSize(200, 300)},
    };
    for (const SCase& c : cases)
    {
        CWebMenuBar bar;
        bar.m_Layout = c.layout;
        bar.m_BackgroundMode[0] = 0;
        // Indexes 0 and 2 are left and right, 1 and 3 above and below.
        bar.m_ItemPadding[0] = bar.m_ItemPadding[2] = 4;
        bar.m_ItemPadding[1] = bar.m_ItemPadding[3] = 2;
        bar.m_BorderWidth[0] = bar.m_BorderWidth[1] = 1;
        bar.m_Items.DoEmpty();
        bar.m_Items.Add(Node("Home"));
        bar.m_Items.Add(Node(CWebMenuBar::SeparatorText));
        bar.m_Items.Add(Node(""));
        // Starts smaller than any size in the table, so that the result can only come from the
        // rectangle asked for and the items.
        bar.m_rect = wxRect(0, 0, 1, 1);
        bar.MoveTo(c.asked, objecttest::FakeView());
        // The position is taken as asked. Width and height are each the larger of the asked and
        // the needed value.
        EXPECT_EQ(bar.m_rect, wxRect(c.asked.GetPosition(), c.fitted))
            << "layout " << c.layout << ", asked " << c.asked.width << " x " << c.asked.height;
        // An empty caption becomes one blank, so that the item keeps a size.
        EXPECT_EQ(bar.m_Items[2].m_strText, " ");
    }
}

TEST(jQueryMenu, OutputFollowsModeAndEscapesNames)
{
    CFixedMetrics metrics;
    CWebjQueryMenu menu;
    menu.m_strID = "jQueryMenu1";
    // Unlike the plain bar, which starts out horizontal, this menu starts stacked.
    EXPECT_EQ(menu.m_Layout, 1);
    EXPECT_EQ(menu.m_SubMenuDirection, 2);
    EXPECT_EQ(menu.GetName(), "jQueryMenu");
    wxString css = menu.GetCSS();
    EXPECT_TRUE(css.Contains("   line-height: 17px;\r\n   padding: 2px 2px 2px 2px;\r\n")) << css;
    EXPECT_FALSE(css.Contains("display: none")) << css;
    wxString js = menu.GetDocumentReadyScript();
    EXPECT_TRUE(js.Contains("icons: { submenu: 'ui-icon-carat-1-e' }")) << js;
    EXPECT_TRUE(js.Contains("position: { my: 'left top', at: 'right top' }")) << js;
    EXPECT_FALSE(js.Contains("contextmenu")) << js;
    // Mode 1 is the context menu: the style sheet hides it at first and the script opens it on
    // "contextmenu". Icon 0 drops the whole icons option instead of writing an empty one.
    menu.m_MenuMode = 1;
    menu.m_SubMenuIcon = 0;
    EXPECT_TRUE(menu.GetCSS().Contains("   display: none;\r\n"));
    js = menu.GetDocumentReadyScript();
    EXPECT_TRUE(js.Contains("contextmenu")) << js;
    EXPECT_FALSE(js.Contains("icons:")) << js;
    EXPECT_TRUE(menu.GetBeforeStylesHTML().empty());
    wxArrayString files;
    menu.IncludeResource(files);
    EXPECT_EQ(files.size(), 5u);

    menu.m_Items.DoEmpty();
    // The scheme without an address is recognised in capitals too and becomes "#", while a real
    // link without a target gets "_self".
    CMenuBarItem top = Node("A \"B\" & C", "HTTP://");
    top.m_arrChildren.Add(Node("sub", "http://example.com/"));
    top.m_arrChildren.Add(Node(CWebMenuBar::SeparatorText));
    menu.m_Items.Add(top);
    menu.m_Layout = 0;
    // The name goes into markup, script and style sheet alike, so neither of the latter two may
    // contain a closing script tag.
    menu.m_strID = "m\"</script>";
    const wxString html = menu.GetHTMLCode(true);
    EXPECT_TRUE(html.Contains("<li><a href=\"#\">A&nbsp;&quot;B&quot;&nbsp;&amp;&nbsp;C</a>")) << html;
    EXPECT_TRUE(html.Contains("<li class=\"submenu\"><a href=\"http://example.com/\" target=\"_self\">sub</a>"))
        << html;
    EXPECT_TRUE(html.Contains("<li class=\"ui-menu-divider\"></li>")) << html;
    js = menu.GetDocumentReadyScript();
    EXPECT_FALSE(js.Contains("</script>")) << js;
    css = menu.GetCSS();
    EXPECT_FALSE(css.Contains("</script>")) << css;

    // Its own font answers the site-wide font commands.
    wxString arial = "Arial", verdana = "Verdana";
    // The match is made against the menu's own family. The font list then holds that one name,
    // without the fonts inherited from the bar.
    menu.ReplaceFontName(arial, verdana);
    EXPECT_EQ(menu.m_strFontFamily, "Verdana");
    wxArrayString fonts;
    menu.IncludeFonts(fonts);
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts[0], "Verdana");
}

TEST(MenuBar, RowsReachTheirOwnFieldsAndHideByTheme)
{
    // The frame owns the manager created next and deletes it when the test ends, so the bare new
    // has no matching delete.
    wxFrame frame(nullptr, wxID_ANY, "rows");
    wxPropertyGridManager* manager = new wxPropertyGridManager(&frame, wxID_ANY);
    wxPropertyGridPage* page = manager->AddPage("Properties");
    CWebMenuBar bar;
    bar.PopulatePropertyGrid(page);
    wxPropertyGrid* grid = manager->GetGrid();
    ASSERT_TRUE(grid->GetPropertyByName("Style Item"));
    EXPECT_EQ(bar.m_ItemPadding[1], 3) << "filling the rows changes nothing";
    // Does what an edit in the inspector does. SetValue on a row raises no event, so the bar is
    // told by hand through ApplyValue. A row that isn't found fails the test and is skipped, not
    // dereferenced.
    auto apply = [&](const wxString& name, const wxVariant& value) {
        wxPGProperty* row = grid->GetPropertyByName(name);
        EXPECT_TRUE(row) << name;
        if (!row)
            return;
        row->SetValue(value);
        bar.ApplyValue(row);
    };
    wxVariant red;
    red << *wxRED;
    // Checks the addressed index and a neighbour, as the four style categories differ only in the
    // index they write to.
    apply("Sub Item Hover Background Color", red);
    EXPECT_EQ(bar.m_BackgroundColor[3], *wxRED);
    EXPECT_NE(bar.m_BackgroundColor[0], *wxRED);
    apply("Item Hover Text Color", red);
    EXPECT_EQ(bar.m_TextColor[1], *wxRED);
    // A dotted name reaches the child row of a composite one; left is stored at index 0.
    apply("Sub Item Padding.left", wxVariant(9L));
    EXPECT_EQ(bar.m_SubItemPadding[0], 9);
    apply("Item Padding.top", wxVariant(7L));
    EXPECT_EQ(bar.m_ItemPadding[1], 7);
    apply("Opacity", wxVariant(60L));
    EXPECT_EQ(bar.m_Opacity, 60);
    // The choice of mode 3 also rearranges the rows at once: the button picture appears and the
    // padding disappears.
    apply("Item Background Mode", wxVariant(3L));
    EXPECT_EQ(bar.m_BackgroundMode[0], 3);
    EXPECT_FALSE(grid->GetPropertyByName("Item Button Image")->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_TRUE(grid->GetPropertyByName("Item Padding")->HasFlag(wxPG_PROP_HIDDEN));

    const wxArrayString themes = CWebMenuBar::GetThemeNames();
    ASSERT_FALSE(themes.empty());
    // The list in the row starts with "User Defined", which shifts every theme by one. Were Ocean
    // not found, Index would give -1 and the sum 0, which is User Defined, and the name check
    // below would fail.
    const int ocean = themes.Index("Ocean") + 1;
    // Set so that choosing a theme has something to switch off: the two sources of style exclude
    // each other.
    bar.m_UseJQueryUITheme = true;
    apply("Theme", wxVariant(static_cast<long>(ocean)));
    EXPECT_EQ(bar.m_ThemeName, "Ocean");
    EXPECT_FALSE(bar.m_UseJQueryUITheme);
    EXPECT_EQ(bar.m_TextColor[0], *wxWHITE) << "the theme's settings were read";
    // The 7 entered above has given way to the theme's own value.
    EXPECT_EQ(bar.m_ItemPadding[1], 4);
    EXPECT_TRUE(grid->GetPropertyByName("Style Item")->HasFlag(wxPG_PROP_HIDDEN));
    apply("Theme", wxVariant(0L));
    EXPECT_EQ(bar.m_ThemeName, CWebMenuBar::UserDefined);
    EXPECT_FALSE(grid->GetPropertyByName("Style Item")->HasFlag(wxPG_PROP_HIDDEN));

    // An OK of the items dialog that changed nothing reports nothing.
    CArrayMenuBarItem a, b;
    CWebMenuBar::MakeDefaultTree(a);
    CWebMenuBar::MakeDefaultTree(b);
    EXPECT_TRUE(wxMenuBarItemsProperty::SameItems(a, b));
    // Changes a single link one level down, so the comparison has to go through the children and
    // not just the top items.
    b[1].m_arrChildren[0].m_strURL = "x";
    EXPECT_FALSE(wxMenuBarItemsProperty::SameItems(a, b));
}

// In German the rows read German, the theme "User Defined" is shown as
// "Benutzerdefiniert" and stored untranslated, so that the project opens
// as User Defined in English.
TEST(MenuBar, GermanShowsTranslatedAndStoresUntranslated)
{
    // Puts English back when the scope ends, also when an ASSERT or the skip leaves the test
    // early; otherwise the tests that follow would run in German.
    struct CEnglishAfterwards
    {
        ~CEnglishAfterwards()
        {
            GetAppSettings().m_strLanguage = "English";
            CBriselApp::ReloadLanguage();
        }
    } english;
    GetAppSettings().m_strLanguage = "German";
    CBriselApp::ReloadLanguage();
    if (CWebMenuBar::UserDefinedLabel() == "User Defined")
        GTEST_SKIP() << "no German catalogue in the resources";
    EXPECT_EQ(CWebMenuBar::UserDefinedLabel(), wxString::FromUTF8("Benutzerdefiniert"));

    wxFrame frame(nullptr, wxID_ANY, "rows");
    wxPropertyGridManager* manager = new wxPropertyGridManager(&frame, wxID_ANY);
    wxPropertyGridPage* page = manager->AddPage("Properties");
    CWebMenuBar bar;
    bar.m_ThemeName = "Ocean";
    bar.PopulatePropertyGrid(page);
    wxPropertyGrid* grid = manager->GetGrid();
    // Rows are looked up by their untranslated name in any language; only the label is translated.
    wxPGProperty* category = grid->GetPropertyByName("Style Item");
    ASSERT_TRUE(category);
    EXPECT_EQ(category->GetLabel(), wxString::FromUTF8("Stil Eintrag"));
    EXPECT_TRUE(category->HasFlag(wxPG_PROP_HIDDEN)) << "a theme hides the style categories";
    wxPGProperty* theme = grid->GetPropertyByName("Theme");
    ASSERT_TRUE(theme);
    theme->SetValue(wxVariant(0L));
    EXPECT_EQ(theme->GetValueAsString(), wxString::FromUTF8("Benutzerdefiniert"));
    // The row displays the German text, but the bar receives the stored name.
    bar.ApplyValue(theme);
    EXPECT_EQ(bar.m_ThemeName, "User Defined");
    EXPECT_FALSE(category->HasFlag(wxPG_PROP_HIDDEN));
    // Taken while German is still active, so that a translated name would end up in the bytes and
    // show after the switch to English.
    const std::vector<unsigned char> record = Record(bar);

    GetAppSettings().m_strLanguage = "English";
    CBriselApp::ReloadLanguage();
    CWebMenuBar read;
    // A value the record must overwrite, or the check below could pass on the default.
    read.m_ThemeName = "x";
    ASSERT_TRUE(Read(read, record));
    EXPECT_EQ(read.m_ThemeName, "User Defined");
    EXPECT_FALSE(read.UsesTheme());
}

// Trees from damaged or generous files: 10,000 items and a chain deeper
// than any editor makes are written without failing; the record refuses
// the chain past its limit.
TEST(MenuBar, HugeAndDeepTreesAreWrittenWithoutFailing)
{
    CFixedMetrics metrics;
    CWebMenuBar bar;
    bar.m_strID = "Big";
    bar.m_Items.DoEmpty();
    for (int i = 0; i < 10000; ++i)
        bar.m_Items.Add(Node(wxString::Format("Item %d", i), "http://example.com/"));
    EXPECT_EQ(bar.GetURLCount(), 10000);
    EXPECT_TRUE(bar.GetHTMLCode(true).Contains("Item&nbsp;9999"));
    CWebMenuBar read;
    ASSERT_TRUE(Read(read, Record(bar)));
    EXPECT_EQ(read.GetURLCount(), 10000);

    CMenuBarItem chain = Node("leaf");
    // Builds the chain from the inside out. Each parent takes a copy of the chain so far and then
    // becomes the chain itself, which leaves d299 at the top and, with the leaf, 301 items.
    for (int depth = 0; depth < 300; ++depth)
    {
        CMenuBarItem parent = Node(wxString::Format("d%d", depth));
        parent.m_arrChildren.Add(chain);
        chain = parent;
    }
    bar.m_Items.DoEmpty();
    bar.m_Items.Add(chain);
    EXPECT_EQ(bar.GetURLCount(), 301);
    const wxString html = bar.GetHTMLCode(true);
    EXPECT_FALSE(html.Contains(">leaf<")) << "cut where the record's limit stops";
    CWebjQueryMenu menu;
    menu.m_Items = bar.m_Items;
    EXPECT_FALSE(menu.GetHTMLCode(true).Contains(">leaf<"));
    // Called only to see that the deep tree gets through the style sheet as well.
    menu.GetCSS();
    wxLogNull quiet;
    CWebMenuBar deep;
    EXPECT_FALSE(Read(deep, Record(bar))) << "a chain past the limit is refused";
}

// A project of menu bars (text and button bars, each layout, both effects, a
// shipped theme, nested items) and jQuery menus (standard and context): a
// seed of the project reader's fuzz target, which opens and saves again to
// the same bytes. Written again with BRISEL_WRITE_FIXTURES=1.
TEST(MenuBarProject, MenuBarsAndJQueryMenusOpenAndSaveTheSameBytes)
{
    const wxString path = testutil::FixturePath("fuzz/project/menu-bars.brs");
    testutil::CTempDir dir;
    wxString error;
    // Reads a whole file as bytes. One that can't be opened gives an empty vector, so the opening
    // and saving are asserted before two results are compared.
    auto read = [](const wxString& file) {
        wxFFile in(file, "rb");
        std::vector<unsigned char> bytes(in.IsOpened() ? static_cast<size_t>(in.Length()) : 0);
        if (!bytes.empty())
            in.Read(bytes.data(), bytes.size());
        return bytes;
    };
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        auto* item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_nPageID = 1;
        // The page is put into the document by hand, so its links back to the document and to its
        // item have to be set here too.
        item->m_Page.m_pDoc = &made;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_strName = "index";
        made.m_arrPageItems.push_back(item);
        int y = 10;
        for (int layout = 0; layout < 2; ++layout)
            for (int effect = 0; effect < 2; ++effect)
            {
                auto* bar = new CWebMenuBar(wxRect(10, y, 300, 30));
                made.Add(item, bar);
                bar->m_Layout = layout;
                bar->m_Effect = effect;
                bar->m_ThemeName = layout == 1 && effect == 1 ? "Ocean" : "User Defined";
                // Gives the four bars the directions 0, 2, 1 and 3, so that each value occurs once
                // in the file.
                bar->m_SubMenuDirection = layout + 2 * effect;
                CMenuBarItem top;
                top.m_strText = "Top";
                // Points to page 1, the very page the bar stands on, so the link has a target in
                // this project.
                top.m_strURL = "smartlink://page00001";
                CMenuBarItem sub;
                sub.m_strText = "Sub \"item\"";
                sub.m_strURL = "https://example.org/";
                sub.m_strName = "Item2";
                top.m_strName = "Item1";
                top.m_arrChildren.Add(sub);
                bar->m_Items.Add(top);
                y += 40;
            }
        for (int mode = 0; mode < 2; ++mode)
        {
            auto* menu = new CWebjQueryMenu(wxRect(400, 10 + 120 * mode, 150, 100));
            made.Add(item, menu);
            menu->m_MenuMode = mode;
            menu->m_SubMenuIcon = mode;
        }
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        // The fixture is saved by a document that was itself opened from a file, not by the one
        // built in memory. It therefore already has the form that opening and saving yields, which
        // the comparison at the end relies on.
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(path, error)) << error;
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(path, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    int bars = 0, menus = 0, contexts = 0;
    for (CBriselObject* object : doc.m_arrPageItems[0]->m_Page.m_arrObjects)
    {
        // The jQuery menu has to be tested first: it derives from the bar, so the other cast would
        // succeed for it as well and count it as a bar.
        if (auto* menu = wxDynamicCast(object, CWebjQueryMenu))
        {
            ++menus;
            contexts += menu->m_MenuMode == 1 ? 1 : 0;
        }
        else if (wxDynamicCast(object, CWebMenuBar))
            ++bars;
    }
    EXPECT_EQ(bars, 4);
    EXPECT_EQ(menus, 2);
    EXPECT_EQ(contexts, 1);
    ASSERT_TRUE(doc.SaveProject(dir.File("again.brs"), error)) << error;
    // Compared inside EXPECT_TRUE, so that a difference doesn't print both files byte by byte.
    EXPECT_TRUE(read(dir.File("again.brs")) == read(path));
}
