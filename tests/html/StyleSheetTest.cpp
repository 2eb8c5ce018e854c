// The site style sheet (one rule per named style) and the page's style block
// of site styles, web fonts, key frames and link rules.
#include "common/TestHelpers.h"
#include "GeneratorTestHelpers.h"

#include "html/HtmlGenerator.h"

#include <gtest/gtest.h>

using namespace gentest;

namespace
{
// Only the name is set and the selector stays empty, so the generator writes a class rule: "Intro"
// becomes ".Intro". All other fields keep their defaults, and a test sees the declarations for the
// fields it sets plus the few that a bare style gets as well.
CStyle ClassStyle(const wxString& name)
{
    CStyle style;
    style.m_strName = name;
    return style;
}

// Each call makes its own generator, so no style or flag carries over from one sheet to the next.
// With both flags false the rules count as part of the page itself; either flag changes how
// relative image addresses are written when style sheets have a folder.
wxString StyleSheetOf(const std::vector<CStyle>& styles, bool external = false, bool global = false)
{
    CHtmlGenerator generator;
    generator.m_bExternalStyleSheet = external;
    generator.m_bGlobalStyleSheet = global;
    // The order of this list is the order of the rules in the sheet.
    for (const CStyle& style : styles)
        generator.m_Styles.Add(style);
    return generator.GetStyleSheet();
}

// The lines of a text cut at CR LF; the text must not hold a lone CR or LF.
std::vector<wxString> Lines(const wxString& text)
{
    std::vector<wxString> lines;
    size_t start = 0;
    for (;;)
    {
        const size_t end = text.find("\r\n", start);
        if (end == wxString::npos)
        {
            // Blank lines inside the text are kept as empty entries, but a closing CR LF adds
            // none. For "}\r\n\r\n" the cuts give "}" and ""; start is then 5, the length of the
            // text, and nothing more is pushed.
            if (start < text.length())
                lines.push_back(text.Mid(start));
            break;
        }
        lines.push_back(text.Mid(start, end - start));
        start = end + 2;
    }
    return lines;
}
} // namespace

// Compares the whole rule, so it also fixes the order of the declarations, the three space indent
// and the blank line after the brace. The other tests look for single lines and would not notice a
// changed order.
TEST(SiteStyleSheet, ClassStyleGivesItsRule)
{
    CStyle intro = ClassStyle("Intro");
    intro.m_strFontFamily = "Courier New";
    // A size without a unit is in points and is written in pixels, 96 to 72: 12 * 4 / 3 = 16.
    intro.m_strFontSize = "12";
    intro.m_strBold = "true";
    intro.m_clrText = *wxRED;
    EXPECT_EQ(StyleSheetOf({intro}), ".Intro\r\n"
                                     "{\r\n"
                                     "   font-family: \"Courier New\", monospace;\r\n"
                                     "   font-weight: bold;\r\n"
                                     "   font-size: 16px;\r\n"
                                     "   font-style: normal;\r\n"
                                     "   text-decoration: none;\r\n"
                                     "   color: #FF0000;\r\n"
                                     "}\r\n\r\n");
}

TEST(SiteStyleSheet, EmptyListAndBareStyle)
{
    EXPECT_EQ(StyleSheetOf({}), "");
    // Weight, style and decoration are written even when nothing is set. Font family, size and
    // colour appear only once their field has a value.
    EXPECT_EQ(StyleSheetOf({ClassStyle("Plain")}), ".Plain\r\n{\r\n   font-weight: normal;\r\n   font-style: normal;\r\n"
                                                  "   text-decoration: none;\r\n}\r\n\r\n");
    // Two styles give two rules in list order.
    const wxString two = StyleSheetOf({ClassStyle("A"), ClassStyle("B")});
    EXPECT_EQ(two.Find(".A\r\n"), 0);
    // The text searched for spans the end of the first rule and the start of the second, so
    // nothing but one blank line may stand between them.
    EXPECT_NE(two.Find("}\r\n\r\n.B\r\n{\r\n"), wxNOT_FOUND);
    EXPECT_TRUE(two.EndsWith("}\r\n\r\n"));
}

