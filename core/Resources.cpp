#include "core/Resources.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

wxString GetResourcesFolder()
{
    wxString folder;
    if (!wxGetEnv("BRISEL_RESOURCES_DIR", &folder) || folder.empty())
        folder = wxStandardPaths::Get().GetResourcesDir();
    while (folder.length() > 1 && wxFileName::IsPathSeparator(folder.Last()))
        folder.RemoveLast();
    return folder;
}
