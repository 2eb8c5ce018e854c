// Arrange commands: z-order of the selected object, group and ungroup,
// merge into one merged object and split it again; the commands that follow
// the state of editing (edit text, restore size) and the update rules of the
// arrange and group entries.
#include "canvas/BriselCanvas.h"

#include "canvas/ArrangeObjectsDlg.h"
#include "canvas/BaseTool.h"
#include "canvas/BriselView.h"
#include "canvas/CanvasDialogs.h"
#include "core/ModalDialog.h"
#include "canvas/CanvasHost.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/BriselObject.h"
#include "objects/master/WebMergedObject.h"

#include <algorithm>
#include <climits>

namespace
{
// The place in m_arrObjects is the z-order: Front is the end of the vector, Back its start, and
// Forward and Backward are one step towards either.
enum class ZOrder
{
    Front,
    Back,
    Forward,
    Backward
};
} // namespace

// Moves only the first selected object, even when more are selected. The order is kept twice, in
// the page's m_arrObjects and, for an object inside a container, by the container as well, so both
// are changed within one CPageChange. With A, B, C on the page, Front on A gives B, C, A and
// Forward on A gives B, A, C.
static void ChangeZOrder(CBriselCanvas* canvas, CBriselView* view, ZOrder order)
{
    if (!view || !view->GetCurrentPageItem() || view->GetSelection().empty())
        return;
    CBriselDoc* doc = view->GetBriselDoc();
    CBriselPageItem* item = view->GetCurrentPageItem();
    CBriselObject* object = view->GetFirstSelected();
    std::vector<CBriselObject*>& objects = item->m_Page.m_arrObjects;
    auto it = std::find(objects.begin(), objects.end(), object);
    if (it == objects.end())
        return;
    const size_t index = static_cast<size_t>(it - objects.begin());
    // An object already at the end has no neighbour to swap with. Leaving here keeps index + 1 and
    // index - 1 inside the vector in the switch below, and it comes before the CPageChange, so no
    // change is begun for nothing.
    if ((order == ZOrder::Forward && index + 1 == objects.size()) || (order == ZOrder::Backward && index == 0))
        return;
    CPageChange change(doc, item);
    switch (order)
    {
    case ZOrder::Front:
        // The erase invalidates the iterator, so the object goes back in through the pointer saved
        // above.
        objects.erase(it);
        objects.push_back(object);
        break;
    case ZOrder::Back:
        objects.erase(it);
        objects.insert(objects.begin(), object);
        break;
    case ZOrder::Forward:
        std::swap(objects[index], objects[index + 1]);
        break;
    case ZOrder::Backward:
        std::swap(objects[index], objects[index - 1]);
        break;
    }
    // A container id of -1 means the object lies loose on the page. An id that leads to no object
    // is passed over, and then only the page order changes.
    if (object->m_nContainerID != -1 && doc)
        if (CBriselObject* container = doc->GetObjectFromID(item, object->m_nContainerID))
        {
            // The container keeps its children in an order of its own.
            switch (order)
            {
            case ZOrder::Front:
                container->RestackChild(object->m_nObjectID, CBriselObject::StackToFront);
                break;
            case ZOrder::Back:
                container->RestackChild(object->m_nObjectID, CBriselObject::StackToBack);
                break;
            case ZOrder::Forward:
                container->RestackChild(object->m_nObjectID, CBriselObject::StackForward);
                break;
            case ZOrder::Backward:
                container->RestackChild(object->m_nObjectID, CBriselObject::StackBackward);
                break;
            }
        }
    view->OnUpdate(nullptr);
    change.Commit(CPageChange::Refresh);
    canvas->ScheduleLayoutCalculate();
    if (CBriselUi* ui = CBriselUi::Get())
        ui->RefreshObjectManager(true);
}

void CBriselCanvas::OnAlignMoveToFront(wxCommandEvent& /*event*/)
{
    ChangeZOrder(this, m_pView, ZOrder::Front);
}

