// The publish command as the user runs it, on a site of 20 pages of 500
// objects (a third rich texts, two thirds pictures with a border and a link,
// eight distinct picture files): the main window stands, the document
// generates the site and the publish run's dialog (shown, not answered
// before it is done) copies it into a folder or uploads it to a real FTP
// server on 127.0.0.1. Beside each, in the same iteration:
//   folder         the generation alone plus `cp -r` of its result,
//   ftp            the generation alone plus a libcurl loop that sends the
//                  same files over one connection,
//   modified only  after changing one page: the generation of that page
//                  plus the libcurl loop sending its files.
// The counter ratio is the publish's median time over its baseline's.
#include "TestPaths.h"
#include "BenchFtpServer.h"
#include "core/FileHelpers.h"
#include "canvas/BriselView.h"
#include "core/ModalDialog.h"
#include "frame/MainFrame.h"
#include "html/PublishHandOff.h"
#include "model/BriselDoc.h"
#include "model/BriselPage.h"
#include "model/BriselPageItem.h"
#include "model/BriselUi.h"
#include "objects/image/WebImage.h"
#include "objects/text/WebText.h"
#include "publish/CredentialStore.h"
#include "publish/MemoryCredentialStore.h"
#include "publish/PublishDialogsHandOff.h"
#include "publish/PublishDlg.h"
#include "publish/PublishFiles.h"
#include "publish/PublishLocation.h"
#include "publish/PublishWebsiteDlg.h"

#include "BenchMain.h"
#include "tests/canvas/HandBuiltWindow.h"
#include "BenchTexts.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <wx/dir.h>
#include <wx/docview.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int kPages = 20;
constexpr int kObjectsPerPage = 500;
constexpr int kPictures = 8;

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
    return CreatePrivateTempFolder("brisel-publish-bench-", &error);
}

// The loopback FTP server of the tests (pyftpdlib), user "tester".
using CServer = CBenchFtpServer;

CWebImage* MakeImage(const wxString& picture, const wxRect& rect)
{
    CWebImage* image = new CWebImage(rect);
    image->m_strFileName = picture;
    image->m_strAlternateText = "A picture";
    image->m_strLinkURL = "https://example.com/gallery.html";
    image->m_strLinkTitle = "Gallery";
    image->m_nBorderWidth = 2;
    image->m_colBorder = wxColour(0x33, 0x66, 0x99);
    return image;
}

// Eight pictures of 320 x 240 pixels of their own colours, in folder.
std::vector<wxString> WritePictures(const wxString& folder)
{
    std::vector<wxString> paths;
    for (int p = 0; p < kPictures; ++p)
    {
        wxImage picture(320, 240);
        unsigned char* data = picture.GetData();
        for (int i = 0; i < 320 * 240; ++i, data += 3)
        {
            data[0] = static_cast<unsigned char>((i * 7 + p * 31) & 0xff);
            data[1] = static_cast<unsigned char>((i / 320 + p * 17) & 0xff);
            data[2] = static_cast<unsigned char>((i * 13) & 0xff);
        }
        const wxString path = wxFileName(folder, wxString::Format("picture%d.png", p)).GetFullPath();
        picture.SaveFile(path, wxBITMAP_TYPE_PNG);
        paths.push_back(path);
    }
    return paths;
}

void FillPage(CBriselDoc& doc, CBriselPageItem* item, const std::vector<wxString>& pictures, int first)
{
    CBriselPage& page = item->m_Page;
    page.m_pDoc = &doc;
    page.m_pPageItem = item;
    page.m_strExtension = "html";
    page.m_strTitle = "Benchmark";
    page.m_nDocType = 3;
    page.m_bAutoPageSize = false;
    page.m_sizePage = wxSize(1000, 100 * kObjectsPerPage / 10 + 100);
    for (int i = 0; i < kObjectsPerPage; ++i)
    {
        const wxRect rect((i % 10) * 100, (i / 10) * 100, 90, 90);
        CBriselObject* object = i % 3 == 0 ? static_cast<CBriselObject*>(benchtexts::MakeText(first + i, rect))
                                           : MakeImage(pictures[static_cast<size_t>(i) % pictures.size()], rect);
        object->m_strID = wxString::Format("Object%d", first + i);
        object->m_nObjectID = first + i;
        object->m_nContainerID = -1;
        object->m_pDoc = &doc;
        object->m_pPageItem = item;
        page.m_arrObjects.push_back(object);
    }
    page.SetHtmlModified(true);
    page.SetAssetsModified(true);
}

// The window finishes what the last step left it to do (the repaint of what
// the last run's dialog covered) before the next step's clock starts, as a
// user's next command comes after it.
void Settle()
{
    for (int round = 0; round < 3; ++round)
    {
        wxTheApp->ProcessPendingEvents();
        while (wxTheApp->Pending())
            wxTheApp->Dispatch();
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    }
}

