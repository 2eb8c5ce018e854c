// HTTP and HTTPS requests (update check, extension catalogue downloads) and
// the date format of HTTP headers, HTML meta tags and RSS items.
//
// The request functions block until the answer has been read; they keep no
// shared state and may be called from any thread (not from the painting
// code, which must never wait for the network).
#pragma once

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <cstddef>
#include <string>

// Largest response body kept by default (in memory or written to a file).
constexpr size_t kHttpDefaultMaxBodyBytes = 32 * 1024 * 1024;

struct CHttpOptions
{
    // Extra request headers, each "Name: value" (for example a content type).
    wxArrayString headers;
    // When not empty the request is a POST with these bytes as its body,
    // otherwise a GET.
    std::string postData;
    // A larger body fails the request.
    size_t maxBodyBytes = kHttpDefaultMaxBodyBytes;
    // Certificate file (PEM) of an authority to trust instead of the system's
    // certificate store; empty for the system store.
    wxString caFile;
    // Seconds to wait for the connection, including name lookup.
    long connectTimeoutSeconds = 10;
    // A transfer that receives nothing for this many seconds fails.
    long stallTimeoutSeconds = 30;
    // Upper limit for the whole request in seconds; 0 for none.
    long totalTimeoutSeconds = 300;
    // Only the status 200 counts as an answer; every other 2xx fails too.
    bool acceptOnly200 = false;
};

// Requests url (http or https) and returns the response body decoded as
// UTF-8 (invalid bytes become U+FFFD). Returns "" and sets error when there is
// no answer, the status is not 2xx (redirects are not followed), the body
// exceeds the limit or arrives incomplete.
wxString DoHttpRequest(const wxString& url, const CHttpOptions& options = CHttpOptions(),
                       wxString* error = nullptr);

// Requests url and saves the body as file. The body goes into a temporary file
// beside file that replaces it only when the status was 2xx and the body
// arrived complete and within the limit; otherwise false, error set, and an
// existing file stays untouched.
bool DoHttpRequestToFile(const wxString& url, const wxString& file, const CHttpOptions& options = CHttpOptions(),
                         wxString* error = nullptr);

// Sets text to time in the form "Sun, 06 Nov 1994 08:49:37 GMT": Greenwich
// time with English names, whatever the time zone and language. An invalid
// time gives "".
void SystemTimeToHttpDate(const wxDateTime& time, wxString& text);
