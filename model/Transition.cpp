/*
 * Writes and reads one transition as six values and turns its two stored numbers into CSS words
 * through fixed tables. An index outside its table gives an empty string, so a bad number from a
 * project ends up as no word and not as a read past the table.
 */
#include "model/Transition.h"

#include "core/wxSerialize.h"

#include <wx/arrimpl.cpp>

wxIMPLEMENT_DYNAMIC_CLASS(CTransition, wxObject);
WX_DEFINE_OBJARRAY(CArrayTransitionBase);

namespace
{
const char* const kTransitionEasings[CTransition::EasingCount] = {"linear", "ease", "ease-in", "ease-out", "ease-in-out"};

const char* const kTransitionTriggers[CTransition::TriggerCount] = {
    "(default)", "active", "checked", "disabled", "enabled", "focus", "hover", "indeterminate", "target",
};
} // namespace

CTransition::CTransition() = default;

void CTransition::Serialize(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nDelay << m_nDuration << m_nEasing << m_nTrigger << m_strProperty << m_strValue;
        return;
    }
    // Read in exactly the order written above.
    ar >> m_nDelay >> m_nDuration >> m_nEasing >> m_nTrigger >> m_strProperty >> m_strValue;
}

wxString CTransition::GetEasing() const
{
    if (m_nEasing < 0 || m_nEasing >= EasingCount)
        return wxString();
    return kTransitionEasings[m_nEasing];
}

wxString CTransition::GetTriggerName() const
{
    if (m_nTrigger < 0 || m_nTrigger >= TriggerCount)
        return wxString();
    return kTransitionTriggers[m_nTrigger];
}
