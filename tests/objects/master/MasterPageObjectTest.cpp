// The master page object: which page it shows (by id deep in folders, by a
// name in another case; never its own page, a missing page or a folder),
// its size, where the shown objects are published with and without the
// layer option, the questions it forwards, pages that show each other, and
// that drawing and publishing put the shown page back exactly.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/PageBuffer.h"
#include "model/BriselPage.h"
#include "objects/master/WebEmbeddedPage.h"
#include "objects/master/WebInlineFrame.h"
#include "tests/html/GeneratorTestHelpers.h"
#include "tests/html/SiteFixture.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/mstream.h>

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
            EXPECT_FALSE(site.shown->HasObject(wxCLASSINFO(CWebInlineFrame)));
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
    EXPECT_TRUE(site.shown->HasObject(wxCLASSINFO(CWebInlineFrame)));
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
    EXPECT_TRUE(site.host->m_Page.HasObject(wxCLASSINFO(CWebInlineFrame))) << "the host page sees it";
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
    EXPECT_TRUE(site.shown->HasObject(wxCLASSINFO(CWebInlineFrame)));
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
