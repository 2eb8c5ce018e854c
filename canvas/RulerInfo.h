// CRulerInfo: what the canvas tells both rulers whenever the page, the zoom
// or the scroll position changes and whenever the pointer moves over it.
#pragma once

#include <wx/gdicmn.h>

class CBriselPageItem;

struct CRulerInfo
{
    // What the ruler does with the record.
    enum
    {
        NoPage = 0,         // the page went away: forget it, repaint
        RepaintVertical = 1,
        RepaintHorizontal = 2,
        MoveCursor = 3
    };

    int m_nKind = NoPage;
    wxPoint m_ptScroll;                  // the canvas's scroll position in pixels
    wxPoint m_ptCursor;                  // pointer in canvas window coordinates (MoveCursor)
    wxSize m_sizePage;                   // page pixels
    wxSize m_sizeArea;                   // what the canvas shows of the page: its virtual size and margin, window pixels
    float m_fZoom = 1.0f;                // zoom percentage / 100; exactly 1 at 100 %
    CBriselPageItem* m_pPageItem = nullptr; // not owned; null with NoPage
};
