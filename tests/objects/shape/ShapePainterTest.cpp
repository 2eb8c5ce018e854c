// The shape painter's pixels: fills, border, opacity, gradients, hatches and
// the shadow cache, drawn on a device context at two zoom levels; and the
// contact sheet of all 160 types for a reviewer's eye.
#include "TestPaths.h"
#include "app/BriselApp.h"
#include "common/TestHelpers.h"
#include "model/GradientColor.h"
#include "objects/FillPainter.h"
#include "objects/shape/WebShape.h"
#include "objects/text/WebText.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <memory>
#include <vector>

namespace
{
// Draws the shape on a white picture through a memory device context, the
// way the canvas hands it one, at the given zoom.
wxImage DrawOnWhite(CWebShape& shape, int width, int height, double zoom = 1.0)
{
    // The picture is sized in device pixels, so a 130 by 80 request at zoom 2 gives 260 by 160. At
    // 24 bits it has no alpha, and everything read from it is already blended with the white.
    wxBitmap bitmap(static_cast<int>(width * zoom), static_cast<int>(height * zoom), 24);
    {
        // The inner block ends the device context's life before the bitmap is converted, so the
        // bitmap is no longer selected and the drawing is complete when it is read.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        // The scale is set on the context and not on the shape: the shape keeps its logical
        // coordinates, and the context multiplies them.
        dc.SetUserScale(zoom, zoom);
        shape.Draw(&dc);
    }
    return bitmap.ConvertToImage();
}

std::string Rgb(const wxImage& image, int x, int y)
{
    return std::to_string(image.GetRed(x, y)) + "," + std::to_string(image.GetGreen(x, y)) + "," +
           std::to_string(image.GetBlue(x, y));
}
} // namespace

TEST(ShapePainter, DefaultShapeIsGreyWithItsBorderAtEveryZoom)
{
    for (double zoom : {1.0, 2.0})
    {
        SCOPED_TRACE(zoom);
        CWebShape shape(wxRect(10, 10, 101, 51));
        const wxImage image = DrawOnWhite(shape, 130, 80, zoom);
        // Takes logical coordinates and looks up the matching device pixel, so the same
        // expectations serve both zooms: (118, 30) reads pixel (236, 60) at zoom 2. The shape
        // covers x 10 to 110 and y 10 to 60.
        auto at = [&](int x, int y) { return Rgb(image, static_cast<int>(x * zoom), static_cast<int>(y * zoom)); };
        EXPECT_EQ(at(50, 30), "244,244,244");
        EXPECT_EQ(at(105, 40), "244,244,244") << "the right part of the shape";
        EXPECT_EQ(at(118, 30), "255,255,255") << "right of the shape: drawn once, not scaled twice";
        EXPECT_EQ(at(50, 70), "255,255,255");
        // The border runs along the top edge.
        EXPECT_LT(image.GetRed(static_cast<int>(50 * zoom), static_cast<int>(10 * zoom)), 230);
    }
}

TEST(ShapePainter, MarginsRotationAndBorderStyleInset)
{
    CWebShape shape(wxRect(0, 0, 100, 100));
    shape.m_nMarginLeft = shape.m_nMarginTop = shape.m_nMarginRight = shape.m_nMarginBottom = 5;
    wxImage image = DrawOnWhite(shape, 100, 100);
    EXPECT_EQ(Rgb(image, 2, 50), "255,255,255") << "drawn 5 pixels inside";
    EXPECT_EQ(Rgb(image, 8, 50), "244,244,244");

    shape.m_nShapeBorderStyle = 5;
    shape.m_nShapeBorderWidth = 20;
    shape.m_nMarginLeft = shape.m_nMarginTop = shape.m_nMarginRight = shape.m_nMarginBottom = 0;
    image = DrawOnWhite(shape, 100, 100);
    // Draw writes the limited width back into the member, so this check has to follow the drawing.
    // The inset below then comes to 2 * 16 = 32 pixels, which puts x = 20 outside the shape and x
    // = 50 inside it.
    EXPECT_EQ(shape.m_nShapeBorderWidth, 16);
    EXPECT_EQ(Rgb(image, 20, 50), "255,255,255") << "inset by twice the width";
    EXPECT_EQ(Rgb(image, 50, 50), "244,244,244");

    CWebShape turned(wxRect(0, 0, 100, 20));
    turned.SetAngle(90);
    image = DrawOnWhite(turned, 100, 100);
    EXPECT_EQ(Rgb(image, 50, 15), "244,244,244") << "a bar turned upright";
    EXPECT_EQ(Rgb(image, 10, 50), "255,255,255");
}

