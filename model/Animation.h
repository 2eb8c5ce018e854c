// One CSS animation of a page object: runs a named key-frame animation of the
// application's library with these timing settings. The object's CSS writer
// turns each record into one entry of the animation shorthand.
#pragma once

#include "core/OwningArray.h"

#include <wx/object.h>
#include <wx/string.h>

#include <cstddef>

class wxSerialize;

class CAnimation : public wxObject
{
public:
    // The fewest bytes one stored record can take (1 string, 7 int items).
    static const size_t MinStoredBytes = 5 + 7 * 3;

    CAnimation();
    CAnimation(const CAnimation& other) = default;
    CAnimation& operator=(const CAnimation& other) = default;

    // Eight items: the name, then direction, duration, delay, timing,
    // iteration count, fill mode and play state.
    virtual void Serialize(wxSerialize& ar);

    wxString m_strName;       // the key-frame animation to run
    int m_nDirection = 0;     // 0 normal, 1 alternate, 2 reverse, 3 alternate-reverse
    int m_nDuration = 1000;   // milliseconds
    int m_nDelay = 0;         // milliseconds
    int m_nTiming = 0;        // 0 linear, 1 ease, 2 ease-in, 3 ease-out, 4 ease-in-out
    int m_nIterationCount = -1; // -1 runs for ever ("infinite")
    int m_nFillMode = 0;      // 0 none (no keyword), 1 forwards, 2 backwards, 3 both
    int m_nPaused = 0;        // 1 writes "animation-play-state: paused"

private:
    wxDECLARE_DYNAMIC_CLASS(CAnimation);
};

WX_DECLARE_OBJARRAY(CAnimation, CArrayAnimationBase);

// The ordered animations of a page object.
class CArrayAnimation : public COwningArray<CArrayAnimationBase>
{
};
