// The page's base style block: the layout rules that place the page in the
// browser window and the body rule with background, text, font, margins
// and overflow; the background picture or gradient strip it copies or draws.
#include "common/TestHelpers.h"
#include "DocumentSections.h"

#include "model/GradientColor.h"

#include <wx/filefn.h>
#include <wx/image.h>

#include <gtest/gtest.h>

using Sections = CHtmlGeneratorDocumentSections;

namespace
{
// The generator appends to a document that starts empty, so the returned text is the base style
// block alone and can be compared whole. With the default empty folder there is no output folder
// to write pictures into, and only the text can be checked.
wxString BaseStyle(CHtmlGenerator& generator, const wxString& folder = wxString())
{
    wxString document;
    Sections::BaseStyle(generator, document, folder);
    return document;
}

// The body rule's declarations after the colour, font and margin lines a
// plain page has.
wxString BodyRule(CHtmlGenerator& generator, const wxString& folder = wxString())
{
    // Gives everything from the body rule to the end of the block. If no body rule is found, the
    // whole block comes back, so a failing comparison prints what was written instead of an empty
    // string.
    const wxString block = BaseStyle(generator, folder);
    // The text searched for is also the tail of "html, body", the rule that vertical centring
    // writes ahead of the body rule. The cut is therefore right only for pages without
    // m_bCenterVertically; LayoutRules, which turns it on, compares the whole block.
    const size_t start = block.find("body\r\n{\r\n");
    return start == wxString::npos ? block : block.Mid(start);
}

// The complete body rule of a page straight from SetUpNewPage. Tests compare it as one string, so
// the order of the declarations and the CRLF line ends count too.
const char* const kPlainBody = "body\r\n{\r\n"
                               "   background-color: #FFFFFF;\r\n"
                               "   color: #000000;\r\n"
                               "   font-family: Arial, sans-serif;\r\n"
                               "   font-size: 13px;\r\n"
                               "   margin: 0;\r\n"
                               "   padding: 0;\r\n"
                               "}\r\n";
} // namespace

// The expected text has no closing style tag: the block is left open after the body rule. A free
// layout puts no rule between the opening tag and the body rule.
TEST(PageBaseStyle, FreeLayoutSolidPage)
{
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    EXPECT_EQ(BaseStyle(generator), wxString("<style type=\"text/css\">\r\n") + kPlainBody);
}

