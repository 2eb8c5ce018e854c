#include "core/ClipScope.h"

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/region.h>

#include <algorithm>
#include <cmath>

CClipScope::CClipScope(wxDC& dc) : m_dc(dc)
{
    m_bClipped = dc.GetClippingBox(m_box);
    m_pContext = dc.GetGraphicsContext();
    if (!m_pContext)
        return;
    m_pContext->PushState();
    // A box around the clip, in whole logical units: the device context's
    // own box is rounded to them, and of a clip less than a unit high (a
    // row of pixels repainted at 400 %) it is empty.
    double x = 0, y = 0, w = 0, h = 0;
    m_pContext->GetClipBox(&x, &y, &w, &h);
    const double left = std::floor(x) - 1, top = std::floor(y) - 1;
    const double right = std::ceil(x + std::max(0.0, w)) + 1, bottom = std::ceil(y + std::max(0.0, h)) + 1;
    const double limit = 1 << 30;
    if (left > -limit && top > -limit && right < limit && bottom < limit)
        m_box = wxRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                       static_cast<int>(bottom - top));
}

CClipScope::CClipScope(wxDC& dc, const wxRect& rect) : CClipScope(dc)
{
    Narrow(rect);
}

CClipScope::~CClipScope()
{
    // The device context's own note of its clip goes first (it forgets the
    // narrowed box), then the context's saved state brings the clip back as
    // it was, and the note is made again: narrowing to a box around the
    // clip leaves the clip as it is. Without a context, the box alone.
    m_dc.DestroyClippingRegion();
    if (m_pContext)
        m_pContext->PopState();
    if (m_bClipped)
        m_dc.SetClippingRegion(m_box);
}

void CClipScope::Narrow(const wxRect& rect)
{
    m_dc.SetClippingRegion(rect);
}

void CClipScope::NarrowToDevice(const wxRegion& region)
{
    m_dc.SetDeviceClippingRegion(region);
}
