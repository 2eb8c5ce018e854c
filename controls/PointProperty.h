// wxPointProperty: a position row of the property inspector with the child
// rows "X" and "Y" (translated labels). Its value is a wxPoint; editing a
// child changes only that coordinate.
#pragma once

#include <wx/gdicmn.h>
#include <wx/propgrid/property.h>

class wxPointProperty : public wxPGProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxPointProperty);

public:
    wxPointProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                    const wxPoint& value = wxPoint(0, 0));
    ~wxPointProperty() override;

    wxVariant ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const override;
    const wxPGEditor* DoGetEditorClass() const override;
    void RefreshChildren() override;

    // Makes the point the row's value directly: no change event, no validation.
    void SetValueI(const wxPoint& point);
    wxPoint GetPoint() const;
};
