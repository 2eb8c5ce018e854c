// Page generation: one page of 1,000 to 10,000 positioned objects, and a
// site of 20 pages of 500 objects each, generated into a private temporary
// folder. Each run also writes the same bytes to disk in the same folder, so
// the ratio to plain writing is measured on the same machine at the same time.
// The time per object should stay the same as the page grows.
#include "core/FileHelpers.h"
#include "html/HtmlGenerator.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"

#include <benchmark/benchmark.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/app.h>
#include <wx/image.h>

#include <chrono>
#include <memory>
#include <vector>

namespace
{
// A positioned object with a little text, a class and a link, as a text
// object of a real page would write.
class CBenchBox : public CBriselObject
{
public:
    CBenchBox(const wxString& name, const wxRect& rect) : CBriselObject(rect) { m_strID = name; }
    wxString GetHTMLCode(bool /*publish*/) override
    {
        // Wide literals, as real objects write: no conversion of narrow text
        // on every call.
        wxString html;
        html.reserve(2 * m_strID.length() + 110);
        html << wxS("<div id=\"") << m_strID << wxS("\" class=\"text\"><span style=\"color:#000000;\">Text of ")
             << m_strID << wxS(" with a <a href=\"page.html\">link</a></span></div>\r\n");
        return html;
    }
};

wxString MakeFolder()
{
    wxString error;
    const wxString folder = CreatePrivateTempFolder("brisel-bench-", &error);
    if (folder.empty())
        fprintf(stderr, "no temporary folder: %s\n", static_cast<const char*>(error.utf8_str()));
    return folder;
}

void FillPage(CBriselDoc& doc, CBriselPageItem* item, int objects)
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
        CBenchBox* box = new CBenchBox(wxString::Format("Box%d", i), wxRect((i % 10) * 100, (i / 10) * 30, 90, 25));
        box->m_nObjectID = i;
        box->m_nContainerID = -1;
        box->m_pDoc = &doc;
        box->m_pPageItem = item;
        item->m_Page.m_arrObjects.push_back(box);
    }
}

// Every file below folder.
std::vector<wxString> FilesOf(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files);
    return std::vector<wxString>(files.begin(), files.end());
}

// Writes copies of the files below folder, byte for byte, and answers the
// seconds the writing took (reading them in happens before the clock runs).
double WriteSameBytes(const wxString& folder, const wxString& copies)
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
    MakeSureDirectoryPathExists(copies);
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < contents.size(); ++i)
    {
        wxFFile out(wxFileName(copies, wxString::Format("copy%zu", i)).GetFullPath(), "wb");
        if (!contents[i].empty())
            out.Write(contents[i].data(), contents[i].size());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
    FillPage(doc, item, objects);

    const wxString site = wxFileName(root, "site").GetFullPath();
    const wxString copies = wxFileName(root, "copies").GetFullPath();
    double generateTotal = 0, writeTotal = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        doc.GeneratePage(nullptr, item, false, 0, site, false);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        generateTotal += seconds;
        writeTotal += WriteSameBytes(site, copies);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["us_per_object"] = generateTotal / iterations / objects * 1e6;
    state.counters["ratio_to_write"] = writeTotal > 0 ? generateTotal / writeTotal : 0;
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
    for (int p = 0; p < pages; ++p)
    {
        CBriselPageItem* item = new CBriselPageItem;
        item->m_strName = wxString::Format("page%d", p);
        item->m_nPageID = p + 1;
        doc.m_arrPageItems.push_back(item);
        FillPage(doc, item, objects);
    }

    const wxString site = wxFileName(root, "site").GetFullPath();
    const wxString copies = wxFileName(root, "copies").GetFullPath();
    double generateTotal = 0, writeTotal = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        for (CBriselPageItem* item : doc.m_arrPageItems)
            doc.GeneratePage(nullptr, item, true, 0, site, false);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        generateTotal += seconds;
        writeTotal += WriteSameBytes(site, copies);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["us_per_object"] = generateTotal / iterations / (pages * objects) * 1e6;
    state.counters["ratio_to_write"] = writeTotal > 0 ? generateTotal / writeTotal : 0;
    RecursiveEmptyDirectory(root);
}
} // namespace

BENCHMARK(BM_GeneratePage)->Arg(1000)->Arg(2500)->Arg(5000)->Arg(10000)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_GenerateSite)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Colours and fonts of the objects need the toolkit's display side.
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 2;
    wxInitAllImageHandlers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
