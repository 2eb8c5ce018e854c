// A site of the sign-up, edit-profile and user administrator kinds
// published through the generator and served by `php -S`
// (tests/tools/signup_site.py): visitors sign up in each activation mode
// (mails caught, the mailed link followed), a member edits his profile, the
// owner signs in to the administration page and creates, edits and deletes
// members, and a sign-in lapses; the forms again after "Convert to Form".
// In Chromium a visitor signs up and the pages pass the markup checker.
#include "TestPaths.h"
#include "common/SiteCheck.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/ZizUvudizaAdmin.h"
#include "objects/membership/ZizUvudizaEditProfile.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaPasswordRecovery.h"
#include "objects/membership/ZizUvudizaSignup.h"
#include "tests/objects/membership/LoginToolsTestHelpers.h"
#include "tests/objects/membership/MembershipSiteTestHelpers.h"
#include "tests/objects/membership/SignupTestSite.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/tokenzr.h>

namespace
{
using signupsite::PublishSite;

void Visit(const wxString& prefix, bool convert, const char* part, size_t least = 8, bool mySQL = false)
{
    std::string output;
    ASSERT_EQ(logintest::RunCommand("php -v", output), 0) << "php-cli is needed";
    testutil::CTempDir site;
    const int port = mySQL ? phpserver::FreePort() : 0;
    if (mySQL)
    {
        ASSERT_GT(port, 0);
    }
    PublishSite(site.Path(), prefix, convert, port);
    for (const char* name : {"signup_mail", "edit", "admin", "login"})
        EXPECT_EQ(logintest::RunCommand("php -l " + logintest::Quoted(site.File(prefix + name + ".php")), output), 0)
            << output;
    EXPECT_EQ(logintest::RunCommand("php -l " + logintest::Quoted(site.File("loginadmin.php")), output), 0) << output;
    EXPECT_TRUE(wxFileExists(site.File("PHPMailer.php")));
    const wxString shots = wxString(BRISEL_ARTIFACTS_DIR) + "/membership-signup";
    wxFileName::Mkdir(shots, 0755, wxPATH_MKDIR_FULL);
    wxSetEnv("MEMBERSHIP_SHOTS", shots);
    const int status = logintest::RunCommand(
        "python3 " + logintest::Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/signup_site.py") + " " +
            logintest::Quoted(site.Path()) + " " + logintest::Quoted(prefix.empty() ? wxString("-") : prefix) + " " +
            part + (mySQL ? std::string(wxString::Format(" %d", port).utf8_str()) : std::string()),
        output);
    bool done = false;
    const size_t passed = testutil::CountToolChecks(output, done);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(done) << output;
    EXPECT_GE(passed, least) << output;
}
} // namespace

TEST(ZizUvudizaSignupSite, VisitorsSignUpInEachActivationMode)
{
    Visit("", false, "signup");
}

TEST(ZizUvudizaSignupSite, TheCaptchaCodeIsCheckedAndUsedUp)
{
    Visit("", false, "captcha", 5);
}

TEST(ZizUvudizaSignupSite, MembersEditTheirProfile)
{
    Visit("", false, "edit");
}

TEST(ZizUvudizaSignupSite, TheOwnerAdministersTheMembers)
{
    Visit("", false, "admin");
}

TEST(ZizUvudizaSignupSite, ConvertedSignUpStillWorks)
{
    Visit("c_", true, "signup");
}

TEST(ZizUvudizaSignupSite, ConvertedEditProfileStillWorks)
{
    Visit("c_", true, "edit");
}

TEST(ZizUvudizaSignupSite, SignUpInChromiumAndThePagesAreValid)
{
    std::string output;
    ASSERT_EQ(logintest::RunCommand("php -v", output), 0) << "php-cli is needed";
    testutil::CTempDir site;
    testutil::CTempDir out;
    PublishSite(site.Path(), "", false);
    gentest::WriteText(site.File("member-data/usersdb.php"), "<?php exit; ?>\r\n");
    gentest::WriteText(site.File("welcome.html"), "<!doctype html><html lang=\"en\"><title>W</title><p>WELCOME</p>");
    wxArrayString lines;
    wxString error;
    EXPECT_TRUE(sitecheck::RunTool("submit-php-form.js",
                                   {site.Path(), "signup_auto.php", out.Path(), "fill:[name=fullname]->Nina",
                                    "fill:[name=username]->nina", "fill:[name=password]->pass_1",
                                    "fill:[name=confirmpassword]->pass_1", "fill:[name=email]->nina@example.com",
                                    "fill:[name=Phone_Number]->555", "select:[name=Size]->L",
                                    "submit:[name=signup]"},
                                   lines, error))
        << error.utf8_string() << "\n" << wxJoin(lines, '\n').utf8_string();
    bool answered = false;
    for (const wxString& line : lines)
    {
        if (line.StartsWith("ANSWER\t"))
            answered = line.Contains("welcome.html") && line.Contains("WELCOME");
        else if (!line.StartsWith("MAIL\t"))
            ADD_FAILURE() << line.utf8_string();
    }
    EXPECT_TRUE(answered) << wxJoin(lines, '\n').utf8_string();
    const wxString stored = gentest::ReadText(site.File("member-data/usersdb.php"));
    EXPECT_TRUE(stored.Contains("\r\nnina|$2y$")) << stored;
    EXPECT_TRUE(stored.Contains("|555|L\r\n")) << stored;
    // The owner signs in to the administration page, which lists nina.
    lines.clear();
    EXPECT_TRUE(sitecheck::RunTool("submit-php-form.js",
                                   {site.Path(), "loginadmin.php", out.Path(), "fill:[name=admin_password]->lemonade",
                                    "submit:[type=submit]"},
                                   lines, error))
        << error.utf8_string() << "\n" << wxJoin(lines, '\n').utf8_string();
    answered = false;
    for (const wxString& line : lines)
    {
        if (line.StartsWith("ANSWER\t"))
            answered = line.Contains("nina@example.com") && line.Contains("Create new user");
        else
            ADD_FAILURE() << line.utf8_string();
    }
    EXPECT_TRUE(answered) << wxJoin(lines, '\n').utf8_string();
    const sitecheck::CValidation validation =
        sitecheck::ValidateHtml(out.Path(), {"served-signup_auto.php.html", "served-loginadmin.php.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
}

TEST(ZizUvudizaSignupSite, SignUpInEachModeOnMySQL)
{
    Visit("", false, "signup", 8, true);
}

TEST(ZizUvudizaSignupSite, EditProfileOnMySQL)
{
    Visit("", false, "edit", 8, true);
}

TEST(ZizUvudizaSignupSite, AdministrationOnMySQL)
{
    Visit("", false, "admin", 8, true);
}

// sqlmap (level 1) over the sign-up form's fields, the members in MariaDB; a scanner that is
// missing or overruns its time fails. MEMBERSHIP_SCANNERS=full runs it at
// level 3 and risk 2 (`make scan-signup`).
TEST(ZizUvudizaSignupSite, SqlmapFindsNothingInTheSignUpForm)
{
    wxString wanted;
    const bool full = wxGetEnv("MEMBERSHIP_SCANNERS", &wanted) && wanted == "full";
    Visit("", false, full ? "scan-sqlmap-full" : "scan-sqlmap", 2, true);
}

// wapiti's sql, xss, exec, file, crlf and csrf modules against the sign-up
// page, within their time.
TEST(ZizUvudizaSignupSite, WapitiFindsNothingInTheSignUpPage)
{
    Visit("", false, "scan-wapiti", 2, true);
}
