// CPolyTool: draws a drawn polygon point by point. Four tool objects share
// the class, one per kind (polygon, scribble, curve, closed curve). Each
// click fixes a point, the last point follows the pointer between clicks,
// dragging with the button held adds points freehand, and the drawing ends
// with a double click, a click on the first point or anything that cancels
// the canvas's tools (Escape, the context menu, undo, delete, another page).
// The finished polygon is one undo step; one of two points or fewer is
// taken off the page again.
#pragma once

#include "canvas/BaseTool.h"

class CDrawPolygon;

class CPolyTool : public CBaseTool
{
public:
    explicit CPolyTool(ToolType id);

    void OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    void OnLButtonUp(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    void OnMouseMove(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    void OnLButtonDblClk(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    void OnCancel() override;

    // Ends a drawing of any polygon tool on view's page, keeping its points
    // (as the context menu does); the canvas calls it before it cancels its tools.
    static void EndDrawing(CBriselView* view);
    bool IsDrawing() const { return m_nPolygonID != -1; }

private:
    CDrawPolygon* GetPolygon(CBriselView* view) const;
    // Ends the drawing: the polygon leaves point editing and becomes one
    // undo step, or leaves the page when it has fewer than three points.
    void Finish(CBriselView* view);

    int m_nPolygonID = -1; // object id of the polygon being drawn
    // The polygon the tool made, found again only while the page holds it
    // under m_nPolygonID.
    CDrawPolygon* m_pPolygon = nullptr;
};
