// Menus sized to a narrow layout whose items need more room than it gives:
// each kind is sized as the canvas sizes it in the layout for windows up to
// 480 pixels wide, published and loaded in headless Chromium in a window of
// that width, where the page must not scroll sideways and the menu must lie
// inside the window.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "SiteFixture.h"

#include "model/BreakPoint.h"
#include "objects/KindRegistry.h"

#include "common/UserThemes.h"
#include "objects/ObjectTestPage.h"


#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace sitecheck;

namespace narrowmenus
{
// The menu kinds.
const char* const kMenus[] = {"CWebMenuBar",  "CWebTabMenu",    "CWebCssMenu", "CWebTextMenu",      "CWebMegaMenu",
                              "CWebjQueryMenu", "CWebGoMenu",   "CWebNavigationBar", "CWebSlideMenu", "CWebPanelMenu"};
} // namespace narrowmenus

using namespace narrowmenus;

TEST(NarrowMenusInBrowser, AMenuWiderThanItsLayoutNeverWidensThePage)
{
    testutil::CUserThemes themes;
    testutil::CTempDir out;
    std::vector<std::unique_ptr<CBriselDoc>> docs;
    std::vector<CPageRequest> requests;
    std::vector<wxString> ids;
    for (const char* menu : kMenus)
    {
        SCOPED_TRACE(menu);
        docs.push_back(std::make_unique<CBriselDoc>());
        CBriselDoc& doc = *docs.back();
        const wxString page = wxString::FromUTF8(menu).Lower();
        CBriselPageItem* item = sitefixture::AddPage(doc, nullptr, page, 1);
        item->m_Page.m_bCenterInBrowser = false;
        const CKindDescriptor* kind = CKindRegistry::FindByClassName(menu);
        ASSERT_TRUE(kind && CKindRegistry::GetClass(*kind));
        CBriselObject* object = dynamic_cast<CBriselObject*>(CKindRegistry::GetClass(*kind)->CreateObject());
        ASSERT_TRUE(object);
        const wxRect desktop(20, 30, kind->width, kind->height);
        object->m_rect = desktop;
        if (kind->setUp)
            kind->setUp(object, &doc, item);
        doc.Add(item, object);
        object->MoveTo(wxRect(20, 30, 1, 1), objecttest::FakeView());
        const wxRect needed = object->m_rect;

        CBriselPage& layouts = item->m_Page;
        CBreakPoint narrow = sitefixture::NarrowLayout(layouts);
        narrow.AddObject(object->m_nObjectID, true, needed);
        layouts.m_arrBreakPoints.Add(narrow);
        layouts.SelectBreakpoint(0);
        // The user moves the menu to where half its items reach beyond the
        // layout's right edge, and sizes it to the room left.
        const int x = std::max(10, 470 - needed.width / 2);
        object->MoveTo(wxRect(x, 40, 470 - x, needed.height), objecttest::FakeView());
        const wxRect fitted = object->m_rect;
        layouts.SelectBreakpoint(-1);
        EXPECT_LE(fitted.GetRight(), 479) << "the canvas widens the menu beyond the layout";

        doc.GeneratePage(nullptr, item, true, 0, out.Path(), false);
        EXPECT_TRUE(doc.m_arrGenerationErrors.IsEmpty()) << wxJoin(doc.m_arrGenerationErrors, '\n');
        const wxString id = (object->UseDIV() ? "bz_" : "") + object->m_strID;
        ids.push_back(id);
        CPageRequest request{page + ".html", {id}};
        request.m_nWindowWidth = 480;
        requests.push_back(request);
    }
    const CBrowserCheck check = CheckInBrowser(out.Path(), requests);
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    for (size_t i = 0; i < std::size(kMenus); ++i)
    {
        SCOPED_TRACE(kMenus[i]);
        const CPageReport* report = check.Find(requests[i].m_strPage, 480);
        ASSERT_TRUE(report);
        EXPECT_TRUE(PageIsClean(*report));
        EXPECT_LE(report->m_dPageWidth, 480) << "the page scrolls sideways";
        ASSERT_TRUE(report->HasBox(ids[i]));
        const CElementBox& box = report->m_mapBoxes.at(ids[i]);
        EXPECT_LE(box.m_dLeft + box.m_dWidth, 480);
    }
}
