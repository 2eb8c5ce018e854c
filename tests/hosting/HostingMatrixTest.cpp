// Published sites on the servers users publish to: Apache with mod_php
// (AllowOverride All, None and a limited set) and nginx with PHP-FPM, each
// started from configuration files in the test's own folder on 127.0.0.1
// (tests/tools/web_servers.py), the server running PHP as www-data. The site
// arrives by the program's own FTP upload, as the FTP account, on vsftpd or
// Pure-FTPd (tests/common/FtpServers.h), and the web server serves the
// account's upload folder. Each server is its own case, so that the servers
// run side by side.
#include "TestPaths.h"
#include "common/HarnessGroups.h"
#include "common/FtpServers.h"
#include "common/PhpServer.h"
#include "common/ToolChecks.h"
#include "objects/membership/MembershipModule.h"
#include "tests/objects/form/ProcessorTestSite.h"
#include "tests/objects/membership/LoginToolsTestSite.h"
#include "tests/objects/membership/MembershipGuardsTestSite.h"
#include "tests/objects/membership/SignupTestSite.h"
#include "tests/publish/PublishJobRun.h"

#include <gtest/gtest.h>

#include <wx/tokenzr.h>

#include <pwd.h>

#include <memory>

using namespace processortest;

namespace
{
// The account the site is uploaded as (scripts/setup.sh makes it).
const char* const kSiteOwner = "briselftp";

// Which FTP server a web server's case uploads through: both take turns.
ftpservers::EFtpServerKind FtpServerFor(const char* webServer)
{
    const wxString kind = webServer;
    return kind == "apache-none" || kind == "nginx" ? ftpservers::EFtpServerKind::PureFtpd
                                                    : ftpservers::EFtpServerKind::Vsftpd;
}

class HostingMatrix : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        std::string output;
        for (const char* program : {"apache2", "nginx", "php-fpm8.2", "php", "mariadbd", "openssl"})
            ASSERT_EQ(RunCommand(std::string("command -v ") + program, output), 0)
                << program << " is needed (scripts/setup.sh installs it)";
        ASSERT_NE(getpwnam(kSiteOwner), nullptr) << "the account " << kSiteOwner << " is needed (scripts/setup.sh)";
        ASSERT_NE(getpwnam("www-data"), nullptr) << "the web server's account www-data is needed";
    }

    // Sends the generated site with the program's FTP upload job to the
    // case's FTP server; the folder it arrived in, which the web server
    // serves.
    wxString Upload(const wxString& generated)
    {
        ftpservers::SFtpServerOptions options;
        options.m_Kind = FtpServerFor(GetParam());
        m_ftp = std::make_unique<ftpservers::CFtpServer>(options);
        EXPECT_TRUE(m_ftp->IsOk()) << m_ftp->Error().utf8_string();
        if (!m_ftp->IsOk())
            return wxString();
        publishtest::SJobRun run;
        publishtest::SJobTarget target;
        target.m_port = m_ftp->Port();
        target.m_user = ftpservers::CFtpServer::User();
        target.m_password = ftpservers::CFtpServer::Password();
        target.m_remote = m_ftp->RemoteFolder();
        publishtest::RunPublishJob(run, generated, target);
        EXPECT_TRUE(run.m_bFinished && run.m_recorder.m_strFailure.empty())
            << ftpservers::KindName(options.m_Kind) << ": " << run.Log().utf8_string() << m_ftp->Log().utf8_string();
        // The uploads are done: the account's folder stays, its server goes.
        m_ftp->Stop();
        return m_ftp->Root();
    }

    std::unique_ptr<ftpservers::CFtpServer> m_ftp;

    // Runs a site tool with the case's web server; every line it reported
    // that is not a pass fails the test. Its servers must be gone after it.
    size_t RunTool(const wxString& command)
    {
        testutil::CTempDir listing;
        const wxString groups = listing.File("groups");
        std::string output;
        const int status = RunCommand("BRISEL_WEB_SERVER=" + std::string(GetParam()) +
                                          " BRISEL_HARNESS_GROUPS_FILE=" + Quoted(groups) + " " +
                                          std::string(command.utf8_str()),
                                      output);
        const std::vector<wxString> left = testutil::RunningInGroups(testutil::ListedGroups(groups));
        wxString names;
        for (const wxString& process : left)
            names << process << "\n";
        EXPECT_TRUE(left.empty()) << "processes of the tool's servers still running:\n" << names;
        bool done = false;
        const size_t passed = testutil::CountToolChecks(output, done);
        EXPECT_EQ(status, 0) << output;
        EXPECT_TRUE(done) << output;
        return passed;
    }

    // Publishes the two members' sites of MembershipGuardsTestSite.h with a
    // MariaDB port of their own, uploads them and runs tool on them (with
    // the arguments more after the port); the checks it passed.
    size_t RunOnMembersSites(const char* tool, const wxString& more = wxString())
    {
        testutil::CTempDir dir;
        const wxString generated = dir.File("generated");
        const int mysqlPort = phpserver::FreePort();
        guardssite::PublishSites(generated, mysqlPort);
        if (HasFatalFailure())
            return 0;
        const wxString site = Upload(generated);
        if (site.empty())
            return 0;
        return RunTool("/usr/bin/python3 " + Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/" + tool) + " " + Quoted(site) +
                       " " + std::to_string(mysqlPort) + (more.empty() ? wxString() : " " + more));
    }
};
} // namespace