void CBriselCanvas::OnAlignMoveToBack(wxCommandEvent& /*event*/)
{
    ChangeZOrder(this, m_pView, ZOrder::Back);
}

void CBriselCanvas::OnAlignMoveForward(wxCommandEvent& /*event*/)
{
    ChangeZOrder(this, m_pView, ZOrder::Forward);
}

void CBriselCanvas::OnAlignMoveBack(wxCommandEvent& /*event*/)
{
    ChangeZOrder(this, m_pView, ZOrder::Backward);
}

void CBriselCanvas::OnAlignGroup(wxCommandEvent& /*event*/)
{
    if (!m_pView || !m_pView->GetCurrentPageItem() || m_pView->GetSelection().empty())
        return;
    CBriselDoc* doc = m_pView->GetBriselDoc();
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    CPageChange change(doc, item);
    // One id is fetched for the whole selection and written over whatever group an object had, so
    // groups do not nest: grouping members of two groups takes them out of both.
    const int group = doc ? doc->GetUniqueGroupID(item) : 0;
    for (CBriselObject* object : m_pView->GetSelection())
        object->m_nGroupID = group;
    // A group is part of the page: saved, so closing must ask.
    change.Commit(CPageChange::Refresh);
    m_pView->OnUpdate(nullptr);
}

void CBriselCanvas::OnAlignUngroup(wxCommandEvent& /*event*/)
{
    if (!m_pView || !m_pView->GetCurrentPageItem() || m_pView->GetSelection().empty())
        return;
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    // Only the selected objects leave; a member of the group that is not selected keeps its id.
    // OnUpdateUngroup tests for the same -1.
    for (CBriselObject* object : m_pView->GetSelection())
        object->m_nGroupID = -1;
    change.Commit(CPageChange::Refresh);
    m_pView->OnUpdate(nullptr);
}

void CBriselCanvas::OnAlignMerge(wxCommandEvent& /*event*/)
{
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    CBriselDoc* doc = m_pView->GetBriselDoc();
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    std::vector<CBriselObject*> merge;
    // Walks the page and not the selection, so that the members enter the merged object in their
    // z-order, back to front, whatever order they were selected in. Containers and objects held by
    // one are passed over and stay on the page.
    for (CBriselObject* object : item->m_Page.m_arrObjects)
        if (m_pView->IsSelected(object) && !object->IsContainer() && object->m_nContainerID == -1)
            merge.push_back(object);
    if (merge.empty())
        return;
    CPageChange change(doc, item);
    CancelTools();
    // The selection is dropped before the loop takes objects away and deletes some of them; the
    // local list keeps the pointers that are still needed.
    m_pView->Select(nullptr, false);
    CWebMergedObject* merged = new CWebMergedObject;
    merged->m_pDoc = doc;
    merged->m_pPageItem = item;
    merged->m_pView = m_pView;
    // The edges are long long so that x + width cannot overflow an int. Right and bottom are the
    // last pixel inside: x 10 with width 20 gives 29. The wxRect built from two corner points
    // counts both corners in, so 10 to 29 is 20 wide again.
    long long left = 32767, top = 32767, right = 0, bottom = 0;
    for (CBriselObject* object : merge)
    {
        const wxRect r = object->GetPosition();
        left = std::min<long long>(left, r.x);
        top = std::min<long long>(top, r.y);
        right = std::max<long long>(right, static_cast<long long>(r.x) + r.width - 1);
        bottom = std::max<long long>(bottom, static_cast<long long>(r.y) + r.height - 1);
        // Both calls only take the object out; it must outlive them, because its members are read
        // or it is itself stored in the merged object below.
        m_pView->Remove(object);
        if (doc)
            doc->Remove(item, object);
        if (std::vector<CBriselObject*>* members = object->GetMergedObjects())
        {
            // Merged objects merge flat: their members join the new one.
            for (CBriselObject* member : *members)
            {
                member->m_bLocked = false;
                merged->m_lstObjects.push_back(member);
            }
            // The members now belong to the new merged object. The old list is emptied before the
            // delete, so that the old object goes without them.
            members->clear();
            delete object;
        }
        else
        {
            object->m_bLocked = false;
            merged->m_lstObjects.push_back(object);
        }
    }
    // Brings the edges back into the range of int before the cast, since a sum such as INT_MAX - 5
    // + 100 fits only the wider type.
    merged->m_rect = wxRect(wxPoint(static_cast<int>(std::clamp<long long>(left, INT_MIN, INT_MAX)),
                                    static_cast<int>(std::clamp<long long>(top, INT_MIN, INT_MAX))),
                            wxPoint(static_cast<int>(std::clamp<long long>(right, INT_MIN, INT_MAX)),
                                    static_cast<int>(std::clamp<long long>(bottom, INT_MIN, INT_MAX))));
    if (doc)
        doc->Add(item, merged);
    m_pView->Select(merged, false);
    change.Commit(CPageChange::Refresh);
    m_pView->OnUpdate(nullptr);
}

