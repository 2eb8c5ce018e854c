// The border of a box as the editing canvas paints it and as the CSS writers
// name it. Page objects keep their border in fields of their own and build a
// CBorder on the stack each time they paint; nothing stores a CBorder.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;

class CBorder
{
public:
    // Every per-side array and loop uses this order.
    enum Side
    {
        Left = 0,
        Top = 1,
        Right = 2,
        Bottom = 3
    };

    // Style indexes as projects store them (see GetStyleName).
    enum Style
    {
        StyleNone = 0,
        StyleDotted = 1,
        StyleDashed = 2,
        StyleSolid = 3,
        StyleDouble = 4,
        StyleGroove = 5,
        StyleRidge = 6,
        StyleInset = 7,
        StyleOutset = 8
    };

    // Opaque black, solid, 1 pixel wide on every side, no rounding.
    CBorder();
    virtual ~CBorder() = default;
    CBorder(const CBorder&) = default;
    CBorder& operator=(const CBorder&) = default;

    // All four sides.
    void SetWidth(int width);
    // The four sides in CSS shorthand order.
    void SetWidth(int top, int right, int bottom, int left);
    void SetStyle(int style);
    void SetColor(const wxColour& colour);
    // One side (a Side; nothing for other values), for borders whose sides
    // differ.
    void SetSideStyle(int side, int style);
    void SetSideColor(int side, const wxColour& colour);
    // All four corners; drawing rounds with the first.
    void SetRadius(int radius);

    // side is a Side; other values read the left side.
    int GetWidth(int side) const { return m_widths[SideIndex(side)]; }
    int GetStyle(int side) const { return m_styles[SideIndex(side)]; }
    const wxColour& GetColor(int side) const { return m_colors[SideIndex(side)]; }
    int GetRadius() const { return m_radius[0]; }

    // Paints the border with its outer edge on rect. A rounded border, and a
    // border whose left side is dotted, dashed or solid, is one outline in
    // the left side's colour, width and style; any other border is painted
    // side by side.
    void Draw(wxDC* dc, const wxRect& rect);
    // One stroked outline through a graphics context, rounded when the
    // first radius is set.
    void DrawSimple(wxDC* dc, const wxRect& rect);
    // Side by side, the band between two rectangles.
    void DrawBorder(wxDC* dc, const wxRect& outer, const wxRect& inner);
    // One four-point band of one side: a line when it is one pixel thick,
    // else a filled polygon.
    void DrawPolygon(wxDC* dc, const wxPoint (&points)[4], const wxColour& colour, int side);

    // The shade of the 3-D styles: each channel x 0.75, rounded, opaque.
    static wxColour Darker(const wxColour& colour);
    // The CSS keyword of a style index; "none" for any unknown index.
    static wxString GetStyleName(int style);

private:
    static int SideIndex(int side) { return side >= Left && side <= Bottom ? side : Left; }

    wxColour m_colors[4];
    int m_styles[4];
    int m_widths[4];
    int m_radius[4];
};
