// The membership pages' mails and cookies against what a visitor names, on
// the servers users publish to (Apache with mod_php in its three override
// settings, nginx with PHP-FPM, PHP running as www-data), straight and
// behind a proxy that ends TLS: a visitor's forwarded headers and a foreign
// Host (with markup, with a port of its choosing) name neither the host nor
// the port nor the scheme of a sign-up's activation link or a recovery's
// reset link, nor the mails' Message-ID, nor make a cookie Secure, where the
// server is set up behind no proxy; behind one, the links name the proxy's
// scheme and port and the cookies are Secure, whatever a visitor sends;
// every link leads back to the page, and where the server cannot tell the
// port the site answers on (Apache, where the request names one) the mail
// gives no link but says whom to ask (tests/tools/member_mails_site.py,
// the mails read at its SMTP sink).
#include "TestPaths.h"
#include "common/HarnessGroups.h"
#include "common/PhpServer.h"
#include "common/ToolChecks.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/membership/ZizUvudizaLogin.h"
#include "objects/membership/ZizUvudizaPasswordRecovery.h"
#include "tests/html/GeneratorTestHelpers.h"
#include "tests/objects/form/ProcessorTestSite.h"
#include "tests/objects/membership/MembershipSiteTestHelpers.h"

#include <gtest/gtest.h>

#include <pwd.h>

#include <map>

using namespace processortest;

namespace
{
// Pages, all PHP, on the flat file ./usersdb.php, in a project that still
// has a new project's example site address: signup (a sign-up with e-mail
// verification, on to welcome.html), recover (a password recovery from
// club@site.test, on to sent.html or sorry.html) and login (a login with
// remember-me, on to welcome.html).
void PublishMembersSite(const wxString& folder)
{
    CBriselDoc doc;
    int id = 1;
    std::map<wxString, CBriselPageItem*> pages;
    for (const char* name : {"signup", "recover", "login"})
    {
        CBriselPageItem* item = gentest::AddNode(doc, nullptr, name, id++);
        item->m_Page.m_strExtension = "php";
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strTitle = name;
        pages[name] = item;
    }
    CZizUvudizaSignup* signup = membershipsite::NewSignup(2, "welcome.html");
    signup->m_strMailFrom = "club@site.test";
    doc.Add(pages["signup"], signup);
    auto* recovery = new CZizUvudizaPasswordRecovery(wxRect(20, 20, 300, 120));
    recovery->m_strFrom = "club@site.test";
    recovery->m_strSuccessPage = "sent.html";
    recovery->m_strErrorPage = "sorry.html";
    doc.Add(pages["recover"], recovery);
    auto* login = new CZizUvudizaLogin(wxRect(20, 20, 300, 200));
    login->m_strDestinationPage = "welcome.html";
    doc.Add(pages["login"], login);
    for (const auto& page : pages)
        doc.GeneratePage(nullptr, page.second, true, 0, folder, false);
    for (const char* name : {"welcome", "sent", "sorry"})
        WriteText(folder + "/" + name + ".html",
                  wxString::Format("<!doctype html><html><head><title>%s</title></head><body>%s</body></html>", name,
                                   wxString(name).Upper()));
}

class MemberMailsHosting : public ::testing::TestWithParam<const char*>
{
};
} // namespace

TEST_P(MemberMailsHosting, NoVisitorNamesTheHostPortOrSchemeOfAMailedLinkNorMakesACookieSecure)
{
    for (const char* account : {"www-data", "briselother"})
        ASSERT_NE(getpwnam(account), nullptr) << "the account " << account << " is needed (scripts/setup.sh)";
    testutil::CTempDir dir;
    const wxString generated = dir.File("generated");
    ASSERT_TRUE(wxFileName::Mkdir(generated, 0755, wxPATH_MKDIR_FULL));
    PublishMembersSite(generated);
    const int smtpPort = phpserver::FreePort();
    const wxString groups = dir.File("groups");
    std::string output;
    const int status = RunCommand("BRISEL_WEB_SERVER=" + std::string(GetParam()) + " BRISEL_HARNESS_GROUPS_FILE=" +
                                      Quoted(groups) + " /usr/bin/python3 " +
                                      Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/member_mails_site.py") + " " +
                                      Quoted(generated) + " " + std::to_string(smtpPort),
                                  output);
    const std::vector<wxString> left = testutil::RunningInGroups(testutil::ListedGroups(groups));
    EXPECT_TRUE(left.empty()) << "processes of the tool's servers still running: " << left.size();
    bool done = false;
    const size_t passed = testutil::CountToolChecks(output, done);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(done) << output;
    // Straight to the server: the session cookie and a remembered login's
    // cookies under two forwarded headers, then the sign-up's and the
    // recovery's mails under ten kinds of request each, every link
    // followed (Apache refuses the Host with markup: one check for each
    // mail; where a request names a port, or names none and another host
    // than the server's address, Apache's mails give no link: one check
    // of what they say for the link's two); through each of the
    // proxy's two ports: the cookies with and without the visitor's own
    // headers, an honest visitor's two mails and those of one with
    // forwarded headers of its own, every link followed, and those of one
    // with a foreign Host; the logs of both servers, the servers and the
    // proxy ended.
    EXPECT_GE(passed, std::string(GetParam()) == "nginx" ? 104u : 82u) << output;
}

INSTANTIATE_TEST_SUITE_P(Servers, MemberMailsHosting, testutil::HostingServers(), testutil::HostingServerName);
