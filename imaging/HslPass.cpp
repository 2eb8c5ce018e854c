#include "imaging/HslPass.h"

#include "imaging/ImageMath.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define BRISEL_HSL_VECTOR 1
#endif

using namespace imagemath;

// How the HSL to RGB conversion is done in integers. With lightness l and
// saturation s as bytes, ImageMath's two levels are m2 = M2 / 65025 and
// m1 = M1 / 65025 with
//     M2 = (255 + s) l            for l <= 127,
//     M2 = 255 (s + l) - s l      above,
//     M1 = 510 l - M2,
// and its hue angle h * 360 / 255 is H / 17 degrees with H = 24 h. Every
// channel is the lower level, the upper level, or (for the one channel on a
// slope, at a distance of T / 17 degrees) the value
//     (m1 + (m2 - m1) t / 60) * 255 = (1020 M1 + (M2 - M1) T) / 260100,
// truncated. The floating-point formula is off by far less than 1 / 260100, so
// the integer quotient is its truncation unless the division is exact, where
// the floating-point value may fall just below the whole number: those few
// values are computed in floating point as ImageMath does. The levels
// themselves, truncated m1 * 255 and m2 * 255, come from a table for the same
// reason (they are often whole numbers).
namespace
{
enum : unsigned char
{
    Low,   // the lower level
    High,  // the upper level
    Slope, // on the slope between them
};

// Per hue: the kinds of red, green and blue in the lowest two bits of bytes
// 0, 1 and 2, and T (below 4096) in bits 20 and up.
inline int SlopeDistance(int info)
{
    return info >> 20;
}

inline int Kind(int info, int channel)
{
    return (info >> (8 * channel)) & 3;
}

class CTables
{
public:
    static const CTables& Get()
    {
        static const CTables tables;
        return tables;
    }

    // ImageMath's RgbToHsl with its divisions taken from tables.
    void ToHsl(int r, int g, int b, int& h, int& s, int& l) const
    {
        int mx = 0, mn = 0;
        if (HslLightness(r, g, b, mx, mn, h, s, l))
            return;
        const int sum = mx + mn;
        const int d = mx - mn;
        s = m_Saturation[d][l < 128 ? sum : 510 - sum];
        const unsigned char* steps = m_HueSteps[d];
        const bool redMax = r == mx, greenMax = !redMax && g == mx;
        const int plus = redMax ? mx - b : (greenMax ? mx - r : mx - g);
        const int minus = redMax ? mx - g : (greenMax ? mx - b : mx - r);
        const int base = redMax ? 0 : (greenMax ? 85 : 170);
        h = (base + steps[plus] - steps[minus]) & 0xFF;
    }

    // ImageMath's HslToRgb in integers (see above).
    void ToRgb(int h, int s, int l, unsigned char* out) const
    {
        if (s == 0)
        {
            // l / 255.0 * 255 is l again for every byte.
            out[0] = out[1] = out[2] = static_cast<unsigned char>(l);
            return;
        }
        const int levels = m_Levels[(s << 8) | l];
        const int info = m_HueInfo[h];
        unsigned char values[3];
        values[Low] = static_cast<unsigned char>(levels);
        values[High] = static_cast<unsigned char>(levels >> 8);
        // M1 = 255 l - s w and M2 - M1 = 2 s w with w = min(l, 255 - l).
        const int sw = s * std::min(l, 255 - l);
        const int m1 = 255 * l - sw;
        const unsigned n = static_cast<unsigned>(1020 * m1 + 2 * sw * SlopeDistance(info));
        const unsigned q = n / 260100u;
        values[Slope] = n != q * 260100u ? static_cast<unsigned char>(q) : SlopeValue(h, s, l);
        out[0] = values[Kind(info, 0)];
        out[1] = values[Kind(info, 1)];
        out[2] = values[Kind(info, 2)];
    }

    // The channel on a slope, in floating point exactly as HslToRgb computes it.
    unsigned char SlopeValue(int h, int s, int l) const
    {
        const double sf = m_Fraction[s];
        const double lf = m_Fraction[l];
        const double m2 = lf <= 0.5 ? (1 + sf) * lf : sf + lf - sf * lf;
        const double m1 = 2 * lf - m2;
        return ClampByteD((m1 + (m2 - m1) * m_HueSlope[h] / 60) * 255);
    }