// The main window with the site open; the publish dialogs answered as a user
// would: the publish dialog confirmed with the chosen location, the run's
// dialog shown until it says it is done.
struct SWindow
{
    wxDocManager manager;
    CMainFrame* frame = nullptr;
    CBriselDoc* doc = nullptr;
    CBriselView* view = nullptr;
    wxString root;
    std::vector<wxString> pictures;
    CMemoryCredentialStore store;
    CPublishDialogsHandOff handOff;
    ModalDialogRunner previous;

    SWindow()
    {
        root = MakeFolder();
        pictures = WritePictures(root);
        CCredentialStore::Install(&store);
        testutil::OpenHandBuiltWindow(manager, wxSize(1024, 768), frame, doc, view);
        FillPage(*doc, doc->m_arrPageItems.front(), pictures, 0);
        doc->m_arrPageItems.front()->m_strName = "index";
        for (int p = 1; p < kPages; ++p)
        {
            auto* item = new CBriselPageItem;
            item->m_strName = wxString::Format("page%d", p);
            item->m_nPageID = 1000 + p;
            doc->m_arrPageItems.push_back(item);
            FillPage(*doc, item, pictures, p * kObjectsPerPage);
        }
        frame->InitialUpdate(doc);
        previous = SetModalDialogRunner([](wxDialog& dialog) -> int {
            if (auto* publish = dynamic_cast<CPublishDlg*>(&dialog))
            {
                wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                ok.SetEventObject(publish);
                publish->GetEventHandler()->ProcessEvent(ok);
                return publish->m_LocationName.empty() ? wxID_CANCEL : wxID_OK;
            }
            if (auto* run = dynamic_cast<CPublishWebsiteDlg*>(&dialog))
            {
                // The dialog's own modal loop, as the user's: it is closed
                // as soon as it says it is done.
                auto close = [run](wxIdleEvent& event) {
                    event.Skip();
                    if (run->IsDone() && run->IsModal())
                        run->EndModal(CPublishWebsiteDlg::ID_CLOSED);
                };
                run->Bind(wxEVT_IDLE, close);
                run->ShowModal();
                run->Unbind(wxEVT_IDLE, close);
                return CPublishWebsiteDlg::ID_CLOSED;
            }
            return wxID_CANCEL;
        });
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }

    ~SWindow()
    {
        SetModalDialogRunner(previous);
        testutil::CloseHandBuiltWindow(frame, doc, view, nullptr);
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle(); // deletes the frame while its manager stands
        CCredentialStore::Install(nullptr);
        RecursiveEmptyDirectory(root);
        wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
    }

    void StoreLocations(int port, const wxString& folder)
    {
        CArrayPublishLocation locations;
        CPublishLocation ftp;
        ftp.m_Type = 1;
        ftp.m_Name = "Server";
        ftp.m_Host = "127.0.0.1";
        ftp.m_Port = port;
        ftp.m_UserName = "tester";
        ftp.m_Password = "secret";
        ftp.m_URL = "http://www.example.com/";
        locations.Add(ftp);
        CPublishLocation local;
        local.m_Name = "Folder";
        local.m_Folder = folder;
        locations.Add(local);
        StorePublishLocations(locations, CArrayPublishLocation(), store);
    }

    // The publish of the whole site (files: 0 all, 2 modified only); the
    // seconds it took, or -1 when it failed.
    double Publish(const wxString& location, int files)
    {
        CPublishChoice choice;
        choice.m_strLocationName = location;
        choice.m_nFilesToPublish = files;
        Settle();
        const auto start = Clock::now();
        if (!handOff.ChoosePublishTarget(*doc, choice))
            return -1;
        wxString error;
        const bool ok = doc->PublishSite(choice, handOff, error);
        const double seconds = Seconds(start);
        if (!ok)
            fprintf(stderr, "publish failed: %s\n", static_cast<const char*>(error.utf8_str()));
        return ok ? seconds : -1;
    }

    // The generation alone of every page into folder, as the publish makes it.
    double Generate(const wxString& folder)
    {
        const auto start = Clock::now();
        for (CBriselPageItem* item : doc->m_arrPageItems)
            doc->GeneratePage(nullptr, item, true, 0, folder, false);
        return Seconds(start);
    }

    // Moves one object of the page to a place it has not been at, and marks
    // the page changed, as an edit on the canvas does: every step changes
    // the page's generated bytes.
    void ChangePage(size_t page, int step)
    {
        CBriselPageItem* item = doc->m_arrPageItems[page];
        CBriselObject* object = item->m_Page.m_arrObjects[1];
        object->m_rect.x = 101 + step;
        item->m_Page.SetHtmlModified(true);
        item->m_Page.SetAssetsModified(true);
    }
};

