/*
 * Defines the colour-changed event type and its event class, whose Clone lets a queued event carry
 * its own colour.
 */
#include "controls/ColourPickerEventEx.h"

wxDEFINE_EVENT(wxEVT_COMMAND_COLOUR_CHANGED, wxColourPickerEventEx);

wxColourPickerEventEx::wxColourPickerEventEx(int id, const wxColour& colour)
    : wxCommandEvent(wxEVT_COMMAND_COLOUR_CHANGED, id), m_colour(colour)
{
}

wxColourPickerEventEx::~wxColourPickerEventEx() = default;

wxEvent* wxColourPickerEventEx::Clone() const
{
    return new wxColourPickerEventEx(*this);
}
