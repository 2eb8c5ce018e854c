// The membership pages' bindings on the servers users publish to (Apache
// with mod_php in its three override settings, nginx with PHP-FPM, PHP
// running as www-data), the site uploaded by the program's own FTP upload
// as the FTP account: a login stays in the member store it was made in
// (a flat file and a MySQL table each with a member "ann"), and a sign-up's
// captcha picture takes one guess, also when many are sent at once
// (tests/tools/member_bindings_site.py).
#include "TestPaths.h"
#include "common/FtpServers.h"
#include "common/HarnessGroups.h"
#include "common/PhpServer.h"
#include "common/ToolChecks.h"
#include "tests/objects/form/ProcessorTestSite.h"
#include "tests/objects/membership/MemberBindingsTestSite.h"
#include "tests/publish/PublishJobRun.h"

#include <gtest/gtest.h>

#include <pwd.h>

#include <memory>

using namespace processortest;

namespace
{
class MemberBindingsHosting : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        std::string output;
        for (const char* program : {"apache2", "nginx", "php-fpm8.2", "php", "mariadbd"})
            ASSERT_EQ(RunCommand(std::string("command -v ") + program, output), 0)
                << program << " is needed (scripts/setup.sh installs it)";
        ASSERT_NE(getpwnam("briselftp"), nullptr) << "the account briselftp is needed (scripts/setup.sh)";
        ASSERT_NE(getpwnam("www-data"), nullptr) << "the web server's account www-data is needed";
    }

    // Sends the generated site with the program's FTP upload job to vsftpd;
    // the folder it arrived in, which the web server serves.
    wxString Upload(const wxString& generated)
    {
        ftpservers::SFtpServerOptions options;
        options.m_Kind = ftpservers::EFtpServerKind::Vsftpd;
        m_ftp = std::make_unique<ftpservers::CFtpServer>(options);
        ftpservers::CFtpServer& ftp = *m_ftp;
        EXPECT_TRUE(ftp.IsOk()) << ftp.Error().utf8_string();
        if (!ftp.IsOk())
            return wxString();
        publishtest::SJobRun run;
        publishtest::SJobTarget target;
        target.m_port = ftp.Port();
        target.m_user = ftpservers::CFtpServer::User();
        target.m_password = ftpservers::CFtpServer::Password();
        target.m_remote = ftp.RemoteFolder();
        publishtest::RunPublishJob(run, generated, target);
        EXPECT_TRUE(run.m_bFinished && run.m_recorder.m_strFailure.empty()) << run.Log().utf8_string();
        // The uploads are done: the account's folder stays, its server goes.
        ftp.Stop();
        return ftp.Root();
    }
    std::unique_ptr<ftpservers::CFtpServer> m_ftp;
};
} // namespace

TEST_P(MemberBindingsHosting, LoginsStayInTheirStoreAndACaptchaPictureTakesOneGuess)
{
    testutil::CTempDir dir;
    const wxString generated = dir.File("generated");
    ASSERT_TRUE(wxFileName::Mkdir(generated, 0755, wxPATH_MKDIR_FULL));
    const int mysqlPort = phpserver::FreePort();
    bindingssite::PublishSite(generated, mysqlPort);
    ASSERT_FALSE(HasFatalFailure());
    const wxString site = Upload(generated);
    ASSERT_FALSE(site.empty());
    const wxString groups = dir.File("groups");
    std::string output;
    const int status = RunCommand("BRISEL_WEB_SERVER=" + std::string(GetParam()) + " BRISEL_HARNESS_GROUPS_FILE=" +
                                      Quoted(groups) + " /usr/bin/python3 " +
                                      Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/member_bindings_site.py") + " " +
                                      Quoted(site) + " " + std::to_string(mysqlPort),
                                  output);
    const std::vector<wxString> left = testutil::RunningInGroups(testutil::ListedGroups(groups));
    EXPECT_TRUE(left.empty()) << "processes of the tool's servers still running: " << left.size();
    bool done = false;
    const size_t passed = testutil::CountToolChecks(output, done);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(done) << output;
    EXPECT_GE(passed, 27u) << output;
}

INSTANTIATE_TEST_SUITE_P(Servers, MemberBindingsHosting, testutil::HostingServers(), testutil::HostingServerName);
