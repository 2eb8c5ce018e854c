// What the thumbnail control does, without a window: the cells' layout for a
// client size, hit tests, scrolling an item into view, the selection with
// its anchor, last selection and focus item, and keyboard navigation.
// wxThumbnailCtrl paints the cells, sends the events and feeds it input.
#pragma once

#include <wx/gdicmn.h>

#include <utility>
#include <vector>

class CThumbnailGrid
{
public:
    // Style bits of the control that the layout and selection read.
    static constexpr long MultiSelect = 0x10;
    static constexpr long NameLabel = 0x20;
    static constexpr long TypeLabel = 0x80;
    // Modifier word.
    static constexpr int ModShift = 1;
    static constexpr int ModControl = 2;
    static constexpr int ModAlt = 4;
    static constexpr int ScrollUnit = 10;

    void SetStyle(long style) { m_style = style; }
    long GetStyle() const { return m_style; }
    void SetLabelHeight(int height);
    void SetClientSize(const wxSize& size) { m_client = size; }
    wxSize GetClientSize() const { return m_client; }
    void SetCount(int count) { m_count = count; }
    int GetCount() const { return m_count; }

    wxSize GetCellSize() const { return m_cell; }
    wxSize GetImageSize() const { return m_image; }
    int GetSpacing() const { return m_spacing; }
    int GetMargin() const { return m_margin; }
    int GetLabelHeight() const { return m_labelHeight; }

    int PerRow() const;
    // Cell and picture rectangles; false for an index outside the items.
    // scrollY is the vertical scroll position in units (0 for unscrolled).
    bool GetItemRect(int n, wxRect& rect, int scrollY = 0) const;
    bool GetItemRectImage(int n, wxRect& rect, int scrollY = 0) const;
    // The item whose cell holds the window point; -1 in the gaps.
    int HitTest(const wxPoint& point, int scrollY) const;
    // Total height of the rows, and the scroll range and furthest position
    // in units.
    int TotalHeight() const;
    int ScrollRange() const { return m_count ? TotalHeight() / ScrollUnit : 0; }
    int MaxScroll() const;
    // The scroll position that brings item n into view for this key
    // (EnsureVisible uses WXK_END); -1 when nothing scrolls.
    int ScrollIntoView(int n, int keyCode, int scrollY) const;

    // Items inserted or removed: the selection, anchor and focus follow.
    void Appended();
    void Inserted(int pos);
    void Cleared();
    void Deleted(int n);

    // Selection.
    void Select(int n, bool select);
    bool IsSelected(int n) const;
    const std::vector<int>& GetSelections() const { return m_selection; }
    int GetSelection() const { return m_selection.empty() ? -1 : m_selection.front(); }
    void SelectAll();
    bool SetFocusItem(int n);
    int GetFocusItem() const { return m_focus; }
    int GetAnchor() const { return m_anchor; }
    int GetLastSelection() const { return m_last; }
    // The click and key rule: the (item, now selected) notifications in order.
    std::vector<std::pair<int, bool>> DoSelection(int n, int modifiers);
    // A navigation key: the item moved to (-1 none) and the notifications;
    // false when there are no items.
    bool Navigate(int keyCode, int modifiers, int scrollY, int& target,
                  std::vector<std::pair<int, bool>>& notifications);

private:
    wxSize m_image{150, 150};
    wxSize m_cell{170, 204};
    int m_spacing = 5;
    int m_margin = 10;
    int m_labelHeight = 14;
    long m_style = 0;
    wxSize m_client{400, 300};
    int m_count = 0;
    std::vector<int> m_selection;
    int m_anchor = -1;
    int m_last = -1;
    int m_focus = -1;
};
