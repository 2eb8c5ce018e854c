// Editing a table on the canvas: its extra handles (column and row lines,
// select strips), cell clicks and the selection, the Tab walk, exact column
// widths and row heights, and the structure commands (insert and delete rows
// and columns, merge and split cells, the cells' custom HTML).
#include "objects/table/WebTable.h"

#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"
#include "objects/table/WebTableCell.h"
#include "objects/text/TextEditorHost.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/event.h>
#include <wx/numdlg.h>
#include <wx/propgrid/manager.h>
#include <wx/window.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// The last pixel column and row of the rectangle are left out: with x = 10 and width = 5 this
// accepts 10 to 13, while wxRect::Contains accepts 10 to 14. A width or height below 2 accepts no
// point.
bool InsideInclusive(const wxRect& r, const wxPoint& p)
{
    return p.x >= r.x && p.x <= r.x + r.width - 2 && p.y >= r.y && p.y <= r.y + r.height - 2;
}

// Turns a rectangle dragged leftwards or upwards into one with positive sizes over the same area:
// x = 50, width = -20 becomes x = 30, width = 20. The edge sums in this file rely on x and y being
// the left and top edges.
wxRect Normalized(const wxRect& rect)
{
    wxRect r = rect;
    if (r.width < 0)
    {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0)
    {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

// The property grid of the inspector's "Properties" page, when the main
// window has an inspector.
wxPropertyGrid* FindPropertiesGrid()
{
    CBriselUi* ui = CBriselUi::Get();
    wxWindow* main = ui ? ui->GetMainWindow() : nullptr;
    if (!main)
        return nullptr;
    // Walks the window tree with an explicit stack and stops at the first property grid manager it
    // meets. Without a page of that name, the manager's own grid is returned; without any manager,
    // null.
    std::vector<wxWindow*> pending{main};
    while (!pending.empty())
    {
        wxWindow* window = pending.back();
        pending.pop_back();
        if (wxPropertyGridManager* manager = wxDynamicCast(window, wxPropertyGridManager))
        {
            const int page = manager->GetPageByName(wxS("Properties"));
            if (page != wxNOT_FOUND)
                return manager->GetPage(page)->GetGrid();
            return manager->GetGrid();
        }
        for (wxWindow* child : window->GetChildren())
            pending.push_back(child);
    }
    return nullptr;
}
} // namespace

// Both indices are checked against the grid as well as against -1, because a current cell may be
// kept while the grid shrinks. Code that indexes m_pCells with the current cell has to pass this
// test first.
bool CWebTable::HasCurrentCell() const
{
    return m_nCurColumn >= 0 && m_nCurRow >= 0 && m_nCurColumn < m_nColumns && m_nCurRow < m_nRows;
}

// ---- Handles ------------------------------------------------------------------------------

int CWebTable::HitTest(const wxPoint& point, CBriselView* view, bool handles)
{
    // The hit column and row are outputs of this method that OnLButtonDown and MoveHandleTo read
    // later. They are meaningful only together with a returned strip or line; for an ordinary
    // handle they stay -1.
    m_nHitColumn = -1;
    m_nHitRow = -1;
    const wxRect outer = Normalized(m_rect);
    if (!handles)
        return InsideInclusive(outer, point) ? 1 : 0;
    // Ordinary handles come first, so they win where they overlap a strip or a line. They may also
    // stick out of the table, which is why the test against the outer rectangle follows them.
    for (int h = 1; h <= GetHandleCount(); ++h)
        if (InsideInclusive(GetHandleRect(h, view), point))
            return h;
    if (!InsideInclusive(outer, point))
        return 0;
    const int b = GetBorderWidth();
    const int s = m_nCellSpacing;
    const int e = GetCellBorderAllowance();
    // The left edge selects rows, within border plus spacing: with a border of 1 and a spacing of
    // 2, x may be 0 to 3 pixels from the outer edge. It is tested before the top edge, so a point
    // in the corner that matches both selects a row.
    if (point.x <= outer.x + b + s)
    {
        double top = outer.y + s;
        for (int j = 0; j < m_nRows; ++j)
        {
            const double height = GetRowHeight(j);
            if (static_cast<int>(top) <= point.y && point.y <= static_cast<int>(top + height))
            {
                m_nHitColumn = 0;
                m_nHitRow = j;
                return HandleRowStrip;
            }
            top += height + s + e;
        }
    }
    if (point.y <= outer.y + b + s)
    {
        double left = outer.x + s;
        for (int i = 0; i < m_nColumns; ++i)
        {
            const double width = GetColumnWidth(i);
            if (static_cast<int>(left) <= point.x && point.x <= static_cast<int>(left + width))
            {
                m_nHitColumn = i;
                m_nHitRow = 0;
                return HandleColumnStrip;
            }
            left += width + s + e;
        }
    }
    wxRect inner = outer;
    inner.Deflate(b);
    double x = inner.x + s;
    for (int i = 0; i < m_nColumns; ++i)
    {
        double y = inner.y + s;
        for (int j = 0; j < m_nRows; ++j)
        {
            CWebTableCell* cell = m_pCells[i][j].pCell;
            const int cellHeight = static_cast<int>(cell->m_dHeight);
            const int cellWidth = static_cast<int>(cell->m_dWidth);
            // The line lies in the spacing left of column i and reaches 2 pixels beyond it on both
            // sides, so that it can be grabbed even when the spacing is 0. With x = 100 and a
            // spacing of 2 it takes in pixels 96 to 101.
            const wxRect columnLine(static_cast<int>(x) - s - 2, static_cast<int>(y), s + 4, cellHeight);
            // Column 0 has no line, since its left side is the table's own edge. The stored column
            // is the one to the right of the line; dragging changes the column before it.
            if (i > 0 && columnLine.Contains(point))
            {
                m_nHitColumn = i;
                m_nHitRow = j;
                // Where a merged cell covers this entry there is no column line to drag, so the
                // test goes on to the row line, which stores its own indices.
                if (m_pCells[i][j].bVisible)
                    return HandleColumnLine;
            }
            // The same band for rows: the stored row is the one below the line, and dragging
            // changes the row above it.
            const wxRect rowLine(static_cast<int>(x), static_cast<int>(y) - s - 2, cellWidth, s + 4);
            if (j > 0 && rowLine.Contains(point))
            {
                m_nHitColumn = i;
                m_nHitRow = j;
                return HandleRowLine;
            }
            y += cell->m_dHeight + s + e;
        }
        x += GetColumnWidth(i) + s + e;
    }
    // A point in the interior of a cell is no handle, so 0 is returned although the point is
    // inside the table. Cells are found by HitTestCellAt.
    return 0;
}

wxCursor CWebTable::GetHandleCursor(int handle)
{
    switch (handle)
    {
    case HandleColumnLine:
        return wxCursor(wxCURSOR_SIZEWE);
    case HandleRowLine:
        return wxCursor(wxCURSOR_SIZENS);
    case HandleColumnStrip:
        // The strip cursors are optional; the arrow stands in when one did not load.
        return m_cursorColumn.IsOk() ? m_cursorColumn : wxCursor(wxCURSOR_ARROW);
    case HandleRowStrip:
        return m_cursorRow.IsOk() ? m_cursorRow : wxCursor(wxCURSOR_ARROW);
    default:
        return CBriselObject::GetHandleCursor(handle);
    }
}

// Lines rely on m_nHitColumn or m_nHitRow being set beforehand, either by HitTest or, for an exact
// size, by SetColumnWidth and SetRowHeight, which call this with a computed point.
void CWebTable::MoveHandleTo(int handle, wxPoint point, CBriselView* view)
{
    // Strips select and cannot be dragged.
    if (handle == HandleColumnStrip || handle == HandleRowStrip)
        return;
    if (handle != HandleColumnLine && handle != HandleRowLine)
    {
        CBriselObject::MoveHandleTo(handle, point, view);
        return;
    }
    if (CBriselUi* ui = CBriselUi::Get())
        ui->KillEditFocus();
    const int b = GetBorderWidth();
    const int s = m_nCellSpacing;
    const int e = GetCellBorderAllowance();
    wxRect inner = Normalized(m_rect);
    inner.Deflate(b);
    // Text has to be measured to find the smallest sizes. The memory context serves when there is
    // no main window; both contexts are declared at this level because dc points into one of them
    // until the method's end.
    wxBitmap bitmap(1, 1);
    wxMemoryDC memory(bitmap);
    wxDC* dc = &memory;
    std::unique_ptr<wxClientDC> client;
    if (CBriselUi* ui = CBriselUi::Get())
        if (wxWindow* window = ui->GetMainWindow())
        {
            client = std::make_unique<wxClientDC>(window);
            dc = client.get();
        }
    if (handle == HandleColumnLine)
    {
        // Adds up the columns before the line to get where it stands now. The result has to match
        // the sums in SetColumnWidth, or exact widths would come out shifted.
        double x = inner.x + s;
        bool found = false;
        for (int i = 0; i < m_nColumns; ++i)
        {
            if (i == m_nHitColumn)
            {
                found = true;
                break;
            }
            x += GetColumnWidth(i) + s + e;
        }
        if (found && m_nHitColumn > 0)
        {
            // The distance from the line's present place to the pointer is what the column to its
            // left gains or loses: a line at 100 dragged to 115 turns a width of 80 into 95.
            const int delta = point.x - static_cast<int>(x);
            // The smallest width depends on the padding: 3 pixels with a padding of 0, 40 with a
            // padding of 2.
            const double minimum = std::max(3, 20 * m_nCellPadding);
            const int column = m_nHitColumn - 1;
            for (int j = 0; j < m_nRows; ++j)
            {
                CWebTableCell* cell = m_pCells[column][j].pCell;
                SetCellWidth(cell, std::max(minimum, cell->m_dWidth + delta), dc);
            }
        }
        // A narrower column can wrap its text onto more lines, so the heights are worked out again
        // after the widths. Rows only grow here: a wider column leaves a tall row as it is.
        for (int j = 0; j < m_nRows; ++j)
        {
            const double needed = GetRowNeededHeight(j, dc, true);
            for (int i = 0; i < m_nColumns; ++i)
            {
                CWebTableCell* cell = m_pCells[i][j].pCell;
                cell->m_dHeight = std::max(needed, cell->m_dHeight);
            }
        }
    }
    else
    {
        double y = inner.y + s;
        bool found = false;
        for (int j = 0; j < m_nRows; ++j)
        {
            if (j == m_nHitRow)
            {
                found = true;
                break;
            }
            y += GetRowHeight(j) + s + e;
        }
        if (found && m_nHitRow > 0)
        {
            const int delta = point.y - static_cast<int>(y);
            const int row = m_nHitRow - 1;
            // The row may not get lower than its padding plus 10 pixels (16 with a padding of 3),
            // nor lower than the tallest content in it plus 2. All cells are measured before the
            // first height changes, so that the whole row shares one limit.
            double minimum = 2.0 * m_nCellPadding + 10;
            for (int i = 0; i < m_nColumns; ++i)
            {
                CWebTableCell* cell = m_pCells[i][row].pCell;
                minimum = std::max(minimum, static_cast<double>(cell->CalculateMinSize(dc, cell->m_rect.width).y + 2));
            }
            for (int i = 0; i < m_nColumns; ++i)
            {
                CWebTableCell* cell = m_pCells[i][row].pCell;
                cell->m_dHeight = std::max(minimum, cell->m_dHeight + delta);
            }
        }
    }
    AdjustSize(view);
}

// ---- Clicks and the selection ---------------------------------------------------------------

bool CWebTable::HitTestCellAt(const wxPoint& pagePoint, int& column, int& row)
{
    // Covered cells stay in the grid with their objects, so they are skipped here; otherwise a
    // click on a merged cell could name one hidden beneath it. On false the two outputs are left
    // untouched.
    for (int i = 0; i < m_nColumns; ++i)
        for (int j = 0; j < m_nRows; ++j)
        {
            if (!m_pCells[i][j].bVisible)
                continue;
            // The qualified call goes straight to the base object's test, past any override of the
            // text class.
            if (m_pCells[i][j].pCell->CBriselObject::HitTest(pagePoint, m_pView, false))
            {
                column = i;
                row = j;
                return true;
            }
        }
    return false;
}

bool CWebTable::HitTestCell(CBriselView* view, int& column, int& row)
{
    CBriselUi* ui = CBriselUi::Get();
    CTextEditorHost* host = ui ? ui->GetTextEditorHost(view) : nullptr;
    wxWindow* canvas = host ? host->GetEditorParent() : nullptr;
    // False here can mean that the pointer's position is unknown, not only that it is outside the
    // cells, so callers have a fallback. A canvas exists only if ui does, which lets the last line
    // use ui without a test.
    if (!canvas || !s_mousePosition)
        return false;
    const wxPoint client = canvas->ScreenToClient(s_mousePosition());
    return HitTestCellAt(ui->ClientToDoc(view, client), column, row);
}

// Clears the flags of covered entries too. The current cell stays as it is and nothing is
// repainted; callers do that.
void CWebTable::DeselectAll()
{
    for (auto& entries : m_pCells)
        for (CTableCellEntry& entry : entries)
            entry.bSelected = false;
}

// With add, the cells selected before stay selected, and the given cell still becomes the current
// one. Indices outside the grid select nothing, as GetEntry is checked.
void CWebTable::SelectCell(int column, int row, bool add)
{
    m_nCurColumn = column;
    m_nCurRow = row;
    if (!add)
        DeselectAll();
    if (CTableCellEntry* entry = GetEntry(column, row))
        entry->bSelected = true;
    Invalidate();
}

void CWebTable::OnLButtonDown(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    // Kept in the same coordinates as the point OnLButtonUp receives, which compares the two to
    // tell a click from a drag.
    m_ptDown = point;
    wxPoint page = point;
    if (view)
        if (CBriselUi* ui = CBriselUi::Get())
            page = ui->ClientToDoc(view, point);
    // Called for its side effect as well: it fills in the hit row and column used below. Pressing
    // acts on the strips alone; cells are selected on release.
    const int hit = HitTest(page, view, true);
    if (hit == HandleRowStrip && m_nHitRow != -1)
    {
        if (!event.ControlDown())
            DeselectAll();
        // The whole row is flagged, covered entries included, and the first visible cell becomes
        // the current one. If the row has no visible cell, the column stays -1 and there is no
        // current cell.
        m_nCurColumn = -1;
        m_nCurRow = m_nHitRow;
        for (int i = 0; i < m_nColumns; ++i)
        {
            m_pCells[i][m_nHitRow].bSelected = true;
            if (m_nCurColumn == -1 && m_pCells[i][m_nHitRow].bVisible)
                m_nCurColumn = i;
        }
        Invalidate();
    }
    else if (hit == HandleColumnStrip && m_nHitColumn != -1)
    {
        if (!event.ControlDown())
            DeselectAll();
        m_nCurRow = -1;
        m_nCurColumn = m_nHitColumn;
        for (int j = 0; j < m_nRows; ++j)
        {
            m_pCells[m_nHitColumn][j].bSelected = true;
            if (m_nCurRow == -1 && m_pCells[m_nHitColumn][j].bVisible)
                m_nCurRow = j;
        }
        Invalidate();
    }
}

void CWebTable::OnLButtonUp(CBriselView* view, wxMouseEvent& event, const wxPoint& point)
{
    // The button came up somewhere else, so this was a drag and the selection stays.
    if (point != m_ptDown)
        return;
    int column = -1;
    int row = -1;
    bool hit = HitTestCell(view, column, row);
    if (!hit && view)
    {
        // Without the pointer's position, the release point decides.
        if (CBriselUi* ui = CBriselUi::Get())
            hit = HitTestCellAt(ui->ClientToDoc(view, point), column, row);
    }
    if (!hit)
        return;
    m_nCurColumn = column;
    m_nCurRow = row;
    CTableCellEntry& entry = m_pCells[column][row];
    // With Ctrl the cell is toggled and the others keep their state. Switching a cell off also
    // gives up the current cell, so that commands do not act on a cell that is no longer selected.
    if (event.ControlDown())
    {
        const bool was = entry.bSelected;
        entry.bSelected = !was;
        if (was)
        {
            m_nCurColumn = -1;
            m_nCurRow = -1;
        }
    }
    else
    {
        DeselectAll();
        entry.bSelected = true;
    }
    Invalidate();
    // Last, because the inspector shows the properties of the selection made above.
    if (wxPropertyGrid* grid = FindPropertiesGrid())
        PropertyGridUpdateCellProperties(grid);
}

void CWebTable::OnOpen(CBriselView* view)
{
    int column = -1;
    int row = -1;
    // The cell under the pointer is opened; if none is found there, as when opening without the
    // mouse, the current cell is taken.
    if (!HitTestCell(view, column, row))
    {
        if (!HasCurrentCell())
            return;
        column = m_nCurColumn;
        row = m_nCurRow;
    }
    m_nCurColumn = column;
    m_nCurRow = row;
    DeselectAll();
    m_pCells[column][row].bSelected = true;
    m_pCells[column][row].pCell->OnOpen(view);
}

bool CWebTable::SelectNextCell(bool open, bool backward)
{
    if (m_nCurColumn == -1 || m_nCurRow == -1 || m_nColumns <= 0 || m_nRows <= 0)
        return false;
    // A current cell left outside the grid by a deletion starts from the last cell.
    int column = std::min(m_nCurColumn, m_nColumns - 1);
    // Visibility follows from the spans and is brought up to date before the walk below relies on
    // it.
    int row = std::min(m_nCurRow, m_nRows - 1);
    MarkVisible();
    // Cell (0, 0) is never covered, so the walk always ends.
    do
    {
        // Goes along the row, then on to the next one, and wraps at the ends. In a grid of 3
        // columns and 2 rows, column 2 of row 0 is followed by column 0 of row 1, and column 2 of
        // row 1 by column 0 of row 0; backwards the same path is reversed. If a single cell is
        // visible, the walk comes back to it.
        if (!backward)
        {
            if (++column >= m_nColumns)
            {
                column = 0;
                if (++row >= m_nRows)
                    row = 0;
            }
        }
        else if (--column < 0)
        {
            column = m_nColumns - 1;
            if (--row < 0)
                row = m_nRows - 1;
        }
    } while (!m_pCells[column][row].bVisible);
    m_nCurColumn = column;
    m_nCurRow = row;
    DeselectAll();
    m_pCells[column][row].bSelected = true;
    Invalidate();
    // Without a view the next cell is selected but not opened, and the result is still true.
    if (open && m_pView)
        m_pCells[column][row].pCell->OnOpen(m_pView);
    return true;
}

// CWebTableCell::OnKeyDown passes its keys here, so false tells the cell's caller too that the key
// was not handled.
bool CWebTable::OnKeyDown(unsigned /*key*/, unsigned /*modifiers*/, unsigned /*flags*/)
{
    return false;
}

bool CWebTable::OnSize(bool columns)
{
    if (!HasCurrentCell())
        return false;
    // The current cell supplies the number shown at first, held to the dialog's range (1200 opens
    // as 999). The value entered then goes to the selected cells, which may lie in several columns
    // or rows.
    const int current = static_cast<int>(columns ? GetColumnWidth(m_nCurColumn) : GetRowHeight(m_nCurRow));
    CBriselUi* ui = CBriselUi::Get();
    wxWindow* parent = ui ? ui->GetMainWindow() : nullptr;
    wxNumberEntryDialog dialog(parent, columns ? _("Set column width") : _("Set row height"),
                               columns ? _("Width:") : _("Height:"),
                               columns ? _("Table Column Width") : _("Table Row Height"), std::clamp(current, 1, 999),
                               1, 999);
    if (ShowModalDialog(dialog) != wxID_OK)
        return false;
    const int value = static_cast<int>(dialog.GetValue());
    if (value < 1 || value > 999)
        return false;
    // Two selected cells in one column set that column twice; the second time there is normally no
    // difference left to apply.
    for (int i = 0; i < m_nColumns; ++i)
        for (int j = 0; j < m_nRows; ++j)
            if (m_pCells[i][j].bSelected && m_pCells[i][j].bVisible)
            {
                if (columns)
                    SetColumnWidth(i, value);
                else
                    SetRowHeight(j, value);
            }
    return true;
}

void CWebTable::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= m_nColumns)
        return;
    const int b = GetBorderWidth();
    const int s = m_nCellSpacing;
    const int e = GetCellBorderAllowance();
    wxRect inner = Normalized(m_rect);
    inner.Deflate(b);
    double x = inner.x + s;
    for (int i = 0; i < column; ++i)
        x += GetColumnWidth(i) + s + e;
    const double current = GetColumnWidth(column);
    // The last column has no line to its right that could be dragged, so the table's outer width
    // changes by the difference and MoveToEx does the rest.
    if (column == m_nColumns - 1)
    {
        wxRect r = Normalized(m_rect);
        r.width += width - static_cast<int>(current);
        MoveToEx(r, m_pView);
        return;
    }
    // An inner column is resized as if its right line were dragged. With the column at x = 100, a
    // spacing of 2, an allowance of 1 and a width of 50, the line is at 153; a new width of 80
    // gives the point 183, a move of 30. MoveHandleTo's smallest width still applies, so the
    // column can end up wider than asked.
    m_nHitColumn = column + 1;
    MoveHandleTo(HandleColumnLine, wxPoint(width + static_cast<int>(x + s + e), 0), m_pView);
}

