// Neighbourhood filters on tiny and uniform pictures.
#include "imaging/NeighbourhoodFilters.h"

#include "ImageTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace imagetest;

// From radius 4 on, the lengths follow 2 x (radius / 4) + 1 in whole numbers: radius 10 gives 2 x
// 2 + 1 = 5 weights and radius 200 gives 101. Radius 3 is too small and leaves the kernel empty
// with sum 0.
TEST(NeighbourhoodFilters, GaussianKernelsByRadius)
{
    struct Case
    {
        int radius;
        std::vector<int> kernel; // empty: only the length and sum are checked
        size_t length;
        long long sum;
    };
    const Case cases[] = {
        {3, {}, 0, 0},
        {4, {1, 22, 1}, 3, 24},
        {5, {1, 7, 1}, 3, 9},
        {7, {1, 2, 1}, 3, 4},
        {10, {1, 4, 7, 4, 1}, 5, 17},
        {12, {1, 5, 16, 22, 16, 5, 1}, 7, 66},
        {20, {1, 3, 7, 13, 20, 22, 20, 13, 7, 3, 1}, 11, 110},
        {140, {}, 71, 752},
        {200, {}, 101, 1082},
    };
    for (const Case& c : cases)
    {
        CImageEx::CImageGaussianBlur blur(c.radius);
        EXPECT_EQ(blur.m_KernelX.size(), c.length) << c.radius;
        EXPECT_EQ(blur.m_SumX, c.sum) << c.radius;
        EXPECT_EQ(blur.m_KernelY, blur.m_KernelX);
        if (!c.kernel.empty())
        {
            EXPECT_EQ(blur.m_KernelX, c.kernel) << c.radius;
        }
    }
}

// Radii 3, 201 and -8 must all give the same bytes as radius 5. The 5 has to stay first in the
// list, because the first pass supplies the reference for the others.
TEST(NeighbourhoodFilters, GaussianBlurCorrectsRadiusAndDropsAlpha)
{
    const CImageEx source = Ramp(9, 7, 4);
    std::vector<unsigned char> reference;
    for (int radius : {5, 3, 201, -8})
    {
        CImageEx image;
        image.Copy(source);
        // An alpha plane is added on purpose, so that its absence after the blur shows it was
        // dropped.
        image.AlphaInit();
        ASSERT_TRUE(image.GaussianBlur(radius));
        EXPECT_FALSE(image.m_Image.HasAlpha());
        if (reference.empty())
            reference = Bytes(image.m_Image);
        EXPECT_EQ(Bytes(image.m_Image), reference) << radius;
    }
    // Weights (1 7 1) / 9 along the middle of a row of 0, 90, 0.
    CImageEx line = MakeEx(3, 1, {Rgb{0, 0, 0}, Rgb{90, 90, 90}, Rgb{0, 0, 0}});
    // In the middle 7 x 90 / 9 = 70. At the edge the weight that falls outside is also left out of
    // the divisor: 90 / 8 is cut to 11, where dividing by the full 9 would give 10.
    ASSERT_TRUE(line.GaussianBlur(5));
    EXPECT_EQ(At(line, 1, 0)[0], 70);
    EXPECT_EQ(At(line, 0, 0)[0], 11); // edge: (7 x 0 + 1 x 90) / 8
}

TEST(NeighbourhoodFilters, GlowKeepsAlphaAndCorrectsArguments)
{
    const CImageEx source = Ramp(12, 6, 3);
    CImageEx plain;
    plain.Copy(source);
    // Strength 0 leaves the colours alone, yet the picture gains an alpha plane it did not have
    // before. GaussianBlur does the opposite and removes it.
    ASSERT_TRUE(plain.Glow(20, 0));
    EXPECT_EQ(Bytes(plain.m_Image), Bytes(source.m_Image));
    EXPECT_TRUE(plain.m_Image.HasAlpha());

    // A strength of 101 or of -1 must give the same picture as 20, so a value out of range is
    // replaced by 20 and not limited to the nearest end.
    CImageEx defaultStrength, tooStrong, negative;
    for (CImageEx* image : {&defaultStrength, &tooStrong, &negative})
        image->Copy(source);
    ASSERT_TRUE(defaultStrength.Glow(20, 20));
    ASSERT_TRUE(tooStrong.Glow(20, 101));
    ASSERT_TRUE(negative.Glow(20, -1));
    EXPECT_EQ(Bytes(tooStrong.m_Image), Bytes(defaultStrength.m_Image));
    EXPECT_EQ(Bytes(negative.m_Image), Bytes(defaultStrength.m_Image));

    // With strength 0 only the inversion and the tint remain. Red is (255 - 55) x 255 / 255 = 200,
    // green is (255 - 155) x 100 / 255 = 39, and blue is 0.
    CImageEx neon = Uniform(3, 3, 55, 155, 255);
    ASSERT_TRUE(neon.NeonGlow(wxColour(255, 100, 0), 20, 0));
    EXPECT_EQ(At(neon, 1, 1), (Rgb{200, 100 * 100 / 255, 0}));
    EXPECT_TRUE(neon.m_Image.HasAlpha());
}

