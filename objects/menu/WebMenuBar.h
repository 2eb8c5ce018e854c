// CWebMenuBar: a drop-down menu bar of nested items. On the canvas it shows
// its top-level items as a row or a column of text buttons or of stretched
// button pictures and sizes itself to them; in the page it is a hidden
// nested list that our menu script (jscookmenu.js) turns into the menu,
// styled by a shipped theme (resources/menubar/<Theme>/) or, for "User
// Defined", by a style sheet made from its four item styles, which can take
// their colours from the page's jQuery UI theme. Registered under its class
// name, which the project file stores.
//
// The style index s of the per-state settings: 0 item, 1 item under the
// mouse, 2 sub item, 3 sub item under the mouse.
#pragma once

#include "model/MenuBarItem.h"
#include "objects/BriselObject.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <memory>

class wxPropertyGrid;
class wxWindow;

struct CMenuBarFont
{
    wxString m_FontName = wxS("Arial");
    bool m_Bold = false;
    bool m_Underline = false;
    bool m_Italic = false;
};

class CWebMenuBar : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebMenuBar);

public:
    // The menu's wrapper is as wide and as high at a breakpoint as the
    // canvas shows it there; the menu fills its wrapper.
    bool TakesLayoutSize() override { return true; }
    static constexpr int ToolId = 16035;
    // The theme name of the bar's own style, stored untranslated.
    static const char* const UserDefined;
    // The text of a separator item.
    static const char* const SeparatorText;
    enum EBackgroundMode
    {
        ModeSolid = 0,
        ModeImage = 1,
        ModeTransparent = 2,
        ModeButtonImage = 3
    };

    CWebMenuBar();
    explicit CWebMenuBar(const wxRect& rect);
    ~CWebMenuBar() override;

    void CommonConstruct();
    static void MakeDefaultTree(CArrayMenuBarItem& items);
    void Initialize(const wxString& family, int size);

    wxString GetName() override;
    // The page writes the menu bar script.
    unsigned GetPageRoles() override { return RoleMenuBar | RoleRaised; }
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    int GetURLCount() override;
    static int GetURLCount(CMenuBarItem* item);
    CMenuBarItem* GetMenuBarItem(int number, int& counter, CMenuBarItem* start);
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    wxString GetURLItemName(int index) override;
    void IncludeFonts(wxArrayString& fonts) override;
    void SetDefaultFont(wxString& family, int size, wxColour colour) override;
    void ReplaceColor(wxColour oldColour, wxColour newColour, int kind) override;
    void ReplaceFontName(wxString& oldName, wxString& newName) override;
    void ReplaceFontSize(int oldSize, int newSize) override;
    void ReplaceText(wxString& find, wxString& replace, bool matchCase, bool wholeWord) override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    // The box the items need, as the canvas fits the bar around them.
    wxSize GetItemsSize();
    // In a layout whose box is narrower than the items need, the items
    // share the box and their texts wrap.
    wxString GetBreakPointCSS(int width, int height, int maxWidth, int orientation) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    // The entries of the Layout row (horizontal, vertical) and of each
    // style's Background Mode row, which the reading keeps.
    static constexpr int LayoutCount = 2;
    static constexpr int BackgroundModeCount = 4;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    void ResetUniqueName() override;
    void GetGeneratedImageNames(wxArrayString& names) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool onlyModified) override;
    wxString GetPublishError() const override { return m_strPublishError; }
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;
    wxString GetBeforeStylesHTML() override;
    wxString GetCSS() override;
    void FreeMemory() override;
    void UpdateFromStyle() override;

    // ---- Themes --------------------------------------------------------------------

    // "User Defined" in the language shown.
    static wxString UserDefinedLabel();
    // The stored form of a theme name: "User Defined" for any translation
    // of it the program ships (and the old German name), else unchanged.
    static wxString StoredThemeName(const wxString& name);
    // Whether a name is a shipped theme: an identifier naming a folder
    // directly inside the "menubar" resources folder.
    static bool IsThemeFolder(const wxString& name);
    // The shipped themes, in folder listing order.
    static wxArrayString GetThemeNames();
    // Whether the bar publishes a shipped theme (else its own style).
    bool UsesTheme() const;
    // Reads the theme's "themedata.ini" into the item style and, when the
    // grid holds the rows, shows the values there.
    void LoadThemeData(wxPropertyGrid* grid);
    // The same from a file, for the rows' owner and for tests.
    void LoadThemeDataFrom(const wxString& path);
    // Takes the colours from a jQuery UI theme folder (both sheets needed).
    void UpdateFromTheme(const wxString& folder);
    void PropertyGridCleanup(wxPropertyGrid* grid);

    // ---- Canvas --------------------------------------------------------------------

    void LoadButtonImage();
    void DrawButtons(wxDC* dc, wxRect& rect);
    wxFont GetItemFont() const;
    // The width of one button and the picture's height, as published.
    wxSize GetPublishedButtonSize();

    // ---- Page code -----------------------------------------------------------------

    // The name as a script identifier and class prefix part.
    wxString GetScriptName() const;
    // The class prefix of the bar's markup.
    wxString GetClassPrefix() const;
    void BuildMenu(CMenuBarItem* item, wxString& html, int depth);
    void CopyLinkedFiles(wxString& folder, CMenuBarItem* item, int depth);
    void UpdateFont(const wxString& path);
    wxString GetDefaultStyleSheet();
    // The script that builds the menu from the hidden list.
    wxString GetSetupScript();
    // The published button picture names, assigned when needed.
    wxString GetButtonFileName(bool hover);
    // Renders one button picture; written to path when save is set. The
    // rendered picture is returned (empty for a zero size).
    wxImage SaveImage(const wxString& path, int width, int height, bool hover, bool save);

    // Opens the "Menu Items" dialog; true after OK with the items replaced.
    bool EditItems(wxWindow* parent);

    CArrayMenuBarItem m_Items;
    int m_Layout;
    int m_Effect;
    int m_FontSize;
    int m_Opacity;
    wxString m_ThemeName;
    bool m_UseJQueryUITheme;
    wxColour m_TextColor[4];
    wxColour m_BackgroundColor[4];
    wxColour m_BorderColor[4];
    CMenuBarFont m_Font[4];
    wxString m_BackgroundImage[4];
    int m_BackgroundMode[4];
    int m_BorderWidth[4];
    int m_ItemPadding[4];    // left, top, right, bottom
    int m_SubItemPadding[4]; // left, top, right, bottom
    int m_ItemTextAlign;
    int m_SubItemTextAlign;
    wxString m_ButtonImage;
    wxString m_ButtonImageHover;
    wxString m_PublishedButtonImage;
    wxSize m_ButtonSize;
    int m_SubMenuDirection;
    bool m_ReservedFlag;
    wxString m_ReservedText;

    wxImage m_ItemBackgroundCache;
    wxImage m_ButtonImageCache;
    wxBitmap m_ButtonBitmap;
    std::unique_ptr<wxBitmap> m_ButtonSourceBitmap;

protected:
    // The copy of the stored members, for Clone.
    void CopyMenuBarMembers(CWebMenuBar* clone) const;
    // The base members that identify this object, after the copy was added.
    void CopyIdentity(CWebMenuBar* clone) const;

    wxString m_strPublishError;
};