// The processor pages: before the owner opens the folders the publish names,
// a post is refused on the form's error page and the log names the folders;
// then mail (PHP's own, SMTP), the stored upload reachable by its mailed
// link, the CSV line and the MySQL row; nothing kept is readable over HTTP.
TEST_P(HostingMatrix, FormsKeepWhatVisitorsSendForTheOwnerOnly)
{
    testutil::CTempDir dir;
    const wxString generated = dir.File("generated");
    ASSERT_TRUE(wxFileName::Mkdir(generated, 0755, wxPATH_MKDIR_FULL));
    wxString config;
    PublishSite(generated, phpserver::FreePort(), phpserver::FreePort(), config);
    config.Replace("%VERIFY%", wxString::Format("%d, \"hosting\": true, \"writable\": [\"files/uploads\", "
                                                "\"form-data\"]",
                                                phpserver::FreePort()));
    WriteText(dir.File("config.json"), config);
    const wxString site = Upload(generated);
    ASSERT_FALSE(site.empty());
    const size_t passed = RunTool("/usr/bin/python3 " + Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/processor_site.py") +
                                  " " + Quoted(site) + " " + Quoted(dir.File("config.json")));
    // The refused posts, three engines' visitors and errors, the rate limit,
    // the checks of what is kept and the log checks.
    EXPECT_GE(passed, 57u);
}

// The membership pages on a flat-file store: a sign-up says on its form
// that the member database cannot be written until the owner opens it and
// its folder; then visitors sign up in each activation mode (fields holding
// PHP's tags among them, after which the member file and the counters pass
// php -l and answer "not found"), a member edits his profile, the owner
// administers the members on the login-guarded administration page, and
// nothing kept is readable over HTTP.
TEST_P(HostingMatrix, MembersSignUpEditTheirProfileAndAreAdministered)
{
    testutil::CTempDir dir;
    const wxString generated = dir.File("generated");
    ASSERT_TRUE(wxFileName::Mkdir(generated, 0755, wxPATH_MKDIR_FULL));
    signupsite::PublishSite(generated, "", false);
    const wxString site = Upload(generated);
    ASSERT_FALSE(site.empty());
    const size_t passed = RunTool("/usr/bin/python3 " + Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/signup_site.py") +
                                  " " + Quoted(site) + " - hosting");
    EXPECT_GE(passed, 64u);
}

