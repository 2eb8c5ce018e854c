/*
 * Checks the functions that turn text, file names and typed addresses into HTML, CSS and URL text,
 * and those that read such text back. Most tests walk a table of inputs and expected outputs, and
 * several compare one function with another, or with a slower rule spelled out in the test, so
 * that both must agree. The narrowing tests put one odd character at each position of texts up to
 * 40 characters long. The lightbox tests build a temporary folder tree and point
 * BRISEL_RESOURCES_DIR at it through CResourcesOverride, which restores the variable when it is
 * destroyed.
 */
#include "core/HtmlTextHelpers.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/html/htmlpars.h>
#include <wx/utils.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Characters beyond ASCII are spelled as UTF-8 byte escapes in the cases and decoded here, so the
// result depends neither on the encoding of this source nor on the locale.
wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}

// The length is passed along with the pointer, so a text holding a NUL character is converted
// whole instead of ending at it.
std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}

// Points the resources folder at a temporary tree while it lives.
class CResourcesOverride
{
public:
    // The environment belongs to the whole process. Overlapping instances must therefore end in
    // the reverse order of their creation, or the older one's value is not what remains.
    explicit CResourcesOverride(const wxString& folder)
    {
        // The old value has to be read before the variable is overwritten in the next statement;
        // afterwards there would be nothing to restore.
        m_had = wxGetEnv("BRISEL_RESOURCES_DIR", &m_previous);
        wxSetEnv("BRISEL_RESOURCES_DIR", folder);
    }
    ~CResourcesOverride()
    {
        // A variable that did not exist is removed again rather than set to an empty text, since
        // later code could tell the two apart.
        if (m_had)
            wxSetEnv("BRISEL_RESOURCES_DIR", m_previous);
        else
            wxUnsetEnv("BRISEL_RESOURCES_DIR");
    }

private:
    // Keeps "not set" apart from "set to an empty text", which m_previous alone cannot show.
    bool m_had;
    wxString m_previous;
};

// Creates a one-byte file together with its missing parent folders. A failed ASSERT leaves this
// helper but not the test that called it, so the caller goes on with the failure recorded.
void WriteFile(const wxString& path)
{
    // With wxPATH_MKDIR_FULL an existing folder counts as success, which lets several files be
    // written into the same folder one after the other.
    ASSERT_TRUE(wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    wxFFile file(path, "w");
    ASSERT_TRUE(file.IsOpened()) << Utf8(path);
    file.Write("x");
}
} // namespace

TEST(HtmlTextHelpers, EntityTableIsSortedAndMatchesHtml)
{
    size_t count = 0;
    const SHtmlEntity* table = GetHtmlEntityTable(count);
    // Fatal on mismatch, because the lines below index the first and last entry and the loop runs
    // up to this count.
    ASSERT_EQ(count, 253u);
    EXPECT_STREQ(table[0].name, "AElig");
    EXPECT_STREQ(table[count - 1].name, "zwnj");
    wxHtmlEntitiesParser parser;
    for (size_t i = 0; i < count; ++i)
    {
        if (i > 0)
        {
            // Strictly less in byte order, so capitals come before small letters ("AElig" leads,
            // "zwnj" ends) and a name that occurs twice fails as well.
            EXPECT_LT(std::strcmp(table[i - 1].name, table[i].name), 0) << table[i].name;
        }
        // Compares the entry with all those before it, so that each pair is looked at once. Unique
        // codes mean that a character leads to a single name.
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(table[j].code, table[i].code) << table[i].name;
        // The toolkit's HTML decoder knows every name with the same code.
        EXPECT_EQ(parser.GetEntityChar(table[i].name), static_cast<wxChar>(table[i].code)) << table[i].name;
    }
}

TEST(HtmlTextHelpers, NamedEntityLookup)
{
    struct
    {
        wxUniChar c;
        bool found;
        const char* entity;
    } cases[] = {
        {'<', true, "&lt;"},          {'&', true, "&amp;"},          {'\'', true, "&apos;"},
        {wxUniChar(252), true, "&uuml;"}, {wxUniChar(160), true, "&nbsp;"}, {wxUniChar(8364), true, "&euro;"},
        {wxUniChar(198), true, "&AElig;"}, {wxUniChar(8204), true, "&zwnj;"},
        {'a', false, "unchanged"},    {wxUniChar(0x4E2D), false, "unchanged"}, {wxUniChar(0), false, "unchanged"},
    };
    for (const auto& c : cases)
    {
        // Filled in beforehand to show that a failed lookup returns false and leaves the caller's
        // string alone: 'a', U+4E2D and the zero character must all keep "unchanged".
        wxString entity = "unchanged";
        EXPECT_EQ(GetHtmlEntity(c.c, entity), c.found) << c.c.GetValue();
        EXPECT_EQ(entity, c.entity) << c.c.GetValue();
    }
}

