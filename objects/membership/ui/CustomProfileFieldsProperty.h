// wxCustomProfileFieldsProperty: the inspector row of a custom profile
// field list: "(Collection)" and a button that opens the custom profile
// fields dialog on a copy of the row's list. OK replaces the row's list and
// reports the row changed (every time, while its own value stays empty);
// the owner's ApplyValue then takes m_arrCustomFields. Cancel changes
// nothing.
#pragma once

#include <wx/propgrid/property.h>

class CBriselDoc;
class CBriselObject;
class CBriselPageItem;
class wxPropertyGridPage;

class wxCustomProfileFieldsProperty : public wxPGProperty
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
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    CBriselObject* m_pObject = nullptr;
};

// The row as the owners add it: label "Custom Profile Fields", its help
// and hint, the owner's list, document, page and the owner itself.
wxCustomProfileFieldsProperty* AppendCustomProfileFieldsRow(wxPropertyGridPage* page, CBriselObject* owner,
                                                            const wxArrayString& fields);
// When row is that row: the owner's new list, and the row's own value made
// empty again; false for every other row.
bool ApplyCustomProfileFieldsRow(wxPGProperty* row, wxArrayString& fields);

namespace MembershipRows
{
inline constexpr char CustomProfileFields[] = "Custom Profile Fields";
}
