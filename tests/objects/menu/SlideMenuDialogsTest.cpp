// The slide menu's tree and header dialogs, driven as a user does: headers
// and items added, edited, moved and removed, the nested dialogs answered
// in place through ShowModalDialog, Cancel leaving the opener's tree alone,
// and the canvas's properties command as one undo step.
// Screenshots go to build/artifacts/slide-panel-menus/.
#include "common/TestHelpers.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/ObjectTestPage.h"
#include "objects/menu/WebSlideMenu.h"
#include "objects/menu/ui/MenuBarAddItemDlg.h"
#include "objects/menu/ui/SlideMenuAddHeaderDlg.h"
#include "objects/menu/ui/SlideMenuItemsDlg.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Handlers run in one round can queue further events, so three rounds are made. Yield gets true so
// that a call made while another yield is running returns quietly instead of asserting.
void Pump()
{
    for (int i = 0; i < 3; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

// The event is processed synchronously, so the handler, and whatever nested dialog it opens and
// m_answer closes, has finished when Press returns. The button's enabled state plays no part,
// which lets tests press Remove or Move where nothing should happen.
void Press(wxWindow& dialog, int id)
{
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    // Button events are command events and propagate from the button up through its parents, so a
    // handler bound on the dialog gets this one too.
    button->GetEventHandler()->ProcessEvent(event);
}

// For a header, url is "PARENT", target holds the initial state ("1" expanded, "0" or empty
// collapsed) and extra is "1" when collapsing is disabled. m_strName stays at its default.
CMenuBarItem Node(const wxString& text, const wxString& url, const wxString& target = wxString(),
                  const wxString& extra = wxString())
{
    CMenuBarItem item;
    item.m_strText = text;
    item.m_strURL = url;
    item.m_strTarget = target;
    item.m_strExtra = extra;
    return item;
}

// "A(x,y),B()" of a tree: headers with their items.
wxString Shape(const CArrayMenuBarItem& items)
{
    wxString text;
    for (size_t i = 0; i < items.GetCount(); ++i)
    {
        if (i)
            text += ",";
        text += items[i].m_strText;
        // The URL decides what is a header, not the child count, so an empty header still prints
        // as "item3()" and can't be mistaken for an item.
        if (items[i].m_strURL == CWebSlideMenu::FolderURL)
            text += "(" + Shape(items[i].m_arrChildren) + ")";
    }
    return text;
}

// Depth first, comparing case-sensitively: with duplicate labels, the first one met from the top
// wins. The given node itself is not compared, and an invalid id means no match.
wxTreeItemId Find(wxTreeCtrl* tree, const wxTreeItemId& node, const wxString& label)
{
    // Each level of the recursion needs its own cookie, because GetNextChild continues from the
    // state that GetFirstChild stored in it.
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(node, cookie); child.IsOk(); child = tree->GetNextChild(node, cookie))
    {
        if (tree->GetItemText(child) == label)
            return child;
        const wxTreeItemId below = Find(tree, child, label);
        if (below.IsOk())
            return below;
    }
    return wxTreeItemId();
}

// While a test runs, modal dialogs go to m_answer instead of waiting for a user. The dialogs under
// test are locals of the test body and are destroyed before TearDown destroys their parent frame,
// which would otherwise delete children living on the stack.
class SlideMenuDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Slide menu", wxPoint(20, 20), wxSize(300, 200));
        m_frame->Show();
        m_previous = SetModalDialogRunner([this](wxDialog& dialog) {
            ++m_shown;
            // m_answer is read at the moment a dialog opens, so a test can replace it between two
            // presses. An empty one stands for Cancel.
            return m_answer ? m_answer(dialog) : static_cast<int>(wxID_CANCEL);
        });
    }
    void TearDown() override
    {
        // The runner's lambda captures this, so it must be replaced before the fixture goes away.
        // Destroy on a frame defers the deletion, and Pump gives it the chance to happen.
        SetModalDialogRunner(m_previous);
        m_frame->Destroy();
        Pump();
    }

    // Shows the dialog modelessly, so the modal runner and m_shown aren't involved. Five rounds of
    // 40 ms give the window at least 200 ms to appear and paint before it is captured.
    static void Shoot(wxDialog& dialog, const wxString& name)
    {
        dialog.Show();
        dialog.Raise();
        for (int i = 0; i < 5; ++i)
        {
            wxMilliSleep(40);
            Pump();
        }
        testutil::SaveScreenshot(&dialog, "slide-panel-menus", name);
        dialog.Hide();
    }

    void Select(CSlideMenuItemsDlg& dialog, const wxString& label)
    {
        const wxTreeItemId node = Find(dialog.m_treeCtrl, dialog.m_rootId, label);
        // A failed ASSERT leaves just this helper. The test itself goes on with the previous
        // selection, so later failures may follow from this one.
        ASSERT_TRUE(node.IsOk()) << label;
        dialog.m_treeCtrl->SelectItem(node);
    }

    CBriselDoc m_doc;
    wxFrame* m_frame = nullptr;
    std::function<int(wxDialog&)> m_answer;
    // Counts each dialog that reaches the runner, cancelled ones included.
    int m_shown = 0;
    ModalDialogRunner m_previous;
};
} // namespace

