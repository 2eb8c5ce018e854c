// Small numeric helpers of the image code: conversions from floating point
// that never overflow (NaN and out-of-range values become safe integers),
// byte clamping, the colour-space conversions and pixel addressing.
#pragma once

#include <cmath>
#include <climits>
#include <cstddef>

namespace imagemath
{
// Truncation toward zero, limited to the int range; NaN gives 0.
inline int Trunc(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return INT_MAX;
    if (v <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(v);
}

inline int ClampInt(int v, int low, int high)
{
    return v < low ? low : (v > high ? high : v);
}

inline long long ClampLL(long long v, long long low, long long high)
{
    return v < low ? low : (v > high ? high : v);
}

inline unsigned char ClampByte(int v)
{
    return static_cast<unsigned char>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

inline unsigned char ClampByte(long long v)
{
    return static_cast<unsigned char>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Truncated and limited to 0...255; NaN gives 0.
inline unsigned char ClampByteD(double v)
{
    if (!(v > 0))
        return 0;
    if (v >= 255.0)
        return 255;
    return static_cast<unsigned char>(v);
}

// The start of RGB to HSL, shared by every form of it: the lightness, and
// for a grey (true) its hue 170 and saturation 0; otherwise the largest and
// smallest channel for the rest.
inline bool HslLightness(int r, int g, int b, int& mx, int& mn, int& h, int& s, int& l)
{
    mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
    mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
    l = (mx + mn + 1) / 2;
    if (mx != mn)
        return false;
    h = 170;
    s = 0;
    return true;
}

// RGB to HSL on the 0...255 scale in integers (grey gives hue 170, saturation 0).
inline void RgbToHsl(int r, int g, int b, int& h, int& s, int& l)
{
    int mx = 0, mn = 0;
    if (HslLightness(r, g, b, mx, mn, h, s, l))
        return;
    const int sum = mx + mn;
    const int d = mx - mn;
    if (l < 128)
        s = (d * 255 + sum / 2) / sum;
    else
        s = (d * 255 + (510 - sum) / 2) / (510 - sum);
    if (s > 255)
        s = 255;
    const int rc = ((mx - r) * 42 + d / 2) / d;
    const int gc = ((mx - g) * 42 + d / 2) / d;
    const int bc = ((mx - b) * 42 + d / 2) / d;
    if (r == mx)
        h = bc - gc;
    else if (g == mx)
        h = 85 + rc - bc;
    else
        h = 170 + gc - rc;
    h &= 0xFF; // stored as a byte: -3 becomes 253
}

// One channel of HSL to RGB. Double precision throughout: in single
// precision pure red (0, 255, 128) would come back as (254, 1, 1).
inline double HueToRgb(double m1, double m2, double hue)
{
    if (hue > 360)
        hue -= 360;
    else if (hue < 0)
        hue += 360;
    if (hue < 60)
        return m1 + (m2 - m1) * hue / 60;
    if (hue < 180)
        return m2;
    if (hue < 240)
        return m1 + (m2 - m1) * (240 - hue) / 60;
    return m1;
}

inline void HslToRgb(int h, int s, int l, unsigned char* out)
{
    const double sf = s / 255.0;
    const double lf = l / 255.0;
    const double m2 = lf <= 0.5 ? (1 + sf) * lf : sf + lf - sf * lf;
    if (sf == 0)
    {
        out[0] = out[1] = out[2] = ClampByteD(lf * 255);
        return;
    }
    const double hf = h * 360.0 / 255.0;
    const double m1 = 2 * lf - m2;
    out[0] = ClampByteD(HueToRgb(m1, m2, hf + 120) * 255);
    out[1] = ClampByteD(HueToRgb(m1, m2, hf) * 255);
    out[2] = ClampByteD(HueToRgb(m1, m2, hf - 120) * 255);
}

// Start of pixel (x, y) in an RGB buffer of the given width.
inline unsigned char* PixelAt(unsigned char* data, int width, int x, int y)
{
    return data + 3 * (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x));
}
inline const unsigned char* PixelAt(const unsigned char* data, int width, int x, int y)
{
    return data + 3 * (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x));
}

// The single-precision value of pi that several effects use for their angles.
constexpr double kPiSingle = 3.1415927410125732;

// Whether the filters may use their vector paths at all; the tests turn them
// off to check the portable paths on the same processor.
inline bool& VectorPathsAllowed()
{
    static bool allowed = true;
    return allowed;
}

// Whether the filters' AVX2 paths run: allowed, and the processor has AVX2.
inline bool UseAvx2()
{
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool present = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return present && VectorPathsAllowed();
#else
    return false;
#endif
}
// The choice of std::nth_element (as the GNU library makes it) of the middle
// of nine entries ordered by their upper 16 bits, on entries that hold their
// position in their lower bits: returns the position of the entry it puts in
// the middle, or -1 where it would turn to its heap fallback (never for nine
// entries). The median filter keeps the pixel the library's selection kept
// among pixels of equal keys through this.
namespace detail
{
inline bool KeyLess(unsigned a, unsigned b)
{
    return (a >> 16) < (b >> 16);
}
inline void SwapEntries(unsigned* a, unsigned* b)
{
    const unsigned t = *a;
    *a = *b;
    *b = t;
}
inline void MoveMedianToFirst(unsigned* result, unsigned* a, unsigned* b, unsigned* c)
{
    if (KeyLess(*a, *b))
    {
        if (KeyLess(*b, *c))
            SwapEntries(result, b);
        else if (KeyLess(*a, *c))
            SwapEntries(result, c);
        else
            SwapEntries(result, a);
    }
    else if (KeyLess(*a, *c))
        SwapEntries(result, a);
    else if (KeyLess(*b, *c))
        SwapEntries(result, c);
    else
        SwapEntries(result, b);
}
inline unsigned* UnguardedPartition(unsigned* first, unsigned* last, const unsigned* pivot)
{
    for (;;)
    {
        while (KeyLess(*first, *pivot))
            ++first;
        --last;
        while (KeyLess(*pivot, *last))
            --last;
        if (!(first < last))
            return first;
        SwapEntries(first, last);
        ++first;
    }
}
inline void InsertionSort(unsigned* first, unsigned* last)
{
    if (first == last)
        return;
    for (unsigned* i = first + 1; i != last; ++i)
    {
        const unsigned value = *i;
        if (KeyLess(value, *first))
        {
            for (unsigned* p = i; p != first; --p)
                *p = *(p - 1);
            *first = value;
        }
        else
        {
            unsigned* hole = i;
            unsigned* next = i - 1;
            while (KeyLess(value, *next))
            {
                *hole = *next;
                hole = next;
                --next;
            }
            *hole = value;
        }
    }
}
} // namespace detail

inline int SelectMiddleOfNine(unsigned* v)
{
    unsigned* first = v;
    unsigned* last = v + 9;
    unsigned* const nth = v + 4;
    int depth = 6; // twice the floor of log2(9)
    while (last - first > 3)
    {
        if (depth == 0)
            return -1;
        --depth;
        unsigned* mid = first + (last - first) / 2;
        detail::MoveMedianToFirst(first, first + 1, mid, last - 1);
        unsigned* cut = detail::UnguardedPartition(first + 1, last, first);
        if (cut <= nth)
            first = cut;
        else
            last = cut;
    }
    detail::InsertionSort(first, last);
    return static_cast<int>(v[4] & 0xFFFF);
}
} // namespace imagemath
