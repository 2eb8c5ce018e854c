#include "dialogs/PageThumbnailItem.h"

#include "dialogs/TemplateThumbnailItem.h"

#include <wx/image.h>

wxIMPLEMENT_CLASS(wxPageThumbnailItem, wxThumbnailItem);

bool wxPageThumbnailItem::Load(wxThumbnailCtrl* /*ctrl*/, bool force)
{
    return !force && m_picture.IsOk();
}

void wxPageThumbnailItem::CreateReflection(wxImage& image)
{
    if (image.IsOk())
        m_reflection = wxTemplateThumbnailItem::MakeReflection(image, 41);
}

bool wxPageThumbnailItem::Draw(wxDC& dc, wxThumbnailCtrl* /*ctrl*/, const wxRect& rect, int state)
{
    wxTemplateThumbnailItem::DrawPicture(dc, rect, state, m_picture, m_reflection, true);
    return true;
}
