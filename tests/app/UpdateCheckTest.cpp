/*
 * Checks how the program compares versions and what the user sees after asking for a new one. A
 * small HTTP server runs on a thread of its own and sends back the raw bytes a test gave it, while
 * a replaced dialog runner records each dialog as text instead of waiting for a click. A test sets
 * the answer, points the check at the server, calls CheckforUpdates and then compares the recorded
 * text. The check has finished when the call returns, so nothing has to be waited for.
 */
#include "common/PhpServer.h"
#include "AppTestHelpers.h"
#include "app/AppInfo.h"
#include "app/ui/UpdateAvailableDlg.h"
#include "app/UpdateCheck.h"
#include "app/ui/UpdateAvailableDlg.h"
#include "core/ModalDialog.h"

#include <gtest/gtest.h>

#include <wx/msgdlg.h>
#include <wx/stattext.h>

#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{
// The update server on 127.0.0.1: answers "/version.php" with whatever the
// test set, or stalls.
class CVersionServer
{
public:
    // The port is left at 0, so the system picks a free one and getsockname reads it back. The
    // thread starts last, when the socket is listening and the port is known. If the setup fails,
    // no thread exists.
    CVersionServer()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(m_listen, 8) != 0 ||
            ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        {
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
            return;
        }
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Run(); });
    }
    // The order matters: the thread still uses m_listen until it has been joined, so the socket is
    // closed after that. The thread sees the flag within about 50 ms when idle.
    ~CVersionServer()
    {
        m_stopping = true;
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listen);
    }
    wxString Address() const { return wxString::Format("http://127.0.0.1:%d", m_port); }
    // The lock is needed because the server thread copies the response and writes the path while
    // the test runs.
    void Answer(const std::string& response)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_response = response;
    }
    std::string LastPath()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_path;
    }

private:
    void Run()
    {
        while (!m_stopping)
        {
            pollfd waiting{m_listen, POLLIN, 0};
            // Waits in steps of 50 ms rather than blocking in accept, so that m_stopping is looked
            // at regularly.
            if (::poll(&waiting, 1, 50) <= 0)
                continue;
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            std::string request;
            char buffer[2048];
            // A request may arrive in pieces, so it is collected up to the blank line that ends
            // the headers. A client that closes, or is silent for two seconds, ends the wait.
            while (request.find("\r\n\r\n") == std::string::npos)
            {
                pollfd readable{fd, POLLIN, 0};
                if (::poll(&readable, 1, 2000) <= 0)
                    break;
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                request.append(buffer, static_cast<size_t>(n));
            }
            std::string response;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // The path lies between the first two spaces: in "GET /version.php HTTP/1.1" they
                // are at 3 and 16, which gives 12 characters from index 4.
                const size_t space = request.find(' ');
                m_path = request.substr(space + 1, request.find(' ', space + 1) - space - 1);
                // Copied under the lock and sent outside it, so a stalled connection does not
                // block Answer or LastPath.
                response = m_response;
            }
            if (response == "stall")
            {
                // Headers and then nothing, until the client gives up.
                const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n3";
                ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
                // The headers promised five bytes and only one was sent, so the client keeps
                // waiting. The loop ends when the client closes the connection or the server
                // stops.
                while (!m_stopping)
                {
                    pollfd closed{fd, POLLIN, 0};
                    char byte;
                    if (::poll(&closed, 1, 50) > 0 && ::recv(fd, &byte, 1, 0) <= 0)
                        break;
                }
            }
            else
                ::send(fd, response.data(), response.size(), MSG_NOSIGNAL);
            ::close(fd);
        }
    }

    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::string m_response;
    std::string m_path;
    std::thread m_thread;
};

// The length is that of the body, so the client can tell a complete answer from one cut short.
std::string Ok(const std::string& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
           body;
}

// What the check showed: the dialogs it opened, by kind and text.
struct CShown
{
    std::vector<std::string> seen;
    ModalDialogRunner previous;
    CShown()
    {
        // Each dialog is answered with OK at once, so no modal loop runs. The runner refers to
        // this object, which therefore must not be copied or moved.
        previous = SetModalDialogRunner([this](wxDialog& dialog) {
            if (auto* message = wxDynamicCast(&dialog, wxMessageDialog))
                seen.push_back("message:" + message->GetMessage().utf8_string() + "|" +
                               message->GetTitle().utf8_string());
            else if (auto* update = wxDynamicCast(&dialog, CUpdateAvailableDlg))
            {
                seen.push_back("update:" + update->m_pCurrentVersion->GetLabel().utf8_string() + ">" +
                               update->m_pNewVersion->GetLabel().utf8_string());
                update->Show();
                testutil::SaveScreenshot(update, "app", "update-available");
            }
            else
                seen.push_back("other");
            return wxID_OK;
        });
    }
    ~CShown()
    {
        SetModalDialogRunner(previous);
        SetUpdateServerForTesting(wxString());
    }
};
} // namespace

