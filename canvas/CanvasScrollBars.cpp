// The canvas's scroll bars on GTK. Its overlay scroll bars appear over the
// page on every pointer motion and fade in and out again, each step of the
// fade a repaint of the canvas beneath them (about sixty in the second after
// each motion, on a page of thousands of objects a full frame's time each):
// the canvas takes steady scroll bars beside the page instead, which the
// page's own paints never wait for. The other windows keep the desktop's.
#include "canvas/BriselCanvas.h"

#if defined(__WXGTK3__) && defined(BRISEL_HAVE_GOBJECT)
#include <glib-object.h>
#endif

void CBriselCanvas::UseSteadyScrollBars()
{
#if defined(__WXGTK3__) && defined(BRISEL_HAVE_GOBJECT)
    // The window with scroll bars is the toolkit's scrolled window.
    GObject* widget = G_OBJECT(GetHandle());
    if (widget && g_object_class_find_property(G_OBJECT_GET_CLASS(widget), "overlay-scrolling"))
        g_object_set(widget, "overlay-scrolling", FALSE, nullptr);
#endif
}

bool CBriselCanvas::ShouldScrollToChildOnFocus(wxWindow* child)
{
    for (wxWindow* window = child; window && window != this; window = window->GetParent())
        if (window->IsTopLevel())
            return false;
    return wxScrolledWindow::ShouldScrollToChildOnFocus(child);
}
