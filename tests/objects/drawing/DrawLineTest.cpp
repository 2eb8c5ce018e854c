// The drawn line as the project keeps it and the page shows it: its record
// through the real page archive, its end points under moves, resizes and
// handle drags, and its published picture with the heads' margin.
#include "common/TestHelpers.h"
#include "model/BriselDoc.h"
#include "objects/drawing/DrawLine.h"
#include "tests/objects/ObjectTestPage.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/mstream.h>

#include <memory>

namespace
{
// Takes the bytes of the whole page, so comparing two results covers every value that Store
// writes.
std::vector<unsigned char> PageRecord(CBriselPage& page)
{
    wxMemoryOutputStream stream;
    page.Store(&stream);
    return testutil::StreamBytes(stream);
}
} // namespace

TEST(DrawLine, RecordRoundTripsAndCopiesKeepTheEnds)
{
    objecttest::CTestPage stored;
    stored.item.m_Page.m_pUndoDoc = &stored.doc;
    // The box counts both end pixels: the line ends at 10 + 101 - 1 = 110 and 20 + 31 - 1 = 50.
    CDrawLine* line = stored.Add(new CDrawLine(wxRect(10, 20, 101, 31)), 1);
    line->m_strID = "Line1";
    line->m_nLineSize = 3;
    line->m_nLineStyle = 2;
    line->m_strAlternateText = "An \"arrow\"";
    // The two heads get different styles and sizes, so a start value read into an end field would
    // be noticed.
    line->m_nArrowStart = 2;
    line->m_nArrowEnd = 6;
    line->m_nArrowStartSize = 5;
    line->m_nArrowEndSize = 7;
    line->m_strUniqueName = "img0002.png";
    line->m_strLink = "contact.html";
    line->m_strLinkTarget = "_blank";
    line->m_strAnchorHTML = "data-x=\"1\"";
    line->m_strLinkTitle = "Write";
    line->m_colFill = wxColour(200, 10, 10);
    EXPECT_EQ(line->m_ptStart, wxPoint(10, 20));
    EXPECT_EQ(line->m_ptEnd, wxPoint(110, 50));
    const std::vector<unsigned char> first = PageRecord(stored.item.m_Page);

    // A second page with its own document: nothing but the bytes passes from the first line to
    // this one.
    objecttest::CTestPage loaded;
    loaded.item.m_Page.m_pUndoDoc = &loaded.doc;
    wxMemoryOutputStream stream;
    stream.Write(first.data(), first.size());
    loaded.item.m_Page.Load(&stream);
    ASSERT_EQ(loaded.item.m_Page.m_arrObjects.size(), 1u);
    // The page holds its objects by their base class. An object of another class gives null here,
    // and the test stops before using it.
    CDrawLine* back = dynamic_cast<CDrawLine*>(loaded.item.m_Page.m_arrObjects[0]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_ptStart, wxPoint(10, 20));
    EXPECT_EQ(back->m_ptEnd, wxPoint(110, 50));
    EXPECT_EQ(back->m_nArrowEnd, 6);
    EXPECT_EQ(back->m_nArrowEndSize, 7);
    EXPECT_EQ(back->m_strLink, "contact.html");
    EXPECT_EQ(back->m_strLinkTitle, "Write");
    EXPECT_EQ(back->m_strAnchorHTML, "data-x=\"1\"");
    EXPECT_EQ(back->m_colFill, wxColour(200, 10, 10));
    // Also covers the fields not checked by name above, such as the line style and the start's
    // head.
    EXPECT_TRUE(PageRecord(loaded.item.m_Page) == first) << "a record read back is written the same";

    // The clone is put on no page, so the test owns it and has to free it.
    std::unique_ptr<CBriselObject> copy(back->Clone(nullptr, nullptr));
    CDrawLine* clone = dynamic_cast<CDrawLine*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->m_ptEnd, back->m_ptEnd);
    EXPECT_EQ(clone->m_strLink, "contact.html");
    EXPECT_TRUE(clone->m_strUniqueName.empty()) << "a copy publishes its own picture";
}

