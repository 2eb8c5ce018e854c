// CBrowserLauncher: how the program starts a web browser on a page it has
// generated. The system's default browser is asked for an address; a
// browser the user configured is started as a program with an argument
// vector (the program and its own arguments, then the address as one more
// argument), never through a shell, so no page or folder name can add
// arguments or commands. Tests install a launcher of their own that records
// the request instead of starting anything.
#pragma once

#include <wx/string.h>

#include <vector>

class CBrowserLauncher
{
public:
    virtual ~CBrowserLauncher() = default;

    // Opens address in the system's default browser; false when it could
    // not be started. The desktop's opener that is asked may fail later,
    // once it finds no browser: that failure is logged as an error.
    virtual bool OpenInDefaultBrowser(const wxString& address);
    // Starts argv[0] with the other entries as its arguments, without
    // waiting for it; false when there is no such program (a path, or a
    // name looked up in PATH) or it could not be started.
    virtual bool StartProgram(const std::vector<wxString>& argv);
    // Opens a local file (a help document) with the system's default
    // application for it; false when it could not be started, a failure
    // of the opener later logged as an error.
    virtual bool OpenDocument(const wxString& path);

    // The installed launcher, or the one that starts real browsers.
    static CBrowserLauncher& Get();
    // Installs launcher (null: the real one again); the caller keeps it.
    static void Install(CBrowserLauncher* launcher);

    // The argument vector of a configured browser command with address
    // appended: the command is split once into words (quotes group words
    // with blanks), address is never split. Empty when the command is.
    static std::vector<wxString> BuildArguments(const wxString& command, const wxString& address);
};
