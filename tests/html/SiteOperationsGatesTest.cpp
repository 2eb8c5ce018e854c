// A whole site with a master page, three content pages in two folders and a
// page with a site search box, previewed and published: the folders pass
// the markup checker and load cleanly in a headless browser with every
// object in its place (the search box finds pages in the written index),
// and the site map and the search index are exactly the expected texts.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "GeneratorTestHelpers.h"
#include "SiteFixture.h"
#include "SiteOperationsHelpers.h"

#include "core/FileHelpers.h"

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <map>

using namespace gentest;
using namespace sitecheck;
using namespace sitefixture;
using namespace siteops;

namespace
{
// Stands in for the site search box: a search field that looks up its word
// in the site's search index when the page has loaded and makes its result
// area 10 pixels high per page found.
class CTestSearchBox : public CTestBoxObject
{
public:
    // The word is put into the field as its value, so the search needs no typing. The field's id
    // is the name plus "Query", which the script below has to use as well. The result area starts
    // 50 pixels below the top of the box: with the box at y 110 on the page it stands at 160, as
    // kPlaced expects.
    CTestSearchBox(const wxString& name, const wxRect& rect, const wxString& word)
        : CTestBoxObject(name, rect,
                         "<form action=\"#\" onsubmit=\"return false;\"><input type=\"search\" id=\"" + name +
                             "Query\" aria-label=\"Search\" value=\"" + word +
                             "\"></form><div id=\"SearchResults\" style=\"position:absolute;left:0px;top:50px;"
                             "width:300px;height:0px;\"></div>")
    {
        // The path is relative, so the box works on a page in the site's root folder, such as
        // index.html. The index has to be loaded before the end-of-page script creates the
        // SearchDatabase.
        m_strHeaderHtml = "<script src=\"js/searchindex.js\"></script>\r\n";
        // The spaces around the word make it match whole words only. The keywords get a space in
        // front so that their first word can match too; a last word matches only if the index ends
        // it with a space.
        m_strEndOfPage = "var database = new SearchDatabase();\r\n"
                         "var word = document.getElementById('" +
                         name +
                         "Query').value.toLowerCase();\r\n"
                         "var found = 0;\r\n"
                         "for (var i = 0; i < database_length; i++)\r\n"
                         "   if ((' ' + database[i].keywords).indexOf(' ' + word + ' ') >= 0) found++;\r\n"
                         "document.getElementById('SearchResults').style.height = (found * 10) + 'px';\r\n";
    }
};

// One expected element: the page's path below the site folder, the element's id, and its position
// and size in pixels on the page. CheckSite uses the table twice, first to ask the browser for the
// ids and then to compare the rectangles.
struct SPlaced
{
    const char* page;
    const char* id;
    wxRect rect;
};

// Where the elements must stand on the published pages.
const SPlaced kPlaced[] = {
    {"index.html", "bz_Header", wxRect(0, 0, 800, 80)},
    {"index.html", "Content", wxRect(0, 100, 800, 300)},
    {"index.html", "bz_SearchBox", wxRect(10, 110, 300, 40)},
    {"index.html", "SearchResults", wxRect(10, 160, 300, 10)},
    {"index.html", "bz_Footer", wxRect(0, 420, 800, 60)},
    {"info/about.html", "Content", wxRect(0, 100, 800, 399)},
    {"info/about.html", "bz_AboutText", wxRect(0, 100, 780, 400)},
    {"info/about.html", "bz_Footer", wxRect(0, 519, 800, 60)},
    {"info/contact.html", "bz_ContactText", wxRect(20, 120, 300, 100)},
    {"info/contact.html", "bz_Footer", wxRect(0, 420, 800, 60)},
    {"news/latest.html", "bz_NewsText", wxRect(0, 100, 800, 300)},
    {"news/latest.html", "bz_Footer", wxRect(0, 420, 800, 60)},
};

// Builds the complete site in its constructor, so the preview test and the publishing test work on
// equal documents and can share the same expected search index. A change to a page, id or value
// here may also need a change in kPlaced or in the expected texts.
class CFixtureSite
{
public:
    CFixtureSite()
    {
        m_doc.m_arrStyles.DoEmpty();
        m_doc.m_arrHyperLinkStyles.DoEmpty();
        m_doc.SetTitle("Shop");
        m_doc.m_bGenerateSiteMap = true;
        m_doc.m_strSiteURL = "https://www.example.com/shop";
        m_doc.m_bGenerateSearchIndex = true;
        m_doc.m_nSearchIndexSource = 0;
        m_doc.m_bUseAbsoluteLinks = true;
        m_doc.m_strBaseURL = "https://www.example.com/shop";

        CBriselPageItem* master = AddPage(m_doc, nullptr, "master", 1);
        // The master page only lends its objects to the other pages. CheckSite makes sure that no
        // master.html is written.
        master->m_Page.m_bDoNotPublish = true;
        master->m_Page.m_bNotInSiteMap = true;
        master->m_Page.m_bNotInSearchIndex = true;
        AddBox(m_doc, master, "Header", wxRect(0, 0, 800, 80))->m_strBackground = "#336699";
        // The objects of a content page are placed relative to this area. A box at (20, 20) on the
        // contact page is therefore expected at (20, 120).
        AddPlaceholder(m_doc, master, "Content", wxRect(0, 100, 800, 300));
        AddBox(m_doc, master, "Footer", wxRect(0, 420, 800, 60))->m_strBackground = "#CCCCCC";

        CBriselPageItem* index = Content(nullptr, "index", 2, master, "Home", "search, home", "Search the site.");
        SetMapValues(index, 2, 0, wxDateTime(2, wxDateTime::Apr, 2024));
        // "team" is among the keywords of the about page only, so one page is found and the result
        // area has to be 10 pixels high. A height of 0 would mean that the index wasn't loaded or
        // the word wasn't found.
        CTestSearchBox* search = new CTestSearchBox("SearchBox", wxRect(10, 10, 300, 40), "team");
        m_doc.Add(index, search);
        // The box is added without the AddBox helper, so its ID is set here. The browser check
        // looks for it as "bz_SearchBox".
        search->m_strID = "SearchBox";

        CBriselPageItem* info = AddFolder(m_doc, nullptr, "info", 3);
        CBriselPageItem* about = Content(info, "about", 4, master, "About us", "team, people", "Who we are.");
        SetMapValues(about, 4, 5, wxDateTime(15, wxDateTime::Mar, 2024));
        // Higher than the 300 pixels of the placeholder, so the area has to grow and push the
        // footer down. The expected area is 399 high and the gap of 20 stays, which puts the
        // footer at 100 + 399 + 20 = 519 instead of 420.
        AddBox(m_doc, about, "AboutText", wxRect(0, 0, 780, 400));
        CBriselPageItem* contact = Content(info, "contact", 5, master, "Contact", "mail, phone", "How to reach us.");
        SetMapValues(contact, 5, 7, wxDateTime(30, wxDateTime::Nov, 2023));
        AddBox(m_doc, contact, "ContactText", wxRect(20, 20, 300, 100));

        CBriselPageItem* news = AddFolder(m_doc, nullptr, "news", 6);
        CBriselPageItem* latest =
            Content(news, "latest", 7, master, "Latest news", "news, today", "What happened.");
        SetMapValues(latest, 1, 2, wxDateTime(1, wxDateTime::Apr, 2024));
        // Fills the placeholder exactly, so here the footer has to stay at 420.
        AddBox(m_doc, latest, "NewsText", wxRect(0, 0, 800, 300));
    }
    CFixtureSite(const CFixtureSite&) = delete;
    CFixtureSite& operator=(const CFixtureSite&) = delete;

