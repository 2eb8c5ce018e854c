// CWebPhotoAlbum: pictures published as a small site of their own beside
// the page that holds it: numbered index pages (title, description, a grid
// of thumbnails and the page links) and one large view per picture with
// Previous, Index and Next links and an optional strip of its neighbours.
// The page shows the first index page in an inline frame; the canvas shows
// a sketch of it. Registered under its class name, which the project file
// stores.
//
//   WebPhotoAlbum.cpp             fields, record, copying, entries, assets, canvas
//   WebPhotoAlbumPublish.cpp      the inline frame, the pages and the rendered pictures
//   ui/WebPhotoAlbumRows.cpp      inspector rows, their changes, the images dialog
#pragma once

#include "objects/BriselObject.h"

#include <wx/arrstr.h>
#include <wx/image.h>

class CBriselDoc;

class CWebPhotoAlbum : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebPhotoAlbum);

public:
    static constexpr int MostImages = 100000;

    CWebPhotoAlbum();
    explicit CWebPhotoAlbum(const wxRect& rect);
    ~CWebPhotoAlbum() override;

    wxString GetName() override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    wxString GetPublishError() const override { return m_strPublishError; }
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    void FreeMemory() override;

    // Names relative to the folder of doc, the project the record is
    // written for or read from; absolute without one (the clipboard).
    static void SerializeFileNamesHelper(CBriselDoc* doc, bool storing, wxArrayString& entries);
    void SerializeFileNames(wxSerialize& ar);
    void PropertyGridCleanup(wxPropertyGridPage* page);

    // ---- Published pages (WebPhotoAlbumPublish.cpp) -----------------------

    // Renders source into target, fitted into the box; false when the
    // picture does not load or the file cannot be written.
    bool CreateThumbnail(const wxString& source, const wxString& target, int width, int height);
    // The prefixes the pictures are written with: the stored ones when they
    // are short plain names, not empty and not equal; else the defaults.
    wxString GetThumbnailPrefix() const;
    wxString GetLargePrefix() const;
    // The columns and rows in use, 1 to 10.
    int GetColumnCount() const;
    int GetRowCount() const;
    // The name the album's pages start with: its ID, or ID_2 ... when the
    // pages of its folder took that.
    wxString GetPagePrefix();
    // The text of index page (from 0) and of the large view of picture.
    wxString GetIndexPage(int page, const wxArrayString& thumbnails, const wxString& pagePrefix);
    wxString GetLargeView(int picture, const wxArrayString& thumbnails, const wxArrayString& larges,
                          const wxString& pagePrefix);

    // ---- Settings -----------------------------------------------------------

    wxImage m_BackgroundImageCache;
    wxArrayString m_Images; // "file|title|description"
    int m_Columns;
    int m_Rows;
    int m_ThumbnailWidth;
    int m_ThumbnailHeight;
    int m_LargeImageWidth;
    int m_LargeImageHeight;
    bool m_ShowFrameBorder;
    int m_NavigationType;
    wxString m_AlbumTitle;
    wxString m_AlbumDescription;
    wxString m_PrefixThumbnails;
    wxString m_PrefixLargeImages;
    wxColour m_LinkColor;
    wxColour m_LinkHoverColor;
    wxString m_LabelPrevious;
    wxString m_LabelPage;
    wxString m_LabelNextImage;
    wxString m_LabelNext;
    wxString m_LabelPreviousImage;
    wxString m_LabelReturnToIndex;
    int m_ImageFormat;
    int m_CellPadding;
    int m_CellSpacing;
    wxColour m_TitleColor;
    wxColour m_TitleSpareColor;
    int m_TitleFontSize;
    bool m_TitleBold;
    bool m_TitleItalic;
    bool m_TitleUnderline;
    wxColour m_DescriptionColor;
    wxColour m_DescriptionSpareColor;
    int m_DescriptionFontSize;
    bool m_DescriptionBold;
    bool m_DescriptionItalic;
    bool m_DescriptionUnderline;

private:
    void CommonConstruct();
    wxString m_strPublishError;
};
