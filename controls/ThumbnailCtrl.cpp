/*
 * Shows a scrolling grid of thumbnails and reports clicks and selection changes as events. The
 * control holds the items and does the painting, while m_grid works out layout, hit testing,
 * selection and the focus item purely from indices. The two must agree, so SyncGrid passes on
 * style, client size and item count before the grid is asked or told anything that depends on
 * them. User input goes through the grid first, then the affected cells are repainted, then events
 * are sent. Freeze and Thaw put off scroll bar updates and repainting during bulk changes.
 */
#include "controls/ThumbnailCtrl.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxThumbnailEvent, wxNotifyEvent);
wxIMPLEMENT_CLASS(wxThumbnailCtrl, wxScrolledWindow);

wxDEFINE_EVENT(wxEVT_COMMAND_THUMBNAIL_ITEM_SELECTED, wxThumbnailEvent);
wxDEFINE_EVENT(wxEVT_COMMAND_THUMBNAIL_ITEM_DESELECTED, wxThumbnailEvent);
wxDEFINE_EVENT(wxEVT_COMMAND_THUMBNAIL_LEFT_CLICK, wxThumbnailEvent);
wxDEFINE_EVENT(wxEVT_COMMAND_THUMBNAIL_MIDDLE_CLICK, wxThumbnailEvent);
wxDEFINE_EVENT(wxEVT_COMMAND_THUMBNAIL_RIGHT_CLICK, wxThumbnailEvent);
wxDEFINE_EVENT(wxEVT_COMMAND_THUMBNAIL_LEFT_DCLICK, wxThumbnailEvent);
wxDEFINE_EVENT(wxEVT_COMMAND_THUMBNAIL_RETURN, wxThumbnailEvent);

wxBEGIN_EVENT_TABLE(wxThumbnailCtrl, wxScrolledWindow)
    EVT_PAINT(wxThumbnailCtrl::OnPaint)
    EVT_ERASE_BACKGROUND(wxThumbnailCtrl::OnEraseBackground)
    EVT_LEFT_DOWN(wxThumbnailCtrl::OnLeftClick)
    EVT_RIGHT_DOWN(wxThumbnailCtrl::OnRightClick)
    EVT_MIDDLE_DOWN(wxThumbnailCtrl::OnMiddleClick)
    EVT_LEFT_DCLICK(wxThumbnailCtrl::OnLeftDClick)
    EVT_CHAR(wxThumbnailCtrl::OnChar)
    EVT_SIZE(wxThumbnailCtrl::OnSize)
    EVT_SET_FOCUS(wxThumbnailCtrl::OnFocus)
    EVT_KILL_FOCUS(wxThumbnailCtrl::OnFocus)
    EVT_MENU(wxID_SELECTALL, wxThumbnailCtrl::OnSelectAll)
    EVT_UPDATE_UI(wxID_SELECTALL, wxThumbnailCtrl::OnUpdateSelectAll)
wxEND_EVENT_TABLE()

wxThumbnailCtrl::wxThumbnailCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxScrolledWindow(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE, wxS("panel"))
{
    if (!GetFont().IsOk())
        SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    m_grid.SetStyle(style);
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    // Labels get the height of one line in the font in use at this moment.
    m_grid.SetLabelHeight(dc.GetTextExtent(wxS("X")).GetHeight());
    SetBackgroundColour(wxColour(26, 26, 26));
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetInitialSize(size);
    RecreateBuffer(size);
    SyncGrid();
}

wxThumbnailCtrl::~wxThumbnailCtrl() = default;

void wxThumbnailCtrl::SyncGrid()
{
    // Cheap enough to repeat: it copies three facts, and callers use it freely because style and
    // client size can change between calls.
    m_grid.SetStyle(GetWindowStyleFlag());
    m_grid.SetClientSize(GetClientSize());
    m_grid.SetCount(int(m_items.size()));
}

