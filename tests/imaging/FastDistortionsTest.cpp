// The distortion, reflection and scatter effects' row-parallel paths
// against straightforward forms of the same steps: the filters' own pixel
// step run by the base driver (one pixel at a time, rand() called for every
// number), and plain single-threaded loops of the composite effects, on
// small odd-sized pictures with and without alpha, on 1, 3 and 16 threads.
#include "imaging/AngleStandIns.h"
#include "imaging/ColorFilters.h"
#include "imaging/DistortionFilters.h"
#include "imaging/ImageMath.h"
#include "imaging/ParallelRows.h"
#include "core/GeometryHelpers.h"

#include "ImageTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace imagetest;
using namespace imagemath;

namespace
{
// Compares the fast effect paths byte for byte with slow, plain versions of the same steps.
// MakePicture gives both sides equal input, ForEachPicture repeats a check over the sizes and
// thread counts, and PerPixel or one of the Plain functions produces the expected picture. Thread
// count, vector switch, slack factor and the rand() sequence are global, so a test that changes
// one of the first three puts it back at its end, and comparisons with random numbers seed both
// sides alike. The later tests check the angle functions on which the circle transforms rely.
struct SPicture
{
    int width, height;
    bool alpha;
};
// The first three have a side of one pixel, where halved sizes become 0 and neighbouring samples
// all fall on the border. The rest mix odd and even sides, with and without alpha.
const SPicture kPictures[] = {{1, 1, false}, {1, 7, true}, {9, 1, false}, {37, 23, true}, {64, 48, false},
                              {203, 157, true}};
// With 16 threads the pictures of 1 and 7 rows have fewer rows than there are threads.
const int kThreads[] = {1, 3, 16};

// Red follows the column, green the row, and blue mixes both, so a sample taken from a wrong place
// shows up in the comparison.
CImageEx MakePicture(const SPicture& size)
{
    CImageEx image;
    image.m_Image = wxImage(size.width, size.height, false);
    unsigned char* data = image.m_Image.GetData();
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x, data += 3)
        {
            // The divisor is kept at 1 or more because a picture one pixel wide would otherwise
            // divide by 0. At width 37, column 18 gives 18 * 255 / 36 = 127.
            data[0] = static_cast<unsigned char>((x * 255) / std::max(1, size.width - 1));
            data[1] = static_cast<unsigned char>((y * 255) / std::max(1, size.height - 1));
            data[2] = static_cast<unsigned char>(((x * 11) ^ (y * 5)) & 0xFF);
        }
    if (size.alpha)
    {
        // The plane must exist before GetAlpha is written to. Its first value is 7, which is below
        // the 16 that PlainMosaic asks of a tile's first pixel, so pictures with alpha also
        // exercise skipped tiles.
        image.m_Image.InitAlpha();
        for (int i = 0; i < size.width * size.height; ++i)
            image.m_Image.GetAlpha()[i] = static_cast<unsigned char>((i * 29 + 7) & 0xFF);
    }
    return image;
}

std::string Name(const SPicture& size, int threads)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height) + (size.alpha ? " alpha" : "") + ", " +
           std::to_string(threads) + " threads";
}

// Runs body for every picture and thread count; restores the threads.
void ForEachPicture(const std::function<void(const SPicture&, const std::string&)>& body)
{
    for (const SPicture& size : kPictures)
        for (int threads : kThreads)
        {
            SetImageThreadsForTesting(threads);
            // A failed ASSERT inside body returns from that lambda only, so the loop goes on to
            // the next combination and the reset after it is still reached.
            body(size, Name(size, threads));
        }
    SetImageThreadsForTesting(0);
}

// ---- straightforward forms -------------------------------------------------------

float Kernel(float x)
{
    // Beyond 2 the four cubes cancel out in exact arithmetic but may leave a rounding remainder in
    // float, so the weight is set to 0 outright. Below -2 each cube is already 0.
    if (x > 2.0f)
        return 0.0f;
    auto p3 = [](float t) { return t > 0.0f ? t * t * t : 0.0f; };
    // A cubic B-spline: the weight is 4/6 at 0 and 1/6 at 1 and -1. These add up to 1, so flat
    // areas keep their value, but even a sample at a whole position is blended with its
    // neighbours.
    return (p3(x + 2.0f) - 4.0f * p3(x + 1.0f) + 6.0f * p3(x) - 4.0f * p3(x - 1.0f)) * 0.1666667f;
}

// Sixteen taps, each weight computed on its own.
void PlainBicubic(int width, int height, double x, double y, unsigned char* out, const unsigned char* data,
                  int stride)
{
    // Written as a negation so that NaN, for which each comparison is false, is turned away as
    // well. The output bytes then keep what the caller had put there.
    if (!(x >= 0 && x < width && y >= 0 && y < height))
        return;
    // The cast rounds down because negative positions have already been rejected; the fractions
    // therefore lie from 0 up to 1.
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    const float fx = static_cast<float>(x - ix), fy = static_cast<float>(y - iy);
    float r = 0, g = 0, b = 0;
    for (int m = -1; m <= 2; ++m)
    {
        const float wy = Kernel(fy - m);
        // Taps beyond the border repeat the edge pixel: at row 0 the tap for m = -1 reads row 0
        // again. The 64-bit type also keeps row * stride from overflowing.
        const long long row = ClampInt(iy + m, 0, height - 1);
        for (int n = -1; n <= 2; ++n)
        {
            // Columns use n - fx where rows use fy - m. The kernel is symmetric on paper, but its
            // float result may differ in the last bit between the two signs, so the forms are not
            // interchangeable in a byte comparison.
            const float weight = wy * Kernel(n - fx);
            const long long col = ClampInt(ix + n, 0, width - 1);
            const unsigned char* p = data + row * stride + col * 3;
            r += p[0] * weight;
            g += p[1] * weight;
            b += p[2] * weight;
        }
    }
    out[0] = ClampByteD(r);
    out[1] = ClampByteD(g);
    out[2] = ClampByteD(b);
}