void CWebTable::SetRowHeight(int row, int height)
{
    if (row < 0 || row >= m_nRows)
        return;
    const int b = GetBorderWidth();
    const int s = m_nCellSpacing;
    const int e = GetCellBorderAllowance();
    wxRect inner = Normalized(m_rect);
    inner.Deflate(b);
    double y = inner.y + s;
    for (int j = 0; j < row; ++j)
        y += GetRowHeight(j) + s + e;
    const double current = GetRowHeight(row);
    // As with columns, the last row is changed through the table's outer rectangle.
    if (row == m_nRows - 1)
    {
        wxRect r = Normalized(m_rect);
        r.height += height - static_cast<int>(current);
        MoveToEx(r, m_pView);
        return;
    }
    // A drag of the line below the row, as in SetColumnWidth: a row at y = 40 and 20 high, with a
    // spacing of 2 and no allowance, has its line at 62, and a new height of 35 gives the point
    // 77. A row whose content needs more stays higher.
    m_nHitRow = row + 1;
    MoveHandleTo(HandleRowLine, wxPoint(0, height + static_cast<int>(y + s + e)), m_pView);
}

// ---- Structure commands ---------------------------------------------------------------------

bool CWebTable::InsertColumns(int count, bool after)
{
    // A count from outside (the dialog's field) is never trusted: no
    // negative or huge grid.
    if (count < 1 || count > MaxInsertCount || m_nColumns <= 0 || m_nRows <= 0 ||
        m_nColumns + count > MaxColumns || static_cast<long long>(m_nColumns + count) * m_nRows > MaxCells)
        return false;
    // Without a current cell the last one is taken, so inserting after it adds to the table's end.
    if (!HasCurrentCell())
        SelectCell(m_nColumns - 1, m_nRows - 1, false);
    const int current = m_nCurColumn;
    const int first = after ? current + 1 : current;
    // Read before the columns are moved out of m_pCells below.
    const double width = GetColumnWidth(current);
    std::vector<std::vector<CTableCellEntry>> grid;
    grid.reserve(static_cast<size_t>(m_nColumns + count));
    // Moving a column hands over its entries and leaves the old one empty. The cell objects stay
    // where they are in memory, so pointers to them remain valid.
    for (int i = 0; i < first; ++i)
        grid.push_back(std::move(m_pCells[i]));
    for (int k = 0; k < count; ++k)
    {
        std::vector<CTableCellEntry> column(static_cast<size_t>(m_nRows));
        for (int j = 0; j < m_nRows; ++j)
        {
            // The model cell is looked up where its column now is. With current = 1, inserting
            // after has already moved columns 0 and 1 into grid, while inserting before has moved
            // only column 0, and column 1 is still in m_pCells.
            CWebTableCell* source = (after ? grid[current] : m_pCells[current])[j].pCell;
            // Clone copies settings but no text and would take over an empty placeholder from a
            // merged-away cell, so the placeholder is set anew. It also leaves the table pointer
            // unset, which the cell needs to find its column and row.
            CWebTableCell* cell = static_cast<CWebTableCell*>(source->Clone(nullptr, nullptr));
            cell->m_strPlaceholder = CWebTableCell::Placeholder;
            cell->m_dWidth = width;
            cell->m_pDoc = m_pDoc;
            cell->m_pPageItem = m_pPageItem;
            cell->m_pTable = this;
            column[j].pCell = cell;
            column[j].bVisible = true;
            column[j].bSelected = false;
        }
        grid.push_back(std::move(column));
    }
    for (int i = first; i < m_nColumns; ++i)
        grid.push_back(std::move(m_pCells[i]));
    m_pCells = std::move(grid);
    // m_pCells must hold m_nColumns columns of m_nRows entries, since the loops index it by these
    // counts. The count therefore changes together with the grid, before the methods below run.
    m_nColumns += count;
    MarkVisible();
    AdjustSize(m_pView);
    return true;
}

