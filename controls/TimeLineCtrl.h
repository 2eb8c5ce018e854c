// CTimeLineCtrl: the CSS animations of a page's objects as bars on a time
// ruler, one row per animation. Drag a bar to change its delay, its left
// edge to change the delay keeping the end, its right edge to change the
// duration, the label column's edge to widen it; double-click a bar to have
// the owner edit it. Drags are written into the animation on release only,
// and only when the pointer moved.
#pragma once

#include <wx/colour.h>
#include <wx/scrolwin.h>

#include <memory>

#include "controls/TimeLineCtrlEvent.h"
#include "controls/TimeLineModel.h"
#include "controls/TimeLineRow.h"

class wxImageList;
class CAnimation;

class CTimeLineCtrl : public wxScrolledWindow
{
public:
    CTimeLineCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxHSCROLL | wxVSCROLL,
                  const wxString& name = wxASCII_STR(wxPanelNameStr));
    ~CTimeLineCtrl() override;

    bool AddRow(CBriselObject* object, int index);
    void Clear();
    CTimeLineRow* GetCurrentTimeLineRow() const;
    void SetZoom(int zoom);
    void UpdateSizes();
    void UpdateMargins();
    void UpdateMaxTime();
    // The object icons by kind (the control owns the list); none draws no icons.
    void SetImageList(wxImageList* images);

    const CTimeLineModel& GetModel() const { return m_model; }
    int GetRowCount() const { return int(m_rows.size()); }

    int m_selectedRow = -1;

    void OnDraw(wxDC& dc) override;

private:
    CAnimation* GetAnimation(int row) const;
    void BindRows();
    wxRect GetClientRectSB() const;
    void DrawRuler(wxDC& dc, const wxRect& visible);

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    CArrayTimeLineRow m_rows;
    CTimeLineModel m_model;
    std::unique_ptr<wxImageList> m_images;
    int m_cursorKind = -1;
    bool m_captured = false;

    wxColour m_background;
    wxColour m_rowColour;
    wxColour m_textColour;
    wxColour m_highlight;
    wxColour m_highlightText;
    wxColour m_barColour;

    wxDECLARE_EVENT_TABLE();
};
