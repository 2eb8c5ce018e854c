#include "imaging/NeighbourhoodFilters.h"

#include "imaging/ImageMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

// The loops below want gcc's full vectoriser whatever the build's level;
// clang has no such attribute per function, and its own level serves.
#ifndef BRISEL_LOOPS_AT_O3
#if defined(__GNUC__) && !defined(__clang__)
#define BRISEL_LOOPS_AT_O3 __attribute__((optimize("O3")))
#else
#define BRISEL_LOOPS_AT_O3
#endif
#endif

using namespace imagemath;

namespace
{
// Window sizes beyond this are refused: they only come from damaged data and
// would make a pass take hours.
constexpr int kMaxWindow = 31;

// Black for a colour that is not set; the colour is read, never copied (a
// copy would share its data with the caller's across threads).
void ColourBytes(const wxColour& colour, unsigned char* out)
{
    const bool ok = colour.IsOk();
    out[0] = ok ? colour.Red() : 0;
    out[1] = ok ? colour.Green() : 0;
    out[2] = ok ? colour.Blue() : 0;
}
} // namespace

#define BRISEL_FAST_PROCESS(Class)                                                                 \
    wxImage CImageEx::Class::Process(wxImage& image, bool copySource)                              \
    {                                                                                              \
        return RunInline(*this, image, copySource);                                                \
    }

// ---- whole rows of weighted taps ------------------------------------------------

namespace
{
// One tap of a row's sums: the bytes it reads, lined up with the output
// bytes, and its weight.
struct STap
{
    const unsigned char* bytes;
    int weight;
};

// The bytes of a chunk of a row processed at a time: its sums stay in the
// first-level cache.
constexpr int kChunk = 1024;

// sums[i] = the taps' weighted bytes at i, for i < count (at most kChunk).
#define BRISEL_SUM_TAPS_BODY                                                                       \
    {                                                                                              \
        const unsigned char* __restrict p = taps[0].bytes;                                         \
        const int w = taps[0].weight;                                                              \
        for (int i = 0; i < count; ++i)                                                            \
            sums[i] = w * p[i];                                                                    \
        for (int t = 1; t < n; ++t)                                                                \
        {                                                                                          \
            const unsigned char* __restrict q = taps[t].bytes;                                     \
            const int v = taps[t].weight;                                                          \
            for (int i = 0; i < count; ++i)                                                        \
                sums[i] += v * q[i];                                                               \
        }                                                                                          \
    }
BRISEL_LOOPS_AT_O3 void SumTapsPortable(int* __restrict sums, const STap* taps, int n, int count)
    BRISEL_SUM_TAPS_BODY
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) BRISEL_LOOPS_AT_O3 void SumTapsAvx2(int* __restrict sums, const STap* taps, int n,
                                                                 int count) BRISEL_SUM_TAPS_BODY
#endif
#undef BRISEL_SUM_TAPS_BODY

void SumTaps(int* sums, const STap* taps, int n, int count)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (UseAvx2())
    {
        SumTapsAvx2(sums, taps, n, count);
        return;
    }
#endif
    SumTapsPortable(sums, taps, n, count);
}

// The bytes of sums: bias plus the sum's quotient by the divisor truncated
// toward zero (the sum itself for divisor 0), limited to 0...255, and
// inverted (255 - v) when asked. The quotient comes from the reciprocal in
// single precision: for sums below 2^21 in size, (|sum| + 1/2) / |divisor|
// lies at least 1/2 / |divisor| from a whole number, and the product's
// error is below 1/4 / |divisor|.
#define BRISEL_QUOTIENT_BODY                                                                       \
    {                                                                                              \
        if (divisor == 0)                                                                          \
        {                                                                                          \
            for (int i = 0; i < count; ++i)                                                        \
            {                                                                                      \
                int v = bias + sums[i];                                                            \
                v = v < 0 ? 0 : (v > 255 ? 255 : v);                                               \
                out[i] = static_cast<unsigned char>(invert ^ v);                                   \
            }                                                                                      \
            return;                                                                                \
        }                                                                                          \
        const int sign = divisor < 0 ? -1 : 1;                                                     \
        const float reciprocal = 1.0f / static_cast<float>(divisor < 0 ? -divisor : divisor);      \
        for (int i = 0; i < count; ++i)                                                            \
        {                                                                                          \
            const int s = sums[i];                                                                 \
            const int magnitude = s < 0 ? -s : s;                                                  \
            const int q = static_cast<int>((static_cast<float>(magnitude) + 0.5f) * reciprocal);   \
            int v = bias + (s < 0 ? -q : q) * sign;                                                \
            v = v < 0 ? 0 : (v > 255 ? 255 : v);                                                   \
            out[i] = static_cast<unsigned char>(invert ^ v);                                       \
        }                                                                                          \
    }
BRISEL_LOOPS_AT_O3 void QuotientsPortable(unsigned char* __restrict out, const int* __restrict sums,
                                                       int count, int divisor, int bias, int invert)
    BRISEL_QUOTIENT_BODY
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) BRISEL_LOOPS_AT_O3 void QuotientsAvx2(unsigned char* __restrict out,
                                                                   const int* __restrict sums, int count,
                                                                   int divisor, int bias, int invert)
    BRISEL_QUOTIENT_BODY
#endif
#undef BRISEL_QUOTIENT_BODY

// invert: 0, or 255 to store 255 - v.
void Quotients(unsigned char* out, const int* sums, int count, int divisor, int bias, int invert)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (UseAvx2())
    {
        QuotientsAvx2(out, sums, count, divisor, bias, invert);
        return;
    }
#endif
    QuotientsPortable(out, sums, count, divisor, bias, invert);
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same sums and quotients, 16 bytes at a time, for sums of at most
// 32767 in size (weights of at most 128 in all): returns the bytes done,
// a multiple of 16.
__attribute__((target("avx2"))) int WindowRowAvx2(unsigned char* out, const STap* taps, int n, int count, int divisor,
                                                int bias, int invert)
{
    const __m256i flip = _mm256_set1_epi8(static_cast<char>(invert));
    const __m256i bias16 = _mm256_set1_epi16(static_cast<short>(bias));
    const __m256i bias32 = _mm256_set1_epi32(bias);
    const bool negativeDivisor = divisor < 0;
    const __m256 reciprocal = _mm256_set1_ps(divisor != 0 ? 1.0f / static_cast<float>(negativeDivisor ? -divisor : divisor) : 1.0f);
    const __m256 half = _mm256_set1_ps(0.5f);
    __m256i weights[kMaxWindow * kMaxWindow];
    for (int t = 0; t < n; ++t)
        weights[t] = _mm256_set1_epi16(static_cast<short>(taps[t].weight));
    int i = 0;
    for (; i + 16 <= count; i += 16)
    {
        __m256i acc = _mm256_setzero_si256();
        for (int t = 0; t < n; ++t)
        {
            const __m256i v = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(taps[t].bytes + i)));
            acc = _mm256_add_epi16(acc, _mm256_mullo_epi16(v, weights[t]));
        }
        __m256i words;
        if (divisor == 0)
            words = _mm256_adds_epi16(acc, bias16);
        else
        {
            __m256i halves[2];
            for (int k = 0; k < 2; ++k)
            {
                const __m256i s = _mm256_cvtepi16_epi32(k == 0 ? _mm256_castsi256_si128(acc) : _mm256_extracti128_si256(acc, 1));
                const __m256 magnitude = _mm256_cvtepi32_ps(_mm256_abs_epi32(s));
                __m256i q = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_add_ps(magnitude, half), reciprocal));
                q = _mm256_sign_epi32(q, s);
                if (negativeDivisor)
                    q = _mm256_sub_epi32(_mm256_setzero_si256(), q);
                halves[k] = _mm256_add_epi32(q, bias32);
            }
            words = _mm256_permute4x64_epi64(_mm256_packs_epi32(halves[0], halves[1]), 0xD8);
        }
        const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(words, words), 0xD8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm256_castsi256_si128(_mm256_xor_si256(bytes, flip)));
    }
    return i;
}
#endif

// The largest size of a weighted sum of bytes: whether it stays below 2^21
// (exact quotients in single precision, no overflow in the int sums).
bool SmallSums(const std::vector<int>& kernel)
{
    long long total = 0;
    for (int weight : kernel)
        total += weight < 0 ? -static_cast<long long>(weight) : weight;
    return total * 255 < (1LL << 21);
}

// The interior columns x in [h, width - h) of a row of an n x n window
// into the row's bytes out: the sums of the kernel's weights, then their
// quotients. rows[r] is the row r - h rows away.
void WindowRowInterior(const unsigned char* const* rows, unsigned char* out, int width, const int* kernel, int n,
                       int divisor, int bias, int invert, int* sums)
{
    const int h = n / 2;
    const int begin = 3 * h, end = 3 * (width - h);
    STap taps[kMaxWindow * kMaxWindow];
    long long weights = 0;
    for (int k = 0; k < n * n; ++k)
        weights += kernel[k] < 0 ? -static_cast<long long>(kernel[k]) : kernel[k];
    const bool shortSums = weights <= 128 && bias >= -32768 && bias <= 32767;
    for (int from = begin; from < end; from += kChunk)
    {
        const int count = std::min(kChunk, end - from);
        int t = 0;
        for (int r = 0; r < n; ++r)
        {
            const unsigned char* row = rows[r] + from;
            for (int c = 0; c < n; ++c)
                if (kernel[r * n + c] != 0)
                    taps[t++] = STap{row + 3 * (c - h), kernel[r * n + c]};
        }
        if (t == 0)
            taps[t++] = STap{rows[h] + from, 0};
        int done = 0;
#if defined(__x86_64__) && defined(__GNUC__)
        if (shortSums && UseAvx2())
            done = WindowRowAvx2(out + from, taps, t, count, divisor, bias, invert);
        if (done == count)
            continue;
        for (int k = 0; k < t; ++k)
            taps[k].bytes += done;
#endif
        SumTaps(sums, taps, t, count - done);
        Quotients(out + from + done, sums, count - done, divisor, bias, invert);
    }
}
} // namespace

namespace
{
// Rewrites the rows of an RGB picture in place, in bands on all cores:
// compute(y, rows, out) puts the new bytes of row y in out from rows[k], the
// row y - reach + k as it was before the pass (for a row outside the
// picture the nearest row inside; the filter knows y to skip them). The
// rows next to a band, which the bands beside it change, are kept before
// any band starts, and each band keeps the rows it has changed as long as
// it needs them. Each band makes its own state with makeState() and hands
// it to compute(state, y, rows, out) for its rows in order.
template <class MakeState, class F>
void RewriteRowsWithState(unsigned char* data, int width, int height, int reach, int cost,
                          const MakeState& makeState, const F& compute)
{
    const size_t rowBytes = 3 * static_cast<size_t>(width);
    std::vector<std::vector<unsigned char>> above(static_cast<size_t>(height)), below(static_cast<size_t>(height));
    ParallelRows(height, width * std::max(1, cost),
        [&](int first, int last) {
            above[first].assign(data + rowBytes * static_cast<size_t>(std::max(0, first - reach)),
                                data + rowBytes * static_cast<size_t>(first));
            below[first].assign(data + rowBytes * static_cast<size_t>(last),
                                data + rowBytes * static_cast<size_t>(std::min(height, last + reach)));
        },
        [&](int first, int last) {
            const int slots = reach + 1;
            std::vector<unsigned char> ring(rowBytes * static_cast<size_t>(slots)), out(rowBytes);
            std::vector<const unsigned char*> rows(2 * static_cast<size_t>(reach) + 1);
            const int top = std::max(0, first - reach);
            auto state = makeState();
            for (int y = first; y < last; ++y)
            {
                for (int k = 0; k <= 2 * reach; ++k)
                {
                    const int r = ClampInt(y - reach + k, 0, height - 1);
                    const unsigned char* p;
                    if (r < first)
                        p = above[first].data() + rowBytes * static_cast<size_t>(r - top);
                    else if (r < y)
                        p = ring.data() + rowBytes * static_cast<size_t>(r % slots);
                    else if (r < last)
                        p = data + rowBytes * static_cast<size_t>(r);
                    else
                        p = below[first].data() + rowBytes * static_cast<size_t>(r - last);
                    rows[k] = p;
                }
                compute(state, y, rows.data(), out.data());
                unsigned char* row = data + rowBytes * static_cast<size_t>(y);
                std::memcpy(ring.data() + rowBytes * static_cast<size_t>(y % slots), row, rowBytes);
                std::memcpy(row, out.data(), rowBytes);
            }
        });
}

template <class F>
void RewriteRows(unsigned char* data, int width, int height, int reach, int cost, const F& compute)
{
    RewriteRowsWithState(data, width, height, reach, cost, [] { return 0; },
                         [&](int, int y, const unsigned char* const* rows, unsigned char* out) { compute(y, rows, out); });
}

// The image's colour bytes for a pass that changes them in place, its own
// (a picture shared with another image is copied first, as a pass into a
// copy would leave the other image's pixels as they were).
unsigned char* OwnBytes(wxImage& image)
{
    if (image.GetRefData() && image.GetRefData()->GetRefCount() > 1)
        image.UnShare();
    return image.GetData();
}
} // namespace

