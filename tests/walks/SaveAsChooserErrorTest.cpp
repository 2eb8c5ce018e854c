// Save As with a text edited in place, in the real main window under a
// window manager, through the desktop's own file chooser: a name in a
// folder that cannot be read brings the chooser's error box, which is drawn
// and answered with the keyboard; the chooser then takes a name that can be
// written, and the project is saved with the words typed. The clipboard is
// held by another program that answers slowly, as a busy program does: the
// rules of the toolbar's items run all the while (at idle time, inside the
// chooser's loop) and never wait for its answer there.
#include "EditedTextSite.h"

#include "common/WindowManager.h"
#include "core/ModalDialog.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using editedtext::TextOfProjectFile;
using testutil::WaitFor;

constexpr const char* kTyped = " and typed ones";
constexpr const char* kOwnerVariable = "BRISEL_SLOW_CLIPBOARD_OWNER";
constexpr const char* kOwnerWords = "Words another program copied";

// The X window of a top-level window of the toolkit, 0 without one.
unsigned long XWindowOfWidget(GtkWidget* widget)
{
    GdkWindow* window = widget ? gtk_widget_get_window(widget) : nullptr;
    return window && GDK_IS_X11_WINDOW(window) ? gdk_x11_window_get_xid(window) : 0;
}

// The error box the chooser shows over itself, once the X server maps it.
GtkWidget* ShownMessageBox()
{
    GtkWidget* shown = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* node = windows; node && !shown; node = node->next)
    {
        GtkWidget* window = GTK_WIDGET(node->data);
        if (GTK_IS_MESSAGE_DIALOG(window) && testutil::ScreenStackingPlace(XWindowOfWidget(window)) >= 0)
            shown = window;
    }
    g_list_free(windows);
    return shown;
}

// Whether the screen shows the box drawn: its words dark on its light
// ground (a box never drawn shows one colour).
bool BoxIsDrawn(GtkWidget* box)
{
    GdkWindow* window = gtk_widget_get_window(box);
    if (!window)
        return false;
    int x = 0;
    int y = 0;
    gdk_window_get_origin(window, &x, &y);
    const wxImage shown =
        testutil::ScreenPixels(wxRect(x, y, gdk_window_get_width(window), gdk_window_get_height(window)));
    if (!shown.IsOk())
        return false;
    int dark = 0;
    int light = 0;
    const unsigned char* rgb = shown.GetData();
    for (int i = 0; i < shown.GetWidth() * shown.GetHeight(); ++i)
    {
        const int sum = rgb[3 * i] + rgb[3 * i + 1] + rgb[3 * i + 2];
        dark += sum < 200 ? 1 : 0;
        light += sum > 600 ? 1 : 0;
    }
    return dark > 40 && light > 1000;
}

// Another program holding the clipboard, which answers every question
// about it a while later: a process of its own (this test program started
// again), on its own connection to the display.
class CSlowClipboardOwner
{
public:
    CSlowClipboardOwner()
    {
        char self[4096] = {};
        const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
        if (length <= 0)
            return;
        // Its environment, made before the fork: the test program's own
        // shard would leave the owner out.
        std::vector<std::string> variables = {std::string(kOwnerVariable) + "=1"};
        for (char** variable = environ; *variable; ++variable)
        {
            const std::string entry = *variable;
            if (entry.rfind("GTEST_", 0) != 0 && entry.rfind(kOwnerVariable, 0) != 0)
                variables.push_back(entry);
        }
        std::vector<char*> envp;
        for (std::string& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        char filter[] = "--gtest_filter=SlowClipboardOwner.AnswersEveryQuestionLate";
        char* argv[] = {self, filter, nullptr};
        m_pid = fork();
        if (m_pid == 0)
        {
            setpgid(0, 0);
            execve(self, argv, envp.data());
            _exit(127);
        }
        if (m_pid > 0)
            setpgid(m_pid, m_pid);
    }
    ~CSlowClipboardOwner()
    {
        if (m_pid <= 0)
            return;
        // Asked to end, it answers what it was asked and lets the clipboard
        // go; a question it never answered would keep this program's next
        // question waiting.
        kill(m_pid, SIGTERM);
        for (int i = 0; i < 500 && waitpid(m_pid, nullptr, WNOHANG) == 0; ++i)
            usleep(10000);
        kill(-m_pid, SIGKILL);
        waitpid(m_pid, nullptr, WNOHANG);
    }
    CSlowClipboardOwner(const CSlowClipboardOwner&) = delete;
    CSlowClipboardOwner& operator=(const CSlowClipboardOwner&) = delete;

    // Whether the clipboard has the owner now, as the X server says.
    static bool Owns()
    {
        Display* display = static_cast<Display*>(wxGetDisplayInfo().dpy);
        const Window owner = XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False));
        if (!owner)
            return false;
        char* name = nullptr;
        const bool ours = XFetchName(display, owner, &name) && name && std::string(name) == kOwnerVariable;
        if (name)
            XFree(name);
        return ours;
    }

