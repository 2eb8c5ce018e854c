// Drawing the page at a zoom where the toolkit's drawing of a thing depends
// on where the drawing begins and on the part of it a paint reaches: each
// object is drawn whole, on its own, into a picture of its own box on the
// page's own grid of device pixels, and that picture is copied into the
// window's part being painted. What a paint shows of an object is then the
// same whatever the scroll and whatever part of the window is painted, and
// each object is drawn once a paint.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

#include <functional>
#include <memory>
#include <vector>

class wxDC;
class wxMemoryDC;

class CObjectPictures
{
public:
    // Whether at zoom (a percentage) the page drawn straight on the window
    // at one scroll, and moved by a scroll, shows what a paint at the new
    // place draws: the image library places what it scales (pictures,
    // gradients) in steps of 1/65,536 of a pixel, its error made up at the
    // middle of the part it draws, and the outlines it fills are cut at the
    // edges of what is painted; only where the zoom and its inverse are
    // whole numbers of such steps (25, 50, 100, 200, 400 and 800 %) is
    // something drawn at one scroll, or cut at one place, what is drawn at
    // another, moved (at 175 % a line of text moved by a scroll sat a pixel
    // below where a paint at the new place drew it, and the edges and
    // detail of photographs differed by up to 60 levels). At other zooms
    // the canvas draws through Draw.
    static bool ZoomDrawsAlikeScrolled(int zoom);

    CObjectPictures() = default;
    ~CObjectPictures();
    CObjectPictures(const CObjectPictures&) = delete;
    CObjectPictures& operator=(const CObjectPictures&) = delete;

    // Starts a paint of dc, which shows the page at zoom (a percentage; its
    // device origin places the page's own device pixels on dc), of the part
    // of dc within deviceClip (dc's device pixels; empty: all of dc), in a
    // window of window's size (device pixels; empty: dc's size). False
    // where dc has no graphics context to copy pictures with: then draw on
    // dc itself.
    bool Begin(wxDC& dc, const wxRect& deviceClip, int zoom, const wxSize& window = wxSize());
    // Draws, with draw, what lies in area (page pixels): into a picture of
    // area's box of device pixels, or of each tile of it where it is large
    // (the tiles lie on the box's own grid), each drawn whole from its own
    // corner on a context of its own, and copied by whole pixels onto the
    // part being painted. Nothing where the part is not reached. With
    // partsOnly, what draw draws costs what the part it reaches holds.
    // With anywhere (what draw draws is drawn alike at any place of a
    // device's whole pixels, see CBriselObject::DrawsAlikeAnywhere), such
    // objects drawn one after another share one picture of the part being
    // painted and the room around it, each drawn in it as in a picture of
    // its own box, the shared picture's pixels moved under it by whole
    // pixels: what they cover of the part is copied in and back once,
    // where a picture of each object's box copied in and back the boxes of
    // all (which cover the window many times on a full page). What the
    // shared picture holds is copied back before anything else is drawn.
    // Such an object that lies within the part painted, or with cutAlike
    // (it draws alike cut by the part's edges, see
    // CBriselObject::DrawsAlikeScrolled) anywhere, clear of what the shared
    // picture holds, is drawn on dc itself, clipped to its box: the same
    // pixels, nothing copied (copies in and back had cost a page of 300
    // small objects at 175 % a fifth of its paint).
    void Draw(const wxRect& area, const std::function<void(wxDC&)>& draw, bool partsOnly = false,
              bool anywhere = false, bool cutAlike = false);
    // Copies back what the shared picture holds: what is drawn on dc itself
    // after it lies over what was drawn in the pictures before.
    void Flush();
    // Ends the paint begun.
    void End();

    // An object's box up to WholeSide device pixels wide (high) is drawn in
    // pictures of its whole width (height): most objects in one picture,
    // drawn once (a text drawn in tiles of 256 pixels was laid out again for
    // each, a picture copied whole for each). A larger one, and one that
    // draws only the part a paint reaches where it is wider (higher) than
    // the window, is drawn in tiles TileSide pixels wide (high), only those
    // a paint reaches, so that what lies outside the window costs little
    // more than what the window shows (a blog of 5,000 pixels drawn whole
    // cost twice the part shown). The window's size changes only with a
    // paint of all of it.
    static constexpr int WholeSide = 2048;
    static constexpr int TileSide = 128;
    // The most rectangles what the shared picture has copied in is kept in
    // before it is copied back and the picture shared anew.
    static constexpr int SharedParts = 24;

    // How many pictures Draw has drawn (tests and benchmarks see what a
    // paint cost).
    long long GetPictureCount() const { return m_nPictures; }

private:
    // A picture of WholeSide x WholeSide device pixels at the density of dc,
    // and the context that draws on it during a paint.
    wxBitmap m_bmpPicture;
    std::unique_ptr<wxMemoryDC> m_pContext;
    // The paint begun: dc and its own context, where the page's device
    // pixels lie on it, the part painted, the zoom.
    wxDC* m_pDC = nullptr;
    struct _cairo* m_pTarget = nullptr;
    wxPoint m_ptOrigin;
    wxRect m_rectClip;
    wxSize m_sizeWindow;
    int m_nZoom = 100;
    long long m_nPictures = 0;
    // Whether the part painted can be read at little cost, so that
    // pictures hold what lies under them; else they are cleared and laid
    // over it.
    bool m_bReadsTarget = false;
    // Whether the picture has no transparency, as the part painted has not.
    bool m_bOpaquePicture = false;
    // The shared picture while objects are drawn in it: where its corner
    // lies in the page's device pixels, and what of the part painted has
    // been copied into it (in its own pixels).
    bool m_bShared = false;
    long long m_nSharedLeft = 0;
    long long m_nSharedTop = 0;
    struct _cairo_region* m_pCopied = nullptr;
    // What the part painted is clipped to, in dc's device pixels, where
    // its clip is made of whole pixels: an object that draws alike anywhere
    // and lies within one of these rectangles, clear of what the shared
    // picture holds, is drawn on dc itself, clipped to its box as in its
    // picture, nothing copied in or back.
    std::vector<wxRect> m_arrClipParts;

    // The box of area (page pixels) in the page's device pixels.
    struct SBox
    {
        long long left, top, right, bottom;
    };
    SBox DeviceBox(const wxRect& area) const;
    // Whether box lies in the shared picture that the part painted has
    // now (opened or not).
    bool InShared(const SBox& box) const;
    // Whether box is drawn on dc itself (see m_arrClipParts).
    bool DrawnStraight(const SBox& box, bool cutAlike) const;
    void SharedCorner(long long& left, long long& top) const;
};
