// Responsive breakpoints of a page: switching between the default layout and
// the breakpoints keeps each layout's positions, visibility, page size and
// guides; look-ups by width and orientation.
#include "ModelTestKinds.h"

#include "model/BreakPoint.h"
#include "objects/drawing/DrawLine.h"
#include "objects/drawing/DrawPolygon.h"
#include "objects/master/WebEmbeddedPage.h"
#include "objects/master/WebMergedObject.h"

#include <gtest/gtest.h>

using namespace modeltest;

namespace
{
// Only the width limit must be given. The orientation then stays OrientationNone and both page
// sizes 0, which stand for values the breakpoint does not set itself.
CBreakPoint Breakpoint(int maxWidth, int orientation = CBreakPoint::OrientationNone, int pageWidth = 0,
                       int pageHeight = 0)
{
    CBreakPoint breakpoint;
    breakpoint.m_nMaxWidth = maxWidth;
    breakpoint.m_nOrientation = orientation;
    breakpoint.m_nPageWidth = pageWidth;
    breakpoint.m_nPageHeight = pageHeight;
    return breakpoint;
}

CGuideLine Guide(int position)
{
    CGuideLine guide;
    guide.m_nPosition = position;
    return guide;
}

// Records the rectangles it is moved to and the breakpoint its page shows then.
class CRecordingMerged : public CWebMergedObject
{
public:
    // Replaces the base class's move, so it has to set m_rect itself; without that a later switch
    // would find the object still at its old place.
    void MoveTo(const wxRect& rect, CBriselView* /*view*/) override
    {
        m_arrMoves.push_back(rect);
        m_rect = rect;
    }
    std::vector<wxRect> m_arrMoves;
};

// MoveTo reads the breakpoint index through m_pPageItem, so the object must already be on a page
// when it is moved.
class CRecordingEmbedded : public CWebEmbeddedPage
{
public:
    void MoveTo(const wxRect& rect, CBriselView* /*view*/) override
    {
        m_arrIndexes.push_back(m_pPageItem->m_Page.m_nCurrentBreakpoint);
        m_arrMoves.push_back(rect);
        m_rect = rect;
    }
    // Both lists grow by one entry per move, so entry i of one belongs to entry i of the other.
    std::vector<int> m_arrIndexes;
    std::vector<wxRect> m_arrMoves;
};

// A page in its default layout, with one box, one guide at 100 and three breakpoints at the
// indexes 0 to 2. The member order matters: item is made from doc, and page refers into item.
struct CResponsivePage
{
    CBriselDoc doc;
    CBriselPageItem* item;
    CBriselPage& page;
    CTestBox* box;

    CResponsivePage() : item(MakeNode(doc, nullptr, "index", 0)), page(item->m_Page), box(new CTestBox(wxRect(10, 10, 100, 50)))
    {
        doc.Add(item, box);
        page.m_arrGuides.Add(Guide(100));
        page.m_arrBreakPoints.Add(Breakpoint(768, CBreakPoint::OrientationNone, 768, 0));
        // This breakpoint and the next share the width 480 and differ in orientation, so a look-up
        // by width alone could not tell them apart.
        page.m_arrBreakPoints.Add(Breakpoint(480, CBreakPoint::OrientationPortrait, 480, 1200));
        page.m_arrBreakPoints.Add(Breakpoint(480, CBreakPoint::OrientationLandscape));
    }
};
} // namespace

TEST(PageBreakpoints, EachLayoutKeepsItsOwnPositions)
{
    CSettingsGuard guard;
    CResponsivePage site;
    CBriselPage& page = site.page;
    // Set while the default layout is shown, so this is the size that returning to -1 has to bring
    // back.
    page.m_sizePage = wxSize(994, 700);

    page.SelectBreakpoint(0);
    EXPECT_EQ(page.m_nCurrentBreakpoint, 0);
    EXPECT_EQ(page.m_sizePage, wxSize(768, 700)); // a height of 0 keeps the page's height
    site.box->m_rect = wxRect(0, 200, 300, 40);
    // Set by hand because an object without a state in this breakpoint may come up hidden,
    // depending on the settings; the check after the second visit must not depend on that.
    site.box->m_bVisible = true;
    page.m_arrGuides.DoEmpty();
    page.m_arrGuides.Add(Guide(5));

    // Leaving the breakpoint has to store the box, its visibility and the guides before the
    // default values are loaded over them. The next visit to breakpoint 0 reads them back.
    page.SelectBreakpoint(-1);
    EXPECT_EQ(site.box->m_rect, wxRect(10, 10, 100, 50));
    EXPECT_TRUE(site.box->m_bVisible);
    EXPECT_EQ(page.m_sizePage, wxSize(994, 700));
    ASSERT_EQ(page.m_arrGuides.GetCount(), 1u);
    EXPECT_EQ(page.m_arrGuides[0].m_nPosition, 100);

    page.SelectBreakpoint(0);
    EXPECT_EQ(site.box->m_rect, wxRect(0, 200, 300, 40));
    EXPECT_TRUE(site.box->m_bVisible);
    ASSERT_EQ(page.m_arrGuides.GetCount(), 1u);
    EXPECT_EQ(page.m_arrGuides[0].m_nPosition, 5);
    // The name shows the orientation only where the breakpoint has one: "[768px]" here, "[480px -
    // portrait]" for breakpoint 1.
    EXPECT_EQ(site.item->GetName(), "index [768px]");

    // Straight from one breakpoint to another.
    page.SelectBreakpoint(1);
    EXPECT_EQ(page.m_sizePage, wxSize(480, 1200));
    EXPECT_EQ(site.item->GetName(), "index [480px - portrait]");
    page.SelectBreakpoint(0);
    EXPECT_EQ(site.box->m_rect, wxRect(0, 200, 300, 40));
    // The height is 700 again and not the 1200 of the breakpoint just left, so one breakpoint's
    // size does not leak into the next.
    EXPECT_EQ(page.m_sizePage, wxSize(768, 700));
}

