// Free helpers for the integer geometry of page objects: rectangles, rounding,
// angles, rotation about a centre, rotated bounding sizes, hit tests on lines
// and polygons, and zoom scaling. Coordinates are page pixels with y growing
// downward; positive angles turn clockwise on screen, the same way as the
// toolkit's graphics context rotates.
#pragma once

#include <wx/dynarray.h>
#include <wx/gdicmn.h>

// In place: the rectangle spanned by its first and last pixel, whatever the
// signs of its width and height. A zero width becomes 2 (the span from x - 1 to x).
void NormalizeRect(wxRect& rect);

// In place: shrinks the rectangle by the given amounts on each side.
void DeflateRect(wxRect& rect, int left, int top, int right, int bottom);
// In place: the rectangle spanned by (x + d.x, y + d.y) and
// (x + width - d.x - d.width, y + height - d.y - d.height).
void DeflateRect(wxRect& rect, const wxRect& d);

// value / by rounded down (FloorDiv) or up (CeilDiv), whatever value's
// sign; by is positive.
long long FloorDiv(long long value, long long by);
long long CeilDiv(long long value, long long by);

// Nearest integer, halves away from zero. Values beyond the int range are
// clamped and a value that is not a number gives 0.
int Round(double value);
// Nearest integer, halves to even. Clamped like Round.
int RoundDouble(double value);

// Degrees to radians, with pi taken as 3.141592654.
double GetAngle(double degrees);
double DegToRad(int degrees);

// The angle brought into 0 to 359.
int NormalizeAngle(int angle);

// In place: point turned about centre by angle degrees (clockwise on screen).
void Rotate(wxPoint& point, const wxPoint& centre, double angle);
// Rotate on each of count points; nothing for a null list or count <= 0.
void RotatePoints(wxPoint* points, int count, const wxPoint& centre, double angle);
// A new vector: v turned by minus angle degrees about the origin.
wxPoint RotateVector(const wxPoint& v, int angle);

// The size of the box that holds a width x height rectangle turned by angle
// degrees, with 2 pixels to spare.
wxSize GetNewSize(double angle, long width, long height);

// Whether p lies less than 2 pixels from the segment a-b (never for a segment
// of zero length).
bool IsPointOnLine(const wxPoint& p, const wxPoint& a, const wxPoint& b);
// Whether the segments a-b and c-d cross. A point exactly on the other line
// counts as lying on its negative side, so touching end points can count.
bool Intersect(const wxPoint& a, const wxPoint& b, const wxPoint& c, const wxPoint& d);
// Whether p lies inside the polygon of count points, which lies within bounds.
bool PointInPolygon(const wxPoint* points, int count, const wxPoint& p, const wxRect& bounds);

// value scaled by zoom percent, truncated toward zero.
int ZoomValue(int value, int zoom);
// In place: x, y, width and height scaled by zoom percent.
void ZoomRect(wxRect& rect, int zoom);

WX_DECLARE_OBJARRAY(wxRect, CArrayRectBase);

// Owning list of heap copies of rectangles.
class CArrayRect : public CArrayRectBase
{
public:
    // Deletes every element.
    void DoEmpty() { Empty(); }
    // Removes up to count elements from index; nothing at or after the end.
    void RemoveAt(size_t index, size_t count = 1);
};
