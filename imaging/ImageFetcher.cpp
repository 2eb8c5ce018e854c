/*
 * Turns web addresses of pictures into local copies fetched by a few background threads. A request
 * works out the copy's path, answers from the recorded state or the file on disk, and otherwise
 * queues a job and starts a worker if fewer than four run. Workers take jobs until the queue is
 * empty, record the outcome under the address, wake waiting threads and post the finished handler
 * to the application's event loop. One mutex guards the state they share; downloads run without
 * holding it.
 */
#include "imaging/ImageFetcher.h"

#include "app/BriselApp.h"
#include "core/FileHelpers.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/uri.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace
{
// Downloads run side by side, but a template full of addresses does not start
// a thread for each.
constexpr int kMaxWorkers = 4;

// The body limit comes to 20,971,520 bytes. These values hold until SetHttpOptions replaces the
// whole set.
CHttpOptions DefaultOptions()
{
    CHttpOptions options;
    options.maxBodyBytes = 20 * 1024 * 1024;
    options.connectTimeoutSeconds = 10;
    options.stallTimeoutSeconds = 15;
    options.totalTimeoutSeconds = 60;
    return options;
}

// Hashes the UTF-8 bytes, with multiplication wrapping modulo 2^64. The result names copies on
// disk, so changing either constant would make existing copies unfindable and cause them to be
// fetched again.
uint64_t Fnv1a(const std::string& text)
{
    uint64_t hash = 1469598103934665603ULL;
    for (unsigned char c : text)
    {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return hash;
}

// The extension of the address's path ("png"), lower case, letters and
// digits only; "" when it has none that looks like one.
wxString SafeExtension(const wxString& url)
{
    // GetPath leaves out the query, and the cut at the last slash keeps a dot in a folder name
    // from counting: "/a.b/pic.PNG?w=3" gives "png", "/a.b/pic" gives "".
    wxString path = wxURI(url).GetPath();
    const size_t slash = path.find_last_of('/');
    if (slash != wxString::npos)
        path = path.substr(slash + 1);
    const size_t dot = path.find_last_of('.');
    if (dot == wxString::npos)
        return wxString();
    wxString extension = path.substr(dot + 1).Lower();
    if (extension.empty() || extension.length() > 5)
        return wxString();
    for (wxUniChar c : extension)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return wxString();
    return extension;
}

} // namespace

// Named, not anonymous: the fetcher's shared state, a type of its class,
// holds it.
namespace imagefetcher
{
struct SEntry
{
    CImageFetcher::State state = CImageFetcher::STATE_PENDING;
    std::string error; // UTF-8, so no wxString is shared between threads
};
} // namespace imagefetcher

// Held through a shared_ptr by the fetcher and by each running worker, so it outlives whichever
// finishes first. The mutex guards the other fields; changed is signalled when an entry gets its
// outcome and when a worker leaves.
struct CImageFetcher::SShared
{
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, imagefetcher::SEntry> entries; // by address (UTF-8)
    std::deque<std::pair<std::string, std::string>> queue; // address, local copy (UTF-8)
    int workers = 0;
    std::string importFolder; // UTF-8
    CHttpOptions options = DefaultOptions();
    FinishedHandler handler;
};

namespace
{
// Downloads url into local; checks that what arrived is a picture.
bool Download(const std::string& url, const std::string& local, const CHttpOptions& options, std::string& error)
{
    const wxString localPath = wxString::FromUTF8(local);
    wxString message;
    if (!MakeSureDirectoryPathExists(wxFileName(localPath).GetPath()))
    {
        error = wxString::Format(_("The folder of \"%s\" cannot be created."), localPath).utf8_string();
        return false;
    }
    if (!DoHttpRequestToFile(wxString::FromUTF8(url), localPath, options, &message))
    {
        error = message.utf8_string();
        return false;
    }
    bool picture;
    {
        wxLogNull quiet;
        // CanRead tests the file's content with the registered image handlers, not its extension,
        // so an error page saved as ".png" is refused. The enclosing scope limits the log silence
        // to this test.
        picture = wxImage::CanRead(localPath);
    }
    if (!picture)
    {
        // Keep nothing that is not a picture in the folder of copies.
        wxRemoveFile(localPath);
        error = wxString::Format(_("\"%s\" is not a picture."), wxString::FromUTF8(url)).utf8_string();
        return false;
    }
    return true;
}

// The handler is copied under the lock and used after it is released. CallAfter only queues the
// call, so it runs later on the main thread, with strings the lambda owns.
void Notify(const std::shared_ptr<CImageFetcher::SShared>& shared, const std::string& url, bool ok,
            const std::string& error)
{
    CImageFetcher::FinishedHandler handler;
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        handler = shared->handler;
    }
    if (!handler || !wxTheApp)
        return;
    wxTheApp->CallAfter([handler, url, ok, error] {
        handler(wxString::FromUTF8(url), ok, wxString::FromUTF8(error));
    });
}

void Work(std::shared_ptr<CImageFetcher::SShared> shared)
{
    for (;;)
    {
        std::string url, local;
        CHttpOptions options;
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            if (shared->queue.empty())
            {
                // The count drops under the same lock that found the queue empty. Otherwise
                // Request could queue a job in between, count this departing worker as available
                // and leave the job with nobody to run it.
                --shared->workers;
                shared->changed.notify_all();
                return;
            }
            url = shared->queue.front().first;
            local = shared->queue.front().second;
            shared->queue.pop_front();
            // Copied for each job, so new options apply from the next job taken and never change a
            // running download.
            options = shared->options;
        }
        std::string error;
        const bool ok = Download(url, local, options, error);
        {
            // The outcome is recorded before Notify, so a handler that calls Request finds the
            // final state rather than a pending one.
            std::lock_guard<std::mutex> lock(shared->mutex);
            imagefetcher::SEntry& entry = shared->entries[url];
            entry.state = ok ? CImageFetcher::STATE_READY : CImageFetcher::STATE_FAILED;
            entry.error = error;
            shared->changed.notify_all();
        }
        Notify(shared, url, ok, error);
    }
}
} // namespace

