// The blog on the canvas: the preview rendered once into its cache and
// copied on later paints, rendered again after a resize but not a move,
// the renderer's font sizes, the room the border takes, and blogs too
// small for their border.
#include "BlogTestSite.h"

#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>

using namespace blogtest;

namespace
{
void Paint(CWebBlog& blog)
{
    wxBitmap target(600, 600);
    wxMemoryDC dc(target);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    blog.Draw(&dc);
    dc.SelectObject(wxNullBitmap);
}
} // namespace

TEST(BlogDraw, RendersOncePerChangeWithTheGroupsFontSizes)
{
    objecttest::CTestPage page;
    CWebBlog* blog = page.Add(new CWebBlog(wxRect(10, 10, 300, 200)), 1);
    Paint(*blog);
    Paint(*blog);
    EXPECT_EQ(blog->m_nRenderCount, 1);
    const int expected[7] = {8, 8, 8, 10, 10, 10, 10};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(blog->m_RenderSizes[i], expected[i]) << i;
    ASSERT_TRUE(blog->HasCache());
    EXPECT_EQ(blog->m_pCacheBitmap->GetSize(), wxSize(300, 200));

    blog->MoveTo(wxRect(40, 40, 300, 200), objecttest::FakeView());
    Paint(*blog);
    EXPECT_EQ(blog->m_nRenderCount, 1) << "a move keeps the preview";
    blog->MoveTo(wxRect(40, 40, 320, 200), objecttest::FakeView());
    EXPECT_FALSE(blog->HasCache());
    Paint(*blog);
    EXPECT_EQ(blog->m_nRenderCount, 2);

    // A border of 2 takes 5 pixels of each side's length and starts 2 in.
    blog->m_nBorderWidth = 2;
    blog->DestroyCache();
    Paint(*blog);
    EXPECT_EQ(blog->m_pCacheBitmap->GetSize(), wxSize(315, 195));
}

// FreeMemory drops what the blog keeps to draw its preview: the picture of
// a blog that fits in one, the layout of a taller one (960 x 5,000 with 30
// items), with the renderer's context; the next paint lays the preview out
// again and keeps it again.
TEST(BlogDraw, FreeMemoryDropsThePreviewAndItsLayout)
{
    for (const wxSize& size : {wxSize(300, 200), wxSize(960, 5000)})
    {
        SCOPED_TRACE(size.y);
        objecttest::CTestPage page;
        CWebBlog* blog = page.Add(new CWebBlog(wxRect(10, 10, size.x, size.y)), 1);
        for (int i = 0; size.y > 1000 && i < 30; ++i)
        {
            CBlogItem item;
            item.m_strSubject = wxString::Format("Entry %d", i + 1);
            item.m_strText = "A text with <b>bold</b> words.";
            blog->m_arrItems.Add(item);
        }
        auto paint = [&] {
            wxBitmap target(600, 600);
            wxMemoryDC dc(target);
            dc.SetClippingRegion(wxRect(0, 0, 600, 600));
            blog->Draw(&dc);
            dc.SelectObject(wxNullBitmap);
        };
        auto holds = [&] { return blog->HasCache() || blog->m_pLayout || blog->m_pLayoutDC; };
        paint();
        ASSERT_TRUE(holds());
        EXPECT_EQ(blog->m_nRenderCount, 1);
        blog->FreeMemory();
        EXPECT_FALSE(blog->HasCache());
        EXPECT_EQ(blog->m_pCacheDC, nullptr);
        EXPECT_EQ(blog->m_pLayout, nullptr);
        EXPECT_EQ(blog->m_pLayoutDC, nullptr);
        EXPECT_TRUE(blog->HoldsNoCachedPictures());
        paint();
        EXPECT_TRUE(holds());
        EXPECT_EQ(blog->m_nRenderCount, 2);
    }
}

TEST(BlogDraw, BlogsTooSmallForTheirBorderDrawWithoutARendering)
{
    for (const wxSize& size : {wxSize(10, 10), wxSize(4, 4), wxSize(1, 200)})
    {
        objecttest::CTestPage page;
        CWebBlog* blog = page.Add(new CWebBlog(wxRect(10, 10, size.x, size.y)), 1);
        blog->m_nBorderWidth = 5;
        Paint(*blog);
        EXPECT_FALSE(blog->HasCache()) << size.x;
        EXPECT_EQ(blog->m_nRenderCount, 0);
    }
}
