// Reflections, sketches, the impressionist look, watermarks and mosaic tiles.
#include "imaging/ImageEx.h"

#include "ImageTestHelpers.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <cstdlib>

using namespace imagetest;

TEST(CompositeEffects, ReflectionDoublesTheHeightAndFades)
{
    // At strength 0 the mirrored half is still added, so 100 rows become 200, but its rows 100 to
    // 199 are fully transparent while the picture above stays opaque.
    CImageEx none = Ramp(4, 100, 1);
    ASSERT_TRUE(none.Reflection(0));
    EXPECT_EQ(none.GetHeight(), 200);
    EXPECT_EQ(AlphaAt(none.m_Image, 0, 50), 255);
    for (int y = 100; y < 200; ++y)
        ASSERT_EQ(AlphaAt(none.m_Image, 2, y), 0) << y;

    const CImageEx source = Ramp(4, 100, 1);
    CImageEx strong;
    strong.Copy(source);
    ASSERT_TRUE(strong.Reflection(100));
    // 198 agrees with 2 * 100 * 99 / 100: twice the strength, scaled by the rows that are left.
    // The same sum reaches 0 at the last row, 199.
    EXPECT_EQ(AlphaAt(strong.m_Image, 0, 100), 198); // about twice the strength just below the picture
    EXPECT_EQ(AlphaAt(strong.m_Image, 0, 199), 0);
    EXPECT_EQ(At(strong, 1, 100), At(source, 1, 99)); // mirrored
    EXPECT_EQ(At(strong, 1, 0), At(source, 1, 0));

    CImageEx tooStrong;
    tooStrong.Copy(source);
    ASSERT_TRUE(tooStrong.Reflection(1000)); // limited to 127: no wrap-around
    // With the limit of 127, 2 * 127 * 99 / 100 is 251.46, cut to 251, which still fits in an
    // alpha byte.
    EXPECT_EQ(AlphaAt(tooStrong.m_Image, 0, 100), 251);
    CImageEx invalid;
    EXPECT_FALSE(invalid.Reflection(50));
}

TEST(CompositeEffects, WaterReflectionMirrorsBelowTheLine)
{
    CImageEx invalid;
    EXPECT_FALSE(invalid.WaterReflection(50, 0, 100, 10));

    const CImageEx source = Ramp(10, 40, 1);
    CImageEx half;
    half.Copy(source);
    ASSERT_TRUE(half.WaterReflection(50, 0, 100, 10));
    EXPECT_EQ(half.GetHeight(), 40);
    // Distance 50 puts the water line at 40 * 50 / 100 = 20. Row 20 itself still belongs to the
    // untouched part, hence the inclusive bound; the reflection starts at row 21.
    for (int y = 0; y <= 20; ++y)
    {
        ASSERT_EQ(At(half, 3, y), At(source, 3, y)) << y;
        ASSERT_EQ(AlphaAt(half.m_Image, 3, y), 255) << y;
    }
    // 256 lies above every alpha value, so the first reflected row passes and each later row must
    // be strictly more transparent than the one before.
    int previous = 256;
    for (int y = 21; y < 40; ++y)
    {
        const int alpha = AlphaAt(half.m_Image, 3, y);
        ASSERT_LT(alpha, previous) << y;
        previous = alpha;
    }
    // One row below the line the fade factor is (2 * 20 - 21) / 20 = 19/20, which gives 242.
    EXPECT_EQ(AlphaAt(half.m_Image, 3, 21), 255 * 19 / 20);

    CImageEx grown;
    grown.Copy(Ramp(10, 50, 1));
    ASSERT_TRUE(grown.WaterReflection(100, 0, 100, 10));
    // Distances above 50 make the picture taller: 50 * (2 * 100 - 2) / 100 = 99 rows.
    EXPECT_EQ(grown.GetHeight(), 99);

    CImageEx flat;
    flat.Copy(source);
    // Distance 0 puts the line at row 0. The colours stay as they were, and each row below the
    // first becomes transparent.
    ASSERT_TRUE(flat.WaterReflection(0, 0, 100, 10));
    EXPECT_EQ(Bytes(flat.m_Image), Bytes(source.m_Image));
    EXPECT_EQ(AlphaAt(flat.m_Image, 5, 0), 255);
    for (int y = 1; y < 40; ++y)
        ASSERT_EQ(AlphaAt(flat.m_Image, 5, y), 0) << y;

    CImageEx wild;
    wild.Copy(source);
    // Extreme arguments have to be accepted; the pixels they produce are not checked.
    EXPECT_TRUE(wild.WaterReflection(INT_MAX, INT_MIN, INT_MAX, INT_MIN));
}

