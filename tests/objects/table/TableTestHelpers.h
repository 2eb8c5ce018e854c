// A document with one page holding tables, and short ways to build a table
// of a given shape and to read its columns, rows and spans back.
#pragma once

#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/table/WebTable.h"
#include "objects/table/WebTableCell.h"

#include <wx/gdicmn.h>
#include <wx/mstream.h>

#include <functional>
#include <string>
#include <vector>

namespace tabletest
{
struct CTablePage
{
    CTablePage()
    {
        item = new CBriselPageItem;
        item->m_strName = "index";
        item->m_nPageID = 1;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_strName = "index";
        item->m_Page.m_strExtension = "html";
        doc.m_arrPageItems.push_back(item);
    }
    ~CTablePage()
    {
        for (CBriselPageItem* node : doc.m_arrPageItems)
            delete node;
        doc.m_arrPageItems.clear();
    }
    CTablePage(const CTablePage&) = delete;
    CTablePage& operator=(const CTablePage&) = delete;

    // A table on the page with columns x rows cells laid out evenly over rect.
    CWebTable* AddTable(int columns, int rows, const wxRect& rect = wxRect(100, 100, 200, 100))
    {
        CWebTable* table = new CWebTable(rect);
        doc.Add(item, table);
        table->m_nColumns = columns;
        table->m_nRows = rows;
        table->AllocateTable();
        table->ResizeTable();
        table->AdjustSize(nullptr);
        table->MarkVisible();
        return table;
    }

    CBriselDoc doc;
    CBriselPageItem* item = nullptr;
};

// The column widths (row 0) of a table, as whole pixels where they are whole.
inline std::vector<double> Widths(CWebTable& table)
{
    std::vector<double> widths;
    for (int i = 0; i < table.m_nColumns; ++i)
        widths.push_back(table.GetColumnWidth(i));
    return widths;
}

inline std::vector<double> Heights(CWebTable& table)
{
    std::vector<double> heights;
    for (int j = 0; j < table.m_nRows; ++j)
        heights.push_back(table.GetRowHeight(j));
    return heights;
}

// The grid row by row: "." a visible cell with span 1, a digit the column
// span of a visible spanning cell, "-" a covered entry; rows end in "/".
inline std::string Shape(CWebTable& table)
{
    table.MarkVisible();
    std::string shape;
    for (int j = 0; j < table.m_nRows; ++j)
    {
        for (int i = 0; i < table.m_nColumns; ++i)
        {
            const CTableCellEntry& entry = table.m_pCells[i][j];
            if (!entry.bVisible)
                shape += '-';
            else if (entry.pCell->m_nColSpan > 1)
                shape += static_cast<char>('0' + entry.pCell->m_nColSpan);
            else
                shape += '.';
        }
        shape += '/';
    }
    return shape;
}

// The page's record as its undo snapshots and the project file hold it.
inline std::vector<unsigned char> PageBytes(CBriselPageItem* item)
{
    wxMemoryOutputStream stream;
    item->m_Page.Store(&stream);
    std::vector<unsigned char> bytes(static_cast<size_t>(stream.GetSize()));
    if (!bytes.empty())
        stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Selects the cells given as (column, row), the last one current.
inline void Select(CWebTable& table, const std::vector<std::pair<int, int>>& cells)
{
    table.DeselectAll();
    for (const auto& cell : cells)
        table.SelectCell(cell.first, cell.second, true);
}
} // namespace tabletest
