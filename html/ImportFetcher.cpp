/*
 * Wraps libcurl in static calls: Fetch makes one blocking request and returns its outcome by
 * value, and the other functions take apart or combine addresses and content types. During a
 * transfer libcurl hands the body piece by piece to OnBody, which appends it to the response
 * through an SSink and stops at the size cap. Failures come back as text in m_strError with m_bOk
 * false. The calls share only the one-time initialisation in InitOnce, which has to run before a
 * handle is made.
 */
#include "html/ImportFetcher.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace
{
struct SCurlDeleter
{
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct SUrlDeleter
{
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct SSink
{
    std::string* body;
    size_t limit;
    bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<SSink*>(user);
    const size_t bytes = size * count;
    // The body never grows past limit, so the subtraction cannot wrap. With a limit of 100 and 90
    // bytes held, a piece of 10 fits and one of 11 is refused.
    if (bytes > sink->limit - sink->body->size())
    {
        // Returning less than was offered makes libcurl end the transfer with a write error; the
        // flag lets Fetch report the cap as the reason instead.
        sink->tooLarge = true;
        return 0;
    }
    sink->body->append(data, bytes);
    return bytes;
}

void InitOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
} // namespace

bool CImportFetcher::IsWebAddress(const wxString& address)
{
    const wxString lower = address.Lower();
    return lower.StartsWith("http://") || lower.StartsWith("https://");
}

wxString CImportFetcher::MediaType(const wxString& contentType)
{
    return contentType.BeforeFirst(';').Trim(true).Trim(false).Lower();
}

wxString CImportFetcher::Charset(const wxString& contentType)
{
    const wxString lower = contentType.Lower();
    const int at = lower.Find("charset=");
    if (at == wxNOT_FOUND)
        return wxString();
    // The name is searched in the lower-cased copy but the value is cut from the original, so it
    // keeps its case: charset="UTF-8"; x=1 gives UTF-8 once the quotes are gone. The 8 is the
    // length of charset=.
    wxString value = contentType.Mid(static_cast<size_t>(at) + 8).BeforeFirst(';');
    value.Trim(true).Trim(false);
    if (value.StartsWith("\"") || value.StartsWith("'"))
        value = value.Mid(1);
    if (value.EndsWith("\"") || value.EndsWith("'"))
        value.RemoveLast();
    return value;
}

wxString CImportFetcher::ResolveUrl(const wxString& base, const wxString& name)
{
    InitOnce();
    std::unique_ptr<CURLU, SUrlDeleter> url(curl_url());
    if (!url)
        return wxString();
    if (curl_url_set(url.get(), CURLUPART_URL, base.utf8_str().data(), 0) != CURLUE_OK)
        return wxString();
    wxString trimmed = name;
    trimmed.Trim(true).Trim(false);
    // The handle already holds base, so setting a relative name merges the two: with a base path
    // of /a/b.html, c.png becomes /a/c.png. Other schemes are let through, so a caller that wants
    // only web addresses has to check the result.
    if (curl_url_set(url.get(), CURLUPART_URL, trimmed.utf8_str().data(),
                     CURLU_NON_SUPPORT_SCHEME | CURLU_URLENCODE) != CURLUE_OK)
        return wxString();
    char* text = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK || !text)
        return wxString();
    const wxString resolved = wxString::FromUTF8(text);
    curl_free(text);
    return resolved;
}

CImportFetcher::SResponse CImportFetcher::Fetch(const wxString& address, const SOptions& options)
{
    SResponse response;
    if (!IsWebAddress(address))
    {
        response.m_strError = "only http and https addresses are fetched";
        return response;
    }
    InitOnce();
    std::unique_ptr<CURL, SCurlDeleter> curl(curl_easy_init());
    if (!curl)
    {
        response.m_strError = "the network library could not be initialised";
        return response;
    }
    CURL* handle = curl.get();
    SSink sink{&response.m_body, options.maxBytes};
    char curlError[CURL_ERROR_SIZE] = {};
    const wxScopedCharBuffer urlText = address.utf8_str();
    curl_easy_setopt(handle, CURLOPT_URL, urlText.data());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, curlError);
    // A page, a redirect or a reference never reaches a local file or
    // another kind of service.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, options.timeoutSeconds);
    // Less than 1 byte per second for timeoutSeconds ends the request; a slow transfer that keeps
    // moving is bounded by totalSeconds.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, options.timeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, options.totalSeconds);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Brisel/3.0");
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);

    const CURLcode result = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.m_nStatus);
    char* type = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
        response.m_strContentType = wxString::FromUTF8(type);
    char* effective = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        response.m_strFinalUrl = wxString::FromUTF8(effective);
    // The cap is tested first because a stop by OnBody also leaves an error in result, whose
    // general message would hide the reason.
    if (sink.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        response.m_strError = wxString::Format("the answer is larger than %zu bytes", options.maxBytes);
    else if (result != CURLE_OK)
        response.m_strError = curlError[0] ? wxString::FromUTF8(curlError) : wxString(curl_easy_strerror(result));
    else if (response.m_nStatus < 200 || response.m_nStatus > 299)
        response.m_strError = wxString::Format("the server answered with status %ld", response.m_nStatus);
    else
        response.m_bOk = true;
    // A 404 keeps its status, content type and final address but loses its body, so a filled
    // m_body implies success.
    if (!response.m_bOk)
        response.m_body.clear();
    return response;
}
