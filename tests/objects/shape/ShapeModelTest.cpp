// The shape as the project keeps it: defaults, the record through the real
// archive of a page, older records, damaged records, copies, names, hatch
// pictures and the outline of every type.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/shape/ShapeTables.h"
#include "objects/shape/WebLine.h"
#include "objects/shape/WebShape.h"
#include "tests/objects/ObjectBaseRecord.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdlib>
#include <functional>
#include <set>

namespace
{
// Goes through the page's own Store, so the tests cover the object list around the shape as well
// as the shape's fields.
std::vector<unsigned char> PageRecord(CBriselPage& page)
{
    wxMemoryOutputStream stream;
    page.Store(&stream);
    return testutil::StreamBytes(stream);
}

// Loads a page record into a fresh page; the objects stay with the page.
void LoadPage(objecttest::CTestPage& into, const std::vector<unsigned char>& record)
{
    // The page gets its document before it reads. Load takes a wxMemoryOutputStream, so the bytes
    // are first written into one; they may be damaged on purpose, and no result is checked here.
    into.item.m_Page.m_pUndoDoc = &into.doc;
    wxMemoryOutputStream stream;
    stream.Write(record.data(), record.size());
    into.item.m_Page.Load(&stream);
}

// Returns a shape that the caller must hand on to a page or delete. The values differ from a new
// shape's defaults, for example 7 star points instead of 10, so a field that is not stored shows
// up as a difference.
CWebShape* EveryFieldSet()
{
    CWebShape* shape = new CWebShape(wxRect(10, 20, 120, 80));
    shape->m_strAnchorHTML = "data-x=\"1\"";
    shape->m_strAlternateText = "A \"quoted\" shape";
    shape->m_strImageName = "img0007.png";
    shape->m_colShapeBorder = wxColour(1, 2, 3);
    shape->m_nShapeBorderWidth = 4;
    shape->m_nBackgroundMode = 3;
    shape->m_nShapeReserved = 9;
    shape->m_nCornerRadius = 33;
    // 13 is 1 + 4 + 8: each corner except the top right one.
    shape->m_nRoundedCorners = 13;
    shape->m_bPNG = false;
    shape->m_nStarRadius = 40;
    shape->m_nStarPoints = 7;
    shape->m_nShapeBorderStyle = 2;
    shape->m_nShapePatternStyle = 47;
    shape->m_bShapeReservedFlag = false;
    // Has to stay 0 here: any legacy format forces m_bPNG on when the record is read, and the
    // false set above would not come back.
    shape->m_nLegacyImageFormat = 0;
    shape->m_nOutputFormat = 1;
    shape->m_strLink = "https://example.com/?a=1&b=2";
    shape->m_strLinkTarget = "_blank";
    shape->m_strText = "Two\nlines";
    shape->m_bBold = shape->m_bItalic = shape->m_bUnderline = true;
    shape->m_bShadow = true;
    shape->m_nShapeShadowBlur = 6;
    shape->m_nShapeShadowOffsetX = -3;
    shape->m_nShapeShadowOffsetY = 5;
    shape->m_nShapeShadowOpacity = 70;
    shape->m_colShapeShadow = wxColour(10, 20, 30);
    shape->m_nShapeOpacity = 60;
    shape->m_colFill = wxColour(200, 100, 50);
    shape->m_colFill2 = wxColour(5, 6, 7);
    shape->m_nGradientStyle = 12;
    shape->m_strGradientName = "Sunset";
    shape->m_strFontFamily = "Verdana";
    shape->m_nFontSize = 14;
    shape->m_colText = wxColour(9, 8, 7);
    // Comes last because SetType builds the outline from the star points and radius as they are at
    // that moment; called earlier, it would draw the star with the default 10 points.
    shape->SetType(56);
    return shape;
}
} // namespace

