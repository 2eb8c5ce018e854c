/*
 * Pins the archive layout of CHotSpot and CPopupWindowInfo, meaning the order and type of the
 * stored items, and how loading deals with damaged data. The tests store a record to bytes and
 * read the items back one at a time, so a changed order shows even when storing and loading still
 * agree with each other. Whole records are also loaded and stored again, and the bytes compared.
 */
#include "model/HotSpot.h"
#include "model/PopupWindowInfo.h"

#include "common/ArchiveTestHelpers.h"

#include <gtest/gtest.h>

using namespace testutil;

TEST(HotSpot, NewHotSpotIsSixZerosThreeEmptyTextsAndNoPoints)
{
    CHotSpot fresh;
    const std::vector<unsigned char> bytes = StoreRecord(fresh);
    // One letter per stored item: six ints, three texts and the point count, after which nothing
    // follows when there are no points.
    EXPECT_EQ(ArchiveItemTypes(bytes), "iiiiiisssi");
    // Filled with values other than the expected ones, so that an item that is not read cannot
    // pass as zero or empty.
    std::vector<int> ints(6, -1);
    std::vector<wxString> texts(3, "x");
    int count = -1;
    ASSERT_TRUE(LoadWith(bytes, 305, [&](wxSerialize& ar) {
        for (int& v : ints)
            ar >> v;
        for (wxString& t : texts)
            ar >> t;
        ar >> count;
    }));
    EXPECT_EQ(ints, std::vector<int>(6, 0));
    EXPECT_EQ(texts, std::vector<wxString>(3, wxString()));
    EXPECT_EQ(count, 0);
}

TEST(HotSpot, UrlIsStoredBeforeTitleAndPointsLast)
{
    CHotSpot spot;
    spot.m_nShape = CHotSpot::ShapePolygon;
    spot.m_nLeft = 1;
    spot.m_nTop = 2;
    spot.m_nWidth = 3;
    spot.m_nHeight = 4;
    spot.m_nRadius = 5;
    spot.m_strTitle = "Title";
    spot.m_strURL = "http://example.com/";
    spot.m_strTarget = "_blank";
    spot.m_arrPoints.Add(wxPoint(0, 0));
    spot.m_arrPoints.Add(wxPoint(-10, 20));
    spot.m_arrPoints.Add(wxPoint(30, 40));
    const std::vector<unsigned char> bytes = StoreRecord(spot);
    // Each point is a single item after the count, so three points add three letters.
    EXPECT_EQ(ArchiveItemTypes(bytes), "iiiiiisssiIII");

    wxString first, second;
    ASSERT_TRUE(LoadWith(bytes, 305, [&](wxSerialize& ar) {
        int skip;
        for (int i = 0; i < 6; ++i)
            ar >> skip;
        ar >> first >> second;
    }));
    EXPECT_EQ(first, "http://example.com/");
    EXPECT_EQ(second, "Title");

    // Reading into a hot spot that has points replaces them.
    CHotSpot loaded;
    // Five old points against three stored ones: a load that appended would end with eight.
    loaded.m_arrPoints.Add(wxPoint(99, 99), 5);
    ASSERT_TRUE(LoadRecord(bytes, loaded, 100));
    EXPECT_EQ(loaded.m_nShape, CHotSpot::ShapePolygon);
    EXPECT_EQ(loaded.m_nRadius, 5);
    EXPECT_EQ(loaded.m_strTitle, "Title");
    EXPECT_EQ(loaded.m_strURL, "http://example.com/");
    EXPECT_EQ(loaded.m_strTarget, "_blank");
    ASSERT_EQ(loaded.m_arrPoints.GetCount(), 3u);
    EXPECT_EQ(loaded.m_arrPoints[1], wxPoint(-10, 20));
    // Storing the loaded spot again covers left, top, width, height and the other two points,
    // which are not compared above.
    EXPECT_EQ(StoreRecord(loaded), bytes);
}

