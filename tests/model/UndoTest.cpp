// Snapshot undo of pages: the limit of the undo list, the redo list after
// undos and new changes, undo at a breakpoint, and the first change of a page.
#include "ProjectTestSupport.h"

#include "common/TestHelpers.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

using namespace projecttest;
using testutil::Hex;

namespace
{
struct CUndoPage
{
    CUndoPage() : item(AddItem(doc, nullptr, "index", 0)), page(item->m_Page) {}

    // A change of the page followed by its checkpoint, as every command ends.
    void Change(const wxString& title)
    {
        page.m_strTitle = title;
        page.CheckPoint();
    }

    CBriselDoc doc;
    CBriselPageItem* item;
    CBriselPage& page;
};
} // namespace

TEST(Undo, TheUndoListKeepsTheNewest256Snapshots)
{
    CUndoPage p;
    for (int i = 0; i < 300; ++i)
        p.Change(wxString::Format("t%d", i));
    EXPECT_EQ(p.page.m_arrUndo.size(), 256u);
    int undos = 0;
    while (p.page.CanUndo())
    {
        p.page.Undo();
        ++undos;
    }
    EXPECT_EQ(undos, 255);
    // The oldest 44 are gone.
    EXPECT_EQ(p.page.m_strTitle, "t44");
    EXPECT_EQ(p.page.m_arrRedo.size(), 255u);
}

TEST(Undo, OneSnapshotCannotBeUndoneTwoCan)
{
    CUndoPage p;
    p.Change("first");
    EXPECT_FALSE(p.page.CanUndo());
    p.page.Undo();
    EXPECT_EQ(p.page.m_strTitle, "first");
    EXPECT_EQ(p.page.m_arrUndo.size(), 1u);

    p.Change("second");
    EXPECT_TRUE(p.page.CanUndo());
    p.page.Undo();
    EXPECT_EQ(p.page.m_strTitle, "first");
    EXPECT_TRUE(p.page.CanRedo());
}

TEST(Undo, ANewChangeAfterUndoEmptiesTheRedoList)
{
    CUndoPage p;
    p.Change("a");
    p.Change("b");
    p.Change("c");
    p.page.Undo();
    EXPECT_EQ(p.page.m_arrRedo.size(), 1u);
    p.Change("d");
    EXPECT_TRUE(p.page.m_arrRedo.empty());
    EXPECT_FALSE(p.page.CanRedo());
    p.page.Undo();
    EXPECT_EQ(p.page.m_strTitle, "b"); // "c" is gone for good
}

TEST(Undo, UndoTwiceRedoTwiceReturnsToTheLastCheckpoint)
{
    CUndoPage p;
    p.Change("a");
    p.Change("b");
    p.Change("c");
    const std::vector<unsigned char> last = PageBytes(p.page);
    p.page.Undo();
    EXPECT_EQ(p.page.m_strTitle, "b");
    p.page.Undo();
    EXPECT_EQ(p.page.m_strTitle, "a");
    EXPECT_EQ(p.page.m_arrUndo.size(), 1u);
    EXPECT_EQ(p.page.m_arrRedo.size(), 2u);
    p.page.Redo();
    EXPECT_EQ(p.page.m_strTitle, "b");
    p.page.Redo();
    EXPECT_EQ(p.page.m_strTitle, "c");
    EXPECT_EQ(p.page.m_arrUndo.size(), 3u);
    EXPECT_TRUE(p.page.m_arrRedo.empty());
    EXPECT_EQ(Hex(PageBytes(p.page)), Hex(last));
    p.page.Redo(); // nothing left to redo
    EXPECT_EQ(p.page.m_arrUndo.size(), 3u);
}

TEST(Undo, ObjectsGuidesAndEventsComeBackAsTheyWere)
{
    CUndoPage p;
    auto* object = AddObject(p.item, new CProjectTestObject, wxRect(10, 20, 30, 40));
    object->m_nMarker = 1;
    p.page.m_arrGuides.Add(CGuideLine());
    p.page.CheckPoint();
    const std::vector<unsigned char> before = PageBytes(p.page);

    AddObject(p.item, new CProjectTestObject, wxRect(50, 60, 70, 80));
    object->m_rect = wxRect(1, 1, 5, 5);
    p.page.m_arrGuides.DoEmpty();
    p.page.m_arrEvents.Add(CEventEx());
    p.page.CheckPoint();

    p.page.Undo();
    ASSERT_EQ(p.page.m_arrObjects.size(), 1u);
    EXPECT_EQ(p.page.m_arrObjects[0]->m_rect, wxRect(10, 20, 30, 40));
    EXPECT_EQ(p.page.m_arrObjects[0]->m_pDoc, &p.doc);
    EXPECT_EQ(p.page.m_arrObjects[0]->m_pPageItem, p.item);
    EXPECT_EQ(p.page.m_arrGuides.GetCount(), 1u);
    EXPECT_EQ(p.page.m_arrEvents.GetCount(), 0u);
    EXPECT_EQ(Hex(PageBytes(p.page)), Hex(before));

    p.page.Redo();
    EXPECT_EQ(p.page.m_arrObjects.size(), 2u);
    EXPECT_EQ(p.page.m_arrObjects[0]->m_rect, wxRect(1, 1, 5, 5));
}

