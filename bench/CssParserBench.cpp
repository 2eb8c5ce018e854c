// Reading style sheets. Speed: parsing a sheet against copying its text, the
// copy timed just before each parse in the same iteration; the ratio must stay
// flat as the sheet grows (one pass over the text). Memory: peak and kept
// resident bytes per byte of the sheet file, for loading a large sheet in a
// child process of its own.
#include "core/AllocatorSettings.h"
#include "core/CssParser.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <mimalloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// The calling thread's processor time: on a shared machine a ratio of wall
// times measures the neighbours as much as the code.
struct ThreadClock
{
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThreadClock, duration>;
    static time_point now()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return time_point(duration(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec));
    }
};

// Rules like a theme's, each followed by a comment; on one line or one rule
// per line.
std::string MakeSheet(size_t bytes, const char* lineEnd)
{
    std::string sheet;
    sheet.reserve(bytes + 256);
    for (int i = 0; sheet.size() < bytes; ++i)
    {
        sheet += ".ui-state-" + std::to_string(i) +
                 " { color: #1c94c4; background: #f6f6f6 url(images/bg_" + std::to_string(i % 7) +
                 ".png) 50% 50% repeat-x; border: 1px solid #cccccc; font-weight: bold; }";
        sheet += " /* state " + std::to_string(i) + " */";
        sheet += lineEnd;
    }
    return sheet;
}

void ParseAgainstCopy(benchmark::State& state, const char* lineEnd)
{
    const wxString text = wxString::FromUTF8(MakeSheet(static_cast<size_t>(state.range(0)), lineEnd));
    // The baseline copies the text's characters into a buffer made once.
    std::vector<wxStringCharType> duplicate(text.length());
    double parse = 0, copy = 0;
    for (auto _ : state)
    {
        auto start = ThreadClock::now();
        std::memcpy(duplicate.data(), text.wx_str(), text.length() * sizeof(wxStringCharType));
        benchmark::DoNotOptimize(duplicate.data());
        benchmark::ClobberMemory();
        auto middle = ThreadClock::now();
        CCssParser parser;
        parser.Parse(text);
        benchmark::DoNotOptimize(parser.GetSections().GetCount());
        auto end = ThreadClock::now();
        copy += std::chrono::duration<double>(middle - start).count();
        parse += std::chrono::duration<double>(end - middle).count();
    }
    state.counters["xCopy"] = copy > 0 ? parse / copy : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// One line holding every rule and its comment: only the first rule counts,
// but every comment of the line is removed.
void BM_CssOneLineWithComments(benchmark::State& state)
{
    ParseAgainstCopy(state, "");
}
BENCHMARK(BM_CssOneLineWithComments)->Arg(256 << 10)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

void BM_CssRulePerLine(benchmark::State& state)
{
    ParseAgainstCopy(state, "\r");
}
BENCHMARK(BM_CssRulePerLine)->Arg(256 << 10)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

long ResidentKilobytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r"))
    {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Loads a sheet file of state.range(0) bytes in a child process and reports
// the child's peak resident growth and what stays resident while the parser
// lives, both per byte of the file.
void BM_CssLoadMemory(benchmark::State& state)
{
    const size_t size = static_cast<size_t>(state.range(0));
    const wxString path = wxFileName::CreateTempFileName("brisel-css");
    {
        wxFFile file(path, "wb");
        const std::string sheet = MakeSheet(size, "\n");
        file.Write(sheet.data(), sheet.size());
    }
    double peak = 0, kept = 0;
    for (auto _ : state)
    {
        int channel[2];
        if (pipe(channel) != 0)
        {
            state.SkipWithError("no pipe");
            break;
        }
        const pid_t child = fork();
        if (child == 0)
        {
            close(channel[0]);
            mi_collect(true);
            const long before = ResidentKilobytes();
            long result[2] = {0, 0};
            {
                CCssParser parser;
                parser.Load(path);
                mi_collect(true);
                result[1] = ResidentKilobytes() - before;
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                result[0] = usage.ru_maxrss - before;
                benchmark::DoNotOptimize(parser.GetSections().GetCount());
            }
            if (write(channel[1], result, sizeof result) != static_cast<ssize_t>(sizeof result))
                _exit(1);
            _exit(0);
        }
        close(channel[1]);
        long result[2] = {0, 0};
        const bool ok = read(channel[0], result, sizeof result) == static_cast<ssize_t>(sizeof result);
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!ok)
        {
            state.SkipWithError("the child did not report");
            break;
        }
        peak = result[0] * 1024.0 / static_cast<double>(size);
        kept = result[1] * 1024.0 / static_cast<double>(size);
    }
    wxRemoveFile(path);
    state.counters["peak_per_byte"] = peak;
    state.counters["kept_per_byte"] = kept;
}
BENCHMARK(BM_CssLoadMemory)->Arg(8 << 20)->Arg(50 << 20)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    ApplyAllocatorSettings();
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 2;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
