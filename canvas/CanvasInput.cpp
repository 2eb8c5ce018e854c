// The canvas's window events: scrolling, the mouse to the current
// tool, the keys and the two deferred-work timers.
#include "canvas/BriselCanvas.h"

#include "app/AppSettings.h"
#include "canvas/BaseTool.h"
#include "canvas/BriselView.h"
#include "canvas/CanvasHost.h"
#include "canvas/RulerInfo.h"
#include "commands/CommandIds.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"

#include <wx/menu.h>

#include <algorithm>
#include <memory>

void CBriselCanvas::OnScroll(wxScrollWinEvent& event)
{
    event.Skip();
    // The position changes after the default handling: the rulers follow then.
    CallAfter([this, orientation = event.GetOrientation()] {
        UpdateRulersInfo(orientation == wxHORIZONTAL ? CRulerInfo::RepaintHorizontal : CRulerInfo::RepaintVertical,
                         GetScrollPosition(), wxPoint(0, 0));
    });
}

void CBriselCanvas::OnSize(wxSizeEvent& event)
{
    UpdateRulers();
    event.Skip();
}

void CBriselCanvas::OnMouseMove(wxMouseEvent& event)
{
    if (m_pView)
    {
        if (CBaseTool* tool = CBaseTool::FindTool(CBaseTool::g_toolType))
            tool->OnMouseMove(m_pView, event, event.GetPosition());
        UpdateRulersInfo(CRulerInfo::MoveCursor, GetScrollPosition(), event.GetPosition());
    }
    event.Skip();
}

namespace
{
// The pixels one line of a sideways wheel scroll (Shift and the wheel) moves.
constexpr int kSidewaysWheelStep = 16;
} // namespace

void CBriselCanvas::OnMouseWheel(wxMouseEvent& event)
{
    if (!event.ControlDown() && event.ShiftDown() && event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL)
    {
        // Shift turns the wheel sideways: up scrolls to the left, down to the right.
        const int notches = event.GetWheelRotation() / std::max(1, event.GetWheelDelta());
        if (notches != 0)
        {
            int x = 0, y = 0, unitX = 1, unitY = 1;
            GetViewStart(&x, &y);
            GetScrollPixelsPerUnit(&unitX, &unitY);
            const int pixels = -notches * std::max(1, event.GetLinesPerAction()) * kSidewaysWheelStep;
            Scroll(std::max(0, x + pixels / std::max(1, unitX)), -1);
            UpdateRulers();
        }
        return;
    }
    if (!event.ControlDown())
        UpdateRulers();
    else if (m_pView)
    {
        const int step = event.GetWheelRotation() > 0 ? 10 : -10;
        m_pView->SetZoomLevel(std::clamp(m_pView->GetZoomLevel() + step, CBriselView::MinZoom, CBriselView::MaxZoom));
        // Zooming does not scroll as well.
        return;
    }
    event.Skip();
}

void CBriselCanvas::OnLeftDown(wxMouseEvent& event)
{
    if (m_pView)
    {
        SetFocus();
        m_pView->m_bMouseDown = true;
        if (m_pHost)
            m_pHost->PropertyCancelEdit();
        if (CBriselPageItem* item = m_pView->GetCurrentPageItem())
            item->m_Page.EnsureUndoBaseline();
        if (CBriselDoc* doc = m_pView->GetBriselDoc())
            doc->m_bGeometryChanged = false;
        if (CBaseTool* tool = CBaseTool::FindTool(CBaseTool::g_toolType))
            tool->OnLButtonDown(m_pView, event, event.GetPosition());
        UpdateRulersInfo(CRulerInfo::MoveCursor, GetScrollPosition(), event.GetPosition());
    }
    event.Skip();
}

void CBriselCanvas::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    if (!m_pView)
        return;
    m_pView->m_bMouseDown = false;
    CBriselPageItem* item = m_pView->GetCurrentPageItem();
    if (!item)
    {
        if (HasCapture())
            ReleaseMouse();
        return;
    }
    CBriselDoc* doc = m_pView->GetBriselDoc();
    if (CBaseTool* tool = CBaseTool::FindTool(CBaseTool::g_toolType))
        tool->OnLButtonUp(m_pView, event, event.GetPosition());
    if (HasCapture())
        ReleaseMouse();
    const int toolType = CBaseTool::g_toolType;
    if (toolType >= CBaseTool::FirstPolyToolId && toolType <= CBaseTool::LastPolyToolId)
        return;
    if (toolType != CBaseTool::RotateToolId && !event.ShiftDown())
    {
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        if (m_pHost)
            m_pHost->UpdateToolboxSelection();
    }
    FormHighlightOff();
    // The page may have been switched or closed by the tool's release.
    if (m_pView->GetCurrentPageItem() != item)
        return;
    ValidatePageSize();
    if (doc && doc->m_bGeometryChanged)
    {
        // However many moves the drag made, it is one change of the page.
        doc->m_bGeometryChanged = false;
        CPageChange change(doc, item);
        change.Commit(CPageChange::Refresh);
        ScheduleObjectSizeUpdate();
        ScheduleLayoutCalculate();
    }
    m_pView->OnUpdate(nullptr);
}

