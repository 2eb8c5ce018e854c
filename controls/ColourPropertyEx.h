// wxColourPropertyEx: the program's colour row of the property inspector.
// The colour is shown as the name of a listed colour or as "#RRGGBB" and can
// be typed as "#12ab56", "(10, 20, 30)", "(10,20,30,40)" (with alpha), a CSS
// rgb()/rgba() form or a colour name; an empty text clears the colour. The
// button opens the system colour dialog seeded with the project's custom
// colours. Every colour row of the program is a wxColourPropertyVrn, which
// keeps all of this and opens the colour palette from the button instead.
#pragma once

#include <wx/colour.h>
#include <wx/propgrid/advprops.h>

class wxColourPropertyEx : public wxColourProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxColourPropertyEx);

public:
    wxColourPropertyEx(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                       const wxColour& value = *wxWHITE);
    ~wxColourPropertyEx() override;

    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    bool IntToValue(wxVariant& variant, int number, int argFlags = 0) const override;
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;

    // A colour that matches no listed colour reads "#RRGGBB", the form typing
    // accepts back.
    wxString ColourToString(const wxColour& colour, int index, int argFlags = 0) const override;
    // Refuses a typed text that is no colour, with a message that says what
    // the row accepts.
    bool ValidateValue(wxVariant& value, wxPGValidationInfo& info) const override;

    // Makes the colour (white when it is not valid) the row's value and
    // selects the matching listed colour, else the custom entry.
    void Init(wxColour colour);
    // Opens the system colour dialog while the grid handles an editor event
    // of this row; on OK the chosen colour becomes variant and the grid's
    // pending value. False when nothing was chosen.
    bool QueryColourFromUser(wxVariant& variant) const;

    // The colour a row value holds: the null colour for an unset (null)
    // value or one that holds no colour. Kinds read their colour rows with it.
    static wxColour GetColourValue(const wxVariant& value);

    // The message shown when a typed text is not a colour.
    static wxString GetInvalidColourMessage(const wxString& text);
};
