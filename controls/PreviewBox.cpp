/*
 * Shows a bitmap in a white framed box that it paints entirely by itself. SetBitmap stores the
 * picture and asks for a repaint; OnPaint then has Render draw the box into an off-screen bitmap
 * and copies that to the window. Render takes any device context and size, so the same drawing
 * works without a window on screen.
 */
#include "controls/PreviewBox.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/statbmp.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(wxPreviewBox, wxControl);

wxPreviewBox::wxPreviewBox(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos,
                           const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, bitmap, pos, size, style, name);
}

bool wxPreviewBox::Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos,
                          const wxSize& size, long style, const wxString& name)
{
    // Render draws the frame, hence no native border. On failure nothing is bound and no bitmap is
    // stored.
    if (!wxControl::Create(parent, id, pos, size, style | wxBORDER_NONE, wxDefaultValidator, name))
        return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBitmap(bitmap);
    Bind(wxEVT_PAINT, &wxPreviewBox::OnPaint, this);
    return true;
}

void wxPreviewBox::SetBitmap(const wxBitmap& bitmap)
{
    m_bitmap = bitmap;
    Refresh();
}

wxPoint wxPreviewBox::PicturePosition(const wxSize& box, const wxSize& picture)
{
    // Each half is truncated separately: a box 100 wide with a picture 41 wide gives 50 - 20 = 30.
    // A picture larger than the box starts at 0 and loses its right and bottom parts, not its top
    // left corner.
    return wxPoint(std::max(0, box.x / 2 - picture.x / 2), std::max(0, box.y / 2 - picture.y / 2));
}

void wxPreviewBox::Render(wxDC& dc, const wxSize& size) const
{
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.DrawRectangle(0, 0, size.x, size.y);
    // Drawn after the frame, so a picture as large as the box covers it. The last argument honours
    // the bitmap's mask.
    if (m_bitmap.IsOk())
        dc.DrawBitmap(m_bitmap, PicturePosition(size, m_bitmap.GetSize()), true);
}

void wxPreviewBox::OnPaint(wxPaintEvent&)
{
    // Made before the size check, since a paint handler has to create its paint DC even when it
    // draws nothing. A bitmap needs a width and height above 0.
    wxPaintDC paint(this);
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    // Drawn off screen and copied at once, so the box never flickers.
    wxBitmap buffer(size.x, size.y);
    wxMemoryDC memory(buffer);
    Render(memory, size);
    paint.Blit(0, 0, size.x, size.y, &memory, 0, 0, wxCOPY, false);
    memory.SelectObject(wxNullBitmap);
}
