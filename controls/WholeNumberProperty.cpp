/*
 * Text passes through two steps. StringToValue makes a number variant of it or, for typed text
 * that is no whole number, a string variant; ValidateValue then refuses that string, and numbers
 * out of bounds, with the message from GetRefusal. The variant's type is what carries the outcome
 * from the first step to the second.
 */
#include "controls/WholeNumberProperty.h"

#include <wx/propgrid/propgrid.h>

#include <climits>

wxIMPLEMENT_DYNAMIC_CLASS(wxWholeNumberProperty, wxIntProperty);

const char* const wxWholeNumberProperty::RejectedTextName = "rejected number text";

wxWholeNumberProperty::wxWholeNumberProperty(const wxString& label, const wxString& name, long value, int low,
                                             int high, const wxString& messageFormat)
    : wxIntProperty(label, name, value), m_low(low), m_high(high), m_messageFormat(messageFormat)
{
}

// The value held is not checked against the new bounds here. Equal or reversed bounds switch the
// range check off.
void wxWholeNumberProperty::SetBounds(int low, int high)
{
    m_low = low;
    m_high = high;
}

bool wxWholeNumberProperty::ReadWholeNumber(const wxString& text, int& number)
{
    const wxString trimmed = wxString(text).Strip(wxString::both);
    long long value = 0;
    // " 42 " gives 42. An empty text, "12.5" and 2147483648, one above INT_MAX, are refused, and
    // number is then left as it was.
    if (trimmed.empty() || !trimmed.ToLongLong(&value, 10) || value < INT_MIN || value > INT_MAX)
        return false;
    number = static_cast<int>(value);
    return true;
}

bool wxWholeNumberProperty::StringToValue(wxVariant& variant, const wxString& text, int argFlags) const
{
    int number = 0;
    if (ReadWholeNumber(text, number))
    {
        // False tells the grid that the value has not changed.
        if (!variant.IsNull() && variant.GetType() == wxPG_VARIANT_TYPE_LONG && variant.GetLong() == number)
            return false;
        variant = static_cast<long>(number);
        return true;
    }
    // What the user typed is refused with the message; elsewhere it is
    // simply not taken.
    if (argFlags & wxPG_EDITABLE_VALUE)
    {
        variant = wxVariant(text, RejectedTextName);
        return true;
    }
    return false;
}

bool wxWholeNumberProperty::ValidateValue(wxVariant& value, wxPGValidationInfo& info) const
{
    if (value.GetType() == wxPG_VARIANT_TYPE_STRING)
    {
        info.SetFailureMessage(GetRefusal(value.GetString()));
        return false;
    }
    // With bounds 1 and 100, 0 and 101 are refused; the default bounds 0 and 0 let any number
    // through.
    if (m_low < m_high && value.GetType() == wxPG_VARIANT_TYPE_LONG &&
        (value.GetLong() < m_low || value.GetLong() > m_high))
    {
        info.SetFailureMessage(GetRefusal(wxString::Format("%ld", value.GetLong())));
        return false;
    }
    return true;
}

wxString wxWholeNumberProperty::GetRefusal(const wxString& text) const
{
    // The built-in sentence is translated at each call, so it follows the current language; a
    // given format is used as it was passed in.
    if (m_messageFormat.empty())
        return wxString::Format(_("\"%s\" is not a whole number from %d to %d."), text, m_low, m_high);
    return wxString::Format(m_messageFormat, text, m_low, m_high);
}
