// A site of slide shows published through the real generator: a page with a
// slide show for every effect (the first with built-in buttons and events
// for its slides), one at random in full-screen mode with buttons of its
// own, a lightbox group, a conveyer belt and one whose slides link to every
// kind of target. Every page passes the Nu Html Checker and loads in
// headless Chromium on each jQuery version without console errors, the
// boxes in place; then a visitor's steps: every effect advances, the
// buttons step both ways, 'activate' runs the slides' events with 0, 1, 2,
// the lightbox group opens and the belt scrolls. Pictures of the pages,
// also in the middle of a transition, are saved for a reviewer.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/EventEx.h"
#include "objects/slideshow/WebSlideShow.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/file.h>
#include <wx/image.h>

namespace
{
// Writes a PNG of one flat colour and returns its full path. A failed save is recorded with
// EXPECT_TRUE, since ASSERT_TRUE needs a function that returns void, so the caller gets the path
// even then.
wxString Picture(const testutil::CTempDir& dir, const wxString& name, int width, int height, const wxColour& colour)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    const wxString path = dir.File(name);
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
    return path;
}

wxString Joined(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text += line + "\n";
    return text;
}

// Picks the lines of one kind from a tool's output and cuts off the kind and its tab. Asking for
// the tab too keeps a longer kind that begins alike from matching. The order is kept, which the
// fixed indexes below rely on.
std::vector<wxString> Lines(const wxArrayString& lines, const wxString& kind)
{
    std::vector<wxString> found;
    for (const wxString& line : lines)
        if (line.StartsWith(kind + "\t"))
            found.push_back(line.Mid(kind.length() + 1));
    return found;
}

// Holds the document under test and the jQuery setting its pages share. Page makes a page first,
// then Show puts slide shows on it; both return pointers through which the test sets the rest
// before it generates anything.
struct CSite
{
    explicit CSite(int jquery) : jquery(jquery) {}

    CBriselPageItem* Page(const wxString& name)
    {
        auto* item = new CBriselPageItem;
        item->m_strName = name;
        // Ids count from 1 in order of creation, taken before the item joins the array: the
        // effects page gets 1 and the links page 5.
        item->m_nPageID = static_cast<int>(doc.m_arrPageItems.size()) + 1;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        CBriselPage& page = item->m_Page;
        // FX35, the furthest box the test looks up, ends at 880 across and 640 down, inside this
        // size. Automatic size and centring are off, so that positions in the browser can be
        // compared with the ones given here.
        page.m_sizePage = wxSize(970, 900);
        page.m_nDocType = 3;
        page.m_strLanguage = "en";
        page.m_strCharset = "UTF-8";
        page.m_strTitle = "Slide show";
        page.m_bAutoPageSize = false;
        page.m_bCenterInBrowser = false;
        page.m_nJQueryVersion = jquery;
        doc.m_arrPageItems.push_back(item);
        return item;
    }

    CWebSlideShow* Show(CBriselPageItem* item, const wxString& id, const wxRect& rect,
                        const std::vector<wxString>& files)
    {
        auto* show = new CWebSlideShow(rect);
        doc.Add(item, show);
        show->m_strID = id;
        for (const wxString& file : files)
        {
            show->m_Files.Add(file);
            // The three lists run in parallel, one entry per slide. A link is an address and a
            // target with a bar between them, so a lone bar is a slide with neither.
            show->m_Links.Add("|");
            show->m_Titles.Add(wxFileName(file).GetName());
        }
        return show;
    }

    int jquery;
    CBriselDoc doc;
};
} // namespace

// One site per jQuery version, so that the checks spread over the cores.
class SlideShowSite : public ::testing::TestWithParam<int>
{
};

INSTANTIATE_TEST_SUITE_P(JQueries, SlideShowSite, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // A test name may hold letters, digits and underscores; this gives
                             // jquery0, jquery1 and jquery2.
                             return "jquery" + std::to_string(info.param);
                         });