bool PlainFishEye(CImageEx& image, double strength)
{
    const int width = image.GetWidth(), height = image.GetHeight();
    const double k = strength * 0.001;
    // Whole-number division: a picture 1 pixel wide or high gets radius 0 and is returned
    // unchanged, and 37x23 gets 11.
    const double radius = std::min(width, height) / 2;
    if (radius < 1)
        return true;
    // Chosen so that a pixel on the rim maps to itself for either sign of k. With strength 50 and
    // radius 11, lens is about 25.1, and a pixel at distance 5 reads from distance 4.4, which
    // magnifies the middle. Strength must not be 0, since the logarithm would then be 0.
    const double lens = radius / std::log(std::fabs(k) * radius + 1);
    wxImage result = image.m_Image.Copy();
    const unsigned char* source = image.m_Image.GetData();
    unsigned char* target = result.GetData();
    const int cx = width / 2, cy = height / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double dx = x - cx, dy = y - cy;
            const double d = std::sqrt(dx * dx + dy * dy);
            // Pixels outside the circle keep the value they got from the copy of the picture.
            if (d > radius)
                continue;
            const double theta = std::atan2(dy, dx);
            const double r = k > 0 ? (std::exp(d / lens) - 1) / k : std::log(1 - d * k) * lens;
            // The offset is cut toward zero before the centre is added, so -2.7 becomes -2.
            // Rounding down after the addition would pick a different column left of the centre.
            const int sx = ClampInt(Trunc(cx + static_cast<double>(Trunc(std::cos(theta) * r))), 0, width - 1);
            const int sy = ClampInt(Trunc(cy + static_cast<double>(Trunc(r * std::sin(theta)))), 0, height - 1);
            std::memcpy(target + 3 * (static_cast<size_t>(y) * width + x),
                        source + 3 * (static_cast<size_t>(sy) * width + sx), 3);
        }
    image.m_Image = result;
    return true;
}

// The mirror built as a picture of its own and laid under a copy.
bool PlainReflection(CImageEx& image, int strength)
{
    // At 127 the doubled strength is 254, so the alpha ramp stays within a byte.
    strength = ClampInt(strength, 0, 127);
    const int height = image.GetHeight(), width = image.GetWidth();
    CImageEx mirror;
    mirror.Copy(image);
    mirror.AlphaInit();
    // The ramp starts at 0 in row 0 and grows by this step. With strength 40 and 23 rows the step
    // is 80 / 23, about 3.48, and row 22 gets 77. It is written before Flip, in the row order of
    // the source.
    const double step = static_cast<double>(static_cast<float>(strength * 2)) / height;
    unsigned char* alpha = mirror.m_Image.GetAlpha();
    for (int i = 0; i < height; ++i)
        std::memset(alpha + static_cast<size_t>(i) * width, ClampByte(Round(i * step / 255 * 255)),
                    static_cast<size_t>(width));
    mirror.Flip();
    // Adds as many rows as the picture already has, which makes room for the mirror that Mix then
    // places from row height on.
    if (!image.Expand(0, 0, 0, height, wxColour(255, 255, 255, 255)))
        return false;
    image.Mix(mirror, CImageEx::IMAGEOP_COPY, 0, height, true);
    return true;
}

