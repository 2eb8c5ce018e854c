// A site of the login tools published through the generator and served by
// `php -S` (tests/tools/login_tools_site.py): members log in (with
// remember-me), are greeted, guarded pages admit and turn away (a stranger,
// another member, a lapsed login), the redirect rule sends a member on,
// members log out, and the one-password pages open in both modes; the same
// again with every login tool converted into form objects. The pages'
// answers pass the markup checker.
#include "TestPaths.h"
#include "common/SiteCheck.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaLoginName.h"
#include "objects/membership/ZizUvudizaLogout.h"
#include "objects/membership/ZizUvudizaProtectSinglePage.h"
#include "objects/membership/ZizUvudizaProtectedPage.h"
#include "objects/membership/ZizUvudizaUserRedirect.h"
#include "objects/script/WebHtml.h"
#include "tests/objects/membership/LoginToolsTestHelpers.h"
#include "tests/objects/membership/LoginToolsTestSite.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <functional>

namespace
{
// scanner: empty for the visitors' checks, else the one scanner to run
// against the login form ("sqlmap" or "wapiti").
void ServeAndVisit(const wxString& prefix, bool convert, const wxString& scanner = wxString())
{
    const bool scan = !scanner.empty();
    std::string output;
    ASSERT_EQ(logintest::RunCommand("php -v", output), 0) << "php-cli is needed";
    testutil::CTempDir site;
    testutil::CTempDir out;
    logintoolssite::PublishSite(site.Path(), prefix, convert, 1);
    for (const char* name : {"login", "welcome", "single", "redirect"})
    {
        const wxString file = site.File(prefix + name + ".php");
        EXPECT_EQ(logintest::RunCommand("php -l " + logintest::Quoted(file), output), 0) << output;
    }
    const int status = logintest::RunCommand(
        "python3 " + logintest::Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/login_tools_site.py") + " " +
            logintest::Quoted(site.Path()) + " " + logintest::Quoted(out.Path()) + " " + logintest::Quoted(prefix) +
            (scan ? " scan-" + scanner.utf8_string() : std::string()),
        output);
    bool done = false;
    const size_t passed = testutil::CountToolChecks(output, done);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(done) << output;
    // A scanner's findings and its posts that reached the login, the server
    // log's check and the server's end.
    EXPECT_GE(passed, scan ? 4u : 25u) << output;
    if (scan)
        return;

    // What the pages answered passes the markup checker.
    sitecheck::CValidation validation = sitecheck::ValidateHtml(out.Path());
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError.utf8_string();
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
}

// The answers of the Chromium runs: ANSWER lines, in order; every other
// line is a failure (a console message, a page error, a PHP error).
std::vector<wxString> BrowserAnswers(const std::vector<wxString>& args)
{
    wxArrayString lines;
    wxString error;
    EXPECT_TRUE(sitecheck::RunTool("submit-php-form.js", args, lines, error))
        << error.utf8_string() << "\n" << wxJoin(lines, '\n').utf8_string();
    std::vector<wxString> answers;
    for (const wxString& line : lines)
    {
        if (line.StartsWith("ANSWER\t"))
            answers.push_back(line);
        else
            ADD_FAILURE() << line.utf8_string();
    }
    return answers;
}

void InChromium(const wxString& prefix, bool convert)
{
    std::string output;
    ASSERT_EQ(logintest::RunCommand("php -r 'echo password_hash(\"secret\", PASSWORD_DEFAULT);'", output), 0);
    testutil::CTempDir site;
    testutil::CTempDir out;
    logintoolssite::PublishSite(site.Path(), prefix, convert, 1);
    gentest::WriteText(site.File("member-data/usersdb.php"),
                       "<?php exit; ?>\r\nbob|" + wxString::FromUTF8(output) + "|bob@example.com|Bob|1|NA\r\n");

    // Bob logs in (remembered), is greeted on the members page, logs out.
    std::vector<wxString> answers =
        BrowserAnswers({site.Path(), prefix + "login.php", out.Path(), "fill:[name=username]->bob",
                        "fill:[name=password]->secret", "check:[name=rememberme]", "submit:[name=login]", "submit:[name=logout]"});
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].Contains(prefix + "welcome.php") && answers[0].Contains("Welcome bob!") &&
                answers[0].Contains("MEMBERS"))
        << answers[0];
    EXPECT_TRUE(answers[1].Contains(prefix + "login.php")) << answers[1];
    // A wrong password stays on the login.
    answers = BrowserAnswers({site.Path(), prefix + "login.php", out.Path(), "fill:[name=username]->bob",
                              "fill:[name=password]->wrong", "submit:[name=login]"});
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Contains(prefix + "login.php") && !answers[0].Contains("MEMBERS")) << answers[0];
    // The one-password page opens with its password.
    answers = BrowserAnswers({site.Path(), prefix + "single.php", out.Path(), "fill:#password->lemonade",
                              "submit:input[type=submit]"});
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Contains("SECRET CONTENT")) << answers[0];

    const sitecheck::CValidation validation = sitecheck::ValidateHtml(
        out.Path(), {"served-" + prefix + "login.php.html", "served-" + prefix + "single.php.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
}
} // namespace

TEST(ZizUvudizaSite, LogInAndOutInChromium)
{
    InChromium("", false);
}

TEST(ZizUvudizaSite, ConvertedLogInAndOutInChromium)
{
    InChromium("c_", true);
}

TEST(ZizUvudizaSite, MembersLogInAndOutAndGuardsHold)
{
    ServeAndVisit("", false);
}

TEST(ZizUvudizaSite, ConvertedLoginToolsStillWork)
{
    ServeAndVisit("c_", true);
}

// Each scanner in a case of its own, so that the two runs go side by side.
TEST(ZizUvudizaSite, SqlmapFindsNothingInTheLoginForm)
{
    ServeAndVisit("", false, "sqlmap");
}

TEST(ZizUvudizaSite, WapitiFindsNothingInTheLoginForm)
{
    ServeAndVisit("", false, "wapiti");
}
