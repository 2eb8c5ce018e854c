// The two dialogs every menu kind edits its items with: the item tree
// (add, separator, edit, remove, the four moves, drag and drop, Cancel) and
// the single item with its link, driven as a user does, with real clicks
// and drags where the toolkit synthesises them and nested dialogs answered
// in place. Screenshots go to build/artifacts/menu-items/.
#include "common/TestHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/SelectPageDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/LinkForm.h"
#include "model/MenuBarItem.h"
#include "objects/menu/ui/MenuBarAddItemDlg.h"
#include "objects/menu/ui/MenuBarItemsDlg.h"
#include "objects/menu/ui/MenuBarTreeItemData.h"
#include "objects/script/WebBookmark.h"
#include "common/WaitFor.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/textdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include <functional>

namespace
{
// Lets queued events run. Handling one event may queue another, hence several rounds. The true
// passed to Yield keeps a nested call from being reported as an error.
void Pump()
{
    for (int i = 0; i < 3; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

using testutil::WaitFor;

// Moves the real pointer and waits until the system reports it there, since the move may arrive
// late and a press sent too soon would land at the old place. The wait has a limit, and running
// into it isn't reported here.
void MoveMouse(const wxPoint& point)
{
    wxUIActionSimulator().MouseMove(point);
    WaitFor([&] { return wxGetMousePosition() == point; }, 1000);
}

// A click of the real pointer in the middle of window.
void Click(wxWindow* window)
{
    // The simulator works in screen coordinates, so the window must be on screen and not covered
    // at its middle.
    const wxRect rect = window->GetScreenRect();
    MoveMouse(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    wxUIActionSimulator().MouseClick();
    Pump();
}

// A button that opens a dialog, pressed as the button reports it, so that
// the dialog's answer runs outside the toolkit's own dispatch.
void Press(wxWindow* button)
{
    // The handler runs inside this call: when Press returns, a dialog it opened has already been
    // answered. It also works while the window isn't shown, which a real click can't.
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// Setting a selection in code raises no event, so the handler would not notice. The event is sent
// by hand, even when the index is the one already selected.
void Choose(wxChoice* choice, int index)
{
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetInt(index);
    event.SetEventObject(choice);
    choice->GetEventHandler()->ProcessEvent(event);
}

// Makes an item whose name equals its text, so that tests can tell when an edit renames it.
CMenuBarItem Item(const wxString& text, const wxString& url = "http://example.com/")
{
    CMenuBarItem item;
    item.m_strText = text;
    item.m_strName = text;
    item.m_strURL = url;
    return item;
}

// "A(B,C(D))" for the items, to compare trees at a glance.
wxString Shape(const CArrayMenuBarItem& items)
{
    // Calls itself for the children and puts brackets only where there are some; an empty array
    // gives an empty text. Only captions appear, so fields such as links need checks of their own.
    wxString text;
    for (size_t i = 0; i < items.GetCount(); ++i)
    {
        if (i)
            text += ",";
        text += items[i].m_strText;
        if (items[i].m_arrChildren.GetCount())
            text += "(" + Shape(items[i].m_arrChildren) + ")";
    }
    return text;
}

// The same of the tree below node.
wxString Shape(wxTreeCtrl* tree, const wxTreeItemId& node)
{
    // The start node itself is left out, so passing the root gives the same text as the array form
    // gives for the items. Each level of the recursion has its own cookie, as the enumeration
    // keeps its place there.
    wxString text;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(node, cookie); child.IsOk(); child = tree->GetNextChild(node, cookie))
    {
        if (!text.empty())
            text += ",";
        text += tree->GetItemText(child);
        // The false asks for direct children only, which is enough to decide about the brackets.
        if (tree->GetChildrenCount(child, false))
            text += "(" + Shape(tree, child) + ")";
    }
    return text;
}

// Searches depth first and returns the first node with that label, or an invalid id when there is
// none. The start node isn't compared, so the root can't be found this way.
wxTreeItemId FindNode(wxTreeCtrl* tree, const wxTreeItemId& node, const wxString& label)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(node, cookie); child.IsOk(); child = tree->GetNextChild(node, cookie))
    {
        if (tree->GetItemText(child) == label)
            return child;
        const wxTreeItemId below = FindNode(tree, child, label);
        if (below.IsOk())
            return below;
    }
    return wxTreeItemId();
}

// Gives each test a document with two pages, a frame as parent, and a runner that answers modal
// dialogs through m_answer instead of waiting for a user.
class MenuItemDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Menu items", wxPoint(20, 20), wxSize(300, 200));
        m_frame->Show();
        m_index = AddPage("index", 1);
        // The ID 12 is what the links with page00012 refer to; page00099 has no counterpart here.
        m_contact = AddPage("Contact", 12);
        // The bookmark gives the Contact page an anchor, "top", for the links and the anchor list
        // to find.
        CWebBookmark* bookmark = new CWebBookmark;
        bookmark->m_strName = "top";
        m_doc.Add(m_contact, bookmark);
        // Stands in for the modal loop: counts the dialog and returns what m_answer decides.
        // Without an answer it is Cancel, so a dialog nobody expected can't stop the run.
        m_previous = SetModalDialogRunner([this](wxDialog& dialog) {
            ++m_shown;
            return m_answer ? m_answer(dialog) : static_cast<int>(wxID_CANCEL);
        });
    }
    void TearDown() override
    {
        // The runner goes back first, as the one installed refers to this object. Destroying a
        // frame only schedules it, so events are pumped for the deletion to happen before the next
        // test.
        SetModalDialogRunner(m_previous);
        m_frame->Destroy();
        Pump();
    }

