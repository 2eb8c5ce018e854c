/*
 * Lets a property grid row carry a file tree that is not its grid value: the tree travels in
 * m_arrFileItems, while the value is just a counter. OnEvent hands the tree to the items dialog,
 * takes it back after OK and raises the counter, and that change is the signal to read
 * m_arrFileItems.
 */
#include "objects/publisher/ui/FilePublisherProperty.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "objects/publisher/ui/FilePublisherItemsDlg.h"

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxFilePublisherProperty, wxPGProperty);

wxFilePublisherProperty::wxFilePublisherProperty(const wxString& label, const wxString& name)
    : wxPGProperty(label, name)
{
    // Takes away the text control of the editor chosen in DoGetEditorClass but leaves its button.
    SetFlag(wxPG_PROP_NOEDITOR);
    SetValue(wxVariant(0L));
}

wxFilePublisherProperty::~wxFilePublisherProperty() = default;

const wxPGEditor* wxFilePublisherProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxFilePublisherProperty::ValueToString(wxVariant& /*value*/, int /*argFlags*/) const
{
    return _("(Collection)");
}

bool wxFilePublisherProperty::StringToValue(wxVariant& /*variant*/, const wxString& /*text*/, int /*argFlags*/) const
{
    return false;
}

bool wxFilePublisherProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid || !propgrid->IsMainButtonEvent(event))
        return false;
    CFilePublisherItemsDlg dialog(GetInspectorDialogParent(propgrid), DialogId, _("File Publisher"), wxDefaultPosition,
                                  wxDefaultSize,
                                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialog.m_arrFileItems = m_arrFileItems;
    dialog.Centre();
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    // Must come before SetValueInEvent, since the change it reports sends the object to read this
    // tree.
    m_arrFileItems = dialog.m_arrFileItems;
    SetValueInEvent(wxVariant(++m_nEdits));
    return true;
}
