// Dragging a selection on a busy page in the main window, as a user drags:
// the program's main window with its rulers and panes, a page of formatted
// texts (two paragraphs with bold, italic, a link and two fonts), images and
// boxes, 20 of them selected, moved by 300 motions of the real
// pointer (the display's test extension), one every 16.7 ms as a mouse
// reports them. A frame is the work the program does for one motion: the
// motion's handling and every paint of any window of the main window until
// the next motion (the canvas, the rulers, and what the toolkit's own
// scroll bars make the canvas repaint). Its median and 99th percentile are
// reported beside one paint of the whole canvas window with nothing
// selected, measured in the same run. The canvas's paints in the second
// after the drag ends, the pointer still, show what repaints on its own.
// Hovering (motion without the button) is timed on the large page and on
// one a tenth its size. A modal dialog opened over the main window and
// closed again makes the toolkit paint the main window anew twice; the
// time the canvas's paints take then is reported beside one paint of the
// whole canvas window, and the wait from the dialog's end until the canvas
// has painted again. Every object of the large page moved by an arrow key,
// and the move undone, are timed to the canvas's last paint; so are a paste
// of a copy of every twentieth object, or of every object, and its undo.
#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "canvas/RulerWindow.h"
#include "commands/CommandIds.h"
#include "core/AllocatorSettings.h"
#include "frame/MainFrame.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "objects/BriselObject.h"
#include "objects/image/WebImage.h"
#include "objects/text/TextPicture.h"
#include "objects/text/WebText.h"

#include "BenchMain.h"
#include "BenchTexts.h"
#include "CanvasTiming.h"
#include "tests/canvas/HandBuiltWindow.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dc.h>
#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <chrono>
#include <vector>

namespace
{
using canvastiming::Clock;
using canvastiming::RunFor;
using canvastiming::RunUntil;
using canvastiming::Seconds;

// The work of the program's handlers of motions and paints, counted as the
// toolkit calls them (a paint inside a motion's handling counts once).
struct SWork
{
    bool counting = false;
    int depth = 0;
    double busy = 0;       // seconds in the handlers since the last reset
    int paints = 0;        // paint handlers run since the last reset
    int canvasPaints = 0;  // of them, the canvas's
    long motions = 0;      // motions the canvas handled, never reset
    double canvasBusy = 0; // seconds in the canvas's paint handler since the last reset
    Clock::time_point canvasPainted; // when the canvas's last paint handler ended
    Clock::time_point painted;       // when any window's last paint handler ended
    const wxWindow* canvas = nullptr;

    void Reset()
    {
        busy = 0;
        canvasBusy = 0;
        paints = canvasPaints = 0;
    }
};
SWork g_work;

class CTimingApp : public wxApp
{
public:
    void HandleEvent(wxEvtHandler* handler, wxEventFunction func, wxEvent& event) const override
    {
        const wxEventType type = event.GetEventType();
        if (!g_work.counting || (type != wxEVT_PAINT && type != wxEVT_MOTION))
        {
            wxApp::HandleEvent(handler, func, event);
            return;
        }
        if (type == wxEVT_MOTION && event.GetEventObject() == g_work.canvas)
            ++g_work.motions;
        if (type == wxEVT_PAINT)
        {
            ++g_work.paints;
            if (event.GetEventObject() == g_work.canvas)
                ++g_work.canvasPaints;
        }
        const bool canvasPaint = type == wxEVT_PAINT && event.GetEventObject() == g_work.canvas;
        if (g_work.depth++ > 0)
        {
            const Clock::time_point start = Clock::now();
            wxApp::HandleEvent(handler, func, event);
            if (type == wxEVT_PAINT)
                g_work.painted = Clock::now();
            if (canvasPaint)
            {
                g_work.canvasBusy += Seconds(start);
                g_work.canvasPainted = Clock::now();
            }
            --g_work.depth;
            return;
        }
        const Clock::time_point start = Clock::now();
        wxApp::HandleEvent(handler, func, event);
        g_work.busy += Seconds(start);
        if (type == wxEVT_PAINT)
            g_work.painted = Clock::now();
        if (canvasPaint)
        {
            g_work.canvasBusy += Seconds(start);
            g_work.canvasPainted = Clock::now();
        }
        --g_work.depth;
    }
};

struct SWindow
{
    wxDocManager manager;
    CMainFrame* frame = nullptr;
    CBriselCanvas* canvas = nullptr;
    CBriselDoc* doc = nullptr;
    CBriselView* view = nullptr;
    CBriselPageItem* item = nullptr;

