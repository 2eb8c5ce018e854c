// Flowing a wrapping text around 20 children: the layout of N words (the
// pieces measured once beforehand) against measuring the same N words in
// the canvas font, measured in the same run, the two taking turns. The
// counter "ratio" is the layout's time over the measuring's, "ratio_min"
// and "ratio_max" its range over the rounds; "us_per_word" should stay the
// same as N grows (the layout is linear in the words).
#include "core/AllocatorSettings.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/layer/WebFloatingText.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace
{
wxString Words(int count)
{
    static const char* const vocabulary[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetuer", "adipiscing",
                                             "elit", "sed", "diam", "nonummy", "nibh", "euismod", "tincidunt"};
    std::mt19937 rng(7);
    wxString text;
    for (int i = 0; i < count; ++i)
        text << vocabulary[rng() % (sizeof(vocabulary) / sizeof(vocabulary[0]))] << ' ';
    return text;
}

void BM_WrappingLayoutAgainstMeasuring(benchmark::State& state)
{
    const int words = static_cast<int>(state.range(0));
    CBriselDoc doc;
    CBriselPageItem* item = new CBriselPageItem;
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    doc.m_arrPageItems.push_back(item);
    CWebFloatingText* text = new CWebFloatingText(wxRect(0, 0, 600, 100000));
    doc.Add(item, text);
    text->m_strText = Words(words);
    for (int c = 0; c < 20; ++c)
    {
        CBriselObject* child = new CBriselObject(wxRect(40 + (c % 4) * 140, 30 + c * 400, 90, 120));
        doc.Add(item, child);
        child->m_nContainerID = text->m_nObjectID;
        text->m_arrChildIDs.push_back(child->m_nObjectID);
    }
    text->PreparePieces();

    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    dc.SetFont(text->GetTextFont());
    std::vector<wxString> pieces;
    for (const CTextPiece& piece : text->GetPieces())
        pieces.push_back(piece.m_strText);

    using Clock = std::chrono::steady_clock;
    double layoutTotal = 0, measureTotal = 0, low = 1e9, high = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        text->LayoutObjects();
        const auto middle = Clock::now();
        long long width = 0;
        for (const wxString& piece : pieces)
        {
            wxCoord w = 0, h = 0;
            dc.GetTextExtent(piece, &w, &h);
            width += w;
        }
        benchmark::DoNotOptimize(width);
        const auto end = Clock::now();
        const double layout = std::chrono::duration<double>(middle - start).count();
        const double measure = std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(layout);
        layoutTotal += layout;
        measureTotal += measure;
        if (measure > 0)
        {
            low = std::min(low, layout / measure);
            high = std::max(high, layout / measure);
        }
    }
    state.counters["ratio"] = measureTotal > 0 ? layoutTotal / measureTotal : 0;
    state.counters["ratio_min"] = low;
    state.counters["ratio_max"] = high;
    state.counters["us_per_word"] = layoutTotal * 1e6 / std::max<double>(1, state.iterations()) / words;
}
} // namespace

BENCHMARK(BM_WrappingLayoutAgainstMeasuring)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
