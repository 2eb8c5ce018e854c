// The theme list that ships in the resources folder: every standard jQuery
// UI theme, read from its style sheet by the program's own theme import.
#pragma once

#include <wx/string.h>

class CArrayTheme;

namespace librarymaker
{
// Imports themesFolder/<name>/jquery.ui.theme.css of each theme folder, in
// name order ("base" is no theme). False with error when a sheet cannot be
// read.
bool MakeThemeList(const wxString& themesFolder, CArrayTheme& themes, wxString& error);
} // namespace librarymaker
