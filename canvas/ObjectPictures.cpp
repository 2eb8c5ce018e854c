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
#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
#ifdef BRISEL_DRAWS_WITH_CAIRO
// Copies into the picture own, at its pixels part, what target holds where
// the identity of its context places (part moved by at): row by row where
// both are plain pictures of whole pixels in memory, else through the
// image library (each such copy cost a few microseconds of its own, as
// much as drawing a small object on a page of hundreds).
void CopyIn(cairo_t* own, cairo_surface_t* target, const cairo_rectangle_int_t& part, long long atX, long long atY)
{
    cairo_surface_t* picture = cairo_get_target(own);
    double targetX = 0, targetY = 0, pictureX = 0, pictureY = 0, scaleX = 0, scaleY = 0, ownScaleX = 0,
           ownScaleY = 0;
    cairo_surface_get_device_offset(target, &targetX, &targetY);
    cairo_surface_get_device_offset(picture, &pictureX, &pictureY);
    cairo_surface_get_device_scale(target, &scaleX, &scaleY);
    cairo_surface_get_device_scale(picture, &ownScaleX, &ownScaleY);
    const cairo_format_t from = cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE
                                    ? cairo_image_surface_get_format(target)
                                    : CAIRO_FORMAT_INVALID;
    const cairo_format_t to = cairo_surface_get_type(picture) == CAIRO_SURFACE_TYPE_IMAGE
                                  ? cairo_image_surface_get_format(picture)
                                  : CAIRO_FORMAT_INVALID;
    const bool rows = (from == CAIRO_FORMAT_RGB24 || from == CAIRO_FORMAT_ARGB32) &&
                      (to == from || to == CAIRO_FORMAT_ARGB32) && scaleX == 1 && scaleY == 1 &&
                      ownScaleX == 1 && ownScaleY == 1 && targetX == std::floor(targetX) &&
                      targetY == std::floor(targetY) && pictureX == 0 && pictureY == 0;
    if (!rows)
    {
        cairo_save(own);
        cairo_identity_matrix(own);
        cairo_rectangle(own, part.x, part.y, part.width, part.height);
        cairo_set_source_surface(own, target, static_cast<double>(-atX), static_cast<double>(-atY));
        cairo_set_operator(own, CAIRO_OPERATOR_SOURCE);
        cairo_fill(own);
        cairo_restore(own);
        return;
    }
    // Within both pictures; what lies outside the target is never copied
    // back.
    const long long fromX = part.x + atX + static_cast<long long>(targetX);
    const long long fromY = part.y + atY + static_cast<long long>(targetY);
    const long long left = std::max({0LL, -fromX, static_cast<long long>(-part.x)});
    const long long top = std::max({0LL, -fromY, static_cast<long long>(-part.y)});
    const long long right = std::min({static_cast<long long>(part.width),
                                      cairo_image_surface_get_width(target) - fromX,
                                      cairo_image_surface_get_width(picture) - static_cast<long long>(part.x)});
    const long long bottom = std::min({static_cast<long long>(part.height),
                                       cairo_image_surface_get_height(target) - fromY,
                                       cairo_image_surface_get_height(picture) - static_cast<long long>(part.y)});
    if (right <= left || bottom <= top)
        return;
    cairo_surface_flush(target);
    cairo_surface_flush(picture);
    const unsigned char* source = cairo_image_surface_get_data(target);
    unsigned char* destination = cairo_image_surface_get_data(picture);
    if (!source || !destination)
        return;
    const long long sourceStride = cairo_image_surface_get_stride(target);
    const long long destinationStride = cairo_image_surface_get_stride(picture);
    const size_t width = static_cast<size_t>(right - left);
    for (long long y = top; y < bottom; ++y)
    {
        const uint32_t* in =
            reinterpret_cast<const uint32_t*>(source + (fromY + y) * sourceStride) + (fromX + left);
        uint32_t* out = reinterpret_cast<uint32_t*>(destination + (part.y + y) * destinationStride) + (part.x + left);
        if (from == to)
            std::memcpy(out, in, width * sizeof(uint32_t));
        else
            for (size_t i = 0; i < width; ++i)
                out[i] = in[i] | 0xFF000000u;
    }
    cairo_surface_mark_dirty_rectangle(picture, static_cast<int>(part.x + left), static_cast<int>(part.y + top),
                                       static_cast<int>(right - left), static_cast<int>(bottom - top));
}
#endif
} // namespace

