// The one way an edit of a page ends: one undo step and the modified flags
// for a change, nothing for an edit that changed nothing or was cancelled;
// undo gives back the page as it was before, redo as it was after.
#include "ProjectTestSupport.h"

#include "common/TestHelpers.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "model/PageChange.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

#include <functional>
#include <vector>

using namespace projecttest;

namespace
{
struct SChangePage
{
    SChangePage() : item(AddItem(doc, nullptr, "index", 0)), page(item->m_Page)
    {
        box = AddObject(item, new CProjectTestObject, wxRect(10, 20, 100, 50));
        page.m_strTitle = "Welcome";
        doc.Modify(false);
    }

    CBriselDoc doc;
    CBriselPageItem* item;
    CBriselPage& page;
    CProjectTestObject* box;
};

std::vector<unsigned char> PageRecord(CBriselPage& page)
{
    wxMemoryOutputStream stream;
    page.Store(&stream);
    return testutil::StreamBytes(stream);
}

// The record as the commit found the page: marking it modified comes after
// the step is taken, as after every checkpoint.
std::vector<unsigned char> RecordAtCommit(CBriselPage& page, bool htmlModifiedBefore)
{
    const bool modified = page.IsHtmlModified();
    page.SetHtmlModified(htmlModifiedBefore);
    std::vector<unsigned char> record = PageRecord(page);
    page.SetHtmlModified(modified);
    return record;
}

std::vector<unsigned char> Newest(const CBriselPage& page)
{
    return page.m_arrUndo.empty() ? std::vector<unsigned char>() : testutil::StreamBytes(*page.m_arrUndo.front());
}

// Publishing leaves the pages unmodified without an undo step.
void Publish(SChangePage& p)
{
    p.page.SetHtmlModified(false);
    p.page.SetAssetsModified(false);
    p.doc.Modify(false);
}

void Nothing(SChangePage&) {}

// Records what a commit asks of the windows.
class CSizeUi : public CBriselUi
{
public:
    CSizeUi() { CBriselUi::Install(this); }
    ~CSizeUi() override { CBriselUi::Install(nullptr); }
    void SetPageSize(CBriselDoc* /*doc*/, const wxSize& size) override { m_sizes.push_back(size); }
    std::vector<wxSize> m_sizes;
};
} // namespace

TEST(PageChange, AChangeIsOneStepThatUndoAndRedoWalk)
{
    struct SCase
    {
        const char* name;
        std::function<void(SChangePage&)> before; // what happened to the page before the edit
        std::function<void(SChangePage&)> edit;
        bool commit; // false: the dialog was cancelled
        bool changes;
        // Changed: the edit tells that it changed the page, whose snapshot
        // is written later; then what happens before it is written.
        int flags = 0;
        std::function<void(SChangePage&)> later = Nothing;
    };
    const SCase cases[] = {
        {"title typed", Nothing, [](SChangePage& p) { p.page.m_strTitle = "Hello"; }, true, true},
        {"object moved", Nothing, [](SChangePage& p) { p.box->m_rect.Offset(5, 0); }, true, true},
        {"object added", Nothing,
         [](SChangePage& p) { AddObject(p.item, new CProjectTestObject, wxRect(0, 0, 5, 5)); }, true, true},
        {"same title typed again", Nothing, [](SChangePage& p) { p.page.m_strTitle = "Welcome"; }, true, false},
        {"moved and moved back", Nothing,
         [](SChangePage& p) {
             p.box->m_rect.Offset(5, 0);
             p.box->m_rect.Offset(-5, 0);
         },
         true, false},
        {"nothing changed after publishing", Publish, Nothing, true, false},
        {"title typed after publishing", Publish, [](SChangePage& p) { p.page.m_strTitle = "Hello"; }, true, true},
        {"cancelled", Nothing, Nothing, false, false},
        {"title typed, told", Nothing, [](SChangePage& p) { p.page.m_strTitle = "Hello"; }, true, true,
         CPageChange::Changed},
        {"title typed after publishing, told, published again before its snapshot", Publish,
         [](SChangePage& p) { p.page.m_strTitle = "Hello"; }, true, true, CPageChange::Changed, Publish},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SChangePage p;
        p.page.EnsureUndoBaseline();
        c.before(p);
        const std::vector<unsigned char> before = Newest(p.page);
        const size_t snapshots = p.page.GetStepCount();
        const bool wasHtmlModified = p.page.IsHtmlModified();

        CPageChange change(&p.doc, p.item);
        c.edit(p);
        if (c.commit)
        {
            EXPECT_EQ(change.Commit(CPageChange::Refresh | c.flags), c.changes);
        }

        EXPECT_EQ(p.page.GetStepCount(), snapshots + (c.changes ? 1 : 0));
        EXPECT_EQ(p.page.HasDeferredSnapshot(), (c.flags & CPageChange::Changed) != 0);
        EXPECT_EQ(p.doc.IsModified(), c.changes);
        EXPECT_EQ(p.page.IsHtmlModified(), c.changes || wasHtmlModified);
        if (!c.changes)
            continue;
        EXPECT_NE(p.page.m_dtLastChange, FixedDate());
        // The step holds the page as it stood at the commit, change date included.
        const std::vector<unsigned char> after = RecordAtCommit(p.page, wasHtmlModified);
        c.later(p);
        p.page.TakeDeferredSnapshot();
        EXPECT_EQ(Newest(p.page), after);
        ASSERT_TRUE(p.page.CanUndo());
        p.page.Undo();
        EXPECT_EQ(PageRecord(p.page), before);
        ASSERT_TRUE(p.page.CanRedo());
        p.page.Redo();
        EXPECT_EQ(PageRecord(p.page), after);
    }
}

