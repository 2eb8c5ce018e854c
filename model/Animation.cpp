/*
 * Stores and loads one animation record in a single method, whose two branches must name the same
 * eight members in the same order or stored records are misread.
 */
#include "model/Animation.h"

#include "core/wxSerialize.h"

#include <wx/arrimpl.cpp>

wxIMPLEMENT_DYNAMIC_CLASS(CAnimation, wxObject);
WX_DEFINE_OBJARRAY(CArrayAnimationBase);

CAnimation::CAnimation() = default;

void CAnimation::Serialize(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        ar << m_strName << m_nDirection << m_nDuration << m_nDelay << m_nTiming << m_nIterationCount << m_nFillMode
           << m_nPaused;
        return;
    }
    ar >> m_strName >> m_nDirection >> m_nDuration >> m_nDelay >> m_nTiming >> m_nIterationCount >> m_nFillMode >>
        m_nPaused;
}
