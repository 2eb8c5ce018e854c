// A picture made at the page's size (a kind's text laid out and drawn once,
// as the page shows it) put on the canvas at the canvas's zoom: scaled with
// a smoothing filter, so that zoomed out no thin stroke of a letter falls
// between the pixels kept (copied from the picture's memory context, a
// one-pixel stroke of an "i" was lost: "dolor s t amet").
#pragma once

#include <wx/gdicmn.h>

#include <functional>

class wxBitmap;
class wxDC;

// Draws the part from of picture at at (both in page pixels) on dc, scaled
// by dc's zoom.
void DrawPagePicture(wxDC& dc, const wxBitmap& picture, const wxRect& from, const wxPoint& at);

// The largest side of one picture of a part of an object, in page pixels
// (4 MB a picture).
constexpr int PictureTile = 1024;
// The same for a container's or a preview's box, which is drawn whole
// again for each of its pictures (its fill, its children): a zoomed-out
// canvas's paint takes one or two (64 MB a picture).
constexpr int BoxPictureTile = 4096;

// The page pixels (dc's logical units) that a paint of dc reaches: every
// pixel its clip touches, in part too. Zoomed in, a part of the canvas
// being repainted may be thinner than a page pixel (one device pixel at
// 400 % is a quarter of one), and the toolkit's own clipping box of it,
// rounded to whole units, is empty. Empty when the clip is; false (reach
// left as it was) where dc cannot tell.
bool PaintReach(wxDC& dc, wxRect& reach);

// The part of bounds (in page pixels) that a paint of dc reaches, with two
// pixels more around it for the smoothing of a zoomed picture: bounds cut
// to PaintReach, or all of bounds where dc cannot tell. Empty where the
// paint reaches nothing of bounds.
wxRect PaintedPart(wxDC& dc, const wxRect& bounds);

// The page pixels that the pieces of the object being drawn reach in the
// paint under way, where the paint draws an object in pieces on contexts of
// their own (a zoomed canvas's tiles of a large object's box), each of
// which reaches one piece only: an object that renders each piece from one
// costly whole may render once what all of them reach, and cut each piece
// from that. Empty elsewhere. Set for the pieces' time by a
// CObjectPiecesReach.
wxRect ObjectPiecesReach();

class CObjectPiecesReach
{
public:
    explicit CObjectPiecesReach(const wxRect& reach);
    ~CObjectPiecesReach();
    CObjectPiecesReach(const CObjectPiecesReach&) = delete;
    CObjectPiecesReach& operator=(const CObjectPiecesReach&) = delete;

private:
    wxRect m_rectBefore;
};

// The page pixels of all the parts PaintedPart has given, since the program
// started: what the paints asked of the objects that draw a part of
// themselves (their shadows, tiles and pictures at the page's size) grows
// with it.
long long PaintedPartPixels();

// Calls draw with each tile of area, tiles of at most side page pixels a
// side that overlap by a few pixels (scaled smoothly, a picture's edge
// fades, and the overlap covers it), in rows from the top; stops where
// draw returns false. A picture made per tile stays of bounded size
// whatever the size of what it shows. With within, only the tiles that meet
// it, each cut to it: the tiles lie where they lie when all of area is
// drawn.
void ForEachPictureTile(const wxRect& area, const std::function<bool(const wxRect&)>& draw,
                        int side = PictureTile, const wxRect* within = nullptr);

class CBriselObject;

// On a zoomed dc, calls draw with a context at the page's size whose
// drawing, of the part of bounds (in page pixels) being repainted, is put on
// dc scaled smoothly; a large part is drawn in tiles of bounded size.
// Returns false, having drawn nothing, when dc is not zoomed or cannot
// scale a picture smoothly: then draw on dc itself.
bool DrawAtPageSize(wxDC& dc, const wxRect& bounds, const std::function<void(wxDC&)>& draw);

// Whether object's kind draws text straight on the canvas and so is drawn,
// zoomed, through a picture at the page's size (menus, form fields and
// buttons, membership forms, the jQuery widgets, tables, galleries'
// captions, feeds, the placeholders of what only the browser shows): the
// kind says so itself (its descriptor's drawsTextOnCanvas).
bool IsDrawnAsPagePicture(const CBriselObject& object);

// Draws object on dc: at 100 % straight; zoomed, laid out and drawn at the
// page's size into a picture of its painted area, which is then scaled
// smoothly, so that its letters are neither crowded nor dropped.
void DrawObjectAtPageSize(wxDC& dc, CBriselObject& object);
