// "sitemap.xml": the entries, their order and values, the pages left out,
// the values put right on the pages, and addresses that stay valid whatever
// the page and folder names.
#include "common/TestHelpers.h"
#include "GeneratorTestHelpers.h"
#include "SiteFixture.h"
#include "SiteOperationsHelpers.h"

#include <gtest/gtest.h>

using namespace gentest;
using namespace sitefixture;
using namespace siteops;

namespace
{
// The local date in the form the map uses for lastmod. The entry for the site address carries this
// date, not that of a page.
wxString Today()
{
    return wxDateTime::Today().Format("%Y-%m-%d");
}

// Generates the site map of doc and answers its text ("" when none).
wxString SiteMap(CBriselDoc& doc, const testutil::CTempDir& dir)
{
    wxString folder = dir.Path();
    doc.GenerateSiteMap(folder);
    const wxString path = dir.File("sitemap.xml");
    // Having no file is a proper result when the option is off, so it is told apart here before
    // the XML check.
    if (!wxFileExists(path))
        return wxString();
    // gtest's ASSERT macros need a void function, so this is an EXPECT. The text is still returned
    // and the caller can show it.
    EXPECT_TRUE(IsWellFormedXml(path));
    return ReadText(path);
}

// Builds one entry exactly as the file holds it, with tabs, CRLF and the fixed order of the four
// elements. Nothing is escaped here, so callers pass the address as it must appear in the XML.
wxString Entry(const wxString& loc, const wxString& lastmod, const wxString& frequency, const wxString& priority)
{
    return "\t<url>\r\n\t\t<loc>" + loc + "</loc>\r\n\t\t<lastmod>" + lastmod + "</lastmod>\r\n\t\t<changefreq>" +
           frequency + "</changefreq>\r\n\t\t<priority>" + priority + "</priority>\r\n\t</url>\r\n";
}

// A document with the site map switched on and a site address set. Tests change m_doc before they
// generate the map.
struct CMapSite
{
    CMapSite()
    {
        m_doc.m_bGenerateSiteMap = true;
        // There is no slash at the end, yet the entries expect ".../site/index.html", so the
        // generator has to add it. AddressesStayValidWhateverTheNames covers an address that
        // already ends in one.
        m_doc.m_strSiteURL = "https://www.example.com/site";
    }
    CBriselDoc m_doc;
};
} // namespace

TEST(SiteMap, HomePageStandsForTheSiteAddressAndEveryPageFollowsInTreeOrder)
{
    CMapSite site;
    CBriselPageItem* index = AddPage(site.m_doc, nullptr, "index", 1);
    CBriselPageItem* about = AddPage(site.m_doc, nullptr, "about", 2);
    index->m_Page.m_dtLastChange = wxDateTime(5, wxDateTime::Feb, 2024);
    about->m_Page.m_dtLastChange = wxDateTime(31, wxDateTime::Dec, 2023);
    // Both values are positions in lists: frequency 2 is written as "daily", and priority counts
    // down from the top, so 0 is "1.0", 5 is "0.5" and 10 is "0".
    about->m_Page.m_nSiteMapFrequency = 2;
    about->m_Page.m_nSiteMapPriority = 0;

    testutil::CTempDir dir;
    const wxString today = Today();
    const wxString text = SiteMap(site.m_doc, dir);
    const wxString expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\" >\r\n" +
        Entry("https://www.example.com/site/", today, "monthly", "0.5") +
        Entry("https://www.example.com/site/index.html", "2024-02-05", "monthly", "0.5") +
        Entry("https://www.example.com/site/about.html", "2023-12-31", "daily", "1.0") + "</urlset>\r\n";
    // Comparing the whole text also rules out extra entries and a changed order.
    EXPECT_EQ(text, expected);
}

