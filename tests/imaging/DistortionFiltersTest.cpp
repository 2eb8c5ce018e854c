// Distortion and scatter filters.
#include "imaging/DistortionFilters.h"

#include "ImageTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>

using namespace imagetest;

TEST(DistortionFilters, NeutralArgumentsLeaveThePicture)
{
    const CImageEx source = Ramp(9, 7, 3);
    // Each entry runs twice, on a copy of the ramp, which must come back byte for byte, and on an
    // empty CImageEx, where the call must return false. A radius of -5 leaves no pixel inside the
    // circle.
    const std::vector<std::pair<const char*, std::function<bool(CImageEx&)>>> cases = {
        {"Ripple 0", [](CImageEx& i) { return i.Ripple(0); }},
        {"Splash 1", [](CImageEx& i) { return i.Splash(1); }},
        {"Jitter 0", [](CImageEx& i) { return i.Jitter(0); }},
        {"Diffuse 0", [](CImageEx& i) { return i.Diffuse(0); }},
        {"CircleTransform outside the circle", [](CImageEx& i) { return i.CircleTransform(0, -5, 1); }},
    };
    for (const auto& c : cases)
    {
        CImageEx image;
        image.Copy(source);
        ASSERT_TRUE(c.second(image)) << c.first;
        EXPECT_EQ(Bytes(image.m_Image), Bytes(source.m_Image)) << c.first;
        CImageEx invalid;
        EXPECT_FALSE(c.second(invalid)) << c.first;
    }
}

TEST(DistortionFilters, PixelateAveragesBlocksAndTreatsOutsideAsCorner)
{
    const CImageEx source = Ramp(5, 5, 10);
    std::vector<unsigned char> reference;
    // The result for 2 comes first and becomes the reference; 1, 0 and -7 must match it, which
    // makes 2 the smallest block size.
    for (int size : {2, 1, 0, -7})
    {
        CImageEx image;
        image.Copy(source);
        ASSERT_TRUE(image.Pixelate(size));
        if (reference.empty())
            reference = Bytes(image.m_Image);
        EXPECT_EQ(Bytes(image.m_Image), reference) << size;
    }
    CImageEx image;
    image.Copy(source);
    ASSERT_TRUE(image.Pixelate(2));
    // Red rises by 10 per pixel and by 50 per row, so the first block averages 0, 10, 50 and 60 to
    // 30, and its other pixels get the same value.
    EXPECT_EQ(At(image, 0, 0)[0], (0 + 10 + 50 + 60) / 4);
    EXPECT_EQ(At(image, 1, 1)[0], (0 + 10 + 50 + 60) / 4);
    // The block at column 4 has its right half outside the picture. Those two places count as the
    // corner value 40, so the sum is 210 and the average 52.
    EXPECT_EQ(At(image, 4, 0)[0], (40 + 90 + 40 + 40) / 4);
    EXPECT_EQ(At(image, 4, 1)[0], (40 + 90 + 40 + 40) / 4);
    // Three of the four places in this block lie outside and copy the corner, so the average is
    // the corner's own 240.
    EXPECT_EQ(At(image, 4, 4)[0], 240);
    CImageEx huge;
    huge.Copy(source);
    ASSERT_TRUE(huge.Pixelate(INT_MAX)); // one block, its outside made of corner copies
    // The 25 real pixels vanish among the copies of the corner value 0, so the average is cut to
    // 0.
    EXPECT_EQ(At(huge, 4, 4)[0], 0);
}

