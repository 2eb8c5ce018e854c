/*
 * Turns a selected object by a handle and hands other mouse work to CSelectTool. A press on a
 * handle records the starting rectangle, angle and handle centre and enters ModeRotate; moves
 * compute an absolute angle from those values and draw only an outline in the view. The release
 * clears the outline and writes the last accepted angle to the object as one page change. Since
 * moves are computed from the press and not from the previous move, rounding does not add up
 * during a drag.
 */
#include "canvas/RotateTool.h"

#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "core/GeometryHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"
#include "objects/BriselObject.h"

#include <wx/cursor.h>
#include <wx/event.h>

#include <cmath>

namespace
{
// Runs a select-tool slot with the select tool current for the call.
template <class F>
void AsSelectTool(F&& slot)
{
    // The former tool comes back only if the slot left the select tool current; if the slot
    // switched to another tool, that choice stands.
    const CBaseTool::ToolType kept = CBaseTool::g_toolType;
    CBaseTool::g_toolType = CBaseTool::SelectToolId;
    slot();
    if (CBaseTool::g_toolType == CBaseTool::SelectToolId)
        CBaseTool::g_toolType = kept;
}

CBriselObject* RotatableSelection(CBriselView* view)
{
    if (!view || view->GetSelectionCount() != 1)
        return nullptr;
    CBriselObject* object = view->GetFirstSelected();
    return object->IsVisible() && object->m_bRotatable ? object : nullptr;
}

wxPoint Centre(const wxRect& r)
{
    return wxPoint(r.x + r.width / 2, r.y + r.height / 2);
}
} // namespace

CRotateTool::CRotateTool(ToolType id) : CSelectTool(id) {}

// 367.5 is a full turn plus half a step: the turn keeps the sum positive so that the cast rounds
// down, and the half step makes that the nearest multiple. 52 gives 419.5 / 15, cut to 27, so 405
// and then 45; -50 gives 315 and then -45. Raw angles must not lie below -367.5.
int CRotateTool::SnapAngle(double angle)
{
    long long l = 15 * static_cast<long long>((angle + 367.5) / 15);
    while (l > 180)
        l -= 360;
    return static_cast<int>(l);
}

void CRotateTool::OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    if (!view)
        return;
    wxPoint p = point;
    view->ClientToDoc(p);
    selectMode = ModeNone;
    if (CBriselObject* object = RotatableSelection(view))
    {
        // 0 means that no handle was hit; the press then goes to the select tool.
        const int h = object->HitTest(p, view, true);
        g_nDragHandle = h;
        if (h != 0)
        {
            selectMode = ModeRotate;
            m_rectStart = object->m_rect;
            m_nStartAngle = object->m_nAngle;
            // Starts at the object's own angle, so a release without a move sets the angle it
            // already had.
            m_dCurrentAngle = object->m_nAngle;
            const wxRect handle = object->GetHandleRect(h, view);
            m_ptHandle = Centre(handle);
            g_lastPoint = p;
            m_nDragObjectID = object->m_nObjectID;
            CBaseTool::OnLButtonDown(view, event, point);
            return;
        }
    }
    AsSelectTool([&] { CSelectTool::OnLButtonDown(view, event, point); });
}

