// The inspector rows of the script kinds: their fixed internal names. The
// shown labels are the translations of these names; rows whose label
// another row of the same grid shows (a library script's own parameters)
// get names of their own, so that each is found and applied as itself in
// every interface language.
#pragma once

namespace ScriptRows
{
// Categories
inline constexpr char Miscellaneous[] = "Miscellaneous";
inline constexpr char Information[] = "Information";
inline constexpr char Options[] = "Options";
inline constexpr char EventsCategory[] = "Events ";
// The anchor
inline constexpr char AnchorName[] = "Name";
// The HTML snippet
inline constexpr char Html[] = "HTML";
inline constexpr char Description[] = "Description";
inline constexpr char Overflow[] = "Overflow";
inline constexpr char Type[] = "Type";
// The timer
inline constexpr char AutoStart[] = "Auto Start";
inline constexpr char TimerType[] = "Timer Type"; // label "Type"
inline constexpr char Interval[] = "Interval";
inline constexpr char Events[] = "Events";
// The library script: its two read-only rows, and the prefix of the rows
// of its parameters ("Options." + the parameter's name, labelled with it).
inline constexpr char Copyright[] = "Copyright";
inline constexpr char ScriptName[] = "Script Name"; // label "Name"
inline constexpr char OptionPrefix[] = "Options.";
} // namespace ScriptRows
