// Soft edges, inner bevel frames and bevelled buttons.
#include "imaging/EdgeFilters.h"

#include "ImageTestHelpers.h"

#include <gtest/gtest.h>

using namespace imagetest;

// Checks four edge operations on small pictures and maps whose expected values can be worked out
// by hand: soft alpha frames, bevel bands, the weights of BlurArray and button shading. The tests
// share no state; each builds its input, applies an operation and reads single pixels or whole
// planes back. Ordinary settings are held to exact values or to bounds, while zero, negative and
// huge ones mainly have to return true and keep the picture's plain parts unchanged.
TEST(EdgeEffects, SoftEdgesRampsTheAlphaFrame)
{
    CImageEx one = Uniform(6, 5, 9, 9, 9);
    ASSERT_TRUE(one.SoftEdges(1));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
        {
            // A single peel is lopsided: it clears one column at the left but two at the right,
            // and rows 0, 1 and 4. Only columns 1 to 3 of rows 2 and 3 stay opaque.
            const bool border = x == 0 || x >= 4 || y <= 1 || y == 4;
            ASSERT_EQ(AlphaAt(one.m_Image, x, y), border ? 0 : 255) << x << "," << y;
        }
    EXPECT_EQ(At(one, 2, 2), (Rgb{9, 9, 9}));

    CImageEx two = Uniform(8, 8, 9, 9, 9);
    ASSERT_TRUE(two.SoftEdges(2));
    // Width 2 puts a half-transparent ring inside the cleared frame: along row 4 the alpha climbs
    // 0, 128, 255 from the left and falls 128, 0, 0 over columns 5 to 7.
    const std::vector<std::array<int, 3>> expected = {
        {0, 4, 0}, {1, 4, 128}, {2, 4, 255}, {5, 4, 128}, {6, 4, 0}, {7, 4, 0},
        {4, 0, 0}, {4, 1, 0},   {4, 2, 128}, {4, 6, 128}, {4, 7, 0}, {3, 3, 255}};
    for (const auto& e : expected)
        EXPECT_EQ(AlphaAt(two.m_Image, e[0], e[1]), e[2]) << e[0] << "," << e[1];

    // Any earlier alpha is replaced; no width means fully opaque.
    for (int width : {0, -3})
    {
        CImageEx image = Uniform(4, 4, 1, 1, 1);
        image.AlphaInit();
        image.AlphaSet(2, 2, 0);
        ASSERT_TRUE(image.SoftEdges(width));
        EXPECT_EQ(AlphaBytes(image.m_Image), std::vector<unsigned char>(16, 255)) << width;
    }
    CImageEx wide = Uniform(5, 4, 1, 1, 1);
    ASSERT_TRUE(wide.SoftEdges(INT_MAX)); // ends as soon as nothing is left to peel
    EXPECT_EQ(AlphaAt(wide.m_Image, 2, 2), 0);
}

TEST(EdgeEffects, InnerBevelFrameBands)
{
    CImageEx image = Uniform(60, 50, 100, 100, 200);
    ASSERT_TRUE(image.InnerBevelFrame(20, 0));
    struct Case
    {
        int x, y;
        Rgb expected;
    };
    // The light bands multiply the colour by 1.6 and the dark ones by 0.4, so 200 would become 320
    // and stops at 255. The bands are not mirror images: the light one ends at column 19, the dark
    // one starts at 41 and leaves column 40 plain. The corner (0, 0) stays plain too.
    const Case cases[] = {
        {5, 25, {160, 160, 255}},  {19, 25, {160, 160, 255}}, {20, 25, {100, 100, 200}}, {30, 5, {160, 160, 255}},
        {45, 25, {40, 40, 80}},    {41, 25, {40, 40, 80}},    {40, 25, {100, 100, 200}}, {30, 31, {40, 40, 80}},
        {30, 30, {100, 100, 200}}, {0, 0, {100, 100, 200}},   {30, 49, {40, 40, 80}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(At(image, c.x, c.y), c.expected) << c.x << "," << c.y;

    CImageEx smooth = Uniform(60, 50, 100, 100, 100);
    ASSERT_TRUE(smooth.InnerBevelFrame(20, 10));
    EXPECT_EQ(At(smooth, 30, 25), (Rgb{100, 100, 100}));
    const int nearEdge = At(smooth, 19, 25)[0];
    EXPECT_GT(nearEdge, 100);
    EXPECT_LT(nearEdge, 160);
    CImageEx extreme = Uniform(3, 3, 100, 100, 100);
    EXPECT_TRUE(extreme.InnerBevelFrame(INT_MIN, INT_MAX));
    EXPECT_TRUE(extreme.InnerBevelFrame(INT_MAX, -5));
}

TEST(EdgeEffects, BlurArrayWeights)
{
    std::vector<std::vector<unsigned char>> map(3, std::vector<unsigned char>(3, 0));
    map[1][1] = 29;
    BlurArray(map, 3, 3);
    EXPECT_EQ(map[1][1], 1);
    // The centre, now 1, counts once and each corner three times: (348 + 1) / 29 gives 12. This
    // total holds only if the four side cells add nothing, so the first call must have left them
    // at 0.
    map[0][0] = map[2][0] = map[0][2] = map[2][2] = 29;
    BlurArray(map, 3, 3);
    EXPECT_EQ(map[1][1], (3 * 4 * 29 + 1) / 29);
    std::vector<std::vector<unsigned char>> flat(4, std::vector<unsigned char>(2, 200));
    BlurArray(flat, 4, 2);
    EXPECT_EQ(flat[1][1], 200);
    BlurArray(flat, 40, 40); // larger than the map: ignored
}

TEST(EdgeEffects, ButtonizeShadesInsideTheOpaqueArea)
{
    CImageEx transparent = Uniform(20, 20, 100, 100, 100);
    transparent.AlphaInit();
    std::fill(transparent.m_Image.GetAlpha(), transparent.m_Image.GetAlpha() + 400, 0);
    ASSERT_TRUE(transparent.Buttonize(5, 30, 135));
    EXPECT_EQ(Bytes(transparent.m_Image), Bytes(Uniform(20, 20, 100, 100, 100).m_Image));

    for (int height : {5, 0, -1, 1000})
    {
        CImageEx image = Uniform(20, 16, 100, 100, 100);
        ASSERT_TRUE(image.Buttonize(height, 30, 135)) << height;
        int changed = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x)
            {
                // The outermost ring of pixels is never shaded, whatever the height, so the
                // changes counted below all lie inside it.
                if (x == 0 || y == 0 || x == 19 || y == 15)
                {
                    ASSERT_EQ(At(image, x, y), (Rgb{100, 100, 100})) << height << " " << x << "," << y;
                }
                changed += At(image, x, y) != (Rgb{100, 100, 100});
            }
        EXPECT_GT(changed, 0) << height;
    }
    // A 2x2 picture consists of nothing but that ring, so it has to come back unchanged.
    CImageEx tiny = Uniform(2, 2, 1, 2, 3);
    EXPECT_TRUE(tiny.Buttonize(3, 10, 10));
    EXPECT_EQ(At(tiny, 1, 1), (Rgb{1, 2, 3}));
}
