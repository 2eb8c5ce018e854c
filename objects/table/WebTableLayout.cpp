// Sizes, resizing and drawing of the table: columns and rows as the cells
// hold them, the table's rectangle kept equal to their sum, and the canvas
// picture with background, border, cell frames, selection and cells.
#include "objects/table/WebTable.h"

#include "app/AppSettings.h"
#include "core/GeometryHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselUi.h"
#include "model/Border.h"
#include "objects/table/WebTableCell.h"
#include "model/PageChange.h"
#include "objects/form/WebForm.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>
#include <memory>


// MoveTo asks this on each resize or move, and an empty function counts as key not pressed. On
// macOS wxWidgets maps WXK_CONTROL to the Command key.
std::function<bool()> CWebTable::s_isCmdDown = [] { return wxGetKeyState(WXK_CONTROL); };
std::function<wxPoint()> CWebTable::s_mousePosition = [] { return wxGetMousePosition(); };

namespace
{
// Gives a context for measuring text even when there is no main window. The fallback shares one
// static bitmap, and a bitmap can be selected into only one memory context at a time, so callers
// must not hold two of these at once. MoveTo keeps to this by handing over to MoveToEx before
// creating its own.
std::unique_ptr<wxDC> MeasuringDC()
{
    CBriselUi* ui = CBriselUi::Get();
    if (wxWindow* window = ui ? ui->GetMainWindow() : nullptr)
        return std::make_unique<wxClientDC>(window);
    static wxBitmap bitmap(1, 1);
    return std::make_unique<wxMemoryDC>(bitmap);
}

wxRect NormalizedRect(const wxRect& rect)
{
    wxRect r = rect;
    NormalizeRect(r);
    return r;
}
} // namespace

// The last step of every resize here: it sets the table's rectangle and leaves the cell sizes
// alone. The base class is named explicitly because a plain MoveTo would enter the table's own
// MoveTo, which scales the cells and ends here again. Without a view the rectangle is stored
// directly, an empty or unchanged one is ignored, and the page is marked only on a real change.
void CWebTable::SetTableRect(const wxRect& rect, CBriselView* view)
{
    if (view)
        CBriselObject::MoveTo(rect, view);
    else if (rect.width > 0 && rect.height > 0 && rect != m_rect)
    {
        m_rect = rect;
        CPageChange::MarkPage(m_pDoc, m_pPageItem);
    }
}

// Keeps the cell's rectangle 2 pixels narrower than its column width, so 80 gives 78. Call it
// before GetRowNeededHeight, which may measure against that rectangle.
void CWebTable::SetCellWidth(CWebTableCell* cell, double width, wxDC* /*dc*/)
{
    cell->m_dWidth = width;
    wxRect r = cell->m_rect;
    r.width = static_cast<int>(width) - 2;
    cell->MoveTo(r, nullptr);
}

// Returns the height of the tallest cell content plus 2 pixels: contents of 18, 30 and 24 give 32.
// Entries hidden under a span are measured too. The flag chooses between the cell's GetWidth and
// the width of its rectangle, so the widths must be up to date first.
double CWebTable::GetRowNeededHeight(int row, wxDC* dc, bool spannedWidth)
{
    double needed = 0;
    for (int i = 0; i < m_nColumns; ++i)
    {
        CWebTableCell* cell = m_pCells[i][row].pCell;
        const int width = spannedWidth ? cell->GetWidth() : cell->m_rect.width;
        const wxSize size = cell->CalculateMinSize(dc, width);
        needed = std::max(needed, static_cast<double>(size.y + 2));
    }
    return needed;
}