// ---- convolution ---------------------------------------------------------------

CImageEx::CImageKernel::CImageKernel(const std::vector<int>& kernel, int size, int divisor, int bias)
    : m_Kernel(kernel), m_Size(ClampInt(size, 1, kMaxWindow)), m_Divisor(divisor), m_Bias(bias)
{
    m_Kernel.resize(static_cast<size_t>(m_Size) * m_Size, 0);
}
namespace
{
// The quotient of the kernel's sum truncated toward zero, as the integer
// division gives it, from the divisor's reciprocal: |sum| + 1/2 over the
// divisor lies at least 1/2 / divisor from a whole number, far more than
// the rounding of a double product of sums below 2^40.
struct SKernelQuotient
{
    explicit SKernelQuotient(int divisor)
        : m_Divisor(divisor), m_Negative(divisor < 0),
          m_Reciprocal(divisor != 0 ? 1.0 / std::fabs(static_cast<double>(divisor)) : 1.0)
    {
    }
    long long operator()(long long sum) const
    {
        if (m_Divisor == 0)
            return sum;
        const bool negative = (sum < 0) != m_Negative;
        const long long magnitude = static_cast<long long>((static_cast<double>(sum < 0 ? -sum : sum) + 0.5) * m_Reciprocal);
        return negative ? -magnitude : magnitude;
    }
    int m_Divisor;
    bool m_Negative;
    double m_Reciprocal;
};

// The rows y of a kernel of side n (fixed at compile time when N > 0) over
// the interior columns, where no column is clamped; the pixel step does the
// rest.
template <int N>
void KernelRows(CImageEx::CImageKernel& filter, const unsigned char* source, unsigned char* destination, int first,
                int last)
{
    const int n = N > 0 ? N : filter.m_Size;
    const int h = n / 2;
    const int W = filter.m_Width, H = filter.m_Height;
    const int* kernel = filter.m_Kernel.data();
    const SKernelQuotient quotient(filter.m_Divisor);
    const int bias = filter.m_Bias;
    const unsigned char* rows[31];
    for (int y = first; y < last; ++y)
    {
        for (int r = 0; r < n; ++r)
            rows[r] = source + 3 * static_cast<size_t>(W) * static_cast<size_t>(ClampInt(y + r - h, 0, H - 1));
        unsigned char* d = destination + 3 * static_cast<size_t>(W) * static_cast<size_t>(y);
        const int from = std::min(h, W), to = std::max(from, W - h);
        for (int x = 0; x < from; ++x)
            filter.CImageEx::CImageKernel::ProcessPixel(const_cast<unsigned char*>(source), destination, x, y);
        for (int x = from; x < to; ++x)
        {
            int sum0 = 0, sum1 = 0, sum2 = 0;
            for (int r = 0; r < n; ++r)
            {
                const unsigned char* p = rows[r] + 3 * (x - h);
                const int* weights = kernel + r * n;
                for (int c = 0; c < n; ++c, p += 3)
                {
                    const int w = weights[c];
                    sum0 += w * p[0];
                    sum1 += w * p[1];
                    sum2 += w * p[2];
                }
            }
            unsigned char* out = d + 3 * x;
            out[0] = ClampByte(bias + quotient(sum0));
            out[1] = ClampByte(bias + quotient(sum1));
            out[2] = ClampByte(bias + quotient(sum2));
        }
        for (int x = to; x < W; ++x)
            filter.CImageEx::CImageKernel::ProcessPixel(const_cast<unsigned char*>(source), destination, x, y);
    }
}
} // namespace

wxImage CImageEx::CImageKernel::Process(wxImage& image, bool copySource)
{
    // Sums that stay well inside an int, into a copy: whole rows at a time.
    long long largest = 0;
    for (int weight : m_Kernel)
        largest = std::max(largest, weight < 0 ? -static_cast<long long>(weight) : static_cast<long long>(weight));
    const long long biasSize = m_Bias < 0 ? -static_cast<long long>(m_Bias) : m_Bias;
    if (!copySource || largest * m_Size * m_Size * 255 >= (1LL << 30) || biasSize >= (1LL << 30))
        return RunInline(*this, image, copySource);
    if (SmallSums(m_Kernel) && image.IsOk())
    {
        // In place, whole rows of the interior in vectors, the edges pixel by pixel.
        wxImage unused;
        BeginPass(image, false, unused);
        const int h = m_Size / 2, n = m_Size, width = m_Width, height = m_Height;
        const int* kernel = m_Kernel.data();
        const int bias = m_Bias, divisor = m_Divisor;
        RewriteRows(OwnBytes(image), width, height, h, n, [&](int y, const unsigned char* const* rows, unsigned char* out) {
            thread_local std::vector<int> sums;
            sums.resize(kChunk);
            (void)y;
            auto edge = [&](int x) {
                long long sum[3] = {0, 0, 0};
                for (int r = 0; r < n; ++r)
                    for (int c = 0; c < n; ++c)
                    {
                        const long long w = kernel[r * n + c];
                        const unsigned char* p = rows[r] + 3 * ClampInt(x + c - h, 0, width - 1);
                        sum[0] += w * p[0];
                        sum[1] += w * p[1];
                        sum[2] += w * p[2];
                    }
                for (int c = 0; c < 3; ++c)
                    out[3 * x + c] = ClampByte(bias + (divisor != 0 ? sum[c] / divisor : sum[c]));
            };
            const int from = std::min(h, width), to = std::max(from, width - h);
            for (int x = 0; x < from; ++x)
                edge(x);
            if (from < to)
                WindowRowInterior(rows, out, width, kernel, n, divisor, bias, 0, sums.data());
            for (int x = to; x < width; ++x)
                edge(x);
        });
        return image;
    }
    wxImage copy;
    unsigned char* destination = BeginPass(image, copySource, copy);
    if (!image.IsOk() || !destination)
        return image;
    const unsigned char* source = image.GetData();
    ParallelRows(m_Height, m_Width * m_Size, [&](int first, int last) {
        if (m_Size == 3)
            KernelRows<3>(*this, source, destination, first, last);
        else
            KernelRows<0>(*this, source, destination, first, last);
    });
    return EndPass(image, copySource, copy);
}
void CImageEx::CImageKernel::ProcessPixel(unsigned char* source, unsigned char* destination, int x, int y)
{
    const int h = m_Size / 2;
    long long sum[3] = {0, 0, 0};
    for (int row = 0; row < m_Size; ++row)
    {
        const int sy = ClampInt(y + row - h, 0, m_Height - 1);
        for (int col = 0; col < m_Size; ++col)
        {
            const int sx = ClampInt(x + col - h, 0, m_Width - 1);
            const long long w = m_Kernel[static_cast<size_t>(row) * m_Size + col];
            const unsigned char* p = PixelAt(source, m_Width, sx, sy);
            sum[0] += w * p[0];
            sum[1] += w * p[1];
            sum[2] += w * p[2];
        }
    }
    unsigned char* d = PixelAt(destination ? destination : source, m_Width, x, y);
    for (int c = 0; c < 3; ++c)
        d[c] = ClampByte(m_Bias + (m_Divisor != 0 ? sum[c] / m_Divisor : sum[c]));
}

// ---- edge and erode ---------------------------------------------------------------

CImageEx::CImageEdge::CImageEdge(int size) : m_Size(ClampInt(size, 1, kMaxWindow))
{
}
namespace
{
// The smallest and largest bytes of an n x n window over a row's interior
// bytes [begin, end), the taps lined up with the output bytes.
#define BRISEL_WINDOW_EXTREMES_BODY                                                                \
    {                                                                                              \
        for (int i = 0; i < count; ++i)                                                            \
            low[i] = high[i] = taps[0][i];                                                         \
        for (int t = 1; t < n; ++t)                                                                \
        {                                                                                          \
            const unsigned char* __restrict p = taps[t];                                           \
            for (int i = 0; i < count; ++i)                                                        \
            {                                                                                      \
                low[i] = std::min(low[i], p[i]);                                                   \
                high[i] = std::max(high[i], p[i]);                                                 \
            }                                                                                      \
        }                                                                                          \
    }
BRISEL_LOOPS_AT_O3 void WindowExtremesPortable(const unsigned char* const* taps, int n, int count,
                                                            unsigned char* __restrict low,
                                                            unsigned char* __restrict high) BRISEL_WINDOW_EXTREMES_BODY
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) BRISEL_LOOPS_AT_O3 void WindowExtremesAvx2(const unsigned char* const* taps, int n,
                                                                        int count, unsigned char* __restrict low,
                                                                        unsigned char* __restrict high)
    BRISEL_WINDOW_EXTREMES_BODY
#endif
#undef BRISEL_WINDOW_EXTREMES_BODY

// Rewrites the picture in place with a window of size x size pixels (rows
// and columns clamped) from their smallest and largest channel bytes:
// combine(low, high) gives the new byte.
template <class F>
void WindowExtremesPass(wxImage& image, int width, int height, int size, const F& combine)
{
    const int h = size / 2;
    RewriteRows(OwnBytes(image), width, height, h, size * size, [&](int y, const unsigned char* const* rows, unsigned char* out) {
        (void)y;
        // The window's rows are y - h ... y - h + size - 1.
        auto pixel = [&](int x) {
            int mn[3] = {255, 255, 255}, mx[3] = {0, 0, 0};
            for (int r = 0; r < size; ++r)
                for (int c = 0; c < size; ++c)
                {
                    const unsigned char* p = rows[r] + 3 * ClampInt(x + c - h, 0, width - 1);
                    for (int k = 0; k < 3; ++k)
                    {
                        mn[k] = std::min<int>(mn[k], p[k]);
                        mx[k] = std::max<int>(mx[k], p[k]);
                    }
                }
            for (int k = 0; k < 3; ++k)
                out[3 * x + k] = combine(mn[k], mx[k]);
        };
        // Columns x - h ... x - h + size - 1 all inside for x in [h, width - size + h].
        const int from = std::min(h, width), to = std::max(from, width - size + h + 1);
        for (int x = 0; x < from; ++x)
            pixel(x);
        if (from < to)
        {
            const unsigned char* taps[kMaxWindow * kMaxWindow];
            int n = 0;
            for (int r = 0; r < size; ++r)
                for (int c = 0; c < size; ++c)
                    taps[n++] = rows[r] + 3 * (from + c - h);
            thread_local std::vector<unsigned char> low, high;
            const int count = 3 * (to - from);
            low.resize(static_cast<size_t>(count));
            high.resize(static_cast<size_t>(count));
#if defined(__x86_64__) && defined(__GNUC__)
            if (UseAvx2())
                WindowExtremesAvx2(taps, n, count, low.data(), high.data());
            else
#endif
                WindowExtremesPortable(taps, n, count, low.data(), high.data());
            unsigned char* d = out + 3 * from;
            for (int i = 0; i < count; ++i)
                d[i] = combine(low[i], high[i]);
        }
        for (int x = to; x < width; ++x)
            pixel(x);
    });
}
} // namespace

wxImage CImageEx::CImageEdge::Process(wxImage& image, bool copySource)
{
    if (!copySource || !image.IsOk())
        return RunInline(*this, image, copySource);
    wxImage unused;
    BeginPass(image, false, unused);
    WindowExtremesPass(image, m_Width, m_Height, m_Size,
                       [](int low, int high) { return static_cast<unsigned char>(255 - (high - low)); });
    return image;
}
void CImageEx::CImageEdge::ProcessPixel(unsigned char* source, unsigned char* destination, int x, int y)
{
    const int h = m_Size / 2;
    int mn[3] = {255, 255, 255}, mx[3] = {0, 0, 0};
    for (int row = 0; row < m_Size; ++row)
    {
        const int sy = ClampInt(y + row - h, 0, m_Height - 1);
        for (int col = 0; col < m_Size; ++col)
        {
            const unsigned char* p = PixelAt(source, m_Width, ClampInt(x + col - h, 0, m_Width - 1), sy);
            for (int c = 0; c < 3; ++c)
            {
                mn[c] = std::min<int>(mn[c], p[c]);
                mx[c] = std::max<int>(mx[c], p[c]);
            }
        }
    }
    unsigned char* d = PixelAt(destination ? destination : source, m_Width, x, y);
    for (int c = 0; c < 3; ++c)
        d[c] = static_cast<unsigned char>(255 - (mx[c] - mn[c]));
}

