// sitemap.xml never names a page the published site does not have: pages
// not published (with everything below them) and pages left out of the
// map, the home page included.
#include "common/TestHelpers.h"
#include "SiteFixture.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/utils.h>

namespace
{
// Returns the text of the generated map decoded as UTF-8. If no file was written the text stays
// empty, so the caller finds no entries and its comparison of the lists fails.
wxString GenerateMap(CBriselDoc& doc, const testutil::CTempDir& dir)
{
    wxString folder = dir.Path();
    doc.GenerateSiteMap(folder);
    wxString text;
    wxFFile file(dir.File("sitemap.xml"), "rb");
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

bool PassesXmllint(const wxString& path)
{
    // The quotes keep a path with spaces as one argument. A synchronous wxExecute returns the exit
    // code, or -1 if the program can't be started, so a missing xmllint counts as a failure too.
    wxArrayString output, errors;
    return wxExecute("xmllint --noout \"" + path + "\"", output, errors, wxEXEC_SYNC | wxEXEC_NODISABLE) == 0;
}
} // namespace

TEST(SiteMapEntries, PagesThatAreNotPublishedOrLeftOutAreNeverListed)
{
    struct SCase
    {
        const char* what;
        // Runs once the tree is built and before the map is generated. The keys are the page names
        // used below; operator[] on an unknown name would add a null pointer.
        std::function<void(CBriselDoc&, std::map<wxString, CBriselPageItem*>&)> change;
        std::vector<const char*> listed; // "/" stands for the home page's site address
    };
    // The home page accounts for two entries, "/" and "index.html", and both go when it is
    // unpublished or left out. Unpublishing "docs" also drops "docs/deep/faq.html", two levels
    // down.
    const SCase cases[] = {
        {"all published", [](CBriselDoc&, std::map<wxString, CBriselPageItem*>&) {},
         {"/", "index.html", "about.html", "docs/guide.html", "docs/deep/faq.html"}},
        {"a page not published",
         [](CBriselDoc&, std::map<wxString, CBriselPageItem*>& n) { n["about"]->m_Page.m_bDoNotPublish = true; },
         {"/", "index.html", "docs/guide.html", "docs/deep/faq.html"}},
        {"a folder not published takes its branch",
         [](CBriselDoc&, std::map<wxString, CBriselPageItem*>& n) { n["docs"]->m_Page.m_bDoNotPublish = true; },
         {"/", "index.html", "about.html"}},
        {"the home page not published",
         [](CBriselDoc&, std::map<wxString, CBriselPageItem*>& n) { n["index"]->m_Page.m_bDoNotPublish = true; },
         {"about.html", "docs/guide.html", "docs/deep/faq.html"}},
        {"the home page left out",
         [](CBriselDoc&, std::map<wxString, CBriselPageItem*>& n) { n["index"]->m_Page.m_bNotInSiteMap = true; },
         {"about.html", "docs/guide.html", "docs/deep/faq.html"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new document for each case keeps a flag set by one change from reaching the next.
        CBriselDoc doc;
        doc.m_bGenerateSiteMap = true;
        doc.m_strSiteURL = "https://www.example.com";
        std::map<wxString, CBriselPageItem*> nodes;
        nodes["index"] = sitefixture::AddPage(doc, nullptr, "index", 1);
        nodes["about"] = sitefixture::AddPage(doc, nullptr, "about", 2);
        nodes["docs"] = sitefixture::AddFolder(doc, nullptr, "docs", 3);
        nodes["guide"] = sitefixture::AddPage(doc, nodes["docs"], "guide", 4);
        nodes["deep"] = sitefixture::AddFolder(doc, nodes["docs"], "deep", 5);
        nodes["faq"] = sitefixture::AddPage(doc, nodes["deep"], "faq", 6);
        c.change(doc, nodes);
        testutil::CTempDir dir;
        const wxString map = GenerateMap(doc, dir);
        EXPECT_TRUE(PassesXmllint(dir.File("sitemap.xml")));
        wxArrayString listed;
        // The 5 is the length of "<loc>". With the tag at 100 and "</loc>" at 130, Mid takes 25
        // characters from 105.
        for (size_t at = map.find("<loc>"); at != wxString::npos; at = map.find("<loc>", at + 1))
        {
            const size_t end = map.find("</loc>", at);
            wxString loc = map.Mid(at + 5, end - at - 5);
            // What is left is the path within the site. The bare site address leaves nothing and
            // is recorded as "/".
            loc.Replace("https://www.example.com/", "");
            listed.Add(loc.empty() ? wxString("/") : loc);
        }
        wxArrayString expected;
        for (const char* entry : c.listed)
            expected.Add(entry);
        // Compares count and order as well as names, so a page listed twice fails.
        EXPECT_EQ(listed, expected);
    }
}