    CBriselPageItem* AddPage(const wxString& name, int id)
    {
        CBriselPageItem* node = new CBriselPageItem;
        node->m_strName = name;
        node->m_nPageID = id;
        // The links back to the document and the page item are set by hand, because the node goes
        // straight into the array.
        node->m_Page.m_pDoc = &m_doc;
        node->m_Page.m_pPageItem = node;
        m_doc.m_arrPageItems.push_back(node);
        return node;
    }

    // The tree of A(B,C(D)),E with an extra setting on D.
    void FillItems(CArrayMenuBarItem& items)
    {
        CMenuBarItem a = Item("A");
        a.m_arrChildren.Add(Item("B"));
        CMenuBarItem c = Item("C", "smartlink://page00012#top");
        CMenuBarItem d = Item("D", "mailto:x@example.com");
        // The three fields are given values unlike the defaults, to show later that a move carries
        // them along.
        d.m_strExtra = "title of D";
        d.m_strName = "stored name of D";
        d.m_strTarget = "_blank";
        // D has to be complete before it goes into C, and C before it goes into A: the arrays
        // store copies, so a later change to the local would be lost.
        c.m_arrChildren.Add(d);
        a.m_arrChildren.Add(c);
        items.Add(a);
        items.Add(Item("E"));
    }

    // Hands the dialog its document, page and items, then builds the tree by calling OnInitDialog
    // directly, without a modal run. The items must be in place by then. They are appended to
    // those the dialog already holds.
    void Open(CMenuBarItemsDlg& dialog)
    {
        dialog.m_pDoc = &m_doc;
        dialog.m_pPageItem = m_index;
        FillItems(dialog.m_arrItems);
        dialog.Centre(wxBOTH);
        dialog.OnInitDialog();
    }

    // Selects a node by its label, with an empty label for the root. The events are pumped so that
    // the buttons have followed the selection when the caller looks at them.
    void Select(CMenuBarItemsDlg& dialog, const wxString& label)
    {
        const wxTreeItemId node = label.empty() ? dialog.m_RootItem : FindNode(dialog.m_pTree, dialog.m_RootItem, label);
        ASSERT_TRUE(node.IsOk()) << label;
        dialog.m_pTree->SelectItem(node);
        Pump();
    }

    // A control that isn't found is reported with its ID and returned as null, so the test fails
    // here before the caller uses it.
    wxButton* Button(wxWindow& dialog, int id)
    {
        wxButton* button = wxDynamicCast(dialog.FindWindow(id), wxButton);
        EXPECT_NE(button, nullptr) << id;
        return button;
    }

    // The same for any control class; a control of another class under that ID counts as not
    // found.
    template <class T>
    T* Control(wxWindow& dialog, int id)
    {
        T* control = wxDynamicCast(dialog.FindWindow(id), T);
        EXPECT_NE(control, nullptr) << id;
        return control;
    }

    CBriselDoc m_doc;
    CBriselPageItem* m_index = nullptr;
    CBriselPageItem* m_contact = nullptr;
    wxFrame* m_frame = nullptr;
    // Decides the result of the next dialogs and may fill them in first. It stays in force until
    // replaced, so tests set it anew before each kind of dialog.
    std::function<int(wxDialog&)> m_answer;
    // Number of dialogs shown so far; a test that wants to know about one step resets it before.
    int m_shown = 0;
    ModalDialogRunner m_previous;
};
} // namespace

