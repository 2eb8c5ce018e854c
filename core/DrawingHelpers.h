// Drawing helpers shared by the canvas, the page objects and a few dialogs:
// bitmap blits, solid fills, word-wrapped text, stretched button images and
// the alpha blur behind shadow and glow images. They keep no state.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

// Scales the image (nearest neighbour) to the rectangle's size and draws it
// at the rectangle's corner, without a mask. Nothing for an invalid image or
// an empty rectangle.
void DrawBitmapScaled(wxDC* dc, wxImage& image, const wxRect& rect);

// Copies the bitmap to dc at the rectangle's corner, without a mask: any
// transparency comes from the bitmap's alpha channel. With stretch the whole
// bitmap is scaled into the rectangle (nothing for an empty rectangle);
// without it the bitmap keeps its own size and the rectangle's size is not
// used.
void DrawTransparentBitmap(wxDC* dc, wxBitmap& bitmap, const wxRect& rect, bool stretch);

// Fills the rectangle without an outline. The solid brush of the colour and
// the transparent pen stay set on dc. Nothing for an unset colour.
void FillSolidRect(wxDC* dc, const wxRect& rect, const wxColour& colour);

// Gives a toolbar bitmap a mask that makes light grey (192, 192, 192)
// transparent.
void InitToolBitmap(wxBitmap& bitmap);

// Copies a block of 32-bit pixels, alpha included, from src at (srcX, srcY)
// to dst at (dstX, dstY). The block is clipped to both bitmaps; nothing
// happens when either bitmap has no 32-bit pixel data or the block is empty.
// src and dst may be the same bitmap.
void BlitPixels(wxBitmap& dst, wxBitmap& src, int srcX, int srcY, int dstX, int dstY, int width,
                int height);

// Makes dst the button image src widened or narrowed to width: the left and
// right halves of the source stay as they are and the space between them is
// filled with copies of a four-pixel strip from the source's centre. Nothing
// when dst already has that width, when src is invalid or width is not
// positive.
void RenderStretchedButton(wxBitmap& dst, wxBitmap& src, int width);

// Word-wraps text into the rectangle's width, draws the lines at the
// rectangle's corner when draw is true, and sets the rectangle's height to
// the height the lines take. A word wider than the rectangle is broken into
// runs of characters.
void DrawText(wxDC& dc, const wxString& text, wxRect& rect, bool draw);

// Draws a placeholder's label in rect with the dc's font and colour, clipped
// to the inside of rect's outline: its lines ("\n") wrapped at blanks to the
// width less a margin of 4 on each side, centred one below the other around
// the middle (from the top when they are more than the box holds); a word
// wider than the room starts at the left margin, so that the label's
// beginning shows rather than its middle.
void DrawWrappedLabel(wxDC& dc, const wxString& label, const wxRect& rect);

// The blur family works on buffers of one value per pixel, row by row: alpha
// in 8.8 fixed point, so that the box filters keep fractions of a step.

// values[i] = alpha of pixel i x 256 x intensity, rounded half away from
// zero (never below 0). An image without alpha counts as opaque.
void AlphaShr16Intensity(const wxImage& image, unsigned long* values, double intensity);

// Blurs the width x height buffer in place with eight running box-filter
// passes (four along rows, four along columns). Size 0 and 1 change nothing;
// size 2 blurs like size 3.
void BlurRecursive(unsigned long* values, int width, int height, int size);

// Writes the values back as the image's alpha (value / 256, or 255 from
// 65280 up) and paints every pixel in the colour (black when unset). Gives
// the image an alpha channel when it has none.
void AlphaShl16Color(wxImage& image, const unsigned long* values, const wxColour& colour);

// dst[x * height + y] = src[y * width + x]: the transpose of a matrix of
// height rows by width columns.
void TransposeBits(const unsigned long* src, unsigned long* dst, int width, int height);

// One running box-filter pass: dst[j] = (sum of src[i] for i from
// j + lead - size + 1 to j + lead, values outside the sequence counting as 0)
// / size. Nothing is written when length is below size.
void RecursiveFilterHor(const unsigned long* src, unsigned long* dst, int length, int lead, int size);
