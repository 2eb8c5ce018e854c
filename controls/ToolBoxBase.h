// wxToolBoxBase: the drawing and mouse handling of the toolbox, on the
// toolkit's virtual list box. Rows are measured and drawn on demand from the
// group and item records of the derived control (wxToolBox).
//
// A press on an item row selects it and sends the list box's selection
// event; a press and release on the same header row toggles the group; a
// drag that starts on an item row carries the item's tool id as text.
#pragma once

#include <wx/font.h>
#include <wx/vlbox.h>

#include <functional>

class wxDataObject;
class wxToolBoxGroup;
class wxToolBoxItem;

class wxToolBoxBase : public wxVListBox
{
    wxDECLARE_ABSTRACT_CLASS(wxToolBoxBase);

public:
    // Runs the drag and drop of a tool; a test installs its own to see the
    // data a drag would carry (the real one blocks until the drop ends).
    using DragRunner = std::function<void(wxWindow* source, wxDataObject& data)>;
    static DragRunner SetDragRunner(DragRunner runner);

    wxToolBoxBase() = default;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                const wxString& name);

    virtual bool Expand(const wxString& group, bool expand);
    virtual wxString OnGetItem(size_t n) const = 0;

    void SetItemCount(size_t count) override { wxVListBox::SetItemCount(count); }
    void RefreshRow(size_t row) override { wxVListBox::RefreshRow(row); }
    void RefreshRows(size_t from, size_t to) override { wxVListBox::RefreshRows(from, to); }
    void RefreshAll() override { wxVListBox::RefreshAll(); }
    // A new font changes the height of every row.
    bool SetFont(const wxFont& font) override;

    // The tool id of the last item pressed (16000 after a press on a header),
    // or the last one given to SelectTool: the id a drag carries.
    int GetCurrentToolId() const { return m_currentToolId; }

    void DrawGroup(wxDC& dc, const wxRect& rect, const wxString& text, bool expanded) const;
    // The lines of a group's hint as drawn in the list's width.
    wxArrayString GetHintLines(const wxString& hint) const;
    void DrawItem(wxDC& dc, const wxRect& rect, const wxString& label, const wxBitmap& bitmap,
                  bool selected, bool enabled = true) const;

protected:
    // The group a row belongs to (null for a plain row), and its item (null
    // for a header row).
    virtual wxToolBoxGroup* GetRowGroupFor(size_t row) const = 0;
    virtual wxToolBoxItem* GetRowItemFor(size_t row) const = 0;

    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;

    void OnSize(wxSizeEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    int m_currentToolId = 0;
    // The row under the pointer at the last press; -1 when none.
    int m_pressedRow = -1;
    // Whether the last press hit an item row: only such a press starts a drag.
    bool m_pressedOnItem = false;

private:
    wxFont m_groupFont;
    wxFont m_itemFont;
    // The height of a line of the list's font, measured once for all rows
    // (0: not yet): the list asks for row heights many times as it lays
    // itself out, and each measuring context costs a toolkit widget.
    mutable wxCoord m_textHeight = 0;
    // The list's width the rows were last measured in: a hint wraps anew.
    int m_measuredWidth = -1;

    // The height of a header row without its hint.
    wxCoord HeaderHeight() const;

    wxDECLARE_EVENT_TABLE();
};
