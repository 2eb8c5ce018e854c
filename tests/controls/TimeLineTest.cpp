// The animation timeline: its time scale at every zoom, dragging bars,
// edges and the label column's edge, and the control driven by the mouse.
#include "common/TestHelpers.h"
#include "DestroyWindow.h"

#include "controls/TimeLineCtrl.h"
#include "controls/TimeLineModel.h"
#include "objects/BriselObject.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

#include <climits>
#include <tuple>
#include <vector>

namespace
{
// The times of one row in milliseconds, as the model reads them through its callback.
struct Values
{
    int delay;
    int duration;
};

// Gives a model that reads its rows through a reference to the caller's vector. The vector must
// therefore outlive the model, and the number of rows is the one at the time of the call. Unless
// told otherwise the zoom is 5, which is 50 pixels per second.
CTimeLineModel Model(std::vector<Values>& rows, int zoom = 5)
{
    CTimeLineModel model;
    model.SetRowValues(
        [&rows](int row, int& delay, int& duration) {
            // False tells the model that there is no such row; the check comes before the vector
            // is indexed.
            if (row < 0 || size_t(row) >= rows.size())
                return false;
            delay = rows[size_t(row)].delay;
            duration = rows[size_t(row)].duration;
            return true;
        },
        int(rows.size()));
    model.SetZoom(zoom);
    model.SetRowHeight(20);
    model.SetLabelWidth(175);
    // Called once the rows can be read, since the longest time is taken from their values.
    model.UpdateMaxTime();
    return model;
}

// A y that lies well inside the row, so a test's result depends on x alone. It is taken from the
// model and follows a change of row height or of the top of the rows.
int RowMiddle(const CTimeLineModel& model, int row)
{
    return model.GetRowTop(row) + model.GetRowHeight() / 2;
}

// Press at from, move through the points, release; what is written.
CTimeLineModel::Commit Drag(CTimeLineModel& model, int row, int fromX, std::vector<int> xs)
{
    const int y = RowMiddle(model, row);
    model.Press(fromX, y);
    for (int x : xs)
        model.Move(x, y);
    return model.Release();
}
} // namespace

TEST(TimeLineModel, TimeScaleAtEveryZoom)
{
    std::vector<Values> rows = {{0, 1000}};
    for (int zoom = 0; zoom <= 10; ++zoom)
    {
        SCOPED_TRACE(zoom);
        CTimeLineModel model = Model(rows, zoom);
        // Zoom 0 would give no width at all by the rule of 10 pixels per step, so it has its own
        // scale of 5 pixels per second.
        const int64_t perSecond = zoom == 0 ? 5 : 10 * zoom;
        // The animation lasts one second, yet the row is 60 seconds wide: that is the shortest
        // time scale. At zoom 5 it comes to 3000 pixels.
        EXPECT_EQ(60 * perSecond, model.GetRowWidth());
        EXPECT_EQ(175, model.GetX(0));
        // Half pixels are dropped: at zoom 0, 1500 ms is 5 x 3 / 2 = 7 pixels after the label
        // column.
        EXPECT_EQ(175 + perSecond * 3 / 2, model.GetX(1500));
        EXPECT_EQ(175 + 60 * perSecond, model.GetX(60000));
        // Positions outside the scale are held at its ends: x 100 lies in the label column and
        // gives 0, and one pixel past the row gives 60000, not a little more.
        EXPECT_EQ(0, model.GetTimeFromX(100));
        EXPECT_EQ(60000, model.GetTimeFromX(175 + 60 * perSecond + 1));
        EXPECT_EQ(30000, model.GetTimeFromX(175 + 30 * perSecond));
    }
}

TEST(TimeLineModel, RulerDensityByZoom)
{
    // Steps of the minor ticks and of the labelled ticks.
    const struct
    {
        int zoom;
        int minor;
        // In each case a label stands at every tenth minor tick. The zooms chosen lie on both
        // sides of the two changes, between 1 and 2 and between 4 and 5.
        int label;
    } cases[] = {{0, 1000, 10000}, {1, 1000, 10000}, {2, 200, 2000}, {4, 200, 2000}, {5, 100, 1000}, {10, 100, 1000}};
    for (const auto& c : cases)
    {
        int minor = 0, label = 0;
        // Looks for the first tick of each kind after 0, which is the step itself. Zero means not
        // found yet, and the search ends as soon as both are known.
        for (int t = 100; t <= 20000 && (!minor || !label); t += 100)
        {
            if (!minor && CTimeLineModel::IsMinorTick(c.zoom, t))
                minor = t;
            if (!label && CTimeLineModel::IsLabelTick(c.zoom, t))
                label = t;
        }
        EXPECT_EQ(c.minor, minor) << "zoom " << c.zoom;
        EXPECT_EQ(c.label, label) << "zoom " << c.zoom;
    }
}

