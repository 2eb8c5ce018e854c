// Published tab and CSS menus as a visitor's browser shows them: a site with
// a tab menu in each shipped theme, in its own colours and in the page's
// jQuery UI colours, and CSS menus in every background mode, size mode and
// layout with shadows and gradients, the current page's item marked, on
// pages at the top and in a folder. Checked by the Nu Html Checker and in
// headless Chromium: no console errors or failed pictures, the boxes in
// place, the hover state under the pointer, the current tab, Tab and Enter
// following a link, and the responsive menu in one column at 320 pixels.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"

#include "app/BriselApp.h"
#include "model/BreakPoint.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/menu/MenuItemString.h"
#include "objects/menu/WebCssMenu.h"
#include "objects/menu/WebTabMenu.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>

namespace
{
wxString ReadText(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

wxString Joined(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text += line + "\n";
    return text;
}

// Picks the tool's output lines of one kind and strips the kind from them. The tab belongs to the
// match, so "EVAL" does not take a line of a longer kind that merely starts with it. The order is
// kept: the n-th entry is the result of the n-th eval step, which the checks by index rely on.
std::vector<wxString> Lines(const wxArrayString& lines, const wxString& kind)
{
    std::vector<wxString> found;
    for (const wxString& line : lines)
        if (line.StartsWith(kind + "\t"))
            found.push_back(line.Mid(kind.length() + 1));
    return found;
}

wxString Shot(const wxString& name)
{
    const wxString folder = wxString(BRISEL_ARTIFACTS_DIR) + "/tab-css-menus";
    wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL);
    return folder + "/" + name + ".png";
}

// A document built in memory instead of opened from a project. Its pages hold a pointer to doc, so
// a CSite must stay where it is and outlive whatever uses its pages.
struct CSite
{
    CBriselDoc doc;
    CBriselPageItem* AddPage(CBriselPageItem* parent, const wxString& name, int id)
    {
        CBriselPageItem* item = new CBriselPageItem;
        item->m_strName = name;
        item->m_nPageID = id;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strLanguage = "en";
        item->m_Page.m_strCharset = "UTF-8";
        item->m_Page.m_strTitle = name;
        item->m_Page.m_strTheme = "cupertino";
        (parent ? parent->m_arrChildren : doc.m_arrPageItems).push_back(item);
        return item;
    }
};

// Replaces whatever items the menu came with. The targets are pages 1, 2 and 4; number 3 is left
// out because the test gives it to the folder. Only the first item has a title, which the markup
// check on index.html looks for.
void Links(CWebNavigationBar& menu)
{
    menu.m_arrItems.Clear();
    menu.m_arrItems.Add(MenuItemString::Join("Home", "smartlink://page00001", "", "", "Home page"));
    menu.m_arrItems.Add(MenuItemString::Join("About us", "smartlink://page00002", "", "", ""));
    menu.m_arrItems.Add(MenuItemString::Join("Guide", "smartlink://page00004", "", "", ""));
}

// Each name does three jobs: it is the value of the menu's theme field, the ending of the menu's
// id ("TabBlue") and the start of the published picture's name ("images/Blueleft.gif"). The
// browser steps further down name "TabBlue" directly, so "Blue" has to stay in the list.
const char* const kThemes[] = {"Blue", "Graphite", "Green", "Orange"};
} // namespace

