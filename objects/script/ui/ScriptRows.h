// The inspector rows of the script kinds: their fixed internal names. The
// shown labels are the translations of these names; rows whose label
// another row of the same grid shows (a library script's own parameters)
// get names of their own, so that each is found and applied as itself in
// every interface language.
#pragma once

#include <wx/translation.h>

namespace ScriptRows
{
// Categories
inline constexpr char Miscellaneous[] = wxTRANSLATE("Miscellaneous");
inline constexpr char Information[] = wxTRANSLATE("Information");
inline constexpr char Options[] = wxTRANSLATE("Options");
inline constexpr char EventsCategory[] = "Events ";
// The anchor
inline constexpr char AnchorName[] = wxTRANSLATE("Name");
// The HTML snippet
inline constexpr char Html[] = wxTRANSLATE("HTML");
inline constexpr char Description[] = wxTRANSLATE("Description");
inline constexpr char Overflow[] = wxTRANSLATE("Overflow");
inline constexpr char Type[] = wxTRANSLATE("Type");
// The timer
inline constexpr char AutoStart[] = wxTRANSLATE("Auto Start");
inline constexpr char TimerType[] = "Timer Type"; // label "Type"
inline constexpr char Interval[] = wxTRANSLATE("Interval");
inline constexpr char Events[] = wxTRANSLATE("Events");
// The library script: its two read-only rows, and the prefix of the rows
// of its parameters ("Options." + the parameter's name, labelled with it).
inline constexpr char Copyright[] = wxTRANSLATE("Copyright");
inline constexpr char ScriptName[] = "Script Name"; // label "Name"
inline constexpr char OptionPrefix[] = "Options.";
} // namespace ScriptRows
