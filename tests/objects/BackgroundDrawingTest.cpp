// Fills, background pictures, logos and generated background files of page
// objects, drawn into bitmaps the way the canvas draws them.
#include "common/PixelDifferences.h"
#include "common/TestHelpers.h"
#include "objects/FillPainter.h"
#include "ObjectTestSite.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <cstring>
#include <vector>

using testutil::CSettingsGuard;
using testutil::CTempDir;
using testutil::CTestSite;
using testutil::ExtentOf;
using testutil::FilledBitmap;
using testutil::PixelAt;

namespace
{
// Draws into memory bitmaps and then looks at the pixels. Paint supplies a canvas of one colour
// and runs the drawing passed to it; ExtentOf gives the rectangle that encloses all pixels of a
// colour, and PixelAt reads single spots. The pictures are of flat colours, so results can be
// compared exactly. The first tests check the arithmetic of scaling and tiling alone, the later
// ones rely on it for drawing, for generated files, for logos and for styles.
const wxColour kBlue(0, 0, 255);
const wxColour kRed(255, 0, 0);
const wxColour kGreen(0, 128, 0);
const wxColour kWhite(255, 255, 255);

// A picture file of one colour.
wxString WritePicture(const CTempDir& dir, const wxString& name, int width, int height, const wxColour& colour)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    const wxString path = dir.File(name);
    // The format is given explicitly and does not follow from the name, so photo.JPG and
    // photo.webp below hold PNG data as well. PNG loses nothing, so the colour comes back
    // unchanged.
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}

// PNG bytes of a picture of one colour.
std::vector<unsigned char> PictureBytes(int width, int height, const wxColour& colour)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    wxMemoryOutputStream stream;
    EXPECT_TRUE(image.SaveFile(stream, wxBITMAP_TYPE_PNG));
    return testutil::StreamBytes(stream);
}

// Draws with draw on a canvas of one colour and returns the result.
template <class Draw>
wxImage Paint(int width, int height, const wxColour& background, Draw draw)
{
    wxBitmap bitmap = FilledBitmap(width, height, background);
    {
        // The inner block ends the life of the DC before the bitmap is read. While a bitmap is
        // still selected into a DC, its pixels may not be up to date or readable on every
        // platform.
        wxMemoryDC dc(bitmap);
        draw(dc);
    }
    return bitmap.ConvertToImage();
}
} // namespace

// ---- Laying out background pictures -------------------------------------------

TEST(BackgroundLayout, SizeTextScalesThePictureAsCssDoes)
{
    // The expected tile size is checked instead of the scale factors, because the size is what the
    // drawing uses and it avoids comparing floats.
    struct SCase
    {
        const char* size;
        wxRect rect;
        int width;
        int height;
        int tileWidth; // (int)(scale x natural size)
        int tileHeight;
    };
    // For a 10 by 10 picture in a 100 by 50 box the factors are 10 and 5: cover takes the larger
    // and gives 100 by 100, contain the smaller and gives 50 by 50. Percentages refer to the box,
    // so 50% of 200 is 100. An axis set to auto keeps its natural length, so "10px auto" turns 40
    // by 20 into 10 by 20. Texts with one or three values leave the picture unscaled.
    const SCase cases[] = {
        {"", wxRect(0, 0, 100, 50), 10, 10, 10, 10},
        {"cover", wxRect(0, 0, 100, 50), 10, 10, 100, 100},
        {"contain", wxRect(0, 0, 100, 50), 10, 10, 50, 50},
        {"cover", wxRect(0, 0, 50, 100), 10, 10, 100, 100},
        {"50% 100%", wxRect(0, 0, 200, 80), 40, 20, 100, 80},
        {"10px auto", wxRect(0, 0, 200, 80), 40, 20, 10, 20},
        {"auto 40px", wxRect(0, 0, 200, 80), 40, 20, 40, 40},
        {"200px", wxRect(0, 0, 200, 80), 40, 20, 40, 20},
        {"0px 0px", wxRect(0, 0, 200, 80), 40, 20, 0, 0},
        {"1px 2px 3px", wxRect(0, 0, 200, 80), 40, 20, 40, 20},
        {"cover", wxRect(0, 0, 100, 50), 0, 0, 0, 0},
    };
    for (const SCase& c : cases)
    {
        float scaleX = 0, scaleY = 0;
        GetBackgroundScale(c.size, c.rect, c.width, c.height, scaleX, scaleY);
        // The cast cuts off fractions. For the row with a picture of no size the factor must stay
        // finite, since infinity times zero is not a number and has no int value.
        EXPECT_EQ(static_cast<int>(scaleX * c.width), c.tileWidth) << c.size;
        EXPECT_EQ(static_cast<int>(scaleY * c.height), c.tileHeight) << c.size;
    }
}

