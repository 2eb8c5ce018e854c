// The thumbnail grid: cell layout, hit tests, scrolling, the selection rule
// and keyboard navigation, and the control driven by mouse and keys with its
// events in order.
#include "common/TestHelpers.h"
#include "DestroyWindow.h"

#include "controls/ThumbnailCtrl.h"
#include "controls/ThumbnailGrid.h"

#include <wx/dc.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Builds a grid of count items by the same calls in each test, so the expected numbers rest on one
// setup: a label height of 14 and, unless a test says otherwise, a client area of 400 x 300 in
// single selection. The style goes in first because it can change the cell height, as the type
// label case shows.
CThumbnailGrid Grid(int count, int width = 400, int height = 300, long style = 0)
{
    CThumbnailGrid grid;
    grid.SetStyle(style);
    grid.SetLabelHeight(14);
    grid.SetClientSize(wxSize(width, height));
    grid.SetCount(count);
    return grid;
}

// Turns notifications into one string that keeps their order, so a case can state both what was
// told and when: {3, false}, {7, true} becomes "-3 +7". An empty list gives an empty string.
std::string Notes(const std::vector<std::pair<int, bool>>& notes)
{
    std::string out;
    for (const auto& [item, selected] : notes)
        out += (out.empty() ? "" : " ") + std::string(selected ? "+" : "-") + std::to_string(item);
    return out;
}
} // namespace

TEST(ThumbnailGrid, CellsAreLaidOutSpreadOverTheWidth)
{
    CThumbnailGrid grid = Grid(5);
    EXPECT_EQ(wxSize(170, 204), grid.GetCellSize());
    EXPECT_EQ(2, grid.PerRow());
    wxRect rect;
    ASSERT_TRUE(grid.GetItemRect(3, rect));
    // Item 3 is row 1, column 1. The pitch is the cell plus 5, so y = 5 + 209 = 214. Two columns
    // take 2 x 175 = 350 of the 400 pixels; the 50 left over are shared by three gaps of 16, which
    // puts column 0 at 5 + 16 = 21 and column 1 at 21 + 175 + 16 = 212.
    EXPECT_EQ(wxRect(212, 214, 170, 204), rect);
    ASSERT_TRUE(grid.GetItemRectImage(3, rect));
    EXPECT_EQ(wxRect(222, 234, 150, 150), rect);
    // The valid items are 0 to 4, so the count itself and -1 are both refused by the return value
    // rather than given a rectangle.
    EXPECT_FALSE(grid.GetItemRect(5, rect));
    EXPECT_FALSE(grid.GetItemRect(-1, rect));
    // Scroll range: T / 10 with T = 5 + rows x 209.
    EXPECT_EQ((5 + 3 * 209) / 10, grid.ScrollRange());
    EXPECT_EQ((5 + 3 * 209 - 300) / 10, grid.MaxScroll());

    // The type label reserves a second label height and leaves the picture centred.
    CThumbnailGrid typed = Grid(5, 400, 300, CThumbnailGrid::TypeLabel);
    EXPECT_EQ(wxSize(170, 218), typed.GetCellSize());
    // One item in a wide window sits in the middle; a narrow window still has one column.
    CThumbnailGrid one = Grid(1, 800);
    ASSERT_TRUE(one.GetItemRect(0, rect));
    // A width of 800 has room for four columns, but one item makes one column, and the spare 625
    // pixels are halved to 312 on its left, which gives x = 317.
    EXPECT_EQ(5 + (800 - 175) / 2, rect.x);
    CThumbnailGrid narrow = Grid(3, 100);
    EXPECT_EQ(1, narrow.PerRow());
    EXPECT_TRUE(narrow.GetItemRect(2, rect));
    // Nothing to hit or scroll without items.
    CThumbnailGrid empty = Grid(0);
    EXPECT_EQ(-1, empty.HitTest(wxPoint(50, 50), 0));
    EXPECT_EQ(0, empty.ScrollRange());
}

