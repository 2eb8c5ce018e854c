// Storing and loading one million mixed items (ints, strings of 10 to 40
// characters, colours) through a memory stream, against memcpy of the same
// number of bytes measured in the same run, iteration by iteration; loading
// also against making the same fresh values without an archive.
#include "core/AllocatorSettings.h"
#include "core/wxSerialize.h"

#include <benchmark/benchmark.h>

#include <wx/init.h>
#include <wx/mstream.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace
{
const int kItems = 1000000;

struct Items
{
    std::vector<int> kinds;
    std::vector<int> ints;
    std::vector<wxString> strings;
    std::vector<wxColour> colours;
};

// Mutable, as a document's colours are: SerializeColor takes the caller's
// colour itself, for storing and loading alike.
Items& TestItems()
{
    static Items items = [] {
        Items result;
        std::mt19937 rng(42);
        for (int i = 0; i < kItems; ++i)
        {
            int kind = static_cast<int>(rng() % 3);
            result.kinds.push_back(kind);
            if (kind == 0)
                result.ints.push_back(static_cast<int>(rng()));
            else if (kind == 1)
            {
                int length = 10 + static_cast<int>(rng() % 31);
                wxString s;
                for (int c = 0; c < length; ++c)
                    s += static_cast<wxChar>('a' + rng() % 26);
                result.strings.push_back(s);
            }
            else
                result.colours.emplace_back(rng() & 255, rng() & 255, rng() & 255);
        }
        return result;
    }();
    return items;
}

void StoreAll(wxOutputStream& out)
{
    Items& items = TestItems();
    wxSerialize ar(out);
    size_t i = 0, s = 0, c = 0;
    for (int kind : items.kinds)
    {
        if (kind == 0)
            ar << items.ints[i++];
        else if (kind == 1)
            ar << items.strings[s++];
        else
            SerializeColor(ar, items.colours[c++]);
    }
}

std::vector<char> StoredBytes()
{
    wxMemoryOutputStream out;
    StoreAll(out);
    std::vector<char> bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The baseline copies into a buffer that is already mapped, so page faults
// do not flatter the archive.
double MemcpySeconds(const std::vector<char>& bytes, std::vector<char>& target)
{
    target.resize(bytes.size());
    auto start = std::chrono::steady_clock::now();
    std::memcpy(target.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ArchiveStore(benchmark::State& state)
{
    const std::vector<char> reference = StoredBytes();
    std::vector<char> target(reference.size(), 1);
    double storeTotal = 0, memcpyTotal = 0;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        wxMemoryOutputStream out;
        StoreAll(out);
        benchmark::DoNotOptimize(out.GetLength());
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        storeTotal += seconds;
        memcpyTotal += MemcpySeconds(reference, target);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(reference.size()));
    state.counters["ratio_to_memcpy"] = storeTotal / memcpyTotal;
}

// The least that loading into fresh values must do without any archive:
// the same strings made from characters already in memory and the same
// colours set, kept as the load keeps them. Reported beside the load, it
// tells the archive's own work from the heap's.
double AllocateSeconds(const Items& items, std::vector<int>& ints, std::vector<wxString>& strings,
                       std::vector<wxColour>& colours)
{
    ints.reserve(items.ints.size());
    strings.reserve(items.strings.size());
    colours.reserve(items.colours.size());
    auto start = std::chrono::steady_clock::now();
    size_t i = 0, s = 0, c = 0;
    for (int kind : items.kinds)
    {
        if (kind == 0)
            ints.push_back(items.ints[i++]);
        else if (kind == 1)
        {
            const wxString& from = items.strings[s++];
            strings.emplace_back();
            strings.back().assign(from.wx_str(), from.length());
        }
        else
        {
            const wxColour& from = items.colours[c++];
            colours.emplace_back();
            colours.back().Set(from.Red(), from.Green(), from.Blue());
        }
    }
    benchmark::DoNotOptimize(ints.data());
    benchmark::DoNotOptimize(strings.data());
    benchmark::DoNotOptimize(colours.data());
    benchmark::ClobberMemory();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ints.clear();
    strings.clear();
    colours.clear();
    return seconds;
}

// Loading as opening a project does: every string item into a fresh string
// (the member of a new record), every value kept until the load is over.
void BM_ArchiveLoad(benchmark::State& state)
{
    const std::vector<char> bytes = StoredBytes();
    std::vector<char> target(bytes.size(), 1);
    const Items& items = TestItems();
    std::vector<int> ints;
    std::vector<wxString> strings;
    std::vector<wxColour> colours;
    double loadTotal = 0, memcpyTotal = 0, allocateTotal = 0;
    for (auto _ : state)
    {
        allocateTotal += AllocateSeconds(items, ints, strings, colours);
        // Room for the values is made before the clock runs, and they are
        // freed after it stops: only the archive's work is timed.
        ints.reserve(items.ints.size());
        strings.reserve(items.strings.size());
        colours.reserve(items.colours.size());
        auto start = std::chrono::steady_clock::now();
        {
            wxMemoryInputStream in(bytes.data(), bytes.size());
            wxSerialize ar(in);
            for (int kind : items.kinds)
            {
                if (kind == 0)
                {
                    ints.emplace_back();
                    ar >> ints.back();
                }
                else if (kind == 1)
                {
                    strings.emplace_back();
                    ar >> strings.back();
                }
                else
                {
                    colours.emplace_back();
                    SerializeColor(ar, colours.back());
                }
            }
            if (!ar.IsOk())
                state.SkipWithError("load failed");
        }
        benchmark::DoNotOptimize(ints.data());
        benchmark::DoNotOptimize(strings.data());
        benchmark::DoNotOptimize(colours.data());
        benchmark::ClobberMemory();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        loadTotal += seconds;
        if (strings.size() != items.strings.size() || strings.back() != items.strings.back())
            state.SkipWithError("the strings read differ from those stored");
        ints.clear();
        strings.clear();
        colours.clear();
        memcpyTotal += MemcpySeconds(bytes, target);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["ratio_to_memcpy"] = loadTotal / memcpyTotal;
    state.counters["ratio_to_allocation"] = loadTotal / allocateTotal;
}
} // namespace

BENCHMARK(BM_ArchiveStore)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ArchiveLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    ApplyAllocatorSettings();
    wxInitializer init;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
