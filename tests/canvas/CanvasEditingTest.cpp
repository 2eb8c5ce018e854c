// The canvas driven as a user drives it: clicks, drags, keys, the wheel and
// the commands, with the page record, the selection and the undo lists
// checked after each step.
#include "CanvasFixture.h"

#include "canvas/GuideSettingsDlg.h"
#include "canvas/RulerGuidesSheet.h"
#include "canvas/SelectTool.h"
#include "controls/ColourPicker.h"
#include "core/ModalDialog.h"
#include "objects/layer/WebLayer.h"

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/listctrl.h>
#include <wx/numdlg.h>
#include <wx/spinctrl.h>

namespace
{
// Installs a dialog runner for one scope.
class CDialogAnswer
{
public:
    // SetModalDialogRunner hands back the runner it replaces, and that one is kept so the
    // destructor can put it back. Scopes therefore nest: the last answer installed has to be the
    // first one to go.
    explicit CDialogAnswer(ModalDialogRunner runner) : m_previous(SetModalDialogRunner(std::move(runner))) {}
    ~CDialogAnswer() { SetModalDialogRunner(m_previous); }

private:
    ModalDialogRunner m_previous;
};
} // namespace

// ---- Coordinates and zoom ------------------------------------------------------------

TEST_F(CanvasFixture, WindowAndPagePointsConvertWithZoomAndScroll)
{
    struct Case
    {
        // The zoom is in percent, scrollX and window are window pixels, and pageX is the page
        // coordinate expected for them.
        int zoom;
        int scrollX;
        int window;
        int pageX;
    };
    // The scroll offset is added before the zoom is divided out: (300 + 100) * 100 / 200 = 200.
    // The fraction is dropped, not rounded: 100 * 100 / 66 = 151.5 gives 151.
    const Case cases[] = {{100, 0, 250, 250}, {200, 100, 300, 200}, {66, 0, 100, 151}, {50, 0, 100, 200}};
    for (const Case& c : cases)
    {
        view->SetZoomLevel(c.zoom);
        canvas()->Scroll(c.scrollX, 0);
        Settle();
        // The expected page point counts on the full scroll offset, so a scroll that stopped short
        // ends the test here and is not mistaken for a conversion error.
        ASSERT_EQ(canvas()->GetScrollPosition().x, c.scrollX) << c.zoom;
        wxPoint p(c.window, 0);
        view->ClientToDoc(p);
        EXPECT_EQ(p.x, c.pageX) << "zoom " << c.zoom;
        // The way back is checked only where no fraction was lost. At 66 % the page point 151
        // stands for 99.66 window pixels, so whether 100 comes back would hang on rounding.
        if (c.zoom == 200 || c.zoom == 100)
        {
            view->DocToClient(p);
            EXPECT_EQ(p.x, c.window) << "zoom " << c.zoom;
        }
        // Scrolls back to the origin before the next case changes the zoom, so each case starts
        // from the same place.
        canvas()->Scroll(0, 0);
    }
}

TEST_F(CanvasFixture, EveryZoomWayKeepsTheZoomInRange)
{
    // Presets and steps.
    struct Step
    {
        int from;
        int id;
        int to;
    };
    // A step goes to the next preset, not by a fixed amount: 90 goes in to 100 and 34 goes out to
    // 33. At the ends, 800 and 33, a further step leaves the zoom where it is.
    const Step steps[] = {{100, ID_VIEW_ZOOM_IN, 125},     {90, ID_VIEW_ZOOM_IN, 100}, {800, ID_VIEW_ZOOM_IN, 800},
                          {100, ID_VIEW_ZOOM_IN + 1, 75},  {34, ID_VIEW_ZOOM_IN + 1, 33},
                          {33, ID_VIEW_ZOOM_IN + 1, 33},   {100, ID_VIEW_ZOOM_IN + 6, 33},
                          {100, ID_VIEW_ZOOM_LAST, 800}};
    for (const Step& s : steps)
    {
        view->SetZoomLevel(s.from);
        Command(s.id);
        EXPECT_EQ(view->GetZoomLevel(), s.to) << s.from << " id " << s.id;
    }
    // Fitting a tall page into a small window never goes below 20 %.
    frame->SetClientSize(300, 200);
    // The canvas must have taken its new size before the fit command below measures it.
    frame->Layout();
    // Fitting 30000 pixels of height into a window 200 high would ask for less than 1 %, so the
    // lower limit is what decides the result.
    page().m_sizePage = wxSize(1000, 30000);
    Command(ID_VIEW_ZOOM_IN + 2);
    EXPECT_EQ(view->GetZoomLevel(), CBriselView::MinZoom);
    // Ctrl+wheel steps by 10 within 20 to 800.
    view->SetZoomLevel(795);
    // The event goes straight to the canvas. 120 is one notch of the wheel; from 795 a step of 10
    // would give 805 and ends at 800, and from 25 a step down would give 15 and ends at 20.
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_controlDown = true;
    wheel.m_wheelRotation = 120;
    canvas()->ProcessWindowEvent(wheel);
    EXPECT_EQ(view->GetZoomLevel(), 800);
    view->SetZoomLevel(25);
    wheel.m_wheelRotation = -120;
    canvas()->ProcessWindowEvent(wheel);
    EXPECT_EQ(view->GetZoomLevel(), 20);
    // A preset entry is ticked only at its zoom.
    view->SetZoomLevel(50);
    // The handler is called directly with an update event for the 50 % entry, so the tick can be
    // read from the event without opening a menu.
    wxUpdateUIEvent update(ID_VIEW_ZOOM_IN + 7);
    canvas()->OnUpdateViewZoom(update);
    EXPECT_TRUE(update.GetChecked());
    view->SetZoomLevel(29);
    wxUpdateUIEvent none(ID_VIEW_ZOOM_IN + 7);
    canvas()->OnUpdateViewZoom(none);
    EXPECT_FALSE(none.GetChecked());
}

