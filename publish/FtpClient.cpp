// FTP through libcurl: see FtpClient.h.
#include "publish/FtpClient.h"

#include "publish/FtpListing.h"

#include <wx/intl.h>

#include <curl/curl.h>

#include <netinet/in.h>
#include <linux/tcp.h> // tcp_info with the server's receive window
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>

struct CFtpClient::SImpl
{
    CURLM* m_multi = nullptr;
    CURL* m_easy = nullptr;
    curl_slist* m_quote = nullptr;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
    std::string m_data;                 // a listing being received
    const ReadChunk* m_read = nullptr;  // the upload being sent
    const WriteChunk* m_write = nullptr; // the download being received
    bool m_localError = false;
    bool m_checkStop = false;
    // The control connection's socket, and what the server said on it after
    // a transfer broke: libcurl closes the connection without reading the
    // server's answer (a full disk's 451 comes as the data connection is
    // reset).
    curl_socket_t m_control = CURL_SOCKET_BAD;
    bool m_keepLateReply = false;
    std::string m_lateReply;
    const std::atomic<bool>* m_stop = nullptr; // a stopped transfer waits for no answer
    // An upload handed its last byte over (its data connection is then
    // closed once the server read to its end), and how long the data may
    // stand still.
    bool m_readEnded = false;
    int64_t m_size = -1; // of the upload, when known
    int64_t m_handedOver = 0;
    std::chrono::steady_clock::time_point m_dataBegan; // the first byte handed over
    long m_idleSeconds = 30;

    void Open()
    {
        m_multi = curl_multi_init();
        m_easy = curl_easy_init();
    }
    void Shut()
    {
        if (m_quote)
            curl_slist_free_all(m_quote);
        m_quote = nullptr;
        // Closing the cached connections sends QUIT.
        if (m_easy)
            curl_easy_cleanup(m_easy);
        if (m_multi)
            curl_multi_cleanup(m_multi);
        m_easy = nullptr;
        m_multi = nullptr;
    }
};

