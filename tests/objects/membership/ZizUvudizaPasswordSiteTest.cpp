// A site of the password forms published through the generator and served
// by `php -S` (tests/tools/password_forms_site.py), and by Apache and nginx
// as hosting runs them (tests/tools/web_servers.py), on the flat file and on
// a MariaDB table: members change their password (every message, nothing
// written on a failure), recover a forgotten one through the mailed link
// (one answer for every address, links wrong, cut, used or expired
// refused; a stranger's accounts with a member's address bring his mailbox
// no more mails than the limit takes his requests, one after another and at
// once, each naming its accounts), many change at once while others sign
// up, one mailbox gets no more mails an hour than its limits in any of its
// spellings (5 of sign-ups' and 5 recovery mails, at once and over the
// hour; a stranger's sign-ups never take a member's recovery mail), and
// the scanners find nothing. Then the membership in Chromium on one
// published site: sign up with e-mail activation (the mailed link
// followed), log in, the members page with the login name and the full
// name, edit the profile, change the password, log out, recover through the
// mailed link and log in with the new password; again with every membership
// object converted into form objects.
#include "TestPaths.h"
#include "common/FtpServers.h"
#include "common/HarnessGroups.h"
#include "common/SiteCheck.h"
#include "common/ToolChecks.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/MembershipModule.h"
#include "objects/membership/ZizUvudizaChangePassword.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaLoginName.h"
#include "objects/membership/ZizUvudizaLogout.h"
#include "objects/membership/ZizUvudizaPasswordRecovery.h"
#include "objects/membership/ZizUvudizaProtectedPage.h"
#include "objects/script/WebHtml.h"
#include "tests/objects/membership/LoginToolsTestHelpers.h"
#include "tests/objects/membership/MembershipSiteTestHelpers.h"

#include <gtest/gtest.h>

#include <wx/tokenzr.h>

#include <cstdlib>
#include <map>

