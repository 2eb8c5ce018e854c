// CClipScope: a part of a drawing done under a clip of its own, within the
// clip the device context already has (on the canvas, the part of the window
// being repainted), which is back exactly as it was when the scope ends.
//
// The toolkit's SetClippingRegion narrows the clip, but DestroyClippingRegion
// takes away the paint's clip with the part's own, and wxDCClipper puts back
// only the clip's box in page pixels, rounded: zoomed in, a device pixel or
// more off. An object drawing on past the part being repainted drew its
// see-through parts (a soft shadow, smoothed text) once more over what the
// canvas's picture already showed there, and they darkened.
#pragma once

#include <wx/gdicmn.h>

class wxDC;
class wxGraphicsContext;
class wxRegion;

class CClipScope
{
public:
    // Keeps dc's clip; Narrow and NarrowToDevice narrow it for the scope.
    explicit CClipScope(wxDC& dc);
    // Keeps dc's clip and narrows it to rect (logical units).
    CClipScope(wxDC& dc, const wxRect& rect);
    // Puts dc's clip back as it was. dc's scale and origins must be as the
    // scope found them.
    ~CClipScope();
    CClipScope(const CClipScope&) = delete;
    CClipScope& operator=(const CClipScope&) = delete;

    // Narrows the clip to rect (logical units), within what it was.
    void Narrow(const wxRect& rect);
    // Narrows the clip to region (device pixels), within what it was.
    void NarrowToDevice(const wxRegion& region);

private:
    wxDC& m_dc;
    // The context dc draws through, whose saved state holds the clip
    // exactly (a clip of any shape, at any zoom); null for a context of
    // another kind, whose clip box is put back instead.
    wxGraphicsContext* m_pContext = nullptr;
    bool m_bClipped = false; // whether dc had a clip
    // A box around it in logical units: with a context, one that holds it
    // whole (narrowing to it leaves the clip as it is); else its own box.
    wxRect m_box;
};
