// Clicks of the real pointer that reach the X server as one, however busy
// the machine is.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace walkclicks
{
// The display's test extension, on a connection of its own.
inline Display* TestExtensionDisplay()
{
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

// A click of button (1 the left, 3 the right) where the pointer is. A menu
// that a press opens takes a release that comes more than half a second
// after the press (by the server's times), away from its items, as the end
// of a press, drag and release over nothing, and closes at once. The
// toolkit's simulator sends the release only once the server has answered
// for the press, which on a busy machine can take that long; sent in one
// write, the press and the release reach the server together and carry the
// same time however busy the machine is.
inline bool ClickAtPointer(unsigned button)
{
    Display* display = TestExtensionDisplay();
    if (!display)
        return false;
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XFlush(display);
    return true;
}
} // namespace walkclicks
