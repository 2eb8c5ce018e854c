/*
 * Edits a list of strings in a dialog opened by the row's button. OnEvent copies the current list
 * into the dialog, runs it modally and, after OK, hands the result to the grid through
 * SetValueInEvent, so the grid commits it. Cancel leaves the value alone.
 */
#include "controls/HiddenFieldsProperty.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "dialogs/HiddenFieldsDlg.h"

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxHiddenFieldsProperty, wxArrayStringProperty);

wxHiddenFieldsProperty::wxHiddenFieldsProperty(const wxString& label, const wxString& name,
                                               const wxArrayString& value)
    : wxArrayStringProperty(label, name, value)
{
    // The pairs are edited in the dialog only: the row shows a button.
    SetFlag(wxPG_PROP_NOEDITOR);
}

wxHiddenFieldsProperty::~wxHiddenFieldsProperty() = default;

const wxPGEditor* wxHiddenFieldsProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxPGEditorDialogAdapter* wxHiddenFieldsProperty::GetEditorDialog() const
{
    // No adapter is offered, because OnEvent opens the dialog itself.
    return nullptr;
}

bool wxHiddenFieldsProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid || !propgrid->IsMainButtonEvent(event))
        return false;

    // The uncommitted value is read so that a change still pending in the grid is not lost.
    const wxVariant current = propgrid->GetUncommittedPropertyValue();
    CHiddenFieldsDlg dialog(GetInspectorDialogParent(propgrid), DialogId, _("Hidden Fields"), wxDefaultPosition,
                            wxDefaultSize,
                            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    // An unspecified value is not a string array; the dialog then keeps the list it was
    // constructed with.
    if (current.GetType() == wxPG_VARIANT_TYPE_ARRSTRING)
        dialog.m_fields = current.GetArrayString();
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // OnOK is called by hand, and m_fields is read only after it.
    dialog.OnOK();
    SetValueInEvent(wxVariant(dialog.m_fields));
    return true;
}
