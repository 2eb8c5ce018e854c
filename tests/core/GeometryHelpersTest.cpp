#include "core/GeometryHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <ostream>

namespace
{
std::string Describe(const wxRect& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
           ", " + std::to_string(r.height) + ")";
}
} // namespace

TEST(GeometryHelpers, NormalizeRectSpansFirstAndLastPixel)
{
    struct Case
    {
        wxRect in;
        wxRect out;
    };
    const Case cases[] = {
        {wxRect(10, 10, -3, 5), wxRect(6, 10, 5, 5)},
        {wxRect(10, 10, 0, 5), wxRect(9, 10, 2, 5)}, // zero width spans x - 1 to x
        {wxRect(10, 10, 4, -2), wxRect(10, 7, 4, 4)},
        {wxRect(1, 2, 30, 40), wxRect(1, 2, 30, 40)},
    };
    for (const Case& c : cases)
    {
        wxRect r = c.in;
        NormalizeRect(r);
        EXPECT_EQ(r, c.out) << Describe(c.in) << " gave " << Describe(r);
    }
}

TEST(GeometryHelpers, DeflateRectShrinksEachSide)
{
    wxRect r(0, 0, 100, 50);
    DeflateRect(r, 5, 5, 5, 5);
    EXPECT_EQ(r, wxRect(5, 5, 90, 40)) << Describe(r);

    r = wxRect(10, 20, 100, 50);
    DeflateRect(r, 1, 2, 3, 4);
    EXPECT_EQ(r, wxRect(11, 22, 96, 44)) << Describe(r);

    // The rectangle form subtracts d.x and d.width from the far side.
    r = wxRect(0, 0, 100, 50);
    DeflateRect(r, wxRect(5, 5, 5, 5));
    EXPECT_EQ(r, wxRect(5, 5, 86, 36)) << Describe(r);
}

TEST(GeometryHelpers, RoundingRules)
{
    struct Case
    {
        double value;
        int away;
        int even;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {2.5, 3, 2},       {3.5, 4, 4},       {-2.5, -3, -2},    {-3.5, -4, -4},
        {0.5, 1, 0},       {1.5, 2, 2},       {2.4, 2, 2},       {2.6, 3, 3},
        {-2.6, -3, -3},    {0.0, 0, 0},       {1e20, INT_MAX, INT_MAX},
        {-1e20, INT_MIN, INT_MIN},            {inf, INT_MAX, INT_MAX},
        {nan, 0, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Round(c.value), c.away) << c.value;
        EXPECT_EQ(RoundDouble(c.value), c.even) << c.value;
    }
}

TEST(GeometryHelpers, AnglesConvertWithTheStoredPi)
{
    EXPECT_DOUBLE_EQ(DegToRad(180), 3.141592654);
    EXPECT_DOUBLE_EQ(GetAngle(90.0), 3.141592654 / 2);
    EXPECT_DOUBLE_EQ(GetAngle(-45.0), -3.141592654 / 4);
}

TEST(GeometryHelpers, NormalizeAngleBringsIntoOneTurn)
{
    const int cases[][2] = {{-90, 270}, {720, 0}, {-360, 0}, {0, 0},     {359, 359},
                            {360, 0},   {-1, 359}, {725, 5}, {-725, 355}};
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeAngle(c[0]), c[1]) << c[0];
    const int extreme = NormalizeAngle(INT_MIN);
    EXPECT_GE(extreme, 0);
    EXPECT_LT(extreme, 360);
}