TEST_F(CanvasFixture, PageSizeGivesTheScrollableAreaAtTheZoom)
{
    view->SetPageSize(wxSize(5000, 3000), false);
    // The area is the page plus a margin of 25 on each axis. The margin is scaled with the page:
    // at 200 % the width is (5000 + 25) * 2 = 10050.
    EXPECT_EQ(canvas()->GetVirtualSize(), wxSize(5025, 3025));
    view->SetZoomLevel(200);
    view->SetPageSize(wxSize(5000, 3000), false);
    EXPECT_EQ(canvas()->GetVirtualSize(), wxSize(10050, 6050));
    // Tiny, zero and negative pages still give a scrollable area.
    for (const wxSize& size : {wxSize(5, 5), wxSize(0, 0), wxSize(-100, -7)})
    {
        view->SetPageSize(size, false);
        // The zoom is still 200 %. A page 5 wide taken as it is would give (5 + 25) * 2 = 60, so
        // 70 holds only if a page counts as at least 10 wide: (10 + 25) * 2.
        EXPECT_GE(canvas()->GetVirtualSize().x, 70);
    }
}

// ---- Selection -------------------------------------------------------------------------

TEST_F(CanvasFixture, ClicksAndTheRubberBandSelectAsAUserExpects)
{
    // A click selects, another click replaces.
    Press(wxPoint(120, 120));
    Release(wxPoint(120, 120));
    EXPECT_EQ(SelectedIds(), std::vector<int>{a->m_nObjectID});
    Press(wxPoint(320, 130));
    Release(wxPoint(320, 130));
    EXPECT_EQ(SelectedIds(), std::vector<int>{b->m_nObjectID});
    // Shift adds, Shift on a selected object removes it.
    Press(wxPoint(120, 120), true);
    Release(wxPoint(120, 120), true);
    // The ids come in the order of selecting, so b, which was selected first, stays in front of a.
    EXPECT_EQ(SelectedIds(), (std::vector<int>{b->m_nObjectID, a->m_nObjectID}));
    Press(wxPoint(320, 130), true);
    Release(wxPoint(320, 130), true);
    EXPECT_EQ(SelectedIds(), std::vector<int>{a->m_nObjectID});
    // A click on empty space empties the selection.
    Press(wxPoint(700, 600));
    Release(wxPoint(700, 600));
    EXPECT_TRUE(view->GetSelection().empty());
    // The band selects what it meets, live and at the release.
    Press(wxPoint(90, 90));
    // The button is still down here. The selection already follows the band, which so far reaches
    // only a.
    MoveTo(wxPoint(200, 160));
    EXPECT_EQ(SelectedIds(), std::vector<int>{a->m_nObjectID});
    EXPECT_GT(view->m_rectSelection.width, 0);
    MoveTo(wxPoint(310, 320));
    Release(wxPoint(310, 320));
    EXPECT_EQ(SelectedIds(), (std::vector<int>{a->m_nObjectID, b->m_nObjectID, c->m_nObjectID}));
    // The release must clear the band's rectangle, or the band would still count as drawn after
    // the gesture.
    EXPECT_EQ(view->m_rectSelection, wxRect());
    // Selecting changes nothing of the page.
    EXPECT_FALSE(doc->IsModified());
    // One entry is the level these tests start from; the first real change makes it two. Later
    // checks of the undo list count from this one as well.
    EXPECT_EQ(page().m_arrUndo.size(), 1u);
}

TEST_F(CanvasFixture, GroupsAndContainersFollowTheirRules)
{
    a->m_nGroupID = 7;
    b->m_nGroupID = 7;
    // Selecting one member brings in the whole group, although the call does not ask to extend the
    // selection.
    view->Select(a, false);
    EXPECT_EQ(SelectedIds(), (std::vector<int>{a->m_nObjectID, b->m_nObjectID}));

    CWebLayer* layer = new CWebLayer;
    layer->m_rect = wxRect(500, 400, 200, 200);
    doc->Add(item, layer);
    CBriselObject* child = AddBox(wxRect(520, 420, 40, 40));
    // The link between child and container is kept on both sides, the child's container id and the
    // layer's list of child ids. A test that builds it by hand has to set both.
    child->m_nContainerID = layer->m_nObjectID;
    layer->m_arrChildIDs.push_back(child->m_nObjectID);
    view->Select(child, false);
    // Adding the container to the selection drops the child already in it; otherwise a move could
    // reach the child twice, once by itself and once through its container.
    view->Select(layer, true);
    EXPECT_EQ(SelectedIds(), std::vector<int>{layer->m_nObjectID});
    // A child lying wholly outside its container is not selected.
    child->m_rect = wxRect(900, 700, 20, 20);
    view->Select(child, false);
    EXPECT_TRUE(view->GetSelection().empty());
    // Invisible objects are never selected.
    c->m_bVisible = false;
    view->Select(c, false);
    EXPECT_TRUE(view->GetSelection().empty());
}

TEST_F(CanvasFixture, SelectByPositionAndTabWalk)
{
    view->Select(c, false); // y 300
    Command(ID_SELECT_ALL_ABOVE);
    // Both a and b start at a smaller y than c. The object the command starts from is not part of
    // the result.
    EXPECT_EQ(SelectedIds(), (std::vector<int>{a->m_nObjectID, b->m_nObjectID}));
    view->Select(a, false);
    Command(ID_SELECT_ALL_RIGHT);
    EXPECT_EQ(SelectedIds(), std::vector<int>{b->m_nObjectID});
    // Tab walks towards the back and wraps; Shift+Tab the other way.
    view->Select(a, false);
    Key(WXK_TAB);
    // The page order is a, b, c from back to front. With nothing behind a, Tab wraps to c at the
    // front and does not pass b; Shift+Tab then wraps from c to a.
    EXPECT_EQ(SelectedIds(), std::vector<int>{c->m_nObjectID});
    Key(WXK_TAB, true);
    EXPECT_EQ(SelectedIds(), std::vector<int>{a->m_nObjectID});
}

