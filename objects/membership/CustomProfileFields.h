// Custom profile fields: the extra member fields that the sign-up, the
// edit-profile form and the user administrator share. A field is stored as
// one record of five parts joined by "|" (type, title, required flag, a
// reserved part, options); a "|" inside a part is written "\|". The n-th
// field (from 1) is the member record's n-th extra value, so every kind of
// one site must hold the same list in the same order.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

struct SCustomProfileField
{
    wxString m_strType = wxS("0"); // "0" a text field, any other text an option list
    wxString m_strTitle;
    wxString m_strRequired = wxS("0"); // "1" when the field must be filled in
    wxString m_strReserved;
    wxString m_strOptions; // one option per line

    bool IsText() const { return m_strType == wxS("0"); }
    bool IsRequired() const { return m_strRequired == wxS("1"); }
};

// The five parts of record (missing parts empty).
SCustomProfileField ParseCustomProfileField(const wxString& record);
// The record of field: "|" inside a part written "\|", a backslash that
// would end a part (and so escape the separator) dropped.
wxString CustomProfileFieldRecord(const SCustomProfileField& field);
// The options of an option field: every line that is not empty, its whole
// text (a CR before the line feed dropped).
wxArrayString CustomProfileFieldOptions(const wxString& options);

// What the published forms name the fields: the title made an identifier
// (blanks and punctuation become "_"), made unique against the standard
// field names and each other by a number appended; renamed lists, as
// translated messages, each field whose name had to change.
struct SCustomProfileFieldNames
{
    wxArrayString m_arrNames;
    wxArrayString m_arrRenamed;
};
SCustomProfileFieldNames CustomProfileFieldNames(const wxArrayString& records);

// The most fields a published page takes; further records are left out
// (and reported).
constexpr size_t MaxCustomProfileFields = 100;