// The login tools: members log in (with remember-me), are greeted and log
// out, guarded pages admit and turn away, the redirect rule sends a member
// on, a timed login lapses, the one-password pages open in both modes and
// lock after five wrong passwords.
TEST_P(HostingMatrix, MembersLogInAndOutAndTheLoginToolsGuardPages)
{
    testutil::CTempDir dir;
    const wxString generated = dir.File("generated");
    ASSERT_TRUE(wxFileName::Mkdir(generated, 0755, wxPATH_MKDIR_FULL));
    logintoolssite::PublishSite(generated, "", false, 1);
    ASSERT_FALSE(HasFatalFailure());
    const wxString site = Upload(generated);
    ASSERT_FALSE(site.empty());
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("out"), 0755, wxPATH_MKDIR_FULL));
    const size_t passed =
        RunTool("/usr/bin/python3 " + Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/login_tools_site.py") + " " +
                Quoted(site) + " " + Quoted(dir.File("out")) + " ''");
    EXPECT_GE(passed, 26u);
}

// Two members' sites on one host under attack: guesses sent at once from 32
// connections at both logins, the administration page and both
// one-password pages are judged no more often than the limit allows, a
// login of one store or site opens no page of another, posts without the
// token lock nothing, a recovery takes as long for a stranger as for a
// member.
TEST_P(HostingMatrix, GuardsHoldAgainstGuessesSentAtOnceAndLoginsOfOtherStores)
{
    EXPECT_GE(RunOnMembersSites("membership_guards_site.py"), 35u);
}

// The failed-login counters of the same sites: 32 guesses at once on a
// counters table that a server whose default engine is MyISAM made are
// judged exactly as often as the limit allows; a second MySQL account, with
// rights on another database only, holds every lock it can name while 16
// members log in at once, and each is logged in, with a session that holds
// no account of the database; a second local account that
// makes the counters first (beside the member file, or in a temporary
// folder) gets the logins refused and nothing written into its files, and
// can neither read, empty nor remove the counters the web server makes;
// the member file and the counters answer "not found" over HTTP, their
// folder lists nothing, a member file of the older guard is converted when
// read, and no lock file lies beside the member file; a second MySQL
// account holding the lock whose name it learnt has the log name it; a
// second local account holding a lock on the member file (or the old lock
// file) has 32 logins at once refused while a plain PHP page still
// answers; 32 members logging in at once from one address are each logged
// in, while as many wrong guesses from it are judged at most 20 times.
TEST_P(HostingMatrix, LoginCountersHoldOnEveryEngineAndAgainstOtherAccounts)
{
    ASSERT_NE(getpwnam("briselother"), nullptr) << "the second account briselother is needed (scripts/setup.sh)";
    EXPECT_GE(RunOnMembersSites("membership_counters_site.py"), 27u);
}

// What a stranger can make the same sites refuse, behind a proxy that ends
// TLS (from whose X-Forwarded-For the server takes each visitor's address)
// and with requests sent at once: 100 wrong guesses on a member from 20
// addresses leave the member's browser that logged in before logged in
// (alike on both logins, the administration page and both one-password
// pages), while a browser the account does not know, a forged cookie and a
// stolen one stay limited; 13 members x 5 wrong guesses at once from one
// address lock at most 4 of them for unknown browsers; 8 right passwords
// at once each log in; a members' table another database account locks
// refuses 5 logins unjudged, and the right password then logs in, and a
// member file the second account locks refuses none; a member file of
// 10,000 members takes at most 10 of 60 sign-ups in flight from one address
// (its 10 when sent one by one) and each of 60 from 60 addresses (at once,
// or when sent again after a busy answer) while every right login of 12
// members is accepted; the folder of the pages is closed to the web server, the PHP of
// another site can put no server rules there and those it puts into the
// member file's folder go at the next login, nothing of that folder is
// served, the member file stays the owner's to read, and a member file
// beside the pages of an earlier version moves into its folder.
TEST_P(HostingMatrix, StrangersCannotKeepMembersOutNorHaveHonestLoginsRefused)
{
    ASSERT_NE(getpwnam("briselother"), nullptr) << "the second account briselother is needed (scripts/setup.sh)";
    EXPECT_GE(RunOnMembersSites("membership_strangers_site.py"), 53u);
}

