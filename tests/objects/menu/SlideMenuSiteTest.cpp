// Published slide menus as a visitor's browser runs them: a site of menus
// per animation and behaviour, fixed and closed folders, current-page links
// and hostile captions, on each jQuery version a site can choose, checked by
// the Nu Html Checker and in headless Chromium: the menus stand where they
// were placed, folders open and close by click, by hover and by Enter
// without the page moving, single expand closes the others, and links lead
// to their pages.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/menu/WebSlideMenu.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>

namespace
{
wxString Joined(const wxArrayString& lines)
{
    wxString text;
    for (const wxString& line : lines)
        text += line + "\n";
    return text;
}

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
    const wxString folder = wxString(BRISEL_ARTIFACTS_DIR) + "/slide-panel-menus";
    wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL);
    return folder + "/" + name + ".png";
}

CMenuBarItem Folder(const wxString& text, const wxString& open, const wxString& fixed)
{
    CMenuBarItem folder;
    folder.m_strText = text;
    folder.m_strURL = CWebSlideMenu::FolderURL;
    folder.m_strTarget = open;
    folder.m_strExtra = fixed;
    return folder;
}

CMenuBarItem Link(const wxString& text, const wxString& url)
{
    CMenuBarItem link;
    link.m_strText = link.m_strName = text;
    link.m_strURL = url;
    return link;
}

struct CSite
{
    CBriselDoc doc;
    CBriselPageItem* AddPage(const wxString& name, int id, int jquery)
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
        item->m_Page.m_nJQueryVersion = jquery;
        doc.m_arrPageItems.push_back(item);
        return item;
    }
};

CWebSlideMenu* AddMenu(CSite& site, CBriselPageItem* item, const wxString& name, const wxRect& rect, int animation,
                       bool single, bool hover)
{
    CWebSlideMenu* menu = new CWebSlideMenu(rect);
    site.doc.Add(item, menu);
    menu->m_strID = name;
    menu->m_animation = animation;
    menu->m_singleExpand = single;
    menu->m_expandOnHover = hover;
    menu->m_hoverCurrentPage = true;
    menu->m_items.DoEmpty();
    CMenuBarItem first = Folder("Pages & <more>", "1", "0");
    first.m_arrChildren.Add(Link("Home", "smartlink://page00001"));
    first.m_arrChildren.Add(Link("Second \"page\"", "smartlink://page00002"));
    CMenuBarItem second = Folder("Closed", "0", "0");
    second.m_arrChildren.Add(Link("Web <b>", "http://example.com/?a=1&b=2"));
    second.m_arrChildren.Add(Link("", "mailto:me@example.com"));
    CMenuBarItem fixed = Folder("Fixed", "1", "1");
    fixed.m_arrChildren.Add(Link("Always", "smartlink://page00002"));
    menu->m_items.Add(new CMenuBarItem(first));
    menu->m_items.Add(new CMenuBarItem(second));
    menu->m_items.Add(new CMenuBarItem(fixed));
    menu->m_items.Add(new CMenuBarItem(Folder("Empty", "1", "")));
    return menu;
}
} // namespace

// One case per jQuery version a site can choose, so that the versions run
// side by side.
class SlideMenuSiteOnJQuery : public ::testing::TestWithParam<int>
{
};

