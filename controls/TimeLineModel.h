// What the animation timeline does, without a window: the time scale at a
// zoom, the rows' rectangles, the hit test, and dragging a bar, its edges or
// the label column's edge. CTimeLineCtrl draws it and feeds it the mouse.
//
// Times and pixels are computed in 64 bits: a long animation at a large
// zoom exceeds 32-bit products. Damaged values (negative, or longer than
// MaximumShownTime) are drawn clamped and are never written back unless the
// user drags them.
#pragma once

#include <wx/gdicmn.h>

#include <cstdint>
#include <functional>

class CTimeLineModel
{
public:
    static constexpr int64_t MinimumMaximumTime = 60000;
    // The longest time the line shows: one hour.
    static constexpr int64_t MaximumShownTime = 3600000;
    static constexpr int SnapStep = 100;
    static constexpr int LabelStep = 1000;
    static constexpr int PixelsPerStep = 10;
    static constexpr int MinimumDuration = 250;
    static constexpr int RowsTop = 38;
    static constexpr int RowGap = 2;
    static constexpr int HandleExtension = -1;
    static constexpr int RulerHeight = 36;

    enum Mode : char
    {
        None = '0',
        Bar = 'b',
        LeftEdge = 'l',
        RightEdge = 'r',
        Splitter = 's'
    };

    // Hit-test results.
    enum Hit
    {
        Outside = -1,
        RowBand = 0,
        LeftHandle = 1,
        RightHandle = 2,
        BarBody = 3,
        TimeArea = 4
    };

    // A row's delay and duration as stored; false when there is no such row.
    using RowValues = std::function<bool(int row, int& delay, int& duration)>;

    void SetRowValues(RowValues values, int rowCount)
    {
        m_values = std::move(values);
        m_rowCount = rowCount;
    }
    int GetRowCount() const { return m_rowCount; }

    void SetZoom(int zoom) { m_zoom = zoom; }
    int GetZoom() const { return m_zoom; }
    void SetRowHeight(int height) { m_rowHeight = height; }
    int GetRowHeight() const { return m_rowHeight; }
    int GetPitch() const { return m_rowHeight + RowGap; }
    void SetLabelWidth(int width) { m_labelWidth = width; }
    int GetLabelWidth() const { return m_labelWidth; }
    int64_t GetMaxTime() const { return m_maxTime; }
    // The larger of 60 s and the latest end of a row, clamped as drawn.
    void UpdateMaxTime();

    // A row's values as drawn: delay and duration within 0 ... one hour.
    bool GetShownValues(int row, int64_t& delay, int64_t& duration) const;

    int64_t GetRowWidth() const;
    int64_t GetX(int64_t time) const;
    int64_t GetTimeFromX(int64_t x) const;
    int GetRowTop(int row) const { return RowsTop + row * GetPitch(); }
    wxRect GetAnimationRect(int row, int64_t delay, int64_t duration) const;
    wxRect GetHandleLeft(int row, int64_t delay) const;
    wxRect GetHandleRight(int row, int64_t delay, int64_t duration) const;
    // Ruler density: minor ticks every 100 ms at zoom 5 and above, 200 ms at
    // 2 to 4, 1 s below; labelled ticks every 1 s, 2 s or 10 s alike.
    static bool IsMinorTick(int zoom, int64_t time)
    {
        return time % 100 == 0 && (zoom > 4 || (zoom > 1 && time % 200 == 0) || time % 1000 == 0);
    }
    static bool IsLabelTick(int zoom, int64_t time)
    {
        return time % 1000 == 0 && (zoom > 4 || (zoom > 1 && time % 2000 == 0) || time % 10000 == 0);
    }
    bool InSplitterZone(int x) const { return x >= m_labelWidth - 3 && x < m_labelWidth + 3; }

    // Hit test at a logical point; the row under it (or -1) in row. Over a
    // row's time area the drag values are loaded from that row.
    int HitTest(int x, int y, int& row);

    // A press: the drag mode by what it hit; the row pressed becomes the
    // hit row (-1 outside the rows).
    void Press(int x, int y);
    // A move while the button is held: new drag values (or label width).
    // False when nothing changed.
    bool Move(int x, int y);
    // What a release writes into the hit row's animation.
    struct Commit
    {
        bool write = false;
        int row = -1;
        bool setDelay = false;
        bool setDuration = false;
        int delay = 0;
        int duration = 0;
    };
    // The button is up: what to write (nothing unless the pointer moved);
    // the drag ends.
    Commit Release();
    // The drag ended without the button (the mouse capture was taken):
    // nothing is written.
    void Cancel();
    // The cursor for a hover (no drag) or the drag: -1 default, 0 resize, 1 move.
    int CursorKind(int x, int y);

    Mode GetMode() const { return m_mode; }
    int GetHitRow() const { return m_hitRow; }
    int GetSelectedRow() const { return m_selectedRow; }
    void SetSelectedRow(int row) { m_selectedRow = row; }
    int64_t GetDragDelay() const { return m_dragDelay; }
    int64_t GetDragDuration() const { return m_dragDuration; }
    int64_t GetDragEnd() const { return m_dragEnd; }
    bool HasMoved() const { return m_moved; }

private:
    int m_zoom = 5;
    int m_rowHeight = 26;
    int m_labelWidth = 175;
    int64_t m_maxTime = MinimumMaximumTime;
    int m_rowCount = 0;
    RowValues m_values;

    Mode m_mode = None;
    int m_hitRow = -1;
    int m_selectedRow = -1;
    int64_t m_dragDelay = 0;
    int64_t m_dragDuration = 0;
    int64_t m_dragEnd = 0;
    int64_t m_grabOffset = 0;
    int m_pressX = 0;
    int m_pressLabelWidth = 0;
    bool m_moved = false;
};
