/*
 * Paints a box border on a device context from settings held per side. Draw picks the route:
 * DrawSimple strokes one outline from the left side's settings, while DrawBorder splits the space
 * between two rectangles into bands and hands the filled ones to DrawPolygon. The setters only
 * store values, so they must run before Draw. The side order left, top, right, bottom also numbers
 * the corner at which a side starts.
 */
#include "model/Border.h"

#include "core/BorderStyles.h"

#include <wx/dc.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{
// An unset colour paints as black, the colour it writes as in CSS; the
// toolkit asserts on reading the channels of an unset colour.
wxColour Usable(const wxColour& colour)
{
    return colour.IsOk() ? colour : *wxBLACK;
}

// Bottom-left, top-left, top-right, bottom-right of the rectangle whose
// inclusive corners are (left, top) and (right, bottom): side i runs from
// corner i to corner i + 1 in side order left, top, right, bottom.
struct CCornerList
{
    wxPoint p[4];
    CCornerList() = default;
    CCornerList(int left, int top, int right, int bottom)
        : p{wxPoint(left, bottom), wxPoint(left, top), wxPoint(right, top), wxPoint(right, bottom)}
    {
    }
    // The wrap lets side 3, the bottom, end at corner 4, which is corner 0 (bottom-left) again.
    const wxPoint& operator[](int i) const { return p[i % 4]; }
};

CCornerList CornersOf(const wxRect& r)
{
    return CCornerList(r.x, r.y, r.x + r.width - 1, r.y + r.height - 1);
}

bool AnySide(const int (&styles)[4], std::initializer_list<int> wanted)
{
    for (int s : styles)
        if (std::find(wanted.begin(), wanted.end(), s) != wanted.end())
            return true;
    return false;
}
} // namespace

CBorder::CBorder()
{
    for (int i = 0; i < 4; ++i)
    {
        m_colors[i] = wxColour(0, 0, 0, 255);
        m_styles[i] = StyleSolid;
        m_widths[i] = 1;
        m_radius[i] = 0;
    }
}

void CBorder::SetWidth(int width)
{
    std::fill(std::begin(m_widths), std::end(m_widths), width);
}

void CBorder::SetWidth(int top, int right, int bottom, int left)
{
    // The parameters run clockwise from the top but storage starts at the left, so the values are
    // placed by name.
    m_widths[Left] = left;
    m_widths[Top] = top;
    m_widths[Right] = right;
    m_widths[Bottom] = bottom;
}

void CBorder::SetStyle(int style)
{
    std::fill(std::begin(m_styles), std::end(m_styles), style);
}

void CBorder::SetColor(const wxColour& colour)
{
    std::fill(std::begin(m_colors), std::end(m_colors), colour);
}

void CBorder::SetSideStyle(int side, int style)
{
    if (side >= Left && side <= Bottom)
        m_styles[side] = style;
}

void CBorder::SetSideColor(int side, const wxColour& colour)
{
    if (side >= Left && side <= Bottom)
        m_colors[side] = colour;
}

void CBorder::SetRadius(int radius)
{
    std::fill(std::begin(m_radius), std::end(m_radius), radius);
}

void CBorder::Draw(wxDC* dc, const wxRect& rect)
{
    if (!dc)
        return;
    const int leftStyle = m_styles[Left];
    if (m_radius[0] > 0 || leftStyle == StyleDotted || leftStyle == StyleDashed || leftStyle == StyleSolid)
    {
        DrawSimple(dc, rect);
        return;
    }
    // Outer grows by one pixel because the two-point wxRect below counts both its corners as
    // inside. With x 0, width 100 and a right width of 5, the right edges are 100 and 95, so the
    // band is 5 thick.
    const wxRect outer(rect.x, rect.y, rect.width + 1, rect.height + 1);
    const wxRect inner(wxPoint(rect.x + m_widths[Left], rect.y + m_widths[Top]),
                       wxPoint(rect.x + rect.width - m_widths[Right], rect.y + rect.height - m_widths[Bottom]));
    DrawBorder(dc, outer, inner);
}

