#include "imaging/EdgeFilters.h"

#include "core/GeometryHelpers.h"
#include "imaging/ImageMath.h"
#include "imaging/ParallelRows.h"
#include "imaging/ReadingOrderBlur.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

using namespace imagemath;

// ---- soft edges -------------------------------------------------------------

namespace
{
// The soft edges' mask starts white and has one pixel peeled off every run
// of white per pass, along each row and then down each column: the pass
// first makes the last column and the first row black, and pass k gives
// the pixels it peels the level k / width of 255. Every run of white is
// then the same for all rows, and for all columns, of a rectangle that
// loses a pixel on each side per pass: a pixel's pass is its distance from
// the rectangle's sides, the level of the last column and the first row
// is 0, and a pixel never peeled stays 255. A pass that peels nothing ends
// the peeling; none of the passes after it would peel anything either.
class CSoftEdgeLevels
{
public:
    CSoftEdgeLevels(int width, int pictureWidth, int pictureHeight)
        : m_nWidth(pictureWidth), m_nHeight(pictureHeight), m_bPeeled(width > 0)
    {
        // No pixel is further than half the picture's width from the sides.
        const int passes = std::max(0, std::min(width, pictureWidth / 2 + 1));
        for (int k = 0; k < passes; ++k)
            m_Levels.push_back(static_cast<unsigned char>(Round(static_cast<double>(k) / width * 255)));
    }

    // The mask of row y, a byte a pixel at out[0], out[step], ...
    void Row(int y, unsigned char* out, int step) const
    {
        const int w = m_nWidth;
        if (!m_bPeeled)
        {
            for (int x = 0; x < w; ++x)
                out[static_cast<size_t>(x) * step] = 255;
            return;
        }
        if (y == 0)
        {
            for (int x = 0; x < w; ++x)
                out[static_cast<size_t>(x) * step] = 0;
            return;
        }
        const int fromRows = std::min(y - 1, m_nHeight - 1 - y);
        for (int x = 0; x + 1 < w; ++x)
            out[static_cast<size_t>(x) * step] = Level(std::min(std::min(x, w - 2 - x), fromRows));
        out[static_cast<size_t>(w - 1) * step] = 0;
    }

private:
    unsigned char Level(int pass) const
    {
        return pass < static_cast<int>(m_Levels.size()) ? m_Levels[static_cast<size_t>(pass)] : 255;
    }

    std::vector<unsigned char> m_Levels; // of the passes that may peel a pixel
    int m_nWidth, m_nHeight;
    bool m_bPeeled; // no pass at all without a width
};
} // namespace

void CreateMask(const wxImage& image, wxImage& mask, int width, bool)
{
    if (!image.IsOk())
        return;
    const int w = image.GetWidth(), h = image.GetHeight();
    const CSoftEdgeLevels levels(width, w, h);
    mask.Create(w, h, false);
    unsigned char* const data = mask.GetData();
    ParallelRows(h, w, [&](int first, int last) {
        for (int y = first; y < last; ++y)
        {
            unsigned char* const row = data + 3 * static_cast<size_t>(w) * static_cast<size_t>(y);
            levels.Row(y, row, 3);
            for (int x = 0; x < w; ++x)
                row[3 * x + 1] = row[3 * x + 2] = row[3 * x];
        }
    });
}

wxImage CImageEx::CImageSoftEdges::Process(wxImage& image, bool copySource)
{
    if (!image.IsOk())
        return image;
    wxImage copy;
    BeginPass(image, copySource, copy);
    unsigned char* const alpha = image.GetAlpha();
    const CSoftEdgeLevels levels(m_EdgeWidth, m_Width, m_Height);
    const int w = m_Width;
    ParallelRows(m_Height, w, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            levels.Row(y, alpha + static_cast<size_t>(w) * static_cast<size_t>(y), 1);
    });
    return EndPass(image, copySource, copy);
}
void CImageEx::CImageSoftEdges::ProcessPixel(unsigned char*, unsigned char*, int, int)
{
    // Process works on whole rows.
}

// ---- inner bevel frame ------------------------------------------------------------

CImageEx::CImageInnerBevelFrame::CImageInnerBevelFrame(int width, int smoothing)
    : m_FrameWidth(ClampInt(width, -1000000, 1000000)), m_Smoothing(ClampInt(smoothing, 0, 1000))
{
}

