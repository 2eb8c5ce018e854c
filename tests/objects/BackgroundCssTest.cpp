// The background declarations a page object writes into its CSS rule.
#include "common/TestHelpers.h"
#include "ObjectTestSite.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "model/GradientColor.h"

#include <gtest/gtest.h>

using testutil::CSettingsGuard;
using testutil::CTestSite;

namespace
{
// Compares the text that GetBackgroundHTML returns as whole strings, so a missing, extra or
// reordered declaration fails just like a wrong value. Each declaration is indented by three
// blanks and closed by this line ending. The tests put one object into a fresh site, set its fill
// fields directly and ask for the CSS. The result also depends on state outside the object: the
// application's file types, the project's style sheet and gradient options, and the gradient
// library. Tests that change this state restrict it with a guard or empty the library again.
const wxString kEnd = "\r\n";

// One row of the table below. The rows fill the members by position, so a member added or moved
// here must be added or moved in every row.
struct SBackgroundCase
{
    const char* what;
    // 0 is a colour, 1 a picture, 2 transparent, 3 and 4 gradients, 5 a pattern and 6 an empty
    // shape fill. The numbers are written out so that the table pins the values themselves; 9
    // stands for a type that writes nothing.
    int fillType;
    wxColour fill;
    const char* image;
    // For a picture fill, 0 to 3 give repeat, repeat-x, repeat-y and no-repeat. Generated pictures
    // ignore it.
    int repeat;
    // 0, 1 and 2 give left, center and right here, and top, center and bottom in the next member.
    // So the pair 1, 2 is written as "center bottom".
    int horizontal;
    int vertical;
    // Copied into background-size as it stands; when empty, the declaration is left out.
    const char* size;
    // Puts a background-color line before the picture lines. A transparent fill ignores it, as its
    // row shows.
    bool colourUnderImage;
    // Decides how a generated gradient picture repeats: style 0 goes along x, 2 along y, 12 not at
    // all and 24 both ways. A pattern or an empty shape fill repeats both ways whatever the style,
    // so the row with type 6 and style 2 expects "repeat".
    int gradientStyle;
    wxString expected;
};

// Joins the three declarations a picture always gets, in the order they must appear. A colour line
// belongs before them and a size line after them, so the rows add those themselves.
wxString PictureLines(const wxString& url, const wxString& repeat, const wxString& position)
{
    return "   background-image: url(" + url + ");" + kEnd + "   background-repeat: " + repeat + ";" + kEnd +
           "   background-position: " + position + ";" + kEnd;
}
} // namespace

