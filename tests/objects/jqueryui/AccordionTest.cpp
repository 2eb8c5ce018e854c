// The accordion: its record and copies, the stacked headers with the open
// panel's content between them, header clicks, the drop area, what it
// publishes and its rows, and the published widget in headless Chromium.
#include "TabsTestSupport.h"
#include "ThemeGroups.h"

#include "common/ArchiveTestHelpers.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/PageBuffer.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/EventEx.h"
#include "objects/jqueryui/WebjQueryAccordion.h"
#include "tests/frame/InspectorTestSite.h"
#include "tests/objects/ObjectTestPage.h"

#include "common/UserThemes.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <memory>

using tabstest::CFixedMetrics;

namespace
{
// Puts one accordion on a test page for the drawing, record and publishing tests. Members are
// built in declaration order, so the fixed metrics exist before the constructor body creates the
// accordion, and the heights tested below don't depend on the fonts of the machine.
struct CAccordionPage
{
    CAccordionPage()
    {
        accordion = page.Add(new CWebjQueryAccordion(wxRect(100, 50, 300, 400)), 1);
        accordion->m_strID = "jQueryAccordion1";
        accordion->m_Theme.SetStartValues();
    }
    CFixedMetrics metrics;
    objecttest::CTestPage page;
    // Plain pointer to the object handed to the page. This struct doesn't delete it, and it is
    // only usable while the struct's page lives.
    CWebjQueryAccordion* accordion = nullptr;
};
} // namespace

TEST(Accordion, NewAccordionStacksFourHeadersAroundTheOpenPanel)
{
    CAccordionPage site;
    CWebjQueryAccordion& a = *site.accordion;
    EXPECT_EQ(a.m_nPageCount, 4);
    EXPECT_EQ(a.GetName(), "jQueryAccordion");
    EXPECT_TRUE(a.UseDIV());
    // Text 16 high with the header padding 10 and 10; margins 0, 1, 0, 0; border 1.
    EXPECT_EQ(a.m_nTabHeight, 36);
    // One header takes its upper margin of 1, the tab height of 36 (16 + 10 + 10), a lower margin
    // of 0 and two borders of 1, so 39 in all. The positions below are written as multiples of
    // this step.
    const int step = 1 + 36 + 0 + 2;
    EXPECT_EQ(a.GetHeaderStep(), step);
    // With panel 1 open, headers 0 and 1 stack down from the top and headers 2 and 3 up from the
    // bottom edge. At y 50 and height 400 that gives headers at 50, 89, 372 and 411, and a content
    // area from 128 that is 400 - 156 = 244 high.
    a.SelectPage(1);
    EXPECT_EQ(a.GetHeaderSlot(0).y, 50);
    EXPECT_EQ(a.GetHeaderSlot(1).y, 50 + step);
    EXPECT_EQ(a.GetContentArea(), wxRect(100, 50 + 2 * step, 300, 400 - 4 * step));
    EXPECT_EQ(a.GetHeaderSlot(2).y, 50 + 400 - 2 * step);
    EXPECT_EQ(a.GetHeaderSlot(3).y, 50 + 400 - step);

    // A click on a header opens its panel; one in the content area opens none.
    wxMouseEvent event(wxEVT_LEFT_DOWN);
    // The point is 5 below the top of the last header, at y 416, where that header lies while
    // panel 1 is open. Opening panel 3 restacks the headers, so later points have to be read
    // against the new layout.
    a.OnLButtonDown(objecttest::FakeView(), event, wxPoint(200, 50 + 400 - step + 5));
    EXPECT_EQ(a.m_nSelectedPanel, 3);
    a.OnLButtonDown(objecttest::FakeView(), event, wxPoint(200, 200));
    EXPECT_EQ(a.m_nSelectedPanel, 3);
    // The first header stays at the top whichever panel is open, so y 52 hits it. This also leaves
    // panel 0 open for the drop checks that follow.
    a.OnLButtonDown(objecttest::FakeView(), event, wxPoint(200, 52));
    EXPECT_EQ(a.m_nSelectedPanel, 0);

    // Drops join the open panel only strictly inside its content.
    wxRect inside(150, 50 + step + 10, 40, 40), overHeader(150, 50 + 5, 40, 40);
    EXPECT_TRUE(a.InDropArea(inside));
    EXPECT_FALSE(a.InDropArea(overHeader));
    CBriselObject* child = site.page.Add(new CBriselObject, 2);
    child->m_rect = inside;
    // Joining goes by object number and uses the panel open at that moment, so object 2 lands in
    // the list of panel 0.
    EXPECT_TRUE(a.AddObject(2));
    EXPECT_EQ(a.m_arrPanelObjects[0], (std::vector<int>{2}));
    // A child of panel 0 is shifted down by the one header above its content, 39 here. Object 9 is
    // in no panel and gets no offset.
    EXPECT_EQ(a.GetObjectOffset(2, 0, 0), wxPoint(0, step));
    EXPECT_EQ(a.GetObjectOffset(9, 0, 0), wxPoint(0, 0));

    // Never lower than its headers; the children move along.
    a.MoveTo(wxRect(110, 60, 300, 10), objecttest::FakeView());
    EXPECT_EQ(a.m_rect, wxRect(110, 60, 300, 4 * step));
    EXPECT_EQ(child->m_rect.GetPosition(), inside.GetPosition() + wxPoint(10, 10));
}

