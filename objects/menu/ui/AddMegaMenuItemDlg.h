// CAddMegaMenuItemDlg: one button of a mega menu ("Edit Button"): its text,
// its layout and what its panel holds: categories of links in a tree (the
// column and row layouts), a list of links ("Simple Menu"), or the button's
// own single link ("Button only"). Links are edited in CMenuBarAddItemDlg.
//
// Switching the layout carries the shown view's content over: the tree's
// links become the list, the list becomes one category "Category"; in the
// tree layouts a new link goes into the chosen category, or the last, made
// when there is none, so that every link is published with its address.
#pragma once

#include "model/MenuBarItem.h"

#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/treebase.h>

#include <memory>
#include <vector>

class wxButton;
class wxChoice;
class wxListCtrl;
class wxTreeCtrl;

class CBriselDoc;
class CBriselPageItem;

class CAddMegaMenuItemDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CAddMegaMenuItemDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int DialogId = 10642;
    static constexpr int ButtonTextId = 11004;
    static constexpr int LayoutId = 11031;
    static constexpr int TreeId = 11027;
    static constexpr int ListId = 11028;
    static constexpr int AddId = 11151;
    static constexpr int EditId = 11000;
    static constexpr int RemoveId = 11152;
    static constexpr int AddCategoryId = 11155;
    static constexpr int MoveUpId = 11153;
    static constexpr int MoveDownId = 11154;

    CAddMegaMenuItemDlg() = default;
    CAddMegaMenuItemDlg(wxWindow* parent, wxWindowID id = DialogId, const wxString& caption = _("Edit Button"),
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~CAddMegaMenuItemDlg() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();
    // Fills the view of the layout from m_arrItems.
    void OnInitDialog();
    // Rebuilds m_arrItems from the view of the layout.
    void OnOK();

    void OnMenuLayoutSelected(wxCommandEvent& event);
    void OnAddChildClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnAddParentClick(wxCommandEvent& event);
    void OnMoveupClick(wxCommandEvent& event);
    void OnMovedownClick(wxCommandEvent& event);

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    wxString m_strButtonText;
    int m_nMenuLayout = 0;
    CArrayMenuBarItem m_arrItems;
    wxTreeCtrl* m_pTree = nullptr;
    wxListCtrl* m_pList = nullptr;

    static bool IsTreeLayout(int layout) { return layout < 5; }

private:
    wxTreeItemId GetRoot();
    void InsertItem(const wxTreeItemId& parent, const CMenuBarItem& item);
    void BuildMenuArray(const wxTreeItemId& node, CArrayMenuBarItem& into) const;
    wxTreeItemId AppendCategory(const wxString& text);
    // The links the tree holds, in order: those of each category, and
    // links stored beside the categories.
    void TreeLinks(CArrayMenuBarItem& links) const;
    void FillList(const CArrayMenuBarItem& links);
    void AppendRow(const CMenuBarItem& item);
    void UpdateRow(long row);
    void MakeSureButtonExists();
    void ApplyLayout();
    long SelectedRow() const;
    bool IsCategory(const wxTreeItemId& node) const;
    // Opens the item dialog; true after OK with text, link and target set.
    bool EditLink(wxString& text, wxString& link, wxString& target, bool adding, const wxString& title);

    int m_nShownLayout = 0; // the layout whose view shows the content
    std::vector<std::unique_ptr<CMenuBarItem>> m_rows;
    wxChoice* m_pLayout = nullptr;
    wxButton* m_pAdd = nullptr;
    wxButton* m_pRemove = nullptr;
    wxButton* m_pAddCategory = nullptr;
    wxButton* m_pMoveUp = nullptr;
    wxButton* m_pMoveDown = nullptr;
};