TEST(ShapeModel, NewShapeHasItsDefaults)
{
    // Both constructors have to give the same defaults, whether or not a rectangle is passed.
    for (CWebShape* shape : {new CWebShape(), new CWebShape(wxRect(5, 5, 50, 50))})
    {
        std::unique_ptr<CWebShape> keep(shape);
        EXPECT_EQ(shape->m_nShapeType, 0);
        EXPECT_EQ(shape->m_colFill, wxColour(244, 244, 244));
        EXPECT_EQ(shape->m_colShapeBorder, wxColour(187, 187, 187));
        EXPECT_EQ(shape->m_nShapeBorderWidth, 1);
        // 3 is 1 + 2, the two top corners.
        EXPECT_EQ(shape->m_nRoundedCorners, 3);
        EXPECT_EQ(shape->m_nCornerRadius, 20);
        EXPECT_EQ(shape->m_nStarPoints, 10);
        EXPECT_EQ(shape->m_nStarRadius, 50);
        EXPECT_TRUE(shape->m_bPNG);
        EXPECT_EQ(shape->m_strFontFamily, "Arial");
        EXPECT_EQ(shape->m_nFontSize, 10);
        EXPECT_EQ(shape->m_colText, wxColour(105, 105, 105));
        // The base's own border stays none, so that breakpoints never take
        // the shape's border off twice.
        EXPECT_EQ(shape->GetBorderWidth(), 0);
        const auto& elements = shape->GetOutline().GetElements();
        // Four corners and the closing element.
        ASSERT_EQ(elements.size(), 5u);
        EXPECT_EQ(elements.back().kind, CShapeOutline::Close);
        // Holds for the 50 by 50 shape as well: the design box does not follow the object's
        // rectangle.
        EXPECT_EQ(shape->m_nDesignWidth, 100);
    }
}

TEST(ShapeModel, RecordRoundTripsThroughThePageArchive)
{
    objecttest::CTestPage stored;
    stored.item.m_Page.m_pUndoDoc = &stored.doc;
    // The page takes the shape over; the pointer stays good for the comparisons as long as the
    // page lives.
    CWebShape* shape = stored.Add(EveryFieldSet(), 1);
    const std::vector<unsigned char> first = PageRecord(stored.item.m_Page);

    objecttest::CTestPage loaded;
    LoadPage(loaded, first);
    ASSERT_EQ(loaded.item.m_Page.m_arrObjects.size(), 1u);
    CWebShape* back = dynamic_cast<CWebShape*>(loaded.item.m_Page.m_arrObjects[0]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_strAnchorHTML, shape->m_strAnchorHTML);
    EXPECT_EQ(back->m_strAlternateText, shape->m_strAlternateText);
    EXPECT_EQ(back->m_colShapeBorder, shape->m_colShapeBorder);
    EXPECT_EQ(back->m_nRoundedCorners, 13);
    EXPECT_FALSE(back->m_bPNG);
    EXPECT_EQ(back->m_nShapeType, 56);
    EXPECT_EQ(back->m_nStarPoints, 7);
    EXPECT_EQ(back->m_strText, "Two\nlines");
    EXPECT_EQ(back->m_nShapeShadowOffsetX, -3);
    EXPECT_EQ(back->m_colShapeShadow, wxColour(10, 20, 30));
    EXPECT_EQ(back->m_strGradientName, "Sunset");
    EXPECT_EQ(back->m_nOutputFormat, 1);
    EXPECT_EQ(back->m_strFontFamily, "Verdana");
    EXPECT_EQ(back->m_colText, wxColour(9, 8, 7));
    // The star must be built again on reading, from the stored type, points and radius.
    EXPECT_EQ(back->GetOutline().GetElements().size(), shape->GetOutline().GetElements().size());
    // Comparing the bytes also covers the fields not compared by name above, such as the hatch
    // style or the reserved values.
    EXPECT_TRUE(PageRecord(loaded.item.m_Page) == first) << "a record read back is written the same";
}

TEST(ShapeModel, LegacyFormatTurnsThePictureFlagOnAndTheRecordEndsWhereItShould)
{
    CBriselDoc doc;
    CWebShape shape;
    // Stored as off together with a legacy format of 2, a pair in which reading has to override
    // the stored flag.
    shape.m_bPNG = false;
    shape.m_nLegacyImageFormat = 2;
    shape.m_strFontFamily = "Verdana";
    shape.m_nOutputFormat = 2;
    wxMemoryOutputStream out;
    {
        // The archive is gone before the bytes are taken from the stream, so nothing it might
        // still hold back is lost.
        wxSerialize ar(out, CBriselDoc::CurrentFileVersion);
        ar.SetUserData(&doc);
        ASSERT_TRUE(shape.Serialize(ar));
        // A marker behind the shape: if reading took one value too many or too few, the number
        // read back would not be 4242.
        int next = 4242;
        ar << next;
    }
    const std::vector<unsigned char> old = testutil::StreamBytes(out);
    wxMemoryInputStream in(old.data(), old.size());
    wxSerialize ar(in, CBriselDoc::CurrentFileVersion);
    ar.SetUserData(&doc);
    CWebShape back;
    ASSERT_TRUE(back.Serialize(ar));
    // The flag is on in a new shape too, but the round trip test shows that a stored false comes
    // back as false when the legacy format is 0. So it is the 2 that turns it on here.
    EXPECT_TRUE(back.m_bPNG) << "a legacy image format forces the picture flag on";
    EXPECT_EQ(back.m_nLegacyImageFormat, 2) << "and is kept";
    EXPECT_EQ(back.m_strFontFamily, "Verdana");
    EXPECT_EQ(back.m_nOutputFormat, 2);
    int next = 0;
    ar >> next;
    EXPECT_EQ(next, 4242) << "the next record starts right after the output format";
}