TEST(DistortionFilters, CircleTransformDefaultsAndCentre)
{
    const CImageEx source = Ramp(100, 60, 1);
    auto run = [&](int mode, int radius, float amount) {
        CImageEx image;
        image.Copy(source);
        // EXPECT and not ASSERT, because ASSERT can only leave a function that returns void and
        // this lambda returns the bytes.
        EXPECT_TRUE(image.CircleTransform(mode, radius, amount));
        return Bytes(image.m_Image);
    };
    auto runFilter = [&](int mode, int radius) {
        wxImage image = source.m_Image.Copy();
        // Builds the filter with an explicit radius and the centre (50, 30), so the radius that
        // CircleTransform picks by itself can be compared with a known one.
        CImageEx::CImageCircleTransform filter(mode, radius, 1, 50, 30);
        return Bytes(filter.Process(image, true));
    };
    // Radius 0 means the distance to the corner: sqrt(50^2 + 30^2), truncated to 58.
    EXPECT_EQ(run(0, 0, 100), runFilter(0, 58));
    // Without this check the line above would prove little, as the radius might have no effect on
    // the picture. The amounts 100 and 1 differ on purpose: mode 0 gives the same result for both.
    EXPECT_NE(run(0, 0, 100), runFilter(0, 57));
    // In mode 2 an amount of 0 behaves like 1.
    EXPECT_EQ(run(2, 30, 0), run(2, 30, 1));
    for (int mode : {0, 1, 2})
    {
        CImageEx image;
        image.Copy(source);
        ASSERT_TRUE(image.CircleTransform(mode, 20, 3));
        // The centre maps to itself, and the corner, about 58 pixels away, lies outside the radius
        // of 20.
        EXPECT_EQ(At(image, 50, 30), At(source, 50, 30)) << mode;
        EXPECT_EQ(At(image, 0, 0), At(source, 0, 0)) << mode;
    }
    // A negative mode takes the centre's colour everywhere inside the circle.
    CImageEx centre;
    centre.Copy(source);
    ASSERT_TRUE(centre.CircleTransform(-1, 10, 1));
    // Column 45 is 5 from the centre and inside the radius of 10; column 39 is 11 away and keeps
    // its own colour.
    EXPECT_EQ(At(centre, 45, 30), At(source, 50, 30));
    EXPECT_EQ(At(centre, 39, 30), At(source, 39, 30));
}

TEST(DistortionFilters, FishEyeKeepsEverythingOutsideTheCircle)
{
    const CImageEx source = Ramp(30, 20, 1);
    CImageEx none;
    none.Copy(source);
    // A strength of zero or NaN is refused, and the method returns false.
    EXPECT_FALSE(none.FishEye(0));
    EXPECT_FALSE(none.FishEye(std::nan("")));
    for (double strength : {200.0, -200.0, 1e9, -1e9})
    {
        CImageEx image;
        image.Copy(source);
        ASSERT_TRUE(image.FishEye(strength));
        int changed = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
            {
                // The circle is centred at (15, 10) and its radius is half the shorter side, 20 /
                // 2 = 10. Pixels inside or exactly on it may change and are only counted, so that
                // a filter that does nothing fails the test.
                const int dx = x - 15, dy = y - 10;
                if (dx * dx + dy * dy > 100)
                    ASSERT_EQ(At(image, x, y), At(source, x, y)) << x << "," << y;
                else
                    changed += At(image, x, y) != At(source, x, y);
            }
        EXPECT_GT(changed, 0) << strength;
    }
    // In a picture of one pixel, half the side is 0 in whole numbers; the call must still succeed
    // and keep the colour.
    CImageEx tiny = Uniform(1, 1, 3, 3, 3);
    EXPECT_TRUE(tiny.FishEye(100));
    EXPECT_EQ(At(tiny, 0, 0), (Rgb{3, 3, 3}));
}

TEST(DistortionFilters, SplashReseedsWithTheTime)
{
    const CImageEx source = Ramp(12, 12, 1);
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        // Both calls seed from the clock and give the same picture only within one second. The
        // time is taken before the first and again after the second; if it has changed, the
        // attempt is dropped and repeated, up to three times.
        const std::time_t before = std::time(nullptr);
        CImageEx first, second;
        first.Copy(source);
        second.Copy(source);
        ASSERT_TRUE(first.Splash(5));
        ASSERT_TRUE(second.Splash(5));
        if (std::time(nullptr) != before)
            continue; // the second changed between the calls
        EXPECT_EQ(Bytes(first.m_Image), Bytes(second.m_Image));
        EXPECT_NE(Bytes(first.m_Image), Bytes(source.m_Image));
        return;
    }
}

TEST(DistortionFilters, JitterStaysWithinItsDistance)
{
    // Columns are numbered by red and rows by green, so each pixel names its source.
    std::vector<Rgb> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.push_back(Rgb{x, y, 0});
    const CImageEx source = MakeEx(16, 16, pixels);
    CImageEx first, second;
    first.Copy(source);
    second.Copy(source);
    // Jitter draws from std::rand without seeding it, so the same seed before each call must give
    // the same picture.
    std::srand(11);
    ASSERT_TRUE(first.Jitter(2));
    std::srand(11);
    ASSERT_TRUE(second.Jitter(2));
    EXPECT_EQ(Bytes(first.m_Image), Bytes(second.m_Image));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
        {
            const Rgb p = At(first, x, y);
            // Red and green hold the column and row the pixel was taken from, so their distance
            // from x and y is the shift itself.
            ASSERT_LE(std::abs(p[0] - x), 2);
            ASSERT_LE(std::abs(p[1] - y), 2);
        }
}