// One dialog object serves all steps, so each expected shape builds on the one before. It is never
// run modally: OnOK is called by hand to write the tree back to m_items, and the tree can still be
// used afterwards.
TEST_F(SlideMenuDialogs, TreeAddsEditsMovesAndRemovesHeadersAndItems)
{
    CArrayMenuBarItem items;
    CMenuBarItem a = Node("A", "PARENT", "1", "0");
    a.m_arrChildren.Add(Node("Item1", "http://example.com/1", "_blank"));
    a.m_arrChildren.Add(Node("ITEM2", "http://example.com/2"));
    // The name differs from the text and the extra is an arbitrary marker, so the edit of ITEM2
    // further down can show that the first is overwritten and the second survives.
    a.m_arrChildren[1].m_strName = "kept";
    a.m_arrChildren[1].m_strExtra = "x";
    items.Add(a);
    items.Add(Node("item3", "PARENT", "", "1"));
    CSlideMenuItemsDlg dialog(m_frame);
    dialog.m_document = &m_doc;
    dialog.m_items = items;
    // Called directly because no modal loop does it here. The document and the items have to be
    // set first, as the tree is filled from them.
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.m_treeCtrl->GetSelection(), dialog.m_rootId);
    // Item1, ITEM2 and the header item3 take the numbers 1 to 3, so 4 is the first one free.
    EXPECT_EQ(dialog.GetUniqueMenuName(), "Item4") << "labels compared ignoring case, headers too";
    Shoot(dialog, "slide-menu-items");

    // Right after opening the root is selected: a new item gets a new header.
    m_answer = [](wxDialog& shown) {
        // The cast to a reference throws std::bad_cast if a different dialog was opened, so the
        // callback also checks which dialog the button leads to.
        auto& editor = dynamic_cast<CMenuBarAddItemDlg&>(shown);
        EXPECT_EQ(editor.GetId(), CMenuBarAddItemDlg::DialogId);
        EXPECT_EQ(editor.m_strItemText, "Item4");
        editor.m_strItemText = "New";
        return static_cast<int>(wxID_OK);
    };
    Press(dialog, CSlideMenuItemsDlg::AddItemId);
    dialog.OnOK();
    EXPECT_EQ(Shape(dialog.m_items), "A(Item1,ITEM2),item3(),New Header(New)");
    // A header created on the fly starts expanded and collapsible.
    EXPECT_EQ(dialog.m_items[2].m_strTarget, "1");
    EXPECT_EQ(dialog.m_items[2].m_strExtra, "0");
    EXPECT_EQ(dialog.m_items[2].m_arrChildren[0].m_strName, "New");

    // With an item selected, Add Item appends to that item's header.
    Select(dialog, "Item1");
    m_answer = [](wxDialog& shown) {
        dynamic_cast<CMenuBarAddItemDlg&>(shown).m_strItemText = "Third";
        return static_cast<int>(wxID_OK);
    };
    Press(dialog, CSlideMenuItemsDlg::AddItemId);
    // Cancel adds nothing.
    m_answer = nullptr;
    Press(dialog, CSlideMenuItemsDlg::AddItemId);
    dialog.OnOK();
    EXPECT_EQ(Shape(dialog.m_items), "A(Item1,ITEM2,Third),item3(),New Header(New)");

    // Add Header: the dialog opens empty and collapsed; it goes last.
    m_answer = [](wxDialog& shown) {
        auto& header = dynamic_cast<CSlideMenuAddHeaderDlg&>(shown);
        EXPECT_EQ(header.GetId(), CSlideMenuAddHeaderDlg::DialogId);
        EXPECT_TRUE(header.m_text.empty());
        EXPECT_EQ(header.m_initialState, 0);
        EXPECT_FALSE(header.m_disableCollapse);
        header.m_text = "Last";
        header.m_initialState = 1;
        header.m_disableCollapse = true;
        return static_cast<int>(wxID_OK);
    };
    Select(dialog, "Item1");
    Press(dialog, CSlideMenuItemsDlg::AddHeaderId);
    dialog.OnOK();
    // An ASSERT, since the following lines index the fourth header.
    ASSERT_EQ(dialog.m_items.GetCount(), 4u);
    EXPECT_EQ(dialog.m_items[3].m_strText, "Last");
    EXPECT_EQ(dialog.m_items[3].m_strTarget, "1");
    EXPECT_EQ(dialog.m_items[3].m_strExtra, "1");

    // Edit a header: its stored state is shown, its name kept.
    Select(dialog, "item3");
    // The callback leaves m_initialState at 0, so accepting the dialog turns the empty target into
    // an explicit "0", as checked below.
    m_answer = [](wxDialog& shown) {
        auto& header = dynamic_cast<CSlideMenuAddHeaderDlg&>(shown);
        EXPECT_EQ(header.GetTitle(), _("Edit Header"));
        EXPECT_EQ(header.m_text, "item3");
        EXPECT_EQ(header.m_initialState, 0) << "an empty target is collapsed";
        EXPECT_TRUE(header.m_disableCollapse);
        header.m_text = "Three";
        header.m_disableCollapse = false;
        return static_cast<int>(wxID_OK);
    };
    Press(dialog, CSlideMenuItemsDlg::EditId);
    // Edit an item: its name becomes its text, its extra stays.
    Select(dialog, "ITEM2");
    m_answer = [](wxDialog& shown) {
        auto& editor = dynamic_cast<CMenuBarAddItemDlg&>(shown);
        EXPECT_EQ(editor.GetTitle(), _("Edit Item"));
        EXPECT_EQ(editor.m_strLink, "http://example.com/2");
        editor.m_strItemText = "Two";
        return static_cast<int>(wxID_OK);
    };
    Press(dialog, CSlideMenuItemsDlg::EditId);
    dialog.OnOK();
    EXPECT_EQ(dialog.m_items[1].m_strText, "Three");
    EXPECT_EQ(dialog.m_items[1].m_strTarget, "0");
    EXPECT_EQ(dialog.m_items[1].m_strExtra, "0");
    EXPECT_EQ(dialog.m_items[0].m_arrChildren[1].m_strName, "Two");
    EXPECT_EQ(dialog.m_items[0].m_arrChildren[1].m_strExtra, "x");

    // Moves stay among siblings; a header moves with its items and data.
    Select(dialog, "Item1");
    // Item1 is already first, so moving up does nothing. Two moves down give Two,Item1,Third and
    // then Two,Third,Item1, and the last one finds no sibling below. Select is called once, so the
    // selection has to follow the moved node.
    Press(dialog, CSlideMenuItemsDlg::MoveUpId);
    Press(dialog, CSlideMenuItemsDlg::MoveDownId);
    Press(dialog, CSlideMenuItemsDlg::MoveDownId);
    Press(dialog, CSlideMenuItemsDlg::MoveDownId);
    dialog.OnOK();
    EXPECT_EQ(Shape(dialog.m_items), "A(Two,Third,Item1),Three(),New Header(New),Last()");
    EXPECT_EQ(dialog.m_items[0].m_arrChildren[2].m_strTarget, "_blank");
    Select(dialog, "A");
    // From A,Three,New Header,Last, two moves give Three,New Header,A,Last. Moving Last up then
    // swaps it with A.
    Press(dialog, CSlideMenuItemsDlg::MoveDownId);
    Press(dialog, CSlideMenuItemsDlg::MoveDownId);
    EXPECT_EQ(dialog.m_treeCtrl->GetItemText(dialog.m_treeCtrl->GetSelection()), "A");
    Select(dialog, "Last");
    Press(dialog, CSlideMenuItemsDlg::MoveUpId);
    dialog.OnOK();
    EXPECT_EQ(Shape(dialog.m_items), "Three(),New Header(New),Last(),A(Two,Third,Item1)");
    EXPECT_EQ(dialog.m_items[3].m_strTarget, "1");

    // Remove takes a header with its items; the root stays.
    Select(dialog, "A");
    Press(dialog, CSlideMenuItemsDlg::RemoveId);
    dialog.m_treeCtrl->SelectItem(dialog.m_rootId);
    // With the root selected, all three commands must do nothing. m_answer still holds the
    // callback for editing ITEM2, so an editor opened for the root would fail its checks or the
    // cast.
    Press(dialog, CSlideMenuItemsDlg::RemoveId);
    Press(dialog, CSlideMenuItemsDlg::EditId);
    Press(dialog, CSlideMenuItemsDlg::MoveUpId);
    dialog.OnOK();
    EXPECT_EQ(Shape(dialog.m_items), "Three(),New Header(New),Last()");
    Shoot(dialog, "slide-menu-items-edited");
}

