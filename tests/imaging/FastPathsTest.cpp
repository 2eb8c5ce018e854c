// The whole-row passes of the neighbourhood filters give exactly the pixels
// of their per-pixel steps: pictures of odd sizes down to one pixel, with
// alpha, random noise and few distinct colours (many equal keys), on one
// thread and several, with the vector paths and with the portable ones.
#include "imaging/NeighbourhoodFilters.h"
#include "imaging/ImageMath.h"
#include "imaging/ParallelRows.h"

#include "ImageTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace imagetest;

namespace
{
struct SPicture
{
    const char* name;
    int width, height;
    int values; // distinct values of a channel: 256 for noise, few for many equal keys
    bool alpha;
};

// Entries are also picked by position: the test of the shared image takes kPictures[6], the 301 by
// 67 noise without alpha, so an entry put in before it changes the picture that test uses.
const SPicture kPictures[] = {
    {"one pixel", 1, 1, 256, false},  {"one row", 9, 1, 256, true},      {"one column", 1, 8, 256, false},
    {"two by three", 2, 3, 256, true}, {"small odd", 5, 7, 4, false},     {"odd with alpha", 37, 23, 256, true},
    {"wide noise", 301, 67, 256, false}, {"few colours", 203, 157, 3, true}, {"two values", 129, 41, 2, false},
};

// Gives the same pixels on each call for the same entry, because the generator is seeded from the
// size alone, 37 by 23 giving 37023. Numbers are reduced by a plain remainder rather than by a
// standard distribution, whose output may differ from one library to another.
wxImage MakePicture(const SPicture& picture)
{
    std::mt19937 random(static_cast<unsigned>(picture.width * 1000 + picture.height));
    wxImage image(picture.width, picture.height, false);
    unsigned char* p = image.GetData();
    // Spreads few values over the byte range: 4 values give a step of 85 and the levels 0, 85, 170
    // and 255, 3 values a step of 127 and the levels 0, 127 and 254. The max keeps the divisor
    // from being zero for a single value.
    const int step = picture.values >= 256 ? 1 : 255 / std::max(1, picture.values - 1);
    for (int i = 0; i < 3 * picture.width * picture.height; ++i)
        p[i] = static_cast<unsigned char>(std::min(255, static_cast<int>(random() % picture.values) * step));
    // Alpha is drawn from the generator after the colours, so the flag does not change the colour
    // bytes. InitAlpha has to come first, since there is no alpha buffer to fill before it.
    if (picture.alpha)
    {
        image.InitAlpha();
        for (int i = 0; i < picture.width * picture.height; ++i)
            image.GetAlpha()[i] = static_cast<unsigned char>(random() & 0xFF);
    }
    return image;
}

// Colour and alpha bytes that differ, so that a failure does not print the pictures.
size_t Differences(const wxImage& a, const wxImage& b)
{
    // Different sizes give the largest size_t, which cannot pass for a match, and they return here
    // because the loop below indexes both buffers by the length of the first.
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return static_cast<size_t>(-1);
    const std::vector<unsigned char> ca = Bytes(a), cb = Bytes(b), aa = AlphaBytes(a), ab = AlphaBytes(b);
    // Alpha adds one at most, however many of its bytes differ, while colour bytes are counted one
    // by one.
    size_t differences = aa == ab ? 0 : 1;
    for (size_t i = 0; i < ca.size(); ++i)
        differences += ca[i] != cb[i];
    return differences;
}

// The per-pixel step through the framework's own driver, into a copy.
wxImage Reference(CImageEx::CImageFilter& filter, const wxImage& source)
{
    // Plain assignment of a wxImage shares the pixels, so a deep copy is needed to keep the source
    // unchanged for the fast run it is compared with.
    wxImage image = source.Copy();
    // The qualified name switches off virtual dispatch: the base class's Process runs even where
    // the filter has one of its own, and that makes the result a reference.
    return filter.CImageEx::CImageFilter::Process(image, true);
}

// Sets the choice of path for one scope. The flag lives outside the object, so a run that needs
// the former setting has to come after the end of that scope.
class PortablePaths
{
public:
    explicit PortablePaths(bool portable) : m_Allowed(imagemath::VectorPathsAllowed())
    {
        // Can switch the vector paths off but never on: where the flag was already false,
        // PortablePaths(false) leaves it false and both rounds of a test take the portable path.
        imagemath::VectorPathsAllowed() = m_Allowed && !portable;
    }
    // Runs also when a failed ASSERT returns from the scope or an exception leaves it, so one
    // failing test does not change the path of the next.
    ~PortablePaths() { imagemath::VectorPathsAllowed() = m_Allowed; }
    // A copy would write the flag back a second time, at the end of its own life.
    PortablePaths(const PortablePaths&) = delete;
    PortablePaths& operator=(const PortablePaths&) = delete;

private:
    bool m_Allowed;
};

// Runs check on every picture, for 1, 3 and 16 threads, on both paths.
void ForEveryPicture(const std::function<void(const wxImage&)>& check)
{
    // Two paths, three thread counts and nine pictures make 54 calls of check.
    for (bool portable : {false, true})
    {
        PortablePaths paths(portable);
        for (int threads : {1, 3, 16})
        {
            SetImageThreadsForTesting(threads);
            for (const SPicture& picture : kPictures)
            {
                SCOPED_TRACE(std::string(picture.name) + ", " + std::to_string(threads) + " threads" +
                             (portable ? ", portable path" : ", vector path"));
                // The picture is made anew for each call and lives only until check returns, so
                // check must not keep a reference to it.
                check(MakePicture(picture));
            }
        }
    }
    // Without this the last count of 16 would carry over into the tests that run afterwards.
    SetImageThreadsForTesting(0);
}

struct SKernelCase
{
    const char* name;
    // Holds size * size weights in one flat list: 9 for size 3, 25 for size 5 and 4 for size 2.
    std::vector<int> kernel;
    int size, divisor, bias;
};

// In the entry named for short sums the positive weights add up to 171, so bright pixels under
// them and black ones elsewhere reach 171 * 255 = 43605, more than a signed 16-bit number holds.
const SKernelCase kKernels[] = {
    {"blur", {1, 1, 1, 1, 1, 1, 1, 1, 1}, 3, 9, 0},
    {"sharpen", {-1, -1, -1, -1, 15, -1, -1, -1, -1}, 3, 7, 0},
    {"edge, negative divisor", {-1, -1, -1, -1, 8, -1, -1, -1, -1}, 3, -1, 255},
    {"relief, no divisor", {0, 0, -1, 0, 0, 0, 1, 0, 0}, 3, 0, 127},
    {"five by five", {1, 2, 3, 2, 1, 2, 4, 6, 4, 2, 3, 6, -9, 6, 3, 2, 4, 6, 4, 2, 1, 2, 3, 2, 1}, 5, 13, -20},
    {"weights past short sums", {40, 0, -40, 90, 1, -90, 40, 0, -40}, 3, 3, 128},
    {"weights past single precision", {5000, 0, 0, 0, 1, 0, 0, 0, -5000}, 3, 7, 0},
    {"even size", {1, 2, 3, 4}, 2, 10, 0},
};
} // namespace

