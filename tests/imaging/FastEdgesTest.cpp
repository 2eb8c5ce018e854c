// The soft edges, the inner bevel frame and the button against plain forms
// of the same steps: the soft edges' mask peeled one pixel per pass, the
// bevel's factors box-averaged through a table of sums over the whole
// picture, and the button's depth found by two sweeps of the picture and
// blurred pixel after pixel on one thread; on small odd-sized pictures with
// and without alpha, on 1, 3 and 16 threads.
#include "imaging/EdgeFilters.h"
#include "imaging/ImageMath.h"
#include "imaging/ParallelRows.h"
#include "imaging/ReadingOrderBlur.h"
#include "core/GeometryHelpers.h"

#include "ImageTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace imagetest;
using namespace imagemath;

namespace
{
struct SPicture
{
    int width, height;
    bool alpha;
};
const SPicture kPictures[] = {{1, 1, false}, {1, 7, true}, {9, 1, false}, {5, 6, true},
                              {37, 23, true}, {64, 48, false}, {203, 157, true}};
const int kThreads[] = {1, 3, 16};

// Colour noise; the alpha of about a third of the pixels 0, in runs, and
// the rest noise, so that the button's shape has holes of many sizes.
CImageEx MakePicture(const SPicture& size)
{
    std::mt19937 random(static_cast<unsigned>(size.width * 1000 + size.height));
    CImageEx image;
    image.m_Image = wxImage(size.width, size.height, false);
    unsigned char* data = image.m_Image.GetData();
    for (int i = 0; i < 3 * size.width * size.height; ++i)
        data[i] = static_cast<unsigned char>(random() & 0xFF);
    if (size.alpha)
    {
        image.m_Image.InitAlpha();
        unsigned char* alpha = image.m_Image.GetAlpha();
        bool clear = false;
        for (int i = 0; i < size.width * size.height; ++i)
        {
            if (random() % 8 == 0)
                clear = random() % 3 == 0;
            alpha[i] = clear ? 0 : static_cast<unsigned char>(random() & 0xFF);
        }
    }
    return image;
}

std::string Name(const SPicture& size, int threads)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height) + (size.alpha ? " alpha" : "") + ", " +
           std::to_string(threads) + " threads";
}

void ForEachPicture(const std::function<void(const SPicture&, const std::string&)>& body)
{
    for (const SPicture& size : kPictures)
        for (int threads : kThreads)
        {
            SetImageThreadsForTesting(threads);
            body(size, Name(size, threads));
        }
    SetImageThreadsForTesting(0);
}

// ---- plain forms -------------------------------------------------------------------

// The soft edges' mask, a byte a pixel: white, then one pixel peeled off
// every run of white per pass, along each row, then up each column.
std::vector<unsigned char> PeeledMask(int w, int h, int width)
{
    std::vector<unsigned char> cells(static_cast<size_t>(w) * h, 255);
    auto at = [&](int x, int y) -> unsigned char& { return cells[static_cast<size_t>(y) * w + x]; };
    for (int k = 0; k < width; ++k)
    {
        const unsigned char v = static_cast<unsigned char>(Round(static_cast<double>(k) / width * 255));
        bool changed = false;
        auto set = [&](unsigned char& p, unsigned char value) {
            changed = changed || p != value;
            p = value;
        };
        for (int y = 0; y < h; ++y)
        {
            set(at(w - 1, y), 0);
            bool white = false;
            for (int x = 0; x < w; ++x)
            {
                if (at(x, y) == 255 && !white)
                {
                    set(at(x, y), v);
                    white = true;
                }
                else if (at(x, y) != 255 && white)
                {
                    set(at(x - 1, y), v);
                    white = false;
                }
            }
        }
        for (int x = 0; x < w; ++x)
        {
            set(at(x, 0), 0);
            bool white = false;
            for (int y = h - 1; y >= 0; --y)
            {
                if (at(x, y) == 255 && !white)
                {
                    set(at(x, y), v);
                    white = true;
                }
                else if (at(x, y) != 255 && white)
                {
                    set(at(x, y + 1), v);
                    white = false;
                }
            }
        }
        if (!changed)
            break;
    }
    return cells;
}

