/*
 * Checks the affine transform by the points it produces: rotation about a centre, scaling,
 * shifting and rounding to whole pixels, and also its wx class registration and the wxArrayPoint
 * container. Operations pile up on one CTransform in call order, so swapping two calls changes the
 * result. Angles are in tenths of a degree, and a positive quarter turn takes the positive x axis
 * to the positive y axis.
 */
#include "core/Transform.h"

#include <gtest/gtest.h>

TEST(Transform, IdentityKeepsPoints)
{
    const CTransform identity;
    for (const wxPoint& p : {wxPoint(0, 0), wxPoint(-13, 42), wxPoint(4000, -3000)})
        EXPECT_EQ(identity.TransformPoint(p), p);
}

TEST(Transform, RotationsMapPoints)
{
    struct Case
    {
        int angle; // tenths of a degree
        // The centre of the turn.
        float cx, cy;
        // Only the ratio of width to height matters: it shapes the ellipse the points travel on.
        wxSize size;
        wxPoint in;
        wxPoint out;
    };
    // In the 450 row the point lies 50 right of the centre; 45 degrees make that 35.36 both ways,
    // so 85.36 rounds to 85. In the first 200 by 100 row the point is half a width (100) to the
    // right, and a quarter turn puts it half a height (50) below the centre, at (100, 100).
    const Case cases[] = {
        {900, 0, 0, {1, 1}, {10, 0}, {0, 10}},
        {900, 0, 0, {1, 1}, {0, 10}, {-10, 0}},
        {-900, 0, 0, {1, 1}, {10, 0}, {0, -10}},
        {1800, 0, 0, {1, 1}, {10, 5}, {-10, -5}},
        // A whole turn with the stored factor stays within rounding for
        // coordinates of a few thousand pixels.
        {3600, 0, 0, {1, 1}, {3000, 2000}, {3000, 2000}},
        {3600, 0, 0, {1, 1}, {-4000, 1500}, {-4000, 1500}},
        {450, 50, 50, {100, 100}, {100, 50}, {85, 85}},
        // Not square: points travel along the ellipse of the object.
        {900, 100, 50, {200, 100}, {200, 50}, {100, 100}},
        {900, 100, 50, {200, 100}, {100, 0}, {200, 50}},
        {900, 50, 100, {100, 200}, {50, 0}, {100, 100}},
        // An empty size turns as a square rather than dividing by zero.
        {900, 0, 0, {0, 10}, {10, 0}, {0, 10}},
        // Fractional degrees are kept: 0.5 degrees lifts a point 100 px out by 0.87.
        {5, 0, 0, {1, 1}, {100, 0}, {100, 1}},
    };
    for (const Case& c : cases)
    {
        CTransform t;
        t.Rotate(c.angle, c.cx, c.cy, c.size);
        const wxPoint in = c.in;
        EXPECT_EQ(t.TransformPoint(in), c.out)
            << c.angle << " about " << c.cx << "," << c.cy << " of (" << c.in.x << "," << c.in.y << ")";
        EXPECT_EQ(in, c.in);
    }
}

TEST(Transform, RotationsComposeInOrder)
{
    CTransform t;
    t.Scale(2, 1);
    t.Rotate(900); // applied after the scaling
    // (5, 0) is stretched to (10, 0) and then turned to (0, 10).
    EXPECT_EQ(t.TransformPoint(wxPoint(5, 0)), wxPoint(0, 10));

    CTransform u;
    u.Rotate(900);
    u.Scale(2, 1);
    // Turned first, the point lies on the y axis, where stretching x has no effect; (0, 5) below
    // turns to (-5, 0) and is then stretched to (-10, 0).
    EXPECT_EQ(u.TransformPoint(wxPoint(5, 0)), wxPoint(0, 5));
    EXPECT_EQ(u.TransformPoint(wxPoint(0, 5)), wxPoint(-10, 0));
}

TEST(Transform, ScaleByOneChangesNothing)
{
    CTransform t;
    t.x0 = 3;
    t.Scale(1, 1);
    EXPECT_EQ(t.xx, 1.0f);
    EXPECT_EQ(t.x0, 3.0f);
    t.Scale(2, 3);
    // A later scaling also scales the shift already there: (1 + 3) * 2 = 8, and 1 * 3 = 3.
    EXPECT_EQ(t.TransformPoint(wxPoint(1, 1)), wxPoint(8, 3));
}

TEST(Transform, RoundsHalvesAwayFromZero)
{
    // Each shift is used for x and negated for y, so one row tests both signs. A result beyond the
    // int range is clamped to its limit.
    const struct
    {
        float shift;
        int expected;
    } cases[] = {{2.5f, 3}, {-2.5f, -3}, {2.49f, 2}, {-2.49f, -2}, {0.5f, 1}, {-0.5f, -1}, {1e12f, INT_MAX}};
    for (const auto& c : cases)
    {
        CTransform t;
        t.x0 = c.shift;
        t.y0 = -c.shift;
        const wxPoint p = t.TransformPoint(wxPoint(0, 0));
        EXPECT_EQ(p.x, c.expected) << c.shift;
        // INT_MIN is named separately because -INT_MAX is one above it.
        EXPECT_EQ(p.y, c.expected == INT_MAX ? INT_MIN : -c.expected) << c.shift;
    }
}

TEST(Transform, RegisteredUnderItsClassName)
{
    // wx finds the class by its name string, so renaming the class breaks callers that create it
    // this way.
    const wxClassInfo* info = wxClassInfo::FindClass("CTransform");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxObject)));
    // The object comes from the heap and belongs to the caller, hence the delete below.
    wxObject* made = info->CreateObject();
    ASSERT_NE(wxDynamicCast(made, CTransform), nullptr);
    EXPECT_EQ(static_cast<CTransform*>(made)->TransformPoint(wxPoint(3, 4)), wxPoint(3, 4));
    delete made;
}

TEST(Transform, ArrayPointOwnsCopies)
{
    wxArrayPoint points;
    points.Add(wxPoint(1, 2));
    // The second argument is the number of copies, and 0 adds none: 1 + 2 + 0 = 3.
    points.Add(wxPoint(5, 6), 2);
    points.Add(wxPoint(9, 9), 0);
    ASSERT_EQ(points.GetCount(), 3u);
    points[1].x = 50;
    EXPECT_EQ(points[2].x, 5);

    wxArrayPoint copy;
    copy.Add(wxPoint(0, 0));
    copy = points; // empties, then copies
    ASSERT_EQ(copy.GetCount(), 3u);
    copy[0].y = 20;
    EXPECT_EQ(points[0].y, 2);

    // An index past the end is ignored, and the count below is cut to what is left: five are asked
    // for from index 2, but one is there.
    points.RemoveAt(7);
    EXPECT_EQ(points.GetCount(), 3u);
    points.RemoveAt(2, 5);
    EXPECT_EQ(points.GetCount(), 2u);
    points.DoEmpty();
    EXPECT_TRUE(points.IsEmpty());
}
