#include "objects/FillPainter.h"

#include "app/BriselApp.h"
#include "core/AtomicFileWriter.h"
#include "core/FileHelpers.h"
#include "core/LinkHelpers.h"
#include "core/StringHelpers.h"
#include "imaging/ImageFetcher.h"
#include "model/GradientColor.h"
#include "objects/shape/WebShape.h"

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <cwchar>
#include <climits>
#include <memory>

namespace
{
// The painters refuse boxes larger than this many pixels: a damaged project
// may give an object any size, and a picture of 32767 x 32767 pixels would
// take gigabytes.
const long long kMaxPixels = 64LL * 1024 * 1024;

bool SizeAllowed(int width, int height)
{
    return width > 0 && height > 0 && static_cast<long long>(width) * height <= kMaxPixels;
}

// A picture of the given size whose every pixel is fully transparent.
wxImage TransparentImage(int width, int height)
{
    wxImage image(width, height, true);
    image.InitAlpha();
    std::memset(image.GetAlpha(), 0, static_cast<size_t>(width) * static_cast<size_t>(height));
    return image;
}

// The leading decimal integer of a CSS size word ("12px" gives 12).
long LeadingInteger(const wxString& text)
{
    return std::wcstol(text.wc_str(), nullptr, 10);
}

// The scale of one axis for one word of a two-word background size.
float AxisScale(const wxString& word, int extent, int natural)
{
    if (natural == 0)
        return 1.0f;
    if (word.Contains("px"))
        return static_cast<float>(LeadingInteger(word)) / static_cast<float>(natural);
    if (word.Contains("%"))
    {
        const long long pixels = static_cast<long long>(LeadingInteger(word)) * extent / 100;
        return static_cast<float>(pixels) / static_cast<float>(natural);
    }
    return 1.0f;
}

// The first tile position along one axis.
long long TileStart(int start, int length, int tile, int position, bool repeats)
{
    switch (position)
    {
    case 0:
        return start;
    case 1:
    {
        const long long centred = static_cast<long long>(start) + length / 2 - tile / 2;
        if (!repeats || centred <= start)
            return centred;
        const long long steps = (centred - start + tile - 1) / tile;
        return centred - steps * tile;
    }
    case 2:
    {
        const long long last = static_cast<long long>(start) + length - 1;
        if (!repeats)
            return last - tile;
        const long long steps = std::max<long long>(1, (last - start + tile - 1) / tile);
        return last - steps * tile;
    }
    default:
        return 0;
    }
}

// The first tile index whose tile reaches start, for tiles from origin on.
long long FirstTileIndex(long long origin, int start, int tile)
{
    if (origin >= start)
        return 0;
    return (start - origin) / tile;
}

// The painter's line style of an object border style: dotted and dashed
// borders keep their look, every other style is drawn solid.
wxPenStyle BorderPenStyle(int borderStyle)
{
    switch (borderStyle)
    {
    case 1:
        return wxPENSTYLE_DOT;
    case 2:
        return wxPENSTYLE_SHORT_DASH;
    default:
        return wxPENSTYLE_SOLID;
    }
}

// Draws a picture fill into the box, tiled as the image repeat and positions say.
void PaintPicture(wxGraphicsContext* gc, const wxRect& box, const wxString& imageFile, int horizontalPosition,
                  int verticalPosition, int repeat)
{
    if (imageFile.empty())
        return;
    // A web picture is drawn from its downloaded copy, once it is there.
    const wxString local = IsURL(imageFile) ? FileNameMakeLocal(imageFile) : imageFile;
    wxBitmap picture;
    if (IsURL(local) || !LoadImage(picture, local))
        return;
    const wxImage image = picture.ConvertToImage();
    const wxGraphicsBitmap tile = gc->CreateBitmapFromImage(image);
    const std::vector<wxRect> tiles =
        GetBackgroundTiles(box, image.GetWidth(), image.GetHeight(), repeat, horizontalPosition, verticalPosition);
    gc->PushState();
    gc->Clip(box.x, box.y, box.width, box.height);
    for (const wxRect& place : tiles)
        gc->DrawBitmap(tile, place.x, place.y, place.width, place.height);
    gc->PopState();
}

// Paints fill and border into a width x height picture.
void PaintFill(wxImage& image, CBriselDoc* doc, int fillType, const wxColour& fillColour,
               const wxColour& secondColour, int gradientStyle, int patternStyle,
               const wxString& gradientName, int borderWidth, const wxColour& borderColour, int borderStyle,
               int radius, const wxString& imageFile, int horizontalPosition, int verticalPosition, int repeat)
{
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
    if (!gc)
        return;
    const int width = image.GetWidth();
    const int height = image.GetHeight();

    const bool drawBorder = borderWidth > 0 && borderStyle > 0;
    // A radius without a drawn border gives square corners.
    const bool rounded = drawBorder && radius > 0;
    // The border's line is centred on the outline, which lies half a line
    // width inside the box so that the whole border shows.
    const double inset = drawBorder ? borderWidth / 2.0 : 0.0;
    const double outlineWidth = std::max(0.0, width - 2 * inset);
    const double outlineHeight = std::max(0.0, height - 2 * inset);
    wxGraphicsPath outline = gc->CreatePath();
    if (rounded)
        outline.AddRoundedRectangle(inset, inset, outlineWidth, outlineHeight, radius);
    else
        outline.AddRectangle(inset, inset, outlineWidth, outlineHeight);

    switch (fillType)
    {
    case 0: // solid
        if (fillColour.IsOk())
        {
            gc->SetBrush(wxBrush(fillColour));
            gc->FillPath(outline);
        }
        break;
    case 3: // gradient, named gradient and hatch: painted by a borrowed shape
    case 4:
    case 5:
    {
        CWebShape shape;
        shape.m_pDoc = doc;
        shape.m_rect = wxRect(0, 0, width, height);
        shape.m_colFill = fillColour;
        shape.m_colFill2 = secondColour;
        shape.m_nBackgroundMode = fillType == 3 ? 1 : fillType == 4 ? 4 : 3;
        shape.m_nShapePatternStyle = patternStyle;
        shape.m_strGradientName = gradientName;
        shape.m_nGradientStyle = gradientStyle;
        shape.m_nShapeBorderWidth = 0;
        shape.m_nCornerRadius = rounded ? radius : 0;
        shape.m_nShapeReserved = 0;
        shape.SetType(rounded ? 1 : 0);
        wxRect box(static_cast<int>(inset), static_cast<int>(inset), static_cast<int>(outlineWidth),
                   static_cast<int>(outlineHeight));
        shape.DrawShape(gc.get(), box);
        break;
    }
    case 1: // picture
        PaintPicture(gc.get(), wxRect(0, 0, width, height), imageFile, horizontalPosition, verticalPosition, repeat);
        break;
    default: // 2 transparent, 6 empty and unknown fill types paint no fill
        break;
    }

    if (drawBorder)
    {
        const wxColour colour = borderColour.IsOk() ? borderColour : *wxBLACK;
        gc->SetPen(wxPen(colour, borderWidth, BorderPenStyle(borderStyle)));
        gc->StrokePath(outline);
    }
}
} // namespace

