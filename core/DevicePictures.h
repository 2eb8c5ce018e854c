// Pictures drawn on a zoomed context by whole device pixels. The image
// library places what it scales from the middle of the part it draws, so a
// picture scaled straight onto a zoomed window and cut by the part being
// painted is not, moved by a scroll, the picture a paint at the new place
// draws. At a zoom where that is so (ZoomDrawsAlikeScrolled), a picture is
// instead scaled once, whole, from its own corner at the size it is shown,
// and copied onto the context by whole pixels: the same wherever the
// window begins and whatever part of it is painted. The scaled pictures
// are kept for the pictures shown again (a page of copies of one picture
// shares one), within a budget.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

class wxDC;
struct _cairo;

class CDevicePictures
{
public:
    // Whether at zoom (a percentage) a picture scaled straight onto a
    // context at one place, or cut at one place, is the picture scaled at
    // another, moved: where the zoom and its inverse are whole numbers of
    // the image library's steps of 1/65,536 of a pixel (25, 50, 100, 200,
    // 400 and 800 %).
    static bool ZoomDrawsAlikeScrolled(int zoom);

    // Draws picture, of page pixels, with its top-left corner at at (page
    // pixels) on dc, scaled by dc's zoom as dc's own DrawBitmap scales it,
    // by whole device pixels from a rendering of the whole picture at that
    // zoom. False, having drawn nothing, where dc's zoom draws alike
    // scrolled, is not one zoom both ways, or dc has no context to copy
    // with: then draw the picture on dc as before.
    static bool Draw(wxDC& dc, const wxBitmap& picture, const wxPoint& at);

    // The bytes the scaled pictures kept may take together; beyond, the
    // ones drawn longest ago are let go.
    static constexpr long long Budget = 128LL << 20;
    // How many scaled pictures were made (tests see what a paint made).
    static long long MadeCount();
    // Lets every scaled picture go.
    static void Clear();

    // The image library's own context under dc's graphics context; null
    // where dc has none, and where the program is built without the image
    // library's own calls.
    static _cairo* NativeContext(wxDC& dc);
};
