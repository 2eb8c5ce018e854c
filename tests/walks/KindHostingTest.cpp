// The every-kind site on the servers users publish to: published once, with
// its objects also on a page two folders down, uploaded by the program's own
// FTP upload to vsftpd and to Pure-FTPd as the FTP account, in active and
// passive mode, arriving byte for byte; the uploads are served in turn by
// Apache with mod_php (AllowOverride All, None and a limited set) and by
// nginx with PHP-FPM, each running PHP as www-data
// (tests/tools/hosting_pages.py): every page answers 200 (a guarded page
// refuses a stranger as under `php -S`) and no PHP warning or notice, nor a
// rule the server refuses, reaches any of their logs.
#include "KindMatrixSite.h"

#include "common/FtpServers.h"
#include "common/ToolChecks.h"
#include "model/SiteAddresses.h"
#include "tests/objects/form/ProcessorTestSite.h"
#include "tests/publish/PublishJobRun.h"

#include <pwd.h>

#include <filesystem>
#include <map>
#include <vector>

using namespace kindmatrix;

namespace
{
void ListPages(CBriselDoc& doc, const std::vector<CBriselPageItem*>& items, wxString& list)
{
    for (CBriselPageItem* item : items)
    {
        if (item->IsPage() && !item->m_Page.m_bDoNotPublish && !item->IsExternalFile())
            list << GetSitePath(doc, item, false) << "\n";
        ListPages(doc, item->m_arrChildren, list);
    }
}
} // namespace

class KindHosting : public KindMatrixSite
{
};

TEST_F(KindHosting, EveryKindsPagesAnswerOnApacheAndNginxRunningAsAnotherUser)
{
    ASSERT_NE(getpwnam("briselftp"), nullptr) << "the account briselftp is needed (scripts/setup.sh)";
    MakeSite(0, true);
    ASSERT_FALSE(HasFatalFailure());
    CBriselPageItem* folder = NewFolder("info", nullptr);
    CBriselPageItem* inner = NewFolder("more", folder);
    ASSERT_TRUE(folder && inner);
    CBriselPageItem* deep = NewPage("deep", inner, m_item->m_Page.m_sizePage.y);
    ASSERT_NE(deep, nullptr);
    CopyAllInto(m_item, deep);
    m_frame->OpenPage(m_item);
    FlushIdle();

    testutil::CTempDir published;
    const wxString generated = published.File("site");
    Publish(*m_project, generated);
    ASSERT_FALSE(HasFatalFailure());
    // What each server must hold afterwards, read before the run cleans up.
    std::map<wxString, std::vector<unsigned char>> expected;
    for (const wxString& file : ScanPublishFolder(generated).m_Files)
        expected[RelativePublishPath(file, generated)] = testutil::FileBytes(file);
    ASSERT_GT(expected.size(), 100u);
    wxString pages;
    ListPages(*m_project, m_project->m_arrPageItems, pages);
    ASSERT_TRUE(pages.Contains("info/more/deep.php")) << pages;
    processortest::WriteText(published.File("pages.txt"), pages);

    // Each FTP server takes the site in passive and in active mode; the
    // upload of each is served by two of the web servers.
    const struct
    {
        ftpservers::EFtpServerKind kind;
        const char* servers;
    } uploads[] = {{ftpservers::EFtpServerKind::Vsftpd, "apache-all apache-limited"},
                   {ftpservers::EFtpServerKind::PureFtpd, "apache-none nginx"}};
    for (const auto& upload : uploads)
    {
        SCOPED_TRACE(ftpservers::KindName(upload.kind));
        ftpservers::SFtpServerOptions options;
        options.m_Kind = upload.kind;
        ftpservers::CFtpServer ftp(options);
        ASSERT_TRUE(ftp.IsOk()) << ftp.Error().utf8_string();
        for (bool passive : {false, true})
        {
            publishtest::SJobRun run;
            publishtest::SJobTarget target;
            target.m_port = ftp.Port();
            target.m_user = ftpservers::CFtpServer::User();
            target.m_password = ftpservers::CFtpServer::Password();
            target.m_remote = ftp.RemoteFolder() + (passive ? "/passive" : "/active");
            target.m_passive = passive;
            // The run removes what it sent from the local folder: each run
            // sends a copy.
            const wxString copy = published.File(passive ? "passive" : "active") + "-" +
                                  ftpservers::KindName(upload.kind);
            std::error_code error;
            std::filesystem::copy(generated.utf8_string(), copy.utf8_string(),
                                  std::filesystem::copy_options::recursive, error);
            ASSERT_FALSE(error) << error.message();
            publishtest::RunPublishJob(run, copy, target);
            ASSERT_TRUE(run.m_bFinished && run.m_recorder.m_strFailure.empty())
                << (passive ? "passive: " : "active: ") << run.Log().utf8_string() << ftp.Log().utf8_string();
            const auto arrived = publishtest::TreeOf(target.m_remote);
            EXPECT_EQ(arrived.size(), expected.size()) << (passive ? "passive" : "active");
            EXPECT_TRUE(arrived == expected) << (passive ? "passive" : "active") << ": the files differ";
        }
        ftp.Stop();
        // The passive upload is served; the active one was compared.
        const wxString site = ftp.Root() + "/passive";
        std::string output;
        const int status = processortest::RunCommand(
            "/usr/bin/python3 " + processortest::Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/hosting_pages.py") +
                " " + processortest::Quoted(site) + " " + processortest::Quoted(published.File("pages.txt")) +
                " php " + upload.servers,
            output);
        bool done = false;
        const size_t passed = testutil::CountToolChecks(output, done);
        EXPECT_EQ(status, 0) << output;
        EXPECT_TRUE(done) << output;
        EXPECT_EQ(passed, 3u * 3u) << output;
    }
}
