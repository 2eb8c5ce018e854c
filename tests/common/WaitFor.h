// Waits for what a window test checks, letting the toolkit handle its
// events meanwhile, rather than for a fixed time.
#pragma once

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

namespace testutil
{
// True once condition holds; false when it still does not after the given
// time.
template <class Condition>
bool WaitFor(Condition condition, int milliseconds = 5000)
{
    wxStopWatch watch;
    while (watch.Time() < milliseconds)
    {
        wxTheApp->ProcessPendingEvents();
        // Only if needed: a wait may run inside an event handler (a modal
        // dialog's steps), where a second yield is refused.
        wxTheApp->Yield(true);
        if (condition())
            return true;
        wxMilliSleep(10);
    }
    return condition();
}
} // namespace testutil
