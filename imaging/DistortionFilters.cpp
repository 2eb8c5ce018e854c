#include "imaging/DistortionFilters.h"

#include "imaging/AngleStandIns.h"
#include "imaging/ImageMath.h"
#include "imaging/SharedRandom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

using namespace imagemath;

#define BRISEL_FAST_PROCESS(Class)                                                                 \
    wxImage CImageEx::Class::Process(wxImage& image, bool copySource)                              \
    {                                                                                              \
        return RunInline(*this, image, copySource);                                                \
    }

namespace
{
inline void CopyPixel(const unsigned char* source, unsigned char* target, int width, int sx, int sy, int x, int y)
{
    const unsigned char* s = PixelAt(source, width, sx, sy);
    unsigned char* d = PixelAt(target, width, x, y);
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
}

constexpr float kTwoPowMinus31 = 4.656612873077393e-10f;

// The driver of the filters that move each pixel by an amount from rand():
// the numbers are drawn a block of rows at a time, in the order the pixel
// steps would draw them (perPixel a pixel, rows outer), and the block's rows
// are then moved on several threads while a thread of its own draws the
// next block's. step(x, y, numbers, sx, sy) gives the source of pixel (x, y)
// from its numbers.
template <class Step>
void ScatterRows(const unsigned char* source, unsigned char* target, int width, int height, int perPixel,
                 const Step& step)
{
    CSharedRandom random;
    const size_t rowNumbers = static_cast<size_t>(width) * static_cast<size_t>(perPixel);
    const size_t blockRows = std::max<size_t>(1, std::min<size_t>(height, (size_t(1) << 21) / rowNumbers));
    std::unique_ptr<int[]> buffers[2] = {std::unique_ptr<int[]>(new int[rowNumbers * blockRows]),
                                         std::unique_ptr<int[]>(new int[rowNumbers * blockRows])};
    auto rowsAt = [&](int y0) { return static_cast<int>(std::min<size_t>(blockRows, static_cast<size_t>(height - y0))); };
    random.Draw(buffers[0].get(), rowNumbers * static_cast<size_t>(rowsAt(0)));
    for (int y0 = 0, block = 0; y0 < height; y0 += static_cast<int>(blockRows), ++block)
    {
        const int rows = rowsAt(y0);
        const int* numbers = buffers[block & 1].get();
        // Only this thread draws from the sequence while the block's rows are moved.
        const int next = y0 + static_cast<int>(blockRows);
        std::thread drawer;
        if (next < height)
            drawer = std::thread([&, next, block] {
                random.Draw(buffers[(block + 1) & 1].get(), rowNumbers * static_cast<size_t>(rowsAt(next)));
            });
        try
        {
            ParallelRows(rows, width, [&](int first, int last) {
                for (int r = first; r < last; ++r)
                {
                    const int y = y0 + r;
                    const int* n = numbers + rowNumbers * static_cast<size_t>(r);
                    unsigned char* d = PixelAt(target, width, 0, y);
                    for (int x = 0; x < width; ++x, n += perPixel, d += 3)
                    {
                        int sx, sy;
                        step(x, y, n, sx, sy);
                        const unsigned char* p = PixelAt(source, width, sx, sy);
                        d[0] = p[0];
                        d[1] = p[1];
                        d[2] = p[2];
                    }
                }
            });
        }
        catch (...)
        {
            if (drawer.joinable())
                drawer.join();
            throw;
        }
        if (drawer.joinable())
            drawer.join();
    }
}
} // namespace

// ---- ripple ------------------------------------------------------------------

