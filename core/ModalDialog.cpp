#include "core/ModalDialog.h"

#include <wx/dialog.h>

#include <utility>

namespace
{
ModalDialogRunner& Runner()
{
    static ModalDialogRunner runner;
    return runner;
}
} // namespace

int ShowModalDialog(wxDialog& dialog)
{
    if (Runner())
        return Runner()(dialog);
    return dialog.ShowModal();
}

ModalDialogRunner SetModalDialogRunner(ModalDialogRunner runner)
{
    ModalDialogRunner previous = std::move(Runner());
    Runner() = std::move(runner);
    return previous;
}