TEST(SiteStyleSheet, FontSizeAndLineHeight)
{
    struct SCase
    {
        const char* selector;
        const char* size;
        const char* fontLine;
        const char* lineHeight; // empty: no line-height line
    };
    const SCase cases[] = {
        {"h2", "18", "   font-size: 24px;", "   line-height: 28px;"},
        {"", "18", "   font-size: 24px;", ""},
        {"p", "7", "   font-size: 9.3px;", "   line-height: 13px;"},
        {"p", "12pt", "   font-size: 16px;", "   line-height: 20px;"},
    };
    for (const SCase& c : cases)
    {
        CStyle style = ClassStyle("S");
        style.m_strSelector = c.selector;
        style.m_strFontSize = c.size;
        const std::vector<wxString> lines = Lines(StyleSheetOf({style}));
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.fontLine), lines.end()) << c.selector << " " << c.size;
        const bool hasLineHeight =
            std::any_of(lines.begin(), lines.end(), [](const wxString& line) { return line.Contains("line-height"); });
        // Checks both directions: a row with an expected height must have some line-height
        // declaration, and a row without one must have none at all. The exact value is compared
        // below, only where there is one.
        EXPECT_EQ(hasLineHeight, *c.lineHeight != '\0') << c.selector << " " << c.size;
        if (*c.lineHeight)
        {
            EXPECT_NE(std::find(lines.begin(), lines.end(), c.lineHeight), lines.end());
        }
    }
}

