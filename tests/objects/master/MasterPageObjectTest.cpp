// The master page object: which page it shows (by id deep in folders, by a
// name in another case; never its own page, a missing page or a folder),
// its size, where the shown objects are published with and without the
// layer option, the questions it forwards, pages that show each other, and
// that drawing and publishing put the shown page back exactly.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/PageBuffer.h"
#include "html/PublishHandOff.h"
#include "model/BriselPage.h"
#include "objects/master/WebContentPlaceHolder.h"
#include "objects/master/WebEmbeddedPage.h"
#include "objects/master/WebInlineFrame.h"
#include "objects/menu/WebGoMenu.h"
#include "objects/script/WebBookmark.h"
#include "objects/shape/WebShape.h"
#include "common/SiteCheck.h"
#include "tests/html/GeneratorTestHelpers.h"
#include "tests/html/SiteFixture.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/ffile.h>
#include <wx/mstream.h>

#include <cstdlib>

namespace
{
struct CShownSite
{
    CBriselDoc doc;
    CBriselPageItem* host = nullptr;
    CBriselPageItem* folder = nullptr;
    CBriselPageItem* header = nullptr;
    CWebEmbeddedPage* shown = nullptr;
    CWebInlineFrame* frame = nullptr;

    CShownSite()
    {
        using namespace sitefixture;
        host = AddPage(doc, nullptr, "index", 1);
        folder = AddFolder(doc, nullptr, "parts", 2);
        CBriselPageItem* inner = AddFolder(doc, folder, "more", 3);
        header = AddPage(doc, inner, "Header", 7);
        frame = new CWebInlineFrame(wxRect(10, 10, 200, 100));
        doc.Add(header, frame);
        frame->m_strID = "Banner";
        frame->m_strURL = "https://example.org/";
        shown = new CWebEmbeddedPage(wxRect(100, 50, 10, 10));
        doc.Add(host, shown);
        shown->m_strID = "MasterPage1";
        shown->m_strPage = "smartlink://page00007";
    }
};

std::vector<unsigned char> PageBytes(CBriselPage& page)
{
    wxMemoryOutputStream stream;
    page.Store(&stream);
    return testutil::StreamBytes(stream);
}
} // namespace

TEST(MasterPageObject, FindsItsPageByIdOrNameAndNeverItsOwn)
{
    CShownSite site;
    EXPECT_EQ(site.shown->GetEmbeddedPage(), site.header) << "id 7 deep in folders";
    struct SCase
    {
        const char* reference;
        bool found;
    };
    for (const SCase& c : {SCase{"header", true}, SCase{"HEADER", true}, SCase{"", false}, SCase{"missing", false},
                           SCase{"smartlink://page00099", false}, SCase{"smartlink://page00001", false},
                           SCase{"smartlink://page00002", false}, SCase{"index", false}})
    {
        SCOPED_TRACE(c.reference);
        site.shown->m_strPage = c.reference;
        EXPECT_EQ(site.shown->GetEmbeddedPage(), c.found ? site.header : nullptr);
        if (!c.found)
        {
            // Shown as an empty page.
            EXPECT_EQ(site.shown->GetCSS(), "");
            EXPECT_EQ(site.shown->GetHTMLCode(false), "");
            EXPECT_FALSE(site.shown->ShowsPageRole(~0u));
            wxString folder = "/nowhere";
            EXPECT_TRUE(site.shown->CopyObjectSpecificFiles(folder, false));
        }
    }
    // A page deleted from the site is not followed.
    site.shown->m_strPage = "smartlink://page00007";
    site.folder->m_arrChildren[0]->m_arrChildren.clear();
    EXPECT_EQ(site.shown->GetEmbeddedPage(), nullptr);
    delete site.header;
}

TEST(MasterPageObject, SizeCoversTheShownObjectsFromWhereItStands)
{
    CShownSite site;
    site.shown->m_pView = reinterpret_cast<CBriselView*>(&site);
    EXPECT_EQ(site.shown->GetBoundingSize(), wxSize(210, 110));
    site.shown->MoveTo(wxRect(100, 50, 10, 10), site.shown->m_pView);
    EXPECT_EQ(site.shown->m_rect, wxRect(100, 50, 210, 110));
}

