// Repainting 1,000 shapes of one fill kind (solid, gradient, hatch, blurred
// shadow) on a canvas-sized device context, against filling 1,000 plain
// rectangles of the same size on the same context in the same run.
#include "core/AllocatorSettings.h"
#include "objects/shape/WebShape.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <chrono>
#include <memory>
#include <vector>

namespace
{
const int kCount = 1000;

void BM_ShapeRepaint(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0)); // 0 solid, 1 gradient, 2 hatch, 3 blurred shadow
    wxBitmap canvas(1000, 800, 24);
    wxMemoryDC dc(canvas);
    std::vector<std::unique_ptr<CWebShape>> shapes;
    for (int i = 0; i < kCount; ++i)
    {
        auto shape = std::make_unique<CWebShape>(wxRect((i % 25) * 40, (i / 25) * 20, 36, 18));
        shape->SetType(i % 2 == 0 ? 2 : 41);
        shape->m_nBackgroundMode = kind == 1 ? 1 : kind == 2 ? 3 : 0;
        shape->m_nGradientStyle = 4;
        shape->m_bShadow = kind == 3;
        shape->m_nShapeShadowBlur = 4;
        shape->Draw(&dc); // the first drawing fills the caches
        shapes.push_back(std::move(shape));
    }
    double shapeTotal = 0, plainTotal = 0;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        for (auto& shape : shapes)
            shape->Draw(&dc);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        shapeTotal += seconds;

        start = std::chrono::steady_clock::now();
        dc.SetBrush(*wxLIGHT_GREY_BRUSH);
        dc.SetPen(*wxBLACK_PEN);
        for (auto& shape : shapes)
            dc.DrawRectangle(shape->m_rect);
        plainTotal += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ratio_to_plain_rectangles"] = shapeTotal / plainTotal;
    dc.SelectObject(wxNullBitmap);
}
} // namespace

BENCHMARK(BM_ShapeRepaint)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
