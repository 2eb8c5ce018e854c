// A site of carousels published through the real generator: a page per mode,
// custom and built-in pictures, panel events, two carousels with different
// icons on one page and a page with a breakpoint. Every page passes the Nu
// Html Checker and loads in headless Chromium on each jQuery version
// without console errors or failed requests, with the children at their
// boxes; each mode's carousel is saved as a picture for a reviewer.
#include "CarouselTestSite.h"

#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"

#include "model/EventEx.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdlib>

using carouseltest::CCarouselSite;
using carouseltest::Joined;
using carouseltest::Lines;

namespace
{
// A picture of a colour, saved as PNG.
wxString Picture(const testutil::CTempDir& dir, const wxString& name, int width, int height, const wxColour& colour)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    const wxString path = dir.File(name);
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}

// The site on a jQuery version: a page per mode (modeN.html), with custom
// pictures on mode 3, no icons on mode 6, a second carousel on mode 0, and a
// page with a breakpoint; the pages and what the browser check asks of them.
struct SPublished
{
    std::vector<wxString> pages;
    std::vector<sitecheck::CPageRequest> requests;
};

SPublished Publish(int jquery, const testutil::CTempDir& pictures, const wxString& folder)
{
    const wxString previous = Picture(pictures, "my back.png", 24, 40, wxColour(0, 120, 200));
    const wxString next = Picture(pictures, "my-next.png", 24, 40, wxColour(0, 200, 120));
    const wxString dot = Picture(pictures, "dot.png", 10, 10, wxColour(180, 180, 180));
    const wxString dotOn = Picture(pictures, "dot-on.png", 10, 10, wxColour(20, 20, 20));
    SPublished published;
    std::vector<sitecheck::CPageRequest>& requests = published.requests;
    std::vector<wxString>& pages = published.pages;
    for (int mode = 0; mode < CWebCarousel::ModeCount; ++mode)
    {
        const wxString name = wxString::Format("mode%d", mode);
        CCarouselSite site(3, jquery, name);
        CWebCarousel& c = *site.carousel;
        c.m_nSlideMode = mode;
        c.m_nCarouselEasing = mode % 3 == 0 ? 0 : mode % 3 == 1 ? 2 : 27;
        if (mode == 3)
        {
            c.m_strPreviousImage = previous;
            c.m_strNextImage = next;
            c.m_nPaginationMode = 2;
            c.m_strImageDefault = dot;
            c.m_strImageActive = dotOn;
        }
        if (mode == 6)
            c.m_nPaginationMode = 0;
        CWebLayer* shown = new CWebLayer(wxRect(600, 60, 50, 50));
        site.doc.Add(site.item, shown);
        shown->m_strID = "ShownBySecond";
        shown->m_bVisible = false;
        CEventEx event;
        event.m_strEvent = "activate [02]";
        event.m_nAction = CEventEx::ActionShow;
        event.m_strTarget = "ShownBySecond";
        c.m_arrEvents.Add(event);
        if (mode >= 5)
        {
            // An action written for a carousel, aimed at one of the effects script.
            CEventEx step;
            step.m_strEvent = "activate [03]";
            step.m_nAction = CEventEx::ActionSlideShowNext;
            step.m_strTarget = "Carousel1";
            c.m_arrEvents.Add(step);
        }
        if (mode == 0)
        {
            // A second carousel with icons of its own.
            CWebCarousel* other = site.AddCarousel("main-carousel", wxRect(50, 400, 300, 200), 2);
            other->m_nIconSize = 8;
            other->m_colIcon = wxColour(255, 0, 0);
            other->m_nSlideMode = 5;
        }
        site.doc.GeneratePage(nullptr, site.item, true, 0, folder, false);
        EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << wxJoin(site.doc.m_arrGenerationErrors, '\n');
        pages.push_back(name + ".html");
        requests.push_back({name + ".html", {"Carousel1", "Carousel1Panel1", "bz_Carousel1"}});
    }
    {
        CCarouselSite site(2, jquery, "breakpoint");
        CBreakPoint narrow;
        narrow.m_nMaxWidth = 480;
        narrow.m_nPageWidth = 480;
        site.item->m_Page.m_arrBreakPoints.Add(narrow);
        site.doc.GeneratePage(nullptr, site.item, true, 0, folder, false);
        pages.push_back("breakpoint.html");
        sitecheck::CPageRequest small{"breakpoint.html", {"Carousel1"}};
        small.m_nWindowWidth = 400;
        requests.push_back(small);
    }
    return published;
}
} // namespace

