// The image object's pixels: the working picture prepared with its ordered
// effects, stencil, transparent colour and watermark, and the canvas drawing
// with border, rotation, drop shadow, reflection and the placeholders of
// missing pictures; the rectangles the decorations cover; pictures named by
// web addresses, fetched from a server on 127.0.0.1 without blocking a paint.
#include "common/LoopbackHttpServer.h"
#include "common/TestHelpers.h"
#include "imaging/ImageFetcher.h"
#include "objects/image/WebImage.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/utils.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
using testutil::PixelHex;

// A picture whose pixels come from a function of their position.
wxImage MakePicture(int width, int height, const std::function<wxColour(int, int)>& colour)
{
    // The buffer is not cleared first, since the loops below set every pixel of it.
    wxImage image(width, height, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const wxColour c = colour(x, y);
            image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
        }
    return image;
}

// Returns the path it was given, so a test can write a picture and assign its name in one
// statement. The check is EXPECT_TRUE because gtest's ASSERT macros do not compile in a function
// that returns a value.
wxString WritePicture(const wxString& path, const wxImage& image)
{
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}

wxString WriteUniform(const wxString& path, int width, int height, const wxColour& colour)
{
    return WritePicture(path, MakePicture(width, height, [&](int, int) { return colour; }));
}

// Every pixel differs from its neighbours, so that flips and crops show.
wxImage Gradient(int width, int height)
{
    // The tests use at most 12 columns and 10 rows, so red (0 to 220 in steps of 20) names the
    // column and green the row without wrapping. PNG keeps the values exactly, so a pixel read
    // back tells where it came from.
    return MakePicture(width, height, [](int x, int y) { return wxColour(x * 20 % 256, y * 20 % 256, (x + y) * 7 % 256); });
}

// The crop box and the second colour are not covered here; a test whose effect needs them sets the
// fields on the returned value.
CEffect MakeEffect(int type, int p1 = 0, int p2 = 0)
{
    CEffect effect;
    effect.m_nType = type;
    effect.m_nParam1 = p1;
    effect.m_nParam2 = p2;
    return effect;
}

// The canvas is new for each call, while whatever the object keeps between paints stays in image.
// Drawing the same object twice therefore shows what it reuses.
wxImage Draw(CWebImage& image, int width, int height)
{
    return testutil::RenderOnWhite(width, height, [&](wxDC& dc) { image.Draw(&dc); });
}

// Strict about the alpha channel: a picture without one differs from the same picture with a fully
// opaque one. Two invalid images do not count as equal either.
bool SamePixels(const wxImage& a, const wxImage& b)
{
    if (!a.IsOk() || !b.IsOk() || a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return false;
    // The cast comes before the multiplication, so the product is worked out in size_t and not in
    // int.
    const size_t count = static_cast<size_t>(a.GetWidth()) * a.GetHeight();
    if (memcmp(a.GetData(), b.GetData(), 3 * count) != 0)
        return false;
    if (a.HasAlpha() != b.HasAlpha())
        return false;
    return !a.HasAlpha() || memcmp(a.GetAlpha(), b.GetAlpha(), count) == 0;
}

// Sum of the three channels, 0 for black up to 765 for white; alpha is not looked at.
int Brightness(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y);
}

// Points the resources folder (stencils) somewhere else while it lives.
class CResourcesFolder
{
public:
    // The old value has to be read before it is replaced. The object must exist before the code
    // under test asks for a stencil, and stay alive as long as paths are compared.
    explicit CResourcesFolder(const wxString& folder)
    {
        m_bHad = wxGetEnv("BRISEL_RESOURCES_DIR", &m_strSaved);
        wxSetEnv("BRISEL_RESOURCES_DIR", folder);
    }
    ~CResourcesFolder()
    {
        // A variable that did not exist is removed again, because one set to an empty text is not
        // the same as an absent one.
        if (m_bHad)
            wxSetEnv("BRISEL_RESOURCES_DIR", m_strSaved);
        else
            wxUnsetEnv("BRISEL_RESOURCES_DIR");
    }

private:
    bool m_bHad;
    wxString m_strSaved;
};
} // namespace

// ---- Placeholders --------------------------------------------------------------------

TEST(WebImageRender, MissingOrBrokenPicturesDrawAPlaceholderWithAMessage)
{
    testutil::CTempDir dir;
    const wxString broken = dir.File("broken.png");
    // These three bytes make a file that exists but cannot be decoded, a different way to fail
    // than the missing file and the empty name.
    ASSERT_TRUE(testutil::WriteFileBytes(broken, {'x', 'y', 'z'}));
    const wxString names[] = {"", dir.File("missing.png"), broken};
    for (const wxString& name : names)
    {
        SCOPED_TRACE(name.utf8_str().data());
        // A new object for each name, so that the failure remembered for one name cannot answer
        // for the next.
        CWebImage image(wxRect(10, 10, 120, 60));
        image.m_strFileName = name;
        // With a border drawn, its band would cover columns and rows 10 to 13 at the top-left
        // corner; the white pixel checked at (12, 12) lies in that band.
        image.m_nBorderWidth = 4;
        const wxImage drawn = Draw(image, 150, 80);
        // The box starts at (10, 10) and is 120 x 60, so its top row is 10 and its right column is
        // 10 + 120 - 1 = 129. One pixel on each of the two edges is checked.
        EXPECT_EQ(PixelHex(drawn, 60, 10), "#C9C9C9") << "grey outline";
        EXPECT_EQ(PixelHex(drawn, 129, 40), "#C9C9C9");
        EXPECT_EQ(PixelHex(drawn, 12, 12), "#FFFFFF") << "white inside and no border";
        // The message is written in black inside the box.
        int dark = 0;
        // The bounds leave out the outline in rows 10 and 69 and columns 10 and 129. The grey
        // would not count anyway: 3 x 201 = 603 is far above the limit of 200.
        for (int y = 11; y < 69; ++y)
            for (int x = 11; x < 129; ++x)
                dark += Brightness(drawn, x, y) < 200 ? 1 : 0;
        EXPECT_GT(dark, 20);
        // Painting again does not try the failed file again.
        EXPECT_EQ(PixelHex(Draw(image, 150, 80), 60, 10), "#C9C9C9");
    }

    // Nothing to draw into is no reason to fail.
    CWebImage empty(wxRect(5, 5, 0, 0));
    empty.m_strFileName = dir.File("missing.png");
    // Nothing is compared here; the test passes if painting a box of no size returns.
    Draw(empty, 20, 20);
}

