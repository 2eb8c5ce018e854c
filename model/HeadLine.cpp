/*
 * Saves and loads one feed item, with a marker int ahead of its fields.
 */
#include "model/HeadLine.h"

#include "core/wxSerialize.h"

#include <wx/arrimpl.cpp>

wxIMPLEMENT_DYNAMIC_CLASS(CHeadLine, wxObject);
WX_DEFINE_OBJARRAY(CArrayHeadLineBase);

namespace
{
// Written ahead of every item; readers skip it.
const int kHeadLineMarker = 100;
} // namespace

CHeadLine::CHeadLine() : m_dtDate(wxDateTime::Now())
{
}

void CHeadLine::Serialize(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        ar << kHeadLineMarker << m_strTitle << m_strDescription << m_strLink << m_strEnclosure << m_dtDate;
        return;
    }
    int marker = 0;
    // The marker goes into a local and is dropped; without this read, the title would be read from
    // the int's place.
    ar >> marker >> m_strTitle >> m_strDescription >> m_strLink >> m_strEnclosure >> m_dtDate;
}
