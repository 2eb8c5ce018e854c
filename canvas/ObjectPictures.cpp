#include "canvas/ObjectPictures.h"

#include "core/DevicePictures.h"
#include "core/GeometryHelpers.h"
#include "objects/PagePicture.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#if defined(__WXGTK3__) && defined(BRISEL_HAVE_PANGOCAIRO)
#include <cairo.h>
#define BRISEL_DRAWS_WITH_CAIRO 1
#endif

#include <algorithm>
#include <climits>

bool CObjectPictures::ZoomDrawsAlikeScrolled(int zoom)
{
    return CDevicePictures::ZoomDrawsAlikeScrolled(zoom);
}

CObjectPictures::~CObjectPictures() = default;

bool CObjectPictures::Begin(wxDC& dc, const wxRect& deviceClip, int zoom, const wxSize& window)
{
    End();
    m_pTarget = CDevicePictures::NativeContext(dc);
    if (!m_pTarget || zoom <= 0)
    {
        m_pTarget = nullptr;
        return false;
    }
    m_nZoom = zoom;
    m_ptOrigin = dc.GetDeviceOrigin();
    m_rectClip = deviceClip.IsEmpty() ? wxRect(wxPoint(0, 0), dc.GetSize()) : deviceClip;
    m_sizeWindow = window.x > 0 && window.y > 0 ? window : dc.GetSize();
    const double scale = dc.GetContentScaleFactor();
    if (!m_bmpPicture.IsOk() || m_bmpPicture.GetScaleFactor() != scale)
    {
        m_pContext.reset();
        m_bmpPicture = wxBitmap();
        m_bmpPicture.CreateWithDIPSize(wxSize(WholeSide, WholeSide), scale, 32);
        m_bmpPicture.UseAlpha();
    }
    if (!m_pContext)
        m_pContext = std::make_unique<wxMemoryDC>(m_bmpPicture);
    if (!CDevicePictures::NativeContext(*m_pContext))
    {
        m_pContext.reset();
        m_pTarget = nullptr;
        return false;
    }
    m_pContext->SetUserScale(zoom / 100.0, zoom / 100.0);
    return true;
}

void CObjectPictures::End()
{
    m_pTarget = nullptr;
}

