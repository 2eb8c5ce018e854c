// The panel menu's model and output: defaults, the record and copying, the
// icon as an asset and its placement, the canvas drawing, the markup, the
// plug-in call per option, the style sheet and the breakpoint rule, the
// inspector rows and their background-mode visibility, and global replace.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/ObjectTestPage.h"
#include "objects/TextMeasurer.h"
#include "objects/menu/WebPanelMenu.h"
#include "objects/menu/ui/NavigationBarItemsProperty.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

#include <cstdlib>
#include <memory>

namespace
{
// wxVariant has no constructor for a colour, so the value goes in through the stream operator that
// wxWidgets declares for wxColour.
wxVariant ColourValue(const wxColour& colour)
{
    wxVariant value;
    value << colour;
    return value;
}

// Counts occurrences that do not overlap: after each hit the search goes on behind the whole part,
// so "aa" is found once in "aaa". The part must not be empty, because the search moves forward by
// its length.
size_t Count(const wxString& text, const wxString& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + part.length()))
        ++n;
    return n;
}

// Writes the characters as plain bytes, with no change of line ends or encoding, and hands back
// the helper's result so that callers can assert on it.
bool WriteText(const wxString& path, const std::string& text)
{
    return testutil::WriteFileBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

// Makes a picture that is pure red in every pixel, so a drawing test can tell the icon from fill,
// border and caption by colour alone. wxWidgets needs its PNG handler registered before this runs.
wxString Png(testutil::CTempDir& dir, const wxString& name, int w, int h)
{
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), 255, 0, 0);
    const wxString path = dir.File(name);
    image.SaveFile(path, wxBITMAP_TYPE_PNG);
    return path;
}
} // namespace

// Works on a menu with no page or view behind it, so what is checked here must hold for the bare
// object.
TEST(PanelMenu, NewMenuHasItsDefaultsAndItsIconAsTheOnlyAsset)
{
    CWebPanelMenu menu(wxRect(0, 0, 100, 40));
    EXPECT_EQ(menu.GetName(), "PanelMenu");
    EXPECT_EQ(menu.GetImageIndex(), 78);
    ASSERT_EQ(menu.m_arrItems.GetCount(), 5u);
    // An entry is one string whose fields are split by bars. Text comes first, then the link and
    // the target; the two bars here leave link and target empty.
    EXPECT_EQ(menu.m_arrItems[1], "About Me||");
    EXPECT_EQ(menu.m_buttonText, "Panel Menu");
    EXPECT_EQ(menu.m_nFillType, 1);
    EXPECT_EQ(menu.m_nAnimation, 1);
    EXPECT_EQ(menu.m_nAnimationDuration, 200);
    EXPECT_TRUE(menu.m_dismissible);
    EXPECT_EQ(menu.m_panelWidth, "250");
    EXPECT_TRUE(menu.IsResponsive());
    EXPECT_TRUE(menu.UseDIV());
    // The button fills its box: the page sees neither padding nor border.
    EXPECT_EQ(menu.GetPaddingLeft() + menu.GetPaddingTop() + menu.GetPaddingRight() + menu.GetPaddingBottom(), 0);
    EXPECT_EQ(menu.GetBoxBorderWidth(), 0);
    // The space around the link text has fields of its own. That is how the base padding checked
    // above can be 0 while the links still get 10.
    EXPECT_EQ(menu.m_linkPaddingLeft, 10);
    // With no icon set, and no default entry naming a local file, there is nothing to publish
    // along with the page.
    EXPECT_EQ(menu.GetAssetCount(), 0);
    // The icon, then the entries' local files.
    menu.m_iconFile = "/tmp/old.png";
    wxString icon = "/tmp/icon.png";
    // Index 0 is the icon as long as one is set. Setting it must replace the old path, keep the
    // count at 1 and raise the flag for changed assets.
    menu.SetAssetFileName(0, icon);
    EXPECT_EQ(menu.m_iconFile, icon);
    EXPECT_EQ(menu.GetAssetCount(), 1);
    EXPECT_EQ(menu.GetAssetFileName(0), icon);
    EXPECT_TRUE(menu.m_bAssetsModified);
    menu.m_arrItems.Add("Paper|file:///tmp/paper.pdf||");
    // An entry counts as an asset once its link is a file URL. Its index follows the icon's, and
    // the name comes back as a plain path without the scheme.
    EXPECT_EQ(menu.GetAssetCount(), 2);
    EXPECT_EQ(menu.GetAssetFileName(1), "/tmp/paper.pdf");
    wxString moved = "/tmp/moved.pdf";
    // Index 1 has to be written back into the entry's link, not into the icon field; the two
    // checks below tell these apart.
    menu.SetAssetFileName(1, moved);
    EXPECT_EQ(menu.GetAssetFileName(1), moved);
    EXPECT_EQ(menu.m_iconFile, icon);
    // The menu does not grow or shrink to its content: the rectangle must come out of this call as
    // it went in.
    menu.ResizeRectTracker();
    EXPECT_EQ(menu.m_rect, wxRect(0, 0, 100, 40));
}

