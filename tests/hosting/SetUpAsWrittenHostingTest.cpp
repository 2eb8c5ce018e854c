// The set-ups the README and the publish log give, followed word for word
// on the servers users publish to (Apache with mod_php in its three
// override settings, nginx with PHP-FPM, PHP running as www-data), straight
// and behind a proxy that ends TLS (tests/tools/set_up_site.py, the mails
// read at its SMTP sink):
// - every link mailed (an upload's to the owner, a sign-up's activation, a
//   recovery's reset) leads to the page where it is followed as it
//   stands, with and without the site's address in the project; where the
//   server cannot tell an address that leads to it (Apache on a port of its
//   own, nginx on a Unix socket behind the proxy with `server_name _`, a
//   server behind the proxy on an address of its own network), the mail
//   gives no link and says so, and the server's log names the page;
// - the folders made by the FTP account as the publish log says (the
//   site's data folder beside its root, the upload folder, member-data and
//   its member file, mode 1775 and 660 with the web server's group) keep
//   posts, uploads and members, and the owner's "clear" works in them; the
//   nginx socket set up as the README says admits the proxy alone; the
//   PHP of another site (as www-data) can move the owner's member file
//   neither into rules nor out of its folder, and where the folders lack
//   the sticky bit (as earlier texts had them), the member file it moved
//   or linked into rules of the data folder or member-data is removed
//   before a post or a member page, and serves nothing;
// - with the rules files of the owner's own that the publish log's note
//   names, the member file that another site's PHP links under every rules
//   name in every folder the server writes, rules written into it, makes
//   the server show neither the member file nor the posts, and its links in
//   the place of PHP's own files beside it lose no member;
// - a request whose Host names no port and another host than the server's
//   address gets mails without links on Apache, and through the proxy no
//   link that leads elsewhere than its page.
// The publish log warns of every page that mails links while the project
// names no site address.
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
#include "tests/publish/PublishTestHelpers.h"

#include "core/ModalDialog.h"
#include "publish/PublishDialogsHandOff.h"
#include "publish/PublishDlg.h"
#include "publish/PublishLocation.h"

#include <gtest/gtest.h>

#include <pwd.h>

#include <map>

using namespace processortest;

namespace
{
// The pages of a site at siteURL (empty: a new project's example address):
// melden.php keeps what visitors send in melden.csv and stores a PDF file
// in files/uploads, mailing its link to the owner through the SMTP server
// on smtpPort; kontakt.php keeps posts in kontakt.csv with 100 an hour
// from an address; signup.php (e-mail verification, on to welcome.html),
// recover.php (from club@site.test, on to sent.html or sorry.html) and
// login.php (on to welcome.html) share the flat file ./usersdb.php.
void PublishMailingSite(const wxString& folder, const wxString& siteURL, int smtpPort)
{
    CBriselDoc doc;
    if (!siteURL.empty())
        doc.m_strSiteURL = siteURL;
    for (const char* name : {"melden", "kontakt"})
    {
        const wxString pageName = name;
        SProcessorPage page(doc, name, doc.m_arrPageItems.size() + 1);
        page.AddChild(new CWebEditbox(page.NextRect()), "name")->m_name = "name";
        page.AddChild(new CWebEditbox(page.NextRect()), "email")->m_name = "email";
        page.AddChild(new CWebTextArea(page.NextRect(60)), "message")->m_fieldName = "message";
        const bool uploads = pageName == "melden";
        if (uploads)
        {
            CWebFileUpload* upload = page.AddChild(new CWebFileUpload(page.NextRect()), "attachment");
            upload->m_fieldName = "attachment";
            upload->m_extensions.Add("pdf");
        }
        page.AddChild(new CWebButton(page.NextRect(30), CWebButton::PushButton), "submit");
        CWebForm& f = *page.form;
        f.m_strMailTo.clear();
        f.m_strEncodingType = uploads ? "multipart/form-data" : "application/x-www-form-urlencoded";
        f.m_strSuccessPage = "success.html";
        f.m_strErrorPage = "error.html";
        f.m_bCSV = true;
        f.m_strCSVFileName = pageName + ".csv";
        f.m_nRateLimit = uploads ? 0 : 100;
        f.m_bUploadToFolder = uploads;
        f.m_strUploadFolder = "files/uploads";
        if (uploads)
        {
            f.m_strMailTo = "owner@example.com";
            f.m_nMailEngine = 4;
            f.m_strSMTPHost = "127.0.0.1";
            f.m_strSMTPPort = wxString::Format("%d", smtpPort);
            f.m_nSMTPSecure = 2;
        }
        doc.GeneratePage(nullptr, page.item, true, 0, folder, false);
    }
    std::map<wxString, CBriselPageItem*> pages;
    for (const char* name : {"signup", "recover", "login"})
    {
        CBriselPageItem* item = gentest::AddNode(doc, nullptr, name, doc.m_arrPageItems.size() + 1);
        item->m_Page.m_strExtension = "php";
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strTitle = name;
        pages[name] = item;
    }
    CZizUvudizaSignup* signup = membershipsite::NewSignup(CZizUvudizaSignup::ActivationEmail, "welcome.html");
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
    for (const char* name : {"welcome", "sent", "sorry", "success"})
        WriteText(folder + "/" + name + ".html",
                  wxString::Format("<!doctype html><html><head><title>%s</title></head><body>%s</body></html>", name,
                                   wxString(name).Upper()));
    WriteText(folder + "/error.html",
              "<!doctype html><html><head><title>Error</title></head><body>ERRORPAGE ##error##</body></html>");
}

// Runs tools/set_up_site.py in mode on the server of the test's case; the
// checks that passed.
size_t RunSetUpTool(const std::string& mode, const std::string& server, const std::vector<std::string>& arguments)
{
    testutil::CTempDir dir;
    const wxString groups = dir.File("groups");
    // The publish log's note on a folder the server writes, which the tool
    // follows as the owner does.
    const wxString note = dir.File("note.txt");
    WriteText(note, ServerWrittenFolderNote("signup", "the folder 'member-data'"));
    std::string command = "BRISEL_WEB_SERVER=" + server + " BRISEL_HARNESS_GROUPS_FILE=" + Quoted(groups) +
                          " BRISEL_FOLDER_NOTE=" + Quoted(note) +
                          " /usr/bin/python3 " + Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/set_up_site.py") + " " + mode;
    for (const std::string& argument : arguments)
        command += " " + Quoted(wxString::FromUTF8(argument));
    std::string output;
    const int status = RunCommand(command, output);
    const std::vector<wxString> left = testutil::RunningInGroups(testutil::ListedGroups(groups));
    EXPECT_TRUE(left.empty()) << "processes of the tool's servers still running: " << left.size();
    bool done = false;
    const size_t passed = testutil::CountToolChecks(output, done);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(done) << output;
    return passed;
}

void NeedAccounts()
{
    for (const char* account : {"briselftp", "briselother", "www-data", "nobody"})
        ASSERT_NE(getpwnam(account), nullptr) << "the account " << account << " is needed (scripts/setup.sh)";
}

class SetUpAsWrittenHosting : public ::testing::TestWithParam<const char*>
{
};
} // namespace