TEST(ShapePainter, OpacityGradientsAndHatches)
{
    CWebShape shape(wxRect(0, 0, 100, 100));
    // Without a border the pixels next to the edge belong to the fill, and the gradient samples
    // below lie only one pixel in.
    shape.m_nShapeBorderWidth = 0;
    shape.m_nShapeOpacity = 50;
    wxImage image = shape.ConvertToImage();
    ASSERT_TRUE(image.HasAlpha());
    // Half of 255 is 127.5. The rendered pixel gets a tolerance of 2, while GetAlphaColour is
    // checked exactly: it cuts the fraction off, giving 127 here and 252 for 99 percent (252.45).
    EXPECT_NEAR(image.GetAlpha(50, 50), 127, 2);
    EXPECT_EQ(shape.GetAlphaColour(*wxRED).Alpha(), 127);
    shape.m_nShapeOpacity = 99;
    EXPECT_EQ(shape.GetAlphaColour(*wxRED).Alpha(), 252);
    // Back to full opacity, so that the colours read from the gradients are not affected by the
    // translucency tested above.
    shape.m_nShapeOpacity = 100;

    shape.m_nBackgroundMode = 1;
    shape.m_colFill = *wxRED;
    shape.m_colFill2 = *wxBLUE;
    // One gradient style with a pixel that must be nearly the first colour and one that must be
    // nearly the second. Style 4 runs downwards, so red is expected at row 1 and blue at row 98.
    struct SCase
    {
        int style;
        wxPoint red;
        wxPoint blue;
    } cases[] = {
        {4, {50, 1}, {50, 98}},  {0, {50, 98}, {50, 1}},  {6, {1, 50}, {98, 50}},
        {2, {98, 50}, {1, 50}},  {12, {50, 50}, {1, 1}},  {13, {1, 1}, {50, 50}},
    };
    for (const SCase& c : cases)
    {
        shape.m_nGradientStyle = c.style;
        image = shape.ConvertToImage();
        EXPECT_GT(image.GetRed(c.red.x, c.red.y), 200) << "style " << c.style;
        EXPECT_GT(image.GetBlue(c.blue.x, c.blue.y), 200) << "style " << c.style;
    }
    // The valid styles run from 0 to GradientStyleCount - 1, which is 16. With 20 no fill is
    // painted, and the picture keeps its transparent start.
    shape.m_nGradientStyle = 20;
    image = shape.ConvertToImage();
    EXPECT_EQ(image.GetAlpha(50, 50), 0) << "an unknown style paints no fill";

    // A named gradient, one of whose stops lies outside 0 to 1: no assertion.
    CArrayGradientColor& gradients = CBriselApp::GetGradients();
    // The gradient list belongs to the application and outlives this test. The old count marks
    // where the test's own entry begins, so that it can be taken out again at the end.
    const size_t before = gradients.GetCount();
    CGradientColor named;
    named.SetName("Three");
    named.AddColor(*wxRED, 0);
    named.AddColor(*wxGREEN, 0.3);
    named.AddColor(wxColour(0, 0, 255), 1.2);
    named.AddColor(*wxBLUE, 1);
    gradients.Add(named);
    // Mode 4 takes its colours from the gradient named in m_strGradientName instead of the two
    // fill colours, so the entry must be in the list before the shape is drawn. The stop at 0.3
    // falls on row 30 of the 100 rows.
    shape.m_nBackgroundMode = 4;
    shape.m_strGradientName = "Three";
    shape.m_nGradientStyle = 4;
    image = shape.ConvertToImage();
    EXPECT_GT(image.GetRed(50, 1), 200);
    EXPECT_GT(image.GetGreen(50, 30), 150) << "green at 30 percent of the height";
    // Runs each style with both the named gradient and the two-colour one. Only a valid picture is
    // asked for, and each round ends in mode 4 again for the next one.
    for (int style = 0; style < CWebShape::GradientStyleCount; ++style)
    {
        shape.m_nGradientStyle = style;
        EXPECT_TRUE(shape.ConvertToImage().IsOk());
        shape.m_nBackgroundMode = 1;
        EXPECT_TRUE(shape.ConvertToImage().IsOk());
        shape.m_nBackgroundMode = 4;
    }
    // Removes what was added since the count was taken: with 3 entries before and 4 now, one entry
    // from index 3. The checks in between are EXPECT ones, which carry on after a failure, so the
    // shared list is still restored.
    gradients.RemoveAt(before, gradients.GetCount() - before);

    shape.m_nBackgroundMode = 3;
    shape.m_nShapePatternStyle = 1; // a checker board of single pixels
    shape.m_colFill = *wxWHITE;
    shape.m_colFill2 = *wxBLACK;
    // Half opacity is set on purpose: the alpha of 255 expected below shows that a hatch ignores
    // it, unlike the plain fill at the top of this test.
    shape.m_nShapeOpacity = 50;
    image = shape.ConvertToImage();
    EXPECT_NE(image.GetRed(40, 40), image.GetRed(41, 40)) << "neighbouring pixels alternate";
    EXPECT_EQ(image.GetAlpha(40, 40), 255) << "a hatch stays opaque";
}