// One table drives four functions: the escaping, its reverse, the appending form for both string
// types, and the narrowing of the leading part that needs no escaping. Characters beyond ASCII
// become decimal references, as in &#252;, and line breaks and tabs stay.
TEST(HtmlTextHelpers, SafeAttributeValues)
{
    struct
    {
        wxString text;
        wxString safe;
    } cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"a\"b&c<d>e", "a&quot;b&amp;c&lt;d&gt;e"},
        {"\" onmouseover=\"alert(1)", "&quot; onmouseover=&quot;alert(1)"},
        {"it's\ta\r\nb", "it's\ta\r\nb"},
        {U("\xC3\xBC"), "&#252;"},
        {U("\xE4\xB8\xAD \xF0\x9F\x98\x80"), "&#20013; &#128512;"},
        {"&amp;", "&amp;amp;"},
        // Longer than the blocks bytes are narrowed in, escapes at either side of a block's end.
        {wxString('x', 300), wxString('x', 300)},
        {wxString('x', 127) + "\"" + wxString('y', 200) + U("\xC3\xBC"), wxString('x', 127) + "&quot;" + wxString('y', 200) + "&#252;"},
        {wxString('x', 128) + "<", wxString('x', 128) + "&lt;"},
        {"abcdefg>hijklmnopq", "abcdefg&gt;hijklmnopq"},
        {U("abcdefghijk\xC3\xBCm"), "abcdefghijk&#252;m"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ToSafeAttribute(c.text), c.safe) << Utf8(c.text);
        // The way back is exact because "&" is escaped too: "&amp;" is written as "&amp;amp;" and
        // returns as "&amp;", not as "&".
        EXPECT_EQ(FromSafeAttribute(c.safe), c.text) << Utf8(c.safe);
        // Appended to wide text and to bytes: the safe text is ASCII.
        wxString wide = "v=";
        // The text already in the target shows that the function adds to the string and does not
        // replace it.
        AppendSafeAttribute(wide, c.text);
        EXPECT_EQ(wide, "v=" + c.safe) << Utf8(c.text);
        std::string bytes = "v=";
        AppendSafeAttribute(bytes, c.text);
        EXPECT_EQ(bytes, "v=" + Utf8(c.safe)) << Utf8(c.text);
        // Narrowed up to the first character the safe text changes.
        const std::wstring& characters = c.text.ToStdWstring();
        // One byte per wide character is room enough, as a character that is kept narrows to
        // exactly one byte.
        std::string narrow(characters.size(), '\0');
        const size_t kept = NarrowPlainInAttribute(characters.data(), characters.size(), narrow.data());
        size_t same = 0;
        // Finds the expected stop without the function under test, by escaping one character at a
        // time until one changes. For "abcdefg>hijklmnopq" that gives 7.
        while (same < c.text.length() && ToSafeAttribute(c.text.Mid(same, 1)) == c.text.Mid(same, 1))
            ++same;
        EXPECT_EQ(kept, same) << Utf8(c.text);
        // Compares just the bytes before the stop; what the buffer holds after it is left open.
        EXPECT_EQ(narrow.substr(0, kept), Utf8(c.text.Left(kept))) << Utf8(c.text);
    }
}

