/*
 * Computes cell positions from the client size and item count, and keeps the selection list
 * together with its anchor, last and focus indices. Rectangles, hit tests and scroll positions
 * share the same column arithmetic, so a change to one must be made in the others. Clicks and keys
 * both end in DoSelection, which changes the state through Select and returns what to notify. The
 * item count is set separately and has to be current before these methods run.
 */
#include "controls/ThumbnailGrid.h"

#include <wx/defs.h>

#include <algorithm>

// The cell height depends on the style, so the style has to be set first. With a 150 pixel
// picture, margin 10 and height 14 the cell is 170 by 204, or 170 by 218 with the type label,
// which needs a second line.
void CThumbnailGrid::SetLabelHeight(int height)
{
    m_labelHeight = height;
    m_cell = wxSize(m_image.x + 2 * m_margin,
                    m_image.y + 4 * m_margin + ((m_style & TypeLabel) ? 2 * height : height));
}

int CThumbnailGrid::PerRow() const
{
    // At least one column, even in a window narrower than a cell, because callers divide by this
    // result.
    return std::max(1, m_client.x / (m_spacing + m_cell.x));
}

bool CThumbnailGrid::GetItemRect(int n, wxRect& rect, int scrollY) const
{
    if (n < 0 || n >= m_count)
        return false;
    const int stride = m_spacing + m_cell.x;
    const int perRow = PerRow();
    // With fewer items than fit in a row, the spare width is shared among the items present, not
    // among empty columns.
    const int columns = std::max(1, std::min(perRow, m_count));
    // Spare width goes evenly before, between and after the columns. For a client width of 400 and
    // a stride of 175, two columns leave 50, so the gap is 5 + 50 / 3 = 21 and the cells start at
    // 21 and 212.
    const int gap = m_spacing + (m_client.x - columns * stride) / (columns + 1);
    const int row = n / perRow;
    const int column = n % perRow;
    rect = wxRect(gap + column * (gap + m_cell.x), m_spacing + row * (m_cell.y + m_spacing) - scrollY * ScrollUnit,
                  m_cell.x, m_cell.y);
    return true;
}

bool CThumbnailGrid::GetItemRectImage(int n, wxRect& rect, int scrollY) const
{
    wxRect cell;
    if (!GetItemRect(n, cell, scrollY))
        return false;
    rect = wxRect(cell.x + (cell.width - m_image.x) / 2, cell.y + (cell.height - m_image.y) / 2, m_image.x, m_image.y);
    // Without a type label there is text only below the picture, so it moves up by half a label.
    // In a 204 pixel cell the offset goes from 27 to 20, leaving 34 below for the name.
    if (!(m_style & TypeLabel))
        rect.y -= m_labelHeight / 2;
    return true;
}

int CThumbnailGrid::HitTest(const wxPoint& point, int scrollY) const
{
    if (m_count <= 0 || point.x < 0 || point.y < 0)
        return -1;
    const int stride = m_spacing + m_cell.x;
    const int columns = std::max(1, std::min(PerRow(), m_count));
    // This is the gap of GetItemRect less the spacing, so extra + stride equals its column step:
    // 16 + 175 = 191 in a 400 pixel client.
    const int extra = (m_client.x - columns * stride) / (columns + 1);
    // In a very narrow window extra is negative, and the divisor below could reach zero.
    if (extra + stride <= 0)
        return -1;
    const int column = point.x / (extra + stride);
    const int row = (point.y + scrollY * ScrollUnit) / (m_spacing + m_cell.y);
    const int candidate = row * columns + column;
    wxRect rect;
    // The division only finds the nearest candidate; the rectangle decides. At x = 200 the
    // candidate is column 1, but its cell starts at 212, so the point lies in a gap and gives -1.
    if (candidate < m_count && GetItemRect(candidate, rect, scrollY) && rect.Contains(point))
        return candidate;
    return -1;
}

int CThumbnailGrid::TotalHeight() const
{
    if (m_count <= 0)
        return 0;
    // Rounds up to whole rows: five items at two per row give 4 / 2 + 1 = 3.
    const int rows = (m_count - 1) / PerRow() + 1;
    return m_spacing + rows * (m_cell.y + m_spacing);
}

int CThumbnailGrid::MaxScroll() const
{
    const int total = TotalHeight();
    return total > m_client.y ? (total - m_client.y) / ScrollUnit : 0;
}

int CThumbnailGrid::ScrollIntoView(int n, int keyCode, int scrollY) const
{
    wxRect rect;
    if (!GetItemRect(n, rect))
        return -1;
    const int top = scrollY * ScrollUnit;
    // Puts the cell's bottom edge and the spacing at the window's lower edge. A cell from 214 to
    // 418 in a 300 pixel client gives (418 + 5 - 300) / 10 = 12.
    const auto bottomTest = [&]() { return rect.y + m_cell.y > top + m_client.y ? (rect.y + m_cell.y + m_spacing - m_client.y) / ScrollUnit : -1; };
    const auto topTest = [&]() { return rect.y < top ? rect.y / ScrollUnit : -1; };
    // The key's direction decides which edge is tested first; the other edge is the fallback, for
    // an item that lies off the opposite side.
    switch (keyCode)
    {
    case WXK_END:
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_PAGEDOWN:
    {
        const int position = bottomTest();
        return position >= 0 ? position : topTest();
    }
    case WXK_HOME:
    case WXK_LEFT:
    case WXK_UP:
    case WXK_PAGEUP:
    {
        const int position = topTest();
        return position >= 0 ? position : bottomTest();
    }
    default:
        return -1;
    }
}

