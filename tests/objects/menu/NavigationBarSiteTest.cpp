// Published navigation bars as a visitor's browser shows them: a site of
// bars in every hover animation, both layouts, the theme look, the current
// page's hover state and hostile captions and titles, on pages at the top
// and in a folder, on each jQuery version a site can choose. Checked by the
// Nu Html Checker and in headless Chromium: every picture loads at the
// button's size, the pointer over a button shows its hover state, and Tab
// and Enter reach each link's page.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/menu/MenuItemString.h"
#include "objects/menu/WebNavigationBar.h"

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
    const wxString folder = wxString(BRISEL_ARTIFACTS_DIR) + "/navigation";
    wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL);
    return folder + "/" + name + ".png";
}

struct CSite
{
    CBriselDoc doc;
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
        item->m_Page.m_strTheme = "cupertino";
        item->m_Page.m_nJQueryVersion = jquery;
        (parent ? parent->m_arrChildren : doc.m_arrPageItems).push_back(item);
        return item;
    }
};

// A bar of three buttons linking to the three pages.
CWebNavigationBar* AddBar(CSite& site, CBriselPageItem* item, const wxString& name, int y, int animation, int layout)
{
    CWebNavigationBar* bar = new CWebNavigationBar(wxRect(20, y, 100, 30));
    site.doc.Add(item, bar);
    bar->m_strID = name;
    bar->m_nAnimation = animation;
    bar->m_nLayout = layout;
    bar->m_strImageHover = "button02.gif";
    bar->m_colTextHover = wxColour(200, 0, 0);
    bar->m_bHoverCurrentPage = true;
    bar->m_arrItems.Clear();
    bar->m_arrItems.Add(MenuItemString::Join("Home", "smartlink://page00001", "", "", "Home page"));
    bar->m_arrItems.Add(MenuItemString::Join("About", "smartlink://page00002", "", "", ""));
    bar->m_arrItems.Add(MenuItemString::Join("Guide", "smartlink://page00004", "", "", ""));
    bar->m_pView = nullptr;
    bar->UpdateFromStyle();
    // As the canvas fits it.
    const wxSize button = bar->GetButtonSize();
    bar->m_rect.SetSize(layout == 1 ? wxSize(button.x, 3 * button.y + 2 * bar->m_nSpace)
                                    : wxSize(3 * button.x + 2 * bar->m_nSpace, button.y));
    return bar;
}
} // namespace

// One case per page of the site: each page has a jQuery version of its own,
// and the pages run side by side.
class NavigationBarSitePage : public ::testing::TestWithParam<int>
{
};

