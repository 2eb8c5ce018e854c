// Master pages: a change of a page reaches the pages that show it through an
// embedded-page object (their HTML, the object's size in the right layout),
// the room a master page's objects make for a page's content in each
// breakpoint, what lies behind an object, and the bookmark and frame lists.
#include "ModelTestKinds.h"

#include "common/TestHelpers.h"
#include "model/BreakPoint.h"
#include "model/PageHelpers.h"
#include "objects/drawing/DrawLine.h"
#include "objects/script/WebBookmark.h"
#include "objects/master/WebContentPlaceHolder.h"
#include "objects/master/WebEmbeddedPage.h"
#include "objects/master/WebInlineFrame.h"

#include <gtest/gtest.h>

#include <climits>

#include <wx/brush.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/pen.h>

using namespace modeltest;

namespace
{
// An embedded-page object that records each refit (its page fits it to the
// page it shows through MoveTo) with the locked flag it saw.
class CFittedPage : public CWebEmbeddedPage
{
public:
    explicit CFittedPage(int pageId, const wxRect& rect = wxRect(10, 20, 100, 50))
    {
        m_strPage = wxString::Format("smartlink://page%05d", pageId);
        m_rect = rect;
    }
    // Records the call and moves nothing: m_rect keeps the value from the constructor. A test can
    // therefore tell a live refit (an entry here) from a change to a stored layout (a new
    // rectangle in a breakpoint's state), and a second refit hands over the same rectangle again.
    void MoveTo(const wxRect& rect, CBriselView* /*view*/) override
    {
        m_arrMoves.push_back(rect);
        // Taken during the call, because the flag is put back afterwards and a test could not see
        // from outside that the object was unlocked in between.
        m_arrLocked.push_back(m_bLocked);
    }
    // Runs parallel to m_arrLocked: the same index in both belongs to the same call. Entries add
    // up over a whole test, so later checks compare with the running total.
    std::vector<wxRect> m_arrMoves;
    std::vector<bool> m_arrLocked;
};

// Makes a layout without any object states. The tests use it bare for the master, where just the
// width matters for the match with a page's layout.
CBreakPoint Breakpoint(int maxWidth, int orientation = CBreakPoint::OrientationNone)
{
    CBreakPoint breakpoint;
    breakpoint.m_nMaxWidth = maxWidth;
    breakpoint.m_nOrientation = orientation;
    return breakpoint;
}

// A breakpoint that stores the object at a place of its own.
CBreakPoint BreakpointWith(int maxWidth, CBriselObject* object, const wxRect& rect)
{
    CBreakPoint breakpoint = Breakpoint(maxWidth);
    // The state is tied to the object by its id, which is read here. The object must have its
    // final id by now, so Put comes before this call.
    breakpoint.AddObject(object->m_nObjectID, true, rect);
    return breakpoint;
}

// Places an object on a page directly, without the document's own Add, so the test picks the id
// and adding sets no modified flag. The order of the calls is the drawing order. The item needs
// its page linked to a document first, as MakeNode does, since the object takes its document from
// there.
template <class T>
T* Put(CBriselPageItem* item, T* object, int objectId)
{
    object->m_pDoc = item->m_Page.m_pDoc;
    object->m_pPageItem = item;
    object->m_nObjectID = objectId;
    item->m_Page.m_arrObjects.push_back(object);
    return object;
}

// A page object that paints its rectangle in its fill colour.
class CPaintedBox : public CBriselObject
{
public:
    CPaintedBox(const wxRect& rect, const wxColour& colour) : CBriselObject(rect) { m_colFill = colour; }
    void Draw(wxDC* dc) override
    {
        dc->SetBrush(wxBrush(m_colFill));
        // Without an outline the pixels on the rectangle's edge have the fill colour too, so a
        // colour test may look at any pixel of the box.
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->DrawRectangle(m_rect);
    }
};

// A master page M and a page A that shows it, both unchanged.
struct SSite
{
    CBriselDoc doc;
    CBriselPageItem* master;
    CBriselPageItem* page;
    // The ids matter: references in the tests name the master as page 1 and the other page as page
    // 2. Both nodes are at the top level, master first.
    SSite()
    {
        master = MakeNode(doc, nullptr, "master", 1);
        page = MakeNode(doc, nullptr, "page", 2);
    }
    // Clears the HTML flags of these two pages and leaves the document's own modified flag alone.
    // Call it after the set-up and right before the step under test, so that a flag seen later
    // comes from that step.
    void Clean()
    {
        master->m_Page.SetHtmlModified(false);
        page->m_Page.SetHtmlModified(false);
    }
};
} // namespace