    SWindow(int count, const wxString& picture)
    {
        testutil::OpenHandBuiltWindow(manager, wxSize(1280, 1000), frame, doc, view);
        item = doc->m_arrPageItems.front();
        // Objects spread over a page of about 2000 x 3000 pixels.
        for (int i = 0; i < count; ++i)
        {
            CBriselObject* object = benchtexts::MakePageObject(i, benchtexts::PagePlace(i), picture);
            doc->Add(item, object);
        }
        item->m_Page.m_sizePage = wxSize(2000, 3000);
        frame->InitialUpdate(doc);
        canvas = frame->GetCanvas();
        g_work.canvas = canvas;
        frame->Raise();
        // The window is mapped, laid out and painted before anything is timed.
        RunFor(1.0);
    }

    ~SWindow()
    {
        g_work.canvas = nullptr;
        testutil::CloseHandBuiltWindow(frame, doc, view, canvas);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    bool RulersShown() const
    {
        CRulerWindow* h = frame->GetHorizontalRuler();
        CRulerWindow* v = frame->GetVerticalRuler();
        return h && v && h->IsShownOnScreen() && v->IsShownOnScreen();
    }
};

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1) + 0.5));
    return values[index];
}

// One motion of a mouse reported at 60 Hz.
constexpr double MotionInterval = 1.0 / 60;