void CBriselCanvas::OnLButtonDblClk(wxMouseEvent& event)
{
    if (m_pView)
    {
        KillEditFocus();
        if (CBaseTool* tool = CBaseTool::FindTool(CBaseTool::g_toolType))
            tool->OnLButtonDblClk(m_pView, event, event.GetPosition());
    }
    event.Skip();
}

void CBriselCanvas::OnContextMenu(wxContextMenuEvent& event)
{
    CancelCropMode(false);
    CancelTabOrderMode();
    CancelEditPointsMode();
    if (m_pHost)
        m_pHost->PropertyCancelEdit();
    if (m_pView)
        m_pView->m_bMouseDown = false;
    wxPoint point = event.GetPosition();
    if (point == wxDefaultPosition)
        point = wxPoint(GetSize().x / 2, GetSize().y / 2);
    else
        point = ScreenToClient(point);
    // A menu ends any gesture: nothing may still point into the page while
    // its commands run.
    CancelTools();
    CBaseTool::g_toolType = CBaseTool::SelectToolId;
    if (!m_pView)
        return;
    std::unique_ptr<wxMenu> menu(CreateContextMenu(point));
    if (s_popupMenu)
        s_popupMenu(this, *menu, point);
    else
        PopupMenu(menu.get(), point.x, point.y);
    m_bHasContextMenuPoint = false;
}

void CBriselCanvas::OnMouseCaptureLost(wxMouseCaptureLostEvent& /*event*/)
{
    // The toolkit has already taken the capture away.
    if (m_pView)
        m_pView->m_bMouseDown = false;
    for (CBaseTool* tool : CBaseTool::g_tools)
        tool->OnCancel();
}

void CBriselCanvas::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const int step = event.ShiftDown() ? std::max(1, GetAppSettings().m_nHorzSpace) : 1;
    const bool move = !event.ControlDown();
    switch (key)
    {
    case WXK_BACK:
        if (InEditMode())
            return;
        [[fallthrough]];
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
    {
        // The delete command belongs to the clipboard family; it reaches the
        // handler of its id wherever it is bound.
        wxCommandEvent command(wxEVT_MENU, wxID_DELETE);
        command.SetEventObject(this);
        CancelTools();
        ProcessWindowEvent(command);
        return;
    }
    case WXK_TAB:
        // A selected table walks its cells; without a current cell Tab
        // goes on to the next object.
        if (!TableSelectNextCell(event.ShiftDown()))
            SelectNextObject(!event.ShiftDown());
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        CancelCropMode(true);
        break;
    case WXK_ESCAPE:
    {
        CancelCropMode(false);
        CancelTabOrderMode();
        CancelEditPointsMode();
        if (m_pHost)
            m_pHost->PropertyCancelEdit();
        const bool gesture = m_pView && m_pView->m_bMouseDown;
        CancelTools();
        // A drag abandoned half-way leaves the page as it was before it.
        CBriselDoc* doc = m_pView ? m_pView->GetBriselDoc() : nullptr;
        CBriselPageItem* item = m_pView ? m_pView->GetCurrentPageItem() : nullptr;
        if (gesture && doc && item && doc->m_bGeometryChanged && !item->m_Page.m_arrUndo.empty())
        {
            m_pView->ForgetPageObjects();
            item->m_Page.m_pUndoDoc = doc;
            item->m_Page.Load(item->m_Page.m_arrUndo.front());
            doc->m_bGeometryChanged = false;
            ValidatePageSize();
        }
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        if (m_pHost)
            m_pHost->UpdateToolboxSelection();
        if (m_pView)
            m_pView->OnUpdate(nullptr);
        break;
    }
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        MoveSelectedObjects(-step, 0, move);
        return;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        MoveSelectedObjects(0, -step, move);
        return;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        MoveSelectedObjects(step, 0, move);
        return;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        MoveSelectedObjects(0, step, move);
        return;
    case WXK_INSERT:
        if (!InEditMode())
        {
            wxCommandEvent command(wxEVT_MENU, ID_EDIT_TEXT);
            command.SetEventObject(this);
            ProcessWindowEvent(command);
        }
        break;
    default:
        break;
    }
    event.Skip();
}

void CBriselCanvas::OnTimer(wxTimerEvent& /*event*/)
{
    RunDeferredWork();
}