// ---- Moving and resizing ----------------------------------------------------------------

TEST_F(CanvasFixture, DragMovesWithGridGuidesAndThePageEdge)
{
    // The id is kept, not the pointer, and the object is looked up again after each gesture,
    // because the page may hold a recreated object under the same id.
    const int id = a->m_nObjectID;
    // Plain move: one undo step, the page modified.
    Drag(wxPoint(110, 110), wxPoint(140, 130));
    // The object moves by the pointer's path, (30, 20), wherever inside it the press was: (100,
    // 100) becomes (130, 120).
    EXPECT_EQ(Find(id)->m_rect.GetPosition(), wxPoint(130, 120));
    EXPECT_EQ(page().m_arrUndo.size(), 2u);
    EXPECT_TRUE(doc->IsModified());

    // The page's left edge stops the move.
    Drag(wxPoint(140, 130), wxPoint(-200, 130));
    // The pointer went 340 to the left, which would put x at 130 - 340 = -210; the move stops at 0
    // instead.
    EXPECT_EQ(Find(id)->m_rect.x, 0);

    // Grid: an object at x = 3, press at 50, pointer to 65: a step of 10, the object to 10.
    GetAppSettings().m_bSnapToGrid = true;
    CBriselObject* box = Find(id);
    box->MoveTo(wxRect(3, 100, 80, 60), view);
    view->Select(box, false);
    Press(wxPoint(50, 120));
    MoveTo(wxPoint(65, 120));
    Release(wxPoint(65, 120));
    // The pointer's 15 pixels count as one grid step of 10, and 3 + 10 = 13 then settles on the
    // grid line at 10.
    EXPECT_EQ(Find(id)->m_rect.x, 10);
    // The settings are shared by the whole application. With the grid left on, the moves of 5 and
    // 9 pixels below would snap to it and hide what the guide does.
    GetAppSettings().m_bSnapToGrid = false;

    // A guide at 100 holds the left edge until the pointer is 8 pixels away.
    CGuideLine guide;
    guide.m_bHorizontal = false;
    guide.m_nPosition = 100;
    page().m_arrGuides.Add(guide);
    Find(id)->MoveTo(wxRect(100, 100, 50, 60), view);
    Press(wxPoint(120, 120));
    MoveTo(wxPoint(125, 120));
    EXPECT_EQ(Find(id)->m_rect.x, 100);
    MoveTo(wxPoint(129, 120));
    // Once free, the object takes the pointer's whole path: 9 pixels from the press give 100 + 9 =
    // 109. The pixels for which the guide held it are not lost.
    EXPECT_EQ(Find(id)->m_rect.x, 109);
    Release(wxPoint(129, 120));
}

TEST_F(CanvasFixture, HandlesResizeAndShiftKeepsTheDiagonal)
{
    const int id = a->m_nObjectID; // (100, 100, 80, 60): handle 5 at the bottom-right corner
    view->Select(a, false);
    const wxRect r = a->m_rect;
    // The handle is aimed at the last pixel inside the box, (179, 159), hence the - 1 on both
    // axes. GetRight and GetBottom below give the same pixel.
    const wxPoint corner(r.x + r.width - 1, r.y + r.height - 1);
    ASSERT_EQ(a->HitTest(corner, view, true), 5);
    Drag(corner, corner + wxPoint(20, 10));
    EXPECT_EQ(Find(id)->m_rect.GetSize(), wxSize(100, 70));
    EXPECT_EQ(page().m_arrUndo.size(), 2u);
    // Shift: the larger step on both axes.
    CBriselObject* box = Find(id);
    view->Select(box, false);
    const wxPoint corner2(box->m_rect.GetRight(), box->m_rect.GetBottom());
    Drag(corner2, corner2 + wxPoint(10, 3), true);
    // The larger step, 10, is used for width and height alike: 100 x 70 becomes 110 x 80, although
    // the pointer went down by only 3.
    EXPECT_EQ(Find(id)->m_rect.GetSize(), wxSize(110, 80));
    // A locked object does not change, and no step is kept for it.
    box = Find(id);
    box->m_bLocked = true;
    // Locking is itself a change to the page. It is recorded before the steps are counted, so that
    // the count compared below can differ only through the drag.
    page().CheckPoint();
    const size_t steps = page().m_arrUndo.size();
    view->Select(box, false);
    const wxPoint corner3(box->m_rect.GetRight(), box->m_rect.GetBottom());
    Drag(corner3, corner3 + wxPoint(30, 30));
    EXPECT_EQ(Find(id)->m_rect.GetSize(), wxSize(110, 80));
    EXPECT_EQ(page().m_arrUndo.size(), steps);
}

TEST_F(CanvasFixture, KeysMoveResizeAndStepByTheSpacing)
{
    const int id = a->m_nObjectID;
    view->Select(a, false);
    Key(WXK_RIGHT);
    EXPECT_EQ(Find(id)->m_rect.x, 101);
    Key(WXK_DOWN, true); // Shift steps by the horizontal spacing on both axes
    EXPECT_EQ(Find(id)->m_rect.y, 110);
    // With the third argument set, the arrow key changes the size and not the place: the width
    // goes from 80 to 81.
    Key(WXK_RIGHT, false, true);
    EXPECT_EQ(Find(id)->m_rect.width, 81);
    // The starting entry and one step for each of the three keys.
    EXPECT_EQ(page().GetStepCount(), 4u);
    // Left at the page's edge stays there and keeps no step.
    Find(id)->m_rect.x = 0;
    // The place was set directly, so it is recorded first; otherwise the key press could be blamed
    // for a step that belongs to this assignment.
    page().CheckPoint();
    const size_t steps = page().GetStepCount();
    Key(WXK_LEFT);
    EXPECT_EQ(Find(id)->m_rect.x, 0);
    EXPECT_EQ(page().GetStepCount(), steps);
    // With the grid: x = 3 goes left to 0; Right from 10 goes to 20.
    GetAppSettings().m_bSnapToGrid = true;
    Find(id)->m_rect.x = 3;
    Key(WXK_LEFT);
    // With the grid on, the key goes to the neighbouring grid line and not by a full spacing,
    // which would give 3 - 10 = -7.
    EXPECT_EQ(Find(id)->m_rect.x, 0);
    Find(id)->m_rect.x = 10;
    Key(WXK_RIGHT);
    EXPECT_EQ(Find(id)->m_rect.x, 20);
}

