// Local copies of pictures named by web addresses. Page objects ask for a
// picture while they paint, so asking never waits for the network: the first
// request starts a download on a worker thread and answers "pending"; later
// requests answer with the local copy or with the failure. Copies live in the
// "import" folder of the user's data folder, named by a hash of the whole
// address (two addresses ending in the same file name do not share a copy).
#pragma once

#include "core/HttpHelpers.h"

#include <wx/string.h>

#include <functional>
#include <memory>

class CImageFetcher
{
public:
    enum State
    {
        STATE_PENDING, // being fetched; ask again later
        STATE_READY,   // the local copy exists
        STATE_FAILED,  // the fetch failed; error tells why (not retried until Forget)
    };

    // The one fetcher of the program.
    static CImageFetcher& Get();

    // True for addresses this fetcher downloads: http:// and https:// (any case).
    static bool IsWebAddress(const wxString& name);

    // Folder of the local copies; by default "import" in the user's data
    // folder (CBriselApp::GetUserDataFolder).
    void SetImportFolder(const wxString& folder);
    wxString GetImportFolder() const;
    // Where the copy of url lives (whether or not it exists yet).
    wxString GetLocalPath(const wxString& url) const;

    // Never blocks. Starts a download when there is neither a copy nor a
    // download nor a remembered failure.
    State Request(const wxString& url, wxString* localPath = nullptr, wxString* error = nullptr);
    // Blocks until the copy exists or the fetch failed; for worker threads
    // (publishing), never for painting.
    bool FetchNow(const wxString& url, wxString* localPath = nullptr, wxString* error = nullptr);
    // Drops a remembered failure so that the next request tries again.
    void Forget(const wxString& url);

    // Called on the main thread after each background fetch ends (the canvas
    // repaints, the frame shows the message of a failure).
    using FinishedHandler = std::function<void(const wxString& url, bool ok, const wxString& error)>;
    void SetFinishedHandler(FinishedHandler handler);

    // Limits and timeouts of the downloads.
    void SetHttpOptions(const CHttpOptions& options);

    // Waits until no download is running (tests); false on timeout.
    bool WaitIdle(int timeoutMilliseconds);

    struct SShared;

private:
    CImageFetcher();
    std::shared_ptr<SShared> m_Shared;
};

// The local path of a picture name: the name itself unless it is a web
// address; for a web address the local copy when it exists, otherwise the
// address unchanged while the copy is being fetched (or failed).
wxString FileNameMakeLocal(const wxString& name);
