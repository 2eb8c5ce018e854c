// Escaping element content against copying the same text character by
// character: the escaper should stay within a small factor of a plain copy,
// also for long runs of blanks.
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

double CopySeconds(const wxString& text)
{
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 20; ++round)
    {
        wxString copy;
        copy.reserve(text.length());
        for (wxUniChar c : text)
            copy += c;
        benchmark::DoNotOptimize(copy);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 20;
}

void EscapeAgainstCopy(benchmark::State& state, bool blanks)
{
    const wxString text = SampleText(blanks);
    const double baseline = CopySeconds(text);
    double total = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        wxString html = EscapeText(text);
        benchmark::DoNotOptimize(html);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["vs_copy"] = total / static_cast<double>(state.iterations()) / baseline;
}
} // namespace

BENCHMARK_CAPTURE(EscapeAgainstCopy, mixed_text, false);
BENCHMARK_CAPTURE(EscapeAgainstCopy, blank_runs, true);
BENCHMARK_MAIN();
