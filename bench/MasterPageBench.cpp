// A master page object showing a page of N objects, drawn on the canvas and
// published, against those N objects drawn and published on their own page,
// the two taking turns in the same run. The counter "ratio" is the master
// page object's time over the page's own, "ratio_min" and "ratio_max" its
// range over the rounds; what the object adds (the borrowing of the shown
// page, the nested layout) should stay a small part of it as N grows.
#include "core/PageBuffer.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/ContainerLayout.h"
#include "objects/master/WebEmbeddedPage.h"
#include "objects/master/WebInlineFrame.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/dcmemory.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

CBriselPageItem* AddPage(CBriselDoc& doc, const wxString& name, int id)
{
    auto* item = new CBriselPageItem;
    item->m_strName = name;
    item->m_nPageID = id;
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = name;
    doc.m_arrPageItems.push_back(item);
    return item;
}

void BM_MasterPageObjectAgainstItsPage(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CBriselDoc doc;
    CBriselPageItem* host = AddPage(doc, "index", 1);
    CBriselPageItem* shownPage = AddPage(doc, "header", 2);
    for (int i = 0; i < count; ++i)
    {
        auto* frame = new CWebInlineFrame(wxRect(10 + (i % 40) * 24, 10 + (i / 40) * 24, 20, 20));
        doc.Add(shownPage, frame);
        frame->m_strURL = "https://example.org/";
    }
    auto* shown = new CWebEmbeddedPage(wxRect(0, 0, 10, 10));
    doc.Add(host, shown);
    shown->m_strPage = "smartlink://page00002";
    wxBitmap bitmap(1000, 700, 24);
    double shownTotal = 0, ownTotal = 0, low = 1e9, high = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        {
            wxMemoryDC dc(bitmap);
            shown->Draw(&dc);
        }
        CPageBuffer out;
        shown->WriteHTMLCode(out, false);
        const wxString css = shown->GetCSS();
        const auto middle = Clock::now();
        {
            wxMemoryDC dc(bitmap);
            for (CBriselObject* object : shownPage->m_Page.m_arrObjects)
                object->Draw(&dc);
        }
        const wxString html = GetEmbeddedLayoutHTML(shownPage, shownPage->m_Page.m_arrObjects, wxPoint(0, 0));
        wxString ownCss;
        for (CBriselObject* object : shownPage->m_Page.m_arrObjects)
            ownCss += object->GetCSS();
        const auto end = Clock::now();
        benchmark::DoNotOptimize(out.ToString().length() + css.length() + html.length() + ownCss.length());
        const double s = std::chrono::duration<double>(middle - start).count();
        const double o = std::chrono::duration<double>(end - middle).count();
        shownTotal += s;
        ownTotal += o;
        low = std::min(low, s / o);
        high = std::max(high, s / o);
    }
    state.counters["ratio"] = shownTotal / ownTotal;
    state.counters["ratio_min"] = low;
    state.counters["ratio_max"] = high;
    state.counters["ms_per_round"] = 1000.0 * shownTotal / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MasterPageObjectAgainstItsPage)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
