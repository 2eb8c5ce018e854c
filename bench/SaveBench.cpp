// File > Save in the main window, as the menu runs it (the document's Save,
// with the backup and the asset copy), on a project of 20 pages of rich
// texts and pictures that the window has opened and painted:
//   later saves   at 10,000 and 50,000 objects, the pictures already in the
//                 project's asset folder, after an edit (one object moved
//                 by an arrow key; every text changed by Find and Replace
//                 on the whole site), against writing the same project
//                 bytes into a new file with one flush, each save timed
//                 until the window has painted what it changed;
//   first save    of 3,334 pictures lying outside the asset folder, against
//                 writing the same bytes (the project and the pictures)
//                 and flushing them to the disk together, once.
// The counter ratio is the save's median time over the baseline's.
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "core/FileHelpers.h"
#include "core/ModalDialog.h"
#include "dialogs/GlobalReplaceDlg.h"
#include "frame/MainFrame.h"
#include "model/ProjectsMadeHere.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/GlobalReplace.h"
#include "model/ProjectDocTemplate.h"
#include "objects/image/WebImage.h"
#include "objects/shape/WebShape.h"
#include "objects/text/WebText.h"

#include "BenchMain.h"
#include "BenchTexts.h"

#include <benchmark/benchmark.h>

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/docview.h>
#include <wx/checklst.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int kPages = 20;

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

wxString MakeFolder()
{
    wxString error;
    return CreatePrivateTempFolder("brisel-save-bench-", &error);
}

void WritePicture(const wxString& path, int seed)
{
    wxImage picture(48, 32);
    unsigned char* data = picture.GetData();
    for (int i = 0; i < 48 * 32; ++i, data += 3)
    {
        data[0] = static_cast<unsigned char>((i * 7 + seed * 31) & 0xff);
        data[1] = static_cast<unsigned char>((i / 48 + seed * 17) & 0xff);
        data[2] = static_cast<unsigned char>((i * 13 + seed) & 0xff);
    }
    picture.SaveFile(path, wxBITMAP_TYPE_PNG);
}

// A project of objects objects over pages pages, a third of them formatted
// texts, a third shapes and the rest pictures named by pictures (cycled),
// saved off the window at path.
bool WriteProject(const wxString& path, int objects, const std::vector<wxString>& pictures, int pages = kPages)
{
    CBriselDoc doc;
    doc.m_bOffScreen = true;
    const int perPage = objects / pages;
    int picture = 0;
    for (int p = 0; p < pages; ++p)
    {
        auto* item = new CBriselPageItem;
        item->m_strName = p == 0 ? wxString("index") : wxString::Format("page%d", p);
        item->m_nPageID = p + 1;
        item->m_Page.m_pDoc = &doc;
        item->m_Page.m_pPageItem = item;
        item->m_Page.m_bAutoPageSize = false;
        item->m_Page.m_sizePage = wxSize(1000, 100 * perPage / 10 + 100);
        doc.m_arrPageItems.push_back(item);
        for (int i = 0; i < perPage; ++i)
        {
            const wxRect rect((i % 10) * 100, (i / 10) * 100, 90, 90);
            CBriselObject* object = nullptr;
            if (i % 3 == 0)
                object = benchtexts::MakeText(p * perPage + i, rect);
            else if (i % 3 == 2)
                object = new CWebShape(rect);
            else
            {
                auto* image = new CWebImage(rect);
                image->m_strFileName = pictures[static_cast<size_t>(picture++) % pictures.size()];
                image->m_strAlternateText = "A picture";
                object = image;
            }
            object->m_pDoc = &doc;
            object->m_pPageItem = item;
            object->m_nObjectID = i;
            object->m_strID = wxString::Format("Object%d", i + 1);
            item->m_Page.m_arrObjects.push_back(object);
        }
    }
    wxString error;
    return doc.SaveProject(path, error);
}