bool CObjectPictures::ZoomDrawsAlikeScrolled(int zoom)
{
    return CDevicePictures::ZoomDrawsAlikeScrolled(zoom);
}

CObjectPictures::~CObjectPictures() = default;

bool CObjectPictures::Begin(wxDC& dc, const wxRect& deviceClip, int zoom, const wxSize& window)
{
    End();
    m_pTarget = CDevicePictures::NativeContext(dc);
#ifdef BRISEL_DRAWS_WITH_CAIRO
    m_bReadsTarget = m_pTarget && cairo_surface_get_type(cairo_get_target(m_pTarget)) == CAIRO_SURFACE_TYPE_IMAGE;
#endif
    if (!m_pTarget || zoom <= 0)
    {
        m_pTarget = nullptr;
        return false;
    }
    m_pDC = &dc;
    m_nZoom = zoom;
    m_ptOrigin = dc.GetDeviceOrigin();
    m_rectClip = deviceClip.IsEmpty() ? wxRect(wxPoint(0, 0), dc.GetSize()) : deviceClip;
    m_arrClipParts.clear();
#ifdef BRISEL_DRAWS_WITH_CAIRO
    if (m_bReadsTarget)
    {
        cairo_save(m_pTarget);
        cairo_identity_matrix(m_pTarget);
        cairo_rectangle_list_t* parts = cairo_copy_clip_rectangle_list(m_pTarget);
        cairo_restore(m_pTarget);
        if (parts && parts->status == CAIRO_STATUS_SUCCESS)
        {
            for (int i = 0; i < parts->num_rectangles; ++i)
            {
                const cairo_rectangle_t& part = parts->rectangles[i];
                const double x = std::round(part.x), y = std::round(part.y);
                const double width = std::round(part.width), height = std::round(part.height);
                // Of whole pixels only, and within what an int holds.
                if (x != part.x || y != part.y || width != part.width || height != part.height ||
                    std::fabs(x) > INT_MAX / 4 || std::fabs(y) > INT_MAX / 4 || width > INT_MAX / 4 ||
                    height > INT_MAX / 4)
                {
                    m_arrClipParts.clear();
                    break;
                }
                const wxRect shown = wxRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                                            static_cast<int>(height))
                                         .Intersect(m_rectClip);
                if (!shown.IsEmpty())
                    m_arrClipParts.push_back(shown);
            }
        }
        if (parts)
            cairo_rectangle_list_destroy(parts);
    }
#endif
    m_sizeWindow = window.x > 0 && window.y > 0 ? window : dc.GetSize();
    const double scale = dc.GetContentScaleFactor();
    // Of the kind of pixels the part painted has where it has no
    // transparency (the window's picture), so that the pictures are copied
    // in and back as they stand; with transparency where they are cleared
    // and laid over it.
#ifdef BRISEL_DRAWS_WITH_CAIRO
    cairo_surface_t* painted = cairo_get_target(m_pTarget);
    const bool opaque = m_bReadsTarget && cairo_image_surface_get_format(painted) == CAIRO_FORMAT_RGB24;
#else
    const bool opaque = false;
#endif
    if (!m_bmpPicture.IsOk() || m_bmpPicture.GetScaleFactor() != scale || m_bOpaquePicture != opaque)
    {
        m_pContext.reset();
        m_bmpPicture = wxBitmap();
        m_bmpPicture.CreateWithDIPSize(wxSize(WholeSide, WholeSide), scale, opaque ? 24 : 32);
        if (!opaque)
            m_bmpPicture.UseAlpha();
        m_bOpaquePicture = opaque;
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
    Flush();
    m_pTarget = nullptr;
    m_pDC = nullptr;
    m_arrClipParts.clear();
}

