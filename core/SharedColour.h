// SetSharedColour: a colour given a value it may share already. Colours are
// copied by reference; assigning one that shares the value changes nothing,
// yet the toolkit's assignment is a call into the library for each. The
// objects of a project, thousands of them, set several colours each when
// they are made.
#pragma once

#include <wx/colour.h>

inline void SetSharedColour(wxColour& colour, const wxColour& value)
{
    if (colour.GetRefData() != value.GetRefData())
        colour = value;
}