    CBriselDoc& Doc() { return m_doc; }
    // The 2 is the id given to the index page in the constructor; the two have to match.
    CBriselPageItem* Index() { return m_doc.FindPageID(2); }

private:
    // Adds a page that takes its header, footer and content area from the master, so the master
    // has to exist before the first call.
    CBriselPageItem* Content(CBriselPageItem* parent, const wxString& name, int id, CBriselPageItem* master,
                             const wxString& title, const wxString& keywords, const wxString& description)
    {
        CBriselPageItem* item = AddPage(m_doc, parent, name, id);
        UseMaster(item, master);
        item->m_Page.m_strTitle = title;
        item->m_Page.m_strKeywords = keywords;
        item->m_Page.m_strDescription = description;
        return item;
    }

    // Frequency and priority are positions in the site map's lists, not the values written: the
    // index page's 2 and 0 stand for "daily" and "1.0".
    static void SetMapValues(CBriselPageItem* item, int frequency, int priority, const wxDateTime& changed)
    {
        item->m_Page.m_nSiteMapFrequency = frequency;
        item->m_Page.m_nSiteMapPriority = priority;
        item->m_Page.m_dtLastChange = changed;
    }

    CBriselDoc m_doc;
};

wxString Golden(const wxString& name)
{
    // The expected site map can't hold a fixed date for the site address, which is listed with the
    // current day. The fixture has @TODAY@ there, and it is filled in on reading.
    wxString text = ReadText(testutil::FixturePath("site/" + name));
    text.Replace("@TODAY@", wxDateTime::Today().Format("%Y-%m-%d"));
    return text;
}

// The markup checker and the browser on a generated site.
void CheckSite(const wxString& folder)
{
    // A missing page ends the check here, before the checker and the browser are started. An
    // ASSERT leaves only this function, so the calling test still carries on after it.
    for (const char* page : {"index.html", "info/about.html", "info/contact.html", "news/latest.html"})
        ASSERT_TRUE(wxFileExists(Below(folder, page))) << page;
    EXPECT_FALSE(wxFileExists(Below(folder, "master.html")));

    const CValidation validation = ValidateHtml(folder);
    // Whether the checker ran at all is tested apart from its findings, so a tool that can't be
    // started fails the test instead of passing as a site without errors.
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(HtmlIsValid(validation));

    // Groups the ids by page so that each page is requested once: the twelve rows of kPlaced
    // become four requests.
    std::map<wxString, std::vector<wxString>> ids;
    for (const SPlaced& placed : kPlaced)
        ids[placed.page].push_back(placed.id);
    std::vector<CPageRequest> requests;
    for (const auto& entry : ids)
        requests.push_back({entry.first, entry.second});
    const CBrowserCheck check = CheckInBrowser(folder, requests);
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    for (const CPageReport& report : check.m_arrPages)
        EXPECT_TRUE(PageIsClean(report));
    for (const SPlaced& placed : kPlaced)
    {
        const CPageReport* report = check.Find(placed.page);
        // Without a report for the page there is nothing to dereference below, so the check stops
        // here.
        ASSERT_NE(report, nullptr) << placed.page;
        EXPECT_TRUE(ElementIsAt(*report, placed.id, placed.rect.x, placed.rect.y, placed.rect.width,
                                placed.rect.height))
            << placed.page;
    }
}
} // namespace

