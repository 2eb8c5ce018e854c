// The inspector rows the jQuery UI edit-box kinds (the auto-complete field
// and the date picker) share: the object's own rows, then the edit box's
// background, border and font rows before the kind's own, and the shadow
// and named-style rows after them. Row names are the untranslated labels;
// the rows show the translations.
#pragma once

#include <wx/string.h>

#include <initializer_list>

class wxPGProperty;
class wxPropertyGridPage;
class CWebEditbox;

namespace JQueryFieldRows
{
// Auto-complete rows
inline constexpr char AutoCompleteCategory[] = "Auto Complete";
inline constexpr char DataSource[] = "Data Source";
inline constexpr char Delay[] = "Delay";
inline constexpr char MinLength[] = "Min Length";
inline constexpr char Url[] = "URL";
// Date picker rows
inline constexpr char Animation[] = "Animation";
inline constexpr char ChangeMonth[] = "Change Month";
inline constexpr char ChangeYear[] = "Change Year";
inline constexpr char DateFormat[] = "Date Format";
inline constexpr char Mode[] = "Mode";
inline constexpr char ShowButtonPanel[] = "Show Button Panel";
inline constexpr char UseCurrentDate[] = "Use Current Date";

// The look rows, after the object's own: "Background" (with "Background
// Size"), "Border" (with "Border Radius") and "Font" (with "Alignment").
void AddLookRows(wxPropertyGridPage* page, CWebEditbox& field);
// The rows after the kind's own: "Shadow" and "Style", then the edit box's
// visibility rules.
void AddEndRows(wxPropertyGridPage* page, CWebEditbox& field);
// Stores a row of those two sets, or one of the Miscellaneous rows both
// kinds have ("Access Key", "Name", "Tab Index", "Title"). False when the
// row is none of them.
bool ApplySharedRow(CWebEditbox& field, wxPGProperty* row);
// An editable choice: the texts are offered, any typed text is kept.
wxPGProperty* AddEditableChoice(wxPropertyGridPage* page, const char* name, std::initializer_list<const char*> items,
                                const wxString& value, const wxString& help);
} // namespace JQueryFieldRows
