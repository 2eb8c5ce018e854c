#include "core/NestedLoops.h"

#include "core/ModalDialog.h"

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/menu.h>

#if defined(__WXGTK3__) && defined(BRISEL_HAVE_GTK)
#include <gtk/gtk.h>
#endif

#include <map>

namespace
{
// What is open now, by the toolkit's own object (a menu, a drag's context),
// each with how often it was opened and not yet closed.
using COpen = std::map<const void*, int>;

COpen& OpenMenus()
{
    static COpen menus;
    return menus;
}

COpen& RunningDrags()
{
    static COpen drags;
    return drags;
}

void Opened(COpen& open, const void* key)
{
    ++open[key];
}

void CloseNow(COpen& open, const void* key)
{
    // An end whose begin came before the watch started is no end of ours.
    const auto found = open.find(key);
    if (found != open.end() && --found->second <= 0)
        open.erase(found);
}

// The toolkit tells of a menu's close, and of a drag's end, from inside the
// loop that shows it: the loop returns, and the command the menu was closed
// for runs, after that. They count as open until the events queued now have
// run, which is after the loop has returned.
void Closed(COpen& open, const void* key)
{
    if (wxTheApp)
        wxTheApp->CallAfter([&open, key] { CloseNow(open, key); });
    else
        CloseNow(open, key);
}

class CMenuWatch : public wxEventFilter
{
public:
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_MENU_OPEN)
            Opened(OpenMenus(), static_cast<wxMenuEvent&>(event).GetMenu());
        else if (type == wxEVT_MENU_CLOSE)
            Closed(OpenMenus(), static_cast<wxMenuEvent&>(event).GetMenu());
        return Event_Skip;
    }
};

#if defined(__WXGTK3__) && defined(BRISEL_HAVE_GTK)
// A drag's begin and end reach every widget's handlers through these hooks:
// the toolkit's drag and drop runs its own loop until the drop, and drags
// the toolkit's controls start themselves are seen as well.
const void* DragOf(guint count, const GValue* values)
{
    return count > 1 && G_VALUE_HOLDS_OBJECT(&values[1]) ? g_value_get_object(&values[1]) : nullptr;
}

gboolean DragBegins(GSignalInvocationHint* /*hint*/, guint count, const GValue* values, gpointer /*data*/)
{
    Opened(RunningDrags(), DragOf(count, values));
    return TRUE;
}

gboolean DragEnds(GSignalInvocationHint* /*hint*/, guint count, const GValue* values, gpointer /*data*/)
{
    Closed(RunningDrags(), DragOf(count, values));
    return TRUE;
}

void WatchDrags()
{
    const GType widget = GTK_TYPE_WIDGET;
    g_signal_add_emission_hook(g_signal_lookup("drag-begin", widget), 0, DragBegins, nullptr, nullptr);
    g_signal_add_emission_hook(g_signal_lookup("drag-end", widget), 0, DragEnds, nullptr, nullptr);
}
#else
void WatchDrags() {}
#endif
} // namespace

void WatchNestedLoops()
{
    // Once for the program's run; the watch lives as long as it.
    static const bool watching = [] {
        wxEvtHandler::AddFilter(new CMenuWatch);
        WatchDrags();
        return true;
    }();
    (void)watching;
}

bool IsNestedLoopRunning()
{
    WatchNestedLoops();
    if (IsModalDialogShown() || !OpenMenus().empty() || !RunningDrags().empty())
        return true;
    wxEventLoopBase* const active = wxEventLoopBase::GetActive();
    if (!active)
        return false;
    // A wait that holds the user's input back (the clipboard's answer).
    if (active->IsYielding() && !active->IsEventAllowedInsideYield(wxEVT_CATEGORY_USER_INPUT))
        return true;
    const wxAppConsole* const app = wxAppConsole::GetInstance();
    const wxEventLoopBase* const main = app ? app->GetMainLoop() : nullptr;
    return main && active != main;
}