// Values of every length up to several blocks, with one character an
// attribute changes at each place (or none): the narrowed bytes stop right
// before it, as a character-by-character look stops, whatever block or
// overlapping last block it falls in.
TEST(HtmlTextHelpers, NarrowingStopsAtTheFirstChangedCharacter)
{
    // Characters an attribute takes unchanged, among them the line breaks, the tab and the single
    // quote.
    const wchar_t kept[] = {L'a', L'\n', L'\t', L' ', L'~', L'\r', L'Z', L'\'', L'=', L'9'};
    // Control characters but tab, line feed, form feed and carriage return
    // are dropped.
    const wchar_t changed[] = {L'"', L'&', L'<', L'>', L'\0', 0x01, 0x1F, 0x7F, 0x80, 0xE9, 0xFF, 0x100, 0x7FFF, 0x8000, 0xFFFF, 0x10000,
                               0x1F600, static_cast<wchar_t>(0x7FFFFFFF), static_cast<wchar_t>(0x80000000u),
                               static_cast<wchar_t>(-1)};
    // Starts at 0, so the empty text is covered too, and runs through all lengths up to 40 so that
    // a short remainder of any size follows the full blocks.
    for (size_t length = 0; length <= 40; ++length)
    {
        std::wstring text;
        // The step 7 shares no factor with the 10 characters, so ten places in a row use all of
        // them, and adding the length shifts the start. Length 3 picks the indexes 3, 0 and 7: a
        // blank, "a" and a single quote.
        for (size_t i = 0; i < length; ++i)
            text += kept[(i * 7 + length) % (sizeof(kept) / sizeof(kept[0]))];
        // The expected bytes are the kept characters one byte each.
        std::string expected;
        for (const wchar_t c : text)
            expected += static_cast<char>(c);
        // The filler 0x01 is not among the kept characters, so a byte the function forgot to write
        // shows up in the comparison.
        std::string narrow(length, '\x01');
        EXPECT_EQ(NarrowPlainInAttribute(text.data(), length, narrow.data()), length) << length;
        EXPECT_EQ(narrow, expected) << length;
        for (size_t place = 0; place < length; ++place)
        {
            // The values sit around the limits of 7, 8, 16 and 32 bits. Where wchar_t is a signed
            // 32-bit type, the last two are negative, and a plain signed "less than" check would
            // take them for small characters.
            for (const wchar_t c : changed)
            {
                std::wstring marked = text;
                marked[place] = c;
                std::string bytes(length, '\x01');
                // Fatal, so that a broken stop ends the test at its first failure rather than
                // reporting up to 16400 combinations (820 places with 20 characters each).
                ASSERT_EQ(NarrowPlainInAttribute(marked.data(), length, bytes.data()), place)
                    << length << " " << place << " " << static_cast<std::uint32_t>(c);
                EXPECT_EQ(bytes.substr(0, place), expected.substr(0, place)) << length << " " << place;
            }
        }
    }
}

// Names of every length up to several blocks, with one character that
// URLEncode changes at each place (or none): they are narrowed exactly when
// each of their characters is kept.
TEST(HtmlTextHelpers, NarrowingNamesKeptByUrlEncoding)
{
    // Twelve characters that URL encoding leaves alone, taken below in steps of 5, which again
    // reaches all of them.
    const wchar_t kept[] = {L'a', L'Z', L'0', L'9', L'!', L'\'', L'*', L'-', L'.', L'_', L'~', L'm'};
    // Several are direct neighbours of the kept ranges: "/" and ":" enclose the digits, "@" and
    // "[" the capitals, "`" and "{" the small letters. A range check that is off by one fails on
    // them.
    const wchar_t changed[] = {L' ', L'/', L'+', L'%', L'"', L'&', L'@', L'[', L'`', L'{', L'\0', 0x7F, 0xE9,
                               0x1F600, static_cast<wchar_t>(0x80000000u), L'(', L')', L',', L'^', L'|', L':'};
    for (size_t length = 0; length <= 40; ++length)
    {
        std::wstring text;
        for (size_t i = 0; i < length; ++i)
            text += kept[(i * 5 + length) % (sizeof(kept) / sizeof(kept[0]))];
        std::string narrow(length, '\x01');
        ASSERT_TRUE(NarrowKeptByURLEncode(text.data(), length, narrow.data())) << length;
        EXPECT_EQ(narrow, std::string(text.begin(), text.end())) << length;
        EXPECT_TRUE(IsKeptByURLEncode(text.data(), length));
        for (size_t place = 0; place < length; ++place)
            for (const wchar_t c : changed)
            {
                std::wstring marked = text;
                marked[place] = c;
                std::string bytes(length, '\x01');
                // The expected answer comes from IsKeptByURLEncode, which the UrlEncoding test in
                // turn compares with URLEncode itself. The three therefore have to share one set
                // of characters.
                EXPECT_EQ(NarrowKeptByURLEncode(marked.data(), length, bytes.data()),
                          IsKeptByURLEncode(marked.data(), length))
                    << length << " " << place << " " << static_cast<std::uint32_t>(c);
            }
    }
}