TEST(HotSpot, DamagedPointCountStopsTheLoad)
{
    CHotSpot spot;
    std::vector<unsigned char> bytes = FirstArchiveItems(StoreRecord(spot), 9);
    // The nine items kept are the six ints and three texts; the count of 0 is replaced by
    // 2147483647 with no points behind it. The load has to fail and leave no points, not even the
    // old one.
    AppendIntItem(bytes, 0x7FFFFFFF);
    CHotSpot loaded;
    loaded.m_arrPoints.Add(wxPoint(1, 1));
    EXPECT_FALSE(LoadRecord(bytes, loaded));
    EXPECT_EQ(loaded.m_arrPoints.GetCount(), 0u);
}

TEST(HotSpot, CopiesOwnTheirPoints)
{
    CHotSpot original;
    original.m_strURL = "a.html";
    original.m_arrPoints.Add(wxPoint(1, 2), 2);
    CHotSpot copy(original);
    CHotSpot assigned;
    assigned.m_arrPoints.Add(wxPoint(5, 5), 4);
    assigned = original;
    // Changed after both copies were made, so points shared with the original would read 100 in
    // them.
    original.m_arrPoints[0].x = 100;
    for (const CHotSpot* other : {&copy, &assigned})
    {
        EXPECT_EQ(other->m_strURL, "a.html");
        ASSERT_EQ(other->m_arrPoints.GetCount(), 2u);
        EXPECT_EQ(other->m_arrPoints[0], wxPoint(1, 2));
    }
}

TEST(PopupWindowInfo, NewRecordIsFourEmptyTextsAndSixFalseSwitches)
{
    CPopupWindowInfo fresh;
    bool result = false;
    const std::vector<unsigned char> bytes = StoreWith([&](wxSerialize& ar) { result = fresh.Serialize(ar); });
    EXPECT_TRUE(result);
    EXPECT_EQ(ArchiveItemTypes(bytes), "ssssbbbbbb");
    EXPECT_EQ(Hex(bytes), "00 00 00 00 00 00 00 01 73 00 00 00 00 73 00 00 00 00 73 00 00 00 00 73 00 00 00 00 "
                          "62 00 62 00 62 00 62 00 62 00 62 00");
}

TEST(PopupWindowInfo, SwitchesKeepTheirOrder)
{
    // One switch on at a time, so a swapped pair would show.
    for (int on = 0; on < 6; ++on)
    {
        CPopupWindowInfo info;
        info.m_strLeft = "-1";
        info.m_strTop = "10";
        info.m_strWidth = "640";
        info.m_strHeight = "480";
        // Listed in the order in which the archive must hold them: with on = 2 only the menu bar
        // is set, and only stored[2] may be true.
        bool* switches[] = {&info.m_bResizable, &info.m_bLocationBar, &info.m_bMenuBar,
                            &info.m_bScrollBars, &info.m_bStatusBar, &info.m_bToolBar};
        *switches[on] = true;

        std::vector<bool> stored(6);
        ASSERT_TRUE(LoadWith(StoreRecord(info), 305, [&](wxSerialize& ar) {
            wxString skip;
            for (int i = 0; i < 4; ++i)
                ar >> skip;
            for (size_t i = 0; i < 6; ++i)
            {
                // The elements of a vector of bool are not real bool objects, so the value is read
                // into a local first.
                bool v = false;
                ar >> v;
                stored[i] = v;
            }
        }));
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(stored[i], i == on) << on;

        CPopupWindowInfo loaded;
        bool result = false;
        ASSERT_TRUE(LoadWith(StoreRecord(info), 305, [&](wxSerialize& ar) { result = loaded.Serialize(ar); }));
        EXPECT_TRUE(result);
        EXPECT_EQ(loaded.m_strLeft, "-1");
        EXPECT_EQ(loaded.m_strHeight, "480");
        EXPECT_EQ(StoreRecord(loaded), StoreRecord(info));
    }
}

TEST(PopupWindowInfo, SerializeReportsABrokenArchive)
{
    CPopupWindowInfo info;
    // Keeps the four texts and the first switch, so the archive ends before the second. result
    // starts as true, so only a false return from Serialize can satisfy the check.
    std::vector<unsigned char> cut = FirstArchiveItems(StoreRecord(info), 5);
    CPopupWindowInfo loaded;
    bool result = true;
    LoadWith(cut, 305, [&](wxSerialize& ar) { result = loaded.Serialize(ar); });
    EXPECT_FALSE(result);
}
