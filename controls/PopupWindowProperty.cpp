/*
 * Puts an inspector row in front of ten popup-window settings kept in m_info. The grid's own value
 * for the row is just an empty string; what the user edits travels from m_info into the dialog's
 * fields and, after OK, back again. OnEvent drives that round trip from the row's button, then
 * tells the grid a change took place so that its change handling runs.
 */
#include "controls/PopupWindowProperty.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "dialogs/PopupWindowDlg.h"

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxPopupWindowProperty, wxPGProperty);

wxPopupWindowProperty::wxPopupWindowProperty(const wxString& label, const wxString& name)
    : wxPGProperty(label, name)
{
    // An empty string gives the row a value that is not null. The flag leaves out the text field,
    // so the button is the part the user can work with.
    m_value = wxString();
    SetFlag(wxPG_PROP_NOEDITOR);
}

wxPopupWindowProperty::~wxPopupWindowProperty() = default;

wxString wxPopupWindowProperty::ValueToString(wxVariant& /*value*/, int /*argFlags*/) const
{
    return _("(Collection)");
}

bool wxPopupWindowProperty::StringToValue(wxVariant& /*variant*/, const wxString& /*text*/, int /*argFlags*/) const
{
    return true;
}

const wxPGEditor* wxPopupWindowProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

bool wxPopupWindowProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    // Events other than the button's go back to the grid unhandled.
    if (!propgrid->IsMainButtonEvent(event))
        return false;

    CPopupWindowDlg dialog(GetInspectorDialogParent(propgrid), DialogId, _("Popup Window Settings"),
                           wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    // The dialog works on its own copies, so leaving it without OK needs no undo: m_info has not
    // been touched by then.
    dialog.m_strLeft = m_info.m_strLeft;
    dialog.m_strTop = m_info.m_strTop;
    dialog.m_strWidth = m_info.m_strWidth;
    dialog.m_strHeight = m_info.m_strHeight;
    dialog.m_bMenuBar = m_info.m_bMenuBar;
    dialog.m_bStatusBar = m_info.m_bStatusBar;
    dialog.m_bScrollBars = m_info.m_bScrollBars;
    dialog.m_bToolBar = m_info.m_bToolBar;
    dialog.m_bLocationBar = m_info.m_bLocationBar;
    dialog.m_bResizable = m_info.m_bResizable;
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;

    // m_info is complete before the change is announced, because code that reacts to the change
    // finds the settings there and not in the value. A setting added to the dialog needs a line in
    // both copy blocks.
    m_info.m_strLeft = dialog.m_strLeft;
    m_info.m_strTop = dialog.m_strTop;
    m_info.m_strWidth = dialog.m_strWidth;
    m_info.m_strHeight = dialog.m_strHeight;
    m_info.m_bMenuBar = dialog.m_bMenuBar;
    m_info.m_bStatusBar = dialog.m_bStatusBar;
    m_info.m_bScrollBars = dialog.m_bScrollBars;
    m_info.m_bToolBar = dialog.m_bToolBar;
    m_info.m_bLocationBar = dialog.m_bLocationBar;
    m_info.m_bResizable = dialog.m_bResizable;
    SetValueInEvent(wxVariant(wxString()));
    return true;
}