TEST(PageBaseStyle, LayoutRules)
{
    struct SCase
    {
        const char* name;
        bool centerInBrowser;
        bool centerVertically;
        bool useContainer;
        // The rules expected between the opening style tag and the body rule; empty for the free
        // layout.
        const char* rules;
        // The last two lines of the body rule. They vary because horizontal centring writes
        // text-align: center in place of the padding, and the container then sets its own text
        // back to the left.
        const char* margins;
    };
    // With a page 601 high, the spacer is half the window high and is pulled up by 601 / 2 = 300
    // pixels, the half pixel dropped, which brings the container's middle to the window's middle.
    // The first two rows expect the same rules: once vertical centring is on, the horizontal flag
    // changes nothing. Only the horizontally centred container is written without a height.
    const SCase cases[] = {
        {"centred both ways", false, true, false,
         "html, body\r\n{\r\n   height: 100%;\r\n}\r\n"
         "div#space\r\n{\r\n   width: 1px;\r\n   height: 50%;\r\n   margin-bottom: -300px;\r\n   float:left\r\n}\r\n"
         "div#container\r\n{\r\n   width: 970px;\r\n   height: 601px;\r\n   margin: 0 auto;\r\n"
         "   position: relative;\r\n   clear: left;\r\n}\r\n",
         "   margin: 0;\r\n   padding: 0;\r\n"},
        {"both centring flags", true, true, false,
         "html, body\r\n{\r\n   height: 100%;\r\n}\r\n"
         "div#space\r\n{\r\n   width: 1px;\r\n   height: 50%;\r\n   margin-bottom: -300px;\r\n   float:left\r\n}\r\n"
         "div#container\r\n{\r\n   width: 970px;\r\n   height: 601px;\r\n   margin: 0 auto;\r\n"
         "   position: relative;\r\n   clear: left;\r\n}\r\n",
         "   margin: 0;\r\n   padding: 0;\r\n"},
        {"centred horizontally", true, false, true,
         "div#container\r\n{\r\n   width: 970px;\r\n   position: relative;\r\n   margin: 0 auto 0 auto;\r\n"
         "   text-align: left;\r\n}\r\n",
         "   margin: 0;\r\n   text-align: center;\r\n"},
        {"fixed container", false, false, true,
         "div#container\r\n{\r\n   width: 970px;\r\n   height: 601px;\r\n   margin-top: 0;\r\n   margin-left: 0;\r\n"
         "   text-align: left;\r\n}\r\n",
         "   margin: 0;\r\n   padding: 0;\r\n"},
        {"free", false, false, false, "", "   margin: 0;\r\n   padding: 0;\r\n"},
    };
    for (const SCase& c : cases)
    {
        CHtmlGenerator generator;
        pagedoc::SetUpNewPage(generator);
        generator.m_szPage = wxSize(970, 601);
        generator.m_bCenterInBrowser = c.centerInBrowser;
        generator.m_bCenterVertically = c.centerVertically;
        generator.m_bUseContainer = c.useContainer;
        // The whole block is built from the row, so a stray rule, a missing one or a changed order
        // fails, which a search for single lines would let through.
        const wxString expected = wxString("<style type=\"text/css\">\r\n") + c.rules +
                                  "body\r\n{\r\n   background-color: #FFFFFF;\r\n   color: #000000;\r\n"
                                  "   font-family: Arial, sans-serif;\r\n   font-size: 13px;\r\n" +
                                  c.margins + "}\r\n";
        EXPECT_EQ(BaseStyle(generator), expected) << c.name;
    }
}

TEST(PageBaseStyle, TextFontAndOverflow)
{
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    generator.m_clrBackground = wxColour(255, 128, 0);
    generator.m_clrText = wxColour(1, 2, 3);
    // A family name with blanks is written in quotes, and this one is followed by serif, where the
    // plain page's Arial has no quotes and is followed by sans-serif.
    generator.m_strFontFamily = "Times New Roman";
    // Expected as 9.3px: 7 * 96 / 72 = 9.33, written with one decimal. The size needs a fraction
    // here, since a decimal comma from the locale set below could not show in a whole number.
    generator.m_nFontSize = 7;
    generator.m_strLineHeight = "1.5em";
    // The two directions are independent: 2 writes overflow-x: hidden, while the 0 for the other
    // direction leaves overflow-y out altogether.
    generator.m_nOverflowX = 2;
    generator.m_nOverflowY = 0;
    // Numbers are the same whatever the language of the computer.
    testutil::CDecimalCommaLocale locale;
    EXPECT_EQ(BodyRule(generator), "body\r\n{\r\n"
                                   "   background-color: #FF8000;\r\n"
                                   "   color: #010203;\r\n"
                                   "   font-family: \"Times New Roman\", serif;\r\n"
                                   "   font-size: 9.3px;\r\n"
                                   "   line-height: 1.5em;\r\n"
                                   "   margin: 0;\r\n"
                                   "   padding: 0;\r\n"
                                   "   overflow-x: hidden;\r\n"
                                   "}\r\n");

    // Values 1 to 4 each have a CSS word. 0 writes nothing, and neither do 5 and -1, the values
    // just outside the range, so a number out of range must not be used as an index unchecked.
    const std::pair<int, const char*> overflows[] = {
        {1, "visible"}, {2, "hidden"}, {3, "scroll"}, {4, "auto"}, {0, nullptr}, {5, nullptr}, {-1, nullptr}};
    for (const auto& [value, word] : overflows)
    {
        // The same generator is used again and still holds 2 from the first half. Without this
        // reset overflow-x would appear in each rule and the checks for its absence would fail.
        generator.m_nOverflowX = 0;
        generator.m_nOverflowY = value;
        const wxString rule = BodyRule(generator);
        EXPECT_FALSE(rule.Contains("overflow-x")) << value;
        if (word)
        {
            EXPECT_TRUE(rule.EndsWith(wxString("   overflow-y: ") + word + ";\r\n}\r\n")) << value << rule;
        }
        else
        {
            EXPECT_FALSE(rule.Contains("overflow")) << value;
        }
    }
}

