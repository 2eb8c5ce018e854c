// Undo, redo, the lock commands and the clean-up of breakpoint states.
// Undo and redo reload the whole page from a snapshot: every object is
// recreated, so everything that points at the page's objects is told to
// forget them first.
#include "canvas/BriselCanvas.h"

#include "canvas/BriselView.h"
#include "canvas/CanvasHost.h"
#include "model/BreakPoint.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/BriselObject.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"

#include <wx/dialog.h>

#include <algorithm>
#include <set>
#include <vector>

namespace
{
bool ModalDialogOpen()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (wxDialog* dialog = wxDynamicCast(window, wxDialog))
            if (dialog->IsModal())
                return true;
    return false;
}
} // namespace

namespace
{
enum class Step
{
    Undo,
    Redo
};

void RunStep(CBriselCanvas* canvas, CBriselView* view, Step step)
{
    if (ModalDialogOpen())
        return;
    // Text edited in place has its own history: its last change is taken
    // back or made again, and the page's history is not touched.
    if (CHtmlRichTextCtrl* editor = canvas->GetShownTextEditor())
    {
        if (step == Step::Undo && editor->CanUndo())
            editor->Undo();
        else if (step == Step::Redo && editor->CanRedo())
            editor->Redo();
        return;
    }
    if (!view)
        return;
    canvas->CancelCropMode(false);
    canvas->CancelTabOrderMode();
    canvas->CancelEditPointsMode();
    if (CCanvasHost* host = canvas->GetHost())
        host->PropertyCancelEdit();
    // The snapshot brings new objects: nothing may keep the old ones.
    view->ForgetPageObjects();
    CBriselPageItem* item = view->GetCurrentPageItem();
    CBriselDoc* doc = view->GetBriselDoc();
    if (item)
    {
        CBriselPage& page = item->m_Page;
        page.m_pUndoDoc = doc;
        const bool can = step == Step::Undo ? page.CanUndo() : page.CanRedo();
        if (can)
        {
            // A step of a site-wide replace is taken back or made again on
            // every page it changed, as long as each still has it next.
            const auto nextStep = [step](const CBriselPage& p) -> CUndo::StepId {
                if (step == Step::Undo)
                    return p.CanUndo() ? p.GetNewestStep() : 0;
                return p.CanRedo() ? p.GetNextRedoStep() : 0;
            };
            std::vector<CBriselPageItem*> along;
            auto& group = canvas->m_arrSiteReplaceSteps;
            // A step of the replace dropped from its page's history (the
            // oldest of a full list, or a redo step a new change discarded)
            // leaves a replace that can only be taken back in part.
            const auto gone = [doc](const std::pair<int, CUndo::StepId>& entry) {
                CBriselPageItem* member = doc ? doc->FindPageID(entry.first) : nullptr;
                return !member || !member->IsPage() || !member->m_Page.HasStep(entry.second);
            };
            if (std::any_of(group.begin(), group.end(), gone))
                group.clear();
            const auto mine = std::find_if(group.begin(), group.end(), [&](const auto& entry) {
                return entry.first == item->m_nPageID && entry.second == nextStep(page);
            });
            if (mine != group.end() && doc)
                for (const auto& [id, taken] : group)
                {
                    CBriselPageItem* other = id == item->m_nPageID ? nullptr : doc->FindPageID(id);
                    if (other && other->IsPage() && nextStep(other->m_Page) == taken)
                        along.push_back(other);
                }
            for (CBriselPageItem* target : along)
            {
                target->m_Page.m_pUndoDoc = doc;
                if (step == Step::Undo)
                    target->m_Page.Undo();
                else
                    target->m_Page.Redo();
                for (CBriselObject* object : target->m_Page.m_arrObjects)
                    if (!object->m_pPageItem)
                        object->m_pPageItem = target;
                CPageChange::MarkPage(doc, target);
            }
            if (step == Step::Undo)
                page.Undo();
            else
                page.Redo();
            for (CBriselObject* object : page.m_arrObjects)
            {
                object->m_pView = view;
                if (!object->m_pPageItem)
                    object->m_pPageItem = item;
            }
            // The page differs from what was saved: closing must ask.
            CPageChange::MarkPage(doc, item);
        }
    }
    canvas->ValidatePageSize();
    canvas->ScheduleObjectSizeUpdate();
    if (CBriselUi* ui = CBriselUi::Get())
        ui->RefreshObjectManager(true);
    canvas->UpdateRulers();
    view->OnUpdate(nullptr);
    if (CCanvasHost* host = canvas->GetHost())
        host->PropertyGridUpdateSelection();
}
} // namespace

