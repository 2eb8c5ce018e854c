// CWebRssFeed: an RSS 2.0 feed of headlines. On the page a feed icon (one
// of four built-in ones, or the designer's picture) links to the feed file,
// and the page's head announces it; at preview and publish the feed file
// is written beside the page, newest headline first. Registered under its
// class name, which the project file stores.
//
//   WebRssFeed.cpp            fields, record, copying, icon, canvas, page code
//   WebRssFeedPublish.cpp     the feed file, its icon, image and enclosures
//   ui/WebRssFeedRows.cpp     inspector rows, their changes, the headlines dialog
#pragma once

#include "model/HeadLine.h"
#include "objects/BriselObject.h"

#include <wx/image.h>

class wxPropertyGrid;

class CWebRssFeed : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebRssFeed);

public:
    static constexpr int ToolId = 16056;
    enum
    {
        LogoDefault = 0,
        Logo16,
        Logo24,
        Logo32,
        LogoCustom
    };

    CWebRssFeed();
    explicit CWebRssFeed(const wxRect& rect);
    ~CWebRssFeed() override;

    wxString GetName() override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    bool HasAnimations() override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    wxString GetPublishError() const override { return m_strPublishError; }
    wxString GetPublishWarning() const override { return m_strPublishWarning; }
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetHeaderHTML() override;
    wxString GetCSS() override;
    void FreeMemory() override;

    // Loads the picture of the chosen icon and applies the size rule again.
    void LoadLogos();
    // Shows "Logo Image" only for a custom icon.
    void PropertyGridCleanup(wxPropertyGrid* grid);
    // Exchanges headlines i and i + 1 of list when i is strictly older;
    // true when it did.
    static bool CompareAndSwap(CArrayHeadLine& list, int i);
    // The headlines newest first (a stable order for equal dates).
    static std::vector<const CHeadLine*> SortedNewestFirst(const CArrayHeadLine& list);
    // The feed's name beside the page (unique in the folder's pages).
    wxString GetFeedFileName();
    // The icon's address on the page.
    wxString GetIconAddress() const;
    // The feed's text (what the publish step writes), for the output folder.
    wxString GenerateFeedText(const wxString& folder);

    CArrayHeadLine m_arrHeadlines;
    wxString m_strTitle;
    wxString m_strFileName;
    bool m_bIncludeDate;
    wxString m_strLink;
    wxString m_strDescription;
    int m_nLogo;
    wxString m_strLanguage;
    wxString m_strCategory;
    wxString m_strCopyright;
    wxString m_strManagingEditor;
    wxString m_strImage;
    wxString m_strWebMaster;
    int m_nTtl;
    wxString m_strEncoding;
    wxString m_strLogoImage;

    wxImage m_imgCustomLogo; // never stored
    // A character set the record named that is none of those the program
    // offers: refused when read (the feed is written as UTF-8) and told of
    // when the site is published. Never stored.
    wxString m_strRefusedEncoding;

private:
    void CommonConstruct();
    wxString m_strPublishError;
    wxString m_strPublishWarning;
};
