/*
 * Reads fields through SplitText and writes them back escaped, with a bar between each two. With
 * combines both ways: it splits the item, replaces one field and joins the result.
 */
#include "objects/menu/MenuItemString.h"

#include "core/StringHelpers.h"

#include <algorithm>

namespace MenuItemString
{
wxString Get(const wxString& item, int n)
{
    return SplitText(item, n, '|');
}

wxArrayString Split(const wxString& item, int count)
{
    wxArrayString fields;
    for (int i = 0; i < count; ++i)
        fields.Add(Get(item, i));
    return fields;
}

wxString Escape(const wxString& value, bool last)
{
    wxString text = value;
    if (!last)
    {
        // A loop, since one backslash left over would still escape the separator: "a\\" becomes
        // "a".
        while (text.EndsWith(wxS("\\")))
            text.RemoveLast();
    }
    text.Replace(wxS("|"), wxS("\\|"));
    return text;
}

wxString Join(const wxArrayString& fields)
{
    wxString item;
    for (size_t i = 0; i < fields.GetCount(); ++i)
    {
        if (i)
            item += wxS("|");
        item += Escape(fields[i], i + 1 == fields.GetCount());
    }
    return item;
}

wxString Join(const wxString& text, const wxString& url, const wxString& target, const wxString& image,
              const wxString& title)
{
    wxArrayString fields;
    fields.Add(text);
    fields.Add(url);
    fields.Add(target);
    fields.Add(image);
    fields.Add(title);
    return Join(fields);
}

wxString With(const wxString& item, int n, const wxString& value, int count)
{
    // The larger of the two counts makes sure that index n exists: count 2 with n 3 gives four
    // fields. n must not be negative.
    wxArrayString fields = Split(item, std::max(count, n + 1));
    fields[static_cast<size_t>(n)] = value;
    return Join(fields);
}

bool EndsInEscape(const wxString& value)
{
    return value.EndsWith(wxS("\\"));
}
} // namespace MenuItemString
