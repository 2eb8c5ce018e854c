/*
 * Records figures as a list of move, line, curve and close elements and hands them out as a
 * graphics path or as polygons. Rectangles, ellipses, arcs and rounded corners are all built from
 * Move, Line, Curve and CloseFigure, which alone append to the list and keep the current point,
 * the figure's start and the open flag up to date. Each call continues from that state, so the
 * order of calls decides the result. CreatePath and Flatten read the list without changing it, and
 * GetBounds measures what Flatten returns.
 */
#include "objects/shape/ShapeOutline.h"

#include <wx/graphics.h>

#include <algorithm>
#include <cmath>

void CShapeOutline::Clear()
{
    m_elements.clear();
    // With the flag left set, a Line on the emptied list would be recorded without a Move before
    // it.
    m_open = false;
}

void CShapeOutline::Move(double x, double y)
{
    SElement element{MoveTo, {{x, y}, {0, 0}, {0, 0}}};
    m_elements.push_back(element);
    m_current = m_start = wxPoint2DDouble(x, y);
    m_open = true;
}

void CShapeOutline::Line(double x, double y)
{
    // With no figure open, the point becomes a start and no segment is drawn: Line(10, 0) and then
    // Line(20, 0) record a move to 10 and a line to 20.
    if (!m_open)
    {
        Move(x, y);
        return;
    }
    SElement element{LineTo, {{x, y}, {0, 0}, {0, 0}}};
    m_elements.push_back(element);
    m_current = wxPoint2DDouble(x, y);
}

void CShapeOutline::Curve(double x1, double y1, double x2, double y2, double x, double y)
{
    // After a close the current point is the start of the closed figure, so the new figure begins
    // there.
    if (!m_open)
        Move(m_current.m_x, m_current.m_y);
    SElement element{CurveTo, {{x1, y1}, {x2, y2}, {x, y}}};
    m_elements.push_back(element);
    m_current = wxPoint2DDouble(x, y);
}

void CShapeOutline::CloseFigure()
{
    // An empty list or a figure that is already closed gets no further close element.
    if (m_elements.empty() || m_elements.back().kind == Close)
        return;
    SElement element{Close, {{0, 0}, {0, 0}, {0, 0}}};
    m_elements.push_back(element);
    m_current = m_start;
    m_open = false;
}

void CShapeOutline::AddRectangle(double x, double y, double width, double height)
{
    Move(x, y);
    Line(x + width, y);
    Line(x + width, y + height);
    Line(x, y + height);
    CloseFigure();
}

void CShapeOutline::AddEllipse(double x, double y, double width, double height)
{
    // Four quarter curves with the usual control distance.
    const double k = 0.5522847498;
    // For a box of 100 by 50 at the origin, the radii are 50 and 25 and the centre is (50, 25).
    // The curves run from (100, 25) through (50, 50), (0, 25) and (50, 0) back to the start, which
    // is clockwise on screen because y grows downwards.
    const double rx = width / 2, ry = height / 2, cx = x + rx, cy = y + ry;
    Move(cx + rx, cy);
    Curve(cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry);
    Curve(cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy);
    Curve(cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry);
    Curve(cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy);
    CloseFigure();
}

void CShapeOutline::AddArc(double cx, double cy, double r, double start, double end, bool clockwise)
{
    // The sign of the sweep has to match the direction, so full turns are added or taken off until
    // it does. Clockwise from 1.5 pi to 0 starts as -1.5 pi and becomes 0.5 pi, a quarter turn.
    // Equal angles give no sweep in either direction.
    double sweep = end - start;
    const double full = 2 * M_PI;
    if (clockwise)
    {
        while (sweep < 0)
            sweep += full;
    }
    else
    {
        while (sweep > 0)
            sweep -= full;
    }
    const double sx = cx + r * std::cos(start), sy = cy + r * std::sin(start);
    if (m_open)
        Line(sx, sy);
    else
        Move(sx, sy);
    if (r <= 0 || sweep == 0)
        return;
    // Each curve covers at most a quarter turn: a sweep of 0.75 pi gives two parts. The small
    // amount taken off keeps rounding from splitting an exact quarter into two, and the minimum of
    // 1 avoids a division by zero for a tiny sweep.
    const int parts = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (M_PI / 2) - 1e-9)));
    const double step = sweep / parts;
    // Length of the control handles as a fraction of the radius, about 0.5523 for a quarter turn.
    // It takes the sign of step, so the same formulas below serve both directions.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    double a = start;
    for (int i = 0; i < parts; ++i)
    {
        const double b = a + step;
        const double x0 = cx + r * std::cos(a), y0 = cy + r * std::sin(a);
        const double x3 = cx + r * std::cos(b), y3 = cy + r * std::sin(b);
        Curve(x0 - k * r * std::sin(a), y0 + k * r * std::cos(a), x3 + k * r * std::sin(b), y3 - k * r * std::cos(b),
              x3, y3);
        a = b;
    }
}