TEST(GeometryHelpers, RotateTurnsClockwiseOnScreen)
{
    struct Case
    {
        wxPoint point;
        wxPoint centre;
        double angle;
        wxPoint expected;
    };
    const Case cases[] = {
        {{10, 0}, {0, 0}, 90, {0, 10}},
        {{0, 10}, {0, 0}, 90, {-10, 0}},
        {{100, 50}, {50, 50}, 45, {85, 85}},
        {{100, 50}, {50, 50}, 180, {0, 50}},
        {{100, 50}, {50, 50}, -90, {50, 0}},
        {{1200, 700}, {0, 0}, 360, {1200, 700}},
        // Fractional degrees are kept: half a degree lifts a point 100 px out by 0.87.
        {{100, 0}, {0, 0}, 0.5, {100, 1}},
        // A damaged angle leaves the point where it is.
        {{7, 8}, {0, 0}, std::numeric_limits<double>::quiet_NaN(), {7, 8}},
    };
    for (const Case& c : cases)
    {
        wxPoint p = c.point;
        Rotate(p, c.centre, c.angle);
        EXPECT_EQ(p, c.expected) << c.angle << " gave " << p.x << ", " << p.y;
    }

    wxPoint corners[] = {{0, 0}, {20, 0}, {20, 10}};
    RotatePoints(corners, 3, wxPoint(10, 5), 180);
    EXPECT_EQ(corners[0], wxPoint(20, 10));
    EXPECT_EQ(corners[1], wxPoint(0, 10));
    EXPECT_EQ(corners[2], wxPoint(0, 0));
    RotatePoints(nullptr, 3, wxPoint(0, 0), 90); // nothing to do, no crash
}

TEST(GeometryHelpers, RotateVectorTurnsByMinusTheAngle)
{
    struct Case
    {
        wxPoint v;
        int angle;
        wxPoint expected;
    };
    const Case cases[] = {
        {{10, 0}, 90, {0, -10}},  {{20, 0}, -90, {0, 20}},  {{10, 0}, 180, {-10, 0}},
        {{3, 4}, 0, {3, 4}},      {{3, 4}, 360, {3, 4}},    {{0, 0}, 45, {0, 0}},
        {{10, 0}, 45, {7, -7}},
    };
    for (const Case& c : cases)
    {
        const wxPoint v = c.v;
        EXPECT_EQ(RotateVector(v, c.angle), c.expected) << c.angle;
        EXPECT_EQ(v, c.v);
    }
}

