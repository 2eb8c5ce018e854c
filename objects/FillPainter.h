// Painting a fill of any fill type, writing it as a background picture for
// fills that CSS cannot express, and laying out a background picture the way
// CSS does (size, repeat, position).
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class wxDC;
class wxGraphicsContext;
class wxGraphicsGradientStops;
class wxGraphicsPath;
class CBriselDoc;
class CGradientColor;

// Paints the fill into rect, optionally with a border and rounded corners; doc may be null.
// What the fill leaves unpainted (a transparent fill, the corners outside
// rounded corners) shows what lay under rect before.
void DrawFillEffect(wxDC* dc, CBriselDoc* doc, wxRect& rect, int fillType, const wxColour& fillColour,
                    const wxColour& secondColour, int gradientStyle, int patternStyle,
                    const wxString& gradientName, int borderWidth, const wxColour& borderColour,
                    int borderStyle, int radius, const wxString& imageFile, int horizontalPosition,
                    int verticalPosition, int repeat);

// Writes a PNG of the given size holding the fill; whether it was saved.
// Pixels the fill leaves unpainted are transparent.
bool GenerateBackgroundImage(const wxString& file, int width, int height, int fillType,
                             const wxColour& fillColour, const wxColour& secondColour, int gradientStyle,
                             int patternStyle, const wxString& gradientName);

// The scale factors of a bitmapWidth x bitmapHeight picture shown in rect
// with a CSS background size: "" (natural size), "cover", "contain" or two
// words, each "Npx", "N%" or anything else ("auto": natural size).
void GetBackgroundScale(const wxString& size, const wxRect& rect, int bitmapWidth, int bitmapHeight, float& scaleX,
                        float& scaleY);

// The tiles of a tileWidth x tileHeight picture laid in rect: a grid of
// columns x rows tiles from first, the top-left tile that touches rect.
// repeat: 0 both ways, 1 horizontally, 2 vertically, 3 none; horizontal
// position 0 left, 1 centre, 2 right; vertical position 0 top, 1 middle, 2
// bottom. A centred or right picture that repeats is laid so that one tile
// keeps that place. False, with no tiles, for a tile without area or a
// picture that lies outside rect.
struct SBackgroundGrid
{
    wxPoint first;
    int columns = 0;
    int rows = 0;
};
bool GetBackgroundGrid(const wxRect& rect, int tileWidth, int tileHeight, int repeat, int horizontalPosition,
                       int verticalPosition, SBackgroundGrid& grid);

// The same tiles one by one, top row first, each row left to right.
std::vector<wxRect> GetBackgroundTiles(const wxRect& rect, int tileWidth, int tileHeight, int repeat,
                                       int horizontalPosition, int verticalPosition);

// ---- Gradients of drawn outlines ---------------------------------------------

// Fills stops from a named gradient: its first colour at the start and its
// last at the end, the colours between at their positions; reversed, the
// gradient runs the other way. Positions outside 0 to 1 are left out, and
// a gradient without stops leaves stops as they are.
void SetGradientStops(wxGraphicsGradientStops& stops, const CGradientColor* gradient, bool reverse);

// Draws path (filled by the even-odd rule, then stroked with the pen set on
// gc) with a gradient laid over rect: mode 1 runs between first and second
// colour, mode 4 through the named gradient (the library's first when the
// name is unknown). Styles 0 to 7 are one linear gradient, 8 to 11 two
// mirrored halves (each half of the outline stroked with its half of the
// fill), 12 and 13 a radial gradient from the centre; other styles draw
// styles 0's gradient.
void DrawPathGradient(wxGraphicsContext* gc, const wxGraphicsPath& path, const wxRect& rect, int mode,
                      const wxColour& first, const wxColour& second, int style, const wxString& gradientName);

// The 8 x 8 tile of hatch pattern index (0 to 47): its set pixels in
// patternColour, the others in fillColour. An invalid bitmap for another index.
wxBitmap PatternTile(int index, const wxColour& fillColour, const wxColour& patternColour);