void CRotateTool::OnMouseMove(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    if (!view)
        return;
    CBriselCanvas* canvas = view->GetCanvas();
    const bool dragging = (canvas && canvas->HasCapture()) || m_bButtonDown;
    if (dragging && selectMode == ModeRotate)
    {
        const double kept = m_dCurrentAngle;
        const wxPoint m = Centre(m_rectStart);
        const double ax = m_ptHandle.x - m.x, ay = m_ptHandle.y - m.y;
        wxPoint p = point;
        view->ClientToDoc(p);
        const double bx = p.x - m.x, by = p.y - m.y;
        // atan2 of cross and dot product is the signed turn from the handle's centre to the
        // pointer, seen from the object's centre, and the factor turns radians into degrees. A
        // handle at (50,0) and a pointer at (0,50) give +90, clockwise with y pointing down; from
        // a start angle of 30 the result is 120.
        double angle = m_nStartAngle + std::atan2(ax * by - bx * ay, ay * by + ax * bx) * 57.29577950560105;
        if (event.ShiftDown())
            angle = SnapAngle(angle);
        const wxRect& r = m_rectStart;
        // The corners are the last pixels inside the rectangle: x 10 and width 100 give 109 on the
        // right.
        wxPoint corners[4] = {wxPoint(r.x, r.y), wxPoint(r.x + r.width - 1, r.y),
                              wxPoint(r.x + r.width - 1, r.y + r.height - 1), wxPoint(r.x, r.y + r.height - 1)};
        RotatePoints(corners, 4, m, angle);
        // One corner beyond the left or top edge refuses the whole move; angle and outline stay as
        // last accepted.
        for (const wxPoint& corner : corners)
            if (corner.x < 0 || corner.y < 0)
            {
                m_dCurrentAngle = kept;
                return;
            }
        m_dCurrentAngle = angle;
        for (int i = 0; i < 4; ++i)
        {
            // The outline is kept in window coordinates, unlike the rectangle and corners above.
            view->DocToClient(corners[i]);
            view->m_ptOutline[i] = corners[i];
        }
        if (canvas)
            canvas->Refresh();
        return;
    }
    if (!dragging)
    {
        // While hovering over a single rotatable selection this tool sets the cursor itself, and
        // the select tool does not see the move.
        CBriselObject* object = view->GetSelectionCount() == 1 ? view->GetFirstSelected() : nullptr;
        if (object && object->m_bRotatable && canvas)
        {
            wxPoint p = point;
            view->ClientToDoc(p);
            if (object->HitTest(p, view, true) != 0)
                canvas->SetCursor(wxCursor(object->m_bLocked ? wxCURSOR_NO_ENTRY : wxCURSOR_HAND));
            else if (object->HitTest(p, view, false) == 1)
                canvas->SetCursor(wxCursor(object->m_bLocked ? wxCURSOR_NO_ENTRY : wxCURSOR_SIZING));
            else
            {
                g_ptLast = point;
                canvas->SetCursor(wxNullCursor);
            }
            return;
        }
    }
    AsSelectTool([&] { CSelectTool::OnMouseMove(view, event, point); });
}

void CRotateTool::OnLButtonUp(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    if (!view)
        return;
    CBriselCanvas* canvas = view->GetCanvas();
    const bool dragging = (canvas && canvas->HasCapture()) || m_bButtonDown;
    if (!dragging || selectMode != ModeRotate)
    {
        AsSelectTool([&] { CSelectTool::OnLButtonUp(view, event, point); });
        return;
    }
    // Cleared before the checks below, so the outline goes even when the angle is not applied.
    for (wxPoint& corner : view->m_ptOutline)
        corner = wxPoint();
    if (canvas)
        canvas->Refresh();
    CBriselObject* object = GetDragObject(view);
    // The angle is applied only if the rotate tool is still current and the grabbed object is
    // still the single selection.
    if (g_toolType == RotateToolId && view->GetSelectionCount() == 1 && object == view->GetFirstSelected())
    {
        CPageChange change(view->GetBriselDoc(), view->GetCurrentPageItem());
        // The cast drops the fraction towards zero: 44.9 becomes 44 and -44.9 becomes -44.
        object->SetAngle(static_cast<int>(m_dCurrentAngle));
        change.Commit(CPageChange::Refresh | CPageChange::Geometry);
        view->OnUpdate(nullptr);
    }
    selectMode = ModeNone;
    m_nDragObjectID = -1;
    CBaseTool::OnLButtonUp(view, event, point);
}

// The object was not touched during the drag, so there is nothing to restore on it.
void CRotateTool::OnCancel()
{
    m_dCurrentAngle = 0;
    m_rectStart = wxRect();
    CSelectTool::OnCancel();
}