void BM_DragSelection(benchmark::State& state)
{
    SWindow window(static_cast<int>(state.range(0)), benchtexts::PagePicture());
    if (!window.RulersShown())
    {
        state.SkipWithError("the main window shows no rulers");
        return;
    }
    // The zoom the page is shown at (at 33 % the canvas draws in cells of
    // the page's own grid, and the whole page is in the window).
    window.view->SetZoomLevel(static_cast<int>(state.range(1)));
    RunFor(0.2);
    wxUIActionSimulator sim;
    std::vector<double> frames, fulls;
    double paintsAfter = 0;
    long motions = 0;
    for (auto _ : state)
    {
        // Baseline: the whole canvas window repainted with nothing selected.
        window.view->Select(nullptr, false);
        RunFor(0.2);
        for (int i = 0; i < 30; ++i)
        {
            const Clock::time_point start = Clock::now();
            window.canvas->Refresh();
            window.canvas->Update();
            fulls.push_back(Seconds(start));
        }
        // The 20 topmost objects near the top left selected, within what
        // the window shows at this zoom.
        const std::vector<CBriselObject*>& objects = window.item->m_Page.m_arrObjects;
        wxRect shown(wxPoint(0, 0), window.canvas->GetClientSize());
        window.view->ClientToDoc(shown);
        const int right = std::min(700, shown.GetRight() - 40), bottom = std::min(500, shown.GetBottom() - 40);
        std::vector<size_t> chosen;
        for (size_t i = objects.size(); i-- > 0 && chosen.size() < 20;)
        {
            const wxRect& r = objects[i]->m_rect;
            if (r.GetLeft() > 100 && r.GetRight() < right && r.GetTop() > 100 && r.GetBottom() < bottom)
            {
                window.view->Select(objects[i], !chosen.empty());
                chosen.push_back(i);
            }
        }
        RunFor(0.2);
        // The drag starts on a selected object where no object above it
        // lies: a press on an unselected object would select it alone.
        wxPoint point;
        bool found = false;
        for (size_t k = 0; k < chosen.size() && !found; ++k)
        {
            const wxRect r = objects[chosen[k]]->m_rect;
            for (int y = r.y + 4; y < r.GetBottom() - 3 && !found; y += 3)
                for (int x = r.x + 4; x < r.GetRight() - 3 && !found; x += 3)
                {
                    const wxRect around(x - 4, y - 4, 9, 9);
                    bool covered = false;
                    for (size_t j = chosen[k] + 1; j < objects.size() && !covered; ++j)
                        covered = objects[j]->m_rect.Intersects(around);
                    if (!covered)
                    {
                        point = wxPoint(x, y);
                        found = true;
                    }
                }
        }
        if (!found)
        {
            state.SkipWithError("no selected object lies uncovered");
            return;
        }
        std::vector<wxRect> placed;
        for (size_t i : chosen)
            placed.push_back(objects[i]->m_rect);
        window.view->DocToClient(point);
        wxPoint screen = window.canvas->ClientToScreen(point);
        sim.MouseMove(screen);
        if (!RunUntil([&] { return wxGetMousePosition() == screen; }))
        {
            state.SkipWithError("the pointer did not move");
            return;
        }
        RunFor(0.2);
        sim.MouseDown();
        if (!RunUntil([&] { return window.view->m_bMouseDown; }))
        {
            state.SkipWithError("the press did not reach the canvas");
            return;
        }
        RunFor(0.1);
        g_work.counting = true;
        const auto positions = [&window] {
            long long sum = 0;
            for (CBriselObject* object : window.item->m_Page.m_arrObjects)
                sum += object->m_rect.x * 3 + object->m_rect.y;
            return sum;
        };
        const long long startAt = positions();
        double total = 0;
        for (int i = 0; i < 300; ++i)
        {
            screen += wxPoint(i % 2, 1);
            g_work.Reset();
            const Clock::time_point sent = Clock::now();
            sim.MouseMove(screen);
            RunUntil([&] { return wxGetMousePosition() == screen; });
            // The rest of the motion's interval: its paints and what else
            // the toolkit asks the window to repaint meanwhile.
            RunFor(std::max(0.0, MotionInterval - Seconds(sent)));
            frames.push_back(g_work.busy);
            total += g_work.busy;
            ++motions;
        }
        g_work.counting = false;
        sim.MouseUp();
        RunUntil([&] { return !window.view->m_bMouseDown; });
        if (positions() == startAt)
        {
            fprintf(stderr, "motions handled by the canvas: %ld\n", g_work.motions);
            state.SkipWithError("the drag moved nothing");
            return;
        }
        for (size_t k = 0; k < chosen.size(); ++k)
            if (objects[chosen[k]]->m_rect == placed[k])
            {
                state.SkipWithError("the drag did not move every selected object");
                return;
            }
        // The pointer stays still: what paints now paints on its own.
        RunFor(0.1);
        g_work.Reset();
        g_work.counting = true;
        RunFor(1.0);
        g_work.counting = false;
        paintsAfter += g_work.canvasPaints;
        state.SetIterationTime(total);
        // The page goes back to how it was, unmeasured.
        wxCommandEvent command(wxEVT_MENU);
        window.canvas->OnUndo(command);
        RunFor(0.2);
    }
    const double frameMedian = Percentile(frames, 0.5) * 1000;
    const double fullMedian = Percentile(fulls, 0.5) * 1000;
    state.counters["frame_median_ms"] = frameMedian;
    state.counters["frame_p99_ms"] = Percentile(frames, 0.99) * 1000;
    state.counters["frame_max_ms"] = Percentile(frames, 1.0) * 1000;
    state.counters["full_paint_median_ms"] = fullMedian;
    state.counters["median_ratio_frame_to_full"] = fullMedian > 0 ? frameMedian / fullMedian : 0;
    state.counters["canvas_paints_second_after"] = state.iterations() ? paintsAfter / state.iterations() : 0;
    state.counters["motions"] = double(motions);
}

void BM_Hover(benchmark::State& state)
{
    SWindow window(static_cast<int>(state.range(0)), benchtexts::PagePicture());
    window.view->Select(window.item->m_Page.m_arrObjects.front(), false);
    RunFor(0.2);
    double total = 0;
    long moves = 0;
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < 200; ++i)
        {
            wxMouseEvent e(wxEVT_MOTION);
            e.SetPosition(wxPoint(100 + i * 3, 80 + i * 2));
            window.canvas->ProcessWindowEvent(e);
        }
        const double s = Seconds(start);
        total += s;
        moves += 200;
        state.SetIterationTime(s);
        // What the motions damaged is repainted between rounds, unmeasured.
        window.canvas->Update();
    }
    state.counters["hover_us_per_move"] = moves ? total / moves * 1e6 : 0;
}

