// wxColourPropertyVrn: the colour row of every page object and of the page.
// It shows, parses and clears the colour as wxColourPropertyEx does; its
// button opens the colour palette popup below the row's editor, with the
// open project's most recent custom colours in the recent row. A colour
// chosen there becomes the row's value as if the user had typed it: the
// grid validates it and sends its property-changed event.
#pragma once

#include "controls/ColourPropertyEx.h"

class wxColourPickerPopup;

class wxColourPropertyVrn : public wxColourPropertyEx
{
    wxDECLARE_DYNAMIC_CLASS(wxColourPropertyVrn);

public:
    wxColourPropertyVrn(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                        const wxColour& value = *wxWHITE);
    ~wxColourPropertyVrn() override;

    // The button opens the palette popup; every other event is the base's.
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;

    // Takes the colour the palette hands over: the row's value, then the
    // grid's change as for a user's edit.
    void SetColour(wxColour colour);

    wxColourPickerPopup* m_pPopup = nullptr; // the popup opened last, while it lasts
};
