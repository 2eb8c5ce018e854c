// Message boxes through the dialog seam: see PublishMessage.h.
#include "publish/PublishMessage.h"

#include "core/ModalDialog.h"

#include <wx/msgdlg.h>

int ShowPublishMessage(wxWindow* parent, const wxString& text, const wxString& caption, long style)
{
    wxMessageDialog dialog(parent, text, caption, style);
    dialog.SetName("message");
    return ShowModalDialog(dialog);
}