TEST(MasterPages, ReferenceTestReadsThePageIdAfterTheMarker)
{
    SSite site;
    struct SCase
    {
        const char* reference;
        bool shows;
    };
    const SCase cases[] = {
        {"smartlink://page00001", true},  {"smartlink://page00001#top", true}, {"./smartlink://page00001", true},
        {"smartlink://page00002", false}, {"smartlink://page1", true},         {"smartlink://page", false},
        {"master.html", false},           {"", false},                         {"smartlink://page0000100", true},
    };
    for (const SCase& c : cases)
    {
        CBriselPageItem* holder = MakeNode(site.doc, nullptr, "holder", 9);
        CFittedPage* object = Put(holder, new CFittedPage(0), 0);
        // Replaces the reference that the constructor built, so that odd spellings can be tried
        // which the padded format cannot produce.
        object->m_strPage = c.reference;
        EXPECT_EQ(site.doc.HasMasterPage(site.master, holder), c.shows) << c.reference;
        // MakeNode appended the holder last, so pop_back takes out exactly this node. It has to
        // leave the list before the delete, or the document would keep a pointer to a freed page
        // into the next case and its own clean-up.
        site.doc.m_arrPageItems.pop_back();
        delete holder;
    }
}

// The first argument is the page that may be shown, the second the page whose objects are
// searched. The search covers the second page's own object list and does not go down into its
// child pages.
TEST(MasterPages, HasMasterPageLooksOnlyAtThePagesOwnEmbeddedPageObjects)
{
    SSite site;
    EXPECT_FALSE(site.doc.HasMasterPage(site.master, site.page)); // no objects
    Put(site.page, new CTestBox, 0);
    EXPECT_FALSE(site.doc.HasMasterPage(site.master, site.page)); // other kinds are ignored

    CBriselPageItem* child = MakeNode(site.doc, site.page, "child", 3);
    Put(child, new CFittedPage(1), 0);
    EXPECT_FALSE(site.doc.HasMasterPage(site.master, site.page)); // a page below does not count
    EXPECT_TRUE(site.doc.HasMasterPage(site.master, child));

    // The master now holds an object that does refer to page 1, yet the answer for the master
    // against itself stays false. This keeps a page's own change from refitting it again. A null
    // page also gives false.
    Put(site.master, new CFittedPage(1), 0);
    EXPECT_FALSE(site.doc.HasMasterPage(site.master, site.master));
    EXPECT_FALSE(site.doc.HasMasterPage(site.master, nullptr));
}

TEST(MasterPages, EditingTheMasterRefitsAndMarksThePageThatShowsIt)
{
    // Declared before the site, so it is destroyed after it: the window layer is still installed
    // while the document is taken down.
    CTestUi ui;
    SSite site;
    CFittedPage* object = Put(site.page, new CFittedPage(1), 0);
    object->m_bLocked = true;
    CTestBox* other = Put(site.page, new CTestBox(wxRect(0, 0, 5, 5)), 1);
    // Both the document's flag and the two pages' flags are reset after the objects are in place.
    // Otherwise the checks below could pass on flags left over from the set-up.
    site.doc.Modify(false);
    site.Clean();

    // One call does three things that are checked below: it marks the document, marks the master,
    // and passes the change on to the page that shows the master.
    site.doc.SetModified(site.master);

    EXPECT_TRUE(site.doc.IsModified());
    EXPECT_TRUE(site.master->m_Page.IsHtmlModified());
    EXPECT_TRUE(site.page->m_Page.IsHtmlModified());
    // Refitted with its own rectangle, unlocked for the call, locked again.
    ASSERT_EQ(object->m_arrMoves.size(), 1u);
    EXPECT_EQ(object->m_arrMoves[0], wxRect(10, 20, 100, 50));
    // The flag recorded inside MoveTo is compared with the flag after the call. Together they show
    // that the lock is lifted just for the refit, so a locked object still follows the page it
    // shows.
    EXPECT_FALSE(object->m_arrLocked[0]);
    EXPECT_TRUE(object->m_bLocked);
    EXPECT_EQ(other->m_rect, wxRect(0, 0, 5, 5));
}

TEST(MasterPages, APageThatShowsTheMasterTwiceRefitsBothObjects)
{
    SSite site;
    CFittedPage* first = Put(site.page, new CFittedPage(1), 0);
    CFittedPage* second = Put(site.page, new CFittedPage(1, wxRect(0, 300, 10, 10)), 1);
    // Refers to page 7, which is not in this document. The refit is chosen for each object by its
    // reference, so sharing a page with two matching objects is not enough to be refitted.
    CFittedPage* elsewhere = Put(site.page, new CFittedPage(7), 2);

    site.doc.MasterPageSetModified(site.master, nullptr);
    EXPECT_EQ(first->m_arrMoves.size(), 1u);
    EXPECT_EQ(second->m_arrMoves.size(), 1u);
    EXPECT_TRUE(elsewhere->m_arrMoves.empty());
}

TEST(MasterPages, PagesThatDoNotShowTheMasterAreLeftAlone)
{
    SSite site;
    // The page does hold an embedded-page object, but for another page id. The kind of object
    // alone must not get the page marked.
    Put(site.page, new CFittedPage(7), 0);
    site.Clean();
    site.doc.MasterPageSetModified(site.master, nullptr);
    EXPECT_FALSE(site.page->m_Page.IsHtmlModified());
    EXPECT_FALSE(site.master->m_Page.IsHtmlModified()); // the caller marks the master itself
}

