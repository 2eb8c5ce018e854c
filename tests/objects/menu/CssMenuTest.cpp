// The CSS menu: defaults, the record, copying, the canvas layout with fixed
// metrics and its minimum size, drawing, the markup, the style rules per
// background mode, size mode and layout, the breakpoint rules, hostile
// texts, the rows and their changes and find and replace.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"
#include "app/BriselApp.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/GradientColor.h"
#include "objects/ObjectTestPage.h"
#include "objects/TextMeasurer.h"
#include "objects/menu/MenuItemString.h"
#include "objects/menu/WebCssMenu.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

#include <cmath>
#include <memory>
#include <regex>

namespace
{
struct CFixedMetrics
{
    CFixedMetrics()
    {
        SetTextMeasurer([](const wxString& text, const wxFont&) {
            return wxSize(7 * static_cast<int>(text.length()), 12);
        });
    }
    ~CFixedMetrics() { SetTextMeasurer(nullptr); }
};

// The declarations of the rule whose selector is exactly selector.
wxString Rule(const wxString& css, const wxString& selector)
{
    const wxString head = selector + "\r\n{\r\n";
    const int at = css.Find(head);
    if (at == wxNOT_FOUND)
        return wxString();
    const wxString rest = css.Mid(static_cast<size_t>(at) + head.length());
    return rest.BeforeFirst('}');
}

CWebCssMenu* NewMenu(objecttest::CTestPage& page, const wxRect& rect)
{
    CWebCssMenu* menu = page.Add(new CWebCssMenu(rect), 1);
    menu->m_strID = "Css";
    menu->m_strFontFamily = "Arial";
    menu->m_nFontSize = 10;
    return menu;
}

// The record of object with the flags a copy need not share (the change
// flags, the kept reserved number, the skip-own-files flag) cleared.
std::vector<unsigned char> RecordAsCopied(CBriselObject& object)
{
    object.m_nReserved = -1;
    object.m_bSkipOwnFiles = object.m_bAssetsModified = object.m_bFilesModified = false;
    return testutil::StoreRecord(object);
}
} // namespace

TEST(CssMenu, ANewMenuHasItsDefaultsAndKeepsItsRecord)
{
    objecttest::CTestPage page;
    CWebCssMenu* menu = NewMenu(page, wxRect(0, 0, 0, 0));
    EXPECT_EQ(menu->m_arrItems[0], "Button 1||||");
    EXPECT_EQ(menu->m_arrItems.GetCount(), 4u);
    EXPECT_EQ(menu->GetName(), "CssMenu");
    EXPECT_EQ(menu->GetImageIndex(), 46);
    EXPECT_EQ(menu->GetBkColor(), "");
    EXPECT_EQ(menu->m_nFillType, CWebCssMenu::BackgroundGradient);
    EXPECT_EQ(menu->m_strGradientHoverName, "Aqua");
    EXPECT_EQ(menu->m_colBorderHover, wxColour(175, 184, 199));
    EXPECT_EQ(menu->GetBorderLeftWidth() + menu->GetBorderTopWidth() + menu->GetBorderRightWidth() +
                  menu->GetBorderBottomWidth(),
              0);
    for (int layout = 0; layout < 3; ++layout)
    {
        menu->m_nLayout = layout;
        EXPECT_EQ(menu->IsResponsive(), layout == 2);
    }

    menu->m_nVerticalAlign = 1;
    menu->m_nButtonSizeMode = 2;
    menu->m_nButtonHeight = 33;
    menu->m_colFillHover = wxColour(1, 2, 3);
    menu->m_strGradientHoverName = "Sunset";
    menu->m_nPaddingLeftNav = 9;
    const std::vector<unsigned char> bytes = testutil::StoreRecord(*menu);
    CWebCssMenu back;
    ASSERT_TRUE(testutil::LoadRecord(bytes, back));
    EXPECT_EQ(back.m_nVerticalAlign, 0) << "always 0 after reading";
    EXPECT_EQ(back.m_nLayout, 2) << "the responsive layout survives the bar's record";
    EXPECT_EQ(back.m_nButtonHeight, 33);
    EXPECT_EQ(back.m_strGradientHoverName, "Sunset");
    EXPECT_EQ(back.m_nPaddingLeftNav, 9);
    back.m_nVerticalAlign = 1;
    EXPECT_EQ(testutil::StoreRecord(back), bytes);
    // The own part restores the paddings also for files older than the
    // bar's own paddings.
    CWebCssMenu old;
    ASSERT_TRUE(testutil::LoadWith(bytes, 300, [&](wxSerialize& ar) { old.Serialize(ar); }));
    EXPECT_EQ(old.m_nPaddingLeftNav, 9);

    std::unique_ptr<CBriselObject> copy(menu->Clone(nullptr, nullptr));
    EXPECT_EQ(RecordAsCopied(*copy), RecordAsCopied(*menu));
    EXPECT_EQ(copy->m_strID, "Css");

    std::vector<unsigned char> cut(bytes.begin(), bytes.end() - 7);
    CWebCssMenu damaged;
    EXPECT_FALSE(testutil::LoadRecord(cut, damaged));
}

