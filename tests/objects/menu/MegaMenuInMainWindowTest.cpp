// A mega menu as a new user makes it in the real main window: the Mega
// Menu tool dragged out on the canvas, buttons added, edited, reordered and
// removed through the canvas's properties command and through the Items
// row, links set in the item dialog, rows edited. Each step is one undo
// step and marks the project modified; Cancel changes nothing.
#include "tests/walks/KindInWindowSite.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "frame/PropertyInspector.h"
#include "objects/menu/WebMegaMenu.h"
#include "objects/menu/ui/AddMegaMenuItemDlg.h"
#include "objects/menu/ui/MegaMenuItemsDlg.h"
#include "objects/menu/ui/MenuBarAddItemDlg.h"

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

class MegaMenuInTheWindow : public KindInTheWindow
{
};

TEST_F(MegaMenuInTheWindow, InsertedEditedThroughTheCommandAndTheItemsRowAndItsRows)
{
    CCloseProject close{m_manager};
    wxUpdateUIEvent query = UpdateUi(CWebMegaMenu::ToolId);
    EXPECT_TRUE(!query.GetSetEnabled() || query.GetEnabled());
    EXPECT_TRUE(m_frame->GetToolBox()->IsToolEnabled(CWebMegaMenu::ToolId));

    StartCounting();
    const size_t count = m_item->m_Page.m_arrObjects.size();
    ASSERT_TRUE(Command(CWebMegaMenu::ToolId));
    Drag(wxPoint(40, 60), wxPoint(60, 70));
    ASSERT_EQ(m_item->m_Page.m_arrObjects.size(), count + 1);
    CWebMegaMenu* menu = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebMegaMenu);
    ASSERT_NE(menu, nullptr);
    // Fitted to its three buttons, however small it was dragged.
    EXPECT_GE(menu->m_rect.width, menu->GetButtonsSize().x);
    EXPECT_GE(menu->m_rect.height, menu->GetButtonsSize().y);
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_project->IsModified());
    EXPECT_EQ(m_frame->GetInspectorObject(), menu);
    Screenshot("mega-menu-inserted");
    size_t steps = Steps();
    m_project->Modify(false);

    // The properties command: a fourth button, a simple menu with one e-mail
    // link made in the item dialog.
    m_view->Select(menu, false);
    FlushIdle();
    m_answer = [](wxDialog& dialog) {
        if (auto* list = dynamic_cast<CMegaMenuItemsDlg*>(&dialog))
        {
            EXPECT_EQ(list->GetTitle(), _("Mega Menu Items"));
            EXPECT_EQ(list->m_pList->GetItemCount(), 3);
            PressButton(*list, CMegaMenuItemsDlg::AddId);
            return static_cast<int>(wxID_OK);
        }
        if (auto* editor = dynamic_cast<CAddMegaMenuItemDlg*>(&dialog))
        {
            EXPECT_EQ(editor->m_strButtonText, "Button 4");
            wxChoice* layout = wxDynamicCast(editor->FindWindow(CAddMegaMenuItemDlg::LayoutId), wxChoice);
            layout->SetSelection(5);
            wxCommandEvent chosen(wxEVT_CHOICE, CAddMegaMenuItemDlg::LayoutId);
            chosen.SetInt(5);
            editor->GetEventHandler()->ProcessEvent(chosen);
            PressButton(*editor, CAddMegaMenuItemDlg::AddId);
            editor->TransferDataFromWindow();
            return static_cast<int>(wxID_OK);
        }
        if (auto* item = dynamic_cast<CMenuBarAddItemDlg*>(&dialog))
        {
            wxChoice* type = wxDynamicCast(item->FindWindow(CMenuBarAddItemDlg::LinkTypeId), wxChoice);
            type->SetSelection(2);
            wxCommandEvent chosen(wxEVT_CHOICE, CMenuBarAddItemDlg::LinkTypeId);
            chosen.SetInt(2);
            item->GetEventHandler()->ProcessEvent(chosen);
            wxDynamicCast(item->FindWindow(CMenuBarAddItemDlg::UrlId), wxTextCtrl)->SetValue("mailto:me@example.com");
            item->m_strItemText = "Write";
            return static_cast<int>(wxID_OK);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    ASSERT_TRUE(Command(ID_PROPERTIES));
    FlushIdle();
    ASSERT_EQ(menu->m_arrItems.GetCount(), 4u);
    EXPECT_EQ(menu->m_arrItems[3].m_strURL, "5");
    ASSERT_EQ(menu->m_arrItems[3].m_arrChildren.GetCount(), 1u);
    EXPECT_EQ(menu->m_arrItems[3].m_arrChildren[0].m_strText, "Write");
    EXPECT_EQ(menu->m_arrItems[3].m_arrChildren[0].m_strURL, "mailto:me@example.com");
    ExpectOneStep("a button added through the properties command", steps);

    // The Items row starts from the buttons as they are now (four), moves
    // the last one up and removes the first.
    m_answer = [](wxDialog& dialog) {
        auto* list = dynamic_cast<CMegaMenuItemsDlg*>(&dialog);
        if (!list)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_EQ(list->m_pList->GetItemCount(), 4);
        list->m_pList->SetItemState(3, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        PressButton(*list, CMegaMenuItemsDlg::MoveUpId);
        list->m_pList->SetItemState(2, 0, wxLIST_STATE_SELECTED);
        list->m_pList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        PressButton(*list, CMegaMenuItemsDlg::RemoveId);
        return static_cast<int>(wxID_OK);
    };
    ClickRowButton("Items");
    ASSERT_EQ(menu->m_arrItems.GetCount(), 3u);
    EXPECT_EQ(menu->m_arrItems[0].m_strText, "Button 2");
    EXPECT_EQ(menu->m_arrItems[1].m_strText, "Button 4");
    EXPECT_EQ(menu->m_arrItems[2].m_strText, "Button 3");
    ExpectOneStep("buttons reordered through the Items row", steps);

    // Cancel in either way changes nothing.
    m_answer = [](wxDialog& dialog) {
        if (auto* list = dynamic_cast<CMegaMenuItemsDlg*>(&dialog))
        {
            list->m_pList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            PressButton(*list, CMegaMenuItemsDlg::RemoveId);
        }
        return static_cast<int>(wxID_CANCEL);
    };
    ClickRowButton("Items");
    ASSERT_TRUE(Command(ID_PROPERTIES));
    FlushIdle();
    EXPECT_EQ(menu->m_arrItems.GetCount(), 3u);
    EXPECT_EQ(Steps(), steps);
    EXPECT_FALSE(m_project->IsModified());

    // Rows: a bigger font grows the object, a link padding changes only itself.
    const int width = menu->m_rect.width;
    wxPGProperty* size = Row("Font Size");
    ASSERT_NE(size, nullptr);
    const int index = size->GetChoices().Index("24");
    ASSERT_NE(index, wxNOT_FOUND);
    ASSERT_TRUE(Grid()->ChangePropertyValue(size, wxVariant(static_cast<long>(index))));
    FlushIdle();
    EXPECT_EQ(menu->m_nFontSize, 24);
    EXPECT_GT(menu->m_rect.width, width);
    ExpectOneStep("font size", steps);
    ASSERT_TRUE(Grid()->ChangePropertyValue(Row("Links Padding.left"), wxVariant(30L)));
    FlushIdle();
    EXPECT_EQ(menu->m_nLinkPaddingLeft, 30);
    EXPECT_EQ(menu->m_nButtonPaddingLeft, 8);
    ExpectOneStep("link padding", steps);
    Screenshot("mega-menu-edited");

    // Undo takes the steps back one by one.
    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    menu = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), CWebMegaMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_nLinkPaddingLeft, 14);
    EXPECT_EQ(menu->m_nFontSize, 24);
}
