// What uploads that did not end left on the server goes with the next
// publish, whole or of modified files only, on vsftpd, Pure-FTPd and
// ProFTPD: the files waiting in the upload folders (hidden and visible),
// and the parts that uploads once left beside the files they sent; a file
// of the owner's that only looks like one stays.
#include "common/FtpServers.h"

#include "PublishJobRun.h"

#include "core/Sha256.h"

#include <gtest/gtest.h>

using namespace publishtest;
using ftpservers::CFtpServer;
using ftpservers::EFtpServerKind;
using ftpservers::SFtpServerOptions;

TEST(UploadLeftovers, EveryPublishRemovesWhatBrokenUploadsLeftAndKeepsTheOwnersFiles)
{
    for (EFtpServerKind kind : {EFtpServerKind::Vsftpd, EFtpServerKind::PureFtpd, EFtpServerKind::ProFtpd})
    {
        for (bool modifiedOnly : {false, true})
        {
            SCOPED_TRACE(wxString::Format("%s, %s", ftpservers::KindName(kind), modifiedOnly ? "modified only" : "all"));
            SFtpServerOptions options;
            options.m_Kind = kind;
            CFtpServer server(options);
            ASSERT_TRUE(server.IsOk()) << server.Error();
            testutil::CTempDir site;
            MakeSite(site.Path());
            wxRemoveFile(site.Path() + "/.hidden/x");
            wxRmdir(site.Path() + "/.hidden");
            const auto sent = TreeOf(site.Path());
            // The site as published before, and what broken uploads left.
            MakeSite(server.Root());
            wxRemoveFile(server.Root() + "/.hidden/x");
            wxRmdir(server.Root() + "/.hidden");
            const char* const left[] = {".brisel-upload/5f3a9c1e0b2d-3-intern.php",
                                        ".brisel-upload/5f3a9c1e0b2d-0-old-index.html",
                                        "brisel-upload/77aa00bb11cc-1-logo.png",
                                        ".brisel-upload.index_html.part",
                                        "images/brisel-upload.logo_png.part",
                                        "images/thumbs/.brisel-replaced.photo_png.part",
                                        "js/.brisel-upload.menu_js.part"};
            for (const char* path : left)
                WriteText(server.Root() + "/" + path, "<?php $password = 'secret';");
            // The owner's own files that only look like those.
            const char* const owners[] = {"brisel-upload.txt", "images/brisel-upload-logo.png", "js/menu.js.part"};
            for (const char* path : owners)
                WriteText(server.Root() + "/" + path, "mine");
            server.GiveToAccount();
            // What the location holds, for the modified only publish: the
            // site as it is (nothing to send).
            CPublishRecord record;
            if (modifiedOnly)
            {
                for (const auto& [path, bytes] : sent)
                {
                    std::string digest;
                    int64_t size = 0;
                    ASSERT_TRUE(CSha256::OfFile(site.Path() + "/" + path, digest, &size));
                    record.Set(path, size, digest);
                }
            }

            SJobRun run;
            SJobTarget target;
            target.m_port = server.Port();
            target.m_user = CFtpServer::User();
            target.m_password = CFtpServer::Password();
            target.m_remote = server.RemoteFolder();
            RunPublishJob(run, site.Path(), target, modifiedOnly, &record);
            ASSERT_TRUE(run.m_bFinished);
            EXPECT_EQ(run.m_recorder.m_strFailure, "") << run.Log() << server.Log();
            EXPECT_TRUE(run.HasStatus("Removed 7 file(s) that an earlier upload left unfinished.")) << run.Log();
            auto expected = sent;
            for (const char* path : owners)
                expected[path] = {'m', 'i', 'n', 'e'};
            EXPECT_EQ(TreeOf(server.Root()), expected) << run.Log();
            EXPECT_FALSE(wxDirExists(server.Root() + "/.brisel-upload"));
            EXPECT_FALSE(wxDirExists(server.Root() + "/brisel-upload"));
            if (modifiedOnly)
            {
                EXPECT_TRUE(run.HasStatus("Changed files sent: 0 of 4.")) << run.Log();
            }
        }
    }
}
