// The two carousel scripts on pages published through the real generator,
// in headless Chromium with the page's clock held, on each jQuery version a
// site can choose: the order of the frames in each scrolling mode, the
// buttons, "goto" past the end, swipes, the effects script's start and
// commands, one "activate" per change and no lag when a move takes longer
// than the pause.
#include "CarouselTestSite.h"

#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/Resources.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>

#include <iterator>
#include <memory>

using carouseltest::CCarouselSite;
using carouseltest::Joined;
using carouseltest::Lines;

namespace
{
// What the steps read: the "activate" indexes so far, the strip's left, the
// animations waiting, the buttons' display and the frame shown.
const char kSetup[] =
    "window.log=[];$('#Carousel1').on('activate',function(e,i){log.push(i);});"
    "window.st=function(){var E=$('#Carousel1');var shown=-1;"
    "E.children('.frame').each(function(i){if($(this).css('display')!=='none')shown=i;});"
    "return 'log='+log.join(',')+';left='+Math.round(parseFloat(E.css('left'))||0)+';q='+E.queue().length"
    "+';back='+$('#Carousel1_back').css('display')+';next='+$('#Carousel1_next').css('display')+';shown='+shown;};"
    "window.swipe=function(dx){var el=document.querySelector('#Carousel1 .frame');"
    "function t(x){return new Touch({identifier:1,target:el,pageX:x,pageY:200,clientX:x,clientY:200});}"
    "function fire(type,x,list){el.dispatchEvent(new TouchEvent(type,{touches:list?[t(x)]:[],"
    "changedTouches:[t(x)],bubbles:true,cancelable:true}));}"
    "fire('touchstart',300,true);fire('touchmove',300-dx,true);var during=parseFloat($('#Carousel1').css('left'));"
    "fire('touchend',300-dx,false);return during;};1";

struct SRun
{
    std::vector<wxString> values; // per step, the text st() or the expression gave
    wxArrayString lines;
};

// A page of a published folder and the steps ("milliseconds:expression",
// see drive-carousel.js) to drive it with.
struct SDrive
{
    wxString page;
    std::vector<wxString> steps;
};

// Drives every page with its steps, all in one run of the browser, each page
// in a tab of its own with its clock held from the start; the runs in the
// order of the drives.
std::vector<SRun> DriveAll(const wxString& folder, const std::vector<SDrive>& drives)
{
    std::vector<SRun> runs(drives.size());
    if (drives.empty())
        return runs;
    std::vector<wxString> args{folder, drives[0].page, kSetup};
    for (size_t i = 0; i < drives.size(); ++i)
    {
        EXPECT_TRUE(wxFileExists(folder + "/" + drives[i].page)) << drives[i].page;
        if (i > 0)
            args.push_back("load:" + drives[i].page);
        args.insert(args.end(), drives[i].steps.begin(), drives[i].steps.end());
    }
    wxArrayString lines;
    wxString error;
    EXPECT_TRUE(sitecheck::RunTool("drive-carousel.js", args, lines, error)) << error.utf8_string() << Joined(lines);
    EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "CONSOLEERROR").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "FAILEDREQUEST").empty()) << Joined(lines);
    size_t at = 0;
    for (const wxString& step : Lines(lines, "STEP"))
    {
        wxString value = step.AfterFirst('\t');
        if (value.StartsWith("\"load:"))
        {
            ++at;
            continue;
        }
        if (value.StartsWith("\"") && value.EndsWith("\""))
            value = value.Mid(1, value.length() - 2);
        if (at < runs.size())
            runs[at].values.push_back(value);
    }
    for (SRun& run : runs)
        run.lines = lines;
    return runs;
}

// Publishes the site and runs the steps ("milliseconds:expression").
SRun Drive(CCarouselSite& site, const std::vector<wxString>& steps)
{
    testutil::CTempDir out;
    site.doc.GeneratePage(nullptr, site.item, true, 0, out.Path(), false);
    return DriveAll(out.Path(), {{site.item->m_strName + ".html", steps}})[0];
}

