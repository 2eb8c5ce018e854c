#include "objects/PagePicture.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#if defined(__WXGTK3__) && defined(BRISEL_HAVE_PANGOCAIRO)
#include <cairo.h>
#endif

#include "objects/BriselObject.h"

#include <algorithm>
#include <cmath>
#include <functional>

void DrawPagePicture(wxDC& dc, const wxBitmap& picture, const wxRect& from, const wxPoint& at)
{
    const wxRect part = from.Intersect(wxRect(0, 0, picture.GetWidth(), picture.GetHeight()));
    if (!picture.IsOk() || part.IsEmpty())
        return;
    double scaleX = 1, scaleY = 1;
    dc.GetUserScale(&scaleX, &scaleY);
    wxGraphicsContext* context = dc.GetGraphicsContext();
    if (context && (scaleX != 1 || scaleY != 1))
    {
        const wxBitmap shown = part == wxRect(0, 0, picture.GetWidth(), picture.GetHeight())
                                   ? picture
                                   : picture.GetSubBitmap(part);
#if defined(__WXGTK3__) && defined(BRISEL_HAVE_PANGOCAIRO)
        // The picture's own pixels, filtered as the toolkit filters a
        // picture it scales (a box of the pixels a device pixel covers,
        // zoomed out), with nothing between: the toolkit's DrawBitmap
        // copies the whole picture twice first, into a pixel buffer and
        // into a surface of its own, at every paint (a third of the paint
        // of a page-wide form at 25 %, two thirds of an inline frame's).
        if (cairo_t* cairo = static_cast<cairo_t*>(context->GetNativeContext()))
        {
            cairo_save(cairo);
            cairo_rectangle(cairo, at.x, at.y, part.width, part.height);
            cairo_clip(cairo);
            shown.SetSourceSurface(cairo, at.x, at.y);
            cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
            cairo_paint(cairo);
            cairo_restore(cairo);
            return;
        }
#endif
        const wxInterpolationQuality quality = context->GetInterpolationQuality();
        context->SetInterpolationQuality(wxINTERPOLATION_BEST);
        context->DrawBitmap(shown, at.x, at.y, part.width, part.height);
        context->SetInterpolationQuality(quality);
        return;
    }
    wxMemoryDC source;
    source.SelectObjectAsSource(picture);
    dc.Blit(at.x, at.y, part.width, part.height, &source, part.x, part.y, wxCOPY, false);
    source.SelectObject(wxNullBitmap);
}

namespace
{
// Around the object's rectangle, what it may draw beyond it (shadows, a
// tracker's labels are drawn elsewhere).
constexpr int Margin = 40;

constexpr int TileOverlap = 4;

// Of the main thread, where every paint runs.
long long g_paintedPartPixels = 0;
wxRect g_objectPiecesReach;
} // namespace

wxRect ObjectPiecesReach()
{
    return g_objectPiecesReach;
}

CObjectPiecesReach::CObjectPiecesReach(const wxRect& reach) : m_rectBefore(g_objectPiecesReach)
{
    g_objectPiecesReach = reach;
}

CObjectPiecesReach::~CObjectPiecesReach()
{
    g_objectPiecesReach = m_rectBefore;
}

bool IsDrawnAsPagePicture(const CBriselObject& object)
{
    return object.DrawsTextOnCanvas();
}

bool PaintReach(wxDC& dc, wxRect& reach)
{
    // The context's own clip box is exact (fractions of a unit); the device
    // context's is rounded to whole units and, thinner than one, is empty
    // and placed at 0, 0.
    if (wxGraphicsContext* context = dc.GetGraphicsContext())
    {
        double x = 0, y = 0, w = 0, h = 0;
        context->GetClipBox(&x, &y, &w, &h);
        if (!(w > 0 && h > 0))
        {
            reach = wxRect();
            return true;
        }
        const double limit = 1 << 30;
        const double left = std::max(-limit, std::floor(x)), top = std::max(-limit, std::floor(y));
        const double right = std::min(limit, std::ceil(x + w)), bottom = std::min(limit, std::ceil(y + h));
        reach = right > left && bottom > top
                    ? wxRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                             static_cast<int>(bottom - top))
                    : wxRect();
        return true;
    }
    wxRect box;
    dc.GetClippingBox(box);
    if (box.width <= 0 || box.height <= 0)
        return false;
    // Rounded to whole units: a unit more each side holds all it touches.
    box.Inflate(1, 1);
    reach = box;
    return true;
}

