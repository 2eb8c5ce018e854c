// The soft box shadow of page objects: drawing, the cached picture, the room
// it needs and its rows in the property inspector.
#include "ObjectTestSite.h"

#include "common/PixelDifferences.h"
#include "objects/BoxShadowPicture.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/propgrid/manager.h>

#include <algorithm>
#include <memory>

using testutil::CTestSite;
using testutil::FilledBitmap;
using testutil::PixelAt;

namespace
{
const wxColour kWhite(255, 255, 255);
const wxColour kBlack(0, 0, 0);

template <class Draw>
wxImage Paint(int width, int height, Draw draw)
{
    wxBitmap bitmap = FilledBitmap(width, height, kWhite);
    {
        wxMemoryDC dc(bitmap);
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

// The darkness-weighted centre of every pixel that is not white.
wxRealPoint ShadowCentre(const wxImage& image)
{
    double sum = 0, sumX = 0, sumY = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            const double weight = 255 - image.GetRed(x, y);
            sum += weight;
            sumX += weight * x;
            sumY += weight * y;
        }
    }
    return sum > 0 ? wxRealPoint(sumX / sum, sumY / sum) : wxRealPoint(-1, -1);
}

// Whether any pixel of the rectangle is not white.
bool AnyShadow(const wxImage& image, const wxRect& rect)
{
    for (int y = rect.y; y < rect.GetBottom() + 1; ++y)
        for (int x = rect.x; x < rect.GetRight() + 1; ++x)
            if (PixelAt(image, x, y) != kWhite)
                return true;
    return false;
}
} // namespace

TEST(BoxShadow, HardShadowIsTheBoxMovedByTheOffsets)
{
    CBriselObject object(wxRect(10, 10, 40, 20));
    object.m_nShadowOffsetX = 5;
    object.m_nShadowOffsetY = 5;
    const wxImage result = Paint(100, 60, [&](wxDC& dc) { object.DrawBoxShadow(&dc, true); });
    EXPECT_EQ(PixelAt(result, 15, 15), kBlack);
    EXPECT_EQ(PixelAt(result, 54, 34), kBlack);
    EXPECT_EQ(PixelAt(result, 14, 15), kWhite);
    EXPECT_EQ(PixelAt(result, 55, 15), kWhite);
    EXPECT_EQ(PixelAt(result, 15, 35), kWhite);
    EXPECT_EQ(object.m_pBoxShadowBitmap, nullptr);
}

TEST(BoxShadow, NoShadowWithoutBlurOrOffsets)
{
    CBriselObject object(wxRect(10, 10, 40, 20));
    object.m_colShadow = wxColour(255, 0, 0);
    const wxImage result = Paint(60, 40, [&](wxDC& dc) { object.DrawBoxShadow(&dc, true); });
    EXPECT_FALSE(AnyShadow(result, wxRect(0, 0, 60, 40)));
}

TEST(BoxShadow, BlurredShadowPictureIsLargerByOneAndAHalfBlurEachSide)
{
    struct SCase
    {
        int blur;
        wxSize size;
        wxRealPoint centre; // the shadow's centre for a box at (40, 40) of 100 x 40
    };
    const SCase cases[] = {{4, wxSize(112, 52), wxRealPoint(90, 60)}, {3, wxSize(109, 49), wxRealPoint(90.5, 60.5)}};
    for (const SCase& c : cases)
    {
        CBriselObject object(wxRect(40, 40, 100, 40));
        object.m_nShadowBlur = c.blur;
        object.m_nShadowOffsetX = 3;
        object.m_nShadowOffsetY = -2;
        const wxImage result = Paint(200, 120, [&](wxDC& dc) { object.DrawBoxShadow(&dc, true); });
        ASSERT_NE(object.m_pBoxShadowBitmap, nullptr);
        EXPECT_EQ(object.m_pBoxShadowBitmap->GetSize(), c.size) << "blur " << c.blur;
        const wxRealPoint centre = ShadowCentre(result);
        EXPECT_NEAR(centre.x, c.centre.x + 3, 0.6) << "blur " << c.blur;
        EXPECT_NEAR(centre.y, c.centre.y - 2, 0.6) << "blur " << c.blur;
        // The middle of the shadow is full strength, its far edge clear.
        EXPECT_EQ(PixelAt(result, 93, 58), kBlack) << "blur " << c.blur;
        EXPECT_FALSE(AnyShadow(result, wxRect(0, 0, 20, 120))) << "blur " << c.blur;
    }
}