namespace
{
// The percent of row y of a W x H picture whose frame is w pixels wide.
void FrameFactors(int y, int W, int H, int w, unsigned char* out)
{
    for (int x = 0; x < W; ++x)
    {
        unsigned char f = 100;
        if ((x < w && x < y && y < H - x) || (y < w && y < x && x < W - y))
            f = 160; // left and top bands, split along the corner diagonals
        else if ((W - x < y && x > W - w && y < H - W + x) || y > H - w)
            f = 40; // right and bottom bands
        out[x] = f;
    }
}

void ApplyFactors(unsigned char* row, const unsigned char* factors, int W)
{
    for (int x = 0; x < W; ++x)
    {
        const int f = factors[x];
        if (f == 100)
            continue;
        unsigned char* p = row + 3 * static_cast<size_t>(x);
        for (int c = 0; c < 3; ++c)
        {
            const int v = p[c] * f;
            p[c] = static_cast<unsigned char>(v > 25599 ? 255 : v / 100);
        }
    }
}
} // namespace

wxImage CImageEx::CImageInnerBevelFrame::Process(wxImage& image, bool copySource)
{
    if (!image.IsOk())
        return image;
    wxImage copy;
    BeginPass(image, copySource, copy);
    unsigned char* const data = image.GetData();
    const int W = m_Width, H = m_Height, w = m_FrameWidth, s = m_Smoothing;
    const size_t rowBytes = 3 * static_cast<size_t>(W);
    if (s < 2)
    {
        ParallelRows(H, W, [&](int first, int last) {
            std::vector<unsigned char> factors(static_cast<size_t>(W));
            for (int y = first; y < last; ++y)
            {
                FrameFactors(y, W, H, w, factors.data());
                ApplyFactors(data + rowBytes * static_cast<size_t>(y), factors.data(), W);
            }
        });
        return EndPass(image, copySource, copy);
    }
    // The box average of s x s factors, over the factors padded with 100 by
    // s / 2 before and the rest after (rounded down, as the integer sums of
    // the window over the count): the sums of s factors along a row, then
    // of s such sums down a column, which each band keeps for the columns
    // of its row and moves a row on by adding the sums of the row entering
    // and taking those of the row leaving.
    const int half = s / 2;
    const int plain = 100 * s * s; // the sum of a window of 100s only
    ParallelRows(H, W, [&](int first, int last) {
        std::vector<unsigned char> padded(static_cast<size_t>(W + s), 100), factors(static_cast<size_t>(W));
        std::vector<int> rowSums(static_cast<size_t>(W)), windows(static_cast<size_t>(W), 0);
        // The sums along the padded row gy (image row gy - half).
        auto sumRow = [&](int gy) {
            const int y = gy - half;
            if (y < 0 || y >= H)
            {
                std::fill(rowSums.begin(), rowSums.end(), 100 * s);
                return;
            }
            FrameFactors(y, W, H, w, padded.data() + half);
            int sum = 0;
            for (int i = 0; i < s; ++i)
                sum += padded[static_cast<size_t>(i)];
            rowSums[0] = sum;
            for (int x = 1; x < W; ++x)
            {
                sum += padded[static_cast<size_t>(x + s - 1)] - padded[static_cast<size_t>(x - 1)];
                rowSums[static_cast<size_t>(x)] = sum;
            }
        };
        for (int gy = first; gy < first + s; ++gy)
        {
            sumRow(gy);
            for (int x = 0; x < W; ++x)
                windows[static_cast<size_t>(x)] += rowSums[static_cast<size_t>(x)];
        }
        const int cells = s * s;
        for (int y = first; y < last; ++y)
        {
            for (int x = 0; x < W; ++x)
            {
                const int sum = windows[static_cast<size_t>(x)];
                factors[static_cast<size_t>(x)] = static_cast<unsigned char>(sum == plain ? 100 : sum / cells);
            }
            ApplyFactors(data + rowBytes * static_cast<size_t>(y), factors.data(), W);
            if (y + 1 == last)
                break;
            sumRow(y);
            for (int x = 0; x < W; ++x)
                windows[static_cast<size_t>(x)] -= rowSums[static_cast<size_t>(x)];
            sumRow(y + s);
            for (int x = 0; x < W; ++x)
                windows[static_cast<size_t>(x)] += rowSums[static_cast<size_t>(x)];
        }
    });
    return EndPass(image, copySource, copy);
}
void CImageEx::CImageInnerBevelFrame::ProcessPixel(unsigned char*, unsigned char*, int, int)
{
    // Process works on whole rows.
}

