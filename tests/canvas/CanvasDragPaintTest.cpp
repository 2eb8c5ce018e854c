// While a selection is dragged the canvas repaints only where the moved
// objects were and where they are: what the window shows after those
// repaints is, pixel for pixel, what a repaint of the whole window shows.
// The moved objects are drawn at their new place, the place they left is
// cleared, and the objects above and below them keep their order.
#include "CanvasFixture.h"
#include "common/PixelDifferences.h"

#include "objects/blog/WebBlog.h"
#include "objects/image/WebImage.h"
#include "objects/text/WebText.h"

#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
struct SDragCase
{
    const char* name;
    int zoom;
    bool twoApart; // a second object far from the first moves along
    bool grouped;  // the moved objects form a group (one tracker around both)
};
} // namespace

class CanvasDragPaint : public CanvasFixture
{
public:
    static std::string At(const wxImage& image, wxPoint p)
    {
        return Hex(wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y)));
    }
    static std::string Hex(const wxColour& colour) { return colour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString(); }
};

TEST_F(CanvasDragPaint, TheRepaintedDamageShowsWhatAWholeRepaintShows)
{
    const wxColour red(200, 40, 40), yellow(230, 200, 40), grey(120, 120, 120);
    const SDragCase cases[] = {
        {"one object between two others", 100, false, false},
        {"two objects far apart", 100, true, false},
        {"a group of two", 100, true, true},
        {"one object at half size", 50, false, false},
        {"two objects far apart at double size", 200, true, false},
        {"one object at three quarters size", 75, false, false},
        {"two objects far apart at 175 %", 175, true, false},
    };
    // Below a: a wide box; above it: a box that the drag slides under.
    CBriselObject* below = AddBox(wxRect(60, 190, 300, 30), grey);
    CBriselObject* moved = AddBox(wxRect(90, 200, 80, 60), red);
    CBriselObject* above = AddBox(wxRect(200, 190, 60, 90), yellow);
    CBriselObject* far = AddBox(wxRect(360, 40, 70, 50), red);
    // The drawing order is the page's order: below, moved, above.
    const auto order = [this](CBriselObject* o) {
        return std::find(page().m_arrObjects.begin(), page().m_arrObjects.end(), o) - page().m_arrObjects.begin();
    };
    ASSERT_LT(order(below), order(moved));
    ASSERT_LT(order(moved), order(above));
    for (const SDragCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        moved->m_rect = wxRect(90, 200, 80, 60);
        far->m_rect = wxRect(360, 40, 70, 50);
        moved->m_nGroupID = far->m_nGroupID = c.grouped ? 5 : -1;
        view->SetZoomLevel(c.zoom);
        view->Select(nullptr, false);
        canvas()->Refresh();
        canvas()->Update();
        Settle();

        view->Select(moved, false);
        if (c.twoApart && !c.grouped)
            view->Select(far, true);
        ASSERT_EQ(SelectedIds().size(), c.twoApart ? 2u : 1u);
        canvas()->Refresh();
        canvas()->Update();
        Settle();

        // Right and down, a long step and small ones, each painted at once
        // as the window paints while the pointer moves; the button stays down.
        wxPoint at(120, 230);
        Press(at);
        for (const wxPoint step : {wxPoint(100, 30), wxPoint(3, 2), wxPoint(5, 4)})
        {
            at += step;
            MoveTo(at);
            canvas()->Update();
        }
        ASSERT_GT(moved->m_rect.x, 90 + 90);
        EXPECT_EQ(far->m_rect.x != 360, c.twoApart);
        const wxImage painted = Screen();

        // The moved object shows where it is, under the box above it; the
        // place it left shows the page and the box below.
        if (c.zoom == 100)
        {
            ASSERT_EQ(moved->m_rect.GetPosition(), wxPoint(90 + 108, 200 + 36));
            EXPECT_EQ(At(painted, Win(wxPoint(205, 288))), Hex(red)) << "the moved object at its new place";
            EXPECT_EQ(At(painted, Win(wxPoint(230, 250))), Hex(yellow)) << "the box above stays above";
            EXPECT_EQ(At(painted, Win(wxPoint(120, 230))), Hex(*wxWHITE)) << "the place left is cleared";
            EXPECT_EQ(At(painted, Win(wxPoint(130, 210))), Hex(grey)) << "the box below shows where it was covered";
            if (c.twoApart)
            {
                EXPECT_EQ(At(painted, Win(wxPoint(370, 45))), Hex(*wxWHITE)) << "the far place left is cleared";
            }
        }

        canvas()->Refresh();
        canvas()->Update();
        const wxImage whole = Screen();
        int count = 0;
        const std::string where = testutil::PixelDifferences(painted, whole, &count);
        EXPECT_EQ(count, 0) << "first differences at " << where;
        Release(at);
        Settle();
    }
    view->SetZoomLevel(100);
}

