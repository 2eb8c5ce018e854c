/*
 * Paints borders on a white image and reads single pixels back, besides checking the setters, the
 * style names and the darkened colour. Render() passes the border through Draw(), and PixelHex()
 * or IsWhite() looks at the result. Two ways of drawing appear: one outline around the rectangle,
 * taken when there is a radius or the left side is solid or dashed, and separate bands per side,
 * taken for instance when the left side is inset or double. Expected positions follow from the
 * rectangle: wxRect(2, 2, 10, 10) covers pixels 2 to 11.
 */
#include "model/Border.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

using testutil::PixelHex;
using testutil::RenderOnWhite;

namespace
{
const char* const kWhite = "#FFFFFF";

// Anything not exactly white counts as painted, including a pale pixel on a smoothed edge.
bool IsWhite(const wxImage& image, int x, int y)
{
    return PixelHex(image, x, y) == kWhite;
}

// The longest run of painted pixels along one row.
int LongestRun(const wxImage& image, int y)
{
    int longest = 0, run = 0;
    for (int x = 0; x < image.GetWidth(); ++x)
    {
        // A white pixel sets the count back to 0. Painted, painted, white, painted gives 1, 2, 0,
        // 1, and the result is 2.
        run = IsWhite(image, x, y) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// The image is a square of the given size. Keep it larger than the rectangle where a test also
// looks at pixels outside.
wxImage Render(CBorder& border, const wxRect& rect, int size)
{
    return RenderOnWhite(size, size, [&](wxDC& dc) { border.Draw(&dc, rect); });
}
} // namespace

TEST(Border, DefaultsAndSetters)
{
    CBorder border;
    // The loop relies on the sides being numbered without a gap from Left to Bottom.
    for (int side = CBorder::Left; side <= CBorder::Bottom; ++side)
    {
        EXPECT_EQ(border.GetColor(side), wxColour(0, 0, 0, 255));
        EXPECT_EQ(border.GetStyle(side), CBorder::StyleSolid);
        EXPECT_EQ(border.GetWidth(side), 1);
    }
    EXPECT_EQ(border.GetRadius(), 0);

    // Arguments in CSS shorthand order land in left, top, right, bottom.
    border.SetWidth(1, 2, 3, 4);
    EXPECT_EQ(border.GetWidth(CBorder::Left), 4);
    EXPECT_EQ(border.GetWidth(CBorder::Top), 1);
    EXPECT_EQ(border.GetWidth(CBorder::Right), 2);
    EXPECT_EQ(border.GetWidth(CBorder::Bottom), 3);

    border.SetWidth(7);
    border.SetStyle(CBorder::StyleRidge);
    border.SetColor(wxColour(1, 2, 3));
    border.SetRadius(9);
    for (int side = CBorder::Left; side <= CBorder::Bottom; ++side)
    {
        EXPECT_EQ(border.GetWidth(side), 7);
        EXPECT_EQ(border.GetStyle(side), CBorder::StyleRidge);
        EXPECT_EQ(border.GetColor(side), wxColour(1, 2, 3));
    }
    EXPECT_EQ(border.GetRadius(), 9);

    // Copied before one side changes, so the last check shows that the copy keeps its own styles.
    const CBorder copy = border;
    border.SetSideStyle(CBorder::Top, CBorder::StyleDotted);
    border.SetSideStyle(4, CBorder::StyleDotted); // not a side: nothing
    EXPECT_EQ(border.GetStyle(CBorder::Top), CBorder::StyleDotted);
    EXPECT_EQ(border.GetStyle(CBorder::Left), CBorder::StyleRidge);
    EXPECT_EQ(copy.GetStyle(CBorder::Top), CBorder::StyleRidge);
}

TEST(Border, StyleNames)
{
    const char* const names[] = {"none",  "dotted", "dashed", "solid", "double",
                                 "groove", "ridge", "inset",  "outset"};
    for (int style = 0; style < 9; ++style)
        EXPECT_EQ(CBorder::GetStyleName(style), names[style]);
    // An unknown number falls back to "none", which is also the name of style 0, so a caller
    // cannot tell the two apart by name.
    for (int style : {9, -1, 100, INT_MIN, INT_MAX})
        EXPECT_EQ(CBorder::GetStyleName(style), "none") << style;
}

// Each component is multiplied by 0.75 and rounded to the nearest whole: 255 gives 191.25 and so
// 191, 2 gives 1.5 and so 2, 3 gives 2.25 and so 2.
TEST(Border, DarkerShadesByThreeQuarters)
{
    struct
    {
        wxColour in, out;
    } cases[] = {
        {wxColour(255, 255, 255), wxColour(191, 191, 191)},
        {wxColour(10, 10, 10), wxColour(8, 8, 8)}, // 7.5 rounds up
        {wxColour(1, 2, 3, 0), wxColour(1, 2, 2)},  // alpha becomes opaque
        {wxColour(0, 100, 200), wxColour(0, 75, 150)},
        {wxColour(), wxColour(0, 0, 0)}, // unset paints as black
    };
    for (const auto& c : cases)
    {
        const wxColour dark = CBorder::Darker(c.in);
        EXPECT_EQ(dark, c.out) << dark.GetAsString(wxC2S_HTML_SYNTAX);
        EXPECT_EQ(dark.Alpha(), 255);
    }
}

TEST(Border, DefaultIsAOnePixelBlackOutlineOfTheRectangle)
{
    CBorder border;
    const wxImage image = Render(border, wxRect(2, 2, 10, 10), 14);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x)
        {
            // The last covered pixel is 2 + 10 - 1 = 11, which leaves a margin of two white pixels
            // all round.
            const bool outside = x < 2 || x > 11 || y < 2 || y > 11;
            const bool inside = x > 2 && x < 11 && y > 2 && y < 11;
            // Where two sides meet, the pixel may come out in a blend, so corners need only be
            // painted, not pure black.
            const bool corner = (x == 2 || x == 11) && (y == 2 || y == 11);
            if (outside || inside)
                ASSERT_TRUE(IsWhite(image, x, y)) << x << "," << y;
            else if (corner)
                ASSERT_FALSE(IsWhite(image, x, y)) << x << "," << y;
            else
                ASSERT_EQ(PixelHex(image, x, y), "#000000") << x << "," << y;
        }
}

// Left and top take the darkened colour, right and bottom the plain one. Of (10,10,200) the
// darkened form is (8,8,150), in hex 08 08 96.
TEST(Border, InsetSidesAreShadedPerSide)
{
    const wxColour colour(10, 10, 200);
    const std::string dark = "#080896";
    const std::string plain = "#0A0AC8";
    struct
    {
        int width;
        wxRect rect;
    } cases[] = {
        {1, wxRect(2, 2, 10, 10)}, // one pixel bands: drawn as lines
        {4, wxRect(2, 2, 20, 20)}, // wider bands: filled polygons
    };
    for (const auto& c : cases)
    {
        CBorder border;
        border.SetWidth(c.width);
        border.SetStyle(CBorder::StyleInset);
        border.SetColor(colour);
        const wxImage image = Render(border, c.rect, 26);
        const int x = c.rect.x, y = c.rect.y;
        // Both are the last pixels inside the rectangle: for x = 2 and width 10, right is 11.
        const int right = x + c.rect.width - 1, bottom = y + c.rect.height - 1;
        // Samples are taken halfway along each side, away from the corners where neighbouring
        // bands meet.
        const int midX = x + c.rect.width / 2, midY = y + c.rect.height / 2;
        // Steps from the outer edge inwards, so every pixel across the band is checked: for width
        // 4 on the left, x = 2 to 5.
        for (int i = 0; i < c.width; ++i)
        {
            EXPECT_EQ(PixelHex(image, x + i, midY), dark) << "left, width " << c.width;
            EXPECT_EQ(PixelHex(image, midX, y + i), dark) << "top, width " << c.width;
            EXPECT_EQ(PixelHex(image, right - i, midY), plain) << "right, width " << c.width;
            EXPECT_EQ(PixelHex(image, midX, bottom - i), plain) << "bottom, width " << c.width;
        }
        // The first pixel past the band, x = 6 for width 4, must be white, or the band is too
        // wide.
        EXPECT_TRUE(IsWhite(image, x + c.width, midY)) << "inside, width " << c.width;
        EXPECT_TRUE(IsWhite(image, right - c.width, midY)) << "inside, width " << c.width;
        EXPECT_TRUE(IsWhite(image, x - 1, midY));
        EXPECT_TRUE(IsWhite(image, right + 1, midY));
        EXPECT_TRUE(IsWhite(image, midX, bottom + 1));
    }
}

// Outset is the reverse of inset. Groove and ridge split each band into two halves of different
// shade, and the right side mirrors the left. The darkened form of (200,100,0) is (150,75,0), in
// hex 96 4B 00.
TEST(Border, OutsetGrooveAndRidgeShadeTheOtherWay)
{
    const wxColour colour(200, 100, 0);
    const std::string plain = "#C86400";
    const std::string dark = "#964B00";
    struct
    {
        int style;
        // left side, from the outer edge in: colour of the outer and inner halves
        std::string leftOuter, leftInner, rightOuter, rightInner;
    } cases[] = {
        {CBorder::StyleOutset, plain, plain, dark, dark},
        {CBorder::StyleGroove, dark, plain, plain, dark},
        {CBorder::StyleRidge, plain, dark, dark, plain},
    };
    for (const auto& c : cases)
    {
        CBorder border;
        border.SetWidth(4);
        border.SetStyle(c.style);
        border.SetColor(colour);
        const wxImage image = Render(border, wxRect(2, 2, 20, 20), 26);
        const wxString name = CBorder::GetStyleName(c.style);
        // At width 4 the left band covers x = 2 to 5 and the right one 18 to 21. The outermost and
        // innermost pixels are read, so each half is seen once.
        EXPECT_EQ(PixelHex(image, 2, 12), c.leftOuter) << name;
        EXPECT_EQ(PixelHex(image, 5, 12), c.leftInner) << name;
        EXPECT_EQ(PixelHex(image, 21, 12), c.rightOuter) << name;
        EXPECT_EQ(PixelHex(image, 18, 12), c.rightInner) << name;
    }
}

TEST(Border, RoundingOrALeftLineStyleDrawsOneOutline)
{
    // Double, unrounded: two lines per side with a gap between them.
    CBorder square;
    // The smallest width with room for two lines and a gap: rows 2 and 4 are painted and row 3
    // stays white.
    square.SetWidth(3);
    square.SetStyle(CBorder::StyleDouble);
    const wxImage two = Render(square, wxRect(2, 2, 20, 20), 26);
    EXPECT_EQ(PixelHex(two, 12, 2), "#000000");
    EXPECT_TRUE(IsWhite(two, 12, 3)) << "the gap of a double border";
    EXPECT_EQ(PixelHex(two, 12, 4), "#000000");
    EXPECT_FALSE(IsWhite(two, 2, 2)) << "square corner";

    // Rounded, the same border is one solid outline in the left side's look.
    CBorder rounded = square;
    // Only the radius differs from the square border, so the lost gap is due to it alone.
    rounded.SetRadius(5);
    const wxImage one = Render(rounded, wxRect(2, 2, 20, 20), 26);
    EXPECT_EQ(PixelHex(one, 12, 3), "#000000") << "no gap";
    EXPECT_TRUE(IsWhite(one, 2, 2)) << "the corner is rounded off";
    EXPECT_TRUE(IsWhite(one, 12, 12));

    // A solid left side makes the whole border one outline too, whatever
    // the other sides hold.
    CBorder mixed;
    mixed.SetWidth(3);
    mixed.SetStyle(CBorder::StyleDouble);
    mixed.SetSideStyle(CBorder::Left, CBorder::StyleSolid);
    const wxImage solid = Render(mixed, wxRect(2, 2, 20, 20), 26);
    // The top side is still set to double, so paint in its gap row shows that its own style was
    // not used.
    EXPECT_EQ(PixelHex(solid, 12, 3), "#000000");
}

// The outline takes its width from the left side alone. The last argument below is the left width,
// so 0 draws nothing although the other three are 5, and the radius is what selects the outline.
TEST(Border, NoLeftWidthDrawsNothingOnTheOutlinePath)
{
    CBorder border;
    border.SetWidth(5, 5, 5, 0);
    border.SetRadius(4);
    border.SetStyle(CBorder::StyleDouble);
    const wxImage image = Render(border, wxRect(2, 2, 20, 20), 26);
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x < 26; ++x)
            ASSERT_TRUE(IsWhite(image, x, y)) << x << "," << y;
}

