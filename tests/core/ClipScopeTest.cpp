// A part drawn under a clip of its own: within the clip the context had,
// which is back exactly, device pixel for device pixel, when the part is
// done, at the canvas's zooms.
#include "core/ClipScope.h"

#include <gtest/gtest.h>

#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>
#include <wx/region.h>

#include <string>

namespace clipscopetest
{
constexpr int Side = 60;

std::string Text(const wxRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + " x " +
           std::to_string(r.height);
}

wxBitmap WhiteBitmap()
{
    wxBitmap bitmap(Side, Side, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    return bitmap;
}

// How many pixels of bitmap are of colour.
long Count(const wxBitmap& bitmap, const wxColour& colour)
{
    const wxImage image = bitmap.ConvertToImage();
    long count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) == colour;
    return count;
}

// The device pixels of a Side x Side picture that are red, as
// "x,y width x height" when they make a rectangle.
std::string RedPixels(const wxBitmap& bitmap)
{
    const wxImage image = bitmap.ConvertToImage();
    wxRect box;
    long count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 0)
            {
                ++count;
                box = box.IsEmpty() ? wxRect(x, y, 1, 1) : box.Union(wxRect(x, y, 1, 1));
            }
    if (count != static_cast<long>(box.width) * box.height)
        return std::to_string(count) + " pixels, not a rectangle";
    return Text(box);
}

// Fills all of what dc shows of the page with colour, through its clip.
void FillAll(wxDC& dc, const wxColour& colour)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(-1000, -1000, 3000, 3000);
}

// A repaint's clip in device pixels (as the canvas sets it, before its
// zoom), a part narrowed within it to a page rectangle and to a device
// region, and then a fill: the fill covers the repaint's clip, no more, no
// less. Zoomed to 400 % a clip of three rows is less than a page pixel high;
// the toolkit's own box of it is empty.
TEST(ClipScope, PutsTheClipBackExactlyAtEveryZoom)
{
    struct SCase
    {
        double zoom;
        wxRect clip; // device pixels
    };
    const SCase cases[] = {{1, wxRect(10, 12, 20, 9)},   {4, wxRect(13, 21, 14, 3)}, {4, wxRect(7, 9, 30, 25)},
                           {0.33, wxRect(5, 6, 7, 5)}, {0.25, wxRect(11, 3, 2, 2)}, {2, wxRect(1, 1, 1, 1)}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.zoom << " " << c.clip.x << "," << c.clip.y);
        wxBitmap bitmap = WhiteBitmap();
        {
            wxMemoryDC dc(bitmap);
            dc.SetClippingRegion(c.clip);
            dc.SetDeviceOrigin(-3, -2);
            dc.SetUserScale(c.zoom, c.zoom);
            {
                CClipScope part(dc, wxRect(0, 0, 5, 5));
                FillAll(dc, *wxBLUE);
                CClipScope inner(dc);
                inner.NarrowToDevice(wxRegion(wxRect(0, 0, 2, 2)));
                FillAll(dc, *wxGREEN);
            }
            FillAll(dc, *wxRED);
        }
        EXPECT_EQ(RedPixels(bitmap), Text(c.clip));
    }
}

// Without a clip before, none after: a part narrowed to a rectangle drew
// only within it, and what is drawn after it reaches every pixel.
TEST(ClipScope, LeavesNoClipWhereThereWasNone)
{
    wxBitmap bitmap = WhiteBitmap();
    wxRect box;
    bool clipped = true;
    {
        wxMemoryDC dc(bitmap);
        {
            CClipScope part(dc, wxRect(4, 40, 6, 7));
            FillAll(dc, *wxRED);
        }
        clipped = dc.GetClippingBox(box);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxBLUE_BRUSH);
        dc.DrawRectangle(0, 0, Side, Side / 2);
    }
    // The toolkit tells a context that had a clip and has none as clipped
    // to all of it.
    EXPECT_TRUE(!clipped || box.Contains(wxRect(0, 0, Side, Side))) << box.x << "," << box.y << " " << box.width;
    EXPECT_EQ(RedPixels(bitmap), Text(wxRect(4, 40, 6, 7)));
    EXPECT_EQ(Count(bitmap, *wxBLUE), Side * Side / 2);
}

} // namespace clipscopetest
