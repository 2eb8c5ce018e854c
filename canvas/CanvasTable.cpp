// The table commands of the canvas: insert and delete rows and columns,
// merge and split cells, column widths and row heights, and the custom HTML
// of the table and its cells. Each works on the one selected table and ends
// as one change of the page (one undo step, the modified flag).
#include "canvas/BriselCanvas.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselView.h"
#include "canvas/CanvasHost.h"
#include "model/BriselDoc.h"
#include "model/PageChange.h"
#include "objects/BriselObject.h"

#include <wx/event.h>

// Null unless exactly one object is selected and it has cells, so a table selected together with
// another object counts as no table. Callers must test the result. It is asked anew for each use
// and not kept, since ending a text edit can change what is selected.
CBriselObject* CBriselCanvas::GetSelectedTable() const
{
    if (!m_pView || m_pView->GetSelectionCount() != 1)
        return nullptr;
    CBriselObject* object = m_pView->GetFirstSelected();
    return object && object->HasCells() ? object : nullptr;
}

// Runs edit on the selected table between opening and committing one page change. True comes back
// only after the commit. False covers no table, a locked table, a table gone after the text edit
// ended, and an edit that itself returned false.
bool CBriselCanvas::ChangeSelectedTable(const std::function<bool(CBriselObject&)>& edit)
{
    CBriselObject* table = GetSelectedTable();
    if (!table || table->m_bLocked)
        return false;
    // Both calls come before the page change is opened, so what ending the text edit writes stays
    // out of this command's step. The lock test stands earlier still: a command on a locked table
    // leaves a running text edit open.
    KillEditFocus();
    CancelTools();
    // Ending the edit may have replaced nothing, but the table is looked up anew.
    table = GetSelectedTable();
    if (!table)
        return false;
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    // The edit is handed only the table, so the view it works in is set on the table first.
    table->m_pView = m_pView;
    // An edit must return false only when it left the table as it was: this return skips the
    // commit, the repaint and the property grid update.
    if (!edit(*table))
        return false;
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
    Refresh(false);
    if (m_pHost)
        m_pHost->PropertyGridUpdateSelection();
    return true;
}

namespace
{
// The command on the selected table, as one change of the page.
void DoTableCommand(CBriselCanvas* canvas, CBriselObject::TableCommand command)
{
    canvas->ChangeSelectedTable(
        [canvas, command](CBriselObject& table) { return table.DoTableCommand(command, canvas); });
}

// Update events arrive again and again while the program idles, so this only asks the table and
// changes nothing.
void EnableTableCommand(const CBriselCanvas* canvas, wxUpdateUIEvent& event, CBriselObject::TableCommand command)
{
    CBriselObject* table = canvas->GetSelectedTable();
    event.Enable(table && table->CanDoTableCommand(command));
}
} // namespace

void CBriselCanvas::OnTableInsertRowsOrColumns(wxCommandEvent& /*event*/)
{
    DoTableCommand(this, CBriselObject::TableInsertRowsOrColumns);
}

void CBriselCanvas::OnTableMergeCells(wxCommandEvent& /*event*/)
{
    DoTableCommand(this, CBriselObject::TableMergeCells);
}

void CBriselCanvas::OnTableSplitCells(wxCommandEvent& /*event*/)
{
    DoTableCommand(this, CBriselObject::TableSplitCells);
}

void CBriselCanvas::OnTableDeleteColumn(wxCommandEvent& /*event*/)
{
    DoTableCommand(this, CBriselObject::TableDeleteColumn);
}

void CBriselCanvas::OnTableDeleteRow(wxCommandEvent& /*event*/)
{
    DoTableCommand(this, CBriselObject::TableDeleteRow);
}

void CBriselCanvas::OnTableColumnWidth(wxCommandEvent& /*event*/)
{
    DoTableCommand(this, CBriselObject::TableColumnWidth);
}

void CBriselCanvas::OnTableRowHeight(wxCommandEvent& /*event*/)
{
    DoTableCommand(this, CBriselObject::TableRowHeight);
}

void CBriselCanvas::OnTableHTML(wxCommandEvent& event)
{
    // The table's own HTML goes through the handler shared by all objects, not through
    // ChangeSelectedTable. The test keeps this command from acting on an object without cells.
    if (GetSelectedTable())
        OnObjectHtml(event);
}

void CBriselCanvas::OnTableCellHTML(wxCommandEvent& /*event*/)
{
    DoTableCommand(this, CBriselObject::TableCellHtml);
}

void CBriselCanvas::OnUpdateTableCommand(wxUpdateUIEvent& event)
{
    // One selected table is enough here; CanDoTableCommand is not asked, unlike for the commands
    // that depend on the cells.
    event.Enable(GetSelectedTable() != nullptr);
}

void CBriselCanvas::OnUpdateTableMergeCells(wxUpdateUIEvent& event)
{
    EnableTableCommand(this, event, CBriselObject::TableMergeCells);
}

void CBriselCanvas::OnUpdateTableSplitCells(wxUpdateUIEvent& event)
{
    EnableTableCommand(this, event, CBriselObject::TableSplitCells);
}

void CBriselCanvas::OnUpdateTableInsertRowsOrColumns(wxUpdateUIEvent& event)
{
    EnableTableCommand(this, event, CBriselObject::TableInsertRowsOrColumns);
}

void CBriselCanvas::OnUpdateTableDeleteColumn(wxUpdateUIEvent& event)
{
    EnableTableCommand(this, event, CBriselObject::TableDeleteColumn);
}

void CBriselCanvas::OnUpdateTableDeleteRow(wxUpdateUIEvent& event)
{
    EnableTableCommand(this, event, CBriselObject::TableDeleteRow);
}

void CBriselCanvas::OnUpdateTableColumnWidth(wxUpdateUIEvent& event)
{
    EnableTableCommand(this, event, CBriselObject::TableColumnWidth);
}

void CBriselCanvas::OnUpdateTableRowHeight(wxUpdateUIEvent& event)
{
    EnableTableCommand(this, event, CBriselObject::TableRowHeight);
}

void CBriselCanvas::OnUpdateTableHTML(wxUpdateUIEvent& event)
{
    OnUpdateTableCommand(event);
}

void CBriselCanvas::OnUpdateTableCellHTML(wxUpdateUIEvent& event)
{
    EnableTableCommand(this, event, CBriselObject::TableCellHtml);
}

// Moves the cell selection only, so no page change is opened. False also means that no single
// table is selected.
bool CBriselCanvas::TableSelectNextCell(bool backward)
{
    CBriselObject* table = GetSelectedTable();
    if (!table)
        return false;
    // Read before KillEditFocus, because afterwards no editor is shown and the table could not be
    // told that a cell was being edited.
    const bool editing = GetShownTextEditor() != nullptr;
    if (editing)
        KillEditFocus();
    table = GetSelectedTable();
    if (!table)
        return false;
    table->m_pView = m_pView;
    return table->SelectNextCell(editing, backward);
}