// The walk has to enter folders, folders within folders, and the children of ordinary pages, the
// changed master's included. Here "deep" sits two folders down and "below" hangs under the master,
// and each is refitted once. "unrelated" shares a folder with them but has no object that shows
// the master.
TEST(MasterPages, PagesInFoldersAndBelowTheMasterItselfAreReached)
{
    SSite site;
    CBriselPageItem* folder = MakeNode(site.doc, nullptr, "folder", 3, true);
    CBriselPageItem* sub = MakeNode(site.doc, folder, "sub", 4, true);
    CBriselPageItem* deep = MakeNode(site.doc, sub, "deep", 5);
    CBriselPageItem* below = MakeNode(site.doc, site.master, "below", 6);
    CBriselPageItem* unrelated = MakeNode(site.doc, folder, "unrelated", 7);
    CFittedPage* deepObject = Put(deep, new CFittedPage(1), 0);
    CFittedPage* belowObject = Put(below, new CFittedPage(1), 0);
    // The master showing itself is not refitted by its own change.
    CFittedPage* selfObject = Put(site.master, new CFittedPage(1), 0);

    site.doc.MasterPageSetModified(site.master, nullptr);
    EXPECT_TRUE(deep->m_Page.IsHtmlModified());
    EXPECT_EQ(deepObject->m_arrMoves.size(), 1u);
    EXPECT_TRUE(below->m_Page.IsHtmlModified());
    EXPECT_EQ(belowObject->m_arrMoves.size(), 1u);
    EXPECT_FALSE(unrelated->m_Page.IsHtmlModified());
    EXPECT_TRUE(selfObject->m_arrMoves.empty());
}

// The same walk, started through SetModified instead of a direct call to MasterPageSetModified.
TEST(MasterPages, ChangingAPageMarksThePagesInSubFoldersThatShowIt)
{
    SSite site;
    CBriselPageItem* folder = MakeNode(site.doc, nullptr, "folder", 3, true);
    CBriselPageItem* sub = MakeNode(site.doc, folder, "sub", 4, true);
    CBriselPageItem* deep = MakeNode(site.doc, sub, "deep", 5);
    CBriselPageItem* other = MakeNode(site.doc, sub, "other", 6);
    CFittedPage* object = Put(deep, new CFittedPage(1), 0);
    Put(other, new CFittedPage(2), 0); // shows another page

    site.doc.SetModified(site.master);
    EXPECT_TRUE(deep->m_Page.IsHtmlModified());
    EXPECT_EQ(object->m_arrMoves.size(), 1u);
    EXPECT_FALSE(other->m_Page.IsHtmlModified());
    // This is page 2, the one that "other" shows. Page 2 itself was not changed and does not show
    // the master, so neither it nor "other" is marked.
    EXPECT_FALSE(site.page->m_Page.IsHtmlModified());
}

// The layouts of the two pages are matched by breakpoint width, not by position in the array. With
// the master at 480 and the page elsewhere, the page's stored 480 layout is resized; with both at
// 480, the object is refitted live; with no 480 or 768 partner on the page, no rectangle changes.
TEST(MasterPages, MasterAtABreakpointUpdatesOnlyTheMatchingStoredLayoutOfThePage)
{
    SSite site;
    CFittedPage* object = Put(site.page, new CFittedPage(1), 0);
    site.master->m_Page.m_arrBreakPoints.Add(Breakpoint(768));
    site.master->m_Page.m_arrBreakPoints.Add(Breakpoint(480));
    // An index into m_arrBreakPoints, not a width: 1 is the 480 layout added second. The page is
    // left in its default layout, for which the index is -1.
    site.master->m_Page.m_nCurrentBreakpoint = 1;
    site.page->m_Page.m_arrBreakPoints.Add(BreakpointWith(768, object, wxRect(1, 2, 30, 40)));
    site.page->m_Page.m_arrBreakPoints.Add(BreakpointWith(480, object, wxRect(5, 6, 70, 80)));
    site.Clean();

    site.doc.MasterPageSetModified(site.master, nullptr);

    // The page shows its default layout: nothing live, its 480 px layout
    // takes the size the shown page needs; position and visibility stay.
    EXPECT_TRUE(object->m_arrMoves.empty());
    // The size is asked from the object itself, so the test does not depend on a fixed number for
    // what the shown page needs.
    const wxSize needed = object->GetBoundingSize();
    EXPECT_EQ(site.page->m_Page.m_arrBreakPoints[1].m_arrStates[0].m_rect, wxRect(5, 6, needed.x, needed.y));
    EXPECT_EQ(site.page->m_Page.m_arrBreakPoints[0].m_arrStates[0].m_rect, wxRect(1, 2, 30, 40));
    EXPECT_TRUE(site.page->m_Page.IsHtmlModified());

    // Shown at 480 px as well: refitted live instead.
    site.page->m_Page.m_arrBreakPoints[1].m_arrStates[0].m_rect = wxRect(5, 6, 70, 80);
    // The stored 480 rectangle was just set back to 70 by 80, so the check after the call can tell
    // that the live refit left the stored layout alone.
    site.page->m_Page.m_nCurrentBreakpoint = 1;
    site.doc.MasterPageSetModified(site.master, nullptr);
    EXPECT_EQ(object->m_arrMoves.size(), 1u);
    EXPECT_EQ(site.page->m_Page.m_arrBreakPoints[1].m_arrStates[0].m_rect, wxRect(5, 6, 70, 80));

    // A master breakpoint the page lacks changes nothing but the flag.
    site.master->m_Page.m_nCurrentBreakpoint = 0;
    // Removing the 768 layout moves the 480 layout from index 1 to index 0, which is why the last
    // rectangle check reads entry 0.
    site.page->m_Page.m_arrBreakPoints.RemoveAt(0);
    // Index 1 no longer exists after the removal, so the page must go back to the default layout
    // before the document looks at it again.
    site.page->m_Page.m_nCurrentBreakpoint = -1;
    site.Clean();
    site.doc.MasterPageSetModified(site.master, nullptr);
    // Still the one move from the step before: the count runs over the whole test, so 1 here means
    // that this call added none.
    EXPECT_EQ(object->m_arrMoves.size(), 1u);
    EXPECT_EQ(site.page->m_Page.m_arrBreakPoints[0].m_arrStates[0].m_rect, wxRect(5, 6, 70, 80));
    EXPECT_TRUE(site.page->m_Page.IsHtmlModified());
}

