// Repainting 100 unchanged logos with a drop shadow and a reflection, against
// repainting the same 100 logos without either, on a canvas-sized device
// context in the same run: the effect pictures are kept between paints, so
// the ratio stays near one. With argument 1 every paint renders the effects
// again, as it would without the kept pictures.
#include "objects/drawing/WebLogo.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <chrono>
#include <memory>
#include <vector>

namespace
{
const int kCount = 100;

std::vector<std::unique_ptr<CWebLogo>> MakeLogos(bool effects)
{
    std::vector<std::unique_ptr<CWebLogo>> logos;
    for (int i = 0; i < kCount; ++i)
    {
        auto logo = std::make_unique<CWebLogo>(wxRect((i % 4) * 250, (i / 4) * 32, 240, 30));
        logo->m_nFontSize = 14;
        logo->m_bShadowEnabled = effects;
        logo->m_bReflectionEnabled = effects;
        logo->m_nLogoShadowBlur = 4;
        logos.push_back(std::move(logo));
    }
    return logos;
}

void BM_LogoRepaint(benchmark::State& state)
{
    const bool renderEachPaint = state.range(0) == 1;
    wxBitmap canvas(1000, 800, 24);
    wxMemoryDC dc(canvas);
    auto effects = MakeLogos(true);
    auto plain = MakeLogos(false);
    // The first paint renders the effects.
    for (auto& logo : effects)
        logo->Draw(&dc);
    for (auto& logo : plain)
        logo->Draw(&dc);
    double effectTotal = 0, plainTotal = 0;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        for (auto& logo : effects)
        {
            if (renderEachPaint)
                logo->m_bRenderDirty = true;
            logo->Draw(&dc);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        effectTotal += seconds;

        start = std::chrono::steady_clock::now();
        for (auto& logo : plain)
            logo->Draw(&dc);
        plainTotal += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ratio_to_plain_logos"] = effectTotal / plainTotal;
    int renders = 0;
    for (auto& logo : effects)
        renders += logo->GetEffectRenderCount();
    state.counters["effect_renders"] = renders;
    dc.SelectObject(wxNullBitmap);
}
} // namespace

BENCHMARK(BM_LogoRepaint)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
