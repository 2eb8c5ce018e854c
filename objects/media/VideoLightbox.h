// CVideoLightbox: the preview picture and lightbox of a player that can open
// in the site's lightbox instead of showing on the page (the media player and
// the YouTube and Vimeo videos): its six stored values with their record and
// copy, their rows, and, for the hosted videos, the preview picture as an
// asset, its published link, its copy at publishing, the style rules and the
// picture on the canvas.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

class CBriselObject;
class wxDC;
class wxPGProperty;
class wxPropertyGridPage;
class wxRect;
class wxSerialize;

class CVideoLightbox
{
public:
    wxString m_strPreviewImage;
    bool m_bLightbox = false;
    wxString m_strLightboxTitle;
    int m_nLightboxWidth = 640;
    int m_nLightboxHeight = 385;
    wxString m_strLightboxSettings;
    // Never stored.
    wxBitmap m_bmpPreview;

    // Whether file names a picture by its extension.
    static bool IsPicture(const wxString& file);
    // The address of a preview picture as the lightbox link names it.
    static wxString PreviewAddress(const wxString& file);

protected:
    // The values of a new object: no lightbox, 640 by 385.
    void ResetLightbox();
    // The six values in the record's order.
    void SerializeLightbox(wxSerialize& ar);
    void CopyLightboxTo(CVideoLightbox& target) const;
    // Keeps the width and height read from a project within their rows.
    void ClampLightbox();

    // The "Lightbox" rows, and an edit of one of them: true when the row was
    // one of them (a changed preview picture is read again and marks the
    // owner's files modified).
    void InsertLightboxRows(wxPropertyGridPage* page);
    bool ApplyLightboxRow(CBriselObject& owner, wxPGProperty* property);

    // A hosted video: its one asset is the preview picture.
    int PreviewAssetCount() const { return m_strPreviewImage.empty() ? 0 : 1; }
    void SetPreviewAsset(CBriselObject& owner, const wxString& file);
    // The preview picture's file in the project file (a web address stays
    // an address).
    void SerializePreviewFile(CBriselObject& owner, wxSerialize& ar);
    // Copies the preview picture into the published folder when the lightbox
    // shows it.
    void PublishPreview(CBriselObject& owner, wxString& folder, bool onlyModified);
    // The link that opens the player: the preview picture in an anchor with
    // id, classAttribute (as written, with its leading blank, or "") and the
    // player's address.
    wxString PreviewLink(const wxString& id, const wxString& classAttribute, const wxString& address) const;
    // The style rules of a hosted video's frame or preview picture.
    wxString HostedVideoCss(CBriselObject& owner, bool fillWindow) const;
    // Draws the preview picture over r when the lightbox is on and the
    // picture can be read; false when the caller draws its own box.
    bool DrawPreview(CBriselObject& owner, wxDC* dc, const wxRect& r);
};