TEST(NeighbourhoodFilters, WindowsAtTheEdges)
{
    // Edge(2) and Erode(2) see the pixel with its left, upper and upper-left neighbours.
    const CImageEx grid = MakeEx(3, 3, {Rgb{10, 10, 10}, Rgb{20, 20, 20}, Rgb{30, 30, 30}, Rgb{40, 40, 40},
                                        Rgb{50, 50, 50}, Rgb{60, 60, 60}, Rgb{70, 70, 70}, Rgb{80, 80, 80},
                                        Rgb{90, 90, 90}});
    CImageEx eroded, edged;
    eroded.Copy(grid);
    edged.Copy(grid);
    ASSERT_TRUE(eroded.Erode(2));
    ASSERT_TRUE(edged.Edge(2));
    // The window at (1, 1) holds 10, 20, 40 and 50. Erode takes the smallest, 10, and Edge gives
    // 255 minus the spread of 40. At (0, 0) the window shrinks to the pixel itself, so the spread
    // is 0 and Edge gives white.
    EXPECT_EQ(At(eroded, 1, 1)[0], 10);
    EXPECT_EQ(At(eroded, 2, 2)[0], 50);
    EXPECT_EQ(At(eroded, 0, 0)[0], 10);
    EXPECT_EQ(At(edged, 1, 1)[0], 255 - 40);
    EXPECT_EQ(At(edged, 0, 0)[0], 255);

    // On a single pixel, all other window positions lie outside the picture, so the result shows
    // how each filter treats them.
    struct OnePixel
    {
        const char* name;
        std::function<bool(CImageEx&)> apply;
        Rgb out;
    };
    // The Filter row tells most: its centre weight is 2 and the divisor 6, so counting outside
    // pixels as black would turn 10 into 2 x 10 / 6 = 3. The pixel has to come back unchanged
    // instead.
    const std::vector<OnePixel> cases = {
        {"Edge", [](CImageEx& i) { return i.Edge(3); }, {255, 255, 255}},
        {"Erode", [](CImageEx& i) { return i.Erode(3); }, {10, 100, 200}},
        {"Median", [](CImageEx& i) { return i.Median(3); }, {10, 100, 200}},
        {"Filter", [](CImageEx& i) { return i.Filter({0, 1, 0, 1, 2, 1, 0, 1, 0}, 3, 6, 0); }, {10, 100, 200}},
        {"MotionBlur", [](CImageEx& i) { return i.MotionBlur(30, 5); }, {10, 100, 200}},
        {"OilPainting", [](CImageEx& i) { return i.OilPainting(2, 50); }, {10, 100, 200}},
    };
    for (const OnePixel& c : cases)
    {
        CImageEx image = Uniform(1, 1, 10, 100, 200);
        ASSERT_TRUE(c.apply(image)) << c.name;
        EXPECT_EQ(At(image, 0, 0), c.out) << c.name;
    }
    CImageEx image = Uniform(2, 2, 1, 1, 1);
    // Size 3 needs 3 x 3 = 9 weights, so a list of three is refused before it could be read past
    // its end.
    EXPECT_FALSE(image.Filter({1, 2, 3}, 3, 1, 0)); // fewer weights than the size asks for
}

// The window at the centre holds eight values of 20 and one of 250. Sorted, the middle one is 20,
// so the speck vanishes without leaving a trace as an average would.
TEST(NeighbourhoodFilters, MedianRemovesASpeck)
{
    CImageEx image = Uniform(3, 3, 20, 20, 20);
    image.m_Image.SetRGB(1, 1, 250, 250, 250);
    ASSERT_TRUE(image.Median(3));
    EXPECT_EQ(At(image, 1, 1), (Rgb{20, 20, 20}));
    EXPECT_EQ(CImageEx::CompareColors(wxColour(255, 255, 255), wxColour(0, 0, 0)), 255);
}

