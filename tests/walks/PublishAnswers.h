// How a walk answers the publish dialogs as a designer does: OK in the
// publish dialog, and the run's window closed once its run is done.
#pragma once

#include "publish/PublishDlg.h"
#include "publish/PublishWebsiteDlg.h"

#include <wx/button.h>
#include <wx/dialog.h>

namespace publishanswers
{
// Shows the dialog and answers it when it is one of the publish dialogs;
// false (code untouched) for any other dialog.
inline bool AnswerPublishDialog(wxDialog& dialog, int& code)
{
    if (auto* publish = dynamic_cast<CPublishDlg*>(&dialog))
    {
        publish->CallAfter([publish] {
            if (wxWindow* button = publish->FindWindow(wxID_OK))
            {
                wxCommandEvent click(wxEVT_BUTTON, button->GetId());
                click.SetEventObject(button);
                button->GetEventHandler()->ProcessEvent(click);
            }
        });
        code = publish->ShowModal();
        return true;
    }
    if (auto* run = dynamic_cast<CPublishWebsiteDlg*>(&dialog))
    {
        auto idle = [run](wxIdleEvent& event) {
            event.Skip();
            if (run->IsDone() && run->IsModal())
                run->EndModal(CPublishWebsiteDlg::ID_CLOSED);
        };
        run->Bind(wxEVT_IDLE, idle);
        code = run->ShowModal();
        run->Unbind(wxEVT_IDLE, idle);
        return true;
    }
    return false;
}
} // namespace publishanswers
