/*
 * Paints a scale in page pixels along one axis of the canvas and turns presses on it into
 * breakpoint commands, page resizing or new guides. UpdateRulersInfo stores the zoom, scroll
 * position, sizes and page that the paint handler and the hit tests read later. OnLeftDown decides
 * what a press means, OnMouseMove carries the drag and OnLeftUp finishes it. Mouse capture
 * together with m_bGuideDrag tells the two drags apart: captured with the flag set pulls a guide,
 * captured without it resizes the page. Changes of state ask for a repaint, and the drawing itself
 * happens in OnPaint.
 */
#include "canvas/RulerWindow.h"

#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <cmath>
#include <limits>

wxBEGIN_EVENT_TABLE(CRulerWindow, wxWindow)
    EVT_PAINT(CRulerWindow::OnPaint)
    EVT_ERASE_BACKGROUND(CRulerWindow::OnEraseBackground)
    EVT_MOTION(CRulerWindow::OnMouseMove)
    EVT_LEFT_DOWN(CRulerWindow::OnLeftDown)
    EVT_LEFT_UP(CRulerWindow::OnLeftUp)
    EVT_SET_CURSOR(CRulerWindow::OnSetCursor)
    EVT_MOUSE_CAPTURE_LOST(CRulerWindow::OnCaptureLost)
wxEND_EVENT_TABLE()

namespace
{
// Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3. The clamp comes first because a
// value outside the range of int has no usable conversion.
int Round(double value)
{
    return static_cast<int>(std::lround(std::clamp(value, -1e9, 1e9)));
}

// A page's size is never dragged below this.
constexpr int MinTrackedSize = 10;

// The breakpoint marker: a down arrow 10 pixels high centred on column x + 4.
void DrawArrowDown(wxDC* dc, int x, int y, const wxColour& colour)
{
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->SetBrush(wxBrush(colour));
    // The shaft is three columns wide, x + 3 to x + 5; below it rows of 7, 5, 3 and 1 pixels
    // narrow down to the tip in column x + 4.
    dc->DrawRectangle(x + 3, y + 1, 3, 6);
    dc->DrawRectangle(x + 1, y + 7, 7, 1);
    dc->DrawRectangle(x + 2, y + 8, 5, 1);
    dc->DrawRectangle(x + 3, y + 9, 3, 1);
    dc->DrawRectangle(x + 4, y + 10, 1, 1);
}
} // namespace

CRulerWindow::CRulerWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           const wxString& name)
{
    // The buffered paint DC in OnPaint needs this style. The base class is default-constructed so
    // that the style is set before Create makes the native window.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, style, name);
}

CRulerWindow::~CRulerWindow()
{
    // A window must not be destroyed while it holds the mouse capture.
    if (HasCapture())
        ReleaseMouse();
}

// The result does not take the scroll position into account; callers subtract it to find the
// page's end on the ruler. The fraction is cut off: a width of 333 at zoom 0.5 gives 166.
int CRulerWindow::GetExtent() const
{
    const int size = m_nOrientation == Horizontal ? m_sizePage.x : m_sizePage.y;
    if (m_fZoom == 1.0f)
        return size;
    return static_cast<int>(std::clamp(static_cast<double>(size) * m_fZoom, -1e9, 1e9));
}

// The same kind of record serves both orientations: a repaint kind refreshes just the ruler it
// names, while the other one still stores the new values. MoveCursor repaints no more than the
// marker's strips.
void CRulerWindow::UpdateRulersInfo(const CRulerInfo& info)
{
    if (info.m_nKind == CRulerInfo::NoPage)
    {
        // The page went away: nothing of it may be read again.
        m_pPageItem = nullptr;
        m_nCursorX = m_nCursorY = 0;
        if (HasCapture())
            ReleaseMouse();
        m_bGuideDrag = false;
        Refresh();
        return;
    }
    m_ptScroll = info.m_ptScroll;
    m_sizeArea = info.m_sizeArea;
    // During a resize m_sizePage is the size being dragged, and an update arriving in the middle
    // of it must not replace it.
    if (!HasCapture())
        m_sizePage = info.m_sizePage;
    // DrawTicker and OnMouseMove divide by the zoom, so zero or a negative value becomes 1.
    m_fZoom = info.m_fZoom > 0 ? info.m_fZoom : 1.0f;
    m_pPageItem = info.m_pPageItem;
    if (info.m_nKind == CRulerInfo::MoveCursor)
        DrawCursorPos(info.m_ptCursor);
    else if ((info.m_nKind == CRulerInfo::RepaintHorizontal && m_nOrientation == Horizontal) ||
             (info.m_nKind == CRulerInfo::RepaintVertical && m_nOrientation == Vertical))
    {
        m_nCursorX = m_nCursorY = 0;
        Refresh(true);
    }
}

