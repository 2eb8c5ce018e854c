// CFtpClient: one FTP session on one reused libcurl handle, driven through
// libcurl's multi interface with a short poll so that small files follow each
// other without the stalls of blocking transfers. Every path it is given is
// an absolute path on the server ("/" first); names with CR, LF or NUL never
// reach a command. Not thread-safe: each thread keeps its own client. A stop
// flag, when set, ends a running transfer at its next chunk.
#pragma once

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

struct CFtpSettings
{
    wxString m_Host;
    int m_Port = 21;
    bool m_Passive = true;
    wxString m_UserName;
    wxString m_Password;
    long m_TimeoutSeconds = 30; // waiting for a reply, and a stalled transfer
    long m_ConnectTimeoutSeconds = 10;
};

// One entry of a folder listing.
struct CFtpEntry
{
    wxString m_Name;
    bool m_IsFolder = false; // also a link, which may lead to a folder
    bool m_IsLink = false;   // where the listing tells
    unsigned long m_Permissions = 0; // 0x755 reads like the octal mode
    unsigned long m_SpecialMode = 0; // 0x4000 set-user-id, 0x2000 set-group-id, 0x1000 sticky
    int64_t m_Size = 0;
    bool m_SizeKnown = false; // the listing told the size
    wxDateTime m_Date;
};

class CFtpClient
{
public:
    CFtpClient();
    ~CFtpClient();
    CFtpClient(const CFtpClient&) = delete;
    CFtpClient& operator=(const CFtpClient&) = delete;

    void SetSettings(const CFtpSettings& settings);
    const CFtpSettings& GetSettings() const { return m_settings; }
    // The flag is read during transfers; null: transfers are never stopped.
    void SetStopFlag(const std::atomic<bool>* stop) { m_stop = stop; }

    // Connects and logs in; learns the folder the server starts in. False
    // with GetLastReply/GetLastError telling why.
    bool Connect();
    bool IsConnected() const { return m_connected; }
    // Closes the control connection (QUIT).
    void Close();

    // The folder the server put the user in after login ("/" when unknown).
    const wxString& GetEntryPath() const { return m_entryPath; }
    // The last reply line of the server, without CR LF ("" when none).
    const wxString& GetLastReply() const { return m_lastReply; }
    // Why the last operation failed, ready to show ("" after success).
    const wxString& GetLastError() const { return m_lastError; }
    // The last reply code (0 when none).
    long GetLastCode() const { return m_lastCode; }
    // Why the last operation failed, ready to show: the server's refusal
    // with the command it answered, or the connection's error (never a
    // positive or preliminary reply that came before the failure).
    wxString DescribeFailure() const;

    // The folder path folder resolved against the entry path: absolute paths
    // stay, relative ones are joined, "." parts dropped; ".." parts are
    // resolved but never above "/".
    wxString Resolve(const wxString& folder) const;

    // Server commands on absolute paths; true on a positive reply.
    bool ChangeFolder(const wxString& path); // checks that the folder can be entered
    bool MakeFolder(const wxString& path);
    bool RemoveFolder(const wxString& path);
    bool DeleteFile(const wxString& path);
    bool Rename(const wxString& from, const wxString& to);
    // "SITE CHMOD 755 path"; the mask is written in hexadecimal digits.
    bool ChangeMode(unsigned long mask, const wxString& path);
    // Sends a raw command (SITE HELP, FEAT) and collects every reply line.
    bool RawCommand(const wxString& command, wxArrayString* replyLines = nullptr);

    // Lists folder: MLSD when the server offers it, else LIST read as Unix
    // or DOS lines. Lines that cannot be read, or name an entry that is not a
    // plain name, go to badLines. hidden: names that begin with a dot are
    // listed too (MLSD lists them; LIST is asked with "-a").
    bool List(const wxString& folder, std::vector<CFtpEntry>& entries, wxArrayString* badLines = nullptr,
              bool hidden = false);

    // Sends a file: read fills the buffer with at most size bytes and returns
    // how many (0 at the end), or -1 for a read error. True only when the
    // server confirmed the whole file with a positive reply.
    using ReadChunk = std::function<long(char* buffer, size_t size)>;
    bool Upload(const wxString& path, int64_t size, const ReadChunk& read);
    // Fetches a file: write receives each chunk and returns false on a
    // write error. True only when the server confirmed the whole file.
    using WriteChunk = std::function<bool(const char* data, size_t size)>;
    bool Download(const wxString& path, const WriteChunk& write);

    // The size of chunks handed to and taken from the server.
    static constexpr size_t kChunkSize = 4096;

    // Whether name may be used in a command: no CR, LF or NUL.
    static bool IsSafeName(const wxString& name);
    // folder + "/" + name without doubled slashes.
    static wxString Join(const wxString& folder, const wxString& name);

    // Whether the server refused the last upload or download before any data
    // moved (a name it does not take, a folder it does not let write to).
    bool WasRefusedBeforeTransfer() const;

    // Whether the last transfer ended because the stop flag was set.
    bool WasStopped() const { return m_aborted; }

    struct SImpl;

private:
    bool Perform(const wxString& path, bool nobody, const std::vector<wxString>& quote);
    bool Run();
    void Prepare(const wxString& path);
    wxString Url(const wxString& path) const;
    bool Refuse(const wxString& path);
    bool HasFeature(const wxString& feature);
    // Why the connection failed, in the program's words, for a libcurl code.
    wxString DescribeConnectionFailure(int code) const;

    CFtpSettings m_settings;
    const std::atomic<bool>* m_stop = nullptr;
    SImpl* m_impl;
    bool m_connected = false;
    wxString m_entryPath = "/";
    wxString m_lastReply;
    wxString m_lastError;
    long m_lastCode = 0;
    wxArrayString m_replyLines;
    wxString m_command; // the command the last operation sent ("" for the login alone)
    wxArrayString m_features;
    bool m_featuresKnown = false;
    bool m_aborted = false;

    friend size_t FtpHeaderCallback(char* data, size_t size, size_t count, void* user);
};
