// Names and texts written into JavaScript string literals and CSS selectors.
#include "core/HtmlTextHelpers.h"
#include "core/NameHelpers.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// One row of the tables below. The pointers end at the first NUL, so input that holds a NUL is
// tested apart from the tables with an explicit length.
struct SEscapeCase
{
    const wchar_t* input;
    const wchar_t* expected;
};
} // namespace

// An HTML parser ends a script element at "</script" even inside a JavaScript string, so "</"
// becomes "<\/", which means the same to the script. A '<' is otherwise touched only before "!--"
// or "?"; "a<b" stays as it is.
TEST(EscapeJSString, QuotesBackslashesLineEndsAndScriptEndsAreEscaped)
{
    // Non-ASCII characters are written as UTF-16 units, so one beyond 0xFFFF takes two escapes:
    // U+1F600 gives D83D and DE00.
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
        // PHP must not open on a page published as PHP.
        {L"Enter a name <?php echo 1000+6*7; ?>", L"Enter a name \\x3C?php echo 1000+6*7; ?>"},
        {L"<?= 'x' ?>", L"\\x3C?= \\'x\\' ?>"},
        {L"a<?", L"a\\x3C?"},
        {L"bell\x07", L"bell\\x07"},
        {L"del\x7F", L"del\\x7F"},
        {L"K\u00E4se", L"K\\u00E4se"},
        {L"\u2028", L"\\u2028"},
        {L"\U0001F600", L"\\uD83D\\uDE00"},
    };
    for (const SEscapeCase& c : cases)
        EXPECT_EQ(EscapeJSString(c.input), wxString(c.expected)) << wxString(c.input).utf8_string();
}