// The master is in its default layout and the page shows 768. While the master has no 768 layout,
// its default one is what the page shows at that width, so the object is refitted live and the
// page's stored default layout takes the new size as well.
TEST(MasterPages, PageAtABreakpointTheMasterLacksIsRefittedAndItsDefaultLayoutUpdated)
{
    SSite site;
    CFittedPage* object = Put(site.page, new CFittedPage(1), 0);
    site.page->m_Page.m_arrBreakPoints.Add(BreakpointWith(768, object, wxRect(1, 2, 30, 40)));
    // Uses id 0, the id given to the object by Put. A state with another id would not belong to
    // this object and would keep its rectangle.
    site.page->m_Page.m_DefaultLayout.AddObject(0, true, wxRect(7, 8, 90, 90));
    site.page->m_Page.m_nCurrentBreakpoint = 0;

    site.doc.MasterPageSetModified(site.master, nullptr);
    const wxSize needed = object->GetBoundingSize();
    EXPECT_EQ(object->m_arrMoves.size(), 1u);
    EXPECT_EQ(site.page->m_Page.m_DefaultLayout.m_arrStates[0].m_rect, wxRect(7, 8, needed.x, needed.y));

    // When the master has that breakpoint, only the default layout follows.
    site.master->m_Page.m_arrBreakPoints.Add(Breakpoint(768));
    // Set back to the old size so that the second call has to write it again. The move count stays
    // at 1, because the page's 768 view now follows the master's own 768 layout and not the
    // default layout that changed.
    site.page->m_Page.m_DefaultLayout.m_arrStates[0].m_rect = wxRect(7, 8, 90, 90);
    site.doc.MasterPageSetModified(site.master, nullptr);
    EXPECT_EQ(object->m_arrMoves.size(), 1u);
    EXPECT_EQ(site.page->m_Page.m_DefaultLayout.m_arrStates[0].m_rect, wxRect(7, 8, needed.x, needed.y));
}

// Each of the page's three layouts covers one case. 768 also exists in the master and keeps its
// rectangle; 480 is missing there, so it follows the default layout and takes the new size; 320 is
// missing too but holds no state for the object, and none is created. The live object is refitted
// once.
TEST(MasterPages, BothInDefaultLayoutsUpdateThePagesBreakpointsTheMasterLacks)
{
    SSite site;
    CFittedPage* object = Put(site.page, new CFittedPage(1), 0);
    site.master->m_Page.m_arrBreakPoints.Add(Breakpoint(768));
    site.page->m_Page.m_arrBreakPoints.Add(BreakpointWith(768, object, wxRect(1, 2, 30, 40)));
    site.page->m_Page.m_arrBreakPoints.Add(BreakpointWith(480, object, wxRect(5, 6, 70, 80)));
    CBreakPoint withoutState = Breakpoint(320);
    site.page->m_Page.m_arrBreakPoints.Add(withoutState);

    site.doc.MasterPageSetModified(site.master, nullptr);
    const wxSize needed = object->GetBoundingSize();
    EXPECT_EQ(object->m_arrMoves.size(), 1u);
    EXPECT_EQ(site.page->m_Page.m_arrBreakPoints[0].m_arrStates[0].m_rect, wxRect(1, 2, 30, 40));
    EXPECT_EQ(site.page->m_Page.m_arrBreakPoints[1].m_arrStates[0].m_rect, wxRect(5, 6, needed.x, needed.y));
    EXPECT_EQ(site.page->m_Page.m_arrBreakPoints[2].m_arrStates.GetCount(), 0u);
}

