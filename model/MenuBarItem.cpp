/*
 * Stores and loads a menu tree depth first, each node's texts and child count ahead of its
 * children, and replaces text by the same kind of walk. Loading checks depth, count and archive
 * state before going deeper.
 */
#include "model/MenuBarItem.h"

#include "core/wxSerialize.h"
#include "model/BriselDoc.h"

#include <wx/arrimpl.cpp>

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(CMenuBarItem, wxObject);
WX_DEFINE_OBJARRAY(CArrayMenuBarItemBase);

CMenuBarItem::CMenuBarItem() = default;

void CMenuBarItem::Serialize(wxSerialize& ar)
{
    SerializeTree(ar, 0);
}

void CMenuBarItem::SerializeTree(wxSerialize& ar, int depth)
{
    if (ar.IsStoring())
    {
        ar << m_strText << m_strURL << m_strTarget << m_strExtra << m_strName;
        ar << static_cast<int>(m_arrChildren.GetCount());
        for (size_t i = 0; i < m_arrChildren.GetCount(); ++i)
            m_arrChildren[i].SerializeTree(ar, depth + 1);
        return;
    }

    ar >> m_strText >> m_strURL >> m_strTarget >> m_strExtra >> m_strName;
    m_arrChildren.DoEmpty();
    int count = 0;
    ar >> count;
    if (count <= 0 || !ar.IsOk())
        return;
    // Tested only once the item is known to have children, so a leaf at depth 256 still loads.
    if (depth >= MaxStoredDepth)
    {
        ar.ReportRecordTooLarge();
        return;
    }
    // Checked against the smallest possible item before any child is allocated.
    if (!ar.CheckCount(count, MinStoredBytes))
        return;
    for (int i = 0; i < count && ar.IsOk(); ++i)
    {
        // Read straight into the node that the list keeps, so a sub-tree is
        // never copied on its way up.
        std::unique_ptr<CMenuBarItem> child(new CMenuBarItem);
        child->SerializeTree(ar, depth + 1);
        // The child that failed is freed with its unique_ptr, while siblings read before it stay
        // in the list.
        if (!ar.IsOk())
            break;
        m_arrChildren.Add(child.release());
    }
}

int ReplaceText(CMenuBarItem* item, const wxString& find, const wxString& replace, bool matchCase, bool wholeWord)
{
    if (!item)
        return 0;
    int count = ReplaceWithOptions(item->m_strText, find, replace, wholeWord, matchCase);
    for (size_t i = 0; i < item->m_arrChildren.GetCount(); ++i)
        count += ReplaceText(&item->m_arrChildren[i], find, replace, matchCase, wholeWord);
    return count;
}
