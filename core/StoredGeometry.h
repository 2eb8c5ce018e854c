// The ranges of the geometry numbers in the records of page objects: position,
// size, angle, paddings, margins, borders and shadows. A record read from a
// file is brought into them, so that a damaged file cannot hand the layout,
// the drawing or the generator numbers whose sums, differences or negations
// overflow. Every value the program itself stores lies inside them, so a
// valid project reads and saves unchanged. Once the whole record is read,
// each kind brings every number it holds into the range its inspector row
// accepts, mostly narrower ones (CBriselObject::ClampStoredNumbers, with
// ClampEach below).
#pragma once

#include <wx/gdicmn.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>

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

// The range of an inspector row: a number row's least and greatest value,
// or a choice row's entries, stored as their places in the list (0 to the
// number of entries less one). A kind's rows and the reading of its record
// take a row's range from one table, so that what the row stores is what a
// reading keeps.
struct SRowRange
{
    int low;
    int high;
};

// The range of a choice row offering the entries of list.
template <class Entry, size_t Count>
constexpr SRowRange ChoiceRange(const Entry (&/*list*/)[Count])
{
    static_assert(Count > 0, "a choice row offers at least one entry");
    return {0, static_cast<int>(Count) - 1};
}

// A number of a record and the range it is read into, as its inspector row
// accepts it.
struct SStoredRange
{
    SStoredRange(int& number, int least, int most) : value(number), low(least), high(most) {}
    SStoredRange(int& number, SRowRange range) : value(number), low(range.low), high(range.high) {}

    int& value;
    int low;
    int high;
};

// Each number brought into its own range.
inline void ClampEach(std::initializer_list<SStoredRange> numbers)
{
    for (const SStoredRange& number : numbers)
        number.value = std::clamp(number.value, number.low, number.high);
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

// Whether every value lies in the range of widths and spacings (0 to
// kMaxSpacing), taken together: an unsigned int of at most fifteen bits.
// A valid record has all of them in range, so a reading asks this once for
// a record's numbers instead of clamping each.
static_assert(kMaxSize == 0x7fff && kMaxSpacing == 0x7fff, "sizes and spacings are fifteen bits");
template <class... Ints>
inline bool AllSpacings(Ints... values)
{
    return (0u | ... | static_cast<unsigned>(values)) <= 0x7fffu;
}

// Whether every value lies in the range of coordinates and offsets
// (-32768 to 32767): shifted by 32768, an unsigned int of at most sixteen
// bits (the shift wraps around in unsigned arithmetic, never overflows).
static_assert(kMinCoordinate == -0x8000 && kMaxCoordinate == 0x7fff && kMinOffset == -0x8000 &&
                  kMaxOffset == 0x7fff,
              "coordinates and offsets are sixteen bits either side of zero");
template <class... Ints>
inline bool AllOffsets(Ints... values)
{
    return (0u | ... | (static_cast<unsigned>(values) + 0x8000u)) <= 0xffffu;
}

inline bool InAngle(int value)
{
    return static_cast<unsigned>(value) + static_cast<unsigned>(kMaxAngle) <= 2u * kMaxAngle;
}

inline void ClampRect(wxRect& rect)
{
    ClampCoordinate(rect.x);
    ClampCoordinate(rect.y);
    ClampSize(rect.width);
    ClampSize(rect.height);
}
} // namespace storedgeometry
