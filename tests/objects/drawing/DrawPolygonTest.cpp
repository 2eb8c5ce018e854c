// The drawn polygon as the project keeps it and as the page shows it: its
// points, bounds, moves, scaling and turning, point editing, the record
// through the real archive (older and damaged records too), copies, and the
// published picture on a page checked by the markup checker and Chromium.
#include "common/ArchiveTestHelpers.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "html/HtmlGenerator.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/drawing/DrawPolygon.h"
#include "tests/html/GeneratorSections.h"
#include "tests/objects/ObjectBaseRecord.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/event.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <memory>

namespace
{
// The box starts empty and is worked out by AddPoint from the corners. The polygon belongs to the
// caller, who puts it on a page or into a unique_ptr.
CDrawPolygon* Triangle(int kind = CDrawPolygon::KindPolygon)
{
    CDrawPolygon* polygon = new CDrawPolygon(wxRect(0, 0, 0, 0));
    polygon->m_nPolygonKind = kind;
    for (const wxPoint& p : {wxPoint(100, 100), wxPoint(200, 100), wxPoint(150, 180)})
        polygon->AddPoint(p, nullptr);
    return polygon;
}

std::vector<unsigned char> PageRecord(CBriselPage& page)
{
    wxMemoryOutputStream stream;
    page.Store(&stream);
    return testutil::StreamBytes(stream);
}
} // namespace

TEST(DrawPolygon, PointsGrowByTenAndARepeatOfTheLastPointIsIgnored)
{
    objecttest::CTestPage page;
    CDrawPolygon* polygon = page.Add(new CDrawPolygon(wxRect(5, 5, 0, 0)), 1);
    // Cleared after the polygon was put on the page, so that the next check sees only what
    // AddPoint does to the flag.
    page.doc.Modify(false);
    polygon->AddPoint(wxPoint(10, 10), nullptr);
    // Room is made for ten points at once, so the first point already gives a capacity of 10.
    EXPECT_EQ(polygon->m_nPointCapacity, 10);
    EXPECT_TRUE(page.doc.IsModified());
    page.doc.Modify(false);
    polygon->AddPoint(wxPoint(10, 10), nullptr);
    EXPECT_EQ(polygon->GetPointCount(), 1);
    EXPECT_FALSE(page.doc.IsModified()) << "a repeated point changes nothing";
    // One point with a 1-pixel border gives a 3 x 3 box centred on it.
    EXPECT_EQ(polygon->m_rect, wxRect(9, 9, 3, 3));
    // Ten more points, from (11, 11) to (20, 10). The eleventh in all no longer fits the first ten
    // places, and the capacity goes to 20.
    for (int i = 1; i <= 10; ++i)
        polygon->AddPoint(wxPoint(10 + i, 10 + (i % 2)), nullptr);
    EXPECT_EQ(polygon->GetPointCount(), 11);
    EXPECT_EQ(polygon->m_nPointCapacity, 20);
    // This is the first point again, but the last one is (20, 10), and a new point is compared
    // only with the last.
    polygon->AddPoint(wxPoint(10, 10), nullptr);
    EXPECT_EQ(polygon->GetPointCount(), 12) << "an earlier point may come again";
    polygon->m_nBorderWidth = 0;
    // Setting the border width alone leaves the box as it was. Without a border it covers just the
    // points: x from 10 to 20 is 11 pixels, y from 10 to 11 is 2.
    polygon->RecalcBounds(nullptr);
    EXPECT_EQ(polygon->m_rect, wxRect(10, 10, 11, 2));
}

