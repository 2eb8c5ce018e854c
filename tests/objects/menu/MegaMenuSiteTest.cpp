// Published mega menus as a visitor's browser runs them: a site of every
// layout, active state, fading, page, smart, popup, lightbox and file links
// in three themes, checked by the Nu Html Checker and in headless Chromium
// on each jQuery version a site can choose: the panel opens below its
// button while the pointer is over it and while the keyboard focus is in
// it, and closes when either leaves.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "common/UserThemes.h"
#include "TestPaths.h"

#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/menu/WebMegaMenu.h"
#include "objects/script/WebBookmark.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>

namespace
{
using testutil::CUserThemes;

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

CMenuBarItem Link(const wxString& text, const wxString& url, const wxString& target = wxString())
{
    CMenuBarItem link;
    link.m_strText = link.m_strName = text;
    link.m_strURL = url;
    link.m_strTarget = target;
    return link;
}

CMenuBarItem Category(const wxString& text, std::initializer_list<CMenuBarItem> links)
{
    CMenuBarItem category;
    category.m_strText = text;
    category.m_strURL = CWebMegaMenu::CategoryURL;
    for (const CMenuBarItem& link : links)
        category.m_arrChildren.Add(link);
    return category;
}

// Where a screenshot of a published page goes.
wxString Shot(const wxString& page)
{
    const wxString folder = wxString(BRISEL_ARTIFACTS_DIR) + "/mega-menu";
    wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL);
    return folder + "/" + page.BeforeLast('.') + ".png";
}

struct CSite
{
    CBriselDoc doc;
    CBriselPageItem* AddPage(const wxString& name, int id, const wxString& theme, int jquery)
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
        item->m_Page.m_strTheme = theme;
        item->m_Page.m_nJQueryVersion = jquery;
        doc.m_arrPageItems.push_back(item);
        return item;
    }
};

// A menu of one button per layout, links of every kind.
CWebMegaMenu* AddMenu(CSite& site, CBriselPageItem* item, const wxString& name, int y, bool fade, const wxString& file)
{
    CWebMegaMenu* menu = new CWebMegaMenu(wxRect(20, y, 100, 30));
    site.doc.Add(item, menu);
    menu->m_strID = name;
    menu->m_nAnimation = fade ? 1 : 0;
    menu->m_bUseActiveStateStyle = true;
    menu->m_arrItems.DoEmpty();
    const CMenuBarItem categories[] = {
        Category("Pages", {Link("Home", "smartlink://page00001"), Link("Contact", "smartlink://page00002#top"),
                           Link("Next", "smartlink://next")}),
        Category("Windows",
                 {Link("Popup", "javascript:popupwnd('http://example.com/','no','no','no','yes','yes','no','10','20',"
                                "'300','200')",
                       "_self"),
                  Link("Lightbox", "javascript:displaylightbox('http://example.com/a.png',{width:250,height:250})"),
                  Link("New", "http://example.com/?a=1&b=2", "_blank")}),
        Category("Files", {Link("Paper", "file://" + file), Link("Mail", "mailto:me@example.com")}),
    };
    for (int layout = 0; layout <= 6; ++layout)
    {
        CMenuBarItem button;
        button.m_strText = wxString::Format("L%d", layout);
        button.m_strURL = wxString::Format("%d", layout);
        if (layout <= 4)
        {
            for (const CMenuBarItem& category : categories)
                button.m_arrChildren.Add(category);
        }
        else if (layout == 5)
        {
            button.m_arrChildren.Add(Link("Home", "smartlink://page00001"));
            button.m_arrChildren.Add(Link("Web", "http://example.com/"));
        }
        else
            button.m_arrChildren.Add(Link("Contact", "smartlink://page00002"));
        menu->m_arrItems.Add(button);
    }
    menu->UpdateFromStyle();
    // As fitted on the canvas, with room for the browser's own fonts.
    menu->m_rect.SetSize(menu->GetButtonsSize() + wxSize(60, 0));
    return menu;
}
} // namespace

// One case per page of the site: each page has a theme and a jQuery version
// of its own, and the pages run side by side.
class MegaMenuSitePage : public ::testing::TestWithParam<int>
{
};