TEST(DrawLine, EndsFollowMovesResizesAndHandles)
{
    objecttest::CTestPage page;
    // Starts as an empty box at the origin, as a line does before its end is dragged out.
    CDrawLine* line = page.Add(new CDrawLine(wxRect(0, 0, 0, 0)), 1);
    line->MoveHandleTo(5, wxPoint(100, 50), objecttest::FakeView());
    EXPECT_EQ(line->m_ptStart, wxPoint(0, 0));
    EXPECT_EQ(line->m_ptEnd, wxPoint(100, 50));
    // Both end pixels lie inside the box, so an end at (100, 50) makes it 101 x 51.
    EXPECT_EQ(line->m_rect, wxRect(0, 0, 101, 51));
    // The end is dragged as handle 5 and the start as handle 1, while GetHandle gives the end for
    // 2 and the start for 3. Don't take a number from one call over to the other.
    EXPECT_EQ(line->GetHandle(2), wxPoint(100, 50));
    EXPECT_EQ(line->GetHandle(3), wxPoint(0, 0));

    // A move takes both ends along.
    line->MoveTo(wxRect(10, 5, 101, 51), objecttest::FakeView());
    EXPECT_EQ(line->m_ptStart, wxPoint(10, 5));
    EXPECT_EQ(line->m_ptEnd, wxPoint(110, 55));
    // A resize lays the ends into the new box, so the picture shows the whole line.
    line->m_bAssetsModified = false;
    line->MoveTo(wxRect(10, 5, 201, 101), objecttest::FakeView());
    // The start stays in the box's corner; the end goes to 10 + 201 - 1 = 210 and 5 + 101 - 1 =
    // 105.
    EXPECT_EQ(line->m_ptStart, wxPoint(10, 5));
    EXPECT_EQ(line->m_ptEnd, wxPoint(210, 105));
    // The flag was cleared just before the resize, so it is MoveTo that set it: another size needs
    // another picture.
    EXPECT_TRUE(line->m_bAssetsModified);
    // Past the page's edge: refused.
    line->MoveTo(wxRect(-1, 5, 201, 101), objecttest::FakeView());
    // The size asked for was the one the line already had, so the x still being 10 is what shows
    // the refusal.
    EXPECT_EQ(line->m_rect, wxRect(10, 5, 201, 101));
    // Dragging the start over the end: the box follows, the ends stay put.
    line->MoveHandleTo(1, wxPoint(300, 200), objecttest::FakeView());
    EXPECT_EQ(line->m_ptStart, wxPoint(300, 200));
    // The end is now the upper left corner. The width is 300 - 210 + 1 = 91, the height 200 - 105
    // + 1 = 96.
    EXPECT_EQ(line->m_rect, wxRect(210, 105, 91, 96));
}

TEST(DrawLine, PublishedPictureHasRoomForTheHeads)
{
    testutil::CTempDir folder;
    objecttest::CTestPage page;
    CDrawLine* line = page.Add(new CDrawLine(wxRect(20, 30, 101, 1)), 1);
    line->m_strID = "Line1";
    line->m_nArrowEnd = 1;
    line->m_colFill = wxColour(200, 0, 0);
    // The heads get a margin of 8 pixels: 20 - 8 = 12 and 30 - 8 = 22. The size returned here is
    // still that of the line's box; the markup below adds the margin on both sides, 101 + 16 = 117
    // and 1 + 16 = 17.
    EXPECT_EQ(line->GetPosition(), wxRect(12, 22, 101, 1));
    const wxString html = line->GetHTMLCode(true);
    EXPECT_TRUE(html.Contains("style=\"border-width:0;width:117px;height:17px;\"")) << html;
    EXPECT_TRUE(html.StartsWith("<img src=\"")) << "no link, no events: no anchor";
    wxString target = folder.Path();
    ASSERT_TRUE(line->CopyObjectSpecificFiles(target, false));
    // The 5 skips src=" itself, so the name runs from there to the next quote. Taking it from the
    // markup proves that the page asks for the file that was written.
    const int src = html.Find("src=\"") + 5;
    const wxString file = html.Mid(src, html.find('"', src) - src);
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(folder.Path() + "/" + file, wxBITMAP_TYPE_PNG)) << file;
    EXPECT_EQ(picture.GetSize(), wxSize(117, 17));
    EXPECT_EQ(picture.GetAlpha(0, 0), 0) << "transparent around the line";
    // With the margin of 8 the line lies in row 8 of the picture, from column 8 to 108. The point
    // (101, 10) is two rows below it, where only the head can have painted.
    EXPECT_GT(picture.GetAlpha(60, 8), 200) << "the line itself";
    EXPECT_EQ(picture.GetRed(60, 8), 200);
    EXPECT_GT(picture.GetAlpha(101, 10), 100) << "the arrow's head is wider than the line";

    // A link wraps the picture; its title replaces the picture's.
    line->m_strLink = "contact.html";
    line->m_strLinkTarget = "_blank";
    line->m_strAlternateText = "Go";
    EXPECT_TRUE(line->GetHTMLCode(true).StartsWith("<a href=\"contact.html\" target=\"_blank\"><img "));
    EXPECT_TRUE(line->GetHTMLCode(true).Contains("title=\"Go\""));
    line->m_strLinkTitle = "Contact us";
    EXPECT_FALSE(line->GetHTMLCode(true).Contains("title=\"Go\""));
    EXPECT_TRUE(line->GetHTMLCode(true).EndsWith("</a>"));
}
