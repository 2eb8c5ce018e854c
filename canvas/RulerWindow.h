// CRulerWindow: a ruler beside the canvas, horizontal along its top edge or
// vertical along its left edge. It shows a scale in page pixels at the
// canvas's zoom and scroll position, the pointer's marker, the tracker that
// drags the page's width or height, and on the horizontal ruler one marker
// per responsive breakpoint. Pressing inside the page's extent and dragging
// onto the canvas pulls out a new guide.
//
// Everything is painted in the paint handler, into a buffer: the pointer's
// marker is a one-pixel strip repainted there, never drawn from outside it.
#pragma once

#include "canvas/RulerInfo.h"

#include <wx/window.h>

#include <limits>

class wxDC;

class CBriselCanvas;

class CRulerWindow : public wxWindow
{
public:
    // The toolkit's orientation values.
    static constexpr int Horizontal = wxHORIZONTAL;
    static constexpr int Vertical = wxVERTICAL;
    static constexpr int Thickness = 18;

    CRulerWindow(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "ruler");
    ~CRulerWindow() override;

    // The canvas whose page the ruler shows and to which it adds guides.
    void SetCanvas(CBriselCanvas* canvas) { m_pCanvas = canvas; }
    void SetOrientation(int orientation) { m_nOrientation = orientation; }
    int GetOrientation() const { return m_nOrientation; }

    void UpdateRulersInfo(const CRulerInfo& info);
    void DrawCursorPos(const wxPoint& point);
    bool HitTestTracker(const wxPoint& point) const;
    void DrawTicker(wxDC* dc, const wxRect& rect, int step, int inset, bool labels);

    // For tests and the status: what the ruler holds now.
    int GetCursorMarker() const { return m_nOrientation == Horizontal ? m_nCursorX : m_nCursorY; }
    wxSize GetPageSize() const { return m_sizePage; }
    // The canvas's scroll position the ruler's numbers start from.
    wxPoint GetScrollPosition() const { return m_ptScroll; }
    float GetZoom() const { return m_fZoom; }
    bool HasPage() const { return m_pPageItem != nullptr; }
    bool IsGuideDrag() const { return m_bGuideDrag; }
    // The page extent along the axis in ruler pixels.
    int GetExtent() const;

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    // A point of this ruler in the canvas's window coordinates.
    wxPoint ToCanvas(const wxPoint& point) const;
    int BreakpointAt(const wxPoint& point, int width) const;

    CBriselCanvas* m_pCanvas = nullptr;
    int m_nOrientation = Horizontal;
    wxPoint m_ptScroll;
    int m_nCursorX = 0;
    int m_nCursorY = 0;
    wxSize m_sizePage;
    wxSize m_sizeArea; // what the canvas scrolls over, window pixels
    bool m_bGuideDrag = false;
    wxRect m_rectGuide; // canvas window coordinates
    float m_fZoom = 1.0f;
    wxColour m_colBackground = wxColour(255, 255, 255);
    wxPoint m_ptPressed;
    wxPoint m_ptLast;
    wxSize m_sizeAtPress;
    CBriselPageItem* m_pPageItem = nullptr; // not owned; replaced on every update
    // The part along the axis the paint handler paints now (the whole ruler
    // outside it), in ruler pixels.
    int m_nPaintFrom = std::numeric_limits<int>::min();
    int m_nPaintTo = std::numeric_limits<int>::max();

    wxDECLARE_EVENT_TABLE();
};
