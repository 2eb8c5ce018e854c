/*
 * Keeps a name and a value in one string by escaping the separator. Escape and Parts are each
 * other's inverse: Join runs both halves through the first, and Split and SplitLoose cut the text
 * with the second. They differ only in how they treat a number of parts other than two.
 */
#include "objects/form/HiddenFieldCodec.h"

#include <wx/arrstr.h>

namespace
{
// The backslash is escaped as well, or a name ending in one would swallow the separator. The name
// a|b and the value c\d are joined as a\|b|c\\d.
wxString Escape(const wxString& text)
{
    wxString out;
    out.reserve(text.length());
    for (wxUniChar c : text)
    {
        if (c == '\\' || c == '|')
            out += '\\';
        out += c;
    }
    return out;
}

// The parts of text between unescaped bars, unescaped. A backslash escapes
// the character after it; a backslash at the very end stays as it is.
wxArrayString Parts(const wxString& text)
{
    wxArrayString parts;
    wxString part;
    for (auto it = text.begin(); it != text.end(); ++it)
    {
        const wxUniChar c = *it;
        if (c == '\\')
        {
            auto next = it;
            ++next;
            if (next != text.end())
            {
                part += *next;
                it = next;
                continue;
            }
            part += c;
        }
        else if (c == '|')
        {
            parts.Add(part);
            part.clear();
        }
        else
            part += c;
    }
    // The last part has no bar after it, so even empty text gives one part.
    parts.Add(part);
    return parts;
}
} // namespace

wxString CHiddenFieldCodec::Join(const wxString& name, const wxString& value)
{
    return Escape(name) + wxS("|") + Escape(value);
}

bool CHiddenFieldCodec::Split(const wxString& text, wxString& name, wxString& value)
{
    const wxArrayString parts = Parts(text);
    // On false, name and value keep what they held before.
    if (parts.size() != 2)
        return false;
    name = parts[0];
    value = parts[1];
    return true;
}

void CHiddenFieldCodec::SplitLoose(const wxString& text, wxString& name, wxString& value)
{
    const wxArrayString parts = Parts(text);
    name = parts.size() > 0 ? parts[0] : wxString();
    value = parts.size() > 1 ? parts[1] : wxString();
}