// Sets fields to values that mostly differ from the defaults first, since a field that gets lost
// on the way would otherwise go unnoticed: the fresh menu would already hold the expected value.
TEST(PanelMenu, RecordRoundTripsAndTheMenuPartWinsOverTheBase)
{
    CWebPanelMenu menu(wxRect(5, 6, 120, 44));
    menu.m_buttonText = "Menu <&>";
    menu.m_panelPosition = 3;
    menu.m_displayMode = 1;
    menu.m_easing = 7;
    menu.m_iconFile = "/nowhere/icon.png";
    menu.m_iconPosition = 2;
    menu.m_imageWidth = 24;
    menu.m_imageHeight = 16;
    menu.m_gradientNameHover = "Aqua";
    menu.m_textColorHover = wxColour(1, 1, 1);
    menu.m_nGradientStyle = 15;
    menu.m_linkPaddingTop = 4;
    const std::vector<unsigned char> record = testutil::StoreRecord(menu);
    CWebPanelMenu read;
    ASSERT_TRUE(testutil::LoadRecord(record, read));
    // Storing the loaded menu again must give the same bytes. This covers the fields that are not
    // compared one by one below.
    EXPECT_EQ(testutil::StoreRecord(read), record);
    EXPECT_EQ(read.m_buttonText, "Menu <&>");
    EXPECT_EQ(read.m_imageWidth, 24);
    EXPECT_EQ(read.m_nGradientStyle, 15);
    EXPECT_EQ(read.m_linkPaddingTop, 4);
    // The link padding of 4 must not leak into the base padding. They are separate values in the
    // record, and the base one stays 0.
    EXPECT_EQ(read.m_nPaddingTop, 0);
    // Clone returns a base pointer that the caller owns, hence the unique_ptr. The cast below only
    // borrows from it and must not outlive it.
    std::unique_ptr<CBriselObject> copy(menu.Clone(nullptr, nullptr));
    auto* clone = static_cast<CWebPanelMenu*>(copy.get());
    EXPECT_EQ(clone->m_buttonText, menu.m_buttonText);
    EXPECT_EQ(clone->m_iconFile, menu.m_iconFile);
    EXPECT_EQ(clone->m_easing, 7);
    EXPECT_EQ(clone->m_strFontFamily, menu.m_strFontFamily);

    // Cut anywhere, the record fails cleanly.
    for (size_t cut = 0; cut < record.size(); cut += 37)
    {
        // The cuts fall at 0, 37, 74 and so on, always short of the full size, so each part lacks
        // at least one byte and loading must report failure. The empty record is the first case.
        std::vector<unsigned char> part(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(cut));
        // A new menu each round, so nothing read from an earlier part can influence the next one.
        CWebPanelMenu damaged;
        EXPECT_FALSE(testutil::LoadRecord(part, damaged)) << cut;
    }
}

