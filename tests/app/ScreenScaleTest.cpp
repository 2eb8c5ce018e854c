/*
 * Checks that fonts are scaled by the ratio of 96 to the dpi, and that the screen's dpi stays the
 * same between calls.
 */
#include "app/ScreenScale.h"

#include <gtest/gtest.h>

TEST(ScreenScale, FontSizesForAResolution)
{
    struct Case
    {
        int size;
        int dpi;
        int scaled;
    };
    // Expected is size * 96 / dpi, rounded: 12 at 120 gives 9.6, so 10. A dpi of zero or less
    // leaves the size alone.
    const Case cases[] = {
        {12, 96, 12},  {12, 120, 10}, {12, 144, 8}, {10, 72, 13}, {9, 192, 5}, // 4.5 rounds up
        {12, 0, 12},   {12, -5, 12},  {0, 120, 0},  {-12, 120, -10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleFontForDpi(c.size, c.dpi), c.scaled) << c.size << " at " << c.dpi;
}

TEST(ScreenScale, ScreenIsMeasuredOnce)
{
    const int dpi = GetScreenDpi();
    EXPECT_GT(dpi, 0);
    EXPECT_EQ(GetScreenDpi(), dpi);
    for (int size : {8, 12, 36})
        EXPECT_EQ(ScaleFont(size), ScaleFontForDpi(size, dpi));
}