TEST(PageBaseStyle, FontFamilyCannotEndTheRule)
{
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    // The quote, semicolon, closing brace and angle brackets are dropped, while blanks, slashes
    // and parentheses stay. The two blanks around the dropped brace therefore end up side by side
    // in the expected name. What is left can close neither the quoted string, nor the rule, nor
    // the style element.
    generator.m_strFontFamily = "Evil\"; } </style><script>x()</script>";
    const wxString rule = BodyRule(generator);
    EXPECT_TRUE(rule.Contains("   font-family: \"Evil  /stylescriptx()/script\";\r\n")) << rule;
}

TEST(PageBaseStyle, UnsetColoursWriteNoDeclaration)
{
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    // A default-constructed wxColour is not a valid colour. Such a colour must leave its
    // declaration out rather than be written as black or as some other value.
    generator.m_clrBackground = wxColour();
    generator.m_clrText = wxColour();
    // Gradient mode is chosen on purpose: without a valid background colour there is no gradient
    // to draw, so neither a picture line nor gradient CSS may appear.
    generator.m_nBackgroundMode = 2;
    EXPECT_EQ(BodyRule(generator), "body\r\n{\r\n   font-family: Arial, sans-serif;\r\n   font-size: 13px;\r\n"
                                   "   margin: 0;\r\n   padding: 0;\r\n}\r\n");
}

TEST(PageBaseStyle, TransparentBackgroundHasNoPicture)
{
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    generator.m_nBackgroundMode = 3;
    // A picture is set although the mode is transparent, to show that the mode decides: a picture
    // kept from an earlier choice must not reach the page.
    generator.m_strBackgroundImage = "http://example.com/bg.png";
    const wxString rule = BodyRule(generator);
    EXPECT_TRUE(rule.StartsWith("body\r\n{\r\n   background-color: transparent;\r\n   color: #000000;\r\n")) << rule;
    EXPECT_FALSE(rule.Contains("background-image"));
}

TEST(PageBaseStyle, GradientOfEqualColoursIsPlain)
{
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    generator.m_nBackgroundMode = 2;
    // A gradient between two equal colours looks the same as a solid page, so the rule must match
    // the plain one exactly, with no strip address in it.
    generator.m_clrGradient = generator.m_clrBackground;
    EXPECT_EQ(BodyRule(generator), kPlainBody);
}

TEST(PageBaseStyle, HorizontalGradientAsCss)
{
    testutil::CTempDir out;
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    generator.m_nBackgroundMode = 2;
    generator.m_clrGradient = wxColour(0, 0, 255);
    generator.m_bCSS3Gradients = true;
    generator.m_strFileName = "index";
    // Built here with the colours the page has: its white background and the blue set above.
    CGradientColor gradient;
    gradient.AddColor(*wxWHITE, 0.0);
    gradient.AddColor(wxColour(0, 0, 255), 1.0);
    // The expected CSS comes from the gradient class itself, so this test checks where the page
    // puts those declarations and what follows them, not their wording. They must not be empty, or
    // the comparison below could pass without any gradient.
    const wxString declarations = gradient.GetCSS(2);
    ASSERT_FALSE(declarations.empty());
    // Then the page colour again, and the gradient once over the page's
    // width in rows down the window.
    generator.m_szPage = wxSize(640, 480);
    EXPECT_TRUE(BodyRule(generator, out.Path())
                    .StartsWith("body\r\n{\r\n   background-color: #FFFFFF;\r\n" + declarations +
                                "   background-color: #FFFFFF;\r\n   background-size: 640px 1px;\r\n"
                                "   background-repeat: repeat-y;\r\n   color: #000000;\r\n"));
    // An output folder was given, so a strip could have been written; its absence shows that the
    // CSS form replaces the file.
    EXPECT_FALSE(wxFileExists(out.File("images/index_bkgrnd.png")));
}