TEST(Accordion, RecordAndCopyKeepEverySetting)
{
    CAccordionPage site;
    CWebjQueryAccordion& a = *site.accordion;
    // The values differ from those of a new accordion, so a setting that is stored but not read
    // back shows up either in the single checks or in the byte comparison.
    a.m_nEasingEffect = 7;
    a.m_nIconIndex = 20;
    a.m_nAccordionPaddingLeft = 12;
    a.m_strActiveOption = "2";
    a.m_arrPanelObjects[3] = {5, 6};
    a.m_arrPanelLabels[2] = "Third";
    a.m_bCollapsible = true;
    const std::vector<unsigned char> bytes = testutil::StoreRecord(a);
    CWebjQueryAccordion loaded;
    ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
    EXPECT_EQ(loaded.m_nEasingEffect, 7);
    EXPECT_EQ(loaded.m_nIconIndex, 20);
    EXPECT_EQ(loaded.m_nAccordionPaddingLeft, 12);
    EXPECT_EQ(loaded.m_strActiveOption, "2");
    EXPECT_EQ(loaded.m_arrPanelObjects[3], (std::vector<int>{5, 6}));
    EXPECT_EQ(loaded.m_arrPanelLabels[2], "Third");
    // Storing the loaded accordion again must give the same bytes. This covers stored settings
    // without a check of their own, such as the collapsible flag.
    EXPECT_EQ(testutil::StoreRecord(loaded), bytes);
    // The caller owns the clone, hence the unique_ptr. The cast makes sure the copy is an
    // accordion and not just a base object before its record is compared.
    std::unique_ptr<CBriselObject> copy(a.Clone(nullptr, nullptr));
    ASSERT_NE(wxDynamicCast(copy.get(), CWebjQueryAccordion), nullptr);
    EXPECT_EQ(testutil::StoreRecord(*copy), bytes);
    // Cut short, the record fails.
    std::vector<unsigned char> cut = bytes;
    // Six bytes are missing from the end, so loading has to notice that the data runs out late in
    // the record rather than accept a half-filled accordion.
    cut.resize(cut.size() - 6);
    CWebjQueryAccordion damaged;
    EXPECT_FALSE(testutil::LoadRecord(cut, damaged));
}

