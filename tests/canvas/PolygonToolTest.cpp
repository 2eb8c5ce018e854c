// Drawing polygons on the real canvas, click by click with the real pointer
// and with the canvas's own events, every way a drawing ends (first point,
// double click, Escape, context menu, undo, delete), freehand scribbles, and
// editing the points of a finished polygon: moved, inserted on a side and
// deleted with Ctrl, each one undo step.
#include "CanvasFixture.h"

#include "canvas/PolyTool.h"
#include "objects/drawing/DrawPolygon.h"

#include <wx/uiaction.h>

namespace
{
// Gathers the page's polygons in the order of its object list, the pointers still belonging to the
// page. The result is a separate vector, so a caller may take polygons off the page while looping
// over it. The tests call it anew after an undo or redo instead of keeping an old result.
std::vector<CDrawPolygon*> Polygons(CBriselPage& page)
{
    std::vector<CDrawPolygon*> found;
    for (CBriselObject* object : page.m_arrObjects)
        if (CDrawPolygon* polygon = wxDynamicCast(object, CDrawPolygon))
            found.push_back(polygon);
    return found;
}

// Page points, not window points: Win() converts them before they go into an event or to the
// pointer. They lie far apart, so a click on one can't be taken for a click on another.
const wxPoint P1(500, 300), P2(700, 320), P3(620, 460);
} // namespace

class PolygonTool : public CanvasFixture
{
public:
    // A hover move: the button is up.
    void Hover(wxPoint pagePoint) { Mouse(wxEVT_MOTION, Win(pagePoint), false, false, false); }
    // The move with the button up comes first because a real pointer also arrives before it
    // presses; the tool sees the same order of events here.
    void Click(wxPoint pagePoint)
    {
        Hover(pagePoint);
        Press(pagePoint);
        Release(pagePoint);
    }
    // The order in which wxWidgets reports a double click: down, up, double click, up. The first
    // press and release are therefore an ordinary click at that place.
    void DoubleClick(wxPoint pagePoint)
    {
        Click(pagePoint);
        Mouse(wxEVT_LEFT_DCLICK, Win(pagePoint));
        Release(pagePoint);
    }
    // True only when the polygon tool has no drawing under way, the select tool is current again
    // and the canvas has let go of the mouse. The tool is found under the first polygon id, also
    // after a curve or a scribble was drawn.
    bool ToolIdle()
    {
        auto* tool = dynamic_cast<CPolyTool*>(CBaseTool::FindTool(CBaseTool::FirstPolyToolId));
        return tool && !tool->IsDrawing() && CBaseTool::g_toolType == CBaseTool::SelectToolId &&
               !canvas()->HasCapture();
    }

    // The real pointer on a page point; waits until the pointer is there.
    void PointerTo(wxUIActionSimulator& sim, wxPoint pagePoint)
    {
        const wxPoint screen = canvas()->ClientToScreen(Win(pagePoint));
        sim.MouseMove(screen);
        // The simulated move reaches the program through the window system, so it may not have
        // happened when MouseMove returns. Clicking earlier could land on the previous place.
        WaitFor([&] { return wxGetMousePosition() == screen; });
        Settle();
    }

    // A finished square of four points, selected.
    CDrawPolygon* AddSquare()
    {
        CDrawPolygon* polygon = new CDrawPolygon(wxRect(0, 0, 0, 0));
        doc->Add(item, polygon);
        polygon->m_pView = view;
        for (const wxPoint& p : {wxPoint(500, 300), wxPoint(700, 300), wxPoint(700, 450), wxPoint(500, 450)})
            polygon->AddPoint(p, view);
        polygon->m_colFill = wxColour(250, 200, 60);
        polygon->m_colBorder = wxColour(120, 60, 20);
        polygon->m_nBorderWidth = 2;
        // The baseline is taken only after the points and colours are set, so the undo list holds
        // exactly one entry and every later edit adds to a known count.
        doc->Modify(false);
        page().ClearUndo();
        page().EnsureUndoBaseline();
        view->Select(polygon, false);
        return polygon;
    }
};

