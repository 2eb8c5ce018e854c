// One CSS transition of a page object: while the element is in the trigger
// state (hover, focus, ...) the property takes the value, changing smoothly
// with the timing given here.
#pragma once

#include "core/OwningArray.h"

#include <wx/object.h>
#include <wx/string.h>

#include <cstddef>

class wxSerialize;

class CTransition : public wxObject
{
public:
    static const int EasingCount = 5;
    static const int TriggerCount = 9;
    // The fewest bytes one stored record can take (4 int, 2 string items).
    static const size_t MinStoredBytes = 4 * 3 + 2 * 5;

    CTransition();
    CTransition(const CTransition& other) = default;
    CTransition& operator=(const CTransition& other) = default;

    // Six items: delay, duration, easing, trigger, property, value.
    virtual void Serialize(wxSerialize& ar);

    // The CSS timing function of the easing index, or "".
    wxString GetEasing() const;
    // The pseudo-class of the trigger state, "(default)" for the plain state
    // (written without a pseudo-class), or "".
    wxString GetTriggerName() const;

    int m_nDelay = 0;         // milliseconds
    int m_nDuration = 500;    // milliseconds
    int m_nEasing = 0;        // 0 linear, 1 ease, 2 ease-in, 3 ease-out, 4 ease-in-out
    int m_nTrigger = 6;       // index into the trigger table; 6 is "hover"
    wxString m_strProperty = "all"; // "transform" and "transform-3d" take component lists
    wxString m_strValue;      // the property's value while the trigger state holds

private:
    wxDECLARE_DYNAMIC_CLASS(CTransition);
};

WX_DECLARE_OBJARRAY(CTransition, CArrayTransitionBase);

// The ordered transitions of a page object.
class CArrayTransition : public COwningArray<CArrayTransitionBase>
{
};
