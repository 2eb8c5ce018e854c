// A container or a blog too large for one picture is drawn a tile at a time
// (4,096 pixels a side): what the tiles after the first show is read back,
// drawn by the main window's view as the canvas draws it, the whole page at
// 100 % and at 25 %, and under a clip that starts the tiles elsewhere. A form
// holds children in its first, second and third tile; a tall blog's preview
// shows, tile after tile, what its preview document laid out whole shows.
// The pictures are saved under build/artifacts/tiles/.
#include "KindInWindowSite.h"
#include "TestPaths.h"

#include "objects/blog/WebBlog.h"
#include "objects/form/WebForm.h"
#include "objects/shape/WebShape.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/html/htmprint.h>
#include <wx/log.h>

#include <climits>
#include <cstdlib>

using TilesBeyondTheFirst = KindInTheWindow;

namespace
{
// Saved as build/artifacts/area/name.png for a reviewer.
void SaveImage(const wxImage& image, const wxString& area, const wxString& name)
{
    const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/" + area;
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxLogNull quiet;
    image.SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

// The page drawn by the view into a picture of size at the view's zoom,
// from page point from on, within clip (page pixels) where it is not empty.
wxImage DrawnByTheView(CBriselView* view, const wxSize& size, const wxPoint& from, const wxRect& clip = wxRect())
{
    wxBitmap bitmap(size);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const int zoom = view->GetZoomLevel();
        dc.SetDeviceOrigin(-from.x * zoom / 100, -from.y * zoom / 100);
        if (!clip.IsEmpty())
            dc.SetDeviceClippingRegion(wxRect(clip.x * zoom / 100 - from.x * zoom / 100,
                                              clip.y * zoom / 100 - from.y * zoom / 100, clip.width * zoom / 100,
                                              clip.height * zoom / 100));
        view->OnDraw(&dc);
    }
    return bitmap.ConvertToImage();
}

bool Near(const wxColour& a, const wxColour& b)
{
    return std::abs(a.Red() - b.Red()) < 24 && std::abs(a.Green() - b.Green()) < 24 &&
           std::abs(a.Blue() - b.Blue()) < 24;
}

wxColour PixelAt(const wxImage& image, const wxPoint& p)
{
    if (!wxRect(image.GetSize()).Contains(p))
        return wxNullColour;
    return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
}
} // namespace

TEST_F(TilesBeyondTheFirst, AFormShowsTheChildrenOfEveryTile)
{
    CCloseProject close{m_manager};
    CWebForm* form = new CWebForm(wxRect(0, 0, 12500, 800));
    m_project->Add(m_item, form);
    form->m_nFillType = 0;
    form->m_colFill = wxColour(250, 250, 230);
    // One child in each tile from the form's left edge on, and one across
    // the first two.
    struct SChild
    {
        int x;
        wxColour colour;
    };
    const SChild children[] = {{1000, wxColour(200, 30, 30)},
                               {3900, wxColour(200, 120, 0)},
                               {5000, wxColour(30, 160, 30)},
                               {9500, wxColour(30, 30, 200)}};
    for (const SChild& c : children)
    {
        CWebShape* shape = new CWebShape(wxRect(c.x, 200, 600, 400));
        shape->m_colFill = c.colour;
        shape->m_nFillType = 0;
        m_project->Add(m_item, shape);
        shape->m_nContainerID = form->m_nObjectID;
        ASSERT_TRUE(form->AddObject(shape->m_nObjectID));
    }
    m_item->m_Page.m_sizePage = wxSize(12600, 900);
    m_view->SetCurrentPageItem(m_item);
    FlushIdle();
    struct SCase
    {
        const char* name;
        int zoom;
        wxRect clip; // page pixels; empty: the whole page
    };
    const SCase cases[] = {{"whole-100", 100, wxRect()},
                           {"whole-25", 25, wxRect()},
                           {"clipped-100", 100, wxRect(300, 0, 12000, 900)},
                           {"clipped-25", 25, wxRect(2100, 100, 10000, 700)}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_view->SetZoomLevel(c.zoom);
        const wxSize size(12600 * c.zoom / 100, 900 * c.zoom / 100);
        const wxImage drawn = DrawnByTheView(m_view, size, wxPoint(0, 0), c.clip);
        ASSERT_TRUE(drawn.IsOk());
        SaveImage(drawn, "tiles", wxString("form-") + c.name);
        for (const SChild& child : children)
        {
            // The middle of the child, and of the form below it.
            const wxPoint middle((child.x + 300) * c.zoom / 100, 400 * c.zoom / 100);
            const wxPoint below((child.x + 300) * c.zoom / 100, 700 * c.zoom / 100);
            const bool inClip = c.clip.IsEmpty() || c.clip.Contains(wxPoint(child.x + 300, 400));
            if (!inClip)
                continue;
            EXPECT_TRUE(Near(PixelAt(drawn, middle), child.colour)) << "child at " << child.x;
            EXPECT_TRUE(Near(PixelAt(drawn, below), form->m_colFill)) << "form under " << child.x;
        }
        // The form's far end, in its last tile.
        if (c.clip.IsEmpty() || c.clip.GetRight() > 12400)
        {
            EXPECT_TRUE(Near(PixelAt(drawn, wxPoint(12400 * c.zoom / 100, 400 * c.zoom / 100)), form->m_colFill));
        }
    }
    m_view->SetZoomLevel(100);
}

