#include "objects/SquareHandles.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <cstdlib>

namespace
{
// Whether two of the squares share a pixel: one drawn later would cover
// another's frame, which the ways here do not keep.
bool SquaresOverlap(const std::vector<wxPoint>& points)
{
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            if (std::abs(points[i].x - points[j].x) < 7 && std::abs(points[i].y - points[j].y) < 7)
                return true;
    return false;
}

bool Unscaled(wxDC& dc)
{
    if (dc.GetContentScaleFactor() != 1)
        return false;
    double sx = 0, sy = 0;
    dc.GetUserScale(&sx, &sy);
    return sx == 1 && sy == 1;
}

// Two fills of all squares at once instead of a fill and a stroke per
// square.
bool FillSquaresAsPaths(wxDC& dc, const std::vector<wxPoint>& points, const wxColour& frame, const wxColour& fill)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc)
        return false;
    wxGraphicsPath frames = gc->CreatePath();
    wxGraphicsPath fills = gc->CreatePath();
    for (const wxPoint& point : points)
    {
        frames.AddRectangle(point.x - 3, point.y - 3, 7, 7);
        fills.AddRectangle(point.x - 2, point.y - 2, 5, 5);
    }
    // No pen while filling: the context shifts what it draws by half a
    // pixel under a pen of one pixel, which would blur every square.
    gc->SetPen(wxNullGraphicsPen);
    gc->SetBrush(wxBrush(frame));
    gc->FillPath(frames, wxWINDING_RULE);
    gc->SetBrush(wxBrush(fill));
    gc->FillPath(fills, wxWINDING_RULE);
    // The device context's own pen and brush again for what it draws next.
    gc->SetPen(dc.GetPen());
    gc->SetBrush(dc.GetBrush());
    return true;
}

// Whether the squares may be drawn all at once: come out as drawn one by one.
bool FillableAtOnce(wxDC& dc, const std::vector<wxPoint>& points)
{
    return !points.empty() && Unscaled(dc) && !SquaresOverlap(points);
}
} // namespace

bool DrawSquareHandles(wxDC& dc, const std::vector<wxPoint>& points, const wxColour& frame, const wxColour& fill)
{
    return FillableAtOnce(dc, points) && FillSquaresAsPaths(dc, points, frame, fill);
}