TEST(CompositeEffects, SketchOfALightPictureIsWhiteInside)
{
    CImageEx image = Uniform(8, 8, 200, 200, 200);
    image.AlphaInit();
    image.AlphaSet(3, 3, 77);
    ASSERT_TRUE(image.Sketch(128));
    // Column 0 and row 7 are left out, so nothing is claimed about those two borders. The
    // parentheses around Rgb{...} are needed because the preprocessor would split the macro's
    // arguments at the commas inside the braces.
    for (int y = 0; y < 7; ++y)
        for (int x = 1; x < 8; ++x)
            ASSERT_EQ(At(image, x, y), (Rgb{255, 255, 255})) << x << "," << y;
    // Sketching rewrites colours but must carry the alpha plane over, including this single odd
    // value.
    EXPECT_EQ(AlphaAt(image.m_Image, 3, 3), 77);

    // The black pencil has to equal a sketch of strength 128 followed by the grey conversion, byte
    // for byte.
    CImageEx pencil = Ramp(8, 8, 4), manual = Ramp(8, 8, 4);
    ASSERT_TRUE(pencil.BlackPencil());
    ASSERT_TRUE(manual.Sketch(128));
    ASSERT_TRUE(manual.GrayScale());
    EXPECT_EQ(Bytes(pencil.m_Image), Bytes(manual.m_Image));
}

TEST(CompositeEffects, ImpressionismChainsThreeFilters)
{
    CImageEx chained = Ramp(9, 9, 3), manual = Ramp(9, 9, 3);
    // The argument is the hue handed to the last step; the first two steps use fixed settings. The
    // order matters, since each filter works on the result of the one before.
    ASSERT_TRUE(chained.Impressionism(150));
    ASSERT_TRUE(manual.Psychedelic(50, 24));
    ASSERT_TRUE(manual.OilPainting(2, 50));
    ASSERT_TRUE(manual.HueSaturation(150, 100));
    EXPECT_EQ(Bytes(chained.m_Image), Bytes(manual.m_Image));
}

namespace
{
// The tests derive their bounds from this width and height, so the font must be built with the
// same size and empty face name that they pass to WaterMark.
wxSize MeasureText(const wxString& text, int size)
{
    wxFont font(size, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "",
                wxFONTENCODING_DEFAULT);
    // Nothing is drawn here, so the memory DC gets no bitmap. The font has to be set first,
    // because GetTextExtent measures with the font currently in the DC.
    wxMemoryDC dc;
    dc.SetFont(font);
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(text, &w, &h);
    return wxSize(w, h);
}

// Left-most and right-most columns and top-most and bottom-most rows where the picture differs from white.
wxRect Changed(const CImageEx& image)
{
    // The start values lose against the first differing pixel found. A right edge that is still -1
    // at the end means that there was none.
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (At(image, x, y) != (Rgb{255, 255, 255}))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // The edges are inclusive, hence the + 1: a single pixel at (3, 5) gives a 1 x 1 rectangle
    // whose GetRight() is 3. An all-white picture gives an empty rectangle.
    return right < 0 ? wxRect() : wxRect(left, top, right - left + 1, bottom - top + 1);
}
} // namespace

