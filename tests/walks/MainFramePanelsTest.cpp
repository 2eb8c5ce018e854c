// The panels of the main window over a real project: the object manager's
// tree, the property inspector's row menu, Events button and drag
// synchronisation, the breakpoint entries across page switches and the
// object kind icons.
#include "MainFrameTestSite.h"

#include "canvas/BriselView.h"
#include "dialogs/EventsDlg.h"
#include "commands/CommandIds.h"
#include "frame/BriselObjectItemData.h"
#include "controls/ObjectsImageList.h"
#include "objects/form/WebForm.h"
#include "objects/image/WebImage.h"
#include "objects/text/WebText.h"

#include <wx/aui/auibar.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>
#include <wx/treectrl.h>

#include <string>

namespace
{
// The tree as text: one line per row, indented by depth, "~" for grey.
void Describe(wxTreeCtrl* tree, const wxTreeItemId& row, int depth, std::string& out)
{
    out += std::string(depth * 2, ' ') + tree->GetItemText(row).ToStdString();
    if (tree->GetItemTextColour(row) == CObjectManagerDlg::s_hiddenColour)
        out += "~";
    out += "\n";
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(row, cookie); child.IsOk(); child = tree->GetNextChild(row, cookie))
        Describe(tree, child, depth + 1, out);
}

std::string Describe(wxTreeCtrl* tree)
{
    std::string out;
    if (tree->GetRootItem().IsOk())
        Describe(tree, tree->GetRootItem(), 0, out);
    return out;
}
} // namespace

class ObjectManagerPanel : public MainFrameSite
{
protected:
    // A page [A, C, b, a2]: C a hidden container holding b and a2, its list
    // also naming itself and an id no object has.
    void SetUp() override
    {
        MainFrameSite::SetUp();
        m_index = AddPage("index", 1);
        m_a = AddObject(m_index, new CWebText, "A", wxRect(10, 10, 100, 30), 1);
        m_c = AddObject(m_index, new CWebForm, "C", wxRect(10, 100, 300, 200), 2);
        m_b = AddObject(m_index, new CWebText, "b", wxRect(20, 110, 50, 20), 3);
        m_a2 = AddObject(m_index, new CWebText, "a2", wxRect(20, 150, 50, 20), 4);
        m_c->m_bVisible = false;
        m_c->m_arrChildIDs = {3, 4, 2, 999};
        m_b->m_nContainerID = 2;
        m_a2->m_nContainerID = 2;
        OpenFrame();
        m_frame->InitialUpdate(&m_doc);
        ASSERT_TRUE(Command(12112)); // show the object manager
        m_tree = m_frame->GetObjectManager()->GetTree();
    }

    void SelectRow(CBriselObject* object)
    {
        wxTreeItemId row = object ? m_frame->GetObjectManager()->FindItem(m_tree->GetRootItem(), object)
                                  : m_tree->GetRootItem();
        ASSERT_TRUE(row.IsOk());
        m_tree->SelectItem(row);
        FlushIdle();
    }

    CBriselPageItem* m_index = nullptr;
    CBriselObject* m_a = nullptr;
    CWebForm* m_c = nullptr;
    CBriselObject* m_b = nullptr;
    CBriselObject* m_a2 = nullptr;
    wxTreeCtrl* m_tree = nullptr;
};

TEST_F(ObjectManagerPanel, NestsChildrenAndGreysHiddenOnes)
{
    EXPECT_EQ(Describe(m_tree), "index\n  A\n  C~\n    b~\n    a2~\n");
    EXPECT_TRUE(m_tree->IsExpanded(m_tree->GetRootItem()));
    EXPECT_EQ(m_tree->GetSelection(), m_tree->GetRootItem());
    EXPECT_EQ(m_tree->GetItemImage(m_frame->GetObjectManager()->FindItem(m_tree->GetRootItem(), m_c)),
              m_c->GetImageIndex());
    Screenshot("object-manager-nested");
}

