// The inspector rows of the layer family: their fixed internal names. The
// shown labels are the translations of these names, except where two rows
// show the same label ("Opacity" and "Position" in a layer's grid, "Mode" and
// "Animation" in a header's): those get names of their own, so that each is
// found and applied as itself in every interface language.
#pragma once

#include "core/StoredGeometry.h"

#include <wx/string.h>

#include <cstddef>
#include <initializer_list>

class wxPGChoices;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridPage;

namespace LayerRows
{
// Categories
inline constexpr char Background[] = "Background";
inline constexpr char Border[] = "Border";
inline constexpr char Miscellaneous[] = "Miscellaneous";
inline constexpr char EventsCategory[] = "Events ";
inline constexpr char TextCategory[] = "Text "; // its label is "Text", like the row it follows
// Background
inline constexpr char BackgroundMode[] = "Background Mode";
inline constexpr char BackgroundColor[] = "Background Color";
inline constexpr char BackgroundImage[] = "Background Image";
inline constexpr char BackgroundSize[] = "Background Size";
inline constexpr char GradientColor[] = "Gradient Color";
inline constexpr char GradientName[] = "Gradient Name";
inline constexpr char GradientStyle[] = "Gradient Style";
inline constexpr char HorizontalAlignment[] = "Horizontal Alignment";
inline constexpr char Repeat[] = "Repeat";
inline constexpr char VerticalAlignment[] = "Vertical Alignment";
// Border
inline constexpr char BorderColor[] = "Border Color";
inline constexpr char BorderRadius[] = "Border Radius";
inline constexpr char BorderStyle[] = "Border Style";
inline constexpr char BorderWidth[] = "Border Width";
// Layer
inline constexpr char Events[] = "Events";
inline constexpr char Alignment[] = "Alignment";
inline constexpr char AnchorBottom[] = "Anchor Bottom";
inline constexpr char AnchorLeft[] = "Anchor Left";
inline constexpr char AnchorRight[] = "Anchor Right";
inline constexpr char AnchorTop[] = "Anchor Top";
inline constexpr char Animation[] = "Animation";
inline constexpr char Bottom[] = "Bottom";
inline constexpr char Display[] = "Display";
inline constexpr char Direction[] = "Direction";
inline constexpr char Dismissible[] = "Dismissible";
inline constexpr char DockMode[] = "Dock Mode";
inline constexpr char Easing[] = "Easing";
inline constexpr char FloatingMode[] = "Floating Mode";
inline constexpr char Mode[] = "Mode";
inline constexpr char Delay[] = "Delay";
inline constexpr char KeepOriginalPosition[] = "Keep Original Position";
inline constexpr char LayerOpacity[] = "Layer Opacity";     // label "Opacity"
inline constexpr char Overflow[] = "Overflow";
inline constexpr char Orientation[] = "Orientation";
inline constexpr char PanelPosition[] = "Panel Position";   // label "Position"
inline constexpr char RelativeHorizontalPosition[] = "Relative Horizontal Position";
inline constexpr char RelativeVerticalPosition[] = "Relative Vertical Position";
inline constexpr char RelativeHorizontalSizing[] = "Relative Horizontal Sizing";
inline constexpr char RelativeVerticalSizing[] = "Relative Vertical Sizing";
inline constexpr char Right[] = "Right";
inline constexpr char StickyOffsetX[] = "Sticky Offset X";
inline constexpr char StickyOffsetY[] = "Sticky Offset Y";
inline constexpr char Timing[] = "Timing";
// Page header and footer
inline constexpr char HeaderAnimation[] = "Header Animation"; // label "Animation"
inline constexpr char AnimationEasing[] = "Animation Easing";
inline constexpr char AnimationDelay[] = "Animation Delay";
inline constexpr char AnimationDuration[] = "Animation Duration";
inline constexpr char HeaderMode[] = "Header Mode"; // label "Mode"
inline constexpr char StackLevel[] = "Stack Level";
inline constexpr char Synchronize[] = "Synchronize animation with Page Header";
// Wrapping text
inline constexpr char FontFineTuning[] = "Font Fine-tuning";
inline constexpr char Padding[] = "Padding";
inline constexpr char PaddingTop[] = "Padding.top";
inline constexpr char PaddingRight[] = "Padding.right";
inline constexpr char PaddingBottom[] = "Padding.bottom";
inline constexpr char PaddingLeft[] = "Padding.left";
inline constexpr char Text[] = "Text";
inline constexpr char TextAlignment[] = "Text Alignment"; // label "Alignment"
inline constexpr char Bold[] = "Bold";
inline constexpr char Italic[] = "Italic";
inline constexpr char FontFamily[] = "Font Family";
inline constexpr char FontSize[] = "Font Size";
inline constexpr char TextColor[] = "Text Color";
inline constexpr char Underline[] = "Underline";

// The entries of the layer family's choice rows, untranslated, in the order
// of the numbers they store, and the ranges of its number rows: the rows
// offer them, and reading a project keeps each number within them (the
// kinds' ClampStoredNumbers). The background and border rows are those of
// objects/ui/BoxRows.h.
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
} // namespace LayerRows

// Small builders the layer family's grids share.
namespace LayerRowHelpers
{
wxPGChoices Choices(std::initializer_list<const char*> items);
// The entries of one of the lists above, translated.
wxPGChoices Choices(const char* const* items, size_t count);
// Appends row with its help text (none when empty).
wxPGProperty* AddRow(wxPropertyGridPage* page, wxPGProperty* row, const wxString& help = wxString());
wxPGProperty* AddCategory(wxPropertyGridPage* page, const char* name, const wxString& label = wxString());
// A choice row; a stored value outside the list shows the first entry.
wxPGProperty* AddChoice(wxPropertyGridPage* page, const char* name, const wxString& label, wxPGChoices choices,
                        int value, const wxString& help);
wxPGProperty* AddBool(wxPropertyGridPage* page, const char* name, bool value, const wxString& help);
wxPGProperty* AddSpin(wxPropertyGridPage* page, const char* name, const wxString& label, int value, int min,
                      int max, const wxString& help);
// Hides or shows a row with its children; a name the grid lacks is skipped.
void Show(wxPropertyGrid* grid, const char* name, bool shown);
// The whole number a choice, integer or flag row holds.
int IntValue(wxPGProperty* property);
} // namespace LayerRowHelpers