    unsigned char m_Saturation[256][511] = {};
    unsigned char m_HueSteps[256][256] = {};
    int m_Levels[256 * 256];   // (s << 8) | l: the lower level | the upper level << 8
    int m_HueInfo[256];        // see Kind and SlopeDistance
    double m_HueSlope[256];    // the slope channel's distance in degrees, as HslToRgb has it
    double m_Fraction[256];    // b / 255.0
    unsigned char m_SlopeChannel[256]; // per hue: the channel on the slope (3 for none)

private:
    CTables()
    {
        for (int d = 1; d < 256; ++d)
        {
            for (int sum = 1; sum < 511; ++sum)
                m_Saturation[d][sum] = static_cast<unsigned char>(std::min(255, (d * 255 + sum / 2) / sum));
            for (int k = 0; k <= d; ++k)
                m_HueSteps[d][k] = static_cast<unsigned char>((k * 42 + d / 2) / d);
        }
        for (int b = 0; b < 256; ++b)
            m_Fraction[b] = b / 255.0;
        for (int s = 0; s < 256; ++s)
            for (int l = 0; l < 256; ++l)
            {
                const double sf = s / 255.0;
                const double lf = l / 255.0;
                const double m2 = lf <= 0.5 ? (1 + sf) * lf : sf + lf - sf * lf;
                const double m1 = 2 * lf - m2;
                // A grey has all three channels at l (then the slope's integer
                // formula gives l too).
                m_Levels[(s << 8) | l] = s == 0 ? l | (l << 8) : ClampByteD(m1 * 255) | (ClampByteD(m2 * 255) << 8);
            }
        for (int h = 0; h < 256; ++h)
        {
            // The channels' hues and their cases as HueToRgb decides them, in
            // floating point, with the same angle kept in 17ths of a degree.
            const double hf = h * 360.0 / 255.0;
            const double angles[3] = {hf + 120, hf, hf - 120};
            const int seventeenths[3] = {24 * h + 17 * 120, 24 * h, 24 * h - 17 * 120};
            int kinds[3] = {Low, Low, Low};
            int distance = 0;
            m_HueSlope[h] = 0;
            for (int c = 0; c < 3; ++c)
            {
                double hue = angles[c];
                int exact = seventeenths[c];
                if (hue > 360)
                {
                    hue -= 360;
                    exact -= 17 * 360;
                }
                else if (hue < 0)
                {
                    hue += 360;
                    exact += 17 * 360;
                }
                const double slope = hue < 60 ? hue : 240 - hue;
                if ((hue < 60 || (hue >= 180 && hue < 240)) && slope != 0)
                {
                    // One channel at most: the other two lie 120 degrees away.
                    kinds[c] = Slope;
                    distance = hue < 60 ? exact : 17 * 240 - exact;
                    m_HueSlope[h] = slope;
                }
                else if (hue < 60 || (hue >= 180 && hue < 240))
                    kinds[c] = Low; // at the foot of the slope: (m1 + 0) * 255 is the lower level
                else
                    kinds[c] = hue < 180 ? High : Low;
            }
            m_HueInfo[h] = kinds[0] | (kinds[1] << 8) | (kinds[2] << 16) | (distance << 20);
            m_SlopeChannel[h] = 3;
            for (int c = 0; c < 3; ++c)
                if (kinds[c] == Slope)
                    m_SlopeChannel[h] = static_cast<unsigned char>(c);
        }
    }
};

#if BRISEL_HSL_VECTOR
// Eight pixels at a time in 32-bit lanes. The divisions are done in single
// precision: numerator and divisor are exact, the quotient is rounded
// correctly and lies further from the next whole number than its rounding
// error unless it is one, so it truncates to the integer quotient.
template <bool Invert>
__attribute__((target("avx2"))) void ConvertVector(unsigned char* rgb, size_t count, const int* hueTable,
                                                     const int* newHues, int factor, const CTables& tables,
                                                     size_t& done)
{
    const __m256i spreadRed = _mm256_setr_epi8(0, -1, -1, -1, 3, -1, -1, -1, 6, -1, -1, -1, 9, -1, -1, -1, 0, -1,
                                               -1, -1, 3, -1, -1, -1, 6, -1, -1, -1, 9, -1, -1, -1);
    const __m256i spreadGreen = _mm256_setr_epi8(1, -1, -1, -1, 4, -1, -1, -1, 7, -1, -1, -1, 10, -1, -1, -1, 1,
                                                 -1, -1, -1, 4, -1, -1, -1, 7, -1, -1, -1, 10, -1, -1, -1);
    const __m256i spreadBlue = _mm256_setr_epi8(2, -1, -1, -1, 5, -1, -1, -1, 8, -1, -1, -1, 11, -1, -1, -1, 2,
                                                -1, -1, -1, 5, -1, -1, -1, 8, -1, -1, -1, 11, -1, -1, -1);
    // The kinds of pixel j's channels to output bytes 3j...3j+2 (the last
    // four bytes of each half are cleared).
    const __m256i gatherKinds = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2,
                                                 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i kindMask = _mm256_setr_epi8(3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 3, 3, 3, 3, 3, 3, 3,
                                              3, 3, 3, 3, 3, 0, 0, 0, 0);
    const __m256i kindBase = _mm256_setr_epi8(0, 0, 0, 4, 4, 4, 8, 8, 8, 12, 12, 12, -128, -128, -128, -128, 0, 0,
                                              0, 4, 4, 4, 8, 8, 8, 12, 12, 12, -128, -128, -128, -128);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i one = _mm256_set1_epi32(1);
    __m256i c42 = _mm256_set1_epi32(42);
    const __m256i c85 = _mm256_set1_epi32(85);
    const __m256i c170 = _mm256_set1_epi32(170);
    const __m256i c255 = _mm256_set1_epi32(255);
    const __m256i c510 = _mm256_set1_epi32(510);
    __m256i c260100 = _mm256_set1_epi32(260100);
    const __m256i magic = _mm256_set1_epi32(static_cast<int>(((uint64_t{1} << 47) + 260099) / 260100));
    __m256i saturationFactor = _mm256_set1_epi32(factor);
    const __m256i c65025 = _mm256_set1_epi32(65025);
    __m256i c32897 = _mm256_set1_epi32(32897);
    // One multiplication each rather than the compiler's shifts and adds.
    __asm__("" : "+x"(c42), "+x"(c260100), "+x"(saturationFactor), "+x"(c32897));
    const int* levelTable = tables.m_Levels;

    // Groups of eight pixels; each reads 28 bytes (two 16-byte loads 12 bytes
    // apart) and writes 24. A block of groups is converted to HSL first and
    // then back: two short chains of dependent steps rather than one long one
    // keep more groups under way at once.
    const size_t groups = count >= 10 ? (count - 2) / 8 : 0;
    constexpr size_t kBlock = 64;
    __m256i hues[kBlock], saturations[kBlock], lightnesses[kBlock];
    for (size_t first = 0; first < groups; first += kBlock)
    {
        const size_t blockGroups = std::min(kBlock, groups - first);
        unsigned char* const block = rgb + 24 * first;
        for (size_t k = 0; k < blockGroups; ++k)
        {
            const unsigned char* p = block + 24 * k;
            const __m256i bytes = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(p + 12),
                                                      reinterpret_cast<const __m128i*>(p));
            const __m256i r = _mm256_shuffle_epi8(bytes, spreadRed);
            const __m256i g = _mm256_shuffle_epi8(bytes, spreadGreen);
            const __m256i b = _mm256_shuffle_epi8(bytes, spreadBlue);

            // RGB to HSL. A grey (d = 0) gets saturation 0 from the formula;
            // its hue does not matter then.
            const __m256i mx = _mm256_max_epi32(r, _mm256_max_epi32(g, b));
            const __m256i mn = _mm256_min_epi32(r, _mm256_min_epi32(g, b));
            const __m256i sum = _mm256_add_epi32(mx, mn);
            const __m256i l = _mm256_srli_epi32(_mm256_add_epi32(sum, one), 1);
            const __m256i d = _mm256_sub_epi32(mx, mn);
            // sum for l < 128 and 510 - sum above, whichever is smaller; d
            // is at most that, so the saturation is at most 255.
            const __m256i divisor = _mm256_max_epi32(_mm256_min_epi32(sum, _mm256_sub_epi32(c510, sum)), one);
            const __m256i saturationNumerator =
                _mm256_add_epi32(_mm256_mullo_epi32(d, c255), _mm256_srli_epi32(divisor, 1));
            __m256i s = _mm256_cvttps_epi32(
                _mm256_div_ps(_mm256_cvtepi32_ps(saturationNumerator), _mm256_cvtepi32_ps(divisor)));
            // The hue: of RgbToHsl's two steps, the one of the smallest
            // channel is always 42, so one division by d gives both.
            const __m256i redMax = _mm256_cmpeq_epi32(r, mx);
            const __m256i greenMax = _mm256_andnot_si256(redMax, _mm256_cmpeq_epi32(g, mx));
            const __m256i plusChannel = _mm256_blendv_epi8(_mm256_blendv_epi8(g, r, greenMax), b, redMax);
            const __m256i base = _mm256_blendv_epi8(_mm256_blendv_epi8(c170, c85, greenMax), zero, redMax);
            const __m256i fromMiddle = _mm256_sub_epi32(_mm256_add_epi32(sum, mx), _mm256_add_epi32(_mm256_add_epi32(r, g), b));
            const __m256i stepNumerator = _mm256_add_epi32(_mm256_mullo_epi32(fromMiddle, c42), _mm256_srli_epi32(d, 1));
            const __m256i step = _mm256_cvttps_epi32(
                _mm256_div_ps(_mm256_cvtepi32_ps(stepNumerator), _mm256_cvtepi32_ps(_mm256_max_epi32(d, one))));
            const __m256i rest = _mm256_sub_epi32(c42, step);
            const __m256i turn =
                _mm256_blendv_epi8(_mm256_sub_epi32(zero, rest), rest, _mm256_cmpeq_epi32(plusChannel, mn));
            __m256i h = _mm256_and_si256(_mm256_add_epi32(base, turn), c255);

            // The change.
            __m256i l2 = l;
            if (Invert)
                l2 = _mm256_sub_epi32(c255, l);
            else
            {
                // s * factor / 255 limited to 255: x / 255 is (x * 32897) >> 23
                // up to x = 65025, which gives 255.
                s = _mm256_srli_epi32(
                    _mm256_mullo_epi32(_mm256_min_epi32(_mm256_mullo_epi32(s, saturationFactor), c65025), c32897),
                    23);
            }
            hues[k] = h;
            saturations[k] = s;
            lightnesses[k] = l2;
        }
        for (size_t k = 0; k < blockGroups; ++k)
        {
            unsigned char* p = block + 24 * k;
            const __m256i h = hues[k], s = saturations[k], l = lightnesses[k];
            // HSL to RGB, as in ToRgb.
            const __m256i levels = _mm256_i32gather_epi32(levelTable, _mm256_or_si256(_mm256_slli_epi32(s, 8), l), 4);
            const __m256i info = _mm256_i32gather_epi32(hueTable, h, 4);
            const __m256i sw = _mm256_mullo_epi32(s, _mm256_min_epi32(l, _mm256_sub_epi32(c255, l)));
            const __m256i m1 = _mm256_sub_epi32(_mm256_mullo_epi32(l, c255), sw);
            const __m256i distance = _mm256_srli_epi32(info, 20);
            const __m256i n = _mm256_add_epi32(_mm256_slli_epi32(_mm256_mullo_epi32(m1, c255), 2),
                                               _mm256_mullo_epi32(_mm256_add_epi32(sw, sw), distance));
            // n / 260100 as (n * magic) >> 47, exact for n below 2^29 (n is
            // at most 255 * 260100): a division's time would depend on its
            // operands on some processors.
            const __m256i evenQuotients = _mm256_srli_epi64(_mm256_mul_epu32(n, magic), 47);
            const __m256i oddQuotients = _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(n, 32), magic), 15);
            const __m256i q = _mm256_blend_epi32(evenQuotients, oddQuotients, 0xAA);
            // Lane bytes: the lower level, the upper level, the slope value;
            // each output byte picks one of its pixel's three by the hue's kinds.
            const __m256i values = _mm256_or_si256(levels, _mm256_slli_epi32(q, 16));
            const __m256i picks =
                _mm256_add_epi8(_mm256_and_si256(_mm256_shuffle_epi8(info, gatherKinds), kindMask), kindBase);
            const __m256i out = _mm256_shuffle_epi8(values, picks);
            // Exact quotients of coloured pixels with a channel on the slope
            // (a distance above 0) are redone below.
            const __m256i redo = _mm256_andnot_si256(
                _mm256_or_si256(_mm256_cmpeq_epi32(s, zero), _mm256_cmpeq_epi32(distance, zero)),
                _mm256_cmpeq_epi32(_mm256_mullo_epi32(q, c260100), n));
            int mask = _mm256_movemask_ps(_mm256_castsi256_ps(redo));

            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(out));
            const __m128i upper = _mm256_extracti128_si256(out, 1);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 12), upper);
            const int last = _mm_cvtsi128_si32(_mm_srli_si128(upper, 8));
            std::memcpy(p + 20, &last, 4);

            if (mask)
            {
                alignas(32) int hue[8], saturation[8], lightness[8];
                _mm256_store_si256(reinterpret_cast<__m256i*>(hue), h);
                _mm256_store_si256(reinterpret_cast<__m256i*>(saturation), s);
                _mm256_store_si256(reinterpret_cast<__m256i*>(lightness), l);
                while (mask)
                {
                    const int j = __builtin_ctz(static_cast<unsigned>(mask));
                    mask &= mask - 1;
                    // The hue has a channel on the slope (its distance is above 0).
                    const int newHue = newHues[hue[j]];
                    p[3 * j + tables.m_SlopeChannel[newHue]] = tables.SlopeValue(newHue, saturation[j], lightness[j]);
                }
            }
        }
    }
    done = 8 * groups;
}