// Sites of one page each, published into one folder (each page named after
// its site) and driven in one run.
struct CSites
{
    CCarouselSite& Add(int panels, int jquery)
    {
        sites.push_back(std::make_unique<CCarouselSite>(panels, jquery, wxString::Format("page%zu", sites.size())));
        return *sites.back();
    }

    std::vector<SRun> Drive(const std::vector<std::vector<wxString>>& steps)
    {
        EXPECT_EQ(steps.size(), sites.size());
        std::vector<SDrive> drives;
        for (size_t i = 0; i < sites.size() && i < steps.size(); ++i)
        {
            sites[i]->doc.GeneratePage(nullptr, sites[i]->item, true, 0, out.Path(), false);
            drives.push_back({sites[i]->item->m_strName + ".html", steps[i]});
        }
        return DriveAll(out.Path(), drives);
    }

    std::vector<std::unique_ptr<CCarouselSite>> sites;
    testutil::CTempDir out;
};

wxString Log(const wxString& state)
{
    return state.AfterFirst('=').BeforeFirst(';');
}

// The value of name= in a state text.
wxString Get(const wxString& state, const wxString& name)
{
    const wxString marked = ";" + state + ";";
    const int at = marked.Find(";" + name + "=");
    if (at == wxNOT_FOUND)
        return "?";
    return marked.Mid(static_cast<size_t>(at) + name.length() + 2).BeforeFirst(';');
}
} // namespace

// The cases that drive a carousel on each jQuery version, one case per
// version, so that they spread over the cores.
class CarouselPluginsOn : public ::testing::TestWithParam<int>
{
};

INSTANTIATE_TEST_SUITE_P(JQueries, CarouselPluginsOn, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "jquery" + std::to_string(info.param);
                         });

TEST_P(CarouselPluginsOn, ScrollingModesStepThroughTheFramesInTheirOrder)
{
    const struct
    {
        int mode;
        const char* order; // "activate" after the start and five automatic steps
        const char* lefts; // the strip's left after each of them
    } modes[] = {
        {0, "0,1,2,0,1,2", "0,-400,-800,0,-400,-800"},
        {1, "0,2,1,0,2,1", "0,-800,-400,0,-800,-400"},
        {2, "0,1,2,1,0,1", "0,-400,-800,-400,0,-400"},
        {3, "0,1,2,0,1,2", "0,-400,-800,0,-400,-800"},
        {4, "0,2,1,0,2,1", "0,-800,-400,0,-800,-400"},
    };
    const int jquery = GetParam();
    CSites sites;
    std::vector<std::vector<wxString>> steps;
    for (const auto& m : modes)
    {
        CCarouselSite& site = sites.Add(3, jquery);
        site.carousel->m_nSlideMode = m.mode;
        site.carousel->m_nPauseTime = 1000;
        site.carousel->m_nAnimationDuration = 500;
        // Each step starts 1000 ms after the last move ended and takes 500.
        steps.push_back({"20:st()"});
        for (int i = 0; i < 5; ++i)
            steps.back().push_back(i == 0 ? "1600:st()" : "1500:st()");
    }
    const std::vector<SRun> runs = sites.Drive(steps);
    for (size_t n = 0; n < std::size(modes); ++n)
    {
        const auto& m = modes[n];
        const SRun& run = runs[n];
        SCOPED_TRACE(testing::Message() << "mode " << m.mode << ", jQuery " << jquery);
        ASSERT_EQ(run.values.size(), 6u) << Joined(run.lines);
        wxArrayString lefts = wxSplit(m.lefts, ',');
        wxArrayString order = wxSplit(m.order, ',');
        for (size_t i = 0; i < 6; ++i)
        {
            SCOPED_TRACE(i);
            wxString expected;
            for (size_t k = 0; k <= i; ++k)
                expected << (k ? "," : "") << order[k];
            EXPECT_EQ(Log(run.values[i]), expected);
            EXPECT_EQ(Get(run.values[i], "left"), lefts[i]);
        }
        if (m.mode == 2)
        {
            // At the first frame there is no way back, at the last none on.
            EXPECT_EQ(Get(run.values[0], "back"), "none");
            EXPECT_EQ(Get(run.values[1], "back"), "block");
            EXPECT_EQ(Get(run.values[2], "next"), "none");
            EXPECT_EQ(Get(run.values[3], "next"), "block");
        }
    }
}

