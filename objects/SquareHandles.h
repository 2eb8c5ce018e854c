// The selection's square handles: 7-pixel squares around points, a frame of
// one pixel in one colour around a fill of another, as a 1-pixel pen and a
// brush draw each one.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <vector>

class wxDC;

// Draws the squares around points on dc, in their order, without a pen or a
// brush of dc's: written into the pixels of the picture dc draws on where
// that picture is the program's own (PaintSquaresOnPixels), else filled as
// two paths. Only where the squares come out pixel for pixel as drawn one by
// one: the device's own pixels (no scaling), opaque colours, squares that do
// not overlap each other. False, with nothing drawn, otherwise: the caller
// draws them one by one.
bool DrawSquareHandles(wxDC& dc, const std::vector<wxPoint>& points, const wxColour& frame, const wxColour& fill);

// The first way of DrawSquareHandles alone: the squares written into the
// pixels of the in-memory picture that dc's context draws on, within its
// clipping region. Only where the context maps the page to whole pixels of
// that picture one to one and the picture keeps 32 bits a pixel. With every
// object of a large page selected, filling each handle through the context
// took a third of a paint. False, with nothing written, otherwise.
bool PaintSquaresOnPixels(wxDC& dc, const std::vector<wxPoint>& points, const wxColour& frame, const wxColour& fill);
