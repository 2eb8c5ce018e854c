// wxPreviewGradientBox: fills its whole area with a gradient, for the
// gradient manager. The owner assigns m_gradient and calls Refresh. Its
// label is kept as the window label and never drawn.
#pragma once

#include <wx/control.h>

#include "model/GradientColor.h"

class wxPreviewGradientBox : public wxControl
{
    wxDECLARE_DYNAMIC_CLASS(wxPreviewGradientBox);

public:
    wxPreviewGradientBox() = default;
    wxPreviewGradientBox(wxWindow* parent, wxWindowID id, const wxString& label,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                         const wxString& name = wxS("staticText"));
    ~wxPreviewGradientBox() override = default;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = wxS("staticText"));

    // Draws the box as it appears on screen: the gradient, or white while
    // it has no stops.
    void Render(wxDC& dc, const wxSize& size);

    CGradientColor m_gradient;

private:
    void OnPaint(wxPaintEvent& event);
};
