/*
 * Checks CFrameStyle against real image files: the fixture writes styles of eight tiles into a
 * temporary gallery folder, points the BRISEL_RESOURCES_DIR environment variable at its parent,
 * and puts the variable back afterwards. The kWood table drives both sides, since its numbers
 * paint the tile files and its hex texts are what the resulting pixels are compared with. The
 * tests look tiles up by name, load and unload styles, then paint through a device context with
 * Draw or into a wxImage with Blend. A style has to load completely before painting, because a
 * frame without one leaves the target as it was.
 */
#include "model/FrameStyle.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/quantize.h>
#include <wx/utils.h>

using testutil::PixelHex;
using testutil::RenderOnWhite;

namespace
{
// One tile image: its file name without extension, its size in pixels at scale 1 and its plain
// colour.
struct CTileFile
{
    const char* name;
    int width, height;
    unsigned char red, green, blue;
    // The same colour as red, green and blue, in the form PixelHex returns: 100, 50, 0 is #643200.
    // Change both together, since the files are painted from the numbers and checked against this
    // text.
    const char* hex;
};

// A frame whose left, top, right and bottom tiles are 3, 4, 6 and 7 pixels
// thick, each tile in a colour of its own.
const CTileFile kWood[] = {
    {"left", 3, 5, 200, 0, 0, "#C80000"},        {"topleft", 3, 4, 0, 200, 0, "#00C800"},
    {"top", 5, 4, 0, 0, 200, "#0000C8"},         {"topright", 6, 4, 200, 200, 0, "#C8C800"},
    {"right", 6, 5, 0, 200, 200, "#00C8C8"},     {"bottomright", 6, 7, 200, 0, 200, "#C800C8"},
    {"bottom", 5, 7, 100, 50, 0, "#643200"},     {"bottomleft", 3, 7, 0, 50, 100, "#003264"},
};

class FrameStyleTest : public ::testing::Test
{
protected:
    // A fatal failure in here, or in the helpers it calls, makes GoogleTest skip the test body but
    // still run TearDown.
    void SetUp() override
    {
        // The result tells a variable that was unset from one that was set but empty, so TearDown
        // can restore either state. It is saved before the first assertion can leave SetUp.
        m_hadResources = wxGetEnv("BRISEL_RESOURCES_DIR", &m_previousResources);
        wxSetEnv("BRISEL_RESOURCES_DIR", m_resources.Path());
        ASSERT_TRUE(wxFileName::Mkdir(Gallery(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        WriteStyle("wood", 1);
        // At scale 2 the left, top, right and bottom tiles become 6, 8, 12 and 14 pixels thick.
        WriteStyle("wide", 2);
    }
    void TearDown() override
    {
        if (m_hadResources)
            wxSetEnv("BRISEL_RESOURCES_DIR", m_previousResources);
        else
            wxUnsetEnv("BRISEL_RESOURCES_DIR");
    }

    wxString Gallery() const { return m_resources.Path() + "/gallery"; }
    wxString StyleFolder(const wxString& style) const { return Gallery() + "/" + style; }

    // Every tile of kWood as PNG, with its size multiplied by scale.
    void WriteStyle(const wxString& style, int scale, const wxString& leaveOut = wxString())
    {
        ASSERT_TRUE(wxFileName::Mkdir(StyleFolder(style), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        for (const CTileFile& tile : kWood)
        {
            // The default leaveOut equals no tile name, so the whole table is written unless a
            // caller names a tile.
            if (leaveOut == tile.name)
                continue;
            WriteTile(style, tile, scale, "png", wxBITMAP_TYPE_PNG);
        }
    }

    // Writes one tile in a single colour, replacing a file of the same name. The extension only
    // forms the file name while type picks the encoding, so callers have to pass a matching pair.
    void WriteTile(const wxString& style, const CTileFile& tile, int scale, const wxString& extension,
                    wxBitmapType type)
    {
        wxImage image(tile.width * scale, tile.height * scale);
        // One flat colour keeps a tile recognisable however it is stretched or repeated along an
        // edge.
        image.SetRGB(wxRect(0, 0, image.GetWidth(), image.GetHeight()), tile.red, tile.green, tile.blue);
        if (type == wxBITMAP_TYPE_GIF)
        {
            // GIF files hold a palette.
            wxImage quantized;
            ASSERT_TRUE(wxQuantize::Quantize(image, quantized));
            image = quantized;
        }
        const wxString path = StyleFolder(style) + "/" + tile.name + "." + extension;
        ASSERT_TRUE(image.SaveFile(path, type)) << path;
    }

    testutil::CTempDir m_resources;
    bool m_hadResources = false;
    wxString m_previousResources;
};
} // namespace

TEST_F(FrameStyleTest, TileFilesAreFoundInGifJpgPngOrder)
{
    CFrameStyle frame;
    EXPECT_EQ(frame.GetFileName("wood", L"left"), StyleFolder("wood") + "/left.png");

    // kWood[0] is the left tile. The PNG from SetUp stays in place, so the lookup has to choose
    // between two files here and between three after the GIF is added.
    WriteTile("wood", kWood[0], 1, "jpg", wxBITMAP_TYPE_JPEG);
    EXPECT_EQ(frame.GetFileName("wood", L"left"), StyleFolder("wood") + "/left.jpg");
    WriteTile("wood", kWood[0], 1, "gif", wxBITMAP_TYPE_GIF);
    EXPECT_EQ(frame.GetFileName("wood", L"left"), StyleFolder("wood") + "/left.gif");

    // The GIF is the tile that loads.
    const CTileFile blueLeft = {"left", 3, 5, 0, 0, 255, "#0000FF"};
    // Overwrites the GIF in blue while the JPEG and the PNG stay red, so the colour found in the
    // image tells which file was read.
    WriteTile("wood", blueLeft, 1, "gif", wxBITMAP_TYPE_GIF);
    frame.LoadStyle("wood");
    ASSERT_TRUE(frame.IsLoaded());
    // A new wxImage is black, so the blue value is what proves that a tile was pasted. Pixel (1,
    // 10) lies in the left column, below the 4 top rows and above the 7 bottom rows.
    wxImage image(20, 20);
    frame.Blend(image, 20, 20);
    EXPECT_LT(image.GetRed(1, 10), 20) << "the GIF's palette colour is near blue";
    EXPECT_GT(image.GetBlue(1, 10), 230);

    EXPECT_EQ(frame.GetFileName("wood", L"middle"), "");
    EXPECT_EQ(frame.GetFileName("nosuchstyle", L"left"), "");
}

TEST_F(FrameStyleTest, StyleNamesCannotLeaveTheGalleryFolder)
{
    // A style folder reached by climbing out of the gallery folder.
    ASSERT_TRUE(wxFileName::Mkdir(m_resources.Path() + "/outside", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // A real tile waits outside the gallery, so the empty result for ../outside comes from
    // refusing the name and not from a file that does not exist.
    wxCopyFile(StyleFolder("wood") + "/left.png", m_resources.Path() + "/outside/left.png");

    CFrameStyle frame;
    for (const char* name : {"", ".", "..", "../outside", "wood/..", "/tmp", "..\\outside"})
        EXPECT_EQ(frame.GetFileName(name, L"left"), "") << '"' << name << '"';
    frame.LoadStyle("../outside");
    EXPECT_FALSE(frame.IsLoaded());
}

TEST_F(FrameStyleTest, LoadingSetsNameAndWidths)
{
    CFrameStyle frame;
    EXPECT_FALSE(frame.IsLoaded());
    frame.LoadStyle("wood");
    ASSERT_TRUE(frame.IsLoaded());
    EXPECT_EQ(frame.GetName(), "wood");
    // Left and right widths come from the width of their tiles, top and bottom widths from the
    // height of theirs.
    EXPECT_EQ(frame.GetLeftWidth(), 3);
    EXPECT_EQ(frame.GetTopWidth(), 4);
    EXPECT_EQ(frame.GetRightWidth(), 6);
    EXPECT_EQ(frame.GetBottomWidth(), 7);

    // A second style replaces every tile and width.
    frame.LoadStyle("wide");
    ASSERT_TRUE(frame.IsLoaded());
    EXPECT_EQ(frame.GetName(), "wide");
    EXPECT_EQ(frame.GetLeftWidth(), 6);
    EXPECT_EQ(frame.GetBottomWidth(), 14);

    frame.UnloadStyle();
    EXPECT_FALSE(frame.IsLoaded());
    EXPECT_EQ(frame.GetName(), "wide") << "unloading keeps the name";
    EXPECT_EQ(frame.GetLeftWidth() + frame.GetTopWidth() + frame.GetRightWidth() + frame.GetBottomWidth(), 0);
}

TEST_F(FrameStyleTest, AMissingOrBrokenTileLeavesTheStyleUnloaded)
{
    // bottomleft is the last entry of kWood, so the style has its other seven tiles.
    WriteStyle("nocorner", 1, "bottomleft");
    ASSERT_TRUE(wxFileName::Mkdir(StyleFolder("empty"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    WriteStyle("broken", 1);
    // The file starts like a PNG but ends after seven bytes: it is found by its name and then
    // fails to decode.
    ASSERT_TRUE(testutil::WriteFileBytes(StyleFolder("broken") + "/top.png", {0x89, 'P', 'N', 'G', 1, 2, 3}));

    CFrameStyle frame;
    frame.LoadStyle("wood");
    ASSERT_TRUE(frame.IsLoaded());

    // Missing last tile: the widths of the others are already set.
    frame.LoadStyle("nocorner");
    EXPECT_FALSE(frame.IsLoaded());
    EXPECT_EQ(frame.GetName(), "wood") << "the name changes only when a style loads completely";
    EXPECT_EQ(frame.GetLeftWidth(), 3);
    EXPECT_EQ(frame.GetTopWidth(), 4);
    EXPECT_EQ(frame.GetRightWidth(), 6);
    EXPECT_EQ(frame.GetBottomWidth(), 7);

    // The rows share one frame and run in this order. "empty" has to clear the widths 3 and 4 left
    // by "nocorner"; "broken" reads its left tile, giving 3, and stops at the top tile, so that
    // width stays 0; "nosuchstyle" has to clear the 3 again.
    struct
    {
        const char* style;
        int leftWidth, topWidth;
    } cases[] = {{"empty", 0, 0}, {"broken", 3, 0}, {"nosuchstyle", 0, 0}};
    for (const auto& c : cases)
    {
        testutil::CLogCapture log;
        frame.LoadStyle(c.style);
        EXPECT_FALSE(frame.IsLoaded()) << c.style;
        EXPECT_EQ(frame.GetName(), "wood") << c.style;
        EXPECT_EQ(frame.GetLeftWidth(), c.leftWidth) << c.style;
        EXPECT_EQ(frame.GetTopWidth(), c.topWidth) << c.style;
        EXPECT_TRUE(log.Errors().empty()) << c.style << ": no error message reaches the user";

        // Nothing is drawn or pasted from a style that did not load.
        const wxImage drawn = RenderOnWhite(20, 20, [&](wxDC& dc) { frame.Draw(&dc, wxRect(0, 0, 20, 20)); });
        EXPECT_EQ(PixelHex(drawn, 1, 10), "#FFFFFF") << c.style;
        // The image is painted white first because a new one is black. Pixel (1, 10) is where a
        // left tile would land.
        wxImage image(20, 20);
        image.SetRGB(wxRect(0, 0, 20, 20), 255, 255, 255);
        frame.Blend(image, 20, 20);
        EXPECT_EQ(PixelHex(image, 1, 10), "#FFFFFF") << c.style;
    }
}

TEST_F(FrameStyleTest, DrawCoversTheRectangleEdgesWithoutGaps)
{
    CFrameStyle frame;
    const wxImage before = RenderOnWhite(60, 50, [&](wxDC& dc) { frame.Draw(&dc, wxRect(10, 10, 40, 30)); });
    EXPECT_EQ(PixelHex(before, 11, 20), "#FFFFFF") << "nothing before loading";

    frame.LoadStyle("wood");
    ASSERT_TRUE(frame.IsLoaded());
    const wxImage image = RenderOnWhite(60, 50, [&](wxDC& dc) { frame.Draw(&dc, wxRect(10, 10, 40, 30)); });

    // The places of the tiles in the rectangle (10, 10, 40, 30): left
    // column x 10-12, right column x 43-49, top row y 10-13, bottom row y 32-39.
    struct
    {
        // Only a label for the reader: the loop below pairs places[i] with kWood[i] by index, so
        // both tables must keep the same order.
        const char* tile;
        wxRect place;
    } places[] = {
        {"left", wxRect(10, 14, 3, 18)},       {"topleft", wxRect(10, 10, 3, 4)},
        {"top", wxRect(13, 10, 30, 4)},        {"topright", wxRect(43, 10, 7, 4)},
        {"right", wxRect(43, 14, 7, 18)},      {"bottomright", wxRect(43, 32, 7, 8)},
        {"bottom", wxRect(13, 32, 30, 8)},     {"bottomleft", wxRect(10, 32, 3, 8)},
    };
    // The whole canvas is compared, so paint inside the frame or outside the rectangle fails as
    // well as a gap between tiles.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x)
        {
            std::string expected = "#FFFFFF";
            // The eight places do not overlap, so at most one of them sets the colour of a pixel.
            for (size_t i = 0; i < 8; ++i)
                if (places[i].place.Contains(x, y))
                    expected = kWood[i].hex;
            // A fatal check stops at the first wrong pixel instead of reporting up to 3000 of
            // them.
            ASSERT_EQ(PixelHex(image, x, y), expected) << x << "," << y;
        }
}

TEST_F(FrameStyleTest, BlendPastesTheTilesIntoTheImageEdges)
{
    CFrameStyle frame;
    frame.LoadStyle("wood");
    ASSERT_TRUE(frame.IsLoaded());
    wxImage image(40, 30);
    image.SetRGB(wxRect(0, 0, 40, 30), 255, 255, 255);
    frame.Blend(image, 40, 30);

    // Blend uses the exact tile sizes, while Draw covers one pixel more at the right and the
    // bottom. Here the right column starts at 40 - 6 = 34 and the bottom row at 30 - 7 = 23, which
    // leaves 40 - 3 - 6 = 31 pixels for the top tile.
    struct
    {
        const char* tile;
        wxRect place;
    } places[] = {
        {"left", wxRect(0, 4, 3, 19)},      {"topleft", wxRect(0, 0, 3, 4)},
        {"top", wxRect(3, 0, 31, 4)},       {"topright", wxRect(34, 0, 6, 4)},
        {"right", wxRect(34, 4, 6, 19)},    {"bottomright", wxRect(34, 23, 6, 7)},
        {"bottom", wxRect(3, 23, 31, 7)},   {"bottomleft", wxRect(0, 23, 3, 7)},
    };
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
        {
            std::string expected = "#FFFFFF";
            for (size_t i = 0; i < 8; ++i)
                if (places[i].place.Contains(x, y))
                    expected = kWood[i].hex;
            ASSERT_EQ(PixelHex(image, x, y), expected) << x << "," << y;
        }
}

TEST_F(FrameStyleTest, FramesLargerThanTheirPictureDoNotFail)
{
    // Any toolkit assertion (negative sizes, empty scaling) fails the test.
    CFrameStyle frame;
    frame.LoadStyle("wide");
    ASSERT_TRUE(frame.IsLoaded());
    // For Draw a width of 19 is a boundary: 6 on the left and 12 + 1 on the right leave nothing
    // for the top and bottom tiles. The other rectangles are smaller than the corners, empty or of
    // negative width.
    for (const wxRect& rect : {wxRect(0, 0, 5, 5), wxRect(0, 0, 1, 1), wxRect(0, 0, 0, 0), wxRect(3, 3, -4, 8),
                               wxRect(0, 0, 19, 40)})
        RenderOnWhite(30, 30, [&](wxDC& dc) { frame.Draw(&dc, rect); });
    // 18 by 22 is exactly the room the corners take, 6 + 12 and 8 + 14, so the side tiles shrink
    // to nothing.
    for (const wxSize& size : {wxSize(5, 5), wxSize(1, 1), wxSize(18, 22), wxSize(40, 3)})
    {
        wxImage image(size);
        frame.Blend(image, size.x, size.y);
        EXPECT_EQ(image.GetSize(), size);
    }
    wxImage image(8, 8);
    frame.Blend(image, 100, 100); // a size larger than the image: clipped
    // A default wxImage holds no pixel data, and the null device context below is the matching
    // case for Draw. Both calls have to return without touching their target.
    wxImage invalid;
    frame.Blend(invalid, 10, 10);
    frame.Draw(nullptr, wxRect(0, 0, 10, 10));
}
