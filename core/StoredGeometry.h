// The ranges of the geometry numbers in the records of page objects: position,
// size, angle, paddings, margins, borders and shadows. A record read from a
// file is brought into them, so that a damaged file cannot hand the layout,
// the drawing or the generator numbers whose sums, differences or negations
// overflow. Every value the program itself stores lies inside them, so a
// valid project reads and saves unchanged.
#pragma once

#include <wx/gdicmn.h>

#include <algorithm>

namespace storedgeometry
{
// Page coordinates run from 0 to 32767; a rotated object may reach past the
// page's top and left edge.
constexpr int kMinCoordinate = -32768;
constexpr int kMaxCoordinate = 32767;
// Widths and heights, as large as the page can be.
constexpr int kMaxSize = 32767;
// Degrees either way: a hundred turns, far more than repeated rotation drags
// can add up to.
constexpr int kMaxAngle = 36000;
// Paddings, border widths, radii and blurs (never negative).
constexpr int kMaxSpacing = 32767;
// Margins and shadow offsets, which may point either way.
constexpr int kMinOffset = -32768;
constexpr int kMaxOffset = 32767;

inline void Clamp(int& value, int low, int high)
{
    value = std::clamp(value, low, high);
}

inline void ClampCoordinate(int& value)
{
    Clamp(value, kMinCoordinate, kMaxCoordinate);
}

inline void ClampSize(int& value)
{
    Clamp(value, 0, kMaxSize);
}

inline void ClampAngle(int& value)
{
    Clamp(value, -kMaxAngle, kMaxAngle);
}

inline void ClampSpacing(int& value)
{
    Clamp(value, 0, kMaxSpacing);
}

inline void ClampOffset(int& value)
{
    Clamp(value, kMinOffset, kMaxOffset);
}

inline void ClampRect(wxRect& rect)
{
    ClampCoordinate(rect.x);
    ClampCoordinate(rect.y);
    ClampSize(rect.width);
    ClampSize(rect.height);
}
} // namespace storedgeometry
