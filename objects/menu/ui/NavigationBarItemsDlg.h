// CNavigationBarItemsDlg: the one editor of a flat list of menu items
// ("Menu Items"), for the navigation bar, the text menu, the go menu and the
// menus built on the navigation bar. A two-column list (the item's text and
// a readable form of its link) with Add, Edit, Remove, Move Up and Move
// Down; one item is edited in CMenuBarAddItemDlg.
//
// The opener sets the document, the page and the menu-item strings in
// m_arrItems, calls OnInitDialog, shows the dialog and, after OK, calls
// OnOK and takes m_arrItems back. The rows hold copies, so Cancel leaves
// the opener's items as they were. Strings are read and written through
// MenuItemString: a "|" typed into a caption or link keeps its fields.
#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/intl.h>

#include <vector>

class wxListCtrl;
class wxMouseEvent;

class CBriselDoc;
class CBriselPageItem;

class CNavigationBarItemsDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CNavigationBarItemsDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int DialogId = 10126;
    static constexpr int ListId = 11027;
    static constexpr int AddId = 11151;
    static constexpr int EditId = 11000;
    static constexpr int RemoveId = 11152;
    static constexpr int MoveUpId = 11153;
    static constexpr int MoveDownId = 11154;

    CNavigationBarItemsDlg() = default;
    CNavigationBarItemsDlg(wxWindow* parent, wxWindowID id = DialogId, const wxString& caption = _("Menu Items"),
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();
    void OnInitDialog();
    void OnOK();
    // The first "Button %d" no row's text is, compared exactly.
    wxString GetUniqueMenuName() const;
    // The link as column 1 shows it.
    wxString GetDisplayURL(const wxString& url) const;

    void OnAddClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnMoveUpClick(wxCommandEvent& event);
    void OnMoveDownClick(wxCommandEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    wxArrayString m_arrItems;
    wxListCtrl* m_pList = nullptr;

private:
    long Selected() const;
    void ShowRow(long row);
    void Swap(long row, long other);
    // Opens the item dialog on fields (text, URL, target edited); true after OK.
    bool EditItem(wxArrayString& fields, const wxString& caption);

    // The rows' five fields, in row order.
    std::vector<wxArrayString> m_rows;
};
