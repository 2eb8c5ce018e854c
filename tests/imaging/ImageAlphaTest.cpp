// The RGBA drawing image: blending, clipping, text and conversions.
#include "imaging/ImageAlpha.h"

#include "ImageTestHelpers.h"

#include <gtest/gtest.h>

#include <wx/settings.h>

using namespace imagetest;

namespace
{
// Pixels lie row after row, one 32-bit value each: in an image 3 wide, (2, 1) is index 5. Nothing
// checks the range, so x and y must lie inside the image.
uint32_t Px(const wxImageAlpha& image, int x, int y)
{
    return image.GetDataRGBA()[y * image.GetWidth() + x];
}

wxImageAlpha Filled(int w, int h, uint32_t value)
{
    wxImageAlpha image(w, h, true);
    std::fill(image.GetDataRGBA(), image.GetDataRGBA() + w * h, value);
    return image;
}
} // namespace

TEST(ImageAlpha, DrawImageCopiesBlendsAndClips)
{
    const uint32_t back = wxImageAlpha::Pack(10, 20, 30, 255);
    struct Case
    {
        const char* name;
        uint32_t source;
        bool copy;
        uint32_t expected;
    };
    // The weights 128 and 127 add up to 255 but the shift divides by 256, so the half source gives
    // red (25600 + 1270) >> 8 = 104 and alpha 128 + 126 = 254. The opaque source has to arrive
    // whole: the same formula would turn its 200 into 199.
    const Case cases[] = {
        {"transparent source changes nothing", wxImageAlpha::Pack(200, 0, 0, 0), false, back},
        {"opaque source replaces", wxImageAlpha::Pack(200, 100, 50, 255), false, wxImageAlpha::Pack(200, 100, 50, 255)},
        {"half source blends by 256", wxImageAlpha::Pack(200, 100, 50, 128), false,
         wxImageAlpha::Pack((200 * 128 + 10 * 127) >> 8, (100 * 128 + 20 * 127) >> 8, (50 * 128 + 30 * 127) >> 8,
                            128 + ((255 * 127) >> 8))},
        {"copy takes even a transparent pixel", wxImageAlpha::Pack(200, 0, 0, 0), true, wxImageAlpha::Pack(200, 0, 0, 0)},
    };
    for (const Case& c : cases)
    {
        wxImageAlpha target = Filled(3, 3, back);
        // Placed at (1, 1), the 2 by 2 source covers (2, 2) but not (0, 0), which therefore keeps
        // the background in each case.
        target.DrawImage(Filled(2, 2, c.source), 1, 1, wxRect(0, 0, 3, 3), c.copy);
        EXPECT_EQ(Px(target, 2, 2), c.expected) << c.name;
        EXPECT_EQ(Px(target, 0, 0), back) << c.name;
    }

    wxImageAlpha target = Filled(3, 3, back);
    target.DrawImage(Filled(2, 2, 0xFFFFFFFF), 0, 0, wxRect(2, 2, 1, 1), false);
    EXPECT_EQ(Px(target, 0, 0), back); // the clip misses the source
    EXPECT_EQ(Px(target, 2, 2), back);

    wxImageAlpha source(3, 1, true);
    source.GetDataRGBA()[0] = 1;
    source.GetDataRGBA()[1] = 0xFF000002;
    source.GetDataRGBA()[2] = 0xFF000003;
    wxImageAlpha copied = Filled(3, 1, back), blended = Filled(3, 1, back);
    // At x = -1 the first source pixel falls off the left edge, the second lands on 0 and the
    // third on 1, and column 2 stays as it was. The clip reaches past the target on each side and
    // must be cut down to it.
    copied.DrawImage(source, -1, 0, wxRect(-5, -5, 50, 50), true);
    blended.DrawImage(source, -1, 0, wxRect(-5, -5, 50, 50), false);
    EXPECT_EQ(Px(copied, 0, 0), 0xFF000002u);
    EXPECT_EQ(Px(copied, 1, 0), 0xFF000003u);
    EXPECT_EQ(Px(copied, 2, 0), back);
    // Both visible source pixels have alpha 255, so blending has to give what copying gives.
    EXPECT_EQ(Px(blended, 0, 0), Px(copied, 0, 0));
    EXPECT_EQ(Px(blended, 1, 0), Px(copied, 1, 0));
}

