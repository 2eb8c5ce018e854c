// wxUploadThread: sends one local file into a folder on the FTP server with
// a connection of its own, so that the file manager stays usable while the
// file travels. It reports through queued command events to its owner: id
// 999 a log line (integer -1 a new line, else the index of the line to
// replace), id 998 its end (text: the file's name; extra long: the size sent,
// or -1 on failure; client data: the worker). The owner joins it after that.
#pragma once

#include "publish/FtpClient.h"

#include <wx/event.h>
#include <wx/thread.h>

#include <atomic>
#include <cstdint>

class wxUploadThread : public wxThread
{
public:
    wxUploadThread(const wxString& host, int port, bool passive, const wxString& userName, const wxString& password,
                   const wxString& remoteFolder, const wxString& localPath, wxEvtHandler* parent, int logIndex);

    enum
    {
        ID_STATUS = 999,
        ID_COMPLETE = 998
    };

    // Ends the transfer at its next chunk (the owner is going away).
    void RequestStop() { m_Stop = true; }

    wxString m_LocalPath;
    wxEvtHandler* m_Parent;
    int m_LogIndex;
    wxString m_Host;
    int m_Port;
    bool m_Passive;
    wxString m_UserName;
    wxString m_Password;
    wxString m_RemoteFolder;

protected:
    ExitCode Entry() override;
    void PostStatusUpdate(const wxString& text, int index);
    void PostStatusComplete(const wxString& text, int64_t value);
    // Connects and checks the remote folder; false after posting why.
    bool Open(CFtpClient& ftp);

    std::atomic<bool> m_Stop{false};
};
