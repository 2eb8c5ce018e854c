/*
 * Helpers that let tests look at a running wx program and control the surroundings it runs in. The
 * pixel and window queries borrow the toolkit's own X connection, so their answers come after
 * whatever the program has already sent, and they give an empty or negative result when there is
 * no X11 display. Several classes change process-wide state (environment, log target, C locale) in
 * the constructor and reset it in the destructor, so objects that change the same thing must be
 * nested, the last one made ending first. The failing opener builds on the temporary folder and
 * the byte writer defined here.
 */
#include "TestPaths.h"
#include "TestHelpers.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testutil
{
wxString FixturePath(const wxString& relative)
{
    return wxString::FromUTF8(BRISEL_FIXTURES_DIR) + "/" + relative;
}

bool SaveScreenshot(wxWindow* window, const wxString& area, const wxString& name)
{
    if (!window || !window->IsShownOnScreen())
        return false;
    // Refresh only marks the window as stale, Update paints it, and the yield handles events still
    // waiting, so the copy below finds finished contents.
    window->Refresh();
    window->Update();
    wxYield();
    const wxSize size = window->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return false;
    wxBitmap bitmap(size);
    {
        // The inner scope ends the memory device context, which releases the bitmap before it is
        // converted to an image.
        wxClientDC screen(window);
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    const wxString folder = wxString::FromUTF8(BRISEL_ARTIFACTS_DIR) + "/" + area;
    // With the full flag, missing parent folders are made and a folder that already exists counts
    // as success.
    if (!wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    // From here on a failed save logs nothing; the return value alone reports it.
    wxLogNull quiet;
    return bitmap.ConvertToImage().SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

wxImage ScreenPixels(const wxRect& rect)
{
    // The X server's own pixels, asked for on the toolkit's connection: the
    // request reaches the server after every request the program sent
    // before it. (A screen device context of the toolkit can hand back
    // pixels the screen no longer shows.)
    const wxDisplayInfo info = wxGetDisplayInfo();
    if (info.type != wxDisplayX11 || !info.dpy || rect.width <= 0 || rect.height <= 0)
        return wxImage();
    Display* display = static_cast<Display*>(info.dpy);
    // The server refuses (and the toolkit ends the program on) a rectangle
    // reaching out of the screen.
    const int screen = DefaultScreen(display);
    // The whole rectangle has to fit: on a screen 1280 wide, x 1200 with width 100 would end at
    // column 1299 and is turned away.
    if (!wxRect(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)).Contains(rect))
        return wxImage();
    XImage* pixels = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, static_cast<unsigned>(rect.width),
                               static_cast<unsigned>(rect.height), AllPlanes, ZPixmap);
    if (!pixels)
        return wxImage();
    // The shifts below count a mask's trailing zero bits, which is undefined for a zero mask, so
    // an image without colour masks is given up here.
    if (!pixels->red_mask || !pixels->green_mask || !pixels->blue_mask)
    {
        XDestroyImage(pixels);
        return wxImage();
    }
    wxImage image(rect.width, rect.height);
    // wxImage keeps its pixels as packed red, green, blue bytes, row by row from the top; the
    // running pointer relies on the loops going in that same order.
    unsigned char* data = image.GetData();
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x)
        {
            // With a red mask of 0xFF0000, pixel 0x336699 gives 0x330000, shifted right by 16 bits
            // to 0x33.
            const unsigned long pixel = XGetPixel(pixels, x, y);
            *data++ = static_cast<unsigned char>((pixel & pixels->red_mask) >> __builtin_ctzl(pixels->red_mask));
            *data++ = static_cast<unsigned char>((pixel & pixels->green_mask) >> __builtin_ctzl(pixels->green_mask));
            *data++ = static_cast<unsigned char>((pixel & pixels->blue_mask) >> __builtin_ctzl(pixels->blue_mask));
        }
    XDestroyImage(pixels);
    return image;
}

namespace
{
// Whether window is target, or holds it up to depth levels down, mapped.
bool HoldsMapped(Display* display, Window window, Window target, int depth)
{
    XWindowAttributes attributes;
    // Viewable means the window and all its ancestors are mapped, so nothing below a window that
    // fails this test can be viewable and the branch ends here.
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    if (window == target)
        return true;
    // The target is compared before the depth runs out: a depth of 2 covers the window itself, its
    // children and its grandchildren.
    if (depth <= 0)
        return false;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i)
        found = HoldsMapped(display, children[i], target, depth - 1);
    if (children)
        XFree(children);
    return found;
}

// The states of the windows below window named title, depth first; the
// toolkit names its top-level windows, a window manager's frames hold them.
void FindNamedStates(Display* display, Window window, const std::string& title, std::vector<EXWindowState>& states)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name)
    {
        // The comparison has to come before the free, since name points into memory Xlib
        // allocated.
        const bool same = title == name;
        XFree(name);
        XWindowAttributes attributes{};
        if (same && XGetWindowAttributes(display, window, &attributes))
        {
            states.push_back(attributes.map_state == IsViewable     ? EXWindowState::Viewable
                             : attributes.map_state == IsUnviewable ? EXWindowState::Unviewable
                                                                    : EXWindowState::Unmapped);
            // A match ends this branch, so windows of the same title nested inside it are not
            // listed a second time; its siblings are still visited by the caller's loop.
            return;
        }
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned i = 0; i < count; ++i)
        FindNamedStates(display, children[i], title, states);
    if (children)
        XFree(children);
}
} // namespace

