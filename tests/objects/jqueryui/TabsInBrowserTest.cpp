// A page with a tab container published through the real generator, with
// children on two panels and an event of the second panel, in headless
// Chromium on each jQuery version a site can choose and under several of
// the shipped themes, and in the Nu Html Checker.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/EventEx.h"
#include "objects/jqueryui/WebjQueryTabs.h"

#include "ThemeGroups.h"
#include "WidgetsTestSupport.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

using widgettest::CUserThemes;
using widgettest::Joined;
using widgettest::Lines;

namespace
{
// Builds a one-page site in memory: a container with three tabs, a layer on each of the first two
// panels, and a hidden layer beside it that an event of the second panel shows. The constructor
// leaves it ready for GeneratePage, and the tests may still change the container before
// publishing.
struct CTabsSite
{
    CTabsSite(const wxString& theme, int jquery)
    {
        item = new CBriselPageItem;
        item->m_strName = "index";
        // The page gets its links to the document and the item, and further down its theme, before
        // any object is added, because UpdateFromStyle reads the theme of the page its object is
        // on.
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        CBriselPage& page = item->m_Page;
        page.m_sizePage = wxSize(970, 800);
        page.m_nDocType = 3;
        page.m_strLanguage = "en";
        page.m_strCharset = "UTF-8";
        page.m_strTitle = "Tabs";
        page.m_bAutoPageSize = false;
        page.m_bCenterInBrowser = false;
        page.m_strTheme = theme;
        page.m_nJQueryVersion = jquery;
        doc.m_arrPageItems.push_back(item);

        tabs = new CWebjQueryTabs(wxRect(50, 60, 400, 300));
        doc.Add(item, tabs);
        tabs->m_strID = "jQueryTabs1";
        tabs->UpdateFromStyle();
        // The three panels have to exist before a label is set by index and before the children
        // are put on panels 0 and 1.
        tabs->SetPageCount(3);
        tabs->m_arrPanelLabels[1] = "Second <b>bold</b>";
        // The children are placed in page coordinates, inside the container's area from (50, 60)
        // to (450, 360), and not relative to their panel.
        Child("OnFirst", 0, wxRect(80, 150, 100, 50), wxColour(200, 40, 40));
        Child("OnSecond", 1, wxRect(120, 180, 80, 60), wxColour(40, 200, 40));
        // This layer starts at x 500, right of the container, so it is no panel's child and the
        // event alone decides whether it shows.
        CWebLayer* shown = new CWebLayer(wxRect(500, 60, 50, 50));
        doc.Add(item, shown);
        shown->m_strID = "ShownBySecond";
        shown->m_bVisible = false;
        CEventEx event;
        // The number in the event's name counts from one, so [02] belongs to the panel with index
        // 1.
        event.m_strEvent = "activate [02]";
        event.m_nAction = CEventEx::ActionShow;
        event.m_strTarget = "ShownBySecond";
        tabs->m_arrEvents.Add(event);
        // Adding the children left the second panel selected. The page is meant to open on the
        // first.
        tabs->SelectPage(0);
    }
    // Puts a coloured layer on the page and ties it to one panel from both sides: the layer stores
    // the container's id, and the container takes the layer's id. AddObject works on the selected
    // panel, so SelectPage has to come first, and that panel stays selected afterwards.
    void Child(const wxString& name, int panel, const wxRect& rect, const wxColour& colour)
    {
        CWebLayer* child = new CWebLayer(rect);
        doc.Add(item, child);
        child->m_strID = name;
        child->m_colFill = colour;
        child->m_nContainerID = tabs->m_nObjectID;
        tabs->SelectPage(panel);
        tabs->AddObject(child->m_nObjectID);
    }
    CBriselDoc doc;
    CBriselPageItem* item = nullptr;
    CWebjQueryTabs* tabs = nullptr;
};
} // namespace

namespace
{
// A theme and a jQuery version (0, 1, 2) a page is published with.
struct STabsRun
{
    const char* theme;
    int jquery;
};

// "cupertino" on jQuery 0 as "cupertino_JQuery1_7_2", a case's name.
std::string RunName(const testing::TestParamInfo<STabsRun>& info)
{
    std::string name = info.param.theme;
    // GoogleTest accepts only letters, digits and underscores in a parameter's name, so
    // "ui-darkness" becomes "ui_darkness". The cast is needed because isalnum is undefined for
    // negative char values.
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name + "_" + themegroups::JQueryName(info.param.jquery);
}

class TabsPublished : public testing::TestWithParam<STabsRun>
{
};
} // namespace