namespace
{
// The pages, each name after prefix: signup (activation by e-mail, on to
// joined), join (a sign-up active at once, on to joined), login (on to
// welcome), welcome (members only, the login name, the full name, the
// logout), edit (the profile, back to welcome), change, recover, sent,
// sorry; mlogin, mchange, mrecover, mjoin and msignup (the owner copied)
// on the MySQL table at mysqlPort.
// With convert, every membership object becomes form objects. siteURL: the
// site's address, else none.
void PublishSite(const wxString& folder, const wxString& prefix, bool convert, int mysqlPort,
                 const wxString& siteURL = wxString())
{
    CBriselDoc doc;
    // Without an address, the mailed links lead to the server's own name.
    doc.m_strSiteURL = siteURL;
    int id = 1;
    std::map<wxString, CBriselPageItem*> pages;
    for (const char* name : {"signup", "joined", "login", "welcome", "edit", "change", "recover", "sent", "sorry",
                             "mlogin", "mchange", "mrecover", "join", "mjoin", "msignup"})
    {
        CBriselPageItem* item = gentest::AddNode(doc, nullptr, prefix + name, id++);
        item->m_Page.m_strExtension = "php";
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strTitle = name;
        pages[name] = item;
    }
    auto link = [&pages](const char* name) { return wxString::Format("smartlink://page%05d", pages[name]->m_nPageID); };
    auto place = [&doc, convert](CBriselPageItem* item, CBriselObject* object) {
        membershipsite::Place(doc, item, object, convert);
    };
    auto content = [&doc](CBriselPageItem* item, const wxString& text) { membershipsite::AddContent(doc, item, text); };
    auto mysql = [mysqlPort](bool& type, wxString& server, wxString& user, wxString& password, wxString& database,
                             wxString& table) {
        type = true;
        server = wxString::Format("127.0.0.1:%d", mysqlPort);
        user = "members";
        password = "the-db-secret'\\$";
        database = "membersdb";
        table = "members";
    };
    for (bool onTable : {false, true})
    {
        const char* loginPage = onTable ? "mlogin" : "login";
        auto* login = new CZizUvudizaLogin(wxRect(20, 20, 300, 200));
        login->m_strDestinationPage = link("welcome");
        if (onTable)
            mysql(login->m_bMySQL, login->m_strMySQLServer, login->m_strMySQLUsername, login->m_strMySQLPassword,
                  login->m_strMySQLDatabase, login->m_strMySQLTable);
        place(pages[loginPage], login);

        auto* change = new CZizUvudizaChangePassword(wxRect(20, 20, 320, 220));
        change->m_strNotLoggedInError = "NOT LOGGED IN";
        change->m_strConfirmPasswordError = "CONFIRM ERROR";
        change->m_strNewPasswordInvalidError = "INVALID ERROR";
        change->m_strOldPasswordInvalidError = "OLD ERROR";
        if (onTable)
            mysql(change->m_bMySQL, change->m_strMySQLServer, change->m_strMySQLUsername, change->m_strMySQLPassword,
                  change->m_strMySQLDatabase, change->m_strMySQLTable);
        place(pages[onTable ? "mchange" : "change"], change);

        auto* recovery = new CZizUvudizaPasswordRecovery(wxRect(20, 20, 320, 200));
        recovery->m_strSuccessPage = link("sent");
        recovery->m_strErrorPage = link("sorry");
        recovery->m_strFrom = "club@example.org";
        recovery->m_strSubject = "Your new password";
        recovery->m_strMessage = "Open this link:";
        if (onTable)
            mysql(recovery->m_bMySQL, recovery->m_strMySQLServer, recovery->m_strMySQLUsername,
                  recovery->m_strMySQLPassword, recovery->m_strMySQLDatabase, recovery->m_strMySQLTable);
        place(pages[onTable ? "mrecover" : "recover"], recovery);

        auto* join = membershipsite::NewSignup(CZizUvudizaSignup::ActivationAutomatic, link("joined"));
        if (onTable)
            mysql(join->m_bMySQL, join->m_strMySQLServer, join->m_strMySQLUsername, join->m_strMySQLPassword,
                  join->m_strMySQLDatabase, join->m_strMySQLTable);
        place(pages[onTable ? "mjoin" : "join"], join);

        // The e-mail activation form; on the table the owner gets a copy
        // of each sign-up.
        auto* verify = membershipsite::NewSignup(CZizUvudizaSignup::ActivationEmail, link("joined"));
        if (onTable)
        {
            mysql(verify->m_bMySQL, verify->m_strMySQLServer, verify->m_strMySQLUsername, verify->m_strMySQLPassword,
                  verify->m_strMySQLDatabase, verify->m_strMySQLTable);
            verify->m_strAdminEmail = "owner@example.org";
        }
        place(pages[onTable ? "msignup" : "signup"], verify);
    }
    {
        auto* guard = new CZizUvudizaProtectedPage(wxRect(500, 20, 48, 48));
        guard->m_strAccessDeniedPage = link("login");
        place(pages["welcome"], guard);
        place(pages["welcome"], new CZizUvudizaLoginName(wxRect(20, 20, 200, 20)));
        auto* fullName = new CZizUvudizaLoginName(wxRect(20, 100, 200, 20));
        fullName->m_nType = 1;
        fullName->m_strTextBefore = "Full name: ";
        fullName->m_strTextAfter = ".";
        place(pages["welcome"], fullName);
        auto* logout = new CZizUvudizaLogout(wxRect(20, 60, 96, 25));
        logout->m_strLogoutPage = link("login");
        place(pages["welcome"], logout);
        content(pages["welcome"], "MEMBERS");
    }
    place(pages["edit"], membershipsite::NewEditProfile(link("welcome")));
    content(pages["joined"], "JOINED");
    content(pages["sent"], "SENT");
    content(pages["sorry"], "SORRY");
    for (const auto& page : pages)
        doc.GeneratePage(nullptr, page.second, true, 0, folder, false);
}

// Runs the kit with checks over stores; every FAIL line is a failure.
// server: the web server of tests/tools/web_servers.py that serves the
// site; other than "php", the site's files (the module among them) belong
// to the FTP account, the server runs PHP as www-data, and no process of
// the kit's servers may outlive it.
void Serve(const wxString& prefix, bool convert, const char* checks, const char* stores, size_t atLeast,
           const char* server = "php")
{
    const bool hosting = wxString(server) != "php";
    std::string output;
    ASSERT_EQ(logintest::RunCommand("php -v", output), 0) << "php-cli is needed";
    testutil::CTempDir dir;
    const wxString site = dir.File("site");
    ASSERT_TRUE(wxFileName::Mkdir(site, 0755, wxPATH_MKDIR_FULL));
    const int mysqlPort = phpserver::FreePort();
    // Apache gives the port a request names as its own, so it cannot tell
    // the port the site answers on: there, as the README says for a site
    // on a port of its own, the site names its address.
    const bool apache = wxString(server).StartsWith("apache");
    const int port = apache ? phpserver::FreePort() : 0;
    PublishSite(site, prefix, convert, mysqlPort, apache ? wxString::Format("http://127.0.0.1:%d/", port) : wxString());
    for (const char* name : {"change", "recover", "mchange", "mrecover"})
        EXPECT_EQ(logintest::RunCommand("php -l " + logintest::Quoted(site + "/" + prefix + name + ".php"), output), 0)
            << output;
    // Beside the pages on a hosting server, where a pool restricted to the
    // site reaches it.
    const wxString module = hosting ? site + "/membership.php" : dir.File("membership.php");
    gentest::WriteText(module, wxS("<?php\r\n") + MembershipModuleCode());
    const wxString config = dir.File("config.json");
    gentest::WriteText(config, wxString::Format("{\"mysql_port\": %d, \"module\": \"%s\", \"prefix\": \"%s\", "
                                                "\"checks\": [%s], \"stores\": [%s], \"port\": %d}",
                                                mysqlPort, module, prefix, checks, stores, port));
    // As the FTP account uploaded them.
    if (hosting)
    {
        ASSERT_TRUE(ftpservers::CFtpServer::GiveTreeToAccount(site))
            << "the account " << ftpservers::CFtpServer::User().utf8_string() << " is needed (scripts/setup.sh)";
    }
    const wxString groups = dir.File("groups");
    const int status = logintest::RunCommand(
        (hosting ? "BRISEL_WEB_SERVER=" + std::string(server) + " " : std::string()) +
            "BRISEL_HARNESS_GROUPS_FILE=" + logintest::Quoted(groups) + " python3 " +
            logintest::Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/password_forms_site.py") + " " +
            logintest::Quoted(site) + " " + logintest::Quoted(config),
        output);
    const std::vector<wxString> left = testutil::RunningInGroups(testutil::ListedGroups(groups));
    wxString names;
    for (const wxString& process : left)
        names << process << "\n";
    EXPECT_TRUE(left.empty()) << "processes of the kit's servers still running:\n" << names.utf8_string();
    bool done = false;
    const size_t passed = testutil::CountToolChecks(output, done);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(done) << output;
    EXPECT_GE(passed, atLeast) << output;
}

// The pages' answers of the browser's run; any other line fails, but a line
// of PHP's error log that holds told (what the owner is to be told).
std::vector<wxString> BrowserAnswers(const std::vector<wxString>& args, const wxString& told = wxString())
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
        else if (!line.StartsWith("MAIL\t") && !(!told.empty() && line.StartsWith("PHPERROR\t") && line.Contains(told)))
            ADD_FAILURE() << line.utf8_string();
    }
    return answers;
}