// There is hardly anything to compare: the test passes when each damaged page can be loaded and
// its objects used without bringing the program down.
TEST(ShapeModel, DamagedRecordsNeverCrash)
{
    objecttest::CTestPage stored;
    stored.item.m_Page.m_pUndoDoc = &stored.doc;
    stored.Add(EveryFieldSet(), 1);
    const std::vector<unsigned char> record = PageRecord(stored.item.m_Page);
    // Silences wxWidgets' log until the end of the test.
    wxLogNull quiet; // the archive reports each damage
    // Every length of the record cut short, and every byte turned over.
    for (size_t cut = 1; cut < record.size(); cut += 3)
    {
        // A fresh page for each cut, at 1, 4, 7 bytes and so on. Whatever objects came out of the
        // shortened record are asked for their HTML, since a half-read shape must still be usable.
        objecttest::CTestPage loaded;
        LoadPage(loaded, std::vector<unsigned char>(record.begin(), record.begin() + cut));
        for (CBriselObject* object : loaded.item.m_Page.m_arrObjects)
            object->GetHTMLCode(false);
    }
    for (size_t at = 0; at < record.size(); at += 2)
    {
        // Copied anew each time, so that just one byte is wrong at once.
        std::vector<unsigned char> damaged = record;
        // Flips all eight bits, so the byte is sure to change: 0x00 becomes 0xFF and 0x38 becomes
        // 0xC7.
        damaged[at] ^= 0xFF;
        objecttest::CTestPage loaded;
        LoadPage(loaded, damaged);
        for (CBriselObject* object : loaded.item.m_Page.m_arrObjects)
        {
            // A flipped byte may leave a type, style or size far out of range that still loads.
            // The CSS and the drawing are where such a value would be used.
            object->GetCSS();
            wxImage image(40, 40);
            wxBitmap bitmap(image);
            wxMemoryDC dc(bitmap);
            object->Draw(&dc);
        }
    }
}

TEST(ShapeModel, CloneKeepsIdentityAndGetsItsOwnPictureName)
{
    objecttest::CTestPage page;
    CWebShape* shape = page.Add(EveryFieldSet(), 3);
    // Clone puts the copy into the page itself, as the object count at the end shows, so the test
    // must not delete it.
    CWebShape* clone = dynamic_cast<CWebShape*>(shape->Clone(&page.doc, &page.item));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->m_nObjectID, shape->m_nObjectID);
    EXPECT_EQ(clone->m_strID, shape->m_strID);
    // The original has a picture name; sharing it would let the two shapes write over each other's
    // published picture.
    EXPECT_TRUE(clone->m_strImageName.empty());
    EXPECT_EQ(clone->m_nStarPoints, 7);
    EXPECT_EQ(clone->m_nShapeType, 56);
    EXPECT_EQ(page.item.m_Page.m_arrObjects.size(), 2u);
}

