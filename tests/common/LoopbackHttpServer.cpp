/*
 * Answers each accepted connection once, with a canned route, and then closes it. The constructor
 * binds a port and starts the accepting thread, which gives each client a thread of its own; that
 * thread reads the request head, looks the path up and sends the reply. The mutex guards the
 * routes, the counts per path and the list of client threads, while the stop flag and the total
 * are atomic.
 */
#include "common/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace testutil
{
CLoopbackHttpServer::CLoopbackHttpServer()
{
    m_nSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in address is still 0, so the system picks a free one, which getsockname reads back
    // below.
    bind(m_nSocket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(m_nSocket, 16);
    socklen_t length = sizeof address;
    getsockname(m_nSocket, reinterpret_cast<sockaddr*>(&address), &length);
    m_nPort = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

CLoopbackHttpServer::~CLoopbackHttpServer()
{
    m_bStop = true;
    // Wakes the serving thread from a blocking accept, which then fails and ends its loop. The
    // flag is set first, so that stalled answers end too.
    shutdown(m_nSocket, SHUT_RDWR);
    close(m_nSocket);
    // Once this thread has ended no client thread can be added, so the list is walked without the
    // lock.
    m_thread.join();
    for (std::thread& client : m_clients)
        client.join();
}

void CLoopbackHttpServer::SetDefault(const SRoute& route)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bHasDefault = true;
    m_default = route;
}

void CLoopbackHttpServer::Set(const std::string& path, const SRoute& route)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes[path] = route;
}

void CLoopbackHttpServer::Set(const std::string& path, const std::string& contentType, const std::string& body)
{
    SRoute route;
    route.contentType = contentType;
    route.body = body;
    Set(path, route);
}

wxString CLoopbackHttpServer::Url(const std::string& path) const
{
    return wxString::Format("http://127.0.0.1:%d%s", m_nPort, wxString::FromUTF8(path.c_str()));
}

int CLoopbackHttpServer::Hits(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_hits.find(path);
    return found == m_hits.end() ? 0 : found->second;
}

void CLoopbackHttpServer::Serve()
{
    while (!m_bStop)
    {
        const int client = accept(m_nSocket, nullptr, nullptr);
        if (client < 0)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_clients.emplace_back([this, client] { Answer(client); });
    }
}

void CLoopbackHttpServer::Answer(int client)
{
    std::string request;
    char buffer[2048];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536)
    {
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        request.append(buffer, static_cast<size_t>(n));
    }
    ++m_nHits;
    std::string path = "/";
    const size_t space = request.find(' ');
    if (space != std::string::npos)
    {
        // "GET /a HTTP/1.0" has its spaces at 3 and 6, so the path is substr(4, 2), "/a". A query
        // string stays part of it and has to match the route too.
        const size_t end = request.find(' ', space + 1);
        path = request.substr(space + 1, end == std::string::npos ? std::string::npos : end - space - 1);
    }
    SRoute route;
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_hits[path];
        auto it = m_routes.find(path);
        if (it != m_routes.end())
        {
            // A copy, so that the reply is sent, or stalled, without holding the lock.
            route = it->second;
            found = true;
        }
        else if (m_bHasDefault)
        {
            route = m_default;
            found = true;
        }
    }
    if (!found)
    {
        route.status = 404;
        route.contentType = "text/html";
        route.body = "<html><body>Not found</body></html>";
    }
    if (route.stall)
    {
        while (!m_bStop)
        {
            pollfd wait{client, POLLIN, 0};
            // Waits at most 50 ms, so that a stop is noticed soon; a read of 0 bytes means the
            // client closed its end.
            if (poll(&wait, 1, 50) > 0)
            {
                char probe;
                if (recv(client, &probe, 1, MSG_DONTWAIT) == 0)
                    break; // the client gave up
            }
        }
        close(client);
        return;
    }
    std::string reply = "HTTP/1.0 " + std::to_string(route.status) + " Status\r\n";
    if (!route.contentType.empty())
        reply += "Content-Type: " + route.contentType + "\r\n";
    if (!route.location.empty())
        reply += "Location: " + route.location + "\r\n";
    reply += "Content-Length: " + std::to_string(route.body.size()) + "\r\nConnection: close\r\n\r\n" + route.body;
    size_t sent = 0;
    while (sent < reply.size())
    {
        // send may take only a part, hence the loop. MSG_NOSIGNAL makes a client that has left an
        // error here instead of a SIGPIPE, which would end the test process.
        const ssize_t n = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += static_cast<size_t>(n);
    }
    close(client);
}
} // namespace testutil