// ---- Room for a page's content in the master's placeholder ---------------------

TEST(MasterPages, PlaceholderGrowsAndMovesTheMastersObjectsInEveryBreakpoint)
{
    // Ids from MasterObjectIDBase upwards mark objects that come from the master. The object with
    // id 7 below is the page's own content. The two groups are treated differently: content is
    // placed relative to the placeholder, master objects are pushed aside.
    const int placeholderId = CBriselDoc::MasterObjectIDBase + 3;
    const int rightId = CBriselDoc::MasterObjectIDBase + 4;
    const int belowId = CBriselDoc::MasterObjectIDBase + 5;
    struct SCase
    {
        const char* name;
        int contentWidth;
        int align;
        bool plain;
        wxRect placeholder, pageObject, right, below;
    };
    // The numbers use the content's last pixel, not its width. Content 500 wide at 0 ends at 499,
    // so a 300 wide placeholder lacks 499 - 300 = 199. Content 201 wide ends at 200, which leaves
    // 100: centred that gives a shift of 50, right aligned one of 100.
    const SCase cases[] = {
        // Content 500 wide in a 300 wide plain placeholder at (100, 50):
        // the page's objects move to the placeholder, it grows by 199 and
        // what lies right of it moves right by 199.
        {"wider", 500, 0, true, wxRect(100 + 0, 50, 300 + 199, 200), wxRect(100, 50, 500, 20),
         wxRect(400 + 199, 50, 50, 50), wxRect(100, 260, 50, 20)},
        // Content 201 wide, centred: moved by hx + 50 and hy, no growth.
        {"centred", 201, 1, true, wxRect(100, 50, 300, 200), wxRect(100 + 50, 50, 201, 20), wxRect(400, 50, 50, 50),
         wxRect(100, 260, 50, 20)},
        // Right aligned: moved by hx + 300 - 200.
        {"right", 201, 2, true, wxRect(100, 50, 300, 200), wxRect(100 + 100, 50, 201, 20), wxRect(400, 50, 50, 50),
         wxRect(100, 260, 50, 20)},
        // A placeholder with a box of its own keeps the content at its origin.
        {"boxed", 500, 0, false, wxRect(100, 50, 300 + 199, 200), wxRect(0, 0, 500, 20),
         wxRect(400 + 199, 50, 50, 50), wxRect(100, 260, 50, 20)},
    };
    for (const SCase& c : cases)
    {
        CWebContentPlaceHolder placeholder;
        placeholder.m_nObjectID = placeholderId;
        placeholder.m_nHorizontalAlign = c.align;
        placeholder.m_nFillType = FillTransparent;
        if (!c.plain)
            placeholder.m_nFillType = FillSolid;
        CArrayBreakPoint breakpoints;
        CBreakPoint breakpoint = Breakpoint(768);
        // The order of these calls fixes the indices read below: 0 is the content, 1 the
        // placeholder, 2 the object to its right, 3 the one below. The content is 20 high in a box
        // of 200, so nothing grows downwards and the object below stays put.
        breakpoint.AddObject(7, true, wxRect(0, 0, c.contentWidth, 20));
        breakpoint.AddObject(placeholderId, true, wxRect(100, 50, 300, 200));
        breakpoint.AddObject(rightId, true, wxRect(400, 50, 50, 50));
        breakpoint.AddObject(belowId, true, wxRect(100, 260, 50, 20));
        breakpoints.Add(breakpoint);
        // The same layout a second time. It must end with the same numbers as the first: each
        // layout gets its own growth, and the first one's is not carried over.
        breakpoints.Add(breakpoint);

        MoveObjectsInBreakPoints(&placeholder, breakpoints);
        for (size_t b = 0; b < breakpoints.GetCount(); ++b)
        {
            const CArrayBreakPointState& states = breakpoints[b].m_arrStates;
            EXPECT_EQ(states[0].m_rect, c.pageObject) << c.name;
            EXPECT_EQ(states[1].m_rect, c.placeholder) << c.name;
            EXPECT_EQ(states[2].m_rect, c.right) << c.name;
            EXPECT_EQ(states[3].m_rect, c.below) << c.name;
        }
    }
}

