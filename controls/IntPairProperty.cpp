/*
 * Joins two whole-number child rows to one value whose type the subclass decides through MakeValue
 * and ReadValue. Text typed in the row goes through StringToValue and then ValidateValue; an edit
 * in a child comes back through ChildChanged, and RefreshChildren carries the row's value out to
 * the children. The constructor fills only the children, so a subclass has to set the row's own
 * value itself.
 */
#include "controls/IntPairProperty.h"

#include "controls/WholeNumberProperty.h"

#include <wx/propgrid/propgrid.h>

wxIMPLEMENT_ABSTRACT_CLASS(wxIntPairProperty, wxPGProperty);

wxIntPairProperty::wxIntPairProperty(const wxString& label, const wxString& name, const wxString& pairFormat,
                                     const wxString& firstLabel, const wxString& firstFormat,
                                     const wxString& secondLabel, const wxString& secondFormat, int first,
                                     int second, int low, int high)
    : wxPGProperty(label, name), m_pairFormat(pairFormat), m_low(low), m_high(high)
{
    // The order matters: RefreshChildren and ChildChanged take index 0 for the first number and 1
    // for the second. The row owns both children.
    AddPrivateChild(new wxWholeNumberProperty(firstLabel, wxPG_LABEL, first, low, high, firstFormat));
    AddPrivateChild(new wxWholeNumberProperty(secondLabel, wxPG_LABEL, second, low, high, secondFormat));
}

wxIntPairProperty::~wxIntPairProperty() = default;

const wxPGEditor* wxIntPairProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrl;
}

wxWholeNumberProperty* wxIntPairProperty::Child(unsigned index) const
{
    return index < GetChildCount() ? wxDynamicCast(Item(index), wxWholeNumberProperty) : nullptr;
}

void wxIntPairProperty::SetBounds(int low, int high)
{
    m_low = low;
    m_high = high;
    for (unsigned i = 0; i < 2; ++i)
        if (wxWholeNumberProperty* child = Child(i))
            child->SetBounds(low, high);
}

void wxIntPairProperty::RefreshChildren()
{
    int first = 0, second = 0;
    // A value ReadValue doesn't know leaves the children showing what they had.
    if (GetChildCount() < 2 || !ReadValue(m_value, first, second))
        return;
    Item(0)->SetValue(static_cast<long>(first));
    Item(1)->SetValue(static_cast<long>(second));
}

wxVariant wxIntPairProperty::ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const
{
    int first = 0, second = 0;
    // Both numbers are read first so that the one not edited survives: with 10; 20 and child 1
    // changed to 35, the result is 10; 35.
    ReadValue(thisValue, first, second);
    if (childValue.GetType() == wxPG_VARIANT_TYPE_LONG)
    {
        if (childIndex == 0)
            first = static_cast<int>(childValue.GetLong());
        else if (childIndex == 1)
            second = static_cast<int>(childValue.GetLong());
    }
    return MakeValue(first, second);
}

bool wxIntPairProperty::StringToValue(wxVariant& variant, const wxString& text, int argFlags) const
{
    // "a; b" as the row shows it; a comma between the numbers is taken too.
    wxString separated = text;
    // With one separator left, "10, 20" splits like "10; 20", while "1,2;3" gives three parts and
    // is refused. The '\0' turns off wxSplit's escape character, so a backslash stays ordinary
    // text.
    separated.Replace(",", ";");
    const wxArrayString parts = wxSplit(separated, ';', '\0');
    int first = 0, second = 0;
    if (parts.size() == 2 && wxWholeNumberProperty::ReadWholeNumber(parts[0], first) &&
        wxWholeNumberProperty::ReadWholeNumber(parts[1], second))
    {
        int oldFirst = 0, oldSecond = 0;
        // On entry variant holds the old value; false tells the grid that nothing changed.
        if (ReadValue(variant, oldFirst, oldSecond) && oldFirst == first && oldSecond == second)
            return false;
        variant = MakeValue(first, second);
        return true;
    }
    if (argFlags & wxPG_EDITABLE_VALUE)
    {
        // The text travels on as a string variant, which ValidateValue recognises by its type and
        // refuses, quoting it. Returning false here would pass for an unchanged value, with no
        // message.
        variant = wxVariant(text, wxWholeNumberProperty::RejectedTextName);
        return true;
    }
    return false;
}

bool wxIntPairProperty::ValidateValue(wxVariant& value, wxPGValidationInfo& info) const
{
    int first = 0, second = 0;
    if (value.GetType() == wxPG_VARIANT_TYPE_STRING)
    {
        info.SetFailureMessage(wxString::Format(m_pairFormat, value.GetString(), m_low, m_high));
        return false;
    }
    // Equal or reversed bounds switch the range check off.
    if (m_low < m_high && ReadValue(value, first, second))
    {
        if (first < m_low || first > m_high || second < m_low || second > m_high)
        {
            // The typed text is gone by now, so the message rebuilds it from the numbers.
            info.SetFailureMessage(
                wxString::Format(m_pairFormat, wxString::Format("%d; %d", first, second), m_low, m_high));
            return false;
        }
    }
    return true;
}
