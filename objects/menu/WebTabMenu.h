// CWebTabMenu: a row of tabs, one per menu item, published as a list of
// links with generated CSS and no script. The tabs are drawn from a tab
// theme (a folder of the resources folder's "tabmenu" folder holding two
// sliding-door pictures, "<theme>left.gif" and "<theme>right.gif", each of
// three equal bands: normal, hover, current page, and an optional
// "themedata.ini"), or, for the theme "User Defined", in the menu's own
// colours; with "Use jQuery UI Theme" the colours come from the page's
// jQuery UI theme. It keeps the navigation bar's record and items
// (objects/menu/WebNavigationBar.h) and stores its theme name in the bar's
// button image. Registered under its class name, which the project file
// stores.
//
// The implementation is split by concern:
//   WebTabMenu.cpp          model, record, copying, theme pictures, sizes, canvas
//   WebTabMenuHtml.cpp      HTML, CSS and the published files
//   ui/WebTabMenuRows.cpp   inspector rows, their changes, jQuery UI colours
#pragma once

#include "objects/menu/WebNavigationBar.h"

#include <wx/bitmap.h>
#include <wx/image.h>

class CWebTabMenu : public CWebNavigationBar
{
    wxDECLARE_DYNAMIC_CLASS(CWebTabMenu);

public:
    // The menu's wrapper is as wide and as high at a breakpoint as the
    // canvas shows it there; the menu fills its wrapper.
    bool TakesLayoutSize() override { return true; }
    static constexpr int ToolId = 16057;
    // The theme name of the menu drawn in its own colours, stored as it
    // stands in every interface language.
    static const char* const UserDefined;
    // The band height of a theme is at least this; lower pictures are refused.
    static constexpr int MinimumBand = 1;

    CWebTabMenu();
    explicit CWebTabMenu(const wxRect& rect);
    ~CWebTabMenu() override;

    void CommonConstruct();

    // The page's default font and text colour for a menu the tool has just
    // placed (the navigation bar keeps its own colour).
    void SetDefaultFont(wxString& family, int size, wxColour colour) override;
    wxString GetName() override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    void IncludeResource(wxArrayString& files) override;
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    void Draw(wxDC* dc) override;
    void FreeMemory() override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    // The menu box draws no border: the wrapper is the whole box.
    int GetBoxBorderWidth() override { return 0; }
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    void WriteHTMLCode(CPageBuffer& out, bool dialog) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    wxString GetPublishWarning() const override;
    void UpdateFromStyle() override;
    void ResizeRectTracker() override;
    void SetURL(int index, wxString& url) override;

    // Whether the menu is drawn and published from a theme: it does not take
    // the page's jQuery UI colours, and its theme name is not "User Defined"
    // and names a folder directly inside "tabmenu".
    bool IsThemed() const;
    // Whether name may name a theme folder: one plain folder name.
    static bool IsThemeName(const wxString& name);
    // The folder of the theme name, "" for a name that is not a theme's.
    static wxString ThemeFolder(const wxString& name);
    // The theme folders, in the order the folder lists them.
    static wxArrayString GetThemes();

    // Cuts the four bitmaps from the theme's pictures; all four are empty
    // when the theme has no usable pictures.
    void LoadTheme();
    // The height of one band of the theme's pictures, 0 without usable
    // pictures; read from the pictures themselves, so it needs no display.
    int GetBandHeight();
    // The font of the normal or of the current page's tab.
    wxFont GetTabFont(bool active) const;
    // Text height of "Yy" plus the tab paddings (plus 1 in own colours).
    int GetTabHeight(wxDC* dc);
    int GetTabHeight(const wxFont& font);
    // The size the tab row needs; the requested size without items.
    wxSize GetMinimumSize(const wxSize& requested);
    void PropertyGridCleanup(wxPropertyGrid* grid);
    // Reads the "Style" group of the theme's "themedata.ini" into the
    // fields; false without the file. Keys it lacks, and values it holds
    // that cannot be read, leave the fields as they are.
    bool ReadThemeData();
    // Takes the colours of the jQuery UI theme in folder; false, changing
    // nothing, when one of its two style sheets is missing.
    bool TakeThemeColours(const wxString& folder);

    int m_nMenuPaddingLeft, m_nMenuPaddingTop, m_nMenuPaddingRight, m_nMenuPaddingBottom;
    int m_nTabPaddingLeft, m_nTabPaddingTop, m_nTabPaddingRight, m_nTabPaddingBottom;
    // Stored and copied only.
    int m_nSpareTabPaddingLeft, m_nSpareTabPaddingTop, m_nSpareTabPaddingRight, m_nSpareTabPaddingBottom;
    wxColour m_colTabBorder;
    wxColour m_colHoverText, m_colHoverBack;
    wxColour m_colActiveText, m_colActiveBack;
    wxColour m_colTabBack;
    bool m_bShowBottomBorder;
    bool m_bHoverBold, m_bHoverItalic, m_bHoverUnderline;
    bool m_bActiveBold, m_bActiveItalic, m_bActiveUnderline;
    bool m_bUseJQueryUITheme;

    wxBitmap m_LeftTabBitmap, m_RightTabBitmap, m_LeftActiveTabBitmap, m_RightActiveTabBitmap;

private:
    // The theme the bitmaps were cut for, so a repaint does not load again.
    wxString m_strLoadedTheme;
    bool m_bThemeTried = false;
    int m_nBandHeight = 0;
};