TEST(BoxShadow, PartUnderTheObjectCanBeLeftOut)
{
    CBriselObject object(wxRect(40, 40, 100, 40));
    object.m_nShadowBlur = 4;
    object.m_nShadowOffsetX = 6;
    object.m_nShadowOffsetY = 6;
    wxBitmap bitmap = FilledBitmap(200, 120, kWhite);
    wxRect clip;
    {
        wxMemoryDC dc(bitmap);
        object.DrawBoxShadow(&dc, false);
        dc.GetClippingBox(clip);
    }
    const wxImage result = bitmap.ConvertToImage();
    // No clipping region is left behind: the box is the whole bitmap.
    EXPECT_EQ(clip, wxRect(0, 0, 200, 120));
    EXPECT_FALSE(AnyShadow(result, wxRect(40, 40, 100, 40)));
    EXPECT_EQ(PixelAt(result, 141, 80), kBlack);
}

// Drawn on a context that is clipped to a part of it (the part of the
// canvas being repainted), the shadow reaches only there, and the clip is
// the same afterwards: blurred, with its picture or, for a box larger than
// one picture, a part at a time, and hard. The part under the object stays
// left out, of the hard shadow too (a text without fill showed black under
// its words).
TEST(BoxShadow, StaysWithinTheClipAndLeavesItAsItWas)
{
    struct SCase
    {
        int width, blur;
    };
    for (const SCase& c : {SCase{100, 4}, SCase{3000, 4}, SCase{100, 0}})
    {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.blur);
        CBriselObject object(wxRect(40, 40, c.width, 40));
        object.m_nShadowBlur = c.blur;
        object.m_nShadowOffsetX = 6;
        object.m_nShadowOffsetY = 6;
        const wxRect part(60, 70, 30, 30); // over the object's bottom edge
        wxBitmap bitmap = FilledBitmap(200, 120, kWhite);
        wxRect clip;
        {
            wxMemoryDC dc(bitmap);
            dc.SetClippingRegion(part);
            object.DrawBoxShadow(&dc, false);
            dc.GetClippingBox(clip);
        }
        const wxImage result = bitmap.ConvertToImage();
        EXPECT_EQ(clip, part);
        EXPECT_EQ(PixelAt(result, 70, 82), kBlack) << "no shadow below the object in the part";
        EXPECT_FALSE(AnyShadow(result, wxRect(0, 0, 200, 70))) << "a shadow above the part";
        EXPECT_FALSE(AnyShadow(result, wxRect(0, 100, 200, 20))) << "a shadow below the part";
        EXPECT_FALSE(AnyShadow(result, wxRect(0, 0, 60, 120))) << "a shadow left of the part";
        EXPECT_FALSE(AnyShadow(result, wxRect(90, 0, 110, 120))) << "a shadow right of the part";
        EXPECT_FALSE(AnyShadow(result, wxRect(60, 70, 30, 10))) << "a shadow under the object";
    }
}

