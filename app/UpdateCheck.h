// "Check for Updates Online": asks the maker's server for the number of the
// latest release and tells the user whether it is newer than this one.
#pragma once

#include <wx/string.h>

class wxWindow;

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

// The check of the Help menu: the update dialog (parented to parent) when a
// newer version exists, "Unable to query latest version!" when the server
// cannot be asked, and, when reportUpToDate, "Your version of Brisel is
// up-to-date" otherwise. Dialogs go through ShowModalDialog.
void CheckforUpdates(wxWindow* parent, bool reportUpToDate);

// The server's address: scheme and host, no trailing "/"; https in the
// program. Tests point it at a loopback server and shorten the read limit.
wxString GetUpdateServer();
void SetUpdateServerForTesting(const wxString& server, long stallSeconds = 10);
