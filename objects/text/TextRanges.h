// The entries of the text's Overflow row, in the order of the numbers it
// stores, and the range of its padding rows: the rows
// (objects/text/ui/WebTextRows.cpp) offer them, and a text read from a
// project keeps its numbers within them (CWebText::ClampStoredNumbers),
// both from this one table. Its background and border rows are those of
// objects/BoxRanges.h.
#pragma once

#include "core/StoredGeometry.h"

namespace TextRanges
{
inline constexpr const char* Overflows[] = {"None", "Hidden", "Scroll", "Auto"};
inline constexpr storedgeometry::SRowRange PaddingRange{0, 99};
} // namespace TextRanges