TEST(CompositeEffects, WaterMarkPlacesTheText)
{
    const wxString text = "Wm";
    // Mode 0 with a text and mode 1 with an empty text both succeed and leave the picture as it
    // is.
    for (int mode : {0, 1})
    {
        CImageEx image = Uniform(50, 20, 255, 255, 255);
        ASSERT_TRUE(image.WaterMark(mode == 0 ? text : wxString(), mode, 0, 0, 0, 0, "", false, false, false, false,
                                    12, 255, *wxBLACK));
        EXPECT_EQ(Bytes(image.m_Image), Bytes(Uniform(50, 20, 255, 255, 255).m_Image)) << mode;
    }
    CImageEx invalid;
    // Mode 0 reports success even without a picture, whereas mode 1 needs one.
    EXPECT_TRUE(invalid.WaterMark(text, 0, 0, 0, 0, 0, "", false, false, false, false, 12, 255, *wxBLACK));
    EXPECT_FALSE(invalid.WaterMark(text, 1, 0, 0, 0, 0, "", false, false, false, false, 12, 255, *wxBLACK));

    const wxSize size = MeasureText(text, 16);
    ASSERT_GT(size.x, 0);
    CImageEx right = Uniform(200, 60, 255, 255, 255);
    ASSERT_TRUE(right.WaterMark(text, 1, 2, 10, 0, 0, "", false, false, false, false, 16, 255, *wxBLACK));
    const wxRect drawn = Changed(right);
    ASSERT_FALSE(drawn.IsEmpty());
    // The text box ends 10 pixels before the right edge. For a text 30 wide the ink may cover
    // columns 160 to 189; it may be narrower than the box, so the checks are bounds and not
    // equalities.
    EXPECT_LE(drawn.GetRight(), 200 - 10 - 1);
    EXPECT_GE(drawn.GetLeft(), 200 - 10 - size.x);

    CImageEx centred = Uniform(200, 60, 255, 255, 255);
    ASSERT_TRUE(centred.WaterMark(text, 1, 1, 10, 1, 0, "", false, false, false, false, 16, 255, *wxBLACK));
    const wxRect middle = Changed(centred);
    // When centred, the offset of 10 is added to the centred start: a text 30 wide begins at 85 +
    // 10 = 95 and ends by column 124.
    EXPECT_GE(middle.GetLeft(), (200 - size.x) / 2 + 10);
    EXPECT_LE(middle.GetRight(), (200 - size.x) / 2 + 10 + size.x - 1);

    // Text wider than two thirds of the picture: once per row, rows one text height apart.
    const int width = size.x * 4 / 3;
    CImageEx tiled = Uniform(width, size.y * 3, 255, 255, 255);
    // The alignments of 2 and the offsets of 30 are passed on purpose: when tiling, the ink must
    // still start from the left and stay within the first size.x columns.
    ASSERT_TRUE(tiled.WaterMark(text, 1, 2, 30, 2, 30, "", false, false, false, true, 16, 255, *wxBLACK));
    const wxRect rows = Changed(tiled);
    EXPECT_LT(rows.GetRight(), size.x);
    for (int row = 0; row < 3; ++row)
    {
        // One differing pixel anywhere in the band is enough to show that this row of text was
        // drawn.
        bool inked = false;
        for (int y = row * size.y; y < (row + 1) * size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                inked = inked || At(tiled, x, y) != (Rgb{255, 255, 255});
        EXPECT_TRUE(inked) << row;
    }

    for (int mode : {2, 3})
    {
        // A face name that is not installed must not make the call fail, and these two modes leave
        // an alpha plane on a picture that is made without transparency here.
        CImageEx image = Uniform(80, 30, 100, 150, 200);
        EXPECT_TRUE(image.WaterMark(text, mode, 1, 0, 1, 0, "No Such Face", true, true, true, false, 14, 128,
                                    *wxRED));
        EXPECT_TRUE(image.m_Image.HasAlpha());
    }
    CImageEx tinyFont = Uniform(20, 20, 255, 255, 255);
    EXPECT_TRUE(tinyFont.WaterMark(text, 1, 0, 0, 0, 0, "", false, false, false, true, 0, 255, *wxBLACK));
    EXPECT_TRUE(tinyFont.WaterMark(text, 1, 0, INT_MAX, 0, INT_MIN, "", false, false, false, false, INT_MAX, 999,
                                   *wxBLACK));
}

TEST(CompositeEffects, MosaicTilesWithBevels)
{
    std::vector<Rgb> pixels(40 * 40, Rgb{100, 100, 100});
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
            pixels[y * 40 + x] = Rgb{200, 50, 0};
    CImageEx image = MakeEx(40, 40, pixels);
    ASSERT_TRUE(image.MosaicTiles(20, 0, 0, *wxBLACK));
    struct Case
    {
        int x, y, value;
    };
    // The bevel changes a tile by 30, 20 and 10 from its edge inwards, lighter at the left and
    // bottom, darker at the top and right: 130, 120, 110 in columns 0 to 2, and 90, 80, 70 in
    // columns 16 to 18. Column 19 keeps the plain 100, and the left edge wins in the top-left
    // corner.
    const Case cases[] = {{10, 10, 100}, {0, 0, 130}, {10, 0, 70}, {18, 10, 70}, {19, 10, 100}, {0, 10, 130},
                          {10, 19, 130}, {17, 10, 80}, {1, 10, 120}, {10, 1, 80}, {16, 10, 90}, {2, 10, 110}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(At(image, c.x, c.y), (Rgb{c.value, c.value, c.value})) << c.x << "," << c.y;
        // The tile below has the same colour, so the whole pattern repeats 20 rows further down.
        EXPECT_EQ(At(image, c.x, c.y + 20), (Rgb{c.value, c.value, c.value})) << c.x << "," << c.y + 20;
    }
    EXPECT_EQ(At(image, 30, 30), (Rgb{200, 50, 0}));
    // This is the top edge of the lower right tile: 200 - 30 and 50 - 30, while blue stops at 0
    // instead of wrapping round.
    EXPECT_EQ(At(image, 30, 20), (Rgb{170, 20, 0}));

    // A tile whose corner is nearly transparent is skipped and shows the picture itself.
    CImageEx holes = MakeEx(40, 20, std::vector<Rgb>(pixels.begin(), pixels.begin() + 800));
    holes.AlphaInit();
    // (20, 0) is the top-left corner of the second tile. Its top edge therefore keeps 200, 50, 0
    // instead of the bevelled 170, 20, 0, while the first tile is still bevelled to 70.
    holes.AlphaSet(20, 0, 15);
    ASSERT_TRUE(holes.MosaicTiles(20, 0, 0, *wxBLACK));
    EXPECT_EQ(At(holes, 30, 0), (Rgb{200, 50, 0}));
    EXPECT_EQ(At(holes, 10, 0), (Rgb{70, 70, 70}));

    CImageEx joints = Uniform(10, 10, 100, 100, 100);
    ASSERT_TRUE(joints.MosaicTiles(5, 0, 1, wxColour(0, 0, 255)));
    EXPECT_EQ(At(joints, 0, 0), (Rgb{0, 0, 255}));

    std::srand(9);
    CImageEx jittered = Uniform(10, 10, 100, 100, 100);
    ASSERT_TRUE(jittered.MosaicTiles(5, 20, 0, *wxBLACK));
    // Seeding again with the same number replays the draws that the filter made. With a jitter of
    // 20 each channel lands between 80 and 120.
    std::srand(9);
    Rgb k;
    for (int c = 0; c < 3; ++c)
        k[c] = 100 - 20 + std::rand() % 41; // three draws for the first tile
    EXPECT_EQ(At(jittered, 4, 0), k); // the top-right pixel of a tile keeps the plain tile colour
    // A size of zero or below, combined with a negative jitter and joint width, has to be
    // tolerated.
    for (int size : {0, -4})
    {
        CImageEx image = Uniform(6, 6, 1, 1, 1);
        EXPECT_TRUE(image.MosaicTiles(size, -3, -2, *wxBLACK)) << size;
    }
}