TEST(PanelMenu, IconPlacementOnEachSide)
{
    const wxRect button(10, 20, 100, 60);
    const wxSize icon(20, 20);
    // Worked for the left side, position 0: the icon's x is 10 + 16 = 26 and its y is 20 + (60 -
    // 20) / 2 = 40. The caption starts behind it at 46 and keeps 110 - 46 = 64 of the width.
    // Position 7 stands for no known side: the icon goes to the button's corner and the caption
    // keeps the whole button.
    const struct
    {
        int position;
        wxPoint at;
        wxRect caption;
    } cases[] = {
        {0, {26, 40}, {46, 20, 64, 60}},
        {1, {74, 40}, {10, 20, 64, 60}},
        {2, {50, 36}, {10, 56, 100, 24}},
        {3, {50, 43}, {10, 20, 100, 24}},
        {7, {10, 20}, {10, 20, 100, 60}},
    };
    for (const auto& c : cases)
    {
        // The last argument is the offset, the gap between the icon and the button edge it stands
        // at. On the right this gives 110 - 16 - 20 = 74, which is also where the caption has to
        // end.
        const CWebPanelMenu::SIconPlacement place = CWebPanelMenu::PlaceIcon(button, icon, c.position, 16);
        EXPECT_EQ(place.icon, c.at) << c.position;
        EXPECT_EQ(place.caption, c.caption) << c.position;
        // Every icon stays inside its button.
        if (c.position <= 3)
        {
            EXPECT_TRUE(button.Contains(wxRect(place.icon, icon))) << c.position;
        }
    }
}

// Checks single pixels of one menu drawn again and again while its settings change, so each step
// builds on the state the earlier ones left.
TEST(PanelMenu, DrawsTheButtonAndItsIconOnce)
{
    testutil::CTempDir dir;
    CWebPanelMenu menu(wxRect(0, 0, 100, 60));
    menu.m_nFillType = 0;
    menu.m_colFill = wxColour(10, 200, 30);
    wxBitmap bitmap(120, 80);
    // Captures by reference, so each call shows the menu's current settings. The bitmap is cleared
    // to black first; without that, pixels of the previous drawing would show through wherever the
    // menu paints nothing.
    auto draw = [&]() {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        menu.Draw(&dc);
        // The bitmap has to leave the device context before it is converted, because its pixels
        // cannot be relied on while it is still selected.
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    };
    wxImage image = draw();
    // The point (5, 30) lies inside the left edge, past the border of one pixel, and so shows the
    // fill. The point (50, 0) below lies on the top edge and shows the border.
    EXPECT_EQ(wxColour(image.GetRed(5, 30), image.GetGreen(5, 30), image.GetBlue(5, 30)), wxColour(10, 200, 30));
    // The border is drawn smoothed: dark, and not the fill.
    EXPECT_LT(image.GetRed(50, 0) + image.GetGreen(50, 0) + image.GetBlue(50, 0), 3 * 80);
    EXPECT_NE(image.GetGreen(50, 0), 200);
    // The transparent colour paints nothing.
    menu.m_colFill = CWebPanelMenu::Transparent;
    image = draw();
    // Black is the cleared background, so the fill has painted nothing here.
    EXPECT_EQ(wxColour(image.GetRed(5, 30), image.GetGreen(5, 30), image.GetBlue(5, 30)), *wxBLACK);
    // An icon at the top with offset 16: 20 x 20 at (40, 16).
    menu.m_iconFile = Png(dir, "icon.png", 20, 20);
    menu.m_iconPosition = 2;
    image = draw();
    // The point (45, 20) lies inside the icon, which covers x 40 to 59 and y 16 to 35. The fill is
    // still transparent, so pure red can only come from the picture.
    EXPECT_EQ(image.GetRed(45, 20), 255);
    EXPECT_EQ(image.GetGreen(45, 20), 0);
    // The test never sets these sizes; they are taken from the picture file, and later steps rely
    // on them being kept.
    EXPECT_EQ(menu.m_imageWidth, 20);
    EXPECT_EQ(menu.m_imageHeight, 20);
    // A missing icon is tried once per name and draws nothing.
    wxString missing = dir.File("none.png");
    menu.SetAssetFileName(0, missing);
    image = draw();
    // With no file to measure, the size from the last good icon is the answer, not 0 x 0.
    EXPECT_EQ(menu.MeasureIcon(), wxSize(20, 20)) << "the stored size stays";
    // A file that is no picture: no message box, no icon.
    const wxString broken = dir.File("broken.png");
    // The file has to exist, or the next drawing would only repeat the missing file case.
    ASSERT_TRUE(WriteText(broken, "not a picture"));
    wxString brokenName = broken;
    menu.SetAssetFileName(0, brokenName);
    draw();
    // Gradient modes, radius and the last gradient styles draw too.
    for (int mode : {1, 2})
        for (int radius : {0, 8})
            for (int style : {0, 16})
            {
                // Eight combinations in all: two modes, two radii and two styles. No pixels are
                // compared; the drawing must get through and leave the settings alone, which the
                // two checks after it confirm.
                menu.m_nFillType = mode;
                menu.m_nBorderRadius = radius;
                menu.m_nGradientStyle = style;
                draw();
                EXPECT_EQ(menu.m_nFillType, mode);
                EXPECT_EQ(menu.m_nGradientStyle, style);
            }
}

