/*
 * Handles the left button on the canvas: selecting, moving and resizing objects, the rubber band,
 * and dragging guides. OnLButtonDown picks selectMode, OnMouseMove acts on that mode, and
 * OnLButtonUp completes the drag. Object drags pass through DragObjects, which compares the
 * selection before and after MoveSelection to repaint little. Two coordinate systems run side by
 * side: g_lastPoint is in page coordinates and measures the steps of a move, while g_ptDown and
 * g_ptLast are in canvas window coordinates.
 */
#include "canvas/SelectTool.h"

#include "app/AppSettings.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "core/GeometryHelpers.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"
#include "objects/BriselObject.h"
#include "objects/image/WebRollOver.h"

#include <wx/event.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// The grid's remainder has the sign of the dividend: -7 snaps to 0 on a grid of 10.
int SnapToGrid(int value, int spacing)
{
    // A spacing of zero would divide by zero below.
    if (spacing <= 0)
        return value;
    // 27 on a grid of 10 gives 20; the value is cut down to the grid line, not rounded to the
    // nearest one.
    return value - value % spacing;
}

// Accepts the points in either order and includes both, so two equal points give a rectangle of 1
// by 1.
wxRect Span(const wxPoint& a, const wxPoint& b)
{
    return wxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x) + 1, std::abs(a.y - b.y) + 1);
}

// At least 1, which makes a setting of zero mean a grid that moves nothing.
int HorzSpace()
{
    return std::max(1, GetAppSettings().m_nHorzSpace);
}

int VertSpace()
{
    return std::max(1, GetAppSettings().m_nVertSpace);
}

// The selection's bounding rectangle.
wxRect GroupRect(CBriselView* view)
{
    // An empty selection leaves this rectangle empty. The first object replaces it instead of
    // being united with it, so the origin does not become part of the box.
    wxRect group;
    bool first = true;
    for (CBriselObject* object : view->GetSelection())
    {
        group = first ? object->m_rect : group.Union(object->m_rect);
        first = false;
    }
    return group;
}

void ShowLocked(CBriselView* view)
{
    CBriselCanvas* canvas = view->GetCanvas();
    // The capture is given up before the modal dialog opens, because the dialog needs the mouse
    // for itself.
    if (canvas && canvas->HasCapture())
        canvas->ReleaseMouse();
    wxMessageDialog dialog(canvas, _("This object is locked and can not be edited!"), _("Warning"),
                           wxOK | wxICON_INFORMATION);
    ShowModalDialog(dialog);
}
} // namespace

CSelectTool::CSelectTool(ToolType id) : CBaseTool(id) {}

// m_bInserting must not survive a cancel: MoveSelection would size the next object dragged by a
// handle from the old anchor.
void CSelectTool::OnCancel()
{
    if (m_nGuideIndex != -1)
        m_nGuideIndex = -1;
    m_bInserting = false;
    CBaseTool::OnCancel();
}

// Pulls each axis on its own to the nearest guide within 7 page pixels: with a vertical guide at
// 100, x from 93 to 107 becomes 100. Returns true only if the point changed, so a point already on
// its guide gives false. Nothing snaps while the guides are hidden.
bool CSelectTool::SnapPoint(CBriselView* view, wxPoint* point)
{
    const CAppSettings& settings = GetAppSettings();
    if (!view || !point || !settings.m_bSnapToGuideLines || !settings.m_bShowRulerGuides)
        return false;
    const wxPoint before = *point;
    int g = view->GetClosestGuideline(point->x, false);
    // Subtracted in 64 bits, so a guide position very far away cannot overflow the difference.
    if (std::llabs(static_cast<long long>(g) - point->x) <= 7)
        point->x = g;
    g = view->GetClosestGuideline(point->y, true);
    if (std::llabs(static_cast<long long>(g) - point->y) <= 7)
        point->y = g;
    return *point != before;
}