void CThumbnailGrid::Appended()
{
    m_anchor = m_last = m_focus = -1;
}

void CThumbnailGrid::Inserted(int pos)
{
    m_anchor = m_last = m_focus = -1;
    for (int& entry : m_selection)
        if (entry >= pos)
            ++entry;
}

void CThumbnailGrid::Cleared()
{
    m_anchor = m_last = m_focus = -1;
    m_selection.clear();
}

// The new count must already be set, since the last loop compares against it.
void CThumbnailGrid::Deleted(int n)
{
    for (int* value : {&m_anchor, &m_last, &m_focus})
        if (*value == n)
            *value = -1;
    m_selection.erase(std::remove(m_selection.begin(), m_selection.end(), n), m_selection.end());
    for (int& entry : m_selection)
        if (entry > n)
            --entry;
    // Numbers past the new end name no item.
    for (int* value : {&m_anchor, &m_last, &m_focus})
        if (*value >= m_count)
            *value = -1;
}

bool CThumbnailGrid::IsSelected(int n) const
{
    return std::find(m_selection.begin(), m_selection.end(), n) != m_selection.end();
}

void CThumbnailGrid::Select(int n, bool select)
{
    if (select)
    {
        if (!IsSelected(n))
            m_selection.push_back(n);
    }
    else
        m_selection.erase(std::remove(m_selection.begin(), m_selection.end(), n), m_selection.end());
    // Deselecting moves these too, so a Control click that removes an item still makes it the
    // start of the next Shift range.
    m_anchor = m_last = m_focus = n;
}

void CThumbnailGrid::SelectAll()
{
    for (int i = 0; i < m_count; ++i)
        Select(i, true);
    // Gives -1 for an empty grid, where the loop never ran.
    m_focus = m_count - 1;
}

bool CThumbnailGrid::SetFocusItem(int n)
{
    // Negative numbers pass, so -1 clears the focus.
    if (n >= m_count)
        return false;
    m_focus = n;
    return true;
}

std::vector<std::pair<int, bool>> CThumbnailGrid::DoSelection(int n, int modifiers)
{
    std::vector<int> list;
    const bool multi = (m_style & MultiSelect) != 0;
    if (multi && (modifiers & ModControl))
    {
        Select(n, !IsSelected(n));
        list.push_back(n);
    }
    else if (multi && (modifiers & ModShift))
    {
        // Select overwrites m_anchor, so the old value is kept here and restored after the walk.
        // Successive Shift clicks then extend from the same start: with anchor 2, clicking 5
        // selects 2, 3, 4 and 5 and the anchor stays 2.
        const int anchor = m_anchor;
        m_selection.clear();
        bool walked = false;
        if (anchor != -1 && anchor < m_count && anchor != n)
        {
            walked = true;
            const int step = anchor > n ? -1 : 1;
            for (int i = anchor; i != n; i += step)
                if (!IsSelected(i))
                {
                    m_selection.push_back(i);
                    list.push_back(i);
                }
        }
        Select(n, true);
        if (std::find(list.begin(), list.end(), n) == list.end())
            list.push_back(n);
        if (walked)
            m_anchor = anchor;
    }
    else
    {
        // The old selection is listed first so that items losing it are reported as well. Clicking
        // 5 with 2 and 5 selected yields (2, false), (5, true).
        list = m_selection;
        m_selection.clear();
        Select(n, true);
        if (std::find(list.begin(), list.end(), n) == list.end())
            list.push_back(n);
    }
    std::vector<std::pair<int, bool>> notifications;
    for (int entry : list)
        notifications.emplace_back(entry, IsSelected(entry));
    return notifications;
}

bool CThumbnailGrid::Navigate(int keyCode, int modifiers, int scrollY, int& target,
                              std::vector<std::pair<int, bool>>& notifications)
{
    (void)scrollY;
    target = -1;
    notifications.clear();
    if (m_count <= 0)
        return false;
    const int perRow = PerRow();
    const int perPage = std::max(1, m_client.y / (m_spacing + m_cell.y));
    const int current = m_focus != -1 ? m_focus : m_last;
    // With no valid current item, whatever the key, the first item is selected.
    if (current == -1 || current >= m_count)
    {
        m_last = 0;
        notifications = DoSelection(0, modifiers);
        target = 0;
        return true;
    }
    switch (keyCode)
    {
    case WXK_HOME:
        target = 0;
        break;
    case WXK_END:
        target = m_count - 1;
        break;
    case WXK_LEFT:
        if (current > 0)
            target = current - 1;
        break;
    case WXK_RIGHT:
        if (current + 1 < m_count)
            target = current + 1;
        break;
    case WXK_UP:
        if (current - perRow >= 0)
            target = current - perRow;
        break;
    // Up and Down stay put when the row has no item in that column: from 7 of 10 items at four per
    // row, 11 does not exist. The page keys clamp to the first or last item instead.
    case WXK_DOWN:
        if (current + perRow < m_count)
            target = current + perRow;
        break;
    case WXK_PAGEUP:
        target = std::max(0, current - perPage * perRow);
        break;
    case WXK_PAGEDOWN:
        target = std::min(m_count - 1, current + perPage * perRow);
        break;
    default:
        break;
    }
    if (target >= 0)
        notifications = DoSelection(target, modifiers);
    // True even when target is still -1, as for Left on the first item.
    return true;
}