CImageFetcher::CImageFetcher() : m_Shared(std::make_shared<SShared>())
{
}

CImageFetcher& CImageFetcher::Get()
{
    // Never destroyed: worker threads may still finish while the program exits.
    static CImageFetcher* fetcher = new CImageFetcher;
    return *fetcher;
}

bool CImageFetcher::IsWebAddress(const wxString& name)
{
    const wxString lower = name.Lower();
    return lower.StartsWith("http://") || lower.StartsWith("https://");
}

// An empty folder brings back the default one. Jobs already queued keep the local path worked out
// when they were requested.
void CImageFetcher::SetImportFolder(const wxString& folder)
{
    std::lock_guard<std::mutex> lock(m_Shared->mutex);
    m_Shared->importFolder = folder.utf8_string();
}

wxString CImageFetcher::GetImportFolder() const
{
    {
        std::lock_guard<std::mutex> lock(m_Shared->mutex);
        if (!m_Shared->importFolder.empty())
            return wxString::FromUTF8(m_Shared->importFolder);
    }
    wxFileName folder = wxFileName::DirName(CBriselApp::GetUserDataFolder());
    folder.AppendDir("import");
    return folder.GetPath();
}

// The same address always yields the same name within a folder: 16 hex digits, plus the extension
// if there is one.
wxString CImageFetcher::GetLocalPath(const wxString& url) const
{
    // The name never comes from the address itself: no folder tricks, no
    // clashes between addresses that end alike.
    wxString name = wxString::Format("%016llx", static_cast<unsigned long long>(Fnv1a(url.utf8_string())));
    const wxString extension = SafeExtension(url);
    if (!extension.empty())
        name += "." + extension;
    return wxFileName(GetImportFolder(), name).GetFullPath();
}