// Stores the new marker position and invalidates two strips: moving from 40 to 55 on the
// horizontal ruler repaints columns 40 and 55. Position 0 stands for no marker. A pointer beyond
// the extent leaves the marker where it was.
void CRulerWindow::DrawCursorPos(const wxPoint& point)
{
    const int E = GetExtent();
    const wxSize client = GetClientSize();
    // The marker is a one-pixel strip painted by the paint handler: the old
    // strip and the new one are repainted.
    if (m_nOrientation == Horizontal)
    {
        if (point.x > E)
            return;
        if (m_nCursorX != 0)
            RefreshRect(wxRect(m_nCursorX, 0, 1, client.y), false);
        m_nCursorX = point.x;
        if (m_nCursorX != 0)
            RefreshRect(wxRect(m_nCursorX, 0, 1, client.y), false);
    }
    else
    {
        if (point.y > E)
            return;
        if (m_nCursorY != 0)
            RefreshRect(wxRect(0, m_nCursorY, client.x, 1), false);
        m_nCursorY = point.y;
        if (m_nCursorY != 0)
            RefreshRect(wxRect(0, m_nCursorY, client.x, 1), false);
    }
}

// The tracker is hit within a band of seven pixels around the page's end. With an extent of 800
// and a scroll position of 100, that is columns 697 to 703 of the horizontal ruler.
bool CRulerWindow::HitTestTracker(const wxPoint& point) const
{
    const int E = GetExtent();
    const wxSize client = GetClientSize();
    wxRect tracker;
    if (m_nOrientation == Horizontal)
        tracker = wxRect(E - m_ptScroll.x - 3, 1, 7, client.y);
    else
        tracker = wxRect(1, E - m_ptScroll.y - 3, client.x, 7);
    return tracker.Contains(point);
}

