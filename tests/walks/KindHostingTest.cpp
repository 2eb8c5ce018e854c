// The every-kind site on the servers users publish to: published once, with
// its objects also on a page two folders down, uploaded by the program's own
// FTP upload to vsftpd as the FTP account, and its upload folder served in
// turn by Apache with mod_php (AllowOverride All, None and a
// limited set) and by nginx with PHP-FPM, each running PHP as www-data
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
    ftpservers::CFtpServer ftp;
    ASSERT_TRUE(ftp.IsOk()) << ftp.Error().utf8_string();
    publishtest::SJobRun run;
    publishtest::SJobTarget target;
    target.m_port = ftp.Port();
    target.m_user = ftpservers::CFtpServer::User();
    target.m_password = ftpservers::CFtpServer::Password();
    target.m_remote = ftp.RemoteFolder();
    publishtest::RunPublishJob(run, generated, target);
    ASSERT_TRUE(run.m_bFinished && run.m_recorder.m_strFailure.empty())
        << run.Log().utf8_string() << ftp.Log().utf8_string();
    ftp.Stop();
    const wxString site = ftp.Root();
    wxString pages;
    ListPages(*m_project, m_project->m_arrPageItems, pages);
    ASSERT_TRUE(pages.Contains("info/more/deep.php")) << pages;
    processortest::WriteText(published.File("pages.txt"), pages);
    std::string output;
    const int status = processortest::RunCommand(
        "/usr/bin/python3 " + processortest::Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/hosting_pages.py") + " " +
            processortest::Quoted(site) + " " + processortest::Quoted(published.File("pages.txt")) +
            " php apache-all apache-none apache-limited nginx",
        output);
    bool done = false;
    const size_t passed = testutil::CountToolChecks(output, done);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(done) << output;
    EXPECT_EQ(passed, 5u * 3u) << output;
}
