#include "controls/AuiFlatToolBarArt.h"

#include <wx/dc.h>
#include <wx/settings.h>

const wxColour wxAuiFlatToolBarArt::PressedColour(170, 191, 223);
const wxColour wxAuiFlatToolBarArt::HoverColour(215, 226, 243);

wxAuiToolBarArt* wxAuiFlatToolBarArt::Clone()
{
    return new wxAuiFlatToolBarArt;
}

void wxAuiFlatToolBarArt::DrawBackground(wxDC& dc, wxWindow*, const wxRect& rect)
{
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2);
}

void wxAuiFlatToolBarArt::DrawPlainBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect)
{
    DrawBackground(dc, wnd, rect);
}

void wxAuiFlatToolBarArt::DrawButton(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item, const wxRect& rect)
{
    int textWidth = 0, textHeight = 0;
    if (m_flags & wxAUI_TB_TEXT)
    {
        dc.SetFont(m_font);
        MeasureLabel(dc, item.GetLabel(), textWidth, textHeight);
    }
    const wxBitmap bitmap = CurrentBitmap(wnd, item);
    const wxSize bitmapSize = bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0);
    int bitmapX = 0, bitmapY = 0, textX = 0, textY = 0;
    if (m_textOrientation == wxAUI_TBTOOL_TEXT_RIGHT)
    {
        bitmapX = rect.x + 3;
        bitmapY = rect.y + rect.height / 2 - bitmapSize.y / 2;
        textX = bitmapX + 3 + bitmapSize.x;
        textY = rect.y + rect.height / 2 - textHeight / 2;
    }
    else if (m_textOrientation == wxAUI_TBTOOL_TEXT_BOTTOM)
    {
        bitmapX = rect.x + rect.width / 2 - bitmapSize.x / 2;
        bitmapY = rect.y + (rect.height - textHeight) / 2 - bitmapSize.y / 2;
        textX = rect.x + rect.width / 2 - textWidth / 2 + 1;
        textY = rect.y + rect.height - textHeight - 1;
    }

    const int state = item.GetState();
    if (!(state & wxAUI_BUTTON_STATE_DISABLED))
    {
        const bool hover = (state & wxAUI_BUTTON_STATE_HOVER) || item.IsSticky();
        const bool checked = (state & wxAUI_BUTTON_STATE_CHECKED) != 0;
        wxColour pen, brush;
        if (state & wxAUI_BUTTON_STATE_PRESSED)
            pen = brush = PressedColour;
        else if (hover && checked)
        {
            pen = HoverColour;
            brush = PressedColour;
        }
        else if (hover)
            pen = brush = HoverColour;
        else if (checked)
            pen = brush = PressedColour;
        if (pen.IsOk())
        {
            dc.SetPen(wxPen(pen, 1));
            dc.SetBrush(wxBrush(brush));
            dc.DrawRectangle(rect);
        }
    }
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, bitmapX, bitmapY, true);
    dc.SetTextForeground(*wxBLACK);
    if ((m_flags & wxAUI_TB_TEXT) && !item.GetLabel().empty())
        dc.DrawText(item.GetLabel(), textX, textY);
}

void wxAuiFlatToolBarArt::MeasureLabel(wxDC& dc, const wxString& label, int& width, int& height)
{
    if (!(m_font == m_measuredFont) || m_labelWidths.size() > 1000)
    {
        m_measuredFont = m_font;
        m_labelHeight = -1;
        m_labelWidths.clear();
    }
    int ignored = 0;
    if (m_labelHeight < 0)
        dc.GetTextExtent(wxS("ABCDHgj"), &ignored, &m_labelHeight);
    height = m_labelHeight;
    const auto found = m_labelWidths.find(label);
    if (found != m_labelWidths.end())
    {
        width = found->second;
        return;
    }
    dc.GetTextExtent(label, &width, &ignored);
    m_labelWidths.emplace(label, width);
}

wxBitmap wxAuiFlatToolBarArt::CurrentBitmap(wxWindow* wnd, const wxAuiToolBarItem& item)
{
    if (!wnd)
        return item.GetBitmap();
    // The toolkit derives the disabled look from the normal bitmap when the
    // tool is disabled and has no disabled bitmap of its own.
    if (!(item.GetState() & wxAUI_BUTTON_STATE_DISABLED) || item.GetDisabledBitmapBundle().IsOk())
        return item.GetCurrentBitmapFor(wnd);
    const wxBitmap normal = item.GetBitmapFor(wnd);
    if (!normal.IsOk())
        return item.GetCurrentBitmapFor(wnd);
    const auto found = m_disabledBitmaps.find(normal.GetRefData());
    if (found != m_disabledBitmaps.end())
        return found->second.second;
    if (m_disabledBitmaps.size() > 500)
        m_disabledBitmaps.clear();
    const wxBitmap disabled = item.GetCurrentBitmapFor(wnd);
    m_disabledBitmaps.emplace(normal.GetRefData(), std::make_pair(normal, disabled));
    return disabled;
}