double CopyTree(const wxString& from, const wxString& to)
{
    const auto start = Clock::now();
    const std::string command = "cp -r '" + from.utf8_string() + "' '" + to.utf8_string() + "'";
    if (system(command.c_str()) != 0)
        return -1;
    return Seconds(start);
}

size_t Discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

// The files of folder sent over one reused connection, folders made first.
double UploadLoop(int port, const wxString& folder)
{
    const CPublishFileList list = ScanPublishFolder(folder);
    CURL* easy = curl_easy_init();
    const auto start = Clock::now();
    bool ok = true;
    for (size_t i = 0; i < list.m_Files.size() && ok; ++i)
    {
        const wxString relative = RelativePublishPath(list.m_Files[i], folder);
        const std::string url = "ftp://127.0.0.1:" + std::to_string(port) + "/plain/" + relative.utf8_string();
        FILE* in = fopen(list.m_Files[i].fn_str(), "rb");
        if (!in)
        {
            ok = false;
            break;
        }
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_USERNAME, "tester");
        curl_easy_setopt(easy, CURLOPT_PASSWORD, "secret");
        curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(easy, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR));
        curl_easy_setopt(easy, CURLOPT_READDATA, in);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        ok = curl_easy_perform(easy) == CURLE_OK;
        fclose(in);
    }
    const double seconds = Seconds(start);
    curl_easy_cleanup(easy);
    return ok ? seconds : -1;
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

void BM_PublishToFolder(benchmark::State& state)
{
    SWindow window;
    std::vector<double> runs, baselines;
    for (auto _ : state)
    {
        const wxString target = MakeFolder();
        window.StoreLocations(21, target + "/site");
        const double publish = window.Publish("Folder", 0);
        const wxString generated = MakeFolder();
        const double generate = window.Generate(generated);
        const double copy = CopyTree(generated, target + "/copy");
        RecursiveEmptyDirectory(generated);
        wxFileName::Rmdir(generated, wxPATH_RMDIR_RECURSIVE);
        wxFileName::Rmdir(target, wxPATH_RMDIR_RECURSIVE);
        if (publish < 0 || copy < 0)
        {
            state.SkipWithError("the publish failed");
            return;
        }
        state.SetIterationTime(publish);
        runs.push_back(publish);
        baselines.push_back(generate + copy);
    }
    Report(state, runs, baselines);
}

// state.range(0): 0 the whole site, 1 again after one page changed
// ("modified only").
void BM_PublishToFtp(benchmark::State& state)
{
    CServer server;
    if (server.Port() == 0)
    {
        state.SkipWithError("the FTP test server did not start (python3-pyftpdlib)");
        return;
    }
    const bool modifiedOnly = state.range(0) == 1;
    SWindow window;
    window.StoreLocations(server.Port(), "/unused");
    if (modifiedOnly && window.Publish("Server", 0) < 0)
    {
        state.SkipWithError("the first publish failed");
        return;
    }
    std::vector<double> runs, baselines;
    int step = 0;
    for (auto _ : state)
    {
        if (modifiedOnly)
            window.ChangePage(static_cast<size_t>(step % kPages), step);
        ++step;
        const double publish = window.Publish("Server", modifiedOnly ? 2 : 0);
        const wxString generated = MakeFolder();
        double baseline = 0;
        if (modifiedOnly)
        {
            const auto start = Clock::now();
            window.doc->GeneratePage(nullptr, window.doc->m_arrPageItems[static_cast<size_t>((step - 1) % kPages)],
                                     false, 0, generated, false);
            const double generate = Seconds(start);
            const double upload = UploadLoop(server.Port(), generated);
            baseline = upload < 0 ? -1 : generate + upload;
        }
        else
        {
            const double generate = window.Generate(generated);
            const double upload = UploadLoop(server.Port(), generated);
            baseline = upload < 0 ? -1 : generate + upload;
        }
        RecursiveEmptyDirectory(generated);
        wxFileName::Rmdir(generated, wxPATH_RMDIR_RECURSIVE);
        if (publish < 0 || baseline < 0)
        {
            state.SkipWithError("a publish or the plain upload failed");
            return;
        }
        state.SetIterationTime(publish);
        runs.push_back(publish);
        baselines.push_back(baseline);
    }
    Report(state, runs, baselines);
}
} // namespace

BENCHMARK(BM_PublishToFolder)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PublishToFtp)->ArgName("modified_only")->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(
    benchmark::kMillisecond);

int main(int argc, char** argv)
{
    const wxString home = MakeBenchHome();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    const int result = RunToolkitBenchmarks(argc, argv);
    curl_global_cleanup();
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
    return result;
}
