// The table commands of the canvas: insert and delete rows and columns,
// merge and split cells, column widths and row heights, and the custom HTML
// of the table and its cells. Each works on the one selected table and ends
// as one change of the page (one undo step, the modified flag).
#include "canvas/BriselCanvas.h"

#include "canvas/BaseTool.h"
#include "canvas/BriselView.h"
#include "canvas/CanvasHost.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"
#include "model/PageChange.h"
#include "objects/table/ui/InsertRowColumnDlg.h"
#include "objects/table/WebTable.h"

#include <wx/event.h>

CWebTable* CBriselCanvas::GetSelectedTable() const
{
    if (!IsRuntimeClassSelected(wxCLASSINFO(CWebTable)))
        return nullptr;
    return static_cast<CWebTable*>(m_pView->GetFirstSelected());
}

bool CBriselCanvas::ChangeSelectedTable(const std::function<bool(CWebTable&)>& edit)
{
    CWebTable* table = GetSelectedTable();
    if (!table || table->m_bLocked)
        return false;
    KillEditFocus();
    CancelTools();
    // Ending the edit may have replaced nothing, but the table is looked up anew.
    table = GetSelectedTable();
    if (!table)
        return false;
    CPageChange change(m_pView->GetBriselDoc(), m_pView->GetCurrentPageItem());
    table->m_pView = m_pView;
    if (!edit(*table))
        return false;
    change.Commit(CPageChange::Refresh | CPageChange::Geometry);
    Refresh(false);
    if (m_pHost)
        m_pHost->PropertyGridUpdateSelection();
    return true;
}

void CBriselCanvas::OnTableInsertRowsOrColumns(wxCommandEvent& /*event*/)
{
    ChangeSelectedTable([this](CWebTable& table) {
        CInsertRowColumnDlg dialog(this, wxID_ANY, _("Insert Rows or Columns"));
        dialog.Centre();
        if (ShowModalDialog(dialog) != wxID_OK)
            return false;
        // The dialog's first side choice is left of or above the current cell.
        return dialog.m_bColumns ? table.InsertColumns(dialog.m_nCount, !dialog.m_bBefore)
                                 : table.InsertRows(dialog.m_nCount, !dialog.m_bBefore);
    });
}

void CBriselCanvas::OnTableMergeCells(wxCommandEvent& /*event*/)
{
    ChangeSelectedTable([](CWebTable& table) {
        if (!table.CanMerge())
            return false;
        table.Merge();
        return true;
    });
}

void CBriselCanvas::OnTableSplitCells(wxCommandEvent& /*event*/)
{
    ChangeSelectedTable([](CWebTable& table) {
        if (!table.CanSplit())
            return false;
        table.Split();
        return true;
    });
}

void CBriselCanvas::OnTableDeleteColumn(wxCommandEvent& /*event*/)
{
    ChangeSelectedTable([](CWebTable& table) { return table.DeleteColumn(-1); });
}

void CBriselCanvas::OnTableDeleteRow(wxCommandEvent& /*event*/)
{
    ChangeSelectedTable([](CWebTable& table) { return table.DeleteRow(-1); });
}

void CBriselCanvas::OnTableColumnWidth(wxCommandEvent& /*event*/)
{
    ChangeSelectedTable([](CWebTable& table) { return table.OnSize(true); });
}

void CBriselCanvas::OnTableRowHeight(wxCommandEvent& /*event*/)
{
    ChangeSelectedTable([](CWebTable& table) { return table.OnSize(false); });
}

void CBriselCanvas::OnTableHTML(wxCommandEvent& event)
{
    if (GetSelectedTable())
        OnObjectHtml(event);
}

void CBriselCanvas::OnTableCellHTML(wxCommandEvent& /*event*/)
{
    ChangeSelectedTable([](CWebTable& table) { return table.OnEditCellHTML(); });
}

void CBriselCanvas::OnUpdateTableCommand(wxUpdateUIEvent& event)
{
    event.Enable(GetSelectedTable() != nullptr);
}

void CBriselCanvas::OnUpdateTableMergeCells(wxUpdateUIEvent& event)
{
    CWebTable* table = GetSelectedTable();
    event.Enable(table && table->CanMerge());
}

void CBriselCanvas::OnUpdateTableSplitCells(wxUpdateUIEvent& event)
{
    CWebTable* table = GetSelectedTable();
    event.Enable(table && table->CanSplit());
}

void CBriselCanvas::OnUpdateTableInsertRowsOrColumns(wxUpdateUIEvent& event)
{
    OnUpdateTableCommand(event);
}

void CBriselCanvas::OnUpdateTableDeleteColumn(wxUpdateUIEvent& event)
{
    CWebTable* table = GetSelectedTable();
    event.Enable(table && table->m_nColumns > 1);
}

void CBriselCanvas::OnUpdateTableDeleteRow(wxUpdateUIEvent& event)
{
    CWebTable* table = GetSelectedTable();
    event.Enable(table && table->m_nRows > 1);
}

void CBriselCanvas::OnUpdateTableColumnWidth(wxUpdateUIEvent& event)
{
    CWebTable* table = GetSelectedTable();
    event.Enable(table && table->HasCurrentCell());
}

void CBriselCanvas::OnUpdateTableRowHeight(wxUpdateUIEvent& event)
{
    OnUpdateTableColumnWidth(event);
}

void CBriselCanvas::OnUpdateTableHTML(wxUpdateUIEvent& event)
{
    OnUpdateTableCommand(event);
}

void CBriselCanvas::OnUpdateTableCellHTML(wxUpdateUIEvent& event)
{
    OnUpdateTableCommand(event);
}

bool CBriselCanvas::TableSelectNextCell(bool backward)
{
    CWebTable* table = GetSelectedTable();
    if (!table)
        return false;
    const bool editing = GetShownTextEditor() != nullptr;
    if (editing)
        KillEditFocus();
    table = GetSelectedTable();
    if (!table)
        return false;
    table->m_pView = m_pView;
    return table->SelectNextCell(editing, backward);
}
