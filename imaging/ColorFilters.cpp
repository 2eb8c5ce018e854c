#include "imaging/ColorFilters.h"

#include "imaging/HslPass.h"
#include "imaging/ImageMath.h"
#include "imaging/SharedRandom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

using namespace imagemath;

namespace
{
inline unsigned char* Pixel(unsigned char* data, int width, int x, int y)
{
    return data + 3 * (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x));
}

void ColourBytes(const wxColour& colour, unsigned char* out)
{
    const wxColour& c = colour.IsOk() ? colour : *wxBLACK;
    out[0] = c.Red();
    out[1] = c.Green();
    out[2] = c.Blue();
}

#if defined(__x86_64__) && defined(__GNUC__)
#define BRISEL_COLOR_VECTOR 1
#define BRISEL_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline

// The next eight sums of the generator. Sum n is word n - 31 plus sum n - 3,
// so with b the eight words 31 places back, sums j = 0...7 of a group are
//     b[j] + b[j - 3] + b[j - 6] + (sum j mod 3 of the three before the group),
// the terms with a negative index left out. The four groups before are kept:
// they hold the 31 words.
BRISEL_AVX2_INLINE __m256i NextSums(__m256i& back4, __m256i& back3, __m256i& back2, __m256i& back1)
{
    const __m256i upByThree = _mm256_setr_epi32(0, 0, 0, 0, 1, 2, 3, 4);
    const __m256i upBySix = _mm256_setr_epi32(0, 0, 0, 0, 0, 0, 0, 1);
    const __m256i keepThree = _mm256_setr_epi32(0, 0, 0, -1, -1, -1, -1, -1);
    const __m256i keepSix = _mm256_setr_epi32(0, 0, 0, 0, 0, 0, -1, -1);
    const __m256i lastThree = _mm256_setr_epi32(5, 6, 7, 5, 6, 7, 5, 6);
    const __m256i b = _mm256_alignr_epi8(_mm256_permute2x128_si256(back4, back3, 0x21), back4, 4);
    __m256i sums = _mm256_add_epi32(b, _mm256_and_si256(_mm256_permutevar8x32_epi32(b, upByThree), keepThree));
    sums = _mm256_add_epi32(sums, _mm256_and_si256(_mm256_permutevar8x32_epi32(b, upBySix), keepSix));
    sums = _mm256_add_epi32(sums, _mm256_permutevar8x32_epi32(back1, lastThree));
    back4 = back3;
    back3 = back2;
    back2 = back1;
    back1 = sums;
    return sums;
}

// The pixel step's offsets of eight sums. Its arithmetic is amount * (u - 0.5)
// with u the number in single precision times 2^-31: u - 0.5 is exactly
// (F - 2^30) * 2^-31 with F the number rounded to single precision, so the
// product is the same double as scaled * (F - 2^30), scaled = amount * 2^-31.
BRISEL_AVX2_INLINE __m256i NoiseOffsets(__m256i sums, __m256d scaled)
{
    // F - 2^30 in 32 bits: a number rounded up to 2^31 converts to -2^31,
    // which wraps to the right difference.
    const __m256i f = _mm256_sub_epi32(_mm256_cvttps_epi32(_mm256_cvtepi32_ps(_mm256_srli_epi32(sums, 1))),
                                       _mm256_set1_epi32(1 << 30));
    const __m128i low = _mm256_cvttpd_epi32(_mm256_mul_pd(scaled, _mm256_cvtepi32_pd(_mm256_castsi256_si128(f))));
    const __m128i high = _mm256_cvttpd_epi32(_mm256_mul_pd(scaled, _mm256_cvtepi32_pd(_mm256_extracti128_si256(f, 1))));
    return _mm256_set_m128i(high, low);
}

// Adds noise to bytes from the generator's words (oldest first, see
// CSharedRandom::GetWords), sixteen bytes at a time; returns how many bytes
// it did (a multiple of 16) and leaves words as they stand after as many draws.
__attribute__((target("avx2"))) size_t AddNoiseVector(unsigned char* bytes, size_t count, double amount,
                                                        uint32_t* words)
{
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const __m256d scaled = _mm256_set1_pd(std::ldexp(amount, -31));
    // Groups four to one back: the words 32...25, 24...17, 16...9 and 8...1
    // places back (the oldest lane of the first is not a word and not used).
    alignas(32) uint32_t ring[32];
    ring[0] = 0;
    std::memcpy(ring + 1, words, 31 * sizeof(uint32_t));
    __m256i back4 = _mm256_load_si256(reinterpret_cast<const __m256i*>(ring));
    __m256i back3 = _mm256_load_si256(reinterpret_cast<const __m256i*>(ring + 8));
    __m256i back2 = _mm256_load_si256(reinterpret_cast<const __m256i*>(ring + 16));
    __m256i back1 = _mm256_load_si256(reinterpret_cast<const __m256i*>(ring + 24));
    size_t done = 0;
    for (; done + 16 <= count; done += 16)
    {
        const __m256i first = NoiseOffsets(NextSums(back4, back3, back2, back1), scaled);
        const __m256i second = NoiseOffsets(NextSums(back4, back3, back2, back1), scaled);
        unsigned char* p = bytes + done;
        const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m256i a = _mm256_add_epi32(_mm256_cvtepu8_epi32(old), first);
        const __m256i b = _mm256_add_epi32(_mm256_cvtepu8_epi32(_mm_srli_si128(old, 8)), second);
        // Saturating packs clamp to 0...255 (the offsets stay within the int
        // range); they work per 128-bit half, so the quarters are put back in order.
        const __m256i words16 = _mm256_packs_epi32(a, b);
        const __m256i bytes8 = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(words16, words16), order);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(bytes8));
    }
    _mm256_store_si256(reinterpret_cast<__m256i*>(ring), back4);
    _mm256_store_si256(reinterpret_cast<__m256i*>(ring + 8), back3);
    _mm256_store_si256(reinterpret_cast<__m256i*>(ring + 16), back2);
    _mm256_store_si256(reinterpret_cast<__m256i*>(ring + 24), back1);
    std::memcpy(words, ring + 1, 31 * sizeof(uint32_t));
    return done;
}