TEST(BackgroundCss, WritesTheDeclarationsOfEachFillType)
{
    // The images/ prefix in the expected addresses follows from the file types in the application
    // settings, which all tests share.
    CSettingsGuard settings;
    // Green 0 and blue 16 check that each part takes two hex digits: 255, 0, 16 becomes #FF0010.
    const wxColour red(255, 0, 16);
    const SBackgroundCase cases[] = {
        {"solid colour", 0, red, "", 0, 0, 0, "", false, 0, "   background-color: #FF0010;" + kEnd},
        {"transparent", 2, red, "photo.jpg", 1, 1, 1, "cover", true, 0, "   background-color: transparent;" + kEnd},
        {"picture without file", 1, red, "", 0, 0, 0, "", false, 0, ""},
        {"colour under a missing picture", 1, red, "", 0, 0, 0, "", true, 0, "   background-color: #FF0010;" + kEnd},
        {"picture", 1, red, "photo.jpg", 3, 1, 2, "", false, 0,
         PictureLines("images/photo.jpg", "no-repeat", "center bottom")},
        {"picture with folders", 1, red, "/data/site/photo.jpg", 0, 0, 0, "", false, 0,
         PictureLines("images/photo.jpg", "repeat", "left top")},
        {"colour under the picture", 1, red, "a.png", 1, 2, 1, "", true, 0,
         "   background-color: #FF0010;" + kEnd + PictureLines("images/a.png", "repeat-x", "right center")},
        {"picture with a size", 1, red, "a.gif", 2, 0, 0, "50% auto", false, 0,
         PictureLines("images/a.gif", "repeat-y", "left top") + "   background-size: 50% auto;" + kEnd},
        {"blank in the name", 1, red, "/x/my photo.png", 0, 0, 0, "", false, 0,
         PictureLines("images/my%20photo.png", "repeat", "left top")},
        {"type without a publish folder", 1, red, "/x/a.svg", 0, 0, 0, "", false, 0,
         PictureLines("a.svg", "repeat", "left top")},
        {"web address", 1, red, "http://example.com/img/a.png", 0, 0, 0, "", false, 0,
         PictureLines("http://example.com/img/a.png", "repeat", "left top")},
        {"secure web address", 1, red, "https://example.com/a b.png", 0, 0, 0, "", false, 0,
         PictureLines("https://example.com/a%20b.png", "repeat", "left top")},
        {"vertical gradient", 3, red, "", 3, 2, 2, "", false, 0,
         PictureLines("images/index_Box1_bkgrnd.png", "repeat-x", "left top")},
        {"horizontal gradient", 3, red, "", 0, 0, 0, "", false, 2,
         PictureLines("images/index_Box1_bkgrnd.png", "repeat-y", "left top")},
        {"ellipse gradient", 4, red, "", 0, 0, 0, "", false, 12,
         PictureLines("images/index_Box1_bkgrnd.png", "no-repeat", "left top")},
        {"gradient style beyond the sets", 3, red, "", 0, 0, 0, "", false, 24,
         PictureLines("images/index_Box1_bkgrnd.png", "repeat", "left top")},
        {"pattern", 5, red, "", 3, 1, 1, "", false, 0,
         PictureLines("images/index_Box1_bkgrnd.png", "repeat", "left top")},
        {"empty shape fill", 6, red, "", 3, 1, 1, "", true, 2,
         "   background-color: #FF0010;" + kEnd + PictureLines("images/index_Box1_bkgrnd.png", "repeat", "left top")},
        {"unknown fill type", 9, red, "photo.jpg", 0, 0, 0, "", false, 0, ""},
    };
    for (const SBackgroundCase& c : cases)
    {
        // A new site for each row keeps fields set by one row from reaching the next.
        CTestSite site;
        // The name goes into the generated file name. With the page called index, Box1 gives
        // index_Box1_bkgrnd.png.
        CBriselObject* object = site.Add(new CBriselObject(wxRect(0, 0, 200, 50)), "Box1");
        object->m_nFillType = c.fillType;
        object->m_colFill = c.fill;
        object->m_strBackgroundImage = c.image;
        object->m_nImageRepeat = c.repeat;
        object->m_nImageHorizontalPos = c.horizontal;
        object->m_nImageVerticalPos = c.vertical;
        object->m_strBackgroundSize = c.size;
        object->m_bColorBehindImage = c.colourUnderImage;
        object->m_nGradientStyle = c.gradientStyle;
        EXPECT_EQ(object->GetBackgroundHTML(), c.expected) << c.what;
    }
}

// The expected text comes from RGB2String itself, so this checks that both agree and not what the
// format is; the table above pins that with #FF0010. The colours include parts of one hex digit,
// one with zero alpha and one that was never set.
TEST(BackgroundCss, SolidColourIsWrittenAsTheColourTextOfTheColour)
{
    CSettingsGuard settings;
    // The colour is written as RGB2String writes it, an unset colour included.
    const wxColour colours[] = {wxColour(0, 0, 0),      wxColour(255, 255, 255), wxColour(1, 16, 254),
                                wxColour(0x9A, 0xBC, 0xDE), wxColour(10, 20, 30, 0), wxColour()};
    for (const wxColour& colour : colours)
    {
        CTestSite site;
        CBriselObject* object = site.Add(new CBriselObject(wxRect(0, 0, 200, 50)), "Box1");
        object->m_nFillType = 0;
        object->m_colFill = colour;
        EXPECT_EQ(object->GetBackgroundHTML(), "   background-color: " + RGB2String(colour) + ";" + kEnd)
            << RGB2String(colour);
        // A picture fill with no file but with the colour flag must fall back to the very same
        // single line as a solid fill.
        object->m_nFillType = 1;
        object->m_bColorBehindImage = true;
        object->m_strBackgroundImage = "";
        EXPECT_EQ(object->GetBackgroundHTML(), "   background-color: " + RGB2String(colour) + ";" + kEnd)
            << RGB2String(colour);
    }
}

