// CKindInsertion: what the insertion tool lends a new object when the drag
// that drew it ends, so that each kind finishes its own insertion
// (CBriselObject::FinishInsertion): a picture or a script asked for, its
// chooser opened, its default text taken, its page edge reached, a stroke
// given its length. The tool itself knows no kind.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>

class CBriselView;
class wxWindow;

struct CKindInsertion
{
    CBriselView* view = nullptr; // the view the object was drawn in
    wxWindow* canvas = nullptr;  // the canvas window, the parent of the kind's dialogs; may be null
    int toolId = 0;              // the tool that drew it: some kinds are made by more than one
    // Where the drag started and ended, in page points; equal to the press
    // point plus the kind's size when the press was a click.
    wxPoint from;
    wxPoint to;
    // The file of the extension of the tool's slot; empty for every other tool.
    wxString extensionPath;
    // Ends the drag and gives the mouse back; a kind that opens a dialog
    // calls it first. The tool calls it after the kind when the kind did not.
    std::function<void()> endDrag;

    // The text a new text object starts with, in every interface language.
    static const wchar_t* const DefaultText;
    // The file types of the pictures' choosers.
    static wxString ImageWildcard();
};