// Decides what the drag will be. A draggable handle of a single selected object comes first, then
// a guide, then an object, and a press on none of these starts a rubber band. The object test
// still runs when a guide was hit, so such a press may also change the selection.
void CSelectTool::OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    if (!view || !view->GetCurrentPageItem())
        return;
    CBriselCanvas* canvas = view->GetCanvas();
    CBriselDoc* doc = view->GetBriselDoc();
    CBriselPageItem* item = view->GetCurrentPageItem();
    wxPoint p = point;
    view->ClientToDoc(p);
    selectMode = ModeNone;
    m_nDragObjectID = -1;
    g_nDragHandle = 0;
    // The guide under the pointer now, not the one of the last hover: the
    // pointer may have left it for a selected object since.
    m_nGuideIndex = canvas ? canvas->GuidelineHitTest(p) : -1;

    bool objectTest = true;
    if (view->GetSelectionCount() == 1 && view->GetFirstSelected()->IsVisible())
    {
        CBriselObject* selected = view->GetFirstSelected();
        // The selection's handles come first, also where they lie over
        // another object.
        const int h = selected->HandleUnderPointer(p, view);
        g_nDragHandle = h;
        if (h != 0)
        {
            selectMode = ModeHandle;
            objectTest = false;
            // A handle that cannot be dragged counts as an ordinary press, and the object test
            // below runs as if no handle had been hit.
            if (!selected->DragsHandle(h))
            {
                selectMode = ModeNone;
                objectTest = true;
            }
        }
        if (selectMode == ModeHandle)
        {
            // A press on a handle drags the handle, also over a guide.
            m_nGuideIndex = -1;
            g_nDragHandle = selected->PressHandle(view, event, point, p, h);
        }
    }
    if (objectTest)
    {
        CBriselObject* o = doc ? doc->ObjectAt(item, p) : nullptr;
        // With Ctrl held an object that is not selected is passed over. The mode then stays
        // ModeNone, so without a guide there a rubber band can begin on top of an object.
        if (event.ControlDown())
        {
            if (o && o->IsVisible() && view->IsSelected(o))
            {
                selectMode = ModeMove;
                o->OnLButtonDown(view, event, point);
            }
        }
        else if (o && o->IsVisible())
        {
            selectMode = ModeMove;
            if (!o->MovesWhileTextIsEdited() && canvas && canvas->InEditMode())
                selectMode = ModeNone;
            // Shift toggles: it adds an unselected object and takes a selected one out. A plain
            // press on a selected object leaves the selection as it is, which lets several objects
            // be dragged together.
            const bool wasSelected = view->IsSelected(o);
            if (!wasSelected)
                view->Select(o, event.ShiftDown());
            else if (event.ShiftDown())
                view->Deselect(o);
            // Selecting may have ended text editing; the object is looked up anew.
            if (view->IsSelected(o))
                o->OnLButtonDown(view, event, point);
        }
    }
    if (m_nGuideIndex != -1)
    {
        selectMode = ModeGuide;
        if (CGuideLine* guide = canvas ? canvas->GetGuideLineInfo(m_nGuideIndex) : nullptr)
            m_nGuidePosition = guide->m_nPosition;
    }
    else if (selectMode == ModeNone)
    {
        // With Shift the present selection is kept when the band starts.
        if (!event.ShiftDown())
        {
            view->Select(nullptr, false);
            if (canvas)
                canvas->Update();
        }
        selectMode = ModeRubberBand;
        view->m_rectSelection = wxRect(p.x, p.y, 0, 0);
        if (canvas)
            canvas->Refresh();
    }
    // In page coordinates, unlike g_ptLast; MoveSelection measures its first step from here.
    g_lastPoint = p;
    CBaseTool::OnLButtonDown(view, event, point);
}

