// The page's background picture or gradient, painted over the part of the
// page that is shown: by the canvas, and into the thumbnails of templates.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxBitmap;
class wxDC;
class wxImage;

class CBriselPage;

// Paints page's background over visible (page coordinates): its picture in
// mode Image (sized, aligned and repeated as the page says), its gradient in
// mode Gradient (from the page's top or left edge over its height or width,
// as the published page draws it); nothing in the other modes, where the page colour the
// caller painted stays. image is the page's loaded picture, or null. A small
// picture repeated both ways is first tiled into one bitmap of at least
// 250 x 250 pixels, kept in tile (owned by the caller) and reused while one
// picture within it keeps the size tileCell.
void PaintPageBackground(wxDC* dc, const CBriselPage& page, wxImage* image, const wxRect& visible, wxBitmap*& tile,
                         wxSize& tileCell);

// Whether the background PaintPageBackground paints for one part of the page
// is, where the parts meet, the one it paints for the part a scroll shows
// next (upOrDown: the scroll moves the page up or down): the page colour
// alone (modes Solid and Transparent), a gradient (from the page's edge), a
// picture unless it is placed from the bottom of the part shown, where it
// starts, and the scroll moves up or down.
bool PageBackgroundStaysOnPage(const CBriselPage& page, bool upOrDown);

// Reads the page's background picture from a file on this computer into
// image; false when there is none or it cannot be read.
bool LoadPageBackgroundPicture(const wxString& file, wxImage& image);
