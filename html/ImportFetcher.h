// CImportFetcher: fetches what the HTML import reads from the web, a page,
// its style sheets and pictures, through libcurl: http and https only
// (also after a redirect), certificates verified, redirects followed with
// the final address reported, a connection or a transfer that stalls for
// the timeout given up, and a size cap. Blocks; usable on any thread.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>

class CImportFetcher
{
public:
    struct SOptions
    {
        long timeoutSeconds = 10;         // connecting, and a transfer receiving nothing
        long totalSeconds = 120;          // the whole request
        size_t maxBytes = 20 * 1024 * 1024;
        long maxRedirects = 10;
    };

    struct SResponse
    {
        bool m_bOk = false;        // a complete 2xx answer within the cap
        long m_nStatus = 0;
        wxString m_strContentType; // as sent, e.g. "text/html; charset=utf-8"
        wxString m_strFinalUrl;    // after redirects
        std::string m_body;
        wxString m_strError;
    };

    // Whether address is an http or https address.
    static bool IsWebAddress(const wxString& address);
    static SResponse Fetch(const wxString& url, const SOptions& options);
    static SResponse Fetch(const wxString& url) { return Fetch(url, SOptions()); }
    // The media type of a content type, lower case, without parameters.
    static wxString MediaType(const wxString& contentType);
    // The charset parameter of a content type, or "".
    static wxString Charset(const wxString& contentType);
    // name resolved against base as a browser does; "" when it cannot be.
    static wxString ResolveUrl(const wxString& base, const wxString& name);
};
