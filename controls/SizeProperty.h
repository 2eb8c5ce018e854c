// wxSizeProperty: a size row of the property inspector with the child rows
// "Width" and "Height" (translated labels). Its value is a wxSize; editing a
// child changes only that dimension.
#pragma once

#include <wx/gdicmn.h>
#include <wx/propgrid/property.h>

class wxSizeProperty : public wxPGProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxSizeProperty);

public:
    wxSizeProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                   const wxSize& value = wxSize(0, 0));
    ~wxSizeProperty() override;

    wxVariant ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const override;
    const wxPGEditor* DoGetEditorClass() const override;
    void RefreshChildren() override;

    // Makes the size the row's value directly: no change event, no validation.
    void SetValueI(const wxSize& size);
    wxSize GetSize() const;
};
