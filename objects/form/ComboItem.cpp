/*
 * Converts between a stored string and its text, value and flag. Parse counts the fields it found
 * in m_fields, so "A" (1) differs from "A|" (2), though both leave the value empty.
 */
#include "objects/form/ComboItem.h"

#include <wx/arrstr.h>

CComboItem CComboItem::Parse(const wxString& stored)
{
    CComboItem item;
    if (stored.empty())
        return item;
    const wxArrayString fields = wxSplit(stored, '|', '\0');
    item.m_fields = static_cast<int>(fields.size());
    if (fields.size() > 0)
        item.m_text = fields[0];
    if (fields.size() > 1)
        item.m_value = fields[1];
    // The comparison is exact: "yes" or "1" reads as not selected.
    if (fields.size() > 2)
        item.m_selected = fields[2] == wxS("Yes");
    return item;
}

wxString CComboItem::Join() const
{
    wxString text = m_text;
    wxString value = m_value;
    text.Replace(wxS("|"), wxS(""));
    value.Replace(wxS("|"), wxS(""));
    return text + wxS("|") + value + wxS("|") + (m_selected ? wxS("Yes") : wxS("No"));
}
