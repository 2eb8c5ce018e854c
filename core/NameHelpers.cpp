#include "core/NameHelpers.h"

#include "core/BrowserFaces.h"

#include "core/HtmlTextHelpers.h"

#include <algorithm>
#include <array>
#include <locale.h>
#include <wctype.h>

namespace
{
// Characters that would break a CSS class selector.
const wchar_t kStyleNameCharacters[] = L"&~!@$%^*()=,./';\"\\?><[]|#";

// Further characters that break an id selector or the attribute around an
// id: pseudo-class colon, combinator, rule braces and the backtick.
const wchar_t kIdCharacters[] = L":+{}`";

bool IsOneOf(wxUniChar c, const wchar_t* set)
{
    for (const wchar_t* p = set; *p; ++p)
    {
        if (c == *p)
            return true;
    }
    return false;
}

// Whether an id may not hold the character: blanks and controls, and the
// characters above. Looked up in a table: an opened page checks the id of
// every object it holds.
bool BreaksID(wxUniChar c)
{
    static const std::array<bool, 128> breaking = [] {
        std::array<bool, 128> table{};
        for (size_t code = 0; code <= 0x20; ++code)
            table[code] = true;
        table[0x7F] = true;
        for (const wchar_t* set : {kStyleNameCharacters, kIdCharacters})
            for (const wchar_t* p = set; *p; ++p)
                table[static_cast<size_t>(*p)] = true;
        return table;
    }();
    const wxUniChar::value_type code = c.GetValue();
    return code < breaking.size() && breaking[code];
}

// A fixed Unicode classification, so that a page publishes the same
// variable names whatever the interface language (the C library's own
// locale may be "C", which knows no letters beyond ASCII).
locale_t UnicodeLocale()
{
    static const locale_t locale = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
        if (!l)
            l = newlocale(LC_CTYPE_MASK, "en_US.UTF-8", static_cast<locale_t>(0));
        return l;
    }();
    return locale;
}

bool IsLetterOrDigit(wxUniChar c)
{
    const wxUniChar::value_type code = c.GetValue();
    if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
        return true;
    if (code < 128)
        return false;
    locale_t locale = UnicodeLocale();
    if (!locale)
        return false;
    return iswalnum_l(static_cast<wint_t>(code), locale) != 0;
}
} // namespace

wxString ExtractStyleName(const wxString& entry)
{
    const size_t open = entry.find('<');
    if (open == wxString::npos)
        return entry;
    wxString key = entry.substr(open + 1);
    const size_t close = key.find('>');
    if (close != wxString::npos)
        key.erase(close);
    return key;
}

bool NeedsCSSQuotes(const wxString& family)
{
    for (const wxUniChar c : family)
    {
        const wxUniChar::value_type code = c.GetValue();
        if (code < 0x20 || code == 0x7F || IsOneOf(c, L"\\<>{};"))
            return true;
    }
    return false;
}

wxString GetQuotedFontName(const wxString& family, bool singleQuotes)
{
    const bool special = NeedsCSSQuotes(family);
    if (!special && family.find(L' ') == wxString::npos)
        return family;
    const wchar_t quote = singleQuotes ? L'\'' : L'"';
    wxString quoted;
    quoted.reserve(family.length() + 2);
    quoted << quote << (special ? EscapeCSSString(family, quote) : family) << quote;
    return quoted;
}

wxString GetRegularExpression(int type)
{
    switch (type)
    {
    case VALIDATE_EMAIL:
        return R"(/^([0-9a-z]([-.\w]*[0-9a-z])*@(([0-9a-z])+([-\w]*[0-9a-z])*\.)+[a-z]{2,6})$/i)";
    case VALIDATE_CREDITCARD_ANY:
        return R"(/^(?:4[0-9]{12}(?:[0-9]{3})?|5[1-5][0-9]{14}|6011[0-9]{12}|3(?:0[0-5]|[68][0-9])[0-9]{11}|3[47][0-9]{13})$/)";
    case VALIDATE_CREDITCARD_AMEX:
        return R"(/^3[47][0-9]{13}$/)";
    case VALIDATE_CREDITCARD_DINERS:
        return R"(/^3(?:0[0-5]|[68][0-9])[0-9]{11}$/)";
    case VALIDATE_CREDITCARD_DISCOVER:
        return R"(/^6011[0-9]{12}$/)";
    case VALIDATE_CREDITCARD_MASTERCARD:
        return R"(/^5[1-5][0-9]{14}$/)";
    case VALIDATE_CREDITCARD_VISA:
        return R"(/^4[0-9]{12}(?:[0-9]{3})?$/)";
    case VALIDATE_DATE_DDMMYYYY:
        return R"(/(0[1-9]|[12][0-9]|3[01])[- \/.](0[1-9]|1[012])[- \/.](19|20)[0-9]{2}/)";
    case VALIDATE_DATE_MMDDYYYY:
        return R"(/(0[1-9]|1[012])[- \/.](0[1-9]|[12][0-9]|3[01])[- \/.](19|20)[0-9]{2}/)";
    case VALIDATE_DATE_YYYYMMDD:
        return R"(/(19|20)[0-9]{2}[- \/.](0[1-9]|1[012])[- \/.](0[1-9]|[12][0-9]|3[01])/)";
    case VALIDATE_IP_ADDRESS:
        return R"(/\b(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\b/)";
    case VALIDATE_URL:
        return R"(/(http|https):\/\/(\w+:{0,1}\w*@)?(\S+)(:[0-9]+)?(\/|\/([\w#!:.?+=&%@!\-\/]))?/)";
    default:
        return wxEmptyString;
    }
}

