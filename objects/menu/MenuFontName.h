// The font family a flat menu writes into its style sheet: a family name of
// letters, digits, blanks, "-", "_" and "." as it is, anything else (quotes,
// braces, markup from a damaged or foreign project) as the default "Arial".
#pragma once

#include <wx/string.h>

wxString MenuFontFamilyForCSS(const wxString& family);
