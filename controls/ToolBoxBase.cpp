/*
 * Measures and draws the rows of the toolbox and turns mouse input into selections, group toggles
 * and drags. The list asks for heights and drawing row by row, and both rest on the same header
 * height, hint wrapping and fonts, so they must be changed together. A press records its row and
 * whether it hit an item; the release compares against that row to toggle a group, and a move with
 * the button held starts a drag of m_currentToolId. These press records are cleared once a click
 * or drag has used them.
 */
#include "controls/ToolBoxBase.h"

#include "controls/ToolBoxGroup.h"
#include "controls/ToolBoxItem.h"
#include "objects/KindRegistry.h"

#include <wx/dataobj.h>
#include <wx/dcclient.h>
#include <wx/dnd.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

wxIMPLEMENT_ABSTRACT_CLASS(wxToolBoxBase, wxVListBox);

wxBEGIN_EVENT_TABLE(wxToolBoxBase, wxVListBox)
    EVT_SIZE(wxToolBoxBase::OnSize)
    EVT_MOTION(wxToolBoxBase::OnMouseMove)
    EVT_LEFT_DOWN(wxToolBoxBase::OnLeftDown)
    EVT_LEFT_UP(wxToolBoxBase::OnLeftUp)
    EVT_KEY_DOWN(wxToolBoxBase::OnKeyDown)
    EVT_MOUSE_CAPTURE_LOST(wxToolBoxBase::OnCaptureLost)
wxEND_EVENT_TABLE()

namespace
{
const wxColour kGroupTextColour(98, 112, 128);
const wxColour kSelectedFill(54, 114, 176);
const wxColour kItemTextColour(28, 28, 28);
// Where a group's hint starts, under the header's text.
constexpr int HintIndent = 17;

// An id with no registered kind counts as not drawn, so it can be dragged.
bool IsDrawnTool(int id)
{
    // The point-by-point drawing tools and the drawn line are drawn on the
    // canvas and cannot be dropped as a whole.
    const CKindDescriptor* kind = CKindRegistry::FindByToolId(id);
    return kind && (kind->insertion == EKindInsertion::Stroke || kind->insertion == EKindInsertion::Points);
}

wxToolBoxBase::DragRunner& Runner()
{
    // One runner is shared by all toolboxes and is built on first use. While it is empty the real
    // drag and drop runs.
    static wxToolBoxBase::DragRunner runner;
    return runner;
}
} // namespace

// Hands back the runner it replaces, so that a caller can put it back afterwards.
wxToolBoxBase::DragRunner wxToolBoxBase::SetDragRunner(DragRunner runner)
{
    DragRunner previous = Runner();
    Runner() = std::move(runner);
    return previous;
}

bool wxToolBoxBase::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           const wxString& name)
{
    if (!wxVListBox::Create(parent, id, pos, size, style, name))
        return false;
    m_pressedRow = -1;
    // The list paints a selected row's background in this colour. White keeps a selected header
    // looking like the others; DrawItem paints the highlight of an item itself.
    SetSelectionBackground(*wxWHITE);
    SetBackgroundColour(*wxWHITE);
    // Each row is measured with a device context (many times while rows are
    // added), and each context asks the toolkit's style for the window's
    // font and colour, building a list widget to ask, unless the window has
    // its own: it keeps the ones the style gives it now.
    SetOwnFont(GetFont());
    SetOwnForegroundColour(GetForegroundColour());
    m_groupFont = *wxSMALL_FONT;
    m_groupFont.SetWeight(wxFONTWEIGHT_BOLD);
    m_itemFont = *wxSMALL_FONT;
    return true;
}

bool wxToolBoxBase::Expand(const wxString&, bool)
{
    return false;
}

// Clears the measured height so that the next HeaderHeight call measures the new font. The group
// and item fonts that the rows are drawn in stay as Create set them.
bool wxToolBoxBase::SetFont(const wxFont& font)
{
    m_textHeight = 0;
    return wxVListBox::SetFont(font);
}

wxCoord wxToolBoxBase::HeaderHeight() const
{
    if (m_textHeight <= 0)
    {
        wxClientDC dc(const_cast<wxToolBoxBase*>(this));
        dc.SetFont(GetFont().IsOk() ? GetFont() : *wxNORMAL_FONT);
        // The sample holds a tall letter and one that reaches below the line.
        m_textHeight = dc.GetTextExtent(wxS("yY")).GetHeight();
    }
    return m_textHeight + 6;
}