TEST(Border, DashesAreLongOnTheOutlineAndShortPerSide)
{
    // Wide enough for several dashes, so that the longest run is a whole dash and not one cut off
    // by a corner.
    const wxRect rect(2, 2, 150, 20);

    CBorder outline;
    outline.SetWidth(2);
    outline.SetStyle(CBorder::StyleDashed);
    const wxImage simple = RenderOnWhite(160, 26, [&](wxDC& dc) { outline.Draw(&dc, rect); });

    CBorder perSide;
    perSide.SetWidth(2);
    perSide.SetStyle(CBorder::StyleDashed);
    // An inset left side takes the border off the outline path while the top stays dashed, so both
    // images show a dashed top drawn in different ways.
    perSide.SetSideStyle(CBorder::Left, CBorder::StyleInset);
    const wxImage sides = RenderOnWhite(160, 26, [&](wxDC& dc) { perSide.Draw(&dc, rect); });

    // Row 3 is the second row of the two-pixel top band.
    const int longDash = LongestRun(simple, 3);
    const int shortDash = LongestRun(sides, 3);
    EXPECT_GT(shortDash, 0);
    EXPECT_LT(shortDash, 20) << "dashed, not a solid line";
    EXPECT_LT(longDash, 40) << "dashed, not a solid line";
    // Lengths are compared with a margin instead of pinned to exact pixels, which leaves room for
    // how the toolkit renders pen ends.
    EXPECT_GE(longDash, shortDash + 6);
}

