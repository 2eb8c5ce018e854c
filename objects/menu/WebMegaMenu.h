// CWebMegaMenu: a row of buttons in the page's jQuery UI theme, each opening
// a panel of categories with their links, a plain list of links, or nothing
// (the button is a link itself). The buttons are a menu item tree: a
// button's URL holds its layout ("0" to "6"), a category's URL is "PARENT",
// the links are the leaves. Registered under its class name, which the
// project file stores.
//
// The canvas shows the row of buttons in the theme's look, read from the
// theme's style sheets by UpdateFromStyle; a colour the theme lacks is
// neither drawn nor written.
#pragma once

#include "imaging/BriselSimpleImage.h"
#include "model/MenuBarItem.h"
#include "objects/BriselObject.h"

#include <wx/bitmap.h>

class wxWindow;

class CWebMegaMenu : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebMegaMenu);

public:
    // The menu's wrapper is as wide and as high at a breakpoint as the
    // canvas shows it there; the menu fills its wrapper.
    bool TakesLayoutSize() override { return true; }
    // The tool that inserts it.
    static constexpr int ToolId = 16088;
    // The layouts of a button, the decimal value of its URL.
    enum Layout
    {
        LayoutColumns = 0,
        LayoutRows = 1,
        LayoutTwoColumns = 2,
        LayoutThreeColumns = 3,
        LayoutFourColumns = 4,
        LayoutSimple = 5,
        LayoutButtonOnly = 6
    };
    // The URL of a category.
    static const char* const CategoryURL;
    // The link new links start with: a reserved example domain.
    static const char* const DefaultLink;
    // More buttons than this come only from damaged files.
    static constexpr int MaxStoredButtons = 10000;

    CWebMegaMenu();
    explicit CWebMegaMenu(const wxRect& rect);
    ~CWebMegaMenu() override;

    void CommonConstruct();
    // The three buttons of four categories of four links a new menu has.
    static void MakeDefaultTree(CArrayMenuBarItem& items);
    // A button's layout: its URL read as a number; anything but 0 to 6 is
    // "Columns only".
    static int LayoutOf(const CMenuBarItem& button);

    wxString GetName() override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    void IncludeResource(wxArrayString& files) override;
    bool IncludeTheme() override;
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
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool onlyModified) override;
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;
    void UpdateFromStyle() override;
    // Reads the theme look from the theme folder's two style sheets; keeps
    // the look as it is when either is missing.
    void UpdateFromTheme(const wxString& folder);

    // Opens the "Mega Menu Items" dialog on the buttons; true after OK, with
    // the buttons replaced and the object fitted to them.
    bool EditItems(wxWindow* parent);

    // The font of the buttons, as drawn and measured.
    wxFont GetButtonFont() const;
    // The size the row of buttons needs.
    wxSize GetButtonsSize() const;
    // The width of a button's panel lists.
    int GetPanelWidth(const CMenuBarItem& button) const;

    CArrayMenuBarItem m_arrItems;
    int m_nSubMenuPaddingBottom, m_nSubMenuPaddingLeft, m_nSubMenuPaddingRight, m_nSubMenuPaddingTop;
    int m_nButtonPaddingBottom, m_nButtonPaddingLeft, m_nButtonPaddingRight, m_nButtonPaddingTop;
    int m_nLinkPaddingTop, m_nLinkPaddingRight, m_nLinkPaddingBottom, m_nLinkPaddingLeft;
    int m_nAnimation; // 0 at once, 1 fading
    int m_nButtonIconIndex;
    int m_nSubMenuIconIndex;
    int m_nButtonSpacing;
    int m_nButtonIconOffset; // from the left edge, or below 0 from the right
    bool m_bButtonBold, m_bButtonItalic, m_bButtonUnderline;
    bool m_bCategoryBold, m_bCategoryItalic, m_bCategoryUnderline;
    bool m_bLinkBold, m_bLinkItalic, m_bLinkUnderline;
    bool m_bUseActiveStateStyle;

    // The theme look, read by UpdateFromStyle; never stored or copied.
    wxColour m_colThemeBorder;
    int m_nThemeBorderWidth;
    int m_nThemeBorderStyle;
    wxString m_strThemeBackgroundImage;
    wxColour m_colThemeBackground;
    wxString m_strThemeBackgroundPositionX;
    wxString m_strThemeBackgroundPositionY;
    wxString m_strThemeBackgroundRepeat;
    wxString m_strThemeIconFile;
    int m_nIconLeft, m_nIconTop, m_nIconRight, m_nIconBottom;

private:
    void DrawButton(wxDC* dc, const wxRect& rect, const wxString& caption, bool hasSubMenu);
    void CopyLinkedFiles(wxString& folder, CMenuBarItem& node);

    CBriselSimpleImage m_BackgroundPainter;
    wxBitmap m_IconBitmap;
    bool m_bIconTried = false;
};