TEST(CarouselPlugins, ButtonsIconsGotoAndKeysTakeOverFromTheAutomaticSteps)
{
    CSites sites;
    std::vector<std::vector<wxString>> steps;
    for (int jquery : {0, 1, 2})
    {
        CCarouselSite& site = sites.Add(4, jquery);
        site.carousel->m_nPauseTime = 1000;
        site.carousel->m_nAnimationDuration = 300;
        steps.push_back({"20:st()",
                         "0:$('#Carousel1').carousel('goto,9');1", "400:st()",
                         "click:#Carousel1_next a", "400:st()",
                         "click:#Carousel1_back a", "400:st()",
                         "press:#Carousel1_next a=Enter", "400:st()",
                         "click:#bz_Carousel1 .pagination a:nth-child(3)", "400:st()",
                         "press:#bz_Carousel1 .pagination a:nth-child(2)=Space", "400:st()",
                         // Commands ended the automatic steps for good.
                         "6000:st()",
                         "0:$('#bz_Carousel1 .pagination img').eq(1).attr('src')+'|'+"
                         "$('#bz_Carousel1 .pagination img').eq(0).attr('src')"});
    }
    const std::vector<SRun> runs = sites.Drive(steps);
    for (int jquery : {0, 1, 2})
    {
        SCOPED_TRACE(jquery);
        const SRun& run = runs[static_cast<size_t>(jquery)];
        ASSERT_EQ(run.values.size(), 15u) << Joined(run.lines);
        EXPECT_EQ(Log(run.values[0]), "0");
        EXPECT_EQ(Log(run.values[2]), "0,3") << "goto past the end shows the last frame";
        EXPECT_EQ(Get(run.values[2], "left"), "-1200");
        EXPECT_EQ(Log(run.values[4]), "0,3,0") << "next after the last";
        EXPECT_EQ(Log(run.values[6]), "0,3,0,3") << "back before the first";
        EXPECT_EQ(Log(run.values[8]), "0,3,0,3,0") << "Enter on the next link";
        EXPECT_EQ(Log(run.values[10]), "0,3,0,3,0,2") << "the third icon";
        EXPECT_EQ(Log(run.values[12]), "0,3,0,3,0,2,1") << "Space on the second icon";
        EXPECT_EQ(Log(run.values[12]), Log(run.values[13]));
        // The icon of the current frame, and the others.
        EXPECT_EQ(run.values[14], "images/page_active.png|images/page_default.png");
    }
}

TEST(CarouselPlugins, ASwipeOfFiftyPixelsTurnsTheFrameAndOneOfFortyNineSnapsBack)
{
    CSites sites;
    std::vector<std::vector<wxString>> steps;
    for (int jquery : {0, 1, 2})
    {
        sites.Add(3, jquery);
        steps.push_back({"20:st()", "0:swipe(49)", "600:st()", "0:swipe(50)", "600:st()", "0:swipe(-50)", "600:st()"});
    }
    const std::vector<SRun> runs = sites.Drive(steps);
    for (int jquery : {0, 1, 2})
    {
        SCOPED_TRACE(jquery);
        const SRun& run = runs[static_cast<size_t>(jquery)];
        ASSERT_EQ(run.values.size(), 7u) << Joined(run.lines);
        EXPECT_EQ(run.values[1], "-49") << "the strip follows the finger";
        EXPECT_EQ(Log(run.values[2]), "0") << "no activate while dragging";
        EXPECT_EQ(Get(run.values[2], "left"), "0");
        EXPECT_EQ(Log(run.values[4]), "0,1");
        EXPECT_EQ(Get(run.values[4], "left"), "-400");
        EXPECT_EQ(Log(run.values[6]), "0,1,0");
    }
}