int wxThumbnailCtrl::ScrollY() const
{
    int x = 0, y = 0;
    GetViewStart(&x, &y);
    int ux = 0, uy = 0;
    GetScrollPixelsPerUnit(&ux, &uy);
    // The result is in ScrollUnit steps, not pixels, which is what the grid's methods are given.
    // Without scroll bars the pixels per unit are 0 and the position counts as 0.
    return uy > 0 ? y * uy / CThumbnailGrid::ScrollUnit : 0;
}

void wxThumbnailCtrl::Send(wxEventType type, int index, int modifiers)
{
    wxThumbnailEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetItemIndex(index);
    event.SetModifiers(modifiers);
    GetEventHandler()->ProcessEvent(event);
}

void wxThumbnailCtrl::Changed()
{
    SyncGrid();
    // The grid is brought up to date even while frozen; only the visible work waits, and Thaw
    // catches up on it.
    if (IsFrozen())
        return;
    SetupScrollbars();
    Refresh();
}

int wxThumbnailCtrl::Append(wxThumbnailItem* item)
{
    const int index = int(m_items.size());
    // The list takes over the raw pointer. A null item is accepted and occupies a cell in which
    // nothing is drawn.
    m_items.emplace_back(item);
    // The grid learns the new count before it is told which index was added; Insert, Clear and
    // Delete keep the same order.
    SyncGrid();
    m_grid.Appended();
    if (item)
        item->Load(this, false);
    Changed();
    return index;
}

int wxThumbnailCtrl::Insert(wxThumbnailItem* item, int pos)
{
    // A position past the end appends.
    const int at = std::max(0, std::min(pos, int(m_items.size())));
    // With 3 items, a position of 10 becomes 3 and a negative one becomes 0.
    m_items.emplace(m_items.begin() + at, item);
    SyncGrid();
    m_grid.Inserted(at);
    if (item)
        item->Load(this, false);
    Changed();
    return pos;
}

void wxThumbnailCtrl::Clear()
{
    m_items.clear();
    SyncGrid();
    m_grid.Cleared();
    Changed();
}

void wxThumbnailCtrl::Delete(int n)
{
    // Erasing destroys the item, so a pointer obtained earlier from GetItem must not be used
    // afterwards. Later items move down by one index.
    if (n >= 0 && n < int(m_items.size()))
        m_items.erase(m_items.begin() + n);
    SyncGrid();
    m_grid.Deleted(n);
    Changed();
}

wxThumbnailItem* wxThumbnailCtrl::GetItem(int n) const
{
    return n >= 0 && n < int(m_items.size()) ? m_items[size_t(n)].get() : nullptr;
}

void wxThumbnailCtrl::RefreshItem(int n)
{
    wxRect rect;
    // Passes over an index for which the grid gives no rectangle, so callers may hand in the -1
    // that means no focus item.
    if (!IsFrozen() && GetItemRect(n, rect, true))
        RefreshRect(rect);
}

void wxThumbnailCtrl::Select(int n, bool select)
{
    // The focus item can move with the selection, so the cell that had it before is repainted too.
    // No selection event is sent from here; those come from DoSelection and Navigate.
    const int previousFocus = m_grid.GetFocusItem();
    m_grid.Select(n, select);
    RefreshItem(n);
    if (previousFocus != -1 && previousFocus != n)
        RefreshItem(previousFocus);
}

void wxThumbnailCtrl::SelectAll()
{
    // The pair swaps repainting cell by cell for one full refresh at the end. If the caller has
    // frozen the control already, that refresh waits for the caller's own Thaw.
    Freeze();
    m_grid.SelectAll();
    Thaw();
}

void wxThumbnailCtrl::SetFocusItem(int n)
{
    const int previous = m_grid.GetFocusItem();
    if (!m_grid.SetFocusItem(n))
        return;
    RefreshItem(previous);
    RefreshItem(n);
}