CImageEx::CImageErode::CImageErode(int size) : m_Size(ClampInt(size, 1, kMaxWindow))
{
}
wxImage CImageEx::CImageErode::Process(wxImage& image, bool copySource)
{
    if (!copySource || !image.IsOk())
        return RunInline(*this, image, copySource);
    wxImage unused;
    BeginPass(image, false, unused);
    WindowExtremesPass(image, m_Width, m_Height, m_Size, [](int low, int) { return static_cast<unsigned char>(low); });
    return image;
}
void CImageEx::CImageErode::ProcessPixel(unsigned char* source, unsigned char* destination, int x, int y)
{
    const int h = m_Size / 2;
    int mn[3] = {255, 255, 255};
    for (int row = 0; row < m_Size; ++row)
    {
        const int sy = ClampInt(y + row - h, 0, m_Height - 1);
        for (int col = 0; col < m_Size; ++col)
        {
            const unsigned char* p = PixelAt(source, m_Width, ClampInt(x + col - h, 0, m_Width - 1), sy);
            for (int c = 0; c < 3; ++c)
                mn[c] = std::min<int>(mn[c], p[c]);
        }
    }
    unsigned char* d = PixelAt(destination ? destination : source, m_Width, x, y);
    for (int c = 0; c < 3; ++c)
        d[c] = static_cast<unsigned char>(mn[c]);
}

// ---- correlation, Sobel --------------------------------------------------------------

CImageEx::CImageCorrelation::CImageCorrelation(const std::vector<int>& kernel, int size, bool red,
                                               bool blue, bool green, bool all)
    : m_Kernel(kernel), m_Size(ClampInt(size, 1, kMaxWindow)), m_Red(red), m_Blue(blue), m_Green(green),
      m_All(all)
{
    m_Kernel.resize(static_cast<size_t>(m_Size) * m_Size, 0);
}
namespace
{
// The correlation of pixel (x, y): the weights at positions inside the
// picture, their sum divided by the size of those weights when above 1.
// rows[i] is the row y + i - size / 2 (any pointer for a row outside).
void CorrelatePixel(const unsigned char* const* rows, int width, int height, const int* kernel, int size, int x,
                    int y, long long* sum)
{
    const int h = size / 2;
    sum[0] = sum[1] = sum[2] = 0;
    long long weights = 0;
    for (int i = 0; i < size; ++i)
    {
        const int sy = y + i - h;
        if (sy < 0 || sy >= height)
            continue;
        for (int j = 0; j < size; ++j)
        {
            const int sx = x + j - h;
            if (sx < 0 || sx >= width)
                continue;
            const long long k = kernel[static_cast<size_t>(i) * size + j];
            const unsigned char* p = rows[i] + 3 * static_cast<size_t>(sx);
            sum[0] += k * p[0];
            sum[1] += k * p[1];
            sum[2] += k * p[2];
            weights += k;
        }
    }
    const long long divisor = weights < 0 ? -weights : weights;
    if (divisor > 1)
        for (int c = 0; c < 3; ++c)
            sum[c] /= divisor;
}

// The pointers to rows y - size / 2 ... of a whole picture, clamped.
void PictureRows(const unsigned char* source, int width, int height, int size, int y, const unsigned char** rows)
{
    for (int i = 0; i < size; ++i)
        rows[i] = source + 3 * static_cast<size_t>(width) * static_cast<size_t>(ClampInt(y + i - size / 2, 0, height - 1));
}

// The correlation of every channel of a row into out, the interior in
// vectors: invert 255 stores 255 - v.
void CorrelateRow(const unsigned char* const* rows, unsigned char* out, int width, int height, int y,
                  const int* kernel, int size, int divisor, int invert, int* sums)
{
    const int h = size / 2;
    auto edge = [&](int x) {
        long long sum[3];
        CorrelatePixel(rows, width, height, kernel, size, x, y, sum);
        for (int c = 0; c < 3; ++c)
            out[3 * x + c] = static_cast<unsigned char>(invert ^ ClampByte(sum[c]));
    };
    const bool inside = y >= h && y < height - h;
    const int from = inside ? std::min(h, width) : width;
    const int to = inside ? std::max(from, width - h) : width;
    for (int x = 0; x < from; ++x)
        edge(x);
    if (from < to)
        WindowRowInterior(rows, out, width, kernel, size, divisor, 0, invert, sums);
    for (int x = to; x < width; ++x)
        edge(x);
}

// The divisor of the interior, where every weight counts.
int InteriorDivisor(const std::vector<int>& kernel)
{
    long long total = 0;
    for (int weight : kernel)
        total += weight;
    const long long size = total < 0 ? -total : total;
    return size > 1 ? static_cast<int>(size) : 0;
}
} // namespace

wxImage CImageEx::CImageCorrelation::Process(wxImage& image, bool copySource)
{
    if (!copySource || !(m_All || (m_Red && m_Green && m_Blue)) || !SmallSums(m_Kernel))
    {
        wxImage result = RunInline(*this, image, copySource);
        if (m_Negative && result.IsOk())
        {
            unsigned char* p = result.GetData();
            const size_t count = 3 * static_cast<size_t>(result.GetWidth()) * static_cast<size_t>(result.GetHeight());
            for (size_t i = 0; i < count; ++i)
                p[i] = static_cast<unsigned char>(255 - p[i]);
        }
        return result;
    }
    wxImage unused;
    BeginPass(image, false, unused);
    if (!image.IsOk())
        return image;
    const int width = m_Width, height = m_Height, size = m_Size, invert = m_Negative ? 255 : 0;
    const int divisor = InteriorDivisor(m_Kernel);
    const int* kernel = m_Kernel.data();
    RewriteRows(OwnBytes(image), width, height, size / 2, size,
                [&](int y, const unsigned char* const* rows, unsigned char* out) {
        thread_local std::vector<int> sums;
        sums.resize(kChunk);
        CorrelateRow(rows, out, width, height, y, kernel, size, divisor, invert, sums.data());
    });
    return image;
}
void CImageEx::CImageCorrelation::ProcessPixel(unsigned char* source, unsigned char* destination, int x,
                                               int y)
{
    long long sum[3];
    const unsigned char* rows[kMaxWindow];
    PictureRows(source, m_Width, m_Height, m_Size, y, rows);
    CorrelatePixel(rows, m_Width, m_Height, m_Kernel.data(), m_Size, x, y, sum);
    const unsigned char* s = PixelAt(source, m_Width, x, y);
    unsigned char* d = PixelAt(destination ? destination : source, m_Width, x, y);
    const bool flags[3] = {m_Red || m_All, m_Green || m_All, m_Blue || m_All};
    for (int c = 0; c < 3; ++c)
        d[c] = flags[c] ? ClampByte(sum[c]) : s[c];
}

namespace
{
// The Sobel magnitude of the two gradients' bytes, as the pixel step
// computes it, for both directions of the result.
struct SSobelTable
{
    explicit SSobelTable(bool invert) : values(256 * 256)
    {
        for (int gx = 0; gx < 256; ++gx)
            for (int gy = 0; gy < 256; ++gy)
            {
                const double m = std::min(255.0, std::sqrt(static_cast<double>(gx) * gx + static_cast<double>(gy) * gy));
                values[static_cast<size_t>(gx) * 256 + gy] =
                    static_cast<unsigned char>(invert ? static_cast<int>(255 - m) : static_cast<int>(m));
            }
    }
    std::vector<unsigned char> values;
};

const std::vector<int> kSobelHorizontal = {-1, 0, 1, -2, 0, 2, -1, 0, 1};
const std::vector<int> kSobelVertical = {1, 2, 1, 0, 0, 0, -1, -2, -1};
} // namespace

void SobelRows(unsigned char* data, int width, int height, bool invert,
               const std::function<void(int y, const unsigned char* row, unsigned char* edges)>& finish)
{
    // Both gradients of a row, then their magnitude, in place.
    static const SSobelTable inverted(true), straight(false);
    const unsigned char* table = (invert ? inverted : straight).values.data();
    RewriteRows(data, width, height, 1, finish ? 4 : 3, [&](int y, const unsigned char* const* rows, unsigned char* out) {
        thread_local std::vector<int> sums;
        thread_local std::vector<unsigned char> gx, gy;
        sums.resize(kChunk);
        gx.resize(3 * static_cast<size_t>(width));
        gy.resize(gx.size());
        CorrelateRow(rows, gx.data(), width, height, y, kSobelHorizontal.data(), 3, 0, 0, sums.data());
        CorrelateRow(rows, gy.data(), width, height, y, kSobelVertical.data(), 3, 0, 0, sums.data());
        for (size_t i = 0; i < gx.size(); ++i)
            out[i] = table[static_cast<size_t>(gx[i]) * 256 + gy[i]];
        if (finish)
            finish(y, rows[1], out);
    });
}

wxImage CImageEx::CImageSobel::Process(wxImage& image, bool)
{
    if (!image.IsOk())
        return image;
    wxImage unused;
    BeginPass(image, false, unused);
    SobelRows(OwnBytes(image), m_Width, m_Height, m_Invert, nullptr);
    return image;
}
void CImageEx::CImageSobel::ProcessPixel(unsigned char* source, unsigned char* destination, int x, int y)
{
    const unsigned char* gx = PixelAt(m_HorizontalData, m_Width, x, y);
    const unsigned char* gy = PixelAt(m_VerticalData, m_Width, x, y);
    unsigned char* d = PixelAt(destination ? destination : source, m_Width, x, y);
    for (int c = 0; c < 3; ++c)
    {
        const double m = std::min(255.0, std::sqrt(static_cast<double>(gx[c]) * gx[c] +
                                                   static_cast<double>(gy[c]) * gy[c]));
        d[c] = static_cast<unsigned char>(m_Invert ? static_cast<int>(255 - m) : static_cast<int>(m));
    }
}

// ---- median ----------------------------------------------------------------------------

CImageEx::CImageMedian::CImageMedian(int size)
    : m_Size(ClampInt(size, 1, kMaxWindow)), m_Half(m_Size / 2), m_Rest(m_Size - m_Size / 2),
      m_Window(static_cast<size_t>(m_Size) * m_Size)
{
}
namespace
{
// For a row of 3 x 3 windows of keys (rows of width + 2 keys, the ends
// repeated): the middle key of each window, how many of its nine keys
// equal it and the position of the first of them.
#define BRISEL_MIDDLE_KEYS_BODY                                                                    \
    {                                                                                              \
        for (int x = 0; x < width; ++x)                                                            \
        {                                                                                          \
            unsigned char v[9];                                                                    \
            for (int r = 0; r < 3; ++r)                                                            \
                for (int c = 0; c < 3; ++c)                                                        \
                    v[3 * r + c] = rows[r][x + c];                                                 \
            unsigned char low[3], mid[3], high[3];                                                 \
            for (int r = 0; r < 3; ++r)                                                            \
            {                                                                                      \
                const unsigned char a = v[3 * r], b = v[3 * r + 1], c = v[3 * r + 2];              \
                const unsigned char lo = std::min(a, b), hi = std::max(a, b);                      \
                low[r] = std::min(lo, c);                                                          \
                high[r] = std::max(hi, c);                                                         \
                mid[r] = std::max(lo, std::min(hi, c));                                            \
            }                                                                                      \
            const unsigned char lowMax = std::max(std::max(low[0], low[1]), low[2]);               \
            const unsigned char highMin = std::min(std::min(high[0], high[1]), high[2]);           \
            const unsigned char m0 = std::min(mid[0], mid[1]), m1 = std::max(mid[0], mid[1]);      \
            const unsigned char midMid = std::max(m0, std::min(m1, mid[2]));                       \
            const unsigned char l0 = std::min(lowMax, midMid), l1 = std::max(lowMax, midMid);      \
            const unsigned char m = std::max(l0, std::min(l1, highMin));                           \
            unsigned char n = 0, at = 9;                                                           \
            for (int i = 8; i >= 0; --i)                                                           \
            {                                                                                      \
                const unsigned char same = v[i] == m;                                              \
                n = static_cast<unsigned char>(n + same);                                          \
                at = same ? static_cast<unsigned char>(i) : at;                                    \
            }                                                                                      \
            count[x] = n;                                                                          \
            first[x] = at;                                                                         \
        }                                                                                          \
    }
BRISEL_LOOPS_AT_O3 void MiddleKeysPortable(const unsigned char* const* rows, int width,
                                                        unsigned char* __restrict count,
                                                        unsigned char* __restrict first) BRISEL_MIDDLE_KEYS_BODY
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) BRISEL_LOOPS_AT_O3 void MiddleKeysAvx2(const unsigned char* const* rows, int width,
                                                                    unsigned char* __restrict count,
                                                                    unsigned char* __restrict first)
    BRISEL_MIDDLE_KEYS_BODY