// Shares the present rectangle out evenly and discards the earlier proportions of columns and
// rows. The table's own rectangle is not changed here; an empty grid returns early, which also
// keeps the divisions below from dividing by zero.
void CWebTable::ResizeTable()
{
    if (m_nColumns <= 0 || m_nRows <= 0)
        return;
    const int b = GetBorderWidth();
    const int s = m_nCellSpacing;
    const int e = GetCellBorderAllowance();
    wxRect inner = NormalizedRect(m_rect);
    inner.Deflate(b);
    // A rectangle too small for its cells still gives every column and row
    // a few pixels; the table grows to them afterwards.
    const int regularWidth = std::max(3, (inner.width - (m_nColumns + 1) * s) / m_nColumns);
    const int regularHeight = std::max(3, (inner.height - (m_nRows + 1) * s) / m_nRows);
    // The last column takes the remainder of the integer division. With an inner width of 310, 3
    // columns and spacing 2, the regular width is (310 - 8) / 3 = 100 and the last is 310 - 200 -
    // 8 = 102.
    const int lastWidth = std::max(3, inner.width - (m_nColumns - 1) * regularWidth - (m_nColumns + 1) * s);
    const int lastHeight = std::max(3, inner.height - (m_nRows - 1) * regularHeight - (m_nRows + 1) * s);
    double x = inner.x + s;
    for (int i = 0; i < m_nColumns; ++i)
    {
        const int width = i == m_nColumns - 1 ? lastWidth : regularWidth;
        double y = inner.y + s;
        for (int j = 0; j < m_nRows; ++j)
        {
            const int height = j == m_nRows - 1 ? lastHeight : regularHeight;
            CWebTableCell* cell = m_pCells[i][j].pCell;
            cell->m_dWidth = width;
            cell->m_dHeight = height;
            cell->m_rect = wxRect(static_cast<int>(x), static_cast<int>(y), width, height);
            y += height + s + e;
        }
        x += width + s + e;
    }
}

// Adds up the border on both sides, one leading spacing, and for each column or row its size, the
// spacing after it and the cell border allowance. Columns of 100, 100 and 102 with border 1,
// spacing 2 and no allowance need 2 + 2 + 102 + 102 + 104 = 312. Fractions are cut off only after
// summing.
void CWebTable::GetMinSize(wxSize& size)
{
    const int b = GetBorderWidth();
    const int s = m_nCellSpacing;
    const int e = GetCellBorderAllowance();
    double width = 2.0 * b + s;
    for (int i = 0; i < m_nColumns; ++i)
        width += GetColumnWidth(i) + s + e;
    double height = 2.0 * b + s;
    for (int j = 0; j < m_nRows; ++j)
        height += GetRowHeight(j) + s + e;
    size = wxSize(static_cast<int>(width), static_cast<int>(height));
}

// Fits the rectangle to the cells while the top left corner stays put. It goes through
// SetTableRect and not MoveTo, which would scale the cells again.
void CWebTable::AdjustSize(CBriselView* view)
{
    wxSize size;
    GetMinSize(size);
    wxRect r = NormalizedRect(m_rect);
    r.width = size.x;
    r.height = size.y;
    SetTableRect(r, view);
}

