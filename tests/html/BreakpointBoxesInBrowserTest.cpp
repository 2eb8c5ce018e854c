// Kinds whose published box must stand on the rectangle the designer gives
// them, in the default layout and in a layout for windows up to 480 pixels
// wide: each kind on a page of its own (its descriptor's set-up, the size
// and place of the table), published and loaded in headless Chromium at
// 1280 and at 480 pixels, where the box of its outermost element must lie
// within a pixel of the rectangle the canvas shows it at in that layout.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "SiteFixture.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "model/BreakPoint.h"
#include "objects/KindRegistry.h"
#include "objects/carousel/WebCarousel.h"
#include "objects/form/WebButton.h"
#include "objects/layer/WebLayer.h"

#include "common/UserThemes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace sitecheck;

namespace
{
struct SKindCase
{
    const char* className;
    int toolId; // the tool that makes it, where the class has several; else 0
    bool wrapped; // the outermost element is the "bz_" wrapper
    wxRect desktop;
    wxRect narrow;
    // Where the canvas draws the kind's own element inside its wrapper,
    // where that is a part of the box only (a slider's track in the middle
    // of its handle's height); the wrapper still takes the whole box.
    wxRect desktopPart = wxRect();
    wxRect narrowPart = wxRect();
};

const SKindCase kCases[] = {
    {"CWebCarousel", 0, true, wxRect(20, 30, 600, 300), wxRect(10, 40, 460, 230)},
    {"CWebMenuBar", 0, true, wxRect(20, 30, 930, 24), wxRect(10, 40, 460, 24)},
    {"CWebMegaMenu", 0, true, wxRect(20, 30, 930, 40), wxRect(10, 40, 460, 40)},
    {"CWebCssMenu", 0, true, wxRect(20, 30, 600, 30), wxRect(10, 40, 460, 30)},
    {"CWebTextMenu", 0, false, wxRect(20, 30, 600, 20), wxRect(10, 40, 460, 20)},
    {"CWebTabMenu", 0, true, wxRect(20, 30, 600, 30), wxRect(10, 40, 460, 30)},
    {"CWebNewsViewer", 0, false, wxRect(20, 30, 600, 100), wxRect(10, 40, 460, 120)},
    {"CWebjQueryTabs", 0, false, wxRect(20, 30, 600, 300), wxRect(10, 40, 460, 250)},
    {"CWebjQueryProgressbar", 0, false, wxRect(20, 30, 600, 30), wxRect(10, 40, 460, 24)},
    {"CWebButton", CWebButton::CheckboxToolId, false, wxRect(20, 30, 20, 20), wxRect(10, 40, 20, 20)},
    {"CWebButton", CWebButton::RadioToolId, false, wxRect(20, 30, 20, 20), wxRect(10, 40, 20, 20)},
    {"CWebNavigationBar", 0, false, wxRect(20, 30, 124, 132), wxRect(10, 40, 124, 132)},
    {"CWebjQueryMenu", 0, true, wxRect(20, 30, 220, 150), wxRect(10, 40, 200, 150)},
    {"CWebGoMenu", 0, true, wxRect(20, 30, 170, 25), wxRect(10, 40, 160, 25)},
    {"CZizUvudizaAdmin", 0, false, wxRect(20, 30, 600, 200), wxRect(10, 40, 460, 200)},
    // A track of 14 pixels and a border of one in a handle of 20.
    {"CWebjQuerySlider", 0, true, wxRect(20, 30, 600, 20), wxRect(10, 40, 460, 20), wxRect(20, 32, 600, 16),
     wxRect(10, 42, 460, 16)},
};

wxString PageName(const SKindCase& c)
{
    return wxString::FromUTF8(c.className).Lower() + (c.toolId ? wxString::Format("%d", c.toolId) : wxString());
}

// The themes the jQuery UI kinds link, in a data folder of the test's own.
using CThemes = testutil::CUserThemes;

::testing::AssertionResult Covers(const CPageReport& report, const wxString& id, const wxRect& rect)
{
    const auto found = report.m_mapBoxes.find(id);
    if (found == report.m_mapBoxes.end())
        return ::testing::AssertionFailure() << "no box for " << id.utf8_string();
    const CElementBox& box = found->second;
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1.0; };
    if (near(box.m_dLeft, rect.x) && near(box.m_dTop, rect.y) && near(box.m_dWidth, rect.width) &&
        near(box.m_dHeight, rect.height))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << id.utf8_string() << " at " << report.m_nWindowWidth << " px is at ("
                                         << box.m_dLeft << ", " << box.m_dTop << ") " << box.m_dWidth << " x "
                                         << box.m_dHeight << ", designed at (" << rect.x << ", " << rect.y << ") "
                                         << rect.width << " x " << rect.height;
}
} // namespace