// The membership end to end in Chromium: bob signs up, is refused until he
// follows the mailed activation link, logs in, sees his names, edits his
// full name, changes the password, logs out, recovers through the mailed
// link and logs in with the new password.
void EndToEnd(const wxString& prefix, bool convert)
{
    testutil::CTempDir site;
    testutil::CTempDir out;
    PublishSite(site.Path(), prefix, convert, 1);
    // The member file in its folder of its own, as the publish log asks.
    gentest::WriteText(site.File("member-data/usersdb.php"), "<?php exit; ?>\r\n");
    const wxString login = "goto:" + prefix + "login.php";
    const std::vector<wxString> steps = {
        site.Path(), prefix + "signup.php", out.Path(),
        // 0: the sign-up, on to the page after it
        "fill:[name=fullname]->Bob", "fill:[name=username]->bob", "fill:[name=password]->secret",
        "fill:[name=confirmpassword]->secret", "fill:[name=email]->bob@example.com", "submit:[name=signup]",
        // 1, 2: not active yet, the login refused
        login, "fill:[name=username]->bob", "fill:[name=password]->secret", "submit:[name=login]",
        // 3: the mailed activation link
        "maillink:",
        // 4, 5: the login, on to the members page
        login, "fill:[name=username]->bob", "fill:[name=password]->secret", "submit:[name=login]",
        // 6, 7: the profile, the full name changed, back to the members page
        "goto:" + prefix + "edit.php", "fill:[name=fullname]->Robert Bobson", "submit:[name=update]",
        // 8, 9: the password changed
        "goto:" + prefix + "change.php", "fill:[name=password]->secret", "fill:[name=newpassword]->Changed_1",
        "fill:[name=confirmpassword]->Changed_1", "submit:[name=changepassword]",
        // 10, 11: the members page, the logout
        "goto:" + prefix + "welcome.php", "submit:[name=logout]",
        // 12, 13, 14, 15: the recovery through the mailed link
        "goto:" + prefix + "recover.php", "fill:[name=email]->bob@example.com", "submit:[name=submit]", "maillink:",
        "fill:[name=newpassword]->Recovered_1", "fill:[name=confirmpassword]->Recovered_1", "submit:[name=submit]",
        // 16, 17, 18: the changed password refused, the recovered one taken
        login, "fill:[name=username]->bob", "fill:[name=password]->Changed_1", "submit:[name=login]",
        "fill:[name=username]->bob", "fill:[name=password]->Recovered_1", "submit:[name=login]"};
    const std::vector<wxString> answers = BrowserAnswers(steps);
    ASSERT_EQ(answers.size(), 19u);
    EXPECT_TRUE(answers[0].Contains(prefix + "joined.php") && answers[0].Contains("JOINED")) << answers[0];
    EXPECT_FALSE(answers[2].Contains("MEMBERS")) << "logged in before the activation: " << answers[2];
    EXPECT_TRUE(answers[3].Contains(prefix + "signup.php?user=bob&code=") && answers[3].Contains("activated"))
        << answers[3];
    EXPECT_TRUE(answers[5].Contains(prefix + "welcome.php") && answers[5].Contains("Welcome bob!") &&
                answers[5].Contains("Full name: Bob.") && answers[5].Contains("MEMBERS"))
        << answers[5];
    EXPECT_TRUE(answers[6].Contains(prefix + "edit.php")) << answers[6];
    EXPECT_TRUE(answers[7].Contains(prefix + "welcome.php") && answers[7].Contains("Welcome bob!") &&
                answers[7].Contains("Full name: Robert Bobson.") && answers[7].Contains("MEMBERS"))
        << answers[7];
    EXPECT_TRUE(answers[9].Contains(prefix + "change.php") && !answers[9].Contains("ERROR")) << answers[9];
    EXPECT_TRUE(answers[10].Contains("MEMBERS")) << answers[10];
    EXPECT_TRUE(answers[11].Contains(prefix + "login.php")) << answers[11];
    EXPECT_TRUE(answers[13].Contains(prefix + "sent.php") && answers[13].Contains("SENT")) << answers[13];
    EXPECT_TRUE(answers[14].Contains("user=bob&token=")) << answers[14];
    EXPECT_TRUE(answers[15].Contains(prefix + "sent.php")) << answers[15];
    EXPECT_FALSE(answers[17].Contains("MEMBERS")) << "the changed password was replaced: " << answers[17];
    EXPECT_TRUE(answers[18].Contains(prefix + "welcome.php") && answers[18].Contains("MEMBERS") &&
                answers[18].Contains("Full name: Robert Bobson."))
        << answers[18];
    // The one record holds what bob chose: active, no code left, the full
    // name edited, the recovered password hashed.
    const wxString stored = gentest::ReadText(site.File("member-data/usersdb.php"));
    EXPECT_TRUE(stored.StartsWith("<?php http_response_code(404); __halt_compiler();\r\n#members ") &&
                stored.Contains("\r\nbob|$2y$") && stored.find("|bob@example.com|") == stored.rfind("|bob@example.com|") &&
                stored.EndsWith("|bob@example.com|Robert Bobson|1|NA\r\n"))
        << stored;
    // The served forms, each as its first visitor sees it, pass the markup
    // checker.
    EXPECT_EQ(BrowserAnswers({site.Path(), prefix + "login.php", out.Path(), "open:" + prefix + "change.php",
                              "open:" + prefix + "recover.php"})
                  .size(),
              2u);
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(
        out.Path(), {"served-" + prefix + "signup.php.html", "served-" + prefix + "login.php.html",
                     "served-" + prefix + "change.php.html", "served-" + prefix + "recover.php.html"});
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));
}
} // namespace

