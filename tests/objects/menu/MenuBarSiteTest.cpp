// Published menu bars and jQuery menus as a visitor's browser runs them: a
// site of a text bar with each effect, a bar in each shipped theme, a
// vertical bar of button pictures, a standard and a context jQuery menu and
// other objects under the menus, on each jQuery version a site can choose,
// checked by the Nu Html Checker and in headless Chromium: hover opens and
// leaving closes the sub menus, a click and the keys open them, Enter on a
// sub item loads its page, the context menu opens at the pointer.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "common/UserThemes.h"
#include "TestPaths.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "model/BreakPoint.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/menu/WebMenuBar.h"
#include "objects/menu/WebjQueryMenu.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>

namespace
{
using testutil::CUserThemes;

// A file that can't be opened gives empty text, so a page that was not generated fails the content
// checks that follow instead of stopping the test here.
wxString ReadText(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

// Used in failure messages, so a failed browser run shows the whole tool output and not just the
// line that was compared.
wxString Joined(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text += line + "\n";
    return text;
}

// The tool's output lines are a kind, a tab and a value. The tab belongs to the match, so a kind
// that merely starts with the same letters is not picked up, and it is dropped from the result:
// "EVAL", tab, "1" asked for with "EVAL" gives "1". The order of the lines is kept, which the
// callers rely on when they index the values.
std::vector<wxString> Lines(const wxArrayString& lines, const wxString& kind)
{
    std::vector<wxString> found;
    for (const wxString& line : lines)
        if (line.StartsWith(kind + "\t"))
            found.push_back(line.Mid(kind.length() + 1));
    return found;
}

// Children are themselves built with Item(), so a nested call reads like the menu tree it makes.
// Without a URL the item only carries text or opens its children; a separator is an item whose
// text is the separator text.
CMenuBarItem Item(const wxString& text, const wxString& url = wxString(), std::initializer_list<CMenuBarItem> children = {})
{
    CMenuBarItem item;
    item.m_strText = text;
    item.m_strURL = url;
    for (const CMenuBarItem& child : children)
        item.m_arrChildren.Add(child);
    return item;
}

// Four levels, a separator, links to the second page and the web.
void FillTree(CArrayMenuBarItem& items)
{
    // Emptied first, so every menu gets the same tree whatever its array held before.
    items.DoEmpty();
    // The four levels are Start, Deeper, Level 3 and Level 4. "Page Two" has to stay the first
    // child of "Start": the key steps of the browser test press ArrowDown, expect that text to
    // have the focus, and press Enter to land on page2.html. The smart links name the page by its
    // id, 2.
    items.Add(Item("Start", wxString(),
                   {Item("Page Two", "smartlink://page00002"), Item(CWebMenuBar::SeparatorText),
                    Item("Deeper", wxString(),
                         {Item("Level 3", wxString(), {Item("Level 4", "smartlink://page00002")})}),
                    Item("Web", "http://example.com/?a=1&b=2")}));
    items.Add(Item(CWebMenuBar::SeparatorText));
    // Angle brackets, an ampersand and quotes in a label must be escaped in the page, or the HTML
    // checker would read the label as markup and report it.
    items.Add(Item("About <us> & \"them\"", "smartlink://page00002"));
}

// Makes the folder with any missing parents and leaves an existing one alone. The caller builds
// the name from the page, cutting extension and folder, so "docs/page4.html" gives "page4-hover"
// and the cases running side by side write different pictures.
wxString Shot(const wxString& name)
{
    const wxString folder = wxString(BRISEL_ARTIFACTS_DIR) + "/menu-bar";
    wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL);
    return folder + "/" + name + ".png";
}

// A document with the helpers to fill it. The raw pointers they hand back are for further set-up
// and are used only while the site is alive.
struct CSite
{
    CBriselDoc doc;
    // Without a parent the page goes to the top level of the document, otherwise among the
    // parent's children. The page gets its pointers back to the document and to its item here,
    // before any object is added to it. The id is what smart links refer to, and jquery is the
    // index of the version, 0 to 2, not a version number.
    CBriselPageItem* AddPage(CBriselPageItem* parent, const wxString& name, int id, int jquery)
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
        item->m_Page.m_strTheme = "smoothness";
        item->m_Page.m_nJQueryVersion = jquery;
        (parent ? parent->m_arrChildren : doc.m_arrPageItems).push_back(item);
        return item;
    }
    // The name is set after the bar is added, so it stands whatever the document did to the bar on
    // adding. The browser steps find the bar by it, as in "#MenuBar1".
    CWebMenuBar* AddBar(CBriselPageItem* item, const wxString& name, const wxRect& rect)
    {
        CWebMenuBar* bar = new CWebMenuBar(rect);
        doc.Add(item, bar);
        bar->m_strID = name;
        FillTree(bar->m_Items);
        return bar;
    }
};
} // namespace

