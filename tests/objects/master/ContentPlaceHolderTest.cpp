// The content placeholder: its record, its copy, its canvas look and the
// border style its wrapper is published with.
#include "common/ArchiveTestHelpers.h"
#include "common/TestHelpers.h"
#include "objects/ObjectTestPage.h"
#include "objects/master/WebContentPlaceHolder.h"
#include "objects/master/WebEmbeddedPage.h"
#include "objects/master/WebInlineFrame.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>

#include <cstdlib>

namespace
{
// Reads only red, green and blue, so the result is opaque and compares equal to the plain wxColour
// values used in the checks.
wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Draws onto a black bitmap, so a pixel that Draw leaves alone reads as black and can be told from
// a white fill. Callers first set m_rect to start at 0,0 with the bitmap's size, which makes image
// positions the same as positions in the box.
wxImage Drawn(CWebContentPlaceHolder& placeholder, int width, int height)
{
    wxBitmap bitmap(width, height, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    placeholder.Draw(&dc);
    // The bitmap has to leave the DC before it is read, because wxWidgets does not promise usable
    // contents while it is still selected.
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
    // The stored style and the CSS style are two scales: a stored 2 is answered as 3 by
    // GetCssBorderStyle. A number from one must not be passed on as the other.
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
    // The border width, border style, fill colour and fill type set here differ from those of a
    // new placeholder, so a load that skipped one of them would not pass by falling back to its
    // default.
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
    // A colour takes four type letters, three more than an ordinary item, so the eight items with
    // their two colours fill 8 + 2 * 3 = 14 letters: 1 + 4 + 4 + 5. Taking them from the end keeps
    // the check independent of how long the common part is.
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
    // Storing the loaded object again also covers what has no check of its own above, such as the
    // fill type.
    EXPECT_TRUE(testutil::StoreRecord(read) == bytes);

    // A copy is the same record.
    CBriselObject* copy = placeholder->Clone(nullptr, nullptr);
    // Comparing records instead of fields means that a stored field forgotten by Clone shows up
    // here, provided it was given a value other than its default above.
    EXPECT_TRUE(testutil::StoreRecord(*copy) == bytes);
    // The copy was not added to the page, so the test owns it and has to delete it.
    delete copy;
}

TEST(ContentPlaceHolder, CanvasShowsOutlineOrBorderAndTheCaption)
{
    CWebContentPlaceHolder placeholder;
    placeholder.m_rect = wxRect(0, 0, 160, 60);
    wxImage image = Drawn(placeholder, 160, 60);
    // x = 0 at half height is the left edge, away from the corners.
    EXPECT_EQ(Pixel(image, 0, 30), wxColour(204, 204, 204)) << "a grey outline without a border";
    EXPECT_EQ(Pixel(image, 3, 3), *wxWHITE);
    bool caption = false;
    // The row at half the height crosses the caption. Starting at 5 and stopping before 155 keeps
    // the outline on both sides from counting as text.
    for (int x = 5; x < 155; ++x)
        caption = caption || Pixel(image, x, 30) != *wxWHITE;
    EXPECT_TRUE(caption);

    placeholder.m_nBorderWidth = 3;
    placeholder.m_colBorder = wxColour(0, 0, 255);
    image = Drawn(placeholder, 160, 60);
    // With a width of 3 the left border covers x = 0 to 2, so x = 1 is its middle column.
    EXPECT_EQ(Pixel(image, 1, 30), wxColour(0, 0, 255));

    // The same object is used again, so the width must go back to 0; otherwise the blue border
    // would reach almost to the pixel checked next.
    placeholder.m_nBorderWidth = 0;
    placeholder.m_nFillType = FillTransparent;
    image = Drawn(placeholder, 160, 60);
    EXPECT_EQ(Pixel(image, 3, 3), *wxBLACK) << "what lies behind shows through";
}

// A project with a master page, its placeholder, inline frames of both
// forms and a master page object, stored under tests/fixtures/fuzz/project
// where it also seeds the fuzzer that opens project files: it opens with
// every field and saves to the very bytes it was read from. Written again
// with BRISEL_WRITE_FIXTURES=1.
TEST(ContentPlaceHolder, ProjectOfMasterKindsOpensAndSavesTheSameBytes)
{
    const wxString path = testutil::FixturePath("fuzz/project/master-kinds.brs");
    testutil::CTempDir dir;
    wxString error;
    // The writing branch only prepares the file. The checks below run in both cases, so a newly
    // written fixture is tested at once.
    if (std::getenv("BRISEL_WRITE_FIXTURES"))
    {
        CBriselDoc made;
        // Builds a page item by hand. The page needs its pointers back to the document and to its
        // item as well as the name, which is kept in both the item and the page.
        auto page = [&made](const wxString& name, int id) {
            auto* item = new CBriselPageItem;
            item->m_strName = name;
            item->m_nPageID = id;
            item->m_Page.m_pDoc = &made;
            item->m_Page.m_pPageItem = item;
            item->m_Page.m_strName = name;
            made.m_arrPageItems.push_back(item);
            return item;
        };
        CBriselPageItem* master = page("master", 0);
        CBriselPageItem* index = page("index", 1);
        // Both master page fields are set on the page that uses the master. The master itself
        // carries no mark and is found by its ID: 0 written with five digits gives page00000.
        index->m_Page.m_bMasterPage = true;
        index->m_Page.m_strMasterPage = "smartlink://page00000";
        auto* placeholder = new CWebContentPlaceHolder(wxRect(10, 100, 500, 300));
        made.Add(master, placeholder);
        placeholder->m_nOverflowMode = 1;
        placeholder->m_nBorderWidth = 2;
        placeholder->m_nBorderStyle = 4;
        placeholder->m_colBorder = wxColour(10, 20, 30);
        placeholder->m_nFillType = FillImage;
        placeholder->m_strBackgroundImage = "https://example.org/back.png";
        placeholder->m_nImageRepeat = 1;
        auto* frame = new CWebInlineFrame(wxRect(10, 10, 300, 150));
        made.Add(index, frame);
        frame->m_strFrameName = "news";
        frame->m_strURL = "smartlink://page00000";
        frame->m_nScrollbars = 1;
        auto* box = new CWebInlineFrame(wxRect(10, 200, 100, 80));
        made.Add(index, box);
        box->m_bLightbox = true;
        box->m_strLightboxTitle = "Map";
        box->m_strLightboxSettings = "cyclic : true";
        box->m_nLightboxWidth = 800;
        auto* shown = new CWebEmbeddedPage(wxRect(400, 10, 100, 100));
        made.Add(index, shown);
        shown->m_strPage = "smartlink://page00000";
        shown->m_bLayer = false;
        ASSERT_TRUE(made.SaveProject(dir.File("made.brs"), error)) << error;
        // The fixture is saved from a document that was itself opened from a file, which is the
        // same path the comparison at the end of the test takes.
        CBriselDoc opened;
        ASSERT_TRUE(opened.OpenProject(dir.File("made.brs"), error)) << error;
        ASSERT_TRUE(opened.SaveProject(path, error)) << error;
    }
    CBriselDoc doc;
    ASSERT_TRUE(doc.OpenProject(path, error)) << error;
    // The counts are asserted, not just expected, because the lines below index into these arrays.
    ASSERT_EQ(doc.m_arrPageItems.size(), 2u);
    const CBriselPage& master = doc.m_arrPageItems[0]->m_Page;
    const CBriselPage& index = doc.m_arrPageItems[1]->m_Page;
    ASSERT_EQ(master.m_arrObjects.size(), 1u);
    ASSERT_EQ(index.m_arrObjects.size(), 3u);
    // wxDynamicCast gives null when the object is of another class, so this also checks that the
    // class was restored from the file.
    auto* placeholder = wxDynamicCast(master.m_arrObjects[0], CWebContentPlaceHolder);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->m_nOverflowMode, 1);
    EXPECT_EQ(placeholder->m_nBorderStyle, 4);
    EXPECT_EQ(placeholder->m_strBackgroundImage, "https://example.org/back.png");
    // Objects keep the order in which they were added: the plain frame is 0, the lightbox frame 1
    // and the embedded page 2.
    auto* box = wxDynamicCast(index.m_arrObjects[1], CWebInlineFrame);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->m_bLightbox);
    EXPECT_EQ(box->m_nLightboxWidth, 800);
    auto* shown = wxDynamicCast(index.m_arrObjects[2], CWebEmbeddedPage);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->m_strPage, "smartlink://page00000");
    EXPECT_FALSE(shown->m_bLayer);
    // The copy goes to the temporary folder so that the fixture stays untouched. The byte
    // comparison also covers fields not checked singly, such as the first frame's name and
    // scrollbars.
    const wxString copy = dir.File("again.brs");
    ASSERT_TRUE(doc.SaveProject(copy, error)) << error;
    EXPECT_TRUE(testutil::FileBytes(copy) == testutil::FileBytes(path)) << "saved to the bytes it was read from";
}
