/*
 * Keeps one breakpoint's layout: finds, adds and removes object states by walking a list from the
 * front, and stores the fields in a fixed order.
 */
#include "model/BreakPoint.h"

#include "app/AppSettings.h"
#include "core/wxSerialize.h"

#include <wx/arrimpl.cpp>

wxIMPLEMENT_DYNAMIC_CLASS(CBreakPoint, wxObject);
WX_DEFINE_OBJARRAY(CArrayBreakPointBase);

CBreakPoint::CBreakPoint() = default;

void CBreakPoint::Serialize(wxSerialize& ar)
{
    if (ar.IsStoring())
        ar << m_nMaxWidth << m_nPageWidth << m_nPageHeight;
    else
        ar >> m_nMaxWidth >> m_nPageWidth >> m_nPageHeight;
    m_arrGuides.SerializeRecords(ar, CGuideLine::MinStoredBytes);
    m_arrStates.SerializeRecords(ar, CBreakPointState::MinStoredBytes);
    for (int& value : m_nReserved)
    {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    // Orientation comes after the kept integers; moving it would misread stored projects.
    if (ar.IsStoring())
        ar << m_nOrientation;
    else
        ar >> m_nOrientation;
}

void CBreakPoint::AddObject(int id, bool visible, const wxRect& rect)
{
    m_arrStates.Add(CBreakPointState(id, visible, rect));
}

void CBreakPoint::RemoveObject(int id)
{
    for (size_t i = 0; i < m_arrStates.GetCount(); ++i)
    {
        if (m_arrStates[i].m_nID == id)
        {
            // Removal shifts the later states down one index, so the loop must not simply go on.
            m_arrStates.RemoveAt(i);
            return;
        }
    }
}

bool CBreakPoint::GetObjectState(int id, bool& visible, wxRect& rect) const
{
    for (size_t i = 0; i < m_arrStates.GetCount(); ++i)
    {
        const CBreakPointState& state = m_arrStates[i];
        if (state.m_nID == id)
        {
            visible = state.m_bVisible;
            rect = state.m_rect;
            return true;
        }
    }
    // A caller that ignores the answer still gets a defined visibility.
    visible = !GetAppSettings().m_bHideNewObjects;
    return false;
}

void CBreakPoint::Clear()
{
    m_arrGuides.DoEmpty();
    m_arrStates.DoEmpty();
}
