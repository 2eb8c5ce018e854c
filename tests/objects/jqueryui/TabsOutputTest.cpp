// What a published tab container writes: its element with the tab links and
// one panel per tab holding that panel's children, its style rules, its
// document-ready script with the per-panel activation handlers and the
// script files it asks for.
#include "TabsTestSupport.h"

#include "core/PageBuffer.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/EventEx.h"
#include "objects/jqueryui/WebjQueryTabs.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

using tabstest::CFixedMetrics;

namespace
{
struct CTabsOutput
{
    CTabsOutput()
    {
        tabs = page.Add(new CWebjQueryTabs(wxRect(100, 100, 400, 300)), 1);
        // The element id and the style rules keep the case of this name, while the panel ids use
        // it in lower case.
        tabs->m_strID = "jQueryTabs1";
        tabs->m_Theme.SetStartValues();
    }
    // Each call fills a new buffer, so a test can change the container and write it again. With
    // bare set, the custom code is left out.
    wxString Html(bool bare = false)
    {
        CPageBuffer out;
        tabs->WriteHTMLCode(out, bare);
        return out.ToString();
    }
    void AddEvent(const wxString& name, const wxString& target)
    {
        CEventEx event;
        event.m_strEvent = name;
        event.m_nAction = CEventEx::ActionShow;
        event.m_strTarget = target;
        tabs->m_arrEvents.Add(event);
    }
    // Kept first so that it outlives the page.
    CFixedMetrics metrics;
    objecttest::CTestPage page;
    CWebjQueryTabs* tabs = nullptr;
};
} // namespace

TEST(TabsOutput, NewContainerPublishesTwoTabsAndTwoPanels)
{
    CTabsOutput site;
    // A border of 1 and a padding of 4 on each side are taken off: 400 becomes 390 and 300 becomes
    // 290. Position and stacking order are still placeholders here. Panel ids count from 0, the
    // labels from 1.
    EXPECT_EQ(site.Html(), "<div id=\"jQueryTabs1\" style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:390px;"
                           "height:290px;z-index:$Z_INDEX$;\">\r\n"
                           "<ul>\r\n"
                           "<li><a href=\"#jquerytabs1-page-0\"><span>Page 1</span></a></li>\r\n"
                           "<li><a href=\"#jquerytabs1-page-1\"><span>Page 2</span></a></li>\r\n"
                           "</ul>\r\n"
                           "<div style=\"height:250px;overflow:auto;padding:0;\" id=\"jquerytabs1-page-0\">\r\n"
                           "</div>\r\n"
                           "<div style=\"height:250px;overflow:auto;padding:0;\" id=\"jquerytabs1-page-1\">\r\n"
                           "</div>\r\n"
                           "</div>");
    // The link padding must agree with the canvas: 8 above and below make the tab height of 32,
    // and 10 on each side turn a text width of 42 into 62.
    EXPECT_EQ(site.tabs->GetCSS(), ".ui-widget\r\n{\r\n   font-size: 1em !important;\r\n}\r\n"
                                   "#jQueryTabs1\r\n{\r\n   padding: 4px 4px 4px 4px;\r\n}\r\n"
                                   "#jQueryTabs1 .ui-tabs-nav\r\n{\r\n   font-family: Arial, sans-serif;\r\n"
                                   "   font-weight: normal;\r\n   font-size: 13px;\r\n"
                                   "   padding: 4px 4px 0px 4px;\r\n}\r\n"
                                   "#jQueryTabs1 .ui-tabs-nav li\r\n{\r\n   font-weight: normal;\r\n"
                                   "   font-style: normal;\r\n   margin: 0px 2px -1px 0px;\r\n}\r\n"
                                   "#jQueryTabs1 .ui-tabs-nav li a\r\n{\r\n   padding: 8px 10px 8px 10px;\r\n}\r\n");
    EXPECT_EQ(site.tabs->GetDocumentReadyScript(), "   var jQueryTabs1Opts =\r\n   {\r\n      show: false,\r\n"
                                                   "      event: 'click',\r\n      collapsible: false\r\n   };\r\n"
                                                   "   $(\"#jQueryTabs1\").tabs(jQueryTabs1Opts);\r\n");
    wxArrayString files;
    site.tabs->IncludeResource(files);
    EXPECT_EQ(files.size(), 6u);
    // jQuery has to come first, because the jQuery UI files need it when they load.
    EXPECT_EQ(files[0], "jquery-1.11.2.min.js");
    EXPECT_EQ(files[5], "jquery.ui.tabs.min.js");
}

