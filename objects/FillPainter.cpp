#include "objects/FillPainter.h"

void DrawFillEffect(wxDC* /*dc*/, CBriselDoc* /*doc*/, wxRect& /*rect*/, int /*fillType*/,
                    const wxColour& /*fillColour*/, const wxColour& /*secondColour*/, int /*gradientStyle*/,
                    int /*patternStyle*/, const wxString& /*gradientName*/, int /*borderWidth*/,
                    const wxColour& /*borderColour*/, int /*borderStyle*/, int /*radius*/,
                    const wxString& /*imageFile*/, int /*horizontalPosition*/, int /*verticalPosition*/,
                    int /*repeat*/)
{
    // TODO(base): paint the fill through the shape painter
}

bool GenerateBackgroundImage(const wxString& /*file*/, int /*width*/, int /*height*/, int /*fillType*/,
                             const wxColour& /*fillColour*/, const wxColour& /*secondColour*/,
                             int /*gradientStyle*/, int /*patternStyle*/, const wxString& /*gradientName*/)
{
    // TODO(base): render the fill and save it as PNG
    return false;
}