void DrawFillEffect(wxDC* dc, CBriselDoc* doc, wxRect& rect, int fillType, const wxColour& fillColour,
                    const wxColour& secondColour, int gradientStyle, int patternStyle,
                    const wxString& gradientName, int borderWidth, const wxColour& borderColour,
                    int borderStyle, int radius, const wxString& imageFile, int horizontalPosition,
                    int verticalPosition, int repeat)
{
    if (!dc || !SizeAllowed(rect.width, rect.height))
        return;
    // The fill is painted off-screen on a transparent picture and blended
    // over the target, so what the fill leaves out keeps the colours behind.
    wxImage image = TransparentImage(rect.width, rect.height);
    PaintFill(image, doc, fillType, fillColour, secondColour, gradientStyle, patternStyle, gradientName, borderWidth,
              borderColour, borderStyle, radius, imageFile, horizontalPosition, verticalPosition, repeat);
    wxBitmap bitmap(image, 32);
    if (bitmap.IsOk())
        dc->DrawBitmap(bitmap, rect.x, rect.y, true);
}

bool GenerateBackgroundImage(const wxString& file, int width, int height, int fillType,
                             const wxColour& fillColour, const wxColour& secondColour, int gradientStyle,
                             int patternStyle, const wxString& gradientName)
{
    if (file.empty() || !SizeAllowed(width, height))
        return false;
    wxImage image = TransparentImage(width, height);
    PaintFill(image, nullptr, fillType, fillColour, secondColour, gradientStyle, patternStyle, gradientName, 0,
              *wxBLACK, 0, 0, wxEmptyString, 0, 0, 0);

    wxMemoryOutputStream png;
    {
        wxLogNull quiet; // the result tells the caller
        if (!image.SaveFile(png, wxBITMAP_TYPE_PNG))
            return false;
    }
    const size_t size = png.GetSize();
    std::vector<unsigned char> bytes(size);
    if (size > 0)
        png.CopyTo(bytes.data(), size);
    // Written in one go, so a failed write leaves no half file behind.
    return CAtomicFileWriter::WriteGeneratedFile(file, bytes.data(), bytes.size());
}

