// CWebjQueryMenu: the menu bar's item tree published as a jQuery UI menu,
// standing on the page or opening at the pointer as a context menu, in the
// page's jQuery UI theme. It keeps the menu bar's record and adds its own
// font, mode and sub-menu icon; the canvas shows the top-level items in the
// theme's colours, read by UpdateFromStyle. Registered under its class name.
#pragma once

#include "imaging/BriselSimpleImage.h"
#include "objects/menu/WebMenuBar.h"

class CWebjQueryMenu : public CWebMenuBar
{
    wxDECLARE_DYNAMIC_CLASS(CWebjQueryMenu);

public:
    static constexpr int ToolId = 16085;

    CWebjQueryMenu();
    explicit CWebjQueryMenu(const wxRect& rect);
    ~CWebjQueryMenu() override;

    void CommonConstruct();
    void Initialize(const wxString& family, int size);

    wxString GetName() override;
    // Published without the menu bar script, raised as a menu bar is.
    unsigned GetPageRoles() override { return RoleRaised; }
    int GetImageIndex() override;
    void IncludeResource(wxArrayString& files) override;
    bool IncludeTheme() override;
    void IncludeFonts(wxArrayString& fonts) override;
    void SetDefaultFont(wxString& family, int size, wxColour colour) override;
    void ReplaceFontName(wxString& oldName, wxString& newName) override;
    void ReplaceFontSize(int oldSize, int newSize) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    void GetGeneratedImageNames(wxArrayString& names) override;
    void ResetUniqueName() override;
    bool CopyObjectSpecificFiles(wxString& folder, bool onlyModified) override;
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;
    // The paddings are the menu's own, inside its wrapper, which covers the
    // object's box.
    wxSize GetLayoutElementSize(const wxRect& box) override;
    wxString GetBeforeStylesHTML() override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void FreeMemory() override;
    void UpdateFromStyle() override;
    void UpdateFromTheme(const wxString& folder);

    wxFont GetMenuFont() const;
    int GetItemHeight() const;
    int GetBoxWidth(const CMenuBarItem& item, const wxFont& font) const;
    void GetMaxWidth(CMenuBarItem* item, int& width, const wxFont& font, int depth) const;
    void BuildMenuEx(CMenuBarItem* item, wxString& html, bool nested, int depth);

    bool m_FontBold;
    bool m_FontItalic;
    bool m_FontUnderline;
    int m_SubMenuIcon;
    int m_MenuMode; // 0 standard, 1 context

    wxColour m_ThemeBorderColor;
    int m_ThemeBorderWidth;
    int m_ThemeBorderStyle;
    wxString m_ThemeBackgroundImage;
    wxColour m_ThemeBackgroundColor;
    wxString m_ThemeBackgroundPositionX;
    wxString m_ThemeBackgroundPositionY;
    wxString m_ThemeBackgroundRepeat;
    wxString m_SubMenuIconSheet;
    int m_SubMenuIconLeft, m_SubMenuIconTop, m_SubMenuIconRight, m_SubMenuIconBottom;

private:
    CBriselSimpleImage m_ThemeBackgroundPicture;
    wxBitmap m_SubMenuIconBitmap;
    bool m_bIconTried = false;
};