void BM_DialogOver(benchmark::State& state)
{
    SWindow window(static_cast<int>(state.range(0)), benchtexts::PagePicture());
    std::vector<double> fulls, cycles, redrawn;
    double pageDraws = 0, canvasPaints = 0;
    for (auto _ : state)
    {
        // Baseline: the whole canvas window repainted from the page.
        for (int i = 0; i < 10; ++i)
        {
            const Clock::time_point start = Clock::now();
            window.canvas->Refresh();
            window.canvas->Update();
            fulls.push_back(Seconds(start));
        }
        RunFor(0.3);
        // Of the size of the publish dialog, in the middle of the canvas.
        wxDialog dialog(window.frame, wxID_ANY, "Over the main window", wxDefaultPosition, wxSize(512, 368));
        new wxButton(&dialog, wxID_OK, "OK", wxPoint(20, 20));
        const wxRect canvasOnScreen = window.canvas->GetScreenRect();
        dialog.Move(canvasOnScreen.x + (canvasOnScreen.width - 512) / 2, canvasOnScreen.y + (canvasOnScreen.height - 368) / 2);
        // The dialog closes once it is on the screen and the main window has
        // had time to paint under it.
        wxTimer timer(&dialog);
        const Clock::time_point opened = Clock::now();
        dialog.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if ((dialog.IsShownOnScreen() && Seconds(opened) > 0.3) || Seconds(opened) > 3)
                dialog.EndModal(wxID_OK);
        });
        const long drawsBefore = window.canvas->GetPageDrawCount();
        g_work.Reset();
        g_work.counting = true;
        timer.Start(10);
        dialog.ShowModal();
        timer.Stop();
        const Clock::time_point closed = Clock::now();
        const int paintsAtClose = g_work.canvasPaints;
        const bool painted = RunUntil([&] { return g_work.canvasPaints > paintsAtClose; }, 1.0);
        if (painted)
            redrawn.push_back(std::chrono::duration<double>(g_work.canvasPainted - closed).count());
        RunFor(0.3);
        g_work.counting = false;
        cycles.push_back(g_work.canvasBusy);
        canvasPaints += g_work.canvasPaints;
        pageDraws += double(window.canvas->GetPageDrawCount() - drawsBefore);
        state.SetIterationTime(std::max(1e-6, g_work.canvasBusy));
    }
    const double fullMedian = Percentile(fulls, 0.5) * 1000;
    const double cycleMedian = Percentile(cycles, 0.5) * 1000;
    const double n = state.iterations() ? double(state.iterations()) : 1;
    state.counters["full_paint_median_ms"] = fullMedian;
    state.counters["dialog_canvas_paint_ms"] = cycleMedian;
    state.counters["ratio_dialog_to_full"] = fullMedian > 0 ? cycleMedian / fullMedian : 0;
    state.counters["close_to_canvas_painted_ms"] = Percentile(redrawn, 0.5) * 1000;
    state.counters["canvas_paints_per_dialog"] = canvasPaints / n;
    state.counters["page_draws_per_dialog"] = pageDraws / n;
}
// The seconds from start until the canvas's last paint of what a change
// damaged, once no more repaint is pending.
double SecondsToCanvasPainted(Clock::time_point start)
{
    g_work.Reset();
    g_work.canvasPainted = start;
    g_work.counting = true;
    RunUntil([] { return g_work.canvasPaints > 0; }, 5);
    RunFor(0.1);
    g_work.counting = false;
    return std::chrono::duration<double>(g_work.canvasPainted - start).count();
}

// Runs act and answers the seconds from its start until the window's last
// paint, once the canvas painted and no paint followed for a fifth of a
// second. The paints counted stay in g_work.
double SecondsToWindowPainted(const std::function<void()>& act)
{
    g_work.Reset();
    g_work.counting = true;
    const Clock::time_point start = Clock::now();
    g_work.painted = start;
    act();
    RunUntil([] { return g_work.canvasPaints > 0; }, 5);
    RunFor(0.2);
    g_work.counting = false;
    return std::chrono::duration<double>(g_work.painted - start).count();
}