void CBriselCanvas::OnAlignSplit(wxCommandEvent& /*event*/)
{
    if (!m_pView || !m_pView->GetCurrentPageItem() || m_pView->GetSelectionCount() != 1)
        return;
    CBriselObject* merged = m_pView->GetFirstSelected();
    std::vector<CBriselObject*>* held = merged ? merged->GetMergedObjects() : nullptr;
    CBriselDoc* doc = m_pView->GetBriselDoc();
    if (!held || !doc)
        return;
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    CPageChange change(doc, item);
    CancelTools();
    // This must be a copy: held points at the list inside the merged object, and clearing it would
    // lose the members, which are needed for the Add and again for the selection. The list is
    // cleared so that the merged object no longer holds them when it is removed.
    const std::vector<CBriselObject*> members = *held;
    held->clear();
    for (CBriselObject* member : members)
    {
        member->m_pView = m_pView;
        doc->Add(item, member);
    }
    m_pView->Select(nullptr, false);
    // The merged object goes only after its members are on the page and the selection has let go
    // of it. The order of the two calls is that of OnDelete: out of the document first, then the
    // object's own Remove.
    doc->Remove(item, merged);
    merged->Remove(item);
    for (CBriselObject* member : members)
        m_pView->Select(member, true);
    change.Commit(CPageChange::Refresh);
    m_pView->OnUpdate(nullptr);
}

void CBriselCanvas::OnUpdateGroup(wxUpdateUIEvent& event)
{
    if (!m_pView)
        return;
    event.Enable(m_pView->GetCurrentPageItem() && !m_pView->GetSelection().empty());
}

void CBriselCanvas::OnUpdateUngroup(wxUpdateUIEvent& event)
{
    // The first selected object decides for the whole selection. The test for an empty selection
    // stands before it, because there would be no object to ask.
    event.Enable(m_pView && !m_pView->GetSelection().empty() && m_pView->GetFirstSelected()->m_nGroupID != -1);
}

void CBriselCanvas::OnUpdateSplit(wxUpdateUIEvent& event)
{
    // A member list that is not null is what marks a merged object, the same test that
    // OnAlignSplit makes before it acts.
    event.Enable(m_pView && m_pView->GetSelectionCount() == 1 && m_pView->GetFirstSelected()->GetMergedObjects());
}

// ---- Container order, tab order, animations, events -----------------------------------------

namespace
{
// The one selected container whose fields the user puts in order (a form).
CBriselObject* SelectedContainer(CBriselView* view)
{
    if (!view || view->GetSelectionCount() != 1)
        return nullptr;
    CBriselObject* object = view->GetFirstSelected();
    // OnObjectArrangeObjects dereferences GetChildIDs without a test of its own, so an object
    // without such a list must give null here.
    return object && object->OrdersItsFields() && object->GetChildIDs() ? object : nullptr;
}
} // namespace