bool PlainWaterReflection(CImageEx& image, int distance, int distortion, int fade, int frequency)
{
    frequency = ClampInt(frequency, 1, 100);
    const int a = ClampInt(distance, 0, 100);
    distortion = ClampInt(distortion, -1000, 1000);
    fade = ClampInt(fade, -100000, 100000);
    int width = image.GetWidth(), height = image.GetHeight();
    wxImage source;
    // From 51 on the canvas grows: 48 rows become 48 * 148 / 100 = 71 at distance 75, while 51
    // itself keeps 48.
    if (a >= 51)
    {
        const long long newHeight = static_cast<long long>(height) * (2 * a - 2) / 100;
        source = image.m_Image.Size(wxSize(width, static_cast<int>(newHeight)), wxPoint(0, 0), 0, 0, 0);
        if (!source.IsOk())
            return false;
        // Copy makes separate pixels, so Paste does not read from the buffer it writes to. The
        // pasted picture starts on the old last row, overlapping it by one.
        const wxImage copy = source.Copy();
        source.Paste(copy, 0, height - 1);
        // From here on the sizes are those of the enlarged canvas; the old ones would give wrong
        // row offsets and a wrong mirror line.
        width = source.GetWidth();
        height = source.GetHeight();
    }
    else
        source = image.m_Image.Copy();
    wxImage target = source.Copy();
    if (!target.HasAlpha())
        target.InitAlpha();
    // The mirror line, at most half-way down. With 48 rows and distance 30 it lies at 14.4, so
    // rows 0 to 14 are kept and row 15 is the first one mirrored.
    const double reflection = height * static_cast<double>(std::min(a, 50)) / 100;
    const int period = height / frequency;
    const double amplitude = static_cast<double>(static_cast<float>(distortion + 2));
    const float phase0 = static_cast<float>(50 * width) / 100.0f;
    const unsigned char* src = source.GetData();
    unsigned char* dst = target.GetData();
    unsigned char* alpha = target.GetAlpha();
    for (int y = 0; y < height; ++y)
    {
        if (!(y > reflection))
            continue;
        unsigned char* alphaRow = alpha + static_cast<size_t>(y) * width;
        // At distance 0 only row 0 survives and the rows after it become transparent. This must
        // come before t and o, which both divide by reflection.
        if (reflection == 0)
        {
            std::memset(alphaRow, 0, static_cast<size_t>(width));
            continue;
        }
        double t = (y - reflection) * period / reflection;
        if (t == 0)
            t = 0.00001;
        // The share of alpha that is kept. With fade 100 it falls from 1 at the mirror line to 0
        // at twice its distance: for a line at 14.4, row 20 keeps (28.8 - 20) / 14.4, about 0.61.
        const double o = ((fade / 50.0) * reflection - y) / reflection;
        for (int x = 0; x < width; ++x)
        {
            const float w = static_cast<float>(std::sin((phase0 + x) / t) * amplitude);
            // Mirrors the row across the line and adds the wave: with the line at 24, row 30 reads
            // around row 18. Rows that fall off the top or bottom are wrapped by one height.
            float sy = static_cast<float>(w + (2 * reflection - y));
            if (sy < 0)
                sy += height;
            if (sy >= height)
                sy -= height;
            // A column pushed out of the picture is moved the other way instead. If that lands
            // outside too, PlainBicubic writes nothing and the copied pixel remains.
            double sx = x + w;
            if (sx < 0)
                sx = x - w;
            if (sx >= width)
                sx = x - w;
            PlainBicubic(width, height, sx, sy, dst + 3 * (static_cast<size_t>(y) * width + x), src, 3 * width);
            alphaRow[x] = ClampByteD(alphaRow[x] * o);
        }
    }
    image.m_Image = target;
    return true;
}

// The tiles drawn one after another with the toolkit colours.
bool PlainMosaic(CImageEx& image, int tileSize, int jitter, int jointWidth, const wxColour& jointColour)
{
    const int W = image.GetWidth(), H = image.GetHeight();
    // A tile is never larger than the longer side: 500 on a 37x23 picture becomes 37.
    const int t = ClampInt(tileSize, 1, std::max(W, H));
    const int j = ClampInt(jitter, 0, 255);
    const int b = ClampInt(jointWidth, 0, t);
    const int cols = W / t, rows = H / t;
    wxImage canvas = image.m_Image.Copy();
    // The joint colour is laid down first and the tiles drawn over it, so it shows where tiles
    // leave a gap or are skipped. Without joints, skipped places keep the picture.
    if (b != 0)
        canvas.SetRGB(wxRect(0, 0, W, H), jointColour.Red(), jointColour.Green(), jointColour.Blue());
    // Tile colours come from the untouched picture rather than the canvas, so tiles already drawn
    // cannot influence later ones.
    const unsigned char* data = image.m_Image.GetData();
    const unsigned char* alpha = image.m_Image.HasAlpha() ? image.m_Image.GetAlpha() : nullptr;
    auto shade = [](const int* k, int delta) {
        return wxColour(ClampByte(k[0] + delta), ClampByte(k[1] + delta), ClampByte(k[2] + delta));
    };
    // Columns run outside and rows inside, and this order decides which tile gets which random
    // numbers. The bounds include one step past the last whole tile to reach a cut-off one.
    for (int i = 0; i <= cols; ++i)
        for (int r = 0; r <= rows; ++r)
        {
            const int x = i * t, y = r * t;
            // The position is checked before alpha is read, as the extra step may lie outside the
            // picture. Skipped tiles take no random numbers.
            if (x >= W || y >= H || (alpha && alpha[static_cast<size_t>(y) * W + x] < 16))
                continue;
            const unsigned char* p = data + 3 * (static_cast<size_t>(y) * W + x);
            int k[3];
            // Jitter 12 shifts each channel by -12 to 12. With jitter 0 the remainder is 0, yet
            // rand() is still called once per channel, so a drawn tile uses up three numbers in
            // either case.
            for (int c = 0; c < 3; ++c)
                k[c] = ClampInt(p[c] - j + std::rand() % (2 * j + 1), 0, 255);
            // The order matters because later strokes cover earlier ones: the fill, then dark
            // outlines from the outside inward, and last the light lines, which overwrite the dark
            // ones along the left and at the high-y side.
            DrawRect(canvas, wxRect(x + b, y + b, t - b, t - b), true, shade(k, 0));
            DrawRect(canvas, wxRect(x + b, y + b, t - b - 1, t - b - 1), false, shade(k, -30));
            DrawRect(canvas, wxRect(x + b + 1, y + b + 1, t - b - 3, t - b - 3), false, shade(k, -20));
            DrawRect(canvas, wxRect(x + b + 2, y + b + 2, t - b - 5, t - b - 5), false, shade(k, -10));
            for (int n = 0; n < 3; ++n)
            {
                const wxColour light = shade(k, 30 - 10 * n);
                DrawLine(canvas, x + b + n, y + b + n, x + b + n, y + t - 1 - n, light);
                DrawLine(canvas, x + b + n, y + t - 1 - n, x + t - 1 - n, y + t - 1 - n, light);
            }
        }
    image.m_Image = canvas;
    return true;
}

// The filter's pixel step, one pixel at a time, through the base driver.
template <class F>
wxImage PerPixel(F& filter, wxImage image, bool copySource)
{
    // Naming the base class selects its Process even where the filter has one of its own, which is
    // what keeps the row-parallel path out of the expected picture.
    return filter.CImageEx::CImageFilter::Process(image, copySource);
}
} // namespace