TEST(ShapeModel, AssetsLinksAndReplace)
{
    CWebShape shape;
    // Neither a picture nor a link is set yet. Below, the background picture and the link to a
    // local file count as one asset each.
    EXPECT_EQ(shape.GetAssetCount(), 0);
    shape.m_strShapeImage = "/tmp/back.png";
    shape.m_strLink = "file:///tmp/docs/a.pdf";
    EXPECT_EQ(shape.GetAssetCount(), 2);
    EXPECT_EQ(shape.GetAssetFileName(0), "/tmp/back.png");
    wxString url = "x";
    // The shape has a single link: what is set through index 3 is read back through index 0.
    shape.SetURL(3, url);
    EXPECT_EQ(shape.GetURL(0), "x");

    shape.m_colFill = wxColour(1, 1, 1);
    shape.m_colShapeBorder = wxColour(1, 1, 1);
    // With 2 the replacement reaches the border and leaves the fill, though both have the colour
    // looked for. With 0, further down, it reaches the fill too.
    shape.ReplaceColor(wxColour(1, 1, 1), wxColour(9, 9, 9), 2);
    EXPECT_EQ(shape.m_colShapeBorder, wxColour(9, 9, 9));
    EXPECT_EQ(shape.m_colFill, wxColour(1, 1, 1));
    shape.ReplaceColor(wxColour(1, 1, 1), wxColour(9, 9, 9), 0);
    EXPECT_EQ(shape.m_colFill, wxColour(9, 9, 9));
    EXPECT_TRUE(shape.m_bAssetsModified);

    // A replace that matches no colour leaves the shape, its published
    // picture included, as it was.
    shape.m_bAssetsModified = false;
    // The fill and border are (9, 9, 9) by now, so (2, 2, 2) matches neither. The flag is cleared
    // first because the replacements above have set it.
    shape.ReplaceColor(wxColour(2, 2, 2), wxColour(7, 7, 7), 0);
    EXPECT_FALSE(shape.m_bAssetsModified);
}

TEST(ShapeNames, NamesAndLookUp)
{
    EXPECT_EQ(CWebShape::GetShapeName(0), "Rectangle");
    EXPECT_EQ(CWebShape::GetShapeName(159), "Flowchart Terminator");
    // 159 is the last type. The numbers just outside the table, 160 and -1, give an empty name
    // instead of reading past it.
    EXPECT_EQ(CWebShape::GetShapeName(160), "");
    EXPECT_EQ(CWebShape::GetShapeName(-1), "");
    EXPECT_EQ(CWebShape::GetShapeName(115), "Left Backet");
    // The lookup ignores case but otherwise needs the name exactly as the table spells it; an
    // unknown name gives -1.
    EXPECT_EQ(CWebShape::FindShape("left backet"), 115);
    EXPECT_EQ(CWebShape::FindShape("nothing"), -1);
    std::set<wxString> names;
    for (const wchar_t* name : CWebShape::g_szShapes)
        names.insert(wxString(name).Lower());
    // The names are put in lower case first, so 160 entries mean that no two differ by case alone,
    // and FindShape can tell each type from the others.
    EXPECT_EQ(names.size(), 160u);
}

TEST(ShapeNames, HatchPicturesTakeTheShapesColours)
{
    CWebShape shape;
    // The fill colour paints the ground of the hatch and m_colFill2 its lines. White and red both
    // have full red, so the green channel is what tells them apart: 255 for white, 0 for red.
    shape.m_colFill = *wxWHITE;
    shape.m_colFill2 = *wxRED;
    wxBitmap bitmap;
    shape.LoadPattern(bitmap, 47);
    ASSERT_TRUE(bitmap.IsOk());
    const wxImage image = bitmap.ConvertToImage();
    ASSERT_EQ(image.GetWidth(), 8);
    for (int x = 0; x < 8; ++x)
    {
        EXPECT_EQ(image.GetRed(x, 0), 255);
        EXPECT_EQ(image.GetGreen(x, 0), 255) << "row 0 is all fill colour";
        EXPECT_EQ(image.GetGreen(x, 4), x == 0 ? 255 : 0) << "row 4: one white pixel, then red, at " << x;
    }
    // The same colours give a plain picture for every style.
    shape.m_colFill2 = *wxWHITE;
    for (int style = 0; style < CWebShape::PatternCount; ++style)
    {
        wxBitmap plain;
        shape.LoadPattern(plain, style);
        const wxImage pixels = plain.ConvertToImage();
        // Walks the 8 by 8 picture row by row: i = 13 is column 5 of row 1. With both colours
        // white, any other value would be a colour the shape never asked for.
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(pixels.GetGreen(i % 8, i / 8), 255) << "style " << style;
    }
}

// ---- Outlines -------------------------------------------------------------------------