// ---- Border, margins, render tag -------------------------------------------------------

TEST(WebImageRender, PictureIsDrawnInsideItsBorderAndMargins)
{
    testutil::CTempDir dir;
    struct Case
    {
        const char* what;
        int border;
        int margin;
        wxString renderTag;
        wxPoint borderPixel;  // expected blue
        wxPoint picturePixel; // expected red
        wxPoint whitePixel;
    } cases[] = {
        {"border band", 3, 0, "", wxPoint(11, 11), wxPoint(14, 14), wxPoint(9, 9)},
        {"margins move the border inwards", 3, 5, "", wxPoint(16, 16), wxPoint(19, 19), wxPoint(12, 12)},
        {"render tag: no border, no inset", 3, 0, "x", wxPoint(-1, -1), wxPoint(10, 10), wxPoint(9, 9)},
    };
    const wxString red = WriteUniform(dir.File("red.png"), 8, 8, *wxRED);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // With border 3 the band covers 10 to 12 and the picture starts at 13. A margin of 5 moves
        // the band to 15 to 17 and the picture to 18, which leaves (12, 12) white. With a render
        // tag the picture starts at 10, right at the corner of the box.
        CWebImage image(wxRect(10, 10, 40, 30));
        image.m_strFileName = red;
        image.m_nBorderWidth = c.border;
        image.m_colBorder = *wxBLUE;
        image.m_nMarginLeft = image.m_nMarginTop = image.m_nMarginRight = image.m_nMarginBottom = c.margin;
        image.m_strRenderTag = c.renderTag;
        const wxImage drawn = Draw(image, 60, 50);
        // A negative x marks the case that expects no border, so there is no pixel to look up.
        if (c.borderPixel.x >= 0)
        {
            EXPECT_EQ(PixelHex(drawn, c.borderPixel.x, c.borderPixel.y), "#0000FF");
        }
        EXPECT_EQ(PixelHex(drawn, c.picturePixel.x, c.picturePixel.y), "#FF0000");
        EXPECT_EQ(PixelHex(drawn, c.whitePixel.x, c.whitePixel.y), "#FFFFFF");
        // This is the centre of the 40 x 30 box. The 8 x 8 source drawn at its own size from the
        // corner would end before it, so red here shows that the picture is stretched.
        EXPECT_EQ(PixelHex(drawn, 30, 25), "#FF0000");
    }
}

TEST(WebImageRender, CropModeOutlinesTheCropFrame)
{
    testutil::CTempDir dir;
    CWebImage image(wxRect(0, 0, 40, 40));
    image.m_strFileName = WriteUniform(dir.File("w.png"), 4, 4, wxColour(0, 0, 0));
    image.m_bCropMode = true;
    // The frame's left edge is column 10, so (10, 15) lies on the outline and (15, 15) inside it,
    // where the black picture must still show.
    image.m_rectCrop = wxRect(10, 10, 20, 20);
    const wxImage drawn = Draw(image, 50, 50);
    EXPECT_EQ(PixelHex(drawn, 10, 15), "#FF8080");
    EXPECT_EQ(PixelHex(drawn, 15, 15), "#000000");
}

// ---- Rotation -------------------------------------------------------------------------

TEST(WebImageRender, TurnedPictureIsRenderedOnceUntilSomethingChanges)
{
    testutil::CTempDir dir;
    CWebImage image(wxRect(20, 20, 40, 20));
    image.m_strFileName = WriteUniform(dir.File("red.png"), 8, 4, *wxRED);
    // Angles are brought into one turn: -270 + 360 = 90. The call also marks the turned rendering
    // as out of date and the object as changed, which the next checks read.
    image.SetAngle(-270);
    EXPECT_EQ(image.m_nAngle, 90);
    EXPECT_TRUE(image.m_bRenderDirty);
    EXPECT_TRUE(image.m_bAssetsModified);

    const wxImage drawn = Draw(image, 100, 100);
    ASSERT_TRUE(image.m_RotatedImage.IsLoaded());
    const CImageEx& turned = image.m_RotatedImage.m_Image;
    EXPECT_GT(turned.GetHeight(), turned.GetWidth()) << "a quarter turn stands the picture up";
    // Painting clears the flag of the turned picture once it is rendered, but the reflection's
    // flag stays set: a reflection made earlier would mirror the old rendering.
    EXPECT_FALSE(image.m_bRenderDirty);
    EXPECT_TRUE(image.m_bReflectionDirty);
    EXPECT_EQ(PixelHex(drawn, 40, 30), "#FF0000");

    // Repainting keeps the rendering; a new angle renders again.
    image.m_RotatedImage.m_Image.m_Image.SetRGB(0, 0, 1, 2, 3);
    Draw(image, 100, 100);
    // The odd pixel planted in the kept rendering serves as a marker. It survives only if the
    // second paint reused that picture, as a new rendering would replace it.
    EXPECT_EQ(image.m_RotatedImage.m_Image.m_Image.GetRed(0, 0), 1);
    image.SetAngle(45);
    Draw(image, 100, 100);
    EXPECT_NE(image.m_RotatedImage.m_Image.m_Image.GetRed(0, 0), 1);
}

