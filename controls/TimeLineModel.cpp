/*
 * Converts between animation times and pixels, and turns mouse presses, moves and releases into
 * new delays and durations. HitTest loads the row under the pointer into the drag fields, Press
 * picks a mode from the hit, Move recalculates those fields, and Release hands them over as a
 * Commit, while Cancel ends the drag without one. UpdateMaxTime has to run after the rows' values
 * change, because GetX and GetTimeFromX both scale by the stored m_maxTime.
 */
#include "controls/TimeLineModel.h"

#include <algorithm>

namespace
{
int64_t FloorTo(int64_t value, int64_t step)
{
    // Rounded down, also for negative values.
    int64_t q = value / step;
    // Division truncates toward zero, so a negative value with a remainder needs one more step
    // down: -150 with step 100 gives q = -1, then -2, and returns -200.
    if (value % step != 0 && value < 0)
        --q;
    return q * step;
}

int ToInt(int64_t value)
{
    // Half the int range, so that a rectangle's x plus its width still fits an int.
    return int(std::max<int64_t>(INT32_MIN / 2, std::min<int64_t>(INT32_MAX / 2, value)));
}
} // namespace

bool CTimeLineModel::GetShownValues(int row, int64_t& delay, int64_t& duration) const
{
    int d = 0, u = 0;
    if (!m_values || row < 0 || row >= m_rowCount || !m_values(row, d, u))
        return false;
    delay = std::min<int64_t>(MaximumShownTime, std::max<int64_t>(0, d));
    // The duration gets what the delay leaves of the hour: 3000000 and 1000000 are shown as
    // 3000000 and 600000.
    duration = std::min<int64_t>(MaximumShownTime - delay, std::max<int64_t>(0, u));
    return true;
}

void CTimeLineModel::UpdateMaxTime()
{
    // Starting from 60000 keeps m_maxTime above zero, which GetX needs for its division.
    int64_t maxTime = MinimumMaximumTime;
    for (int row = 0; row < m_rowCount; ++row)
    {
        int64_t delay = 0, duration = 0;
        if (GetShownValues(row, delay, duration))
            maxTime = std::max(maxTime, delay + duration);
    }
    m_maxTime = maxTime;
}

int64_t CTimeLineModel::GetRowWidth() const
{
    // Pixels per second: 50 at zoom 5, 5 at zoom 0. For 60000 ms at zoom 5 the row is 60 * 50 =
    // 3000 pixels wide; a partial last second adds no width.
    const int64_t perStep = m_zoom != 0 ? int64_t(m_zoom) * PixelsPerStep : PixelsPerStep / 2;
    return (m_maxTime / LabelStep) * perStep;
}

int64_t CTimeLineModel::GetX(int64_t time) const
{
    return m_labelWidth + GetRowWidth() * time / m_maxTime;
}

int64_t CTimeLineModel::GetTimeFromX(int64_t x) const
{
    const int64_t rw = GetRowWidth();
    if (x < m_labelWidth)
        return 0;
    if (x > m_labelWidth + rw)
        return m_maxTime;
    // With a row width of 0, an x equal to m_labelWidth passes both tests above and would divide
    // by zero.
    if (rw <= 0)
        return 0;
    return m_maxTime * (x - m_labelWidth) / rw;
}

wxRect CTimeLineModel::GetAnimationRect(int row, int64_t delay, int64_t duration) const
{
    const int64_t x = GetX(delay);
    return wxRect(ToInt(x), GetRowTop(row) + RowGap, ToInt(GetX(delay + duration) - x), m_rowHeight - 2 * RowGap);
}

wxRect CTimeLineModel::GetHandleLeft(int row, int64_t delay) const
{
    return wxRect(ToInt(GetX(delay) - 3), GetRowTop(row) - HandleExtension, 6, m_rowHeight + 2 * HandleExtension);
}

wxRect CTimeLineModel::GetHandleRight(int row, int64_t delay, int64_t duration) const
{
    return GetHandleLeft(row, delay + duration);
}

int CTimeLineModel::HitTest(int x, int y, int& row)
{
    row = -1;
    if (y <= RowsTop || y >= RowsTop + m_rowCount * GetPitch())
        return Outside;
    row = (y - RowsTop) / GetPitch();
    const wxRect timeArea(m_labelWidth, GetRowTop(row), ToInt(GetRowWidth()), m_rowHeight);
    if (!timeArea.Contains(x, y))
        return RowBand;
    int64_t delay = 0, duration = 0;
    GetShownValues(row, delay, duration);
    m_dragDelay = delay;
    m_dragDuration = duration;
    m_dragEnd = FloorTo(delay + duration, SnapStep);
    const wxPoint point(x, y);
    // The handles reach 3 pixels into the bar, so they are tested before its body; on a very short
    // bar the left one wins.
    if (GetHandleLeft(row, delay).Contains(point))
        return LeftHandle;
    if (GetHandleRight(row, delay, duration).Contains(point))
        return RightHandle;
    if (GetAnimationRect(row, delay, duration).Contains(point))
        return BarBody;
    return TimeArea;
}

