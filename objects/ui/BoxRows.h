// The background and border rows that the text, the table, the form with
// its fields and the layers show alike: the entries of their choice lists,
// untranslated, in the order of the numbers they store, and the range of
// their number rows. The rows offer them, and reading a project keeps each
// of those numbers within them (the kinds' ClampStoredNumbers), both from
// this one table.
#pragma once

#include "core/StoredGeometry.h"

class CBriselObject;

namespace BoxRows
{
inline constexpr const char* FillTypes[] = {"Solid", "Image", "Transparent", "Gradient", "Multicolor Gradient"};
inline constexpr const char* GradientStyles[] = {"Linear Up",
                                                 "Linear Diagonal (Down/Right)",
                                                 "Linear Left",
                                                 "Linear Diagonal (Down/Left)",
                                                 "Linear Down",
                                                 "Linear Diagonal (Up/Left)",
                                                 "Linear Right",
                                                 "Linear Diagonal (Up/Right)",
                                                 "Linear Up (50 percent)",
                                                 "Linear Down (50 percent)",
                                                 "Linear Left (50 percent)",
                                                 "Linear Right (50 percent)",
                                                 "Ellipse from Center",
                                                 "Ellipse to Center",
                                                 "Vista",
                                                 "Glass",
                                                 "Glossy"};
// Where a background picture stands, and how it repeats.
inline constexpr const char* HorizontalPositions[] = {"Left", "Center", "Right"};
inline constexpr const char* Repeats[] = {"Repeat in both directions", "Repeat horizontally", "Repeat vertically",
                                          "No repeat"};
inline constexpr const char* VerticalPositions[] = {"Top", "Middle", "Bottom"};
// The styles of a border, as the form and the layers count them (CBorder's
// less one)...
inline constexpr const char* BorderStyles[] = {"Dotted", "Dashed", "Solid", "Double", "Groove", "Ridge", "Inset",
                                               "Outset"};
// ... and as the text, the table and the fields count them (CBorder's own).
inline constexpr const char* BorderStylesWithDefault[] = {"Default", "Dotted", "Dashed", "Solid", "Double",
                                                          "Groove",  "Ridge",  "Inset",  "Outset"};
// Border width and radius.
inline constexpr storedgeometry::SRowRange BorderRange{0, 99};

// Keeps the object's background and border numbers (fill type, gradient
// style, the background picture's place and repeat, border style, width
// and radius) within the rows above, for a kind whose Border Style row
// offers BorderStylesWithDefault (withDefault) or BorderStyles.
void ClampStoredNumbers(CBriselObject& object, bool withDefault);
} // namespace BoxRows
