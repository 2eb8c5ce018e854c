// Handles, hit tests, rubber-band tests, moving and resizing of page objects,
// turned and unturned, and the room a box shadow needs.
#include "common/TestHelpers.h"
#include "core/GeometryHelpers.h"
#include "model/Style.h"
#include "objects/BriselObject.h"
#include "ObjectTestPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>

using objecttest::CRecordingUi;
using objecttest::CTestPage;
using objecttest::FakeView;

// Readable points in failure messages.
static std::ostream& operator<<(std::ostream& os, const wxPoint& p)
{
    // The operator stands in the global namespace, where wxPoint lives, so argument-dependent
    // lookup finds it from inside the templates of gtest when an EXPECT_EQ on points fails.
    return os << "(" << p.x << ", " << p.y << ")";
}

TEST(ObjectHandles, PositionsOnTheRectangleAndOutsideItWhileEditing)
{
    struct Case
    {
        // Handles run clockwise from the top left corner: odd numbers are corners, even numbers
        // side middles. The numbers 0, 9 and -1 name no handle, and GetHandle answers (0, 0) for
        // them.
        int handle;
        // The right and bottom handles sit two pixels inside the far edge: 10 + 100 - 2 = 108 and
        // 20 + 50 - 2 = 68. The middles are 10 + 100 / 2 = 60 and 20 + 50 / 2 = 45.
        wxPoint normal;
        // While the object is edited the handles move off it: six pixels before the near edge (10
        // - 6 = 4) and five past the far one (10 + 100 + 5 = 115). Side middles move along one
        // axis only.
        wxPoint editing;
    };
    // An object at (10, 20) sized 100 x 50.
    const Case cases[] = {
        {1, {10, 20}, {4, 14}},   {2, {60, 20}, {60, 14}},  {3, {108, 20}, {115, 14}}, {4, {108, 45}, {115, 45}},
        {5, {108, 68}, {115, 75}}, {6, {60, 68}, {60, 75}}, {7, {10, 68}, {4, 75}},    {8, {10, 45}, {4, 45}},
        {0, {0, 0}, {0, 0}},      {9, {0, 0}, {0, 0}},     {-1, {0, 0}, {0, 0}},
    };
    CBriselObject object(wxRect(10, 20, 100, 50));
    EXPECT_EQ(object.GetHandleCount(), 8);
    for (const Case& c : cases)
    {
        // One object serves all cases, so the flag the previous pass left set has to be cleared
        // before the normal position is asked.
        object.m_bEditing = false;
        EXPECT_EQ(object.GetHandle(c.handle), c.normal) << "handle " << c.handle;
        object.m_bEditing = true;
        EXPECT_EQ(object.GetHandle(c.handle), c.editing) << "editing handle " << c.handle;
    }
}

TEST(ObjectHandles, HandleRectangleTurnsWithTheObject)
{
    // Centre (60, 45); handle 1 at (10, 20) turned by 90 degrees lands at (85, -5).
    CBriselObject object(wxRect(10, 20, 100, 50));
    // The rectangle starts three pixels left of and above the handle's point and is six wide and
    // high: (10 - 3, 20 - 3).
    EXPECT_EQ(object.GetHandleRect(1, nullptr), wxRect(7, 17, 6, 6));
    object.m_nAngle = 90;
    EXPECT_EQ(object.GetHandleRect(1, nullptr), wxRect(82, -8, 6, 6));
    // Handle 5 is stored at (108, 68), which is (48, 23) from the centre. A turn by 90 degrees
    // makes that (-23, 48), so the point lands at (37, 93) and its rectangle at (34, 90). The
    // rectangle itself stays upright.
    EXPECT_EQ(object.GetHandleRect(5, nullptr), wxRect(34, 90, 6, 6));
}

