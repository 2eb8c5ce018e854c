/*
 * Stores one object's place and visibility as six items in a fixed order, and limits the rectangle
 * on reading.
 */
#include "model/BreakPointState.h"

#include "core/StoredGeometry.h"
#include "core/wxSerialize.h"

#include <wx/arrimpl.cpp>

wxIMPLEMENT_DYNAMIC_CLASS(CBreakPointState, wxObject);
WX_DEFINE_OBJARRAY(CArrayBreakPointStateBase);

CBreakPointState::CBreakPointState() = default;

CBreakPointState::CBreakPointState(int id, bool visible, const wxRect& rect) : m_nID(id), m_rect(rect), m_bVisible(visible)
{
}

void CBreakPointState::Serialize(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nID << m_bVisible << m_rect.x << m_rect.y << m_rect.width << m_rect.height;
        return;
    }
    // Only reading gets this far: a rectangle is written as it stands and clamped when it comes
    // back.
    ar >> m_nID >> m_bVisible >> m_rect.x >> m_rect.y >> m_rect.width >> m_rect.height;
    // The rectangle becomes the object's own at this breakpoint.
    storedgeometry::ClampRect(m_rect);
}
