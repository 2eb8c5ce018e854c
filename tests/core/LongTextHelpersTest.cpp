// Editing long texts in place gives the same text as the toolkit's own
// replacement; numbers are written as "%d" writes them.
#include "core/LongTextHelpers.h"
#include "core/StringHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace
{
// Holds only the input of a replacement. The expected text and count come from wxString::Replace
// at run time, so a new row needs no result worked out by hand.
struct SReplaceCase
{
    const wchar_t* text;
    const wchar_t* find;
    const wchar_t* replacement;
};

// The rows cover results that shrink, grow or keep their length, since an edit in place has to
// move the text differently for each. For "aaaa" with "aa" to "a", the matches at 0 and 2 give
// "aa" and a count of 2.
const SReplaceCase kReplaceCases[] = {
    {L"", L"a", L"b"},
    {L"abc", L"x", L"yy"},
    {L"abc", L"abc", L""},
    {L"aaaa", L"aa", L"a"},        // no overlaps: two matches
    {L"aaa", L"aa", L"aaaa"},      // growing, one match
    {L"a-a-a", L"a", L"<b>"},      // growing at both ends
    {L"a type=\"text/css\" b type=\"text/css\"", L" type=\"text/css\"", L""},
    {L"x</style>\r\n<style>\r\ny", L"</style>\r\n<style>\r\n", L""},
    {L"$Z$$Z$", L"$Z$", L"12"},    // shrinking, adjacent matches
    {L"z-index:7777;z-index:7777", L"z-index:7777", L"z-index:10001"},
    {L"abcabc", L"b", L"B"},       // same length
    {L"\u00e9\u00e9x\u00e9", L"\u00e9", L"e"},
};
} // namespace

TEST(LongTextHelpers, ReplaceInPlaceMatchesToolkitReplace)
{
    for (const SReplaceCase& c : kReplaceCases)
    {
        // Each row runs with no spare room requested and with room for 64 more characters, so
        // growing texts are tried both when the buffer may have to be reallocated and when it need
        // not.
        for (size_t extraCapacity : {size_t(0), size_t(64)})
        {
            wxString expected = c.text;
            const size_t expectedCount = expected.Replace(c.find, c.replacement);
            wxString actual = c.text;
            // Reserving changes the capacity only; the text stays the same, so both runs must give
            // the same result.
            StringStorage(actual).reserve(actual.length() + extraCapacity);
            EXPECT_EQ(ReplaceInPlace(actual, c.find, c.replacement), expectedCount) << c.text;
            EXPECT_EQ(actual, expected) << c.text << " / " << c.find;
        }
    }
}

TEST(LongTextHelpers, ReplaceInPlaceOnLongText)
{
    // Every pair starts again from this text. Most of them match on all 5000 lines, but
    // "z-index:4999" occurs once, on the last line, so a single late match is covered too.
    wxString text;
    for (int i = 0; i < 5000; ++i)
        text << "<div style=\"z-index:" << i << ";\"> type=\"text/css\"</div>\r\n";
    for (const auto& [find, replacement] : {std::pair<const char*, const char*>{" type=\"text/css\"", ""},
                                            {"z-index:4999", "z-index:123456"},
                                            {"\r\n", "\n"},
                                            {"\n", "\r\n"}})
    {
        wxString expected = text;
        expected.Replace(find, replacement);
        wxString actual = text;
        ReplaceInPlace(actual, find, replacement);
        EXPECT_EQ(actual, expected) << find;
    }
}

TEST(LongTextHelpers, EmptyFindChangesNothing)
{
    wxString text = "abc";
    // An empty search text would match at every position without moving forward, so it has to
    // count as no match.
    EXPECT_EQ(ReplaceInPlace(text, wxString(), "x"), 0u);
    EXPECT_EQ(text, "abc");
}

TEST(LongTextHelpers, NumbersAsPrintfWritesThem)
{
    // INT_MIN is the critical value: its positive counterpart does not fit in an int, so code that
    // negates first and then writes the digits would overflow.
    for (int value : {0, 7, -1, 42, 7777, -123456, INT_MAX, INT_MIN})
    {
        const wxString expected = wxString::Format("%d", value);
        EXPECT_EQ(ToString(value), expected);
        wxString appended = "x";
        // The "x" shows that the number is added after the existing text and does not replace it.
        AppendNumber(appended, value);
        EXPECT_EQ(appended, "x" + expected);
    }
    wxString wide;
    // This value lies far outside the range of int, so the number must be handled as a long long
    // all the way.
    AppendNumber(wide, LLONG_MIN);
    EXPECT_EQ(wide, "-9223372036854775808");
}

// The chained replacement must give exactly what the steps give one after
// another, including matches that an earlier step creates across the
// boundaries of the pieces the chain works on.
TEST(LongTextHelpers, ReplaceStepsInPlaceMatchesStepsOneAfterAnother)
{
    // In the second chain the steps feed each other: "aaabb" loses its "ab" and becomes "aab",
    // which turns into "b" and then into nothing, three replacements in all. Searching the
    // original text for all steps at once would miss these. The last chain starts with an empty
    // search text, which must change and count nothing.
    const std::vector<std::vector<std::pair<wxString, wxString>>> chains = {
        {{" t=\"c\"", ""}, {" t=\"j\"", ""}, {"</s>\n<s>\n", ""}},
        {{"ab", ""}, {"aab", "b"}, {"b", ""}},
        {{"z:7", "z:12"}, {"s =", "s="}},
        {{"z:7777", "z:5"}, {"s =", "s="}},
        {{"", "x"}, {"a", ""}},
    };
    // Made mostly of characters from the search texts, so that random strings often contain
    // partial matches.
    const wxString alphabet = wxS(" t=\"cj</s>\nabz:7\u00e9");
    // The fixed seed makes every run use the same texts, so a failing round can be repeated.
    // Unsigned arithmetic wraps by definition, and next gives values from 0 to 32767.
    unsigned state = 12345;
    auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        return (state >> 16) & 0x7fff;
    };
    for (const auto& steps : chains)
    {
        wxString pieces;
        for (const auto& step : steps)
            pieces += step.first;
        // Every tenth round uses a text of at least 40000 characters; the others aim for 0 to 63.
        for (int round = 0; round < 300; ++round)
        {
            // Texts both shorter and much longer than one piece of the chain.
            const size_t length = round % 10 == 0 ? 40000 + next() : next() % 64;
            wxString text;
            while (text.length() < length)
            {
                if (next() % 3 == 0 && !steps[next() % steps.size()].first.empty())
                    text += steps[next() % steps.size()].first;
                else
                    text += alphabet[next() % alphabet.length()];
            }
            wxString expected = text;
            size_t expectedCount = 0;
            // The reference result applies the steps one by one with ReplaceInPlace, which the
            // tests above compare with the toolkit, and adds up the counts.
            for (const auto& [find, replacement] : steps)
                expectedCount += ReplaceInPlace(expected, find, replacement);
            wxString actual = text;
            EXPECT_EQ(ReplaceStepsInPlace(actual, steps), expectedCount);
            // Stops at the first difference, so the message names one round and chain instead of
            // being followed by hundreds more.
            ASSERT_EQ(actual, expected) << "round " << round << " of chain starting " << steps.front().first;
        }
    }
}