TEST(ShapeOutline, EveryTypeHasAFigureInsideItsBox)
{
    // One shape goes through all the types in turn, so SetType also has to clear away the figure
    // of the type before.
    CWebShape shape(wxRect(0, 0, 100, 100));
    for (int type = 0; type < CWebShape::ShapeCount; ++type)
    {
        SCOPED_TRACE(testing::Message() << type << " " << CWebShape::GetShapeName(type));
        shape.SetType(type);
        const CShapeOutline& outline = shape.GetOutline();
        ASSERT_FALSE(outline.IsEmpty());
        const wxRect2DDouble bounds = outline.GetBounds();
        EXPECT_GT(bounds.m_width, 0);
        EXPECT_GT(bounds.m_height, 0);
        // These outlines are in drawn pixels and not in units of the design box, so the limits
        // below do not apply to them.
        if (CWebShape::IsBuiltInPixels(type))
            continue; // built for the drawn size
        // Curves of the path strings may bulge a little past their points;
        // one table point of a bubble is allowed on its box's edge.
        const double slack = shape.m_nDesignWidth == 24 ? 0.6 : 2.5;
        // The allowance is in design units: 0.6 of 24 and 2.5 of 100 are both 2.5 percent of the
        // box.
        EXPECT_GE(bounds.m_x, -slack);
        EXPECT_GE(bounds.m_y, -slack);
        EXPECT_LE(bounds.m_x + bounds.m_width, shape.m_nDesignWidth + slack);
        EXPECT_LE(bounds.m_y + bounds.m_height, shape.m_nDesignHeight + slack);
        // It fills a good part of its box: no figure was drawn for a much
        // smaller or larger box.
        EXPECT_GT(bounds.m_width * bounds.m_height, 0.2 * shape.m_nDesignWidth * shape.m_nDesignHeight);
    }
}

TEST(ShapeOutline, CurveTablesHoldWholeChains)
{
    using namespace shapetables;
// The tables from POLY_BLOB to POLY_SIGN7 hold 3n + 1 points: a start and three more for each
// curve, so 148 is 1 + 3 x 49. One point lost or added would shift all curves after it. The tables
// from POLY_SNOW on are not bound to that rule. The macro needs the real arrays, as sizeof of a
// pointer would give a wrong count, and it prints the table's name on failure.
#define COUNT(table, points) EXPECT_EQ(sizeof(table) / sizeof(table[0]), size_t(points)) << #table
    COUNT(POLY_BLOB, 148); COUNT(POLY_CLOUD, 247); COUNT(POLY_FLAG, 109); COUNT(POLY_FLOWER, 235);
    COUNT(POLY_BUBBLE1a, 43); COUNT(POLY_BUBBLE1b, 22); COUNT(POLY_BUBBLE1c, 31); COUNT(POLY_BUBBLE2, 40);
    COUNT(POLY_BUBBLE3, 109); COUNT(POLY_BUBBLE4d, 31); COUNT(POLY_BUBBLE5, 220); COUNT(POLY_BUBBLE6, 34);
    COUNT(POLY_BUBBLE7, 100); COUNT(POLY_SIGN1, 73); COUNT(POLY_SIGN2, 148); COUNT(POLY_SIGN3, 157);
    COUNT(POLY_SIGN4, 112); COUNT(POLY_SIGN5, 58); COUNT(POLY_SIGN6, 175); COUNT(POLY_SIGN7, 64);
    COUNT(POLY_SNOW, 66); COUNT(POLY_STAR6, 12); COUNT(POLY_STAR10, 20); COUNT(POLY_BLOCKCROSS6, 48);
    COUNT(POLY_EXPLOSION2, 28); COUNT(POLY_ARROWQUAD, 24); COUNT(POLY_BLOCK10, 12);
#undef COUNT
    EXPECT_EQ(kAuthoredPathCount, 44);
}