TEST(MasterPageObject, ShownObjectsArePublishedInItsWrapperOrMovedByItsPlace)
{
    CShownSite site;
    const wxString layer = site.shown->GetHTMLCode(false);
    EXPECT_TRUE(site.shown->UseDIV());
    EXPECT_NE(layer.find("left:10px;top:10px"), wxString::npos) << layer;
    site.shown->m_bLayer = false;
    EXPECT_FALSE(site.shown->UseDIV());
    const wxString apart = site.shown->GetHTMLCode(false);
    EXPECT_NE(apart.find("left:110px;top:60px"), wxString::npos) << apart;
    EXPECT_NE(apart.find("<iframe name=\"Banner\""), wxString::npos) << apart;
}

TEST(MasterPageObject, QuestionsAreForwardedToTheShownObjects)
{
    CShownSite site;
    site.frame->m_bLightbox = true;
    EXPECT_TRUE(site.shown->IncludePopupScript("javascript:displaylightbox("));
    wxArrayString files;
    site.shown->IncludeResource(files);
    ASSERT_EQ(files.GetCount(), 1u);
    EXPECT_EQ(files[0], "jquery-1.11.2.min.js");
    EXPECT_NE(site.shown->GetCSS().find("#Banner img"), wxString::npos);
    EXPECT_NE(site.shown->GetDocumentReadyScript().find("$('#Banner')"), wxString::npos);
    wxString id = "Banner";
    EXPECT_TRUE(site.shown->UseDivPrefix(id));
    EXPECT_TRUE(site.shown->IsKindOfEx(id, wxCLASSINFO(CWebInlineFrame)));
    EXPECT_FALSE(site.shown->ShowsPageRole(CBriselObject::RoleGoMenu));
    site.doc.Add(site.header, new CWebGoMenu(wxRect(10, 10, 100, 20)));
    EXPECT_TRUE(site.shown->ShowsPageRole(CBriselObject::RoleGoMenu));
    EXPECT_FALSE(site.shown->ShowsPageRole(CBriselObject::RoleMenuBar));
    EXPECT_TRUE(site.host->m_Page.HoldsPageRole(CBriselObject::RoleGoMenu)) << "the host page sees it";
}

// Pages that show each other: every walk ends, each page visited once.
TEST(MasterPageObject, PagesShowingEachOtherAreVisitedOnce)
{
    CShownSite site;
    auto* back = new CWebEmbeddedPage(wxRect(0, 200, 10, 10));
    site.doc.Add(site.header, back);
    back->m_strPage = "smartlink://page00001";
    site.shown->m_pView = reinterpret_cast<CBriselView*>(&site);
    site.shown->MoveTo(site.shown->m_rect, site.shown->m_pView);
    EXPECT_FALSE(site.shown->ShowsPageRole(CBriselObject::RoleMenuBar));
    const wxString html = site.shown->GetHTMLCode(false);
    EXPECT_NE(html.find("Banner"), wxString::npos);
    EXPECT_GT(site.shown->GetCSS().Freq('{'), 0);
    wxString folder = "/nowhere";
    EXPECT_TRUE(site.shown->CopyObjectSpecificFiles(folder, false));
    wxBitmap bitmap(400, 400, 24);
    wxMemoryDC dc(bitmap);
    site.shown->Draw(&dc);
    back->Draw(&dc);
}

// Drawing and publishing borrow the shown page's objects and put back
// everything: the record of the shown page and of the host are the same
// before and after, and so is the breakpoint the shown page is at.
TEST(MasterPageObject, DrawingAndPublishingPutTheShownPageBack)
{
    CShownSite site;
    CBreakPoint narrow;
    narrow.m_nMaxWidth = 480;
    site.header->m_Page.m_arrBreakPoints.Add(narrow);
    site.host->m_Page.m_arrBreakPoints.Add(narrow);
    const std::vector<unsigned char> shownBefore = PageBytes(site.header->m_Page);
    const std::vector<unsigned char> hostBefore = PageBytes(site.host->m_Page);
    for (int hostBreakpoint : {-1, 0})
    {
        SCOPED_TRACE(hostBreakpoint);
        site.host->m_Page.m_nCurrentBreakpoint = hostBreakpoint;
        wxBitmap bitmap(400, 300, 24);
        {
            wxMemoryDC dc(bitmap);
            site.shown->Draw(&dc);
        }
        site.shown->GetHTMLCode(false);
        site.shown->GetCSS();
        site.shown->GetDocumentReadyScript();
        site.shown->GetHeaderHTML();
        testutil::CTempDir dir;
        wxString folder = dir.Path();
        site.shown->CopyObjectSpecificFiles(folder, false);
        EXPECT_EQ(site.header->m_Page.m_nCurrentBreakpoint, -1);
        EXPECT_EQ(site.frame->m_pPageItem, site.header);
        EXPECT_EQ(site.frame->m_rect, wxRect(10, 10, 200, 100));
        site.host->m_Page.m_nCurrentBreakpoint = -1;
        EXPECT_TRUE(PageBytes(site.header->m_Page) == shownBefore);
        EXPECT_TRUE(PageBytes(site.host->m_Page) == hostBefore);
    }
}

