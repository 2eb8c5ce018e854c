// Publishing a page whose file publisher holds 2,000 files (20 folders of
// 100, 4 KB each), through the page generator as a publish runs it, against
// copying the same files with the engine's CopyRegularFile in the same run:
// the ratio tells what the file publisher adds to the copies themselves.
#include "core/FileHelpers.h"
#include "html/HtmlGenerator.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/publisher/WebFilePublisher.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{
// 20 folders of 100 files make the 2,000 files; at 4,096 bytes each that is about 8 MB per copy of
// the set.
const int kFolders = 20;
const int kFilesPerFolder = 100;

// The temporary file only reserves a unique name; it is removed so that a folder for the owner
// alone can be made under it.
wxString TempFolder(const char* stem)
{
    const wxString path = wxFileName::CreateTempFileName(stem);
    wxRemoveFile(path);
    wxFileName::Mkdir(path, 0700, wxPATH_MKDIR_FULL);
    return path;
}

// Sets up the sources and the document once, then in each round publishes into one new folder and
// copies into another. Only the publish is reported as iteration time.
void BM_FilePublisherPublish(benchmark::State& state)
{
    const wxString sources = TempFolder("brisel-fp-src");
    const std::string bytes(4096, 'x');
    // Records what the publisher's tree holds, so that the plain copies can produce the same
    // folders and file names.
    std::vector<std::pair<wxString, wxString>> files; // source, folder name
    CBriselDoc doc;
    auto* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strName = "index";
    doc.m_arrPageItems.push_back(item);
    auto* publisher = new CWebFilePublisher(wxRect(10, 10, 60, 50));
    publisher->m_pDoc = &doc;
    publisher->m_pPageItem = item;
    publisher->m_strID = "FilePublisher1";
    for (int f = 0; f < kFolders; ++f)
    {
        CFileItem folder;
        folder.m_bFolder = true;
        folder.m_strName = wxString::Format("folder%02d", f);
        for (int i = 0; i < kFilesPerFolder; ++i)
        {
            // The sources lie side by side in one folder; the subfolders exist only in the
            // publisher's tree. File 7 of folder 3 is f03_007.dat on disk and a child of folder03
            // in the tree.
            const wxString path = wxString::Format("%s/f%02d_%03d.dat", sources, f, i);
            // The temporary file object closes at the end of the statement, so the file is
            // complete before anything copies it.
            wxFile(path, wxFile::write).Write(bytes.data(), bytes.size());
            CFileItem file;
            file.m_strPath = path;
            file.m_strName = StripFileName(path);
            folder.m_arrChildren.Add(file);
            files.emplace_back(path, folder.m_strName);
        }
        // Added only once its children are in, so the tree is complete even if the array keeps a
        // copy.
        publisher->m_arrFileItems.Add(folder);
    }
    item->m_Page.m_arrObjects.push_back(publisher);

    double publishTotal = 0, copyTotal = 0;
    for (auto _ : state)
    {
        // A new folder each round, so a publish never finds files from the round before.
        const wxString site = TempFolder("brisel-fp-site");
        // The block below ends before the clock is read, so setting up and destroying the
        // generator count as part of the publish.
        auto start = std::chrono::steady_clock::now();
        {
            CHtmlGenerator generator;
            doc.InitHtmlGenerator(&item->m_Page, generator);
            std::vector<CBriselObject*> objects{publisher};
            generator.SaveHTML(item, objects, site + "/index.html", 0);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        publishTotal += seconds;

        const wxString plain = TempFolder("brisel-fp-copy");
        start = std::chrono::steady_clock::now();
        // Making the folders belongs to the baseline's time; creating the root above does not.
        for (int f = 0; f < kFolders; ++f)
            MakeSureDirectoryPathExists(wxString::Format("%s/folder%02d", plain, f));
        for (const auto& [source, folder] : files)
            CopyRegularFile(source, plain + "/" + folder + "/" + StripFileName(source));
        copyTotal += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Removed outside both timings; otherwise each round would leave about 16 MB behind.
        wxFileName::Rmdir(site, wxPATH_RMDIR_RECURSIVE);
        wxFileName::Rmdir(plain, wxPATH_RMDIR_RECURSIVE);
    }
    state.counters["ratio_to_plain_copies"] = publishTotal / copyTotal;
    state.counters["files"] = static_cast<double>(files.size());
    wxFileName::Rmdir(sources, wxPATH_RMDIR_RECURSIVE);
}
} // namespace

// Three repetitions of five rounds. Each repetition enters the function anew, with its own sources
// and document, and reports its own ratio.
BENCHMARK(BM_FilePublisherPublish)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