TEST(PageChange, EditsInARowGiveOneStepPerChangeOnly)
{
    SChangePage p;
    // Each edit: the title typed (null: an edit that touches nothing),
    // whether that changes the page, and whether the site is published
    // afterwards (the modified flags move without an undo step).
    const struct
    {
        const char* title;
        bool changes;
        bool publish;
    } edits[] = {{"A", true, false},     {nullptr, false, false}, {"B", true, false}, {nullptr, false, true},
                 {nullptr, false, false}, {"C", true, false},      {"C", false, false}};
    std::vector<std::vector<unsigned char>> states;
    for (const auto& e : edits)
    {
        SCOPED_TRACE(e.title ? e.title : "(nothing)");
        CPageChange change(&p.doc, p.item);
        if (e.title)
            p.page.m_strTitle = e.title;
        const bool wasHtmlModified = p.page.IsHtmlModified();
        EXPECT_EQ(change.Commit(0), e.changes);
        if (e.changes)
        {
            states.push_back(Newest(p.page));
            EXPECT_EQ(states.back(), RecordAtCommit(p.page, wasHtmlModified));
        }
        if (e.publish)
            Publish(p);
    }
    ASSERT_EQ(states.size(), 3u);
    ASSERT_EQ(p.page.m_arrUndo.size(), 4u); // the page before the first edit, and one per change
    p.page.Undo();
    EXPECT_EQ(PageRecord(p.page), states[1]);
    p.page.Undo();
    EXPECT_EQ(PageRecord(p.page), states[0]);
    p.page.Undo();
    EXPECT_EQ(p.page.m_strTitle, "Welcome");
    EXPECT_FALSE(p.page.CanUndo());
}

TEST(PageChange, AGeometryChangeSizesAPageThatFollowsItsObjects)
{
    CSizeUi ui;
    SChangePage p;
    p.page.m_bAutoPageSize = true;
    CPageChange change(&p.doc, p.item);
    p.box->m_rect.SetWidth(900);
    EXPECT_TRUE(change.Commit(CPageChange::Geometry));
    ASSERT_EQ(ui.m_sizes.size(), 1u);
    EXPECT_EQ(ui.m_sizes[0], p.page.CalculatePageSize());

    // A page of fixed size keeps it.
    p.page.m_bAutoPageSize = false;
    CPageChange fixed(&p.doc, p.item);
    p.box->m_rect.SetWidth(800);
    EXPECT_TRUE(fixed.Commit(CPageChange::Geometry));
    EXPECT_EQ(ui.m_sizes.size(), 1u);
}
