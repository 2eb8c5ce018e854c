// What the gradient stop editor does with the mouse, without a window: the
// stops of one gradient, the thumb under a point, adding a stop with a
// press, moving, copying off the ends, pulling off and putting back a stop
// during a drag. CGradientCtrl draws the stops and feeds it the mouse.
//
// Geometry for a client area of w x h: the bar is (5, 0, w - 10, 20); the
// thumbs sit below it at x = 6 + trunc(position * (w - 12)), each hit
// rectangle 10 x 20 from y = 20. A press in the strip's top 20 pixels
// between thumbs adds a stop.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <vector>

class CGradientColor;

class CGradientStopEditor
{
public:
    static constexpr int MaximumStops = 16;

    struct Stop
    {
        wxColour colour;
        double position;
    };

    // The gradient's stops, at most 16; ends the drag.
    void Load(const CGradientColor& gradient);
    // Writes the stops into gradient, keeping its name.
    void Store(CGradientColor& gradient) const;

    void SetSize(int width, int height)
    {
        m_width = width;
        m_height = height;
    }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    // Left edge of the thumb of a stop at this position in a strip starting
    // at x with this width.
    static int ThumbLeft(double position, int stripX, int stripWidth);
    // The first stop whose thumb contains the point; -1 when none.
    int HitThumb(const wxPoint& point) const;

    // A press: selects the thumb under the point and starts a drag (true:
    // capture the mouse), or adds a stop between thumbs (no drag).
    bool Press(const wxPoint& point);
    // A move while dragging; false when nothing changed.
    bool Move(const wxPoint& point);
    // The button is up: a stop still held stays removed.
    void Release();
    // The drag ended without the button (the mouse capture was taken): the
    // stops go back to what they were at the press.
    void Cancel();
    // A double click: the stop whose thumb is under the point, selected; -1
    // when none (then no colour is asked for).
    int DoubleClick(const wxPoint& point);
    void SetColour(int index, const wxColour& colour);
    // Selects a stop (-1: none) outside a drag.
    void Select(int index) { m_selected = index >= 0 && size_t(index) < m_stops.size() ? index : -1; }

    bool IsDragging() const { return m_dragging; }
    bool IsHolding() const { return m_holding; }
    int GetSelected() const { return m_selected; }
    const std::vector<Stop>& GetStops() const { return m_stops; }
    void SetStops(const std::vector<Stop>& stops);

private:
    void Hold(int index, float position);
    int StripWidth() const { return m_width - 12; }

    std::vector<Stop> m_stops;
    std::vector<Stop> m_atPress;
    int m_width = 0;
    int m_height = 0;
    int m_selected = -1;
    int m_lastX = 0;
    int m_lastY = 0;
    bool m_dragging = false;
    bool m_holding = false;
    wxColour m_heldColour;
    float m_heldPosition = 0;
};