// Publishes one site and checks it in three stages: valid HTML, a clean load with the child in its
// place, then a run of clicks and keys that compares the page's state before and after.
TEST_P(TabsPublished, PublishedTabsSwitchPanelsAndRunThePanelEvents)
{
    // Has to come before the site, whose constructor already reads the theme.
    CUserThemes themes;
    const wxString artifacts = wxFileName::GetCwd() + "/artifacts/containers";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const STabsRun& run = GetParam();
    SCOPED_TRACE(testing::Message() << run.theme << ", jQuery " << run.jquery);
    CTabsSite site(run.theme, run.jquery);
    testutil::CTempDir out;
    site.doc.GeneratePage(nullptr, site.item, true, 0, out.Path(), false);
    ASSERT_TRUE(wxFileExists(out.File("index.html")));
    EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty());

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), {"index.html"});
    // A checker that could not run is reported with its own error, apart from a page that it found
    // invalid.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    const sitecheck::CBrowserCheck check =
        sitecheck::CheckInBrowser(out.Path(), {{"index.html", {"jQueryTabs1", "OnFirst"}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    ASSERT_EQ(check.m_arrPages.size(), 1u);
    EXPECT_TRUE(sitecheck::PageIsClean(check.m_arrPages.front()));
    // The child sits where it was put on the page.
    EXPECT_TRUE(sitecheck::ElementIsAt(check.m_arrPages.front(), "OnFirst", 80, 150, 100, 50));

    // One expression reads the whole state as a JSON text. The same step is used before and after
    // the click, so the two results can be compared key by key.
    const wxString state = "eval:JSON.stringify({active:$('#jQueryTabs1').tabs('option','active'),"
                           "first:$('#OnFirst').is(':visible'),second:$('#OnSecond').is(':visible'),"
                           "tabs:$('#jQueryTabs1 .ui-tabs-nav li').length,"
                           "label:$('#jQueryTabs1 .ui-tabs-nav li').eq(1).text(),"
                           "bold:$('#jQueryTabs1 .ui-tabs-nav li').eq(1).find('b').text(),"
                           "shown:$('#ShownBySecond').css('visibility'),"
                           "header:$('#jQueryTabs1 .ui-tabs-nav').css('background-color')})";
    const wxString shot = wxString::Format("%s/tabs-%s-%d", artifacts, run.theme, run.jquery);
    // The folder and the page come first, then the steps in the order they run. Each "until" holds
    // the next step back until the widget exists or the active tab has changed, since reading
    // earlier would give the old state. The panel's anchor is the container's ID in lower case
    // with a page number from zero, so page-1 is the second tab.
    std::vector<wxString> args{out.Path(), "index.html",
                               "until:!!window.jQuery&&jQuery.isReady&&!!$('#jQueryTabs1').data('ui-tabs')", state,
                               // The second tab clicked; its panel and its event's layer shown.
                               "click:#jQueryTabs1 a[href='#jquerytabs1-page-1']",
                               "until:$('#jQueryTabs1').tabs('option','active')!==0", "idle", state,
                               "shot:#jQueryTabs1=" + shot + ".png",
                               // The right arrow on the active tab goes on to the next (after the
                               // widget's delay).
                               "eval:$('#jQueryTabs1 .ui-tabs-nav li.ui-state-active').focus()"
                               ".trigger($.Event('keydown',{keyCode:39}));1",
                               "until:$('#jQueryTabs1').tabs('option','active')!==1", "idle",
                               "eval:$('#jQueryTabs1').tabs('option','active')"};
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error.utf8_string() << Joined(lines);
    EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
    const std::vector<wxString> evals = Lines(lines, "EVAL");
    // Four steps evaluate something: the state twice, the key press, which gives 1, and the active
    // tab at the end. The indexes used below rest on that order.
    ASSERT_EQ(evals.size(), 4u) << Joined(lines);
    EXPECT_EQ(evals[3], "2") << "the arrow key";
    // The JSON text is itself printed as a quoted string, so each of its quotes arrives with a
    // backslash before it, and the patterns have to contain that backslash.
    EXPECT_TRUE(evals[0].Contains("\\\"active\\\":0")) << evals[0];
    EXPECT_TRUE(evals[0].Contains("\\\"first\\\":true")) << evals[0];
    EXPECT_TRUE(evals[0].Contains("\\\"second\\\":false")) << evals[0];
    EXPECT_TRUE(evals[0].Contains("\\\"tabs\\\":3")) << evals[0];
    // The label's markup is the tab's markup.
    EXPECT_TRUE(evals[0].Contains("\\\"label\\\":\\\"Second bold\\\"")) << evals[0];
    EXPECT_TRUE(evals[0].Contains("\\\"bold\\\":\\\"bold\\\"")) << evals[0];
    EXPECT_TRUE(evals[0].Contains("\\\"shown\\\":\\\"hidden\\\"")) << evals[0];
    // After the click the second panel's child has taken the place of the first's, and the layer
    // beside the container has become visible through the event.
    EXPECT_TRUE(evals[1].Contains("\\\"active\\\":1")) << evals[1];
    EXPECT_TRUE(evals[1].Contains("\\\"first\\\":false")) << evals[1];
    EXPECT_TRUE(evals[1].Contains("\\\"second\\\":true")) << evals[1];
    EXPECT_TRUE(evals[1].Contains("\\\"shown\\\":\\\"visible\\\"")) << evals[1];
}

// A chosen set of pairs rather than every combination: each of the three version numbers appears
// at least once, and each theme once.
INSTANTIATE_TEST_SUITE_P(Runs, TabsPublished,
                         testing::Values(STabsRun{"cupertino", 0}, STabsRun{"ui-darkness", 1}, STabsRun{"vader", 2},
                                         STabsRun{"smoothness", 1}),
                         RunName);

// Lets the container turn by itself, then chooses a tab as a visitor would and checks that the
// turning ends for good.
TEST(TabsSite, StoredRotationTurnsThroughTheTabsUntilAVisitorChoosesOne)
{
    CUserThemes themes;
    // The lowest and the highest of the three version numbers.
    for (int jquery : {0, 2})
    {
        SCOPED_TRACE(jquery);
        CTabsSite site("cupertino", jquery);
        site.tabs->m_bRotateTabs = true;
        // The wait of 1200 leaves room for about four turns at this interval, while just one is
        // asked for, so a slow machine does not fail the test.
        site.tabs->m_nRotateInterval = 300;
        testutil::CTempDir out;
        site.doc.GeneratePage(nullptr, site.item, true, 0, out.Path(), false);
        // Turns are counted rather than timed: at least one within a second,
        // none after the visitor's choice.
        const wxString count = "eval:window.turns";
        // The counter hangs on the event the tabs widget fires whenever a panel is activated. It
        // is set back to 0 after the visitor's choice, as that click may itself count as a turn,
        // so the last count holds only later turns.
        std::vector<wxString> args{out.Path(), "index.html",
                                   "eval:window.turns=0;$('#jQueryTabs1').on('tabsactivate',function(){window.turns++;});1",
                                   "wait:1200", count,
                                   "submit:#jQueryTabs1 a[href='#jquerytabs1-page-0']", "wait:100",
                                   "eval:window.turns=0;$('#jQueryTabs1').tabs('option','active')", "wait:1200", count};
        wxArrayString lines;
        wxString error;
        ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error.utf8_string() << Joined(lines);
        EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
        EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
        for (const wxString& line : lines)
            EXPECT_FALSE(line.StartsWith("SUBMITTED") && line.Contains("rotate")) << "not served: " << line;
        const std::vector<wxString> evals = Lines(lines, "EVAL");
        // In order: the 1 from setting up the counter, the turns during the first wait, the active
        // tab after the choice, and the turns during the second wait.
        ASSERT_EQ(evals.size(), 4u) << Joined(lines);
        long turns = 0;
        EXPECT_TRUE(evals[1].ToLong(&turns) && turns >= 1) << "turned by itself: " << evals[1];
        EXPECT_EQ(evals[2], "0") << "the tab the visitor chose";
        EXPECT_EQ(evals[3], "0") << "no turn after the visitor chose";
    }
}

namespace
{
// "rgb(r, g, b)" as the browser gives a computed colour, "" for none.
wxString CssRgb(const wxColour& colour)
{
    // An unset colour gives an empty text, which no computed colour equals, so it fails the
    // comparison instead of being passed over. The colour (59, 170, 227) gives "rgb(59, 170,
    // 227)".
    if (!colour.IsOk())
        return wxString();
    return wxString::Format("rgb(%d, %d, %d)", colour.Red(), colour.Green(), colour.Blue());
}

// The value of "key":"value" in the JSON text a step printed (its quotes
// escaped once more by the tool's output).
wxString JsonValue(const wxString& json, const wxString& key)
{
    // The pattern includes the quote that closes the key, so a search for header does not stop at
    // headerBorder.
    const wxString start = "\\\"" + key + "\\\":\\\"";
    const int at = json.Find(start);
    // The text returned for a missing key can never equal a colour, and it names the key in the
    // failure message.
    if (at == wxNOT_FOUND)
        return "(no " + key + ")";
    const wxString rest = json.Mid(static_cast<size_t>(at) + start.length());
    // The value ends at the next backslash, the one before its closing quote. That suits values
    // without a backslash of their own, such as colours.
    return rest.BeforeFirst('\\');
}
} // namespace

// Every shipped theme, in groups of a case each: the published tab
// container shows the header, content and tab colours the canvas takes from
// the same theme, with no script error and no failed request; a screenshot
// of each. The pages of a group are visited in one browser tab, each once
// loaded and its tabs made.
class TabsThemes : public testing::TestWithParam<int>
{
};

// Works in two passes: the first publishes a page for each theme, reads the expected colours and
// collects the browser's steps; the second compares what the single browser run printed, theme by
// theme.
TEST_P(TabsThemes, EveryShippedThemeShowsTheColoursTheCanvasReads)
{
    CUserThemes themes;
    // Built from the user data folder, so it has to come after the line that sets up the themes.
    const wxString shipped = wxFileName::DirName(CBriselApp::GetUserDataFolder()).GetPath() + "/themeroller";
    const wxArrayString all = themegroups::ThemeNames(shipped);
    // The total and the group's size are both asserted, so a theme that is added or missing cannot
    // drop out of the groups unnoticed.
    ASSERT_EQ(all.size(), static_cast<size_t>(themegroups::ShippedCount)) << shipped;
    const wxArrayString names = themegroups::Group(all, GetParam());
    ASSERT_EQ(names.size(), static_cast<size_t>(themegroups::GroupSize));

    const wxString artifacts = wxFileName::GetCwd() + "/artifacts/containers";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    testutil::CTempDir out;
    std::vector<wxString> args{out.Path(), names[0] + ".html"};
    std::vector<CjQueryUiThemeColours> expected;
    for (size_t i = 0; i < names.size(); ++i)
    {
        CTabsSite site(names[i], 1);
        // The item's name becomes the file's name. Naming it after the theme keeps the pages of a
        // group apart in the one output folder.
        site.item->m_strName = names[i];
        site.doc.GeneratePage(nullptr, site.item, true, 0, out.Path(), false);
        ASSERT_TRUE(wxFileExists(out.File(names[i] + ".html"))) << names[i];
        EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << names[i];
        CjQueryUiThemeColours colours;
        EXPECT_TRUE(colours.Read(site.item->m_Page.GetThemePath(), "jquery.ui.tabs.css")) << names[i];
        // Kept in the order of the names, because the second pass pairs names, colours and results
        // by index.
        expected.push_back(colours);
        // The first page is opened by the tool itself. The later ones are reached from a timer, so
        // the step can return its 1 before the page it runs in goes away.
        if (i > 0)
            args.push_back("eval:setTimeout(function(){location.href='" + names[i] + ".html';},0);1");
        // The path is part of the condition because the page being left is also complete and has
        // its tabs; without it the colours of the previous theme could be read.
        args.insert(args.end(),
                    {"until:location.pathname==='/" + names[i] + ".html'&&document.readyState==='complete'&&"
                     "!!window.jQuery&&!!$('#jQueryTabs1').data('ui-tabs')",
                     "eval:JSON.stringify({header:$('#jQueryTabs1 .ui-tabs-nav').css('background-color'),"
                     "headerBorder:$('#jQueryTabs1 .ui-tabs-nav').css('border-top-color'),"
                     "content:$('#jQueryTabs1').css('background-color'),"
                     "contentBorder:$('#jQueryTabs1').css('border-top-color'),"
                     "active:$('#jQueryTabs1 .ui-tabs-nav li.ui-state-active').css('background-color'),"
                     "normal:$('#jQueryTabs1 .ui-tabs-nav li.ui-state-default').not('.ui-state-active')"
                     ".css('background-color')})",
                     "shot:#jQueryTabs1=" + artifacts + "/tabs-theme-" + names[i] + ".png"});
    }
    const wxArrayString lines = widgettest::DriveForm(args);
    std::vector<wxString> evals;
    // The steps that change the page print 1. Dropping those leaves one JSON text for each theme,
    // in the order of the names.
    for (const wxString& line : Lines(lines, "EVAL"))
        if (line != "1")
            evals.push_back(line);
    // Asserted before the loop, which indexes the results by the names' positions.
    ASSERT_EQ(evals.size(), names.size()) << Joined(lines);
    for (size_t i = 0; i < names.size(); ++i)
    {
        SCOPED_TRACE(names[i].utf8_string());
        const CjQueryUiThemeColours& colours = expected[i];
        EXPECT_EQ(JsonValue(evals[i], "header"), CssRgb(colours.header.background)) << evals[i];
        EXPECT_EQ(JsonValue(evals[i], "headerBorder"), CssRgb(colours.header.border)) << evals[i];
        EXPECT_EQ(JsonValue(evals[i], "content"), CssRgb(colours.content.background)) << evals[i];
        EXPECT_EQ(JsonValue(evals[i], "contentBorder"), CssRgb(colours.content.border)) << evals[i];
        EXPECT_EQ(JsonValue(evals[i], "active"), CssRgb(colours.active.background)) << evals[i];
        EXPECT_EQ(JsonValue(evals[i], "normal"), CssRgb(colours.normal.background)) << evals[i];
    }
}

// Range leaves out its upper end, so the cases run from group 0 to GroupCount - 1.
INSTANTIATE_TEST_SUITE_P(Shipped, TabsThemes, testing::Range(0, themegroups::GroupCount), themegroups::GroupName);
