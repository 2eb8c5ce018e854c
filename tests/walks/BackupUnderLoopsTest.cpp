// The auto-backup's copy falls due while a loop of the toolkit runs beneath
// the main one, in the real main window under a window manager: a menu
// popped up by a real right click or a real click on a toolbar's arrow, or
// a real drag from the toolbox. The backup's real timer ticks inside that
// loop, also between a menu's close and the return of its loop; the copy
// waits until the loop has returned, the text edited in place is left as it
// is beneath it (no crash when the editor's own menu closes), and once the
// loop is over the copy is written with the words typed, and the edit goes
// on.
#include "EditedTextSite.h"
#include "PointerClicks.h"

#include "commands/CommandIds.h"
#include "common/WindowManager.h"
#include "controls/AuiBriselToolBar.h"
#include "controls/ToolBox.h"
#include "controls/ToolBoxRows.h"
#include "frame/ObjectManagerDlg.h"

#include <wx/treectrl.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <functional>

namespace
{
using editedtext::TextOfProjectFile;
using testutil::WaitFor;

constexpr const char* kTyped = " and typed ones";

// The menu the toolkit shows now (a pop-up window holding a menu, as the X
// server maps it) and the X window it is shown in; null and 0 while none is.
GtkWidget* ShownMenu(unsigned long* xwindow = nullptr)
{
    GtkWidget* shown = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* node = windows; node && !shown; node = node->next)
    {
        GtkWidget* window = GTK_WIDGET(node->data);
        GtkWidget* child = GTK_IS_BIN(window) ? gtk_bin_get_child(GTK_BIN(window)) : nullptr;
        GdkWindow* drawn = gtk_widget_get_window(window);
        if (!child || !GTK_IS_MENU(child) || !drawn || !GDK_IS_X11_WINDOW(drawn))
            continue;
        const unsigned long xid = gdk_x11_window_get_xid(drawn);
        if (testutil::ScreenStackingPlace(xid) >= 0)
        {
            shown = child;
            if (xwindow)
                *xwindow = xid;
        }
    }
    g_list_free(windows);
    return shown;
}

unsigned long ShownMenuWindow()
{
    unsigned long xwindow = 0;
    ShownMenu(&xwindow);
    return xwindow;
}

// Counts the drags the toolkit runs, as it tells every widget of them.
class CDragWatch
{
public:
    CDragWatch()
    {
        const GType widget = GTK_TYPE_WIDGET;
        m_begin = g_signal_lookup("drag-begin", widget);
        m_end = g_signal_lookup("drag-end", widget);
        m_beginHook = g_signal_add_emission_hook(m_begin, 0, &CDragWatch::Begins, this, nullptr);
        m_endHook = g_signal_add_emission_hook(m_end, 0, &CDragWatch::Ends, this, nullptr);
    }
    ~CDragWatch()
    {
        g_signal_remove_emission_hook(m_begin, m_beginHook);
        g_signal_remove_emission_hook(m_end, m_endHook);
    }
    CDragWatch(const CDragWatch&) = delete;
    CDragWatch& operator=(const CDragWatch&) = delete;

    int Running() const { return m_nRunning; }
    int Begun() const { return m_nBegun; }

private:
    static gboolean Begins(GSignalInvocationHint*, guint, const GValue*, gpointer watch)
    {
        ++static_cast<CDragWatch*>(watch)->m_nRunning;
        ++static_cast<CDragWatch*>(watch)->m_nBegun;
        return TRUE;
    }
    static gboolean Ends(GSignalInvocationHint*, guint, const GValue*, gpointer watch)
    {
        --static_cast<CDragWatch*>(watch)->m_nRunning;
        return TRUE;
    }
    guint m_begin = 0;
    guint m_end = 0;
    gulong m_beginHook = 0;
    gulong m_endHook = 0;
    int m_nRunning = 0;
    int m_nBegun = 0;
};

class BackupUnderLoop;

