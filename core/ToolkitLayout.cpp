#include "core/ToolkitLayout.h"

#include <wx/toplevel.h>

#if defined(__WXGTK3__) && defined(BRISEL_HAVE_GTK)
#include <gtk/gtk.h>
#endif

void LayOutWidgetsNow(wxTopLevelWindow& window)
{
#if defined(__WXGTK3__) && defined(BRISEL_HAVE_GTK)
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
#if defined(__WXGTK3__) && defined(BRISEL_HAVE_GTK)
    // The choice is the toolkit's combo box; the row it shows is drawn by
    // its child, a cell view, which measures every row of the list while it
    // "fits the model".
    GtkWidget* const combo = choice.GetHandle();
    GtkWidget* const view = combo && GTK_IS_BIN(combo) ? gtk_bin_get_child(GTK_BIN(combo)) : nullptr;
    if (view && g_object_class_find_property(G_OBJECT_GET_CLASS(view), "fit-model"))
        g_object_set(view, "fit-model", FALSE, nullptr);
#else
    (void)choice;
#endif
}
