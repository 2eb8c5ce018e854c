// The attribute, script-string and address escapes over a table of typical
// and awkward texts, each with the text every escape must give, and over
// many generated texts, where the forms of one escape must agree and the
// escaped text must hold nothing its context could take for markup, the end
// of a string or a character outside an address.
#include "core/HtmlTextHelpers.h"

#include <gtest/gtest.h>

#include <wx/string.h>

#include <random>
#include <string>

namespace
{
struct SEscapes
{
    const wchar_t* text;
    const wchar_t* attribute; // ToSafeAttribute
    const wchar_t* script;    // EscapeJSString
    const wchar_t* component; // URLEncode
    const wchar_t* address;   // EncodeURL
};

// The attribute escape in its three forms: returned, appended to a wide
// text, appended to bytes.
void ExpectAttribute(const wxString& text, const wxString& expected)
{
    EXPECT_EQ(ToSafeAttribute(text), expected) << text;
    wxString appended = wxS("x=\"");
    AppendSafeAttribute(appended, text);
    EXPECT_EQ(appended, wxS("x=\"") + expected) << text;
    std::string bytes = "x=\"";
    AppendSafeAttribute(bytes, text);
    EXPECT_EQ(bytes, "x=\"" + expected.utf8_string()) << text;
}
} // namespace

