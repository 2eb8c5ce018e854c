// The rows of the toolbox, without any window: every group in creation order
// and the list of rows it shows. A collapsed group shows its header row only;
// an expanded group with n items shows its header row h and the item rows
// h+1 ... h+n. Every structural change keeps each group's header row right.
// The toolbox control (wxToolBox) draws these rows and keeps its list's row
// count and selection in step with them.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

#include <memory>
#include <vector>

#include "controls/ToolBoxGroup.h"

class CToolBoxRows
{
public:
    // The selection tool: it has no item, choosing it clears the selection.
    static constexpr int SelectionToolId = 16000;

    // -1 when a group of that name exists (ignoring case); otherwise a new
    // collapsed group named in capitals whose header row is appended, and
    // that row's index.
    int AddGroup(const wxString& name);
    wxToolBoxGroup* GetGroup(const wxString& name) const;
    size_t GetGroupCount() const { return m_groups.size(); }
    wxToolBoxGroup* GetGroupAt(size_t index) const;

    // -1 when the group does not exist; otherwise the group's new item count.
    // An expanded group shows the new item at once.
    int AddItem(const wxString& group, const wxString& label, const wxBitmap& bitmap, int id);
    // False when the group does not exist. Expanding inserts the group's item
    // rows after its header, collapsing removes them; later headers move.
    bool Expand(const wxString& group, bool expand);
    // False for an unknown group or an index outside its items.
    bool DeleteItem(const wxString& group, int index);
    // Group number index (creation order) gets the text as given.
    void SetGroupText(int index, const wxString& text);
    // The first item with this tool id, collapsed groups included.
    void SetText(int id, const wxString& label);
    // The first item with this tool id, collapsed groups included; null
    // when no item has it.
    wxToolBoxItem* FindItem(int id) const;

    // The first shown item row of the tool id; -1 when its group is collapsed
    // or no item has it.
    int FindToolRow(int id) const;
    // The tool id of an item row; -1 for a header, a row without a group or a
    // row out of range.
    int GetToolAt(int row) const;
    bool IsHeaderRow(int row) const;
    wxToolBoxItem* GetItemAt(int row) const;

    // Plain rows, as the item-container interface sees them.
    size_t GetRowCount() const { return m_rows.size(); }
    wxString GetRowText(size_t row) const { return row < m_rows.size() ? m_rows[row].text : wxString(); }
    void SetRowText(size_t row, const wxString& text);
    wxToolBoxGroup* GetRowGroup(size_t row) const { return row < m_rows.size() ? m_rows[row].group : nullptr; }
    void SetRowGroup(size_t row, wxToolBoxGroup* group);
    void InsertRow(size_t pos, const wxString& text, wxToolBoxGroup* group);
    void DeleteRow(size_t row);
    void ClearRows() { m_rows.clear(); }

private:
    struct Row
    {
        wxString text;
        wxToolBoxGroup* group;
    };

    void ShiftHeadersAfter(int row, int by);

    std::vector<Row> m_rows;
    std::vector<std::unique_ptr<wxToolBoxGroup>> m_groups;
};