TEST_F(SlideMenuDialogs, HeaderDialogCarriesItsFieldsThroughTheControls)
{
    CSlideMenuAddHeaderDlg dialog(m_frame);
    dialog.m_text = "Folder";
    dialog.m_initialState = 1;
    dialog.m_disableCollapse = true;
    // Stands in for the transfer a dialog makes when it is initialised. The controls are looked up
    // by id afterwards, and wxDynamicCast yields null if one has another type, hence the ASSERT
    // before they are used.
    ASSERT_TRUE(dialog.TransferDataToWindow());
    auto* text = wxDynamicCast(dialog.FindWindow(CSlideMenuAddHeaderDlg::TextId), wxTextCtrl);
    auto* state = wxDynamicCast(dialog.FindWindow(CSlideMenuAddHeaderDlg::StateId), wxComboBox);
    auto* fixed = wxDynamicCast(dialog.FindWindow(CSlideMenuAddHeaderDlg::DisableCollapseId), wxCheckBox);
    ASSERT_TRUE(text && state && fixed);
    EXPECT_EQ(text->GetValue(), "Folder");
    EXPECT_EQ(state->GetSelection(), 1);
    EXPECT_TRUE(fixed->GetValue());
    EXPECT_EQ(fixed->GetLabel(), _("Disable collapse feature"));
    Shoot(dialog, "slide-menu-header");
    // Every control gets a value unlike the loaded one, so a field that wasn't read back would
    // keep "Folder", 1 or true and be noticed.
    text->SetValue("Renamed");
    state->SetSelection(0);
    fixed->SetValue(false);
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.m_text, "Renamed");
    EXPECT_EQ(dialog.m_initialState, 0);
    EXPECT_FALSE(dialog.m_disableCollapse);
}