namespace
{
std::once_flag s_curlInit;

std::string Utf8(const wxString& text)
{
    const wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}

wxString FromUtf8(const char* data, size_t length)
{
    wxString text = wxString::FromUTF8(data, length);
    if (text.empty() && length > 0)
        text = wxString(data, wxConvISO8859_1, length);
    return text;
}

// Every byte but the unreserved ones and "/" as %XX.
std::string EncodePath(const std::string& path)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path)
    {
        if (isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/')
            out += static_cast<char>(c);
        else
        {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool IsValidHost(const wxString& host)
{
    if (host.empty())
        return false;
    for (wxUniChar c : host)
    {
        const wxUniChar::value_type v = c.GetValue();
        if (!((v >= 'a' && v <= 'z') || (v >= 'A' && v <= 'Z') || (v >= '0' && v <= '9') || v == '.' || v == '-' ||
              v == '_' || v == ':'))
            return false;
    }
    return true;
}

// The kernel's state of a closed TCP connection (<netinet/tcp.h>, whose
// tcp_info does not tell the receive window that the server offers).
constexpr unsigned kTcpClose = 7;

size_t ReadCallback(char* buffer, size_t size, size_t count, void* user)
{
    auto* impl = static_cast<CFtpClient::SImpl*>(user);
    const size_t room = std::min(size * count, CFtpClient::kChunkSize);
    const long got = (*impl->m_read)(buffer, room);
    if (got < 0)
    {
        impl->m_localError = true;
        return CURL_READFUNC_ABORT;
    }
    if (impl->m_handedOver == 0)
        impl->m_dataBegan = std::chrono::steady_clock::now();
    impl->m_handedOver += got;
    if (got == 0 || (impl->m_size >= 0 && impl->m_handedOver >= impl->m_size))
        impl->m_readEnded = true;
    return static_cast<size_t>(got);
}

size_t WriteCallback(char* data, size_t size, size_t count, void* user)
{
    auto* impl = static_cast<CFtpClient::SImpl*>(user);
    const size_t bytes = size * count;
    if (impl->m_write)
    {
        // Handed on in chunks of at most 4096 bytes.
        for (size_t done = 0; done < bytes; done += CFtpClient::kChunkSize)
        {
            if (!(*impl->m_write)(data + done, std::min(CFtpClient::kChunkSize, bytes - done)))
            {
                impl->m_localError = true;
                return 0;
            }
        }
        return bytes;
    }
    // A listing larger than 64 MiB is not a listing.
    if (impl->m_data.size() + bytes > 64u * 1024 * 1024)
        return 0;
    impl->m_data.append(data, bytes);
    return bytes;
}

struct SStopCheck
{
    CFtpClient::SImpl* m_impl;
    const std::atomic<bool>* m_stop;
};

int ProgressCallback(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* check = static_cast<SStopCheck*>(user);
    return check->m_impl->m_checkStop && check->m_stop && check->m_stop->load() ? 1 : 0;
}
// The first socket a connection opens is its control connection; data
// connections come while it is open.
curl_socket_t OpenSocketCallback(void* user, curlsocktype purpose, curl_sockaddr* address)
{
    auto* impl = static_cast<CFtpClient::SImpl*>(user);
    const curl_socket_t fd = socket(address->family, address->socktype, address->protocol);
    if (fd != CURL_SOCKET_BAD && purpose == CURLSOCKTYPE_IPCXN && impl->m_control == CURL_SOCKET_BAD)
        impl->m_control = fd;
    return fd;
}

// A transfer broke: whatever the server answered before it closed is read
// from the control connection, for at most two seconds.
std::string ReadLateReply(curl_socket_t fd)
{
    std::string text;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (;;)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0 || text.size() > 4096)
            break;
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[1024];
        const ssize_t got = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<size_t>(got));
        // A final reply line ("451 text" after any "451-" lines) ends it.
        const size_t last = text.rfind('\n', text.size() >= 2 ? text.size() - 2 : 0);
        const std::string line = text.substr(last == std::string::npos ? 0 : last + 1);
        if (text.back() == '\n' && line.size() >= 4 && isdigit(static_cast<unsigned char>(line[0])) && line[3] == ' ')
            break;
    }
    return text;
}