TEST(TabsOutput, SettingsChangeTheElementRulesAndScript)
{
    // Each row changes a new container and names pieces that must then occur; an empty list means
    // that output is not checked. Without the content border only the padding is taken off, 400 -
    // 8 = 392.
    const struct
    {
        const char* what;
        std::function<void(CWebjQueryTabs&)> set;
        // In the last row the name 1ab$c is written differently in each place. Links and panel ids
        // percent-encode the $ as %24. A CSS name cannot start with a digit, so the selector has
        // \31 for the 1 and \24 for the $, each ended by a space. The script doubles those
        // backslashes inside its string, and its variable gets a leading underscore.
        std::vector<const char*> html, css, script;
    } cases[] = {
        {"collapsible", [](CWebjQueryTabs& t) { t.m_bCollapsible = true; },
         {"width:390px;z-index"}, {}, {"collapsible: true"}},
        {"no panel", [](CWebjQueryTabs& t) { t.m_nPageCount = 0; }, {"<ul>\r\n</ul>\r\n</div>"}, {}, {}},
        {"no content border", [](CWebjQueryTabs& t) { t.m_Theme.content.borderWidth = 0; }, {"width:392px"}, {}, {}},
        {"fade, hover, sortable", [](CWebjQueryTabs& t) {
             // Three switches can share a row, since each leaves its own mark in the script.
             t.m_bFadeTransition = t.m_bActivateOnHover = t.m_bSortable = true;
         },
         {}, {}, {"show: true", "event: 'mouseover'", ".tabs(jQueryTabs1Opts).find(\".ui-tabs-nav\").sortable();"}},
        {"rotation", [](CWebjQueryTabs& t) { t.m_bRotateTabs = true; }, {}, {},
         {"   $(\"#jQueryTabs1\").tabs('rotate', 2000, false);\r\n"}},
        {"tabs at the bottom", [](CWebjQueryTabs& t) { t.m_bTabsAtBottom = true; }, {},
         {"   right:0;\r\n   padding: 0px 4px 4px 4px;\r\n", "   margin-top: -2px !important;"},
         {".removeClass(\"ui-corner-all ui-corner-top\")"}},
        {"bold italic, half opaque", [](CWebjQueryTabs& t) {
             t.m_bFontBold = t.m_bFontItalic = true;
             // The opacity is a percentage; 50 is written as the fraction 0.50.
             t.m_nOpacity = 50;
         },
         {}, {"li\r\n{\r\n   font-weight: bold;\r\n   font-style: italic;", "   opacity: 0.50;"}, {}},
        {"hidden", [](CWebjQueryTabs& t) { t.m_bVisible = false; }, {"position:absolute;visibility:hidden;left"}, {},
         {}},
        {"a label with markup", [](CWebjQueryTabs& t) { t.m_arrPanelLabels[0] = "<b>A</b> & \"B\""; },
         {"<span><b>A</b> & \"B\"</span>"}, {}, {}},
        {"a name of other characters", [](CWebjQueryTabs& t) { t.m_strID = "1ab$c"; },
         {"id=\"1ab$c\"", "href=\"#1ab%24c-page-0\"", "id=\"1ab%24c-page-0\""}, {"#\\31 ab\\24 c\r\n"}, {"var _1ab$cOpts", "$(\"#\\\\31 ab\\\\24 c\").tabs(_1ab$cOpts)"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTabsOutput site;
        c.set(*site.tabs);
        const wxString html = site.Html(), css = site.tabs->GetCSS(), script = site.tabs->GetDocumentReadyScript();
        for (const char* part : c.html)
            EXPECT_TRUE(html.Contains(part)) << part << "\n" << html;
        for (const char* part : c.css)
            EXPECT_TRUE(css.Contains(part)) << part << "\n" << css;
        for (const char* part : c.script)
            EXPECT_TRUE(script.Contains(part)) << part << "\n" << script;
    }
    CTabsOutput collapsible;
    collapsible.tabs->m_bCollapsible = true;
    // A fixed height would hold the box open after its panel is closed, so a collapsible container
    // is written without one.
    EXPECT_FALSE(collapsible.Html().Contains("height:290px"));
    CTabsOutput rotating;
    rotating.tabs->m_bRotateTabs = true;
    wxArrayString files;
    rotating.tabs->IncludeResource(files);
    // Rotation adds one more file, after the tabs file it builds on.
    EXPECT_EQ(files.Last(), "jquery.ui.tabs.rotate.min.js");
}

TEST(TabsOutput, PanelEventsRunWhenTheirTabBecomesActive)
{
    CTabsOutput site;
    // The events are added out of panel order, two of them for one panel. The cases must follow
    // the panels, and events of the same panel the order in which they were added. Names count
    // from 01 and cases from 0, so [02] lands in case 1.
    site.AddEvent("activate [02]", "Other2");
    site.AddEvent("activate [01]", "Other1");
    site.AddEvent("activate [02]", "Other3");
    const wxString script = site.tabs->GetDocumentReadyScript();
    const int frame = script.Find("$(\"#jQueryTabs1\").on('tabsactivate', function(event, ui)");
    ASSERT_NE(frame, wxNOT_FOUND) << script;
    const int first = script.Find("case 0:");
    const int second = script.Find("case 1:");
    ASSERT_NE(first, wxNOT_FOUND) << script;
    ASSERT_NE(second, wxNOT_FOUND) << script;
    EXPECT_LT(first, second);
    EXPECT_EQ(script.Mid(first, second - first).Find("Other1"), script.Mid(first, second - first).Find("Other"));
    const wxString secondCase = script.Mid(second);
    EXPECT_LT(secondCase.Find("Other2"), secondCase.Find("Other3"));
    EXPECT_EQ(script.Find("case 2:"), wxNOT_FOUND);

    CTabsOutput plain;
    // An event tied to no panel still brings in the activation handler, but its switch stays
    // empty. With no events at all there is no handler.
    plain.AddEvent("onclick", "Other1");
    const wxString empty = plain.tabs->GetDocumentReadyScript();
    EXPECT_TRUE(empty.Contains("switch(index)\r\n      {\r\n      }\r\n   });\r\n")) << empty;
}

TEST(TabsOutput, PanelsHoldTheirOwnChildrenAtTheirPlaces)
{
    CTabsOutput site;
    CWebjQueryTabs& tabs = *site.tabs;
    // SelectPage has to come before AddObject, which puts the child on the panel shown at that
    // moment.
    auto child = [&](int id, const wxString& name, int panel) {
        CWebLayer* object = site.page.Add(new CWebLayer(wxRect(150, 200, 30, 20)), id, 1);
        object->m_strID = name;
        tabs.SelectPage(panel);
        tabs.AddObject(id);
    };
    child(2, "OnFirst", 0);
    child(3, "OnSecond", 1);
    // An id a damaged file left on a panel that is no child is not written.
    tabs.m_arrPanelObjects[0].push_back(2);
    tabs.m_arrPanelObjects[1].push_back(77);
    const wxString html = site.Html();
    // The search includes id= because the tab links hold the same panel names in their href.
    const int first = html.Find("id=\"jquerytabs1-page-0\"");
    const int second = html.Find("id=\"jquerytabs1-page-1\"");
    ASSERT_NE(first, wxNOT_FOUND);
    ASSERT_NE(second, wxNOT_FOUND);
    const wxString onFirst = html.Mid(first, second - first);
    const wxString onSecond = html.Mid(second);
    EXPECT_TRUE(onFirst.Contains("OnFirst")) << html;
    EXPECT_FALSE(onFirst.Contains("OnSecond")) << html;
    EXPECT_TRUE(onSecond.Contains("OnSecond")) << html;
    // An absolutely placed child is measured from inside the border of the positioned element
    // around it, so 150 - 100 - 1 gives 49 and 200 - 100 - 1 gives 99. The padding is not taken
    // off.
    EXPECT_TRUE(onSecond.Contains("left:49px") && onSecond.Contains("top:99px")) << html;

    // Asked without the custom code, the element has none of it.
    tabs.m_strCustomStyle = "cursor:pointer;";
    tabs.m_strBeforeTag = "<!--before-->";
    tabs.m_strInsideTag = "title=\"t\"";
    tabs.m_strAfterTag = "<!--after-->";
    const wxString full = site.Html(false);
    EXPECT_TRUE(full.StartsWith("<!--before--><div id=\"jQueryTabs1\""));
    // The custom style goes at the end of the style attribute, and the inside text after that
    // attribute but still within the opening tag.
    EXPECT_TRUE(full.Contains("z-index:$Z_INDEX$;cursor:pointer;\" title=\"t\">"));
    EXPECT_TRUE(full.EndsWith("</div><!--after-->"));
    const wxString bare = site.Html(true);
    EXPECT_FALSE(bare.Contains("cursor") || bare.Contains("before") || bare.Contains("after") || bare.Contains("title="));
}
