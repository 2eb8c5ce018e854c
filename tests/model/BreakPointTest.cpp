/*
 * Checks how a breakpoint is stored and loaded, how it finds the state of an object by its number,
 * and how it is cleared and copied. FilledBreakPoint() supplies a sample with two guides, two
 * states and recognisable reserved integers. The archive tests compare item types and bytes, and
 * also load into breakpoints that already have contents. Objects without a state depend on an
 * application-wide setting, so the test that changes it holds a guard.
 */
#include "model/BreakPoint.h"

#include "app/AppSettings.h"
#include "common/ArchiveTestHelpers.h"

#include <gtest/gtest.h>

using namespace testutil;

namespace
{
CGuideLine Guide(bool horizontal, int position, bool locked)
{
    CGuideLine g;
    g.m_bHorizontal = horizontal;
    g.m_nPosition = position;
    g.m_bLocked = locked;
    return g;
}

CBreakPoint FilledBreakPoint()
{
    CBreakPoint bp;
    bp.m_nMaxWidth = 480;
    bp.m_nPageWidth = 480;
    bp.m_nPageHeight = 900;
    bp.m_nOrientation = CBreakPoint::OrientationPortrait;
    bp.m_arrGuides.Add(Guide(true, 100, false));
    bp.m_arrGuides.Add(Guide(false, 20, true));
    bp.AddObject(3, true, wxRect(10, 20, 300, 40));
    // A negative coordinate and a hidden object, so that the sign and the flag are both put to the
    // test by the archive.
    bp.AddObject(8, false, wxRect(-5, 0, 1, 2));
    // Each slot gets its own number, so a read shifted by one item shows: slot 4 must come back as
    // 104.
    for (int i = 0; i < CBreakPoint::ReservedCount; ++i)
        bp.m_nReserved[i] = 100 + i;
    return bp;
}

// Restores the setting that hides objects without a state.
class HideNewObjectsGuard
{
public:
    HideNewObjectsGuard() : m_saved(GetAppSettings().m_bHideNewObjects) {}
    // Runs on every way out of a test, including a failed ASSERT, so later tests find the shared
    // setting as it was.
    ~HideNewObjectsGuard() { GetAppSettings().m_bHideNewObjects = m_saved; }

private:
    bool m_saved;
};
} // namespace

TEST(BreakPoint, EmptyBreakPointIsElevenInts)
{
    CBreakPoint fresh;
    const std::vector<unsigned char> bytes = StoreRecord(fresh);
    ASSERT_EQ(ArchiveItemTypes(bytes), Repeat("i", 11));
    std::vector<int> read(11);
    ASSERT_TRUE(LoadWith(bytes, 305, [&](wxSerialize& ar) {
        for (int& v : read)
            ar >> v;
    }));
    // Three sizes, the guide count, the state count, five reserved integers with their defaults,
    // and the orientation.
    EXPECT_EQ(read, (std::vector<int>{0, 0, 0, 0, 0, 10, 10, 80, 12, 2, 0}));
}

TEST(BreakPoint, GuidesAndStatesRoundTrip)
{
    CBreakPoint stored = FilledBreakPoint();
    const std::vector<unsigned char> bytes = StoreRecord(stored);
    // Three sizes; the guide count and two guides of flag, position, flag; the state count and two
    // states of number, flag and four rectangle values; then the reserved integers and the
    // orientation.
    EXPECT_EQ(ArchiveItemTypes(bytes), "iii" + std::string("i") + "bibbib" + "i" + "ibiiiiibiiii" + "iiiii" + "i");

    for (int version : {290, 305})
    {
        // Reading into a breakpoint that has guides and states replaces them.
        CBreakPoint loaded;
        loaded.AddObject(99, true, wxRect(1, 1, 1, 1));
        // Three guides that must go: appending would give 5 instead of the 2 expected below.
        loaded.m_arrGuides.Add(Guide(true, 5, true), 3);
        ASSERT_TRUE(LoadRecord(bytes, loaded, version));
        EXPECT_EQ(loaded.m_nMaxWidth, 480);
        EXPECT_EQ(loaded.m_nPageHeight, 900);
        EXPECT_EQ(loaded.m_nOrientation, CBreakPoint::OrientationPortrait);
        ASSERT_EQ(loaded.m_arrGuides.GetCount(), 2u);
        EXPECT_FALSE(loaded.m_arrGuides[1].m_bHorizontal);
        EXPECT_EQ(loaded.m_arrGuides[1].m_nPosition, 20);
        EXPECT_TRUE(loaded.m_arrGuides[1].m_bLocked);
        ASSERT_EQ(loaded.m_arrStates.GetCount(), 2u);
        EXPECT_EQ(loaded.m_arrStates[1].m_nID, 8);
        EXPECT_EQ(loaded.m_arrStates[1].m_rect, wxRect(-5, 0, 1, 2));
        EXPECT_FALSE(loaded.m_arrStates[1].m_bVisible);
        EXPECT_EQ(loaded.m_nReserved[4], 104);
        // Storing again also covers the fields not checked one by one above.
        EXPECT_EQ(StoreRecord(loaded), bytes);
    }
}