TEST_F(MenuItemDialogs, MoveTreeBranchKeepsBranchesInOrderAndNeverMovesABranchBelowItself)
{
    CMenuBarItemsDlg dialog(m_frame);
    Open(dialog);
    wxTreeCtrl* tree = dialog.m_pTree;
    const wxTreeItemId& root = dialog.m_RootItem; // made anew by each OnInitDialog
    ASSERT_EQ(Shape(tree, root), "A(B,C(D)),E");
    // One move and the tree expected after it. With append the branch ends up last, whatever first
    // says. Without it the branch goes right behind "after", or to the front when that is empty or
    // not a child of the new parent.
    struct SCase
    {
        const char* item;
        const char* newParent; // "" the root
        const char* after;     // "" none
        bool first;
        bool append;
        const char* shape; // of the tree afterwards
        bool moved;
    } const cases[] = {
        // Into E, with the grandchild kept under C.
        {"A", "E", "", false, true, "E(A(B,C(D)))", true},
        // After a sibling, before all, at the end of the root.
        {"E", "", "A", false, false, "A(B,C(D)),E", true},
        {"E", "", "", false, false, "E,A(B,C(D))", true},
        {"C", "", "", true, true, "A(B),E,C(D)", true},
        // Onto its own descendant, or its own child: nothing moves.
        {"A", "D", "", true, true, "A(B,C(D)),E", false},
        {"A", "C", "", true, true, "A(B,C(D)),E", false},
        // An "after" that is no child of the new parent puts it first.
        {"E", "A", "D", false, false, "A(E,B,C(D))", true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.item + std::string(" to ") + c.newParent);
        // Rebuilds the tree from the untouched items, so each case starts from the same shape. The
        // ids are looked up after this, as the earlier ones belong to nodes that are gone.
        dialog.OnInitDialog();
        const wxTreeItemId item = FindNode(tree, root, c.item);
        const wxTreeItemId parent = *c.newParent ? FindNode(tree, root, c.newParent) : root;
        const wxTreeItemId after = *c.after ? FindNode(tree, root, c.after) : wxTreeItemId();
        const wxTreeItemId moved = MoveTreeBranch(tree, item, parent, after, c.first, c.append);
        EXPECT_EQ(moved.IsOk(), c.moved);
        EXPECT_EQ(Shape(tree, root), c.shape);
        // The returned id must carry both the label and the item data, or the dialog would lose
        // the link and name of a moved item on OK.
        if (moved.IsOk())
        {
            EXPECT_EQ(tree->GetItemText(moved), c.item);
            auto* data = dynamic_cast<CMenuBarTreeItemData*>(tree->GetItemData(moved));
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->m_strText, c.item);
        }
    }
    dialog.OnInitDialog();
    // No item to move gives an invalid id, just like a refused move, whereas moving an item onto
    // itself returns that item and leaves it in place.
    EXPECT_FALSE(MoveTreeBranch(tree, wxTreeItemId(), root, wxTreeItemId(), true, true).IsOk());
    const wxTreeItemId a = FindNode(tree, root, "A");
    EXPECT_EQ(MoveTreeBranch(tree, a, a, wxTreeItemId(), true, true), a);
}

TEST_F(MenuItemDialogs, ProposedNamesAndMoveButtonsFollowTheTree)
{
    CMenuBarItemsDlg dialog(m_frame);
    dialog.m_arrItems.Add(Item("Item1"));
    CMenuBarItem parent = Item(CMenuBarItemsDlg::SeparatorText);
    // Placed below a separator and in capitals: the search for a free name has to go through all
    // branches and ignore case, which makes 3 the first free number.
    parent.m_arrChildren.Add(Item("ITEM2"));
    dialog.m_arrItems.Add(parent);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.GetUniqueMenuName(), "Item3");
    dialog.m_arrItems.DoEmpty();
    dialog.m_arrItems.Add(Item("item1"));
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.GetUniqueMenuName(), "Item2");

    Open(dialog);
    // Open has appended its items to the "item1" left from above, so the list is emptied and
    // filled again to get the plain tree.
    dialog.m_arrItems.DoEmpty();
    FillItems(dialog.m_arrItems);
    dialog.OnInitDialog();
    // Up and right need a previous sibling, down a next one, and left a parent other than the
    // root. C comes after B inside A, so it can go up, left and right but not down; D is an only
    // child and can only go left.
    struct SCase
    {
        const char* selected;
        bool up, down, left, right;
    } const cases[] = {
        {"", false, false, false, false}, // the root
        {"A", false, true, false, false}, {"E", true, false, false, true}, {"B", false, true, true, false},
        {"C", true, false, true, true},   {"D", false, false, true, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.selected);
        Select(dialog, c.selected);
        EXPECT_EQ(Button(dialog, CMenuBarItemsDlg::MoveUpId)->IsEnabled(), c.up);
        EXPECT_EQ(Button(dialog, CMenuBarItemsDlg::MoveDownId)->IsEnabled(), c.down);
        EXPECT_EQ(Button(dialog, CMenuBarItemsDlg::MoveLeftId)->IsEnabled(), c.left);
        EXPECT_EQ(Button(dialog, CMenuBarItemsDlg::MoveRightId)->IsEnabled(), c.right);
    }
}

