// CComboItem: one entry of a combo box's item list, stored as the text
// "text|value|Yes" (or "No"). The combo box and its items dialog read and
// write entries only through this codec: split at "|" and nothing else, no
// trimming, no characters dropped. An entry of one field is a text without
// a value, one of two fields a text and a value; fields after the third are
// ignored.
#pragma once

#include <wx/string.h>

class CComboItem
{
public:
    // The entry of a stored string; an empty string has no fields.
    static CComboItem Parse(const wxString& stored);
    // The stored string: the three fields, "|" removed from the text and the
    // value (it cannot be stored), the flag "Yes" or "No".
    wxString Join() const;

    wxString m_text;
    wxString m_value;
    bool m_selected = false;
    int m_fields = 0; // how many fields the stored string had
};
