// Cheap stand-ins for the C library's angle functions, for the distortions
// that keep only a truncated result: where a pixel's source column is the
// integer part of r * cos(atan2(dy, dx)), a value computed without the
// library that is known to lie within a small distance of the library's
// value gives that integer exactly whenever the whole interval around it
// truncates to one integer. The pixels whose interval holds an integer
// (rare: the interval is billionths of a pixel wide) are computed with the
// library's own calls, so the result is always the library's.
//
// The slacks the distortions allow are hundreds of times the stand-ins'
// error (a few units in the last place) plus the library's own error (under
// two units), so they hold with a wide margin on any C library whose angle
// functions are within a hundred units in the last place of the true value.
#pragma once

#include "imaging/ImageMath.h"

#include <cmath>

namespace anglestandin
{
constexpr double kHalfPi = 0x1.921fb54442d18p+0, kPi = 0x1.921fb54442d18p+1;

// atan(i / 16) for i = 0...16.
inline const double* AtanSixteenths()
{
    static constexpr double kTable[17] = {
        0x0.0p+0,
        0x1.ff55bb72cfdeap-5,
        0x1.fd5ba9aac2f6ep-4,
        0x1.7b97b4bce5b02p-3,
        0x1.f5b75f92c80ddp-3,
        0x1.362773707ebccp-2,
        0x1.6f61941e4def1p-2,
        0x1.a64eec3cc23fdp-2,
        0x1.dac670561bb4fp-2,
        0x1.0657e94db30d0p-1,
        0x1.1e00babdefeb4p-1,
        0x1.345f01cce37bbp-1,
        0x1.4978fa3269ee1p-1,
        0x1.5d58987169b18p-1,
        0x1.700a7c5784634p-1,
        0x1.819d0b7158a4dp-1,
        0x1.921fb54442d18p-1,
    };
    return kTable;
}

// atan2(y, x) for whole numbers y and x under 2^60 in magnitude, not both
// zero, within 1e-13 * |result| of the true angle. The angle of t = lo / hi,
// the smaller magnitude over the larger, is atan(c) + atan(u) with c a
// sixteenth next to t and u = (t - c) / (1 + t c) = (lo - c hi) / (hi + c lo),
// |u| <= 1/16 and a little, whose series stops below 1e-19 after the u^13
// term; the octant follows.
inline double Atan2(double y, double x)
{
    const double ay = std::fabs(y), ax = std::fabs(x);
    const bool steep = ay > ax;
    const double lo = steep ? ax : ay, hi = steep ? ay : ax;
    // The nearest sixteenth, give or take one (single precision will do).
    const int i = static_cast<int>(static_cast<float>(lo) / static_cast<float>(hi) * 16.0f + 0.5f);
    const double c = i * (1.0 / 16);
    const double u = (lo - c * hi) / (hi + c * lo);
    const double u2 = u * u;
    const double series =
        u * (1 - u2 * (1.0 / 3 - u2 * (1.0 / 5 - u2 * (1.0 / 7 - u2 * (1.0 / 9 - u2 * (1.0 / 11 - u2 * (1.0 / 13)))))));
    double a = AtanSixteenths()[i] + series;
    if (steep)
        a = kHalfPi - a;
    if (x < 0)
        a = kPi - a;
    return y < 0 ? -a : a;
}

// sin(a) and cos(a) for |a| <= kSinCosLimit, each within 1e-15 of the true
// value: a less the nearest multiple of pi / 2 (in two parts, the first
// exact for such multiples), |r| <= pi / 4 and a little, whose series stop
// below 1e-19 after the r^17 and r^18 terms.
constexpr double kSinCosLimit = 1024;
inline void SinCos(double a, double& sine, double& cosine)
{
    constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
    constexpr double kHalfPiHigh = 0x1.921fb544p+0;   // 33 bits: times a quadrant count under 2^20, exact
    constexpr double kHalfPiLow = 0x1.0b4611a626331p-34; // pi / 2 - kHalfPiHigh
    const double k = std::nearbyint(a * kTwoOverPi);
    const double r = (a - k * kHalfPiHigh) - k * kHalfPiLow;
    const double r2 = r * r;
    const double s =
        r * (1 - r2 * (1.0 / 6 - r2 * (1.0 / 120 - r2 * (1.0 / 5040 - r2 * (1.0 / 362880 - r2 * (1.0 / 39916800 -
             r2 * (1.0 / 6227020800 - r2 * (1.0 / 1307674368000 - r2 * (1.0 / 355687428096000)))))))));
    const double c =
        1 - r2 * (0.5 - r2 * (1.0 / 24 - r2 * (1.0 / 720 - r2 * (1.0 / 40320 - r2 * (1.0 / 3628800 -
            r2 * (1.0 / 479001600 - r2 * (1.0 / 87178291200 - r2 * (1.0 / 20922789888000 -
            r2 * (1.0 / 6402373705728000)))))))));
    switch (static_cast<long long>(k) & 3)
    {
    case 0: sine = s; cosine = c; break;
    case 1: sine = c; cosine = -s; break;
    case 2: sine = -s; cosine = -c; break;
    default: sine = -c; cosine = s; break;
    }
}

// A factor on every slack the distortions allow, for the tests: a large one
// sends many pixels (or all) to the library's calls. Never below 1.
inline double& SlackFactor()
{
    static double factor = 1;
    return factor;
}

// The truncation (imagemath::Trunc) of every value within slack of v, when
// they all truncate to one integer; false when they do not or v is NaN.
inline bool TruncWithin(double v, double slack, int& out)
{
    slack *= SlackFactor();
    const int low = imagemath::Trunc(v - slack);
    out = low;
    return v == v && low == imagemath::Trunc(v + slack);
}
} // namespace anglestandin