TEST(BackgroundCss, GeneratedPictureIsLaidAsDrawnAndThePictureSettingsStay)
{
    // The generated picture is repeated and placed as it was drawn; the
    // object's own repeat and position, those of a picture fill, stay the
    // user's (a publish between two edits must not change them).
    CTestSite site;
    CBriselObject* object = site.Add(new CBriselObject(wxRect(0, 0, 200, 50)), "Box1");
    object->m_nFillType = FillPattern;
    // As a picture fill, 3, 2 and 1 would be written as no-repeat and right center, so any leak of
    // these fields into the generated picture's lines shows up.
    object->m_nImageRepeat = 3;
    object->m_nImageHorizontalPos = 2;
    object->m_nImageVerticalPos = 1;
    const wxString css = object->GetBackgroundHTML();
    EXPECT_TRUE(css.Contains("   background-repeat: repeat;" + kEnd + "   background-position: left top;")) << css;
    // The second call would differ if the first had overwritten the object's fields while building
    // the text.
    EXPECT_EQ(object->GetBackgroundHTML(), css);
    EXPECT_EQ(object->m_nImageRepeat, 3);
    EXPECT_EQ(object->m_nImageHorizontalPos, 2);
    EXPECT_EQ(object->m_nImageVerticalPos, 1);
    EXPECT_FALSE(site.m_Doc.IsModified());
}

TEST(BackgroundCss, PictureOfAnExternalPageStyleSheetIsOneFolderUp)
{
    CSettingsGuard settings;
    // With this entry, style sheets are published into a folder of their own. Addresses in CSS are
    // relative to the sheet, so the path must first climb out of that folder.
    GetAppSettings().m_arrFileTypes.Add("css|css");
    CTestSite site;
    CBriselObject* object = site.Add(new CBriselObject(wxRect(0, 0, 20, 20)), "Box1");
    object->m_nFillType = FillImage;
    object->m_strBackgroundImage = "/x/photo.jpg";

    // The project's own setting decides, not the application's default.
    GetAppSettings().m_bExternalStyleSheet = true;
    site.m_Doc.m_bExternalStyleSheet = false;
    EXPECT_TRUE(object->GetBackgroundHTML().Contains("url(images/photo.jpg)"));
    GetAppSettings().m_bExternalStyleSheet = false;
    // The application default is again set to the opposite of the project's value, so reading the
    // wrong one of the two gives the wrong path in either half.
    site.m_Doc.m_bExternalStyleSheet = true;
    EXPECT_TRUE(object->GetBackgroundHTML().Contains("url(../images/photo.jpg)"));

    // Style sheets published beside the pages need no step up.
    GetAppSettings().m_arrFileTypes.Remove("css|css");
    EXPECT_TRUE(object->GetBackgroundHTML().Contains("url(images/photo.jpg)"));
}