// An upload's data connection: its end is sent after the last byte at once,
// and it is closed once the server read to that end (it closes its side or
// answers). A server that takes the data slowly (a bandwidth limit) reads
// long after the client handed the last byte over: a file that fits in the
// connection's buffers is all on the server's side at once, and the server
// then reads what it holds at its own pace. The wait lasts as long as the
// server makes progress: the bytes still queued here drain, and once none
// is, the room the server offers for more grows as it reads what it holds
// (asked for each second by the connection's keep-alive probes, which the
// server answers with its window). The room offered stops growing while the
// server may still hold much more than it (a receive window grows only as
// data comes in, and none does once all was taken): once nothing moves, the
// wait also allows for as long again as the server took to take the whole
// file (from the first byte handed over until none was queued here), or for
// reading the largest room it offered at that pace where that is longer,
// when taking it took a while: this side may have looked only after the
// queue drained. A stop, a reset connection, or a server that shows no
// progress for the time-out and that allowance end it. Returns close's
// answer.
int CloseUploadData(CFtpClient::SImpl* impl, curl_socket_t fd)
{
    using clock = std::chrono::steady_clock;
    const auto idle = std::chrono::seconds(std::max(1L, impl->m_idleSeconds));
    const auto stopped = [impl] { return impl->m_stop && impl->m_stop->load(); };
    // Whether the server's answer came on the control connection, or the
    // server closed the data connection (it read to the end), waiting for
    // either at most milliseconds.
    const auto ended = [impl, fd](int milliseconds) {
        pollfd waits[2] = {{fd, POLLIN | POLLRDHUP, 0}, {impl->m_control, POLLIN, 0}};
        const nfds_t count = impl->m_control == CURL_SOCKET_BAD ? 1 : 2;
        return poll(waits, count, milliseconds) > 0;
    };
    // What the connection shows of the server's progress: the bytes queued
    // here and the room the server offers; false when it was reset (it
    // takes no more bytes).
    const auto progress = [fd](int& queued, uint32_t& window) {
        tcp_info info{};
        socklen_t length = sizeof info;
        int error = 0;
        socklen_t size = sizeof error;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0 ||
            getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0 || info.tcpi_state == kTcpClose)
            return false;
        window = length >= offsetof(tcp_info, tcpi_snd_wnd) + sizeof info.tcpi_snd_wnd ? info.tcpi_snd_wnd : 0;
        if (ioctl(fd, TIOCOUTQ, &queued) != 0)
            queued = 0;
        return true;
    };
    // The end of the data follows the last byte at once, as a close sends it.
    shutdown(fd, SHUT_WR);
    // The server answers each probe with the room it offers; probes that go
    // unanswered do not end the connection before the wait does.
    const int on = 1;
    const int second = 1;
    const int probes = static_cast<int>(std::min(3600L, std::max(1L, impl->m_idleSeconds) + 1));
    setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &second, sizeof second);
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &second, sizeof second);
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
    int queued = 0;
    uint32_t window = 0;
    if (!progress(queued, window))
        return close(fd);
    auto moved = clock::now();
    uint32_t largest = window;
    // The server's pace over the whole file, in bytes a second (0: not
    // known yet, or the file was taken too quickly to tell one).
    double pace = 0;
    const auto notePace = [&](clock::time_point now) {
        const double seconds = std::chrono::duration<double>(now - impl->m_dataBegan).count();
        if (impl->m_handedOver > 0 && seconds >= 0.5)
            pace = static_cast<double>(impl->m_handedOver) / seconds;
    };
    if (queued == 0)
        notePace(moved);
    while (!stopped() && !ended(50))
    {
        int nowQueued = 0;
        uint32_t nowWindow = 0;
        if (!progress(nowQueued, nowWindow))
            break;
        const auto now = clock::now();
        if (nowQueued != queued || nowWindow > window)
            moved = now;
        if (queued > 0 && nowQueued == 0)
            notePace(now);
        queued = nowQueued;
        window = nowWindow;
        largest = std::max(largest, nowWindow);
        const double held = std::max(static_cast<double>(largest), static_cast<double>(impl->m_handedOver));
        const auto allowance =
            std::chrono::milliseconds(pace > 0 ? static_cast<long>(std::min(3600.0, held / pace) * 1000) : 0L);
        if (now - moved >= idle + allowance)
            break;
    }
    return close(fd);
}

int CloseSocketCallback(void* user, curl_socket_t fd)
{
    auto* impl = static_cast<CFtpClient::SImpl*>(user);
    if (fd != impl->m_control && impl->m_read && impl->m_readEnded && !impl->m_localError)
        return CloseUploadData(impl, fd);
    if (fd == impl->m_control)
    {
        if (impl->m_keepLateReply && !(impl->m_stop && impl->m_stop->load()))
            impl->m_lateReply = ReadLateReply(fd);
        impl->m_control = CURL_SOCKET_BAD;
    }
    return close(fd);
}

// The last reply in what the server sent, its lines joined ("451 Error
// during write to file; Transfer aborted"); "" when there is none.
wxString LastReply(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    const auto coded = [](const std::string& line, char mark) {
        return line.size() >= 4 && isdigit(static_cast<unsigned char>(line[0])) &&
               isdigit(static_cast<unsigned char>(line[1])) && isdigit(static_cast<unsigned char>(line[2])) &&
               line[3] == mark;
    };
    for (size_t last = lines.size(); last > 0; --last)
    {
        if (!coded(lines[last - 1], ' '))
            continue;
        // The lines of that reply: "451-" lines before the final "451 ".
        const std::string code = lines[last - 1].substr(0, 3);
        size_t first = last - 1;
        while (first > 0 && coded(lines[first - 1], '-') && lines[first - 1].compare(0, 3, code) == 0)
            --first;
        std::string joined = code + " ";
        for (size_t i = first; i < last; ++i)
        {
            const std::string part = lines[i].substr(4);
            if (!part.empty())
                joined += (joined.size() > 4 ? "; " : "") + part;
        }
        return FromUtf8(joined.data(), joined.size());
    }
    return wxString();
}
} // namespace

