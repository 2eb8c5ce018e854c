// The carousel as a stored object and on the canvas: its defaults, its record
// through the real archive (damaged and older ones too), its copy, moves
// with the children of every panel, the children's offset in the strip, the
// asset indexes, the canvas picture and clicks on its buttons and icons.
#include "CarouselTestSite.h"

#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/event.h>

#include <memory>

using carouseltest::CCarouselSite;

namespace
{
// A carousel with every field of its own away from its default.
void SetEveryField(CWebCarousel& c)
{
    c.m_nCarouselEasing = 7;
    c.m_nReserved1 = 5;
    c.m_nAnimationDuration = 750;
    c.m_nPauseTime = 1234;
    c.m_bEnableNavigation = false;
    c.m_strPreviousImage = "/pictures/prev.png";
    c.m_strNextImage = "/pictures/next.png";
    c.m_nIconPadding = 3;
    c.m_nIconSize = 9;
    c.m_nReserved2 = 8;
    c.m_colIcon = wxColour(10, 20, 30);
    c.m_colIconBorder = wxColour(40, 50, 60);
    c.m_nStartPage = 2;
    c.m_nSlideMode = 11;
    c.m_nPaginationMode = 2;
    c.m_strImageDefault = "/pictures/dot.png";
    c.m_strImageActive = "/pictures/dot-on.png";
    c.m_nPreviousHorizontalAlign = 1;
    c.m_nNextHorizontalAlign = 0;
    c.m_nPreviousVerticalAlign = 2;
    c.m_nNextVerticalAlign = 0;
    c.m_nPreviousOffsetX = 5;
    c.m_nPreviousOffsetY = 6;
    c.m_nNextOffsetX = 7;
    c.m_nNextOffsetY = 8;
    c.m_nIconHorizontalAlign = 2;
    c.m_nIconVerticalAlign = 1;
    c.m_bScaleMode = true;
    c.m_nReserved3 = 9;
    c.m_nPageCount = 6;
    c.m_nSelectedPanel = 5;
    c.m_arrPanelObjects[0] = {3, 4};
    c.m_arrPanelObjects[2] = {5};
    c.m_arrPanelObjects[24] = {6};
}

// The number of pixels of a colour in a region.
int Count(const wxImage& image, const wxRect& region, const wxColour& colour, int tolerance = 0)
{
    int found = 0;
    for (int y = std::max(region.y, 0); y < std::min(region.GetBottom() + 1, image.GetHeight()); ++y)
        for (int x = std::max(region.x, 0); x < std::min(region.GetRight() + 1, image.GetWidth()); ++x)
            if (std::abs(image.GetRed(x, y) - colour.Red()) <= tolerance &&
                std::abs(image.GetGreen(x, y) - colour.Green()) <= tolerance &&
                std::abs(image.GetBlue(x, y) - colour.Blue()) <= tolerance)
                ++found;
    return found;
}

wxImage Drawn(CWebCarousel& carousel)
{
    return testutil::RenderOnWhite(600, 500, [&](wxDC& dc) { carousel.Draw(&dc); });
}

void Click(CWebCarousel& carousel, const wxPoint& point)
{
    wxMouseEvent event(wxEVT_LEFT_DOWN);
    carousel.OnLButtonDown(nullptr, event, point);
}

wxPoint Centre(const wxRect& rect)
{
    return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
}
} // namespace