TEST(WebImageRender, RotateLeftAndRightTurnTheObjectNotThePixels)
{
    // Left takes 90 degrees off and right adds 90, and the result is kept above -180 and up to
    // 180. So -90 turned left gives -180, stored as 180, and 180 turned right gives 270, stored as
    // -90.
    struct Case
    {
        int angle;
        int type;
        int expected;
    } cases[] = {
        {-90, CWebImage::EffectRotateLeft, 180},
        {180, CWebImage::EffectRotateRight, -90},
        {0, CWebImage::EffectRotateLeft, -90},
        {90, CWebImage::EffectRotateRight, 180},
        {-179, CWebImage::EffectRotateRight, -89},
    };
    testutil::CTempDir dir;
    const wxString picture = WritePicture(dir.File("g.png"), Gradient(6, 4));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.angle);
        CWebImage image(wxRect(50, 50, 30, 20));
        image.m_strFileName = picture;
        ASSERT_TRUE(image.PrepareWorkingImage(false));
        // Copy gives the comparison its own pixels. A plain wxImage assignment shares the data, so
        // a change made through the raw pointer would show on both sides and go unnoticed.
        const wxImage before = image.m_Image.m_Image.m_Image.Copy();
        image.m_nAngle = c.angle;
        image.ApplyEffect(MakeEffect(c.type), true);
        EXPECT_EQ(image.m_nAngle, c.expected);
        // A turn lives in the angle alone. If it were listed as well, replaying the list after a
        // reload would turn the picture a second time.
        EXPECT_EQ(image.m_arrEffects.GetCount(), 0u);
        EXPECT_TRUE(SamePixels(before, image.m_Image.m_Image.m_Image));
        EXPECT_TRUE(image.m_bRenderDirty);
    }

    // A turned object that would reach past the page's top-left corner is moved back.
    CWebImage image(wxRect(-6, -4, 30, 20));
    // About the centre (9, 6) a quarter turn makes the 30 x 20 box 20 x 30, with its corner at
    // (-1, -9). Both coordinates must be brought back to 0 or more. No picture is named here, so
    // turning does not depend on one.
    image.ApplyEffect(MakeEffect(CWebImage::EffectRotateLeft), true);
    EXPECT_GE(image.GetPosition().x, 0);
    EXPECT_GE(image.GetPosition().y, 0);
}

// ---- Effects in order --------------------------------------------------------------------

TEST(WebImageRender, EffectsReplayInListOrderAfterTheCachesAreDropped)
{
    testutil::CTempDir dir;
    const wxString picture = WritePicture(dir.File("g.png"), Gradient(10, 6));
    // Order matters here: the crop keeps the left half of whatever the flip left.
    const std::vector<CEffect> effects = {MakeEffect(6), [] {
                                              CEffect crop = MakeEffect(CWebImage::EffectCrop);
                                              // Right and bottom are exclusive: columns 0 to 4 and
                                              // rows 1 to 5 stay, which makes the 10 x 6 picture 5
                                              // x 5.
                                              crop.m_nLeft = 0;
                                              crop.m_nTop = 1;
                                              crop.m_nRight = 5;
                                              crop.m_nBottom = 6;
                                              return crop;
                                          }(),
                                          MakeEffect(9)};
    CWebImage image(wxRect(0, 0, 10, 6));
    image.m_strFileName = picture;
    // The picture is loaded first so that each ApplyEffect below changes the pixels at once. On an
    // object not yet loaded an effect would only be listed.
    ASSERT_TRUE(image.PrepareWorkingImage(false));
    for (const CEffect& effect : effects)
        image.ApplyEffect(effect, true);
    EXPECT_EQ(image.m_arrEffects.GetCount(), 3u);
    EXPECT_TRUE(image.m_bAssetsModified);
    const wxImage afterCommands = image.m_Image.m_Image.m_Image.Copy();
    ASSERT_EQ(afterCommands.GetSize(), wxSize(5, 5));
    // Flipped, cropped and negated: the top-left pixel was (9, 1) of the source.
    const wxImage source = Gradient(10, 6);
    // The flip brings column 9 to the left and the crop drops row 0. Source red is 9 x 20 = 180,
    // negated 75; green is 20, negated 235. With the crop done before the flip, column 4 would end
    // up here and red would be 255 - 80 = 175.
    EXPECT_EQ(afterCommands.GetRed(0, 0), 255 - source.GetRed(9, 1));
    EXPECT_EQ(afterCommands.GetGreen(0, 0), 255 - source.GetGreen(9, 1));

    // Only the pixels are dropped; the file name and the effect list stay. The next paint reads
    // the file again and replays the list, which has to end in exactly the same picture.
    image.FreeMemory();
    EXPECT_FALSE(image.m_Image.IsLoaded());
    Draw(image, 20, 20);
    ASSERT_TRUE(image.m_Image.IsLoaded());
    EXPECT_TRUE(SamePixels(afterCommands, image.m_Image.m_Image.m_Image));
}

TEST(WebImageRender, EffectOnAPictureNotYetLoadedWaitsForIt)
{
    testutil::CTempDir dir;
    CWebImage image(wxRect(0, 0, 4, 4));
    image.m_strFileName = WriteUniform(dir.File("red.png"), 4, 4, *wxRED);
    // Both flags are cleared by hand so that finding them set afterwards is the work of
    // ApplyEffect.
    image.m_bRenderDirty = image.m_bReflectionDirty = false;
    image.ApplyEffect(MakeEffect(9), true);
    // Applying an effect does not load the picture. It is only listed, and PrepareWorkingImage
    // carries it out after reading the file, turning red (255, 0, 0) into cyan (0, 255, 255).
    EXPECT_FALSE(image.m_Image.IsLoaded());
    EXPECT_EQ(image.m_arrEffects.GetCount(), 1u);
    EXPECT_TRUE(image.m_bRenderDirty);
    EXPECT_TRUE(image.m_bReflectionDirty);
    EXPECT_TRUE(image.m_bAssetsModified);
    ASSERT_TRUE(image.PrepareWorkingImage(false));
    EXPECT_EQ(PixelHex(image.m_Image.m_Image.m_Image, 1, 1), "#00FFFF");
}

