/*
 * Builds a CDrawPolygon on the current page out of successive mouse events. While a drawing is
 * open, the last entry of m_arrPoints is provisional: OnMouseMove moves it with the pointer, and
 * OnLButtonDown fixes it and appends a new one. The open drawing is remembered between events by
 * m_nPolygonID and m_pPolygon, and the handlers that change it fetch it through GetPolygon. A
 * click on the first point, a double click and EndDrawing lead to Finish, which clears that state,
 * makes the select tool current and commits the page change.
 */
#include "canvas/PolyTool.h"

#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "canvas/CanvasHost.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"
#include "objects/drawing/DrawPolygon.h"

#include <wx/cursor.h>
#include <wx/event.h>

#include <algorithm>

namespace
{
// With a null view or no host only the tool id changes, so Finish can call this before it knows
// whether the polygon still exists.
void ShowSelectTool(CBriselView* view)
{
    CBaseTool::g_toolType = CBaseTool::SelectToolId;
    CBriselCanvas* canvas = view ? view->GetCanvas() : nullptr;
    if (canvas && canvas->GetHost())
        canvas->GetHost()->UpdateToolboxSelection();
}
} // namespace

CPolyTool::CPolyTool(ToolType id) : CBaseTool(id) {}

// m_pPolygon is only compared here, not dereferenced: the page's own list must hold that same
// pointer under the remembered id. Another object that has taken over the id gives null.
CDrawPolygon* CPolyTool::GetPolygon(CBriselView* view) const
{
    if (m_nPolygonID == -1 || !view || !view->GetCurrentPageItem())
        return nullptr;
    // The drawing this tool started, as long as it is still on the page
    // under its id.
    for (CBriselObject* object : view->GetCurrentPageItem()->m_Page.m_arrObjects)
        if (object->m_nObjectID == m_nPolygonID)
            return object == m_pPolygon ? m_pPolygon : nullptr;
    return nullptr;
}

void CPolyTool::OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    if (!view || !view->GetCurrentPageItem())
        return;
    CBriselCanvas* canvas = view->GetCanvas();
    CBriselDoc* doc = view->GetBriselDoc();
    CBriselPageItem* item = view->GetCurrentPageItem();
    // ClientToDoc converts in place, so a copy is used; point stays in window coordinates for the
    // base call below.
    wxPoint p = point;
    view->ClientToDoc(p);
    CDrawPolygon* polygon = GetPolygon(view);
    if (!polygon)
    {
        // The remembered drawing has left the page, or there was none: forget it, and this press
        // starts a new polygon.
        m_nPolygonID = -1;
        m_pPolygon = nullptr;
    }

    // The match is exact in page coordinates; a click one pixel beside the first point fixes
    // another point instead.
    if (polygon && !polygon->m_arrPoints.empty() && p == polygon->m_arrPoints.front())
    {
        // A click on the first point closes the outline; the point that
        // followed the pointer goes.
        if (canvas && canvas->HasCapture())
            canvas->ReleaseMouse();
        m_bButtonDown = false;
        polygon->RemoveLastPoint();
        Finish(view);
        return;
    }

    if (polygon)
    {
        // The point that followed the pointer stays where the click is; a
        // second click on the point just fixed adds nothing.
        std::vector<wxPoint>& points = polygon->m_arrPoints;
        if (points.size() >= 2 && points[points.size() - 2] == p)
            points.back() = wxPoint(p.x + 1, p.y);
        else
        {
            // With (10,10), (30,15) a click at (50,20) gives (10,10), (50,20), (51,20): the
            // provisional point becomes a corner and its successor starts one pixel to the right.
            points.back() = p;
            polygon->AddPoint(wxPoint(p.x + 1, p.y), view, event);
        }
        polygon->RecalcBounds(view);
    }
    else
    {
        if (canvas && canvas->GetHost())
            canvas->GetHost()->PropertyGridUpdateSelection();
        polygon = new CDrawPolygon(wxRect(p.x, p.y, 0, 0));
        // The kind is the tool's offset in the id range, so the first polygon tool makes kind 0.
        // The order of the tool ids must match the order of the kinds.
        polygon->m_nPolygonKind = m_toolType - FirstPolyToolId;
        if (doc)
            doc->Add(item, polygon);
        else
            item->m_Page.m_arrObjects.push_back(polygon);
        polygon->m_pView = view;
        view->Select(polygon, false);
        // Its handles are its points while it is drawn.
        polygon->m_bEditing = true;
        polygon->AddPoint(p, view, event);
        // The first press stores two points, the fixed one and the provisional one that
        // OnMouseMove will overwrite.
        polygon->AddPoint(wxPoint(p.x + 1, p.y), view, event);
        m_nPolygonID = polygon->m_nObjectID;
        m_pPolygon = polygon;
    }
    CBaseTool::OnLButtonDown(view, event, point);
    selectMode = ModeHandle;
    // Handles count from 1 while 0 means none, so the handle count is the number of the last
    // point's handle.
    g_nDragHandle = polygon->GetHandleCount();
    g_lastPoint = polygon->m_arrPoints.back();
    view->OnUpdate(nullptr);
}