int ScreenStackingPlace(unsigned long window)
{
    const wxDisplayInfo info = wxGetDisplayInfo();
    if (info.type != wxDisplayX11 || !info.dpy || !window)
        return -1;
    Display* display = static_cast<Display*>(info.dpy);
    // What the program asked of the server is done before it is asked.
    XSync(display, False);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return -1;
    // The children come from the bottom of the stack to its top.
    int place = -1;
    // The index counts unmapped siblings too, so two places are good for telling which window is
    // higher, not how many visible windows lie between them.
    for (unsigned i = 0; i < count && place < 0; ++i)
        if (HoldsMapped(display, children[i], static_cast<Window>(window), 2))
            place = static_cast<int>(i);
    if (children)
        XFree(children);
    return place;
}

bool ShownUnderPointer(unsigned long window, unsigned long& under)
{
    // Cleared first, so that each early return leaves 0 behind.
    under = 0;
    const wxDisplayInfo info = wxGetDisplayInfo();
    if (info.type != wxDisplayX11 || !info.dpy || !window)
        return false;
    Display* display = static_cast<Display*>(info.dpy);
    XSync(display, False);
    Window root = 0;
    Window child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned mask = 0;
    // The child is 0 when the pointer is over the bare root window, and the call itself fails when
    // the pointer is on another screen.
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y, &mask) || !child)
        return false;
    // Set before the check, so a caller that gets false can still tell which window was in the
    // way.
    under = child;
    return HoldsMapped(display, child, static_cast<Window>(window), 2);
}

std::vector<EXWindowState> XWindowStatesOf(const wxString& title)
{
    // Asked on the toolkit's connection after everything it sent before.
    std::vector<EXWindowState> states;
    const wxDisplayInfo info = wxGetDisplayInfo();
    if (info.type != wxDisplayX11 || !info.dpy)
        return states;
    Display* display = static_cast<Display*>(info.dpy);
    // Errors of the program's earlier requests arrive during this sync and still reach the
    // toolkit's handler, not the ignoring one installed next.
    XSync(display, False);
    // A window that goes away while the tree is walked is no error of the
    // program's: the toolkit's handler would end it.
    const auto previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    FindNamedStates(display, DefaultRootWindow(display), title.utf8_string(), states);
    // Drains the errors of the walk while they are still ignored; the handler is shared by the
    // whole process and goes back only afterwards.
    XSync(display, False);
    XSetErrorHandler(previous);
    return states;
}

void AnswerFileDialog(wxFileDialog* file, const wxString& path)
{
    file->SetPath(path);
    // Gives up after 200 rounds of 10 ms, about two seconds, without reporting it; a caller that
    // must know compares GetPath itself.
    for (int i = 0; i < 200 && file->GetPath() != path; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(10);
    }
}

std::vector<unsigned char> StreamBytes(const wxMemoryOutputStream& stream)
{
    const wxStreamBuffer* buffer = stream.GetOutputStreamBuffer();
    const unsigned char* start = static_cast<const unsigned char*>(buffer->GetBufferStart());
    // The bytes are copied, so the result outlives the stream.
    return std::vector<unsigned char>(start, start + stream.GetLength());
}