// One case per page of the site: each page has its effect, themes and
// jQuery version, and the pages run side by side.
class MenuBarSitePage : public ::testing::TestWithParam<int>
{
};

// Every case builds and generates all four pages, because the links lead to the second one, but
// validates and drives only the page its parameter picks.
TEST_P(MenuBarSitePage, BarsAndJQueryMenusAreValidAndOpenOnHoverClickAndKeys)
{
    CUserThemes themes;
    CSite site;
    std::vector<wxString> pages;
    std::vector<CBriselPageItem*> items;
    // Three pages at the top, one in a sub-folder.
    CBriselPageItem* folder = nullptr;
    // The effect and the jQuery version both follow j % 3. So j = 0 is index with effect 0 and
    // Ocean, j = 1 is page2 with effect 1 and Graphite, j = 2 is page3 with effect 2 and Sunset,
    // and j = 3 is docs/page4, again with effect 0 and Ocean.
    for (int j = 0; j < 4; ++j)
    {
        if (j == 3)
        {
            // The folder must exist before the fourth page can be put in it. Its id is 5 because
            // the pages take j + 1, that is 1 to 4.
            folder = site.AddPage(nullptr, "docs", 5, 0);
            folder->m_bFolder = true;
        }
        CBriselPageItem* item = site.AddPage(j == 3 ? folder : nullptr,
                                             j == 0 ? wxString("index") : wxString::Format("page%d", j + 1), j + 1,
                                             j % 3);
        items.push_back(item);
        // Filled in the same order as the items, so the test parameter serves as the index. The
        // path is relative to the output folder.
        pages.push_back((j == 3 ? wxString("docs/") : wxString()) + item->m_strName + ".html");
        CWebMenuBar* text = site.AddBar(item, "MenuBar1", wxRect(20, 20, 300, 30));
        text->m_Effect = j % 3;
        if (j == 1)
        {
            // A narrow layout moves the bar below the others.
            CBreakPoint narrow;
            narrow.m_nMaxWidth = 480;
            narrow.m_nPageWidth = 480;
            // The break point refers to the bar by its object id, so the bar has to be on the page
            // first. Below the limit of 480 its top moves from 20 to 420.
            narrow.AddObject(text->m_nObjectID, true, wxRect(10, 420, 300, 30));
            item->m_Page.m_arrBreakPoints.Add(narrow);
        }
        CWebMenuBar* themed = site.AddBar(item, "MenuBar2", wxRect(20, 100, 300, 30));
        themed->m_ThemeName = j % 3 == 0 ? "Ocean" : j == 1 ? "Graphite" : "Sunset";
        // Lies below the other two bars, at 180, so the sub menus of the bars above have something
        // to cover.
        CWebMenuBar* buttons = site.AddBar(item, "MenuBar3", wxRect(20, 180, 120, 120));
        buttons->m_Layout = 1;
        buttons->m_BackgroundMode[0] = CWebMenuBar::ModeButtonImage;
        buttons->m_ButtonImageHover = "button02.gif";
        buttons->m_SubMenuDirection = 1;
        CWebjQueryMenu* standard = new CWebjQueryMenu(wxRect(400, 20, 150, 100));
        site.doc.Add(item, standard);
        standard->m_strID = "jQueryMenu1";
        FillTree(standard->m_Items);
        CWebjQueryMenu* context = new CWebjQueryMenu(wxRect(600, 20, 150, 100));
        site.doc.Add(item, context);
        context->m_strID = "jQueryMenu2";
        // Mode 1 makes this the context menu: it stays hidden until a contextmenu event, while the
        // one before it keeps the mode it was made with.
        context->m_MenuMode = 1;
        FillTree(context->m_Items);
    }
    testutil::CTempDir out;
    // Generated only once the whole site stands, since the index already links to the second page.
    // The folder is not in the list and gets no page of its own.
    for (CBriselPageItem* item : items)
        site.doc.GeneratePage(nullptr, item, false, 0, out.Path(), false);
    // The message is evaluated only when the check fails, so the first error is read only if there
    // is one.
    EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << site.doc.m_arrGenerationErrors[0];
    const wxString html = ReadText(out.File("index.html"));
    EXPECT_TRUE(html.Contains("jscookmenu.js")) << html;
    EXPECT_TRUE(wxFileExists(out.Path() + "/js/jscookmenu.js") || wxFileExists(out.File("jscookmenu.js")));
    EXPECT_TRUE(wxFileExists(out.File("Ocean/theme.css")));
    const wxString narrowPage = ReadText(out.File("page2.html"));
    const int media = narrowPage.Find("@media");
    // Stops the test here, because the next line casts the position to an unsigned type and -1
    // would become a huge offset.
    ASSERT_NE(media, wxNOT_FOUND) << narrowPage;
    EXPECT_NE(narrowPage.Mid(static_cast<size_t>(media)).Find("MenuBar1"), wxNOT_FOUND) << narrowPage;
    EXPECT_TRUE(ReadText(out.File("Ocean/theme.css")).Contains("\tfont-family: Arial, sans-serif;"));

    const wxString page = pages[static_cast<size_t>(GetParam())];
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), {page});
    // Tells a checker that did not run from a page without messages; otherwise an empty list would
    // pass.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    for (const sitecheck::CHtmlMessage& message : validation.m_arrMessages)
        ADD_FAILURE() << message.m_strFile << ":" << message.m_nLine << " " << message.m_strText;

    // How many sub menus of the first bar, and of all bars, show.
    const wxString shown = "[...document.querySelectorAll('.ThemeMenuBar1SubMenu')].filter(function (d) { return "
                           "getComputedStyle(d).visibility === 'visible'; }).length";
    // Matches on the end of the class name, since a themed bar's sub menus carry the theme's name
    // in front, such as Ocean, and not the bar's.
    const wxString allShown = "[...document.querySelectorAll('div[class$=\"SubMenu\"]')].filter(function (d) "
                              "{ return getComputedStyle(d).visibility === 'visible'; }).length";
    // Each "eval:" step adds one EVAL line to the output. The bare expression is kept apart so
    // that the "until:" steps can compare it as well.
    const wxString open = "eval:" + shown;
    // The sub menus have ended their slides and fades: the effects leave no
    // clip or opacity of their own on them.
    const wxString settled = " && [...document.querySelectorAll('div[class$=\"SubMenu\"]')].every(function (d) "
                             "{ return !d.style.clipPath && !d.style.opacity; })";
    // The folder and the page come first, then the steps in order. An "until:" goes before a
    // reading that depends on an animation, so the value is taken when the menu has settled. The
    // 13 "eval:" steps, the reused one included, match the indexes checked below; adding or moving
    // one shifts them all. The overlap step wants the sub menu to reach below 100, where the
    // second bar starts.
    std::vector<wxString> args{out.Path(), page, open,
                               // Hover opens the first sub menu, leaving closes it.
                               "hover:#MenuBar1 tr.ThemeMenuBar1MainItem", "until:" + shown + " === 1" + settled, open,
                               "shot:page=" + Shot(page.BeforeLast('.').AfterLast('/') + "-hover"),
                               // The sub menu lies over the bar below it.
                               "eval:(function () { var d = [...document.querySelectorAll('.ThemeMenuBar1SubMenu')]"
                               ".find(function (e) { return getComputedStyle(e).visibility === 'visible'; }); var r = "
                               "d.getBoundingClientRect(); var e = document.elementFromPoint(r.left + 10, r.bottom - "
                               "8); return !!(e && d.contains(e)) && r.bottom > 100; })()",
                               "mouse:1000,700", "until:" + shown + " === 0", open,
                               // A click opens it, Escape closes it.
                               "click:#MenuBar1 tr.ThemeMenuBar1MainItem", "until:" + shown + " === 1" + settled, open,
                               "press:Escape", "until:" + shown + " === 0", open,
                               // The themed bar and the button bar open on hover too.
                               "hover:#MenuBar2 tr.OceanMainItem, #MenuBar2 tr.GraphiteMainItem, #MenuBar2 "
                               "tr.SunsetMainItem",
                               "until:" + allShown + " === 1" + settled, "eval:" + allShown,
                               "mouse:1000,700", "until:" + allShown + " === 0",
                               // The context menu opens at the pointer.
                               "eval:$('#jQueryMenu2').is(':visible')",
                               "eval:(function () { document.dispatchEvent(new MouseEvent('contextmenu', "
                               "{ bubbles: true, cancelable: true, clientX: 300, clientY: 400 })); var o = "
                               "$('#jQueryMenu2').offset(); return $('#jQueryMenu2').is(':visible') + ' ' + "
                               "Math.round(o.left) + ' ' + Math.round(o.top); })()",
                               "shot:page=" + Shot(page.BeforeLast('.').AfterLast('/') + "-context"),
                               "eval:(function () { document.dispatchEvent(new MouseEvent('contextmenu', "
                               "{ bubbles: true, cancelable: true, clientX: 300, clientY: 400 })); return "
                               "$('#jQueryMenu2').is(':visible'); })()",
                               // The keys: down into the sub menu, Enter on its first item.
                               "focus:#MenuBar1 tr.ThemeMenuBar1MainItem", "press:ArrowDown",
                               "until:" + shown + " === 1" + settled, open,
                               "eval:document.activeElement.textContent.replace(/\\u00a0/g, ' ')", "press:Enter", "wait:1000",
                               "eval:location.pathname"};
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error << Joined(lines);
    EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "STEPERROR").empty()) << Joined(lines);
    const std::vector<wxString> evals = Lines(lines, "EVAL");
    // Fatal, because the fixed indexes below would run past the end of a shorter list.
    ASSERT_EQ(evals.size(), 13u) << Joined(lines);
    EXPECT_EQ(evals[0], "0");
    EXPECT_EQ(evals[1], "1") << "hover opens";
    EXPECT_EQ(evals[2], "true") << "the sub menu lies over the objects below";
    EXPECT_EQ(evals[3], "0") << "leaving closes";
    EXPECT_EQ(evals[4], "1") << "a click opens";
    EXPECT_EQ(evals[5], "0") << "Escape closes";
    EXPECT_EQ(evals[6], "1") << "the themed bar opens";
    EXPECT_EQ(evals[7], "false") << "the context menu starts hidden";
    // Text results come back in quotes, numbers and booleans bare. The numbers are the clientX 300
    // and clientY 400 of the event sent.
    EXPECT_EQ(evals[8], "\"true 300 400\"") << "at the pointer";
    EXPECT_EQ(evals[9], "false") << "a second right click hides it";
    EXPECT_EQ(evals[10], "1") << "ArrowDown opens";
    EXPECT_EQ(evals[11], "\"Page Two\"");
    // The same path is expected from every page, so the link on docs/page4.html must lead out of
    // its folder.
    EXPECT_EQ(evals[12], "\"/page2.html\"") << "Enter loads the item's page";
}