#endif
} // namespace

CHslPass::CHslPass(bool invert, int hueShift, int saturationFactor)
    : m_Invert(invert), m_HueShift(ClampInt(hueShift, -127, 127)), m_SaturationFactor(ClampInt(saturationFactor, 0, 510))
{
}

CHslPass CHslPass::HueSaturation(int hueShift, int saturationFactor)
{
    return CHslPass(false, hueShift, saturationFactor);
}

CHslPass CHslPass::InvertLightness()
{
    return CHslPass(true, 0, 255);
}

int CHslPass::NewHue(int hue) const
{
    if (m_Invert)
        return hue;
    int h = hue + m_HueShift;
    if (h < 0)
        h += 255;
    else if (h >= 256)
        h -= 255;
    return h;
}

int CHslPass::NewSaturation(int saturation) const
{
    return m_Invert ? saturation : std::min(255, saturation * m_SaturationFactor / 255);
}

int CHslPass::NewLightness(int lightness) const
{
    return m_Invert ? 255 - lightness : lightness;
}

void CHslPass::ToHsl(int r, int g, int b, int& h, int& s, int& l)
{
    CTables::Get().ToHsl(ClampInt(r, 0, 255), ClampInt(g, 0, 255), ClampInt(b, 0, 255), h, s, l);
}