namespace
{
// Whether e * sin(t) is surely above zero, judged without the sine: t lies
// in a half turn (k pi, (k + 1) pi) where the sine has one sign, at least a
// millionth of the half turn away from either end (t / pi is computed within
// 3e-8 of its value for |t / pi| below 1e8, far inside that slack, and a
// sine that far from zero has its sign in the library's result). There the
// ripple's scale (e sin(t) + m) / m is at least 1, and the scale is then 1.
inline bool SineSurelySharesTheSign(double t, double e)
{
    const double q = t * 0.31830988618379067; // 1 / pi
    if (!(std::fabs(q) < 1e8))
        return false;
    const double k = std::floor(q), r = q - k;
    if (!(r > 1e-6 && r < 1 - 1e-6))
        return false;
    const bool positive = (static_cast<long long>(k) & 1) == 0;
    return positive == (e > 0);
}

// The ripple's scale of a pixel at distance m - 1 from the middle, m at
// least e, from the library's sine of t = m / e.
inline double RippleScale(double m, double t, double e)
{
    return std::min(1.0, std::fabs((e * std::sin(t) + m) / m));
}

// The scales of columns 0 to count - 1 of a row whose squared distance from
// the middle row is dy2.
void RippleScalesPortable(double dy2, double halfWidth, double e, int count, double* scales, int x = 0)
{
    for (; x < count; ++x)
    {
        const double dx = x - halfWidth;
        double m = std::sqrt(dy2 + dx * dx) + 1;
        m = std::max(e, m);
        const double t = m / e;
        // About half the pixels lie where e sin(t) >= 0 and keep their place.
        scales[x] = SineSurelySharesTheSign(t, e) ? 1.0 : RippleScale(m, t, e);
    }
}

// Where a pixel of row `row` takes its colour: (x, row) times its scale, or
// the pixel's own column (row) where that lies outside the picture.
void RippleSourcesPortable(int row, int width, int height, const double* scales, double* xs, double* ys, int x = 0)
{
    for (; x < width; ++x)
    {
        const double f = scales[x];
        double sx = x * f, sy = row * f;
        if (!(sx >= 0 && sx < width))
            sx = x;
        if (!(sy >= 0 && sy < height))
            sy = row;
        xs[x] = sx;
        ys[x] = sy;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// RippleScalesPortable four columns at a time: the same operations (the
// square root and the quotient are correctly rounded in both), the sine
// from the library where the sign test leaves it open.
__attribute__((target("avx2"))) void RippleScalesAvx2(double dy2, double halfWidth, double e, int count,
                                                      double* scales)
{
    const __m256d columns = _mm256_setr_pd(0, 1, 2, 3), half = _mm256_set1_pd(halfWidth);
    const __m256d rowSquare = _mm256_set1_pd(dy2), one = _mm256_set1_pd(1.0), wave = _mm256_set1_pd(e);
    const __m256d sign = _mm256_set1_pd(-0.0), limit = _mm256_set1_pd(1e8);
    const __m256d low = _mm256_set1_pd(1e-6), high = _mm256_set1_pd(1 - 1e-6);
    // The sine shares e's sign in even half turns for e > 0, odd ones else.
    const __m256d wantOdd = e > 0 ? _mm256_setzero_pd() : _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
    int x = 0;
    for (; x + 4 <= count; x += 4)
    {
        const __m256d dx = _mm256_sub_pd(_mm256_add_pd(_mm256_set1_pd(x), columns), half);
        __m256d m = _mm256_add_pd(_mm256_sqrt_pd(_mm256_add_pd(rowSquare, _mm256_mul_pd(dx, dx))), one);
        // max(m, e) is m where m > e, else e: std::max(e, m).
        m = _mm256_max_pd(m, wave);
        const __m256d t = _mm256_div_pd(m, wave);
        const __m256d q = _mm256_mul_pd(t, _mm256_set1_pd(0.31830988618379067));
        const __m256d k = _mm256_floor_pd(q), r = _mm256_sub_pd(q, k);
        const __m256d halfK = _mm256_mul_pd(k, _mm256_set1_pd(0.5));
        const __m256d odd = _mm256_cmp_pd(halfK, _mm256_floor_pd(halfK), _CMP_NEQ_UQ);
        const __m256d sure = _mm256_and_pd(
            _mm256_and_pd(_mm256_cmp_pd(_mm256_andnot_pd(sign, q), limit, _CMP_LT_OQ),
                          _mm256_and_pd(_mm256_cmp_pd(r, low, _CMP_GT_OQ), _mm256_cmp_pd(r, high, _CMP_LT_OQ))),
            _mm256_cmp_pd(_mm256_xor_pd(odd, wantOdd), _mm256_setzero_pd(), _CMP_EQ_OQ));
        _mm256_storeu_pd(scales + x, one);
        const int open = ~_mm256_movemask_pd(sure) & 0xF;
        if (open)
        {
            alignas(32) double ms[4], ts[4];
            _mm256_store_pd(ms, m);
            _mm256_store_pd(ts, t);
            for (int lane = 0; lane < 4; ++lane)
                if (open & (1 << lane))
                    scales[x + lane] = RippleScale(ms[lane], ts[lane], e);
        }
    }
    RippleScalesPortable(dy2, halfWidth, e, count, scales, x);
}

// RippleSourcesPortable four columns at a time.
__attribute__((target("avx2"))) void RippleSourcesAvx2(int row, int width, int height, const double* scales,
                                                       double* xs, double* ys)
{
    const __m256d columns = _mm256_setr_pd(0, 1, 2, 3), zero = _mm256_setzero_pd();
    const __m256d w = _mm256_set1_pd(width), h = _mm256_set1_pd(height), y = _mm256_set1_pd(row);
    int x = 0;
    for (; x + 4 <= width; x += 4)
    {
        const __m256d f = _mm256_loadu_pd(scales + x), column = _mm256_add_pd(_mm256_set1_pd(x), columns);
        const __m256d sx = _mm256_mul_pd(column, f), sy = _mm256_mul_pd(y, f);
        const __m256d insideX = _mm256_and_pd(_mm256_cmp_pd(sx, zero, _CMP_GE_OQ), _mm256_cmp_pd(sx, w, _CMP_LT_OQ));
        const __m256d insideY = _mm256_and_pd(_mm256_cmp_pd(sy, zero, _CMP_GE_OQ), _mm256_cmp_pd(sy, h, _CMP_LT_OQ));
        _mm256_storeu_pd(xs + x, _mm256_blendv_pd(column, sx, insideX));
        _mm256_storeu_pd(ys + x, _mm256_blendv_pd(y, sy, insideY));
    }
    RippleSourcesPortable(row, width, height, scales, xs, ys, x);
}
#endif

void RippleScales(double dy2, double halfWidth, double e, int count, double* scales)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (imagemath::UseAvx2())
        return RippleScalesAvx2(dy2, halfWidth, e, count, scales);
#endif
    RippleScalesPortable(dy2, halfWidth, e, count, scales);
}

void RippleSources(int row, int width, int height, const double* scales, double* xs, double* ys)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (imagemath::UseAvx2())
        return RippleSourcesAvx2(row, width, height, scales, xs, ys);
#endif
    RippleSourcesPortable(row, width, height, scales, xs, ys);
}
} // namespace

wxImage CImageEx::CImageRipple::Process(wxImage& image, bool copySource)
{
    // In place, a pixel would read the pixels its row and the rows before changed.
    if (!copySource || m_Wave == 0)
        return RunInline(*this, image, copySource);
    std::unique_ptr<unsigned char[]> colours;
    unsigned char* target = BeginPassOverCopiedColours(image, colours);
    if (!target)
        return image;
    const unsigned char* source = colours.get();
    ParallelRows(m_Height, m_Width, [&](int first, int last) { ProcessRows(source, target, first, last); });
    return image;
}
void CImageEx::CImageRipple::ProcessRows(const unsigned char* source, unsigned char* target, int first,
                                         int last) const
{
    // The scale of a pixel depends on its squared distances from the centre
    // lines only: column x and column width - x, row y and row height - y
    // lie the same distance off them (exactly, in halves), so each scale is
    // computed once for those four pixels.
    const int width = m_Width, height = m_Height;
    const double e = m_Wave / 10.0;
    const double halfWidth = 0.5 * width, halfHeight = 0.5 * height;
    std::vector<double> scales(static_cast<size_t>(width)), xs(scales.size()), ys(scales.size());
    for (int y = first; y < last; ++y)
    {
        // Rows below the middle are done with their partner above.
        const int partner = height - y;
        if (partner < y)
            continue;
        const double dy = y - halfHeight;
        const double dy2 = dy * dy;
        RippleScales(dy2, halfWidth, e, std::min(width / 2 + 1, width), scales.data());
        for (int x = width / 2 + 1; x < width; ++x)
            scales[static_cast<size_t>(x)] = scales[static_cast<size_t>(width - x)];
        for (int k = 0; k < 2; ++k)
        {
            const int row = k == 0 ? y : partner;
            if (k == 1 && (partner >= height || partner == y))
                continue;
            RippleSources(row, width, height, scales.data(), xs.data(), ys.data());
            ClampBicubicRow(width, height, xs.data(), ys.data(), width, PixelAt(target, width, 0, row), source,
                            3 * width);
        }
    }
}
void CImageEx::CImageRipple::ProcessPixel(unsigned char* source, unsigned char* destination, int x, int y)
{
    // A wave of 0 has no ripple at all (and would divide by zero).
    if (m_Wave == 0)
        return;
    const double e = m_Wave / 10.0;
    double m = std::sqrt((y - 0.5 * m_Height) * (y - 0.5 * m_Height) + (x - 0.5 * m_Width) * (x - 0.5 * m_Width)) + 1;
    m = std::max(e, m);
    const double f = std::min(1.0, std::fabs((e * std::sin(m / e) + m) / m));
    double sx = x * f, sy = y * f;
    if (!(sx >= 0 && sx < m_Width))
        sx = x;
    if (!(sy >= 0 && sy < m_Height))
        sy = y;
    ClampBicubic(m_Width, m_Height, sx, sy, PixelAt(destination ? destination : source, m_Width, x, y), source,
                 3 * m_Width);
}