// The render count tells a reused shadow bitmap from a newly blurred one, which the pixels alone
// could not show.
TEST(ShapePainter, BlurredShadowIsRenderedOnceAndAgainAfterAChange)
{
    CWebShape shape(wxRect(20, 20, 100, 60));
    shape.m_bShadow = true;
    shape.m_nShapeShadowBlur = 10;
    shape.m_nShapeShadowOffsetX = 5;
    shape.m_nShapeShadowOffsetY = 5;
    DrawOnWhite(shape, 160, 120);
    DrawOnWhite(shape, 160, 120);
    EXPECT_EQ(shape.GetShadowRenderCount(), 1);
    // The cached bitmap is 30 pixels larger than the 100 by 60 shape in each direction, which
    // leaves room for the soft edge.
    EXPECT_EQ(shape.m_bmpShadow.GetWidth(), 130);
    EXPECT_EQ(shape.m_bmpShadow.GetHeight(), 90);
    // An empty m_rectShadow no longer matches the shape, so the next drawing renders the shadow
    // again and the count goes from 1 to 2. Code that changes how the shadow looks must do the
    // same, or the old bitmap stays in use.
    shape.m_rectShadow = wxRect(); // what a shadow row's change does
    const wxImage image = DrawOnWhite(shape, 160, 120);
    EXPECT_EQ(shape.GetShadowRenderCount(), 2);
    EXPECT_LT(image.GetRed(122, 84), 200) << "the shadow shows below and right of the shape";

    CWebShape hard(wxRect(10, 10, 50, 50));
    hard.m_bShadow = true;
    // With no blur the shadow is a plain copy of the outline moved by the offset. The shape covers
    // 10 to 59 and its shadow 15 to 64, so pixel (62, 62) shows the shadow alone: 255 * (255 -
    // 127) / 255 = 128.
    hard.m_nShapeShadowBlur = 0;
    hard.m_nShapeShadowOffsetX = hard.m_nShapeShadowOffsetY = 5;
    const wxImage hardImage = DrawOnWhite(hard, 80, 80);
    EXPECT_NEAR(hardImage.GetRed(62, 62), 128, 3) << "black at alpha 127 over white";
}