TEST(FastPaths, KernelsMatchTheirPixelStep)
{
    for (const SKernelCase& c : kKernels)
    {
        SCOPED_TRACE(c.name);
        ForEveryPicture([&](const wxImage& picture) {
            // Two objects with the same settings, so nothing that one run leaves in its filter can
            // reach the other.
            CImageEx::CImageKernel reference(c.kernel, c.size, c.divisor, c.bias), fast(c.kernel, c.size, c.divisor, c.bias);
            wxImage image = picture.Copy();
            EXPECT_EQ(0u, Differences(Reference(reference, picture), fast.Process(image, true)));
        });
    }
}

TEST(FastPaths, CorrelationsMatchTheirPixelStep)
{
    std::vector<int> laplace(25, -1);
    // Index 12 is row 2, column 2, the middle of the 5 by 5 window. Its 24 balances the 24 weights
    // of -1, so an area of one colour sums to zero.
    laplace[12] = 24;
    const std::vector<std::vector<int>> kernels = {
        laplace, {-1, 0, 1, -2, 0, 2, -1, 0, 1}, {1, 2, 1, 0, 0, 0, -1, -2, -1}, {1, 1, 1, 1, 2, 1, 1, 1, 1}};
    for (const std::vector<int>& kernel : kernels)
    {
        // The size is derived from the number of weights, and anything but 25 counts as 3 by 3. A
        // kernel of another size needs a change here too.
        const int size = kernel.size() == 25 ? 5 : 3;
        ForEveryPicture([&](const wxImage& picture) {
            CImageEx::CImageCorrelation reference(kernel, size, true, true, true, false);
            CImageEx::CImageCorrelation fast(kernel, size, true, true, true, false);
            wxImage image = picture.Copy();
            EXPECT_EQ(0u, Differences(Reference(reference, picture), fast.Process(image, true)));
        });
    }
}

