// CVideoLightbox: the record, the copy and the published and drawn forms of
// a player's preview picture and lightbox.
#include "objects/media/VideoLightbox.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/NameHelpers.h"
#include "core/wxSerialize.h"
#include "core/StoredGeometry.h"
#include "model/BriselDoc.h"
#include "objects/BriselObject.h"
#include "objects/LightboxRanges.h"
#include "objects/form/FieldSupport.h"

#include <wx/dc.h>

using FieldSupport::Item;

// Changes both sizes in place, so it has to run after SerializeLightbox has read them.
void CVideoLightbox::ClampLightbox()
{
    storedgeometry::ClampEach(
        {{m_nLightboxWidth, LightboxRanges::SizeRange}, {m_nLightboxHeight, LightboxRanges::SizeRange}});
}

bool CVideoLightbox::IsPicture(const wxString& file)
{
    const wxString name = StripFileName(file);
    // The last dot counts: "cat.small.PNG" gives "png". A name without a dot gives an empty
    // extension, which matches nothing.
    const int dot = name.Find('.', true);
    const wxString extension = dot == wxNOT_FOUND ? wxString() : name.Mid(static_cast<size_t>(dot) + 1).Lower();
    for (const char* e : {"gif", "jpg", "jpeg", "png", "webp", "svg", "bmp"})
        if (extension == e)
            return true;
    return false;
}

wxString CVideoLightbox::PreviewAddress(const wxString& file)
{
    // A web address is kept whole; a local file shrinks to its published place, so "cat.png" in
    // the subfolder "images" becomes "images/cat.png", and just "cat.png" without a subfolder.
    if (IsURL(file))
        return EncodeURL(file);
    const wxString subFolder = CBriselApp::GetPublishSubFolder(file);
    return (subFolder.empty() ? wxString() : subFolder + wxS("/")) + URLEncode(StripFileName(file));
}

void CVideoLightbox::ResetLightbox()
{
    m_strPreviewImage.clear();
    m_bLightbox = false;
    m_strLightboxTitle.clear();
    m_nLightboxWidth = 640;
    m_nLightboxHeight = 385;
    m_strLightboxSettings.clear();
}

// The same calls read and write, so their order is the record's layout and must stay as it is.
void CVideoLightbox::SerializeLightbox(wxSerialize& ar)
{
    CBriselDoc::SerializeProjectFileName(ar, m_strPreviewImage);
    Item(ar, m_bLightbox);
    Item(ar, m_strLightboxTitle);
    Item(ar, m_nLightboxWidth);
    Item(ar, m_nLightboxHeight);
    Item(ar, m_strLightboxSettings);
}

// The loaded bitmap is not copied; DrawPreview loads it again from the target's own file name.
void CVideoLightbox::CopyLightboxTo(CVideoLightbox& target) const
{
    target.m_strPreviewImage = m_strPreviewImage;
    target.m_bLightbox = m_bLightbox;
    target.m_strLightboxTitle = m_strLightboxTitle;
    target.m_nLightboxWidth = m_nLightboxWidth;
    target.m_nLightboxHeight = m_nLightboxHeight;
    target.m_strLightboxSettings = m_strLightboxSettings;
}

void CVideoLightbox::SetPreviewAsset(CBriselObject& owner, const wxString& file)
{
    m_strPreviewImage = file;
    // DrawPreview loads only while the bitmap is not valid, so without this the old picture would
    // stay on the canvas.
    m_bmpPreview = wxBitmap();
    owner.SetModifiedAssets(true);
}

