// Uploading a site of 2,000 small files to a real FTP server on 127.0.0.1
// (pyftpdlib, as the tests use it): the program's upload job against the
// plain transfer limit measured in the same run, a bare libcurl loop that
// sends the same files over one reused connection driven the same way (the
// multi interface with a short poll). The counter ratio_to_plain is the
// job's time over the loop's.
#include "TestPaths.h"
#include "BenchFtpServer.h"
#include "core/AllocatorSettings.h"
#include "publish/PublishFiles.h"
#include "publish/PublishThread.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// The product gives the 2,000 files. kFilesPerFolder is also the stride that turns a file's index
// back into its folder: file 250 is in folder 2.
constexpr int kFolders = 20;
constexpr int kFilesPerFolder = 100;

using CServer = CBenchFtpServer;

// The site: kFolders folders of kFilesPerFolder files of 1 to 3 KB.
struct SSite
{
    // The two vectors run in parallel: entry i of bytes is the content of the file named by entry
    // i of relative.
    std::vector<std::string> relative;
    std::vector<std::string> bytes;
};

// Built on the first call and kept until the program ends, so the plain loop and the folder on
// disk hold the same files.
const SSite& Site()
{
    static SSite site;
    if (site.relative.empty())
    {
        for (int f = 0; f < kFolders; ++f)
        {
            for (int i = 0; i < kFilesPerFolder; ++i)
            {
                site.relative.push_back("folder" + std::to_string(f) + "/page" + std::to_string(i) + ".html");
                // The size follows the file's running number: file 0 has 1,024 bytes, file 1,999
                // has 3,023, so no two files are equally long.
                std::string text(1024 + static_cast<size_t>((f * kFilesPerFolder + i) % 2048), 'x');
                for (size_t k = 0; k < text.size(); ++k)
                    text[k] = static_cast<char>('a' + (k * 7 + static_cast<size_t>(i)) % 26);
                site.bytes.push_back(text);
            }
        }
    }
    return site;
}

// The folders come first, because opening a file for writing does not create its directory.
void WriteSite(const wxString& folder)
{
    const SSite& site = Site();
    for (int f = 0; f < kFolders; ++f)
        wxMkdir(folder + wxString::Format("/folder%d", f));
    for (size_t i = 0; i < site.relative.size(); ++i)
    {
        wxFFile file(folder + "/" + wxString::FromUTF8(site.relative[i]), "wb");
        file.Write(site.bytes[i].data(), site.bytes[i].size());
    }
}

// The upload job of the program, waited for to its end.
double RunJob(int port, const wxString& folder)
{
    wxEvtHandler owner; // the notices queue up here unread
    // Scanning the folder happens before the clock starts, so the job's time covers only creating,
    // running and joining the thread.
    const CPublishFileList list = ScanPublishFolder(folder);
    const auto start = Clock::now();
    auto* job = new wxPublishThread("127.0.0.1", port, true, "tester", "secret", "", folder, list.m_Folders,
                                    list.m_Files, &owner);
    job->m_Timeout = 30;
    job->m_TotalBytes = list.m_TotalBytes;
    // Returns -1 when the thread cannot start, which the benchmark takes as a failed round.
    if (job->Create() != wxTHREAD_NO_ERROR || job->Run() != wxTHREAD_NO_ERROR)
    {
        delete job;
        return -1;
    }
    job->Wait();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    delete job;
    return seconds;
}

// The progress of one upload. It points into the site's bytes without owning them.
struct SReadState
{
    const std::string* bytes = nullptr;
    size_t offset = 0;
};

// libcurl calls this whenever it wants more to send. With 3,000 bytes and a 2,048-byte buffer it
// gives 2,048, then 952; a further call gives 0, which means the end of the data.
size_t ReadFromMemory(char* buffer, size_t size, size_t count, void* user)
{
    auto* state = static_cast<SReadState*>(user);
    const size_t n = std::min(size * count, state->bytes->size() - state->offset);
    std::memcpy(buffer, state->bytes->data() + state->offset, n);
    state->offset += n;
    return n;
}

// Reports everything as taken, since a smaller count would make libcurl fail the transfer.
size_t Discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

