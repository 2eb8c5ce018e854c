// The site manager over a site of 5,000 pages: filling the panel's tree
// from the document, and one Move Down with the document taking the new
// order over, each as a ratio to filling a plain tree control with as many
// items in the same run.
#include "core/AllocatorSettings.h"
#include "frame/MainFrame.h"
#include "frame/SiteManagerDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct SSite
{
    wxDocManager manager;
    CMainFrame* frame = nullptr;
    CBriselDoc* doc = nullptr;
    CSiteManagerDlg* panel = nullptr;
    wxTreeCtrl* plain = nullptr;
    int count;

    explicit SSite(int pages) : count(pages)
    {
        frame = new CMainFrame(&manager, nullptr, wxID_ANY, "Brisel", wxPoint(0, 0), wxSize(1400, 900));
        CBriselUi::Install(frame);
        frame->Show();
        doc = new CBriselDoc;
        doc->OnNewDocument();
        // Pages in 50 folders of 100.
        for (int folder = 0; folder < pages / 100; ++folder)
        {
            wxString name = wxString::Format("folder%d", folder);
            const int folderId = doc->AddFolder(name, -1);
            for (int i = 0; i < 100; ++i)
            {
                wxString page = wxString::Format("page%d_%d", folder, i);
                doc->AddPage(page, folderId);
            }
        }
        panel = CSiteManagerDlg::Of(frame);
        plain = new wxTreeCtrl(frame, wxID_ANY, wxPoint(0, 0), wxSize(200, 400));
        Flush();
    }

    ~SSite()
    {
        doc->Modify(false);
        delete doc;
        CBriselUi::Install(nullptr);
        frame->Destroy();
        Flush();
    }

    static void Flush()
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    double FillPlain()
    {
        const Clock::time_point start = Clock::now();
        plain->Freeze();
        plain->DeleteAllItems();
        const wxTreeItemId root = plain->AddRoot("site");
        for (int folder = 0; folder < count / 100; ++folder)
        {
            const wxTreeItemId node = plain->AppendItem(root, wxString::Format("folder%d", folder));
            for (int i = 0; i < 100; ++i)
                plain->AppendItem(node, wxString::Format("page%d_%d", folder, i));
        }
        plain->Thaw();
        return Seconds(start);
    }
};

void BM_FillSiteManager(benchmark::State& state)
{
    SSite site(int(state.range(0)));
    std::vector<double> fills, baselines;
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        site.doc->InitSiteManager();
        const double fill = Seconds(start);
        fills.push_back(fill);
        baselines.push_back(site.FillPlain());
        state.SetIterationTime(fill);
    }
    const double baseline = Median(baselines);
    state.counters["fill_median_ms"] = Median(fills) * 1000;
    state.counters["plain_tree_median_ms"] = baseline * 1000;
    state.counters["ratio_fill_to_plain_tree"] = baseline > 0 ? Median(fills) / baseline : 0;
}

void BM_MoveDownWithRebuild(benchmark::State& state)
{
    SSite site(int(state.range(0)));
    site.doc->InitSiteManager();
    wxTreeCtrl* tree = site.panel->m_SiteTree;
    std::vector<double> moves, baselines;
    for (auto _ : state)
    {
        // A folder of 100 pages from the middle of the site, one place down.
        wxTreeItemIdValue cookie;
        wxTreeItemId node = tree->GetFirstChild(tree->GetRootItem(), cookie);
        for (int i = 0; i < site.count / 200 && node.IsOk(); ++i)
            node = tree->GetNextSibling(node);
        tree->SelectItem(node);
        const Clock::time_point start = Clock::now();
        site.panel->MoveDown();
        const double move = Seconds(start);
        moves.push_back(move);
        baselines.push_back(site.FillPlain());
        state.SetIterationTime(move);
    }
    const double baseline = Median(baselines);
    state.counters["move_down_median_ms"] = Median(moves) * 1000;
    state.counters["plain_tree_median_ms"] = baseline * 1000;
    state.counters["ratio_move_down_to_plain_tree"] = baseline > 0 ? Median(moves) / baseline : 0;
}
} // namespace

BENCHMARK(BM_FillSiteManager)->Arg(5000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveDownWithRebuild)->Arg(5000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ApplyAllocatorSettings();
    // The window keeps its layout in a configuration of its own.
    const wxString home = MakeBenchHome();
    const int result = RunToolkitBenchmarks(argc, argv);
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
    return result;
}
