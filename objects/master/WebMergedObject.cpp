#include "objects/master/WebMergedObject.h"

#include "core/wxSerialize.h"
#include "objects/table/WebTable.h"

#include <wx/dc.h>

wxIMPLEMENT_DYNAMIC_CLASS(CWebMergedObject, CBriselObject);

namespace
{
template <class T>
void Item(wxSerialize& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

CBriselObject* CreateMember(const wxString& className)
{
    const wxClassInfo* info = className.empty() ? nullptr : wxClassInfo::FindClass(className);
    // A merged object holds plain page objects only, never another merged one.
    if (!info || !info->IsDynamic() || !info->IsKindOf(CLASSINFO(CBriselObject)) ||
        info->IsKindOf(CLASSINFO(CWebMergedObject)))
        return nullptr;
    wxObject* created = info->CreateObject();
    if (!created || !created->IsKindOf(CLASSINFO(CBriselObject)))
    {
        delete created;
        return nullptr;
    }
    return static_cast<CBriselObject*>(created);
}
} // namespace

CWebMergedObject::~CWebMergedObject()
{
    for (CBriselObject* object : m_lstObjects)
        delete object;
}

void CWebMergedObject::Draw(wxDC* dc)
{
    for (CBriselObject* object : m_lstObjects)
    {
        if (!object->m_pPageItem)
            object->m_pPageItem = m_pPageItem;
        if (!object->m_pView)
            object->m_pView = m_pView;
        object->Draw(dc);
    }
}

void CWebMergedObject::MoveTo(const wxRect& rect, CBriselView* view)
{
    if (rect.x < 0 || rect.y < 0)
        return;
    const wxRect before = m_rect;
    CBriselObject::MoveTo(rect, view);
    if (m_rect == before)
        return;
    const int dx = m_rect.x - before.x;
    const int dy = m_rect.y - before.y;
    for (CBriselObject* object : m_lstObjects)
    {
        object->m_rect.x += dx;
        object->m_rect.y += dy;
    }
}

bool CWebMergedObject::Serialize(wxSerialize& ar)
{
    if (!CBriselObject::Serialize(ar))
        return false;
    Item(ar, m_strImageName);
    Item(ar, m_nImageFormat);
    SerializeColor(ar, m_colFill);
    Item(ar, m_nFillType);
    if (ar.IsStoring())
    {
        ar << static_cast<int>(m_lstObjects.size());
        for (CBriselObject* object : m_lstObjects)
        {
            const wxClassInfo* info = object->GetClassInfo();
            ar << wxString(info ? info->GetClassName() : wxT(""));
            object->Serialize(ar);
        }
    }
    else
    {
        for (CBriselObject* object : m_lstObjects)
            delete object;
        m_lstObjects.clear();
        int count = 0;
        ar >> count;
        if (!ar.IsOk() || count < 0 || count > MaxObjects || !ar.CheckCount(count, 5))
            return false;
        for (int i = 0; i < count; ++i)
        {
            wxString className;
            ar >> className;
            CBriselObject* object = ar.IsOk() ? CreateMember(className) : nullptr;
            if (!object)
                return false;
            object->m_pDoc = m_pDoc;
            object->m_pPageItem = m_pPageItem;
            if (!object->Serialize(ar) || !ar.IsOk())
            {
                delete object;
                return false;
            }
            m_lstObjects.push_back(object);
            object->UpdateFromStyle();
            if (CWebTable* table = wxDynamicCast(object, CWebTable))
                table->InitializePageItem();
        }
    }
    Item(ar, m_strAlt);
    Item(ar, m_strTitle);
    Item(ar, m_strLink);
    Item(ar, m_strTarget);
    Item(ar, m_strLinkTitle);
    return ar.IsOk();
}