bool CWebTable::InsertRows(int count, bool after)
{
    // The row limit is tested before the product, and the product is computed in 64 bits, so a
    // large count is refused without overflowing the cell limit's test.
    if (count < 1 || count > MaxInsertCount || m_nColumns <= 0 || m_nRows <= 0 || m_nRows + count > MaxRows ||
        static_cast<long long>(m_nRows + count) * m_nColumns > MaxCells)
        return false;
    if (!HasCurrentCell())
        SelectCell(m_nColumns - 1, m_nRows - 1, false);
    const int current = m_nCurRow;
    const int first = after ? current + 1 : current;
    const double height = GetRowHeight(current);
    for (int i = 0; i < m_nColumns; ++i)
    {
        std::vector<CTableCellEntry>& column = m_pCells[i];
        // A pointer to the cell, not to its entry: the insertion below may move the entries, but
        // not the cell.
        CWebTableCell* source = column[current].pCell;
        std::vector<CTableCellEntry> added(static_cast<size_t>(count));
        for (int k = 0; k < count; ++k)
        {
            CWebTableCell* cell = static_cast<CWebTableCell*>(source->Clone(nullptr, nullptr));
            cell->m_strPlaceholder = CWebTableCell::Placeholder;
            cell->m_dHeight = height;
            cell->m_pDoc = m_pDoc;
            cell->m_pPageItem = m_pPageItem;
            cell->m_pTable = this;
            added[k].pCell = cell;
            added[k].bVisible = true;
            added[k].bSelected = false;
        }
        column.insert(column.begin() + first, added.begin(), added.end());
    }
    // Raised after the loop, when all columns have the new length.
    m_nRows += count;
    MarkVisible();
    AdjustSize(m_pView);
    return true;
}