void wxThumbnailCtrl::DoSelection(int n, int modifiers)
{
    // Taken before the grid changes anything, because cells that were selected need repainting as
    // well as those that changed.
    const std::vector<int> before = m_grid.GetSelections();
    const std::vector<std::pair<int, bool>> notifications = m_grid.DoSelection(n, modifiers);
    for (int item : before)
        RefreshItem(item);
    for (const auto& entry : notifications)
        RefreshItem(entry.first);
    // Sent last, from a local list, so that handlers see the finished selection and can change it
    // without disturbing this loop.
    for (const auto& [item, selected] : notifications)
        Send(selected ? wxEVT_COMMAND_THUMBNAIL_ITEM_SELECTED : wxEVT_COMMAND_THUMBNAIL_ITEM_DESELECTED, item, 0);
}

bool wxThumbnailCtrl::Navigate(int keyCode, int modifiers)
{
    // Follows the same sequence as DoSelection, with the key deciding which items change. False
    // means the grid had no use for the key, and then nothing is repainted or sent.
    SyncGrid();
    int target = -1;
    std::vector<std::pair<int, bool>> notifications;
    const std::vector<int> before = m_grid.GetSelections();
    if (!m_grid.Navigate(keyCode, modifiers, ScrollY(), target, notifications))
        return false;
    for (int item : before)
        RefreshItem(item);
    for (const auto& entry : notifications)
        RefreshItem(entry.first);
    for (const auto& [item, selected] : notifications)
        Send(selected ? wxEVT_COMMAND_THUMBNAIL_ITEM_SELECTED : wxEVT_COMMAND_THUMBNAIL_ITEM_DESELECTED, item, 0);
    // Scrolling comes after the events; a negative target asks for none.
    if (target >= 0)
        ScrollIntoView(target, keyCode);
    return true;
}

bool wxThumbnailCtrl::GetItemRect(int n, wxRect& rect, bool scrolled) const
{
    // With scrolled set the rectangle is in client coordinates, for refreshing and comparing with
    // the update region. Without it the rectangle is in the coordinates of the whole scrolled
    // area, as OnPaint needs for drawing.
    return m_grid.GetItemRect(n, rect, scrolled ? ScrollY() : 0);
}

bool wxThumbnailCtrl::GetItemRectImage(int n, wxRect& rect, bool scrolled) const
{
    return m_grid.GetItemRectImage(n, rect, scrolled ? ScrollY() : 0);
}

bool wxThumbnailCtrl::HitTest(const wxPoint& point, int& n) const
{
    n = m_grid.HitTest(point, ScrollY());
    return n >= 0;
}

void wxThumbnailCtrl::ScrollIntoView(int n, int keyCode)
{
    const int position = m_grid.ScrollIntoView(n, keyCode, ScrollY());
    // A negative position is the grid's answer that no scrolling is needed.
    if (position < 0)
        return;
    SetScrollbars(0, CThumbnailGrid::ScrollUnit, 0, m_grid.ScrollRange(), 0, position, false);
    Refresh();
}

void wxThumbnailCtrl::EnsureVisible(int n)
{
    // No key was pressed here; WXK_END just selects how the grid brings the item into view.
    ScrollIntoView(n, WXK_END);
}

void wxThumbnailCtrl::SetupScrollbars()
{
    if (IsFrozen())
        return;
    SyncGrid();
    if (m_items.empty())
    {
        // All zeros remove the scroll bars, and ScrollY then gives 0.
        SetScrollbars(0, 0, 0, 0, 0, 0);
        return;
    }
    // After items are removed or the window grows, the old position may lie past the new end, so
    // it is pulled back to the last valid one.
    const int position = std::min(ScrollY(), m_grid.MaxScroll());
    SetScrollbars(0, CThumbnailGrid::ScrollUnit, 0, m_grid.ScrollRange(), 0, position);
}