// The inner bevel frame: every pixel's factor, then their box average
// through a table of sums of the padded factors from the picture's corner.
void PlainBevel(wxImage& image, int width, int smoothing)
{
    const int W = image.GetWidth(), H = image.GetHeight();
    const int w = ClampInt(width, -1000000, 1000000), s = ClampInt(smoothing, 0, 1000);
    if (!image.HasAlpha())
        image.InitAlpha();
    std::vector<unsigned char> factors(static_cast<size_t>(W) * H, 100);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            unsigned char f = 100;
            if ((x < w && x < y && y < H - x) || (y < w && y < x && x < W - y))
                f = 160;
            else if ((W - x < y && x > W - w && y < H - W + x) || y > H - w)
                f = 40;
            factors[static_cast<size_t>(y) * W + x] = f;
        }
    if (s >= 2)
    {
        const int gw = W + s, gh = H + s;
        std::vector<long long> sat(static_cast<size_t>(gw + 1) * (gh + 1), 0);
        auto cell = [&](int gx, int gy) -> long long& { return sat[static_cast<size_t>(gy) * (gw + 1) + gx]; };
        for (int gy = 0; gy < gh; ++gy)
            for (int gx = 0; gx < gw; ++gx)
            {
                const int x = gx - s / 2, y = gy - s / 2;
                const int g = x < 0 || y < 0 || x >= W || y >= H ? 100 : factors[static_cast<size_t>(y) * W + x];
                cell(gx + 1, gy + 1) = g + cell(gx + 1, gy) + cell(gx, gy + 1) - cell(gx, gy);
            }
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                factors[static_cast<size_t>(y) * W + x] = static_cast<unsigned char>(
                    (cell(x + s, y + s) - cell(x, y + s) - cell(x + s, y) + cell(x, y)) / (static_cast<long long>(s) * s));
    }
    for (int i = 0; i < W * H; ++i)
    {
        const int f = factors[static_cast<size_t>(i)];
        if (f == 100)
            continue;
        for (int c = 0; c < 3; ++c)
        {
            unsigned char& p = image.GetData()[3 * i + c];
            const int v = p * f;
            p = static_cast<unsigned char>(v > 25599 ? 255 : v / 100);
        }
    }
}

// The button's blur, pixel after pixel in reading order.
void PlainBlur(unsigned char* plane, int W, int H)
{
    if (W < 3 || H < 3)
        return;
    auto p = [&](int x, int y) -> unsigned char& { return plane[static_cast<size_t>(y) * W + x]; };
    for (int y = 1; y <= H - 2; ++y)
        for (int x = 1; x <= W - 2; ++x)
        {
            const int diagonal = p(x - 1, y - 1) + p(x + 1, y - 1) + p(x - 1, y + 1) + p(x + 1, y + 1);
            const int side = p(x, y - 1) + p(x - 1, y) + p(x + 1, y) + p(x, y + 1);
            p(x, y) = static_cast<unsigned char>((3 * diagonal + 4 * side + p(x, y)) / 29);
        }
}

