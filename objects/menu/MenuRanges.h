// The ranges the menus' inspector rows offer and their readings keep, both
// from this one table: the rows (objects/menu/ui/) fill their spin editors
// and lists from it, and each menu's ClampStoredNumbers keeps the numbers a
// project stores within it.
#pragma once

#include "core/StoredGeometry.h"

class CBriselObject;

namespace MenuRanges
{
// The menus' padding, margin, spacing, border and radius rows.
inline constexpr storedgeometry::SRowRange SpacingRange{0, 99};

// The entries of the text and go menus' "Background Mode" row,
// untranslated: the fill types 0 to 2.
inline constexpr const char* FlatBackgroundModes[] = {"Solid", "Image", "Transparent"};
// Keeps the fill type and the background picture's place and repeat of a
// text or go menu within its background rows (the picture's place and
// repeat are those of objects/BoxRanges.h).
void ClampFlatBackground(CBriselObject& object);
} // namespace MenuRanges