// Requests that rewrite the member file of the same sites (10,000 members,
// 1 MB) on a server of 64 workers, straight and behind the TLS proxy, in
// crowds of 60 in flight on 15 cores (four a core on fewer, at least 20;
// tests/tools/honest_bounds.py): a profile sent as it is stored writes
// nothing; of a crowd of changes of one member's profile in flight at most
// 10 are kept and the file is rewritten once for each; a crowd of sign-ups
// from as many addresses while the changes ahead of them hold the file are
// each answered busy meanwhile, no more than 8 of them after waiting for
// it; three times as many sign-ups, a crowd of them in flight, are each
// kept or answered busy, the kept ones each in the file once; and all the
// while a static page and 12 members' logins are each answered within 3
// seconds, or four times the slowest of the same requests without a crowd
// where those took longer. 60 changes of one member's profile in flight
// from one browser are each kept or refused as too many, none as a
// stranger's; while 40 accounts a stranger signed up send their changes
// and then 60 sign-ups are in flight, a member's 10 changes of his own
// profile are each kept and 12 members' recovery requests answered and
// mailed, each within the 10 seconds a member's change waits in line.
TEST_P(HostingMatrix, RewritesOfTheMemberFileAreLimitedAndHoldNoOtherVisitor)
{
    EXPECT_GE(RunOnMembersSites("membership_rewrites_site.py"), 26u);
}

INSTANTIATE_TEST_SUITE_P(Servers, HostingMatrix, testutil::HostingServers(), testutil::HostingServerName);

// The failed-login counts when a stranger has many addresses, on Apache with
// mod_php and nginx with PHP-FPM (the two ways PHP runs; the other cases of
// the matrix differ in Apache's overrides only), PHP under a memory_limit of
// 16 MB: 200,000 guessed names from as many addresses leave the files of
// counts within their room, and the single file of counts of an earlier
// version of 200,000 counts goes unread; for 20 seconds a crowd of guesses
// in flight (60 on 15 cores, four a core on fewer), each on a new name
// from a new address, straight and behind the TLS proxy, on the flat
// file's login and MySQL's, while members log in from browsers that logged
// in before and from new ones: every login is accepted within 3 seconds, or
// four times the slowest of the same logins without the crowd where those
// took longer; five workers killed while each held a place for a guess on
// a member keep none of his new browsers out. A member's guesses sent at
// once with empty and missing passwords, an array for it and variants of
// his name leave his count marked as a member's, half of the load's
// guesses are cheap ones (an empty password), and cheap guesses aimed at
// the shard of his count turn it over: his count still refuses.
class HostingLoad : public HostingMatrix
{
};

TEST_P(HostingLoad, StrangersWithManyAddressesCostMembersNoLoginsNorTheirTime)
{
    testutil::CTempDir dir;
    const wxString module = dir.File("module.php");
    WriteText(module, wxS("<?php\r\n") + MembershipModuleCode());
    EXPECT_GE(RunOnMembersSites("membership_counts_site.py", Quoted(module)), 12u);
}

// A member file of 200,000 members (22 MB, more than PHP's memory limit of
// 16 MB on the same two servers), sealed and as its owner uploads it
// without a seal, laid afresh before each request, straight and behind the
// TLS proxy: two members' logins, a wrong password, a sign-up, a change of a
// member's own profile and the administration page's first and last pages
// of its list each answer as beside a small file, the file keeps every
// member, and no worker runs out of memory.
TEST_P(HostingLoad, AMemberFileOf200000MembersIsServedWithinTheMemoryLimit)
{
    EXPECT_GE(RunOnMembersSites("membership_size_site.py"), 8u);
}

INSTANTIATE_TEST_SUITE_P(Servers, HostingLoad, ::testing::Values("apache-all", "nginx"), testutil::HostingServerName);
