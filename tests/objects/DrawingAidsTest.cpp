// What page objects draw on the canvas besides themselves (selection handles,
// outlines, ID labels), the Object HTML editing hook and the publish
// sub-folder an object's file goes to.
#include "app/AppSettings.h"
#include "common/PixelDifferences.h"
#include "common/TestHelpers.h"
#include "core/GeometryHelpers.h"
#include "objects/BriselObject.h"
#include "objects/drawing/DrawLine.h"
#include "objects/drawing/DrawPolygon.h"
#include "ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <limits>
#include <memory>
#include <vector>

using objecttest::CRecordingUi;
using objecttest::CTestPage;

namespace
{
// The same colour as kCanvas, once for drawing and once as text for comparing. Change both
// together, or "nothing drawn here" checks fail.
const wxColour kCanvasColour(0, 0, 128);
const std::string kCanvas = "rgb(0, 0, 128)";
const std::string kWhite = "rgb(255, 255, 255)";
const std::string kGreen = "rgb(0, 255, 0)";

// Draws on a 200 x 200 canvas of kCanvas and returns what was drawn.
template <class Draw>
wxImage Render(Draw draw)
{
    // The inner block ends the device context before the bitmap is converted: a bitmap should not
    // be read while it is still selected into a wxMemoryDC.
    wxBitmap bitmap(200, 200, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(kCanvasColour));
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

// Colours compared as text, which failure messages show readably.
std::string Rgb(const wxColour& colour)
{
    // The spacing must match the literals the tests compare with, such as "rgb(100, 100, 100)",
    // because colours are compared as plain strings.
    return wxString::Format("rgb(%d, %d, %d)", colour.Red(), colour.Green(), colour.Blue()).ToStdString();
}

std::string Pixel(const wxImage& image, int x, int y)
{
    return Rgb(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)));
}

// The colour at the middle of each of the eight handles.
std::vector<std::string> HandleMiddles(const wxImage& image, CBriselObject& object)
{
    std::vector<std::string> colours;
    // Handles are numbered from 1, so handle n ends up at index n - 1 of the result. A handle is 7
    // pixels wide, which puts its middle 3 pixels in from its left and top edges.
    for (int handle = 1; handle <= object.GetHandleCount(); ++handle)
    {
        const wxRect r = object.GetHandleRect(handle, nullptr);
        colours.push_back(Pixel(image, r.x + 3, r.y + 3));
    }
    return colours;
}
} // namespace

