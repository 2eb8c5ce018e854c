// "Check for Updates Online": asks the maker's server for the number of the
// latest release and compares it with this one (the check that tells the
// user is in app/ui/UpdateAvailableDlg.h).
#pragma once

#include <wx/string.h>

enum class UpdateCheckResult
{
    Newer,      // the server names a newer version
    UpToDate,   // equal, older or not a version number
    Unreachable // no answer, an error status, a stall or an oversized reply
};

// Asks the update server (blocking, at most 10 seconds to connect and 10
// seconds without data) and compares its reply with kBriselVersion. reply
// receives the reply cut to its first five characters.
UpdateCheckResult QueryLatestVersion(wxString& reply);

// The reply is newer when its first five characters, dots removed, read as a
// larger decimal number than the version's (leading blanks skipped, an
// optional sign, digits up to the first other character, no digits 0).
bool IsNewerVersion(const wxString& reply, const wxString& version);

// The server's address: scheme and host, no trailing "/"; https in the
// program. Tests point it at a loopback server and shorten the read limit.
wxString GetUpdateServer();
void SetUpdateServerForTesting(const wxString& server, long stallSeconds = 10);