// Indexed by the parameter, so the names must stay in the order of the pages and be as many as the
// values below. They spell out what index j % 3 selects: the fourth page is back on the first
// version.
std::string MenuBarSitePageName(const ::testing::TestParamInfo<int>& info)
{
    static const char* const names[] = {"IndexOnJQuery1_7_2", "Page2OnJQuery1_11_2", "Page3OnJQuery2_1_3", "Page4InAFolderOnJQuery1_7_2"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(EveryEffect, MenuBarSitePage, ::testing::Values(0, 1, 2, 3), MenuBarSitePageName);

// Our script alone: eight orientations, both effects, separators, four
// levels and 200 items, without an error.
TEST(MenuBarSite, ScriptAloneBuildsEveryOrientation)
{
    testutil::CTempDir out;
    const wxString script = CBriselApp::GetResourcesFolder() + "/library/jscookmenu.js";
    ASSERT_TRUE(wxFileExists(script));
    ASSERT_TRUE(wxCopyFile(script, out.File("jscookmenu.js")));
    wxString body;
    const char* const codes[] = {"hbr", "hbl", "hur", "hul", "vbr", "vbl", "vur", "vul"};
    // The markup the script reads: an entry holds an empty span, then a span or a link with the
    // label, then perhaps a nested list; an empty entry is a separator. A, B, C and D are the four
    // levels, and the 200 linked items follow B in A's sub menu.
    wxString list = "<li><span></span><span>A</span><ul><li><span></span><span>B</span><ul><li><span></span>"
                    "<span>C</span><ul><li><span></span><a href=\"#d\" target=\"_self\">D</a></li></ul></li></ul>"
                    "</li><li></li>";
    for (int i = 0; i < 200; ++i)
        list << wxString::Format("<li><span></span><a href=\"#i%d\" target=\"_self\">Item %d</a></li>", i, i);
    list << "</ul></li><li></li><li><span></span><span>Z</span></li>";
    for (int i = 0; i < 8; ++i)
    {
        // Two rows of four menus, spaced so that each has room to open: menu 5 stands at left 450,
        // top 600. Even menus fade and odd ones slide. The script call follows its own list
        // directly, so the element it names already exists. All share the prefix P, hence the P
        // classes in the selectors below.
        body << wxString::Format("<div id=\"m%d\" style=\"position:absolute;left:%dpx;top:%dpx\"><ul style=\"display:none;\">",
                                 i, 200 + (i % 4) * 250, 300 + (i / 4) * 300)
             << list << "</ul></div>\n<script>var cmT" << i
             << " = { delay: 0, offsetHMainAdjust: [0, 1] }; cmT" << i << ".effect = new "
             << (i % 2 ? "CMSlidingEffect(8)" : "CMFadingEffect(30, 50)") << "; cmDrawFromText('m" << i << "', '"
             << codes[i] << "', cmT" << i << ", 'P');</script>\n";
    }
    const wxString page = "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>m</title>"
                          "<script src=\"jscookmenu.js\"></script></head><body>" +
                          body + "</body></html>";
    ASSERT_TRUE(testutil::WriteFileBytes(out.File("index.html"),
                                         std::vector<unsigned char>(page.utf8_str().data(),
                                                                    page.utf8_str().data() + page.utf8_str().length())));
    std::vector<wxString> args{out.Path(), "index.html"};
    for (int i = 0; i < 8; ++i)
    {
        // Moves from one menu to the next without a step in between. The count covers the sub
        // menus of all eight, so a result of 1 means the new one opened and the previous one
        // closed.
        args.push_back(wxString::Format("hover:#m%d tr.PMainItem", i));
        args.push_back("wait:300");
        args.push_back("eval:[...document.querySelectorAll('.PSubMenu')].filter(function (d) { return "
                       "getComputedStyle(d).visibility === 'visible'; }).length");
    }
    args.push_back("eval:document.querySelectorAll('tr.PMenuItem').length");
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error << Joined(lines);
    EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "STEPERROR").empty()) << Joined(lines);
    const std::vector<wxString> evals = Lines(lines, "EVAL");
    ASSERT_EQ(evals.size(), 9u) << Joined(lines);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(evals[i], "1") << codes[i];
    // Each menu has 203 sub items: B, C, D and the 200 numbered ones, 1624 over eight menus. A and
    // Z are main items and the separators have another class, so neither is counted.
    EXPECT_EQ(evals[8], wxString::Format("%d", 8 * 203)) << "every item of every menu is built";
}
