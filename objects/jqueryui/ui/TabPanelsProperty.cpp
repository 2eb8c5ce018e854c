/*
 * Puts the title dialog behind the button of a string-array row. The text-and-button editor
 * supplies the button, and OnEvent opens CTabPanelsDlg on the value as it stands in the grid. A
 * confirmed, non-empty list goes back through SetValueInEvent with a return of true, which makes
 * the grid take it as an edit.
 */
#include "objects/jqueryui/ui/TabPanelsProperty.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "objects/jqueryui/ui/TabPanelsDlg.h"

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxTabPanelsProperty, wxArrayStringProperty);

wxTabPanelsProperty::wxTabPanelsProperty(const wxString& label, const wxString& name, const wxArrayString& value)
    : wxArrayStringProperty(label, name, value)
{
    SetFlag(wxPG_PROP_NOEDITOR);
}

wxTabPanelsProperty::~wxTabPanelsProperty() = default;

const wxPGEditor* wxTabPanelsProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxPGEditorDialogAdapter* wxTabPanelsProperty::GetEditorDialog() const
{
    // No adapter, since OnEvent runs the dialog itself.
    return nullptr;
}

bool wxTabPanelsProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid->IsMainButtonEvent(event))
        return false;
    const wxVariant current = propgrid->GetUncommittedPropertyValue();
    CTabPanelsDlg dialog(GetInspectorDialogParent(propgrid), CTabPanelsDlg::ID_DIALOG, _("Edit Titles"));
    if (current.GetType() == wxPG_VARIANT_TYPE_ARRSTRING)
        dialog.m_arrTitles = current.GetArrayString();
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    // Has to run before the test below, as it is what refills m_arrTitles from the list.
    dialog.OnOK();
    if (dialog.m_arrTitles.empty())
        return false;
    SetValueInEvent(wxVariant(dialog.m_arrTitles));
    return true;
}