void GetBackgroundScale(const wxString& size, const wxRect& rect, int bitmapWidth, int bitmapHeight, float& scaleX,
                        float& scaleY)
{
    scaleX = scaleY = 1.0f;
    if (size.empty())
        return;
    if (size == "cover" || size == "contain")
    {
        if (bitmapWidth == 0 || bitmapHeight == 0)
            return;
        float scale = static_cast<float>(rect.width) / static_cast<float>(bitmapWidth);
        const int scaledHeight = static_cast<int>(bitmapHeight * scale);
        if (size == "cover" ? scaledHeight < rect.height : scaledHeight > rect.height)
            scale = static_cast<float>(rect.height) / static_cast<float>(bitmapHeight);
        scaleX = scaleY = scale;
        return;
    }
    wxString text = size;
    wxArrayString words;
    if (Split(text, " ", words) != 2)
        return;
    scaleX = AxisScale(words[0], rect.width, bitmapWidth);
    scaleY = AxisScale(words[1], rect.height, bitmapHeight);
}

bool GetBackgroundGrid(const wxRect& rect, int tileWidth, int tileHeight, int repeat, int horizontalPosition,
                       int verticalPosition, SBackgroundGrid& grid)
{
    grid = SBackgroundGrid();
    if (tileWidth <= 0 || tileHeight <= 0 || rect.width <= 0 || rect.height <= 0)
        return false;
    const bool repeatsX = repeat == 0 || repeat == 1;
    const bool repeatsY = repeat == 0 || repeat == 2;
    const long long x0 = TileStart(rect.x, rect.width, tileWidth, horizontalPosition, repeatsX);
    const long long y0 = TileStart(rect.y, rect.height, tileHeight, verticalPosition, repeatsY);
    const long long right = static_cast<long long>(rect.x) + rect.width;   // first column after rect
    const long long bottom = static_cast<long long>(rect.y) + rect.height; // first row after rect

    // Tiles are laid from the start onwards until rect is covered; only the
    // first column (row) is drawn unless the picture repeats that way.
    long long firstX = x0;
    long long firstY = y0;
    long long columns = 1;
    long long rows = 1;
    if (repeatsX)
    {
        firstX = x0 + FirstTileIndex(x0, rect.x, tileWidth) * tileWidth;
        columns = firstX >= right ? 0 : (right - firstX + tileWidth - 1) / tileWidth;
    }
    if (repeatsY)
    {
        firstY = y0 + FirstTileIndex(y0, rect.y, tileHeight) * tileHeight;
        rows = firstY >= bottom ? 0 : (bottom - firstY + tileHeight - 1) / tileHeight;
    }
    // A picture that does not repeat may lie outside rect altogether.
    if (firstX >= right || firstX + tileWidth <= rect.x || firstY >= bottom || firstY + tileHeight <= rect.y)
        return false;
    if (columns <= 0 || rows <= 0 || firstX < INT_MIN || firstY < INT_MIN)
        return false;
    grid.first = wxPoint(static_cast<int>(firstX), static_cast<int>(firstY));
    grid.columns = static_cast<int>(columns);
    grid.rows = static_cast<int>(rows);
    return true;
}

std::vector<wxRect> GetBackgroundTiles(const wxRect& rect, int tileWidth, int tileHeight, int repeat,
                                       int horizontalPosition, int verticalPosition)
{
    std::vector<wxRect> tiles;
    SBackgroundGrid grid;
    if (!GetBackgroundGrid(rect, tileWidth, tileHeight, repeat, horizontalPosition, verticalPosition, grid))
        return tiles;
    tiles.reserve(static_cast<size_t>(grid.columns) * static_cast<size_t>(grid.rows));
    for (int row = 0; row < grid.rows; ++row)
    {
        for (int column = 0; column < grid.columns; ++column)
            tiles.emplace_back(grid.first.x + column * tileWidth, grid.first.y + row * tileHeight, tileWidth,
                               tileHeight);
    }
    return tiles;
}

// ---- Gradients of drawn outlines ---------------------------------------------

void SetGradientStops(wxGraphicsGradientStops& stops, const CGradientColor* gradient, bool reverse)
{
    if (!gradient)
        return;
    const int n = gradient->GetCount();
    if (n <= 0)
        return;
    auto add = [&stops](const wxColour& colour, double position) {
        const float at = static_cast<float>(position);
        // The toolkit refuses stops outside the gradient.
        if (at >= 0.0f && at <= 1.0f && colour.IsOk())
            stops.Add(colour, at);
    };
    auto colourAt = [gradient](int index) {
        const wxColour colour = gradient->GetColor(index);
        return colour.IsOk() ? colour : *wxBLACK;
    };
    if (!reverse)
    {
        stops.SetStartColour(colourAt(0));
        stops.SetEndColour(colourAt(n - 1));
        for (int i = 1; i <= n - 2; ++i)
            add(colourAt(i), gradient->GetPosition(i));
    }
    else
    {
        stops.SetStartColour(colourAt(n - 1));
        stops.SetEndColour(colourAt(0));
        for (int i = 1; i <= n - 2; ++i)
            add(colourAt(n - 1 - i), 1.0 - gradient->GetPosition(n - 1 - i));
    }
}

