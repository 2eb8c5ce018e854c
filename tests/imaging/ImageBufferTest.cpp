// The picture buffer: loading, geometry, compositing, alpha helpers, colour
// conversions, the sampler, plain drawing and the filter driver.
#include "imaging/ImageEx.h"
#include "imaging/ImageFilter.h"

#include "ImageTestHelpers.h"
#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/mstream.h>

using namespace imagetest;

// An object without a picture counts as invalid. The loop reuses the object that already held 3 x
// 2 pixels, so a refused Create must also drop the old picture and not leave it standing.
TEST(ImageBuffer, CreateGivesBlackPictureWithoutAlphaAndRefusesNonsenseSizes)
{
    CImageEx image;
    EXPECT_FALSE(image.IsValid());
    ASSERT_TRUE(image.Create(3, 2));
    EXPECT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(image.GetHeight(), 2);
    EXPECT_FALSE(image.m_Image.HasAlpha());
    EXPECT_EQ(At(image, 2, 1), (Rgb{0, 0, 0}));
    // Zero on each axis, a negative width, and a size whose RGB data would take 100000 x 100000 x
    // 3 = 30,000,000,000 bytes, so the product does not fit a 32-bit int.
    for (auto size : {std::pair<int, int>{0, 5}, {5, 0}, {-1, 5}, {100000, 100000}})
    {
        EXPECT_FALSE(image.Create(size.first, size.second)) << size.first << "x" << size.second;
        EXPECT_FALSE(image.IsValid());
    }
}

// The capture is created before the first Load, and its errors are read before the good file is
// written, so the check for silence covers just the two failed loads.
TEST(ImageBuffer, LoadReportsMissingAndBrokenFilesQuietly)
{
    testutil::CTempDir dir;
    testutil::CLogCapture log;
    CImageEx image;
    EXPECT_FALSE(image.Load(dir.File("missing.png")));
    // These bytes start like a real PNG signature (0x89 P N G) and then break off into other
    // values, so a glance at the first four bytes accepts them while decoding has to fail.
    ASSERT_TRUE(testutil::WriteFileBytes(dir.File("broken.png"), {0x89, 'P', 'N', 'G', 1, 2, 3}));
    EXPECT_FALSE(image.Load(dir.File("broken.png")));
    EXPECT_FALSE(image.IsValid());
    EXPECT_TRUE(log.Errors().empty());

    CImageEx picture = Uniform(4, 3, 10, 20, 30);
    ASSERT_TRUE(picture.Save(dir.File("good.png"), wxBITMAP_TYPE_PNG));
    // The object that has just failed twice is used again: a failed load must not block a later
    // one. Pixel (3, 2) is the last of the 4 x 3 picture, so its value also shows that the rows
    // were read to the end.
    ASSERT_TRUE(image.Load(dir.File("good.png")));
    EXPECT_EQ(At(image, 3, 2), (Rgb{10, 20, 30}));

    const std::vector<unsigned char> bytes = testutil::FileBytes(dir.File("good.png"));
    CImageEx fromBytes;
    ASSERT_TRUE(fromBytes.LoadFromResource(bytes.data(), bytes.size()));
    EXPECT_EQ(fromBytes.GetWidth(), 4);
    // Five bytes end inside the eight-byte PNG signature. Truncated data and a null pointer with
    // length 0 must both come back as false.
    EXPECT_FALSE(fromBytes.LoadFromResource(bytes.data(), 5));
    EXPECT_FALSE(fromBytes.LoadFromResource(nullptr, 0));
}

// Assigning a wxImage shares its pixel data, and a write through GetData does not separate the
// sharers. The write of 99 into the source would therefore show up in the copy if Copy merely
// assigned the image.
TEST(ImageBuffer, CopyIsDeepAndIgnoresInvalidSource)
{
    CImageEx source = Uniform(2, 2, 1, 2, 3);
    CImageEx copy;
    copy.Copy(source);
    source.m_Image.GetData()[0] = 99;
    EXPECT_EQ(At(copy, 0, 0), (Rgb{1, 2, 3}));
    CImageEx empty;
    // Copying from an object without a picture must not wipe the target, so a caller cannot use
    // Copy to reset one.
    copy.Copy(empty);
    EXPECT_TRUE(copy.IsValid());
}