TEST(ThumbnailGrid, HitTestsFindCellsNotGaps)
{
    CThumbnailGrid grid = Grid(5);
    // Cells cover x 21 to 190 and 212 to 381, and rows start at y 5, 214 and 423. The misses are
    // the left margin, the gap between columns, the gap between rows, the empty place beside item
    // 4, the right margin and a negative x. The scroll is in steps of 10 pixels: with 21, the
    // point at y 20 lies at 210 + 20 = 230, inside row 1, so it finds item 2.
    const struct
    {
        wxPoint point;
        int scroll;
        int item;
    } cases[] = {
        {{30, 20}, 0, 0},   {{300, 20}, 0, 1},  {{300, 300}, 0, 3},   {{30, 430}, 0, 4},
        {{10, 20}, 0, -1},  {{200, 20}, 0, -1}, {{20, 210}, 0, -1},   {{300, 430}, 0, -1},
        {{30, 20}, 21, 2},  {{395, 20}, 0, -1}, {{-5, 20}, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.item, grid.HitTest(c.point, c.scroll)) << c.point.x << "," << c.point.y << " at " << c.scroll;
}

TEST(ThumbnailGrid, SelectionRuleAndItsNotifications)
{
    // One case replays the clicks in before, then makes the click under test. Only that last
    // click's notifications are compared, while selection is the state left by the whole sequence.
    struct Case
    {
        const char* what;
        long style;
        std::vector<std::pair<int, int>> before;  // (item, modifiers) clicks first
        int item;
        int modifiers;
        std::string notes;
        // Compared in the order the items were selected, not sorted: a shift-click upwards from 5
        // to 2 is expected as 5, 4, 3, 2.
        std::vector<int> selection;
    };
    const int shift = CThumbnailGrid::ModShift, control = CThumbnailGrid::ModControl;
    const long multi = CThumbnailGrid::MultiSelect;
    // Notifications are not simply the difference between two selections. A click on the sole
    // selected item tells "+3" again with no "-3" before it, and a range tells its anchor again.
    // When a range shrinks from 2..6 to 2..4, items 5 and 6 leave the selection without a "-".
    const std::vector<Case> cases = {
        {"a plain click moves the selection", 0, {{3, 0}}, 7, 0, "-3 +7", {7}},
        {"a click on the only selected item", 0, {{3, 0}}, 3, 0, "+3", {3}},
        {"single selection ignores control", 0, {{3, 0}}, 7, control, "-3 +7", {7}},
        {"single selection ignores shift", 0, {{3, 0}}, 7, shift, "-3 +7", {7}},
        {"control adds in multi selection", multi, {{3, 0}}, 7, control, "+7", {3, 7}},
        {"control on a selected item removes it", multi, {{3, 0}, {7, control}}, 3, control, "-3", {7}},
        {"shift selects the range from the anchor", multi, {{2, 0}}, 5, shift, "+2 +3 +4 +5", {2, 3, 4, 5}},
        {"shift downwards", multi, {{5, 0}}, 2, shift, "+5 +4 +3 +2", {5, 4, 3, 2}},
        {"shift keeps the anchor, losers are not told", multi, {{2, 0}, {6, shift}}, 4, shift, "+2 +3 +4", {2, 3, 4}},
        {"shift without an anchor selects one", multi, {}, 4, shift, "+4", {4}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new grid for each case keeps the selection and the anchor of one case out of the next.
        CThumbnailGrid grid = Grid(9, 400, 300, c.style);
        for (const auto& [item, modifiers] : c.before)
            grid.DoSelection(item, modifiers);
        EXPECT_EQ(c.notes, Notes(grid.DoSelection(c.item, c.modifiers)));
        EXPECT_EQ(c.selection, grid.GetSelections());
    }
    // A control-click on a selected item still makes it focus, anchor and last selection.
    CThumbnailGrid grid = Grid(9, 400, 300, multi);
    grid.DoSelection(3, 0);
    grid.DoSelection(7, control);
    // Item 3 has just left the selection, which now holds 7 alone, yet the three numbers below
    // still name it. Code that reads them must not take them for selected items.
    grid.DoSelection(3, control);
    EXPECT_EQ(3, grid.GetFocusItem());
    EXPECT_EQ(3, grid.GetAnchor());
    EXPECT_EQ(3, grid.GetLastSelection());
}

TEST(ThumbnailGrid, NavigationKeysStopAtTheEdges)
{
    // 9 items, 2 per row, one row per page (300 / 209).
    struct Case
    {
        int from;
        int key;
        int target;
    };
    // The rows are 0-1, 2-3, 4-5, 6-7 and 8. Arrow keys that would leave the grid do nothing: Down
    // from 7 would be 9, so the target is -1. Page keys are held at the ends instead: Page Down
    // from 7 gives 8, and Page Up from 1 gives 0.
    const Case cases[] = {
        {0, WXK_LEFT, -1},  {8, WXK_RIGHT, -1}, {1, WXK_UP, -1},      {8, WXK_DOWN, -1},   {7, WXK_DOWN, -1},
        {4, WXK_LEFT, 3},   {4, WXK_RIGHT, 5},  {4, WXK_UP, 2},       {4, WXK_DOWN, 6},    {4, WXK_HOME, 0},
        {4, WXK_END, 8},    {1, WXK_PAGEUP, 0}, {7, WXK_PAGEDOWN, 8}, {4, WXK_PAGEDOWN, 6}, {4, 'a', -1},
    };
    for (const Case& c : cases)
    {
        CThumbnailGrid grid = Grid(9);
        grid.DoSelection(c.from, 0);
        // Neither an item nor the -1 for no move, so a call that left target unwritten would fail
        // the comparison below.
        int target = -2;
        std::vector<std::pair<int, bool>> notes;
        // True even for the letter and for moves stopped at an edge; the return value does not
        // tell whether the selection moved, target does.
        EXPECT_TRUE(grid.Navigate(c.key, 0, 0, target, notes));
        EXPECT_EQ(c.target, target) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(c.target >= 0 ? c.target : c.from, grid.GetSelection());
    }
    CThumbnailGrid fresh = Grid(9);
    int target = -2;
    std::vector<std::pair<int, bool>> notes;
    // End would lead to item 8 if there were a current item. Without one the key merely picks the
    // starting point, whichever key it is of those tried here.
    EXPECT_TRUE(fresh.Navigate(WXK_END, 0, 0, target, notes));
    EXPECT_EQ(0, target) << "with nothing current the first item is selected";
    CThumbnailGrid empty = Grid(0);
    EXPECT_FALSE(empty.Navigate(WXK_DOWN, 0, 0, target, notes));
}

TEST(ThumbnailGrid, ItemsComingAndGoingMoveTheSelection)
{
    CThumbnailGrid grid = Grid(6, 400, 300, CThumbnailGrid::MultiSelect);
    grid.DoSelection(1, 0);
    grid.DoSelection(4, CThumbnailGrid::ModControl);
    // The count is changed before Inserted or Deleted is called, so the grid already knows its new
    // size when it renumbers the selection. Here 4 lies behind the new item 2 and becomes 5, while
    // 1 stays.
    grid.SetCount(7);
    grid.Inserted(2);
    EXPECT_EQ((std::vector<int>{1, 5}), grid.GetSelections());
    EXPECT_EQ(-1, grid.GetFocusItem());
    // Two control-clicks cancel out for the selection: the first removes 5, the second adds it
    // again. What remains is the focus on 5, which the insertion had cleared.
    grid.DoSelection(5, CThumbnailGrid::ModControl);
    grid.DoSelection(5, CThumbnailGrid::ModControl);
    EXPECT_EQ(5, grid.GetFocusItem());
    grid.SetCount(6);
    // The selection and the focus are treated differently. The selected items 1 and 5 become 0 and
    // 4, but the focus keeps the number 5, still valid among six items. After the next deletion
    // there are five, and 5 is past the end.
    grid.Deleted(0);
    EXPECT_EQ((std::vector<int>{0, 4}), grid.GetSelections());
    EXPECT_EQ(5, grid.GetFocusItem()) << "the number stays and names the next item";
    grid.SetCount(5);
    grid.Deleted(2);
    EXPECT_EQ(-1, grid.GetFocusItem()) << "a number past the end names nothing";
    grid.SelectAll();
    EXPECT_EQ(4, grid.GetFocusItem());
    EXPECT_EQ(5u, grid.GetSelections().size());
}

namespace
{
// A template's picture, as the template choosers draw theirs: a page with a
// frame that shows the selection.
class PictureItem : public wxThumbnailItem
{
public:
    using wxThumbnailItem::wxThumbnailItem;
    // The control passes the selection in as a bit of state, so the item keeps no selection of its
    // own and the frame colour is picked anew at each draw.
    bool Draw(wxDC& dc, wxThumbnailCtrl*, const wxRect& imageRect, int state) override
    {
        dc.SetPen(wxPen((state & wxTHUMBNAIL_STATE_SELECTED) ? wxColour(255, 200, 0) : wxColour(90, 90, 90), 3));
        dc.SetBrush(wxBrush(wxColour(230, 230, 230)));
        dc.DrawRectangle(imageRect);
        dc.SetBrush(wxBrush(wxColour(52, 101, 164)));
        // Without a pen the title band gets no outline; with the one set above it would carry a
        // second selection frame inside the picture.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(imageRect.x + 10, imageRect.y + 10, imageRect.width - 20, 24);
        return true;
    }
};

// Puts a real control in a shown frame and records its events as strings such as "selected 3", in
// the order they arrive. The tests drive it through Click and Key and compare the whole record.
class ThumbnailWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Templates", wxDefaultPosition, wxSize(440, 360));
        // A frame stretches its single child over its client area. The panel takes that
        // stretching, so the control keeps the size given to it.
        auto* panel = new wxPanel(frame);
        ctrl = new wxThumbnailCtrl(panel, wxID_ANY, wxPoint(0, 0), wxSize(400, 300),
                                   wxVSCROLL | wxBORDER_NONE | wxTHUMBNAIL_MULTI_SELECT | wxTHUMBNAIL_NAME_LABEL);
        const std::vector<std::pair<wxEventTypeTag<wxThumbnailEvent>, const char*>> types = {
            {wxEVT_COMMAND_THUMBNAIL_ITEM_SELECTED, "selected"},
            {wxEVT_COMMAND_THUMBNAIL_ITEM_DESELECTED, "deselected"},
            {wxEVT_COMMAND_THUMBNAIL_LEFT_CLICK, "click"},
            {wxEVT_COMMAND_THUMBNAIL_RIGHT_CLICK, "right"},
            {wxEVT_COMMAND_THUMBNAIL_RETURN, "return"},
            {wxEVT_COMMAND_THUMBNAIL_LEFT_DCLICK, "double"}};
        for (const auto& [type, name] : types)
        {
            // A structured binding cannot be captured by a lambda in C++17, so the pointer is
            // copied first. It points to a string literal and stays valid for as long as the
            // handler is bound.
            const char* label = name;
            ctrl->Bind(type, [this, label](wxThumbnailEvent& event) {
                events.push_back(wxString::Format("%s %d", label, event.GetItemIndex()));
            });
        }
        ctrl->Freeze();
        for (const char* name : {"Business.wtpl", "Portfolio.wtpl", "Blog.wtpl", "Shop.wtpl", "Photo.wtpl"})
            ctrl->Append(new PictureItem(wxString("/templates/") + name));
        ctrl->Thaw();
        frame->Show();
        frame->Update();
    }
    void TearDown() override { DestroyNow(frame); }

    // Sends the event directly to the control's handler, so its consequences are already in events
    // when this returns. The rectangle is asked for after the scrolling, and the point 20 pixels
    // in from its corner lies within the 170 pixel wide cell.
    void Click(wxEventType type, int item, bool control = false, bool shift = false)
    {
        // The user scrolls the item into view first.
        ctrl->EnsureVisible(item);
        wxRect rect;
        ASSERT_TRUE(ctrl->GetItemRect(item, rect));
        wxMouseEvent event(type);
        event.SetPosition(rect.GetPosition() + wxPoint(20, 20));
        event.SetControlDown(control);
        event.SetShiftDown(shift);
        event.SetEventObject(ctrl);
        ctrl->GetEventHandler()->ProcessEvent(event);
    }
    void Key(int code)
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = code;
        event.SetEventObject(ctrl);
        ctrl->GetEventHandler()->ProcessEvent(event);
    }

    wxFrame* frame = nullptr;
    wxThumbnailCtrl* ctrl = nullptr;
    std::vector<wxString> events;
};
} // namespace