TEST(FastDistortions, TheBicubicSampleIsTheSixteenTapSum)
{
    for (const SPicture& size : kPictures)
    {
        const CImageEx picture = MakePicture(size);
        const unsigned char* data = picture.m_Image.GetData();
        const int w = size.width, h = size.height;
        // Corners, edges, the interior, fractions near 0 and 1, and outside.
        const double xs[] = {0, 0.25, 0.5, 0.999999, 1, 1.5, w / 2.0 + 0.3, w - 2.7, w - 1.0, w - 0.5, w - 1e-9,
                             static_cast<double>(w), -0.1, w + 3.0};
        // -1e-12 would truncate to row 0, so it is only rejected if the range is tested before the
        // cast. NaN has to be rejected as well.
        const double ys[] = {0, 0.75, 0.0001, 1.25, h / 3.0 + 0.1, h - 2.2, h - 1.0, h - 0.01, -1e-12,
                             static_cast<double>(h), std::nan("")};
        for (double x : xs)
            for (double y : ys)
            {
                // Both buffers start with the same marks, so a position outside the picture must
                // leave 1, 2, 3 in place on both sides.
                unsigned char fast[3] = {1, 2, 3}, plain[3] = {1, 2, 3};
                ClampBicubic(w, h, x, y, fast, data, 3 * w);
                PlainBicubic(w, h, x, y, plain, data, 3 * w);
                EXPECT_EQ(0, std::memcmp(fast, plain, 3)) << w << "x" << h << " at " << x << ", " << y;
            }
    }
}

TEST(FastDistortions, ARowOfBicubicSamplesIsEachSample)
{
    for (bool vector : {true, false})
    {
        // The function returns a reference to a global switch; the second round forces the
        // portable code on machines that would otherwise use vectors.
        VectorPathsAllowed() = vector;
        for (const SPicture& size : kPictures)
        {
            const CImageEx picture = MakePicture(size);
            const unsigned char* data = picture.m_Image.GetData();
            const int w = size.width, h = size.height;
            // Positions over the whole picture, its last rows and columns and
            // beyond, in runs long enough for several groups.
            std::vector<double> xs, ys;
            unsigned state = 12345;
            auto next = [&state](double range) {
                // A small generator local to the test, with unsigned arithmetic that wraps by
                // definition. The upper 24 bits divided by 2^24 give a fraction below 1, so
                // next(w) stays inside the picture.
                state = state * 1103515245u + 12345u;
                return (state >> 8) / 16777216.0 * range;
            };
            // An odd count leaves a remainder for any even group size, so the tail after the last
            // full group is tested too.
            for (int i = 0; i < 3001; ++i)
            {
                // Runs of positions well inside, then the edges mixed in.
                const int kind = i < 2000 ? (i / 64) % 2 * 4 : i % 5;
                // From index 2000 on the kinds alternate: 1 stays within 3.5 of the far edges, 2
                // may leave the picture by up to 2 at the sides and 3 at the top or bottom. A
                // group can thus hold positions inside and outside together.
                xs.push_back(kind == 0 ? next(w) : kind == 1 ? w - next(3.5) : kind == 2 ? next(w + 4.0) - 2 : next(w));
                ys.push_back(kind == 0 ? next(h) : kind == 1 ? h - next(3.5) : kind == 3 ? next(h + 4.0) - 2 : next(h));
            }
            // Placed in the early run of positions inside the picture, so that one bad lane sits
            // among good ones. The -0.0 below counts as inside, because it compares equal to 0.
            xs[17] = std::nan("");
            ys[40] = -0.0;
            std::vector<unsigned char> fast(3 * xs.size(), 7), plain(3 * xs.size(), 7);
            ClampBicubicRow(w, h, xs.data(), ys.data(), static_cast<int>(xs.size()), fast.data(), data, 3 * w);
            for (size_t i = 0; i < xs.size(); ++i)
                PlainBicubic(w, h, xs[i], ys[i], plain.data() + 3 * i, data, 3 * w);
            EXPECT_TRUE(fast == plain) << w << "x" << h << (vector ? "" : ", no vector path");
        }
    }
    // The switch outlives the test, so leaving it off would silently keep later tests from the
    // vector path.
    VectorPathsAllowed() = true;
}

TEST(FastDistortions, RippleRowsMatchThePixelStep)
{
    for (bool vector : {true, false})
    {
        VectorPathsAllowed() = vector;
        ForEachPicture([vector](const SPicture& size, const std::string& name) {
            // The list covers negative wave values, 0 and 1000 besides ordinary ones. The expected
            // picture comes from the filter class, the actual one through the public operation, so
            // its handling of the parameter is covered as well.
            for (int wave : {1, 7, 40, -13, 0, -1, 100, 1000})
            {
                const CImageEx picture = MakePicture(size);
                CImageEx::CImageRipple reference(wave);
                const wxImage expected = PerPixel(reference, picture.m_Image.Copy(), true);
                CImageEx image;
                image.Copy(picture);
                ASSERT_TRUE(image.Ripple(wave));
                ExpectSamePicture(image.m_Image, expected,
                                  name + ", wave " + std::to_string(wave) + (vector ? "" : ", no vector path"));
            }
        });
    }
    VectorPathsAllowed() = true;
}

