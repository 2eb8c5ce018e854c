// The number rows and int choice rows of the named style editor
// (dialogs/AddStyleDlg.cpp): the entries of its choice lists, untranslated,
// in the order of the codes the style stores, and the range of its number
// rows and of the numbers its length text rows begin with. The editor offers them, and reading a style keeps each of its
// numbers within them (CStyle::ClampStoredNumbers), both from this one
// table, which needs no window.
#pragma once

#include "core/StoredGeometry.h"

namespace StyleRanges
{
// An empty first entry is "not set" (code 0).
inline constexpr const char* HorizontalPositions[] = {"", "Left", "Center", "Right"};
inline constexpr const char* Repeats[] = {"", "no-repeat", "repeat", "repeat-x", "repeat-y"};
inline constexpr const char* VerticalPositions[] = {"", "Top", "Middle", "Bottom"};
inline constexpr const char* BorderStyles[] = {"",       "none",   "dotted", "dashed", "solid",
                                               "double", "groove", "ridge",  "inset",  "outset"};
inline constexpr const char* Directions[] = {"normal", "alternate"};
inline constexpr const char* FillModes[] = {"none", "forwards", "backwards", "both"};
inline constexpr const char* PlayStates[] = {"running", "paused"};
inline constexpr const char* Timings[] = {"linear", "ease", "ease-in", "ease-out", "ease-in-out"};

inline constexpr storedgeometry::SRowRange BorderRadius{0, 99};
// The box shadow's and the text shadow's rows alike.
inline constexpr storedgeometry::SRowRange ShadowBlur{0, 99};
inline constexpr storedgeometry::SRowRange ShadowOffset{-99, 99};
// Durations and delays of the animation and the transition.
inline constexpr storedgeometry::SRowRange Milliseconds{0, 9999};
// -1 is "infinite".
inline constexpr storedgeometry::SRowRange IterationCount{-1, 9999};

// The border width and the four paddings are texts (a whole number of
// pixels, with "px" or no unit after it) whose number the canvas draws and
// the style sheet writes: never negative, as the browsers drop a negative one,
// and no wider than the page.
inline constexpr storedgeometry::SRowRange BorderWidth{0, storedgeometry::kMaxSpacing};
inline constexpr storedgeometry::SRowRange Padding{0, storedgeometry::kMaxSpacing};
// The four margins, which may pull either way.
inline constexpr storedgeometry::SRowRange Margin{storedgeometry::kMinOffset, storedgeometry::kMaxOffset};

// Numbers of the style that the editor offers fewer of or no row for, as
// the style sheet writes them: the animation's four directions ("normal",
// "alternate", "reverse", "alternate-reverse"; the editor's list offers the
// first two), the text alignment (0 not set, 1 left to 4 justify) and the
// text shadow's alpha.
inline constexpr storedgeometry::SRowRange AnimationDirection{0, 3};
inline constexpr storedgeometry::SRowRange TextAlign{0, 4};
inline constexpr storedgeometry::SRowRange TextShadowOpacity{0, 255};
} // namespace StyleRanges
