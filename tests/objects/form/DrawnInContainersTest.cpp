// Objects inside containers are drawn on the canvas of the real main window
// where the published page shows them in Chromium: a merged object inside a
// form and inside a layer (its members keep their page places, a drawn
// member its points), and a polygon inside a form inside a form (its points
// are page coordinates).
// The canvas is read from the screen; the window is saved under
// build/artifacts/containers/.
#include "tests/walks/KindInWindowSite.h"

#include "common/PixelDifferences.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "common/WaitFor.h"
#include "objects/drawing/DrawPolygon.h"
#include "objects/form/WebForm.h"
#include "objects/layer/WebLayer.h"
#include "objects/master/WebMergedObject.h"
#include "objects/shape/WebShape.h"

using DrawnInContainers = KindInTheWindow;

TEST_F(DrawnInContainers, MergedObjectsAndPolygonsAreDrawnWherePublished)
{
    CCloseProject close{m_manager};
    GetAppSettings().m_bShowOutlines = false;
    CBriselPage& page = m_item->m_Page;
    page.m_colBackground = *wxWHITE;
    page.m_nDocType = 3;
    auto add = [this](CBriselObject* object, CBriselObject* container) {
        m_project->Add(m_item, object);
        object->m_pView = m_view;
        if (CWebForm* form = wxDynamicCast(container, CWebForm))
        {
            object->m_nContainerID = form->m_nObjectID;
            form->m_arrChildIDs.push_back(object->m_nObjectID);
        }
        return object;
    };
    // A polygon of the rectangle filled with colour, its points page
    // coordinates.
    auto polygonOf = [&](const wxRect& rect, const wxColour& colour) {
        CDrawPolygon* polygon = new CDrawPolygon(rect);
        polygon->m_arrPoints = {rect.GetTopLeft(), rect.GetTopRight() + wxPoint(1, 0),
                                rect.GetBottomRight() + wxPoint(1, 1), rect.GetBottomLeft() + wxPoint(0, 1)};
        polygon->m_colFill = colour;
        polygon->m_nBorderWidth = 0;
        return polygon;
    };
    // A merged object of one shape or polygon filled with colour, its
    // member at its page place.
    auto merged = [&](const wxRect& rect, const wxColour& colour, CBriselObject* container, bool drawn) {
        CBriselObject* member = nullptr;
        if (drawn)
            member = polygonOf(rect, colour);
        else
        {
            CWebShape* shape = new CWebShape(rect);
            shape->m_colFill = colour;
            shape->m_nShapeBorderWidth = 0;
            member = shape;
        }
        member->m_pDoc = m_project;
        member->m_pPageItem = m_item;
        CWebMergedObject* object = new CWebMergedObject;
        object->m_rect = rect;
        object->m_lstObjects.push_back(member);
        return add(object, container);
    };
    const wxColour red(255, 0, 0), blue(0, 0, 255), green(0, 160, 0), orange(255, 128, 0);
    CWebForm* form = static_cast<CWebForm*>(add(new CWebForm(wxRect(20, 20, 250, 200)), nullptr));
    CBriselObject* inForm = merged(wxRect(80, 90, 60, 40), red, form, false);
    CBriselObject* drawnInForm = merged(wxRect(160, 150, 50, 30), orange, form, true);
    CWebLayer* layer = static_cast<CWebLayer*>(add(new CWebLayer(wxRect(300, 20, 250, 200)), nullptr));
    CBriselObject* inLayer = merged(wxRect(380, 100, 50, 50), blue, layer, false);
    CWebForm* outer = static_cast<CWebForm*>(add(new CWebForm(wxRect(20, 260, 400, 280)), nullptr));
    CWebForm* inner = static_cast<CWebForm*>(add(new CWebForm(wxRect(60, 300, 300, 220)), outer));
    CDrawPolygon* polygon = polygonOf(wxRect(150, 360, 100, 80), green);
    add(polygon, inner);
    m_view->Select(nullptr, false);
    m_view->OnUpdate(nullptr);
    FlushIdle();

    // The canvas as the screen shows it, in page coordinates: read again
    // until every colour is there (a busy machine may show the screen
    // before the paint has reached it); one never drawn is told below.
    CBriselCanvas* canvas = m_frame->GetCanvas();
    canvas->Refresh();
    canvas->Update();
    FlushIdle();
    wxImage shown;
    const auto readScreen = [&] {
        shown = testutil::ScreenPixels(wxRect(canvas->ClientToScreen(wxPoint(0, 0)), canvas->GetClientSize()));
        if (!shown.IsOk())
            return false;
        for (const wxColour& colour : {red, orange, blue, green})
            if (testutil::ExtentOf(shown, colour, 24).IsEmpty())
                return false;
        return true;
    };
    testutil::WaitFor(readScreen, 20000);
    ASSERT_TRUE(shown.IsOk());
    testutil::SaveScreenshot(m_frame, "containers", "merged-and-polygon-in-containers");
    wxPoint pageOrigin(0, 0);
    m_view->DocToClient(pageOrigin);

    testutil::CTempDir folder;
    m_project->GeneratePage(nullptr, m_item, false, 0, folder.Path(), false);
    const struct
    {
        CBriselObject* object;
        wxColour colour;
    } cases[] = {{inForm, red}, {drawnInForm, orange}, {inLayer, blue}, {polygon, green}};
    std::vector<wxString> ids;
    for (const auto& c : cases)
        ids.push_back(c.object->m_strID);
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(folder.Path(), {{"index.html", ids}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    const sitecheck::CPageReport* report = check.Find("index.html");
    ASSERT_NE(report, nullptr);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.object->m_strID.utf8_string());
        ASSERT_TRUE(report->HasBox(c.object->m_strID));
        const sitecheck::CElementBox& published = report->m_mapBoxes.at(c.object->m_strID);
        wxRect drawn = testutil::ExtentOf(shown, c.colour, 24);
        if (drawn.IsEmpty())
        {
            ADD_FAILURE() << "not drawn on the canvas";
            continue;
        }
        drawn.Offset(-pageOrigin.x, -pageOrigin.y);
        EXPECT_NEAR(drawn.x, published.m_dLeft, 2);
        EXPECT_NEAR(drawn.y, published.m_dTop, 2);
        EXPECT_NEAR(drawn.width, published.m_dWidth, 2);
        EXPECT_NEAR(drawn.height, published.m_dHeight, 2);
    }
}