size_t FtpHeaderCallback(char* data, size_t size, size_t count, void* user)
{
    auto* client = static_cast<CFtpClient*>(user);
    const size_t bytes = size * count;
    size_t length = bytes;
    while (length > 0 && (data[length - 1] == '\r' || data[length - 1] == '\n'))
        --length;
    const wxString line = FromUtf8(data, length);
    client->m_replyLines.Add(line);
    client->m_lastReply = line;
    return bytes;
}

CFtpClient::CFtpClient() : m_impl(new SImpl)
{
    std::call_once(s_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_impl->Open();
}

CFtpClient::~CFtpClient()
{
    m_impl->Shut();
    delete m_impl;
}

void CFtpClient::SetSettings(const CFtpSettings& settings)
{
    // Another server or login: the cached connection is not reused.
    Close();
    m_settings = settings;
}

bool CFtpClient::IsSafeName(const wxString& name)
{
    for (wxUniChar c : name)
    {
        if (c == '\r' || c == '\n' || c == wxUniChar(0))
            return false;
    }
    return true;
}

wxString CFtpClient::Join(const wxString& folder, const wxString& name)
{
    wxString result = folder;
    if (!result.EndsWith("/"))
        result += "/";
    wxString rest = name;
    while (rest.StartsWith("/"))
        rest.Remove(0, 1);
    return result + rest;
}

wxString CFtpClient::Resolve(const wxString& folder) const
{
    wxString text = folder;
    text.Replace("\\", "/");
    if (!text.StartsWith("/"))
        text = Join(m_entryPath, text);
    wxArrayString parts;
    size_t start = 0;
    while (start <= text.length())
    {
        size_t end = text.find('/', start);
        if (end == wxString::npos)
            end = text.length();
        const wxString part = text.Mid(start, end - start);
        if (part == "..")
        {
            if (!parts.IsEmpty())
                parts.RemoveAt(parts.GetCount() - 1);
        }
        else if (!part.empty() && part != ".")
            parts.Add(part);
        start = end + 1;
    }
    wxString result;
    for (const wxString& part : parts)
        result += "/" + part;
    return result.empty() ? wxString("/") : result;
}

wxString CFtpClient::Url(const wxString& path) const
{
    wxString host = m_settings.m_Host;
    if (host.Find(':') != wxNOT_FOUND)
        host = "[" + host + "]";
    std::string url = "ftp://" + Utf8(host) + ":" + std::to_string(m_settings.m_Port) + "/";
    if (!path.empty())
    {
        // "%2F" keeps the path absolute: libcurl would otherwise read it as
        // relative to the folder the server starts in.
        url += "%2F" + EncodePath(Utf8(path.Mid(1)));
    }
    return wxString::FromUTF8(url.c_str());
}

bool CFtpClient::Refuse(const wxString& path)
{
    m_command.clear();
    if (IsSafeName(path))
        return false;
    wxString shown = path;
    shown.Replace("\r", "\\r");
    shown.Replace("\n", "\\n");
    shown.Replace(wxString(wxUniChar(0)), "\\0");
    m_lastReply.clear();
    m_lastError = wxString::Format(_("The name '%s' holds a line break and cannot be sent to the server."), shown);
    return true;
}

void CFtpClient::Prepare(const wxString& path)
{
    CURL* e = m_impl->m_easy;
    curl_easy_reset(e);
    if (m_impl->m_quote)
        curl_slist_free_all(m_impl->m_quote);
    m_impl->m_quote = nullptr;
    m_impl->m_data.clear();
    m_impl->m_read = nullptr;
    m_impl->m_write = nullptr;
    m_impl->m_localError = false;
    m_impl->m_checkStop = false;
    m_impl->m_keepLateReply = false;
    m_impl->m_lateReply.clear();
    m_impl->m_readEnded = false;
    m_impl->m_size = -1;
    m_impl->m_handedOver = 0;
    m_impl->m_idleSeconds = std::max(1L, m_settings.m_TimeoutSeconds);
    m_impl->m_errorBuffer[0] = 0;
    m_replyLines.Clear();
    m_lastReply.clear();
    m_lastError.clear();
    m_lastCode = 0;
    m_command.clear();

    curl_easy_setopt(e, CURLOPT_URL, Utf8(Url(path)).c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(e, CURLOPT_USERNAME, Utf8(m_settings.m_UserName).c_str());
    curl_easy_setopt(e, CURLOPT_PASSWORD, Utf8(m_settings.m_Password).c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, m_settings.m_ConnectTimeoutSeconds);
    const long timeout = std::max(1L, m_settings.m_TimeoutSeconds);
    curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout);
    // A data connection that moves nothing for the time-out fails the transfer.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, timeout);
    curl_easy_setopt(e, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    if (m_settings.m_Passive)
        curl_easy_setopt(e, CURLOPT_FTPPORT, nullptr);
    else
        curl_easy_setopt(e, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, FtpHeaderCallback);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteCallback);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, m_impl);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, m_impl->m_errorBuffer);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, OpenSocketCallback);
    curl_easy_setopt(e, CURLOPT_OPENSOCKETDATA, m_impl);
    curl_easy_setopt(e, CURLOPT_CLOSESOCKETFUNCTION, CloseSocketCallback);
    curl_easy_setopt(e, CURLOPT_CLOSESOCKETDATA, m_impl);
}

