// The page's background picture on the canvas follows the shown area: a
// picture sized to the window takes another size when the window does.
#include "model/BriselPage.h"
#include "model/PageBackgroundPainter.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace
{
// Red on its left half, blue on its right half.
wxImage HalvesPicture()
{
    wxImage picture(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            picture.SetRGB(x, y, x < 5 ? 255 : 0, 0, x < 5 ? 0 : 255);
    return picture;
}

bool RedAt(wxBitmap& bitmap, int x, int y)
{
    const wxImage painted = bitmap.ConvertToImage();
    return painted.GetRed(x, y) > 200 && painted.GetBlue(x, y) < 60;
}
} // namespace

TEST(PageBackgroundPainter, PictureSizedToTheWindowFollowsItsSize)
{
    const struct
    {
        const char* size;
        int repeat;
    } cases[] = {{"contain", 0}, {"cover", 0}, {"100% 100%", 0}, {"contain", 3}, {"cover", 3}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.size << ", repeat " << c.repeat);
        CBriselPage page;
        page.m_nBackgroundMode = 1;
        page.m_strBackgroundSize = c.size;
        page.m_nBackgroundRepeat = c.repeat;
        page.m_nBackgroundHorizontalAlign = 0;
        page.m_nBackgroundVerticalAlign = 0;
        wxImage picture = HalvesPicture();
        wxBitmap* tile = nullptr;
        wxSize cell;
        // The window shows 100 x 100 and then 200 x 200 pixels of the page:
        // the picture is 100 and then 200 pixels wide, so the point 60
        // pixels in lies on its blue half first and on its red half then.
        bool red[2] = {};
        for (int i = 0; i < 2; ++i)
        {
            const int side = i == 0 ? 100 : 200;
            wxBitmap bitmap(200, 200);
            {
                wxMemoryDC dc(bitmap);
                dc.SetBackground(*wxWHITE_BRUSH);
                dc.Clear();
                PaintPageBackground(&dc, page, &picture, wxRect(0, 0, side, side), tile, cell);
            }
            red[i] = RedAt(bitmap, 60, 20);
        }
        delete tile; // the painter's cached tile is the caller's
        EXPECT_FALSE(red[0]) << "the 100-pixel window";
        EXPECT_TRUE(red[1]) << "the 200-pixel window";
    }
}
