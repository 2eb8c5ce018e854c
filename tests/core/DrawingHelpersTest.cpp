/*
 * Checks the drawing helpers at pixel level: the box filter and blur on fixed-point values, the
 * conversion of alpha to and from them, block copies, stretched buttons, fills, scaled and blended
 * bitmaps, and wrapped text. Test bitmaps carry their column number in the red channel, so a
 * result can be read back as a list of source columns. Drawing on a device context goes through
 * RenderOnWhite, where an untouched pixel stays #FFFFFF. The text tests share a fixture whose
 * memory context must let go of its bitmap before the pixels are read.
 */
#include "core/DrawingHelpers.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/font.h>

#include <numeric>
#include <vector>

using testutil::PixelHex;
using testutil::RenderOnWhite;

namespace
{
// A button image with alpha whose column x has red = 10 * x and alpha
// 100 + x, so that every copied column can be told apart.
wxBitmap ColumnBitmap(int width, int height, bool alpha)
{
    // Red is stored in one byte, so the column number survives only up to width 26 (10 * 25 =
    // 250). The bitmaps used here are at most 12 wide.
    wxImage image(width, height);
    if (alpha)
        image.SetAlpha();
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
        {
            image.SetRGB(x, y, static_cast<unsigned char>(10 * x), 50, 60);
            if (alpha)
                image.SetAlpha(x, y, static_cast<unsigned char>(100 + x));
        }
    return wxBitmap(image);
}

// The source column each column of a stretched button came from.
std::vector<int> SourceColumns(const wxBitmap& bitmap, bool alpha)
{
    const wxImage image = bitmap.ConvertToImage();
    std::vector<int> columns;
    for (int x = 0; x < image.GetWidth(); ++x)
    {
        // Only row 0 is read. Red 40 gives column 4, whose alpha must then be 104. If colour and
        // alpha come from different columns, -1 is recorded, which no expected list contains.
        const int column = image.GetRed(x, 0) / 10;
        if (alpha && image.GetAlpha(x, 0) != 100 + column)
            columns.push_back(-1);
        else
            columns.push_back(column);
    }
    return columns;
}

// Gives varied but repeatable values from 0 to 65280, which is 255 * 256, the range that alpha
// takes in fixed point.
std::vector<unsigned long> Ramp(int count)
{
    std::vector<unsigned long> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        values[i] = static_cast<unsigned long>((i * 7919) % 65281);
    return values;
}
} // namespace

// Element i is the sum of the size inputs ending at i + lead, divided by size with the fraction
// dropped. Inputs beyond either end count as zero but the divisor stays the same. For lead 2 and
// size 4, element 0 is (0 + 3 + 6 + 9) / 4 = 4 and element 4 is (12 + 15) / 4 = 6.
TEST(DrawingHelpers, BoxFilterAveragesAWindowRunningAheadOfEachValue)
{
    const std::vector<unsigned long> src = {3, 6, 9, 12, 15};
    struct
    {
        int lead, size;
        std::vector<unsigned long> expected;
    } cases[] = {
        {1, 3, {3, 6, 9, 12, 9}},  // centred window, ends fade
        {2, 3, {6, 9, 12, 9, 5}},  // front two ahead
        {0, 3, {1, 3, 6, 9, 12}},  // window behind
        {2, 5, {3, 6, 9, 8, 7}},   // (3+6+9)/5 = 3 ...
        {2, 4, {4, 7, 10, 9, 6}},  // even window: one behind, two ahead
    };
    for (const auto& c : cases)
    {
        // No average of these inputs can reach 999, so an element the filter failed to write
        // stands out.
        std::vector<unsigned long> dst(src.size(), 999);
        RecursiveFilterHor(src.data(), dst.data(), static_cast<int>(src.size()), c.lead, c.size);
        EXPECT_EQ(dst, c.expected) << "lead " << c.lead << " size " << c.size;
    }

    std::vector<unsigned long> dst(src.size(), 999);
    // The window of 6 is longer than the 5 values, so the target must keep its 999s.
    RecursiveFilterHor(src.data(), dst.data(), 5, 3, 6);
    EXPECT_EQ(dst, std::vector<unsigned long>(5, 999)) << "a sequence shorter than the window is not written";
}

