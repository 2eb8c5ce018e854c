// CSelectTool: select, move and resize objects, drag guides, open objects.
// A drag is a small state machine on selectMode: press chooses the mode
// (handle, move, guide, rubber band), each mouse move acts by mode, the
// release finishes it; OnCancel returns to none from every mode.
#pragma once

#include "canvas/BaseTool.h"

class CSelectTool : public CBaseTool
{
public:
    explicit CSelectTool(ToolType id = SelectToolId);

    void OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    void OnLButtonDblClk(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    void OnLButtonUp(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    void OnMouseMove(CBriselView* view, wxMouseEvent& event, const wxPoint& point) override;
    void OnEditProperties(CBriselView* view) override;
    void OnEditHTML(CBriselView* view) override;
    void OnCancel() override;

    // Snaps a page point to the guides within 7 pixels; true when it moved.
    static bool SnapPoint(CBriselView* view, wxPoint* point);

    int GetGuideIndex() const { return m_nGuideIndex; }

    // A new object is being dragged out from the page point where the press
    // was: it spans from there to the pointer, the pointer's pixel not
    // included, whichever way the drag goes.
    void BeginInsertion(const wxPoint& anchor)
    {
        m_bInserting = true;
        m_ptAnchor = anchor;
    }
    void EndInsertion() { m_bInserting = false; }

protected:
    void Hover(CBriselView* view, const wxPoint& point);
    // One step of a move or a resize: the selection follows the pointer and
    // the canvas repaints where the moved objects were and where they are.
    void DragObjects(CBriselView* view, wxMouseEvent& event, const wxPoint& point);
    void MoveSelection(CBriselView* view, wxMouseEvent& event, const wxPoint& point);

    int m_nGuideIndex = -1;
    int m_nGuidePosition = 0; // the guide's position when the drag began
    bool m_bInserting = false;
    wxPoint m_ptAnchor;
};