// Draws one series of ticks at the multiples of step, which is in page pixels; OnPaint calls it
// once per series. The far end of rect is turned back into page pixels to find the last multiple:
// an end at 500 with no scroll and zoom 0.5 is page pixel 1000, so step 100 gives n = 10.
void CRulerWindow::DrawTicker(wxDC* dc, const wxRect& rect, int step, int inset, bool labels)
{
    const bool horizontal = m_nOrientation == Horizontal;
    const int S = horizontal ? m_ptScroll.x : m_ptScroll.y;
    long long e = horizontal ? static_cast<long long>(rect.x) + rect.width + S - 1
                             : static_cast<long long>(rect.y) + rect.height + S - 1;
    if (m_fZoom != 1.0f)
        e = static_cast<long long>(e / m_fZoom);
    // A step of zero or less draws nothing instead of dividing by it.
    const long long n = step > 0 ? e / step : 0;
    if (n <= 0)
        return;
    dc->SetPen(*wxTRANSPARENT_PEN);
    dc->SetBrush(wxBrush(wxColour(160, 160, 160)));
    // Only the ticks that can be seen in the part being painted are drawn: a
    // label ends one pixel before its tick, so a tick up to a label's length
    // past that part may still reach into it.
    const long long reach = labels ? dc->GetTextExtent(wxString::Format("%lld", n * step)).x + 2 : 0;
    const long long from = std::max<long long>(horizontal ? rect.x : rect.y, m_nPaintFrom) - 1;
    const long long to = std::min<long long>(horizontal ? rect.GetRight() : rect.GetBottom(), m_nPaintTo) + 1 + reach;
    // The inverse of the position computed in the loop, started one tick early to absorb rounding,
    // and never at 0. With from = 499, no scroll, zoom 1 and step 100 the loop starts at k = 3,
    // skips 300 and 400 and draws 500.
    const long long first =
        std::max(1LL, static_cast<long long>((static_cast<double>(from) + S) / m_fZoom / step) - 1);
    for (long long k = first; k <= n; ++k)
    {
        const long long v = k * step;
        // From page pixels to ruler pixels: 300 at zoom 0.5 with scroll 50 lands on 100. Positions
        // grow with k, so the first one past the painted part ends the loop.
        const long long p = static_cast<long long>(v * m_fZoom) - S;
        if (p > to)
            break;
        if (p < from)
            continue;
        if (horizontal)
        {
            // The inset is taken off the outer side, so ticks of all series end at the same inner
            // edge and a larger inset makes a shorter tick.
            dc->DrawRectangle(static_cast<int>(p), rect.y + inset, 1, rect.height - inset);
            if (labels)
            {
                const wxString text = wxString::Format("%lld", v);
                const wxSize extent = dc->GetTextExtent(text);
                dc->DrawText(text, static_cast<int>(p) - 1 - extent.x, rect.y);
            }
        }
        else
        {
            // A vertical label is turned by 90 degrees and runs upwards from its tick, so like the
            // horizontal one it lies before the tick it names.
            dc->DrawRectangle(rect.x + inset, static_cast<int>(p), rect.width - inset, 1);
            if (labels)
                dc->DrawRotatedText(wxString::Format("%lld", v), rect.x, static_cast<int>(p), 90);
        }
    }
}

