// wxComboboxItemsProperty: the row of a combo box's item list. Its value is
// the list, each item "name|value|selected"; the row shows only a button,
// which opens the "ComboBox Items" dialog on the object's items as they are
// then (the properties command may have changed them) and hands the edited list to the
// grid after OK. A combo box that has left the page opens nothing.
#pragma once

#include "controls/ObjectRowTarget.h"

#include <wx/propgrid/props.h>

class wxComboboxItemsProperty : public wxArrayStringProperty, public CObjectItemsTarget<wxArrayString>
{
    wxDECLARE_DYNAMIC_CLASS(wxComboboxItemsProperty);

public:
    // Window id of the items dialog.
    static constexpr int DialogId = 10126;

    wxComboboxItemsProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                            const wxArrayString& value = wxArrayString());
    ~wxComboboxItemsProperty() override;

    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;
    // None: the button is handled in OnEvent instead of the toolkit's list
    // editor.
    wxPGEditorDialogAdapter* GetEditorDialog() const override;
    // The dialog opens on the items of the combo box set with
    // SetObjectItems, read when it opens; on the row's value for a row
    // without one.
};