// Colourise, eight pixels at a time: the tint of each pixel's lightness
// (tints[l] holds its three bytes) blended with the pixel in 16-bit lanes,
// (tint * weight + byte * inverse) >> 8, which stays below 2^16 as weight +
// inverse is 256. Each group reads 28 bytes and writes 24; returns how many
// pixels it did.
__attribute__((target("avx2"))) size_t ColorizeVector(unsigned char* rgb, size_t count, const int* tints,
                                                        unsigned weight, unsigned inverse)
{
    const __m256i spreadRed = _mm256_setr_epi8(0, -1, -1, -1, 3, -1, -1, -1, 6, -1, -1, -1, 9, -1, -1, -1, 0, -1,
                                               -1, -1, 3, -1, -1, -1, 6, -1, -1, -1, 9, -1, -1, -1);
    const __m256i spreadGreen = _mm256_setr_epi8(1, -1, -1, -1, 4, -1, -1, -1, 7, -1, -1, -1, 10, -1, -1, -1, 1,
                                                 -1, -1, -1, 4, -1, -1, -1, 7, -1, -1, -1, 10, -1, -1, -1);
    const __m256i spreadBlue = _mm256_setr_epi8(2, -1, -1, -1, 5, -1, -1, -1, 8, -1, -1, -1, 11, -1, -1, -1, 2,
                                                -1, -1, -1, 5, -1, -1, -1, 8, -1, -1, -1, 11, -1, -1, -1);
    // Lanes of (red, green, blue, 0) to the pixels' twelve bytes per half.
    const __m256i packPixels = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4,
                                                5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i weights = _mm256_set1_epi16(static_cast<short>(weight));
    const __m256i inverses = _mm256_set1_epi16(static_cast<short>(inverse));
    const __m256i zero = _mm256_setzero_si256();
    const size_t groups = count >= 10 ? (count - 2) / 8 : 0;
    for (size_t k = 0; k < groups; ++k)
    {
        unsigned char* p = rgb + 24 * k;
        const __m256i bytes =
            _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(p + 12), reinterpret_cast<const __m128i*>(p));
        const __m256i r = _mm256_shuffle_epi8(bytes, spreadRed);
        const __m256i g = _mm256_shuffle_epi8(bytes, spreadGreen);
        const __m256i b = _mm256_shuffle_epi8(bytes, spreadBlue);
        const __m256i mx = _mm256_max_epi32(r, _mm256_max_epi32(g, b));
        const __m256i mn = _mm256_min_epi32(r, _mm256_min_epi32(g, b));
        const __m256i l = _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(mx, mn), one), 1);
        const __m256i tint = _mm256_shuffle_epi8(_mm256_i32gather_epi32(tints, l, 4), packPixels);
        const __m256i low = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(tint, zero), weights),
                                             _mm256_mullo_epi16(_mm256_unpacklo_epi8(bytes, zero), inverses));
        const __m256i high = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(tint, zero), weights),
                                              _mm256_mullo_epi16(_mm256_unpackhi_epi8(bytes, zero), inverses));
        const __m256i out = _mm256_packus_epi16(_mm256_srli_epi16(low, 8), _mm256_srli_epi16(high, 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(out));
        const __m128i upper = _mm256_extracti128_si256(out, 1);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 12), upper);
        const int last = _mm_cvtsi128_si32(_mm_srli_si128(upper, 8));
        std::memcpy(p + 20, &last, 4);
    }
    return 8 * groups;
}
#endif
} // namespace

#define BRISEL_FAST_PROCESS(Class)                                                                 \
    wxImage CImageEx::Class::Process(wxImage& image, bool copySource)                              \
    {                                                                                              \
        return RunInline(*this, image, copySource);                                                \
    }

// ---- brightness and contrast ------------------------------------------------

CImageEx::CImageLight::CImageLight(int brightness, int contrast)
{
    // Extreme values from a damaged project saturate the same way as large ones.
    brightness = ClampInt(brightness, -100000, 100000);
    contrast = ClampInt(contrast, -100000, 100000);
    const float factor = static_cast<float>(contrast + 100) / 100.0f;
    const float offset = static_cast<float>(brightness + 128);
    for (int i = 0; i < 256; ++i)
    {
        const float t = static_cast<float>(i - 128) * factor + offset;
        m_Table[i] = ClampByte(Trunc(t));
    }
}
wxImage CImageEx::CImageLight::Process(wxImage& image, bool copySource)
{
    return copySource ? RunInline(*this, image, true) : RunTables(image, m_Table, m_Table, m_Table);
}
void CImageEx::CImageLight::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    unsigned char* p = Pixel(source, m_Width, x, y);
    p[0] = m_Table[p[0]];
    p[1] = m_Table[p[1]];
    p[2] = m_Table[p[2]];
}

// ---- hue and saturation -------------------------------------------------------

CImageEx::CImageHueSaturation::CImageHueSaturation(int hue, int saturation)
{
    hue = ClampInt(hue, 0, 200);
    saturation = ClampInt(saturation, 0, 200);
    // From -127 to 127 and from 0 to 510.
    m_HueShift = ((hue * 180 - 18000) / 100 * 255) / 360;
    m_SaturationFactor = (saturation * 255 - 25500) / 100 + 255;
    const CHslPass pass = CHslPass::HueSaturation(m_HueShift, m_SaturationFactor);
    for (int i = 0; i < 256; ++i)
    {
        m_HueTable[i] = pass.NewHue(i);
        m_SaturationTable[i] = pass.NewSaturation(i);
    }
}
wxImage CImageEx::CImageHueSaturation::Process(wxImage& image, bool copySource)
{
    // The pass computes the change from the shift and the factor; tables
    // changed since the constructor made them go through the pixel step.
    const CHslPass pass = CHslPass::HueSaturation(m_HueShift, m_SaturationFactor);
    bool tablesAsMade = true;
    for (int i = 0; i < 256; ++i)
        tablesAsMade = tablesAsMade && m_HueTable[i] == pass.NewHue(i) && m_SaturationTable[i] == pass.NewSaturation(i);
    if (copySource || !tablesAsMade)
        return RunInline(*this, image, copySource);
    wxImage unused;
    BeginPass(image, false, unused);
    if (!image.IsOk())
        return image;
    // Each pixel on its own: bands of rows on several threads.
    unsigned char* data = image.GetData();
    const size_t width = static_cast<size_t>(m_Width);
    ParallelRows(m_Height, m_Width, [&](int first, int last) {
        pass.Run(data + 3 * width * static_cast<size_t>(first), width * static_cast<size_t>(last - first));
    });
    return EndPass(image, false, unused);
}
void CImageEx::CImageHueSaturation::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    unsigned char* p = Pixel(source, m_Width, x, y);
    int h, s, l;
    RgbToHsl(p[0], p[1], p[2], h, s, l);
    HslToRgb(m_HueTable[h], m_SaturationTable[s], l, p);
}