#endif
#undef BRISEL_MIDDLE_KEYS_BODY

void MiddleKeys(const unsigned char* const* rows, int width, unsigned char* count, unsigned char* first)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (UseAvx2())
    {
        MiddleKeysAvx2(rows, width, count, first);
        return;
    }
#endif
    MiddleKeysPortable(rows, width, count, first);
}

// For the same windows: how their nine keys compare, as for each key the
// number of keys of its window below it, four bits a key, the first eight in
// low and the ninth in high. The library's selection compares keys and
// nothing else, so two windows of the same order have their middle chosen at
// the same position.
#define BRISEL_WINDOW_ORDERS_BODY                                                                  \
    {                                                                                              \
        for (int x = 0; x < width; ++x)                                                            \
        {                                                                                          \
            unsigned char v[9];                                                                    \
            for (int r = 0; r < 3; ++r)                                                            \
                for (int c = 0; c < 3; ++c)                                                        \
                    v[3 * r + c] = rows[r][x + c];                                                 \
            unsigned packed = 0;                                                                   \
            for (int i = 0; i < 8; ++i)                                                            \
            {                                                                                      \
                unsigned below = 0;                                                                \
                for (int j = 0; j < 9; ++j)                                                        \
                    below += v[j] < v[i];                                                          \
                packed |= below << (4 * i);                                                        \
            }                                                                                      \
            unsigned char last = 0;                                                                \
            for (int j = 0; j < 8; ++j)                                                            \
                last = static_cast<unsigned char>(last + (v[j] < v[8]));                           \
            low[x] = packed;                                                                       \
            high[x] = last;                                                                        \
        }                                                                                          \
    }
BRISEL_LOOPS_AT_O3 void WindowOrdersPortable(const unsigned char* const* rows, int width,
                                             unsigned* __restrict low, unsigned char* __restrict high)
    BRISEL_WINDOW_ORDERS_BODY
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) BRISEL_LOOPS_AT_O3 void WindowOrdersAvx2(const unsigned char* const* rows, int width,
                                                                      unsigned* __restrict low,
                                                                      unsigned char* __restrict high)
    BRISEL_WINDOW_ORDERS_BODY
#endif
#undef BRISEL_WINDOW_ORDERS_BODY

void WindowOrders(const unsigned char* const* rows, int width, unsigned* low, unsigned char* high)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (UseAvx2())
    {
        WindowOrdersAvx2(rows, width, low, high);
        return;
    }
#endif
    WindowOrdersPortable(rows, width, low, high);
}

// The positions the selection chose for the window orders a band has met,
// one order a slot (a later order of the same slot takes its place). No
// order has a count of 15, so the empty slots match none.
class CMiddleChoices
{
public:
    static constexpr int Bits = 14;
    CMiddleChoices() : m_Orders(size_t{1} << Bits, ~0ULL), m_Positions(size_t{1} << Bits) {}
    // The slot of an order, and whether it holds that order's position.
    size_t Slot(unsigned long long order) const { return (order * 0x9E3779B97F4A7C15ULL) >> (64 - Bits); }
    bool Holds(size_t slot, unsigned long long order) const { return m_Orders[slot] == order; }
    int Position(size_t slot) const { return m_Positions[slot]; }
    void Keep(size_t slot, unsigned long long order, int position)
    {
        m_Orders[slot] = order;
        m_Positions[slot] = static_cast<unsigned char>(position);
    }

private:
    std::vector<unsigned long long> m_Orders;
    std::vector<unsigned char> m_Positions;
};
} // namespace

wxImage CImageEx::CImageMedian::Process(wxImage& image, bool copySource)
{
    if (!copySource || m_Size != 3 || !image.IsOk())
        return RunInline(*this, image, copySource);
    wxImage unused;
    BeginPass(image, false, unused);
    const int W = m_Width, H = m_Height;
    const size_t W0 = static_cast<size_t>(W);
    // The keys of the picture, each computed once, in rows with their ends
    // repeated once. (The plane is filled on several threads; a vector
    // would first clear it on one.)
    unsigned char* data = OwnBytes(image);
    const size_t padded = W0 + 2;
    const std::unique_ptr<unsigned char[]> keyRows(new unsigned char[padded * static_cast<size_t>(H)]);
    ParallelRows(H, W, [&](int first, int last) {
        for (int y = first; y < last; ++y)
        {
            const unsigned char* p = data + 3 * W0 * static_cast<size_t>(y);
            unsigned char* k = keyRows.get() + padded * static_cast<size_t>(y) + 1;
            for (size_t i = 0; i < W0; ++i, p += 3)
                k[i] = static_cast<unsigned char>((306 * p[0] + 601 * p[1] + 117 * p[2]) >> 10);
            k[-1] = k[0];
            k[W0] = k[W0 - 1];
        }
    });
    // Smooth pictures have equal keys in nearly every window but few orders
    // of their keys: each band asks the selection once an order.
    struct SMedianBand
    {
        CMiddleChoices choices;
        std::vector<unsigned char> count, firstSame, high;
        std::vector<unsigned> low;
    };
    RewriteRowsWithState(data, W, H, 1, 9, [&] {
        SMedianBand band;
        band.count.resize(W0);
        band.firstSame.resize(W0);
        band.high.resize(W0);
        band.low.resize(W0);
        return band;
    }, [&](SMedianBand& band, int y, const unsigned char* const* rows, unsigned char* out) {
        const unsigned char* keys[3];
        const unsigned char* paddedKeys[3];
        for (int r = 0; r < 3; ++r)
        {
            const size_t row = static_cast<size_t>(ClampInt(y + r - 1, 0, H - 1));
            keys[r] = keyRows.get() + padded * row + 1;
            paddedKeys[r] = keyRows.get() + padded * row;
        }
        // Where one key alone is the middle one, its pixel is the median.
        const unsigned char* count = band.count.data();
        const unsigned char* firstSame = band.firstSame.data();
        MiddleKeys(paddedKeys, W, band.count.data(), band.firstSame.data());
        WindowOrders(paddedKeys, W, band.low.data(), band.high.data());
        for (int x = 0; x < W; ++x)
        {
            const int columns[3] = {std::max(0, x - 1), x, std::min(W - 1, x + 1)};
            if (count[x] == 1)
            {
                const int i = firstSame[x];
                const unsigned char* p = rows[i / 3] + 3 * static_cast<size_t>(columns[i % 3]);
                out[3 * x] = p[0];
                out[3 * x + 1] = p[1];
                out[3 * x + 2] = p[2];
                continue;
            }
            const unsigned long long order = band.low[x] | static_cast<unsigned long long>(band.high[x]) << 32;
            const size_t slot = band.choices.Slot(order);
            if (band.choices.Holds(slot, order))
            {
                const int i = band.choices.Position(slot);
                const unsigned char* p = rows[i / 3] + 3 * static_cast<size_t>(columns[i % 3]);
                out[3 * x] = p[0];
                out[3 * x + 1] = p[1];
                out[3 * x + 2] = p[2];
                continue;
            }
            unsigned window[9];
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    window[3 * r + c] = static_cast<unsigned>(keys[r][columns[c]]) << 16 | static_cast<unsigned>(3 * r + c);
            int chosen = SelectMiddleOfNine(window);
            if (chosen < 0)
            {
                // The library's own selection, on the entries in their first order.
                Entry entries[9];
                for (int i = 0; i < 9; ++i)
                {
                    const unsigned char* p = rows[i / 3] + 3 * static_cast<size_t>(columns[i % 3]);
                    entries[i] = Entry{(306 * p[0] + 601 * p[1] + 117 * p[2]) >> 10, p[0], p[1], static_cast<unsigned char>(i)};
                }
                std::nth_element(entries, entries + 4, entries + 9,
                                 [](const Entry& a, const Entry& b) { return a.key < b.key; });
                chosen = entries[4].b;
            }
            band.choices.Keep(slot, order, chosen);
            const unsigned char* p = rows[chosen / 3] + 3 * static_cast<size_t>(columns[chosen % 3]);
            out[3 * x] = p[0];
            out[3 * x + 1] = p[1];
            out[3 * x + 2] = p[2];
        }
    });
    return image;
}
void CImageEx::CImageMedian::ProcessPixel(unsigned char* source, unsigned char* destination, int x, int y)
{
    // The window of this pixel, on the calling thread's stack: rows run on
    // several threads at once.
    Entry window[kMaxWindow * kMaxWindow];
    size_t n = 0;
    for (int row = -m_Half; row < m_Rest; ++row)
    {
        const int sy = ClampInt(y + row, 0, m_Height - 1);
        for (int col = -m_Half; col < m_Rest; ++col)
        {
            const unsigned char* p = PixelAt(source, m_Width, ClampInt(x + col, 0, m_Width - 1), sy);
            window[n++] = Entry{(306 * p[0] + 601 * p[1] + 117 * p[2]) >> 10, p[0], p[1], p[2]};
        }
    }
    // Only the middle element of the sorted window matters.
    const size_t middle = n / 2;
    std::nth_element(window, window + middle, window + n, [](const Entry& a, const Entry& b) { return a.key < b.key; });
    unsigned char* d = PixelAt(destination ? destination : source, m_Width, x, y);
    d[0] = window[middle].r;
    d[1] = window[middle].g;
    d[2] = window[middle].b;
}

// ---- motion blur ---------------------------------------------------------------------------

CImageEx::CImageMotionBlur::CImageMotionBlur(int angle, int length)
    : m_Angle(angle), m_Length(ClampInt(length, -1, 200))
{
    // Whole turns do not change the direction; keep the arithmetic in range.
    if (angle > 100000 || angle < -100000)
        angle %= 360;
    const double theta = (180.0 - angle) / 180.0 * kPiSingle;
    m_Cos = std::cos(theta);
    m_Sin = std::sin(theta);
    for (int i = -m_Length; i <= m_Length; ++i)
    {
        m_OffsetX.push_back(Trunc(i * m_Cos));
        m_OffsetY.push_back(Trunc(i * m_Sin));
    }
}
wxImage CImageEx::CImageMotionBlur::Process(wxImage& image, bool copySource)
{
    const int taps = static_cast<int>(m_OffsetX.size());
    if (!copySource || !image.IsOk() || taps == 0 || taps > 128)
        return RunInline(*this, image, copySource);
    wxImage unused;
    BeginPass(image, false, unused);
    const int width = m_Width, height = m_Height;
    int reach = 0, left = 0, right = 0;
    for (int i = 0; i < taps; ++i)
    {
        reach = std::max(reach, std::abs(m_OffsetY[i]));
        left = std::max(left, -m_OffsetX[i]);
        right = std::max(right, m_OffsetX[i]);
    }
    if (reach > 1000)
        return RunInline(*this, image, copySource);
    // Where every tap lies inside the picture the taps' bytes are summed in
    // vectors and divided by their count; elsewhere pixel by pixel.
    RewriteRows(OwnBytes(image), width, height, reach, taps, [&](int y, const unsigned char* const* rows, unsigned char* out) {
        auto pixel = [&](int x) {
            int sum[3] = {0, 0, 0};
            int count = 0;
            for (int i = 0; i < taps; ++i)
            {
                const int sx = x + m_OffsetX[i], sy = y + m_OffsetY[i];
                if (sx < 0 || sy < 0 || sx >= width || sy >= height)
                    continue;
                const unsigned char* p = rows[reach + m_OffsetY[i]] + 3 * static_cast<size_t>(sx);
                sum[0] += p[0];
                sum[1] += p[1];
                sum[2] += p[2];
                ++count;
            }
            const unsigned char* s = rows[reach] + 3 * static_cast<size_t>(x);
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] = count ? static_cast<unsigned char>(sum[c] / count) : s[c];
        };
        const bool inside = y >= reach && y < height - reach;
        const int from = inside ? std::min(left, width) : width;
        const int to = inside ? std::max(from, width - right) : width;
        for (int x = 0; x < from; ++x)
            pixel(x);
        if (from < to)
        {
            thread_local std::vector<int> sums;
            sums.resize(kChunk);
            for (int begin = 3 * from; begin < 3 * to; begin += kChunk)
            {
                const int count = std::min(kChunk, 3 * to - begin);
                STap list[256];
                for (int i = 0; i < taps; ++i)
                    list[i] = STap{rows[reach + m_OffsetY[i]] + begin + 3 * m_OffsetX[i], 1};
                int done = 0;
#if defined(__x86_64__) && defined(__GNUC__)
                if (UseAvx2())
                    done = WindowRowAvx2(out + begin, list, taps, count, taps, 0, 0);
                for (int i = 0; i < taps; ++i)
                    list[i].bytes += done;
#endif
                if (done < count)
                {
                    SumTaps(sums.data(), list, taps, count - done);
                    Quotients(out + begin + done, sums.data(), count - done, taps, 0, 0);
                }
            }
        }
        for (int x = to; x < width; ++x)
            pixel(x);
    });
    return image;
}
void CImageEx::CImageMotionBlur::ProcessPixel(unsigned char* source, unsigned char* destination, int x,
                                              int y)
{
    int sum[3] = {0, 0, 0};
    int count = 0;
    for (size_t i = 0; i < m_OffsetX.size(); ++i)
    {
        const int sx = x + m_OffsetX[i], sy = y + m_OffsetY[i];
        if (sx < 0 || sy < 0 || sx >= m_Width || sy >= m_Height)
            continue;
        const unsigned char* p = PixelAt(source, m_Width, sx, sy);
        sum[0] += p[0];
        sum[1] += p[1];
        sum[2] += p[2];
        ++count;
    }
    const unsigned char* s = PixelAt(source, m_Width, x, y);
    unsigned char* d = PixelAt(destination ? destination : source, m_Width, x, y);
    for (int c = 0; c < 3; ++c)
        d[c] = count ? static_cast<unsigned char>(sum[c] / count) : s[c];
}