// Words of every length up to several blocks, with one character that is
// not a letter, digit or "_" at each place (or none): they are narrowed
// exactly when each of their characters is one.
TEST(HtmlTextHelpers, NarrowingWords)
{
    // Includes both ends of the digits and the characters "a", "A", "Z" and "_", where a range
    // check would go wrong first.
    const wchar_t word[] = {L'a', L'Z', L'0', L'9', L'_', L'm', L'q', L'A'};
    // The large values look like word characters once their upper bits are cut off: 0x161 ends in
    // the byte 0x61, which is "a", 0x10041 and 0xFFFFFF41 end in 0x41, "A", and 0x1005F ends in
    // 0x5F, "_". Narrowing before checking would let them through.
    const wchar_t other[] = {L' ', L'-', L'.', L'!', L'~', L'@', L'[', L'`', L'{', L'/', L':', L'\0', 0x7F, 0xE9,
                             0x1F600, static_cast<wchar_t>(0x80000000u), static_cast<wchar_t>(0x161), L'"', L'&',
                             static_cast<wchar_t>(0x10041), static_cast<wchar_t>(0xFFFFFF41u), static_cast<wchar_t>(0x1005F)};
    for (size_t length = 0; length <= 40; ++length)
    {
        std::wstring text;
        for (size_t i = 0; i < length; ++i)
            text += word[(i * 3 + length) % (sizeof(word) / sizeof(word[0]))];
        std::string narrow(length, '\x01');
        ASSERT_TRUE(NarrowWordCharacters(text.data(), length, narrow.data())) << length;
        EXPECT_EQ(narrow, std::string(text.begin(), text.end())) << length;
        for (size_t place = 0; place < length; ++place)
            for (const wchar_t c : other)
            {
                std::wstring marked = text;
                marked[place] = c;
                std::string bytes(length, '\x01');
                // Here the answer is fixed: a single foreign character at any place must refuse
                // the whole text. The content of the buffer is not looked at after a refusal.
                EXPECT_FALSE(NarrowWordCharacters(marked.data(), length, bytes.data()))
                    << length << " " << place << " " << static_cast<std::uint32_t>(c);
            }
    }
}

TEST(HtmlTextHelpers, ResolvingReferences)
{
    // Covers decimal, hexadecimal and named references in one text. An unknown name and a lone "&"
    // at the end are not references and stay as written.
    EXPECT_EQ(FromSafeAttribute("&lt;&#65;&#x42;&euro;&apos;&unknown;&"), U("<AB\xE2\x82\xAC'&unknown;&"));
    // References to code points that cannot exist become the replacement
    // character; the text stays convertible to UTF-8.
    for (const char* hostile : {"a&#1114112;b", "a&#55296;b", "a&#99999999999999;b", "a&#xDFFF;b"})
    {
        // The inputs are 1114112, one past the last code point U+10FFFF, the two ends of the
        // surrogate range (55296 is 0xD800, and 0xDFFF), and a number too large for 32 bits, which
        // must not wrap around to a valid character.
        const wxString plain = FromSafeAttribute(hostile);
        // The literal is split before "b" because "b" is a hexadecimal digit and would otherwise
        // become part of the \xBD escape.
        EXPECT_EQ(plain, U("a\xEF\xBF\xBD" "b")) << hostile;
        EXPECT_EQ(Utf8(plain), "a\xEF\xBF\xBD" "b") << hostile;
    }
}