TEST(BackgroundCss, TwoColourGradientIsWrittenAsCss3WhenTheProjectUsesIt)
{
    struct SCase
    {
        int style;
        // Styles 0, 7 and 13 are passed on unchanged, while 14, 15 and 16 become 20, 21 and 22.
        int kind; // the gradient CSS asked for
    };
    const SCase cases[] = {{0, 0}, {7, 7}, {13, 13}, {14, 20}, {15, 21}, {16, 22}};
    for (const SCase& c : cases)
    {
        CTestSite site;
        site.m_Doc.m_bUseCSS3Gradients = true;
        CBriselObject* object = site.Add(new CBriselObject(wxRect(0, 0, 200, 50)), "Box1");
        object->m_nFillType = FillGradient;
        object->m_colFill = wxColour(255, 0, 0);
        object->m_colFill2 = wxColour(0, 0, 255);
        object->m_nGradientStyle = c.style;

        // Built with the same two colours at the ends 0 and 1, so the object's two fill colours
        // must turn into exactly these stops.
        CGradientColor expected;
        expected.AddColor(wxColour(255, 0, 0), 0.0);
        expected.AddColor(wxColour(0, 0, 255), 1.0);
        const wxString css = object->GetBackgroundHTML();
        // The first fill colour is written ahead of the gradient although m_bColorBehindImage was
        // not set. A browser that cannot read the gradient still shows that colour.
        EXPECT_EQ(css, "   background-color: #FF0000;" + kEnd + expected.GetCSS(c.kind)) << "style " << c.style;
        // Without this, an empty gradient text on both sides would let the comparison above pass.
        EXPECT_FALSE(expected.GetCSS(c.kind).empty()) << "style " << c.style;

        // Stop positions do not take the decimal comma of the interface language.
        testutil::CDecimalCommaLocale comma;
        // If the locale is not available, this part is skipped and the row still counts as passed.
        // A comma inside a number would split one CSS argument into two.
        if (comma.Ok())
        {
            EXPECT_EQ(object->GetBackgroundHTML(), css) << "style " << c.style;
        }
    }
}

TEST(BackgroundCss, NamedGradientComesFromTheGradientLibrary)
{
    // This is a reference to the one library of the application. It is emptied at the start and at
    // the end, so the test neither sees nor leaves gradients of other tests.
    CArrayGradientColor& library = CBriselApp::GetGradients();
    library.DoEmpty();
    CTestSite site;
    site.m_Doc.m_bUseCSS3Gradients = true;
    CBriselObject* object = site.Add(new CBriselObject(wxRect(0, 0, 200, 50)), "Box1");
    object->m_nFillType = FillMulticolorGradient;
    object->m_colFill = wxColour(1, 2, 3);
    // Handed to GetCSS unchanged, hence the 12 in the expectations below.
    object->m_nGradientStyle = 12;
    const wxString colour = "   background-color: #010203;" + kEnd;

    // With an empty library only the colour is written.
    object->m_strGradientName = "Sunset";
    EXPECT_EQ(object->GetBackgroundHTML(), colour);

    CGradientColor aqua, sunset;
    aqua.SetName("Aqua");
    aqua.AddColor(wxColour(0, 255, 255), 0.0);
    aqua.AddColor(wxColour(0, 0, 255), 1.0);
    sunset.SetName("Sunset");
    sunset.AddColor(wxColour(255, 128, 0), 0.0);
    sunset.AddColor(wxColour(128, 0, 0), 0.35);
    sunset.AddColor(wxColour(0, 0, 0), 1.0);
    // The order matters: Aqua has to be first to be the fallback, and Sunset second, so that
    // finding it by name cannot be mistaken for that fallback.
    library.Add(aqua);
    library.Add(sunset);

    object->m_strGradientName = "sunset"; // names are compared ignoring case
    EXPECT_EQ(object->GetBackgroundHTML(), colour + sunset.GetCSS(12));
    // A name the library does not know takes its first gradient.
    object->m_strGradientName = "No such gradient";
    EXPECT_EQ(object->GetBackgroundHTML(), colour + aqua.GetCSS(12));
    library.DoEmpty();
}

// The file name is made of the page name, the object's ID and a fixed ending, joined by
// underscores. Slashes and backslashes in either part become underscores: a/b\c gives a_b_c and
// ../../x gives .._.._x. The dots may stay, because without a separator they are only characters
// of one file name.
TEST(BackgroundCss, GeneratedFileNameNeverLeavesItsFolder)
{
    CTestSite site("index");
    CBriselObject* object = site.Add(new CBriselObject(wxRect(0, 0, 20, 20)), "Text1");
    EXPECT_EQ(object->GetBackgroundFileName(), "index_Text1_bkgrnd.png");

    object->m_strID = "../../x";
    site.m_pItem->m_strName = "a/b\\c";
    const wxString name = object->GetBackgroundFileName();
    EXPECT_EQ(name, "a_b_c_.._.._x_bkgrnd.png");
    EXPECT_FALSE(name.Contains("/"));
}
