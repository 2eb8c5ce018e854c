// Publishing a page of 200 ready-to-use scripts (each read from the script
// library, its parameters written in) against publishing a page of 200 HTML
// snippets that hold the same finished code, measured in the same run: what
// the library costs a page over the code typed in.
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/script/ScriptLibrary.h"
#include "objects/script/WebHtml.h"
#include "objects/script/WebJavaScript.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/base64.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace
{
// Wall time in seconds since start, from the steady clock, so a change of the system clock during
// a run can't distort it.
double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// $COLOR$ and $FONT$ stand in the text as they do in the library entry's var attributes; both must
// keep the same spelling, or one page would publish a raw placeholder.
const char kCode[] = "<span class=\"bz-clock\"></span>\n<script>\n(function()\n{\n"
                     "   var clock = document.currentScript.previousElementSibling;\n"
                     "   clock.style.color = '$COLOR$';\n   clock.style.fontFamily = '$FONT$';\n"
                     "   function two(n) { return (n < 10 ? '0' : '') + n; }\n"
                     "   function show() { var d = new Date(); clock.textContent = two(d.getHours()) + ':' + "
                     "two(d.getMinutes()); }\n   show();\n   setInterval(show, 1000);\n})();\n</script>\n";

// Appends a page of fixed size to doc. The ID is taken from the list's length before the push, so
// the first page gets 1 and the second 2.
CBriselPageItem* AddPage(CBriselDoc& doc, const wxString& name)
{
    CBriselPageItem* item = new CBriselPageItem;
    item->m_strName = name;
    item->m_nPageID = static_cast<int>(doc.m_arrPageItems.size()) + 1;
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_nDocType = 3;
    item->m_Page.m_bAutoPageSize = false;
    item->m_Page.m_sizePage = wxSize(970, 20000);
    doc.m_arrPageItems.push_back(item);
    return item;
}

void BM_PublishLibraryScriptsAgainstSnippets(benchmark::State& state)
{
    const wxString folder = wxFileName::CreateTempFileName("brisel-bench");
    wxRemoveFile(folder);
    wxFileName::Mkdir(folder + "/site", 0700, wxPATH_MKDIR_FULL);
    {
        // sizeof counts the closing null, hence the - 1. Base64 also keeps the quotes and angle
        // brackets of the code from ending the XML attribute it is put in.
        const std::string code = wxBase64Encode(kCode, sizeof kCode - 1).utf8_string();
        const std::string library = "<lib><JAVASCRIPT name=\"Clock\" usediv=\"1\" code=\"" + code +
                                    "\"><PARAM name=\"Color\" type=\"color\" var=\"$COLOR$\" value=\"#336699\"/>"
                                    "<PARAM name=\"Font\" type=\"font\" var=\"$FONT$\" value=\"Arial\"/>"
                                    "</JAVASCRIPT></lib>";
        // The block closes the file at its end, so the whole library is written out before the
        // scripts are set up from it.
        wxFFile file(folder + "/js.dat", "wb");
        file.Write(library.data(), library.size());
    }
    wxSetEnv("BRISEL_RESOURCES_DIR", folder);

    CBriselDoc* doc = new CBriselDoc;
    doc->m_bOffScreen = true;
    CBriselPageItem* scripts = AddPage(*doc, "scripts");
    CBriselPageItem* snippets = AddPage(*doc, "snippets");
    wxString finished = wxString::FromUTF8(kCode);
    // These values must equal the defaults in the library's PARAM entries, or the two pages would
    // no longer hold the same code.
    finished.Replace("$COLOR$", "#336699");
    finished.Replace("$FONT$", "Arial");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
    {
        // Five columns, 190 apart, and rows 70 apart. With 200 objects the last (i = 199) lies at
        // x 770, y 2740 and ends at 950 x 2800, inside the page of 970 x 20000.
        const wxRect rect(10 + (i % 5) * 190, 10 + (i / 5) * 70, 180, 60);
        CWebJavaScript* script = new CWebJavaScript(rect);
        doc->Add(scripts, script);
        script->Initialize("Clock", true);
        CWebHtml* snippet = new CWebHtml(rect);
        doc->Add(snippets, snippet);
        snippet->m_strHtml = finished;
    }
    const wxString site = folder + "/site";
    std::vector<double> library, typed;
    for (auto _ : state)
    {
        // Both pages are published in every round, so a slow spell of the machine tends to touch
        // both. Only the scripts' time becomes the benchmark's own time; the snippets' enters
        // through the ratios.
        auto start = std::chrono::steady_clock::now();
        doc->GeneratePage(nullptr, scripts, false, 0, site, false);
        const double first = Seconds(start);
        start = std::chrono::steady_clock::now();
        doc->GeneratePage(nullptr, snippets, false, 0, site, false);
        const double second = Seconds(start);
        library.push_back(first);
        typed.push_back(second);
        state.SetIterationTime(first);
    }
    std::sort(library.begin(), library.end());
    std::sort(typed.begin(), typed.end());
    const double base = typed[typed.size() / 2];
    state.counters["median_ratio_scripts_to_snippets"] = base > 0 ? library[library.size() / 2] / base : 0;
    // The sorted lists give the widest bounds: fastest scripts over slowest snippets, then the
    // reverse. Scripts of 4 to 6 ms against snippets of 2 to 3 ms would give 1.33 and 3.
    state.counters["min_ratio"] = typed.back() > 0 ? library.front() / typed.back() : 0;
    state.counters["max_ratio"] = typed.front() > 0 ? library.back() / typed.front() : 0;
    doc->Modify(false);
    delete doc;
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}
} // namespace

BENCHMARK(BM_PublishLibraryScriptsAgainstSnippets)->Arg(200)->Iterations(20)->UseManualTime()->Unit(
    benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