TEST(BoxShadow, NoBlurredShadowWhileResizingThenRebuiltAtTheNewSize)
{
    CBriselObject object(wxRect(40, 40, 100, 40));
    object.m_nShadowBlur = 4;
    Paint(200, 120, [&](wxDC& dc) { object.DrawBoxShadow(&dc, true); });
    ASSERT_NE(object.m_pBoxShadowBitmap, nullptr);

    object.SetResizing(true);
    object.m_rect.width = 60;
    const wxImage during = Paint(200, 120, [&](wxDC& dc) { object.DrawBoxShadow(&dc, true); });
    EXPECT_FALSE(AnyShadow(during, wxRect(0, 0, 200, 120)));
    EXPECT_EQ(object.m_pBoxShadowBitmap, nullptr);

    object.SetResizing(false);
    Paint(200, 120, [&](wxDC& dc) { object.DrawBoxShadow(&dc, true); });
    ASSERT_NE(object.m_pBoxShadowBitmap, nullptr);
    EXPECT_EQ(object.m_pBoxShadowBitmap->GetWidth(), 72);
}

TEST(BoxShadow, ShadowOfAnotherRectangleRestoresTheObjectsOwn)
{
    CBriselObject object(wxRect(40, 40, 100, 40));
    object.m_nShadowOffsetX = 2;
    object.m_nShadowOffsetY = 2;
    wxRect other(0, 0, 10, 10);
    const wxImage result = Paint(200, 120, [&](wxDC& dc) { object.DrawBoxShadowRect(&dc, other, true); });
    EXPECT_EQ(PixelAt(result, 5, 5), kBlack);
    EXPECT_EQ(PixelAt(result, 50, 50), kWhite);
    EXPECT_EQ(object.m_rect, wxRect(40, 40, 100, 40));
}

TEST(BoxShadow, DamagedSizesDrawNothing)
{
    for (const wxRect& rect : {wxRect(0, 0, 0, 40), wxRect(0, 0, 40, -5)})
    {
        CBriselObject object(rect);
        object.m_nShadowBlur = 4;
        const wxImage result = Paint(50, 50, [&](wxDC& dc) { object.DrawBoxShadow(&dc, true); });
        EXPECT_FALSE(AnyShadow(result, wxRect(0, 0, 50, 50)));
    }
    CBriselObject negative(wxRect(10, 10, 20, 20));
    negative.m_nShadowBlur = -50;
    Paint(50, 50, [&](wxDC& dc) { negative.DrawBoxShadow(&dc, true); });
    // A blur no row gives, on the largest box, keeps no picture at all.
    CBriselObject blurred(wxRect(0, 0, 32767, 32767));
    blurred.m_nShadowBlur = 32767;
    Paint(50, 50, [&](wxDC& dc) { blurred.DrawBoxShadow(&dc, true); });
    EXPECT_TRUE(blurred.HoldsNoCachedPictures());
}

