/*
 * Saves and loads a tree of files and folders by recursion: SerializeTree handles one item and its
 * child count, then each child one level deeper. When a read fails, ar.IsOk() ends the loops on
 * the way back up.
 */
#include "model/FileItem.h"

#include "core/wxSerialize.h"
#include "model/BriselDoc.h"

#include <wx/arrimpl.cpp>

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(CFileItem, wxObject);
WX_DEFINE_OBJARRAY(CArrayFileItemBase);

CFileItem::CFileItem() = default;

void CFileItem::Serialize(wxSerialize& ar)
{
    SerializeTree(ar, 0);
}

void CFileItem::SerializeTree(wxSerialize& ar, int depth)
{
    if (ar.IsStoring())
    {
        ar << m_strName;
        CBriselDoc::SerializeProjectFileName(ar, m_strPath);
        ar << m_bFolder;
        ar << static_cast<int>(m_arrChildren.GetCount());
        for (size_t i = 0; i < m_arrChildren.GetCount(); ++i)
            m_arrChildren[i].SerializeTree(ar, depth + 1);
        return;
    }

    ar >> m_strName;
    CBriselDoc::SerializeProjectFileName(ar, m_strPath);
    ar >> m_bFolder;
    // Emptied before the count is read, so an early return leaves no old children.
    m_arrChildren.DoEmpty();
    int count = 0;
    ar >> count;
    if (count <= 0 || !ar.IsOk())
        return;
    // The root is depth 0; an item at depth 256 loads only if it has no children.
    if (depth >= MaxStoredDepth)
    {
        ar.ReportRecordTooLarge();
        return;
    }
    if (!ar.CheckCount(count, MinStoredBytes))
        return;
    for (int i = 0; i < count && ar.IsOk(); ++i)
    {
        // Read straight into the node that the list keeps, so a sub-tree is
        // never copied on its way up.
        std::unique_ptr<CFileItem> child(new CFileItem);
        child->SerializeTree(ar, depth + 1);
        if (!ar.IsOk())
            break;
        // The list takes ownership here; a child whose read failed is deleted by the unique_ptr
        // instead.
        m_arrChildren.Add(child.release());
    }
}
