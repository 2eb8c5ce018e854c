// The page object behind one row of the object manager's tree. The row does
// not own the object; the tree deletes the item data with its row.
#pragma once

#include <wx/treebase.h>

class CBriselObject;

class CBriselObjectItemData : public wxTreeItemData
{
public:
    explicit CBriselObjectItemData(CBriselObject* object) : m_pObject(object) {}
    CBriselObject* m_pObject;
};