TEST(FastDistortions, RippleLeavesAPictureSharingItsPixelsAndKeepsItsSettings)
{
    CImageEx image = MakePicture({37, 23, true});
    image.m_Image.SetMaskColour(1, 2, 3);
    image.m_Image.SetOption(wxIMAGE_OPTION_RESOLUTIONX, 150);
    // wxImage copies share one pixel buffer until it is unshared. Writing the ripple straight into
    // that buffer would change this picture too.
    const wxImage shared = image.m_Image;
    const std::vector<unsigned char> before = Bytes(shared);
    ASSERT_TRUE(image.Ripple(30));
    EXPECT_TRUE(Bytes(shared) == before);
    // Guards against a vacuous pass: an operation that did nothing would also leave the shared
    // picture alone.
    EXPECT_FALSE(Bytes(image.m_Image) == before);
    // A result built in a new wxImage would lose the mask and the options unless they are carried
    // over.
    EXPECT_TRUE(image.m_Image.HasMask());
    EXPECT_EQ(1, image.m_Image.GetMaskRed());
    EXPECT_EQ(3, image.m_Image.GetMaskBlue());
    EXPECT_EQ(150, image.m_Image.GetOptionInt(wxIMAGE_OPTION_RESOLUTIONX));
}

TEST(FastDistortions, FishEyeRowsMatchThePlainLoop)
{
    ForEachPicture([](const SPicture& size, const std::string& name) {
        // Both signs are needed because they take different formulas, the exponential for positive
        // strengths and the logarithm for negative ones.
        for (double strength : {50.0, 1.0, -30.0, 400.0})
        {
            CImageEx expected = MakePicture(size), image = MakePicture(size);
            ASSERT_TRUE(PlainFishEye(expected, strength));
            ASSERT_TRUE(image.FishEye(strength));
            ExpectSamePicture(image.m_Image, expected.m_Image, name + ", strength " + std::to_string(strength));
        }
    });
}

TEST(FastDistortions, ReflectionsMatchThePlainForms)
{
    ForEachPicture([](const SPicture& size, const std::string& name) {
        // 500 is clamped to 127 in the plain form, so the operation has to treat both alike.
        for (int strength : {0, 40, 127, 500})
        {
            CImageEx expected = MakePicture(size), image = MakePicture(size);
            ASSERT_TRUE(PlainReflection(expected, strength));
            ASSERT_TRUE(image.Reflection(strength));
            ExpectSamePicture(image.m_Image, expected.m_Image, name + ", reflection " + std::to_string(strength));
        }
        struct SWater
        {
            int distance, distortion, fade, frequency;
        };
        // The cases pick the branches of the plain form: 50 and 30 mirror inside the picture, 75
        // and 100 enlarge the canvas first, and 0 clears the rows below the first. Distortion -7
        // gives a wave of amplitude -5.
        for (const SWater& w : {SWater{50, 5, 50, 10}, SWater{30, 0, 100, 3}, SWater{75, 12, 20, 40},
                                SWater{0, 3, 50, 1}, SWater{100, -7, -50, 100}})
        {
            CImageEx expected = MakePicture(size), image = MakePicture(size);
            ASSERT_TRUE(PlainWaterReflection(expected, w.distance, w.distortion, w.fade, w.frequency));
            ASSERT_TRUE(image.WaterReflection(w.distance, w.distortion, w.fade, w.frequency));
            ExpectSamePicture(image.m_Image, expected.m_Image,
                       name + ", water " + std::to_string(w.distance) + "/" + std::to_string(w.frequency));
        }
    });
}

// The filters that take numbers from rand(): the same pixels as the pixel
// step calling rand() itself, and the sequence goes on after them where the
// pixel step leaves it, with the vector draw and without.
TEST(FastDistortions, ScatterFiltersTakeTheSameRandomNumbers)
{
    struct SCase
    {
        const char* name;
        bool copySource;
        // With fast set, the filter's own Process runs, otherwise the base driver. Each call
        // constructs a new filter, so no state passes from one run to the other.
        std::function<wxImage(wxImage, bool fast)> run;
    };
    const std::vector<SCase> cases = {
        {"jitter 2", true,
         [](wxImage image, bool fast) {
             CImageEx::CImageJitter filter(2);
             return fast ? filter.Process(image, true) : PerPixel(filter, image, true);
         }},
        {"jitter 9", true,
         [](wxImage image, bool fast) {
             CImageEx::CImageJitter filter(9);
             return fast ? filter.Process(image, true) : PerPixel(filter, image, true);
         }},
        {"splash 7", true,
         [](wxImage image, bool fast) {
             CImageEx::CImageSplash filter(7);
             return fast ? filter.Process(image, true) : PerPixel(filter, image, true);
         }},
        {"diffuse 5", false,
         [](wxImage image, bool fast) {
             CImageEx::CImageDiffuse filter(5);
             return fast ? filter.Process(image, false) : PerPixel(filter, image, false);
         }},
        {"diffuse 6", false,
         [](wxImage image, bool fast) {
             CImageEx::CImageDiffuse filter(6);
             return fast ? filter.Process(image, false) : PerPixel(filter, image, false);
         }},
        {"diffuse 61", false,
         [](wxImage image, bool fast) {
             CImageEx::CImageDiffuse filter(61);
             return fast ? filter.Process(image, false) : PerPixel(filter, image, false);
         }},
        {"diffuse -8", false,
         [](wxImage image, bool fast) {
             CImageEx::CImageDiffuse filter(-8);
             return fast ? filter.Process(image, false) : PerPixel(filter, image, false);
         }},
        {"old photo 30", false,
         [](wxImage image, bool fast) {
             // Starting offsets of 0 to -4 repeat across the columns, and m_Noise is preset below,
             // so the run begins in the middle of the filter's state instead of at zero.
             std::vector<int> columns(static_cast<size_t>(image.GetWidth()));
             for (size_t i = 0; i < columns.size(); ++i)
                 columns[i] = -static_cast<int>(i % 5);
             CImageEx::CImageOldPhoto filter(30, columns);
             filter.m_Noise = -3;
             return fast ? filter.Process(image, false) : PerPixel(filter, image, false);
         }},
        {"old photo 0", false,
         [](wxImage image, bool fast) {
             std::vector<int> columns(static_cast<size_t>(image.GetWidth()), 0);
             CImageEx::CImageOldPhoto filter(0, columns);
             return fast ? filter.Process(image, false) : PerPixel(filter, image, false);
         }},
    };
    for (bool vector : {true, false})
    {
        VectorPathsAllowed() = vector;
        ForEachPicture([&](const SPicture& size, const std::string& name) {
            for (const SCase& c : cases)
            {
                const CImageEx picture = MakePicture(size);
                std::srand(12345);
                const wxImage expected = c.run(picture.m_Image.Copy(), false);
                // The first number drawn after the filter shows where it left the sequence. Equal
                // pixels alone would not reveal a fast path that draws too many or too few
                // numbers.
                const int nextExpected = std::rand();
                // Both runs must start from the same seed, and the number above has to be taken
                // before this reset.
                std::srand(12345);
                const wxImage actual = c.run(picture.m_Image.Copy(), true);
                const int next = std::rand();
                const std::string what = name + ", " + c.name + (vector ? "" : ", no vector path");
                ExpectSamePicture(actual, expected, what);
                EXPECT_EQ(next, nextExpected) << what;
            }
        });
    }
    VectorPathsAllowed() = true;
}

