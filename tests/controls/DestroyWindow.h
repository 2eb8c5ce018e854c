// Ends a test's top-level window at once: the deferred destruction and the
// events still pending run now, so that no handler bound to the test's
// locals is called after the test has returned.
#pragma once

#include <wx/app.h>
#include <wx/window.h>

inline void DestroyNow(wxWindow* window)
{
    if (window)
        window->Destroy();
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}
