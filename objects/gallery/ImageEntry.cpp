/*
 * Converts an image entry between its single string and its fields. Splitting and escaping are
 * each done in one place: ImageEntryField splits the whole entry to pick one field, and the joins
 * with named fields fill an array for the general one.
 */
#include "objects/gallery/ImageEntry.h"

wxArrayString SplitImageEntry(const wxString& entry)
{
    wxArrayString fields;
    if (entry.empty())
        return fields;
    wxString field;
    for (size_t i = 0; i < entry.length(); ++i)
    {
        const wxUniChar c = entry[i];
        // Example: a\|b|T gives the fields "a|b" and "T", while the backslash in pics\a.jpg is
        // kept.
        if (c == '\\' && i + 1 < entry.length() && (entry[i + 1] == '|' || entry[i + 1] == '\\'))
        {
            field += entry[++i];
            continue;
        }
        if (c == '|')
        {
            fields.Add(field);
            field.clear();
            continue;
        }
        field += c;
    }
    // The text after the last bar is a field even when empty, so "a.jpg|" has two.
    fields.Add(field);
    return fields;
}

wxString ImageEntryField(const wxString& entry, size_t n)
{
    const wxArrayString fields = SplitImageEntry(entry);
    return n < fields.size() ? fields[n] : wxString();
}

wxString JoinImageEntry(const wxArrayString& fields)
{
    wxString entry;
    for (size_t i = 0; i < fields.size(); ++i)
    {
        if (i)
            entry += '|';
        for (const wxUniChar c : fields[i])
        {
            if (c == '|' || c == '\\')
                entry += '\\';
            entry += c;
        }
    }
    return entry;
}

wxString JoinImageEntry(const wxString& file, const wxString& title)
{
    wxArrayString fields;
    fields.Add(file);
    fields.Add(title);
    return JoinImageEntry(fields);
}

wxString JoinImageEntry(const wxString& file, const wxString& title, const wxString& description)
{
    wxArrayString fields;
    fields.Add(file);
    fields.Add(title);
    fields.Add(description);
    return JoinImageEntry(fields);
}