TEST(CarouselModel, ANewCarouselHasFourPanelsButtonsAndBuiltInIconsAtTheBottom)
{
    CWebCarousel c(wxRect(10, 20, 400, 300));
    EXPECT_EQ(c.m_nPageCount, 4);
    EXPECT_EQ(c.m_nSelectedPanel, 0);
    EXPECT_EQ(c.m_nFillType, FillTransparent);
    EXPECT_EQ(c.m_nSlideMode, 0);
    EXPECT_EQ(c.m_nPauseTime, 3000);
    EXPECT_EQ(c.m_nAnimationDuration, 500);
    EXPECT_EQ(c.m_nCarouselEasing, 0);
    EXPECT_EQ(c.m_nIconSize, 12);
    EXPECT_EQ(c.m_nIconPadding, 12);
    EXPECT_EQ(c.m_colIcon, *wxWHITE);
    EXPECT_EQ(c.m_colIconBorder, *wxBLACK);
    EXPECT_EQ(c.m_nPaginationMode, 1);
    EXPECT_EQ((std::vector<int>{c.m_nPreviousHorizontalAlign, c.m_nPreviousVerticalAlign, c.m_nNextHorizontalAlign,
                                c.m_nNextVerticalAlign, c.m_nPreviousOffsetX, c.m_nPreviousOffsetY, c.m_nNextOffsetX,
                                c.m_nNextOffsetY, c.m_nIconHorizontalAlign, c.m_nIconVerticalAlign, c.m_nReserved1,
                                c.m_nReserved2, c.m_nReserved3}),
              (std::vector<int>{0, 1, 2, 1, 4, 0, 4, 0, 1, 2, 2, 4, 0}));
    EXPECT_TRUE(c.m_bEnableNavigation);
    EXPECT_FALSE(c.m_bScaleMode);
    EXPECT_EQ(c.GetName(), "Carousel");
    EXPECT_EQ(c.GetImageIndex(), 62);
    EXPECT_EQ(c.GetCustomStyle(), "overflow:hidden");
    EXPECT_FALSE(c.IncludeTheme());
    EXPECT_TRUE(c.UseDIV());
}

TEST(CarouselModel, RecordIsWrittenAgainByteForByteAndClampsWhatADamagedFileHolds)
{
    CWebCarousel c(wxRect(10, 20, 400, 300));
    c.m_strID = "Carousel1";
    SetEveryField(c);
    const std::vector<unsigned char> bytes = testutil::StoreRecord(c);
    CWebCarousel loaded;
    ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
    EXPECT_EQ(testutil::StoreRecord(loaded), bytes);
    EXPECT_EQ(loaded.m_arrPanelObjects[24], (std::vector<int>{6}));
    EXPECT_EQ(loaded.m_colIconBorder, wxColour(40, 50, 60));
    EXPECT_EQ(loaded.m_strImageActive, "/pictures/dot-on.png");
    EXPECT_TRUE(loaded.m_bScaleMode);
    EXPECT_EQ(loaded.m_nReserved3, 9);

    // Panel counts and the current panel out of range, as a foreign file may hold them.
    const struct
    {
        int stored, count;
    } counts[] = {{0, 1}, {-3, 1}, {26, 25}, {100, 25}, {1, 1}, {25, 25}};
    for (const auto& k : counts)
    {
        SCOPED_TRACE(k.stored);
        CWebCarousel damaged(wxRect(0, 0, 200, 100));
        damaged.m_nPageCount = k.stored;
        damaged.m_nSelectedPanel = 99;
        CWebCarousel read;
        ASSERT_TRUE(testutil::LoadRecord(testutil::StoreRecord(damaged), read));
        EXPECT_EQ(read.m_nPageCount, k.count);
        // The shown panel is one in use, or none.
        EXPECT_LE(read.m_nSelectedPanel, k.count - 1);
        EXPECT_GE(read.m_nSelectedPanel, -1);
        // Drawing and clicking such a carousel stays within its slots.
        Drawn(read);
        Click(read, wxPoint(100, 50));
    }
}

TEST(CarouselModel, ARecordCutAtTheVersion290FieldsIsDamagedNotMisread)
{
    CWebCarousel c(wxRect(10, 20, 400, 300));
    SetEveryField(c);
    const std::vector<unsigned char> bytes = testutil::StoreRecord(c);
    CWebCarousel whole;
    ASSERT_TRUE(testutil::LoadRecord(bytes, whole, 290));
    EXPECT_TRUE(whole.m_bScaleMode);
    EXPECT_EQ(whole.m_nReserved3, 9);
    // Without its last two items (Full Width and the last number).
    const size_t items = testutil::ArchiveItemTypes(bytes).size();
    CWebCarousel cut;
    EXPECT_FALSE(testutil::LoadRecord(testutil::FirstArchiveItems(bytes, items - 2), cut, 290));
    EXPECT_EQ(cut.m_nIconVerticalAlign, 1) << "the fields before the cut are read";
    EXPECT_FALSE(cut.m_bScaleMode);
}

