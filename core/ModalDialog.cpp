#include "core/ModalDialog.h"

#include <wx/button.h>
#include <wx/clntdata.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include <utility>
#include <vector>

namespace
{
ModalDialogRunner& Runner()
{
    static ModalDialogRunner runner;
    return runner;
}

// How many modal dialogs are up. The toolkit's hook counts every dialog it
// shows modally, ShowModalDialog those a runner answers without showing.
int& ShownDepth()
{
    static int depth = 0;
    return depth;
}

class CModalDepthHook : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* /*dialog*/) override
    {
        ++ShownDepth();
        return wxID_NONE;
    }
    void Exit(wxDialog* /*dialog*/) override { --ShownDepth(); }
};

// Registered once, when the program starts (the toolkit's library holds
// its list of hooks before), or at the first use of this layer.
void CountModalDialogs()
{
    static CModalDepthHook* hook = [] {
        auto* made = new CModalDepthHook;
        made->Register();
        return made;
    }();
    (void)hook;
}

const bool g_bCountingModalDialogs = (CountModalDialogs(), true);

// Counts a dialog a runner answers for its whole answer.
class CRunnerDepth
{
public:
    CRunnerDepth() { ++ShownDepth(); }
    ~CRunnerDepth() { --ShownDepth(); }
    CRunnerDepth(const CRunnerDepth&) = delete;
    CRunnerDepth& operator=(const CRunnerDepth&) = delete;
};

wxButton* FindButton(wxWindow* window, int id)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (child->IsTopLevel())
            continue;
        if (auto* button = wxDynamicCast(child, wxButton); button && button->GetId() == id)
            return button;
        if (wxButton* found = FindButton(child, id))
            return found;
    }
    return nullptr;
}

// The window the focus goes to first: where the dialog's keys go until the
// window system hands the focus over.
wxWindow* FirstFocusable(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (child->IsTopLevel() || !child->IsShown() || !child->IsEnabled())
            continue;
        if (child->AcceptsFocus())
            return child;
        if (wxWindow* inner = FirstFocusable(child))
            return inner;
    }
    return nullptr;
}

bool IsEnterKey(const wxKeyEvent& event)
{
    return (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers();
}

bool IsDialogKey(const wxKeyEvent& event)
{
    return IsEnterKey(event) || (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers());
}

// Whether Enter in the focused window is the dialog's: not in a field that
// takes lines or Enter itself, nor on a button, which Enter presses.
bool EnterPressesDefault(wxWindow* focus)
{
    if (!focus || wxDynamicCast(focus, wxButton))
        return false;
    for (wxWindow* window = focus; window && !window->IsTopLevel(); window = window->GetParent())
    {
        if (auto* text = wxDynamicCast(window, wxTextCtrl))
            return !text->IsMultiLine() && !text->HasFlag(wxTE_PROCESS_ENTER);
        const wxString kind = window->GetClassInfo()->GetClassName();
        if (kind == "wxStyledTextCtrl" || kind == "wxRichTextCtrl" || kind == "wxPropertyGrid" ||
            kind == "wxGrid" || kind == "wxDataViewCtrl")
            return false;
    }
    return true;
}

// The dialog's keys as users expect them: Enter presses the default button
// (the affirmative one unless the dialog chose another), Esc the Cancel or
// Close button, and a text field that comes up holding a default has it
// selected, so that typing replaces it.
void PrepareKeys(wxDialog& dialog)
{
    if (!dialog.GetDefaultItem())
    {
        wxButton* affirmative = FindButton(&dialog, dialog.GetAffirmativeId());
        if (!affirmative && dialog.GetAffirmativeId() != wxID_OK)
            affirmative = FindButton(&dialog, wxID_OK);
        if (affirmative)
            affirmative->SetDefault();
    }
    if (dialog.GetEscapeId() == wxID_ANY && !FindButton(&dialog, wxID_CANCEL) && FindButton(&dialog, wxID_CLOSE))
        dialog.SetEscapeId(wxID_CLOSE);
    const bool prepared = dialog.GetClientObject() != nullptr;
    if (!prepared)
        dialog.SetClientObject(new wxClientData); // bound once, for a dialog shown again
    if (!prepared)
        dialog.Bind(wxEVT_CHAR_HOOK, [&dialog](wxKeyEvent& event) {
            event.Skip();
            if (IsEnterKey(event) && EnterPressesDefault(wxWindow::FindFocus()))
                if (auto* button = wxDynamicCast(dialog.GetDefaultItem(), wxButton);
                    button && button->IsEnabled() && button->IsShownOnScreen())
                {
                    event.Skip(false);
                    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
                    click.SetEventObject(button);
                    button->GetEventHandler()->ProcessEvent(click);
                }
        });
    // A page that keeps its events to itself (the pages of the preferences
    // and of the style manager) keeps Esc and Enter from the dialog too: the
    // key is passed on to the dialog, whose handling presses the button.
    if (!prepared)
    {
        std::vector<wxWindow*> pending(dialog.GetChildren().begin(), dialog.GetChildren().end());
        while (!pending.empty())
        {
            wxWindow* window = pending.back();
            pending.pop_back();
            if (window->IsTopLevel())
                continue;
            pending.insert(pending.end(), window->GetChildren().begin(), window->GetChildren().end());
            if (!window->HasExtraStyle(wxWS_EX_BLOCK_EVENTS))
                continue;
            window->Bind(wxEVT_CHAR_HOOK, [&dialog](wxKeyEvent& event) {
                event.Skip();
                if (!IsDialogKey(event))
                    return;
                wxKeyEvent passed(event);
                passed.Skip(false);
                if (dialog.GetEventHandler()->ProcessEvent(passed) && !passed.GetSkipped())
                    event.Skip(false);
            });
        }
    }
    // From the dialog's event loop, after its first steps (its values put
    // in, the focus given).
    dialog.CallAfter([&dialog] {
        wxWindow* focus = wxWindow::FindFocus();
        if (!focus || wxGetTopLevelParent(focus) != &dialog)
            focus = FirstFocusable(&dialog);
        auto* text = wxDynamicCast(focus, wxTextCtrl);
        if (text && !text->IsMultiLine() && text->IsEditable() && !text->GetValue().empty())
            text->SelectAll();
    });
}
} // namespace

int ShowModalDialog(wxDialog& dialog)
{
    CountModalDialogs();
    PrepareKeys(dialog);
    if (Runner())
    {
        // A runner that shows the dialog for real is counted once more by
        // the hook: the dialog is up either way.
        const CRunnerDepth up;
        return Runner()(dialog);
    }
    return dialog.ShowModal();
}

bool IsModalDialogShown()
{
    CountModalDialogs();
    return ShownDepth() > 0;
}

ModalDialogRunner SetModalDialogRunner(ModalDialogRunner runner)
{
    ModalDialogRunner previous = std::move(Runner());
    Runner() = std::move(runner);
    return previous;
}
