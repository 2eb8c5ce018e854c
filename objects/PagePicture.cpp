#include "objects/PagePicture.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include "objects/BriselObject.h"

#include <algorithm>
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
} // namespace

bool IsDrawnAsPagePicture(const CBriselObject& object)
{
    return object.DrawsTextOnCanvas();
}

wxRect PaintedPart(wxDC& dc, const wxRect& bounds)
{
    wxRect area = bounds;
    // Only the part being repainted is drawn: a drag repaints a small area,
    // and without a clipping region the box is the context's whole extent.
    wxCoord cx, cy, cw, ch;
    dc.GetClippingBox(&cx, &cy, &cw, &ch);
    if (cw > 0 && ch > 0)
    {
        wxRect clip(cx, cy, cw, ch);
        clip.Inflate(2, 2);
        area.Intersect(clip);
    }
    if (area.width <= 0 || area.height <= 0)
        return wxRect();
    return area;
}

void ForEachPictureTile(const wxRect& area, const std::function<bool(const wxRect&)>& draw, int side)
{
    if (area.IsEmpty() || side <= TileOverlap)
        return;
    const long long right = static_cast<long long>(area.x) + area.width;
    const long long bottom = static_cast<long long>(area.y) + area.height;
    for (long long top = area.y; top < bottom; top += side)
    {
        for (long long left = area.x; left < right; left += side)
        {
            wxRect tile(static_cast<int>(left), static_cast<int>(top),
                        static_cast<int>(std::min<long long>(side, right - left)),
                        static_cast<int>(std::min<long long>(side, bottom - top)));
            tile.Inflate(TileOverlap, TileOverlap);
            tile.Intersect(area);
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
    wxCoord cx, cy, cw, ch;
    dc.GetClippingBox(&cx, &cy, &cw, &ch);
    if ((cw <= 0 || ch <= 0) && (bounds.width > 16384 || bounds.height > 16384))
        return false;
    // A large area (a page-wide table zoomed out) is drawn in tiles, so that
    // the memory a picture takes stays bounded whatever the object's size.
    bool drawn = true;
    ForEachPictureTile(PaintedPart(dc, bounds), [&](const wxRect& tile) {
        // A clear picture: what is left undrawn shows the page under it.
        wxImage clear(tile.width, tile.height);
        clear.InitAlpha();
        std::fill_n(clear.GetAlpha(), static_cast<size_t>(tile.width) * tile.height, 0);
        wxBitmap picture(clear, 32);
        if (!picture.IsOk())
            return drawn = false;
        {
            wxMemoryDC memory(picture);
            memory.SetDeviceOrigin(-tile.x, -tile.y);
            draw(memory);
            memory.SelectObject(wxNullBitmap);
        }
        DrawPagePicture(dc, picture, wxRect(0, 0, tile.width, tile.height), tile.GetTopLeft());
        return true;
    });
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
