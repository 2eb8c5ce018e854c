// wxAuiFlatToolBarArt: the flat look of the main window's toolbars: a plain
// button-face background and fixed pale blue frames for pressed, hovered and
// checked tools instead of the toolkit's gradient and highlight colour.
#pragma once

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>

class wxAuiFlatToolBarArt : public wxAuiDefaultToolBarArt
{
public:
    static const wxColour PressedColour;  // (170, 191, 223)
    static const wxColour HoverColour;    // (215, 226, 243)

    wxAuiToolBarArt* Clone() override;
    void DrawBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawPlainBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) override;
};
