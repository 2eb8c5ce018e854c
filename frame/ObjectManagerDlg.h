// CObjectManagerDlg: the "ObjectManager" pane. Shows the current page's
// objects as a tree, the page as its root, the objects in drawing order,
// the objects of a container nested under it and hidden ones in grey.
// Selecting a row selects its object on the canvas and the reverse. Its
// toolbar and context menu delete the object of the selected row through
// the canvas's delete path, change its place in the stacking order and
// toggle its visibility.
//
// The panel holds no copy of the page: RebuildRows rebuilds them whenever
// the page's objects changed.
#pragma once

#include <wx/panel.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>

class wxAuiToolBar;

class CBriselDoc;
class CBriselObject;
class CBriselPageItem;
class CMainFrame;

class CObjectManagerDlg : public wxPanel
{
public:
    CObjectManagerDlg() = default;
    CObjectManagerDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxRESIZE_BORDER);
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxRESIZE_BORDER);

    // Rebuilds the tree from the current page, keeping the selected object
    // selected. Nothing happens while the pane is hidden, without a page or
    // while the document closes.
    void RebuildRows(bool force);
    // Selects the object's row (the root for null) and scrolls to it.
    void SelectObject(CBriselObject* object);
    // The root row's text, after the current page was renamed.
    void UpdatePageName(const wxString& name);
    // Deletes every row.
    void Clear();

    void SetDocument(CBriselDoc* doc) { m_pDoc = doc; }
    CBriselDoc* GetDocument() const { return m_pDoc; }
    wxTreeCtrl* GetTree() const { return m_pTree; }
    wxAuiToolBar* GetToolBar() const { return m_pToolBar; }
    // The row showing object below parent, depth first; invalid when none.
    wxTreeItemId FindItem(const wxTreeItemId& parent, CBriselObject* object) const;
    // The object of the selected row; null for none or the root.
    CBriselObject* GetSelectedObject() const;

    // Where the toolbar's and the context menu's commands go.
    void OnDelete(wxCommandEvent& event);
    void OnProperties(wxCommandEvent& event);
    void OnMoveForward(wxCommandEvent& event);
    void OnMoveBack(wxCommandEvent& event);
    void OnMoveToFront(wxCommandEvent& event);
    void OnMoveToBack(wxCommandEvent& event);
    void OnShowHide(wxCommandEvent& event);
    // Colours row and the rows below it as their objects are shown or hidden.
    void ColourRows(const wxTreeItemId& row);
    void OnUpdateDelete(wxUpdateUIEvent& event);
    void OnUpdateMove(wxUpdateUIEvent& event);
    void OnUpdateShowHide(wxUpdateUIEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnSelectionChanged(wxTreeEvent& event);

    // The context menu the panel shows (the caller owns it).
    wxMenu* CreateContextMenu() const;

    static const wxColour s_hiddenColour;

private:
    void CreateControls();
    CMainFrame* GetFrame() const;
    // The object of the selected row when it is on the current page.
    CBriselObject* GetActionObject(CBriselPageItem** item) const;
    void ShowObjects(CBriselPageItem* item);
    void ShowChildObjects(CBriselPageItem* item, CBriselObject* object, wxTreeItemId& row, int depth);
    void Restack(wxCommandEvent& event);

    CBriselDoc* m_pDoc = nullptr;
    wxTreeCtrl* m_pTree = nullptr;
    wxAuiToolBar* m_pToolBar = nullptr;
    bool m_bBusy = false;
    bool m_bRestoring = false;

    wxDECLARE_DYNAMIC_CLASS(CObjectManagerDlg);
    wxDECLARE_EVENT_TABLE();
};
