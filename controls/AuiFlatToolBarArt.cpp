/*
 * Paints toolbar backgrounds and buttons with flat fills. Both background methods share one fill,
 * while DrawButton works in a fixed order: measure the label, place bitmap and text, paint the
 * state frame, then draw the bitmap and label over it.
 */
#include "controls/AuiFlatToolBarArt.h"

#include <wx/dc.h>
#include <wx/settings.h>

const wxColour wxAuiFlatToolBarArt::PressedColour(170, 191, 223);
const wxColour wxAuiFlatToolBarArt::HoverColour(215, 226, 243);

// Gives a new object with default settings; flags, font and text orientation are not carried over.
wxAuiToolBarArt* wxAuiFlatToolBarArt::Clone()
{
    return new wxAuiFlatToolBarArt;
}

void wxAuiFlatToolBarArt::DrawBackground(wxDC& dc, wxWindow*, const wxRect& rect)
{
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    // Grown by one pixel on each side, so that the fill also covers the edges of the rectangle.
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
        int ignored = 0;
        // The height comes from a fixed sample, so labels with and without descenders line up;
        // only the width comes from the label itself.
        dc.GetTextExtent(wxS("ABCDHgj"), &ignored, &textHeight);
        dc.GetTextExtent(item.GetLabel(), &textWidth, &ignored);
    }
    // The item's current bitmap: the toolkit derives the disabled look from
    // the normal one when the tool is disabled.
    const wxBitmap bitmap = wnd ? item.GetCurrentBitmapFor(wnd) : item.GetBitmap();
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
        // Centres the bitmap in the space above the text. With height 40, text height 14 and a
        // 16-pixel bitmap, the offset is 26 / 2 - 8 = 5, and the text starts at 40 - 14 - 1 = 25.
        // Without wxAUI_TB_TEXT the text height is 0 and the whole height is used.
        bitmapY = rect.y + (rect.height - textHeight) / 2 - bitmapSize.y / 2;
        textX = rect.x + rect.width / 2 - textWidth / 2 + 1;
        textY = rect.y + rect.height - textHeight - 1;
    }

    const int state = item.GetState();
    if (!(state & wxAUI_BUTTON_STATE_DISABLED))
    {
        const bool hover = (state & wxAUI_BUTTON_STATE_HOVER) || item.IsSticky();
        const bool checked = (state & wxAUI_BUTTON_STATE_CHECKED) != 0;
        // Pressed wins over the other states. Hovered and checked together give a light border
        // around the darker fill. With none of them both colours stay invalid, and the IsOk test
        // skips the frame.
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
