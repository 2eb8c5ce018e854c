#include "core/GeometryHelpers.h"

#include "core/Transform.h"

#include <wx/arrimpl.cpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

WX_DEFINE_OBJARRAY(CArrayRectBase);

namespace
{
// pi as the stored geometry has always used it, so angles convert the same way.
const double kPi = 3.141592654;

int ClampToInt(long long value)
{
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// Truncation toward zero that tolerates any double: damaged sizes or angles
// must not turn into undefined conversions.
int TruncToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

long long FloorToLong(double value)
{
    if (std::isnan(value))
        return 0;
    const double limit = 9.0e15; // well inside the exact range of a double
    return static_cast<long long>(std::floor(std::clamp(value, -limit, limit)));
}

// The rectangle spanned by two points: the smaller coordinates become x and
// y, the size is the absolute difference plus 1.
wxRect SpanRect(long long x1, long long y1, long long x2, long long y2)
{
    return wxRect(ClampToInt(std::min(x1, x2)), ClampToInt(std::min(y1, y2)),
                  ClampToInt(std::llabs(x2 - x1) + 1), ClampToInt(std::llabs(y2 - y1) + 1));
}

// The side of q relative to the line from s towards e: true (positive) when
// (q - s) x (e - s) is below the opposite product; a point on the line is
// negative.
bool PositiveSide(const wxPoint& q, const wxPoint& s, const wxPoint& e)
{
    const long long dx = static_cast<long long>(e.x) - s.x;
    const long long dy = static_cast<long long>(e.y) - s.y;
    const long long qx = static_cast<long long>(q.x) - s.x;
    const long long qy = static_cast<long long>(q.y) - s.y;
    return qx * dy < qy * dx;
}
} // namespace

void NormalizeRect(wxRect& rect)
{
    const long long x1 = rect.x;
    const long long y1 = rect.y;
    const long long x2 = x1 + rect.width - 1;
    const long long y2 = y1 + rect.height - 1;
    rect = SpanRect(x1, y1, x2, y2);
}

void DeflateRect(wxRect& rect, int left, int top, int right, int bottom)
{
    const long long x = rect.x;
    const long long y = rect.y;
    rect = SpanRect(x + left, y + top, x + rect.width - right - 1, y + rect.height - bottom - 1);
}

void DeflateRect(wxRect& rect, const wxRect& d)
{
    const long long x = rect.x;
    const long long y = rect.y;
    rect = SpanRect(x + d.x, y + d.y, x + rect.width - d.x - d.width,
                    y + rect.height - d.y - d.height);
}

long long FloorDiv(long long value, long long by)
{
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

long long CeilDiv(long long value, long long by)
{
    return -FloorDiv(-value, by);
}

int Round(double value)
{
    if (value > 0)
        return TruncToInt(value + 0.5);
    if (value < 0)
        return TruncToInt(value - 0.5);
    return 0; // zero and not-a-number
}

int RoundDouble(double value)
{
    if (std::isnan(value))
        return 0;
    // Adding and taking away 2^52 leaves no room for a fraction, so the FPU
    // rounds to the nearest integer with halves to even.
    const double shift = 4503599627370496.0;
    double magnitude = std::fabs(value);
    if (magnitude < shift)
        magnitude = (magnitude + shift) - shift;
    return TruncToInt(value < 0 ? -magnitude : magnitude);
}

double GetAngle(double degrees)
{
    return degrees * kPi / 180.0;
}

double DegToRad(int degrees)
{
    return GetAngle(static_cast<double>(degrees));
}

int NormalizeAngle(int angle)
{
    long long a = std::llabs(static_cast<long long>(angle));
    if (a >= 360)
        a %= 360;
    if (angle < 0 && a != 0)
        return static_cast<int>(360 - a);
    return static_cast<int>(a);
}

void Rotate(wxPoint& point, const wxPoint& centre, double angle)
{
    if (!std::isfinite(angle))
        return;
    double tenths = angle * 10.0;
    if (std::fabs(tenths) >= static_cast<double>(INT_MAX))
        tenths = std::fmod(tenths, 3600.0);
    CTransform transform;
    transform.Rotate(static_cast<int>(tenths), static_cast<float>(centre.x),
                     static_cast<float>(centre.y), wxSize(1, 1));
    point = transform.TransformPoint(point);
}

void RotatePoints(wxPoint* points, int count, const wxPoint& centre, double angle)
{
    if (!points)
        return;
    for (int i = 0; i < count; ++i)
        Rotate(points[i], centre, angle);
}

wxPoint RotateVector(const wxPoint& v, int angle)
{
    const int a = NormalizeAngle(angle);
    if (a == 0)
        return v;
    const double x = v.x;
    const double y = v.y;
    const double r = std::sqrt(x * x + y * y);
    const int direction = Round(std::atan2(y, x) * 180.0 / kPi);
    const double turned = GetAngle(static_cast<double>(direction) - a);
    return wxPoint(Round(r * std::cos(turned)), Round(r * std::sin(turned)));
}

wxSize GetNewSize(double angle, long width, long height)
{
    const double t = angle * -1.5707963267948966 / 90.0;
    const double c = std::cos(t);
    const double s = std::sin(t);
    const double w = static_cast<double>(width);
    const double h = static_cast<double>(height);

    const long long xs[4] = {0, FloorToLong(w * c), FloorToLong(-h * s),
                             FloorToLong((w - 1) * c - h * s)};
    const long long ys[4] = {0, FloorToLong(w * s), FloorToLong(h * c),
                             FloorToLong((w - 1) * s + h * c)};
    const auto [minX, maxX] = std::minmax_element(xs, xs + 4);
    const auto [minY, maxY] = std::minmax_element(ys, ys + 4);
    return wxSize(ClampToInt(*maxX - *minX + 2), ClampToInt(*maxY - *minY + 2));
}

bool IsPointOnLine(const wxPoint& p, const wxPoint& a, const wxPoint& b)
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double length2 = dx * dx + dy * dy;
    if (length2 == 0.0)
        return false;
    const double px = static_cast<double>(p.x) - a.x;
    const double py = static_cast<double>(p.y) - a.y;
    const double t = std::clamp((px * dx + py * dy) / length2, 0.0, 1.0);
    const double ex = px - t * dx;
    const double ey = py - t * dy;
    return ex * ex + ey * ey < 4.0;
}

bool Intersect(const wxPoint& a, const wxPoint& b, const wxPoint& c, const wxPoint& d)
{
    return PositiveSide(c, a, b) != PositiveSide(d, a, b) &&
           PositiveSide(a, c, d) != PositiveSide(b, c, d);
}

bool PointInPolygon(const wxPoint* points, int count, const wxPoint& p, const wxRect& bounds)
{
    if (!points || count <= 0 || !bounds.Contains(p))
        return false;
    const long long rayEnd = static_cast<long long>(bounds.x) + bounds.width + 49;
    const wxPoint end(ClampToInt(rayEnd), p.y);
    int crossings = 0;
    for (int i = 0; i + 1 < count; ++i)
    {
        if (Intersect(points[i], points[i + 1], p, end))
            ++crossings;
    }
    if (Intersect(points[count - 1], points[0], p, end))
        ++crossings;
    return crossings % 2 == 1;
}

int ZoomValue(int value, int zoom)
{
    if (zoom == 100)
        return value;
    const long long scaled = static_cast<long long>(value) * zoom;
    return TruncToInt(static_cast<double>(static_cast<float>(scaled) / 100.0f));
}

void ZoomRect(wxRect& rect, int zoom)
{
    if (zoom == 100)
        return;
    rect.x = ZoomValue(rect.x, zoom);
    rect.y = ZoomValue(rect.y, zoom);
    rect.width = ZoomValue(rect.width, zoom);
    rect.height = ZoomValue(rect.height, zoom);
}

void CArrayRect::RemoveAt(size_t index, size_t count)
{
    const size_t size = GetCount();
    if (index >= size || count == 0)
        return;
    CArrayRectBase::RemoveAt(index, std::min(count, size - index));
}
