// Names and texts written into JavaScript string literals and CSS selectors.
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

namespace
{
struct SEscapeCase
{
    const wchar_t* input;
    const wchar_t* expected;
};
} // namespace

TEST(EscapeJSString, QuotesBackslashesLineEndsAndScriptEndsAreEscaped)
{
    const SEscapeCase cases[] = {
        {L"Text1", L"Text1"},
        {L"", L""},
        {L"Bob's.jpg", L"Bob\\'s.jpg"},
        {L"say \"hi\"", L"say \\\"hi\\\""},
        {L"C:\\images\\a.png", L"C:\\\\images\\\\a.png"},
        {L"line1\r\nline2", L"line1\\r\\nline2"},
        {L"a\tb", L"a\\tb"},
        {L"</script><script>alert(1)</script>", L"<\\/script><script>alert(1)<\\/script>"},
        {L"a<b", L"a<b"},
        {L"<!-- x", L"\\x3C!-- x"},
        {L"bell\x07", L"bell\\x07"},
        {L"del\x7F", L"del\\x7F"},
        {L"K\u00E4se", L"K\\u00E4se"},
        {L"\u2028", L"\\u2028"},
        {L"\U0001F600", L"\\uD83D\\uDE00"},
    };
    for (const SEscapeCase& c : cases)
        EXPECT_EQ(EscapeJSString(c.input), wxString(c.expected)) << wxString(c.input).utf8_string();
}

TEST(EscapeCSSIdentifier, OnlyIdentifierCharactersStayAsTheyAre)
{
    const SEscapeCase cases[] = {
        {L"Image1", L"Image1"},
        {L"bz_Text-2", L"bz_Text-2"},
        {L"1abc", L"\\31 abc"},
        {L"-1abc", L"-\\31 abc"},
        {L"-", L"\\2D "},
        {L"a.b", L"a\\2E b"},
        {L"a b", L"a\\20 b"},
        {L"x{}body{display:none}", L"x\\7B \\7D body\\7B display\\3A none\\7D "},
        {L"</style><script>", L"\\3C \\2F style\\3E \\3C script\\3E "},
        {L"line\nbreak", L"line\\A break"},
        {L"K\u00E4se", L"K\\E4 se"},
        {L"", L""},
    };
    for (const SEscapeCase& c : cases)
        EXPECT_EQ(EscapeCSSIdentifier(c.input), wxString(c.expected)) << wxString(c.input).utf8_string();
}
