// Add-ons against plain work in the same run, iteration by iteration:
// publishing an add-on whose package carries 200 files of 10 KB (written
// from the definition's Base64) against writing the same bytes straight to
// files; and opening a project of 200 add-ons (each binding to its package)
// against opening one of 200 HTML snippets. "ratio" is the totals' ratio,
// "ratio_min" and "ratio_max" its range over the iterations.
#include "BenchMain.h"

#include "app/BriselApp.h"
#include "core/ExtensionPackage.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/addon/WebAddon.h"
#include "objects/script/WebHtml.h"

#include <wx/base64.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace
{
// The check after each iteration names file199.bin, the last of 200 files, so a change of this
// count has to be made there too. The files come to 2,048,000 bytes in all, while the Base64 text
// of one takes 13,656 characters for its 10,240 bytes.
const int kFiles = 200;
const size_t kFileBytes = 10 * 1024;
const int kObjects = 200;

using Clock = std::chrono::steady_clock;

// Packs the definition as the single entry of an in-memory zip and passes the bytes through
// CExtensionPackage::StoredForm. The entry's name is written backwards, so bench.xmx becomes
// xmx.hcneb.
std::vector<unsigned char> StoredPackage(const std::string& definition)
{
    wxMemoryOutputStream memory;
    {
        wxZipOutputStream zip(memory);
        const std::string name = "bench.xmx";
        zip.PutNextEntry(wxString(std::string(name.rbegin(), name.rend())));
        zip.Write(definition.data(), definition.size());
        zip.Close();
    }
    // Measured only after the zip stream is closed and gone: closing writes the zip's directory at
    // the end, and a length taken earlier would cut it off.
    std::vector<unsigned char> bytes(memory.GetLength());
    memory.CopyTo(bytes.data(), bytes.size());
    return CExtensionPackage::StoredForm(bytes);
}

// Writes the package under the extensions folder of the user data, replacing one of the same name.
// The local wxFile closes on return, so the package is complete on disk before the caller
// initializes an add-on from it.
wxString Install(const wxString& name, const std::string& definition)
{
    const wxString folder = wxFileName(CBriselApp::GetUserDataFolder(), "extensions").GetFullPath();
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxString path = folder + "/" + name;
    const std::vector<unsigned char> bytes = StoredPackage(definition);
    wxFile file(path, wxFile::write);
    file.Write(bytes.data(), bytes.size());
    return path;
}

// CreateTempFileName reserves a unique name by creating a file, which has to go before a folder
// can take that name. The caller removes the folder.
wxString TempFolder(const char* prefix)
{
    wxString path = wxFileName::CreateTempFileName(prefix);
    wxRemoveFile(path);
    wxFileName::Mkdir(path, 0700, wxPATH_MKDIR_FULL);
    return path;
}

// Dividing the totals gives long iterations more weight than averaging the ratios would.
// Iterations of 4 against 2 ms and 9 against 3 ms give a ratio of 13 / 5 = 2.6, with a range of 2
// to 3.
void Record(benchmark::State& state, double total, double plain, double low, double high)
{
    state.counters["ratio"] = plain > 0 ? total / plain : 0;
    state.counters["ratio_min"] = low;
    state.counters["ratio_max"] = high;
}

void BM_AddonFilesAgainstWritingTheBytes(benchmark::State& state)
{
    // The fixed seed gives the same file contents in every run, which keeps runs comparable.
    std::mt19937 rng(11);
    std::vector<std::vector<unsigned char>> contents(kFiles, std::vector<unsigned char>(kFileBytes));
    std::string definition = "<extension><FILES><FOLDER name=\"files\">";
    for (int i = 0; i < kFiles; ++i)
    {
        for (auto& byte : contents[size_t(i)])
            byte = static_cast<unsigned char>(rng());
        definition += "<FILE filename=\"file" + std::to_string(i) + ".bin\">" +
                      wxBase64Encode(contents[size_t(i)].data(), kFileBytes).ToStdString() + "</FILE>";
    }
    definition += "</FOLDER></FILES></extension>";
    Install("files.xmz", definition);
    CWebAddon addon(wxRect(0, 0, 100, 100));
    if (!addon.Initialize("files.xmz", false))
    {
        state.SkipWithError("the package is not installed");
        return;
    }
    const wxString root = TempFolder("brisel-addon-bench");
    // The extremes start so far out that the first measured ratio replaces both.
    double total = 0, plain = 0, low = 1e9, high = 0;
    for (auto _ : state)
    {
        // Both sides get new folders in each iteration, so neither overwrites files left by the
        // one before. Making and removing these folders stays outside the clock.
        wxString published = root + "/published";
        const wxString copied = root + "/copied";
        wxFileName::Mkdir(published, 0700, wxPATH_MKDIR_FULL);
        wxFileName::Mkdir(copied + "/files", 0700, wxPATH_MKDIR_FULL);
        // Three readings split the iteration: start to middle is the add-on, middle to end the
        // plain writing. Each wxFile of the plain loop closes within its pass, so closing counts
        // as well.
        const auto start = Clock::now();
        addon.CopyObjectSpecificFiles(published, false);
        const auto middle = Clock::now();
        for (int i = 0; i < kFiles; ++i)
        {
            wxFile file(wxString::Format("%s/files/file%d.bin", copied, i), wxFile::write);
            file.Write(contents[size_t(i)].data(), kFileBytes);
        }
        const auto end = Clock::now();
        // Checks after the last clock reading that the final file exists at full size, so an
        // add-on that wrote nothing cannot pass as a fast one.
        if (!wxFileExists(published + "/files/file199.bin") ||
            wxFileName::GetSize(published + "/files/file199.bin").GetValue() != kFileBytes)
            state.SkipWithError("the add-on did not write its files");
        const double addonTime = std::chrono::duration<double>(middle - start).count();
        const double plainTime = std::chrono::duration<double>(end - middle).count();
        // Only the add-on's time is reported as the benchmark's own; the plain time shows up
        // solely in the ratios.
        state.SetIterationTime(addonTime);
        total += addonTime;
        plain += plainTime;
        if (plainTime > 0)
        {
            low = std::min(low, addonTime / plainTime);
            high = std::max(high, addonTime / plainTime);
        }
        wxFileName::Rmdir(published, wxPATH_RMDIR_RECURSIVE);
        wxFileName::Rmdir(copied, wxPATH_RMDIR_RECURSIVE);
    }
    Record(state, total, plain, low, high);
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
}

void BM_OpenAddonsAgainstSnippets(benchmark::State& state)
{
    std::string definition = "<extension minwidth=\"20\" minheight=\"20\" usediv=\"1\" text=\"Bench\">"
                             "<HTML_BODY>PGRpdj4kVCQ8L2Rpdj4=</HTML_BODY><PROPERTIES><CATEGORY name=\"A\">";
    // Declares $P0$ to $P9$, the same ten names that StoreVariable fills in below, so the two
    // loops have to keep the same count.
    for (int i = 0; i < 10; ++i)
        definition += "<PROPERTY name=\"P" + std::to_string(i) + "\" variable=\"$P" + std::to_string(i) +
                      "$\" type=\"2\" value=\"v\"/>";
    definition += "</CATEGORY></PROPERTIES></extension>";
    Install("open.xmz", definition);
    const wxString root = TempFolder("brisel-addon-open");
    wxString error;
    {
        CBriselDoc addons, snippets;
        addons.OnNewDocument();
        snippets.OnNewDocument();
        for (int i = 0; i < kObjects; ++i)
        {
            // Lays the objects out 20 to a row at a spacing of 40, leaving gaps of 10 between
            // them. Object 27 is in column 7 of row 1, at x 290 and y 50.
            const wxRect rect(10 + (i % 20) * 40, 10 + (i / 20) * 40, 30, 30);
            CWebAddon* addon = new CWebAddon(rect);
            addons.Add(addons.m_arrPageItems.at(0), addon);
            addon->Initialize("open.xmz", false);
            for (int p = 0; p < 10; ++p)
                addon->StoreVariable(wxString::Format("$P%d$", p), "value of the property");
            CWebHtml* html = new CWebHtml(rect);
            snippets.Add(snippets.m_arrPageItems.at(0), html);
            html->m_strHtml = "<div>value of the property</div>";
        }
        if (!addons.SaveProject(root + "/addons.brs", error) || !snippets.SaveProject(root + "/snippets.brs", error))
        {
            state.SkipWithError("the projects were not saved");
            return;
        }
    }
    double total = 0, plain = 0, low = 1e9, high = 0;
    for (auto _ : state)
    {
        // Each document lives in its own block that ends before the next clock reading, so
        // destroying it is part of the time on both sides.
        const auto start = Clock::now();
        {
            CBriselDoc doc;
            if (!doc.OpenProject(root + "/addons.brs", error) ||
                doc.m_arrPageItems.at(0)->m_Page.m_arrObjects.size() != size_t(kObjects))
                state.SkipWithError("the add-ons did not open");
        }
        const auto middle = Clock::now();
        {
            CBriselDoc doc;
            if (!doc.OpenProject(root + "/snippets.brs", error))
                state.SkipWithError("the snippets did not open");
        }
        const auto end = Clock::now();
        const double addonTime = std::chrono::duration<double>(middle - start).count();
        const double plainTime = std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(addonTime);
        total += addonTime;
        plain += plainTime;
        if (plainTime > 0)
        {
            low = std::min(low, addonTime / plainTime);
            high = std::max(high, addonTime / plainTime);
        }
    }
    Record(state, total, plain, low, high);
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
}
} // namespace

// UseManualTime makes the benchmark take the seconds given to SetIterationTime. The minimum of 2
// seconds is thus counted in add-on time alone, and a run lasts longer than that by the plain work
// and the setup.
BENCHMARK(BM_AddonFilesAgainstWritingTheBytes)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OpenAddonsAgainstSnippets)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    // Called before any benchmark starts, since the benchmarks write packages under the user data
    // folder.
    MakeBenchHome();
    return RunToolkitBenchmarks(argc, argv);
}