TEST(DistortionFilters, DiffuseByOneMovesOnlyOnDraw100)
{
    std::vector<Rgb> pixels;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            pixels.push_back(Rgb{x, y, 0});
    const CImageEx source = MakeEx(30, 30, pixels);
    CImageEx image;
    image.Copy(source);
    std::srand(5);
    ASSERT_TRUE(image.Diffuse(1));
    // Replays the filter's draws: one per pixel, row by row, including pixels at the edge that
    // cannot move. A draw left out would shift all that follow.
    std::srand(5);
    int moved = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
        {
            const bool move = std::rand() % 101 == 100;
            // One draw moves both coordinates, and each stays put at its own edge: a moved pixel
            // at (29, 5) takes its colour from (29, 6).
            const int sx = move && x + 1 < 30 ? x + 1 : x, sy = move && y + 1 < 30 ? y + 1 : y;
            moved += move;
            ASSERT_EQ(At(image, x, y), (Rgb{sx, sy, 0})) << x << "," << y;
        }
    // A move has a chance of about 1 in 101, so around nine are expected in 900 pixels; with none,
    // the loop would not have tested a move.
    EXPECT_GT(moved, 0);
}

TEST(DistortionFilters, RippleSamplesInsideThePicture)
{
    CImageEx image = Ramp(20, 20, 1);
    ASSERT_TRUE(image.Ripple(30));
    EXPECT_NE(Bytes(image.m_Image), Bytes(Ramp(20, 20, 1).m_Image));
    CImageEx uniform = Uniform(8, 8, 50, 60, 70);
    // In a picture of one colour, a sample taken from outside would show up as another colour. The
    // negative amount checks the other direction.
    ASSERT_TRUE(uniform.Ripple(-40));
    EXPECT_EQ(At(uniform, 3, 5), (Rgb{50, 60, 70}));
}

TEST(DistortionFilters, SourcePositionsOfTheCircleAndLensTransforms)
{
    // Red names each pixel's column, so a result pixel tells where it came from.
    auto columns = [](int width, int height) {
        std::vector<Rgb> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.push_back(Rgb{x, y, 0});
        return MakeEx(width, height, pixels);
    };
    struct Case
    {
        const char* name;
        std::function<bool(CImageEx&)> apply;
        int width, height, x, y;
        Rgb from;
    };
    // The centre of the 21 x 9 pictures is (10, 4) and column 6 is d = 4 away, with R = 8. Punch
    // gives r = 16 / 8 = 2 and column 12, across the centre; Pinch gives sqrt(32) = 5.66 and
    // column 15 after truncation. Mode 4 takes column 40 from 40 - 40 % 32 = 32. The FishEye cases
    // read one column nearer to the centre, which enlarges the middle.
    const std::vector<Case> cases = {
        {"Punch: r = d^2 / R", [](CImageEx& i) { return i.CircleTransform(0, 8, 1); }, 21, 9, 6, 4, {12, 4, 0}},
        {"Pinch: r = sqrt(d R)", [](CImageEx& i) { return i.CircleTransform(1, 8, 1); }, 21, 9, 6, 4, {15, 4, 0}},
        {"Cylinder: centre from the corner", [](CImageEx& i) { return i.CircleTransform(3, 8, 1); }, 21, 9, 10, 4, {0, 0, 0}},
        {"Mode 4 shifts by x mod 32", [](CImageEx& i) { return i.CircleTransform(4, 100, 1); }, 64, 8, 40, 3, {32, 3, 0}},
        {"Mode 4 keeps a source left of the picture", [](CImageEx& i) { return i.CircleTransform(4, 100, 1); }, 64, 8, 5, 3, {5, 3, 0}},
        {"FishEye magnifies", [](CImageEx& i) { return i.FishEye(100); }, 21, 21, 15, 10, {14, 10, 0}},
        {"FishEye near the rim", [](CImageEx& i) { return i.FishEye(100); }, 21, 21, 19, 10, {18, 10, 0}},
    };
    for (const Case& c : cases)
    {
        CImageEx image = columns(c.width, c.height);
        ASSERT_TRUE(c.apply(image)) << c.name;
        EXPECT_EQ(At(image, c.x, c.y), c.from) << c.name;
    }
}
