// CWebBlog: a list of dated items in a scrolling box, each with a subject,
// a date, an optional picture with a link, a text, an optional divider
// picture and a mail link for comments; paged in the browser when items
// per page is set, with an RSS 2.0 feed and its icon when the feed is on.
// Registered under its class name, which the project file stores.
//
//   WebBlog.cpp              fields, record, copying, links, assets, replacing
//   WebBlogDraw.cpp          the canvas preview and its cache
//   WebBlogHtml.cpp          body, head link, paging script, preview document, rules
//   WebBlogPublish.cpp       copied files, the feed and its icon
//   ui/WebBlogRows.cpp       inspector rows, their changes, the items dialog
#pragma once

#include "model/Style.h"
#include "objects/BriselObject.h"
#include "objects/blog/BlogItem.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <memory>

class wxHtmlDCRenderer;
class wxPropertyGrid;

class CWebBlog : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebBlog);

public:
    static constexpr int ToolId = 16058;
    static constexpr int DateFormatCount = 16;
    // The strftime formats of the dates, by m_nDateFormat.
    static const char* const lpszDateFormats[DateFormatCount];
    // The most items a record may hold; more come only from damaged files.
    static constexpr int MostItems = 100000;

    CWebBlog();
    explicit CWebBlog(const wxRect& rect);
    ~CWebBlog() override;

    wxString GetName() override;
    // Item texts are the designer's markup: server code in one runs on the web server.
    void ListOutsideContent(const wxString& projectFolder, wxArrayString& lines) override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    bool UsesFileName(wxString& name) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    wxString GetURLItemName(int index) override;
    void IncludeResource(wxArrayString& files) override;
    void IncludeFonts(wxArrayString& fonts) override;
    void SetDefaultFont(wxString& family, int size, wxColour colour) override;
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    void ReplaceFontName(wxString& oldName, wxString& newName) override;
    void ReplaceFontSize(int oldSize, int newSize) override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    // Draws, of a large box, only the part a paint reaches.
    bool DrawsOnlyPaintedPart() const override { return true; }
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
    // The comment links mail the blog's address.
    wxArrayString GetMailAddresses() const override
    {
        wxArrayString addresses;
        if (!m_strCommentsEmail.empty() && !m_strCommentsText.empty())
            addresses.Add(m_strCommentsEmail);
        return addresses;
    }
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetHeaderHTML() override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;

    // ---- Model ------------------------------------------------------------

    void DestroyCache();
    bool HasCache() const { return m_pCacheBitmap != nullptr; }
    // Shows or hides the rows that depend on others ("Background Color").
    void PropertyGridCleanup(wxPropertyGrid* grid);
    // The item at position i of the shown order (Descending reverses).
    const CBlogItem& ItemInOrder(size_t i) const;
    // An item's date in the chosen format; "" for a date that is not set.
    wxString FormatDate(const wxDateTime& date) const;
    // The published path of a file: its publish sub-folder, "/", its name.
    static wxString GetPagePath(const wxString& file);
    // The name of the feed icon for m_nRssIcon ("" for 4, no icon).
    wxString GetRssIconName() const;
    // The feed file's name beside the page, unique among the feeds of the
    // pages published into the same folder.
    wxString GetFeedFileName();

    // ---- Page code (WebBlogHtml.cpp) --------------------------------------

    // The preview document the canvas renders.
    wxString GetInlineFrameHTML();
    // An item's text as published: the designer's markup with its file and
    // page links leading to their published places, runs of blanks kept,
    // line feeds as <br>, written back as well-formed XHTML.
    wxString GetItemTextHTML(const CBlogItem& item);
    // An item's text as the feed describes it: the words without markup,
    // line feeds as <br>.
    static wxString GetItemFeedText(const CBlogItem& item);

    // ---- Published files (WebBlogPublish.cpp) -----------------------------

    // Writes the feed as folder/GetFeedFileName(); false, with the reason
    // in m_strPublishError, when it cannot be written.
    bool GenerateRssFile(wxString& folder, wxString& imagesFolder);
    // The feed's text (what GenerateRssFile writes).
    wxString GenerateRssText(const wxString& imagesFolder);

    // ---- Settings ---------------------------------------------------------

    CArrayBlogItem m_arrItems;
    wxColour m_clrSubjectColor;
    wxColour m_clrSubjectSpare;
    wxString m_strSubjectFont;
    int m_nSubjectFontSize;
    bool m_bSubjectBold;
    bool m_bSubjectItalic;
    bool m_bSubjectUnderline;
    wxColour m_clrDateColor;
    wxColour m_clrDateSpare;
    wxString m_strDateFont;
    int m_nDateFontSize;
    bool m_bDateBold;
    bool m_bDateItalic;
    bool m_bDateUnderline;
    wxColour m_clrCommentsColor;
    wxColour m_clrCommentsSpare;
    wxString m_strCommentsFont;
    int m_nCommentsFontSize;
    bool m_bCommentsBold;
    bool m_bCommentsItalic;
    bool m_bCommentsUnderline;
    wxColour m_clrTextColor;
    wxColour m_clrTextSpare;
    wxString m_strTextFont;
    int m_nTextFontSize;
    bool m_bTextBold;
    bool m_bTextItalic;
    bool m_bTextUnderline;
    wxString m_strCommentsText;
    wxString m_strCommentsEmail;
    wxColour m_clrItemBackground;
    bool m_bRssFeed;
    wxString m_strRssTitle;
    wxString m_strRssLink;
    wxString m_strRssDescription;
    int m_nRssIcon;
    wxString m_strRssLanguage;
    wxString m_strRssCategory;
    wxString m_strRssCopyright;
    wxString m_strRssManagingEditor;
    wxString m_strRssImage;
    wxString m_strRssWebMaster;
    int m_nRssTtl;
    int m_nScrollbars;
    int m_nDateFormat;
    wxString m_strDividerImage;
    int m_nItemsPerPage;
    CStyle m_PagerStyle;
    int m_nSortOrder;
    int m_nTextDirection;
    int m_nPadding;

    // ---- Run time ---------------------------------------------------------

    wxImage m_imgDivider; // measured by the page code; FreeMemory drops it
    std::unique_ptr<wxMemoryDC> m_pCacheDC;
    std::unique_ptr<wxBitmap> m_pCacheBitmap;
    // The preview laid out for the box of m_sizeLaidOut, kept with the
    // cache: a preview too large to keep as one picture draws the part a
    // paint reaches from it, without being laid out again. m_pLayoutDC is
    // the context it was measured on.
    std::unique_ptr<wxMemoryDC> m_pLayoutDC;
    std::unique_ptr<wxHtmlDCRenderer> m_pLayout;
    wxSize m_sizeLaidOut;
    // Rows of that preview, the box's width across (m_rectRows, in the
    // box's coordinates), drawn over m_colRows: the parts of a paint's
    // strip are cut from them. Kept with the layout.
    std::unique_ptr<wxBitmap> m_pRows;
    wxRect m_rectRows;
    wxColour m_colRows;
    int m_nRenderCount = 0;  // how often the preview was laid out (tests)
    int m_RenderSizes[7] = {0, 0, 0, 0, 0, 0, 0}; // the renderer's font sizes of the last render

private:
    void CommonConstruct();
    bool LoadDivider();
    // The preview laid out in a box of size (kept until DestroyCache), the
    // part of it (in the box's coordinates) as a picture of the part's
    // size; null when no picture of that size could be made.
    std::unique_ptr<wxBitmap> RenderPreview(const wxSize& size, const wxRect& part);
    // Lays the preview out for a box of size, unless it is laid out so.
    bool LayOutPreview(const wxSize& size);
    // The largest preview kept whole between paints, in pixels (16 MB).
    static constexpr long long CachedPixels = 2048LL * 2048;
    // The largest part of it drawn once, and kept, for the parts a paint
    // asks for one after another (the tiles of a zoomed canvas's window, a
    // strip's parts side by side; 16 MB).
    static constexpr long long RowsPixels = 2048LL * 2048;
    wxString m_strPublishError;
    wxString m_strPublishWarning;
};
