// What a visitor reaches of a site while it is sent by FTP and after an
// upload broke: Apache with mod_php and nginx with PHP-FPM (running as
// www-data, tests/tools/web_servers.py) serve the account's upload folder
// while the program's upload job sends a script that holds a password to
// vsftpd, Pure-FTPd and ProFTPD (AllowOverwrite off); the server is killed
// in the middle of the script, twice, and the site is then published again,
// whole and modified files only, by servers started on the same folder.
// Scripts sent through a slow link arrive whole and run, whichever way the
// server shows that it still reads them.
#include "TestPaths.h"
#include "common/FtpServers.h"
#include "tests/publish/PublishJobRun.h"

#include <wx/dir.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

using ftpservers::CFtpServer;
using ftpservers::EFtpServerKind;
using ftpservers::SFtpServerOptions;
using namespace publishtest;

namespace
{
const char* const kSecret = "db-password-Vq7rT2";
const char* const kBegan = "script-began";
const char* const kEnded = "script-ended";

// A script of about size bytes that holds a password, says when it begins
// and, after all its lines, when it ends.
wxString SecretScript(size_t size)
{
    wxString text = wxString::Format("<?php\n$password = '%s';\necho '%s';\n$lines = [];\n", kSecret, kBegan);
    while (text.length() < size)
        text << "$lines[] = 'line " << text.length() << "';\n";
    text << "echo ' " << kEnded << " ' . count($lines);\n";
    return text;
}

struct SAnswer
{
    int m_status = 0;
    std::string m_body;
};

// GET of path from 127.0.0.1:port, as a browser asks (HTTP/1.0, the
// connection closed after the answer).
SAnswer HttpGet(int port, const std::string& path)
{
    SAnswer answer;
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return answer;
    timeval wait{30, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    {
        close(fd);
        return answer;
    }
    std::string encoded;
    for (unsigned char c : path)
    {
        if (isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_')
            encoded += static_cast<char>(c);
        else
            encoded += wxString::Format("%%%02X", c).utf8_string();
    }
    const std::string request = "GET " + encoded + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
    if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()))
    {
        std::string text;
        char buffer[65536];
        for (ssize_t got; (got = recv(fd, buffer, sizeof buffer, 0)) > 0;)
            text.append(buffer, static_cast<size_t>(got));
        if (text.compare(0, 5, "HTTP/") == 0 && text.find(' ') != std::string::npos)
            answer.m_status = atoi(text.c_str() + text.find(' ') + 1);
        const size_t body = text.find("\r\n\r\n");
        answer.m_body = body == std::string::npos ? std::string() : text.substr(body + 4);
    }
    close(fd);
    return answer;
}

// Apache with mod_php and nginx with PHP-FPM serving a folder, started by
// tests/tools/serve_folder.py in a process group of its own, which ends
// whole with the object (also when the test fails).
class CWebServers
{
public:
    CWebServers(const wxString& site, const wxString& work)
    {
        int input[2], output[2];
        if (pipe(input) != 0 || pipe(output) != 0)
            return;
        const std::string script = std::string(BRISEL_TEST_TOOLS_DIR) + "/serve_folder.py";
        const std::string siteText = site.utf8_string(), workText = work.utf8_string();
        m_pid = fork();
        if (m_pid == 0)
        {
            setpgid(0, 0);
            dup2(input[0], 0);
            dup2(output[1], 1);
            close(input[1]);
            close(output[0]);
            execl("/usr/bin/python3", "python3", script.c_str(), siteText.c_str(), workText.c_str(), "apache-all",
                  "nginx", static_cast<char*>(nullptr));
            _exit(127);
        }
        if (m_pid > 0)
            setpgid(m_pid, m_pid);
        close(input[0]);
        close(output[1]);
        m_input = input[1];
        // Its lines, up to "READY" or its end.
        FILE* lines = fdopen(output[0], "r");
        char line[512];
        while (lines && fgets(line, sizeof line, lines))
        {
            const std::string text = line;
            m_said += text;
            if (text.rfind("READY", 0) == 0)
            {
                m_ready = true;
                break;
            }
            char kind[64];
            int port = 0;
            if (sscanf(line, "PORT %63s %d", kind, &port) == 2)
                m_ports[kind] = port;
        }
        if (lines)
            fclose(lines);
    }
    ~CWebServers()
    {
        if (m_input >= 0)
            close(m_input);
        if (m_pid <= 0)
            return;
        // It ends its servers once its input ends; what is left goes.
        for (int i = 0; i < 600; ++i)
        {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
                break;
            if (i == 599)
            {
                killpg(m_pid, SIGKILL);
                waitpid(m_pid, &status, 0);
            }
            usleep(50000);
        }
        killpg(m_pid, SIGKILL);
    }
    bool IsReady() const { return m_ready; }
    const std::map<std::string, int>& Ports() const { return m_ports; }
    const std::string& Said() const { return m_said; }

private:
    pid_t m_pid = -1;
    int m_input = -1;
    bool m_ready = false;
    std::map<std::string, int> m_ports;
    std::string m_said;
};

// Asks each web server for every file below the site folder (and for each
// folder's listing): no answer holds the script's password, and no script
// runs but the whole one in its place. Failures name the moment.
struct SVisitor
{
    const CWebServers& m_servers;
    wxString m_site;
    wxString m_script; // the script's path below the site
    size_t m_asked = 0;

