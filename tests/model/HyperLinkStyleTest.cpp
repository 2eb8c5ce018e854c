/*
 * Pins the defaults, the stored layout and the copying of CHyperLinkStyle, whose colours and flags
 * are arrays indexed by link state. StoreRecord turns a style into archive bytes, and LoadRecord
 * reads them into a style that already holds other values, so leftovers show. Equal bytes stand
 * for equal styles in the round trip and copy tests.
 */
#include "model/HyperLinkStyle.h"

#include "common/ArchiveTestHelpers.h"

#include <gtest/gtest.h>

using namespace testutil;

TEST(HyperLinkStyle, NewStyleLooksLikeABrowserLink)
{
    CHyperLinkStyle s;
    EXPECT_EQ(s.m_clrText[CHyperLinkStyle::StateLink], wxColour(0, 0, 255));
    EXPECT_EQ(s.m_clrText[CHyperLinkStyle::StateVisited], wxColour(128, 0, 128));
    EXPECT_EQ(s.m_clrText[CHyperLinkStyle::StateActive], wxColour(255, 0, 0));
    EXPECT_EQ(s.m_clrText[CHyperLinkStyle::StateHover], wxColour(0, 0, 255));
    for (int state = 0; state < CHyperLinkStyle::StateCount; ++state)
    {
        // An invalid wxColour means that no background is set.
        EXPECT_FALSE(s.m_clrBackground[state].IsOk());
        EXPECT_FALSE(s.m_bBold[state]);
        EXPECT_FALSE(s.m_bItalic[state]);
        EXPECT_TRUE(s.m_bUnderline[state]);
    }
}

TEST(HyperLinkStyle, StoresTwentyTwoItemsAtEveryVersion)
{
    CHyperLinkStyle fresh;
    const std::vector<unsigned char> defaults = StoreRecord(fresh);
    // One name, text and background colours for four states, three flags for four states and one
    // string list: 1 + 8 + 12 + 1 = 22 items.
    EXPECT_EQ(ArchiveItemTypes(defaults), "s" + Repeat(ColourItems(), 8) + Repeat("b", 12) + "a");

    CHyperLinkStyle s;
    s.m_strName = "nav";
    s.m_clrText[CHyperLinkStyle::StateHover].Set(10, 20, 30);
    s.m_clrBackground[CHyperLinkStyle::StateVisited].Set(40, 50, 60);
    // The three flags are changed in three different states, so a swapped flag or state order
    // would show up after loading.
    s.m_bBold[CHyperLinkStyle::StateActive] = true;
    s.m_bItalic[CHyperLinkStyle::StateLink] = true;
    s.m_bUnderline[CHyperLinkStyle::StateHover] = false;
    s.m_arrStrings.Add("one");
    s.m_arrStrings.Add("");
    const std::vector<unsigned char> bytes = StoreRecord(s);

    // The same bytes are read under several version numbers, because the layout must not depend on
    // the version.
    for (int version : {100, 120, 290, 305})
    {
        SCOPED_TRACE(version);
        CHyperLinkStyle loaded;
        // A stored unset colour has to clear a valid one, and the stored list has to replace
        // "stale" instead of growing to three entries.
        loaded.m_clrBackground[CHyperLinkStyle::StateLink].Set(1, 1, 1);
        loaded.m_arrStrings.Add("stale");
        ASSERT_TRUE(LoadRecord(bytes, loaded, version));
        EXPECT_EQ(loaded.m_strName, "nav");
        EXPECT_EQ(loaded.m_clrText[CHyperLinkStyle::StateHover], wxColour(10, 20, 30));
        EXPECT_EQ(loaded.m_clrBackground[CHyperLinkStyle::StateVisited], wxColour(40, 50, 60));
        EXPECT_FALSE(loaded.m_clrBackground[CHyperLinkStyle::StateLink].IsOk());
        EXPECT_TRUE(loaded.m_bBold[CHyperLinkStyle::StateActive]);
        EXPECT_TRUE(loaded.m_bItalic[CHyperLinkStyle::StateLink]);
        EXPECT_FALSE(loaded.m_bUnderline[CHyperLinkStyle::StateHover]);
        EXPECT_TRUE(loaded.m_bUnderline[CHyperLinkStyle::StateLink]);
        ASSERT_EQ(loaded.m_arrStrings.GetCount(), 2u);
        EXPECT_EQ(loaded.m_arrStrings[0], "one");
        EXPECT_EQ(StoreRecord(loaded), bytes);
    }

    // An empty string list comes back empty.
    CHyperLinkStyle loaded;
    loaded.m_arrStrings.Add("stale");
    ASSERT_TRUE(LoadRecord(defaults, loaded));
    EXPECT_TRUE(loaded.m_arrStrings.IsEmpty());
    for (int state = 0; state < CHyperLinkStyle::StateCount; ++state)
        EXPECT_FALSE(loaded.m_clrBackground[state].IsOk());
}

TEST(HyperLinkStyle, CopiesCarryEveryField)
{
    CHyperLinkStyle s;
    s.m_strName = "footer";
    s.m_clrBackground[CHyperLinkStyle::StateHover].Set(5, 6, 7);
    s.m_bBold[CHyperLinkStyle::StateVisited] = true;
    s.m_arrStrings.Add("x");
    CHyperLinkStyle copy(s);
    CHyperLinkStyle assigned;
    assigned = s;
    CHyperLinkStyle& self = assigned;
    // An assignment that emptied its list before copying would lose "x" here.
    assigned = self;
    EXPECT_EQ(StoreRecord(copy), StoreRecord(s));
    EXPECT_EQ(StoreRecord(assigned), StoreRecord(s));
}