TEST_F(MenuItemDialogs, TreeDialogDrivenByClicksAndDragsKeepsWhatWasNotEdited)
{
    CMenuBarItemsDlg dialog(m_frame);
    Open(dialog);
    dialog.Show();
    dialog.Raise();
    // Real clicks and drags need the dialog on the screen, so the test waits for it before the
    // first one.
    WaitFor([&] { return dialog.IsShownOnScreen(); });
    Pump();
    wxTreeCtrl* tree = dialog.m_pTree;
    testutil::SaveScreenshot(&dialog, "menu-items", "tree-dialog-opened");

    // Add below the selected item, through the item dialog, with a link.
    Select(dialog, "E");
    m_answer = [](wxDialog& shown) {
        auto* item = dynamic_cast<CMenuBarAddItemDlg*>(&shown);
        EXPECT_NE(item, nullptr);
        if (!item)
            return static_cast<int>(wxID_CANCEL);
        // No item is called Item1 yet, so that is the name proposed.
        EXPECT_EQ(item->m_strItemText, "Item1");
        EXPECT_EQ(item->GetTitle(), _("Add Menu Item"));
        item->m_strItemText = "News";
        wxChoice* type = wxDynamicCast(item->FindWindow(CMenuBarAddItemDlg::LinkTypeId), wxChoice);
        // The kind is chosen before the address is typed, because choosing a web site puts its own
        // start text into the address field.
        Choose(type, CLinkForm::TypeWebSite);
        wxDynamicCast(item->FindWindow(CMenuBarAddItemDlg::UrlId), wxTextCtrl)->SetValue("http://example.com/news");
        return static_cast<int>(wxID_OK);
    };
    Press(Button(dialog, CMenuBarItemsDlg::AddId));
    EXPECT_EQ(Shape(tree, dialog.m_RootItem), "A(B,C(D)),E(News)");
    // The new item becomes the selected one, so a further step would act on it.
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), "News");

    // A separator below the root, by a real click.
    Select(dialog, "");
    Click(Button(dialog, CMenuBarItemsDlg::AddSplitId));
    EXPECT_EQ(Shape(tree, dialog.m_RootItem), "A(B,C(D)),E(News),----------");

    // Right into the previous sibling, after its children; then left out again.
    Select(dialog, "----------");
    // The separator stays selected through all the moves that follow, so each click acts on it
    // without selecting it again.
    Click(Button(dialog, CMenuBarItemsDlg::MoveRightId));
    EXPECT_EQ(Shape(tree, dialog.m_RootItem), "A(B,C(D)),E(News,----------)");
    // Moving left places the item directly behind its former parent, here E, which brings back the
    // earlier shape.
    Click(Button(dialog, CMenuBarItemsDlg::MoveLeftId));
    EXPECT_EQ(Shape(tree, dialog.m_RootItem), "A(B,C(D)),E(News),----------");
    Click(Button(dialog, CMenuBarItemsDlg::MoveUpId));
    EXPECT_EQ(Shape(tree, dialog.m_RootItem), "A(B,C(D)),----------,E(News)");
    Click(Button(dialog, CMenuBarItemsDlg::MoveUpId));
    EXPECT_EQ(Shape(tree, dialog.m_RootItem), "----------,A(B,C(D)),E(News)");
    EXPECT_FALSE(Button(dialog, CMenuBarItemsDlg::MoveUpId)->IsEnabled());
    Click(Button(dialog, CMenuBarItemsDlg::MoveDownId));
    EXPECT_EQ(Shape(tree, dialog.m_RootItem), "A(B,C(D)),----------,E(News)");

    // Drag C (with D) onto E with the real pointer: it becomes E's last child.
    auto drag = [&](const wxString& from, const wxString& to) {
        wxRect source, target;
        // Asks for the rectangle of the text alone. A node in a collapsed branch has none, so the
        // call fails and ends the drag.
        ASSERT_TRUE(tree->GetBoundingRect(FindNode(tree, dialog.m_RootItem, from), source, true));
        ASSERT_TRUE(tree->GetBoundingRect(FindNode(tree, dialog.m_RootItem, to), target, true));
        const wxPoint start = tree->ClientToScreen(wxPoint(source.x + 5, source.y + source.height / 2));
        const wxPoint end = tree->ClientToScreen(wxPoint(target.x + 5, target.y + target.height / 2));
        wxUIActionSimulator sim;
        MoveMouse(start);
        sim.MouseDown();
        Pump();
        // Moves in eight small steps with the button held down: a toolkit starts a drag only after
        // some movement, and a single jump might not be seen as one.
        for (int step = 1; step <= 8; ++step)
            MoveMouse(start + (end - start) * step / 8);
        sim.MouseUp();
        Pump();
    };
    drag("C", "E");
    EXPECT_EQ(Shape(tree, dialog.m_RootItem), "A(B),----------,E(News,C(D))");
    // Dropping E onto its own grandchild D changes nothing.
    tree->ExpandAll();
    Pump();
    drag("E", "D");
    EXPECT_EQ(Shape(tree, dialog.m_RootItem), "A(B),----------,E(News,C(D))");
    testutil::SaveScreenshot(&dialog, "menu-items", "tree-dialog-after-moves");

    // Edit with the root selected does nothing; Cancel in the item dialog
    // keeps the node; Remove takes a branch.
    Select(dialog, "");
    // The add dialog has been counted before, so the counter restarts to show that editing the
    // root opens nothing.
    m_shown = 0;
    Press(Button(dialog, CMenuBarItemsDlg::EditId));
    EXPECT_EQ(m_shown, 0);
    Select(dialog, "B");
    m_answer = [](wxDialog& shown) {
        EXPECT_EQ(shown.GetTitle(), _("Edit Item"));
        // Changes the dialog's text and then cancels: the caller must go by the result and leave B
        // alone.
        static_cast<CMenuBarAddItemDlg&>(shown).m_strItemText = "changed";
        return static_cast<int>(wxID_CANCEL);
    };
    Press(Button(dialog, CMenuBarItemsDlg::EditId));
    EXPECT_EQ(Shape(tree, dialog.m_RootItem), "A(B),----------,E(News,C(D))");
    Select(dialog, "A");
    Click(Button(dialog, CMenuBarItemsDlg::RemoveId));
    EXPECT_EQ(Shape(tree, dialog.m_RootItem), "----------,E(News,C(D))");

    // Called directly, as the dialog isn't run modally. It writes the tree back into m_arrItems,
    // which until now held the items as they were opened.
    dialog.OnOK();
    dialog.Hide();
    const CArrayMenuBarItem& out = dialog.m_arrItems;
    EXPECT_EQ(Shape(out), "----------,E(News,C(D))");
    ASSERT_EQ(out.GetCount(), 2u);
    // E is the second top item, News its first child and C its second, with D below C.
    const CMenuBarItem& news = out[1].m_arrChildren[0];
    EXPECT_EQ(news.m_strName, "News");
    EXPECT_EQ(news.m_strURL, "http://example.com/news");
    // Moved but never edited: every field as it came, the extra text too.
    const CMenuBarItem& d = out[1].m_arrChildren[1].m_arrChildren[0];
    EXPECT_EQ(d.m_strName, "stored name of D");
    EXPECT_EQ(d.m_strExtra, "title of D");
    EXPECT_EQ(d.m_strURL, "mailto:x@example.com");
    EXPECT_EQ(d.m_strTarget, "_blank");
    EXPECT_EQ(out[1].m_arrChildren[1].m_strURL, "smartlink://page00012#top");
}

