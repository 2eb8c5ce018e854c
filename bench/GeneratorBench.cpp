// Page generation: one page of 1,000 to 10,000 positioned objects of the
// kinds a real page holds (texts with formatted runs and links, pictures with
// a border and a link, pictures with events), and a site of 20 pages of 500
// objects each, generated into a private temporary folder. After each
// generation the same bytes are written to disk in the same folder, so the
// ratio to plain writing is measured on the same machine at the same time,
// measurement and baseline taking turns. The baseline writes each file as the
// generator writes a page (a temporary file renamed over the one written the
// time before, not flushed); ratio_to_write_in_place compares with writing
// over the file before in place instead. The time per object should stay
// the same as the page grows.
#include "core/AllocatorSettings.h"
#include "core/AtomicFileWriter.h"
#include "core/FileHelpers.h"
#include "html/HtmlGenerator.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/EventEx.h"
#include "objects/image/WebImage.h"
#include "objects/text/WebText.h"

#include "BenchMain.h"
#include "BenchTexts.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace
{
using benchtexts::MakeText;

wxString MakeFolder()
{
    wxString error;
    const wxString folder = CreatePrivateTempFolder("brisel-bench-", &error);
    if (folder.empty())
        fprintf(stderr, "no temporary folder: %s\n", static_cast<const char*>(error.utf8_str()));
    return folder;
}

// A picture with a 2 px border and a link; with events when events is set.
CWebImage* MakeImage(const wxString& picture, const wxRect& rect, bool events, int target)
{
    CWebImage* image = new CWebImage(rect);
    image->m_strFileName = picture;
    image->m_strAlternateText = "A picture";
    image->m_strLinkURL = "https://example.com/gallery.html";
    image->m_strLinkTitle = "Gallery";
    image->m_nBorderWidth = 2;
    image->m_colBorder = wxColour(0x33, 0x66, 0x99);
    if (events)
    {
        CEventEx show;
        show.m_strEvent = "onmouseover";
        show.m_nAction = CEventEx::ActionShow;
        show.m_strTarget = wxString::Format("Object%d", target);
        image->m_arrEvents.Add(show);
        CEventEx hide;
        hide.m_strEvent = "onmouseout";
        hide.m_nAction = CEventEx::ActionHide;
        hide.m_strTarget = wxString::Format("Object%d", target);
        image->m_arrEvents.Add(hide);
    }
    return image;
}

void FillPage(CBriselDoc& doc, CBriselPageItem* item, int objects, const wxString& picture)
{
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strExtension = "html";
    item->m_Page.m_strTitle = "Benchmark";
    item->m_Page.m_nDocType = 3;
    item->m_Page.m_bAutoPageSize = false;
    item->m_Page.m_sizePage = wxSize(1000, 100 * objects / 10 + 100);
    for (int i = 0; i < objects; ++i)
    {
        const wxRect rect((i % 10) * 100, (i / 10) * 100, 90, 90);
        CBriselObject* object = nullptr;
        switch (i % 3)
        {
        case 0:
            object = MakeText(i, rect);
            break;
        case 1:
            object = MakeImage(picture, rect, false, i);
            break;
        default:
            object = MakeImage(picture, rect, true, i - 2);
            break;
        }
        object->m_strID = wxString::Format("Object%d", i);
        object->m_nObjectID = i;
        object->m_nContainerID = -1;
        object->m_pDoc = &doc;
        object->m_pPageItem = item;
        item->m_Page.m_arrObjects.push_back(object);
    }
}

// The picture the images of the pages show, written into folder.
wxString WritePicture(const wxString& folder)
{
    const wxString path = wxFileName(folder, "picture.png").GetFullPath();
    wxImage picture(32, 32);
    picture.SetRGB(wxRect(0, 0, 32, 32), 0x33, 0x66, 0x99);
    picture.SaveFile(path, wxBITMAP_TYPE_PNG);
    return path;
}

// Every file below folder.
std::vector<wxString> FilesOf(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files);
    return std::vector<wxString>(files.begin(), files.end());
}

// The seconds writing the same bytes took, two ways.
struct SWriteTimes
{
    // As the generator writes a page file: a temporary file beside the
    // target, renamed over the file written the time before, not flushed.
    double m_fReplaced = 0;
    // Opened over the file written the time before (which is cut short)
    // and written in place.
    double m_fInPlace = 0;
};