// Checks the number of tiles and the two outer corners. The first tile must be the top left one
// and the last the bottom right one.
TEST(BackgroundLayout, TilesFollowRepeatAndPosition)
{
    struct SCase
    {
        const char* what;
        wxRect rect;
        // Side of a square tile, passed as both width and height.
        int tile;
        int repeat;
        int horizontal;
        int vertical;
        size_t count;
        wxPoint first;
        wxPoint last;
    };
    // A tile of 10 in a box 100 wide starts at 100 - 10 - 1 = 89 when set to the right, and at
    // (100 - 10) / 2 = 45 when centred. When it repeats, the grid is extended from that place to
    // both sides: a tile of 30 is centred at 35, which gives -25, 5, 35, 65 and 95 across and -20,
    // 10 and 40 down, 15 in all. Set to the right, it starts from 69 and gives -21, 9, 39, 69 and
    // 99.
    const SCase cases[] = {
        {"both ways from the corner", wxRect(0, 0, 100, 50), 10, 0, 0, 0, 50, wxPoint(0, 0), wxPoint(90, 40)},
        {"one row centred vertically", wxRect(0, 0, 100, 50), 10, 1, 0, 1, 10, wxPoint(0, 20), wxPoint(90, 20)},
        {"one column at the right", wxRect(0, 0, 100, 50), 10, 2, 2, 0, 5, wxPoint(89, 0), wxPoint(89, 40)},
        // One picture ending one column before the right and one row above the bottom edge.
        {"one picture at the bottom right", wxRect(5, 5, 100, 50), 10, 3, 2, 2, 1, wxPoint(94, 44),
         wxPoint(94, 44)},
        {"one picture centred", wxRect(0, 0, 100, 50), 10, 3, 1, 1, 1, wxPoint(45, 20), wxPoint(45, 20)},
        // Tiles aligned so that one of them is centred, covering from the left and top edges.
        {"centred and repeated", wxRect(0, 0, 100, 50), 30, 0, 1, 1, 15, wxPoint(-25, -20), wxPoint(95, 40)},
        {"right and repeated", wxRect(0, 0, 100, 50), 30, 1, 2, 0, 5, wxPoint(-21, 0), wxPoint(99, 0)},
        {"unknown position starts at 0", wxRect(50, 0, 20, 20), 10, 1, 7, 0, 2, wxPoint(50, 0), wxPoint(60, 0)},
        {"one picture in a small rectangle", wxRect(0, 0, 20, 20), 10, 3, 2, 2, 1, wxPoint(9, 9), wxPoint(9, 9)},
    };
    for (const SCase& c : cases)
    {
        const std::vector<wxRect> tiles =
            GetBackgroundTiles(c.rect, c.tile, c.tile, c.repeat, c.horizontal, c.vertical);
        // Must stop the test on a mismatch, because front and back are undefined for an empty
        // vector.
        ASSERT_EQ(tiles.size(), c.count) << c.what;
        EXPECT_EQ(tiles.front().GetTopLeft(), c.first) << c.what;
        EXPECT_EQ(tiles.back().GetTopLeft(), c.last) << c.what;
        // A tile wholly outside the box would be drawn for nothing.
        for (const wxRect& tile : tiles)
            EXPECT_TRUE(tile.Intersects(c.rect)) << c.what;
    }
    // A tile without width cannot advance along the row, so the answer has to be an empty list.
    EXPECT_TRUE(GetBackgroundTiles(wxRect(0, 0, 100, 50), 0, 10, 0, 0, 0).empty());
}

// ---- Drawing background pictures ------------------------------------------------

TEST(BackgroundDrawing, CoverFillsTheRectangleAndNothingOutsideIt)
{
    CTempDir dir;
    wxString file = WritePicture(dir, "red.png", 10, 10, kRed);
    CBriselObject object(wxRect(10, 10, 100, 50));
    // The 10 by 10 picture is scaled to 100 by 100 for a box only 50 high, so the lower half must
    // be clipped away. The canvas is larger than the box on all sides, so anything drawn past the
    // edge would widen the extent.
    object.m_strBackgroundSize = "cover";
    object.m_nImageRepeat = 3;
    wxImage picture;
    wxRect rect(10, 10, 100, 50);
    const wxImage result =
        Paint(130, 80, kWhite, [&](wxDC& dc) { object.DrawBackgroundImageEx(&dc, rect, picture, file); });
    EXPECT_EQ(ExtentOf(result, kRed), rect);
    // The call leaves its results in two places: the loaded picture in the caller's image and a
    // bitmap in the object.
    EXPECT_TRUE(picture.IsOk());
    ASSERT_NE(object.m_pBackgroundBitmap, nullptr);
}

