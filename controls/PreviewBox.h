// wxPreviewBox: a picture shown centred and unscaled in a white box with a
// black 1-pixel frame, for the previews of the image filter, form wizard and
// theme dialogs. Owners that want the whole picture scale it themselves. A
// plain control painted by itself (the toolkit's static bitmap would draw a
// native image widget of its own).
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

class wxPreviewBox : public wxControl
{
    wxDECLARE_DYNAMIC_CLASS(wxPreviewBox);

public:
    wxPreviewBox() = default;
    wxPreviewBox(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0,
                 const wxString& name = wxS("staticBitmap"));
    ~wxPreviewBox() override = default;

    bool Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = wxS("staticBitmap"));

    // Keeps the bitmap (shared) and repaints.
    void SetBitmap(const wxBitmap& bitmap);
    wxBitmap GetBitmap() const { return m_bitmap; }

    // Where a picture of this size is drawn in a box of that size.
    static wxPoint PicturePosition(const wxSize& box, const wxSize& picture);
    // Draws the box as it appears on screen.
    void Render(wxDC& dc, const wxSize& size) const;

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_bitmap;
};
