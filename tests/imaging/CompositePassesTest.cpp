// The sketch, the black pencil, the impressionist look and the grown water
// reflection make in one pass over the rows the pixels that their steps
// make one after the other: each step here by its per-pixel form, through
// the filters' own driver. Pictures of odd sizes down to one pixel, with
// and without alpha and with a mask colour, on one thread and several,
// with the vector paths and with the portable ones.
#include "imaging/ColorFilters.h"
#include "imaging/ImageMath.h"
#include "imaging/NeighbourhoodFilters.h"
#include "imaging/ParallelRows.h"

#include "ImageTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace imagetest;

namespace
{
// The enumerators index the table of names in Describe, so their order must match it.
enum class EPlane
{
    None,
    Alpha,
    Mask
};

// One entry of the test table: the size of a picture and the extra plane it carries besides its
// colours.
struct SPicture
{
    int width, height;
    EPlane plane;
};

// The single row, column and pixel cover the cases where a neighbourhood lies mostly outside the
// picture. The odd sizes cannot be split evenly into pairs of pixels or rows, and the smallest
// have fewer rows than the 16 threads used below.
const SPicture kPictures[] = {
    {1, 1, EPlane::None},    {1, 7, EPlane::None},    {9, 1, EPlane::Alpha},    {37, 23, EPlane::None},
    {37, 23, EPlane::Alpha}, {37, 23, EPlane::Mask},  {203, 157, EPlane::None}, {203, 157, EPlane::Alpha},
};

// Smooth ramps with noise in blue, so that the edges, thresholds and
// levels all take several values; the mask colour is one that occurs.
wxImage MakePicture(const SPicture& picture)
{
    // The seed depends on the size alone and the colours are drawn before the alpha values, so a
    // size gives the same colours on each call and with each kind of plane.
    std::mt19937 random(static_cast<unsigned>(picture.width * 1000 + picture.height));
    wxImage image(picture.width, picture.height, false);
    unsigned char* p = image.GetData();
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x, p += 3)
        {
            // The ramp runs from 0 to 255: column 18 of 37 gets 18 * 255 / 36 = 127. The std::max
            // keeps a picture one pixel wide from dividing by zero.
            p[0] = static_cast<unsigned char>(x * 255 / std::max(1, picture.width - 1));
            p[1] = static_cast<unsigned char>(y * 255 / std::max(1, picture.height - 1));
            p[2] = static_cast<unsigned char>(random() % 256);
        }
    if (picture.plane == EPlane::Alpha)
    {
        image.InitAlpha();
        for (int i = 0; i < picture.width * picture.height; ++i)
            image.GetAlpha()[i] = static_cast<unsigned char>(random() & 0xFF);
    }
    if (picture.plane == EPlane::Mask)
    {
        // Takes the colour of the middle pixel, so at least one pixel matches the mask. For 37 x
        // 23 that is pixel 425, column 18 of row 11.
        const unsigned char* q = image.GetData() + 3 * (picture.width * picture.height / 2);
        image.SetMaskColour(q[0], q[1], q[2]);
    }
    return image;
}

std::string Describe(const SPicture& picture)
{
    static const char* const planes[] = {"", " with alpha", " with a mask"};
    return std::to_string(picture.width) + " x " + std::to_string(picture.height) +
           planes[static_cast<int>(picture.plane)];
}

// Switches the vector paths off for the lifetime of the object and puts the earlier setting back
// in the destructor, so a test that leaves early cannot change the paths used by later ones. It is
// not copyable, since each copy would restore the setting again.
class PortablePaths
{
public:
    explicit PortablePaths(bool portable) : m_Allowed(imagemath::VectorPathsAllowed())
    {
        // This can only switch the vector paths off. Where they were disallowed already, they stay
        // so for both values of portable.
        imagemath::VectorPathsAllowed() = m_Allowed && !portable;
    }
    ~PortablePaths() { imagemath::VectorPathsAllowed() = m_Allowed; }
    PortablePaths(const PortablePaths&) = delete;
    PortablePaths& operator=(const PortablePaths&) = delete;

private:
    bool m_Allowed;
};