TEST(Accordion, PublishesHeadersPanelsRulesAndScript)
{
    CAccordionPage site;
    CWebjQueryAccordion& a = *site.accordion;
    CPageBuffer out;
    a.WriteHTMLCode(out, true);
    EXPECT_EQ(out.ToString(), "<div id=\"jQueryAccordion1\">\r\n"
                              "<h3>Page 1</h3>\r\n<div>\r\n</div>\r\n<h3>Page 2</h3>\r\n<div>\r\n</div>\r\n"
                              "<h3>Page 3</h3>\r\n<div>\r\n</div>\r\n<h3>Page 4</h3>\r\n<div>\r\n</div>\r\n"
                              "</div>\r\n");
    EXPECT_TRUE(a.GetCSS().Contains("#jQueryAccordion1 .ui-accordion-header\r\n{\r\n   font-family: Arial, sans-serif;\r\n"
                                    "   font-weight: normal;\r\n   font-size: 13px;\r\n   font-style: normal;\r\n"
                                    "   padding: 10px 10px 10px 30px;\r\n}\r\n"));
    EXPECT_TRUE(a.GetCSS().Contains("#bz_jQueryAccordion1 .ui-helper-reset\r\n"));
    // An untouched accordion writes just these four options. The last one has no comma after it,
    // so the optional lines tested below, which end in a comma, have to come before it.
    EXPECT_EQ(a.GetDocumentReadyScript(), "   var jQueryAccordion1Opts =\r\n   {\r\n      event: 'click',\r\n"
                                          "      animate: 'linear',\r\n      header: 'h3',\r\n"
                                          "      heightStyle: 'fill'\r\n   };\r\n"
                                          "   $(\"#jQueryAccordion1\").accordion(jQueryAccordion1Opts);\r\n");
    // Each case changes one setting and names the option line it must produce. The last member
    // tells whether the page then needs the jQuery UI effects file: the named easings 'swing' and
    // 'easeInQuad' do, while no animation, icons, the active panel and collapsing don't.
    const struct
    {
        std::function<void(CWebjQueryAccordion&)> set;
        const char* script;
        bool effects;
    } cases[] = {
        {[](CWebjQueryAccordion& x) { x.m_nEasingEffect = 0; }, "      animate: false,\r\n", false},
        {[](CWebjQueryAccordion& x) { x.m_nEasingEffect = 2; }, "      animate: 'swing',\r\n", true},
        {[](CWebjQueryAccordion& x) { x.m_nEasingEffect = 3; }, "      animate: 'easeInQuad',\r\n", true},
        {[](CWebjQueryAccordion& x) { x.m_nIconIndexSelected = 13; },
         "      icons: {activeHeader:'ui-icon-triangle-1-se'},\r\n", false},
        {[](CWebjQueryAccordion& x) { x.m_nIconIndex = 13; }, "      icons: {header:'ui-icon-triangle-1-se'},\r\n",
         false},
        {[](CWebjQueryAccordion& x) { x.m_strActiveOption = "2"; }, "      active: 2,\r\n", false},
        {[](CWebjQueryAccordion& x) { x.m_bCollapsible = true; }, "      collapsible: true,\r\n", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.script);
        // A fresh accordion for each case keeps one case's setting from leaking into the next, and
        // leaves the outer one as it was for the checks after the loop.
        CAccordionPage other;
        c.set(*other.accordion);
        EXPECT_TRUE(other.accordion->GetDocumentReadyScript().Contains(c.script))
            << other.accordion->GetDocumentReadyScript();
        wxArrayString files;
        other.accordion->IncludeResource(files);
        EXPECT_EQ(files.Index("jquery.ui.effect.min.js") != wxNOT_FOUND, c.effects);
    }
    // A stored "active" text that is not a panel number never becomes script.
    a.m_strActiveOption = "0});alert(1);({";
    EXPECT_FALSE(a.GetDocumentReadyScript().Contains("alert"));
    // Events by panel number.
    CEventEx event;
    // Panel numbers in event names count from one and the script's from zero, so "[03]" becomes
    // case 2 in the accordionactivate handler.
    event.m_strEvent = "activate [03]";
    event.m_nAction = CEventEx::ActionShow;
    event.m_strTarget = "Other";
    a.m_arrEvents.Add(event);
    const wxString script = a.GetDocumentReadyScript();
    EXPECT_TRUE(script.Contains("on('accordionactivate'")) << script;
    EXPECT_TRUE(script.Contains("         case 2:\r\n")) << script;
}

class AccordionRowsTest : public InspectorSiteTest
{
protected:
    // The base fixture must be set up first, since the accordion is added to its page. Showing the
    // accordion then makes its rows the ones that Row and Change work on.
    void SetUp() override
    {
        InspectorSiteTest::SetUp();
        m_accordion = AddObject(m_index, new CWebjQueryAccordion, "jQueryAccordion1", wxRect(20, 20, 300, 400));
        Show(m_accordion);
    }
    // Fixture members are built before SetUp runs, so these metrics already apply when the
    // accordion is created there.
    CFixedMetrics m_metrics;
    CWebjQueryAccordion* m_accordion = nullptr;
};