TEST(PasswordSite, ChangeOnTheFlatFile)
{
    Serve("", false, "\"change\"", "\"file\"", 19);
}

TEST(PasswordSite, ChangeOnTheTable)
{
    Serve("", false, "\"change\"", "\"mysql\"", 18);
}

TEST(PasswordSite, RecoveryOnTheFlatFile)
{
    Serve("", false, "\"recovery\"", "\"file\"", 30);
}

TEST(PasswordSite, RecoveryOnTheTable)
{
    Serve("", false, "\"recovery\"", "\"mysql\"", 30);
}

TEST(PasswordSite, ConvertedFormsStillWork)
{
    Serve("c_", true, "\"change\", \"recovery\"", "\"file\"", 42);
}

// A mailbox's mails within its limit whichever way its address is spelt,
// on both stores (see PasswordSiteHosting.OneMailboxGetsItsMailsInAnySpelling).
TEST(PasswordSite, OneMailboxGetsItsMailsInAnySpelling)
{
    Serve("", false, "\"mailboxes\"", "\"file\", \"mysql\"", 27);
}

// A sign-up, a profile change, a password change and a new password
// through a recovery link, each past its limit, and a sign-up while as many
// changes as may be are under way, are refused before any password hash: a
// server whose PHP has none answers them as the page does.
TEST(PasswordSite, ChangesPastTheirLimitCostNoPasswordHash)
{
    Serve("", false, "\"limits\"", "\"file\"", 6);
}

