/*
 * Reads, changes and rebuilds links that are plain addresses or calls of the popup and lightbox
 * scripts, and sorts out web and mail addresses, including those on reserved example domains.
 * ExtractURL and UpdateLinkedFile search for a call anywhere in the link, while MakeScriptLinkSafe
 * wants it at the start, takes it apart and writes it anew from checked values. The functions work
 * on text alone and keep no state besides the constant prefixes.
 */
#include "core/LinkHelpers.h"

#include "core/HtmlTextHelpers.h"
#include "core/StringHelpers.h"

#include <wx/arrstr.h>

#include <vector>

namespace
{
const wxString kPopupCall = "javascript:popupwnd(";
const wxString kLightboxCall = "javascript:displaylightbox(";
const wxString kFileScheme = "file://";

// The popup-window call written by the link editor has the address, six
// window switches and four sizes.
const int kPopupArgumentCount = 11;

// Replaces the first argument of the call that starts at start (the index just
// past the opening quote of that argument) with "file://" + path.
wxString ReplaceFirstArgument(const wxString& link, size_t start, const wxString& path)
{
    wxString result = link.Left(start) + kFileScheme + path;
    if (start < link.length())
    {
        size_t close = link.find('\'', start);
        if (close != wxString::npos)
            result += link.Mid(close);
    }
    return result;
}
} // namespace

bool IsURL(const wxString& text)
{
    // Compared in place, ASCII letters in either case: a project asks this
    // of every file name it opens or saves, and a page of every picture.
    // The first character tells which prefix can stand there: any other
    // answers at once.
    const std::wstring& characters = text.ToStdWstring();
    if (characters.empty())
        return false;
    const auto startsWith = [&characters](const char* prefix, size_t length) {
        if (characters.size() < length)
            return false;
        for (size_t i = 0; i < length; ++i)
        {
            wxUint32 c = static_cast<wxUint32>(characters[i]);
            // Only the text is lowered, so the prefixes passed in must be lower-case.
            if (c >= 'A' && c <= 'Z')
                c += 'a' - 'A';
            if (c != static_cast<unsigned char>(prefix[i]))
                return false;
        }
        return true;
    };
    switch (static_cast<wxUint32>(characters[0]))
    {
    case '/':
        return startsWith("//", 2);
    case 'h':
    case 'H':
        return startsWith("http://", 7) || startsWith("https://", 8);
    case 'f':
    case 'F':
        return startsWith("ftp://", 6);
    default:
        return false;
    }
}

wxString ExtractURL(const wxString& link)
{
    wxString result = link;

    int pos = result.Find(kPopupCall);
    if (pos != wxNOT_FOUND)
    {
        wxString arguments = result.Mid(static_cast<size_t>(pos) + kPopupCall.length());
        wxArrayString parts;
        // With any other number of parts the link stays whole, as it is then not a call the link
        // editor wrote.
        if (Split(arguments, ",", parts) == kPopupArgumentCount)
            result = parts[0];
    }

    pos = result.Find(kLightboxCall);
    if (pos != wxNOT_FOUND)
    {
        wxString arguments = result.Mid(static_cast<size_t>(pos) + kLightboxCall.length());
        wxString trimmed = arguments;
        trimmed.Trim(false);
        // The search starts at 1 to pass over the opening quote. For 'a,b.png',{}) the closing
        // quote is at 8, and the 7 characters between give a,b.png.
        size_t close = trimmed.StartsWith("'") ? trimmed.find('\'', 1) : wxString::npos;
        if (close != wxString::npos)
        {
            // A quoted address ends at its closing quote, so commas inside it and
            // the call's ")" after a single argument stay out of the result.
            result = trimmed.Mid(1, close - 1);
            result.Trim(true);
            result.Trim(false);
        }
        else
        {
            // An address without quotes ends at the first comma instead.
            wxArrayString parts;
            if (Split(arguments, ",", parts) >= 1)
                result = parts[0];
        }
    }
    return result;
}

wxString GetLinkedFile(const wxString& link)
{
    const wxString target = ExtractURL(link);
    int pos = target.Find(kFileScheme);
    if (pos == wxNOT_FOUND)
        return wxEmptyString;
    return target.Mid(static_cast<size_t>(pos) + kFileScheme.length());
}