void FixStyleName(wxString& name)
{
    for (wxString::iterator it = name.begin(); it != name.end(); ++it)
    {
        if (IsOneOf(*it, kStyleNameCharacters))
            *it = '_';
    }
}

void FixID(wxString& name)
{
    for (wxString::iterator it = name.begin(); it != name.end(); ++it)
    {
        const wxUniChar c = *it;
        if (BreaksID(c))
            *it = '_';
    }
}

void CleanID(wxString& name)
{
    name.Trim(true).Trim(false);
    FixID(name);
}

bool IsCleanID(const wxString& name)
{
    for (const wxUniChar c : name)
    {
        if (BreaksID(c))
            return false;
    }
    return true;
}

wxString EscapeCSSIdentifier(const wxString& name)
{
    static const char hex[] = "0123456789ABCDEF";
    wxString out;
    const size_t length = name.length();
    for (size_t i = 0; i < length; ++i)
    {
        wxUniChar::value_type code = name[i].GetValue();
        const bool letter = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || code == '_';
        const bool digit = code >= '0' && code <= '9';
        const bool leading = i == 0 || (i == 1 && name[0] == '-');
        if (letter || (digit && !leading) || (code == '-' && !(i == 0 && length == 1)))
        {
            out += static_cast<wchar_t>(code);
            continue;
        }
        if (code == 0 || code > 0x10FFFF)
            code = 0xFFFD; // what a CSS reader makes of them anyway
        wxString digits;
        do
        {
            digits.Prepend(static_cast<wchar_t>(hex[code & 0xF]));
            code >>= 4;
        } while (code != 0);
        out += wxS("\\") + digits + wxS(" ");
    }
    return out;
}

wxString MakeVariableName(const wxString& name)
{
    wxString result;
    for (wxUniChar c : name)
    {
        if (IsLetterOrDigit(c))
            result += c;
    }
    return result;
}

wxString MakeScriptIdentifier(const wxString& name)
{
    wxString result;
    result.reserve(name.length() + 1);
    if (!name.empty() && name[0] >= '0' && name[0] <= '9')
        result += wxUniChar('_');
    for (wxUniChar c : name)
    {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                          c == '$';
        result += keep ? c : wxUniChar('_');
    }
    return result;
}

const wxArrayString& GetWebSafeFonts()
{
    static const wxArrayString fonts = [] {
        static const char* const names[] = {
            "Arial",          "Arial Black",         "Bookman Old Style", "Comic Sans MS",     "Courier New",
            "Georgia",        "Impact",              "Lucida Console",    "Lucida Sans Unicode", "MS Sans Serif",
            "MS Serif",       "Palatino Linotype",   "Symbol",            "Tahoma",            "Times New Roman",
            "Trebuchet MS",   "Verdana",             "Webdings",          "Wingdings",
        };
        wxArrayString list;
        for (const char* n : names)
            list.Add(n);
        return list;
    }();
    return fonts;
}

wxArrayString OfferedFontFamilies(const wxArrayString& installed, bool webSafeOnly, const wxString& inUse)
{
    wxArrayString families = GetWebSafeFonts();
    const auto offer = [&families](const wxString& family) {
        // Vertical faces ("@...") are for vertical text, never a page's.
        if (family.empty() || family.StartsWith(wxS("@")))
            return;
        for (const wxString& listed : families)
            if (listed.CmpNoCase(family) == 0)
                return;
        families.Add(family);
    };
    if (!webSafeOnly)
        for (const wxString& family : installed)
            offer(family);
    offer(inUse);
    std::sort(families.begin(), families.end(), [](const wxString& a, const wxString& b) { return a.Cmp(b) < 0; });
    return families;
}

namespace
{
// Case folding of ASCII letters only: the families are ASCII, and the
// toolkit's own comparison follows the C library's locale (a Turkish
// locale lowers "I" to a dotless i, and "ARIAL" would no longer match).
bool EqualsAsciiNoCase(const wxString& a, const wxString& b)
{
    if (a.length() != b.length())
        return false;
    for (wxString::const_iterator i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
    {
        wxUniChar::value_type x = (*i).GetValue(), y = (*j).GetValue();
        if (x >= 'A' && x <= 'Z')
            x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z')
            y += 'a' - 'A';
        if (x != y)
            return false;
    }
    return true;
}
} // namespace

bool IsWebSafeFont(const wxString& family)
{
    for (const wxString& font : GetWebSafeFonts())
    {
        if (EqualsAsciiNoCase(font, family))
            return true;
    }
    return false;
}

wxString GetFontFamilyStack(const wxString& family, bool singleQuotes)
{
    // A browser takes a face that is not the family only when it is one of
    // the family's metric-compatible replacements (Liberation for Arial,
    // Courier New, Times New Roman); for the others it goes on down the
    // list, where the stand-in comes before the generic family. The canvas
    // draws a missing family with the same face (ChooseBrowserFace).
    wxString value = GetQuotedFontName(family, singleQuotes);
    if (const SWebSafeStack* stack = FindWebSafeStack(family))
    {
        if (stack->m_pStandIn)
            value << ", " << GetQuotedFontName(stack->m_pStandIn, singleQuotes);
        value << ", " << stack->m_pGeneric;
    }
    return value;
}