// Runs all three overflow modes. Mode 0 lets the placeholder grow; 1 and 2 keep its size. The
// second layout has no state for the placeholder, so in every mode there is nothing to place the
// content by and its rectangles stay as they are.
TEST(MasterPages, ClippingPlaceholderKeepsItsSizeAndLayoutsWithoutItAreLeftAlone)
{
    const int placeholderId = CBriselDoc::MasterObjectIDBase + 3;
    const int rightId = CBriselDoc::MasterObjectIDBase + 4;
    const int belowId = CBriselDoc::MasterObjectIDBase + 5;
    for (int overflow : {0, 1, 2})
    {
        CWebContentPlaceHolder placeholder;
        placeholder.m_nObjectID = placeholderId;
        placeholder.m_nFillType = FillTransparent;
        placeholder.m_nOverflowMode = overflow;
        CArrayBreakPoint breakpoints;
        CBreakPoint breakpoint = Breakpoint(768);
        // Larger than the 300 by 200 placeholder in both directions, so any growth in modes 1 and
        // 2 would show in its width, its height and both neighbours.
        breakpoint.AddObject(7, true, wxRect(0, 0, 500, 400));
        breakpoint.AddObject(placeholderId, true, wxRect(100, 50, 300, 200));
        breakpoint.AddObject(rightId, true, wxRect(400, 50, 50, 50));
        breakpoint.AddObject(belowId, true, wxRect(100, 260, 50, 20));
        breakpoints.Add(breakpoint);
        // A layout in which the placeholder has no place of its own.
        CBreakPoint without = Breakpoint(480);
        without.AddObject(7, true, wxRect(3, 4, 500, 400));
        without.AddObject(rightId, true, wxRect(400, 50, 50, 50));
        breakpoints.Add(without);

        MoveObjectsInBreakPoints(&placeholder, breakpoints);
        EXPECT_EQ(breakpoints[1].m_arrStates[0].m_rect, wxRect(3, 4, 500, 400)) << overflow;
        EXPECT_EQ(breakpoints[1].m_arrStates[1].m_rect, wxRect(400, 50, 50, 50)) << overflow;
        if (overflow == 0)
            continue; // growing in the expanding case is tested above
        const CArrayBreakPointState& states = breakpoints[0].m_arrStates;
        // The content is clipped or scrolled inside the box, as in the
        // default layout: nothing grows and no master object moves.
        EXPECT_EQ(states[0].m_rect, wxRect(0, 0, 500, 400)) << overflow;
        EXPECT_EQ(states[1].m_rect, wxRect(100, 50, 300, 200)) << overflow;
        EXPECT_EQ(states[2].m_rect, wxRect(400, 50, 50, 50)) << overflow;
        EXPECT_EQ(states[3].m_rect, wxRect(100, 260, 50, 20)) << overflow;
    }
}

TEST(MasterPages, ContentTallerThanThePlaceholderPushesTheMastersObjectsBelowIt)
{
    CWebContentPlaceHolder placeholder;
    placeholder.m_nObjectID = CBriselDoc::MasterObjectIDBase;
    // The border takes 2 pixels on each side, so of the height of 100 there remain 96 inside.
    placeholder.m_nBorderWidth = 2;
    CArrayBreakPoint breakpoints;
    CBreakPoint breakpoint = Breakpoint(480);
    breakpoint.AddObject(1, true, wxRect(0, 0, 50, 300));
    // Spans x from 10 to 109. The first master object below starts at x 20 and is under it, so it
    // is pushed down; the second starts at x 200, beside that span, and keeps its place although
    // it is lower on the page. The content is 50 wide and fits, so nothing moves sideways.
    breakpoint.AddObject(placeholder.m_nObjectID, true, wxRect(10, 10, 100, 100));
    breakpoint.AddObject(CBriselDoc::MasterObjectIDBase + 1, true, wxRect(20, 120, 30, 30));  // below
    breakpoint.AddObject(CBriselDoc::MasterObjectIDBase + 2, true, wxRect(200, 120, 30, 30)); // below, not under it
    breakpoints.Add(breakpoint);

    MoveObjectsInBreakPoints(&placeholder, breakpoints);
    const CArrayBreakPointState& states = breakpoints[0].m_arrStates;
    // Inner height 96, content bottom 299: 203 more.
    EXPECT_EQ(states[1].m_rect, wxRect(10, 10, 100, 100 + 203));
    EXPECT_EQ(states[2].m_rect, wxRect(20, 120 + 203, 30, 30));
    EXPECT_EQ(states[3].m_rect, wxRect(200, 120, 30, 30));
    // A border gives the placeholder a box: the content stays at its origin.
    EXPECT_EQ(states[0].m_rect, wxRect(0, 0, 50, 300));
}

