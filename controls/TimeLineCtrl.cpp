/*
 * Shows one row per animation with a bar for its delay and duration, and lets the user drag the
 * bars. The rows point to an object and an animation index, while m_model turns times into
 * coordinates and tracks the drag. Mouse handlers pass unscrolled points to the model and repaint.
 * The animation itself is written only in OnLeftUp, from the commit that the model returns. After
 * rows change, UpdateMargins and UpdateSizes bring label width, longest time and scroll range up
 * to date.
 */
#include "controls/TimeLineCtrl.h"

#include "objects/BriselObject.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/settings.h>

wxDEFINE_EVENT(wxEVT_COMMAND_TIMELINE_DOUBLECLICK, CTimeLineCtrlEvent);

wxBEGIN_EVENT_TABLE(CTimeLineCtrl, wxScrolledWindow)
    EVT_PAINT(CTimeLineCtrl::OnPaint)
    EVT_ERASE_BACKGROUND(CTimeLineCtrl::OnEraseBackground)
    EVT_MOTION(CTimeLineCtrl::OnMouseMove)
    EVT_LEFT_DOWN(CTimeLineCtrl::OnLeftDown)
    EVT_LEFT_UP(CTimeLineCtrl::OnLeftUp)
    EVT_LEFT_DCLICK(CTimeLineCtrl::OnLeftDoubleClick)
    EVT_SET_CURSOR(CTimeLineCtrl::OnSetCursor)
    EVT_MOUSE_CAPTURE_LOST(CTimeLineCtrl::OnCaptureLost)
wxEND_EVENT_TABLE()

namespace
{
// Times at a large zoom can exceed an int as pixels. The limit also leaves room for arithmetic:
// two clamped values add up to at most 2000000000, which still fits in 32 bits.
int Clamp(int64_t value)
{
    return int(std::max<int64_t>(-1000000000, std::min<int64_t>(1000000000, value)));
}
} // namespace

CTimeLineCtrl::CTimeLineCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                             const wxString& name)
    : wxScrolledWindow(parent, id, pos, size, style, name)
{
    // Tells wxWidgets that the paint handler covers the whole window, as buffered painting
    // requires.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_background = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    m_rowColour = wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT);
    m_textColour = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    m_highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    m_highlightText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    m_barColour = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    wxClientDC dc(this);
    dc.SetFont(GetFont().IsOk() ? GetFont() : *wxNORMAL_FONT);
    // The sample has an ascender and a descender, so the row fits any usual letter, with 4 pixels
    // to spare.
    m_model.SetRowHeight(dc.GetTextExtent(wxS("yY")).GetHeight() + 4);
    BindRows();
}

CTimeLineCtrl::~CTimeLineCtrl()
{
    // A window must not be destroyed while it holds the mouse capture.
    if (HasCapture())
        ReleaseMouse();
}

// Takes ownership: the list must come from new, and the previous one is deleted. Null is allowed
// and leaves the rows without icons.
void CTimeLineCtrl::SetImageList(wxImageList* images)
{
    m_images.reset(images);
}

// Null for a row out of range, a row without an object, or an index the object's array no longer
// has. Otherwise the pointer leads into that array, so writes change the object itself and the
// pointer must not be kept while animations are added or removed.
CAnimation* CTimeLineCtrl::GetAnimation(int row) const
{
    if (row < 0 || size_t(row) >= m_rows.size())
        return nullptr;
    const CTimeLineRow& record = *m_rows[size_t(row)];
    if (!record.m_pObject || record.m_nIndex < 0 ||
        size_t(record.m_nIndex) >= record.m_pObject->m_arrAnimations.GetCount())
        return nullptr;
    return &record.m_pObject->m_arrAnimations[size_t(record.m_nIndex)];
}

// The row count is passed by value, so this has to run again whenever m_rows changes. The callback
// looks the animation up at the time of the call, and so sees edits made elsewhere; false marks a
// row with nothing to show.
void CTimeLineCtrl::BindRows()
{
    m_model.SetRowValues(
        [this](int row, int& delay, int& duration) {
            const CAnimation* animation = GetAnimation(row);
            if (!animation)
                return false;
            delay = animation->m_nDelay;
            duration = animation->m_nDuration;
            return true;
        },
        int(m_rows.size()));
}