TEST_F(PolygonTool, TheRealPointerDrawsAPolygonClosedOnItsFirstPoint)
{
    wxUIActionSimulator sim;
    frame->Raise();
    Settle();
    const std::vector<unsigned char> before = PageBytes();
    // Choosing a tool is just setting this id. The first id draws a plain polygon; the other kinds
    // are the first id plus their kind number.
    CBaseTool::g_toolType = CBaseTool::FirstPolyToolId;
    for (const wxPoint& p : {P1, P2, P3})
    {
        PointerTo(sim, p);
        sim.MouseClick();
        // Waits until the click has been handled: a polygon exists and its last point is no longer
        // the place clicked. The result isn't checked here; a click that never arrived shows up in
        // the assertions below.
        WaitFor([&] { return !Polygons(page()).empty() && Polygons(page())[0]->m_arrPoints.back() != p; });
        // Keep clear of the double-click time between the clicks.
        wxMilliSleep(500);
    }
    ASSERT_EQ(Polygons(page()).size(), 1u);
    EXPECT_TRUE(Polygons(page())[0]->IsEditingPoints()) << "the points are handles while drawing";
    PointerTo(sim, P1);
    sim.MouseClick();
    ASSERT_TRUE(WaitFor([this] { return ToolIdle(); }));
    Settle();
    std::vector<CDrawPolygon*> drawn = Polygons(page());
    ASSERT_EQ(drawn.size(), 1u);
    // The closing click on P1 adds no fourth point.
    EXPECT_EQ(drawn[0]->m_arrPoints, (std::vector<wxPoint>{P1, P2, P3}));
    EXPECT_FALSE(drawn[0]->IsEditingPoints());
    EXPECT_EQ(drawn[0]->m_nPolygonKind, CDrawPolygon::KindPolygon);
    // The points span x 500 to 700 and y 300 to 460, which is 201 by 161 pixels; the rectangle is
    // one pixel larger on each side, giving 499, 299, 203, 163.
    EXPECT_EQ(drawn[0]->m_rect, wxRect(499, 299, 203, 163));
    EXPECT_EQ(page().m_arrUndo.size(), 2u) << "the whole drawing is one step";
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(testutil::SaveScreenshot(frame, "canvas-commands", "polygon-drawn"));

    const std::vector<unsigned char> after = PageBytes();
    Command(ID_UNDO);
    EXPECT_TRUE(Polygons(page()).empty());
    EXPECT_EQ(PageBytes(), before);
    Command(ID_REDO);
    ASSERT_EQ(Polygons(page()).size(), 1u);
    EXPECT_EQ(PageBytes(), after);
}

TEST_F(PolygonTool, TheRealPointerEndsACurveWithADoubleClick)
{
    wxUIActionSimulator sim;
    frame->Raise();
    Settle();
    CBaseTool::g_toolType = CBaseTool::FirstPolyToolId + CDrawPolygon::KindCurve;
    for (const wxPoint& p : {P1, P2})
    {
        PointerTo(sim, p);
        sim.MouseClick();
        WaitFor([&] { return !Polygons(page()).empty() && Polygons(page())[0]->m_arrPoints.back() != p; });
        wxMilliSleep(500);
    }
    PointerTo(sim, P3);
    sim.MouseDblClick();
    ASSERT_TRUE(WaitFor([this] { return ToolIdle(); }));
    Settle();
    std::vector<CDrawPolygon*> drawn = Polygons(page());
    ASSERT_EQ(drawn.size(), 1u);
    // P3 appears once, although the double click pressed there twice.
    EXPECT_EQ(drawn[0]->m_arrPoints, (std::vector<wxPoint>{P1, P2, P3}));
    EXPECT_EQ(drawn[0]->GetName(), "Curve");
    EXPECT_EQ(page().m_arrUndo.size(), 2u);
}