TEST(EscapingReference, TypicalAndAwkwardTexts)
{
    const SEscapes cases[] = {
        {L"",
         L"",
         L"",
         L"",
         L""},
        {L"Object12",
         L"Object12",
         L"Object12",
         L"Object12",
         L"Object12"},
        {L"picture.png",
         L"picture.png",
         L"picture.png",
         L"picture.png",
         L"picture.png"},
        {L"images/picture 1.png",
         L"images/picture 1.png",
         L"images/picture 1.png",
         L"images%2Fpicture%201.png",
         L"images/picture%201.png"},
        {L"A picture",
         L"A picture",
         L"A picture",
         L"A%20picture",
         L"A%20picture"},
        {L"https://example.com/gallery.html",
         L"https://example.com/gallery.html",
         L"https://example.com/gallery.html",
         L"https%3A%2F%2Fexample.com%2Fgallery.html",
         L"https://example.com/gallery.html"},
        {L"https://example.com/item7?a=1&b=2",
         L"https://example.com/item7?a=1&amp;b=2",
         L"https://example.com/item7?a=1&b=2",
         L"https%3A%2F%2Fexample.com%2Fitem7%3Fa%3D1%26b%3D2",
         L"https://example.com/item7?a=1&b=2"},
        {L"ShowObject('bz_Object5', 1);return false;",
         L"ShowObject('bz_Object5', 1);return false;",
         L"ShowObject(\\'bz_Object5\\', 1);return false;",
         L"ShowObject%28'bz_Object5'%2C%201%29%3Breturn%20false%3B",
         L"ShowObject('bz_Object5',%201);return%20false;"},
        {L"Tom & Jerry <b>\"quoted\"</b>",
         L"Tom &amp; Jerry &lt;b&gt;&quot;quoted&quot;&lt;/b&gt;",
         L"Tom & Jerry <b>\\\"quoted\\\"<\\/b>",
         L"Tom%20%26%20Jerry%20%3Cb%3E%22quoted%22%3C%2Fb%3E",
         L"Tom%20&%20Jerry%20%3Cb%3E%22quoted%22%3C/b%3E"},
        {L"\u00E9t\u00E9 \u4E2D\u6587 \U0001F600",
         L"&#233;t&#233; &#20013;&#25991; &#128512;",
         L"\\u00E9t\\u00E9 \\u4E2D\\u6587 \\uD83D\\uDE00",
         L"%C3%A9t%C3%A9%20%E4%B8%AD%E6%96%87%20%F0%9F%98%80",
         L"%C3%A9t%C3%A9%20%E4%B8%AD%E6%96%87%20%F0%9F%98%80"},
        {L"javascript:popupwnd('a.html','no','no','no','no','no','no','10','10','200','200')",
         L"javascript:popupwnd('a.html','no','no','no','no','no','no','10','10','200','200')",
         L"javascript:popupwnd(\\'a.html\\',\\'no\\',\\'no\\',\\'no\\',\\'no\\',\\'no\\',\\'no\\',\\'10\\',\\'10\\',\\'200\\',\\'200\\')",
         L"javascript%3Apopupwnd%28'a.html'%2C'no'%2C'no'%2C'no'%2C'no'%2C'no'%2C'no'%2C'10'%2C'10'%2C'200'%2C'200'%29",
         L"javascript:popupwnd('a.html','no','no','no','no','no','no','10','10','200','200')"},
        {L"JAVASCRIPT:alert(1)",
         L"JAVASCRIPT:alert(1)",
         L"JAVASCRIPT:alert(1)",
         L"JAVASCRIPT%3Aalert%281%29",
         L"JAVASCRIPT:alert(1)"},
        {L"javascript",
         L"javascript",
         L"javascript",
         L"javascript",
         L"javascript"},
        {L"  https://example.org/a\r\nb\t  ",
         L"  https://example.org/a\r\nb\t  ",
         L"  https://example.org/a\\r\\nb\\t  ",
         L"%20%20https%3A%2F%2Fexample.org%2Fa%0D%0Ab%09%20%20",
         L"https://example.org/ab"},
        {L"https://example.org/a[1]?b=[2]#x#y",
         L"https://example.org/a[1]?b=[2]#x#y",
         L"https://example.org/a[1]?b=[2]#x#y",
         L"https%3A%2F%2Fexample.org%2Fa%5B1%5D%3Fb%3D%5B2%5D%23x%23y",
         L"https://example.org/a%5B1%5D?b=%5B2%5D#x%23y"},
        {L"http://[::1]:8080/a[1]",
         L"http://[::1]:8080/a[1]",
         L"http://[::1]:8080/a[1]",
         L"http%3A%2F%2F%5B%3A%3A1%5D%3A8080%2Fa%5B1%5D",
         L"http://[::1]:8080/a%5B1%5D"},
        {L"100%.html",
         L"100%.html",
         L"100%.html",
         L"100%25.html",
         L"100%25.html"},
        {L"100%25.html",
         L"100%25.html",
         L"100%25.html",
         L"100%2525.html",
         L"100%25.html"},
        {L"50%zz%4",
         L"50%zz%4",
         L"50%zz%4",
         L"50%25zz%254",
         L"50%25zz%254"},
        {L"%4",
         L"%4",
         L"%4",
         L"%254",
         L"%254"},
        {L"%",
         L"%",
         L"%",
         L"%25",
         L"%25"},
        {L"a%2",
         L"a%2",
         L"a%2",
         L"a%252",
         L"a%252"},
        {L"a%20",
         L"a%20",
         L"a%20",
         L"a%2520",
         L"a%20"},
        {L"#",
         L"#",
         L"#",
         L"%23",
         L"#"},
        {L"##",
         L"##",
         L"##",
         L"%23%23",
         L"#%23"},
        {L"a#b#c",
         L"a#b#c",
         L"a#b#c",
         L"a%23b%23c",
         L"a#b%23c"},
        {L"a\x01" L"b\x7F" L"c",
         L"abc",
         L"a\\x01b\\x7Fc",
         L"a%01b%7Fc",
         L"a%01b%7Fc"},
        {L"</script><!-- x",
         L"&lt;/script&gt;&lt;!-- x",
         L"<\\/script>\\x3C!-- x",
         L"%3C%2Fscript%3E%3C!--%20x",
         L"%3C/script%3E%3C!--%20x"},
        {L"<",
         L"&lt;",
         L"<",
         L"%3C",
         L"%3C"},
        {L"<!-",
         L"&lt;!-",
         L"<!-",
         L"%3C!-",
         L"%3C!-"},
        {L"it's a \\ back",
         L"it's a \\ back",
         L"it\\'s a \\\\ back",
         L"it's%20a%20%5C%20back",
         L"it's%20a%20%5C%20back"},
        {L"tab\there",
         L"tab\there",
         L"tab\\there",
         L"tab%09here",
         L"tabhere"},
        {L"{|}^`",
         L"{|}^`",
         L"{|}^`",
         L"%7B%7C%7D%5E%60",
         L"%7B%7C%7D%5E%60"},
        {L"\u0130stanbul",
         L"&#304;stanbul",
         L"\\u0130stanbul",
         L"%C4%B0stanbul",
         L"%C4%B0stanbul"},
        {L"\u212Aelvin",
         L"&#8490;elvin",
         L"\\u212Aelvin",
         L"%E2%84%AAelvin",
         L"%E2%84%AAelvin"},
        {L"jav\u0131script:x",
         L"jav&#305;script:x",
         L"jav\\u0131script:x",
         L"jav%C4%B1script%3Ax",
         L"jav%C4%B1script:x"},
        {L"<?php echo 1; ?>",
         L"&lt;?php echo 1; ?&gt;",
         L"\\x3C?php echo 1; ?>",
         L"%3C%3Fphp%20echo%201%3B%20%3F%3E",
         L"%3C?php%20echo%201;%20?%3E"},
        {L"form\ffeed",
         L"form\ffeed",
         L"form\\x0Cfeed",
         L"form%0Cfeed",
         L"form%0Cfeed"},
    };
    for (const SEscapes& c : cases)
    {
        const wxString text(c.text);
        ExpectAttribute(text, c.attribute);
        EXPECT_EQ(EscapeJSString(text), wxString(c.script)) << text;
        EXPECT_EQ(URLEncode(text), wxString(c.component)) << text;
        EXPECT_EQ(EncodeURL(text), wxString(c.address)) << text;
    }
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

        // An attribute value: plain ASCII, no quote, no markup, every "&"
        // the start of a reference, the same in all three forms.
        const wxString attribute = ToSafeAttribute(text);
        ExpectAttribute(text, attribute);
        for (size_t i = 0; i < attribute.length(); ++i)
        {
            const wxUniChar::value_type code = attribute[i].GetValue();
            EXPECT_TRUE(code < 0x7F && code != '"' && code != '<' && code != '>') << text;
            if (code == '&')
            {
                EXPECT_TRUE(attribute.compare(i, 6, wxS("&quot;")) == 0 || attribute.compare(i, 5, wxS("&amp;")) == 0 ||
                            attribute.compare(i, 4, wxS("&lt;")) == 0 || attribute.compare(i, 4, wxS("&gt;")) == 0 ||
                            attribute.compare(i, 2, wxS("&#")) == 0)
                    << text;
            }
        }

        // A script string: ASCII, no line end, every quote escaped, nothing
        // that ends the script element or opens a comment in it.
        const wxString script = EscapeJSString(text);
        EXPECT_EQ(script.Find(wxS("</")), wxNOT_FOUND) << text;
        EXPECT_EQ(script.Find(wxS("<!--")), wxNOT_FOUND) << text;
        for (size_t i = 0; i < script.length(); ++i)
        {
            const wxUniChar::value_type code = script[i].GetValue();
            EXPECT_TRUE(code >= 0x20 && code < 0x7F) << text;
            if (code == '\\')
                ++i; // the escaped character
            else
                EXPECT_TRUE(code != '\'' && code != '"') << text;
        }

        // An address component: unreserved characters and %XX only.
        const wxString component = URLEncode(text);
        for (size_t i = 0; i < component.length(); ++i)
        {
            const wxUniChar c = component[i];
            if (c == '%')
            {
                ASSERT_LT(i + 2, component.length()) << text;
                EXPECT_TRUE(wxIsxdigit(component[i + 1]) && wxIsxdigit(component[i + 2])) << text;
                i += 2;
            }
            else
                EXPECT_TRUE(c.IsAscii() && (wxIsalnum(c) || wxString("!'*-._~").Find(c) != wxNOT_FOUND)) << text;
        }

        // A whole address (not a script one): no blank, control character,
        // quote or markup left, at most one "#".
        if (!text.Left(11).IsSameAs(wxS("javascript:"), false))
        {
            const wxString address = EncodeURL(text);
            int hashes = 0;
            for (const wxUniChar c : address)
            {
                EXPECT_TRUE(c.GetValue() > 0x20 && c.GetValue() < 0x7F) << text;
                EXPECT_EQ(wxString(" \"<>\\^`{|}").Find(c), wxNOT_FOUND) << text;
                hashes += c == '#';
            }
            EXPECT_LE(hashes, 1) << text;
        }
    }
}
