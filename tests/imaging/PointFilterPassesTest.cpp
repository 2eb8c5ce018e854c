// The flat passes of the colour filters give exactly the pixels of their
// per-pixel steps: every colour of the RGB cube, or a random picture where
// the result depends on less than all three channels together. Filters with
// a vector path are checked with it and with their portable path.
#include "imaging/ColorFilters.h"
#include "imaging/HslPass.h"
#include "imaging/ImageMath.h"

#include "ImageTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

using namespace imagetest;

namespace
{
// 4096 x 4096 pixels holding each of the 2^24 colours once.
const wxImage& EveryColour()
{
    // The lambda runs on the first call and the picture then stays for the whole run. The colours
    // alone take 3 * 2^24 bytes, about 50 million, so the tests share this one picture and filter
    // copies of it.
    static const wxImage image = [] {
        wxImage cube(4096, 4096, false);
        unsigned char* p = cube.GetData();
        // The 24 bits of i are cut into three bytes, the cast dropping what lies above: i =
        // 0x123456 gives 0x12, 0x34, 0x56. As 4096 * 4096 is 2^24, the loop fills the picture
        // exactly.
        for (unsigned i = 0; i < (1u << 24); ++i, p += 3)
        {
            p[0] = static_cast<unsigned char>(i >> 16);
            p[1] = static_cast<unsigned char>(i >> 8);
            p[2] = static_cast<unsigned char>(i);
        }
        // The alpha plane starts opaque. Differences compares it too, so a filter that disturbs it
        // is noticed.
        cube.InitAlpha();
        return cube;
    }();
    return image;
}

// The seed is fixed, so each call gives the same picture. Its 33667 pixels show each value of a
// single channel about 130 times, which is enough for a filter that looks at the channels one at a
// time.
wxImage RandomPicture()
{
    std::mt19937 random(20261217);
    wxImage image(257, 131, false);
    unsigned char* p = image.GetData();
    for (int i = 0; i < 3 * 257 * 131; ++i)
        p[i] = static_cast<unsigned char>(random() & 0xFF);
    image.InitAlpha();
    return image;
}

// The per-pixel step of the filter, called through the framework's own driver.
wxImage Reference(CImageEx::CImageFilter& filter, const wxImage& source, bool copySource)
{
    // Assigning a wxImage only shares its pixels. Without the deep copy a filter working in place
    // would change the source for every later comparison.
    wxImage image = source.Copy();
    // The qualified name switches virtual dispatch off, so a filter's own Process is passed over
    // and the base class's runs.
    return filter.CImageEx::CImageFilter::Process(image, copySource);
}

// The same call as in Reference but with virtual dispatch, so a filter that overrides Process runs
// its own pass.
wxImage Fast(CImageEx::CImageFilter& filter, const wxImage& source, bool copySource)
{
    wxImage image = source.Copy();
    return filter.Process(image, copySource);
}

// Counts differing colour bytes, so that a failure does not print megabytes.
size_t Differences(const wxImage& a, const wxImage& b)
{
    EXPECT_EQ(a.GetWidth(), b.GetWidth());
    EXPECT_EQ(a.GetHeight(), b.GetHeight());
    const size_t count = 3 * static_cast<size_t>(a.GetWidth()) * static_cast<size_t>(a.GetHeight());
    size_t differences = 0;
    for (size_t i = 0; i < count; ++i)
        differences += a.GetData()[i] != b.GetData()[i];
    // The whole alpha plane adds at most one, however many of its bytes differ. Zero therefore
    // means that colours and alpha are both identical.
    return differences + (AlphaBytes(a) != AlphaBytes(b) ? 1 : 0);
}

// Turns the filters' vector paths off while it lives, so that the portable
// paths are checked on a processor that has the vector unit.
class PortablePaths
{
public:
    // The setting found is remembered before the body changes it, as the destructor puts back that
    // value and not simply true.
    explicit PortablePaths(bool portable) : m_Allowed(imagemath::VectorPathsAllowed())
    {
        // The guard can only switch the vector paths off. Where they were already off, asking for
        // the vector path leaves them off.
        imagemath::VectorPathsAllowed() = m_Allowed && !portable;
    }
    // This also runs when a failed ASSERT returns from the test early, so the shared setting does
    // not leak into later tests.
    ~PortablePaths()
    {
        imagemath::VectorPathsAllowed() = m_Allowed;
    }
    // A copy would restore the setting a second time, at the end of its own life, perhaps in the
    // middle of another guard's.
    PortablePaths(const PortablePaths&) = delete;
    PortablePaths& operator=(const PortablePaths&) = delete;

private:
    bool m_Allowed;
};

const bool kPortable[] = {false, true};

const char* PathName(bool portable)
{
    return portable ? "portable path" : "vector path where the processor has one";
}

struct ThresholdCase
{
    const char* name;
    bool posterize;
    int low, high, channel;
};

// Besides ordinary ranges the table holds the awkward ones: a single value at either end (0 to 0,
// 255 to 255), a channel number outside 0 to 3, and a low bound above the high one.
const ThresholdCase kThresholdCases[] = {
    {"posterize", true, 128, 255, 0},
    {"posterize narrow band", true, 40, 90, 2},
    {"luminance", false, 100, 200, 0},
    {"red", false, 10, 128, 1},
    {"green", false, 0, 0, 2},
    {"blue", false, 255, 255, 3},
    {"unknown channel", false, 0, 10, 7},
    {"empty range", false, 200, 100, 0},
};
} // namespace

