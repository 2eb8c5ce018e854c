// Message boxes of the publishing dialogs, shown through ShowModalDialog so
// that tests can answer them.
#pragma once

#include <wx/string.h>

class wxWindow;

// Shows text in a message box (style: wxOK, wxYES_NO, icons...) and returns
// wxID_OK, wxID_YES, wxID_NO or wxID_CANCEL.
int ShowPublishMessage(wxWindow* parent, const wxString& text, const wxString& caption, long style);

// The file dialogs of the FTP file manager: the system's by default; tests
// install a factory that makes the toolkit's own, whose path can be set
// without showing it.
#include <functional>
#include <memory>

class wxFileDialogBase;
using PublishFileDialogFactory = std::function<std::unique_ptr<wxFileDialogBase>(
    wxWindow* parent, const wxString& message, const wxString& file, const wxString& wildcard, long style)>;
std::unique_ptr<wxFileDialogBase> CreatePublishFileDialog(wxWindow* parent, const wxString& message,
                                                          const wxString& file, const wxString& wildcard, long style);
// Installs factory (empty: the system's dialogs again).
void SetPublishFileDialogFactory(PublishFileDialogFactory factory);
