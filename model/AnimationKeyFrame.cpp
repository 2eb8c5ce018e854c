/*
 * Stores and loads one frame as four consecutive items, so the writing and the reading branch must
 * keep the same order.
 */
#include "model/AnimationKeyFrame.h"

#include "core/wxSerialize.h"

#include <wx/arrimpl.cpp>

wxIMPLEMENT_DYNAMIC_CLASS(CAnimationKeyFrame, wxObject);
WX_DEFINE_OBJARRAY(CArrayAnimationKeyFrameBase);

CAnimationKeyFrame::CAnimationKeyFrame() = default;

void CAnimationKeyFrame::Serialize(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nPosition << m_strProperty << m_strValue << m_strExtra;
        return;
    }
    ar >> m_nPosition >> m_strProperty >> m_strValue >> m_strExtra;
}
