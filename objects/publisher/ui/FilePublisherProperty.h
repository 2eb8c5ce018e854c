// wxFilePublisherProperty: the "Files" row of a file publisher. It shows
// "(Collection)" and cannot be typed into; its button opens the items
// dialog over the row's tree, and after OK the row holds the edited tree
// and reports a change, which the object takes from the row.
#pragma once

#include "model/FileItem.h"

#include <wx/propgrid/property.h>

class wxFilePublisherProperty : public wxPGProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxFilePublisherProperty);

public:
    // Window id of the items dialog.
    static constexpr int DialogId = 10126;

    wxFilePublisherProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
    ~wxFilePublisherProperty() override;

    const wxPGEditor* DoGetEditorClass() const override;
    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    bool OnEvent(wxPropertyGrid* propgrid, wxWindow* primary, wxEvent& event) override;

    CArrayFileItem m_arrFileItems;

private:
    long m_nEdits = 0; // the value: a new one after each OK, so the grid reports a change
};
