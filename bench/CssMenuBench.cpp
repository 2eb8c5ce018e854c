// Repainting a CSS menu of 10 buttons with a blurred box shadow, against the
// same menu without a shadow, in the same run, the two taking turns, each
// into a memory device context as the canvas paints: what the shadow adds
// to a repaint (the shadow picture is built once for the buttons' size and
// then only copied). The ratio is reported with its lowest and highest of
// the runs, and the shadowed repaint's time.
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/menu/MenuItemString.h"
#include "objects/menu/WebCssMenu.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <chrono>

namespace
{
const int kButtons = 10;
const int kRepaints = 50;

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

CWebCssMenu* AddMenu(CBriselDoc& doc, CBriselPageItem* item, bool shadow)
{
    auto* menu = new CWebCssMenu(wxRect(10, 10, kButtons * 84 + 20, 40));
    doc.Add(item, menu);
    menu->m_arrItems.Clear();
    for (int i = 0; i < kButtons; ++i)
        menu->m_arrItems.Add(MenuItemString::Join(wxString::Format("Button %d", i + 1), "index.html", "", "", ""));
    menu->m_nBorderRadius = 4;
    if (shadow)
    {
        menu->m_nShadowBlur = 6;
        menu->m_nShadowOffsetX = 3;
        menu->m_nShadowOffsetY = 3;
        menu->m_colShadow = *wxBLACK;
    }
    return menu;
}

void Repaint(CWebCssMenu* menu, wxBitmap& bitmap)
{
    for (int n = 0; n < kRepaints; ++n)
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        menu->Draw(&dc);
    }
}

void BM_CssMenuShadowRepaint(benchmark::State& state)
{
    CBriselDoc doc;
    auto* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_nPageID = 1;
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    doc.m_arrPageItems.push_back(item);
    CWebCssMenu* shadowed = AddMenu(doc, item, true);
    CWebCssMenu* plain = AddMenu(doc, item, false);
    wxBitmap bitmap(kButtons * 84 + 60, 80);
    double shadowTotal = 0, plainTotal = 0, lowest = 1e9, highest = 0;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        Repaint(shadowed, bitmap);
        const double shadowSeconds = Seconds(start);
        start = std::chrono::steady_clock::now();
        Repaint(plain, bitmap);
        const double plainSeconds = Seconds(start);
        state.SetIterationTime(shadowSeconds);
        shadowTotal += shadowSeconds;
        plainTotal += plainSeconds;
        if (plainSeconds > 0)
        {
            lowest = std::min(lowest, shadowSeconds / plainSeconds);
            highest = std::max(highest, shadowSeconds / plainSeconds);
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ratio_to_no_shadow"] = plainTotal > 0 ? shadowTotal / plainTotal : 0;
    state.counters["ratio_lowest"] = lowest;
    state.counters["ratio_highest"] = highest;
    state.counters["shadowed_repaint_ms"] = 1000 * shadowTotal / iterations / kRepaints;
    state.counters["plain_repaint_ms"] = 1000 * plainTotal / iterations / kRepaints;
}
} // namespace

BENCHMARK(BM_CssMenuShadowRepaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