    void Visit(const std::string& moment)
    {
        std::vector<std::string> paths = {"/" + m_script.utf8_string()};
        std::error_code error;
        const std::string site = m_site.utf8_string();
        for (auto it = std::filesystem::recursive_directory_iterator(site, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        {
            std::string relative = it->path().string().substr(site.size());
            paths.push_back(relative + (it->is_directory(error) ? "/" : ""));
        }
        for (const auto& [kind, port] : m_servers.Ports())
        {
            for (const std::string& path : paths)
            {
                const SAnswer answer = HttpGet(port, path);
                ++m_asked;
                SCOPED_TRACE(moment + ", " + kind + " " + path + ": " + std::to_string(answer.m_status));
                EXPECT_EQ(answer.m_body.find(kSecret), std::string::npos) << answer.m_body.substr(0, 300);
                const bool ran = answer.m_body.find(kBegan) != std::string::npos;
                if (path == "/" + m_script.utf8_string())
                    EXPECT_TRUE(!ran || answer.m_body.find(kEnded) != std::string::npos)
                        << answer.m_body.substr(0, 300);
                else
                    EXPECT_FALSE(ran) << answer.m_body.substr(0, 300);
            }
        }
    }
};

// Every file below folder that is not a file of the site (the parts
// uploads left), as paths below folder.
std::vector<wxString> Leftovers(const wxString& folder, const std::map<wxString, std::vector<unsigned char>>& site)
{
    std::vector<wxString> left;
    for (const auto& [path, bytes] : TreeOf(folder))
    {
        if (!site.count(path) && !wxDirExists(folder + "/" + path))
            left.push_back(path);
    }
    return left;
}
} // namespace

TEST(UploadWaitingFiles, NoVisitorReadsOrRunsAScriptWhileItIsSentOrAfterABrokenUploadWhichTheNextPublishClears)
{
    for (EFtpServerKind kind : {EFtpServerKind::Vsftpd, EFtpServerKind::ProFtpd, EFtpServerKind::PureFtpd})
    {
        SCOPED_TRACE(ftpservers::KindName(kind));
        testutil::CTempDir work;
        chmod(work.Path().fn_str(), 0755);
        const wxString root = work.File("www");
        ASSERT_TRUE(wxFileName::Mkdir(root, 0755));
        ASSERT_TRUE(CFtpServer::GiveTreeToAccount(root));
        CWebServers web(root, work.File("web"));
        ASSERT_TRUE(web.IsReady()) << web.Said();

        testutil::CTempDir generated;
        // The generated site, written again before each publish (the job
        // removes what it sent).
        const auto generate = [&] {
            WriteText(generated.Path() + "/index.html", "<!doctype html><title>x</title>");
            WriteText(generated.Path() + "/members/intern.php", SecretScript(1024 * 1024));
            WriteText(generated.Path() + "/members/welcome.html", "<!doctype html><title>welcome</title>");
        };
        generate();
        const auto site = TreeOf(generated.Path());
        SVisitor visitor{web, root, "members/intern.php"};

        SFtpServerOptions options;
        options.m_Kind = kind;
        options.m_Root = root;
        // A publish that the server ends in the middle of the script: the
        // visitor asks for everything while the script is on its way, and
        // again after the break.
        const auto broken = [&](const std::string& moment, bool modifiedOnly, CPublishRecord* record) {
            SCOPED_TRACE(moment);
            options.m_MaxUploadRate = 64 * 1024;
            CFtpServer server(options);
            ASSERT_TRUE(server.IsOk()) << server.Error();
            SJobTarget target = AccountTarget(server);
            // The server is held still while the visitor asks, and the
            // data with it, for as long as the visit takes.
            target.m_timeout = 300;
            SJobRun run;
            generate();
            int visits = 0;
            size_t visitedAt = 0;
            // What an earlier break left is no part of this upload.
            const auto before = TreeOf(root);
            RunPublishJob(run, generated.Path(), target, modifiedOnly, record, [&](wxPublishThread&) {
                if (visits >= 3 || !server.IsOk())
                    return;
                // Once part of the script is on the server, and each time
                // more of it arrived.
                for (const auto& [path, bytes] : TreeOf(root))
                {
                    if (path.Contains("intern") && path != "members/intern.php" && !before.count(path) &&
                        bytes.size() > visitedAt &&
                        bytes.size() < site.at("members/intern.php").size())
                    {
                        ASSERT_TRUE(server.Pause());
                        visitor.Visit(moment + ", while the script is sent");
                        visitedAt = TreeOf(root)[path].size();
                        if (++visits == 3)
                            server.Stop();
                        else
                            server.Resume();
                        break;
                    }
                }
            });
            ASSERT_TRUE(run.m_bFinished);
            EXPECT_EQ(visits, 3) << run.Log() << server.Log();
            EXPECT_FALSE(run.m_recorder.m_strFailure.empty()) << run.Log();
            EXPECT_FALSE(Leftovers(root, site).empty()) << "the break left nothing to remove";
            visitor.Visit(moment + ", after the break");
        };
        const auto whole = [&](const std::string& moment, bool modifiedOnly, CPublishRecord* record) {
            SCOPED_TRACE(moment);
            options.m_MaxUploadRate = 0;
            CFtpServer server(options);
            ASSERT_TRUE(server.IsOk()) << server.Error();
            const SJobTarget target = AccountTarget(server);
            SJobRun run;
            generate();
            RunPublishJob(run, generated.Path(), target, modifiedOnly, record);
            ASSERT_TRUE(run.m_bFinished);
            EXPECT_EQ(run.m_recorder.m_strFailure, "") << run.Log() << server.Log();
            EXPECT_EQ(Leftovers(root, site), std::vector<wxString>()) << run.Log();
            EXPECT_EQ(TreeOf(root), site) << run.Log();
            wxString folder;
            EXPECT_FALSE(wxDir(root).GetFirst(&folder, "*brisel-upload*", wxDIR_DIRS | wxDIR_HIDDEN))
                << folder << "\n" << run.Log();
            // No other form of names was taken for one the server refuses.
            for (const wxString& line : run.m_recorder.m_arrStatus)
                EXPECT_FALSE(line.StartsWith("Files are sent under")) << line;
            for (const auto& [server, port] : web.Ports())
            {
                const SAnswer page = HttpGet(port, "/members/intern.php");
                EXPECT_EQ(page.m_status, 200) << server;
                EXPECT_NE(page.m_body.find(kEnded), std::string::npos) << server << ": " << page.m_body.substr(0, 300);
            }
            visitor.Visit(moment);
        };

        CPublishRecord record;
        broken("the first publish", false, nullptr);
        broken("the second publish", false, nullptr);
        whole("the whole site published after two breaks", false, &record);
        CPublishRecord before = record;
        broken("a third break", false, &before);
        // Nothing changed since the whole publish: nothing is sent, and what
        // the break left goes all the same.
        whole("modified files only after the third break", true, &record);
        EXPECT_GT(visitor.m_asked, 0u);
    }
}

namespace
{
// A network of the test's own (a network namespace that this thread enters,
// holding only its loopback) whose TCP buffers keep the sizes given instead
// of growing with the traffic, as a host's settings may fix them. The
// servers and the upload job started while it stands are on it, so that
// what the FTP server shows of its reading is the same at every run; the
// thread goes back to the host's network at its end.
class CFixedBufferNetwork
{
public:
    CFixedBufferNetwork(long receive, long send)
    {
        m_host = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        if (m_host < 0 || unshare(CLONE_NEWNET) != 0)
        {
            m_error = "a network of its own cannot be made (unshare needs root)";
            return;
        }
        m_entered = true;
        const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        ifreq request{};
        strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
        const bool up = fd >= 0 && ioctl(fd, SIOCGIFFLAGS, &request) == 0 &&
                        (request.ifr_flags |= IFF_UP, ioctl(fd, SIOCSIFFLAGS, &request) == 0);
        if (fd >= 0)
            close(fd);
        if (!up)
            m_error = "the loopback of the network cannot be started";
        const struct
        {
            const char* setting;
            std::string value;
        } settings[] = {{"tcp_rmem", "4096 " + std::to_string(receive) + " " + std::to_string(receive)},
                        {"tcp_wmem", "4096 " + std::to_string(send) + " " + std::to_string(send)},
                        {"tcp_moderate_rcvbuf", "0"}};
        for (const auto& setting : settings)
        {
            const std::string path = std::string("/proc/sys/net/ipv4/") + setting.setting;
            FILE* file = fopen(path.c_str(), "we");
            if (!file || fputs(setting.value.c_str(), file) < 0 || fclose(file) != 0)
                m_error = "the network's setting " + path + " cannot be written";
        }
    }
    ~CFixedBufferNetwork()
    {
        if (m_entered)
            setns(m_host, CLONE_NEWNET);
        if (m_host >= 0)
            close(m_host);
    }
    const std::string& Error() const { return m_error; }

private:
    int m_host = -1;
    bool m_entered = false;
    std::string m_error;
};
} // namespace

// Scripts sent through an account's slow link (Pure-FTPd's bandwidth
// limit), which the server reads at its pace long after the client handed
// their last byte over, arrive whole and run on every web server. The
// server shows that it still reads in one of three ways: not at all (the
// mail script fits in the connection's buffers, and the server holds it
// while it waits out its limit: the wait of the time-out itself); by the
// room it offers growing each time it reads a part of what it holds (the
// wait goes on while it grows); or not any more, its room having stopped
// growing while it still holds a part of the file (the wait allows for as
// long again as it took to take the file). The last two on a network whose
// buffers do not grow with the traffic, so that the server's reading shows
// the same way at every run.
TEST(UploadWaitingFiles, AScriptSentThroughASlowLinkArrivesWholeAndRuns)
{
    const struct
    {
        const char* what;
        size_t size;
        long rate;    // bytes a second
        long timeout; // seconds
        long receive; // the network's fixed buffers, 0: the host's
        long send;
    } cases[] = {{"the mail script, all on the server's side at once, with the wait users have", 47435, 10 * 1024, 30, 0, 0},
                 {"a file the server reads in parts, the room it offers growing with each", 3000000, 128 * 1024, 5,
                  4 * 1024 * 1024, 64 * 1024},
                 {"a file the server reads on after the room it offers stopped growing", 3000000, 128 * 1024, 4,
                  2 * 1024 * 1024, 256 * 1024}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CFixedBufferNetwork> network;
        if (c.receive > 0)
        {
            network = std::make_unique<CFixedBufferNetwork>(c.receive, c.send);
            ASSERT_EQ(network->Error(), "");
        }
        testutil::CTempDir work;
        chmod(work.Path().fn_str(), 0755);
        const wxString root = work.File("www");
        ASSERT_TRUE(wxFileName::Mkdir(root, 0755));
        ASSERT_TRUE(CFtpServer::GiveTreeToAccount(root));
        CWebServers web(root, work.File("web"));
        ASSERT_TRUE(web.IsReady()) << web.Said();
        testutil::CTempDir generated;
        WriteText(generated.Path() + "/mail/SMTP.php", SecretScript(c.size));
        const auto site = TreeOf(generated.Path());
        SFtpServerOptions options;
        options.m_Kind = EFtpServerKind::PureFtpd;
        options.m_Root = root;
        options.m_MaxUploadRate = c.rate;
        CFtpServer server(options);
        ASSERT_TRUE(server.IsOk()) << server.Error();
        SJobTarget target = AccountTarget(server);
        target.m_timeout = c.timeout;
        SJobRun run;
        RunPublishJob(run, generated.Path(), target);
        ASSERT_TRUE(run.m_bFinished);
        EXPECT_EQ(run.m_recorder.m_strFailure, "") << run.Log() << server.Log();
        EXPECT_TRUE(TreeOf(root) == site) << run.Log();
        for (const auto& [name, port] : web.Ports())
        {
            const SAnswer page = HttpGet(port, "/mail/SMTP.php");
            EXPECT_EQ(page.m_status, 200) << name;
            EXPECT_NE(page.m_body.find(kEnded), std::string::npos) << name << ": " << page.m_body.substr(0, 300);
        }
    }
}