TEST_F(SlideMenuDialogs, PropertiesCommandIsOneUndoStepAndCancelLeavesTheMenu)
{
    objecttest::CTestPage page;
    CWebSlideMenu* menu = page.Add(new CWebSlideMenu(wxRect(10, 10, 120, 20)), 1);
    menu->m_pView = objecttest::FakeView();
    const CArrayMenuBarItem before = menu->m_items;
    page.item.m_Page.CheckPoint();
    page.doc.Modify(false);
    // The baseline is taken after the checkpoint and with the modified flag cleared, so later
    // differences come from the command alone.
    const size_t steps = page.item.m_Page.m_arrUndo.size();

    // Cancel: nothing changes, no step, not modified.
    m_answer = nullptr;
    menu->OnEditProperties();
    // Shows that the dialog was really opened and cancelled, rather than the command returning
    // early with nothing changed.
    EXPECT_EQ(m_shown, 1);
    EXPECT_EQ(Shape(menu->m_items), Shape(before));
    EXPECT_EQ(page.item.m_Page.m_arrUndo.size(), steps);
    EXPECT_FALSE(page.doc.IsModified());

    // OK with a removed folder: one step, modified, the height re-fitted.
    m_answer = [](wxDialog& shown) {
        auto& tree = dynamic_cast<CSlideMenuItemsDlg&>(shown);
        wxTreeItemIdValue cookie;
        // Selects the first header. The callback doesn't call OnOK: returning wxID_OK is all it
        // does to accept the change.
        tree.m_treeCtrl->SelectItem(tree.m_treeCtrl->GetFirstChild(tree.m_rootId, cookie));
        Press(tree, CSlideMenuItemsDlg::RemoveId);
        return static_cast<int>(wxID_OK);
    };
    menu->OnEditProperties();
    EXPECT_EQ(Shape(menu->m_items), "Folder 2(Item 3,Item 4)");
    // The removal and the new height together must add a single undo step.
    EXPECT_EQ(page.item.m_Page.m_arrUndo.size(), steps + 1);
    EXPECT_TRUE(page.doc.IsModified());
    EXPECT_EQ(menu->m_rect.height, menu->GetContentHeight() + 1);
}