bool CWebTable::DeleteColumn(int column)
{
    // The last remaining column cannot be deleted, so the grid never becomes empty this way.
    if (m_nColumns < 2)
        return false;
    // -1 stands for the current column. Without one it is still -1 at the next test, which turns
    // any index outside the grid into the last column.
    if (column == -1)
        column = m_nCurColumn;
    if (column < 0 || column >= m_nColumns)
        column = m_nColumns - 1;
    MarkVisible();
    // Every span that reaches over the column from its left loses it, so
    // that no cell of the columns to the right becomes covered.
    for (int i = 0; i < column; ++i)
        for (int j = 0; j < m_nRows; ++j)
        {
            CTableCellEntry& entry = m_pCells[i][j];
            // A cell in column 1 with a span of 3 covers columns 1 to 3. Deleting column 2 gives 1
            // + 3 > 2 and the span becomes 2; deleting column 4 leaves it alone, as 4 > 4 is
            // false.
            if (entry.bVisible && entry.pCell->m_nColSpan >= 2 && i + entry.pCell->m_nColSpan > column)
                --entry.pCell->m_nColSpan;
        }
    // The table owns its cells through plain pointers, so erasing the entries would not free them;
    // they are deleted first.
    for (CTableCellEntry& entry : m_pCells[column])
        delete entry.pCell;
    m_pCells.erase(m_pCells.begin() + column);
    --m_nColumns;
    // A current cell in the deleted last column moves to the new last one; -1 stays -1.
    if (m_nCurColumn >= m_nColumns)
        m_nCurColumn = m_nColumns - 1;
    MarkVisible();
    AdjustSize(m_pView);
    return true;
}

