// The range of the width and height of the lightbox that a kind opens its
// content in (the inline frame, the players): the "Lightbox Width" and
// "Lightbox Height" rows offer it (objects/ui/LightboxRows.h), and a kind's
// reading keeps both numbers within it.
#pragma once

#include "core/StoredGeometry.h"

namespace LightboxRanges
{
inline constexpr storedgeometry::SRowRange SizeRange{0, 9999};
} // namespace LightboxRanges