TEST(BreakpointBoxesInBrowser, EachKindStandsOnItsRectangleInBothLayouts)
{
    CThemes themes;
    testutil::CTempDir out;
    std::vector<CPageRequest> requests;
    std::vector<std::unique_ptr<CBriselDoc>> docs;
    std::vector<wxString> ids;
    std::vector<wxString> names;
    // Objects inside a kind's box, each moved with it in the narrow layout:
    // the page, the element and its two rectangles.
    struct SInner
    {
        wxString page;
        wxString id;
        wxRect desktop;
        wxRect narrow;
    };
    std::vector<SInner> inner;
    for (const SKindCase& c : kCases)
    {
        SCOPED_TRACE(c.className);
        docs.push_back(std::make_unique<CBriselDoc>());
        CBriselDoc& doc = *docs.back();
        doc.m_arrStyles.DoEmpty();
        doc.m_arrHyperLinkStyles.DoEmpty();
        const wxString page = PageName(c);
        CBriselPageItem* item = sitefixture::AddPage(doc, nullptr, page, 1);
        item->m_Page.m_bCenterInBrowser = false;
        const CKindDescriptor* kind =
            c.toolId ? CKindRegistry::FindByToolId(c.toolId) : CKindRegistry::FindByClassName(c.className);
        ASSERT_TRUE(kind && CKindRegistry::GetClass(*kind));
        CBriselObject* object = dynamic_cast<CBriselObject*>(CKindRegistry::GetClass(*kind)->CreateObject());
        ASSERT_TRUE(object);
        object->m_rect = c.desktop;
        if (kind->setUp)
            kind->setUp(object, &doc, item);
        doc.Add(item, object);
        object->m_rect = c.desktop;

        CBriselPage& layouts = item->m_Page;
        CBreakPoint narrow = sitefixture::NarrowLayout(layouts);
        narrow.AddObject(object->m_nObjectID, true, c.narrow);
        if (CWebCarousel* carousel = wxDynamicCast(object, CWebCarousel))
        {
            // A layer on each of two panels, where the canvas keeps it when
            // the carousel moves.
            carousel->m_nPageCount = 2;
            for (int panel = 0; panel < 2; ++panel)
            {
                const wxRect at(c.desktop.x + 40 + 30 * panel, c.desktop.y + 60, 120, 80);
                CWebLayer* child = new CWebLayer(at);
                doc.Add(item, child);
                child->m_strID = wxString::Format("Slide%d", panel + 1);
                child->m_nFillType = FillSolid;
                child->m_colFill = panel == 0 ? *wxRED : *wxBLUE;
                child->m_nContainerID = carousel->m_nObjectID;
                carousel->SelectPage(panel);
                carousel->AddObject(child->m_nObjectID);
                const wxRect moved(at.x + c.narrow.x - c.desktop.x, at.y + c.narrow.y - c.desktop.y, 120, 80);
                narrow.AddObject(child->m_nObjectID, true, moved);
                if (panel == 0)
                    inner.push_back({page + ".html", child->m_strID, at, moved});
            }
            carousel->SelectPage(0);
        }
        layouts.m_arrBreakPoints.Add(narrow);
        doc.GeneratePage(nullptr, item, true, 0, out.Path(), false);
        EXPECT_TRUE(doc.m_arrGenerationErrors.IsEmpty()) << wxJoin(doc.m_arrGenerationErrors, '\n');

        const wxString id = (c.wrapped ? "bz_" : "") + object->m_strID;
        ids.push_back(id);
        names.push_back(object->m_strID);
        for (int width : {1280, 480})
        {
            CPageRequest request{page + ".html", {id}};
            if (!c.desktopPart.IsEmpty())
                request.m_arrElementIds.push_back(object->m_strID);
            for (const SInner& in : inner)
                if (in.page == page + ".html")
                    request.m_arrElementIds.push_back(in.id);
            request.m_nWindowWidth = width;
            requests.push_back(request);
        }
    }
    const CBrowserCheck check = CheckInBrowser(out.Path(), requests);
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    for (size_t i = 0; i < std::size(kCases); ++i)
    {
        const SKindCase& c = kCases[i];
        SCOPED_TRACE(c.className);
        const wxString page = PageName(c) + ".html";
        for (int width : {1280, 480})
        {
            const CPageReport* report = check.Find(page, width);
            ASSERT_TRUE(report);
            EXPECT_TRUE(PageIsClean(*report));
            EXPECT_TRUE(Covers(*report, ids[i], width == 480 ? c.narrow : c.desktop));
            const wxRect part = width == 480 ? c.narrowPart : c.desktopPart;
            if (!part.IsEmpty())
            {
                EXPECT_TRUE(Covers(*report, names[i], part));
            }
            EXPECT_LE(report->m_dPageWidth, width) << "the page scrolls sideways";
            for (const SInner& in : inner)
            {
                if (in.page == page)
                {
                    EXPECT_TRUE(Covers(*report, in.id, width == 480 ? in.narrow : in.desktop));
                }
            }
        }
    }
}
