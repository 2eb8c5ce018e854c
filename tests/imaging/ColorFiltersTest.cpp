// Colour and tone filters: one pixel in, one pixel out, by table.
#include "imaging/ColorFilters.h"

#include "ImageTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace imagetest;

namespace
{
// One row of the table: an effect with its arguments bound in a lambda, and a single pixel before
// and after. This suits only effects whose result for a pixel does not depend on its neighbours.
struct PointCase
{
    const char* name;
    std::function<bool(CImageEx&)> apply;
    Rgb in;
    Rgb out;
};

// In the Threshold rows the first colour is for values outside the range and the second for those
// inside: with 100 to 150 on red, 120 turns blue and 151 turns red.
const wxColour kBlack(0, 0, 0), kWhite(255, 255, 255), kRed(255, 0, 0), kBlue(0, 0, 255);

// Light scales the distance from 128, then adds the brightness and clamps. Contrast 100 doubles
// it: 100 gives 128 - 56 = 72, 200 gives 272 and is cut to 255, 10 gives -108 and is cut to 0.
// With brightness 10 and contrast 50, 100 gives 128 - 42 + 10 = 96.
const std::vector<PointCase>& PointCases()
{
    // Solarize inverts values no further from 128 than the threshold, so 0 touches only 128 and
    // 128 touches everything. ReplaceColor applies its tolerance to each channel: 11, 19, 31
    // matches 10, 20, 30 at 1. Aquarelle moves channels by five times its amount; with 30 that is
    // 150, so 100 becomes 250, while 110 would reach 260 and is left alone. Colorize by half mixes
    // grey 100 evenly with a blue of 0, 0, 200, which gives 50, 50, 150.
    static const std::vector<PointCase> cases = {
        {"Light 0 0 is identity", [](CImageEx& i) { return i.Light(0, 0); }, {10, 200, 128}, {10, 200, 128}},
        {"Light contrast -100 gives 128", [](CImageEx& i) { return i.Light(0, -100); }, {0, 77, 255}, {128, 128, 128}},
        {"Light contrast 100 doubles", [](CImageEx& i) { return i.Light(0, 100); }, {100, 200, 10}, {72, 255, 0}},
        {"Light brightness", [](CImageEx& i) { return i.Light(20, 0); }, {10, 240, 0}, {30, 255, 20}},
        {"HueSaturation saturation 0 is grey", [](CImageEx& i) { return i.HueSaturation(100, 0); }, {255, 0, 0}, {128, 128, 128}},
        {"HueSaturation 100 100 keeps red", [](CImageEx& i) { return i.HueSaturation(100, 100); }, {255, 0, 0}, {255, 0, 0}},
        {"GrayScale white", [](CImageEx& i) { return i.GrayScale(); }, {255, 255, 255}, {255, 255, 255}},
        {"GrayScale dark red", [](CImageEx& i) { return i.GrayScale(); }, {100, 0, 0}, {21, 21, 21}},
        {"Negative", [](CImageEx& i) { return i.Negative(); }, {0, 100, 255}, {255, 155, 0}},
        {"InvertLuminance black", [](CImageEx& i) { return i.InvertLuminance(); }, {0, 0, 0}, {255, 255, 255}},
        {"InvertLuminance white", [](CImageEx& i) { return i.InvertLuminance(); }, {255, 255, 255}, {0, 0, 0}},
        {"Solarize negative threshold", [](CImageEx& i) { return i.Solarize(-1); }, {128, 0, 255}, {128, 0, 255}},
        {"Solarize 0 inverts only 128", [](CImageEx& i) { return i.Solarize(0); }, {128, 127, 129}, {127, 127, 129}},
        {"Solarize 128 inverts all", [](CImageEx& i) { return i.Solarize(128); }, {0, 255, 100}, {255, 0, 155}},
        {"RotateChannels 0", [](CImageEx& i) { return i.RotateChannels(0); }, {1, 2, 3}, {1, 2, 3}},
        {"RotateChannels 1", [](CImageEx& i) { return i.RotateChannels(1); }, {1, 2, 3}, {1, 3, 2}},
        {"RotateChannels 2", [](CImageEx& i) { return i.RotateChannels(2); }, {1, 2, 3}, {3, 1, 2}},
        {"RotateChannels 3", [](CImageEx& i) { return i.RotateChannels(3); }, {1, 2, 3}, {3, 2, 1}},
        {"RotateChannels 4", [](CImageEx& i) { return i.RotateChannels(4); }, {1, 2, 3}, {2, 1, 3}},
        {"RotateChannels 5", [](CImageEx& i) { return i.RotateChannels(5); }, {1, 2, 3}, {2, 3, 1}},
        {"RotateChannels 6", [](CImageEx& i) { return i.RotateChannels(6); }, {1, 2, 3}, {1, 2, 3}},
        {"Posterize light is inside", [](CImageEx& i) { return i.Threshold(true, 128, 255, 0, kBlack, kWhite); }, {200, 200, 200}, {255, 255, 255}},
        {"Posterize dark is a grey step", [](CImageEx& i) { return i.Threshold(true, 128, 255, 0, kBlack, kWhite); }, {40, 40, 40}, {32, 32, 32}},
        {"Posterize black", [](CImageEx& i) { return i.Threshold(true, 128, 255, 0, kBlack, kWhite); }, {0, 0, 0}, {0, 0, 0}},
        {"Threshold on red inside", [](CImageEx& i) { return i.Threshold(false, 100, 150, 1, kRed, kBlue); }, {120, 0, 0}, {0, 0, 255}},
        {"Threshold on red outside", [](CImageEx& i) { return i.Threshold(false, 100, 150, 1, kRed, kBlue); }, {151, 0, 0}, {255, 0, 0}},
        {"Threshold unknown channel tests 0", [](CImageEx& i) { return i.Threshold(false, 100, 150, 9, kRed, kBlue); }, {120, 120, 120}, {255, 0, 0}},
        {"ReplaceColor exact", [](CImageEx& i) { return i.ReplaceColor(wxColour(10, 20, 30), wxColour(1, 2, 3), 0); }, {10, 20, 30}, {1, 2, 3}},
        {"ReplaceColor tolerance 0 misses", [](CImageEx& i) { return i.ReplaceColor(wxColour(10, 20, 30), wxColour(1, 2, 3), 0); }, {10, 20, 31}, {10, 20, 31}},
        {"ReplaceColor tolerance 1", [](CImageEx& i) { return i.ReplaceColor(wxColour(10, 20, 30), wxColour(1, 2, 3), 1); }, {11, 19, 31}, {1, 2, 3}},
        {"Sepia white", [](CImageEx& i) { return i.Sepia(); }, {255, 255, 255}, {255, 241, 199}},
        {"Sepia black", [](CImageEx& i) { return i.Sepia(); }, {0, 0, 0}, {49, 0, 0}},
        {"OldPhoto 0 is luminance grey", [](CImageEx& i) { return i.OldPhoto(0); }, {100, 0, 0}, {21, 21, 21}},
        {"Colorize factor 0", [](CImageEx& i) { return i.Colorize(0, 255, 0.0f); }, {10, 200, 30}, {10, 200, 30}},
        {"Colorize full red", [](CImageEx& i) { return i.Colorize(0, 255, 1.0f); }, {255, 0, 0}, {255, 0, 0}},
        {"Psychedelic amount 0", [](CImageEx& i) { return i.Psychedelic(0, 20); }, {10, 200, 30}, {10, 200, 30}},
        {"Thermique tie", [](CImageEx& i) { return i.Thermique(); }, {200, 200, 10}, {200, 200, 10}},
        {"Thermique red", [](CImageEx& i) { return i.Thermique(); }, {200, 100, 10}, {200, 0, 0}},
        {"Thermique green", [](CImageEx& i) { return i.Thermique(); }, {10, 100, 50}, {0, 100, 0}},
        {"Thermique blue", [](CImageEx& i) { return i.Thermique(); }, {10, 20, 30}, {0, 0, 30}},
        {"Black dark is white", [](CImageEx& i) { return i.Black(); }, {126, 126, 126}, {255, 255, 255}},
        {"Black other is black", [](CImageEx& i) { return i.Black(); }, {127, 0, 0}, {0, 0, 0}},
        {"Aquarelle 0", [](CImageEx& i) { return i.Aquarelle(0); }, {200, 10, 130}, {200, 10, 130}},
        {"Aquarelle light", [](CImageEx& i) { return i.Aquarelle(2); }, {250, 130, 125}, {240, 120, 115}},
        {"Aquarelle dark", [](CImageEx& i) { return i.Aquarelle(2); }, {100, 50, 0}, {110, 60, 10}},
        {"Aquarelle 120 never changes", [](CImageEx& i) { return i.Aquarelle(2); }, {120, 100, 100}, {120, 100, 100}},
        {"Aquarelle keeps a channel that would leave the range", [](CImageEx& i) { return i.Aquarelle(30); }, {100, 110, 119}, {250, 110, 119}},
        {"Comic 0", [](CImageEx& i) { return i.Comic(0, 5); }, {200, 200, 200}, {200, 200, 200}},
        {"Comic light", [](CImageEx& i) { return i.Comic(1, 10); }, {200, 200, 200}, {250, 250, 250}},
        {"Comic dark", [](CImageEx& i) { return i.Comic(1, 10); }, {100, 100, 100}, {50, 50, 50}},
        {"Flame leaves blue below red", [](CImageEx& i) { return i.Flame(); }, {200, 10, 100}, {200, 10, 100}},
        {"Flame", [](CImageEx& i) { return i.Flame(); }, {10, 20, 30}, {30, 20, 4}},
        {"Noise 0", [](CImageEx& i) { return i.Noise(0); }, {10, 20, 30}, {10, 20, 30}},
        {"Light brightness and contrast", [](CImageEx& i) { return i.Light(10, 50); }, {100, 128, 0}, {96, 138, 0}},
        {"HueSaturation hue 200 turns red by 127 steps", [](CImageEx& i) { return i.HueSaturation(200, 100); }, {255, 0, 0}, {0, 255, 252}},
        {"InvertLuminance of red", [](CImageEx& i) { return i.InvertLuminance(); }, {255, 0, 0}, {254, 0, 0}},
        {"Colorize half way to blue", [](CImageEx& i) { return i.Colorize(170, 255, 0.5f); }, {100, 100, 100}, {50, 50, 150}},
        {"Psychedelic curve", [](CImageEx& i) { return i.Psychedelic(50, 20); }, {64, 200, 64}, {63, 158, 63}},
        {"Metallic gold", [](CImageEx& i) { return i.Metallic(1, 4, 0); }, {32, 32, 32}, {235, 151, 35}},
        {"Metallic colour map black up to 155", [](CImageEx& i) { return i.Metallic(3, 4, 0); }, {32, 32, 32}, {0, 0, 0}},
    };
    return cases;
}
} // namespace

