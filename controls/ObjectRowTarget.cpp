/*
 * Remembers an object by its id and searches the page's object list anew on each call, so no
 * object pointer is kept between calls.
 */
#include "controls/ObjectRowTarget.h"

#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

void CObjectRowTarget::SetObject(const CBriselObject* object)
{
    m_bForObject = object != nullptr;
    m_nObjectID = object ? object->m_nObjectID : -1;
    if (object)
    {
        m_pDoc = object->m_pDoc;
        m_pPageItem = object->m_pPageItem;
    }
}

CBriselObject* CObjectRowTarget::FindObject() const
{
    if (!m_bForObject || !m_pPageItem)
        return nullptr;
    // Null entries are skipped; the first match wins.
    for (CBriselObject* object : m_pPageItem->m_Page.m_arrObjects)
        if (object && object->m_nObjectID == m_nObjectID)
            return object;
    return nullptr;
}
