/*
 * Decides whether an edit or keypad command belongs to the text control with the keyboard focus,
 * and carries it out there if so. The command id is filtered first, then the focus must lie in the
 * given frame and outside the canvas, and only then is a text entry looked for and asked to act.
 * The return value tells the caller to leave the page alone, so it answers who owned the command
 * and not whether any text changed.
 */
#include "frame/FocusedTextField.h"

#include "commands/CommandIds.h"

#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/textentry.h>
#include <wx/window.h>

namespace
{
bool Inside(wxWindow* window, wxWindow* ancestor)
{
    // The walk starts at the window itself, so a focus on the canvas counts as inside it just as
    // one on its children does.
    for (wxWindow* w = window; w; w = w->GetParent())
        if (w == ancestor)
            return true;
    return false;
}

bool TopLevelOf(wxWindow* window, wxWindow* frame)
{
    return window && wxGetTopLevelParent(window) == frame;
}
} // namespace

bool RunInFocusedTextField(wxWindow* frame, wxWindow* canvas, wxCommandEvent& event)
{
    const int id = event.GetId();
    const bool edit = id == ID_UNDO || id == ID_REDO || id == wxID_CUT || id == wxID_COPY || id == wxID_PASTE ||
                      id == wxID_DELETE || id == wxID_SELECTALL;
    const bool keypad = id == ID_ALIGN_MOVE_TO_FRONT || id == ID_ALIGN_MOVE_TO_BACK || id == ID_ALIGN_MOVE_FORWARD ||
                        id == ID_ALIGN_MOVE_BACK;
    if (!edit && !keypad)
        return false;
    // The keypad's keys are the field's only when typed: the same command
    // chosen from the menu or a toolbar is the page's.
    // (an accelerator's event comes from no object, or from the frame).
    if (keypad && event.GetEventObject() && event.GetEventObject() != frame)
        return false;
    wxWindow* focus = wxWindow::FindFocus();
    if (!focus || !TopLevelOf(focus, frame) || (canvas && Inside(focus, canvas)))
        return false;
    wxTextEntry* field = dynamic_cast<wxTextEntry*>(focus);
    // The focus may sit on an inner child of a combo box that is no text entry itself; the combo
    // box is one, so the parent is tried.
    if (!field)
        if (wxComboBox* combo = wxDynamicCast(focus->GetParent(), wxComboBox))
            field = combo;
    if (!field)
    {
        // A number box takes its keys itself; the page is not touched.
        return wxDynamicCast(focus, wxSpinCtrl) || wxDynamicCast(focus, wxSpinCtrlDouble) ||
               (focus->GetParent() && (wxDynamicCast(focus->GetParent(), wxSpinCtrl) ||
                                       wxDynamicCast(focus->GetParent(), wxSpinCtrlDouble)));
    }
    switch (id)
    {
    case ID_UNDO:
        if (field->CanUndo())
            field->Undo();
        break;
    case ID_REDO:
        if (field->CanRedo())
            field->Redo();
        break;
    case wxID_CUT:
        if (field->CanCut())
            field->Cut();
        break;
    case wxID_COPY:
        if (field->CanCopy())
            field->Copy();
        break;
    case wxID_PASTE:
        if (field->CanPaste())
            field->Paste();
        break;
    case wxID_SELECTALL:
        field->SelectAll();
        break;
    case wxID_DELETE:
    {
        if (!field->IsEditable())
            break;
        long from = 0, to = 0;
        field->GetSelection(&from, &to);
        // A selection is removed as a whole. Without one, the character after the caret goes: in
        // "abcdef" with the caret at 3, Remove(3, 4) takes "d". At the end of the text nothing is
        // removed.
        if (from != to)
            field->Remove(from, to);
        else if (from < field->GetLastPosition())
            field->Remove(from, from + 1);
        break;
    }
    default:
        // The keypad's plus and minus.
        if (field->IsEditable())
            field->WriteText(id == ID_ALIGN_MOVE_TO_FRONT || id == ID_ALIGN_MOVE_FORWARD ? "+" : "-");
        break;
    }
    // Also true when the field had nothing to undo, copy or paste, or is read-only; otherwise the
    // command would pass on to the page while the user is in a field.
    return true;
}