// Runs each row twice, on a valid pixel and on an image without a picture, where the effect must
// return false. A new row in the table is covered by both checks without further code.
TEST(ColorFilters, PointRulesByTable)
{
    for (const PointCase& c : PointCases())
    {
        // A fresh image for each row, because the effects change it in place.
        CImageEx image = MakeEx(1, 1, {c.in});
        // Stops at the first effect that reports failure, as its pixel would mean nothing; the
        // name tells which row it was.
        ASSERT_TRUE(c.apply(image)) << c.name;
        EXPECT_EQ(At(image, 0, 0), c.out) << c.name;
        // Every effect leaves an opaque alpha plane behind.
        EXPECT_EQ(AlphaAt(image.m_Image, 0, 0), 255) << c.name;
        // A default-constructed image holds no picture, so this checks the guard at the start of
        // each effect.
        CImageEx invalid;
        EXPECT_FALSE(c.apply(invalid)) << c.name;
    }
}

// In the ramp the pixel in column x has grey x, so reading column x of the result reads entry x of
// the table that Metallic applies.
TEST(ColorFilters, MetallicZigzagOnGreyRamp)
{
    CImageEx ramp = Ramp(256, 1);
    ASSERT_TRUE(ramp.Metallic(0, 4, 0));
    // The argument 4 gives four straight pieces of about 63 greys: up to 255 at 63, down to 0 at
    // 126, up to 255 at 189 and down to 0 at 252. What is left up to 255 stays 0. The values
    // around each turn are listed, since an error of one entry shows there first.
    const std::vector<std::pair<int, int>> expected = {{0, 0},     {1, 0},     {2, 4},     {32, 127},  {62, 249}, {63, 255},
                                                       {64, 249},  {100, 104}, {126, 0},   {127, 0},   {128, 4},  {189, 255},
                                                       {190, 249}, {252, 0},   {253, 0},   {255, 0}};
    for (const auto& e : expected)
        EXPECT_EQ(At(ramp, e.first, 0), (Rgb{e.second, e.second, e.second})) << "grey " << e.first;

    CImageEx shifted = Ramp(256, 1);
    ASSERT_TRUE(shifted.Metallic(0, 4, 1));
    // Without the shift, grey 64 gives 249; with it, 64 takes the peak that belonged to 63.
    EXPECT_EQ(At(shifted, 64, 0)[0], 255); // the table moved up by one

    CImageEx gold = Uniform(1, 1, 255, 255, 255);
    // The zigzag is applied before the colour map: white first becomes 0, and the gold map turns 0
    // into black.
    ASSERT_TRUE(gold.Metallic(1, 4, 0));
    EXPECT_EQ(At(gold, 0, 0), (Rgb{0, 0, 0})); // white falls on the zero tail of the zigzag
}