std::vector<unsigned char> FileBytes(const wxString& path)
{
    // A file that cannot be opened gives an empty vector, the same as an empty file.
    std::ifstream in(path.fn_str(), std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool WriteFileBytes(const wxString& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path.fn_str(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string Hex(const std::vector<unsigned char>& bytes)
{
    std::string text;
    // Two digits and the terminating null need three of these.
    char buf[4];
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        std::snprintf(buf, sizeof buf, "%02X", bytes[i]);
        if (i)
            text += ' ';
        text += buf;
    }
    return text;
}

std::vector<unsigned char> FromHex(const std::string& text)
{
    std::vector<unsigned char> bytes;
    int nibbles = 0;
    unsigned value = 0;
    for (char c : text)
    {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            continue;
        value = value * 16 + static_cast<unsigned>(digit);
        // Digits pair up across whatever was skipped between them: "1F" gives 1 * 16 + 15 = 31,
        // and "1 F" gives the same single byte. A last digit without a partner is dropped, so
        // "ABC" yields only AB.
        if (++nibbles == 2)
        {
            bytes.push_back(static_cast<unsigned char>(value));
            nibbles = 0;
            value = 0;
        }
    }
    return bytes;
}

CEnvOverride::CEnvOverride(const wxString& name, const wxString& value) : m_name(name)
{
    // Read before the variable is overwritten; the flag tells a variable that was set but empty
    // from one that was absent, which the destructor must unset.
    m_had = wxGetEnv(name, &m_previous);
    wxSetEnv(name, value);
}

CEnvOverride::~CEnvOverride()
{
    if (m_had)
        wxSetEnv(m_name, m_previous);
    else
        wxUnsetEnv(m_name);
}

CTempDir::CTempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brisel-test-XXXXXX").string();
    // mkdtemp writes the generated name over the X characters, so it needs a writable,
    // null-terminated buffer.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()))
        m_path = wxString::FromUTF8(buf.data());
}

CTempDir::~CTempDir()
{
    // The path stays empty when no folder could be made, and then there is nothing to remove.
    if (!m_path.empty())
    {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::path(m_path.utf8_string()), ec);
    }
}

wxString CTempDir::File(const wxString& name) const
{
    return m_path + "/" + name;
}

void RunWithFilePermissionsEnforced(const std::function<void()>& body)
{
    // Capabilities belong to a thread on Linux: dropping them here leaves the
    // rest of the test process untouched.
    std::thread worker([&body] {
        // A pid of 0 means the calling thread, and this capability version passes its sets as two
        // 32-bit halves, hence the array of two.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        if (syscall(SYS_capget, &header, data) == 0)
        {
            // CAP_FOWNER, for instance, is number 3: index 0, mask 8. Only the effective set is
            // cleared, as that is the one the kernel checks.
            for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
                data[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
            syscall(SYS_capset, &header, data);
        }
        // Runs on the worker, so an exception leaving body would end the process.
        body();
    });
    // Waiting here keeps the reference to body valid for as long as the worker uses it.
    worker.join();
}

CLogCapture::CLogCapture()
{
    // The previous target is handed back, not deleted; it receives no messages until the
    // destructor reinstates it.
    m_previous = wxLog::SetActiveTarget(this);
}

CLogCapture::~CLogCapture()
{
    wxLog::SetActiveTarget(m_previous);
}

void CLogCapture::DoLogTextAtLevel(wxLogLevel level, const wxString& msg)
{
    // Lower levels are more severe, so this takes errors and fatal errors. They are also added to
    // the full list below, which keeps the order of arrival.
    if (level <= wxLOG_Error)
        m_errors.push_back(msg);
    m_messages.push_back(msg);
}

CDecimalCommaLocale::CDecimalCommaLocale()
{
    // On failure setlocale returns null and leaves the current locale as it was.
    m_ok = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

CDecimalCommaLocale::~CDecimalCommaLocale()
{
    std::setlocale(LC_ALL, "C");
}

wxImage RenderOnWhite(int width, int height, const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        // A new bitmap's contents are undefined; Clear fills it with the background brush, so the
        // brush must be set first.
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

std::string PixelHex(const wxImage& image, int x, int y)
{
    if (!image.IsOk() || x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
        return std::string();
    // Room for "#", six digits and the null: red 255, green 128, blue 0 becomes "#FF8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", image.GetRed(x, y), image.GetGreen(x, y),
                  image.GetBlue(x, y));
    return text;
}
} // namespace testutil

namespace testutil
{
CFailingOpener::CFailingOpener()
{
    const std::string script = "#!/bin/sh\nexit 3\n";
    const wxString opener = m_tools.File("xdg-open");
    // The execute bits matter as much as the contents, because a PATH search passes over a file
    // that cannot be executed.
    m_bOk = WriteFileBytes(opener, std::vector<unsigned char>(script.begin(), script.end())) &&
            chmod(opener.fn_str(), 0755) == 0;
    wxGetEnv("PATH", &m_path);
    // Put in front, so this opener is found first while the other commands stay reachable.
    wxSetEnv("PATH", m_tools.Path() + ":" + m_path);
}

CFailingOpener::~CFailingOpener()
{
    // This body runs before the members are destroyed, so PATH stops naming the folder before the
    // folder is removed.
    wxSetEnv("PATH", m_path);
}
} // namespace testutil