// Never waits for a download. A failed address keeps returning its stored error without a new
// attempt until Forget removes the entry.
CImageFetcher::State CImageFetcher::Request(const wxString& url, wxString* localPath, wxString* error)
{
    // Must come before the lock below: GetLocalPath reaches GetImportFolder, which takes the same
    // non-recursive mutex.
    const wxString local = GetLocalPath(url);
    if (localPath)
        *localPath = local;
    if (!IsWebAddress(url))
    {
        if (error)
            *error = wxString::Format(_("\"%s\" is not an http or https address."), url);
        return STATE_FAILED;
    }
    const std::string key = url.utf8_string();
    std::lock_guard<std::mutex> lock(m_Shared->mutex);
    // Pending and failed entries answer before the disk is looked at, so a file still being
    // written is not reported as ready, and a second request for a pending address queues no
    // second job.
    auto found = m_Shared->entries.find(key);
    if (found != m_Shared->entries.end() && found->second.state != STATE_READY)
    {
        if (error)
            *error = wxString::FromUTF8(found->second.error);
        return found->second.state;
    }
    // Needs no entry, so a copy left by an earlier run is used too.
    if (wxFileName::FileExists(local))
        return STATE_READY;
    // A copy that has gone missing is fetched again.
    m_Shared->entries[key] = imagefetcher::SEntry();
    m_Shared->queue.emplace_back(key, local.utf8_string());
    // With four workers busy, a fifth address simply stays queued until one of them takes it.
    if (m_Shared->workers < kMaxWorkers)
    {
        ++m_Shared->workers;
        std::thread(Work, m_Shared).detach();
    }
    return STATE_PENDING;
}

// Blocks the calling thread until the outcome is recorded, joining a download that another caller
// has already started.
bool CImageFetcher::FetchNow(const wxString& url, wxString* localPath, wxString* error)
{
    State state = Request(url, localPath, error);
    if (state == STATE_PENDING)
    {
        const std::string key = url.utf8_string();
        std::unique_lock<std::mutex> lock(m_Shared->mutex);
        m_Shared->changed.wait(lock, [&] { return m_Shared->entries[key].state != STATE_PENDING; });
        state = m_Shared->entries[key].state;
        if (error)
            *error = wxString::FromUTF8(m_Shared->entries[key].error);
    }
    return state == STATE_READY;
}

// Only failures are dropped. A pending entry is still needed by its worker and by FetchNow, and a
// ready one is checked against the disk by Request anyway.
void CImageFetcher::Forget(const wxString& url)
{
    std::lock_guard<std::mutex> lock(m_Shared->mutex);
    auto found = m_Shared->entries.find(url.utf8_string());
    if (found != m_Shared->entries.end() && found->second.state == STATE_FAILED)
        m_Shared->entries.erase(found);
}

void CImageFetcher::SetFinishedHandler(FinishedHandler handler)
{
    std::lock_guard<std::mutex> lock(m_Shared->mutex);
    m_Shared->handler = std::move(handler);
}

void CImageFetcher::SetHttpOptions(const CHttpOptions& options)
{
    std::lock_guard<std::mutex> lock(m_Shared->mutex);
    m_Shared->options = options;
}

// Returns false on timeout and leaves the jobs running. Since workers post notices before leaving,
// true means the notices are posted, not that the handlers have run.
bool CImageFetcher::WaitIdle(int timeoutMilliseconds)
{
    std::unique_lock<std::mutex> lock(m_Shared->mutex);
    return m_Shared->changed.wait_for(lock, std::chrono::milliseconds(timeoutMilliseconds),
                                      [&] { return m_Shared->workers == 0 && m_Shared->queue.empty(); });
}

// An address not yet ready comes back unchanged, but its download has been requested, so a later
// call can return the local path.
wxString FileNameMakeLocal(const wxString& name)
{
    if (!CImageFetcher::IsWebAddress(name))
        return name;
    wxString local;
    if (CImageFetcher::Get().Request(name, &local) == CImageFetcher::STATE_READY)
        return local;
    return name;
}
