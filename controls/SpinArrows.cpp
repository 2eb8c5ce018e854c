/*
 * Draws two stacked arrow buttons and turns mouse presses into spin events. A press records the
 * arrow in m_pressed, starts a one-shot timer and sends the first step; each timer event rearms
 * the timer and sends another. Releasing the button or leaving the window ends the press through
 * Release. Painting and hit testing share GetArrowsRect and the same split into halves, so what is
 * drawn pressed is what was hit.
 */
#include "controls/SpinArrows.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/spinbutt.h>

#include <algorithm>

namespace
{
// A press held this long starts the repeat, which then steps at the second
// pace, as the desktop's own spin buttons do.
constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 60;
} // namespace

CSpinArrows::CSpinArrows(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int clearance)
    : wxWindow(parent, id, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      m_nClearance(std::max(0, clearance)),
      m_repeat(this)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CSpinArrows::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CSpinArrows::OnLeftDown, this);
    // The second of two quick presses arrives as a double click, not as a button-down; without
    // this binding fast clicking would lose steps.
    Bind(wxEVT_LEFT_DCLICK, &CSpinArrows::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CSpinArrows::OnLeftUp, this);
    Bind(wxEVT_LEAVE_WINDOW, &CSpinArrows::OnLeave, this);
    Bind(wxEVT_TIMER, &CSpinArrows::OnRepeat, this);
}

int CSpinArrows::WidthFor(int rowHeight)
{
    // Three fifths of the height, at least 12: a row of 30 gives 18, a row of 20 gives 12, and
    // lower rows stay at 12.
    return std::max(12, rowHeight * 3 / 5);
}

wxSize CSpinArrows::DoGetBestSize() const
{
    const int height = std::max(GetCharHeight() + 4, 16);
    return wxSize(WidthFor(height) + m_nClearance, height);
}

wxRect CSpinArrows::GetArrowsRect() const
{
    const wxSize size = GetClientSize();
    return wxRect(0, 0, std::max(0, size.x - m_nClearance), size.y);
}

CSpinArrows::Arrow CSpinArrows::ArrowAt(const wxPoint& point) const
{
    const wxRect arrows = GetArrowsRect();
    if (!arrows.Contains(point))
        return None;
    // The odd pixel goes to the lower arrow, as in OnPaint: with a height of 21, y 0 to 9 is Up
    // and 10 to 20 is Down.
    return point.y < arrows.height / 2 ? Up : Down;
}

void CSpinArrows::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetArrowsRect().GetSize();
    // Nothing else erases the background with this background style, so the blank strip has to be
    // filled here.
    if (m_nClearance > 0)
    {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(GetBackgroundColour()));
        dc.DrawRectangle(size.x, 0, GetClientSize().x - size.x, size.y);
    }
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    const wxColour pressed = face.ChangeLightness(85);
    const wxColour mark = IsEnabled() ? wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)
                                      : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    const int half = size.y / 2;
    const wxRect halves[] = {wxRect(0, 0, size.x, half), wxRect(0, half, size.x, size.y - half)};

    dc.SetPen(wxPen(shadow));
    for (int i = 0; i < 2; ++i)
    {
        const Arrow arrow = i == 0 ? Up : Down;
        dc.SetBrush(wxBrush(m_pressed == arrow ? pressed : face));
        dc.DrawRectangle(halves[i]);

        // A filled triangle in the middle of its half, pointing its way.
        const wxRect& r = halves[i];
        // The width is made odd and the height is half of it rounded up, which leaves a margin
        // inside the half. A half 12 wide and 10 high gives min(8, 16) = 8, so w = 7, h = 4, left
        // = 2 and top = 3. Tiny halves still get a triangle 3 wide.
        const int w = std::max(3, std::min(r.width - 4, r.height * 2 - 4) / 2 * 2 - 1);
        const int h = (w + 1) / 2;
        const int left = r.x + (r.width - w) / 2;
        const int top = r.y + (r.height - h) / 2;
        wxPoint points[3];
        if (arrow == Up)
        {
            points[0] = wxPoint(left, top + h);
            points[1] = wxPoint(left + w, top + h);
            points[2] = wxPoint(left + w / 2, top);
        }
        else
        {
            points[0] = wxPoint(left, top);
            points[1] = wxPoint(left + w, top);
            points[2] = wxPoint(left + w / 2, top + h);
        }
        dc.SetPen(wxPen(mark));
        dc.SetBrush(wxBrush(mark));
        dc.DrawPolygon(3, points);
        dc.SetPen(wxPen(shadow));
    }
}

void CSpinArrows::Send(Arrow arrow)
{
    wxSpinEvent event(arrow == Up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, GetId());
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}

void CSpinArrows::OnLeftDown(wxMouseEvent& event)
{
    const Arrow arrow = ArrowAt(event.GetPosition());
    if (arrow == None || !IsEnabled())
        return;
    // State and timer are set before Send because the event's handlers run inside that call. A
    // held press steps at about 0, 400, 460 and 520 ms.
    m_pressed = arrow;
    Refresh();
    m_repeat.StartOnce(kFirstRepeatMs);
    Send(arrow);
}

void CSpinArrows::OnLeftUp(wxMouseEvent&)
{
    Release();
}

void CSpinArrows::OnLeave(wxMouseEvent& event)
{
    // The mouse is not captured, so a button let go outside would not be reported here; leaving
    // therefore counts as a release.
    event.Skip();
    Release();
}

void CSpinArrows::OnRepeat(wxTimerEvent&)
{
    // Covers a timer event that still arrives after the press has ended.
    if (m_pressed == None)
        return;
    const Arrow arrow = m_pressed;
    m_repeat.StartOnce(kRepeatMs);
    Send(arrow);
}

void CSpinArrows::Release()
{
    m_repeat.Stop();
    if (m_pressed != None)
    {
        m_pressed = None;
        Refresh();
    }
}