void ForEveryPicture(const std::function<void(const wxImage&)>& check)
{
    // Calls the check 2 * 3 * 8 = 48 times, each time with a newly made picture. A failed ASSERT
    // in the check leaves that one call only, so the remaining combinations still run, and the
    // trace names the one that failed.
    for (bool portable : {false, true})
    {
        PortablePaths paths(portable);
        for (int threads : {1, 3, 16})
        {
            SetImageThreadsForTesting(threads);
            for (const SPicture& picture : kPictures)
            {
                SCOPED_TRACE(Describe(picture) + ", " + std::to_string(threads) + " threads" +
                             (portable ? ", portable path" : ", vector path"));
                check(MakePicture(picture));
            }
        }
    }
    // The setting outlives this function, so the last count of 16 must not be left behind for
    // other tests.
    SetImageThreadsForTesting(0);
}

// Size, colours, alpha plane and mask all the same.
void ExpectSame(const wxImage& expected, const wxImage& actual)
{
    // The sizes come first, since a comparison of the bytes means little when they differ.
    ASSERT_EQ(expected.GetWidth(), actual.GetWidth());
    ASSERT_EQ(expected.GetHeight(), actual.GetHeight());
    // Counts of the bytes that differ, so that a failure does not print the pictures.
    auto differences = [](const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
        // Starting from 1 for unequal lengths keeps a plane that is merely cut short from counting
        // as equal, because the loop stops at the shorter one.
        size_t count = a.size() == b.size() ? 0 : 1;
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            count += a[i] != b[i];
        return count;
    };
    EXPECT_EQ(0u, differences(Bytes(expected), Bytes(actual))) << "colour bytes";
    ASSERT_EQ(expected.HasAlpha(), actual.HasAlpha());
    EXPECT_EQ(0u, differences(AlphaBytes(expected), AlphaBytes(actual))) << "alpha bytes";
    EXPECT_EQ(expected.HasMask(), actual.HasMask());
}

// A filter's per-pixel step through the framework's own driver.
wxImage ByPixels(CImageEx::CImageFilter& filter, wxImage image, bool copySource)
{
    // wxImage shares its pixels between copies of the object, so a deep copy is needed before the
    // filter may write.
    image = image.Copy();
    // The qualified name switches off virtual dispatch: the base class driver runs even for a
    // filter that overrides Process, which keeps the reference independent of such an override.
    // The callers pass true for copySource with the filters that read neighbouring pixels.
    return filter.CImageEx::CImageFilter::Process(image, copySource);
}

// The sketch as its steps make it: a posterized threshold, the inverted
// Sobel edges with white near white, and the merge over white paper.
wxImage SketchBySteps(const wxImage& picture, int strength)
{
    // The limit keeps 3 * strength below within the range of int.
    strength = std::clamp(strength, -100000, 100000);
    wxImage canvas = picture.Copy();
    // The threshold is three quarters of the strength: 96 for 128, and -6 for -8.
    CImageEx::CImageThreshold threshold(true, 3 * strength / 4, 255, 0, *wxBLACK, *wxWHITE);
    const wxImage first = ByPixels(threshold, picture, false);
    CImageEx::CImageCorrelation gx({-1, 0, 1, -2, 0, 2, -1, 0, 1}, 3, true, true, true, false);
    CImageEx::CImageCorrelation gy({1, 2, 1, 0, 0, 0, -1, -2, -1}, 3, true, true, true, false);
    CImageEx::CImageSobel sobel(true);
    sobel.m_Horizontal = ByPixels(gx, picture, true);
    sobel.m_Vertical = ByPixels(gy, picture, true);
    // These are raw pointers into the two images above, so they must be taken after both are
    // assigned. The filter object holds the images too, which keeps the pixels alive while it
    // runs.
    sobel.m_HorizontalData = sobel.m_Horizontal.GetData();
    sobel.m_VerticalData = sobel.m_Vertical.GetData();
    CImageEx::CImageReplaceColor whiten(*wxWHITE, wxColour(255, 255, 255, 255), strength);
    // The inner call finishes first: the edges are computed from the whole picture, and only then
    // is the near-white part replaced by white.
    const wxImage second = ByPixels(whiten, ByPixels(sobel, picture, true), false);
    unsigned char* out = canvas.GetData();
    for (int i = 0; i < picture.GetWidth() * picture.GetHeight(); ++i)
    {
        const unsigned char* p = second.GetData() + 3 * i;
        // A channel of 255 in the edge picture counts as no edge, and the threshold picture is
        // used instead. An edge pixel of 40, 60, 80 is kept; one of 255, 90, 90 gives way to the
        // pixel in first.
        if (!(p[0] != 255 && p[1] != 255 && p[2] != 255))
            p = first.GetData() + 3 * i;
        // The same test on the chosen pixel: a single channel of 255 turns the whole pixel white.
        // Only colour bytes are written, so the canvas keeps the alpha plane or mask of the
        // picture.
        const bool paper = !(p[0] != 255 && p[1] != 255 && p[2] != 255);
        for (int c = 0; c < 3; ++c)
            out[3 * i + c] = paper ? 255 : p[c];
    }
    return canvas;
}