// Every way a drawing can be broken off leaves a consistent page and the
// select tool: what was drawn is kept as one step, or nothing is left.
TEST_F(PolygonTool, EveryWayOfEndingADrawing)
{
    struct SCase
    {
        const char* name;
        std::function<void(PolygonTool&)> end;
        size_t polygons;   // left on the page
        size_t undoSteps;  // after the baseline
    };
    // The last number counts steps on top of the baseline. Undo leaves 1 + 0 = 1 entry, while
    // delete leaves 1 + 2 = 3: the drawing is a step of its own before its removal is another.
    const SCase cases[] = {
        {"a click on the first point", [](PolygonTool& t) { t.Click(P1); }, 1, 1},
        {"a double click", [](PolygonTool& t) { t.DoubleClick(wxPoint(560, 420)); }, 1, 1},
        {"Escape keeps the points drawn", [](PolygonTool& t) { t.Key(WXK_ESCAPE); }, 1, 1},
        {"the context menu keeps the points drawn",
         [](PolygonTool& t) {
             // A context menu event carries screen coordinates, unlike the mouse events, hence the
             // extra conversion.
             wxContextMenuEvent e(wxEVT_CONTEXT_MENU, t.canvas()->GetId(),
                                  t.canvas()->ClientToScreen(t.Win(wxPoint(560, 420))));
             e.SetEventObject(t.canvas());
             t.canvas()->ProcessWindowEvent(e);
         },
         1, 1},
        {"undo takes the drawing back", [](PolygonTool& t) { t.Command(ID_UNDO); }, 0, 0},
        {"delete removes it", [](PolygonTool& t) { t.Key(WXK_DELETE); }, 0, 2},
        {"another page", [](PolygonTool& t) { t.view->SetCurrentPageItem(nullptr); t.view->SetCurrentPageItem(t.item); },
         1, 1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // All cases run on one page, so the polygon left by the case before has to go, and the
        // undo list starts over, or the counts below would add up.
        for (CDrawPolygon* polygon : Polygons(page()))
        {
            doc->Remove(item, polygon);
            polygon->Remove(item);
        }
        page().ClearUndo();
        page().EnsureUndoBaseline();
        CBaseTool::g_toolType = CBaseTool::FirstPolyToolId;
        Click(P1);
        Click(P2);
        Click(P3);
        Hover(wxPoint(560, 420));
        c.end(*this);
        EXPECT_TRUE(ToolIdle());
        const std::vector<CDrawPolygon*> left = Polygons(page());
        ASSERT_EQ(left.size(), c.polygons);
        if (!left.empty())
        {
            EXPECT_FALSE(left[0]->IsEditingPoints());
            // A lower bound, since the endings differ: the double click clicks a fourth place
            // after P1, P2 and P3.
            EXPECT_GE(left[0]->GetPointCount(), 3);
            EXPECT_EQ(left[0]->m_arrPoints[0], P1);
        }
        EXPECT_EQ(page().m_arrUndo.size(), 1 + c.undoSteps);
    }
}

TEST_F(PolygonTool, TooFewPointsLeaveNothingAndAScribbleFollowsTheDrag)
{
    const std::vector<unsigned char> before = PageBytes();
    CBaseTool::g_toolType = CBaseTool::FirstPolyToolId;
    Click(P1);
    Click(P1);
    EXPECT_TRUE(ToolIdle());
    EXPECT_TRUE(Polygons(page()).empty());
    EXPECT_EQ(page().m_arrUndo.size(), 1u) << "no step for nothing";
    EXPECT_EQ(PageBytes(), before);

    // Has to be set again, because ending the previous drawing went back to the select tool.
    CBaseTool::g_toolType = CBaseTool::FirstPolyToolId + CDrawPolygon::KindScribble;
    Hover(P1);
    Press(P1);
    for (int i = 1; i <= 20; ++i)
        MoveTo(wxPoint(P1.x + 5 * i, P1.y + (i % 3)));
    MoveTo(wxPoint(P1.x + 100, P1.y + 2)); // the same place again adds nothing
    Release(wxPoint(P1.x + 100, P1.y + 2));
    // This double click where the drag ended adds no point: the count stays 2 + 20 = 22.
    Mouse(wxEVT_LEFT_DCLICK, Win(wxPoint(P1.x + 100, P1.y + 2)));
    EXPECT_TRUE(ToolIdle());
    std::vector<CDrawPolygon*> drawn = Polygons(page());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->GetName(), "Scribble");
    EXPECT_EQ(drawn[0]->GetPointCount(), 22) << "the press's two points and one per new position";
    EXPECT_EQ(page().m_arrUndo.size(), 2u);
}