// Only adds and binds the row. Label width and scroll range are left alone, so many rows can be
// added before one update.
bool CTimeLineCtrl::AddRow(CBriselObject* object, int index)
{
    m_rows.push_back(std::make_unique<CTimeLineRow>(object, index));
    BindRows();
    return true;
}

void CTimeLineCtrl::Clear()
{
    m_rows.clear();
    BindRows();
}

CTimeLineRow* CTimeLineCtrl::GetCurrentTimeLineRow() const
{
    // Clear leaves m_selectedRow as it was, so the number may lie past the end.
    if (m_selectedRow < 0 || size_t(m_selectedRow) >= m_rows.size())
        return nullptr;
    return m_rows[size_t(m_selectedRow)].get();
}

void CTimeLineCtrl::SetZoom(int zoom)
{
    m_model.SetZoom(zoom);
    UpdateSizes();
    Refresh();
}

void CTimeLineCtrl::UpdateSizes()
{
    const int height = int(m_rows.size()) * m_model.GetPitch() + CTimeLineModel::RowsTop +
                       wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this);
    const int width = Clamp(m_model.GetRowWidth() + m_model.GetLabelWidth() + 25);
    const wxSize client = GetClientSize();
    int x = 0, y = 0;
    GetViewStart(&x, &y);
    // Keeps the view inside the new size: at width 800 and client width 500, a start of 400
    // becomes 300. If the content is narrower than the window the difference is negative, and the
    // outer max makes it 0.
    x = std::max(0, std::min(x, width - client.x));
    y = std::max(0, std::min(y, height - client.y));
    // One unit is one pixel, and GetClientRectSB relies on this when it adds the view start to the
    // client size.
    SetScrollbars(1, 1, width, height, x, y);
}

void CTimeLineCtrl::UpdateMargins()
{
    // The minimum, for short or absent names.
    int width = 100;
    wxClientDC dc(this);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    for (const auto& row : m_rows)
        if (row->m_pObject)
            width = std::max(width, 5 + 16 + dc.GetTextExtent(row->m_pObject->m_strID + wxS(" ")).GetWidth());
    m_model.SetLabelWidth(width + 5);
    // The control and the model each hold the selected row, so both are reset together.
    m_selectedRow = -1;
    m_model.SetSelectedRow(-1);
    UpdateMaxTime();
}

void CTimeLineCtrl::UpdateMaxTime()
{
    m_model.UpdateMaxTime();
}

// Starts at the origin of the unscrolled content, not at the scroll position, and reaches the
// window's lower right corner. With a client width of 500 scrolled by 200 the width is 700. OnDraw
// therefore uses width and height as right and bottom coordinates.
wxRect CTimeLineCtrl::GetClientRectSB() const
{
    int x = 0, y = 0;
    GetViewStart(&x, &y);
    const wxSize client = GetClientSize();
    return wxRect(0, 0, client.x + x, client.y + y);
}

// Left empty because OnPaint fills everything; erasing first would flicker.
void CTimeLineCtrl::OnEraseBackground(wxEraseEvent&)
{
}

void CTimeLineCtrl::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // Shifts the origin by the scroll position, so OnDraw can work in unscrolled coordinates.
    PrepareDC(dc);
    OnDraw(dc);
}

