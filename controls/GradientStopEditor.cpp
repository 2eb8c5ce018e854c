/*
 * Keeps a working copy of a gradient's stops and changes it according to pointer positions. Press
 * records the stops in m_atPress and starts a drag, Move applies the distance since the last
 * point, and Release or Cancel ends it. A stop pulled off leaves m_stops and lives in m_heldColour
 * and m_heldPosition until a move puts it back or the drag ends. SetSize must be called before the
 * mouse methods, since hit tests and steps are computed from the client size.
 */
#include "controls/GradientStopEditor.h"

#include "model/GradientColor.h"

#include <cmath>

void CGradientStopEditor::Load(const CGradientColor& gradient)
{
    m_stops.clear();
    const int count = std::min(gradient.GetCount(), MaximumStops);
    for (int i = 0; i < count; ++i)
        m_stops.push_back(Stop{gradient.GetColor(i), gradient.GetPosition(i)});
    m_selected = -1;
    m_dragging = false;
    m_holding = false;
}

void CGradientStopEditor::Store(CGradientColor& gradient) const
{
    // A fresh gradient is filled and assigned over the old one, so no earlier stops remain.
    CGradientColor stored;
    stored.SetName(gradient.GetName());
    for (const Stop& stop : m_stops)
        stored.AddColor(stop.colour, stop.position);
    gradient = stored;
}

void CGradientStopEditor::SetStops(const std::vector<Stop>& stops)
{
    m_stops.assign(stops.begin(), stops.begin() + std::min<size_t>(stops.size(), MaximumStops));
    m_selected = -1;
    m_dragging = false;
    m_holding = false;
}

// The stop's position falls 5 pixels right of the returned edge, at the middle of the thumb. For
// position 0.5 in a strip at x 6 and 200 wide, the offset is 100 and the left edge 101.
int CGradientStopEditor::ThumbLeft(double position, int stripX, int stripWidth)
{
    // Single precision as the thumbs have always been placed; positions
    // outside the bar (a damaged gradient) are drawn at its ends.
    const double clamped = std::min(1.0, std::max(0.0, position));
    const float offset = float(double(float(stripWidth)) * clamped);
    return stripX + int(std::trunc(offset)) - 5;
}

int CGradientStopEditor::HitThumb(const wxPoint& point) const
{
    for (size_t i = 0; i < m_stops.size(); ++i)
    {
        const wxRect thumb(ThumbLeft(m_stops[i].position, 6, StripWidth()), 20, 10, 20);
        if (thumb.Contains(point))
            return int(i);
    }
    return -1;
}

bool CGradientStopEditor::Press(const wxPoint& point)
{
    m_selected = -1;
    m_lastX = point.x;
    m_lastY = point.y;
    m_holding = false;
    const int hit = HitThumb(point);
    if (hit >= 0)
    {
        m_selected = hit;
        // Cancel restores this copy, so it is taken before the first move.
        m_atPress = m_stops;
        m_dragging = true;
        return true;
    }
    if (m_stops.size() < size_t(MaximumStops) && StripWidth() > 0 &&
        wxRect(6, 20, StripWidth(), 20).Contains(point))
    {
        const float t = float(point.x - 6) / float(StripWidth());
        // A press within one hundredth of either end adds nothing.
        if (t > 0.01f && t < 0.99f)
        {
            // The new stop goes before the first one to its right and takes that one's colour,
            // which keeps the list in order. With a width of 212 the strip is 200 wide, so x 106
            // gives t = 0.5, and stops at 0 and 1 get a new one at index 1. If no stop lies to the
            // right, none is added.
            for (size_t i = 0; i < m_stops.size(); ++i)
                if (m_stops[i].position > t)
                {
                    m_stops.insert(m_stops.begin() + i, Stop{m_stops[i].colour, t});
                    m_selected = int(i);
                    break;
                }
        }
    }
    return false;
}

// Removes a stop from the list but remembers it, so a Store during the drag already writes the
// gradient without it. The colour must be copied before the erase.
void CGradientStopEditor::Hold(int index, float position)
{
    m_heldColour = m_stops[index].colour;
    m_heldPosition = position;
    m_stops.erase(m_stops.begin() + index);
    m_holding = true;
    m_selected = -1;
}

