// Why an editor refuses its OK: a message over the editor, which stays
// open. Shown through ShowModalDialog, so tests can answer it.
#pragma once

#include <wx/string.h>

class wxWindow;

void ShowRefusal(wxWindow* parent, const wxString& message);