// Later drawing covers earlier drawing: background, edge lines, ticks, tracker, breakpoint arrows
// and last the pointer's marker, which therefore stays visible over the rest.
void CRulerWindow::OnPaint(wxPaintEvent& /*event*/)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize client = GetClientSize();
    const bool horizontal = m_nOrientation == Horizontal;
    // The pointer's marker damages a one-pixel strip on every motion: the
    // ticks and labels are drawn for the damaged part only.
    const wxRect damage = GetUpdateRegion().GetBox();
    if (!damage.IsEmpty())
    {
        m_nPaintFrom = horizontal ? damage.x : damage.y;
        m_nPaintTo = horizontal ? damage.GetRight() : damage.GetBottom();
    }
    // The destructor puts the full range back however the handler is left, so a later call of
    // DrawTicker is not cut to this paint's damaged part.
    struct SWholeAfterPaint
    {
        CRulerWindow* ruler;
        ~SWholeAfterPaint()
        {
            ruler->m_nPaintFrom = std::numeric_limits<int>::min();
            ruler->m_nPaintTo = std::numeric_limits<int>::max();
        }
    } whole{this};
    const int T = horizontal ? client.y : client.x;
    const int E = GetExtent();
    const int S = horizontal ? m_ptScroll.x : m_ptScroll.y;

    // At 96 pixels per inch the font is a fixed 7 points. At other densities its height follows
    // the ruler's thickness: 36 pixels give Round(28.8) = 29.
    wxFont font(wxFontInfo(7).FaceName("Arial"));
    if (dc.GetPPI().y != 96 && 0.8 * T > 0)
        font.SetPixelSize(wxSize(0, Round(0.8 * T)));
    dc.SetFont(font);
    dc.SetPen(wxPen(m_colBackground));
    dc.SetBrush(wxBrush(m_colBackground));
    dc.DrawRectangle(wxPoint(0, 0), client);
    dc.SetPen(wxPen(wxColour(160, 160, 160)));
    if (horizontal)
    {
        dc.DrawLine(0, T - 1, client.x, T - 1);
        dc.DrawLine(0, 0, 0, T);
    }
    else
    {
        dc.DrawLine(T - 1, 0, T - 1, client.y);
        dc.DrawLine(0, 0, T, 0);
    }
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(wxColour(32, 32, 32));
    // A known size is enough to draw the scale; the breakpoint arrows further down need the page
    // itself.
    if (m_pPageItem || m_sizePage.x > 0)
    {
        // The scale runs over the page and on over all the canvas scrolls
        // to (objects beyond the page's edge): scrolled there, zoomed out,
        // it stopped short of what the canvas showed.
        const long long area = horizontal ? m_sizeArea.x : m_sizeArea.y;
        // The scale is at least as long as the page: an area of 1200 scrolled by 200 with an
        // extent of 800 gives 1000. The upper bound leaves room for adding the offset and scroll
        // position, and it lies above the 1e9 that GetExtent can return, as clamp requires.
        const int length = static_cast<int>(std::clamp<long long>(area - S, E, std::numeric_limits<int>::max() / 2));
        const wxRect R = horizontal ? wxRect(1, 1, length, T - 2) : wxRect(1, 1, T - 2, length);
        const float z = m_fZoom;
        DrawTicker(&dc, R, z > 0.2f ? 100 : 250, 0, true);
        // The steps grow as the zoom shrinks, to keep ticks apart: step 10 is 5 pixels wide at
        // zoom 0.5, and step 50 is 16.5 pixels wide at 0.33. The labelled series above switches
        // from 100 to 250 at zoom 0.2, where its ticks are then 50 pixels apart.
        if (z >= 0.5f)
            DrawTicker(&dc, R, 10, 10, false);
        else if (z >= 0.33f)
            DrawTicker(&dc, R, 50, 10, false);
        else if (z > 0.2f)
            DrawTicker(&dc, R, 100, 10, false);
        else
            DrawTicker(&dc, R, 1000, 10, false);
        if (z >= 1.0f)
            DrawTicker(&dc, R, 5, 12, false);

        // The tracker is dark while the capture is held, so the start and end of a resize each
        // need a repaint.
        const wxColour fill = HasCapture() ? wxColour(64, 64, 64) : wxColour(192, 192, 192);
        const wxColour outline = HasCapture() ? wxColour(64, 64, 64) : wxColour(128, 128, 128);
        dc.SetPen(wxPen(outline));
        dc.SetBrush(wxBrush(fill));
        if (horizontal)
            dc.DrawRectangle(E - S - 3, 2, 6, T - 3);
        else
            dc.DrawRectangle(2, E - S - 3, T - 3, 6);

        if (horizontal && m_pPageItem)
        {
            // The arrow's tip is in its fifth column, hence the 4 taken off: a breakpoint at 768
            // with zoom 0.5 and scroll 100 is drawn from x = 280 and points at 284, which is 384 -
            // 100.
            const CArrayBreakPoint& breakpoints = m_pPageItem->m_Page.m_arrBreakPoints;
            for (size_t i = 0; i < breakpoints.GetCount(); ++i)
                DrawArrowDown(&dc, Round(breakpoints[i].m_nMaxWidth * static_cast<double>(m_fZoom)) - 4 - S, 1,
                              wxColour(32, 32, 32));
        }
    }
    // The pointer's marker, a one-pixel strip across the ruler.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    if (horizontal && m_nCursorX != 0)
        dc.DrawRectangle(m_nCursorX, 0, 1, T);
    if (!horizontal && m_nCursorY != 0)
        dc.DrawRectangle(0, m_nCursorY, T, 1);
}

// OnPaint fills the whole client area itself; erasing before it would flicker.
void CRulerWindow::OnEraseBackground(wxEraseEvent& /*event*/) {}

// Returns the index of the first breakpoint whose box contains the point, or -1. The box starts 5
// pixels left of the breakpoint's column; width lets hovering use a wider box (10) than pressing
// (8). Where boxes overlap, the earlier entry wins.
int CRulerWindow::BreakpointAt(const wxPoint& point, int width) const
{
    if (m_nOrientation != Horizontal || !m_pPageItem)
        return -1;
    const CArrayBreakPoint& breakpoints = m_pPageItem->m_Page.m_arrBreakPoints;
    const wxSize client = GetClientSize();
    for (size_t i = 0; i < breakpoints.GetCount(); ++i)
    {
        const int x = Round(breakpoints[i].m_nMaxWidth * static_cast<double>(m_fZoom)) - m_ptScroll.x - 5;
        if (wxRect(x, 0, width, client.y).Contains(point))
            return static_cast<int>(i);
    }
    return -1;
}

