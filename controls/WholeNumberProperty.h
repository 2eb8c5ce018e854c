// wxWholeNumberProperty: a number row of the inspector that takes whole
// numbers between its bounds and refuses anything else with a message (the
// grid shows it and keeps the text typed), where the toolkit's number row
// put its old value back without a word.
#pragma once

#include <wx/propgrid/props.h>

class wxWholeNumberProperty : public wxIntProperty
{
    wxDECLARE_DYNAMIC_CLASS(wxWholeNumberProperty);

public:
    // messageFormat names the number for the user; it holds %s for the text
    // typed, then %d twice for the bounds ("\"%s\" is not a width. Type a
    // whole number of pixels from %d to %d.").
    wxWholeNumberProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL, long value = 0,
                          int low = 0, int high = 0, const wxString& messageFormat = wxString());

    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    bool ValidateValue(wxVariant& value, wxPGValidationInfo& info) const override;
    // None: the toolkit's number validator opens its own message box, past
    // the grid's refusal and its message.
    wxValidator* DoGetValidator() const override { return nullptr; }

    void SetBounds(int low, int high);
    // The message for text, which the row refuses.
    wxString GetRefusal(const wxString& text) const;

    // Reads text as a whole number of int's range, blanks around it allowed.
    static bool ReadWholeNumber(const wxString& text, int& number);
    // A text the row cannot take travels to ValidateValue as a string
    // variant of this name, so that the grid refuses it like any other.
    static const char* const RejectedTextName;

private:
    int m_low = 0;
    int m_high = 0;
    wxString m_messageFormat;
};
