/*
 * Turns a stored settings text into script lines. The text is first stripped in place of tabs and
 * line breaks, then split at the commas outside quotes, and each part is cut at its first colon
 * into a name and a value. A part whose name or value fails its test is dropped whole while the
 * others go on. Each written line ends in a comma, so a caller runs TrimOptionsEnd over its script
 * before it closes the braces.
 */
#include "objects/media/LightboxOptions.h"

#include "core/HtmlTextHelpers.h"

namespace
{
bool IsWordChar(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsPlainValue(const wxString& value)
{
    if (value.empty())
        return false;
    for (const wxUniChar c : value)
        if (!IsWordChar(c) && c != '.' && c != '-' && c != '#' && c != '%')
            return false;
    return true;
}

wxString Unquoted(const wxString& text)
{
    if (text.length() >= 2 && (text[0] == '\'' || text[0] == '"') && text.Last() == text[0])
        return text.Mid(1, text.length() - 2);
    return text;
}

// Splits at the commas outside quotes.
wxArrayString SplitOptions(const wxString& text)
{
    wxArrayString parts;
    wxString part;
    // Zero outside quotes, else the quote character that has to come again to close: "it's, so" in
    // double quotes stays one part.
    wxUniChar quote = 0;
    for (const wxUniChar c : text)
    {
        if (quote != 0)
        {
            if (c == quote)
                quote = 0;
            part += c;
        }
        else if (c == '\'' || c == '"')
        {
            quote = c;
            part += c;
        }
        else if (c == ',')
        {
            parts.Add(part);
            part.clear();
        }
        else
            part += c;
    }
    // The last part has no comma behind it; an empty text gives one empty part, which the caller
    // skips.
    parts.Add(part);
    return parts;
}
} // namespace

wxString LightboxOptionLines(wxString& settings)
{
    settings.Replace("\t", "");
    settings.Replace("\r", "");
    settings.Replace("\n", "");
    wxString lines;
    for (wxString part : SplitOptions(settings))
    {
        part.Trim(true).Trim(false);
        if (part.empty())
            continue;
        // Only the first colon separates: title:'a:b' gives the value 'a:b'.
        const int colon = part.Find(':');
        wxString name = colon == wxNOT_FOUND ? part : part.Left(static_cast<size_t>(colon));
        wxString value = colon == wxNOT_FOUND ? wxString() : part.Mid(static_cast<size_t>(colon) + 1);
        name = Unquoted(name.Trim(true).Trim(false));
        value.Trim(true).Trim(false);
        bool plainName = !name.empty();
        for (const wxUniChar c : name)
            plainName = plainName && IsWordChar(c);
        if (!plainName)
            continue;
        wxString written;
        if (value.length() >= 2 && (value[0] == '\'' || value[0] == '"') && value.Last() == value[0])
            written = wxS("'") + EscapeJSString(Unquoted(value)) + wxS("'");
        else if (IsPlainValue(value))
            written = value;
        else
            continue;
        lines += wxS("         ") + name + wxS(" : ") + written + wxS(",\r\n");
    }
    return lines;
}

void TrimOptionsEnd(wxString& script)
{
    while (!script.empty() && (script.Last() == '\r' || script.Last() == '\n' || script.Last() == ','))
        script.RemoveLast();
}