// ---- circle transforms ----------------------------------------------------------

namespace
{
// The source of the pixel at (cx - dx, cy - dy) of a circle transform,
// d = sqrt(dx^2 + dy^2) in single precision, computed as the pixel step
// computes it, with the library's angle functions.
void LibrarySource(int mode, double radius, float amount, int cx, int cy, long long dx, long long dy, double d,
                   int& sx, int& sy)
{
    double theta = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
    if (mode == 3)
    {
        sx = Trunc(std::fabs(theta * 2 * cx / 6.2831852));
        sy = Trunc(std::fabs(d * 2 * cy / radius));
        return;
    }
    double r = d;
    if (mode == 0)
        r = d * d / radius;
    else if (mode == 1)
        r = std::sqrt(d * radius);
    else
        theta += d / static_cast<double>(amount);
    sx = Trunc(static_cast<double>(cx) + Trunc(r * std::cos(theta)));
    sy = Trunc(static_cast<double>(cy) - Trunc(r * std::sin(theta)));
}

// A circle transform's rows, the source of each pixel from the angle
// stand-ins where their slack decides the truncated values, else from the
// library.
struct SCircleRows
{
    int mode;
    double radius;
    float amount;
    int cx, cy;
    long long width, height;
    const unsigned char* source;
    unsigned char* target;
};

// Fills offsets[x - x0] with the byte offset of the source of pixel x of row
// y, x0 <= x < x1, or -1 where the pixel stays; asks the processor to fetch
// each source.
// With mirror, the same for row cy + (cy - y) (not for the twirl): its
// pixels have the same distance and the opposite angle, and atan2, sine
// and cosine keep that symmetry exactly (the library works on the
// magnitudes and sets the sign), as the stand-ins do.
void CircleRowSources(const SCircleRows& c, long long y, long long x0, long long x1, long long* offsets,
                      long long* mirror)
{
    const int mode = c.mode, cx = c.cx, cy = c.cy;
    const double radius = c.radius, inverseRadius = 1 / c.radius;
    const float amount = c.amount;
    const double inverseAmount = 1 / static_cast<double>(amount);
    const long long width = c.width, height = c.height;
    const unsigned char* source = c.source;
    const long long dy = cy - y;
    const double fy = static_cast<double>(dy);
    auto place = [&](long long* row, long long x, int sx, int sy) {
        if (sx < 0 || sy < 0 || sx >= width || sy >= height)
            return;
        row[x - x0] = 3 * (sy * width + sx);
        __builtin_prefetch(source + row[x - x0]);
    };
    for (long long x = x0; x < x1; ++x)
    {
        offsets[x - x0] = -1;
        if (mirror)
            mirror[x - x0] = -1;
        const long long dx = cx - x;
        const long long squares = dx * dx + dy * dy;
        const double d = std::sqrt(static_cast<double>(static_cast<float>(squares)));
        if (!(d < radius))
            continue;
        const double fx = static_cast<double>(dx);
        // |(dx, dy)|: d itself while the single-precision sum is exact.
        const double length = squares < (1LL << 24) ? d : std::sqrt(fx * fx + fy * fy);
        if (squares == 0)
        {
            // The centre has no direction (and no mirror).
        }
        else if (mode == 3)
        {
            // The stand-in's angle and the library's are within 1e-13 of
            // the true angle, relatively: the column's value within 1e-11
            // of the library's. The mirror takes the same source.
            const double w = std::fabs(anglestandin::Atan2(fy, fx) * 2 * cx / 6.2831852);
            int sx;
            if (anglestandin::TruncWithin(w, w * 1e-11, sx))
            {
                const int sy = Trunc(std::fabs(d * 2 * cy / radius));
                place(offsets, x, sx, sy);
                if (mirror)
                    place(mirror, x, sx, sy);
                continue;
            }
        }
        else if (mode != 2)
        {
            // cos(atan2(dy, dx)) is dx / |(dx, dy)|: r times that is within
            // r * 1e-15 of the library's product, and scale = r / |(dx, dy)|
            // within a few ulps.
            const double scale = mode == 0 ? (d == length ? d : d * d / length) * inverseRadius
                                           : std::sqrt(d * radius) / length;
            const double slack = scale * length * 1e-12;
            int along, across, acrossMirror = 0;
            if (anglestandin::TruncWithin(scale * fx, slack, along) &&
                anglestandin::TruncWithin(scale * fy, slack, across) &&
                (!mirror || anglestandin::TruncWithin(-(scale * fy), slack, acrossMirror)))
            {
                const int sx = Trunc(static_cast<double>(cx) + along);
                place(offsets, x, sx, Trunc(static_cast<double>(cy) - across));
                if (mirror)
                    place(mirror, x, sx, Trunc(static_cast<double>(cy) - acrossMirror));
                continue;
            }
        }
        else
        {
            // The twirl adds turn = d / amount to the angle: the library's
            // sum is within an ulp of turns up to 1024 (2.3e-13) of the
            // true one, the stand-in's cosine and sine of it within 1e-15.
            const double turn = d * inverseAmount;
            if (std::fabs(turn) <= anglestandin::kSinCosLimit)
            {
                const double c0 = fx / length, s0 = fy / length;
                double s1, c1;
                anglestandin::SinCos(turn, s1, c1);
                const double slack = d * 1e-10;
                int along, across;
                if (anglestandin::TruncWithin(d * (c0 * c1 - s0 * s1), slack, along) &&
                    anglestandin::TruncWithin(d * (s0 * c1 + c0 * s1), slack, across))
                {
                    place(offsets, x, Trunc(static_cast<double>(cx) + along), Trunc(static_cast<double>(cy) - across));
                    continue;
                }
            }
        }
        // At the centre, or near an integer.
        int sx, sy;
        LibrarySource(mode, radius, amount, cx, cy, dx, dy, d, sx, sy);
        place(offsets, x, sx, sy);
        if (mirror && squares != 0)
        {
            LibrarySource(mode, radius, amount, cx, cy, dx, -dy, d, sx, sy);
            place(mirror, x, sx, sy);
        }
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// CircleRowSources four pixels at a time: the same distances (exact products and sums of whole numbers,
// the same roundings), the same stand-ins, the same slacks; the pixels the
// slack leaves open, and the centre, go to CircleRowSources; no mirror for
// the twirl. Needs
// |cx - x| and |cy - y| under 2^26, so the squares add up exactly, and the
// image under 2^30 pixels across.
__attribute__((target("avx2"))) void CircleRowSourcesAvx2(const SCircleRows& c, long long y, long long x0,
                                                          long long x1, long long* offsets, long long* mirror)
{
    const int mode = c.mode;
    const long long width = c.width, height = c.height;
    const double factor = anglestandin::SlackFactor();
    const __m256d radius = _mm256_set1_pd(c.radius), inverseRadius = _mm256_set1_pd(1 / c.radius);
    const __m256d fy = _mm256_set1_pd(static_cast<double>(c.cy - y));
    const __m256d signMask = _mm256_set1_pd(-0.0);
    const __m256d exactSquares = _mm256_set1_pd(static_cast<double>(1 << 24));
    const __m256d limit = _mm256_set1_pd(1073741824.0); // 2^30: sums with the centre stay ints
    const __m256i cxLanes = _mm256_set1_epi32(c.cx), cyLanes = _mm256_set1_epi32(c.cy);
    auto decide = [&](__m256d v, __m256d slack, __m128i& value) __attribute__((target("avx2"))) {
        const __m256d low = _mm256_sub_pd(v, slack), high = _mm256_add_pd(v, slack);
        const __m256d inRange = _mm256_and_pd(_mm256_cmp_pd(low, _mm256_sub_pd(_mm256_setzero_pd(), limit), _CMP_GT_OQ),
                                              _mm256_cmp_pd(high, limit, _CMP_LT_OQ));
        value = _mm256_cvttpd_epi32(low);
        const __m128i same = _mm_cmpeq_epi32(value, _mm256_cvttpd_epi32(high));
        return _mm256_movemask_pd(inRange) & _mm_movemask_ps(_mm_castsi128_ps(same));
    };
    long long x = x0;
    for (; x + 4 <= x1; x += 4)
    {
        const double first = static_cast<double>(c.cx - x);
        const __m256d fx = _mm256_set_pd(first - 3, first - 2, first - 1, first);
        const __m256d squares = _mm256_add_pd(_mm256_mul_pd(fx, fx), _mm256_mul_pd(fy, fy));
        const __m256d d = _mm256_sqrt_pd(_mm256_cvtps_pd(_mm256_cvtpd_ps(squares)));
        const int inside = _mm256_movemask_pd(_mm256_cmp_pd(d, radius, _CMP_LT_OQ));
        const int centre = _mm256_movemask_pd(_mm256_cmp_pd(squares, _mm256_setzero_pd(), _CMP_EQ_OQ));
        const __m256d length = _mm256_blendv_pd(_mm256_sqrt_pd(squares), d, _mm256_cmp_pd(squares, exactSquares, _CMP_LT_OQ));
        int decided = 0;
        alignas(16) int sx[4], sy[4], syMirror[4];
        if (mode == 3)
        {
            const __m256d ax = _mm256_andnot_pd(signMask, fx), ay = _mm256_andnot_pd(signMask, fy);
            const __m256d steep = _mm256_cmp_pd(ay, ax, _CMP_GT_OQ);
            const __m256d lo = _mm256_blendv_pd(ay, ax, steep), hi = _mm256_blendv_pd(ax, ay, steep);
            const __m128 ratio = _mm_div_ps(_mm256_cvtpd_ps(lo), _mm256_cvtpd_ps(hi));
            // (At the centre the ratio is not a number: kept to the table.)
            const __m128i i = _mm_min_epi32(
                _mm_max_epi32(_mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(ratio, _mm_set1_ps(16.0f)), _mm_set1_ps(0.5f))),
                              _mm_setzero_si128()),
                _mm_set1_epi32(16));
            const __m256d cs = _mm256_mul_pd(_mm256_cvtepi32_pd(i), _mm256_set1_pd(1.0 / 16));
            const __m256d u = _mm256_div_pd(_mm256_sub_pd(lo, _mm256_mul_pd(cs, hi)), _mm256_add_pd(hi, _mm256_mul_pd(cs, lo)));
            const __m256d u2 = _mm256_mul_pd(u, u);
            __m256d series = _mm256_set1_pd(1.0 / 13);
            for (double k : {1.0 / 11, 1.0 / 9, 1.0 / 7, 1.0 / 5, 1.0 / 3, 1.0})
                series = _mm256_sub_pd(_mm256_set1_pd(k), _mm256_mul_pd(u2, series));
            series = _mm256_mul_pd(u, series);
            __m256d a = _mm256_add_pd(_mm256_mask_i32gather_pd(_mm256_setzero_pd(), anglestandin::AtanSixteenths(), i,
                                                               _mm256_castsi256_pd(_mm256_set1_epi64x(-1)), 8), series);
            a = _mm256_blendv_pd(a, _mm256_sub_pd(_mm256_set1_pd(anglestandin::kHalfPi), a), steep);
            a = _mm256_blendv_pd(a, _mm256_sub_pd(_mm256_set1_pd(anglestandin::kPi), a),
                                 _mm256_cmp_pd(fx, _mm256_setzero_pd(), _CMP_LT_OQ));
            const __m256d w = _mm256_andnot_pd(
                signMask, _mm256_div_pd(_mm256_mul_pd(_mm256_mul_pd(a, _mm256_set1_pd(2)), _mm256_set1_pd(c.cx)),
                                        _mm256_set1_pd(6.2831852)));
            __m128i column;
            decided = decide(w, _mm256_mul_pd(w, _mm256_set1_pd(1e-11 * factor)), column);
            const __m256d row = _mm256_andnot_pd(
                signMask, _mm256_div_pd(_mm256_mul_pd(_mm256_mul_pd(d, _mm256_set1_pd(2)), _mm256_set1_pd(c.cy)), radius));
            decided &= _mm256_movemask_pd(_mm256_cmp_pd(row, limit, _CMP_LT_OQ));
            _mm_store_si128(reinterpret_cast<__m128i*>(sx), column);
            _mm_store_si128(reinterpret_cast<__m128i*>(sy), _mm256_cvttpd_epi32(row));
            _mm_store_si128(reinterpret_cast<__m128i*>(syMirror), _mm256_cvttpd_epi32(row));
        }
        else if (mode == 2)
        {
            // The twirl's stand-in: the cosine and sine of the angle plus
            // the turn, from those of the angle (dx and dy over the length)
            // and of the turn.
            const __m256d turn = _mm256_mul_pd(d, _mm256_set1_pd(1 / static_cast<double>(c.amount)));
            const int turnable = _mm256_movemask_pd(_mm256_cmp_pd(_mm256_andnot_pd(signMask, turn),
                                                                  _mm256_set1_pd(anglestandin::kSinCosLimit), _CMP_LE_OQ));
            const __m256d k = _mm256_round_pd(_mm256_mul_pd(turn, _mm256_set1_pd(0x1.45f306dc9c883p-1)),
                                              _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
            const __m256d r = _mm256_sub_pd(_mm256_sub_pd(turn, _mm256_mul_pd(k, _mm256_set1_pd(0x1.921fb544p+0))),
                                            _mm256_mul_pd(k, _mm256_set1_pd(0x1.0b4611a626331p-34)));
            const __m256d r2 = _mm256_mul_pd(r, r);
            __m256d sinSeries = _mm256_set1_pd(1.0 / 355687428096000);
            for (double f : {1.0 / 1307674368000, 1.0 / 6227020800, 1.0 / 39916800, 1.0 / 362880, 1.0 / 5040,
                             1.0 / 120, 1.0 / 6, 1.0})
                sinSeries = _mm256_sub_pd(_mm256_set1_pd(f), _mm256_mul_pd(r2, sinSeries));
            sinSeries = _mm256_mul_pd(r, sinSeries);
            __m256d cosSeries = _mm256_set1_pd(1.0 / 6402373705728000);
            for (double f : {1.0 / 20922789888000, 1.0 / 87178291200, 1.0 / 479001600, 1.0 / 3628800, 1.0 / 40320,
                             1.0 / 720, 1.0 / 24, 0.5, 1.0})
                cosSeries = _mm256_sub_pd(_mm256_set1_pd(f), _mm256_mul_pd(r2, cosSeries));
            // The quadrant: odd ones swap sine and cosine, the sine is
            // negative in the last two, the cosine in the middle two.
            const __m256i quadrant = _mm256_cvtepi32_epi64(_mm256_cvtpd_epi32(k));
            const __m256i three = _mm256_set1_epi64x(3);
            const __m256i q = _mm256_and_si256(quadrant, three);
            const __m256d odd = _mm256_castsi256_pd(_mm256_cmpeq_epi64(_mm256_and_si256(q, _mm256_set1_epi64x(1)),
                                                                       _mm256_set1_epi64x(1)));
            const __m256d sineNegative = _mm256_castsi256_pd(
                _mm256_cmpeq_epi64(_mm256_and_si256(q, _mm256_set1_epi64x(2)), _mm256_set1_epi64x(2)));
            const __m256d cosineNegative = _mm256_castsi256_pd(_mm256_cmpeq_epi64(
                _mm256_and_si256(_mm256_add_epi64(q, _mm256_set1_epi64x(1)), _mm256_set1_epi64x(2)),
                _mm256_set1_epi64x(2)));
            __m256d s1 = _mm256_blendv_pd(sinSeries, cosSeries, odd), c1 = _mm256_blendv_pd(cosSeries, sinSeries, odd);
            s1 = _mm256_xor_pd(s1, _mm256_and_pd(sineNegative, signMask));
            c1 = _mm256_xor_pd(c1, _mm256_and_pd(cosineNegative, signMask));
            const __m256d c0 = _mm256_div_pd(fx, length), s0 = _mm256_div_pd(fy, length);
            const __m256d cosine = _mm256_sub_pd(_mm256_mul_pd(c0, c1), _mm256_mul_pd(s0, s1));
            const __m256d sine = _mm256_add_pd(_mm256_mul_pd(s0, c1), _mm256_mul_pd(c0, s1));
            const __m256d slack = _mm256_mul_pd(d, _mm256_set1_pd(1e-10 * factor));
            __m128i along, across;
            decided = turnable & decide(_mm256_mul_pd(d, cosine), slack, along) &
                      decide(_mm256_mul_pd(d, sine), slack, across);
            _mm_store_si128(reinterpret_cast<__m128i*>(sx), _mm_add_epi32(_mm256_castsi256_si128(cxLanes), along));
            _mm_store_si128(reinterpret_cast<__m128i*>(sy), _mm_sub_epi32(_mm256_castsi256_si128(cyLanes), across));
            _mm_store_si128(reinterpret_cast<__m128i*>(syMirror), _mm_setzero_si128());
        }
        else
        {
            const __m256d scale =
                mode == 0 ? _mm256_mul_pd(_mm256_blendv_pd(_mm256_div_pd(_mm256_mul_pd(d, d), length), d,
                                                           _mm256_cmp_pd(d, length, _CMP_EQ_OQ)),
                                          inverseRadius)
                          : _mm256_div_pd(_mm256_sqrt_pd(_mm256_mul_pd(d, radius)), length);
            const __m256d slack = _mm256_mul_pd(_mm256_mul_pd(scale, length), _mm256_set1_pd(1e-12 * factor));
            const __m256d across = _mm256_mul_pd(scale, fy);
            __m128i along, acrossInt, acrossMirror;
            decided = decide(_mm256_mul_pd(scale, fx), slack, along) & decide(across, slack, acrossInt) &
                      decide(_mm256_xor_pd(across, signMask), slack, acrossMirror);
            _mm_store_si128(reinterpret_cast<__m128i*>(sx), _mm_add_epi32(_mm256_castsi256_si128(cxLanes), along));
            _mm_store_si128(reinterpret_cast<__m128i*>(sy), _mm_sub_epi32(_mm256_castsi256_si128(cyLanes), acrossInt));
            _mm_store_si128(reinterpret_cast<__m128i*>(syMirror),
                            _mm_sub_epi32(_mm256_castsi256_si128(cyLanes), acrossMirror));
        }
        for (int k = 0; k < 4; ++k)
        {
            const long long at = x + k - x0;
            offsets[at] = -1;
            if (mirror)
                mirror[at] = -1;
            if (!(inside >> k & 1))
                continue;
            if ((centre >> k & 1) || !(decided >> k & 1))
            {
                CircleRowSources(c, y, x + k, x + k + 1, offsets + at, mirror ? mirror + at : nullptr);
                continue;
            }
            if (sx[k] >= 0 && sx[k] < width)
            {
                if (sy[k] >= 0 && sy[k] < height)
                {
                    offsets[at] = 3 * (sy[k] * width + sx[k]);
                    __builtin_prefetch(c.source + offsets[at]);
                }
                if (mirror && syMirror[k] >= 0 && syMirror[k] < height)
                    mirror[at] = 3 * (syMirror[k] * width + sx[k]);
            }
        }
    }
    if (x < x1)
        CircleRowSources(c, y, x, x1, offsets + (x - x0), mirror ? mirror + (x - x0) : nullptr);
}
#endif
} // namespace

wxImage CImageEx::CImageCircleTransform::Process(wxImage& image, bool copySource)
{
    // The last modes use no angle.
    if (!copySource || m_Mode < 0 || m_Mode > 3)
        return RunInline(*this, image, copySource);
    std::unique_ptr<unsigned char[]> colours;
    unsigned char* destination = BeginPassOverCopiedColours(image, colours);
    if (!destination)
        return image;
    // The pixels that keep their colour keep the picture's own.
    const SCircleRows rows{m_Mode,   static_cast<double>(m_Radius), m_Amount,        m_CenterX,
                           m_CenterY, m_Width,                      m_Height,        colours.get(),
                           destination};
    // The sources of a row first, then their pixels: the fetches of far
    // apart sources then overlap instead of each waiting behind the
    // arithmetic of the pixels before it.
    const bool vector = UseAvx2() && std::llabs(rows.cx) + rows.width < (1LL << 26) && rows.width < (1LL << 30) &&
                        rows.height < (1LL << 30);
    if (m_Mode == 2)
    {
        // The twirl turns the pixels farther out by more, so the sources of
        // a row's pixels lie far apart on a spiral, while those of the
        // pixels above and below one another lie close by: it goes down
        // strips of 32 pixels (in the effect benchmark some 15 % faster than
        // whole rows; 16 or 64 do about as well).
        const long long stripWidth = 32;
        const long long strips = (rows.width + stripWidth - 1) / stripWidth;
        ParallelRows(static_cast<int>(strips), static_cast<int>(stripWidth * rows.height), [&rows, vector](int first, int last) {
            long long offsets[stripWidth];
            for (long long strip = first; strip < last; ++strip)
            {
                const long long x0 = strip * stripWidth, x1 = std::min(rows.width, x0 + stripWidth);
                for (long long y = 0; y < rows.height; ++y)
                {
#if defined(__x86_64__) && defined(__GNUC__)
                    if (vector && std::llabs(rows.cy - y) < (1LL << 26))
                        CircleRowSourcesAvx2(rows, y, x0, x1, offsets, nullptr);
                    else
#endif
                        CircleRowSources(rows, y, x0, x1, offsets, nullptr);
                    unsigned char* out = rows.target + 3 * (rows.width * y + x0);
                    for (long long x = x0; x < x1; ++x, out += 3)
                        if (offsets[x - x0] >= 0)
                            std::memcpy(out, rows.source + offsets[x - x0], 3);
                }
            }
        });
        return image;
    }
    // A row below the centre is done with its mirror above.
    ParallelRows(m_Height, m_Width, [&rows, vector](int first, int last) {
        const long long width = rows.width, height = rows.height, cy = rows.cy;
        std::vector<long long> offsets(static_cast<size_t>(width)), mirror(offsets.size());
        const unsigned char* source = rows.source;
        for (long long y = first; y < last; ++y)
        {
            const long long dy = cy - y, partner = cy + dy;
            if (dy < 0 && cy - dy >= 0 && cy - dy < height && cy + dy >= 0)
                continue;
            const bool withMirror = dy > 0 && partner >= 0 && partner < height;
#if defined(__x86_64__) && defined(__GNUC__)
            if (vector && std::llabs(cy - y) < (1LL << 26))
                CircleRowSourcesAvx2(rows, y, 0, width, offsets.data(), withMirror ? mirror.data() : nullptr);
            else
#endif
                CircleRowSources(rows, y, 0, width, offsets.data(), withMirror ? mirror.data() : nullptr);
            // The two rows' pixels side by side: the cylinder's mirror takes
            // the same source.
            unsigned char* out = rows.target + 3 * width * y;
            const long long* sources = offsets.data();
            if (withMirror)
            {
                unsigned char* outMirror = rows.target + 3 * width * partner;
                const long long* mirrorSources = mirror.data();
                for (long long x = 0; x < width; ++x)
                {
                    if (sources[x] >= 0)
                        std::memcpy(out + 3 * x, source + sources[x], 3);
                    if (mirrorSources[x] >= 0)
                        std::memcpy(outMirror + 3 * x, source + mirrorSources[x], 3);
                }
            }
            else
                for (long long x = 0; x < width; ++x)
                    if (sources[x] >= 0)
                        std::memcpy(out + 3 * x, source + sources[x], 3);
        }
    });
    return image;
}
void CImageEx::CImageCircleTransform::ProcessPixel(unsigned char* source, unsigned char* destination, int x,
                                                   int y)
{
    const long long dx = static_cast<long long>(m_CenterX) - x, dy = static_cast<long long>(m_CenterY) - y;
    const double d = std::sqrt(static_cast<double>(static_cast<float>(dx * dx + dy * dy)));
    if (!(d < m_Radius))
        return;
    double theta = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
    const double radius = m_Radius;
    double r = 0;
    int sx, sy;
    if (m_Mode == 3)
    {
        sx = Trunc(std::fabs(theta * 2 * m_CenterX / 6.2831852));
        sy = Trunc(std::fabs(d * 2 * m_CenterY / radius));
    }
    else if (m_Mode >= 4)
    {
        sx = x + (x % 32) - 16;
        sy = y;
    }
    else
    {
        if (m_Mode == 0)
            r = d * d / radius;
        else if (m_Mode == 1)
            r = std::sqrt(d * radius);
        else if (m_Mode == 2)
        {
            r = d;
            theta += d / static_cast<double>(m_Amount);
        }
        sx = Trunc(static_cast<double>(m_CenterX) + Trunc(r * std::cos(theta)));
        sy = Trunc(static_cast<double>(m_CenterY) - Trunc(r * std::sin(theta)));
    }
    if (sx < 0 || sy < 0 || sx >= m_Width || sy >= m_Height)
        return;
    CopyPixel(source, destination ? destination : source, m_Width, sx, sy, x, y);
}

// ---- splash, jitter, diffuse ------------------------------------------------------

CImageEx::CImageSplash::CImageSplash(int size) : m_Size(ClampInt(size, 1, 1000))
{
}
wxImage CImageEx::CImageSplash::Process(wxImage& image, bool copySource)
{
    if (!copySource)
        return RunInline(*this, image, false);
    std::unique_ptr<unsigned char[]> colours;
    unsigned char* destination = BeginPassOverCopiedColours(image, colours);
    if (!destination)
        return image;
    const int width = m_Width, height = m_Height, size = m_Size;
    ScatterRows(colours.get(), destination, width, height, 2, [=](int x, int y, const int* n, int& sx, int& sy) {
        sx = ClampInt(x + n[0] % size - size / 2, 0, width - 1);
        sy = ClampInt(y + n[1] % size - size / 2, 0, height - 1);
    });
    return image;
}
void CImageEx::CImageSplash::ProcessPixel(unsigned char* source, unsigned char* destination, int x, int y)
{
    const int a = std::rand();
    const int b = std::rand();
    const int sx = ClampInt(x + a % m_Size - m_Size / 2, 0, m_Width - 1);
    const int sy = ClampInt(y + b % m_Size - m_Size / 2, 0, m_Height - 1);
    CopyPixel(source, destination ? destination : source, m_Width, sx, sy, x, y);
}

CImageEx::CImageJitter::CImageJitter(int distance) : m_Distance(ClampInt(distance, -100000, 100000))
{
}
wxImage CImageEx::CImageJitter::Process(wxImage& image, bool copySource)
{
    if (!copySource)
        return RunInline(*this, image, false);
    std::unique_ptr<unsigned char[]> colours;
    unsigned char* destination = BeginPassOverCopiedColours(image, colours);
    if (!destination)
        return image;
    const int width = m_Width, height = m_Height, distance = m_Distance;
    ScatterRows(colours.get(), destination, width, height, 2, [=](int x, int y, const int* n, int& sx, int& sy) {
        const float fa = static_cast<float>(n[0]) * kTwoPowMinus31;
        const float fb = static_cast<float>(n[1]) * kTwoPowMinus31;
        sy = y + Trunc(2.0 * distance * (static_cast<double>(fb) - 0.5));
        sx = x + Trunc(2.0 * distance * (static_cast<double>(fa) - 0.5));
        if (sx < 0 || sy < 0 || sx >= width || sy >= height)
        {
            sx = x;
            sy = y;
        }
    });
    return image;
}
void CImageEx::CImageJitter::ProcessPixel(unsigned char* source, unsigned char* destination, int x, int y)
{
    const int a = std::rand();
    const int b = std::rand();
    const float fa = static_cast<float>(a) * kTwoPowMinus31;
    const float fb = static_cast<float>(b) * kTwoPowMinus31;
    int sy = y + Trunc(2.0 * m_Distance * (static_cast<double>(fb) - 0.5));
    int sx = x + Trunc(2.0 * m_Distance * (static_cast<double>(fa) - 0.5));
    if (sx < 0 || sy < 0 || sx >= m_Width || sy >= m_Height)
    {
        sx = x;
        sy = y;
    }
    CopyPixel(source, destination ? destination : source, m_Width, sx, sy, x, y);
}

CImageEx::CImageDiffuse::CImageDiffuse(int amount) : m_Amount(ClampInt(amount, -1000000, 1000000))
{
}
wxImage CImageEx::CImageDiffuse::Process(wxImage& image, bool copySource)
{
    // (The shifts are stored in 16 bits.)
    if (copySource || m_Amount > 32767 || m_Amount < -32767)
        return RunInline(*this, image, copySource);
    wxImage unused;
    BeginPass(image, false, unused);
    if (!image.IsOk())
        return image;
    // The pixel step works in place, in rows: a pixel whose source comes
    // before it takes the colour that pixel ended with, any other the
    // source's own. So a pixel ends with the colour of the first pixel of
    // its chain of sources that does not come before the one it is taken
    // for, as the picture was: each pixel of a band's first rows follows its
    // chain on its own, on several threads, from the shifts drawn beforehand
    // in the step's order; the band's later rows take their colours from
    // the rows above them, as the step does.
    unsigned char* data = image.GetData();
    const int width = m_Width, height = m_Height;
    const int amount = m_Amount;
    const int half = amount >= 0 ? amount / 2 : -((-amount + 1) / 2); // floor of amount / 2
    const size_t rowPixels = static_cast<size_t>(width);
    const size_t count = rowPixels * static_cast<size_t>(height);
    std::unique_ptr<int16_t[]> shifts(new int16_t[count]);
    // The shift of each remainder of a number by 101; the farthest back a
    // shift goes.
    int16_t shiftOf[101];
    int back = 0;
    for (int k = 0; k < 101; ++k)
    {
        shiftOf[k] = static_cast<int16_t>(Trunc(amount * (k / 100.0) - half));
        back = std::max(back, -static_cast<int>(shiftOf[k]));
    }
    {
        const size_t blockRows = std::max<size_t>(1, std::min<size_t>(height, (size_t(1) << 20) / rowPixels));
        std::unique_ptr<int[]> numbers(new int[rowPixels * blockRows]);
        CSharedRandom random;
        for (int y0 = 0; y0 < height; y0 += static_cast<int>(blockRows))
        {
            const int rows = static_cast<int>(std::min<size_t>(blockRows, static_cast<size_t>(height - y0)));
            random.Draw(numbers.get(), rowPixels * static_cast<size_t>(rows));
            ParallelRows(rows, width, [&](int first, int last) {
                int16_t* o = shifts.get() + rowPixels * static_cast<size_t>(y0 + first);
                const int* n = numbers.get() + rowPixels * static_cast<size_t>(first);
                const size_t pixels = rowPixels * static_cast<size_t>(last - first);
                for (size_t i = 0; i < pixels; ++i)
                    o[i] = shiftOf[n[i] % 101];
            });
        }
    }
    std::unique_ptr<unsigned char[]> original(new unsigned char[3 * count]);
    ParallelRows(height, width, [&](int first, int last) {
        const size_t from = 3 * rowPixels * static_cast<size_t>(first);
        std::memcpy(original.get() + from, data + from, 3 * rowPixels * static_cast<size_t>(last - first));
    });
    // Below the first rows of a band a pixel's source that comes before it
    // lies in the band's rows above, which hold their final colours: it
    // takes that colour, no chain to follow.
    ParallelRows(height, width, [&](int first, int last) {
        for (int y = first; y < last; ++y)
        {
            unsigned char* d = data + 3 * rowPixels * static_cast<size_t>(y);
            if (y >= first + back)
            {
                const int16_t* o = shifts.get() + static_cast<size_t>(y) * rowPixels;
                const unsigned char* later = original.get() + 3 * rowPixels * static_cast<size_t>(y);
                for (int x = 0; x < width; ++x, d += 3)
                {
                    const int shift = o[x];
                    // A shift that would leave the image (or land on column or row 0) is dropped.
                    const int nx = x + shift, ny = y + shift;
                    const int sx = (nx > 0 && nx < width) ? nx - x : 0;
                    const int sy = (ny > 0 && ny < height) ? shift : 0;
                    const bool before = sy < 0 || (sy == 0 && sx < 0);
                    const std::ptrdiff_t offset = 3 * (static_cast<std::ptrdiff_t>(sy) * width + sx);
                    const unsigned char* s = (before ? d - 3 * static_cast<std::ptrdiff_t>(x) : later) + 3 * x + offset;
                    d[0] = s[0];
                    d[1] = s[1];
                    d[2] = s[2];
                }
                continue;
            }
            for (int x = 0; x < width; ++x, d += 3)
            {
                int ax = x, ay = y;
                int sx, sy;
                for (;;)
                {
                    const int o = shifts[static_cast<size_t>(ay) * rowPixels + static_cast<size_t>(ax)];
                    // A shift that would leave the image (or land on column or row 0) is dropped.
                    const long long nx = static_cast<long long>(ax) + o, ny = static_cast<long long>(ay) + o;
                    sx = (nx > 0 && nx < width) ? static_cast<int>(nx) : ax;
                    sy = (ny > 0 && ny < height) ? static_cast<int>(ny) : ay;
                    if (sy > ay || (sy == ay && sx >= ax))
                        break;
                    ax = sx;
                    ay = sy;
                }
                const unsigned char* s = original.get() + 3 * (static_cast<size_t>(sy) * rowPixels + static_cast<size_t>(sx));
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            }
        }
    });
    return EndPass(image, false, unused);
}
void CImageEx::CImageDiffuse::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    const int a = std::rand();
    const int half = m_Amount >= 0 ? m_Amount / 2 : -((-m_Amount + 1) / 2); // floor of amount / 2
    const int o = Trunc(m_Amount * ((a % 101) / 100.0) - half);
    const long long nx = static_cast<long long>(x) + o, ny = static_cast<long long>(y) + o;
    // A shift that would leave the image (or land on column or row 0) is dropped.
    const int sx = (nx > 0 && nx < m_Width) ? static_cast<int>(nx) : x;
    const int sy = (ny > 0 && ny < m_Height) ? static_cast<int>(ny) : y;
    CopyPixel(source, source, m_Width, sx, sy, x, y);
}