TEST(DrawingHelpers, TransposeSwapsRowsAndColumns)
{
    const unsigned long src[] = {1, 2, 3, 4, 5, 6}; // 2 rows of 3
    unsigned long dst[6] = {};
    // The sizes are those of the source, width 3 and height 2. The target then has rows of 2: 1 4,
    // 2 5, 3 6.
    TransposeBits(src, dst, 3, 2);
    EXPECT_EQ(std::vector<unsigned long>(dst, dst + 6), (std::vector<unsigned long>{1, 4, 2, 5, 3, 6}));
}

TEST(DrawingHelpers, BlurSizesBelowTwoAndShortBuffersChangeNothing)
{
    struct
    {
        int width, height, size;
    } cases[] = {{8, 6, 0}, {8, 6, 1}, {8, 6, -4}, {2, 2, 5}, {1, 3, 4}, {0, 5, 3}};
    // The last three cases have size 3 or more but fewer pixels than the window: 4 against 5, 3
    // against 4, and 0 against 3.
    for (const auto& c : cases)
    {
        // At least one element is kept even for width 0, so there is a value to compare and data()
        // points at real storage.
        std::vector<unsigned long> values = Ramp(std::max(1, c.width * c.height));
        const std::vector<unsigned long> before = values;
        BlurRecursive(values.data(), c.width, c.height, c.size);
        EXPECT_EQ(values, before) << c.width << "x" << c.height << " size " << c.size;
    }
}

TEST(DrawingHelpers, BlurSizeTwoIsSizeThree)
{
    std::vector<unsigned long> two = Ramp(12 * 9);
    std::vector<unsigned long> three = two;
    BlurRecursive(two.data(), 12, 9, 2);
    BlurRecursive(three.data(), 12, 9, 3);
    EXPECT_EQ(two, three);
    // Without this, a blur that did nothing would pass the comparison above.
    EXPECT_NE(two, Ramp(12 * 9)) << "the buffer is blurred";
}

TEST(DrawingHelpers, BlurSpreadsASinglePixelIntoASymmetricBlob)
{
    for (int size : {3, 5, 7})
    {
        const int n = 25;
        const int centre = n / 2;
        std::vector<unsigned long> values(n * n, 0);
        // The single pixel has full alpha in fixed point and sits at (12, 12), far enough from the
        // borders for the corners to stay zero even at size 7.
        values[centre * n + centre] = 255 * 256;
        BlurRecursive(values.data(), n, n, size);
        auto at = [&](int x, int y) { return values[y * n + x]; };

        EXPECT_GT(at(centre, centre), 0u) << "size " << size;
        EXPECT_GT(at(centre + 1, centre), 0u) << "size " << size;
        EXPECT_EQ(at(0, 0), 0u) << "size " << size;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
            {
                // Mirrors the point about the centre: x = 10 is compared with 2 * 12 - 10 = 14. An
                // off-centre window in either direction would break the equality.
                const int mx = 2 * centre - x;
                const int my = 2 * centre - y;
                ASSERT_EQ(at(x, y), at(mx, y)) << "size " << size << " at " << x << "," << y;
                ASSERT_EQ(at(x, y), at(x, my)) << "size " << size << " at " << x << "," << y;
                if (x != centre || y != centre)
                {
                    ASSERT_LE(at(x, y), at(centre, centre));
                }
            }
    }
}

TEST(DrawingHelpers, BlurWindowsRunOnAcrossRowEnds)
{
    // A pixel at the end of a row bleeds into the start of the next row,
    // as the shadows of published pages have always looked.
    const int width = 6, height = 6;
    std::vector<unsigned long> values(width * height, 0);
    // This is index 2 * 6 + 5 = 17, and the pixel checked below is index 18. The two are
    // neighbours in the buffer although they lie at opposite edges of the picture.
    values[2 * width + (width - 1)] = 90000;
    BlurRecursive(values.data(), width, height, 3);
    EXPECT_GT(values[3 * width + 0], 0u);
}

