#include "objects/PagePicture.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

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