// ---- separable correlation and the Gaussian blur -------------------------------------

namespace
{
// One pass along rows (horizontal) or columns; taps outside the line are
// skipped and the weights of the taps used divide the sum, the quotient
// truncated. The weights are small positive integers and the sums stay
// below 2^24, so float sums are exact, and (sum + 1/2) times the divisor's
// reciprocal in float lands within 0.5 / divisor of the exact quotient's
// next fraction: its truncation is the integer quotient.
// The same pass in 64-bit integers, for kernels whose sums could leave the
// range in which float sums are exact (or with weights below 1).
void CorrelateLinesExact(const unsigned char* in, unsigned char* out, int width, int height, bool horizontal,
                    const std::vector<int>& kernel, long long storedSum)
{
    const int length = static_cast<int>(kernel.size());
    const int h = length / 2;
    const int lineLength = horizontal ? width : height;
    const int lines = horizontal ? height : width;
    const size_t along = horizontal ? 3 : 3 * static_cast<size_t>(width);
    for (int line = 0; line < lines; ++line)
    {
        const unsigned char* base = horizontal ? in + 3 * static_cast<size_t>(line) * width : in + 3 * static_cast<size_t>(line);
        unsigned char* target = horizontal ? out + 3 * static_cast<size_t>(line) * width : out + 3 * static_cast<size_t>(line);
        for (int pos = 0; pos < lineLength; ++pos)
        {
            long long sum[3] = {0, 0, 0};
            long long weights;
            if (pos - h >= 0 && pos - h + length <= lineLength)
            {
                // The whole kernel fits: the stored sum divides.
                const unsigned char* p = base + along * static_cast<size_t>(pos - h);
                for (int k = 0; k < length; ++k, p += along)
                {
                    sum[0] += static_cast<long long>(kernel[k]) * p[0];
                    sum[1] += static_cast<long long>(kernel[k]) * p[1];
                    sum[2] += static_cast<long long>(kernel[k]) * p[2];
                }
                weights = storedSum;
            }
            else
            {
                weights = 0;
                for (int k = 0; k < length; ++k)
                {
                    const int q = pos + k - h;
                    if (q < 0 || q >= lineLength)
                        continue;
                    const unsigned char* p = base + along * static_cast<size_t>(q);
                    sum[0] += static_cast<long long>(kernel[k]) * p[0];
                    sum[1] += static_cast<long long>(kernel[k]) * p[1];
                    sum[2] += static_cast<long long>(kernel[k]) * p[2];
                    weights += kernel[k];
                }
            }
            unsigned char* d = target + along * static_cast<size_t>(pos);
            for (int c = 0; c < 3; ++c)
                d[c] = ClampByte(weights != 0 ? sum[c] / weights : sum[c]);
        }
    }
}
// sums[i] += weight * bytes[i]: the pointers never overlap, so the loop runs
// on vectors.
BRISEL_LOOPS_AT_O3 void AddWeighted(float* __restrict sums, const unsigned char* __restrict bytes, int count, float weight)
{
    for (int i = 0; i < count; ++i)
        sums[i] += weight * static_cast<float>(bytes[i]);
}

#if defined(__x86_64__) && defined(__GNUC__)
// The weighted averages of the taps, 16 bytes at a time: integer sums of
// pairs of taps (exact, below 2^24), then (sum + 1/2) times the reciprocal
// in single precision as the portable pass computes them. Returns the bytes
// done, a multiple of 16.
// Two weights for a multiply of pairs of words.
inline int WeightPair(int first, int second)
{
    return static_cast<int>((static_cast<unsigned>(second) << 16) | (static_cast<unsigned>(first) & 0xFFFF));
}

__attribute__((target("avx2"), always_inline)) inline __m256i Words(const unsigned char* p)
{
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

__attribute__((target("avx2"), always_inline)) inline void AddPairs(__m256i& low, __m256i& high, __m256i a, __m256i b,
                                                                   __m256i weights)
{
    low = _mm256_add_epi32(low, _mm256_madd_epi16(_mm256_unpacklo_epi16(a, b), weights));
    high = _mm256_add_epi32(high, _mm256_madd_epi16(_mm256_unpackhi_epi16(a, b), weights));
}

// low holds the sums of bytes 0-3 and 8-11, high of 4-7 and 12-15.
__attribute__((target("avx2"), always_inline)) inline void StoreAverages(unsigned char* out, __m256i low, __m256i high,
                                                                        __m256 reciprocal)
{
    const __m256 half = _mm256_set1_ps(0.5f);
    low = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_add_ps(_mm256_cvtepi32_ps(low), half), reciprocal));
    high = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_add_ps(_mm256_cvtepi32_ps(high), half), reciprocal));
    const __m256i words = _mm256_packs_epi32(low, high);
    const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(words, words), 0xD8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(bytes));
}

// The weighted averages of the taps, 32 bytes at a time: integer sums
// (exact, below 2^24), then (sum + 1/2) times the reciprocal in single
// precision as the portable pass computes them. Taps of a mirrored kernel
// (taps t and n - 1 - t of one weight) add their bytes before the multiply.
// Returns the bytes done, a multiple of 32.
__attribute__((target("avx2"))) int WeightedBytesAvx2(unsigned char* out, const STap* taps, int n, int count,
                                                    float reciprocal)
{
    const __m256 r = _mm256_set1_ps(reciprocal);
    bool mirrored = n >= 2;
    for (int t = 0; t < n / 2; ++t)
        mirrored = mirrored && taps[t].weight == taps[n - 1 - t].weight;
    // Groups of four taps, (a + b) and (c + d) weighted, and of two, a and b weighted.
    struct SFour
    {
        const unsigned char *a, *b, *c, *d;
        int weights;
    };
    struct STwo
    {
        const unsigned char *a, *b;
        int weights;
    };
    SFour fours[kMaxWindow * kMaxWindow / 4 + 1];
    STwo twos[kMaxWindow * kMaxWindow / 2 + 2];
    int nFours = 0, nTwos = 0;
    if (mirrored)
    {
        const int pairs = n / 2;
        int k = 0;
        for (; k + 1 < pairs; k += 2)
            fours[nFours++] = SFour{taps[k].bytes, taps[n - 1 - k].bytes, taps[k + 1].bytes, taps[n - 2 - k].bytes,
                                    WeightPair(taps[k].weight, taps[k + 1].weight)};
        if (k < pairs)
            twos[nTwos++] = STwo{taps[k].bytes, taps[n - 1 - k].bytes, WeightPair(taps[k].weight, taps[k].weight)};
        if (n % 2 == 1)
            twos[nTwos++] = STwo{taps[pairs].bytes, taps[pairs].bytes, WeightPair(taps[pairs].weight, 0)};
    }
    else
    {
        int t = 0;
        for (; t + 1 < n; t += 2)
            twos[nTwos++] = STwo{taps[t].bytes, taps[t + 1].bytes, WeightPair(taps[t].weight, taps[t + 1].weight)};
        if (t < n)
            twos[nTwos++] = STwo{taps[t].bytes, taps[t].bytes, WeightPair(taps[t].weight, 0)};
    }
    int i = 0;
    for (; i + 32 <= count; i += 32)
    {
        __m256i low0 = _mm256_setzero_si256(), high0 = low0, low1 = low0, high1 = low0;
        for (int g = 0; g < nFours; ++g)
        {
            const SFour& f = fours[g];
            const __m256i w = _mm256_set1_epi32(f.weights);
            AddPairs(low0, high0, _mm256_add_epi16(Words(f.a + i), Words(f.b + i)),
                     _mm256_add_epi16(Words(f.c + i), Words(f.d + i)), w);
            AddPairs(low1, high1, _mm256_add_epi16(Words(f.a + i + 16), Words(f.b + i + 16)),
                     _mm256_add_epi16(Words(f.c + i + 16), Words(f.d + i + 16)), w);
        }
        for (int g = 0; g < nTwos; ++g)
        {
            const STwo& f = twos[g];
            const __m256i w = _mm256_set1_epi32(f.weights);
            AddPairs(low0, high0, Words(f.a + i), Words(f.b + i), w);
            AddPairs(low1, high1, Words(f.a + i + 16), Words(f.b + i + 16), w);
        }
        StoreAverages(out + i, low0, high0, r);
        StoreAverages(out + i + 16, low1, high1, r);
    }
    return i;
}
#endif

