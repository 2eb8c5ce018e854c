// The HTML import of a 2 MB flowing page and of a positioned page of 2,000
// objects, each as a ratio to the HTML reader parsing the same text in the
// same iteration ("vs_parse"): reading the page into its description
// ("collect") and the whole import with the objects made, added and
// stacked ("import").
#include "core/AllocatorSettings.h"
#include "html/HtmlImportCollector.h"
#include "html/ImportHtmlThread.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <chrono>
#include <memory>

namespace
{
using Clock = std::chrono::steady_clock;

// The length is tested before a section is appended, so the page ends a little over the requested
// size, never under it. The text is plain ASCII, so characters and UTF-8 bytes count the same.
wxString FlowingPage(size_t bytes)
{
    wxString page = "<html><head><title>Long article</title></head><body>\n";
    for (int i = 0; page.length() < bytes; ++i)
    {
        page << "<h2>Section " << i << "</h2>\n<p>The harbour at <a href=\"s" << i
             << ".html\">dawn</a> is quiet &amp; grey; boats   come in\n   one by one, and the market "
                "opens.</p>\n<ul><li>First item</li><li>Second <b>item</b></li></ul>\n";
    }
    return page + "</body></html>\n";
}

// Left wraps at 900 while top and z-index keep growing: object 950 lies at left 50, top 2850,
// z-index 950.
wxString PositionedPage(int objects)
{
    wxString page = "<html><head><title>Page</title></head><body>\n";
    for (int i = 0; i < objects; ++i)
    {
        page << "<div id=\"wb_Text" << i << "\" style=\"position:absolute;left:" << i % 900 << "px;top:" << i * 3
             << "px;width:250px;height:40px;z-index:" << i << ";\">\n<span style=\"color:#000000;\">Object " << i
             << " &amp; its text</span></div>\n";
    }
    return page + "</body></html>\n";
}

// The clock is read in the return expression, before the parser and document are destroyed, so
// freeing them isn't part of the baseline.
double ParseSeconds(const wxString& text)
{
    const auto start = Clock::now();
    CHtmlParser parser;
    auto document = parser.Parse(text);
    benchmark::DoNotOptimize(document.get());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The framework's own time spans the whole loop body, baseline parse included; vs_parse is the
// figure that sets the collecting apart.
void Collect(benchmark::State& state, const wxString& text)
{
    double total = 0, baseline = 0;
    for (auto _ : state)
    {
        baseline += ParseSeconds(text);
        const auto start = Clock::now();
        SImportedPage page;
        CHtmlImportCollector collector;
        collector.ImportHtml(text, page);
        benchmark::DoNotOptimize(page.m_arrObjects.data());
        // Read while page and collector are still alive, which leaves their destruction out, as in
        // the baseline.
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["vs_parse"] = baseline > 0 ? total / baseline : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.length()));
}

// The whole import of a page written to a file, into a fresh project.
void Import(benchmark::State& state, const wxString& text)
{
    const wxString file = wxFileName::CreateTempFileName("import") + ".html";
    {
        // The inner block closes the file, so the whole text is written out before the importer
        // opens it by name.
        wxFile out(file, wxFile::write);
        out.Write(text, wxConvUTF8);
    }
    double total = 0, baseline = 0;
    for (auto _ : state)
    {
        baseline += ParseSeconds(text);
        // Each round gets its own document, made before the clock starts, so objects never pile up
        // from one import to the next.
        auto doc = std::make_unique<CBriselDoc>();
        doc->m_bOffScreen = true;
        wxString name;
        CBriselPageItem* item = doc->FindPageID(doc->AddPage(name, -1));
        const auto start = Clock::now();
        CImportHtmlThread importer;
        // Build is given only the document and the page, so what Import read travels inside
        // importer; both calls need the same instance. When Import doesn't answer Ok, Build is
        // skipped and the time covers the reading alone.
        if (importer.Import(file, true) == CHtmlImporter::Ok)
            importer.Build(doc.get(), item);
        total += std::chrono::duration<double>(Clock::now() - start).count();
        // Assigned, not added up: the counter ends as the object count of the last round.
        state.counters["objects"] = static_cast<double>(item->m_Page.m_arrObjects.size());
    }
    wxRemoveFile(file);
    state.counters["vs_parse"] = baseline > 0 ? total / baseline : 0;
}

void BM_CollectFlowing2MB(benchmark::State& state)
{
    Collect(state, FlowingPage(2 * 1024 * 1024));
}

void BM_CollectPositioned2000(benchmark::State& state)
{
    Collect(state, PositionedPage(2000));
}

void BM_ImportFlowing2MB(benchmark::State& state)
{
    Import(state, FlowingPage(2 * 1024 * 1024));
}

void BM_ImportPositioned2000(benchmark::State& state)
{
    Import(state, PositionedPage(2000));
}
} // namespace

BENCHMARK(BM_CollectFlowing2MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectPositioned2000)->Unit(benchmark::kMillisecond);
// The imports run a fixed number of rounds, while the two collect cases leave the count to the
// framework.
BENCHMARK(BM_ImportFlowing2MB)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ImportPositioned2000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
