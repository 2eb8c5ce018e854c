// Breakpoints of the page (switch, add, manage) and the visibility
// commands of the object menu (clone and hide, hide, include visibility).
#include "canvas/BriselCanvas.h"

#include "canvas/BriselDataObjects.h"
#include "canvas/BriselView.h"
#include "canvas/CanvasDialogs.h"
#include "canvas/CanvasHost.h"
#include "canvas/RulerInfo.h"
#include "commands/CommandIds.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"
#include "objects/BriselObject.h"

#include <wx/clipbrd.h>


namespace
{
// Stands in while no dialogs are installed, so that Get can return a reference in either case and
// callers need no null test.
CCanvasDialogs noDialogs;
CCanvasDialogs* installedDialogs = nullptr;

// The leading decimal digits of a text, 0 without any.
int LeadingNumber(const wxString& text)
{
    // Reading stops at the first character that is no digit: "768px" gives 768, "px768" and "-5"
    // give 0, and "40000" gives 32767.
    long long value = 0;
    for (wxUniChar c : text)
    {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        // Tested after each digit, so the value is at most 32767 before the next multiplication
        // and a text of any length cannot overflow it.
        if (value > 32767)
            return 32767;
    }
    return static_cast<int>(value);
}

// Fills a breakpoint from a stored layout: the visibility and rectangle of each object, the page
// height and the guides. The page width comes from the breakpoint's own m_nMaxWidth, which must
// therefore be set before the call.
void Complete(CBreakPoint& breakpoint, const CBreakPoint& layout)
{
    for (size_t i = 0; i < layout.m_arrStates.GetCount(); ++i)
    {
        const CBreakPointState& state = layout.m_arrStates[i];
        breakpoint.AddObject(state.m_nID, state.m_bVisible, state.m_rect);
    }
    breakpoint.m_nPageWidth = breakpoint.m_nMaxWidth;
    breakpoint.m_nPageHeight = layout.m_nPageHeight;
    breakpoint.m_arrGuides = layout.m_arrGuides;
}
} // namespace

CCanvasDialogs& CCanvasDialogs::Get()
{
    return installedDialogs ? *installedDialogs : noDialogs;
}

// Returns the dialogs installed before, or null, so that a caller can put them back later. Null
// goes back to the built-in fallback. Ownership stays with the caller: nothing is deleted here.
CCanvasDialogs* CCanvasDialogs::Set(CCanvasDialogs* dialogs)
{
    CCanvasDialogs* previous = installedDialogs;
    installedDialogs = dialogs;
    return previous;
}

void CBriselCanvas::OnPageBreakPoint(wxCommandEvent& event)
{
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    CancelTools();
    CBriselPage& page = m_pView->GetCurrentPageItem()->m_Page;
    // The command id carries the index of the breakpoint, counted from ID_PAGE_BREAK_POINT_FIRST.
    // OnUpdatePageBreakPoint does the same sum the other way round, so the two must change
    // together.
    page.SelectBreakpoint(event.GetId() - ID_PAGE_BREAK_POINT_FIRST);
    m_pView->Select(nullptr, false);
    // Snapshots of another layout must come back neither by undo nor by redo.
    page.ClearUndo();
    m_pView->OnUpdate(nullptr);
    const wxPoint scroll = GetScrollPosition();
    UpdateRulersInfo(CRulerInfo::RepaintVertical, scroll, wxPoint(0, 0));
    UpdateRulersInfo(CRulerInfo::RepaintHorizontal, scroll, wxPoint(0, 0));
    // The size is read from the page only now, after the switch of the layout.
    m_pView->SetPageSize(page.m_sizePage, false);
    if (CBriselUi* ui = CBriselUi::Get())
        ui->RefreshObjectManager(true);
}

void CBriselCanvas::OnUpdatePageBreakPoint(wxUpdateUIEvent& event)
{
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    event.Check(event.GetId() == ID_PAGE_BREAK_POINT_FIRST + m_pView->GetCurrentPageItem()->m_Page.m_nCurrentBreakpoint);
}