// ---- grey, negative, inverted lightness, solarize ------------------------------

wxImage CImageEx::CImageGrayScale::Process(wxImage& image, bool copySource)
{
    if (copySource)
        return RunInline(*this, image, true);
    // One flat pass over the pixels (the same rule as the pixel step), which
    // the compiler can vectorise.
    wxImage unused;
    BeginPass(image, false, unused);
    if (!image.IsOk())
        return image;
    unsigned char* p = image.GetData();
    const size_t count = static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height);
    for (size_t i = 0; i < count; ++i, p += 3)
    {
        const unsigned g = (21u * p[0] + 72u * p[1] + 7u * p[2]) / 100u;
        p[0] = p[1] = p[2] = static_cast<unsigned char>(g);
    }
    return EndPass(image, false, unused);
}
void CImageEx::CImageGrayScale::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    unsigned char* p = Pixel(source, m_Width, x, y);
    const unsigned char g = static_cast<unsigned char>((21 * p[0] + 72 * p[1] + 7 * p[2]) / 100);
    p[0] = p[1] = p[2] = g;
}

CImageEx::CImageNegative::CImageNegative()
{
    for (int i = 0; i < 256; ++i)
        m_Table[i] = static_cast<unsigned char>(255 - i);
}
wxImage CImageEx::CImageNegative::Process(wxImage& image, bool copySource)
{
    if (copySource)
        return RunInline(*this, image, true);
    // One flat pass over the bytes, which the compiler vectorises.
    wxImage unused;
    BeginPass(image, false, unused);
    if (!image.IsOk())
        return image;
    unsigned char* p = image.GetData();
    const size_t count = 3 * static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height);
    for (size_t i = 0; i < count; ++i)
        p[i] = static_cast<unsigned char>(255 - p[i]);
    return EndPass(image, false, unused);
}
void CImageEx::CImageNegative::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    unsigned char* p = Pixel(source, m_Width, x, y);
    p[0] = static_cast<unsigned char>(255 - p[0]);
    p[1] = static_cast<unsigned char>(255 - p[1]);
    p[2] = static_cast<unsigned char>(255 - p[2]);
}

wxImage CImageEx::CImageInvertLuminance::Process(wxImage& image, bool copySource)
{
    if (copySource)
        return RunInline(*this, image, true);
    wxImage unused;
    BeginPass(image, false, unused);
    if (!image.IsOk())
        return image;
    const CHslPass pass = CHslPass::InvertLightness();
    unsigned char* data = image.GetData();
    const size_t width = static_cast<size_t>(m_Width);
    ParallelRows(m_Height, m_Width, [&](int first, int last) {
        pass.Run(data + 3 * width * static_cast<size_t>(first), width * static_cast<size_t>(last - first));
    });
    return EndPass(image, false, unused);
}
void CImageEx::CImageInvertLuminance::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    unsigned char* p = Pixel(source, m_Width, x, y);
    int h, s, l;
    RgbToHsl(p[0], p[1], p[2], h, s, l);
    HslToRgb(h, s, 255 - l, p);
}

CImageEx::CImageSolarize::CImageSolarize(int threshold)
    : m_Threshold(ClampInt(threshold, -1000, 1000))
{
    for (int i = 0; i < 256; ++i)
        m_Table[i] = static_cast<unsigned char>(i >= 128 - m_Threshold && i <= 128 + m_Threshold ? 255 - i : i);
}
wxImage CImageEx::CImageSolarize::Process(wxImage& image, bool copySource)
{
    return copySource ? RunInline(*this, image, true) : RunTables(image, m_Table, m_Table, m_Table);
}
void CImageEx::CImageSolarize::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    unsigned char* p = Pixel(source, m_Width, x, y);
    for (int c = 0; c < 3; ++c)
        if (p[c] >= 128 - m_Threshold && p[c] <= 128 + m_Threshold)
            p[c] = static_cast<unsigned char>(255 - p[c]);
}

// ---- channel rotation ---------------------------------------------------------

BRISEL_FAST_PROCESS(CImageRotateChannels)
void CImageEx::CImageRotateChannels::ProcessPixel(unsigned char* source, unsigned char* destination,
                                                  int x, int y)
{
    const unsigned char* p = Pixel(source, m_Width, x, y);
    unsigned char* d = Pixel(destination ? destination : source, m_Width, x, y);
    const unsigned char r = p[0], g = p[1], b = p[2];
    switch (m_Mode)
    {
    case 1: d[0] = r; d[1] = b; d[2] = g; break;
    case 2: d[0] = b; d[1] = r; d[2] = g; break;
    case 3: d[0] = b; d[1] = g; d[2] = r; break;
    case 4: d[0] = g; d[1] = r; d[2] = b; break;
    case 5: d[0] = g; d[1] = b; d[2] = r; break;
    default: break; // other modes keep the colours
    }
}

// ---- threshold and posterize ---------------------------------------------------