TEST(PointFilterPasses, SepiaMatchesPixelStepOnEveryColour)
{
    CImageEx::CImageSepia reference, fast;
    EXPECT_EQ(0u, Differences(Reference(reference, EveryColour(), false), Fast(fast, EveryColour(), false)));
}

TEST(PointFilterPasses, ThresholdMatchesPixelStep)
{
    // The two colours differ in all three channels, so a pixel put on the wrong side of the
    // threshold counts as three differences.
    const wxColour outside(12, 34, 56), inside(250, 128, 3);
    for (const ThresholdCase& c : kThresholdCases)
    {
        SCOPED_TRACE(c.name);
        CImageEx::CImageThreshold reference(c.posterize, c.low, c.high, c.channel, outside, inside);
        CImageEx::CImageThreshold fast(c.posterize, c.low, c.high, c.channel, outside, inside);
        // The luminance depends on all three channels together.
        const wxImage& picture = c.channel == 0 ? EveryColour() : RandomPicture();
        // The conditional above yields a temporary that the reference keeps alive for this round.
        // For the cube it shares the pixels and does not copy them.
        EXPECT_EQ(0u, Differences(Reference(reference, picture, true), Fast(fast, picture, true)));
        // The same pixels are expected when the filter is not asked to copy its source, so the
        // reference is still made with copySource true.
        CImageEx::CImageThreshold inPlace(c.posterize, c.low, c.high, c.channel, outside, inside);
        EXPECT_EQ(0u, Differences(Reference(reference, picture, true), Fast(inPlace, picture, false)));
    }
}

TEST(PointFilterPasses, MetallicMatchesItsThreeSteps)
{
    struct Case
    {
        // Colouring 0 stops after two steps, the others add the third. The large and negative
        // shifts check that the position in the zigzag is worked out alike far outside the byte
        // range.
        int colouring, bands, shift;
    } const cases[] = {{0, 4, 0}, {1, 4, 0}, {2, 7, 33}, {1, 254, -300}, {2, 1, 1000000}, {3, 10, 5}};
    const wxImage picture = RandomPicture();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.colouring) + " " + std::to_string(c.bands) + " " + std::to_string(c.shift));
        wxImage expected = picture.Copy();
        CImageEx::CImageMetallicStep1 grey;
        expected = grey.CImageEx::CImageFilter::Process(expected, false);
        CImageEx::CImageMetallicStep2 zigzag(c.bands, c.shift);
        expected = zigzag.CImageEx::CImageFilter::Process(expected, false);
        // Metallic has to leave the colour map out for colouring 0, so the expected picture stays
        // as the zigzag made it.
        if (c.colouring != 0)
        {
            CImageEx::CImageMetallicStep3 map(c.colouring);
            expected = map.CImageEx::CImageFilter::Process(expected, false);
        }
        CImageEx actual;
        actual.m_Image = picture.Copy();
        // An ASSERT, since after a failed call there is no result worth comparing.
        ASSERT_TRUE(actual.Metallic(c.colouring, c.bands, c.shift));
        EXPECT_EQ(0u, Differences(expected, actual.m_Image));
    }
}