// Encodes a single name, not a path: "/" becomes %2F. A blank becomes %20 rather than "+", other
// characters are encoded as their UTF-8 bytes, and half a surrogate pair becomes the replacement
// character, %EF%BF%BD.
TEST(HtmlTextHelpers, UrlEncoding)
{
    struct
    {
        wxString text;
        const char* encoded;
    } cases[] = {
        {"AZaz09!'*-._~", "AZaz09!'*-._~"},
        {"my photo.jpg", "my%20photo.jpg"},
        {"a/b+c(d)", "a%2Fb%2Bc%28d%29"},
        {"\"<>&#%?=", "%22%3C%3E%26%23%25%3F%3D"},
        {"\r\n\t\x7F", "%0D%0A%09%7F"},
        {U("caf\xC3\xA9.png"), "caf%C3%A9.png"},
        {U("\xE4\xB8\xAD"), "%E4%B8%AD"},
        {U("\xF0\x9F\x98\x80"), "%F0%9F%98%80"},
        {wxString(wxUniChar(0xD800)), "%EF%BF%BD"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(URLEncode(c.text), c.encoded) << Utf8(c.text);
        // Kept as it is exactly when encoding changes nothing.
        EXPECT_EQ(IsKeptByURLEncode(c.text.ToStdWstring().data(), c.text.length()), URLEncode(c.text) == c.text)
            << Utf8(c.text);
    }
}

// A page may not hold control characters other than tab, line feed, form
// feed and carriage return, not even as references: content and attribute
// values drop them.
TEST(HtmlTextHelpers, ControlCharactersAreDropped)
{
    // The length 10 is given because the text holds a NUL, at which a plain literal would end. Of
    // the ten characters, \0, 0x01, 0x1F and 0x7F go, which leaves the six expected below.
    const wxString text("a\0b\x01" "c\x1F\x7F\td\x0C", 10);
    EXPECT_EQ(ToSafeAttribute(text), "abc\td\x0C");
    EXPECT_EQ(EscapeText(text), "abc\td\x0C");
    std::string bytes;
    AppendSafeAttribute(bytes, text);
    EXPECT_EQ(bytes, "abc\td\x0C");
    // A single-line field's value drops line breaks too.
    EXPECT_EQ(ToSafeLineAttribute("one\r\ntwo \"3\"\n"), "onetwo &quot;3&quot;");
    EXPECT_EQ(ToSafeLineAttribute("plain"), "plain");
}

// Content differs from attribute values: a line feed becomes <br> while a carriage return
// vanishes, and a character with a name is written by it (&uuml;), with a decimal reference for
// the others. In a run of blanks the last one stays a plain blank, so that the line can still wrap
// there, and a line break ends the run.
TEST(HtmlTextHelpers, ElementContent)
{
    struct
    {
        wxString text;
        wxString html;
    } cases[] = {
        {"", ""},
        {"a\r\nb", "a<br>b"},
        {"a\nb\rc", "a<br>bc"},
        {U("\xC3\xBC"), "&uuml;"},
        {U("\xE4\xB8\xAD"), "&#20013;"},
        {U("\xF0\x9F\x98\x80"), "&#128512;"},
        {"<script>alert(\"x\")</script>", "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;"},
        {"Tom's & Jerry's", "Tom&apos;s &amp; Jerry&apos;s"},
        {"a\tb", "a\tb"},
        {"a b", "a b"},
        {"a  b", "a&nbsp; b"},
        {"a   b", "a&nbsp;&nbsp; b"},
        {"a    b", "a&nbsp;&nbsp;&nbsp; b"},
        {"a     b", "a&nbsp;&nbsp;&nbsp;&nbsp; b"},
        {"a      b", "a&nbsp;&nbsp; &nbsp;&nbsp; b"},
        {"  lead", "&nbsp; lead"},
        {"trail ", "trail "},
        {"x  \n  y", "x&nbsp; <br>&nbsp; y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeText(c.text), c.html) << Utf8(c.text);
}

TEST(HtmlTextHelpers, BlankRunsMatchRepeatedReplacement)
{
    // The runs of blanks are written in one pass; they must equal replacing
    // three blanks, then two, over the whole text until none remain.
    auto replaced = [](wxString text) {
        // Replace does not look again at what it has just inserted, so one pass may leave three
        // blanks in a row. Four blanks become "&nbsp;" and three blanks, and need a second pass.
        while (text.Contains("   "))
            text.Replace("   ", "&nbsp;  ");
        // Has to come after the loop for three blanks, as the order shapes the result: six blanks
        // first become "&nbsp;  &nbsp;  " and then "&nbsp;&nbsp; &nbsp;&nbsp; ", with a plain
        // blank in the middle.
        while (text.Contains("  "))
            text.Replace("  ", "&nbsp; ");
        return text;
    };
    // Tries all 16384 texts of 14 characters made of blanks and "a". Bit 0 is the first character,
    // so pattern 3 gives two leading blanks followed by twelve letters.
    for (unsigned pattern = 0; pattern < (1u << 14); ++pattern)
    {
        wxString text;
        for (int bit = 0; bit < 14; ++bit)
            text += (pattern >> bit) & 1 ? ' ' : 'a';
        ASSERT_EQ(EscapeText(text), replaced(text)) << "'" << Utf8(text) << "'";
    }
    // Longer runs than 14 characters can hold, to show that the grouping goes on in the same way.
    for (int run = 0; run <= 60; ++run)
    {
        const wxString text = "a" + wxString(' ', run) + "b";
        ASSERT_EQ(EscapeText(text), replaced(text)) << run << " blanks";
    }
}

// Line breaks are removed first, then "=" is added until the length is a multiple of four. The
// characters themselves are not judged: a blank stays and counts, so "QU JD" has five characters
// and gets three signs, and "!!" gets two.
TEST(HtmlTextHelpers, Base64Repair)
{
    struct
    {
        const char* text;
        const char* fixed;
    } cases[] = {
        {"", ""},           {"QUJD", "QUJD"},     {"QUI", "QUI="},       {"QU", "QU=="},
        {"Q", "Q==="},      {"QU\r\nJD", "QUJD"}, {"\nQU\rI\n", "QUI="}, {"QU JD", "QU JD==="},
        {"QUJDREVG\r\n", "QUJDREVG"},            {"!!", "!!=="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixBase64Data(c.text), c.fixed) << c.text;
}

TEST(HtmlTextHelpers, LightBoxTagsInNameOrder)
{
    testutil::CTempDir resources;
    // Declared after the folder, and so destroyed before it: the variable is restored before the
    // object that owns the temporary folder goes away.
    CResourcesOverride override(resources.Path());
    const wxString style = resources.Path() + "/lightbox/Classic/";
    // Given out of order to show the sorting. Names starting with a dot, other file types and
    // files two folders down must leave no tag. The name with a quote needs a file system that
    // allows it, and must appear as &quot; in the address.
    for (const char* name : {"b.css", "a.js", "c.ini", ".hidden.js", "data.json", "sub/y.css", "sub/x.js",
                             "sub/noext", "sub/.h.css", "sub/deeper/z.js", "q\"x.js"})
        WriteFile(style + name);
    // Lies beside the lightbox folder, exactly where the style name "../secret" would lead. If
    // such a name were followed, a script tag would appear instead of the empty result expected
    // below.
    WriteFile(resources.Path() + "/secret/evil.js");

    const wxString crlf = "\r\n";
    EXPECT_EQ(GetLightBoxHeaderHTML("Classic"),
              "<script type=\"text/javascript\" src=\"./Classic/a.js\"></script>" + crlf +
                  "<link rel=\"stylesheet\" href=\"./Classic/b.css\" type=\"text/css\">" + crlf +
                  "<script type=\"text/javascript\" src=\"./Classic/data.json\"></script>" + crlf +
                  "<script type=\"text/javascript\" src=\"./Classic/q&quot;x.js\"></script>" + crlf +
                  "<script type=\"text/javascript\" src=\"./Classic/sub/x.js\"></script>" + crlf +
                  "<link rel=\"stylesheet\" href=\"./Classic/sub/y.css\" type=\"text/css\">" + crlf);

    // A style has to be the plain name of an existing folder. Empty names, dots, both kinds of
    // separator and line breaks yield an empty text.
    for (const char* name : {"Missing", "", ".", "..", "../secret", "../../", "a/b", "..\\secret", "x\ny"})
        EXPECT_EQ(GetLightBoxHeaderHTML(name), "") << name;
}

TEST(HtmlTextHelpers, LightBoxStyleWithOnlyOtherFiles)
{
    testutil::CTempDir resources;
    CResourcesOverride override(resources.Path());
    // The folder exists but holds neither script nor style sheet, so the result is empty, the same
    // as for a missing style.
    WriteFile(resources.Path() + "/lightbox/Plain/readme.txt");
    EXPECT_EQ(GetLightBoxHeaderHTML("Plain"), "");
}

// The cases pin down a narrow form: a small "<a", one blank, href first and class right after it
// in double quotes. Other spellings are passed over. A class with a blank in it stays one entry,
// an empty one is skipped, and one cut off by the end of the text is still taken.
TEST(HtmlTextHelpers, LinkStylesFromHtml)
{
    struct
    {
        const char* html;
        std::vector<const char*> styles;
    } cases[] = {
        {"<a href=\"a.html\" class=\"nav\">A</a> <a href=\"b.html\" class=\"nav\">B</a>", {"old", "nav"}},
        {"<A href=\"a.html\" class=\"up\">A</A>", {"old"}},
        {"<a class=\"first\" href=\"a.html\">A</a>", {"old"}},
        {"<a  href=\"a.html\" class=\"spaced\">A</a>", {"old"}},
        {"<a href=\"a.html\" class=\"big red\">A</a><a href=\"b\" class=\"Nav\">", {"old", "big red", "Nav"}},
        {"<a href=\"a.html\" class=\"old\">A</a>", {"old"}},
        {"<a href=\"a.html\">A</a><a href=\"b.html\" class=\"\">B</a>", {"old"}},
        {"text <a href=\"a.html\" class=\"cut", {"old", "cut"}},
        {"<a href=\"a.html\" class='single'>A</a>", {"old"}},
        {"<a href=\"x\"><a href=\"y\" class=\"second\">", {"old", "second"}},
        {"", {"old"}},
    };
    for (const auto& c : cases)
    {
        wxArrayString styles;
        // An entry from before the call shows that the list is added to, not rebuilt, and that a
        // style already present is not listed twice.
        styles.Add("old");
        GetStylesFromHTML(c.html, styles);
        // Fatal, since the loop below reads the list at each expected index.
        ASSERT_EQ(styles.GetCount(), c.styles.size()) << c.html;
        for (size_t i = 0; i < c.styles.size(); ++i)
            EXPECT_EQ(styles[i], c.styles[i]) << c.html;
        // A second call over the same text adds nothing.
        GetStylesFromHTML(c.html, styles);
        EXPECT_EQ(styles.GetCount(), c.styles.size()) << c.html;
    }
}

// An entry's "<?" is escaped like the rest: a project or template from
// elsewhere must not run PHP on the server through a list entry.
TEST(HtmlTextHelpers, EntryTextsNeverOpenPhp)
{
    struct
    {
        wxString text;
        // Says whether double and single quotes are escaped as well; "&", "<" and ">" are escaped
        // in either case. Line breaks stay as they are here, and "ü" is written as &#252;, both
        // unlike EscapeText.
        bool quotes;
        wxString html;
    } cases[] = {
        {"<?php echo $name; ?> & more", true, "&lt;?php echo $name; ?&gt; &amp; more"},
        {"a<?b", false, "a&lt;?b"},
        {wxString("nul\0, bell\x07, del\x7F; tab\t", 23), false, "nul, bell, del; tab\t"},
        {"Fish & \"Chips\" <b>'s", true, "Fish &amp; &quot;Chips&quot; &lt;b&gt;&apos;s"},
        {"Fish & \"Chips\" <b>'s", false, "Fish &amp; \"Chips\" &lt;b&gt;'s"},
        {U("Gr\xC3\xBC\xC3\x9F" "e\r\n"), false, "Gr&#252;&#223;e\r\n"},
        {"", true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlEncodeTextEx(c.text, c.quotes), c.html) << Utf8(c.text);
}

// Blanks, quotes, parentheses, angle brackets and the backslash are percent-encoded, while "/"
// stays because this is a whole address. Line breaks are dropped, where URLEncode would write
// %0D%0A.
TEST(CssUrlSafe, CharactersThatWouldEndTheUrlOrTheAttributeAreEncoded)
{
    const struct
    {
        const char* address;
        const char* expected;
    } cases[] = {
        {"images/back.png", "images/back.png"},
        {"my picture (1).png", "my%20picture%20%281%29.png"},
        {"a\"b'c.png", "a%22b%27c.png"},
        {"<x>\\y.png", "%3Cx%3E%5Cy.png"},
        {"line\r\nbreak.png", "linebreak.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CssUrlSafe(c.address), c.expected) << c.address;
}

TEST(EncodeURL, TypedAddressesBecomeValidAndStayTheSameForTheBrowser)
{
    // Two rules depend on the position. Square brackets stay around a host such as [::1] but are
    // encoded in the path and the query, and the first "#" stays as the start of the fragment
    // while a second becomes %23. A "%" is kept when two hexadecimal digits follow it; otherwise
    // it becomes %25, so "50%zz%4" turns into "50%25zz%254".
    const struct
    {
        const char* typed; // UTF-8
        const char* written;
    } cases[] = {
        // Raw: blanks, letters beyond ASCII and what an address may not hold.
        {"https://example.org/stra\xC3\x9F" "e?q=gr\xC3\xBC\xC3\x9F" "e&r=a b",
         "https://example.org/stra%C3%9Fe?q=gr%C3%BC%C3%9Fe&r=a%20b"},
        {"my page.html#Part 2", "my%20page.html#Part%202"},
        {"mailto:info@example.org?subject=Hi there", "mailto:info@example.org?subject=Hi%20there"},
        {"https://example.org/a|b^c`d{e}\"<f>", "https://example.org/a%7Cb%5Ec%60d%7Be%7D%22%3Cf%3E"},
        {"https://example.org/a[1]?b=[2]#x#y", "https://example.org/a%5B1%5D?b=%5B2%5D#x%23y"},
        {"http://[::1]:8080/a[1]", "http://[::1]:8080/a%5B1%5D"},
        {"https://example.org/\xE4\xB8\xAD\xE6\x96\x87/\xF0\x9F\x98\x80", "https://example.org/%E4%B8%AD%E6%96%87/%F0%9F%98%80"},
        {"a\x01" "b\x7F" "c", "a%01b%7Fc"},
        // Already encoded: unchanged.
        {"https://example.org/stra%C3%9Fe?q=a%20b", "https://example.org/stra%C3%9Fe?q=a%20b"},
        {"./Q%26A%3F.html", "./Q%26A%3F.html"},
        {"100%25.html", "100%25.html"},
        // Mixed: the escapes stay, the rest is encoded; a lone "%" becomes one.
        {"https://example.org/a%20b c/\xC3\xA9t\xC3\xA9%C3%A9", "https://example.org/a%20b%20c/%C3%A9t%C3%A9%C3%A9"},
        {"100%.html", "100%25.html"},
        {"50%zz%4", "50%25zz%254"},
        // Blanks and control characters around the address and line breaks
        // inside it are ignored by browsers.
        {"  https://example.org/a\r\nb\t  ", "https://example.org/ab"},
        // Nothing to do.
        {"", ""},
        {"#", "#"},
        {"javascript:window.print()", "javascript:window.print()"},
        // Script addresses are code, decoded by the browser before they run.
        {"JavaScript:alert('a b|c')", "JavaScript:alert('a b|c')"},
        {"https://example.org/a-b_c.d~e!f*g'h(i)j;k:l@m&n=o+p,q/r?s", "https://example.org/a-b_c.d~e!f*g'h(i)j;k:l@m&n=o+p,q/r?s"},
    };
    for (const auto& c : cases)
    {
        const wxString written = EncodeURL(U(c.typed));
        EXPECT_EQ(written, U(c.written)) << c.typed;
        // Encoding the written address again changes nothing.
        EXPECT_EQ(EncodeURL(written), written) << c.typed;
        // An address said to be fit already is written as it is.
        if (IsEncodedURL(U(c.typed)))
        {
            // Checked in one direction: an address reported as encoded must come out unchanged.
            EXPECT_EQ(written, U(c.typed)) << c.typed;
        }
    }
    // Fixed answers for both outcomes. Without them, a function that always returned false would
    // skip the check in the loop above and still pass.
    EXPECT_TRUE(IsEncodedURL("JavaScript:alert('a b|c')"));
    EXPECT_TRUE(IsEncodedURL("https://example.org/stra%C3%9Fe?q=a%20b#top"));
    EXPECT_FALSE(IsEncodedURL("https://example.org/a b"));
    EXPECT_FALSE(IsEncodedURL(U("https://example.org/\xC3\xA9")));
    EXPECT_FALSE(IsEncodedURL("100%.html"));
}

// Names of files on disk hold no escapes and no fragment, so "%", "#" and "?" are always encoded
// here, whereas EncodeURL keeps the first "#" of an address. The "/" between the parts and the
// parts "." and ".." stay.
TEST(EncodeURL, PathsOfPublishedFilesAreEncodedPartByPart)
{
    const struct
    {
        const char* path; // UTF-8
        const char* address;
    } cases[] = {
        {"C#.html", "C%23.html"},
        {"100%.html", "100%25.html"},
        {"Q&A?.html", "Q%26A%3F.html"},
        {"my docs/Stra\xC3\x9F" "e.html", "my%20docs/Stra%C3%9Fe.html"},
        {"../../a b/", "../../a%20b/"},
        {"./", "./"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeURLPath(U(c.path)), U(c.address)) << c.path;
}