void CTimeLineCtrl::OnDraw(wxDC& dc)
{
    const wxRect visible = GetClientRectSB();
    const int labelWidth = m_model.GetLabelWidth();
    const int pitch = m_model.GetPitch();
    const int rowHeight = m_model.GetRowHeight();
    const int rowCount = int(m_rows.size());
    dc.SetPen(*wxTRANSPARENT_PEN);
    auto fill = [&dc](const wxRect& rect, const wxColour& colour) {
        dc.SetBrush(wxBrush(colour));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(rect);
    };
    fill(wxRect(visible.x, 0, visible.width, CTimeLineModel::RowsTop), m_background);
    wxRect below = visible;
    below.y = CTimeLineModel::RowsTop + rowCount * pitch;
    // Rows reaching past the window's bottom would make this height negative.
    below.height = std::max(1, visible.height - below.y);
    fill(below, m_background);
    fill(wxRect(0, 0, labelWidth, visible.height), *wxWHITE);
    dc.SetPen(wxPen(wxColour(192, 192, 192)));
    dc.DrawLine(labelWidth - 1, 0, labelWidth - 1, visible.height);

    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    const int rowWidth = Clamp(m_model.GetRowWidth());
    for (int i = 0; i < rowCount; ++i)
    {
        const int top = m_model.GetRowTop(i);
        // The full pitch is filled first and the row colour covers only rowHeight, so the
        // difference remains as a gap between rows.
        fill(wxRect(labelWidth, top, std::max(0, visible.GetRight() - labelWidth + 1), pitch), m_background);
        fill(wxRect(labelWidth, top, rowWidth, rowHeight), m_rowColour);

        CBriselObject* object = m_rows[size_t(i)]->m_pObject;
        wxString label = object ? object->m_strID : wxString();
        // Consecutive rows with the same object ID show it once. Clearing the label also
        // suppresses the icon, which is drawn only beside a label.
        if (i > 0 && m_rows[size_t(i - 1)]->m_pObject && object &&
            m_rows[size_t(i - 1)]->m_pObject->m_strID == label)
            label.clear();
        dc.SetTextForeground(m_textColour);
        dc.SetTextBackground(m_background);
        if (!label.empty() && m_images && object)
        {
            const int index = object->GetImageIndex();
            // An index outside the list draws no icon. The 16 pixel icon is centred: a row height
            // of 20 puts it 2 below the top.
            if (index >= 0 && index < m_images->GetImageCount())
                m_images->Draw(index, dc, 5, top + (rowHeight - 16) / 2, wxIMAGELIST_DRAW_TRANSPARENT);
        }
        dc.SetFont(font);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        if (!label.empty())
        {
            const int textHeight = dc.GetTextExtent(label).GetHeight();
            dc.DrawText(label, 26, top + (rowHeight - textHeight) / 2);
        }

        int64_t delay = 0, duration = 0;
        if (!m_model.GetShownValues(i, delay, duration))
            continue;
        const bool hit = i == m_model.GetHitRow();
        // During a drag the bar follows the model's drag values, because the animation keeps its
        // old ones until the button is released. Moving the bar changes the delay, the right edge
        // the duration, and the left edge both.
        if (hit)
        {
            switch (m_model.GetMode())
            {
            case CTimeLineModel::Bar:
                delay = m_model.GetDragDelay();
                break;
            case CTimeLineModel::RightEdge:
                duration = m_model.GetDragDuration();
                break;
            case CTimeLineModel::LeftEdge:
                delay = m_model.GetDragDelay();
                duration = m_model.GetDragDuration();
                break;
            default:
                break;
            }
        }
        const wxRect bar = m_model.GetAnimationRect(i, delay, duration);
        const bool highlighted = hit || i == m_selectedRow;
        dc.SetBrush(wxBrush(highlighted ? m_highlight : m_barColour));
        dc.SetPen(wxPen(wxColour(128, 128, 128)));
        dc.DrawRectangle(bar);
        dc.SetTextForeground(highlighted ? m_highlightText : m_textColour);
        if (const CAnimation* animation = GetAnimation(i))
        {
            // Keeps a long name inside its bar. The clipper ends with this block, so the next row
            // is drawn unclipped.
            wxDCClipper clip(dc, bar);
            dc.DrawLabel(animation->m_strName, bar, wxALIGN_CENTER);
        }
    }
    // Drawn last so that the ruler lies on top of anything the rows painted there.
    DrawRuler(dc, visible);
}

void CTimeLineCtrl::DrawRuler(wxDC& dc, const wxRect& visible)
{
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(visible.x, 0, visible.width, CTimeLineModel::RulerHeight);
    dc.SetPen(wxPen(wxColour(192, 192, 192)));
    dc.DrawLine(visible.x, CTimeLineModel::RulerHeight, visible.GetRight() + 1, CTimeLineModel::RulerHeight);

    const int zoom = m_model.GetZoom();
    const int64_t maxTime = m_model.GetMaxTime();
    // Only the ticks in view are drawn: a long line at a large zoom has
    // tens of thousands.
    const int64_t first = std::max<int64_t>(0, m_model.GetTimeFromX(visible.x) - 1000);
    const int64_t last = std::min<int64_t>(maxTime, m_model.GetTimeFromX(visible.GetRight()) + 1000);
    dc.SetPen(wxPen(wxColour(200, 200, 200)));
    // Rounds down to a multiple of the step, so ticks stay at fixed times whatever the view: 2350
    // starts at 2300 here and at 2000 in the label loop.
    for (int64_t t = first / 100 * 100; t <= last; t += 100)
        if (CTimeLineModel::IsMinorTick(zoom, t))
        {
            const int x = Clamp(m_model.GetX(t));
            dc.DrawLine(x, 26 - 11, x, 26);
        }
    wxFont font(7, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxS("Arial"));
    dc.SetFont(font);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(wxPen(wxColour(100, 100, 100)));
    for (int64_t t = first / 1000 * 1000; t <= last; t += 1000)
        if (CTimeLineModel::IsLabelTick(zoom, t))
        {
            const int x = Clamp(m_model.GetX(t));
            dc.DrawLine(x, 5, x, 26);
            // Labels count thousands, so the tick at 3000 reads 3.
            dc.DrawText(wxString::Format(wxS("%d"), int(t / 1000)), x + 2, 2);
        }
    // Marks the start and end of the selected bar on the ruler. The drag values are used, so the
    // marks move along with the bar.
    if (m_selectedRow >= 0)
    {
        const int x1 = Clamp(m_model.GetX(m_model.GetDragDelay()));
        const int x2 = Clamp(m_model.GetX(m_model.GetDragDelay() + m_model.GetDragDuration()));
        dc.DrawLine(x1, CTimeLineModel::RulerHeight - 16, x1, CTimeLineModel::RulerHeight - 4);
        dc.DrawLine(x2, CTimeLineModel::RulerHeight - 16, x2, CTimeLineModel::RulerHeight - 4);
    }
}

