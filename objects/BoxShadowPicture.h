// CBoxShadowPicture: the blurred shadow of an object's box, as the canvas
// draws it under the object. A shadow up to WholeSide pixels a side is kept
// as one picture. A larger one (a text of 32,767 pixels wide, a form of
// 24,000 pixels a side) is more than the toolkit's pictures take, and most
// of it is the same along its edges and in its middle: it is kept as the
// shadow of a smaller box, whose middle column and row stand for the many
// columns and rows of the same value, and the canvas draws of it only the
// part that a paint reaches, at the device's own pixels.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include <memory>
#include <vector>

class wxDC;

class CBoxShadowPicture
{
public:
    // The largest side of a shadow kept as one picture (16 MB at most).
    static constexpr int WholeSide = 2048;

    // The shadow of a box of width x height (both above 0): blurred with
    // blur (above 0), its corners rounded with radius (0: square), of the
    // given opacity (50 is full strength) and colour. Its picture is
    // 1.5 x blur larger than the box on each side, rounded. Null when even
    // its smaller picture would be more than a few dozen MB (only values no
    // inspector row gives reach that).
    static std::unique_ptr<CBoxShadowPicture> Make(int width, int height, int blur, int radius, int opacity,
                                                   const wxColour& colour);

    // The size of the whole shadow, in page pixels.
    wxSize GetSize() const { return wxSize(m_width, m_height); }
    // Whether it is kept as one picture of its whole size (ToImage).
    bool IsWhole() const { return m_width <= WholeSide && m_height <= WholeSide && m_keptWidth == m_width &&
                                  m_keptHeight == m_height; }
    // The whole shadow as one picture: its colour, with the shadow's
    // strength as alpha. Only for a shadow that IsWhole.
    wxImage ToImage() const;

    // Draws the part of the shadow that a paint of dc reaches, its top-left
    // corner at at (page pixels): at the device's pixels, smoothed when dc
    // is zoomed. The part under leftOut, where not null, is left out.
    void Draw(wxDC& dc, const wxPoint& at, const wxRect* leftOut) const;

    // The strength (0 to 255) of the shadow's pixel x, y (0 to its size).
    int AlphaAt(int x, int y) const;

private:
    CBoxShadowPicture() = default;
    // The column (row) of what is kept that stands for column (row) index
    // of the whole shadow.
    int KeptColumn(int x) const;
    int KeptRow(int y) const;

    int m_width = 0;  // the whole shadow's size
    int m_height = 0;
    int m_keptWidth = 0; // the size of what is kept
    int m_keptHeight = 0;
    // The kept column (row) repeated in the middle, and how many more times
    // it stands there in the whole shadow than in what is kept.
    int m_middleColumn = 0;
    int m_extraColumns = 0;
    int m_middleRow = 0;
    int m_extraRows = 0;
    wxColour m_colour;
    std::vector<unsigned char> m_alpha; // m_keptWidth x m_keptHeight, row by row
};
