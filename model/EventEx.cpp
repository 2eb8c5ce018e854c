/*
 * Stores one event handler and turns its action, effect and easing numbers into names. The three
 * lookups index fixed tables and return an empty string outside them. Serialize writes the newest
 * layout but reads by the file version that CBriselDoc gets from the archive, so both sides must
 * keep the same order, with newer items last. After reading, it also corrects one old event name.
 */
#include "model/EventEx.h"

#include "core/wxSerialize.h"
#include "model/BriselDoc.h"

#include <wx/arrimpl.cpp>
#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CEventEx, wxObject);
WX_DEFINE_OBJARRAY(CArrayOfEventsBase);

namespace
{
// File-format versions that added fields to the record.
const int kEventVersionEasing = 105;
const int kEventVersionAngle = 290;

// An action's name, and whether GetActionName looks it up in the message catalog.
struct EventActionName
{
    const char* name;
    bool translated;
};

// wxTRANSLATE only marks a text for the catalog; the lookup happens at each GetActionName call, so
// it follows the language then in use. The order must match the Action enum, whose values are
// stored.
const EventActionName kEventActions[CEventEx::ActionCount] = {
    {wxTRANSLATE("Show"), true},
    {wxTRANSLATE("Hide"), true},
    {wxTRANSLATE("Move"), true},
    {wxTRANSLATE("SetImage"), true},
    {wxTRANSLATE("Javascript"), true},
    {wxTRANSLATE("Media Play"), true},
    {wxTRANSLATE("Media Pause"), true},
    {wxTRANSLATE("Media Stop"), true},
    {wxTRANSLATE("SlideShow Next"), true},
    {wxTRANSLATE("SlideShow Previous"), true},
    {wxTRANSLATE("Set Style"), true},
    {wxTRANSLATE("Show with Effect"), true},
    {wxTRANSLATE("Hide with Effect"), true},
    {wxTRANSLATE("Animate"), true},
    {"Rotate", false},
    {"Timer Start", false},
    {"Timer Stop", false},
    {"Toggle", false},
    {"Toggle Style", false},
    {"CSS3 Animation Pause", false},
    {"CSS3 Animation Resume", false},
    {"Set Property", false},
};

// m_nEffect stores the position, so moving an entry changes the effect of saved events: 5 is
// dropleft, 8 is dropdown.
const char* const kEventEffects[CEventEx::EffectCount] = {
    "blindhorizontal", "blindvertical", "bounce",   "cliphorizontal", "clipvertical", "dropleft",   "dropright",
    "dropup",          "dropdown",      "explode",  "fade",           "fold",         "highlight",  "puff",
    "pulsate",         "scale",         "shake",    "slideleft",      "slideright",   "slideup",    "slidedown",
};

const char* const kEventEasings[CEventEx::EasingCount] = {
    "linear",         "swing",          "jswing",           "easeInQuad",    "easeOutQuad",    "easeInOutQuad",
    "easeInCubic",    "easeOutCubic",   "easeInOutCubic",   "easeInQuart",   "easeOutQuart",   "easeInOutQuart",
    "easeInQuint",    "easeOutQuint",   "easeInOutQuint",   "easeInSine",    "easeOutSine",    "easeInOutSine",
    "easeInExpo",     "easeOutExpo",    "easeInOutExpo",    "easeInCirc",    "easeOutCirc",    "easeInOutCirc",
    "easeInElastic",  "easeOutElastic", "easeInOutElastic", "easeInBack",    "easeOutBack",    "easeInOutBack",
    "easeInBounce",   "easeOutBounce",  "easeInOutBounce",
};
} // namespace

CEventEx::CEventEx() = default;

void CEventEx::Serialize(wxSerialize& ar)
{
    if (ar.IsStoring())
    {
        // Reading takes these 18 items in this same order, singly or in runs.
        ar << m_strEvent << m_nAction << m_x << m_y << m_strTarget << m_strValue << m_strScript;
        ar << m_strAnimateLeft << m_strAnimateTop << m_strAnimateWidth << m_strAnimateHeight << m_strAnimateOpacity;
        ar << m_nAnimateDuration << m_nReserved << m_nEffect << m_nEffectDuration;
        ar << m_nEasing << m_strAngle;
        return;
    }
    ar >> m_strEvent;
    ar.ReadRun(m_nAction, m_x, m_y);
    ar >> m_strTarget;
    // The texts most events leave empty are read in one go with the
    // numbers after them.
    ar.ReadRun(m_strValue, m_strScript, m_strAnimateLeft, m_strAnimateTop, m_strAnimateWidth, m_strAnimateHeight,
               m_strAnimateOpacity, m_nAnimateDuration, m_nReserved, m_nEffect, m_nEffectDuration);
    const int version = CBriselDoc::GetFileVersion(ar);
    // Version 290 reads both, 200 only the easing, 104 neither; in a new event an unread easing
    // stays 0 and an unread angle stays empty.
    if (version >= kEventVersionAngle)
        ar.ReadRun(m_nEasing, m_strAngle);
    else if (version >= kEventVersionEasing)
        ar >> m_nEasing;
    // Older projects carry a misspelt page event that no browser fires.
    // (The length is compared first: most events have another, and the
    // comparison itself would make a string of the name for every event.)
    static const wchar_t kMisspelt[] = L"onbeforeonload";
    // WXSIZEOF counts the closing null, so 15 becomes 14. The right name is 14 long too: it passes
    // this test and then fails the comparison, which ignores case.
    if (m_strEvent.length() == WXSIZEOF(kMisspelt) - 1 && m_strEvent.IsSameAs(kMisspelt, false))
        m_strEvent = wxS("onbeforeunload");
}

wxString CEventEx::GetActionName() const
{
    if (m_nAction < 0 || m_nAction >= ActionCount)
        return wxString();
    const EventActionName& action = kEventActions[m_nAction];
    // Actions 14 to 21 are returned as they stand in the table.
    return action.translated ? wxGetTranslation(action.name) : wxString(action.name);
}

wxString CEventEx::GetEffectName() const
{
    if (m_nEffect < 0 || m_nEffect >= EffectCount)
        return wxString();
    return kEventEffects[m_nEffect];
}

wxString CEventEx::GetEasing() const
{
    if (m_nEasing < 0 || m_nEasing >= EasingCount)
        return wxString();
    return kEventEasings[m_nEasing];
}

wxString GetPublishedEasing(int index)
{
    // The historic name of index 2 is defined by no script a site ships;
    // jQuery's own "swing" is the curve it named.
    if (index == 2)
        return wxS("swing");
    // A temporary event lends its range check: 3 gives easeInQuad, while -1 and 33 give an empty
    // string.
    CEventEx event;
    event.m_nEasing = index;
    return event.GetEasing();
}