TEST(MasterPageObject, CanvasShowsThePageOrAskForOne)
{
    CShownSite site;
    site.frame->m_nBorderWidth = 3;
    site.frame->m_colBorder = wxColour(255, 0, 0);
    // The size that covers the shown page, as placing the object gives it.
    site.shown->m_rect = wxRect(100, 50, 210, 110);
    wxBitmap bitmap(400, 300, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        site.shown->Draw(&dc);
    }
    wxImage image = bitmap.ConvertToImage();
    // The frame's border at its place moved by the object's corner.
    EXPECT_EQ(wxColour(image.GetRed(111, 100), image.GetGreen(111, 100), image.GetBlue(111, 100)),
              wxColour(255, 0, 0));
    site.shown->m_strPage.clear();
    site.shown->m_rect = wxRect(100, 50, 200, 100);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        site.shown->Draw(&dc);
    }
    image = bitmap.ConvertToImage();
    EXPECT_EQ(wxColour(image.GetRed(100, 55), image.GetGreen(100, 55), image.GetBlue(100, 55)),
              wxColour(201, 201, 201));
    EXPECT_EQ(wxColour(image.GetRed(102, 52), image.GetGreen(102, 52), image.GetBlue(102, 52)), *wxWHITE);
}

// The shown page is cut at the object's box, on the canvas at every zoom
// and on the published page (its wrapper clips): a red box of the shown
// page that reaches past the object's right edge shows inside the box only.
TEST(MasterPageObject, ShownPageIsCutAtTheObjectsBoxOnTheCanvasAndThePage)
{
    using namespace sitefixture;
    CBriselDoc doc;
    CBriselPageItem* host = AddPage(doc, nullptr, "index", 1);
    CBriselPageItem* header = AddPage(doc, nullptr, "header", 7);
    CWebShape* red = new CWebShape(wxRect(10, 10, 200, 40));
    doc.Add(header, red);
    red->m_strID = "Red";
    red->m_nFillType = FillSolid;
    red->m_colFill = wxColour(255, 0, 0);
    red->m_nBorderWidth = 0;
    // A white box on the host page beside the object, under it in the
    // stacking order, where the red box would spill.
    CWebShape* beside = new CWebShape(wxRect(230, 50, 100, 60));
    doc.Add(host, beside);
    beside->m_strID = "Beside";
    beside->m_nFillType = FillSolid;
    beside->m_colFill = *wxWHITE;
    beside->m_nBorderWidth = 0;
    CWebEmbeddedPage* shown = new CWebEmbeddedPage(wxRect(100, 50, 10, 10));
    doc.Add(host, shown);
    shown->m_strID = "MasterPage1";
    shown->m_strPage = "smartlink://page00007";
    // Smaller than the shown page: the page changed after the object was
    // fitted to it.
    shown->m_rect = wxRect(100, 50, 120, 60);

    const auto red_at = [](const wxImage& image, double x, double y) {
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        return image.GetRed(px, py) > 200 && image.GetGreen(px, py) < 60 && image.GetBlue(px, py) < 60;
    };
    for (const double zoom : {0.5, 0.75, 1.0, 1.5})
    {
        SCOPED_TRACE(zoom);
        wxBitmap bitmap(static_cast<int>(400 * zoom), static_cast<int>(200 * zoom), 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetUserScale(zoom, zoom);
            shown->Draw(&dc);
        }
        const wxImage image = bitmap.ConvertToImage();
        // The red box spans page x 110 to 309 and y 60 to 99; the object's
        // box ends at x 219.
        EXPECT_TRUE(red_at(image, 115 * zoom, 80 * zoom));
        EXPECT_TRUE(red_at(image, 215 * zoom, 80 * zoom));
        EXPECT_FALSE(red_at(image, 225 * zoom, 80 * zoom)) << "drawn past the object's box";
        EXPECT_FALSE(red_at(image, 300 * zoom, 80 * zoom)) << "drawn past the object's box";
    }

    testutil::CTempDir site;
    doc.GeneratePage(nullptr, host, false, 0, site.Path(), false);
    ASSERT_TRUE(doc.m_arrGenerationErrors.IsEmpty()) << wxJoin(doc.m_arrGenerationErrors, '\n');
    const wxString shots = site.File("shots");
    wxFileName::Mkdir(shots, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::vector<wxString> captured;
    wxString error;
    ASSERT_TRUE(sitecheck::CaptureElements(site.File("index.html"), shots, {"Beside", "bz_MasterPage1"}, captured,
                                           error))
        << error.utf8_string();
    ASSERT_EQ(captured.size(), 2u);
    wxLogNull quiet;
    const wxImage besideShot(shots + "/Beside.png", wxBITMAP_TYPE_PNG);
    const wxImage wrapperShot(shots + "/bz_MasterPage1.png", wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(besideShot.IsOk() && wrapperShot.IsOk());
    // Page (240, 80) and (300, 80) lie beside the object, on the white box.
    EXPECT_FALSE(red_at(besideShot, 10, 30)) << "the shown page spills over the host page";
    EXPECT_FALSE(red_at(besideShot, 70, 30)) << "the shown page spills over the host page";
    // Inside the wrapper, page (115, 80) and (215, 80).
    EXPECT_TRUE(red_at(wrapperShot, 15, 30));
    EXPECT_TRUE(red_at(wrapperShot, 115, 30));
}

// New IDs and anchor names are free on every page published with the page
// (its master page, the pages its master page objects show, theirs too,
// pages showing each other visited once), and a clash a project already
// holds is described for the publish result.
TEST(MasterPageObject, NewNamesAvoidThePagesPublishedWithIt)
{
    CShownSite site;
    using namespace sitefixture;
    CBriselPageItem* master = AddPage(site.doc, nullptr, "master", 9);
    site.host->m_Page.m_bMasterPage = true;
    site.host->m_Page.m_strMasterPage = "smartlink://page00009";
    auto* onMaster = new CWebBookmark(wxRect(0, 0, 10, 10));
    site.doc.Add(master, onMaster);
    onMaster->m_strID = "Text1";
    onMaster->m_strName = "Anchor1";
    auto* onHeader = new CWebBookmark(wxRect(0, 0, 10, 10));
    site.doc.Add(site.header, onHeader);
    onHeader->m_strID = "Text2";
    onHeader->m_strName = "anchor2";
    // The header shows the host back: the walk still ends.
    auto* back = new CWebEmbeddedPage(wxRect(0, 200, 10, 10));
    site.doc.Add(site.header, back);
    back->m_strID = "Back";
    back->m_strPage = "smartlink://page00001";

    std::vector<CBriselPageItem*> pages;
    site.doc.GetPagesPublishedWith(site.host, pages);
    EXPECT_EQ(pages, (std::vector<CBriselPageItem*>{site.host, master, site.header}));
    EXPECT_EQ(site.doc.GetUniqueID(site.host, "Text"), "Text3");
    EXPECT_EQ(site.doc.GetBookmarkName(site.host), "anchor3");
    // The master page itself knows nothing of the pages using it.
    EXPECT_EQ(site.doc.GetUniqueID(master, "Text"), "Text2");
    EXPECT_TRUE(site.doc.DescribeSharedObjectIDs(site.host).empty());

    auto* clash = new CWebBookmark(wxRect(0, 0, 10, 10));
    site.doc.Add(site.host, clash);
    clash->m_strID = "Text2";
    const wxString described = site.doc.DescribeSharedObjectIDs(site.host);
    EXPECT_NE(described.find("'index'"), wxString::npos) << described;
    EXPECT_NE(described.find("'Header'"), wxString::npos) << described;
    EXPECT_NE(described.find("\"Text2\""), wxString::npos) << described;
    EXPECT_EQ(described.Freq('\n'), 0) << described;

    // A master page naming a page that names it back is not merged.
    master->m_Page.m_bMasterPage = true;
    master->m_Page.m_strMasterPage = "smartlink://page00001";
    site.doc.GetPagesPublishedWith(site.host, pages);
    EXPECT_EQ(pages, (std::vector<CBriselPageItem*>{site.host, site.header}));
}

namespace
{
// Keeps the generated site where the test can read it.
class CKeepingHandOff : public CPublishHandOff
{
public:
    explicit CKeepingHandOff(const wxString& target)
        : m_strTarget(target)
    {
    }
    bool ChoosePublishTarget(CBriselDoc& /*doc*/, CPublishChoice& /*choice*/) override { return true; }
    bool PublishFolder(CBriselDoc& /*doc*/, const CPublishChoice& /*choice*/, const wxString& folder,
                       const wxString& /*pageAddress*/) override
    {
        return wxCopyDir(folder, m_strTarget);
    }

private:
    wxString m_strTarget;
};
} // namespace

// Pages that show each other in every way a project can: "index" uses the
// master page and shows "header"; the master page shows "header" beside its
// placeholder; "header" shows "index" and the master page back. Stored
// under tests/fixtures/fuzz/publish, where it seeds the fuzzer that
// publishes under the sanitizers; written again with BRISEL_WRITE_FIXTURES=1.
// Drawing every master page object and publishing the site end, write the
// shown objects, and leave every page's record as it was.
TEST(MasterPageObject, PagesShowingEachOtherArePublishedAndPutBack)
{
    const wxString path = testutil::FixturePath("fuzz/publish/master-page-cycle.brs");
    testutil::CTempDir dir;
    wxString error;
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        using namespace sitefixture;
        CBriselPageItem* master = AddPage(made, nullptr, "master", 0);
        CBriselPageItem* index = AddPage(made, nullptr, "index", 1);
        CBriselPageItem* header = AddPage(made, nullptr, "header", 2);
        index->m_Page.m_bMasterPage = true;
        index->m_Page.m_strMasterPage = "smartlink://page00000";
        auto* placeholder = new CWebContentPlaceHolder(wxRect(10, 100, 500, 300));
        made.Add(master, placeholder);
        placeholder->m_strID = "Content";
        auto show = [&made](CBriselPageItem* on, const wxString& id, const wxString& page, int y) {
            auto* shown = new CWebEmbeddedPage(wxRect(10, y, 10, 10));
            made.Add(on, shown);
            shown->m_strID = id;
            shown->m_strPage = page;
        };
        show(master, "MasterShowsHeader", "smartlink://page00002", 10);
        show(index, "IndexShowsHeader", "smartlink://page00002", 420);
        show(header, "HeaderShowsIndex", "smartlink://page00001", 60);
        show(header, "HeaderShowsMaster", "master", 120);
        auto* banner = new CWebInlineFrame(wxRect(10, 10, 200, 40));
        made.Add(header, banner);
        banner->m_strID = "Banner";
        banner->m_strURL = "https://example.org/";
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(path, error)) << error;
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(path, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 3u);
    std::vector<std::vector<unsigned char>> before;
    for (CBriselPageItem* item : doc.m_arrPageItems)
        before.push_back(PageBytes(item->m_Page));

    wxBitmap bitmap(600, 600, 24);
    for (CBriselPageItem* item : doc.m_arrPageItems)
    {
        for (CBriselObject* object : item->m_Page.m_arrObjects)
        {
            if (auto* shown = wxDynamicCast(object, CWebEmbeddedPage))
            {
                wxMemoryDC dc(bitmap);
                shown->Draw(&dc);
                shown->MoveTo(shown->m_rect, nullptr);
            }
        }
    }
    testutil::CTempDir out;
    CKeepingHandOff handOff(out.Path());
    CPublishChoice choice;
    ASSERT_TRUE(doc.PublishSite(choice, handOff, error)) << error;
    for (size_t i = 0; i < doc.m_arrPageItems.size(); ++i)
        EXPECT_TRUE(PageBytes(doc.m_arrPageItems[i]->m_Page) == before[i]) << doc.m_arrPageItems[i]->m_strName;

    wxFFile file(out.File("index.html"), "rb");
    wxString html;
    ASSERT_TRUE(file.IsOpened() && file.ReadAll(&html, wxConvUTF8));
    // The header's frame shows through "index" itself and through the
    // master page, which shows the header beside the placeholder.
    EXPECT_NE(html.find("id=\"Banner\""), wxString::npos) << html;
    EXPECT_NE(html.find("IndexShowsHeader"), wxString::npos) << html;
}
