// A window manager on the test's own display while it lives, for the window
// tests that check what a user meets on a desktop: openbox, with a
// configuration of its own in a temporary folder (the user's own settings
// are never read), managing every window of the display once it has been
// made; a display that has a window manager already keeps that one. Its
// whole process group ends with the object, also when the test fails, and
// the windows are back on the bare display then.
#pragma once

#include "common/TestHelpers.h"

#include <sys/types.h>

namespace testutil
{
class CWindowManager
{
public:
    CWindowManager();
    ~CWindowManager();
    CWindowManager(const CWindowManager&) = delete;
    CWindowManager& operator=(const CWindowManager&) = delete;

    // Whether the window manager runs and manages the display's windows.
    bool IsOk() const { return m_bManaging; }
    // What the window manager wrote, for a failure's message.
    wxString Log() const;

private:
    CTempDir m_dir;
    pid_t m_pid = -1;
    bool m_bManaging = false;
};

// Gives the keyboard to window where no window manager does: on a bare
// display the toolkit asks a manager that an earlier walk started (and that
// has gone since) for its window's focus for a while, and a window raised
// then never has it. Whether window has the keyboard already; a walk that
// types waits until it has.
bool GiveKeyboardTo(wxWindow* window);
} // namespace testutil