bool wxThumbnailCtrl::RecreateBuffer(const wxSize& size)
{
    wxSize wanted = size == wxDefaultSize ? GetClientSize() : size;
    if (wanted.x <= 0 || wanted.y <= 0)
        return false;
    // A buffer that is large enough is kept. One of 800 by 600 serves a request for 640 by 480,
    // whereas 900 by 500 replaces it with a bitmap of exactly that size. The old contents are not
    // carried over.
    if (!m_buffer.IsOk() || m_buffer.GetWidth() < wanted.x || m_buffer.GetHeight() < wanted.y)
        m_buffer = wxBitmap(wanted.x, wanted.y);
    return m_buffer.IsOk();
}

void wxThumbnailCtrl::Freeze()
{
    ++m_freezeCount;
}

void wxThumbnailCtrl::Thaw()
{
    // Calls nest, and only the Thaw that brings the count to 0 does the postponed work. A Thaw
    // without a Freeze has no effect.
    if (m_freezeCount > 0 && --m_freezeCount == 0)
    {
        SetupScrollbars();
        Refresh();
    }
}

void wxThumbnailCtrl::PaintBackground(wxDC& dc)
{
    const wxColour colour = GetBackgroundColour().IsOk() ? GetBackgroundColour()
                                                         : wxSystemSettings::GetColour(wxSYS_COLOUR_3DFACE);
    dc.SetBrush(wxBrush(colour));
    dc.SetPen(*wxTRANSPARENT_PEN);
    const wxSize client = GetClientSize();
    // The DC is already shifted by the scroll position, so the visible corner is converted back to
    // unscrolled coordinates. The rectangle overlaps the client area by 2 pixels on each side: 300
    // by 200 is filled as 304 by 204.
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(-2, -2));
    dc.DrawRectangle(origin.x, origin.y, client.x + 4, client.y + 4);
}

bool wxThumbnailCtrl::DrawItem(int n, wxDC& dc, const wxRect& imageRect, int state)
{
    wxThumbnailItem* item = GetItem(n);
    return item ? item->Draw(dc, this, imageRect, state) : false;
}

bool wxThumbnailCtrl::DrawItemBackground(int n, wxDC& dc, const wxRect& rect, const wxRect& imageRect, int state)
{
    wxThumbnailItem* item = GetItem(n);
    return item ? item->DrawBackground(dc, this, rect, imageRect, state, n) : false;
}

void wxThumbnailCtrl::OnPaint(wxPaintEvent&)
{
    // The buffer has to cover the client area before the DC draws into it. The DC is created even
    // when the control is frozen, since a paint event has to be answered with one.
    RecreateBuffer();
    wxBufferedPaintDC dc(this, m_buffer);
    PrepareDC(dc);
    if (IsFrozen())
        return;
    SyncGrid();
    PaintBackground(dc);
    if (m_items.empty())
        return;
    const wxRegion update = GetUpdateRegion();
    const bool focused = FindFocus() == this;
    for (int n = 0; n < int(m_items.size()); ++n)
    {
        wxRect shown;
        // The update region is in client coordinates, hence the scrolled rectangle for this test;
        // the drawing below uses unscrolled ones because PrepareDC adds the shift.
        GetItemRect(n, shown, true);
        if (update.Contains(shown) == wxOutRegion)
            continue;
        int state = 0;
        // The flags combine: a selected item with the focus in a focused control carries all
        // three.
        if (m_grid.IsSelected(n))
            state |= wxTHUMBNAIL_STATE_SELECTED;
        if (focused)
            state |= wxTHUMBNAIL_STATE_CTRL_FOCUSED;
        if (focused && n == m_grid.GetFocusItem())
            state |= wxTHUMBNAIL_STATE_FOCUS_ITEM;
        wxRect cell, picture;
        GetItemRect(n, cell, false);
        GetItemRectImage(n, picture, false);
        // The background goes first, as the picture lies on top of it.
        DrawItemBackground(n, dc, cell, picture, state);
        DrawItem(n, dc, picture, state);
    }
}

// Deliberately empty: OnPaint covers the whole client area, and erasing first would flicker.
void wxThumbnailCtrl::OnEraseBackground(wxEraseEvent&)
{
}

