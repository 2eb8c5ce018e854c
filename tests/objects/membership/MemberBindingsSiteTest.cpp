// A login stays in the member store it was made in, and a captcha picture
// takes one guess: the site of MemberBindingsTestSite.h served by `php -S`
// against a flat file and a private MariaDB (tests/tools/member_bindings_site.py).
// A member "ann" of each store opens only the pages and redirect rules of
// her own store's "ann"; a list of names that names no store on a site of
// two stores admits neither; a session without its store opens nothing;
// three wrong codes on one picture use it up, so that its right code is
// refused; guesses sent at once on one picture are checked once.
#include "TestPaths.h"
#include "common/PhpServer.h"
#include "tests/objects/membership/LoginToolsTestHelpers.h"
#include "tests/objects/membership/MemberBindingsTestSite.h"

#include <gtest/gtest.h>

TEST(MembershipLogin, LoginsStayInTheirStoreAndACaptchaPictureTakesOneGuess)
{
    std::string output;
    ASSERT_EQ(logintest::RunCommand("command -v mariadbd", output), 0) << "mariadb-server is needed";
    testutil::CTempDir dir;
    const int mysqlPort = phpserver::FreePort();
    bindingssite::PublishSite(dir.Path(), mysqlPort);
    ASSERT_FALSE(HasFatalFailure());
    logintest::ExpectSiteToolPasses("member_bindings_site.py", dir.Path(), mysqlPort, 26);
}
