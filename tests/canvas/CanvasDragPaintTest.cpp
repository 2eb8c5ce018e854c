// While a selection is dragged the canvas repaints only where the moved
// objects were and where they are: what the window shows after those
// repaints is, pixel for pixel, what a repaint of the whole window shows.
// The moved objects are drawn at their new place, the place they left is
// cleared, and the objects above and below them keep their order.
#include "CanvasFixture.h"
#include "common/PixelDifferences.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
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
