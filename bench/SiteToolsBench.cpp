// A site-wide colour replace over 20 pages of 500 shapes (half of them in
// the colour replaced), each page kept as one undo step, against one undo
// checkpoint of every page measured in the same run: the replace's own work
// (finding the colours, comparing each page with its last snapshot) should
// cost a small multiple of the snapshots it has to take anyway.
#include "core/AllocatorSettings.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/GlobalReplace.h"
#include "objects/shape/WebShape.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/image.h>

#include <chrono>

namespace
{
const int kPages = 20;
const int kObjects = 500;
const wxColour kBrand(200, 10, 10);
const wxColour kOther(10, 10, 200);

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BuildSite(CBriselDoc& doc)
{
    doc.m_bOffScreen = true;
    for (int p = 0; p < kPages; ++p)
    {
        wxString name = wxString::Format("page%d", p);
        doc.AddPage(name, -1);
        CBriselPageItem* item = doc.m_arrPageItems.back();
        for (int i = 0; i < kObjects; ++i)
        {
            auto* shape = new CWebShape;
            shape->m_pDoc = &doc;
            shape->m_pPageItem = item;
            shape->m_nObjectID = i + 1;
            shape->m_strID = wxString::Format("Shape%d", i + 1);
            shape->m_rect = wxRect(10 * (i % 50), 10 * (i / 50), 8, 8);
            shape->m_colFill = i % 2 ? kBrand : wxColour(0, 128, 0);
            item->m_Page.m_arrObjects.push_back(shape);
        }
    }
}

void ResetUndo(CBriselDoc& doc)
{
    for (CBriselPageItem* item : doc.m_arrPageItems)
    {
        item->m_Page.ClearUndo();
        item->m_Page.EnsureUndoBaseline();
    }
}

void BM_SiteWideColourReplace(benchmark::State& state)
{
    CBriselDoc doc;
    BuildSite(doc);
    double replaceTotal = 0, checkpointTotal = 0;
    bool forward = true;
    int changed = 0;
    for (auto _ : state)
    {
        ResetUndo(doc);
        auto start = Clock::now();
        for (CBriselPageItem* item : doc.m_arrPageItems)
            item->m_Page.CheckPoint();
        checkpointTotal += Since(start);

        ResetUndo(doc);
        CGlobalReplace replace;
        replace.m_bEntireSite = true;
        replace.m_nProperty = CGlobalReplace::PropertyColor;
        replace.m_colOld = forward ? kBrand : kOther;
        replace.m_colNew = forward ? kOther : kBrand;
        replace.m_strFilter = "1|1|1|1|1|1|1|1|1|";
        start = Clock::now();
        changed += replace.Apply(doc, nullptr);
        const double seconds = Since(start);
        state.SetIterationTime(seconds);
        replaceTotal += seconds;
        forward = !forward;
    }
    if (changed != kPages * static_cast<int>(state.iterations()))
        state.SkipWithError("not every page changed");
    state.counters["ratio_to_checkpoints"] = replaceTotal / checkpointTotal;
}
} // namespace

BENCHMARK(BM_SiteWideColourReplace)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
