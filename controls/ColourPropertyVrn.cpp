/*
 * Opens the palette popup from the row's button and takes back the chosen colour. OnEvent replaces
 * an earlier popup, fills the new one with the row's colour and the document's recent colours,
 * then shows it; SetColour later passes the choice to the grid. The row and its popup point at
 * each other, so either one must untie the other before it goes.
 */
#include "controls/ColourPropertyVrn.h"

#include "controls/ColourCtrl.h"
#include "controls/ColourPickerPopup.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxColourPropertyVrn, wxColourPropertyEx);

wxColourPropertyVrn::wxColourPropertyVrn(const wxString& label, const wxString& name, const wxColour& value)
    : wxColourPropertyEx(label, name, value)
{
}

wxColourPropertyVrn::~wxColourPropertyVrn()
{
    // The inspector deletes its rows whenever it is refilled, possibly while
    // the row's popup is still open: the palette must not call back.
    if (m_pPopup)
    {
        wxColourPickerPopup* popup = m_pPopup;
        m_pPopup = nullptr;
        popup->DetachOwner();
    }
}

const wxPGEditor* wxColourPropertyVrn::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

bool wxColourPropertyVrn::OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event)
{
    if (event.GetEventType() != wxEVT_BUTTON || !propgrid->IsMainButtonEvent(event))
        return wxColourPropertyEx::OnEvent(propgrid, primary, event);

    wxWindow* editor = primary ? primary : propgrid;
    if (m_pPopup)
    {
        wxColourPickerPopup* old = m_pPopup;
        // The old popup is destroyed later, perhaps when m_pPopup already holds the new one;
        // DetachOwner makes it forget this row first.
        m_pPopup = nullptr;
        old->DetachOwner();
    }
    wxWindow* parent = propgrid->GetParent() ? propgrid->GetParent() : propgrid;
    m_pPopup = new wxColourPickerPopup(parent, this, true);
    const wxPoint position = wxColourPickerPopup::GetPopupPosition(editor);

    const wxVariant& value = GetValue();
    if (value.GetType() == "wxColour")
        m_pPopup->SetColour(GetColourValue(value));
    else
        m_pPopup->SetColour(wxNullColour); // no cell selected, "More Colors..." shows as selected

    CBriselUi* ui = CBriselUi::Get();
    // Without an active document the palette's recent row is left as it was created.
    if (CBriselDoc* doc = ui ? ui->GetActiveDocument() : nullptr)
        m_pPopup->SetRecentColours(doc->m_colCustom);

    m_pPopup->Move(position);
    m_pPopup->Popup();
    return true;
}

void wxColourPropertyVrn::SetColour(wxColour colour)
{
    wxVariant value;
    value << colour;
    SetValue(value, nullptr, wxPG_SETVAL_REFRESH_EDITOR);
    // A row that belongs to no grid just stores the value, with no validation or change event.
    if (wxPropertyGrid* grid = GetGrid())
        grid->ChangePropertyValue(this, value);
}
