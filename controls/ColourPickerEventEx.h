// wxColourPickerEventEx: the notification a colour picker button sends,
// synchronously through its own event handler, whenever its colour changes.
// It is a command event, so it travels up to the dialog holding the picker,
// which binds wxEVT_COMMAND_COLOUR_CHANGED for the picker's window id (or
// uses EVT_COMMAND_COLOUR_CHANGED in its event table) and reads the new
// colour from the event or from the picker.
#pragma once

#include <wx/colour.h>
#include <wx/event.h>

class wxColourPickerEventEx : public wxCommandEvent
{
public:
    wxColourPickerEventEx(int id = 0, const wxColour& colour = wxNullColour);
    wxColourPickerEventEx(const wxColourPickerEventEx& other) = default;
    ~wxColourPickerEventEx() override;

    wxEvent* Clone() const override;

    wxColour GetColour() const { return m_colour; }

    wxColour m_colour;
};

// The event type of wxColourPickerEventEx (not the toolkit's own
// wxEVT_COLOUR_CHANGED of its colour dialog).
wxDECLARE_EVENT(wxEVT_COMMAND_COLOUR_CHANGED, wxColourPickerEventEx);

typedef void (wxEvtHandler::*wxColourPickerEventExFunction)(wxColourPickerEventEx&);
#define wxColourPickerEventExHandler(func) wxEVENT_HANDLER_CAST(wxColourPickerEventExFunction, func)
#define EVT_COMMAND_COLOUR_CHANGED(id, func) \
    wx__DECLARE_EVT1(wxEVT_COMMAND_COLOUR_CHANGED, id, wxColourPickerEventExHandler(func))
