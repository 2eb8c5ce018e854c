// The site manager over a site of 5,000 pages: filling the panel's tree
// from the document, and one Move Down with the document taking the new
// order over, each as a ratio to filling a plain tree control with as many
// items in the same run. And the drop of a page into a folder on a site of
// pages as users make them, each with a long undo history and links by file
// name between them (the links of every page and of every state its undo
// brings back are written for the new place), as a ratio to one undo step
// of every page of the site in the same run.
#include "core/AllocatorSettings.h"
#include "frame/MainFrame.h"
#include "frame/SiteManagerDlg.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/PageChange.h"
#include "model/BriselTreeItemData.h"

#include "BenchMain.h"
#include "BenchTexts.h"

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
// pages pages at the top beside the folder "area", each of objects objects
// (formatted texts, pictures, shapes), its pictures linking to the next page
// by file name, and steps undo steps (an object moved) behind it.
struct SLinkedSite
{
    wxDocManager manager;
    CMainFrame* frame = nullptr;
    CBriselDoc* doc = nullptr;
    CSiteManagerDlg* panel = nullptr;
    std::vector<CBriselPageItem*> pages;

    SLinkedSite(int pageCount, int objects, int steps)
    {
        frame = new CMainFrame(&manager, nullptr, wxID_ANY, "Brisel", wxPoint(0, 0), wxSize(1400, 900));
        CBriselUi::Install(frame);
        frame->Show();
        doc = new CBriselDoc;
        doc->OnNewDocument();
        wxString area = "area";
        doc->AddFolder(area, -1);
        const wxString picture = benchtexts::PagePicture();
        for (int p = 0; p < pageCount; ++p)
        {
            wxString name = wxString::Format("page%d", p);
            CBriselPageItem* item = doc->FindPageID(doc->AddPage(name, -1));
            pages.push_back(item);
            for (int i = 0; i < objects; ++i)
            {
                CBriselObject* object = benchtexts::MakePageObject(i, benchtexts::PagePlace(i), picture);
                doc->Add(item, object);
                if (auto* image = dynamic_cast<CWebImage*>(object))
                    image->m_strLinkURL = wxString::Format("page%d.html", (p + 1) % pageCount);
            }
            item->m_Page.EnsureUndoBaseline();
            for (int step = 0; step < steps; ++step)
            {
                CPageChange change(doc, item);
                CBriselObject* moved = item->m_Page.m_arrObjects[static_cast<size_t>(step % objects)];
                moved->m_rect.Offset(1, 0);
                change.Commit(0);
            }
        }
        panel = CSiteManagerDlg::Of(frame);
        doc->InitSiteManager();
        SSite::Flush();
    }
    ~SLinkedSite()
    {
        doc->Modify(false);
        delete doc;
        CBriselUi::Install(nullptr);
        frame->Destroy();
        SSite::Flush();
    }

    wxTreeItemId Node(const wxString& name)
    {
        wxTreeCtrl* tree = panel->m_SiteTree;
        std::vector<wxTreeItemId> pending{tree->GetRootItem()};
        while (!pending.empty())
        {
            const wxTreeItemId node = pending.back();
            pending.pop_back();
            if (node != tree->GetRootItem() && tree->GetItemText(node) == name)
                return node;
            wxTreeItemIdValue cookie;
            for (wxTreeItemId child = tree->GetFirstChild(node, cookie); child.IsOk();
                 child = tree->GetNextChild(node, cookie))
                pending.push_back(child);
        }
        return wxTreeItemId();
    }

    // One undo step of every page: what the drop is measured against.
    double CheckPointEveryPage()
    {
        const Clock::time_point start = Clock::now();
        for (CBriselPageItem* item : pages)
            item->m_Page.CheckPoint();
        const double took = Seconds(start);
        for (CBriselPageItem* item : pages)
            item->m_Page.Undo();
        return took;
    }
};

void BM_DropPageKeepingLinks(benchmark::State& state)
{
    SLinkedSite site(int(state.range(0)), int(state.range(1)), int(state.range(2)));
    std::vector<double> drops, baselines;
    for (auto _ : state)
    {
        // The middle page into the folder, then back to the top.
        const wxString name = wxString::Format("page%d", int(state.range(0)) / 2);
        const Clock::time_point start = Clock::now();
        site.panel->DropOnto(site.Node(name), site.Node("area"));
        const double drop = Seconds(start);
        site.panel->DropOnto(site.Node(name), site.panel->m_SiteTree->GetRootItem());
        drops.push_back(drop);
        baselines.push_back(site.CheckPointEveryPage());
        state.SetIterationTime(drop);
    }
    const double baseline = Median(baselines);
    state.counters["drop_median_ms"] = Median(drops) * 1000;
    state.counters["checkpoint_every_page_median_ms"] = baseline * 1000;
    state.counters["ratio_drop_to_checkpoint_every_page"] = baseline > 0 ? Median(drops) / baseline : 0;
}
} // namespace

BENCHMARK(BM_DropPageKeepingLinks)->Args({30, 60, 100})->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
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
