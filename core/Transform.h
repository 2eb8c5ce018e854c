// A small 2-D affine transform in single precision, used to turn the handles
// and outlines of rotated page objects, and the owning list of points of the
// drawn-line geometry.
#pragma once

#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/object.h>

// x' = xx * x + xy * y + x0
// y' = yx * x + yy * y + y0
// Angles are in tenths of a degree; positive angles turn from the x axis
// towards the y axis, which is clockwise on screen (y grows downward).
class CTransform : public wxObject
{
public:
    CTransform();

    // Applies a rotation about the origin after what the transform already does.
    void Rotate(int angle);
    // The same rotation about (cx, cy). For a size that is not square the turn
    // happens in a space stretched to a square, so points travel along the
    // ellipse whose half-axes are half the width and half the height.
    void Rotate(int angle, float cx, float cy, wxSize size);
    // Applies a scaling after what the transform already does.
    void Scale(float sx, float sy);

    // The point mapped by the transform, each coordinate rounded to the
    // nearest integer with halves away from zero.
    wxPoint TransformPoint(const wxPoint& point) const;

    float xx;
    float yx;
    float xy;
    float yy;
    float x0;
    float y0;

private:
    wxDECLARE_DYNAMIC_CLASS(CTransform);
};

WX_DECLARE_OBJARRAY(wxPoint, wxArrayPointBase);

// Owning list of heap copies of points.
class wxArrayPoint : public wxArrayPointBase
{
public:
    // Deletes every element.
    void DoEmpty() { Empty(); }
    // Removes up to count elements from index; nothing at or after the end.
    void RemoveAt(size_t index, size_t count = 1);
};
