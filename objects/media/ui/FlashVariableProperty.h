// wxFlashVariableProperty: the "Flash Variables" row. The cell cannot be
// typed into; its button opens the flash variables dialog only, and after
// OK the dialog's list becomes the row's value as a user's change.
#pragma once

#include <wx/propgrid/props.h>

class wxFlashVariableProperty : public wxArrayStringProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxFlashVariableProperty);

public:
    wxFlashVariableProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                            const wxArrayString& value = wxArrayString());
    ~wxFlashVariableProperty() override;

    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;
    wxPGEditorDialogAdapter* GetEditorDialog() const override;
};