TEST_F(TilesBeyondTheFirst, ATallBlogShowsItsWholePreviewTileAfterTile)
{
    CCloseProject close{m_manager};
    const wxRect box(0, 0, 800, 11000);
    CWebBlog* blog = new CWebBlog(box);
    for (int i = 0; i < 200; ++i)
    {
        CBlogItem item;
        item.m_strSubject = wxString::Format("Entry %d of the blog", i + 1);
        item.m_strText = wxString::Format("The text of entry %d, <b>in bold</b> and plain, long enough to wrap "
                                          "onto a second line in the blog's column of eight hundred pixels.",
                                          i + 1);
        item.m_dtDate = wxDateTime(1 + i % 28, wxDateTime::Apr, 2024);
        blog->m_arrItems.Add(item);
    }
    m_project->Add(m_item, blog);
    blog->m_nBorderWidth = 0;
    m_item->m_Page.m_sizePage = wxSize(900, 11100);
    m_view->SetCurrentPageItem(m_item);
    FlushIdle();

    // The preview document laid out whole, as the renderer lays it out.
    wxBitmap whole(box.width, box.height);
    {
        wxMemoryDC dc(whole);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        // The renderer's font sizes are the blog's, as its first paint sets them.
        DrawnByTheView(m_view, wxSize(10, 10), wxPoint(0, 0));
        wxHtmlDCRenderer renderer;
        renderer.SetFonts(wxEmptyString, wxEmptyString, blog->m_RenderSizes);
        renderer.SetDC(&dc, 1.0, 1.0);
        renderer.SetSize(box.width, box.height);
        renderer.SetHtmlText(blog->GetInlineFrameHTML(), wxEmptyString, true);
        renderer.Render(0, 0, 0, INT_MAX);
    }
    const wxImage expected = whole.ConvertToImage();
    SaveImage(expected.GetSubImage(wxRect(0, 0, box.width, 1200)), "tiles", "blog-laid-out-whole-top");
    // The preview's text reaches into the third tile.
    auto darkness = [](const wxImage& image, const wxRect& band) {
        long long sum = 0;
        for (int y = band.y; y < band.GetBottom() + 1; ++y)
            for (int x = band.x; x < band.GetRight() + 1; ++x)
                sum += 765 - image.GetRed(x, y) - image.GetGreen(x, y) - image.GetBlue(x, y);
        return static_cast<double>(sum) / (static_cast<double>(band.width) * band.height);
    };
    ASSERT_GT(darkness(expected, wxRect(0, 8300, box.width, 400)), 1.0) << "no text in the third tile";

    // At 100 %, pixel for pixel: the whole page, and under a clip.
    m_view->SetZoomLevel(100);
    for (const wxRect& clip : {wxRect(), wxRect(0, 150, 900, 10800)})
    {
        SCOPED_TRACE(clip.y);
        const wxImage drawn = DrawnByTheView(m_view, wxSize(box.width, box.height), wxPoint(0, 0), clip);
        SaveImage(drawn, "tiles", wxString::Format("blog-100-%d", clip.y));
        const wxRect compared = clip.IsEmpty() ? box : clip.Intersect(box);
        long differ = 0;
        for (int y = compared.y; y < compared.GetBottom() + 1; ++y)
            for (int x = compared.x; x < compared.GetRight() + 1; ++x)
                differ += drawn.GetRed(x, y) != expected.GetRed(x, y) ||
                          drawn.GetGreen(x, y) != expected.GetGreen(x, y) ||
                          drawn.GetBlue(x, y) != expected.GetBlue(x, y);
        EXPECT_EQ(differ, 0);
    }
    // At 25 %, band by band as dark as the preview laid out whole.
    m_view->SetZoomLevel(25);
    const wxImage drawn = DrawnByTheView(m_view, wxSize(box.width / 4, box.height / 4), wxPoint(0, 0));
    SaveImage(drawn, "tiles", "blog-25");
    for (int top = 0; top + 400 <= box.height; top += 400)
    {
        SCOPED_TRACE(top);
        const double want = darkness(expected, wxRect(0, top, box.width, 400));
        const double got = darkness(drawn, wxRect(0, top / 4, box.width / 4, 100));
        EXPECT_NEAR(got, want, 2.0 + want * 0.15);
    }
    m_view->SetZoomLevel(100);
}
