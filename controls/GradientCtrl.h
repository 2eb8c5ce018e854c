// CGradientCtrl: edits the colour stops of one gradient. The gradient shows
// as a bar with one house-shaped thumb per stop below it: drag a thumb to
// move its stop, press between thumbs to add one, pull an inner thumb off
// the control to remove it, double-click a thumb to choose its colour. The
// owner assigns m_gradient before showing and reads it back; the control
// sends no events.
#pragma once

#include <wx/window.h>

#include "controls/GradientStopEditor.h"
#include "model/GradientColor.h"

class wxGraphicsContext;

class CGradientCtrl : public wxWindow
{
public:
    CGradientCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = wxString());
    ~CGradientCtrl() override;

    CGradientColor m_gradient;

    int GetSelected() const { return m_editor.GetSelected(); }

    void DrawThumb(wxGraphicsContext* gc, int index, const wxRect& strip);

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    // The editor takes the stops from m_gradient, unless a drag is running.
    void Sync();

    CGradientStopEditor m_editor;
    bool m_moved = false;

    wxDECLARE_EVENT_TABLE();
};