TEST(MasterPages, ContentSitsAtThePlaceholderOnlyWhenItHasNoBoxOfItsOwn)
{
    // Whatever gives the placeholder a box of its own in the written page
    // (clipping, border, background, picture, shadow) keeps the content at
    // the box's origin; a plain transparent placeholder places it at its
    // own position.
    struct SCase
    {
        const char* name;
        // Changes one property of an otherwise plain placeholder. The lambdas in the table capture
        // nothing, which is what lets them convert to this function pointer; one with a capture
        // would not compile.
        void (*set)(CWebContentPlaceHolder&);
        bool boxed;
    };
    const SCase cases[] = {
        {"plain", [](CWebContentPlaceHolder&) {}, false},
        {"hidden", [](CWebContentPlaceHolder& p) { p.m_nOverflowMode = 1; }, true},
        {"scroll", [](CWebContentPlaceHolder& p) { p.m_nOverflowMode = 2; }, true},
        {"border", [](CWebContentPlaceHolder& p) { p.m_nBorderWidth = 1; }, true},
        {"solid", [](CWebContentPlaceHolder& p) { p.m_nFillType = FillSolid; }, true},
        {"gradient", [](CWebContentPlaceHolder& p) { p.m_nFillType = FillGradient; }, true},
        {"picture", [](CWebContentPlaceHolder& p) { p.m_strBackgroundImage = "back.png"; }, true},
        {"blur", [](CWebContentPlaceHolder& p) { p.m_nShadowBlur = 3; }, true},
        {"shadow x", [](CWebContentPlaceHolder& p) { p.m_nShadowOffsetX = -2; }, true},
        {"shadow y", [](CWebContentPlaceHolder& p) { p.m_nShadowOffsetY = 2; }, true},
    };
    for (const SCase& c : cases)
    {
        CWebContentPlaceHolder placeholder;
        placeholder.m_nObjectID = CBriselDoc::MasterObjectIDBase;
        // Set before the case's own change, so that the one property under test decides the result
        // and the "solid" and "gradient" cases can still override it.
        placeholder.m_nFillType = FillTransparent;
        c.set(placeholder);
        // Checks the predicate by itself; the layout is checked further down. Both must agree, or
        // the content would be placed for a box that the written page does not have, or the other
        // way round.
        EXPECT_EQ(PlaceholderHasOwnBox(placeholder), c.boxed) << c.name;
        CArrayBreakPoint breakpoints;
        CBreakPoint breakpoint = Breakpoint(480);
        // Small enough to fit into the placeholder, so no growth mixes in: a plain placeholder
        // shifts the content from (0, 0) to (100, 50), a boxed one leaves it at (0, 0).
        breakpoint.AddObject(1, true, wxRect(0, 0, 50, 20));
        breakpoint.AddObject(placeholder.m_nObjectID, true, wxRect(100, 50, 300, 200));
        breakpoints.Add(breakpoint);

        MoveObjectsInBreakPoints(&placeholder, breakpoints);
        EXPECT_EQ(breakpoints[0].m_arrStates[0].m_rect, c.boxed ? wxRect(0, 0, 50, 20) : wxRect(100, 50, 50, 20))
            << c.name;
    }
}

// Sums of positions, sizes and growth have to stop at INT_MAX. A plain int addition would
// overflow, which is undefined in C++ and in practice often gives a negative coordinate.
TEST(MasterPages, HugeRectanglesFromADamagedFileStayWithinRange)
{
    CWebContentPlaceHolder placeholder;
    placeholder.m_nObjectID = CBriselDoc::MasterObjectIDBase;
    placeholder.m_nFillType = FillTransparent;
    CArrayBreakPoint breakpoints;
    CBreakPoint breakpoint = Breakpoint(480);
    // Moving this content by the placeholder's 1000 would pass INT_MAX in x and y, so both end at
    // the limit. Its far edge is beyond the range as well, which makes the growth of the
    // placeholder huge.
    breakpoint.AddObject(1, true, wxRect(INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX));
    breakpoint.AddObject(placeholder.m_nObjectID, true, wxRect(1000, 1000, 10, 10));
    // Starts at the placeholder's own x, so it counts as below it and not right of it: x stays
    // 1000, while y is one short of the limit and is stopped there when pushed down.
    breakpoint.AddObject(CBriselDoc::MasterObjectIDBase + 1, true, wxRect(1000, INT_MAX - 1, 10, 10));
    breakpoints.Add(breakpoint);

    MoveObjectsInBreakPoints(&placeholder, breakpoints);
    const CArrayBreakPointState& states = breakpoints[0].m_arrStates;
    EXPECT_EQ(states[0].m_rect, wxRect(INT_MAX, INT_MAX, INT_MAX, INT_MAX));
    EXPECT_EQ(states[1].m_rect, wxRect(1000, 1000, INT_MAX, INT_MAX));
    EXPECT_EQ(states[2].m_rect, wxRect(1000, INT_MAX, 10, 10));
}

// ---- What lies behind an object ------------------------------------------------

TEST(PageBackground, PictureReachesFromThePageOriginPastTheObject)
{
    CBriselObject box(wxRect(100, 50, 20, 10));
    // Position plus size plus one in each direction: 100 + 20 + 1 = 121 and 50 + 10 + 1 = 61.
    EXPECT_EQ(GetPageBackgroundSize(&box), wxSize(121, 61));
    CDrawLine line;
    line.m_rect = wxRect(100, 50, 20, 10);
    line.m_nArrowStartSize = 4;
    line.m_nArrowEndSize = 6;
    // The line's picture starts the heads' margin (12) left of and above
    // its rectangle and is 24 pixels wider and higher.
    EXPECT_EQ(GetPageBackgroundSize(&line), wxSize(121 - 12 + 24, 61 - 12 + 24));
    // A damaged file's sizes do not wrap round into a small picture.
    line.m_rect = wxRect(INT_MAX - 10, 0, INT_MAX, 10);
    line.m_nArrowEndSize = INT_MAX / 2;
    // x plus width alone already exceeds the range here, before the margin for the arrow heads is
    // added, so the width has to stay at the limit.
    EXPECT_EQ(GetPageBackgroundSize(&line).x, INT_MAX);
}

