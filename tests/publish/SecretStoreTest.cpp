// FTP passwords in a real secret service: a private session bus with its
// own keyring daemon, unlocked with a password, in a temporary home folder.
#include "publish/SecretServiceStore.h"

#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

// The test runs twice: the outer run starts this same executable again inside a private session
// bus, and an environment variable sends that inner run to the store checks. The outer run then
// judges the inner one by the command's exit status and by its log.
TEST(SecretServiceStore, PasswordsAreStoredLookedUpAndClearedInARealSecretService)
{
    if (!CSecretServiceStore::IsBuiltIn())
        GTEST_SKIP() << "built without libsecret";
    wxString child;
    if (wxGetEnv("BRISEL_SECRET_STORE_CHILD", &child))
    {
        // Inside the private session.
        CSecretServiceStore store;
        wxString password;
        EXPECT_FALSE(store.Lookup("ftp.example.com", "me", password));
        EXPECT_TRUE(store.Store("ftp.example.com", "me", "s3cret"));
        // The second user shows that changing and clearing the entry of "me" leaves other entries
        // on the same host alone.
        EXPECT_TRUE(store.Store("ftp.example.com", "you", "other"));
        EXPECT_TRUE(store.Lookup("ftp.example.com", "me", password));
        EXPECT_EQ(password, "s3cret");
        EXPECT_TRUE(store.Store("ftp.example.com", "me", "changed"));
        EXPECT_TRUE(store.Lookup("ftp.example.com", "me", password));
        EXPECT_EQ(password, "changed");
        EXPECT_TRUE(store.Clear("ftp.example.com", "me"));
        EXPECT_FALSE(store.Lookup("ftp.example.com", "me", password));
        // The variable still held "changed" before the failed lookup, so the lookup itself must
        // have emptied it.
        EXPECT_EQ(password, "");
        EXPECT_TRUE(store.Lookup("ftp.example.com", "you", password));
        EXPECT_EQ(store.TakeNotice(), "");
        return;
    }
    if (!wxFileName::FileExists("/usr/bin/dbus-run-session") || !wxFileName::FileExists("/usr/bin/gnome-keyring-daemon"))
        GTEST_SKIP() << "no session bus or keyring daemon to test against";
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(length, 0);
    testutil::CTempDir home;
    // The executable's path follows the sh script as its $0, which spares a third level of
    // quoting. With exec the test replaces the shell, so its exit status is the one passed on. The
    // cd puts child.log in the temporary home.
    const std::string command =
        "cd '" + home.Path().ToStdString() + "' && HOME='" + home.Path().ToStdString() +
        "' XDG_DATA_HOME='" + home.Path().ToStdString() + "/data' BRISEL_SECRET_STORE_CHILD=1 " +
        "dbus-run-session -- sh -c 'printf keyring-password | gnome-keyring-daemon --unlock --components=secrets "
        ">/dev/null 2>&1; exec \"$0\" --gtest_filter=SecretServiceStore.* >child.log 2>&1' '" +
        std::string(self, static_cast<size_t>(length)) + "'";
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << command;
    wxFFile log;
    wxString text;
    if (log.Open(home.Path() + "/child.log"))
        log.ReadAll(&text);
    // An exit status of 0 is not enough, since a skipped test or a filter that matches nothing
    // also gives 0. An unreadable log leaves the text empty and fails here.
    EXPECT_NE(text.Find("[  PASSED  ] 1 test"), wxNOT_FOUND) << text;
}