// The toolbox's pane hidden and shown again by its toolbar button (the View
// menu's item does the same), beside the page: each from the command until
// the window's last paint, the canvas widened and narrowed again.
void BM_TogglePane(benchmark::State& state)
{
    SWindow window(static_cast<int>(state.range(0)), benchtexts::PagePicture());
    if (!window.frame->GetAuiManager().GetPane("ToolBox").IsShown())
    {
        state.SkipWithError("the toolbox is not shown");
        return;
    }
    std::vector<double> hides, shows;
    for (auto _ : state)
    {
        double both = 0;
        for (std::vector<double>* times : {&hides, &shows})
        {
            const int width = window.canvas->GetSize().x;
            const double seconds = SecondsToWindowPainted([&window] {
                wxCommandEvent command(wxEVT_MENU, ID_VIEW_TOOLBOX);
                window.frame->GetEventHandler()->ProcessEvent(command);
            });
            if (window.canvas->GetSize().x == width)
            {
                state.SkipWithError("the canvas kept its width");
                return;
            }
            times->push_back(seconds);
            both += times->back();
            RunFor(0.3);
        }
        state.SetIterationTime(both);
    }
    state.counters["hide_median_ms"] = Percentile(hides, 0.5) * 1000;
    state.counters["show_median_ms"] = Percentile(shows, 0.5) * 1000;
    state.counters["show_max_ms"] = Percentile(shows, 1.0) * 1000;
}

// A picture selected after a text on the page, and the text again, as a
// click on each selects it: each swaps the text-format toolbar for the
// picture toolbar or back and fills the inspector with the object's rows,
// timed from the selection until the window's last paint.
void BM_SwitchToolbar(benchmark::State& state)
{
    SWindow window(static_cast<int>(state.range(0)), benchtexts::PagePicture());
    CBriselObject* text = nullptr;
    CBriselObject* picture = nullptr;
    for (CBriselObject* object : window.item->m_Page.m_arrObjects)
    {
        if (!text && wxDynamicCast(object, CWebText))
            text = object;
        if (!picture && object->ShowsPictureToolbar())
            picture = object;
    }
    if (!text || !picture)
    {
        state.SkipWithError("the page holds no text or no picture");
        return;
    }
    window.view->SelectExactly(text);
    RunFor(0.3);
    wxAuiManager& manager = window.frame->GetAuiManager();
    std::vector<double> times;
    int canvasPaints = 0;
    for (auto _ : state)
    {
        double both = 0;
        for (CBriselObject* selected : {picture, text})
        {
            const double seconds = SecondsToWindowPainted([&] { window.view->SelectExactly(selected); });
            if (manager.GetPane("ToolbarImage").IsShown() != (selected == picture))
            {
                state.SkipWithError("the toolbars were not swapped");
                return;
            }
            canvasPaints += g_work.canvasPaints;
            times.push_back(seconds);
            both += times.back();
            RunFor(0.2);
        }
        state.SetIterationTime(both);
    }
    state.counters["swap_median_ms"] = Percentile(times, 0.5) * 1000;
    state.counters["swap_max_ms"] = Percentile(times, 1.0) * 1000;
    state.counters["canvas_paints_per_swap"] = times.empty() ? 0 : canvasPaints / double(times.size());
}

