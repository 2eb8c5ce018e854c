// Opening, saving and closing a generated project of 20 pages of real page
// objects (rich texts with formatted runs and links, pictures with a border
// and a link, events on some of both), each against plain file work measured
// in the same run, iteration by iteration:
//   open        against reading the file's bytes into memory,
//   close       (deleting the opened project) against reading its bytes,
//   save        (durable) against writing the same bytes with one flush,
//   checkpoint  of a 1,000-object page against memcpy of the snapshot's bytes.
// Opening and closing are measured at 1,000 and at 10,000 objects, and for a
// project of pictures only (without the rich texts, whose XML takes most of
// the time); the growth benchmark opens both projects in turn and reports
// how much more an object costs in the large one. The heap that an opened project holds is
// reported per object, and so are the heap blocks that opening and closing
// ask for (every malloc of the opening thread is counted: these figures do not
// depend on the load of the machine).
#include "core/AllocatorSettings.h"
#include "core/FileHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/image/WebImage.h"
#include "objects/text/RichTextLink.h"
#include "objects/text/WebText.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/richtext/richtextbuffer.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mimalloc.h>
#include <new>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

// Every heap block a thread asks for, and the bytes the process holds, are
// counted on their way to the program's allocator (mimalloc): the C
// functions and C++'s operators alike, as both take blocks from it. Blocks
// are counted per thread, without a locked instruction in every allocation
// that opening makes: the benchmarks open projects on their own thread.
static thread_local long long t_allocations = 0;
// Bytes are counted only while the memory benchmark runs: asking the
// allocator for each block's size costs time the other benchmarks measure.
static std::atomic<bool> g_countBytes{false};
static std::atomic<long long> g_liveBytes{0};
// The most g_liveBytes has been since the memory benchmark last reset it.
static std::atomic<long long> g_peakBytes{0};

namespace
{
void* Counted(void* block)
{
    if (block)
    {
        ++t_allocations;
        if (g_countBytes.load(std::memory_order_relaxed))
        {
            const long long size = static_cast<long long>(mi_usable_size(block));
            const long long live = g_liveBytes.fetch_add(size, std::memory_order_relaxed) + size;
            long long peak = g_peakBytes.load(std::memory_order_relaxed);
            while (live > peak && !g_peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed))
            {
            }
        }
    }
    return block;
}

void Release(void* block)
{
    if (block && g_countBytes.load(std::memory_order_relaxed))
        g_liveBytes.fetch_sub(static_cast<long long>(mi_usable_size(block)), std::memory_order_relaxed);
    mi_free(block);
}

void* CountedNew(size_t size)
{
    if (void* block = Counted(mi_malloc(size)))
        return block;
    throw std::bad_alloc();
}

void* CountedNew(size_t size, std::align_val_t alignment)
{
    if (void* block = Counted(mi_malloc_aligned(size, static_cast<size_t>(alignment))))
        return block;
    throw std::bad_alloc();
}
} // namespace

extern "C" {
void* malloc(size_t size) noexcept
{
    return Counted(mi_malloc(size));
}

void* calloc(size_t count, size_t size) noexcept
{
    return Counted(mi_calloc(count, size));
}

void* realloc(void* block, size_t size) noexcept
{
    const long long before =
        block && g_countBytes.load(std::memory_order_relaxed) ? static_cast<long long>(mi_usable_size(block)) : 0;
    void* moved = mi_realloc(block, size);
    if (moved || size == 0)
        g_liveBytes.fetch_sub(before, std::memory_order_relaxed);
    return moved ? Counted(moved) : nullptr;
}

void free(void* block) noexcept
{
    Release(block);
}

int posix_memalign(void** result, size_t alignment, size_t size) noexcept
{
    const int error = mi_posix_memalign(result, alignment, size);
    if (error == 0)
        Counted(*result);
    return error;
}

void* aligned_alloc(size_t alignment, size_t size) noexcept
{
    return Counted(mi_aligned_alloc(alignment, size));
}

void* memalign(size_t alignment, size_t size) noexcept
{
    return Counted(mi_memalign(alignment, size));
}
}