TEST(ObjectHandles, HandleIsHitOnFiveOfItsSixRowsAndColumns)
{
    // The object is large enough that no two handles come near each other, so a miss at one handle
    // cannot be answered by its neighbour.
    CBriselObject object(wxRect(100, 100, 200, 200));
    for (int handle = 1; handle <= 8; ++handle)
    {
        const wxPoint h = object.GetHandle(handle);
        // With the last argument true HitTest answers the number of the handle, or 0. The body
        // does not count then: (102, 102) lies well inside the object, two pixels from handle 1,
        // and still gives 0.
        EXPECT_EQ(object.HitTest(h, nullptr, true), handle);
        EXPECT_EQ(object.HitTest(h + wxPoint(1, 1), nullptr, true), handle);
        EXPECT_EQ(object.HitTest(h + wxPoint(-3, -3), nullptr, true), handle);
        EXPECT_EQ(object.HitTest(h + wxPoint(2, 2), nullptr, true), 0) << "handle " << handle;
        // Together the offsets fix the range: -3 to 1 hits and -4 or 2 misses, although the
        // rectangle GetHandleRect answers reaches from -3 to 2.
        EXPECT_EQ(object.HitTest(h + wxPoint(-4, 0), nullptr, true), 0) << "handle " << handle;
    }
    // A turned object's handles are hit where they are drawn.
    object.m_nAngle = 90;
    const wxRect turned = object.GetHandleRect(1, nullptr);
    // Adding 3 undoes the shift of the rectangle and gives the handle's own point, here (300,
    // 100). Without the turn that point would miss: handle 3 is stored at (298, 100) and is hit up
    // to x 299.
    EXPECT_EQ(object.HitTest(wxPoint(turned.x + 3, turned.y + 3), nullptr, true), 1);
}

TEST(ObjectHitTest, BodyOfAnUnturnedObject)
{
    struct Case
    {
        wxPoint point;
        // For the body HitTest answers 1 or 0, not a handle number.
        int hit;
    };
    // An object at (0, 0) sized 10 x 10: its last row and column are not hit.
    const Case cases[] = {{{0, 0}, 1}, {{8, 8}, 1}, {{9, 9}, 0}, {{9, 0}, 0}, {{0, 9}, 0},
                          {{-1, 4}, 0}, {{4, -1}, 0}, {{5, 5}, 1}};
    CBriselObject object(wxRect(0, 0, 10, 10));
    for (const Case& c : cases)
        EXPECT_EQ(object.HitTest(c.point, nullptr, false), c.hit) << c.point;
}

TEST(ObjectHitTest, BodyOfATurnedObjectIsWhereItIsDrawn)
{
    struct Case
    {
        // To check a point by hand, turn it back about the centre: (50, 50) becomes (90, 10),
        // inside the stored rectangle, so it is hit. (80, 10) becomes (50, -20) and misses,
        // although it lies in the stored rectangle.
        wxPoint point;
        int hit;
    };
    // 100 x 20 at (0, 0) turned by 90 degrees about (50, 10) covers x 41 to 60
    // and y -40 to 59: most of it lies outside the stored rectangle.
    const Case cases[] = {{{50, 10}, 1},  {{50, 50}, 1},  {{50, -35}, 1}, {{45, 0}, 1},
                          {{80, 10}, 0},  {{5, 5}, 0},    {{50, 70}, 0},  {{30, 10}, 0}};
    CBriselObject object(wxRect(0, 0, 100, 20));
    object.m_nAngle = 90;
    for (const Case& c : cases)
        EXPECT_EQ(object.HitTest(c.point, nullptr, false), c.hit) << c.point;
}

TEST(ObjectHitTest, HiddenAndEditedObjectsAreNeverHit)
{
    CBriselObject object(wxRect(0, 0, 50, 50));
    const wxPoint body(10, 10);
    const wxPoint handle = object.GetHandle(5);
    // Both points must hit first; otherwise the zeros below would prove nothing about the two
    // flags.
    ASSERT_EQ(object.HitTest(body, nullptr, false), 1);
    ASSERT_EQ(object.HitTest(handle, nullptr, true), 5);

    object.m_bVisible = false;
    EXPECT_EQ(object.HitTest(body, nullptr, false), 0);
    EXPECT_EQ(object.HitTest(handle, nullptr, true), 0);
    // A hidden object is out of reach of the rubber band too, even of one that encloses it
    // entirely.
    EXPECT_FALSE(object.Intersects(wxRect(0, 0, 100, 100)));
    EXPECT_FALSE(object.InRect(wxRect(0, 0, 100, 100)));

    // Visible again, so that the misses below can come from the editing flag alone.
    object.m_bVisible = true;
    object.m_bEditing = true;
    EXPECT_EQ(object.HitTest(body, nullptr, false), 0);
    // The position is asked afresh because editing has moved the handle from (48, 48) to (55, 55);
    // the old point would miss for the wrong reason.
    EXPECT_EQ(object.HitTest(object.GetHandle(5), nullptr, true), 0);
}