// Alpha is held as alpha * 256 * intensity, rounded, and negative results become 0. Full alpha at
// 0.001953125, which is 1/512, gives 65280 / 512 = 127.5 and so 128. On the way back the value is
// divided by 256 without rounding and capped at 255: 65279 gives 254, while 1000000 gives 255.
TEST(DrawingHelpers, AlphaGoesToFixedPointAndBack)
{
    wxImage image(3, 1);
    image.SetAlpha();
    image.SetAlpha(0, 0, 255);
    image.SetAlpha(1, 0, 128);
    image.SetAlpha(2, 0, 1);
    struct
    {
        double intensity;
        unsigned long expected[3];
    } cases[] = {
        {1.0, {65280, 32768, 256}},
        {0.5, {32640, 16384, 128}},
        {0.001953125, {128, 64, 1}}, // 0.5 rounds away from zero
        {-1.0, {0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        // The 7s show that the zeros expected for a negative intensity are really written.
        unsigned long values[3] = {7, 7, 7};
        AlphaShr16Intensity(image, values, c.intensity);
        EXPECT_EQ(std::vector<unsigned long>(values, values + 3),
                  std::vector<unsigned long>(c.expected, c.expected + 3))
            << "intensity " << c.intensity;
    }

    wxImage opaque(2, 1);
    unsigned long values[2] = {};
    AlphaShr16Intensity(opaque, values, 1.0);
    EXPECT_EQ(values[0], 65280u) << "an image without alpha counts as opaque";

    struct
    {
        unsigned long value;
        int alpha;
    } back[] = {{0, 0}, {255, 0}, {256, 1}, {65279, 254}, {65280, 255}, {65535, 255}, {1000000, 255}};
    wxImage target(7, 1); // no alpha yet: it gets one
    unsigned long stored[7];
    for (int i = 0; i < 7; ++i)
        stored[i] = back[i].value;
    const wxColour colour(12, 34, 56);
    AlphaShl16Color(target, stored, colour);
    ASSERT_TRUE(target.HasAlpha());
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ(target.GetAlpha(i, 0), back[i].alpha) << back[i].value;
        // The colour goes into each pixel whatever its alpha, even where the alpha is 0.
        EXPECT_EQ(PixelHex(target, i, 0), "#0C2238");
    }
}

TEST(DrawingHelpers, BlitPixelsCopiesAlphaAndStaysInsideBothBitmaps)
{
    wxBitmap src = ColumnBitmap(6, 4, true);
    wxBitmap dst = ColumnBitmap(5, 3, true);

    // The arguments after the bitmaps are source x and y, target x and y, width and height. Here
    // source columns 4 and 5 land in target columns 0 and 1.
    BlitPixels(dst, src, 4, 0, 0, 0, 2, 3);
    EXPECT_EQ(SourceColumns(dst, true), (std::vector<int>{4, 5, 2, 3, 4}));

    // Blocks reaching past either bitmap are clipped, not written outside.
    const std::vector<int> before = SourceColumns(dst, true);
    // Source column 5 and target column 4 are both the last ones, so a single column of the 50
    // remains.
    BlitPixels(dst, src, 5, 0, 4, 0, 50, 50);
    EXPECT_EQ(SourceColumns(dst, true), (std::vector<int>{4, 5, 2, 3, 5}));
    // Clipping on the left moves the target along with the source: columns -3 to -1 are dropped,
    // and source column 0 lands in target column 3. The four calls after it have no overlap or no
    // height and must copy nothing.
    BlitPixels(dst, src, -3, 0, 0, 0, 4, 3);
    BlitPixels(dst, src, 0, 0, 7, 0, 4, 4);
    BlitPixels(dst, src, 0, -9, 0, 0, 4, 4);
    BlitPixels(dst, src, 0, 0, 0, 0, 3, 0);
    BlitPixels(dst, src, 0, 0, 0, 0, 3, -2);
    EXPECT_EQ(SourceColumns(dst, true), (std::vector<int>{4, 5, 2, 0, 5})) << "only the part inside both";

    // A bitmap without 32-bit pixel data is left alone.
    wxBitmap plain = ColumnBitmap(5, 3, false);
    BlitPixels(plain, src, 4, 0, 0, 0, 2, 3);
    EXPECT_EQ(SourceColumns(plain, false), (std::vector<int>{0, 1, 2, 3, 4}));

    // Within one bitmap the copy reads the original pixels.
    wxBitmap self = ColumnBitmap(6, 1, true);
    // Source and target overlap by four columns. A plain copy from left to right would read pixels
    // it had just written and repeat column 0 all the way.
    BlitPixels(self, self, 0, 0, 1, 0, 5, 1);
    EXPECT_EQ(SourceColumns(self, true), (std::vector<int>{0, 0, 1, 2, 3, 4}));
}

// The left half goes in first, then the right half against the right edge, then strips of the four
// columns around the centre, from the end of the left half until the gap is filled. From 10 to 19
// the gap is 9 columns, so three strips cover 5 to 16. The third overwrites the first three
// columns of the right half, leaving only 8 and 9.
TEST(DrawingHelpers, StretchedButtonKeepsBothHalvesAndRepeatsTheCentre)
{
    struct
    {
        int sourceWidth, width;
        std::vector<int> columns;
    } cases[] = {
        {10, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},      // same width: no strip
        {10, 18, {0, 1, 2, 3, 4, 3, 4, 5, 6, 3, 4, 5, 6, 5, 6, 7, 8, 9}},
        {10, 19, {0, 1, 2, 3, 4, 3, 4, 5, 6, 3, 4, 5, 6, 3, 4, 5, 6, 8, 9}}, // last strip overlaps
        {10, 7, {0, 1, 5, 6, 7, 8, 9}},                // narrower: the right half wins
        {11, 11, {0, 1, 2, 3, 4, 3, 4, 5, 6, 8, 9}},   // odd width: the last column is not used
        {10, 1, {9}},                                  // the right half lands last
    };
    for (bool alpha : {true, false})
        for (const auto& c : cases)
        {
            wxBitmap src = ColumnBitmap(c.sourceWidth, 3, alpha);
            wxBitmap dst;
            RenderStretchedButton(dst, src, c.width);
            // The target starts out invalid, so the call has to create it with the source's height
            // and alpha.
            ASSERT_TRUE(dst.IsOk());
            EXPECT_EQ(dst.GetHeight(), 3);
            EXPECT_EQ(dst.HasAlpha(), alpha);
            EXPECT_EQ(SourceColumns(dst, alpha), c.columns)
                << (alpha ? "alpha " : "opaque ") << c.sourceWidth << " -> " << c.width;
        }
}

TEST(DrawingHelpers, StretchedButtonLeavesATargetOfTheRightWidthAlone)
{
    wxBitmap src = ColumnBitmap(10, 3, true);
    // The target differs from the source in height and alpha, so these show whether it was
    // rebuilt. A matching width alone is enough to keep it.
    wxBitmap dst = ColumnBitmap(12, 2, false);
    RenderStretchedButton(dst, src, 12);
    EXPECT_EQ(dst.GetHeight(), 2);
    EXPECT_FALSE(dst.HasAlpha());

    wxBitmap invalid;
    wxBitmap untouched;
    RenderStretchedButton(untouched, invalid, 12);
    EXPECT_FALSE(untouched.IsOk());
    RenderStretchedButton(untouched, src, 0);
    RenderStretchedButton(untouched, src, -5);
    EXPECT_FALSE(untouched.IsOk());
}

TEST(DrawingHelpers, FillSolidRectFillsWithoutOutlineAndKeepsItsTools)
{
    wxPen pen;
    wxBrush brush;
    const wxImage image = RenderOnWhite(12, 12, [&](wxDC& dc) {
        FillSolidRect(&dc, wxRect(2, 3, 5, 4), wxColour(200, 10, 20));
        // The tools are taken before the second call. FillSolidRect leaves its transparent pen and
        // its brush in the context, so later drawing by the caller uses them unless it sets its
        // own.
        pen = dc.GetPen();
        brush = dc.GetBrush();
        FillSolidRect(&dc, wxRect(0, 0, 3, 3), wxColour()); // unset: nothing
    });
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
        {
            // The rectangle covers x 2 to 6 and y 3 to 6. An outline would widen or recolour its
            // edge pixels.
            const bool inside = x >= 2 && x < 7 && y >= 3 && y < 7;
            ASSERT_EQ(PixelHex(image, x, y), inside ? "#C80A14" : "#FFFFFF") << x << "," << y;
        }
    EXPECT_EQ(pen.GetStyle(), wxPENSTYLE_TRANSPARENT);
    EXPECT_EQ(brush.GetColour(), wxColour(200, 10, 20));
}

TEST(DrawingHelpers, ToolBitmapsTreatLightGreyAsTransparent)
{
    wxImage image(2, 1);
    image.SetRGB(0, 0, 192, 192, 192);
    image.SetRGB(1, 0, 10, 20, 30);
    wxBitmap bitmap(image);
    // The colour 192, 192, 192 is turned into a mask, so a button picture cannot use exactly this
    // grey as a visible colour.
    InitToolBitmap(bitmap);
    ASSERT_NE(bitmap.GetMask(), nullptr);
    const wxImage masked = bitmap.ConvertToImage();
    EXPECT_TRUE(masked.IsTransparent(0, 0));
    EXPECT_FALSE(masked.IsTransparent(1, 0));

    wxBitmap invalid;
    InitToolBitmap(invalid);
    EXPECT_FALSE(invalid.IsOk());
}

TEST(DrawingHelpers, ScaledImagesUseNearestPixels)
{
    wxImage image(2, 2);
    image.SetRGB(0, 0, 255, 0, 0);
    image.SetRGB(1, 0, 0, 255, 0);
    image.SetRGB(0, 1, 0, 0, 255);
    image.SetRGB(1, 1, 0, 0, 0);
    const wxImage result = RenderOnWhite(8, 8, [&](wxDC& dc) {
        // Each source pixel becomes a block of 2 by 2, with the red one at x 1 to 2 and y 2 to 3.
        // Interpolation would mix colours at the inner edges, such as at (2, 3).
        DrawBitmapScaled(&dc, image, wxRect(1, 2, 4, 4));
        DrawBitmapScaled(&dc, image, wxRect(6, 6, 0, 3)); // empty: nothing
    });
    EXPECT_EQ(PixelHex(result, 1, 2), "#FF0000");
    EXPECT_EQ(PixelHex(result, 2, 3), "#FF0000");
    EXPECT_EQ(PixelHex(result, 3, 3), "#00FF00");
    EXPECT_EQ(PixelHex(result, 2, 4), "#0000FF");
    EXPECT_EQ(PixelHex(result, 4, 5), "#000000");
    EXPECT_EQ(PixelHex(result, 5, 5), "#FFFFFF");
    EXPECT_EQ(PixelHex(result, 0, 2), "#FFFFFF");
    EXPECT_EQ(PixelHex(result, 6, 6), "#FFFFFF");
}

TEST(DrawingHelpers, TransparentBitmapBlendsThroughItsAlpha)
{
    wxImage image(4, 2);
    image.SetAlpha();
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
        {
            image.SetRGB(x, y, 0, 0, 255);
            image.SetAlpha(x, y, x < 2 ? 255 : 0);
        }
    wxBitmap bitmap(image);

    // Without stretching the bitmap keeps its size whatever the rectangle.
    const wxImage copied = RenderOnWhite(10, 10, [&](wxDC& dc) {
        DrawTransparentBitmap(&dc, bitmap, wxRect(1, 1, 8, 8), false);
    });
    EXPECT_EQ(PixelHex(copied, 1, 1), "#0000FF");
    EXPECT_EQ(PixelHex(copied, 2, 2), "#0000FF");
    EXPECT_EQ(PixelHex(copied, 1, 3), "#FFFFFF") << "only the bitmap's own two rows";
    EXPECT_EQ(PixelHex(copied, 3, 1), "#FFFFFF") << "transparent pixels leave the background";

    // Stretched, the whole bitmap fills the rectangle.
    const wxImage stretched = RenderOnWhite(10, 10, [&](wxDC& dc) {
        // Four columns stretched to eight put the opaque half in x 0 to 3 and the transparent half
        // in x 4 to 7.
        DrawTransparentBitmap(&dc, bitmap, wxRect(0, 0, 8, 8), true);
        DrawTransparentBitmap(&dc, bitmap, wxRect(8, 8, 0, -1), true); // empty: nothing
    });
    EXPECT_EQ(PixelHex(stretched, 1, 6), "#0000FF");
    EXPECT_EQ(PixelHex(stretched, 3, 7), "#0000FF");
    EXPECT_EQ(PixelHex(stretched, 6, 6), "#FFFFFF");
    EXPECT_EQ(PixelHex(stretched, 1, 8), "#FFFFFF");
}

// Holds a memory context with a fixed-pitch font, and measures one character and the line height,
// so that the tests can give widths in characters and heights in lines on any platform.
class DrawTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bitmap.Create(200, 200, 24);
        m_dc.SelectObject(m_bitmap);
        m_dc.SetFont(wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE)));
        m_dc.GetTextExtent("a", &m_char, &m_line);
    }
    // The bitmap is taken out of the context first, as wxWidgets wants no bitmap selected when it
    // is used or destroyed.
    void TearDown() override { m_dc.SelectObject(wxNullBitmap); }

    int Width(const wxString& text)
    {
        wxCoord w = 0, h = 0;
        m_dc.GetTextExtent(text, &w, &h);
        return w;
    }

    // Lines the text takes in a rectangle of the given width.
    int Lines(const wxString& text, int width)
    {
        // The starting height of 999 must be replaced by the measured one. The last argument is
        // false, so the text is measured but not drawn.
        wxRect rect(5, 5, width, 999);
        DrawText(m_dc, text, rect, false);
        EXPECT_EQ(rect.height % m_line, 0) << text;
        return rect.height / m_line;
    }

    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    wxCoord m_char = 0;
    wxCoord m_line = 0;
};

