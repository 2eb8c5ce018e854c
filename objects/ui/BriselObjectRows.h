// The common rows every page object shows in the property inspector: their
// fixed internal names, and the easing choice that the kinds which animate
// offer.
//
// The shown labels are translated; the internal names are not, so the rows
// are found the same way in every interface language and a translation can
// never make two rows share a name. A child row's full name is its parent's
// name, "." and its own ("Margin.top", "Position.X").
#pragma once

#include <wx/string.h>

class wxPGChoices;

class CBriselObject;

namespace ObjectRows
{
inline constexpr char General[] = "General"; // the category of the common rows
inline constexpr char ID[] = "(ID)";
inline constexpr char Margin[] = "Margin";
inline constexpr char MarginTop[] = "Margin.top";
inline constexpr char MarginRight[] = "Margin.right";
inline constexpr char MarginBottom[] = "Margin.bottom";
inline constexpr char MarginLeft[] = "Margin.left";
inline constexpr char Opacity[] = "Opacity";
inline constexpr char Position[] = "Position";
inline constexpr char Size[] = "Size";
} // namespace ObjectRows

// Makes id, an ID typed for object, usable as an element id that no other
// object of its page has (trimmed, characters that cannot stand in an id
// replaced), or leaves false with the reason in error.
bool CheckObjectID(CBriselObject& object, wxString& id, wxString& error);

// Appends the 33 easing choices ("linear", "swing", "jswing", "easeInQuad" ...
// "easeInOutBounce") with translated labels; each choice's value is its
// index into the easing table of the event record, which is what the kinds
// store.
void EnumerateEasing(wxPGChoices& choices);
