/*
 * Gives a new blog item its date and moves items to and from a record, using the same field order
 * in both directions.
 */
#include "objects/blog/BlogItem.h"

#include "core/wxSerialize.h"

#include <wx/arrimpl.cpp>

wxIMPLEMENT_DYNAMIC_CLASS(CBlogItem, wxObject);
// This macro needs arrimpl.cpp and the whole CBlogItem class above it, because it generates code
// that copies and deletes items.
WX_DEFINE_OBJARRAY(CArrayBlogItemBase);

namespace
{
// Written ahead of every item; readers skip it.
const int kBlogItemMarker = 100;
} // namespace

CBlogItem::CBlogItem() : m_dtDate(wxDateTime::Now())
{
}

void CBlogItem::Serialize(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        ar << kBlogItemMarker << m_strSubject << m_strText << m_strLink << m_strImage << m_dtDate;
        return;
    }
    int marker = 0;
    ar >> marker >> m_strSubject >> m_strText >> m_strLink >> m_strImage >> m_dtDate;
}