// A plain move only passes the new rectangle on. A resize first scales the cells, then stops the
// rectangle at the size they need. m_rect must keep the old rectangle until the last call, because
// both the scaling and the choice of the fixed edge compare against it.
void CWebTable::MoveTo(const wxRect& rect, CBriselView* view)
{
    if (rect == m_rect)
        return;
    if (view)
    {
        if (CBriselUi* ui = CBriselUi::Get())
            ui->KillEditFocus();
    }
    if (s_isCmdDown && s_isCmdDown())
    {
        MoveToEx(rect, view);
        return;
    }
    const int w0 = m_rect.width;
    const int h0 = m_rect.height;
    const int w1 = rect.width;
    const int h1 = rect.height;
    const int b = GetBorderWidth();
    const int s = m_nCellSpacing;
    std::unique_ptr<wxDC> dc = MeasuringDC();
    const bool widthChanged = w1 != w0 && m_nColumns > 0;
    const bool heightChanged = h1 != h0 && m_nRows > 0;
    if (widthChanged)
    {
        // Without room for the cells there is nothing to share in proportion.
        const int available = w0 - 2 * b - (m_nColumns + 1) * s;
        if (available > 0)
        {
            for (int i = 0; i < m_nColumns; ++i)
                for (int j = 0; j < m_nRows; ++j)
                {
                    CWebTableCell* cell = m_pCells[i][j].pCell;
                    // Each cell takes a share of the change equal to its share of the room. With
                    // 200 available, a cell of 50 in a table widened by 40 grows to 50 + 50 / 200
                    // * 40 = 60. No cell falls below 3 pixels.
                    const double width = std::max(3.0, cell->m_dWidth + cell->m_dWidth / available * (w1 - w0));
                    SetCellWidth(cell, width, dc.get());
                }
        }
    }
    // Heights come after widths because a narrower cell may need more lines, and the measuring
    // below relies on the new widths.
    if (heightChanged)
    {
        const int available = h0 - 2 * b - (m_nRows + 1) * s;
        if (available > 0)
        {
            for (int j = 0; j < m_nRows; ++j)
            {
                const double current = GetRowHeight(j);
                const double scaled = current + current / available * (h1 - h0);
                const double needed = GetRowNeededHeight(j, dc.get(), true);
                // The content sets the lower limit, so shrinking the table cannot make a row
                // shorter than its cells need.
                const double height = std::max(needed, scaled);
                for (int i = 0; i < m_nColumns; ++i)
                    m_pCells[i][j].pCell->m_dHeight = height;
            }
        }
    }
    // Done before GetMinSize adds up the sizes, and only in a direction that changed, so a plain
    // move leaves the cell sizes as they are.
    for (int i = 0; i < m_nColumns; ++i)
        for (int j = 0; j < m_nRows; ++j)
        {
            CWebTableCell* cell = m_pCells[i][j].pCell;
            if (widthChanged)
                cell->m_dWidth = RoundDouble(cell->m_dWidth + 0.5);
            if (heightChanged)
                cell->m_dHeight = RoundDouble(cell->m_dHeight + 0.5);
        }
    wxSize minimum;
    GetMinSize(minimum);
    wxRect result = rect;
    if (result.width < minimum.x)
    {
        // An unchanged left edge means the right one was dragged, so the table stays at its x.
        // Otherwise the old right edge is held: a table at x 100 with width 200 and minimum 150,
        // dragged from the left to x 280, ends at x 150 with width 150, its right edge still at
        // 300.
        if (rect.x == m_rect.x)
        {
            result.x = m_rect.x;
            // If the width was not changed at all, it is kept even below the minimum, so moving a
            // table vertically does not widen it.
            result.width = rect.width == m_rect.width ? m_rect.width : minimum.x;
        }
        else
        {
            result.width = minimum.x;
            result.x = m_rect.x + m_rect.width - minimum.x;
        }
    }
    if (result.height < minimum.y)
    {
        // The same choice for top and bottom edge.
        if (rect.y == m_rect.y)
        {
            result.y = m_rect.y;
            result.height = rect.height == m_rect.height ? m_rect.height : minimum.y;
        }
        else
        {
            result.height = minimum.y;
            result.y = m_rect.y + m_rect.height - minimum.y;
        }
    }
    SetTableRect(result, view);
}

