// CWebNewsViewer: a box of news items on the published page, taken from the
// designer's own headlines, an RSS or Atom feed, a short-message account, a
// public photo feed or a blog's feed. The program's jQuery plug-in
// "bz.newsviewer.min.js" fills and animates it in the visitor's browser; for
// feeds on other servers the object writes small PHP scripts beside the page
// that fetch one fixed address on the server (never an address a visitor
// sends), check every hop, cap and cache the answer. Registered under its
// class name, which the project file stores.
//
//   WebNewsViewer.cpp           fields, record, copying, canvas, font and text tools
//   WebNewsViewerHtml.cpp       element, style rules, plug-in call, library files
//   WebNewsViewerPublish.cpp    the feed and short-message scripts
//   NewsServices.cpp            the hosts of the services the sources read
//   ui/WebNewsViewerRows.cpp    inspector rows, their changes, the headlines dialog
#pragma once

#include "model/HeadLine.h"
#include "objects/BriselObject.h"

class wxPropertyGrid;

class CWebNewsViewer : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebNewsViewer);

public:
    static constexpr int ToolId = 16073;

    // The data sources, as stored.
    enum
    {
        SourceUser = 0,
        SourceRss,
        SourceTwitter,
        SourceFlickr,
        SourceBlog
    };
    // The display modes, as stored.
    enum
    {
        ModeDefault = 0,
        ModeScroll,
        ModeSlideShow,
        ModeTicker
    };
    // The fetch modes, as stored.
    enum
    {
        FetchDirect = 0,
        FetchProxy,
        FetchCurl
    };

    CWebNewsViewer();
    explicit CWebNewsViewer(const wxRect& rect);
    ~CWebNewsViewer() override;

    wxString GetName() override;
    int GetImageIndex() override;
    void IncludeResource(wxArrayString& files) override;
    void IncludeFonts(wxArrayString& fonts) override;
    void SetDefaultFont(wxString& family, int size, wxColour colour) override;
    void ReplaceFontName(wxString& oldName, wxString& newName) override;
    void ReplaceFontSize(int oldSize, int newSize) override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    wxString GetURLItemName(int index) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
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
    wxSize GetLayoutElementSize(const wxRect& box) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;

    // Shows the rows that apply to the data source, display mode and
    // background mode, and hides the others.
    void PropertyGridCleanup(wxPropertyGrid* grid);

    // ---- Published output (WebNewsViewerHtml.cpp, WebNewsViewerPublish.cpp)

    // The stem of the object's script files: its name in lower case, made
    // unique among the news viewers whose pages publish into the same
    // folder ("newsfeedticker1", "newsfeedticker1_2").
    wxString GetScriptStem();
    // The feed address the published page or its script reads: for the RSS
    // source the typed URL, for the blog source the service's endpoint with
    // the friend id, for the photo source the service's JSON feed; empty for
    // the others.
    wxString GetFeedAddress() const;
    // Whether the page reads the feed itself (no script): the RSS and blog
    // sources with fetch mode 0, and a relative RSS address (the site's own
    // feed) whatever the fetch mode.
    bool ReadsFeedDirectly() const;
    // Whether the script or the page may read the feed address: http and
    // https addresses always, relative ones only when the page reads them
    // directly. Else false with the message in error.
    bool CheckFeedAddress(wxString& error) const;
    // The text of the feed script ("<stem>_feed.php") and of the
    // short-message script ("<stem>_twitter.php"), lines ending in CR LF.
    wxString GenerateFeedScript() const;
    wxString GenerateTwitterScript() const;

    CArrayHeadLine m_arrHeadlines;
    int m_nDataSource;
    int m_nMode;
    int m_nPause;
    int m_nMaxItems;
    wxString m_strUrl;
    int m_nFetchMode;
    wxString m_strTwitterAccount;
    wxString m_strFlickrQuery;
    wxString m_strFriendId;
    bool m_bIncludeDate;

    // One of the three text styles (title, date, description).
    struct CTextStyle
    {
        wxColour m_colText;
        wxColour m_colReserved; // stored and copied, used nowhere
        wxString m_strFontName;
        int m_nFontSize;
        bool m_bBold;
        bool m_bItalic;
        bool m_bUnderline;
    };
    CTextStyle m_Title;
    CTextStyle m_Date;
    CTextStyle m_Description;

    int m_nReservedValue; // stored and copied, used nowhere
    int m_nSpeed;
    wxString m_strTarget;
    int m_nSortOrder;
    wxString m_strDateFormat;
    int m_nAnimation;
    int m_nAnimationDuration;
    wxString m_strConsumerKey;
    wxString m_strConsumerSecret;
    wxString m_strAccessToken;
    wxString m_strAccessTokenSecret;
    int m_nViewerPadding;
    int m_nItemSpacing;

private:
    void CommonConstruct();
    void SerializeStyle(wxSerialize& ar, CTextStyle& style);
    wxString m_strPublishError;
};