TEST(PasswordSite, ManyChangesAtOnceWithSignUps)
{
    Serve("", false, "\"concurrency\"", "", 2);
}

// The change and recovery flows on both stores, and the changes at once, on
// the servers users publish to: Apache with mod_php (AllowOverride All,
// None and a limited set) and nginx with PHP-FPM, each running PHP as
// www-data, the files the FTP account's; no PHP warning in any server log.
class PasswordSiteHosting : public ::testing::TestWithParam<const char*>
{
};

TEST_P(PasswordSiteHosting, MembersChangeAndRecoverTheirPasswords)
{
    std::string output;
    for (const char* program : {"apache2", "nginx", "php-fpm8.2", "mariadbd"})
        ASSERT_EQ(logintest::RunCommand(std::string("command -v ") + program, output), 0)
            << program << " is needed (scripts/setup.sh installs it)";
    Serve("", false, "\"change\", \"recovery\", \"concurrency\"", "\"file\", \"mysql\"", 108, GetParam());
}

// The mails to one mailbox, on the servers users publish to, both stores:
// 40 sign-ups at once from 40 addresses on the e-mail activation form with
// its address in four spellings, and a stranger's accounts carrying it
// quoted, escaped, tagged and in another case, asking for recovery at once
// and over 55 minutes, mail it 5 times in the hour (the sign-ups all kept);
// the member's own recovery request in the hour of those sign-ups is mailed
// to her with her link, and the mailbox gets 10 mails in that hour at most.
TEST_P(PasswordSiteHosting, OneMailboxGetsItsMailsInAnySpelling)
{
    std::string output;
    for (const char* program : {"apache2", "nginx", "php-fpm8.2", "mariadbd"})
        ASSERT_EQ(logintest::RunCommand(std::string("command -v ") + program, output), 0)
            << program << " is needed (scripts/setup.sh installs it)";
    Serve("", false, "\"mailboxes\"", "\"file\", \"mysql\"", 28, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Servers, PasswordSiteHosting, testutil::HostingServers(), testutil::HostingServerName);

TEST(PasswordSite, ScannersFindNothingInThePasswordForms)
{
    const char* full = std::getenv("PASSWORDS_SCANNERS");
    Serve("", false, full && wxString(full) == "full" ? "\"scanfull\"" : "\"scan\"", "", 4);
}

TEST(PasswordSite, MembershipEndToEndInChromium)
{
    EndToEnd("", false);
}

TEST(PasswordSite, ConvertedMembershipEndToEndInChromium)
{
    EndToEnd("c_", true);
}

// A member file of an earlier version, beside the pages with its older
// guard line: the first login moves it into its folder of its own and
// replaces the logged-in member's old digest by a hash.
TEST(PasswordSite, OldDigestsLogInAndAreUpgraded)
{
    testutil::CTempDir site;
    testutil::CTempDir out;
    PublishSite(site.Path(), "", false, 1);
    gentest::WriteText(site.File("usersdb.php"), "<?php exit; ?>\r\nann|9e3a0e4d9a2cb1e8fd5bbb7cbd7b1e8a|ann@example.com|"
                                                 "Ann|1|NA\r\nbob|" +
                                                     wxString(wxS("d8578edf8458ce06fbc5bb76a58c5ca4")) +
                                                     "|bob@example.com|Bob|1|NA\r\n");
    // bob's digest is the old MD5 of "qwerty".
    const std::vector<wxString> answers =
        BrowserAnswers({site.Path(), "login.php", out.Path(), "fill:[name=username]->bob", "fill:[name=password]->qwerty",
                        "submit:[name=login]"},
                       "The member file ./usersdb.php was moved to ./member-data/usersdb.php, into a folder of its own");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Contains("MEMBERS")) << answers[0];
    // The file where an earlier version kept it, beside the pages, moved
    // into its folder of its own at the first login.
    EXPECT_FALSE(wxFileExists(site.File("usersdb.php")));
    wxString stored;
    {
        wxFFile file(site.File("member-data/usersdb.php"), "rb");
        file.ReadAll(&stored, wxConvUTF8);
    }
    EXPECT_TRUE(stored.Contains("\r\nbob|$2y$")) << stored;
    EXPECT_TRUE(stored.Contains("ann|9e3a0e4d9a2cb1e8fd5bbb7cbd7b1e8a|")) << "only the member who logged in";
}
