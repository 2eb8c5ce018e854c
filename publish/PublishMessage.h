// Message boxes of the publishing dialogs, shown through ShowModalDialog so
// that tests can answer them.
#pragma once

#include <wx/string.h>

class wxWindow;

// Shows text in a message box (style: wxOK, wxYES_NO, icons...) and returns
// wxID_OK, wxID_YES, wxID_NO or wxID_CANCEL.
int ShowPublishMessage(wxWindow* parent, const wxString& text, const wxString& caption, long style);