// Each row changes a bare style and checks one effect. The first text must equal a whole line,
// with indent and semicolon; the second may not occur anywhere in the sheet, so "border" also
// rules out border-radius. It must not be a text that a bare style writes anyway, such as
// "font-weight".
TEST(SiteStyleSheet, DeclarationsAndTheirConditions)
{
    struct SCase
    {
        const char* what;
        std::function<void(CStyle&)> set;
        const char* present; // a line that must be there, or ""
        const char* absent;  // a text that must not be there, or ""
    };
    // Some rules the rows pin down: one margin or padding is enough for all four to be written in
    // the order top, right, bottom, left, with 0px for the unset ones, so top 5 and bottom 1em
    // give "5px 0px 1em 0px". A length that can't be read counts as 0px. A border needs a width
    // and either a colour or a style; a missing colour becomes black and a missing style none.
    // Flags are read in any letter case.
    const SCase cases[] = {
        {"margins", [](CStyle& s) { s.m_strMarginTop = "5", s.m_strMarginBottom = "1em"; },
         "   margin: 5px 0px 1em 0px;", ""},
        {"no margins", [](CStyle&) {}, "", "margin"},
        {"paddings", [](CStyle& s) { s.m_strPaddingLeft = "10%"; }, "   padding: 0px 0px 0px 10%;", ""},
        {"paddings in every unit",
         [](CStyle& s) { s.m_strPaddingTop = "2em", s.m_strPaddingRight = "12PT", s.m_strPaddingBottom = "1.5",
                         s.m_strPaddingLeft = "1rem"; },
         "   padding: 2em 12pt 1.5px 1rem;", ""},
        {"a padding no browser reads", [](CStyle& s) { s.m_strPaddingTop = "1px 2px", s.m_strPaddingLeft = "3"; },
         "   padding: 0px 0px 0px 3px;", ""},
        {"border width without colour or style", [](CStyle& s) { s.m_strBorderWidth = "2"; }, "", "border"},
        {"border width and style without colour",
         [](CStyle& s) { s.m_strBorderWidth = "2", s.m_nBorderStyle = 4; }, "   border: 2px #000000 solid;", ""},
        {"border width in points", [](CStyle& s) { s.m_strBorderWidth = "3pt", s.m_clrBorder = *wxBLUE; },
         "   border: 3pt #0000FF none;", ""},
        {"border style unset", [](CStyle& s) { s.m_strBorderWidth = "2", s.m_clrBorder = *wxBLUE; },
         "   border: 2px #0000FF none;", ""},
        {"border style 1", [](CStyle& s) { s.m_strBorderWidth = "2", s.m_clrBorder = *wxBLUE, s.m_nBorderStyle = 1; },
         "   border: 2px #0000FF none;", ""},
        {"border style 5", [](CStyle& s) { s.m_strBorderWidth = "3", s.m_clrBorder = *wxBLUE, s.m_nBorderStyle = 5; },
         "   border: 3px #0000FF double;", ""},
        {"radius", [](CStyle& s) { s.m_nBorderRadius = 6; }, "   border-radius: 6px;", ""},
        {"repeat without image", [](CStyle& s) { s.m_nBackgroundRepeat = 1, s.m_nBackgroundHAlign = 2; }, "",
         "background"},
        {"text alignment", [](CStyle& s) { s.m_nTextAlign = 4; }, "   text-align: justify;", ""},
        {"text alignment out of range", [](CStyle& s) { s.m_nTextAlign = 9; }, "", "text-align"},
        {"underline", [](CStyle& s) { s.m_strUnderline = "true"; }, "   text-decoration: underline ;", ""},
        {"underline and strike-out",
         [](CStyle& s) { s.m_strUnderline = "TRUE", s.m_strStrikeOut = "true"; },
         "   text-decoration: underline line-through;", ""},
        {"flags set but false", [](CStyle& s) { s.m_strUnderline = "false"; }, "   text-decoration: none;", ""},
        {"box shadow", [](CStyle& s) { s.m_nShadowX = 2, s.m_nShadowY = 3, s.m_nShadowBlur = 4; },
         "   -webkit-box-shadow: 2px 3px 4px #000000;", ""},
        {"text shadow", [](CStyle& s) { s.m_nTextShadowX = 1, s.m_nTextShadowOpacity = 128; },
         "   -ms-text-shadow: 1px 0px 0px rgba(0, 0, 0, 0.50);", ""},
        {"animation", [](CStyle& s) { s.m_strAnimationName = "spin", s.m_nAnimationTiming = 2; },
         "   animation-iteration-count: infinite;", ""},
        {"animation timing out of range", [](CStyle& s) { s.m_strAnimationName = "spin", s.m_nAnimationTiming = -1; },
         "   -moz-animation-name: spin;", "timing"},
        {"paused animation", [](CStyle& s) { s.m_strAnimationName = "spin", s.m_nAnimationPlayState = 1; },
         "   animation-play-state: paused;", ""},
        {"transition", [](CStyle& s) { s.m_strTransitionProperty = "all", s.m_nTransitionTiming = 4; },
         "   -webkit-transition-timing-function: ease-in-out;", ""},
        {"custom styles", [](CStyle& s) { s.m_strCustomStyles = "color: red;; font-size: 9px"; },
         "   font-size: 9px;", ""},
    };
    for (const SCase& c : cases)
    {
        // A new style for each row, so that the fields set by one row don't reach the next.
        CStyle style = ClassStyle("S");
        c.set(style);
        const wxString css = StyleSheetOf({style});
        // An empty text means there is nothing to check. Without this test it would match the
        // blank line after the rule and the check would say nothing.
        if (*c.present)
        {
            const std::vector<wxString> lines = Lines(css);
            EXPECT_NE(std::find(lines.begin(), lines.end(), c.present), lines.end()) << c.what << "\n" << css;
        }
        // The empty text is contained in every string, so a row without a forbidden text would
        // fail here if it weren't skipped.
        if (*c.absent)
        {
            EXPECT_FALSE(css.Contains(c.absent)) << c.what << "\n" << css;
        }
    }
}