// The plain limit: the same files from memory over one reused handle.
double RunPlainLoop(int port)
{
    // The first call generates the site, so it has to stay ahead of the clock.
    const SSite& site = Site();
    CURL* easy = curl_easy_init();
    // The multi handle keeps the connection between files, so only the first file pays for
    // connecting and logging in.
    CURLM* multi = curl_multi_init();
    const auto start = Clock::now();
    bool ok = true;
    for (size_t i = 0; i < site.relative.size() && ok; ++i)
    {
        const std::string url = "ftp://127.0.0.1:" + std::to_string(port) + "/" + site.relative[i];
        // libcurl holds a pointer to this, so it must live until the handle is removed from the
        // multi handle below.
        SReadState state{&site.bytes[i], 0};
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_USERNAME, "tester");
        curl_easy_setopt(easy, CURLOPT_PASSWORD, "secret");
        curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
        // A folder is made before its first file, as the job does; it may
        // be there from the previous round.
        curl_slist* quote = nullptr;
        // True for files 0, 100, 200 and so on. The leading asterisk lets the transfer go on when
        // the server refuses the command.
        if (i % kFilesPerFolder == 0)
            quote = curl_slist_append(nullptr, ("*MKD /folder" + std::to_string(i / kFilesPerFolder)).c_str());
        curl_easy_setopt(easy, CURLOPT_QUOTE, quote);
        // The whole path goes into the upload command, which saves a change of directory and its
        // round trip.
        curl_easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, ReadFromMemory);
        curl_easy_setopt(easy, CURLOPT_READDATA, &state);
        curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(site.bytes[i].size()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_multi_add_handle(multi, easy);
        int running = 1;
        while (running)
        {
            if (curl_multi_perform(multi, &running) != CURLM_OK)
                break;
            // Waits at most 5 ms, and less when the socket becomes ready sooner.
            if (running)
                curl_multi_poll(multi, nullptr, 0, 5, nullptr);
        }
        int left = 0;
        // curl_multi_perform reports only errors of the multi handle itself; whether the file
        // arrived is told by its message here.
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
        {
            if (message->msg == CURLMSG_DONE && message->data.result != CURLE_OK)
                ok = false;
        }
        curl_multi_remove_handle(multi, easy);
        // libcurl does not copy the list, so the handle must let go of it before it is freed.
        curl_easy_setopt(easy, CURLOPT_QUOTE, nullptr);
        curl_slist_free_all(quote);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    curl_multi_cleanup(multi);
    curl_easy_cleanup(easy);
    return ok ? seconds : -1;
}

void BM_PublishSmallFiles(benchmark::State& state)
{
    CServer server;
    if (server.Port() == 0)
    {
        state.SkipWithError("the FTP test server did not start (python3-pyftpdlib)");
        return;
    }
    double jobTotal = 0;
    double plainTotal = 0;
    for (auto _ : state)
    {
        const double plain = RunPlainLoop(server.Port());
        char pattern[] = "/tmp/brisel-publish-site-XXXXXX";
        const wxString folder = mkdtemp(pattern) ? pattern : "";
        WriteSite(folder);
        const double job = RunJob(server.Port(), folder);
        // Removed before the results are checked, so a failed round leaves no folder behind.
        if (wxDirExists(folder))
            wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        if (plain < 0 || job < 0)
        {
            state.SkipWithError("an upload failed");
            return;
        }
        // Only the job counts as the iteration's time; the plain loop shows up in the counters
        // alone.
        state.SetIterationTime(job);
        jobTotal += job;
        plainTotal += plain;
    }
    // A ratio of sums, not a mean of ratios: jobs of 3 s and 5 s against loops of 2 s each give 8
    // / 4 = 2.
    state.counters["ratio_to_plain"] = jobTotal / plainTotal;
    state.counters["files"] = static_cast<double>(Site().relative.size());
    state.counters["plain_s"] = plainTotal / static_cast<double>(state.iterations());
}
} // namespace

BENCHMARK(BM_PublishSmallFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    ApplyAllocatorSettings();
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 2;
    // Done before any job thread exists, as libcurl's global setup may not be thread-safe.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    curl_global_cleanup();
    wxEntryCleanup();
    return 0;
}
