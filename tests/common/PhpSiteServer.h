// `php -S` serving a published folder on 127.0.0.1 while the object lives,
// for the pages whose scripts or frames need a real web server. The server
// runs in a process group of its own, which the destructor ends whole
// (php -S workers outlive their parent).
#pragma once

#include <wx/string.h>

#include <sys/types.h>

class CPhpSiteServer
{
public:
    // Serves folder; the server's own messages go to log when given.
    explicit CPhpSiteServer(const wxString& folder, const wxString& log = wxString());
    ~CPhpSiteServer();
    CPhpSiteServer(const CPhpSiteServer&) = delete;
    CPhpSiteServer& operator=(const CPhpSiteServer&) = delete;

    // Whether the server is up and accepts connections.
    bool IsOk() const;
    int GetPort() const { return m_nPort; }
    // "http://127.0.0.1:PORT/" followed by path (no leading slash).
    wxString Url(const wxString& path = wxString()) const;

private:
    int m_nPort = 0;
    pid_t m_pid = -1;
};