TEST_P(SetUpAsWrittenHosting, MailedLinksLeadToTheirPagesOrAreLeftOutAndTold)
{
    NeedAccounts();
    testutil::CTempDir dir;
    // One site with a new project's example address at the root, one that
    // names its address as the server straight reaches it ("straight"),
    // and one that names it as the proxy in front of the server does
    // ("proxied"), both in folders of the root.
    const int smtpPort = phpserver::FreePort();
    const int straightPort = phpserver::FreePort();
    const int proxyPort = phpserver::FreePort();
    const wxString generated = dir.File("generated");
    for (const wxString& folder : {generated, generated + "/straight", generated + "/proxied"})
        ASSERT_TRUE(wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL));
    PublishMailingSite(generated, wxString(), smtpPort);
    PublishMailingSite(generated + "/straight", wxString::Format("http://127.0.0.1:%d/straight/", straightPort),
                       smtpPort);
    PublishMailingSite(generated + "/proxied", wxString::Format("https://127.0.0.1:%d/proxied/", proxyPort),
                       smtpPort);
    const size_t passed = RunSetUpTool("links", GetParam(),
                                       {generated.utf8_string(), std::to_string(smtpPort),
                                        std::to_string(straightPort), std::to_string(proxyPort)});
    // Straight to the server, and behind the proxy on each of the two ways
    // to set it up (through both of the proxy's ports), the upload's, the
    // activation's and the reset's mails of the site without an address
    // (each link followed, or its absence told in the mail and the log:
    // two checks each) and of the one with it (each link followed); the
    // logs and the ending of every server; with Host headers that name no
    // port, straight (each mail without a link on Apache, and the log
    // telling it) and through the proxy.
    EXPECT_GE(passed, std::string(GetParam()) == "nginx" ? 33u : 37u);
}

TEST_P(SetUpAsWrittenHosting, FoldersMadeAsThePublishLogSaysKeepPostsAndNoOtherSiteMovesTheMemberFileIntoRules)
{
    NeedAccounts();
    testutil::CTempDir dir;
    const int smtpPort = phpserver::FreePort();
    const wxString generated = dir.File("generated");
    ASSERT_TRUE(wxFileName::Mkdir(generated, 0755, wxPATH_MKDIR_FULL));
    PublishMailingSite(generated, wxString(), smtpPort);
    const size_t passed = RunSetUpTool("folders", GetParam(), {generated.utf8_string(), std::to_string(smtpPort)});
    // A post, an upload, a sign-up and a login straight, again after
    // another site's moves were tried, and through the proxy; the owner's
    // clear twice; who opens the socket; the moves refused; in the layout
    // without the sticky bit, a post and, for the data folder and
    // member-data each, the member file moved there and linked there, what
    // the log says and what the server serves then; with form-data inside
    // the site, straight and through the proxy, the member file linked
    // under every rules name (the owner's names refused, nothing served,
    // the log telling it) and in the place of PHP's files beside it (every
    // member kept, the log telling it); the logs and the ending of every
    // server.
    EXPECT_GE(passed, 41u);
}