void CBorder::DrawSimple(wxDC* dc, const wxRect& rect)
{
    const int width = m_widths[Left];
    // Nothing shows for no width or an empty rectangle (damaged sizes).
    if (!dc || width <= 0 || rect.width <= 0 || rect.height <= 0)
        return;
    const int rounding = std::min({2 * m_radius[0], rect.width, rect.height});

    // Creation can fail for some device contexts, and the border is then left out. The pointer
    // owns the context and releases it on return.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(*dc));
    if (!gc)
        return;
    wxGraphicsPath path = gc->CreatePath();

    wxPenStyle penStyle = wxPENSTYLE_SOLID;
    if (m_styles[Left] == StyleDashed)
        penStyle = wxPENSTYLE_LONG_DASH;
    else if (m_styles[Left] == StyleDotted)
        penStyle = wxPENSTYLE_DOT;
    const wxPen pen(Usable(m_colors[Left]), width, penStyle);

    // A wide pen is centred on the path, so the path runs half a width
    // inside the rectangle to keep the outline's outer edge on it.
    const float inset = width < 2 ? 0.0f : width / 2.0f;
    const double x = rect.x + inset;
    const double y = rect.y + inset;
    // From width 2 on, twice the inset is the pen width again: a rectangle 100 wide with a pen of
    // 6 gives inset 3 and a path 94 wide, stroked from 0 to 100.
    int pathWidth = static_cast<int>(rect.width - 2 * inset);
    int pathHeight = static_cast<int>(rect.height - 2 * inset);
    if (rounding != 0)
    {
        path.AddRoundedRectangle(x, y, pathWidth, pathHeight, rounding);
    }
    else
    {
        if (width == 1)
        {
            // Without an inset, a path 100 wide would put its right line on pixel 100, one past
            // the rectangle; 99 keeps it on the last pixel.
            pathWidth -= 1;
            pathHeight -= 1;
        }
        path.AddRectangle(x, y, pathWidth, pathHeight);
    }
    path.CloseSubpath();
    gc->SetBrush(*wxTRANSPARENT_BRUSH);
    gc->SetPen(pen);
    gc->DrawPath(path, wxODDEVEN_RULE);
}

void CBorder::DrawBorder(wxDC* dc, const wxRect& outer, const wxRect& inner)
{
    if (!dc)
        return;
    const CCornerList O = CornersOf(outer);
    const CCornerList I = CornersOf(inner);
    const int outerRight = outer.x + outer.width - 1;
    const int outerBottom = outer.y + outer.height - 1;
    const int innerRight = inner.x + inner.width - 1;
    const int innerBottom = inner.y + inner.height - 1;

    // M is the rectangle halfway through the border, worked out only for the styles listed here. A
    // new style that reads it must join the list, or its corners stay at (0, 0).
    CCornerList M;
    if (AnySide(m_styles, {StyleDotted, StyleDashed, StyleGroove, StyleRidge}))
        M = CCornerList((outer.x + inner.x) / 2, (outer.y + inner.y) / 2, (outerRight + innerRight) / 2,
                        (outerBottom + innerBottom) / 2);

    int drawn[4];
    drawn[Left] = inner.x - outer.x;
    drawn[Top] = inner.y - outer.y;
    drawn[Right] = (outer.x + outer.width) - (inner.x + inner.width);
    drawn[Bottom] = (outer.y + outer.height) - (inner.y + inner.height);

    CCornerList A, B;
    if (AnySide(m_styles, {StyleDouble}))
    {
        // A third is rounded to the nearest pixel and the gap takes the rest: 5 pixels give 2, a
        // gap of 1, and 2; 4 give 1, 2 and 1.
        int third[4];
        for (int i = 0; i < 4; ++i)
            third[i] = drawn[i] / 3 + (drawn[i] % 3 == 2 ? 1 : 0);
        // A ends the outer line and B starts the inner one: with left edges at 0 and 5, A lies at
        // 2 and B at 3.
        A = CCornerList(outer.x + third[Left], outer.y + third[Top], outerRight - third[Right],
                        outerBottom - third[Bottom]);
        B = CCornerList(inner.x - third[Left], inner.y - third[Top], innerRight + third[Right],
                        innerBottom + third[Bottom]);
    }

    // True when the side before left the right pen in dc. A side skipped for its thickness cannot
    // mislead the next one: sharing needs equal thickness, so the next is skipped too.
    bool penHeld = false;
    for (int i = 0; i < 4; ++i)
    {
        const int style = m_styles[i];
        const wxColour colour = Usable(m_colors[i]);
        const wxColour dark = Darker(colour);
        const bool leftOrTop = i == Left || i == Top;
        // Runs along P's side and back along Q's, so neighbouring bands meet on the slant between
        // outer and inner corner. DrawPolygon relies on this order: points 0 and 1 from P, 2 and 3
        // from Q.
        auto band = [&](const CCornerList& P, const CCornerList& Q, const wxColour& c) {
            const wxPoint points[4] = {P[i], P[i + 1], Q[i + 1], Q[i]};
            DrawPolygon(dc, points, c, i);
        };

        switch (style)
        {
        case StyleDotted:
        case StyleDashed:
            if (drawn[i] <= 0)
                break;
            if (!penHeld)
                dc->SetPen(wxPen(colour, drawn[i], style == StyleDotted ? wxPENSTYLE_DOT : wxPENSTYLE_SHORT_DASH));
            dc->DrawLine(M[i], M[i + 1]);
            break;
        case StyleSolid:
            band(O, I, colour);
            break;
        case StyleDouble:
            band(O, A, colour);
            band(B, I, colour);
            break;
        case StyleGroove:
            // Light seems to fall from the top left: a dark outer half and a light inner half at
            // left and top look carved in. Ridge swaps the two.
            band(O, M, leftOrTop ? dark : colour);
            band(M, I, leftOrTop ? colour : dark);
            break;
        case StyleRidge:
            band(O, M, leftOrTop ? colour : dark);
            band(M, I, leftOrTop ? dark : colour);
            break;
        case StyleInset:
            band(O, I, leftOrTop ? dark : colour);
            break;
        case StyleOutset:
            band(O, I, leftOrTop ? colour : dark);
            break;
        default:
            break;
        }

        // Consecutive dotted or dashed sides of one look share one pen.
        penHeld = false;
        if ((style == StyleDotted || style == StyleDashed) && i < Bottom)
        {
            const int next = i + 1;
            penHeld = m_styles[next] == style && Usable(m_colors[next]) == colour && drawn[next] == drawn[i];
        }
    }
}

