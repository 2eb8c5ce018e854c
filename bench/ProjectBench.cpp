// Opening, saving and undo checkpoints of a generated project of 20 pages,
// each against a baseline measured in the same run:
//   open        against reading the file's bytes into memory,
//   save        (durable) against writing the same bytes with one flush,
//   checkpoint  of a 1,000-object page against memcpy of the snapshot's bytes.
// Opening is also measured at 1,000 and at 10,000 objects, for the growth of
// the cost per object, and the heap that an opened project holds is reported
// per object.
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <benchmark/benchmark.h>

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/mstream.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
const int kPages = 20;
const int kFirstPageObjects = 1000;

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A project of kPages pages: the first holds 1,000 objects (a tenth of the
// whole at 10,000), the others share the rest. Objects carry the fields a
// designed page has: a name, a rectangle, colours, a style, an event.
void FillProject(CBriselDoc& doc, int objects)
{
    const int first = objects >= 10 * kFirstPageObjects ? kFirstPageObjects : objects / kPages;
    int left = objects - first;
    for (int p = 0; p < kPages; ++p)
    {
        CBriselPageItem* item = new CBriselPageItem;
        item->m_strName = wxString::Format("page%d", p + 1);
        item->m_nPageID = p;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_strTitle = wxString::Format("Page %d of the generated site", p + 1);
        doc.m_arrPageItems.push_back(item);
        int count = first;
        if (p > 0)
        {
            count = left / (kPages - p);
            left -= count;
        }
        for (int i = 0; i < count; ++i)
        {
            CBriselObject* object = new CBriselObject(wxRect(10 + i % 50 * 20, 10 + i / 50 * 25, 180, 22));
            object->m_pDoc = &doc;
            object->m_pPageItem = item;
            object->m_nObjectID = i;
            object->m_strID = wxString::Format("Object%d", i + 1);
            object->m_colFill.Set(static_cast<unsigned char>(i), 128, 200);
            object->m_strStyle = "Heading 2";
            object->m_strCustomStyle = "cursor: pointer;";
            if (i % 10 == 0)
            {
                CEventEx event;
                event.m_strEvent = "onclick";
                event.m_nAction = CEventEx::ActionShow;
                event.m_strTarget = wxString::Format("Object%d", i + 2);
                object->m_arrEvents.Add(event);
            }
            item->m_Page.m_arrObjects.push_back(object);
        }
    }
}

struct CProjectFile
{
    explicit CProjectFile(int objects)
    {
        char pattern[] = "/tmp/brisel-bench-XXXXXX";
        if (char* made = mkdtemp(pattern))
            folder = made;
        path = wxString::FromUTF8(folder + "/site.brs");
        CBriselDoc doc;
        FillProject(doc, objects);
        wxString error;
        if (!doc.SaveProject(path, error))
            std::fprintf(stderr, "cannot write the generated project: %s\n", static_cast<const char*>(error.utf8_str()));
    }
    ~CProjectFile()
    {
        std::remove((folder + "/site.brs").c_str());
        std::remove((folder + "/baseline.brs").c_str());
        std::remove((folder + "/saved.brs").c_str());
        rmdir(folder.c_str());
    }

    std::string folder;
    wxString path;
};

CProjectFile& ProjectOf(int objects)
{
    static CProjectFile small(1000);
    static CProjectFile large(10000);
    return objects == 1000 ? small : large;
}

std::vector<char> ReadBytes(const wxString& path)
{
    std::vector<char> bytes;
    int fd = ::open(path.fn_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    off_t length = ::lseek(fd, 0, SEEK_END);
    ::lseek(fd, 0, SEEK_SET);
    bytes.resize(static_cast<size_t>(length));
    size_t done = 0;
    while (done < bytes.size())
    {
        ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    return bytes;
}

// The baseline of a durable save: the same bytes, one write and one flush.
double WriteAndFlushSeconds(const std::string& path, const std::vector<char>& bytes)
{
    auto start = Clock::now();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0)
    {
        size_t done = 0;
        while (done < bytes.size())
        {
            ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (put <= 0)
                break;
            done += static_cast<size_t>(put);
        }
        ::fsync(fd);
        ::close(fd);
    }
    return Since(start);
}

void BM_OpenProject(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    const CProjectFile& file = ProjectOf(objects);
    double openTotal = 0, readTotal = 0;
    for (auto _ : state)
    {
        auto start = Clock::now();
        std::vector<char> bytes = ReadBytes(file.path);
        benchmark::DoNotOptimize(bytes.data());
        readTotal += Since(start);

        // Closing the project afterwards is not part of opening it.
        auto doc = std::make_unique<CBriselDoc>();
        start = Clock::now();
        wxString error;
        if (!doc->OpenProject(file.path, error))
            state.SkipWithError("open failed");
        const double seconds = Since(start);
        state.SetIterationTime(seconds);
        openTotal += seconds;
        doc.reset();
    }
    state.counters["ratio_to_read"] = openTotal / readTotal;
    state.counters["us_per_object"] = openTotal / static_cast<double>(state.iterations()) / objects * 1e6;
}

void BM_SaveProject(benchmark::State& state)
{
    const CProjectFile& file = ProjectOf(10000);
    CBriselDoc doc;
    wxString error;
    if (!doc.OpenProject(file.path, error))
        state.SkipWithError("open failed");
    const std::vector<char> bytes = ReadBytes(file.path);
    const wxString target = wxString::FromUTF8(file.folder + "/saved.brs");
    double saveTotal = 0, writeTotal = 0;
    for (auto _ : state)
    {
        writeTotal += WriteAndFlushSeconds(file.folder + "/baseline.brs", bytes);
        auto start = Clock::now();
        if (!doc.SaveProject(target, error))
            state.SkipWithError("save failed");
        const double seconds = Since(start);
        state.SetIterationTime(seconds);
        saveTotal += seconds;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["ratio_to_write"] = saveTotal / writeTotal;
}

void BM_CheckPoint(benchmark::State& state)
{
    const CProjectFile& file = ProjectOf(10000);
    CBriselDoc doc;
    wxString error;
    if (!doc.OpenProject(file.path, error))
        state.SkipWithError("open failed");
    CBriselPage& page = doc.m_arrPageItems.at(0)->m_Page;
    page.CheckPoint();
    const wxMemoryOutputStream* snapshot = page.m_arrUndo.front();
    std::vector<char> bytes(static_cast<size_t>(snapshot->GetLength()));
    snapshot->CopyTo(bytes.data(), bytes.size());
    std::vector<char> target(bytes.size(), 1);
    double checkTotal = 0, copyTotal = 0;
    for (auto _ : state)
    {
        auto start = Clock::now();
        std::memcpy(target.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
        copyTotal += Since(start);

        start = Clock::now();
        page.CheckPoint();
        const double seconds = Since(start);
        state.SetIterationTime(seconds);
        checkTotal += seconds;
    }
    state.counters["objects"] = static_cast<double>(page.m_arrObjects.size());
    state.counters["snapshot_bytes"] = static_cast<double>(bytes.size());
    state.counters["ratio_to_memcpy"] = checkTotal / copyTotal;
}

// The check at the end of an edit against a plain checkpoint of the same
// page: Arg 0 an edit that changed nothing (no step kept), 1 a changed title.
void BM_CheckPointIfChanged(benchmark::State& state)
{
    const CProjectFile& file = ProjectOf(10000);
    CBriselDoc doc;
    wxString error;
    if (!doc.OpenProject(file.path, error))
        state.SkipWithError("open failed");
    CBriselPage& page = doc.m_arrPageItems.at(0)->m_Page;
    const bool change = state.range(0) != 0;
    double checkTotal = 0, plainTotal = 0;
    int kept = 0;
    for (auto _ : state)
    {
        auto start = Clock::now();
        page.CheckPoint();
        plainTotal += Since(start);

        if (change)
            page.m_strTitle = page.m_strTitle == "A" ? "B" : "A";
        start = Clock::now();
        kept += page.CheckPointIfChanged() ? 1 : 0;
        const double seconds = Since(start);
        state.SetIterationTime(seconds);
        checkTotal += seconds;
    }
    if (kept != (change ? static_cast<int>(state.iterations()) : 0))
        state.SkipWithError("a step was kept for no change, or none for a change");
    state.counters["ratio_to_checkpoint"] = checkTotal / plainTotal;
}

// The resident memory of the process as the kernel counts it: "VmHWM" (the
// highest since the last reset) or "VmRSS" (now), in bytes.
long long StatusBytes(const char* field)
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long long kilobytes = -1;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status))
    {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':')
            kilobytes = std::atoll(line + length + 1);
    }
    std::fclose(status);
    return kilobytes < 0 ? -1 : kilobytes * 1024;
}

