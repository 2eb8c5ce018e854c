// Escaping element content against copying the same text into a new string
// in one go: the escaper should stay within a small factor of a plain copy,
// also for long runs of blanks.
#include "core/AllocatorSettings.h"
#include "core/HtmlTextHelpers.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
wxString SampleText(bool blanks)
{
    wxString text;
    for (int i = 0; i < 2000; ++i)
    {
        if (blanks)
            text += wxString(' ', 50) + "x";
        else
            text += wxString::FromUTF8("Caf\xC3\xA9 \"Tom's\" <b> & more   text\r\n");
    }
    return text;
}

// The baseline: the text's characters copied into a new string in one go.
double CopySeconds(const wxString& text)
{
    const auto start = std::chrono::steady_clock::now();
    wxString copy(text.wx_str(), text.length());
    benchmark::DoNotOptimize(copy.wx_str());
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration times the copy and then the escaping, so both see the same
// state of the machine.
void EscapeAgainstCopy(benchmark::State& state, bool blanks)
{
    const wxString text = SampleText(blanks);
    double total = 0, baseline = 0;
    for (auto _ : state)
    {
        baseline += CopySeconds(text);
        const auto start = std::chrono::steady_clock::now();
        wxString html = EscapeText(text);
        benchmark::DoNotOptimize(html.wx_str());
        benchmark::ClobberMemory();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["vs_copy"] = baseline > 0 ? total / baseline : 0;
}
} // namespace

BENCHMARK_CAPTURE(EscapeAgainstCopy, mixed_text, false);
BENCHMARK_CAPTURE(EscapeAgainstCopy, blank_runs, true);
// The program's allocator settings, applied before the benchmarks run.
static const bool g_allocatorSet = (ApplyAllocatorSettings(), true);

BENCHMARK_MAIN();