CImageEx::CImageThreshold::CImageThreshold(bool posterize, int low, int high, int channel,
                                           const wxColour& outside, const wxColour& inside)
    : m_Posterize(posterize), m_High(high), m_Channel(channel), m_Low(low)
{
    ColourBytes(outside, m_Outside);
    ColourBytes(inside, m_Inside);
}
wxImage CImageEx::CImageThreshold::Process(wxImage& image, bool copySource)
{
    // Each output pixel is the colour chosen by one value (the luminance or a
    // channel, 0...255), so the choice is made once per value; the values of
    // a row are computed in a flat loop the compiler can vectorise, with the
    // same single-precision expression as the pixel step.
    wxImage copy;
    unsigned char* destination = BeginPass(image, copySource, copy);
    if (!image.IsOk())
        return image;
    // The copy starts as the source, so working on it in place reads the same bytes.
    unsigned char* data = destination ? destination : image.GetData();
    unsigned char colours[256][3];
    for (int v = 0; v < 256; ++v)
    {
        const unsigned char* colour;
        if (m_Posterize)
        {
            if (v >= m_Low && v <= m_High)
                colour = m_Inside;
            else
            {
                colours[v][0] = colours[v][1] = colours[v][2] = static_cast<unsigned char>(v - v % 16);
                continue;
            }
        }
        else
            colour = (v >= m_Low && v <= m_High) ? m_Inside : m_Outside;
        colours[v][0] = colour[0];
        colours[v][1] = colour[1];
        colours[v][2] = colour[2];
    }
    // 0: luminance, 1...3: a channel, anything else: always the value 0.
    const int channel = m_Posterize ? 0 : m_Channel;
    const size_t width = static_cast<size_t>(m_Width);
    // Each row reads and writes only its own pixels.
    ParallelRows(m_Height, m_Width, [&](int first, int last) {
        std::vector<unsigned char> values(width);
        for (long long y = first; y < last; ++y)
        {
            unsigned char* row = data + 3 * width * static_cast<size_t>(y);
            unsigned char* v = values.data();
            if (channel == 0)
            {
                for (size_t x = 0; x < width; ++x)
                {
                    const unsigned char* p = row + 3 * x;
                    // The luminance in ten-thousandths is an exact integer; the
                    // pixel step's single-precision sum is off by less than
                    // 0.00002, so it truncates to the same value unless the sum is
                    // a whole number, which is recomputed with the step's very
                    // expression (summed blue first; never above 255 for bytes).
                    const unsigned parts = 2125u * p[0] + 7154u * p[1] + 721u * p[2];
                    unsigned l = parts / 10000u;
                    if (l * 10000u == parts)
                        l = static_cast<unsigned>(static_cast<int>(0.0721f * p[2] + (0.7154f * p[1] + 0.2125f * p[0])));
                    v[x] = static_cast<unsigned char>(l);
                }
            }
            else if (channel >= 1 && channel <= 3)
            {
                for (size_t x = 0; x < width; ++x)
                    v[x] = row[3 * x + static_cast<size_t>(channel - 1)];
            }
            else
                std::memset(v, 0, width);
            for (size_t x = 0; x < width; ++x)
            {
                const unsigned char* colour = colours[v[x]];
                row[3 * x] = colour[0];
                row[3 * x + 1] = colour[1];
                row[3 * x + 2] = colour[2];
            }
        }
    });
    return EndPass(image, copySource, copy);
}
void CImageEx::CImageThreshold::ProcessPixel(unsigned char* source, unsigned char* destination, int x,
                                             int y)
{
    const unsigned char* p = Pixel(source, m_Width, x, y);
    unsigned char* d = Pixel(destination ? destination : source, m_Width, x, y);
    // Single precision, summed blue first: a grey of 128 gives 127.
    const float lum = 0.0721f * p[2] + (0.7154f * p[1] + 0.2125f * p[0]);
    const int l = static_cast<int>(lum);
    const unsigned char* colour;
    if (m_Posterize)
    {
        if (l >= m_Low && l <= m_High)
            colour = m_Inside;
        else
        {
            d[0] = d[1] = d[2] = static_cast<unsigned char>(l - l % 16);
            return;
        }
    }
    else
    {
        int v = 0;
        switch (m_Channel)
        {
        case 0: v = l; break;
        case 1: v = p[0]; break;
        case 2: v = p[1]; break;
        case 3: v = p[2]; break;
        default: break;
        }
        colour = (v >= m_Low && v <= m_High) ? m_Inside : m_Outside;
    }
    d[0] = colour[0];
    d[1] = colour[1];
    d[2] = colour[2];
}

// ---- colour replacement ---------------------------------------------------------

CImageEx::CImageReplaceColor::CImageReplaceColor(const wxColour& searched, const wxColour& replacement,
                                                 int tolerance)
    : m_Tolerance(ClampInt(tolerance, -1, 1000))
{
    ColourBytes(searched, m_Searched);
    ColourBytes(replacement, m_New);
    m_New[3] = replacement.IsOk() ? replacement.Alpha() : 255;
}
wxImage CImageEx::CImageReplaceColor::Process(wxImage& image, bool copySource)
{
    // Only an image that already had an alpha plane can be made transparent.
    m_Alpha = image.IsOk() && image.HasAlpha() ? image.GetAlpha() : nullptr;
    if (copySource)
        m_Alpha = nullptr; // the copy gets its own plane; alpha stays as it was
    return RunInline(*this, image, copySource);
}
void CImageEx::CImageReplaceColor::ProcessPixel(unsigned char* source, unsigned char* destination,
                                                int x, int y)
{
    const unsigned char* p = Pixel(source, m_Width, x, y);
    for (int c = 0; c < 3; ++c)
        if (p[c] < m_Searched[c] - m_Tolerance || p[c] > m_Searched[c] + m_Tolerance)
            return;
    unsigned char* d = Pixel(destination ? destination : source, m_Width, x, y);
    d[0] = m_New[0];
    d[1] = m_New[1];
    d[2] = m_New[2];
    if (m_Alpha && m_New[3] != 255)
        m_Alpha[static_cast<size_t>(y) * m_Width + x] = m_New[3];
}

// ---- sepia and old photo ---------------------------------------------------------

CImageEx::CImageSepia::CImageSepia()
{
    for (int i = 0; i < 256; ++i)
    {
        m_Red[i] = 0.299 * i;
        m_Green[i] = 0.587 * i;
        m_Blue[i] = 0.114 * i;
    }
}
wxImage CImageEx::CImageSepia::Process(wxImage& image, bool copySource)
{
    // A flat pass over the pixels. The luminance in thousandths is an exact
    // integer; away from whole numbers (at least 0.001 off) the pixel step's
    // doubles, off by far less, truncate to the same value, so only sums that
    // are whole numbers are recomputed with the step's very expression (each
    // table entry is the constant times the byte, as here).
    wxImage copy;
    unsigned char* destination = BeginPass(image, copySource, copy);
    if (!image.IsOk())
        return image;
    unsigned char tones[256][3];
    for (int l = 0; l < 256; ++l)
    {
        tones[l][0] = static_cast<unsigned char>(l > 206 ? 255 : l + 49);
        tones[l][1] = static_cast<unsigned char>(l < 14 ? 0 : l - 14);
        tones[l][2] = static_cast<unsigned char>(l < 56 ? 0 : l - 56);
    }
    unsigned char* p = destination ? destination : image.GetData();
    const size_t count = static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height);
    for (size_t i = 0; i < count; ++i, p += 3)
    {
        const unsigned thousandths = 299u * p[0] + 587u * p[1] + 114u * p[2];
        unsigned l = thousandths / 1000u;
        if (l * 1000u == thousandths)
            l = static_cast<unsigned>(std::min(255, static_cast<int>((0.587 * p[1] + 0.299 * p[0]) + 0.114 * p[2])));
        const unsigned char* tone = tones[l];
        p[0] = tone[0];
        p[1] = tone[1];
        p[2] = tone[2];
    }
    return EndPass(image, copySource, copy);
}
void CImageEx::CImageSepia::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    unsigned char* p = Pixel(source, m_Width, x, y);
    // (0.587 G + 0.299 R) + 0.114 B in double precision, summed in that order.
    const int l = ClampInt(Trunc((m_Green[p[1]] + m_Red[p[0]]) + m_Blue[p[2]]), 0, 255);
    p[0] = static_cast<unsigned char>(l > 206 ? 255 : l + 49);
    p[1] = static_cast<unsigned char>(l < 14 ? 0 : l - 14);
    p[2] = static_cast<unsigned char>(l < 56 ? 0 : l - 56);
}

