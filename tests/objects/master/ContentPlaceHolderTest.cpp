// The content placeholder: its record, its copy, its canvas look and the
// border style its wrapper is published with.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "objects/ObjectTestPage.h"
#include "objects/master/WebContentPlaceHolder.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>

namespace
{
wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

wxImage Drawn(CWebContentPlaceHolder& placeholder, int width, int height)
{
    wxBitmap bitmap(width, height, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    placeholder.Draw(&dc);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}
} // namespace

TEST(ContentPlaceHolder, NewPlaceholderIsAWhiteSolidBoxWithoutBorder)
{
    CWebContentPlaceHolder placeholder;
    EXPECT_EQ(placeholder.GetName(), "ContentPlaceHolder");
    EXPECT_EQ(placeholder.m_nFillType, FillSolid);
    EXPECT_EQ(placeholder.m_colFill, *wxWHITE);
    EXPECT_EQ(placeholder.m_nBorderWidth, 0);
    EXPECT_EQ(placeholder.m_nBorderStyle, 2);
    EXPECT_EQ(placeholder.GetCssBorderStyle(), 3) << "solid";
    EXPECT_EQ(placeholder.m_nHorizontalAlign, 0);
    EXPECT_FALSE(placeholder.UseDIV());
    EXPECT_EQ(placeholder.GetHTMLCode(false), "");
}

// The overflow, the border and the picture settings are kept, stored after
// the common part as the placeholder's own items.
TEST(ContentPlaceHolder, RecordKeepsOverflowBorderAndPicture)
{
    objecttest::CTestPage page;
    auto* placeholder = page.Add(new CWebContentPlaceHolder(wxRect(10, 20, 300, 200)), 1);
    placeholder->m_nOverflowMode = 2;
    placeholder->m_colBorder = wxColour(1, 2, 3);
    placeholder->m_colFill = wxColour(4, 5, 6);
    placeholder->m_nBorderWidth = 3;
    placeholder->m_nBorderStyle = 6;
    placeholder->m_strBackgroundImage = "/pictures/back.png";
    placeholder->m_nImageRepeat = 3;
    placeholder->m_nImageHorizontalPos = 2;
    placeholder->m_nImageVerticalPos = 1;
    placeholder->m_nFillType = FillImage;
    const std::vector<unsigned char> bytes = testutil::StoreRecord(*placeholder);
    // Eight items of its own after the common part.
    const std::string types = testutil::ArchiveItemTypes(bytes);
    EXPECT_EQ(types.substr(types.size() - 8 - 2 * 3), "i" + testutil::ColourItems() + testutil::ColourItems() + "isiii");
    CWebContentPlaceHolder read;
    ASSERT_TRUE(testutil::LoadRecord(bytes, read));
    EXPECT_EQ(read.m_nOverflowMode, 2);
    EXPECT_EQ(read.m_colBorder, wxColour(1, 2, 3));
    EXPECT_EQ(read.m_colFill, wxColour(4, 5, 6));
    EXPECT_EQ(read.m_nBorderWidth, 3);
    EXPECT_EQ(read.m_nBorderStyle, 6);
    EXPECT_EQ(read.m_strBackgroundImage, "/pictures/back.png");
    EXPECT_EQ(read.m_nImageRepeat, 3);
    EXPECT_EQ(read.m_nImageHorizontalPos, 2);
    EXPECT_EQ(read.m_nImageVerticalPos, 1);
    EXPECT_EQ(read.GetAssetCount(), 1);
    EXPECT_TRUE(testutil::StoreRecord(read) == bytes);

    // A copy is the same record.
    CBriselObject* copy = placeholder->Clone(nullptr, nullptr);
    EXPECT_TRUE(testutil::StoreRecord(*copy) == bytes);
    delete copy;
}

TEST(ContentPlaceHolder, CanvasShowsOutlineOrBorderAndTheCaption)
{
    CWebContentPlaceHolder placeholder;
    placeholder.m_rect = wxRect(0, 0, 160, 60);
    wxImage image = Drawn(placeholder, 160, 60);
    EXPECT_EQ(Pixel(image, 0, 30), wxColour(204, 204, 204)) << "a grey outline without a border";
    EXPECT_EQ(Pixel(image, 3, 3), *wxWHITE);
    bool caption = false;
    for (int x = 5; x < 155; ++x)
        caption = caption || Pixel(image, x, 30) != *wxWHITE;
    EXPECT_TRUE(caption);

    placeholder.m_nBorderWidth = 3;
    placeholder.m_colBorder = wxColour(0, 0, 255);
    image = Drawn(placeholder, 160, 60);
    EXPECT_EQ(Pixel(image, 1, 30), wxColour(0, 0, 255));

    placeholder.m_nBorderWidth = 0;
    placeholder.m_nFillType = FillTransparent;
    image = Drawn(placeholder, 160, 60);
    EXPECT_EQ(Pixel(image, 3, 3), *wxBLACK) << "what lies behind shows through";
}