// Covers the three things the menu adds to a page: its markup, the script call that turns the
// markup into a panel, and the script files that call needs.
TEST(PanelMenu, MarkupAndScriptFollowTheOptions)
{
    CWebPanelMenu menu(wxRect(0, 0, 120, 40));
    menu.m_strID = "PanelMenu1";
    wxString html = menu.GetHTMLCode(false);
    // The sizes are the box less a border of 1 on both sides: 120 - 2 = 118 and 40 - 2 = 38. The
    // line height equals the height, which centres a one-line caption. The link's target is the id
    // of the list's div.
    EXPECT_TRUE(html.StartsWith("<a href=\"#PanelMenu1_markup\" id=\"PanelMenu1\" style=\"line-height:38px;width:118px;"
                                "height:38px\">Panel Menu</a>\r\n<div id=\"PanelMenu1_markup\">\r\n<ul>\r\n"
                                "   <li><a href=\"\">Home</a></li>\r\n"))
        << html;
    EXPECT_TRUE(html.EndsWith("</ul>\r\n</div>\r\n")) << html;
    EXPECT_EQ(menu.GetDocumentReadyScript(),
              "   $(\"#PanelMenu1\").panel({animate: true, animationDuration: 200, animationEasing: 'linear', "
              "dismissible: true, display: 'push', position: 'left'});\r\n");
    EXPECT_TRUE(menu.GetHeaderHTML().empty());

    menu.m_buttonText.clear();
    menu.m_arrItems.Clear();
    // Every field holds characters that have a meaning in HTML. The fourth field, the picture,
    // leaves no trace in the expected markup; the fifth becomes the title.
    menu.m_arrItems.Add("A <b>&|http://example.com/?a=1&b=2|_blank\">|img.png|Say \"hi\"");
    // An entry without any text or link must still give a list row, not be skipped.
    menu.m_arrItems.Add("");
    menu.m_nMarginLeft = 5;
    menu.m_iconFile = "/nowhere/icon.png";
    menu.m_imageWidth = 24;
    menu.m_iconOffset = 10;
    html = menu.GetHTMLCode(false);
    // The width is 120 - 2 for the border - 5 for the margin - 24 for the icon - 10 for its offset
    // = 79. The icon file does not exist, so its stored width counts. An empty caption is written
    // as a hard space, so the link keeps some content.
    EXPECT_TRUE(html.Contains("style=\"line-height:38px;width:79px;height:38px\">&nbsp;</a>")) << html;
    EXPECT_TRUE(html.Contains("<li><a href=\"http://example.com/?a=1&amp;b=2\" target=\"_blank&quot;&gt;\" "
                              "title=\"Say &quot;hi&quot;\">A &lt;b&gt;&amp;</a></li>"))
        << html;
    EXPECT_TRUE(html.Contains("   <li><a href=\"\"></a></li>\r\n")) << html;
    menu.m_arrItems.Clear();
    EXPECT_TRUE(menu.GetHTMLCode(false).Contains("<ul>\r\n</ul>\r\n")) << menu.GetHTMLCode(false);
    // Borders, margins and icon larger than the box: no negative sizes.
    menu.m_rect = wxRect(0, 0, 3, 3);
    // The height is 3 - 2 = 1. The width would be 3 - 2 - 5 - 24 - 10 = -38 and is held at 0,
    // since CSS rejects a negative width.
    EXPECT_TRUE(menu.GetHTMLCode(false).Contains("line-height:1px;width:0px;height:1px")) << menu.GetHTMLCode(false);

    // Easing 0 is linear, as seen above, and 1 and 2 both give swing. Display 5 and position 9 lie
    // outside the known choices and must give an empty name. The first row also covers the start
    // of the call; the others begin at the easing.
    const struct
    {
        int animation, easing, display, position;
        bool dismissible;
        const char* expected;
    } cases[] = {
        {0, 1, 1, 1, false, "animate: false, animationDuration: 200, animationEasing: 'swing', dismissible: false, "
                            "display: 'overlay', position: 'right'"},
        {1, 2, 0, 2, true, "animationEasing: 'swing', dismissible: true, display: 'push', position: 'top'"},
        {1, 3, 5, 3, true, "animationEasing: 'easeInQuad', dismissible: true, display: '', position: 'bottom'"},
        {1, 32, 0, 9, true, "animationEasing: 'easeInOutBounce', dismissible: true, display: 'push', position: ''"},
    };
    for (const auto& c : cases)
    {
        menu.m_nAnimation = c.animation;
        menu.m_easing = c.easing;
        menu.m_displayMode = c.display;
        menu.m_panelPosition = c.position;
        menu.m_dismissible = c.dismissible;
        EXPECT_TRUE(menu.GetDocumentReadyScript().Contains(c.expected)) << menu.GetDocumentReadyScript();
    }
    wxArrayString files;
    menu.m_easing = 0;
    menu.IncludeResource(files);
    // Linear easing gets by with two files.
    EXPECT_EQ(files.GetCount(), 2u);
    // Easing 4 lies beyond linear and swing, the only two that jQuery itself brings along, so the
    // effects script has to join the list.
    menu.m_easing = 4;
    menu.IncludeResource(files);
    menu.IncludeResource(files);
    // The same array went through three calls. A count of 3 shows that files already listed are
    // not added a second time.
    ASSERT_EQ(files.GetCount(), 3u);
    EXPECT_EQ(files[2], "jquery.ui.effect.min.js");

    // Hostile names stay in their attribute and their script string.
    menu.m_strID = "x');alert(1);('\"><b>";
    // The name tries to close the attribute with a double quote and then open a tag of its own.
    // The tag must not come out as markup.
    EXPECT_FALSE(menu.GetHTMLCode(false).Contains("<b>")) << menu.GetHTMLCode(false);
    // An assertion, so a machine without node fails here with a clear message. The redirection
    // expects a POSIX shell.
    ASSERT_EQ(std::system("node --version > /dev/null 2>&1"), 0) << "node is needed";
    testutil::CTempDir dir;
    const wxString file = dir.File("s.js");
    ASSERT_TRUE(WriteText(file, ("var $ = function() {};\n$(function() {\n" + menu.GetDocumentReadyScript() + "});\n")
                                    .utf8_string()));
    // With --check, node parses the file but does not run it. A double quote written as it is
    // would end the selector string early and leave text behind that is no valid script, so the
    // exit code would not be 0.
    EXPECT_EQ(std::system(("node --check '" + file.utf8_string() + "'").c_str()), 0) << menu.GetDocumentReadyScript();
}

