// Showing modal dialogs through one replaceable function. Every modal dialog
// the property rows, the colour palette and the page objects open (the
// program's own editors and the system colour and file dialogs) is shown
// with ShowModalDialog, so the tests can answer a dialog in place of a user:
// a native modal dialog cannot be driven under a virtual display.
#pragma once

#include <functional>

class wxDialog;

// Answers for a dialog the way ShowModal does: wxID_OK, wxID_CANCEL, ...
using ModalDialogRunner = std::function<int(wxDialog& dialog)>;

// Shows the dialog modally and returns the id that ended it, or hands it to
// the runner installed with SetModalDialogRunner.
int ShowModalDialog(wxDialog& dialog);

// Installs a runner in place of the real modal loop (an empty one restores
// it) and returns the one installed before. For tests: the runner fills the
// dialog's members as a user would and returns wxID_OK or wxID_CANCEL.
ModalDialogRunner SetModalDialogRunner(ModalDialogRunner runner);

// Whether a modal dialog is up: one shown with ShowModalDialog (also while a
// runner answers it) or any other the toolkit shows modally (message boxes,
// file and colour choosers). What would change the window beneath it (the
// auto-backup, which ends and reopens the text edited in place) waits until
// it has closed.
bool IsModalDialogShown();
