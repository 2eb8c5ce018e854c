/*
 * The button of the row runs a modal dialog on a copy of the row's uncommitted list and, after OK,
 * hands the edited list back to the grid as the event's new value.
 */
#include "objects/media/ui/FlashVariableProperty.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "objects/media/ui/FlashVariablesDlg.h"

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxFlashVariableProperty, wxArrayStringProperty);

wxFlashVariableProperty::wxFlashVariableProperty(const wxString& label, const wxString& name,
                                                 const wxArrayString& value)
    : wxArrayStringProperty(label, name, value)
{
    // Keeps the text part from being typed into, so the list changes through the button alone.
    SetFlag(wxPG_PROP_NOEDITOR);
}

wxFlashVariableProperty::~wxFlashVariableProperty() = default;

const wxPGEditor* wxFlashVariableProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

// The toolkit's own list editor never opens: the button is ours.
wxPGEditorDialogAdapter* wxFlashVariableProperty::GetEditorDialog() const
{
    return nullptr;
}

bool wxFlashVariableProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid || !propgrid->IsMainButtonEvent(event))
        return false;
    // The uncommitted value includes an edit the grid has not yet stored.
    const wxVariant current = propgrid->GetUncommittedPropertyValue();
    CFlashVariablesDlg dialog(GetInspectorDialogParent(propgrid), CFlashVariablesDlg::DialogId, _("Flash Variables"));
    if (current.GetType() == wxPG_VARIANT_TYPE_ARRSTRING)
        dialog.m_fields = current.GetArrayString();
    dialog.Centre(wxBOTH);
    // Must follow the filling of m_fields, as OnOK must come before m_fields is read back.
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    SetValueInEvent(wxVariant(dialog.m_fields));
    return true;
}
