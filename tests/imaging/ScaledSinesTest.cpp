// The ripple's sines: the quick sine stays far inside the margin its check
// allows, and the scaled sines are the very floats of std::sin times the
// factor, on the vector path and on the portable one.
#include "imaging/ImageMath.h"
#include "imaging/ScaledSines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace
{
// The angles the water reflection makes and the awkward ones: zero and its
// sign, near multiples of a quarter turn, the largest handled and beyond.
std::vector<double> Angles()
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> small(-10.0, 10.0), ripple(0.0, 40000.0), wide(-1048576.0, 1048576.0);
    std::vector<double> angles = {0.0, -0.0, 1e-320, -1e-310, 1e-20, 3.14159265358979311600, 1.57079632679489655800,
                                  -4.71238898038468967400, 1048575.9, 1048576.0, -1048577.0, 1e9, -3e12, 1e300};
    for (int k = -2000; k <= 2000; ++k)
        for (double nudge : {-1e-9, 0.0, 1e-9})
            angles.push_back(k * 1.57079632679489661923 + nudge);
    for (int i = 0; i < 200000; ++i)
    {
        angles.push_back(small(random));
        angles.push_back(ripple(random));
        angles.push_back(wide(random));
    }
    // As the reflection divides a pixel's position by its row's period.
    for (int t = 1; t < 50; ++t)
        for (int x = 0; x < 600; ++x)
            angles.push_back((2000.0f + x) / (t * 0.2));
    return angles;
}
} // namespace

TEST(ScaledSines, TheQuickSineStaysWithinItsMargin)
{
    double worst = 0;
    for (double angle : Angles())
        if (std::fabs(angle) <= 1048576.0)
            worst = std::max(worst, std::fabs(imagemath::QuickSine(angle) - std::sin(angle)));
    EXPECT_LT(worst, 1e-15);
}

TEST(ScaledSines, AreTheFloatsOfTheLibrarySine)
{
    const std::vector<double> angles = Angles();
    const bool allowed = imagemath::VectorPathsAllowed();
    for (bool portable : {false, true})
    {
        imagemath::VectorPathsAllowed() = allowed && !portable;
        for (double factor : {2.0, 0.0, -0.0, 1.0, -98.0, 1002.0, -998.0, 1e-40})
        {
            std::vector<float> out(angles.size());
            imagemath::ScaledSines(angles.data(), static_cast<int>(angles.size()), factor, out.data());
            size_t differences = 0;
            for (size_t i = 0; i < angles.size(); ++i)
            {
                const float expected = static_cast<float>(std::sin(angles[i]) * factor);
                differences += std::memcmp(&expected, &out[i], sizeof(float)) != 0;
            }
            EXPECT_EQ(0u, differences) << "factor " << factor << (portable ? ", portable path" : ", vector path");
        }
    }
    imagemath::VectorPathsAllowed() = allowed;
}