void CHslPass::ToRgb(int h, int s, int l, unsigned char* out)
{
    CTables::Get().ToRgb(ClampInt(h, 0, 255), ClampInt(s, 0, 255), ClampInt(l, 0, 255), out);
}

bool CHslPass::HasVectorPath()
{
#if BRISEL_HSL_VECTOR
    return UseAvx2();
#else
    return false;
#endif
}

void CHslPass::Run(unsigned char* rgb, size_t count) const
{
    if (HasVectorPath())
        RunVector(rgb, count);
    else
        RunPortable(rgb, count);
}

void CHslPass::RunVector(unsigned char* rgb, size_t count) const
{
    size_t done = 0;
#if BRISEL_HSL_VECTOR
    // The hue's change is made by the table: entry h describes the new hue.
    const CTables& tables = CTables::Get();
    int newHues[256], hueTable[256];
    for (int h = 0; h < 256; ++h)
    {
        newHues[h] = NewHue(h);
        hueTable[h] = tables.m_HueInfo[newHues[h]];
    }
    if (m_Invert)
        ConvertVector<true>(rgb, count, hueTable, newHues, 255, tables, done);
    else
        ConvertVector<false>(rgb, count, hueTable, newHues, m_SaturationFactor, tables, done);
#endif
    RunPortable(rgb + 3 * done, count - done);
}

void CHslPass::RunPortable(unsigned char* rgb, size_t count) const
{
    const CTables& tables = CTables::Get();
    unsigned char* p = rgb;
    for (size_t i = 0; i < count; ++i, p += 3)
    {
        int h, s, l;
        tables.ToHsl(p[0], p[1], p[2], h, s, l);
        tables.ToRgb(NewHue(h), NewSaturation(s), NewLightness(l), p);
    }
}
