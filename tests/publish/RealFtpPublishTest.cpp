// Publishing to the FTP servers of shared hosting (vsftpd and Pure-FTPd,
// started from their own configuration on 127.0.0.1) as a user does: the
// upload job of the publish run, logging in as a local account that owns
// what it uploads.
#include "common/FtpServers.h"

#include "PublishJobRun.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace publishtest;
using ftpservers::CFtpServer;
using ftpservers::EFtpServerKind;
using ftpservers::SFtpServerOptions;

namespace
{
SJobTarget TargetOf(const CFtpServer& server, const wxString& below = wxString(), bool passive = true)
{
    SJobTarget target;
    target.m_port = server.Port();
    target.m_user = CFtpServer::User();
    target.m_password = CFtpServer::Password();
    target.m_remote = below.empty() ? server.RemoteFolder() : server.RemoteFolder() + "/" + below;
    target.m_passive = passive;
    return target;
}

SFtpServerOptions Of(EFtpServerKind kind)
{
    SFtpServerOptions options;
    options.m_Kind = kind;
    return options;
}

const EFtpServerKind kKinds[] = {EFtpServerKind::Vsftpd, EFtpServerKind::PureFtpd};
} // namespace

TEST(RealFtpPublish, TheSiteArrivesByteForByteInPassiveAndActiveModeOwnedByTheAccount)
{
    for (EFtpServerKind kind : kKinds)
    {
        for (bool passive : {true, false})
        {
            SCOPED_TRACE(wxString::Format("%s, %s", ftpservers::KindName(kind), passive ? "passive" : "active"));
            CFtpServer server(Of(kind));
            ASSERT_TRUE(server.IsOk()) << server.Error();
            testutil::CTempDir site;
            MakeSite(site.Path(), 100000);
            auto expected = TreeOf(site.Path());
            expected.erase(".hidden/x");
            SJobRun run;
            RunPublishJob(run, site.Path(), TargetOf(server, wxString(), passive));
            ASSERT_TRUE(run.m_bFinished);
            EXPECT_EQ(run.m_recorder.m_strFailure, "") << run.Log() << server.Log();
            EXPECT_EQ(TreeOf(server.Root()), expected) << run.Log();
            struct stat info;
            ASSERT_EQ(stat((server.Root() + "/images/thumbs/photo.png").fn_str(), &info), 0);
            EXPECT_EQ(info.st_uid, CFtpServer::AccountUid());
        }
    }
}
