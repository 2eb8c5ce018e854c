// wxSizeProperty: a size row of the property inspector with the child rows
// "Width" and "Height" (translated labels). Its value is a wxSize; editing a
// child changes only that dimension. Widths and heights outside the row's
// bounds, and texts that are no size, are refused with a message.
#pragma once

#include "controls/IntPairProperty.h"

#include <wx/gdicmn.h>

class wxSizeProperty : public wxIntPairProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxSizeProperty);

public:
    wxSizeProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
                   const wxSize& value = wxSize(0, 0));
    ~wxSizeProperty() override;

    // Makes the size the row's value directly: no change event, no validation.
    void SetValueI(const wxSize& size);
    wxSize GetSize() const;

protected:
    wxVariant MakeValue(int first, int second) const override;
    bool ReadValue(const wxVariant& value, int& first, int& second) const override;
};