// Publishes the five pages into a temporary folder, loads each, drives the effects, belt and
// full-screen pages, then clicks the lightbox. The browser passes read the published files, so an
// ASSERT that fails ends the test before the later ones.
TEST_P(SlideShowSite, EveryTypeAndEffectPublishesCleanPagesAndRunsOnEveryJQuery)
{
    testutil::CTempDir pictures;
    const std::vector<wxString> files = {Picture(pictures, "red slide.png", 120, 80, wxColour(200, 40, 40)),
                                         Picture(pictures, "green.png", 120, 80, wxColour(40, 160, 40)),
                                         Picture(pictures, "blue.png", 120, 80, wxColour(40, 40, 200))};
    const wxString back = Picture(pictures, "my back.png", 20, 30, wxColour(0, 0, 0));
    const wxString next = Picture(pictures, "my-next.png", 20, 30, wxColour(250, 250, 0));
    const wxString pdf = pictures.File("notes.pdf");
    {
        // The inner block closes the file, so it is complete before a page that links to it is
        // generated.
        wxFile file(pdf, wxFile::write);
        file.Write("%PDF-1.1\n");
    }
    const wxString artifacts = wxString(BRISEL_ARTIFACTS_DIR) + "/slideshow";
    // The full flag makes missing parents and accepts a folder that is already there, as the three
    // instances share this one.
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);

    {
        const int jquery = GetParam();
        SCOPED_TRACE(jquery);
        CSite site(jquery);
        CBriselPageItem* effects = site.Page("effects");
        CBriselPageItem* modes = site.Page("random");
        CBriselPageItem* lightbox = site.Page("lightbox");
        CBriselPageItem* belt = site.Page("belt");
        CBriselPageItem* links = site.Page("links");

        for (int effect = 0; effect < CWebSlideShow::EffectCount; ++effect)
        {
            // Six boxes a row, 150 apart across and 110 down. Effect 35 has column 35 % 6 = 5 and
            // row 35 / 6 = 5, so it stands at 10 + 750 = 760 and 10 + 550 = 560, the place checked
            // for FX35 below.
            CWebSlideShow* show = site.Show(effects, wxString::Format("FX%d", effect),
                                            wxRect(10 + (effect % 6) * 150, 10 + (effect / 6) * 110, 120, 80), files);
            show->m_Effect = effect;
            // With a delay of 0 no show advances by itself, so each change of slide comes from a
            // step of the driver. A length of 1 is 1000 ms, which decides the waits between the
            // steps.
            show->m_Delay = 0;
            show->m_EffectLength = 1;
            if (effect == 0)
            {
                show->m_ShowNavigation = true;
                for (int slide = 1; slide <= 3; ++slide)
                {
                    CEventEx event;
                    // The name counts slides from 1, the script notes them from 0: "activate [01]"
                    // appends 0 to window.acts. The script starts the list itself if it is not
                    // there yet.
                    event.m_strEvent = wxString::Format("activate [%02d]", slide);
                    event.m_nAction = CEventEx::ActionJavascript;
                    event.m_strScript = wxString::Format("window.acts=(window.acts||[]).concat([%d])", slide - 1);
                    show->m_arrEvents.Add(event);
                }
            }
        }
        CWebSlideShow* random = site.Show(modes, "Random1", wxRect(20, 20, 400, 300), files);
        random->m_Type = CWebSlideShow::TypeRandom;
        random->m_Effect = 1;
        random->m_Delay = 1;
        random->m_FullScreenMode = 1;
        random->m_ShowNavigation = true;
        random->m_PreviousImage = back;
        random->m_NextImage = next;

        CWebSlideShow* group = site.Show(lightbox, "Lightbox1", wxRect(30, 40, 120, 80), files);
        group->m_Type = CWebSlideShow::TypeLightbox;

        CWebSlideShow* conveyer = site.Show(belt, "Belt1", wxRect(30, 40, 300, 80), files);
        conveyer->m_Type = CWebSlideShow::TypeConveyerBelt;
        conveyer->m_Speed = 3;

        CWebSlideShow* linked = site.Show(links, "Links1", wxRect(30, 40, 120, 80), files);
        // Show has already added three slides. Three more make six files and six titles, matched
        // by the six links that replace the three empty ones. The titles carry quotes, an
        // ampersand and a tag, which the markup has to escape to stay valid.
        for (const wxString& file : files)
        {
            linked->m_Files.Add(file);
            linked->m_Titles.Add("More \"quoted\" & <b>");
        }
        linked->m_Links.Clear();
        linked->m_Links.Add(wxString::Format("smartlink://page%05d?id=5#top|_self", effects->m_nPageID));
        linked->m_Links.Add("http://example.com/?a=1&b=2|_blank");
        linked->m_Links.Add("mailto:someone@example.com|");
        linked->m_Links.Add("file://" + pdf + "|_blank");
        linked->m_Links.Add("smartlink://next|_self");
        linked->m_Links.Add("javascript:popupwnd('http://example.com','no','no','no','yes','yes','no','10','20','300',"
                            "'200')|_self");
        linked->m_Delay = 1;

        testutil::CTempDir out;
        std::vector<wxString> pages;
        for (CBriselPageItem* item : {effects, modes, lightbox, belt, links})
        {
            site.doc.GeneratePage(nullptr, item, false, 0, out.Path(), false);
            pages.push_back(item->m_strName + ".html");
        }
        EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << wxJoin(site.doc.m_arrGenerationErrors, '\n');
        EXPECT_TRUE(wxFileExists(out.File("images/red slide.png")));
        EXPECT_TRUE(wxFileExists(out.File("images/carousel_back.png")));
        EXPECT_TRUE(wxFileExists(out.File("images/my-next.png")));
        EXPECT_TRUE(wxFileExists(out.File("fancybox/jquery.fancybox.js")));

        if (jquery == 1)
        {
            const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), pages);
            ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
            EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
        }

        // Reports are looked up by position in this list: 0 is the effects page, 2 the lightbox.
        std::vector<sitecheck::CPageRequest> requests = {{"effects.html", {"FX0", "FX35"}},
                                                         {"random.html", {"Random1"}},
                                                         {"lightbox.html", {"Lightbox1"}},
                                                         {"belt.html", {"Belt1"}},
                                                         {"links.html", {"Links1"}}};
        const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(out.Path(), requests);
        ASSERT_TRUE(check.m_bRan) << check.m_strError;
        ASSERT_EQ(check.m_arrPages.size(), requests.size());
        for (const sitecheck::CPageReport& report : check.m_arrPages)
        {
            SCOPED_TRACE(report.m_strPage.utf8_string());
            EXPECT_TRUE(sitecheck::PageIsClean(report));
        }
        EXPECT_TRUE(sitecheck::ElementIsAt(check.m_arrPages[0], "FX0", 10, 10, 120, 80));
        EXPECT_TRUE(sitecheck::ElementIsAt(check.m_arrPages[0], "FX35", 760, 560, 120, 80));
        EXPECT_TRUE(sitecheck::ElementIsAt(check.m_arrPages[2], "Lightbox1", 30, 40, 120, 80));

        // Every effect: a step forward shows the second slide, one back the
        // first. The pages run on a held clock that the steps move on
        // (drive-carousel.js), the belt's and the full-screen page's in the
        // same run.
        const wxString shown =
            "$('[id^=FX]').not('[id$=_back],[id$=_next]').map(function(){var k=-1;$(this).children().not('div').each(function(i)"
            "{if($(this).css('display')!=='none')k=i;});return k;}).get().join('')";
        const wxString acts = "(window.acts||[]).join(',')";
        // FX0 is left out because its own button steps it. The closing 1 makes the result a plain
        // number instead of a jQuery object.
        const wxString everyNext = "$('[id^=FX]').not('#FX0').slideshow('nextimage');1";
        const wxString everyPrevious = "$('[id^=FX]').slideshow('previmage');1";
        const wxString left = "$('#Belt1 .bz-belt').css('left')";
        // After the first three arguments each entry yields one result, loads and pictures
        // included. So 0 is the first list of events, 5 the slides after one step, 10 the slides
        // after the step back, 12 and 13 the belt. A step put in between shifts the indexes below.
        std::vector<wxString> args{out.Path(), "effects.html", "1", "400:" + acts,
                                   // FX0's step, then every other's 550 ms later.
                                   "submit:#FX0_next a", "550:" + everyNext,
                                   "450:1", "shot:page=" + artifacts + wxString::Format("/effects-mid-jquery%d.png", jquery),
                                   "1500:" + shown, "0:" + acts, "submit:#FX0_next a",
                                   "800:" + acts, "0:" + everyPrevious, "1800:" + shown,
                                   "load:belt.html", "400:" + left, "600:" + left,
                                   "shot:page=" + artifacts + wxString::Format("/belt-jquery%d.png", jquery)};
        // These become results 15 to 17, at the end, so the earlier indexes hold for every
        // version. The items are all wxString because a braced list in a range loop needs a single
        // type.
        if (jquery == 1)
            for (const wxString& step : {wxString("load:random.html"), wxString("500:$('#Random1').width()"),
                                         "shot:page=" + artifacts + "/random-fullscreen.png"})
                args.push_back(step);
        wxArrayString lines;
        wxString error;
        ASSERT_TRUE(sitecheck::RunTool("drive-carousel.js", args, lines, error)) << error.utf8_string() << Joined(lines);
        EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
        std::vector<wxString> evals = Lines(lines, "STEP");
        // A STEP line has one more field ahead of its result, which is cut off here.
        for (wxString& eval : evals)
            eval = eval.AfterFirst('\t');
        // Has to stop the test on a mismatch, since the indexes below would then name other steps
        // or run past the end.
        ASSERT_EQ(evals.size(), jquery == 1 ? 18u : 15u) << Joined(lines);
        EXPECT_EQ(evals[0], "\"0\"") << "the first slide's event";
        // The constructor repeats the character: one 1 per effect, the index of the slide on show.
        // A box without a visible slide would add -1 and break the match.
        EXPECT_EQ(evals[5], "\"" + wxString('1', CWebSlideShow::EffectCount) + "\"") << Joined(lines);
        // The click on FX0's button ran the second slide's event. Result 8 is taken before the
        // steps back, so it holds the forward steps alone.
        EXPECT_EQ(evals[6], "\"0,1\"");
        EXPECT_EQ(evals[8], "\"0,1,2\"");
        // FX0 went back from its third slide to its second, the others to their first.
        EXPECT_EQ(evals[10], "\"1" + wxString('0', CWebSlideShow::EffectCount - 1) + "\"") << Joined(lines);
        // The belt moves.
        EXPECT_NE(evals[12], evals[13]) << Joined(lines);
        if (jquery == 1)
        {
            // 400 is the width the box was given on the page, so it must have been stretched.
            EXPECT_NE(evals[16], "400") << "full screen fills the window";
        }

        // The lightbox group opens on a click.
        lines.Clear();
        ASSERT_TRUE(sitecheck::RunTool("drive-form.js",
                                       {out.Path(), "lightbox.html", "wait:300", "submit:#Lightbox1 a", "wait:900",
                                        "eval:$('#fancybox-wrap').is(':visible')",
                                        "shot:page=" + artifacts + wxString::Format("/lightbox-jquery%d.png", jquery)},
                                       lines, error))
            << error.utf8_string() << Joined(lines);
        EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
        evals = Lines(lines, "EVAL");
        ASSERT_EQ(evals.size(), 1u) << Joined(lines);
        EXPECT_EQ(evals[0], "true");
    }
}
