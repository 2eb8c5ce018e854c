// A page's gradient background looks the same in the browser as on the
// canvas at every height and width: pages of 6,040 pixels, top to bottom
// and left to right (as a picture, and as a CSS gradient), with and without
// a narrow layout of another size, and pages centred in a window wider and
// narrower than they are, are published and shot whole in headless
// Chromium, and each pixel read before, at and past the window's width,
// 4,096 pixels and the page's end is the pixel the canvas's painter gives
// that place when the window is scrolled there; beside a centred page the
// window shows what the canvas shows past the page's end.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"
#include "SiteFixture.h"
#include "SiteOperationsHelpers.h"

#include "model/PageBackgroundPainter.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace sitefixture;
using namespace siteops;

namespace
{
// The colour the canvas shows at (x, y) of the page when its window, w x h
// pixels, is scrolled so that the point lies in its middle: the page colour
// first, then the page's background painter, as the canvas paints them.
wxColour CanvasColourAt(const CBriselPage& page, int x, int y, int w, int h)
{
    const wxRect shown(std::max(0, x - w / 2), std::max(0, y - h / 2), w, h);
    wxBitmap bitmap(w, h);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(page.m_colBackground));
        dc.Clear();
        dc.SetDeviceOrigin(-shown.x, -shown.y);
        wxBitmap* tile = nullptr;
        wxSize cell;
        PaintPageBackground(&dc, page, nullptr, shown, tile, cell);
        delete tile;
    }
    const wxImage image = bitmap.ConvertToImage();
    const int ix = x - shown.x, iy = y - shown.y;
    return wxColour(image.GetRed(ix, iy), image.GetGreen(ix, iy), image.GetBlue(ix, iy));
}

wxString Described(const wxColour& colour)
{
    return wxString::Format("(%d, %d, %d)", colour.Red(), colour.Green(), colour.Blue());
}
} // namespace

