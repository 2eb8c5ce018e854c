// The format toolbar's colour tools acting on the text edited in place on
// the canvas: the colours at the editor's selection (or caret), and a chosen
// colour applied to the selection, or to what is typed next when nothing is
// selected. Nothing happens while no text is edited.
#pragma once

#include "controls/TextColourTarget.h"

class CMainFrame;

class CCanvasColourTarget : public CTextColourTarget
{
public:
    explicit CCanvasColourTarget(CMainFrame& frame) : m_frame(frame) {}

    wxColour GetTextColor() override;
    wxColour GetBackgroundColor() override;
    void SetTextColor(const wxColour& colour) override;
    void SetBackgroundColor(const wxColour& colour) override;
    bool GetRecentColours(wxColour colours[14]) override;

private:
    void Apply(const wxColour& colour, bool background);

    CMainFrame& m_frame;
};
