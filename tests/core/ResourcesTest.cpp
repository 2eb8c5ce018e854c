#include "core/Resources.h"

#include <gtest/gtest.h>

#include <wx/utils.h>

TEST(Resources, FolderComesFromTheEnvironmentWhenSet)
{
    wxString previous;
    const bool had = wxGetEnv("BRISEL_RESOURCES_DIR", &previous);

    wxSetEnv("BRISEL_RESOURCES_DIR", "/tmp/brisel-resources/");
    EXPECT_EQ(GetResourcesFolder(), "/tmp/brisel-resources");
    wxSetEnv("BRISEL_RESOURCES_DIR", "");
    EXPECT_FALSE(GetResourcesFolder().empty()) << "an empty setting falls back to the installed folder";
    wxUnsetEnv("BRISEL_RESOURCES_DIR");
    EXPECT_FALSE(GetResourcesFolder().empty());

    if (had)
        wxSetEnv("BRISEL_RESOURCES_DIR", previous);
}