TEST(FastPaths, LaplaceAndSobelMatchTheirStepsOneAfterTheOther)
{
    std::vector<int> laplace(25, -1);
    laplace[12] = 24;
    ForEveryPicture([&](const wxImage& picture) {
        // Laplace: the correlation, then the negative.
        CImageEx::CImageCorrelation correlation(laplace, 5, true, true, true, false);
        wxImage expected = Reference(correlation, picture);
        unsigned char* p = expected.GetData();
        // Only the colour bytes are inverted; the alpha of the expected picture stays as the
        // correlation left it.
        for (int i = 0; i < 3 * picture.GetWidth() * picture.GetHeight(); ++i)
            p[i] = static_cast<unsigned char>(255 - p[i]);
        CImageEx ex;
        // Laplace leaves its result in m_Image, so the member gets a deep copy and the picture
        // stays intact for the Sobel checks below.
        ex.m_Image = picture.Copy();
        ex.Laplace();
        EXPECT_EQ(0u, Differences(expected, ex.m_Image)) << "Laplace";

        // Sobel: both gradients by their pixel steps, then the magnitude step.
        for (bool invert : {true, false})
        {
            CImageEx::CImageCorrelation gx({-1, 0, 1, -2, 0, 2, -1, 0, 1}, 3, true, true, true, false);
            CImageEx::CImageCorrelation gy({1, 2, 1, 0, 0, 0, -1, -2, -1}, 3, true, true, true, false);
            // The base class's Process is called on this object directly, so the gradients its
            // pixel step works from are put in by hand.
            CImageEx::CImageSobel reference(invert);
            reference.m_Horizontal = Reference(gx, picture);
            reference.m_Vertical = Reference(gy, picture);
            // The pointers are taken only after both images are stored, and they hold as long as
            // those members are not assigned again.
            reference.m_HorizontalData = reference.m_Horizontal.GetData();
            reference.m_VerticalData = reference.m_Vertical.GetData();
            // Gets none of the four gradient members set: its own Process has to work them out
            // from the picture.
            CImageEx::CImageSobel fast(invert);
            wxImage image = picture.Copy();
            EXPECT_EQ(0u, Differences(Reference(reference, picture), fast.Process(image, true)))
                << (invert ? "inverted Sobel" : "Sobel");
        }
    });
}

TEST(FastPaths, OilPaintingMatchesItsPixelStep)
{
    // Five radii and three level counts over the 54 runs of ForEveryPicture make 810 comparisons,
    // so each further value adds noticeably to the running time.
    for (int radius : {1, 2, 4, 7, 8})
        for (int levels : {3, 50, 255})
            ForEveryPicture([&](const wxImage& picture) {
                CImageEx::CImageOilPainting reference(radius, levels), fast(radius, levels);
                wxImage image = picture.Copy();
                EXPECT_EQ(0u, Differences(Reference(reference, picture), fast.Process(image, true)))
                    << "radius " << radius << ", levels " << levels;
            });
}

TEST(FastPaths, APassInPlaceLeavesAnImageSharingThePicture)
{
    // An image that shares the picture keeps its pixels, as it did when the
    // pass wrote into a copy.
    const wxImage picture = MakePicture(kPictures[6]);
    // A deep copy, so that the picture still holds the source pixels for the reference below,
    // whatever the pass does to this one.
    wxImage shared = picture.Copy();
    // Copying a wxImage only adds a reference, so both names now stand for one block of pixels.
    // The bytes are saved next, before the pass can touch that block.
    wxImage other = shared;
    const std::vector<unsigned char> before = Bytes(other);
    CImageEx::CImageKernel blur({1, 1, 1, 1, 1, 1, 1, 1, 1}, 3, 9, 0);
    wxImage result = blur.Process(shared, true);
    EXPECT_EQ(before, Bytes(other));
    CImageEx::CImageKernel reference({1, 1, 1, 1, 1, 1, 1, 1, 1}, 3, 9, 0);
    EXPECT_EQ(0u, Differences(Reference(reference, picture), result));
}

