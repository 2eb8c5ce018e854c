/*
 * Turns integers into text, cuts strings into tokens and searches, filters or reverses characters,
 * keeping no state between calls. Split and SplitUnique clean each token after wxStringTokenize,
 * while SplitText goes through wxSplit, where a backslash can protect a separator. SplitUnique
 * leaves the duplicate check to AddIfUnique, and ToString builds on ToWideDigits. Parameters taken
 * as non-const wxString& are only read.
 */
#include "core/StringHelpers.h"

#include <wx/tokenzr.h>

#include <charconv>

size_t ToWideDigits(int value, wchar_t (&digits)[16])
{
    // Digits and a minus sign, as "%d" writes them in every locale; built
    // without the formatting machinery because pages ask for many thousands.
    char narrow[16];
    // The longest int, -2147483648, takes 11 characters, so the buffer cannot run out. No
    // terminating zero is written, so callers need the returned length.
    const std::to_chars_result result = std::to_chars(narrow, narrow + sizeof(narrow), value);
    size_t length = 0;
    for (const char* c = narrow; c != result.ptr; ++c)
        digits[length++] = static_cast<wchar_t>(*c);
    return length;
}

wxString ToString(int value)
{
    wchar_t digits[16];
    return wxString(digits, ToWideDigits(value, digits));
}

int Split(wxString& text, const wxString& delimiters, wxArrayString& out)
{
    out = wxStringTokenize(text, delimiters);
    for (wxString& token : out)
    {
        // Trimming comes before the apostrophes go, so blanks inside quotes survive: "' a '"
        // becomes " a ".
        token.Trim(true);
        token.Trim(false);
        token.Replace("'", wxEmptyString);
    }
    return static_cast<int>(out.GetCount());
}

wxString SplitText(const wxString& text, int index, wchar_t separator)
{
    // With a comma as separator, "a\,b,c" gives "a,b" and "c".
    wxArrayString tokens = wxSplit(text, separator, '\\');
    if (index < 0 || index >= static_cast<int>(tokens.GetCount()))
        return wxEmptyString;
    return tokens[index];
}

int SplitUnique(wxString& text, const wxString& delimiters, wxArrayString& out)
{
    wxArrayString tokens = wxStringTokenize(text, delimiters);
    for (wxString token : tokens)
    {
        token.Trim(true);
        token.Trim(false);
        while (token.StartsWith("'"))
            token.Remove(0, 1);
        while (token.EndsWith("'"))
            token.RemoveLast();
        // "2nd" becomes "nd", and "42" becomes empty, which the length test below drops.
        while (!token.empty() && token[0] >= '0' && token[0] <= '9')
            token.Remove(0, 1);
        // AddIfUnique compares case-sensitively, so lowering first makes "Page" and "page" one
        // entry.
        token.MakeLower();
        if (token.length() > 1)
            AddIfUnique(out, token);
    }
    return static_cast<int>(out.GetCount());
}

int FindChar(wxString& text, char c, int start)
{
    if (start < 0)
        start = 0;
    if (static_cast<size_t>(start) >= text.length())
        return -1;
    size_t pos = text.find(wxUniChar(c), static_cast<size_t>(start));
    return pos == wxString::npos ? -1 : static_cast<int>(pos);
}

int CountChars(const wxString& text, wchar_t c)
{
    int count = 0;
    for (wxUniChar ch : text)
        if (ch == c)
            ++count;
    return count;
}

wxString RemoveChar(wxString& text, wchar_t c)
{
    wxString result;
    result.reserve(text.length());
    for (wxUniChar ch : text)
        if (ch != c)
            result += ch;
    return result;
}

wxString ReverseString(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    // The index stays one above the character read, because an unsigned counter could never drop
    // below 0 to end the loop.
    for (size_t i = text.length(); i > 0; --i)
        result += text[i - 1];
    return result;
}

void AddIfUnique(wxArrayString& list, const wxString& text)
{
    if (list.Index(text, true) == wxNOT_FOUND)
        list.Add(text);
}

wxString ExtractValue(wxString& text)
{
    wxString value = text;
    int open = value.Find('(');
    if (open == wxNOT_FOUND)
        return value;
    // Cutting here first means an earlier ")" is ignored: "a)b(c)d" gives "c". Without a "(" the
    // whole text is returned, and without a later ")" everything after the "(".
    value = value.Mid(static_cast<size_t>(open) + 1);
    int close = value.Find(')');
    if (close == wxNOT_FOUND)
        return value;
    return value.Left(static_cast<size_t>(close));
}

bool IsTrue(wxString& text)
{
    return text.IsSameAs("true", false);
}

int GetBoolIndex(wxString& text)
{
    if (text.IsSameAs("true", false))
        return 1;
    if (text.IsSameAs("false", false))
        return 2;
    return 0;
}