TEST(PageGradientInBrowser, TheGradientRunsOnceOverThePageAsOnTheCanvasPastFourThousandPixels)
{
    struct SCase
    {
        const char* name;
        int style;       // 1 top to bottom, 0 left to right
        bool css3;       // written as a CSS gradient, not a picture
        wxSize pageSize;
        wxSize narrow;   // the size of a layout for windows up to 480 pixels wide, if any
        int window;      // the width of the browser's window
        bool centred;    // the page is centred in the window
        int along[10];   // places along the gradient that are read
        int across[2];   // and across it
    };
    const wxSize none;
    const SCase cases[] = {
        {"top to bottom", 1, false, {1000, 6040}, none, 1280, false,
         {0, 1, 2000, 4094, 4095, 4096, 4097, 5000, 6039, 6200}, {5, 1200}},
        {"left to right", 0, false, {6040, 700}, none, 1280, false,
         {0, 1, 2000, 4094, 4095, 4096, 4097, 5000, 6039, 6200}, {5, 600}},
        {"left to right in CSS", 0, true, {6040, 700}, none, 1280, false,
         {0, 1, 1279, 1280, 2000, 4095, 4096, 5000, 6039, 6200}, {5, 600}},
        {"top to bottom, narrow layout", 1, false, {1000, 6040}, {480, 3000}, 400, false,
         {0, 1, 1500, 2998, 2999, 3000, 4096, 5000, 6039, 6200}, {5, 390}},
        {"left to right, narrow layout", 0, false, {6040, 700}, {480, 700}, 400, false,
         {0, 1, 240, 478, 479, 480, 1000, 4096, 6039, 6200}, {5, 600}},
        {"left to right in CSS, narrow layout", 0, true, {6040, 700}, {480, 700}, 400, false,
         {0, 1, 240, 478, 479, 480, 1000, 4096, 6039, 6200}, {5, 600}},
        // Centred: the places left of the page (below 0) are the window's
        // beside it.
        {"left to right, centred", 0, false, {1000, 700}, none, 1280, true,
         {-140, -1, 0, 1, 500, 998, 999, 1000, 1001, 1139}, {5, 600}},
        {"left to right, centred in a window an odd number of pixels wider", 0, false, {1000, 700}, none, 1281, true,
         {-140, -1, 0, 1, 500, 998, 999, 1000, 1001, 1139}, {5, 600}},
        {"left to right in CSS, centred", 0, true, {1000, 700}, none, 1280, true,
         {-140, -1, 0, 1, 500, 998, 999, 1000, 1001, 1139}, {5, 600}},
        {"left to right, centred in a narrower window", 0, false, {6040, 700}, none, 1280, true,
         {0, 1, 2000, 4094, 4095, 4096, 4097, 5000, 6039, 6200}, {5, 600}},
        {"left to right, centred, narrow layout", 0, false, {1000, 700}, {300, 700}, 400, true,
         {-50, -1, 0, 1, 150, 298, 299, 300, 301, 349}, {5, 600}},
        {"top to bottom, centred", 1, false, {1000, 6040}, none, 1280, true,
         {0, 1, 2000, 4094, 4095, 4096, 4097, 5000, 6039, 6200}, {-140, 1139}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        testutil::CTempDir configFolder;
        CConfigGuard config(configFolder.Path());
        CBriselDoc doc;
        doc.m_bUseCSS3Gradients = c.css3;
        CBriselPageItem* index = AddPage(doc, nullptr, "index", 1);
        CBriselPage& page = index->m_Page;
        page.m_bCenterInBrowser = c.centred;
        page.m_sizePage = c.pageSize;
        page.m_nBackgroundMode = 2;
        page.m_nGradientStyle = c.style;
        page.m_colGradient = wxColour(10, 20, 120);
        page.m_colBackground = wxColour(250, 240, 230);
        // A box 200 pixels past the page's end makes the published page
        // longer than the page: past it the page colour shows.
        const bool down = c.style == 1;
        const wxRect corner = down ? wxRect(c.pageSize.x - 10, c.pageSize.y + 190, 10, 10)
                                   : wxRect(c.pageSize.x + 190, c.pageSize.y - 10, 10, 10);
        CTestBoxObject* box = AddBox(doc, index, "Corner", corner);
        if (c.narrow != none)
        {
            CBreakPoint narrow = NarrowLayout(page);
            narrow.m_nPageWidth = c.narrow.x;
            narrow.m_nPageHeight = c.narrow.y;
            narrow.AddObject(box->m_nObjectID, true, corner);
            page.m_arrBreakPoints.Add(narrow);
        }
        page.SetHtmlModified(true);
        page.SetAssetsModified(true);

        testutil::CTempDir published;
        CFakeHandOff handOff;
        handOff.m_onFolder = [&](const wxString& written) { wxCopyDir(written, published.Path()); };
        CPublishChoice choice;
        choice.m_nScope = 0;
        wxString error;
        ASSERT_TRUE(doc.PublishSite(choice, handOff, error)) << error;

        const sitecheck::CValidation validation = sitecheck::ValidateHtml(published.Path(), {"index.html"});
        ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
        EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

        // The page's whole picture and where the page stands in it: its
        // corner box stands where the canvas places it from the page's left.
        const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/html";
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        sitecheck::CPageRequest request;
        request.m_strPage = "index.html";
        request.m_arrElementIds = {"Corner"};
        request.m_nWindowWidth = c.window;
        request.m_strShot = folder + "/gradient-" + (c.style == 1 ? "down" : "across") + (c.css3 ? "-css" : "") +
                            (c.narrow != none ? "-narrow" : "") +
                            (c.centred ? wxString::Format("-centred-%d", c.window) : wxString()) + ".png";
        const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(published.Path(), {request});
        ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
        const sitecheck::CPageReport* report = check.Find("index.html");
        ASSERT_NE(report, nullptr);
        ASSERT_TRUE(report->HasBox("Corner"));
        wxImage shot;
        ASSERT_TRUE(shot.LoadFile(request.m_strShot, wxBITMAP_TYPE_PNG));
        ASSERT_GE(down ? shot.GetHeight() : shot.GetWidth(), (down ? c.pageSize.y : c.pageSize.x) + 200);

        // The canvas shows the narrow layout in the page's size for it.
        if (c.narrow != none)
            page.m_sizePage = c.narrow;
        // A centred page stands half the room beside it from the window's
        // left, in the middle of a pixel when that room is odd: the browser
        // draws it and its gradient from the next.
        const double reported = report->m_mapBoxes.at("Corner").m_dLeft - corner.x;
        EXPECT_NEAR(reported, c.centred ? std::max(0.0, (c.window - page.m_sizePage.x) / 2.0) : 0.0, 0.01);
        const int left = static_cast<int>(std::lround(reported));
        wxString differing;
        for (const int along : c.along)
        {
            for (const int across : c.across)
            {
                const int x = down ? across : along, y = down ? along : across;
                // Beside a centred page the window shows what the canvas
                // shows past the page's end.
                const wxColour canvas = CanvasColourAt(page, x < 0 ? page.m_sizePage.x + 10 : x, y, c.window, 800);
                const int bx = left + x;
                ASSERT_TRUE(bx >= 0 && bx < shot.GetWidth() && y < shot.GetHeight()) << x << ", " << y;
                const wxColour browser(shot.GetRed(bx, y), shot.GetGreen(bx, y), shot.GetBlue(bx, y));
                // The browser mixes a CSS gradient's colours itself, at the
                // middle of each pixel, and scales the picture to a layout's
                // size: within a step or two of the canvas's mix.
                const int allowed = c.css3 || c.narrow != none ? 2 : 0;
                if (std::abs(canvas.Red() - browser.Red()) > allowed ||
                    std::abs(canvas.Green() - browser.Green()) > allowed ||
                    std::abs(canvas.Blue() - browser.Blue()) > allowed)
                    differing << wxString::Format("  at (%d, %d), shot (%d, %d): canvas ", x, y, bx, y)
                              << Described(canvas)
                              << ", browser " << Described(browser) << "\n";
            }
        }
        EXPECT_TRUE(differing.empty()) << "The gradient differs from the canvas:\n" << differing;
    }
}
