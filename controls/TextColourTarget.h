// What the format toolbar's colour tools change: the text being edited on
// the canvas. The main window hands the toolbar an adapter to its canvas;
// tests hand it a recording one.
#pragma once

#include <wx/colour.h>

class CTextColourTarget
{
public:
    virtual ~CTextColourTarget() = default;

    // The colours at the edited text's selection (black / white without one).
    virtual wxColour GetTextColor() = 0;
    virtual wxColour GetBackgroundColor() = 0;
    virtual void SetTextColor(const wxColour& colour) = 0;
    virtual void SetBackgroundColor(const wxColour& colour) = 0;
    // The project's first 14 custom colours; false without a project.
    virtual bool GetRecentColours(wxColour colours[14]) = 0;
};
