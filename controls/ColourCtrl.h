// wxColourCtrl: the palette inside every colour popup. It paints a 14 x 10
// grid of 140 named colours, optionally a row of 14 recent colours under the
// caption "Recent Colors", and an entry "More Colors..." that opens the
// system colour dialog. The colour under the pointer is highlighted and
// named in a tooltip; a left click ends the popup and hands the chosen
// colour to the popup's owner (a picker button, a colour row of the
// inspector or the format toolbar). A chosen colour also goes to the front
// of the open project's custom colours, which the popups show as recent
// colours.
#pragma once

#include <wx/colour.h>
#include <wx/control.h>

class wxColourPicker;
class wxColourPropertyVrn;
class CColourPopupOwner;

class wxColourCtrl : public wxControl
{
public:
    static constexpr int Columns = 14;
    static constexpr int Rows = 10;
    static constexpr int NamedColourCount = Columns * Rows;
    static constexpr int RecentCount = 14;
    // Client sizes with and without the recent row.
    static constexpr int Width = 258;
    static constexpr int ExtendedHeight = 269;
    static constexpr int PlainHeight = 215;

    struct NamedColour
    {
        wxColour colour;
        wxString name; // English, as the tooltip shows it
    };
    // Entry row * Columns + column is the grid cell; filled by the first
    // control constructed and kept until the program ends.
    static NamedColour ms_colorTable[NamedColourCount];

    wxColourCtrl();
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                const wxValidator& validator = wxDefaultValidator, const wxString& name = "wxColourCtrl");
    ~wxColourCtrl() override;

    // The colour shown as selected, made opaque; a colour that is not valid
    // selects nothing.
    void SetColour(const wxColour& colour);
    wxColour GetColour() const { return m_colCurrent; }

    // What lies under the point: a grid or recent colour with its name, the
    // "More Colors..." entry (onMore), or nothing (colour is null).
    void GetColourFromPoint(int x, int y, wxColour& colour, bool& onMore, bool& inRecent, wxString& name) const;

    // Paints the palette into dc (the paint handler draws through a buffer).
    void Draw(wxDC& dc);

    void OnPaint(wxPaintEvent& event);
    void OnMouseMotion(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnMouseDown(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);

    // Where the entry "More Colors..." starts.
    int GetMoreTop() const { return m_bExtended ? 240 : 186; }

    wxColour m_colCurrent;
    wxColour m_colHover;           // null when the pointer is over no colour
    bool m_bHoverOnMore = false;
    bool m_bHoverInRecent = false;
    bool m_bDialogOpen = false;     // the system colour dialog is showing
    // The owner; at most one is set, by the popup.
    wxColourPropertyVrn* m_pPropertyOwner = nullptr;
    CColourPopupOwner* m_pToolbarOwner = nullptr;
    wxColourPicker* m_pPickerOwner = nullptr;
    wxColour m_colRecent[RecentCount];
    bool m_bExtended = false;

private:
    // Hands the owner the current colour when one was chosen, then ends the
    // popup and forgets the owner.
    void CloseWithColour(bool chosen);

    wxDECLARE_EVENT_TABLE();
};