TEST(TimeLineModel, ATenMinuteAnimationAtTheLargestZoomIsPlacedAndDraggedRight)
{
    // 32-bit products of width and time overflow past about 146 s here.
    std::vector<Values> rows = {{540000, 60000}};
    CTimeLineModel model = Model(rows, 10);
    // The scale reaches the end of the last bar, 540 s + 60 s. At 146 s a row is 14600 pixels
    // wide, and 14600 x 146000 = 2131600000 is just below the 32-bit limit; here the product is
    // 60000 x 600000, far above it.
    EXPECT_EQ(600000, model.GetMaxTime());
    EXPECT_EQ(60000, model.GetRowWidth());
    const wxRect bar = model.GetAnimationRect(0, 540000, 60000);
    EXPECT_EQ(175 + 54000, bar.x);
    EXPECT_EQ(6000, bar.width);
    // Drag the bar 1 s (100 px) to the left.
    const CTimeLineModel::Commit commit = Drag(model, 0, bar.x + 3000, {bar.x + 2950, bar.x + 2900});
    ASSERT_TRUE(commit.write);
    EXPECT_TRUE(commit.setDelay);
    EXPECT_FALSE(commit.setDuration);
    EXPECT_EQ(539000, commit.delay);
}

TEST(TimeLineModel, DragsSnapKeepLimitsAndOnlyWriteAfterAMove)
{
    // The duration of 1050 in row 1 is not a multiple of 100 on purpose: if a plain click wrote
    // snapped values, that row would show it.
    std::vector<Values> rows = {{1000, 2000}, {5000, 1050}, {59000, 1000}};
    CTimeLineModel model = Model(rows);  // 50 px per second from x = 175
    // At 50 pixels per second one pixel is 20 ms, so 2000 ms is at 175 + 100 = 275. The division
    // drops the rest, which puts 2570 ms on the pixel of 2560 ms.
    auto x = [](int time) { return 175 + time / 20; };
    struct Case
    {
        const char* what;
        int row;
        int from;
        std::vector<int> moves;
        bool write;
        int delay;
        int duration;
    };
    // Snapping rounds down: the first bar is moved by 28 pixels, 560 ms, and 1560 becomes 1500.
    // The limits depend on what is dragged. Moving a bar keeps its duration and holds it between 0
    // and 60000. The right edge stops 200 ms after the start, the left edge 300 ms before the end,
    // so with an end at 3000 the latest start is 2700.
    const std::vector<Case> cases = {
        {"a bar moves by the pointer, snapped to 100 ms", 0, x(2000), {x(2570)}, true, 1500, 2000},
        {"a bar cannot start before 0", 0, x(2000), {x(0) + 1}, true, 0, 2000},
        {"a bar cannot move past the end", 2, x(59500), {x(60000) + 50}, true, 59000, 1000},
        {"the right edge changes the duration", 0, x(3000), {x(4020)}, true, 1000, 3000},
        {"the right edge leaves at least 200 ms", 0, x(3000), {x(1000)}, true, 1000, 200},
        {"the left edge keeps the end", 0, x(1000), {x(2000)}, true, 2000, 1000},
        {"the left edge leaves at least 300 ms", 0, x(1000), {x(2980)}, true, 2700, 300},
        {"a press and release on a left edge change nothing", 1, x(5000), {}, false, 5000, 1050},
        {"moving back to the start still writes what the drag shows", 0, x(2000), {x(2500), x(2000)}, true, 1000,
         2000},
        {"a press on the label column writes nothing", 0, 50, {60}, false, 1000, 2000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CTimeLineModel fresh = Model(rows);
        const CTimeLineModel::Commit commit = Drag(fresh, c.row, c.from, c.moves);
        EXPECT_EQ(c.write, commit.write);
        // The expected times of such a case are not compared; they merely repeat the values of the
        // row.
        if (!commit.write)
            continue;
        // A commit marks which of the two values it changes. The one left unmarked is read from
        // the row, so a case can state the complete result whichever part was dragged.
        const int delay = commit.setDelay ? commit.delay : rows[size_t(c.row)].delay;
        const int duration = commit.setDuration ? commit.duration : rows[size_t(c.row)].duration;
        EXPECT_EQ(c.delay, delay);
        EXPECT_EQ(c.duration, duration);
    }
}

TEST(TimeLineModel, HitTestsAndDamagedValues)
{
    std::vector<Values> rows = {{1000, 2000}, {-5000, INT_MAX}};
    CTimeLineModel model = Model(rows);
    // Starts as a valid row, so that the -1 below shows that a miss writes the row too.
    int row = 0;
    EXPECT_EQ(CTimeLineModel::Outside, model.HitTest(300, 10, row));
    EXPECT_EQ(-1, row);
    EXPECT_EQ(CTimeLineModel::RowBand, model.HitTest(50, RowMiddle(model, 0), row));
    EXPECT_EQ(0, row);
    // Bar 0 runs from 1000 to 3000 ms, which is x 225 to 325. The right handle is still found 2
    // pixels beyond the bar's end; 275 is its middle, and 1175 is far behind it but still in the
    // row's time area.
    EXPECT_EQ(CTimeLineModel::LeftHandle, model.HitTest(175 + 50, RowMiddle(model, 0), row));
    EXPECT_EQ(CTimeLineModel::RightHandle, model.HitTest(175 + 150 + 2, RowMiddle(model, 0), row));
    EXPECT_EQ(CTimeLineModel::BarBody, model.HitTest(175 + 100, RowMiddle(model, 0), row));
    EXPECT_EQ(CTimeLineModel::TimeArea, model.HitTest(175 + 1000, RowMiddle(model, 0), row));
    EXPECT_EQ(CTimeLineModel::Outside, model.HitTest(300, CTimeLineModel::RowsTop + 2 * model.GetPitch(), row));
    // A negative delay and a huge duration are shown within the first hour.
    int64_t delay = -1, duration = -1;
    // The values shown are held within limits while the row itself keeps its own. Adding to
    // INT_MAX in 32 bits would overflow, so the results are 64 bits wide. The damaged row
    // stretches the scale to its maximum, yet bar 0 above is still found at its usual pixels.
    ASSERT_TRUE(model.GetShownValues(1, delay, duration));
    EXPECT_EQ(0, delay);
    EXPECT_EQ(CTimeLineModel::MaximumShownTime, duration);
    EXPECT_EQ(CTimeLineModel::MaximumShownTime, model.GetMaxTime());
    EXPECT_GT(model.GetAnimationRect(1, delay, duration).width, 0);
}

namespace
{
// Shows a timeline with three rows over two objects: row 0 is "fadeIn", row 1 "pulse" and row 2
// "slideIn". A drag ends in the objects' own animations, which is where the tests look for its
// result.
class TimeLineWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Timeline", wxDefaultPosition, wxSize(700, 260));
        ctrl = new CTimeLineCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(680, 220));
        first.m_strID = "Banner";
        second.m_strID = "Logo";
        for (auto [object, name, delay, duration] :
             {std::tuple<CBriselObject*, const char*, int, int>{&first, "fadeIn", 0, 2000}, {&first, "pulse", 2000, 1500},
              {&second, "slideIn", 500, 3000}})
        {
            CAnimation animation;
            animation.m_strName = name;
            animation.m_nDelay = delay;
            animation.m_nDuration = duration;
            object->m_arrAnimations.Add(animation);
        }
        // The animations are in place before the rows that name them by object and index. The
        // margins and sizes are worked out last, when the rows are known.
        ctrl->Clear();
        ctrl->AddRow(&first, 0);
        ctrl->AddRow(&first, 1);
        ctrl->AddRow(&second, 0);
        ctrl->m_selectedRow = -1;
        ctrl->UpdateMargins();
        ctrl->UpdateSizes();
        ctrl->Bind(wxEVT_COMMAND_TIMELINE_DOUBLECLICK,
                   [this](CTimeLineCtrlEvent& event) { doubleClicks.push_back(event.GetRow()); });
        frame->Show();
        frame->Update();
    }
    void TearDown() override
    {
        // Destroys the control together with its frame while the objects it points to, members of
        // this fixture, still exist.
        DestroyNow(frame);
    }

    void Send(wxEventType type, int x, int y)
    {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(x, y));
        // A move is sent with the button held, as during a drag. The release and the double click
        // are sent with it up.
        event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION;
        event.SetEventObject(ctrl);
        ctrl->GetEventHandler()->ProcessEvent(event);
    }
    // Asks the control's own model, so the positions stay right after the label column has changed
    // its width.
    int X(int time) const { return int(ctrl->GetModel().GetX(time)); }
    int Y(int row) const { return RowMiddle(ctrl->GetModel(), row); }

    CBriselObject first;
    CBriselObject second;
    wxFrame* frame = nullptr;
    CTimeLineCtrl* ctrl = nullptr;
    std::vector<int> doubleClicks;
};
} // namespace

