// The theme manager of CProgramDialogs.
#include "dialogs/ProgramDialogs.h"

#include "core/ModalDialog.h"
#include "dialogs/ThemeManagerDlg.h"

void CProgramDialogs::ThemeManager(wxWindow* parent, CBriselDoc* doc)
{
    CThemeManagerDlg dialog(parent);
    dialog.m_pDoc = doc;
    dialog.OnInitDialog();
    // The answer is ignored: nothing is copied back, however the dialog ends.
    ShowModalDialog(dialog);
}
