// The guards of a published members' site under attack, served by `php -S`
// with 32 workers against flat files and a private MariaDB whose pages'
// account may not make tables (tests/tools/membership_guards_site.py):
// guesses sent at once on the login form (both stores), the administration
// page and both one-password pages are judged no more often than the limit
// allows; the failed logins' table is made by the administration page, and
// without it a login is refused; a login in one store opens no page of
// another store or of another site on the same host, nor does a sign-in on
// one administration page open another's; posts without the
// form's token do not lock the one-password page; a recovery request holds
// a single worker as long for a stranger's address as for a member's.
#include "TestPaths.h"
#include "common/PhpServer.h"
#include "tests/objects/membership/LoginToolsTestHelpers.h"
#include "tests/objects/membership/MembershipGuardsTestSite.h"

#include <gtest/gtest.h>

TEST(MembershipLogin, GuardsHoldAgainstGuessesSentAtOnceAndLoginsOfOtherStores)
{
    std::string output;
    ASSERT_EQ(logintest::RunCommand("command -v mariadbd", output), 0) << "mariadb-server is needed";
    testutil::CTempDir dir;
    const int mysqlPort = phpserver::FreePort();
    guardssite::PublishSites(dir.Path(), mysqlPort);
    logintest::ExpectSiteToolPasses("membership_guards_site.py", dir.Path(), mysqlPort, 34);
}
