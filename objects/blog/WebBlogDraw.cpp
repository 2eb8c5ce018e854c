// CWebBlog on the canvas: the preview document laid out and rendered once
// into a cached bitmap, copied on every later paint until something it shows
// changes. A preview too large for one bitmap keeps its layout, and each
// paint renders from it the part it reaches.
#include "objects/blog/WebBlog.h"

#include "core/GeometryHelpers.h"
#include "model/Border.h"
#include "objects/PagePicture.h"

#include <wx/dc.h>
#include <wx/html/htmprint.h>
#include <wx/log.h>

#include <algorithm>
#include <climits>

namespace
{
wxColour Usable(const wxColour& colour)
{
    return colour.IsOk() ? colour : *wxBLACK;
}
} // namespace

void CWebBlog::DestroyCache()
{
    if (m_pCacheDC)
        m_pCacheDC->SelectObject(wxNullBitmap);
    m_pCacheDC.reset();
    m_pCacheBitmap.reset();
    m_pLayout.reset();
    m_pLayoutDC.reset();
    m_sizeLaidOut = wxSize();
    m_pRows.reset();
}

void CWebBlog::MoveTo(const wxRect& rect, CBriselView* view)
{
    if (rect.width != m_rect.width || rect.height != m_rect.height)
        DestroyCache();
    CBriselObject::MoveTo(rect, view);
}

void CWebBlog::Draw(wxDC* dc)
{
    if (!dc)
        return;
    wxRect r = m_rect;
    DeflateRect(r, GetMarginLeft(), GetMarginTop(), GetMarginRight(), GetMarginBottom());
    if (m_nFillType == 0)
    {
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->SetBrush(wxBrush(Usable(GetBackgroundColor()), wxBRUSHSTYLE_SOLID));
        if (r.width > 0 && r.height > 0)
            dc->DrawRectangle(r);
    }
    const int width = GetBorderWidth();
    const int style = GetBorderStyle();
    if (width > 0 && style != 0 && r.width > 0 && r.height > 0)
    {
        CBorder border;
        border.SetWidth(width);
        border.SetColor(Usable(GetBorderColor()));
        border.SetStyle(style);
        border.Draw(dc, r);
        r.x += width;
        r.y += width;
        r.width -= 2 * width + 1;
        r.height -= 2 * width + 1;
    }
    // A blog smaller than its margins and border shows nothing more.
    if (r.width <= 0 || r.height <= 0)
        return;
    // A preview of a size no picture holds whole draws, at each paint, only
    // the part painted, a tile at a time, from the layout it keeps.
    if (static_cast<long long>(r.width) * r.height > CachedPixels)
    {
        if (m_pCacheDC)
            m_pCacheDC->SelectObject(wxNullBitmap);
        m_pCacheDC.reset();
        m_pCacheBitmap.reset();
        // The blog's own tiles, those that the part repainted meets.
        const wxRect painted = PaintedPart(*dc, r);
        ForEachPictureTile(r, [&](const wxRect& tile) {
            wxRect part = tile;
            part.Offset(-r.x, -r.y);
            // Each rendering walks the whole preview, however little of it
            // it draws. A paint that draws the blog in pieces (a zoomed
            // canvas's tiles of it, side by side) asks for the parts of
            // what they reach one after another: that is drawn once, and
            // each part is cut from it; elsewhere rows of the blog's width
            // across, for the parts beside each other.
            wxRect rows(0, part.y, r.width, part.height);
            wxRect reach = ObjectPiecesReach();
            if (!reach.IsEmpty())
            {
                reach.Offset(-r.x, -r.y);
                // With the pixels PaintedPart gives each piece around it.
                reach.Inflate(4, 4);
                reach.Intersect(wxRect(r.GetSize()));
                if (reach.Contains(part) && static_cast<long long>(reach.width) * reach.height <= RowsPixels)
                    rows = reach;
            }
            const wxColour fill = m_nFillType != 0 ? *wxWHITE : Usable(GetBackgroundColor());
            const bool kept = m_pRows && m_colRows == fill && m_rectRows.Contains(part);
            if (kept || (rows != part && static_cast<long long>(rows.width) * rows.height <= RowsPixels))
            {
                if (!kept)
                {
                    m_pRows = RenderPreview(r.GetSize(), rows);
                    m_rectRows = rows;
                    m_colRows = fill;
                }
                if (!m_pRows)
                    return false;
                DrawPagePicture(*dc, *m_pRows,
                                wxRect(part.x - m_rectRows.x, part.y - m_rectRows.y, part.width, part.height),
                                tile.GetTopLeft());
                return true;
            }
            std::unique_ptr<wxBitmap> picture = RenderPreview(r.GetSize(), part);
            if (!picture)
                return false;
            DrawPagePicture(*dc, *picture, wxRect(wxPoint(0, 0), part.GetSize()), tile.GetTopLeft());
            return true;
        }, BoxPictureTile, &painted);
        return;
    }
    if (!m_pCacheBitmap || m_pCacheBitmap->GetWidth() != r.width || m_pCacheBitmap->GetHeight() != r.height)
    {
        DestroyCache();
        std::unique_ptr<wxBitmap> bitmap = RenderPreview(r.GetSize(), wxRect(r.GetSize()));
        if (!bitmap)
            return;
        m_pCacheBitmap = std::move(bitmap);
        m_pCacheDC = std::make_unique<wxMemoryDC>();
        m_pCacheDC->SelectObject(*m_pCacheBitmap);
        // The picture is all later paints need.
        m_pRows.reset();
        m_pLayout.reset();
        m_pLayoutDC.reset();
        m_sizeLaidOut = wxSize();
    }
    // Laid out at the page's size; zoomed, the picture is scaled smoothly.
    double scaleX = 1, scaleY = 1;
    dc->GetUserScale(&scaleX, &scaleY);
    if (scaleX != 1 || scaleY != 1)
    {
        m_pCacheDC->SelectObject(wxNullBitmap);
        DrawPagePicture(*dc, *m_pCacheBitmap, wxRect(0, 0, r.width, r.height), r.GetTopLeft());
        m_pCacheDC->SelectObject(*m_pCacheBitmap);
        return;
    }
    dc->Blit(r.x, r.y, r.width, r.height, m_pCacheDC.get(), 0, 0, wxCOPY, false);
}

