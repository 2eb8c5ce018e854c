// A navigation bar as a new user makes it in the real main window: the
// Navigation Bar tool dragged out on the canvas, items added, edited and
// removed through the canvas's properties command and through the Items
// row, rows changed, in English and in German. Each step is one undo step
// and marks the project modified; Cancel changes nothing. Screenshots go to
// build/artifacts/navigation/.
#include "tests/walks/KindInWindowSite.h"

#include "app/BriselApp.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "frame/PropertyInspector.h"
#include "objects/menu/MenuItemString.h"
#include "objects/menu/WebGoMenu.h"
#include "objects/menu/WebNavigationBar.h"
#include "objects/menu/WebTextMenu.h"
#include "objects/menu/ui/MenuBarAddItemDlg.h"
#include "objects/menu/ui/NavigationBarItemsDlg.h"

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

// The base fixture supplies the window, the open page and the helpers used below. This class only
// fixes the screenshot folder, so that the three kinds of menu put their pictures in one place.
class NavigationBarInTheWindow : public KindInTheWindow
{
protected:
    void Shot(const wxString& name) { Shoot("navigation", name); }
};

TEST_F(NavigationBarInTheWindow, InsertedEditedThroughTheCommandAndTheItemsRowAndItsRowsInTwoLanguages)
{
    // Declared first, so it is destroyed last, after the language guard further down, and also
    // when a failed ASSERT leaves the test early.
    CCloseProject close{m_manager};
    wxUpdateUIEvent query = UpdateUi(CWebNavigationBar::ToolId);
    // An update event on which no handler called Enable leaves the command as it is, so this fails
    // only when a handler explicitly disabled the tool.
    EXPECT_TRUE(!query.GetSetEnabled() || query.GetEnabled());
    EXPECT_TRUE(m_frame->GetToolBox()->IsToolEnabled(CWebNavigationBar::ToolId));

    // Counting has to start before the tool is used, because the insertion itself is expected to
    // be step number one.
    StartCounting();
    const size_t count = m_item->m_Page.m_arrObjects.size();
    ASSERT_TRUE(Command(CWebNavigationBar::ToolId));
    // The drag covers just 20 by 10 pixels, so the size checked below can only come from the bar
    // fitting itself to its buttons.
    Drag(wxPoint(40, 60), wxPoint(60, 70));
    ASSERT_EQ(m_item->m_Page.m_arrObjects.size(), count + 1);
    CWebNavigationBar* bar = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebNavigationBar);
    ASSERT_NE(bar, nullptr);
    // Fitted to its four shipped buttons, however small it was dragged; the
    // page's font, the bar's own colour.
    EXPECT_EQ(bar->m_rect.GetSize(), wxSize(412, 30));
    EXPECT_EQ(bar->m_colText, wxColour(88, 88, 91));
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_project->IsModified());
    EXPECT_EQ(m_frame->GetInspectorObject(), bar);
    Shot("bar-inserted");
    // From here on an edit is measured against this count. The modified flag is cleared as well,
    // since the insertion has already set it and would hide an edit that fails to set it.
    size_t steps = Steps();
    m_project->Modify(false);

    // The properties command: a fifth item linking to a web site in a new window.
    m_view->Select(bar, false);
    FlushIdle();
    // One callback answers every dialog. Pressing Add in the item list opens the item dialog while
    // the list is still open, so the callback is entered a second time and takes the other branch.
    // The returned id is the dialog's result.
    m_answer = [](wxDialog& dialog) {
        if (auto* list = dynamic_cast<CNavigationBarItemsDlg*>(&dialog))
        {
            EXPECT_EQ(list->GetTitle(), _("Menu Items"));
            EXPECT_EQ(list->m_pList->GetItemCount(), 4);
            PressButton(*list, CNavigationBarItemsDlg::AddId);
            // The picture is taken after Add has been pressed and its nested dialog answered. The
            // dialog is shown just for that and hidden again before its result is returned.
            dialog.Show();
            testutil::SaveScreenshot(&dialog, "navigation", "items-dialog");
            dialog.Hide();
            return static_cast<int>(wxID_OK);
        }
        if (auto* item = dynamic_cast<CMenuBarAddItemDlg*>(&dialog))
        {
            // The proposed text counts on from the four items already there.
            EXPECT_EQ(item->m_strItemText, "Button 5");
            wxChoice* type = wxDynamicCast(item->FindWindow(CMenuBarAddItemDlg::LinkTypeId), wxChoice);
            type->SetSelection(0);
            // SetSelection on a wxChoice sends no event, so the choice event is made by hand.
            // ProcessEvent runs the dialog's handler at once, before the address is filled in.
            wxCommandEvent chosen(wxEVT_CHOICE, CMenuBarAddItemDlg::LinkTypeId);
            chosen.SetInt(0);
            item->GetEventHandler()->ProcessEvent(chosen);
            wxDynamicCast(item->FindWindow(CMenuBarAddItemDlg::UrlId), wxTextCtrl)->SetValue("http://example.com/");
            wxChoice* target = wxDynamicCast(item->FindWindow(CMenuBarAddItemDlg::TargetKindId), wxChoice);
            // Entry 1 of the target kinds is the one that ends up as "_blank" in the stored item.
            // It needs its own event for the same reason as the link type.
            target->SetSelection(1);
            wxCommandEvent kind(wxEVT_CHOICE, CMenuBarAddItemDlg::TargetKindId);
            kind.SetInt(1);
            item->GetEventHandler()->ProcessEvent(kind);
            item->m_strItemText = "Home";
            item->Show();
            testutil::SaveScreenshot(item, "navigation", "item-dialog");
            item->Hide();
            return static_cast<int>(wxID_OK);
        }
        // Any other dialog is cancelled, so an unexpected one ends up as a failed check and does
        // not leave the walk waiting for a user.
        return static_cast<int>(wxID_CANCEL);
    };
    ASSERT_TRUE(Command(ID_PROPERTIES));
    FlushIdle();
    // An ASSERT, because the next line reads index 4 and must not run on a shorter array.
    ASSERT_EQ(bar->m_arrItems.GetCount(), 5u);
    // An item is one string with its fields parted by bars: text, link, target, an empty field,
    // and here the text once more.
    EXPECT_EQ(bar->m_arrItems[4], "Home|http://example.com/|_blank||Home");
    // Five buttons need 104 pixels more than four (516 - 412), which is one button of 100 and one
    // gap of 4: 5 * 100 + 4 * 4 = 516.
    EXPECT_EQ(bar->m_rect.GetSize(), wxSize(516, 30)) << "the bar grows to its fifth button";
    ExpectOneStep("an item added through the properties command", steps);

    // The Items row: the first item removed.
    m_answer = [](wxDialog& dialog) {
        auto* list = dynamic_cast<CNavigationBarItemsDlg*>(&dialog);
        if (!list)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_EQ(list->m_pList->GetItemCount(), 5);
        // Remove works on the selected row, so the row is selected first. The third argument is
        // the mask that says which state bits to change.
        list->m_pList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        PressButton(*list, CNavigationBarItemsDlg::RemoveId);
        return static_cast<int>(wxID_OK);
    };
    ClickRowButton("Items");
    ASSERT_EQ(bar->m_arrItems.GetCount(), 4u);
    // With the first item gone the others move up by one, so the former second item is now at
    // index 0.
    EXPECT_EQ(MenuItemString::Get(bar->m_arrItems[0], MenuItemString::Text), "Button 2");
    EXPECT_EQ(bar->m_rect.GetSize(), wxSize(412, 30)) << "the Items row fits the bar exactly";
    ExpectOneStep("an item removed through the Items row", steps);

    // Cancel in either way changes nothing.
    m_answer = [](wxDialog& dialog) {
        if (auto* list = dynamic_cast<CNavigationBarItemsDlg*>(&dialog))
        {
            // The removal is really carried out in the dialog before it is cancelled. The bar must
            // therefore not lose the item until the dialog ends with OK.
            list->m_pList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            PressButton(*list, CNavigationBarItemsDlg::RemoveId);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    ClickRowButton("Items");
    ASSERT_TRUE(Command(ID_PROPERTIES));
    FlushIdle();
    EXPECT_EQ(bar->m_arrItems.GetCount(), 4u);
    // This relies on ExpectOneStep having moved steps on and cleared the modified flag after the
    // last real edit.
    EXPECT_EQ(Steps(), steps);
    EXPECT_FALSE(m_project->IsModified());

    // Rows: each change one step, the page repainted.
    struct SRow
    {
        const char* name;
        wxVariant value;
    };
    // The order matters. Each entry must alter the bar, since one step is expected for each, and
    // the two switches that appear twice are turned on and then off again. The last entry is the
    // one the undo below takes back.
    const SRow rows[] = {
        {"Layout", wxVariant(1L)},
        {"Space", wxVariant(8L)},
        {"Image Hover", wxVariant(1L)},
        {"Animation", wxVariant(1L)},
        {"Animation Duration", wxVariant(300L)},
        {"Alignment", wxVariant(0L)},
        {"Bold", wxVariant(true)},
        {"Italic", wxVariant(true)},
        {"Underline", wxVariant(true)},
        {"Resize Buttons", wxVariant(true)},
        {"Use Hover Style for Current Page", wxVariant(true)},
        {"Use Custom Images", wxVariant(true)},
        {"Use Custom Images", wxVariant(false)},
        {"Use jQuery UI Theme", wxVariant(true)},
        {"Padding.left", wxVariant(12L)},
        {"Use jQuery UI Theme", wxVariant(false)},
    };
    for (const SRow& r : rows)
    {
        SCOPED_TRACE(r.name);
        wxPGProperty* row = Row(r.name);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(Grid()->ChangePropertyValue(row, r.value));
        FlushIdle();
        ExpectOneStep(r.name, steps);
        // The bar is fetched again from the inspector after each edit, so no pointer from before
        // the edit is used.
        bar = wxDynamicCast(m_frame->GetInspectorObject(), CWebNavigationBar);
        ASSERT_NE(bar, nullptr);
    }
    EXPECT_EQ(bar->m_nLayout, 1);
    EXPECT_EQ(bar->m_nSpace, 8);
    // The choice is counted from zero, so value 1 selects the second picture.
    EXPECT_EQ(bar->m_strImageHover, "button02.gif");
    EXPECT_EQ(bar->m_nAnimation, 1);
    EXPECT_EQ(bar->m_nAnimationDuration, 300);
    EXPECT_TRUE(bar->m_bBold && bar->m_bItalic && bar->m_bUnderline && bar->m_bResizeButtons);
    // Turning custom images on and off again has to leave the bar with a shipped picture.
    EXPECT_EQ(bar->m_strImage, "button01.gif");
    EXPECT_EQ(bar->m_nPaddingLeftNav, 12);
    // Layout 1 stacks the buttons, so the spacing now counts in the height: four buttons of 30 and
    // three gaps of 8 make 144.
    EXPECT_EQ(bar->m_rect.height, 4 * 30 + 3 * 8);
    Shot("bar-edited");

    // Undo takes the last step back.
    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    bar = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebNavigationBar);
    ASSERT_NE(bar, nullptr);
    // The last step turned the theme off, so after one undo it is on again.
    EXPECT_TRUE(bar->m_bUseTheme);

    // In German: the rows carry their German labels and edit the bar as before.
    struct CEnglishAtTheEnd
    {
        // The language is a setting of the whole application. Restoring it in a destructor also
        // covers an ASSERT that returns early, so later tests still find English texts.
        ~CEnglishAtTheEnd()
        {
            GetAppSettings().m_strLanguage = "English";
            CBriselApp::LoadLanguage();
        }
    } english;
    GetAppSettings().m_strLanguage = "German";
    CBriselApp::LoadLanguage();
    // Shows that the German texts are loaded before any label is judged. FromUTF8 keeps the
    // umlauts in these checks independent of the current locale.
    ASSERT_EQ(wxGetTranslation("Use Custom Images"), wxString::FromUTF8("Eigene Bilder verwenden"));
    // The same bar is selected again, so the inspector must first forget it in order to build its
    // rows anew with German labels.
    m_frame->GetPropertyInspector()->ForgetShownObject();
    m_view->Select(bar, false);
    FlushIdle();
    ASSERT_EQ(m_frame->GetInspectorObject(), bar);
    // Rows are still looked up by their English names; only the label is translated.
    ASSERT_NE(Row("Space"), nullptr);
    EXPECT_EQ(Row("Text Color Hover")->GetLabel(), wxString::FromUTF8("Textfarbe bei Mausberührung"));
    ASSERT_TRUE(Grid()->ChangePropertyValue(Row("Space"), wxVariant(2L)));
    FlushIdle();
    bar = wxDynamicCast(m_frame->GetInspectorObject(), CWebNavigationBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_nSpace, 2);
    Shot("bar-rows-German");
}