// One site per jQuery version, so that the long checks spread over the cores.
class CarouselSite : public ::testing::TestWithParam<int>
{
};

INSTANTIATE_TEST_SUITE_P(JQueries, CarouselSite, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "jquery" + std::to_string(info.param);
                         });

TEST_P(CarouselSite, EveryModeAndSettingPublishesCleanPagesOnEveryJQuery)
{
    testutil::CTempDir pictures;
    const wxString artifacts = wxString(BRISEL_ARTIFACTS_DIR) + "/carousel";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);

    for (int jquery = GetParam(), last = GetParam(); jquery <= last; ++jquery)
    {
        SCOPED_TRACE(jquery);
        testutil::CTempDir out;
        const SPublished published = Publish(jquery, pictures, out.Path());
        const std::vector<wxString>& pages = published.pages;
        const std::vector<sitecheck::CPageRequest>& requests = published.requests;
        EXPECT_TRUE(wxFileExists(out.File("images/page_default_8_FF0000_000000.png"))) << "the second carousel's icons";
        EXPECT_TRUE(wxFileExists(out.File("images/page_default.png")));
        EXPECT_TRUE(wxFileExists(out.File("images/my-next.png")));

        if (jquery == 1)
        {
            const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), pages);
            ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
            EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
        }

        const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(out.Path(), requests);
        ASSERT_TRUE(check.m_bRan) << check.m_strError;
        ASSERT_EQ(check.m_arrPages.size(), requests.size());
        for (size_t i = 0; i < check.m_arrPages.size(); ++i)
        {
            const sitecheck::CPageReport& report = check.m_arrPages[i];
            SCOPED_TRACE(report.m_strPage.utf8_string());
            EXPECT_TRUE(sitecheck::PageIsClean(report));
            if (i < CWebCarousel::ModeCount)
            {
                // The wrapper at the carousel's box and the first panel's child at its own.
                EXPECT_TRUE(sitecheck::ElementIsAt(report, "bz_Carousel1", 50, 60, 400, 300));
                EXPECT_TRUE(sitecheck::ElementIsAt(report, "Carousel1Panel1", 90, 120, 120, 80));
            }
        }

        // A visitor's clicks: next, back, the third icon, Enter on the back
        // link, on a held clock that the steps move on (drive-carousel.js).
        const wxString state = "$('#Carousel1').data('carousel').current+','+$('#ShownBySecond').css('visibility')";
        const std::vector<wxString> args{out.Path(), "mode0.html", "1", "400:" + state,
                                         "submit:#Carousel1_next a", "1400:" + state,
                                         "submit:#Carousel1_back a", "1400:" + state,
                                         "submit:#bz_Carousel1 .pagination a:nth-child(3)", "1400:" + state,
                                         "press:#Carousel1_back a=Enter", "900:" + state,
                                         "shot:page=" + artifacts + wxString::Format("/clicked-jquery%d.png", jquery)};
        wxArrayString lines;
        wxString error;
        ASSERT_TRUE(sitecheck::RunTool("drive-carousel.js", args, lines, error)) << error.utf8_string() << Joined(lines);
        EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
        std::vector<wxString> evals;
        for (const wxString& step : Lines(lines, "STEP"))
            if (!step.StartsWith("0\t\"submit:") && !step.StartsWith("0\t\"press:") &&
                !step.StartsWith("0\t\"shot:") && !step.StartsWith("0\t\"load:"))
                evals.push_back(step.AfterFirst('\t'));
        ASSERT_EQ(evals.size(), 5u) << Joined(lines);
        EXPECT_EQ(evals[0], "\"0,hidden\"");
        EXPECT_EQ(evals[1], "\"1,visible\"") << "the second panel's event";
        EXPECT_EQ(evals[2], "\"0,visible\"");
        EXPECT_EQ(evals[3], "\"2,visible\"");
        EXPECT_EQ(evals[4], "\"1,visible\"") << "Enter on the back link";
    }
}