CObjectPictures::SBox CObjectPictures::DeviceBox(const wxRect& area) const
{
    const long long zoom = m_nZoom;
    return {FloorDiv(area.x * zoom, 100), FloorDiv(area.y * zoom, 100),
            CeilDiv((static_cast<long long>(area.x) + area.width) * zoom, 100),
            CeilDiv((static_cast<long long>(area.y) + area.height) * zoom, 100)};
}

void CObjectPictures::SharedCorner(long long& left, long long& top) const
{
    // The part painted in the middle of the picture, the room around it
    // for the objects that reach past its edges.
    left = static_cast<long long>(m_rectClip.x) - m_ptOrigin.x - std::max(0, (WholeSide - m_rectClip.width) / 2);
    top = static_cast<long long>(m_rectClip.y) - m_ptOrigin.y - std::max(0, (WholeSide - m_rectClip.height) / 2);
}

bool CObjectPictures::InShared(const SBox& box) const
{
    if (!m_pTarget || !m_bReadsTarget)
        return false;
    long long left = 0, top = 0;
    SharedCorner(left, top);
    // A pixel's room inside its edges, where nothing is cut.
    return box.left > left && box.top > top && box.right < left + WholeSide && box.bottom < top + WholeSide;
}

bool CObjectPictures::DrawnStraight(const SBox& box, bool cutAlike) const
{
#ifdef BRISEL_DRAWS_WITH_CAIRO
    if (!m_pTarget || !m_pDC || !m_bReadsTarget)
        return false;
    const long long left = box.left + m_ptOrigin.x, top = box.top + m_ptOrigin.y;
    const long long right = box.right + m_ptOrigin.x, bottom = box.bottom + m_ptOrigin.y;
    if (!cutAlike && std::none_of(m_arrClipParts.begin(), m_arrClipParts.end(), [&](const wxRect& part) {
            return left >= part.x && top >= part.y && right <= part.x + static_cast<long long>(part.width) &&
                   bottom <= part.y + static_cast<long long>(part.height);
        }))
        return false;
    if (!m_bShared || !m_pCopied)
        return true;
    // Clear of what the shared picture holds, which is copied back over it.
    const long long ownLeft = box.left - m_nSharedLeft, ownTop = box.top - m_nSharedTop;
    if (ownLeft >= WholeSide || ownTop >= WholeSide || box.right - m_nSharedLeft <= 0 ||
        box.bottom - m_nSharedTop <= 0)
        return true;
    const long long fromLeft = std::max(0LL, ownLeft), fromTop = std::max(0LL, ownTop);
    const cairo_rectangle_int_t own = {
        static_cast<int>(fromLeft), static_cast<int>(fromTop),
        static_cast<int>(std::min<long long>(WholeSide, box.right - m_nSharedLeft) - fromLeft),
        static_cast<int>(std::min<long long>(WholeSide, box.bottom - m_nSharedTop) - fromTop)};
    return cairo_region_contains_rectangle(m_pCopied, &own) == CAIRO_REGION_OVERLAP_OUT;
#else
    (void)box;
    (void)cutAlike;
    return false;
#endif
}

void CObjectPictures::Flush()
{
#ifdef BRISEL_DRAWS_WITH_CAIRO
    if (!m_bShared)
        return;
    m_bShared = false;
    cairo_region_t* copied = m_pCopied;
    m_pCopied = nullptr;
    cairo_t* own = m_pContext ? CDevicePictures::NativeContext(*m_pContext) : nullptr;
    if (own && m_pTarget && copied && !cairo_region_is_empty(copied))
    {
        cairo_surface_t* surface = cairo_get_target(own);
        cairo_surface_flush(surface);
        const double atX = static_cast<double>(m_nSharedLeft + m_ptOrigin.x);
        const double atY = static_cast<double>(m_nSharedTop + m_ptOrigin.y);
        // Copied by whole pixels, as it stands, where it was copied from.
        cairo_save(m_pTarget);
        cairo_identity_matrix(m_pTarget);
        const int count = cairo_region_num_rectangles(copied);
        for (int i = 0; i < count; ++i)
        {
            cairo_rectangle_int_t part;
            cairo_region_get_rectangle(copied, i, &part);
            cairo_rectangle(m_pTarget, atX + part.x, atY + part.y, part.width, part.height);
        }
        cairo_clip(m_pTarget);
        cairo_set_source_surface(m_pTarget, surface, atX, atY);
        cairo_set_operator(m_pTarget, CAIRO_OPERATOR_SOURCE);
        cairo_paint(m_pTarget);
        cairo_restore(m_pTarget);
    }
    if (copied)
        cairo_region_destroy(copied);
#endif
}

