// CWebSlideMenu: a column of folders (headers), each opening and closing
// its list of links below it when the visitor clicks or hovers the header.
// The folders are the top level of a menu item tree: a folder's URL is
// "PARENT", its target "1" when it starts open, its extra "1" when the
// visitor cannot close or open it; its children are the links. Published as
// a positioned two-level list with a short jQuery script; styled by four
// styles (header, header hover, item, item hover) whose colours can come
// from the page's jQuery UI theme. Registered under its class name, which
// the project file stores.
#pragma once

#include "model/MenuBarItem.h"
#include "objects/BriselObject.h"

#include <wx/font.h>

class wxWindow;

class CWebSlideMenu : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebSlideMenu);

public:
    static constexpr int ToolId = 16060;
    // The URL of a folder.
    static const char* const FolderURL;
    // The file version from which the theme switch, and from which the
    // current-page flag, are stored.
    static constexpr int VersionTheme = 190;
    static constexpr int VersionCurrentPage = 290;

    enum Animation
    {
        AnimationNone = 0,
        AnimationSlide = 1,
        AnimationFade = 2
    };

    CWebSlideMenu();
    explicit CWebSlideMenu(const wxRect& rect);
    ~CWebSlideMenu() override;

    void CommonConstruct();
    // The two open folders of two links each a new menu has.
    static void MakeDefaultTree(CArrayMenuBarItem& items);

    wxString GetName() override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    void IncludeResource(wxArrayString& files) override;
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
    bool CopyObjectSpecificFiles(wxString& folder, bool force) override;
    void WriteHTMLCode(CPageBuffer& out, bool publish) override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    void UpdateFromStyle() override;
    // Takes the colours from the theme folder's two style sheets; keeps
    // every colour when either is missing.
    void UpdateFromTheme(const wxString& folder);

    // The menu's own part of the record, after the object's.
    bool SerializeMenuPart(wxSerialize& ar);

    // The folders and links in the tree dialog; true after OK, with the
    // tree replaced and the object fitted to it.
    bool EditItems(wxWindow* parent);

    // The fonts of the headers and of the links, as drawn and measured.
    wxFont GetHeaderFont() const;
    wxFont GetItemFont() const;
    // The caption a folder shows (capitals when asked, a blank for none).
    wxString FolderCaption(const CMenuBarItem& folder) const;
    // The height every folder and link opened needs.
    int GetContentHeight() const;
    // The link of number index (links counted across the folders), or null.
    CMenuBarItem* FindLink(int index);

    CArrayMenuBarItem m_items;
    wxColour m_headerTextColor, m_headerBkColor, m_headerBorderColor;
    wxColour m_headerHoverTextColor, m_headerHoverBkColor, m_headerHoverBorderColor;
    wxColour m_itemTextColor, m_itemBkColor, m_itemBorderColor;
    wxColour m_itemHoverTextColor, m_itemHoverBkColor, m_itemHoverBorderColor;
    bool m_headerBold, m_headerItalic, m_headerUnderline;
    bool m_headerHoverBold, m_headerHoverItalic, m_headerHoverUnderline;
    bool m_itemBold, m_itemItalic, m_itemUnderline;
    bool m_itemHoverBold, m_itemHoverItalic, m_itemHoverUnderline;
    int m_headerPaddingLeft, m_headerPaddingRight, m_headerPaddingTop, m_headerPaddingBottom;
    int m_headerMarginLeft, m_headerMarginRight, m_headerMarginTop, m_headerMarginBottom;
    int m_itemPaddingLeft, m_itemPaddingRight, m_itemPaddingTop, m_itemPaddingBottom;
    int m_itemMarginLeft, m_itemMarginRight, m_itemMarginTop, m_itemMarginBottom;
    int m_menuFontSize;
    int m_menuBorderWidth;
    int m_animation;
    bool m_expandOnHover;
    bool m_singleExpand;
    bool m_uppercaseFolders;
    bool m_hoverCurrentPage;
    bool m_useTheme;
    // Stored and copied as a file holds them; nothing reads them.
    bool m_reservedFlag;
    int m_reservedInt1;
    int m_reservedInt2;

private:
    void CopyLinkedFiles(wxString& folder, CMenuBarItem& item);
};