TEST(BackgroundDrawing, ContainDrawsOneScaledPicture)
{
    CTempDir dir;
    wxString file = WritePicture(dir, "red.png", 10, 10, kRed);
    CBriselObject object;
    object.m_strBackgroundSize = "contain";
    object.m_nImageRepeat = 3;
    // Centred, the 50 by 50 picture starts at (100 - 50) / 2 = 25. Without repeat the strips to
    // the left and right stay white.
    object.m_nImageHorizontalPos = 1;
    wxImage picture;
    wxRect rect(0, 0, 100, 50);
    const wxImage result =
        Paint(100, 50, kWhite, [&](wxDC& dc) { object.DrawBackgroundImageEx(&dc, rect, picture, file); });
    EXPECT_EQ(ExtentOf(result, kRed), wxRect(25, 0, 50, 50));
}

TEST(BackgroundDrawing, RepeatedPictureCoversTheRectangle)
{
    CTempDir dir;
    // A single pixel needs 60 x 30 = 1800 tiles here, the extreme case of a small picture in a
    // large box.
    wxString file = WritePicture(dir, "dot.png", 1, 1, kGreen);
    CBriselObject object;
    wxImage picture;
    wxRect rect(3, 4, 60, 30);
    const wxImage result =
        Paint(80, 40, kWhite, [&](wxDC& dc) { object.DrawBackgroundImageEx(&dc, rect, picture, file); });
    EXPECT_EQ(ExtentOf(result, kGreen), rect);
    EXPECT_EQ(ExtentOf(result, kWhite), wxRect(0, 0, 80, 40)); // the border of white remains
}

// Draws the same layout twice, once through the object and once tile by tile from
// GetBackgroundTiles, and requires identical pixels. Whatever shortcut the object takes for small
// pictures must not be visible.
TEST(BackgroundDrawing, SmallRepeatedPictureLooksAsIfDrawnTileByTile)
{
    CTempDir dir;
    // One green and one blue pixel on red make the pattern differ in every row and column, so a
    // shift by a single pixel or a mirrored copy is noticed.
    wxImage stripe(3, 2);
    stripe.SetRGB(wxRect(0, 0, 3, 2), 255, 0, 0);
    stripe.SetRGB(1, 0, 0, 128, 0);
    stripe.SetRGB(2, 1, 0, 0, 255);
    const wxString path = dir.File("stripe.png");
    ASSERT_TRUE(stripe.SaveFile(path, wxBITMAP_TYPE_PNG));
    const wxBitmap tile(stripe);

    struct SCase
    {
        int repeat, horizontal, vertical;
    };
    for (const SCase& c : {SCase{0, 1, 1}, SCase{1, 2, 1}, SCase{2, 1, 2}, SCase{0, 0, 0}})
    {
        // Neither side is a multiple of the 3 by 2 tile (301 = 100 x 3 + 1, 203 = 101 x 2 + 1), so
        // tiles are cut at the edges. Repeated from the corner this takes 101 x 102 = 10302 tiles.
        wxRect rect(7, 5, 301, 203);
        CBriselObject object;
        object.m_nImageRepeat = c.repeat;
        object.m_nImageHorizontalPos = c.horizontal;
        object.m_nImageVerticalPos = c.vertical;
        wxImage picture;
        wxString file = path;
        const wxImage drawn =
            Paint(320, 220, kWhite, [&](wxDC& dc) { object.DrawBackgroundImageEx(&dc, rect, picture, file); });
        const wxImage expected = Paint(320, 220, kWhite, [&](wxDC& dc) {
            // Tiles may begin before the box and end after it, so the reference needs the same
            // clipping that the object applies.
            dc.SetClippingRegion(rect);
            for (const wxRect& place : GetBackgroundTiles(rect, 3, 2, c.repeat, c.horizontal, c.vertical))
                dc.DrawBitmap(tile, place.x, place.y, true);
            dc.DestroyClippingRegion();
        });
        // Three bytes per pixel, the layout of wxImage data.
        EXPECT_EQ(memcmp(drawn.GetData(), expected.GetData(), 320 * 220 * 3), 0)
            << c.repeat << " " << c.horizontal << " " << c.vertical;
    }
}

TEST(BackgroundDrawing, MissingPictureDrawsNothingAndLeavesTheClipping)
{
    CBriselObject object;
    wxImage picture;
    wxString file = "/nonexistent/folder/picture.png";
    wxRect rect(0, 0, 50, 50);
    wxBitmap bitmap = FilledBitmap(60, 60, kWhite);
    // Paint is not used here because the clipping has to be asked from the same DC after the call.
    wxMemoryDC dc(bitmap);
    // Destroying a clipping region in wxWidgets removes all of it, the caller's part included. The
    // call must therefore leave this region alone when it has nothing to draw.
    dc.SetClippingRegion(wxRect(5, 6, 20, 30));
    object.DrawBackgroundImageEx(&dc, rect, picture, file);
    wxRect clip;
    EXPECT_TRUE(dc.GetClippingBox(clip));
    EXPECT_EQ(clip, wxRect(5, 6, 20, 30));
    EXPECT_FALSE(picture.IsOk());
    EXPECT_EQ(object.m_pBackgroundBitmap, nullptr);
}

