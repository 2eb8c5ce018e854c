// An image map in a published site, checked by its real consumers: the page
// passes the Nu Html Checker, loads in headless Chromium without errors with
// the picture shown at the object's place, and the browser finds each area
// at its coordinates with its link and title; linked files inside the
// project are published, those outside it are refused.
#include "ImageTestSite.h"

#include "common/SiteCheck.h"
#include "core/FileHelpers.h"
#include "html/PublishHandOff.h"
#include "tests/html/SiteOperationsHelpers.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>

using namespace imagetest;
using namespace sitecheck;

// Builds a project in a temporary folder, publishes it through a fake hand-off and runs every
// later check on the copy that hand-off makes, so the assertions read published files and not the
// document in memory.
TEST(ImageMapPage, ThePublishedMapPassesTheCheckerAndTheBrowserFindsEachArea)
{
    testutil::CTempDir configFolder;
    // Declared after configFolder, so the guard is destroyed first, while the folder it was given
    // still exists.
    siteops::CConfigGuard config(configFolder.Path());
    testutil::CTempDir project;
    ASSERT_TRUE(Ramp(200, 100).SaveFile(project.File("map.png"), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(wxFileName::Mkdir(project.File("docs"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // The space in the name is deliberate: the file must be found under "price list.pdf" on disk,
    // while the link to it must end in "price%20list.pdf".
    ASSERT_TRUE(testutil::WriteFileBytes(project.File("docs/price list.pdf"), {'%', 'P', 'D', 'F'}));

    CBriselDoc doc;
    doc.m_strProjectPath = project.File("site.brs");
    CBriselPageItem* home = AddPage(doc, "index", 0);
    AddPage(doc, "page2", 1);
    // The object has the picture's own size, 200 x 100, so the hot spot numbers below can be
    // compared directly with the published coords.
    CWebImageMap* map = new CWebImageMap(wxRect(40, 30, 200, 100));
    doc.Add(home, map);
    map->m_strID = "ImageMap1";
    map->m_strFileName = project.File("map.png");
    map->m_strAlternateText = "Map of the site";
    // Given as left, top, width and height, but published as two corners: 10 + 30 = 40 and 20 + 40
    // = 60 give "10,20,40,60".
    map->m_arrHotSpots.Add(Rectangle(10, 20, 30, 40, "Two", "page2.html"));
    map->m_arrHotSpots[0].m_strTarget = "_self";
    // The quotes and ampersands must be escaped in the markup; the browser undoes that, so the
    // table below expects the plain text again.
    map->m_arrHotSpots.Add(Circle(100, 50, 20, "Round & \"quoted\"", "http://example.com/?a=1&b=2"));
    map->m_arrHotSpots.Add(Polygon({{150, 10}, {190, 10}, {170, 60}}, "Prices", "file://" + project.File("docs/price list.pdf")));

    testutil::CTempDir published;
    siteops::CFakeHandOff handOff;
    // Copies the folder during the hand-off call, so the checks below don't depend on it still
    // existing after PublishSite returns.
    handOff.m_onFolder = [&](const wxString& folder) { wxCopyDir(folder, published.Path()); };
    CPublishChoice choice;
    wxString error;
    ASSERT_TRUE(doc.PublishSite(choice, handOff, error)) << error;
    const wxString site = published.Path();
    // The subfolder is left open: after two likely places, FindFirst searches the whole tree.
    EXPECT_TRUE(wxFileExists(site + "/price list.pdf") || wxFileExists(site + "/downloads/price list.pdf") ||
                wxDir::FindFirst(site, "price list.pdf", wxDIR_FILES | wxDIR_DIRS) != "")
        << "the linked file is published";

    const CValidation validation = ValidateHtml(site, {"index.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(HtmlIsValid(validation));

    const CBrowserCheck check = CheckInBrowser(site, {{"index.html", {"ImageMap1"}}});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    const CPageReport* report = check.Find("index.html");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(PageIsClean(*report));
    EXPECT_TRUE(ElementIsAt(*report, "ImageMap1", 40, 30, 200, 100));

    wxArrayString lines;
    ASSERT_TRUE(RunTool("list-areas.js", {site + "/index.html"}, lines, error)) << error;
    // Must stop the test on a mismatch, because the loop below uses the line index to read the
    // three entries of areas.
    ASSERT_EQ(lines.GetCount(), 3u) << wxJoin(lines, '\n');
    struct SArea
    {
        const char* shape;
        const char* coords;
        // Only the end is compared, as the start of a resolved relative link depends on the
        // temporary folder.
        const char* hrefEnd;
        const char* title;
    } areas[] = {
        {"rect", "10,20,40,60", "page2.html", "Two"},
        {"circle", "100,50,20", "http://example.com/?a=1&b=2", "Round & \"quoted\""},
        {"poly", "150,10,190,10,170,60", "price%20list.pdf", "Prices"},
    };
    for (size_t i = 0; i < lines.GetCount(); ++i)
    {
        // The '\0' turns off wxSplit's escape character, so a backslash in a field stays as it is.
        const wxArrayString fields = wxSplit(lines[i], '\t', '\0');
        ASSERT_GE(fields.GetCount(), 7u) << lines[i];
        EXPECT_EQ(fields[1], "ImageMap1_map");
        EXPECT_EQ(fields[2], areas[i].shape);
        EXPECT_EQ(fields[3], areas[i].coords);
        EXPECT_TRUE(fields[4].EndsWith(areas[i].hrefEnd)) << fields[4];
        EXPECT_EQ(fields[5], areas[i].title);
        // The browser finds the area itself at its middle.
        EXPECT_EQ(fields[6], areas[i].title) << lines[i];
    }
}

TEST(ImageMapPage, AFileLinkOutsideTheProjectIsNotPublished)
{
    testutil::CTempDir project;
    testutil::CTempDir outside;
    // The file really exists, so the refusal can't come from a missing file.
    ASSERT_TRUE(testutil::WriteFileBytes(outside.File("secret.txt"), {'x'}));
    testutil::CTempDir output;
    CBriselDoc doc;
    doc.m_strProjectPath = project.File("site.brs");
    CBriselPageItem* home = AddPage(doc, "index", 0);
    // The picture lies inside the project, which leaves the hot spot's link as the reason for the
    // refusal.
    ASSERT_TRUE(Ramp(20, 10).SaveFile(project.File("map.png"), wxBITMAP_TYPE_PNG));
    CWebImageMap* map = new CWebImageMap(wxRect(0, 0, 20, 10));
    doc.Add(home, map);
    map->m_strFileName = project.File("map.png");
    map->m_arrHotSpots.Add(Rectangle(1, 1, 5, 5, "S", "file://" + outside.File("secret.txt")));
    wxString folder = output.Path();
    EXPECT_FALSE(map->CopyObjectSpecificFiles(folder, false));
    EXPECT_FALSE(map->GetPublishError().empty());
    // Searches subfolders too, so a copy placed deeper in the output would also fail the test.
    EXPECT_EQ(wxDir::FindFirst(output.Path(), "secret.txt", wxDIR_FILES | wxDIR_DIRS), "");
}
