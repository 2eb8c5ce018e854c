// Drawing the drawn polygon on the canvas and into its published picture:
// the outline by kind (straight sides, a smooth curve through the midpoints,
// an open polyline) filled by the even-odd rule and stroked with the border.
#include "objects/drawing/DrawPolygon.h"

#include "model/BriselDoc.h"

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <memory>

namespace
{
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
    wxPoint offset(0, 0);
    if (m_nContainerID != -1 && m_pDoc && m_pPageItem)
        if (CBriselObject* container = m_pDoc->GetObjectFromID(m_pPageItem, m_nContainerID))
            offset = container->m_rect.GetTopLeft();
    Draw(gc.get(), m_rect, offset);
}

void CDrawPolygon::Draw(wxGraphicsContext* gc, const wxRect& rect, const wxPoint& offset)
{
    if (!gc || m_arrPoints.empty())
        return;
    const size_t n = m_arrPoints.size();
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
            path.AddLineToPoint((p[0] + p[1]) * 0.5);
            for (size_t i = 2; i < n; ++i)
            {
                const wxPoint2DDouble end = (p[i - 1] + p[i]) * 0.5;
                path.AddQuadCurveToPoint(p[i - 1].m_x, p[i - 1].m_y, end.m_x, end.m_y);
            }
            path.AddLineToPoint(p[n - 1]);
        }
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
    {
        // Two colours along the gradient's direction; the directions are
        // those of the linear styles, the rest run from top to bottom.
        const double x = rect.x, y = rect.y, w = rect.width, h = rect.height;
        wxPoint2DDouble start(x, y), end(x, y + h);
        wxColour a = first, b = second;
        switch (m_nGradientStyle)
        {
        case 0: std::swap(a, b); break;
        case 1: end = wxPoint2DDouble(x + w - 1, y + h); break;
        case 2: end = wxPoint2DDouble(x + w, y); std::swap(a, b); break;
        case 3: start = wxPoint2DDouble(x, y + h); end = wxPoint2DDouble(x + w, y); std::swap(a, b); break;
        case 5: end = wxPoint2DDouble(x + w - 1, y + h); std::swap(a, b); break;
        case 6: end = wxPoint2DDouble(x + w, y); break;
        case 7: start = wxPoint2DDouble(x, y + h); end = wxPoint2DDouble(x + w, y); break;
        default: break;
        }
        gc->SetBrush(gc->CreateLinearGradientBrush(start.m_x, start.m_y, end.m_x, end.m_y, a, b));
        break;
    }
    default:
        // Solid, and for now the picture and pattern fills in their first colour.
        gc->SetBrush(wxBrush(first));
        break;
    }
    gc->DrawPath(path, wxODDEVEN_RULE);
}

wxImage CDrawPolygon::Render()
{
    wxRect r = m_rect;
    if (r.width <= 0 || r.height <= 0 || r.width > 32767 || r.height > 32767 ||
        static_cast<long long>(r.width) * r.height > 64LL * 1024 * 1024 || m_arrPoints.empty())
        return wxImage();
    wxImage image(r.width, r.height, false);
    image.SetRGB(wxRect(0, 0, r.width, r.height), 255, 255, 255);
    image.InitAlpha();
    std::fill(image.GetAlpha(), image.GetAlpha() + static_cast<size_t>(r.width) * r.height, 0);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        if (gc)
            Draw(gc.get(), wxRect(0, 0, r.width, r.height), r.GetTopLeft());
    }
    return image;
}

bool CDrawPolygon::Save(const wxString& path)
{
    const wxImage image = Render();
    if (!image.IsOk())
        return false;
    wxLogNull quiet; // the result tells the caller
    return image.SaveFile(path, wxBITMAP_TYPE_PNG);
}
