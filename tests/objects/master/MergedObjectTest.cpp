// The merged object's own parts: the files of the objects it holds, its
// canvas drawing (hidden objects left out, as in the drawn picture; the picture
// of pictures and shapes alone holds them),
// its popup question and its rows.
#include "common/TestHelpers.h"
#include "objects/ObjectTestPage.h"
#include "objects/image/WebImage.h"
#include "objects/layer/ui/LayerRows.h"
#include "objects/master/WebInlineFrame.h"
#include "objects/master/WebMergedObject.h"
#include "objects/master/ui/MasterRows.h"
#include "objects/shape/WebShape.h"
#include "tests/frame/InspectorTestSite.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/image.h>

namespace
{
// A member that paints its rectangle in one colour.
class CPainted : public CBriselObject
{
public:
    CPainted(const wxRect& rect, const wxColour& colour) : CBriselObject(rect), m_colour(colour) {}
    void Draw(wxDC* dc) override
    {
        dc->SetBrush(wxBrush(m_colour));
        dc->SetPen(*wxTRANSPARENT_PEN);
        dc->DrawRectangle(m_rect);
    }
    wxColour m_colour;
};

wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}
} // namespace

TEST(MergedObject, FilesOfTheMergedObjectsAreItsAssets)
{
    CWebMergedObject merged;
    auto* first = new CWebInlineFrame(wxRect(0, 0, 10, 10));
    first->m_strPreviewImage = "a.png";
    auto* none = new CWebInlineFrame(wxRect(0, 0, 10, 10));
    auto* second = new CWebInlineFrame(wxRect(0, 0, 10, 10));
    second->m_strPreviewImage = "b.png";
    merged.m_lstObjects = {first, none, second};
    EXPECT_EQ(merged.GetAssetCount(), 2);
    EXPECT_EQ(merged.GetAssetFileName(0), "a.png");
    EXPECT_EQ(merged.GetAssetFileName(1), "b.png");
    EXPECT_EQ(merged.GetAssetFileName(2), "");
    EXPECT_EQ(merged.GetAssetFileName(-1), "");
    wxString renamed = "c.png";
    merged.m_bAssetsModified = false;
    merged.SetAssetFileName(1, renamed);
    EXPECT_EQ(second->m_strPreviewImage, "c.png");
    EXPECT_TRUE(merged.m_bAssetsModified);
    merged.SetAssetFileName(5, renamed);
    EXPECT_EQ(first->m_strPreviewImage, "a.png");
    EXPECT_FALSE(merged.HasImagesOnly());
    merged.m_lstObjects = {new CWebShape(wxRect(0, 0, 5, 5)), new CWebImage(wxRect(0, 0, 5, 5))};
    EXPECT_TRUE(merged.HasImagesOnly());
    delete first;
    delete none;
    delete second;
}

TEST(MergedObject, CanvasLeavesHiddenObjectsOutAndFillsASolidBackground)
{
    CWebMergedObject merged;
    merged.m_rect = wxRect(0, 0, 40, 20);
    auto* shown = new CPainted(wxRect(0, 0, 10, 10), wxColour(255, 0, 0));
    auto* hidden = new CPainted(wxRect(20, 0, 10, 10), wxColour(0, 255, 0));
    hidden->m_bVisible = false;
    merged.m_lstObjects = {shown, hidden};
    for (int fill : {0, 1})
    {
        SCOPED_TRACE(fill);
        merged.m_nFillType = fill;
        merged.m_colFill = wxColour(0, 0, 255);
        wxBitmap bitmap(40, 20, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            merged.Draw(&dc);
        }
        const wxImage image = bitmap.ConvertToImage();
        EXPECT_EQ(Pixel(image, 5, 5), wxColour(255, 0, 0));
        EXPECT_EQ(Pixel(image, 25, 5), fill ? wxColour(0, 0, 255) : *wxBLACK);
        // The published picture leaves it out too.
        EXPECT_EQ(Pixel(merged.RenderImage(), 25, 5) == wxColour(0, 255, 0), false);
    }
}

// A PNG of pictures and shapes only is transparent where none of them
// covers it, so the page behind shows through; a JPG, or a merged object
// holding anything else, is drawn over the page's background.
TEST(MergedObject, PictureOfShapesOnlyIsTransparentAroundThem)
{
    CWebMergedObject merged;
    merged.m_rect = wxRect(100, 50, 40, 20);
    auto shape = [](const wxRect& rect, const wxColour& colour) {
        auto* made = new CWebShape(rect);
        made->m_nFillType = FillSolid;
        made->m_colFill = colour;
        made->m_nBorderWidth = 0;
        return made;
    };
    auto* shown = shape(wxRect(100, 50, 10, 10), wxColour(255, 0, 0));
    auto* hidden = shape(wxRect(120, 50, 10, 10), wxColour(0, 255, 0));
    hidden->m_bVisible = false;
    merged.m_lstObjects = {shown, hidden};
    merged.m_nFillType = 1;
    merged.m_colFill = wxColour(0, 0, 255);

    wxImage image = merged.RenderImage();
    ASSERT_TRUE(image.IsOk() && image.HasAlpha());
    EXPECT_EQ(image.GetSize(), wxSize(40, 20));
    EXPECT_EQ(Pixel(image, 5, 5), wxColour(255, 0, 0));
    EXPECT_EQ(image.GetAlpha(5, 5), 255);
    // The picture of pictures and shapes holds the hidden ones too.
    EXPECT_EQ(Pixel(image, 25, 5), wxColour(0, 255, 0));
    EXPECT_EQ(image.GetAlpha(25, 5), 255) << "a hidden shape is in the picture";
    EXPECT_EQ(image.GetAlpha(35, 15), 0) << "the solid background plays no part";

    merged.m_nImageFormat = 1;
    image = merged.RenderImage();
    ASSERT_TRUE(image.IsOk());
    EXPECT_FALSE(image.HasAlpha() && image.GetAlpha(35, 15) < 255);
    EXPECT_EQ(Pixel(image, 35, 15), wxColour(0, 0, 255));
    EXPECT_EQ(Pixel(image, 25, 5), wxColour(0, 0, 255)) << "the drawn picture leaves a hidden shape out";

    merged.m_nImageFormat = 0;
    merged.m_lstObjects.push_back(new CPainted(wxRect(130, 60, 5, 5), wxColour(0, 0, 0)));
    image = merged.RenderImage();
    ASSERT_TRUE(image.IsOk());
    EXPECT_FALSE(image.HasAlpha() && image.GetAlpha(35, 15) < 255) << "drawn over the background";
    EXPECT_EQ(Pixel(image, 5, 5), wxColour(255, 0, 0));
}

