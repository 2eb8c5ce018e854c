// What a processor form keeps of visitors' posts, on the servers users
// publish to: two sites of one account under one parent folder each keep
// their own posts, a second local account can neither read (where PHP runs
// as the sites' owner) nor replace or redirect them, Chromium sends the form
// to the server on its own port and through a proxy that ends TLS (behind
// which the server, reachable by the proxy alone, restores each visitor's
// address, so that the rate limit and the CSV see visitors and none names
// another, the session cookie is Secure and an upload's mailed link names
// the proxy's scheme), and posts from other origins are refused with an
// error status; a server set up behind no proxy takes nothing from
// forwarded headers, and no visitor names the host of an upload's mailed
// link (a foreign Host on a default virtual host neither); a second
// account that locks a data file has posts refused, not held, while the
// form's page answers; a data file named by its full path leaves its
// folder as it was, a hostile field leaves the data files valid PHP, the
// upload folder takes no other account's files, server rules put into the
// data and upload folders are removed at the next post (links to the
// owner's files, pipes swapped in while posts come at once and folders of
// their names too; form-data open to every account is refused), counts of
// the rate limit that cannot be kept refuse the post, and a site published
// into a folder of another site serves nothing of its posts there
// (tests/tools/form_posts_site.py).
#include "TestPaths.h"
#include "common/HarnessGroups.h"
#include "common/PhpServer.h"
#include "common/ToolChecks.h"
#include "tests/objects/form/ProcessorTestSite.h"

#include <gtest/gtest.h>

#include <pwd.h>

using namespace processortest;

namespace
{
// The contact pages: their posts go to a CSV file and the rate limit's
// counts, and nowhere else (no mail, no database); kontakt.php takes 100
// posts an hour from an address, begrenzt.php 5. absolut.php keeps its
// posts without a rate limit in absolut.csv, which the tool names by a full
// path of its own; hochladen.php stores a PDF file in files/uploads beside
// the page, and melden.php does too and mails its link to the owner through
// the SMTP server on smtpPort.
void PublishContactSite(const wxString& folder, int smtpPort)
{
    CBriselDoc doc;
    // No site address: an upload's link names the address the post came to.
    doc.m_strSiteURL.clear();
    for (const char* name : {"kontakt", "begrenzt", "absolut", "hochladen", "melden"})
    {
        const wxString pageName = name;
        SProcessorPage page(doc, name, doc.m_arrPageItems.size() + 1);
        page.AddChild(new CWebEditbox(page.NextRect()), "name")->m_name = "name";
        page.AddChild(new CWebEditbox(page.NextRect()), "email")->m_name = "email";
        page.AddChild(new CWebTextArea(page.NextRect(60)), "message")->m_fieldName = "message";
        const bool uploads = pageName == "hochladen" || pageName == "melden";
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
        f.m_nRateLimit = pageName == "kontakt" ? 100 : pageName == "begrenzt" ? 5 : 0;
        f.m_bUploadToFolder = uploads;
        f.m_strUploadFolder = "files/uploads";
        if (pageName == "melden")
        {
            f.m_strMailTo = "owner@example.com";
            f.m_nMailEngine = 4;
            f.m_strSMTPHost = "127.0.0.1";
            f.m_strSMTPPort = wxString::Format("%d", smtpPort);
            f.m_nSMTPSecure = 2;
        }
        doc.GeneratePage(nullptr, page.item, true, 0, folder, false);
    }
    WriteText(folder + "/success.html",
              "<!doctype html><html><head><title>Thanks</title></head><body>SUCCESS</body></html>");
    WriteText(folder + "/error.html",
              "<!doctype html><html><head><title>Error</title></head><body>ERRORPAGE ##error##</body></html>");
}

class FormPostsHosting : public ::testing::TestWithParam<const char*>
{
};
} // namespace

TEST_P(FormPostsHosting, EachSiteKeepsItsPostsFromOtherAccountsAndOtherOrigins)
{
    for (const char* account : {"briselftp", "briselother", "www-data"})
        ASSERT_NE(getpwnam(account), nullptr) << "the account " << account << " is needed (scripts/setup.sh)";
    testutil::CTempDir dir;
    const wxString generated = dir.File("generated");
    ASSERT_TRUE(wxFileName::Mkdir(generated, 0755, wxPATH_MKDIR_FULL));
    const int smtpPort = phpserver::FreePort();
    PublishContactSite(generated, smtpPort);
    const wxString groups = dir.File("groups");
    std::string output;
    const int status = RunCommand("BRISEL_WEB_SERVER=" + std::string(GetParam()) +
                                      " BRISEL_HARNESS_GROUPS_FILE=" + Quoted(groups) + " /usr/bin/python3 " +
                                      Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/form_posts_site.py") + " " +
                                      Quoted(generated) + " " + std::to_string(smtpPort),
                                  output);
    const std::vector<wxString> left = testutil::RunningInGroups(testutil::ListedGroups(groups));
    EXPECT_TRUE(left.empty()) << "processes of the tool's servers still running: " << left.size();
    bool done = false;
    const size_t passed = testutil::CountToolChecks(output, done);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(done) << output;
    // Per way of running PHP: posts sent at once to a new site, the posts
    // kept apart, the folder's modes, Chromium, five foreign origins, the
    // own origin and a post without a token, Chromium and two foreign
    // origins through each port of the proxy, the data file named by its
    // full path, the hostile field, the uploads (an old upload folder
    // cleaned at a post with and without a file), the second account's
    // tries and what the log says of them, the owner's removal where PHP
    // runs as www-data, the site inside another site, and the logs; through
    // the proxy the cookie, the visitors' addresses and the upload's link on
    // each port and one visitor's limit; where PHP runs as www-data the
    // posts while a data file is held; the rules planted by another site's
    // PHP and by another account where PHP runs as www-data; nginx runs PHP
    // both ways. Per way of running PHP too: the forwarded headers and
    // foreign Host of a server behind no proxy (the mails at the SMTP sink),
    // X-Forwarded-For naming addresses there and through the proxy, the
    // second account's try to reach the server behind the proxy, the
    // upload's mailed link through each port of the proxy with a foreign
    // Host and the visitor's own forwarded headers, and the rate limit's
    // counts on a full disk and unopenable; where PHP runs as www-data the
    // link to the member file, the pipe swapped in during posts sent at once
    // and the folders named .htaccess.
    EXPECT_GE(passed, std::string(GetParam()) == "nginx" ? 191u : 107u) << output;
}

INSTANTIATE_TEST_SUITE_P(Servers, FormPostsHosting, testutil::HostingServers(), testutil::HostingServerName);