void CVideoLightbox::SerializePreviewFile(CBriselObject& owner, wxSerialize& ar)
{
    // An object that does not belong to a document yet takes the one that the archive carries.
    if (!owner.m_pDoc)
        owner.m_pDoc = static_cast<CBriselDoc*>(ar.GetUserData());
    if (!owner.m_pDoc)
        return;
    if (ar.IsStoring())
    {
        // A web address is passed as an empty name instead of leaving the call out, so that each
        // StoreFile has its LoadFile when the project is read.
        owner.m_pDoc->StoreFile(ar, IsURL(m_strPreviewImage) ? wxString() : m_strPreviewImage);
        return;
    }
    const wxString path = owner.m_pDoc->LoadFile(ar);
    // An empty path means that no file came with the entry; the name read from the record, such as
    // a web address, then stays.
    if (!path.empty())
        m_strPreviewImage = path;
}

void CVideoLightbox::PublishPreview(CBriselObject& owner, wxString& folder, bool onlyModified)
{
    if (onlyModified && !owner.m_bAssetsModified)
        return;
    if (m_bLightbox && !m_strPreviewImage.empty() && IsPicture(m_strPreviewImage))
        owner.PublishFile(folder, m_strPreviewImage);
}

wxString CVideoLightbox::PreviewLink(const wxString& id, const wxString& classAttribute,
                                     const wxString& address) const
{
    // The title serves both the anchor and the picture's alternative text, so it is escaped once
    // for the two attributes.
    const wxString title = ToSafeAttribute(m_strLightboxTitle);
    return wxS("<a") + classAttribute + wxS(" id=\"") + id + wxS("\" title=\"") + title + wxS("\" href=\"") +
           ToSafeAttribute(address) + wxS("\"><img src=\"") + ToSafeAttribute(PreviewAddress(m_strPreviewImage)) +
           wxS("\" alt=\"") + title + wxS("\"></a>\r\n");
}

wxString CVideoLightbox::HostedVideoCss(CBriselObject& owner, bool fillWindow) const
{
    const wxString id = EscapeCSSIdentifier(owner.m_strID);
    wxString css;
    // With the lightbox the id belongs to the anchor, so the rules go to the picture inside it
    // ("#Video1 img"); otherwise they go to the element itself ("#Video1").
    css << wxS("#") << id << (m_bLightbox ? wxS(" img") : wxS("")) << wxS("\r\n{\r\n");
    if (m_bLightbox || owner.UseHTML5())
        css << wxS("   border-width: 0;\r\n");
    css << wxS("   left: 0;\r\n") << wxS("   top: 0;\r\n") << wxS("   width: 100%;\r\n") << wxS("   height: 100%;\r\n")
        << owner.GetMarginCSS() << owner.GetAnimationCSS() << wxS("}\r\n") << owner.GetTransitionCSS(false);
    // With the lightbox on, only the preview picture is on the page, so nothing there is stretched
    // over the window. The !important marks let these values win over ordinary rules for the same
    // box.
    if (fillWindow && !m_bLightbox)
        css << wxS("#bz_") << id << wxS("\r\n{\r\n") << wxS("   overflow: hidden !important;\r\n")
            << wxS("   position: fixed !important;\r\n") << wxS("   left: 0 !important;\r\n")
            << wxS("   top: 0 !important;\r\n") << wxS("   width: 100% !important;\r\n")
            << wxS("   height: 100% !important;\r\n") << wxS("}\r\n");
    return css;
}

bool CVideoLightbox::DrawPreview(CBriselObject& owner, wxDC* dc, const wxRect& r)
{
    if (!m_bLightbox)
        return false;
    // The bitmap is kept between draws; as long as loading gives no valid picture, each draw tries
    // again.
    if (!m_bmpPreview.IsOk() && !m_strPreviewImage.empty())
        owner.LoadObjectImage(m_bmpPreview, m_strPreviewImage);
    // Without a picture the box shows, so that the object stays in sight.
    if (!m_bmpPreview.IsOk())
        return false;
    // The kept bitmap stays at its full size and a scaled copy is drawn, so repeated resizing
    // loses no detail. The copy fills r exactly, without keeping the picture's proportions.
    dc->DrawBitmap(wxBitmap(m_bmpPreview.ConvertToImage().Scale(r.width, r.height)), r.x, r.y, true);
    return true;
}