TEST(WebImageRender, EveryEffectTypeRunsOnAPictureAndOnNothing)
{
    testutil::CTempDir dir;
    const wxString picture = WritePicture(dir.File("g.png"), Gradient(12, 10));
    // The range goes below zero and past TypeCount, so numbers that name no effect are passed as
    // well. They must leave the picture loaded, and they are listed like the others.
    for (int type = -2; type <= CEffect::TypeCount + 1; ++type)
    {
        SCOPED_TRACE(type);
        CEffect effect = MakeEffect(type, 3, 2);
        // The box from (1, 1) to (8, 7) lies inside the 12 x 10 picture, so a type that uses it
        // has an area to work on.
        effect.m_nLeft = 1;
        effect.m_nTop = 1;
        effect.m_nRight = 8;
        effect.m_nBottom = 7;
        effect.m_clrColor2 = wxColour(1, 2, 3);
        CWebImage image(wxRect(0, 0, 12, 10));
        // The count of 1 checked at the end also shows that this call left no entry in the list.
        image.ApplyEffect(effect, false); // nothing loaded: nothing happens
        image.m_strFileName = picture;
        ASSERT_TRUE(image.PrepareWorkingImage(false));
        image.ApplyEffect(effect, true);
        EXPECT_TRUE(image.m_Image.IsLoaded());
        const bool listed = type != CWebImage::EffectRotateLeft && type != CWebImage::EffectRotateRight;
        EXPECT_EQ(image.m_arrEffects.GetCount(), listed ? 1u : 0u);
    }
}

TEST(WebImageRender, RemovingAllEffectsBringsBackThePicture)
{
    testutil::CTempDir dir;
    CWebImage image(wxRect(0, 0, 4, 4));
    image.m_strFileName = WriteUniform(dir.File("red.png"), 4, 4, *wxRED);
    ASSERT_TRUE(image.PrepareWorkingImage(false));
    image.ApplyEffect(MakeEffect(9), true);
    // Effects such as a crop lose pixels and cannot be reversed, so the working picture is dropped
    // and the next preparation starts again from the file.
    image.RemoveAllEffects();
    EXPECT_EQ(image.m_arrEffects.GetCount(), 0u);
    EXPECT_FALSE(image.m_Image.IsLoaded());
    ASSERT_TRUE(image.PrepareWorkingImage(false));
    EXPECT_EQ(PixelHex(image.m_Image.m_Image.m_Image, 1, 1), "#FF0000");

    CBriselImage preview;
    image.Clone(preview);
    EXPECT_EQ(PixelHex(preview.m_Image.m_Image, 2, 2), "#FF0000");
}

// ---- Transparent colour, stencil, watermark ------------------------------------------------

TEST(WebImageRender, TransparentColourClearsPixelsWithinTwoInEachChannel)
{
    // The limit holds for each channel on its own and not for their sum. Against (10, 20, 30), the
    // pixel (12, 18, 31) is off by 2, 2 and 1 and is cleared, while (13, 20, 30) is off by 3 in
    // red alone and stays.
    const struct
    {
        wxColour pixel;
        bool cleared;
    } cases[] = {
        {wxColour(10, 20, 30), true},
        {wxColour(12, 18, 31), true},
        {wxColour(8, 22, 28), true},
        {wxColour(13, 20, 30), false},
        {wxColour(10, 17, 30), false},
    };
    testutil::CTempDir dir;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(PixelHex(MakePicture(1, 1, [&](int, int) { return c.pixel; }), 0, 0));
        CWebImage image(wxRect(0, 0, 2, 1));
        // The left pixel is the one under test; the grey one on the right is far from the
        // transparent colour and has to stay opaque in each case.
        image.m_strFileName = WritePicture(dir.File("p.png"), MakePicture(2, 1, [&](int x, int) {
                                               return x == 0 ? c.pixel : wxColour(200, 200, 200);
                                           }));
        // The colour must be set before the picture is prepared, because preparing is the step
        // that clears the matching pixels.
        image.m_colTransparent = wxColour(10, 20, 30);
        ASSERT_TRUE(image.PrepareWorkingImage(false));
        const CImageEx& prepared = image.m_Image.m_Image;
        EXPECT_EQ(prepared.AlphaGet(0, 0), c.cleared ? 0 : 255);
        EXPECT_EQ(prepared.AlphaGet(1, 0), 255);
    }
}

TEST(WebImageRender, StoringATransparentColourIsAnUndoStepOfThePage)
{
    testutil::CTempDir dir;
    objecttest::CTestPage page;
    CWebImage* image = page.Add(new CWebImage(wxRect(0, 0, 2, 2)), 1);
    image->m_strFileName = WriteUniform(dir.File("p.png"), 2, 2, wxColour(5, 5, 5));
    ASSERT_TRUE(image->PrepareWorkingImage(false));
    // The document and the object are marked unchanged only after the setup, so that both marks
    // found later come from SetTransparentColor.
    page.doc.Modify(false);
    image->m_bAssetsModified = false;
    image->SetTransparentColor(wxColour(5, 5, 5), true);
    EXPECT_EQ(image->m_colTransparent, wxColour(5, 5, 5));
    // The alpha is read without preparing again: on a loaded picture the new colour takes effect
    // at once.
    EXPECT_EQ(image->m_Image.m_Image.AlphaGet(1, 1), 0);
    EXPECT_TRUE(image->m_bAssetsModified);
    EXPECT_TRUE(page.doc.IsModified());
}