TEST_F(ObjectManagerPanel, ContainerCyclesShowEachObjectOnce)
{
    // Two forms that hold each other under a visible form: a damaged project.
    auto* outer = AddObject(m_index, new CWebForm, "outer", wxRect(400, 10, 200, 200), 10);
    auto* p = AddObject(m_index, new CWebForm, "p", wxRect(410, 20, 100, 100), 11);
    auto* q = AddObject(m_index, new CWebForm, "q", wxRect(420, 30, 50, 50), 12);
    outer->m_arrChildIDs = {11};
    p->m_nContainerID = 10;
    p->m_arrChildIDs = {12};
    q->m_nContainerID = 11;
    q->m_arrChildIDs = {11, 10, 12};
    m_frame->RefreshObjectManager(true);
    EXPECT_EQ(Describe(m_tree), "index\n  A\n  C~\n    b~\n    a2~\n  outer\n    p\n      q\n");
}

TEST_F(ObjectManagerPanel, SelectionGoesBothWays)
{
    m_c->m_bVisible = true;
    m_frame->RefreshObjectManager(true);
    SelectRow(m_b);
    ASSERT_EQ(m_frame->GetSelection().size(), 1u);
    EXPECT_EQ(m_frame->GetSelection().front(), m_b);
    EXPECT_EQ(m_frame->GetInspectorObject(), m_b);
    // The canvas's selection moves the row.
    m_frame->SelectObject(m_a, true);
    EXPECT_EQ(m_frame->GetObjectManager()->GetSelectedObject(), m_a);
    EXPECT_EQ(m_frame->GetInspectorObject(), m_a);
    // A rebuild keeps the selected object selected.
    m_frame->RefreshObjectManager(true);
    EXPECT_EQ(m_frame->GetObjectManager()->GetSelectedObject(), m_a);
    // A row whose object's own flag is off leaves the selection alone.
    m_c->m_bVisible = false;
    m_frame->RefreshObjectManager(true);
    SelectRow(m_c);
    ASSERT_EQ(m_frame->GetSelection().size(), 1u);
    EXPECT_EQ(m_frame->GetSelection().front(), m_a);
    // Its child has its own flag on, but the view selects no hidden object.
    SelectRow(m_b);
    EXPECT_TRUE(m_frame->GetSelection().empty());
}

TEST_F(ObjectManagerPanel, ToggleVisibilityIsOneStep)
{
    SelectRow(m_a);
    ResetCounts();
    wxCommandEvent hide(wxEVT_MENU, 11038);
    m_frame->GetObjectManager()->OnShowHide(hide);
    EXPECT_FALSE(m_a->m_bVisible);
    wxTreeItemId row = m_tree->GetSelection();
    EXPECT_EQ(m_tree->GetItemTextColour(row), CObjectManagerDlg::s_hiddenColour);
    EXPECT_EQ(Checkpoints(m_index), 1u);
    EXPECT_TRUE(m_doc.IsModified());
    m_frame->GetObjectManager()->OnShowHide(hide);
    EXPECT_TRUE(m_a->m_bVisible);
    EXPECT_EQ(m_tree->GetItemTextColour(row), *wxBLACK);
    EXPECT_EQ(Checkpoints(m_index), 2u);
}

