// wxMasterFrameProperty: the page's "Master Frame" row. Its value is the
// master page as an internal page link ("smartlink://page" and the page id),
// shown as that page's address seen from the row's page. It offers no text
// box, only a button that opens the page picker; the page itself cannot be
// chosen.
#pragma once

#include <wx/propgrid/property.h>

class CBriselDoc;
class CBriselPageItem;

class wxMasterFrameProperty : public wxPGProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxMasterFrameProperty);

public:
    // Window id of the page picker.
    static constexpr int DialogId = 10107;

    wxMasterFrameProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                          const wxString& value = wxEmptyString);
    ~wxMasterFrameProperty() override;

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;

    // Set by the page right after constructing the row.
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
};
