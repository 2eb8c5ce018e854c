// wxPointProperty: a position row of the property inspector with the child
// rows "X" and "Y" (translated labels). Its value is a wxPoint; editing a
// child changes only that coordinate. Coordinates outside the row's bounds,
// and texts that are no position, are refused with a message.
#pragma once

#include "controls/IntPairProperty.h"

#include <wx/gdicmn.h>

class wxPointProperty : public wxIntPairProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxPointProperty);

public:
    wxPointProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                    const wxPoint& value = wxPoint(0, 0));
    ~wxPointProperty() override;

    // Makes the point the row's value directly: no change event, no validation.
    void SetValueI(const wxPoint& point);
    wxPoint GetPoint() const;

protected:
    wxVariant MakeValue(int first, int second) const override;
    bool ReadValue(const wxVariant& value, int& first, int& second) const override;
};