// Apart from the loops there is nothing to compare here: the test passes when each drawing and
// conversion returns without a crash, whatever the picture looks like.
TEST(ShapePainter, ThinHugeAndBrokenShapesDrawWithoutFault)
{
    // A single pixel, thin strips in both directions, an empty rectangle and one far too large for
    // the canvas. They exercise divisions by width or height, insets larger than the shape, and
    // the size of temporary bitmaps.
    const wxRect sizes[] = {{0, 0, 1, 1}, {0, 0, 1, 200}, {0, 0, 30000, 2}, {0, 0, 0, 0}, {0, 0, 30000, 30000}};
    for (const wxRect& rect : sizes)
    {
        CWebShape shape(rect);
        shape.m_bShadow = true;
        shape.m_nBackgroundMode = 2;
        // The picture file does not exist, so mode 2 also has to cope with a failed load at each
        // size.
        shape.m_strShapeImage = testutil::FixturePath("no-such-picture.png");
        shape.m_strText = "Text";
        for (int type : {0, 1, 21, 57, 131})
        {
            shape.SetType(type);
            DrawOnWhite(shape, 20, 20);
        }
        // The rectangle is set again so that the conversion works on the tested size, whatever the
        // drawings above left in the member. The shape still has the last type of the inner loop,
        // 131.
        shape.m_rect = rect;
        shape.ConvertToImage();
    }
}