TEST_F(PolygonTool, EditPointsWithTheRealPointer)
{
    wxUIActionSimulator sim;
    frame->Raise();
    CDrawPolygon* square = AddSquare();
    const int id = square->m_nObjectID;
    // Looks the polygon up by its id at each use, so the checks after edits and undos don't rely
    // on the first pointer still being the object on the page.
    auto polygon = [&] { return wxDynamicCast(Find(id), CDrawPolygon); };
    Settle();

    // The command is offered for one selected polygon and shows its state.
    wxUpdateUIEvent update(ID_ARRANGE_EDIT_POINTS);
    update.SetEventObject(canvas());
    canvas()->ProcessWindowEvent(update);
    EXPECT_TRUE(update.GetEnabled());
    EXPECT_FALSE(update.GetChecked());
    Command(ID_ARRANGE_EDIT_POINTS);
    ASSERT_TRUE(square->IsEditingPoints());
    EXPECT_EQ(page().m_arrUndo.size(), 1u) << "the mode is no change of the page";
    canvas()->Update();
    EXPECT_TRUE(testutil::SaveScreenshot(frame, "canvas-commands", "polygon-edit-points"));

    // A point dragged to a new place.
    PointerTo(sim, wxPoint(700, 300));
    sim.MouseDown();
    // The press must have reached the view before the pointer moves on, or the moves would be
    // hovering instead of a drag.
    WaitFor([this] { return view->m_bMouseDown; });
    PointerTo(sim, wxPoint(720, 290));
    PointerTo(sim, wxPoint(740, 280));
    sim.MouseUp();
    ASSERT_TRUE(WaitFor([&] { return !view->m_bMouseDown && page().m_arrUndo.size() == 2u; }));
    EXPECT_EQ(polygon()->m_arrPoints[1], wxPoint(740, 280));
    EXPECT_EQ(polygon()->GetPointCount(), 4);

    // A drag on the bottom side inserts a point there and moves it.
    ASSERT_TRUE(polygon()->IsEditingPoints());
    PointerTo(sim, wxPoint(600, 450));
    sim.MouseDown();
    WaitFor([this] { return view->m_bMouseDown; });
    PointerTo(sim, wxPoint(600, 470));
    PointerTo(sim, wxPoint(600, 500));
    sim.MouseUp();
    ASSERT_TRUE(WaitFor([&] { return !view->m_bMouseDown && page().m_arrUndo.size() == 3u; }));
    ASSERT_EQ(polygon()->GetPointCount(), 5);
    // The bottom side runs from point 2 (700, 450) to point 3 (500, 450). The new point goes
    // between them and takes index 3; the old point 3 becomes point 4.
    EXPECT_EQ(polygon()->m_arrPoints[3], wxPoint(600, 500));

    // Ctrl+click deletes a point: five points become four, then three.
    for (size_t count : {4u, 3u})
    {
        // Index 3 is first the inserted point (600, 500), then (500, 450), which moved down into
        // its place.
        const wxPoint target = polygon()->m_arrPoints[3];
        PointerTo(sim, target);
        sim.KeyDown(WXK_CONTROL);
        sim.MouseClick();
        sim.KeyUp(WXK_CONTROL);
        ASSERT_TRUE(WaitFor([&] { return polygon()->GetPointCount() == static_cast<int>(count); }));
        // The undo entries go from 3 to 4 at four points and to 5 at three: 3 + (5 - 4), then 3 +
        // (5 - 3).
        WaitFor([&] { return page().m_arrUndo.size() == 3u + (5u - count); });
        EXPECT_EQ(page().m_arrUndo.size(), 3u + (5u - count));
        wxMilliSleep(500);
    }
    // Three points are the least.
    PointerTo(sim, polygon()->m_arrPoints[0]);
    sim.KeyDown(WXK_CONTROL);
    sim.MouseClick();
    sim.KeyUp(WXK_CONTROL);
    // Nothing is expected to change, so there is no new state to wait for; the events are given
    // time to be handled before the counts are compared.
    Settle();
    WaitFor([this] { return !view->m_bMouseDown; });
    EXPECT_EQ(polygon()->GetPointCount(), 3);
    EXPECT_EQ(page().m_arrUndo.size(), 5u);

    // Escape ends point editing; undo walks the edits back one by one.
    Key(WXK_ESCAPE);
    EXPECT_FALSE(polygon()->IsEditingPoints());
    // The first two undos bring back the deleted points, 3 to 4 to 5, and the third takes out the
    // inserted one, back to 4. The drag of point 1 stays done.
    for (int count : {4, 5, 4})
    {
        Command(ID_UNDO);
        EXPECT_EQ(polygon()->GetPointCount(), count);
    }
}
