// CWebTextMenu: the items of a navigation bar as a row or a column of text
// links, each between two delimiter texts ("[Link 1] [Link 2] ..."),
// published as plain HTML and CSS. It keeps the navigation bar's record and
// items (objects/menu/WebNavigationBar.h) and adds its delimiters, their
// colour and the underline mode. Its background image is kept in the bar's
// reserved text, so that it is stored, copied and undone with the menu.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/menu/WebNavigationBar.h"

#include <wx/image.h>

class CWebTextMenu : public CWebNavigationBar
{
    wxDECLARE_DYNAMIC_CLASS(CWebTextMenu);

public:
    static constexpr int ToolId = 16044;
    // The page width at or below which a responsive (layout 2) menu stacks.
    static constexpr int PageThreshold = 320;

    CWebTextMenu();
    explicit CWebTextMenu(const wxRect& rect);
    ~CWebTextMenu() override;

    void CommonConstruct();
    // The page's default font; the delimiters take the given text colour.
    void SetDefaultFont(wxString& family, int size, wxColour colour) override;

    wxString GetName() override;
    int GetImageIndex() override;
    int GetHorizontalAlign() override;
    int GetVerticalAlign() override;
    int GetAssetCount() override;
    void IncludeResource(wxArrayString& files) override;
    void Draw(wxDC* dc) override;
    void FreeMemory() override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    void WriteHTMLCode(CPageBuffer& out, bool innerOnly) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    bool IsResponsive() override;
    // The menu's wrapper is as wide and as high at a breakpoint as the
    // canvas shows it there; the menu fills its wrapper.
    bool TakesLayoutSize() override { return true; }
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    void ResizeRectTracker() override;
    // The menu's own class, which its links use.
    void GetStyleClasses(wxArrayString& classes) override;
    void GetGeneratedImageNames(wxArrayString& names) override;

    // The font of the items, as drawn, measured and published.
    wxFont GetItemFont() const;
    // The size the items need (10 x 10 without items).
    wxSize CalculateMinSize();
    void PropertyGridCleanup(wxPropertyGrid* grid);
    // The background image file (kept in the bar's reserved text).
    const wxString& BackgroundImage() const { return m_strReservedText; }

    wxString m_strDelimiterStart;
    wxString m_strDelimiterEnd;
    bool m_bIncludeDelimiters;
    int m_nUnderlineMode; // 0 never, 1 always, 2 on hover only
    wxColour m_colDelimiter;
    // Kept for the pages that ask for their style classes; always empty.
    wxString m_strCssClass;

private:
    wxImage m_BackgroundCache;
};