void CBriselCanvas::OnPageAddBreakpoint(wxCommandEvent& /*event*/)
{
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    CBriselPage& page = item->m_Page;
    // Each breakpoint has its own command id: no more than the ids allow.
    if (static_cast<int>(page.m_arrBreakPoints.GetCount()) >= PAGE_BREAK_POINT_MAX_COUNT)
        return;
    CancelTools();
    wxString maxWidth = "320";
    int orientation = CBreakPoint::OrientationNone;
    std::vector<int> taken;
    for (size_t i = 0; i < page.m_arrBreakPoints.GetCount(); ++i)
        taken.push_back(page.m_arrBreakPoints[i].m_nMaxWidth);
    if (!CCanvasDialogs::Get().AddBreakpointBeside(this, maxWidth, orientation, taken))
        return;
    // Complete copies from the default layout below, so that layout must be stored before the
    // first breakpoint is made. Once there are breakpoints or stored states it is left alone,
    // since the page may be showing another layout by then.
    if (page.m_arrBreakPoints.GetCount() == 0 && page.m_DefaultLayout.m_arrStates.GetCount() == 0)
        page.StoreDefaultBreakpoint();
    CBreakPoint breakpoint;
    breakpoint.m_nMaxWidth = LeadingNumber(maxWidth);
    // Only 0 to 2 are taken from the dialog; a value such as 3 or -1 becomes 0.
    breakpoint.m_nOrientation = orientation >= 0 && orientation <= 2 ? orientation : 0;
    Complete(breakpoint, page.m_DefaultLayout);
    page.m_arrBreakPoints.Add(breakpoint);
    // The count is taken after the Add, so the id is that of the breakpoint just appended: for the
    // first one it is ID_PAGE_BREAK_POINT_DEFAULT + 1.
    wxCommandEvent select(wxEVT_NULL, ID_PAGE_BREAK_POINT_DEFAULT + static_cast<int>(page.m_arrBreakPoints.GetCount()));
    // Calls the menu handler directly, so that adding switches the layout just as choosing the
    // entry does. It clears the undo steps, which is why the CPageChange is made after it and not
    // before.
    OnPageBreakPoint(select);
    // The new breakpoint is the first step of the layout it starts.
    CPageChange change(m_pView->GetBriselDoc(), item);
    change.Commit(CPageChange::Accepted);
    UpdateRulersInfo(CRulerInfo::RepaintVertical, GetScrollPosition(), wxPoint(0, 0));
    if (m_pHost)
        m_pHost->RefreshResponsiveMenu();
}

void CBriselCanvas::OnPageManageBreakPoints(wxCommandEvent& /*event*/)
{
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    CBriselPage& page = item->m_Page;
    CancelTools();
    wxCommandEvent select(wxEVT_NULL, ID_PAGE_BREAK_POINT_DEFAULT);
    // The page goes back to its default layout before the dialog opens, and stays there even when
    // the dialog is cancelled.
    OnPageBreakPoint(select);
    if (page.m_arrBreakPoints.GetCount() == 0 && page.m_DefaultLayout.m_arrStates.GetCount() == 0)
        page.StoreDefaultBreakpoint();
    bool includeMinWidth = page.m_bIncludeMinWidth;
    CArrayBreakPoint list;
    // The dialog works on a copy of the list; the page's breakpoints are replaced only after it is
    // confirmed.
    for (size_t i = 0; i < page.m_arrBreakPoints.GetCount(); ++i)
        list.Add(page.m_arrBreakPoints[i]);
    if (!CCanvasDialogs::Get().ManageBreakpoints(this, includeMinWidth, list))
        return;
    page.m_bIncludeMinWidth = includeMinWidth;
    page.m_arrBreakPoints.DoEmpty();
    // Only as many as there are ids for them.
    for (size_t i = 0; i < list.GetCount() && static_cast<int>(i) < PAGE_BREAK_POINT_MAX_COUNT; ++i)
    {
        CBreakPoint breakpoint = list[i];
        // A breakpoint without any object states has no layout yet and starts from the default
        // one. One that has states keeps its own rectangles and visibility.
        if (breakpoint.m_arrStates.GetCount() == 0)
            Complete(breakpoint, page.m_DefaultLayout);
        page.m_arrBreakPoints.Add(breakpoint);
    }
    // Confirming the list unchanged is no edit: the change marks the
    // project modified only when the breakpoints differ.
    CPageChange change(m_pView->GetBriselDoc(), item);
    change.Commit(0);
    UpdateRulersInfo(CRulerInfo::RepaintVertical, GetScrollPosition(), wxPoint(0, 0));
    if (m_pHost)
        m_pHost->RefreshResponsiveMenu();
}

// ---- Visibility ----------------------------------------------------------------------------