TEST(ShapeOutline, TurnedTablesAndStars)
{
    CWebShape shape;
    // Reads the outline as it stands at each call. It takes just the first point of an element,
    // which is enough for the straight-sided figures here, and skips Close, which adds no corner.
    auto points = [&shape]() {
        std::vector<wxPoint> list;
        for (const CShapeOutline::SElement& e : shape.GetOutline().GetElements())
            if (e.kind != CShapeOutline::Close)
                list.emplace_back(wxRound(e.points[0].m_x), wxRound(e.points[0].m_y));
        return list;
    };
    shape.SetType(13);
    EXPECT_EQ(points(), (std::vector<wxPoint>{{200, 100}, {0, 200}, {0, 0}})) << "Triangle Right points right";
    shape.SetType(16);
    EXPECT_EQ(points().front(), wxPoint(0, 100)) << "Arrow Left's tip";
    shape.SetType(17);
    EXPECT_EQ(points().front(), wxPoint(100, 0)) << "Arrow Up's tip";

    // SetType corrects values out of range and writes them back into the fields: 2 points become
    // 3, radius 0 becomes 1, and further down 10000 points become 100. Three star points give six
    // corners, an outer and an inner one in turn.
    shape.m_nStarPoints = 2;
    shape.m_nStarRadius = 0;
    shape.SetType(56);
    EXPECT_EQ(shape.m_nStarPoints, 3);
    EXPECT_EQ(shape.m_nStarRadius, 1);
    EXPECT_EQ(points().size(), 6u);
    shape.m_nStarPoints = 10000;
    shape.SetType(92);
    EXPECT_EQ(shape.m_nStarPoints, 100);
    shape.m_nStarPoints = 5;
    shape.m_nStarRadius = 50;
    shape.SetType(56);
    ASSERT_GE(points().size(), 2u);
    // The star is centred at (100, 100) with an outer radius of 100, and its first tip lies
    // straight to the right. The next corner is 36 degrees on at half the radius: 100 + 50 x 0.809
    // is 140 and 100 + 50 x 0.588 is 129.
    EXPECT_EQ(points()[0], wxPoint(200, 100));
    EXPECT_EQ(points()[1], wxPoint(140, 129));

    // One past the last type, and -1 below, must leave an empty outline rather than the star from
    // before; the design box still gets a size.
    shape.SetType(160);
    EXPECT_TRUE(shape.GetOutline().IsEmpty());
    EXPECT_EQ(shape.m_nDesignWidth, 200);
    shape.SetType(-1);
    EXPECT_TRUE(shape.GetOutline().IsEmpty());
    EXPECT_EQ(shape.m_nDesignWidth, 100);

    shape.SetType(134); // "Flowchart Collate"
    const auto& collate = shape.GetOutline().GetElements();
    ASSERT_EQ(collate.size(), 6u);
    EXPECT_EQ(collate.back().kind, CShapeOutline::Close);
    EXPECT_EQ(shape.m_nDesignWidth, 24);
}

TEST(ShapeOutline, RoundedTypesFollowTheDrawnSize)
{
    CWebShape shape;
    // Set before SetType, because the rounded types are built from this rectangle. A radius of 50
    // is more than a box 30 wide can hold, and the figure still has to fill exactly 30 by 300
    // without bulging out.
    shape.m_rectOutline = wxRect(0, 0, 30, 300);
    shape.m_nCornerRadius = 50;
    shape.SetType(1);
    const wxRect2DDouble bounds = shape.GetOutline().GetBounds();
    EXPECT_NEAR(bounds.m_width, 30, 0.01);
    EXPECT_NEAR(bounds.m_height, 300, 0.01);
    shape.m_nRoundedCorners = 0;
    shape.m_rectOutline = wxRect(0, 0, 60, 200);
    shape.SetType(57);
    EXPECT_EQ(shape.GetOutline().GetElements().size(), 6u) << "no corner rounded: a plain rectangle";
}

TEST(ShapeGeometry, HandlesAngleAndExtraSpace)
{
    CWebShape shape(wxRect(10, 20, 101, 51));
    // 0 and 9 are no handles and give (0, 0). Handle 5 sits just inside the lower right corner, at
    // 10 + 101 - 2 = 109 and 20 + 51 - 2 = 69; handle 6 is halfway along the bottom, at 10 + 50 =
    // 60.
    EXPECT_EQ(shape.GetHandle(0), wxPoint(0, 0));
    EXPECT_EQ(shape.GetHandle(9), wxPoint(0, 0));
    EXPECT_EQ(shape.GetHandle(5), wxPoint(109, 69));
    EXPECT_EQ(shape.GetHandle(6), wxPoint(60, 69));
    // Angles are brought into the range from 0 to 359: -90 becomes 270, and two full turns become
    // 0.
    shape.SetAngle(-90);
    EXPECT_EQ(shape.m_nAngle, 270);
    shape.SetAngle(720);
    EXPECT_EQ(shape.m_nAngle, 0);
    // No space is added around the shape until its shadow is switched on.
    EXPECT_EQ(shape.GetExtraSpace(), 0);
    shape.m_bShadow = true;
    shape.m_nShapeShadowBlur = 5;
    EXPECT_EQ(shape.GetExtraSpace(), 8);
}

