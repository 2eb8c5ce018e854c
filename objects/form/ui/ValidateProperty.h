// wxValidateProperty: the "Validate" row of a form field. It shows
// "(Collection)" and a button; the button opens the validation dialog of
// the field's kind on a copy of its validation settings. After OK the
// settings go back into the field and the grid is told of a change; Cancel
// changes nothing. Rows without a field, or of a kind that has no
// validation dialog, ignore the button.
#pragma once

#include "controls/ObjectRowTarget.h"

#include <wx/propgrid/property.h>

class wxValidateProperty : public wxPGProperty, public CObjectRowTarget
{
    wxDECLARE_DYNAMIC_CLASS(wxValidateProperty);

public:
    wxValidateProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
    ~wxValidateProperty() override;

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    // Nothing typed reaches the row: the value stays as it is.
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;

    // Set by the object kind that adds the row, right after constructing it,
    // with SetObject (the field, a CValidatedField).
    int m_nObjectKind = 0; // the tool id of its kind (its ToolId)
};
