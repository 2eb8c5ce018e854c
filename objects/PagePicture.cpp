#include "objects/PagePicture.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include "objects/BriselObject.h"

#include <algorithm>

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
// The kinds that draw their text straight on the device context given them.
const char* const kTextDrawingKinds[] = {
    "CWebTextMenu",      "CWebTabMenu",         "CWebCssMenu",
    "CWebMenuBar",       "CWebNavigationBar",   "CWebPanelMenu",
    "CWebGoMenu",        "CWebSlideMenu",       "CWebMegaMenu",
    "CWebButton",        "CWebEditbox",         "CWebTextArea",
    "CWebCombobox",      "CWebFileUpload",      "CWebNewsViewer",
    "CZizUvudizaLogin",  "CZizUvudizaSignup",   "CZizUvudizaChangePassword",
    "CZizUvudizaEditProfile", "CZizUvudizaPasswordRecovery", "CZizUvudizaLoginName",
    "CZizUvudizaLogout",
};

// Around the object's rectangle, what it may draw beyond it (shadows, a
// tracker's labels are drawn elsewhere).
constexpr int Margin = 40;
} // namespace

bool IsDrawnAsPagePicture(const CBriselObject& object)
{
    const wxClassInfo* info = object.GetClassInfo();
    if (!info)
        return false;
    for (const char* name : kTextDrawingKinds)
        if (info->GetClassName() == wxString(name))
            return true;
    return false;
}

void DrawObjectAtPageSize(wxDC& dc, CBriselObject& object)
{
    double scaleX = 1, scaleY = 1;
    dc.GetUserScale(&scaleX, &scaleY);
    if ((scaleX == 1 && scaleY == 1) || !dc.GetGraphicsContext())
    {
        object.Draw(&dc);
        return;
    }
    wxRect area = object.m_rect;
    const wxRect real = object.GetRealRect();
    if (!real.IsEmpty())
        area = area.IsEmpty() ? real : area.Union(real);
    area.Inflate(Margin, Margin);
    // Only the part being repainted is drawn: a drag repaints a small area.
    wxCoord cx, cy, cw, ch;
    dc.GetClippingBox(&cx, &cy, &cw, &ch);
    if (cw > 0 && ch > 0)
    {
        wxRect clip(cx, cy, cw, ch);
        clip.Inflate(2, 2);
        area.Intersect(clip);
    }
    if (area.width <= 0 || area.height <= 0 || area.width > 16384 || area.height > 16384)
    {
        if (area.width > 0 && area.height > 0)
            object.Draw(&dc);
        return;
    }
    // A clear picture: what the object leaves undrawn shows the page under it.
    wxImage clear(area.width, area.height);
    clear.InitAlpha();
    std::fill_n(clear.GetAlpha(), static_cast<size_t>(area.width) * area.height, 0);
    wxBitmap picture(clear, 32);
    if (!picture.IsOk())
    {
        object.Draw(&dc);
        return;
    }
    {
        wxMemoryDC memory(picture);
        memory.SetDeviceOrigin(-area.x, -area.y);
        object.Draw(&memory);
        memory.SelectObject(wxNullBitmap);
    }
    DrawPagePicture(dc, picture, wxRect(0, 0, area.width, area.height), area.GetTopLeft());
}