// One menu is changed step by step, and the sheet is built anew after each change. Settings from
// an earlier step stay in force until they are set again.
TEST(PanelMenu, StyleSheetFollowsTheSettings)
{
    CWebPanelMenu menu(wxRect(0, 0, 120, 40));
    menu.m_strID = "PanelMenu1";
    wxString css = menu.GetCSS();
    // One rule serves both the button and the list links, so they share colour, border and
    // background.
    EXPECT_TRUE(css.StartsWith("#bz_PanelMenu1 a, #PanelMenu1_markup li a\r\n{\r\n   display: block;\r\n"
                               "   color: #F7F7F7;\r\n   border: 1px #2E2E2E solid;\r\n   background-color: #3E3E3E;\r\n"))
        << css;
    EXPECT_TRUE(css.Contains("linear-gradient")) << css;
    EXPECT_FALSE(css.Contains("-moz-border-radius")) << css;
    // A width typed without a unit gets px. Of the two position lines a browser uses the last one
    // it understands, so fixed wins over absolute. A panel at the side takes the full height and
    // the set width.
    EXPECT_TRUE(css.Contains("#PanelMenu1_panel\r\n{\r\n   background-color: #3E3E3E;\r\n   display: none;\r\n"
                             "   position: absolute;\r\n   position: fixed;\r\n   top: 0;\r\n   height: 100%;\r\n"
                             "   width: 250px;\r\n   z-index: 9999;\r\n}\r\n"))
        << css;
    EXPECT_TRUE(css.Contains("#PanelMenu1_markup li a, #PanelMenu1_markup li a:hover\r\n{\r\n   padding: 10px 10px 10px "
                             "10px;\r\n   border-width: 0;\r\n   border-bottom-width: 1px;\r\n"))
        << css;
    // The :after rule exists for the icon alone, and .active for marking the current page. Neither
    // is in use yet, so neither may be in the sheet.
    EXPECT_FALSE(css.Contains(":after")) << css;
    EXPECT_FALSE(css.Contains(".active")) << css;

    menu.m_nBorderStyle = 0;
    menu.m_nBorderWidth = 3;
    menu.m_nBorderRadius = 5;
    menu.m_nFillType = 0;
    menu.m_colFill = CWebPanelMenu::Transparent;
    menu.m_bHoverCurrentPage = true;
    menu.m_panelPosition = 2;
    menu.m_nOpacity = 50;
    css = menu.GetCSS();
    // Border style 0 means none, and then the normal rule writes both the width of 3 and the
    // radius of 5 as 0.
    EXPECT_TRUE(css.Contains("   border: 0px #2E2E2E none;\r\n   -moz-border-radius: 0px;\r\n")) << css;
    EXPECT_TRUE(css.Contains("   border: 3px #2E2E2E none;\r\n}")) << "the hover rule keeps the width:\n" << css;
    // The two places are the shared link rule and the panel itself, which take the same fill
    // colour.
    EXPECT_EQ(Count(css, "background-color: transparent;"), 2u) << css;
    EXPECT_FALSE(css.Contains("gradient")) << css;
    EXPECT_TRUE(css.Contains("#bz_PanelMenu1 a:hover, #PanelMenu1_markup li a:hover, #PanelMenu1_markup li .active")) << css;
    // At position 2, the top, the panel spans the page, so the width setting is not used. An
    // opacity of 50 percent is written as 0.50.
    EXPECT_TRUE(css.Contains("   width: 100%;\r\n   z-index: 9999;\r\n   opacity: 0.50;")) << css;

    // The panel width: a number with its unit, anything else made a number.
    const struct
    {
        // The leading number is kept, decimals included, with its unit if that is a known one;
        // whatever follows is dropped. Spaces around it do not matter, and text with no number
        // falls back to 250px.
        const char* typed;
        const char* written;
    } widths[] = {{"250", "250px"}, {"40%", "40%"}, {"20em", "20em"}, {"12pt", "12pt"}, {"1px;}</style>", "1px"},
                  {"abc", "250px"}, {"", "250px"}, {" 300 ", "300px"}, {"2.5em", "2.5em"}};
    for (const auto& w : widths)
    {
        menu.m_panelWidth = w.typed;
        EXPECT_EQ(menu.PanelWidthCSS(), w.written) << w.typed;
    }
    // Back to the left side first: a panel at the top is written with 100%, so the typed width
    // would not reach the sheet and the check would prove nothing.
    menu.m_panelPosition = 0;
    menu.m_panelWidth = "1px;}</style><script>";
    EXPECT_FALSE(menu.GetCSS().Contains("</style>"));

    // An icon of 24 x 16 at the left, offset 16.
    testutil::CTempDir dir;
    menu.m_iconFile = Png(dir, "icon.png", 24, 16);
    css = menu.GetCSS();
    // The room kept free for the icon is offset plus width: 16 + 24 = 40.
    EXPECT_TRUE(css.Contains("#PanelMenu1\r\n{\r\n   position: relative;\r\n   padding-left: 40px;\r\n}")) << css;
    // The icon is centred by placing its top at 50% and pulling it up by half its height, 16 / 2 =
    // 8.
    EXPECT_TRUE(css.Contains("#PanelMenu1:after\r\n{\r\n   content: \"\";\r\n   display: block;\r\n   position: absolute;\r\n"
                             "   top: 50%;\r\n   left: 16px;\r\n   width: 24px;\r\n   height: 16px;\r\n"
                             "   margin-top: -8px;\r\n"))
        << css;
    // Either path passes, with or without the images folder.
    EXPECT_TRUE(css.Contains("background-image: url('images/icon.png');") || css.Contains("background-image: url('icon.png');"))
        << css;
    // Right and bottom icons stand inside the button.
    menu.m_iconPosition = 1;
    EXPECT_TRUE(menu.GetCSS().Contains("   right: 16px;\r\n")) << menu.GetCSS();
    menu.m_iconPosition = 3;
    // The icon has a fixed height, and a set top would then win over bottom in CSS. Writing top as
    // auto lets the bottom offset take effect.
    EXPECT_TRUE(menu.GetCSS().Contains("   bottom: 16px;\r\n   top: auto;\r\n")) << menu.GetCSS();
    // A file that is not there: sizes 0, the offset alone.
    wxString none = dir.File("none.png");
    menu.SetAssetFileName(0, none);
    // The sizes of the previous icon stay stored when the file name changes, so they are cleared
    // by hand to get the case of an unknown size.
    menu.m_imageWidth = menu.m_imageHeight = 0;
    menu.m_iconPosition = 0;
    EXPECT_TRUE(menu.GetCSS().Contains("   padding-left: 16px;\r\n")) << menu.GetCSS();
    EXPECT_TRUE(menu.GetCSS().Contains("   margin-top: -0px;\r\n")) << menu.GetCSS();

    // A breakpoint: 300 x 40, border 1, no margins, no icon.
    menu.m_iconFile.clear();
    menu.m_nBorderWidth = 1;
    // The border takes 1 from each side: 300 - 2 = 298 and 40 - 2 = 38. The result is the bare
    // rule; neither the 480 nor a media query around it appears.
    EXPECT_EQ(menu.GetBreakPointCSS(300, 40, 480, 0),
              "#PanelMenu1\r\n{\r\n   line-height: 38px;\r\n   width: 298px;\r\n   height: 38px;\r\n}\r\n");
}

