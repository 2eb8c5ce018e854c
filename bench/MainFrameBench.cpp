// The main window on a page of formatted texts, pictures and shapes. A selection change (the
// inspector's rows, the object manager's row and the status fields) and one
// idle pass are each reported as a ratio to one paint of the whole page in
// the same run; rebuilding the object manager's tree as a ratio to filling a
// plain tree control with as many items.
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "core/AllocatorSettings.h"
#include "frame/MainFrame.h"
#include "frame/ObjectManagerDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/text/WebText.h"

#include "BenchMain.h"
#include "tests/canvas/HandBuiltWindow.h"
#include "BenchTexts.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Taking the vector by value lets the sort leave the caller's samples in the order they were
// measured. An even count gives the upper of the two middle values: with 50 samples it is index
// 25, the 26th smallest. No samples give 0, which the ratios below test for before dividing.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Holds one open main window whose first page is filled with count objects. The manager is
// declared first and so is destroyed last, after the destructor's body has closed the window that
// was opened with it.
struct SWindow
{
    wxDocManager manager;
    CMainFrame* frame = nullptr;
    CBriselDoc* doc = nullptr;
    CBriselView* view = nullptr;
    CBriselPageItem* item = nullptr;
    std::vector<CBriselObject*> objects;
    wxBitmap buffer;

    explicit SWindow(int count)
    {
        // This sets frame, doc and view, so it has to come before every other use of them.
        testutil::OpenHandBuiltWindow(manager, wxSize(1400, 900), frame, doc, view);
        item = doc->m_arrPageItems.front();
        for (int i = 0; i < count; ++i)
        {
            CBriselObject* object = benchtexts::MakePageObject(i, benchtexts::PagePlace(i), benchtexts::PagePicture());
            doc->Add(item, object);
            // Kept in the order of creation, so that a benchmark can pick an object by its index
            // without searching the page.
            objects.push_back(object);
        }
        item->m_Page.m_sizePage = wxSize(2000, 3000);
        // Called once the objects and the page size are in place, so that the window first shows
        // the full page. The flush after it keeps left-over start-up work out of the first timed
        // step.
        frame->InitialUpdate(doc);
        Flush();
    }

    ~SWindow()
    {
        testutil::CloseHandBuiltWindow(frame, doc, view, nullptr);
        Flush();
    }

    // Handles the queued events first, then runs idle processing, so that idle work sees what
    // those events changed.
    static void Flush()
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    // Paints into a bitmap of the canvas's client size instead of onto the screen. The bitmap is
    // kept between calls and made anew only when that size changes, so its allocation normally
    // counts in the first paint alone.
    void Paint()
    {
        CBriselCanvas* canvas = frame->GetCanvas();
        const wxSize size = canvas->GetClientSize();
        if (!buffer.IsOk() || buffer.GetSize() != size)
            buffer = wxBitmap(size);
        wxMemoryDC dc(buffer);
        dc.SetBackground(*wxLIGHT_GREY_BRUSH);
        dc.Clear();
        canvas->DoPrepareDC(dc);
        view->OnDraw(&dc);
    }

    // Sends an idle event straight to the frame and returns when its handlers are done. Going
    // through the application, as Flush does, would also time the idle work of other windows.
    void IdlePass()
    {
        wxIdleEvent idle;
        frame->ProcessWindowEvent(idle);
    }
};

void BM_SelectionAndIdle(benchmark::State& state)
{
    SWindow window(int(state.range(0)));
    std::vector<double> paints, selections, idles;
    size_t next = 0;
    for (auto _ : state)
    {
        Clock::time_point start = Clock::now();
        window.Paint();
        paints.push_back(Seconds(start));

        // Steps of 37 make each selection a real change. With 2000 objects, the 50 iterations pick
        // the indexes 37, 74 and so on up to 1850, with no repeat. The count must not be zero,
        // because of the modulo.
        CBriselObject* object = window.objects[(next += 37) % window.objects.size()];
        start = Clock::now();
        window.frame->SelectObject(object, false);
        const double selection = Seconds(start);
        selections.push_back(selection);

        start = Clock::now();
        window.IdlePass();
        idles.push_back(Seconds(start));
        // Only the selection is reported as the benchmark's own time; the paint and the idle pass
        // appear in the counters alone.
        state.SetIterationTime(selection);
    }
    const double paint = Median(paints);
    state.counters["paint_median_ms"] = paint * 1000;
    state.counters["selection_median_ms"] = Median(selections) * 1000;
    state.counters["idle_median_ms"] = Median(idles) * 1000;
    state.counters["ratio_selection_to_paint"] = paint > 0 ? Median(selections) / paint : 0;
    state.counters["ratio_idle_to_paint"] = paint > 0 ? Median(idles) / paint : 0;
}

void BM_ObjectManagerRebuild(benchmark::State& state)
{
    const int count = int(state.range(0));
    SWindow window(count);
    // The object manager rebuilds only while its pane is shown.
    window.frame->GetAuiManager().GetPane("ObjectManager").Show();
    window.frame->GetAuiManager().Update();
    SWindow::Flush();
    // A child of the frame, so it is deleted along with the frame and needs no clean-up here.
    wxTreeCtrl* plain = new wxTreeCtrl(window.frame, wxID_ANY, wxPoint(0, 0), wxSize(200, 400));
    std::vector<double> rebuilds, baselines;
    for (auto _ : state)
    {
        Clock::time_point start = Clock::now();
        window.frame->RefreshObjectManager(true);
        const double rebuild = Seconds(start);
        rebuilds.push_back(rebuild);

        start = Clock::now();
        // Frozen while it is filled, so that the baseline doesn't pay for a redraw per item. The
        // tree ends up with count items under one root.
        plain->Freeze();
        plain->DeleteAllItems();
        const wxTreeItemId root = plain->AddRoot("page");
        for (int i = 0; i < count; ++i)
            plain->AppendItem(root, wxString::Format("Text%d", i + 1));
        plain->Thaw();
        baselines.push_back(Seconds(start));
        state.SetIterationTime(rebuild);
    }
    const double baseline = Median(baselines);
    state.counters["rebuild_median_ms"] = Median(rebuilds) * 1000;
    state.counters["plain_tree_median_ms"] = baseline * 1000;
    state.counters["ratio_rebuild_to_plain_tree"] = baseline > 0 ? Median(rebuilds) / baseline : 0;
}
} // namespace

BENCHMARK(BM_SelectionAndIdle)->Arg(2000)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectManagerRebuild)->Arg(2000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ApplyAllocatorSettings();
    // The window keeps its layout in a configuration of its own.
    const wxString home = MakeBenchHome();
    const int result = RunToolkitBenchmarks(argc, argv, [] { wxRemoveFile(benchtexts::PagePicture()); });
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
    return result;
}
