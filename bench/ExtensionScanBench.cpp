// The start-up scan of the extensions folder: 100 packages of 1 MiB each
// (picture, description and a definition of 1 MiB), listed with their titles
// and pictures, against reading the same files' bytes in the same run,
// iteration by iteration.
#include "core/ExtensionPackage.h"
#include "controls/ToolBoxExtensions.h"
#include "core/AllocatorSettings.h"

#include <benchmark/benchmark.h>

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/stdpaths.h>
#include <wx/zipstrm.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace
{
const int kPackages = 100;
const size_t kDefinitionBytes = 1u << 20;

// Builds one package in memory: a zip of three entries, passed through StoredForm, so the folder
// holds what that returns. The generator comes in by reference, so its sequence runs on from
// package to package and the definitions differ.
std::vector<unsigned char> Package(int index, std::mt19937& rng)
{
    wxMemoryOutputStream memory;
    {
        // The inner block ends the zip stream before the memory stream is measured and copied out
        // below.
        wxZipOutputStream zip(memory);
        auto put = [&zip](const std::string& name, const void* data, size_t size) {
            // Entry names are stored back to front: "icon.bmp" goes in as "pmb.noci" and
            // "info.xml" as "lmx.ofni".
            zip.PutNextEntry(wxString(std::string(name.rbegin(), name.rend())));
            zip.Write(data, size);
        };
        wxImage icon(16, 16);
        icon.SetRGB(wxRect(0, 0, 16, 16), 40, 90, uint8_t(index));
        wxMemoryOutputStream png;
        // The bytes are PNG data although the entry is called icon.bmp. Saving them needs the PNG
        // handler, which main registers before the benchmark runs.
        icon.SaveFile(png, wxBITMAP_TYPE_PNG);
        std::vector<char> pngBytes(png.GetLength());
        png.CopyTo(pngBytes.data(), pngBytes.size());
        put("icon.bmp", pngBytes.data(), pngBytes.size());
        const std::string xml = "<extension title=\"Extension " + std::to_string(index) + "\"/>";
        put("info.xml", xml.data(), xml.size());
        std::vector<unsigned char> definition(kDefinitionBytes);
        // Random bytes hardly compress, so the package stays at about the size of its definition.
        for (auto& byte : definition)
            byte = static_cast<unsigned char>(rng());
        put("object.xmx", definition.data(), definition.size());
        // Closing writes the zip's central directory; without it the bytes copied below would not
        // be a complete archive.
        zip.Close();
    }
    std::vector<unsigned char> bytes(memory.GetLength());
    memory.CopyTo(bytes.data(), bytes.size());
    return CExtensionPackage::StoredForm(bytes);
}

// Makes the folder on the first call and returns the same one afterwards, so the library can call
// the benchmark again with more iterations without writing the packages anew. Main uses the same
// path for the removal.
const wxString& Folder()
{
    static const wxString folder = [] {
        wxString path = wxFileName::CreateTempFileName(wxStandardPaths::Get().GetTempDir() + "/extscan");
        // CreateTempFileName leaves an empty file under the new name, which has to go before a
        // folder can take its place.
        wxRemoveFile(path);
        wxFileName::Mkdir(path);
        // A fixed seed gives the same definitions in every run.
        std::mt19937 rng(7);
        for (int i = 0; i < kPackages; ++i)
        {
            const std::vector<unsigned char> bytes = Package(i, rng);
            wxFile file(wxString::Format("%s/package%03d.xmz", path, i), wxFile::write);
            file.Write(bytes.data(), bytes.size());
        }
        return path;
    }();
    return folder;
}

// The baseline: its time covers listing the folder, opening the files and allocating the buffers
// as well as the reading itself. The byte count goes out through total, which starts again from
// zero.
double ReadAllSeconds(const wxString& folder, size_t& total)
{
    auto start = std::chrono::steady_clock::now();
    total = 0;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, "*.xmz", wxDIR_FILES); more; more = dir.GetNext(&name))
    {
        wxFile file(folder + "/" + name);
        std::vector<unsigned char> bytes(static_cast<size_t>(file.Length()));
        file.Read(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(bytes.data());
        total += bytes.size();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ExtensionScan(benchmark::State& state)
{
    // Fetched before the loop, so writing the packages is not timed.
    const wxString& folder = Folder();
    double scanTotal = 0, readTotal = 0;
    size_t bytes = 0;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        // A new object for each iteration, its construction included in the time.
        CToolBoxExtensions extensions(nullptr, "Extensions");
        extensions.Scan(folder);
        benchmark::DoNotOptimize(extensions.GetAddOns().GetCount());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        scanTotal += seconds;
        // Checked after the clock has stopped. The count is compared first, so the first entry is
        // looked at only when there are 100; it must be the package with index 0.
        if (extensions.GetAddOns().GetCount() != size_t(kPackages) ||
            extensions.GetAddOns()[0].m_title != "Extension 0")
            state.SkipWithError("the scan did not list every package with its title");
        readTotal += ReadAllSeconds(folder, bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    // A ratio of sums over the iterations, so longer iterations weigh more than in a mean of
    // single ratios.
    state.counters["ratio_to_reading"] = scanTotal / readTotal;
}
} // namespace

BENCHMARK(BM_ExtensionScan)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    ApplyAllocatorSettings();
    wxInitializer init;
    // Must come before the benchmarks run: the icons are saved as PNG while the folder is being
    // built.
    wxInitAllImageHandlers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxFileName::Rmdir(Folder(), wxPATH_RMDIR_RECURSIVE);
    return 0;
}