void CBriselCanvas::OnCloneAndHide(wxCommandEvent& event)
{
    if (!m_pView || !m_pView->GetCurrentPageItem() || m_pView->GetSelection().empty())
        return;
    CBriselDoc* doc = m_pView->GetBriselDoc();
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    CBriselObject* first = m_pView->GetFirstSelected();
    CancelTools();
    // Only the first selected object is cloned. A container goes by way of the clipboard, which
    // replaces what the user had there; any other object is copied directly further down.
    if (first && first->IsContainer())
    {
        // A container goes with its objects: copied, hidden, pasted at the
        // pointer (the paste is the step of the page).
        const int firstId = first->m_nObjectID;
        OnCopy(event);
        // Leaves before anything is hidden when the clipboard offers no objects to paste, so the
        // original does not disappear without a copy.
        if (!wxTheClipboard->IsSupported(CBriselDataObjects::GetFormat()))
            return;
        item->m_Page.EnsureUndoBaseline();
        // Hidden only after OnCopy has stored it, so the copy keeps the visibility the original
        // had. The object is looked up again by its id.
        if (CBriselObject* original = doc ? doc->GetObjectFromID(item, firstId) : first)
        {
            original->m_bVisible = false;
            original->Invalidate();
        }
        OnPasteInPlace(event);
        return;
    }
    CPageChange change(doc, item);
    // The copy is made through the object's stored settings, so it is of
    // the object's own kind with all of its settings.
    std::vector<CBriselObject*> copies;
    {
        CBriselDataObjects data(std::vector<CBriselObject*>{first});
        if (!data.GetObjects(copies, doc) || copies.size() != 1)
        {
            // Until they are added to the page the copies belong to this function, so a failed
            // read, or any number other than one, must delete them here.
            for (CBriselObject* copy : copies)
                delete copy;
            return;
        }
    }
    CBriselObject* copy = copies.front();
    copy->m_pPageItem = item;
    copy->m_pView = m_pView;
    if (doc)
        doc->Add(item, copy);
    else
        item->m_Page.m_arrObjects.push_back(copy);
    copy->UpdateFromStyle();
    // A copy inside a container joins it, so that it is published with it.
    if (copy->m_nContainerID != -1)
    {
        CBriselObject* container = doc ? doc->GetObjectFromID(item, copy->m_nContainerID) : nullptr;
        // The container id came along with the stored settings. If it leads to no container, the
        // copy is made a loose object of the page instead of pointing at nothing.
        if (container && container->IsContainer())
            container->AddChild(copy->m_nObjectID);
        else
            copy->m_nContainerID = -1;
    }
    BreakPointsRemoveObject(copy);
    // The original is hidden last, after the copy was read from its settings; hidden earlier, it
    // would have given a hidden copy.
    first->m_bVisible = false;
    first->Invalidate();
    m_pView->Select(copy, false);
    change.Commit(CPageChange::Refresh);
    m_pView->OnUpdate(nullptr);
}

void CBriselCanvas::OnIncludeVisibility(wxCommandEvent& /*event*/)
{
    if (!m_pView || !m_pView->GetCurrentPageItem() || m_pView->GetSelection().empty())
        return;
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    // The first selected object sets the new value for all, so a mixed selection becomes uniform:
    // with the first on and the second off, both end up off.
    const bool value = !m_pView->GetFirstSelected()->m_bIncludeVisibility;
    for (CBriselObject* object : m_pView->GetSelection())
        object->m_bIncludeVisibility = value;
    change.Commit(CPageChange::Refresh);
}

void CBriselCanvas::OnUpdateIncludeVisibility(wxUpdateUIEvent& event)
{
    if (!m_pView)
        return;
    const bool any = !m_pView->GetSelection().empty();
    event.Enable(any);
    // Shows the state of the first selected object, the one whose value OnIncludeVisibility turns
    // round.
    if (any)
        event.Check(m_pView->GetFirstSelected()->m_bIncludeVisibility);
}

void CBriselCanvas::OnEditHide(wxCommandEvent& /*event*/)
{
    if (!m_pView || !m_pView->GetCurrentPageItem())
        return;
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    // The objects are hidden but stay selected, since the loop changes only their flag and asks
    // for a repaint.
    for (CBriselObject* object : m_pView->GetSelection())
    {
        object->m_bVisible = false;
        object->Invalidate();
    }
    // Hidden objects are saved hidden: closing must ask.
    change.Commit(CPageChange::Refresh);
}