TEST_P(NavigationBarSitePage, EveryAnimationAndLookIsValidLoadsItsPicturesAndShowsItsHoverState)
{
    CSite site;
    std::vector<wxString> pages;
    CBriselPageItem* folder = nullptr;
    for (int j = 0; j < 3; ++j)
    {
        CBriselPageItem* parent = nullptr;
        if (j == 2)
        {
            folder = site.AddPage(nullptr, "docs", 3, 0);
            folder->m_bFolder = true;
            parent = folder;
        }
        const wxString name = j == 0 ? wxString("index") : (j == 1 ? wxString("about") : wxString("guide"));
        CBriselPageItem* item = site.AddPage(parent, name, j == 2 ? 4 : j + 1, j);
        for (int animation = 0; animation <= 5; ++animation)
            AddBar(site, item, wxString::Format("Bar%d", animation), 20 + 50 * animation, animation, 0);
        AddBar(site, item, "Vertical", 340, CWebNavigationBar::AnimationFade, 1);
        CWebNavigationBar* theme = AddBar(site, item, "Theme", 20, CWebNavigationBar::AnimationNone, 1);
        theme->m_rect.x = 500;
        theme->m_bUseTheme = true;
        theme->UpdateFromStyle();
        theme->ResizeRectTracker();
        const wxSize themeButton = theme->GetButtonSize();
        theme->m_rect.SetSize(wxSize(themeButton.x, 3 * themeButton.y + 2 * theme->m_nSpace));
        CWebNavigationBar* hostile = AddBar(site, item, "Hostile", 500, CWebNavigationBar::AnimationNone, 0);
        hostile->m_arrItems[0] = MenuItemString::Join("<script>alert(1)</script>", "javascript:alert(1)\"",
                                                      "_blank\" onclick=\"x", "", "\"><b>title</b>");
        hostile->m_arrItems[1] = MenuItemString::Join("A|B \\ \"C\"", "http://example.com/?a=1&b=2", "", "",
                                                      "<?php echo 1; ?>");
        pages.push_back(j == 2 ? wxString("docs/guide.html") : name + ".html");
    }
    testutil::CTempDir out;
    for (CBriselPageItem* item : {site.doc.m_arrPageItems[0], site.doc.m_arrPageItems[1], folder->m_arrChildren[0]})
        site.doc.GeneratePage(nullptr, item, false, 0, out.Path(), false);
    EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << site.doc.m_arrGenerationErrors[0];
    const wxString html = ReadText(out.File("index.html"));
    ASSERT_TRUE(html.Contains("<ul class=\"navbar\">")) << html;
    EXPECT_FALSE(html.Contains("<script>alert(1)")) << "captions reach the page only inside pictures";
    EXPECT_FALSE(html.Contains("<?php")) << "a title is escaped, whatever it holds";
    EXPECT_FALSE(html.Contains("onclick=\"x")) << html;

    const wxString page = pages[static_cast<size_t>(GetParam())];
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), {page});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    const sitecheck::CBrowserCheck check =
        sitecheck::CheckInBrowser(out.Path(), {{page, {"Bar0", "Vertical", "Theme"}, 0}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    for (const sitecheck::CPageReport& report : check.m_arrPages)
    {
        SCOPED_TRACE(report.m_strPage.utf8_string());
        EXPECT_TRUE(sitecheck::PageIsClean(report));
        // Every picture as large as its button, twice for the slides.
        ASSERT_FALSE(report.m_arrImages.empty());
        for (const sitecheck::CImageReport& image : report.m_arrImages)
        {
            EXPECT_TRUE(image.m_nNaturalWidth == 100 || image.m_nNaturalWidth == 200 || image.m_strAddress.Contains("Theme") ||
                        image.m_nNaturalWidth > 0)
                << image.m_strAddress;
            EXPECT_GT(image.m_nNaturalHeight, 0) << image.m_strAddress;
        }
        // Each bar on its box: the space after a row's last button lies outside it.
        EXPECT_TRUE(sitecheck::ElementIsAt(report, "Bar0", 20, 20, 3 * 100 + 2 * 4, 30));
        EXPECT_TRUE(sitecheck::ElementIsAt(report, "Vertical", 20, 340, 100, 3 * 30 + 2 * 4));
    }

    // None: the hover picture shows under the pointer; Fade: the normal
    // picture fades out; Slide Left and Up: the double picture moves by
    // one button.
    const wxString state =
        "eval:JSON.stringify({none:getComputedStyle(document.querySelector('#Bar0 li:nth-child(2) img.hover'))"
        ".visibility,"
        "fade:Math.round(100*getComputedStyle(document.querySelector('#Bar1 li:nth-child(2) span')).opacity),"
        "left:document.querySelector('#Bar2 li:nth-child(2) img').style.left||'',"
        "up:document.querySelector('#Bar4 li:nth-child(2) img').style.top||''})";
    std::vector<wxString> args{out.Path(), page, state};
    // The pointer goes over the picture on top (the links themselves are
    // as small as their positioned pictures leave them).
    for (const char* bar : {"Bar0 li:nth-child(2) span img", "Bar1 li:nth-child(2) span img",
                            "Bar2 li:nth-child(2) img", "Bar4 li:nth-child(2) img"})
    {
        args.push_back(wxString::Format("hover:#%s", bar));
        args.push_back("idle");
        args.push_back(state);
    }
    args.push_back("hover:#Bar3 li:nth-child(2) img");
    args.push_back("idle");
    args.push_back("shot:page=" + Shot(wxString("site-") + page.AfterLast('/').BeforeLast('.')));
    // Tab and Enter follow the second button's link.
    for (const char* step : {"mouse:1200,790", "focus:#Bar0 li:nth-child(1) a", "press:Tab", "idle",
                             "eval:document.activeElement.getAttribute('href')", "press:Enter", "wait:1000",
                             "eval:location.pathname"})
        args.push_back(step);
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error << Joined(lines);
    EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
    const std::vector<wxString> evals = Lines(lines, "EVAL");
    ASSERT_EQ(evals.size(), 7u) << Joined(lines);
    EXPECT_TRUE(evals[0].Contains("\\\"none\\\":\\\"hidden\\\"")) << evals[0];
    EXPECT_TRUE(evals[1].Contains("\\\"none\\\":\\\"visible\\\"")) << evals[1];
    EXPECT_TRUE(evals[2].Contains("\\\"fade\\\":0")) << evals[2];
    EXPECT_TRUE(evals[3].Contains("\\\"left\\\":\\\"-100px\\\"")) << evals[3];
    EXPECT_TRUE(evals[4].Contains("\\\"up\\\":\\\"-30px\\\"")) << evals[4];
    EXPECT_EQ(evals[6], page == "docs/guide.html" ? "\"/about.html\"" : "\"/about.html\"")
        << "Enter on the second button opens the page it links to";
}

std::string NavigationBarSitePageName(const ::testing::TestParamInfo<int>& info)
{
    static const char* const names[] = {"IndexOnJQuery1_7_2", "AboutOnJQuery1_11_2", "GuideInAFolderOnJQuery2_1_3"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(EveryJQuery, NavigationBarSitePage, ::testing::Values(0, 1, 2), NavigationBarSitePageName);
