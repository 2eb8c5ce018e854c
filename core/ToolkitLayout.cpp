#include "core/ToolkitLayout.h"

#include <wx/toplevel.h>

#if defined(__WXGTK3__) && defined(BRISEL_HAVE_GOBJECT)
#include <dlfcn.h>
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

void FitChoiceToShownRow(wxWindow& choice)
{
#if defined(__WXGTK3__) && defined(BRISEL_HAVE_GOBJECT)
    // The choice is the toolkit's combo box; the row it shows is drawn by
    // its child, a cell view, which measures every row of the list while it
    // "fits the model". The toolkit's headers are no part of the build: its
    // one function needed here is found in the program, which has the
    // toolkit loaded already.
    using GetChild = GObject* (*)(void*);
    static const auto getChild = reinterpret_cast<GetChild>(dlsym(RTLD_DEFAULT, "gtk_bin_get_child"));
    GObject* view = getChild && choice.GetHandle() ? getChild(choice.GetHandle()) : nullptr;
    if (view && g_object_class_find_property(G_OBJECT_GET_CLASS(view), "fit-model"))
        g_object_set(view, "fit-model", FALSE, nullptr);
#else
    (void)choice;
#endif
}