TEST(DrawPolygon, MovingScalingAndTurningTakeThePointsAlong)
{
    struct SCase
    {
        const char* name;
        wxRect to;
        wxPoint expected; // where (130, 140) goes
        bool editing;
    };
    // A resize scales each point's distance from the box's left edge. Twice as wide: 100 + 30 * 2
    // = 160. From the left, 1.5 times as wide: 50 + 30 * 1.5 = 95. A refused size leaves the
    // points alone. While points are edited the new size is ignored and only the shift of 10
    // counts: 130 becomes 140.
    const SCase cases[] = {
        {"move", wxRect(120, 110, 100, 100), wxPoint(150, 150), false},
        {"wider, left edge kept", wxRect(100, 100, 200, 100), wxPoint(160, 140), false},
        {"wider from the left", wxRect(50, 100, 150, 100), wxPoint(95, 140), false},
        {"too small: refused", wxRect(100, 100, 24, 100), wxPoint(130, 140), false},
        {"while editing points only moves", wxRect(110, 100, 20, 20), wxPoint(140, 140), true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDrawPolygon polygon(wxRect(100, 100, 100, 100));
        // Setting the points directly leaves the box at the 100 x 100 given above, which keeps the
        // scale factors simple.
        polygon.m_arrPoints = {wxPoint(130, 140), wxPoint(100, 100)};
        // Must be set before MoveTo, which chooses by it between scaling and plain moving.
        polygon.m_bEditing = c.editing;
        polygon.MoveTo(c.to, nullptr);
        EXPECT_EQ(polygon.m_arrPoints[0], c.expected);
    }
    // A thin scribble can still be moved (only a resize keeps the minimum).
    CDrawPolygon thin(wxRect(10, 10, 300, 20));
    thin.m_arrPoints = {wxPoint(11, 11), wxPoint(300, 20)};
    // The size is unchanged, so the box passes although it is only 20 high, and the points shift
    // by (10, 20).
    thin.MoveTo(wxRect(20, 30, 300, 20), nullptr);
    EXPECT_EQ(thin.m_arrPoints[0], wxPoint(21, 31));

    // A quarter turn about the centre (50, 25) of a 100 x 50 box.
    CDrawPolygon turned(wxRect(0, 0, 100, 50));
    turned.m_arrPoints = {wxPoint(100, 25), wxPoint(0, 0)};
    // From the centre the first point lies at (50, 0) and turns to (0, 50), which is clockwise on
    // the screen, where y grows downwards. The second goes from (-50, -25) to (25, -50).
    turned.SetAngle(90);
    EXPECT_EQ(turned.m_arrPoints[0], wxPoint(50, 75));
    EXPECT_EQ(turned.m_arrPoints[1], wxPoint(75, -25));
    EXPECT_EQ(turned.m_nAngle, 0) << "the points turn, the stored angle stays";
    // The box is worked out again from the turned points with 1 pixel of border on each side, and
    // it may reach above the page: y runs from -25 to 75, so the top is -26 and the height 101 + 2
    // = 103.
    EXPECT_EQ(turned.m_rect, wxRect(49, -26, 28, 103));
}

TEST(DrawPolygon, PointEditingHitsInsertsAndDeletes)
{
    std::unique_ptr<CDrawPolygon> polygon(Triangle());
    // Outside point editing the handles are the eight of the box; while editing there is one for
    // each point, counted from 1.
    EXPECT_EQ(polygon->GetHandleCount(), 8);
    polygon->m_bEditing = true;
    ASSERT_EQ(polygon->GetHandleCount(), 3);
    EXPECT_EQ(polygon->GetHandle(2), wxPoint(200, 100));
    EXPECT_EQ(polygon->HitTest(wxPoint(200, 100), nullptr, true), 2);
    // The side from (100, 100) to (200, 100): 1 pixel off is on it, 2 are not.
    EXPECT_EQ(polygon->HitTest(wxPoint(150, 101), nullptr, true), 4);
    // A hit on a side is reported as one more than the number of points, here 3 + 1 = 4; a miss is
    // 0.
    EXPECT_EQ(polygon->HitTest(wxPoint(150, 102), nullptr, true), 0);
    EXPECT_EQ(polygon->HitTest(wxPoint(150, 140), nullptr, false), 1) << "the box is hit while editing too";

    // A drag on a side inserts a point after the side's first point.
    polygon->MoveHandleTo(4, wxPoint(150, 101), nullptr);
    // The new point stands between the first and the second, so it is handle 2 now. A drag has to
    // go on with this number, as the next call does; 4 would now mean the last corner.
    EXPECT_EQ(polygon->TakeInsertedHandle(), 2);
    ASSERT_EQ(polygon->GetPointCount(), 4);
    EXPECT_EQ(polygon->m_arrPoints[1], wxPoint(150, 101));
    polygon->MoveHandleTo(2, wxPoint(150, 60), nullptr);
    EXPECT_EQ(polygon->m_arrPoints[1], wxPoint(150, 60));
    // The new point at y = 60 is the highest, and the border adds one pixel above it.
    EXPECT_EQ(polygon->m_rect.y, 59);
    // The closing side appends.
    polygon->MoveHandleTo(5, wxPoint(125, 140), nullptr);
    // With four points a side is 5. The number does not tell which side is meant; that follows
    // from the position: (125, 140) is halfway between the last point (150, 180) and the first
    // (100, 100). So the point goes to the end of the list.
    EXPECT_EQ(polygon->TakeInsertedHandle(), 5);
    EXPECT_EQ(polygon->m_arrPoints.back(), wxPoint(125, 140));

    // The higher number is deleted first, since deleting 2 would move the points behind it down by
    // one. The three corners of the triangle are left.
    EXPECT_TRUE(polygon->DeletePoint(5));
    EXPECT_TRUE(polygon->DeletePoint(2));
    EXPECT_FALSE(polygon->DeletePoint(1)) << "three points are the least";
    EXPECT_EQ(polygon->GetPointCount(), 3);

    // Curves take no points on their sides.
    std::unique_ptr<CDrawPolygon> curve(Triangle(CDrawPolygon::KindCurve));
    curve->m_bEditing = true;
    EXPECT_EQ(curve->HitTest(wxPoint(150, 101), nullptr, true), 0);
    // The side's number is passed without asking HitTest first: MoveHandleTo must itself refuse to
    // insert into a curve.
    curve->MoveHandleTo(4, wxPoint(150, 101), nullptr);
    EXPECT_EQ(curve->GetPointCount(), 3);
    // The rectangle holds the whole curve, and the answer is still no.
    EXPECT_FALSE(curve->Intersects(wxRect(0, 0, 500, 500)));
}

TEST(DrawPolygon, RecordRoundTripsThroughThePageArchiveAndCopiesKeepThePoints)
{
    objecttest::CTestPage stored;
    stored.item.m_Page.m_pUndoDoc = &stored.doc;
    CDrawPolygon* polygon = stored.Add(Triangle(CDrawPolygon::KindClosedCurve), 1);
    polygon->m_strID = "ClosedCurve1";
    polygon->m_nBackgroundMode = 1;
    polygon->m_nStrokeDashStyle = 2;
    polygon->m_colFill2 = wxColour(1, 2, 3);
    polygon->m_colBorder = wxColour(4, 5, 6);
    polygon->m_nBorderWidth = 3;
    polygon->m_nPatternStyle = 7;
    polygon->m_nGradientStyle = 5;
    polygon->m_bSavePng = false;
    polygon->m_strAlternateText = "A \"curve\"";
    polygon->m_strUniqueName = "img0003.png";
    polygon->m_strLink = "https://example.com/?a=1&b=2";
    polygon->m_strLinkTarget = "_blank";
    polygon->m_strAnchorHTML = "data-x=\"1\"";
    polygon->m_strGradientName = "Sunset";
    polygon->m_strLinkTitle = "Title";
    polygon->m_nOutputFormat = 1;
    // Kept only so that it can be written again. No check below names it, so a lost value would
    // show up only in the comparison of the bytes.
    polygon->m_nPolygonReserved = 9;
    const std::vector<unsigned char> first = PageRecord(stored.item.m_Page);

    objecttest::CTestPage loaded;
    loaded.item.m_Page.m_pUndoDoc = &loaded.doc;
    wxMemoryOutputStream stream;
    stream.Write(first.data(), first.size());
    loaded.item.m_Page.Load(&stream);
    ASSERT_EQ(loaded.item.m_Page.m_arrObjects.size(), 1u);
    CDrawPolygon* back = dynamic_cast<CDrawPolygon*>(loaded.item.m_Page.m_arrObjects[0]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_arrPoints, polygon->m_arrPoints);
    // The capacity is part of the record and is read back with the points, not worked out from
    // their number.
    EXPECT_EQ(back->m_nPointCapacity, 10);
    EXPECT_EQ(back->m_nPolygonKind, CDrawPolygon::KindClosedCurve);
    // The name and the image index both follow from the kind, so they prove that it was read.
    EXPECT_EQ(back->GetName(), "ClosedCurve");
    EXPECT_EQ(back->GetImageIndex(), 41);
    EXPECT_EQ(back->m_colFill2, wxColour(1, 2, 3));
    EXPECT_EQ(back->m_colBorder, wxColour(4, 5, 6));
    EXPECT_EQ(back->m_nBorderWidth, 3);
    EXPECT_EQ(back->m_strAlternateText, "A \"curve\"");
    EXPECT_EQ(back->m_strLink, polygon->m_strLink);
    EXPECT_EQ(back->m_strLinkTitle, "Title");
    EXPECT_EQ(back->m_strGradientName, "Sunset");
    EXPECT_EQ(back->m_nOutputFormat, 1);
    EXPECT_FALSE(back->m_bSavePng);
    // Covers the fields without a check of their own, such as the pattern style, the link target
    // and the reserved value.
    EXPECT_TRUE(PageRecord(loaded.item.m_Page) == first) << "a record read back is written the same";

    // Cloned onto no page and into no document, so the test has to free the copy.
    std::unique_ptr<CBriselObject> copy(back->Clone(nullptr, nullptr));
    CDrawPolygon* clone = dynamic_cast<CDrawPolygon*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->m_arrPoints, back->m_arrPoints);
    EXPECT_EQ(clone->m_strID, "ClosedCurve1");
    EXPECT_EQ(clone->m_strLink, back->m_strLink);
    EXPECT_TRUE(clone->m_strUniqueName.empty()) << "a copy publishes its own picture";
}

