// Reading and re-writing pages with the HTML reader, each reported as a
// ratio against copying the same text into a wide string, measured in the
// same iterations ("vs_copy"), since absolute times on shared machines are
// noisy.
#include "core/AllocatorSettings.h"
#include "core/HtmlParser.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace
{
using Clock = std::chrono::steady_clock;

// A generated page with the given number of positioned objects.
wxString SamplePage(int objects)
{
    wxString page = "<!DOCTYPE html>\n<html>\n<head>\n<title>Page</title>\n"
                    "<script type=\"text/javascript\">\nfunction f(a, b)\n{\n   return a < b;\n}\n</script>\n"
                    "<style type=\"text/css\">\nbody { margin: 0; }\n</style>\n</head>\n<body>\n";
    for (int i = 0; i < objects; ++i)
    {
        page << "<div id=\"wb_Text" << i << "\" style=\"position:absolute;left:" << i % 900
             << "px;top:" << i * 3 << "px;width:250px;height:40px;z-index:" << i << ";\">\n"
             << "<span style=\"color:#000000;font-family:Arial;font-size:13px;\">Object " << i
             << " &amp; its text</span><br>\n<img src=\"images/img" << i << ".png\" alt=\"\">\n</div>\n";
    }
    page << "</body>\n</html>\n";
    return page;
}

// Unmatched closing tags after many open elements: each must not search the
// whole page again.
wxString UnmatchedClosingTags(int count)
{
    wxString page;
    for (int i = 0; i < count; ++i)
        page << "<p>";
    for (int i = 0; i < count; ++i)
        page << "</div>";
    return page;
}

// The baseline: the text copied into a wide string.
double CopySeconds(const wxString& text)
{
    const auto start = Clock::now();
    std::wstring copy = text.ToStdWstring();
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Each iteration times the copy and then the work, so both see the same
// state of the machine.
template <typename Work>
void Measure(benchmark::State& state, const wxString& text, Work work)
{
    double total = 0, baseline = 0;
    for (auto _ : state)
    {
        baseline += CopySeconds(text);
        const auto start = Clock::now();
        work(text);
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["vs_copy"] = baseline > 0 ? total / baseline : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.length()));
}

void BM_ParsePage(benchmark::State& state)
{
    Measure(state, SamplePage(static_cast<int>(state.range(0))), [](const wxString& text) {
        CHtmlParser parser;
        auto document = parser.Parse(text);
        benchmark::DoNotOptimize(document.get());
    });
}

void BM_BeautifyPage(benchmark::State& state)
{
    Measure(state, SamplePage(static_cast<int>(state.range(0))), [](const wxString& text) {
        CHtmlParser parser;
        auto document = parser.Parse(text);
        wxString out;
        int level = 0;
        document->m_Nodes.WriteHTML(out, level);
        benchmark::DoNotOptimize(out.wx_str());
    });
}

void BM_UnmatchedClosingTags(benchmark::State& state)
{
    Measure(state, UnmatchedClosingTags(static_cast<int>(state.range(0))), [](const wxString& text) {
        CHtmlParser parser;
        auto document = parser.Parse(text);
        benchmark::DoNotOptimize(document.get());
    });
}
} // namespace

BENCHMARK(BM_ParsePage)->Arg(100)->Arg(1000);
BENCHMARK(BM_BeautifyPage)->Arg(100)->Arg(1000);
// vs_copy stays flat as the count grows when closing tags cost no rescans.
BENCHMARK(BM_UnmatchedClosingTags)->Arg(1000)->Arg(10000)->Arg(100000);

// The program's allocator settings, applied before the benchmarks run.
static const bool g_allocatorSet = (ApplyAllocatorSettings(), true);

BENCHMARK_MAIN();
