/*
 * Draws a gradient bar with its thumbs and turns mouse events into changes of the stops. The
 * window handles painting, mouse capture and the colour dialog, while m_editor holds the working
 * stops and decides what a press or move does. Sync loads m_gradient into the editor before
 * painting and before a press; Store writes the stops back after a change, during a drag too. A
 * drag runs from OnLeftDown through OnMouseMove to OnLeftUp or OnCaptureLost, and m_moved records
 * whether it changed anything.
 */
#include "controls/GradientCtrl.h"

#include "core/ModalDialog.h"

#include <wx/colordlg.h>
#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/settings.h>

#include <algorithm>
#include <memory>

wxBEGIN_EVENT_TABLE(CGradientCtrl, wxWindow)
    EVT_PAINT(CGradientCtrl::OnPaint)
    EVT_ERASE_BACKGROUND(CGradientCtrl::OnEraseBackground)
    EVT_MOTION(CGradientCtrl::OnMouseMove)
    EVT_LEFT_DOWN(CGradientCtrl::OnLeftDown)
    EVT_LEFT_UP(CGradientCtrl::OnLeftUp)
    EVT_LEFT_DCLICK(CGradientCtrl::OnLeftDoubleClick)
    EVT_MOUSE_CAPTURE_LOST(CGradientCtrl::OnCaptureLost)
wxEND_EVENT_TABLE()

CGradientCtrl::CGradientCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                             const wxString& name)
    : wxWindow(parent, id, pos, size, style, name)
{
    // The toolkit now leaves the background to OnPaint, which therefore fills the whole client
    // area itself; with the empty erase handler this prevents flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

CGradientCtrl::~CGradientCtrl()
{
    // A window must not be destroyed while it still holds the mouse capture.
    if (HasCapture())
        ReleaseMouse();
}

void CGradientCtrl::Sync()
{
    const wxSize size = GetClientSize();
    // The size is updated even during a drag, but the stops are not reloaded then, since Load
    // would end the drag and forget a stop that is pulled off.
    m_editor.SetSize(size.x, size.y);
    if (m_editor.IsDragging())
        return;
    // Load clears the selection, so it is saved and put back; Select turns an index beyond the new
    // end into -1.
    const int selected = m_editor.GetSelected();
    m_editor.Load(m_gradient);
    m_editor.Select(selected);
}

void CGradientCtrl::OnEraseBackground(wxEraseEvent&)
{
}

void CGradientCtrl::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    const int w = size.x;
    const int h = size.y;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(0, 0, w, h);
    Sync();
    const std::vector<CGradientStopEditor::Stop>& shown = m_editor.GetStops();
    // Below 12 pixels the thumb strip, w - 12 wide, would have a negative width.
    if (shown.empty() || w < 12)
        return;

    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (!gc)
        return;
    // The constructor takes the two end colours, so the loop adds only the stops between them:
    // with three stops, just index 1.
    wxGraphicsGradientStops gradientStops(shown.front().colour, shown.back().colour);
    for (size_t i = 1; i + 1 < shown.size(); ++i)
    {
        // Damaged positions are drawn at the nearest end.
        const float position = float(std::min(1.0, std::max(0.0, shown[i].position)));
        gradientStops.Add(shown[i].colour, position);
    }
    const wxGraphicsBrush brush = gc->CreateLinearGradientBrush(5, 0, w - 6, 19, gradientStops);
    wxGraphicsPath path = gc->CreatePath();
    path.AddRectangle(5, 0, w - 10, 20);
    gc->SetBrush(brush);
    gc->FillPath(path, wxODDEVEN_RULE);
    gc->SetPen(wxPen(*wxBLACK, 1));
    gc->StrokePath(path);

    // The same left edge and width as in the editor's HitThumb, so a thumb is hit where it is
    // drawn; change them together.
    const wxRect strip(6, 20, w - 12, h - 20);
    for (size_t i = 0; i < shown.size(); ++i)
        DrawThumb(gc.get(), int(i), strip);
}

void CGradientCtrl::DrawThumb(wxGraphicsContext* gc, int index, const wxRect& strip)
{
    const std::vector<CGradientStopEditor::Stop>& stops = m_editor.GetStops();
    if (!gc || index < 0 || size_t(index) >= stops.size())
        return;
    // The outline is 10 pixels wide and 16 high, and its roof tip at left + 5 marks the stop's
    // position on the bar.
    const int left = CGradientStopEditor::ThumbLeft(stops[index].position, strip.x, strip.width);
    const int top = strip.y;
    wxGraphicsPath thumb = gc->CreatePath();
    thumb.MoveToPoint(left, top + 16);
    thumb.AddLineToPoint(left, top + 5);
    thumb.AddLineToPoint(left + 5, top);
    thumb.AddLineToPoint(left + 10, top + 5);
    thumb.AddLineToPoint(left + 10, top + 16);
    thumb.CloseSubpath();
    gc->SetBrush(*wxWHITE_BRUSH);
    gc->SetPen(wxPen(*wxBLACK, index == m_editor.GetSelected() ? 2 : 1));
    gc->DrawPath(thumb);
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(wxBrush(stops[index].colour));
    gc->DrawRectangle(left + 2, top + 6, 7, 9);
}

void CGradientCtrl::OnLeftDown(wxMouseEvent& event)
{
    // Skipping lets the default handling run as well, such as giving the window the focus.
    event.Skip();
    Sync();
    // Press returns false both when it adds a stop and when it does nothing; the count before and
    // after tells the two apart.
    const size_t before = m_editor.GetStops().size();
    m_moved = false;
    if (m_editor.Press(event.GetPosition()))
    {
        if (!HasCapture())
            CaptureMouse();
    }
    else if (m_editor.GetStops().size() != before)
        m_editor.Store(m_gradient);
    Refresh();
}

void CGradientCtrl::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    if (!HasCapture() || !m_editor.IsDragging())
        return;
    if (m_editor.Move(event.GetPosition()))
    {
        m_moved = true;
        m_editor.Store(m_gradient);
        Refresh();
    }
}

void CGradientCtrl::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    if (HasCapture())
        ReleaseMouse();
    if (m_editor.IsDragging())
    {
        m_editor.Release();
        // A click that merely selects a thumb stores nothing and leaves m_gradient as it was.
        if (m_moved)
            m_editor.Store(m_gradient);
    }
}

void CGradientCtrl::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // Another window took the mouse: the drag ends as if it had not begun.
    const bool moved = m_moved;
    // The moves so far are already in m_gradient, so after Cancel restores the stops they must be
    // stored once more.
    m_editor.Cancel();
    if (moved)
        m_editor.Store(m_gradient);
    m_moved = false;
    Refresh();
}

void CGradientCtrl::OnLeftDoubleClick(wxMouseEvent& event)
{
    event.Skip();
    if (HasCapture())
        ReleaseMouse();
    // An open drag has to end first, because Sync does not load the stops during one.
    m_editor.Release();
    Sync();
    const int index = m_editor.DoubleClick(event.GetPosition());
    Refresh();
    // Only a thumb has a colour to choose.
    if (index < 0)
        return;
    wxColourData data;
    data.SetColour(m_editor.GetStops()[index].colour);
    wxColourDialog dialog(this, &data);
    dialog.Centre();
    if (ShowModalDialog(dialog) != wxID_OK)
        return;
    // Painting behind the dialog can reload the editor through Sync, so SetColour checks the index
    // against the stops present now.
    m_editor.SetColour(index, dialog.GetColourData().GetColour());
    m_editor.Store(m_gradient);
    Refresh();
}