TEST(CarouselPlugins, ALongMoveWithAShortPauseNeverQueuesUp)
{
    CCarouselSite site(3, 1);
    site.carousel->m_nAnimationDuration = 900;
    site.carousel->m_nPauseTime = 100;
    // A step each 1000 ms: 100 of them in 100 seconds.
    const SRun run = Drive(site, {"20:st()", "100000:st()", "0:$('#Carousel1').carousel('next');1", "950:st()"});
    ASSERT_EQ(run.values.size(), 4u) << Joined(run.lines);
    const wxArrayString log = wxSplit(Log(run.values[1]), ',');
    EXPECT_GE(log.size(), 99u);
    EXPECT_LE(log.size(), 102u);
    long queued = 99;
    EXPECT_TRUE(Get(run.values[1], "q").ToLong(&queued));
    EXPECT_LE(queued, 1);
    // A command acts at once, not behind a queue.
    EXPECT_EQ(wxSplit(Log(run.values[3]), ',').size(), log.size() + 1);
}

TEST_P(CarouselPluginsOn, TheEffectsScriptStartsChangesAndObeysItsCommands)
{
    const int jquery = GetParam();
    const int modes[] = {5, 7, 10, 12, 15, 18, 19};
    CSites sites;
    std::vector<std::vector<wxString>> steps;
    for (int mode : modes)
    {
        CCarouselSite& site = sites.Add(3, jquery);
        site.carousel->m_nSlideMode = mode;
        site.carousel->m_nPauseTime = 1000;
        site.carousel->m_nAnimationDuration = 300;
        site.carousel->m_nCarouselEasing = mode == 7 ? 4 : 0;
        steps.push_back({"20:st()", "1400:st()", "0:$('#Carousel1').carousel('next');1", "400:st()",
                         "click:#Carousel1_back a", "400:st()", "0:$('#Carousel1').carouseleffects('goto,9');1",
                         "400:st()", "5000:st()"});
    }
    const std::vector<SRun> runs = sites.Drive(steps);
    for (size_t n = 0; n < std::size(modes); ++n)
    {
        SCOPED_TRACE(testing::Message() << "mode " << modes[n] << ", jQuery " << jquery);
        const SRun& run = runs[n];
        ASSERT_EQ(run.values.size(), 9u) << Joined(run.lines);
        EXPECT_EQ(Log(run.values[0]), "0");
        EXPECT_EQ(Get(run.values[0], "shown"), "0");
        EXPECT_EQ(Log(run.values[1]), "0,1");
        EXPECT_EQ(Get(run.values[1], "shown"), "1");
        EXPECT_EQ(Log(run.values[3]), "0,1,2") << "an action written for any carousel";
        EXPECT_EQ(Log(run.values[5]), "0,1,2,1");
        EXPECT_EQ(Log(run.values[7]), "0,1,2,1,2");
        EXPECT_EQ(Get(run.values[7], "shown"), "2");
        EXPECT_EQ(Log(run.values[8]), "0,1,2,1,2") << "no automatic change after a command";
    }
}

TEST(CarouselPlugins, AStartPageIsShownAtOnce)
{
    const int modes[] = {0, 5};
    CSites sites;
    for (int mode : modes)
    {
        CCarouselSite& site = sites.Add(3, 1);
        site.carousel->m_nSlideMode = mode;
        site.carousel->m_nStartPage = 2;
    }
    const std::vector<SRun> runs = sites.Drive({{"20:st()"}, {"20:st()"}});
    for (size_t n = 0; n < std::size(modes); ++n)
    {
        const int mode = modes[n];
        SCOPED_TRACE(mode);
        const SRun& run = runs[n];
        ASSERT_EQ(run.values.size(), 1u) << Joined(run.lines);
        // The scrolling script moves there and tells; the effects script shows it.
        EXPECT_EQ(Log(run.values[0]), mode == 0 ? "2" : "");
        if (mode == 0)
        {
            EXPECT_EQ(Get(run.values[0], "left"), "-800");
        }
        else
        {
            EXPECT_EQ(Get(run.values[0], "shown"), "2");
        }
    }
}