// Sets the cursor for a pointer moving without a drag. The first hit wins, in this order: a handle
// of the single selected object, the body of a selected object, a guide. An early return leaves
// m_nGuideIndex as it was.
void CSelectTool::Hover(CBriselView* view, const wxPoint& point)
{
    CBriselCanvas* canvas = view->GetCanvas();
    if (!canvas)
        return;
    wxPoint p = point;
    view->ClientToDoc(p);
    if (g_toolType == SelectToolId && view->GetSelectionCount() == 1)
    {
        CBriselObject* object = view->GetFirstSelected();
        const int h = object->HandleUnderPointer(p, view);
        if (h != 0)
        {
            canvas->SetCursor(object->m_bLocked ? wxCursor(wxCURSOR_NO_ENTRY) : object->GetHandleCursor(h));
            return;
        }
        if (object->HitTest(p, view, false) == 1)
        {
            canvas->SetCursor(wxCursor(object->m_bLocked ? wxCURSOR_NO_ENTRY : wxCURSOR_SIZING));
            return;
        }
    }
    if (g_toolType == SelectToolId)
    {
        for (CBriselObject* object : view->GetSelection())
        {
            if (object->HitTest(p, view, false) == 1)
            {
                canvas->SetCursor(wxCursor(wxCURSOR_SIZING));
                return;
            }
        }
        g_ptLast = point;
        // Resets the cursor first; a guide found below then sets its own.
        canvas->SetCursor(wxNullCursor);
    }
    m_nGuideIndex = canvas->GuidelineHitTest(p);
    if (m_nGuideIndex != -1)
        if (CGuideLine* guide = canvas->GetGuideLineInfo(m_nGuideIndex))
            canvas->SetCursor(wxCursor(guide->m_bHorizontal ? wxCURSOR_SIZENS : wxCURSOR_SIZEWE));
}

// Without a drag this is just hovering. A drag counts as running when the canvas has the capture
// or m_bButtonDown is set, so it also works without a canvas.
void CSelectTool::OnMouseMove(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    if (!view || !view->GetCurrentPageItem())
        return;
    CBriselCanvas* canvas = view->GetCanvas();
    const bool dragging = (canvas && canvas->HasCapture()) || m_bButtonDown;
    if (!dragging)
    {
        Hover(view, point);
        return;
    }
    switch (selectMode)
    {
    case ModeRubberBand:
    {
        view->m_rectSelection = wxRect();
        if (canvas)
        {
            // The old band is worked out from g_ptLast, so g_ptLast may be advanced only after
            // this. The margin of 4 covers the band's border.
            wxRect old = Span(g_ptDown, g_ptLast);
            old.Inflate(4, 4);
            canvas->RefreshRect(old, true);
        }
        const wxRect band = Span(g_ptDown, point);
        // The view keeps the band in page coordinates, while SelectWithinRectEx is given it in
        // window coordinates.
        wxRect pageBand = band;
        view->ClientToDoc(pageBand);
        view->m_rectSelection = pageBand;
        view->SelectWithinRectEx(band);
        if (canvas)
        {
            wxRect area = band;
            area.Inflate(4, 4);
            canvas->RefreshRect(area, true);
            canvas->SetCursor(wxCursor(wxCURSOR_CROSS));
        }
        g_ptLast = point;
        break;
    }
    case ModeGuide:
    {
        // Looked up by index on every step instead of keeping a pointer between events.
        CGuideLine* guide = canvas ? canvas->GetGuideLineInfo(m_nGuideIndex) : nullptr;
        if (guide && !guide->m_bLocked)
        {
            wxPoint p = point;
            view->ClientToDoc(p);
            const int old = guide->m_nPosition;
            // Written straight into the page's guide; OnLButtonUp records the whole drag as one
            // change.
            guide->m_nPosition = guide->m_bHorizontal ? p.y : p.x;
            const wxSize client = canvas->GetClientSize();
            // Both the line's old place and its new one are repainted across the full canvas. The
            // strip is made in page coordinates, converted, and then widened by a few pixels to
            // allow for rounding when zoomed.
            for (int position : {old, guide->m_nPosition})
            {
                wxRect strip = guide->m_bHorizontal ? wxRect(0, position - 1, 1, 2) : wxRect(position - 1, 0, 2, 1);
                view->DocToClient(strip);
                if (guide->m_bHorizontal)
                    canvas->RefreshRect(wxRect(0, strip.y - 1, client.x, strip.height + 3), true);
                else
                    canvas->RefreshRect(wxRect(strip.x - 1, 0, strip.width + 3, client.y), true);
            }
        }
        g_ptLast = point;
        break;
    }
    // With ModeNone no object moves, but the step still updates the last pointer positions and the
    // cursor.
    case ModeNone:
    case ModeMove:
    case ModeHandle:
        DragObjects(view, event, point);
        break;
    default:
        break;
    }
}