bool CFtpClient::Run()
{
    CURL* e = m_impl->m_easy;
    m_impl->m_stop = m_stop;
    SStopCheck check{m_impl, m_stop};
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, ProgressCallback);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &check);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    if (m_impl->m_quote)
        curl_easy_setopt(e, CURLOPT_QUOTE, m_impl->m_quote);

    CURLcode result = CURLE_OK;
    if (curl_multi_add_handle(m_impl->m_multi, e) != CURLM_OK)
        result = CURLE_FAILED_INIT;
    else
    {
        int running = 1;
        while (running)
        {
            if (curl_multi_perform(m_impl->m_multi, &running) != CURLM_OK)
            {
                result = CURLE_FAILED_INIT;
                break;
            }
            if (running)
                curl_multi_poll(m_impl->m_multi, nullptr, 0, 5, nullptr);
        }
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_impl->m_multi, &left))
        {
            if (message->msg == CURLMSG_DONE && message->easy_handle == e)
                result = message->data.result;
        }
        curl_multi_remove_handle(m_impl->m_multi, e);
    }
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &m_lastCode);
    const char* entry = nullptr;
    if (curl_easy_getinfo(e, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry && *entry)
        m_entryPath = Resolve(wxString::FromUTF8(entry).Prepend(wxString(entry[0] == '/' ? "" : "/")));
    if (result == CURLE_OK)
    {
        m_connected = true;
        return true;
    }
    m_aborted = result == CURLE_ABORTED_BY_CALLBACK ||
                (result == CURLE_READ_ERROR && m_stop && m_stop->load() && !m_impl->m_localError);
    if (result == CURLE_COULDNT_CONNECT || result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_LOGIN_DENIED ||
        result == CURLE_OPERATION_TIMEDOUT || result == CURLE_WEIRD_SERVER_REPLY)
        m_connected = false;
    // The server's refusal that came as the transfer broke is its answer.
    const wxString late = LastReply(m_impl->m_lateReply);
    long lateCode = 0;
    if (!late.empty() && late.Left(3).ToLong(&lateCode) && lateCode >= 400 && (m_lastCode < 400 || m_lastCode >= 600))
    {
        m_replyLines.Add(late);
        m_lastReply = late;
        m_lastCode = lateCode;
    }
    m_lastError = DescribeConnectionFailure(result);
    return false;
}

