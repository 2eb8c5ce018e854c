// Painting a fill of any fill type, and writing it as a background picture for
// fills that CSS cannot express.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;
class CBriselDoc;

// Paints the fill into rect, optionally with a border and rounded corners; doc may be null.
void DrawFillEffect(wxDC* dc, CBriselDoc* doc, wxRect& rect, int fillType, const wxColour& fillColour,
                    const wxColour& secondColour, int gradientStyle, int patternStyle,
                    const wxString& gradientName, int borderWidth, const wxColour& borderColour,
                    int borderStyle, int radius, const wxString& imageFile, int horizontalPosition,
                    int verticalPosition, int repeat);

// Writes a PNG of the given size holding the fill; whether it was saved.
bool GenerateBackgroundImage(const wxString& file, int width, int height, int fillType,
                             const wxColour& fillColour, const wxColour& secondColour, int gradientStyle,
                             int patternStyle, const wxString& gradientName);
