// The "Style Manager" sheet: the project's named styles and link styles and
// the application's gradient library on three pages, applied together when
// the sheet is confirmed.
#pragma once

#include <wx/string.h>

class CBriselDoc;
class wxWindow;

namespace stylemanager
{
// Shows the sheet over parent for doc. On OK the document takes the styles
// and link styles (the project is marked modified when they changed), the
// library file is written at gradientPath and the application takes the
// gradients, and the texts of every page are restyled. A library file that
// cannot be written is reported and leaves the application's gradients as
// they were. True when the sheet ended with OK.
bool Run(wxWindow* parent, CBriselDoc* doc, const wxString& gradientPath);
} // namespace stylemanager
