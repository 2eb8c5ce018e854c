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
