// A tab menu and a CSS menu as a new user makes them in the real main
// window: each tool dragged out on the canvas, the items edited through the
// canvas's properties command and the Items row, every row changed (the
// dependent rows shown per background mode and button size), the themes
// switched, the jQuery UI colours taken, in English and in German. Each step
// is one undo step and marks the project modified; Cancel changes nothing.
// Screenshots go to build/artifacts/tab-css-menus/.
#include "tests/walks/KindInWindowSite.h"

#include "app/BriselApp.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "frame/PropertyInspector.h"
#include "objects/menu/MenuItemString.h"
#include "objects/menu/WebCssMenu.h"
#include "objects/menu/WebTabMenu.h"
#include "objects/menu/ui/NavigationBarItemsDlg.h"

#include <wx/listctrl.h>
#include <wx/propgrid/propgrid.h>

namespace
{
// name is the row's name and not its label. The rows are found by it in the German part of the
// tests too, where the labels are translated.
struct SRow
{
    const char* name;
    wxVariant value;
};
} // namespace

class TabAndCssMenuInTheWindow : public KindInTheWindow
{
protected:
    void Shot(const wxString& name) { Shoot("tab-css-menus", name); }
    // Changes each row in turn: one undo step each, the inspector still on
    // an object of type T.
    template <class T>
    T* ChangeRows(const std::vector<SRow>& rows, size_t& steps)
    {
        T* object = nullptr;
        for (const SRow& r : rows)
        {
            SCOPED_TRACE(r.name);
            wxPGProperty* row = Row(r.name);
            if (!row)
            {
                ADD_FAILURE() << "no row " << r.name;
                continue;
            }
            // ChangePropertyValue checks the value and sends the grid's change events, as an edit
            // by the user does. Setting the value on the row itself would skip the way to the
            // project and its undo steps.
            EXPECT_TRUE(Grid()->ChangePropertyValue(row, r.value));
            FlushIdle();
            ExpectOneStep(r.name, steps);
            object = wxDynamicCast(m_frame->GetInspectorObject(), T);
            if (!object)
            {
                ADD_FAILURE() << "the inspector left the menu";
                return nullptr;
            }
        }
        return object;
    }
    // Adds an item through the items dialog the answer opens, with OK.
    static int AddAnItem(wxDialog& dialog)
    {
        if (auto* list = dynamic_cast<CNavigationBarItemsDlg*>(&dialog))
        {
            EXPECT_EQ(list->GetTitle(), _("Menu Items"));
            PressButton(*list, CNavigationBarItemsDlg::AddId);
            return static_cast<int>(wxID_OK);
        }
        // The dialog of the new item, as it comes.
        return static_cast<int>(wxID_OK);
    }
};

