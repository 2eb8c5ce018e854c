// A page on a master page looks in the browser as it does on the canvas: the
// page's own gradient (left to right and top to bottom, as a picture and as a
// CSS gradient), colour or picture shows where the master page places the
// page's content, from where that content starts, with the page colour past
// the page's end, and the master page's background around it; a page left
// white, transparent or in the placeholder's own colour shows the master
// page's background and the placeholder's colour as before. Each page is
// published, shot whole in headless Chromium and read pixel by pixel against
// the canvas's painter; so is the Restaurant template's home page given the
// blue gradient of a designer's trial, in the window of the default layout and
// of the layout for narrow windows.
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "TestPaths.h"
#include "SiteFixture.h"
#include "SiteOperationsHelpers.h"

#include "app/BriselApp.h"
#include "model/PageBackgroundPainter.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <cstdlib>
#include <vector>

using namespace sitefixture;
using namespace siteops;

namespace
{
// What the canvas shows of page over the area (page coordinates): the page
// colour, then the page's background painter with its picture, as the
// canvas paints them.
wxImage CanvasOf(const CBriselPage& page, const wxRect& area)
{
    wxImage picture;
    const bool pictureRead =
        page.m_nBackgroundMode == 1 && LoadPageBackgroundPicture(page.m_strBackgroundImage, picture);
    wxBitmap bitmap(area.width, area.height);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(page.m_colBackground));
        dc.Clear();
        dc.SetDeviceOrigin(-area.x, -area.y);
        wxBitmap* tile = nullptr;
        wxSize cell;
        PaintPageBackground(&dc, page, pictureRead ? &picture : nullptr, area, tile, cell);
        delete tile;
    }
    return bitmap.ConvertToImage();
}

