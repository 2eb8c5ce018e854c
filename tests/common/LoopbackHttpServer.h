// A small HTTP/1.0 server on 127.0.0.1 for the tests that fetch from the
// web: each path answers with its own status, headers and body, or
// redirects, or stalls without answering. Unknown paths answer 404. The
// server listens on a free port from its construction to its destruction.
#pragma once

#include <wx/string.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testutil
{
class CLoopbackHttpServer
{
public:
    struct SRoute
    {
        int status = 200;
        std::string contentType = "text/html";
        std::string body;
        std::string location; // sent as Location (a redirect with status 301/302)
        bool stall = false;   // accepts the request and sends nothing until the server goes
    };

    CLoopbackHttpServer();
    ~CLoopbackHttpServer();
    CLoopbackHttpServer(const CLoopbackHttpServer&) = delete;
    CLoopbackHttpServer& operator=(const CLoopbackHttpServer&) = delete;

    // Every path answers with route (as the picture tests want).
    void SetDefault(const SRoute& route);
    void Set(const std::string& path, const SRoute& route);
    void Set(const std::string& path, const std::string& contentType, const std::string& body);
    wxString Url(const std::string& path) const;
    int Port() const { return m_nPort; }
    // Requests received so far, counted per path and in all.
    int Hits(const std::string& path) const;
    int Hits() const { return m_nHits; }

private:
    void Serve();
    void Answer(int client);

    int m_nSocket = -1;
    int m_nPort = 0;
    std::atomic<bool> m_bStop{false};
    std::atomic<int> m_nHits{0};
    mutable std::mutex m_mutex;
    std::map<std::string, SRoute> m_routes;
    std::map<std::string, int> m_hits;
    bool m_bHasDefault = false;
    SRoute m_default;
    std::vector<std::thread> m_clients;
    std::thread m_thread;
};
} // namespace testutil
