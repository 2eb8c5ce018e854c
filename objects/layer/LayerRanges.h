// The entries of the layer family's choice rows, untranslated, in the order
// of the numbers they store, and the ranges of its number rows: the rows
// (objects/layer/ui/) offer them, and reading a project keeps each number
// within them (the kinds' ClampStoredNumbers), both from this one table.
// The background and border rows are those of objects/BoxRanges.h.
#pragma once

#include "core/StoredGeometry.h"

namespace LayerRanges
{
inline constexpr const char* Alignments[] = {"Left", "Center", "Right",
                                             "Stretch content (position and resize child objects relative to layer)"};
inline constexpr const char* Animations[] = {"None", "Slide"};
inline constexpr const char* Displays[] = {"Push", "Overlay"};
inline constexpr const char* Directions[] = {"Left", "Right"};
inline constexpr const char* DockModes[] = {"Center horizontally",
                                            "Center vertically",
                                            "Center horizontally & vertically",
                                            "Fill",
                                            "Dock left",
                                            "Dock right",
                                            "Dock top",
                                            "Dock bottom"};
inline constexpr const char* FloatingModes[] = {"Default", "Clear Left", "Full Width"};
inline constexpr const char* Modes[] = {"Default",        "Sticky Layer",   "Header/Footer", "Docking Layer",
                                        "Anchored Layer", "Floating Layer", "Modal Layer",   "Panel Layer"};
inline constexpr const char* Overflows[] = {"None", "Hidden", "Scroll", "Auto"};
inline constexpr const char* Orientations[] = {"Top - Left",      "Top - Right",   "Bottom - Right",
                                               "Bottom - Left",   "Center - Top",  "Center - Right",
                                               "Center - Bottom", "Center - Left", "Center - Center"};
inline constexpr const char* PanelPositions[] = {"Left", "Right", "Top", "Bottom"};
// The page header and footer.
inline constexpr const char* HeaderAnimations[] = {"None", "Fade", "Slide"};
inline constexpr const char* HeaderModes[] = {"Default", "Fixed", "Fullscreen", "Floating"};
inline constexpr const char* StackLevels[] = {"In front of content", "Behind content"};
// The wrapping text.
inline constexpr const char* TextAlignments[] = {"Left", "Justify", "Right"};
// Delays and durations in milliseconds, and the sticky layer's offsets.
inline constexpr storedgeometry::SRowRange TimeRange{0, 9999};
inline constexpr storedgeometry::SRowRange StickyOffsetRange{0, 999};
// The wrapping text's padding.
inline constexpr storedgeometry::SRowRange PaddingRange{0, 99};
// The border style a layer keeps for no border at all, which no row offers:
// the layer is published with the keyword "none" for it and keeps its
// whole size inside.
inline constexpr int NoBorderStyle = 9;
} // namespace LayerRanges
