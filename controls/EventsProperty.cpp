/*
 * Edits an event list through a modal dialog opened by the row's button, not through typed text. A
 * click finds the list of the object or of the page, copies it into the dialog and copies it back
 * after OK, so the model stays untouched while the dialog is open. The property's own value is an
 * empty string throughout and holds none of the events.
 */
#include "controls/EventsProperty.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "dialogs/EventsDlg.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxEventsProperty, wxPGProperty);

wxEventsProperty::wxEventsProperty(const wxString& label, const wxString& name) : wxPGProperty(label, name)
{
    m_value = wxString();
    // The flag blocks typing into the cell, while the editor chosen in DoGetEditorClass still
    // supplies the button.
    SetFlag(wxPG_PROP_NOEDITOR);
}

wxEventsProperty::~wxEventsProperty() = default;

wxString wxEventsProperty::ValueToString(wxVariant& /*value*/, int /*argFlags*/) const
{
    return _("(Collection)");
}

bool wxEventsProperty::StringToValue(wxVariant& /*variant*/, const wxString& /*text*/, int /*argFlags*/) const
{
    return true;
}

const wxPGEditor* wxEventsProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

bool wxEventsProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid->IsMainButtonEvent(event))
        return false;

    CArrayOfEvents* target = nullptr;
    if (ForObject())
    {
        // When the row is for an object that can no longer be found, target stays null; it does
        // not fall back to the page's list.
        if (CBriselObject* object = FindObject())
            target = &object->m_arrEvents;
    }
    else if (m_pPageItem)
        target = &m_pPageItem->m_Page.m_arrEvents;
    if (!target)
        return false;

    CEventsDlg dialog(GetInspectorDialogParent(propgrid), DialogId, _("Events"), wxDefaultPosition, wxDefaultSize,
                      wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    dialog.m_nObjectKind = m_nObjectKind;
    dialog.m_arrEvents.DoEmpty();
    for (size_t i = 0; i < target->GetCount(); ++i)
        dialog.m_arrEvents.Add((*target)[i]);
    dialog.Centre();
    // The dialog's handlers are called directly: OnInitDialog once the members above are filled,
    // OnOK after the modal loop and before m_arrEvents is read.
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;

    dialog.OnOK();
    target->DoEmpty();
    for (size_t i = 0; i < dialog.m_arrEvents.GetCount(); ++i)
        target->Add(dialog.m_arrEvents[i]);
    // The list is in place already; the value only makes the grid report
    // the change.
    SetValueInEvent(wxVariant(wxString()));
    return true;
}