// A blank belongs to the word before it and counts towards the width. "aaa aaa aaa " therefore
// fits two words in 2 * word and only one in a width one pixel less. A word wider than the line is
// cut: ten letters at three per line give 3 + 3 + 3 + 1, so four lines.
TEST_F(DrawTextTest, WrapsAtBlanksAndBreaksLongWords)
{
    const int word = Width("aaa ");
    struct
    {
        const char* text;
        int width;
        int lines;
    } cases[] = {
        {"", 100, 0},
        {"\n\n", 100, 0},
        {"aaa aaa aaa", word, 3},
        {"aaa aaa aaa ", 2 * word, 2},     // a chunk that exactly fills the width stays
        {"aaa aaa aaa ", 2 * word - 1, 3},
        {"aaa\n\naaa", 10 * word, 2},     // empty lines are dropped
        {"aaaaaaaaaa", 3 * m_char, 4},    // runs of three characters
        {"aa aaaaaaaaaa", 3 * m_char, 5}, // "aa " then the long word on lines of its own
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(c.text, c.width), c.lines) << '"' << c.text << "\" in " << c.width;
}

TEST_F(DrawTextTest, DrawsOnlyWhenAsked)
{
    // Counts dark pixels. The bitmap must be out of the context when this runs, since it converts
    // it to an image.
    auto inked = [&]() {
        const wxImage image = m_bitmap.ConvertToImage();
        int count = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                count += image.GetRed(x, y) < 128;
        return count;
    };
    m_dc.SetBackground(*wxWHITE_BRUSH);
    m_dc.Clear();
    m_dc.SetTextForeground(*wxBLACK);
    wxRect rect(5, 5, Width("aaa "), 0);
    wxString text = "aaa bbb";
    DrawText(m_dc, text, rect, false);
    EXPECT_EQ(rect.height, 2 * m_line);
    m_dc.SelectObject(wxNullBitmap);
    EXPECT_EQ(inked(), 0);

    m_dc.SelectObject(m_bitmap);
    // Reuses the rectangle whose height was set by the measuring call. The two lines, "aaa " and
    // "bbb", start at y 5.
    DrawText(m_dc, text, rect, true);
    m_dc.SelectObject(wxNullBitmap);
    const wxImage image = m_bitmap.ConvertToImage();
    auto rowInked = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetRed(x, y) < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(rowInked(5, 5 + m_line));
    EXPECT_TRUE(rowInked(5 + m_line, 5 + 2 * m_line));
    EXPECT_FALSE(rowInked(5 + 2 * m_line, image.GetHeight()));
    // Puts the bitmap back, so the context is left as SetUp made it.
    m_dc.SelectObject(m_bitmap);
}
