// The image object under the mouse: its handles, the picture's proportions
// kept by the bottom-right handle, the size of its picture, and crop mode, in
// which the handles and moves act on a crop rectangle inside the object until
// the crop is applied as a Crop effect.
#include "objects/image/WebImage.h"

#include "core/GeometryHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"

#include <algorithm>
#include <cstdlib>

namespace
{
wxRect NormalizedRect(const wxRect& rect)
{
    wxRect r = rect;
    if (r.width < 0)
    {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0)
    {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

// The rectangle spanned by two corners, both included.
wxRect Span(int x1, int y1, int x2, int y2)
{
    return wxRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
}

// Whether the select tool is moving objects, as the canvas's tools say.
bool SelectToolMoves()
{
    CBriselUi* ui = CBriselUi::Get();
    return ui && ui->IsSelectToolMoving();
}
} // namespace

wxPoint CWebImage::GetHandle(int handle)
{
    if (!m_bCropMode)
        return CBriselObject::GetHandle(handle);
    const wxRect& c = m_rectCrop;
    const int mx = c.x + c.width / 2;
    const int my = c.y + c.height / 2;
    const int right = c.x + c.width - 2;
    const int bottom = c.y + c.height - 2;
    switch (handle)
    {
    case 1: return wxPoint(c.x, c.y);
    case 2: return wxPoint(mx, c.y);
    case 3: return wxPoint(right, c.y);
    case 4: return wxPoint(right, my);
    case 5: return wxPoint(right, bottom);
    case 6: return wxPoint(mx, bottom);
    case 7: return wxPoint(c.x, bottom);
    case 8: return wxPoint(c.x, my);
    default: return wxPoint(0, 0);
    }
}

void CWebImage::MoveHandleTo(int handle, wxPoint point, CBriselView* view)
{
    // The select tool names the handle its press took, also where the press
    // was on the square's drawn edge, past the hit test's box.
    m_nLastHitHandle = handle;
    if (!m_bCropMode)
    {
        // The handles act on the picture's own rectangle, never on the one
        // widened by its drop shadow.
        m_bIgnoreShadowOffsets = true;
        CBriselObject::MoveHandleTo(handle, point, view);
        m_bIgnoreShadowOffsets = false;
        return;
    }
    if (handle < 1 || handle > 8)
        return;
    const wxRect R = NormalizedRect(m_rect);
    const int px = std::clamp(point.x, R.x, R.x + std::max(R.width, 1) - 1);
    const int py = std::clamp(point.y, R.y, R.y + std::max(R.height, 1) - 1);
    const wxRect& c = m_rectCrop;
    const int r = c.x + c.width - 1;
    const int b = c.y + c.height - 1;
    switch (handle)
    {
    case 1: m_rectCrop = Span(px, py, r, b); break;
    case 2: m_rectCrop = Span(c.x, py, r, b); break;
    case 3: m_rectCrop = Span(c.x, py, px, b); break;
    case 4: m_rectCrop = Span(c.x, c.y, px, b); break;
    case 5: m_rectCrop = Span(c.x, c.y, px, py); break;
    case 6: m_rectCrop = Span(c.x, c.y, r, py); break;
    case 7: m_rectCrop = Span(px, c.y, r, py); break;
    case 8: m_rectCrop = Span(px, c.y, r, b); break;
    default: break;
    }
    if (m_pDoc)
        m_pDoc->m_bGeometryChanged = true;
    Invalidate();
}

void CWebImage::MoveTo(const wxRect& rect, CBriselView* view)
{
    if (m_bCropMode && SelectToolMoves())
    {
        wxRect area = NormalizedRect(m_rect);
        DeflateRect(area, m_nMarginLeft, m_nMarginTop, m_nMarginRight, m_nMarginBottom);
        const int nx = m_rectCrop.x + (rect.x - m_rect.x);
        const int ny = m_rectCrop.y + (rect.y - m_rect.y);
        // Each axis on its own: a step past an edge leaves that coordinate.
        if (area.x <= nx && nx + m_rectCrop.width - 1 <= area.x + area.width - 1)
            m_rectCrop.x = nx;
        if (area.y <= ny && ny + m_rectCrop.height - 1 <= area.y + area.height - 1)
            m_rectCrop.y = ny;
        if (m_pDoc)
            m_pDoc->m_bGeometryChanged = true;
        Invalidate();
        return;
    }

    wxRect target = rect;
    if (rect.width != m_rect.width || rect.height != m_rect.height)
    {
        m_bRenderDirty = true;
        if (m_nAngle != 0 || m_bReflection || m_nImageShadowOffsetX != 0 || m_nImageShadowOffsetY != 0)
            m_bAssetsModified = true;
        m_bReflectionDirty = true;
    }
    if (m_Image.IsLoaded())
    {
        target = NormalizedRect(target);
        const int pw = m_Image.m_Image.GetWidth();
        const int ph = m_Image.m_Image.GetHeight();
        if (m_nLastHitHandle == 5 && m_nAngle == 0 && pw > 0 && ph > 0 && target.height > 0)
        {
            const double q = static_cast<double>(pw) / ph;
            const double w = target.width;
            const double h = target.height;
            if (q > w / h)
                target.height = static_cast<int>(w / q);
            else
                target.width = static_cast<int>(q * h);
        }
    }
    CBriselObject::MoveTo(target, view);
}

void CWebImage::ResizeRectTracker()
{
    if (!m_Image.IsLoaded())
        return;
    m_rect.width = m_Image.m_Image.GetWidth() + 2 * m_nBorderWidth;
    m_rect.height = m_Image.m_Image.GetHeight() + 2 * m_nBorderWidth;
    const wxRect rect = m_rect;
    MoveTo(rect, m_pView);
}

void CWebImage::EnableCropMode(bool on)
{
    m_bCropMode = on;
    if (!on)
        return;
    const int dx = m_rect.width / 10;
    const int dy = m_rect.height / 10;
    m_rectCrop = wxRect(m_rect.x + dx, m_rect.y + dy, m_rect.width - 2 * dx, m_rect.height - 2 * dy);
}

void CWebImage::ApplyCropping()
{
    if (!m_Image.IsLoaded() || m_rect.width <= 0 || m_rect.height <= 0)
        return;
    const int dx = m_rectCrop.x - m_rect.x;
    const int dy = m_rectCrop.y - m_rect.y;
    const double sx = static_cast<double>(m_Image.m_Image.GetWidth()) / m_rect.width;
    const double sy = static_cast<double>(m_Image.m_Image.GetHeight()) / m_rect.height;
    // The crop keeps columns left to right - 1 and rows top to bottom - 1:
    // the edges past the crop rectangle are exclusive, so the last row and
    // column of the rectangle stay, and at least one pixel is kept.
    CEffect effect;
    effect.m_nType = EffectCrop;
    effect.m_nLeft = Round(dx * sx);
    effect.m_nTop = Round(dy * sy);
    effect.m_nRight = std::max(Round((dx + m_rectCrop.width) * sx), effect.m_nLeft + 1);
    effect.m_nBottom = std::max(Round((dy + m_rectCrop.height) * sy), effect.m_nTop + 1);
    ApplyEffect(effect, true);
    m_bRenderDirty = true;
    m_bReflectionDirty = true;
    m_bAssetsModified = true;
    const wxRect crop = m_rectCrop;
    MoveTo(crop, m_pView);
    m_Image.ResetCache();
}