wxCoord wxToolBoxBase::OnMeasureItem(size_t n) const
{
    // Must come first even for item rows: it fills m_textHeight, which the next return uses. With
    // a text height of 15, a header is 21 high and an item 23.
    const wxCoord header = HeaderHeight();
    const wxToolBoxGroup* group = GetRowGroupFor(n);
    if (!group || group->GetHeaderRow() != int(n))
        return m_textHeight + 8;
    if (!group->ShowsHint())
        return header;
    wxClientDC dc(const_cast<wxToolBoxBase*>(this));
    dc.SetFont(m_itemFont);
    const size_t lines = GetHintLines(group->GetEmptyHint()).size();
    // With a header of 21 and two hint lines of 13, the row is 21 + 26 + 8 = 55 high.
    return header + static_cast<wxCoord>(lines) * dc.GetCharHeight() + 8;
}

wxArrayString wxToolBoxBase::GetHintLines(const wxString& hint) const
{
    wxClientDC dc(const_cast<wxToolBoxBase*>(this));
    dc.SetFont(m_itemFont);
    // A list 240 wide leaves 240 - 17 - 6 = 217 for the text; the floor of 40 covers a window that
    // is still tiny or not yet laid out.
    const int width = std::max(GetClientSize().x - HintIndent - 6, 40);
    wxArrayString lines;
    wxString line;
    // The escape character 0 keeps backslashes in the hint as plain text.
    for (const wxString& word : wxSplit(hint, ' ', 0))
    {
        const wxString longer = line.empty() ? word : line + wxS(" ") + word;
        // A word is never broken: one wider than the list gets a line to itself. An empty hint
        // gives no lines.
        if (!line.empty() && dc.GetTextExtent(longer).GetWidth() > width)
        {
            lines.Add(line);
            line = word;
        }
        else
            line = longer;
    }
    if (!line.empty())
        lines.Add(line);
    return lines;
}

void wxToolBoxBase::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    const wxToolBoxGroup* group = GetRowGroupFor(n);
    if (!group)
        return;
    if (group->GetHeaderRow() == int(n))
    {
        const wxCoord header = HeaderHeight();
        // The header is drawn in its own strip, not in the whole row; otherwise the button would
        // be centred over the hint as well.
        DrawGroup(dc, wxRect(rect.x, rect.y, rect.width, std::min(header, rect.height)), group->GetName(),
                  group->IsExpanded());
        if (group->ShowsHint())
        {
            dc.SetFont(m_itemFont);
            dc.SetTextForeground(kGroupTextColour);
            // Of the 8 pixels OnMeasureItem adds, 2 go above the hint and 6 are left below it.
            wxCoord y = rect.y + header + 2;
            for (const wxString& line : GetHintLines(group->GetEmptyHint()))
            {
                dc.DrawText(line, rect.x + HintIndent, y);
                y += dc.GetCharHeight();
            }
        }
        return;
    }
    if (const wxToolBoxItem* item = GetRowItemFor(n))
        DrawItem(dc, rect, item->GetLabel(), item->GetBitmap(), IsSelected(n), item->IsEnabled());
}

void wxToolBoxBase::DrawGroup(wxDC& dc, const wxRect& rect, const wxString& text, bool expanded) const
{
    if (rect.height <= 0 || rect.width <= 0)
        return;
    // The 11 pixel button is centred in the strip: a header of 21 puts it (21 - 11) / 2 = 5 below
    // the top.
    const wxRect button(rect.x + 4, rect.y + (rect.height - 11) / 2, 11, 11);
    wxRendererNative::Get().DrawTreeItemButton(const_cast<wxToolBoxBase*>(this), dc, button,
                                               expanded ? int(wxCONTROL_EXPANDED) : 0);
    dc.SetFont(m_groupFont);
    dc.SetTextForeground(kGroupTextColour);
    dc.DrawText(text, rect.x + 17, rect.y + 2);
}

void wxToolBoxBase::DrawItem(wxDC& dc, const wxRect& rect, const wxString& label, const wxBitmap& bitmap,
                             bool selected, bool enabled) const
{
    if (rect.height < 1 || rect.width < 1)
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    if (selected)
    {
        dc.SetBrush(wxBrush(kSelectedFill));
        dc.DrawRectangle(rect);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(kSelectedFill, 1));
        dc.DrawRectangle(rect);
    }
    if (bitmap.IsOk())
        dc.DrawBitmap(enabled ? bitmap : bitmap.ConvertToDisabled(), rect.x + 14,
                      rect.y + (rect.height - bitmap.GetHeight()) / 2, true);
    dc.SetFont(m_itemFont);
    // Selection wins over greying: a selected item has white text even when disabled, for contrast
    // with the blue fill.
    dc.SetTextForeground(selected ? *wxWHITE : enabled ? kItemTextColour : wxColour(160, 160, 160));
    wxRect text = rect;
    text.x += 36;
    dc.DrawLabel(label, text, wxALIGN_CENTER_VERTICAL);
}

