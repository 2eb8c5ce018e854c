// CShapeOutline: the figures of a shape in its design box. Every element is
// recorded in our own list as it is added (moves, lines, cubic curves and
// closes; arcs, ellipses and rounded corners are appended as cubic curves),
// so that the painter, the canvas script and the tests read the same figures
// on every platform: the toolkit's graphics path cannot be walked.
#pragma once

#include <wx/gdicmn.h>
#include <wx/geometry.h>

#include <vector>

class wxGraphicsContext;
class wxGraphicsPath;

class CShapeOutline
{
public:
    enum Kind
    {
        MoveTo,
        LineTo,
        CurveTo, // two control points and the end point
        Close
    };
    struct SElement
    {
        Kind kind;
        wxPoint2DDouble points[3];
    };

    void Clear();
    bool IsEmpty() const { return m_elements.empty(); }
    const std::vector<SElement>& GetElements() const { return m_elements; }

    void Move(double x, double y);
    void Line(double x, double y);
    void Curve(double x1, double y1, double x2, double y2, double x, double y);
    void CloseFigure();
    void AddRectangle(double x, double y, double width, double height);
    void AddEllipse(double x, double y, double width, double height);
    // An arc of the circle (cx, cy, r) from angle start to angle end, in
    // radians clockwise on screen; a line joins it to the current point when
    // a figure is open, otherwise it starts a figure.
    void AddArc(double cx, double cy, double r, double start, double end, bool clockwise);
    // A closed rounded rectangle that starts at the middle of its right side.
    void AddRoundedRectangle(double x, double y, double width, double height, double radius);
    // Turns every point about (cx, cy) by angle radians, clockwise on screen.
    void Rotate(double cx, double cy, double angle);

    // The bounding box of the figures, curves flattened; empty when there is none.
    wxRect2DDouble GetBounds() const;

    // A graphics path of the figures scaled by (sx, sy) about the origin and
    // moved by (dx, dy), for gc's renderer.
    wxGraphicsPath CreatePath(wxGraphicsContext* gc, double sx, double sy, double dx, double dy) const;

    // The figures as polygons: curves flattened into segments, each closed
    // figure ending with a close element, scaled and moved as CreatePath.
    std::vector<SElement> Flatten(double sx, double sy, double dx, double dy, int segmentsPerCurve = 12) const;

private:
    std::vector<SElement> m_elements;
    wxPoint2DDouble m_current{0, 0};
    wxPoint2DDouble m_start{0, 0};
    bool m_open = false;
};
