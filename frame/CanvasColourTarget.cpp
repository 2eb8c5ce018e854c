#include "frame/CanvasColourTarget.h"

#include "frame/MainFrame.h"
#include "model/BriselDoc.h"

#include <wx/richtext/richtextctrl.h>

namespace
{
// The style at the selection's start, or at the character before the caret.
wxRichTextAttr StyleAtCaret(wxRichTextCtrl& editor)
{
    wxRichTextAttr attr;
    long position = editor.HasSelection() ? editor.GetSelectionRange().GetStart() : editor.GetInsertionPoint() - 1;
    if (position < 0)
        position = 0;
    editor.GetStyle(position, attr);
    return attr;
}
} // namespace

wxColour CCanvasColourTarget::GetTextColor()
{
    wxRichTextCtrl* editor = m_frame.GetInPlaceEditor();
    if (!editor)
        return *wxBLACK;
    const wxRichTextAttr attr = StyleAtCaret(*editor);
    return attr.HasTextColour() && attr.GetTextColour().IsOk() ? attr.GetTextColour() : *wxBLACK;
}

wxColour CCanvasColourTarget::GetBackgroundColor()
{
    wxRichTextCtrl* editor = m_frame.GetInPlaceEditor();
    if (!editor)
        return *wxWHITE;
    const wxRichTextAttr attr = StyleAtCaret(*editor);
    return attr.HasBackgroundColour() && attr.GetBackgroundColour().IsOk() ? attr.GetBackgroundColour() : *wxWHITE;
}

void CCanvasColourTarget::SetTextColor(const wxColour& colour)
{
    Apply(colour, false);
}

void CCanvasColourTarget::SetBackgroundColor(const wxColour& colour)
{
    Apply(colour, true);
}

void CCanvasColourTarget::Apply(const wxColour& colour, bool background)
{
    wxRichTextCtrl* editor = m_frame.GetInPlaceEditor();
    if (!editor || !colour.IsOk())
        return;
    if (editor->HasSelection())
    {
        wxRichTextAttr attr;
        if (background)
            attr.SetBackgroundColour(colour);
        else
            attr.SetTextColour(colour);
        editor->SetStyleEx(editor->GetSelectionRange(), attr,
                           wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    }
    else
    {
        // What is typed next is written in the editor's default style, which
        // holds the whole look the words at the caret give it (face, size,
        // effects, named style): the colour goes into it, and nothing else
        // changes, so the words typed keep their style and follow its edits.
        wxRichTextAttr next = editor->GetDefaultStyleEx();
        if (background)
            next.SetBackgroundColour(colour);
        else
            next.SetTextColour(colour);
        editor->SetAndShowDefaultStyle(next);
    }
    // The colour joins the project's recent colours.
    if (CBriselDoc* doc = m_frame.GetDocument())
        doc->AddCustomColor(colour);
    editor->SetFocus();
}

bool CCanvasColourTarget::GetRecentColours(wxColour colours[14])
{
    CBriselDoc* doc = m_frame.GetDocument();
    if (!doc)
        return false;
    for (int i = 0; i < 14; ++i)
        colours[i] = doc->m_colCustom[i];
    return true;
}
