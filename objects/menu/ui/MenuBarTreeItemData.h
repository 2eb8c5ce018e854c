// CMenuBarTreeItemData: the menu item a node of a menu editor's tree stands
// for (its text, name, link, target and extra setting), owned by the tree.
// MoveTreeBranch moves a node with its whole branch within such a tree.
#pragma once

#include <wx/string.h>
#include <wx/treebase.h>

class wxTreeCtrl;
class CMenuBarItem;

class CMenuBarTreeItemData : public wxTreeItemData
{
public:
    CMenuBarTreeItemData() = default;
    CMenuBarTreeItemData(const wxString& text, const wxString& name, const wxString& url, const wxString& target,
                         const wxString& extra = wxString())
        : m_strText(text), m_strName(name), m_strURL(url), m_strTarget(target), m_strExtra(extra)
    {
    }
    // The node of an item: every field but the sub-items.
    explicit CMenuBarTreeItemData(const CMenuBarItem& item);
    // Copies the fields into item; its sub-items are left alone.
    void CopyTo(CMenuBarItem& item) const;

    wxString m_strText;
    wxString m_strName;
    wxString m_strURL;
    wxString m_strTarget;
    // Kept for the menu kinds that store a setting there (titles of the
    // add-on menus): editing the tree never loses it.
    wxString m_strExtra;
};

// Moves item with its whole branch below newParent: as its last child when
// append is true, else right after the child after (first when after is
// empty). With firstUnderSameParent, a move within the same parent ignores
// after and puts the item first. Answers the moved node at its new place,
// item itself when it is newParent, or an empty id when nothing moved
// (either id empty, or newParent inside item's own branch). The node keeps
// its label, image, data and children in order.
wxTreeItemId MoveTreeBranch(wxTreeCtrl* tree, const wxTreeItemId& item, const wxTreeItemId& newParent,
                            wxTreeItemId after, bool firstUnderSameParent, bool append);