TEST(GeometryHelpers, GetNewSizeHoldsTheTurnedRectangle)
{
    const struct
    {
        double angle;
        wxSize expected;
    } cases[] = {
        {0, {102, 52}},
        {90, {52, 102}},
        {45, {107, 108}},
        {180, {102, 53}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetNewSize(c.angle, 100, 50), c.expected) << c.angle;

    // Damaged input gives some size, never undefined arithmetic.
    const wxSize damaged = GetNewSize(std::numeric_limits<double>::quiet_NaN(), LONG_MAX, 50);
    EXPECT_GE(damaged.x, 0);
}

TEST(GeometryHelpers, IsPointOnLineWithinTwoPixels)
{
    struct Case
    {
        wxPoint p;
        wxPoint a;
        wxPoint b;
        bool on;
    };
    const Case cases[] = {
        {{0, 6}, {0, 0}, {2, 6}, true}, // 1.897 pixels away
        {{5, 2}, {0, 0}, {10, 0}, false}, // exactly 2 pixels
        {{5, -1}, {0, 0}, {10, 0}, true},
        {{5, 0}, {0, 0}, {10, 0}, true},
        {{11, 1}, {0, 0}, {10, 0}, true},  // beyond the end, 1.41 from it
        {{12, 0}, {0, 0}, {10, 0}, false}, // beyond the end, 2 from it
        {{-2, 0}, {0, 0}, {10, 0}, false},
        {{3, 3}, {3, 3}, {3, 3}, false}, // a segment of zero length matches nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPointOnLine(c.p, c.a, c.b), c.on) << c.p.x << ", " << c.p.y;
}

TEST(GeometryHelpers, IntersectDecidesSegmentCrossings)
{
    struct Case
    {
        wxPoint a, b, c, d;
        bool cross;
    };
    const Case cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
        {{0, 0}, {10, 0}, {10, 0}, {10, 10}, true}, // shared end point counts
        {{0, 0}, {10, 0}, {0, 5}, {10, 5}, false},  // parallel
        {{0, 0}, {10, 0}, {5, 0}, {15, 0}, false},  // collinear overlap
        {{0, 0}, {10, 10}, {20, 0}, {11, 9}, false},
        {{0, 0}, {0, 0}, {-5, 0}, {5, 0}, false}, // degenerate segment
        {{-2000000000, 0}, {2000000000, 0}, {0, -2000000000}, {0, 2000000000}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Intersect(c.a, c.b, c.c, c.d), c.cross)
            << "(" << c.a.x << "," << c.a.y << ")-(" << c.b.x << "," << c.b.y << ") vs (" << c.c.x
            << "," << c.c.y << ")-(" << c.d.x << "," << c.d.y << ")";
}

TEST(GeometryHelpers, PointInPolygonCountsRayCrossings)
{
    const wxPoint square[] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
    const wxRect bounds(10, 10, 41, 41);
    const wxPoint triangle[] = {{0, 0}, {100, 0}, {0, 100}};
    const wxRect triangleBounds(0, 0, 101, 101);

    EXPECT_TRUE(PointInPolygon(square, 4, wxPoint(30, 30), bounds));
    EXPECT_TRUE(PointInPolygon(square, 4, wxPoint(11, 45), bounds));
    EXPECT_FALSE(PointInPolygon(square, 4, wxPoint(5, 30), bounds));
    EXPECT_FALSE(PointInPolygon(square, 4, wxPoint(60, 30), bounds));
    // Inside the polygon but outside the bounds it was given: outside.
    EXPECT_FALSE(PointInPolygon(square, 4, wxPoint(30, 30), wxRect(0, 0, 20, 20)));

    EXPECT_TRUE(PointInPolygon(triangle, 3, wxPoint(20, 20), triangleBounds));
    EXPECT_FALSE(PointInPolygon(triangle, 3, wxPoint(80, 80), triangleBounds));

    // Too few points or none at all never count as inside.
    EXPECT_FALSE(PointInPolygon(square, 1, wxPoint(10, 10), bounds));
    EXPECT_FALSE(PointInPolygon(square, 0, wxPoint(30, 30), bounds));
    EXPECT_FALSE(PointInPolygon(nullptr, 4, wxPoint(30, 30), bounds));
}

TEST(GeometryHelpers, ZoomScalesByPercent)
{
    const int cases[][3] = {
        {7, 150, 10}, {7, 100, 7}, {-7, 150, -10}, {200, 50, 100}, {3, 50, 1}, {3, 0, 0},
        {INT_MAX, 200, INT_MAX}, // no overflow on absurd values
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoomValue(c[0], c[1]), c[2]) << c[0] << " at " << c[1];

    wxRect r(10, 20, 3, 40);
    ZoomRect(r, 50);
    EXPECT_EQ(r, wxRect(5, 10, 1, 20)) << Describe(r);
    r = wxRect(10, 20, 3, 40);
    ZoomRect(r, 100);
    EXPECT_EQ(r, wxRect(10, 20, 3, 40));
}

TEST(GeometryHelpers, ArrayRectOwnsCopies)
{
    CArrayRect list;
    list.Add(wxRect(1, 2, 3, 4), 0);
    EXPECT_EQ(list.GetCount(), 0u);
    list.Add(wxRect(1, 2, 3, 4), 3);
    ASSERT_EQ(list.GetCount(), 3u);
    list[0].x = 99;
    EXPECT_EQ(list[1].x, 1); // each element is its own copy

    CArrayRect copy = list;
    copy[1].y = 77;
    EXPECT_EQ(list[1].y, 2);

    list.RemoveAt(3); // at the end: nothing
    list.RemoveAt(1, 10);
    EXPECT_EQ(list.GetCount(), 1u);
    list.DoEmpty();
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(copy.GetCount(), 3u);
}
