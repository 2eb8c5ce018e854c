// CSpinArrows: a narrow pair of up and down arrows, one above the other,
// drawn beside a number's text field in an inspector row. A press on an
// arrow sends wxEVT_SPIN_UP or wxEVT_SPIN_DOWN (a wxSpinEvent with the
// control's id); held down it repeats, as a spin button does. It never takes
// the focus, so the text field keeps it while the value is stepped. A
// clearance on its right is left blank and takes no clicks: the room a scroll
// bar floating over the row's end covers.
#pragma once

#include <wx/window.h>
#include <wx/timer.h>

class CSpinArrows : public wxWindow
{
public:
    enum Arrow
    {
        None,
        Up,
        Down
    };

    CSpinArrows(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int clearance = 0);

    // The width of the arrows for a row of the given height: narrow enough to
    // leave the value its room, wide enough to hit.
    static int WidthFor(int rowHeight);

    // The arrow at a point of the control's client area.
    Arrow ArrowAt(const wxPoint& point) const;
    // Where the arrows are drawn and take clicks, in client coordinates.
    wxRect GetArrowsRect() const;

    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnRepeat(wxTimerEvent& event);

    void Send(Arrow arrow);
    void Release();

    int m_nClearance;
    Arrow m_pressed = None;
    wxTimer m_repeat;
};
