// A site of progress bars, sliders (horizontal, vertical and ranged, whose
// handlers set an edit box, a spinner and a wrapped text and run custom
// code), spinners and tooltips (on a wrapped text and on a field)
// published through the real generator: in the Nu Html Checker, in
// headless Chromium on each jQuery version a site can choose and under
// every shipped theme. A visitor drags and clicks a slider and moves the
// sliders with the keys, spins a spinner by its buttons and keys, and reads the tooltips on
// hover and on keyboard focus.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "tests/html/GeneratorTestHelpers.h"
#include "tests/html/SiteFixture.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/Resources.h"
#include "objects/form/WebEditbox.h"
#include "objects/jqueryui/WebjQueryProgressbar.h"
#include "objects/jqueryui/WebjQuerySlider.h"
#include "objects/jqueryui/WebjQuerySpinner.h"
#include "objects/jqueryui/WebjQueryToolTip.h"
#include "objects/text/WebText.h"

#include "ThemeGroups.h"
#include "WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

using widgettest::CUserThemes;
using widgettest::Joined;
using widgettest::Lines;

namespace
{
CEventEx Handler(const wxString& event, int action, const wxString& target, const wxString& script = wxString())
{
    CEventEx handler;
    handler.m_strEvent = event;
    handler.m_nAction = action;
    handler.m_strTarget = target;
    handler.m_strScript = script;
    return handler;
}

struct SWidgetsSite
{
    testutil::CTempDir dir;
    CBriselDoc doc;

    CBriselPageItem* AddPage(const wxString& name, const wxString& theme, int jquery)
    {
        CBriselPageItem* item = gentest::AddNode(doc, nullptr, name, static_cast<int>(doc.m_arrPageItems.size()) + 1);
        CBriselPage& page = item->m_Page;
        page.m_nDocType = 3;
        page.m_strTitle = "Widgets";
        page.m_strTheme = theme;
        page.m_nJQueryVersion = jquery;
        page.m_bAutoPageSize = false;
        page.m_bCenterInBrowser = false;
        page.m_sizePage = wxSize(970, 700);

        Add(item, new CWebjQueryProgressbar(wxRect(20, 20, 300, 22)), "jQueryProgressbar1")->m_nValue = 40;
        Add(item, new CWebjQueryProgressbar(wxRect(20, 60, 300, 22)), "jQueryProgressbar2")->m_nValue = 100;

        CWebjQuerySlider* horizontal = Add(item, new CWebjQuerySlider(wxRect(20, 120, 300, 20)), "jQuerySlider1");
        horizontal->m_arrEvents.Add(Handler("slidechange", 0, "Edit1"));
        horizontal->m_arrEvents.Add(Handler("slide", 0, "Edit1"));
        CWebjQuerySlider* vertical = Add(item, new CWebjQuerySlider(wxRect(400, 20, 20, 200)), "jQuerySlider2");
        vertical->m_nOrientation = 1;
        vertical->m_nValue = 30;
        vertical->m_arrEvents.Add(Handler("slidechange", 0, "jQuerySpinner1"));
        CWebjQuerySlider* ranged = Add(item, new CWebjQuerySlider(wxRect(20, 170, 300, 20)), "jQuerySlider3");
        ranged->m_nRange = 1;
        ranged->m_nMin = 10;
        ranged->m_nMax = 20;
        ranged->m_nValue = 15;
        ranged->m_arrEvents.Add(Handler("slidechange", 0, "Text1"));
        ranged->m_arrEvents.Add(Handler("slidechange", 1, "", "window.changed = ui.value; // </script>"));

        Add(item, new CWebEditbox(wxRect(20, 220, 150, 22)), "Edit1");
        CWebjQuerySpinner* spinner = Add(item, new CWebjQuerySpinner(wxRect(20, 260, 150, 24)), "jQuerySpinner1");
        spinner->m_strStep = "2";
        spinner->m_strValue = "4";
        spinner->m_strTitle = "How \"many\"?";
        CWebjQuerySpinner* other = Add(item, new CWebjQuerySpinner(wxRect(20, 300, 150, 24)), "jQuerySpinner2");
        other->m_strMinimum = "abc";
        other->m_bDisabled = true;
        CWebText* text = Add(item, new CWebText(wxRect(500, 20, 200, 40)), "Text1");
        text->SetInitialText("Hover me", &doc, item);
        Add(item, new CWebEditbox(wxRect(500, 100, 150, 22)), "Edit2");

        CWebjQueryToolTip* onText = Add(item, new CWebjQueryToolTip(wxRect(720, 20, 80, 30)), "jQueryToolTip1");
        onText->m_strTargetID = "Text1";
        onText->m_strText = "First line\nIt's \\ </script>";
        onText->m_nAnimation = 0;
        CWebjQueryToolTip* onField = Add(item, new CWebjQueryToolTip(wxRect(720, 100, 80, 30)), "jQueryToolTip2");
        onField->m_strTargetID = "Edit2";
        onField->m_strText = "Type here";
        onField->m_nAnimation = 0;
        onField->m_nHorizontalAlign = 2;
        onField->m_nHorizontalOffset = 10;
        for (CBriselObject* object : item->m_Page.m_arrObjects)
            object->UpdateFromStyle();
        return item;
    }