CImageEx::CImageOldPhoto::CImageOldPhoto(int amount, std::vector<int>& columnNoise)
    : m_Amount(amount), m_ColumnNoise(columnNoise)
{
}
wxImage CImageEx::CImageOldPhoto::Process(wxImage& image, bool copySource)
{
    const size_t rowPixels = image.IsOk() ? static_cast<size_t>(image.GetWidth()) : 0;
    // (New values are stored in 16 bits.)
    if (copySource || m_ColumnNoise.size() != rowPixels || m_Amount < 0 || m_Amount / 3 > 32000)
        return RunInline(*this, image, copySource);
    wxImage unused;
    BeginPass(image, false, unused);
    if (!image.IsOk())
        return image;
    // The pixel step keeps a noise value from pixel to pixel and one per
    // column. From its two numbers a pixel either sets both (to a new value),
    // takes its column's, or keeps the one before. So the noise of a pixel is
    // found by going back to the last pixel that did one of the first two,
    // and a column's value by going up it to the last pixel that set it:
    // each pixel on its own, on several threads, from the events drawn
    // beforehand in the step's order.
    unsigned char* data = image.GetData();
    const int width = m_Width, height = m_Height;
    const int k = m_Amount / 3;
    const double gain = m_Amount / 1000.0 + 1;
    const size_t pixels = rowPixels * static_cast<size_t>(height);
    // The event of each pixel: its new value (at most 0), or one of these.
    constexpr int16_t kTakeColumn = 1, kKeep = 2;
    std::unique_ptr<int16_t[]> events(new int16_t[pixels]);
    {
        const size_t blockRows = std::max<size_t>(1, std::min<size_t>(height, (size_t(1) << 20) / rowPixels));
        std::unique_ptr<int[]> numbers(new int[2 * rowPixels * blockRows]);
        CSharedRandom random;
        for (int y0 = 0; y0 < height; y0 += static_cast<int>(blockRows))
        {
            const int rows = static_cast<int>(std::min<size_t>(blockRows, static_cast<size_t>(height - y0)));
            random.Draw(numbers.get(), 2 * rowPixels * static_cast<size_t>(rows));
            ParallelRows(rows, width, [&](int first, int last) {
                int16_t* e = events.get() + rowPixels * static_cast<size_t>(y0 + first);
                const int* n = numbers.get() + 2 * rowPixels * static_cast<size_t>(first);
                const size_t count = rowPixels * static_cast<size_t>(last - first);
                for (size_t i = 0; i < count; ++i)
                {
                    const int r1 = n[2 * i], r2 = n[2 * i + 1];
                    if (r1 % 101 % 2 == 0)
                        e[i] = static_cast<int16_t>(r2 % (k + 1) - k);
                    else
                        e[i] = r2 % 101 % 2 == 0 ? kTakeColumn : kKeep;
                }
            });
        }
    }
    const int* columns = m_ColumnNoise.data();
    // Column x's value before row y.
    auto columnBefore = [&](size_t x, size_t y) -> int {
        while (y-- > 0)
        {
            const int e = events[y * rowPixels + x];
            if (e <= 0)
                return e;
        }
        return columns[x];
    };
    const int start = m_Noise;
    // The noise after pixel i (with -1 before the first).
    auto noiseAt = [&](size_t i) -> int {
        for (;;)
        {
            const int e = events[i];
            if (e <= 0)
                return e;
            if (e == kTakeColumn)
                return columnBefore(i % rowPixels, i / rowPixels);
            if (i == 0)
                return start;
            --i;
        }
    };
    ParallelRows(height, width, [&](int first, int last) {
        // Each column's value before the row, found once for the band's first
        // row and then carried down (instead of going up the column for each
        // pixel that takes it).
        std::vector<int> above(rowPixels);
        for (size_t x = 0; x < rowPixels; ++x)
            above[x] = columnBefore(x, static_cast<size_t>(first));
        for (size_t y = static_cast<size_t>(first); y < static_cast<size_t>(last); ++y)
        {
            unsigned char* p = data + 3 * rowPixels * y;
            int noise = y == 0 ? start : noiseAt(y * rowPixels - 1);
            const int16_t* rowEvents = events.get() + y * rowPixels;
            for (size_t x = 0; x < rowPixels; ++x, p += 3)
            {
                const int e = rowEvents[x];
                if (e <= 0)
                {
                    noise = e;
                    above[x] = e;
                }
                else if (e == kTakeColumn)
                    noise = above[x];
                const double lum = static_cast<double>(0.0721f) * p[2] +
                                   (static_cast<double>(0.7154f) * p[1] + static_cast<double>(0.2125f) * p[0]);
                const int l = Trunc(lum);
                const double v = noise + l * gain;
                const int value = v < 0 ? 0 : (v > 255 ? 255 : Trunc(v));
                p[0] = p[1] = static_cast<unsigned char>(value);
                p[2] = ClampByte(value * (100 - k) / 100);
            }
        }
    });
    // The state the pixel step leaves behind.
    std::vector<int> lastColumns(rowPixels);
    for (size_t x = 0; x < rowPixels; ++x)
        lastColumns[x] = columnBefore(x, static_cast<size_t>(height));
    m_Noise = noiseAt(pixels - 1);
    std::copy(lastColumns.begin(), lastColumns.end(), m_ColumnNoise.begin());
    return EndPass(image, false, unused);
}
void CImageEx::CImageOldPhoto::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    const int k = m_Amount / 3;
    const int r1 = std::rand();
    const int r2 = std::rand();
    if (static_cast<size_t>(x) < m_ColumnNoise.size())
    {
        if (r1 % 101 % 2 == 0)
        {
            m_Noise = r2 % (k + 1) - k;
            m_ColumnNoise[x] = m_Noise;
        }
        else if (r2 % 101 % 2 == 0)
            m_Noise = m_ColumnNoise[x];
    }
    unsigned char* p = Pixel(source, m_Width, x, y);
    const double lum = static_cast<double>(0.0721f) * p[2] +
                       (static_cast<double>(0.7154f) * p[1] + static_cast<double>(0.2125f) * p[0]);
    const int l = Trunc(lum);
    const double v = m_Noise + l * (m_Amount / 1000.0 + 1);
    const int value = v < 0 ? 0 : (v > 255 ? 255 : Trunc(v));
    p[0] = p[1] = static_cast<unsigned char>(value);
    p[2] = ClampByte(value * (100 - k) / 100);
}

