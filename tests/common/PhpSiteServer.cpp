/*
 * Runs `php -S` through the helpers of PhpServer.h and keeps its process id, -1 when it never
 * accepted, for the later check and the ending.
 */
#include "common/PhpSiteServer.h"

#include "common/PhpServer.h"


#include <string>

CPhpSiteServer::CPhpSiteServer(const wxString& folder, const wxString& log)
{
    const std::string root = folder.utf8_string();
    m_pid = phpserver::StartOnFreePort(m_nPort, [&](int port) {
        // Called anew with a newly picked port for each attempt.
        return phpserver::StartInGroup(root, log.empty() ? std::string("/dev/null") : log.utf8_string(),
                                       {"-S", "127.0.0.1:" + std::to_string(port), "-t", root});
    });
}

CPhpSiteServer::~CPhpSiteServer()
{
    phpserver::EndGroup(m_pid);
}

bool CPhpSiteServer::IsOk() const
{
    return m_pid > 0 && phpserver::Accepts(m_nPort);
}

wxString CPhpSiteServer::Url(const wxString& path) const
{
    return wxString::Format("http://127.0.0.1:%d/", m_nPort) + path;
}