TEST_F(MenuItemDialogs, CancelLeavesTheOpenersItemsAndAnEditRenamesTheItem)
{
    CArrayMenuBarItem object;
    FillItems(object);
    {
        CMenuBarItemsDlg dialog(m_frame);
        dialog.m_pDoc = &m_doc;
        dialog.m_pPageItem = m_index;
        // The dialog gets a copy of the items, and the caller takes them back only after OK;
        // object plays the caller's own list.
        dialog.m_arrItems = object;
        dialog.OnInitDialog();
        Select(dialog, "D");
        // The tree is changed before the modal run, so there is something for Cancel to discard.
        Press(Button(dialog, CMenuBarItemsDlg::RemoveId));
        Press(Button(dialog, CMenuBarItemsDlg::AddSplitId));
        m_answer = [](wxDialog&) { return static_cast<int>(wxID_CANCEL); };
        EXPECT_EQ(ShowModalDialog(dialog), wxID_CANCEL);
    }
    EXPECT_EQ(Shape(object), "A(B,C(D)),E");
    EXPECT_EQ(object[0].m_arrChildren[1].m_arrChildren[0].m_strExtra, "title of D");

    CMenuBarItemsDlg dialog(m_frame);
    dialog.m_pDoc = &m_doc;
    dialog.m_pPageItem = m_index;
    dialog.m_arrItems = object;
    dialog.OnInitDialog();
    Select(dialog, "D");
    m_answer = [](wxDialog& shown) {
        auto& item = static_cast<CMenuBarAddItemDlg&>(shown);
        EXPECT_EQ(item.m_strItemText, "D");
        // Only the text is changed. The name follows it, while link, target and extra text must
        // come through the item dialog as they went in.
        item.m_strItemText = "Mail";
        return static_cast<int>(wxID_OK);
    };
    Press(Button(dialog, CMenuBarItemsDlg::EditId));
    dialog.OnOK();
    const CMenuBarItem& d = dialog.m_arrItems[0].m_arrChildren[1].m_arrChildren[0];
    EXPECT_EQ(d.m_strText, "Mail");
    EXPECT_EQ(d.m_strName, "Mail") << "an edited item is named by its text";
    EXPECT_EQ(d.m_strURL, "mailto:x@example.com") << "an untouched link stays";
    EXPECT_EQ(d.m_strTarget, "_blank");
    EXPECT_EQ(d.m_strExtra, "title of D");
}

