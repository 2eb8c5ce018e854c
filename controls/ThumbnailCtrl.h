// wxThumbnailCtrl: a scrolled grid of equally sized cells (the template
// choosers), with single or multiple selection, a focus item, keyboard
// navigation and notifications of its own. The layout and selection rules
// live in CThumbnailGrid; the items draw their pictures.
#pragma once

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

#include <memory>
#include <vector>

#include "controls/ThumbnailEvent.h"
#include "controls/ThumbnailGrid.h"
#include "controls/ThumbnailItem.h"

constexpr long wxTHUMBNAIL_MULTI_SELECT = CThumbnailGrid::MultiSelect;
constexpr long wxTHUMBNAIL_NAME_LABEL = CThumbnailGrid::NameLabel;
constexpr long wxTHUMBNAIL_TYPE_LABEL = CThumbnailGrid::TypeLabel;
constexpr int wxTHUMBNAIL_MOD_SHIFT = CThumbnailGrid::ModShift;
constexpr int wxTHUMBNAIL_MOD_CONTROL = CThumbnailGrid::ModControl;
constexpr int wxTHUMBNAIL_MOD_ALT = CThumbnailGrid::ModAlt;

// The items are owned here while m_grid holds only their count and indices, so an insertion or
// removal has to reach both or the numbers stop matching. Getters for layout and selection simply
// forward to the grid.
class wxThumbnailCtrl : public wxScrolledWindow
{
    wxDECLARE_CLASS(wxThumbnailCtrl);

public:
    wxThumbnailCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxVSCROLL | wxBORDER_SIMPLE);
    ~wxThumbnailCtrl() override;

    virtual int Append(wxThumbnailItem* item);
    // m_items keeps items in unique_ptr, so an item handed over must come from new and must not be
    // deleted by the caller or added twice.
    virtual int Insert(wxThumbnailItem* item, int pos);
    virtual void Clear();
    virtual void Delete(int n);
    virtual int GetCount() const { return int(m_items.size()); }
    wxThumbnailItem* GetItem(int n) const;
    wxSize GetImageSize() const { return m_grid.GetImageSize(); }
    int GetMargin() const { return m_grid.GetMargin(); }
    const CThumbnailGrid& GetGrid() const { return m_grid; }

    void Select(int n, bool select = true);
    void SelectAll();
    // The first entry in order of selection, not the lowest index: choosing 5 and then adding 2
    // gives 5. It is -1 when nothing is selected.
    int GetSelection() const { return m_grid.GetSelection(); }
    // This refers to the grid's live list, so copy it before a loop that selects or deletes items.
    const std::vector<int>& GetSelections() const { return m_grid.GetSelections(); }
    void SetFocusItem(int n);
    int GetFocusItem() const { return m_grid.GetFocusItem(); }
    void DoSelection(int n, int modifiers);
    virtual bool Navigate(int keyCode, int modifiers);

    bool GetItemRect(int n, wxRect& rect, bool scrolled = true) const;
    bool GetItemRectImage(int n, wxRect& rect, bool scrolled = true) const;
    bool HitTest(const wxPoint& point, int& n) const;
    void EnsureVisible(int n);
    void ScrollIntoView(int n, int keyCode);
    void SetupScrollbars();
    bool RecreateBuffer(const wxSize& size = wxDefaultSize);

    // Freeze, Thaw and IsFrozen hide the non-virtual functions of wxWindow, so a call through a
    // wxWindow pointer does not touch m_freezeCount.
    void Freeze();
    void Thaw();
    bool IsFrozen() const { return m_freezeCount > 0; }

    const wxColour& GetTypeLabelColour() const { return m_typeLabelColour; }

    void PaintBackground(wxDC& dc);
    virtual bool DrawItem(int n, wxDC& dc, const wxRect& imageRect, int state);
    virtual bool DrawItemBackground(int n, wxDC& dc, const wxRect& rect, const wxRect& imageRect, int state);

protected:
    wxSize DoGetBestSize() const override { return wxWindow::DoGetBestSize(); }

private:
    void Send(wxEventType type, int index, int modifiers);
    void RefreshItem(int n);
    void Changed();
    int ScrollY() const;
    void SyncGrid();
    // Mouse and key events both derive from wxKeyboardState, so one conversion serves both.
    static int Modifiers(const wxKeyboardState& state);

    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftClick(wxMouseEvent& event);
    void OnRightClick(wxMouseEvent& event);
    void OnMiddleClick(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnUpdateSelectAll(wxUpdateUIEvent& event);

    std::vector<std::unique_ptr<wxThumbnailItem>> m_items;
    CThumbnailGrid m_grid;
    int m_freezeCount = 0;
    // Used for the type label of an unselected cell; wxThumbnailItem switches to white when the
    // cell is selected.
    wxColour m_typeLabelColour{0, 0, 200};
    wxBitmap m_buffer;

    wxDECLARE_EVENT_TABLE();
};