namespace
{
// The random picture with a random alpha plane, which no colour filter may touch.
wxImage RandomPictureWithAlpha()
{
    wxImage image = RandomPicture();
    // A generator of its own leaves the colour bytes the same as those of RandomPicture.
    std::mt19937 random(7);
    unsigned char* alpha = image.GetAlpha();
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
        alpha[i] = static_cast<unsigned char>(random() & 0xFF);
    return image;
}
} // namespace

// The integer conversions give ImageMath's bytes for every colour and for
// every hue, saturation and lightness.
TEST(PointFilterPasses, HslConversionsMatchImageMathEverywhere)
{
    // Mismatches are counted and checked once at the end, as an expectation inside the loop would
    // run 16.7 million times.
    size_t toHsl = 0, toRgb = 0;
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b)
            for (int c = 0; c < 256; ++c)
            {
                int h, s, l, eh, es, el;
                // The three loop values serve twice: here as red, green and blue, and below as
                // hue, saturation and lightness.
                CHslPass::ToHsl(a, b, c, h, s, l);
                imagemath::RgbToHsl(a, b, c, eh, es, el);
                toHsl += h != eh || s != es || l != el;
                unsigned char rgb[3], expected[3];
                CHslPass::ToRgb(a, b, c, rgb);
                imagemath::HslToRgb(a, b, c, expected);
                toRgb += rgb[0] != expected[0] || rgb[1] != expected[1] || rgb[2] != expected[2];
            }
    EXPECT_EQ(0u, toHsl);
    EXPECT_EQ(0u, toRgb);
}

TEST(PointFilterPasses, LightnessFiltersMatchPixelStepOnEveryColour)
{
    CImageEx::CImageInvertLuminance invertReference;
    // One reference serves both paths, which saves a pass of the slow pixel step over the whole
    // cube.
    const wxImage invertExpected = Reference(invertReference, EveryColour(), false);
    for (bool portable : kPortable)
    {
        SCOPED_TRACE(PathName(portable));
        // The guard lives to the end of the round, so the filter below runs under this setting and
        // the next round starts from the original one.
        PortablePaths paths(portable);
        CImageEx::CImageInvertLuminance invert;
        EXPECT_EQ(0u, Differences(invertExpected, Fast(invert, EveryColour(), false)));
    }
    // The middle, skewed values and the four corners of the parameters.
    struct Case
    {
        // Each pair costs three passes over the cube, one reference and two fast, so there are
        // only seven. The next test covers many more pairs on a small picture.
        int hue, saturation;
    } const wholeCube[] = {{100, 100}, {37, 163}, {120, 150}, {0, 0}, {200, 200}, {0, 200}, {200, 0}};
    for (const Case& c : wholeCube)
    {
        CImageEx::CImageHueSaturation reference(c.hue, c.saturation);
        const wxImage expected = Reference(reference, EveryColour(), false);
        for (bool portable : kPortable)
        {
            SCOPED_TRACE(std::to_string(c.hue) + " " + std::to_string(c.saturation) + ", " + PathName(portable));
            PortablePaths paths(portable);
            CImageEx::CImageHueSaturation fast(c.hue, c.saturation);
            EXPECT_EQ(0u, Differences(expected, Fast(fast, EveryColour(), false)));
        }
    }
    CImageEx::CImageColorize colorizeReference(20, 200, 0.5f);
    const wxImage colorizeExpected = Reference(colorizeReference, EveryColour(), false);
    for (bool portable : kPortable)
    {
        SCOPED_TRACE(PathName(portable));
        PortablePaths paths(portable);
        CImageEx::CImageColorize colorize(20, 200, 0.5f);
        EXPECT_EQ(0u, Differences(colorizeExpected, Fast(colorize, EveryColour(), false)));
    }
}