// The water reflection as it was made on a grown copy of the picture,
// pixel by pixel.
wxImage WaterBySteps(const wxImage& picture, int distance, int distortion, int fade, int frequency)
{
    frequency = std::clamp(frequency, 1, 100);
    const int a = std::clamp(distance, 0, 100);
    distortion = std::clamp(distortion, -1000, 1000);
    fade = std::clamp(fade, -100000, 100000);
    int width = picture.GetWidth(), height = picture.GetHeight();
    wxImage source = picture;
    if (a >= 51)
    {
        // For a distance of 100, 23 rows grow to 23 * 198 / 100 = 45; for 51 the factor is 100 /
        // 100 and the height stays.
        source = picture.Size(wxSize(width, height * (2 * a - 2) / 100), wxPoint(0, 0), 0, 0, 0);
        const wxImage copy = source.Copy();
        // Here height is still the old one, so the first row of the copy lands on the last row of
        // the picture and the rows repeat from there. The height may be updated only after this.
        source.Paste(copy, 0, height - 1);
        height = source.GetHeight();
    }
    wxImage target = source.Copy();
    // InitAlpha may be called only when there is no alpha plane yet. On a picture with a mask it
    // turns the mask into alpha and removes it.
    if (!target.HasAlpha())
        target.InitAlpha();
    // The line stops at half the height however large the distance is: 45 rows give 22.5, so row
    // 23 is the first reflected one.
    const double reflection = height * static_cast<double>(std::min(a, 50)) / 100;
    // Whole-number division: a height of 45 gives a period of 4 for frequency 10, but 0 for
    // frequency 100.
    const int period = height / frequency;
    // The detours through float here and below are part of the expected result, since the pictures
    // are compared byte for byte.
    const double amplitude = static_cast<double>(static_cast<float>(distortion + 2));
    const float phase0 = static_cast<float>(50 * width) / 100.0f;
    for (int y = 0; y < height; ++y)
    {
        if (!(y > reflection))
            continue;
        unsigned char* alpha = target.GetAlpha() + static_cast<size_t>(y) * width;
        // A line at row 0 leaves nothing to mirror and would divide by zero below, so the row just
        // becomes transparent.
        if (reflection == 0)
        {
            std::memset(alpha, 0, static_cast<size_t>(width));
            continue;
        }
        double t = (y - reflection) * period / reflection;
        // Since y is past the line, t is zero only for a period of 0; the tiny value avoids the
        // division by zero in the sine.
        if (t == 0)
            t = 0.00001;
        // With fade 100 the factor falls from just under 1 at the line to 0 at twice its height. A
        // fade of 300 gives factors above 1 and a negative fade gives negative ones, which is why
        // the product with alpha is clamped.
        const double o = ((fade / 50.0) * reflection - y) / reflection;
        const double mirrored = 2 * reflection - y;
        for (int x = 0; x < width; ++x)
        {
            const float w = static_cast<float>(std::sin((phase0 + x) / t) * amplitude);
            float sy = static_cast<float>(w + mirrored);
            // Rows wrap by one height, so -3 becomes 42 in a picture of 45 rows. A larger
            // displacement can still lie outside afterwards and is passed on to ClampBicubic.
            if (sy < 0)
                sy += height;
            if (sy >= height)
                sy -= height;
            double sx = x + w;
            // A column that falls outside is displaced the other way instead: x = 2 with w = -5
            // gives 7, not -3.
            if (sx < 0 || sx >= width)
                sx = x - w;
            alpha[x] = imagemath::ClampByteD(alpha[x] * o);
            // Reads from source and writes to target, so rows already reflected are not sampled
            // again.
            ClampBicubic(width, height, sx, sy, target.GetData() + 3 * (static_cast<size_t>(y) * width + x),
                         source.GetData(), 3 * width);
        }
    }
    return target;
}
} // namespace