TEST(TabAndCssMenuSite, EveryLookIsValidShowsItsHoverStateAndFollowsItsLinks)
{
    // The shipped gradient library, as the program loads it at start.
    CBriselApp::LoadGradients();
    CSite site;
    std::vector<wxString> pages;
    std::vector<CBriselPageItem*> items;
    CBriselPageItem* folder = nullptr;
    std::vector<wxString> ids;
    // Round 0 builds index with id 1, round 1 about with id 2, and round 2 first the folder docs
    // with id 3 and then guide inside it with id 4. The pages get the same menus at the same
    // places, so they differ in the current page and the folder depth.
    for (int j = 0; j < 3; ++j)
    {
        CBriselPageItem* parent = nullptr;
        if (j == 2)
        {
            folder = site.AddPage(nullptr, "docs", 3);
            folder->m_bFolder = true;
            parent = folder;
        }
        const wxString name = j == 0 ? wxString("index") : (j == 1 ? wxString("about") : wxString("guide"));
        CBriselPageItem* item = site.AddPage(parent, name, j == 2 ? 4 : j + 1);
        items.push_back(item);
        ids.clear();
        int y = 10;
        // The tab menus are stacked 55 pixels apart: the four themes at 10, 65, 120 and 175, the
        // own-colour menu at 230 and the jQuery UI one at 285. That one ends at 330, clear of the
        // responsive menu at 400.
        for (const char* theme : kThemes)
        {
            auto* tabs = new CWebTabMenu(wxRect(10, y, 400, 45));
            site.doc.Add(item, tabs);
            tabs->m_strID = wxString("Tab") + theme;
            tabs->m_strImage = theme;
            Links(*tabs);
            // As choosing the theme in its row does.
            EXPECT_TRUE(tabs->ReadThemeData()) << theme;
            tabs->LoadTheme();
            ids.push_back(tabs->m_strID);
            y += 55;
        }
        auto* own = new CWebTabMenu(wxRect(10, y, 400, 45));
        site.doc.Add(item, own);
        own->m_strID = "TabOwn";
        own->m_colHoverBack = wxColour(200, 0, 0);
        Links(*own);
        ids.push_back("TabOwn");
        y += 55;
        auto* jq = new CWebTabMenu(wxRect(10, y, 400, 45));
        site.doc.Add(item, jq);
        jq->m_strID = "TabJQuery";
        jq->m_bUseJQueryUITheme = true;
        Links(*jq);
        EXPECT_TRUE(jq->TakeThemeColours(CBriselApp::GetResourcesFolder() + "/themeroller/cupertino"));
        ids.push_back("TabJQuery");
        y += 55;

        // CSS menus: every background mode with a shadow, each size mode,
        // vertical, and the responsive one.
        int x = 450, cy = 10;
        // Fifty pixels a row: Fill0 to Fill3 stand at 10, 60, 110 and 160, the two size modes at
        // 210 and 260, which leaves 310 for the vertical menu. The box checks on bz_Fill0 and
        // bz_Vertical rest on these sums.
        for (int fill = 0; fill < 4; ++fill)
        {
            auto* css = new CWebCssMenu(wxRect(x, cy, 400, 40));
            site.doc.Add(item, css);
            css->m_strID = wxString::Format("Fill%d", fill);
            css->m_nFillType = fill;
            css->m_nShadowBlur = 4;
            css->m_nShadowOffsetX = css->m_nShadowOffsetY = 2;
            css->m_colShadow = wxColour(0, 0, 0);
            css->m_nBorderRadius = fill == 1 ? 6 : 0;
            css->m_nGradientStyle = fill == 2 ? 16 : 4;
            css->m_bHoverCurrentPage = true;
            if (fill == CWebCssMenu::BackgroundTransparent)
                css->m_colTextHover = wxColour(0, 90, 200);
            Links(*css);
            ids.push_back(css->m_strID);
            cy += 50;
        }
        for (int size = 1; size < 3; ++size)
        {
            auto* css = new CWebCssMenu(wxRect(x, cy, 400, 40));
            site.doc.Add(item, css);
            css->m_strID = wxString::Format("Size%d", size);
            css->m_nButtonSizeMode = size;
            css->m_nFillType = CWebCssMenu::BackgroundSolid;
            Links(*css);
            ids.push_back(css->m_strID);
            cy += 50;
        }
        auto* vertical = new CWebCssMenu(wxRect(x, cy, 120, 110));
        site.doc.Add(item, vertical);
        vertical->m_strID = "Vertical";
        vertical->m_nLayout = CWebCssMenu::LayoutVertical;
        vertical->m_nButtonSizeMode = CWebCssMenu::SizeVariable;
        Links(*vertical);
        ids.push_back("Vertical");
        auto* responsive = new CWebCssMenu(wxRect(10, 400, 300, 40));
        site.doc.Add(item, responsive);
        responsive->m_strID = "Responsive";
        responsive->m_nLayout = CWebCssMenu::LayoutResponsive;
        responsive->m_nFillType = CWebCssMenu::BackgroundSolid;
        Links(*responsive);
        ids.push_back("Responsive");
        // For widths up to 320 the menu, named by its object id, gets a box 140 high instead of
        // 40, room for its three items one below the other.
        CBreakPoint narrow;
        narrow.m_nMaxWidth = 320;
        narrow.m_nPageWidth = 320;
        narrow.AddObject(responsive->m_nObjectID, true, wxRect(0, 400, 300, 140));
        item->m_Page.m_arrBreakPoints.Add(narrow);
        pages.push_back(j == 2 ? wxString("docs/guide.html") : name + ".html");
    }
    testutil::CTempDir out;
    // Runs only after all three pages exist, since index already links to pages 2 and 4, which
    // later rounds of the loop above add.
    for (CBriselPageItem* item : items)
        site.doc.GeneratePage(nullptr, item, false, 0, out.Path(), false);
    // The first error is read only when the check fails, because gtest evaluates the streamed part
    // only then; the list is not empty in that case.
    EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << site.doc.m_arrGenerationErrors[0];
    for (const char* theme : kThemes)
    {
        EXPECT_TRUE(wxFileExists(out.File(wxString("images/") + theme + "left.gif"))) << theme;
        EXPECT_FALSE(wxFileExists(out.File("images/themedata.ini")));
    }
    const wxString html = ReadText(out.File("index.html"));
    ASSERT_TRUE(html.Contains("<li id=\"active\"><a href=\"./index.html\" title=\"Home page\"><span>Home</span>")) << html;
    ASSERT_TRUE(html.Contains("class=\"active\">Home</a>")) << html;

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), pages);
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    // Theme mode marks the current tab by the id "active" in each menu, as
    // the shipped style rules expect; nothing else may be reported.
    std::vector<sitecheck::CHtmlMessage> others;
    // A message is dropped only when it has both words: a duplicate id "active" goes, while a
    // duplicate id "TabBlue" stays and fails the test.
    for (const sitecheck::CHtmlMessage& message : validation.m_arrMessages)
        if (!message.m_strText.Contains("Duplicate ID") || !message.m_strText.Contains("active"))
            others.push_back(message);
    sitecheck::CValidation rest = validation;
    rest.m_arrMessages = others;
    EXPECT_TRUE(sitecheck::HtmlIsValid(rest));

    std::vector<sitecheck::CPageRequest> requests;
    for (const wxString& page : pages)
        requests.push_back({page, {"TabBlue", "TabOwn", "bz_Fill0", "bz_Vertical", "bz_Responsive"}, 0});
    // The same page a second time in a 320-pixel window, so there are two reports for index.html;
    // the width passed to Find tells them apart.
    sitecheck::CPageRequest small{"index.html", {"bz_Responsive"}};
    small.m_nWindowWidth = 320;
    requests.push_back(small);
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(out.Path(), requests);
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    for (const sitecheck::CPageReport& report : check.m_arrPages)
    {
        SCOPED_TRACE(report.m_strPage.utf8_string());
        EXPECT_TRUE(sitecheck::PageIsClean(report));
    }
    const sitecheck::CPageReport* wide = check.Find("index.html");
    ASSERT_NE(wide, nullptr);
    EXPECT_TRUE(sitecheck::ElementIsAt(*wide, "bz_Fill0", 450, 10, 400, 40));
    EXPECT_TRUE(sitecheck::ElementIsAt(*wide, "bz_Vertical", 450, 310, 120, 110));

    // The pointer over a tab and a button changes their colours; the
    // current tab shows the current band; Tab and Enter follow a link.
    const wxString colours =
        "eval:JSON.stringify({own:getComputedStyle(document.querySelector('#TabOwn li:nth-child(2) a')).backgroundColor,"
        "blue:getComputedStyle(document.querySelector('#TabBlue li:nth-child(2) a span')).backgroundPosition,"
        "current:getComputedStyle(document.querySelector('#TabBlue #active a span')).backgroundPosition,"
        "css:getComputedStyle(document.querySelector('#bz_Fill0 li:nth-child(2) a')).backgroundColor})";
    // Gives for each item its left and top relative to the wrapper and whether its right edge
    // stays inside, rounded to whole pixels. A first item in the corner reads [0,0,true].
    const wxString column =
        "eval:JSON.stringify([...document.querySelectorAll('#bz_Responsive li')].map(e=>{const r=e."
        "getBoundingClientRect(),w=document.getElementById('bz_Responsive').getBoundingClientRect();"
        "return [Math.round(r.left-w.left),Math.round(r.top-w.top),Math.round(r.right-w.left)<=Math.round(w.width)]}))";
    // The steps run in order on one page, and the checks count the eval results: 0 before any
    // hover, 1 to 3 after each hover, 4 the item boxes, 5 the focused link, 6 the address after
    // Enter. The waits give transitions and navigation time to finish. Enter comes last because it
    // leaves the page. An eval step added in between shifts the indexes used below.
    std::vector<wxString> args{out.Path(),
                               "index.html",
                               colours,
                               "hover:#TabOwn li:nth-child(2) a",
                               "wait:300",
                               colours,
                               "hover:#TabBlue li:nth-child(2) a",
                               "wait:300",
                               colours,
                               "hover:#bz_Fill0 li:nth-child(2) a",
                               "wait:300",
                               colours,
                               "shot:page=" + Shot("site-index"),
                               column,
                               "focus:#TabOwn li:nth-child(1) a",
                               "press:Tab",
                               "eval:document.activeElement.getAttribute('href')",
                               "press:Enter",
                               "wait:800",
                               "eval:location.pathname"};
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error << Joined(lines);
    const std::vector<wxString> evals = Lines(lines, "EVAL");
    ASSERT_EQ(evals.size(), 7u) << Joined(lines);
    // The whole result is compared, so a change in any of its four values satisfies this; the next
    // line pins the value that has to change.
    EXPECT_NE(evals[0], evals[1]) << "own tab under the pointer";
    EXPECT_TRUE(evals[1].Contains("rgb(200, 0, 0)")) << evals[1];
    EXPECT_NE(evals[1], evals[2]) << "theme tab under the pointer";
    // The picture is shifted up by one band of 30 pixels for the hover state and by two for the
    // current tab, whose -60px is read from the result taken before the pointer moved.
    EXPECT_TRUE(evals[2].Contains("100% -30px")) << evals[2];
    EXPECT_TRUE(evals[0].Contains("100% -60px")) << "the current tab's band" << evals[0];
    EXPECT_NE(evals[2], evals[3]) << "CSS button under the pointer";
    // Results arrive as JSON, so a string keeps its quotes. The focus starts on the first link of
    // #TabOwn, and one Tab reaches the second, "About us".
    EXPECT_EQ(evals[5], "\"./about.html\"") << Joined(lines);
    EXPECT_EQ(evals[6], "\"/about.html\"") << Joined(lines);
    EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
    // In a window of 1280 the responsive menu is a row.
    EXPECT_TRUE(evals[4].Contains("[0,0,true]")) << evals[4];

    // At 320 pixels, the page in a frame of that width: one column inside
    // the wrapper.
    const wxString framed =
        "eval:new Promise(done=>{const f=document.createElement('iframe');f.style.width='320px';"
        "f.style.height='700px';f.onload=()=>{const d=f.contentDocument,w=d.getElementById('bz_Responsive')."
        "getBoundingClientRect();done(JSON.stringify([...d.querySelectorAll('#bz_Responsive li')].map(e=>{const "
        "r=e.getBoundingClientRect();return [Math.round(r.left-w.left),Math.round(r.top-w.top),"
        "Math.round(r.right-w.left)<=Math.round(w.width)]})))};f.src='index.html';document.body.appendChild(f)})";
    args = {out.Path(), "index.html", framed};
    lines.Clear();
    ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error << Joined(lines);
    const std::vector<wxString> narrowEvals = Lines(lines, "EVAL");
    ASSERT_EQ(narrowEvals.size(), 1u) << Joined(lines);
    // The leading quote is JSON's, as the page already returns a string. Two items with left 0
    // mean a column; in a row the second would start to the right of the first.
    EXPECT_TRUE(narrowEvals[0].StartsWith("\"[[0,0,true],[0,")) << narrowEvals[0];
    EXPECT_FALSE(narrowEvals[0].Contains("false")) << narrowEvals[0];
    const sitecheck::CPageReport* narrowReport = check.Find("index.html", 320);
    ASSERT_NE(narrowReport, nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*narrowReport));
}