TEST_F(CanvasFixture, FloatingLayersFlowInRowsOnTheTimerNotInPaint)
{
    std::vector<CWebLayer*> layers;
    for (int i = 0; i < 3; ++i)
    {
        CWebLayer* layer = new CWebLayer;
        // The layers start staggered at x = 10, 15 and 20 and away from the top, so each of them
        // has to move to reach its place in a row.
        layer->m_rect = wxRect(10 + i * 5, 500, 300, 100);
        layer->m_nMode = CWebLayer::ModeFloating;
        doc->Add(item, layer);
        layers.push_back(layer);
    }
    // Two layers of 300 fit into 800 and a third would need 900. That is why the third one starts
    // a new row at y = 100, the height of the first.
    page().m_sizePage.x = 800;
    // Records the set-up and clears the modified flag, so that a change seen after the layout run
    // is the layout's own.
    page().CheckPoint();
    doc->Modify(false);
    canvas()->Refresh();
    canvas()->Update();
    EXPECT_EQ(layers[0]->m_rect.GetPosition(), wxPoint(10, 500)); // painting moved nothing
    canvas()->ScheduleLayoutCalculate();
    // Runs the scheduled work at once, so the test needs no wait for the timer.
    canvas()->RunDeferredWork();
    EXPECT_EQ(layers[0]->m_rect.GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(layers[1]->m_rect.GetPosition(), wxPoint(300, 0));
    EXPECT_EQ(layers[2]->m_rect.GetPosition(), wxPoint(0, 100));
    EXPECT_TRUE(doc->IsModified());
    // Everything in place: another run changes nothing.
    doc->Modify(false);
    const size_t steps = page().m_arrUndo.size();
    canvas()->ScheduleLayoutCalculate();
    canvas()->RunDeferredWork();
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(page().m_arrUndo.size(), steps);
    // Nothing moves while the button is held.
    layers[0]->m_rect.x = 50;
    // The flag is set by hand in place of a real press. The first layer was just put out of place,
    // so the layout has work to do and the false can only come from the held button.
    view->m_bMouseDown = true;
    EXPECT_FALSE(view->CalculateFloatingLayout());
    // Must be cleared again, since the view would go on treating the button as held.
    view->m_bMouseDown = false;
}

TEST_F(CanvasFixture, PageFittingFollowsTheObjects)
{
    a->m_rect = wxRect(1200, 100, 101, 20);
    canvas()->ValidatePageSize();
    // The width follows the object's last pixel, 1200 + 101 - 1 = 1300. The height stays at 768,
    // because no object reaches further down.
    EXPECT_EQ(page().m_sizePage, wxSize(1300, 768));
    a->m_rect = wxRect(100, 100, 10, 10);
    canvas()->ValidatePageSize();
    // The page shrinks again once the object is back, but not down to the objects themselves: 994
    // x 768 is kept as the least size.
    EXPECT_EQ(page().m_sizePage, wxSize(994, 768));
    // With automatic sizing off, the same object that widened the page to 1300 above must leave
    // the size alone.
    page().m_bAutoPageSize = false;
    a->m_rect = wxRect(1200, 100, 101, 20);
    canvas()->ValidatePageSize();
    EXPECT_EQ(page().m_sizePage, wxSize(994, 768));
}

TEST_F(CanvasFixture, TimersCollapseRequestsIntoOneUpdate)
{
    canvas()->ScheduleObjectSizeUpdate();
    canvas()->ScheduleObjectSizeUpdate();
    canvas()->ScheduleObjectSizeUpdate();
    EXPECT_TRUE(canvas()->IsSizeSyncPending());
    // Read after the requests: they only start a timer, so the frame has not been told anything
    // yet.
    const int before = frame->m_nPageSizeSyncs;
    EXPECT_TRUE(WaitFor([this] { return !canvas()->IsSizeSyncPending(); }));
    // Gives a second, surplus update the time to arrive, so that the exact count below would catch
    // it.
    Settle();
    EXPECT_EQ(frame->m_nPageSizeSyncs, before + 1);
}

// ---- Guides -------------------------------------------------------------------------------

TEST_F(CanvasFixture, GuideCommandsAndDragsAreOneChangeEach)
{
    Command(ID_ADD_HORIZONTAL_RULER_GUIDE);
    Command(ID_ADD_VERTICAL_RULER_GUIDE);
    ASSERT_EQ(page().m_arrGuides.GetCount(), 2u);
    EXPECT_TRUE(page().m_arrGuides[0].m_bHorizontal);
    EXPECT_FALSE(page().m_arrGuides[1].m_bHorizontal);
    // The starting entry and one step for each of the two commands.
    EXPECT_EQ(page().m_arrUndo.size(), 3u);
    EXPECT_TRUE(doc->IsModified());

    // Hit test: one pixel away hits, two do not; closest guide ties go to the first.
    EXPECT_EQ(canvas()->GuidelineHitTest(wxPoint(600, 101)), 0);
    EXPECT_EQ(canvas()->GuidelineHitTest(wxPoint(600, 102)), -1);
    CGuideLine extra;
    extra.m_bHorizontal = false;
    extra.m_nPosition = 110;
    page().m_arrGuides.Add(extra);
    // The vertical guides at 100 and 110 are both 5 away from 105, and the one that comes first in
    // the list wins.
    EXPECT_EQ(view->GetClosestGuideline(105, false), 100);
    // Takes the extra guide out again; the counts and indexes below rely on the two guides the
    // commands made.
    page().m_arrGuides.RemoveAt(2);

    // Dragging the horizontal guide moves it; off the page removes it.
    Drag(wxPoint(600, 100), wxPoint(600, 250));
    EXPECT_EQ(page().m_arrGuides[0].m_nPosition, 250);
    EXPECT_EQ(page().m_arrUndo.size(), 4u);
    Drag(wxPoint(600, 250), wxPoint(600, 0));
    ASSERT_EQ(page().m_arrGuides.GetCount(), 1u);
    EXPECT_FALSE(page().m_arrGuides[0].m_bHorizontal);
    // A locked guide stays and leaves no step.
    page().m_arrGuides[0].m_bLocked = true;
    // The lock is recorded before the steps are counted, so that only the drag could add one.
    page().CheckPoint();
    const size_t steps = page().m_arrUndo.size();
    // The same kind of drag, to the page's edge, removed the horizontal guide above; here the lock
    // is all that keeps the guide.
    Drag(wxPoint(100, 600), wxPoint(0, 600));
    EXPECT_EQ(page().m_arrGuides.GetCount(), 1u);
    EXPECT_EQ(page().m_arrUndo.size(), steps);
    // Clear all.
    Command(ID_CLEAR_ALL_RULER_GUIDES);
    // The guide that was left is a locked one: the lock holds against a drag but not against this
    // command.
    EXPECT_TRUE(page().m_arrGuides.IsEmpty());
}

TEST_F(CanvasFixture, AGuideUnderTheSelectionIsFoundAtPressTime)
{
    // The pointer passes a guide, then goes straight onto the selected
    // object: the press moves the object, not the stale guide.
    CGuideLine guide;
    guide.m_nPosition = 400;
    page().m_arrGuides.Add(guide);
    page().CheckPoint();
    view->Select(a, false);
    // No button is down in these two motions. The first leaves the canvas with a guide under the
    // pointer, the second moves on to the object.
    Mouse(wxEVT_MOTION, Win(wxPoint(600, 400)), false, false, false);
    Mouse(wxEVT_MOTION, Win(wxPoint(120, 120)), false, false, false);
    Drag(wxPoint(120, 120), wxPoint(140, 120));
    // The object went the full 20 pixels, so the press was judged by what lay under it and not by
    // the guide met earlier.
    EXPECT_EQ(Find(a->m_nObjectID)->m_rect.x, 120);
    EXPECT_EQ(page().m_arrGuides[0].m_nPosition, 400);
}

TEST_F(CanvasFixture, TheRulerGuidesSheetEditsTheGuidesThroughItsDialog)
{
    for (int position : {10, 100})
    {
        CGuideLine guide;
        guide.m_nPosition = position;
        page().m_arrGuides.Add(guide);
    }
    CGuideLine vertical;
    vertical.m_bHorizontal = false;
    vertical.m_nPosition = 300;
    // Placed before the horizontal guides on purpose: after OK the list holds all horizontal
    // guides first and the vertical ones behind them.
    page().m_arrGuides.Insert(vertical, 0);
    page().CheckPoint();
    const auto before = PageBytes();

    // Cancel changes nothing.
    {
        CDialogAnswer answer([](wxDialog&) { return wxID_CANCEL; });
        Command(ID_FORMAT_RULER_GUIDES);
    }
    EXPECT_EQ(PageBytes(), before);

    // Add 50 and 100, edit the first row (10) to 500, lock it; OK.
    std::vector<long> numbers = {50, 100, 500};
    // One runner answers two kinds of dialog. The sheet's Add and Edit handlers open a number
    // entry dialog while the sheet is being answered, so this function is entered again from
    // within itself.
    CDialogAnswer answer([&](wxDialog& dialog) {
        if (auto* number = dynamic_cast<wxNumberEntryDialog*>(&dialog))
        {
            wxSpinCtrl* spin = nullptr;
            for (wxWindow* child : number->GetChildren())
                if ((spin = dynamic_cast<wxSpinCtrl*>(child)))
                    break;
            // Answers with Cancel when the numbers have run out, because front() must not be
            // called on an empty vector.
            if (!spin || numbers.empty())
                return wxID_CANCEL;
            spin->SetValue(static_cast<int>(numbers.front()));
            // Each number is used once, in order: 50 and 100 for the two Add clicks, 500 for the
            // Edit click.
            numbers.erase(numbers.begin());
            return wxID_OK;
        }
        auto* sheet = dynamic_cast<CRulerGuidesSheet*>(&dialog);
        if (!sheet)
            return wxID_CANCEL;
        CRulerGuidesPage* pageH = sheet->m_pHorizontalPage;
        wxCommandEvent click(wxEVT_BUTTON);
        pageH->OnAddClick(click);
        pageH->OnAddClick(click);
        EXPECT_EQ(pageH->GetList()->GetItemText(0, 0), "10");
        // An added guide is sorted in by position: 50 lands between 10 and 100. A position that is
        // already there is accepted, so 100 appears twice in the result.
        EXPECT_EQ(pageH->GetList()->GetItemText(1, 0), "50");
        EXPECT_EQ(pageH->GetList()->GetItemText(2, 0), "100");
        pageH->SelectRow(0);
        pageH->OnEditClick(click);
        // The edited row is still the selected one, so the lock goes to the guide now at 500.
        // Setting the box by code sends no event, hence the direct call of the handler.
        pageH->GetLocked()->SetValue(true);
        wxCommandEvent check(wxEVT_CHECKBOX);
        pageH->OnLockedClick(check);
        // The runner stands in for the modal loop, so the sheet is not on screen yet and has to be
        // shown for the picture.
        sheet->Show();
        testutil::SaveScreenshot(sheet, "canvas", "ruler-guides-sheet");
        sheet->Hide();
        return wxID_OK;
    });
    Command(ID_FORMAT_RULER_GUIDES);
    const CArrayGuideLine& guides = page().m_arrGuides;
    ASSERT_EQ(guides.GetCount(), 5u);
    // 500 stays in front: editing changes the position in its row and does not sort the list
    // again. The last entry is the vertical guide.
    const int expected[] = {500, 50, 100, 100, 300};
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(guides[i].m_nPosition, expected[i]) << i;
        EXPECT_EQ(guides[i].m_bHorizontal, i < 4) << i;
    }
    EXPECT_TRUE(guides[0].m_bLocked);
    EXPECT_TRUE(doc->IsModified());
    Command(ID_UNDO);
    // One undo takes back everything done in the sheet, the additions, the edit, the lock and the
    // new order, and the page's bytes are the same as before.
    EXPECT_EQ(PageBytes(), before);
}

