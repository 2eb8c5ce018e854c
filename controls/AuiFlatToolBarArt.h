// wxAuiFlatToolBarArt: the flat look of the main window's toolbars: a plain
// button-face background and fixed pale blue frames for pressed, hovered and
// checked tools instead of the toolkit's gradient and highlight colour.
#pragma once

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>

#include <unordered_map>
#include <utility>

class wxAuiFlatToolBarArt : public wxAuiDefaultToolBarArt
{
public:
    static const wxColour PressedColour;  // (170, 191, 223)
    static const wxColour HoverColour;    // (215, 226, 243)

    wxAuiToolBarArt* Clone() override;
    void DrawBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawPlainBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override;
    void DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect) override;

private:
    // A toolbar paints all its tools whenever one of them changes (the
    // Save tool after a save, Undo after an edit): what its labels measure
    // in the art's font and the greyed look of each disabled tool's bitmap
    // are kept from the first paint.
    void MeasureLabel(wxDC& dc, const wxString& label, int& width, int& height);
    wxBitmap CurrentBitmap(wxWindow* wnd, const wxAuiToolBarItem& item);

    wxFont m_measuredFont; // the font the measures below are of
    int m_labelHeight = -1;
    std::unordered_map<wxString, int> m_labelWidths;
    // The greyed look of each bitmap, by the bitmap's data, with the bitmap
    // kept so that its data is not freed and reused for another.
    std::unordered_map<const wxObjectRefData*, std::pair<wxBitmap, wxBitmap>> m_disabledBitmaps;
};