wxColour At(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

wxString Described(const wxColour& colour)
{
    return wxString::Format("(%d, %d, %d)", colour.Red(), colour.Green(), colour.Blue());
}

bool Near(const wxColour& a, const wxColour& b, int allowed)
{
    return std::abs(a.Red() - b.Red()) <= allowed && std::abs(a.Green() - b.Green()) <= allowed &&
           std::abs(a.Blue() - b.Blue()) <= allowed;
}

// Publishes doc's site through the publish command into folder, checks its
// page with the Nu Html Checker and loads it in a window width pixels wide;
// the whole page as drawn in shot and the report with the boxes of ids.
void PublishAndShoot(CBriselDoc& doc, const testutil::CTempDir& folder, int width, const std::vector<wxString>& ids,
                     const wxString& artifact, wxImage& shot, sitecheck::CPageReport& report)
{
    CFakeHandOff handOff;
    handOff.m_onFolder = [&](const wxString& written) { wxCopyDir(written, folder.Path()); };
    CPublishChoice choice;
    choice.m_nScope = 0;
    wxString error;
    ASSERT_TRUE(doc.PublishSite(choice, handOff, error)) << error;

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(folder.Path(), {"index.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    const wxString artifacts = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/html";
    wxFileName::Mkdir(artifacts, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    sitecheck::CPageRequest request;
    request.m_strPage = "index.html";
    request.m_arrElementIds = ids;
    request.m_nWindowWidth = width;
    request.m_strShot = artifacts + "/" + artifact + ".png";
    const sitecheck::CBrowserCheck check = sitecheck::CheckInBrowser(folder.Path(), {request});
    ASSERT_TRUE(check.m_bRan) << check.m_strError.utf8_string();
    const sitecheck::CPageReport* found = check.Find("index.html");
    ASSERT_NE(found, nullptr);
    report = *found;
    EXPECT_TRUE(sitecheck::PageIsClean(report));
    ASSERT_TRUE(shot.LoadFile(request.m_strShot, wxBITMAP_TYPE_PNG)) << request.m_strShot;
}

// The places of the page's content (page coordinates, inside area) where
// the browser, with the page's corner at corner in the shot, must show what
// the canvas shows; those in a box of skip are left out. The differences
// are added to differing; answers how many places were compared.
int CompareContent(const CBriselPage& page, const wxRect& area, const std::vector<wxRect>& skip, const wxImage& shot,
                   const wxPoint& corner, int allowed, wxString& differing)
{
    int compared = 0;
    const wxImage canvas = CanvasOf(page, area);
    const int xs[] = {area.x,
                      area.x + 1,
                      area.x + 2,
                      area.x + area.width / 3,
                      area.x + area.width * 2 / 3,
                      page.m_sizePage.x / 2,
                      page.m_sizePage.x - 2,
                      page.m_sizePage.x - 1,
                      page.m_sizePage.x,
                      page.m_sizePage.x + 1,
                      area.GetRight()};
    const int ys[] = {area.y,
                      area.y + 1,
                      area.y + area.height / 3,
                      area.y + area.height * 2 / 3,
                      page.m_sizePage.y / 2,
                      page.m_sizePage.y - 2,
                      page.m_sizePage.y - 1,
                      page.m_sizePage.y,
                      page.m_sizePage.y + 1,
                      area.GetBottom()};
    for (const int x : xs)
    {
        for (const int y : ys)
        {
            if (!area.Contains(x, y))
                continue;
            bool covered = false;
            for (const wxRect& object : skip)
                covered = covered || object.Contains(x, y);
            if (covered)
                continue;
            const int bx = corner.x + x, by = corner.y + y;
            if (bx < 0 || by < 0 || bx >= shot.GetWidth() || by >= shot.GetHeight())
            {
                differing << wxString::Format("  page (%d, %d) is outside the shot\n", x, y);
                continue;
            }
            ++compared;
            const wxColour expected = At(canvas, x - area.x, y - area.y);
            const wxColour browser = At(shot, bx, by);
            if (!Near(expected, browser, allowed))
                differing << wxString::Format("  page (%d, %d), shot (%d, %d): canvas ", x, y, bx, by)
                          << Described(expected) << ", browser " << Described(browser) << "\n";
        }
    }
    return compared;
}
} // namespace

TEST(MasterPageBackgroundInBrowser, APageShowsItsOwnBackgroundWhereItsMasterPagePlacesItAsOnTheCanvas)
{
    enum EBackground
    {
        GradientAcross,
        GradientDown,
        Colour,
        Picture,
        // None of its own: left white as a new page, transparent, or in the
        // placeholder's own colour.
        White,
        Transparent,
        PlaceholderColour
    };
    struct SCase
    {
        const char* name;
        EBackground background;
        bool css3;          // the gradient written as a CSS gradient
        int fill;           // the placeholder's background mode
        int border;         // and its border's width
        int overflow;       // 0 expand, 1 hidden, 2 scroll
        int align;          // 0 left, 1 centre: where narrower content goes
        bool masterGradient; // the master page's own background a gradient from top to bottom
        bool narrow;        // seen in the layout for windows up to 480 pixels wide
    };
    const SCase cases[] = {
        {"gradient left to right", GradientAcross, false, FillSolid, 0, 0, 0, false, false},
        {"gradient top to bottom", GradientDown, false, FillSolid, 0, 0, 0, false, false},
        {"gradient left to right in CSS", GradientAcross, true, FillSolid, 0, 0, 0, false, false},
        {"gradient on a master page's gradient", GradientAcross, false, FillSolid, 0, 0, 0, true, false},
        {"colour", Colour, false, FillSolid, 0, 0, 0, false, false},
        {"picture", Picture, false, FillSolid, 0, 0, 0, false, false},
        {"gradient in a transparent placeholder", GradientDown, false, FillTransparent, 0, 0, 0, false, false},
        {"colour in a transparent placeholder", Colour, false, FillTransparent, 0, 0, 0, true, false},
        {"gradient in a bordered placeholder that clips", GradientAcross, false, FillSolid, 4, 1, 0, false, false},
        {"gradient in a placeholder that scrolls", GradientDown, false, FillSolid, 0, 2, 0, false, false},
        {"gradient in a placeholder that centres the content", GradientAcross, false, FillSolid, 0, 0, 1, false,
         false},
        {"gradient left to right, narrow layout", GradientAcross, false, FillSolid, 0, 0, 0, false, true},
        {"gradient top to bottom, narrow layout", GradientDown, false, FillSolid, 0, 0, 0, false, true},
        {"gradient left to right in CSS, narrow layout", GradientAcross, true, FillSolid, 0, 0, 0, false, true},
        {"white", White, false, FillSolid, 0, 0, 0, false, false},
        {"white in a transparent placeholder", White, false, FillTransparent, 0, 0, 0, false, false},
        {"transparent", Transparent, false, FillSolid, 0, 0, 0, false, false},
        {"the placeholder's colour", PlaceholderColour, false, FillSolid, 0, 0, 0, false, false},
    };
    // The master page: a header and a footer around the placeholder, which
    // is larger than the page, so that past the page's end the page colour
    // shows in it; in the narrow layout everything is 480 pixels wide.
    const wxSize masterSize(900, 600), masterNarrow(480, 600);
    const wxRect header(0, 0, 900, 80), headerNarrow(0, 0, 480, 80);
    const wxRect content(50, 100, 800, 400), contentNarrow(0, 100, 480, 400);
    const wxRect footer(0, 520, 900, 60), footerNarrow(0, 520, 480, 60);
    const wxSize pageSize(700, 350), pageNarrow(300, 250);
    const wxRect mark(10, 10, 20, 20);
    const wxColour masterColour(235, 235, 250), fill(255, 252, 247);

    testutil::CTempDir pictures;
    wxImage tile(37, 23);
    for (int y = 0; y < tile.GetHeight(); ++y)
        for (int x = 0; x < tile.GetWidth(); ++x)
            tile.SetRGB(x, y, static_cast<unsigned char>(x * 6), static_cast<unsigned char>(200 - y * 5), 90);
    ASSERT_TRUE(tile.SaveFile(pictures.File("tile.png"), wxBITMAP_TYPE_PNG));

    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        testutil::CTempDir configFolder;
        CConfigGuard config(configFolder.Path());
        CMasterSite site;
        CBriselDoc& doc = site.m_doc;
        doc.m_bUseCSS3Gradients = c.css3;
        CBriselPage& master = site.m_pMaster->m_Page;
        CBriselPage& page = site.m_pPage->m_Page;
        master.m_sizePage = masterSize;
        master.m_colBackground = masterColour;
        if (c.masterGradient)
        {
            master.m_nBackgroundMode = 2;
            master.m_nGradientStyle = 1;
            master.m_colGradient = wxColour(120, 60, 20);
        }
        site.m_pHeader->m_rect = header;
        site.m_pHeader->m_strText.clear();
        site.m_pHeader->m_strBackground = "#203040";
        site.m_pFooter->m_rect = footer;
        site.m_pFooter->m_strText.clear();
        site.m_pFooter->m_strBackground = "#203040";
        site.m_pSide->m_rect = wxRect(860, 100, 30, 30);
        site.m_pSide->m_strText.clear();
        CWebContentPlaceHolder& placeholder = *site.m_pPlaceholder;
        placeholder.m_rect = content;
        placeholder.m_nFillType = c.fill;
        placeholder.m_colFill = fill;
        placeholder.m_nBorderWidth = c.border;
        placeholder.m_colBorder = wxColour(90, 0, 0);
        placeholder.m_nOverflowMode = c.overflow;
        placeholder.m_nHorizontalAlign = c.align;

        page.m_sizePage = pageSize;
        CTestBoxObject* box = AddBox(doc, site.m_pPage, "Mark", mark);
        box->m_strText.clear();
        box->m_strBackground = "#000000";
        switch (c.background)
        {
        case GradientAcross:
        case GradientDown:
            page.m_nBackgroundMode = 2;
            page.m_nGradientStyle = c.background == GradientDown ? 1 : 0;
            page.m_colGradient = wxColour(32, 64, 192);
            page.m_colBackground = wxColour(250, 240, 230);
            break;
        case Colour:
            page.m_colBackground = wxColour(200, 230, 200);
            break;
        case Picture:
            page.m_nBackgroundMode = 1;
            page.m_strBackgroundImage = pictures.File("tile.png");
            page.m_colBackground = wxColour(250, 240, 230);
            break;
        case White:
            break;
        case Transparent:
            page.m_nBackgroundMode = 3;
            page.m_colBackground = wxColour(200, 230, 200);
            break;
        case PlaceholderColour:
            page.m_colBackground = fill;
            break;
        }
        if (c.narrow)
        {
            master.m_bBreakpointsEnabled = true;
            CBreakPoint masterLayout;
            masterLayout.m_nMaxWidth = 480;
            masterLayout.m_nPageWidth = masterNarrow.x;
            masterLayout.m_nPageHeight = masterNarrow.y;
            masterLayout.AddObject(site.m_pHeader->m_nObjectID, true, headerNarrow);
            masterLayout.AddObject(placeholder.m_nObjectID, true, contentNarrow);
            masterLayout.AddObject(site.m_pFooter->m_nObjectID, true, footerNarrow);
            masterLayout.AddObject(site.m_pSide->m_nObjectID, false, site.m_pSide->m_rect);
            master.m_arrBreakPoints.Add(masterLayout);
            CBreakPoint pageLayout = NarrowLayout(page);
            pageLayout.m_nPageWidth = pageNarrow.x;
            pageLayout.m_nPageHeight = pageNarrow.y;
            pageLayout.AddObject(box->m_nObjectID, true, mark);
            page.m_arrBreakPoints.Add(pageLayout);
        }
        page.SetHtmlModified(true);
        page.SetAssetsModified(true);

        testutil::CTempDir published;
        wxImage shot;
        sitecheck::CPageReport report;
        const int window = c.narrow ? 400 : 1000;
        wxString artifact = wxString("master-background-") + c.name;
        artifact.Replace(" ", "-");
        artifact.Replace(",", "");
        PublishAndShoot(doc, published, window, {"Mark", "Content"}, artifact, shot, report);
        if (HasFatalFailure())
            return;

        // Where the page's corner stands: inside the placeholder's border,
        // moved right by the placeholder's alignment when the content is
        // narrower than the placeholder.
        const wxRect holder = c.narrow ? contentNarrow : content;
        wxRect inside = holder;
        inside.Deflate(c.border);
        wxPoint corner = inside.GetTopLeft();
        if (c.align == 1)
            corner.x += inside.width / 2 - mark.GetRight() / 2;
        // The page's content stands where it did before the page had a
        // background of its own.
        EXPECT_TRUE(sitecheck::ElementIsAt(report, "Mark", corner.x + mark.x, corner.y + mark.y, mark.width,
                                           mark.height));

        wxString differing;
        // The placeholder's inside, in page coordinates.
        const wxRect area(-(corner.x - inside.x), 0, inside.width, inside.height);
        const bool ofItsOwn = c.background != White && c.background != Transparent && c.background != PlaceholderColour;
        if (!ofItsOwn)
        {
            // As before: the placeholder's colour, or through a transparent
            // placeholder the master page's.
            const wxColour expected = c.fill == FillTransparent ? masterColour : fill;
            for (const wxPoint& p : {wxPoint(100, 100), wxPoint(699, 349), wxPoint(750, 380)})
            {
                const wxColour browser = At(shot, corner.x + p.x, corner.y + p.y);
                if (browser != expected)
                    differing << wxString::Format("  page (%d, %d): ", p.x, p.y) << "expected " << Described(expected)
                              << ", browser " << Described(browser) << "\n";
            }
        }
        else
        {
            if (c.narrow)
                page.m_sizePage = pageNarrow;
            // The browser mixes a CSS gradient's colours itself, at the
            // middle of each pixel, and scales a picture to a layout's size:
            // within a step or two of the canvas's mix.
            const int allowed = c.css3 || c.narrow ? 2 : 0;
            EXPECT_GE(CompareContent(page, area, {mark}, shot, corner, allowed, differing), 60);
        }
        EXPECT_TRUE(differing.empty()) << "The page's content area differs from the canvas:\n" << differing;

        // Around the placeholder the master page's background, as the master
        // page's canvas shows it (a page without a background of its own
        // shows the master page's colour there, as before; a transparent
        // page leaves the window's own white there, as before).
        if (!c.narrow && c.background != Transparent)
        {
            const wxImage masterCanvas = CanvasOf(master, wxRect(wxPoint(0, 0), masterSize));
            wxString around;
            for (const wxPoint& p : {wxPoint(20, 90), wxPoint(20, 300), wxPoint(870, 300), wxPoint(880, 510),
                                     wxPoint(450, 510)})
            {
                const wxColour expected = At(masterCanvas, p.x, p.y);
                const wxColour browser = At(shot, p.x, p.y);
                if (browser != expected)
                    around << wxString::Format("  (%d, %d): master page ", p.x, p.y) << Described(expected)
                           << ", browser " << Described(browser) << "\n";
            }
            EXPECT_TRUE(around.empty()) << "Around the content the master page's background differs:\n" << around;
        }
    }
}

// The Restaurant template's home page, on its master page, given the blue
// gradient from left to right that a designer tried on it: in the browser
// the gradient runs under the page's pictures and texts as on the canvas,
// in the default layout and in the layout for narrow windows.
TEST(MasterPageBackgroundInBrowser, TheRestaurantsHomePageShowsItsGradientAsOnTheCanvas)
{
    testutil::CTempDir home;
    const wxString previous = CBriselApp::GetUserDataFolder();
    CBriselApp::SetUserDataFolder(home.File("userdata"));
    struct SRestore
    {
        wxString folder;
        ~SRestore() { CBriselApp::SetUserDataFolder(folder); }
    } restore{previous};
    CConfigGuard config(home.Path());

    const wxString restaurant = CBriselApp::GetResourcesFolder() + "/templates/Business/Restaurant.brst";
    ASSERT_TRUE(wxFileName::FileExists(restaurant)) << restaurant;
    CBriselDoc doc;
    wxFileName::Mkdir(home.File("projects"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxString error;
    ASSERT_TRUE(doc.CreateFromTemplate(restaurant, home.File("projects/Restaurant.brs"), error)) << error;
    CBriselPageItem* index = nullptr;
    CBriselPageItem* master = nullptr;
    for (CBriselPageItem* item : doc.m_arrPageItems)
    {
        if (item->m_strName == "index")
            index = item;
        if (item->m_strName == "master")
            master = item;
    }
    ASSERT_NE(index, nullptr);
    ASSERT_NE(master, nullptr);
    ASSERT_TRUE(index->m_Page.m_bMasterPage);
    CWebContentPlaceHolder* placeholder = nullptr;
    for (CBriselObject* object : master->m_Page.m_arrObjects)
        if (!placeholder)
            placeholder = object->GetContentPlaceHolder();
    ASSERT_NE(placeholder, nullptr);

    CBriselPage& page = index->m_Page;
    page.m_nBackgroundMode = 2;
    page.m_nGradientStyle = 0;
    page.m_colGradient = wxColour(0x20, 0x40, 0xC0);
    page.SetHtmlModified(true);

    // The default layout at 1280 pixels, the narrow one at 400.
    for (const int layout : {-1, 0})
    {
        SCOPED_TRACE(layout == -1 ? "default layout" : "narrow layout");
        ASSERT_LT(layout, static_cast<int>(page.m_arrBreakPoints.GetCount()));
        master->m_Page.SelectBreakpoint(layout);
        page.SelectBreakpoint(layout);
        const wxRect holder = placeholder->m_rect;
        std::vector<wxRect> objects;
        for (CBriselObject* object : page.m_arrObjects)
        {
            wxRect covered = object->GetRealRect();
            objects.push_back(covered.Inflate(2));
        }
        const wxSize pageSize = page.m_sizePage;
        const wxRect area(0, 0, holder.width, std::min(holder.height, pageSize.y));
        master->m_Page.SelectBreakpoint(-1);
        page.SelectBreakpoint(-1);

        testutil::CTempDir published;
        wxImage shot;
        sitecheck::CPageReport report;
        PublishAndShoot(doc, published, layout == -1 ? 1280 : 400, {}, wxString("restaurant-gradient") +
                        (layout == -1 ? "" : "-narrow"), shot, report);
        if (HasFatalFailure())
            return;

        page.SelectBreakpoint(layout);
        wxString differing;
        EXPECT_GE(CompareContent(page, area, objects, shot, holder.GetTopLeft(), layout == -1 ? 0 : 2, differing), 8);
        page.SelectBreakpoint(-1);
        EXPECT_TRUE(differing.empty()) << "The home page differs from the canvas:\n" << differing;
    }
}
