#include "app/ui/ToolkitLayout.h"

#include <wx/toplevel.h>

#if defined(__WXGTK3__) && defined(BRISEL_HAVE_GOBJECT)
#include <glib-object.h>
#endif

void LayOutWidgetsNow(wxTopLevelWindow& window)
{
#if defined(__WXGTK3__) && defined(BRISEL_HAVE_GOBJECT)
    // The container's resize check is what the toolkit runs before a frame
    // is painted: it allocates the widgets their sizes, and the windows
    // learn their client sizes from that.
    if (GObject* widget = G_OBJECT(window.GetHandle()); widget && window.IsShown())
        g_signal_emit_by_name(widget, "check-resize");
#else
    (void)window;
#endif
}