TEST_P(MegaMenuSitePage, EveryLayoutIsValidAndOpensOnHoverAndKeyboard)
{
    CUserThemes themes;
    testutil::CTempDir files;
    const wxString paper = files.File("paper.pdf");
    ASSERT_TRUE(testutil::WriteFileBytes(paper, {'%', 'P', 'D', 'F'}));
    CSite site;
    const char* const themeNames[] = {"cupertino", "ui-darkness", "smoothness"};
    std::vector<wxString> pages;
    for (int j = 0; j < 3; ++j)
    {
        CBriselPageItem* item = site.AddPage(j == 0 ? "index" : wxString::Format("page%d", j), j + 1, themeNames[j], j);
        if (j == 1)
        {
            CWebBookmark* bookmark = new CWebBookmark;
            bookmark->m_strName = "top";
            site.doc.Add(item, bookmark);
        }
        AddMenu(site, item, "MegaMenu1", 20, false, paper);
        AddMenu(site, item, "MegaMenu2", 400, true, paper);
        pages.push_back(item->m_strName + ".html");
    }
    testutil::CTempDir out;
    for (CBriselPageItem* item : site.doc.m_arrPageItems)
        site.doc.GeneratePage(nullptr, item, false, 0, out.Path(), false);
    EXPECT_TRUE(site.doc.m_arrGenerationErrors.IsEmpty()) << site.doc.m_arrGenerationErrors[0];
    const wxString html = ReadText(out.File("index.html"));
    ASSERT_TRUE(html.Contains("<ul class=\"ui-widget\" id=\"MegaMenu1\">")) << html;
    // The linked file is copied with the site and linked where it landed.
    EXPECT_FALSE(html.Contains("file://")) << html;

    const wxString page = pages[static_cast<size_t>(GetParam())];
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path(), {page});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    for (const sitecheck::CHtmlMessage& message : validation.m_arrMessages)
        ADD_FAILURE() << message.m_strFile << ":" << message.m_nLine << " " << message.m_strText;

    // Over a button its panel is shown right below it; away, hidden.
    const wxString state =
        "eval:JSON.stringify({shown:$('#MegaMenu1 > li:eq(2) .submenu').is(':visible'),"
        "below:Math.round($('#MegaMenu1 > li:eq(2) .submenu').offset().top-"
        "($('#MegaMenu1 > li:eq(2) .button').offset().top+$('#MegaMenu1 > li:eq(2) .button').outerHeight())),"
        "others:$('#MegaMenu1 .submenu:visible').length,"
        "focus:document.activeElement ? document.activeElement.textContent : ''})";
    std::vector<wxString> args{out.Path(), page, state,
                               "hover:#MegaMenu1 > li:nth-child(3) > a.button", "idle", state,
                               "mouse:900,740", "idle", state,
                               // The keyboard: the focus on the button opens its panel, Tab
                               // walks into its links, leaving the item closes it.
                               "focus:#MegaMenu1 > li:nth-child(3) > a.button", "idle", state,
                               "press:Tab", "idle", state,
                               "focus:#MegaMenu2 > li:nth-child(1) > a.button", "idle", state,
                               "hover:#MegaMenu1 > li:nth-child(2) > a.button", "idle",
                               "shot:page=" + Shot(page)};
    // One picture per layout, on the first page.
    for (int layout = 0; page == pages.front() && layout <= 5; ++layout)
    {
        args.push_back(wxString::Format("hover:#MegaMenu1 > li:nth-child(%d) > a.button", layout + 1));
        args.push_back("idle");
        args.push_back(wxString::Format("shot:page=%s", Shot(wxString::Format("layout%d.png", layout))));
    }
    // Enter on a link of a panel reached with the keyboard follows it.
    for (const char* step : {"mouse:900,740", "focus:#MegaMenu1 > li:nth-child(1) > a.button", "idle",
                             "press:Tab", "press:Tab", "idle",
                             "eval:document.activeElement.textContent", "press:Enter", "wait:1000",
                             "eval:location.pathname"})
        args.push_back(step);
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("drive-form.js", args, lines, error)) << error << Joined(lines);
    EXPECT_TRUE(Lines(lines, "PAGEERROR").empty()) << Joined(lines);
    EXPECT_TRUE(Lines(lines, "CONSOLE").empty()) << Joined(lines);
    const std::vector<wxString> evals = Lines(lines, "EVAL");
    ASSERT_EQ(evals.size(), 8u) << Joined(lines);
    EXPECT_EQ(evals[6], "\"Home\"");
    EXPECT_EQ(evals[7], "\"/index.html\"") << "the page link leads to the home page";
    EXPECT_TRUE(evals[0].Contains("\\\"shown\\\":false")) << evals[0];
    EXPECT_TRUE(evals[1].Contains("\\\"shown\\\":true")) << evals[1];
    EXPECT_TRUE(evals[1].Contains("\\\"below\\\":0")) << evals[1];
    EXPECT_TRUE(evals[1].Contains("\\\"others\\\":1")) << evals[1];
    EXPECT_TRUE(evals[2].Contains("\\\"shown\\\":false")) << evals[2];
    EXPECT_TRUE(evals[3].Contains("\\\"shown\\\":true")) << evals[3];
    EXPECT_TRUE(evals[4].Contains("\\\"shown\\\":true")) << evals[4];
    EXPECT_TRUE(evals[4].Contains("\\\"focus\\\":\\\"Pages\\\"")) << evals[4];
    EXPECT_TRUE(evals[5].Contains("\\\"shown\\\":false")) << evals[5];
}

std::string MegaMenuSitePageName(const ::testing::TestParamInfo<int>& info)
{
    static const char* const names[] = {"CupertinoOnJQuery1_7_2", "UiDarknessOnJQuery1_11_2",
                                        "SmoothnessOnJQuery2_1_3"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(ThreeThemes, MegaMenuSitePage, ::testing::Values(0, 1, 2), MegaMenuSitePageName);
