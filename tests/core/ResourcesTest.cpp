/*
 * Checks where the resources folder is looked for. A non-empty BRISEL_RESOURCES_DIR is the only
 * place tried; otherwise the folder beside the executable comes first and the installed one
 * second. The test changes the process environment and puts an earlier value back at the end.
 */
#include "core/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

TEST(Resources, FolderComesFromTheEnvironmentWhenSet)
{
    wxString previous;
    const bool had = wxGetEnv("BRISEL_RESOURCES_DIR", &previous);

    // The folder, and the places looked in that the start-up names when
    // they hold no data files.
    const wxString beside =
        wxFileName(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(), "resources").GetFullPath();
    const wxString installed = wxStandardPaths::Get().GetResourcesDir();
    struct SCase
    {
        const char* setting; // null: not set
        std::vector<wxString> tried;
    };
    // The trailing slash of the first setting is dropped, and an empty setting counts as not set.
    const SCase cases[] = {
        {"/tmp/brisel-resources/", {"/tmp/brisel-resources"}},
        {"", {beside, installed}},
        {nullptr, {beside, installed}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.setting ? c.setting : "(not set)");
        if (c.setting)
            wxSetEnv("BRISEL_RESOURCES_DIR", c.setting);
        else
            wxUnsetEnv("BRISEL_RESOURCES_DIR");
        const wxArrayString tried = GetResourcesFoldersTried();
        EXPECT_EQ(std::vector<wxString>(tried.begin(), tried.end()), c.tried);
        EXPECT_NE(std::find(c.tried.begin(), c.tried.end(), GetResourcesFolder()), c.tried.end())
            << "the folder is one of the places looked in";
    }

    // No else is needed: the last row leaves the variable unset.
    if (had)
        wxSetEnv("BRISEL_RESOURCES_DIR", previous);
}
