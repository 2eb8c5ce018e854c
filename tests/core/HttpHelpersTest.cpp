/*
 * Tests the HTTP request and download functions against real sockets: a server thread on the
 * loopback interface for plain HTTP and an openssl process for TLS. Each HttpHelpers test gets its
 * own server from the fixture; it reads a request, counts it and passes it to Answer, where the
 * path selects a reply or a misbehaviour. The tests compare the returned body or saved file, and
 * often the error text, with what that path sends. The TLS server learns its port from a log file,
 * so Ok has to be checked before Url is used. The date test needs no server but changes the TZ
 * variable of the whole process while it runs.
 */
#include "common/PhpServer.h"
#include "core/HttpHelpers.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

using testutil::CTempDir;

namespace
{
namespace fs = std::filesystem;

bool SendAll(int fd, const std::string& data)
{
    // send may take only part of the data, so the loop resumes at the first unsent byte until the
    // whole reply is out.
    size_t sent = 0;
    while (sent < data.size())
    {
        // The client may hang up early, for instance when a body exceeds its limit. Without
        // MSG_NOSIGNAL, writing to that closed connection would raise SIGPIPE and end the test
        // program.
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

std::string Response(const std::string& status, const std::string& body, const std::string& extraHeaders = "")
{
    // The length is taken from the body, so "<h1>Not here</h1>" is announced as 17 bytes. Each
    // extra header must bring its own CRLF, because the blank line that ends the headers follows
    // directly.
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

// A small HTTP server on 127.0.0.1 that answers one connection at a time
// from a table of canned answers and behaviours.
class CLoopbackServer
{
public:
    // The headers text also holds the request line, from which method and path are cut, but not
    // the blank line after the last header.
    struct SRequest
    {
        std::string method, path, headers, body;
    };
    // Handles one request on a connected socket; the server closes it after.
    using Handler = std::function<void(int fd, const SRequest& request, const std::atomic<bool>& stopping)>;

    // When the constructor returns without a failure, the socket is already listening, so a test
    // can connect at once. After a failure no thread runs and the port stays 0.
    explicit CLoopbackServer(Handler handler) : m_handler(std::move(handler))
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so test programs running side by side do not
        // collide. getsockname reads the chosen number back.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        // The chain stops at the first call that fails, and each call relies on the ones before
        // it. The backlog of 16 lets the connections of several client threads queue while one is
        // being answered.
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listen, 16) != 0 ||
            ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        {
            // A fatal gtest assertion cannot be used in a constructor, so the failure is recorded
            // and the constructor left by hand.
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
            return;
        }
        m_port = ntohs(address.sin_port);
        // The thread starts last because Run reads the listening socket straight away.
        m_thread = std::thread([this] { Run(); });
    }

    ~CLoopbackServer()
    {
        // The order matters: set the flag, wait for the thread, then close the socket. Closing
        // first would leave Run polling a descriptor number that the system may already have given
        // to something else.
        m_stopping = true;
        // The thread is not joinable if the constructor gave up early, and join would then throw.
        if (m_thread.joinable())
            m_thread.join();
        if (m_listen >= 0)
            ::close(m_listen);
    }

    wxString Url(const std::string& path) const
    {
        return wxString::Format("http://127.0.0.1:%d%s", m_port, path);
    }
    int Requests() const { return m_requests; }

private:
    void Run()
    {
        while (!m_stopping)
        {
            pollfd waiting{m_listen, POLLIN, 0};
            // The 50 ms limit brings the loop back to the stop flag regularly. A blocking accept
            // would leave the destructor waiting in join when no further client comes.
            if (::poll(&waiting, 1, 50) <= 0)
                continue;
            int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            SRequest request;
            if (ReadRequest(fd, request))
            {
                // Counted before the reply goes out, so a client that has its answer finds its own
                // request included in Requests.
                ++m_requests;
                m_handler(fd, request, m_stopping);
            }
            ::close(fd);
        }
    }

    // Returns false when the client goes silent, closes or fails before the request is complete.
    // Run then closes the connection without counting it.
    static bool ReadRequest(int fd, SRequest& request)
    {
        std::string data;
        char buffer[4096];
        size_t headerEnd;
        // The blank line may arrive split over two reads, so all the text gathered so far is
        // searched, not just the newest piece.
        while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos)
        {
            pollfd readable{fd, POLLIN, 0};
            // A client that connects and sends nothing is dropped after five seconds; otherwise it
            // would hold the only server thread.
            if (::poll(&readable, 1, 5000) <= 0)
                return false;
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return false;
            data.append(buffer, static_cast<size_t>(n));
        }
        request.headers = data.substr(0, headerEnd);
        // The 4 skips the CRLF pairs of the blank line. Body bytes that came along with the
        // headers are kept here, and the loop below reads only the rest.
        request.body = data.substr(headerEnd + 4);
        const size_t space = request.headers.find(' ');
        // In "POST /echo HTTP/1.1" the spaces are at 4 and 10, so the path is the 5 characters
        // from position 5, "/echo".
        const size_t space2 = request.headers.find(' ', space + 1);
        request.method = request.headers.substr(0, space);
        request.path = request.headers.substr(space + 1, space2 - space - 1);
        size_t contentLength = 0;
        // The text searched for is 16 characters long, hence the offset below; stoul stops at the
        // CR after the digits. Without this header the length stays 0 and no body is awaited, as
        // for a plain GET.
        const size_t lengthAt = request.headers.find("Content-Length: ");
        if (lengthAt != std::string::npos)
            contentLength = std::stoul(request.headers.substr(lengthAt + 16));
        while (request.body.size() < contentLength)
        {
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return false;
            request.body.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }

    Handler m_handler;
    // The value -1 tells the destructor that there is no socket to close.
    int m_listen = -1;
    int m_port = 0;
    // Set by the thread that destroys the server and read by the server thread and its handler,
    // hence atomic.
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

// The literal is split before the "e" because e is a hex digit and would otherwise become part of
// the \x9F escape.
const std::string kGreeting = "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC 1";
// The explicit length of 20 keeps the whole text: 9 letters, the NUL, 8 more characters and CRLF.
// Without it the string would end at the NUL.
const std::string kCatalogue = std::string("catalogue\0with NUL\r\n", 20);

// The answers of the test server, by request path.
void Answer(int fd, const CLoopbackServer::SRequest& request, const std::atomic<bool>& stopping)
{
    const std::string& path = request.path;
    // Three replies differ in how their end is marked. /big announces its 5000 bytes, /big-unsized
    // has no length and ends when the connection closes, and /cut announces 1000 bytes but sends
    // 100, so the client can notice the loss.
    if (path == "/hello")
        SendAll(fd, Response("200 OK", kGreeting, "Content-Type: text/plain; charset=utf-8\r\n"));
    else if (path == "/catalogue.xml")
        SendAll(fd, Response("200 OK", kCatalogue));
    else if (path == "/empty")
        SendAll(fd, Response("204 No Content", ""));
    else if (path == "/latin1")
        SendAll(fd, Response("200 OK", "caf\xE9 ok"));
    else if (path == "/moved")
        SendAll(fd, Response("302 Found", "moved to /hello", "Location: /hello\r\n"));
    else if (path == "/big")
        SendAll(fd, Response("200 OK", std::string(5000, 'x')));
    else if (path == "/big-unsized")
        SendAll(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(5000, 'y'));
    else if (path == "/cut")
        SendAll(fd, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n" + std::string(100, 'z'));
    else if (path == "/echo")
    {
        // Stays empty when the request has no such header, so a plain GET is echoed as "GET||".
        // The 14 below is the length of the text searched for.
        std::string contentType;
        const size_t at = request.headers.find("Content-Type: ");
        if (at != std::string::npos)
            contentType = request.headers.substr(at + 14, request.headers.find("\r\n", at) - at - 14);
        SendAll(fd, Response("200 OK", request.method + "|" + contentType + "|" + request.body));
    }
    else if (path == "/stall")
    {
        // Says nothing until the client gives up and closes the connection.
        char byte;
        // Watching the flag lets the server shut down even if the client never closes.
        while (!stopping)
        {
            pollfd closed{fd, POLLIN, 0};
            // A byte that does arrive is read and ignored; recv returning 0 means the client
            // closed, and a negative result is an error.
            if (::poll(&closed, 1, 50) > 0 && ::recv(fd, &byte, 1, 0) <= 0)
                break;
        }
    }
    else
        SendAll(fd, Response("404 Not Found", "<h1>Not here</h1>"));
}

std::string ReadFile(const wxString& path)
{
    // The buffer iterators copy bytes without skipping white space, so NUL and CRLF survive. A
    // file that cannot be opened reads as an empty string.
    std::ifstream in(path.fn_str(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> Entries(const wxString& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(folder.utf8_string())))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to be comparable with a
    // literal list.
    std::sort(names.begin(), names.end());
    return names;
}

// gtest builds a new fixture for each test, so every test starts with its own port and a request
// count of zero.
class HttpHelpers : public ::testing::Test
{
protected:
    CLoopbackServer m_server{Answer};
};
} // namespace

TEST_F(HttpHelpers, DoHttpRequestReturnsTheBodyOfASuccessfulAnswer)
{
    wxString error;
    EXPECT_EQ(DoHttpRequest(m_server.Url("/hello"), CHttpOptions(), &error), wxString::FromUTF8(kGreeting.c_str()));
    EXPECT_TRUE(error.empty()) << error;
    // An answer without a body succeeds with an empty string, the same value a failure gives; only
    // the error text tells them apart.
    EXPECT_EQ(DoHttpRequest(m_server.Url("/empty")), "");
    // Bytes that are not UTF-8 do not lose the rest of the answer.
    EXPECT_EQ(DoHttpRequest(m_server.Url("/latin1")), wxString::FromUTF8("caf\xEF\xBF\xBD ok"));
}

TEST_F(HttpHelpers, DoHttpRequestSendsPostDataAndHeaders)
{
    CHttpOptions options;
    // Setting post data is what turns the request into a POST; the default options below give a
    // GET without a content type.
    options.postData = "version=3.0&lang=de";
    options.headers.Add("Content-Type: application/x-www-form-urlencoded; charset=UTF-8");
    EXPECT_EQ(DoHttpRequest(m_server.Url("/echo"), options),
              "POST|application/x-www-form-urlencoded; charset=UTF-8|version=3.0&lang=de");
    EXPECT_EQ(DoHttpRequest(m_server.Url("/echo")), "GET||");
}

TEST_F(HttpHelpers, FailedRequestsGiveNoBody)
{
    struct
    {
        const char* path;
        size_t limit;
        const char* errorPart;
    } cases[] = {
        {"/missing", kHttpDefaultMaxBodyBytes, "404"},
        {"/moved", kHttpDefaultMaxBodyBytes, "302"}, // redirects are not followed
        {"/big", 4999, "larger than 4999 bytes"},
        {"/big-unsized", 4999, "larger than 4999 bytes"},
        {"/cut", kHttpDefaultMaxBodyBytes, "failed"},
    };
    for (const auto& c : cases)
    {
        CHttpOptions options;
        options.maxBodyBytes = c.limit;
        wxString error;
        EXPECT_EQ(DoHttpRequest(m_server.Url(c.path), options, &error), "") << c.path;
        EXPECT_NE(error.Find(c.errorPart), wxNOT_FOUND) << c.path << ": " << error;
    }
    // One request for each of the five cases. Following the redirect of /moved, or repeating a
    // failed request, would raise the count.
    EXPECT_EQ(m_server.Requests(), 5);

    CHttpOptions exact;
    // The limit is inclusive: 5000 bytes pass at 5000 and failed above at 4999, whether the length
    // was announced or had to be counted on arrival.
    exact.maxBodyBytes = 5000;
    EXPECT_EQ(DoHttpRequest(m_server.Url("/big"), exact).length(), 5000u);
    EXPECT_EQ(DoHttpRequest(m_server.Url("/big-unsized"), exact).length(), 5000u);
}

TEST_F(HttpHelpers, ConnectionRefusedAndStalledServersFail)
{
    // The test counts on nothing listening on this port, so the connection itself fails and
    // m_server is never asked.
    const wxString refused = wxString::Format("http://127.0.0.1:%d/hello", phpserver::FreePort());
    wxString error;
    EXPECT_EQ(DoHttpRequest(refused, CHttpOptions(), &error), "");
    EXPECT_FALSE(error.empty());

    CHttpOptions impatient;
    // /stall never sends a byte, so only this timeout ends the request; the short value keeps the
    // test quick.
    impatient.stallTimeoutSeconds = 1;
    error.clear();
    EXPECT_EQ(DoHttpRequest(m_server.Url("/stall"), impatient, &error), "");
    EXPECT_FALSE(error.empty());

    // The first address names a file that exists on a usual Linux system, so an empty result there
    // comes from refusing the scheme, not from an absent file.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "not a url"})
    {
        error.clear();
        EXPECT_EQ(DoHttpRequest(url, CHttpOptions(), &error), "") << url;
        EXPECT_FALSE(error.empty()) << url;
    }
}

TEST_F(HttpHelpers, RequestsFromSeveralThreadsAtOnce)
{
    // Six threads with four requests each give 24 when every answer is intact. The counter is
    // atomic because the threads raise it at the same time.
    std::atomic<int> good{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 4; ++i)
                if (DoHttpRequest(m_server.Url("/hello")) == wxString::FromUTF8(kGreeting.c_str()))
                    ++good;
        });
    // The threads use the counter by reference, so all must finish before it is read and before it
    // goes out of scope.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(good, 24);
}

TEST_F(HttpHelpers, DoHttpRequestToFileSavesACompleteBody)
{
    CTempDir temp;
    const wxString file = temp.File("catalogue.xml");
    wxString error;
    ASSERT_TRUE(DoHttpRequestToFile(m_server.Url("/catalogue.xml"), file, CHttpOptions(), &error)) << error;
    // The NUL and CRLF in this body show that the bytes reach the file without text conversion.
    EXPECT_EQ(ReadFile(file), kCatalogue);

    // A new download replaces the old file.
    ASSERT_TRUE(DoHttpRequestToFile(m_server.Url("/hello"), file));
    EXPECT_EQ(ReadFile(file), kGreeting);
    ASSERT_TRUE(DoHttpRequestToFile(m_server.Url("/empty"), temp.File("empty.txt")));
    EXPECT_EQ(ReadFile(temp.File("empty.txt")), "");
    // The exact list shows that an empty body still creates its file and that no temporary file is
    // left beside the two.
    EXPECT_EQ(Entries(temp.Path()), (std::vector<std::string>{"catalogue.xml", "empty.txt"}));
}

TEST_F(HttpHelpers, DoHttpRequestToFileKeepsTheOldFileOnFailure)
{
    CTempDir temp;
    const wxString file = temp.File("catalogue.xml");
    testutil::WriteFileBytes(file, {'o', 'l', 'd'});
    CHttpOptions small;
    // Too small for the 5000 byte bodies, but equal to the length /cut announces, so that one
    // fails for being incomplete and not for its size.
    small.maxBodyBytes = 1000;
    const wxString urls[] = {
        m_server.Url("/missing"),
        m_server.Url("/moved"),
        m_server.Url("/big"),
        m_server.Url("/big-unsized"),
        m_server.Url("/cut"),
        wxString::Format("http://127.0.0.1:%d/hello", phpserver::FreePort()),
    };
    for (const wxString& url : urls)
    {
        wxString error;
        EXPECT_FALSE(DoHttpRequestToFile(url, file, small, &error)) << url;
        EXPECT_FALSE(error.empty()) << url;
        EXPECT_EQ(ReadFile(file), "old") << url;
        // The folder listing also catches a partial download left behind under another name.
        EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"catalogue.xml"}) << url;
    }
    // Nothing is written for an answer that has no file to go to.
    EXPECT_FALSE(DoHttpRequestToFile(m_server.Url("/hello"), temp.File("missing-folder/file.txt")));
    // Where no file existed before, a failed download must not create one.
    EXPECT_FALSE(DoHttpRequestToFile(m_server.Url("/missing"), temp.File("new.xml")));
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"catalogue.xml"});
}