TEST(ColorFilters, GradientRamps)
{
    // All entries start at 0, so those that MakeGradient does not write can be recognised.
    unsigned char r[256] = {}, g[256] = {}, b[256] = {};
    // Runs from entry 10 to entry 12, with red rising from 0 to 255, green flat at 100 and blue
    // falling from 200 to 0. The two ends are exact; the point between them is scaled by 255 /
    // 256.
    MakeGradient(10, 12, 0, 100, 200, 255, 100, 0, r, g, b);
    EXPECT_EQ(r[10], 0);
    EXPECT_EQ(r[12], 255);
    EXPECT_EQ(r[11], 127); // divided by 256, slightly dark
    // Even a flat channel loses a little between its ends: 100 x 255 / 256 = 99.6, cut to 99.
    EXPECT_EQ(g[11], 99);
    // A ramp whose ends coincide writes nothing. Entry 5 is still 0 because the first ramp touched
    // only 10 to 12.
    MakeGradient(5, 5, 9, 9, 9, 9, 9, 9, r, g, b);
    EXPECT_EQ(r[5], 0);
    // Both exact ends lie outside the 256 entries, so every entry of the table is an inner point
    // of this ramp.
    MakeGradient(-10, 300, 9, 9, 9, 9, 9, 9, r, g, b); // out-of-table indexes are skipped
    EXPECT_EQ(r[0], 8); // inner point of a flat ramp: 9 x 255 / 256
}