wxRect PaintedPart(wxDC& dc, const wxRect& bounds)
{
    wxRect area = bounds;
    // Only the part being repainted is drawn: a drag repaints a small area,
    // and a thin strip (a touchpad's scroll by a pixel) a sliver of it.
    wxRect reach;
    if (PaintReach(dc, reach))
    {
        if (reach.IsEmpty())
            return wxRect();
        reach.Inflate(2, 2);
        area.Intersect(reach);
    }
    if (area.width <= 0 || area.height <= 0)
        return wxRect();
    g_paintedPartPixels += static_cast<long long>(area.width) * area.height;
    return area;
}

long long PaintedPartPixels()
{
    return g_paintedPartPixels;
}

void ForEachPictureTile(const wxRect& area, const std::function<bool(const wxRect&)>& draw, int side,
                        const wxRect* within)
{
    if (area.IsEmpty() || side <= TileOverlap)
        return;
    const long long right = static_cast<long long>(area.x) + area.width;
    const long long bottom = static_cast<long long>(area.y) + area.height;
    // The first and the last of area's tiles that meet within.
    long long firstLeft = area.x, firstTop = area.y, endRight = right, endBottom = bottom;
    if (within)
    {
        if (within->IsEmpty())
            return;
        const long long fromX = std::max<long long>(0, within->x - TileOverlap - static_cast<long long>(area.x));
        const long long fromY = std::max<long long>(0, within->y - TileOverlap - static_cast<long long>(area.y));
        firstLeft = area.x + fromX / side * side;
        firstTop = area.y + fromY / side * side;
        endRight = std::min(right, static_cast<long long>(within->x) + within->width + TileOverlap);
        endBottom = std::min(bottom, static_cast<long long>(within->y) + within->height + TileOverlap);
    }
    for (long long top = firstTop; top < endBottom; top += side)
    {
        for (long long left = firstLeft; left < endRight; left += side)
        {
            wxRect tile(static_cast<int>(left), static_cast<int>(top),
                        static_cast<int>(std::min<long long>(side, right - left)),
                        static_cast<int>(std::min<long long>(side, bottom - top)));
            tile.Inflate(TileOverlap, TileOverlap);
            tile.Intersect(area);
            if (within)
                tile.Intersect(*within);
            if (tile.IsEmpty())
                continue;
            if (!draw(tile))
                return;
        }
    }
}

bool DrawAtPageSize(wxDC& dc, const wxRect& bounds, const std::function<void(wxDC&)>& draw)
{
    double scaleX = 1, scaleY = 1;
    dc.GetUserScale(&scaleX, &scaleY);
    if ((scaleX == 1 && scaleY == 1) || !dc.GetGraphicsContext())
        return false;
    // A large area (a page-wide table zoomed out) is drawn in tiles, so that
    // the memory a picture takes stays bounded whatever the object's size.
    bool drawn = true;
    // The tiles lie where the object's own tiles lie, whatever part of it
    // is repainted: cut from the part's edge, the seams between them (where
    // the smoothing of two pictures meets) followed the strip a scroll
    // repainted, not the object.
    const wxRect part = PaintedPart(dc, bounds);
    if (part.IsEmpty())
        return true;
    ForEachPictureTile(bounds, [&](const wxRect& tile) {
        // A clear picture: what is left undrawn shows the page under it.
        // Made clear as it is made: one made from a cleared image was
        // copied from it pixel by pixel (16 ms for a strip of the window
        // at 25 %).
        wxBitmap picture;
        if (!picture.Create(tile.width, tile.height, 32) || !picture.IsOk())
            return drawn = false;
        picture.UseAlpha();
        {
            wxMemoryDC memory(picture);
            memory.SetDeviceOrigin(-tile.x, -tile.y);
            draw(memory);
            memory.SelectObject(wxNullBitmap);
        }
        DrawPagePicture(dc, picture, wxRect(0, 0, tile.width, tile.height), tile.GetTopLeft());
        return true;
    }, PictureTile, &part);
    return drawn;
}

void DrawObjectAtPageSize(wxDC& dc, CBriselObject& object)
{
    wxRect area = object.m_rect;
    const wxRect real = object.GetRealRect();
    if (!real.IsEmpty())
        area = area.IsEmpty() ? real : area.Union(real);
    area.Inflate(Margin, Margin);
    if (!DrawAtPageSize(dc, area, [&object](wxDC& picture) { object.Draw(&picture); }))
        object.Draw(&dc);
}
