// A project for the image tests: a document with pages set up as the
// generator needs them, pictures written into a folder, and image maps with
// hot spots of each shape.
#pragma once

#include "common/TestHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/HotSpot.h"
#include "objects/image/WebImageMap.h"

#include <wx/image.h>

namespace imagetest
{
// A picture with a colour ramp, so that effects and crops change pixels.
inline wxImage Ramp(int width, int height)
{
    // The false skips clearing the pixels, which is fine because the loops write every one.
    wxImage image(width, height, false);
    for (int y = 0; y < height; ++y)
    {
        // Red grows with x and green with y, rounded down, so 255 is not reached: at width 100 the
        // last column holds 99 * 255 / 100 = 252.
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x * 255 / width),
                         static_cast<unsigned char>(y * 255 / height), 160);
    }
    return image;
}

inline CBriselPageItem* AddPage(CBriselDoc& doc, const wxString& name, int id)
{
    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = name;
    item->m_nPageID = id;
    // The page points back to both its document and its item, so links can be resolved starting
    // from the page alone.
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = name;
    item->m_Page.m_strExtension = "html";
    doc.m_arrPageItems.push_back(item);
    // A reference, not a copy: the settings below must reach the item already in the document's
    // list.
    CBriselPage& page = item->m_Page;
    page.m_nDocType = 3;
    page.m_strLanguage = "en";
    page.m_strCharset = "UTF-8";
    page.m_strTitle = name;
    page.m_bAutoPageSize = false;
    page.m_sizePage = wxSize(970, 600);
    page.m_nBackgroundMode = 0;
    page.m_colBackground = *wxWHITE;
    page.m_colText = *wxBLACK;
    page.m_strFontFamily = "Arial";
    page.m_nFontSize = 10;
    // A fixed date keeps generated output the same on every run.
    page.m_dtLastChange = wxDateTime(1, wxDateTime::Mar, 2024);
    return item;
}

inline CHotSpot Rectangle(int left, int top, int width, int height, const wxString& title = "R",
                          const wxString& url = "")
{
    CHotSpot spot;
    spot.m_nShape = CHotSpot::ShapeRectangle;
    spot.m_nLeft = left;
    spot.m_nTop = top;
    spot.m_nWidth = width;
    spot.m_nHeight = height;
    spot.m_strTitle = title;
    spot.m_strURL = url;
    return spot;
}

// Left and top hold the centre, not a corner; width and height keep their defaults.
inline CHotSpot Circle(int x, int y, int radius, const wxString& title = "C", const wxString& url = "")
{
    CHotSpot spot;
    spot.m_nShape = CHotSpot::ShapeCircle;
    spot.m_nLeft = x;
    spot.m_nTop = y;
    spot.m_nRadius = radius;
    spot.m_strTitle = title;
    spot.m_strURL = url;
    return spot;
}

// The points keep the order given, which is the order the outline is drawn in; left, top and the
// sizes stay at their defaults.
inline CHotSpot Polygon(std::initializer_list<wxPoint> points, const wxString& title = "P",
                        const wxString& url = "")
{
    CHotSpot spot;
    spot.m_nShape = CHotSpot::ShapePolygon;
    for (const wxPoint& p : points)
        spot.m_arrPoints.Add(p);
    spot.m_strTitle = title;
    spot.m_strURL = url;
    return spot;
}
} // namespace imagetest