TEST(BackgroundDrawing, ZeroSizeAndHugeSizeDrawNothing)
{
    CTempDir dir;
    wxString file = WritePicture(dir, "red.png", 10, 10, kRed);
    // The first size leaves no tile at all. The second asks for 100000 x 100000 = 10000000000
    // pixels, more than a 32-bit int can count, so it has to be refused before a bitmap of that
    // size is made.
    for (const char* size : {"0px 0px", "100000px 100000px"})
    {
        CBriselObject object;
        object.m_strBackgroundSize = size;
        wxImage picture;
        wxRect rect(0, 0, 40, 40);
        const wxImage result =
            Paint(40, 40, kWhite, [&](wxDC& dc) { object.DrawBackgroundImageEx(&dc, rect, picture, file); });
        EXPECT_TRUE(ExtentOf(result, kRed).IsEmpty()) << size;
    }
}

TEST(BackgroundDrawing, PictureIsDrawnAgainAfterTheCachesWereFreed)
{
    CTempDir dir;
    wxString file = WritePicture(dir, "red.png", 10, 10, kRed);
    CBriselObject object;
    wxImage picture;
    wxRect rect(0, 0, 20, 20);
    Paint(20, 20, kWhite, [&](wxDC& dc) { object.DrawBackgroundImageEx(&dc, rect, picture, file); });
    // The object's caches are gone, but the local picture still holds what the first call loaded.
    // The second call has to rebuild from this mixed state and not rely on a freed bitmap.
    object.FreeMemory();
    const wxImage result =
        Paint(20, 20, kWhite, [&](wxDC& dc) { object.DrawBackgroundImageEx(&dc, rect, picture, file); });
    EXPECT_EQ(ExtentOf(result, kRed), rect);
}

// Unlike DrawBackgroundImageEx, this call neither scales nor repeats. The 30 by 30 picture in a
// box of 20 by 40 is cut to a width of 20 and ends after 30 rows, with the last 10 rows left
// white. The bitmap it makes goes to the one the caller passes.
TEST(BackgroundDrawing, PlainPictureIsCopiedUnscaledFromItsCorner)
{
    CTempDir dir;
    wxString file = WritePicture(dir, "red.png", 30, 30, kRed);
    CBriselObject object;
    wxImage picture;
    wxBitmap cached;
    wxRect rect(5, 5, 20, 40);
    const wxImage result =
        Paint(50, 50, kWhite, [&](wxDC& dc) { object.DrawBackgroundImage(&dc, rect, picture, &cached, file); });
    EXPECT_EQ(ExtentOf(result, kRed), wxRect(5, 5, 20, 30));
    EXPECT_TRUE(cached.IsOk());
}

// ---- The fill painter -------------------------------------------------------------

TEST(FillPainter, FillTypesPaintOrLeaveTheBackground)
{
    struct SCase
    {
        const char* what;
        int fillType;
        bool painted;
    };
    const SCase cases[] = {{"solid", 0, true}, {"transparent", 2, false}, {"empty", 6, false},
                           {"unknown", 17, false}};
    for (const SCase& c : cases)
    {
        const wxImage result = Paint(60, 40, kBlue, [&](wxDC& dc) {
            wxRect rect(10, 10, 40, 20);
            // The last arguments are, in order, border width, border colour, border style, corner
            // radius, picture file, two positions and the repeat. A border width of 0 keeps the
            // border out of this test.
            DrawFillEffect(&dc, nullptr, rect, c.fillType, kRed, kGreen, 0, 0, "", 0, *wxBLACK, 0, 0, "", 0, 0, 0);
        });
        // For types that paint nothing, the empty rectangle is expected. An unknown type counts as
        // one of them and does not fall back to the colour.
        EXPECT_EQ(ExtentOf(result, kRed), c.painted ? wxRect(10, 10, 40, 20) : wxRect()) << c.what;
        EXPECT_EQ(PixelAt(result, 5, 5), kBlue) << c.what;
    }
}