void CObjectPictures::Draw(const wxRect& area, const std::function<void(wxDC&)>& draw, bool partsOnly,
                           bool anywhere, bool cutAlike)
{
#ifndef BRISEL_DRAWS_WITH_CAIRO
    (void)area;
    (void)draw;
    (void)partsOnly;
    (void)anywhere;
    (void)cutAlike;
#else
    if (!m_pTarget || !m_pContext || area.IsEmpty())
        return;
    cairo_t* own = CDevicePictures::NativeContext(*m_pContext);
    if (!own)
        return;
    cairo_surface_t* surface = cairo_get_target(own);
    cairo_surface_t* target = cairo_get_target(m_pTarget);
    const bool readsTarget = m_bReadsTarget;
    // The box of area on the page's own grid of device pixels.
    const long long zoom = m_nZoom;
    const SBox box = DeviceBox(area);
    const long long left = box.left, top = box.top, right = box.right, bottom = box.bottom;
    // The part painted, in the page's device pixels.
    const long long clipLeft = static_cast<long long>(m_rectClip.x) - m_ptOrigin.x;
    const long long clipTop = static_cast<long long>(m_rectClip.y) - m_ptOrigin.y;
    const long long clipRight = clipLeft + m_rectClip.width, clipBottom = clipTop + m_rectClip.height;
    if (left >= clipRight || top >= clipBottom || right <= clipLeft || bottom <= clipTop)
        return;

    // In the shared picture, an object that draws alike wherever it is
    // drawn by whole pixels and fits in it; one drawn only in the part a
    // paint reaches where it is larger than the window has tiles of its
    // own.
    const bool tiled = partsOnly && (right - left > m_sizeWindow.x || bottom - top > m_sizeWindow.y);
    const bool placeable = left > INT_MIN / 2 && left < INT_MAX / 2 && top > INT_MIN / 2 && top < INT_MAX / 2;
    bool straight = anywhere && !tiled && placeable && DrawnStraight(box, cutAlike);
    // Drawn straight past the shared picture's room: what that picture
    // holds is copied back first.
    if (anywhere && cutAlike && !tiled && placeable && !straight && !InShared(box))
    {
        Flush();
        straight = DrawnStraight(box, cutAlike);
    }
    if (straight)
    {
        // Drawn on dc as in a picture of its own box: the same scale and
        // place, the same clip of its box, dc's pixels moved under it by
        // whole pixels by the image library's device offset. The same
        // pixels as its picture copied in, with nothing copied.
        ++m_nPictures;
        cairo_surface_t* painted = cairo_get_target(m_pTarget);
        double offsetX = 0, offsetY = 0;
        cairo_surface_get_device_offset(painted, &offsetX, &offsetY);
        cairo_save(m_pTarget);
        cairo_surface_set_device_offset(painted, offsetX + static_cast<double>(left + m_ptOrigin.x),
                                        offsetY + static_cast<double>(top + m_ptOrigin.y));
        m_pDC->SetDeviceOrigin(static_cast<int>(-left), static_cast<int>(-top));
        cairo_matrix_t matrix;
        cairo_get_matrix(m_pTarget, &matrix);
        cairo_identity_matrix(m_pTarget);
        cairo_new_path(m_pTarget);
        cairo_rectangle(m_pTarget, 0, 0, static_cast<double>(right - left), static_cast<double>(bottom - top));
        cairo_set_matrix(m_pTarget, &matrix);
        cairo_clip(m_pTarget);
        {
            const CObjectPiecesReach reaching(area);
            draw(*m_pDC);
        }
        // The clip comes back with the image library's saved state, also
        // where the object set one of its own through the toolkit; the
        // toolkit reads its box of the clip anew from it once the origin
        // is set again. (Its own way of taking a clip off resets the clip to
        // the window's bounds through the zoom's scale, a fraction of a
        // pixel off its pixels, and all drawn after it went through a clip
        // of soft edges.)
        cairo_restore(m_pTarget);
        cairo_surface_set_device_offset(painted, offsetX, offsetY);
        m_pDC->SetDeviceOrigin(m_ptOrigin.x, m_ptOrigin.y);
        return;
    }
    if (anywhere && !tiled && InShared(box))
    {
        // What has been copied in is kept in a few rectangles: objects
        // spread over the part painted (a page of 300 at 33 %) made it
        // hundreds, each object's share of it worked out against all.
        if (m_bShared && cairo_region_num_rectangles(m_pCopied) > SharedParts)
            Flush();
        if (!m_bShared)
        {
            SharedCorner(m_nSharedLeft, m_nSharedTop);
            m_pCopied = cairo_region_create();
            m_bShared = true;
            m_pContext->DestroyClippingRegion();
        }
        ++m_nPictures;
        // What the object covers of the part painted, in the picture's own
        // pixels, copied in where no object before it was drawn.
        const cairo_rectangle_int_t shownPart = {
            static_cast<int>(std::max(left, clipLeft) - m_nSharedLeft),
            static_cast<int>(std::max(top, clipTop) - m_nSharedTop),
            static_cast<int>(std::min(right, clipRight) - std::max(left, clipLeft)),
            static_cast<int>(std::min(bottom, clipBottom) - std::max(top, clipTop))};
        cairo_region_t* fresh = cairo_region_create_rectangle(&shownPart);
        cairo_region_subtract(fresh, m_pCopied);
        const int count = cairo_region_num_rectangles(fresh);
        cairo_reset_clip(own);
        for (int i = 0; i < count; ++i)
        {
            cairo_rectangle_int_t part;
            cairo_region_get_rectangle(fresh, i, &part);
            CopyIn(own, target, part, m_nSharedLeft + m_ptOrigin.x, m_nSharedTop + m_ptOrigin.y);
        }
        if (count > 0)
            cairo_region_union(m_pCopied, fresh);
        cairo_region_destroy(fresh);
        // Drawn as in a picture of its own box (the same scale and place,
        // the same clip of its box), the picture's pixels moved under it
        // by whole pixels.
        double offsetX = 0, offsetY = 0;
        cairo_surface_get_device_offset(surface, &offsetX, &offsetY);
        cairo_surface_set_device_offset(surface, offsetX + static_cast<double>(left - m_nSharedLeft),
                                        offsetY + static_cast<double>(top - m_nSharedTop));
        m_pContext->SetLogicalFunction(wxCOPY);
        m_pContext->SetDeviceOrigin(static_cast<int>(-left), static_cast<int>(-top));
        // Its box's clip set on the image library's context, under the
        // toolkit's clip of the whole picture: the object lies within it
        // and draws all of itself.
        cairo_save(own);
        cairo_identity_matrix(own);
        cairo_rectangle(own, 0, 0, static_cast<double>(right - left), static_cast<double>(bottom - top));
        cairo_restore(own);
        cairo_clip(own);
        {
            const CObjectPiecesReach reaching(area);
            draw(*m_pContext);
        }
        // One that left a clip of its own has it taken off.
        wxRect kept;
        if (m_pContext->GetClippingBox(kept))
            m_pContext->DestroyClippingRegion();
        cairo_reset_clip(own);
        cairo_surface_set_device_offset(surface, offsetX, offsetY);
        return;
    }
    Flush();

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
            const cairo_rectangle_int_t part = {static_cast<int>(shown.x - atX), static_cast<int>(shown.y - atY),
                                                shown.width, shown.height};
            if (readsTarget)
                CopyIn(own, target, part, atX, atY);
            else
            {
                cairo_save(own);
                cairo_identity_matrix(own);
                cairo_rectangle(own, part.x, part.y, part.width, part.height);
                cairo_set_operator(own, CAIRO_OPERATOR_CLEAR);
                cairo_fill(own);
                cairo_restore(own);
            }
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
