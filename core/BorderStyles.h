// The CSS keywords of the border styles, by the index that projects store
// for a style (0 none, 1 dotted, 2 dashed, 3 solid, 4 double, 5 groove,
// 6 ridge, 7 inset, 8 outset). Shared by the border of page objects and by
// the style-sheet reader, which maps keywords back to indexes.
#pragma once

#include <wx/string.h>

// The number of border styles; indexes run from 0 to this less one.
constexpr int kBorderStyleCount = 9;

// The keyword of a style index; "none" for any unknown index.
wxString GetBorderStyleKeyword(int style);
