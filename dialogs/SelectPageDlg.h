// CSelectPageDlg: the page picker, a tree of the project's pages and folders
// under the site. The caller sets the document, the page shown selected
// first, the one page that may not be chosen and whether folders may be
// chosen and external files listed, then calls OnInitDialog. After OK the
// chosen page item is m_pSelectedItem. The preset page is m_pSelectedItem
// when the caller has the item, else the first node named m_strSelectedName
// (compared ignoring case, depth first in site order).
#pragma once

#include <wx/dialog.h>
#include <wx/treebase.h>

class wxTreeCtrl;

class CBriselDoc;
class CBriselPageItem;

class CSelectPageDlg : public wxDialog
{
public:
    CSelectPageDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);
    ~CSelectPageDlg() override;

    // Builds the tree of the document's site and selects the preset page.
    void OnInitDialog();
    // Takes the node selected in the tree as the result. False, and the
    // dialog stays open, for the site's node, no selection, a folder while
    // folders may not be chosen, or the page that may not be chosen (with
    // the message to show in message).
    bool AcceptSelection(wxString& message);
    // Selects the node of item in the tree; false when it is not listed.
    bool SelectItem(CBriselPageItem* item);
    // The first node, depth first from the site's node, whose text equals
    // name ignoring case; invalid for an empty name or none.
    wxTreeItemId FindItem(const wxString& name);

    enum
    {
        ID_TREE = 11178
    };

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pSelectedItem = nullptr; // preset, and the result after OK
    wxString m_strSelectedName;                 // the preset page's name
    CBriselPageItem* m_pExcludedItem = nullptr; // the page that may not be chosen
    bool m_bAllowFolders = false;
    bool m_bShowExternalFiles = false;
    wxTreeCtrl* m_pTree = nullptr;

private:
    void AddChildren(const wxTreeItemId& node, CBriselPageItem* parent);
    wxTreeItemId FindNode(const wxTreeItemId& node, CBriselPageItem* item);
    void OnOK(wxCommandEvent& event);
};
