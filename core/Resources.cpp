#include "core/Resources.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace
{
wxString WithoutTrailingSeparator(wxString folder)
{
    while (folder.length() > 1 && wxFileName::IsPathSeparator(folder.Last()))
        folder.RemoveLast();
    return folder;
}

// The folder found without the environment variable, looked for once: the
// program's place does not change while it runs.
const wxString& FoundResourcesFolder()
{
    static const wxString found = [] {
        const wxString beside =
            wxFileName(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(), "resources").GetFullPath();
        if (ResourcesFolderHoldsData(beside))
            return WithoutTrailingSeparator(beside);
        return WithoutTrailingSeparator(wxStandardPaths::Get().GetResourcesDir());
    }();
    return found;
}
} // namespace

bool ResourcesFolderHoldsData(const wxString& folder)
{
    return !folder.empty() && wxFileName::FileExists(wxFileName(folder, "gradients.dat").GetFullPath()) &&
           wxFileName::DirExists(wxFileName(folder, "library").GetFullPath());
}

wxString GetResourcesFolder()
{
    wxString folder;
    if (wxGetEnv("BRISEL_RESOURCES_DIR", &folder) && !folder.empty())
        return WithoutTrailingSeparator(folder);
    return FoundResourcesFolder();
}
