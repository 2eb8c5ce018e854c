#include "imaging/ScaledSines.h"

#include "imaging/ImageMath.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace
{
// Angles beyond this are left to std::sin.
constexpr double kLargestAngle = 1048576.0; // 2^20

// The sine by a reduction to a quarter turn (any angle gives some number;
// those beyond kLargestAngle are not used) (pi / 2 in three parts, whose
// first two hold 33 bits: their products with the turns, below 2^20, are
// exact) and the classic minimax polynomials of the sine and the cosine on
// it. Its error stays far below 1e-13, the margin ScaledSines allows.
__attribute__((always_inline)) inline double QuickSineInline(double angle)
{
    const double u = angle;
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
    // The quarter turn's sign and function by arithmetic, so that the
    // angles go through in vectors (the blend is as exact as the rest).
    const double quarter = k - 4.0 * std::floor(k * 0.25); // 0 to 3
    const double negative = std::floor(quarter * 0.5), odd = quarter - 2.0 * negative;
    return (sine + (cosine - sine) * odd) * (1.0 - 2.0 * negative);
}

// The quick sines into out, then each checked: its product with the factor
// lies within margin of the exact product of std::sin, and where the whole
// interval around it rounds to one float, that float is the exact result;
// elsewhere (about one angle in a million, products near zero, whose sign
// must come out as the exact one's, and every angle too large) std::sin
// gives it.
#define BRISEL_CHECKED_SINES                                                                       \
    {                                                                                              \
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
void ScaledSinesPortable(const double* __restrict angles, int count, double factor, double* __restrict quick,
                         float* __restrict out)
{
    for (int i = 0; i < count; ++i)
        quick[i] = QuickSineInline(angles[i]) * factor;
    BRISEL_CHECKED_SINES
}
#if defined(__x86_64__) && defined(__GNUC__)
// The polynomial of six coefficients c (lowest first) at z, by Horner's rule.
__attribute__((target("avx2,fma"), always_inline)) inline __m256d Polynomial(__m256d z, const double* c)
{
    __m256d v = _mm256_set1_pd(c[5]);
    for (int i = 4; i >= 0; --i)
        v = _mm256_fmadd_pd(v, z, _mm256_set1_pd(c[i]));
    return v;
}

// QuickSineInline(angles[i]) * factor four at a time (the same steps, with
// fused multiply-adds), the rest one by one.
__attribute__((target("avx2,fma"))) void QuickProductsAvx2(const double* angles, int count, double factor,
                                                            double* quick)
{
    const __m256d twoOverPi = _mm256_set1_pd(6.36619772367581382433e-01);
    const __m256d first = _mm256_set1_pd(1.57079632673412561417e+00);
    const __m256d second = _mm256_set1_pd(6.07710050630396597660e-11);
    const __m256d third = _mm256_set1_pd(2.02226624879595063154e-21);
    const __m256d scale = _mm256_set1_pd(factor), one = _mm256_set1_pd(1.0), two = _mm256_set1_pd(2.0);
    const __m256d half = _mm256_set1_pd(0.5), quarterOf = _mm256_set1_pd(0.25), four = _mm256_set1_pd(4.0);
    static const double sines[] = {-1.66666666666666324348e-01, 8.33333333332248946124e-03,
                                   -1.98412698298579493134e-04, 2.75573137070700676789e-06,
                                   -2.50507602534068634195e-08, 1.58969099521155010221e-10};
    static const double cosines[] = {4.16666666666666019037e-02, -1.38888888888741095749e-03,
                                     2.48015872894767294178e-05, -2.75573143513906633035e-07,
                                     2.08757232129817482790e-09, -1.13596475577881948265e-11};
    int i = 0;
    for (; i + 4 <= count; i += 4)
    {
        const __m256d u = _mm256_loadu_pd(angles + i);
        const __m256d k = _mm256_round_pd(_mm256_mul_pd(u, twoOverPi), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
        __m256d r = _mm256_fnmadd_pd(k, first, u);
        r = _mm256_fnmadd_pd(k, second, r);
        r = _mm256_fnmadd_pd(k, third, r);
        const __m256d z = _mm256_mul_pd(r, r);
        const __m256d sine = _mm256_fmadd_pd(_mm256_mul_pd(r, z), Polynomial(z, sines), r);
        const __m256d cosine =
            _mm256_fmadd_pd(_mm256_mul_pd(z, z), Polynomial(z, cosines), _mm256_fnmadd_pd(half, z, one));
        const __m256d quarter = _mm256_fnmadd_pd(four, _mm256_floor_pd(_mm256_mul_pd(k, quarterOf)), k);
        const __m256d negative = _mm256_floor_pd(_mm256_mul_pd(quarter, half));
        const __m256d odd = _mm256_fnmadd_pd(two, negative, quarter);
        const __m256d v = _mm256_fmadd_pd(_mm256_sub_pd(cosine, sine), odd, sine);
        _mm256_storeu_pd(quick + i, _mm256_mul_pd(_mm256_mul_pd(v, _mm256_fnmadd_pd(two, negative, one)), scale));
    }
    for (; i < count; ++i)
        quick[i] = QuickSineInline(angles[i]) * factor;
}

__attribute__((target("avx2,fma"))) void ScaledSinesAvx2(const double* __restrict angles, int count,
                                                          double factor, double* __restrict quick,
                                                          float* __restrict out)
{
    QuickProductsAvx2(angles, count, factor, quick);
    BRISEL_CHECKED_SINES
}
#endif
#undef BRISEL_CHECKED_SINES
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
