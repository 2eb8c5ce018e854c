// wxColourPicker: the program's colour button. Its face shows the current
// colour as a swatch with a drop-down arrow; a click opens the colour
// palette popup below it. A colour chosen there (or preset by the dialog
// holding the picker) that differs from the current one redraws the face
// and sends wxEVT_COMMAND_COLOUR_CHANGED (wxColourPickerEventEx) through the
// picker's own event handler, synchronously, with the picker's window id.
#pragma once

#include <wx/bmpbuttn.h>
#include <wx/colour.h>

class wxColourPickerPopup;

class wxColourPicker : public wxBitmapButton
{
public:
    static constexpr int RecentCount = 14;

    wxColourPicker(wxWindow* parent, wxWindowID id);
    ~wxColourPicker() override;

    // Makes the colour current; a colour different from the current one
    // redraws the face and sends the change event.
    void SetCurColor(const wxColour& colour);
    wxColour GetCurColor() const { return m_colCurrent; }

    void OnPopup(wxCommandEvent& event);

    // The face: a swatch of the colour (enabled look only), a separator and
    // a drop-down arrow, on a masked background, for a button of the size.
    static wxBitmap CreateColourBitmap(const wxColour& colour, const wxSize& size, bool enabled);

    wxColourPickerPopup* m_pPopup = nullptr; // the popup opened last, while it lasts
    wxColour m_colCurrent;
    bool m_bExtended = false;                // the popup shows the recent colours
    wxColour m_colRecent[RecentCount];

protected:
    // Sizes the button, then makes both faces for the new size.
    void DoSetSize(int x, int y, int width, int height, int sizeFlags = wxSIZE_AUTO) override;

private:
    // The size CreateColourBitmap is given: the room inside the frame.
    wxSize FaceSize() const;
    wxSize m_sizeFrame; // what the button takes around its face

    wxDECLARE_EVENT_TABLE();
};