// Each case is checked in up to three steps: the colour at each handle's middle against the table,
// the grey frame of handle 1, and then the whole picture against squares drawn with plain wxDC
// calls.
TEST(SelectionTracker, HandlesDrawnForEachObjectShapeAndMode)
{
    const std::string o = kCanvas; // not drawn
    const std::string W = kWhite;
    const std::string F = "rgb(100, 100, 100)"; // a handle's frame
    const std::string G = kGreen;
    struct Case
    {
        const char* what;
        const wxClassInfo* kind;
        wxRect rect;
        int angle;
        // Rotate mode needs both flags: the tool must be chosen and the object must be able to
        // turn. With only the tool chosen, the ordinary white squares are expected.
        bool rotateTool;
        bool rotatable;
        TrackerState state;
        std::vector<std::string> handles; // 1 to the object's handle count
    };
    // The size rows fix where handles are left out: at 18 pixels wide, handles 2 and 6 disappear,
    // at 18 pixels high, handles 4 and 8, while at 19 pixels the full set is shown. Lines and
    // polygons keep their handles even at 15 pixels.
    const Case cases[] = {
        {"selected", wxCLASSINFO(CBriselObject), {20, 20, 100, 50}, 0, false, false, TrackerSelected,
         {W, W, W, W, W, W, W, W}},
        {"active", wxCLASSINFO(CBriselObject), {20, 20, 100, 50}, 0, false, false, TrackerActive,
         {W, W, W, W, W, W, W, W}},
        {"not selected", wxCLASSINFO(CBriselObject), {20, 20, 100, 50}, 0, false, false, TrackerNormal,
         {o, o, o, o, o, o, o, o}},
        {"narrow", wxCLASSINFO(CBriselObject), {20, 20, 15, 40}, 0, false, false, TrackerSelected,
         {W, o, W, W, W, o, W, W}},
        {"low", wxCLASSINFO(CBriselObject), {20, 20, 40, 15}, 0, false, false, TrackerSelected,
         {W, W, W, o, W, W, W, o}},
        {"narrow and low", wxCLASSINFO(CBriselObject), {20, 20, 18, 18}, 0, false, false, TrackerSelected,
         {W, o, W, o, W, o, W, o}},
        // The handles of a tiny object overlap: a later one's frame crosses
        // the middle of an earlier one.
        {"tiny", wxCLASSINFO(CBriselObject), {20, 20, 5, 4}, 0, false, false, TrackerSelected,
         {W, W, F, F, F, W, W, W}},
        {"turned 30 degrees", wxCLASSINFO(CBriselObject), {50, 70, 100, 50}, 30, false, false, TrackerSelected,
         {W, W, W, W, W, W, W, W}},
        {"19 pixels", wxCLASSINFO(CBriselObject), {20, 20, 19, 19}, 0, false, false, TrackerSelected,
         {W, W, W, W, W, W, W, W}},
        // A line's two handles sit on its ends.
        {"small line", wxCLASSINFO(CDrawLine), {20, 20, 15, 15}, 0, false, false, TrackerSelected, {W, W}},
        {"small polygon", wxCLASSINFO(CDrawPolygon), {20, 20, 15, 15}, 0, false, false, TrackerSelected,
         {W, W, W, W, W, W, W, W}},
        {"rotate mode", wxCLASSINFO(CBriselObject), {20, 20, 100, 50}, 0, true, true, TrackerSelected,
         {G, o, G, o, G, o, G, o}},
        {"rotate tool, object cannot turn", wxCLASSINFO(CBriselObject), {20, 20, 100, 50}, 0, true, false,
         TrackerSelected, {W, W, W, W, W, W, W, W}},
        {"turned", wxCLASSINFO(CBriselObject), {50, 70, 100, 50}, 90, false, false, TrackerSelected,
         {W, W, W, W, W, W, W, W}},
        {"turned, rotate mode", wxCLASSINFO(CBriselObject), {50, 70, 100, 50}, 30, true, true, TrackerSelected,
         {G, o, G, o, G, o, G, o}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // DrawTracker is not handed this object, yet its result depends on the tool set here, so
        // it has to exist and be set up before drawing. A new one for each case keeps the tool
        // from carrying over.
        CRecordingUi ui;
        ui.m_bRotateTool = c.rotateTool;
        // The class info creates the object on the heap as a wxObject, hence the cast; the
        // unique_ptr takes ownership and deletes it at the end of the case.
        std::unique_ptr<CBriselObject> object(static_cast<CBriselObject*>(c.kind->CreateObject()));
        object->m_rect = c.rect;
        // A line has end points of its own besides the rectangle, so they are set to match it.
        // GetBottomRight is inclusive: {20, 20, 15, 15} ends at (34, 34).
        if (CDrawLine* line = wxDynamicCast(object.get(), CDrawLine))
        {
            line->m_ptStart = c.rect.GetTopLeft();
            line->m_ptEnd = c.rect.GetBottomRight();
        }
        object->m_nAngle = c.angle;
        object->m_bRotatable = c.rotatable;

        const wxImage image = Render([&](wxDC& dc) { object->DrawTracker(&dc, c.state); });
        const std::vector<std::string> drawn = HandleMiddles(image, *object);
        // Stops the test on a wrong handle count, since the loop below indexes both lists with the
        // same i. A line must give 2 entries, the other kinds 8.
        ASSERT_EQ(drawn.size(), c.handles.size());
        for (size_t i = 0; i < drawn.size(); ++i)
            EXPECT_EQ(drawn[i], c.handles[i]) << "handle " << i + 1;
        if (c.state == TrackerSelected && !c.rotateTool)
        {
            // The grey frame of handle 1 (the middle of a side: corners are smoothed).
            const wxRect r = object->GetHandleRect(1, nullptr);
            EXPECT_EQ(Pixel(image, r.x, r.y + 3), "rgb(100, 100, 100)");
        }
        // Where handles overlap, which of them a smaller object shows
        // decides what lies on top: the middles above say it.
        bool overlapping = false;
        // Compares each pair once, with b starting after a. A single overlapping pair is enough to
        // leave out the pixel comparison below, whose rule for what is shown relies on middles
        // that no other handle covers.
        for (int a = 1; a <= object->GetHandleCount(); ++a)
            for (int b = a + 1; b <= object->GetHandleCount(); ++b)
                overlapping = overlapping ||
                              object->GetHandleRect(a, nullptr).Intersects(object->GetHandleRect(b, nullptr));
        // Rotate mode is left out because its handles are not squares, and the unselected state
        // because it shows none.
        if (c.state != TrackerNormal && !(c.rotateTool && c.rotatable) && !overlapping)
        {
            // Each handle shown is the square a 1-pixel grey pen draws
            // around a white brush, pixel for pixel, drawn in handle order;
            // only its corners may be the frame's grey where the pen's
            // round joins smooth them.
            wxImage squares = Render([&](wxDC& dc) {
                dc.SetPen(wxPen(wxColour(100, 100, 100), 1, wxPENSTYLE_SOLID));
                dc.SetBrush(*wxWHITE_BRUSH);
                for (int handle = 1; handle <= object->GetHandleCount(); ++handle)
                {
                    const wxRect r = object->GetHandleRect(handle, nullptr);
                    // A handle counts as shown when its middle is no longer the canvas colour. For
                    // the 15 x 40 object this skips handles 2 and 6, so the expected picture lacks
                    // them too; whether the right ones are missing was settled by the table above.
                    if (Pixel(image, r.x + 3, r.y + 3) != kCanvas)
                        dc.DrawRectangle(r.x, r.y, 7, 7);
                }
            });
            // Adjusts the expected picture at the four corners of each square, at offsets 0 and 6.
            // A corner is changed only where the drawn image has exactly the frame's grey; a
            // corner of some other colour still has to equal what the pen produced.
            for (int handle = 1; handle <= object->GetHandleCount(); ++handle)
            {
                const wxRect r = object->GetHandleRect(handle, nullptr);
                for (const wxPoint& corner : {r.GetTopLeft(), wxPoint(r.x + 6, r.y), wxPoint(r.x, r.y + 6),
                                              wxPoint(r.x + 6, r.y + 6)})
                {
                    // The bounds are tested before Pixel is called, because wxImage must not be
                    // read or written outside its size.
                    if (squares.GetSize().x > corner.x && squares.GetSize().y > corner.y && corner.x >= 0 &&
                        corner.y >= 0 && Pixel(image, corner.x, corner.y) == "rgb(100, 100, 100)")
                        squares.SetRGB(corner.x, corner.y, 100, 100, 100);
                }
            }
            // PixelDifferences gives the count through the pointer and returns the places as text,
            // so a failure tells where to look.
            int differences = 0;
            const std::string where = testutil::PixelDifferences(image, squares, &differences);
            EXPECT_EQ(differences, 0) << "first differences at " << where;
        }
    }
}

// The trackers of many selected objects, as the canvas paints a scrolled
// part of the page: each tracker's squares come out as the context fills them
// one after another, frame then inside, a later object's squares over an
// earlier one's, nothing outside the part.
TEST(SelectionTracker, HandlesOfManyTrackersComeOutAsTheContextFillsThem)
{
    CRecordingUi ui;
    std::vector<std::unique_ptr<CBriselObject>> objects;
    // The second and third lie so close to the first that their handles
    // cover some of its handles; the last reaches out of the part painted.
    for (const wxRect& rect : {wxRect(60, 40, 100, 50), wxRect(64, 44, 100, 50), wxRect(158, 88, 40, 30),
                               wxRect(200, 150, 90, 90)})
        objects.push_back(std::make_unique<CBriselObject>(rect));
    // Scrolling subtracts this from logical positions: the first object's corner (60, 40) lands on
    // bitmap pixel (23, 19). The last object's far corner, near (290, 240), lands near (253, 219),
    // still on the 320 x 280 bitmap but beyond the part, which ends at (250, 180). That lets the
    // test look at a pixel which clipping must have spared.
    const wxPoint scroll(37, 21);
    const wxRect part(50, 30, 200, 150);
    const wxColour frame(100, 100, 100);

    struct Case
    {
        const char* what;
        int depth;
        bool clipped;
    };
    const Case cases[] = {
        {"24 bits, clipped", 24, true},
        {"32 bits, clipped", 32, true},
        {"no clipping region", 24, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Takes the drawing step as a parameter so that both pictures get an identical setup.
        const auto render = [&](auto draw) {
            wxBitmap bitmap(320, 280, c.depth);
            {
                wxMemoryDC dc(bitmap);
                dc.SetBackground(wxBrush(kCanvasColour));
                // Clearing comes before the clipping region is set, so the area outside the part
                // has the canvas colour as well and can be compared.
                dc.Clear();
                // The origin is set before the clipping region, which wxDC takes in logical
                // coordinates; the part is therefore scrolled along with the objects.
                dc.SetDeviceOrigin(-scroll.x, -scroll.y);
                if (c.clipped)
                    dc.SetClippingRegion(part);
                draw(dc);
            }
            return bitmap.ConvertToImage();
        };
        const wxImage written = render([&](wxDC& dc) {
            for (const auto& object : objects)
                object->DrawTracker(&dc, TrackerSelected);
        });
        const wxImage filled = render([&](wxDC& dc) {
            wxGraphicsContext* gc = dc.GetGraphicsContext();
            // A failed ASSERT leaves only this lambda, not the test. The picture then stays empty
            // and the comparison below fails too.
            ASSERT_NE(gc, nullptr);
            // Without a pen, DrawRectangle only fills. The 7 x 7 grey square followed by the 5 x 5
            // white one, moved in by 1, leaves a frame one pixel wide: 1 + 5 + 1 = 7.
            gc->SetPen(wxNullGraphicsPen);
            // The order matters where squares overlap. The second object lies 4 pixels right of
            // and below the first, so its 7-pixel squares cover a 3 x 3 corner of the first's, and
            // both pictures must put the later square on top.
            for (const auto& object : objects)
                for (int handle = 1; handle <= object->GetHandleCount(); ++handle)
                {
                    const wxRect r = object->GetHandleRect(handle, nullptr);
                    gc->SetBrush(wxBrush(frame));
                    gc->DrawRectangle(r.x, r.y, 7, 7);
                    gc->SetBrush(*wxWHITE_BRUSH);
                    gc->DrawRectangle(r.x + 1, r.y + 1, 5, 5);
                }
        });
        int differences = 0;
        const std::string where = testutil::PixelDifferences(written, filled, &differences);
        EXPECT_EQ(differences, 0) << "first differences at " << where;
        // Only the clipped cases leave the far square undrawn. These checks also make sure that
        // the two pictures are not equal merely because both are empty.
        if (c.clipped)
        {
            // A square of the last object, outside the part, left alone;
            // the inside of the first's covered square is the second's frame.
            const wxRect outside = objects[3]->GetHandleRect(5, nullptr);
            // Handle rectangles are in logical coordinates and the image in bitmap pixels, so the
            // scroll is subtracted by hand here.
            EXPECT_EQ(Pixel(written, outside.x + 3 - scroll.x, outside.y + 3 - scroll.y), kCanvas);
            const wxRect inside = objects[3]->GetHandleRect(1, nullptr);
            EXPECT_EQ(Pixel(written, inside.x + 3 - scroll.x, inside.y + 3 - scroll.y), kWhite);
            const wxRect second = objects[1]->GetHandleRect(1, nullptr);
            EXPECT_EQ(Pixel(written, second.x - scroll.x, second.y + 3 - scroll.y), "rgb(100, 100, 100)");
        }
    }
}

// A damaged box puts handles at the ends of the range of int: the squares
// there are drawn without their corners overflowing, by all three ways
// (all at once, one by one on a scaled context, the rotate tool's rounds),
// and a handle that lies on the canvas is still drawn.
TEST(SelectionTracker, HandlesAtTheEndsOfTheIntRangeAreDrawnWithoutOverflow)
{
    const int big = std::numeric_limits<int>::max();
    const int small = std::numeric_limits<int>::min();
    struct Case
    {
        const char* what;
        wxRect rect;
        bool onCanvas; // handle 1 lies on the canvas
    };
    // The sums that would overflow are edges and square sides: 10 + 2147483647 is past the largest
    // int, and a square reaching a few pixels to the left of the smallest int would wrap round to
    // the far right.
    const Case cases[] = {
        {"from the canvas to the far end", {10, 10, big, big}, true},
        {"at the near end", {small, small, 40, 40}, false},
        {"tiny at the near end", {small, small, 2, 2}, false},
        {"tiny at the far end", {big - 1, big - 1, 2, 2}, false},
        {"across the whole range", {small, small, big, big}, false},
    };
    for (const Case& c : cases)
        for (bool rotateTool : {false, true})
            for (double scale : {1.0, 2.0})
            {
                SCOPED_TRACE(testing::Message() << c.what << (rotateTool ? ", rotate tool" : "") << ", scale "
                                                << scale);
                CRecordingUi ui;
                ui.m_bRotateTool = rotateTool;
                CBriselObject object(c.rect);
                // Set in each round, so rotateTool alone decides between white squares and green
                // rotate handles.
                object.m_bRotatable = true;
                const wxImage image = Render([&](wxDC& dc) {
                    dc.SetUserScale(scale, scale);
                    object.DrawTracker(&dc, TrackerSelected);
                });
                // In the other cases no handle is looked for on the canvas; drawing them only has
                // to come to an end normally.
                if (c.onCanvas)
                {
                    const wxPoint middle = object.GetHandle(1);
                    // GetHandle gives the handle's middle in logical units, so it is multiplied by
                    // the scale to find the pixel: a middle at 10 is read at pixel 20 when the
                    // scale is 2.
                    const int x = static_cast<int>(middle.x * scale), y = static_cast<int>(middle.y * scale);
                    EXPECT_EQ(Pixel(image, x, y), rotateTool ? kGreen : kWhite);
                }
            }
}

// There is nothing to compare: the test passes when the three calls return in spite of the null
// context.
TEST(SelectionTracker, NoDeviceContextDrawsNothing)
{
    CBriselObject object(wxRect(0, 0, 50, 50));
    object.DrawTracker(nullptr, TrackerSelected);
    object.DrawOutline(nullptr);
    wxRect rect(0, 0, 50, 50);
    object.DrawID(nullptr, rect, *wxRED);
}

TEST(ObjectOutline, DrawnInTheGuideColourAroundThePublishedRectangle)
{
    struct Case
    {
        wxRect rect;
        wxColour guide;
    };
    const Case cases[] = {
        {{10, 10, 50, 30}, wxColour(192, 192, 192)},
        {{40, 50, -20, -30}, wxColour(255, 0, 255)}, // a rectangle dragged up and left
    };
    // The guide colour belongs to settings shared by the whole program, so it is put back at the
    // end. The checks in the loop are EXPECTs, which do not leave the test early and skip that.
    const wxColour savedGuide = GetAppSettings().m_colGuide;
    for (const Case& c : cases)
    {
        GetAppSettings().m_colGuide = c.guide;
        CBriselObject object(c.rect);
        wxRect r = c.rect;
        // Gives the dragged rectangle a positive size, without which the right and bottom edges
        // below would be wrong. The object itself keeps the negative size, so DrawOutline has to
        // cope with it.
        NormalizeRect(r);
        const wxImage image = Render([&](wxDC& dc) { object.DrawOutline(&dc); });
        // The last column and row inside the rectangle: {10, 10, 50, 30} gives right 59 and bottom
        // 39, and the sides are read at x = 35 and y = 25.
        const int right = r.x + r.width - 1;
        const int bottom = r.y + r.height - 1;
        // The middle of each side (corners are smoothed).
        EXPECT_EQ(Pixel(image, r.x, r.y + r.height / 2), Rgb(c.guide));
        EXPECT_EQ(Pixel(image, right, r.y + r.height / 2), Rgb(c.guide));
        EXPECT_EQ(Pixel(image, r.x + r.width / 2, r.y), Rgb(c.guide));
        EXPECT_EQ(Pixel(image, r.x + r.width / 2, bottom), Rgb(c.guide));
        EXPECT_EQ(Pixel(image, r.x + r.width / 2, r.y + r.height / 2), kCanvas); // nothing filled
        // One pixel beyond two opposite corners, which shows that the outline stays within the
        // rectangle and does not surround it from outside.
        EXPECT_EQ(Pixel(image, right + 1, bottom + 1), kCanvas);
        EXPECT_EQ(Pixel(image, r.x - 1, r.y - 1), kCanvas);
    }
    GetAppSettings().m_colGuide = savedGuide;
}

TEST(ObjectIDLabel, LabelSitsInsideTheTopLeftCornerAndIsCutAtTheObjectsEdge)
{
    struct Case
    {
        const char* what;
        wxString id;
        wxRect rect;
    };
    const Case cases[] = {
        {"short name", "Shape1", {20, 30, 150, 60}},
        {"name wider than the object", "AVeryLongObjectNameIndeed123", {20, 30, 25, 60}},
        {"object lower than the text", "Shape1", {20, 30, 150, 6}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CBriselObject object(c.rect);
        object.m_strID = c.id;
        // DrawID gets a copy, and the checks below measure from c.rect, the rectangle the object
        // was given.
        wxRect rect = c.rect;
        const wxColour red(255, 0, 0);
        const wxImage image = Render([&](wxDC& dc) { object.DrawID(&dc, rect, red); });

        EXPECT_EQ(Pixel(image, c.rect.x, c.rect.y), kCanvas);         // one pixel in from the corner
        EXPECT_EQ(Pixel(image, c.rect.x + 1, c.rect.y + 1), Rgb(red)); // the label box
        // Nothing beyond the object's width and height (the box starts one pixel in).
        int drawnRight = -1;
        int drawnBottom = -1;
        for (int y = 0; y < 200; ++y)
        {
            for (int x = 0; x < 200; ++x)
            {
                if (Pixel(image, x, y) != kCanvas)
                {
                    drawnRight = std::max(drawnRight, x);
                    drawnBottom = std::max(drawnBottom, y);
                }
            }
        }
        // The limit is inclusive because the box starts one pixel in: for x = 20 and width 25 it
        // may fill columns 21 to 45, and 45 is 20 + 25. In the same way, a height of 6 from y = 30
        // allows rows 31 to 36.
        EXPECT_LE(drawnRight, c.rect.x + c.rect.width);
        EXPECT_LE(drawnBottom, c.rect.y + c.rect.height);
        // The white text is there.
        bool text = false;
        for (int y = c.rect.y; y <= drawnBottom; ++y)
            for (int x = c.rect.x; x <= drawnRight; ++x)
                text = text || Pixel(image, x, y) == kWhite;
        EXPECT_TRUE(text);
    }
}

TEST(ObjectIDLabel, EmptyObjectRectangleDrawsNothing)
{
    CBriselObject object;
    object.m_strID = "Shape1";
    // No width, no height and a negative width. The pixel read is (11, 11), where the label box of
    // an object at (10, 10) would begin.
    for (wxRect rect : {wxRect(10, 10, 0, 20), wxRect(10, 10, 20, 0), wxRect(10, 10, -5, 20)})
    {
        const wxImage image = Render([&](wxDC& dc) { object.DrawID(&dc, rect, *wxRED); });
        EXPECT_EQ(Pixel(image, 11, 11), kCanvas);
    }
}

// The recording UI plays the dialog: it notes the texts it was shown and gives back the typed
// ones, with OK or Cancel as the case says.
TEST(ObjectHtmlDialog, OkCopiesTheTextsBackAndMarksThePageModified)
{
    struct Case
    {
        const char* what;
        bool pressOK;
        bool restricted;
        bool changed;
    };
    const Case cases[] = {
        {"cancelled", false, false, false},
        {"OK with edits", true, false, true},
        {"OK with nothing changed", true, false, false},
        {"restricted, OK with edits", true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTestPage page;
        CRecordingUi ui;
        CBriselObject* object = page.Add(new CBriselObject(wxRect(0, 0, 10, 10)), 1);
        object->m_strBeforeTag = "<b>";
        object->m_strInsideTag = "title=\"x\"";
        object->m_strAfterTag = "</b>";
        object->m_strCustomStyle = "color:red;";
        object->m_bRestrictedHTML = c.restricted;
        // Cleared after the setup, so that a modified document at the end can only be the work of
        // OnEditHTML.
        page.doc.Modify(false);

        ui.m_bPressOK = c.pressOK;
        // The typed texts are filled in for a cancelled or restricted dialog as well; the checks
        // below show which of them may reach the object.
        ui.m_strTypedBefore = c.changed ? "<i>" : "<b>";
        ui.m_strTypedInside = c.changed ? "lang=\"de\"" : "title=\"x\"";
        ui.m_strTypedAfter = c.changed ? "</i>" : "</b>";
        ui.m_strTypedStyle = c.changed ? "color:blue;" : "color:red;";

        object->OnEditHTML();

        EXPECT_EQ(ui.m_nDialogs, 1);
        EXPECT_EQ(ui.m_bShownRestricted, c.restricted);
        EXPECT_EQ(ui.m_strShownBefore, "<b>");
        EXPECT_EQ(ui.m_strShownInside, "title=\"x\"");
        EXPECT_EQ(ui.m_strShownAfter, "</b>");
        EXPECT_EQ(ui.m_strShownStyle, "color:red;");

        const bool edited = c.pressOK && c.changed;
        EXPECT_EQ(object->m_strBeforeTag, edited ? "<i>" : "<b>");
        EXPECT_EQ(object->m_strAfterTag, edited ? "</i>" : "</b>");
        // The restricted dialog does not show these: they never change.
        EXPECT_EQ(object->m_strInsideTag, edited && !c.restricted ? "lang=\"de\"" : "title=\"x\"");
        EXPECT_EQ(object->m_strCustomStyle, edited && !c.restricted ? "color:blue;" : "color:red;");
        // OK alone marks the document, even when the texts come back the same: the third case
        // expects unchanged texts and a modified page.
        EXPECT_EQ(page.doc.IsModified(), c.pressOK);
    }
}

// Unlike the test above, no recording UI is created here, so OnEditHTML has no window to ask and
// must leave both the texts and the document as they were.
TEST(ObjectHtmlDialog, NothingHappensWithoutTheMainWindow)
{
    CTestPage page;
    CBriselObject* object = page.Add(new CBriselObject(wxRect(0, 0, 10, 10)), 1);
    object->m_strBeforeTag = "<b>";
    page.doc.Modify(false);
    object->OnEditHTML();
    EXPECT_EQ(object->m_strBeforeTag, "<b>");
    EXPECT_FALSE(page.doc.IsModified());
}

namespace
{
// The names in a folder, sorted.
std::vector<wxString> Entries(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    // GetFirst runs only if the folder could be opened, so a missing folder gives an empty list.
    // The default wxDir flags include hidden names, which the "..hidden" case below needs.
    for (bool more = dir.IsOpened() && dir.GetFirst(&name); more; more = dir.GetNext(&name))
        names.push_back(name);
    // wxDir promises no order, and the tests compare with fixed lists.
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

TEST(PublishSubFolder, FileTypeDecidesTheFolderWhichIsCreatedWhenMissing)
{
    struct Case
    {
        const char* file;
        const char* subFolder;
        std::vector<wxString> created;
    };
    // Only the extension counts: its case and the folders before the name make no difference. A
    // type without a sub-folder, a name without an extension and an empty name give "" and create
    // nothing.
    const Case cases[] = {
        {"photo.png", "images", {"images"}},
        {"/home/user/site/Photo.JPG", "images", {"images"}},
        {"script.js", "js", {"js"}},
        {"notes.txt", "", {}},
        {"README", "", {}},
        {"", "", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        // A new folder for each case, so that the entries listed below come from this call alone.
        testutil::CTempDir temp;
        wxString destination = temp.Path();
        CBriselObject object;
        EXPECT_EQ(object.PrepareImagesFolder(destination, c.file), c.subFolder);
        EXPECT_EQ(Entries(temp.Path()), c.created);
    }
}

TEST(PublishSubFolder, MissingPublishFolderIsCreatedWithItsParents)
{
    testutil::CTempDir temp;
    CBriselObject object;
    for (const char* file : {"photo.gif", "notes.txt"})
    {
        // Two levels are missing here, for instance "site-photo.gif" and "publish" inside it. For
        // notes.txt there is no sub-folder, and the publish folder itself must still appear.
        wxString destination = temp.File(wxString("site-") + file) + "/publish";
        const wxString subFolder = object.PrepareImagesFolder(destination, file);
        const wxString folder = subFolder.empty() ? destination : destination + "/" + subFolder;
        EXPECT_TRUE(wxDirExists(folder)) << folder;
    }
    // A destination that ends in a separator gets no second one.
    wxString destination = temp.File("ends-in-slash") + "/";
    EXPECT_EQ(object.PrepareImagesFolder(destination, "a.bmp"), "images");
    EXPECT_TRUE(wxDirExists(temp.File("ends-in-slash/images")));
}

TEST(PublishSubFolder, SubFolderSettingNeverLeadsOutOfThePublishFolder)
{
    // The file types are shared settings on which the other sub-folder tests depend, so they are
    // restored below. The ASSERT that can end the test early comes before they are changed.
    const wxArrayString saved = GetAppSettings().m_arrFileTypes;
    testutil::CTempDir temp;
    wxString destination = temp.File("publish");
    ASSERT_TRUE(wxFileName::Mkdir(destination));
    CBriselObject object;

    struct Case
    {
        const char* setting;
        const char* subFolder;
    };
    // A setting is an extension, a bar and a folder. "a/../../b" enters one folder but climbs two,
    // so it ends outside and is refused, whereas "..hidden" is an ordinary name that merely starts
    // with dots and is accepted.
    const Case cases[] = {
        {"png|../outside", ""}, {"png|/tmp/absolute", ""}, {"png|a/../../b", ""},
        {"png|assets/img", "assets/img"}, {"png|..hidden", "..hidden"},
    };
    for (const Case& c : cases)
    {
        GetAppSettings().m_arrFileTypes.Clear();
        GetAppSettings().m_arrFileTypes.Add(c.setting);
        EXPECT_EQ(object.PrepareImagesFolder(destination, "photo.png"), c.subFolder) << c.setting;
    }
    GetAppSettings().m_arrFileTypes = saved;
    // Nothing may have appeared beside the publish folder, such as "outside". Inside it there is
    // no "a" either, so a refused setting does not leave the first part of its path behind.
    EXPECT_EQ(Entries(temp.Path()), std::vector<wxString>{"publish"});
    EXPECT_EQ(Entries(destination), (std::vector<wxString>{"..hidden", "assets"}));
}

TEST(PublishSubFolder, NoPublishFolderCreatesNothing)
{
    CBriselObject object;
    wxString destination;
    // The sub-folder's name is still returned for an empty destination, but it must not be created
    // relative to the current directory, which is where the next line looks.
    EXPECT_EQ(object.PrepareImagesFolder(destination, "photo.png"), "images");
    EXPECT_FALSE(wxDirExists("images"));
}
