// wxTemplateThumbnailItem: one template in the template chooser's grid,
// drawn as its picture (<name>.jpg beside the template, made from the
// template's first page the first time it is shown without one) with a
// fading reflection below.
#pragma once

#include "controls/ThumbnailItem.h"

#include <wx/bitmap.h>

#include <functional>

class wxImage;
class CBriselDoc;

class wxTemplateThumbnailItem : public wxThumbnailItem
{
    wxDECLARE_CLASS(wxTemplateThumbnailItem);

public:
    explicit wxTemplateThumbnailItem(const wxString& path = wxString()) : wxThumbnailItem(path) {}

    bool Draw(wxDC& dc, wxThumbnailCtrl* ctrl, const wxRect& rect, int state) override;
    bool Load(wxThumbnailCtrl* ctrl, bool force) override;
    void CreateReflection(wxImage& image);

    const wxBitmap& GetPicture() const { return m_picture; }
    const wxBitmap& GetReflection() const { return m_reflection; }

    // The bottom 40 rows of image, flipped, fading from alpha 64 to 0; an
    // image with fewer than minRows rows gives one empty row.
    static wxBitmap MakeReflection(const wxImage& image, int minRows);
    // Draws picture and reflection centred in rect; bottom-aligned, or
    // centred vertically when centre is set; the focus frame for the grid's
    // focus item.
    static void DrawPicture(wxDC& dc, const wxRect& rect, int state, const wxBitmap& picture,
                            const wxBitmap& reflection, bool centre);
    // Reads the template at path into a document that no window shows and
    // hands it to use. The files the template carries are restored into a
    // private folder of their own, removed again afterwards. False when the
    // template cannot be read.
    static bool WithDetachedTemplate(const wxString& path, const std::function<void(CBriselDoc& doc)>& use);

private:
    wxBitmap m_picture;
    wxBitmap m_reflection;
};