TEST_P(SlideMenuSiteOnJQuery, MenusAreValidInPlaceAndFoldOnClickHoverAndEnter)
{
    const int jquery = GetParam();
    CSite site;
    CBriselPageItem* index = site.AddPage("index", 1, jquery);
    CBriselPageItem* second = site.AddPage("second", 2, jquery);
    for (CBriselPageItem* item : {index, second})
    {
        AddMenu(site, item, "SlideMenu1", wxRect(20, 40, 180, 300), CWebSlideMenu::AnimationNone, false, false);
        AddMenu(site, item, "SlideMenu2", wxRect(260, 40, 180, 300), CWebSlideMenu::AnimationSlide, true, false);
        AddMenu(site, item, "SlideMenu3", wxRect(500, 40, 180, 300), CWebSlideMenu::AnimationFade, true, true);
    }
    testutil::CTempDir out;
    for (CBriselPageItem* item : site.doc.m_arrPageItems)
        site.doc.GeneratePage(nullptr, item, false, 0, out.Path(), false);
    EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << site.doc.m_arrGenerationErrors[0];

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), {"index.html", "second.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    for (const sitecheck::CHtmlMessage& message : validation.m_arrMessages)
        ADD_FAILURE() << message.m_strFile << ":" << message.m_nLine << " " << message.m_strText;

    const sitecheck::CBrowserCheck check =
        sitecheck::CheckInBrowser(out.Path(), {{"index.html", {"SlideMenu1", "SlideMenu2", "SlideMenu3"}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    const sitecheck::CPageReport* report = check.Find("index.html");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(sitecheck::PageIsClean(*report));
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "SlideMenu1", 20, 40, 180, 300));
    EXPECT_TRUE(sitecheck::ElementIsAt(*report, "SlideMenu2", 260, 40, 180, 300));

    // Which folders of a menu show their links.
    auto state = [](const char* menu) {
        return wxString::Format("eval:JSON.stringify({m:'%s',open:$('#%s > ul > li > ul').map(function(){return "
                                "$(this).is(':visible')?1:0;}).get().join(''),y:window.pageYOffset,"
                                "active:$('#%s .active').length})",
                                menu, menu, menu);
    };
    const std::vector<wxString> args{
        out.Path(), "index.html", "eval:$('body').append('<div style=\\'height:3000px\\'></div>');window.scrollTo(0,30);1", state("SlideMenu1"),
        // A click closes an open folder and opens a closed one; the page stays where it is.
        "click:#SlideMenu1 > ul > li:nth-child(1) > div > a", "idle", state("SlideMenu1"),
        "click:#SlideMenu1 > ul > li:nth-child(2) > div > a", "idle", state("SlideMenu1"),
        // A fixed folder has no handler.
        "click:#SlideMenu1 > ul > li:nth-child(3) > div", "idle", state("SlideMenu1"),
        // Single expand with sliding: opening the closed folder closes the others.
        "click:#SlideMenu2 > ul > li:nth-child(2) > div > a", "idle", state("SlideMenu2"),
        // Enter on a header's link opens it as a click does.
        "focus:#SlideMenu1 > ul > li:nth-child(1) > div > a", "press:Enter", "idle", state("SlideMenu1"),
        // Resting on a header opens it after 600 ms; passing by does not.
        "hover:#SlideMenu3 > ul > li:nth-child(2) > div",
        "until:$('#SlideMenu3 > ul > li:nth-child(2) > ul').is(':visible')", "idle", state("SlideMenu3"),
        "shot:page=" + Shot(wxString::Format("slide-menus-jquery%d", jquery)),
        "mouse:900,700", "idle",
        // A link leads to its page.
        "click:#SlideMenu1 >> text=Second \"page\"", "until:location.pathname === '/second.html'",
        "eval:location.pathname"};
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error << Joined(lines);
    EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "STEPERROR").empty()) << Joined(lines);
    const std::vector<wxString> evals = Lines(lines, "EVAL");
    ASSERT_EQ(evals.size(), 9u) << Joined(lines);
    auto has = [&](size_t i, const char* part) {
        return evals[i].Contains(part) ? ::testing::AssertionSuccess()
                                       : ::testing::AssertionFailure() << evals[i] << " lacks " << part;
    };
    EXPECT_TRUE(has(1, "\\\"open\\\":\\\"1011\\\"")) << "closed and fixed folders as stored";
    EXPECT_TRUE(has(1, "\\\"active\\\":1")) << "the link to this page";
    EXPECT_TRUE(has(1, "\\\"y\\\":30")) << "the page is scrolled a little";
    EXPECT_TRUE(has(2, "\\\"open\\\":\\\"0011\\\""));
    EXPECT_TRUE(has(2, "\\\"y\\\":30")) << "the header's link does not move the page";
    EXPECT_TRUE(has(3, "\\\"open\\\":\\\"0111\\\""));
    EXPECT_TRUE(has(4, "\\\"open\\\":\\\"0111\\\"")) << "the fixed folder stays";
    EXPECT_TRUE(has(5, "\\\"open\\\":\\\"0100\\\"")) << "single expand closes every other list";
    EXPECT_TRUE(has(6, "\\\"open\\\":\\\"1111\\\""));
    EXPECT_TRUE(has(6, "\\\"y\\\":30"));
    EXPECT_TRUE(has(7, "\\\"open\\\":\\\"0100\\\"")) << "hover opened the closed folder";
    EXPECT_EQ(evals[8], "\"/second.html\"");
}

std::string SlideMenuSiteOnJQueryName(const ::testing::TestParamInfo<int>& info)
{
    static const char* const names[] = {"jQuery1_7_2", "jQuery1_11_2", "jQuery2_1_3"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(EveryJQuery, SlideMenuSiteOnJQuery, ::testing::Values(0, 1, 2), SlideMenuSiteOnJQueryName);
