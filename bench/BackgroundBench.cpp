// Painting a repeated background picture over a page-sized box on every
// repaint of the canvas, against drawing one page-sized picture on the same
// device context measured in the same run. A one-pixel picture repeated both
// ways is the worst case: drawn tile by tile it would take one draw call per
// pixel of the box.
#include "core/AllocatorSettings.h"
#include "objects/BriselObject.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

#include <chrono>

namespace
{
const int kWidth = 994;
const int kHeight = 768;

void BM_RepeatedBackground(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    wxImage tile(side, side);
    tile.SetRGB(wxRect(0, 0, side, side), 10, 120, 200);
    // The empty file that reserves the name goes with the picture at the end.
    const wxString reserved = wxFileName::CreateTempFileName("bench");
    wxString file = reserved + ".png";
    tile.SaveFile(file, wxBITMAP_TYPE_PNG);

    wxBitmap canvas(kWidth, kHeight, 24);
    wxBitmap page(wxImage(kWidth, kHeight), 24);
    wxMemoryDC dc(canvas);
    CBriselObject object(wxRect(0, 0, kWidth, kHeight));
    object.m_nImageHorizontalPos = 1;
    object.m_nImageVerticalPos = 1;
    wxImage picture;
    wxRect rect(0, 0, kWidth, kHeight);
    object.DrawBackgroundImageEx(&dc, rect, picture, file); // loads the picture once

    double paintTotal = 0, pageTotal = 0;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        object.DrawBackgroundImageEx(&dc, rect, picture, file);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        paintTotal += seconds;

        start = std::chrono::steady_clock::now();
        dc.DrawBitmap(page, 0, 0, false);
        pageTotal += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ratio_to_page_picture"] = paintTotal / pageTotal;
    dc.SelectObject(wxNullBitmap);
    wxRemoveFile(file);
    wxRemoveFile(reserved);
}
} // namespace

BENCHMARK(BM_RepeatedBackground)->Arg(1)->Arg(8)->Arg(64)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