// Writes copies of the files below folder, byte for byte, each in one call,
// both ways (which one goes first takes turns with first), and answers the
// seconds the writing took (reading them in happens before the clock runs).
SWriteTimes WriteSameBytes(const wxString& folder, const wxString& copies, bool replacedFirst)
{
    std::vector<std::vector<char>> contents;
    for (const wxString& file : FilesOf(folder))
    {
        wxFFile in(file, "rb");
        std::vector<char> bytes(static_cast<size_t>(in.Length()));
        if (!bytes.empty())
            in.Read(bytes.data(), bytes.size());
        contents.push_back(std::move(bytes));
    }
    const wxString replaced = wxFileName(copies, "replaced").GetFullPath();
    const wxString inPlace = wxFileName(copies, "in-place").GetFullPath();
    MakeSureDirectoryPathExists(replaced);
    MakeSureDirectoryPathExists(inPlace);
    const auto writeReplaced = [&]() {
        const auto start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < contents.size(); ++i)
        {
            const wxString target = wxFileName(replaced, wxString::Format("copy%zu", i)).GetFullPath();
            wxString error;
            if (!CAtomicFileWriter::WriteGeneratedFile(target, contents[i].data(), contents[i].size(), &error))
                fprintf(stderr, "not written: %s\n", static_cast<const char*>(error.utf8_str()));
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const auto writeInPlace = [&]() {
        const auto start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < contents.size(); ++i)
        {
            wxFFile out(wxFileName(inPlace, wxString::Format("copy%zu", i)).GetFullPath(), "wb");
            if (!contents[i].empty())
                out.Write(contents[i].data(), contents[i].size());
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    SWriteTimes times;
    if (replacedFirst)
    {
        times.m_fReplaced = writeReplaced();
        times.m_fInPlace = writeInPlace();
    }
    else
    {
        times.m_fInPlace = writeInPlace();
        times.m_fReplaced = writeReplaced();
    }
    return times;
}

// Generates pages with generate() and writes the same bytes after each run;
// the reported time is the generation's.
// Minor page faults of the process so far: fresh memory the kernel hands
// over, which costs about as much as the work done in it on a large page.
long PageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// With BRISEL_BENCH_OUTPUT set, the generated files are kept there (named
// after the case) so that two builds' pages can be compared byte for byte.
void KeepOutput(const wxString& root, const wxString& name)
{
    wxString target;
    if (!wxGetEnv("BRISEL_BENCH_OUTPUT", &target) || target.empty())
        return;
    MakeSureDirectoryPathExists(target);
    const wxString site = wxFileName(root, "site").GetFullPath();
    for (const wxString& file : FilesOf(site))
    {
        wxString relative = file.Mid(site.length() + 1);
        relative.Replace("/", "_");
        CopyRegularFile(file, wxFileName(target, name + "-" + relative).GetFullPath());
    }
}

template <class Generate>
void MeasureAgainstWriting(benchmark::State& state, const wxString& root, int objects, Generate generate)
{
    const wxString site = wxFileName(root, "site").GetFullPath();
    const wxString copies = wxFileName(root, "copies").GetFullPath();
    double generateTotal = 0, writeTotal = 0, inPlaceTotal = 0;
    size_t bytes = 0;
    long faults = 0;
    size_t turn = 0;
    for (auto _ : state)
    {
        const long faultsBefore = PageFaults();
        const auto start = std::chrono::steady_clock::now();
        generate(site);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        faults += PageFaults() - faultsBefore;
        state.SetIterationTime(seconds);
        generateTotal += seconds;
        const SWriteTimes written = WriteSameBytes(site, copies, turn++ % 2 == 0);
        writeTotal += written.m_fReplaced;
        inPlaceTotal += written.m_fInPlace;
    }
    for (const wxString& file : FilesOf(site))
        bytes += static_cast<size_t>(wxFileName::GetSize(file).GetValue());
    const double iterations = static_cast<double>(state.iterations());
    state.counters["us_per_object"] = generateTotal / iterations / objects * 1e6;
    state.counters["ratio_to_write"] = writeTotal > 0 ? generateTotal / writeTotal : 0;
    state.counters["ratio_to_write_in_place"] = inPlaceTotal > 0 ? generateTotal / inPlaceTotal : 0;
    state.counters["page_bytes"] = static_cast<double>(bytes);
    state.counters["faults_per_object"] = static_cast<double>(faults) / iterations / objects;
}

void BM_GeneratePage(benchmark::State& state)
{
    const int objects = static_cast<int>(state.range(0));
    const wxString root = MakeFolder();
    if (root.empty())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    CBriselDoc doc;
    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_nPageID = 1;
    doc.m_arrPageItems.push_back(item);
    FillPage(doc, item, objects, WritePicture(root));

    // The page file alone (mode 1): the pictures the images name are the
    // picture copies' cost, measured by the imaging benchmarks.
    MeasureAgainstWriting(state, root, objects,
                          [&](const wxString& site) { doc.GeneratePage(nullptr, item, false, 1, site, false); });
    KeepOutput(root, wxString::Format("page%d", objects));
    RecursiveEmptyDirectory(root);
}

void BM_GenerateSite(benchmark::State& state)
{
    const int pages = 20;
    const int objects = 500;
    const wxString root = MakeFolder();
    if (root.empty())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    CBriselDoc doc;
    const wxString picture = WritePicture(root);
    for (int p = 0; p < pages; ++p)
    {
        CBriselPageItem* item = new CBriselPageItem;
        item->m_strName = wxString::Format("page%d", p);
        item->m_nPageID = p + 1;
        doc.m_arrPageItems.push_back(item);
        FillPage(doc, item, objects, picture);
    }
    MeasureAgainstWriting(state, root, pages * objects, [&](const wxString& site) {
        for (CBriselPageItem* item : doc.m_arrPageItems)
            doc.GeneratePage(nullptr, item, true, 1, site, false);
    });
    KeepOutput(root, "site");
    RecursiveEmptyDirectory(root);
}
} // namespace

BENCHMARK(BM_GeneratePage)->Arg(1000)->Arg(2500)->Arg(5000)->Arg(10000)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_GenerateSite)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
