// Publish locations in the configuration file, their passwords in the
// password store only.
#include "publish/PublishLocation.h"

#include "app/ConfigStore.h"

#include "PublishTestHelpers.h"

#include <gtest/gtest.h>

#include <wx/fileconf.h>

using namespace publishtest;

namespace
{
// Port, passive mode and URL differ from what a missing key gives (21, true and empty), so a field
// lost on the way to the file or back shows up in the checks.
CPublishLocation Ftp(const wxString& name, const wxString& host, const wxString& user, const wxString& password)
{
    CPublishLocation location;
    location.m_Type = 1;
    location.m_Name = name;
    location.m_Host = host;
    location.m_UserName = user;
    location.m_Password = password;
    location.m_Folder = "/www";
    location.m_Port = 2121;
    location.m_Passive = false;
    location.m_URL = "https://example.com/";
    return location;
}
} // namespace

TEST(PublishLocations, ListsAreStoredWithoutPasswordsAndReadBack)
{
    CPublishEnvironment environment;
    CArrayPublishLocation none;
    // With no locations in the configuration the load returns false and leaves the list empty.
    EXPECT_FALSE(LoadPublishLocations(none, environment.Store()));
    EXPECT_EQ(none.GetCount(), 0u);

    CArrayPublishLocation five;
    // One user on five hosts gives five separate host and user pairs, and so five passwords in the
    // store.
    for (int i = 0; i < 5; ++i)
        five.Add(Ftp(wxString::Format("Server %d", i), wxString::Format("host%d", i), "user", "pw" + wxString(char('0' + i))));
    CArrayPublishLocation empty;
    // The second list is the one stored before. Comparing it with the new list shows which
    // passwords are no longer needed; here there was none.
    ASSERT_TRUE(StorePublishLocations(five, empty, environment.Store()));
    const wxString afterFive = ReadText(CConfigStore::GetConfigFile());
    // No name, host, user, folder or URL above contains "pw", so a match could only come from a
    // password.
    EXPECT_EQ(afterFive.Find("pw"), wxNOT_FOUND) << afterFive;
    EXPECT_EQ(environment.Store().Count(), 5u);

    CArrayPublishLocation two;
    // Server 0 stays and Servers 1 to 4 go. The disk location has no password, so the store
    // shrinks from five entries to one.
    two.Add(five[0]);
    CPublishLocation local;
    local.m_Name = "Disk";
    local.m_Folder = "/srv/site";
    two.Add(local);
    ASSERT_TRUE(StorePublishLocations(two, five, environment.Store()));
    const wxString text = ReadText(CConfigStore::GetConfigFile());
    EXPECT_EQ(text.Find("Password"), wxNOT_FOUND) << text;
    // Passwords of the locations that went are no longer kept.
    EXPECT_EQ(environment.Store().Count(), 1u);

    CArrayPublishLocation read;
    EXPECT_TRUE(LoadPublishLocations(read, environment.Store()));
    ASSERT_EQ(read.GetCount(), 2u);
    EXPECT_EQ(read[0].m_Name, "Server 0");
    EXPECT_EQ(read[0].m_Host, "host0");
    EXPECT_EQ(read[0].m_Password, "pw0");
    EXPECT_EQ(read[0].m_Port, 2121);
    EXPECT_FALSE(read[0].m_Passive);
    EXPECT_EQ(read[0].m_URL, "https://example.com/");
    EXPECT_EQ(read[0].m_Folder, "/www");
    // The test never sets the type of the disk location, so this is the value a new location
    // starts with.
    EXPECT_EQ(read[1].m_Type, 0);
    EXPECT_EQ(read[1].m_Folder, "/srv/site");

    // A copy is a record of its own.
    CPublishLocation copy = read[0];
    copy.m_Name = "changed";
    EXPECT_EQ(read[0].m_Name, "Server 0");
}

TEST(PublishLocations, MissingKeysTakeTheirDefaultsAndOldPasswordsMoveToTheStore)
{
    CPublishEnvironment environment;
    {
        // The block flushes and destroys this object before the load, which then finds the keys as
        // an existing file would hold them. Port, passive mode and URL are left out on purpose.
        CConfigStore config;
        config.Config().Write("/PublishLocations/Count", 1L);
        config.Config().Write("/PublishLocation0/Type", 1L);
        config.Config().Write("/PublishLocation0/Name", "Old");
        config.Config().Write("/PublishLocation0/Host", "ftp.example.com");
        config.Config().Write("/PublishLocation0/UserName", "me");
        config.Config().Write("/PublishLocation0/Password", "clear text");
        ASSERT_TRUE(config.Flush());
    }
    CArrayPublishLocation read;
    EXPECT_TRUE(LoadPublishLocations(read, environment.Store()));
    ASSERT_EQ(read.GetCount(), 1u);
    EXPECT_EQ(read[0].m_URL, "");
    EXPECT_EQ(read[0].m_Port, 21);
    EXPECT_TRUE(read[0].m_Passive);
    EXPECT_EQ(read[0].m_Password, "clear text");
    // Moved out of the file as soon as it was read.
    EXPECT_EQ(ReadText(CConfigStore::GetConfigFile()).Find("clear text"), wxNOT_FOUND);
    wxString stored;
    // A password is looked up by host and user, not by the location's name.
    EXPECT_TRUE(environment.Store().Lookup("ftp.example.com", "me", stored));
    EXPECT_EQ(stored, "clear text");
}

TEST(PublishLocations, ClearedOrMovedPasswordsLeaveTheStoreUnlessStillUsed)
{
    CPublishEnvironment environment;
    CArrayPublishLocation before;
    before.Add(Ftp("A", "one", "me", "secret"));
    // B and C share the pair (two, me), so three locations make only two entries.
    before.Add(Ftp("B", "two", "me", "other"));
    before.Add(Ftp("C", "two", "me", "other"));
    ASSERT_TRUE(StorePublishLocations(before, CArrayPublishLocation(), environment.Store()));
    ASSERT_EQ(environment.Store().Count(), 2u);

    // The copy must be independent: the old list still has to hold A's password and B's former
    // host when both lists are compared below.
    CArrayPublishLocation after = before;
    after[0].m_Password.clear(); // the user emptied it
    after[1].m_Host = "three";   // moved, but C still uses (two, me)
    ASSERT_TRUE(StorePublishLocations(after, before, environment.Store()));
    wxString password;
    // A's entry goes with its emptied password, (two, me) stays for C, and B's password is now
    // also kept under (three, me).
    EXPECT_FALSE(environment.Store().Lookup("one", "me", password));
    EXPECT_TRUE(environment.Store().Lookup("two", "me", password));
    EXPECT_TRUE(environment.Store().Lookup("three", "me", password));

    CArrayPublishLocation read;
    LoadPublishLocations(read, environment.Store());
    // Emptying a password doesn't remove its location: A is still listed and reads back with an
    // empty one.
    ASSERT_EQ(read.GetCount(), 3u);
    EXPECT_EQ(read[0].m_Password, "");
}