TEST(WebImageRender, StencilAlphaIsStretchedOverThePictureAndOnlyNamesFromItsFolderCount)
{
    testutil::CTempDir resources;
    // The folder has to be there before the stencil is saved, since saving an image does not
    // create folders.
    ASSERT_TRUE(wxFileName::Mkdir(resources.File("stencils")));
    // A 2 x 2 stencil: the left column transparent.
    wxImage stencil(2, 2, true);
    // SetAlpha needs an alpha channel to write to, and a new wxImage has none.
    stencil.InitAlpha();
    for (int y = 0; y < 2; ++y)
    {
        stencil.SetAlpha(0, y, 0);
        stencil.SetAlpha(1, y, 255);
    }
    ASSERT_TRUE(stencil.SaveFile(resources.File("stencils/Half.png"), wxBITMAP_TYPE_PNG));
    // The same stencil is also stored one level above the stencils folder. If "../Outside" were
    // followed, it would load and clear the left half, so the refusal can be seen in the pixels.
    ASSERT_TRUE(stencil.SaveFile(resources.File("Outside.png"), wxBITMAP_TYPE_PNG));
    CResourcesFolder folder(resources.Path());

    testutil::CTempDir dir;
    const wxString picture = WriteUniform(dir.File("p.png"), 8, 8, *wxRED);
    struct Case
    {
        const char* stencil;
        bool applied;
    } cases[] = {
        {"Half", true},
        {"Missing", false},
        {"../Outside", false},
        {"/etc/passwd", false},
        {"..", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stencil);
        CWebImage image(wxRect(0, 0, 8, 8));
        image.m_strFileName = picture;
        image.SetStencil(c.stencil);
        // The name is stored as it was given, even when no stencil can be used for it; it is
        // judged when the path is built.
        EXPECT_EQ(image.m_strStencil, c.stencil);
        // A stencil that is missing or refused does not make the preparation fail; the picture
        // just stays whole.
        ASSERT_TRUE(image.PrepareWorkingImage(false));
        const CImageEx& prepared = image.m_Image.m_Image;
        // Stretched from 2 to 8 columns, the transparent half covers columns 0 to 3 and the opaque
        // half 4 to 7. Columns 1 and 6 keep away from the seam, where scaling may blend the two.
        EXPECT_EQ(prepared.AlphaGet(1, 4), c.applied ? 0 : 255);
        EXPECT_EQ(prepared.AlphaGet(6, 4), 255);
        EXPECT_EQ(PixelHex(prepared.m_Image, 6, 4), "#FF0000");
    }
    EXPECT_TRUE(CWebImage::GetStencilPath("../Outside").empty());
    EXPECT_TRUE(CWebImage::GetStencilPath("").empty());
    // No such file was written: the path is built from the name alone, without asking whether the
    // stencil exists. A blank in the name is allowed.
    EXPECT_EQ(CWebImage::GetStencilPath("Heart 2"), resources.File("stencils/Heart 2.png"));
}

TEST(WebImageRender, SettingTheSameStencilAgainKeepsThePicture)
{
    testutil::CTempDir dir;
    CWebImage image(wxRect(0, 0, 4, 4));
    image.m_strFileName = WriteUniform(dir.File("p.png"), 4, 4, *wxRED);
    image.m_strStencil = "Heart";
    ASSERT_TRUE(image.PrepareWorkingImage(false));
    image.m_bAssetsModified = false;
    // The same name again is no change, so the loaded picture is kept and the object is not marked
    // as modified.
    image.SetStencil("Heart");
    EXPECT_TRUE(image.m_Image.IsLoaded());
    EXPECT_FALSE(image.m_bAssetsModified);
    image.SetStencil("Star");
    // The old stencil is already worked into the alpha of the working picture, so another one
    // needs a fresh start from the file.
    EXPECT_FALSE(image.m_Image.IsLoaded());
    EXPECT_TRUE(image.m_bAssetsModified);
}

TEST(WebImageRender, WatermarkIsDrawnOnlyWhenItHasAKindAndRepeatIgnoresAlignment)
{
    testutil::CTempDir dir;
    const wxString picture = WriteUniform(dir.File("white.png"), 120, 60, *wxWHITE);
    // Prepares a new object for each setting and hands back its pixels as a copy. One align and
    // one offset value serve both directions.
    auto prepared = [&](int type, int align, int offset, bool repeat) {
        CWebImage image(wxRect(0, 0, 120, 60));
        image.m_strFileName = picture;
        image.m_nWaterMarkType = type;
        image.m_strWaterMarkText = "Mark";
        image.m_strWaterMarkFontName = "Liberation Sans";
        image.m_nWaterMarkFontSize = 12;
        image.m_nWaterMarkHorzAlign = align;
        image.m_nWaterMarkVertAlign = align;
        image.m_nWaterMarkHorzOffset = offset;
        image.m_nWaterMarkVertOffset = offset;
        image.m_bWaterMarkRepeat = repeat;
        EXPECT_TRUE(image.PrepareWorkingImage(false));
        return image.m_Image.m_Image.m_Image.Copy();
    };
    const wxImage plain = MakePicture(120, 60, [](int, int) { return *wxWHITE; });
    // The comparison includes the alpha channel, so without a watermark the prepared picture must
    // not gain one either.
    EXPECT_TRUE(SamePixels(prepared(CWebImage::WaterMarkNone, 0, 0, false), plain));
    const wxImage standard = prepared(CWebImage::WaterMarkStandard, 0, 0, false);
    EXPECT_FALSE(SamePixels(standard, plain));
    // Alignment 2 with offset 5 must put the text somewhere else than 0 and 0. This shows that
    // both settings matter without repeat, which gives the next comparison its meaning.
    EXPECT_FALSE(SamePixels(standard, prepared(CWebImage::WaterMarkStandard, 2, 5, false)));
    EXPECT_TRUE(SamePixels(prepared(CWebImage::WaterMarkStandard, 0, 0, true),
                           prepared(CWebImage::WaterMarkStandard, 2, 9, true)));
}