TEST(FastPaths, TheMiddleOfNineIsTheLibrarysChoiceAmongEqualKeys)
{
    // Keys from a narrow range, so that most windows hold equal keys.
    std::mt19937 random(58);
    // With range 1 the nine keys are all zero and only the tie rule decides; with 256 ties are
    // rare.
    for (int range : {1, 2, 3, 5, 9, 256})
        for (int round = 0; round < 200000; ++round)
        {
            struct SEntry
            {
                int key, position;
            };
            SEntry entries[9];
            unsigned packed[9];
            for (int i = 0; i < 9; ++i)
            {
                entries[i] = SEntry{static_cast<int>(random() % range), i};
                // The key goes above bit 16 and the position below it, so key 3 at position 5
                // becomes 3 * 65536 + 5 = 196613. The packed values stay distinct even where keys
                // are equal.
                packed[i] = static_cast<unsigned>(entries[i].key) << 16 | static_cast<unsigned>(i);
            }
            // The comparison looks at the key alone. Which of several equal keys lands in slot 4
            // is left open by the standard, so the expected position is whatever the library in
            // use makes of this order of entries.
            std::nth_element(entries, entries + 4, entries + 9,
                             [](const SEntry& a, const SEntry& b) { return a.key < b.key; });
            // ASSERT stops at the first mismatch; EXPECT could report up to 1.2 million of them.
            ASSERT_EQ(entries[4].position, imagemath::SelectMiddleOfNine(packed)) << "range " << range;
        }
}

TEST(FastPaths, MedianMatchesItsPixelStep)
{
    // Blue from 0 to 8 with red and green fixed: different colours of one key.
    wxImage equalKeys(67, 31, false);
    std::mt19937 random(7);
    for (int i = 0; i < 67 * 31; ++i)
    {
        equalKeys.GetData()[3 * i] = 100;
        equalKeys.GetData()[3 * i + 1] = 50;
        equalKeys.GetData()[3 * i + 2] = static_cast<unsigned char>(random() % 9);
    }
    for (int size : {3, 2, 5})
        ForEveryPicture([&](const wxImage& picture) {
            // The cast gives both list elements the type const wxImage*; with two pointer types
            // the element type of the list could not be deduced.
            for (const wxImage* source : {&picture, static_cast<const wxImage*>(&equalKeys)})
            {
                CImageEx::CImageMedian reference(size), fast(size);
                wxImage image = source->Copy();
                EXPECT_EQ(0u, Differences(Reference(reference, *source), fast.Process(image, true))) << "size " << size;
            }
        });
}

