#include "core/DevicePictures.h"

#include <gtest/gtest.h>

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <vector>

namespace
{
// A picture of one colour, told apart by its red and green.
wxBitmap Plain(int number, int side)
{
    wxImage image(side, side);
    image.SetRGB(wxRect(0, 0, side, side), static_cast<unsigned char>(number % 251),
                 static_cast<unsigned char>(number / 251 + 1), 90);
    return wxBitmap(image);
}

// Draws picture at the page's corner on a canvas at 75 % and tells the
// colour it shows well inside it, or an empty colour where it drew nothing.
wxColour DrawnAt75(const wxBitmap& picture)
{
    wxBitmap target(64, 64, 24);
    wxColour shown;
    {
        wxMemoryDC memory(target);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        wxGCDC dc(memory);
        dc.SetUserScale(0.75, 0.75);
        if (!CDevicePictures::Draw(dc, picture, wxPoint(0, 0)))
            return shown;
    }
    const wxImage image = target.ConvertToImage();
    return wxColour(image.GetRed(20, 20), image.GetGreen(20, 20), image.GetBlue(20, 20));
}
} // namespace

// The scaled pictures kept are found again by the picture they were made
// of, each showing its own picture, and those drawn longest ago are let go
// beyond the budget: drawn again, they are made again and show their own
// picture, not one drawn since.
TEST(DevicePictures, KeptPicturesAreFoundAgainAndThoseLetGoAreMadeAgain)
{
    CDevicePictures::Clear();
    const int side = 512;
    // Each kept picture holds its source and its rendering at 75 %.
    const long long each = static_cast<long long>(side) * side * 4 + 384LL * 384 * 4;
    const int count = static_cast<int>(CDevicePictures::Budget / each) + 20;
    std::vector<wxBitmap> pictures;
    for (int i = 0; i < count; ++i)
        pictures.push_back(Plain(i, side));

    const long long before = CDevicePictures::MadeCount();
    for (int i = 0; i < count; ++i)
    {
        const wxColour shown = DrawnAt75(pictures[i]);
        ASSERT_TRUE(shown.IsOk()) << i;
        EXPECT_EQ(shown, wxColour(i % 251, i / 251 + 1, 90)) << i;
    }
    EXPECT_EQ(CDevicePictures::MadeCount() - before, count);

    // The last ones drawn are kept: nothing is made for them.
    const long long made = CDevicePictures::MadeCount();
    for (int i = count - 5; i < count; ++i)
        EXPECT_EQ(DrawnAt75(pictures[i]), wxColour(i % 251, i / 251 + 1, 90)) << i;
    EXPECT_EQ(CDevicePictures::MadeCount(), made);

    // The first ones were let go: made again, each its own.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(DrawnAt75(pictures[i]), wxColour(i % 251, i / 251 + 1, 90)) << i;
    EXPECT_EQ(CDevicePictures::MadeCount(), made + 5);

    // A copy of a picture shares its rendering.
    const wxBitmap copy = pictures[count - 1];
    const long long beforeCopy = CDevicePictures::MadeCount();
    EXPECT_EQ(DrawnAt75(copy), wxColour((count - 1) % 251, (count - 1) / 251 + 1, 90));
    EXPECT_EQ(CDevicePictures::MadeCount(), beforeCopy);
    CDevicePictures::Clear();
}