// The new colour has alpha 0. An image without an alpha plane takes only the colour and ends up
// opaque; one that has the plane also takes the transparency.
TEST(ColorFilters, ReplaceColorMakesTransparentOnlyWithAlphaPlane)
{
    CImageEx plain = Uniform(1, 1, 5, 5, 5);
    ASSERT_TRUE(plain.ReplaceColor(wxColour(5, 5, 5), wxColour(9, 9, 9, 0), 0));
    EXPECT_EQ(At(plain, 0, 0), (Rgb{9, 9, 9}));
    EXPECT_EQ(AlphaAt(plain.m_Image, 0, 0), 255);

    CImageEx withAlpha = Uniform(2, 1, 5, 5, 5);
    // The plane has to exist before ReplaceColor runs, because its presence decides whether the
    // alpha of the new colour is used.
    withAlpha.AlphaInit();
    // The second pixel is one step off in each channel and the tolerance is 0, so it must not
    // match and has to stay opaque.
    withAlpha.m_Image.SetRGB(1, 0, 6, 6, 6);
    ASSERT_TRUE(withAlpha.ReplaceColor(wxColour(5, 5, 5), wxColour(9, 9, 9, 0), 0));
    EXPECT_EQ(AlphaAt(withAlpha.m_Image, 0, 0), 0);
    EXPECT_EQ(AlphaAt(withAlpha.m_Image, 1, 0), 255);
}