TEST(SiteStyleSheet, CustomDeclarationsAreSplitAtUnescapedSemicolons)
{
    CStyle style = ClassStyle("S");
    // The doubled semicolon, the blank before the second declaration and the missing semicolon at
    // the end must not show in the lines found: both have the usual indent and exactly one
    // semicolon.
    style.m_strCustomStyles = "color: red;; font-size: 9px";
    std::vector<wxString> lines = Lines(StyleSheetOf({style}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "   color: red;"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "   font-size: 9px;"), 1);

    // The C++ literal holds one backslash, so the value is 'a\;b'. The semicolon belongs to the
    // string and must not end the declaration.
    style.m_strCustomStyles = "content: 'a\\;b'";
    lines = Lines(StyleSheetOf({style}));
    const auto content = std::find_if(lines.begin(), lines.end(), [](const wxString& l) { return l.Contains("content"); });
    // Has to be an ASSERT, as the next line dereferences the iterator.
    ASSERT_NE(content, lines.end());
    // Either spelling is accepted, with or without the backslash. What counts is that both halves
    // are still on the same line.
    EXPECT_TRUE(content->Contains("a;b") || content->Contains("a\\;b")) << *content;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const wxString& l) { return l.Contains("content"); }), 1);
}

TEST(SiteStyleSheet, BackgroundImageAddresses)
{
    CSettingsGuard settings;
    struct SCase
    {
        const char* image;
        bool external;
        bool global;
        bool cssFolder;
        const char* line;
    };
    // With the file types used here a jpg goes to the images folder and an svg stays beside the
    // page. The "css|css" entry gives style sheets a folder too, and only a sheet that really lies
    // there, external or global, has to climb out with "../". A sheet inside the page doesn't,
    // even when the entry exists. Blanks and quotes in file names are percent-encoded.
    const SCase cases[] = {
        {"/photos/my bg.jpg", false, false, false, "   background-image: url(images/my%20bg.jpg);"},
        {"/photos/my bg.jpg", true, false, true, "   background-image: url(../images/my%20bg.jpg);"},
        // The site-wide style sheet lies in the style folder as well.
        {"/photos/my bg.jpg", false, true, true, "   background-image: url(../images/my%20bg.jpg);"},
        {"/photos/my bg.jpg", false, false, true, "   background-image: url(images/my%20bg.jpg);"},
        {"/photos/tile.svg", true, false, false, "   background-image: url(tile.svg);"},
        {"/photos/it's.svg", false, false, false, "   background-image: url(it%27s.svg);"},
        // An address stays an address, whatever its scheme.
        {"https://example.com/a/b.png", true, false, true, "   background-image: url(https://example.com/a/b.png);"},
    };
    for (const SCase& c : cases)
    {
        // Starts every row from the default list. Otherwise the "css|css" entry added by an
        // earlier row would still be there for the rows that expect no style folder.
        GetAppSettings().m_arrFileTypes = CAppSettings::DefaultFileTypes();
        if (c.cssFolder)
            GetAppSettings().m_arrFileTypes.Add("css|css");
        CStyle style = ClassStyle("S");
        style.m_strBackgroundImage = c.image;
        style.m_nBackgroundRepeat = 3;
        style.m_nBackgroundVAlign = 3;
        style.m_strBackgroundSize = "cover";
        const std::vector<wxString> lines = Lines(StyleSheetOf({style}, c.external, c.global));
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.image;
        // These three are the same in all rows: repeat 3 is repeat-x, and vertical alignment 3 is
        // bottom, joined with left because no horizontal alignment is set. They need the image;
        // without one the generator writes no background declaration.
        EXPECT_NE(std::find(lines.begin(), lines.end(), "   background-repeat: repeat-x;"), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), "   background-position: bottom left;"), lines.end());
        EXPECT_NE(std::find(lines.begin(), lines.end(), "   background-size: cover;"), lines.end());
    }
}

TEST(SiteStyleSheet, ProjectTextCannotCloseTheStyleElement)
{
    CStyle style = ClassStyle("S");
    // An HTML parser ends a style element at the first "</style", even inside a CSS string or
    // comment. Text from the project must therefore never bring that sequence into the sheet,
    // whichever field it comes from.
    style.m_strCustomStyles = "color: red</style><script>alert(1)</script>";
    style.m_strFontFamily = "A</STYLE>";
    const wxString css = StyleSheetOf({style});
    // Compared in lower case because HTML tag names ignore case; the font family above uses
    // capitals.
    EXPECT_FALSE(css.Lower().Contains("</style")) << css;
    EXPECT_FALSE(css.Lower().Contains("</script")) << css;
}