// Enough pixels for several blocks of numbers, which the small pictures above
// never fill.
TEST(FastDistortions, ScatterFiltersAcrossBlocksOfNumbers)
{
    SetImageThreadsForTesting(5);
    // Over 1.1 million pixels, with a prime width, so row ends and the ends of number blocks
    // rarely coincide.
    const SPicture size{1031, 1100, false};
    const CImageEx picture = MakePicture(size);
    {
        CImageEx::CImageJitter fast(3), plain(3);
        std::srand(7);
        wxImage image = picture.m_Image.Copy();
        const wxImage actual = fast.Process(image, true);
        // Taken before the seed is set again; the matching number of the plain run is drawn only
        // after its picture is finished.
        const int next = std::rand();
        std::srand(7);
        const wxImage expected = PerPixel(plain, picture.m_Image.Copy(), true);
        ExpectSamePicture(actual, expected, "jitter");
        EXPECT_EQ(next, std::rand());
    }
    {
        CImageEx::CImageDiffuse fast(6), plain(6);
        std::srand(9);
        wxImage image = picture.m_Image.Copy();
        const wxImage actual = fast.Process(image, false);
        const int next = std::rand();
        std::srand(9);
        const wxImage expected = PerPixel(plain, picture.m_Image.Copy(), false);
        ExpectSamePicture(actual, expected, "diffuse");
        EXPECT_EQ(next, std::rand());
    }
    {
        // Each filter gets a vector of its own, so that nothing the first run may write into it
        // can reach the second. The contents and m_Noise are compared at the end, as the filter's
        // state must agree as well as its pixels.
        std::vector<int> a(size.width, -1), b(size.width, -1);
        CImageEx::CImageOldPhoto fast(90, a), plain(90, b);
        std::srand(8);
        wxImage image = picture.m_Image.Copy();
        const wxImage actual = fast.Process(image, false);
        const int next = std::rand();
        std::srand(8);
        const wxImage expected = PerPixel(plain, picture.m_Image.Copy(), false);
        ExpectSamePicture(actual, expected, "old photo");
        EXPECT_EQ(next, std::rand());
        EXPECT_EQ(a, b);
        EXPECT_EQ(fast.m_Noise, plain.m_Noise);
    }
    SetImageThreadsForTesting(0);
}

TEST(FastDistortions, MosaicTilesMatchTheToolkitDrawing)
{
    struct STiles
    {
        int size, jitter, joint;
    };
    ForEachPicture([](const SPicture& size, const std::string& name) {
        // Tiles of 3 are smaller than the three-step bevel, a joint of 9 on a tile of 9 leaves no
        // tile area, and 500 exceeds all the pictures. The cases without jitter still have to use
        // up random numbers.
        for (const STiles& tiles : {STiles{20, 0, 0}, STiles{5, 0, 0}, STiles{6, 12, 1}, STiles{7, 3, 2},
                                    STiles{3, 0, 0}, STiles{9, 0, 9}, STiles{500, 1, 0}})
        {
            const wxColour joint(192, 100, 7);
            CImageEx expected = MakePicture(size), image = MakePicture(size);
            std::srand(99);
            ASSERT_TRUE(PlainMosaic(expected, tiles.size, tiles.jitter, tiles.joint, joint));
            const int nextExpected = std::rand();
            std::srand(99);
            ASSERT_TRUE(image.MosaicTiles(tiles.size, tiles.jitter, tiles.joint, joint));
            const std::string what = name + ", tiles " + std::to_string(tiles.size) + "/" +
                                     std::to_string(tiles.jitter) + "/" + std::to_string(tiles.joint);
            ExpectSamePicture(image.m_Image, expected.m_Image, what);
            EXPECT_EQ(std::rand(), nextExpected) << what;
        }
    });
}