TEST(CompositePasses, SketchAndPencilMatchTheirSteps)
{
    // -8 and 2000 lie outside the byte range and have to agree with the steps as well.
    for (int strength : {128, 0, 255, 40, -8, 2000})
        ForEveryPicture([&](const wxImage& picture) {
            SCOPED_TRACE("strength " + std::to_string(strength));
            CImageEx sketch;
            sketch.m_Image = picture.Copy();
            ASSERT_TRUE(sketch.Sketch(strength));
            ExpectSame(SketchBySteps(picture, strength), sketch.m_Image);
            // BlackPencil takes no strength and matches the sketch of 128 only. The return leaves
            // the lambda, not the test.
            if (strength != 128)
                return;
            CImageEx::CImageGrayScale grey;
            const wxImage expected = ByPixels(grey, SketchBySteps(picture, 128), false);
            CImageEx pencil;
            pencil.m_Image = picture.Copy();
            ASSERT_TRUE(pencil.BlackPencil());
            ExpectSame(expected, pencil.m_Image);
        });
}

TEST(CompositePasses, ImpressionismMatchesItsSteps)
{
    for (int hue : {30, 0, 200})
        ForEveryPicture([&](const wxImage& picture) {
            SCOPED_TRACE("hue " + std::to_string(hue));
            CImageEx::CImagePsychedelic psychedelic(50, 24);
            CImageEx::CImageOilPainting oil(2, 50);
            CImageEx::CImageHueSaturation turn(hue, 100);
            // Reads from the inside out: tone curve, then oil painting, then hue. Just the oil
            // painting gets a copied source.
            const wxImage expected =
                ByPixels(turn, ByPixels(oil, ByPixels(psychedelic, picture, false), true), false);
            CImageEx image;
            image.m_Image = picture.Copy();
            ASSERT_TRUE(image.Impressionism(hue));
            ExpectSame(expected, image.m_Image);
        });
}

TEST(CompositePasses, OilPaintingThroughAToneCurveMatchesItsSteps)
{
    CImageEx::CImagePsychedelic psychedelic(50, 24);
    CImageEx::CImageNegative negative;
    for (int radius : {1, 7, 8})
        ForEveryPicture([&](const wxImage& picture) {
            SCOPED_TRACE("radius " + std::to_string(radius));
            CImageEx::CImageOilPainting reference(radius, 40);
            const wxImage expected =
                ByPixels(negative, ByPixels(reference, ByPixels(psychedelic, picture, false), true), false);
            CImageEx::CImageOilPainting oil(radius, 40);
            // The tone table stands in for the filter before the oil painting and m_Finish for the
            // one after it, so a single Process call has to give what the three passes give.
            oil.m_Tone = psychedelic.m_Table;
            oil.m_Finish = [](unsigned char* rgb, size_t pixels) {
                // The callback is given a number of pixels, not bytes, hence the factor 3.
                for (size_t i = 0; i < 3 * pixels; ++i)
                    rgb[i] = static_cast<unsigned char>(255 - rgb[i]);
            };
            wxImage image = picture.Copy();
            // Process is called here directly and not through a CImageEx method, so the test adds
            // the alpha plane itself; ExpectSame also compares whether there is one.
            if (!image.HasAlpha())
                image.InitAlpha();
            ExpectSame(expected, oil.Process(image, true));
        });
}

TEST(CompositePasses, WaterReflectionMatchesItsSteps)
{
    struct SCase
    {
        int distance, distortion, fade, frequency;
    };
    // Covers the largest growth, 51 where the height stays the same, and 40 with no growth.
    // Frequency 100 gives a period of 0 for heights below 100, fade 300 drives alpha into its
    // upper limit and fade -50 into 0.
    const SCase cases[] = {{100, 0, 100, 10}, {51, 0, 100, 10}, {75, -100, 100, 1},
                           {100, 1000, -50, 100}, {60, 30, 300, 3}, {40, 0, 100, 10}};
    for (const SCase& c : cases)
        ForEveryPicture([&](const wxImage& picture) {
            SCOPED_TRACE("distance " + std::to_string(c.distance) + ", distortion " + std::to_string(c.distortion) +
                         ", fade " + std::to_string(c.fade) + ", frequency " + std::to_string(c.frequency));
            CImageEx image;
            image.m_Image = picture.Copy();
            ASSERT_TRUE(image.WaterReflection(c.distance, c.distortion, c.fade, c.frequency));
            ExpectSame(WaterBySteps(picture, c.distance, c.distortion, c.fade, c.frequency), image.m_Image);
        });
}
