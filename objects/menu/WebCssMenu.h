// CWebCssMenu: the items of a navigation bar as buttons drawn by CSS alone
// (fill, two-colour or named gradient, border, corner radius, shadow), in a
// row, a column, or a row that becomes a column in breakpoints of at most
// 320 pixels; published as a list of links with generated CSS and no
// script. It keeps the navigation bar's record and items
// (objects/menu/WebNavigationBar.h) and adds the hover colours and the
// button sizes. Registered under its class name, which the project file
// stores.
//
// The implementation is split by concern:
//   WebCssMenu.cpp          model, record, copying, sizes, canvas
//   WebCssMenuHtml.cpp      HTML, CSS and breakpoint rules
//   ui/WebCssMenuRows.cpp   inspector rows, their changes, find and replace
#pragma once

#include "core/StoredGeometry.h"

#include "objects/menu/WebNavigationBar.h"

class CWebCssMenu : public CWebNavigationBar
{
    wxDECLARE_DYNAMIC_CLASS(CWebCssMenu);

public:
    static constexpr int ToolId = 16075;
    // Breakpoints of at most this width stack a responsive menu.
    static constexpr int StackingWidth = 320;
    // The colour that draws nothing on the canvas.
    static const wxColour NoColour;
    // The colour written as "transparent" into the style sheet.
    static const wxColour TransparentColour;

    enum SizeMode
    {
        SizeFixed = 0,
        SizeVariable = 1,
        SizeStretch = 2
    };
    enum LayoutMode
    {
        LayoutHorizontal = 0,
        LayoutVertical = 1,
        LayoutResponsive = 2
    };
    // The menu's own background modes (not the object's fill types).
    enum BackgroundKind
    {
        BackgroundSolid = 0,
        BackgroundGradient = 1,
        BackgroundNamedGradient = 2,
        BackgroundTransparent = 3
    };

    CWebCssMenu();
    explicit CWebCssMenu(const wxRect& rect);
    ~CWebCssMenu() override;

    void CommonConstruct();

    // The page's default font and text colour for a menu the tool has just
    // placed (the navigation bar keeps its own colour).
    void SetDefaultFont(wxString& family, int size, wxColour colour) override;
    wxString GetName() override;
    int GetImageIndex() override;
    int GetHorizontalAlign() override;
    int GetVerticalAlign() override;
    void IncludeResource(wxArrayString& files) override;
    void IncludeFonts(wxArrayString& fonts) override;
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    void ReplaceFontName(wxString& oldName, wxString& newName) override;
    void ReplaceFontSize(int oldSize, int newSize) override;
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
    wxString GetBkColor() override;
    // The menu box draws no border: the wrapper is the whole box.
    int GetBoxBorderWidth() override { return 0; }
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    void WriteHTMLCode(CPageBuffer& out, bool dialog) override;
    wxString GetHeaderHTML() override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    bool IsResponsive() override;
    // The menu's wrapper is as wide and as high at a breakpoint as the
    // canvas shows it there; the menu fills its wrapper.
    bool TakesLayoutSize() override { return true; }
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    void ResizeRectTracker() override;
    void GetGeneratedImageNames(wxArrayString& names) override;

    // The menu box has no border of its own: the buttons have.
    virtual int GetBorderLeftWidth() { return 0; }
    virtual int GetBorderTopWidth() { return 0; }
    virtual int GetBorderRightWidth() { return 0; }
    virtual int GetBorderBottomWidth() { return 0; }

    wxFont GetMenuFont() const;
    // The width of the page as it is edited: the breakpoint shown, else the page's.
    int GetEditedPageWidth() const;
    // Whether the canvas shows the buttons in a column, and in which size
    // mode, at the page width edited.
    bool IsDrawnVertical() const;
    int GetDrawnSizeMode() const;
    // The button rectangles as the canvas lays them out in content.
    std::vector<wxRect> LayoutButtons(const wxRect& content);
    // The size the buttons need, the margins included; (0, 0) without items.
    wxSize GetMinimumSize();
    void PropertyGridCleanup(wxPropertyGrid* grid);

    wxColour m_colTextHover;
    wxColour m_colFillHover;
    wxColour m_colGradientHover;
    wxString m_strGradientHoverName;
    wxColour m_colBorderHover;
    int m_nButtonSizeMode;
    // The range of the Button Width and Button Height rows.
    static constexpr storedgeometry::SRowRange ButtonSizeRange{1, 999};
    int m_nButtonWidth;
    int m_nButtonHeight;
    // Always 0: neither stored nor set by any row; the style sheet reads them.
    int m_nMenuEdgePadding;
    int m_nMenuEdgeInset;
};