void CObjectPictures::Draw(const wxRect& area, const std::function<void(wxDC&)>& draw, bool partsOnly)
{
#ifndef BRISEL_DRAWS_WITH_CAIRO
    (void)area;
    (void)draw;
    (void)partsOnly;
#else
    if (!m_pTarget || !m_pContext || area.IsEmpty())
        return;
    cairo_t* own = CDevicePictures::NativeContext(*m_pContext);
    if (!own)
        return;
    cairo_surface_t* surface = cairo_get_target(own);
    cairo_surface_t* target = cairo_get_target(m_pTarget);
    const bool readsTarget = cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE;
    // The box of area on the page's own grid of device pixels.
    const long long zoom = m_nZoom;
    const long long left = FloorDiv(area.x * zoom, 100);
    const long long top = FloorDiv(area.y * zoom, 100);
    const long long right = CeilDiv((static_cast<long long>(area.x) + area.width) * zoom, 100);
    const long long bottom = CeilDiv((static_cast<long long>(area.y) + area.height) * zoom, 100);
    // The part painted, in the page's device pixels.
    const long long clipLeft = static_cast<long long>(m_rectClip.x) - m_ptOrigin.x;
    const long long clipTop = static_cast<long long>(m_rectClip.y) - m_ptOrigin.y;
    const long long clipRight = clipLeft + m_rectClip.width, clipBottom = clipTop + m_rectClip.height;
    if (left >= clipRight || top >= clipBottom || right <= clipLeft || bottom <= clipTop)
        return;

    // The tiles lie on the box's own grid, wherever the paint begins.
    const long long wholeX = partsOnly ? std::min(WholeSide, m_sizeWindow.x) : WholeSide;
    const long long wholeY = partsOnly ? std::min(WholeSide, m_sizeWindow.y) : WholeSide;
    const long long sideX = right - left <= wholeX ? right - left : TileSide;
    const long long sideY = bottom - top <= wholeY ? bottom - top : TileSide;
    const long long firstLeft = left + FloorDiv(std::max(clipLeft, left) - left, sideX) * sideX;
    const long long firstTop = top + FloorDiv(std::max(clipTop, top) - top, sideY) * sideY;
    // What the tiles drawn reach, in page pixels, for the objects that
    // render each tile from one costly whole.
    const long long endX = std::min(right, firstLeft + CeilDiv(std::min(right, clipRight) - firstLeft, sideX) * sideX);
    const long long endY = std::min(bottom, firstTop + CeilDiv(std::min(bottom, clipBottom) - firstTop, sideY) * sideY);
    const long long reachLeft = FloorDiv(firstLeft * 100, zoom), reachTop = FloorDiv(firstTop * 100, zoom);
    const long long reachRight = CeilDiv(endX * 100, zoom), reachBottom = CeilDiv(endY * 100, zoom);
    wxRect piecesReach;
    if (reachLeft > INT_MIN / 2 && reachRight < INT_MAX / 2 && reachTop > INT_MIN / 2 && reachBottom < INT_MAX / 2)
        piecesReach = wxRect(static_cast<int>(reachLeft), static_cast<int>(reachTop),
                             static_cast<int>(reachRight - reachLeft), static_cast<int>(reachBottom - reachTop));
    const CObjectPiecesReach reaching(piecesReach);
    for (long long y = firstTop; y < bottom && y < clipBottom; y += sideY)
    {
        for (long long x = firstLeft; x < right && x < clipRight; x += sideX)
        {
            const int width = static_cast<int>(std::min(sideX, right - x));
            const int height = static_cast<int>(std::min(sideY, bottom - y));
            // The tile where dc shows it, and what of it is painted.
            const long long atX = x + m_ptOrigin.x, atY = y + m_ptOrigin.y;
            if (atX < INT_MIN / 2 || atX > INT_MAX / 2 || atY < INT_MIN / 2 || atY > INT_MAX / 2 || x < INT_MIN / 2 ||
                x > INT_MAX / 2 || y < INT_MIN / 2 || y > INT_MAX / 2)
                continue;
            const wxRect shown =
                wxRect(static_cast<int>(atX), static_cast<int>(atY), width, height).Intersect(m_rectClip);
            if (shown.IsEmpty())
                continue;
            ++m_nPictures;
            // The picture holds, where it is copied from, what the part
            // painted holds there (what is drawn there does not read what
            // lies beside it): the object is drawn over it as it is drawn
            // straight on the window at the zooms that draw alike scrolled,
            // and copied back as it stands, where a clear picture laid over
            // the part cost a clear and a blend of every pixel of the
            // object's box (over 10,000 texts, pictures and boxes at 175 %,
            // their boxes covering the window about nine times, a seventh
            // of a whole paint's time).
            // Where the part painted cannot be read at little cost, the
            // picture is cleared there and laid over it.
            // The clip is taken off the picture's own context, as the
            // toolkit's own way sets a clip of the whole picture again
            // through the zoom's scale, a fraction of a pixel off its
            // pixels, and everything drawn after went through a clip's soft
            // edges, unlike the first object drawn on a new context.
            cairo_reset_clip(own);
            cairo_save(own);
            cairo_identity_matrix(own);
            cairo_rectangle(own, static_cast<double>(shown.x - atX), static_cast<double>(shown.y - atY), shown.width,
                            shown.height);
            if (readsTarget)
            {
                cairo_surface_flush(target);
                cairo_set_source_surface(own, target, static_cast<double>(-atX), static_cast<double>(-atY));
                cairo_set_operator(own, CAIRO_OPERATOR_SOURCE);
            }
            else
            {
                cairo_set_operator(own, CAIRO_OPERATOR_CLEAR);
            }
            cairo_fill(own);
            cairo_restore(own);
            // Drawing over what lies below, as on a new context.
            m_pContext->SetLogicalFunction(wxCOPY);
            m_pContext->SetDeviceOrigin(static_cast<int>(-x), static_cast<int>(-y));
            m_pContext->SetDeviceClippingRegion(wxRegion(0, 0, width, height));
            draw(*m_pContext);
            cairo_surface_flush(surface);
            // Copied by whole pixels: nothing scaled, nothing placed between.
            cairo_save(m_pTarget);
            cairo_identity_matrix(m_pTarget);
            cairo_rectangle(m_pTarget, shown.x, shown.y, shown.width, shown.height);
            cairo_clip(m_pTarget);
            cairo_set_source_surface(m_pTarget, surface, static_cast<double>(atX), static_cast<double>(atY));
            if (readsTarget)
                cairo_set_operator(m_pTarget, CAIRO_OPERATOR_SOURCE);
            cairo_paint(m_pTarget);
            cairo_restore(m_pTarget);
        }
    }
#endif
}
