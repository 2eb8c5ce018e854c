// The event the animation timeline sends when a bar is double-clicked; it
// carries the row of that bar.
#pragma once

#include <wx/event.h>

class CTimeLineCtrlEvent : public wxCommandEvent
{
public:
    CTimeLineCtrlEvent(wxEventType type = wxEVT_NULL, int id = 0, int row = -1)
        : wxCommandEvent(type, id), m_row(row)
    {
    }
    int GetRow() const { return m_row; }
    void SetRow(int row) { m_row = row; }
    wxEvent* Clone() const override { return new CTimeLineCtrlEvent(*this); }

private:
    int m_row;
};

wxDECLARE_EVENT(wxEVT_COMMAND_TIMELINE_DOUBLECLICK, CTimeLineCtrlEvent);