// ---- colourise ---------------------------------------------------------------

CImageEx::CImageColorize::CImageColorize(unsigned char hue, unsigned char saturation, float factor)
    : m_Hue(hue), m_Saturation(saturation)
{
    if (!(factor > 0))
        factor = 0; // NaN too
    if (factor > 1)
        factor = 1;
    m_Weight = static_cast<int>(256 * factor);
    m_InverseWeight = 256 - m_Weight;
    m_Full = factor > 0.999f;
}
wxImage CImageEx::CImageColorize::Process(wxImage& image, bool copySource)
{
    if (copySource)
        return RunInline(*this, image, true);
    wxImage unused;
    BeginPass(image, false, unused);
    if (!image.IsOk())
        return image;
    // The tint depends on the lightness alone, and each term of the blend on
    // one byte: both come from tables. A full tint is the blend with weight
    // 256, which gives the tint itself. With AVX2 eight pixels at a time
    // take their tints by one gather and blend in 16-bit lanes.
    const unsigned weight = m_Full ? 256u : static_cast<unsigned>(m_Weight);
    const unsigned inverse = m_Full ? 0u : static_cast<unsigned>(m_InverseWeight);
    unsigned tints[256][3];
    unsigned shades[256];
    int packedTints[256];
    for (int l = 0; l < 256; ++l)
    {
        unsigned char tint[3];
        HslToRgb(m_Hue, m_Saturation, l, tint);
        for (int c = 0; c < 3; ++c)
            tints[l][c] = tint[c] * weight;
        shades[l] = static_cast<unsigned>(l) * inverse;
        packedTints[l] = tint[0] | (tint[1] << 8) | (tint[2] << 16);
    }
    unsigned char* p = image.GetData();
    const size_t count = static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height);
    size_t i = 0;
#if BRISEL_COLOR_VECTOR
    if (UseAvx2())
    {
        i = ColorizeVector(p, count, packedTints, weight, inverse);
        p += 3 * i;
    }
#endif
    (void)packedTints;
    for (; i < count; ++i, p += 3)
    {
        const int r = p[0], g = p[1], b = p[2];
        const int mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
        const int mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
        const unsigned* tint = tints[(mx + mn + 1) >> 1];
        p[0] = static_cast<unsigned char>((tint[0] + shades[r]) >> 8);
        p[1] = static_cast<unsigned char>((tint[1] + shades[g]) >> 8);
        p[2] = static_cast<unsigned char>((tint[2] + shades[b]) >> 8);
    }
    return EndPass(image, false, unused);
}
void CImageEx::CImageColorize::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    unsigned char* p = Pixel(source, m_Width, x, y);
    int h, s, l;
    RgbToHsl(p[0], p[1], p[2], h, s, l);
    unsigned char tinted[3];
    HslToRgb(m_Hue, m_Saturation, l, tinted);
    if (m_Full)
    {
        p[0] = tinted[0];
        p[1] = tinted[1];
        p[2] = tinted[2];
        return;
    }
    for (int c = 0; c < 3; ++c)
        p[c] = static_cast<unsigned char>((tinted[c] * m_Weight + p[c] * m_InverseWeight) / 256);
}

// ---- psychedelic tone curve ------------------------------------------------------

CImageEx::CImagePsychedelic::CImagePsychedelic(int amount, int frequency)
    : m_Amount(amount), m_Frequency(frequency)
{
    for (int i = 0; i < 256; ++i)
    {
        const double t = (i / 255.0) * 2 * kPiSingle;
        const double s = std::sin(static_cast<double>(frequency) * t / 10);
        const double w = s < 0 ? i : 255 - i;
        const double v = i + static_cast<double>(amount) * (s * w) / 100;
        m_Table[i] = ClampByteD(v);
    }
}
wxImage CImageEx::CImagePsychedelic::Process(wxImage& image, bool copySource)
{
    return copySource ? RunInline(*this, image, true) : RunTables(image, m_Table, m_Table, m_Table);
}
void CImageEx::CImagePsychedelic::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    unsigned char* p = Pixel(source, m_Width, x, y);
    p[0] = m_Table[p[0]];
    p[1] = m_Table[p[1]];
    p[2] = m_Table[p[2]];
}

// ---- thermal, two-tone, water colour, comic, flame -------------------------------

BRISEL_FAST_PROCESS(CImageThermique)
void CImageEx::CImageThermique::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    unsigned char* p = Pixel(source, m_Width, x, y);
    const int r = p[0], g = p[1], b = p[2];
    if (r > g && r > b)
        p[1] = p[2] = 0;
    else if (g > r && g > b)
        p[0] = p[2] = 0;
    else if (b > r && b > g)
        p[0] = p[1] = 0;
}

BRISEL_FAST_PROCESS(CImageBlack)
void CImageEx::CImageBlack::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    unsigned char* p = Pixel(source, m_Width, x, y);
    const unsigned char v = (p[0] < 127 && p[1] < 127 && p[2] < 127) ? 255 : 0;
    p[0] = p[1] = p[2] = v;
}

CImageEx::CImageAquarelle::CImageAquarelle(int amount) : m_Amount(ClampInt(amount, -1000, 1000))
{
}
BRISEL_FAST_PROCESS(CImageAquarelle)
void CImageEx::CImageAquarelle::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    unsigned char* p = Pixel(source, m_Width, x, y);
    const int d = 5 * m_Amount;
    int delta;
    if (p[0] > 120 && p[1] > 120 && p[2] > 120)
        delta = -d;
    else if (p[0] < 120 && p[1] < 120 && p[2] < 120)
        delta = d;
    else
        return;
    for (int c = 0; c < 3; ++c)
    {
        const int v = p[c] + delta;
        if (v >= 0 && v <= 255)
            p[c] = static_cast<unsigned char>(v);
    }
}

CImageEx::CImageComic::CImageComic(int level, int repeats)
    : m_Level(ClampInt(level, 0, 1000)), m_Repeats(ClampInt(repeats, 0, 1000))
{
}
BRISEL_FAST_PROCESS(CImageComic)
void CImageEx::CImageComic::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    unsigned char* p = Pixel(source, m_Width, x, y);
    const int e = 5 * m_Level;
    for (int n = 0; n < m_Repeats; ++n)
    {
        int delta;
        if (p[0] > 120 && p[1] > 120 && p[2] > 120)
            delta = e;
        else if (p[0] < 120 && p[1] < 120 && p[2] < 120)
            delta = -e;
        else
            return;
        for (int c = 0; c < 3; ++c)
        {
            const int v = p[c] + delta;
            if (v >= 0 && v <= 255)
                p[c] = static_cast<unsigned char>(v);
        }
    }
}