TEST_F(ThumbnailWindow, ClicksAndKeysSendTheirEventsInOrder)
{
    // The selection goes {1}, {3}, {3, 0}, {0}. The right click then moves the focus to 2 without
    // selecting it, Return reports -1 rather than an item, and the double click on 4 changes
    // neither selection nor focus.
    Click(wxEVT_LEFT_DOWN, 1);
    Click(wxEVT_LEFT_DOWN, 3);
    Click(wxEVT_LEFT_DOWN, 0, true);
    Click(wxEVT_LEFT_DOWN, 3, true);
    Click(wxEVT_RIGHT_DOWN, 2);
    Key(WXK_RETURN);
    Click(wxEVT_LEFT_DCLICK, 4);
    EXPECT_EQ((std::vector<wxString>{"selected 1", "click 1", "deselected 1", "selected 3", "click 3", "selected 0", "click 0", "deselected 3",
                                     "click 3", "right 2", "return -1", "double 4"}),
              events);
    EXPECT_EQ((std::vector<int>{0}), ctrl->GetSelections());
    EXPECT_EQ(2, ctrl->GetFocusItem());
    events.clear();

    // From the focus item 2, Down moves a row; Shift-click extends from the anchor.
    Key(WXK_DOWN);
    Click(wxEVT_LEFT_DOWN, 1, false, true);
    // Down from 2 selects 4, two items to a row, and makes it the anchor. The shift-click on 1
    // then runs from 4 back to 1 and tells 4 a second time; the click event follows the selection
    // events.
    EXPECT_EQ((std::vector<wxString>{"deselected 0", "selected 4", "selected 4", "selected 3", "selected 2", "selected 1",
                                     "click 1"}),
              events);
    EXPECT_EQ((std::vector<int>{4, 3, 2, 1}), ctrl->GetSelections());
    events.clear();
    ctrl->SelectAll();
    EXPECT_TRUE(events.empty()) << "selecting all sends nothing";
    ctrl->Refresh();
    ctrl->Update();
    testutil::SaveScreenshot(frame, "controls", "thumbnail-grid");
}