TEST(SiteStyleSheet, NumbersDoNotFollowTheLocale)
{
    // Has to be in force before the sheet is made. A number formatted through the C locale would
    // then come out as "0,50", which CSS can't read.
    testutil::CDecimalCommaLocale locale;
    if (!locale.Ok())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    CStyle style = ClassStyle("S");
    style.m_nTextShadowX = 1;
    // Opacity runs from 0 to 255, so 128 / 255 = 0.502 is written as 0.50.
    style.m_nTextShadowOpacity = 128;
    style.m_strFontSize = "7";
    // Lengths with fractions, read and written with the point whatever the
    // locale writes; "1,5em" is no length.
    style.m_strPaddingTop = "1.5em";
    style.m_strPaddingRight = "0.25";
    style.m_strPaddingBottom = "1,5em";
    style.m_strPaddingLeft = "12.5%";
    const wxString css = StyleSheetOf({style});
    EXPECT_TRUE(css.Contains("rgba(0, 0, 0, 0.50)")) << css;
    EXPECT_TRUE(css.Contains("font-size: 9.3px;")) << css;
    EXPECT_TRUE(css.Contains("   padding: 1.5em 0.25px 0px 12.5%;\r\n")) << css;
    // 1.5 ems of 9.3 pixels.
    EXPECT_EQ(CStyle::LengthPixels("1.5em", CStyle::EBoxLength::Padding, {style.GetFontPixels(), 0}), 14);
}

// ---- The page's style block ----------------------------------------------------------

TEST(HyperlinkStyleSheet, EmptyPageGivesTheDefaultLinkRules)
{
    CHtmlGenerator generator;
    generator.m_clrLink = wxColour(0, 0, 255);
    generator.m_clrLinkVisited = wxColour(128, 0, 128);
    generator.m_clrLinkActive = wxColour(255, 0, 0);
    // Two different digits for each channel, letters among them, show that the channels keep their
    // order and that the hex digits are capitals.
    generator.m_clrLinkHover = wxColour(0x12, 0xAB, 0xEF);
    // The order of the rules matters: they have the same weight in the cascade except for the
    // plain one, so a later rule wins and hover shows over visited and active. Visited and active
    // give only a colour and keep the underline of the plain rule.
    EXPECT_EQ(generator.GetHyperLinkStyleSheet(), "<style type=\"text/css\">\r\n"
                                                  "a\r\n{\r\n   color: #0000FF;\r\n   text-decoration: underline;\r\n}\r\n"
                                                  "a:visited\r\n{\r\n   color: #800080;\r\n}\r\n"
                                                  "a:active\r\n{\r\n   color: #FF0000;\r\n}\r\n"
                                                  "a:hover\r\n{\r\n   color: #12ABEF;\r\n   text-decoration: underline;\r\n}\r\n"
                                                  "</style>\r\n");
}

TEST(HyperlinkStyleSheet, UnderlineModes)
{
    struct SCase
    {
        int mode;
        const char* link;
        const char* hover;
    };
    // Mode 1 underlines links all the time, mode 2 only under the pointer, mode 0 not at all.
    const SCase cases[] = {{1, "underline", "underline"}, {2, "none", "underline"}, {0, "none", "none"}};
    for (const SCase& c : cases)
    {
        CHtmlGenerator generator;
        generator.m_nUnderlineMode = c.mode;
        const wxString css = generator.GetHyperLinkStyleSheet();
        // The colours aren't set here, hence the black. The text runs from the selector to the
        // closing brace, so the plain rule can't be mistaken for the hover rule.
        EXPECT_TRUE(css.Contains(wxString("a\r\n{\r\n   color: #000000;\r\n   text-decoration: ") + c.link + ";\r\n}"))
            << c.mode;
        EXPECT_TRUE(css.Contains(wxString("a:hover\r\n{\r\n   color: #000000;\r\n   text-decoration: ") + c.hover +
                                 ";\r\n}"))
            << c.mode;
    }
}

