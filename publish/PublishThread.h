// wxPublishThread: the job that uploads a generated site to a folder on an
// FTP server on a worker thread. It reports to its owner only through queued
// command events: id 999 one status line, id 998 a progress percentage, or
// with the integer -1 its end (empty text on success, else why it failed).
// The owner starts it, may ask it to stop (RequestStop, seen before the next
// chunk of 4096 bytes), and waits for it after its final notice: the job
// never outlives its owner.
#pragma once

#include "publish/PublishRecord.h"

#include <wx/arrstr.h>
#include <wx/event.h>
#include <wx/thread.h>

#include <atomic>
#include <cstdint>

class CFtpClient;

class wxPublishThread : public wxThread
{
public:
    wxPublishThread(const wxString& host, int port, bool passive, const wxString& userName, const wxString& password,
                    const wxString& remoteFolder, const wxString& localFolder, const wxArrayString& folders,
                    const wxArrayString& localFiles, wxEvtHandler* owner);

    // Asks the job to stop before its next chunk; safe from any thread.
    void RequestStop() { m_Stop = true; }

    int m_Timeout = 30;
    uint64_t m_TotalBytes = 0;
    // Sends only the files whose bytes differ from what the location last
    // received, as m_Record says.
    bool m_ModifiedOnly = false;
    // What the location holds: read before the start, brought up to date
    // with every file the server confirmed (read after the job ended).
    CPublishRecord m_Record;
    // What the user must know of a publish that arrived (the server left the
    // files unreadable by the web server), each also a status line; read
    // after the job ended.
    wxArrayString m_Warnings;
    // The files of the record that the server no longer held and that the
    // run did not make ("modified only" makes the changed pages only), which
    // the record forgot; read after the job ended.
    wxArrayString m_LostFiles;

    enum
    {
        ID_STATUS = 999,
        ID_PROGRESS = 998
    };

protected:
    ExitCode Entry() override;

private:
    void PostStatusUpdate(const wxString& text, int value = -1);
    void PostProgressUpdate(int value, const wxString& text = wxString());
    struct SRemoteSite;
    void RemoveLeftovers(CFtpClient& ftp, const wxString& base, const wxArrayString& folders, SRemoteSite& site);
    void TellLeftovers(int removed, const wxString& kept);

    wxEvtHandler* m_Owner;
    wxArrayString m_Folders;
    wxArrayString m_LocalFiles;
    wxString m_Host;
    int m_Port;
    bool m_Passive;
    wxString m_UserName;
    wxString m_Password;
    wxString m_RemoteFolder;
    wxString m_LocalFolder;
    std::atomic<bool> m_Stop{false};
};