// Pictures whose windows nearly all hold equal middle keys: smooth ramps,
// where a band meets few orders of keys and reuses the choice made for
// each, and a picture of so many orders that later ones take the places of
// earlier ones.
TEST(FastPaths, MedianOfEqualKeysMatchesItsPixelStep)
{
    struct SRamp
    {
        const char* name;
        int width, height;
        std::function<void(int x, int y, unsigned char* p)> colour;
    };
    const SRamp ramps[] = {
        {"ramps with a pattern", 403, 61,
         [](int x, int y, unsigned char* p) {
             // Red rises by at most one level from column to column and ends at 402 * 255 / 403 =
             // 254, while green rises by 4 or 5 a row, up to 250.
             p[0] = static_cast<unsigned char>(x * 255 / 403);
             p[1] = static_cast<unsigned char>(y * 255 / 61);
             p[2] = static_cast<unsigned char>((x ^ y) & 0xFF);
         }},
        {"one row of a ramp", 517, 1, [](int x, int, unsigned char* p) { p[0] = p[1] = p[2] = static_cast<unsigned char>(x / 7); }},
        {"one column of a ramp", 1, 77, [](int, int y, unsigned char* p) {
             p[0] = static_cast<unsigned char>(y / 3);
             p[1] = 9;
             p[2] = static_cast<unsigned char>(y % 5);
         }},
        {"slow ramp, noisy blue", 129, 250,
         [](int x, int y, unsigned char* p) {
             // A level of red lasts for two steps along x or y, and the largest, (128 + 249) / 2 =
             // 188, fits a byte. Blue jumps between 0 and 22 instead.
             p[0] = static_cast<unsigned char>((x + y) / 2);
             p[1] = static_cast<unsigned char>(y / 2);
             p[2] = static_cast<unsigned char>((x * 7919 + y * 104729) % 23);
         }},
        {"many orders", 911, 233,
         [](int x, int y, unsigned char* p) {
             // Unsigned on purpose of the wrap: 910 * 73856093 is far past 32 bits, which is
             // defined for unsigned numbers but not for int.
             const unsigned h = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
             // Seven levels of red, three of green and four of blue allow at most 84 colours,
             // scattered without any smooth run.
             p[0] = static_cast<unsigned char>(40 * (h % 7));
             p[1] = static_cast<unsigned char>(40 * ((h >> 5) % 3));
             p[2] = static_cast<unsigned char>((h >> 9) % 4);
         }},
    };
    // Walks paths and threads itself, since its sources are the ramps and not kPictures: 2 paths,
    // 3 thread counts, 5 ramps, with and without alpha, make 60 comparisons.
    for (bool portable : {false, true})
    {
        PortablePaths paths(portable);
        for (int threads : {1, 3, 16})
        {
            SetImageThreadsForTesting(threads);
            for (const SRamp& ramp : ramps)
                for (bool alpha : {false, true})
                {
                    SCOPED_TRACE(std::string(ramp.name) + ", " + std::to_string(threads) + " threads" +
                                 (portable ? ", portable path" : ", vector path") + (alpha ? ", alpha" : ""));
                    wxImage source(ramp.width, ramp.height, false);
                    for (int y = 0; y < ramp.height; ++y)
                        for (int x = 0; x < ramp.width; ++x)
                            ramp.colour(x, y, source.GetData() + 3 * (static_cast<size_t>(y) * ramp.width + x));
                    if (alpha)
                    {
                        source.InitAlpha();
                        // The cast keeps the product modulo 256. As 31 is odd, any 256 pixels in a
                        // row get 256 different alpha values.
                        for (int i = 0; i < ramp.width * ramp.height; ++i)
                            source.GetAlpha()[i] = static_cast<unsigned char>(i * 31);
                    }
                    CImageEx::CImageMedian reference(3), fast(3);
                    wxImage image = source.Copy();
                    EXPECT_EQ(0u, Differences(Reference(reference, source), fast.Process(image, true)));
                }
        }
    }
    SetImageThreadsForTesting(0);
}

TEST(FastPaths, GaussianBlurGlowAndNeonGlowMatchTheirPortablePasses)
{
    // The portable passes sum in single precision tap after tap, the pixel
    // steps of glow and neon glow divide in integers.
    for (int radius : {5, 8, 40, 140})
        for (const SPicture& picture : kPictures)
        {
            SCOPED_TRACE(std::string(picture.name) + ", radius " + std::to_string(radius));
            const wxImage source = MakePicture(picture);
            wxImage expected, fast;
            {
                // The guard has a block of its own so that the flag is back before the second blur
                // runs; in the outer scope it would make both runs portable.
                PortablePaths portable(true);
                CImageEx::CImageGaussianBlur blur(radius);
                wxImage image = source.Copy();
                expected = blur.Process(image, false);
            }
            CImageEx::CImageGaussianBlur blur(radius);
            wxImage image = source.Copy();
            fast = blur.Process(image, false);
            EXPECT_EQ(0u, Differences(expected, fast));

            for (int strength : {0, 20, 100})
            {
                // Both filters get a pointer into the pixels of expected, which has to outlive
                // them. Sharing one blurred picture also keeps a difference in the blur from
                // showing up here as one in the glow.
                CImageEx::CImageGlow reference(expected.GetData(), strength), glow(expected.GetData(), strength);
                wxImage copy = source.Copy();
                EXPECT_EQ(0u, Differences(Reference(reference, source), glow.Process(copy, true))) << strength;
            }
            CImageEx::CImageNeonGlow reference(wxColour(0x8A, 0x2B, 0xE2)), neon(wxColour(0x8A, 0x2B, 0xE2));
            wxImage copy = source.Copy();
            EXPECT_EQ(0u, Differences(Reference(reference, source), neon.Process(copy, true)));
        }
}

