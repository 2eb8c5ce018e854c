// wxCustomProfileFieldsProperty: the inspector row of a custom profile
// field list: "(Collection)" and a button that opens the custom profile
// fields dialog on the owner's list as it is when the button is pressed (a
// copy of the row's list for a row without an owner). OK replaces the row's
// list and reports the row changed (every time, while its own value stays
// empty); the owner's ApplyValue then takes m_arrCustomFields. Cancel
// changes nothing. The row keeps its owner's id: an owner that has left the
// page opens nothing.
#pragma once

#include "controls/ObjectRowTarget.h"

#include <wx/propgrid/property.h>

class wxPropertyGridPage;

class wxCustomProfileFieldsProperty : public wxPGProperty, public CObjectItemsTarget<wxArrayString>
{
    wxDECLARE_DYNAMIC_CLASS(wxCustomProfileFieldsProperty);

public:
    wxCustomProfileFieldsProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    const wxPGEditor* DoGetEditorClass() const override;
    bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

    // Opens the dialog; true when it was closed with OK (the list then
    // holds the dialog's records).
    bool EditFields();

    wxArrayString m_arrCustomFields;
};

// The row as the owners add it: label "Custom Profile Fields", its help
// and hint, and the owner with its list (fields, a member of Owner).
wxCustomProfileFieldsProperty* AppendCustomProfileFieldsRow(wxPropertyGridPage* page);
template <class Kind, class Owner>
wxCustomProfileFieldsProperty* AppendCustomProfileFieldsRow(wxPropertyGridPage* page, Kind* owner,
                                                            wxArrayString Owner::*fields)
{
    wxCustomProfileFieldsProperty* row = AppendCustomProfileFieldsRow(page);
    row->SetObjectItems(owner, fields);
    row->m_arrCustomFields = owner->*fields;
    return row;
}
// When row is that row: the owner's new list, and the row's own value made
// empty again; false for every other row.
bool ApplyCustomProfileFieldsRow(wxPGProperty* row, wxArrayString& fields);

namespace MembershipRows
{
inline constexpr char CustomProfileFields[] = "Custom Profile Fields";
}
