// Where two pictures of a window differ, for the tests that compare what a
// window shows with what it should show.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace testutil
{
// The pixels where the two pictures differ, as "x,y" of the first few;
// *count is how many differ (-1 and "sizes differ" when their sizes do).
inline std::string PixelDifferences(const wxImage& a, const wxImage& b, int* count)
{
    std::string where;
    *count = 0;
    if (a.GetSize() != b.GetSize())
    {
        *count = -1;
        return "sizes differ";
    }
    for (int y = 0; y < a.GetHeight(); ++y)
    {
        for (int x = 0; x < a.GetWidth(); ++x)
        {
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                a.GetBlue(x, y) != b.GetBlue(x, y))
            {
                if (++*count <= 5)
                    where += std::to_string(x) + "," + std::to_string(y) + " ";
            }
        }
    }
    return where;
}

// How many pixels of b differ from those of a that it shows (part of a; all
// of a where part is empty), by how much at most on a channel, and the box
// around them in b's pixels. Within inside (in b's pixels) they may differ
// by up to slack levels, elsewhere not at all. pixels is -1 when b is not
// the size of part, or part does not lie in a.
struct SPixelDifference
{
    long pixels = 0;
    int largest = 0;
    wxRect box;
};

inline SPixelDifference CompareImages(const wxImage& a, const wxImage& b, wxRect part = wxRect(),
                                      const wxRect& inside = wxRect(), int slack = 0)
{
    SPixelDifference result;
    if (part.IsEmpty() && a.IsOk())
        part = wxRect(a.GetSize());
    if (!a.IsOk() || !b.IsOk() || b.GetSize() != part.GetSize() || !wxRect(a.GetSize()).Contains(part))
    {
        result.pixels = -1;
        return result;
    }
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x)
        {
            const int px = part.x + x, py = part.y + y;
            const int d = std::max({std::abs(a.GetRed(px, py) - b.GetRed(x, y)),
                                    std::abs(a.GetGreen(px, py) - b.GetGreen(x, y)),
                                    std::abs(a.GetBlue(px, py) - b.GetBlue(x, y))});
            if (d == 0 || (d <= slack && inside.Contains(x, y)))
                continue;
            ++result.pixels;
            result.largest = std::max(result.largest, d);
            result.box = result.box.IsEmpty() ? wxRect(x, y, 1, 1) : result.box.Union(wxRect(x, y, 1, 1));
        }
    return result;
}

// The smallest rectangle holding every pixel of colour, each channel to
// within tolerance; empty when there is none.
inline wxRect ExtentOf(const wxImage& image, const wxColour& colour, int tolerance = 0)
{
    int minX = image.GetWidth(), minY = image.GetHeight(), maxX = -1, maxY = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            if (std::abs(image.GetRed(x, y) - colour.Red()) > tolerance ||
                std::abs(image.GetGreen(x, y) - colour.Green()) > tolerance ||
                std::abs(image.GetBlue(x, y) - colour.Blue()) > tolerance)
                continue;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0)
        return wxRect();
    return wxRect(minX, minY, maxX - minX + 1, maxY - minY + 1);
}
} // namespace testutil
