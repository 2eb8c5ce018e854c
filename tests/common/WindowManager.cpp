#include "common/WindowManager.h"

#include "common/PhpServer.h"
#include "common/WaitFor.h"

#include <wx/ffile.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#ifdef BRISEL_HAVE_GTK
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#endif
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>
#include <vector>

namespace
{
// The desktop's usual ways with windows: a new window takes the keyboard,
// a click gives it to the window clicked and raises that, and goes on to
// the window (bound in the client's context, not the whole frame's, which
// would keep it); no key is taken for the window manager's own commands,
// so that every key a test types reaches the program.
constexpr const char* kConfiguration = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <theme><name>Clearlooks</name></theme>
  <desktops><number>1</number></desktops>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

Display* ToolkitDisplay()
{
    const wxDisplayInfo info = wxGetDisplayInfo();
    return info.type == wxDisplayX11 ? static_cast<Display*>(info.dpy) : nullptr;
}

// The window named by the window property of window, or 0.
Window WindowProperty(Display* display, Window window, Atom property)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1)
        found = *reinterpret_cast<Window*>(data);
    if (data)
        XFree(data);
    return found;
}

// Whether a window manager has named its own window on the root window,
// which names itself back, as the desktop's conventions have it.
bool WindowManagerAnnounced(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Window own = WindowProperty(display, DefaultRootWindow(display), check);
    return own && WindowProperty(display, own, check) == own;
}

// How many windows of programs (they name their class) are shown straight
// on the root window, without a window manager's frame; menus and tooltips
// (override-redirect) are never framed.
int UnframedWindows(Display* display)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return -1;
    int unframed = 0;
    for (unsigned i = 0; i < count; ++i)
    {
        XWindowAttributes attributes{};
        XClassHint hint{};
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable ||
            attributes.override_redirect || !XGetClassHint(display, children[i], &hint))
            continue;
        XFree(hint.res_name);
        XFree(hint.res_class);
        ++unframed;
    }
    if (children)
        XFree(children);
    return unframed;
}

// Asks the server on the toolkit's connection, after all it was sent; a
// window that goes away meanwhile is no error of the program's.
template <class Question>
auto Ask(Display* display, Question question)
{
    XSync(display, False);
    const auto previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const auto answer = question(display);
    XSync(display, False);
    XSetErrorHandler(previous);
    return answer;
}
} // namespace

namespace testutil
{
CWindowManager::CWindowManager()
{
    Display* display = ToolkitDisplay();
    if (!display || m_dir.Path().empty())
        return;
    // A display that has a window manager of its own (a desktop the tests
    // are run on) keeps it.
    m_bManaging = Ask(display, WindowManagerAnnounced);
    if (m_bManaging)
        return;
    const wxString configuration = m_dir.File("rc.xml");
    wxFFile file(configuration, "w");
    if (!file.IsOpened() || !file.Write(kConfiguration))
        return;
    file.Close();
    const std::string folder = m_dir.Path().utf8_string();
    m_pid = phpserver::StartProgramInGroup(
        "openbox", folder, m_dir.File("openbox.log").utf8_string(),
        {"--sm-disable", "--config-file", configuration.utf8_string()},
        {{"DISPLAY", DisplayString(display)},
         {"HOME", folder},
         {"XDG_CONFIG_HOME", folder + "/config"},
         {"XDG_CACHE_HOME", folder + "/cache"},
         {"XDG_DATA_HOME", folder + "/data"},
         {"XDG_CONFIG_DIRS", folder + "/config"}});
    if (m_pid <= 0)
        return;
    // Managing: it has announced itself and framed the windows shown, which
    // the toolkit has heard of.
    m_bManaging = WaitFor(
        [&] {
            int status = 0;
            if (m_pid > 0 && waitpid(m_pid, &status, WNOHANG) == m_pid)
                m_pid = -1;
            return m_pid > 0 && Ask(display, WindowManagerAnnounced) && Ask(display, UnframedWindows) == 0;
        },
        10000);
}

CWindowManager::~CWindowManager()
{
    if (m_pid <= 0)
        return;
    phpserver::EndGroup(m_pid);
    // The windows it framed go back to the root window as it ends; the
    // toolkit hears of it before the next test meets them.
    if (Display* display = ToolkitDisplay())
    {
        WaitFor([&] { return !Ask(display, WindowManagerAnnounced); });
        // The keyboard goes back to the window under the pointer, as on the
        // display before the manager came: the focus it gave a window it
        // ended with would fall to none, and the next test's typed keys
        // would reach no window.
        XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
        wxTheApp->ProcessPendingEvents();
        wxYield();
    }
}

bool GiveKeyboardTo(wxWindow* window)
{
    wxTopLevelWindow* top = wxDynamicCast(wxGetTopLevelParent(window), wxTopLevelWindow);
    if (!top || top->IsActive())
        return top != nullptr;
#ifdef BRISEL_HAVE_GTK
    Display* display = ToolkitDisplay();
    GdkWindow* native = top->GetHandle() ? gtk_widget_get_window(top->GetHandle()) : nullptr;
    if (display && native && gdk_window_is_viewable(native) && !Ask(display, WindowManagerAnnounced))
    {
        XSetInputFocus(display, GDK_WINDOW_XID(native), RevertToParent, CurrentTime);
        XSync(display, False);
    }
#endif
    return false;
}

wxString CWindowManager::Log() const
{
    wxString text;
    wxFFile file(m_dir.File("openbox.log"), "r");
    if (file.IsOpened())
        file.ReadAll(&text);
    return text;
}
} // namespace testutil