    template <class T>
    T* Add(CBriselPageItem* item, T* object, const wxString& name)
    {
        doc.Add(item, object);
        object->m_strID = name;
        return object;
    }

    wxString Folder() const { return dir.File("site"); }
    void Generate(CBriselPageItem* item) { doc.GeneratePage(nullptr, item, true, 0, Folder(), false); }
};
} // namespace

// A case for each jQuery version a page can choose (0, 1, 2).
class JQueryWidgetsSite : public testing::TestWithParam<int>
{
};

TEST_P(JQueryWidgetsSite, SlidersSpinnersTooltipsAndBarsWorkForAVisitor)
{
    CUserThemes themes;
    const wxString artifacts = wxFileName::GetCwd() + "/artifacts/jquery-widgets";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const int jquery = GetParam();
    SWidgetsSite site;
    CBriselPageItem* item = site.AddPage("index", "cupertino", jquery);
    site.Generate(item);
    ASSERT_TRUE(wxFileExists(site.Folder() + "/index.html"));
    EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << wxJoin(site.doc.m_arrGenerationErrors, '\n');

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(site.Folder(), {"index.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(
        site.Folder(), {{"index.html", {"jQueryProgressbar1", "jQuerySlider1", "jQuerySlider2", "jQuerySpinner1"}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    ASSERT_EQ(check.m_arrPages.size(), 1u);
    EXPECT_TRUE(sitecheck::PageIsClean(check.m_arrPages.front()));

    const wxString shot = wxString::Format("%s/widgets-%d", artifacts, jquery);
    std::vector<wxString> args{site.Folder(), "index.html",
                               // The document-ready script has made the widgets.
                               "until:!!window.jQuery&&jQuery.isReady&&!!$('#Edit2').data('ui-tooltip')",
                               // 0: the bars' values.
                               "eval:[$('#jQueryProgressbar1').attr('aria-valuenow'),"
                               "$('#jQueryProgressbar2').attr('aria-valuenow')].join()",
                               // 1-4: the horizontal slider by its keys; the edit box follows.
                               "focus:#jQuerySlider1 .ui-slider-handle", "press:ArrowRight", "press:ArrowRight",
                               "eval:[$('#jQuerySlider1').slider('value'),$('#Edit1').val()].join()",
                               "press:End", "eval:$('#Edit1').val()", "press:Home", "eval:$('#Edit1').val()",
                               // The mouse on the track's middle once the handle has slid home (a
                               // press on the moving handle would take the handle, not the track);
                               // the handle slides there.
                               "idle",
                               "click:#jQuerySlider1", "idle", "eval:$('#Edit1').val()",
                               // 5: the handle dragged to three quarters.
                               "mouse:170,129", "down", "mouse:200,129", "mouse:245,129", "up", "idle",
                               "eval:[$('#jQuerySlider1').slider('value'),$('#Edit1').val()].join()",
                               // 6: the vertical one sets the spinner.
                               "focus:#jQuerySlider2 .ui-slider-handle", "press:ArrowUp",
                               "eval:$('#jQuerySpinner1').val()",
                               // 7: the ranged one runs its code.
                               "focus:#jQuerySlider3 .ui-slider-handle", "press:ArrowLeft",
                               "eval:[window.changed,$('#jQuerySlider3 .ui-slider-range').length].join()",
                               // 8-10: the spinner by its buttons and keys.
                               "click:#bz_jQuerySpinner1 .ui-spinner-up", "eval:$('#jQuerySpinner1').val()",
                               "focus:#jQuerySpinner1", "press:ArrowDown", "press:ArrowDown",
                               "eval:$('#jQuerySpinner1').val()", "press:PageUp",
                               "eval:$('#jQuerySpinner1').val()",
                               // 11: the other spinner: disabled, its minimum the default.
                               "eval:[$('#jQuerySpinner2').spinner('option','disabled'),"
                               "$('#jQuerySpinner2').spinner('option','min')].join()",
                               // 12-13: the tooltips on hover and on focus.
                               "hover:#bz_Text1", "until:$('.ui-tooltip:visible').length>0",
                               "eval:$('.ui-tooltip:visible .ui-tooltip-content').html()",
                               "shot:page=" + shot + "-tooltip.png", "mouse:5,690",
                               "until:$('.ui-tooltip:visible').length===0", "focus:#Edit2",
                               "until:$('.ui-tooltip:visible').length>0",
                               "eval:$('.ui-tooltip:visible .ui-tooltip-content').text()",
                               "shot:page=" + shot + ".png"};
    const wxArrayString lines = widgettest::DriveForm(args);
    const std::vector<wxString> evals = Lines(lines, "EVAL");
    ASSERT_EQ(evals.size(), 14u) << Joined(lines);
    EXPECT_EQ(evals[0], "\"40,100\"");
    EXPECT_EQ(evals[1], "\"2,2\"");
    EXPECT_EQ(evals[2], "\"100\"");
    EXPECT_EQ(evals[3], "\"0\"");
    EXPECT_EQ(evals[4], "\"50\"");
    EXPECT_EQ(evals[5], "\"75,75\"");
    EXPECT_EQ(evals[6], "\"31\"");
    EXPECT_EQ(evals[7], "\"14,1\"");
    EXPECT_EQ(evals[8], "\"34\"") << "31 and a step of 2, on the step";
    EXPECT_EQ(evals[9], "\"30\"");
    EXPECT_EQ(evals[10], "\"50\"") << "a page is ten steps";
    EXPECT_EQ(evals[11], "\"true,0\"");
    // The text is HTML: its markup takes effect, so the end tag typed is no text.
    EXPECT_EQ(evals[12], "\"First line<br>It's \\\\ \"") << "the typed text";
    EXPECT_EQ(evals[13], "\"Type here\"");
}

INSTANTIATE_TEST_SUITE_P(Versions, JQueryWidgetsSite, testing::Values(0, 1, 2), themegroups::JQueryCaseName);

// A horizontal and an upright slider with a layout for windows up to 480
// pixels wide: in either layout the slider's wrapper takes the box the
// canvas shows, its track stands in the middle of the handle, the handle
// spans the box across the track, and a click on the track moves the value.
// A hidden, half transparent slider shows when its wrapper is shown, and is
// made transparent once.
TEST(JQuerySliderLayouts, TheWrapperTakesTheBoxAndTheSliderSlidesInBothLayouts)
{
    CUserThemes themes;
    testutil::CTempDir dir;
    CBriselDoc doc;
    CBriselPageItem* item = sitefixture::AddPage(doc, nullptr, "index", 1);
    CBriselPage& page = item->m_Page;
    page.m_strTheme = "cupertino";
    page.m_bCenterInBrowser = false;
    CBreakPoint narrow = sitefixture::NarrowLayout(page);

    auto add = [&](CBriselObject* object, const wxString& name, const wxRect& small) {
        doc.Add(item, object);
        object->m_strID = name;
        narrow.AddObject(object->m_nObjectID, true, small);
        object->UpdateFromStyle();
    };
    auto* across = new CWebjQuerySlider(wxRect(20, 120, 300, 20));
    across->m_arrEvents.Add(Handler("slidechange", 0, "Edit1"));
    add(across, "S", wxRect(10, 40, 460, 20));
    auto* upright = new CWebjQuerySlider(wxRect(400, 20, 20, 200));
    upright->m_nOrientation = 1;
    add(upright, "V", wxRect(440, 300, 20, 150));
    add(new CWebEditbox(wxRect(20, 220, 150, 22)), "Edit1", wxRect(10, 100, 150, 22));
    auto* hidden = new CWebjQuerySlider(wxRect(20, 300, 200, 20));
    hidden->m_bVisible = false;
    hidden->m_nOpacity = 50;
    add(hidden, "H", wxRect(10, 200, 200, 20));
    page.m_arrBreakPoints.Add(narrow);
    doc.GeneratePage(nullptr, item, true, 0, dir.Path(), false);
    EXPECT_TRUE(doc.m_arrGenerationErrors.IsEmpty()) << wxJoin(doc.m_arrGenerationErrors, '\n');

    // Each element's box as "left,top,width,height" in page pixels.
    const wxString boxes =
        "eval:(function(){var box=function(s){var e=$(s)[0];if(!e)return 'none';var r=e.getBoundingClientRect();"
        "return [r.left+scrollX,r.top+scrollY,r.width,r.height].map(Math.round).join();};"
        "return ['#bz_S','#S','#S .ui-slider-handle','#bz_V','#V','#V .ui-slider-handle'].map(box);})()";
    const std::vector<wxString> args{dir.Path(), "index.html", "until:!!window.jQuery&&!!$('#S').data('ui-slider')",
                                     boxes,
                                     "eval:[getComputedStyle($('#H')[0]).visibility,"
                                     "($('#bz_H')[0].style.visibility='visible',getComputedStyle($('#H')[0]).visibility),"
                                     "getComputedStyle($('#bz_H')[0]).opacity,getComputedStyle($('#H')[0]).opacity].join()",
                                     "window:480,700", "until:matchMedia('(max-width: 480px)').matches", boxes,
                                     "click:#S", "idle", "eval:[$('#S').slider('value'),$('#Edit1').val()].join()"};
    const wxArrayString lines = widgettest::DriveForm(args);
    const std::vector<wxString> evals = Lines(lines, "EVAL");
    ASSERT_EQ(evals.size(), 4u) << Joined(lines);
    struct SLayout
    {
        const char* name;
        const char* across[3]; // the wrapper, the track, the handle
        const char* upright[3];
    };
    // The handles stand at the minimum: half of each past the track's
    // start, as the widget places them.
    const SLayout layouts[] = {
        {"desktop", {"20,120,300,20", "20,122,300,16", "11,120,20,20"},
         {"400,20,20,200", "402,20,16,200", "400,209,20,20"}},
        {"480 px", {"10,40,460,20", "10,42,460,16", "1,40,20,20"}, {"440,300,20,150", "442,300,16,150", "440,439,20,20"}},
    };
    for (size_t i = 0; i < std::size(layouts); ++i)
    {
        const SLayout& layout = layouts[i];
        wxString expected = "[";
        for (const char* box : layout.across)
            expected << "\"" << box << "\",";
        for (const char* box : layout.upright)
            expected << "\"" << box << "\",";
        expected.RemoveLast();
        expected << "]";
        EXPECT_EQ(evals[i == 0 ? 0 : 2], expected) << layout.name;
    }
    EXPECT_EQ(evals[1], "\"hidden,visible,1,0.5\"") << "hidden until its wrapper shows; half transparent once";
    EXPECT_EQ(evals[3], "\"50,50\"") << "a click on the middle of the track";
}

// The shipped themes in groups of a case each: every theme's page loads
// without script errors or failed requests, and is saved as a visitor sees
// it in the same load.
class JQueryWidgetsThemes : public testing::TestWithParam<int>
{
};

TEST_P(JQueryWidgetsThemes, EveryShippedThemeLoadsCleanly)
{
    CUserThemes themes;
    const wxString shipped = GetResourcesFolder() + "/themeroller";
    const wxArrayString all = themegroups::ThemeNames(shipped);
    ASSERT_EQ(all.size(), static_cast<size_t>(themegroups::ShippedCount)) << shipped;
    const wxArrayString names = themegroups::Group(all, GetParam());
    ASSERT_EQ(names.size(), static_cast<size_t>(themegroups::GroupSize));
    const wxString artifacts = wxFileName::GetCwd() + "/artifacts/jquery-widgets/themes";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    SWidgetsSite site;
    std::vector<sitecheck::CPageRequest> pages;
    for (const wxString& name : names)
    {
        CBriselPageItem* item = site.AddPage(name, name, 1);
        site.Generate(item);
        pages.push_back({name + ".html", {"jQueryProgressbar1", "jQuerySlider1", "jQuerySpinner1"}});
        pages.back().m_strShot = artifacts + "/" + name + ".png";
    }
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(site.Folder(), pages);
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    ASSERT_EQ(check.m_arrPages.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i)
    {
        EXPECT_TRUE(sitecheck::PageIsClean(check.m_arrPages[i]));
        EXPECT_EQ(check.m_arrPages[i].m_strShot, pages[i].m_strShot) << names[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, JQueryWidgetsThemes, testing::Range(0, themegroups::GroupCount),
                         themegroups::GroupName);