void* operator new(size_t size)
{
    return CountedNew(size);
}
void* operator new[](size_t size)
{
    return CountedNew(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    return Counted(mi_malloc(size));
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return Counted(mi_malloc(size));
}
void* operator new(size_t size, std::align_val_t alignment)
{
    return CountedNew(size, alignment);
}
void* operator new[](size_t size, std::align_val_t alignment)
{
    return CountedNew(size, alignment);
}
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return Counted(mi_malloc_aligned(size, static_cast<size_t>(alignment)));
}
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return Counted(mi_malloc_aligned(size, static_cast<size_t>(alignment)));
}
void operator delete(void* block) noexcept
{
    Release(block);
}
void operator delete[](void* block) noexcept
{
    Release(block);
}
void operator delete(void* block, size_t) noexcept
{
    Release(block);
}
void operator delete[](void* block, size_t) noexcept
{
    Release(block);
}
void operator delete(void* block, std::align_val_t) noexcept
{
    Release(block);
}
void operator delete[](void* block, std::align_val_t) noexcept
{
    Release(block);
}
void operator delete(void* block, size_t, std::align_val_t) noexcept
{
    Release(block);
}
void operator delete[](void* block, size_t, std::align_val_t) noexcept
{
    Release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept
{
    Release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    Release(block);
}

namespace
{
const int kPages = 20;
const int kFirstPageObjects = 1000;
const int kPictures = 8;

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

wxRichTextAttr RunStyle(const wxString& face, int size, const wxColour& colour, bool bold, bool italic)
{
    wxRichTextAttr attr;
    attr.SetFontFaceName(face);
    attr.SetFontSize(size);
    attr.SetTextColour(colour);
    attr.SetFontWeight(bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    attr.SetFontStyle(italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    return attr;
}

void AddParagraph(wxRichTextBuffer& buffer, const std::vector<std::pair<wxString, wxRichTextAttr>>& runs,
                  wxTextAttrAlignment alignment)
{
    wxRichTextAttr style;
    style.SetAlignment(alignment);
    wxRichTextParagraph* paragraph = new wxRichTextParagraph(&buffer, &style);
    for (const auto& run : runs)
    {
        wxRichTextAttr runStyle = run.second;
        paragraph->AppendChild(new wxRichTextPlainText(run.first, paragraph, &runStyle));
    }
    buffer.AppendChild(paragraph);
}

// A text as a designer writes one: a centred heading of two runs, then a
// paragraph of plain, italic and coloured runs with a link to another page
// (every third text also to an outside address with a target and a title).
CWebText* MakeText(CBriselDoc& doc, CBriselPageItem* item, int i, const wxRect& rect)
{
    CWebText* text = new CWebText(rect);
    text->m_pDoc = &doc;
    text->m_pPageItem = item;
    wxRichTextBuffer& buffer = text->GetBuffer();
    buffer.Clear();
    buffer.SetBasicStyle(text->GetDefaultTextStyle(*wxBLACK));
    const wxColour blue(0x33, 0x66, 0x99);
    AddParagraph(buffer,
                 {{wxString::Format("Section %d ", i), RunStyle("Arial", 18, blue, true, false)},
                  {"of the site", RunStyle("Arial", 18, *wxBLACK, false, true)}},
                 wxTEXT_ALIGNMENT_CENTRE);
    wxRichTextAttr link = RunStyle("Verdana", 12, blue, false, false);
    CRichTextLink(wxString::Format("smartlink://page%05d", i % kPages + 1), "", "Next page").ApplyTo(link);
    std::vector<std::pair<wxString, wxRichTextAttr>> runs = {
        {"Our shop opens at nine and sells ", RunStyle("Verdana", 12, *wxBLACK, false, false)},
        {"fresh bread", RunStyle("Verdana", 12, wxColour(0xCC, 0, 0), true, false)},
        {" every day; see the ", RunStyle("Verdana", 12, *wxBLACK, false, true)},
        {"opening hours", link},
        {".", RunStyle("Verdana", 12, *wxBLACK, false, false)}};
    if (i % 3 == 0)
    {
        wxRichTextAttr outside = RunStyle("Verdana", 12, blue, false, false);
        CRichTextLink("https://example.com/about?a=1&b=2", "_blank", "About \"us\"").ApplyTo(outside);
        runs.push_back({" More ", RunStyle("Verdana", 12, *wxBLACK, false, false)});
        runs.push_back({"about us", outside});
    }
    AddParagraph(buffer, runs, wxTEXT_ALIGNMENT_LEFT);
    buffer.UpdateRanges();
    buffer.Invalidate(wxRICHTEXT_ALL);
    text->m_nPaddingLeft = 4;
    text->m_nPaddingTop = 4;
    if (i % 4 == 0)
    {
        text->m_nBorderWidth = 1;
        text->m_colBorder = wxColour(0x99, 0x99, 0x99);
    }
    return text;
}

// A picture of the project's folder with a border and a link.
CWebImage* MakePicture(const wxString& folder, int i, const wxRect& rect)
{
    CWebImage* picture = new CWebImage(rect);
    picture->m_strFileName = wxFileName(folder, wxString::Format("photo%d.png", i % kPictures)).GetFullPath();
    picture->m_strAlternateText = wxString::Format("Photo %d of the gallery", i);
    picture->m_strTitle = "Click to see it larger";
    picture->m_strLinkURL = wxString::Format("smartlink://page%05d", i % kPages + 1);
    picture->m_strLinkTarget = "_self";
    picture->m_nBorderWidth = 2;
    picture->m_colBorder = wxColour(0x33, 0x66, 0x99);
    return picture;
}

// A project of kPages pages: the first holds 1,000 objects (a tenth of the
// whole at 10,000), the others share the rest. Half the objects are texts,
// half pictures (all pictures without texts); every fifth has an event that
// shows another object.
void FillProject(CBriselDoc& doc, const wxString& folder, int objects, bool texts)
{
    const int first = objects >= 10 * kFirstPageObjects ? kFirstPageObjects : objects / kPages;
    int left = objects - first;
    for (int p = 0; p < kPages; ++p)
    {
        CBriselPageItem* item = new CBriselPageItem;
        item->m_strName = wxString::Format("page%d", p + 1);
        item->m_nPageID = p + 1;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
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
            const wxRect rect(10 + i % 5 * 200, 10 + i / 5 * 90, 180, 80);
            const bool text = texts && i % 2 == 0;
            CBriselObject* object = text ? static_cast<CBriselObject*>(MakeText(doc, item, i, rect))
                                         : static_cast<CBriselObject*>(MakePicture(folder, i, rect));
            object->m_pDoc = &doc;
            object->m_pPageItem = item;
            object->m_nObjectID = i;
            object->m_strID = wxString::Format("%s%d", text ? "Text" : "Image", i + 1);
            if (i % 5 == 0)
            {
                CEventEx event;
                event.m_strEvent = "onclick";
                event.m_nAction = CEventEx::ActionShow;
                event.m_strTarget = wxString::Format("Image%d", i + 2);
                object->m_arrEvents.Add(event);
            }
            item->m_Page.m_arrObjects.push_back(object);
        }
    }
}

struct CProjectFile
{
    CProjectFile(int objects, bool texts)
    {
        wxString error;
        folder = CreatePrivateTempFolder("brisel-bench-", &error);
        if (folder.empty())
        {
            std::fprintf(stderr, "no temporary folder: %s\n", static_cast<const char*>(error.utf8_str()));
            return;
        }
        for (int i = 0; i < kPictures; ++i)
        {
            wxImage picture(64, 48);
            picture.SetRGB(wxRect(0, 0, 64, 48), 40 * i, 120, 200);
            picture.SaveFile(wxFileName(folder, wxString::Format("photo%d.png", i)).GetFullPath(), wxBITMAP_TYPE_PNG);
        }
        path = wxFileName(folder, "site.brs").GetFullPath();
        CBriselDoc doc;
        FillProject(doc, folder, objects, texts);
        if (!doc.SaveProject(path, error))
            std::fprintf(stderr, "cannot write the generated project: %s\n", static_cast<const char*>(error.utf8_str()));
    }
    ~CProjectFile()
    {
        // Removes the folder with all it holds.
        if (!folder.empty())
            RecursiveEmptyDirectory(folder);
    }

    wxString folder;
    wxString path;
};

// Each project is made when a benchmark first needs it.
CProjectFile& ProjectOf(int objects, bool texts = true)
{
    if (!texts)
    {
        if (objects == 1000)
        {
            static CProjectFile small(1000, false);
            return small;
        }
        static CProjectFile large(10000, false);
        return large;
    }
    if (objects == 1000)
    {
        static CProjectFile small(1000, true);
        return small;
    }
    static CProjectFile large(10000, true);
    return large;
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

// The baseline of opening and closing: the file's bytes read into memory.
double ReadSeconds(const wxString& path)
{
    const auto start = Clock::now();
    std::vector<char> bytes = ReadBytes(path);
    benchmark::DoNotOptimize(bytes.data());
    benchmark::ClobberMemory();
    return Since(start);
}

// The baseline of a durable save: the same bytes, one write and one flush.
double WriteAndFlushSeconds(const wxString& path, const std::vector<char>& bytes)
{
    auto start = Clock::now();
    int fd = ::open(path.fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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

// The heap blocks the calling thread has asked for so far.
long long Allocations()
{
    return t_allocations;
}

// The seconds opening the project takes; the opened project is handed back,
// and the heap blocks opening asked for are added to allocations.
double OpenSeconds(const CProjectFile& file, std::unique_ptr<CBriselDoc>& doc, benchmark::State& state,
                   long long* allocations = nullptr)
{
    doc = std::make_unique<CBriselDoc>();
    const long long before = Allocations();
    const auto start = Clock::now();
    wxString error;
    const bool opened = doc->OpenProject(file.path, error);
    const double seconds = Since(start);
    if (allocations)
        *allocations += Allocations() - before;
    if (!opened)
        state.SkipWithError("open failed");
    return seconds;
}

// Arguments: the number of objects, and 1 for texts and pictures, 0 for
// pictures only.
void BM_OpenProject(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    const CProjectFile& file = ProjectOf(objects, state.range(1) != 0);
    double openTotal = 0, readTotal = 0;
    long long allocations = 0;
    for (auto _ : state)
    {
        readTotal += ReadSeconds(file.path);
        std::unique_ptr<CBriselDoc> doc;
        const double seconds = OpenSeconds(file, doc, state, &allocations);
        state.SetIterationTime(seconds);
        openTotal += seconds;
        // Closing the project afterwards is not part of opening it.
        doc.reset();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ratio_to_read"] = openTotal / readTotal;
    state.counters["us_per_object"] = openTotal / iterations / objects * 1e6;
    state.counters["allocs_per_object"] = static_cast<double>(allocations) / iterations / objects;
}

// Closing: the opened project deleted, as closing its window does.
void BM_CloseProject(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    const CProjectFile& file = ProjectOf(objects, state.range(1) != 0);
    double closeTotal = 0, readTotal = 0, openTotal = 0;
    long long allocations = 0;
    for (auto _ : state)
    {
        std::unique_ptr<CBriselDoc> doc;
        openTotal += OpenSeconds(file, doc, state);
        readTotal += ReadSeconds(file.path);
        const long long before = Allocations();
        const auto start = Clock::now();
        doc.reset();
        const double seconds = Since(start);
        allocations += Allocations() - before;
        state.SetIterationTime(seconds);
        closeTotal += seconds;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ratio_to_read"] = closeTotal / readTotal;
    state.counters["ratio_to_open"] = closeTotal / openTotal;
    state.counters["us_per_object"] = closeTotal / iterations / objects * 1e6;
    // Closing should free, not allocate.
    state.counters["allocs_per_object"] = static_cast<double>(allocations) / iterations / objects;
}

// The cost per object of opening the 10,000-object project against that of
// the 1,000-object one, both opened in every iteration: 1 when opening grows
// linearly with the project.
void BM_OpenGrowth(benchmark::State& state)
{
    const CProjectFile& small = ProjectOf(1000);
    const CProjectFile& large = ProjectOf(10000);
    double smallTotal = 0, largeTotal = 0;
    for (auto _ : state)
    {
        std::unique_ptr<CBriselDoc> doc;
        const double smallSeconds = OpenSeconds(small, doc, state);
        doc.reset();
        const double largeSeconds = OpenSeconds(large, doc, state);
        doc.reset();
        state.SetIterationTime(smallSeconds + largeSeconds);
        smallTotal += smallSeconds;
        largeTotal += largeSeconds;
    }
    state.counters["growth_per_object"] = (largeTotal / 10000) / (smallTotal / 1000);
}

void BM_SaveProject(benchmark::State& state)
{
    const CProjectFile& file = ProjectOf(10000);
    CBriselDoc doc;
    wxString error;
    if (!doc.OpenProject(file.path, error))
        state.SkipWithError("open failed");
    const std::vector<char> bytes = ReadBytes(file.path);
    const wxString baseline = wxFileName(file.folder, "baseline.brs").GetFullPath();
    const wxString target = wxFileName(file.folder, "saved.brs").GetFullPath();
    double saveTotal = 0, writeTotal = 0;
    for (auto _ : state)
    {
        writeTotal += WriteAndFlushSeconds(baseline, bytes);
        auto start = Clock::now();
        if (!doc.SaveProject(target, error))
            state.SkipWithError("save failed");
        const double seconds = Since(start);
        state.SetIterationTime(seconds);
        saveTotal += seconds;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["ratio_to_write"] = saveTotal / writeTotal;
    // Opening and saving give the same bytes back.
    if (ReadBytes(target) != bytes)
        state.SkipWithError("the saved project differs from the opened one");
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

// The heap an opened project holds, and the most heap opening it held at
// once (file bytes and project together), per object; these count every
// block and do not depend on the allocator's settings. The resident memory
// is reported too: the growth of the process's resident size while opening
// (at its peak and after), which counts only what the allocator did not
// already hold from earlier work (memory freed shortly before, or kept for
// good when it lies in huge pages, is reused without growing it), and the
// resident size of the whole process with the project open, just after
// closing it and after the allocator's delay, as a user's system monitor
// shows them.
void BM_OpenMemory(benchmark::State& state)
{
    const CProjectFile& file = ProjectOf(10000);
    const double objects = 10000.0;
    for (auto _ : state)
    {
        g_countBytes.store(true);
        const long long heapBefore = g_liveBytes.load(std::memory_order_relaxed);
        g_peakBytes.store(heapBefore);
        ResetPeak();
        const long long residentBefore = StatusBytes("VmRSS");
        {
            CBriselDoc doc;
            wxString error;
            if (!doc.OpenProject(file.path, error))
                state.SkipWithError("open failed");
            state.counters["held_bytes_per_object"] =
                static_cast<double>(g_liveBytes.load(std::memory_order_relaxed) - heapBefore) / objects;
            state.counters["peak_heap_bytes_per_object"] =
                static_cast<double>(g_peakBytes.load(std::memory_order_relaxed) - heapBefore) / objects;
            const long long peak = StatusBytes("VmHWM");
            const long long opened = StatusBytes("VmRSS");
            if (peak >= 0 && opened >= 0 && residentBefore >= 0)
            {
                state.counters["peak_bytes_per_object"] = static_cast<double>(peak - residentBefore) / objects;
                state.counters["resident_growth_per_object"] =
                    static_cast<double>(opened - residentBefore) / objects;
                state.counters["process_resident_mb_open"] = static_cast<double>(opened) / (1 << 20);
            }
        }
        const long long closed = StatusBytes("VmRSS");
        if (closed >= 0)
            state.counters["process_resident_mb_closed"] = static_cast<double>(closed) / (1 << 20);
        // The allocator hands freed memory back a second after it is freed
        // (see ApplyAllocatorSettings), when it is next asked for work.
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        mi_collect(false);
        const long long idle = StatusBytes("VmRSS");
        state.ResumeTiming();
        if (idle >= 0)
            state.counters["process_resident_mb_idle"] = static_cast<double>(idle) / (1 << 20);
    }
    g_countBytes.store(false);
    state.counters["file_bytes_per_object"] =
        static_cast<double>(wxFileName::GetSize(file.path).GetValue()) / objects;
}
} // namespace

BENCHMARK(BM_OpenProject)
    ->ArgNames({"objects", "texts"})
    ->ArgsProduct({{1000, 10000}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
// Each closing needs an opening first, which takes twenty to a hundred times
// as long: a fixed number of rounds keeps the run short.
BENCHMARK(BM_CloseProject)
    ->ArgNames({"objects", "texts"})
    ->ArgsProduct({{1000, 10000}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_OpenGrowth)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveProject)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CheckPoint)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_CheckPointIfChanged)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_OpenMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