TEST(HyperlinkStyleSheet, SiteStylesComeFirstThenFontsThenLinks)
{
    CHtmlGenerator generator;
    generator.m_Styles.Add(ClassStyle("First"));
    // An entry has five fields parted by bars: name, eot, svg, ttf and woff. Here only the name
    // and the woff file are given.
    generator.m_WebFonts.Add("Fancy||||f.woff");
    const wxString css = generator.GetHyperLinkStyleSheet();
    const int style = css.Find(".First\r\n");
    const int font = css.Find("@font-face");
    // This finds the link rule because neither ".First" nor "@font-face" ends in "a"; a class name
    // that did would match earlier.
    const int link = css.Find("a\r\n{");
    // Fixes the first position at the start of the sheet. The comparisons below then fail for a
    // missing font rule as well, since Find returns -1 for it.
    EXPECT_EQ(css.Find("<style type=\"text/css\">\r\n.First"), 0);
    EXPECT_LT(style, font);
    EXPECT_LT(font, link);
    EXPECT_TRUE(css.EndsWith("}\r\n</style>\r\n"));
}

TEST(HyperlinkStyleSheet, FontFaceRules)
{
    testutil::CTempDir dir;
    // The svg files must exist on disk, because the generator reads the id of the font element
    // from them for the address: "f.svg#fancyid". When the file is missing or holds no font, the
    // name of the font takes its place, as in "m.svg#Fancy".
    const wxString svg = dir.File("f.svg");
    WriteText(svg, "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\">\n<defs>\n"
                   "<font id=\"fancyid\" horiz-adv-x=\"512\"><font-face font-family=\"Fancy\"/></font>\n"
                   "</defs>\n</svg>\n");
    const wxString plainSvg = dir.File("plain.svg");
    WriteText(plainSvg, "<svg><g/></svg>");

    struct SCase
    {
        wxString entry;
        wxString rule;
    };
    // Only the file name of each path reaches the rule. An eot file appears twice, alone and then
    // at the head of the list; the other formats appear once, in the order of the fields, with
    // commas between them and a semicolon after the last.
    const SCase cases[] = {
        {"Fancy|/fonts/f.eot|" + svg + "|/fonts/f.ttf|/fonts/f.woff",
         "@font-face\r\n{\r\n   font-family: 'Fancy';\r\n"
         "   src: url('f.eot');\r\n"
         "   src: url('f.eot?#iefix') format('embedded-opentype'),\r\n"
         "        url('f.svg#fancyid') format('svg'),\r\n"
         "        url('f.ttf') format('truetype'),\r\n"
         "        url('f.woff') format('woff');\r\n}\r\n"},
        {"Fancy||||/fonts/f.woff", "@font-face\r\n{\r\n   font-family: 'Fancy';\r\n"
                                   "   src: url('f.woff') format('woff');\r\n}\r\n"},
        {"Fancy||||", "@font-face\r\n{\r\n   font-family: 'Fancy';;\r\n}\r\n"},
        {"Fancy||/missing/m.svg||", "@font-face\r\n{\r\n   font-family: 'Fancy';\r\n"
                                    "   src: url('m.svg#Fancy') format('svg');\r\n}\r\n"},
        {"Fancy||" + plainSvg + "||", "@font-face\r\n{\r\n   font-family: 'Fancy';\r\n"
                                      "   src: url('plain.svg#Fancy') format('svg');\r\n}\r\n"},
        // A quote in a name stays inside the CSS string.
        {"It's||||/fonts/a'b.woff", "@font-face\r\n{\r\n   font-family: 'It\\'s';\r\n"
                                    "   src: url('a\\'b.woff') format('woff');\r\n}\r\n"},
    };
    for (const SCase& c : cases)
    {
        CHtmlGenerator generator;
        generator.m_WebFonts.Add(c.entry);
        const wxString css = generator.GetHyperLinkStyleSheet();
        // The rule is followed at once by the link rule, so the comparison covers all that the
        // generator writes for the font.
        EXPECT_TRUE(css.StartsWith("<style type=\"text/css\">\r\n" + c.rule + "a\r\n")) << c.entry << "\n" << css;
    }
}