TEST(PageBreakpoints, ObjectsWithoutAStateFollowTheHideNewObjectsSetting)
{
    for (bool hide : {true, false})
    {
        SCOPED_TRACE(hide ? "hidden" : "shown");
        CSettingsGuard guard;
        GetAppSettings().m_bHideNewObjects = hide;
        CResponsivePage site;
        CBriselPage& page = site.page;
        // The object is added while a breakpoint is shown, so the default layout holds no state
        // for it when the page returns there.
        page.SelectBreakpoint(1);

        CTestBox* added = new CTestBox(wxRect(300, 300, 20, 20));
        site.doc.Add(site.item, added);
        page.SelectBreakpoint(-1);
        EXPECT_EQ(added->m_bVisible, !hide);
        EXPECT_EQ(added->m_rect, wxRect(300, 300, 20, 20));
        // With hiding on, the object is hidden by now. Showing it again proves that breakpoint 2
        // takes its visibility from the setting and does not carry over the last one; the
        // rectangle, having no stored value, stays.
        added->m_bVisible = true;
        page.SelectBreakpoint(2);
        EXPECT_EQ(added->m_bVisible, !hide);
        EXPECT_EQ(added->m_rect, wxRect(300, 300, 20, 20));
    }
}

TEST(PageBreakpoints, SelectingTheShownOrAMissingBreakpointChangesNothing)
{
    CResponsivePage site;
    CBriselPage& page = site.page;
    site.box->m_rect = wxRect(1, 2, 3, 4);
    // -1 is the layout already shown, 3 lies just past the last breakpoint, and 7 and -2 are
    // further out. None of them may store or load anything, so the rectangle set by hand survives.
    for (int index : {-1, 3, 7, -2})
    {
        page.SelectBreakpoint(index);
        EXPECT_EQ(page.m_nCurrentBreakpoint, -1) << index;
        EXPECT_EQ(site.box->m_rect, wxRect(1, 2, 3, 4)) << index;
        EXPECT_TRUE(site.box->m_arrLoaded.empty()) << index;
    }
    page.SelectBreakpoint(1);
    // Counting the loads shows a needless reload even where it would put the same values back.
    const size_t loads = site.box->m_arrLoaded.size();
    page.SelectBreakpoint(1);
    EXPECT_EQ(site.box->m_arrLoaded.size(), loads);

    // Breakpoints removed while one was shown: the default layout is kept.
    page.SelectBreakpoint(-1);
    site.box->m_rect = wxRect(9, 9, 9, 9);
    page.SelectBreakpoint(2);
    // Removes breakpoints 1 and 2 while 2 is shown, so m_nCurrentBreakpoint points past the one
    // that is left. The switch to -1 has to cope with an index that no longer has a breakpoint to
    // store into.
    page.m_arrBreakPoints.RemoveAt(1, 2);
    page.SelectBreakpoint(-1);
    EXPECT_EQ(site.box->m_rect, wxRect(9, 9, 9, 9));
}

TEST(PageBreakpoints, ObjectsLearnTheLayoutTheyTook)
{
    CResponsivePage site;
    site.page.SelectBreakpoint(1);
    site.page.SelectBreakpoint(-1);
    site.page.SelectBreakpoint(2);
    // The default layout is reported as width -1 and orientation 0. Breakpoints 1 and 2 both
    // report 480, and only the orientation tells them apart.
    const std::vector<std::pair<int, int>> expected = {
        {480, CBreakPoint::OrientationPortrait}, {-1, 0}, {480, CBreakPoint::OrientationLandscape}};
    EXPECT_EQ(site.box->m_arrLoaded, expected);
    EXPECT_TRUE(site.box->m_bRenderDirty);
}