void UpdateLinkedFile(wxString& link, const wxString& path)
{
    int pos = link.Find(kPopupCall);
    if (pos != wxNOT_FOUND)
    {
        // The extra 1 steps over the opening quote, so the quote stays in the link.
        link = ReplaceFirstArgument(link, static_cast<size_t>(pos) + kPopupCall.length() + 1, path);
        return;
    }
    pos = link.Find(kLightboxCall);
    if (pos != wxNOT_FOUND)
    {
        link = ReplaceFirstArgument(link, static_cast<size_t>(pos) + kLightboxCall.length() + 1, path);
        return;
    }
    // Any link that is not one of the two calls is replaced as a whole.
    link = kFileScheme + path;
}

namespace
{
// The text between the call's opening parenthesis and its last closing one.
bool CallArguments(const wxString& link, const wxString& call, wxString& arguments)
{
    wxString text = link;
    text.Trim(false);
    if (!text.StartsWith(call))
        return false;
    // The last parenthesis is taken because an address may contain one, as in a(1).png. Text after
    // it is left out of the arguments.
    const size_t close = text.rfind(')');
    if (close == wxString::npos || close < call.length())
        return false;
    arguments = text.Mid(call.length(), close - call.length());
    arguments.Trim(true).Trim(false);
    return true;
}

// A quoted argument without its quotes; false when it is not quoted.
bool Unquote(wxString text, wxString& value)
{
    text.Trim(true).Trim(false);
    // The length test keeps a single quote character from counting as both the opening and the
    // closing one.
    if (text.length() < 2 || !text.StartsWith("'") || !text.EndsWith("'"))
        return false;
    value = text.Mid(1, text.length() - 2);
    return true;
}

// Tells whether text may stand unquoted in the lightbox settings: ASCII letters, digits and "_"
// for a name, and also . - # % for a value. Blanks, quotes, colons and brackets are refused, as is
// empty text.
bool IsSettingText(const wxString& text, bool name)
{
    if (text.empty())
        return false;
    for (wxUniChar c : text)
    {
        const wxUniChar::value_type code = c.GetValue();
        const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == '_';
        const bool digit = code >= '0' && code <= '9';
        const bool sign = code == '.' || code == '-' || code == '#' || code == '%';
        if (!(letter || digit || (!name && sign)))
            return false;
    }
    return true;
}

// Rebuilds the popup call from its eleven quoted arguments. If one is missing or not quoted, the
// result is "#", a link that runs no script.
wxString SafePopupLink(const wxString& arguments)
{
    // The address may hold commas and quotes of its own: the ten values
    // after it are taken from the end.
    std::vector<wxString> values;
    wxString rest = arguments;
    for (int i = 0; i < kPopupArgumentCount - 1; ++i)
    {
        const size_t comma = rest.rfind(',');
        if (comma == wxString::npos)
            return "#";
        wxString value;
        if (!Unquote(rest.Mid(comma + 1), value))
            return "#";
        // Values are found last to first; inserting at the front restores their order.
        values.insert(values.begin(), value);
        rest = rest.Left(comma);
    }
    wxString address;
    // What remains after ten values is the address with all its own commas: 'a,b.html' stays one
    // argument.
    if (!Unquote(rest, address))
        return "#";

    wxString result = kPopupCall + "'" + EscapeJSString(address) + "'";
    for (size_t i = 0; i < values.size(); ++i)
    {
        wxString value = values[i];
        value.Trim(true).Trim(false);
        // Indexes 0 to 5 are the window switches, 6 to 9 the sizes. Anything but exactly "yes"
        // becomes "no".
        if (i < 6)
            value = value == "yes" ? "yes" : "no";
        else
        {
            // A whole number; -1 centres the window on the screen.
            const wxString digits = value.StartsWith("-") ? value.Mid(1) : value;
            // "-1" is tested as "1" and kept; "12px" becomes an empty value. The argument itself
            // is still written, so the later ones keep their places.
            if (digits.empty() || digits.find_first_not_of("0123456789") != wxString::npos)
                value.clear();
        }
        result += ",'" + value + "'";
    }
    return result + ")";
}

// Rebuilds the lightbox call from a quoted address and an optional {name:value,...} block. A
// malformed address gives "#", while a malformed setting is merely left out.
wxString SafeLightboxLink(const wxString& arguments)
{
    wxString quoted = arguments;
    wxString settings;
    bool hasSettings = false;
    const size_t brace = arguments.rfind('{');
    if (brace != wxString::npos)
    {
        const size_t comma = arguments.rfind(',', brace);
        if (comma == wxString::npos)
            return "#";
        // Only blanks may stand between the comma and the brace; otherwise the brace does not open
        // a second argument.
        wxString between = arguments.Mid(comma + 1, brace - comma - 1);
        if (!between.Trim(true).Trim(false).empty())
            return "#";
        quoted = arguments.Left(comma);
        // Without a closing brace this is empty, and the call is written with an empty block.
        settings = arguments.Mid(brace + 1).BeforeLast('}');
        hasSettings = true;
    }
    wxString address;
    if (!Unquote(quoted, address))
        return "#";

    wxString result = kLightboxCall + "'" + EscapeJSString(address) + "'";
    if (hasSettings)
    {
        wxString pairs;
        // The zero character switches off wxSplit's escape character, so a backslash does not hide
        // a comma.
        for (wxString pair : wxSplit(settings, ',', '\0'))
        {
            pair.Trim(true).Trim(false);
            wxString name = pair.BeforeFirst(':');
            wxString value = pair.AfterFirst(':');
            name.Trim(true).Trim(false);
            value.Trim(true).Trim(false);
            // For width:80%,run:f(1) the first pair is kept and the second dropped because of its
            // parentheses. A second colon in a pair ends up in the value and is refused as well.
            if (!pair.Contains(":") || !IsSettingText(name, true) || !IsSettingText(value, false))
                continue;
            if (!pairs.empty())
                pairs += ",";
            pairs += name + ":" + value;
        }
        result += ",{" + pairs + "}";
    }
    return result + ")";
}
} // namespace