void CTimeLineCtrl::OnLeftDown(wxMouseEvent& event)
{
    // Skipping lets the default handling run as well, such as taking the focus on a click.
    event.Skip();
    const wxPoint point = CalcUnscrolledPosition(event.GetPosition());
    m_model.Press(point.x, point.y);
    m_selectedRow = m_model.GetSelectedRow();
    // Capturing keeps motion and release events coming when the pointer leaves the window. The
    // test avoids a second capture on top of the first.
    if (!HasCapture())
        CaptureMouse();
    m_captured = true;
    Refresh();
}

void CTimeLineCtrl::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    const wxPoint point = CalcUnscrolledPosition(event.GetPosition());
    // Repaints only when the model reports a change, and ignores motion after a press that hit no
    // bar.
    if (m_captured && m_model.GetMode() != CTimeLineModel::None && m_model.Move(point.x, point.y))
        Refresh();
    // Stored for OnSetCursor, which gets no hit information of its own.
    m_cursorKind = m_model.CursorKind(point.x, point.y);
}

void CTimeLineCtrl::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    // The release that follows a double click has no OnLeftDown before it, so there may be nothing
    // to let go.
    if (m_captured)
    {
        m_captured = false;
        if (HasCapture())
            ReleaseMouse();
    }
    const CTimeLineModel::Commit commit = m_model.Release();
    // Only the values the drag changed are written. If the row no longer leads to an animation,
    // the result is dropped.
    if (commit.write)
        if (CAnimation* animation = GetAnimation(commit.row))
        {
            if (commit.setDelay)
                animation->m_nDelay = commit.delay;
            if (commit.setDuration)
                animation->m_nDuration = commit.duration;
        }
    m_selectedRow = m_model.GetSelectedRow();
    Refresh();
}

// wxWidgets expects this handler from any window that captures the mouse. ReleaseMouse is not
// called, since the capture is already gone.
void CTimeLineCtrl::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // Another window took the mouse: the drag ends and nothing is written.
    m_captured = false;
    m_model.Cancel();
    Refresh();
}

void CTimeLineCtrl::OnLeftDoubleClick(wxMouseEvent& event)
{
    event.Skip();
    const wxPoint point = CalcUnscrolledPosition(event.GetPosition());
    int row = -1;
    // Only the body of a bar counts; its edges, the labels and empty space send nothing.
    if (m_model.HitTest(point.x, point.y, row) != CTimeLineModel::BarBody)
        return;
    CTimeLineCtrlEvent doubleClick(wxEVT_COMMAND_TIMELINE_DOUBLECLICK, GetId(), row);
    doubleClick.SetEventObject(this);
    // Handled synchronously, so handlers have finished when this returns and the event can live on
    // the stack.
    GetEventHandler()->ProcessEvent(doubleClick);
}

void CTimeLineCtrl::OnSetCursor(wxSetCursorEvent& event)
{
    if (m_cursorKind == 1)
        event.SetCursor(wxCursor(wxCURSOR_SIZING));
    else if (m_cursorKind == 0)
        event.SetCursor(wxCursor(wxCURSOR_SIZEWE));
    else
        event.Skip();
}