TEST_F(AccordionRowsTest, HeaderCountPaddingAndEasingAreEdited)
{
    for (const char* name : {"Easing Effect", "Icon Offset", "Icon Index", "Icon Index Selected", "Header Count",
                             "Header Labels", "Header Padding.top", "Header Padding.left", "Events"})
        EXPECT_NE(Row(name), nullptr) << name;
    // Panel 3 no longer exists once the count drops to 2, so the selection must fall back to panel
    // 0, and the label list must shrink along with the count.
    m_accordion->m_nSelectedPanel = 3;
    ASSERT_TRUE(Change("Header Count", wxVariant(2L)));
    EXPECT_EQ(m_accordion->m_nPageCount, 2);
    EXPECT_EQ(m_accordion->m_nSelectedPanel, 0);
    EXPECT_EQ(Row("Header Labels")->GetValue().GetArrayString().size(), 2u);
    // The height is compared with its earlier value instead of a fixed number: raising the top
    // padding from 10 to 14 must add exactly 4.
    const int height = m_accordion->m_nTabHeight;
    ASSERT_TRUE(Change("Header Padding.top", wxVariant(14L)));
    EXPECT_EQ(m_accordion->m_nTabHeight, height + 4);
    ASSERT_TRUE(Change("Easing Effect", wxVariant(5L)));
    EXPECT_EQ(m_accordion->m_nEasingEffect, 5);
    // Three edits were made, and each must leave one checkpoint of its own.
    EXPECT_EQ(Checkpoints(), 3u);
}

namespace
{
// A theme and a jQuery version (0, 1, 2) a page is published with.
struct SAccordionRun
{
    const char* theme;
    int jquery;
};

// "cupertino" on jQuery 0 as "cupertino_JQuery1_7_2", a case's name.
std::string RunName(const testing::TestParamInfo<SAccordionRun>& info)
{
    std::string name = info.param.theme;
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name + "_" + themegroups::JQueryName(info.param.jquery);
}

class AccordionSite : public testing::TestWithParam<SAccordionRun>
{
};
} // namespace