// ---- button ------------------------------------------------------------------------

void BlurArray(std::vector<std::vector<unsigned char>>& map, int width, int height)
{
    if (height < 3 || width < 3 || map.size() < static_cast<size_t>(width))
        return;
    for (int x = 0; x < width; ++x)
        if (map[x].size() < static_cast<size_t>(height))
            return;
    for (int y = 1; y <= height - 2; ++y)
    {
        for (int x = 1; x <= width - 2; ++x)
        {
            const int diagonal = map[x - 1][y - 1] + map[x + 1][y - 1] + map[x - 1][y + 1] + map[x + 1][y + 1];
            const int side = map[x][y - 1] + map[x - 1][y] + map[x + 1][y] + map[x][y + 1];
            map[x][y] = static_cast<unsigned char>((3 * diagonal + 4 * side + map[x][y]) / 29);
        }
    }
}

namespace
{
// The depth of every pixel of a button n pixels high: how many times the
// shape (its opaque pixels two or more pixels inside the picture) can be
// eroded by the cross of a pixel and its four neighbours with the pixel
// still in it, plus one, at most n + 1, over n + 1 of 255. That count is
// the shortest count of steps between neighbours to a pixel outside the
// shape: the least, over the pixels of the column, of the steps along the
// column to a pixel plus the steps along that pixel's row to a pixel
// outside, where no more than n + 1 rows up or down can count.
//
// steps holds a count for each pixel (a byte while n + 1 fits in one): the
// steps along the rows come from sweeps of each row there and back; then
// bands of rows sweep down from n + 1 rows above them, keeping the least
// count so far of each column, and up from n + 1 rows below them.
// The steps along row y to a pixel outside the shape, at most far: a sweep
// of the row there and back.
template <class T>
void RowSteps(T* row, const unsigned char* opaque, int W, int H, int y, unsigned far)
{
    const bool rowInside = y >= 2 && y <= H - 3;
    unsigned run = 0;
    for (int x = 0; x < W; ++x)
    {
        const bool inside = rowInside && x >= 2 && x <= W - 3 && (!opaque || opaque[x] != 0);
        run = inside ? std::min(run + 1, far) : 0;
        row[x] = static_cast<T>(run);
    }
    for (int x = W - 2; x >= 0; --x)
        row[x] = static_cast<T>(std::min<unsigned>(row[x], row[x + 1] + 1u));
}

// The least counts of a column a row on: a step more, or the row's own.
template <class T>
void StepOn(T* least, const T* row, size_t w)
{
    for (size_t x = 0; x < w; ++x)
        least[x] = static_cast<T>(std::min<unsigned>(row[x], least[x] + 1u));
}

template <class T>
void DepthRow(unsigned char* out, const T* down, const T* up, const unsigned char* levels, size_t w)
{
    for (size_t x = 0; x < w; ++x)
        out[x] = levels[std::min<unsigned>(down[x], up[x])];
}

template <class T>
void ButtonDepth(const unsigned char* alpha, int W, int H, int n, T* steps, unsigned char* depth)
{
    const unsigned far = static_cast<unsigned>(n) + 1;
    const size_t w = static_cast<size_t>(W);
    ParallelRows(H, W, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            RowSteps(steps + w * static_cast<size_t>(y), alpha ? alpha + w * static_cast<size_t>(y) : nullptr, W, H,
                     y, far);
    });
    unsigned char levels[257];
    for (unsigned d = 0; d <= far; ++d)
        levels[d] = static_cast<unsigned char>(d * 255 / far);
    const int reach = static_cast<int>(far);
    const int bands = std::max(1, std::min(GetImageThreadCount(), H / 8));
    auto bandFirst = [&](int band) { return static_cast<int>(static_cast<long long>(H) * band / bands); };
    ParallelRows(bands, static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(W) * H / bands)),
                 [&](int firstBand, int lastBand) {
        std::vector<T> leastRow(w);
        T* const least = leastRow.data();
        for (int band = firstBand; band < lastBand; ++band)
        {
            const int y0 = bandFirst(band), y1 = bandFirst(band + 1);
            // Down: the least counts of the rows above, a step more a row,
            // kept for the band's rows (in depth when a byte holds them).
            std::vector<T> kept;
            T* keep = nullptr;
            if constexpr (sizeof(T) == 1)
                keep = reinterpret_cast<T*>(depth) + w * static_cast<size_t>(y0);
            else
            {
                kept.resize(w * static_cast<size_t>(y1 - y0));
                keep = kept.data();
            }
            const int top = std::max(0, y0 - reach);
            std::memcpy(least, steps + w * static_cast<size_t>(top), w * sizeof(T));
            for (int y = top; y < y1; ++y)
            {
                if (y > top)
                    StepOn(least, steps + w * static_cast<size_t>(y), w);
                if (y >= y0)
                    std::memcpy(keep + w * static_cast<size_t>(y - y0), least, w * sizeof(T));
            }
            // Up, and the lesser of the two.
            const int bottom = std::min(H - 1, y1 - 1 + reach);
            std::memcpy(least, steps + w * static_cast<size_t>(bottom), w * sizeof(T));
            for (int y = bottom; y >= y0; --y)
            {
                if (y < bottom)
                    StepOn(least, steps + w * static_cast<size_t>(y), w);
                if (y < y1)
                    DepthRow(depth + w * static_cast<size_t>(y), keep + w * static_cast<size_t>(y - y0), least, levels,
                             w);
            }
        }
    });
}