// Reads one pixel for each zone of the box: a corner cut off by the radius, the middle of the top
// border, and the centre. The canvas is blue, so a corner that was filled and not left out cannot
// pass unnoticed.
TEST(FillPainter, RoundedCornersShowWhatLiesBehind)
{
    CBriselObject object(wxRect(0, 0, 60, 40));
    object.m_nFillType = FillSolid;
    object.m_colFill = kRed;
    object.m_nBorderRadius = 8;
    object.m_nBorderWidth = 2;
    object.m_nBorderStyle = 3;
    object.m_colBorder = kGreen;
    const wxImage rounded = Paint(60, 40, kBlue, [&](wxDC& dc) {
        wxRect rect(0, 0, 60, 40);
        object.DrawFillEffect(&dc, rect);
    });
    EXPECT_EQ(PixelAt(rounded, 0, 0), kBlue);     // outside the rounded corner
    EXPECT_EQ(PixelAt(rounded, 30, 0), kGreen);   // the border
    EXPECT_EQ(PixelAt(rounded, 30, 20), kRed);    // the fill
    // Column 59 and row 39 are the last of the 60 by 40 box, so the opposite corner is checked
    // right at its edge.
    EXPECT_EQ(PixelAt(rounded, 59, 39), kBlue);

    // Without a drawn border the corners stay square.
    object.m_nBorderStyle = 0;
    const wxImage square = Paint(60, 40, kBlue, [&](wxDC& dc) {
        wxRect rect(0, 0, 60, 40);
        object.DrawFillEffect(&dc, rect);
    });
    // Width 2 and radius 8 are still set, yet both the corner and the top edge show the fill:
    // style 0 switches off the border and the rounding together.
    EXPECT_EQ(PixelAt(square, 0, 0), kRed);
    EXPECT_EQ(PixelAt(square, 30, 0), kRed);
}

TEST(FillPainter, TransparentFillStillDrawsItsRoundedBorder)
{
    const wxImage result = Paint(60, 40, kBlue, [&](wxDC& dc) {
        wxRect rect(0, 0, 60, 40);
        // Type 2 paints no inside, but a border of width 2, style 3 and radius 8 is still drawn.
        // The red fill colours would show in the centre if the type were ignored.
        DrawFillEffect(&dc, nullptr, rect, 2, kRed, kRed, 0, 0, "", 2, kGreen, 3, 8, "", 0, 0, 0);
    });
    EXPECT_EQ(PixelAt(result, 30, 0), kGreen);
    EXPECT_EQ(PixelAt(result, 30, 20), kBlue);
}

TEST(FillPainter, DottedAndDashedBordersHaveGaps)
{
    struct SCase
    {
        int style;
        bool gaps;
    };
    // Styles 1 and 2 must let the canvas through; 3 and 6 must cover the top row without a break.
    for (const SCase& c : {SCase{1, true}, SCase{2, true}, SCase{3, false}, SCase{6, false}})
    {
        const wxImage result = Paint(100, 20, kWhite, [&](wxDC& dc) {
            wxRect rect(0, 0, 100, 20);
            // The transparent fill is needed, since a painted inside could hide the gaps.
            DrawFillEffect(&dc, nullptr, rect, 2, kRed, kRed, 0, 0, "", 2, *wxBLACK, c.style, 0, "", 0, 0, 0);
        });
        int white = 0;
        // The count runs from 10 to 89 and so leaves out the ends, where the side borders meet the
        // top one.
        for (int x = 10; x < 90; ++x)
            white += PixelAt(result, x, 0) == kWhite ? 1 : 0;
        EXPECT_EQ(white > 0, c.gaps) << "style " << c.style;
    }
}

TEST(FillPainter, PictureFillIsTiledInTheBox)
{
    CTempDir dir;
    const wxString file = WritePicture(dir, "red.png", 10, 10, kRed);
    const wxImage result = Paint(60, 40, kBlue, [&](wxDC& dc) {
        wxRect rect(10, 10, 40, 20);
        // The picture is centred without repeat, so it starts at 10 + (40 - 10) / 2 = 25 across
        // and 10 + (20 - 10) / 2 = 15 down. Green as the fill colour tells a painted colour from
        // the picture.
        DrawFillEffect(&dc, nullptr, rect, 1, kGreen, kGreen, 0, 0, "", 0, *wxBLACK, 0, 0, file, 1, 1, 3);
    });
    EXPECT_EQ(ExtentOf(result, kRed), wxRect(25, 15, 10, 10));
}

TEST(FillPainter, EmptyBoxIsNotPainted)
{
    const wxImage result = Paint(20, 20, kBlue, [&](wxDC& dc) {
        wxRect rect(5, 5, 0, 10);
        DrawFillEffect(&dc, nullptr, rect, 0, kRed, kRed, 0, 0, "", 0, *wxBLACK, 0, 0, "", 0, 0, 0);
        // wxRect accepts a negative width as given, so the painter has to turn it down itself,
        // just like a width of 0.
        wxRect negative(5, 5, -10, 10);
        DrawFillEffect(&dc, nullptr, negative, 0, kRed, kRed, 0, 0, "", 0, *wxBLACK, 0, 0, "", 0, 0, 0);
    });
    EXPECT_TRUE(ExtentOf(result, kRed).IsEmpty());
}

// ---- Generated background files -------------------------------------------------------