TEST_P(AccordionSite, PublishedAccordionOpensPanelsOnEveryJQuery)
{
    testutil::CUserThemes themes;
    // The full path is built here because the screenshot goes to the artifacts folder, while the
    // page itself is published to a temporary one.
    const wxString artifacts = wxFileName::GetCwd() + "/artifacts/containers";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const SAccordionRun& run = GetParam();
    SCOPED_TRACE(run.theme);
    CBriselDoc doc;
    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = "index";
    // The page is built by hand, so its links back to the document and to its own item have to be
    // set before objects are added and the page is published.
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_sizePage = wxSize(970, 800);
    item->m_Page.m_nDocType = 3;
    item->m_Page.m_strLanguage = "en";
    item->m_Page.m_strCharset = "UTF-8";
    item->m_Page.m_strTitle = "Accordion";
    item->m_Page.m_bAutoPageSize = false;
    item->m_Page.m_bCenterInBrowser = false;
    item->m_Page.m_strTheme = run.theme;
    item->m_Page.m_nJQueryVersion = run.jquery;
    doc.m_arrPageItems.push_back(item);
    CWebjQueryAccordion* accordion = new CWebjQueryAccordion(wxRect(50, 40, 300, 400));
    doc.Add(item, accordion);
    accordion->m_strID = "jQueryAccordion1";
    accordion->UpdateFromStyle();
    accordion->m_nEasingEffect = 5;
    // A header's label is the designer's markup.
    accordion->m_arrPanelLabels[1] = "<i>Fold</i> two";
    // No fixed metrics are used in this test, so the step is asked of the accordion after its
    // style has been applied, not assumed to be 39.
    const int step = accordion->GetHeaderStep();
    // A child joins the open panel, so the panel is selected before its child is placed and added.
    // The content of panel n starts below n + 1 headers: the children sit 20 below one header for
    // panel 0 and 20 below three for panel 2.
    for (int panel : {0, 2})
    {
        accordion->SelectPage(panel);
        CWebLayer* child = new CWebLayer(wxRect(70, 40 + (panel + 1) * step + 20, 80, 40));
        doc.Add(item, child);
        child->m_strID = panel == 0 ? "OnFirst" : "OnThird";
        child->m_colFill = wxColour(200, 40, 40);
        // The link runs both ways: the child names its container here, and AddObject enters the
        // child's number in the panel's list.
        child->m_nContainerID = accordion->m_nObjectID;
        ASSERT_TRUE(accordion->AddObject(child->m_nObjectID));
    }
    accordion->SelectPage(0);
    testutil::CTempDir out;
    doc.GeneratePage(nullptr, item, true, 0, out.Path(), false);
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), {"index.html"});
    // A validator that couldn't run is told apart from a page that failed, so a missing tool isn't
    // reported as bad HTML.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
    // The active index alone wouldn't prove that a panel is shown, so the visibility of one child
    // in the first panel and one in the third is read with it.
    const wxString state = "eval:JSON.stringify({active:$('#jQueryAccordion1').accordion('option','active'),"
                           "first:$('#OnFirst').is(':visible'),third:$('#OnThird').is(':visible')})";
    // Each panel's opening is read once its animation has ended.
    std::vector<wxString> args{out.Path(), "index.html",
                               "until:!!window.jQuery&&jQuery.isReady&&!!$('#jQueryAccordion1').data('ui-accordion')",
                               state, "click:#jQueryAccordion1 h3:nth-of-type(3)",
                               "until:$('#jQueryAccordion1').accordion('option','active')!==0", "idle", state,
                               "shot:#bz_jQueryAccordion1=" + artifacts + "/accordion-" + run.theme + ".png",
                               // Enter on the first header and Space on the second open them.
                               "eval:$('#jQueryAccordion1 h3').eq(0).trigger($.Event('keydown',{keyCode:13}));1",
                               "idle", "eval:$('#jQueryAccordion1').accordion('option','active')",
                               "eval:$('#jQueryAccordion1 h3').eq(1).trigger($.Event('keydown',{keyCode:32}));1",
                               "idle", "eval:$('#jQueryAccordion1').accordion('option','active')",
                               "eval:$('#jQueryAccordion1 h3').eq(1).find('i').text() + '|' + "
                               "$('#jQueryAccordion1 h3').eq(1).text()"};
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error.utf8_string();
    wxString joined;
    std::vector<wxString> evals;
    for (const wxString& line : lines)
    {
        joined += line + "\n";
        // Script errors and console output fail the test without ending the loop, so the remaining
        // lines are still collected for the message below.
        EXPECT_FALSE(line.StartsWith("PAGEERROR") || line.StartsWith("CONSOLE")) << line;
        if (line.StartsWith("EVAL\t"))
            evals.push_back(line.Mid(5));
    }
    // This has to stop the test on a wrong count, because the checks after it index the results
    // directly.
    ASSERT_EQ(evals.size(), 7u) << joined;
    // The label arrives as real markup: the i element holds "Fold" alone, while the whole header
    // reads "Fold two". Had the tags been escaped, no i element would be found and the part before
    // the bar would be empty.
    EXPECT_EQ(evals[6], "\"Fold|Fold two\"");
    EXPECT_EQ(evals[3], "0") << "Enter";
    EXPECT_EQ(evals[5], "1") << "Space";
    // The page returns text that is itself JSON, and the tool quotes it once more, so the inner
    // quotes arrive with a backslash before them.
    EXPECT_TRUE(evals[0].Contains("\\\"active\\\":0") && evals[0].Contains("\\\"first\\\":true") &&
                evals[0].Contains("\\\"third\\\":false"))
        << evals[0];
    EXPECT_TRUE(evals[1].Contains("\\\"active\\\":2") && evals[1].Contains("\\\"first\\\":false") &&
                evals[1].Contains("\\\"third\\\":true"))
        << evals[1];
}

// Themes and jQuery versions are paired, not crossed: three runs reach each of the versions 0, 1
// and 2 once, each with a different theme.
INSTANTIATE_TEST_SUITE_P(Runs, AccordionSite,
                         testing::Values(SAccordionRun{"cupertino", 0}, SAccordionRun{"ui-darkness", 1},
                                         SAccordionRun{"vader", 2}),
                         RunName);
