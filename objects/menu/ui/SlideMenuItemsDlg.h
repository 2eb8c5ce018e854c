// CSlideMenuItemsDlg: the folders (headers) and links (items) of a slide
// menu as a tree: add a header (CSlideMenuAddHeaderDlg) or an item
// (CMenuBarAddItemDlg), edit, remove, move up or down among its siblings.
// The opener hands in a copy of the menu's tree, calls OnInitDialog, shows
// the dialog and, after OK, calls OnOK and takes m_items back. Nodes the
// user did not touch come back with every field as they went in.
#pragma once

#include "model/MenuBarItem.h"

#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/treebase.h>

class wxTreeCtrl;

class CBriselDoc;
class CBriselPageItem;

class CSlideMenuItemsDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CSlideMenuItemsDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int DialogId = 10044;
    static constexpr int TreeId = 11027;
    static constexpr int AddHeaderId = 11148;
    static constexpr int AddItemId = 11147;
    static constexpr int EditId = 11000;
    static constexpr int RemoveId = 11152;
    static constexpr int MoveUpId = 11153;
    static constexpr int MoveDownId = 11154;

    CSlideMenuItemsDlg() = default;
    CSlideMenuItemsDlg(wxWindow* parent, wxWindowID id = DialogId, const wxString& caption = _("Slide Menu Items"),
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // Builds the tree from m_items, every node expanded, the root selected.
    void OnInitDialog();
    // Builds m_items from the tree.
    void OnOK();

    // The first "Item%d" no label below the root holds, ignoring case.
    wxString GetUniqueMenuName() const;
    bool FindName(const wxString& name, const wxTreeItemId& node) const;
    // Whether node stands for a folder (its URL is "PARENT").
    bool IsHeader(const wxTreeItemId& node) const;

    void OnAddHeaderClick(wxCommandEvent& event);
    void OnAddItemClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnMoveUpClick(wxCommandEvent& event);
    void OnMoveDownClick(wxCommandEvent& event);

    wxTreeCtrl* m_treeCtrl = nullptr;
    CBriselDoc* m_document = nullptr;
    CBriselPageItem* m_pageItem = nullptr;
    CArrayMenuBarItem m_items;
    wxTreeItemId m_rootId;

private:
    void InsertItem(const wxTreeItemId& parent, const CMenuBarItem& item);
    void BuildMenuArray(const wxTreeItemId& node, CArrayMenuBarItem& into) const;
    // Moves node with its branch under newParent after the child after
    // (first when empty), when the level rule allows it: an item only under
    // a header, a header only under the root.
    wxTreeItemId MoveBranch(const wxTreeItemId& node, const wxTreeItemId& newParent, const wxTreeItemId& after);
};
