// wxLinkProperty: a link row of the property inspector. The link is typed
// in the row or composed in the link dialog its button opens. A link to a
// page of the project ("smartlink://page" and the page id) is shown as that
// page's published file seen from the row's page, while the row keeps, and
// offers for editing, the internal link.
#pragma once

#include <wx/propgrid/props.h>

class CBriselDoc;
class CBriselPageItem;

class wxLinkProperty : public wxStringProperty
{
public:
    wxLinkProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                   const wxString& value = wxEmptyString);
    ~wxLinkProperty() override;

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    const wxPGEditor* DoGetEditorClass() const override;
    // A new adapter for the link dialog, with the row's link and reduced
    // flag; the grid deletes it.
    wxPGEditorDialogAdapter* GetEditorDialog() const override;

    // Set by whoever adds the row.
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    bool m_bReduced = false; // the dialog offers web addresses and project pages only
};