TEST(CarouselModel, ACopyHasItsSourcesIdentityPanelsAndFields)
{
    CCarouselSite site(3);
    SetEveryField(*site.carousel);
    site.carousel->m_arrPanelObjects[0] = site.carousel->m_arrChildIDs;
    std::unique_ptr<CBriselObject> copy(site.carousel->Clone(nullptr, nullptr));
    CWebCarousel* c = wxDynamicCast(copy.get(), CWebCarousel);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->m_nObjectID, site.carousel->m_nObjectID);
    EXPECT_EQ(c->m_strID, "Carousel1");
    EXPECT_EQ(testutil::StoreRecord(*c), testutil::StoreRecord(*site.carousel));
}

TEST(CarouselModel, ChildrenOfPanelsLieInTheStripOnlyInTheScrollingModes)
{
    CCarouselSite site(4);
    CWebCarousel& c = *site.carousel;
    const int onThird = c.m_arrPanelObjects[2].at(0);
    c.m_arrPanelObjects[7] = {999}; // a panel beyond those in use
    for (int mode = 0; mode < CWebCarousel::ModeCount; ++mode)
    {
        SCOPED_TRACE(mode);
        c.m_nSlideMode = mode;
        EXPECT_EQ(c.GetObjectOffset(onThird, 300, 200), mode < 5 ? wxPoint(-600, 0) : wxPoint(0, 0));
        EXPECT_EQ(c.GetObjectOffset(999, 300, 200), wxPoint(0, 0));
        EXPECT_EQ(c.GetObjectOffset(c.m_arrPanelObjects[0].at(0), 300, 200), wxPoint(0, 0));
    }
}

TEST(CarouselModel, AssetIndexesFollowTheBackground)
{
    const struct
    {
        const char* background;
        int pagination;
        int count;
        const char* files; // index 0 ... count-1
    } cases[] = {
        // The pagination's pictures are the carousel's files also while its
        // pagination shows none: a moved project keeps them for later.
        {"", 1, 4, "prev|next|dot|on"},
        {"/bg.png", 1, 5, "/bg.png|prev|next|dot|on"},
        {"", 2, 4, "prev|next|dot|on"},
        {"/bg.png", 2, 5, "/bg.png|prev|next|dot|on"},
        {"", 0, 4, "prev|next|dot|on"},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(testing::Message() << k.background << " " << k.pagination);
        CWebCarousel c(wxRect(0, 0, 200, 100));
        c.m_strBackgroundImage = k.background;
        c.m_nPaginationMode = k.pagination;
        c.m_strPreviousImage = "prev";
        c.m_strNextImage = "next";
        c.m_strImageDefault = "dot";
        c.m_strImageActive = "on";
        ASSERT_EQ(c.GetAssetCount(), k.count);
        wxString files;
        for (int i = 0; i < k.count; ++i)
            files << (i ? "|" : "") << c.GetAssetFileName(i);
        EXPECT_EQ(files, k.files);
        wxString renamed = "renamed";
        c.m_bAssetsModified = false;
        c.SetAssetFileName(k.count - 1, renamed);
        EXPECT_EQ(c.GetAssetFileName(k.count - 1), "renamed");
        EXPECT_TRUE(c.m_bAssetsModified);
    }
}

TEST(CarouselModel, MovingTakesTheChildrenOfEveryPanelAlongAndARefusedMoveNone)
{
    CCarouselSite site(3);
    CWebCarousel& c = *site.carousel;
    // A child on a panel beyond the count still belongs to the carousel.
    CWebLayer* far = site.Child(&c, "Far", 2, wxRect(100, 100, 20, 20), *wxRED);
    c.SelectPage(2);
    c.m_nPageCount = 2;
    c.SelectPage(0);
    std::vector<wxRect> before;
    for (int id : c.m_arrChildIDs)
        before.push_back(site.doc.GetObjectFromID(site.item, id)->m_rect);
    c.MoveTo(wxRect(60, 65, 400, 300), objecttest::FakeView());
    EXPECT_EQ(c.m_rect, wxRect(60, 65, 400, 300));
    for (size_t i = 0; i < c.m_arrChildIDs.size(); ++i)
    {
        wxRect moved = before[i];
        moved.Offset(10, 5);
        EXPECT_EQ(site.doc.GetObjectFromID(site.item, c.m_arrChildIDs[i])->m_rect, moved) << i;
    }
    EXPECT_EQ(far->m_rect, wxRect(110, 105, 20, 20));
    // Refused (a width of 1): neither the carousel nor its children move.
    c.MoveTo(wxRect(0, 0, 1, 300), objecttest::FakeView());
    EXPECT_EQ(c.m_rect, wxRect(60, 65, 400, 300));
    EXPECT_EQ(far->m_rect, wxRect(110, 105, 20, 20));
    // Smaller than twice the border: enlarged.
    c.m_nBorderWidth = 30;
    c.MoveTo(wxRect(60, 65, 40, 20), objecttest::FakeView());
    EXPECT_EQ(c.m_rect, wxRect(60, 65, 60, 60));
}

