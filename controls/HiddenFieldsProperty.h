// wxHiddenFieldsProperty: the inspector row of a list of name and value
// pairs (a form's hidden fields, a payment button's extra variables). The
// cell cannot be typed into; its button opens the hidden fields dialog, and
// after OK the dialog's list becomes the row's value as a user's change.
#pragma once

#include <wx/propgrid/props.h>

class wxHiddenFieldsProperty : public wxArrayStringProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxHiddenFieldsProperty);

public:
    // Window id of the hidden fields dialog.
    static constexpr int DialogId = 11038;

    wxHiddenFieldsProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                           const wxArrayString& value = wxArrayString());
    ~wxHiddenFieldsProperty() override;

    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;
    wxPGEditorDialogAdapter* GetEditorDialog() const override;
};
