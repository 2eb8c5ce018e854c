/*
 * Asks the update server for its version text and compares it with this program's own.
 * QueryLatestVersion makes the request with limits on time and size, cuts the answer to five
 * characters and lets IsNewerVersion judge it. Server and StallSeconds hold the two values a test
 * can replace, so a replacement has to be set before the query.
 */
#include "app/UpdateCheck.h"

#include "app/AppInfo.h"
#include "core/HttpHelpers.h"

#include <wx/log.h>

namespace
{
// The maker's server, over https so that no one on the way can fake an
// answer or the download page.
const char* const kUpdateServer = "https://www.brisel.org";

wxString& Server()
{
    static wxString server = kUpdateServer;
    return server;
}

long& StallSeconds()
{
    static long seconds = 10;
    return seconds;
}

long LeadingNumber(const wxString& text)
{
    size_t i = 0;
    while (i < text.length() && wxIsspace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.length() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long value = 0;
    // Stops at the first other character, so "25b" gives 25.
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i].GetValue() - '0');
    return negative ? -value : value;
}
} // namespace

wxString GetUpdateServer()
{
    return Server();
}

void SetUpdateServerForTesting(const wxString& server, long stallSeconds)
{
    Server() = server.empty() ? wxString(kUpdateServer) : server;
    StallSeconds() = stallSeconds;
}

// Versions compare as whole numbers with the dots taken out: "2.5.1" becomes 251 and beats
// "2.5.0", which is 250. A reply that starts with a letter counts as 0.
bool IsNewerVersion(const wxString& reply, const wxString& version)
{
    wxString theirs = reply.Left(5);
    wxString ours = version;
    theirs.Replace(".", "");
    ours.Replace(".", "");
    return LeadingNumber(theirs) > LeadingNumber(ours);
}

UpdateCheckResult QueryLatestVersion(wxString& reply)
{
    CHttpOptions options;
    options.connectTimeoutSeconds = 10;
    options.stallTimeoutSeconds = StallSeconds();
    options.totalTimeoutSeconds = 60;
    // A version number is a few bytes; anything large is not an answer.
    options.maxBodyBytes = 4096;
    wxString error;
    const wxString body = DoHttpRequest(Server() + "/version.php", options, &error);
    if (!error.empty())
    {
        wxLogMessage("Update check: %s", error);
        reply.clear();
        return UpdateCheckResult::Unreachable;
    }
    reply = body.Left(5);
    return IsNewerVersion(reply, kBriselVersion) ? UpdateCheckResult::Newer : UpdateCheckResult::UpToDate;
}