TEST(FastPaths, EdgeErodeMotionBlurAndEmbossMoreMatchTheirPixelSteps)
{
    ForEveryPicture([&](const wxImage& picture) {
        // Both filters come in as references to the base class, so the fast pass is reached
        // through virtual dispatch, while Reference names the base version and avoids it.
        auto check = [&](CImageEx::CImageFilter& reference, CImageEx::CImageFilter& fast, const std::string& name) {
            wxImage image = picture.Copy();
            EXPECT_EQ(0u, Differences(Reference(reference, picture), fast.Process(image, true))) << name;
        };
        for (int size : {1, 2, 3, 4, 7})
        {
            CImageEx::CImageEdge edgeReference(size), edge(size);
            check(edgeReference, edge, "edge " + std::to_string(size));
            CImageEx::CImageErode erodeReference(size), erode(size);
            check(erodeReference, erode, "erode " + std::to_string(size));
        }
        // Seven angles and five lengths give 35 settings for each picture, with length 0 and the
        // right angles 0 and 90 among them.
        for (int angle : {0, 10, 45, 90, 135, 200, 359})
            for (int length : {0, 1, 10, 40, 100})
            {
                CImageEx::CImageMotionBlur reference(angle, length), fast(angle, length);
                check(reference, fast, "motion blur " + std::to_string(angle) + ", " + std::to_string(length));
            }
        for (bool engrave : {false, true})
        {
            CImageEx::CImageEmbossMore reference(wxColour(128, 128, 128), engrave), fast(wxColour(128, 128, 128), engrave);
            check(reference, fast, engrave ? "engrave more" : "emboss more");
            // Three unequal channels would show a mix-up of red, green and blue, which the grey
            // above, with 128 in each, cannot.
            CImageEx::CImageEmbossMore red(wxColour(250, 3, 90), engrave), redFast(wxColour(250, 3, 90), engrave);
            check(red, redFast, "coloured emboss more");
        }
    });
}

TEST(FastPaths, SeparablePassesOfUnevenKernelsMatchTheirPortablePasses)
{
    // The braces matter: {4} is a single weight of 4 and {3, 3} two weights, where parentheses
    // would make four zeros and three threes.
    for (const std::vector<int>& kernel : {std::vector<int>{1, 2, 3}, std::vector<int>{5, 1, 1, 1, 9, 2, 7},
                                           std::vector<int>{3, 3}, std::vector<int>{4}})
        for (const SPicture& picture : kPictures)
        {
            SCOPED_TRACE(picture.name);
            const wxImage source = MakePicture(picture);
            // The pass is set up member by member, so sums and length have to agree with the
            // weights: {5, 1, 1, 1, 9, 2, 7} needs a sum of 26 and a length of 7.
            CImageEx::CImageCorrelationXY pass;
            pass.m_KernelX = pass.m_KernelY = kernel;
            long long sum = 0;
            for (int weight : kernel)
                sum += weight;
            pass.m_SumX = pass.m_SumY = sum;
            pass.m_Length = static_cast<int>(kernel.size());
            wxImage expected;
            {
                PortablePaths portable(true);
                wxImage image = source.Copy();
                expected = pass.Process(image, false);
            }
            wxImage image = source.Copy();
            EXPECT_EQ(0u, Differences(expected, pass.Process(image, false))) << kernel.size() << " taps";
        }
}

TEST(FastPaths, EmbossMatchesItsPixelStepInPlace)
{
    ForEveryPicture([&](const wxImage& picture) {
        for (bool engrave : {false, true})
            for (const wxColour& colour : {wxColour(128, 128, 128), wxColour(250, 3, 90)})
            {
                CImageEx::CImageEmboss reference(colour, engrave), fast(colour, engrave);
                wxImage expected = picture.Copy();
                // Reference passes true to Process, so the base version is called here directly
                // with false, the same argument the fast run gets.
                expected = reference.CImageEx::CImageFilter::Process(expected, false);
                wxImage image = picture.Copy();
                EXPECT_EQ(0u, Differences(expected, fast.Process(image, false))) << engrave;
            }
    });
}
