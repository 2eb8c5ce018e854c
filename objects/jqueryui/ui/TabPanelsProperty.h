// wxTabPanelsProperty: the row of a tab container's or an accordion's panel
// titles ("Tab Labels"). Its value is the list of titles; the row cannot be
// typed into, its button opens the "Edit Titles" dialog and hands the
// edited list to the grid after OK.
#pragma once

#include <wx/propgrid/props.h>

class wxTabPanelsProperty : public wxArrayStringProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxTabPanelsProperty);

public:
    wxTabPanelsProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                        const wxArrayString& value = wxArrayString());
    ~wxTabPanelsProperty() override;

    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;
    wxPGEditorDialogAdapter* GetEditorDialog() const override;
};