// The variant for a resize with the key held: the last column and last row take the whole change,
// and the others keep their sizes.
void CWebTable::MoveToEx(const wxRect& rect, CBriselView* view)
{
    const wxRect target = NormalizedRect(rect);
    const wxRect current = NormalizedRect(m_rect);
    const int dW = target.width - current.width;
    const int dH = target.height - current.height;
    std::unique_ptr<wxDC> dc = MeasuringDC();
    if (m_nColumns > 0)
    {
        for (int j = 0; j < m_nRows; ++j)
        {
            CWebTableCell* cell = m_pCells[m_nColumns - 1][j].pCell;
            SetCellWidth(cell, std::max(3.0, cell->m_dWidth + dW), dc.get());
        }
    }
    if (m_nColumns > 0 && m_nRows > 0)
    {
        const int last = m_nRows - 1;
        // The row height is read once before the loop writes to its cells, so all of them get the
        // same value. The row never gets lower than its content needs at the widths just set.
        const double scaled = GetRowHeight(last) + dH;
        const double needed = GetRowNeededHeight(last, dc.get(), false);
        for (int i = 0; i < m_nColumns; ++i)
            m_pCells[i][last].pCell->m_dHeight = std::max(needed, scaled);
    }
    wxSize minimum;
    GetMinSize(minimum);
    wxRect result = target;
    // When the target is too small, the table goes back to its current left edge, whichever edge
    // was dragged. The height below does the same with the top edge.
    if (result.width < minimum.x)
    {
        result.x = current.x;
        result.width = minimum.x;
    }
    if (result.height < minimum.y)
    {
        result.y = current.y;
        result.height = minimum.y;
    }
    SetTableRect(result, view);
}

// Lets a row grow with a cell whose rectangle has become taller, then fits the table to it. It
// never lowers a row, and a cell that is not in the grid is ignored.
void CWebTable::OnCellSizeChanged(CWebTableCell* cell)
{
    int column = -1;
    int row = -1;
    for (int i = 0; i < m_nColumns && column < 0; ++i)
        for (int j = 0; j < m_nRows; ++j)
            if (m_pCells[i][j].pCell == cell)
            {
                column = i;
                row = j;
                break;
            }
    if (row < 0)
        return;
    // For a cell spanning several rows, the rows beneath the first already carry part of its
    // height. Only the first row is made taller.
    int below = 0;
    if (cell->m_nRowSpan >= 2)
    {
        const int last = std::min(row + cell->m_nRowSpan, m_nRows);
        for (int j = row + 1; j < last; ++j)
            below += static_cast<int>(GetRowHeight(j));
    }
    if (cell->m_rect.height + 2 > below + cell->m_dHeight)
    {
        // With a rectangle 90 high, 40 in the row below and a first row of 30, 92 exceeds 70, so
        // the first row becomes 90 - 40 + 2 = 52. Both rows together then hold the 92 needed.
        const double height = cell->m_rect.height - below + 2;
        // The height goes to the whole row, since PlaceCells steps down each column by the cells'
        // own heights and unequal ones would put the rows out of line.
        for (int i = 0; i < m_nColumns; ++i)
            m_pCells[i][row].pCell->m_dHeight = height;
        AdjustSize(m_pView);
    }
}

void CWebTable::AdjustCellPadding(CBriselView* view, int padding)
{
    if (padding == m_nCellPadding)
    {
        AdjustSize(view);
        return;
    }
    // Sizes change by the difference to the old padding, so m_nCellPadding must keep the old value
    // until this is computed. A second call with the same padding only fits the table.
    const int delta = padding - m_nCellPadding;
    std::unique_ptr<wxDC> dc = MeasuringDC();
    for (int i = 0; i < m_nColumns; ++i)
        for (int j = 0; j < m_nRows; ++j)
        {
            CWebTableCell* cell = m_pCells[i][j].pCell;
            cell->m_nPaddingLeft = cell->m_nPaddingTop = cell->m_nPaddingRight = cell->m_nPaddingBottom = padding;
            SetCellWidth(cell, std::max(3.0, cell->m_dWidth + delta), dc.get());
        }
    // A separate pass, because a row's height is measured across all columns and every cell must
    // have its new padding and width by then.
    for (int j = 0; j < m_nRows; ++j)
    {
        const double scaled = GetRowHeight(j) + delta;
        const double needed = GetRowNeededHeight(j, dc.get(), false);
        for (int i = 0; i < m_nColumns; ++i)
            m_pCells[i][j].pCell->m_dHeight = std::max(needed, scaled);
    }
    AdjustSize(view);
    m_nCellPadding = padding;
}

// ---- Drawing --------------------------------------------------------------------------