private:
    pid_t m_pid = -1;
};

// What the project file was when the chooser went: the chooser watches the
// folder it shows, and the toolkit's list of it never frees what it kept
// of a file removed there (the save's temporary file).
struct SChooserEnd
{
    wxString m_strTarget;
    bool m_bGone = false;
    bool m_bTargetWritten = false;
};

void NoteChooserEnd(GtkWidget* /*chooser*/, gpointer data)
{
    auto* end = static_cast<SChooserEnd*>(data);
    end->m_bGone = true;
    end->m_bTargetWritten = wxFileExists(end->m_strTarget);
}

class SaveAsChooser : public EditedTextSite
{
};
} // namespace

// The slow clipboard owner, when the walk below starts this program again
// for it; skipped otherwise. It serves until it is ended.
TEST(SlowClipboardOwner, AnswersEveryQuestionLate)
{
    if (!std::getenv(kOwnerVariable))
        GTEST_SKIP() << "started by the Save As walk";
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XStoreName(display, window, kOwnerVariable);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom targets = XInternAtom(display, "TARGETS", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    XFlush(display);
    static volatile std::sig_atomic_t ending = 0;
    std::signal(SIGTERM, [](int) { ending = 1; });
    bool owning = true;
    for (;;)
    {
        if (ending && owning)
        {
            XSetSelectionOwner(display, clipboard, None, CurrentTime);
            XSync(display, False);
            owning = false;
        }
        if (!XPending(display))
        {
            if (!owning)
                _exit(0);
            pollfd connection = {ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 20);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        // A busy program: the answer comes a quarter of a second later.
        usleep(250000);
        XSelectionEvent answer = {};
        answer.type = SelectionNotify;
        answer.requestor = request.requestor;
        answer.selection = request.selection;
        answer.target = request.target;
        answer.time = request.time;
        answer.property = request.property ? request.property : request.target;
        if (request.target == targets)
        {
            const Atom offered[] = {targets, utf8};
            XChangeProperty(display, request.requestor, answer.property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 2);
        }
        else if (request.target == utf8)
            XChangeProperty(display, request.requestor, answer.property, utf8, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(kOwnerWords), int(std::strlen(kOwnerWords)));
        else
            answer.property = None;
        XSendEvent(display, request.requestor, False, 0, reinterpret_cast<XEvent*>(&answer));
        XFlush(display);
    }
}

TEST_F(SaveAsChooser, ItsErrorBoxIsDrawnAndAnsweredAndTheWordsAreSaved)
{
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    CSlowClipboardOwner owner;
    ASSERT_TRUE(WaitFor([] { return CSlowClipboardOwner::Owns(); }, 10000)) << "another program holds the clipboard";
    m_frame->Raise();
    FlushIdle();
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetInsertionPointEnd();
    Type(editor, kTyped);
    ASSERT_FALSE(HasFatalFailure());
    const wxString words = wxString(editedtext::kOpened) + kTyped;
    const wxString unreadable = "/proc/nope/x.brs";
    const wxString target = m_home.File("work/other.brs");

    // The chooser is the desktop's own, shown for real; the keys are typed
    // as a user types them, from a timer that runs in every loop.
    enum class EStep
    {
        WaitingForTheChooser,
        WaitingForTheBox,
        WaitingForTheBoxToGo,
        Done
    };
    EStep step = EStep::WaitingForTheChooser;
    int turns = 0;
    int boxSeenAt = -1;
    bool boxDrawn = false;
    bool boxForced = false;
    int choosers = 0;
    wxDialog* shown = nullptr;
    SChooserEnd chooserEnd;
    chooserEnd.m_strTarget = target;
    auto typeName = [](const wxString& name) {
        wxUIActionSimulator sim;
        sim.Char('A', wxMOD_CONTROL);
        sim.Text(name.utf8_str());
        sim.Char(WXK_RETURN);
    };
    wxTimer drive;
    drive.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ++turns;
        switch (step)
        {
        case EStep::WaitingForTheChooser:
        {
            GtkWidget* chooser = shown ? static_cast<GtkWidget*>(shown->GetHandle()) : nullptr;
            GtkWidget* focus = chooser ? gtk_window_get_focus(GTK_WINDOW(chooser)) : nullptr;
            if (chooser && testutil::ScreenStackingPlace(XWindowOfWidget(chooser)) >= 0 && focus &&
                GTK_IS_ENTRY(focus) && gtk_window_is_active(GTK_WINDOW(chooser)))
            {
                SaveScreen("save-as-chooser", "chooser");
                typeName(unreadable);
                step = EStep::WaitingForTheBox;
            }
            break;
        }
        case EStep::WaitingForTheBox:
            if (GtkWidget* box = ShownMessageBox())
            {
                if (boxSeenAt < 0)
                    boxSeenAt = turns;
                if (BoxIsDrawn(box))
                {
                    boxDrawn = true;
                    SaveScreen("save-as-chooser", "error-box");
                    wxUIActionSimulator sim;
                    sim.Char(WXK_RETURN);
                    step = EStep::WaitingForTheBoxToGo;
                }
                else if (turns - boxSeenAt > 400)
                {
                    // Never drawn: the test answers it through the toolkit,
                    // so that it ends at all.
                    SaveScreen("save-as-chooser", "error-box-not-drawn");
                    boxForced = true;
                    gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
                    step = EStep::WaitingForTheBoxToGo;
                }
            }
            break;
        case EStep::WaitingForTheBoxToGo:
            if (!ShownMessageBox())
            {
                typeName(target);
                step = EStep::Done;
            }
            break;
        case EStep::Done:
            break;
        }
        // However the program behaves, the chooser ends.
        if (turns == 2500 && shown && shown->IsModal())
            gtk_dialog_response(GTK_DIALOG(shown->GetHandle()), GTK_RESPONSE_CANCEL);
    });
    m_answer = [&](wxDialog& dialog) {
        auto* chooser = dynamic_cast<wxFileDialog*>(&dialog);
        if (!chooser)
            return static_cast<int>(wxID_CANCEL);
        ++choosers;
        shown = chooser;
        g_signal_connect(chooser->GetHandle(), "destroy", G_CALLBACK(NoteChooserEnd), &chooserEnd);
        drive.Start(20);
        const int answer = chooser->ShowModal();
        drive.Stop();
        shown = nullptr;
        return answer;
    };
    Key('S', wxMOD_CONTROL | wxMOD_SHIFT);
    ASSERT_TRUE(WaitFor([&] { return Doc()->GetFilename() == target && !Doc()->IsModified(); }, 60000))
        << "saved as " << Doc()->GetFilename();
    EXPECT_EQ(choosers, 1);
    EXPECT_TRUE(chooserEnd.m_bGone) << "the chooser went";
    EXPECT_FALSE(chooserEnd.m_bTargetWritten) << "the chooser went before the project was written";
    EXPECT_GE(boxSeenAt, 0) << "the chooser showed its error";
    EXPECT_TRUE(boxDrawn) << "the error box was drawn";
    EXPECT_FALSE(boxForced) << "the error box took the key";
    EXPECT_EQ(TextOfProjectFile(target), words);
    EXPECT_EQ(TextOfProjectFile(m_strPath), editedtext::kOpened) << "the first file is left as it was";

    // The edit goes on, and the toolbar's Paste offers what the other
    // program holds.
    ASSERT_EQ(Canvas()->GetShownTextEditor(), editor);
    EXPECT_TRUE(WaitFor([&] {
        FlushIdle();
        return m_frame->GetMainToolBar()->GetToolEnabled(wxID_PASTE);
    })) << "Paste is offered";
    testutil::SaveScreenshot(m_frame, "save-as-chooser", "saved");
}