wxString CFtpClient::DescribeConnectionFailure(int code) const
{
    const bool greeted = !m_replyLines.IsEmpty();
    switch (static_cast<CURLcode>(code))
    {
    case CURLE_COULDNT_RESOLVE_HOST:
        return wxString::Format(_("the server name '%s' is not known"), m_settings.m_Host);
    case CURLE_COULDNT_CONNECT:
        return greeted ? wxString(_("the server's data connection could not be opened"))
                       : wxString::Format(_("no FTP server answers at %s port %d"), m_settings.m_Host,
                                          m_settings.m_Port);
    case CURLE_OPERATION_TIMEDOUT:
        return wxString::Format(_("the server did not answer within %ld seconds"),
                                std::max(1L, m_settings.m_TimeoutSeconds));
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_UPLOAD_FAILED:
    case CURLE_WEIRD_SERVER_REPLY:
        return _("the server closed the connection");
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
    case CURLE_FTP_PORT_FAILED:
        return _("the server did not open the data connection of active mode");
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
        return _("the server's answer to the passive mode could not be used");
    default:
        return wxString::FromUTF8(m_impl->m_errorBuffer[0] ? m_impl->m_errorBuffer
                                                            : curl_easy_strerror(static_cast<CURLcode>(code)));
    }
}

bool CFtpClient::WasRefusedBeforeTransfer() const
{
    if (m_lastCode < 500 || m_lastCode >= 600)
        return false;
    for (const wxString& line : m_replyLines)
    {
        if (line.StartsWith("150") || line.StartsWith("125"))
            return false;
    }
    return true;
}

wxString CFtpClient::DescribeFailure() const
{
    // A refusal is an answer of 4xx or 5xx; anything else the server said
    // last came before the failure, which is then the connection's.
    const bool refused = m_lastCode >= 400 && m_lastCode < 600 && !m_lastReply.empty();
    // Every line of the refusal: a server may give the reason first and
    // only a summary last ("451-Error during write to file").
    wxString cause = refused ? LastReply(Utf8(wxJoin(m_replyLines, '\n', 0))) : m_lastError;
    if (refused && !cause.StartsWith(wxString::Format("%ld ", m_lastCode)))
        cause = m_lastReply;
    if (cause.empty())
        cause = m_lastReply.empty() ? wxString(_("the server closed the connection")) : m_lastReply;
    if (m_command.empty())
        return cause;
    // Passwords never reach the log.
    const wxString command = m_command.Upper().StartsWith("PASS") ? wxString("PASS") : m_command;
    return wxString::Format(refused ? _("%s (the answer to %s)") : _("%s (during %s)"), cause, command);
}

bool CFtpClient::Perform(const wxString& path, bool nobody, const std::vector<wxString>& quote)
{
    m_command.clear();
    if (!IsValidHost(m_settings.m_Host) || m_settings.m_Port < 1 || m_settings.m_Port > 65535)
    {
        m_lastReply.clear();
        m_lastError = wxString::Format(_("'%s' port %d is not a server address."), m_settings.m_Host,
                                       m_settings.m_Port);
        return false;
    }
    if (!IsSafeName(m_settings.m_UserName) || !IsSafeName(m_settings.m_Password))
    {
        m_lastReply.clear();
        m_lastError = _("The user name or password holds a line break.");
        return false;
    }
    Prepare(path);
    m_command = quote.empty() ? wxString() : quote.back();
    for (const wxString& command : quote)
        m_impl->m_quote = curl_slist_append(m_impl->m_quote, Utf8(command).c_str());
    if (nobody)
        curl_easy_setopt(m_impl->m_easy, CURLOPT_NOBODY, 1L);
    return Run();
}

bool CFtpClient::Connect()
{
    m_featuresKnown = false;
    m_connected = false;
    if (!Perform("", true, {}))
        return false;
    m_connected = true;
    return true;
}

void CFtpClient::Close()
{
    m_impl->Shut();
    m_impl->Open();
    m_connected = false;
    m_featuresKnown = false;
}

bool CFtpClient::RawCommand(const wxString& command, wxArrayString* replyLines)
{
    if (Refuse(command))
        return false;
    const bool ok = Perform("", true, {command});
    if (replyLines)
        *replyLines = m_replyLines;
    return ok;
}

bool CFtpClient::ChangeFolder(const wxString& path)
{
    return !Refuse(path) && Perform("", true, {"CWD " + path});
}

