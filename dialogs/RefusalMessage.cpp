/*
 * Shows a refusal in a modal box titled like the top-level window around parent, or untitled when
 * there is none.
 */
#include "dialogs/RefusalMessage.h"

#include "core/ModalDialog.h"

#include <wx/msgdlg.h>
#include <wx/toplevel.h>

void ShowRefusal(wxWindow* parent, const wxString& message)
{
    wxString title;
    if (auto* window = wxDynamicCast(parent ? wxGetTopLevelParent(parent) : nullptr, wxTopLevelWindow))
        title = window->GetTitle();
    wxMessageDialog dialog(parent, message, title, wxOK | wxICON_EXCLAMATION);
    ShowModalDialog(dialog);
}