TEST(ShapePainter, ContactSheetOfEveryType)
{
    const int columns = 16, cellWidth = 120, cellHeight = 110;
    // Rounds up, so that a last row that is only partly filled still gets its space: 160 types in
    // 16 columns give 175 / 16 = 10 rows.
    const int rows = (CWebShape::ShapeCount + columns - 1) / columns;
    wxBitmap sheet(columns * cellWidth, rows * cellHeight, 24);
    wxMemoryDC dc(sheet);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    for (int type = 0; type < CWebShape::ShapeCount; ++type)
    {
        SCOPED_TRACE(CWebShape::GetShapeName(type).utf8_string());
        // Cells fill from left to right, then downwards: type 17 lands in column 1 of row 1, at
        // (120, 110).
        const int x = (type % columns) * cellWidth, y = (type / columns) * cellHeight;
        // The 100 by 80 shape ends at y + 84 in its cell, which leaves the strip from y + 88 for
        // the label.
        CWebShape shape(wxRect(x + 10, y + 4, 100, 80));
        shape.m_colFill = wxColour(120, 170, 230);
        shape.m_colShapeBorder = wxColour(20, 50, 110);
        shape.m_nShapeBorderWidth = 2;
        shape.SetType(type);
        shape.Draw(&dc);
        // Each shape covers some of its cell.
        const wxImage alone = shape.ConvertToImage();
        // The loop below reads the alpha bytes through a plain pointer, so a broken picture must
        // end the test here.
        ASSERT_TRUE(alone.IsOk());
        // Counts the pixels that are at least partly painted. The limit of 400 is 5 percent of 100
        // * 80, low enough for thin outlines but enough to catch a type that draws nothing or just
        // specks.
        int covered = 0;
        for (int i = 0; i < alone.GetWidth() * alone.GetHeight(); ++i)
            covered += alone.GetAlpha()[i] > 0;
        EXPECT_GT(covered, 400);
        // The text area outlined.
        wxRect inner(x + 11, y + 5, 98, 78);
        // The area available for text depends on the type. It is worked out from the shape's
        // rectangle less one pixel on each side, and outlined in red so that text running out of a
        // shape can be seen on the sheet.
        const wxRect area = shape.GetRTFTextRect(inner);
        dc.SetPen(wxPen(*wxRED, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // Some rectangles may leave no room for text; one a pixel wide or less is not worth an
        // outline.
        if (area.width > 1 && area.height > 1)
            dc.DrawRectangle(area);
        dc.SetTextForeground(*wxBLACK);
        dc.SetFont(wxFont(wxFontInfo(7)));
        dc.DrawText(wxString::Format("%d %s", type, CWebShape::GetShapeName(type)), x + 2, y + 88);
    }
    // The bitmap is released from the context before it is converted and saved, since it should
    // not be read while still selected for drawing.
    dc.SelectObject(wxNullBitmap);
    const wxString folder = wxString(BRISEL_ARTIFACTS_DIR) + "/shapes";
    // The full flag creates missing parent folders too and accepts a folder left by an earlier
    // run.
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(sheet.ConvertToImage().SaveFile(folder + "/contact-sheet.png", wxBITMAP_TYPE_PNG));
}

TEST(ShapePainter, OtherObjectsGradientAndHatchFillsArePaintedThroughTheShape)
{
    // The fill painter of every object borrows a shape for these fills.
    const wxImage gradient = testutil::RenderOnWhite(100, 100, [](wxDC& dc) {
        wxRect rect(0, 0, 100, 100);
        // The 4 after the two colours is the gradient style, downwards, so red belongs at the top
        // and blue at the bottom. The hatch call below passes 0 there and gives pattern 1, the
        // checker board, in the next argument.
        DrawFillEffect(&dc, nullptr, rect, FillGradient, *wxRED, *wxBLUE, 4, 0, wxString(), 0, *wxBLACK, 0, 0,
                       wxString(), 0, 0, 0);
    });
    EXPECT_GT(gradient.GetRed(50, 1), 200);
    EXPECT_LT(gradient.GetBlue(50, 1), 60);
    EXPECT_GT(gradient.GetBlue(50, 98), 200);
    const wxImage hatch = testutil::RenderOnWhite(40, 40, [](wxDC& dc) {
        wxRect rect(0, 0, 40, 40);
        DrawFillEffect(&dc, nullptr, rect, FillPattern, *wxWHITE, *wxBLACK, 0, 1, wxString(), 0, *wxBLACK, 0, 0,
                       wxString(), 0, 0, 0);
    });
    EXPECT_NE(hatch.GetRed(20, 20), hatch.GetRed(21, 20));
}

TEST(ShapePainter, GradientFilledTextIsPaintedAndPublishedThroughTheShape)
{
    // A text with a red-to-blue gradient downwards: on the canvas, and as
    // the background picture publishing writes for it.
    CWebText text(wxRect(10, 10, 80, 60));
    text.m_nFillType = FillGradient;
    text.m_colFill = wxColour(255, 0, 0);
    text.m_colFill2 = wxColour(0, 0, 255);
    text.m_nGradientStyle = 4;
    const wxImage drawn = testutil::RenderOnWhite(100, 80, [&](wxDC& dc) { text.Draw(&dc); });
    // The text covers rows 10 to 69, so row 11 is its second and row 68 its last but one. Near the
    // ends one colour must be strong and the other weak, which also fails if the gradient is
    // turned round.
    EXPECT_GT(drawn.GetRed(50, 11), 200);
    EXPECT_LT(drawn.GetBlue(50, 11), 60);
    EXPECT_GT(drawn.GetBlue(50, 68), 200);
    EXPECT_LT(drawn.GetRed(50, 68), 60);
    // Half way down the colours are mixed: a gradient, not two halves.
    EXPECT_GT(drawn.GetRed(50, 40), 60);
    EXPECT_GT(drawn.GetBlue(50, 40), 60);
    EXPECT_EQ(testutil::PixelHex(drawn, 5, 40), "#FFFFFF") << "nothing left of the text";
    EXPECT_EQ(testutil::PixelHex(drawn, 50, 75), "#FFFFFF") << "nothing below the text";

    // Rounded corners with a drawn border: the painter leaves the corner
    // outside the curve.
    text.m_nBorderRadius = 20;
    text.m_nBorderWidth = 2;
    text.m_nBorderStyle = 1;
    text.m_colBorder = *wxBLACK;
    const wxImage rounded = testutil::RenderOnWhite(100, 80, [&](wxDC& dc) { text.Draw(&dc); });
    // With a radius of 20 the corner's curve is centred on (30, 30). Pixel (11, 11) lies about 26
    // pixels from it, outside the curve, so it stays white. Row 14 is just below the two border
    // rows and still close to pure red.
    EXPECT_EQ(testutil::PixelHex(rounded, 11, 11), "#FFFFFF");
    EXPECT_GT(rounded.GetRed(50, 14), 200);
    // Back to a plain box, so that the published picture is checked as the bare gradient over the
    // full height.
    text.m_nBorderRadius = 0;
    text.m_nBorderWidth = 0;

    // Published: a one-pixel column from red to blue, the text's height.
    testutil::CTempDir folder;
    wxString target = folder.Path();
    ASSERT_TRUE(text.GenerateBackgroundImage(target));
    wxArrayString written;
    wxDir::GetAllFiles(folder.Path(), &written, "*.png");
    // The folder is new, so the one file in it must be the picture just written, and its name need
    // not be known. The check also guards the access to written[0].
    ASSERT_EQ(written.GetCount(), 1u);
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(written[0], wxBITMAP_TYPE_PNG));
    // A gradient that runs downwards has the same colour all along a row, so a single column is
    // enough and can be repeated across the width.
    EXPECT_EQ(picture.GetSize(), wxSize(1, 60));
    EXPECT_GT(picture.GetRed(0, 0), 200);
    EXPECT_GT(picture.GetBlue(0, 59), 200);
}

// Where each of the 17 gradient styles puts the first colour (red) and the
// second (blue) on a square shape, as its name in the "Gradient Style" row
// promises.
TEST(ShapePainter, EveryGradientStylePutsItsColoursWhereItsNameSays)
{
    CWebShape shape(wxRect(0, 0, 100, 100));
    shape.m_nShapeBorderWidth = 0;
    shape.m_nBackgroundMode = 1;
    shape.m_colFill = *wxRED;
    shape.m_colFill2 = *wxBLUE;
    // The points are lists because some styles show a colour at two places, such as both ends of a
    // 50 percent gradient. An empty list makes no claim about that colour.
    struct SCase
    {
        int style;
        std::vector<wxPoint> red, blue;
    };
    const wxPoint top(50, 1), bottom(50, 98), left(1, 50), right(98, 50), middle(50, 50);
    const wxPoint topLeft(2, 2), topRight(97, 2), bottomLeft(2, 97), bottomRight(97, 97);
    const SCase cases[] = {
        {0, {bottom}, {top}},                                // Linear Up
        {1, {topLeft}, {bottomRight}},                       // Linear Diagonal (Down/Right)
        {2, {right}, {left}},                                // Linear Left
        {3, {topRight}, {bottomLeft}},                       // Linear Diagonal (Down/Left)
        {4, {top}, {bottom}},                                // Linear Down
        {5, {bottomRight}, {topLeft}},                       // Linear Diagonal (Up/Left)
        {6, {left}, {right}},                                // Linear Right
        {7, {bottomLeft}, {topRight}},                       // Linear Diagonal (Up/Right)
        {8, {middle}, {top, bottom}},                        // Linear Up (50 percent)
        {9, {top, bottom}, {middle}},                        // Linear Down (50 percent)
        {10, {middle}, {left, right}},                       // Linear Left (50 percent)
        {11, {left, right}, {middle}},                       // Linear Right (50 percent)
        {12, {middle}, {topLeft, bottomRight}},              // Ellipse from Center
        {13, {topLeft, bottomRight}, {middle}},              // Ellipse to Center
        {14, {bottom, wxPoint(50, 60)}, {}},                 // Vista: the second colour veils the top half
        {15, {wxPoint(50, 52)}, {}},                         // Glass
        {16, {wxPoint(50, 25)}, {}},                         // Glossy
    };
    // A style added to the shape without a row in this table stops the test here.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(CWebShape::GradientStyleCount));
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.style);
        shape.m_nGradientStyle = c.style;
        const wxImage image = shape.ConvertToImage();
        ASSERT_TRUE(image.IsOk());
        for (const wxPoint& p : c.red)
        {
            // In an even blend from red to blue, red above 170 and blue below 90 means the point
            // lies within about the first third of the way. A style that runs in the wrong
            // direction fails both.
            EXPECT_GT(image.GetRed(p.x, p.y), 170) << p.x << "," << p.y;
            EXPECT_LT(image.GetBlue(p.x, p.y), 90) << p.x << "," << p.y;
        }
        for (const wxPoint& p : c.blue)
        {
            EXPECT_GT(image.GetBlue(p.x, p.y), 170) << p.x << "," << p.y;
            EXPECT_LT(image.GetRed(p.x, p.y), 90) << p.x << "," << p.y;
        }
        EXPECT_EQ(image.GetAlpha(50, 50), 255) << "the fill is opaque";
    }
    // The overlay styles tint their veiled part with the second colour.
    for (int style : {14, 15, 16})
    {
        SCOPED_TRACE(style);
        shape.m_nGradientStyle = style;
        const wxImage image = shape.ConvertToImage();
        // Style 15 is veiled at the bottom, so row 97 is compared with row 52; styles 14 and 16
        // are veiled at the top, row 2 against row 60. The veil only tints, so blue has to pass 60
        // and not the 170 asked of a full colour.
        const int veiled = style == 15 ? 97 : 2;
        EXPECT_GT(image.GetBlue(50, veiled), 60);
        EXPECT_LT(image.GetRed(50, veiled), image.GetRed(50, style == 15 ? 52 : 60));
    }
}

