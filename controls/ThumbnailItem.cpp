/*
 * Supplies the default behaviour of a cell: no picture, but a name below it and a type label above
 * it according to the control's style. Derived items override Draw and Load, while DrawBackground
 * takes margin, font and colours from the control.
 */
#include "controls/ThumbnailItem.h"

#include "controls/ThumbnailCtrl.h"

#include <wx/dc.h>
#include <wx/filename.h>

#include <algorithm>

wxIMPLEMENT_CLASS(wxThumbnailItem, wxObject);

bool wxThumbnailItem::Draw(wxDC&, wxThumbnailCtrl*, const wxRect&, int)
{
    return false;
}

bool wxThumbnailItem::Load(wxThumbnailCtrl*, bool)
{
    return false;
}

bool wxThumbnailItem::DrawBackground(wxDC& dc, wxThumbnailCtrl* ctrl, const wxRect& rect, const wxRect& imageRect,
                                     int state, int)
{
    wxString name = wxFileName(m_path).GetFullName();
    if (name.empty() || !ctrl)
        return true;
    const long style = ctrl->GetWindowStyleFlag();
    const int m = ctrl->GetMargin();
    // Height of the band above and below a centred picture: (204 - 150) / 2 = 27.
    const int s = (rect.height - imageRect.height) / 2;
    if (style & wxTHUMBNAIL_NAME_LABEL)
    {
        // BeforeLast returns an empty string when there is no dot, so such a name must be left
        // whole.
        if (name.Find('.', true) != wxNOT_FOUND)
            name = name.BeforeLast('.');
        dc.SetFont(ctrl->GetFont());
        dc.SetTextForeground(*wxWHITE);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        const int top = rect.y + rect.height - s;
        wxDCClipper clip(dc, wxRect(rect.x + m, top, rect.width - 2 * m, s + m));
        const int width = dc.GetTextExtent(name).GetWidth();
        // A name too wide to centre starts at the margin, so its beginning stays readable and the
        // clipper cuts the end.
        dc.DrawText(name, rect.x + m + std::max(0, (rect.width - 2 * m - width) / 2), top);
    }
    if ((style & wxTHUMBNAIL_TYPE_LABEL) && name.Find('.', true) != wxNOT_FOUND && s - 2 * m > 0)
    {
        const wxString type = name.AfterLast('.').Upper();
        dc.SetFont(ctrl->GetFont());
        dc.SetTextForeground((state & wxTHUMBNAIL_STATE_SELECTED) ? *wxWHITE : ctrl->GetTypeLabelColour());
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        wxDCClipper clip(dc, wxRect(rect.x + m, rect.y + m, rect.width - 2 * m, s - 2 * m));
        dc.DrawText(type, rect.x + m, rect.y + m);
    }
    return true;
}