void wxToolBoxBase::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // A hint wraps in the new width, and its row's height follows.
    if (GetClientSize().x != m_measuredWidth)
    {
        m_measuredWidth = GetClientSize().x;
        RefreshAll();
    }
}

void wxToolBoxBase::OnLeftDown(wxMouseEvent& event)
{
    // The hit test gives -1 below the last row.
    m_pressedRow = VirtualHitTest(event.GetPosition().y);
    m_pressedOnItem = false;
    const wxToolBoxGroup* group = m_pressedRow >= 0 ? GetRowGroupFor(size_t(m_pressedRow)) : nullptr;
    if (!group)
    {
        event.Skip();
        return;
    }
    if (group->GetHeaderRow() == m_pressedRow)
    {
        // Marks that no item is current, so OnMouseMove starts no drag until an item is pressed or
        // SelectTool sets an id.
        m_currentToolId = 16000;
        event.Skip();
        return;
    }
    const wxToolBoxItem* item = GetRowItemFor(size_t(m_pressedRow));
    if (!item)
    {
        event.Skip();
        return;
    }
    if (!item->IsEnabled())
    {
        // A greyed kind is neither chosen nor dragged onto the canvas.
        m_pressedRow = -1;
        return;
    }
    // The highlight is set and painted before the event goes out, so the handler finds the new row
    // selected, even if it runs for long.
    SetSelection(m_pressedRow);
    Refresh();
    Update();
    wxCommandEvent selected(wxEVT_LISTBOX, GetId());
    selected.SetEventObject(this);
    selected.SetInt(m_pressedRow);
    GetEventHandler()->ProcessEvent(selected);
    // Set after the handler has returned, so the pressed item's id wins over one the handler gave
    // to SelectTool. The item is read here, so the handler must not delete it.
    m_currentToolId = item->GetId();
    m_pressedOnItem = true;
}

void wxToolBoxBase::OnLeftUp(wxMouseEvent& event)
{
    const int row = VirtualHitTest(event.GetPosition().y);
    // A release on another row than the press is no click. A press that was greyed or already used
    // as a drag also ends here.
    if (row < 0 || row != m_pressedRow)
    {
        m_pressedRow = -1;
        m_pressedOnItem = false;
        event.Skip();
        return;
    }
    const wxToolBoxGroup* group = GetRowGroupFor(size_t(row));
    // A click on a group's hint, below its header, leaves the group open.
    const bool onHeader = event.GetPosition().y - GetItemRect(size_t(row)).y < HeaderHeight();
    if (group && group->GetHeaderRow() == row && onHeader)
    {
        // A copy of the name, so that Expand does not work on a string held by the group it is
        // changing.
        const wxString name = group->GetName();
        Expand(name, !group->IsExpanded());
    }
    m_pressedRow = -1;
    m_pressedOnItem = false;
}

void wxToolBoxBase::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    if (m_currentToolId == 16000 || IsDrawnTool(m_currentToolId))
        return;
    // Only a press on an item row arms a drag: a press on empty space or a
    // header would otherwise carry a stale tool id.
    if (!m_pressedOnItem || !event.Dragging())
        return;
    // Cleared before the drag, which blocks and may take the button release with it; further moves
    // then start no second drag.
    m_pressedOnItem = false;
    m_pressedRow = -1;
    // The id travels as decimal text, which the drop target has to read back as a number. The
    // object lives only until this method returns.
    wxTextDataObject data(wxString::Format(wxS("%d"), m_currentToolId));
    if (Runner())
    {
        Runner()(this, data);
        return;
    }
    wxDropSource source(data, this);
    source.DoDragDrop(wxDrag_CopyOnly);
}

void wxToolBoxBase::OnKeyDown(wxKeyEvent& event)
{
    // Keys are left to the list box's own navigation; m_currentToolId is not touched here.
    event.Skip();
}

void wxToolBoxBase::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // Forgets the press, so that a later move or release is not taken for the rest of it.
    m_pressedRow = -1;
    m_pressedOnItem = false;
}
