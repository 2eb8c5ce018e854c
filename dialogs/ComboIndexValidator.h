// CComboIndexValidator: exchanges the selection of a read-only combo box
// with an int member (the toolkit's generic validator handles only the
// combo box's text). A value no entry has shows no selection.
#pragma once

#include <wx/validate.h>

class CComboIndexValidator : public wxValidator
{
public:
    explicit CComboIndexValidator(int* value) : m_pValue(value) {}
    CComboIndexValidator(const CComboIndexValidator& other) = default;

    wxObject* Clone() const override { return new CComboIndexValidator(*this); }
    bool Validate(wxWindow* /*parent*/) override { return true; }
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

private:
    int* m_pValue;
};
