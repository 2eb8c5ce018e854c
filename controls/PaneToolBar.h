// CPaneToolBar: a toolbar of the main window. The toolkit's toolbar paints
// the whole window at once whenever it is resized, in the middle of the
// layout that resizes it: one layout of the panes (a fitted dock, a resized
// window) painted the canvas, the inspector and every pane once for each
// toolbar it resized. This one leaves its painting to the window's next
// paint, after the layout.
#pragma once

#include <wx/aui/auibar.h>

class CPaneToolBar : public wxAuiToolBar
{
public:
    CPaneToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    void Update() override;

protected:
    void OnToolBarSize(wxSizeEvent& event);

private:
    bool m_bSizing = false; // in the toolkit's handler of a new size

    wxDECLARE_EVENT_TABLE();
};