// The random effects draw from std::rand, so a caller who seeds it gets the same picture again.
// Changing the number or order of draws changes every seeded result.
TEST(ColorFilters, RandomEffectsFollowTheSharedGenerator)
{
    const CImageEx source = Ramp(6, 5, 8);
    // The type is spelled out because two lambdas have different types, and a braced list in a
    // range-for needs one common type.
    for (auto effect : {std::function<bool(CImageEx&)>([](CImageEx& i) { return i.Noise(50); }),
                        std::function<bool(CImageEx&)>([](CImageEx& i) { return i.OldPhoto(20); })})
    {
        CImageEx first, second;
        // Each run needs its own copy, since the effect overwrites its image.
        first.Copy(source);
        second.Copy(source);
        std::srand(7);
        ASSERT_TRUE(effect(first));
        // Seeding again with the same number restarts the sequence. Equal bytes then show that the
        // effect uses no other source of chance.
        std::srand(7);
        ASSERT_TRUE(effect(second));
        EXPECT_EQ(Bytes(first.m_Image), Bytes(second.m_Image));
    }
    // Noise draws three numbers per pixel, also with amount 0.
    CImageEx image = Uniform(2, 2, 1, 1, 1);
    // Checks the number of draws indirectly: the value that follows Noise must equal the one that
    // follows 12 plain draws from the same seed, as 2 x 2 pixels with three channels make 12.
    std::srand(1);
    // Amount 0 leaves the pixels alone but must still use up its draws, so that whatever draws
    // next does not depend on the amount.
    ASSERT_TRUE(image.Noise(0));
    const int afterNoise = std::rand();
    std::srand(1);
    for (int i = 0; i < 12; ++i)
        std::rand();
    EXPECT_EQ(std::rand(), afterNoise);
}

// The result is random, so the test checks bounds and the relation between channels instead of
// exact values. Four hundred equal pixels give it a fair sample of the draws.
TEST(ColorFilters, OldPhotoOnlyDarkensAndTintsYellow)
{
    CImageEx image = Uniform(20, 20, 200, 200, 200);
    // A fixed seed makes a failure repeatable with the same C library.
    std::srand(3);
    ASSERT_TRUE(image.OldPhoto(30));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
        {
            const Rgb p = At(image, x, y);
            // Red and green have to stay equal, because the yellow tint comes only from lowering
            // blue.
            ASSERT_EQ(p[0], p[1]);
            ASSERT_LE(p[0], 205); // luminance 199 or 200 brightened by 3 percent at most
            // Blue is 90 percent of red, cut to a whole number: 200 gives 180, and 205 gives 184.
            ASSERT_EQ(p[2], p[0] * (100 - 10) / 100);
        }
}
