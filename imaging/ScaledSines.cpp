#include "imaging/ScaledSines.h"

#include "imaging/ImageMath.h"

#include <algorithm>
#include <cmath>

namespace
{
// Angles beyond this are left to std::sin.
constexpr double kLargestAngle = 1048576.0; // 2^20

// The sine by a reduction to a quarter turn (pi / 2 in three parts, whose
// first two hold 33 bits: their products with the turns, below 2^20, are
// exact) and the classic minimax polynomials of the sine and the cosine on
// it. Its error stays far below 1e-13, the margin ScaledSines allows.
__attribute__((always_inline)) inline double QuickSineInline(double angle)
{
    const double u = std::min(std::max(angle, -kLargestAngle), kLargestAngle);
    constexpr double kTwoOverPi = 6.36619772367581382433e-01;
    constexpr double kRound = 6755399441055744.0; // 1.5 * 2^52: adding it rounds to a whole number
    constexpr double kPio2First = 1.57079632673412561417e+00;
    constexpr double kPio2Second = 6.07710050630396597660e-11;
    constexpr double kPio2Third = 2.02226624879595063154e-21;
    const double k = (u * kTwoOverPi + kRound) - kRound;
    const double r = ((u - k * kPio2First) - k * kPio2Second) - k * kPio2Third;
    const double z = r * r;
    const double sine =
        r + r * z *
                (-1.66666666666666324348e-01 +
                 z * (8.33333333332248946124e-03 +
                      z * (-1.98412698298579493134e-04 +
                           z * (2.75573137070700676789e-06 +
                                z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)))));
    const double cosine =
        1.0 - 0.5 * z +
        z * z *
            (4.16666666666666019037e-02 +
             z * (-1.38888888888741095749e-03 +
                  z * (2.48015872894767294178e-05 +
                       z * (-2.75573143513906633035e-07 +
                            z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
    const int quarter = static_cast<int>(k) & 3;
    const double v = (quarter & 1) ? cosine : sine;
    return (quarter & 2) ? -v : v;
}

// The quick sines into out, then each checked: its product with the factor
// lies within margin of the exact product of std::sin, and where the whole
// interval around it rounds to one float, that float is the exact result;
// elsewhere (about one angle in a million, products near zero, whose sign
// must come out as the exact one's, and every angle too large) std::sin
// gives it.
#define BRISEL_SCALED_SINES_BODY                                                                   \
    {                                                                                              \
        for (int i = 0; i < count; ++i)                                                            \
            quick[i] = QuickSineInline(angles[i]) * factor;                                        \
        const double margin = 1e-13 * std::fabs(factor);                                           \
        for (int i = 0; i < count; ++i)                                                            \
        {                                                                                          \
            const float low = static_cast<float>(quick[i] - margin);                               \
            const float high = static_cast<float>(quick[i] + margin);                              \
            out[i] = low == high && std::fabs(quick[i]) > 1e-30 && std::fabs(angles[i]) < kLargestAngle \
                         ? low                                                                     \
                         : static_cast<float>(std::sin(angles[i]) * factor);                       \
        }                                                                                          \
    }
__attribute__((optimize("O3"))) void ScaledSinesPortable(const double* __restrict angles, int count, double factor,
                                                         double* __restrict quick, float* __restrict out)
    BRISEL_SCALED_SINES_BODY
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2,fma"), optimize("O3"))) void ScaledSinesAvx2(const double* __restrict angles, int count,
                                                                          double factor, double* __restrict quick,
                                                                          float* __restrict out)
    BRISEL_SCALED_SINES_BODY
#endif
#undef BRISEL_SCALED_SINES_BODY
} // namespace

namespace imagemath
{
void ScaledSines(const double* angles, int count, double factor, float* out)
{
    constexpr int kChunk = 512;
    double quick[kChunk];
    for (int first = 0; first < count; first += kChunk)
    {
        const int n = std::min(kChunk, count - first);
#if defined(__x86_64__) && defined(__GNUC__)
        if (UseAvx2())
        {
            ScaledSinesAvx2(angles + first, n, factor, quick, out + first);
            continue;
        }
#endif
        ScaledSinesPortable(angles + first, n, factor, quick, out + first);
    }
}

double QuickSine(double angle)
{
    return QuickSineInline(angle);
}
} // namespace imagemath