void CPolyTool::OnLButtonUp(CBriselView* /*view*/, wxMouseEvent& /*event*/, const wxPoint& /*point*/)
{
    // The point was fixed at the press.
    m_bButtonDown = false;
}

void CPolyTool::OnMouseMove(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    CBriselCanvas* canvas = view ? view->GetCanvas() : nullptr;
    if (canvas)
        canvas->SetCursor(wxCursor(wxCURSOR_CROSS));
    CDrawPolygon* polygon = GetPolygon(view);
    if (!polygon || polygon->m_arrPoints.empty())
        return;
    wxPoint p = point;
    view->ClientToDoc(p);
    // Left of or above the page the provisional point stays where it last was.
    if (p.x < 0 || p.y < 0)
        return;
    // Both the tool's flag and the event's button state must agree; if the release never arrived,
    // the move only shifts the last point.
    if (m_bButtonDown && event.LeftIsDown())
    {
        // Dragging draws freehand.
        polygon->AddPoint(p, view, event);
    }
    else
    {
        polygon->m_arrPoints.back() = p;
        polygon->RecalcBounds(view);
    }
    g_nDragHandle = polygon->GetHandleCount();
    g_lastPoint = p;
    g_ptLast = point;
    view->OnUpdate(nullptr);
}

void CPolyTool::OnLButtonDblClk(CBriselView* view, wxMouseEvent& /*event*/, const wxPoint& /*point*/)
{
    CDrawPolygon* polygon = GetPolygon(view);
    if (!polygon)
        return;
    CBriselCanvas* canvas = view->GetCanvas();
    if (canvas && canvas->HasCapture())
        canvas->ReleaseMouse();
    m_bButtonDown = false;
    // A double click at C after A and B leaves A, B, C, C+(1,0) from its first press; dropping the
    // last entry leaves the three real corners.
    std::vector<wxPoint>& points = polygon->m_arrPoints;
    const size_t n = points.size();
    if (n > 2)
    {
        const wxPoint last = points[n - 1];
        const wxPoint before = points[n - 2];
        // The point the double click's first press added.
        if (last == before || last == wxPoint(before.x + 1, before.y))
            polygon->RemoveLastPoint();
    }
    Finish(view);
}

void CPolyTool::Finish(CBriselView* view)
{
    // Fetched before the id is cleared, because GetPolygon finds nothing once m_nPolygonID is -1.
    CDrawPolygon* polygon = GetPolygon(view);
    m_nPolygonID = -1;
    m_pPolygon = nullptr;
    m_bButtonDown = false;
    selectMode = ModeNone;
    g_nDragHandle = 0;
    ShowSelectTool(view);
    // A non-null polygon also proves that view and its page item are not null, which the code
    // below relies on.
    if (!polygon)
        return;
    CBriselDoc* doc = view->GetBriselDoc();
    CBriselPageItem* item = view->GetCurrentPageItem();
    polygon->m_bEditing = false;
    polygon->SetResizing(false);
    if (polygon->GetPointCount() <= 2)
    {
        // Too few points for a shape: the page is as it was before the first click.
        view->Remove(polygon);
        if (doc)
            doc->Remove(item, polygon);
        else
            item->m_Page.m_arrObjects.erase(
                std::find(item->m_Page.m_arrObjects.begin(), item->m_Page.m_arrObjects.end(), polygon));
        polygon->Remove(item);
    }
    else
        polygon->RecalcBounds(view);
    // Reached for a discarded polygon too, as is the commit below.
    if (doc)
        doc->m_bGeometryChanged = false;
    // However many points it took, the drawing is one change of the page.
    CPageChange change(doc, item);
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
    view->OnUpdate(nullptr);
}

// IsDrawing tests only the id, so a tool whose polygon has left the page is finished as well,
// which resets its state.
void CPolyTool::EndDrawing(CBriselView* view)
{
    for (ToolType id = FirstPolyToolId; id <= LastPolyToolId; ++id)
        if (CPolyTool* tool = dynamic_cast<CPolyTool*>(FindTool(id)); tool && tool->IsDrawing())
            tool->Finish(view);
}

// Only forgets the drawing; the polygon keeps its provisional point and its editing flag. To
// complete it, EndDrawing must run first, while the id is still known.
void CPolyTool::OnCancel()
{
    m_nPolygonID = -1;
    m_pPolygon = nullptr;
    CBaseTool::OnCancel();
}