TEST(Undo, UndoWhileABreakpointIsShownComesBackToItWithItsPositions)
{
    CUndoPage p;
    CBriselObject* object = AddObject(p.item, new CProjectTestObject, wxRect(10, 10, 100, 50));
    CBreakPoint narrow;
    narrow.m_nMaxWidth = 480;
    narrow.m_nPageWidth = 480;
    narrow.AddObject(object->m_nObjectID, true, wxRect(0, 0, 100, 50));
    p.page.m_arrBreakPoints.Add(narrow);
    p.page.CheckPoint();

    p.page.SelectBreakpoint(0);
    ASSERT_EQ(p.page.m_nCurrentBreakpoint, 0);
    ASSERT_EQ(object->m_rect, wxRect(0, 0, 100, 50));
    object->m_rect = wxRect(5, 200, 100, 50); // moved at the breakpoint
    p.page.CheckPoint();
    // The checkpoint leaves the page showing the breakpoint, the object where it was moved.
    EXPECT_EQ(p.page.m_nCurrentBreakpoint, 0);
    EXPECT_EQ(object->m_rect, wxRect(5, 200, 100, 50));
    EXPECT_EQ(p.page.m_sizePage.x, 480);

    object->m_rect = wxRect(300, 300, 100, 50);
    p.page.CheckPoint();
    p.page.Undo();
    EXPECT_EQ(p.page.m_nCurrentBreakpoint, 0);
    ASSERT_EQ(p.page.m_arrObjects.size(), 1u);
    EXPECT_EQ(p.page.m_arrObjects[0]->m_rect, wxRect(5, 200, 100, 50));
    EXPECT_EQ(p.page.m_sizePage.x, 480);

    // The default layout is as it was before the breakpoint was shown.
    p.page.SelectBreakpoint(-1);
    EXPECT_EQ(p.page.m_arrObjects[0]->m_rect, wxRect(10, 10, 100, 50));
    EXPECT_EQ(p.page.m_sizePage.x, 994);
}

TEST(Undo, TheFirstChangeOnAnyPageCanBeUndone)
{
    CBriselDoc doc;
    AddItem(doc, nullptr, "index", 0);
    CBriselPageItem* other = AddItem(doc, nullptr, "other", 1);
    CBriselPage& page = other->m_Page;
    page.m_strTitle = "Unchanged";
    const wxDateTime lastChange = page.m_dtLastChange;

    // Showing the page takes the baseline, without counting as a change.
    page.EnsureUndoBaseline();
    EXPECT_EQ(page.m_arrUndo.size(), 1u);
    EXPECT_EQ(page.m_dtLastChange, lastChange);
    page.EnsureUndoBaseline(); // shown again: nothing more
    EXPECT_EQ(page.m_arrUndo.size(), 1u);

    page.m_strTitle = "Changed";
    page.CheckPoint();
    EXPECT_NE(page.m_dtLastChange, lastChange);
    ASSERT_TRUE(page.CanUndo());
    page.Undo();
    EXPECT_EQ(page.m_strTitle, "Unchanged");
}

TEST(Undo, APageWithoutDocumentStoresNothing)
{
    CBriselPageItem item; // not in any project
    item.m_Page.CheckPoint();
    item.m_Page.EnsureUndoBaseline();
    EXPECT_TRUE(item.m_Page.m_arrUndo.empty());
    item.m_Page.Undo();
    item.m_Page.Redo();
}

TEST(Undo, ASnapshotCanBeLoadedAgainAndAgain)
{
    CUndoPage p;
    AddObject(p.item, new CProjectTestObject, wxRect(1, 2, 3, 4));
    p.Change("kept");
    wxMemoryOutputStream* snapshot = p.page.m_arrUndo.front();
    const wxFileOffset length = snapshot->GetLength();
    for (int i = 0; i < 3; ++i)
    {
        p.page.m_strTitle = "changed";
        p.page.Load(snapshot);
        EXPECT_EQ(p.page.m_strTitle, "kept");
        EXPECT_EQ(p.page.m_arrObjects.size(), 1u);
    }
    EXPECT_EQ(snapshot->GetLength(), length);
}

TEST(Undo, SnapshotsOfAPageThatGrowsAndShrinksHoldItsRecord)
{
    // Titles from empty to far larger than the room kept for the next
    // snapshot, past the limit of the list, so that the memory of dropped
    // snapshots is reused for smaller and for larger ones.
    CUndoPage p;
    std::vector<std::vector<unsigned char>> records;
    for (int i = 0; i < 300; ++i)
    {
        const size_t length = i % 7 == 3 ? 60000 + 1000 * static_cast<size_t>(i) : static_cast<size_t>(i * 37 % 500);
        p.Change(wxString('x', length));
        records.push_back(PageBytes(p.page));
    }
    ASSERT_EQ(p.page.m_arrUndo.size(), 256u);
    for (size_t k = 0; k < p.page.m_arrUndo.size(); ++k)
    {
        const wxMemoryOutputStream* snapshot = p.page.m_arrUndo[k];
        std::vector<unsigned char> bytes(static_cast<size_t>(snapshot->GetLength()));
        snapshot->CopyTo(bytes.data(), bytes.size());
        EXPECT_TRUE(bytes == records[records.size() - 1 - k]) << k;
    }
}