TEST(CarouselModel, CanvasShowsButtonsIconsAndTheHintAndClicksSwitchPanels)
{
    CCarouselSite site(3);
    CWebCarousel& c = *site.carousel; // (50, 60, 400, 300), a child on each panel
    c.SelectPage(0);
    wxImage drawn = Drawn(c);
    // The built-in buttons at the left and right middle, 4 px from the edges.
    EXPECT_EQ(c.GetHitRect(CWebCarousel::BackHit), wxRect(54, 195, 30, 30));
    EXPECT_EQ(c.GetHitRect(CWebCarousel::NextHit), wxRect(50 + 400 - 1 - 4 - 30, 195, 30, 30));
    EXPECT_GT(Count(drawn, c.GetHitRect(CWebCarousel::BackHit), *wxBLACK, 20), 100) << "the black disc";
    // Three icons centred at the bottom, the current one filled black: each
    // a circle of 12 one pixel inside its picture of 15, in the padding of
    // 12, as the page lays them out.
    const wxRect first = c.GetHitRect(0);
    EXPECT_EQ(first.GetSize(), wxSize(12, 12));
    EXPECT_EQ(first.y, 60 + 300 - 12 - 15 + 1);
    EXPECT_EQ(first.x, 50 + (400 - 3 * 15 - 4 * 12) / 2 + 1);
    EXPECT_EQ(c.GetHitRect(1).x - first.x, 15 + 24);
    EXPECT_GT(Count(drawn, first, *wxBLACK, 40), 60);
    EXPECT_LT(Count(drawn, c.GetHitRect(1), *wxBLACK, 40), 60);
    // The shown panel has children: no hint.
    EXPECT_EQ(Count(drawn, wxRect(90, 190, 320, 40), wxColour(170, 170, 170), 0), 0);

    Click(c, Centre(c.GetHitRect(CWebCarousel::BackHit)));
    EXPECT_EQ(c.m_nSelectedPanel, 2) << "back from the first panel";
    Click(c, Centre(c.GetHitRect(CWebCarousel::NextHit)));
    EXPECT_EQ(c.m_nSelectedPanel, 0) << "next from the last panel";
    Click(c, Centre(c.GetHitRect(1)));
    EXPECT_EQ(c.m_nSelectedPanel, 1);

    // An empty panel shows the hint in grey.
    c.m_nPageCount = 4;
    c.SelectPage(3);
    EXPECT_GT(Count(Drawn(c), wxRect(90, 190, 320, 40), wxColour(170, 170, 170), 30), 10);

    // Without navigation the buttons are neither drawn nor clicked.
    c.m_bEnableNavigation = false;
    Drawn(c);
    EXPECT_TRUE(c.GetHitRect(CWebCarousel::BackHit).IsEmpty());
    Click(c, wxPoint(60, 200));
    EXPECT_EQ(c.m_nSelectedPanel, 3);

    // The numbered selector, "1" to "4" at the bottom left.
    c.m_nPaginationMode = 0;
    Drawn(c);
    EXPECT_EQ(c.GetHitRect(0).x, 50 + 0 + 1);
    Click(c, Centre(c.GetHitRect(2)));
    EXPECT_EQ(c.m_nSelectedPanel, 2);
    // Too low for the row: none.
    c.m_rect.height = 20;
    Drawn(c);
    EXPECT_TRUE(c.GetHitRect(0).IsEmpty());
}

TEST(CarouselModel, AMissingButtonPictureShowsTheBuiltInOne)
{
    CCarouselSite site(2);
    CWebCarousel& c = *site.carousel;
    c.m_strPreviousImage = "/nowhere/missing.png";
    const wxImage drawn = Drawn(c);
    EXPECT_EQ(c.GetHitRect(CWebCarousel::BackHit).GetSize(), wxSize(30, 30));
    EXPECT_GT(Count(drawn, c.GetHitRect(CWebCarousel::BackHit), *wxBLACK, 20), 100);
}