// The published picture is the canvas's drawing: a border of odd width
// lies on the pixel grid in both, not spread over two half-covered pixels.
TEST(ShapePainter, ThePublishedPictureHasTheCanvassCrispBorder)
{
    for (int type : {0, 1, 2, 7, 20})
        for (int border : {1, 2, 3})
        {
            SCOPED_TRACE(testing::Message() << "type " << type << ", border " << border);
            // The shape starts at (0, 0) and fills the canvas, so the same coordinates name the
            // same pixel in both pictures.
            CWebShape shape(wxRect(0, 0, 101, 51));
            shape.SetType(type);
            shape.m_nShapeBorderWidth = border;
            const wxImage canvas = DrawOnWhite(shape, 101, 51);
            const wxImage published = shape.ConvertToImage();
            // The loops take their limits from the canvas and read the published picture with
            // them, so the sizes must agree first.
            ASSERT_EQ(published.GetSize(), canvas.GetSize());
            int differing = 0, halfCovered = 0;
            for (int y = 0; y < canvas.GetHeight(); ++y)
                for (int x = 0; x < canvas.GetWidth(); ++x)
                {
                    // The picture over a white page, as a browser shows it.
                    const int alpha = published.HasAlpha() ? published.GetAlpha(x, y) : 255;
                    // Blends one channel over white in whole numbers; the added 127 rounds to the
                    // nearest value. Black at alpha 127 gives (0 + 255 * 128 + 127) / 255 = 128.
                    const auto over = [alpha](int c) { return (c * alpha + 255 * (255 - alpha) + 127) / 255; };
                    const int r = over(published.GetRed(x, y)), g = over(published.GetGreen(x, y)),
                              b = over(published.GetBlue(x, y));
                    // A difference of up to 2 in a channel is put down to rounding, as the two
                    // pictures reach their colours by different ways.
                    if (std::abs(r - canvas.GetRed(x, y)) > 2 || std::abs(g - canvas.GetGreen(x, y)) > 2 ||
                        std::abs(b - canvas.GetBlue(x, y)) > 2)
                        ++differing;
                    // Only the rectangle, type 0, touches its outermost pixels all the way round:
                    // columns 0 and 100, rows 0 and 50. A border lying between pixels would leave
                    // them at partial alpha.
                    if (type == 0 && (x == 0 || y == 0 || x == 100 || y == 50) && alpha != 255)
                        ++halfCovered;
                }
            EXPECT_EQ(differing, 0);
            EXPECT_EQ(halfCovered, 0) << "the rectangle's outer edge is fully covered";
        }
}