// A transparent merged object drawn as a picture (it holds more than
// pictures and shapes) shows what lies behind it on its page: the page's
// colour, its background picture and the objects below it; a solid one its
// own colour.
TEST(MergedObject, TransparentPictureShowsThePageBehindIt)
{
    testutil::CTempDir dir;
    // A background picture of 10 x 10 tiles: red on the left half of each,
    // green on the right.
    wxImage tile(10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            tile.SetRGB(x, y, x < 5 ? 255 : 0, x < 5 ? 0 : 255, 0);
    ASSERT_TRUE(tile.SaveFile(dir.File("tile.png"), wxBITMAP_TYPE_PNG));

    struct SCase
    {
        int backgroundMode; // the page's: 0 colour, 1 picture
        int fill;           // the merged object's: 0 transparent, 1 solid
        wxPoint at;         // in the merged picture
        wxColour expected;
    };
    const SCase cases[] = {
        // Page (102, 51) and (107, 51): the red and green halves of a tile.
        {1, 0, wxPoint(2, 1), wxColour(255, 0, 0)},
        {1, 0, wxPoint(7, 1), wxColour(0, 255, 0)},
        // The object below the merged one, over the picture.
        {1, 0, wxPoint(32, 12), wxColour(255, 255, 0)},
        // Its own members over all of it.
        {1, 0, wxPoint(15, 5), wxColour(0, 0, 0)},
        // A page of one colour.
        {0, 0, wxPoint(2, 1), wxColour(0, 0, 128)},
        {0, 0, wxPoint(32, 12), wxColour(255, 255, 0)},
        // Solid: the object's colour, whatever lies behind.
        {1, 1, wxPoint(2, 1), wxColour(0, 0, 255)},
        {1, 1, wxPoint(32, 12), wxColour(0, 0, 255)},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "page mode " << c.backgroundMode << ", fill " << c.fill << " at "
                                        << c.at.x << ", " << c.at.y);
        objecttest::CTestPage page;
        CBriselPage& shown = page.item.m_Page;
        shown.m_sizePage = wxSize(300, 200);
        shown.m_colBackground = wxColour(0, 0, 128);
        shown.m_nBackgroundMode = c.backgroundMode;
        shown.m_strBackgroundImage = c.backgroundMode == 1 ? dir.File("tile.png") : wxString();
        shown.m_nBackgroundRepeat = 0;
        page.Add(new CPainted(wxRect(130, 60, 20, 20), wxColour(255, 255, 0)), 1);
        CWebMergedObject* merged = page.Add(new CWebMergedObject, 2);
        merged->m_rect = wxRect(100, 50, 40, 20);
        merged->m_nFillType = c.fill;
        merged->m_colFill = wxColour(0, 0, 255);
        merged->m_lstObjects = {new CPainted(wxRect(112, 52, 6, 6), wxColour(0, 0, 0))};
        const wxImage image = merged->RenderImage();
        ASSERT_TRUE(image.IsOk());
        ASSERT_EQ(image.GetSize(), wxSize(40, 20));
        EXPECT_EQ(Pixel(image, c.at.x, c.at.y), c.expected);
    }
}

TEST(MergedObject, LinkDecidesThePopupScripts)
{
    CWebMergedObject merged;
    EXPECT_FALSE(merged.IncludePopupScript("javascript:displaylightbox("));
    merged.m_strLink = "javascript:displaylightbox('a.html',{})";
    EXPECT_TRUE(merged.IncludePopupScript("javascript:displaylightbox("));
    EXPECT_FALSE(merged.IncludePopupScript("javascript:popupwnd("));
}

class MergedRowsTest : public InspectorSiteTest
{
};

TEST_F(MergedRowsTest, RowsShowTheColourForASolidBackgroundAndRenderAgain)
{
    auto* merged = AddObject(m_index, new CWebMergedObject, "MergedObject1", wxRect(20, 20, 100, 80));
    Show(merged);
    EXPECT_EQ(Grid()->GetPropertyByName("Opacity"), nullptr);
    EXPECT_FALSE(Row(LayerRows::BackgroundColor)->IsVisible());
    merged->m_bAssetsModified = false;
    ASSERT_TRUE(Change(LayerRows::BackgroundMode, wxVariant(1L)));
    EXPECT_EQ(merged->m_nFillType, 1);
    EXPECT_TRUE(Row(LayerRows::BackgroundColor)->IsVisible());
    EXPECT_TRUE(merged->m_bAssetsModified);
    merged->m_bAssetsModified = false;
    ASSERT_TRUE(Change(MasterRows::ImageFormat, wxVariant(1L)));
    EXPECT_EQ(merged->m_nImageFormat, 1);
    EXPECT_TRUE(merged->m_bAssetsModified);
    EXPECT_EQ(Checkpoints(), 2u);
}
