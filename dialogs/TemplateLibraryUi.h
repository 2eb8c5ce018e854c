// The template library's questions and messages that every template dialog
// shares: asking for a category or template name, and the library's
// message boxes, all shown through ShowModalDialog.
#pragma once

#include <wx/string.h>

#include <functional>

class wxComboBox;
class wxWindow;

namespace TemplateLibraryUi
{
// Fills the category list: "Default" and the library's categories; nothing
// selected.
void FillCategories(wxComboBox* list);
// The entry a list filled by FillCategories opens on: "Default" when the
// top folder holds a template, else the first category that holds one (the
// shipped templates on a fresh machine), else "Default".
int FirstShownCategory(wxComboBox* list);
// The folder of the entry selected in the list (the top folder when none).
wxString SelectedFolder(wxComboBox* list);
// Asks for a new category, creates its folder and selects its entry; false
// when nothing was added or selected.
bool AddCategory(wxWindow* parent, wxComboBox* list);
// A text-entry question; "" when cancelled. With refusalOf, a text it
// refuses (its answer: why) is told over the question, titled as it, and
// the question stays with the text typed.
wxString AskText(wxWindow* parent, const wxString& message, const wxString& caption, const wxString& value,
                 const std::function<wxString(const wxString&)>& refusalOf = {});
// A message box without parent window; returns the answer (wxID_YES, ...).
int Message(const wxString& text, const wxString& title, long style);
} // namespace TemplateLibraryUi