TEST(PageBaseStyle, GradientStripFile)
{
    struct SCase
    {
        int style;
        // Style 1 expects a strip file with this flag on as well as off, whereas style 0 is tested
        // here only with it off, because HorizontalGradientAsCss covers the form without a file.
        bool css3;
        int width;
        int height;
        const char* repeat;
    };
    // The strip is as long as the page and shown once along it.
    const SCase cases[] = {
        {1, true, 1, 200, "repeat-x"}, {1, false, 1, 200, "repeat-x"}, {0, false, 300, 1, "repeat-y"}};
    for (const SCase& c : cases)
    {
        // A new folder for each case, so that a strip left by the case before cannot pass for this
        // one's.
        testutil::CTempDir out;
        CHtmlGenerator generator;
        pagedoc::SetUpNewPage(generator);
        // Width and height differ, so a strip measured along the wrong side is noticed.
        generator.m_szPage = wxSize(300, 200);
        generator.m_nBackgroundMode = 2;
        generator.m_clrBackground = wxColour(255, 255, 255);
        generator.m_clrGradient = wxColour(0, 0, 0);
        generator.m_nGradientStyle = c.style;
        generator.m_bCSS3Gradients = c.css3;
        generator.m_strFileName = "index";
        // Generating the rule is also what writes the PNG file, so this call has to come before
        // the strip is loaded.
        const wxString rule = BodyRule(generator, out.Path());
        EXPECT_TRUE(rule.StartsWith("body\r\n{\r\n   background-color: #FFFFFF;\r\n"
                                    "   background-image: url(images/index_bkgrnd.png);\r\n   background-repeat: " +
                                    wxString(c.repeat) + ";\r\n   color: #000000;\r\n"))
            << rule;

        wxImage strip;
        ASSERT_TRUE(strip.LoadFile(out.File("images/index_bkgrnd.png"), wxBITMAP_TYPE_PNG)) << c.style;
        EXPECT_EQ(strip.GetWidth(), c.width);
        EXPECT_EQ(strip.GetHeight(), c.height);
        // From the gradient colour at the start to the background colour at
        // the page's width or height.
        const int length = c.style == 0 ? 300 : 200;
        // Reads the pixel at i along the strip's long side: across for style 0, down for the
        // others.
        auto at = [&strip, &c](int i) { return c.style == 0 ? testutil::PixelHex(strip, i, 0)
                                                             : testutil::PixelHex(strip, 0, i); };
        EXPECT_EQ(at(0), "#000000");
        EXPECT_EQ(at(length - 1), "#FFFFFF");
        // The colours run from black to white, so one channel is enough. Pixel 150 of 0 to 299
        // gives 255 * 150 / 299 = 127.9, and pixel 100 of 0 to 199 gives 128.1; the tolerance of 2
        // leaves room for rounding.
        const int middle = strip.GetRed(c.style == 0 ? length / 2 : 0, c.style == 0 ? 0 : length / 2);
        EXPECT_NEAR(middle, 128, 2);
    }
}

TEST(PageBaseStyle, GradientStripAddressWithoutOutputFolder)
{
    // The address is written even when no folder is given to hold the strip. An empty page name
    // still yields a usable file name, and a blank in the name is percent-encoded in the address.
    const std::pair<const char*, const char*> cases[] = {
        {"index", "images/index_bkgrnd.png"},
        {"", "images/_bkgrnd.png"},
        {"my page", "images/my%20page_bkgrnd.png"},
    };
    for (const auto& [name, address] : cases)
    {
        CHtmlGenerator generator;
        pagedoc::SetUpNewPage(generator);
        generator.m_nBackgroundMode = 2;
        generator.m_clrGradient = wxColour(0, 0, 0);
        generator.m_nGradientStyle = 1;
        generator.m_strFileName = name;
        EXPECT_TRUE(BodyRule(generator).Contains(wxString("   background-image: url(") + address + ");\r\n"))
            << name;
    }
}