wxPoint CRulerWindow::ToCanvas(const wxPoint& point) const
{
    // Through the screen: the canvas need not lie right beside the ruler.
    if (!m_pCanvas)
        return point;
    return m_pCanvas->ScreenToClient(ClientToScreen(point));
}

// Tests in the same order as OnLeftDown, so the cursor announces what a press would do. The
// horizontal ruler shows the up-down cursor because the guide pulled from it is horizontal and
// moves in that direction.
void CRulerWindow::OnSetCursor(wxSetCursorEvent& event)
{
    const wxPoint point(event.GetX(), event.GetY());
    const int E = GetExtent();
    if (BreakpointAt(point, 10) != -1)
        event.SetCursor(wxCursor(wxCURSOR_HAND));
    else if (HitTestTracker(point))
        event.SetCursor(wxCursor(m_nOrientation == Horizontal ? wxCURSOR_SIZEWE : wxCURSOR_SIZENS));
    else if (m_nOrientation == Horizontal ? point.x < E - 8 : point.y < E - 8)
        event.SetCursor(wxCursor(m_nOrientation == Horizontal ? wxCURSOR_SIZENS : wxCURSOR_SIZEWE));
}

// A breakpoint arrow comes first, then the tracker, then the start of a guide, so an arrow lying
// over the tracker takes the press. A press on an arrow does not capture the mouse and starts no
// drag.
void CRulerWindow::OnLeftDown(wxMouseEvent& event)
{
    event.Skip();
    const wxPoint point = event.GetPosition();
    CBriselView* view = m_pCanvas ? m_pCanvas->GetView() : nullptr;
    const int breakpoint = BreakpointAt(point, 8);
    if (breakpoint != -1 && m_pPageItem)
    {
        // Pressing the arrow of the current breakpoint goes back to the default; another arrow
        // selects its own. The command id is the first id plus the index, so those ids must follow
        // each other in the order of the array.
        const int id = m_pPageItem->m_Page.m_nCurrentBreakpoint == breakpoint ? ID_PAGE_BREAK_POINT_DEFAULT
                                                                              : ID_PAGE_BREAK_POINT_FIRST + breakpoint;
        if (m_pCanvas)
        {
            wxCommandEvent command(wxEVT_MENU, id);
            command.SetEventObject(m_pCanvas);
            m_pCanvas->ProcessWindowEvent(command);
        }
        return;
    }
    if (HitTestTracker(point))
    {
        CaptureMouse();
        m_ptPressed = m_ptLast = point;
        m_sizeAtPress = m_sizePage;
        // Asked for while the page still has its old size, since OnMouseMove writes each new size
        // straight into the page.
        if (view && view->GetCurrentPageItem())
            view->GetCurrentPageItem()->m_Page.EnsureUndoBaseline();
        Refresh();
        Update();
        return;
    }
    const int E = GetExtent();
    if (view && view->GetCurrentPageItem() && m_pCanvas && (m_nOrientation == Horizontal ? point.x < E : point.y < E))
    {
        m_pCanvas->CancelTools();
        CaptureMouse();
        m_bGuideDrag = true;
        const wxPoint at = ToCanvas(point);
        const wxSize client = m_pCanvas->GetClientSize();
        if (m_nOrientation == Horizontal)
            m_rectGuide = wxRect(0, at.y, client.x - 1, 1);
        else
            m_rectGuide = wxRect(at.x, 0, 1, client.y);
    }
}

