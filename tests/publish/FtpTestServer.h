// A real FTP server on 127.0.0.1 for the publishing tests: pyftpdlib run by
// tests/tools/ftp_server.py on a free port, serving a temporary folder to
// one user, optionally misbehaving in one named way. Stopped with its whole
// process group when the object goes.
#pragma once

#include "common/PhpServer.h"
#include "TestPaths.h"
#include "common/TestHelpers.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace publishtest
{
class CFtpTestServer
{
public:
    explicit CFtpTestServer(const wxString& fault = wxString())
    {
        wxMkdir(m_folder.Path() + "/root");
        const std::string script = std::string(BRISEL_TEST_TOOLS_DIR) + "/ftp_server.py";
        const std::string root = (m_folder.Path() + "/root").ToStdString();
        const std::string portFile = (m_folder.Path() + "/port").ToStdString();
        const std::string storLog = (m_folder.Path() + "/stor.log").ToStdString();
        const std::string uploadLog = (m_folder.Path() + "/upload.log").ToStdString();
        std::vector<std::string> argv = {"/usr/bin/python3", script, "--root", root, "--port-file", portFile,
                                         "--stor-log", storLog, "--upload-log", uploadLog};
        if (!fault.empty())
        {
            argv.push_back("--fault");
            argv.push_back(fault.ToStdString());
        }
        m_pid = fork();
        if (m_pid == 0)
        {
            // A group of its own, ended whole with everything it starts.
            setpgid(0, 0);
            std::vector<char*> args;
            for (std::string& a : argv)
                args.push_back(a.data());
            args.push_back(nullptr);
            // The server's own log would only clutter the test output.
            freopen("/dev/null", "w", stderr);
            execv(args[0], args.data());
            _exit(127);
        }
        // The server may take a few seconds to start on a busy machine.
        for (int i = 0; i < 600 && m_port == 0; ++i)
        {
            wxFFile file;
            if (wxFileName::FileExists(portFile) && file.Open(portFile, "r"))
            {
                wxString text;
                file.ReadAll(&text);
                long port = 0;
                if (text.ToLong(&port))
                    m_port = static_cast<int>(port);
            }
            if (m_port == 0)
                wxMilliSleep(50);
        }
    }
    ~CFtpTestServer()
    {
        if (m_pid > 0)
        {
            setpgid(m_pid, m_pid); // in case the child has not run its own call yet
            kill(-m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
    }
    CFtpTestServer(const CFtpTestServer&) = delete;
    CFtpTestServer& operator=(const CFtpTestServer&) = delete;

    bool Ok() const { return m_port != 0; }
    int Port() const { return m_port; }
    wxString Root() const { return m_folder.Path() + "/root"; }
    // The paths below the root of the files received completely, in order.
    // (A file sent under a temporary name counts once renamed into place.)
    std::vector<wxString> StoredFiles() const { return LogLines("stor.log"); }
    // The paths below the root that uploads were asked for, in order.
    std::vector<wxString> UploadNames() const { return LogLines("upload.log"); }
    std::vector<wxString> LogLines(const wxString& name) const
    {
        std::vector<wxString> files;
        wxFFile file;
        if (!wxFileName::FileExists(m_folder.Path() + "/" + name) || !file.Open(m_folder.Path() + "/" + name, "r"))
            return files;
        wxString text;
        file.ReadAll(&text);
        for (const wxString& line : wxSplit(text, '\n', 0))
        {
            if (!line.empty())
                files.push_back(line);
        }
        return files;
    }
    void ClearStoredFiles() const
    {
        if (wxFileName::FileExists(m_folder.Path() + "/stor.log"))
            wxRemoveFile(m_folder.Path() + "/stor.log");
    }

    static const char* User() { return "tester"; }
    static const char* Password() { return "secret"; }

private:
    testutil::CTempDir m_folder;
    pid_t m_pid = -1;
    int m_port = 0;
};

} // namespace publishtest