TEST_F(MenuItemDialogs, ItemDialogKeepsEveryLinkConfirmedUntouched)
{
    // A link as stored, and the kind and target the dialog must show for it. The popup and
    // lightbox wrappers are looked through: the kind is that of the link inside, the wrapper
    // decides the target. Link and target are compared exactly after OK, so capitals such as
    // "MAILTO:" and "_BLANK" must be understood and yet kept, and a page that doesn't exist stays
    // a page link.
    const struct SCase
    {
        const char* link;
        const char* target;
        int type;
        int targetKind;
    } cases[] = {
        {"", "", CLinkForm::TypePage, CLinkForm::TargetSame},
        {"smartlink://page00012?a=1#top", "_self", CLinkForm::TypePage, CLinkForm::TargetSame},
        {"javascript:popupwnd('smartlink://page00012','yes','yes','yes','yes','yes','yes','10','20','300','200')",
         "_self", CLinkForm::TypePage, CLinkForm::TargetPopup},
        {"javascript:displaylightbox('smartlink://page00012',{width:250,height:250})", "", CLinkForm::TypePage,
         CLinkForm::TargetLightbox},
        {"MAILTO:x@example.com", "", CLinkForm::TypeEmail, CLinkForm::TargetSame},
        {"smartlink://Back", "", CLinkForm::TypeWebSite, CLinkForm::TargetSame},
        {"smartlink://page00099", "", CLinkForm::TypePage, CLinkForm::TargetSame},
        // A page whose anchor is gone stays a link to that page.
        {"smartlink://page00012#gone", "", CLinkForm::TypePage, CLinkForm::TargetSame},
        {"./docs/file.pdf", "_BLANK", CLinkForm::TypeWebSite, CLinkForm::TargetNew},
        {"http://example.com/?a=1,b=')<&\"", "myframe", CLinkForm::TypeWebSite, CLinkForm::TargetFrame},
        {"smartlink://reload", "_Self", CLinkForm::TypeSmartLink, CLinkForm::TargetSame},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.link);
        // A new dialog for each case, so that nothing parsed from one link carries over to the
        // next.
        CMenuBarAddItemDlg dialog(m_frame);
        dialog.m_pDoc = &m_doc;
        dialog.m_pPageItem = m_index;
        dialog.m_strItemText = "Item";
        dialog.m_strLink = c.link;
        dialog.m_strTarget = c.target;
        dialog.OnInitDialog();
        EXPECT_EQ(Control<wxChoice>(dialog, CMenuBarAddItemDlg::LinkTypeId)->GetSelection(), c.type);
        EXPECT_EQ(Control<wxChoice>(dialog, CMenuBarAddItemDlg::TargetKindId)->GetSelection(), c.targetKind);
        dialog.OnOK();
        EXPECT_EQ(dialog.m_strLink, c.link);
        EXPECT_EQ(dialog.m_strTarget, c.target);
    }
}

