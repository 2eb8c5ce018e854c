// Blurring the alpha of a 512 x 512 shadow image at several blur sizes,
// against copying the same buffer eight times (one copy per filter pass)
// measured in the same run. The running box filters cost the same per value
// whatever the blur size, so the ratio stays flat as the size grows.
#include "core/AllocatorSettings.h"
#include "core/DrawingHelpers.h"

#include <benchmark/benchmark.h>

#include <wx/init.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace
{
const int kSide = 512;

std::vector<unsigned long> ShadowMask()
{
    // An opaque rectangle in the middle of a transparent image, in 8.8 fixed point.
    std::vector<unsigned long> values(static_cast<size_t>(kSide) * kSide, 0);
    for (int y = kSide / 4; y < 3 * kSide / 4; ++y)
        for (int x = kSide / 4; x < 3 * kSide / 4; ++x)
            values[static_cast<size_t>(y) * kSide + x] = 255 * 256;
    return values;
}

double CopySeconds(const std::vector<unsigned long>& from, std::vector<unsigned long>& to)
{
    auto start = std::chrono::steady_clock::now();
    for (int pass = 0; pass < 8; ++pass)
    {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(unsigned long));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BlurAlpha(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const std::vector<unsigned long> mask = ShadowMask();
    std::vector<unsigned long> values = mask;
    std::vector<unsigned long> copy(mask.size(), 1);
    double blurTotal = 0, copyTotal = 0;
    for (auto _ : state)
    {
        values = mask;
        auto start = std::chrono::steady_clock::now();
        BlurRecursive(values.data(), kSide, kSide, size);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        blurTotal += seconds;
        copyTotal += CopySeconds(mask, copy);
    }
    state.counters["ratio_to_copy"] = blurTotal / copyTotal;
}
} // namespace

BENCHMARK(BM_BlurAlpha)->Arg(3)->Arg(15)->Arg(63)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ApplyAllocatorSettings();
    wxInitializer init;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
