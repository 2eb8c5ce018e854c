// The jQuery UI themes without windows: the theme record and its list file,
// the names and declarations the theme folder writer makes, the rewrite of
// the template sheet, the import of npm's 24 standard theme sheets, and the
// written folder compared with jQuery UI's own files.
#include "tests/app/AppTestHelpers.h"
#include "TestPaths.h"
#include "app/Theme.h"
#include "common/TestHelpers.h"
#include "core/CssParser.h"
#include "core/XmlDocument.h"
#include "dialogs/ThemeFolderWriter.h"
#include "model/GradientColor.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/regex.h>

#include <cstdio>
#include <set>

using apptest::CFreshUser;

namespace
{
// The stock sheets that the imports and written folders are measured against. The tests that use
// them need the npm packages installed in the source tree.
const char* const kUiThemes = BRISEL_SOURCE_DIR "/node_modules/jquery-ui/themes";

// Gives an empty text for a file that cannot be opened, so the failure shows in the caller's
// comparison. Binary mode keeps the line ends as they are, which matters where CR LF is checked.
wxString ReadAll(const wxString& path)
{
    wxString text;
    wxFFile file(path, "rb");
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// Replaces what the file held. It is closed on return, so the caller can load it at once.
bool WriteAll(const wxString& path, const wxString& text)
{
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(text, wxConvUTF8);
}

// A theme whose items 0 to 4 all differ from the defaults and from each other.
CTheme FullTheme()
{
    // The name holds characters that XML has to escape, so the list's round trip tests that as
    // well. The highlight item is left at its defaults.
    CTheme theme;
    theme.m_strName = "Sea & Sky <1>";
    theme.m_strFontFamily = "Trebuchet MS";
    theme.m_bBold = true;
    theme.m_bUnderline = true;
    theme.m_nFontSize = 12;
    theme.m_nRadius = 7;
    // The item number goes into almost every value, so swapped items are noticed. Modes run from 0
    // to 4 and border styles go 0, 1, 2, 3, 0.
    for (int i = 0; i < CTheme::EditedCount; ++i)
    {
        theme.m_nBackgroundMode[i] = i;
        theme.m_clrBackground[i] = wxColour(10 + i, 20, 30);
        theme.m_strBackgroundImage[i] = wxString::Format("/pictures/back %d.png", i);
        theme.m_clrGradient[i] = wxColour(40, 50 + i, 60);
        theme.m_strGradientName[i] = i % 2 ? "Glass Blue" : "Sunset";
        theme.m_nGradientStyle[i] = 3 + i;
        theme.m_nPatternStyle[i] = 40 + i;
        theme.m_nBorderStyle[i] = i % 4;
        theme.m_clrBorder[i] = wxColour(70, 80, 90 + i);
        theme.m_clrText[i] = wxColour(100 + i, 110, 120);
        theme.m_clrIcon[i] = wxColour(130, 140 + i, 150);
    }
    return theme;
}

// Kept apart from ExpectEqual so that a test can compare a single item, as is done for the
// highlight. The item number in the message tells which one differs.
void ExpectItemEqual(const CTheme& a, const CTheme& b, int i)
{
    EXPECT_EQ(a.m_nBackgroundMode[i], b.m_nBackgroundMode[i]) << i;
    EXPECT_EQ(a.m_clrBackground[i], b.m_clrBackground[i]) << i;
    EXPECT_EQ(a.m_strBackgroundImage[i], b.m_strBackgroundImage[i]) << i;
    EXPECT_EQ(a.m_clrGradient[i], b.m_clrGradient[i]) << i;
    EXPECT_EQ(a.m_strGradientName[i], b.m_strGradientName[i]) << i;
    EXPECT_EQ(a.m_nGradientStyle[i], b.m_nGradientStyle[i]) << i;
    EXPECT_EQ(a.m_nPatternStyle[i], b.m_nPatternStyle[i]) << i;
    EXPECT_EQ(a.m_nBorderStyle[i], b.m_nBorderStyle[i]) << i;
    EXPECT_EQ(a.m_clrBorder[i], b.m_clrBorder[i]) << i;
    EXPECT_EQ(a.m_clrText[i], b.m_clrText[i]) << i;
    EXPECT_EQ(a.m_clrIcon[i], b.m_clrIcon[i]) << i;
}

// Runs to ItemCount and not EditedCount, so the highlight is compared too. The checks do not stop
// at a difference, and one run lists them all.
void ExpectEqual(const CTheme& a, const CTheme& b)
{
    EXPECT_EQ(a.m_strName, b.m_strName);
    EXPECT_EQ(a.m_strFontFamily, b.m_strFontFamily);
    EXPECT_EQ(a.m_bBold, b.m_bBold);
    EXPECT_EQ(a.m_bItalic, b.m_bItalic);
    EXPECT_EQ(a.m_bUnderline, b.m_bUnderline);
    EXPECT_EQ(a.m_nFontSize, b.m_nFontSize);
    EXPECT_EQ(a.m_nRadius, b.m_nRadius);
    for (int i = 0; i < CTheme::ItemCount; ++i)
        ExpectItemEqual(a, b, i);
}

// Takes a list from text straight through the parser and ReadList, without a file or the search
// for one. The result is a plain vector, so the callers can check its size and index it.
std::vector<CTheme> ReadText(const wxString& text)
{
    CXmlDocument xml;
    EXPECT_TRUE(xml.Parse(text));
    CArrayTheme list;
    themes::ReadList(xml, list);
    std::vector<CTheme> out;
    for (size_t i = 0; i < list.GetCount(); ++i)
        out.push_back(list[i]);
    return out;
}

// The user folder with the shipped themes copied in, as at start-up.
void InstallShippedThemes()
{
    // Needs a CFreshUser made before it by the caller. The assertion below ends only this helper:
    // the calling test carries on after a failure here.
    CBriselApp::CopyThemes();
    ASSERT_TRUE(wxFileName::FileExists(themewriter::TemplateFolder() + "/jquery.ui.theme.css"))
        << "the build's resources folder lacks themeroller/ui-lightness";
}

// "#rrggbb" of the first declaration of property in the block of selector
// as npm's sheets write it (a rule of its own, one declaration a line).
wxString StockColour(const wxString& sheet, const wxString& selector, const wxString& property)
{
    // A dot in a selector would match any character in the pattern, so it is escaped. Line breaks
    // in a grouped selector stay as they are and must match the sheet's own.
    wxString escaped = selector;
    escaped.Replace(".", "\\.");
    // The selector must start a line and be followed directly by the brace. Asking for
    // ".ui-widget-content" thus skips the rule for ".ui-widget-content .ui-icon".
    wxRegEx rule("(^|\n)" + escaped + " \\{([^}]*)\\}", wxRE_ADVANCED);
    // "none" is no colour text, so a rule that is not found fails the caller's comparison instead
    // of passing unseen.
    if (!rule.Matches(sheet))
        return "none";
    const wxString block = rule.GetMatch(sheet, 2);
    // The line break and tab before the property keep "color" from matching inside
    // "background-color". What stands before the hash sign is skipped: "border: 1px solid #aaaaaa"
    // gives aaaaaa.
    wxRegEx declaration("\n\t" + property + ": [^;#]*#([0-9a-fA-F]{6})", wxRE_ADVANCED);
    if (!declaration.Matches(block))
        return "none";
    return "#" + declaration.GetMatch(block, 1).Lower();
}

// Writes the same form as StockColour, so the two can be compared as texts: wxColour(10, 20, 30)
// gives #0a141e.
wxString Lower(const wxColour& colour)
{
    return wxString::Format("#%02x%02x%02x", colour.Red(), colour.Green(), colour.Blue());
}

// Runs node through the shell, so the caller has to quote paths that may hold spaces. Error output
// is mixed into the text, and the result is true only if the script ends with exit code 0.
bool RunNode(const wxString& arguments, std::string& output)
{
    const std::string command = "node " + arguments.utf8_string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return false;
    char buffer[4096];
    size_t n;
    // Reads to the end before pclose, because a script that fills the pipe would otherwise have
    // nobody taking its output. The text is appended, so the caller passes an empty string.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    return pclose(pipe) == 0;
}
} // namespace

// Fixes the values a new theme starts with, then checks that copies share nothing with their
// source and that the list keeps its counts.
TEST(ThemeRecord, DefaultsCopiesAndTheList)
{
    const CTheme theme;
    EXPECT_TRUE(theme.m_strName.empty());
    EXPECT_EQ(theme.m_strFontFamily, "Arial");
    EXPECT_EQ(theme.m_nFontSize, 10);
    EXPECT_FALSE(theme.m_bBold || theme.m_bItalic || theme.m_bUnderline);
    EXPECT_EQ(theme.m_nRadius, 0);
    for (int i = 0; i < CTheme::ItemCount; ++i)
    {
        EXPECT_EQ(theme.m_nBackgroundMode[i], CTheme::Solid);
        EXPECT_EQ(theme.m_clrBackground[i], wxColour(255, 255, 255));
        EXPECT_EQ(theme.m_clrGradient[i], *wxBLACK);
        EXPECT_EQ(theme.m_clrBorder[i], *wxBLACK);
        EXPECT_EQ(theme.m_clrText[i], *wxBLACK);
        EXPECT_EQ(theme.m_clrIcon[i], *wxBLACK);
        EXPECT_EQ(theme.m_strGradientName[i], "Aqua");
        EXPECT_EQ(theme.m_nGradientStyle[i], 0);
        EXPECT_EQ(theme.m_nPatternStyle[i], 0);
        EXPECT_EQ(theme.m_nBorderStyle[i], 3);
    }

    // The copy is changed in a plain member and in two of its arrays. The source must afterwards
    // still equal a newly built FullTheme.
    const CTheme full = FullTheme();
    CTheme copy = full;
    ExpectEqual(copy, full);
    copy.m_strName = "changed";
    copy.m_strGradientName[4] = "changed";
    copy.m_clrIcon[2] = *wxRED;
    ExpectEqual(full, FullTheme());
    const CTheme& itself = copy;
    copy = itself; // assigning to itself keeps it
    EXPECT_EQ(copy.m_strName, "changed");

    CArrayTheme list;
    // The second argument is the number of copies: 3 of the first and 0 of the second leave a
    // count of 3.
    list.Add(full, 3);
    list.Add(theme, 0);
    ASSERT_EQ(list.GetCount(), 3u);
    // Changing one of the three copies must leave the others alone.
    list[1].m_strName = "second";
    EXPECT_EQ(list[0].m_strName, full.m_strName);
    // Index 3 is one past the last entry, and such a removal changes nothing. Removing two entries
    // from index 0 then leaves one.
    list.RemoveAt(3);
    EXPECT_EQ(list.GetCount(), 3u);
    list.RemoveAt(0, 2);
    ASSERT_EQ(list.GetCount(), 1u);
    list.RemoveAt(0);
    EXPECT_TRUE(list.IsEmpty());
}

// Writes two themes, checks the text of the file itself, and reads it back through the normal
// search for the list.
TEST(ThemeList, RoundTripInTheFileLayout)
{
    CFreshUser user;
    CArrayTheme list;
    CTheme full = FullTheme();
    // Double quotes would end the attribute early if they were written unescaped.
    full.m_strFontFamily = "Font \"with\" quotes";
    list.Add(full);
    list.Add(CTheme());
    // Only the name is set, so the attribute text expected below for this theme shows the
    // defaults.
    list[1].m_strName = "plain";
    wxString error;
    // LoadList is given no path further down, so it has to find the file at this place by itself.
    const wxString path = user.UserData() + "/themes.dat";
    // The fresh user's data folder has to be made before a file can be written into it.
    ASSERT_TRUE(wxFileName::Mkdir(user.UserData(), 0777, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(themes::WriteList(list, path, error)) << error;
    const wxString text = ReadAll(path);
    // The attributes stand in the file's order.
    EXPECT_NE(text.Find("<theme name=\"plain\" font=\"Arial\" size=\"10\" bold=\"0\" italic=\"0\" underline=\"0\" "
                        "radius=\"0\""),
              wxNOT_FOUND)
        << text;
    EXPECT_NE(text.Find("<item name=\"header\" background-mode=\"1\" background-color=\"#FFFFFF\" background-image=\"\" "
                        "gradient-color=\"#000000\" gradient-style=\"0\" gradient-theme=\"Aqua\" pattern-style=\"0\" "
                        "border-style=\"3\" border-color=\"#000000\" text-color=\"#000000\" icon-color=\"#000000\""),
              wxNOT_FOUND)
        << text;
    // The search covers the whole file, so neither an item nor an attribute may hold this word.
    EXPECT_EQ(text.Find("highlight"), wxNOT_FOUND);

    CArrayTheme read;
    // Tells a list read from a file from the built-in one that LoadList falls back to.
    bool fromFile = false;
    themes::LoadList(read, &fromFile);
    EXPECT_TRUE(fromFile);
    ASSERT_EQ(read.GetCount(), 2u);
    ExpectEqual(read[0], full);
    EXPECT_EQ(read[0].m_strName, "Sea & Sky <1>");
    EXPECT_EQ(read[1].m_strName, "plain");
    // The highlight is never stored: it comes back with the defaults.
    const CTheme defaults;
    ExpectItemEqual(read[0], defaults, CTheme::Highlight);
}

TEST(ThemeList, ReadingIsForgivingAndRefusesBadNames)
{
    // Of the six elements below the root two count as themes, "a" and "c". The element "other" is
    // passed over, and the names that are empty, ".." or hold a slash are refused. The capitals of
    // THEME do not matter, but those of the item name "Header" do.
    const std::vector<CTheme> themes = ReadText(
        "<themes>"
        "<THEME name=\"a\" size=\" +12px\" radius=\"x\" bold=\"yes\" italic=\"1\">"
        "<item name=\"Header\" background-mode=\"3\"/>"
        "<item name=\"content\" background-mode=\"2\" border-style=\"\" pattern-style=\"\" background-color=\"nope\" "
        "text-color=\"#102030\"/>"
        "<item name=\"content\" gradient-style=\"4\"/>"
        "</THEME>"
        "<other name=\"b\"/>"
        "<theme name=\"\"/><theme name=\"..\"/><theme name=\"a/b\"/><theme name=\"c\"/>"
        "</themes>");
    ASSERT_EQ(themes.size(), 2u);
    const CTheme& a = themes[0];
    EXPECT_EQ(a.m_strName, "a");
    // The number is read from " +12px" past the leading space and plus sign, up to the first
    // letter. A radius of "x" has no number and gives 0.
    EXPECT_EQ(a.m_nFontSize, 12);
    EXPECT_EQ(a.m_nRadius, 0);
    // A flag is not set by the word "yes", while "1" sets the italic one.
    EXPECT_FALSE(a.m_bBold);
    EXPECT_TRUE(a.m_bItalic);
    EXPECT_EQ(a.m_strFontFamily, ""); // absent: empty, as the file says
    // "Header" is no key: the header keeps its defaults.
    EXPECT_EQ(a.m_nBackgroundMode[CTheme::Header], CTheme::Solid);
    // The later "content" wins where it says something.
    EXPECT_EQ(a.m_nBackgroundMode[CTheme::Content], 0);
    EXPECT_EQ(a.m_nGradientStyle[CTheme::Content], 4);
    // A border style that is empty or absent keeps the default 3. The background mode behaves
    // differently: the second element has none, and the result is 0, neither the 2 of the first
    // element nor the default solid.
    EXPECT_EQ(a.m_nBorderStyle[CTheme::Content], 3);
    EXPECT_EQ(a.m_nPatternStyle[CTheme::Content], 0);
    // Unreadable colours keep the defaults, never an unset colour.
    EXPECT_EQ(a.m_clrBackground[CTheme::Content], *wxWHITE);
    EXPECT_EQ(a.m_clrText[CTheme::Content], *wxBLACK); // the second item element had none: default again
    EXPECT_TRUE(a.m_clrIcon[CTheme::Content].IsOk());
    EXPECT_EQ(themes[1].m_strName, "c");
}

// Walks through the places a list can come from: none at all, the shipped file, the user's file
// over it, and a damaged user's file.
TEST(ThemeList, MissingOrEmptyFilesGiveBlackWhite)
{
    CFreshUser user;
    // Called for its effect alone. The LoadList that follows finds no shipped list.
    user.Resources();
    CArrayTheme list;
    themes::LoadList(list);
    ASSERT_EQ(list.GetCount(), 1u);
    EXPECT_EQ(list[0].m_strName, "BlackWhite");
    // Falling back to the built-in theme must not write a file for the user.
    EXPECT_FALSE(wxFileName::FileExists(themes::UserListPath()));

    // The shipped list is shadowed by the user's, even an empty one.
    ASSERT_TRUE(WriteAll(user.Resources() + "/themes.dat", "<themes><theme name=\"shipped\"/></themes>"));
    CArrayTheme shipped;
    themes::LoadList(shipped);
    ASSERT_EQ(shipped.GetCount(), 1u);
    EXPECT_EQ(shipped[0].m_strName, "shipped");
    ASSERT_TRUE(wxFileName::Mkdir(user.UserData(), 0777, wxPATH_MKDIR_FULL));
    // The empty list hides the shipped one, so "shipped" does not come back. The built-in theme
    // fills the gap, and the caller still gets one entry.
    ASSERT_TRUE(WriteAll(themes::UserListPath(), "<themes></themes>"));
    CArrayTheme shadowed;
    themes::LoadList(shadowed);
    ASSERT_EQ(shadowed.GetCount(), 1u);
    EXPECT_EQ(shadowed[0].m_strName, "BlackWhite");
    // A damaged file reads as none.
    ASSERT_TRUE(WriteAll(themes::UserListPath(), "<themes><theme name=\"x\"<<<"));
    CArrayTheme damaged;
    themes::LoadList(damaged);
    // Leaves open which list takes the place of the damaged one. What counts is that the caller
    // gets at least one theme.
    EXPECT_GE(damaged.GetCount(), 1u);
}

TEST(ThemeWriter, NamesRepeatCodesAndDeclarations)
{
    using namespace themewriter;
    // The colour is written into the name as six lower-case hex digits. An unset colour counts as
    // black, so there is always a name.
    EXPECT_EQ(GetIconFileName(wxColour(0x22, 0x22, 0x22)), "ui-icons_222222_256x240.png");
    EXPECT_EQ(GetIconFileName(wxColour()), "ui-icons_000000_256x240.png");

    // Modes 3 and 4 choose by the gradient style, while modes 2, 5 and 6 give the same code
    // whatever the style. The flag for the top matters only where a gradient repeats along x:
    // style 0 gives "50% top repeat-x" with it and "50% 50% repeat-x" without. Styles out of
    // range, such as 18 and -1, give an empty code.
    const struct
    {
        int mode, style;
        bool top;
        const char* code;
    } repeats[] = {
        {2, 5, false, "50% 50% repeat-x"}, {3, 0, true, "50% top repeat-x"}, {3, 0, false, "50% 50% repeat-x"},
        {4, 17, true, "50% top repeat-x"}, {3, 1, true, "50% 50% no-repeat"}, {4, 13, false, "50% 50% no-repeat"},
        {3, 2, false, "50% 50% repeat-y"}, {3, 11, true, "50% 50% repeat-y"}, {3, 18, false, ""},
        {3, -1, false, ""},                {5, 3, true, "50% 50% repeat"},    {6, 0, false, "50% 50% repeat"},
        {1, 0, true, ""},                  {0, 0, false, ""},
    };
    for (const auto& row : repeats)
        EXPECT_EQ(GetRepeatCode(row.mode, row.style, row.top), row.code) << row.mode << " " << row.style;

    // A picture name of two characters counts as none and gives a plain colour, while one of three
    // characters is used. The two calls stand on either side of that limit.
    EXPECT_EQ(GetBackgroundImage("ab", wxColour(1, 2, 255), "x"), "background-color: #0102FF");
    EXPECT_EQ(GetBackgroundImage("abc", wxColour(255, 255, 255), "50% 50% repeat"),
              "background: #FFFFFF url(images/abc) 50% 50% repeat");
    // "%" of the pattern names is written %25 in the sheet, as servers want it.
    EXPECT_EQ(GetBackgroundImage("ui-bg_5%_ffffff_000000_40x40.png", *wxWHITE, "50% 50% repeat"),
              "background: #FFFFFF url(images/ui-bg_5%25_ffffff_000000_40x40.png) 50% 50% repeat");
    // The name goes into url() without quotes, where a space, a bracket or a quote would break the
    // address.
    EXPECT_EQ(EncodeUrlName("a b)'\".png"), "a%20b%29%27%22.png");

    CTheme theme;
    theme.m_clrBackground[0] = *wxWHITE;
    theme.m_clrGradient[0] = *wxBLACK;
    // The size in a name is not always the size drawn: style 14 for the header is named 1x100 but
    // drawn 1 by 200, while the content's is 400 high in both. Gradient names are put in lower
    // case and lose spaces and percent signs, so "Glass 50% Blue" becomes glass50blue. A pattern
    // number out of range, here 99, falls back to the first pattern.
    const struct
    {
        int item, mode, style, pattern;
        const char* gradientName;
        const char* image;
        const char* name;
        int drawnWidth, drawnHeight;
    } names[] = {
        {0, 3, 0, 0, "", "", "ui-bg_gradient_ffffff_000000_1x100.png", 1, 100},
        {1, 3, 0, 0, "", "", "ui-bg_gradient_ffffff_000000_1x400.png", 1, 400},
        {0, 3, 14, 0, "", "", "ui-bg_gradient_ffffff_000000_1x100.png", 1, 200},
        {1, 3, 14, 0, "", "", "ui-bg_gradient_ffffff_000000_1x400.png", 1, 400},
        {0, 3, 1, 0, "", "", "ui-bg_gradient_ffffff_000000_600x100.png", 600, 100},
        {1, 3, 12, 0, "", "", "ui-bg_gradient_ffffff_000000_600x600.png", 600, 600},
        {2, 3, 6, 0, "", "", "ui-bg_gradient_ffffff_000000_600x1.png", 600, 1},
        {0, 4, 0, 0, "Aqua", "", "ui-bg_aqua_1x100.png", 1, 100},
        {0, 4, 0, 0, "Glass 50% Blue", "", "ui-bg_glass50blue_1x100.png", 1, 100},
        {0, 5, 0, 0, "", "", "ui-bg_5%_ffffff_000000_40x40.png", 40, 40},
        {0, 5, 0, 12, "", "", "ui-bg_lightdownwarddiagonal_ffffff_000000_40x40.png", 40, 40},
        {0, 5, 0, 99, "", "", "ui-bg_5%_ffffff_000000_40x40.png", 40, 40},
        {0, 2, 0, 0, "", "/home/u/My Pictures/sky.jpg", "sky.jpg", 1, 100},
        {0, 1, 0, 0, "", "/x/y.png", "", 1, 100},
        {0, 0, 0, 0, "", "/x/y.png", "", 1, 100},
    };
    for (const auto& row : names)
    {
        // Each row starts from a new copy, so settings of one row do not reach the next.
        CTheme item = theme;
        item.m_clrBackground[row.item] = *wxWHITE;
        item.m_clrGradient[row.item] = *wxBLACK;
        item.m_nBackgroundMode[row.item] = row.mode;
        item.m_nGradientStyle[row.item] = row.style;
        item.m_nPatternStyle[row.item] = row.pattern;
        item.m_strGradientName[row.item] = row.gradientName;
        item.m_strBackgroundImage[row.item] = row.image;
        EXPECT_EQ(GetBackgroundFileName(item, row.item), row.name) << row.name;
        // The two drawn columns are compared for the gradient modes alone. In the other rows they
        // have no effect.
        if (row.mode == 3 || row.mode == 4)
        {
            wxSize named, drawn;
            GetGradientSizes(row.style, row.item == CTheme::Content, named, drawn);
            EXPECT_EQ(drawn, wxSize(row.drawnWidth, row.drawnHeight)) << row.name;
        }
    }
}

// Rewrites the real template with a theme that changes little, then looks for whole lines of the
// result. The rules come out on one line each.
TEST(ThemeWriter, RewritesTheTemplateRuleByRule)
{
    CFreshUser user;
    InstallShippedThemes();
    // Reads the copy in the user's folder, which is the one the writer works from, so the themes
    // have to be installed first.
    const wxString templ = ReadAll(themewriter::TemplateFolder() + "/jquery.ui.theme.css");
    EXPECT_TRUE(themewriter::IsTemplateLayout(templ));
    // npm's own layout combines the corner classes: the rewrite would lose radii.
    EXPECT_FALSE(themewriter::IsTemplateLayout(ReadAll(wxString(kUiThemes) + "/smoothness/jquery.ui.theme.css")));

    // What is not set here keeps its default: the font size 10 comes out as 13px, the radius 0 as
    // 0px, and the content stays a solid white with a black border.
    CTheme theme;
    theme.m_strName = "t";
    theme.m_strFontFamily = "Trebuchet MS";
    theme.m_nBackgroundMode[CTheme::Header] = CTheme::Gradient;
    theme.m_clrBackground[CTheme::Header] = *wxWHITE;
    theme.m_clrGradient[CTheme::Header] = *wxBLACK;
    const wxString sheet = themewriter::RewriteSheet(templ, theme);
    EXPECT_TRUE(sheet.EndsWith("\r\n"));
    EXPECT_EQ(sheet.Find("\n\r\n"), wxNOT_FOUND) << "blank lines stay out";
    // With every CR LF pair taken out, a line feed that is left over must have stood without its
    // carriage return.
    wxString bare = sheet;
    bare.Replace("\r\n", "");
    EXPECT_EQ(bare.Find('\n'), wxNOT_FOUND) << "every line ends with CR LF";
    // Each text is a complete line with its line end, so anything added to or missing from a rule
    // makes the search fail. The header has a gradient and gets the short "background" with a
    // picture, while the solid content gets "background-color". The highlight rule keeps the
    // template's own colours.
    for (const char* line : {
             ".ui-widget .ui-widget { font-size: 13px; }\r\n",
             ".ui-widget { font-family: \"Trebuchet MS\"; font-size: 13px; }\r\n",
             ".ui-widget-content { border: 1px solid #000000; background-color: #FFFFFF; color: #000000; }\r\n",
             ".ui-widget-header { border: 1px solid #000000; background: #FFFFFF "
             "url(images/ui-bg_gradient_ffffff_000000_1x100.png) 50% 50% repeat-x; color: #000000; font-weight: bold; "
             "}\r\n",
             ".ui-icon { width: 16px; height: 16px; background-image: url(images/ui-icons_000000_256x240.png); }\r\n",
             ".ui-corner-all { -moz-border-radius: 0px; -webkit-border-radius: 0px; border-radius: 0px; }\r\n",
             ".ui-corner-tl { -moz-border-radius-topleft: 0px; -webkit-border-top-left-radius: 0px; "
             "border-top-left-radius: 0px; }\r\n",
             ".ui-state-highlight, .ui-widget-content .ui-state-highlight, .ui-widget-header .ui-state-highlight  { "
             "border: 1px solid #fed22f; background-color: #ffe45c; color: #363636; }\r\n",
             ".ui-icon-carat-1-n { background-position: 0 0; }\r\n",
         })
        EXPECT_NE(sheet.Find(line), wxNOT_FOUND) << line;
    // A line of no rule is trimmed and loses its single quotes.
    const wxString quoted = themewriter::RewriteSheet("  .x { content: 'a'; }  \n\n", theme);
    // The two spaces at each end are gone, the quotes around the a are dropped, and the empty line
    // after the rule leaves nothing behind.
    EXPECT_EQ(quoted, ".x { content: a; }\r\n");
}

// Checks the small name helpers first, then compares each imported theme with colours that
// StockColour reads from the same sheet by regular expression, independently of the CSS parser.
TEST(ThemeImport, ColoursOfNpmsTwentyFourThemes)
{
    const struct
    {
        const char* name;
        const char* colour;
    } icons[] = {{"ui-icons_222222_256x240.png", "#222222"},
                 {"images/ui-icons_cd0a0a_256x240.png", "#cd0a0a"},
                 {"ffffff", "#ffffff"},
                 {"images/ui-bg_glass.png", ""},
                 {"ui-icons_zz0000_256x240.png", ""},
                 {"", ""}};
    // The six digits are accepted with or without the usual file name around them. A name without
    // a readable colour gives an unset colour, which is turned into an empty text here so that one
    // table covers both cases.
    for (const auto& row : icons)
    {
        const wxColour colour = themes::GetColorFromImage(row.name);
        EXPECT_EQ(colour.IsOk() ? Lower(colour) : wxString(), row.colour) << row.name;
    }
    // The theme's name is that of the folder the sheet lies in. A sheet in the root folder gives
    // an empty name, and a path without a slash comes back whole.
    EXPECT_EQ(themes::ImportedName("/x/smoothness/jquery.ui.theme.css"), "smoothness");
    EXPECT_EQ(themes::ImportedName("/jquery.ui.theme.css"), "");
    EXPECT_EQ(themes::ImportedName("jquery.ui.theme.css"), "jquery.ui.theme.css");

    wxDir dir(kUiThemes);
    ASSERT_TRUE(dir.IsOpened());
    wxString name;
    int count = 0;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
    {
        // The base folder is not one of the 24 themes counted below.
        if (name == "base")
            continue;
        ++count;
        const wxString path = wxString(kUiThemes) + "/" + name + "/jquery.ui.theme.css";
        const wxString sheet = ReadAll(path);
        CCssParser parser;
        ASSERT_TRUE(parser.Load(path)) << path;
        CTheme theme;
        theme.m_strName = themes::ImportedName(path);
        themes::ImportSheet(parser, theme);
        EXPECT_EQ(theme.m_strName, name);
        // Pairs each edited item with the rule its colours come from and the rule that holds its
        // icon picture. StockColour searches the raw sheet, so the line breaks in the grouped
        // selectors must stand as npm writes them.
        const struct
        {
            const char* selector;
            const char* icon;
            int item;
        } map[] = {{".ui-widget-content", ".ui-widget-content .ui-icon", CTheme::Content},
                   {".ui-widget-header", ".ui-widget-header .ui-icon", CTheme::Header},
                   {".ui-state-default,\n.ui-widget-content .ui-state-default,\n.ui-widget-header .ui-state-default",
                    ".ui-state-default .ui-icon", CTheme::DefaultState},
                   {".ui-state-hover,\n.ui-widget-content .ui-state-hover,\n.ui-widget-header .ui-state-hover,\n"
                    ".ui-state-focus,\n.ui-widget-content .ui-state-focus,\n.ui-widget-header .ui-state-focus",
                    ".ui-state-hover .ui-icon", CTheme::HoverState},
                   {".ui-state-active,\n.ui-widget-content .ui-state-active,\n.ui-widget-header .ui-state-active",
                    ".ui-state-active .ui-icon", CTheme::ActiveState}};
        for (const auto& row : map)
        {
            const int i = row.item;
            EXPECT_EQ(theme.m_nBackgroundMode[i], CTheme::Solid);
            EXPECT_EQ(Lower(theme.m_clrBackground[i]), StockColour(sheet, row.selector, "background")) << name << i;
            // The import sets both gradient colours to the same value, which agrees with the solid
            // mode.
            EXPECT_EQ(theme.m_clrGradient[i], theme.m_clrBackground[i]);
            EXPECT_EQ(Lower(theme.m_clrBorder[i]), StockColour(sheet, row.selector, "border")) << name << i;
            EXPECT_EQ(Lower(theme.m_clrText[i]), StockColour(sheet, row.selector, "color")) << name << i;
            // The icon colour exists in the sheet only as part of a picture's file name, so the
            // expected value is cut out of that name.
            wxRegEx icon("ui-icons_([0-9a-fA-F]{6})");
            const wxString iconSheet = parser.GetBackgroundImage(row.icon);
            // Asserted and not just expected, because GetMatch below needs a successful match.
            ASSERT_TRUE(icon.Matches(iconSheet)) << name << " " << row.icon;
            EXPECT_EQ(Lower(theme.m_clrIcon[i]), "#" + icon.GetMatch(iconSheet, 1).Lower()) << name << i;
        }
        ExpectItemEqual(theme, CTheme(), CTheme::Highlight);
    }
    // Shows that the loop ran over all the themes. An empty folder would otherwise pass.
    EXPECT_EQ(count, 24);

    // A sheet that lacks everything leaves the defaults, never unset colours.
    CCssParser empty;
    // The one rule has a colour that cannot be read, and the other rules are absent, so both cases
    // are covered by one sheet.
    empty.Parse(".ui-widget-header { color: bogus; }");
    CTheme theme;
    themes::ImportSheet(empty, theme);
    for (int i = 0; i < CTheme::EditedCount; ++i)
    {
        EXPECT_TRUE(theme.m_clrBackground[i].IsOk() && theme.m_clrBorder[i].IsOk() && theme.m_clrText[i].IsOk() &&
                    theme.m_clrIcon[i].IsOk());
        EXPECT_EQ(theme.m_clrBackground[i], *wxWHITE);
    }
}

TEST(ThemeList, TheShippedListHoldsTheStandardThemes)
{
    const wxString shipped = themes::ShippedListPath();
    ASSERT_TRUE(wxFileName::FileExists(shipped)) << shipped;
    CXmlDocument xml;
    ASSERT_TRUE(xml.Load(shipped));
    CArrayTheme list;
    // The result must be 0 although 24 themes are read, so it is not the number of themes in the
    // list.
    EXPECT_EQ(themes::ReadList(xml, list), 0u);
    ASSERT_EQ(list.GetCount(), 24u);
    // Collects the names so that a few well-known ones can be looked up whatever their order in
    // the file.
    std::set<wxString> names;
    for (size_t i = 0; i < list.GetCount(); ++i)
    {
        names.insert(list[i].m_strName);
        // Each is what the import gives for its folder's sheet.
        const wxString path = wxString(kUiThemes) + "/" + list[i].m_strName + "/jquery.ui.theme.css";
        CCssParser parser;
        ASSERT_TRUE(parser.Load(path)) << path;
        CTheme imported;
        imported.m_strName = list[i].m_strName;
        themes::ImportSheet(parser, imported);
        // Ties the shipped list to the import code: a change to what ImportSheet sets makes this
        // fail until the list is brought into line.
        ExpectEqual(list[i], imported);
    }
    EXPECT_TRUE(names.count("cupertino") && names.count("redmond") && names.count("ui-lightness"));
}

// Uses the comparison script in its "exact" mode on the shipped template and npm's ui-lightness
// sheet. It needs node to be found by the shell, and the script's output becomes the failure
// message.
TEST(ThemeWriter, TheShippedTemplateEqualsNpmsSheet)
{
    // Read from the resources folder directly, so this test needs no user folder and no copied
    // themes.
    const wxString derived = CBriselApp::GetResourcesFolder() + "/themeroller/ui-lightness/jquery.ui.theme.css";
    std::string output;
    EXPECT_TRUE(RunNode("\"" BRISEL_TEST_TOOLS_DIR "/compare-theme-sheets.js\" exact \"" + derived + "\" \"" +
                            kUiThemes + "/ui-lightness/jquery.ui.theme.css\"",
                        output))
        << output;
}

// Imports npm's ui-lightness, writes it out as a new theme and compares the folder with the
// source: the rules through the script, then the component sheets, the pictures, the icon colour
// and the preview.
TEST(ThemeWriter, WritesAFolderLikeJqueryUisOwn)
{
    CFreshUser user;
    InstallShippedThemes();
    // ui-lightness's values, as the import and the editor give them.
    const wxString stock = wxString(kUiThemes) + "/ui-lightness/jquery.ui.theme.css";
    CCssParser parser;
    ASSERT_TRUE(parser.Load(stock));
    CTheme theme;
    theme.m_strName = "lightness-again";
    themes::ImportSheet(parser, theme);
    // Font and radius are set after the import, so these are the values that reach the writer.
    theme.m_strFontFamily = "Trebuchet MS";
    theme.m_nRadius = 4;
    wxString error;
    ASSERT_EQ(themewriter::WriteThemeFolder(theme, error), themewriter::EResult::Written) << error;
    const wxString folder = themes::GetThemeFolder("lightness-again");
    std::string output;
    EXPECT_TRUE(RunNode("\"" BRISEL_TEST_TOOLS_DIR "/compare-theme-sheets.js\" theme \"" + folder +
                            "/jquery.ui.theme.css\" \"" + stock + "\"",
                        output))
        << output;

    for (int n = 0; n < themewriter::ComponentSheetCount; ++n)
        EXPECT_TRUE(wxFileName::FileExists(folder + "/" + themewriter::ComponentSheet(n))) << n;
    // Every picture the sheets name is in the folder.
    const wxString sheet = ReadAll(folder + "/jquery.ui.theme.css");
    // The group holds the file name alone, with or without quotes in the sheet, because it stops
    // at a quote or the closing bracket.
    wxRegEx url("url\\(\"?images/([^)\"]+)\"?\\)", wxRE_ADVANCED);
    // The progress bar's sheet is searched too, since it can name pictures of its own.
    wxString rest = sheet + ReadAll(folder + "/jquery.ui.progressbar.css");
    int pictures = 0;
    while (url.Matches(rest))
    {
        wxString name = url.GetMatch(rest, 1);
        // Undoes the escaping of the percent sign, so that the name in the sheet becomes the name
        // on disk.
        name.Replace("%25", "%");
        EXPECT_TRUE(wxFileName::FileExists(folder + "/images/" + name)) << name;
        ++pictures;
        size_t start, length;
        // Matches finds the first hit only, so the text is cut after each one to reach the next.
        // The position has to be fetched before the text it refers to is changed.
        url.GetMatch(&start, &length);
        rest = rest.Mid(start + length);
    }
    // Shows that the pattern found the pictures. A sheet without a match would pass the loop
    // untested.
    EXPECT_GE(pictures, 8);
    // The recoloured icons: a white icon pixel of the template now has the icon colour.
    wxImage white(themewriter::TemplateFolder() + "/images/ui-icons_ffffff_256x240.png");
    wxImage icons(folder + "/images/ui-icons_ef8c08_256x240.png");
    ASSERT_TRUE(white.IsOk() && icons.IsOk());
    // GetAlpha may only be called on an image with an alpha channel, so both are checked before
    // the pixels are read.
    ASSERT_TRUE(white.HasAlpha() && icons.HasAlpha());
    // Looks for the first pixel that is white and fully opaque in the template, and compares the
    // same place in the written picture with ef8c08. One such pixel is enough, and the flag ends
    // both loops.
    bool found = false;
    for (int y = 0; y < 240 && !found; ++y)
        for (int x = 0; x < 256 && !found; ++x)
            if (white.GetAlpha(x, y) == 255 && white.GetRed(x, y) == 255)
            {
                found = true;
                EXPECT_EQ(icons.GetRed(x, y), 0xef);
                EXPECT_EQ(icons.GetGreen(x, y), 0x8c);
                EXPECT_EQ(icons.GetBlue(x, y), 0x08);
                EXPECT_EQ(icons.GetAlpha(x, y), 255);
            }
    // Without this, a template that had no such pixel would skip the colour checks and pass.
    EXPECT_TRUE(found);
    wxImage preview(folder + "/preview.png");
    ASSERT_TRUE(preview.IsOk());
    EXPECT_EQ(preview.GetSize(), wxSize(90, 80));
}

// Gives each item another background mode, writes the folder, and then checks both the size of
// every picture and the way the sheet refers to it.
TEST(ThemeWriter, BackgroundPicturesAreDrawnAtTheirSizes)
{
    CFreshUser user;
    InstallShippedThemes();
    // The gradient library as at start-up, put back afterwards.
    struct SGradients
    {
        // Filled in before the constructor's body loads the library, so it holds the earlier state
        // that the destructor puts back.
        CArrayGradientColor saved = CBriselApp::GetGradients();
        SGradients() { CBriselApp::LoadGradients(); }
        ~SGradients() { CBriselApp::GetGradients() = saved; }
    } gradients;
    testutil::CTempDir pictures;
    const wxString picture = pictures.Path() + "/my back.png";
    // The odd size of 4 by 4 shows that a user's picture is copied as it is, not redrawn. Its name
    // has a space for the sheet to escape.
    wxImage(4, 4).SaveFile(picture, wxBITMAP_TYPE_PNG);
    CTheme theme;
    theme.m_strName = "modes";
    theme.m_nBackgroundMode[CTheme::Header] = CTheme::Gradient;
    // Style 14 makes the header's picture 200 high while its name still says 1x100, as the first
    // row of the table below expects.
    theme.m_nGradientStyle[CTheme::Header] = 14;
    theme.m_nBackgroundMode[CTheme::Content] = CTheme::MulticolorGradient;
    theme.m_nBackgroundMode[CTheme::DefaultState] = CTheme::Pattern;
    theme.m_nPatternStyle[CTheme::DefaultState] = 0;
    theme.m_nBackgroundMode[CTheme::HoverState] = CTheme::Image;
    theme.m_strBackgroundImage[CTheme::HoverState] = picture;
    theme.m_nBackgroundMode[CTheme::ActiveState] = CTheme::Transparent;
    wxString error;
    ASSERT_EQ(themewriter::WriteThemeFolder(theme, error), themewriter::EResult::Written) << error;
    const wxString images = themes::GetThemeFolder("modes") + "/images/";
    // The transparent item has no row, since that mode has no picture name. The pattern's file
    // keeps its plain percent sign on disk, and only the sheet escapes it.
    const struct
    {
        const char* name;
        int width, height;
    } files[] = {{"ui-bg_gradient_ffffff_000000_1x100.png", 1, 200},
                 {"ui-bg_aqua_1x400.png", 1, 400},
                 {"ui-bg_5%_ffffff_000000_40x40.png", 40, 40},
                 {"my back.png", 4, 4}};
    for (const auto& file : files)
    {
        wxImage image(images + file.name);
        ASSERT_TRUE(image.IsOk()) << file.name;
        EXPECT_EQ(image.GetSize(), wxSize(file.width, file.height)) << file.name;
    }
    // The pictures are painted, not left empty: the named gradient is
    // the library's "Aqua", opaque and bluish.
    wxImage aqua(images + "ui-bg_aqua_1x400.png");
    ASSERT_TRUE(aqua.IsOk());
    // The pixel at 0, 200 lies halfway down the 400 pixels. If there is an alpha channel, it must
    // be fully opaque there.
    EXPECT_TRUE(!aqua.HasAlpha() || aqua.GetAlpha(0, 200) == 255);
    // The margin of 40 makes a grey or white picture fail, where blue and red are equal.
    EXPECT_GT(aqua.GetBlue(0, 200), aqua.GetRed(0, 200) + 40);
    const wxString sheet = ReadAll(themes::GetThemeFolder("modes") + "/jquery.ui.theme.css");
    // Each mode has its own placing: the pattern repeats both ways, the user's picture along x
    // from the middle, and the content's gradient along x from the top.
    EXPECT_NE(sheet.Find("url(images/ui-bg_5%25_ffffff_000000_40x40.png) 50% 50% repeat;"), wxNOT_FOUND);
    EXPECT_NE(sheet.Find("url(images/my%20back.png) 50% 50% repeat-x;"), wxNOT_FOUND);
    EXPECT_NE(sheet.Find("url(images/ui-bg_aqua_1x400.png) 50% top repeat-x;"), wxNOT_FOUND);
}

// Goes through the refusals one result at a time and checks that none of the failed runs leaves a
// folder or a file behind.
TEST(ThemeWriter, RefusesWhatItCannotWriteSafely)
{
    CFreshUser user;
    CTheme theme;
    theme.m_strName = "fine";
    wxString error;
    // No template: nothing is made.
    EXPECT_EQ(themewriter::WriteThemeFolder(theme, error), themewriter::EResult::TemplateMissing);
    // The template is looked for before the folder is made, so a failed run leaves nothing to
    // clear away.
    EXPECT_FALSE(wxDirExists(themes::GetThemeFolder("fine")));

    InstallShippedThemes();
    // Besides names that are no plain folder name, the template's own name is refused. Writing to
    // it would replace the files that new themes are made from.
    for (const char* name : {"", ".", "..", "a/b", "ui-lightness"})
    {
        theme.m_strName = name;
        EXPECT_EQ(themewriter::WriteThemeFolder(theme, error), themewriter::EResult::BadName) << name;
    }
    // A theme folder that is a link is not written through.
    testutil::CTempDir elsewhere;
    // The themes are installed by now, so the folder in which the link is made exists. The link
    // leads to an empty temporary folder.
    ASSERT_EQ(symlink(elsewhere.Path().utf8_str().data(), themes::GetThemeFolder("linked").utf8_str().data()), 0);
    theme.m_strName = "linked";
    EXPECT_EQ(themewriter::WriteThemeFolder(theme, error), themewriter::EResult::FolderRefused);
    wxDir outside(elsewhere.Path());
    // The result code alone would not show whether something was written before the refusal, so
    // the folder behind the link must still be empty.
    EXPECT_FALSE(outside.HasFiles());

    // A template copied by an older version keeps npm's layout: said, not written.
    ASSERT_TRUE(wxCopyFile(wxString(kUiThemes) + "/ui-lightness/jquery.ui.theme.css",
                           themewriter::TemplateFolder() + "/jquery.ui.theme.css", true));
    // Goes back to a valid name, so the layout of the sheet is what stops the writer. This case
    // comes last because the user's template is no longer usable after it.
    theme.m_strName = "fine";
    EXPECT_EQ(themewriter::WriteThemeFolder(theme, error), themewriter::EResult::TemplateLayout);
    // The layout is checked before the folder is made, as with the missing template.
    EXPECT_FALSE(wxDirExists(themes::GetThemeFolder("fine")));
}