// A drag at the zooms between the exact ones over what the toolkit scales:
// a page of a gradient (either way), a photograph, a text with a shadow
// below the dragged text and a text above it. What lies below the drag is
// kept as a picture from its first paint; the repaints of each motion over
// it show what a repaint of the whole window shows.
TEST_F(CanvasDragPaint, ADragOverPicturesTextsAndGradientsShowsWhatAWholeRepaintShows)
{
    for (CBriselObject* box : {a, b, c})
        box->m_bVisible = false;
    testutil::CTempDir folder;
    wxImage photo(300, 220);
    for (int y = 0; y < 220; ++y)
        for (int x = 0; x < 300; ++x)
            photo.SetRGB(x, y, static_cast<unsigned char>(x * 255 / 299),
                         static_cast<unsigned char>(128 + 100 * std::sin(x * 0.21 + y * 0.13)),
                         static_cast<unsigned char>(((x / 3) ^ (y / 3)) & 0xFF));
    const wxString photoFile = folder.File("terrace.png");
    ASSERT_TRUE(photo.SaveFile(photoFile, wxBITMAP_TYPE_PNG));
    // Under it a blog larger than the window, which the window's edges cut.
    CWebBlog* blog = new CWebBlog(wxRect(20, 30, 900, 2600));
    for (int i = 0; i < 8; ++i)
    {
        CBlogItem entry;
        entry.m_strSubject = wxString::Format("From the kitchen, week %d", i + 1);
        entry.m_strText = wxString::Format("The <b>spring menu</b> starts on the %d of May, with <i>wild garlic</i> "
                                           "and the first asparagus.<br><br>Book by phone or at the bar.",
                                           i + 1);
        entry.m_dtDate = wxDateTime(1 + i, wxDateTime::Apr, 2024);
        blog->m_arrItems.Add(entry);
    }
    doc->Add(item, blog);
    blog->m_pView = view;
    CWebImage* image = new CWebImage(wxRect(70, 90, 300, 220));
    image->m_strFileName = photoFile;
    doc->Add(item, image);
    image->m_pView = view;
    auto addText = [this](const wxRect& rect, const wxString& words, bool shadow) {
        CWebText* text = new CWebText(rect);
        text->GetBuffer().AddParagraph(words);
        doc->Add(item, text);
        text->m_pView = view;
        if (shadow)
        {
            text->m_strStyle.clear();
            text->m_nShadowBlur = 6;
            text->m_nShadowOffsetX = 4;
            text->m_nShadowOffsetY = 4;
            text->m_nShadowOpacity = 30;
            text->m_colShadow = *wxBLACK;
            text->DestroyBoxShadow();
        }
        return text;
    };
    addText(wxRect(40, 330, 260, 60), "Lunch from noon, dinner from seven; the terrace opens in May.", true);
    addText(wxRect(95, 80, 300, 70), "Above the window's edge: a text the window cuts in two, with a shadow.", true);
    CWebText* moved = addText(wxRect(100, 120, 180, 50), "Book a table for the weekend", true);
    addText(wxRect(220, 150, 200, 40), "Our chef's menu of the week", false);
    page().m_sizePage = wxSize(1000, 2700);
    page().m_colBackground = wxColour(250, 246, 225);
    page().m_colGradient = wxColour(32, 64, 192);
    page().m_nBackgroundMode = 2;
    for (int direction : {0, 1})
    {
        page().m_nGradientStyle = direction;
        for (int zoom : {33, 66, 75, 110, 175})
        {
            SCOPED_TRACE(std::string(direction == 0 ? "left to right" : "top to bottom") + " at " +
                         std::to_string(zoom));
            moved->m_rect = wxRect(100, 120, 180, 50);
            view->SetZoomLevel(zoom);
            // The window's corner over the photograph and the text below: the
            // window's edge cuts both.
            canvas()->Scroll(90 * zoom / 100, 100 * zoom / 100);
            view->Select(moved, false);
            canvas()->Refresh();
            canvas()->Update();
            Settle();
            wxPoint at(110, 125);
            Press(at);
            for (const wxPoint step : {wxPoint(40, 30), wxPoint(3, 2), wxPoint(7, 5), wxPoint(-11, 9)})
            {
                at += step;
                MoveTo(at);
                canvas()->Update();
            }
            ASSERT_NE(moved->m_rect.GetPosition(), wxPoint(100, 120));
            const wxImage painted = Screen();
            canvas()->Refresh();
            canvas()->Update();
            const wxImage whole = Screen();
            int count = 0;
            const std::string where = testutil::PixelDifferences(painted, whole, &count);
            EXPECT_EQ(count, 0) << "first differences at " << where;
            if (count != 0)
            {
                painted.SaveFile(wxString::Format("%s/artifacts/canvas/drag-%d-%d-painted.png", wxFileName::GetCwd(),
                                                  direction, zoom),
                                 wxBITMAP_TYPE_PNG);
                whole.SaveFile(wxString::Format("%s/artifacts/canvas/drag-%d-%d-whole.png", wxFileName::GetCwd(),
                                                direction, zoom),
                               wxBITMAP_TYPE_PNG);
            }
            Release(at);
            Settle();
        }
    }
    testutil::SaveScreenshot(frame, "canvas", "drag-over-gradient-175");
    view->SetZoomLevel(100);
}
