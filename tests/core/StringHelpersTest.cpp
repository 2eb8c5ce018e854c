/*
 * Exercises the small string utilities: splitting, picking one field, finding and removing
 * characters, taking a value out of parentheses and reading boolean words. Split empties its
 * output array first while SplitUnique appends to it, so both tests start with an entry already in
 * the array.
 */
#include "core/StringHelpers.h"

#include <gtest/gtest.h>

TEST(StringHelpers, SplitTrimsAndDropsApostrophes)
{
    wxString text = "a, b' ,c";
    wxArrayString out;
    out.Add("stale");
    ASSERT_EQ(Split(text, ",", out), 3);
    EXPECT_EQ(out[0], "a");
    EXPECT_EQ(out[1], "b");
    EXPECT_EQ(out[2], "c");
}

TEST(StringHelpers, SplitUniqueAppendsDistinctWords)
{
    wxString text = "'Hello' 2nd 99 x Hello";
    wxArrayString out;
    out.Add("first");
    // Digits and apostrophes are stripped and letters lowered, so "2nd" becomes "nd"; "first"
    // keeps index 0.
    EXPECT_EQ(SplitUnique(text, " ", out), 3);
    EXPECT_EQ(out[1], "hello");
    EXPECT_EQ(out[2], "nd");
}

TEST(StringHelpers, SplitTextHonoursEscapesAndRange)
{
    const wxString text = "a|b\\|c|d";
    // Fields count from 0 and "\|" is a literal bar, so they are a, b|c and d. An index outside
    // gives an empty string.
    EXPECT_EQ(SplitText(text, 1, '|'), "b|c");
    EXPECT_EQ(SplitText(text, 2, '|'), "d");
    EXPECT_EQ(SplitText(text, 5, '|'), "");
    EXPECT_EQ(SplitText(text, -1, '|'), "");
}

TEST(StringHelpers, SmallHelpers)
{
    EXPECT_EQ(ToString(-5), "-5");
    wxString dots = "a.b.c";
    // The start position is included in the search: the dots are at 1 and 3.
    EXPECT_EQ(FindChar(dots, '.', 2), 3);
    EXPECT_EQ(FindChar(dots, '.', 4), -1);
    EXPECT_EQ(FindChar(dots, '.', 99), -1);
    EXPECT_EQ(CountChars(dots, '.'), 2);
    EXPECT_EQ(RemoveChar(dots, '.'), "abc");
    EXPECT_EQ(ReverseString(""), "");
    // Reversed by character, not by UTF-8 byte.
    EXPECT_EQ(ReverseString(wxString::FromUTF8("ab\xC3\xA9")), wxString::FromUTF8("\xC3\xA9" "ba"));

    struct
    {
        const char* in;
        // A missing ')' takes the rest of the text; no parentheses at all gives the input back.
        const char* out;
    } values[] = {{"url(a.png)", "a.png"}, {"rgb(1,2", "1,2"}, {"plain", "plain"}, {"f()x", ""}};
    for (auto& v : values)
    {
        wxString in = v.in;
        EXPECT_EQ(ExtractValue(in), v.out) << v.in;
    }

    wxString f = "FALSE", yes = "yes", t = "True";
    // 1 is true, 2 is false and 0 is any other word; case is ignored.
    EXPECT_EQ(GetBoolIndex(f), 2);
    EXPECT_EQ(GetBoolIndex(yes), 0);
    EXPECT_EQ(GetBoolIndex(t), 1);
    EXPECT_TRUE(IsTrue(t));
    EXPECT_FALSE(IsTrue(yes));

    wxArrayString list;
    AddIfUnique(list, "A");
    // The comparison is case-sensitive, so "a" joins "A".
    AddIfUnique(list, "a");
    AddIfUnique(list, "A");
    EXPECT_EQ(list.GetCount(), 2u);
}
