/*
 * Copies a combo box's selected index to and from an int that the caller owns; both directions
 * fail for another kind of window or a null pointer.
 */
#include "dialogs/ComboIndexValidator.h"

#include <wx/combobox.h>

bool CComboIndexValidator::TransferToWindow()
{
    wxComboBox* box = wxDynamicCast(GetWindow(), wxComboBox);
    if (!box || !m_pValue)
        return false;
    const int count = static_cast<int>(box->GetCount());
    box->SetSelection(*m_pValue >= 0 && *m_pValue < count ? *m_pValue : wxNOT_FOUND);
    return true;
}

bool CComboIndexValidator::TransferFromWindow()
{
    wxComboBox* box = wxDynamicCast(GetWindow(), wxComboBox);
    if (!box || !m_pValue)
        return false;
    const int selection = box->GetSelection();
    // With nothing selected the int keeps its value and the transfer still succeeds.
    if (selection != wxNOT_FOUND)
        *m_pValue = selection;
    return true;
}