bool CGradientStopEditor::Move(const wxPoint& point)
{
    if (!m_dragging || StripWidth() <= 0)
        return false;
    // Pixels become a fraction of the strip: 20 pixels on a strip 200 wide are a step of 0.1.
    const float step = float(point.x - m_lastX) / float(StripWidth());
    const int count = int(m_stops.size());
    // Below the control an inner stop is taken off, while the first and last stay in place. A held
    // stop keeps following the horizontal movement, so it comes back near the pointer.
    if (point.y >= m_height)
    {
        if (m_holding)
            m_heldPosition += step;
        else if (m_selected > 0 && m_selected < count - 1)
            Hold(m_selected, float(m_stops[m_selected].position));
        m_lastX = point.x;
        m_lastY = point.y;
        return true;
    }
    if (m_holding)
    {
        m_heldPosition += step;
        if (m_heldPosition >= 0 && m_heldPosition <= 1)
        {
            const Stop back{m_heldColour, m_heldPosition};
            // A stop returning at 0.5 or less goes right after the first one, otherwise right
            // before the last; later moves swap it past its neighbours. The min keeps the index
            // valid when the list is empty.
            if (m_heldPosition <= 0.5f || m_stops.empty())
            {
                const size_t at = std::min<size_t>(1, m_stops.size());
                m_stops.insert(m_stops.begin() + at, back);
                m_selected = int(at);
            }
            else
            {
                m_stops.back().position = 1;
                m_stops.insert(m_stops.end() - 1, back);
                m_selected = int(m_stops.size()) - 2;
            }
            m_holding = false;
        }
    }
    else if (m_selected >= 0 && m_selected < count)
    {
        Stop& stop = m_stops[m_selected];
        stop.position += step;
        // Copied because the inserts and erases below invalidate the reference.
        const double position = stop.position;
        if (m_selected == 0 && position > 0)
        {
            // Dragging the first stop inward leaves one behind at 0: a move to 0.1 gives stops at
            // 0 and 0.1 in the same colour, and the drag goes on with the second. With 16 stops
            // there is no room for a copy, so the first returns to 0.
            if (count < MaximumStops)
            {
                m_stops.insert(m_stops.begin() + 1, Stop{m_stops[0].colour, position});
                m_selected = 1;
            }
            m_stops[0].position = 0;
        }
        else if (position < 1 && m_selected == count - 1)
        {
            // The same at the other end: a copy is left at 1, and m_selected still points at the
            // moved stop, now second to last.
            if (count == MaximumStops)
                m_stops[m_selected].position = 1;
            else
                m_stops.push_back(Stop{m_stops[m_selected].colour, 1.0});
        }
        else if (position < 0)
        {
            // The first stop is pinned at 0, while any other is held as if pulled off, until moves
            // bring it back into the range 0 to 1. The branch below does the same at 1, where the
            // last stop is the pinned one.
            m_stops[m_selected].position = 0;
            if (m_selected != 0)
                Hold(m_selected, 0);
        }
        else if (position > 1)
        {
            m_stops[m_selected].position = 1;
            if (m_selected != count - 1)
                Hold(m_selected, 1);
        }
        else
        {
            const double rounded = double(float(position));
            // Passing a neighbour swaps the two, so the list stays ordered and the selection
            // follows the dragged stop. With stops at 0, 0.4, 0.5 and 1, dragging 0.4 to 0.55
            // moves it from index 1 to 2. One move passes at most one neighbour.
            if (m_selected > 0 && m_stops[m_selected - 1].position > position)
            {
                std::swap(m_stops[m_selected - 1], m_stops[m_selected]);
                --m_selected;
                m_stops[m_selected].position = rounded;
            }
            else if (m_selected < count - 1 && m_stops[m_selected + 1].position < position)
            {
                std::swap(m_stops[m_selected + 1], m_stops[m_selected]);
                ++m_selected;
                m_stops[m_selected].position = rounded;
            }
        }
    }
    m_lastX = point.x;
    m_lastY = point.y;
    return true;
}

void CGradientStopEditor::Release()
{
    m_dragging = false;
    // A held stop is already out of m_stops, so clearing the flag is enough to drop it for good.
    m_holding = false;
}

void CGradientStopEditor::Cancel()
{
    // Outside a drag m_atPress may hold the stops of an earlier one, so it must not be copied
    // back.
    if (m_dragging)
        m_stops = m_atPress;
    m_dragging = false;
    m_holding = false;
    m_selected = -1;
}

int CGradientStopEditor::DoubleClick(const wxPoint& point)
{
    m_dragging = false;
    m_holding = false;
    m_selected = HitThumb(point);
    return m_selected;
}

void CGradientStopEditor::SetColour(int index, const wxColour& colour)
{
    if (index >= 0 && size_t(index) < m_stops.size())
        m_stops[index].colour = colour;
}