bool CWebBlog::LayOutPreview(const wxSize& size)
{
    if (m_pLayout && m_sizeLaidOut == size)
        return true;
    m_pRows.reset();
    m_pLayout.reset();
    m_pLayoutDC.reset();
    m_sizeLaidOut = wxSize();
    // The context the preview is measured on; it draws nothing.
    wxBitmap surface(1, 1);
    auto measure = std::make_unique<wxMemoryDC>(surface);
    if (!surface.IsOk() || !measure->IsOk())
        return false;
    int sizes[4] = {m_nSubjectFontSize, m_nDateFontSize, m_nTextFontSize, m_nCommentsFontSize};
    std::stable_sort(std::begin(sizes), std::end(sizes));
    int fonts[7] = {sizes[0], sizes[1], sizes[2], sizes[3], sizes[3], sizes[3], sizes[3]};
    // Sizes from a damaged file would make the renderer ask for huge fonts.
    for (int& fontSize : fonts)
        fontSize = std::clamp(fontSize, 1, 400);
    std::copy(std::begin(fonts), std::end(fonts), std::begin(m_RenderSizes));
    auto layout = std::make_unique<wxHtmlDCRenderer>();
    {
        wxLogNull quiet; // a missing picture of an item shows as none
        layout->SetFonts(wxEmptyString, wxEmptyString, fonts);
        layout->SetDC(measure.get(), 1.0, 1.0);
        layout->SetSize(size.x, size.y);
        layout->SetHtmlText(GetInlineFrameHTML(), wxEmptyString, true);
    }
    ++m_nRenderCount;
    m_pLayoutDC = std::move(measure);
    m_pLayout = std::move(layout);
    m_sizeLaidOut = size;
    return true;
}

std::unique_ptr<wxBitmap> CWebBlog::RenderPreview(const wxSize& size, const wxRect& part)
{
    if (!LayOutPreview(size))
        return nullptr;
    auto bitmap = std::make_unique<wxBitmap>(part.width, part.height);
    if (!bitmap->IsOk())
        return nullptr;
    wxMemoryDC memory(*bitmap);
    memory.SetPen(*wxTRANSPARENT_PEN);
    if (m_nFillType != 0)
        memory.SetBrush(*wxWHITE_BRUSH);
    else
        memory.SetBrush(wxBrush(Usable(GetBackgroundColor()), wxBRUSHSTYLE_SOLID));
    memory.DrawRectangle(0, 0, part.width, part.height);
    // The preview is laid out in the whole box; the part is what the
    // picture shows of it, and only what lies in its rows is drawn.
    memory.SetDeviceOrigin(-part.x, -part.y);
    {
        wxLogNull quiet;
        m_pLayout->SetDC(&memory, 1.0, 1.0);
        m_pLayout->Render(0, part.y, part.y, part.y + part.height);
        m_pLayout->SetDC(m_pLayoutDC.get(), 1.0, 1.0);
    }
    memory.SelectObject(wxNullBitmap);
    return bitmap;
}