TEST(ImageAlpha, RectanglesAndLinesInThePen)
{
    wxImageAlpha image = Filled(4, 4, wxImageAlpha::Pack(0, 0, 0, 255));
    image.SetPen(wxColour(200, 100, 50, 255));
    // Spans -2 to 1 both ways, so (1, 1) is the last pixel drawn and (2, 2) the first left alone.
    image.DrawRect(wxRect(-2, -2, 4, 4), true);
    EXPECT_EQ(Px(image, 1, 1), wxImageAlpha::Pack(200, 100, 50, 255));
    EXPECT_EQ(Px(image, 2, 2), wxImageAlpha::Pack(0, 0, 0, 255));

    image.SetPen(wxColour(200, 100, 50, 128));
    image.DrawRect(wxRect(2, 2, 2, 2), true);
    // Over black only the pen's share remains, 100, 50 and 25, and alpha becomes 128 + 126 = 254.
    EXPECT_EQ(Px(image, 3, 3), wxImageAlpha::Pack((200 * 128) >> 8, (100 * 128) >> 8, (50 * 128) >> 8, 254));

    const std::vector<uint32_t> before(image.GetDataRGBA(), image.GetDataRGBA() + 16);
    image.SetPen(wxColour(255, 255, 255, 0));
    image.DrawRect(wxRect(0, 0, 4, 4), true);
    image.DrawRect(wxRect(0, 0, 4, 4), false);
    EXPECT_EQ(std::vector<uint32_t>(image.GetDataRGBA(), image.GetDataRGBA() + 16), before);

    wxImageAlpha outline = Filled(5, 5, wxImageAlpha::Pack(0, 0, 0, 255));
    outline.SetPen(wxColour(255, 255, 255, 255));
    outline.DrawRect(wxRect(0, 0, 5, 5), false);
    // The outline is blended even with an opaque pen, 255 * 255 >> 8 = 254, whereas the opaque
    // filled rectangle above stores the pen's values unchanged.
    EXPECT_EQ(Px(outline, 0, 0), wxImageAlpha::Pack(254, 254, 254, 255));
    EXPECT_EQ(Px(outline, 4, 2), wxImageAlpha::Pack(254, 254, 254, 255));
    EXPECT_EQ(Px(outline, 2, 2), wxImageAlpha::Pack(0, 0, 0, 255));

    wxImageAlpha lines = Filled(5, 5, 0);
    lines.SetPen(wxColour(255, 0, 0, 255));
    lines.DrawLine(wxPoint(-3, -3), wxPoint(7, 7)); // points outside are skipped one by one
    EXPECT_EQ(Px(lines, 2, 2) & 0xFF, 254u);
    EXPECT_EQ(Px(lines, 4, 4) & 0xFF, 254u);
    // The distance is 4294967295, more than an int holds. No pixel is checked afterwards; the call
    // only has to return.
    lines.DrawLine(wxPoint(INT_MIN, 0), wxPoint(INT_MAX, 0)); // absurd extents are not walked
}

