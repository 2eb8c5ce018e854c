/*
 * Keeps two structures in step: the groups with their items, and the flat row list, in which a
 * group's item rows follow its header while it is expanded. Rows point to their group, and the
 * item of a row is found by its distance from the header, so a stored header row that is off would
 * lead to the wrong item. InsertRow and DeleteRow change the row list alone; AddItem, Expand and
 * DeleteItem therefore call ShiftHeadersAfter for the groups further down.
 */
#include "controls/ToolBoxRows.h"

int CToolBoxRows::AddGroup(const wxString& name)
{
    if (GetGroup(name))
        return -1;
    // The capitals do not matter to GetGroup, which ignores case; the row below keeps the name as
    // given.
    m_groups.push_back(std::make_unique<wxToolBoxGroup>(name.Upper()));
    wxToolBoxGroup* group = m_groups.back().get();
    group->SetHeaderRow(int(m_rows.size()));
    m_rows.push_back(Row{name, group});
    return group->GetHeaderRow();
}

wxToolBoxGroup* CToolBoxRows::GetGroup(const wxString& name) const
{
    for (const auto& group : m_groups)
        if (group->GetName().CmpNoCase(name) == 0)
            return group.get();
    return nullptr;
}

wxToolBoxGroup* CToolBoxRows::GetGroupAt(size_t index) const
{
    return index < m_groups.size() ? m_groups[index].get() : nullptr;
}

void CToolBoxRows::ShiftHeadersAfter(int row, int by)
{
    // Strictly greater, so a group whose own header is at row stays put. With headers 0, 4 and 6,
    // a new item in the expanded first group gives 0, 5 and 7.
    for (const auto& group : m_groups)
        if (group->GetHeaderRow() > row)
            group->SetHeaderRow(group->GetHeaderRow() + by);
}

int CToolBoxRows::AddItem(const wxString& groupName, const wxString& label, const wxBitmap& bitmap, int id)
{
    wxToolBoxGroup* group = GetGroup(groupName);
    if (!group)
        return -1;
    group->AddItem(std::make_unique<wxToolBoxItem>(label, bitmap, id));
    const int count = int(group->GetItemCount());
    if (group->IsExpanded())
    {
        // count already includes the new item: the third item under header 4 goes into row 4 + 3 =
        // 7.
        InsertRow(size_t(group->GetHeaderRow() + count), label, group);
        ShiftHeadersAfter(group->GetHeaderRow(), 1);
    }
    return count;
}

bool CToolBoxRows::Expand(const wxString& groupName, bool expand)
{
    wxToolBoxGroup* group = GetGroup(groupName);
    if (!group)
        return false;
    // Without this, expanding twice would insert the item rows a second time.
    if (group->IsExpanded() == expand)
        return true;
    group->SetExpanded(expand);
    const int header = group->GetHeaderRow();
    const int count = int(group->GetItemCount());
    if (expand)
    {
        // The rows get no text of their own; the label is reached through GetItemAt.
        for (int i = 0; i < count; ++i)
            InsertRow(size_t(header + 1 + i), wxString(), group);
        ShiftHeadersAfter(header, count);
    }
    else
    {
        // Each deletion brings the next row up to header + 1, so the same index is tested until
        // another group's row or the end of the list is there.
        while (size_t(header + 1) < m_rows.size() && m_rows[header + 1].group == group)
            DeleteRow(size_t(header + 1));
        ShiftHeadersAfter(header, -count);
    }
    return true;
}

bool CToolBoxRows::DeleteItem(const wxString& groupName, int index)
{
    wxToolBoxGroup* group = GetGroup(groupName);
    if (!group || index < 0 || size_t(index) >= group->GetItemCount())
        return false;
    if (group->IsExpanded())
    {
        // Index 2 under header 4 is row 7. The group's own header lies above that row, so the
        // shift leaves it alone.
        const int row = group->GetHeaderRow() + 1 + index;
        DeleteRow(size_t(row));
        ShiftHeadersAfter(row, -1);
    }
    group->RemoveItem(size_t(index));
    return true;
}

void CToolBoxRows::SetGroupText(int index, const wxString& text)
{
    // A negative index becomes a huge size_t, for which GetGroupAt returns null. After the change
    // GetGroup finds the group by its new text.
    if (wxToolBoxGroup* group = GetGroupAt(size_t(index)))
        group->SetName(text);
}

void CToolBoxRows::SetText(int id, const wxString& label)
{
    for (const auto& group : m_groups)
        for (size_t i = 0; i < group->GetItemCount(); ++i)
            if (group->GetItem(i)->GetId() == id)
            {
                group->GetItem(i)->SetLabel(label);
                return;
            }
}

wxToolBoxItem* CToolBoxRows::FindItem(int id) const
{
    for (const auto& group : m_groups)
        for (size_t i = 0; i < group->GetItemCount(); ++i)
            if (group->GetItem(i)->GetId() == id)
                return group->GetItem(i);
    return nullptr;
}

wxToolBoxItem* CToolBoxRows::GetItemAt(int row) const
{
    if (row < 0 || size_t(row) >= m_rows.size() || !m_rows[row].group)
        return nullptr;
    const wxToolBoxGroup* group = m_rows[row].group;
    // The header itself gives -1 and the first item row 0; an index past the items gets null from
    // GetItem.
    const int index = row - group->GetHeaderRow() - 1;
    if (index < 0)
        return nullptr;
    return group->GetItem(size_t(index));
}

bool CToolBoxRows::IsHeaderRow(int row) const
{
    // Item rows carry the same group pointer as their header, so only the row number tells them
    // apart.
    return row >= 0 && size_t(row) < m_rows.size() && m_rows[row].group &&
           m_rows[row].group->GetHeaderRow() == row;
}

int CToolBoxRows::GetToolAt(int row) const
{
    const wxToolBoxItem* item = GetItemAt(row);
    return item ? item->GetId() : -1;
}

int CToolBoxRows::FindToolRow(int id) const
{
    // GetItemAt is asked first because GetToolAt gives -1 for a header, which would otherwise
    // match an id of -1.
    for (size_t row = 0; row < m_rows.size(); ++row)
        if (GetItemAt(int(row)) && GetToolAt(int(row)) == id)
            return int(row);
    return -1;
}

void CToolBoxRows::SetRowText(size_t row, const wxString& text)
{
    if (row < m_rows.size())
        m_rows[row].text = text;
}

void CToolBoxRows::SetRowGroup(size_t row, wxToolBoxGroup* group)
{
    if (row < m_rows.size())
        m_rows[row].group = group;
}

void CToolBoxRows::InsertRow(size_t pos, const wxString& text, wxToolBoxGroup* group)
{
    // A position past the end appends the row.
    if (pos > m_rows.size())
        pos = m_rows.size();
    m_rows.insert(m_rows.begin() + pos, Row{text, group});
}

void CToolBoxRows::DeleteRow(size_t row)
{
    if (row < m_rows.size())
        m_rows.erase(m_rows.begin() + row);
}
