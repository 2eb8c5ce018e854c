// CWebSearch: the site search box. An edit box that the published page
// wraps in a form of its own; pressing Enter looks the typed words up in
// the site's search index script, in the visitor's browser, and shows the
// matching pages in a new window, a named inline frame, another object of
// the page, or hands the words to another page. Every box of a page shares
// one search script; each box's settings are registered under its form's
// id, and the index is loaded once.
// Registered under its class name, which the project file stores.
//
//   WebSearch.cpp          fields, record, copying, drawing, find-and-replace
//   WebSearchHtml.cpp      form markup, style rules and the search script
//   ui/WebSearchRows.cpp   inspector rows and applying edits
#pragma once

#include "commands/CommandIds.h"
#include "model/PopupWindowInfo.h"
#include "objects/form/WebEditbox.h"

class CWebSearch : public CWebEditbox
{
    wxDECLARE_DYNAMIC_CLASS(CWebSearch);

public:
    static constexpr int ToolId = ID_TOOL_SITE_SEARCH;
    // Where the results appear.
    enum ResultType
    {
        NewWindow = 0,
        InlineFrame = 1,
        OtherObject = 2,
        OtherPage = 3
    };

    CWebSearch();
    explicit CWebSearch(const wxRect& rect);
    ~CWebSearch() override;

    void SetDefaults();
    // Whether the found words are drawn in colours of their own.
    bool HighlightsTerms() const;
    // The text of the search script every box of a page shares.
    static wxString GetSearchScript();

    // ---- Overrides of CBriselObject ----------------------------------------
    wxString GetName() override;
    int GetImageIndex() override;
    void IncludeResource(wxArrayString& files) override;
    bool IncludeTheme() override;
    bool HasEvents() override;
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    void ReplaceFontName(wxString& oldName, wxString& newName) override;
    void ReplaceFontSize(int oldSize, int newSize) override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    bool FinishInsertion(CKindInsertion& insertion) override;
    unsigned GetPageRoles() override { return RoleSearchesSite; }
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool onlyModified) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetHeaderHTML() override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    void PropertyGridCleanup(wxPropertyGrid* grid) override;
    bool OffersPaddingRow() override { return false; }
    // The page that shows the results, the link of its own row (named ResultPageRow).
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    wxString GetURLRowName(int index) override;
    static constexpr char ResultPageRow[] = "Result Page";

    // ---- Fields, in declaration order ---------------------------------------
    wxString m_hintText;
    bool m_enableAutoComplete = false;
    int m_resultType = NewWindow;
    wxString m_resultFrame;
    wxColour m_resultsTextColor;
    wxColour m_linkColor;
    wxColour m_reservedColor; // stored and copied only
    wxColour m_resultsBackgroundColor;
    wxString m_closeLabel;
    wxString m_descriptionLabel;
    wxString m_keywordsLabel;
    wxString m_noResultsLabel;
    wxString m_resultsFontFamily;
    int m_resultsFontSize = 10;
    CPopupWindowInfo m_resultPopup;
    bool m_displayKeywords = true;
    bool m_displayDescription = false;
    int m_resultsPadding = 2;
    wxString m_resultCountLabel;
    wxColour m_termsColor;
    wxColour m_termsHighlightColor;
    wxString m_resultId;
    wxString m_resultPage;

private:
    // Whether the box stands in a form, which then holds its field.
    bool IsInForm();
    // The form's id: the box's name followed by "_form".
    wxString FormId() const;
    // Shows the one result-target row the result type uses.
    void ShowResultRows(wxPropertyGrid* grid);
    // The settings the shared script reads, as a script object literal.
    wxString GetSettingsScript();
    // The way from the box's page up to the site root ("../../" two folders
    // down, empty at the root), as the page's links write it.
    wxString GetRootFolder() const;
};
