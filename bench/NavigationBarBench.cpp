// Writing the pictures of 100 navigation bars of 8 buttons each (a normal
// and a hover picture per button, as a publish writes them), against
// encoding as many PNG files of the same size from a ready image, in the
// same run, the two taking turns: what rendering the buttons (the button
// image, the caption through a graphics context) adds to writing the files.
// The ratio is reported with its lowest and highest of the runs.
#include "core/FileHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/menu/MenuItemString.h"
#include "objects/menu/WebNavigationBar.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/filename.h>
#include <wx/image.h>

#include <algorithm>
#include <chrono>

namespace
{
const int kBars = 100;
const int kButtons = 8;

wxString MakeFolder()
{
    wxString error;
    const wxString folder = CreatePrivateTempFolder("brisel-bench-", &error);
    if (folder.empty())
        fprintf(stderr, "no temporary folder: %s\n", static_cast<const char*>(error.utf8_str()));
    return folder;
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_NavigationBarPictures(benchmark::State& state)
{
    CBriselDoc doc;
    auto* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_nPageID = 1;
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    doc.m_arrPageItems.push_back(item);
    std::vector<CWebNavigationBar*> bars;
    for (int b = 0; b < kBars; ++b)
    {
        auto* bar = new CWebNavigationBar(wxRect(0, 40 * b, 100, 30));
        doc.Add(item, bar);
        bar->m_strImageHover = "button02.gif";
        bar->m_nAnimation = b % 6;
        bar->m_arrItems.Clear();
        for (int i = 0; i < kButtons; ++i)
            bar->m_arrItems.Add(MenuItemString::Join(wxString::Format("Button %d", i + 1), "index.html", "", "", ""));
        bars.push_back(bar);
    }
    wxImage plain(100, 30);
    plain.InitAlpha();
    double barsTotal = 0, plainTotal = 0, lowest = 1e9, highest = 0;
    for (auto _ : state)
    {
        const wxString site = MakeFolder();
        auto start = std::chrono::steady_clock::now();
        for (CWebNavigationBar* bar : bars)
        {
            wxString folder = site;
            bar->CopyObjectSpecificFiles(folder, false);
        }
        const double barSeconds = Seconds(start);
        start = std::chrono::steady_clock::now();
        for (int n = 0; n < kBars * kButtons * 2; ++n)
            plain.SaveFile(wxFileName(site, wxString::Format("plain%d.png", n)).GetFullPath(), wxBITMAP_TYPE_PNG);
        const double plainSeconds = Seconds(start);
        wxFileName::Rmdir(site, wxPATH_RMDIR_RECURSIVE);
        state.SetIterationTime(barSeconds);
        barsTotal += barSeconds;
        plainTotal += plainSeconds;
        if (plainSeconds > 0)
        {
            lowest = std::min(lowest, barSeconds / plainSeconds);
            highest = std::max(highest, barSeconds / plainSeconds);
        }
    }
    state.counters["ratio_to_plain_png"] = plainTotal > 0 ? barsTotal / plainTotal : 0;
    state.counters["ratio_lowest"] = lowest;
    state.counters["ratio_highest"] = highest;
    state.counters["plain_ms"] = 1000 * plainTotal / static_cast<double>(state.iterations());
}
} // namespace

BENCHMARK(BM_NavigationBarPictures)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