TEST_F(MenuItemDialogs, ItemDialogControlsFollowTheLinkKindAndTarget)
{
    CMenuBarAddItemDlg dialog(m_frame);
    dialog.m_pDoc = &m_doc;
    // Contact is the page being edited, so its bookmark "top" has to appear among the anchors
    // before a page is chosen.
    dialog.m_pPageItem = m_contact;
    dialog.m_strItemText = "Item1";
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    dialog.Show();
    WaitFor([&] { return dialog.IsShownOnScreen(); });
    Pump();
    testutil::SaveScreenshot(&dialog, "menu-items", "item-dialog-new");
    wxTextCtrl* url = Control<wxTextCtrl>(dialog, CMenuBarAddItemDlg::UrlId);
    wxComboBox* anchor = Control<wxComboBox>(dialog, CMenuBarAddItemDlg::AnchorId);
    wxComboBox* target = Control<wxComboBox>(dialog, CMenuBarAddItemDlg::TargetId);
    wxChoice* type = Control<wxChoice>(dialog, CMenuBarAddItemDlg::LinkTypeId);
    wxChoice* targetKind = Control<wxChoice>(dialog, CMenuBarAddItemDlg::TargetKindId);
    wxButton* settings = Control<wxButton>(dialog, CMenuBarAddItemDlg::SettingsId);
    wxTextCtrl* parameters = Control<wxTextCtrl>(dialog, CMenuBarAddItemDlg::ParametersId);
    // A new item waits for a page; the anchors are the edited page's.
    EXPECT_EQ(type->GetSelection(), CLinkForm::TypePage);
    EXPECT_FALSE(url->IsEnabled());
    EXPECT_EQ(url->GetValue(), _("Click 'Select' to choose a page"));
    EXPECT_NE(anchor->FindString("top"), wxNOT_FOUND);
    EXPECT_EQ(targetKind->GetSelection(), CLinkForm::TargetSame);
    EXPECT_TRUE(parameters->IsShownOnScreen());
    // "Select..." stands on the row of the page it chooses, right of it, not
    // on the anchor's row.
    wxButton* select = Control<wxButton>(dialog, CMenuBarAddItemDlg::SelectId);
    const wxRect urlBox = url->GetRect(), selectBox = select->GetRect(), anchorBox = anchor->GetRect();
    // Compares the middles of the two controls, as their heights may differ; under 4 pixels apart
    // counts as the same row.
    EXPECT_LT(std::abs((selectBox.y + selectBox.height / 2) - (urlBox.y + urlBox.height / 2)), 4)
        << "url " << urlBox.y << ", select " << selectBox.y;
    EXPECT_GT(selectBox.x, urlBox.GetRight());
    EXPECT_LE(selectBox.GetBottom(), anchorBox.y);

    // The page picker gives page 12; parameters and an anchor go with it.
    m_answer = [this](wxDialog& shown) {
        auto* picker = dynamic_cast<CSelectPageDlg*>(&shown);
        EXPECT_NE(picker, nullptr);
        if (!picker)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_EQ(picker->GetId(), 10107);
        // Puts the choice where the picker would after a click on the page, then confirms.
        picker->m_pSelectedItem = m_contact;
        return static_cast<int>(wxID_OK);
    };
    Press(Control<wxButton>(dialog, CMenuBarAddItemDlg::SelectId));
    parameters->SetValue("?id=5");
    anchor->SetValue("top");
    // Writes the fields without closing the dialog, so the test goes on with the same one. The
    // address is put together as page, parameters, anchor: page00012, ?id=5, #top.
    dialog.OnOK();
    EXPECT_EQ(dialog.m_strLink, "smartlink://page00012?id=5#top");

    // E-mail: the prefix, no anchor, no target, no Select, no parameters.
    Choose(targetKind, CLinkForm::TargetNew);
    EXPECT_EQ(target->GetValue(), "_blank");
    Choose(type, CLinkForm::TypeEmail);
    Pump();
    EXPECT_EQ(url->GetValue(), "mailto:");
    EXPECT_FALSE(targetKind->IsEnabled());
    EXPECT_FALSE(target->IsEnabled());
    EXPECT_FALSE(anchor->IsEnabled());
    EXPECT_FALSE(Control<wxButton>(dialog, CMenuBarAddItemDlg::SelectId)->IsShown());
    EXPECT_EQ(Control<wxStaticText>(dialog, CMenuBarAddItemDlg::UrlLabelId)->GetLabel(), _("T&o:"));
    EXPECT_EQ(targetKind->GetSelection(), CLinkForm::TargetSame);
    EXPECT_FALSE(parameters->IsShownOnScreen());
    url->SetValue("mailto:me@example.com");
    dialog.OnOK();
    EXPECT_EQ(dialog.m_strLink, "mailto:me@example.com");
    EXPECT_EQ(dialog.m_strTarget, "");

    // A web site keeps a relative path, else starts from "http://".
    Choose(type, CLinkForm::TypeWebSite);
    EXPECT_EQ(url->GetValue(), "http://");
    url->SetValue("./about.html");
    // Chooses the kind that is already set: the handler runs again and must not overwrite a
    // relative path.
    Choose(type, CLinkForm::TypeWebSite);
    EXPECT_EQ(url->GetValue(), "./about.html");

    // Popup: "_self", Settings enabled; the popup settings fill the wrapper.
    url->SetValue("http://example.com/a,b')");
    Choose(targetKind, CLinkForm::TargetPopup);
    EXPECT_TRUE(settings->IsEnabled());
    EXPECT_FALSE(target->IsEnabled());
    // The settings dialog is cancelled, so the wrapper is built from the popup values already
    // there.
    m_answer = [](wxDialog& shown) {
        EXPECT_EQ(shown.GetId(), 10033);
        return static_cast<int>(wxID_CANCEL);
    };
    Press(settings);
    dialog.OnOK();
    EXPECT_EQ(dialog.m_strTarget, "_self");
    // The wrapped text reads back to the same address: never wrapped twice.
    CLinkForm back;
    back.Parse(dialog.m_strLink, dialog.m_strTarget);
    EXPECT_EQ(back.m_nTargetKind, CLinkForm::TargetPopup);
    EXPECT_EQ(back.m_strAddress, "http://example.com/a,b')");

    // Another frame: the value box opens, empty.
    Choose(targetKind, CLinkForm::TargetFrame);
    EXPECT_TRUE(target->IsEnabled());
    // The "_self" of the popup must be gone, or it would be taken for the name of a frame.
    EXPECT_EQ(target->GetValue(), "");
    EXPECT_FALSE(settings->IsEnabled());
    testutil::SaveScreenshot(&dialog, "menu-items", "item-dialog-frame-target");
    dialog.Hide();
}