// Files of version 187 and older have no output format; the page reads on
// right after the object. A damaged point count runs into the end of the
// record instead of allocating for points that are not there.
TEST(DrawPolygon, OlderAndDamagedRecords)
{
    // 187 and 188 are the two sides of the format change; 150 is well below it, and the current
    // version must read like 188.
    for (int version : {150, 187, 188, CBriselDoc::CurrentFileVersion})
    {
        SCOPED_TRACE(version);
        CDrawPolygon source(wxRect(5, 6, 70, 80));
        source.m_strID = "Polygon2";
        source.m_arrPoints = {wxPoint(5, 6), wxPoint(70, 80), wxPoint(5, 80)};
        // The record is written by hand, value by value, so the reading is tested without the
        // polygon's own writing. The order here has to follow Serialize.
        const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) {
            archivetest::WriteBaseAsVersion(ar, source, version);
            // The kind, the number of points and the capacity. The points follow at once, so a
            // wrong count would shift all later values.
            ar << 0 << 3 << 10;
            for (const wxPoint& p : source.m_arrPoints)
                ar << p;
            ar << 0 << 0;
            wxColour second(192, 192, 192), border(10, 20, 30);
            SerializeColor(ar, second);
            SerializeColor(ar, border);
            ar << 2 << 0 << wxString() << 0 << 0 << true << wxString("alt") << false << wxString("img0001.png")
               << wxString() << wxString() << wxString() << wxString() << wxString();
            if (version > 187)
                ar << 1;
            // A marker behind the object: if Serialize read one value too many or too few, this
            // text would not come back whole.
            ar << wxString("next object");
        });
        CDrawPolygon polygon;
        wxString next;
        ASSERT_TRUE(testutil::LoadWith(bytes, version, [&](wxSerialize& ar) {
            polygon.Serialize(ar);
            ar >> next;
        }));
        EXPECT_EQ(next, "next object");
        EXPECT_EQ(polygon.m_arrPoints, source.m_arrPoints);
        EXPECT_EQ(polygon.m_nBorderWidth, 2);
        EXPECT_EQ(polygon.m_colBorder, wxColour(10, 20, 30));
        EXPECT_EQ(polygon.m_strAlternateText, "alt");
        // A record without the value leaves the format at 0.
        EXPECT_EQ(polygon.m_nOutputFormat, version > 187 ? 1 : 0);
    }
    // A negative count, and one far beyond what the record holds.
    for (int count : {-5, 2000000000})
    {
        SCOPED_TRACE(count);
        CDrawPolygon source(wxRect(5, 6, 70, 80));
        const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) {
            archivetest::WriteBaseAsVersion(ar, source, CBriselDoc::CurrentFileVersion);
            // The record ends after two points, whatever the count says.
            ar << 0 << count << 3 << wxPoint(1, 2) << wxPoint(3, 4);
        });
        CDrawPolygon polygon;
        // The result is not checked, since such a record may fail to load. What matters is that
        // the call returns and leaves a usable polygon.
        testutil::LoadWith(bytes, CBriselDoc::CurrentFileVersion, [&](wxSerialize& ar) { polygon.Serialize(ar); });
        // No more points than the two that were really there, and never more than the capacity,
        // which later calls of AddPoint build on.
        EXPECT_LE(polygon.GetPointCount(), 2);
        EXPECT_GE(polygon.m_nPointCapacity, polygon.GetPointCount());
    }
}