// Drives the rows without a main window: the grid sits in a frame that is never shown, and the
// test itself passes each changed row to the menu.
TEST(PanelMenu, RowsFollowTheBackgroundModeAndReachTheirFields)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Rows");
    wxPropertyGridManager* manager = new wxPropertyGridManager(frame, wxID_ANY);
    wxPropertyGridPage* page = manager->AddPage("Properties");
    CWebPanelMenu menu(wxRect(0, 0, 100, 40));
    // The menu gets a substitute view before its rows are built, as there is no real canvas here.
    menu.m_pView = objecttest::FakeView();
    menu.PopulatePropertyGrid(page);
    wxPropertyGrid* grid = manager->GetGrid();
    // A row that does not exist counts as hidden. That cannot mask a missing row, because every
    // name in the list below has to be visible in at least one mode.
    auto visible = [&](const char* name) {
        wxPGProperty* row = grid->GetPropertyByName(name);
        return row && row->IsVisible();
    };
    const char* const rows[] = {"Background Color", "Background Color Hover", "Gradient Color", "Gradient Color Hover",
                                "Gradient Style", "Gradient Name", "Gradient Name Hover"};
    // Mode 1 shows both colour pairs and the style, mode 0 only the plain pair, and mode 2 the
    // style with the two gradient names.
    const struct
    {
        int mode;
        bool shown[7];
    } modes[] = {{1, {true, true, true, true, true, false, false}},
                 {0, {true, true, false, false, false, false, false}},
                 {2, {false, false, false, false, true, true, true}}};
    // Setting a row's value in code changes the grid only. ApplyValue is the step that carries it
    // into the menu and updates which rows are shown. A missing row is reported and skipped, so
    // the remaining rows are still tried.
    auto set = [&](const char* name, const wxVariant& value) {
        wxPGProperty* row = grid->GetPropertyByName(name);
        EXPECT_NE(row, nullptr) << name;
        if (!row)
            return;
        row->SetValue(value);
        menu.ApplyValue(row);
    };
    for (const auto& m : modes)
    {
        set("Background Mode", long(m.mode));
        EXPECT_EQ(menu.m_nFillType, m.mode);
        for (size_t i = 0; i < 7; ++i)
            EXPECT_EQ(visible(rows[i]), m.shown[i]) << m.mode << " " << rows[i];
    }
    // The panel's side and the object's position are two rows.
    ASSERT_NE(grid->GetPropertyByName("Panel Position"), nullptr);
    // Rows are found by name, which must be unique in the grid, while the label is only what the
    // user reads. That is why this row can be labelled like the object's own position row.
    EXPECT_EQ(grid->GetPropertyByName("Panel Position")->GetLabel(), _("Position"));
    ASSERT_NE(grid->GetPropertyByName("Position"), nullptr);
    set("Panel Position", 3L);
    set("Display", 1L);
    set("Dismissible", false);
    set("Easing", 5L);
    set("Timing", 700L);
    set("Icon Position", 1L);
    set("Icon Offset", 4L);
    set("Padding.left", 3L);
    set("Border Radius", 6L);
    set("Text Color Hover", ColourValue(wxColour(1, 2, 3)));
    set("Button Text", wxVariant(wxString("Go")));
    set("Panel Width", wxVariant(wxString("40%")));
    // The fields are read only after all rows were applied, so a row that wrote into another one's
    // field would show up here.
    EXPECT_EQ(menu.m_panelPosition, 3);
    EXPECT_EQ(menu.m_displayMode, 1);
    EXPECT_FALSE(menu.m_dismissible);
    EXPECT_EQ(menu.m_easing, 5);
    EXPECT_EQ(menu.m_nAnimationDuration, 700);
    EXPECT_EQ(menu.m_iconPosition, 1);
    EXPECT_EQ(menu.m_iconOffset, 4);
    EXPECT_EQ(menu.m_linkPaddingLeft, 3);
    // The row called Padding.left belongs to the links here; the base padding stays at 0.
    EXPECT_EQ(menu.m_nPaddingLeft, 0);
    EXPECT_EQ(menu.m_nBorderRadius, 6);
    EXPECT_EQ(menu.m_textColorHover, wxColour(1, 2, 3));
    EXPECT_EQ(menu.m_buttonText, "Go");
    EXPECT_EQ(menu.m_panelWidth, "40%");
    EXPECT_EQ(menu.m_rect, wxRect(0, 0, 100, 40)) << "the base's position row was not touched";

    auto* items = dynamic_cast<wxNavigationBarItemsProperty*>(grid->GetPropertyByName("Items"));
    ASSERT_NE(items, nullptr);
    // The entries are changed inside the property itself, as its dialog would do, and ApplyValue
    // then copies them over the menu's five defaults.
    items->m_arrItems.Clear();
    items->m_arrItems.Add("Only|http://example.com/||");
    EXPECT_TRUE(menu.ApplyValue(items));
    ASSERT_EQ(menu.m_arrItems.GetCount(), 1u);
    // The manager is a child window and goes with the frame. Top-level windows are destroyed this
    // way and not with delete, because events may still be waiting for them.
    frame->Destroy();
}