// Every object of the page selected and moved by one press of an arrow key,
// then the move undone by the Undo command: each from the key press or the
// command until the canvas's last paint of what changed.
void BM_ArrowKeyMove(benchmark::State& state)
{
    SWindow window(static_cast<int>(state.range(0)), benchtexts::PagePicture());
    // An undo makes the page's objects anew, unselected.
    const auto selectAll = [&window] {
        window.view->Select(nullptr, false);
        for (CBriselObject* object : window.item->m_Page.m_arrObjects)
            window.view->Select(object, true);
        RunFor(0.3);
    };
    window.canvas->SetFocus();
    std::vector<double> moves, undos, handlings;
    for (auto _ : state)
    {
        selectAll();
        const int x = window.item->m_Page.m_arrObjects.front()->m_rect.x;
        Clock::time_point start = Clock::now();
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = WXK_RIGHT;
        key.SetEventObject(window.canvas);
        window.canvas->ProcessWindowEvent(key);
        handlings.push_back(Seconds(start));
        moves.push_back(SecondsToCanvasPainted(start));
        if (window.item->m_Page.m_arrObjects.front()->m_rect.x == x)
        {
            state.SkipWithError("the arrow key moved nothing");
            return;
        }
        start = Clock::now();
        wxCommandEvent command(wxEVT_MENU);
        window.canvas->OnUndo(command);
        undos.push_back(SecondsToCanvasPainted(start));
        if (window.item->m_Page.m_arrObjects.front()->m_rect.x != x)
        {
            state.SkipWithError("the move was not undone");
            return;
        }
        state.SetIterationTime(moves.back());
    }
    state.counters["move_to_paint_median_ms"] = Percentile(moves, 0.5) * 1000;
    state.counters["key_handling_median_ms"] = Percentile(handlings, 0.5) * 1000;
    state.counters["move_to_paint_max_ms"] = Percentile(moves, 1.0) * 1000;
    state.counters["undo_to_paint_median_ms"] = Percentile(undos, 0.5) * 1000;
    state.counters["undo_to_paint_max_ms"] = Percentile(undos, 1.0) * 1000;
}
// A copy of every object, or of every twentieth object, of the page pasted
// by the Paste command, then the paste undone by the Undo command: each from
// the command until the canvas's last paint of what changed. The user looks
// at the pasted objects before reaching for Undo, and at the page again
// before the next paste.
void BM_PasteObjects(benchmark::State& state)
{
    SWindow window(static_cast<int>(state.range(0)), benchtexts::PagePicture());
    const std::vector<CBriselObject*> objects = window.item->m_Page.m_arrObjects;
    const size_t every = static_cast<size_t>(state.range(1));
    window.canvas->SetFocus();
    window.view->Select(nullptr, false);
    for (size_t i = 0; i < objects.size(); i += every)
        window.view->Select(objects[i], true);
    const size_t copied = window.view->GetSelection().size();
    wxCommandEvent command(wxEVT_MENU);
    window.canvas->OnCopy(command);
    RunFor(0.3);
    std::vector<double> pastes, undos;
    long picturesMade = 0;
    for (auto _ : state)
    {
        const long made = CTextPicture::MadeCount();
        Clock::time_point start = Clock::now();
        window.canvas->OnPaste(command);
        pastes.push_back(SecondsToCanvasPainted(start));
        picturesMade += CTextPicture::MadeCount() - made;
        state.SetIterationTime(pastes.back());
        if (window.view->GetSelection().size() != copied)
        {
            state.SkipWithError("the paste did not select every copied object");
            return;
        }
        RunFor(0.3);
        start = Clock::now();
        window.canvas->OnUndo(command);
        undos.push_back(SecondsToCanvasPainted(start));
        if (window.item->m_Page.m_arrObjects.size() != objects.size())
        {
            state.SkipWithError("the paste was not undone");
            return;
        }
        RunFor(0.3);
    }
    state.counters["objects_pasted"] = static_cast<double>(copied);
    // Texts the paste's paint drew into pictures of their own.
    state.counters["pictures_made_per_paste"] =
        state.iterations() ? double(picturesMade) / double(state.iterations()) : 0;
    state.counters["paste_median_ms"] = Percentile(pastes, 0.5) * 1000;
    state.counters["paste_max_ms"] = Percentile(pastes, 1.0) * 1000;
    state.counters["undo_median_ms"] = Percentile(undos, 0.5) * 1000;
    state.counters["undo_max_ms"] = Percentile(undos, 1.0) * 1000;
}
} // namespace

BENCHMARK(BM_DragSelection)->Args({2000, 100})->Args({10000, 100})->Args({10000, 33})->Args({10000, 66})->Args({10000, 75})->Args({10000, 110})->Args({10000, 175})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hover)->Arg(200)->Arg(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArrowKeyMove)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TogglePane)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchToolbar)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteObjects)->Args({10000, 20})->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteObjects)->Args({10000, 1})->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DialogOver)->Arg(10000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ApplyAllocatorSettings();
    // The window keeps its layout in a configuration of its own.
    const wxString home = MakeBenchHome();
    wxSetEnv("GDK_BACKEND", "x11");
    wxApp::SetInstance(new CTimingApp);
    if (!wxEntryStart(argc, argv))
        return 2;
    wxInitAllImageHandlers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxRemoveFile(benchtexts::PagePicture());
    wxEntryCleanup();
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