// Repaints only what the step changed. The places of the selected objects are recorded before and
// after MoveSelection; if the selection, a container or the highlighting differs, the whole canvas
// is repainted, otherwise just the areas left and entered.
void CSelectTool::DragObjects(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    CBriselCanvas* canvas = view->GetCanvas();
    if (!canvas)
    {
        MoveSelection(view, event, point);
        return;
    }
    // Where each selected object is painted now, with its container and the
    // highlighted containers: a change of those repaints the whole canvas.
    struct SPlace
    {
        CBriselObject* object;
        wxRect area;
        int container;
        int group;
    };
    // Painted areas are used instead of the bare rectangles, since they are what has to be drawn
    // again.
    auto places = [view] {
        std::vector<SPlace> list;
        for (CBriselObject* object : view->GetSelection())
            list.push_back({object, view->GetPaintedArea(object), object->m_nContainerID, object->m_nGroupID});
        return list;
    };
    const std::vector<SPlace> before = places();
    const std::vector<int> highlighted = canvas->m_arrHighlightedForms;
    MoveSelection(view, event, point);
    const std::vector<SPlace> after = places();
    // The sizes are compared first, because the loop below indexes both lists with the same i.
    bool same = after.size() == before.size() && canvas->m_arrHighlightedForms == highlighted;
    for (size_t i = 0; same && i < after.size(); ++i)
        same = after[i].object == before[i].object && after[i].container == before[i].container;
    if (!same)
    {
        canvas->Refresh();
        return;
    }
    bool moved = false;
    for (size_t i = 0; i < after.size(); ++i)
    {
        if (after[i].area == before[i].area)
            continue;
        moved = true;
        // A small step: one area over both places.
        if (after[i].area.Intersects(before[i].area))
            canvas->RefreshDragged(after[i].area.Union(before[i].area));
        else
        {
            canvas->RefreshDragged(before[i].area);
            canvas->RefreshDragged(after[i].area);
        }
    }
    // A group's tracker spans its members: the box around them is repainted.
    wxRect groupBefore, groupAfter;
    // A group id of -1 means no group. Members of all groups go into one common box, and if no
    // object moved the loop does not run at all.
    for (size_t i = 0; moved && i < after.size(); ++i)
    {
        if (after[i].group == -1)
            continue;
        groupBefore = groupBefore.IsEmpty() ? before[i].area : groupBefore.Union(before[i].area);
        groupAfter = groupAfter.IsEmpty() ? after[i].area : groupAfter.Union(after[i].area);
    }
    if (!groupBefore.IsEmpty())
    {
        canvas->RefreshDragged(groupBefore);
        canvas->RefreshDragged(groupAfter);
    }
}