TEST(HyperlinkStyleSheet, FontsBesideThePageSeenFromTheStyleFolder)
{
    CSettingsGuard settings;
    // Gives style sheets a folder for both passes. The external flag alone then decides about the
    // "../".
    GetAppSettings().m_arrFileTypes.Add("css|css");
    for (bool external : {false, true})
    {
        CHtmlGenerator generator;
        generator.m_bExternalStyleSheet = external;
        generator.m_WebFonts.Add("Fancy|/fonts/f.eot|||");
        const wxString css = generator.GetHyperLinkStyleSheet();
        const wxString folder = external ? "../" : "";
        // The prefix must be on both addresses of the eot file, as each is resolved on its own
        // from the place of the sheet.
        EXPECT_TRUE(css.Contains("   src: url('" + folder + "f.eot');\r\n   src: url('" + folder +
                                 "f.eot?#iefix') format('embedded-opentype');\r\n"))
            << css;
    }
}

TEST(HyperlinkStyleSheet, HyperlinkStyleRules)
{
    CHtmlGenerator generator;
    CHyperLinkStyle style;
    style.m_strName = "nav";
    style.m_clrText[CHyperLinkStyle::StateLink] = wxColour(1, 2, 3);
    style.m_clrText[CHyperLinkStyle::StateVisited] = wxColour(4, 5, 6);
    style.m_clrText[CHyperLinkStyle::StateActive] = wxColour(7, 8, 9);
    style.m_clrText[CHyperLinkStyle::StateHover] = wxColour(10, 11, 12);
    // Only hover gets a background; the expected text has no background line for the other states,
    // so an unset colour must write nothing.
    style.m_clrBackground[CHyperLinkStyle::StateHover] = wxColour(255, 255, 0);
    style.m_bBold[CHyperLinkStyle::StateActive] = true;
    style.m_bItalic[CHyperLinkStyle::StateVisited] = true;
    style.m_bUnderline[CHyperLinkStyle::StateLink] = true;
    // Underline is left alone for active and hover, and the expected rules show it as on for them
    // by default.
    style.m_bUnderline[CHyperLinkStyle::StateVisited] = false;
    generator.m_HyperLinkStyles.Add(style);
    const wxString css = generator.GetHyperLinkStyleSheet();
    // The link state writes no decoration when it is underlined, while the other three always
    // write theirs, whether underline or none. The text starts with the brace of the rule before
    // and ends with the closing tag, so nothing may stand between or after the four rules.
    EXPECT_TRUE(css.Contains("}\r\na.nav:link\r\n{\r\n   color: #010203;\r\n}\r\n"
                             "a.nav:visited\r\n{\r\n   color: #040506;\r\n   font-style: italic;\r\n"
                             "   text-decoration: none;\r\n}\r\n"
                             "a.nav:active\r\n{\r\n   color: #070809;\r\n   font-weight: bold;\r\n"
                             "   text-decoration: underline;\r\n}\r\n"
                             "a.nav:hover\r\n{\r\n   color: #0A0B0C;\r\n   background: #FFFF00;\r\n"
                             "   text-decoration: underline;\r\n}\r\n</style>\r\n"))
        << css;

    // A link state without underline says so; the other states follow their flag.
    CHtmlGenerator plain;
    style.m_bUnderline[CHyperLinkStyle::StateLink] = false;
    // A generator of its own, so that the sheet holds the rules of this one style and the match
    // can't come from the earlier one.
    plain.m_HyperLinkStyles.Add(style);
    EXPECT_TRUE(plain.GetHyperLinkStyleSheet().Contains("a.nav:link\r\n{\r\n   color: #010203;\r\n"
                                                        "   text-decoration: none;\r\n}\r\n"));
}