// The highlight and shadow of a row of the depth, where the pixels 1 to
// W - 3 have them; neighbouring pixels of the same slope share the light.
void LightRow(const unsigned char* depth, size_t w, int W, unsigned char* highlight, unsigned char* shadow, double lx,
              double ly, double lz)
{
    std::memset(highlight, 0, w);
    std::memset(shadow, 0, w);
    const unsigned char* const up = depth - w;
    const unsigned char* const down = depth + w;
    int lastV = -1, lastRight = -1, lastBelow = -1;
    unsigned char lastHighlight = 0, lastShadow = 0;
    for (int x = 1; x <= W - 3; ++x)
    {
        const int v = depth[x];
        if (v == 0 || v == 255)
            continue;
        const int rightSum = up[x + 1] + 2 * depth[x + 1] + down[x + 1];
        const int belowSum = down[x - 1] + 2 * down[x] + down[x + 1];
        if (v != lastV || rightSum != lastRight || belowSum != lastBelow)
        {
            lastV = v;
            lastRight = rightSum;
            lastBelow = belowSum;
            const float right = static_cast<float>(rightSum);
            const float below = static_cast<float>(belowSum);
            const double gx = v - right * 0.25, gy = v - below * 0.25;
            const double light = (lx * gx - ly * gy + lz) / std::sqrt(gx * gx + gy * gy + 1);
            lastHighlight = lastShadow = 0;
            if (light > 0)
                lastHighlight =
                    static_cast<unsigned char>(std::min(255, static_cast<unsigned char>(Trunc(light * 255)) + 40));
            else
                lastShadow = ClampByte(Trunc(light * -255));
        }
        highlight[x] = lastHighlight;
        shadow[x] = lastShadow;
    }
}

// The highlight and the shadow on one row of pixels, as far as the depth
// lets them through.
void MergeRow(unsigned char* rgb, const unsigned char* alpha, const unsigned char* depth, const unsigned char* highlight,
              const unsigned char* shadow, int W, const unsigned char* share, const int* mix)
{
    for (int x = 0; x < W; ++x)
    {
        const int d = depth[x];
        if ((alpha && alpha[x] == 0) || d == 0 || d == 255)
            continue;
        const unsigned char* const shares = share + static_cast<size_t>(d) * 256;
        const int hl = shares[highlight[x]];
        const int sh = shares[shadow[x]];
        unsigned char* const p = rgb + 3 * static_cast<size_t>(x);
        if (sh != 0)
        {
            const unsigned char* const darken = share + static_cast<size_t>(sh) * 256;
            for (int c = 0; c < 3; ++c)
                p[c] = darken[p[c]];
        }
        if (hl != 0)
        {
            const int m = mix[hl];
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<unsigned char>((255 * m + p[c] * (256 - m)) / 256);
        }
    }
}