TEST(ObjectCursor, HandleCursorTurnsWithTheObject)
{
    struct Case
    {
        int handle;
        // The cursors follow one another in the ring NWSE, NS, NESW, WE, and every 45 degrees move
        // one step on. The step changes at 30, 75, 120 and 165 degrees, not half way: 29 still
        // gives handle 1 its own NWSE, 30 gives NS. Negative angles step the other way, so handle
        // 2 at -30 goes from NS back to NWSE.
        int angle;
        // After four steps the ring closes, which is why 165 and -165 both give handle 1 the
        // cursor it has at 0. A number that is no handle gives wxCURSOR_NONE at whatever angle is
        // tried.
        wxStockCursor cursor;
    };
    const Case cases[] = {
        {1, 0, wxCURSOR_SIZENWSE},   {2, 0, wxCURSOR_SIZENS},     {3, 0, wxCURSOR_SIZENESW},
        {4, 0, wxCURSOR_SIZEWE},     {5, 0, wxCURSOR_SIZENWSE},   {6, 0, wxCURSOR_SIZENS},
        {7, 0, wxCURSOR_SIZENESW},   {8, 0, wxCURSOR_SIZEWE},     {1, 45, wxCURSOR_SIZENS},
        {1, -45, wxCURSOR_SIZEWE},   {1, 29, wxCURSOR_SIZENWSE},  {1, 30, wxCURSOR_SIZENS},
        {1, 74, wxCURSOR_SIZENS},    {1, 75, wxCURSOR_SIZENESW},  {1, 90, wxCURSOR_SIZENESW},
        {1, 120, wxCURSOR_SIZEWE},   {1, 165, wxCURSOR_SIZENWSE}, {1, -165, wxCURSOR_SIZENWSE},
        {1, -90, wxCURSOR_SIZENESW}, {8, 45, wxCURSOR_SIZENWSE},  {2, -30, wxCURSOR_SIZENWSE},
        // Angles beyond half a turn count the short way round: 300 is -60.
        {1, 300, wxCURSOR_SIZEWE},   {1, 405, wxCURSOR_SIZENS},   {1, -315, wxCURSOR_SIZENS},
        {0, 0, wxCURSOR_NONE},       {9, 45, wxCURSOR_NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBriselObject::GetHandleCursorId(c.handle, c.angle), c.cursor)
            << "handle " << c.handle << " at " << c.angle;

    CBriselObject object(wxRect(0, 0, 50, 50));
    EXPECT_TRUE(object.GetHandleCursor(1).IsOk());
    // A number that is no handle yields a cursor that is not OK, so a caller can tell it from a
    // real one.
    EXPECT_FALSE(object.GetHandleCursor(0).IsOk());
}

TEST(ObjectRubberBand, InRectAndIntersects)
{
    struct Case
    {
        const char* what;
        wxRect object;
        int angle;
        // Width and height may be negative when the band is dragged backwards: {40, 40, -20, -20}
        // reaches back to (20, 20) and so touches an object that ends at (29, 29).
        wxRect band;
        // InRect goes by the stored rectangle and ignores the angle. Overlapping is enough,
        // despite the name: a band from (25, 25) takes in only a corner of the object and still
        // counts. An object one pixel wide at x 10 also answers to a band starting at x 11.
        bool inRect;
        // Intersects goes by the object as it is drawn. 100 x 20 turned by 90 degrees about (50,
        // 10) is drawn from x 41 to 60, so a band starting at x 60 touches it and one starting at
        // 61 does not, while InRect says true to both.
        bool intersects;
    };
    const Case cases[] = {
        {"overlapping", {10, 10, 20, 20}, 0, {25, 25, 20, 20}, true, true},
        {"sharing the last pixel", {10, 10, 20, 20}, 0, {29, 29, 5, 5}, true, true},
        {"just beside", {10, 10, 20, 20}, 0, {30, 10, 5, 5}, false, false},
        {"band dragged up and left", {10, 10, 20, 20}, 0, {40, 40, -20, -20}, true, true},
        {"hair line counts two pixels wide", {10, 10, 1, 10}, 0, {11, 10, 5, 5}, true, false},
        {"inside the turned object", {0, 0, 100, 20}, 90, {45, 40, 4, 4}, false, true},
        {"inside the stored rectangle only", {0, 0, 100, 20}, 90, {80, 5, 5, 5}, true, false},
        {"at the turned edge", {0, 0, 100, 20}, 90, {60, 0, 5, 5}, true, true},
        {"beside the turned edge", {0, 0, 100, 20}, 90, {61, 0, 5, 5}, true, false},
        {"around the turned object", {0, 0, 100, 20}, 90, {-100, -100, 300, 300}, true, true},
    };
    for (const Case& c : cases)
    {
        CBriselObject object(c.object);
        object.m_nAngle = c.angle;
        EXPECT_EQ(object.InRect(c.band), c.inRect) << c.what;
        EXPECT_EQ(object.Intersects(c.band), c.intersects) << c.what;
    }
}

TEST(ObjectMove, MoveToChecksTheRectangleAndReportsTheChange)
{
    struct Case
    {
        const char* what;
        int angle;
        wxRect target;
        // An unturned object may not start left of or above the page. A turned one may, because
        // its stored corner is not where it is drawn. A width or height of one pixel or less is
        // refused at either angle, and a target equal to the present rectangle counts as no
        // change.
        bool accepted;
    };
    const Case cases[] = {
        {"inside the page", 0, {5, 6, 30, 40}, true},
        {"left of the page", 0, {-1, 0, 30, 40}, false},
        {"above the page", 0, {0, -1, 30, 40}, false},
        {"turned, left of the page", 45, {-1, 0, 30, 40}, true},
        {"turned, above the page", 45, {0, -10, 30, 40}, true},
        {"one pixel wide", 0, {0, 0, 1, 40}, false},
        {"one pixel high", 0, {0, 0, 40, 1}, false},
        {"turned, one pixel wide", 45, {0, 0, 1, 40}, false},
        {"no width", 0, {0, 0, 0, 40}, false},
        {"negative width", 45, {50, 0, -20, 40}, false},
        {"unchanged", 0, {10, 10, 20, 20}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTestPage page;
        // Made anew for each case, so the counts checked below start from nothing. It is handed to
        // neither the page nor the object.
        CRecordingUi ui;
        CBriselObject* object = page.Add(new CBriselObject(wxRect(10, 10, 20, 20)), 1);
        object->m_nAngle = c.angle;
        // Clears the modified flag after the page is set up, so that a flag found set below comes
        // from MoveTo.
        page.doc.Modify(false);

        object->MoveTo(c.target, FakeView());
        EXPECT_EQ(object->m_rect, c.accepted ? c.target : wxRect(10, 10, 20, 20));
        EXPECT_EQ(page.doc.IsModified(), c.accepted);
        EXPECT_EQ(page.doc.m_bGeometryChanged, c.accepted);
        // An accepted move invalidates twice and asks for one overlap check. A refused one must
        // leave no trace at all: no new rectangle, no modified document, no repaint.
        EXPECT_EQ(ui.m_nInvalidated, c.accepted ? 2 : 0);
        EXPECT_EQ(ui.m_nOverlapChecks, c.accepted ? 1 : 0);
    }
}

TEST(ObjectMove, MoveToWithoutViewOrWindowsOrDocument)
{
    CBriselObject object(wxRect(10, 10, 20, 20));
    // Without a view the call leaves the object alone, even though the target rectangle is valid.
    object.MoveTo(wxRect(0, 0, 50, 50), nullptr);
    EXPECT_EQ(object.m_rect, wxRect(10, 10, 20, 20));
    // Generation and tests run without windows or a document.
    object.MoveTo(wxRect(0, 0, 50, 50), FakeView());
    EXPECT_EQ(object.m_rect, wxRect(0, 0, 50, 50));
}

TEST(ObjectResize, DraggingAHandleOfAnUnturnedObject)
{
    struct Case
    {
        const char* what;
        wxRect start;
        // The image shadow's offset widens the side it falls on. With (4, -3), handle 5 dragged to
        // (149, 79) gives a width of 149 + 4 + 1 = 154, but the height stays 80 because a negative
        // offset belongs to the top. Handle 1 dragged to (20, 20) puts the top at 20 - 3 = 17 and
        // leaves the left side at 20.
        wxPoint shadow;
        // When set, the same drag gives the result of an object without a shadow: 150 x 80 instead
        // of 154 x 80.
        bool ignoreShadow;
        int handle;
        // The dragged side ends on this pixel, and both ends count: handle 5 at (149, 79) gives
        // 150 x 80. A side handle uses one coordinate and ignores the other, so the 500 in handle
        // 2's case changes nothing.
        wxPoint to;
        // Dragged past the opposite corner, the rectangle flips about that corner's pixel: handle
        // 1 at (150, 130) with the corner (99, 99) gives 150 - 99 + 1 = 52 by 32. If the result
        // would be one pixel wide, or the handle does not exist, the whole rectangle stays as it
        // was.
        wxRect result;
    };
    const Case cases[] = {
        {"handle 5", {0, 0, 100, 100}, {0, 0}, false, 5, {149, 79}, {0, 0, 150, 80}},
        {"handle 1", {10, 10, 100, 100}, {0, 0}, false, 1, {0, 5}, {0, 5, 110, 105}},
        {"handle 2", {10, 10, 100, 100}, {0, 0}, false, 2, {500, 30}, {10, 30, 100, 80}},
        {"handle 3", {10, 10, 100, 100}, {0, 0}, false, 3, {119, 0}, {10, 0, 110, 110}},
        {"handle 4", {10, 10, 100, 100}, {0, 0}, false, 4, {59, 500}, {10, 10, 50, 100}},
        {"handle 6", {10, 10, 100, 100}, {0, 0}, false, 6, {500, 49}, {10, 10, 100, 40}},
        {"handle 7", {10, 10, 100, 100}, {0, 0}, false, 7, {0, 129}, {0, 10, 110, 120}},
        {"handle 8", {10, 10, 100, 100}, {0, 0}, false, 8, {30, 500}, {30, 10, 80, 100}},
        {"handle 1 past the opposite corner", {0, 0, 100, 100}, {0, 0}, false, 1, {150, 130}, {99, 99, 52, 32}},
        {"handle 5 past the opposite corner", {50, 50, 100, 100}, {0, 0}, false, 5, {20, 30}, {20, 30, 31, 21}},
        {"shadow to the right and up, handle 5", {0, 0, 100, 100}, {4, -3}, false, 5, {149, 79}, {0, 0, 154, 80}},
        {"shadow to the right and up, handle 1", {10, 10, 100, 100}, {4, -3}, false, 1, {20, 20}, {20, 17, 90, 93}},
        {"shadow ignored", {0, 0, 100, 100}, {4, -3}, true, 5, {149, 79}, {0, 0, 150, 80}},
        {"too small", {10, 10, 100, 100}, {0, 0}, false, 4, {10, 50}, {10, 10, 100, 100}},
        {"no such handle", {10, 10, 100, 100}, {0, 0}, false, 0, {0, 0}, {10, 10, 100, 100}},
        {"handle 9", {10, 10, 100, 100}, {0, 0}, false, 9, {0, 0}, {10, 10, 100, 100}},
    };
    for (const Case& c : cases)
    {
        CBriselObject object(c.start);
        object.m_nImageShadowOffsetX = c.shadow.x;
        object.m_nImageShadowOffsetY = c.shadow.y;
        object.m_bIgnoreShadowOffsets = c.ignoreShadow;
        // A new object for each case, so the drag starts from the rectangle in the table and not
        // from the last result.
        object.MoveHandleTo(c.handle, c.to, FakeView());
        EXPECT_EQ(object.m_rect, c.result) << c.what;
    }
}

namespace
{
// Where the middle of a side of the object is drawn on the page: side 0 left,
// 1 top, 2 right, 3 bottom of the object's own frame.
wxPoint DrawnSideMiddle(const wxRect& r, int angle, int side)
{
    // Right and bottom are the last pixels that belong to the rectangle, hence the - 1.
    const int right = r.x + r.width - 1;
    const int bottom = r.y + r.height - 1;
    const int middleX = (r.x + right) / 2;
    const int middleY = (r.y + bottom) / 2;
    const wxPoint sides[4] = {{r.x, middleY}, {middleX, r.y}, {right, middleY}, {middleX, bottom}};
    // The side is used as an index without a check and must be 0 to 3.
    wxPoint point = sides[side];
    // Rotate changes the point in place. The centre is x + width / 2, not the middle of the first
    // and last pixel: for 100 pixels from x 100 it is 150, while middleX is 149. The test below
    // turns its target about the same centre, and the two have to agree.
    Rotate(point, wxPoint(r.x + r.width / 2, r.y + r.height / 2), angle);
    return point;
}
} // namespace

TEST(ObjectResize, TurnedObjectKeepsTheOppositeSideWhereItIsDrawn)
{
    struct Case
    {
        int angle;
        int handle;
        wxPoint drag; // in the object's own frame
        // Growth is counted along the object's own axes. Dragging handle 8 by -20 moves the left
        // side outwards, so the width grows by 20; handle 4 by -20 shrinks it.
        wxSize growth;
        // The side across from the handle, numbered as in DrawnSideMiddle: handle 4 drags the
        // right side, so side 0, the left, must stay.
        int fixedSide;
    };
    const Case cases[] = {
        {90, 4, {20, 0}, {20, 0}, 0},   {90, 8, {-20, 0}, {20, 0}, 2},  {90, 6, {0, 30}, {0, 30}, 1},
        {90, 2, {0, -30}, {0, 30}, 3},  {180, 4, {20, 0}, {20, 0}, 0},  {-90, 4, {40, 0}, {40, 0}, 0},
        {270, 6, {0, 10}, {0, 10}, 1},  {90, 4, {-20, 0}, {-20, 0}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << ", handle " << c.handle);
        CBriselObject object(wxRect(100, 100, 100, 50));
        object.m_nAngle = c.angle;
        const wxRect before = object.m_rect;
        const wxPoint fixedBefore = DrawnSideMiddle(before, c.angle, c.fixedSide);

        // The point in the object's own frame where the dragged side is to go,
        // turned onto the page as the canvas reports it.
        const int right = before.x + before.width - 1;
        const int bottom = before.y + before.height - 1;
        const int middleX = before.x + before.width / 2;
        const int middleY = before.y + before.height / 2;
        wxPoint target;
        switch (c.handle)
        {
        case 2:
            target = wxPoint(middleX, before.y);
            break;
        case 4:
            target = wxPoint(right, middleY);
            break;
        case 6:
            target = wxPoint(middleX, bottom);
            break;
        default:
            // This is handle 8, the left side. The table holds no corner handles; one added there
            // would end up here and needs a case of its own.
            target = wxPoint(before.x, middleY);
            break;
        }
        target += c.drag;
        // Turned about the centre the object has before the drag, since that is where the pointer
        // sees it. For 90 degrees and handle 4 the own-frame point (219, 125) becomes (150, 194).
        Rotate(target, wxPoint(middleX, middleY), c.angle);

        object.MoveHandleTo(c.handle, target, FakeView());
        EXPECT_EQ(object.m_rect.GetSize(), before.GetSize() + c.growth);
        const wxPoint fixedAfter = DrawnSideMiddle(object.m_rect, c.angle, c.fixedSide);
        // The centre moves by half the growth and both turns are rounded to whole pixels, so the
        // fixed side may end up a pixel off in either direction. The size above has to match
        // exactly.
        EXPECT_LE(std::abs(fixedAfter.x - fixedBefore.x), 1) << fixedBefore << " -> " << fixedAfter;
        EXPECT_LE(std::abs(fixedAfter.y - fixedBefore.y), 1) << fixedBefore << " -> " << fixedAfter;
    }
}

TEST(ObjectResize, TurnedByNinetyDegreesAndDraggedRightByTwenty)
{
    // 100 x 50 at (100, 100) turned by 90 degrees: its own right side is drawn
    // at the bottom. Dragging handle 4 twenty pixels further gives a width of
    // 120 about a centre ten pixels lower, so the drawn left side stays.
    CBriselObject object(wxRect(100, 100, 100, 50));
    object.m_nAngle = 90;
    // Turned back about (150, 125), the point is (219, 125), so the width is 219 - 100 + 1 = 120.
    // The new centre is (150, 135), and the stored corner follows from it: 150 - 60 = 90 and 135 -
    // 25 = 110. The stored x thus changes although the drag was straight down.
    object.MoveHandleTo(4, wxPoint(150, 194), FakeView());
    EXPECT_EQ(object.m_rect, wxRect(90, 110, 120, 50));
}

namespace
{
bool ShadowRoomAvailable()
{
    CBriselObject probe;
    // Any blur above zero needs room, so an answer of 0 means GetExtraSpace does not count the box
    // shadow. The two tests below then skip instead of failing.
    probe.m_nShadowBlur = 4;
    return probe.GetExtraSpace() != 0;
}
} // namespace

TEST(ObjectShadowRoom, ExtraSpaceCountsBlurAndTheLongestOffset)
{
    if (!ShadowRoomAvailable())
        GTEST_SKIP() << "the box shadow is not on this branch yet";
    struct Case
    {
        int blur, dx, dy;
        // One and a half times the blur, rounded up, plus the longer of the two offsets without
        // its sign. For a blur of 4 and offsets -8 and 3 that is 6 + 8 = 14; for a blur of 3 alone
        // 4.5 becomes 5.
        int extra;
    };
    const Case cases[] = {
        {4, 2, 3, 9},   {0, 0, 0, 0},    {1, 0, 0, 2},   {3, 0, 0, 5},  {0, 7, 3, 7},
        // Shadows cast up or to the left need room too.
        {0, -2, -5, 5}, {4, -8, 3, 14},  {2, 0, -4, 7},
    };
    for (const Case& c : cases)
    {
        CBriselObject object;
        object.m_colShadow = wxColour(255, 0, 0);
        object.m_nShadowBlur = c.blur;
        object.m_nShadowOffsetX = c.dx;
        object.m_nShadowOffsetY = c.dy;
        EXPECT_EQ(object.GetExtraSpace(), c.extra) << c.blur << " " << c.dx << " " << c.dy;
    }
}

TEST(ObjectShadowRoom, NamedStyleShadowTakesThePlaceOfTheObjectsOwn)
{
    if (!objecttest::DocumentFindsStyles() || !ShadowRoomAvailable())
        GTEST_SKIP() << "the document's style look-up or the box shadow is not on this branch yet";
    CTestPage page;
    CStyle style;
    style.m_strName = "Card";
    style.m_nShadowBlur = 2;
    style.m_nShadowX = 0;
    style.m_nShadowY = -6;
    page.doc.m_arrStyles.Add(style);

    CBriselObject* object = page.Add(new CBriselObject(wxRect(0, 0, 10, 10)), 1);
    // The object's own blur asks for 15 pixels, more than the style does, so an answer that added
    // the two or took the larger one would show.
    object->m_nShadowBlur = 10;
    object->m_strStyle = "Card";
    // From the style alone: 3 for the blur of 2, plus 6 for the offset of -6.
    EXPECT_EQ(object->GetExtraSpace(), 9);
    // A style the site does not have leaves the object's own shadow.
    object->m_strStyle = "Missing";
    EXPECT_EQ(object->GetExtraSpace(), 15);
}

TEST(ObjectGeometry, ValuesOfADamagedFileAreHandledWithoutOverflow)
{
    const int big = std::numeric_limits<int>::max();
    const int small = std::numeric_limits<int>::min();
    // The first rectangle's right edge does not fit an int, the second has the lowest value
    // everywhere, and the third has a negative height.
    const wxRect rects[] = {{big - 5, small, big, big}, {small, small, small, small}, {0, 0, big, -1}};
    for (const wxRect& rect : rects)
    {
        // The lowest int is in the list by itself because its negative does not fit an int; code
        // that turns back by -angle meets that case here.
        for (int angle : {0, 90, small, big, -big})
        {
            CBriselObject object(rect);
            object.m_nAngle = angle;
            object.m_nImageShadowOffsetX = small;
            object.m_nImageShadowOffsetY = big;
            object.m_nShadowBlur = big;
            // The length of this offset, 2147483648, is one more than an int holds, and the blur
            // above adds one and a half times the largest int. The sum has to be formed in a wider
            // type or limited first.
            object.m_nShadowOffsetX = small;
            for (int handle = 0; handle <= 9; ++handle)
            {
                // The answers are not compared with anything. The calls are made for their
                // arithmetic, since signed overflow is undefined behaviour in C++.
                object.GetHandle(handle);
                object.GetHandleRect(handle, nullptr);
                object.GetHandleCursor(handle);
            }
            object.HitTest(wxPoint(big, small), nullptr, false);
            object.HitTest(wxPoint(0, 0), nullptr, true);
            object.InRect(wxRect(small, small, big, big));
            object.Intersects(wxRect(big, big, big, big));
            object.GetExtraSpace();
            for (int handle = 1; handle <= 8; ++handle)
            {
                // A fresh object for each handle, because an accepted drag would replace the
                // extreme rectangle the next handle is to start from.
                CBriselObject moved(rect);
                moved.m_nAngle = angle;
                moved.m_nImageShadowOffsetX = small;
                moved.MoveHandleTo(handle, wxPoint(big, small), FakeView());
            }
        }
    }
}

TEST(ObjectContentSize, EveryKindsContentIsItsBoxLessBorderPaddingsAndMarginsItsGettersAnswer)
{
    // The size the page gives an object's content, for every kind, with its
    // own paddings or a named style's, turned or not, and with values of a
    // damaged project: the box less twice the border and the paddings and
    // margins the kind's getters answer (the margins only while unturned).
    const auto reference = [](CBriselObject& object, const wxRect& box) {
        long long width = box.width;
        long long height = box.height;
        const long long border = object.GetBoxBorderWidth();
        // The border is a long long and comes first, so the whole sum is formed in 64 bits; twice
        // the largest int would not fit otherwise. With a border of 3, paddings of 3 and 1 and
        // margins of 4 and -1, a box 100 wide leaves 100 - 10 - 3 = 87.
        width -= 2 * border + object.GetPaddingLeft() + object.GetPaddingRight();
        height -= 2 * border + object.GetPaddingTop() + object.GetPaddingBottom();
        if (object.m_nAngle == 0)
        {
            // No wide operand leads this sum, so the cast is what keeps two large margins from
            // overflowing.
            width -= static_cast<long long>(object.GetMarginLeft()) + object.GetMarginRight();
            height -= static_cast<long long>(object.GetMarginTop()) + object.GetMarginBottom();
        }
        const auto clamp = [](long long value) {
            // Sizes beyond an int stop at its limits instead of wrapping round. Negative sizes are
            // kept as they are, not raised to zero.
            return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
        };
        return wxSize(clamp(width), clamp(height));
    };
    int kinds = 0;
    // Walks the list of classes registered with wxWidgets, so a new kind of object is tested as
    // soon as it is linked in and has a class info.
    for (const wxClassInfo* info = wxClassInfo::GetFirst(); info; info = info->GetNext())
    {
        // CreateObject works only for classes declared with dynamic creation; the others are
        // passed over.
        if (!info->IsKindOf(wxCLASSINFO(CBriselObject)) || !info->IsDynamic())
            continue;
        SCOPED_TRACE(wxString(info->GetClassName()).utf8_string());
        CTestPage page;
        CStyle style;
        style.m_strName = "Boxed";
        style.m_strPaddingLeft = "7";
        // Texts that are not plain numbers. The reference asks the same getters, so this test does
        // not fix what they make of such a text, only that the content size agrees with them.
        style.m_strPaddingTop = " -3px";
        style.m_strPaddingRight = "x";
        style.m_strPaddingBottom = "12";
        page.doc.m_arrStyles.Add(style);
        CBriselObject* object = dynamic_cast<CBriselObject*>(info->CreateObject());
        ASSERT_NE(object, nullptr);
        page.Add(object, 1);
        ++kinds;
        const int big = std::numeric_limits<int>::max();
        // "Boxed" is in the document's style list and "Unknown" is not, so both outcomes of the
        // look-up are covered.
        for (const char* named : {"", "Boxed", "Unknown"})
            for (const int angle : {0, 30})
                for (const int value : {0, 3, -5, big})
                {
                    object->m_strStyle = named;
                    object->m_nAngle = angle;
                    object->m_nBorderWidth = value;
                    object->m_nPaddingLeft = value;
                    // Differs from the left padding for odd values, so a mix-up of the two sides
                    // shows: 3 gives 2 and -5 gives -4. Dividing first keeps the largest int in
                    // range.
                    object->m_nPaddingTop = 2 * (value / 2);
                    object->m_nPaddingRight = 1;
                    object->m_nPaddingBottom = value;
                    object->m_nMarginLeft = 4;
                    object->m_nMarginTop = value;
                    object->m_nMarginRight = -value / 3;
                    object->m_nMarginBottom = 6;
                    for (const wxRect& box : {wxRect(0, 0, 100, 80), wxRect(5, 5, -big, big)})
                        EXPECT_EQ(object->GetContentSize(box), reference(*object, box)) << named << angle << value;
                }
    }
    // Guards the loop itself: with no classes registered it would compare nothing and still pass.
    EXPECT_GT(kinds, 30);
}
