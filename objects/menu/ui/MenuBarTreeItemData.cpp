/*
 * Carries a menu item's fields along with a tree node and moves nodes about. A wxTreeCtrl has no
 * call to give a node another parent, so MoveTreeBranch builds a copy at the new place, calls
 * itself to bring the children over and deletes the old node; old ids of the moved branch are
 * invalid afterwards.
 */
#include "objects/menu/ui/MenuBarTreeItemData.h"

#include "model/MenuBarItem.h"

#include <wx/treectrl.h>

#include <vector>

CMenuBarTreeItemData::CMenuBarTreeItemData(const CMenuBarItem& item)
    : m_strText(item.m_strText), m_strName(item.m_strName), m_strURL(item.m_strURL), m_strTarget(item.m_strTarget),
      m_strExtra(item.m_strExtra)
{
}

void CMenuBarTreeItemData::CopyTo(CMenuBarItem& item) const
{
    item.m_strText = m_strText;
    item.m_strName = m_strName;
    item.m_strURL = m_strURL;
    item.m_strTarget = m_strTarget;
    item.m_strExtra = m_strExtra;
}

wxTreeItemId MoveTreeBranch(wxTreeCtrl* tree, const wxTreeItemId& item, const wxTreeItemId& newParent,
                            wxTreeItemId after, bool firstUnderSameParent, bool append)
{
    if (!tree || !item.IsOk() || !newParent.IsOk())
        return wxTreeItemId();
    if (item == newParent)
        return item;
    if (firstUnderSameParent && tree->GetItemParent(item) == newParent)
        after = wxTreeItemId();
    // A branch is never moved below itself.
    for (wxTreeItemId up = newParent; up.IsOk(); up = tree->GetItemParent(up))
    {
        // Without this walk up to the root, the copy could be made inside the very branch that is
        // deleted at the end.
        if (up == item)
            return wxTreeItemId();
    }
    // after must be a child of newParent other than item itself.
    if (after.IsOk() && (after == item || tree->GetItemParent(after) != newParent))
        after = wxTreeItemId();

    // The tree deletes a node's data with the node, so the new node needs a copy of its own.
    CMenuBarTreeItemData* data = dynamic_cast<CMenuBarTreeItemData*>(tree->GetItemData(item));
    CMenuBarTreeItemData* copy = data ? new CMenuBarTreeItemData(*data) : nullptr;
    const int image = tree->GetItemImage(item);
    const wxString label = tree->GetItemText(item);
    wxTreeItemId moved;
    if (append)
        moved = tree->AppendItem(newParent, label, image, image, copy);
    else if (after.IsOk())
        moved = tree->InsertItem(newParent, after, label, image, image, copy);
    else
        moved = tree->PrependItem(newParent, label, image, image, copy);
    // Collected first, because each recursive move deletes a child and would upset the walk by
    // cookie.
    std::vector<wxTreeItemId> children;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk(); child = tree->GetNextChild(item, cookie))
        children.push_back(child);
    for (const wxTreeItemId& child : children)
        MoveTreeBranch(tree, child, moved, wxTreeItemId(), true, true);
    // The children have been moved by now, so only the old node itself is left to delete.
    tree->Delete(item);
    return moved;
}
