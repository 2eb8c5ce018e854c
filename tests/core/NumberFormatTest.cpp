/*
 * Checks that FormatFixed writes a double with a fixed number of decimals and a dot, whatever
 * separator the C locale uses. One table runs twice, the second time under a decimal-comma locale,
 * and must give the same text.
 */
#include "core/NumberFormat.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct FixedCase
{
    double value;
    int decimals;
    const char* text;
};

// Exact ties go to the even digit: 0.125 gives 0.12 and 0.375 gives 0.38. A negative count of
// decimals acts as 0, and a negative value rounded to zero keeps its sign.
const FixedCase kFixedCases[] = {
    {0.5, 2, "0.50"},      {0.0, 2, "0.00"},   {1.0, 2, "1.00"},      {-3.25, 2, "-3.25"},
    {0.125, 2, "0.12"},    {0.375, 2, "0.38"}, {99.999, 2, "100.00"}, {1234567.0, 2, "1234567.00"},
    {2.5, 0, "2"},         {3.5, 0, "4"},      {0.7, -3, "1"},        {1.0 / 3.0, 4, "0.3333"},
    {-0.001, 2, "-0.00"},  {1e20, 1, "100000000000000000000.0"},
};
} // namespace

TEST(NumberFormat, FixedDecimalsAsInTheCLocale)
{
    for (const FixedCase& c : kFixedCases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
}

TEST(NumberFormat, FixedDecimalsIgnoreADecimalCommaLocale)
{
    testutil::CDecimalCommaLocale locale;
    ASSERT_TRUE(locale.Ok()) << "the de_DE.UTF-8 locale is not installed";
    // Without a working comma the loop below would pass and prove nothing.
    ASSERT_EQ(wxString::Format("%0.2f", 0.5), "0,50") << "the locale switch did not take effect";
    for (const FixedCase& c : kFixedCases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
}

TEST(NumberFormat, ExtremeValuesStillGiveText)
{
    EXPECT_EQ(FormatFixed(std::nan(""), 2), "nan");
    EXPECT_EQ(FormatFixed(-INFINITY, 2), "-inf");
    // 309 digits before the dot, then the dot and two decimals.
    EXPECT_EQ(FormatFixed(1.7976931348623157e308, 2).length(), 309u + 3u);
    // The decimals are capped at 60: "0." and 60 digits make 62 characters.
    EXPECT_EQ(FormatFixed(0.5, 1000).length(), 62u);
}