void CRulerWindow::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    SetCursor(wxCursor(m_nOrientation == Horizontal ? wxCURSOR_SIZENS : wxCURSOR_SIZEWE));
    if (!HasCapture())
        return;
    CBriselView* view = m_pCanvas ? m_pCanvas->GetView() : nullptr;
    const wxPoint point = event.GetPosition();
    if (m_bGuideDrag)
    {
        if (!view)
            return;
        const wxPoint at = ToCanvas(point);
        const int m = m_nOrientation == Horizontal ? at.y : at.x;
        // Movement along the guide changes nothing visible, so it costs no repaint.
        if (m == (m_nOrientation == Horizontal ? m_rectGuide.y : m_rectGuide.x))
            return;
        view->m_rectNewGuide = wxRect();
        wxRect old = m_rectGuide;
        old.Inflate(2, 2);
        m_pCanvas->RefreshRect(old, true);
        if (m_nOrientation == Horizontal)
            m_rectGuide.y = m;
        else
            m_rectGuide.x = m;
        // m_rectGuide stays in canvas window coordinates for the repaints; the view gets a copy
        // converted to page coordinates.
        wxRect preview = m_rectGuide;
        view->ClientToDoc(preview);
        // A zoomed preview keeps its one-pixel thickness.
        preview.width = std::max(preview.width, 1);
        preview.height = std::max(preview.height, 1);
        view->m_rectNewGuide = preview;
        wxRect area = m_rectGuide;
        area.Inflate(2, 2);
        m_pCanvas->RefreshRect(area, true);
        return;
    }
    // The resize goes by steps from the last pointer position, converted to page pixels: 10 ruler
    // pixels at zoom 0.5 add 20 to the page.
    int d = m_nOrientation == Horizontal ? point.x - m_ptLast.x : point.y - m_ptLast.y;
    if (m_fZoom != 1.0f)
        d = Round(d / static_cast<double>(m_fZoom));
    // A reference, so only the dragged axis changes. A width of 15 moved by -30 stops at
    // MinTrackedSize, 10.
    int& size = m_nOrientation == Horizontal ? m_sizePage.x : m_sizePage.y;
    // The page keeps a usable size whatever the drag.
    size = static_cast<int>(
        std::clamp(static_cast<long long>(size) + d, static_cast<long long>(MinTrackedSize),
                   static_cast<long long>(CBriselPage::MaxPageSize)));
    m_ptLast = point;
    // The page is written to only while the view still shows the one this ruler was told about.
    if (m_pPageItem && view && view->GetCurrentPageItem() == m_pPageItem)
    {
        m_pPageItem->m_Page.m_sizePage = m_sizePage;
        view->SetPageSize(m_sizePage, false);
        view->OnUpdate(nullptr);
    }
    Refresh();
    Update();
}

void CRulerWindow::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    CBriselView* view = m_pCanvas ? m_pCanvas->GetView() : nullptr;
    if (m_bGuideDrag)
    {
        if (HasCapture())
            ReleaseMouse();
        m_bGuideDrag = false;
        if (view)
        {
            // The preview goes before the real guide is added, so the two are not shown together.
            view->m_rectNewGuide = wxRect();
            wxRect guide = m_rectGuide;
            view->ClientToDoc(guide);
            const bool horizontal = m_nOrientation == Horizontal;
            m_pCanvas->AddGuideFromRuler(horizontal, horizontal ? guide.y : guide.x);
            m_pCanvas->Refresh();
        }
        m_rectGuide = wxRect();
        return;
    }
    if (!HasCapture())
        return;
    // Released before the commit, so an update that follows is allowed to set m_sizePage again and
    // the tracker is painted in its normal colour.
    ReleaseMouse();
    if (view && view->GetCurrentPageItem() && view->GetCurrentPageItem() == m_pPageItem)
    {
        // The page's size is one change; a drag that ended where it began
        // changed nothing and leaves no step.
        CPageChange change(view->GetBriselDoc(), view->GetCurrentPageItem());
        change.Commit(CPageChange::Refresh);
    }
    Refresh();
    Update();
}

// The toolkit requires a window that captures the mouse to handle this event. The capture is
// already gone here, so it is not released again; a guide being pulled out is dropped without
// being added.
void CRulerWindow::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/)
{
    m_bGuideDrag = false;
    if (CBriselView* view = m_pCanvas ? m_pCanvas->GetView() : nullptr)
        view->m_rectNewGuide = wxRect();
    Refresh();
}