// Each mode's carousel on jQuery 1 as a visitor first sees it, saved for a
// reviewer, the pages of a group of ten modes in one run of the browser
// (cases of their own, so that they run beside the browser checks of the
// site).
class CarouselSitePictures : public ::testing::TestWithParam<int>
{
};

INSTANTIATE_TEST_SUITE_P(Modes, CarouselSitePictures, ::testing::Range(0, int(CWebCarousel::ModeCount), 10),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "from" + std::to_string(info.param);
                         });

TEST_P(CarouselSitePictures, EachModeIsSavedAsAVisitorFirstSeesIt)
{
    testutil::CTempDir pictures;
    testutil::CTempDir out;
    Publish(1, pictures, out.Path());
    const wxString artifacts = wxString(BRISEL_ARTIFACTS_DIR) + "/carousel";
    const int first = GetParam();
    const int last = std::min(first + 10, static_cast<int>(CWebCarousel::ModeCount));
    std::vector<wxString> args{out.Path(), wxString::Format("mode%d.html", first), "1"};
    for (int mode = first; mode < last; ++mode)
    {
        const wxString folder = artifacts + wxString::Format("/mode%d", mode);
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        if (mode > first)
            args.push_back(wxString::Format("load:mode%d.html", mode));
        args.push_back("shot:#bz_Carousel1=" + folder + "/bz_Carousel1.png");
    }
    wxArrayString lines;
    wxString error;
    // A step that cannot save its element fails the run.
    ASSERT_TRUE(sitecheck::RunTool("drive-carousel.js", args, lines, error)) << error.utf8_string() << Joined(lines);
    std::vector<wxString> shots;
    for (const wxString& step : Lines(lines, "STEP"))
        if (step.StartsWith("0\t\"shot:#bz_Carousel1="))
            shots.push_back(step);
    EXPECT_EQ(shots.size(), static_cast<size_t>(last - first)) << Joined(lines);
    // What a visitor first sees: the carousel's box, the first panel's red
    // child at its place (40, 60 in the box, 120 x 80), none of the other
    // panels' green and blue children anywhere.
    const auto near = [](const wxImage& image, int x, int y, const wxColour& colour) {
        return std::abs(image.GetRed(x, y) - colour.Red()) <= 12 &&
               std::abs(image.GetGreen(x, y) - colour.Green()) <= 12 &&
               std::abs(image.GetBlue(x, y) - colour.Blue()) <= 12;
    };
    const wxColour red(200, 40, 40), green(40, 160, 40), blue(40, 40, 200);
    for (int mode = first; mode < last; ++mode)
    {
        SCOPED_TRACE(mode);
        const wxString file = artifacts + wxString::Format("/mode%d/bz_Carousel1.png", mode);
        ASSERT_TRUE(wxFileExists(file));
        wxImage shot;
        {
            wxLogNull quiet;
            ASSERT_TRUE(shot.LoadFile(file, wxBITMAP_TYPE_PNG));
        }
        ASSERT_EQ(shot.GetSize(), wxSize(400, 300));
        int redInside = 0, others = 0;
        for (int y = 0; y < shot.GetHeight(); ++y)
            for (int x = 0; x < shot.GetWidth(); ++x)
            {
                if (near(shot, x, y, green) || near(shot, x, y, blue))
                    ++others;
                else if (x >= 40 && x < 160 && y >= 60 && y < 140 && near(shot, x, y, red))
                    ++redInside;
            }
        EXPECT_GE(redInside, 120 * 80 * 9 / 10) << "the first panel's child is shown where it belongs";
        EXPECT_EQ(others, 0) << "another panel's child is shown";
    }
}