TEST(ShapeGeometry, TextAreas)
{
    CWebShape shape;
    struct SCase
    {
        int type;
        wxRect rect;
        // The area expected inside the rectangle, as x, y, width and height. For type 12 in 202 by
        // 102 it starts a quarter of the way across and halfway down; type 23 has no room for text
        // and gives an empty rectangle.
        wxRect area;
    } cases[] = {
        {0, {0, 0, 102, 52}, {1, 1, 101, 51}},
        {2, {0, 0, 102, 102}, {17, 17, 67, 67}},
        {12, {0, 0, 202, 102}, {51, 51, 101, 51}},
        {1, {0, 0, 202, 102}, {5, 5, 191, 91}},
        {23, {0, 0, 202, 102}, {0, 0, 0, 0}},
    };
    for (SCase& c : cases)
    {
        // Set without SetType, so the outline is still that of type 0: the text area has to follow
        // from the type number and the rectangle, not from the outline.
        shape.m_nShapeType = c.type;
        EXPECT_EQ(shape.GetRTFTextRect(c.rect), c.area) << c.type;
    }
}

// Records as the program of each file version around the gates wrote them:
// the shape's text settings came with version 188, the line's theme flag
// with 190. Older records leave those values at their defaults, and the
// page goes on reading right after the object.
TEST(ShapeModel, RecordsAtTheVersionGates)
{
    // The numbers lie on both sides of the gates. 188 already has the text settings but not yet
    // the line's theme flag, so the two gates cannot be mistaken for one.
    for (int version : {120, 187, 188, 289, 290, CBriselDoc::CurrentFileVersion})
    {
        SCOPED_TRACE(version);
        CWebShape source;
        source.m_rect = wxRect(5, 6, 70, 80);
        source.m_strID = "Shape3";
        source.SetType(56);
        source.m_nStarPoints = 7;
        source.m_strText = "Hello";
        source.m_strFontFamily = "Verdana";
        source.m_nFontSize = 14;
        source.m_bBold = true;
        source.m_colText = wxColour(9, 8, 7);
        source.m_nOutputFormat = 2;
        source.m_nPaddingTop = 4;
        const bool text = version > 187;
        const std::vector<unsigned char> bytes = testutil::StoreWith([&](wxSerialize& ar) {
            CWebShape& s = source;
            archivetest::WriteBaseAsVersion(ar, s, version);
            // Written field by field and not through Serialize, so that a change to Serialize that
            // breaks old records is caught here. The order and types are those of the stored
            // format and must not be adapted to the class.
            ar << s.m_strImageName << s.m_nShapeType;
            SerializeColor(ar, s.m_colShapeBorder);
            SerializeColor(ar, s.m_colFill2);
            ar << s.m_nGradientStyle << s.m_nShapeBorderWidth << s.m_nBackgroundMode << s.m_nShapeReserved
               << s.m_nCornerRadius;
            ar << wxString(); // no background picture
            ar << s.m_strLink << s.m_strLinkTarget << s.m_strAlternateText << 0 << 0 << 0 << 0;
            ar << s.m_strAnchorHTML << s.m_nShapeShadowOffsetX << s.m_nShapeShadowOffsetY << s.m_nShapeShadowOpacity;
            SerializeColor(ar, s.m_colShapeShadow);
            ar << s.m_bPNG << s.m_bShadow << s.m_nShapeShadowBlur << s.m_nStarRadius << s.m_nStarPoints
               << s.m_nShapeBorderStyle;
            ar << s.m_nShapePatternStyle << s.m_strText << s.m_nShapeOpacity << s.m_nRoundedCorners
               << s.m_nLegacyImageFormat << s.m_strGradientName;
            for (wxColour& colour : s.m_arrReservedColors)
                SerializeColor(ar, colour);
            ar << s.m_bShapeReservedFlag;
            // The output format belongs to this block as well and comes last, so an older record
            // ends before the font.
            if (text)
            {
                ar << s.m_strFontFamily << s.m_nFontSize << s.m_bBold << s.m_bItalic << s.m_bUnderline;
                SerializeColor(ar, s.m_colText);
                ar << s.m_nOutputFormat;
            }
            // The line after it, with its theme flag from version 190 on.
            CWebLine line(wxRect(1, 2, 200, 3));
            line.m_strID = "Line1";
            archivetest::WriteBaseAsVersion(ar, line, version);
            ar << 0;
            if (version >= 190)
                ar << true;
            ar << wxString("next object");
        });
        CWebShape shape;
        CWebLine line;
        wxString next;
        // The version goes in with the bytes, so that Serialize takes the branches for a record of
        // that age.
        ASSERT_TRUE(testutil::LoadWith(bytes, version, [&](wxSerialize& ar) {
            shape.Serialize(ar);
            line.Serialize(ar);
            ar >> next;
        }));
        // Ends up right only if the shape and the line each read exactly as much as was written
        // for this version.
        EXPECT_EQ(next, "next object");
        EXPECT_EQ(shape.m_rect, wxRect(5, 6, 70, 80));
        EXPECT_EQ(shape.m_nShapeType, 56);
        EXPECT_EQ(shape.m_nStarPoints, 7);
        EXPECT_EQ(shape.m_strText, "Hello");
        // Supplies the values an older record must leave alone, so the test need not repeat the
        // defaults.
        const CWebShape fresh;
        EXPECT_EQ(shape.m_strFontFamily, text ? wxString("Verdana") : fresh.m_strFontFamily);
        EXPECT_EQ(shape.m_nFontSize, text ? 14 : fresh.m_nFontSize);
        EXPECT_EQ(shape.m_bBold, text);
        EXPECT_EQ(shape.m_colText, text ? wxColour(9, 8, 7) : fresh.m_colText);
        EXPECT_EQ(shape.m_nOutputFormat, text ? 2 : fresh.m_nOutputFormat);
        // The padding is not among the fields written by hand above; it travels in the base part
        // of the record, which has its own rule for the version.
        EXPECT_EQ(shape.m_nPaddingTop, version >= 188 ? 4 : fresh.m_nPaddingTop);
        EXPECT_EQ(line.m_rect, wxRect(1, 2, 200, 3));
        EXPECT_EQ(line.m_bUseTheme, version >= 190);
        EXPECT_FALSE(shape.GetOutline().GetElements().empty());
    }
}

