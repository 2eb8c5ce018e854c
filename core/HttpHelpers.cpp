/*
 * Runs blocking HTTP requests through libcurl and formats dates for HTTP headers. Both request
 * functions hand Perform a sink, one appending to a string and the other writing to a
 * CAtomicFileWriter. While curl transfers, it passes each block to OnBody, which checks the status
 * once, counts the bytes against the limit and only then feeds the sink. The reason for a stop is
 * kept in an STransfer on Perform's stack, and Perform turns it into an error text after the
 * transfer. Text answers are decoded only when complete, and a file is committed only after
 * Perform succeeds.
 */
#include "core/HttpHelpers.h"

#include "core/AtomicFileWriter.h"

#include <curl/curl.h>

#include <functional>
#include <limits>
#include <memory>
#include <mutex>

namespace
{
// curl's global set-up is not thread-safe and must run once before any
// transfer; requests may come from several threads.
bool InitCurl()
{
    static std::once_flag once;
    static bool ok = false;
    // Threads that arrive during the first call wait here until ok is set, so none reads it too
    // early. A failed set-up is not tried again: ok stays false and later requests fail at once.
    std::call_once(once, [] { ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ok;
}

void SetError(wxString* error, const wxString& text)
{
    // Callers may pass no error string; the text is then dropped.
    if (error)
        *error = text;
}

bool IsSuccess(long status)
{
    return status >= 200 && status < 300;
}

using BodySink = std::function<bool(const char* data, size_t size)>;

// State of one transfer, shared between Perform and OnBody through curl's user pointer. At most
// one of badStatus, tooLarge and sinkFailed gets set, since OnBody ends the transfer as soon as it
// sets one.
struct STransfer
{
    CURL* curl = nullptr;
    size_t limit = 0;
    // Never exceeds limit, so limit - received in OnBody cannot wrap around.
    size_t received = 0;
    long status = 0;
    bool only200 = false;
    // Stays false when the answer has no body, because OnBody is then not called; Perform reads
    // the status itself in that case.
    bool statusChecked = false;
    bool badStatus = false;
    bool tooLarge = false;
    bool sinkFailed = false;
    // Returns false to stop the transfer, having put its own message into the caller's error.
    BodySink sink;
};

// Curl's write callback. Returning a number other than the size received makes curl abort with a
// write error, so each return 0 here ends the transfer, and the flag set before it tells Perform
// why.
size_t OnBody(char* data, size_t itemSize, size_t count, void* user)
{
    STransfer& transfer = *static_cast<STransfer*>(user);
    const size_t size = itemSize * count;
    if (!transfer.statusChecked)
    {
        // The body of an error or redirect answer is not wanted: stop at once.
        curl_easy_getinfo(transfer.curl, CURLINFO_RESPONSE_CODE, &transfer.status);
        transfer.statusChecked = true;
        if (!IsSuccess(transfer.status) || (transfer.only200 && transfer.status != 200))
        {
            transfer.badStatus = true;
            return 0;
        }
    }
    // Compared by subtraction because received + size could overflow. With a limit of 100 and 90
    // bytes received, a block of 20 is refused as 20 > 10, and none of it reaches the sink.
    if (size > transfer.limit - transfer.received)
    {
        transfer.tooLarge = true;
        return 0;
    }
    transfer.received += size;
    if (!transfer.sink(data, size))
    {
        transfer.sinkFailed = true;
        return 0;
    }
    return size;
}

struct SCurlDeleter
{
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct SListDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Runs one request, handing the body to sink as it arrives. True only for a
// complete 2xx answer within the size limit.
bool Perform(const wxString& url, const CHttpOptions& options, BodySink sink, wxString* error)
{
    if (!InitCurl())
    {
        SetError(error, "The network library could not be initialised");
        return false;
    }
    std::unique_ptr<CURL, SCurlDeleter> curl(curl_easy_init());
    if (!curl)
    {
        SetError(error, "The network library could not be initialised");
        return false;
    }
    // The raw pointer is only borrowed; curl keeps ownership, so every early return below frees
    // the handle.
    CURL* handle = curl.get();

    STransfer transfer;
    transfer.curl = handle;
    transfer.limit = options.maxBodyBytes;
    transfer.only200 = options.acceptOnly200;
    transfer.sink = std::move(sink);

    char curlError[CURL_ERROR_SIZE] = {};
    const wxScopedCharBuffer urlText = url.utf8_str();
    curl_easy_setopt(handle, CURLOPT_URL, urlText.data());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, curlError);
    // Only web addresses: a "file://" or other scheme from a setting or a
    // server must not read local files or reach other services.
    if (curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https") != CURLE_OK)
    {
        // A libcurl that does not know this option returns an error. The request is then refused
        // rather than sent without the restriction.
        SetError(error, "The network library cannot be limited to http and https");
        return false;
    }
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    // No signals: the transfer may run on any thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    // Together with the next option this means less than one byte per second on average over the
    // stall time.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, options.stallTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, options.totalTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Brisel/3.0");
    // A declared length over the limit fails before any of the body is read.
    if (options.maxBodyBytes <= static_cast<size_t>(std::numeric_limits<curl_off_t>::max()))
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    // Stays empty when no file is given, which leaves libcurl's own choice of certificates in
    // force.
    wxScopedCharBuffer caFile;
    if (!options.caFile.empty())
    {
        caFile = options.caFile.fn_str();
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.data());
    }

    // Curl does not copy the header list, so it has to live until the transfer has ended.
    std::unique_ptr<curl_slist, SListDeleter> headers;
    for (const wxString& header : options.headers)
    {
        curl_slist* list = curl_slist_append(headers.get(), header.utf8_str().data());
        // On failure the append leaves the old list as it was, and headers still owns and frees
        // it.
        if (!list)
        {
            SetError(error, "Out of memory");
            return false;
        }
        // Appending to a list returns the same head again. Without the release, reset would free
        // the very list it is about to keep.
        headers.release();
        headers.reset(list);
    }
    if (headers)
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    if (!options.postData.empty())
    {
        // The size must be set before the copy is made: curl then copies exactly that many bytes,
        // zero bytes included, instead of stopping at the first zero. Setting the data also turns
        // the request into a POST.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.postData.size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, options.postData.data());
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);

    const CURLcode result = curl_easy_perform(handle);
    if (!transfer.statusChecked)
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &transfer.status);

    // The flags are looked at before the general result, since a stop by OnBody would otherwise
    // show up only as a write error. The limit has two signs: tooLarge from counting, and curl's
    // own code when the declared length was too big.
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
    {
        SetError(error, wxString::Format("The answer from %s is larger than %zu bytes", url, options.maxBodyBytes));
        return false;
    }
    if (transfer.sinkFailed)
        return false; // the sink has set the error
    // badStatus covers answers with a body; the other two tests cover those without one, such as
    // an empty 404, where curl itself reports success.
    if (transfer.badStatus || (result == CURLE_OK && !IsSuccess(transfer.status)) ||
        (result == CURLE_OK && options.acceptOnly200 && transfer.status != 200))
    {
        SetError(error, wxString::Format("The server answered %s with status %ld", url, transfer.status));
        return false;
    }
    if (result != CURLE_OK)
    {
        // The buffer holds curl's detailed message but may be empty; the general text for the code
        // then stands in.
        const wxString reason = curlError[0] ? wxString::FromUTF8(curlError) : wxString(curl_easy_strerror(result));
        SetError(error, wxString::Format("Request to %s failed: %s", url, reason));
        return false;
    }
    return true;
}

// Length of the valid UTF-8 sequence at text[i], or 0 when it is not one.
size_t Utf8SequenceLength(const std::string& text, size_t i)
{
    // The caller guarantees i < text.size(). For E2 82 AC the lead gives length 3, both following
    // bytes lie in 80 to BF, and the result is 3.
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t length;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead < 0x80)
        return 1;
    // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong
        else if (lead == 0xED)
            high = 0x9F; // surrogates
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        // The narrowed second byte keeps the value between U+10000 and U+10FFFF: F0 80 would be
        // overlong, F4 90 too large.
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    }
    else
        return 0;
    // A sequence cut off by the end of the text is invalid; this also keeps the loop below inside
    // the text.
    if (text.size() - i < length)
        return 0;
    for (size_t k = 1; k < length; ++k)
    {
        const unsigned char c = static_cast<unsigned char>(text[i + k]);
        if (k == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF))
            return 0;
    }
    return length;
}

