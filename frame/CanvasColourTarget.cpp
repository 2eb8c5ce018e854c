#include "frame/CanvasColourTarget.h"

#include "canvas/BriselCanvas.h"
#include "frame/MainFrame.h"
#include "model/BriselDoc.h"

#include <wx/richtext/richtextctrl.h>

// The colours come from the canvas's colour operations, as the Format
// menu's colour commands take them, so that a colour does the same to the
// same text whichever way it is given.

wxColour CCanvasColourTarget::GetTextColor()
{
    CBriselCanvas* canvas = m_frame.GetCanvas();
    return canvas && m_frame.GetInPlaceEditor() ? canvas->GetTextColor() : *wxBLACK;
}

wxColour CCanvasColourTarget::GetBackgroundColor()
{
    CBriselCanvas* canvas = m_frame.GetCanvas();
    return canvas && m_frame.GetInPlaceEditor() ? canvas->GetBackgroundColor() : *wxWHITE;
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
    CBriselCanvas* canvas = m_frame.GetCanvas();
    wxRichTextCtrl* editor = m_frame.GetInPlaceEditor();
    if (!canvas || !editor || !colour.IsOk())
        return;
    if (background)
        canvas->SetBackgroundColor(colour);
    else
        canvas->SetTextColor(colour);
    // The colour is first among the project's recent colours, also where
    // the canvas shows no view of it (the canvas put it there otherwise,
    // and it stays first).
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