// ---- pixelate ------------------------------------------------------------------

CImageEx::CImagePixelate::CImagePixelate(int size) : m_Size(ClampInt(size, 2, 65536))
{
}
BRISEL_FAST_PROCESS(CImagePixelate)
void CImageEx::CImagePixelate::ProcessPixel(unsigned char* source, unsigned char* destination, int x, int y)
{
    // Cells of the block outside the image count as the block's corner pixel.
    const int x1 = static_cast<int>(std::min<long long>(m_Width, static_cast<long long>(x) + m_Size));
    const int y1 = static_cast<int>(std::min<long long>(m_Height, static_cast<long long>(y) + m_Size));
    long long sum[3] = {0, 0, 0};
    for (int sy = y; sy < y1; ++sy)
    {
        const unsigned char* p = PixelAt(source, m_Width, x, sy);
        for (int sx = x; sx < x1; ++sx, p += 3)
        {
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
        }
    }
    const long long cells = static_cast<long long>(m_Size) * m_Size;
    const long long outside = cells - static_cast<long long>(x1 - x) * (y1 - y);
    const unsigned char* corner = PixelAt(source, m_Width, x, y);
    unsigned char average[3];
    for (int c = 0; c < 3; ++c)
        average[c] = static_cast<unsigned char>((sum[c] + outside * corner[c]) / cells);
    unsigned char* target = destination ? destination : source;
    for (int sy = y; sy < y1; ++sy)
    {
        unsigned char* d = PixelAt(target, m_Width, x, sy);
        for (int sx = x; sx < x1; ++sx, d += 3)
        {
            d[0] = average[0];
            d[1] = average[1];
            d[2] = average[2];
        }
    }
}

