/*
 * Paints a gradient over the whole control through an off-screen bitmap. Create switches off the
 * system's background erasing and binds OnPaint, which sizes a buffer to the client area, lets
 * Render fill it and copies it to the window. Render reads m_gradient afresh at each paint, so a
 * new gradient shows only after a repaint.
 */
#include "controls/PreviewGradientBox.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxPreviewGradientBox, wxControl);

wxPreviewGradientBox::wxPreviewGradientBox(wxWindow* parent, wxWindowID id, const wxString& label,
                                           const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, label, pos, size, style, name);
}

bool wxPreviewGradientBox::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                  const wxSize& size, long style, const wxString& name)
{
    if (!wxControl::Create(parent, id, pos, size, style | wxBORDER_NONE, wxDefaultValidator, name))
        return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetLabel(label);
    // With the default size this falls back on the control's best size.
    SetInitialSize(size);
    Bind(wxEVT_PAINT, &wxPreviewGradientBox::OnPaint, this);
    return true;
}

void wxPreviewGradientBox::Render(wxDC& dc, const wxSize& size)
{
    // The white base is what remains visible wherever the gradient paints nothing. The transparent
    // pen keeps an outline from appearing round it.
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(0, 0, size.x, size.y);
    m_gradient.Draw(&dc, wxRect(0, 0, size.x, size.y));
}

void wxPreviewGradientBox::OnPaint(wxPaintEvent&)
{
    wxPaintDC paint(this);
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    wxBitmap buffer(size.x, size.y);
    wxMemoryDC memory(buffer);
    Render(memory, size);
    paint.Blit(0, 0, size.x, size.y, &memory, 0, 0, wxCOPY, false);
    memory.SelectObject(wxNullBitmap);
}