void CorrelateLines(const unsigned char* in, unsigned char* out, int width, int height, bool horizontal,
                    const std::vector<int>& kernel, long long storedSum)
{
    long long total = 0;
    bool positive = true;
    for (int weight : kernel)
    {
        positive = positive && weight > 0;
        total += weight;
    }
    if (!positive || total * 255 >= (1LL << 24) || total != storedSum)
    {
        CorrelateLinesExact(in, out, width, height, horizontal, kernel, storedSum);
        return;
    }
    const int length = static_cast<int>(kernel.size());
    const int h = length / 2;
    const int lineLength = horizontal ? width : height;
    // The reciprocal of the weights that reach each position of a line.
    std::vector<float> reciprocal(static_cast<size_t>(lineLength));
    for (int pos = 0; pos < lineLength; ++pos)
    {
        long long weights = 0;
        for (int k = 0; k < length; ++k)
        {
            const int q = pos + k - h;
            if (q >= 0 && q < lineLength)
                weights += kernel[k];
        }
        reciprocal[pos] = weights != 0 ? 1.0f / static_cast<float>(weights) : 1.0f;
    }
    const size_t rowBytes = 3 * static_cast<size_t>(width);
#if defined(__x86_64__) && defined(__GNUC__)
    if (UseAvx2() && length <= kMaxWindow * kMaxWindow && total <= 32767)
    {
        ParallelRows(height, width * std::max(1, length / 4), [&](int first, int last) {
            STap taps[kMaxWindow * kMaxWindow];
            if (!horizontal)
            {
                // Strips of columns, so that the rows a strip reads stay in the cache.
                const int count = static_cast<int>(rowBytes);
                constexpr int kStrip = 2048;
                for (int from = 0; from < count; from += kStrip)
                {
                    const int strip = std::min(kStrip, count - from);
                    for (int y = first; y < last; ++y)
                    {
                        unsigned char* d = out + rowBytes * static_cast<size_t>(y) + from;
                        int n = 0;
                        for (int k = 0; k < length; ++k)
                        {
                            const int sy = y + k - h;
                            if (sy >= 0 && sy < height)
                                taps[n++] = STap{in + rowBytes * static_cast<size_t>(sy) + from, kernel[k]};
                        }
                        const int done = WeightedBytesAvx2(d, taps, n, strip, reciprocal[y]);
                        for (int i = done; i < strip; ++i)
                        {
                            int sum = 0;
                            for (int t = 0; t < n; ++t)
                                sum += taps[t].weight * taps[t].bytes[i];
                            d[i] = ClampByte(static_cast<long long>((static_cast<float>(sum) + 0.5f) * reciprocal[y]));
                        }
                    }
                }
                return;
            }
            for (int y = first; y < last; ++y)
            {
                unsigned char* d = out + rowBytes * static_cast<size_t>(y);
                if (horizontal)
                {
                    // The interior, where every tap lies inside the row; then the ends.
                    const unsigned char* row = in + rowBytes * static_cast<size_t>(y);
                    int begin = 3 * width, end = 3 * width;
                    if (width > 2 * h)
                    {
                        begin = 3 * h;
                        end = 3 * (width - h);
                        for (int k = 0; k < length; ++k)
                            taps[k] = STap{row + begin + 3 * (k - h), kernel[k]};
                        const int done = WeightedBytesAvx2(d + begin, taps, length, end - begin, reciprocal[h]);
                        end = begin + done;
                    }
                    for (int x = 0; x < width; ++x)
                    {
                        if (3 * x >= begin && 3 * x + 2 < end)
                        {
                            x = end / 3 - 1; // on to the first pixel not done
                            continue;
                        }
                        for (int c = 0; c < 3; ++c)
                        {
                            if (3 * x + c >= begin && 3 * x + c < end)
                                continue;
                            int sum = 0;
                            const int k0 = std::max(0, h - x), k1 = std::min(length, width - x + h);
                            for (int k = k0; k < k1; ++k)
                                sum += kernel[k] * row[3 * (x + k - h) + c];
                            d[3 * x + c] = ClampByte(static_cast<long long>((static_cast<float>(sum) + 0.5f) * reciprocal[x]));
                        }
                    }
                }
                else
                {
                    int n = 0;
                    for (int k = 0; k < length; ++k)
                    {
                        const int sy = y + k - h;
                        if (sy >= 0 && sy < height)
                            taps[n++] = STap{in + rowBytes * static_cast<size_t>(sy), kernel[k]};
                    }
                    const int count = static_cast<int>(rowBytes);
                    const int done = WeightedBytesAvx2(d, taps, n, count, reciprocal[y]);
                    for (int i = done; i < count; ++i)
                    {
                        int sum = 0;
                        for (int t = 0; t < n; ++t)
                            sum += taps[t].weight * taps[t].bytes[i];
                        d[i] = ClampByte(static_cast<long long>((static_cast<float>(sum) + 0.5f) * reciprocal[y]));
                    }
                }
            }
        });
        return;
    }
#endif
    ParallelRows(height, width * std::max(1, length / 4), [&](int first, int last) {
        std::vector<float> sums(rowBytes);
        for (int y = first; y < last; ++y)
        {
            std::fill(sums.begin(), sums.end(), 0.0f);
            float* acc = sums.data();
            if (horizontal)
            {
                const unsigned char* row = in + rowBytes * static_cast<size_t>(y);
                for (int k = 0; k < length; ++k)
                {
                    // Output positions whose tap k lies inside the row.
                    const int offset = k - h;
                    const int from = std::max(0, -offset), to = std::min(width, width - offset);
                    if (from >= to)
                        continue;
                    const float w = static_cast<float>(kernel[k]);
                    AddWeighted(acc + 3 * static_cast<size_t>(from), row + 3 * static_cast<ptrdiff_t>(from + offset),
                                3 * (to - from), w);
                }
                unsigned char* d = out + rowBytes * static_cast<size_t>(y);
                for (int x = 0; x < width; ++x)
                {
                    const float r = reciprocal[x];
                    for (int c = 0; c < 3; ++c)
                        d[3 * x + c] = ClampByte(static_cast<long long>((acc[3 * x + c] + 0.5f) * r));
                }
            }
            else
            {
                for (int k = 0; k < length; ++k)
                {
                    const int sy = y + k - h;
                    if (sy < 0 || sy >= height)
                        continue;
                    const float w = static_cast<float>(kernel[k]);
                    AddWeighted(acc, in + rowBytes * static_cast<size_t>(sy), static_cast<int>(rowBytes), w);
                }
                const float r = reciprocal[y];
                unsigned char* d = out + rowBytes * static_cast<size_t>(y);
                const int count = static_cast<int>(rowBytes);
                for (int i = 0; i < count; ++i)
                    d[i] = ClampByte(static_cast<long long>((acc[i] + 0.5f) * r));
            }
        }
    });
}
} // namespace

wxImage CImageEx::CImageCorrelationXY::ProcessX(const wxImage& image) const
{
    // The pass writes every byte.
    wxImage result(image.GetWidth(), image.GetHeight(), false);
    if (!result.IsOk())
        return result;
    CorrelateLines(image.GetData(), result.GetData(), image.GetWidth(), image.GetHeight(), true, m_KernelX,
                   m_SumX);
    return result;
}

wxImage CImageEx::CImageCorrelationXY::ProcessY(const wxImage& image) const
{
    // The pass writes every byte.
    wxImage result(image.GetWidth(), image.GetHeight(), false);
    if (!result.IsOk())
        return result;
    CorrelateLines(image.GetData(), result.GetData(), image.GetWidth(), image.GetHeight(), false, m_KernelY,
                   m_SumY);
    return result;
}

wxImage CImageEx::CImageCorrelationXY::Process(wxImage& image, bool)
{
    // Empty kernels (a radius too small for a Gaussian) leave the picture as it is.
    if (!image.IsOk() || m_KernelX.empty() || m_KernelY.empty())
        return image;
    m_Width = image.GetWidth();
    m_Height = image.GetHeight();
    wxImage first = ProcessX(image);
    if (!first.IsOk())
        return image;
    wxImage second = ProcessY(first);
    return second.IsOk() ? second : image;
}

CImageEx::CImageGaussianBlur::CImageGaussianBlur(int radius)
{
    int n = radius / 2 + 1;
    if (n % 2 == 0)
        --n;
    if (n < 3)
        return;
    const int h = n / 2;
    const double s = 2.0 * radius * radius;
    const double f = std::exp(100.0 * h * h / s);
    std::vector<int> kernel(static_cast<size_t>(n), 0);
    kernel[h] = Trunc(f);
    long long sum = kernel[h];
    for (int k = 1; k <= h; ++k)
    {
        int w = Trunc(std::exp(-100.0 * k * k / s) * f);
        if (w < 1)
            w = 1;
        kernel[h - k] = kernel[h + k] = w;
        sum += 2LL * w;
    }
    m_KernelX = m_KernelY = kernel;
    m_SumX = m_SumY = sum;
    m_Length = n;
}

// ---- oil painting ----------------------------------------------------------------------------

CImageEx::CImageOilPainting::CImageOilPainting(int radius, int levels)
    : m_Radius(ClampInt(radius, 0, 8)), m_Levels(ClampInt(levels, 1, 255)),
      m_Count(static_cast<size_t>(m_Levels) + 1), m_SumR(m_Count.size()), m_SumG(m_Count.size()),
      m_SumB(m_Count.size())
{
}
namespace
{
// The level of a pixel's brightness, out of levels.
inline int OilLevel(const unsigned char* p, int levels)
{
    // At most 255 x 255000: the product stays inside an int.
    return levels * (299 * p[0] + 587 * p[1] + 114 * p[2]) / 255000;
}
} // namespace

namespace
{
// The most frequent of the levels 0...levels in count, the lowest of equally
// frequent ones (count holds zeros up to a multiple of 16 past levels).
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) int MostFrequentAvx2(const unsigned short* count, int levels)
{
    const int blocks = levels / 16 + 1;
    __m256i top = _mm256_setzero_si256();
    for (int k = 0; k < blocks; ++k)
        top = _mm256_max_epu16(top, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(count + 16 * k)));
    __m128i m = _mm_max_epu16(_mm256_castsi256_si128(top), _mm256_extracti128_si256(top, 1));
    m = _mm_max_epu16(m, _mm_srli_si128(m, 8));
    m = _mm_max_epu16(m, _mm_srli_si128(m, 4));
    m = _mm_max_epu16(m, _mm_srli_si128(m, 2));
    const __m256i best = _mm256_set1_epi16(static_cast<short>(_mm_extract_epi16(m, 0)));
    for (int k = 0;; ++k)
    {
        const unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(
            _mm256_cmpeq_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(count + 16 * k)), best)));
        if (mask != 0)
            return 16 * k + __builtin_ctz(mask) / 2;
    }
}
// The level of the lowest of keys[0...] (count 16 keys a block, blocks of
// them): ((255 - count) << 8) | level, so that the lowest key is the most
// frequent level, the lowest of equally frequent ones.
__attribute__((target("avx2"), always_inline)) inline int LowestKeyAvx2(const unsigned short* keys, int blocks)
{
    __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(keys));
    for (int k = 1; k < blocks; ++k)
        low = _mm256_min_epu16(low, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(keys + 16 * k)));
    const __m128i half = _mm_min_epu16(_mm256_castsi256_si128(low), _mm256_extracti128_si256(low, 1));
    return _mm_cvtsi128_si32(_mm_minpos_epu16(half)) & 0xFFFF;
}
#endif
int LowestKeyPortable(const unsigned short* keys, int blocks)
{
    int low = 0xFFFF;
    for (int i = 0; i < 16 * blocks; ++i)
        low = std::min<int>(low, keys[i]);
    return low;
}

template <class Count>
int MostFrequentPortable(const Count* count, int levels)
{
    int best = 0;
    for (int i = 1; i <= levels; ++i)
        if (count[i] > count[best])
            best = i;
    return best;
}
} // namespace

namespace
{
// Where the window holds at most 255 pixels, each level keeps one key,
// ((255 - count) << 8) | level, whose lowest is the most frequent level
// (the lowest of equally frequent ones), and its sums packed in one
// word: red, green and blue in 16 bits each (at most 225 x 255). A
// pixel enters the sums in one word too, with its level in the top byte
// (which the sums carry along unread): a band packs each row once. A
// row is cut into parts, each with a window of its own, whose steps
// take turns: neighbouring pixels often share a level, and the parts'
// updates then do not wait for each other.
constexpr int kOilParts = 4;
struct SOilWindow
{
    alignas(32) unsigned short keys[256 + 16];
    unsigned long long sums[256];
};

// One row of the painting from the packed rows k0...k1 of its window (row
// y - R + k in packed[k]); lowestKey finds the lowest of the keys.
template <class LowestKey>
__attribute__((always_inline)) inline void KeyedOilRow(const unsigned long long* const* packed, unsigned char* out,
                                                       int k0, int k1, int W, int R, int levels,
                                                       const float* reciprocal, const LowestKey& lowestKey)
{
    constexpr int kParts = kOilParts;
    const int blocks = levels / 16 + 1;
    SOilWindow windows[kParts];
    auto add = [&](SOilWindow& window, int x) {
        for (int k = k0; k <= k1; ++k)
        {
            const unsigned long long q = packed[k][x];
            const int b = static_cast<int>(q >> 56);
            window.keys[b] = static_cast<unsigned short>(window.keys[b] - 256);
            window.sums[b] += q;
        }
    };
    auto drop = [&](SOilWindow& window, int x) {
        for (int k = k0; k <= k1; ++k)
        {
            const unsigned long long q = packed[k][x];
            const int b = static_cast<int>(q >> 56);
            window.keys[b] = static_cast<unsigned short>(window.keys[b] + 256);
            window.sums[b] -= q;
        }
    };
    // Part p covers the pixels from p * part on; its window starts as
    // the window of the pixel before, which the first pixel's step slides.
    const int part = (W + kParts - 1) / kParts;
    for (int p = 0; p < kParts; ++p)
    {
        SOilWindow& window = windows[p];
        for (int b = 0; b < 16 * blocks; ++b)
            window.keys[b] = static_cast<unsigned short>(b <= levels ? 0xFF00 | b : 0xFFFF);
        std::fill(window.sums, window.sums + levels + 1, 0ULL);
        const int x0 = p * part;
        for (int x = std::max(0, x0 - R - 1); x < x0 + R && x < W; ++x)
            add(window, x);
    }
    auto slide = [&](SOilWindow& window, int x) {
        if (x + R < W)
            add(window, x + R);
        if (x - R - 1 >= 0)
            drop(window, x - R - 1);
    };
    // Every part slides before any reads its keys: the keys a part has
    // just changed would otherwise be read before they are stored.
    for (int i = 0; i < part; ++i)
    {
        for (int p = 0; p < kParts; ++p)
            if (p * part + i < W)
                slide(windows[p], p * part + i);
        for (int p = 0; p < kParts; ++p)
        {
            const int x = p * part + i;
            if (x >= W)
                continue;
            // The painted pixel: the sums of the most frequent level over its count.
            const int key = lowestKey(windows[p].keys, blocks);
            const float r = reciprocal[255 - (key >> 8)];
            const unsigned long long sum = windows[p].sums[key & 0xFF];
            out[3 * x] = static_cast<unsigned char>(static_cast<int>((static_cast<float>(sum & 0xFFFF) + 0.5f) * r));
            out[3 * x + 1] =
                static_cast<unsigned char>(static_cast<int>((static_cast<float>((sum >> 16) & 0xFFFF) + 0.5f) * r));
            out[3 * x + 2] =
                static_cast<unsigned char>(static_cast<int>((static_cast<float>((sum >> 32) & 0xFFFF) + 0.5f) * r));
        }
    }
}

void KeyedOilRowPortable(const unsigned long long* const* packed, unsigned char* out, int k0, int k1, int W, int R,
                         int levels, const float* reciprocal)
{
    KeyedOilRow(packed, out, k0, k1, W, R, levels, reciprocal, LowestKeyPortable);
}
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) void KeyedOilRowAvx2(const unsigned long long* const* packed, unsigned char* out,
                                                      int k0, int k1, int W, int R, int levels,
                                                      const float* reciprocal)
{
    KeyedOilRow(packed, out, k0, k1, W, R, levels, reciprocal,
                [](const unsigned short* keys, int blocks) __attribute__((target("avx2"))) {
                    return LowestKeyAvx2(keys, blocks);
                });
}
#endif
} // namespace

