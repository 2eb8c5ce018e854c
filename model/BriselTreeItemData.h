// The data of every tree-control node that stands for a site-tree item.
#pragma once

#include <wx/treebase.h>

class CBriselPageItem;

class CBriselTreeItemData : public wxTreeItemData
{
public:
    explicit CBriselTreeItemData(CBriselPageItem* item) : m_pPageItem(item) {}

    CBriselPageItem* m_pPageItem; // not owned
};
