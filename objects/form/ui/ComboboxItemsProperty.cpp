#include "objects/form/ui/ComboboxItemsProperty.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "objects/form/ui/ComboBoxItemsDlg.h"

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxComboboxItemsProperty, wxArrayStringProperty);

wxComboboxItemsProperty::wxComboboxItemsProperty(const wxString& label, const wxString& name,
                                                 const wxArrayString& value)
    : wxArrayStringProperty(label, name, value)
{
    // The items are edited in the dialog only: the row shows a button.
    SetFlag(wxPG_PROP_NOEDITOR);
}

wxComboboxItemsProperty::~wxComboboxItemsProperty() = default;

const wxPGEditor* wxComboboxItemsProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxPGEditorDialogAdapter* wxComboboxItemsProperty::GetEditorDialog() const
{
    return nullptr;
}

bool wxComboboxItemsProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid->IsMainButtonEvent(event))
        return false;

    const wxArrayString* own = FindObjectItems();
    if (ForObject() && !own)
        return false;
    const wxVariant current = propgrid->GetUncommittedPropertyValue();
    CComboBoxItemsDlg dialog(GetInspectorDialogParent(propgrid), DialogId, _("ComboBox Items"), wxDefaultPosition,
                             wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    if (own)
        dialog.m_arrItems = *own;
    else if (current.GetType() == wxPG_VARIANT_TYPE_ARRSTRING)
        dialog.m_arrItems = current.GetArrayString();
    dialog.Centre();
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    SetValueInEvent(wxVariant(dialog.m_arrItems));
    return true;
}