bool CFtpClient::MakeFolder(const wxString& path)
{
    return !Refuse(path) && Perform("", true, {"MKD " + path});
}

bool CFtpClient::RemoveFolder(const wxString& path)
{
    return !Refuse(path) && Perform("", true, {"RMD " + path});
}

bool CFtpClient::DeleteFile(const wxString& path)
{
    return !Refuse(path) && Perform("", true, {"DELE " + path});
}

bool CFtpClient::Rename(const wxString& from, const wxString& to)
{
    return !Refuse(from) && !Refuse(to) && Perform("", true, {"RNFR " + from, "RNTO " + to});
}

bool CFtpClient::ChangeMode(unsigned long mask, const wxString& path)
{
    return !Refuse(path) && Perform("", true, {wxString::Format("SITE CHMOD %lx ", mask) + path});
}

bool CFtpClient::HasFeature(const wxString& feature)
{
    if (!m_featuresKnown)
    {
        wxArrayString lines;
        m_features.Clear();
        if (RawCommand("FEAT", &lines))
        {
            for (const wxString& line : lines)
            {
                if (line.StartsWith(" "))
                    m_features.Add(line.Strip(wxString::both).BeforeFirst(' ').Upper());
            }
        }
        m_featuresKnown = true;
    }
    return m_features.Index(feature.Upper()) != wxNOT_FOUND;
}

bool CFtpClient::List(const wxString& folder, std::vector<CFtpEntry>& entries, wxArrayString* badLines, bool hidden)
{
    entries.clear();
    if (Refuse(folder))
        return false;
    const bool machine = HasFeature("MLST");
    const wxString path = folder.EndsWith("/") ? folder : folder + "/";
    Prepare(path);
    const char* request = machine ? "MLSD" : hidden ? "LIST -a" : "LIST";
    m_command = wxString(request) + " " + folder;
    if (machine || hidden)
        curl_easy_setopt(m_impl->m_easy, CURLOPT_CUSTOMREQUEST, request);
    if (!Run())
        return false;
    const std::string data = m_impl->m_data;
    size_t start = 0;
    while (start < data.size())
    {
        size_t end = data.find('\n', start);
        if (end == std::string::npos)
            end = data.size();
        size_t length = end - start;
        while (length > 0 && data[start + length - 1] == '\r')
            --length;
        const wxString line = FromUtf8(data.data() + start, length);
        start = end + 1;
        if (line.empty() || line.StartsWith("total "))
            continue;
        CFtpEntry entry;
        const bool ok = machine ? ParseMachineListLine(line, entry) : ParseListLine(line, entry);
        if (!ok)
        {
            if (badLines)
                badLines->Add(line);
            continue;
        }
        if (entry.m_Name == "." || entry.m_Name == "..")
            continue;
        entries.push_back(entry);
    }
    return true;
}

bool CFtpClient::Upload(const wxString& path, int64_t size, const ReadChunk& read)
{
    if (Refuse(path))
        return false;
    Prepare(path);
    m_command = "STOR " + path;
    m_impl->m_read = &read;
    m_impl->m_size = size;
    m_impl->m_checkStop = true;
    m_impl->m_keepLateReply = true;
    CURL* e = m_impl->m_easy;
    curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(e, CURLOPT_READFUNCTION, ReadCallback);
    curl_easy_setopt(e, CURLOPT_READDATA, m_impl);
    if (size >= 0)
        curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    const bool ok = Run();
    m_impl->m_read = nullptr;
    if (!ok && m_impl->m_localError)
        m_lastError = _("The local file could not be read.");
    return ok;
}

bool CFtpClient::Download(const wxString& path, const WriteChunk& write)
{
    if (Refuse(path))
        return false;
    Prepare(path);
    m_command = "RETR " + path;
    m_impl->m_write = &write;
    m_impl->m_checkStop = true;
    m_impl->m_keepLateReply = true;
    const bool ok = Run();
    m_impl->m_write = nullptr;
    if (!ok && m_impl->m_localError)
        m_lastError = _("The local file could not be written.");
    return ok;
}
