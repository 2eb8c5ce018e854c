// A menu command and a key sent to a window as the menus and the keyboard
// send them, handled before the call returns.
#pragma once

#include <wx/event.h>
#include <wx/window.h>

namespace testutil
{
inline void SendCommand(wxWindow* window, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(window);
    window->ProcessWindowEvent(event);
}

inline void SendKey(wxWindow* window, int code)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = code;
    event.SetEventObject(window);
    window->ProcessWindowEvent(event);
}
} // namespace testutil
