// CWebGoMenu: a site's links as a drop-down list, opened at once when a link
// is chosen or by a Go button beside the list. Its links are menu-item
// strings (objects/menu/MenuItemString.h), of which it uses the text, the
// URL and the target, edited in the items dialog of the navigation bar.
// Published as a form whose list and button call the site script's
// OnGoMenuFormLink. Registered under its class name, which the project file
// stores.
#pragma once

#include "objects/BriselObject.h"

#include <wx/arrstr.h>

class wxPropertyGrid;
class wxWindow;

class CWebGoMenu : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebGoMenu);

public:
    static constexpr int ToolId = 16034;
    // More items than this come only from damaged files.
    static constexpr int MaxStoredItems = 10000;

    CWebGoMenu();
    explicit CWebGoMenu(const wxRect& rect);
    ~CWebGoMenu() override;

    void CommonConstruct();

    wxString GetName() override;
    // The page writes the go menu script.
    unsigned GetPageRoles() override { return RoleGoMenu; }
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    wxString GetURLItemName(int index) override;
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
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    void WriteHTMLCode(CPageBuffer& out, bool dialog) override;
    // The list and the button draw their borders inside the wrapper, which
    // covers the object's box.
    int GetBoxBorderWidth() override { return 0; }
    wxString GetCSS() override;

    // The font of the list and the button.
    wxFont GetMenuFont() const;
    // The width of the Go button: its text with a blank either side, and a
    // tenth more, plus the border; 0 without the button.
    int GetButtonWidth();
    // The size the menu needs at least: one line of its list, the button's width.
    wxSize GetMinimumSize();
    // Opens the items dialog; true after OK, with the items replaced.
    bool EditItems(wxWindow* parent);
    void PropertyGridCleanup(wxPropertyGrid* grid);

    wxArrayString m_arrItems;
    bool m_bShowButton;
    wxString m_strButtonText;
    wxString m_strInitialText;
    bool m_bBold, m_bItalic, m_bUnderline;
};
