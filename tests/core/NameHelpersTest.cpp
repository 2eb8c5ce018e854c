/*
 * Pins down the functions that turn typed names into style keys, quoted font families,
 * selector-friendly ids and script variable names, along with the validation patterns and the
 * web-safe font list. The tests run tables of input and expected output and stream the input into
 * the failure message, so a failing row names itself. FixStyleName and FixID change their argument
 * in place, which is why those loops work on a copy and keep the row intact for the message.
 * IsCleanID and FixID are checked against the same character set, so a change to one needs the
 * same change in the other.
 */
#include "core/NameHelpers.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <clocale>

namespace
{
// The non-ASCII rows need this: a plain char literal turned into a wxString is converted by the
// current locale, which under "C" cannot read umlauts.
wxString U(const char* utf8)
{
    return wxString::FromUTF8(utf8);
}
} // namespace

// The key is the text between the first '<' and the next '>'. Without a '<' the whole entry is the
// key, so "a>b" stays; without a closing '>' the key runs to the end, so "Open <h2" gives "h2".
TEST(NameHelpers, StyleKeyOfAStyleListEntry)
{
    struct
    {
        const char* entry;
        const char* key;
    } cases[] = {
        {"Heading <h1>", "h1"},       {"Normal", "Normal"},     {"a>b", "a>b"},
        {"Menu <#nav a:hover>", "#nav a:hover"}, {"Open <h2", "h2"}, {"<>", ""},
        {"x <a> <b>", "a"},           {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtractStyleName(c.entry), c.key) << c.entry;
}

// The flag picks the quote, true for apostrophes and false for double quotes. It matters only when
// quotes are needed, so Arial comes back bare either way.
TEST(NameHelpers, FontFamiliesWithBlanksAreQuoted)
{
    EXPECT_EQ(GetQuotedFontName("Times New Roman", true), "'Times New Roman'");
    EXPECT_EQ(GetQuotedFontName("Times New Roman", false), "\"Times New Roman\"");
    EXPECT_EQ(GetQuotedFontName("Arial", true), "Arial");
    EXPECT_EQ(GetQuotedFontName("Arial", false), "Arial");
    EXPECT_EQ(GetQuotedFontName("'Comic Sans MS'", true), "''Comic Sans MS''");
    EXPECT_EQ(GetQuotedFontName("", false), "");
}

TEST(NameHelpers, ValidationPatterns)
{
    // The patterns cover types 3 to 14; the neighbours 2 and 15 and negative or large values must
    // give an empty string.
    for (int type : {0, 1, 2, 15, 16, -1, 17, 1000})
        EXPECT_EQ(GetRegularExpression(type), "") << type;

    // A 4 and 12 digits, with 3 more optional, so 13 or 16 digits match.
    EXPECT_EQ(GetRegularExpression(VALIDATE_CREDITCARD_VISA), "/^4[0-9]{12}(?:[0-9]{3})?$/");
    EXPECT_EQ(GetRegularExpression(3), "/^([0-9a-z]([-.\\w]*[0-9a-z])*@(([0-9a-z])+([-\\w]*[0-9a-z])*\\.)+[a-z]{2,6})$/i");
    // The year part (19|20)[0-9]{2} admits 1900 to 2099.
    EXPECT_EQ(GetRegularExpression(10),
              "/(0[1-9]|[12][0-9]|3[01])[- \\/.](0[1-9]|1[012])[- \\/.](19|20)[0-9]{2}/");
    EXPECT_EQ(GetRegularExpression(14),
              "/(http|https):\\/\\/(\\w+:{0,1}\\w*@)?(\\S+)(:[0-9]+)?(\\/|\\/([\\w#!:.?+=&%@!\\-\\/]))?/");
    // Every fixed pattern is a complete literal: it opens with a slash and
    // ends with a slash or the ignore-case flag.
    for (int type = 3; type <= 14; ++type)
    {
        const wxString pattern = GetRegularExpression(type);
        ASSERT_FALSE(pattern.empty()) << type;
        EXPECT_TRUE(pattern.StartsWith("/")) << type;
        EXPECT_TRUE(pattern.EndsWith("/") || (type == 3 && pattern.EndsWith("/i"))) << type;
    }
}

// Each breaking character becomes one underscore. Blanks and the characters : + { } ` stay here,
// whereas FixID replaces them too.
TEST(NameHelpers, StyleNamesLoseSelectorCharacters)
{
    struct
    {
        wxString in;
        wxString out;
    } cases[] = {
        {".#/", "___"},
        {"&~!@$%^*()=,./';\"\\?><[]|#", "_________________________"},
        {"My Style 2", "My Style 2"},
        {U("Überschrift-à:+{}`"), U("Überschrift-à:+{}`")},
        {"a.b", "a_b"},
        {"", ""},
    };
    for (auto& c : cases)
    {
        wxString name = c.in;
        FixStyleName(name);
        EXPECT_EQ(name, c.out) << c.in;
    }
}

TEST(NameHelpers, IdsAreSafeInSelectorsAndAttributes)
{
    struct
    {
        wxString in;
        wxString out;
    } cases[] = {
        {"a b c.", "a_b_c_"},
        {"Text1", "Text1"},
        {"x\"onclick=\"alert(1)", "x_onclick__alert_1_"},
        {"a&b#c.d(e)", "a_b_c_d_e_"},
        {"tab\there\r\nline", "tab_here__line"},
        {"a:hover+b{c}`", "a_hover_b_c__"},
        {wxString("nul\0x", 5), "nul_x"},
        {"<script>", "_script_"},
        {U("Größe-1_x"), U("Größe-1_x")},
    };
    for (auto& c : cases)
    {
        wxString name = c.in;
        FixID(name);
        EXPECT_EQ(name, c.out) << c.in;
        // Characters are swapped one for one and never removed, so CR LF turns into two
        // underscores.
        EXPECT_EQ(name.length(), c.in.length());
    }
}

// Every character an id may or may not hold, one at a time: an id is clean
// exactly when fixing it would change nothing.
TEST(NameHelpers, AnIdIsCleanUnlessItHoldsABreakingCharacter)
{
    // The FixStyleName set plus : + { } ` at the end.
    const wxString breaking = wxString::FromUTF8("&~!@$%^*()=,./';\"\\?><[]|#:+{}`");
    for (wxUniChar::value_type code = 1; code < 0x3100; ++code)
    {
        if (code >= 0xD800 && code < 0xE000)
            continue;
        const wxString id = wxString("a") + wxUniChar(code) + "b";
        // Blank, the control characters and DEL break an id as well. Nothing from 0x80 up does, so
        // U+00A0 counts as clean.
        const bool breaks = code <= 0x20 || code == 0x7F || breaking.Find(wxUniChar(code)) != wxNOT_FOUND;
        EXPECT_EQ(IsCleanID(id), !breaks) << "U+" << std::hex << code;
        wxString fixed = id;
        FixID(fixed);
        EXPECT_EQ(fixed == id, !breaks) << "U+" << std::hex << code;
    }
    EXPECT_TRUE(IsCleanID(""));
}

// Other characters are dropped, not replaced, and the underscore is among them: "my-form_2" and
// "myform2" give the same variable name.
TEST(NameHelpers, VariableNamesKeepLettersAndDigits)
{
    struct
    {
        wxString in;
        wxString out;
    } cases[] = {
        {"my-form_2 name", "myform2name"},
        {"-_$.!", ""},
        {"", ""},
        {U("Größe 1"), U("Größe1")},
        {U("日本-語"), U("日本語")},
    };
    for (auto& c : cases)
        EXPECT_EQ(MakeVariableName(c.in), c.out) << c.in;
}

TEST(NameHelpers, VariableNamesDoNotDependOnTheLocale)
{
    // The C locale knows no letters beyond ASCII; a page must publish the
    // same names there as under a German interface.
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    EXPECT_EQ(MakeVariableName(U("Größe 1")), U("Größe1"));
    testutil::CDecimalCommaLocale german;
    // If the switch failed, the check below would only repeat the one made under "C".
    ASSERT_TRUE(german.Ok());
    EXPECT_EQ(MakeVariableName(U("Größe 1")), U("Größe1"));
}

// The whole name must match, ignoring case. Nothing is trimmed and a beginning is not enough, so
// "Arial " and "Arial Bl" fail.
TEST(NameHelpers, WebSafeFonts)
{
    struct
    {
        const char* family;
        bool safe;
    } cases[] = {
        {"arial", true},         {"TAHOMA", true},        {"Arial ", false},  {"Helvetica", false},
        {"Times New Roman", true}, {"times new roman", true}, {"Arial Bl", false}, {"", false},
        {"WINGDINGS", true},     {"MS Serif", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsWebSafeFont(c.family), c.safe) << c.family;
    // Adding or removing a font means changing this count; the loop below ties the list to the
    // lookup.
    EXPECT_EQ(GetWebSafeFonts().GetCount(), 19u);
    for (const wxString& font : GetWebSafeFonts())
        EXPECT_TRUE(IsWebSafeFont(font.Upper())) << font;
}