TEST(BreakPoint, DamagedCountsStopTheLoad)
{
    // The guide count claims more guides than the stream holds.
    std::vector<unsigned char> bytes = FromHex("00 00 00 00 00 00 00 01");
    // Three sizes and a huge guide count, then the data ends.
    for (int v : {480, 0, 0, 0x7FFFFFFF})
        AppendIntItem(bytes, v);
    CBreakPoint loaded;
    EXPECT_FALSE(LoadRecord(bytes, loaded));
    // A failed load is not rolled back: what was read before the damage stays in the object.
    EXPECT_EQ(loaded.m_nMaxWidth, 480);
    EXPECT_EQ(loaded.m_arrGuides.GetCount(), 0u);

    // A negative count reads nothing and the rest of the record follows.
    std::vector<unsigned char> negative = FromHex("00 00 00 00 00 00 00 01");
    // In order: three sizes, -3 guides, 0 states, the reserved integers 1 to 5, and orientation 1.
    // The last two checks prove that reading stayed in step after the negative count.
    for (int v : {480, 0, 0, -3, 0, 1, 2, 3, 4, 5, 1})
        AppendIntItem(negative, v);
    CBreakPoint fromNegative;
    EXPECT_TRUE(LoadRecord(negative, fromNegative));
    EXPECT_EQ(fromNegative.m_arrGuides.GetCount(), 0u);
    EXPECT_EQ(fromNegative.m_nReserved[0], 1);
    EXPECT_EQ(fromNegative.m_nOrientation, 1);
}

TEST(BreakPoint, StatesOfObjects)
{
    CBreakPoint bp;
    bp.AddObject(5, true, wxRect(1, 2, 3, 4));
    // A second state for the same number is kept, not merged. Lookup returns the first, so this
    // one is hidden until the first is removed.
    bp.AddObject(5, false, wxRect(9, 9, 9, 9));
    ASSERT_EQ(bp.m_arrStates.GetCount(), 2u);

    bool visible = false;
    wxRect rect;
    EXPECT_TRUE(bp.GetObjectState(5, visible, rect));
    EXPECT_TRUE(visible);
    EXPECT_EQ(rect, wxRect(1, 2, 3, 4));

    // Removes one state per call, the first match, after which the second one answers.
    bp.RemoveObject(5);
    ASSERT_EQ(bp.m_arrStates.GetCount(), 1u);
    EXPECT_TRUE(bp.GetObjectState(5, visible, rect));
    EXPECT_FALSE(visible);
    EXPECT_EQ(rect, wxRect(9, 9, 9, 9));

    bp.RemoveObject(42); // no state: nothing happens
    EXPECT_EQ(bp.m_arrStates.GetCount(), 1u);
}

TEST(BreakPoint, ObjectWithoutStateFollowsTheHideNewObjectsSetting)
{
    HideNewObjectsGuard guard;
    CBreakPoint bp;
    bp.AddObject(1, true, wxRect(1, 1, 1, 1));
    for (bool hide : {true, false})
    {
        GetAppSettings().m_bHideNewObjects = hide;
        // Starts as the opposite of the expected answer, so a call that left it untouched would
        // fail. The rectangle, by contrast, must stay untouched.
        bool visible = hide;
        wxRect rect(7, 8, 9, 10);
        EXPECT_FALSE(bp.GetObjectState(2, visible, rect));
        EXPECT_EQ(visible, !hide);
        EXPECT_EQ(rect, wxRect(7, 8, 9, 10));
    }
}

TEST(BreakPoint, ClearKeepsTheSizesAndIntegers)
{
    CBreakPoint bp = FilledBreakPoint();
    // Only guides and states are emptied; whoever reuses the object still has its old sizes,
    // reserved integers and orientation.
    bp.Clear();
    EXPECT_EQ(bp.m_arrGuides.GetCount(), 0u);
    EXPECT_EQ(bp.m_arrStates.GetCount(), 0u);
    EXPECT_EQ(bp.m_nMaxWidth, 480);
    EXPECT_EQ(bp.m_nReserved[2], 102);
    EXPECT_EQ(bp.m_nOrientation, CBreakPoint::OrientationPortrait);
}

TEST(BreakPoint, CopiesOwnTheirGuidesAndStates)
{
    CBreakPoint original = FilledBreakPoint();
    CBreakPoint copy(original);
    CBreakPoint assigned;
    // A state that must be gone after the assignment, which replaces the lists instead of adding
    // to them.
    assigned.AddObject(77, true, wxRect());
    assigned = original;
    CBreakPoint& self = assigned;
    assigned = self;

    original.m_arrStates[0].m_rect.x = 1234;
    original.m_arrGuides[0].m_nPosition = 1234;
    // Stored after the original was changed: the literal values below show that neither copy
    // followed it, and these bytes show that both copies agree in every stored field.
    const std::vector<unsigned char> before = StoreRecord(copy);
    for (CBreakPoint* other : {&copy, &assigned})
    {
        ASSERT_EQ(other->m_arrStates.GetCount(), 2u);
        EXPECT_EQ(other->m_arrStates[0].m_rect.x, 10);
        EXPECT_EQ(other->m_arrGuides[0].m_nPosition, 100);
        EXPECT_EQ(other->m_nReserved[3], 103);
        EXPECT_EQ(StoreRecord(*other), before);
    }
}
