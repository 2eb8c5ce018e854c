// The inspector rows the jQuery UI progress bar, slider, spinner and
// tooltip share. Rows carry fixed untranslated names and show translated
// labels, so that a row is found the same way in every interface language;
// a category whose label equals a common row's ("Size", "Position") gets a
// name of its own.
#pragma once

#include <wx/string.h>

class wxPGProperty;
class wxPropertyGridPage;
class CBriselObject;

namespace WidgetRows
{
inline constexpr char SizeCategory[] = "Size (slider)";
inline constexpr char PositionCategory[] = "Position (tooltip)";
inline constexpr char TextCategory[] = "Text ";
inline constexpr char Text[] = "Text";
inline constexpr char ObjectID[] = "Object ID";
inline constexpr char TrackMouse[] = "Track Mouse";
inline constexpr char HorizontalOffset[] = "Horizontal Offset";
inline constexpr char VerticalOffset[] = "Vertical Offset";
inline constexpr char Orientation[] = "Orientation";
inline constexpr char Range[] = "Range";
inline constexpr char MinimumValue[] = "Minimum Value";
inline constexpr char MaximumValue[] = "Maximum Value";
inline constexpr char SliderSize[] = "Slider Size";
inline constexpr char HandleWidth[] = "Handle Width";
inline constexpr char HandleHeight[] = "Handle Height";
inline constexpr char Incremental[] = "Incremental";
inline constexpr char Steps[] = "Steps";

// A category whose shown label differs from its name.
void AddCategory(wxPropertyGridPage* page, const char* name, const char* label, const wxString& help = wxString());
// An integer row with the spin editor, from min to max.
wxPGProperty* AddSpin(wxPropertyGridPage* page, const char* name, int value, int min, int max, const wxString& help);
// A text row that takes only a number: anything else keeps the old value,
// with a message saying why.
wxPGProperty* AddNumberText(wxPropertyGridPage* page, const char* name, const wxString& value, const wxString& help);
// "Bold", "Italic", "Font Family", "Font Size" and "Underline" into the
// category appended last.
// withUnderline false leaves "Underline" for the caller to add.
void AddFontRows(wxPropertyGridPage* page, CBriselObject& object, bool bold, bool italic, bool underline,
                 bool withUnderline = true);
// Stores one of those rows; false for any other row. The font size is
// stored as the size its entry shows, not as the entry's position.
bool ApplyFontRow(CBriselObject& object, wxPGProperty* row, bool& bold, bool& italic, bool& underline);
} // namespace WidgetRows
