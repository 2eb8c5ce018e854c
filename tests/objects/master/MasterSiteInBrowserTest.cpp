// A small site of the master-page kinds published by the real page writer
// and read by its real consumers: a master page whose placeholder takes the
// content of two pages, an inline frame showing a page of the site, one in
// its lightbox form, both placeholder modes with and without a box. Every
// page passes the Nu checker and loads in headless Chromium without console
// errors, the boxes where the designer put them.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "objects/master/WebContentPlaceHolder.h"
#include "objects/master/WebInlineFrame.h"
#include "tests/html/GeneratorTestHelpers.h"
#include "tests/html/SiteFixture.h"

#include <gtest/gtest.h>

namespace
{
CWebInlineFrame* AddFrame(CBriselDoc& doc, CBriselPageItem* item, const wxString& name, const wxRect& rect,
                          const wxString& url)
{
    auto* frame = new CWebInlineFrame(rect);
    doc.Add(item, frame);
    frame->m_strID = name;
    frame->m_strURL = url;
    return frame;
}
} // namespace

TEST(MasterSiteInBrowser, PlaceholderPagesAndFramesLoadCleanAndInPlace)
{
    using namespace sitefixture;
    using namespace sitecheck;
    CBriselDoc doc;
    CBriselPageItem* master = AddPage(doc, nullptr, "master", 0);
    CBriselPageItem* index = AddPage(doc, nullptr, "index", 1);
    CBriselPageItem* contact = AddPage(doc, nullptr, "contact", 2);
    CBriselPageItem* about = AddPage(doc, nullptr, "about", 3);
    CWebContentPlaceHolder* placeholder = AddPlaceholder(doc, master, "Content", wxRect(20, 100, 600, 300));
    placeholder->m_nBorderWidth = 2;
    placeholder->m_colBorder = wxColour(0, 0, 255);
    UseMaster(index, master);
    UseMaster(contact, master);

    const wxString aboutLink = wxString::Format("smartlink://page%05d", about->m_nPageID);
    AddFrame(doc, index, "News", wxRect(10, 10, 300, 150), aboutLink);
    AddFrame(doc, master, "Footer", wxRect(20, 420, 600, 40), aboutLink)->m_nScrollbars = 0;
    AddFrame(doc, about, "Outside", wxRect(10, 10, 200, 100), "");
    CWebInlineFrame* box = AddFrame(doc, contact, "Map", wxRect(30, 40, 200, 120), aboutLink);
    box->m_bLightbox = true;
    box->m_strLightboxTitle = "Where \"we\" are";
    testutil::CTempDir pictures;
    box->m_strPreviewImage = pictures.File("map.png");
    ASSERT_TRUE(wxImage(20, 12).SaveFile(box->m_strPreviewImage, wxBITMAP_TYPE_PNG));

    testutil::CTempDir site;
    for (CBriselPageItem* item : {index, contact, about})
        doc.GeneratePage(nullptr, item, true, 0, site.Path(), false);

    EXPECT_TRUE(HtmlIsValid(ValidateHtml(site.Path(), {"index.html", "contact.html", "about.html"})));
    const CBrowserCheck check = CheckInBrowser(
        site.Path(), {{"index.html", {"Content", "News", "Footer"}}, {"contact.html", {"Content", "Map"}},
                      {"about.html", {"Outside"}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError;
    for (const CPageReport& report : check.m_arrPages)
        EXPECT_TRUE(PageIsClean(report)) << report.m_strPage;
    const CPageReport* page = check.Find("index.html");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->HasBox("Content") && page->HasBox("News"));
    const CElementBox& content = page->m_mapBoxes.at("Content");
    const CElementBox& news = page->m_mapBoxes.at("News");
    // The content sits inside the placeholder's border, at its own place.
    EXPECT_DOUBLE_EQ(news.m_dLeft - content.m_dLeft, 12);
    EXPECT_DOUBLE_EQ(news.m_dTop - content.m_dTop, 12);
    EXPECT_DOUBLE_EQ(news.m_dWidth, 300);
    EXPECT_DOUBLE_EQ(news.m_dHeight, 150);
    EXPECT_DOUBLE_EQ(content.m_dWidth, 600);
    const CPageReport* second = check.Find("contact.html");
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->HasBox("Map") && second->HasBox("Content"));
    EXPECT_DOUBLE_EQ(second->m_mapBoxes.at("Map").m_dLeft - second->m_mapBoxes.at("Content").m_dLeft, 32);
    EXPECT_TRUE(gentest::ReadText(site.File("contact.html")).Contains("title=\"Where &quot;we&quot; are\""));
}
