// The lightbox option lines.
#include "objects/LightboxScript.h"

#include <vector>

namespace
{
// Splits text at every separator that stands outside single or double
// quotes (a backslash escapes the next character inside quotes); with
// firstOnly, at the first such separator only.
std::vector<wxString> SplitOutsideQuotes(const wxString& text, wxUniChar separator, bool firstOnly,
                                         bool* open = nullptr)
{
    std::vector<wxString> parts;
    wxString current;
    wxUniChar quote = 0;
    bool escaped = false;
    bool split = false;
    for (wxUniChar c : text)
    {
        if (quote != 0)
        {
            current += c;
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (c == separator && !(firstOnly && split))
        {
            parts.push_back(current);
            current.clear();
            split = true;
            continue;
        }
        if (c == '\'' || c == '"')
            quote = c;
        current += c;
    }
    parts.push_back(current);
    if (open)
        *open = quote != 0;
    return parts;
}
} // namespace

wxString LightboxOptionLines(const wxString& settings)
{
    wxString flat = settings;
    flat.Replace(wxS("\t"), wxEmptyString);
    flat.Replace(wxS("\r"), wxEmptyString);
    flat.Replace(wxS("\n"), wxEmptyString);
    wxString lines;
    for (wxString part : SplitOutsideQuotes(flat, ',', false))
    {
        part.Trim(true).Trim(false);
        // A part with markup in it or a quote left open would end the
        // script or run into the next option: it is left out.
        bool open = false;
        SplitOutsideQuotes(part, ',', false, &open);
        if (part.empty() || open || part.Contains(wxS("<")) || part.Contains(wxS(">")))
            continue;
        const std::vector<wxString> fields = SplitOutsideQuotes(part, ':', true);
        if (fields.size() < 2)
            continue;
        wxString name = fields[0];
        wxString value = fields[1];
        name.Trim(true).Trim(false);
        value.Trim(true).Trim(false);
        if (name.empty() || value.empty())
            continue;
        lines += wxS("         ") + name + wxS(" : ") + value + wxS(",\r\n");
    }
    return lines;
}

void TrimOptionsEnd(wxString& script)
{
    while (!script.empty() && (script.Last() == '\r' || script.Last() == '\n' || script.Last() == ','))
        script.RemoveLast();
}
