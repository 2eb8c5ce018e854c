// A zoom chosen over a large page in the main window, with its rulers and
// panes, as a designer meets it: the home page of the shipped Restaurant
// template with its objects doubled eleven times (Select All, Copy, Paste:
// 8,192 objects), then each zoom of the View menu, and zooms
// Ctrl and the wheel reach, chosen in turn from 100 %. A step is the
// program's time in its handlers from the command until the canvas has
// painted the window ("zoom_ms"), against the same window painted anew at
// 100 % in the same round ("paint_100_ms"); "ratio" the one over the other.
#include "commands/CommandIds.h"
#include "model/BriselPageItem.h"

#include "CanvasTiming.h"

#include <benchmark/benchmark.h>

#include <wx/filename.h>

#include <vector>

namespace
{
using namespace canvastiming;

// The shipped Restaurant template in the build's resources.
wxString RestaurantTemplate()
{
    wxString resources;
    if (!wxGetEnv("BRISEL_RESOURCES_DIR", &resources))
        resources = wxString(BRISEL_BENCH_RESOURCES_DIR);
    return wxFileName(resources + "/templates/Business", "Restaurant.brst").GetFullPath();
}

// The command of the View menu (or the canvas's) as the frame takes it.
void Command(SWindow& window, int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    window.frame->ProcessWindowEvent(command);
}

// The work of one step, the canvas painted to the end.
template <class Step> double Timed(SWindow& window, Step step)
{
    Work().busy = 0;
    Work().counting = true;
    step();
    window.canvas->Update();
    Work().counting = false;
    return Work().busy;
}

void BM_ZoomDoubledPage(benchmark::State& state)
{
    const int zoom = static_cast<int>(state.range(0));
    const wxString file = RestaurantTemplate();
    if (!wxFileName::FileExists(file))
    {
        state.SkipWithError("the Restaurant template is missing");
        return;
    }
    SWindow window([&](SWindow& w) {
        if (!w.doc->LoadFromTemplate(file))
            return;
        for (CBriselPageItem* item : w.doc->m_arrPageItems)
            if (item->m_strName == "index")
                w.item = item;
    });
    if (!window.item || window.item->m_strName != "index")
    {
        state.SkipWithError("the template has no home page");
        return;
    }
    window.view->SetCurrentPageItem(window.item);
    RunFor(0.5);
    for (int i = 0; i < 11; ++i)
    {
        Command(window, wxID_SELECTALL);
        Command(window, wxID_COPY);
        Command(window, wxID_PASTE);
        RunFor(0.05);
    }
    window.view->Select(nullptr, false);
    RunFor(0.5);
    // The View menu's zoom entries; a zoom it does not offer is reached as
    // Ctrl and the wheel reach it.
    int id = 0;
    switch (zoom)
    {
    case 33: id = ID_VIEW_ZOOM_33; break;
    case 50: id = ID_VIEW_ZOOM_50; break;
    case 66: id = ID_VIEW_ZOOM_66; break;
    case 75: id = ID_VIEW_ZOOM_75; break;
    case 100: id = ID_VIEW_ZOOM_100; break;
    case 175: id = ID_VIEW_ZOOM_175; break;
    default: break;
    }
    std::vector<double> zooms, wholes;
    for (auto _ : state)
    {
        Command(window, ID_VIEW_ZOOM_100);
        window.canvas->Update();
        RunFor(0.2);
        wholes.push_back(Timed(window, [&] { window.canvas->Refresh(); }));
        const double took = Timed(window, [&] {
            if (id != 0)
                Command(window, id);
            else
                window.view->SetZoomLevel(zoom);
        });
        zooms.push_back(took);
        state.SetIterationTime(took);
        RunFor(0.2);
    }
    state.counters["objects"] = static_cast<double>(window.item->m_Page.m_arrObjects.size());
    state.counters["zoom_ms"] = Median(zooms) * 1000;
    state.counters["paint_100_ms"] = Median(wholes) * 1000;
    state.counters["ratio"] = Median(wholes) > 0 ? Median(zooms) / Median(wholes) : 0;
}
} // namespace

BENCHMARK(BM_ZoomDoubledPage)
    ->Arg(33)
    ->Arg(50)
    ->Arg(66)
    ->Arg(75)
    ->Arg(110)
    ->Arg(175)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