TEST(PointFilterPasses, LightnessFiltersMatchPixelStepForEveryParameter)
{
    const wxImage picture = RandomPictureWithAlpha();
    for (bool portable : kPortable)
    {
        PortablePaths paths(portable);
        // Both loops start at -5 and pass 200, so values just outside the corners 0 and 200 are
        // tried too. That makes 31 hues by 20 saturations, 620 pairs for each path.
        for (int hue = -5; hue <= 205; hue += 7)
            for (int saturation = -5; saturation <= 205; saturation += 11)
            {
                SCOPED_TRACE(std::to_string(hue) + " " + std::to_string(saturation) + ", " + PathName(portable));
                CImageEx::CImageHueSaturation reference(hue, saturation), fast(hue, saturation);
                // ASSERT ends the test at the first bad pair, where EXPECT could report hundreds.
                ASSERT_EQ(0u, Differences(Reference(reference, picture, false), Fast(fast, picture, false)));
            }
    }
    // Factors outside 0 to 1 and a NaN are included: the fast pass must match the pixel step there
    // as well.
    const float factors[] = {0.0f, 0.25f, 0.5f, 0.999f, 1.0f, 2.0f, -1.0f, std::nanf("")};
    for (bool portable : kPortable)
    {
        PortablePaths paths(portable);
        // The counters are int because an unsigned char would wrap before reaching 256 and the
        // loop would not end. Steps of 15 and 51 both land exactly on 255.
        for (int hue = 0; hue < 256; hue += 15)
            for (int saturation = 0; saturation < 256; saturation += 51)
                for (float factor : factors)
                {
                    SCOPED_TRACE(std::to_string(hue) + " " + std::to_string(saturation) + " " +
                                 std::to_string(factor) + ", " + PathName(portable));
                    CImageEx::CImageColorize reference(static_cast<unsigned char>(hue),
                                                       static_cast<unsigned char>(saturation), factor);
                    CImageEx::CImageColorize fast(static_cast<unsigned char>(hue),
                                                  static_cast<unsigned char>(saturation), factor);
                    ASSERT_EQ(0u, Differences(Reference(reference, picture, false), Fast(fast, picture, false)));
                }
    }
    CImageEx::CImageInvertLuminance reference, fast;
    EXPECT_EQ(0u, Differences(Reference(reference, picture, false), Fast(fast, picture, false)));
}

// The hue and saturation tables are public: changed after construction, they
// are what the filter applies, through its pixel step.
TEST(PointFilterPasses, HueSaturationFollowsTablesChangedAfterConstruction)
{
    const wxImage picture = RandomPictureWithAlpha();
    CImageEx::CImageHueSaturation reference(120, 150), fast(120, 150);
    for (CImageEx::CImageHueSaturation* filter : {&reference, &fast})
    {
        // Both filters get the same changes, so a fast pass that still worked from the
        // constructor's 120 and 150 would differ from the reference.
        filter->m_HueTable[10] = 200;
        filter->m_SaturationTable[77] = 3;
    }
    const wxImage expected = Reference(reference, picture, false);
    EXPECT_EQ(0u, Differences(expected, Fast(fast, picture, false)));
    // This proves that the changed entries matter for this picture. If they did not, the
    // comparison above would pass even with the changes ignored.
    CImageEx::CImageHueSaturation unchanged(120, 150);
    EXPECT_NE(0u, Differences(expected, Fast(unchanged, picture, false)));
}

