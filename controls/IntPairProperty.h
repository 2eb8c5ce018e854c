// wxIntPairProperty: a row of two whole numbers with a child row for each
// (a position's X and Y, a size's Width and Height), typed as "a; b" in the
// row itself or one at a time in the children. Both take numbers between
// the row's bounds only; anything else is refused with a message naming
// what was typed and what the row takes, and the text stays for the user
// to mend.
#pragma once

#include <wx/propgrid/property.h>

class wxWholeNumberProperty;

class wxIntPairProperty : public wxPGProperty
{
    wxDECLARE_ABSTRACT_CLASS(wxIntPairProperty);

public:
    ~wxIntPairProperty() override;

    wxVariant ChildChanged(wxVariant& thisValue, int childIndex, wxVariant& childValue) const override;
    const wxPGEditor* DoGetEditorClass() const override;
    void RefreshChildren() override;
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    bool ValidateValue(wxVariant& value, wxPGValidationInfo& info) const override;

    // The numbers each child and the row itself take.
    void SetBounds(int low, int high);

protected:
    // pairFormat and the children's formats as wxWholeNumberProperty takes
    // them: %s for the text typed, then %d twice for the bounds.
    wxIntPairProperty(const wxString& label, const wxString& name, const wxString& pairFormat,
                      const wxString& firstLabel, const wxString& firstFormat, const wxString& secondLabel,
                      const wxString& secondFormat, int first, int second, int low, int high);

    // The row's value from its two numbers, and back; false when value is
    // not of the row's type.
    virtual wxVariant MakeValue(int first, int second) const = 0;
    virtual bool ReadValue(const wxVariant& value, int& first, int& second) const = 0;

private:
    wxWholeNumberProperty* Child(unsigned index) const;

    wxString m_pairFormat;
    int m_low = 0;
    int m_high = 0;
};
