// Drawing the drawn polygon on the canvas and into its published picture:
// the outline by kind (straight sides, a smooth curve through the midpoints,
// an open polyline) filled by the even-odd rule and stroked with the border.
#include "objects/drawing/DrawPolygon.h"

#include "model/BriselDoc.h"
#include "objects/FillPainter.h"
#include "objects/form/WebForm.h"

#include <wx/dc.h>
#include <wx/filefn.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// Paints the outline through one routine that serves both the canvas and the published picture.
// Draw on a device context passes the container's page origin as the offset, while Render passes
// the rectangle's corner and paints into a transparent image, which Save writes as PNG. The shared
// routine builds the path, sets the pen, strokes open kinds and fills closed ones according to the
// background mode. A picture fill is loaded once and kept in the object until FreeMemory or
// destruction.
wxPenStyle PenStyle(int borderStyle)
{
    switch (borderStyle)
    {
    case 1: return wxPENSTYLE_SHORT_DASH;
    case 2: return wxPENSTYLE_DOT;
    case 3: return wxPENSTYLE_DOT_DASH;
    case 4: return wxPENSTYLE_LONG_DASH;
    default: return wxPENSTYLE_SOLID;
    }
}

wxColour Valid(const wxColour& colour, const wxColour& fallback)
{
    // A colour that was never set would make an unusable pen or brush, so the caller's fallback
    // takes its place.
    return colour.IsOk() ? colour : fallback;
}
} // namespace

void CDrawPolygon::Draw(wxDC* dc)
{
    if (!dc || m_arrPoints.empty())
        return;
    // The graphics context takes over the canvas's origin and zoom.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(*dc));
    if (!gc)
        return;
    // The points are page coordinates; inside a container (at any depth)
    // they are drawn from its page position, as its rectangle is.
    Draw(gc.get(), m_rect, CWebForm::GetDrawOrigin());
}

void CDrawPolygon::Draw(wxGraphicsContext* gc, const wxRect& rect, const wxPoint& offset)
{
    // The first point is read without a further check below, so an empty list has to stop here.
    if (!gc || m_arrPoints.empty())
        return;
    const size_t n = m_arrPoints.size();
    // Doubles keep half pixels: the midpoint between x 10 and x 15 is 12.5, which integers would
    // round.
    std::vector<wxPoint2DDouble> p;
    p.reserve(n + 1);
    for (const wxPoint& point : m_arrPoints)
        p.emplace_back(static_cast<double>(point.x) - offset.x, static_cast<double>(point.y) - offset.y);

    wxGraphicsPath path = gc->CreatePath();
    if (m_nPolygonKind == KindCurve || m_nPolygonKind == KindClosedCurve)
    {
        path.MoveToPoint(p[0]);
        if (n > 1)
        {
            // The curve runs through the midpoints of the sides, with each inner point as a
            // control point, so neighbouring pieces meet in the same direction. Points (0,0),
            // (10,0), (10,10) give a line to (5,0), a curve pulled towards (10,0) that ends at
            // (10,5), and a line to (10,10). Two points give just a straight line.
            path.AddLineToPoint((p[0] + p[1]) * 0.5);
            for (size_t i = 2; i < n; ++i)
            {
                const wxPoint2DDouble end = (p[i - 1] + p[i]) * 0.5;
                path.AddQuadCurveToPoint(p[i - 1].m_x, p[i - 1].m_y, end.m_x, end.m_y);
            }
            path.AddLineToPoint(p[n - 1]);
        }
        // The last point is joined to the first by a straight line.
        if (m_nPolygonKind == KindClosedCurve)
            path.CloseSubpath();
    }
    else if (m_nPolygonKind != KindScribble)
    {
        path.MoveToPoint(p[0]);
        for (size_t i = 1; i < n; ++i)
            path.AddLineToPoint(p[i]);
        path.CloseSubpath();
    }

    if (m_nBorderWidth > 0)
    {
        wxPen pen(Valid(m_colBorder, *wxBLACK), m_nBorderWidth, PenStyle(m_nBorderStyle));
        gc->SetPen(pen);
    }
    else
        gc->SetPen(*wxTRANSPARENT_PEN);

    // A scribble has left the path empty; its lines are stroked straight from the points, with no
    // side back to the start.
    if (m_nPolygonKind == KindScribble)
    {
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        gc->StrokeLines(n, p.data());
        return;
    }
    if (m_nPolygonKind == KindCurve)
    {
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        gc->StrokePath(path);
        return;
    }

    const wxColour first = Valid(m_colFill, wxColour(244, 244, 244));
    const wxColour second = Valid(m_colFill2, wxColour(192, 192, 192));
    switch (m_nBackgroundMode)
    {
    case 5:
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        break;
    case 1:
    case 4:
        // Gradients leave here, so the DrawPath at the end is not run for them.
        DrawPathGradient(gc, path, rect, m_nBackgroundMode, first, second, m_nGradientStyle, m_strGradientName);
        return;
    case 3:
    {
        const wxBitmap tile = PatternTile(m_nPatternStyle, first, second);
        // If no tile could be made, the first fill colour is used instead.
        gc->SetBrush(tile.IsOk() ? gc->CreateBrush(wxBrush(tile)) : gc->CreateBrush(wxBrush(first)));
        break;
    }
    case 2:
        // The picture goes down first; the transparent brush then lets DrawPath add only the
        // border on top of it.
        DrawPictureFill(gc, path);
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        break;
    default:
        gc->SetBrush(wxBrush(first));
        break;
    }
    // Areas the outline encloses twice stay empty, such as the middle of a five-pointed star drawn
    // in one stroke.
    gc->DrawPath(path, wxODDEVEN_RULE);
}