// Pictures narrower than a group of pixels, and sizes around the groups and
// blocks of the vector paths, end with the portable step.
TEST(PointFilterPasses, LightnessAndNoiseMatchPixelStepOnSmallPictures)
{
    // One generator runs through all the sizes, so each picture has bytes of its own.
    std::mt19937 random(99);
    for (const wxSize size : {wxSize(1, 1), wxSize(3, 3), wxSize(9, 1), wxSize(10, 1), wxSize(16, 1), wxSize(17, 1),
                              wxSize(5, 103), wxSize(512, 1), wxSize(515, 2)})
    {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        wxImage picture(size, false);
        for (int i = 0; i < 3 * size.x * size.y; ++i)
            picture.GetData()[i] = static_cast<unsigned char>(random() & 0xFF);
        picture.InitAlpha();
        CImageEx::CImageInvertLuminance invertReference, invert;
        EXPECT_EQ(0u, Differences(Reference(invertReference, picture, false), Fast(invert, picture, false)));
        CImageEx::CImageHueSaturation hueReference(140, 180), hue(140, 180);
        EXPECT_EQ(0u, Differences(Reference(hueReference, picture, false), Fast(hue, picture, false)));
        CImageEx::CImageColorize colorizeReference(200, 90, 0.75f), colorize(200, 90, 0.75f);
        EXPECT_EQ(0u, Differences(Reference(colorizeReference, picture, false), Fast(colorize, picture, false)));
        CImageEx::CImageNoise noiseReference(90), noise(90);
        // Noise draws from the shared generator, so both runs must start from the same seed to be
        // comparable.
        std::srand(3);
        const wxImage expected = Reference(noiseReference, picture, false);
        // The number after the filter's draws marks where the stream stands. The fast pass meets
        // the same number only if it leaves the generator at the same place.
        const int expectedNext = std::rand();
        std::srand(3);
        EXPECT_EQ(0u, Differences(expected, Fast(noise, picture, false)));
        EXPECT_EQ(expectedNext, std::rand());
    }
}

// Noise draws three numbers of the C library's shared generator per pixel:
// the same pixels as drawing them one by one, and the generator is left
// where the pixel step leaves it, also with a generator of another type.
TEST(PointFilterPasses, NoiseMatchesPixelStepAndLeavesTheGeneratorInStep)
{
    const wxImage picture = RandomPictureWithAlpha();
    // initstate makes this array the generator's working memory, so it must outlive the draws made
    // from it.
    char smallState[8];
    char* defaultState = nullptr;
    // The default generator has to come first: initstate in the second round replaces it and
    // returns the old state, which setstate needs after the loop.
    for (bool otherType : {false, true})
    {
        if (otherType)
            defaultState = initstate(1, smallState, sizeof smallState); // the simplest generator type
        for (int amount : {0, 1, 50, -300, 255, 10000000, -10000000})
            for (bool portable : kPortable)
            {
                SCOPED_TRACE(std::to_string(amount) + (otherType ? " other generator, " : ", ") + PathName(portable));
                PortablePaths paths(portable);
                for (unsigned seed : {1u, 20261217u})
                {
                    CImageEx::CImageNoise reference(amount), fast(amount);
                    std::srand(seed);
                    const wxImage expected = Reference(reference, picture, false);
                    const int expectedNext = std::rand();
                    std::srand(seed);
                    // The result is kept in a variable so that all the filter's draws are done
                    // before the next number is taken.
                    const wxImage actual = Fast(fast, picture, false);
                    EXPECT_EQ(std::rand(), expectedNext);
                    ASSERT_EQ(0u, Differences(expected, actual));
                }
            }
    }
    // The default state goes back before smallState leaves scope, and the part below runs on the
    // usual generator.
    setstate(defaultState);
    // Drawing goes on from wherever the stream stands, not from a seed.
    std::srand(5);
    for (int i = 0; i < 1000; ++i)
        std::rand();
    CImageEx::CImageNoise reference(80), fast(80);
    const wxImage expected = Reference(reference, picture, false);
    const int expectedNext = std::rand();
    // The stream is brought to the same place again: seed 5, then 1000 numbers thrown away.
    std::srand(5);
    for (int i = 0; i < 1000; ++i)
        std::rand();
    EXPECT_EQ(0u, Differences(expected, Fast(fast, picture, false)));
    // The picture has 33667 pixels and takes 101001 numbers, so after the 1000 skipped both sides
    // compare number 102002 of the stream.
    EXPECT_EQ(std::rand(), expectedNext);
}
