// CTextEditorHost: what a text object needs of the window it is edited in
// (the canvas): the parent of the in-place editor, the zoom, the conversion
// of page coordinates to the window's, the one editor slot and a place to
// tell the user why editing is refused. The canvas implements it; the text
// object reaches it through CBriselUi, so the object never names a window
// class of its own.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

class CHtmlRichTextCtrl;

class CTextEditorHost
{
public:
    virtual ~CTextEditorHost() = default;

    // The window the editor is created in.
    virtual wxWindow* GetEditorParent() = 0;
    // The zoom of the page in percent; editing needs 100.
    virtual int GetEditorZoom() = 0;
    // A page rectangle in the coordinates of the editor's parent.
    virtual wxRect PageToEditorRect(const wxRect& rect) = 0;
    // The editor slot: the open editor or null. At most one editor exists.
    virtual CHtmlRichTextCtrl* GetTextEditor() = 0;
    virtual void SetTextEditor(CHtmlRichTextCtrl* editor) = 0;
    // Shows why editing is refused (a message box over the main window).
    virtual void ShowEditorMessage(const wxString& text, const wxString& caption) = 0;
};