// The effects script's steps are functions a page's own script can call on
// a carousel's element, and its "rotate" change (which a page offers once it
// loads the 2D transform plug-in) turns the frame shown in while the one
// shown before turns away, and ends with the new frame upright.
TEST(CarouselPlugins, TheEffectsStepsAreNamedAndRotateTurnsTheFrames)
{
    wxString transform;
    {
        wxFFile file(GetResourcesFolder() + "/library/jquery.2dtransform.js", "rb");
        ASSERT_TRUE(file.IsOpened() && file.ReadAll(&transform, wxConvUTF8));
    }
    CCarouselSite site(3, 1);
    site.carousel->m_nSlideMode = 5;
    site.carousel->m_nPauseTime = 1000;
    site.carousel->m_nAnimationDuration = 300;
    const wxString steps = "['init','killTimer','updateNavigation','gotoFrame','nextFrame','prevFrame','next',"
                           "'frameTransition','resize'].filter(function(n){return typeof $.fn.carouseleffects[n]"
                           "!=='function';}).join(',')||'all'";
    const wxString restart = "0:var E=$('#Carousel1');$.fn.carouseleffects.killTimer(E);E.removeData('state');"
                             "$.fn.carouseleffects.init(E,{mode:'rotate',delay:0,duration:400,easing:'linear',"
                             "pagination:false});1";
    const wxString turns = "'in='+$('#Carousel1 .frame').eq(1).css('transform')+';out='+"
                           "$('#Carousel1 .frame').eq(0).css('transform')";
    const SRun run = Drive(site, {"0:" + steps, "20:st()", "0:" + transform + ";1", restart, "20:st()",
                                  "0:$.fn.carouseleffects.next($('#Carousel1'));"
                                  "$.fn.carouseleffects.frameTransition($('#Carousel1'));1",
                                  "200:" + turns, "400:st()", "0:" + turns,
                                  "0:$.fn.carouseleffects.prevFrame($('#Carousel1'));1", "600:st()",
                                  "0:$.fn.carouseleffects.gotoFrame($('#Carousel1'),3);"
                                  "$.fn.carouseleffects.updateNavigation($('#Carousel1'));1",
                                  "600:st()", "0:$.fn.carouseleffects.resize($('#Carousel1'));st()"});
    ASSERT_EQ(run.values.size(), 14u) << Joined(run.lines);
    EXPECT_EQ(run.values[0], "all") << "steps missing";
    EXPECT_EQ(Get(run.values[1], "shown"), "0");
    EXPECT_EQ(Get(run.values[4], "shown"), "0");
    // Half-way both frames are turned (a matrix other than the identity).
    const wxString during = run.values[6];
    EXPECT_TRUE(during.StartsWith("in=matrix(")) << during;
    EXPECT_FALSE(during.Contains("in=matrix(1, 0, 0, 1, 0, 0)")) << during;
    EXPECT_TRUE(during.Contains(";out=matrix(")) << during;
    EXPECT_FALSE(during.Contains("out=matrix(1, 0, 0, 1, 0, 0)")) << during;
    EXPECT_EQ(Get(run.values[7], "shown"), "1") << run.values[7];
    EXPECT_TRUE(run.values[8].StartsWith("in=matrix(1, 0, 0, 1, 0, 0);") || run.values[8].StartsWith("in=none;"))
        << "upright at the end: " << run.values[8];
    EXPECT_EQ(Get(run.values[10], "shown"), "0") << run.values[10];
    EXPECT_EQ(Get(run.values[12], "shown"), "2") << run.values[12];
    EXPECT_EQ(Get(run.values[13], "shown"), "2") << run.values[13];
}