TEST_F(TimeLineWindow, BarEdgeAndSplitterDragsAreWrittenOnRelease)
{
    EXPECT_GE(ctrl->GetModel().GetLabelWidth(), 105);
    testutil::SaveScreenshot(frame, "controls", "timeline");

    // Move the "pulse" bar 1 s later: nothing is written before the release.
    Send(wxEVT_LEFT_DOWN, X(2700), Y(1));
    Send(wxEVT_MOTION, X(3700), Y(1));
    EXPECT_EQ(2000, first.m_arrAnimations[1].m_nDelay);
    Send(wxEVT_LEFT_UP, X(3700), Y(1));
    EXPECT_EQ(3000, first.m_arrAnimations[1].m_nDelay);
    EXPECT_EQ(1, ctrl->m_selectedRow);

    // Right edge of "slideIn" from 3.5 s to 5 s.
    Send(wxEVT_LEFT_DOWN, X(3500), Y(2));
    Send(wxEVT_MOTION, X(5000), Y(2));
    Send(wxEVT_LEFT_UP, X(5000), Y(2));
    EXPECT_EQ(4500, second.m_arrAnimations[0].m_nDuration);
    EXPECT_EQ(500, second.m_arrAnimations[0].m_nDelay);

    // A press and release on a left edge change nothing.
    Send(wxEVT_LEFT_DOWN, X(500), Y(2));
    Send(wxEVT_LEFT_UP, X(500), Y(2));
    EXPECT_EQ(500, second.m_arrAnimations[0].m_nDelay);
    EXPECT_EQ(4500, second.m_arrAnimations[0].m_nDuration);

    // The label column's edge follows the pointer.
    const int edge = ctrl->GetModel().GetLabelWidth();
    // (grabbed in the ruler: on a row, a bar starting at 0 has its handle there)
    Send(wxEVT_LEFT_DOWN, edge, 20);
    Send(wxEVT_MOTION, edge + 40, 20);
    Send(wxEVT_LEFT_UP, edge + 40, 20);
    EXPECT_EQ(edge + 40, ctrl->GetModel().GetLabelWidth());
    testutil::SaveScreenshot(frame, "controls", "timeline-after-drags");
}

