// One event handler of a page object or of a page: when the DOM event fires,
// perform the action on the target. The page generator turns each record into
// one script statement; the lookups below turn its indices into the names the
// editors show and the published scripts use.
#pragma once

#include "core/OwningArray.h"

#include <wx/object.h>
#include <wx/string.h>

#include <cstddef>

class wxSerialize;

class CEventEx : public wxObject
{
public:
    // The actions of the event editor (GetActionName gives their names).
    enum Action
    {
        ActionShow = 0,
        ActionHide,
        ActionMove,
        ActionSetImage,
        ActionJavascript,
        ActionMediaPlay,
        ActionMediaPause,
        ActionMediaStop,
        ActionSlideShowNext,
        ActionSlideShowPrevious,
        ActionSetStyle,
        ActionShowWithEffect,
        ActionHideWithEffect,
        ActionAnimate,
        ActionRotate,
        ActionTimerStart,
        ActionTimerStop,
        ActionToggle,
        ActionToggleStyle,
        ActionAnimationPause,
        ActionAnimationResume,
        ActionSetProperty,
        ActionCount
    };
    static const int EffectCount = 21;
    static const int EasingCount = 33;

    // The fewest bytes one stored record can take (8 int and 10 string items).
    static const size_t MinStoredBytes = 8 * 3 + 10 * 5;

    CEventEx();
    CEventEx(const CEventEx& other) = default;
    CEventEx& operator=(const CEventEx& other) = default;

    // Writes the 18 items of the newest layout, or reads the items of the
    // project's file-format version: the easing from version 105 on, the
    // angle from 290 on. Fields not read keep their values.
    virtual void Serialize(wxSerialize& ar);

    // The action's name (translated for the older actions), or "" for an
    // index outside the table.
    wxString GetActionName() const;
    // The jQuery UI effect id (some followed by a direction word), or "".
    wxString GetEffectName() const;
    // The jQuery easing name, or "".
    wxString GetEasing() const;

    wxString m_strEvent;  // DOM event, e.g. "onclick"; compared without regard to case
    int m_nAction = 0;    // index into the action table
    int m_x = 0;          // Move: new left position in pixels
    int m_y = 0;          // Move: new top position in pixels
    wxString m_strTarget; // name of the object acted on (the timer for Timer Start/Stop)
    wxString m_strValue;  // SetImage: the image; Set Style, Toggle Style: the class name
    wxString m_strScript; // Javascript: the statements as typed
    int m_nEasing = 0;    // index into the easing table
    int m_nEffect = 0;    // index into the effect table
    int m_nEffectDuration = 500; // milliseconds, for the effect actions
    wxString m_strAnimateLeft;   // Animate: targets; empty leaves the value alone
    wxString m_strAnimateTop;
    wxString m_strAnimateWidth;
    wxString m_strAnimateHeight;
    wxString m_strAnimateOpacity; // percent
    int m_nAnimateDuration = 500; // milliseconds
    int m_nReserved = 0;          // kept in the file; nothing reads it
    wxString m_strAngle;          // Animate and Rotate: the angle as typed

private:
    wxDECLARE_DYNAMIC_CLASS(CEventEx);
};

// The easing name jQuery knows for a stored easing index: "swing" for the
// index whose historic name no shipped script defines; empty out of range.
wxString GetPublishedEasing(int index);

WX_DECLARE_OBJARRAY(CEventEx, CArrayOfEventsBase);

// The ordered event handlers of an object or a page.
class CArrayOfEvents : public COwningArray<CArrayOfEventsBase>
{
};
