/*
 * Loads the eight tiles of a frame style and puts them around a rectangle on a device context or
 * into the edges of an image. LoadStyle finds each file through GetFileName and takes the frame's
 * four measures from the side tiles; Draw and Blend compute their places from these. Both do
 * nothing until a load has gone through completely. The name table, the tile array and the place
 * tables share the order of the Tile enum, so a change to one has to be made in all.
 */
#include "model/FrameStyle.h"

#include "core/DrawingHelpers.h"
#include "core/FileHelpers.h"
#include "core/Resources.h"

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace
{
const wchar_t* const kTileNames[CFrameStyle::TileCount] = {
    L"left", L"topleft", L"top", L"topright", L"right", L"bottomright", L"bottom", L"bottomleft",
};
} // namespace

CFrameStyle::CFrameStyle() : m_loaded(false), m_left(0), m_top(0), m_right(0), m_bottom(0) {}

CFrameStyle::~CFrameStyle()
{
    UnloadStyle();
}

// The order of extensions decides when a tile exists in several formats: with left.gif and
// left.png present, left.gif is taken.
wxString CFrameStyle::GetFileName(const wxString& style, const wchar_t* tile) const
{
    if (!tile || !IsPlainFileName(style) || !IsPlainFileName(tile))
        return wxString();
    const wxString sep = wxFileName::GetPathSeparator();
    const wxString base = GetResourcesFolder() + sep + "gallery" + sep + style + sep + tile;
    for (const char* extension : {".gif", ".jpg", ".png"})
    {
        const wxString path = base + extension;
        if (wxFileName::FileExists(path))
            return path;
    }
    return wxString();
}

void CFrameStyle::LoadStyle(const wxString& style)
{
    UnloadStyle();
    // A broken image file is reported by leaving the style unloaded, not by
    // the toolkit's own error message.
    wxLogNull quiet;
    for (int i = 0; i < TileCount; ++i)
    {
        const wxString path = GetFileName(style, kTileNames[i]);
        // Leaving early keeps m_loaded false, as UnloadStyle set it, so a partly read style is not
        // drawn.
        if (path.empty())
            return;
        wxBitmap& bitmap = m_tiles[i];
        if (!bitmap.LoadFile(path, wxBITMAP_TYPE_ANY) || !bitmap.IsOk())
        {
            bitmap = wxNullBitmap;
            return;
        }
        // Only the sides give the measures; the corner tiles' own sizes are not looked at.
        switch (i)
        {
        case TileLeft:
            m_left = bitmap.GetWidth();
            break;
        case TileTop:
            m_top = bitmap.GetHeight();
            break;
        case TileRight:
            m_right = bitmap.GetWidth();
            break;
        case TileBottom:
            m_bottom = bitmap.GetHeight();
            break;
        default:
            break;
        }
    }
    // Set only after all eight tiles are in, so a failed load keeps the earlier name.
    m_name = style;
    m_loaded = true;
}

void CFrameStyle::UnloadStyle()
{
    for (wxBitmap& tile : m_tiles)
        tile = wxNullBitmap;
    m_loaded = false;
    m_left = m_top = m_right = m_bottom = 0;
}

// Corners are fitted to the side measures as well. For a width of 100 with L and R of 10, the left
// column covers 0 to 9, the top 79 pixels from 10 to 88, and the right column 11 pixels from 89 to
// 99.
void CFrameStyle::Draw(wxDC* dc, const wxRect& rect)
{
    if (!dc || !m_loaded)
        return;
    const int x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    const int L = m_left, T = m_top, R = m_right, B = m_bottom;
    // The right column and the bottom row take one pixel more than their
    // tiles, so that the eight places cover the rectangle without gap.
    const wxRect places[TileCount] = {
        wxRect(x, y + T, L, h - B - T - 1),                 // left
        wxRect(x, y, L, T),                                 // topleft
        wxRect(x + L, y, w - R - L - 1, T),                 // top
        wxRect(x + w - R - 1, y, R + 1, T),                 // topright
        wxRect(x + w - R - 1, y + T, R + 1, h - B - T - 1), // right
        wxRect(x + w - R - 1, y + h - B - 1, R + 1, B + 1), // bottomright
        wxRect(x + L, y + h - B - 1, w - R - L - 1, B + 1), // bottom
        wxRect(x, y + h - B - 1, L, B + 1),                 // bottomleft
    };
    for (int i = 0; i < TileCount; ++i)
    {
        // A rectangle smaller than the frame leaves some tiles no room.
        if (places[i].width <= 0 || places[i].height <= 0)
            continue;
        DrawTransparentBitmap(dc, m_tiles[i], places[i], true);
    }
}

// Places are computed from width and height, not from the image itself, so these should be its
// real size for the frame to meet its edges. No extra pixel is taken here: with a width of 100 and
// sides of 10, the top tile is 80 wide and the right column starts at 90.
void CFrameStyle::Blend(wxImage& image, int width, int height)
{
    if (!m_loaded || !image.IsOk())
        return;
    const int W = width, H = height;
    const int L = m_left, T = m_top, R = m_right, B = m_bottom;
    struct Place
    {
        // False for corners, which are pasted at their own size; their size field is not read.
        bool scaled;
        wxSize size; // for scaled tiles
        wxPoint at;
    };
    const Place places[TileCount] = {
        {true, wxSize(L, H - T - B), wxPoint(0, T)},          // left
        {false, wxSize(), wxPoint(0, 0)},                     // topleft
        {true, wxSize(W - L - R, T), wxPoint(L, 0)},          // top
        {false, wxSize(), wxPoint(W - R, 0)},                 // topright
        {true, wxSize(R, H - T - B), wxPoint(W - R, T)},      // right
        {false, wxSize(), wxPoint(W - R, H - B)},             // bottomright
        {true, wxSize(W - L - R, B), wxPoint(L, H - B)},      // bottom
        {false, wxSize(), wxPoint(0, H - B)},                 // bottomleft
    };
    for (int i = 0; i < TileCount; ++i)
    {
        const Place& place = places[i];
        // ConvertToImage makes a separate image, so rescaling it leaves the loaded tile as it was
        // for the next call.
        wxImage tile = m_tiles[i].ConvertToImage();
        if (!tile.IsOk())
            continue;
        if (place.scaled)
        {
            // An image smaller than the frame leaves the sides no room.
            if (place.size.x <= 0 || place.size.y <= 0)
                continue;
            tile.Rescale(place.size.x, place.size.y, wxIMAGE_QUALITY_BILINEAR);
        }
        image.Paste(tile, place.at.x, place.at.y);
    }
}