// A loop of the toolkit, started through the real pointer.
struct SNestedLoop
{
    const char* name;
    // Moves the pointer and presses what starts the loop; false when the
    // window shows nothing to press.
    bool (BackupUnderLoop::*start)();
    // A drag (ended by a release over the page) or a menu (ended by Esc).
    bool drag;
    // Whether the text is still edited under the loop (a click in the
    // object manager ends the edit first), and after it (a drop ends it).
    bool editedUnder;
    bool editGoesOn;
};

void PrintTo(const SNestedLoop& row, std::ostream* out)
{
    *out << row.name;
}

class BackupUnderLoop : public EditedTextSite, public ::testing::WithParamInterface<SNestedLoop>
{
public:
    // The real pointer at a point of the screen, once the server has it
    // there; false if it never has.
    bool PointerTo(const wxPoint& screen)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(screen);
        const bool there = WaitFor([&] { return wxGetMousePosition() == screen; }, 10000);
        FlushIdle();
        return there;
    }

    bool RightClickAt(const wxPoint& screen)
    {
        return PointerTo(screen) && walkclicks::ClickAtPointer(3);
    }

    bool EditorMenu()
    {
        CHtmlRichTextCtrl* editor = Canvas()->GetShownTextEditor();
        return editor && RightClickAt(editor->GetScreenRect().GetPosition() + wxPoint(30, 8));
    }

    bool CanvasMenu()
    {
        // The page beside the text, which stays edited.
        wxPoint page(520, 300);
        View()->DocToClient(page);
        return RightClickAt(Canvas()->ClientToScreen(page));
    }

    bool ObjectManagerMenu()
    {
        CObjectManagerDlg* manager = m_frame->GetObjectManager();
        // Shown as the View menu shows it.
        if (manager && !manager->IsShownOnScreen())
            Command(ID_VIEW_OBJECT_MANAGER);
        FlushIdle();
        if (!manager || !manager->IsShownOnScreen())
            return false;
        wxTreeCtrl* tree = manager->GetTree();
        const wxTreeItemId item = manager->FindItem(tree->GetRootItem(), Text());
        wxRect rect;
        if (!item.IsOk() || !tree->GetBoundingRect(item, rect, true))
            return false;
        return RightClickAt(tree->ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2)));
    }

    bool ToolbarOverflowMenu()
    {
        // A window too narrow for the format toolbar: its arrow offers the
        // tools it cannot show.
        wxAuiBriselToolBar* toolbar = m_frame->GetFormatToolBar();
        m_frame->Maximize(false);
        m_frame->SetSize(wxSize(560, 700));
        if (!WaitFor([&] { return !toolbar->OverflowArrow().IsEmpty(); }, 3000))
            return false;
        FlushIdle();
        const wxRect arrow = toolbar->OverflowArrow();
        return PointerTo(toolbar->ClientToScreen(wxPoint(arrow.x + arrow.width / 2, arrow.y + arrow.height / 2))) &&
               walkclicks::ClickAtPointer(1);
    }

    bool ToolboxDrag()
    {
        wxToolBox* toolbox = m_frame->GetToolBox();
        const int row = toolbox ? toolbox->GetRows().FindToolRow(ID_TOOL_TEXT) : -1;
        if (row < 0)
            return false;
        toolbox->ScrollToRow(size_t(row));
        FlushIdle();
        const wxRect rect = toolbox->GetItemRect(size_t(row));
        if (rect.IsEmpty())
            return false;
        const wxPoint start = toolbox->ClientToScreen(rect.GetPosition() + wxPoint(20, rect.height / 2));
        if (!PointerTo(start))
            return false;
        wxUIActionSimulator sim;
        sim.MouseDown();
        FlushIdle();
        // The first steps with the button held start the drag.
        for (int step = 1; step <= 3; ++step)
            sim.MouseMove(start + wxPoint(6 * step, 0));
        return true;
    }

    // Where the drag drops its kind: the page below the text.
    wxPoint DropPoint()
    {
        wxPoint page(120, 320);
        View()->DocToClient(page);
        return Canvas()->ClientToScreen(page);
    }
};