void CBorder::DrawPolygon(wxDC* dc, const wxPoint (&points)[4], const wxColour& colour, int side)
{
    if (!dc)
        return;
    const wxColour c = Usable(colour);
    // Points 1 and 2 are the outer and inner end of the same corner; their distance across the
    // side is the thickness.
    const int thickness = (side == Left || side == Right) ? std::abs(points[2].x - points[1].x)
                                                          : std::abs(points[1].y - points[2].y);
    if (thickness == 1)
    {
        // Which corners give the line's ends, per side: the band's outer edge.
        static const int ends[4][4] = {
            {0, 1, 0, 3}, // left
            {0, 1, 1, 1}, // top
            {2, 0, 2, 1}, // right
            {1, 3, 3, 3}, // bottom
        };
        // A row names the points that give start x, start y, end x and end y. For the right side x
        // comes from inner point 2: edges at 100 and 99 put the line on 99, the last pixel of a
        // rectangle 100 wide at x 0.
        const int* e = ends[SideIndex(side)];
        dc->SetBrush(*wxTRANSPARENT_BRUSH);
        dc->SetPen(wxPen(c, 1, wxPENSTYLE_SOLID));
        dc->DrawLine(points[e[0]].x, points[e[1]].y, points[e[2]].x, points[e[3]].y);
        return;
    }
    dc->SetBrush(wxBrush(c, wxBRUSHSTYLE_SOLID));
    // Without an outline the fill does not spread over the neighbouring bands.
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->DrawPolygon(4, points, 0, 0, wxODDEVEN_RULE);
}

wxColour CBorder::Darker(const wxColour& colour)
{
    const wxColour c = Usable(colour);
    // Single precision, halves rounded away from zero (7.5 gives 8).
    auto shade = [](unsigned char channel) {
        return static_cast<unsigned char>(std::lround(channel * 0.75f));
    };
    // (200, 100, 50) gives (150, 75, 38). Black stays black, so both halves of a black groove or
    // ridge look the same.
    return wxColour(shade(c.Red()), shade(c.Green()), shade(c.Blue()), 255);
}

wxString CBorder::GetStyleName(int style)
{
    return GetBorderStyleKeyword(style);
}
