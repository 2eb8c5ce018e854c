// The attribute, script-string and address escapes take a short way for
// text that needs no change, and the attribute's byte form narrows the plain
// part straight into place. These tests hold them to plain character-by-
// character forms, kept here as slow references, over a table of typical and
// awkward texts and over many generated ones.
#include "core/HtmlTextHelpers.h"

#include <gtest/gtest.h>

#include <wx/string.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace
{
void RefAppendNumericReference(wxString& out, wxUniChar::value_type code)
{
    out += wxString::Format("&#%lu;", static_cast<unsigned long>(code));
}

wxString RefToSafeAttribute(const wxString& text)
{
    wxString out;
    for (wxUniChar c : text)
    {
        const wxUniChar::value_type code = c.GetValue();
        switch (code)
        {
        case '"':
            out += wxS("&quot;");
            break;
        case '&':
            out += wxS("&amp;");
            break;
        case '<':
            out += wxS("&lt;");
            break;
        case '>':
            out += wxS("&gt;");
            break;
        default:
            if (code > 127)
                RefAppendNumericReference(out, code);
            else if ((code < 0x20 && code != '\t' && code != '\n' && code != '\f' && code != '\r') || code == 0x7F)
                break; // a page may not hold them
            else
                out += c;
        }
    }
    return out;
}

void RefAppendHexEscape(wxString& out, const char* prefix, unsigned long value, int digits)
{
    static const char hex[] = "0123456789ABCDEF";
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += static_cast<wchar_t>(hex[(value >> shift) & 0xF]);
}

wxString RefEscapeJSString(const wxString& text)
{
    wxString out;
    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i)
    {
        const wxUniChar::value_type code = text[i].GetValue();
        switch (code)
        {
        case '\\':
            out += wxS("\\\\");
            break;
        case '\'':
            out += wxS("\\'");
            break;
        case '"':
            out += wxS("\\\"");
            break;
        case '\r':
            out += wxS("\\r");
            break;
        case '\n':
            out += wxS("\\n");
            break;
        case '\t':
            out += wxS("\\t");
            break;
        case '<':
            if (i + 1 < length && text[i + 1] == '/')
            {
                out += wxS("<\\/");
                ++i;
            }
            else if (text.compare(i, 4, wxS("<!--")) == 0 || text.compare(i, 2, wxS("<?")) == 0)
                out += wxS("\\x3C");
            else
                out += L'<';
            break;
        default:
            if (code < 0x20 || code == 0x7F)
                RefAppendHexEscape(out, "\\x", code, 2);
            else if (code > 0x7F && code <= 0xFFFF)
                RefAppendHexEscape(out, "\\u", code, 4);
            else if (code > 0xFFFF)
            {
                const unsigned long value = code - 0x10000;
                RefAppendHexEscape(out, "\\u", 0xD800 + (value >> 10), 4);
                RefAppendHexEscape(out, "\\u", 0xDC00 + (value & 0x3FF), 4);
            }
            else
                out += static_cast<wchar_t>(code);
        }
    }
    return out;
}

void RefAppendPercentByte(wxString& out, unsigned int byte)
{
    out += wxString::Format("%%%02X", byte & 0xFF);
}

void RefAppendUtf8Escapes(wxString& out, wxUniChar::value_type code)
{
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    if (code < 0x80)
        RefAppendPercentByte(out, code);
    else if (code < 0x800)
    {
        RefAppendPercentByte(out, 0xC0 | (code >> 6));
        RefAppendPercentByte(out, 0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        RefAppendPercentByte(out, 0xE0 | (code >> 12));
        RefAppendPercentByte(out, 0x80 | ((code >> 6) & 0x3F));
        RefAppendPercentByte(out, 0x80 | (code & 0x3F));
    }
    else
    {
        RefAppendPercentByte(out, 0xF0 | (code >> 18));
        RefAppendPercentByte(out, 0x80 | ((code >> 12) & 0x3F));
        RefAppendPercentByte(out, 0x80 | ((code >> 6) & 0x3F));
        RefAppendPercentByte(out, 0x80 | (code & 0x3F));
    }
}

wxString RefURLEncode(const wxString& text)
{
    wxString out;
    for (wxUniChar c : text)
    {
        const wxUniChar::value_type code = c.GetValue();
        const bool kept = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
                          (code >= '0' && code <= '9') || code == '!' || code == '\'' || code == '*' ||
                          code == '-' || code == '.' || code == '_' || code == '~';
        if (kept)
            out += c;
        else
            RefAppendUtf8Escapes(out, code);
    }
    return out;
}

bool RefIsHexDigit(wxUniChar::value_type code)
{
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'F') || (code >= 'a' && code <= 'f');
}

size_t RefAuthorityEnd(const wxString& address, size_t begin, size_t end)
{
    size_t i = begin;
    while (i < end)
    {
        const wxUniChar::value_type code = address[i].GetValue();
        const bool scheme = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
                            (i > begin && ((code >= '0' && code <= '9') || code == '+' || code == '-' || code == '.'));
        if (!scheme)
            break;
        ++i;
    }
    if (i > begin && i < end && address[i] == ':')
        ++i;
    else
        i = begin;
    if (i + 1 >= end || address[i] != '/' || address[i + 1] != '/')
        return begin;
    i += 2;
    for (; i < end; ++i)
    {
        const wxUniChar c = address[i];
        if (c == '/' || c == '?' || c == '#' || c == '\\')
            break;
    }
    return i;
}

