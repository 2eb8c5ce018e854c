// CMenuBarItemsDlg: edits a whole tree of menu items as a tree control: add
// an item or a separator, edit one in CMenuBarAddItemDlg, remove a branch,
// move an item up, down, out of its parent (left) or into its previous
// sibling (right), or drag it onto another. The opener hands in a copy of
// its items, calls OnInitDialog, shows the dialog and, after OK, calls OnOK
// and takes m_arrItems back. Items the user did not edit come back with
// every field as they went in.
#pragma once

#include "model/MenuBarItem.h"

#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/treebase.h>

class wxButton;
class wxTreeCtrl;
class wxTreeEvent;

class CBriselDoc;
class CBriselPageItem;

class CMenuBarItemsDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CMenuBarItemsDlg);
    wxDECLARE_EVENT_TABLE();

public:
    static constexpr int DialogId = 10126;
    static constexpr int TreeId = 11027;
    static constexpr int AddId = 11151;
    static constexpr int AddSplitId = 11155;
    static constexpr int EditId = 11000;
    static constexpr int RemoveId = 11152;
    static constexpr int MoveUpId = 11153;
    static constexpr int MoveDownId = 11154;
    static constexpr int MoveLeftId = 11156;
    static constexpr int MoveRightId = 11157;
    // The text of a separator line.
    static const char* const SeparatorText;

    CMenuBarItemsDlg() = default;
    CMenuBarItemsDlg(wxWindow* parent, wxWindowID id = DialogId, const wxString& caption = _("Menu Items"),
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // Builds the tree from m_arrItems, every branch expanded.
    void OnInitDialog();
    // Builds m_arrItems from the tree.
    void OnOK();

    void UpdateButtonState();
    // The first "Item%d" no label in the tree holds, ignoring case.
    wxString GetUniqueMenuName() const;
    bool FindName(const wxString& text, const wxTreeItemId& node) const;

    void OnAddClick(wxCommandEvent& event);
    void OnAddSplitClick(wxCommandEvent& event);
    void OnEditClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnMoveUpClick(wxCommandEvent& event);
    void OnMoveDownClick(wxCommandEvent& event);
    void OnMoveLeftClick(wxCommandEvent& event);
    void OnMoveRightClick(wxCommandEvent& event);
    void OnItemsSelChanged(wxTreeEvent& event);
    void OnBeginDrag(wxTreeEvent& event);
    void OnEndDrag(wxTreeEvent& event);

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    CArrayMenuBarItem m_arrItems;
    wxTreeCtrl* m_pTree = nullptr;
    wxTreeItemId m_RootItem;

private:
    void InsertItem(const wxTreeItemId& parent, const CMenuBarItem& item);
    void BuildMenuArray(const wxTreeItemId& node, CArrayMenuBarItem& into) const;
    // Appends a node for a new item below the selection (the root when
    // nothing is selected), selects it and shows it.
    void AppendNew(const wxString& text, const wxString& name, const wxString& url, const wxString& target);

    bool m_bDragging = false;
    wxTreeItemId m_DragItem;
    wxTreeItemId m_DropItem;
    wxButton* m_pMoveUp = nullptr;
    wxButton* m_pMoveDown = nullptr;
    wxButton* m_pMoveLeft = nullptr;
    wxButton* m_pMoveRight = nullptr;
};
