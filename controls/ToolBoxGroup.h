// A collapsible group of the toolbox. Its name is the drawn header text and
// the key by which the group is found (ignoring case); it owns its items.
#pragma once

#include <wx/string.h>

#include <memory>
#include <vector>

#include "controls/ToolBoxItem.h"

class wxToolBoxGroup
{
public:
    explicit wxToolBoxGroup(const wxString& name) : m_name(name) {}

    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    bool IsExpanded() const { return m_expanded; }
    void SetExpanded(bool expanded) { m_expanded = expanded; }
    int GetHeaderRow() const { return m_headerRow; }
    void SetHeaderRow(int row) { m_headerRow = row; }

    // The text an expanded group without items shows under its header
    // (what to do to fill it); empty for none.
    const wxString& GetEmptyHint() const { return m_emptyHint; }
    void SetEmptyHint(const wxString& hint) { m_emptyHint = hint; }
    bool ShowsHint() const { return m_expanded && m_items.empty() && !m_emptyHint.empty(); }

    size_t GetItemCount() const { return m_items.size(); }
    wxToolBoxItem* GetItem(size_t index) const { return index < m_items.size() ? m_items[index].get() : nullptr; }
    void AddItem(std::unique_ptr<wxToolBoxItem> item) { m_items.push_back(std::move(item)); }
    void RemoveItem(size_t index) { m_items.erase(m_items.begin() + index); }

private:
    wxString m_name;
    bool m_expanded = false;
    int m_headerRow = -1;
    wxString m_emptyHint;
    std::vector<std::unique_ptr<wxToolBoxItem>> m_items;
};