void CWebTable::DrawBorder(wxDC* dc, const wxRect& rect)
{
    const int b = GetBorderWidth();
    if (b <= 0)
        return;
    CBorder border;
    border.SetWidth(b);
    border.SetColor(GetBorderColor());
    const int style = GetBorderStyle();
    // Style 0 is drawn as style 3, as StyleName does for the page.
    border.SetStyle(style == 0 ? 3 : style);
    border.Draw(dc, rect);
}

// Works out the area of each visible entry and sets the cell's rectangle inside it. The optional
// list receives the areas at index column * rows + row, which Draw uses to read them back. Hidden
// entries leave an empty rectangle there and keep their cell's rectangle.
void CWebTable::PlaceCells(std::vector<wxRect>* slots)
{
    MarkVisible();
    const wxRect outer = NormalizedRect(m_rect);
    const int b = GetBorderWidth();
    const int s = m_nCellSpacing;
    const int e = GetCellBorderAllowance();
    wxRect inner = outer;
    inner.Deflate(b);
    if (slots)
        slots->assign(static_cast<size_t>(m_nColumns) * static_cast<size_t>(m_nRows), wxRect());
    double x = inner.x + s;
    for (int i = 0; i < m_nColumns; ++i)
    {
        double y = inner.y + s;
        for (int j = 0; j < m_nRows; ++j)
        {
            CTableCellEntry& entry = m_pCells[i][j];
            CWebTableCell* cell = entry.pCell;
            int slotWidth = static_cast<int>(cell->m_dWidth) + e;
            int slotHeight = static_cast<int>(cell->m_dHeight) + e;
            if (cell->m_nColSpan >= 2)
            {
                // A span past the last column is shortened for good.
                while (cell->m_nColSpan > 1 && i + cell->m_nColSpan > m_nColumns)
                    --cell->m_nColSpan;
                // A spanning cell also covers the spacing and border allowance between its
                // columns, not just their widths.
                for (int k = i + 1; k < i + cell->m_nColSpan; ++k)
                    slotWidth += e + static_cast<int>(GetColumnWidth(k)) + s;
            }
            // Unlike the column span, a row span past the last row is only limited for this
            // calculation and stays stored as it is.
            if (cell->m_nRowSpan >= 2)
            {
                const int last = std::min(j + cell->m_nRowSpan, m_nRows);
                for (int k = j + 1; k < last; ++k)
                    slotHeight += e + static_cast<int>(GetRowHeight(k));
            }
            if (entry.bVisible)
            {
                // An entry that reaches the last column extends to the inner edge, so cut-off
                // fractions leave no gap. With the inner area at 11 and 310 wide, spacing 2 and x
                // at 217, the width is 11 + 310 - 217 - 2 = 102.
                if (i + std::max(1, cell->m_nColSpan) >= m_nColumns)
                    slotWidth = inner.x + inner.width - static_cast<int>(x) - s;
                if (j + std::max(1, cell->m_nRowSpan) >= m_nRows)
                    slotHeight = inner.y + inner.height - static_cast<int>(y) - s;
                const wxRect slot(static_cast<int>(x), static_cast<int>(y), slotWidth, slotHeight);
                if (slots)
                    (*slots)[static_cast<size_t>(i) * static_cast<size_t>(m_nRows) + static_cast<size_t>(j)] = slot;
                const int inset = b > 0 ? 1 : 0;
                cell->m_rect = wxRect(slot.x + inset, slot.y + inset, slot.width - e, slot.height - e);
            }
            // Advances for hidden entries as well, so the cells beneath a span still land in their
            // own row.
            y += cell->m_dHeight + s + e;
        }
        x += GetColumnWidth(i) + s + e;
    }
}

