// A picture-frame style of the photo gallery: eight image tiles (four
// corners and four sides) in the folder gallery/<style> of the resources
// folder. It draws the frame around a rectangle on the canvas and pastes it
// into the edges of the framed thumbnails that the gallery publishes.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

class wxDC;

class CFrameStyle
{
public:
    // The tiles, in loading order.
    enum Tile
    {
        TileLeft = 0,
        TileTopLeft,
        TileTop,
        TileTopRight,
        TileRight,
        TileBottomRight,
        TileBottom,
        TileBottomLeft,
        TileCount
    };

    CFrameStyle();
    virtual ~CFrameStyle();

    // Full path of a tile's file (tile is "left", "topleft", ...): the
    // first of <tile>.gif, .jpg and .png that exists in gallery/<style>,
    // else "". A style name that is not a plain folder name (empty, "." or
    // "..", or holding a path separator) finds nothing: style names come from
    // project files and must not reach outside the gallery folder.
    wxString GetFileName(const wxString& style, const wchar_t* tile) const;

    // Unloads, then loads the eight tiles in order. A missing or unreadable
    // tile stops loading: the tiles and widths read so far stay, the style
    // stays not loaded and the name unchanged.
    void LoadStyle(const wxString& style);
    // Releases the tiles and sets the widths to 0; the name stays.
    void UnloadStyle();

    bool IsLoaded() const { return m_loaded; }
    const wxString& GetName() const { return m_name; }
    // Width of the left and right tiles, height of the top and bottom ones:
    // the room the frame takes around a thumbnail.
    int GetLeftWidth() const { return m_left; }
    int GetTopWidth() const { return m_top; }
    int GetRightWidth() const { return m_right; }
    int GetBottomWidth() const { return m_bottom; }

    // Draws the frame inside rect, each tile scaled to its place. Nothing
    // while not loaded; tiles that have no room are left out.
    void Draw(wxDC* dc, const wxRect& rect);
    // Pastes the frame into the edges of an image of width x height, the
    // side tiles scaled to fit. Nothing while not loaded; tiles that have
    // no room are left out.
    void Blend(wxImage& image, int width, int height);

private:
    bool m_loaded;
    wxString m_name;
    wxBitmap m_tiles[TileCount];
    int m_left;
    int m_top;
    int m_right;
    int m_bottom;
};