// The circle transforms compute the angle of a pixel once for it and its
// mirror image across the centre row: that relies on atan2, sine and cosine
// being exactly odd and even.
TEST(FastDistortions, TheAngleFunctionsAreExactlySymmetric)
{
    // Row offset 0 is left out, since the centre row is its own mirror image.
    for (int dy = 1; dy <= 700; dy += 3)
        for (int dx = -900; dx <= 900; ++dx)
        {
            const double theta = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
            ASSERT_EQ(std::atan2(-static_cast<double>(dy), static_cast<double>(dx)), -theta) << dx << ", " << dy;
            ASSERT_EQ(std::sin(-theta), -std::sin(theta)) << theta;
            ASSERT_EQ(std::cos(-theta), std::cos(theta)) << theta;
        }
}

// The circle transforms take their truncated source positions from the
// stand-ins wherever the stand-in's slack decides them: that holds while the
// stand-ins stay far inside the slacks the transforms allow (1e-11 of the
// angle, 1e-12 of the cosine and sine, 1e-10 of those of the twirl).
TEST(FastDistortions, TheAngleStandInsStayCloseToTheLibrary)
{
    double worstAngle = 0;
    for (int dy = -1500; dy <= 1500; ++dy)
        for (int dx = -2100; dx <= 2100; dx += 7)
        {
            if (dx == 0 && dy == 0)
                continue;
            const double library = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
            const double standIn = anglestandin::Atan2(dy, dx);
            // The error is relative to the angle, except where the angle is 0 and the divisor
            // becomes 1. There the next check asks for an exact 0.
            worstAngle = std::max(worstAngle, std::fabs(standIn - library) / std::fabs(library ? library : 1));
            ASSERT_EQ(standIn == 0, library == 0) << dx << ", " << dy;
            // The sign is compared separately because 0 and -0 pass as equal, although they are
            // different inputs to later steps.
            ASSERT_EQ(std::signbit(standIn), std::signbit(library)) << dx << ", " << dy;
        }
    EXPECT_LT(worstAngle, 2e-15);
    for (double y : {1.0, 3e5, -7.0, -1e17, 0.0})
        for (double x : {1.0, -1.0, 0.0, 4e6, -4e6, 1e17})
        {
            if (y == 0 && x == 0)
                continue;
            EXPECT_NEAR(anglestandin::Atan2(y, x), std::atan2(y, x), 2e-15 * std::fabs(std::atan2(y, x)))
                << y << ", " << x;
        }
    double worstSine = 0;
    for (long i = -1000000; i <= 1000000; ++i)
    {
        // The second term shifts the points off an even grid. At the ends it adds 0.001 and steps
        // past the limit, which is why the next line drops such angles.
        const double a = i * (anglestandin::kSinCosLimit / 1000000) + i * 1e-9;
        if (std::fabs(a) > anglestandin::kSinCosLimit)
            continue;
        double sine, cosine;
        anglestandin::SinCos(a, sine, cosine);
        worstSine = std::max({worstSine, std::fabs(sine - std::sin(a)), std::fabs(cosine - std::cos(a))});
    }
    EXPECT_LT(worstSine, 1e-15);
}

TEST(FastDistortions, TruncWithinDecidesOnlyWhereTheIntervalHoldsNoInteger)
{
    struct SCase
    {
        double v, slack;
        bool decided;
        int value;
    };
    // 2.95 with slack 0.1 spans 2.85 to 3.05, where truncation could give 2 or 3, so it stays
    // undecided. -0.5 with 0.4 spans -0.9 to -0.1, which truncates to 0 throughout. Values beyond
    // int saturate, NaN is never decided, and an exact 7 without slack is decided although it is
    // an integer.
    const SCase cases[] = {{2.5, 0.1, true, 2},    {2.95, 0.1, false, 0}, {-2.5, 0.1, true, -2}, {-0.5, 0.4, true, 0},
                           {0.5, 0.4, true, 0},    {-0.5, 0.6, false, 0},  {0.95, 0.1, false, 0}, {-1.05, 0.1, false, 0},
                           {3e9, 1, true, INT_MAX}, {-3e9, 1, true, INT_MIN}, {NAN, 0, false, 0}, {7, 0, true, 7}};
    for (const SCase& c : cases)
    {
        int value = 12345;
        // The value is compared only when the call reports a decision; otherwise it carries no
        // meaning.
        EXPECT_EQ(anglestandin::TruncWithin(c.v, c.slack, value), c.decided) << c.v << " +- " << c.slack;
        if (c.decided)
        {
            EXPECT_EQ(value, c.value) << c.v << " +- " << c.slack;
        }
    }
}