TEST(Border, DottedSideRunsAlongTheMiddleOfItsBand)
{
    const wxColour colour(0, 0, 200);
    CBorder border;
    border.SetWidth(4);
    border.SetColor(colour);
    // The inset left side again forces drawing per side; with a solid one the other three styles
    // would be ignored.
    border.SetSideStyle(CBorder::Left, CBorder::StyleInset);
    border.SetSideStyle(CBorder::Top, CBorder::StyleDotted);
    border.SetSideStyle(CBorder::Right, CBorder::StyleNone);
    border.SetSideStyle(CBorder::Bottom, CBorder::StyleNone);
    const wxImage image = Render(border, wxRect(2, 2, 40, 20), 46);

    // The left side is one darkened band.
    for (int x = 2; x < 6; ++x)
        EXPECT_EQ(PixelHex(image, x, 12), "#000096") << x;
    // The top side is a line of dots: painted and unpainted pixels take turns.
    int painted = 0, gaps = 0;
    // The top band covers rows 2 to 5, and the dots run along row 4. These 28 columns keep clear
    // of the corner areas at both ends.
    for (int x = 10; x < 38; ++x)
        IsWhite(image, x, 4) ? ++gaps : ++painted;
    EXPECT_GT(painted, 5);
    EXPECT_GT(gaps, 5);
    // Sides without a style are not drawn.
    for (int y = 8; y < 18; ++y)
    {
        // A right band would cover x = 38 to 41. Rows 8 to 17 lie between the top and bottom
        // bands, so nothing else could paint there.
        EXPECT_TRUE(IsWhite(image, 40, y)) << y;
        EXPECT_TRUE(IsWhite(image, 41, y)) << y;
    }
}