using L = BackupUnderLoop;
const SNestedLoop kLoops[] = {
    {"EditorContextMenu", &L::EditorMenu, false, true, true},
    {"CanvasContextMenu", &L::CanvasMenu, false, true, true},
    {"ObjectManagerContextMenu", &L::ObjectManagerMenu, false, false, false},
    {"FormatToolbarDropDown", &L::ToolbarOverflowMenu, false, true, true},
    {"DragFromTheToolbox", &L::ToolboxDrag, true, true, false},
};
} // namespace

TEST_P(BackupUnderLoop, WaitsUntilTheLoopHasReturnedAndLeavesTheEditAsItIs)
{
    const SNestedLoop& row = GetParam();
    testutil::CWindowManager manager;
    ASSERT_TRUE(manager.IsOk()) << manager.Log();
    m_frame->Raise();
    FlushIdle();
    CHtmlRichTextCtrl* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetInsertionPointEnd();
    Type(editor, kTyped);
    ASSERT_FALSE(HasFatalFailure());
    const long serial = Canvas()->GetTextEditorSerial();
    const wxString words = wxString(editedtext::kOpened) + kTyped;
    const wxString backup = BackupPath();
    ASSERT_FALSE(wxFileName::FileExists(backup));

    // Watches the loop from inside it: once the loop shows, the backup's
    // timer ticks fast; once the copy has fallen due under it (two ticks
    // after the period), what the loop left is looked at and the loop ends
    // as a user ends it.
    CDragWatch drags;
    enum class EStep
    {
        WaitingForTheLoop,
        Ticking,
        Done
    };
    EStep step = EStep::WaitingForTheLoop;
    int watchTurns = 0;
    bool writtenUnder = false;
    bool editorUnder = false;
    bool sawLoop = false;
    bool ranWhenDue = false;
    auto loopRuns = [&] { return row.drag ? drags.Running() > 0 : ShownMenuWindow() != 0; };

    // A menu ends as Escape ends it (its menu shell cancelled), from a timer
    // that falls due in the same turn of the menu's loop as the backup's
    // own real timer and the probe, in that order: the toolkit tells of the
    // menu's close, the backup's tick comes, and the probe looks, before
    // the menu's loop sees its menu closed and returns. The depth of the
    // toolkit's dispatch tells that they ran inside the menu's loop.
    int loopDepth = -1;
    bool closedByTimer = false;
    int ticksBetween = 0;
    bool probed = false;
    bool writtenBetween = false;
    wxTimer closer;
    wxTimer probe;
    closer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (GtkWidget* menu = ShownMenu())
        {
            gtk_menu_shell_cancel(GTK_MENU_SHELL(menu));
            closedByTimer = true;
        }
    });
    probe.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!closedByTimer || static_cast<int>(g_main_depth()) != loopDepth)
            return;
        probed = true;
        writtenBetween = wxFileName::FileExists(backup);
    });
    auto tickBetween = [&](wxTimerEvent& event) {
        event.Skip();
        wxTimer* timer = m_frame->GetBackupTimer();
        if (closedByTimer && !probed && timer && event.GetTimer().GetId() == timer->GetId() &&
            static_cast<int>(g_main_depth()) == loopDepth)
            ++ticksBetween;
    };
    m_frame->Bind(wxEVT_TIMER, tickBetween);
    auto endLoop = [&] {
        wxUIActionSimulator sim;
        if (row.drag)
        {
            const wxPoint drop = DropPoint();
            const wxPoint from = wxGetMousePosition();
            for (int i = 1; i <= 4; ++i)
                sim.MouseMove(from + (drop - from) * i / 4);
            sim.MouseUp();
            return;
        }
        // Started in this order, all three fall due by the loop's next turn.
        closer.StartOnce(1);
        if (wxTimer* timer = m_frame->GetBackupTimer())
            timer->Start(1);
        probe.StartOnce(1);
        wxMilliSleep(10);
    };
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ++watchTurns;
        if (step == EStep::WaitingForTheLoop && loopRuns())
        {
            sawLoop = true;
            loopDepth = static_cast<int>(g_main_depth());
            step = EStep::Ticking;
            StartFastBackupTimer();
        }
        else if (step == EStep::Ticking && BackupTicks() >= BackupPeriod() + 2)
        {
            step = EStep::Done;
            ranWhenDue = loopRuns();
            writtenUnder = wxFileName::FileExists(backup);
            editorUnder = !row.editedUnder ||
                          (Canvas()->GetTextEditorSerial() == serial && Canvas()->GetShownTextEditor() == editor);
            SaveScreen("backup-under-loops", wxString("under-") + row.name);
            endLoop();
        }
        // However the program behaves, the loop ends.
        if (watchTurns == 1500 && step != EStep::Done)
        {
            step = EStep::Done;
            endLoop();
        }
        // A menu the closer could not end is ended with the keyboard.
        if (!row.drag && step == EStep::Done && watchTurns % 100 == 0 && loopRuns())
        {
            wxUIActionSimulator sim;
            sim.Char(WXK_ESCAPE);
        }
    });
    watch.Start(20);
    ASSERT_TRUE((this->*row.start)()) << "the window offers nothing to start the loop with, or the pointer never got there";
    ASSERT_TRUE(WaitFor([&] { return step == EStep::Done && !loopRuns(); }, 45000)) << "the loop ran and ended";
    watch.Stop();
    m_frame->Unbind(wxEVT_TIMER, tickBetween);
    ASSERT_TRUE(sawLoop) << row.name << " did not run";
    // What is looked at under the loop is worth something only while it runs.
    ASSERT_TRUE(ranWhenDue) << row.name << " had ended before the copy fell due under it";
    EXPECT_FALSE(writtenUnder) << "the copy waits while the loop runs";
    EXPECT_TRUE(editorUnder) << "the edit under the loop is left as it is";
    if (!row.drag)
    {
        EXPECT_TRUE(closedByTimer) << "the menu was ended as Escape ends it";
        EXPECT_GT(ticksBetween, 0) << "the backup's timer fell due between the menu's close and its loop's return";
        EXPECT_TRUE(probed) << "the probe looked before the menu's loop returned";
        EXPECT_FALSE(writtenBetween) << "the copy waits until the menu's loop has returned";
    }

    // The loop returned: the copy is written at the next idle time, with
    // the words typed, and the project keeps its mark.
    ASSERT_TRUE(WaitFor([&] { return wxFileName::FileExists(backup); })) << "the copy is written after the loop";
    StopBackupTimer();
    EXPECT_TRUE(TextOfProjectFile(backup).Contains(words)) << TextOfProjectFile(backup);
    EXPECT_TRUE(Doc()->IsModified());
    testutil::SaveScreenshot(m_frame, "backup-under-loops", wxString("after-") + row.name);
    if (row.editGoesOn)
    {
        ASSERT_EQ(Canvas()->GetShownTextEditor(), editor) << "the edit goes on";
        EXPECT_EQ(Canvas()->GetTextEditorSerial(), serial);
        editor->SetInsertionPointEnd();
        Type(editor, " and more");
        ASSERT_FALSE(HasFatalFailure());
    }
    else
    {
        // The edit ended with the words typed (a drop put a new text on the
        // page).
        EXPECT_EQ(Canvas()->GetShownTextEditor(), nullptr);
        EXPECT_EQ(Page()->m_Page.m_arrObjects.size(), row.drag ? 2u : 1u);
        EXPECT_EQ(Text()->GetText(), words);
    }
    Key('S', wxMOD_CONTROL);
    ASSERT_TRUE(WaitFor([&] { return !Doc()->IsModified(); })) << "the save ran";
    EXPECT_TRUE(TextOfProjectFile(m_strPath).Contains(row.editGoesOn ? words + " and more" : words))
        << TextOfProjectFile(m_strPath);
}

INSTANTIATE_TEST_SUITE_P(Loops, BackupUnderLoop, ::testing::ValuesIn(kLoops),
                         [](const ::testing::TestParamInfo<SNestedLoop>& info) { return std::string(info.param.name); });