// ---- Shadow and reflection --------------------------------------------------------------------

TEST(WebImageRender, BlurredShadowFallsBesideThePictureWithItsOffsets)
{
    testutil::CTempDir dir;
    // The picture covers 20 to 39. Moved by 6 the shadow's body covers 26 to 45, and with 3 pixels
    // of room for the blur its box spans 23 to 48. So (43, 43) lies past the picture but in the
    // shadow, and (15, 15) lies outside both.
    CWebImage image(wxRect(20, 20, 20, 20));
    image.m_strFileName = WriteUniform(dir.File("red.png"), 4, 4, *wxRED);
    image.m_bShadow = true;
    image.m_nImageShadowOffsetX = 6;
    image.m_nImageShadowOffsetY = 6;
    image.m_nImageShadowBlur = 2;
    image.m_colImageShadow = *wxBLACK;
    const wxImage drawn = Draw(image, 60, 60);
    EXPECT_EQ(PixelHex(drawn, 30, 30), "#FF0000");
    EXPECT_LT(Brightness(drawn, 43, 43), 3 * 200) << "shadow below and right of the picture";
    EXPECT_EQ(PixelHex(drawn, 15, 15), "#FFFFFF") << "no shadow above and left";

    // The shadow is rendered once and kept until the object changes.
    ASSERT_TRUE(image.m_ShadowImage.IsLoaded());
    // A marker pixel in the kept shadow: a shadow rendered anew would not have it.
    image.m_ShadowImage.m_Image.m_Image.SetRGB(0, 0, 9, 9, 9);
    Draw(image, 60, 60);
    EXPECT_EQ(image.m_ShadowImage.m_Image.m_Image.GetRed(0, 0), 9);
    // A new size of the object is a new shadow (blur 2: 3 pixels of room on each side).
    image.m_rect.SetSize(wxSize(30, 24));
    Draw(image, 60, 60);
    // 30 + 2 x 3 = 36 wide and 24 + 2 x 3 = 30 high. The size was changed directly in m_rect, so
    // painting itself has to notice that the kept shadow no longer fits.
    EXPECT_EQ(image.m_ShadowImage.m_Image.GetWidth(), 36);
    EXPECT_EQ(image.m_ShadowImage.m_Image.GetHeight(), 30);

    // No opacity, no shadow.
    CWebImage faint(wxRect(20, 20, 20, 20));
    faint.m_strFileName = image.m_strFileName;
    faint.m_bShadow = true;
    faint.m_nImageShadowOffsetX = faint.m_nImageShadowOffsetY = 6;
    // The shadow stays switched on and only its opacity is zero; the pixel checked is the one that
    // was dark for the first object.
    faint.m_nShadowOpacity = 0;
    EXPECT_EQ(PixelHex(Draw(faint, 60, 60), 43, 43), "#FFFFFF");
}

TEST(WebImageRender, SmallPictureBlursLessButIsPlacedWithTheFullMargin)
{
    testutil::CTempDir dir;
    CWebImage image(wxRect(30, 30, 10, 10));
    image.m_strFileName = WriteUniform(dir.File("red.png"), 10, 10, *wxRED);
    image.m_bShadow = true;
    image.m_nImageShadowBlur = 10;
    // RenderShadow is called directly here, without a paint that would load the picture, so the
    // working picture has to be prepared first.
    ASSERT_TRUE(image.PrepareWorkingImage(false));
    CBriselImage shadow;
    image.RenderShadow(shadow, 10, 10, 0);
    ASSERT_TRUE(shadow.IsLoaded());
    // Blur radius 5 (half the picture), margin 8 = 5 x 1.5 rounded.
    EXPECT_EQ(shadow.m_Image.GetWidth(), 26);
    // 10 + 2 x 8 = 26.
    EXPECT_EQ(shadow.m_Image.GetHeight(), 26);
    wxRect rect;
    // Parts are asked for by number: 0 is the picture, 1 its shadow and 2 its reflection.
    ASSERT_TRUE(image.GetItemRect(1, rect));
    // The position starts at 30 - 15 = 15 and the size is 10 + 2 x 15 = 40. It follows the blur
    // that was set, not the smaller radius used for the pixels.
    EXPECT_EQ(rect, wxRect(15, 15, 40, 40)) << "placed with 10 x 1.5 = 15";
    EXPECT_EQ(image.GetExtraSpace(), 15);

    // A holder that holds a shadow already is left alone; nothing for no size.
    shadow.m_Image.m_Image.SetRGB(0, 0, 1, 1, 1);
    // The holder keeps its 26 pixels although 30 x 30 is asked for. To get a new shadow, a caller
    // has to pass an empty holder.
    image.RenderShadow(shadow, 30, 30, 0);
    EXPECT_EQ(shadow.m_Image.GetWidth(), 26);
    CBriselImage none;
    image.RenderShadow(none, 0, 10, 0);
    EXPECT_FALSE(none.IsLoaded());
}

TEST(WebImageRender, ShadowFollowsTheShapeOfATransparentPicture)
{
    testutil::CTempDir dir;
    wxImage picture(20, 20, true);
    picture.InitAlpha();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            picture.SetAlpha(x, y, x < 10 ? 255 : 0);
    ASSERT_TRUE(picture.SaveFile(dir.File("half.png"), wxBITMAP_TYPE_PNG));
    CWebImage image(wxRect(0, 0, 20, 20));
    image.m_strFileName = dir.File("half.png");
    image.m_bShadow = true;
    // Without blur there is no margin and no soft edge, so a shadow pixel has the same coordinates
    // as its picture pixel and the alpha is exactly 255 or 0.
    image.m_nImageShadowBlur = 0;
    ASSERT_TRUE(image.PrepareWorkingImage(false));
    CBriselImage shadow;
    image.RenderShadow(shadow, 20, 20, 0);
    ASSERT_TRUE(shadow.IsLoaded());
    EXPECT_EQ(shadow.m_Image.AlphaGet(5, 10), 255);
    EXPECT_EQ(shadow.m_Image.AlphaGet(15, 10), 0);
}