TEST(NeighbourhoodFilters, LaplaceAndSobelOnUniformPictures)
{
    const int v = 100;
    CImageEx laplace = Uniform(7, 7, v, v, v);
    ASSERT_TRUE(laplace.Laplace());
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
        {
            // Pixels 2 to 4 find no difference around them and turn white. The frame, two pixels
            // wide on each side, holds the inverted picture instead, 255 - 100 = 155.
            const bool inner = x >= 2 && x <= 4 && y >= 2 && y <= 4;
            ASSERT_EQ(At(laplace, x, y)[0], inner ? 255 : 255 - v) << x << "," << y;
        }

    for (bool invert : {false, true})
    {
        CImageEx sobel = Uniform(6, 5, v, v, v);
        ASSERT_TRUE(sobel.Sobel(invert));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x)
            {
                // On an even picture only the left column and the bottom row respond, as if they
                // bordered on black. Where they meet, both directions add up to the square root of
                // 2 x 100, about 141.4.
                double m = 0;
                if (x == 0 && y == 4)
                    m = std::min(255.0, std::sqrt(2.0) * v);
                else if (x == 0 || y == 4)
                    m = v;
                // The fraction is cut after the inversion, not before: 255 - 141.42 gives 113,
                // while inverting the cut 141 would give 114.
                const int expected = static_cast<int>(invert ? 255 - m : m);
                ASSERT_EQ(At(sobel, x, y), (Rgb{expected, expected, expected})) << x << "," << y << " " << invert;
            }
    }
}

TEST(NeighbourhoodFilters, MotionBlurAveragesAlongTheDirection)
{
    const CImageEx ramp = Ramp(20, 1);
    CImageEx none;
    none.Copy(ramp);
    ASSERT_TRUE(none.MotionBlur(180, 0));
    EXPECT_EQ(Bytes(none.m_Image), Bytes(ramp.m_Image));
    CImageEx blurred;
    blurred.Copy(ramp);
    // Positions outside the row are left out of the average. Pixel 0 uses only 0 to 5, and 15 / 6
    // is cut to 2. Pixel 10 has its full window on both sides, 5 to 15, whose average is 10 again.
    ASSERT_TRUE(blurred.MotionBlur(180, 5)); // angle 180: straight along the row
    EXPECT_EQ(At(blurred, 0, 0)[0], (0 + 1 + 2 + 3 + 4 + 5) / 6);
    EXPECT_EQ(At(blurred, 10, 0)[0], 10);
    CImageEx negative;
    negative.Copy(ramp);
    // A negative distance counts as no blur and leaves the bytes as they were.
    ASSERT_TRUE(negative.MotionBlur(0, -4));
    EXPECT_EQ(Bytes(negative.m_Image), Bytes(ramp.m_Image));
}