// A box too large for one shadow picture (more than 2,048 pixels a side with
// its shadow) casts, pixel for pixel, the shadow of a box that fits: the
// same corners and edges, the same middle, the part under it left out
// alike, square or rounded, at every blur the Blur row gives (up to 99: the
// blur reaches furthest there, and what is kept of the middle must lie
// beyond its reach); only the picture kept is small.
TEST(BoxShadow, ABoxTooLargeForOnePictureCastsTheShadowOfOneThatFits)
{
    struct SCase
    {
        int blur, radius, opacity;
    };
    for (const SCase& c : {SCase{5, 0, 50}, SCase{12, 9, 80}, SCase{2, 30, 50}, SCase{40, 0, 50},
                           SCase{40, 16, 80}, SCase{99, 0, 50}, SCase{99, 24, 80}})
    {
        SCOPED_TRACE(testing::Message() << "blur " << c.blur << " radius " << c.radius);
        // The larger one 100 pixels wider and higher, its picture too
        // large; the one that fits with its shadow's 1.5 blur each side
        // in one picture.
        const wxSize fits(std::min(1990, CBoxShadowPicture::WholeSide - 3 * c.blur - 10), 1500);
        const wxSize larger(fits.x + 100, 2100);
        const int extra = larger.x - fits.x;
        const int extraY = larger.y - fits.y;
        auto make = [&](const wxSize& size) {
            auto object = std::make_unique<CBriselObject>(wxRect(wxPoint(30, 30), size));
            object->m_nShadowBlur = c.blur;
            object->m_nShadowOffsetX = 4;
            object->m_nShadowOffsetY = -3;
            object->m_nBorderRadius = c.radius;
            object->m_nShadowOpacity = c.opacity;
            object->m_colShadow = wxColour(20, 40, 200);
            return object;
        };
        const std::unique_ptr<CBriselObject> small = make(fits);
        const std::unique_ptr<CBriselObject> large = make(larger);
        for (bool whole : {true, false})
        {
            SCOPED_TRACE(whole);
            auto draw = [&](const wxSize& size, const wxRect& view) {
                CBriselObject& object = size == fits ? *small : *large;
                wxBitmap bitmap = FilledBitmap(view.width, view.height, kWhite);
                {
                    wxMemoryDC dc(bitmap);
                    dc.SetDeviceOrigin(-view.x, -view.y);
                    object.DrawBoxShadow(&dc, whole);
                }
                EXPECT_EQ(object.m_pBoxShadowBitmap != nullptr, size == fits);
                EXPECT_EQ(object.m_pBoxShadowPicture != nullptr, size != fits);
                return bitmap.ConvertToImage();
            };
            // Each corner of the larger box against the same corner of the
            // one that fits; the middles of the edges against the fitting
            // box's middle.
            const int span = 3 * c.blur + c.radius + 24;
            struct SView
            {
                wxPoint at;    // in the fitting box's picture
                wxPoint moved; // how much further the larger's lies
            };
            const SView views[] = {{{0, 0}, {0, 0}},
                                   {{30 + fits.x - span, 0}, {extra, 0}},
                                   {{0, 30 + fits.y - span}, {0, extraY}},
                                   {{30 + fits.x - span, 30 + fits.y - span}, {extra, extraY}},
                                   {{30 + fits.x / 2 - span, 0}, {extra / 2, 0}},
                                   {{0, 30 + fits.y / 2 - span}, {0, extraY / 2}}};
            int shaded = 0;
            for (const SView& v : views)
            {
                const wxRect area(v.at, wxSize(2 * span, 2 * span));
                const wxImage expected = draw(fits, area);
                const wxImage drawn = draw(larger, wxRect(area.GetPosition() + v.moved, area.GetSize()));
                int count = 0;
                const std::string where = testutil::PixelDifferences(expected, drawn, &count);
                EXPECT_EQ(count, 0) << "at " << v.at.x << ";" << v.at.y << ": " << where;
                shaded += AnyShadow(drawn, wxRect(wxPoint(0, 0), area.GetSize()));
            }
            // The shadow, cast right and up, shows at least there.
            EXPECT_GE(shaded, 4);
        }
    }
}

// Zoomed in and out, the large shadow is drawn at the device's pixels, where
// the toolkit draws a picture of a fitting one scaled: the same shadow to
// within the smoothing, in the same place.
TEST(BoxShadow, ALargeShadowZoomedShowsAsAFittingOneScaled)
{
    for (double scale : {0.25, 0.5, 4.0})
    {
        SCOPED_TRACE(scale);
        auto draw = [&](int width) {
            CBriselObject object(wxRect(40, 40, width, 200));
            object.m_nShadowBlur = 8;
            object.m_nShadowOffsetX = 5;
            object.m_nShadowOffsetY = 5;
            const wxSize device(static_cast<int>(400 * std::max(1.0, scale)), static_cast<int>(400 * std::max(1.0, scale)));
            wxBitmap bitmap = FilledBitmap(device.x, device.y, kWhite);
            {
                wxMemoryDC dc(bitmap);
                dc.SetUserScale(scale, scale);
                if (scale > 1)
                    dc.SetDeviceOrigin(0, static_cast<int>(-150 * scale));
                object.DrawBoxShadow(&dc, false);
            }
            return bitmap.ConvertToImage();
        };
        // The left end of a 1,900-pixel box and of a 2,600-pixel one.
        const wxImage fitting = draw(1900);
        const wxImage large = draw(2600);
        int worst = 0;
        for (int y = 0; y < fitting.GetHeight(); ++y)
            for (int x = 0; x < fitting.GetWidth(); ++x)
                worst = std::max(worst, std::abs(fitting.GetRed(x, y) - large.GetRed(x, y)));
        EXPECT_LE(worst, 40);
        EXPECT_EQ(ShadowCentre(fitting).x >= 0, true);
        EXPECT_NEAR(ShadowCentre(large).y, ShadowCentre(fitting).y, 1.0);
    }
}

