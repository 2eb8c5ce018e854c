// The image map as a page object: its record through a real project file,
// its copy, picking a hot spot, the handles of each shape and what dragging
// them does, moving a hot spot, and the published img and map markup.
#include "ImageTestSite.h"

#include "common/ArchiveTestHelpers.h"
#include "model/BriselUi.h"
#include "objects/image/ui/HotSpotAddRectangleDlg.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/event.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/log.h>

#include <memory>

using namespace imagetest;

namespace
{
// Stands in for the main window: the select tool's state is what the test says.
class CMoveUi : public objecttest::CRecordingUi
{
public:
    bool IsSelectToolMoving() override { return m_bMoving; }
    bool m_bMoving = false;
};

struct CMapPage
{
    CMapPage()
    {
        map = page.Add(new CWebImageMap(wxRect(100, 50, 200, 100)), 1);
        map->m_strID = "ImageMap1";
        map->m_pView = objecttest::FakeView();
    }
    objecttest::CTestPage page;
    CWebImageMap* map = nullptr;
};

wxMouseEvent Press()
{
    return wxMouseEvent(wxEVT_LEFT_DOWN);
}
} // namespace

TEST(ImageMap, RecordRoundTripsThroughAProjectFileAndACopyKeepsEveryPictureSetting)
{
    testutil::CTempDir dir;
    ASSERT_TRUE(Ramp(200, 100).SaveFile(dir.File("map.png"), wxBITMAP_TYPE_PNG));
    wxString error;
    {
        CBriselDoc doc;
        CBriselPageItem* item = AddPage(doc, "index", 0);
        CWebImageMap* map = new CWebImageMap(wxRect(10, 20, 200, 100));
        doc.Add(item, map);
        map->m_strID = "ImageMap1";
        map->m_strFileName = dir.File("map.png");
        map->m_colOutline = wxColour(10, 20, 30);
        map->m_strStencil = "heart";
        map->m_nWaterMarkType = CWebImage::WaterMarkStandard;
        map->m_strWaterMarkText = "(c)";
        CEffect blur;
        blur.m_nType = 14;
        map->m_arrEffects.Add(blur);
        map->m_arrHotSpots.Add(Rectangle(10, 20, 30, 40, "Two", "page2.html"));
        map->m_arrHotSpots.Add(Circle(50, 40, 10, "Round"));
        map->m_arrHotSpots.Add(Polygon({{10, 10}, {60, 10}, {35, 50}}, "Tri"));
        ASSERT_TRUE(doc.SaveProject(dir.File("site.brs"), error)) << error;

        // A copy stores the same record: no setting of the picture is lost.
        std::unique_ptr<CBriselObject> copy(map->Clone(nullptr, nullptr));
        ASSERT_TRUE(wxDynamicCast(copy.get(), CWebImageMap));
        copy->m_bAssetsModified = map->m_bAssetsModified;
        copy->m_bFilesModified = map->m_bFilesModified;
        EXPECT_EQ(testutil::StoreRecord(*map), testutil::StoreRecord(*copy));
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(dir.File("site.brs"), error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    ASSERT_EQ(doc.m_arrPageItems[0]->m_Page.m_arrObjects.size(), 1u);
    CWebImageMap* map = wxDynamicCast(doc.m_arrPageItems[0]->m_Page.m_arrObjects[0], CWebImageMap);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->m_colOutline, wxColour(10, 20, 30));
    EXPECT_EQ(map->m_strStencil, "heart");
    EXPECT_EQ(map->m_strWaterMarkText, "(c)");
    ASSERT_EQ(map->m_arrEffects.GetCount(), 1u);
    ASSERT_EQ(map->m_arrHotSpots.GetCount(), 3u);
    EXPECT_EQ(map->m_arrHotSpots[0].m_strURL, "page2.html");
    EXPECT_EQ(map->m_arrHotSpots[1].m_nRadius, 10);
    ASSERT_EQ(map->m_arrHotSpots[2].m_arrPoints.GetCount(), 3u);
    EXPECT_EQ(map->m_arrHotSpots[2].m_arrPoints[2], wxPoint(35, 50));
    EXPECT_EQ(map->m_nSelectedHotSpot, -1);
    // Saved again, the file is the same.
    ASSERT_TRUE(doc.SaveProject(dir.File("again.brs"), error)) << error;
    EXPECT_EQ(testutil::FileBytes(dir.File("site.brs")), testutil::FileBytes(dir.File("again.brs")));
}

TEST(ImageMap, ANewMapHasItsDefaultsAndADamagedCountReadsNothing)
{
    for (CWebImageMap* map : {new CWebImageMap, new CWebImageMap(wxRect(0, 0, 10, 10))})
    {
        std::unique_ptr<CWebImageMap> owned(map);
        EXPECT_EQ(map->m_colOutline, wxColour(128, 128, 128));
        EXPECT_EQ(map->m_arrHotSpots.GetCount(), 0u);
        EXPECT_EQ(map->m_nSelectedHotSpot, -1);
        EXPECT_FALSE(map->m_bRotatable);
        EXPECT_EQ(map->GetName(), "ImageMap");
        EXPECT_FALSE(map->HasEvents());
    }
    // A record cut inside the hot spots leaves the map usable.
    CWebImageMap map(wxRect(0, 0, 50, 50));
    map.m_arrHotSpots.Add(Rectangle(1, 2, 3, 4));
    std::vector<unsigned char> bytes = testutil::StoreRecord(map);
    bytes.resize(bytes.size() - 6);
    CWebImageMap read;
    wxLogNull quiet; // the archive reports the cut record
    EXPECT_FALSE(testutil::LoadRecord(bytes, read));
    EXPECT_EQ(read.GetHandleCount(), 8);
}

TEST(ImageMap, APressSelectsTheFirstHotSpotUnderItWithHalfOpenEdges)
{
    CMoveUi ui;
    CMapPage site;
    CWebImageMap& map = *site.map;
    map.m_nMarginLeft = map.m_nMarginTop = map.m_nMarginRight = map.m_nMarginBottom = 5;
    map.m_arrHotSpots.Add(Circle(50, 40, 10));
    map.m_arrHotSpots.Add(Rectangle(45, 35, 30, 30));
    map.m_arrHotSpots.Add(Polygon({{100, 10}, {150, 10}, {125, 60}}));
    const int ax = 105, ay = 55; // the object's corner and the margins
    struct SCase
    {
        wxPoint at;
        int selected;
    } cases[] = {
        {{ax + 40, ay + 30}, 0}, // the corner of the circle's square counts
        {{ax + 60, ay + 40}, 1}, // the square's right edge is outside; the rectangle is next
        {{ax + 48, ay + 38}, 0}, // both: the earlier one
        {{ax + 74, ay + 64}, 1}, {{ax + 75, ay + 64}, -1},
        {{ax + 125, ay + 20}, 2}, {{ax + 101, ay + 50}, -1},
    };
    for (const SCase& c : cases)
    {
        wxMouseEvent press = Press();
        map.OnLButtonDown(objecttest::FakeView(), press, c.at);
        EXPECT_EQ(map.m_nSelectedHotSpot, c.selected) << c.at.x << "," << c.at.y;
    }
}

TEST(ImageMap, EachShapeHasItsHandlesAndDraggingThemReshapesIt)
{
    CMoveUi ui;
    CMapPage site;
    CWebImageMap& map = *site.map; // image area (100, 50) 200 x 100
    map.m_arrHotSpots.Add(Rectangle(10, 10, 20, 20));
    map.m_arrHotSpots.Add(Circle(20, 20, 10));
    map.m_arrHotSpots.Add(Polygon({{1, 1}, {9, 1}, {9, 9}, {1, 9}, {5, 12}}));
    map.m_arrHotSpots.Add(Circle(20, 20, 10));
    EXPECT_EQ(map.GetHandleCount(), 8);
    const int counts[] = {16, 12, 13, 12};
    for (int i = 0; i < 4; ++i)
    {
        map.m_nSelectedHotSpot = i;
        EXPECT_EQ(map.GetHandleCount(), counts[i]) << i;
    }

    struct SDrag
    {
        int spot;
        int handle;
        wxPoint to; // page point
        int left, top, width, height, radius;
    } drags[] = {
        // Rectangle: the top-left corner to (5, 4) of the area.
        {0, 9, {105, 54}, 5, 4, 25, 26, 0},
        // The right edge left of the left edge: width 0, the left stays.
        {0, 12, {103, 60}, 5, 4, 0, 26, 0},
        // Beyond the area's edge the pointer stops at it.
        {0, 13, {900, 900}, 5, 4, 194, 95, 0},
        // Circle: the bottom-right corner grows by half the two distances.
        {1, 10, {136, 84}, 25, 25, 0, 0, 15},
    };
    for (const SDrag& d : drags)
    {
        map.m_nSelectedHotSpot = d.spot;
        map.MoveHandleTo(d.handle, d.to, objecttest::FakeView());
        const CHotSpot& s = map.m_arrHotSpots[d.spot];
        EXPECT_EQ(s.m_nLeft, d.left) << d.handle;
        EXPECT_EQ(s.m_nTop, d.top) << d.handle;
        if (s.m_nShape == CHotSpot::ShapeRectangle)
        {
            EXPECT_EQ(s.m_nWidth, d.width) << d.handle;
            EXPECT_EQ(s.m_nHeight, d.height) << d.handle;
        }
        else
            EXPECT_EQ(s.m_nRadius, d.radius) << d.handle;
    }
    // A circle whose square ends at (41, 41) grows up and left only to radius 20.
    map.m_arrHotSpots[3] = Circle(31, 31, 10);
    map.m_nSelectedHotSpot = 3;
    map.MoveHandleTo(9, wxPoint(0, 0), objecttest::FakeView());
    EXPECT_EQ(map.m_arrHotSpots[3].m_nRadius, 20);
    EXPECT_EQ(map.m_arrHotSpots[3].m_nLeft, 21);
    EXPECT_EQ(map.m_arrHotSpots[3].m_nTop, 21);

    // A polygon point stops at the area's edge; a release in place changes nothing.
    map.m_nSelectedHotSpot = 2;
    EXPECT_EQ(map.GetHandle(13), wxPoint(105, 62));
    map.MoveHandleTo(10, wxPoint(1000, 20), objecttest::FakeView());
    EXPECT_EQ(map.m_arrHotSpots[2].m_arrPoints[1], wxPoint(199, 0));
    site.page.doc.m_bGeometryChanged = false;
    const wxPoint at = map.GetHandle(9);
    map.MoveHandleTo(9, at, objecttest::FakeView());
    EXPECT_FALSE(site.page.doc.m_bGeometryChanged);
    // A handle past the polygon's points is nowhere and changes nothing.
    EXPECT_EQ(map.GetHandle(20), wxPoint(0, 0));
}

TEST(ImageMap, MovingASelectedHotSpotStopsAtTheAreaEdgeAxisByAxis)
{
    CMoveUi ui;
    CMapPage site;
    CWebImageMap& map = *site.map; // image area 200 x 100
    map.m_arrHotSpots.Add(Rectangle(1, 10, 20, 20));
    map.m_arrHotSpots.Add(Circle(11, 40, 10));
    map.m_arrHotSpots.Add(Polygon({{190, 10}, {199, 20}, {180, 30}}));
    auto step = [&](int spot, int dx, int dy) {
        map.m_nSelectedHotSpot = spot;
        wxRect moved = map.m_rect;
        moved.Offset(dx, dy);
        map.MoveTo(moved, objecttest::FakeView());
    };
    ui.m_bMoving = true;
    step(0, -1, 2);
    EXPECT_EQ(map.m_arrHotSpots[0].m_nLeft, 0);
    EXPECT_EQ(map.m_arrHotSpots[0].m_nTop, 12);
    step(0, -1, 0); // already at the left edge
    EXPECT_EQ(map.m_arrHotSpots[0].m_nLeft, 0);
    step(1, -1, 1); // strict bounds: a circle at x 1 stays
    EXPECT_EQ(map.m_arrHotSpots[1].m_nLeft, 11);
    EXPECT_EQ(map.m_arrHotSpots[1].m_nTop, 41);
    step(2, 3, 5); // against the right edge: only the vertical step
    EXPECT_EQ(map.m_arrHotSpots[2].m_arrPoints[1], wxPoint(199, 25));
    EXPECT_EQ(map.m_arrHotSpots[2].m_arrPoints[2], wxPoint(180, 35));
    EXPECT_EQ(map.m_rect, wxRect(100, 50, 200, 100)); // the object stays
    // Without a selected hot spot, or when the select tool is not moving, the object moves.
    map.m_nSelectedHotSpot = -1;
    map.MoveTo(wxRect(110, 60, 200, 100), objecttest::FakeView());
    EXPECT_EQ(map.m_rect, wxRect(110, 60, 200, 100));
    map.m_nSelectedHotSpot = 0;
    ui.m_bMoving = false;
    map.MoveTo(wxRect(120, 60, 200, 100), objecttest::FakeView());
    EXPECT_EQ(map.m_rect, wxRect(120, 60, 200, 100));
}

TEST(ImageMap, AddingAndDeletingKeepTheSelectionRules)
{
    CMapPage site;
    CWebImageMap& map = *site.map;
    CHotSpot spot = Rectangle(1, 2, 3, 4);
    map.AddHotSpot(spot);
    map.AddHotSpot(spot);
    EXPECT_EQ(map.m_arrHotSpots.GetCount(), 2u);
    EXPECT_EQ(map.m_nSelectedHotSpot, -1);
    map.DeleteSelectedHotSpot();
    EXPECT_EQ(map.m_arrHotSpots.GetCount(), 2u);
    map.m_nSelectedHotSpot = 1;
    map.DeleteSelectedHotSpot();
    EXPECT_EQ(map.m_arrHotSpots.GetCount(), 1u);
    EXPECT_EQ(map.m_nSelectedHotSpot, -1);
    // An index left behind by a shorter list is no selection.
    map.m_nSelectedHotSpot = 7;
    EXPECT_EQ(map.GetHandleCount(), 8);
    map.DeleteSelectedHotSpot();
    EXPECT_EQ(map.m_arrHotSpots.GetCount(), 1u);
}

TEST(ImageMap, FileLinksOfHotSpotsAreAssetsAndLinksAreListed)
{
    CMapPage site;
    CWebImageMap& map = *site.map;
    map.m_strFileName = "/pics/map.png";
    map.m_arrHotSpots.Add(Rectangle(0, 0, 5, 5, "a", "file:///docs/a.pdf"));
    map.m_arrHotSpots.Add(Rectangle(0, 0, 5, 5, "b", "http://example.com/"));
    map.m_arrHotSpots.Add(Rectangle(0, 0, 5, 5, "c", "file:///docs/c.pdf"));
    EXPECT_EQ(map.GetAssetCount(), 3);
    EXPECT_EQ(map.GetAssetFileName(0), "/pics/map.png");
    EXPECT_EQ(map.GetAssetFileName(2), "/docs/c.pdf");
    EXPECT_EQ(map.GetAssetFileName(5), "/pics/map.png");
    wxString moved = "/elsewhere/c.pdf";
    map.SetAssetFileName(2, moved);
    EXPECT_EQ(map.m_arrHotSpots[2].m_strURL, "file:///elsewhere/c.pdf");
    EXPECT_EQ(map.GetURLCount(), 3);
    EXPECT_EQ(map.GetURL(1), "http://example.com/");
    EXPECT_EQ(map.GetURL(9), "");
}

TEST(ImageMap, PublishedMarkupIsTheImageWithItsMapAndEscapedAreas)
{
    testutil::CTempDir dir;
    CMapPage site;
    CWebImageMap& map = *site.map;
    const wxString picture = dir.File("my photo.jpg");
    ASSERT_TRUE(Ramp(200, 100).SaveFile(picture, wxBITMAP_TYPE_JPEG));
    map.m_strFileName = picture;
    map.m_strAlternateText = "Map";
    map.m_arrHotSpots.Add(Rectangle(10, 20, 30, 40, "Two", "page2.html"));
    map.m_arrHotSpots[0].m_strTarget = "_self";
    EXPECT_EQ(map.GetHTMLCode(false),
              "<img src=\"images/my%20photo.jpg\" id=\"ImageMap1\" alt=\"Map\" usemap=\"#ImageMap1_map\">\r\n"
              "<map name=\"ImageMap1_map\">\r\n"
              "<area shape=\"rect\" coords=\"10,20,40,60\" href=\"page2.html\" target=\"_self\" alt=\"Two\" "
              "title=\"Two\">\r\n"
              "</map>\r\n");

    map.m_arrHotSpots.Add(Circle(50, 40, 10, "A \"quoted\" & more", "a.html?x=1&y=2"));
    map.m_arrHotSpots.Add(Polygon({{10, 10}, {60, 10}, {35, 50}}, "Tri", "\" onclick=\"alert(1)"));
    map.m_arrHotSpots.Add(Polygon({}, "Empty"));
    map.m_strBeforeTag = "<!--before-->";
    map.m_strAfterTag = "<!--after-->";
    map.m_strCustomStyle = "opacity:0.5";
    const wxString html = map.GetHTMLCode(false);
    EXPECT_TRUE(html.Contains("<area shape=\"circle\" coords=\"50,40,10\" href=\"a.html?x=1&amp;y=2\" "
                              "alt=\"A &quot;quoted&quot; &amp; more\" title=\"A &quot;quoted&quot; &amp; more\">"))
        << html;
    EXPECT_TRUE(html.Contains("coords=\"10,10,60,10,35,50\"")) << html;
    EXPECT_FALSE(html.Contains("onclick=\"")) << html;
    // A polygon without points gives no area a browser could use.
    EXPECT_FALSE(html.Contains("coords=\"\"")) << html;
    EXPECT_TRUE(html.StartsWith("<!--before--><img")) << html;
    EXPECT_TRUE(html.EndsWith("</map>\r\n<!--after-->")) << html;
    EXPECT_TRUE(html.Contains("style=\"opacity:0.5\"")) << html;
    const wxString dialog = map.GetHTMLCode(true);
    EXPECT_FALSE(dialog.Contains("before")) << dialog;
    EXPECT_FALSE(dialog.Contains("style=")) << dialog;
}

// Thousands of hot spots, hot spots outside the picture, polygons without
// points and coordinates beyond what the editor offers: the map stays whole,
// saves and reads back, publishes what a browser can use, and the editor
// holds coordinates to its range.
TEST(ImageMap, BadHotSpotsAreKeptClampedOrLeftOutButNeverBreakTheMap)
{
    CMoveUi ui;
    CMapPage site;
    CWebImageMap& map = *site.map;
    const int count = 5000;
    for (int i = 0; i < count; ++i)
        map.m_arrHotSpots.Add(Rectangle(i % 190, (i / 190) % 90, 10, 10, wxString::Format("S%d", i),
                                        wxString::Format("p%d.html", i)));
    map.m_arrHotSpots.Add(Rectangle(500, 500, 40, 40, "Outside", "far.html"));
    map.m_arrHotSpots.Add(Polygon({}, "NoPoints"));
    map.m_arrHotSpots.Add(Circle(-20, 30000, 5, "Beyond", "b.html"));

    CWebImageMap read;
    ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(map), read));
    ASSERT_EQ(read.m_arrHotSpots.GetCount(), map.m_arrHotSpots.GetCount());
    EXPECT_EQ(read.m_arrHotSpots[count - 1].m_strTitle, wxString::Format("S%d", count - 1));
    EXPECT_EQ(read.m_arrHotSpots[count].m_nLeft, 500);
    EXPECT_EQ(read.m_arrHotSpots[count + 2].m_nTop, 30000);

    // Every area a browser can use is published, those outside the picture
    // too; the polygon without points is not.
    const wxString html = map.GetHTMLCode(false);
    size_t areas = 0;
    for (size_t at = html.find("<area "); at != wxString::npos; at = html.find("<area ", at + 1))
        ++areas;
    EXPECT_EQ(areas, size_t(count + 2));
    EXPECT_TRUE(html.Contains("title=\"Outside\"")) << "outside the picture, still published";
    EXPECT_FALSE(html.Contains("NoPoints"));

    // A press finds the first hot spot under it; the far one and the empty
    // polygon are never hit and have no handles.
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    map.OnLButtonDown(objecttest::FakeView(), press, wxPoint(100 + 5, 50 + 5));
    EXPECT_EQ(map.m_nSelectedHotSpot, 0);
    map.m_nSelectedHotSpot = count;
    EXPECT_EQ(map.GetHandleCount(), 16);
    EXPECT_EQ(map.GetHandle(9), wxPoint(0, 0)) << "a rectangle outside the picture has no handles of its own";
    map.m_nSelectedHotSpot = count + 1;
    EXPECT_EQ(map.GetHandleCount(), 8);
    map.m_nSelectedHotSpot = count + 7; // an index a shorter list left behind
    EXPECT_EQ(map.GetHandleCount(), 8);
    map.DeleteSelectedHotSpot();
    EXPECT_EQ(map.m_arrHotSpots.GetCount(), size_t(count + 3));

    // The editor holds coordinates from a damaged file to its 0 to 9999.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Editor");
    {
        CHotSpotAddRectangleDlg editor(frame, CHotSpotAddRectangleDlg::KindCircle, 10014, "Edit HotSpot");
        editor.SetFrom(map.m_arrHotSpots[count + 2]);
        editor.OnInitDialog();
        ASSERT_TRUE(editor.TransferDataToWindow());
        ASSERT_TRUE(editor.Validate() && editor.TransferDataFromWindow());
        editor.OnOK();
        CHotSpot spot = map.m_arrHotSpots[count + 2];
        editor.CopyTo(spot);
        EXPECT_EQ(spot.m_nLeft, 0);
        EXPECT_EQ(spot.m_nTop, 9999);
        EXPECT_EQ(spot.m_nRadius, 5);
        EXPECT_EQ(spot.m_strURL, "b.html");
    }
    frame->Destroy();
}
