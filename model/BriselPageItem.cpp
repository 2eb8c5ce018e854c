#include "model/BriselPageItem.h"

#include "core/wxSerialize.h"

wxIMPLEMENT_DYNAMIC_CLASS(CBriselPageItem, wxObject);

CBriselPageItem::CBriselPageItem()
{
    m_Page.m_pPageItem = this;
}

CBriselPageItem::~CBriselPageItem()
{
    for (CBriselPageItem* child : m_arrChildren)
        delete child;
    m_arrChildren.clear();
}

wxString CBriselPageItem::GetDisplayName()
{
    return m_strName;
}

wxString CBriselPageItem::GetName()
{
    // TODO(doc): the name with the current breakpoint
    return m_strName;
}

int CBriselPageItem::GetImageIndex()
{
    // TODO(doc): icons of unpublished pages and folders
    if (m_bExternalFile)
        return 4;
    return m_bFolder ? 2 : 1;
}

// The page item record (Serialize) is written and read with the document
// record, in BriselDocFile.cpp.