void CBriselCanvas::OnUndo(wxCommandEvent& /*event*/)
{
    RunStep(this, m_pView, Step::Undo);
}

void CBriselCanvas::OnRedo(wxCommandEvent& /*event*/)
{
    RunStep(this, m_pView, Step::Redo);
}

void CBriselCanvas::OnUpdateUndo(wxUpdateUIEvent& event)
{
    if (CHtmlRichTextCtrl* editor = GetShownTextEditor())
    {
        event.Enable(editor->CanUndo());
        return;
    }
    if (!m_pView)
        return;
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    event.Enable(item && item->m_Page.CanUndo());
}

void CBriselCanvas::OnUpdateRedo(wxUpdateUIEvent& event)
{
    if (CHtmlRichTextCtrl* editor = GetShownTextEditor())
    {
        event.Enable(editor->CanRedo());
        return;
    }
    if (!m_pView)
        return;
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    event.Enable(item && item->m_Page.CanRedo());
}

void CBriselCanvas::OnLock(wxCommandEvent& /*event*/)
{
    if (!m_pView || m_pView->GetSelection().empty())
        return;
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    const bool locked = !m_pView->GetFirstSelected()->m_bLocked;
    for (CBriselObject* object : m_pView->GetSelection())
        object->m_bLocked = locked;
    change.Commit(CPageChange::Refresh);
}

namespace
{
void LockAll(CBriselView* view, bool locked)
{
    if (!view || !view->GetCurrentPageItem())
        return;
    CPageChange change(view->GetBriselDoc(), view->GetCurrentPageItem());
    for (CBriselObject* object : view->GetCurrentPageItem()->m_Page.m_arrObjects)
        object->m_bLocked = locked;
    change.Commit(CPageChange::Refresh);
}
} // namespace

void CBriselCanvas::OnLockAll(wxCommandEvent& /*event*/)
{
    LockAll(m_pView, true);
}

void CBriselCanvas::OnUnlockAll(wxCommandEvent& /*event*/)
{
    LockAll(m_pView, false);
}

void CBriselCanvas::OnUpdateLock(wxUpdateUIEvent& event)
{
    if (!m_pView)
        return;
    CBriselObject* first = m_pView->GetFirstSelected();
    event.Enable(first != nullptr);
    event.SetText(first && first->m_bLocked ? _("Un&lock\tCtrl+L") : _("&Lock\tCtrl+L"));
}

void CBriselCanvas::OnUpdateLockAll(wxUpdateUIEvent& event)
{
    if (!m_pView)
        return;
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    event.Enable(item && !item->m_Page.m_arrObjects.empty());
}

void CBriselCanvas::OnUpdateUnlockAll(wxUpdateUIEvent& event)
{
    OnUpdateLockAll(event);
}

namespace
{
// The object and, for a container, everything inside it at any depth; each
// object once, whatever cycles a damaged project holds.
void CollectIds(CBriselDoc* doc, CBriselPageItem* item, CBriselObject* object, std::set<int>& ids)
{
    if (!object || !ids.insert(object->m_nObjectID).second)
        return;
    if (const std::vector<int>* children = object->GetChildIDs())
        for (int id : *children)
            CollectIds(doc, item, doc->GetObjectFromID(item, id), ids);
}
} // namespace

void CBriselCanvas::BreakPointsRemoveObject(CBriselObject* object)
{
    if (!m_pView || !m_pView->GetCurrentPageItem() || !object)
        return;
    CBriselPage& page = m_pView->GetCurrentPageItem()->m_Page;
    page.m_DefaultLayout.RemoveObject(object->m_nObjectID);
    BreakPointsRemoveChildObjects(&page.m_DefaultLayout, object);
    for (size_t i = 0; i < page.m_arrBreakPoints.GetCount(); ++i)
    {
        page.m_arrBreakPoints[i].RemoveObject(object->m_nObjectID);
        BreakPointsRemoveChildObjects(&page.m_arrBreakPoints[i], object);
    }
}

void CBriselCanvas::BreakPointsRemoveChildObjects(CBreakPoint* breakpoint, CBriselObject* object)
{
    if (!m_pView || !breakpoint || !object || !object->IsContainer())
        return;
    CBriselDoc* doc = m_pView->GetBriselDoc();
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    if (!doc || !item)
        return;
    // Containers inside the container take their children with them: a
    // grandchild's state left behind would come back to a later object that
    // reuses its id.
    std::set<int> ids;
    CollectIds(doc, item, object, ids);
    ids.erase(object->m_nObjectID);
    for (int id : ids)
        while (true)
        {
            bool visible;
            wxRect rect;
            if (!breakpoint->GetObjectState(id, visible, rect))
                break;
            breakpoint->RemoveObject(id);
        }
}