TEST(SiteOperationsGates, WholeSitePreviewPassesTheMarkupCheckerAndTheBrowser)
{
    CSettingsGuard settings;
    // CheckSite needs all the pages, not just the one previewed. The settings are shared by the
    // whole program, so the guard is created before this change.
    GetAppSettings().m_nPreviewScope = 1;
    CRecordingLauncher launcher;
    CFixtureSite site;

    wxString path;
    wxString error;
    ASSERT_TRUE(site.Doc().PreviewInBrowser(site.Index(), 12155, path, error)) << error;
    // The preview answers the path of the page it opened. The index page lies in the site's root,
    // so the folder of that path is the root of the whole preview.
    const wxString folder = wxFileName(path).GetPath();
    // Exactly one page may be opened. The size is asserted first because the next line reads
    // element 0.
    ASSERT_EQ(launcher.m_arrDefault.size(), 1u);
    EXPECT_EQ(launcher.m_arrDefault[0], wxFileName::FileNameToURL(wxFileName(folder, "index.html")));

    EXPECT_EQ(ReadText(Below(folder, "js/searchindex.js")), Golden("searchindex.js"));
    EXPECT_TRUE(IsValidScript(Below(folder, "js/searchindex.js")));
    CheckSite(folder);
    // The preview chooses its own folder, which no CTempDir cleans up, so it is emptied here once
    // the checks have read it.
    RecursiveEmptyDirectory(folder);
}

TEST(SiteOperationsGates, PublishedSitePassesTheGatesWithItsSiteMapAndSearchIndex)
{
    // Declared before the guard and so destroyed after it: the folder outlasts the configuration
    // that points to it.
    testutil::CTempDir configFolder;
    CConfigGuard config(configFolder.Path());
    CFixtureSite site;
    testutil::CTempDir published;
    CFakeHandOff handOff;
    // The generated folder is passed to the hand-off during PublishSite. Copying it there gives
    // the checks below files that don't depend on how long that folder exists.
    handOff.m_onFolder = [&](const wxString& folder) { wxCopyDir(folder, published.Path()); };
    CPublishChoice choice;
    choice.m_nScope = 0;
    wxString error;
    ASSERT_TRUE(site.Doc().PublishSite(choice, handOff, error)) << error;

    // The site map is compared in this test only; the preview test covers just the search index
    // and the pages.
    EXPECT_EQ(ReadText(Below(published.Path(), "sitemap.xml")), Golden("sitemap.xml"));
    EXPECT_TRUE(IsWellFormedXml(Below(published.Path(), "sitemap.xml")));
    EXPECT_EQ(ReadText(Below(published.Path(), "js/searchindex.js")), Golden("searchindex.js"));
    EXPECT_TRUE(IsValidScript(Below(published.Path(), "js/searchindex.js")));
    CheckSite(published.Path());
}