TEST_F(TabAndCssMenuInTheWindow, ATabMenuIsInsertedEditedThemedAndColouredInTwoLanguages)
{
    CCloseProject close{m_manager};
    EXPECT_TRUE(m_frame->GetToolBox()->IsToolEnabled(CWebTabMenu::ToolId));
    StartCounting();
    ASSERT_TRUE(Command(CWebTabMenu::ToolId));
    // The drag covers 10 by 5 pixels, far less than the tabs need, so the size check below sees
    // the menu's minimum and not the dragged rectangle.
    Drag(wxPoint(40, 60), wxPoint(50, 65));
    CWebTabMenu* menu = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebTabMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_arrItems[0], "Item 1||||");
    EXPECT_EQ(menu->m_rect.GetSize(), menu->GetMinimumSize(wxSize(0, 0))) << "never smaller than its tabs";
    // The new menu takes the font of its page. Where the page names none, the menu is compared
    // with itself, as there is nothing to expect then.
    EXPECT_EQ(menu->m_strFontFamily, m_item->m_Page.m_strFontFamily.empty() ? menu->m_strFontFamily
                                                                            : m_item->m_Page.m_strFontFamily);
    EXPECT_EQ(Steps(), 1u);
    EXPECT_EQ(m_frame->GetInspectorObject(), menu);
    Shot("tabmenu-inserted");
    size_t steps = Steps();
    // The mark left by the insertion is cleared, so that the modified state seen after the next
    // step comes from that step.
    m_project->Modify(false);

    // Items: through the properties command, then the Items row; Cancel nothing.
    m_view->Select(menu, false);
    FlushIdle();
    m_answer = &AddAnItem;
    ASSERT_TRUE(Command(ID_PROPERTIES));
    FlushIdle();
    // Four items come with a new menu and the fifth is the added one.
    EXPECT_EQ(menu->m_arrItems.GetCount(), 5u);
    ExpectOneStep("an item added through the properties command", steps);
    ClickRowButton("Items");
    menu = wxDynamicCast(m_frame->GetInspectorObject(), CWebTabMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_arrItems.GetCount(), 6u);
    ExpectOneStep("an item added through the Items row", steps);
    // Both ways into the items are cancelled. The number of steps and the modified mark must stay
    // as the last accepted edit left them.
    m_answer = [](wxDialog&) { return static_cast<int>(wxID_CANCEL); };
    ClickRowButton("Items");
    ASSERT_TRUE(Command(ID_PROPERTIES));
    FlushIdle();
    EXPECT_EQ(Steps(), steps);
    EXPECT_FALSE(m_project->IsModified());

    // Every row, each theme, the jQuery UI colours.
    std::vector<SRow> rows = {
        {"Padding.top", wxVariant(6L)},       {"Padding.left", wxVariant(10L)},     {"Spacing", wxVariant(5L)},
        {"Background Color", WXVARIANT(wxColour(0, 120, 0))},
        {"Border Color", WXVARIANT(wxColour(0, 60, 0))},
        {"Border Radius", wxVariant(0L)},     {"Bold", wxVariant(true)},            {"Italic", wxVariant(true)},
        {"Font Size", wxVariant(6L)},         {"Padding Left", wxVariant(4L)},      {"Padding Top", wxVariant(2L)},
        {"Show Border at Bottom", wxVariant(false)},
        {"Text Color", WXVARIANT(wxColour(255, 255, 0))},
        {"Underline", wxVariant(true)},
        {"Active Background Color", WXVARIANT(wxColour(120, 0, 0))},
        {"Active Bold", wxVariant(true)},     {"Active Italic", wxVariant(true)},
        {"Active Text Color", WXVARIANT(wxColour(1, 2, 3))},
        {"Active Underline", wxVariant(true)},
        {"Hover Background Color", WXVARIANT(wxColour(0, 0, 120))},
        {"Hover Bold", wxVariant(true)},      {"Hover Italic", wxVariant(true)},
        {"Hover Text Color", WXVARIANT(wxColour(4, 5, 6))},
        {"Hover Underline", wxVariant(false)},
    };
    menu = ChangeRows<CWebTabMenu>(rows, steps);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_nTabPaddingTop, 6);
    EXPECT_EQ(menu->m_nSpace, 5);
    EXPECT_EQ(menu->m_colTabBack, wxColour(0, 120, 0));
    // The 6 set above is the position in the list of sizes and not the size itself: it stands for
    // 12. In the CSS menu test the 8 stands for 14 in the same way.
    EXPECT_EQ(menu->m_nFontSize, 12);
    EXPECT_TRUE(menu->m_bActiveBold && menu->m_bHoverBold && menu->m_bBold);
    EXPECT_FALSE(menu->m_bHoverUnderline);
    Shot("tabmenu-own-colours");
    const wxArrayString themes = CWebTabMenu::GetThemes();
    ASSERT_GE(themes.GetCount(), 3u);
    // The themes start at choice 1 of the row, so themes[0] is set with the value 1. A theme
    // brings its own look, hence the row for the own background colour is hidden.
    for (size_t i = 0; i < themes.GetCount(); ++i)
    {
        menu = ChangeRows<CWebTabMenu>({{"Theme", wxVariant(static_cast<long>(i + 1))}}, steps);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->m_strImage, themes[i]);
        EXPECT_TRUE(menu->IsThemed());
        EXPECT_FALSE(Row("Background Color")->IsVisible());
        Shot("tabmenu-theme-" + themes[i]);
    }
    menu = ChangeRows<CWebTabMenu>({{"Use jQuery UI Theme", wxVariant(true)}}, steps);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_strImage, "User Defined");
    // The page's theme and a tab theme exclude each other: the switch puts the name back to "User
    // Defined" and locks the Theme row until it is turned off again.
    EXPECT_FALSE(Row("Theme")->IsEnabled());
    Shot("tabmenu-jquery-ui");
    menu = ChangeRows<CWebTabMenu>({{"Use jQuery UI Theme", wxVariant(false)}}, steps);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Row("Theme")->IsEnabled());
    EXPECT_EQ(menu->m_strImage, "User Defined") << "the own colours the page's theme left";

    // Undo takes the last step back.
    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    // The menu is looked up on the page again after the undo, since the pointer from before need
    // not be the object that stands there now. The undone step was the one that turned the switch
    // off, so the switch is on again.
    menu = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebTabMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->m_bUseJQueryUITheme);
    // The undo has changed the count by itself, so it is read anew before the German part goes on
    // counting.
    steps = Steps();
    m_project->Modify(false);

    // In German: the rows carry their German labels and edit the menu as before.
    struct CEnglishAtTheEnd
    {
        // Runs however the test ends, a failed ASSERT included. Without it the tests that follow
        // would run with German texts.
        ~CEnglishAtTheEnd()
        {
            GetAppSettings().m_strLanguage = "English";
            CBriselApp::LoadLanguage();
        }
    } english;
    GetAppSettings().m_strLanguage = "German";
    CBriselApp::LoadLanguage();
    ASSERT_EQ(wxGetTranslation("Show Border at Bottom"), wxString::FromUTF8("Rahmen unten anzeigen"));
    // The menu was shown before the language changed. Forgetting it makes the inspector build the
    // rows again with their new labels although the same menu is selected.
    m_frame->GetPropertyInspector()->ForgetShownObject();
    m_view->Select(menu, false);
    FlushIdle();
    ASSERT_EQ(m_frame->GetInspectorObject(), menu);
    ASSERT_NE(Row("Theme"), nullptr);
    // The shown text is translated while the menu goes on storing the English "User Defined". The
    // names of the theme folders are the same in both languages.
    EXPECT_EQ(Row("Theme")->GetValueAsString(), wxString::FromUTF8("Benutzerdefiniert"));
    EXPECT_EQ(Row("Active Bold")->GetParent()->GetLabel(), wxString::FromUTF8("Stil aktiv"));
    // The order matters: after the undo the jQuery UI switch is on and the Theme row locked, so
    // the switch has to go off before a theme can be chosen.
    menu = ChangeRows<CWebTabMenu>(
        {{"Spacing", wxVariant(2L)}, {"Use jQuery UI Theme", wxVariant(false)}, {"Theme", wxVariant(1L)}}, steps);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_nSpace, 2);
    EXPECT_EQ(menu->m_strImage, themes[0]) << "a theme folder's name is not translated";
    Shot("tabmenu-rows-German");
}