TEST(SiteMap, PagesLeftOutOfTheMapKeepTheirSubPagesInIt)
{
    CMapSite site;
    site.m_doc.m_strSiteURL.clear();
    CBriselPageItem* folder = AddFolder(site.m_doc, nullptr, "info", 1);
    CBriselPageItem* about = AddPage(site.m_doc, folder, "about", 2);
    // Unlike m_bDoNotPublish, this flag affects the page alone: "team" below it stays listed. Its
    // address is /info/team.html because only folders, not parent pages, add to the path.
    about->m_Page.m_bNotInSiteMap = true;
    AddPage(site.m_doc, about, "team", 3);
    // A file node keeps its own name in the address, with no ".html" added and the space written
    // as %20.
    CBriselPageItem* file = gentest::AddNode(site.m_doc, folder, "price list.pdf", 4, false, true);
    file->m_Page.m_dtLastChange = wxDateTime(1, wxDateTime::Mar, 2024);

    testutil::CTempDir dir;
    const wxString text = SiteMap(site.m_doc, dir);
    // Without a home page there is no entry for the site itself; without a
    // site address the addresses start at the site root.
    EXPECT_FALSE(text.Contains("<loc>/</loc>"));
    EXPECT_FALSE(text.Contains("about"));
    EXPECT_TRUE(text.Contains("<loc>/info/team.html</loc>")) << text;
    EXPECT_TRUE(text.Contains("<loc>/info/price%20list.pdf</loc>")) << text;
    // A folder gives its pages their path but has no entry of its own.
    EXPECT_FALSE(text.Contains("<loc>/info/</loc>"));
}

TEST(SiteMap, ValuesOutsideTheListsAreWrittenAsTheDefaultsAndKept)
{
    struct SCase
    {
        int frequency;
        int priority;
        const char* frequencyText;
        const char* priorityText;
        int frequencyKept;
        int priorityKept;
    };
    // Frequencies run from 0 to 6 and priorities from 0 to 10. Values beyond either end become 0
    // and 5, so 9 and 12 give "always" and "0.5", while the end values 6, 10 and 0 are kept.
    const SCase cases[] = {
        {9, 12, "always", "0.5", 0, 5},
        {-1, -3, "always", "0.5", 0, 5},
        {6, 10, "never", "0", 6, 10},
        {0, 0, "always", "1.0", 0, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.frequency);
        CMapSite site;
        CBriselPageItem* page = AddPage(site.m_doc, nullptr, "page", 1);
        page->m_Page.m_nSiteMapFrequency = c.frequency;
        page->m_Page.m_nSiteMapPriority = c.priority;
        testutil::CTempDir dir;
        const wxString text = SiteMap(site.m_doc, dir);
        // No date is set in this test, so the expected 2024-03-01 relies on the date the page has
        // after AddPage.
        EXPECT_TRUE(text.Contains(Entry("https://www.example.com/site/page.html", "2024-03-01", c.frequencyText,
                                        c.priorityText)))
            << text;
        // Generating the map also writes the corrected values back to the page, so the document
        // itself changes.
        EXPECT_EQ(page->m_Page.m_nSiteMapFrequency, c.frequencyKept);
        EXPECT_EQ(page->m_Page.m_nSiteMapPriority, c.priorityKept);
    }
}

TEST(SiteMap, AddressesStayValidWhateverTheNames)
{
    CMapSite site;
    // The "&" in the site address is only escaped for XML, as "&amp;". In page and folder names it
    // is percent-encoded instead, so "R&D" becomes "R%26D".
    site.m_doc.m_strSiteURL = "https://www.example.com/a&b/";
    // FromUTF8 makes the name independent of the locale. "Ü" is the bytes C3 9C in UTF-8, hence
    // %C3%9C in the address.
    CBriselPageItem* folder = AddFolder(site.m_doc, nullptr, wxString::FromUTF8("Über uns"), 1);
    AddPage(site.m_doc, folder, "R&D <new>", 2);
    // A default-constructed wxDateTime is invalid.
    AddPage(site.m_doc, nullptr, "no date", 3)->m_Page.m_dtLastChange = wxDateTime();

    testutil::CTempDir dir;
    const wxString text = SiteMap(site.m_doc, dir);
    EXPECT_TRUE(text.Contains("<loc>https://www.example.com/a&amp;b/%C3%9Cber%20uns/R%26D%20%3Cnew%3E.html</loc>"))
        << text;
    // A page without a valid date is listed without one.
    EXPECT_TRUE(text.Contains("<loc>https://www.example.com/a&amp;b/no%20date.html</loc>\r\n\t\t<changefreq>"))
        << text;
}

TEST(SiteMap, NothingIsWrittenWithoutTheProjectsOption)
{
    CMapSite site;
    site.m_doc.m_bGenerateSiteMap = false;
    AddPage(site.m_doc, nullptr, "index", 1);
    testutil::CTempDir dir;
    // SiteMap answers "" here because the file doesn't exist.
    EXPECT_EQ(SiteMap(site.m_doc, dir), "");
}