// Carries out one step of a drag. Moving applies the distance since g_lastPoint to the whole
// selection; a handle follows the pointer's position itself. Along the way the step is limited at
// the page's top and left, snapped to guides or the grid, and finally g_lastPoint is advanced.
void CSelectTool::MoveSelection(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    // The selection moves over the same page objects: its containers are
    // found once for the step.
    CFormsMemo forms;
    CBriselCanvas* canvas = view->GetCanvas();
    const CAppSettings& settings = GetAppSettings();
    wxPoint p = point;
    view->ClientToDoc(p);
    // The pointer itself is put on the grid, so steps are measured between grid points: on a grid
    // of 10, a pointer at 27 counts as 20.
    if (p != g_lastPoint && settings.m_bSnapToGrid)
    {
        p.x = SnapToGrid(p.x, HorzSpace());
        p.y = SnapToGrid(p.y, VertSpace());
    }
    // Cleared when a guide holds the object in place on that axis, so that the pointer's movement
    // adds up until it is enough to leave the guide.
    bool advanceX = true;
    bool advanceY = true;
    if (!view->GetSelection().empty())
    {
        int dx = p.x - g_lastPoint.x;
        int dy = p.y - g_lastPoint.y;
        if (selectMode == ModeMove)
        {
            // One distance is found for the whole selection, so the objects keep their places
            // relative to each other. An object at x = 5 moved by -8 would reach -3, so dx becomes
            // -5; objects after it are tested with the corrected distance.
            for (CBriselObject* object : view->GetSelection())
            {
                wxRect q = object->GetPosition();
                q.x += dx;
                q.y += dy;
                if ((dx != 0 || dy != 0) && settings.m_bSnapToGrid)
                {
                    q.x = SnapToGrid(q.x, HorzSpace());
                    q.y = SnapToGrid(q.y, VertSpace());
                }
                if (q.x < 0)
                    dx -= q.x;
                if (q.y < 0)
                    dy -= q.y;
            }
        }
        const bool moved = dx != 0 || dy != 0;
        const bool several = view->GetSelectionCount() >= 2;
        // Taken before the loop moves anything. Measured inside it, the box would already include
        // objects that had moved.
        const wxRect group = several ? GroupRect(view) : wxRect();
        // The selection changes only through MoveTo; a copy keeps the walk safe.
        const std::vector<CBriselObject*> selection = view->GetSelection();
        for (CBriselObject* object : selection)
        {
            if (selectMode == ModeMove)
            {
                wxRect r = object->m_rect;
                const int oldX = r.x, oldY = r.y;
                r.x += dx;
                r.y += dy;
                int snapX = 0, snapY = 0;
                if (settings.m_bSnapToGuideLines && settings.m_bShowRulerGuides && moved)
                {
                    wxRect s = r;
                    // Several objects snap by the box around them, so they all get the same
                    // correction.
                    if (several)
                    {
                        s = group;
                        s.x += dx;
                        s.y += dy;
                    }
                    // The last pixel inside the rectangle: x = 100 with a width of 50 gives 149.
                    const int right = s.x + s.width - 1;
                    const int bottom = s.y + s.height - 1;
                    const int dL = view->GetClosestGuideline(s.x, false) - s.x;
                    const int dR = view->GetClosestGuideline(right, false) - right;
                    const int dT = view->GetClosestGuideline(s.y, true) - s.y;
                    const int dB = view->GetClosestGuideline(bottom, true) - bottom;
                    // The edge nearer to a guide decides, and the right one wins a tie. With dL =
                    // 4 and dR = -2 the object shifts by -2, which puts its right edge on the
                    // guide.
                    if (std::min(std::abs(dL), std::abs(dR)) <= 7)
                        snapX = std::abs(dL) < std::abs(dR) ? dL : dR;
                    if (std::min(std::abs(dT), std::abs(dB)) <= 7)
                        snapY = std::abs(dT) < std::abs(dB) ? dT : dB;
                    if (snapX != 0 || snapY != 0)
                    {
                        r.x += snapX;
                        r.y += snapY;
                        // An object at 100 on a guide at 100 is moved 3 to 103 and snapped back to
                        // 100, so g_lastPoint.x stays put. After 5 more pixels dx is 8, beyond the
                        // 7 of the snap, and the object comes free. This takes no other guide near
                        // its right edge and the grid switched off.
                        if (r.x == oldX)
                            advanceX = false;
                        if (r.y == oldY)
                            advanceY = false;
                    }
                }
                // A guide takes precedence: putting the rectangle on the grid afterwards would
                // pull it off the guide again.
                if (settings.m_bSnapToGrid && moved && snapX == 0 && snapY == 0)
                {
                    r.x = SnapToGrid(r.x, HorzSpace());
                    r.y = SnapToGrid(r.y, VertSpace());
                }
                // A locked object in the selection stays where it is while the others move.
                if (!object->m_bLocked)
                    object->MoveTo(r, view);
                if (moved)
                    IntersectForm(view, object);
                HighlightForm(view, object);
            }
            else if (selectMode == ModeHandle && g_nDragHandle != 0)
            {
                const int h = g_nDragHandle;
                wxPoint t = p;
                // Left of or above the page the handle stays where it was for this step; the last
                // pointer positions still advance at the end.
                if (t.x < 0 || t.y < 0)
                {
                    HighlightForm(view, object);
                    continue;
                }
                // A rotated object is not resized on the page during the drag. Its rectangle is
                // changed to work out the new size, copied to m_rectDrag and shown as an outline,
                // and then put back; OnLButtonUp applies m_rectDrag on release.
                if (object->m_nAngle != 0)
                {
                    const wxRect kept = object->m_rect;
                    if (!object->m_bLocked)
                        object->MoveHandleTo(h, p, view);
                    // Cropping keeps what MoveHandleTo did: this return comes before the rectangle
                    // is restored.
                    if (object->IsCropping())
                    {
                        g_lastPoint = p;
                        g_ptLast = point;
                        return;
                    }
                    m_rectDrag = object->m_rect;
                    const wxRect& d = m_rectDrag;
                    // The corners run clockwise from the top left and are turned about the
                    // rectangle's centre in page coordinates; they are converted to window
                    // coordinates only afterwards.
                    wxPoint corners[4] = {wxPoint(d.x, d.y), wxPoint(d.x + d.width - 1, d.y),
                                          wxPoint(d.x + d.width - 1, d.y + d.height - 1),
                                          wxPoint(d.x, d.y + d.height - 1)};
                    RotatePoints(corners, 4, wxPoint(d.x + d.width / 2, d.y + d.height / 2), object->m_nAngle);
                    for (int i = 0; i < 4; ++i)
                    {
                        view->DocToClient(corners[i]);
                        view->m_ptOutline[i] = corners[i];
                    }
                    if (canvas)
                        canvas->Refresh();
                    object->m_rect = kept;
                    // The return below skips the end of the method, so the last positions are
                    // stored here.
                    g_lastPoint = p;
                    g_ptLast = point;
                    SetDragObject(object);
                    return;
                }
                // Shift makes both sides grow by the same amount k, the larger of the two
                // movements away from the object. Handles 1, 3, 5 and 7 are the corners, clockwise
                // from the top left. For handle 5, dx = 4 and dy = 9 give k = 9, and the bottom
                // right corner moves by 9 both ways.
                if (!m_bInserting && event.ShiftDown() && object->SquaresWithShift() && !object->IsCropping())
                {
                    const wxRect& R = object->m_rect;
                    const int right = R.x + R.width - 1;
                    const int bottom = R.y + R.height - 1;
                    int k;
                    switch (h)
                    {
                    case 1:
                        k = std::max(-dx, -dy);
                        t = wxPoint(R.x - k, R.y - k);
                        break;
                    case 3:
                        k = std::max(dx, -dy);
                        t = wxPoint(right + k, R.y - k);
                        break;
                    case 5:
                        k = std::max(dx, dy);
                        t = wxPoint(right + k, bottom + k);
                        break;
                    case 7:
                        k = std::max(-dx, dy);
                        t = wxPoint(R.x - k, bottom + k);
                        break;
                    default:
                        break;
                    }
                }
                // Comes after the Shift rule, so a guide near the corner may still shift one axis
                // on its own.
                SnapPoint(view, &t);
                int handle = h;
                bool empty = false;
                if (m_bInserting && !object->IsDrawnAsStroke())
                {
                    // The new object spans the anchor and the pointer; its
                    // edges are the pointer's, so the pointer's own pixel
                    // is left out on the side it is dragged to.
                    const wxPoint a = m_ptAnchor;
                    if (event.ShiftDown() && object->SquaresWithShift())
                    {
                        // The longer side sets the square: anchor (50, 50) and pointer (80, 60)
                        // give k = 30 and the corner (80, 80). The signs keep the square in the
                        // quadrant the pointer is in.
                        const int k = std::max(std::abs(t.x - a.x), std::abs(t.y - a.y));
                        t = wxPoint(t.x < a.x ? a.x - k : a.x + k, t.y < a.y ? a.y - k : a.y + k);
                    }
                    const bool left = t.x < a.x;
                    const bool up = t.y < a.y;
                    // No width or no height yet: there is no size to take.
                    empty = t.x == a.x || t.y == a.y;
                    // The dragged corner follows from the pointer's side of the anchor, so
                    // crossing the anchor in the middle of a drag switches to another handle.
                    handle = left ? (up ? 1 : 7) : (up ? 3 : 5);
                    // Anchor 50 and pointer 80 cover columns 50 to 79, which is 30 wide, the same
                    // as 80 - 50.
                    if (!left)
                        --t.x;
                    if (!up)
                        --t.y;
                    // The object is sized again from its anchor; what it
                    // covered so far is drawn again.
                    if (canvas && !object->m_rect.IsEmpty())
                    {
                        wxRect covered = object->m_rect;
                        covered.Inflate(4, 4);
                        view->DocToClient(covered);
                        canvas->RefreshRect(covered, true);
                    }
                    // Starting from zero size at the anchor on each step keeps the size reached
                    // earlier from affecting this one.
                    object->m_rect = wxRect(a.x, a.y, 0, 0);
                    g_nDragHandle = handle;
                }
                // The rollover image keeps its picture's proportions while
                // Ctrl is held, as this event tells.
                CWebRollOver::s_bRatioKey = event.ControlDown();
                if (!object->m_bLocked && !empty)
                    object->MoveHandleTo(handle, t, view);
                // The flag is static and so shared by all rollover images; it must not stay set
                // for a resize that happens outside this call.
                CWebRollOver::s_bRatioKey = false;
                // A drag on a polygon's side inserted a point: the rest of
                // the drag moves that point.
                if (const int inserted = object->TakeInsertedHandle())
                    g_nDragHandle = inserted;
                SetDragObject(object->IsDrawnAsStroke() ? nullptr : object);
                object->SetResizing(true);
                // Kept for the release, where OnLButtonUp gives the dragged object this rectangle.
                m_rectDrag = object->m_rect;
                IntersectForm(view, object);
                HighlightForm(view, object);
            }
        }
    }
    // Each axis advances separately, so an object held by a vertical guide can still be moved up
    // and down.
    if (advanceX)
        g_lastPoint.x = p.x;
    if (advanceY)
        g_lastPoint.y = p.y;
    g_ptLast = point;
    // With another tool active the cursor is left alone, although objects are moved or sized the
    // same way.
    if (g_toolType == SelectToolId && canvas)
    {
        if (selectMode == ModeHandle && view->GetFirstSelected())
            canvas->SetCursor(view->GetFirstSelected()->GetHandleCursor(g_nDragHandle));
        else if (selectMode == ModeMove)
            canvas->SetCursor(wxCursor(wxCURSOR_SIZING));
        else if (selectMode == ModeNone)
            canvas->SetCursor(wxNullCursor);
    }
}

