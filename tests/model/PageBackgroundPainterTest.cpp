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

// A gradient lies on the page as the published page draws it: from the
// page's top (or left) edge, the gradient colour, to the page colour at its
// bottom (or right); the part a scrolled window shows is that part of it.
TEST(PageBackgroundPainter, GradientRunsFromThePagesEdgeWhateverPartIsShown)
{
    for (const int style : {1, 0})
    {
        SCOPED_TRACE(style == 1 ? "top to bottom" : "left to right");
        CBriselPage page;
        page.m_nBackgroundMode = 2;
        page.m_nGradientStyle = style;
        page.m_sizePage = wxSize(400, 400);
        page.m_colGradient = wxColour(0, 0, 0);
        page.m_colBackground = wxColour(200, 100, 240);
        wxBitmap* tile = nullptr;
        wxSize cell;
        // The page's picture whole, and the part from 150 on (down or to the
        // right) painted as the window scrolled there shows it.
        wxBitmap whole(400, 400), part(400, 400);
        {
            wxMemoryDC dc(whole);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            PaintPageBackground(&dc, page, nullptr, wxRect(0, 0, 400, 400), tile, cell);
        }
        {
            wxMemoryDC dc(part);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            const wxRect shown = style == 1 ? wxRect(0, 150, 400, 250) : wxRect(150, 0, 250, 400);
            dc.SetDeviceOrigin(-shown.x, -shown.y);
            PaintPageBackground(&dc, page, nullptr, shown, tile, cell);
        }
        const wxImage a = whole.ConvertToImage(), b = part.ConvertToImage();
        for (const int at : {150, 151, 250, 399})
        {
            SCOPED_TRACE(at);
            const int x = style == 1 ? 20 : at, y = style == 1 ? at : 20;
            const int bx = x - (style == 1 ? 0 : 150), by = y - (style == 1 ? 150 : 0);
            EXPECT_EQ(a.GetRed(x, y), b.GetRed(bx, by));
            EXPECT_EQ(a.GetGreen(x, y), b.GetGreen(bx, by));
            EXPECT_EQ(a.GetBlue(x, y), b.GetBlue(bx, by));
            // Along the page: at its edge the gradient colour, near its end
            // the page colour, a mix in between.
            const double share = at / 399.0;
            EXPECT_NEAR(a.GetRed(x, y), 200 * share, 3);
            EXPECT_NEAR(a.GetBlue(x, y), 240 * share, 3);
        }
        EXPECT_LT(a.GetRed(style == 1 ? 20 : 0, style == 1 ? 0 : 20), 4) << "the gradient colour at the page's edge";
        delete tile;
    }
}