TEST_F(CanvasFixture, GuideSettingsAreAnsweredThroughTheDialog)
{
    // Cancel keeps everything, also a picked colour.
    {
        CDialogAnswer answer([](wxDialog& dialog) {
            // The cast is to a reference, so any other kind of dialog throws here and cannot pass
            // for the settings.
            auto& settings = dynamic_cast<CGuideSettingsDlg&>(dialog);
            settings.m_pGuideColor->SetCurColor(*wxRED);
            return wxID_CANCEL;
        });
        EXPECT_FALSE(RunGuideSettings(frame));
    }
    EXPECT_EQ(GetAppSettings().m_colGuide, wxColour(192, 192, 192));
    CDialogAnswer answer([](wxDialog& dialog) {
        auto& settings = dynamic_cast<CGuideSettingsDlg&>(dialog);
        // Shown first: showing transfers the fields into the controls.
        settings.Show();
        testutil::SaveScreenshot(&settings, "canvas", "guide-settings");
        settings.Hide();
        wxSpinCtrl* horz = dynamic_cast<wxSpinCtrl*>(settings.FindWindow(11182));
        wxSpinCtrl* vert = dynamic_cast<wxSpinCtrl*>(settings.FindWindow(11183));
        wxCheckBox* grid = dynamic_cast<wxCheckBox*>(settings.FindWindow(11165));
        horz->SetValue(2);
        vert->SetValue(100);
        grid->SetValue(true);
        settings.m_colGuide = wxColour(255, 128, 0);
        // No OK button is pressed, so the controls' values have to be copied into the dialog's
        // fields here, before the answer is given.
        settings.TransferDataFromWindow();
        return wxID_OK;
    });
    EXPECT_TRUE(RunGuideSettings(frame));
    // A spacing of 2 is below the least one allowed and is raised to 4, while 100 is taken as
    // entered.
    EXPECT_EQ(GetAppSettings().m_nHorzSpace, 4);
    EXPECT_EQ(GetAppSettings().m_nVertSpace, 100);
    EXPECT_TRUE(GetAppSettings().m_bShowGrid);
    EXPECT_EQ(GetAppSettings().m_colGuide, wxColour(255, 128, 0));
    // The settings outlive the dialog; this puts back the colour that the check after the
    // cancelled dialog expects to find.
    GetAppSettings().m_colGuide = wxColour(192, 192, 192);
}

