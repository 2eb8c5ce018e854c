// The sines of many angles times one factor, rounded to single precision,
// exactly as std::sin(angle) * factor would be rounded, several angles at
// a time: the water reflection's ripple takes one for every pixel below its
// line.
#pragma once

namespace imagemath
{
// out[i] = static_cast<float>(std::sin(angles[i]) * factor) for i below count.
void ScaledSines(const double* angles, int count, double factor, float* out);
// The quick sine ScaledSines starts from (within 1e-15 of std::sin for
// angles up to 2^20 in size); for the tests.
double QuickSine(double angle);
} // namespace imagemath