TEST(DrawPolygon, PublishedPictureSitsOnThePageAndPassesTheChecker)
{
    testutil::CTempDir folder;
    CBriselDoc doc;
    CBriselPageItem item;
    item.m_strName = "index";
    // The item is a local that is not put in the document's list, so the page's links to both are
    // set by hand before anything is added.
    item.m_Page.m_pDoc = &doc;
    item.m_Page.m_pPageItem = &item;
    std::vector<wxString> ids;
    const int kinds[] = {CDrawPolygon::KindPolygon, CDrawPolygon::KindScribble, CDrawPolygon::KindCurve,
                         CDrawPolygon::KindClosedCurve};
    std::vector<CDrawPolygon*> polygons;
    for (int i = 0; i < 4; ++i)
    {
        CDrawPolygon* polygon = new CDrawPolygon(wxRect(0, 0, 0, 0));
        doc.Add(&item, polygon);
        polygon->m_nPolygonKind = kinds[i];
        polygon->m_colFill = wxColour(30, 90, 200);
        polygon->m_colBorder = wxColour(200, 30, 30);
        // Set before the points, because AddPoint works out the box with it. A later change would
        // need RecalcBounds.
        polygon->m_nBorderWidth = 2;
        // The squares start at 20, 170, 320 and 470 and are 100 wide, so the pictures do not
        // overlap.
        const int x = 20 + i * 150;
        for (const wxPoint& p : {wxPoint(x, 20), wxPoint(x + 100, 20), wxPoint(x + 100, 100), wxPoint(x, 100)})
            polygon->AddPoint(p, nullptr);
        if (i == 0)
        {
            // The ampersand and the angle brackets must be escaped in the markup, or the checker
            // would complain. Only the first polygon has them; the others are published without a
            // link.
            polygon->m_strLink = "https://example.com/?a=1&b=2";
            polygon->m_strAlternateText = "A <blue> square";
        }
        ids.push_back(polygon->m_strID);
        polygons.push_back(polygon);
    }

    CHtmlGenerator generator;
    // Centring would shift the objects, and the check at the end compares them with their places
    // in the document.
    generator.m_bCenterInBrowser = false;
    generator.m_bCenterVertically = false;
    generator.m_bUseContainer = false;
    // The counter is shared by all generators, so tests that ran earlier would otherwise change
    // the numbers.
    CHtmlGenerator::ResetZIndex();
    CPageTexts texts;
    // Must run before the page is put together below: it fills the styles in texts and gives the
    // generator the objects to lay out.
    CHtmlGeneratorSections::ObjectPass(generator, item.m_Page.m_arrObjects, folder.Path(), texts);
    for (CBriselObject* object : item.m_Page.m_arrObjects)
    {
        // A fresh path for each object, so a call that changes it cannot mislead the next.
        wxString target = folder.Path();
        EXPECT_TRUE(object->CopyObjectSpecificFiles(target, false));
    }
    const wxString html = "<!doctype html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                          "<title>Polygons</title>\r\n<style>\r\nbody{margin:0;background:#FFFFFF;}\r\n" +
                          texts.m_strObjectCss.ToString() + "</style>\r\n</head>\r\n<body>\r\n" +
                          generator.RenderFixedPageLayout() + "</body>\r\n</html>\r\n";
    CHtmlGenerator::SaveFile(folder.Path() + "/index.html", html, false);

    // The square's picture: filled inside, transparent outside its outline.
    const wxString first = polygons[0]->GetHTMLCode(true);
    EXPECT_TRUE(first.StartsWith("<a href=\"https://example.com/?a=1&amp;b=2\"><img src=\""));
    // The 5 is the length of src=", so the name starts right behind the quote.
    const int src = first.Find("src=\"") + 5;
    const wxString file = first.Mid(src, first.find('"', src) - src);
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(folder.Path() + "/" + file, wxBITMAP_TYPE_PNG)) << file;
    // The picture covers just the box, with no margin as a line's heads need, so its pixels count
    // from the box's corner.
    EXPECT_EQ(picture.GetSize(), polygons[0]->m_rect.GetSize());
    EXPECT_EQ(picture.GetAlpha(50, 40), 255);
    // The fill has 200 in blue and the border 200 in red, where the other colour has only 30, so
    // one channel is enough to tell them apart.
    EXPECT_EQ(picture.GetBlue(50, 40), 200);
    EXPECT_EQ(picture.GetRed(2, 40), 200) << "the border";

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(folder.Path(), {"index.html"});
    // A checker that could not run must fail the test; its empty list of errors would otherwise
    // look like a good page.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    // The ids tell the browser which elements to measure; their places are compared with the boxes
    // below.
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(folder.Path(), {{"index.html", ids}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    const sitecheck::CPageReport* report = check.Find("index.html");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*report));
    // The box includes the border, so a picture placed by its points alone would be off by the
    // border's width.
    for (CDrawPolygon* polygon : polygons)
        EXPECT_TRUE(sitecheck::ElementIsAt(*report, polygon->m_strID, polygon->m_rect.x, polygon->m_rect.y,
                                           polygon->m_rect.width, polygon->m_rect.height))
            << polygon->m_strID;
}

TEST(DrawPolygon, AFailedPictureIsReported)
{
    objecttest::CTestPage page;
    CDrawPolygon* polygon = page.Add(Triangle(), 1);
    polygon->m_strID = "Polygon1";
    // The publish folder is a file: nothing can be written below it.
    testutil::CTempDir folder;
    wxString blocked = folder.Path() + "/site";
    ASSERT_TRUE(testutil::WriteFileBytes(blocked, {1, 2, 3}));
    // The path names a file where a folder is expected, so the picture cannot be saved and the
    // call has to say so.
    EXPECT_FALSE(polygon->CopyObjectSpecificFiles(blocked, false));
    // Read after the failed call. The message must name the object, so that the user can find it
    // on the page.
    EXPECT_TRUE(polygon->GetPublishError().Contains("Polygon1"));
}