wxString RefEncodeURL(const wxString& address)
{
    if (address.Left(11).IsSameAs(wxS("javascript:"), false))
        return address;
    size_t begin = 0;
    size_t end = address.length();
    while (begin < end && address[begin].GetValue() <= 0x20)
        ++begin;
    while (end > begin && address[end - 1].GetValue() <= 0x20)
        --end;
    const size_t authorityEnd = RefAuthorityEnd(address, begin, end);
    bool fragment = false;
    wxString out;
    for (size_t i = begin; i < end; ++i)
    {
        const wxUniChar::value_type code = address[i].GetValue();
        switch (code)
        {
        case '#':
            if (fragment)
                RefAppendPercentByte(out, code);
            else
                out += '#';
            fragment = true;
            break;
        case '[':
        case ']':
            if (i < authorityEnd)
                out += static_cast<wchar_t>(code);
            else
                RefAppendPercentByte(out, code);
            break;
        case '\t':
        case '\r':
        case '\n':
            break;
        case '%':
            if (i + 2 < end && RefIsHexDigit(address[i + 1].GetValue()) && RefIsHexDigit(address[i + 2].GetValue()))
                out += '%';
            else
                out += wxS("%25");
            break;
        case ' ':
        case '"':
        case '<':
        case '>':
        case '\\':
        case '^':
        case '`':
        case '{':
        case '|':
        case '}':
            RefAppendPercentByte(out, code);
            break;
        default:
            if (code < 0x20 || code >= 0x7F)
                RefAppendUtf8Escapes(out, code);
            else
                out += static_cast<wchar_t>(code);
        }
    }
    return out;
}

void ExpectSameAsReference(const wxString& text)
{
    EXPECT_EQ(ToSafeAttribute(text), RefToSafeAttribute(text)) << text;
    wxString appended = wxS("x=\"");
    AppendSafeAttribute(appended, text);
    EXPECT_EQ(appended, wxS("x=\"") + RefToSafeAttribute(text)) << text;
    // The byte form: the safe text is ASCII.
    std::string bytes = "x=\"";
    AppendSafeAttribute(bytes, text);
    EXPECT_EQ(bytes, "x=\"" + RefToSafeAttribute(text).utf8_string()) << text;
    EXPECT_EQ(EscapeJSString(text), RefEscapeJSString(text)) << text;
    EXPECT_EQ(URLEncode(text), RefURLEncode(text)) << text;
    EXPECT_EQ(EncodeURL(text), RefEncodeURL(text)) << text;
}
} // namespace

TEST(EscapingReference, TypicalAndAwkwardTexts)
{
    const wchar_t* const texts[] = {
        L"",
        L"Object12",
        L"picture.png",
        L"images/picture 1.png",
        L"A picture",
        L"https://example.com/gallery.html",
        L"https://example.com/item7?a=1&b=2",
        L"ShowObject('bz_Object5', 1);return false;",
        L"Tom & Jerry <b>\"quoted\"</b>",
        L"\u00e9t\u00e9 \u4e2d\u6587 \U0001F600",
        L"javascript:popupwnd('a.html','no','no','no','no','no','no','10','10','200','200')",
        L"JAVASCRIPT:alert(1)",
        L"javascript",
        L"  https://example.org/a\r\nb\t  ",
        L"https://example.org/a[1]?b=[2]#x#y",
        L"http://[::1]:8080/a[1]",
        L"100%.html",
        L"100%25.html",
        L"50%zz%4",
        L"%4",
        L"%",
        L"a%2",
        L"a%20",
        L"#",
        L"##",
        L"a#b#c",
        L"a\x01" L"b\x7F" L"c",
        L"</script><!-- x",
        L"<",
        L"<!-",
        L"it's a \\ back",
        L"tab\there",
        L"{|}^`",
        L"\u0130stanbul",
        L"\u212Aelvin",
        L"jav\u0131script:x",
    };
    for (const wchar_t* text : texts)
        ExpectSameAsReference(wxString(text));
}

TEST(EscapingReference, GeneratedTexts)
{
    // Texts of characters picked from those every escape treats specially,
    // plain ones and some beyond ASCII, including whole schemes.
    const wchar_t* const pieces[] = {
        L"a",     L"Z",    L"0",    L"9",  L" ",   L"\t", L"\r",      L"\n",     L"\x01", L"\x7F", L"\"",
        L"&",     L"<",    L">",    L"'",  L"\\",  L"/",  L"#",       L"%",      L"%2",   L"%20",  L"%zz",
        L"[",     L"]",    L":",    L"?",  L"=",   L"!",  L"*",       L"-",      L".",    L"_",    L"~",
        L"^",     L"`",    L"{",    L"|",  L"}",   L"(",  L")",       L"$",      L";",    L"@",    L"+",
        L"\u00e9", L"\u4e2d", L"\U0001F600", L"<!--", L"</", L"//",   L"http://", L"javascript:", L"JavaScript:",
    };
    const size_t count = sizeof(pieces) / sizeof(pieces[0]);
    std::mt19937 random(20261218);
    for (int round = 0; round < 4000; ++round)
    {
        wxString text;
        const int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i)
            text += pieces[random() % count];
        ExpectSameAsReference(text);
    }
}
