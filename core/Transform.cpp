#include "core/Transform.h"

#include <wx/arrimpl.cpp>

#include <algorithm>
#include <climits>
#include <cmath>

WX_DEFINE_OBJARRAY(wxArrayPointBase);

wxIMPLEMENT_DYNAMIC_CLASS(CTransform, wxObject);

namespace
{
// The rotation factor of the stored geometry: slightly off pi / 180, kept so
// that rotated handles and outlines land on the same pixels as always.
const float kRadiansPerDegree = 0.01745328f;

// Halves away from zero; values beyond the int range are clamped and a value
// that is not a number becomes 0, so damaged geometry cannot overflow.
int RoundHalfAway(float v)
{
    if (std::isnan(v))
        return 0;
    const double a = std::fabs(static_cast<double>(v));
    if (a >= static_cast<double>(INT_MAX))
        return v < 0 ? INT_MIN : INT_MAX;
    double whole = std::floor(a);
    if (a - whole >= 0.5)
        whole += 1.0;
    const int result = static_cast<int>(whole);
    return v < 0 ? -result : result;
}
} // namespace

CTransform::CTransform() : xx(1.0f), yx(0.0f), xy(0.0f), yy(1.0f), x0(0.0f), y0(0.0f)
{
}

void CTransform::Rotate(int angle)
{
    // Tenths are divided as floats so that fractional degrees are kept.
    const float radians = (static_cast<float>(angle) / 10.0f) * kRadiansPerDegree;
    const float s = static_cast<float>(std::sin(static_cast<double>(radians)));
    const float k = static_cast<float>(std::cos(static_cast<double>(radians)));

    const float nxx = xx * k - yx * s;
    const float nyx = xx * s + yx * k;
    const float nxy = xy * k - yy * s;
    const float nyy = xy * s + yy * k;
    const float nx0 = x0 * k - y0 * s;
    const float ny0 = x0 * s + y0 * k;
    xx = nxx;
    yx = nyx;
    xy = nxy;
    yy = nyy;
    x0 = nx0;
    y0 = ny0;
}

void CTransform::Rotate(int angle, float cx, float cy, wxSize size)
{
    const int w = size.GetWidth();
    const int h = size.GetHeight();
    // An empty size has no shape to stretch to; turn it as a square.
    const bool square = w == h || w <= 0 || h <= 0;
    float sx = 1.0f;
    float sy = 1.0f;
    if (!square)
    {
        if (w > h)
            sy = static_cast<float>(w) / static_cast<float>(h);
        else
            sx = static_cast<float>(h) / static_cast<float>(w);
    }

    x0 -= cx;
    y0 -= cy;
    if (square)
    {
        Rotate(angle);
    }
    else
    {
        Scale(sx, sy);
        Rotate(angle);
        Scale(1.0f / sx, 1.0f / sy);
    }
    x0 += cx;
    y0 += cy;
}

void CTransform::Scale(float sx, float sy)
{
    if (sx == 1.0f && sy == 1.0f)
        return;
    xx *= sx;
    xy *= sx;
    x0 *= sx;
    yx *= sy;
    yy *= sy;
    y0 *= sy;
}

wxPoint CTransform::TransformPoint(const wxPoint& point) const
{
    const float x = static_cast<float>(point.x);
    const float y = static_cast<float>(point.y);
    const float nx = (xy * y + xx * x) + x0;
    const float ny = (yy * y + yx * x) + y0;
    return wxPoint(RoundHalfAway(nx), RoundHalfAway(ny));
}

void wxArrayPoint::RemoveAt(size_t index, size_t count)
{
    const size_t size = GetCount();
    if (index >= size || count == 0)
        return;
    wxArrayPointBase::RemoveAt(index, std::min(count, size - index));
}
