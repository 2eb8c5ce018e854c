// CSiteManagerDlg: the main window's "SiteManager" pane. A toolbar over the
// site tree: one root for the web site and below it the project's pages,
// folders and external files in their order and nesting.
//
// The document owns the site and the panel its picture: the tree is filled
// from the document when the document says its site tree is new
// (CBriselUi::SiteTreeChanged). Commands that make or delete items (new
// page, folder, external file, clone, remove, page from template) are the
// main window's, which change the document and the tree together; the
// panel forwards them. The moves, sorting and drag and drop change the tree
// first, then the document takes over the structure the tree shows
// (CBriselDoc::ApplyMovedPages), so both stay equal.
#pragma once

#include "model/BriselDoc.h"

#include <wx/panel.h>
#include <wx/treectrl.h>

#include <vector>

class CBriselPageItem;
class CMainFrame;
class wxAuiToolBar;
class wxMenu;

class CSiteManagerDlg : public wxPanel
{
    wxDECLARE_DYNAMIC_CLASS(CSiteManagerDlg);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_TOOLBAR = 10004,
        ID_SITE_TREE = 10005,
    };

    // The main window's panel (the parent of its site tree), or null.
    static CSiteManagerDlg* Of(CMainFrame* frame);

    CSiteManagerDlg() = default;
    CSiteManagerDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void CreateControls();

    // Asks for a new name of the node's item and gives it. Nothing for an
    // invalid node or the root.
    void RenameItem(const wxTreeItemId& item);
    // Why typed cannot rename node (empty when it can), with the name it
    // would take, cleaned for a file name.
    wxString RefuseRename(const wxTreeItemId& node, const wxString& typed, wxString& name);
    // Moves item with its whole branch below newParent, right after
    // previous (first when previous is invalid) or, with append, last.
    // Refused (invalid id, nothing changed) when newParent lies in item's
    // own branch or already has another child of the same name ignoring
    // case. Returns the node that now stands for the item (item itself
    // when it equals newParent). The document is not touched.
    wxTreeItemId MoveTreeBranch(const wxTreeItemId& item, const wxTreeItemId& newParent,
                                const wxTreeItemId& previous, bool drop, bool append);
    // Whether a child of parent other than item is labelled name, ignoring
    // case; an invalid parent means item's parent.
    bool FindName(const wxTreeItemId& item, const wxString& name, wxTreeItemId parent);
    // Sets the not-published flag of the node's page and of its branch
    // (an external file's branch excepted), with the matching images.
    void SetDontPublish(const wxTreeItemId& item, bool dontPublish);

    // The structural commands, as the toolbar, the menu and a drop run them.
    void MoveUp();
    void MoveDown();
    void MoveLeft();
    void MoveRight();
    void SortAlphabetically();
    // Drops the dragged node onto target as the tree's end-drag does.
    void DropOnto(const wxTreeItemId& dragged, const wxTreeItemId& target);

    // The context menu for the selected node, as OnContextMenu shows it.
    wxMenu* BuildContextMenu();

    // Fills tree with doc's site: the root named after the project file
    // and below it every node in order, each with its page item and icon;
    // the root expanded and selected where the tree shows it.
    static void ShowSite(wxTreeCtrl& tree, CBriselDoc& doc);
    // Appends the nodes below parent (null: the top level) under node.
    static void ShowPages(wxTreeCtrl& tree, CBriselDoc& doc, CBriselPageItem* parent, const wxTreeItemId& node);
    // The nodes tree shows below its root, in order and nesting.
    static std::vector<CBriselDoc::SShownPage> ShownPages(const wxTreeCtrl& tree);

    // The name a typed text gives a page, folder or file: the characters a
    // file name cannot hold replaced by "_"; empty when nothing usable is
    // left ("", ".", "..").
    static wxString CleanName(const wxString& typed);

    CBriselDoc* m_Doc = nullptr;
    wxTreeCtrl* m_SiteTree = nullptr;
    wxAuiToolBar* m_ToolBar = nullptr;

private:
    CBriselPageItem* GetPageItem(const wxTreeItemId& node) const;
    wxTreeItemId GetSelectedNode() const; // invalid for nothing or the root
    bool IsExternalFileNode(const wxTreeItemId& node) const;
    bool IsFolderNode(const wxTreeItemId& node) const; // the root counts as a folder
    // Sets the flag and the images of node and its branch.
    void ApplyDontPublish(const wxTreeItemId& node, bool dontPublish);
    // Copies the branch below source under target, first to last.
    void CopyChildren(const wxTreeItemId& source, const wxTreeItemId& target);
    // The document takes the tree's structure over; a failure is reported
    // when report is set.
    void Synchronize(bool report);

    void OnPageAdd(wxCommandEvent& event);
    void OnFolderAdd(wxCommandEvent& event);
    void OnFileAdd(wxCommandEvent& event);
    void OnPageClone(wxCommandEvent& event);
    void OnPageRemove(wxCommandEvent& event);
    void OnPageRename(wxCommandEvent& event);
    void OnMoveUp(wxCommandEvent& event);
    void OnMoveDown(wxCommandEvent& event);
    void OnMoveLeft(wxCommandEvent& event);
    void OnMoveRight(wxCommandEvent& event);
    void OnSortAlphabetically(wxCommandEvent& event);
    void OnDontPublish(wxCommandEvent& event);
    void OnDontIncludeInSiteMap(wxCommandEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnTreeItemRightClick(wxTreeEvent& event);
    void OnKeyDown(wxTreeEvent& event);
    void OnBeginDrag(wxTreeEvent& event);
    void OnEndDrag(wxTreeEvent& event);
    void OnPopupSitemapChangeFrequency(wxCommandEvent& event);
    void OnPopupSitemapPriority(wxCommandEvent& event);

    void OnUpdateDontPublish(wxUpdateUIEvent& event);
    void OnUpdateDontIncludeInSiteMap(wxUpdateUIEvent& event);
    void OnUpdatePageRemove(wxUpdateUIEvent& event);
    void OnUpdateMoveUp(wxUpdateUIEvent& event);
    void OnUpdateMoveDown(wxUpdateUIEvent& event);
    void OnUpdateMoveLeft(wxUpdateUIEvent& event);
    void OnUpdateMoveRight(wxUpdateUIEvent& event);
    void OnUpdateFolderAdd(wxUpdateUIEvent& event);
    void OnUpdateSiteOpen(wxUpdateUIEvent& event);
    void OnUpdatePageClone(wxUpdateUIEvent& event);
    void OnUpdatePopupSitemapChangeFrequency(wxUpdateUIEvent& event);
    void OnUpdatePopupSitemapPriority(wxUpdateUIEvent& event);

    bool m_Dragging = false;
    wxTreeItemId m_DragItem;
    wxTreeItemId m_DropTarget;
};