TEST(PageBaseStyle, BackgroundPicture)
{
    struct SCase
    {
        const char* name;
        // 1 to 3 write a repeat line; 0 and the out-of-range 9 write none, which leaves the
        // browser to tile the picture both ways.
        int repeat;
        int hAlign;
        // A position line appears once either alignment is not 0. A vertical alignment other than
        // 0 also fixes the picture to the window, which the horizontal one alone does not, as
        // "right top" shows.
        int vAlign;
        // "cover" and "contain" centre the picture whatever the alignments say: the "contain" row
        // asks for right and bottom and still gets center center. "fixed" is no CSS size, so it
        // yields the attachment line alone.
        const char* size;
        const char* lines;
    };
    const SCase cases[] = {
        {"plain", 0, 0, 0, "", ""},
        {"repeat horizontally", 1, 0, 0, "", "   background-repeat: repeat-x;\r\n"},
        {"repeat vertically", 2, 0, 0, "", "   background-repeat: repeat-y;\r\n"},
        {"no repeat", 3, 0, 0, "", "   background-repeat: no-repeat;\r\n"},
        {"repeat out of range", 9, 0, 0, "", ""},
        {"cover", 0, 0, 0, "cover",
         "   background-attachment: fixed;\r\n   background-position: center center;\r\n"
         "   background-size: cover;\r\n"},
        {"contain", 3, 2, 2, "contain",
         "   background-repeat: no-repeat;\r\n   background-attachment: fixed;\r\n"
         "   background-position: center center;\r\n   background-size: contain;\r\n"},
        {"fixed", 0, 0, 0, "fixed", "   background-attachment: fixed;\r\n"},
        {"percentages", 0, 0, 0, "100% 100%", "   background-attachment: fixed;\r\n   background-size: 100% 100%;\r\n"},
        {"left middle", 0, 0, 1, "", "   background-attachment: fixed;\r\n   background-position: left center;\r\n"},
        {"right top", 0, 2, 0, "", "   background-position: right top;\r\n"},
        {"pixels", 0, 1, 2, "50px 50px",
         "   background-attachment: fixed;\r\n   background-position: center bottom;\r\n"
         "   background-size: 50px 50px;\r\n"},
    };
    for (const SCase& c : cases)
    {
        CHtmlGenerator generator;
        pagedoc::SetUpNewPage(generator);
        generator.m_nBackgroundMode = 1;
        // A web address goes into the rule as it stands, so these cases need neither a picture
        // file nor an output folder.
        generator.m_strBackgroundImage = "http://example.com/bg.png";
        generator.m_nBackgroundRepeat = c.repeat;
        generator.m_nBackgroundHAlign = c.hAlign;
        generator.m_nBackgroundVAlign = c.vAlign;
        generator.m_strBackgroundSize = c.size;
        EXPECT_EQ(BodyRule(generator), wxString("body\r\n{\r\n   background-color: #FFFFFF;\r\n"
                                                "   background-image: url(http://example.com/bg.png);\r\n") +
                                           c.lines +
                                           "   color: #000000;\r\n   font-family: Arial, sans-serif;\r\n"
                                           "   font-size: 13px;\r\n   margin: 0;\r\n   padding: 0;\r\n}\r\n")
            << c.name;
    }
}