TEST_F(ObjectManagerPanel, LockedObjectIsRefusedWithoutAStep)
{
    m_a->m_bLocked = true;
    SelectRow(m_a);
    ResetCounts();
    wxCommandEvent remove(wxEVT_MENU, wxID_DELETE);
    m_frame->GetObjectManager()->OnDelete(remove);
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_EQ(m_lastDialogTitle, "Delete object(s)");
    EXPECT_EQ(m_index->m_Page.m_arrObjects.size(), 4u);
    EXPECT_EQ(Checkpoints(m_index), 0u);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(ObjectManagerPanel, CommandsFollowTheSelectedRow)
{
    CObjectManagerDlg* panel = m_frame->GetObjectManager();
    auto state = [panel](int id) {
        wxUpdateUIEvent event(id);
        event.SetEventObject(panel);
        panel->ProcessWindowEvent(event);
        return event;
    };
    SelectRow(nullptr);
    for (int id : {int(wxID_DELETE), 12153, 12198, 12199, 12200, 12201, 11038})
        EXPECT_FALSE(state(id).GetEnabled()) << id;
    SelectRow(m_a);
    EXPECT_TRUE(state(11038).GetEnabled());
    EXPECT_EQ(state(11038).GetText(), "Hide object");
    // Removing and restacking go through the canvas: off without one.
    for (int id : {int(wxID_DELETE), 12198, 12199, 12200, 12201})
        EXPECT_FALSE(state(id).GetEnabled()) << id;
    std::unique_ptr<wxMenu> menu(panel->CreateContextMenu());
    EXPECT_EQ(menu->GetMenuItemCount(), 8u);
    EXPECT_EQ(menu->FindItemByPosition(0)->GetItemLabel(), "&Delete");
    EXPECT_EQ(menu->FindItemByPosition(4)->GetItemLabel(), "Move To Front");
}

TEST_F(ObjectManagerPanel, ClosingProjectEmptiesTheTree)
{
    m_frame->ClearObjectManager();
    EXPECT_FALSE(m_tree->GetRootItem().IsOk());
    EXPECT_EQ(m_frame->GetPageItem(), nullptr);
    // A refresh while no page is shown leaves the tree empty.
    m_frame->RefreshObjectManager(true);
    EXPECT_FALSE(m_tree->GetRootItem().IsOk());
}

class InspectorHosting : public MainFrameSite
{
protected:
    void SetUp() override
    {
        MainFrameSite::SetUp();
        m_index = AddPage("index", 1);
        m_first = AddObject(m_index, new CWebText, "First", wxRect(10, 20, 100, 40));
        m_second = AddObject(m_index, new CWebText, "Second", wxRect(200, 220, 60, 30));
        m_image = AddObject(m_index, new CWebImage, "Image1", wxRect(300, 20, 64, 64));
        OpenFrame();
        m_frame->InitialUpdate(&m_doc);
    }

    wxPGProperty* Row(const char* name)
    {
        wxPGProperty* row = m_frame->GetPropertyInspector()->GetPropertiesPage()->GetPropertyByName(name);
        EXPECT_NE(row, nullptr) << name;
        return row;
    }

    void PutText(const wxString& text)
    {
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }

    CBriselPageItem* m_index = nullptr;
    CBriselObject* m_first = nullptr;
    CBriselObject* m_second = nullptr;
    CBriselObject* m_image = nullptr;
};

TEST_F(InspectorHosting, CopyAndPasteARow)
{
    m_frame->SelectObject(m_first);
    ResetCounts();
    CMainFrameTestAccess::CopyRow(m_frame, Row("Position"));
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject copied;
    EXPECT_TRUE(wxTheClipboard->GetData(copied));
    wxTheClipboard->Close();
    EXPECT_EQ(copied.GetText(), Row("Position")->GetValueAsString(0));

    // A size pasted into the size row: one edit, one step, project modified.
    PutText("150; 70");
    CMainFrameTestAccess::PasteRow(m_frame, Row("Size"));
    EXPECT_EQ(m_first->m_rect.GetSize(), wxSize(150, 70));
    EXPECT_EQ(Checkpoints(m_index), 1u);
    EXPECT_TRUE(m_doc.IsModified());
    Screenshot("inspector-pasted");

    // Text the row cannot read, and no text at all, change nothing.
    for (const wxString& text : {wxString("not a size"), wxString("150; 70")})
    {
        PutText(text);
        CMainFrameTestAccess::PasteRow(m_frame, Row("Size"));
        EXPECT_EQ(m_first->m_rect.GetSize(), wxSize(150, 70)) << text;
        EXPECT_EQ(Checkpoints(m_index), 1u) << text;
    }
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->Clear();
    wxTheClipboard->Close();
    CMainFrameTestAccess::PasteRow(m_frame, Row("Size"));
    EXPECT_EQ(Checkpoints(m_index), 1u);
    // The clipboard is free again afterwards.
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->Close();
}

TEST_F(InspectorHosting, EventsButtonOpensThePageEvents)
{
    ResetCounts();
    ASSERT_NE(Row("Events"), nullptr);
    m_frame->PropertyGridEvents();
    EXPECT_EQ(m_dialogsShown, 1);
    // Cancelled: nothing changed.
    EXPECT_EQ(Checkpoints(m_index), 0u);
    EXPECT_FALSE(m_doc.IsModified());
}

// The canvas's Events command presses the button of the selected object's
// events row, whatever the kind names it: the object's events dialog opens,
// and its OK is one change of the page; Cancel is none.
TEST_F(InspectorHosting, EventsButtonEditsTheSelectedObjectsEvents)
{
    for (const char* name : {"onclick", "onmouseover"})
    {
        CEventEx handler;
        handler.m_strEvent = name;
        m_image->m_arrEvents.Add(handler);
    }
    m_frame->SelectObject(m_image);
    ResetCounts();
    size_t listed = 0;
    m_answer = [&](wxDialog& dialog) {
        auto* events = dynamic_cast<CEventsDlg*>(&dialog);
        if (!events)
            return static_cast<int>(wxID_CANCEL);
        listed = static_cast<size_t>(events->m_ListCtrl->GetItemCount());
        events->m_ListCtrl->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxCommandEvent remove(wxEVT_BUTTON);
        events->OnRemoveClick(remove);
        return static_cast<int>(wxID_OK);
    };
    m_frame->PropertyGridEvents();
    EXPECT_EQ(m_dialogsShown, 1);
    EXPECT_EQ(listed, 2u);
    ASSERT_EQ(m_image->m_arrEvents.GetCount(), 1u);
    EXPECT_EQ(m_image->m_arrEvents[0].m_strEvent, "onmouseover");
    EXPECT_EQ(m_second->m_arrEvents.GetCount(), 0u);
    EXPECT_EQ(Checkpoints(m_index), 1u);
    EXPECT_TRUE(m_doc.IsModified());
    Screenshot("inspector-events-edited");

    // Cancelled: the list, the steps and the flag stay.
    m_doc.Modify(false);
    m_answer = nullptr;
    m_frame->PropertyGridEvents();
    EXPECT_EQ(m_dialogsShown, 2);
    EXPECT_EQ(m_image->m_arrEvents.GetCount(), 1u);
    EXPECT_EQ(Checkpoints(m_index), 1u);
    EXPECT_FALSE(m_doc.IsModified());

    // Without an "Events" row (nothing shown in the inspector) nothing opens.
    m_frame->GetPropertyInspector()->GetPropertiesPage()->Clear();
    m_frame->PropertyGridEvents();
    EXPECT_EQ(m_dialogsShown, 2);
}

TEST_F(InspectorHosting, RowsFollowADragOfTheFirstSelectedObject)
{
    m_frame->SetSelection({m_first, m_second}, true);
    ResetCounts();
    EXPECT_EQ(m_frame->GetInspectorObject(), m_first);
    // Both objects move, as a drag moves them; the canvas's timer then
    // writes each selected object in turn.
    m_first->m_rect.Offset(30, 5);
    m_second->m_rect.Offset(30, 5);
    m_frame->PropertySynchronizeObjectSize(m_first);
    m_frame->PropertySynchronizeObjectSize(m_second);
    EXPECT_EQ(wxPointRefFromVariant(Row("Position")->GetValue()), wxPoint(40, 25));
    EXPECT_EQ(wxSizeRefFromVariant(Row("Size")->GetValue()), wxSize(100, 40));
    EXPECT_EQ(Checkpoints(m_index), 0u);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(InspectorHosting, ImageSelectionShowsTheImageToolbar)
{
    wxAuiManager& mgr = m_frame->GetAuiManager();
    m_frame->SelectObject(m_image);
    EXPECT_TRUE(mgr.GetPane("ToolbarImage").IsShown());
    EXPECT_FALSE(mgr.GetPane("ToolbarFormat").IsShown());
    m_frame->SelectObject(nullptr);
    EXPECT_TRUE(mgr.GetPane("ToolbarImage").IsShown());
    m_frame->SelectObject(m_first);
    EXPECT_FALSE(mgr.GetPane("ToolbarImage").IsShown());
    EXPECT_TRUE(mgr.GetPane("ToolbarFormat").IsShown());
}

TEST_F(InspectorHosting, PageSizeRowsFollowThePage)
{
    m_index->m_Page.m_sizePage = wxSize(1200, 900);
    m_frame->PropertySynchronizePageSize(m_index);
    EXPECT_EQ(Row("Width")->GetValue().GetLong(), 1200);
    EXPECT_EQ(Row("Height")->GetValue().GetLong(), 900);
}

using BreakpointEntries = MainFrameSite;

TEST_F(BreakpointEntries, FollowThePageShown)
{
    CBriselPageItem* four = AddPage("four", 1);
    CBriselPageItem* two = AddPage("two", 2);
    CBriselPageItem* none = AddPage("none", 3);
    CBriselPageItem* many = AddPage("many", 4);
    for (int width : {1200, 1024, 800, 600})
        AddBreakpoint(four, width, 0);
    AddBreakpoint(two, 768, 2);
    AddBreakpoint(two, 480, 0);
    for (int i = 0; i < 60; ++i)
        AddBreakpoint(many, 2000 - i, i % 3);
    OpenFrame();
    wxMenu* menu = m_frame->GetBreakpointMenu();
    wxAuiToolBar* bar = m_frame->GetBreakpointBar();
    const size_t fixedItems = menu->GetMenuItemCount();
    const size_t fixedTools = bar->GetToolCount();
    EXPECT_EQ(fixedItems, 4u);
    EXPECT_EQ(fixedTools, 4u);

    m_frame->InitialUpdate(&m_doc);
    EXPECT_EQ(menu->GetMenuItemCount(), fixedItems + 4);
    m_frame->OpenPage(two);
    m_frame->RefreshResponsiveMenu(); // twice gives the same
    ASSERT_EQ(menu->GetMenuItemCount(), fixedItems + 2);
    EXPECT_EQ(menu->FindItem(12403)->GetItemLabel(), "768px (portrait)");
    EXPECT_EQ(menu->FindItem(12404)->GetItemLabel(), "480px");
    EXPECT_EQ(menu->FindItem(12405), nullptr);
    ASSERT_NE(bar->FindTool(12403), nullptr);
    EXPECT_EQ(bar->FindTool(12403)->GetLabel(), "768px (portrait)");
    EXPECT_EQ(bar->GetToolCount(), fixedTools + 2);
    Screenshot("breakpoint-entries");

    m_frame->OpenPage(many);
    EXPECT_EQ(menu->GetMenuItemCount(), fixedItems + 50);
    EXPECT_NE(menu->FindItem(12452), nullptr);
    EXPECT_EQ(menu->FindItem(12453), nullptr);
    EXPECT_EQ(bar->GetToolCount(), fixedTools + 50);

    m_frame->OpenPage(none);
    EXPECT_EQ(menu->GetMenuItemCount(), fixedItems);
    EXPECT_EQ(bar->GetToolCount(), fixedTools);
}

TEST(ObjectKindIcons, EightyTwoIconsInTheirOrder)
{
    std::unique_ptr<wxImageList> first(CreateObjectsImageList());
    std::unique_ptr<wxImageList> second(CreateObjectsImageList());
    EXPECT_EQ(first->GetImageCount(), 82);
    EXPECT_STREQ(ObjectKindIconName(0), "item_png");
    EXPECT_STREQ(ObjectKindIconName(63), "toolbar_group_png");
    EXPECT_STREQ(ObjectKindIconName(81), "toolbox_blog_png");
    EXPECT_EQ(ObjectKindIconName(82), nullptr);
    first.reset();
    EXPECT_EQ(second->GetImageCount(), 82);
    EXPECT_TRUE(second->GetBitmap(81).IsOk());
    EXPECT_EQ(second->GetSize(), wxSize(16, 16));
    // The kinds point into the list.
    CWebText text;
    CWebImage image;
    EXPECT_EQ(text.GetImageIndex(), 1);
    EXPECT_EQ(image.GetImageIndex(), 3);
}

// The inspector in a frame of its own, squeezed and stretched: every size
// asks the toolkit for a valid one (the run stops at a critical warning),
// and the description box is there from the start.
TEST(InspectorSizes, EveryWidthKeepsTheDescriptionBoxValid)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Inspector", wxDefaultPosition, wxSize(400, 400));
    CPropertyInspector* inspector = new CPropertyInspector(frame, wxID_ANY, wxDefaultPosition, wxSize(300, 150));
    frame->Show();
    wxYield();
    EXPECT_GT(inspector->GetDescBoxHeight(), 0);
    for (int width : {0, 1, 5, 6, 7, 40, 300})
    {
        inspector->SetSize(0, 0, width, 200);
        wxYield();
        EXPECT_GE(inspector->GetSize().x, CPropertyInspector::MinimumWidth()) << width;
        EXPECT_GT(inspector->GetDescBoxHeight(), 0) << width;
    }
    frame->Destroy();
    wxYield();
}

using ObjectManagerOnCanvas = MainFrameSite;

// With a project on the canvas, the panel's Delete and stacking commands act
// on the one object of the selected row through the canvas: its group stays,
// a container takes its objects along, a hidden object can be deleted, and
// each command is one undo step.
TEST_F(ObjectManagerOnCanvas, DeleteAndRestackActOnTheRowsObject)
{
    new wxDocTemplate(m_manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                      wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
    OpenFrame();
    auto* doc = dynamic_cast<CBriselDoc*>(m_manager->CreateDocument(wxEmptyString, wxDOC_NEW));
    ASSERT_NE(doc, nullptr);
    FlushIdle();
    auto* view = wxDynamicCast(doc->GetFirstView(), CBriselView);
    ASSERT_NE(view, nullptr);
    CBriselPageItem* item = view->GetCurrentPageItem();
    CBriselPage& page = item->m_Page;
    auto add = [&](CBriselObject* object, const wxRect& rect) {
        object->m_rect = rect;
        doc->Add(item, object);
        object->m_pView = view;
        return object;
    };
    CBriselObject* one = add(new CWebText, wxRect(10, 10, 100, 30));
    CBriselObject* two = add(new CWebText, wxRect(10, 60, 100, 30));
    one->m_nGroupID = two->m_nGroupID = 7;
    auto* form = static_cast<CWebForm*>(add(new CWebForm, wxRect(200, 10, 300, 200)));
    CBriselObject* field = add(new CWebText, wxRect(220, 30, 80, 30));
    field->m_nContainerID = form->m_nObjectID;
    form->m_arrChildIDs.push_back(field->m_nObjectID);
    CBriselObject* hidden = add(new CWebText, wxRect(10, 300, 100, 30));
    hidden->m_bVisible = false;
    const int oneId = one->m_nObjectID, twoId = two->m_nObjectID, formId = form->m_nObjectID,
              fieldId = field->m_nObjectID, hiddenId = hidden->m_nObjectID;
    ASSERT_TRUE(Command(12112)); // show the object manager
    page.ClearUndo();
    page.EnsureUndoBaseline();
    doc->Modify(false);
    CObjectManagerDlg* panel = m_frame->GetObjectManager();
    wxTreeCtrl* tree = panel->GetTree();
    auto ids = [&] {
        std::vector<int> list;
        for (CBriselObject* o : page.m_arrObjects)
            list.push_back(o->m_nObjectID);
        return list;
    };
    auto selectRow = [&](int id) {
        m_frame->RefreshObjectManager(true);
        CBriselObject* object = doc->GetObjectFromID(item, id);
        ASSERT_NE(object, nullptr) << id;
        wxTreeItemId row = panel->FindItem(tree->GetRootItem(), object);
        ASSERT_TRUE(row.IsOk()) << id;
        tree->SelectItem(row);
        FlushIdle();
    };
    auto command = [](int id) { return wxCommandEvent(wxEVT_MENU, id); };

    // To the front: the row's object alone moves to the end of the list.
    selectRow(oneId);
    wxCommandEvent front = command(12198);
    panel->OnMoveToFront(front);
    EXPECT_EQ(ids(), (std::vector<int>{twoId, formId, fieldId, hiddenId, oneId}));
    EXPECT_EQ(Checkpoints(item), 1u);
    EXPECT_TRUE(doc->IsModified());

    // Delete the form: its field goes with it; the inspector lets go.
    selectRow(formId);
    wxCommandEvent remove = command(wxID_DELETE);
    panel->OnDelete(remove);
    EXPECT_EQ(ids(), (std::vector<int>{twoId, hiddenId, oneId}));
    EXPECT_EQ(Checkpoints(item), 2u);
    EXPECT_EQ(m_frame->GetInspectorObject(), nullptr);

    // Delete one object of a group: the other stays.
    selectRow(twoId);
    panel->OnDelete(remove);
    EXPECT_EQ(ids(), (std::vector<int>{hiddenId, oneId}));
    EXPECT_EQ(Checkpoints(item), 3u);

    // A hidden object is deleted too; undo brings it back.
    selectRow(hiddenId);
    panel->OnDelete(remove);
    EXPECT_EQ(ids(), (std::vector<int>{oneId}));
    EXPECT_EQ(Checkpoints(item), 4u);
    ASSERT_TRUE(Command(ID_UNDO));
    EXPECT_EQ(ids(), (std::vector<int>{hiddenId, oneId}));
    Screenshot("object-manager-after-deletes");

    doc->Modify(false);
    m_manager->CloseDocuments(true);
    FlushIdle();
}
