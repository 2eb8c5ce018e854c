#include "app/BrowserLauncher.h"

#include <wx/cmdline.h>
#include <wx/utils.h>

namespace
{
CBrowserLauncher* s_installed = nullptr;
} // namespace

bool CBrowserLauncher::OpenInDefaultBrowser(const wxString& address)
{
    return wxLaunchDefaultBrowser(address);
}

bool CBrowserLauncher::OpenDocument(const wxString& path)
{
    return wxLaunchDefaultApplication(path);
}

bool CBrowserLauncher::StartProgram(const std::vector<wxString>& argv)
{
    if (argv.empty() || argv[0].empty())
        return false;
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
    return wxExecute(pointers.data(), wxEXEC_ASYNC) != 0;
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