// Starts a mode instead of finishing a job: m_bTabOrderMode stays set after the handler returns,
// with the count beginning at 1. The undo baseline is taken before the form is told to begin, so
// that it holds the state from before the ordering.
void CBriselCanvas::OnSetTabOrder(wxCommandEvent& /*event*/)
{
    CBriselObject* form = SelectedContainer(m_pView);
    if (!form)
        return;
    m_pView->GetCurrentPageItem()->m_Page.EnsureUndoBaseline();
    form->BeginTabOrder();
    m_bTabOrderMode = true;
    m_nTabCounter = 1;
    form->Invalidate();
}

void CBriselCanvas::OnUpdateSetTabOrder(wxUpdateUIEvent& event)
{
    event.Enable(SelectedContainer(m_pView) != nullptr);
}

void CBriselCanvas::OnObjectArrangeObjects(wxCommandEvent& /*event*/)
{
    CBriselObject* form = SelectedContainer(m_pView);
    if (!form || !m_pView->GetCurrentPageItem())
        return;
    CancelTools();
    CArrangeObjectsDlg dialog(this, 10204, _("Arrange Objects (z-order)"));
    dialog.m_pDoc = m_pView->GetBriselDoc();
    dialog.m_pPageItem = m_pView->GetCurrentPageItem();
    // The dialog gets its own list of ids, filled before OnInitDialog runs. Nothing is written to
    // the form until OK, so cancelling leaves its order as it was.
    for (int id : *form->GetChildIDs())
        dialog.m_arrChildIDs.Add(id);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    // Called by hand after the dialog has closed with OK, and before its ids are read back.
    dialog.OnOK();
    // The new order is a change of the page like any other.
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    // Replaces the order inside the form only; the page's m_arrObjects is not touched here.
    form->GetChildIDs()->assign(dialog.m_arrChildIDs.begin(), dialog.m_arrChildIDs.end());
    change.Commit(CPageChange::Refresh);
}

void CBriselCanvas::OnUpdateObjectArrangeObjects(wxUpdateUIEvent& event)
{
    event.Enable(SelectedContainer(m_pView) != nullptr);
}

void CBriselCanvas::OnAnimations(wxCommandEvent& /*event*/)
{
    if (!m_pView || !m_pView->GetCurrentPageItem() || m_pView->GetSelectionCount() != 1)
        return;
    CancelTools();
    CBriselObject* object = m_pView->GetFirstSelected();
    // The dialog edits these local arrays. They are written to the object only after it is
    // confirmed, inside the CPageChange, so a cancelled dialog changes nothing.
    CArrayAnimation animations = object->m_arrAnimations;
    CArrayTransition transitions = object->m_arrTransitions;
    if (!CCanvasDialogs::Get().Animations(this, m_pView->GetCurrentPageItem(), object, animations, transitions))
        return;
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    object->m_arrAnimations = animations;
    object->m_arrTransitions = transitions;
    change.Commit(CPageChange::Refresh);
}

void CBriselCanvas::OnUpdateAnimations(wxUpdateUIEvent& event)
{
    event.Enable(m_pView && m_pView->GetSelectionCount() == 1 && m_pView->GetFirstSelected()->HasAnimations());
}

void CBriselCanvas::OnEvents(wxCommandEvent& /*event*/)
{
    if (m_pView && m_pHost)
        m_pHost->PropertyGridEvents();
}

void CBriselCanvas::OnUpdateEvents(wxUpdateUIEvent& event)
{
    if (!m_pView)
    {
        event.Enable(false);
        return;
    }
    // One object with the select tool active answers for itself. Otherwise the entry is on only
    // with nothing selected: several objects, or one object while another tool is active, turn it
    // off.
    if (m_pView->GetSelectionCount() == 1 && CBaseTool::g_toolType == CBaseTool::SelectToolId)
        event.Enable(m_pView->GetFirstSelected()->HasEvents());
    else
        event.Enable(m_pView->GetSelection().empty());
}