wxImage CImageEx::CImageOilPainting::Process(wxImage& image, bool copySource)
{
    if (!copySource || !image.IsOk())
        return RunInline(*this, image, copySource);
    wxImage unused;
    BeginPass(image, false, unused);
    const int W = m_Width, H = m_Height, R = m_Radius, levels = m_Levels;
    const bool avx2 =
#if defined(__x86_64__) && defined(__GNUC__)
        UseAvx2();
#else
        false;
#endif
    unsigned char* data = OwnBytes(image);
    const size_t W0 = static_cast<size_t>(W);
    const unsigned char* tone = m_Tone;
    // The quotients of the sums by the counts from single-precision
    // reciprocals: sums below 2^21 (see Quotients).
    float reciprocal[17 * 17 + 1];
    for (int n = 1; n <= 17 * 17; ++n)
        reciprocal[n] = 1.0f / static_cast<float>(n);
    // The window slides along the row: each step adds a column of pixels
    // and drops one, and the counts and sums of its levels follow.
    auto oilRow = [&](auto zero, int y, const unsigned char* const* rows, unsigned char* out, int k0, int k1,
                      const unsigned char* const* levelRows) {
        using Count = decltype(zero);
        (void)y;
        alignas(32) Count count[256 + 32] = {};
        int sumR[256] = {}, sumG[256] = {}, sumB[256] = {};
        auto add = [&](int x) {
            for (int k = k0; k <= k1; ++k)
            {
                const int b = levelRows[k][x];
                const unsigned char* p = rows[k] + 3 * static_cast<size_t>(x);
                count[b] = static_cast<Count>(count[b] + 1);
                sumR[b] += p[0];
                sumG[b] += p[1];
                sumB[b] += p[2];
            }
        };
        auto drop = [&](int x) {
            for (int k = k0; k <= k1; ++k)
            {
                const int b = levelRows[k][x];
                const unsigned char* p = rows[k] + 3 * static_cast<size_t>(x);
                count[b] = static_cast<Count>(count[b] - 1);
                sumR[b] -= p[0];
                sumG[b] -= p[1];
                sumB[b] -= p[2];
            }
        };
        for (int x = 0; x < R && x < W; ++x)
            add(x);
        for (int x = 0; x < W; ++x)
        {
            if (x + R < W)
                add(x + R);
            if (x - R - 1 >= 0)
                drop(x - R - 1);
#if defined(__x86_64__) && defined(__GNUC__)
            const int best = avx2 ? MostFrequentAvx2(count, levels) : MostFrequentPortable(count, levels);
#else
            const int best = MostFrequentPortable(count, levels);
#endif
            const float r = reciprocal[count[best]];
            out[3 * x] = static_cast<unsigned char>(static_cast<int>((static_cast<float>(sumR[best]) + 0.5f) * r));
            out[3 * x + 1] = static_cast<unsigned char>(static_cast<int>((static_cast<float>(sumG[best]) + 0.5f) * r));
            out[3 * x + 2] = static_cast<unsigned char>(static_cast<int>((static_cast<float>(sumB[best]) + 0.5f) * r));
        }
    };
    if (R <= 7)
    {
        // A band's packed rows: row r in slot r % (2R + 1); next is the
        // first row not packed yet.
        struct SPackedRows
        {
            std::vector<unsigned long long> slots;
            int next = -1;
        };
        const int slots = 2 * R + 1;
        RewriteRowsWithState(data, W, H, R, 4 * R + 2, [&] {
            SPackedRows band;
            band.slots.resize(W0 * static_cast<size_t>(slots));
            return band;
        }, [&](SPackedRows& band, int y, const unsigned char* const* rows, unsigned char* out) {
            const int k0 = std::max(0, R - y), k1 = std::min(2 * R, H - 1 - y + R);
            if (band.next < 0)
                band.next = y - R + k0;
            for (; band.next <= y - R + k1; ++band.next)
            {
                const unsigned char* p = rows[band.next - (y - R)];
                unsigned long long* q = band.slots.data() + W0 * static_cast<size_t>(band.next % slots);
                if (tone)
                    for (size_t x = 0; x < W0; ++x, p += 3)
                    {
                        const unsigned char toned[3] = {tone[p[0]], tone[p[1]], tone[p[2]]};
                        q[x] = toned[0] | static_cast<unsigned long long>(toned[1]) << 16 |
                               static_cast<unsigned long long>(toned[2]) << 32 |
                               static_cast<unsigned long long>(OilLevel(toned, levels)) << 56;
                    }
                else
                    for (size_t x = 0; x < W0; ++x, p += 3)
                        q[x] = p[0] | static_cast<unsigned long long>(p[1]) << 16 |
                               static_cast<unsigned long long>(p[2]) << 32 |
                               static_cast<unsigned long long>(OilLevel(p, levels)) << 56;
            }
            const unsigned long long* packed[2 * 7 + 1];
            for (int k = k0; k <= k1; ++k)
                packed[k] = band.slots.data() + W0 * static_cast<size_t>((y - R + k) % slots);
#if defined(__x86_64__) && defined(__GNUC__)
            if (avx2)
                KeyedOilRowAvx2(packed, out, k0, k1, W, R, levels, reciprocal);
            else
#endif
                KeyedOilRowPortable(packed, out, k0, k1, W, R, levels, reciprocal);
            if (m_Finish)
                m_Finish(out, W0);
        });
        return image;
    }
    if (tone)
    {
        unsigned char* p = data;
        for (size_t i = 0; i < 3 * W0 * static_cast<size_t>(H); ++i)
            p[i] = tone[p[i]];
    }
    // The levels of the picture, each computed once.
    std::vector<unsigned char> plane(W0 * static_cast<size_t>(H));
    ParallelRows(H, W, [&](int first, int last) {
        const unsigned char* p = data + 3 * W0 * static_cast<size_t>(first);
        unsigned char* l = plane.data() + W0 * static_cast<size_t>(first);
        const size_t count = W0 * static_cast<size_t>(last - first);
        for (size_t i = 0; i < count; ++i, p += 3)
            l[i] = static_cast<unsigned char>(OilLevel(p, levels));
    });
    RewriteRows(data, W, H, R, 4 * R + 2, [&](int y, const unsigned char* const* rows, unsigned char* out) {
        const int k0 = std::max(0, R - y), k1 = std::min(2 * R, H - 1 - y + R);
        const unsigned char* levelRows[2 * 8 + 1];
        for (int k = k0; k <= k1; ++k)
            levelRows[k] = plane.data() + W0 * static_cast<size_t>(y - R + k);
        oilRow(static_cast<unsigned short>(0), y, rows, out, k0, k1, levelRows);
        if (m_Finish)
            m_Finish(out, W0);
    });
    return image;
}

void CImageEx::CImageOilPainting::ProcessPixel(unsigned char* source, unsigned char* destination, int x,
                                               int y)
{
    // The histogram of this pixel, on the calling thread's stack: rows run
    // on several threads at once.
    const size_t levels = m_Count.size();
    int countOf[256], sumR[256], sumG[256], sumB[256];
    std::fill(countOf, countOf + levels, 0);
    std::fill(sumR, sumR + levels, 0);
    std::fill(sumG, sumG + levels, 0);
    std::fill(sumB, sumB + levels, 0);
    const int y0 = std::max(0, y - m_Radius), y1 = std::min(m_Height - 1, y + m_Radius);
    const int x0 = std::max(0, x - m_Radius), x1 = std::min(m_Width - 1, x + m_Radius);
    for (int sy = y0; sy <= y1; ++sy)
    {
        for (int sx = x0; sx <= x1; ++sx)
        {
            const unsigned char* p = PixelAt(source, m_Width, sx, sy);
            const int bin = static_cast<int>(static_cast<long long>(m_Levels) *
                                             (299 * p[0] + 587 * p[1] + 114 * p[2]) / 255000);
            ++countOf[bin];
            sumR[bin] += p[0];
            sumG[bin] += p[1];
            sumB[bin] += p[2];
        }
    }
    size_t best = 0;
    for (size_t i = 1; i < levels; ++i)
        if (countOf[i] > countOf[best])
            best = i; // on a tie the darker level stays
    unsigned char* d = PixelAt(destination ? destination : source, m_Width, x, y);
    const int count = countOf[best] > 0 ? countOf[best] : 1;
    d[0] = static_cast<unsigned char>(sumR[best] / count);
    d[1] = static_cast<unsigned char>(sumG[best] / count);
    d[2] = static_cast<unsigned char>(sumB[best] / count);
}

// ---- glow and neon glow ------------------------------------------------------------------

namespace
{
// The glow of count bytes in place: (100 + strength) times the byte plus
// strength times the blurred byte, over 100, limited to 255. Both quotients
// here come from single-precision reciprocals (sums below 2^21, see
// Quotients).
#define BRISEL_GLOW_BODY                                                                           \
    {                                                                                              \
        const float reciprocal = 1.0f / 100.0f;                                                    \
        for (size_t i = 0; i < count; ++i)                                                         \
        {                                                                                          \
            const int v = (100 + strength) * bytes[i] + strength * blurred[i];                     \
            const int q = static_cast<int>((static_cast<float>(v) + 0.5f) * reciprocal);           \
            bytes[i] = static_cast<unsigned char>(q > 255 ? 255 : q);                              \
        }                                                                                          \
    }
BRISEL_LOOPS_AT_O3 void GlowBytesPortable(unsigned char* __restrict bytes,
                                                       const unsigned char* __restrict blurred, size_t count,
                                                       int strength) BRISEL_GLOW_BODY
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) BRISEL_LOOPS_AT_O3 void GlowBytesAvx2(unsigned char* __restrict bytes,
                                                                   const unsigned char* __restrict blurred,
                                                                   size_t count, int strength) BRISEL_GLOW_BODY
#endif
#undef BRISEL_GLOW_BODY

// (255 - byte) times the colour's channel over 255, in place.
#define BRISEL_NEON_BODY                                                                           \
    {                                                                                              \
        const float reciprocal = 1.0f / 255.0f;                                                    \
        for (size_t i = 0; i < pixels; ++i)                                                        \
            for (int c = 0; c < 3; ++c)                                                            \
            {                                                                                      \
                const int v = (255 - bytes[3 * i + c]) * colour[c];                                \
                bytes[3 * i + c] = static_cast<unsigned char>(static_cast<int>((static_cast<float>(v) + 0.5f) * reciprocal)); \
            }                                                                                      \
    }
BRISEL_LOOPS_AT_O3 void NeonBytesPortable(unsigned char* __restrict bytes, size_t pixels,
                                                       const int* __restrict colour) BRISEL_NEON_BODY
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) BRISEL_LOOPS_AT_O3 void NeonBytesAvx2(unsigned char* __restrict bytes, size_t pixels,
                                                                   const int* __restrict colour) BRISEL_NEON_BODY
#endif
#undef BRISEL_NEON_BODY
} // namespace