// Kind 0 replaces everywhere, 1 in fills, 2 in borders and 4 in text.
TEST(PanelMenu, GlobalColourReplaceByKind)
{
    const wxColour old(1, 2, 3), now(4, 5, 6);
    for (int kind : {0, 1, 2, 4})
    {
        CWebPanelMenu menu;
        // All colours start out equal, so only the kind can decide which of them change.
        menu.m_colText = menu.m_textColorHover = menu.m_colFill = menu.m_colFill2 = menu.m_bkColorHover =
            menu.m_gradientColorHover = menu.m_colBorder = menu.m_borderColorHover = old;
        menu.ReplaceColor(old, now, kind);
        // Each flag says whether its group should have changed. Comparing against it tests both
        // directions: with kind 4, text must change and fills and borders must not.
        const bool text = kind == 0 || kind == 4, fill = kind == 0 || kind == 1, border = kind == 0 || kind == 2;
        EXPECT_EQ(menu.m_textColorHover == now, text) << kind;
        EXPECT_EQ(menu.m_colText == now, text) << kind;
        EXPECT_EQ(menu.m_bkColorHover == now, fill) << kind;
        EXPECT_EQ(menu.m_gradientColorHover == now, fill) << kind;
        EXPECT_EQ(menu.m_colFill2 == now, fill) << kind;
        EXPECT_EQ(menu.m_borderColorHover == now, border) << kind;
    }
}