// Ends the drag according to selectMode. A last motion is first made up if needed, so the final
// step runs through the same code as the others, and the drag state is cleared at the end in every
// mode.
void CSelectTool::OnLButtonUp(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    if (!view)
        return;
    CBriselCanvas* canvas = view->GetCanvas();
    const bool active = (canvas && canvas->HasCapture()) || m_bButtonDown;
    // The release may come where no motion was reported (the window system
    // merges motions): the drag ends where the button went up.
    if (active && view->GetCurrentPageItem() && point != g_ptLast &&
        (selectMode == ModeMove || selectMode == ModeHandle || selectMode == ModeRubberBand))
        OnMouseMove(view, event, point);
    if (active && selectMode != ModeNone && view->GetCurrentPageItem())
    {
        if (selectMode == ModeRubberBand)
        {
            // g_ptLast is current here because of the motion made up above. The selection is
            // cleared and built again from the final band, replacing what was selected while
            // dragging.
            const wxRect band = Span(g_ptDown, g_ptLast);
            view->m_rectSelection = wxRect();
            view->Select(nullptr, false);
            view->SelectWithinRect(band, event.ControlDown());
            selectMode = ModeNone;
            if (canvas)
                canvas->Refresh();
        }
        else if (selectMode == ModeGuide)
        {
            // A guide let go above or left of page position 1 is taken off the page: 0 or -20
            // removes it, 1 keeps it. A locked guide stays.
            wxPoint p = point;
            view->ClientToDoc(p);
            CBriselPageItem* item = view->GetCurrentPageItem();
            if (CGuideLine* guide = canvas ? canvas->GetGuideLineInfo(m_nGuideIndex) : nullptr)
            {
                // Created before the guide can be removed, so that removal is part of the same
                // change.
                CPageChange change(view->GetBriselDoc(), item);
                // The guide moved with the pointer; the change path compares
                // the page with its state before the drag.
                if ((guide->m_bHorizontal ? p.y : p.x) < 1 && !guide->m_bLocked)
                    canvas->RemoveGuideLine(m_nGuideIndex);
                change.Commit(CPageChange::Refresh);
            }
            m_nGuideIndex = -1;
        }
        else
        {
            if (CBriselObject* dragged = GetDragObject(view))
            {
                dragged->SetResizing(false);
                // For a rotated object this is where the new size takes effect. An empty
                // m_rectDrag means that no handle step set it, as after a press without movement,
                // and the object is then left alone.
                if (!dragged->m_bLocked && m_rectDrag.width > 0 && m_rectDrag.height > 0)
                    dragged->MoveTo(m_rectDrag, view);
            }
            // Clears the outline that a rotated object's drag left in the view.
            for (wxPoint& corner : view->m_ptOutline)
                corner = wxPoint();
            CPageChange::RefreshViews(view->GetBriselDoc());
            if (selectMode == ModeMove)
            {
                // The selected object under the pointer gets the release as well, matching the
                // press passed on in OnLButtonDown. It is looked up again at the place of the
                // release.
                wxPoint p = point;
                view->ClientToDoc(p);
                CBriselDoc* doc = view->GetBriselDoc();
                CBriselObject* top = doc ? doc->ObjectAt(view->GetCurrentPageItem(), p) : nullptr;
                if (top && view->IsSelected(top))
                    top->OnLButtonUp(view, event, point);
            }
        }
    }
    m_nDragObjectID = -1;
    // An old rectangle left here would be applied to an object at the end of the next drag.
    m_rectDrag = wxRect();
    CBaseTool::OnLButtonUp(view, event, point);
}

