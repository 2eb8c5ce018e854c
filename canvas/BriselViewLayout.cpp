// The floating layout: floating layers, headers and footers flow like
// floated blocks in a browser, filling rows of the page's width from the
// top-left corner, each keeping its size and taking its margins as spacing.
#include "canvas/BriselView.h"

#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <algorithm>
#include <vector>

namespace
{
// Summed in 64 bits, so that large sizes and margins cannot overflow the row arithmetic.
long long Outer(long long margin1, long long size, long long margin2)
{
    return margin1 + size + margin2;
}
} // namespace

// Works in two stages: each object first pins itself and lays out its own children, then the
// floating candidates are gathered and placed row by row. True means that an object reported a
// change or that there were candidates to place, not that one of them really moved.
bool CBriselView::CalculateFloatingLayout()
{
    if (m_bMouseDown || !m_pPageItem)
        return false;
    const std::vector<CBriselObject*>& objects = m_pPageItem->m_Page.m_arrObjects;

    // Page regions first: headers and footers back on their page edges at
    // full width, then the floating children of every layer in rows.
    bool regions = false;
    // The call stands before the || so that it runs for each object; the other way round, the
    // first true would skip the rest.
    for (CBriselObject* object : objects)
        regions = object->PinToPage(this) || regions;
    for (CBriselObject* object : objects)
        regions = object->CalculateFloatingLayout(this) || regions;

    // Three passes fix the flow order by place, and within one place the order of the page's
    // object array is kept.
    std::vector<CBriselObject*> candidates;
    for (CBriselObject* object : objects)
        if (object->GetFloatingPlace() == CBriselObject::FloatsFirst)
            candidates.push_back(object);
    for (CBriselObject* object : objects)
    {
        // One object in the middle of a resize holds back the whole row layout, while what the
        // region passes did stays and is reported.
        if (object->m_bResizing)
            return regions;
        if (object->GetFloatingPlace() == CBriselObject::FloatsAmongLayers)
            candidates.push_back(object);
    }
    for (CBriselObject* object : objects)
        if (object->GetFloatingPlace() == CBriselObject::FloatsLast)
            candidates.push_back(object);
    if (candidates.empty())
        return regions;

    auto floatingModeOf = [](CBriselObject* c) { return c->GetFloatingMode(); };
    auto directionOf = [](CBriselObject* c) { return c->GetFloatingDirection(); };

    long long rowTop = 0;
    size_t i = 0;
    while (true)
    {
        const long long W = m_pPageItem->m_Page.m_sizePage.x;
        if (i >= candidates.size() || W <= 0)
            break;
        long long x = 0;
        long long rowHeight = 0;
        size_t end = i; // one past the row's last candidate
        size_t members = 0;
        for (size_t j = i; j < candidates.size(); ++j)
        {
            CBriselObject* c = candidates[j];
            // An object inside a container takes no room in the page's rows, but end still moves
            // past it so that it is not met again.
            if (c->m_nContainerID != -1)
            {
                end = j + 1;
                continue;
            }
            // Modes 1 and 2 begin a new row unless the row is still empty: x set to W makes the
            // next sum overshoot. Mode 2 also fills the row behind itself, so nothing follows it
            // there.
            const int floatingMode = floatingModeOf(c);
            if ((floatingMode == 1 || floatingMode == 2) && x != 0)
                x = W;
            x += Outer(c->GetMarginLeft(), c->m_rect.width, c->GetMarginRight());
            // With W at 800 and three boxes 300 wide without margins, x runs 300, 600, 900: the
            // third is left for the next row.
            if (x > W)
                break;
            rowHeight = std::max(rowHeight, Outer(c->GetMarginTop(), c->m_rect.height, c->GetMarginBottom()));
            if (floatingMode == 2)
                x = W;
            ++members;
            end = j + 1;
            if (x >= W)
                break;
        }
        // Without this exit, a candidate that alone is wider than the page would leave i where it
        // is and the loop would never end.
        if (members == 0)
            break;
        long long R = W;
        long long xPos = 0;
        for (size_t k = i; k < end; ++k)
        {
            CBriselObject* c = candidates[k];
            if (c->m_nContainerID != -1)
                continue;
            long long left;
            // Direction 1 stacks from the right edge inwards, the others from the left. With W
            // 800, width 100 and margins of 10, left is 690 and R drops to 680; from the left, the
            // box lands at 10 and xPos becomes 120.
            if (directionOf(c) == 1)
            {
                left = R - c->GetMarginRight() - c->m_rect.width;
                R = R - c->m_rect.width - c->GetMarginRight() - c->GetMarginLeft();
            }
            else
            {
                left = c->GetMarginLeft() + xPos;
                xPos += Outer(c->GetMarginLeft(), c->m_rect.width, c->GetMarginRight());
            }
            const long long top = c->GetMarginTop() + rowTop;
            // Held within 2^30 either way, which leaves room in an int for adding the width or
            // height.
            const wxRect target(static_cast<int>(std::clamp<long long>(left, -(1 << 30), 1 << 30)),
                                static_cast<int>(std::clamp<long long>(top, -(1 << 30), 1 << 30)), c->m_rect.width,
                                c->m_rect.height);
            c->MoveTo(target, this);
        }
        rowTop += rowHeight;
        i = end;
    }
    return true;
}
