// One row of the animation timeline: an animation of a page object (the
// object is not owned).
#pragma once

#include <memory>
#include <vector>

class CBriselObject;

class CTimeLineRow
{
public:
    CTimeLineRow(CBriselObject* object, int index) : m_pObject(object), m_nIndex(index) {}

    CBriselObject* m_pObject;
    int m_nIndex;
};

using CArrayTimeLineRow = std::vector<std::unique_ptr<CTimeLineRow>>;