void CTimeLineModel::Press(int x, int y)
{
    m_mode = None;
    m_moved = false;
    m_pressX = x;
    m_pressLabelWidth = m_labelWidth;
    const int hit = HitTest(x, y, m_hitRow);
    switch (hit)
    {
    case LeftHandle:
        m_mode = LeftEdge;
        break;
    case RightHandle:
        m_mode = RightEdge;
        break;
    case BarBody:
        m_mode = Bar;
        // A bar at 1000 pressed at time 1500 keeps 500, so Move does not make its start jump to
        // the pointer.
        m_grabOffset = GetTimeFromX(x) - m_dragDelay;
        break;
    default:
        if (InSplitterZone(x))
            m_mode = Splitter;
        break;
    }
    m_selectedRow = m_hitRow;
}

bool CTimeLineModel::Move(int x, int)
{
    if (x != m_pressX)
        m_moved = true;
    if (m_mode == Splitter)
    {
        m_labelWidth = x;
        return true;
    }
    if (m_mode != Bar && m_mode != LeftEdge && m_mode != RightEdge)
        return false;
    const int64_t time = GetTimeFromX(x);
    int64_t d = m_dragDelay;
    int64_t u = m_dragDuration;
    int64_t end = FloorTo(m_dragEnd, SnapStep);
    switch (m_mode)
    {
    case Bar:
        d = time - m_grabOffset;
        end = d + u;
        break;
    case RightEdge:
        u = std::max<int64_t>(0, time - d);
        break;
    default:
        d = FloorTo(time, SnapStep);
        u = end - d;
        break;
    }
    d = std::max<int64_t>(0, d);
    if (d + u >= m_maxTime)
        d = m_maxTime - u;
    u = std::max<int64_t>(MinimumDuration, u);
    d = std::min<int64_t>(end - MinimumDuration, d);
    // A bar held at a limit takes a new grip: at delay 0 with offset 500, a pointer at 300 makes
    // the offset 300, so the bar follows at once when the pointer turns back.
    if (d == m_dragDelay && u == m_dragDuration)
        m_grabOffset = std::max<int64_t>(0, std::min(time - m_dragDelay, m_dragDelay + m_dragDuration));
    m_dragDelay = FloorTo(d, SnapStep);
    m_dragDuration = FloorTo(u, SnapStep);
    m_dragEnd = FloorTo(end, SnapStep);
    return true;
}

CTimeLineModel::Commit CTimeLineModel::Release()
{
    Commit commit;
    commit.row = m_hitRow;
    // A press and release in place changes nothing.
    if (m_moved && m_hitRow >= 0)
    {
        switch (m_mode)
        {
        case Bar:
            commit.write = true;
            commit.setDelay = true;
            break;
        case RightEdge:
            commit.write = true;
            commit.setDuration = true;
            break;
        case LeftEdge:
            commit.write = true;
            commit.setDelay = true;
            commit.setDuration = true;
            break;
        default:
            break;
        }
        commit.delay = int(m_dragDelay);
        // Measured from the end, which a left-edge drag must keep. With end 3000 and the pointer
        // at 2950, Move snaps the delay to 2700 and m_dragDuration to 200; 3000 - 2700 gives 300.
        commit.duration = int(m_mode == LeftEdge ? m_dragEnd - m_dragDelay : m_dragDuration);
    }
    m_selectedRow = m_hitRow;
    m_mode = None;
    m_hitRow = -1;
    m_moved = false;
    return commit;
}

void CTimeLineModel::Cancel()
{
    // Move changes the label width live, so it is put back here; a bar's new values exist in the
    // drag fields alone.
    if (m_mode == Splitter)
        m_labelWidth = m_pressLabelWidth;
    m_mode = None;
    m_hitRow = -1;
    m_moved = false;
}

int CTimeLineModel::CursorKind(int x, int y)
{
    // During a drag the mode decides, before HitTest could overwrite the drag values with those of
    // the row under the pointer.
    switch (m_mode)
    {
    case Bar:
        return 1;
    case LeftEdge:
    case RightEdge:
    case Splitter:
        return 0;
    default:
        break;
    }
    int row = -1;
    const int hit = HitTest(x, y, row);
    if (hit == LeftHandle || hit == RightHandle)
        return 0;
    if (hit == BarBody)
        return 1;
    return InSplitterZone(x) ? 0 : -1;
}