TEST_F(MenuItemDialogs, ItemDialogTakesAFileAndLightboxSettings)
{
    CMenuBarAddItemDlg dialog(m_frame);
    dialog.m_pDoc = &m_doc;
    dialog.m_pPageItem = m_index;
    dialog.m_strItemText = "Paper";
    dialog.OnInitDialog();
    wxChoice* type = Control<wxChoice>(dialog, CMenuBarAddItemDlg::LinkTypeId);
    Choose(type, CLinkForm::TypeFile);
    EXPECT_EQ(Control<wxButton>(dialog, CMenuBarAddItemDlg::SelectId)->GetLabel(), _("Browse..."));
    testutil::CTempDir files;
    const wxString paper = files.File("a.pdf");
    // Any content will do; the file only has to exist for the chooser to accept it.
    ASSERT_TRUE(testutil::WriteFileBytes(paper, {'%', 'P'}));
    m_answer = [&paper](wxDialog& shown) {
        auto* chooser = dynamic_cast<wxFileDialog*>(&shown);
        EXPECT_NE(chooser, nullptr);
        if (!chooser)
            return static_cast<int>(wxID_CANCEL);
        chooser->SetPath(paper);
        // The toolkit's chooser takes the path in once it has read the folder.
        WaitFor([&] { return chooser->GetPath() == paper; });
        return static_cast<int>(wxID_OK);
    };
    Press(Control<wxButton>(dialog, CMenuBarAddItemDlg::SelectId));
    EXPECT_EQ(Control<wxTextCtrl>(dialog, CMenuBarAddItemDlg::UrlId)->GetValue(), "file://" + paper);

    // The lightbox editor shows a pair a line and stores them without blanks.
    wxChoice* targetKind = Control<wxChoice>(dialog, CMenuBarAddItemDlg::TargetKindId);
    Choose(targetKind, CLinkForm::TargetLightbox);
    // Sets the stored form directly, without line breaks, so that the text the editor shows can be
    // compared with it: a line break is added after the comma.
    dialog.m_Link.m_strLightbox = "width:250,height:250";
    wxString shownText;
    m_answer = [&shownText](wxDialog& shown) {
        auto* editor = dynamic_cast<wxTextEntryDialog*>(&shown);
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return static_cast<int>(wxID_CANCEL);
        shownText = editor->GetValue();
        // Typed with blanks and a line break; both must be gone from the link, which ends in
        // {width:300,height:200}.
        editor->SetValue("width: 300,\r\nheight: 200");
        return static_cast<int>(wxID_OK);
    };
    Press(Control<wxButton>(dialog, CMenuBarAddItemDlg::SettingsId));
    EXPECT_EQ(shownText, "width:250,\r\nheight:250");
    dialog.OnOK();
    EXPECT_EQ(dialog.m_strLink, "javascript:displaylightbox('file://" + paper + "',{width:300,height:200})");
    EXPECT_EQ(dialog.m_strTarget, "");
    // A cancelled editor changes nothing.
    m_answer = [](wxDialog&) { return static_cast<int>(wxID_CANCEL); };
    Press(Control<wxButton>(dialog, CMenuBarAddItemDlg::SettingsId));
    dialog.OnOK();
    EXPECT_EQ(dialog.m_strLink, "javascript:displaylightbox('file://" + paper + "',{width:300,height:200})");
}
