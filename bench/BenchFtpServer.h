// The tests' loopback FTP server (pyftpdlib, user "tester"), started in a
// folder of its own for a benchmark's run and stopped with it.
#pragma once

#include "TestPaths.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs a Python server as a child process for the lifetime of the object. The constructor makes a
// temporary folder, forks, and polls a file there until the child has written its port. The
// destructor ends the child, then deletes the folder.
class CBenchFtpServer
{
public:
    CBenchFtpServer()
    {
        char pattern[] = "/tmp/brisel-ftp-bench-XXXXXX";
        m_folder = mkdtemp(pattern) ? pattern : "";
        wxMkdir(m_folder + "/root");
        const std::string root = (m_folder + "/root").ToStdString();
        const std::string portFile = (m_folder + "/port").ToStdString();
        std::vector<std::string> argv = {"/usr/bin/python3", std::string(BRISEL_TEST_TOOLS_DIR) + "/ftp_server.py",
                                         "--root", root, "--port-file", portFile};
        m_pid = fork();
        if (m_pid == 0)
        {
            std::vector<char*> args;
            for (std::string& a : argv)
                args.push_back(a.data());
            // execv finds the end of the arguments by this null pointer.
            args.push_back(nullptr);
            freopen("/dev/null", "w", stderr);
            execv(args[0], args.data());
            // Reached only when execv fails; _exit skips the exit handlers and stdio buffers
            // copied from the parent.
            _exit(127);
        }
        // At most 600 waits of 50 ms, about 30 seconds; after that Port() stays 0.
        for (int i = 0; i < 600 && m_port == 0; ++i)
        {
            wxFFile file;
            if (wxFileName::FileExists(portFile) && file.Open(portFile, "r"))
            {
                wxString text;
                file.ReadAll(&text);
                long port = 0;
                // An empty file fails to parse, so the next round reads it again.
                if (text.ToLong(&port))
                    m_port = static_cast<int>(port);
            }
            if (m_port == 0)
                wxMilliSleep(50);
        }
    }
    ~CBenchFtpServer()
    {
        if (m_pid > 0)
        {
            kill(m_pid, SIGTERM);
            int status = 0;
            // Waiting reaps the child and keeps the folder until it has exited.
            waitpid(m_pid, &status, 0);
        }
        if (!m_folder.empty())
            wxFileName::Rmdir(m_folder, wxPATH_RMDIR_RECURSIVE);
    }
    // A copy would signal the same process and delete the same folder twice.
    CBenchFtpServer(const CBenchFtpServer&) = delete;
    CBenchFtpServer& operator=(const CBenchFtpServer&) = delete;

    int Port() const { return m_port; }

private:
    wxString m_folder;
    pid_t m_pid = -1;
    int m_port = 0;
};