void CShapeOutline::AddRoundedRectangle(double x, double y, double width, double height, double radius)
{
    if (radius <= 0)
    {
        AddRectangle(x, y, width, height);
        return;
    }
    const double right = x + width, bottom = y + height;
    // Starting in the middle of a side leaves the figure open, so each AddArc draws the straight
    // side up to its corner. With 100 by 60 at the origin and radius 10, the outline goes from
    // (100, 30) to (100, 50), then round to (90, 60). CloseFigure draws the last piece, from (100,
    // 10) up to the start.
    Move(right, y + height / 2);
    AddArc(right - radius, bottom - radius, radius, 0, M_PI / 2, true);
    AddArc(x + radius, bottom - radius, radius, M_PI / 2, M_PI, true);
    AddArc(x + radius, y + radius, radius, M_PI, 1.5 * M_PI, true);
    AddArc(right - radius, y + radius, radius, 1.5 * M_PI, 2 * M_PI, true);
    CloseFigure();
}

// Call this once the figures are complete: m_current and m_start are not turned with the points. A
// quarter turn about the origin takes (1, 0) to (0, 1), which is downwards on screen.
void CShapeOutline::Rotate(double cx, double cy, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    for (SElement& element : m_elements)
    {
        for (wxPoint2DDouble& p : element.points)
        {
            const double x = p.m_x - cx, y = p.m_y - cy;
            p = wxPoint2DDouble(cx + x * c - y * s, cy + x * s + y * c);
        }
    }
}

wxRect2DDouble CShapeOutline::GetBounds() const
{
    // Measuring the flattened points keeps control points, which can lie outside the curve, from
    // widening the box. The curve's extent is thus that of its sampled points.
    const std::vector<SElement> flat = Flatten(1, 1, 0, 0);
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const SElement& element : flat)
    {
        // A close element carries only zero points, which would stretch the box to the origin.
        if (element.kind == Close)
            continue;
        const wxPoint2DDouble& p = element.points[0];
        if (!any)
        {
            left = right = p.m_x;
            top = bottom = p.m_y;
            any = true;
        }
        left = std::min(left, p.m_x);
        right = std::max(right, p.m_x);
        top = std::min(top, p.m_y);
        bottom = std::max(bottom, p.m_y);
    }
    if (!any)
        return wxRect2DDouble(0, 0, 0, 0);
    return wxRect2DDouble(left, top, right - left, bottom - top);
}

wxGraphicsPath CShapeOutline::CreatePath(wxGraphicsContext* gc, double sx, double sy, double dx, double dy) const
{
    wxGraphicsPath path = gc->CreatePath();
    bool open = false;
    for (const SElement& e : m_elements)
    {
        auto X = [&](int i) { return e.points[i].m_x * sx + dx; };
        auto Y = [&](int i) { return e.points[i].m_y * sy + dy; };
        switch (e.kind)
        {
        case MoveTo:
            path.MoveToPoint(X(0), Y(0));
            open = true;
            break;
        case LineTo:
            path.AddLineToPoint(X(0), Y(0));
            break;
        case CurveTo:
            path.AddCurveToPoint(X(0), Y(0), X(1), Y(1), X(2), Y(2));
            break;
        case Close:
            if (open)
                path.CloseSubpath();
            open = false;
            break;
        }
    }
    return path;
}

std::vector<CShapeOutline::SElement> CShapeOutline::Flatten(double sx, double sy, double dx, double dy,
                                                            int segmentsPerCurve) const
{
    std::vector<SElement> result;
    // Kept in design coordinates, like the control points; scaling and shifting are applied only
    // to the finished points.
    wxPoint2DDouble current(0, 0);
    auto map = [&](const wxPoint2DDouble& p) { return wxPoint2DDouble(p.m_x * sx + dx, p.m_y * sy + dy); };
    for (const SElement& e : m_elements)
    {
        switch (e.kind)
        {
        case MoveTo:
        case LineTo:
            result.push_back(SElement{e.kind, {map(e.points[0]), {0, 0}, {0, 0}}});
            current = e.points[0];
            break;
        case CurveTo:
        {
            const wxPoint2DDouble p0 = current, p1 = e.points[0], p2 = e.points[1], p3 = e.points[2];
            // Starts at 1 because the curve's first point is already in the result; the last step
            // has t = 1 and lands on the end point.
            for (int i = 1; i <= segmentsPerCurve; ++i)
            {
                const double t = static_cast<double>(i) / segmentsPerCurve, u = 1 - t;
                const double x = u * u * u * p0.m_x + 3 * u * u * t * p1.m_x + 3 * u * t * t * p2.m_x + t * t * t * p3.m_x;
                const double y = u * u * u * p0.m_y + 3 * u * u * t * p1.m_y + 3 * u * t * t * p2.m_y + t * t * t * p3.m_y;
                result.push_back(SElement{LineTo, {map(wxPoint2DDouble(x, y)), {0, 0}, {0, 0}}});
            }
            current = p3;
            break;
        }
        // The current point needs no reset, since Line and Curve record a move before anything
        // that follows a close.
        case Close:
            result.push_back(SElement{Close, {{0, 0}, {0, 0}, {0, 0}}});
            break;
        }
    }
    return result;
}
