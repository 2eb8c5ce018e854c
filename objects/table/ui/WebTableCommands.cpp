// The Table menu on the selected table: what each command needs of the
// table to apply, and the command itself with the dialog it asks in.
#include "objects/table/WebTable.h"

#include "core/ModalDialog.h"
#include "objects/table/ui/InsertRowColumnDlg.h"

#include <wx/intl.h>

bool CWebTable::CanDoTableCommand(TableCommand command)
{
    switch (command)
    {
    case TableMergeCells:
        return CanMerge();
    case TableSplitCells:
        return CanSplit();
    case TableDeleteColumn:
        return m_nColumns > 1;
    case TableDeleteRow:
        return m_nRows > 1;
    case TableColumnWidth:
    case TableRowHeight:
        return HasCurrentCell();
    case TableInsertRowsOrColumns:
    case TableCellHtml:
        return true;
    }
    return false;
}

bool CWebTable::DoTableCommand(TableCommand command, wxWindow* parent)
{
    switch (command)
    {
    case TableInsertRowsOrColumns:
    {
        CInsertRowColumnDlg dialog(parent, wxID_ANY, _("Insert Rows or Columns"));
        dialog.Centre();
        if (ShowModalDialog(dialog) != wxID_OK)
            return false;
        // The dialog's first side choice is left of or above the current cell.
        return dialog.m_bColumns ? InsertColumns(dialog.m_nCount, !dialog.m_bBefore)
                                 : InsertRows(dialog.m_nCount, !dialog.m_bBefore);
    }
    case TableMergeCells:
        if (!CanMerge())
            return false;
        Merge();
        return true;
    case TableSplitCells:
        if (!CanSplit())
            return false;
        Split();
        return true;
    case TableDeleteColumn:
        return DeleteColumn(-1);
    case TableDeleteRow:
        return DeleteRow(-1);
    case TableColumnWidth:
        return OnSize(true);
    case TableRowHeight:
        return OnSize(false);
    case TableCellHtml:
        return OnEditCellHTML();
    }
    return false;
}
