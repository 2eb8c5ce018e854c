#include "common/PhpSiteServer.h"

#include "common/PhpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

CPhpSiteServer::CPhpSiteServer(const wxString& folder, const wxString& log) : m_nPort(phpserver::FreePort())
{
    if (m_nPort <= 0)
        return;
    const std::string address = "127.0.0.1:" + std::to_string(m_nPort);
    const std::string root = folder.utf8_string();
    const std::string logFile = log.empty() ? std::string("/dev/null") : log.utf8_string();
    m_pid = fork();
    if (m_pid == 0)
    {
        setpgid(0, 0);
        if (chdir(root.c_str()) != 0)
            _exit(127);
        const int out = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0)
        {
            dup2(out, 1);
            dup2(out, 2);
        }
        execlp("php", "php", "-S", address.c_str(), "-t", root.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (m_pid > 0)
        setpgid(m_pid, m_pid);
    for (int i = 0; i < 500 && m_pid > 0 && !phpserver::Accepts(m_nPort); ++i)
    {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid)
        {
            m_pid = -1;
            break;
        }
        usleep(20000);
    }
}

CPhpSiteServer::~CPhpSiteServer()
{
    if (m_pid <= 0)
        return;
    killpg(m_pid, SIGTERM);
    int status = 0;
    waitpid(m_pid, &status, 0);
    // Whatever of the group is left.
    killpg(m_pid, SIGKILL);
}

bool CPhpSiteServer::IsOk() const
{
    return m_pid > 0 && phpserver::Accepts(m_nPort);
}

wxString CPhpSiteServer::Url(const wxString& path) const
{
    return wxString::Format("http://127.0.0.1:%d/", m_nPort) + path;
}
