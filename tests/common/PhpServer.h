// `php -S` serving a folder on 127.0.0.1 while it lives, for the tests that
// load published PHP pages as a web server hands them out: mails go to a
// file, the server's own messages to another. The server runs in a process
// group of its own, which ends whole with the object, also when the test
// fails.
#pragma once

#include <wx/string.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace phpserver
{
// Whether nothing listens on port of 127.0.0.1 now (0: a port the system
// picks); the port.
inline int BindablePort(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    int bound = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
    {
        socklen_t length = sizeof address;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            bound = ntohs(address.sin_port);
    }
    close(fd);
    return bound;
}

// The port above 10,000 that browsers refuse to load pages from.
constexpr int BrowsersRefusedPort = 10080;

// A port of 127.0.0.1 that nothing listens on now, for a server that binds
// it later. It lies below the ports the system gives the outgoing
// connections of the machine (/proc/sys/net/ipv4/ip_local_port_range,
// from 32768 unless set): one of those, free when picked, may be any
// connection's own by the time the server binds it, on a busy machine or
// beside a second suite. Where that range begins too low, the system picks.
// Never a port the browsers refuse to load from: of those, 10080 is the
// one above 10,000 (Chromium had answered "net::ERR_UNSAFE_PORT" for a
// page served there).
inline int FreePort()
{
    int first = 0;
    if (FILE* range = fopen("/proc/sys/net/ipv4/ip_local_port_range", "r"))
    {
        if (fscanf(range, "%d", &first) != 1)
            first = 0;
        fclose(range);
    }
    const int lowest = 10000;
    if (first - 1 > lowest)
    {
        static std::mt19937 random(std::random_device{}());
        std::uniform_int_distribution<int> pick(lowest, first - 1);
        for (int tries = 0; tries < 200; ++tries)
        {
            const int tried = pick(random);
            if (tried == BrowsersRefusedPort)
                continue;
            if (const int port = BindablePort(tried))
                return port;
        }
    }
    return BindablePort(0);
}

// Whether something accepts connections on the port of 127.0.0.1.
inline bool Accepts(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

// A text as one word of the shell.
inline std::string ShellQuoted(const wxString& text)
{
    std::string quoted = "'";
    for (char c : std::string(text.utf8_str()))
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Starts program with these arguments in the folder, in a process group of
// its own, with the environment's variables set over the test's, its output
// appended to the log file; the process id, or -1.
inline pid_t StartProgramInGroup(const std::string& program, const std::string& folder, const std::string& log,
                                 const std::vector<std::string>& args,
                                 const std::vector<std::pair<std::string, std::string>>& environment = {})
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // The child's environment is put together before the fork: between the
    // fork and the program's start nothing may allocate.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
    {
        const std::string entry(*variable);
        bool replaced = false;
        for (const auto& [name, value] : environment)
            replaced = replaced || entry.compare(0, name.size() + 1, name + "=") == 0;
        if (!replaced)
            variables.push_back(entry);
    }
    for (const auto& [name, value] : environment)
        variables.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
    {
        setpgid(0, 0);
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0)
        {
            dup2(out, 1);
            dup2(out, 2);
        }
        execvpe(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    if (pid > 0)
        setpgid(pid, pid);
    return pid > 0 ? pid : -1;
}

// Starts php with these arguments in the folder, as above.
inline pid_t StartInGroup(const std::string& folder, const std::string& log, const std::vector<std::string>& args)
{
    return StartProgramInGroup("php", folder, log, args);
}

// Waits, 20 ms at a time, until the port accepts connections; false when
// the tries ran out or the process ended first (then pid becomes -1, so
// that its number, free again, is never signalled).
inline bool AwaitAccepting(pid_t& pid, int port, int tries)
{
    for (int i = 0; i < tries && pid > 0; ++i)
    {
        if (Accepts(port))
            return true;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            pid = -1;
        else
            usleep(20000);
    }
    return pid > 0 && Accepts(port);
}

// Ends the process and whatever of its group is left.
inline void EndGroup(pid_t pid)
{
    if (pid <= 0)
        return;
    killpg(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    killpg(pid, SIGKILL);
}

// Starts a server on a port free when asked for. The port may be taken (as
// the source port of another test's connection) before the server binds it:
// the server then ends at once and is started again on another port. A busy
// machine may take long to start a server, so the wait for it is generous.
// Gives the server's process (-1 when it never accepted) and sets port.
template <typename Start>
pid_t StartOnFreePort(int& port, Start start)
{
    for (int attempt = 0; attempt < 8; ++attempt)
    {
        port = FreePort();
        if (port <= 0)
            continue;
        pid_t pid = start(port);
        if (AwaitAccepting(pid, port, 3000))
            return pid;
        EndGroup(pid);
    }
    return -1;
}

class CPhpServer
{
public:
    CPhpServer(const wxString& folder, const wxString& outbox, const wxString& log)
    {
        const std::string root = folder.utf8_string();
        m_pid = StartOnFreePort(m_nPort, [&](int port) {
            return StartInGroup(root, log.utf8_string(),
                                {"-n", "-d", "sendmail_path=cat >> " + ShellQuoted(outbox), "-S",
                                 wxString::Format("127.0.0.1:%d", port).utf8_string(), "-t", root});
        });
    }
    ~CPhpServer() { EndGroup(m_pid); }
    CPhpServer(const CPhpServer&) = delete;
    CPhpServer& operator=(const CPhpServer&) = delete;
    bool IsOk() const { return m_pid > 0 && Accepts(m_nPort); }
    int Port() const { return m_nPort; }
    wxString Url(const wxString& page = wxString()) const
    {
        return wxString::Format("http://127.0.0.1:%d/", m_nPort) + page;
    }

private:
    int m_nPort = 0;
    pid_t m_pid = -1;
};
} // namespace phpserver