TEST(ImageBuffer, ResampleKeepsSameSizeAndRefusesZero)
{
    CImageEx image = Ramp(4, 4);
    // The buffer address is kept because equal bytes could not tell an untouched picture from one
    // that was resampled to the same size in a new buffer.
    const unsigned char* before = image.m_Image.GetData();
    EXPECT_TRUE(image.Resample(4, 4));
    EXPECT_EQ(image.m_Image.GetData(), before); // untouched, still shared
    EXPECT_FALSE(image.Resample(0, 4));
    EXPECT_FALSE(image.Resample(-3, 4));
    EXPECT_EQ(image.GetWidth(), 4);
    // Width doubles while height halves, so the two axes are scaled independently and the
    // proportions are not kept.
    EXPECT_TRUE(image.Resample(8, 2));
    EXPECT_EQ(image.GetWidth(), 8);
    EXPECT_EQ(image.GetHeight(), 2);
}

// The angle is cut towards zero, neither rounded nor floored: 45.7 turns by 45 where rounding
// would give 46, and -0.9 turns by 0 where flooring would give -1.
TEST(ImageBuffer, RotateUsesWholeDegrees)
{
    // With step 5 the 45 pixels run from 0 to 220 without reaching the limit of 255, so no two are
    // equal and a different turn shows up in the bytes.
    const CImageEx source = Ramp(9, 5, 5);
    CImageEx turned45, turned45_7, turned0_9, turnedMinus0_9;
    for (CImageEx* image : {&turned45, &turned45_7, &turned0_9, &turnedMinus0_9})
        image->Copy(source);
    ASSERT_TRUE(turned45.Rotate(45));
    ASSERT_TRUE(turned45_7.Rotate(45.7f));
    ASSERT_TRUE(turned0_9.Rotate(0.9f));
    ASSERT_TRUE(turnedMinus0_9.Rotate(-0.9f));
    EXPECT_EQ(Bytes(turned45.m_Image), Bytes(turned45_7.m_Image));
    CImageEx turned0;
    turned0.Copy(source);
    ASSERT_TRUE(turned0.Rotate(0));
    EXPECT_EQ(Bytes(turned0_9.m_Image), Bytes(turned0.m_Image));
    EXPECT_EQ(Bytes(turnedMinus0_9.m_Image), Bytes(turned0.m_Image));
    CImageEx odd;
    odd.Copy(source);
    // Neither NaN nor 1e30 fits an int, and converting such a float directly is undefined in C++.
    // Only success is expected here; the angle that ends up being used is left open.
    EXPECT_TRUE(odd.Rotate(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(odd.Rotate(1e30f));
}

// A call with four zero margins still has an effect: the picture comes without alpha and takes the
// fill colour's alpha, 77, on all four pixels. The second Expand depends on that, since it looks
// for the 77 again inside the opaque margin.
TEST(ImageBuffer, ExpandAddsMarginsInFillColour)
{
    CImageEx image = Uniform(2, 2, 10, 20, 30);
    ASSERT_TRUE(image.Expand(0, 0, 0, 0, wxColour(1, 2, 3, 77)));
    EXPECT_EQ(At(image, 1, 1), (Rgb{10, 20, 30}));
    EXPECT_EQ(AlphaBytes(image.m_Image), std::vector<unsigned char>(4, 77));

    // The margins run left, top, right, bottom: the width becomes 1 + 2 + 3 = 6 and the height 2 +
    // 2 + 0 = 4. The old pixel (0, 0) therefore moves to (1, 2).
    ASSERT_TRUE(image.Expand(1, 2, 3, 0, wxColour(200, 100, 0, 255)));
    EXPECT_EQ(image.GetWidth(), 6);
    EXPECT_EQ(image.GetHeight(), 4);
    EXPECT_EQ(At(image, 0, 0), (Rgb{200, 100, 0}));
    EXPECT_EQ(AlphaAt(image.m_Image, 0, 0), 255);
    EXPECT_EQ(At(image, 1, 2), (Rgb{10, 20, 30}));
    EXPECT_EQ(AlphaAt(image.m_Image, 1, 2), 77); // the picture's own alpha is pasted

    // One bad margin refuses the whole call, and the pixels must be the same afterwards. Nothing
    // may be changed before all four margins have been checked.
    const std::vector<unsigned char> before = Bytes(image.m_Image);
    EXPECT_FALSE(image.Expand(0, -1, 0, 0, *wxWHITE));
    EXPECT_FALSE(image.Expand(0, 0, 40000, 0, *wxWHITE));
    EXPECT_EQ(Bytes(image.m_Image), before);
}

// Right and bottom are exclusive: columns 10 to 19 and rows 10 to 29 stay, which gives 10 x 20.
TEST(ImageBuffer, CropKeepsRectangleAndRefusesInvertedOnes)
{
    CImageEx image = Ramp(40, 40);
    ASSERT_TRUE(image.Crop(10, 10, 20, 30));
    EXPECT_EQ(image.GetWidth(), 10);
    EXPECT_EQ(image.GetHeight(), 20);
    EXPECT_EQ(At(image, 0, 0), At(Ramp(40, 40), 10, 10));
    // The refused rectangles are one of zero width (5 to 5), one whose right side lies left of its
    // left side (8 to 2), and one where right minus left overflows an int. The width is still 10
    // after all three.
    EXPECT_FALSE(image.Crop(5, 5, 5, 9));
    EXPECT_FALSE(image.Crop(8, 0, 2, 4));
    EXPECT_FALSE(image.Crop(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
    EXPECT_EQ(image.GetWidth(), 10);
    EXPECT_TRUE(image.Crop(-2, -2, 4, 4)); // reaching outside is filled by the toolkit
    EXPECT_EQ(image.GetWidth(), 6);
}

// Two by two tiles of 50 x 25 with a gap of 4 between them give 100 + 4 by 50 + 4. Tiles thus
// start every 54 columns and every 29 rows, and the position checks below follow from these two
// distances.
TEST(ImageBuffer, SplitMakesTransparentGaps)
{
    CImageEx image = Uniform(100, 50, 9, 9, 9);
    ASSERT_TRUE(image.Split(2, 2, 4));
    EXPECT_EQ(image.GetWidth(), 104);
    EXPECT_EQ(image.GetHeight(), 54);
    const wxImage& tiles = image.m_Image;
    EXPECT_EQ(AlphaAt(tiles, 0, 0), 255);
    EXPECT_EQ(AlphaAt(tiles, 48, 23), 255);
    EXPECT_EQ(AlphaAt(tiles, 49, 10), 0); // last column of the tile
    EXPECT_EQ(AlphaAt(tiles, 10, 24), 0); // last row of the tile
    EXPECT_EQ(AlphaAt(tiles, 51, 10), 0); // the gap
    EXPECT_EQ(AlphaAt(tiles, 54, 10), 255); // second tile starts at 50 + 4
    // This is the first pixel of the lower right tile: column 50 + 4, row 25 + 4.
    EXPECT_EQ(At(tiles, 54, 29), (Rgb{9, 9, 9}));

    // A single tile has no neighbour, so no gap is added and the width stays 6. A picture that
    // came without alpha still gets its last column and last row made transparent, while (4, 2),
    // just inside them, stays opaque.
    CImageEx single = Uniform(6, 4, 1, 1, 1);
    ASSERT_TRUE(single.Split(1, 1, 5));
    EXPECT_EQ(single.GetWidth(), 6);
    EXPECT_EQ(AlphaAt(single.m_Image, 5, 0), 0);
    EXPECT_EQ(AlphaAt(single.m_Image, 0, 3), 0);
    EXPECT_EQ(AlphaAt(single.m_Image, 4, 2), 255);

    // With an alpha plane of its own, the picture keeps its values up to the edge: (5, 0) stays
    // 255 and the corner keeps its 40. The transparent last row and column belong to pictures
    // without alpha.
    CImageEx withAlpha = Uniform(6, 4, 1, 1, 1);
    withAlpha.AlphaInit();
    withAlpha.AlphaSet(5, 3, 40);
    ASSERT_TRUE(withAlpha.Split(1, 1, 5));
    EXPECT_EQ(AlphaAt(withAlpha.m_Image, 5, 0), 255);
    EXPECT_EQ(AlphaAt(withAlpha.m_Image, 5, 3), 40);

    CImageEx many = Uniform(3, 3, 1, 1, 1);
    // Neither the million tiles on one axis, nor the negative count on the other, nor the negative
    // gap may change the width.
    EXPECT_TRUE(many.Split(1000000, -5, -7)); // more tiles than pixels, negative gap
    EXPECT_EQ(many.GetWidth(), 3);
}

// The rows start as 1 2 / 3 4. FlipHorizontal swaps left and right to 2 1 / 4 3, then Flip swaps
// top and bottom to 4 3 / 2 1, so the top left pixel reads 2 and then 4.
TEST(ImageBuffer, MirrorsAndInvalidPictures)
{
    CImageEx image = MakeEx(2, 2, {Rgb{1, 1, 1}, Rgb{2, 2, 2}, Rgb{3, 3, 3}, Rgb{4, 4, 4}});
    EXPECT_TRUE(image.FlipHorizontal());
    EXPECT_EQ(At(image, 0, 0), (Rgb{2, 2, 2}));
    EXPECT_TRUE(image.Flip());
    EXPECT_EQ(At(image, 0, 0), (Rgb{4, 4, 4}));
    CImageEx empty;
    // Without a picture the two mirrors report success while the operations after them report
    // failure. The result of a mirror therefore says nothing about whether the object holds a
    // picture.
    EXPECT_TRUE(empty.Flip());
    EXPECT_TRUE(empty.FlipHorizontal());
    EXPECT_FALSE(empty.Resample(2, 2));
    EXPECT_FALSE(empty.Rotate(10));
    EXPECT_FALSE(empty.Expand(1, 1, 1, 1, *wxRED));
    EXPECT_FALSE(empty.Crop(0, 0, 1, 1));
    EXPECT_FALSE(empty.Split(2, 2, 1));
    EXPECT_FALSE(empty.AlphaInit());
    EXPECT_FALSE(empty.Clear(*wxRED));
    EXPECT_FALSE(empty.Save("/tmp/never-written.png", wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(empty.IsValid());
}

// The source alpha picks the path. At 0 the target is left alone, at 250 the source colour and its
// alpha replace the target, and at 128 both colours are weighted by their alphas. For red that is
// (100 x 255 + 10 x 128) / 383 = 26780 / 383, cut to 69, and the result is opaque.
TEST(ImageBuffer, MixCopiesAndBlendsByAlpha)
{
    struct Case
    {
        int sourceAlpha;
        Rgb expected;
        int expectedAlpha;
    };
    const Case cases[] = {
        {0, {100, 100, 100}, 255},
        {250, {10, 20, 30}, 250},
        {128, {(100 * 255 + 10 * 128) / 383, (100 * 255 + 20 * 128) / 383, (100 * 255 + 30 * 128) / 383}, 255},
    };
    for (const Case& c : cases)
    {
        CImageEx target = Uniform(2, 1, 100, 100, 100);
        target.AlphaInit();
        CImageEx source = Uniform(1, 1, 10, 20, 30);
        source.AlphaInit();
        source.AlphaSet(0, 0, static_cast<unsigned char>(c.sourceAlpha));
        // The one-pixel source is placed at (1, 0), so the left pixel of the target lies outside
        // it and must keep its 100.
        target.Mix(source, CImageEx::IMAGEOP_BLEND, 1, 0, true);
        EXPECT_EQ(At(target, 1, 0), c.expected) << c.sourceAlpha;
        EXPECT_EQ(AlphaAt(target.m_Image, 1, 0), c.expectedAlpha) << c.sourceAlpha;
        EXPECT_EQ(At(target, 0, 0), (Rgb{100, 100, 100}));
    }

    // Overhanging the right and bottom edges writes only the overlap; no alpha planes at all is fine.
    CImageEx target = Uniform(3, 3, 0, 0, 0);
    CImageEx source = Uniform(2, 2, 7, 7, 7);
    target.Mix(source, CImageEx::IMAGEOP_COPY, 2, 2, true);
    EXPECT_EQ(At(target, 2, 2), (Rgb{7, 7, 7}));
    EXPECT_EQ(At(target, 1, 2), (Rgb{0, 0, 0}));
    // At offset (-1, -1) only the source's pixel (1, 1) meets the target, at (0, 0). Neither
    // picture has an alpha plane, and blending then simply gives the source colour.
    target.Mix(source, CImageEx::IMAGEOP_BLEND, -1, -1, false);
    EXPECT_EQ(At(target, 0, 0), (Rgb{7, 7, 7}));
    // Adding the source's size to INT_MAX would overflow, so the overlap has to be worked out
    // without that sum. The last check also shows that none of the three mixes gave the target an
    // alpha plane.
    target.Mix(source, CImageEx::IMAGEOP_BLEND, INT_MAX, INT_MIN, true);
    EXPECT_FALSE(target.m_Image.HasAlpha());
}

// A picture without an alpha plane reads as opaque, 255, but once it has one, a position outside
// the picture reads as 0. The two defaults differ, so AlphaGet cannot be used to find out whether
// a plane exists.
TEST(ImageBuffer, AlphaHelpers)
{
    CImageEx image = Uniform(2, 2, 5, 5, 5);
    EXPECT_FALSE(image.AlphaIsValid());
    EXPECT_EQ(image.AlphaGet(0, 0), 255);
    ASSERT_TRUE(image.AlphaInit());
    image.AlphaSet(1, 0, 128);
    image.AlphaSet(9, 9, 1); // outside: ignored
    EXPECT_EQ(image.AlphaGet(1, 0), 128);
    EXPECT_EQ(image.AlphaGet(-1, 0), 0);

    std::vector<unsigned int> buffer;
    // Each entry is alpha x 256 x intensity: 255 x 256 x 0.5 = 32640 and 128 x 256 x 0.5 = 16384.
    image.AlphaShr16Intensity(buffer, 0.5);
    ASSERT_EQ(buffer.size(), 4u);
    EXPECT_EQ(buffer[0], 32640u);
    EXPECT_EQ(buffer[1], 16384u);
    // The way back divides by 256 and limits to 255: 70000 gives 273 and so 255, 300 gives 1, and
    // 65280 gives exactly 255. The colour is written to all pixels, including the one whose alpha
    // becomes 0.
    buffer = {70000, 300, 65280, 0};
    image.AlphaShl16Color(buffer, wxColour(1, 2, 3));
    EXPECT_EQ(AlphaBytes(image.m_Image), (std::vector<unsigned char>{255, 1, 255, 0}));
    EXPECT_EQ(At(image, 1, 1), (Rgb{1, 2, 3}));
    image.AlphaShl16Color(std::vector<unsigned int>(3, 0), *wxRED); // wrong size: ignored
    EXPECT_EQ(At(image, 1, 1), (Rgb{1, 2, 3}));

    CImageEx other = Uniform(2, 2, 0, 0, 0);
    other.AlphaInit();
    other.AlphaSet(0, 1, 9);
    // The copy needs an alpha plane in the source and equal sizes. The two refused calls each
    // break one of these conditions.
    EXPECT_TRUE(image.AlphaCopy(other));
    EXPECT_EQ(image.AlphaGet(0, 1), 9);
    CImageEx smaller = Uniform(1, 1, 0, 0, 0);
    smaller.AlphaInit();
    EXPECT_FALSE(image.AlphaCopy(smaller));
    EXPECT_FALSE(image.AlphaCopy(Uniform(2, 2, 0, 0, 0)));

    ASSERT_TRUE(image.Clear(wxColour(4, 5, 6, 7)));
    EXPECT_EQ(At(image, 0, 0), (Rgb{4, 5, 6}));
    EXPECT_EQ(AlphaBytes(image.m_Image), std::vector<unsigned char>(4, 7));
}

// The HSL values travel in a wxColour, with hue in red, saturation in green and lightness in blue.
// Hue is scaled to a byte, so green lies at 255 / 3 = 85 and blue at 170.
TEST(ImageBuffer, ColourConversions)
{
    struct Case
    {
        Rgb rgb;
        Rgb hsl;
    };
    // Greys have no hue and are given 170 with saturation 0. In the last row the hue comes to -30
    // / 6 = -5, which wraps by 256 to 251, not by 255 to 250.
    const Case cases[] = {
        {{0, 0, 0}, {170, 0, 0}},      {{77, 77, 77}, {170, 0, 77}},   {{255, 255, 255}, {170, 0, 255}},
        {{255, 0, 0}, {0, 255, 128}},   {{0, 255, 0}, {85, 255, 128}},  {{0, 0, 255}, {170, 255, 128}},
        {{255, 0, 30}, {251, 255, 128}}, // a hue just below 0 wraps around
    };
    for (const Case& c : cases)
    {
        const wxColour hsl = CImageEx::RGBtoHSL(wxColour(c.rgb[0], c.rgb[1], c.rgb[2]));
        EXPECT_EQ((Rgb{hsl.Red(), hsl.Green(), hsl.Blue()}), c.hsl) << c.rgb[0] << "," << c.rgb[1] << "," << c.rgb[2];
        EXPECT_EQ(hsl.Alpha(), 255);
    }
    const wxColour red = CImageEx::HSLtoRGB(wxColour(0, 255, 128));
    EXPECT_EQ((Rgb{red.Red(), red.Green(), red.Blue()}), (Rgb{255, 0, 0}));
    // With saturation 0 the hue must have no influence, and all 256 lightness values have to come
    // back unchanged in each channel, without a rounding error of one.
    for (int l = 0; l < 256; ++l)
    {
        const wxColour grey = CImageEx::HSLtoRGB(wxColour(170, 0, l));
        ASSERT_EQ((Rgb{grey.Red(), grey.Green(), grey.Blue()}), (Rgb{l, l, l}));
    }
    // The third argument is an angle in degrees: 400 is one full turn past 40 and must give the
    // same value.
    EXPECT_DOUBLE_EQ(CImageEx::HueToRGB(0.2, 0.8, 400), CImageEx::HueToRGB(0.2, 0.8, 40));
}

TEST(ImageBuffer, BicubicSampler)
{
    EXPECT_FLOAT_EQ(BiCubicKernel(3), 0);
    EXPECT_FLOAT_EQ(BiCubicKernel(-3), 0);
    // The weight at distance 0 is 4/6 and not 1, so even a sample taken exactly on a pixel mixes
    // in its neighbours.
    EXPECT_NEAR(BiCubicKernel(0), 4.0f / 6, 1e-5);
    EXPECT_NEAR(BiCubicKernel(0.7f), BiCubicKernel(-0.7f), 1e-5);
    // Four positions one pixel apart must have weights that add up to 1; otherwise an even area
    // would become lighter or darker when sampled.
    const float weights = BiCubicKernel(-1.3f) + BiCubicKernel(-0.3f) + BiCubicKernel(0.7f) + BiCubicKernel(1.7f);
    EXPECT_NEAR(weights, 1.0f, 1e-5);

    const wxImage uniform = MakeImage(3, 3, {Rgb{200, 100, 50}});
    unsigned char out[3] = {1, 2, 3};
    // The final 9 is the length of a row in bytes, 3 pixels x 3. At y = 0.2 a window of four rows
    // begins above the picture, and the uniform colour must still come out exactly.
    ClampBicubic(3, 3, 1.4, 0.2, out, uniform.GetData(), 9);
    EXPECT_EQ((Rgb{out[0], out[1], out[2]}), (Rgb{200, 100, 50}));
    out[0] = out[1] = out[2] = 7;
    // Valid positions run from 0 up to, but not including, the size. For these four, NaN among
    // them, the output must not be written, so the caller's 7s remain. Cutting -0.1 to 0 before
    // the check would wrongly accept it.
    for (auto position : {std::pair<double, double>{-0.1, 0}, {3, 0}, {0, 3}, {std::nan(""), 1}})
        ClampBicubic(3, 3, position.first, position.second, out, uniform.GetData(), 9);
    EXPECT_EQ((Rgb{out[0], out[1], out[2]}), (Rgb{7, 7, 7}));
}

// Lines and rectangles treat the edge differently: a line with one end outside is dropped as a
// whole, while a rectangle is clipped and its visible part is drawn.
TEST(ImageBuffer, PlainLinesAndRectangles)
{
    wxImage image = MakeImage(5, 4, {Rgb{0, 0, 0}});
    image.InitAlpha();
    DrawLine(image, 0, 0, 5, 0, *wxWHITE); // end at x = width: nothing
    EXPECT_EQ(At(image, 0, 0), (Rgb{0, 0, 0}));
    DrawLine(image, 2, 2, 2, 2, *wxRED);
    EXPECT_EQ(At(image, 2, 2), (Rgb{255, 0, 0}));
    EXPECT_EQ(AlphaAt(image, 2, 2), 255);
    // The lines run down, up and backwards, along diagonals and along a shallow slope. Both end
    // pixels have to be painted each time, so neither end is exclusive.
    for (auto line : {std::array<int, 4>{0, 0, 4, 3}, {4, 3, 0, 0}, {0, 3, 1, 2}, {1, 0, 0, 1}, {0, 0, 4, 1}})
    {
        wxImage canvas = MakeImage(5, 4, {Rgb{0, 0, 0}});
        DrawLine(canvas, line[0], line[1], line[2], line[3], *wxWHITE);
        EXPECT_EQ(At(canvas, line[0], line[1]), (Rgb{255, 255, 255}));
        EXPECT_EQ(At(canvas, line[2], line[3]), (Rgb{255, 255, 255})) << line[2] << "," << line[3];
    }

    wxImage box = MakeImage(5, 4, {Rgb{0, 0, 0}});
    // Only the outline is drawn: the corners are (1, 1) and 1 + 3 - 1 = (3, 3), and the centre (2,
    // 2) stays black.
    DrawRect(box, wxRect(1, 1, 3, 3), false, *wxGREEN);
    EXPECT_EQ(At(box, 1, 1), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(box, 3, 3), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(box, 2, 2), (Rgb{0, 0, 0}));
    // This rectangle covers -5 to 1, so just the ends of its right and bottom sides, which meet at
    // (1, 1), can be seen in the picture.
    DrawRect(box, wxRect(-5, -5, 7, 7), true, *wxBLUE);
    EXPECT_EQ(At(box, 1, 1), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(box, 2, 2), (Rgb{0, 0, 0}));
    // Left plus width overflows an int here, and the next rectangle lies wholly outside. No pixel
    // is checked afterwards; the calls pass by returning normally.
    DrawRect(box, wxRect(INT_MAX - 1, 0, INT_MAX, 5), false, *wxBLUE);
    DrawRect(box, wxRect(10, 10, 2, 2), true, *wxBLUE);

    wxRect out;
    // The second area starts at column 2, where the first has already ended, so touching areas
    // share no pixel. In the next call columns 2 to 3 and rows 1 to 3 are common, which is 2 x 3.
    EXPECT_FALSE(ClipArea(wxRect(0, 0, 2, 2), wxRect(2, 0, 2, 2), out));
    EXPECT_TRUE(ClipArea(wxRect(0, 0, 4, 4), wxRect(2, 1, 5, 5), out));
    EXPECT_EQ(out, wxRect(2, 1, 2, 3));
}

namespace
{
// Stands in for a real filter so that the driver in the base class can be watched: it notes each
// visited position in order and changes no pixel unless writeValue is set.
class CRecordingFilter : public CImageEx::CImageFilter
{
public:
    explicit CRecordingFilter(int step) : m_Step(step) {}
    void ProcessPixel(unsigned char* source, unsigned char* destination, int x, int y) override
    {
        calls.emplace_back(x, y);
        // A null destination marks a run in place. The flag is overwritten on each call, so it
        // tells about the last pixel visited.
        sawDestination = destination != nullptr;
        // Writes only the red byte, into the destination if there is one and otherwise into the
        // source. The index uses m_Width, so Process has to set the size before it visits the
        // first pixel.
        if (writeValue >= 0)
            (destination ? destination : source)[3 * (y * m_Width + x)] = static_cast<unsigned char>(writeValue);
    }
    int GetStep() override { return m_Step; }
    std::vector<std::pair<int, int>> calls;
    bool sawDestination = false;
    // Negative means that nothing is written; values from 0 to 255 are stored as they are.
    int writeValue = -1;
    int m_Step;
};
} // namespace

TEST(FilterDriver, VisitsEveryStepRowsOuterAndLeavesOpaqueAlpha)
{
    wxImage image = MakeImage(7, 5, {Rgb{1, 1, 1}});
    CRecordingFilter filter(3);
    wxImage result = filter.Process(image, false);
    // Step 3 on 7 x 5 pixels reaches columns 0, 3, 6 and rows 0, 3. The vectors are compared in
    // order, so swapping the two loops would fail even with the same six positions.
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {3, 0}, {6, 0}, {0, 3}, {3, 3}, {6, 3}};
    EXPECT_EQ(filter.calls, expected);
    EXPECT_EQ(filter.m_Width, 7);
    EXPECT_EQ(filter.m_Height, 5);
    // The input has no alpha plane, yet the result has an opaque one for all 7 x 5 = 35 pixels.
    EXPECT_EQ(AlphaBytes(result), std::vector<unsigned char>(35, 255));

    CRecordingFilter zeroStep(0); // a step below 1 still ends
    zeroStep.Process(image, false);
    // One call for each of the 7 x 5 pixels, so a step of 0 behaves like a step of 1.
    EXPECT_EQ(zeroStep.calls.size(), 35u);
}

TEST(FilterDriver, CopyRunGivesNewDataInPlaceRunIsSeenBySharers)
{
    wxImage image = MakeImage(2, 2, {Rgb{5, 5, 5}});
    image.InitAlpha();
    wxImage sharer = image;
    CRecordingFilter copying(1);
    wxImage result = copying.Process(image, true);
    EXPECT_TRUE(copying.sawDestination);
    // IsSameAs compares the shared data reference and not the pixels. Together with the equal
    // bytes on the next line it shows a new buffer with unchanged content, as this filter wrote
    // nothing.
    EXPECT_FALSE(result.IsSameAs(sharer));
    EXPECT_EQ(Bytes(result), Bytes(sharer));

    wxImage inPlace = MakeImage(2, 2, {Rgb{5, 5, 5}});
    // Alpha is added before the image is shared. Calling InitAlpha on a shared wxImage would give
    // it data of its own, and the write below would no longer be seen through the other object.
    inPlace.InitAlpha();
    wxImage sharing = inPlace;
    CRecordingFilter writing(1);
    writing.writeValue = 77;
    writing.Process(inPlace, false);
    EXPECT_EQ(At(sharing, 1, 1)[0], 77);
}

// A crop past the picture's edge fills the new area with a colour the
// picture does not use and makes it the mask colour, the one the toolkit's
// own search of the picture's colours finds (here past the first colours
// it tries, which the picture uses).
TEST(ImageBuffer, ACropPastTheEdgeMasksTheColourTheToolkitFinds)
{
    // The count says how many of the first tried colours are taken: with 0 the search ends at (1,
    // 0, 0), with 3 at (4, 0, 0), and with 300 at (46, 1, 0), because 301 = 1 x 255 + 46.
    for (int used : {0, 3, 300})
    {
        wxImage picture(40, 30, false);
        unsigned char* data = picture.GetData();
        for (int i = 0; i < 40 * 30; ++i, data += 3)
        {
            // The first colours the toolkit tries, (1, 0, 0), (2, 0, 0) and on
            // (red wraps before 255), then colours it never tries first.
            const bool tried = i < used;
            data[0] = static_cast<unsigned char>(tried ? (i + 1) % 255 : (i * 7) % 256);
            data[1] = static_cast<unsigned char>(tried ? (i + 1) / 255 : 200);
            data[2] = static_cast<unsigned char>(tried ? 0 : 100);
        }
        unsigned char r = 0, g = 0, b = 0;
        ASSERT_TRUE(picture.FindFirstUnusedColour(&r, &g, &b));
        // Columns -5 to 45 and rows 3 to 23 make 50 x 20, and the picture is shifted by (5, -3)
        // inside it. Passing -1 for all three channels lets wxImage choose the mask colour itself.
        const wxImage reference = picture.Size(wxSize(50, 20), wxPoint(5, -3), -1, -1, -1);
        CImageEx image;
        image.m_Image = picture;
        ASSERT_TRUE(image.Crop(-5, 3, 45, 23));
        ASSERT_TRUE(image.m_Image.HasMask()) << used;
        EXPECT_EQ(image.m_Image.GetMaskRed(), r) << used;
        EXPECT_EQ(image.m_Image.GetMaskGreen(), g) << used;
        EXPECT_EQ(image.m_Image.GetMaskBlue(), b) << used;
        EXPECT_EQ(Bytes(image.m_Image), Bytes(reference)) << used;
        // Checks the prepared picture rather than the crop: if the loop above had not really used
        // up the first colours, the search would stop at a different red.
        EXPECT_EQ(r, (used + 1) % 255);
    }
}