// ---- the operations ----------------------------------------------------------------

bool CImageEx::Ripple(int wave)
{
    CImageRipple filter(wave);
    return RunFilter(filter, true);
}

bool CImageEx::CircleTransform(int mode, int radius, float amount)
{
    if (!HasPixels())
        return false;
    const int cx = GetWidth() / 2, cy = GetHeight() / 2;
    if (radius == 0)
        radius = Trunc(std::sqrt(static_cast<double>(cx) * cx + static_cast<double>(cy) * cy));
    if (amount == 0 || !std::isfinite(amount))
        amount = 1;
    CImageCircleTransform filter(mode, radius, amount, cx, cy);
    return RunFilter(filter, true);
}

bool CImageEx::FishEye(double strength)
{
    if (!HasPixels() || strength == 0 || !std::isfinite(strength))
        return false;
    const int width = GetWidth(), height = GetHeight();
    const double k = strength * 0.001;
    const double radius = std::min(width, height) / 2;
    // A picture under 2 pixels across has no lens to bend.
    if (radius < 1)
        return true;
    const double lens = radius / std::log(std::fabs(k) * radius + 1);
    wxImage result = m_Image.Copy();
    const unsigned char* source = m_Image.GetData();
    unsigned char* target = result.GetData();
    const int cx = width / 2, cy = height / 2;
    ParallelRows(height, width, [&](int first, int last) {
        for (int y = first; y < last; ++y)
        {
            const double dy = y - cy;
            const double dy2 = dy * dy;
            for (int x = 0; x < width; ++x)
            {
                const double dx = x - cx;
                const double d = std::sqrt(dx * dx + dy2);
                if (d > radius)
                    continue;
                const double theta = std::atan2(dy, dx);
                const double r = k > 0 ? (std::exp(d / lens) - 1) / k : std::log(1 - d * k) * lens;
                const int sx = ClampInt(Trunc(cx + static_cast<double>(Trunc(std::cos(theta) * r))), 0, width - 1);
                const int sy = ClampInt(Trunc(cy + static_cast<double>(Trunc(r * std::sin(theta)))), 0, height - 1);
                CopyPixel(source, target, width, sx, sy, x, y);
            }
        }
    });
    m_Image = result;
    return true;
}

bool CImageEx::Splash(int size)
{
    if (!HasPixels())
        return false;
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    CImageSplash filter(size);
    return RunFilter(filter, true);
}

bool CImageEx::Jitter(int distance)
{
    CImageJitter filter(distance);
    return RunFilter(filter, true);
}

bool CImageEx::Diffuse(int amount)
{
    CImageDiffuse filter(amount);
    return RunFilter(filter, false);
}

bool CImageEx::Pixelate(int size)
{
    CImagePixelate filter(size);
    return RunFilter(filter, true);
}