// Decodes UTF-8, turning every invalid byte into U+FFFD so that one bad byte
// does not lose the whole answer.
wxString DecodeUtf8(const std::string& bytes)
{
    if (bytes.empty())
        return wxString();
    // The quick way for valid input. FromUTF8 gives an empty string for invalid bytes, and as
    // bytes is not empty here, an empty result means that the slow loop is needed.
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (!text.empty())
        return text;
    size_t i = 0;
    while (i < bytes.size())
    {
        size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0)
        {
            text += wxUniChar(0xFFFD);
            // Only one byte is skipped, so decoding picks up again at the next valid character: E2
            // 82 41 becomes two U+FFFD and then "A".
            ++i;
            continue;
        }
        text += wxString::FromUTF8(bytes.data() + i, length);
        i += length;
    }
    return text;
}
} // namespace

// An empty answer and a failure both return "". Only error tells them apart, and it is not touched
// on success, so the caller should pass it in empty.
wxString DoHttpRequest(const wxString& url, const CHttpOptions& options, wxString* error)
{
    std::string body;
    BodySink sink = [&body](const char* data, size_t size) {
        body.append(data, size);
        return true;
    };
    if (!Perform(url, options, sink, error))
        return wxString();
    return DecodeUtf8(body);
}

bool DoHttpRequestToFile(const wxString& url, const wxString& file, const CHttpOptions& options, wxString* error)
{
    CAtomicFileWriter writer;
    // Opened before the request, so a file that cannot be created fails without any network
    // traffic.
    if (!writer.Open(file, error))
        return false;
    BodySink sink = [&writer, error](const char* data, size_t size) { return writer.Write(data, size, error); };
    if (!Perform(url, options, sink, error))
        return false; // the writer removes its temporary file
    return writer.Commit(error);
}

void SystemTimeToHttpDate(const wxDateTime& time, wxString& text)
{
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!time.IsValid())
    {
        text.clear();
        return;
    }
    // Converted to GMT before the weekday and date are read, as both can differ from the local
    // ones around midnight.
    wxDateTime::Tm tm = time.GetTm(wxDateTime::GMT0);
    const int day = static_cast<int>(tm.GetWeekDay());
    const int month = static_cast<int>(tm.mon);
    // Both values count from 0 (Sunday, January) and index the tables above, so anything outside
    // them gives "" instead.
    if (day < 0 || day > 6 || month < 0 || month > 11)
    {
        text.clear();
        return;
    }
    text = wxString::Format("%s, %02d %s %d %02d:%02d:%02d GMT", days[day], static_cast<int>(tm.mday), months[month],
                            tm.year, static_cast<int>(tm.hour), static_cast<int>(tm.min), static_cast<int>(tm.sec));
}
