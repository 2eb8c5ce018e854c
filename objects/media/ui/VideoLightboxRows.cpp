// CVideoLightbox: the "Lightbox" rows of a player and an edit of one.
#include "objects/media/VideoLightbox.h"

#include "objects/BriselObject.h"
#include "objects/ui/LightboxRows.h"

// Width and height share one range, so a stored size outside it is pulled to the nearer end.
void CVideoLightbox::ClampLightbox()
{
    storedgeometry::ClampEach(
        {{m_nLightboxWidth, LightboxRows::SizeRange}, {m_nLightboxHeight, LightboxRows::SizeRange}});
}

void CVideoLightbox::InsertLightboxRows(wxPropertyGridPage* page)
{
    LightboxRows::Insert(page, m_bLightbox, m_nLightboxWidth, m_nLightboxHeight, m_strLightboxSettings,
                         m_strLightboxTitle, m_strPreviewImage);
}

// False means the row is not a lightbox row, which lets the caller go on to its own rows.
bool CVideoLightbox::ApplyLightboxRow(CBriselObject& owner, wxPGProperty* property)
{
    bool previewChanged = false;
    const LightboxRows::SValues lightbox{m_bLightbox,          m_nLightboxWidth,   m_nLightboxHeight,
                                         m_strLightboxSettings, m_strLightboxTitle, m_strPreviewImage};
    if (!LightboxRows::Apply(property, lightbox, previewChanged))
        return false;
    if (previewChanged)
    {
        // Emptied before loading, so the former picture cannot remain if the load sets nothing.
        // Marking the assets as modified comes with a new preview only.
        m_bmpPreview = wxBitmap();
        owner.LoadObjectImage(m_bmpPreview, m_strPreviewImage);
        owner.SetModifiedAssets(true);
    }
    return true;
}
