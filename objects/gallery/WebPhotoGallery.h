// CWebPhotoGallery: a table of thumbnails, each linking to its larger
// picture, in one of three presentations: a plain border ("(Default)"),
// polaroid cards ("(Polaroid)") or a picture frame of a frame style (a
// folder below the resources' "gallery"). A click opens the picture in the
// same window, a new window, a popup window, a named window or frame, or a
// lightbox style (a folder below the resources' "lightbox"). Registered under
// its class name, which the project file stores.
//
//   WebPhotoGallery.cpp            fields, record, copying, entries, assets
//   WebPhotoGalleryDraw.cpp        the canvas and the size rules
//   WebPhotoGalleryHtml.cpp        head tags, rules, body, lightbox script
//   WebPhotoGalleryPublish.cpp     image space, copies, thumbnails, style folder
//   ui/WebPhotoGalleryRows.cpp     inspector rows, their changes, the images dialog
#pragma once

#include "model/FrameStyle.h"
#include "objects/BriselObject.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/image.h>

#include <functional>
#include <vector>

class CGalleryNames;

class CBriselDoc;

class CWebPhotoGallery : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebPhotoGallery);

public:
    // The built-in presentations, stored as they stand in every language.
    static const wxString DefaultStyle;  // "(Default)"
    static const wxString PolaroidStyle; // "(Polaroid)"
    // Targets of a thumbnail's link.
    enum
    {
        TargetSame = 0,
        TargetNew,
        TargetPopup,
        TargetNamed,
        TargetLightbox
    };
    // The most pictures a record may hold; more come only from damaged files.
    static constexpr int MostImages = 100000;

    CWebPhotoGallery();
    explicit CWebPhotoGallery(const wxRect& rect);
    ~CWebPhotoGallery() override;

    wxString GetName() override;
    int GetImageIndex() override;
    void SetModifiedAssets(bool modified) override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    void IncludeResource(wxArrayString& files) override;
    wxString GetTheme() override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    bool FinishInsertion(CKindInsertion& insertion) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    wxString GetPublishError() const override { return m_strPublishError; }
    // The pictures a publish leaves out, each with why: missing files and
    // files that are no pictures.
    wxString GetPublishWarning() const override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetHeaderHTML() override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;

    // ---- Model ------------------------------------------------------------

    // The rectangle MoveTo gives the gallery for the one asked: at least the
    // room its frames, padding, spacing and captions need; with a fixed
    // thumbnail size the corner of the one asked and the size the table of
    // thumbnails takes.
    wxRect GetConstrainedRect(const wxRect& rect);
    wxRect GetFixedRect(const wxRect& rect);
    // Takes the caption font of the page it is placed on.
    void Initialize(const wxString& fontName, int fontSize);
    // Appends an entry for a chosen file: its path and, as title, its name
    // without folder and extension.
    void AddImage(const wxString& path);
    // The decoded pictures of the canvas, one per entry (invalid for a file
    // that is missing or no picture).
    void LoadImages();
    // Rewrites each entry's file for the archive (storing) or after reading.
    // Names relative to the folder of doc, the project the record is
    // written for or read from; absolute without one (the clipboard).
    static void SerializeFileNamesHelper(CBriselDoc* doc, bool storing, wxArrayString& entries);
    void SerializeFileNames(wxSerialize& ar);
    void SerializeModifiedImages(wxSerialize& ar);
    // Whether the presentation is one of the two built-in ones.
    bool IsPlainStyle() const { return m_StyleName == DefaultStyle || m_StyleName == PolaroidStyle; }
    bool IsPolaroid() const { return m_StyleName == PolaroidStyle; }
    // The stored name of a shown or stored presentation: a known translation
    // of a built-in one (and the older "Default") becomes its stored name.
    static wxString StoredStyleName(const wxString& shown);
    // Whether the lightbox is in use: target lightbox and a style folder that
    // exists below the resources' "lightbox".
    bool UsesLightbox() const;
    // The prefix thumbnails are written with: the stored one when it is a
    // short plain name, else "tn_".
    wxString GetThumbnailPrefix() const;
    // The style folders below the resources' folder of that name
    // ("lightbox", "gallery"), sorted, hidden ones left out.
    static wxArrayString ListStyleFolders(const wxString& folder);

    // Shows the rows that apply to the presentation and the target.
    void PropertyGridCleanup(wxPropertyGridPage* page);
    // Reads a "Thumbnail Size" text ("160x160", "200X150"): false, and -1
    // for both, for "Variable" and for any text without two positive sides.
    static bool ParseThumbnailSize(const wxString& text, int& width, int& height);

    // ---- Page code (WebPhotoGalleryHtml.cpp) -----------------------------

    wxString GetScale(int index) const;
    wxString GetRotate(int index) const;
    int GetzIndex(int index) const;
    wxString GetBreakPointCSSInternal(int width, int height, bool unused);
    // The style's lightbox.ini entry, "" when missing.
    wxString ReadLightboxIni(const wxString& group, const wxString& key) const;

    // ---- Published files (WebPhotoGalleryPublish.cpp) ----------------------

    // 0 PNG, 2 JPEG: the type of a picture's thumbnail.
    int GetFileExtension(const wxString& file) const;
    // The room the picture of that cell has in a gallery of that size; the
    // picture's size is read from its file unless given.
    wxSize GetImageSpace(int index, int width, int height, const wxSize& pictureSize = wxDefaultSize);
    // Writes the thumbnail of source (the framed one for a frame style).
    // False when the picture does not load, the size has no room or the
    // file cannot be written.
    bool CreateThemedThumbnail(const wxString& source, const wxString& target, int width, int height);
    // The same from a picture already decoded.
    bool CreateThemedThumbnail(wxImage picture, const wxString& source, const wxString& target, int width, int height);
    // The names the pictures of this gallery are published with, in entry
    // order: the sub-folder (or ""), and the stem shared by the copy and
    // its thumbnail (the file's base name, or base_2 ... when another file
    // of the folder's pages took it).
    struct SPublishedName
    {
        wxString folder;
        wxString stem;
        wxString extension; // of the copy, without dot
    };
    std::vector<SPublishedName> GetPublishedNames();
    // The copy's and the thumbnail's names of entry index, with sub-folder.
    wxString GetPublishedImage(const SPublishedName& name) const;
    wxString GetPublishedThumbnail(const SPublishedName& name, const wxString& file) const;
    // Why the picture file of an entry is left out of the published
    // gallery (its cell stays empty, as on the canvas); empty when it is
    // published.
    static wxString WhyNotPublished(const wxString& file);

    // ---- Settings ---------------------------------------------------------

    wxArrayString m_Images; // "file|title", the file a full path
    wxArrayString m_ModifiedImages;
    int m_Columns;
    bool m_MaintainAspectRatio;
    int m_CellPadding;
    int m_CellSpacing;
    int m_ThumbnailWidth;  // -1 variable
    int m_ThumbnailHeight; // -1 variable
    bool m_IncludeTitle;
    int m_TextAlign;
    wxColour m_TextColor;
    bool m_FontBold;
    bool m_FontItalic;
    bool m_FontUnderline;
    int m_HorizontalAlign;
    int m_Target;
    wxString m_TargetName;
    wxString m_LightboxStyle;
    wxString m_LightboxSettings;
    bool m_GenerateThumbnails;
    wxString m_ThumbnailPrefix;
    wxString m_StyleName;
    wxColour m_ImageBorderColor;
    int m_ImageBorderWidth;
    bool m_RotatePolaroids;
    bool m_VariablePolaroidSizes;
    wxString m_PolaroidScales;
    wxString m_PolaroidRotations;
    bool m_ReservedFlag;

    // ---- Run time ---------------------------------------------------------

    std::vector<wxBitmap> m_ImageCache;
    bool m_ImagesLoaded = false;
    CFrameStyle m_FrameStyle;

    // The caption height of the canvas and the published layout: the height
    // of "AaBbYyZz" in the caption font (0 without captions under the rows).
    int GetCaptionHeight();
    // The frame widths around each picture by presentation.
    void GetFrameWidths(int& left, int& top, int& right, int& bottom, bool loadFrame);
    wxFont GetCaptionFont() const;

private:
    void CommonConstruct();
    wxString m_strPublishError;
};
