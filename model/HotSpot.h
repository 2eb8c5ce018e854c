// One clickable area of an image map: a circle, a rectangle or a polygon over
// the image, with the link it leads to. The image map publishes each entry as
// one area element.
#pragma once

#include "core/OwningArray.h"

#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

#include <cstddef>

class wxSerialize;

WX_DECLARE_OBJARRAY(wxPoint, CArrayPointBase);

// The vertices of a polygon, in order.
class CArrayPoint : public COwningArray<CArrayPointBase>
{
};

class CHotSpot : public wxObject
{
public:
    enum Shape
    {
        ShapeCircle = 0, // also any value other than the two below
        ShapeRectangle,
        ShapePolygon
    };

    // The fewest bytes one stored hot spot can take (7 int, 3 string items).
    static const size_t MinStoredBytes = 7 * 3 + 3 * 5;

    CHotSpot();
    CHotSpot(const CHotSpot& other) = default;
    CHotSpot& operator=(const CHotSpot& other) = default;

    // Shape, left, top, width, height, radius, URL, title, target, the point
    // count and the points. Reading replaces the points.
    virtual void Serialize(wxSerialize& ar);

    int m_nShape = ShapeCircle;
    int m_nLeft = 0;   // rectangle: left edge; circle: x of the centre
    int m_nTop = 0;    // rectangle: top edge; circle: y of the centre
    int m_nWidth = 0;  // rectangle
    int m_nHeight = 0; // rectangle
    int m_nRadius = 0; // circle
    wxString m_strTitle;  // the area's alt and title texts
    wxString m_strURL;    // the link in any form the link editor writes
    wxString m_strTarget; // the link's target frame or window
    CArrayPoint m_arrPoints; // polygon vertices, relative to the image like left and top

private:
    wxDECLARE_DYNAMIC_CLASS(CHotSpot);
};

WX_DECLARE_OBJARRAY(CHotSpot, CArrayHotSpotBase);

// The areas of an image map in published order.
class CArrayHotSpot : public COwningArray<CArrayHotSpotBase>
{
};
