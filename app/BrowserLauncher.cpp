#include "app/BrowserLauncher.h"

#include <wx/cmdline.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/utils.h>

namespace
{
CBrowserLauncher* s_installed = nullptr;

// The program a command names: a path as it is, a bare name looked up in
// PATH; empty when there is no such program that may be run.
wxString FindProgram(const wxString& name)
{
    if (name.empty())
        return wxString();
    if (name.Find('/') != wxNOT_FOUND)
        return wxFileName::IsFileExecutable(name) && !wxFileName::DirExists(name) ? name : wxString();
    wxString path;
    wxGetEnv("PATH", &path);
    for (const wxString& folder : wxSplit(path, ':', '\0'))
    {
        const wxString candidate = wxFileName(folder.empty() ? wxString(".") : folder, name).GetFullPath();
        if (wxFileName::IsFileExecutable(candidate) && !wxFileName::DirExists(candidate))
            return candidate;
    }
    return wxString();
}

// The desktop's opener (xdg-open) ends soon after it has handed the file or
// address on, with a failure status when nothing could open it: the
// failure is logged then, which the main window shows.
class COpenerWatch : public wxProcess
{
public:
    explicit COpenerWatch(const wxString& failure) : m_failure(failure) {}
    void OnTerminate(int /*pid*/, int status) override
    {
        if (status != 0)
            wxLogError("%s", m_failure);
        delete this;
    }

private:
    wxString m_failure;
};

// Starts argv without waiting; watch (owned from here on) hears its end.
bool Start(const std::vector<wxString>& argv, wxProcess* watch)
{
    // The toolkit takes a null-ended array of C strings.
    std::vector<wxWCharBuffer> buffers;
    buffers.reserve(argv.size());
    for (const wxString& argument : argv)
        buffers.push_back(argument.wc_str());
    std::vector<const wchar_t*> pointers;
    pointers.reserve(buffers.size() + 1);
    for (const wxWCharBuffer& buffer : buffers)
        pointers.push_back(buffer.data());
    pointers.push_back(nullptr);
    if (wxExecute(pointers.data(), wxEXEC_ASYNC, watch) != 0)
        return true;
    delete watch;
    return false;
}

// Hands target to the desktop's opener; false when there is none or it
// could not be started.
bool StartOpener(const wxString& target, const wxString& failure)
{
    const wxString opener = FindProgram("xdg-open");
    if (opener.empty())
        return false;
    return Start({opener, target}, new COpenerWatch(failure));
}
} // namespace

bool CBrowserLauncher::OpenInDefaultBrowser(const wxString& address)
{
    if (FindProgram("xdg-open").empty())
        return wxLaunchDefaultBrowser(address);
    return StartOpener(address, wxString::Format(_("No web browser could open \"%s\"."), address));
}

bool CBrowserLauncher::OpenDocument(const wxString& path)
{
    return StartOpener(path, wxString::Format(_("No program could open \"%s\"."), path));
}

bool CBrowserLauncher::StartProgram(const std::vector<wxString>& argv)
{
    // A program that is not there is known before it is started: the
    // toolkit would report the start of the process made for it.
    if (argv.empty() || FindProgram(argv[0]).empty())
        return false;
    return Start(argv, nullptr);
}

CBrowserLauncher& CBrowserLauncher::Get()
{
    static CBrowserLauncher real;
    return s_installed ? *s_installed : real;
}

void CBrowserLauncher::Install(CBrowserLauncher* launcher)
{
    s_installed = launcher;
}

std::vector<wxString> CBrowserLauncher::BuildArguments(const wxString& command, const wxString& address)
{
    std::vector<wxString> argv;
    for (const wxString& word : wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX))
        argv.push_back(word);
    if (argv.empty())
        return argv;
    argv.push_back(address);
    return argv;
}
