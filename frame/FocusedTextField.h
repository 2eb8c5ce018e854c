// The Edit commands and the keys of the main window reach the text field
// that has the keyboard focus (an inspector row being edited, a toolbar's
// box, a pane's search field) before the page: Ctrl+Z there is the field's
// undo, not the page's, and the keypad's plus and minus are typed into it.
#pragma once

class wxCommandEvent;
class wxWindow;

// Carries the command out on the focused text field of `frame` when there
// is one outside `canvas` (whose in-place editor has rules of its own);
// true when the command was the field's.
bool RunInFocusedTextField(wxWindow* frame, wxWindow* canvas, wxCommandEvent& event);
