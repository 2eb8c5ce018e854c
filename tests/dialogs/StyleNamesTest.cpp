// The names the style manager proposes for new and copied entries.
#include "dialogs/StyleManagerNames.h"

#include <gtest/gtest.h>

TEST(StyleNames, AddProposesTheSmallestFreeNumberIgnoringCase)
{
    struct SCase
    {
        std::vector<const char*> rows;
        const char* proposed;
    };
    // Gaps are filled first: with only style2 present, number 1 is free and gets proposed. STYLE2
    // takes number 2 whatever its case, a repeated row takes its number once, and a name such as
    // heading takes none.
    const SCase cases[] = {
        {{}, "style1"},
        {{"style1", "STYLE2"}, "style3"},
        {{"style2"}, "style1"},
        {{"Style1", "style3", "heading"}, "style2"},
        {{"style1", "style1", "style2"}, "style3"},
    };
    for (const SCase& c : cases)
    {
        wxArrayString rows;
        for (const char* row : c.rows)
            rows.Add(row);
        EXPECT_EQ(stylenames::ProposeStyleName(rows), c.proposed);
    }
}

TEST(StyleNames, CopiesAndNewGradientsAreNamedWithoutComparing)
{
    EXPECT_EQ(stylenames::CopyStyleName("a"), "a_copy");
    // The suffix is simply appended again, even to a name that already ends in it.
    EXPECT_EQ(stylenames::CopyStyleName("a_copy"), "a_copy_copy");
    EXPECT_EQ(stylenames::CopyGradientName("Aqua"), "Copy of Aqua");
    EXPECT_EQ(stylenames::NewGradientName(), "New Style");
}