TEST(PageBaseStyle, LocalBackgroundPictureIsCopied)
{
    testutil::CTempDir source;
    // Three bytes that are no real image: the file is taken for a picture by its name and copied
    // byte for byte, without being decoded. The blank in the name tells the file name from the
    // encoded address.
    ASSERT_TRUE(testutil::WriteFileBytes(source.File("my bg.png"), {1, 2, 3}));
    ASSERT_TRUE(testutil::WriteFileBytes(source.File("notes.txt"), {1}));
    // The loop overwrites the file types in the application's settings, which outlive this test,
    // so this object has to exist before the first change.
    pagedoc::CSettingsRestorer restore;

    struct SCase
    {
        const char* name;
        wxString image;
        bool withFolder;
        bool copyFiles;
        bool externalSheet;
        // Matters only together with externalSheet: it sends style sheets to a css folder, and
        // addresses in the sheet must then climb out of it with "../". Null leaves the default
        // types, with the sheet beside the page.
        const char* cssRule; // a "css|css" file type
        // Relative to the place of the style sheet and percent-encoded, unlike copied, which is
        // the plain file name below the output folder.
        const char* address;
        // Null where nothing may be copied. The address is still written in those cases, even for
        // a picture that does not exist.
        const char* copied;
    };
    const SCase cases[] = {
        {"copied into images", source.File("my bg.png"), true, true, false, nullptr, "images/my%20bg.png",
         "images/my bg.png"},
        {"page style sheet one folder down", source.File("my bg.png"), true, true, true, "css|css",
         "../images/my%20bg.png", "images/my bg.png"},
        {"page style sheet beside the page", source.File("my bg.png"), true, true, true, nullptr,
         "images/my%20bg.png", "images/my bg.png"},
        {"assets unchanged", source.File("my bg.png"), true, false, false, nullptr, "images/my%20bg.png", nullptr},
        {"text only", source.File("my bg.png"), false, true, false, nullptr, "images/my%20bg.png", nullptr},
        {"missing", source.File("gone.png"), true, true, false, nullptr, "images/gone.png", nullptr},
        {"no file type rule", source.File("notes.txt"), true, true, false, nullptr, "notes.txt", nullptr},
    };
    for (const SCase& c : cases)
    {
        testutil::CTempDir out;
        // Set anew for each case. Otherwise the css rule added for the second case would still
        // hold in the third, which expects an address without "../".
        GetAppSettings().m_arrFileTypes = CAppSettings::DefaultFileTypes();
        if (c.cssRule)
            GetAppSettings().m_arrFileTypes.Add(c.cssRule);
        CHtmlGenerator generator;
        pagedoc::SetUpNewPage(generator);
        generator.m_nBackgroundMode = 1;
        generator.m_strBackgroundImage = c.image;
        generator.m_bCopyFiles = c.copyFiles;
        generator.m_bExternalStyleSheet = c.externalSheet;
        const wxString rule = BodyRule(generator, c.withFolder ? out.Path() : wxString());
        EXPECT_TRUE(rule.Contains(wxString("   background-image: url(") + c.address + ");\r\n")) << c.name << rule;
        if (c.copied)
        {
            EXPECT_EQ(testutil::FileBytes(out.File(c.copied)), (std::vector<unsigned char>{1, 2, 3})) << c.name;
        }
        else
        {
            EXPECT_FALSE(wxFileExists(out.File("images/my bg.png"))) << c.name;
        }
        // Only pictures are published as the page's background.
        EXPECT_FALSE(wxFileExists(out.File("notes.txt"))) << c.name;
    }
}

TEST(PageBaseStyle, PictureAddressCannotEndTheDeclaration)
{
    CHtmlGenerator generator;
    pagedoc::SetUpNewPage(generator);
    generator.m_nBackgroundMode = 1;
    // The address stands in url() without quotes, where the first raw closing parenthesis would
    // end it. Parentheses, quote, brace, angle brackets and blank are therefore percent-encoded,
    // so "(1)" becomes "%281%29", while the semicolon and slashes stay as they are.
    generator.m_strBackgroundImage = "https://example.com/a b(1).png\");}</style>";
    EXPECT_TRUE(BodyRule(generator).Contains(
        "   background-image: url(https://example.com/a%20b%281%29.png%22%29;%7D%3C/style%3E);\r\n"))
        << BodyRule(generator);
}