TEST(BoxShadow, ExtraSpaceIsTheBlurReachAndTheLargerOffset)
{
    struct SCase
    {
        int blur, x, y, space;
    };
    // Shadows cast up or to the left need room as much as the others.
    const SCase cases[] = {{4, 3, 7, 13}, {0, -2, -5, 5}, {0, 0, 0, 0}, {3, 0, 0, 5}, {1, -9, 2, 11}};
    for (const SCase& c : cases)
    {
        CBriselObject object;
        object.m_nShadowBlur = c.blur;
        object.m_nShadowOffsetX = c.x;
        object.m_nShadowOffsetY = c.y;
        object.m_colShadow = wxColour(255, 0, 0);
        EXPECT_EQ(object.GetExtraSpace(), c.space) << c.blur << " " << c.x << " " << c.y;
    }
}

TEST(BoxShadow, NamedStyleShadowTakesThePlaceOfTheObjectsOwn)
{
    CTestSite site;
    CStyle& style = site.AddStyle("Raised");
    style.m_nShadowBlur = 4;
    style.m_nShadowX = 3;
    style.m_nShadowY = 7;
    style.m_clrShadow = wxColour(0, 0, 255);
    CBriselObject* object = site.Add(new CBriselObject(wxRect(40, 40, 100, 40)), "Box1");
    object->m_strStyle = "Raised";
    EXPECT_EQ(object->GetExtraSpace(), 13);
    const wxImage result = Paint(200, 120, [&](wxDC& dc) { object->DrawBoxShadow(&dc, true); });
    EXPECT_EQ(PixelAt(result, 93, 63), wxColour(0, 0, 255));

    // A style without shadow takes the object's shadow away.
    style.m_nShadowBlur = style.m_nShadowX = style.m_nShadowY = 0;
    object->m_nShadowBlur = 5;
    EXPECT_EQ(object->GetExtraSpace(), 0);
}

// ---- The inspector rows -----------------------------------------------------------

class BoxShadowRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "rows");
        m_pManager = new wxPropertyGridManager(m_pFrame, wxID_ANY);
        m_pPage = m_pManager->AddPage("Properties");
    }
    void TearDown() override { m_pFrame->Destroy(); }

    wxPGProperty* Row(const wxString& name) { return m_pManager->GetPropertyByName(name); }

    // Edits a row the way the inspector does and lets the object apply it.
    bool Edit(CBriselObject& object, const wxString& name, const wxVariant& value)
    {
        wxPGProperty* row = Row(name);
        if (!row)
            return false;
        row->SetValue(value);
        return object.PropertyApplyShadow(row);
    }

    wxFrame* m_pFrame = nullptr;
    wxPropertyGridManager* m_pManager = nullptr;
    wxPropertyGridPage* m_pPage = nullptr;
};

