// The mega menu's button list and button editor, driven as a user does:
// the buttons, layouts, categories and links edited, the nested dialogs
// answered in place, Cancel leaving the opener's buttons alone.
// Screenshots go to build/artifacts/mega-menu/.
#include "common/TestHelpers.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/menu/WebMegaMenu.h"
#include "objects/menu/ui/AddMegaMenuItemDlg.h"
#include "objects/menu/ui/MegaMenuItemsDlg.h"
#include "objects/menu/ui/MenuBarAddItemDlg.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/textdlg.h>
#include <wx/treectrl.h>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Several rounds, because handling one event can queue another. The argument to Yield keeps a
// nested call from being reported as an error.
void Pump()
{
    for (int i = 0; i < 3; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

// Sends the click straight to the button's handler, from where it travels up to the dialog. The
// call returns only when the click is handled, nested dialogs included. It does not check whether
// the button is enabled, so tests look at that separately.
void Press(wxWindow& dialog, int id)
{
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// SetSelection from code sends no event, so the dialog would not notice the new layout; the choice
// event is sent by hand after it.
void ChooseLayout(CAddMegaMenuItemDlg& editor, int layout)
{
    wxChoice* choice = wxDynamicCast(editor.FindWindow(CAddMegaMenuItemDlg::LayoutId), wxChoice);
    ASSERT_NE(choice, nullptr);
    choice->SetSelection(layout);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetInt(layout);
    event.SetEventObject(choice);
    choice->GetEventHandler()->ProcessEvent(event);
}

CMenuBarItem Node(const wxString& text, const wxString& url)
{
    CMenuBarItem item;
    item.m_strText = item.m_strName = text;
    item.m_strURL = url;
    return item;
}

// The special address is what marks an item as a category. Its links are the children, each with
// an address made from its own text.
CMenuBarItem Category(const wxString& text, std::initializer_list<const char*> links)
{
    CMenuBarItem category = Node(text, CWebMegaMenu::CategoryURL);
    category.m_strName.clear();
    for (const char* link : links)
        category.m_arrChildren.Add(Node(link, wxString("http://example.com/") + link));
    return category;
}

// "C(a,b),D(c)" of a panel's items.
wxString Shape(const CArrayMenuBarItem& items)
{
    wxString text;
    for (size_t i = 0; i < items.GetCount(); ++i)
    {
        if (i)
            text += ",";
        text += items[i].m_strText;
        // Brackets appear only around children, so a category without links prints like a plain
        // link, as "More" does below.
        if (items[i].m_arrChildren.GetCount())
            text += "(" + Shape(items[i].m_arrChildren) + ")";
    }
    return text;
}

// Searches depth first below the node and returns the first match, or an invalid id if there is
// none. The node's own label is not compared. Each level of the recursion has its own cookie, as
// the walk through the children depends on it.
wxTreeItemId Find(wxTreeCtrl* tree, const wxTreeItemId& node, const wxString& label)
{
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

class MegaMenuDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Mega menu", wxPoint(20, 20), wxSize(300, 200));
        m_frame->Show();
        // Dialogs that the tested code opens come here instead of starting a modal loop, which
        // would wait for a user. The test's m_answer plays the user and returns the button
        // pressed; without one, the dialog counts as cancelled.
        m_previous = SetModalDialogRunner([this](wxDialog& dialog) {
            ++m_shown;
            return m_answer ? m_answer(dialog) : static_cast<int>(wxID_CANCEL);
        });
    }
    void TearDown() override
    {
        // The runner holds a pointer to this fixture, so it has to be replaced before the fixture
        // goes away.
        SetModalDialogRunner(m_previous);
        m_frame->Destroy();
        // Destroy only schedules the frame's deletion; handling the events carries it out within
        // this test.
        Pump();
    }

    // The editor on a button's panel.
    void Open(CAddMegaMenuItemDlg& editor, int layout, const CArrayMenuBarItem& items)
    {
        editor.m_pDoc = &m_doc;
        editor.m_strButtonText = "Button 1";
        editor.m_nMenuLayout = layout;
        editor.m_arrItems = items;
        // The editor is not run modally, so the two steps that fill its controls are called by
        // hand, after the fields they read have been set.
        editor.TransferDataToWindow();
        editor.OnInitDialog();
    }

    static void Shoot(wxDialog& dialog, const wxString& name)
    {
        dialog.Show();
        dialog.Raise();
        // Five rounds of 40 ms give the window system time to show and paint the dialog before the
        // picture is taken.
        for (int i = 0; i < 5; ++i)
        {
            wxMilliSleep(40);
            Pump();
        }
        testutil::SaveScreenshot(&dialog, "mega-menu", name);
        dialog.Hide();
    }

    CBriselDoc m_doc;
    wxFrame* m_frame = nullptr;
    // Replaced by the tests before each press that opens a dialog needing another answer.
    std::function<int(wxDialog&)> m_answer;
    int m_shown = 0;
    ModalDialogRunner m_previous;
};
} // namespace

TEST_F(MegaMenuDialogs, ButtonListAddsEditsMovesAndRemovesCopiesOfTheButtons)
{
    CArrayMenuBarItem buttons;
    // A button keeps its layout number as text in the address field, here 0 and 5, and an "x" that
    // is no number.
    buttons.Add(Node("Button 1", "0"));
    buttons.Add(Node("Button 3", "x"));
    buttons.Add(Node("C", "5"));
    CMegaMenuItemsDlg dialog(m_frame);
    dialog.m_pDoc = &m_doc;
    dialog.m_arrItems = buttons;
    dialog.OnInitDialog();
    // The numbers 1 and 3 are taken, so the name fills the gap instead of counting on to 4.
    EXPECT_EQ(dialog.GetUniqueMenuName(), "Button 2");
    Shoot(dialog, "button-list");

    // Add: the editor proposes the name and "Columns only"; OK appends.
    m_answer = [](wxDialog& shown) {
        // The cast to a reference throws if another dialog was opened, so a wrong dialog cannot
        // pass unnoticed.
        auto& editor = dynamic_cast<CAddMegaMenuItemDlg&>(shown);
        EXPECT_EQ(editor.GetId(), CAddMegaMenuItemDlg::DialogId);
        EXPECT_EQ(editor.m_strButtonText, "Button 2");
        EXPECT_EQ(editor.m_nMenuLayout, 0);
        // Stands for the user's typing: the list reads the editor's fields after OK.
        editor.m_strButtonText = "Added";
        return static_cast<int>(wxID_OK);
    };
    Press(dialog, CMegaMenuItemsDlg::AddId);
    ASSERT_EQ(dialog.m_pList->GetItemCount(), 4);
    EXPECT_EQ(dialog.m_pList->GetItemText(3), "Added");

    // Edit a button whose layout is no number: it opens as layout 0.
    dialog.m_pList->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    m_answer = [](wxDialog& shown) {
        auto& editor = dynamic_cast<CAddMegaMenuItemDlg&>(shown);
        EXPECT_EQ(editor.m_nMenuLayout, 0);
        // Comes out as the address "6" in the final check.
        editor.m_nMenuLayout = 6;
        editor.m_strButtonText = "Three";
        return static_cast<int>(wxID_OK);
    };
    Press(dialog, CMegaMenuItemsDlg::EditId);
    EXPECT_EQ(dialog.m_pList->GetItemText(1), "Three");
    // Up on the second of A, B, C gives B, A, C with B selected.
    Press(dialog, CMegaMenuItemsDlg::MoveUpId);
    EXPECT_EQ(dialog.m_pList->GetItemText(0), "Three");
    // The selection moves along with the button, so pressing Up again acts on the same one.
    EXPECT_EQ(dialog.m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
    Press(dialog, CMegaMenuItemsDlg::MoveUpId);
    EXPECT_EQ(dialog.m_pList->GetItemText(0), "Three") << "the first stays first";
    // The list now reads Three, Button 1, C, Added. Row 0 is deselected first, so that Remove
    // takes only row 2, C.
    dialog.m_pList->SetItemState(0, 0, wxLIST_STATE_SELECTED);
    dialog.m_pList->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    Press(dialog, CMegaMenuItemsDlg::RemoveId);
    // The edited buttons are in m_arrItems only after OnOK, so the checks on it follow this call.
    dialog.OnOK();
    EXPECT_EQ(Shape(dialog.m_arrItems), "Three,Button 1,Added");
    EXPECT_EQ(dialog.m_arrItems[0].m_strURL, "6");
    EXPECT_EQ(dialog.m_arrItems[2].m_strURL, "0");
    // The opener's copy was never touched.
    EXPECT_EQ(Shape(buttons), "Button 1,Button 3,C");
}

TEST_F(MegaMenuDialogs, EditorKeepsLinksInCategoriesAndCarriesTheViewOverALayoutSwitch)
{
    CArrayMenuBarItem items;
    items.Add(Category("News", {"a", "b"}));
    items.Add(Category("Shop", {"c"}));
    CAddMegaMenuItemDlg editor(m_frame);
    // Layout 2 shows the tree of categories; layouts 5 and 6 further down work with the flat list.
    Open(editor, 2, items);
    EXPECT_TRUE(editor.m_pTree->IsShown());
    EXPECT_FALSE(editor.m_pList->IsShown());
    EXPECT_TRUE(editor.FindWindow(CAddMegaMenuItemDlg::AddCategoryId)->IsEnabled());

    // Add with nothing chosen puts the link into the last category.
    m_answer = [](wxDialog& shown) {
        auto& item = dynamic_cast<CMenuBarAddItemDlg&>(shown);
        EXPECT_EQ(item.m_strItemText, "Link");
        item.m_strItemText = "d";
        item.m_strLink = "http://example.com/d";
        return static_cast<int>(wxID_OK);
    };
    // Drops any selection left from filling the tree, so that Add has no category to go by.
    editor.m_pTree->Unselect();
    Press(editor, CAddMegaMenuItemDlg::AddId);
    // With a link chosen it goes to that link's category, at its end.
    editor.m_pTree->SelectItem(Find(editor.m_pTree, editor.m_pTree->GetRootItem(), "a"));
    // The same answer gives a second "d", this time behind b in News and not right behind the
    // chosen a.
    Press(editor, CAddMegaMenuItemDlg::AddId);
    // A category through the text prompt.
    m_answer = [](wxDialog& shown) {
        auto& ask = dynamic_cast<wxTextEntryDialog&>(shown);
        ask.SetValue("More");
        return static_cast<int>(wxID_OK);
    };
    Press(editor, CAddMegaMenuItemDlg::AddCategoryId);
    // The first category moved down keeps its links.
    editor.m_pTree->SelectItem(Find(editor.m_pTree, editor.m_pTree->GetRootItem(), "News"));
    // The order was News, Shop, More; one step down puts News between the other two.
    Press(editor, CAddMegaMenuItemDlg::MoveDownId);
    Shoot(editor, "button-editor-tree");
    // OnOK writes the controls back into m_arrItems. The test calls it several times on the same
    // editor to read the state in between.
    editor.OnOK();
    EXPECT_EQ(Shape(editor.m_arrItems), "Shop(c,d),News(a,b,d),More");
    EXPECT_EQ(editor.m_arrItems[0].m_arrChildren[1].m_strURL, "http://example.com/d");

    // To "Simple Menu": the links of the tree, in order; added links stay
    // through a switch to "Button only" and back.
    ChooseLayout(editor, 5);
    EXPECT_TRUE(editor.m_pList->IsShown());
    EXPECT_FALSE(editor.FindWindow(CAddMegaMenuItemDlg::AddCategoryId)->IsEnabled());
    // c, d, a, b and d: the categories themselves are gone, and the empty "More" leaves nothing
    // behind.
    EXPECT_EQ(editor.m_pList->GetItemCount(), 5);
    m_answer = [](wxDialog& shown) {
        dynamic_cast<CMenuBarAddItemDlg&>(shown).m_strItemText = "e";
        return static_cast<int>(wxID_OK);
    };
    Press(editor, CAddMegaMenuItemDlg::AddId);
    Shoot(editor, "button-editor-list");
    editor.OnOK();
    EXPECT_EQ(Shape(editor.m_arrItems), "c,d,a,b,d,e");
    // Back to a tree layout: one category holding the list.
    ChooseLayout(editor, 0);
    editor.OnOK();
    // The old categories do not come back: the flat list no longer knows them, so all six links
    // end up under one category with a default name.
    EXPECT_EQ(Shape(editor.m_arrItems), "Category(c,d,a,b,d,e)");
    ChooseLayout(editor, 6);
    editor.OnOK();
    // This layout has room for one link, so the first of the six is kept. Add is disabled for the
    // same reason.
    EXPECT_EQ(Shape(editor.m_arrItems), "c");
    EXPECT_FALSE(editor.FindWindow(CAddMegaMenuItemDlg::AddId)->IsEnabled());
}

TEST_F(MegaMenuDialogs, ButtonOnlyAlwaysHasItsOneLink)
{
    CAddMegaMenuItemDlg editor(m_frame);
    // No items at all: the editor has to supply the one link itself, with a default text and
    // address.
    Open(editor, 6, CArrayMenuBarItem());
    ASSERT_EQ(editor.m_pList->GetItemCount(), 1);
    EXPECT_EQ(editor.m_pList->GetItemText(0), _("Link"));
    m_answer = [](wxDialog& shown) {
        auto& item = dynamic_cast<CMenuBarAddItemDlg&>(shown);
        EXPECT_EQ(item.GetTitle(), _("Edit Menu Item"));
        EXPECT_EQ(item.m_strLink, CWebMegaMenu::DefaultLink);
        item.m_strItemText = "Home";
        item.m_strLink = "smartlink://page00001";
        return static_cast<int>(wxID_OK);
    };
    // The test selects no row before this; with a single link, Edit still opens it.
    Press(editor, CAddMegaMenuItemDlg::EditId);
    editor.OnOK();
    ASSERT_EQ(editor.m_arrItems.GetCount(), 1u);
    EXPECT_EQ(editor.m_arrItems[0].m_strText, "Home");
    EXPECT_EQ(editor.m_arrItems[0].m_strURL, "smartlink://page00001");

    // Several stored links: only the first is shown and kept.
    CArrayMenuBarItem links;
    links.Add(Node("one", "http://example.com/1"));
    links.Add(Node("two", "http://example.com/2"));
    CAddMegaMenuItemDlg second(m_frame);
    Open(second, 6, links);
    EXPECT_EQ(second.m_pList->GetItemCount(), 1);
    second.OnOK();
    EXPECT_EQ(Shape(second.m_arrItems), "one");
}

TEST_F(MegaMenuDialogs, CancelLeavesTheMenuAsItWas)
{
    // A new menu already has three buttons, which the counts below rely on.
    CWebMegaMenu menu;
    const wxString before = Shape(menu.m_arrItems);
    m_answer = [this](wxDialog& shown) {
        auto* list = dynamic_cast<CMegaMenuItemsDlg*>(&shown);
        EXPECT_NE(list, nullptr);
        // ASSERT_NE cannot be used in a lambda that returns a value, so a wrong dialog is recorded
        // above and cancelled here.
        if (!list)
            return static_cast<int>(wxID_CANCEL);
        m_answer = [](wxDialog&) { return static_cast<int>(wxID_OK); };
        // Add opens the button editor through the same runner, which by now answers OK, so a
        // fourth button is appended.
        Press(*list, CMegaMenuItemsDlg::AddId);
        list->m_pList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        Press(*list, CMegaMenuItemsDlg::RemoveId);
        // Three and one added, less one removed, is three again. The count matches the menu's but
        // the buttons differ, so comparing the shapes below does show whether Cancel held.
        EXPECT_EQ(list->m_pList->GetItemCount(), 3);
        return static_cast<int>(wxID_CANCEL);
    };
    // False tells the caller that nothing was taken over.
    EXPECT_FALSE(menu.EditItems(m_frame));
    EXPECT_EQ(Shape(menu.m_arrItems), before);
    // The counterpart: the same removal ended with OK has to reach the menu, or the check above
    // would also pass for a menu that ignores its dialog.
    m_answer = [](wxDialog& shown) {
        auto& list = dynamic_cast<CMegaMenuItemsDlg&>(shown);
        list.m_pList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        Press(list, CMegaMenuItemsDlg::RemoveId);
        return static_cast<int>(wxID_OK);
    };
    EXPECT_TRUE(menu.EditItems(m_frame));
    EXPECT_EQ(menu.m_arrItems.GetCount(), 2u);
    // With the first button removed, the second has moved up to index 0.
    EXPECT_EQ(menu.m_arrItems[0].m_strText, "Button 2");
}