TEST(GeneratedBackground, PictureSizeFollowsFillTypeAndGradientStyle)
{
    CSettingsGuard settings;
    GetAppSettings().m_arrFileTypes.Clear(); // every file straight into the destination
    struct SCase
    {
        const char* what;
        int fillType;
        int style;
        bool css3;
        wxSize size; // wxDefaultSize: no file
    };
    // The picture is only as large as its repetition needs. A vertical gradient is the same in
    // every column, so a strip of 1 by 50 is enough; a horizontal one needs 200 by 1. Diagonal and
    // glossy styles need the full box, and a pattern is a tile of 40 by 40. With CSS3 the
    // gradients are written as text and need no file, whereas a pattern still does.
    const SCase cases[] = {
        {"vertical gradient", 3, 0, false, wxSize(1, 50)},
        {"linear down", 3, 4, false, wxSize(1, 50)},
        {"vertical set beyond the list", 4, 21, false, wxSize(1, 50)},
        {"horizontal gradient", 3, 2, false, wxSize(200, 1)},
        {"diagonal gradient", 3, 1, false, wxSize(200, 50)},
        {"glossy named gradient", 4, 16, false, wxSize(200, 50)},
        {"pattern", 5, 0, false, wxSize(40, 40)},
        {"pattern with a CSS3 project", 5, 0, true, wxSize(40, 40)},
        {"empty shape fill", 6, 2, false, wxSize(200, 50)},
        {"gradient as CSS3", 3, 0, true, wxDefaultSize},
        {"named gradient as CSS3", 4, 0, true, wxDefaultSize},
        {"solid", 0, 0, false, wxDefaultSize},
        {"picture", 1, 0, false, wxDefaultSize},
        {"transparent", 2, 0, false, wxDefaultSize},
    };
    for (const SCase& c : cases)
    {
        // A new folder for each row, because all rows write the same file name and a leftover file
        // would defeat the check that none was made.
        CTempDir dir;
        CTestSite site;
        site.m_Doc.m_bUseCSS3Gradients = c.css3;
        // The box does not start at 0, 0, so a picture drawn at the object's place on the page,
        // and not at the corner of the file, would not go unnoticed in its size.
        CBriselObject* object = site.Add(new CBriselObject(wxRect(7, 9, 200, 50)), "Text1");
        object->m_nFillType = c.fillType;
        object->m_nGradientStyle = c.style;
        object->m_colFill = kRed;
        wxString folder = dir.Path();
        // True means that nothing failed, so it is also the answer for fills that need no file.
        EXPECT_TRUE(object->GenerateBackgroundImage(folder)) << c.what;
        const wxString file = dir.File("index_Text1_bkgrnd.png");
        if (c.size == wxDefaultSize)
        {
            EXPECT_FALSE(wxFileName::FileExists(file)) << c.what;
            continue;
        }
        wxImage image;
        ASSERT_TRUE(image.LoadFile(file, wxBITMAP_TYPE_PNG)) << c.what;
        EXPECT_EQ(image.GetSize(), c.size) << c.what;
    }
}

// Uses the file types as they are, without a guard, and so depends on other tests putting them
// back. The place has to match the address images/index_Text1_bkgrnd.png that GetBackgroundHTML
// writes, or the page would not find its picture. The test does not create the images folder; the
// object's method sees to it.
TEST(GeneratedBackground, FileGoesIntoThePublishFolderOfPngFiles)
{
    CTempDir dir;
    CTestSite site;
    CBriselObject* object = site.Add(new CBriselObject(wxRect(0, 0, 200, 50)), "Text1");
    object->m_nFillType = FillPattern;
    wxString folder = dir.Path();
    EXPECT_TRUE(object->GenerateBackgroundImage(folder));
    EXPECT_TRUE(wxFileName::FileExists(dir.File("images/index_Text1_bkgrnd.png")));
}

