// Where two pictures of a window differ, for the tests that compare what a
// window shows with what it should show.
#pragma once

#include <wx/image.h>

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
} // namespace testutil
