// The image under the mouse: the bottom-right handle keeps the picture's
// proportions, the object takes its picture's size, and crop mode reshapes
// and moves a crop rectangle that becomes a Crop effect keeping every pixel
// of the rectangle.
#include "ImageTestSite.h"

#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

using namespace imagetest;

namespace
{
class CMoveUi : public objecttest::CRecordingUi
{
public:
    bool IsSelectToolMoving() override { return m_bMoving; }
    bool m_bMoving = false;
};

// An image on a page with a loaded picture of that size.
struct CImagePage
{
    CImagePage(const wxRect& rect, int width, int height)
    {
        image = page.Add(new CWebImage(rect), 1);
        image->m_pView = objecttest::FakeView();
        EXPECT_TRUE(Ramp(width, height).SaveFile(dir.File("p.png"), wxBITMAP_TYPE_PNG));
        image->m_strFileName = dir.File("p.png");
        EXPECT_TRUE(image->PrepareWorkingImage(false));
    }
    testutil::CTempDir dir;
    objecttest::CTestPage page;
    CWebImage* image = nullptr;
};
} // namespace

TEST(ImageGeometry, TheBottomRightHandleKeepsThePicturesProportions)
{
    CMoveUi ui;
    struct SCase
    {
        int lastHandle;
        int angle;
        wxRect to;
        wxSize expected;
    } cases[] = {
        {5, 0, {0, 0, 200, 200}, {200, 150}},
        {3, 0, {0, 0, 200, 200}, {200, 200}},
        {5, 0, {0, 0, 100, 100}, {100, 75}},
        {5, 0, {0, 0, 400, 100}, {133, 100}},
    };
    for (const SCase& c : cases)
    {
        CImagePage site(wxRect(0, 0, 400, 300), 400, 300);
        site.image->m_nLastHitHandle = c.lastHandle;
        site.image->m_nAngle = c.angle;
        site.image->MoveTo(c.to, objecttest::FakeView());
        EXPECT_EQ(site.image->m_rect.GetSize(), c.expected) << c.lastHandle;
    }
    // The picture's own size plus the border; with handle 5 last, trimmed to the proportions.
    CImagePage site(wxRect(5, 5, 10, 10), 640, 480);
    site.image->m_nBorderWidth = 2;
    site.image->ResizeRectTracker();
    EXPECT_EQ(site.image->m_rect, wxRect(5, 5, 644, 484));
    site.image->m_nLastHitHandle = 5;
    site.image->m_rect = wxRect(5, 5, 10, 10);
    site.image->ResizeRectTracker();
    EXPECT_EQ(site.image->m_rect, wxRect(5, 5, 644, 483));
}

TEST(ImageGeometry, CropModeStartsInsetAndItsHandlesStayInsideTheObject)
{
    CMoveUi ui;
    {
        CImagePage site(wxRect(10, 10, 200, 100), 200, 100);
        site.image->EnableCropMode(true);
        EXPECT_EQ(site.image->m_rectCrop, wxRect(30, 20, 160, 80));
        EXPECT_EQ(site.image->GetHandle(5), wxPoint(188, 98));
    }
    {
        CImagePage site(wxRect(0, 0, 19, 9), 19, 9);
        site.image->EnableCropMode(true);
        EXPECT_EQ(site.image->m_rectCrop, wxRect(1, 0, 17, 9));
    }
    struct SDrag
    {
        int handle;
        wxPoint to;
        wxRect expected;
    } drags[] = {
        {3, {120, 60}, {50, 60, 71, 90}},
        {3, {30, 60}, {30, 60, 21, 90}},     // past the left edge: flipped
        {5, {900, 900}, {50, 50, 250, 250}}, // stops at the object's edge
        {1, {149, 149}, {149, 149, 1, 1}},   // down to one pixel
        {9, {1, 1}, {50, 50, 100, 100}},     // no such handle
    };
    for (const SDrag& d : drags)
    {
        CImagePage site(wxRect(0, 0, 300, 300), 300, 300);
        site.image->m_bCropMode = true;
        site.image->m_rectCrop = wxRect(50, 50, 100, 100);
        site.image->MoveHandleTo(d.handle, d.to, objecttest::FakeView());
        EXPECT_EQ(site.image->m_rectCrop, d.expected) << d.handle;
        EXPECT_EQ(site.image->m_rect, wxRect(0, 0, 300, 300));
    }
}

TEST(ImageGeometry, MovingInCropModeMovesTheCropRectangleWithinTheMargins)
{
    CMoveUi ui;
    CImagePage site(wxRect(0, 0, 300, 300), 300, 300);
    CWebImage& image = *site.image;
    image.m_nMarginRight = 10;
    image.m_bCropMode = true;
    image.m_rectCrop = wxRect(150, 50, 140, 100);
    ui.m_bMoving = true;
    image.MoveTo(wxRect(1, 5, 300, 300), objecttest::FakeView()); // one pixel too far right
    EXPECT_EQ(image.m_rectCrop, wxRect(150, 55, 140, 100));
    image.MoveTo(wxRect(-20, 0, 300, 300), objecttest::FakeView());
    EXPECT_EQ(image.m_rectCrop, wxRect(130, 55, 140, 100));
    EXPECT_EQ(image.m_rect, wxRect(0, 0, 300, 300));
}

TEST(ImageGeometry, ApplyingACropKeepsEveryRowAndColumnOfTheRectangle)
{
    struct SCase
    {
        wxRect object;
        wxSize picture;
        wxRect crop;
        int left, top, right, bottom;
        wxSize cropped;
    } cases[] = {
        // Shown at its own size: exactly the rectangle's pixels.
        {{0, 0, 200, 100}, {200, 100}, {20, 10, 100, 50}, 20, 10, 120, 60, {100, 50}},
        // Shown enlarged twice: half the rectangle in picture pixels.
        {{0, 0, 200, 100}, {100, 50}, {20, 10, 100, 50}, 10, 5, 60, 30, {50, 25}},
        // One pixel still keeps a pixel.
        {{0, 0, 200, 100}, {100, 50}, {21, 11, 1, 1}, 11, 6, 12, 7, {1, 1}},
    };
    for (const SCase& c : cases)
    {
        CImagePage site(c.object, c.picture.x, c.picture.y);
        CWebImage& image = *site.image;
        image.EnableCropMode(true);
        image.m_rectCrop = c.crop;
        image.EnableCropMode(false);
        image.m_rectCrop = c.crop;
        image.ApplyCropping();
        ASSERT_EQ(image.m_arrEffects.GetCount(), 1u);
        const CEffect& crop = image.m_arrEffects[0];
        EXPECT_EQ(crop.m_nType, CWebImage::EffectCrop);
        EXPECT_EQ(crop.m_nLeft, c.left);
        EXPECT_EQ(crop.m_nTop, c.top);
        EXPECT_EQ(crop.m_nRight, c.right);
        EXPECT_EQ(crop.m_nBottom, c.bottom);
        EXPECT_EQ(wxSize(image.m_Image.m_Image.GetWidth(), image.m_Image.m_Image.GetHeight()), c.cropped);
        if (c.crop.width > 1)
            EXPECT_EQ(image.m_rect, c.crop);
        else
            EXPECT_EQ(image.m_rect, c.object); // a one-pixel object is refused
    }
}