// The button: the depth by two sweeps of the whole picture, the blurs
// pixel after pixel, the light and the merge one pixel at a time.
void PlainButton(wxImage& image, int height, int elevation, int angle)
{
    const int n = ClampInt(height, 0, 255);
    const int W = image.GetWidth(), H = image.GetHeight();
    const double el = GetAngle(elevation), az = GetAngle(angle);
    const double lx = std::cos(el) * std::cos(az), ly = std::cos(el) * std::sin(az), lz = std::sin(el);
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    auto alphaAt = [&](int x, int y) { return alpha ? alpha[static_cast<size_t>(y) * W + x] : 255; };
    const size_t pixels = static_cast<size_t>(W) * H;
    auto at = [W](int x, int y) { return static_cast<size_t>(y) * W + x; };
    std::vector<int> distance(pixels, 0);
    for (int y = 2; y <= H - 3; ++y)
        for (int x = 2; x <= W - 3; ++x)
            if (alphaAt(x, y) != 0)
                distance[at(x, y)] = n + 1;
    for (int y = 1; y < H; ++y)
        for (int x = 1; x < W; ++x)
            if (distance[at(x, y)] != 0)
                distance[at(x, y)] =
                    std::min(distance[at(x, y)], std::min(distance[at(x - 1, y)], distance[at(x, y - 1)]) + 1);
    for (int y = H - 2; y >= 0; --y)
        for (int x = W - 2; x >= 0; --x)
            if (distance[at(x, y)] != 0)
                distance[at(x, y)] =
                    std::min(distance[at(x, y)], std::min(distance[at(x + 1, y)], distance[at(x, y + 1)]) + 1);
    std::vector<unsigned char> depth(pixels, 0);
    for (size_t i = 0; i < pixels; ++i)
        depth[i] = static_cast<unsigned char>(distance[i] * 255 / (n + 1));
    PlainBlur(depth.data(), W, H);
    std::vector<unsigned char> highlight(pixels, 0), shadow(pixels, 0);
    for (int y = 1; y <= H - 3; ++y)
        for (int x = 1; x <= W - 3; ++x)
        {
            const int v = depth[at(x, y)];
            if (v == 0 || v == 255)
                continue;
            const float right =
                static_cast<float>(depth[at(x + 1, y - 1)] + 2 * depth[at(x + 1, y)] + depth[at(x + 1, y + 1)]);
            const float below =
                static_cast<float>(depth[at(x - 1, y + 1)] + 2 * depth[at(x, y + 1)] + depth[at(x + 1, y + 1)]);
            const double gx = v - right * 0.25, gy = v - below * 0.25;
            const double light = (lx * gx - ly * gy + lz) / std::sqrt(gx * gx + gy * gy + 1);
            if (light > 0)
                highlight[at(x, y)] =
                    static_cast<unsigned char>(std::min(255, static_cast<unsigned char>(Trunc(light * 255)) + 40));
            else
                shadow[at(x, y)] = ClampByte(Trunc(light * -255));
        }
    for (int i = 0; i < 3; ++i)
    {
        PlainBlur(highlight.data(), W, H);
        PlainBlur(shadow.data(), W, H);
    }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            const int d = depth[at(x, y)];
            if (alphaAt(x, y) == 0 || d == 0 || d == 255)
                continue;
            const int hl = ClampByte(Round((255 - d) / 255.0 * highlight[at(x, y)]));
            const int sh = ClampByte(Round((255 - d) / 255.0 * shadow[at(x, y)]));
            unsigned char* p = PixelAt(image.GetData(), W, x, y);
            if (sh != 0)
                for (int c = 0; c < 3; ++c)
                    p[c] = ClampByte(Round((255 - sh) / 255.0 * p[c]));
            if (hl != 0)
            {
                const int m = static_cast<int>(static_cast<float>(hl) / 255.0f * 256.0f);
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<unsigned char>((255 * m + p[c] * (256 - m)) / 256);
            }
        }
}
} // namespace

TEST(FastEdges, SoftEdgeMasksAreThePeeledMasks)
{
    const int sizes[] = {1, 2, 3, 4, 5, 8, 13, 40};
    const int widths[] = {-3, 0, 1, 2, 3, 4, 7, 10, 19, 100, 509, 510, 511, 1020, 1021, 1500, INT_MAX};
    for (int w : sizes)
        for (int h : sizes)
            for (int width : widths)
            {
                const std::vector<unsigned char> expected = PeeledMask(w, h, width);
                wxImage mask;
                CreateMask(wxImage(w, h, false), mask, width, false);
                ASSERT_TRUE(mask.IsOk());
                std::vector<unsigned char> grey(expected.size());
                bool greys = true;
                for (size_t i = 0; i < grey.size(); ++i)
                {
                    grey[i] = mask.GetData()[3 * i];
                    greys = greys && mask.GetData()[3 * i + 1] == grey[i] && mask.GetData()[3 * i + 2] == grey[i];
                }
                EXPECT_TRUE(greys) << w << "x" << h << " width " << width;
                EXPECT_EQ(grey, expected) << w << "x" << h << " width " << width;
            }
    // A peel whose last pass would give 255 and so peels nothing: a width
    // a project may hold, on a picture large enough to reach that pass.
    for (int width : {510})
    {
        wxImage mask;
        CreateMask(wxImage(1021, 1023, false), mask, width, false);
        const std::vector<unsigned char> expected = PeeledMask(1021, 1023, width);
        size_t differences = 0;
        for (size_t i = 0; i < expected.size(); ++i)
            differences += mask.GetData()[3 * i] != expected[i];
        EXPECT_EQ(differences, 0u) << width;
    }
}

TEST(FastEdges, SoftEdgesMatchThePeeledMask)
{
    ForEachPicture([](const SPicture& size, const std::string& what) {
        for (int width : {0, 1, 3, 10, 100})
        {
            CImageEx image = MakePicture(size);
            wxImage expected = image.m_Image.Copy();
            const std::vector<unsigned char> mask = PeeledMask(size.width, size.height, width);
            if (!expected.HasAlpha())
                expected.InitAlpha();
            std::copy(mask.begin(), mask.end(), expected.GetAlpha());
            ASSERT_TRUE(image.SoftEdges(width));
            ExpectSamePicture(image.m_Image, expected, what + ", width " + std::to_string(width));
        }
    });
}