// Each call goes to its own rebuilding function; a link that starts with neither call is returned
// unchanged.
wxString MakeScriptLinkSafe(const wxString& link)
{
    wxString arguments;
    if (CallArguments(link, kPopupCall, arguments))
        return SafePopupLink(arguments);
    if (CallArguments(link, kLightboxCall, arguments))
        return SafeLightboxLink(arguments);
    return link;
}

wxArrayString MailAddressesIn(const wxString& text)
{
    wxArrayString addresses;
    wxString current;
    // Ends the current word: removes a leading "mailto:" in any case (7 characters) and keeps the
    // word only if it has an "@". Empty words from neighbouring separators drop out the same way,
    // while duplicates stay.
    const auto flush = [&] {
        current.Trim(true).Trim(false);
        if (current.Lower().StartsWith(wxS("mailto:")))
            current = current.Mid(7);
        if (current.Contains(wxS("@")))
            addresses.Add(current);
        current.clear();
    };
    for (wxUniChar c : text)
    {
        if (c == ',' || c == ';' || c == ' ' || c == '\t' || c == '\r' || c == '\n')
            flush();
        else
            current += c;
    }
    // The last word has no separator after it and would be lost without this call.
    flush();
    return addresses;
}

namespace
{
bool IsExampleDomain(wxString domain)
{
    domain.MakeLower();
    domain.Trim(true).Trim(false);
    // A domain may be written with a final dot for the root and still be the same name.
    while (domain.EndsWith(wxS(".")))
        domain.RemoveLast();
    if (domain.empty())
        return false;
    for (const char* reserved : {"example.com", "example.net", "example.org"})
        if (domain == reserved || domain.EndsWith(wxString(".") + reserved))
            return true;
    for (const char* top : {"example", "test", "invalid", "localhost"})
        if (domain == top || domain.EndsWith(wxString(".") + top))
            return true;
    return false;
}
} // namespace

bool IsExampleMailAddress(const wxString& address)
{
    // AfterLast returns the whole text when there is no "@", so without the first test a bare
    // "localhost" would count as a mail address.
    return address.Contains(wxS("@")) && IsExampleDomain(address.AfterLast('@'));
}

bool IsOwnSiteAddress(const wxString& address)
{
    // Trim changes the string in place, hence the copy.
    const wxString site = wxString(address).Trim(true).Trim(false);
    const wxString lower = site.Lower();
    return (lower.StartsWith(wxS("http://")) || lower.StartsWith(wxS("https://"))) && !IsExampleSiteAddress(site) &&
           site.Mid(site.Find(wxS("://")) + 3).BeforeFirst('/').length() > 0;
}

bool IsExampleSiteAddress(const wxString& address)
{
    const int scheme = address.Find(wxS("://"));
    if (scheme == wxNOT_FOUND)
        return false;
    wxString host = address.Mid(scheme + 3);
    // Path, query and fragment go first, so that an "@" or ":" in them is not taken for part of
    // the host: shop.test:8080/a@b is cut to shop.test:8080 and, without the port, checked as
    // shop.test.
    const size_t end = host.find_first_of(wxS("/?#"));
    if (end != wxString::npos)
        host.Truncate(end);
    host = host.AfterLast('@');
    // An address by number names no example.
    if (host.StartsWith(wxS("[")))
        return false;
    return IsExampleDomain(host.BeforeFirst(':'));
}