TEST_F(TimeLineWindow, LosingTheMouseWritesNothingAndDoubleClicksOnBarsOnlyAreSent)
{
    // The press takes hold of the bar's body and the move carries it 3 s to the right. Had the
    // release below still counted as the end of a drag, the delay would be 3000.
    Send(wxEVT_LEFT_DOWN, X(1000), Y(0));
    Send(wxEVT_MOTION, X(4000), Y(0));
    wxMouseCaptureLostEvent lost(ctrl->GetId());
    // In a real loss the capture is already gone when the event arrives. Since the event is sent
    // by hand here, the capture is given up first to bring the control into the same state.
    if (ctrl->HasCapture())
        ctrl->ReleaseMouse();
    ctrl->GetEventHandler()->ProcessEvent(lost);
    Send(wxEVT_LEFT_UP, X(4000), Y(0));
    EXPECT_EQ(0, first.m_arrAnimations[0].m_nDelay);

    Send(wxEVT_LEFT_DCLICK, X(1000), Y(0));   // bar body
    // "fadeIn" starts at 0, so this point is its left handle and, although it touches the bar,
    // sends nothing.
    Send(wxEVT_LEFT_DCLICK, X(0), Y(0));      // left handle
    Send(wxEVT_LEFT_DCLICK, 20, Y(2));        // label column
    Send(wxEVT_LEFT_DCLICK, X(2000), Y(2));   // bar body of row 2
    Send(wxEVT_LEFT_DCLICK, X(30000), 10);    // ruler
    EXPECT_EQ((std::vector<int>{0, 2}), doubleClicks);
}