BRISEL_FAST_PROCESS(CImageFlame)
void CImageEx::CImageFlame::ProcessPixel(unsigned char* source, unsigned char* destination, int x, int y)
{
    const unsigned char* p = Pixel(source, m_Width, x, y);
    const int r = p[0], g = p[1], b = p[2];
    if (b < r)
        return;
    unsigned char* d = Pixel(destination ? destination : source, m_Width, x, y);
    const int m = (r + g + b) / 3;
    d[0] = static_cast<unsigned char>(std::min(255, r + m));
    d[1] = static_cast<unsigned char>(g);
    d[2] = static_cast<unsigned char>(std::min(255, std::abs(r + m - (r + g + b + m) / 3)));
}

// ---- noise ---------------------------------------------------------------------

CImageEx::CImageNoise::CImageNoise(int amount) : m_Amount(ClampInt(amount, -10000000, 10000000))
{
}
wxImage CImageEx::CImageNoise::Process(wxImage& image, bool copySource)
{
    if (copySource)
        return RunInline(*this, image, true);
    wxImage unused;
    BeginPass(image, false, unused);
    if (!image.IsOk())
        return image;
    CSharedRandom random;
    unsigned char* p = image.GetData();
    const size_t count = 3 * static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height);
    const double amount = m_Amount;
    size_t start = 0;
#if BRISEL_COLOR_VECTOR
    if (random.HasWords() && UseAvx2())
    {
        uint32_t words[31];
        random.GetWords(words);
        start = AddNoiseVector(p, count, amount, words);
        random.SetWords(words, start);
    }
#endif
    // The rest: the numbers are drawn a block at a time, so that the
    // arithmetic of the pixel step runs over a block in a loop the compiler
    // can vectorise.
    constexpr size_t kBlock = 3 * 1024;
    int numbers[kBlock];
    for (; start < count; start += kBlock)
    {
        const size_t n = std::min(kBlock, count - start);
        for (size_t i = 0; i < n; ++i)
            numbers[i] = random.Next();
        unsigned char* q = p + start;
        for (size_t i = 0; i < n; ++i)
        {
            // The pixel step's arithmetic; the amount's limit keeps the
            // offset in the int range.
            const float u = static_cast<float>(numbers[i]) * 4.656612873077393e-10f; // 2^-31
            const int offset = static_cast<int>(amount * (static_cast<double>(u) - 0.5));
            const int v = q[i] + offset;
            q[i] = static_cast<unsigned char>(v < 0 ? 0 : (v > 255 ? 255 : v));
        }
    }
    return EndPass(image, false, unused);
}
void CImageEx::CImageNoise::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    unsigned char* p = Pixel(source, m_Width, x, y);
    for (int c = 0; c < 3; ++c)
    {
        const float u = static_cast<float>(std::rand()) * 4.656612873077393e-10f; // 2^-31
        const int n = Trunc(m_Amount * (static_cast<double>(u) - 0.5));
        p[c] = ClampByte(static_cast<long long>(p[c]) + n);
    }
}

// ---- metallic ---------------------------------------------------------------------

wxImage CImageEx::CImageMetallicStep1::Process(wxImage& image, bool copySource)
{
    if (copySource)
        return RunInline(*this, image, true);
    wxImage unused;
    BeginPass(image, false, unused);
    if (!image.IsOk())
        return image;
    unsigned char* p = image.GetData();
    const size_t count = static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height);
    if (m_Red && m_Green && m_Blue)
    {
        // The grey and the tone tables after it in one pass.
        for (size_t i = 0; i < count; ++i, p += 3)
        {
            const unsigned grey = (p[0] + p[1] + p[2]) / 3u;
            p[0] = m_Red[grey];
            p[1] = m_Green[grey];
            p[2] = m_Blue[grey];
        }
    }
    else
    {
        for (size_t i = 0; i < count; ++i, p += 3)
            p[0] = p[1] = p[2] = static_cast<unsigned char>((p[0] + p[1] + p[2]) / 3u);
    }
    return EndPass(image, false, unused);
}
void CImageEx::CImageMetallicStep1::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    unsigned char* p = Pixel(source, m_Width, x, y);
    p[0] = p[1] = p[2] = static_cast<unsigned char>((p[0] + p[1] + p[2]) / 3);
}

CImageEx::CImageMetallicStep2::CImageMetallicStep2(int bands, int shift)
{
    // At most 254 bands, so that every band is at least one table step wide.
    bands = ClampInt(bands, 1, 254);
    bands += bands % 2;
    shift = ClampInt(shift, -1000000, 1000000);
    std::memset(m_Table, 0, sizeof m_Table);
    const int step = 255 / bands;
    for (int i = 0; i < bands; ++i)
    {
        const int first = i * step + (i % 2 == 0 ? 1 : 0);
        const int last = (i + 1) * step;
        if (i % 2 == 0)
            MakeGradient(first, last, 0, 0, 0, 255, 255, 255, m_Table, m_Table, m_Table);
        else
            MakeGradient(first, last, 255, 255, 255, 0, 0, 0, m_Table, m_Table, m_Table);
    }
    unsigned char copy[256];
    std::memcpy(copy, m_Table, sizeof copy);
    for (int i = 0; i < 256; ++i)
        m_Table[std::abs(shift + i) % 256] = copy[i];
}
wxImage CImageEx::CImageMetallicStep2::Process(wxImage& image, bool copySource)
{
    return copySource ? RunInline(*this, image, true) : RunTables(image, m_Table, m_Table, m_Table);
}
void CImageEx::CImageMetallicStep2::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    unsigned char* p = Pixel(source, m_Width, x, y);
    p[0] = m_Table[p[0]];
    p[1] = m_Table[p[1]];
    p[2] = m_Table[p[2]];
}