bool CWebTable::DeleteRow(int row)
{
    if (m_nRows < 2)
        return false;
    if (row == -1)
        row = m_nCurRow;
    if (row < 0 || row >= m_nRows)
        row = m_nRows - 1;
    MarkVisible();
    for (int i = 0; i < m_nColumns; ++i)
        for (int j = 0; j < row; ++j)
        {
            CTableCellEntry& entry = m_pCells[i][j];
            // The same rule downwards: a cell in row 0 with a span of 2 reaches row 1, and
            // deleting row 1 brings its span to 1.
            if (entry.bVisible && entry.pCell->m_nRowSpan >= 2 && j + entry.pCell->m_nRowSpan > row)
                --entry.pCell->m_nRowSpan;
        }
    for (int i = 0; i < m_nColumns; ++i)
    {
        delete m_pCells[i][row].pCell;
        m_pCells[i].erase(m_pCells[i].begin() + row);
    }
    // Lowered once all columns have lost their entry, as the loop above goes column by column.
    --m_nRows;
    if (m_nCurRow >= m_nRows)
        m_nCurRow = m_nRows - 1;
    MarkVisible();
    AdjustSize(m_pView);
    return true;
}

namespace
{
struct SPosition
{
    int column;
    int row;
};

// The entries both visible and selected, rows in the outer loop.
std::vector<SPosition> Selection(CWebTable& table)
{
    std::vector<SPosition> result;
    // This order is what CanMerge and Merge build on: the first and last items tell whether one
    // row is involved, and a change of row in the list starts a new group.
    for (int j = 0; j < table.m_nRows; ++j)
        for (int i = 0; i < table.m_nColumns; ++i)
            if (table.m_pCells[i][j].bVisible && table.m_pCells[i][j].bSelected)
                result.push_back({i, j});
    return result;
}
} // namespace