// ---- Rulers --------------------------------------------------------------------------------

TEST_F(CanvasFixture, RulersFollowThePageAndPullGuides)
{
    canvas()->UpdateRulers();
    EXPECT_TRUE(frame->m_pHorz->HasPage());
    EXPECT_EQ(frame->m_pHorz->GetExtent(), 994);
    view->SetZoomLevel(50);
    // The ruler's extent is the page's width at the zoom, 994 * 50 / 100 = 497, and it follows
    // SetZoomLevel without another call of UpdateRulers.
    EXPECT_EQ(frame->m_pHorz->GetExtent(), 497);
    view->SetZoomLevel(100);

    // The marker follows the pointer over the canvas.
    Mouse(wxEVT_MOTION, wxPoint(250, 40), false, false, false);
    EXPECT_EQ(frame->m_pHorz->GetCursorMarker(), 250);
    EXPECT_EQ(frame->m_pVert->GetCursorMarker(), 40);

    // Pull a horizontal guide out of the top ruler onto the canvas.
    auto rulerMouse = [](CRulerWindow* ruler, wxEventType type, wxPoint p) {
        wxMouseEvent e(type);
        e.SetEventObject(ruler);
        e.SetPosition(p);
        // The button counts as down for the press and for the motions, and as up for the release,
        // as in a real drag.
        e.m_leftDown = type != wxEVT_LEFT_UP;
        ruler->ProcessWindowEvent(e);
    };
    CRulerWindow* top = frame->m_pHorz;
    // The ruler receives the whole gesture, so a point over the canvas has to be given in the
    // ruler's own coordinates, by way of the screen.
    const wxPoint onCanvas = top->ScreenToClient(canvas()->ClientToScreen(wxPoint(200, 150)));
    rulerMouse(top, wxEVT_LEFT_DOWN, wxPoint(200, 5));
    rulerMouse(top, wxEVT_MOTION, onCanvas);
    // While the button is down the guide is only a preview in the view; it joins the page at the
    // release.
    EXPECT_EQ(view->m_rectNewGuide.y, 150);
    rulerMouse(top, wxEVT_LEFT_UP, onCanvas);
    ASSERT_EQ(page().m_arrGuides.GetCount(), 1u);
    EXPECT_EQ(page().m_arrGuides[0].m_nPosition, 150);
    EXPECT_TRUE(page().m_arrGuides[0].m_bHorizontal);
    EXPECT_EQ(page().m_arrUndo.size(), 2u);
    // Released over the ruler itself: no guide.
    rulerMouse(top, wxEVT_LEFT_DOWN, wxPoint(200, 5));
    rulerMouse(top, wxEVT_LEFT_UP, wxPoint(200, 5));
    EXPECT_EQ(page().m_arrGuides.GetCount(), 1u);

    // The tracker drags the page width, never below 10 pixels.
    const wxPoint tracker(994, 8);
    ASSERT_TRUE(top->HitTestTracker(tracker));
    rulerMouse(top, wxEVT_LEFT_DOWN, tracker);
    rulerMouse(top, wxEVT_MOTION, wxPoint(-5000, 8));
    // A pointer far past the left edge gives the least width, 10, and not a negative one.
    EXPECT_EQ(page().m_sizePage.x, 10);
    rulerMouse(top, wxEVT_MOTION, wxPoint(1094, 8));
    rulerMouse(top, wxEVT_LEFT_UP, wxPoint(1094, 8));
    EXPECT_GT(page().m_sizePage.x, 10);
    // The tracker drag had two motions and still adds a single step to the two entries counted
    // above.
    EXPECT_EQ(page().m_arrUndo.size(), 3u);

    // The page goes away: the rulers forget it.
    view->SetCurrentPageItem(nullptr);
    EXPECT_FALSE(frame->m_pHorz->HasPage());
    EXPECT_FALSE(frame->m_pVert->HasPage());
    // A ruler without a page must still be able to paint itself, so a repaint is forced here.
    frame->m_pHorz->Refresh();
    frame->m_pHorz->Update();
}

