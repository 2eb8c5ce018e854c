// The installed extensions, in the order of the toolbox's "Extensions"
// group: record i and item i of the group describe the same extension.
#pragma once

#include <algorithm>
#include <vector>

#include "controls/BriselAddOn.h"

class CArrayBriselAddOn
{
public:
    void Add(const CBriselAddOn& record, size_t count = 1) { m_records.insert(m_records.end(), count, record); }
    // Nothing when index is past the end.
    void RemoveAt(size_t index, size_t count = 1)
    {
        if (index >= m_records.size())
            return;
        const size_t last = std::min(m_records.size(), index + count);
        m_records.erase(m_records.begin() + index, m_records.begin() + last);
    }
    size_t GetCount() const { return m_records.size(); }
    bool IsEmpty() const { return m_records.empty(); }
    const CBriselAddOn& operator[](size_t index) const { return m_records[index]; }
    CBriselAddOn& operator[](size_t index) { return m_records[index]; }
    void Clear() { m_records.clear(); }

private:
    std::vector<CBriselAddOn> m_records;
};
