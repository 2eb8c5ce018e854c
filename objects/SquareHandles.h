// The selection's square handles: 7-pixel squares around points, a frame of
// one pixel in one colour around a fill of another, as a 1-pixel pen and a
// brush draw each one.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <vector>

class wxDC;

// Draws the squares around points on dc, in their order, without a pen or a
// brush of dc's: two fills of all squares at once instead of a fill and a
// stroke per square (with every object of a large page selected, the
// trackers took most of a paint). Only where the squares come out pixel for
// pixel as drawn one by one: the device's own pixels (no scaling) and squares
// that do not overlap each other. False, with nothing drawn, otherwise: the
// caller draws them one by one. The points are those whose squares reach
// into the part of the page dc shows (the tracker leaves out the others), so
// they lie within a few pixels of it, far from the ends of the range of int.
bool DrawSquareHandles(wxDC& dc, const std::vector<wxPoint>& points, const wxColour& frame, const wxColour& fill);