// Lets VmHWM start again from the present resident size.
void ResetPeak()
{
    if (FILE* refs = std::fopen("/proc/self/clear_refs", "w"))
    {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

// The heap an opened project holds, and the resident memory opening it took
// at its peak (file bytes and project together), per object.
void BM_OpenMemory(benchmark::State& state)
{
    const CProjectFile& file = ProjectOf(10000);
    const double objects = 10000.0;
    for (auto _ : state)
    {
        malloc_trim(0);
        const size_t heapBefore = mallinfo2().uordblks;
        ResetPeak();
        const long long residentBefore = StatusBytes("VmRSS");
        {
            CBriselDoc doc;
            wxString error;
            if (!doc.OpenProject(file.path, error))
                state.SkipWithError("open failed");
            state.counters["held_bytes_per_object"] =
                static_cast<double>(mallinfo2().uordblks - heapBefore) / objects;
            const long long peak = StatusBytes("VmHWM");
            if (peak >= 0 && residentBefore >= 0)
                state.counters["peak_bytes_per_object"] = static_cast<double>(peak - residentBefore) / objects;
        }
    }
    state.counters["file_bytes_per_object"] =
        static_cast<double>(wxFileName::GetSize(file.path).GetValue()) / objects;
}
} // namespace

BENCHMARK(BM_OpenProject)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveProject)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CheckPoint)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_CheckPointIfChanged)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_OpenMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    wxInitializer init;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