TEST_F(NavigationBarInTheWindow, ATextMenuIsInsertedItsItemsEditedAndItsRowsChanged)
{
    CCloseProject close{m_manager};
    EXPECT_TRUE(m_frame->GetToolBox()->IsToolEnabled(CWebTextMenu::ToolId));
    StartCounting();
    ASSERT_TRUE(Command(CWebTextMenu::ToolId));
    Drag(wxPoint(40, 260), wxPoint(50, 265));
    CWebTextMenu* menu = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebTextMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_rect.GetSize(), menu->CalculateMinSize()) << "never smaller than its links";
    EXPECT_EQ(menu->m_colDelimiter, m_item->m_Page.m_colText) << "the delimiters in the page's text colour";
    EXPECT_EQ(Steps(), 1u);
    size_t steps = Steps();
    m_project->Modify(false);

    m_view->Select(menu, false);
    FlushIdle();
    m_answer = [](wxDialog& dialog) {
        if (auto* list = dynamic_cast<CNavigationBarItemsDlg*>(&dialog))
        {
            EXPECT_EQ(list->m_pList->GetItemText(0), "Link 1");
            PressButton(*list, CNavigationBarItemsDlg::AddId);
            return static_cast<int>(wxID_OK);
        }
        if (auto* item = dynamic_cast<CMenuBarAddItemDlg*>(&dialog))
        {
            item->m_strItemText = "Contact us";
            return static_cast<int>(wxID_OK);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    // Kept before the command runs, as the growth can only be judged against the old width.
    const int width = menu->m_rect.width;
    ASSERT_TRUE(Command(ID_PROPERTIES));
    FlushIdle();
    // Four links come with the menu, so the new one is at index 4.
    ASSERT_EQ(menu->m_arrItems.GetCount(), 5u);
    EXPECT_EQ(MenuItemString::Get(menu->m_arrItems[4], MenuItemString::Text), "Contact us");
    EXPECT_GT(menu->m_rect.width, width) << "it grows to its new link";
    ExpectOneStep("a link added", steps);

    ASSERT_NE(Row("Delimiter Start"), nullptr);
    ASSERT_TRUE(Grid()->ChangePropertyValue(Row("Delimiter Start"), wxVariant(wxString("<<"))));
    FlushIdle();
    ExpectOneStep("the start delimiter", steps);
    ASSERT_TRUE(Grid()->ChangePropertyValue(Row("Background Mode"), wxVariant(0L)));
    FlushIdle();
    ExpectOneStep("a solid background", steps);
    menu = wxDynamicCast(m_frame->GetInspectorObject(), CWebTextMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_strDelimiterStart, "<<");
    EXPECT_EQ(menu->m_nFillType, FillSolid);
    // The colour row has to be in view once the background is solid.
    EXPECT_TRUE(Row("Background Color")->IsVisible());
    Shot("textmenu-edited");
}

TEST_F(NavigationBarInTheWindow, AGoMenuIsInsertedItsLinksEditedAndItsRowsChanged)
{
    CCloseProject close{m_manager};
    EXPECT_TRUE(m_frame->GetToolBox()->IsToolEnabled(CWebGoMenu::ToolId));
    StartCounting();
    ASSERT_TRUE(Command(CWebGoMenu::ToolId));
    Drag(wxPoint(40, 360), wxPoint(45, 362));
    CWebGoMenu* menu = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebGoMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_GE(menu->m_rect.width, menu->GetButtonWidth()) << "never narrower than its button";
    EXPECT_GE(menu->m_rect.height, menu->GetMinimumSize().y) << "never lower than one line";
    EXPECT_EQ(Steps(), 1u);
    size_t steps = Steps();
    m_project->Modify(false);

    m_view->Select(menu, false);
    FlushIdle();
    m_answer = [](wxDialog& dialog) {
        if (auto* list = dynamic_cast<CNavigationBarItemsDlg*>(&dialog))
        {
            // Unlike the other two menus, this one starts without items.
            EXPECT_EQ(list->m_pList->GetItemCount(), 0);
            PressButton(*list, CNavigationBarItemsDlg::AddId);
            return static_cast<int>(wxID_OK);
        }
        if (auto* item = dynamic_cast<CMenuBarAddItemDlg*>(&dialog))
        {
            // The fields are set directly, without going through the dialog's controls, which the
            // first test already does.
            item->m_strItemText = "News";
            item->m_strLink = "http://example.com/news";
            item->m_strTarget = "_blank";
            return static_cast<int>(wxID_OK);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    ASSERT_TRUE(Command(ID_PROPERTIES));
    FlushIdle();
    ASSERT_EQ(menu->m_arrItems.GetCount(), 1u);
    // Only three fields are stored here, with no empty ones trailing, whereas the navigation bar's
    // item has five.
    EXPECT_EQ(menu->m_arrItems[0], "News|http://example.com/news|_blank");
    ExpectOneStep("a link added", steps);

    ASSERT_NE(Row("Button Text"), nullptr);
    ASSERT_TRUE(Grid()->ChangePropertyValue(Row("Button Text"), wxVariant(wxString("Open"))));
    FlushIdle();
    ExpectOneStep("the button text", steps);
    ASSERT_TRUE(Grid()->ChangePropertyValue(Row("Show Button"), wxVariant(false)));
    FlushIdle();
    ExpectOneStep("the button hidden", steps);
    menu = wxDynamicCast(m_frame->GetInspectorObject(), CWebGoMenu);
    ASSERT_NE(menu, nullptr);
    // Hiding the button must not lose its text.
    EXPECT_EQ(menu->m_strButtonText, "Open");
    EXPECT_FALSE(menu->m_bShowButton);
    Shot("gomenu-edited");
}

// A bar that its own rows resize (its layout, the space between buttons)
// shows its new place and size in the Position and Size rows at once.
TEST_F(NavigationBarInTheWindow, TheSizeRowFollowsTheBarItsOwnRowsResize)
{
    CCloseProject close{m_manager};
    ASSERT_TRUE(Command(CWebNavigationBar::ToolId));
    Drag(wxPoint(40, 60), wxPoint(60, 70));
    CWebNavigationBar* bar = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebNavigationBar);
    ASSERT_NE(bar, nullptr);
    m_view->Select(bar, false);
    FlushIdle();
    ASSERT_EQ(m_frame->GetInspectorObject(), bar);
    // Each edit has to give a new size. By the sum used in the first test the stacked bar is 4 *
    // 30 + 3 * 4 = 132 high, then 156 with gaps of 12. Back in a row it keeps the wider gaps, so
    // it does not return to its first size.
    const struct
    {
        const char* row;
        long value;
    } edits[] = {{"Layout", 1L}, {"Space", 12L}, {"Layout", 0L}};
    for (const auto& edit : edits)
    {
        SCOPED_TRACE(edit.row);
        // A copy, taken before the edit, because the bar's own rectangle changes with it.
        const wxSize before = bar->m_rect.GetSize();
        ASSERT_TRUE(Grid()->ChangePropertyValue(Row(edit.row), wxVariant(edit.value)));
        // Only what the grid's events do, nothing a later idle turn might.
        bar = wxDynamicCast(m_frame->GetInspectorObject(), CWebNavigationBar);
        ASSERT_NE(bar, nullptr);
        EXPECT_NE(bar->m_rect.GetSize(), before) << "the row resizes the bar";
        wxSize shown;
        // The row holds its value as a wxSize inside a wxVariant, and the property grid's <<
        // operator takes it out.
        shown << Row("Size")->GetValue();
        EXPECT_EQ(shown, bar->m_rect.GetSize());
        // The value is part of the name because Layout is edited twice and the second picture
        // would otherwise replace the first.
        Shot(wxString::Format("size-row-after-%s-%ld", edit.row, edit.value));
    }
}