namespace
{
// An HTTPS server (openssl s_server) with a self-signed certificate for
// 127.0.0.1, serving the files of its folder.
class CTlsServer
{
public:
    CTlsServer()
    {
        const std::string folder = m_temp.Path().utf8_string();
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the server starts.
        std::ofstream(folder + "/hello.txt") << "hello over tls";
        // The key is left unencrypted so that the server does not ask for a passphrase. The
        // subjectAltName entry is what lets a client accept the certificate for the address
        // 127.0.0.1.
        const std::string make = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"
                                 " -keyout '" + folder + "/key.pem' -out '" + folder + "/cert.pem'"
                                 " -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
                                 " >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0)
        {
            ADD_FAILURE() << "openssl cannot make a certificate";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child changes folder before openssl starts, so the relative names of certificate,
        // key and served files resolve there. The working directory of the test program stays as
        // it is.
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        posix_spawn_file_actions_addopen(&actions, 1, (folder + "/server.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        // The actions run in the order they were added, so stderr is pointed at stdout only after
        // stdout has become the log file.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const char* argv[] = {"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", "cert.pem",
                              "-key",    "key.pem",  "-WWW",    nullptr};
        // posix_spawnp returns an error number, not -1, so any value other than 0 means that no
        // server was started.
        const int spawned = posix_spawnp(&m_pid, "openssl", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
        {
            // The pid is not reliable after a failed spawn; 0 keeps the destructor from signalling
            // anything.
            m_pid = 0;
            ADD_FAILURE() << "cannot start openssl s_server";
            return;
        }
        // It prints "ACCEPT 127.0.0.1:<port>" once it listens.
        for (int wait = 0; wait < 200 && m_port == 0; ++wait)
        {
            // At most 200 waits of 25 ms, so about five seconds before the start counts as failed.
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            const std::string log = ReadFile(m_temp.File("server.log"));
            const size_t at = log.find("ACCEPT 127.0.0.1:");
            // The line must be complete: a log read halfway through port 43127 could show only
            // "43". The 17 is the length of the text before the port.
            if (at != std::string::npos && log.find('\n', at) != std::string::npos)
                m_port = std::atoi(log.c_str() + at + 17);
        }
        if (m_port == 0)
            ADD_FAILURE() << "openssl s_server did not start: " << ReadFile(m_temp.File("server.log"));
    }
    ~CTlsServer()
    {
        // Waiting after the signal reaps the child and makes sure it has stopped using the folder
        // before m_temp is destroyed.
        if (m_pid > 0)
        {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    // The port is set only after every earlier step worked, so it alone tells whether the server
    // is usable.
    bool Ok() const { return m_port != 0; }
    wxString Url(const char* host, const char* path) const
    {
        return wxString::Format("https://%s:%d%s", host, m_port, path);
    }
    wxString CertificateFile() const { return m_temp.File("cert.pem"); }

private:
    CTempDir m_temp;
    pid_t m_pid = 0;
    int m_port = 0;
};
} // namespace

TEST(HttpHelpersTls, CertificatesAreVerified)
{
    CTlsServer server;
    ASSERT_TRUE(server.Ok());

    // Not signed by an authority the system trusts: refused.
    wxString error;
    EXPECT_EQ(DoHttpRequest(server.Url("127.0.0.1", "/hello.txt"), CHttpOptions(), &error), "");
    // Looking for this word keeps a mere connection failure from passing as a refused certificate.
    EXPECT_NE(error.Find("certificate"), wxNOT_FOUND) << error;

    CHttpOptions trusting;
    // A self-signed certificate is its own issuer, so naming it as the authority file makes it
    // acceptable.
    trusting.caFile = server.CertificateFile();
    error.clear();
    EXPECT_EQ(DoHttpRequest(server.Url("127.0.0.1", "/hello.txt"), trusting, &error), "hello over tls") << error;

    CTempDir temp;
    EXPECT_FALSE(DoHttpRequestToFile(server.Url("127.0.0.1", "/hello.txt"), temp.File("a.txt")));
    EXPECT_FALSE(wxFileExists(temp.File("a.txt")));
    ASSERT_TRUE(DoHttpRequestToFile(server.Url("127.0.0.1", "/hello.txt"), temp.File("a.txt"), trusting, &error))
        << error;
    EXPECT_EQ(ReadFile(temp.File("a.txt")), "hello over tls");

    // The certificate names 127.0.0.1 only: another name for the host is refused.
    error.clear();
    EXPECT_EQ(DoHttpRequest(server.Url("localhost", "/hello.txt"), trusting, &error), "");
    EXPECT_FALSE(error.empty());
}

TEST(HttpDate, SystemTimeToHttpDateIsGreenwichTimeInEnglish)
{
    // The last two rows are 86401 seconds apart and step over 29 February 2024, which checks the
    // leap day.
    struct
    {
        time_t ticks;
        const char* text;
    } cases[] = {
        {784111777, "Sun, 06 Nov 1994 08:49:37 GMT"},
        {946782245, "Sun, 02 Jan 2000 03:04:05 GMT"},
        {0, "Thu, 01 Jan 1970 00:00:00 GMT"},
        {1709164799, "Wed, 28 Feb 2024 23:59:59 GMT"},
        {1709251200, "Fri, 01 Mar 2024 00:00:00 GMT"},
    };
    // The result must be the same in zones on both sides of Greenwich. "JST-9" is the POSIX form
    // that spells out its offset; the minus sign means nine hours east.
    const char* const zones[] = {"UTC", "Asia/Tokyo", "America/Los_Angeles", "JST-9"};
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string oldZone = std::getenv("TZ") ? std::getenv("TZ") : "";
    testutil::CDecimalCommaLocale locale; // month and day names stay English
    for (const char* zone : zones)
    {
        setenv("TZ", zone, 1);
        // Makes the C library take over the new TZ value before the dates are formatted.
        tzset();
        for (const auto& c : cases)
        {
            wxString text = "stale";
            SystemTimeToHttpDate(wxDateTime(c.ticks), text);
            EXPECT_EQ(text, c.text) << zone << " " << c.ticks;
        }
    }
    setenv("TZ", oldZone.c_str(), 1);
    tzset();

    // The year is written with its own digits only.
    wxDateTime early(5, wxDateTime::Mar, 999, 1, 2, 3);
    wxString text;
    // The fields of the date are read as UTC here, so 01:02:03 comes out unchanged whatever the
    // local zone is.
    SystemTimeToHttpDate(early.MakeFromTimezone(wxDateTime::UTC), text);
    EXPECT_EQ(text, "Tue, 05 Mar 999 01:02:03 GMT");

    // An invalid date must clear the old text, not leave it standing.
    text = "stale";
    SystemTimeToHttpDate(wxDateTime(), text);
    EXPECT_EQ(text, "");
}

// A 204 answer saves an empty file by default, as shown above; with acceptOnly200 it is an error
// and the old file stays.
TEST_F(HttpHelpers, OnlyAnswer200CountsWhenAsked)
{
    CTempDir temp;
    const wxString file = temp.File("catalogue.xml");
    testutil::WriteFileBytes(file, {'o', 'l', 'd'});
    CHttpOptions only200;
    only200.acceptOnly200 = true;
    wxString error;
    EXPECT_FALSE(DoHttpRequestToFile(m_server.Url("/empty"), file, only200, &error));
    EXPECT_TRUE(error.Contains("204")) << error;
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(DoHttpRequest(m_server.Url("/empty"), only200), "");
    ASSERT_TRUE(DoHttpRequestToFile(m_server.Url("/catalogue.xml"), file, only200, &error)) << error;
    EXPECT_NE(ReadFile(file), "old");
}
