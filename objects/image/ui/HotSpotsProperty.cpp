/*
 * Puts a hot spot list behind a property grid row: the button event leads to EditHotSpots, which
 * runs CHotSpotsDlg on a copy and keeps the result in m_arrHotSpots. The property's own variant
 * carries no hot spots.
 */
#include "objects/image/ui/HotSpotsProperty.h"

#include "controls/InspectorDialogs.h"
#include "core/ModalDialog.h"
#include "objects/image/ui/HotSpotsDlg.h"

#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxHotSpotsProperty, wxPGProperty);

wxHotSpotsProperty::wxHotSpotsProperty(const wxString& label, const wxString& name) : wxPGProperty(label, name)
{
    m_value = wxString();
    // The text cannot be typed over, while the button of the editor class below stays usable.
    SetFlag(wxPG_PROP_NOEDITOR);
}

wxHotSpotsProperty::~wxHotSpotsProperty() = default;

wxString wxHotSpotsProperty::ValueToString(wxVariant& /*value*/, int /*argFlags*/) const
{
    return _("(Collection)");
}

bool wxHotSpotsProperty::StringToValue(wxVariant& /*variant*/, const wxString& /*text*/, int /*argFlags*/) const
{
    // Accepts the text without touching the variant, as hot spots are not entered as text.
    return true;
}

const wxPGEditor* wxHotSpotsProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

bool wxHotSpotsProperty::EditHotSpots(wxWindow* parent)
{
    // The map's list as it is now, with the canvas's latest edits.
    if (ForObject())
    {
        const CArrayHotSpot* current = FindObjectItems();
        if (!current)
            return false;
        // Replaces the row's copy even if the dialog is then cancelled.
        m_arrHotSpots = *current;
    }
    CHotSpotsDlg dialog(parent, DialogId, _("Hot spots"), wxDefaultPosition, wxDefaultSize,
                        wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    dialog.m_pDoc = m_pDoc;
    dialog.m_pPageItem = m_pPageItem;
    dialog.m_arrHotSpots = m_arrHotSpots;
    dialog.Centre(wxBOTH);
    dialog.OnInitDialog();
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    dialog.OnOK();
    m_arrHotSpots = dialog.m_arrHotSpots;
    return true;
}

bool wxHotSpotsProperty::OnEvent(wxPropertyGrid* propgrid, wxWindow* /*primary*/, wxEvent& event)
{
    if (!propgrid->IsMainButtonEvent(event))
        return false;
    // A cancelled dialog or a missing map reports no change to the grid.
    if (!EditHotSpots(GetInspectorDialogParent(propgrid)))
        return false;
    // Signals the change only; the edited hot spots are read from m_arrHotSpots.
    SetValueInEvent(wxVariant(wxString()));
    return true;
}