TEST_F(BoxShadowRows, RowsShowTheObjectsValuesWithTheirLimits)
{
    CBriselObject object;
    object.m_nShadowBlur = 4;
    object.m_nShadowOffsetX = -3;
    object.m_nShadowOffsetY = 9;
    object.m_colShadow = wxColour(10, 20, 30);
    object.ProperyInsertShadow(m_pPage);

    wxPGProperty* category = Row("Shadow");
    ASSERT_NE(category, nullptr);
    EXPECT_TRUE(category->IsCategory());
    EXPECT_EQ(category->GetLabel(), "Shadow");
    EXPECT_EQ(category->GetChildCount(), 4u);

    struct SRow
    {
        const char* name;
        const char* label;
        long value;
        long minimum;
        long maximum;
    };
    const SRow rows[] = {{"ShadowBlur", "Blur", 4, 0, 99},
                         {"ShadowOffsetX", "Offset X", -3, -99, 99},
                         {"ShadowOffsetY", "Offset Y", 9, -99, 99}};
    for (const SRow& r : rows)
    {
        wxPGProperty* row = Row(r.name);
        ASSERT_NE(row, nullptr) << r.name;
        EXPECT_EQ(row->GetLabel(), r.label);
        EXPECT_EQ(row->GetValue().GetLong(), r.value) << r.name;
        EXPECT_EQ(row->GetAttribute(wxPG_ATTR_MIN).GetLong(), r.minimum) << r.name;
        EXPECT_EQ(row->GetAttribute(wxPG_ATTR_MAX).GetLong(), r.maximum) << r.name;
        EXPECT_FALSE(row->GetHelpString().empty()) << r.name;
    }
    wxPGProperty* colour = Row("ShadowColor");
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetLabel(), "Color");
    EXPECT_EQ(colour->GetHelpString(), "Specifies the color of the shadow.");
    wxColour shown;
    shown << colour->GetValue();
    EXPECT_EQ(shown, wxColour(10, 20, 30));
}

TEST_F(BoxShadowRows, EditingOffsetsKeepsTheShadowPictureEditingBlurOrColourRebuildsIt)
{
    CBriselObject object(wxRect(40, 40, 100, 40));
    object.m_nShadowBlur = 4;
    object.ProperyInsertShadow(m_pPage);

    auto render = [&]() { Paint(200, 120, [&](wxDC& dc) { object.DrawBoxShadow(&dc, true); }); };
    render();
    ASSERT_NE(object.m_pBoxShadowBitmap, nullptr);
    EXPECT_TRUE(Edit(object, "ShadowOffsetX", wxVariant(12L)));
    EXPECT_EQ(object.m_nShadowOffsetX, 12);
    EXPECT_NE(object.m_pBoxShadowBitmap, nullptr);
    EXPECT_TRUE(Edit(object, "ShadowOffsetY", wxVariant(-7L)));
    EXPECT_EQ(object.m_nShadowOffsetY, -7);
    EXPECT_NE(object.m_pBoxShadowBitmap, nullptr);

    EXPECT_TRUE(Edit(object, "ShadowBlur", wxVariant(6L)));
    EXPECT_EQ(object.m_nShadowBlur, 6);
    EXPECT_EQ(object.m_pBoxShadowBitmap, nullptr);

    render();
    wxVariant red;
    red << wxColour(255, 0, 0);
    EXPECT_TRUE(Edit(object, "ShadowColor", red));
    EXPECT_EQ(object.m_colShadow, wxColour(255, 0, 0));
    EXPECT_EQ(object.m_pBoxShadowBitmap, nullptr);
}

TEST_F(BoxShadowRows, RowsOfOtherCategoriesAreNotApplied)
{
    CBriselObject object;
    object.ProperyInsertShadow(m_pPage);
    m_pPage->Append(new wxPropertyCategory("Layout", "Layout"));
    wxPGProperty* other = m_pPage->Append(new wxIntProperty("Blur", "LayoutBlur", 3));
    EXPECT_FALSE(object.PropertyApplyShadow(other));
    EXPECT_FALSE(object.PropertyApplyShadow(Row("Shadow")));
    EXPECT_FALSE(object.PropertyApplyShadow(nullptr));
    EXPECT_EQ(object.m_nShadowBlur, 0);
}