// What a ruler shows on screen, read back from the display.
static wxImage RulerPixels(CRulerWindow* ruler)
{
    // Carries out repaints still waiting, so that the pixels read are the finished ones.
    ruler->Update();
    const wxSize size = ruler->GetClientSize();
    wxBitmap bitmap(size);
    {
        // The inner block ends before the bitmap is converted: a bitmap must not be selected into
        // a memory DC while it is read.
        wxClientDC screen(ruler);
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    return bitmap.ConvertToImage();
}

TEST_F(CanvasFixture, RulersRepaintedWhereThePointersMarkerWentShowWhatAWholeRepaintShows)
{
    // The marker's moves repaint one-pixel strips only, some of them in the
    // middle of a label: what the ruler shows then is what it shows after
    // it is repainted whole, at every zoom's scale and scrolled.
    struct SCase
    {
        int zoom;
        wxPoint scroll;
    };
    const SCase cases[] = {{100, {0, 0}}, {50, {0, 0}}, {33, {0, 0}}, {20, {0, 0}}, {200, {37, 23}}, {100, {130, 75}}};
    // The page is larger than the window, so that the cases with a scroll offset can really
    // scroll.
    page().m_sizePage = wxSize(1600, 2400);
    view->SetPageSize(page().m_sizePage, false);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.zoom);
        view->SetZoomLevel(c.zoom);
        canvas()->Scroll(c.scroll.x, c.scroll.y);
        canvas()->UpdateRulers();
        for (CRulerWindow* ruler : {frame->m_pHorz, frame->m_pVert})
        {
            SCOPED_TRACE(ruler->GetOrientation() == CRulerWindow::Horizontal ? "horizontal" : "vertical");
            ruler->Refresh();
            ruler->Update();
            const int length = ruler->GetOrientation() == CRulerWindow::Horizontal ? ruler->GetClientSize().x
                                                                                      : ruler->GetClientSize().y;
            ASSERT_GT(length, 300);
            // Across labels and ticks, one pixel at a time and in jumps.
            for (int at = 3; at < length - 3; at += (at % 7 == 0 ? 13 : 1))
            {
                // The point has the same value on both axes, so one loop serves either ruler, each
                // reading its own axis. The positions run 3, 4, 5, 6, 7, then 20, 21, 34, 35, 48
                // and so on.
                ruler->DrawCursorPos(wxPoint(at, at));
                // Paints after each move. Without it the strips would gather into one larger
                // repaint, and the small ones would go untested.
                ruler->Update();
            }
            const wxImage parts = RulerPixels(ruler);
            // The marker has not moved since the last strip, so it appears in both pictures and
            // adds no difference.
            ruler->Refresh(false);
            const wxImage whole = RulerPixels(ruler);
            ASSERT_TRUE(parts.IsOk() && whole.IsOk());
            ASSERT_EQ(parts.GetSize(), whole.GetSize());
            // A wxImage keeps three bytes for each pixel: red, green and blue.
            const size_t bytes = size_t(parts.GetWidth()) * size_t(parts.GetHeight()) * 3;
            size_t differ = 0;
            for (size_t i = 0; i < bytes; ++i)
                differ += parts.GetData()[i] != whole.GetData()[i];
            EXPECT_EQ(differ, 0u);
        }
    }
    view->SetZoomLevel(100);
}

// ---- Gestures interrupted ---------------------------------------------------------------------