TEST(FastDistortions, CircleTransformsMatchThePixelStep)
{
    ForEachPicture([](const SPicture& size, const std::string& name) {
        const int w = size.width, h = size.height;
        // The distance from the centre to the corner, cut to a whole number: 37x23 gives 18 and
        // 11, hence 21. Half of it, 3 and 0 add circles that reach only part of the picture.
        const int diagonal = static_cast<int>(std::sqrt(static_cast<double>(w / 2) * (w / 2) + (h / 2) * (h / 2)));
        struct SCentre
        {
            int cx, cy;
        };
        // Mode 4 is tried only on the filter itself; the public operation below is run with 0 to
        // 3. The centres include corners and points above and below the picture, where mirrored
        // rows are missing on one side.
        for (int mode : {0, 1, 2, 3, 4})
            for (int radius : {diagonal, std::max(1, diagonal / 2), 3, 0})
                for (const SCentre& c : {SCentre{w / 2, h / 2}, SCentre{w / 3, h / 4}, SCentre{w - 1, 0},
                                         SCentre{0, h - 1}, SCentre{w / 2, h + 5}, SCentre{w / 2, -4}})
                {
                    const CImageEx picture = MakePicture(size);
                    CImageEx::CImageCircleTransform fast(mode, radius, 100.0f, c.cx, c.cy);
                    CImageEx::CImageCircleTransform plain(mode, radius, 100.0f, c.cx, c.cy);
                    wxImage image = picture.m_Image.Copy();
                    const wxImage actual = fast.Process(image, true);
                    const wxImage expected = PerPixel(plain, picture.m_Image.Copy(), true);
                    ExpectSamePicture(actual, expected,
                               name + ", mode " + std::to_string(mode) + ", radius " + std::to_string(radius) +
                                   ", centre " + std::to_string(c.cx) + ", " + std::to_string(c.cy));
                }
        for (int mode : {0, 1, 2, 3})
        {
            CImageEx expected = MakePicture(size), image = MakePicture(size);
            // Radius 0 asks the operation to work out the circle itself: the expected result uses
            // the picture's middle and the distance to its corner.
            ASSERT_TRUE(image.CircleTransform(mode, 0, 100.0f));
            const int cx = w / 2, cy = h / 2;
            const int r = Trunc(std::sqrt(static_cast<double>(cx) * cx + static_cast<double>(cy) * cy));
            CImageEx::CImageCircleTransform plain(mode, r, 100.0f, cx, cy);
            expected.m_Image = PerPixel(plain, expected.m_Image, true);
            ExpectSamePicture(image.m_Image, expected.m_Image, name + ", the operation, mode " + std::to_string(mode));
        }
    });
}

// With the slacks made larger, more pixels (all, at the largest) take the
// library's calls among those that take the stand-ins; with and without the
// four-pixel path.
TEST(FastDistortions, CircleTransformsMatchThePixelStepWhereverTheLibraryDecides)
{
    for (bool vector : {true, false})
    for (double factor : {1.0, 1e6, 1e9, 1e16})
    {
        VectorPathsAllowed() = vector;
        anglestandin::SlackFactor() = factor;
        ForEachPicture([factor, vector](const SPicture& size, const std::string& name) {
            const int w = size.width, h = size.height;
            const int cx = w / 2, cy = h / 2;
            const int diagonal = Trunc(std::sqrt(static_cast<double>(cx) * cx + static_cast<double>(cy) * cy));
            for (int mode : {0, 1, 2, 3})
                for (float amount : {100.0f, -3.5f, 0.001f})
                {
                    const CImageEx picture = MakePicture(size);
                    CImageEx::CImageCircleTransform fast(mode, diagonal, amount, cx, cy);
                    CImageEx::CImageCircleTransform plain(mode, diagonal, amount, cx, cy);
                    wxImage image = picture.m_Image.Copy();
                    ExpectSamePicture(fast.Process(image, true), PerPixel(plain, picture.m_Image.Copy(), true),
                               name + ", mode " + std::to_string(mode) + ", amount " + std::to_string(amount) +
                                   ", slack times " + std::to_string(factor) + (vector ? "" : ", portable"));
                }
        });
    }
    // Both settings are global and would otherwise carry over into later tests.
    anglestandin::SlackFactor() = 1;
    VectorPathsAllowed() = true;
}

TEST(FastDistortions, CropsInsideThePictureMatchTheToolkitsResize)
{
    ForEachPicture([](const SPicture& size, const std::string& name) {
        const int w = size.width, h = size.height;
        // The whole picture, an inner part, the last pixel alone, and the rows from the middle
        // down. The std::max calls keep the inner part at least one pixel wide and high on the
        // smallest pictures.
        const wxRect rects[] = {wxRect(0, 0, w, h), wxRect(w / 3, h / 4, std::max(1, w / 2), std::max(1, h / 2)),
                                wxRect(w - 1, h - 1, 1, 1), wxRect(0, h / 2, w, h - h / 2)};
        for (const wxRect& rect : rects)
        {
            const CImageEx picture = MakePicture(size);
            CImageEx image;
            image.Copy(picture);
            // GetRight and GetBottom name the last column and row inside the rectangle, while Crop
            // is given the first ones beyond it, hence the added 1.
            ASSERT_TRUE(image.Crop(rect.x, rect.y, rect.GetRight() + 1, rect.GetBottom() + 1));
            unsigned char r = 0, g = 0, b = 0;
            // The mask colour is looked for in the whole picture, not in the cropped part, so the
            // crop must search the source before cutting it.
            ASSERT_TRUE(picture.m_Image.FindFirstUnusedColour(&r, &g, &b));
            // The negated corner shifts the picture so that the rectangle's first pixel lands at
            // 0, 0. As the rectangles lie inside the picture, no pixel is filled with the mask
            // colour.
            wxImage expected = picture.m_Image.Size(rect.GetSize(), -rect.GetTopLeft(), r, g, b);
            expected.SetMaskColour(r, g, b);
            const std::string what = name + ", crop " + std::to_string(rect.x) + "," + std::to_string(rect.y);
            ExpectSamePicture(image.m_Image, expected, what);
            ASSERT_TRUE(image.m_Image.HasMask()) << what;
            EXPECT_EQ(image.m_Image.GetMaskRed(), r) << what;
            EXPECT_EQ(image.m_Image.GetMaskGreen(), g) << what;
            EXPECT_EQ(image.m_Image.GetMaskBlue(), b) << what;
        }
    });
}