TEST(FastEdges, InnerBevelFramesMatchTheTableOfSums)
{
    struct Case
    {
        int width, smoothing;
    };
    const Case cases[] = {{20, 10}, {2, 0}, {5, 3}, {50, 50}, {1, 2}, {-4, 7}, {300, 9}, {12, 1000}, {INT_MAX, 4}};
    ForEachPicture([&](const SPicture& size, const std::string& what) {
        for (const Case& c : cases)
        {
            CImageEx image = MakePicture(size);
            wxImage expected = image.m_Image.Copy();
            PlainBevel(expected, c.width, c.smoothing);
            ASSERT_TRUE(image.InnerBevelFrame(c.width, c.smoothing));
            ExpectSamePicture(image.m_Image, expected,
                       what + ", width " + std::to_string(c.width) + ", smoothing " + std::to_string(c.smoothing));
        }
    });
}

TEST(FastEdges, ButtonsMatchTheirPlainForm)
{
    struct Case
    {
        int height, elevation, angle;
    };
    const Case cases[] = {{20, 10, 135}, {0, 0, 0}, {255, 255, 360}, {7, 90, 45}, {60, 3, 270}, {1, 30, 200}, {-1, 45, 10}};
    ForEachPicture([&](const SPicture& size, const std::string& what) {
        for (const Case& c : cases)
        {
            CImageEx image = MakePicture(size);
            wxImage expected = image.m_Image.Copy();
            PlainButton(expected, c.height, c.elevation, c.angle);
            ASSERT_TRUE(image.Buttonize(c.height, c.elevation, c.angle));
            ExpectSamePicture(image.m_Image, expected, what + ", height " + std::to_string(c.height));
        }
    });
    // A picture without alpha: the shape is all of it but its edge, and the
    // depth is flat inside, so that neighbours share their light.
    for (int threads : kThreads)
    {
        SetImageThreadsForTesting(threads);
        CImageEx image = MakePicture({160, 130, false});
        wxImage expected = image.m_Image.Copy();
        PlainButton(expected, 20, 10, 135);
        ASSERT_TRUE(image.Buttonize(20, 10, 135));
        ExpectSamePicture(image.m_Image, expected, std::to_string(threads) + " threads, no alpha");
    }
    SetImageThreadsForTesting(0);
}

TEST(FastEdges, BlursOnSeveralThreadsAreTheBlurInReadingOrder)
{
    struct Size
    {
        int width, height;
    };
    // Rows of fewer pixels than a span, of one span and a bit, of many; as
    // many rows as a pass blurs between looks at the pass before, and more.
    const Size sizes[] = {{3, 3},   {2, 9},     {9, 2},    {3, 40},   {66, 5},
                          {67, 31}, {203, 157}, {301, 67}, {1000, 12}, {3, 300}, {130, 520}, {40, 10}, {41, 11}};
    for (const Size& size : sizes)
        for (int threads : kThreads)
            for (int passes = 1; passes <= 3; ++passes)
            {
                SetImageThreadsForTesting(threads);
                std::mt19937 random(static_cast<unsigned>(size.width * 31 + size.height));
                const size_t pixels = static_cast<size_t>(size.width) * size.height;
                std::vector<unsigned char> first(pixels), second(pixels);
                for (size_t i = 0; i < pixels; ++i)
                {
                    first[i] = static_cast<unsigned char>(random() & 0xFF);
                    second[i] = static_cast<unsigned char>(random() % 3 == 0 ? 0 : 255);
                }
                std::vector<unsigned char> expectFirst = first, expectSecond = second;
                for (int i = 0; i < passes; ++i)
                {
                    PlainBlur(expectFirst.data(), size.width, size.height);
                    PlainBlur(expectSecond.data(), size.width, size.height);
                }
                unsigned char* const planes[2] = {first.data(), second.data()};
                BlurInReadingOrder(planes, 2, passes, size.width, size.height);
                const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height) + ", " +
                                         std::to_string(threads) + " threads, " + std::to_string(passes) + " passes";
                EXPECT_TRUE(first == expectFirst) << what;
                EXPECT_TRUE(second == expectSecond) << what;
                std::vector<unsigned char> one = expectFirst;
                BlurInReadingOrder(one.data(), size.width, size.height);
                PlainBlur(expectFirst.data(), size.width, size.height);
                EXPECT_TRUE(one == expectFirst) << what << ", one thread";
            }
    SetImageThreadsForTesting(0);
}
