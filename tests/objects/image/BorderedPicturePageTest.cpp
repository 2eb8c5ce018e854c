// A picture with a border in a published page: the picture and its wrapper
// both take the box the canvas shows, the border drawn inside it, in the
// page's own layout and in a narrow one.
#include "ImageTestSite.h"

#include "common/SiteCheck.h"
#include "model/BreakPoint.h"

#include <gtest/gtest.h>

using namespace imagetest;
using namespace sitecheck;

// Publishes three pictures on one page, loads it in a browser at two window widths and measures
// each picture and its "bz_" wrapper. One case table supplies the designed boxes, the breakpoint's
// boxes and the expected results, so a new row is tested in both layouts.
TEST(BorderedPicturePage, ThePictureAndItsWrapperTakeTheDesignedBox)
{
    testutil::CTempDir project;
    ASSERT_TRUE(Ramp(60, 40).SaveFile(project.File("ramp.png"), wxBITMAP_TYPE_PNG));
    CBriselDoc doc;
    doc.m_strProjectPath = project.File("site.brs");
    CBriselPageItem* home = AddPage(doc, "index", 0);
    // The expected x values are page coordinates; centring the page in a wider window would shift
    // them.
    home->m_Page.m_bCenterInBrowser = false;
    const struct
    {
        const char* id;
        // The border must not enlarge the box: Thick stays 120 by 90 on the desktop, leaving 100
        // by 70 inside its 10 pixel border.
        int border;
        wxRect desktop;
        wxRect narrow;
    } cases[] = {
        {"Framed", 3, wxRect(40, 30, 180, 100), wxRect(10, 20, 180, 100)},
        {"Thick", 10, wxRect(300, 30, 120, 90), wxRect(10, 200, 200, 150)},
        {"Plain", 0, wxRect(40, 200, 100, 50), wxRect(10, 400, 100, 50)},
    };
    CBreakPoint narrow;
    narrow.m_nMaxWidth = 480;
    narrow.m_nPageWidth = 480;
    narrow.m_nPageHeight = 600;
    for (const auto& c : cases)
    {
        CWebImage* picture = new CWebImage(c.desktop);
        doc.Add(home, picture);
        picture->m_strID = c.id;
        picture->m_strFileName = project.File("ramp.png");
        picture->m_nBorderWidth = c.border;
        picture->m_colBorder = wxColour(200, 30, 30);
        // The narrow layout refers to the picture by its object number, not by the id used in the
        // HTML.
        narrow.AddObject(picture->m_nObjectID, true, c.narrow);
    }
    home->m_Page.m_bBreakpointsEnabled = true;
    home->m_Page.m_arrBreakPoints.Add(narrow);
    testutil::CTempDir site;
    doc.GeneratePage(nullptr, home, true, 0, site.Path(), false);
    // Not fatal, so the browser measurements are still reported alongside any generation errors.
    EXPECT_TRUE(doc.m_arrGenerationErrors.IsEmpty()) << wxJoin(doc.m_arrGenerationErrors, '\n');

    std::vector<CPageRequest> requests;
    for (int width : {1280, 480})
    {
        CPageRequest request{"index.html", {}};
        for (const auto& c : cases)
        {
            request.m_arrElementIds.push_back(c.id);
            request.m_arrElementIds.push_back(wxString("bz_") + c.id);
        }
        request.m_nWindowWidth = width;
        requests.push_back(request);
    }
    const CBrowserCheck check = CheckInBrowser(site.Path(), requests);
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    for (int width : {1280, 480})
    {
        const CPageReport* report = check.Find("index.html", width);
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(PageIsClean(*report));
        for (const auto& c : cases)
        {
            // A window of 480 equals m_nMaxWidth, so the limit itself must select the narrow
            // layout: Framed moves from 40, 30 to 10, 20.
            const wxRect& box = width == 480 ? c.narrow : c.desktop;
            for (const wxString& id : {wxString(c.id), wxString("bz_") + c.id})
                EXPECT_TRUE(ElementIsAt(*report, id, box.x, box.y, box.width, box.height)) << width;
        }
    }
}
