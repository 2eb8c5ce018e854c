// A test run works in a home folder of its own: whatever a test writes or
// reads through the program's settings, records and caches, the account's
// own files are never among them, on a machine where the program has been
// used.
#include "app/ConfigStore.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/utils.h>

#include <pwd.h>
#include <unistd.h>

TEST(PrivateRunHome, SettingsAndRecordsLieOutsideTheAccountsHome)
{
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    const wxString accountHome = wxFileName::DirName(wxString::FromUTF8(account->pw_dir)).GetFullPath();
    const wxString home = wxFileName::DirName(wxGetHomeDir()).GetFullPath();
    EXPECT_NE(home, accountHome);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
    {
        wxString folder;
        ASSERT_TRUE(wxGetEnv(variable, &folder)) << variable;
        EXPECT_TRUE(wxFileName::DirName(folder).GetFullPath().StartsWith(home)) << variable << ": " << folder;
    }
    EXPECT_FALSE(CConfigStore::GetConfigFile().StartsWith(accountHome)) << CConfigStore::GetConfigFile();
}