TEST(CssMenu, LaysOutTheButtonsAsTheCanvasShowsThem)
{
    CFixedMetrics metrics;
    objecttest::CTestPage page;
    CWebCssMenu* menu = NewMenu(page, wxRect(10, 20, 400, 28));
    menu->m_nSpace = 4;
    menu->m_nButtonSizeMode = CWebCssMenu::SizeStretch;
    std::vector<wxRect> buttons = menu->LayoutButtons(wxRect(10, 20, 400, 28));
    ASSERT_EQ(buttons.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(buttons[i], wxRect(10 + 100 * i, 20, 96, 28)) << i;
    // Responsive: a column at 320 pixels, a row at 321.
    menu->m_nLayout = CWebCssMenu::LayoutResponsive;
    page.item.m_Page.m_sizePage = wxSize(320, 600);
    buttons = menu->LayoutButtons(wxRect(0, 0, 300, 200));
    EXPECT_EQ(buttons[1], wxRect(0, 32, 300, 28));
    page.item.m_Page.m_sizePage = wxSize(321, 600);
    buttons = menu->LayoutButtons(wxRect(0, 0, 300, 200));
    EXPECT_EQ(buttons[1].y, 0);
    // Vertical variable: each button one pixel wider than the content.
    menu->m_nLayout = CWebCssMenu::LayoutVertical;
    menu->m_nButtonSizeMode = CWebCssMenu::SizeVariable;
    buttons = menu->LayoutButtons(wxRect(0, 0, 150, 200));
    EXPECT_EQ(buttons[0].width, 151);

    // The minimum size: "Button 1" is 56 wide; fixed buttons of 80.
    menu->m_nLayout = CWebCssMenu::LayoutHorizontal;
    menu->m_nButtonSizeMode = CWebCssMenu::SizeFixed;
    EXPECT_EQ(menu->GetMinimumSize(), wxSize(4 * (80 + 4) + 2, 28));
    menu->MoveTo(wxRect(50, 20, 10, 10), objecttest::FakeView());
    EXPECT_EQ(menu->m_rect, wxRect(10, 20, 338, 28)) << "narrower than the buttons: the width and the x stay";
    menu->m_nButtonSizeMode = CWebCssMenu::SizeVariable;
    EXPECT_EQ(menu->GetMinimumSize(), wxSize(4 * (56 + 30 + 2 + 4) + 2, 28));
    // The margins come on top.
    menu->m_nMarginLeft = 5;
    menu->m_nMarginTop = 3;
    EXPECT_EQ(menu->GetMinimumSize(), wxSize(4 * (56 + 30 + 2 + 4) + 2 + 5, 28 + 3));
    menu->m_arrItems.Clear();
    EXPECT_EQ(menu->GetMinimumSize(), wxSize(2 + 5, 28 + 3));
}

TEST(CssMenu, DrawsButtonsWithoutChangingTheMenu)
{
    CFixedMetrics metrics;
    objecttest::CTestPage page;
    CWebCssMenu* menu = NewMenu(page, wxRect(0, 0, 400, 40));
    menu->m_nShadowBlur = 3;
    menu->m_nShadowOffsetX = 2;
    menu->m_nShadowOffsetY = 2;
    menu->m_colShadow = *wxBLACK;
    const std::vector<unsigned char> before = testutil::StoreRecord(*menu);
    wxFileName::Mkdir(wxString(BRISEL_ARTIFACTS_DIR) + "/tab-css-menus", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const char* const fills[] = {"solid", "gradient", "named", "transparent"};
    for (int fill = 0; fill < 4; ++fill)
        for (int radius : {0, 6})
        {
            SCOPED_TRACE(wxString::Format("fill %d radius %d", fill, radius).ToStdString());
            menu->m_nFillType = fill;
            menu->m_nBorderRadius = radius;
            wxBitmap bitmap(420, 60);
            {
                wxMemoryDC dc(bitmap);
                dc.SetBackground(*wxWHITE_BRUSH);
                dc.Clear();
                menu->Draw(&dc);
            }
            const wxImage image = bitmap.ConvertToImage();
            // The border of the first button at its left edge.
            EXPECT_NE(wxColour(image.GetRed(0, 14), image.GetGreen(0, 14), image.GetBlue(0, 14)), *wxWHITE);
            image.SaveFile(wxString::Format("%s/tab-css-menus/cssmenu-%s-radius%d.png", BRISEL_ARTIFACTS_DIR,
                                            fills[fill], radius),
                           wxBITMAP_TYPE_PNG);
        }
    menu->m_nFillType = CWebCssMenu::BackgroundGradient;
    menu->m_nBorderRadius = 0;
    EXPECT_EQ(testutil::StoreRecord(*menu), before) << "drawing changes nothing";
    // The colour that draws nothing: no fill, but the border.
    menu->m_nFillType = CWebCssMenu::BackgroundSolid;
    menu->m_colFill = CWebCssMenu::NoColour;
    menu->m_nShadowBlur = menu->m_nShadowOffsetX = menu->m_nShadowOffsetY = 0;
    wxBitmap bitmap(420, 60);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        menu->Draw(&dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(wxColour(image.GetRed(5, 3), image.GetGreen(5, 3), image.GetBlue(5, 3)), *wxWHITE);
    EXPECT_EQ(wxColour(image.GetRed(0, 14), image.GetGreen(0, 14), image.GetBlue(0, 14)), wxColour(175, 184, 199));
    // Sizes that leave no room for a button draw nothing and assert nothing.
    menu->m_nButtonSizeMode = CWebCssMenu::SizeStretch;
    menu->m_nSpace = 200;
    menu->m_nMarginLeft = 500;
    for (int i = 0; i < 100; ++i)
        menu->m_arrItems.Add("x||||");
    wxMemoryDC dc(bitmap);
    menu->Draw(&dc);
}

TEST(CssMenu, TheFontIsPublishedWithTheFallbacksTheCanvasDrawsWith)
{
    const struct
    {
        const char* family;
        const char* written;
    } cases[] = {
        {"Verdana", "Verdana, \"DejaVu Sans\", sans-serif"},
        {"Times New Roman", "\"Times New Roman\", serif"},
        {"Open Sans", "\"Open Sans\""},
        {"x;}</style>", "Arial, sans-serif"},
    };
    for (const auto& c : cases)
    {
        objecttest::CTestPage page;
        CWebCssMenu* menu = NewMenu(page, wxRect(0, 0, 400, 28));
        menu->m_strFontFamily = c.family;
        EXPECT_TRUE(Rule(menu->GetCSS(), "#bz_Css a").Contains(wxString("   font-family: ") + c.written + ";\r\n"))
            << c.family << "\n" << Rule(menu->GetCSS(), "#bz_Css a");
    }
}

TEST(CssMenu, WritesTheListAndTheRulesOfEachSizeModeAndLayout)
{
    objecttest::CTestPage page;
    page.item.m_nPageID = 1;
    CWebCssMenu* menu = NewMenu(page, wxRect(0, 0, 400, 28));
    menu->m_nFillType = CWebCssMenu::BackgroundSolid;
    wxString css = menu->GetCSS();
    EXPECT_TRUE(css.StartsWith("#bz_Css\r\n{\r\n}\r\n#bz_Css ul\r\n{\r\n   list-style-type: none;\r\n   margin: 0;\r\n"
                               "   padding: 0;\r\n}\r\n"))
        << css;
    EXPECT_EQ(Rule(css, "#bz_Css li"), "   float: left;\r\n   margin: 0;\r\n   padding: 0px 4px 0px 0px;\r\n"
                                       "   width: 80px;\r\n");
    EXPECT_EQ(Rule(css, "#bz_Css a"),
              "   display: block;\r\n   float: left;\r\n   color: #627080;\r\n   border: 1px #AFB8C7 solid;\r\n"
              "   background-color: #F4F4F4;\r\n   font-family: Arial, sans-serif;\r\n   font-weight: normal;\r\n"
              "   font-size: 13px;\r\n   font-style: normal;\r\n   text-decoration: none;\r\n   width: 48px;\r\n"
              "   height: 26px;\r\n   padding: 0 15px 0 15px;\r\n   vertical-align: middle;\r\n"
              "   line-height: 26px;\r\n   text-align: center;\r\n");
    EXPECT_EQ(Rule(css, "#bz_Css li:hover a, #bz_Css a:hover"),
              "   color: #FFFFFF;\r\n   background-color: #6FA6DE;\r\n   border: 1px #AFB8C7 solid;\r\n");
    EXPECT_TRUE(css.Contains("#bz_Css li.lastmain\r\n{\r\n   padding-right: 0px;\r\n}\r\n"));
    EXPECT_TRUE(css.Contains("#bz_Css br\r\n{\r\n   clear: both;\r\n"));

    // Style 0 writes no border width or radius; #FEFEFE is transparent,
    // except on hover.
    menu->m_nBorderStyle = 0;
    menu->m_nBorderWidth = 3;
    menu->m_nBorderRadius = 5;
    menu->m_colBorder = CWebCssMenu::TransparentColour;
    menu->m_colBorderHover = CWebCssMenu::TransparentColour;
    css = menu->GetCSS();
    EXPECT_TRUE(Rule(css, "#bz_Css a").Contains("   border: 0px transparent none;\r\n   -moz-border-radius: 0px;\r\n"));
    EXPECT_TRUE(Rule(css, "#bz_Css li:hover a, #bz_Css a:hover").Contains("   border: 3px #FEFEFE none;\r\n"));
    menu->m_nBorderStyle = 3;
    menu->m_nBorderWidth = 1;
    menu->m_nBorderRadius = 0;

    // Stretch percentages, and finite ones where there is no room.
    menu->m_nButtonSizeMode = CWebCssMenu::SizeStretch;
    const struct
    {
        int width, items, spacing, margin;
        const char* item;
        const char* link;
    } stretch[] = {{400, 4, 0, 0, "25%", "68%"},   {400, 3, 5, 0, "33.33%", "71.17%"}, {400, 0, 0, 0, "100%", "92%"},
                   {0, 3, 4, 0, "100%", "0%"},     {100, 4, 30, 0, "25%", "0%"},       {100, 2, 0, 80, "100%", "0%"}};
    for (const auto& row : stretch)
    {
        SCOPED_TRACE(wxString::Format("%d %d %d", row.width, row.items, row.spacing).ToStdString());
        menu->m_rect.width = row.width;
        menu->m_nSpace = row.spacing;
        menu->m_nMarginLeft = menu->m_nMarginRight = row.margin;
        menu->m_arrItems.Clear();
        for (int i = 0; i < row.items; ++i)
            menu->m_arrItems.Add("B||||");
        css = menu->GetCSS();
        EXPECT_TRUE(Rule(css, "#bz_Css li").Contains(wxString("   width: ") + row.item + ";")) << css;
        EXPECT_TRUE(Rule(css, "#bz_Css a").Contains(wxString("   width: ") + row.link + ";")) << css;
        EXPECT_FALSE(std::regex_search(css.ToStdString(), std::regex("nan|inf|: -|px -"))) << css;
    }
    menu->m_nMarginLeft = menu->m_nMarginRight = 0;

    // Vertical, variable: the widths follow the object, the setting stays.
    menu->m_rect.width = 200;
    menu->m_nLayout = CWebCssMenu::LayoutVertical;
    menu->m_nButtonSizeMode = CWebCssMenu::SizeVariable;
    menu->m_nButtonWidth = 77;
    css = menu->GetCSS();
    EXPECT_TRUE(Rule(css, "#bz_Css ul").Contains("   width: 200px;\r\n"));
    EXPECT_TRUE(Rule(css, "#bz_Css li").Contains("   width: 200px;\r\n"));
    EXPECT_TRUE(Rule(css, "#bz_Css a").Contains("   width: 168px;\r\n"));
    EXPECT_EQ(menu->m_nButtonWidth, 77) << "writing changes no setting";
    // Lengths below 0 are written as 0.
    menu->m_nButtonSizeMode = CWebCssMenu::SizeFixed;
    menu->m_nButtonHeight = 1;
    menu->m_nButtonWidth = 10;
    css = menu->GetCSS();
    EXPECT_TRUE(Rule(css, "#bz_Css a").Contains("   width: 0px;\r\n   height: 0px;\r\n"));

    // Background modes: the two-colour gradient, a named one, none.
    menu->m_nFillType = CWebCssMenu::BackgroundGradient;
    EXPECT_TRUE(Rule(menu->GetCSS(), "#bz_Css a").Contains("linear-gradient"));
    menu->m_nFillType = CWebCssMenu::BackgroundTransparent;
    EXPECT_TRUE(Rule(menu->GetCSS(), "#bz_Css a").Contains("   background-color: transparent;\r\n"));
    menu->m_nFillType = CWebCssMenu::BackgroundNamedGradient;
    menu->m_nGradientStyle = 16;
    const CGradientColor* named = CBriselApp::GetGradientColor(menu->m_strGradientName);
    if (named)
    {
        EXPECT_TRUE(Rule(menu->GetCSS(), "#bz_Css a").Contains(named->GetCSS(22))) << "Glossy is style 22";
    }

    // Breakpoints: only the responsive layout, only at 320 and below.
    menu->m_nLayout = CWebCssMenu::LayoutResponsive;
    EXPECT_EQ(menu->GetBreakPointCSS(300, 28, 320, 0),
              "#bz_Css ul\r\n{\r\n   width: 100%;\r\n}\r\n#bz_Css li\r\n{\r\n   padding: 0 0px 0px 0px;\r\n"
              "   width: 100%;\r\n}\r\n#bz_Css a\r\n{\r\n   float: none;\r\n   width: 100%;\r\n"
              "   box-sizing: border-box;\r\n}\r\n");
    EXPECT_EQ(menu->GetBreakPointCSS(300, 28, 321, 0), "");
    EXPECT_TRUE(Rule(menu->GetCSS(), "#bz_Css a").Contains("   float: left;\r\n")) << "a row outside breakpoints";
    for (int layout : {0, 1})
    {
        menu->m_nLayout = layout;
        EXPECT_EQ(menu->GetBreakPointCSS(300, 28, 320, 0), "");
    }

    // The list.
    menu->m_arrItems.Clear();
    EXPECT_EQ(menu->GetHTMLCode(false), "<ul>\r\n</ul>\r\n<br>\r\n");
    menu->m_arrItems.Add("Button 1||||");
    menu->m_arrItems.Add("Shout|HTTP://|||");
    menu->m_arrItems.Add(MenuItemString::Join("<?php echo $x; ?> & co", "\"><script>", "_top\"x", "", "say \"hi\""));
    menu->m_arrItems.Add("Here|smartlink://page00001|||");
    menu->m_bHoverCurrentPage = true;
    menu->m_strAfterTag = "<!--after-->";
    const wxString html = menu->GetHTMLCode(false);
    EXPECT_TRUE(html.StartsWith("<ul>\r\n<li class=\"firstmain\"><a href=\"#\">Button&nbsp;1</a></li>\r\n"
                                "<li><a href=\"#\">Shout</a></li>\r\n"))
        << html;
    EXPECT_TRUE(html.Contains("&lt;?php&nbsp;echo&nbsp;$x;&nbsp;?&gt;&nbsp;&amp;&nbsp;co")) << html;
    EXPECT_FALSE(html.Contains("<script>"));
    EXPECT_TRUE(html.Contains("target=\"_top&quot;x\" title=\"say &quot;hi&quot;\""));
    EXPECT_TRUE(html.EndsWith("</ul>\r\n<br>\r\n<!--after-->"));
    EXPECT_FALSE(menu->GetHTMLCode(true).Contains("after"));
    EXPECT_TRUE(menu->GetCSS().Contains("#bz_Css li:hover a, #bz_Css a:hover, #bz_Css .active\r\n{"));
    wxArrayString fonts;
    menu->m_strFontFamily = "x;}</style>";
    menu->IncludeFonts(fonts);
    EXPECT_EQ(fonts.GetCount(), 1u);
    EXPECT_FALSE(menu->GetCSS().Contains("</style>"));
}

TEST(CssMenu, TheRowsFollowTheModesAndChangesReachTheMenu)
{
    CFixedMetrics metrics;
    objecttest::CTestPage page;
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "CSS menu", wxDefaultPosition, wxSize(420, 1100));
    auto* manager = new wxPropertyGridManager(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 1080));
    wxPropertyGridPage* grid = manager->AddPage("Properties");
    CWebCssMenu* menu = NewMenu(page, wxRect(0, 0, 10, 10));
    menu->m_pView = objecttest::FakeView();
    menu->PopulatePropertyGrid(grid);
    frame->Show();
    wxPropertyGrid* g = manager->GetGrid();
    auto row = [&](const char* name) { return g->GetPropertyByName(name); };
    auto apply = [&](const char* name, const wxVariant& value) {
        wxPGProperty* changed = row(name);
        ASSERT_NE(changed, nullptr) << name;
        changed->SetValue(value);
        EXPECT_TRUE(menu->ApplyValue(changed)) << name;
    };
    const char* const dependent[] = {"Background Color", "Gradient Color", "Gradient Color Hover",
                                     "Gradient Style",   "Gradient Name",  "Gradient Name Hover"};
    // Which of them each background mode shows.
    const bool shown[4][6] = {{true, false, false, false, false, false},
                              {true, true, true, true, false, false},
                              {false, false, false, true, true, true},
                              {false, false, false, false, false, false}};
    for (int mode = 0; mode < 4; ++mode)
    {
        apply("Background Mode", static_cast<long>(mode));
        EXPECT_EQ(menu->m_nFillType, mode);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(row(dependent[i])->IsVisible(), shown[mode][i]) << mode << " " << dependent[i];
        EXPECT_TRUE(row("Background Mode")->IsVisible());
    }
    // Button sizes.
    EXPECT_TRUE(row("Button Width")->IsVisible());
    EXPECT_FALSE(row("Padding")->IsVisible());
    apply("Button Size", 1L);
    EXPECT_FALSE(row("Button Width")->IsVisible());
    EXPECT_TRUE(row("Padding")->IsVisible());
    EXPECT_FALSE(row("Padding.left")->HasFlag(wxPG_PROP_HIDDEN)) << "shown when its row is opened";
    menu->m_nButtonWidth = 55;
    apply("Button Size", 0L);
    EXPECT_EQ(menu->m_nButtonWidth, 80);
    EXPECT_EQ(row("Button Width")->GetValue().GetLong(), 80);
    testutil::SaveScreenshot(frame, "tab-css-menus", "cssmenu-inspector");
    // Rows that change the buttons' room fit the menu, the others leave it.
    menu->m_rect = wxRect(0, 0, 10, 10);
    apply("Text Color", WXVARIANT(wxColour(1, 2, 3)));
    EXPECT_EQ(menu->m_rect, wxRect(0, 0, 10, 10));
    apply("Space", 10L);
    EXPECT_EQ(menu->m_rect.width, 4 * 90 + 2);
    apply("Font Size", 3L);
    EXPECT_EQ(menu->m_nFontSize, 9);
    apply("Layout", 2L);
    EXPECT_EQ(menu->m_nLayout, 2);
    // The shadow rows and the shadow cache.
    apply("ShadowBlur", 4L);
    EXPECT_EQ(menu->m_nShadowBlur, 4);
    apply("Border Radius", 7L);
    EXPECT_EQ(menu->m_nBorderRadius, 7);
    frame->Destroy();
}

TEST(CssMenu, FindAndReplaceTouchesItsColoursFontsAndLabels)
{
    const wxColour old(10, 20, 30), now(40, 50, 60);
    const struct
    {
        int kind;
        bool text, back, border;
    } cases[] = {{0, true, true, true}, {1, false, true, false}, {2, false, false, true}, {3, false, false, false},
                 {4, true, false, false}};
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.kind);
        CWebCssMenu menu;
        for (wxColour* colour : {&menu.m_colText, &menu.m_colTextHover, &menu.m_colFill, &menu.m_colFill2,
                                 &menu.m_colFillHover, &menu.m_colGradientHover, &menu.m_colBorder,
                                 &menu.m_colBorderHover})
            *colour = old;
        menu.ReplaceColor(old, now, row.kind);
        EXPECT_EQ(menu.m_colText == now && menu.m_colTextHover == now, row.text);
        EXPECT_EQ(menu.m_colFill == now && menu.m_colFill2 == now && menu.m_colFillHover == now &&
                      menu.m_colGradientHover == now,
                  row.back);
        EXPECT_EQ(menu.m_colBorder == now && menu.m_colBorderHover == now, row.border);
    }
    CWebCssMenu menu;
    wxString find = "arial", replace = "Verdana";
    menu.ReplaceFontName(find, replace);
    EXPECT_EQ(menu.m_strFontFamily, "Arial") << "font names match in case";
    find = "Arial";
    menu.ReplaceFontName(find, replace);
    EXPECT_EQ(menu.m_strFontFamily, "Verdana");
    menu.ReplaceFontSize(10, 12);
    EXPECT_EQ(menu.m_nFontSize, 12);
    menu.m_arrItems.Clear();
    menu.m_arrItems.Add("Button one|button.html||");
    menu.m_arrItems.Add("Buttons, more|x.html|||button");
    wxString text = "button", by = "Knopf";
    menu.ReplaceText(text, by, false, true);
    EXPECT_EQ(menu.m_arrItems[0], "Knopf one|button.html|||") << "labels only, five fields";
    EXPECT_EQ(menu.m_arrItems[1], "Buttons, more|x.html|||button") << "a whole word only";
}