// The project of WriteProject at path, its pictures (eight, shown in turn)
// already in the asset folder beside it in root.
bool WriteProjectWithAssets(const wxString& root, const wxString& path, int objects, int pages = kPages)
{
    std::vector<wxString> pictures;
    wxFileName::Mkdir(root + "/site_assets", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    for (int p = 0; p < 8; ++p)
    {
        pictures.push_back(wxString::Format("%s/site_assets/photo%d.png", root, p));
        WritePicture(pictures.back(), p);
    }
    return WriteProject(path, objects, pictures, pages);
}

// The main window with the project at path opened and painted.
struct SWindow
{
    wxDocManager manager;
    CMainFrame* frame = nullptr;
    CBriselDoc* doc = nullptr;
    CBriselView* view = nullptr;

    // Opened as File > Open opens it: the check of the file, then the
    // document manager's open through the program's document template.
    explicit SWindow(const wxString& path)
    {
        new CProjectDocTemplate(&manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                                wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        manager.SetMaxDocsOpen(1);
        frame = new CMainFrame(&manager, nullptr, wxID_ANY, "Brisel", wxPoint(0, 0), wxSize(1400, 900));
        CBriselUi::Install(frame);
        frame->Show();
        // The empty window is mapped and painted before the open.
        int paints = 0;
        auto counter = [&paints](wxPaintEvent& e) {
            ++paints;
            e.Skip();
        };
        CBriselCanvas* canvas = frame->GetCanvas();
        canvas->Bind(wxEVT_PAINT, counter);
        for (int i = 0; i < 2500 && paints == 0; ++i)
        {
            wxTheApp->Yield(true);
            wxMilliSleep(2);
        }
        canvas->Unbind(wxEVT_PAINT, counter);
        if (frame->OpenProjectFile(path))
        {
            doc = dynamic_cast<CBriselDoc*>(manager.GetCurrentDocument());
            view = dynamic_cast<CBriselView*>(manager.GetCurrentView());
        }
        Flush();
        frame->Update();
    }

    bool IsOpen() const { return doc && view; }

    ~SWindow()
    {
        for (wxDocument* open : manager.GetDocumentsVector())
            open->Modify(false);
        manager.CloseDocuments(true);
        CBriselUi::Install(nullptr);
        frame->Destroy();
        Flush();
    }

    static void Flush()
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    // One object of the first page moved by a pixel, as the arrow key
    // moves the selection (back and forth, so that it stays on the page).
    void MoveOneObject(int round)
    {
        CBriselPageItem* item = doc->m_arrPageItems.front();
        view->SetCurrentPageItem(item);
        view->SelectExactly(item->m_Page.m_arrObjects[item->m_Page.m_arrObjects.size() / 2]);
        frame->GetCanvas()->MoveSelectedObjects(round % 2 ? -1 : 1, 0, true);
    }

    // A word of every text changed by Find and Replace on the whole site.
    void ChangeEveryText(int round)
    {
        CGlobalReplace replace;
        replace.m_bEntireSite = true;
        replace.m_nProperty = CGlobalReplace::PropertyText;
        replace.m_bMatchCase = true;
        replace.m_strOld = round % 2 ? "plane" : "plain";
        replace.m_strNew = round % 2 ? "plain" : "plane";
        bool groups[CGlobalReplace::GroupCount] = {};
        groups[CGlobalReplace::GroupText] = true;
        replace.m_strFilter = CGlobalReplace::MakeFilter(groups);
        replace.Apply(*doc, nullptr);
    }

    // Ctrl+S (File > Save) of the document as it stands, as the menu's
    // shortcut sends it to the window (-1 when it failed or there was
    // nothing to save).
    double Save()
    {
        if (!doc->IsModified())
            return -1;
        const auto start = Clock::now();
        wxCommandEvent command(wxEVT_MENU, wxID_SAVE);
        command.SetEventObject(frame);
        frame->ProcessWindowEvent(command);
        // What the save changed on the screen (the title, the status, the
        // canvas) painted.
        Flush();
        frame->Update();
        const double seconds = Seconds(start);
        return doc->IsModified() ? -1 : seconds;
    }
};

std::vector<char> ReadBytes(const wxString& path)
{
    wxFFile in(path, "rb");
    std::vector<char> bytes(in.IsOpened() ? static_cast<size_t>(in.Length()) : 0);
    if (!bytes.empty())
        in.Read(bytes.data(), bytes.size());
    return bytes;
}

// Writes each of files into folder and flushes them, one file with its own
// flush, several together with one flush of the file system; the seconds it
// took.
double WriteAndFlush(const std::vector<std::vector<char>>& files, const wxString& folder)
{
    const auto start = Clock::now();
    for (size_t i = 0; i < files.size(); ++i)
    {
        const wxString path = wxFileName(folder, wxString::Format("copy%zu", i)).GetFullPath();
        const int fd = ::open(path.fn_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return -1;
        if (!files[i].empty() && ::write(fd, files[i].data(), files[i].size()) < 0)
            return -1;
        if (files.size() == 1)
            ::fsync(fd);
        ::close(fd);
    }
    if (files.size() > 1 && !FlushFileSystemOf(folder))
        return -1;
    return Seconds(start);
}

void Report(benchmark::State& state, const std::vector<double>& runs, const std::vector<double>& baselines)
{
    if (runs.empty())
        return;
    state.counters["min_s"] = *std::min_element(runs.begin(), runs.end());
    state.counters["median_s"] = Median(runs);
    state.counters["max_s"] = *std::max_element(runs.begin(), runs.end());
    state.counters["baseline_median_s"] = Median(baselines);
    state.counters["ratio"] = Median(baselines) > 0 ? Median(runs) / Median(baselines) : 0;
}

void BM_LaterSave(benchmark::State& state)
{
    const wxString root = MakeFolder();
    const wxString path = root + "/site.brs";
    if (!WriteProjectWithAssets(root, path, static_cast<int>(state.range(0))))
    {
        state.SkipWithError("the project was not written");
        return;
    }
    // The user's own project, saved here before: each save notes the digest
    // of the bytes it wrote, as every save of such a project does.
    if (!CProjectsMadeHere::Note(path))
    {
        state.SkipWithError("the project was not noted as made here");
        return;
    }
    std::vector<double> runs, baselines;
    {
        SWindow window(path);
        if (!window.IsOpen() || window.doc->m_bFromElsewhere)
        {
            state.SkipWithError("the project was not opened as one made here");
            return;
        }
        window.doc->Modify(true);
        window.Save(); // the first save of the session sets the asset folder up
        int round = 0;
        for (auto _ : state)
        {
            if (state.range(1) == 0)
                window.MoveOneObject(round);
            else
                window.ChangeEveryText(round);
            ++round;
            SWindow::Flush();
            window.frame->Update();
            // The user reaches for File > Save a moment after the edit (on
            // a loaded machine a save started while the edit's work still
            // counts against the process waits for the others' turns).
            wxMilliSleep(300);
            const double save = window.Save();
            const wxString copies = MakeFolder();
            const double baseline = WriteAndFlush({ReadBytes(path)}, copies);
            wxFileName::Rmdir(copies, wxPATH_RMDIR_RECURSIVE);
            if (save < 0 || baseline < 0)
            {
                state.SkipWithError("the edit left nothing to save, or the save failed");
                break;
            }
            state.SetIterationTime(save);
            runs.push_back(save);
            baselines.push_back(baseline);
        }
    }
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
    Report(state, runs, baselines);
}

// File > Open of the project of the later saves (and of one page of all its
// objects) in the main window as the program shows it once started (a new
// site open), as the menu runs it (the check of the file, then the document
// manager's open through the program's document template, which closes the
// new site), until the window has painted what the open changed (the canvas
// with its first page, the rulers, the panes), against reading the file's
// bytes. The project is the user's own, saved here before.
void BM_OpenInWindow(benchmark::State& state)
{
    const wxString root = MakeFolder();
    const wxString path = root + "/site.brs";
    if (!WriteProjectWithAssets(root, path, static_cast<int>(state.range(0)), static_cast<int>(state.range(1))))
    {
        state.SkipWithError("the project was not written");
        return;
    }
    if (!CProjectsMadeHere::Note(path))
    {
        state.SkipWithError("the project was not noted as made here");
        return;
    }
    std::vector<double> runs, baselines;
    for (auto _ : state)
    {
        wxDocManager manager;
        new CProjectDocTemplate(&manager, "Brisel", "*.brs", wxEmptyString, "brs", "Brisel Doc", "Brisel View",
                                wxCLASSINFO(CBriselDoc), wxCLASSINFO(CBriselView));
        manager.SetMaxDocsOpen(1);
        auto* frame = new CMainFrame(&manager, nullptr, wxID_ANY, "Brisel", wxPoint(0, 0), wxSize(1400, 900));
        CBriselUi::Install(frame);
        frame->Show();
        // As the program starts: its window shows a new site, which the
        // open then closes.
        manager.CreateDocument(wxEmptyString, wxDOC_NEW);
        CBriselCanvas* canvas = frame->GetCanvas();
        int paints = 0;
        canvas->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& e) {
            ++paints;
            e.Skip();
        });
        // The empty window is mapped and painted before the open.
        for (int i = 0; i < 2500 && paints == 0; ++i)
        {
            wxTheApp->Yield(true);
            wxMilliSleep(2);
        }
        SWindow::Flush();
        frame->Update();
        paints = 0;

        const auto start = Clock::now();
        const bool opened = frame->OpenProjectFile(path);
        SWindow::Flush();
        // The paints the open asked for, of every window of the frame.
        frame->Update();
        const double open = Seconds(start);
        auto* view = dynamic_cast<CBriselView*>(manager.GetCurrentView());
        const bool painted = paints > 0;

        for (wxDocument* doc : manager.GetDocumentsVector())
            doc->Modify(false);
        manager.CloseDocuments(true);
        CBriselUi::Install(nullptr);
        frame->Destroy();
        SWindow::Flush();
        if (!opened || !view || !painted)
        {
            state.SkipWithError(!painted ? "the canvas was not painted after the open" : "the project was not opened");
            break;
        }
        const auto read = Clock::now();
        benchmark::DoNotOptimize(ReadBytes(path).data());
        baselines.push_back(Seconds(read));
        state.SetIterationTime(open);
        runs.push_back(open);
    }
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
    Report(state, runs, baselines);
}

void BM_FirstSave(benchmark::State& state)
{
    const int objects = 10000;
    std::vector<double> runs, baselines;
    for (auto _ : state)
    {
        state.PauseTiming();
        const wxString root = MakeFolder();
        const wxString path = root + "/site.brs";
        wxFileName::Mkdir(root + "/pictures", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        std::vector<wxString> pictures;
        for (int p = 0; p < objects / 3; ++p)
        {
            pictures.push_back(wxString::Format("%s/pictures/photo%d.png", root, p));
            WritePicture(pictures.back(), p);
        }
        // Two objects of three are pictures: each picture is shown twice.
        const bool written = WriteProject(path, objects, pictures);
        double save = -1, baseline = -1;
        if (written)
        {
            SWindow window(path);
            if (window.IsOpen())
            {
                window.doc->Modify(true);
                save = window.Save();
            }
            std::vector<std::vector<char>> files{ReadBytes(path)};
            for (const wxString& picture : pictures)
                files.push_back(ReadBytes(picture));
            const wxString copies = MakeFolder();
            baseline = WriteAndFlush(files, copies);
            wxFileName::Rmdir(copies, wxPATH_RMDIR_RECURSIVE);
        }
        wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
        state.ResumeTiming();
        if (save < 0 || baseline < 0)
        {
            state.SkipWithError("the save failed");
            break;
        }
        state.SetIterationTime(save);
        runs.push_back(save);
        baselines.push_back(baseline);
    }
    Report(state, runs, baselines);
}

// Tools > Find and Replace of one word in every text of the whole site, as
// the menu runs it (the dialog answered as a user would: "Text", the whole
// site, the text group), from the dialog's OK until the window has painted,
// against the replacing alone: the same number of words replaced in the
// same texts by the page's own replace, without the command around it. The
// dialog's opening, with the lists of the site's links, files and fonts, is
// reported beside, and so are the idle turns after the paint that write
// the undo snapshots of the changed pages (the window answers between
// them): the longest turn, which is what a key pressed then waits for at
// most, and all of them together.
void BM_FindAndReplace(benchmark::State& state)
{
    const wxString root = MakeFolder();
    const wxString path = root + "/site.brs";
    if (!WriteProjectWithAssets(root, path, static_cast<int>(state.range(0))))
    {
        state.SkipWithError("the project was not written");
        return;
    }
    std::vector<double> runs, baselines, opened, longestTurns, idleTotals;
    {
        SWindow window(path);
        if (!window.IsOpen())
        {
            state.SkipWithError("the project was not opened");
            return;
        }
        int round = 0;
        Clock::time_point chosen, accepted;
        const ModalDialogRunner previous = SetModalDialogRunner([&](wxDialog& dialog) {
            auto* replace = dynamic_cast<CGlobalReplaceDlg*>(&dialog);
            if (!replace || !replace->m_pGroups)
                return static_cast<int>(wxID_CANCEL);
            replace->m_nProperty = 4;
            replace->m_nFindIn = 1;
            replace->m_bMatchCase = true;
            replace->m_strOldValue = round % 2 ? "plane" : "plain";
            replace->m_strNewValue = round % 2 ? "plain" : "plane";
            for (unsigned int i = 0; i < replace->m_pGroups->GetCount(); ++i)
                replace->m_pGroups->Check(i, i == CGlobalReplace::GroupText);
            accepted = Clock::now();
            opened.push_back(Seconds(chosen));
            return static_cast<int>(wxID_OK);
        });
        bool groups[CGlobalReplace::GroupCount] = {};
        groups[CGlobalReplace::GroupText] = true;
        wxString filter = CGlobalReplace::MakeFilter(groups);
        for (auto _ : state)
        {
            wxCommandEvent command(wxEVT_MENU, ID_TOOLS_GLOBAL_REPLACE);
            chosen = Clock::now();
            window.frame->ProcessWindowEvent(command);
            SWindow::Flush();
            window.frame->Update();
            const double replaced = Seconds(accepted);

            // The idle turns that follow the paint, until no snapshot waits.
            double longest = 0, total = 0;
            for (int turn = 0; turn < 1000 && window.doc->HasDeferredSnapshots(); ++turn)
            {
                const auto start = Clock::now();
                wxTheApp->ProcessPendingEvents();
                wxTheApp->ProcessIdle();
                const double took = Seconds(start);
                longest = std::max(longest, took);
                total += took;
            }
            if (window.doc->HasDeferredSnapshots())
            {
                state.SkipWithError("the undo snapshots were not written when the window was idle");
                break;
            }
            longestTurns.push_back(longest);
            idleTotals.push_back(total);

            // Another word of the same texts, so that the next command's
            // pages differ from their newest undo step as the user's do.
            std::vector<CBriselPageItem*> pages;
            window.doc->GetAllPages(pages);
            wxString from = round % 2 ? "italik" : "italic", to = round % 2 ? "italic" : "italik";
            const auto start = Clock::now();
            for (CBriselPageItem* item : pages)
                item->m_Page.ReplaceText(from, to, filter, true, false);
            const double alone = Seconds(start);
            ++round;
            state.SetIterationTime(replaced);
            runs.push_back(replaced);
            baselines.push_back(alone);
        }
        SetModalDialogRunner(previous);
    }
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
    Report(state, runs, baselines);
    // The wait from the menu command until the dialog is ready.
    if (!opened.empty())
        state.counters["dialog_open_median_s"] = Median(opened);
    if (!longestTurns.empty())
    {
        state.counters["idle_turn_max_s"] = *std::max_element(longestTurns.begin(), longestTurns.end());
        state.counters["idle_total_median_s"] = Median(idleTotals);
    }
}
} // namespace

// The second argument: 0 one object moved, 1 every text changed.
BENCHMARK(BM_LaterSave)
    ->ArgNames({"objects", "every_text"})
    ->Args({10000, 0})
    ->Args({50000, 0})
    ->Args({10000, 1})
    ->Args({50000, 1})
    ->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenInWindow)->ArgNames({"objects", "pages"})->Args({10000, 20})->Args({10000, 1})->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindAndReplace)->ArgNames({"objects"})->Arg(10000)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSave)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    const wxString home = MakeBenchHome();
    const int result = RunToolkitBenchmarks(argc, argv);
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
    return result;
}