wxImage CImageEx::CImageGlow::Process(wxImage& image, bool copySource)
{
    if (!image.IsOk() || m_Strength < 0 || m_Strength > 100)
        return RunInline(*this, image, copySource);
    // Each pixel reads only itself and its blurred twin: in place it gets
    // the pixels it gets in a copy.
    wxImage unused;
    BeginPass(image, false, unused);
    unsigned char* data = OwnBytes(image);
    const size_t rowBytes = 3 * static_cast<size_t>(m_Width);
    const int strength = m_Strength;
    ParallelRows(m_Height, m_Width, [&](int first, int last) {
        unsigned char* bytes = data + rowBytes * static_cast<size_t>(first);
        const unsigned char* blurred = m_Blurred + rowBytes * static_cast<size_t>(first);
        const size_t count = rowBytes * static_cast<size_t>(last - first);
#if defined(__x86_64__) && defined(__GNUC__)
        if (UseAvx2())
        {
            GlowBytesAvx2(bytes, blurred, count, strength);
            return;
        }
#endif
        GlowBytesPortable(bytes, blurred, count, strength);
    });
    return image;
}
void CImageEx::CImageGlow::ProcessPixel(unsigned char* source, unsigned char* destination, int x, int y)
{
    const unsigned char* p = PixelAt(source, m_Width, x, y);
    const unsigned char* b = PixelAt(m_Blurred, m_Width, x, y);
    unsigned char* d = PixelAt(destination ? destination : source, m_Width, x, y);
    for (int c = 0; c < 3; ++c)
        d[c] = ClampByte(((100 + m_Strength) * p[c] + m_Strength * b[c]) / 100);
}

CImageEx::CImageNeonGlow::CImageNeonGlow(const wxColour& colour)
{
    ColourBytes(colour, m_Colour);
}
wxImage CImageEx::CImageNeonGlow::Process(wxImage& image, bool copySource)
{
    if (!image.IsOk())
        return RunInline(*this, image, copySource);
    // Each pixel reads only itself: in place it gets the pixels it gets in a copy.
    wxImage unused;
    BeginPass(image, false, unused);
    unsigned char* data = OwnBytes(image);
    const size_t rowBytes = 3 * static_cast<size_t>(m_Width);
    const int colour[3] = {m_Colour[0], m_Colour[1], m_Colour[2]};
    ParallelRows(m_Height, m_Width, [&](int first, int last) {
        unsigned char* bytes = data + rowBytes * static_cast<size_t>(first);
        const size_t pixels = static_cast<size_t>(m_Width) * static_cast<size_t>(last - first);
#if defined(__x86_64__) && defined(__GNUC__)
        if (UseAvx2())
        {
            NeonBytesAvx2(bytes, pixels, colour);
            return;
        }
#endif
        NeonBytesPortable(bytes, pixels, colour);
    });
    return image;
}
void CImageEx::CImageNeonGlow::ProcessPixel(unsigned char* source, unsigned char* destination, int x, int y)
{
    const unsigned char* p = PixelAt(source, m_Width, x, y);
    unsigned char* d = PixelAt(destination ? destination : source, m_Width, x, y);
    for (int c = 0; c < 3; ++c)
        d[c] = static_cast<unsigned char>((255 - p[c]) * m_Colour[c] / 255);
}

// ---- emboss ---------------------------------------------------------------------------------

CImageEx::CImageEmboss::CImageEmboss(const wxColour& colour, bool engrave) : m_Engrave(engrave)
{
    ColourBytes(colour, m_Colour);
}
wxImage CImageEx::CImageEmboss::Process(wxImage& image, bool copySource)
{
    wxImage copy;
    BeginPass(image, copySource, copy);
    if (!image.IsOk())
        return image;
    // Each pixel reads itself and its lower right neighbour as they were
    // before the pass (in place, one row after the other, the neighbour was
    // never visited yet).
    if (!copySource)
    {
        const int width = m_Width, height = m_Height;
        const size_t rowBytes = 3 * static_cast<size_t>(width);
        RewriteRows(OwnBytes(image), width, height, 1, 1, [&](int y, const unsigned char* const* rows, unsigned char* out) {
            std::memcpy(out, rows[1], rowBytes);
            if (y < 1 || y >= height - 1)
                return;
            for (int x = 1; x < width - 1; ++x)
                for (int c = 0; c < 3; ++c)
                {
                    const int p = rows[1][3 * x + c], q = rows[2][3 * (x + 1) + c];
                    const int v = m_Engrave ? q - p + m_Colour[c] : p - q + m_Colour[c];
                    out[3 * x + c] = static_cast<unsigned char>(std::min(255, std::abs(v)));
                }
        });
        return EndPass(image, copySource, copy);
    }
    // The rows are read from a copy, so that bands of rows can run on
    // several threads.
    const wxImage original = image.Copy();
    const unsigned char* in = original.GetData();
    unsigned char* out = image.GetData();
    const int width = m_Width, height = m_Height;
    ParallelRows(height, width, [&](int first, int last) {
        for (int y = std::max(first, 1); y < last && y < height - 1; ++y)
            for (int x = 1; x < width - 1; ++x)
            {
                const unsigned char* p = PixelAt(in, width, x, y);
                const unsigned char* q = PixelAt(in, width, x + 1, y + 1);
                unsigned char* d = PixelAt(out, width, x, y);
                for (int c = 0; c < 3; ++c)
                {
                    const int v = m_Engrave ? q[c] - p[c] + m_Colour[c] : p[c] - q[c] + m_Colour[c];
                    d[c] = static_cast<unsigned char>(std::min(255, std::abs(v)));
                }
            }
    });
    return EndPass(image, copySource, copy);
}
void CImageEx::CImageEmboss::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    if (x < 1 || y < 1 || x >= m_Width - 1 || y >= m_Height - 1)
        return;
    // In place is safe: (x + 1, y + 1) has not been visited yet.
    unsigned char* p = PixelAt(source, m_Width, x, y);
    const unsigned char* q = PixelAt(source, m_Width, x + 1, y + 1);
    for (int c = 0; c < 3; ++c)
    {
        const int v = m_Engrave ? q[c] - p[c] + m_Colour[c] : p[c] - q[c] + m_Colour[c];
        p[c] = static_cast<unsigned char>(std::min(255, std::abs(v)));
    }
}

CImageEx::CImageEmbossMore::CImageEmbossMore(const wxColour& colour, bool engrave) : m_Engrave(engrave)
{
    ColourBytes(colour, m_Colour);
}
wxImage CImageEx::CImageEmbossMore::Process(wxImage& image, bool copySource)
{
    if (!copySource || !image.IsOk())
        return RunInline(*this, image, copySource);
    wxImage unused;
    BeginPass(image, false, unused);
    const int width = m_Width, height = m_Height;
    const size_t rowBytes = 3 * static_cast<size_t>(width);
    // The frame of two pixels keeps its bytes; inside, the columns of three
    // pixels left and right of each pixel.
    RewriteRows(OwnBytes(image), width, height, 1, 6, [&](int y, const unsigned char* const* rows, unsigned char* out) {
        std::memcpy(out, rows[1], rowBytes);
        if (y < 2 || y >= height - 2 || width < 5)
            return;
        for (int x = 2; x < width - 2; ++x)
            for (int c = 0; c < 3; ++c)
            {
                const size_t l = 3 * static_cast<size_t>(x - 1) + c, r = 3 * static_cast<size_t>(x + 1) + c;
                const int leftSum = rows[0][l] + rows[1][l] + rows[2][l];
                const int rightSum = rows[0][r] + rows[1][r] + rows[2][r];
                out[3 * x + c] = ClampByte(m_Engrave ? m_Colour[c] + rightSum - leftSum : m_Colour[c] + leftSum - rightSum);
            }
    });
    return image;
}
void CImageEx::CImageEmbossMore::ProcessPixel(unsigned char* source, unsigned char* destination, int x,
                                              int y)
{
    if (x < 2 || y < 2 || x >= m_Width - 2 || y >= m_Height - 2)
        return;
    unsigned char* d = PixelAt(destination ? destination : source, m_Width, x, y);
    for (int c = 0; c < 3; ++c)
    {
        int right = 0, left = 0;
        for (int dy = -1; dy <= 1; ++dy)
        {
            right += PixelAt(source, m_Width, x + 1, y + dy)[c];
            left += PixelAt(source, m_Width, x - 1, y + dy)[c];
        }
        d[c] = ClampByte(m_Engrave ? m_Colour[c] + right - left : m_Colour[c] + left - right);
    }
}

// ---- texture -------------------------------------------------------------------------------

CImageEx::CImageTexture::CImageTexture(wxImage& texture, int depth) : m_Depth(ClampInt(depth, -100000, 100000))
{
    if (!texture.IsOk() || texture.GetWidth() < 1 || texture.GetHeight() < 1)
        return;
    const std::vector<int> relief = {0, 0, -1, 0, 0, 0, 1, 0, 0};
    CImageKernel kernel(relief, 3, 0, 127);
    texture = kernel.Process(texture, true);
    m_TextureWidth = texture.GetWidth();
    m_TextureHeight = texture.GetHeight();
    const unsigned char* data = texture.GetData();
    m_Grid.assign(data, data + 3 * static_cast<size_t>(m_TextureWidth) * m_TextureHeight);
}
BRISEL_FAST_PROCESS(CImageTexture)
void CImageEx::CImageTexture::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    if (m_Grid.empty())
        return;
    const unsigned char* t = PixelAt(m_Grid.data(), m_TextureWidth, x % m_TextureWidth, y % m_TextureHeight);
    unsigned char* p = PixelAt(source, m_Width, x, y);
    for (int c = 0; c < 3; ++c)
        p[c] = ClampByte(p[c] + ((t[c] - 128) * m_Depth) / 100);
}

// ---- the operations -----------------------------------------------------------------------

bool CImageEx::Filter(const std::vector<int>& kernel, int size, int divisor, int bias)
{
    // A kernel that does not hold size x size weights is refused, not read past its end.
    if (!HasPixels() || size < 1 || size > kMaxWindow || kernel.size() < static_cast<size_t>(size) * size)
        return false;
    CImageKernel filter(kernel, size, divisor, bias);
    return RunFilter(filter, true);
}

bool CImageEx::Edge(int size)
{
    CImageEdge filter(size);
    return RunFilter(filter, true);
}

bool CImageEx::Erode(int size)
{
    CImageErode filter(size);
    return RunFilter(filter, true);
}

bool CImageEx::Sobel(bool invert)
{
    CImageSobel filter(invert);
    return RunFilter(filter, true);
}

bool CImageEx::Median(int size)
{
    CImageMedian filter(size);
    return RunFilter(filter, true);
}

bool CImageEx::MotionBlur(int angle, int length)
{
    CImageMotionBlur filter(angle, length);
    return RunFilter(filter, true);
}

bool CImageEx::GaussianBlur(int radius)
{
    if (radius < 5 || radius > 200)
        radius = 5;
    CImageGaussianBlur filter(radius);
    return RunFilter(filter, true);
}

bool CImageEx::Laplace()
{
    if (!HasPixels())
        return false;
    std::vector<int> kernel(25, -1);
    kernel[12] = 24;
    // The correlation and its negative in one pass.
    CImageCorrelation correlation(kernel, 5, true, true, true, false);
    correlation.m_Negative = true;
    return RunFilter(correlation, true);
}

bool CImageEx::OilPainting(int radius, int levels)
{
    if (radius < 1 || radius > 8)
        radius = 2;
    if (levels < 3 || levels > 255)
        levels = 50;
    CImageOilPainting filter(radius, levels);
    return RunFilter(filter, true);
}

bool CImageEx::Glow(int radius, int strength)
{
    if (!HasPixels())
        return false;
    if (radius < 4 || radius > 200)
        radius = 140;
    if (strength < 0 || strength > 100)
        strength = 20;
    CImageGaussianBlur blur(radius);
    wxImage blurred = blur.Process(m_Image, false);
    if (!blurred.IsOk() || blurred.GetWidth() != GetWidth() || blurred.GetHeight() != GetHeight())
        return false;
    // blurred may share the held data when the kernel was empty: read a copy then.
    if (blurred.IsSameAs(m_Image))
        blurred = m_Image.Copy();
    CImageGlow glow(blurred.GetData(), strength);
    return RunFilter(glow, true);
}

bool CImageEx::NeonGlow(const wxColour& colour, int radius, int strength)
{
    if (!HasPixels())
        return false;
    CImageNeonGlow neon(colour);
    RunFilter(neon, true);
    return Glow(radius, strength);
}

bool CImageEx::Emboss(const wxColour& colour, bool engrave)
{
    CImageEmboss filter(colour, engrave);
    return RunFilter(filter, false);
}

bool CImageEx::EmbossMore(const wxColour& colour, bool engrave)
{
    CImageEmbossMore filter(colour, engrave);
    return RunFilter(filter, true);
}
