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

// The places looked in without the environment variable: the folder beside
// the executable (a run from the build tree), then the installed program's.
const wxArrayString& Places()
{
    static const wxArrayString places = [] {
        wxArrayString found;
        found.Add(WithoutTrailingSeparator(
            wxFileName(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(), "resources").GetFullPath()));
        const wxString installed = WithoutTrailingSeparator(wxStandardPaths::Get().GetResourcesDir());
        if (installed != found[0])
            found.Add(installed);
        return found;
    }();
    return places;
}

// The folder found without the environment variable, looked for once: the
// program's place does not change while it runs.
const wxString& FoundResourcesFolder()
{
    static const wxString found = [] {
        const wxArrayString& places = Places();
        return ResourcesFolderHoldsData(places[0]) ? places[0] : places.Last();
    }();
    return found;
}

bool FromEnvironment(wxString& folder)
{
    return wxGetEnv("BRISEL_RESOURCES_DIR", &folder) && !folder.empty();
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
    if (FromEnvironment(folder))
        return WithoutTrailingSeparator(folder);
    return FoundResourcesFolder();
}

wxArrayString GetResourcesFoldersTried()
{
    wxString folder;
    if (FromEnvironment(folder))
        return wxArrayString(1, WithoutTrailingSeparator(folder));
    return Places();
}
