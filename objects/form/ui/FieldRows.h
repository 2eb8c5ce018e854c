// The inspector rows the form fields share (background, border, events,
// font, validation, padding and named style), applying their edits and
// their visibility rules. Rows carry fixed untranslated names and show
// translated labels, so a row is found the same way in every interface
// language and no category shares its name with a row.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <cstddef>
#include <initializer_list>

class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridPage;
class CBriselObject;
class CWebFormField;

namespace FieldRows
{
// Categories
inline constexpr char Background[] = "Background";
inline constexpr char Border[] = "Border";
inline constexpr char EventsCategory[] = "Events ";
inline constexpr char Font[] = "Font";
inline constexpr char FormValidation[] = "Form Validation";
inline constexpr char Miscellaneous[] = "Miscellaneous";
inline constexpr char StyleCategory[] = "Style ";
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
// Events, font, validation
inline constexpr char Events[] = "Events";
inline constexpr char Alignment[] = "Alignment";
inline constexpr char Bold[] = "Bold";
inline constexpr char Italic[] = "Italic";
inline constexpr char FontFamily[] = "Font Family";
inline constexpr char FontSize[] = "Font Size";
inline constexpr char TextColor[] = "Text Color";
inline constexpr char Underline[] = "Underline";
inline constexpr char Validation[] = "Validation";
// Miscellaneous
inline constexpr char AccessKey[] = "Access Key";
inline constexpr char AutoComplete[] = "Auto Complete";
inline constexpr char Disabled[] = "Disabled";
inline constexpr char InitialState[] = "Initial State";
inline constexpr char Items[] = "Items";
inline constexpr char MaxLength[] = "Max Length";
inline constexpr char MultiSelect[] = "Multi Select";
inline constexpr char Name[] = "Name";
inline constexpr char PlaceHolder[] = "Place Holder";
inline constexpr char ReadOnly[] = "Read Only";
inline constexpr char TabIndex[] = "Tab Index";
inline constexpr char Title[] = "Title";
inline constexpr char Type[] = "Type";
inline constexpr char Value[] = "Value";
// Style
inline constexpr char Padding[] = "Padding";
inline constexpr char PaddingTop[] = "Padding.top";
inline constexpr char PaddingRight[] = "Padding.right";
inline constexpr char PaddingBottom[] = "Padding.bottom";
inline constexpr char PaddingLeft[] = "Padding.left";
inline constexpr char Style[] = "Style";

// The font sizes the "Font Size" row offers.
inline constexpr int FontSizes[] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 20,
                                    22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

// Row builders; each appends into the category appended last.
// Appends row with its help text (none when empty).
wxPGProperty* AddRow(wxPropertyGridPage* page, wxPGProperty* row, const wxString& help = wxString());
void AddCategory(wxPropertyGridPage* page, const char* name, const wxString& help = wxString());
wxPGProperty* AddText(wxPropertyGridPage* page, const char* name, const wxString& value, const wxString& help);
wxPGProperty* AddBool(wxPropertyGridPage* page, const char* name, bool value, const wxString& help);
// A choice of fixed texts (translated when asked) whose value is the position.
wxPGProperty* AddChoice(wxPropertyGridPage* page, const char* name, std::initializer_list<const char*> items,
                        bool translated, int value, const wxString& help);
// The same for a list of the kind's own (the one its reading keeps the
// number within).
wxPGProperty* AddChoice(wxPropertyGridPage* page, const char* name, const char* const* items, size_t count,
                        bool translated, int value, const wxString& help);
template <size_t Count>
wxPGProperty* AddChoice(wxPropertyGridPage* page, const char* name, const char* const (&items)[Count], bool translated,
                        int value, const wxString& help)
{
    return AddChoice(page, name, items, Count, translated, value, help);
}
// An integer with the spin editor and the range given.
wxPGProperty* AddSpin(wxPropertyGridPage* page, const char* name, int value, int max, const wxString& help);

// The "Background" category; withSize adds "Background Size".
void AddBackground(wxPropertyGridPage* page, CBriselObject& object, bool withSize);
// The "Border" category; withRadius adds "Border Radius".
void AddBorder(wxPropertyGridPage* page, CBriselObject& object, bool withRadius);
// The "Events " category with the events row for the kind's tool id.
void AddEvents(wxPropertyGridPage* page, CBriselObject& object, int kind);
// The "Font" category; withAlignment adds "Alignment" (the text alignment).
void AddFont(wxPropertyGridPage* page, CBriselObject& object, bool bold, bool italic, bool underline,
             bool withAlignment);
// The "Form Validation" category with the validation row for the kind.
void AddValidation(wxPropertyGridPage* page, CBriselObject& object, int kind);
// The "Style " category: "Padding" with its four parts when asked, and the
// named-style choice.
void AddStyle(wxPropertyGridPage* page, CBriselObject& object, bool withPadding);

// The rows of a form field's look and checks, after the object's own:
// "Background" and "Border" (with "Background Size" and "Border Radius"
// when asked), the events row of eventsKind (none for 0), "Font" (with
// "Alignment" when asked) and the validation row of validationKind.
void AddFieldRows(wxPropertyGridPage* page, CWebFormField& field, bool withSizeAndRadius, int eventsKind,
                  bool withAlignment, int validationKind);
// The Miscellaneous rows the fields share, with their help texts.
void AddAccessKey(wxPropertyGridPage* page, const wxString& value);
void AddDisabled(wxPropertyGridPage* page, bool value);
void AddName(wxPropertyGridPage* page, const wxString& value);
void AddTabIndex(wxPropertyGridPage* page, const wxString& value);
void AddTitle(wxPropertyGridPage* page, const wxString& value);

// What applying a shared row did.
enum Applied
{
    NotShared = 0,  // not one of the shared rows
    Stored,         // stored
    StoredRefresh,  // stored; the visibility rules must run again
    StoredPadding   // a padding part stored; the kind may re-check its size
};
// Stores the value of a shared row into the object (the font flags into
// the kind's own fields). Rows that change a generated or copied picture
// mark the object's files as modified; a change of picture also empties
// cache.
Applied ApplyShared(CBriselObject& object, wxPGProperty* row, wxImage& cache, bool& bold, bool& italic,
                    bool& underline);
// Stores a row every form field has (the shared rows above, "Disabled" and
// "Title"), then runs the field's visibility rules again when the row asks
// for it and, with recheckSize, the field's size check after a padding
// part. NotShared when the row is none of them.
Applied ApplyFieldRow(CWebFormField& field, wxPGProperty* row, bool recheckSize);
// The row's value as an integer (choice position), bool, text or colour.
int IntValue(wxPGProperty* row);
bool BoolValue(wxPGProperty* row);
wxString TextValue(wxPGProperty* row);

// Shows the background rows the fill type uses and hides the others.
void ShowBackgroundRows(wxPropertyGrid* grid, int fillType);
// Enables or disables the rows by name, skipping absent ones.
void EnableRows(wxPropertyGrid* grid, std::initializer_list<const char*> names, bool enable);
// The rows a named style governs on the text fields (background, border,
// font and, when asked, padding).
void EnableStyledRows(wxPropertyGrid* grid, bool enable, bool withAlignment, bool withPadding, bool withRadius);
// Refreshes the changed row and its sisters after a visibility change.
void Refresh(wxPGProperty* row);
} // namespace FieldRows