TEST(ImageAlpha, ConversionsAndSharing)
{
    wxImage rgb = MakeImage(2, 1, {Rgb{255, 0, 0}, Rgb{0, 0, 9}});
    wxImageAlpha fromPlain(rgb);
    EXPECT_EQ(Px(fromPlain, 0, 0), wxImageAlpha::Pack(255, 0, 0, 255));
    rgb.InitAlpha();
    // Makes only the first pixel transparent; InitAlpha has left the second opaque.
    rgb.SetAlpha(0, 0, 0);
    wxImageAlpha fromAlpha(rgb);
    EXPECT_EQ(Px(fromAlpha, 0, 0), wxImageAlpha::Pack(255, 0, 0, 0));
    // Drops alpha without blending: the red under alpha 0 comes back as full red.
    const wxImage back = fromAlpha.ConvertToImage();
    EXPECT_FALSE(back.HasAlpha());
    EXPECT_EQ(At(back, 0, 0), (Rgb{255, 0, 0}));
    // The rectangle is cut to the 2 by 1 image, which leaves one column; one wholly outside gives
    // an invalid image.
    EXPECT_EQ(fromAlpha.ConvertToImage(wxRect(1, 0, 5, 5)).GetWidth(), 1);
    EXPECT_FALSE(fromAlpha.ConvertToImage(wxRect(5, 5, 2, 2)).IsOk());

    // A copy shares the record, so a pen set through one is seen through the other. Create gives
    // the object a record of its own and leaves the other at width 2.
    wxImageAlpha shared = fromAlpha;
    shared.SetPen(wxColour(1, 2, 3, 4));
    EXPECT_EQ(fromAlpha.GetPen(), wxColour(1, 2, 3, 4));
    shared.Create(1, 1, true);
    EXPECT_EQ(shared.GetPen(), wxColour(255, 255, 255, 255)); // a new record starts with the white pen
    EXPECT_EQ(shared.GetFont(), wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    EXPECT_EQ(fromAlpha.GetWidth(), 2);

    wxImageAlpha empty;
    empty.SetPen(*wxRED); // lost: there is no record yet
    empty.DrawRect(wxRect(0, 0, 5, 5), true);
    empty.DrawText("x", 0, 0);
    EXPECT_EQ(empty.GetDataRGBA(), nullptr);
    EXPECT_FALSE(empty.Create(-1, 4, true));
    // Ten billion pixels do not fit a 32-bit count, so the size has to be refused rather than
    // wrapped round.
    EXPECT_FALSE(empty.Create(100000, 100000, true));

    // Creation by name works only for a class registered with the wxWidgets run-time type
    // information. The caller owns the object and deletes it through the base class.
    wxObject* made = wxCreateDynamicObject("wxImageAlpha");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(wxDynamicCast(made, wxImageAlpha), nullptr);
    delete made;
}

TEST(ImageAlpha, TextCoverageBecomesAlpha)
{
    wxImageAlpha image(120, 40, true);
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(20);
    image.SetFont(font);
    image.SetPen(wxColour(0, 0, 255, 255));
    const wxSize size = image.GetTextSize("HI");
    ASSERT_GT(size.x, 0);
    ASSERT_GT(size.y, 0);
    image.DrawText("HI", 5, 5);
    unsigned maxAlpha = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x)
        {
            const uint32_t p = Px(image, x, y);
            const bool inText = x >= 5 && y >= 5 && x < 5 + size.x && y < 5 + size.y;
            if (!inText)
            {
                ASSERT_EQ(p, 0u) << x << "," << y;
            }
            else if (p >> 24)
            {
                // Red and green are the low 16 bits. Pixels with zero alpha inside the text box
                // are passed over, whatever their colour.
                ASSERT_EQ(p & 0xFFFF, 0u); // only the pen's blue
            }
            maxAlpha = std::max(maxAlpha, p >> 24);
        }
    // Proves that text was drawn at all, since the loop would also accept an empty image. A fully
    // covered pixel ends at 254, as in the outline above.
    EXPECT_EQ(maxAlpha, 254u);

    // Brushed text takes the brush's colours; text beyond the brush stays transparent.
    wxImageAlpha brushed(120, 40, true);
    brushed.SetFont(font);
    const wxImage brush = MakeImage(30, 40, {Rgb{0, 200, 0}});
    // The text starts 10 pixels left of the image and the brush is 30 wide, so columns from 30 on
    // have no brush and must stay transparent.
    brushed.DrawTextBrushed("HI", -10, 5, brush);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x)
        {
            const uint32_t p = Px(brushed, x, y);
            if (x >= 30)
            {
                ASSERT_EQ(p >> 24, 0u) << x << "," << y;
            }
            else if (p >> 24)
            {
                // The mask takes red and blue together and leaves out green and alpha.
                ASSERT_EQ(p & 0xFF00FF, 0u); // only the brush's green
            }
        }
}