// Covers the free function that the tests above reach only through an object. It takes the full
// path and, unlike the object's method, does not create folders that are missing.
TEST(GeneratedBackground, UnpaintedPixelsAreTransparentAndFailuresAreReported)
{
    CTempDir dir;
    const wxString file = dir.File("empty.png");
    ASSERT_TRUE(GenerateBackgroundImage(file, 8, 4, FillEmpty, kRed, kRed, 0, 0, ""));
    wxImage image;
    ASSERT_TRUE(image.LoadFile(file, wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(image.HasAlpha());
    // An alpha of 0 means fully transparent, so whatever lies below the picture on the page stays
    // visible.
    EXPECT_EQ(image.GetAlpha(3, 2), 0);

    const wxString solid = dir.File("solid.png");
    ASSERT_TRUE(GenerateBackgroundImage(solid, 8, 4, FillSolid, kRed, kRed, 0, 0, ""));
    ASSERT_TRUE(image.LoadFile(solid, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(PixelAt(image, 3, 2), kRed);

    // No file for an empty box, an unwritable place or a box too big to hold in memory.
    EXPECT_FALSE(GenerateBackgroundImage(dir.File("zero.png"), 0, 10, FillPattern, kRed, kRed, 0, 0, ""));
    EXPECT_FALSE(wxFileName::FileExists(dir.File("zero.png")));
    EXPECT_FALSE(GenerateBackgroundImage(dir.File("no/such/folder/x.png"), 8, 8, FillSolid, kRed, kRed, 0, 0, ""));
    // 32767 x 32767 is 1073676289 pixels, over 3 GB at three bytes each and more than a signed
    // 32-bit byte count can hold.
    EXPECT_FALSE(GenerateBackgroundImage(dir.File("huge.png"), 32767, 32767, FillSolid, kRed, kRed, 0, 0, ""));
    EXPECT_FALSE(wxFileName::FileExists(dir.File("huge.png")));
}

// ---- Object pictures and logos -------------------------------------------------------

TEST(ObjectPicture, FileThatFailedIsNotTriedAgainUntilAnotherLoads)
{
    CTempDir dir;
    CBriselObject object;
    wxBitmap bitmap;

    const wxString upper = WritePicture(dir, "photo.JPG", 4, 4, kRed);
    // The ending is accepted in capitals, and the content is recognised although it is PNG and not
    // JPEG.
    EXPECT_TRUE(object.LoadObjectImage(bitmap, upper));

    // An unknown type is refused without being remembered.
    const wxString webp = WritePicture(dir, "photo.webp", 4, 4, kRed);
    EXPECT_FALSE(object.LoadObjectImage(bitmap, webp));
    EXPECT_TRUE(object.m_strLastFailedImage.empty());
    EXPECT_FALSE(object.LoadObjectImage(bitmap, ""));

    const wxString broken = dir.File("a.png");
    // The ending is a known one, so the file is opened and fails only while being read. That is
    // the kind of failure whose name is remembered.
    ASSERT_TRUE(testutil::WriteFileBytes(broken, {'n', 'o', 't'}));
    EXPECT_FALSE(object.LoadObjectImage(bitmap, broken));
    EXPECT_EQ(object.m_strLastFailedImage, broken);
    // Mended on disk, it is still not tried until another picture loads.
    WritePicture(dir, "a.png", 4, 4, kRed);
    EXPECT_FALSE(object.LoadObjectImage(bitmap, broken));
    // Loading another picture clears the remembered name, and only after that does the mended file
    // get its chance in the last line.
    EXPECT_TRUE(object.LoadObjectImage(bitmap, upper));
    EXPECT_TRUE(object.m_strLastFailedImage.empty());
    EXPECT_TRUE(object.LoadObjectImage(bitmap, broken));
}

// Only the side that is too long is reduced: 64 becomes 32 across, while the height stays 64
// because it fits into 100. The proportions are not kept. The result is centred, so it starts at
// 20 + (100 - 64) / 2 = 38. The stored logo width and height remain those of the picture.
TEST(ObjectLogo, LargeLogoIsSqueezedIntoTheBox)
{
    const std::vector<unsigned char> bytes = PictureBytes(64, 64, kRed);
    CBriselObject object(wxRect(10, 20, 32, 100));
    object.LoadLogo(bytes.data(), bytes.size());
    ASSERT_NE(object.m_pLogoBitmap, nullptr);
    EXPECT_EQ(object.m_nLogoWidth, 64);
    EXPECT_EQ(object.m_nLogoHeight, 64);
    const wxImage result = Paint(60, 130, kWhite, [&](wxDC& dc) { object.DrawLogo(&dc, false); });
    EXPECT_EQ(ExtentOf(result, kRed), wxRect(10, 38, 32, 64));
}

TEST(ObjectLogo, FramedLogoIsCentredInAGreyFrame)
{
    const std::vector<unsigned char> bytes = PictureBytes(10, 10, kRed);
    CBriselObject object(wxRect(0, 0, 40, 30));
    object.LoadLogo(bytes.data(), bytes.size());
    // On the blue canvas, the grey line at the top edge and the white inside both show that the
    // frame paints its own ground. The 10 by 10 logo sits at (40 - 10) / 2 = 15 and (30 - 10) / 2
    // = 10.
    const wxImage result = Paint(40, 30, kBlue, [&](wxDC& dc) { object.DrawLogo(&dc, true); });
    EXPECT_EQ(ExtentOf(result, kRed), wxRect(15, 10, 10, 10));
    EXPECT_EQ(PixelAt(result, 5, 0), wxColour(204, 204, 204));
    EXPECT_EQ(PixelAt(result, 5, 5), kWhite);
}

TEST(ObjectLogo, InvalidBytesLeaveNoLogoAndNothingIsDrawn)
{
    const unsigned char junk[] = {1, 2, 3, 4};
    CBriselObject object(wxRect(0, 0, 40, 30));
    object.LoadLogo(junk, sizeof junk);
    EXPECT_EQ(object.m_pLogoBitmap, nullptr);
    // The frame is asked for, but without a logo it is left out too. An outline drawn round the
    // box would shrink the blue extent.
    const wxImage result = Paint(40, 30, kBlue, [&](wxDC& dc) { object.DrawLogo(&dc, true); });
    EXPECT_EQ(ExtentOf(result, kBlue), wxRect(0, 0, 40, 30));
}

TEST(ObjectLogo, XpmLogoTakesItsMaskColour)
{
    // Two by two pixels in two colours, with magenta on one diagonal and red on the other. Magenta
    // is the colour to be masked out.
    static const char* const xpm[] = {"2 2 2 1", "a c #FF00FF", "b c #FF0000", "ab", "ba"};
    CBriselObject object;
    object.LoadLogo(xpm, wxColour(255, 0, 255));
    ASSERT_NE(object.m_pLogoBitmap, nullptr);
    EXPECT_NE(object.m_pLogoBitmap->GetMask(), nullptr);
    // Loading again replaces the first logo. With white, which does not occur in the picture, the
    // new bitmap must carry no mask, not even the one of its predecessor.
    object.LoadLogo(xpm, *wxWHITE);
    ASSERT_NE(object.m_pLogoBitmap, nullptr);
    EXPECT_EQ(object.m_pLogoBitmap->GetMask(), nullptr);
    object.FreeMemory();
    // The pointer must be null after the memory is freed, as a later draw would otherwise use a
    // deleted bitmap.
    EXPECT_EQ(object.m_pLogoBitmap, nullptr);
}

// ---- The named style's background --------------------------------------------------

TEST(StyleBackground, WithoutAKnownStyleNothingIsPainted)
{
    CTestSite site;
    CBriselObject* object = site.Add(new CBriselObject(wxRect(0, 0, 20, 20)), "Box1");
    wxRect rect(0, 0, 20, 20);
    // Starts as true, so the false checked below can only come from the call. The first call has
    // no style name at all, the second a name the site does not know.
    bool drawn = true;
    wxImage result = Paint(20, 20, kWhite, [&](wxDC& dc) { drawn = object->DrawBackgroundStyle(&dc, rect); });
    EXPECT_FALSE(drawn);
    object->m_strStyle = "Unknown style";
    result = Paint(20, 20, kWhite, [&](wxDC& dc) { drawn = object->DrawBackgroundStyle(&dc, rect); });
    EXPECT_FALSE(drawn);
    EXPECT_EQ(ExtentOf(result, kWhite), wxRect(0, 0, 20, 20));
}

TEST(StyleBackground, StyleColourAndPictureArePainted)
{
    CTempDir dir;
    CTestSite site;
    CStyle& style = site.AddStyle("Boxed");
    style.m_clrBackground = kGreen;
    CBriselObject* object = site.Add(new CBriselObject(wxRect(0, 0, 40, 40)), "Box1");
    object->m_strStyle = "boxed"; // names are compared ignoring case
    wxRect rect(0, 0, 40, 40);
    bool drawn = false;
    wxImage result = Paint(40, 40, kWhite, [&](wxDC& dc) { drawn = object->DrawBackgroundStyle(&dc, rect); });
    EXPECT_TRUE(drawn);
    EXPECT_EQ(ExtentOf(result, kGreen), rect);

    // A picture that does not repeat, at the bottom right; the object's own layout is kept.
    style.m_strBackgroundImage = WritePicture(dir, "red.png", 10, 10, kRed);
    // Styles count differently from objects: here 1 means no repeat and 3 means right or bottom,
    // where an object uses 3 and 2. The values must be translated before the layout, which then
    // gives 40 - 10 - 1 = 29 on both axes.
    style.m_nBackgroundRepeat = 1;
    style.m_nBackgroundHAlign = 3;
    style.m_nBackgroundVAlign = 3;
    // Repeat 0 would tile the whole box if the object's own value were used and not the style's.
    object->m_nImageRepeat = 0;
    result = Paint(40, 40, kWhite, [&](wxDC& dc) { object->DrawBackgroundStyle(&dc, rect); });
    EXPECT_EQ(ExtentOf(result, kRed), wxRect(29, 29, 10, 10));
    // The style's layout must not remain in the object's fields, since those belong to its own
    // picture fill and would end up in its CSS.
    EXPECT_EQ(object->m_nImageRepeat, 0);
    EXPECT_EQ(object->m_nImageHorizontalPos, 0);
    // The style's picture is kept in the object once loaded.
    ASSERT_NE(object->m_pBackgroundImage, nullptr);
    EXPECT_TRUE(object->m_pBackgroundImage->IsOk());
}