// The picture has its origin at the object's top left corner, so its pixel (x, y) is page point (x
// + 10, y + 10). The object itself is white and is not painted in either mode: pixel (8, 8) stays
// blue even when the drawing goes on past it.
TEST(PageBackground, PaintsThePageAndTheObjectsBelowOrAroundTheObject)
{
    CBriselDoc doc;
    CBriselPageItem* item = MakeNode(doc, nullptr, "index", 0);
    item->m_Page.m_colBackground = *wxBLUE;
    Put(item, new CPaintedBox(wxRect(0, 0, 15, 15), *wxRED), 0);
    CPaintedBox* hidden = Put(item, new CPaintedBox(wxRect(0, 0, 40, 40), *wxBLACK), 1);
    // This black box covers every pixel that is tested, so a hidden object that was drawn would
    // show at once.
    hidden->m_bVisible = false;
    CPaintedBox* child = Put(item, new CPaintedBox(wxRect(0, 0, 40, 40), *wxCYAN), 2);
    // Makes the cyan box a child of the red one, whose id is 0. Drawing a contained object is its
    // container's business, so the page's own pass has to skip it; otherwise pixel (8, 8) would be
    // cyan.
    child->m_nContainerID = 0;
    CPaintedBox* object = Put(item, new CPaintedBox(wxRect(10, 10, 20, 20), *wxWHITE), 3);
    // Comes after the object in drawing order. Pixel (19, 19) is page point (29, 29), inside this
    // box, so it is green when all objects are drawn and blue when the drawing stops at the
    // object.
    Put(item, new CPaintedBox(wxRect(25, 25, 30, 30), *wxGREEN), 4);

    for (bool stopAtObject : {true, false})
    {
        const wxImage image = testutil::RenderOnWhite(20, 20, [&](wxDC& dc) {
            DrawPageBackground(&dc, item, object, 20, 20, stopAtObject);
        });
        EXPECT_EQ(testutil::PixelHex(image, 0, 0), "#FF0000");  // page (10, 10): the red box below
        EXPECT_EQ(testutil::PixelHex(image, 8, 8), "#0000FF");  // the page's background
        EXPECT_EQ(testutil::PixelHex(image, 19, 19), stopAtObject ? "#0000FF" : "#00FF00");
    }
}

// ---- Link dialog lists ---------------------------------------------------------

TEST(LinkLists, BookmarksAndInlineFramesOfThePageInDrawingOrder)
{
    CBriselDoc doc;
    CBriselPageItem* item = MakeNode(doc, nullptr, "index", 0);
    // Parent of both lists, so destroying the frame at the end frees them too.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "links");
    wxChoice* choice = new wxChoice(frame, wxID_ANY);
    wxComboBox* box = new wxComboBox(frame, wxID_ANY);
    choice->Append("kept");
    box->Append("kept");

    // With true the list is emptied first, so "kept" goes, and a blank entry is put in even when
    // the page has no bookmarks. The count is asserted before entry 0 is read, since an empty list
    // has none.
    FillBookmarks(true, choice, item);
    ASSERT_EQ(choice->GetCount(), 1u);
    EXPECT_EQ(choice->GetString(0), " ");

    CWebBookmark* top = Put(item, new CWebBookmark, 0);
    top->m_strName = "top";
    CWebInlineFrame* news = Put(item, new CWebInlineFrame, 1);
    news->m_strFrameName = "news";
    Put(item, new CTestBox, 2);
    CWebBookmark* end = Put(item, new CWebBookmark, 3);
    end->m_strName = "end";

    choice->Append("stale");
    // With false nothing is cleared or added: the blank entry and "stale" both remain.
    FillBookmarks(false, choice, item);
    EXPECT_EQ(choice->GetCount(), 2u); // left as it was
    FillBookmarks(true, choice, item);
    // The names come in the order of the page's objects, "top" before "end", and are not sorted.
    // The inline frame and the plain box between them are skipped, and "stale" is gone.
    EXPECT_EQ(choice->GetStrings(), wxArrayString(3, std::vector<wxString>{" ", "top", "end"}.data()));

    // Unlike FillBookmarks with true, this appends to what the list holds, so "kept" stays in
    // front of "news". Filling twice from the same page without clearing would therefore list its
    // frames twice.
    FillInlineFrames(box, item);
    EXPECT_EQ(box->GetStrings(), wxArrayString(2, std::vector<wxString>{"kept", "news"}.data()));
    // Without a page the list is left exactly as it was.
    FillInlineFrames(box, nullptr);
    EXPECT_EQ(box->GetCount(), 2u);
    frame->Destroy();
}
