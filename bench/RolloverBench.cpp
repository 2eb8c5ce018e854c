// Generating a page of 500 rollover images, against a page of 500 plain
// pictures of the same pictures and boxes, in the same run, the two taking
// turns: what the hover effects add to writing a page (their markup, style
// rules, scripts and the script files they name). The rollovers cycle
// through all 29 effects.
#include "core/AllocatorSettings.h"
#include "core/FileHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "objects/image/WebImage.h"
#include "objects/image/WebRollOver.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/filename.h>
#include <wx/image.h>

#include <chrono>

namespace
{
const int kObjects = 500;

// Each call gives a new folder, which its caller removes again when done with it.
wxString MakeFolder()
{
    wxString error;
    const wxString folder = CreatePrivateTempFolder("brisel-bench-", &error);
    if (folder.empty())
        fprintf(stderr, "no temporary folder: %s\n", static_cast<const char*>(error.utf8_str()));
    return folder;
}

// Fills all 32 x 32 pixels with one colour. Only the red channel comes from shade, so the two
// pictures differ in content but not in size.
wxString WritePicture(const wxString& folder, const char* name, unsigned char shade)
{
    const wxString path = wxFileName(folder, name).GetFullPath();
    wxImage picture(32, 32);
    picture.SetRGB(wxRect(0, 0, 32, 32), shade, 0x66, 0x99);
    picture.SaveFile(path, wxBITMAP_TYPE_PNG);
    return path;
}

// Both kinds of page go through this one loop, so their boxes, IDs and page settings match and
// only the object class and its pictures differ. The item returned is the one already in the
// document's page list.
CBriselPageItem* MakePage(CBriselDoc& doc, bool rollovers, const wxString& first, const wxString& second)
{
    auto* item = new CBriselPageItem;
    item->m_strName = "index";
    item->m_nPageID = 1;
    doc.m_arrPageItems.push_back(item);
    item->m_Page.m_pDoc = &doc;
    item->m_Page.m_pPageItem = item;
    item->m_Page.m_strExtension = "html";
    item->m_Page.m_nDocType = 3;
    item->m_Page.m_bAutoPageSize = false;
    // Ten objects to a row give 500 / 10 = 50 rows of 100 pixels, and 100 more below them: a
    // height of 5100.
    item->m_Page.m_sizePage = wxSize(1000, 100 * kObjects / 10 + 100);
    for (int i = 0; i < kObjects; ++i)
    {
        // Object 237 lands in column 7 of row 23, at x 700 and y 2300. A box of 90 in a cell of
        // 100 keeps neighbours from touching.
        const wxRect rect((i % 10) * 100, (i / 10) * 100, 90, 90);
        CBriselObject* object = nullptr;
        if (rollovers)
        {
            auto* rollover = new CWebRollOver(rect);
            rollover->m_strInitialImage = first;
            rollover->m_strHoverImage = second;
            // 500 is 17 * 29 + 7, so effects 0 to 6 appear 18 times and the others 17 times.
            rollover->m_nAnimation = i % 29;
            object = rollover;
        }
        else
        {
            auto* image = new CWebImage(rect);
            image->m_strFileName = first;
            object = image;
        }
        object->m_strID = wxString::Format("Object%d", i);
        object->m_nObjectID = i;
        object->m_nContainerID = -1;
        object->m_pDoc = &doc;
        object->m_pPageItem = item;
        item->m_Page.m_arrObjects.push_back(object);
    }
    return item;
}

// Every run writes into a folder of its own, so no files of an earlier run are there. Making and
// removing that folder stays outside the measured seconds.
double Generate(CBriselDoc& doc, CBriselPageItem* item)
{
    const wxString site = MakeFolder();
    const auto start = std::chrono::steady_clock::now();
    doc.GeneratePage(nullptr, item, false, 1, site, false);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    wxFileName::Rmdir(site, wxPATH_RMDIR_RECURSIVE);
    return seconds;
}

void BM_RolloverPage(benchmark::State& state)
{
    const wxString root = MakeFolder();
    const wxString first = WritePicture(root, "first.png", 0x33);
    const wxString second = WritePicture(root, "second.png", 0xcc);
    CBriselDoc rolloverDoc, plainDoc;
    CBriselPageItem* rollovers = MakePage(rolloverDoc, true, first, second);
    CBriselPageItem* plain = MakePage(plainDoc, false, first, second);
    // Once each before the clock runs: the first generation loads the pictures.
    Generate(rolloverDoc, rollovers);
    Generate(plainDoc, plain);
    double rolloverTotal = 0, plainTotal = 0;
    for (auto _ : state)
    {
        const double seconds = Generate(rolloverDoc, rollovers);
        // Only the rollover page's seconds become the benchmark's time; the plain page's reach the
        // counters alone.
        state.SetIterationTime(seconds);
        rolloverTotal += seconds;
        plainTotal += Generate(plainDoc, plain);
    }
    // A ratio of the sums, not a mean of each turn's ratio: 30 and 50 ms against 20 and 20 ms give
    // 2.
    state.counters["ratio_to_plain_pictures"] = plainTotal > 0 ? rolloverTotal / plainTotal : 0;
    state.counters["plain_ms"] = 1000 * plainTotal / static_cast<double>(state.iterations());
    // Removed only after the last generation, because the objects of both pages name their
    // pictures by paths in this folder.
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
}
} // namespace

// With no fixed iteration count, the library chooses it from the times handed to SetIterationTime.
BENCHMARK(BM_RolloverPage)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunToolkitBenchmarks(argc, argv);
}