bool CWebTable::CanMerge()
{
    const std::vector<SPosition> selection = Selection(*this);
    if (selection.empty())
        return false;
    const SPosition first = selection.front();
    const SPosition last = selection.back();
    // Accepts two or more cells of a single row. Merge itself can also join several rows, so this
    // test is the stricter of the two.
    if (first.column == last.column || first.row != last.row)
        return false;
    const int row = first.row;
    bool gap = false;
    for (int i = first.column; i < m_nColumns; ++i)
    {
        const CTableCellEntry& entry = m_pCells[i][row];
        if (!gap)
        {
            // A covered entry does not interrupt the run, as it belongs to a cell on its left.
            // Selecting columns 0 and 2 with 1 covered passes; with 1 visible and unselected it is
            // a gap, and the selected column 2 after it makes the answer false.
            if (entry.bSelected || !entry.bVisible)
                continue;
            gap = true;
        }
        else if (entry.bSelected && entry.bVisible)
            return false;
    }
    return true;
}

void CWebTable::Merge()
{
    const std::vector<SPosition> selection = Selection(*this);
    if (selection.size() < 2)
    {
        Invalidate();
        return;
    }
    wxString text;
    std::vector<SPosition> leaders;
    SPosition leader = selection.front();
    // Joins in two steps: first the cells of each row into that row's leftmost one, its leader,
    // then the leaders into the topmost. Four cells of a 2 by 2 block give two leaders with a
    // column span of 2, and then one cell with a row span of 2 as well.
    int span = m_pCells[leader.column][leader.row].pCell->m_nColSpan;
    for (size_t k = 1; k < selection.size(); ++k)
    {
        const SPosition p = selection[k];
        CTableCellEntry& entry = m_pCells[p.column][p.row];
        if (p.row != leader.row)
        {
            m_pCells[leader.column][leader.row].pCell->m_nColSpan = span;
            leaders.push_back(leader);
            leader = p;
            span = entry.pCell->m_nColSpan;
            continue;
        }
        text = entry.pCell->m_strPlaceholder + text;
        entry.bVisible = false;
        entry.bSelected = false;
        // The empty placeholder marks the cell as merged away: CWebTableCell::MoveTo then takes
        // the rectangle it is given instead of growing to its content.
        entry.pCell->m_strPlaceholder.clear();
        entry.pCell->m_bPendingSize = true;
        // Spans are added rather than cells counted, because a selected cell may already be a
        // merged one: a span of 2 and a span of 1 make 3.
        span += entry.pCell->m_nColSpan;
    }
    // The last row has no following row to close it in the loop, so its leader is finished here.
    m_pCells[leader.column][leader.row].pCell->m_nColSpan = span;
    leaders.push_back(leader);
    CWebTableCell* first = m_pCells[leaders.front().column][leaders.front().row].pCell;
    int rowSpan = first->m_nRowSpan;
    for (size_t k = 1; k < leaders.size(); ++k)
    {
        CTableCellEntry& entry = m_pCells[leaders[k].column][leaders[k].row];
        text = entry.pCell->m_strPlaceholder + text;
        rowSpan += entry.pCell->m_nRowSpan;
        entry.bVisible = false;
        entry.bSelected = false;
        entry.pCell->m_strPlaceholder.clear();
        entry.pCell->m_bPendingSize = true;
    }
    first->m_nRowSpan = rowSpan;
    // A leader holds the placeholder of what it covers: never empty, so it
    // keeps growing to its content.
    first->m_strPlaceholder = text.empty() ? wxString(CWebTableCell::Placeholder) : text;
    first->m_bPendingSize = true;
    Invalidate();
}