// ClampByte(Round((255 - k) / 255.0 * v)) for every k and v, at [k * 256 + v]:
// the shares of the highlight and the shadow that a pixel's depth lets
// through, and the darkening of a channel by the shadow.
const unsigned char* ShareTable()
{
    static const std::vector<unsigned char> table = [] {
        std::vector<unsigned char> t(256 * 256);
        for (int k = 0; k < 256; ++k)
            for (int v = 0; v < 256; ++v)
                t[static_cast<size_t>(k) * 256 + v] = ClampByte(Round((255 - k) / 255.0 * v));
        return t;
    }();
    return table.data();
}
} // namespace

bool CImageEx::Buttonize(int height, int elevation, int angle)
{
    if (!HasPixels())
        return false;
    // Height -1 would divide by zero; more passes than 255 cannot be shown in a byte.
    const int n = ClampInt(height, 0, 255);
    const int W = GetWidth(), H = GetHeight();
    const double el = GetAngle(elevation), az = GetAngle(angle);
    const double lx = std::cos(el) * std::cos(az), ly = std::cos(el) * std::sin(az), lz = std::sin(el);
    const unsigned char* alpha = m_Image.HasAlpha() ? m_Image.GetAlpha() : nullptr;
    const size_t pixels = static_cast<size_t>(W) * static_cast<size_t>(H);
    auto at = [W](int x, int y) { return static_cast<size_t>(y) * static_cast<size_t>(W) + static_cast<size_t>(x); };

    // The counts of the depth become the highlight plane.
    std::unique_ptr<unsigned char[]> depthPlane(new unsigned char[pixels]);
    unsigned char* const depth = depthPlane.get();
    std::unique_ptr<unsigned char[]> highlightPlane;
    if (n < 255)
    {
        highlightPlane.reset(new unsigned char[pixels]);
        ButtonDepth(alpha, W, H, n, highlightPlane.get(), depth);
    }
    else
    {
        std::unique_ptr<uint16_t[]> steps(new uint16_t[pixels]);
        ButtonDepth(alpha, W, H, n, steps.get(), depth);
        steps.reset();
        highlightPlane.reset(new unsigned char[pixels]);
    }
    BlurInReadingOrder(&depth, 1, 1, W, H);

    std::unique_ptr<unsigned char[]> shadowPlane(new unsigned char[pixels]);
    unsigned char* const highlight = highlightPlane.get();
    unsigned char* const shadow = shadowPlane.get();
    ParallelRows(H, W, [&](int first, int last) {
        for (int y = first; y < last; ++y)
        {
            if (H >= 4 && y >= 1 && y <= H - 3)
                LightRow(depth + at(0, y), static_cast<size_t>(W), W, highlight + at(0, y), shadow + at(0, y), lx, ly,
                         lz);
            else
            {
                std::memset(highlight + at(0, y), 0, static_cast<size_t>(W));
                std::memset(shadow + at(0, y), 0, static_cast<size_t>(W));
            }
        }
    });
    // The two planes are blurred side by side.
    unsigned char* const planes[2] = {highlight, shadow};
    BlurInReadingOrder(planes, 2, 3, W, H);

    const unsigned char* const share = ShareTable();
    int mix[256]; // the highlight's weight out of 256
    for (int hl = 0; hl < 256; ++hl)
        mix[hl] = static_cast<int>(static_cast<float>(hl) / 255.0f * 256.0f);
    unsigned char* data = m_Image.GetData();
    ParallelRows(H, W, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            MergeRow(data + 3 * at(0, y), alpha ? alpha + at(0, y) : nullptr, depth + at(0, y), highlight + at(0, y),
                     shadow + at(0, y), W, share, mix);
    });
    return true;
}

// ---- the operations ------------------------------------------------------------------

bool CImageEx::SoftEdges(int width)
{
    CImageSoftEdges filter(width);
    return RunFilter(filter, false);
}

bool CImageEx::InnerBevelFrame(int width, int smoothing)
{
    CImageInnerBevelFrame filter(width, smoothing);
    return RunFilter(filter, false);
}