void CSelectTool::OnLButtonDblClk(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    if (!view || !view->GetCurrentPageItem())
        return;
    // With Shift a double click takes the object under the pointer out of the selection and opens
    // nothing.
    if (event.ShiftDown())
    {
        wxPoint p = point;
        view->ClientToDoc(p);
        CBriselDoc* doc = view->GetBriselDoc();
        if (CBriselObject* top = doc ? doc->ObjectAt(view->GetCurrentPageItem(), p) : nullptr)
            view->Deselect(top);
        return;
    }
    // Opening needs exactly one selected object; with none or several the double click does
    // nothing.
    if (view->GetSelectionCount() != 1)
        return;
    CBriselObject* object = view->GetFirstSelected();
    if (object->m_bLocked)
    {
        ShowLocked(view);
        return;
    }
    // The press that belongs to the double click may have begun a drag; the tools are cancelled
    // before the object opens its own window or editor.
    if (CBriselCanvas* canvas = view->GetCanvas())
        canvas->CancelTools();
    object->OnOpen(view);
}

// Acts on a single selected object, and a locked one brings up the warning instead of its
// properties.
void CSelectTool::OnEditProperties(CBriselView* view)
{
    if (!view || view->GetSelectionCount() != 1)
        return;
    CBriselObject* object = view->GetFirstSelected();
    if (object->m_bLocked)
    {
        ShowLocked(view);
        return;
    }
    object->OnEditProperties();
}

void CSelectTool::OnEditHTML(CBriselView* view)
{
    // With no object or several selected there is no single HTML to edit, so the call does
    // nothing.
    if (!view || view->GetSelectionCount() != 1)
        return;
    view->GetFirstSelected()->OnEditHTML();
}