// Letters, digits, hyphen and underscore stay, except that an identifier cannot start with a
// digit, nor with a hyphen and a digit, nor be a lone hyphen. "1abc" therefore starts with \31,
// the code of '1'.
TEST(EscapeCSSIdentifier, OnlyIdentifierCharactersStayAsTheyAre)
{
    // The blank after each escape ends it. Without it "a\20 b" would read as the single code 20B,
    // because 'b' is a hex digit too.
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

// Inside a CSS string blanks, semicolons and braces are plain text, so only quotes, backslashes,
// line breaks and angle brackets are escaped. The brackets matter because the HTML parser looks
// for "</style" without regard to CSS quoting.
TEST(EscapeCSSString, QuotesBackslashesAndTagsBecomeEscapes)
{
    const SEscapeCase cases[] = {
        {L"Times New Roman", L"Times New Roman"},
        {L"", L""},
        {L"O'Neil \"Sans\"", L"O\\27 Neil \\22 Sans\\22 "},
        {L"</style><?php echo 1; ?>", L"\\3C /style\\3E \\3C ?php echo 1; ?\\3E "},
        {L"a\\b\nc", L"a\\5C b\\A c"},
    };
    for (const SEscapeCase& c : cases)
        EXPECT_EQ(EscapeCSSString(c.input), wxString(c.expected)) << wxString(c.input).utf8_string();
    // CSS reads an escaped zero as U+FFFD, so that code is written directly. The length 5 keeps
    // the NUL inside the string.
    EXPECT_EQ(EscapeCSSString(wxString(L"nul\0x", 5)), wxString(L"nul\\FFFD x"));
    // With one quote named, the other means itself.
    EXPECT_EQ(EscapeCSSString(L"it's \"x\"", L'\''), wxString(L"it\\27 s \"x\""));
    EXPECT_EQ(EscapeCSSString(L"it's \"x\"", L'"'), wxString(L"it's \\22 x\\22 "));
}

// A blank or a semicolon is enough to force quotes; a single plain word stays bare.
TEST(GetQuotedFontName, FamiliesThatCouldEndTheValueAreQuotedAndEscaped)
{
    EXPECT_EQ(GetQuotedFontName("Arial", true), "Arial");
    EXPECT_EQ(GetQuotedFontName("Times New Roman", true), "'Times New Roman'");
    EXPECT_EQ(GetQuotedFontName("Times New Roman", false), "\"Times New Roman\"");
    EXPECT_EQ(GetQuotedFontName("'Open Sans', Arial", false), "\"'Open Sans', Arial\"");
    // The semicolon and the brace stay raw, since the quotes already hold them; the angle brackets
    // are escaped for the HTML parser.
    EXPECT_EQ(GetQuotedFontName("x;}</style><script>", true), "'x;}\\3C /style\\3E \\3C script\\3E '");
    // Only the quote in use is escaped: the apostrophe becomes \27 here and stays as it is between
    // double quotes in the next check.
    EXPECT_EQ(GetQuotedFontName("O'Neil;", true), "'O\\27 Neil;'");
    EXPECT_EQ(GetQuotedFontName("O'Neil;", false), "\"O'Neil;\"");
}

TEST(EscapePHPString, BackslashesAndSingleQuotesOnly)
{
    const SEscapeCase cases[] = {
        {L"plain", L"plain"},
        {L"it's a \\ test $name ?> <?php", L"it\\'s a \\\\ test $name ?> <?php"},
        {L"", L""},
    };
    for (const SEscapeCase& c : cases)
        EXPECT_EQ(EscapePHPString(c.input), wxString(c.expected)) << wxString(c.input).utf8_string();
}

// Once each '>' is an entity, "-->" cannot appear. Control characters such as \x01 are dropped.
TEST(EscapeHTMLComment, TheTextCanNeitherEndTheCommentNorOpenPhp)
{
    const SEscapeCase cases[] = {
        {L"Menu of the shop", L"Menu of the shop"},
        {L"x --> <script>alert(1)</script>", L"x --&gt; &lt;script&gt;alert(1)&lt;/script&gt;"},
        {L"<?php echo 1; ?>", L"&lt;?php echo 1; ?&gt;"},
        {L"a\x01" L"b", L"ab"},
    };
    for (const SEscapeCase& c : cases)
        EXPECT_EQ(EscapeHTMLComment(c.input), wxString(c.expected)) << wxString(c.input).utf8_string();
}

// Pattern characters get a backslash, and so does the slash that would end the literal. A line
// break becomes \x0A because a regex literal cannot span lines. Here '<' is always written as
// \x3C.
TEST(EscapeJSRegex, TextIsMatchedLiterallyAndCannotEndTheLiteral)
{
    const SEscapeCase cases[] = {
        {L"pdf", L"pdf"},
        {L"tar.gz", L"tar\\.gz"},
        {L"a/b(c)|d", L"a\\/b\\(c\\)\\|d"},
        {L"x</script><?php echo 1; ?>", L"x\\x3C\\/script>\\x3C\\?php echo 1; \\?>"},
        {L"line\nbreak", L"line\\x0Abreak"},
        {L"\u00E9\U0001F600", L"\\u00E9\\uD83D\\uDE00"},
    };
    for (const SEscapeCase& c : cases)
        EXPECT_EQ(EscapeJSRegex(c.input), wxString(c.expected)) << wxString(c.input).utf8_string();
}

// These values stand outside quotes, so semicolons and braces are escaped too, while '%', '.', ':'
// and blanks stay for units and lists.
TEST(EscapeCSSValue, ValuesCanEndNeitherTheirDeclarationNorTheStyleElement)
{
    // In the "x; }" row two blanks follow \3B: the first ends the escape, the second is the blank
    // from the input.
    const SEscapeCase cases[] = {
        {L"cover", L"cover"},
        {L"100% auto", L"100% auto"},
        {L"1.5em", L"1.5em"},
        {L"x; } body { display: none", L"x\\3B  \\7D  body \\7B  display: none"},
        {L"</style><?php echo 1; ?>", L"\\3C /style\\3E \\3C ?php echo 1\\3B  ?\\3E "},
        {L"'a\"", L"\\27 a\\22 "},
    };
    for (const SEscapeCase& c : cases)
        EXPECT_EQ(EscapeCSSValue(c.input), wxString(c.expected)) << wxString(c.input).utf8_string();
}