// Paints from back to front: background, table border, then each cell's frame, highlight and
// content. It also changes state, since it places the cells and clears the cell selection of a
// table that is not selected.
void CWebTable::Draw(wxDC* dc)
{
    if (!dc)
        return;
    MarkVisible();
    const wxRect outer = NormalizedRect(m_rect);
    wxRect area = outer;
    if (!DrawBackgroundStyle(dc, area))
    {
        // Relies on the order of the fill type constants: those from FillGradient to FillEmpty go
        // to DrawFillEffect.
        if (m_nFillType >= FillGradient && m_nFillType <= FillEmpty)
            DrawFillEffect(dc, area);
        else if (m_nFillType == FillImage)
        {
            if (!m_strBackgroundImage.empty())
                DrawBackgroundImageEx(dc, area, m_imgBackground, m_strBackgroundImage);
        }
        else if (m_nFillType == FillSolid && m_colFill.IsOk())
        {
            dc->SetBrush(wxBrush(m_colFill));
            dc->SetPen(*wxTRANSPARENT_PEN);
            dc->DrawRectangle(area);
        }
    }
    DrawBorder(dc, outer);

    const int b = GetBorderWidth();
    CBriselUi* ui = CBriselUi::Get();
    const bool selected = m_pView && ui && ui->IsObjectSelected(m_pView, this);
    if (!selected)
    {
        m_nCurColumn = -1;
        m_nCurRow = -1;
        DeselectAll();
    }
    const bool outlines = GetAppSettings().m_bShowTableCellOutlines;
    const wxPoint drawOrigin = CWebForm::GetDrawOrigin();
    std::vector<wxRect> slots;
    // Needed on every draw, because the loop ends by shifting each cell's rectangle by the draw
    // origin. Without fresh positions those shifts would add up from one draw to the next.
    PlaceCells(&slots);
    for (int i = 0; i < m_nColumns; ++i)
    {
        for (int j = 0; j < m_nRows; ++j)
        {
            CTableCellEntry& entry = m_pCells[i][j];
            CWebTableCell* cell = entry.pCell;
            if (!entry.bVisible)
                continue;
            const wxRect slot = slots[static_cast<size_t>(i) * static_cast<size_t>(m_nRows) + static_cast<size_t>(j)];
            // With a table border each cell gets a frame 1 pixel wide, however wide the table's
            // border is. The dotted outline is only for tables without one, when the setting asks
            // for it.
            if (b > 0)
            {
                CBorder frame;
                frame.SetWidth(1);
                frame.SetColor(cell->m_colBorder);
                frame.SetStyle(cell->m_nBorderStyle == 0 ? 3 : cell->m_nBorderStyle);
                frame.Draw(dc, slot);
            }
            else if (outlines)
            {
                dc->SetBrush(*wxTRANSPARENT_BRUSH);
                dc->SetPen(wxPen(wxColour(188, 188, 188), 1, wxPENSTYLE_DOT));
                dc->DrawRectangle(slot);
            }
            cell->m_pView = m_pView;
            // The fill type is saved because a selected cell is made transparent for this draw, so
            // that its own background does not cover the highlight. It is put back afterwards and
            // the selection leaves no trace in the cell.
            const int fillType = cell->m_nFillType;
            if (entry.bSelected && !cell->m_bEditing && cell->m_rect.width > 0 && cell->m_rect.height > 0)
            {
                dc->SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
                dc->SetPen(*wxTRANSPARENT_PEN);
                dc->DrawRectangle(cell->m_rect);
                cell->m_nFillType = FillTransparent;
            }
            // The cell carries the table's container ID only while it is drawn, and goes back to
            // -1 afterwards.
            cell->m_nContainerID = m_nContainerID;
            const wxRect drawn = cell->m_rect;
            cell->Draw(dc);
            // The cell keeps the rectangle it was drawn in; a fit of its
            // content while drawing does not move its frame.
            cell->m_rect = drawn;
            cell->m_nContainerID = -1;
            cell->m_nFillType = fillType;
            // Clicks find a cell by its page rectangle, while a container
            // draws the table from its own page position (the outer form's
            // rectangle plus its own, inside nested forms).
            cell->m_rect.Offset(drawOrigin);
        }
    }
}