TEST_F(TabAndCssMenuInTheWindow, ACssMenuIsInsertedEditedAndEveryModeShowsItsRows)
{
    CCloseProject close{m_manager};
    EXPECT_TRUE(m_frame->GetToolBox()->IsToolEnabled(CWebCssMenu::ToolId));
    StartCounting();
    ASSERT_TRUE(Command(CWebCssMenu::ToolId));
    Drag(wxPoint(40, 200), wxPoint(50, 205));
    CWebCssMenu* menu = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebCssMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_rect.GetSize(), menu->GetMinimumSize());
    EXPECT_EQ(Steps(), 1u);
    Shot("cssmenu-inserted");
    size_t steps = Steps();
    m_project->Modify(false);

    m_view->Select(menu, false);
    FlushIdle();
    m_answer = &AddAnItem;
    ASSERT_TRUE(Command(ID_PROPERTIES));
    FlushIdle();
    EXPECT_EQ(menu->m_arrItems.GetCount(), 5u);
    EXPECT_GE(menu->m_rect.width, menu->GetMinimumSize().x) << "the menu grows to its fifth button";
    ExpectOneStep("an item added through the properties command", steps);
    ClickRowButton("Items");
    menu = wxDynamicCast(m_frame->GetInspectorObject(), CWebCssMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_arrItems.GetCount(), 6u);
    ExpectOneStep("an item added through the Items row", steps);

    // Each background mode and button size shows its own rows.
    const char* const fills[] = {"solid", "gradient", "named", "transparent"};
    // Mode 0 shows the background colour, mode 1 that colour and the gradient colour, mode 2 the
    // gradient name and mode 3 none of the three.
    for (long mode = 0; mode < 4; ++mode)
    {
        menu = ChangeRows<CWebCssMenu>({{"Background Mode", wxVariant(mode)}}, steps);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Row("Gradient Name")->IsVisible(), mode == 2);
        EXPECT_EQ(Row("Gradient Color")->IsVisible(), mode == 1);
        EXPECT_EQ(Row("Background Color")->IsVisible(), mode < 2);
        Shot(wxString("cssmenu-fill-") + fills[mode]);
    }
    const char* const sizes[] = {"fixed", "variable", "stretch"};
    // The round ends with 0, the fixed size, because the long list of rows below changes the
    // button width, and that row is shown for the fixed size alone.
    for (long size : {1L, 2L, 0L})
    {
        menu = ChangeRows<CWebCssMenu>({{"Button Size", wxVariant(size)}}, steps);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Row("Button Width")->IsVisible(), size == 0);
        EXPECT_EQ(Row("Padding")->IsVisible(), size != 0);
        Shot(wxString("cssmenu-size-") + sizes[size]);
    }
    // The background mode comes first, as the loop above left it on transparent and the gradient
    // rows need mode 1. Layout is in the list twice, as 1 and at the end as 2, so that both
    // changes are tested and 2 is what remains.
    std::vector<SRow> rows = {
        {"Background Mode", wxVariant(1L)},
        {"Background Color", WXVARIANT(wxColour(250, 250, 250))},
        {"Background Color Hover", WXVARIANT(wxColour(0, 100, 200))},
        {"Gradient Color", WXVARIANT(wxColour(200, 200, 200))},
        {"Gradient Color Hover", WXVARIANT(wxColour(0, 50, 150))},
        {"Gradient Style", wxVariant(4L)},
        {"Border Color", WXVARIANT(wxColour(10, 10, 10))},
        {"Border Color Hover", WXVARIANT(wxColour(20, 20, 20))},
        {"Border Radius", wxVariant(4L)},
        {"Border Style", wxVariant(2L)},
        {"Border Width", wxVariant(2L)},
        {"Layout", wxVariant(1L)},
        {"Space", wxVariant(6L)},
        {"Button Height", wxVariant(32L)},
        {"Button Width", wxVariant(120L)},
        {"Use Hover Style for Current Page", wxVariant(true)},
        {"ShadowBlur", wxVariant(4L)},
        {"ShadowOffsetX", wxVariant(3L)},
        {"ShadowOffsetY", wxVariant(3L)},
        {"Alignment", wxVariant(0L)},
        {"Bold", wxVariant(true)},
        {"Italic", wxVariant(true)},
        {"Font Size", wxVariant(8L)},
        {"Text Color", WXVARIANT(wxColour(30, 30, 30))},
        {"Text Color Hover", WXVARIANT(wxColour(255, 255, 200))},
        {"Underline", wxVariant(true)},
        {"Layout", wxVariant(2L)},
    };
    menu = ChangeRows<CWebCssMenu>(rows, steps);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_nButtonWidth, 120);
    EXPECT_EQ(menu->m_nLayout, 2);
    EXPECT_EQ(menu->m_nFontSize, 14);
    EXPECT_EQ(menu->m_nShadowBlur, 4);
    Shot("cssmenu-edited");
    // The layout is set on the object itself and not through its row, because it is wanted for the
    // picture only and must not make an undo step. It goes back to 2 right after.
    menu->m_nLayout = 1;
    Shot("cssmenu-vertical");
    menu->m_nLayout = 2;

    struct CEnglishAtTheEnd
    {
        ~CEnglishAtTheEnd()
        {
            GetAppSettings().m_strLanguage = "English";
            CBriselApp::LoadLanguage();
        }
    } english;
    GetAppSettings().m_strLanguage = "German";
    CBriselApp::LoadLanguage();
    m_frame->GetPropertyInspector()->ForgetShownObject();
    m_view->Select(menu, false);
    FlushIdle();
    ASSERT_NE(Row("Button Size"), nullptr);
    EXPECT_EQ(Row("Button Size")->GetLabel(), wxString::FromUTF8("Schaltflächengröße"));
    // One change is enough to see that a row still reaches its field in German and still makes
    // exactly one undo step.
    menu = ChangeRows<CWebCssMenu>({{"Space", wxVariant(3L)}}, steps);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_nSpace, 3);
    Shot("cssmenu-rows-German");
}