void CDrawPolygon::DrawPictureFill(wxGraphicsContext* gc, const wxGraphicsPath& path)
{
    // Loading happens only while no bitmap is held. After a failed load the pointer stays null, so
    // the next paint tries again.
    if (!m_pFillBitmap && !m_strBackgroundImage.empty() && wxFileExists(m_strBackgroundImage))
    {
        wxLogNull quiet; // an unreadable picture leaves the outline alone
        wxImage picture;
        if (picture.LoadFile(m_strBackgroundImage) && picture.IsOk())
            m_pFillBitmap = new wxBitmap(picture);
    }
    if (!m_pFillBitmap || !m_pFillBitmap->IsOk())
        return;
    // The picture is tiled from the outline's top-left corner, in a
    // transparent picture of the outline's box that only the outline fills.
    double bx = 0, by = 0, bw = 0, bh = 0;
    path.GetBox(&bx, &by, &bw, &bh);
    const int width = static_cast<int>(bw), height = static_cast<int>(bh);
    // The product is made in long long because two int sides could overflow. 8192 by 8192 is
    // exactly the limit and still passes.
    if (width < 1 || height < 1 || static_cast<long long>(width) * height > 64LL * 1024 * 1024)
        return;
    wxImage work(width, height, true);
    work.InitAlpha();
    std::fill(work.GetAlpha(), work.GetAlpha() + static_cast<size_t>(width) * height, 0);
    {
        // The inner block ends the context before the image is used, since its drawing reaches the
        // image only when it is flushed or destroyed.
        std::unique_ptr<wxGraphicsContext> painter(wxGraphicsContext::Create(work));
        if (!painter)
            return;
        wxGraphicsPath moved = painter->CreatePath();
        // The shift is applied to a copy, because the caller still strokes the original path.
        moved.AddPath(path);
        wxGraphicsMatrix shift = painter->CreateMatrix();
        shift.Translate(-bx, -by);
        moved.Transform(shift);
        painter->SetPen(*wxTRANSPARENT_PEN);
        painter->SetBrush(painter->CreateBrush(wxBrush(*m_pFillBitmap)));
        painter->FillPath(moved, wxODDEVEN_RULE);
    }
    gc->DrawBitmap(gc->CreateBitmapFromImage(work), std::floor(bx), std::floor(by), width, height);
}

wxImage CDrawPolygon::Render()
{
    wxRect r = m_rect;
    // An empty image is the sign of failure here, and Save checks for it.
    if (r.width <= 0 || r.height <= 0 || r.width > 32767 || r.height > 32767 ||
        static_cast<long long>(r.width) * r.height > 64LL * 1024 * 1024 || m_arrPoints.empty())
        return wxImage();
    wxImage image(r.width, r.height, false);
    // White lies beneath the zero alpha, so transparent pixels carry white instead of leftover
    // memory.
    image.SetRGB(wxRect(0, 0, r.width, r.height), 255, 255, 255);
    image.InitAlpha();
    std::fill(image.GetAlpha(), image.GetAlpha() + static_cast<size_t>(r.width) * r.height, 0);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        if (gc)
        {
            // Odd-width strokes on the pixel grid, as the canvas's context
            // draws them.
            gc->EnableOffset(true);
            // With the rectangle at (100,50), a point at (109,59) is drawn at (9,9). The rectangle
            // passed starts at 0,0 to match, so gradients land in image coordinates.
            Draw(gc.get(), wxRect(0, 0, r.width, r.height), r.GetTopLeft());
        }
    }
    return image;
}

bool CDrawPolygon::Save(const wxString& path)
{
    const wxImage image = Render();
    if (!image.IsOk())
        return false;
    wxLogNull quiet; // the result tells the caller
    // Needs the library's PNG handler to be registered; without it SaveFile returns false.
    return image.SaveFile(path, wxBITMAP_TYPE_PNG);
}