// A project of shapes and lines in their many settings, kept as a seed of
// the project fuzzer; written again with BRISEL_WRITE_FIXTURES=1 (as it is
// once opened, so that opening and saving it gives the same bytes).
TEST(ShapeModel, ProjectOfShapesAndLinesOpensAndSeedsTheFuzzer)
{
    const wxString seed = testutil::FixturePath("fuzz/project/shapes-and-lines.brs");
    testutil::CTempDir dir;
    wxString error;
    // The variable only has to exist; its value is not looked at.
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        ASSERT_TRUE(made.OnNewDocument());
        CBriselPageItem* item = made.m_arrPageItems.at(0);
        const int types[] = {0, 1, 21, 56, 57, 92, 131, 159};
        int index = 0;
        for (int type : types)
        {
            // Four to a row: index 5 lands at 10 + 1 x 130 = 140 and 10 + 1 x 110 = 120.
            CWebShape* shape = new CWebShape(wxRect(10 + (index % 4) * 130, 10 + (index / 4) * 110, 120, 100));
            made.Add(item, shape);
            shape->SetType(type);
            // The settings are derived from the index, so the same shapes come out each time.
            // Index 5, for example, gets mode 5, gradient 10, pattern 25, output format 2, a
            // shadow with blur 5, an angle of 200 and two lines of text.
            shape->m_nBackgroundMode = index % 6;
            shape->m_nGradientStyle = index * 2;
            shape->m_nShapePatternStyle = index * 5;
            shape->m_nOutputFormat = index % 3;
            shape->m_bShadow = index % 2 == 1;
            shape->m_nShapeShadowBlur = index;
            shape->m_nAngle = index * 40;
            shape->m_strText = index % 2 ? wxString("Two\nlines") : wxString();
            shape->m_strLink = "https://example.com/?a=1&b=2";
            ++index;
        }
        CWebLine* line = new CWebLine(wxRect(10, 300, 400, 3));
        made.Add(item, line);
        CWebLine* themed = new CWebLine(wxRect(10, 320, 400, 3));
        made.Add(item, themed);
        themed->m_bUseTheme = true;
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(seed, error)) << error;
    }
    // From here on the test runs with or without the rewriting, on the seed as it lies in the
    // fixtures.
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(seed, error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    int shapes = 0, lines = 0;
    for (CBriselObject* object : doc.m_arrPageItems[0]->m_Page.m_arrObjects)
    {
        // The comparison counts as 1 or 0. The totals must match the eight types and two lines put
        // in when the seed is written.
        shapes += wxDynamicCast(object, CWebShape) != nullptr;
        lines += wxDynamicCast(object, CWebLine) != nullptr;
    }
    EXPECT_EQ(shapes, 8);
    EXPECT_EQ(lines, 2);
    ASSERT_TRUE(doc.SaveProject(dir.File("again.brs"), error)) << error;
    // Holds because the seed was itself saved from an opened project, so a second opening has
    // nothing left to settle.
    EXPECT_TRUE(testutil::FileBytes(seed) == testutil::FileBytes(dir.File("again.brs")))
        << "opened and saved, the project is the same";
}