CImageEx::CImageMetallicStep3::CImageMetallicStep3(int colouring)
{
    std::memset(m_Red, 0, sizeof m_Red);
    std::memset(m_Green, 0, sizeof m_Green);
    std::memset(m_Blue, 0, sizeof m_Blue);
    int a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
    if (colouring == 1) // gold
    {
        a[0] = 190; a[1] = 55; a[2] = 0;
        b[0] = 255; b[1] = 190; b[2] = 50;
    }
    else if (colouring == 2) // ice
    {
        a[0] = 0; a[1] = 65; a[2] = 205;
        b[0] = 65; b[1] = 205; b[2] = 255;
    }
    MakeGradient(0, 55, 0, 0, 0, a[0], a[1], a[2], m_Red, m_Green, m_Blue);
    MakeGradient(55, 155, a[0], a[1], a[2], b[0], b[1], b[2], m_Red, m_Green, m_Blue);
    MakeGradient(155, 255, b[0], b[1], b[2], 255, 255, 255, m_Red, m_Green, m_Blue);
}
wxImage CImageEx::CImageMetallicStep3::Process(wxImage& image, bool copySource)
{
    return copySource ? RunInline(*this, image, true) : RunTables(image, m_Red, m_Green, m_Blue);
}
void CImageEx::CImageMetallicStep3::ProcessPixel(unsigned char* source, unsigned char*, int x, int y)
{
    unsigned char* p = Pixel(source, m_Width, x, y);
    p[0] = m_Red[p[0]];
    p[1] = m_Green[p[1]];
    p[2] = m_Blue[p[2]];
}

void MakeGradient(int first, int last, int r1, int g1, int b1, int r2, int g2, int b2,
                  unsigned char* reds, unsigned char* greens, unsigned char* blues)
{
    if (!reds || !greens || !blues)
        return;
    const long long len = static_cast<long long>(last) - first;
    if (len <= 0)
        return;
    const double q = 255.0 / static_cast<double>(len);
    const int c1[3] = {r1, g1, b1}, c2[3] = {r2, g2, b2};
    unsigned char* tables[3] = {reds, greens, blues};
    for (long long i = 0; i <= len; ++i)
    {
        const long long index = first + i;
        if (index < 0 || index > 255)
            continue;
        const double m = static_cast<double>(i) * q;
        for (int c = 0; c < 3; ++c)
        {
            int v;
            if (m == 0)
                v = c1[c];
            else if (m == 255)
                v = c2[c];
            else // divided by 256, not 255: inner points come out slightly dark
                v = Trunc((c2[c] * m + c1[c] * (255 - m)) * 0.00390625);
            tables[c][index] = ClampByte(v);
        }
    }
}

// ---- the operations -------------------------------------------------------------

bool CImageEx::Light(int brightness, int contrast)
{
    CImageLight filter(brightness, contrast);
    return RunFilter(filter, false);
}

bool CImageEx::HueSaturation(int hue, int saturation)
{
    CImageHueSaturation filter(hue, saturation);
    return RunFilter(filter, false);
}

bool CImageEx::GrayScale()
{
    CImageGrayScale filter;
    return RunFilter(filter, false);
}

bool CImageEx::Negative()
{
    CImageNegative filter;
    return RunFilter(filter, false);
}

bool CImageEx::InvertLuminance()
{
    CImageInvertLuminance filter;
    return RunFilter(filter, false);
}

bool CImageEx::Solarize(int threshold)
{
    CImageSolarize filter(threshold);
    return RunFilter(filter, false);
}

bool CImageEx::RotateChannels(int mode)
{
    CImageRotateChannels filter(mode);
    return RunFilter(filter, true);
}

bool CImageEx::Threshold(bool posterize, int low, int high, int channel, const wxColour& outside,
                         const wxColour& inside)
{
    CImageThreshold filter(posterize, low, high, channel, outside, inside);
    return RunFilter(filter, true);
}

bool CImageEx::ReplaceColor(const wxColour& searched, const wxColour& replacement, int tolerance)
{
    CImageReplaceColor filter(searched, replacement, tolerance);
    return RunFilter(filter, false);
}

bool CImageEx::Sepia()
{
    CImageSepia filter;
    return RunFilter(filter, false);
}

bool CImageEx::OldPhoto(int amount)
{
    if (!HasPixels())
        return false;
    // Negative amounts (-3 to -5 would divide by zero) act as 0.
    amount = ClampInt(amount, 0, 1000);
    const int k = amount / 3;
    std::vector<int> columns(static_cast<size_t>(GetWidth()), 0);
    for (int& entry : columns)
    {
        const int r = std::rand();
        entry = (r % 101) % 2 != 0 ? 0 : std::rand() % (k + 1) - k;
    }
    CImageOldPhoto filter(amount, columns);
    return RunFilter(filter, false);
}

bool CImageEx::Colorize(unsigned char hue, unsigned char saturation, float factor)
{
    CImageColorize filter(hue, saturation, factor);
    return RunFilter(filter, false);
}

bool CImageEx::Psychedelic(int amount, int frequency)
{
    CImagePsychedelic filter(amount, frequency);
    return RunFilter(filter, false);
}

bool CImageEx::Thermique()
{
    CImageThermique filter;
    return RunFilter(filter, false);
}

bool CImageEx::Black()
{
    CImageBlack filter;
    return RunFilter(filter, false);
}

bool CImageEx::Aquarelle(int amount)
{
    CImageAquarelle filter(amount);
    return RunFilter(filter, false);
}

bool CImageEx::Comic(int level, int repeats)
{
    CImageComic filter(level, repeats);
    return RunFilter(filter, false);
}

bool CImageEx::Flame()
{
    CImageFlame filter;
    return RunFilter(filter, true);
}

bool CImageEx::Noise(int amount)
{
    CImageNoise filter(amount);
    return RunFilter(filter, false);
}

bool CImageEx::Metallic(int colouring, int bands, int shift)
{
    if (!HasPixels())
        return false;
    // The grey pixels then go through the band table and, when coloured, the
    // colour tables: the same as running the three steps one after another,
    // in one pass over the picture.
    CImageMetallicStep2 zigzag(bands, shift);
    unsigned char red[256], green[256], blue[256];
    if (colouring != 0)
    {
        CImageMetallicStep3 map(colouring);
        for (int i = 0; i < 256; ++i)
        {
            red[i] = map.m_Red[zigzag.m_Table[i]];
            green[i] = map.m_Green[zigzag.m_Table[i]];
            blue[i] = map.m_Blue[zigzag.m_Table[i]];
        }
    }
    else
    {
        std::memcpy(red, zigzag.m_Table, sizeof red);
        std::memcpy(green, zigzag.m_Table, sizeof green);
        std::memcpy(blue, zigzag.m_Table, sizeof blue);
    }
    CImageMetallicStep1 grey;
    grey.m_Red = red;
    grey.m_Green = green;
    grey.m_Blue = blue;
    RunFilter(grey, false);
    return true;
}
