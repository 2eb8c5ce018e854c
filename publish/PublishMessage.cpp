// Message boxes through the dialog seam: see PublishMessage.h.
#include "publish/PublishMessage.h"

#include "core/ModalDialog.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

// Shows message boxes through ShowModalDialog and makes file dialogs through a replaceable
// factory, held in one function-local static that SetPublishFileDialogFactory overwrites and
// CreatePublishFileDialog reads on each call.
int ShowPublishMessage(wxWindow* parent, const wxString& text, const wxString& caption, long style)
{
    wxMessageDialog dialog(parent, text, caption, style);
    dialog.SetName("message");
    return ShowModalDialog(dialog);
}

namespace
{
PublishFileDialogFactory& Factory()
{
    // Constructed on first use, so it exists whichever function runs first; it starts empty, which
    // selects wxFileDialog below.
    static PublishFileDialogFactory factory;
    return factory;
}
} // namespace

std::unique_ptr<wxFileDialogBase> CreatePublishFileDialog(wxWindow* parent, const wxString& message,
                                                          const wxString& file, const wxString& wildcard, long style)
{
    if (Factory())
        return Factory()(parent, message, file, wildcard, style);
    return std::make_unique<wxFileDialog>(parent, message, wxString(), file, wildcard, style);
}

void SetPublishFileDialogFactory(PublishFileDialogFactory factory)
{
    Factory() = std::move(factory);
}
