#include "objects/master/WebInlineFrame.h"

#include "core/wxSerialize.h"
#include "model/BriselDoc.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebInlineFrame, CBriselObject);

namespace
{
template <typename T>
void Item(wxSerialize& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}
} // namespace

int CWebInlineFrame::GetURLCount()
{
    return 1;
}

wxString CWebInlineFrame::GetURL(int /*index*/)
{
    return m_strURL;
}

void CWebInlineFrame::SetURL(int /*index*/, wxString& url)
{
    m_strURL = url;
}

bool CWebInlineFrame::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    const bool storing = ar.IsStoring();
    Item(ar, m_strFrameName);
    Item(ar, m_strURL);
    Item(ar, m_nScrollbars);
    Item(ar, m_strAltText);
    Item(ar, m_nBorderWidth);
    SerializeColor(ar, m_colBorder);
    // The preview and lightbox came with file version 220.
    if (storing || CBriselDoc::GetFileVersion(ar) >= 220)
    {
        Item(ar, m_strPreviewImage);
        Item(ar, m_bLightbox);
        Item(ar, m_strLightboxTitle);
        Item(ar, m_nLightboxWidth);
        Item(ar, m_nLightboxHeight);
        Item(ar, m_strLightboxSettings);
    }
    return ar.IsOk();
}

CBriselObject* CWebInlineFrame::Clone(CBriselDoc* doc, CBriselPageItem* item)
{
    auto* clone = new CWebInlineFrame();
    clone->m_rect = m_rect;
    CloneBaseMembers(clone);
    clone->m_strFrameName = m_strFrameName;
    clone->m_strURL = m_strURL;
    clone->m_nScrollbars = m_nScrollbars;
    clone->m_strAltText = m_strAltText;
    clone->m_strPreviewImage = m_strPreviewImage;
    clone->m_bLightbox = m_bLightbox;
    clone->m_strLightboxTitle = m_strLightboxTitle;
    clone->m_nLightboxWidth = m_nLightboxWidth;
    clone->m_nLightboxHeight = m_nLightboxHeight;
    clone->m_strLightboxSettings = m_strLightboxSettings;
    if (doc && item)
        doc->Add(item, clone);
    clone->m_nObjectID = m_nObjectID;
    clone->m_nContainerID = m_nContainerID;
    clone->m_strID = m_strID;
    return clone;
}
