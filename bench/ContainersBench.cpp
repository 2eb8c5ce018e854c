// Opening a page of N tab containers (each reading its page's jQuery UI
// theme) against opening a page of N plain layers, from the same kind of
// page record, the two taking turns in the same run; and publishing the
// HTML of one tab container holding 25 panels of C children against the same
// children laid out loose. The counter "ratio" is the containers' time over
// the layers' (the loose children's), "ratio_min" and "ratio_max" its range
// over the rounds; "us_per_object" should stay the same as N grows.
#include "app/AppSettings.h"
#include "app/BriselApp.h"
#include "core/PageBuffer.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/ContainerLayout.h"
#include "objects/jqueryui/WebjQueryTabs.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/mstream.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// Stores the page into a memory stream and returns its bytes as a vector. They are copied because
// the stream's buffer goes away with the stream on return.
std::vector<unsigned char> PageRecord(CBriselPage& page)
{
    wxMemoryOutputStream stream;
    page.Store(&stream);
    const wxStreamBuffer* buffer = stream.GetOutputStreamBuffer();
    const unsigned char* start = static_cast<const unsigned char*>(buffer->GetBufferStart());
    return std::vector<unsigned char>(start, start + stream.GetLength());
}

// A document with one page, wired by hand: the page points back to its document and item, and its
// theme is set before anything is added or loaded.
struct CBenchPage
{
    CBenchPage()
    {
        item = new CBriselPageItem;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_strTheme = "cupertino";
        item->m_Page.m_pUndoDoc = &doc;
        doc.m_arrPageItems.push_back(item);
    }
    CBriselDoc doc;
    CBriselPageItem* item = nullptr;
};

// Times one Load into a page built for this call, so objects from an earlier round can't pile up.
// Building the page, copying the record into the stream and tearing both down stay outside the two
// clock readings.
double LoadSeconds(const std::vector<unsigned char>& record)
{
    CBenchPage page;
    wxMemoryOutputStream snapshot;
    snapshot.Write(record.data(), record.size());
    const auto start = Clock::now();
    page.item->m_Page.Load(&snapshot);
    const auto end = Clock::now();
    benchmark::DoNotOptimize(page.item->m_Page.m_arrObjects.size());
    return std::chrono::duration<double>(end - start).count();
}

// The shipped themes in the run's own user folder, as start-up copies them.
void InstallThemes()
{
    // The benchmark below runs once per Arg in the same process; the flag keeps the later run from
    // making another folder and copying again.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    CBriselApp::SetUserDataFolder(MakeBenchHome());
    GetAppSettings().m_bCopyThemes = true;
    CBriselApp::CopyThemes();
}

void BM_OpenTabContainersAgainstLayers(benchmark::State& state)
{
    InstallThemes();
    const int count = static_cast<int>(state.range(0));
    std::vector<unsigned char> tabsRecord, layersRecord;
    {
        // Both source pages end with this block, so just their bytes remain when the timing
        // starts.
        CBenchPage tabs, layers;
        for (int i = 0; i < count; ++i)
        {
            // Ten to a row, with 10 pixels between neighbours: i = 23 falls in column 3, row 2, at
            // (280, 130).
            const wxRect rect(10 + (i % 10) * 90, 10 + (i / 10) * 60, 80, 50);
            tabs.doc.Add(tabs.item, new CWebjQueryTabs(rect));
            layers.doc.Add(layers.item, new CWebLayer(rect));
        }
        tabsRecord = PageRecord(tabs.item->m_Page);
        layersRecord = PageRecord(layers.item->m_Page);
    }
    // low starts far above and high below any expected ratio, so the first round sets both.
    double tabsTotal = 0, layersTotal = 0, low = 1e9, high = 0;
    for (auto _ : state)
    {
        const double t = LoadSeconds(tabsRecord);
        const double l = LoadSeconds(layersRecord);
        tabsTotal += t;
        layersTotal += l;
        low = std::min(low, t / l);
        high = std::max(high, t / l);
    }
    // A ratio of sums, so longer rounds weigh more: rounds of 4/2 and 9/3 give 13/5 = 2.6, not
    // their mean of 2.5.
    state.counters["ratio"] = tabsTotal / layersTotal;
    state.counters["ratio_min"] = low;
    state.counters["ratio_max"] = high;
    state.counters["ms_per_page"] = 1000.0 * tabsTotal / static_cast<double>(state.iterations());
    // 1.5 seconds over 3 iterations of 250 objects gives 2000.
    state.counters["us_per_object"] = 1e6 * tabsTotal / static_cast<double>(state.iterations()) / count;
}
BENCHMARK(BM_OpenTabContainersAgainstLayers)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// loose points at the very children the panels hold, so both sides write the same objects.
void BM_PublishPanelsAgainstLooseChildren(benchmark::State& state)
{
    const int perPanel = static_cast<int>(state.range(0));
    CBenchPage page;
    CWebjQueryTabs* tabs = new CWebjQueryTabs(wxRect(0, 0, 900, 900));
    page.doc.Add(page.item, tabs);
    tabs->SetPageCount(25);
    std::vector<CBriselObject*> loose;
    for (int panel = 0; panel < 25; ++panel)
    {
        // The panel is selected before its children are added, which spreads them over the 25
        // panels.
        tabs->SelectPage(panel);
        for (int c = 0; c < perPanel; ++c)
        {
            // Thirty to a row: c = 65 lands at (145, 130). Each panel repeats the same positions.
            CWebLayer* child = new CWebLayer(wxRect(20 + c % 30 * 25, 80 + c / 30 * 25, 20, 20));
            page.doc.Add(page.item, child);
            // The link is made from both sides, with ids read after doc.Add: the child names its
            // container and the container lists the child.
            child->m_nContainerID = tabs->m_nObjectID;
            tabs->AddObject(child->m_nObjectID);
            loose.push_back(child);
        }
    }
    double tabsTotal = 0, looseTotal = 0, low = 1e9, high = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        CPageBuffer out;
        tabs->WriteHTMLCode(out, false);
        // One reading ends the first span and starts the second. ToString comes after the last, so
        // it counts for neither.
        const auto middle = Clock::now();
        const wxString html = GetChildrenLayoutHTML(page.item, loose, wxPoint(0, 0));
        const auto end = Clock::now();
        benchmark::DoNotOptimize(out.ToString().length() + html.length());
        const double t = std::chrono::duration<double>(middle - start).count();
        const double l = std::chrono::duration<double>(end - middle).count();
        tabsTotal += t;
        looseTotal += l;
        low = std::min(low, t / l);
        high = std::max(high, t / l);
    }
    state.counters["ratio"] = tabsTotal / looseTotal;
    state.counters["ratio_min"] = low;
    state.counters["ratio_max"] = high;
    state.counters["us_per_object"] = 1e6 * tabsTotal / static_cast<double>(state.iterations()) / (25.0 * perPanel);
}
// 50 and 200 per panel make 1250 and 5000 children in all.
BENCHMARK(BM_PublishPanelsAgainstLooseChildren)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