int wxThumbnailCtrl::Modifiers(const wxKeyboardState& state)
{
    // Mouse and key events both derive from wxKeyboardState, so one helper serves both.
    // ControlDown means the Command key on macOS.
    int modifiers = 0;
    if (state.ShiftDown())
        modifiers |= wxTHUMBNAIL_MOD_SHIFT;
    if (state.ControlDown())
        modifiers |= wxTHUMBNAIL_MOD_CONTROL;
    if (state.AltDown())
        modifiers |= wxTHUMBNAIL_MOD_ALT;
    return modifiers;
}

void wxThumbnailCtrl::OnLeftClick(wxMouseEvent& event)
{
    // Brings the keyboard to the control, so the arrow keys work after a click, even one on empty
    // space. Such a click leaves the selection alone.
    SetFocus();
    SyncGrid();
    int n = -1;
    if (!HitTest(event.GetPosition(), n))
        return;
    // Scrolling may move the item from under the pointer, but n was found beforehand and stays
    // right. Handlers get the selection events before the click event.
    EnsureVisible(n);
    const int modifiers = Modifiers(event);
    DoSelection(n, modifiers);
    Send(wxEVT_COMMAND_THUMBNAIL_LEFT_CLICK, n, modifiers);
}

void wxThumbnailCtrl::OnRightClick(wxMouseEvent& event)
{
    SetFocus();
    SyncGrid();
    int n = -1;
    if (!HitTest(event.GetPosition(), n))
        return;
    // Moves the focus item without going through DoSelection, so no selection events are sent.
    if (n != m_grid.GetFocusItem())
        SetFocusItem(n);
    Send(wxEVT_COMMAND_THUMBNAIL_RIGHT_CLICK, n, Modifiers(event));
}

void wxThumbnailCtrl::OnMiddleClick(wxMouseEvent& event)
{
    SyncGrid();
    int n = -1;
    if (HitTest(event.GetPosition(), n))
        Send(wxEVT_COMMAND_THUMBNAIL_MIDDLE_CLICK, n, Modifiers(event));
}

void wxThumbnailCtrl::OnLeftDClick(wxMouseEvent& event)
{
    SyncGrid();
    int n = -1;
    // The first press of the pair has already gone through OnLeftClick, so selection needs no work
    // here.
    if (HitTest(event.GetPosition(), n))
        Send(wxEVT_COMMAND_THUMBNAIL_LEFT_DCLICK, n, Modifiers(event));
}

void wxThumbnailCtrl::OnChar(wxKeyEvent& event)
{
    const int modifiers = Modifiers(event);
    switch (event.GetKeyCode())
    {
    case WXK_HOME:
    case WXK_END:
    case WXK_LEFT:
    case WXK_UP:
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
        // The key counts as handled even when Navigate returns false; it is not passed on.
        Navigate(event.GetKeyCode(), modifiers);
        break;
    case WXK_RETURN:
        // The index is -1 because no item was hit; a handler has to ask the control which items
        // are selected.
        Send(wxEVT_COMMAND_THUMBNAIL_RETURN, -1, modifiers);
        break;
    default:
        event.Skip();
        break;
    }
}

void wxThumbnailCtrl::OnSize(wxSizeEvent& event)
{
    // A new width can change how many cells fit in a row, so the grid comes first and the scroll
    // range is derived from it.
    SyncGrid();
    SetupScrollbars();
    RecreateBuffer(event.GetSize());
    event.Skip();
}

void wxThumbnailCtrl::OnFocus(wxFocusEvent& event)
{
    // Bound to both gaining and losing the focus, because the state flags given to each item
    // depend on it.
    if (!m_items.empty())
        Refresh();
    event.Skip();
}

void wxThumbnailCtrl::OnSelectAll(wxCommandEvent&)
{
    SelectAll();
}

void wxThumbnailCtrl::OnUpdateSelectAll(wxUpdateUIEvent& event)
{
    event.Enable(!m_items.empty());
}