TEST(UpdateCheck, VersionComparison)
{
    // The cases below are worked out against 3.0.0, so another version stops the test here instead
    // of failing row by row.
    ASSERT_STREQ(kBriselVersion, "3.0.0");
    // The first five characters count, and their dots are dropped: "3.0.1" gives 301 against 300,
    // and "3.10.0" is cut to "3.10.", which gives 310. Text without a leading number is not newer.
    struct Case
    {
        const char* reply;
        bool newer;
    } cases[] = {
        {"3.0.1", true},      {"3.0.0", false},     {"2.9.9", false},       {"3.1.0\n", true},
        {"3.0.1 beta", true}, {"", false},          {"<html>", false},      {" 3.0.1", false}, // " 3.0." reads 30
        {"3.10.0", true},
        {"4.0", false}, // three characters: 40 against 300
        {"3.0", false},
        {"-9.9.9", false},
        {"garbage", false},
        {"99999999999", true}, // only five characters count: 99999 > 300
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNewerVersion(c.reply, kBriselVersion), c.newer) << "'" << c.reply << "'";
}

TEST(UpdateCheck, AgainstALoopbackServer)
{
    CVersionServer server;
    // The report flag decides only whether "up-to-date" is shown. A newer version and a failed
    // query are shown either way. The body of a 500 reply does not count as a version, and 100000
    // nines are a failure although they would compare as newer.
    struct Case
    {
        std::string response;
        bool report;
        const char* shown; // "" for nothing
    } cases[] = {
        {Ok("3.0.1"), true, "update:3.0.0>3.0.1"},
        {Ok("3.0.1\r\nanything after"), false, "update:3.0.0>3.0.1"},
        {Ok("3.0.0"), true, "message:Your version of Brisel is up-to-date|Brisel"},
        {Ok("3.0.0"), false, ""},
        {Ok("<html><body>Not a version</body></html>"), true, "message:Your version of Brisel is up-to-date|Brisel"},
        {Ok(std::string(100000, '9')), true, "message:Unable to query latest version!|Brisel"},
        {"HTTP/1.1 500 Oops\r\nContent-Length: 5\r\n\r\n9.9.9", true, "message:Unable to query latest version!|Brisel"},
        {"not http at all\r\n\r\n", false, "message:Unable to query latest version!|Brisel"},
        {"stall", true, "message:Unable to query latest version!|Brisel"},
    };
    for (const Case& c : cases)
    {
        // Made anew for each case, so seen starts empty and the runner and server address are put
        // back before the next one.
        CShown shown;
        server.Answer(c.response);
        SetUpdateServerForTesting(server.Address(), 1);
        CheckforUpdates(nullptr, c.report);
        const std::string what = c.response.substr(0, 40);
        if (*c.shown)
        {
            ASSERT_EQ(shown.seen.size(), 1u) << what;
            EXPECT_EQ(shown.seen[0], c.shown) << what;
        }
        else
            EXPECT_TRUE(shown.seen.empty()) << what;
        EXPECT_EQ(server.LastPath(), "/version.php");
    }

    CShown shown;
    // Nothing is expected to listen on this port, so the connection itself fails. That is reported
    // even though the check was not asked to report.
    SetUpdateServerForTesting(wxString::Format("http://127.0.0.1:%d", phpserver::FreePort()), 1);
    CheckforUpdates(nullptr, false);
    ASSERT_EQ(shown.seen.size(), 1u);
    EXPECT_EQ(shown.seen[0], "message:Unable to query latest version!|Brisel");
}

TEST(UpdateCheck, TheProgramAsksOverHttps)
{
    // With the test address cleared, GetUpdateServer gives the address the program uses by itself.
    SetUpdateServerForTesting(wxString());
    EXPECT_TRUE(GetUpdateServer().StartsWith("https://"));
}