TEST(WebImageRender, ReflectionFadesOutBelowThePicture)
{
    testutil::CTempDir dir;
    const wxString red = WriteUniform(dir.File("red.png"), 30, 30, *wxRED);
    struct Case
    {
        const char* what;
        bool enabled;
        int amount;
        bool drawn;
    } cases[] = {
        {"full reflection", true, 100, true},
        {"amount 0", true, 0, false},
        {"disabled", false, 100, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CWebImage image(wxRect(10, 10, 30, 30));
        image.m_strFileName = red;
        image.m_bReflection = c.enabled;
        image.m_nReflection = c.amount;
        const wxImage drawn = Draw(image, 60, 60);
        if (c.drawn)
        {
            // Ten rows below the picture: strongest next to it, fading downwards.
            EXPECT_NE(PixelHex(drawn, 25, 40), "#FFFFFF");
            // On white paper a fading red reflection keeps red at 255 while green rises towards
            // 255. More green in row 48 than in row 40 therefore means a weaker reflection further
            // down.
            EXPECT_GT(drawn.GetGreen(25, 48), drawn.GetGreen(25, 40));
            EXPECT_EQ(drawn.GetRed(25, 44), 255);
        }
        else
            EXPECT_EQ(PixelHex(drawn, 25, 41), "#FFFFFF");
        // The reflection of this 30 pixel high picture takes rows 40 to 49, so row 52 must stay
        // white in each case.
        EXPECT_EQ(PixelHex(drawn, 25, 52), "#FFFFFF");
        wxRect rect;
        ASSERT_TRUE(image.GetItemRect(2, rect));
        // Without a reflection the call still succeeds and gives the picture's own rectangle, so a
        // caller that joins the parts gets no extra room.
        EXPECT_EQ(rect, c.drawn ? wxRect(10, 40, 30, 10) : wxRect(10, 10, 30, 30));
    }
}

// ---- Geometry ---------------------------------------------------------------------------

TEST(WebImageRender, DecorationsDecideTheRectanglesTheObjectCovers)
{
    // The expected boxes are, in order, the one of the shadow part, the union of the parts, and
    // the one that GetPosition reports.
    struct Case
    {
        const char* what;
        std::function<void(CWebImage&)> setup;
        wxRect shadow;
        wxRect real;
        wxRect position;
    } cases[] = {
        {"plain", [](CWebImage&) {}, wxRect(100, 50, 40, 30), wxRect(100, 50, 40, 30), wxRect(100, 50, 40, 30)},
        {"blurred shadow",
         [](CWebImage& i) {
             i.m_bShadow = true;
             // The shadow's box starts at 100 + 3 - 6 = 97 and 50 - 2 - 6 = 42 and measures 40 +
             // 12 = 52 by 30 + 12 = 42. It encloses the picture, so the union is the same box.
             i.m_nImageShadowBlur = 4; // margin 6
             i.m_nImageShadowOffsetX = 3;
             i.m_nImageShadowOffsetY = -2;
         },
         wxRect(97, 42, 52, 42), wxRect(97, 42, 52, 42), wxRect(97, 42, 52, 42)},
        {"CSS3 shadow",
         [](CWebImage& i) {
             i.m_bShadow = i.m_bCSS3Shadow = true;
             // A CSS3 shadow takes no room of its own: even with an offset the boxes stay those of
             // the picture.
             i.m_nImageShadowOffsetX = 3;
         },
         wxRect(100, 50, 40, 30), wxRect(100, 50, 40, 30), wxRect(100, 50, 40, 30)},
        {"reflection",
         [](CWebImage& i) { i.m_bReflection = true; }, wxRect(100, 50, 40, 30), wxRect(100, 50, 40, 40),
         wxRect(100, 50, 40, 30)},
        {"shadow and reflection",
         [](CWebImage& i) {
             i.m_bShadow = i.m_bReflection = true;
             // The shadow's box is (97, 47, 46, 36) and ends at 83, but the reflection reaches
             // down to 90, which makes the whole box 90 - 47 = 43 high.
             i.m_nImageShadowBlur = 2; // margin 3
         },
         wxRect(97, 47, 46, 36), wxRect(97, 47, 46, 43), wxRect(97, 47, 46, 43)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CWebImage image(wxRect(100, 50, 40, 30));
        c.setup(image);
        wxRect rect;
        EXPECT_TRUE(image.GetItemRect(0, rect));
        EXPECT_EQ(rect, wxRect(100, 50, 40, 30));
        EXPECT_TRUE(image.GetItemRect(1, rect));
        EXPECT_EQ(rect, c.shadow);
        EXPECT_EQ(image.GetRealRect(), c.real);
        // A reflection alone does not enlarge the position, although it does enlarge the real box.
        // Together with a blurred shadow the position is the whole box, reflection included.
        EXPECT_EQ(image.GetPosition(), c.position);
        // Recognisable values are put in first, so that any write for an unknown part would show.
        rect = wxRect(1, 2, 3, 4);
        image.GetItemRect(7, rect);
        EXPECT_EQ(rect, wxRect(1, 2, 3, 4)) << "unknown part: left alone";
    }
}

TEST(WebImageRender, RealBoxIsTheUnionOfThePartsForEverySetting)
{
    // The picture's whole box is the union of its parts, also where it is
    // worked out without them.
    const std::function<void(CWebImage&)> setups[] = {
        [](CWebImage&) {},
        [](CWebImage& i) { i.m_nAngle = 30; },
        [](CWebImage& i) { i.m_nAngle = 30; i.m_bShadow = i.m_bCSS3Shadow = true; i.m_nImageShadowBlur = 5; },
        [](CWebImage& i) { i.m_bShadow = i.m_bCSS3Shadow = true; i.m_nImageShadowOffsetX = 9; },
        [](CWebImage& i) { i.m_bShadow = true; i.m_nImageShadowOffsetY = -7; },
        [](CWebImage& i) { i.m_bReflection = true; i.m_nReflection = 0; },
        [](CWebImage& i) { i.m_bReflection = true; i.m_nReflection = 40; i.m_nAngle = -15; },
        [](CWebImage& i) { i.m_rect = wxRect(5, 5, 0, 0); },
        [](CWebImage& i) { i.m_rect = wxRect(5, 5, 0, 0); i.m_bShadow = true; },
        [](CWebImage& i) { i.m_rect = wxRect(-20, -10, 30, 20); i.m_bReflection = true; },
    };
    for (size_t n = 0; n < sizeof(setups) / sizeof(setups[0]); ++n)
    {
        // The settings are applied after construction, and some of them replace the rectangle
        // itself, with an empty one or one that starts left of and above the page.
        CWebImage image(wxRect(100, 50, 40, 30));
        setups[n](image);
        wxRect parts;
        image.GetItemRect(0, parts);
        wxRect part;
        // A part counts only when the call reports one. wxRect's Union skips empty rectangles,
        // which matters for the settings with a box of no size.
        if (image.GetItemRect(1, part))
            parts.Union(part);
        if (image.GetItemRect(2, part))
            parts.Union(part);
        EXPECT_EQ(image.GetRealRect(), parts) << "setting " << n;
    }
}

TEST(WebImageRender, TurnedShadowNeverReachesPastThePagesLeftEdge)
{
    CWebImage image(wxRect(0, 40, 40, 20));
    image.m_nAngle = 30;
    image.m_bShadow = true;
    // Turned by 30 degrees the box is about 40 cos 30 + 20 sin 30 = 45 wide and already starts
    // left of 0. The offset of -30 and the blur margin of 6 x 1.5 = 9 would push the shadow much
    // further out.
    image.m_nImageShadowOffsetX = -30;
    image.m_nImageShadowBlur = 6;
    wxRect shadow;
    ASSERT_TRUE(image.GetItemRect(1, shadow));
    EXPECT_EQ(shadow.x, 0);
    wxRect turned;
    image.GetRectFromAngle(turned);
    // The shadow's box is moved to the edge and not cut off there: a cut would leave less than the
    // width of the turned picture.
    EXPECT_GT(shadow.width, turned.width) << "the blur's room on both sides";
    EXPECT_EQ(image.GetPosition(), image.GetRealRect());
}

// ---- Pictures on the web ----------------------------------------------------------------------

namespace
{
// The loopback server answering every request with one picture.
class CPictureServer : public testutil::CLoopbackHttpServer
{
public:
    // The picture is the default route, so the path in the address does not matter to the server.
    explicit CPictureServer(std::string body)
    {
        SRoute route;
        route.contentType = "image/png";
        route.body = std::move(body);
        SetDefault(route);
    }
    // The class name in front is needed: without it the function would call itself without end.
    wxString Url(const char* path) const { return CLoopbackHttpServer::Url(path); }
};

std::string PngBytes(const wxImage& image)
{
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    const std::vector<unsigned char> bytes = testutil::StreamBytes(out);
    // The string is built from a range and not from a pointer, because PNG data contains zero
    // bytes at which a C string would end.
    return std::string(bytes.begin(), bytes.end());
}

// The shared fetcher with its own folder for one test.
struct CFetcherFolder
{
    explicit CFetcherFolder(const wxString& folder) { CImageFetcher::Get().SetImportFolder(folder); }
    ~CFetcherFolder()
    {
        // The order counts: first the downloads still running finish, then the events they queued
        // are handled, and only then is the folder reset. Otherwise a late picture could end up in
        // the next test.
        CImageFetcher::Get().WaitIdle(20000);
        wxTheApp->ProcessPendingEvents();
        CImageFetcher::Get().SetImportFolder("");
    }
};
} // namespace

TEST(WebImageRender, WebPictureIsFetchedInTheBackgroundWhileAPlaceholderIsPainted)
{
    testutil::CTempDir dir;
    // Declared before the server and the image, so it is destroyed after both but before the
    // temporary folder, which is still there while the last downloads finish.
    CFetcherFolder fetcher(dir.File("import"));
    CPictureServer server(PngBytes(MakePicture(8, 8, [](int, int) { return *wxGREEN; })));

    CWebImage image(wxRect(0, 0, 40, 40));
    image.m_strFileName = server.Url("/photos/green.png");
    // The first paint starts the download and returns without waiting for it. The object then
    // counts as pending, not as failed, and a later paint can still show the picture.
    const wxImage waiting = Draw(image, 50, 50);
    EXPECT_TRUE(image.m_Image.IsPending());
    EXPECT_EQ(PixelHex(waiting, 20, 0), "#C9C9C9") << "placeholder while the picture is on its way";

    ASSERT_TRUE(CImageFetcher::Get().WaitIdle(20000));
    // No event loop runs inside a test body, so events queued for the main thread have to be
    // handled by hand before painting again.
    wxTheApp->ProcessPendingEvents();
    const wxImage arrived = Draw(image, 50, 50);
    EXPECT_EQ(PixelHex(arrived, 20, 20), "#00FF00");
    // Two paints caused a single request: the second one used the picture already fetched.
    EXPECT_EQ(server.Hits(), 1);
}