INSTANTIATE_TEST_SUITE_P(Servers, SetUpAsWrittenHosting, testutil::HostingServers(), testutil::HostingServerName);

// The publish log warns of each page that mails links while the project
// names no address of its own (a new project's example address, or
// none), and of none once it does: an upload's link, a sign-up's
// activation, a recovery's reset; a sign-up that mails no link is no
// such page.
TEST(MailedLinksWarning, ThePublishLogNamesEveryPageThatMailsLinksWithoutTheSitesAddress)
{
    const struct
    {
        const char* site;
        bool named; // the site's own address
    } cases[] = {{"", false}, {"http://www.example.com/", false}, {"https://shop.brisel.org/", true}};
    for (const auto& c : cases)
    {
        const char* const site = c.site;
        publishtest::CPublishEnvironment environment;
        testutil::CTempDir folders;
        CArrayPublishLocation locations;
        CPublishLocation local;
        local.m_Name = "Local";
        local.m_Folder = folders.Path() + "/site";
        locations.Add(local);
        ASSERT_TRUE(StorePublishLocations(locations, CArrayPublishLocation(), environment.Store()));
        wxString shown;
        const ModalDialogRunner previous = SetModalDialogRunner(publishtest::PublishWholeSite(shown));

        CBriselDoc doc;
        doc.OnNewDocument();
        doc.m_strSiteURL = site;
        SProcessorPage order(doc, "order", 50);
        order.form->m_bUploadToFolder = true;
        order.form->m_strUploadFolder = "files/uploads";
        SProcessorPage plain(doc, "plain", 51);
        CBriselPageItem* join = gentest::AddNode(doc, nullptr, "join", 52);
        join->m_Page.m_strExtension = "php";
        doc.Add(join, membershipsite::NewSignup(CZizUvudizaSignup::ActivationEmail, "welcome.html"));
        CBriselPageItem* open = gentest::AddNode(doc, nullptr, "open", 53);
        open->m_Page.m_strExtension = "php";
        doc.Add(open, membershipsite::NewSignup(CZizUvudizaSignup::ActivationAutomatic, "welcome.html"));
        CBriselPageItem* lost = gentest::AddNode(doc, nullptr, "lost", 54);
        lost->m_Page.m_strExtension = "php";
        doc.Add(lost, new CZizUvudizaPasswordRecovery(wxRect(20, 20, 300, 120)));
        const wxString generated = folders.Path() + "/generated";
        publishtest::MakeSite(generated);
        CPublishDialogsHandOff handOff;
        CPublishChoice choice;
        choice.m_strLocationName = "Local";
        ASSERT_TRUE(handOff.ChoosePublishTarget(doc, choice));
        EXPECT_TRUE(handOff.PublishFolder(doc, choice, generated, wxString()));
        SetModalDialogRunner(previous);
        doc.DeleteContents();

        std::map<wxString, wxString> warned;
        for (const wxString& line : wxSplit(shown, '\n'))
        {
            const int at = line.Find("mails the ");
            if (line.StartsWith("Warning (page '") && at != wxNOT_FOUND)
                warned[line.AfterFirst('\'').BeforeFirst('\'')] = line;
        }
        if (c.named)
        {
            EXPECT_TRUE(warned.empty()) << site << ": " << shown.utf8_string();
            continue;
        }
        EXPECT_EQ(warned.size(), 3u) << site << ": " << shown.utf8_string();
        EXPECT_TRUE(warned["order"].Contains("'Form1' mails the link of each file visitors upload, but the project "
                                             "names no address of the site"))
            << warned["order"].utf8_string();
        EXPECT_TRUE(warned["join"].Contains("mails the activation link, but")) << warned["join"].utf8_string();
        EXPECT_TRUE(warned["lost"].Contains("mails the link to set a new password, but")) << warned["lost"].utf8_string();
        for (const auto& line : warned)
            EXPECT_TRUE(line.second.Contains("on Apache for a request whose Host names no port and no host the "
                                             "server is set up with"))
                << line.second.utf8_string();
        for (const auto& line : warned)
            EXPECT_TRUE(line.second.EndsWith("the mail leaves the link out and the server's log says so. Enter the "
                                             "site's address (the URL of the Site Map dialog) and publish again."))
                << line.second.utf8_string();
        EXPECT_EQ(warned.count("open"), 0u) << "a sign-up active at once mails no link";
        EXPECT_EQ(warned.count("plain"), 0u) << "a form without uploads mails no link";
    }
}