TEST(PageBreakpoints, DrawnShapesMoveTheirPoints)
{
    CResponsivePage site;
    CDrawPolygon* polygon = new CDrawPolygon;
    polygon->m_rect = wxRect(10, 10, 50, 40);
    polygon->m_arrPoints = {wxPoint(10, 10), wxPoint(60, 10), wxPoint(35, 50)};
    CDrawLine* line = new CDrawLine;
    line->m_rect = wxRect(100, 100, 20, 20);
    line->m_ptStart = wxPoint(100, 100);
    line->m_ptEnd = wxPoint(120, 120);
    AddAll(site.doc, site.item, {polygon, line});

    site.page.SelectBreakpoint(0);
    CBreakPoint& breakpoint = site.page.m_arrBreakPoints[1];
    // Only the position of this state counts for a drawn shape. From (10, 10) to (40, 30) is an
    // offset of (30, 20), which each point gets: (35, 50) becomes (65, 70). The line below moves
    // by (-10, -20), so its end goes from (120, 120) to (110, 100).
    breakpoint.AddObject(polygon->m_nObjectID, true, wxRect(40, 30, 999, 999));
    breakpoint.AddObject(line->m_nObjectID, true, wxRect(90, 80, 5, 5));
    site.page.SelectBreakpoint(1);

    EXPECT_EQ(polygon->m_rect, wxRect(40, 30, 50, 40)); // width and height stay
    const std::vector<wxPoint> moved = {wxPoint(40, 30), wxPoint(90, 30), wxPoint(65, 70)};
    EXPECT_EQ(polygon->m_arrPoints, moved);
    EXPECT_EQ(line->m_rect, wxRect(90, 80, 20, 20));
    EXPECT_EQ(line->m_ptStart, wxPoint(90, 80));
    EXPECT_EQ(line->m_ptEnd, wxPoint(110, 100));

    site.page.SelectBreakpoint(-1);
    EXPECT_EQ(polygon->m_arrPoints[0], wxPoint(10, 10));
    EXPECT_EQ(line->m_ptEnd, wxPoint(120, 120));
}

TEST(PageBreakpoints, MergedAndEmbeddedObjectsMoveThemselves)
{
    CResponsivePage site;
    CRecordingMerged* merged = new CRecordingMerged;
    merged->m_rect = wxRect(0, 0, 10, 10);
    CRecordingEmbedded* embedded = new CRecordingEmbedded;
    embedded->m_rect = wxRect(0, 100, 200, 100);
    AddAll(site.doc, site.item, {merged, embedded});
    site.page.m_arrBreakPoints[2].AddObject(merged->m_nObjectID, true, wxRect(5, 5, 10, 10));
    site.page.m_arrBreakPoints[2].AddObject(embedded->m_nObjectID, true, wxRect(0, 50, 100, 60));

    site.page.SelectBreakpoint(2);
    ASSERT_EQ(merged->m_arrMoves.size(), 1u);
    EXPECT_EQ(merged->m_arrMoves[0], wxRect(5, 5, 10, 10));
    // The embedded page is moved while its page shows the breakpoint applied.
    ASSERT_EQ(embedded->m_arrMoves.size(), 1u);
    EXPECT_EQ(embedded->m_arrMoves[0], wxRect(0, 50, 100, 60));
    // The page must therefore set m_nCurrentBreakpoint before it moves its objects; in the other
    // order -1 would be recorded here.
    EXPECT_EQ(embedded->m_arrIndexes[0], 2);

    site.page.SelectBreakpoint(-1);
    EXPECT_EQ(merged->m_arrMoves.back(), wxRect(0, 0, 10, 10));
    // Returning to the default layout writes the rectangle back directly.
    EXPECT_EQ(embedded->m_arrMoves.size(), 1u);
    EXPECT_EQ(embedded->m_rect, wxRect(0, 100, 200, 100));
}

TEST(PageBreakpoints, BreakpointsByWidthAndOrientation)
{
    CResponsivePage site;
    CBriselPage& page = site.page;
    EXPECT_EQ(page.BreakpointAvailable(480, CBreakPoint::OrientationPortrait), 1);
    EXPECT_EQ(page.BreakpointAvailable(480, CBreakPoint::OrientationLandscape), 2);
    // Width and orientation must both match exactly: OrientationNone does not stand for either
    // orientation, and 320 below does not fall back to the next wider breakpoint.
    EXPECT_EQ(page.BreakpointAvailable(480, CBreakPoint::OrientationNone), -1);
    EXPECT_EQ(page.BreakpointAvailable(768, CBreakPoint::OrientationNone), 0);
    EXPECT_EQ(page.BreakpointAvailable(320, CBreakPoint::OrientationNone), -1);

    // 99 is no orientation the test uses, so it shows whether the call wrote to the argument. The
    // orientation is written only when a breakpoint is shown.
    int orientation = 99;
    EXPECT_EQ(page.GetCurrentBreakpoint(orientation), -1);
    EXPECT_EQ(orientation, 99);
    page.SelectBreakpoint(1);
    EXPECT_EQ(page.GetCurrentBreakpoint(orientation), 480);
    EXPECT_EQ(orientation, CBreakPoint::OrientationPortrait);
    // An index past the three breakpoints is answered like the default layout: -1, with the
    // argument left alone.
    page.m_nCurrentBreakpoint = 5;
    orientation = 99;
    EXPECT_EQ(page.GetCurrentBreakpoint(orientation), -1);
    EXPECT_EQ(orientation, 99);

    CBriselPageItem empty;
    EXPECT_EQ(empty.m_Page.BreakpointAvailable(480, CBreakPoint::OrientationPortrait), -1);
}