// Covers widths larger than the rectangle, empty and negative rectangles with a radius, and
// negative widths. No pixel is checked in these cases; they only have to get through Draw().
TEST(Border, OversizedWidthsAndEmptyRectanglesDoNotFail)
{
    struct
    {
        int width, style, radius;
        wxRect rect;
    } cases[] = {
        {30, CBorder::StyleGroove, 0, wxRect(2, 2, 10, 10)},
        {30, CBorder::StyleDouble, 0, wxRect(2, 2, 10, 10)},
        {30, CBorder::StyleDotted, 0, wxRect(2, 2, 10, 10)},
        {3, CBorder::StyleSolid, 8, wxRect(2, 2, 0, 0)},
        {3, CBorder::StyleSolid, 8, wxRect(2, 2, -5, 4)},
        {-3, CBorder::StyleInset, 0, wxRect(2, 2, 10, 10)},
        {-3, CBorder::StyleDashed, 0, wxRect(2, 2, 10, 10)},
    };
    for (const auto& c : cases)
    {
        CBorder border;
        border.SetWidth(c.width);
        border.SetStyle(c.style);
        border.SetRadius(c.radius);
        Render(border, c.rect, 16); // any toolkit assertion fails the test
    }
    CBorder border;
    border.SetColor(wxColour()); // unset: painted black
    const wxImage image = Render(border, wxRect(2, 2, 10, 10), 14);
    EXPECT_EQ(PixelHex(image, 6, 2), "#000000");
    // Without a device context the call has to return without drawing.
    border.Draw(nullptr, wxRect(0, 0, 5, 5));
}