// An unmerged cell qualifies too, since SplitCell halves a cell that spans one column.
bool CWebTable::CanSplit()
{
    const std::vector<SPosition> selection = Selection(*this);
    return selection.size() == 1;
}

void CWebTable::Split()
{
    const std::vector<SPosition> selection = Selection(*this);
    if (selection.empty() || selection.front().row != selection.back().row)
        return;
    if (selection.front().column == selection.back().column)
        SplitCell(selection.front().row, selection.front().column);
    Invalidate();
}

// Takes the row first, unlike GetCell and SelectCell. A cell spanning several columns gives back
// its rightmost one; a cell of one column is halved by adding a column to the whole grid.
void CWebTable::SplitCell(int row, int column)
{
    CWebTableCell* cell = GetCell(column, row);
    if (!cell)
        return;
    // InsertColumns works beside the current cell, so this must be set before it is called below.
    m_nCurColumn = column;
    m_nCurRow = row;
    if (cell->m_nColSpan != 1)
    {
        // One column is freed per call: a cell in column 1 with a span of 3 keeps columns 1 and 2,
        // and the cell in column 3 reappears.
        cell->m_nColSpan = std::max(1, cell->m_nColSpan - 1);
        MarkVisible();
        // The cell that reappears is a cell again, with its own content.
        const int freed = column + cell->m_nColSpan;
        if (CWebTableCell* uncovered = GetCell(freed, row))
            if (uncovered->m_strPlaceholder.empty())
                uncovered->m_strPlaceholder = CWebTableCell::Placeholder;
        return;
    }
    // Tested before any width changes, so a table with the most columns allowed keeps its layout.
    if (m_nColumns + 1 > MaxColumns)
        return;
    MarkVisible();
    // Two halves and the spacing between them make up the old width: 100 with a spacing of 2 gives
    // 49 + 2 + 49. The whole column is set before InsertColumns measures it for the new cells.
    const double half = (cell->m_dWidth - m_nCellSpacing) * 0.5;
    for (int j = 0; j < m_nRows; ++j)
        m_pCells[column][j].pCell->m_dWidth = half;
    // The spans of the other rows are known before the new column shifts them.
    std::vector<CWebTableCell*> widened;
    // The other rows should look unchanged, so the cell that occupies this column in each of them
    // is widened by one to cover the new column too. Where the entry is covered, that is the
    // nearest visible cell to its left: a span of 2 from column 0 becomes 3 when column 1 is
    // split.
    for (int j = 0; j < m_nRows; ++j)
    {
        if (j == row)
            continue;
        if (m_pCells[column][j].bVisible)
            widened.push_back(m_pCells[column][j].pCell);
        else
            for (int i = column - 1; i >= 0; --i)
                if (m_pCells[i][j].bVisible)
                {
                    widened.push_back(m_pCells[i][j].pCell);
                    break;
                }
    }
    InsertColumns(1, true);
    for (CWebTableCell* other : widened)
        ++other->m_nColSpan;
    // InsertColumns worked out the visibility with the old spans, so it is done again now that
    // they have grown.
    MarkVisible();
}

bool CWebTable::OnEditCellHTML()
{
    if (!m_pView || m_nColumns <= 0 || m_nRows <= 0)
        return false;
    if (HasCurrentCell())
        return m_pCells[m_nCurColumn][m_nCurRow].pCell->EditCellHtml();
    // The top left cell lends its texts to the dialog and receives the result, which is then
    // copied to the others.
    CWebTableCell* first = m_pCells[0][0].pCell;
    // Without a current cell the texts of every cell are edited at once,
    // and only when the dialog ended with OK.
    if (!first->EditCellHtml())
        return false;
    for (int i = 0; i < m_nColumns; ++i)
        for (int j = 0; j < m_nRows; ++j)
        {
            CWebTableCell* cell = m_pCells[i][j].pCell;
            // These are the four texts that EditCellHtml writes back; the custom style goes into
            // the dialog but is not returned from it.
            cell->m_strAfterTag = first->m_strAfterTag;
            cell->m_strBeforeTag = first->m_strBeforeTag;
            cell->m_strInsideTag = first->m_strInsideTag;
            cell->m_strInsideCell = first->m_strInsideCell;
        }
    return true;
}