void DrawPathGradient(wxGraphicsContext* gc, const wxGraphicsPath& path, const wxRect& rect, int mode,
                      const wxColour& first, const wxColour& second, int style, const wxString& gradientName)
{
    if (!gc)
        return;
    const bool named = mode == 4;
    const CGradientColor* gradient = named ? CBriselApp::GetGradientColor(gradientName) : nullptr;
    wxColour a = first.IsOk() ? first : *wxWHITE;
    wxColour b = second.IsOk() ? second : *wxBLACK;
    if (!named && (style == 9 || style == 11 || style == 13))
        std::swap(a, b);
    const double x = rect.x, y = rect.y, w = rect.width, h = rect.height;

    // A linear brush from its start colour to its end colour, or through
    // the named gradient, reversed or not.
    auto linear = [&](double x1, double y1, double x2, double y2, const wxColour& start, const wxColour& end,
                      bool reverse) {
        if (named)
        {
            wxGraphicsGradientStops stops(wxTransparentColour, wxTransparentColour);
            SetGradientStops(stops, gradient, reverse);
            return gc->CreateLinearGradientBrush(x1, y1, x2, y2, stops);
        }
        return gc->CreateLinearGradientBrush(x1, y1, x2, y2, start, end);
    };
    auto draw = [&](const wxGraphicsBrush& brush) {
        gc->SetBrush(brush);
        gc->DrawPath(path, wxODDEVEN_RULE);
    };
    // One half of a two-half gradient, its fill and outline kept to clip.
    auto half = [&](const wxGraphicsBrush& brush, double cx, double cy, double cw, double ch) {
        gc->PushState();
        gc->Clip(cx, cy, cw, ch);
        draw(brush);
        gc->PopState();
    };

    switch (style)
    {
    case 1: draw(linear(x, y, x + w - 1, y + h, a, b, false)); break;
    case 2: draw(linear(x, y, x + w, y, b, a, true)); break;
    case 3: draw(linear(x, y + h, x + w, y, b, a, true)); break;
    case 4: draw(linear(x, y, x, y + h, a, b, false)); break;
    case 5: draw(linear(x, y, x + w - 1, y + h, b, a, true)); break;
    case 6: draw(linear(x, y, x + w, y, a, b, false)); break;
    case 7: draw(linear(x, y + h, x + w, y, a, b, false)); break;
    case 8:
    case 9:
    {
        const int h2 = rect.height / 2;
        half(linear(x, y, x, y + h - h2 + 1, b, a, style == 8), x, y, w + 2, h2);
        half(linear(x, y + h2 - 1, x, y + h, a, b, style == 9), x, y + h2, w, h2 + 1);
        break;
    }
    case 10:
    case 11:
    {
        const int w2 = rect.width / 2;
        half(linear(x, y, x + w - w2 + 1, y, b, a, style == 10), x, y, w2 + 2, h);
        half(linear(x + w2 - 1, y, x + w, y, a, b, style == 11), x + w2, y, w2 + 2, h);
        break;
    }
    case 12:
    case 13:
    {
        const float hw = static_cast<float>(w * 0.5), hh = static_cast<float>(h * 0.5);
        const int r = static_cast<int>(std::sqrt(static_cast<double>(hw) * hw + static_cast<double>(hh) * hh));
        const int left = static_cast<int>(static_cast<float>(x) + hw - r);
        const int top = static_cast<int>(static_cast<float>(y) + hh - r);
        const double cx = left + r, cy = top + r;
        if (named)
        {
            wxGraphicsGradientStops stops(wxTransparentColour, wxTransparentColour);
            SetGradientStops(stops, gradient, style == 13);
            draw(gc->CreateRadialGradientBrush(cx, cy, cx, cy, r, stops));
        }
        else
        {
            draw(gc->CreateRadialGradientBrush(cx, cy, cx, cy, r, a, b));
        }
        break;
    }
    default: // 0 and unknown styles
        draw(linear(x, y, x, y + h, b, a, true));
        break;
    }
}

wxBitmap PatternTile(int index, const wxColour& fillColour, const wxColour& patternColour)
{
    if (index < 0 || index >= CWebShape::PatternCount)
        return wxBitmap();
    // The shape painter holds the tiles and their colouring.
    CWebShape painter;
    painter.m_colFill = fillColour;
    painter.m_colFill2 = patternColour;
    wxBitmap tile;
    painter.LoadPattern(tile, index);
    return tile;
}
