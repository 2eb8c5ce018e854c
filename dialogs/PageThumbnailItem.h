// wxPageThumbnailItem: one page of a template in the page-from-template
// dialog, drawn as the page rendered by the dialog (never stored), with a
// reflection for the pages at the top of the template's site.
#pragma once

#include "controls/ThumbnailItem.h"

#include <wx/bitmap.h>

class wxImage;

class wxPageThumbnailItem : public wxThumbnailItem
{
    wxDECLARE_CLASS(wxPageThumbnailItem);

public:
    explicit wxPageThumbnailItem(const wxString& name = wxString(), int pageId = -1)
        : wxThumbnailItem(name), m_nPageID(pageId)
    {
    }

    bool Draw(wxDC& dc, wxThumbnailCtrl* ctrl, const wxRect& rect, int state) override;
    bool Load(wxThumbnailCtrl* ctrl, bool force) override;
    void CreateReflection(wxImage& image);

    int GetPageID() const { return m_nPageID; }
    void SetPicture(const wxBitmap& picture) { m_picture = picture; }
    const wxBitmap& GetPicture() const { return m_picture; }

private:
    wxBitmap m_picture;
    wxBitmap m_reflection;
    int m_nPageID;
};