// With radius 1 each of the two pixels sees one black and one white neighbour or itself, so both
// levels occur once. The darker level must win at both positions, and the white pixel turns black.
TEST(NeighbourhoodFilters, OilPaintingTieGoesToTheDarkerLevel)
{
    CImageEx image = MakeEx(2, 1, {Rgb{0, 0, 0}, Rgb{255, 255, 255}});
    ASSERT_TRUE(image.OilPainting(1, 10));
    EXPECT_EQ(At(image, 0, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(At(image, 1, 0), (Rgb{0, 0, 0}));
}

TEST(NeighbourhoodFilters, EmbossFrames)
{
    const CImageEx ramp = Ramp(6, 6, 7);
    CImageEx emboss, more;
    emboss.Copy(ramp);
    more.Copy(ramp);
    ASSERT_TRUE(emboss.Emboss(wxColour(128, 128, 128), false));
    ASSERT_TRUE(more.EmbossMore(wxColour(128, 128, 128), true));
    // Border pixels keep their source value p, in a frame one pixel wide for Emboss and two wide
    // for EmbossMore.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
        {
            const int p = At(ramp, x, y)[0];
            const bool inner1 = x >= 1 && x < 5 && y >= 1 && y < 5;
            // Only for inner pixels does the neighbour below right lie in the picture. At does not
            // check its position, so the condition must come before the read.
            const int q = inner1 ? At(ramp, x + 1, y + 1)[0] : 0;
            EXPECT_EQ(At(emboss, x, y)[0], inner1 ? std::min(255, std::abs(p - q + 128)) : p) << x << "," << y;
            const bool inner2 = x >= 2 && x < 4 && y >= 2 && y < 4;
            // Along a ramp the column to the right is 3 x 7 brighter than the one to the left.
            EXPECT_EQ(At(more, x, y)[0], inner2 ? std::min(255, 128 + 2 * 3 * 7) : p) << x << "," << y;
        }
}

// The relief is 127 plus the left neighbour minus the right one, and at the ends the pixel stands
// in for the missing neighbour. This gives 117, 97 and 107.
TEST(NeighbourhoodFilters, TextureReliefRepeatsAcrossTheTarget)
{
    wxImage texture = MakeImage(3, 1, {Rgb{10, 10, 10}, Rgb{20, 20, 20}, Rgb{40, 40, 40}});
    CImageEx::CImageTexture filter(texture, 100);
    EXPECT_EQ(At(texture, 0, 0)[0], 127 + 10 - 20); // the caller's texture became its relief
    EXPECT_EQ(At(texture, 1, 0)[0], 127 + 10 - 40);
    EXPECT_EQ(At(texture, 2, 0)[0], 127 + 20 - 40);
    wxImage target = MakeImage(6, 2, {Rgb{100, 100, 100}});
    filter.Process(target, false);
    // At strength 100 each pixel becomes target + relief - 128: 100 + 117 - 128 = 89, then 69 and
    // 79. Column x uses texture column x modulo 3, and the single texture row repeats for both
    // target rows.
    const int expected[] = {89, 69, 79, 89, 69, 79};
    for (int x = 0; x < 6; ++x)
    {
        EXPECT_EQ(At(target, x, 0)[0], expected[x]) << x;
        EXPECT_EQ(At(target, x, 1)[0], expected[x]) << x;
    }
    wxImage nothing;
    // An invalid texture is accepted by the constructor, and processing then leaves the target as
    // it is.
    CImageEx::CImageTexture empty(nothing, 50);
    wxImage unchanged = MakeImage(2, 2, {Rgb{5, 5, 5}});
    empty.Process(unchanged, false);
    EXPECT_EQ(At(unchanged, 1, 1), (Rgb{5, 5, 5}));
}

TEST(NeighbourhoodFilters, ExactResultsOnSmallPictures)
{
    struct Case
    {
        const char* name;
        std::function<bool(CImageEx&)> apply;
        CImageEx picture;
        int x, y;
        Rgb expected;
    };
    // NeonGlow inverts 100 to 155, and (120 x 155 + 20 x 155) / 100 = 217. In OilPainting 0 and 10
    // share a level, which outvotes 200, and average to 5. A divisor of 0 means no division: 450 +
    // 10 is limited to 255. Median takes the upper of the two middle values, 30. Engrave subtracts
    // the pixel from its neighbour below right: 200 - 30 + 128 = 298, limited to 255.
    const std::vector<Case> cases = {
        // A blurred uniform picture is the picture itself: (120 p + 20 p) / 100.
        {"Glow", [](CImageEx& i) { return i.Glow(20, 20); }, Uniform(6, 6, 100, 100, 100), 2, 3, {140, 140, 140}},
        {"NeonGlow", [](CImageEx& i) { return i.NeonGlow(*wxWHITE, 20, 20); }, Uniform(6, 6, 100, 100, 100), 2, 3, {217, 217, 217}},
        {"OilPainting", [](CImageEx& i) { return i.OilPainting(1, 10); },
         MakeEx(3, 1, {Rgb{0, 0, 0}, Rgb{10, 10, 10}, Rgb{200, 200, 200}}), 1, 0, {5, 5, 5}},
        {"Filter with divisor and bias", [](CImageEx& i) { return i.Filter(std::vector<int>(9, 1), 3, 9, 10); },
         Uniform(3, 3, 50, 50, 50), 1, 1, {60, 60, 60}},
        {"Filter without divisor", [](CImageEx& i) { return i.Filter(std::vector<int>(9, 1), 3, 0, 10); },
         Uniform(3, 3, 50, 50, 50), 0, 0, {255, 255, 255}},
        {"Median of an even window", [](CImageEx& i) { return i.Median(2); },
         MakeEx(2, 2, {Rgb{10, 10, 10}, Rgb{20, 20, 20}, Rgb{30, 30, 30}, Rgb{40, 40, 40}}), 1, 1, {30, 30, 30}},
        {"Engrave", [](CImageEx& i) { return i.Emboss(wxColour(128, 128, 128), true); },
         MakeEx(3, 3, {Rgb{0, 0, 0}, Rgb{0, 0, 0}, Rgb{0, 0, 0}, Rgb{0, 90, 0}, Rgb{0, 30, 0}, Rgb{0, 0, 0},
                       Rgb{0, 0, 0}, Rgb{0, 0, 0}, Rgb{0, 200, 0}}),
         1, 1, {128, 255, 128}},
    };
    for (const Case& c : cases)
    {
        // The cases are const, so each filter works on a deep copy and the picture in the table
        // stays as built.
        CImageEx image;
        image.Copy(c.picture);
        ASSERT_TRUE(c.apply(image)) << c.name;
        EXPECT_EQ(At(image, c.x, c.y), c.expected) << c.name;
    }
}