TEST_F(CanvasFixture, InterruptedGesturesLeaveNothingDangling)
{
    struct Case
    {
        const char* name;
        // Takes the fixture as an argument, because the table of cases is built without capturing
        // the test.
        std::function<void(CanvasFixture&)> interrupt;
    };
    const Case cases[] = {
        {"undo", [](CanvasFixture& f) { f.Command(ID_UNDO); }},
        {"redo", [](CanvasFixture& f) { f.Command(ID_REDO); }},
        {"page switch", [](CanvasFixture& f) { f.view->SetCurrentPageItem(f.item); }},
        {"no page", [](CanvasFixture& f) { f.view->SetCurrentPageItem(nullptr); }},
        {"close", [](CanvasFixture& f) { f.view->AttachCanvas(nullptr); }},
        {"escape", [](CanvasFixture& f) { f.Key(WXK_ESCAPE); }},
        {"context menu", [](CanvasFixture& f) {
             wxContextMenuEvent e(wxEVT_CONTEXT_MENU);
             f.canvas()->ProcessWindowEvent(e);
         }},
    };
    // Undo and redo recreate the objects: they are found by id.
    const int id = a->m_nObjectID;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Some of the cases detach the canvas or take the page away, so both are set again before
        // each gesture.
        view->AttachCanvas(canvas());
        view->SetCurrentPageItem(item);
        // A move, a handle drag and a band, each interrupted half-way.
        view->Select(Find(id), false);
        // A completed move comes first, so that undo has a step to take back.
        Drag(wxPoint(110, 110), wxPoint(130, 110));
        CBriselObject* box = Find(id);
        ASSERT_TRUE(box);
        view->Select(box, false);
        const wxPoint corner(box->m_rect.GetRight(), box->m_rect.GetBottom());
        Press(corner);
        MoveTo(corner + wxPoint(15, 15));
        c.interrupt(*this);
        // The user does not know that the gesture has ended: the pointer still moves and the
        // button still comes up. Neither may start the gesture again or leave the mouse captured.
        MoveTo(corner + wxPoint(30, 30));
        Release(corner + wxPoint(30, 30));
        EXPECT_FALSE(canvas()->HasCapture());
        EXPECT_FALSE(view->m_bMouseDown);
        view->AttachCanvas(canvas());
        view->SetCurrentPageItem(item);
        // Empty space, so this press starts a band and not a move.
        Press(wxPoint(600, 600));
        MoveTo(wxPoint(650, 650));
        c.interrupt(*this);
        MoveTo(wxPoint(700, 700));
        Release(wxPoint(700, 700));
        EXPECT_FALSE(canvas()->HasCapture());
    }
}

TEST_F(CanvasFixture, EscapeMidDragPutsTheObjectsBack)
{
    const int id = a->m_nObjectID;
    Press(wxPoint(110, 110));
    MoveTo(wxPoint(200, 200));
    // Makes sure that the drag has really moved the object, or the check after Escape would prove
    // nothing.
    EXPECT_NE(Find(id)->m_rect.GetPosition(), wxPoint(100, 100));
    Key(WXK_ESCAPE);
    EXPECT_EQ(Find(id)->m_rect.GetPosition(), wxPoint(100, 100));
    EXPECT_FALSE(canvas()->HasCapture());
    MoveTo(wxPoint(250, 250));
    Release(wxPoint(250, 250));
    EXPECT_EQ(Find(id)->m_rect.GetPosition(), wxPoint(100, 100));
    // A cancelled drag keeps no undo step; only the starting entry is there.
    EXPECT_EQ(page().m_arrUndo.size(), 1u);
}

// ---- Real pointer ----------------------------------------------------------------------------

TEST_F(CanvasFixture, TheRealPointerSelectsAndMovesAnObject)
{
    wxUIActionSimulator sim;
    frame->Raise();
    Settle();
    // The simulator works in screen coordinates, so the page point is converted first to the
    // window and then to the screen.
    const wxPoint screen = canvas()->ClientToScreen(Win(wxPoint(120, 120)));
    const wxPoint target = screen + wxPoint(40, 30);
    sim.MouseMove(screen);
    // The waits in this test are not checked themselves; if one runs out, the expectations at the
    // end report it.
    WaitFor([&] { return wxGetMousePosition() == screen; });
    Settle();
    sim.MouseDown();
    // The pointer may move on only once the view has seen the press, or the motion would arrive as
    // plain hovering.
    WaitFor([this] { return view->m_bMouseDown; });
    // A stop on the way gives the canvas more than one motion, as a hand would.
    sim.MouseMove(screen + wxPoint(20, 0));
    Settle();
    sim.MouseMove(target);
    WaitFor([&] { return Find(a->m_nObjectID)->m_rect.GetPosition() == wxPoint(140, 130); });
    sim.MouseUp();
    // Waits for the undo step as well as the button, since the checks below need the whole release
    // to be done.
    WaitFor([this] { return !view->m_bMouseDown && page().m_arrUndo.size() == 2u; });
    EXPECT_EQ(SelectedIds(), std::vector<int>{a->m_nObjectID});
    EXPECT_EQ(Find(a->m_nObjectID)->m_rect.GetPosition(), wxPoint(140, 130));
    EXPECT_EQ(page().m_arrUndo.size(), 2u);
    EXPECT_FALSE(canvas()->HasCapture());
}

// ---- Screenshots -------------------------------------------------------------------------------

TEST_F(CanvasFixture, ScreenshotsOfThePage)
{
    GetAppSettings().m_bShowGrid = true;
    CGuideLine h, v;
    h.m_nPosition = 250;
    v.m_bHorizontal = false;
    v.m_nPosition = 450;
    page().m_arrGuides.Add(h);
    page().m_arrGuides.Add(v);
    page().m_nBackgroundMode = 2;
    page().m_colGradient = wxColour(255, 250, 220);
    page().m_colBackground = wxColour(255, 255, 255);
    a->m_nGroupID = 3;
    b->m_nGroupID = 3;
    // Brings b in through the group. With c added next, the picture shows a selected group beside
    // a selected single object.
    view->Select(a, false);
    view->Select(c, true);
    canvas()->UpdateRulers();
    // Puts the pointer's marker on both rulers for the picture.
    Mouse(wxEVT_MOTION, Win(wxPoint(330, 240)), false, false, false);
    EXPECT_TRUE(testutil::SaveScreenshot(frame, "canvas", "page-100"));
    view->SetZoomLevel(50);
    canvas()->UpdateRulers();
    EXPECT_TRUE(testutil::SaveScreenshot(frame, "canvas", "page-50"));
    // The grid setting is shared by the application and is turned off again for whatever runs
    // next.
    GetAppSettings().m_bShowGrid = false;
}
