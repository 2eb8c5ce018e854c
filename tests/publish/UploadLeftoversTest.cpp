// What uploads that did not end left on the server goes with the next
// publish, whole or of modified files only, on vsftpd, Pure-FTPd and
// ProFTPD: the files waiting in the upload folders (hidden and visible),
// and the parts that uploads once left beside the files they sent; a file
// of the owner's that only looks like one stays.
#include "common/FtpServers.h"

#include "PublishJobRun.h"

#include "core/Sha256.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace publishtest;
using ftpservers::CFtpServer;
using ftpservers::EFtpServerKind;
using ftpservers::SFtpServerOptions;

namespace
{
// The upload job's target: the server's account, its folder.
SJobTarget AccountTarget(const CFtpServer& server)
{
    SJobTarget target;
    target.m_port = server.Port();
    target.m_user = CFtpServer::User();
    target.m_password = CFtpServer::Password();
    target.m_remote = server.RemoteFolder();
    return target;
}
} // namespace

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
            const SJobTarget target = AccountTarget(server);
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

// The upload folder is closed to other users where the server lets it be
// (SITE CHMOD, or a umask that closes folders already); where it does not,
// the log says that a visitor may reach a file while it is sent.
TEST(UploadLeftovers, AnUploadFolderTheServerLeavesOpenIsToldInTheLog)
{
    const struct
    {
        EFtpServerKind kind;
        bool chmod;
        int folderUmask;
        bool told;
    } cases[] = {{EFtpServerKind::Vsftpd, true, 022, false},
                 {EFtpServerKind::ProFtpd, true, 022, false},
                 {EFtpServerKind::Vsftpd, false, 022, true},
                 {EFtpServerKind::PureFtpd, false, 077, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%s, SITE CHMOD %s, folder umask %03o", ftpservers::KindName(c.kind),
                                      c.chmod ? "on" : "off", c.folderUmask));
        SFtpServerOptions options;
        options.m_Kind = c.kind;
        options.m_AllowChmod = c.chmod;
        options.m_FolderUmask = c.kind == EFtpServerKind::PureFtpd ? c.folderUmask : -1;
        options.m_Umask = c.kind == EFtpServerKind::PureFtpd ? 022 : c.folderUmask;
        // Slow enough for the folder to be seen while the script waits in it.
        options.m_MaxUploadRate = 256 * 1024;
        CFtpServer server(options);
        ASSERT_TRUE(server.IsOk()) << server.Error();
        testutil::CTempDir site;
        WriteText(site.Path() + "/index.html", "<!doctype html><title>x</title>");
        WriteText(site.Path() + "/members/intern.php", "<?php echo 1;\n" + wxString('#', 400 * 1024));
        SJobRun run;
        const SJobTarget target = AccountTarget(server);
        // The folder's mode is read while the first file waits in it.
        mode_t mode = 0;
        RunPublishJob(run, site.Path(), target, false, nullptr, [&](wxPublishThread&) {
            struct stat info;
            if (mode == 0 && stat((server.Root() + "/.brisel-upload").fn_str(), &info) == 0)
                mode = info.st_mode & 0777;
        });
        ASSERT_TRUE(run.m_bFinished);
        EXPECT_EQ(run.m_recorder.m_strFailure, "") << run.Log();
        size_t told = 0;
        for (const wxString& line : run.m_recorder.m_arrStatus)
            told += line.StartsWith("The server did not let the folder") ? 1 : 0;
        EXPECT_EQ(told, c.told ? 1u : 0u) << run.Log();
        EXPECT_NE(mode, 0u);
        if (c.told)
            EXPECT_NE(mode & 0077, 0u) << std::oct << mode;
        else
            EXPECT_EQ(mode, 0700u) << std::oct << mode;
    }
}

// A server whose listings leave out names that begin with a dot still
// takes the upload folder a broken run left for one it may use: the files
// waiting there go, and no other form of names is taken.
TEST(UploadLeftovers, AnUploadFolderTheListingHidesIsNoRefusalOfItsName)
{
    SFtpServerOptions options;
    options.m_HiddenNames = "{.*}";
    CFtpServer server(options);
    ASSERT_TRUE(server.IsOk()) << server.Error();
    WriteText(server.Root() + "/.brisel-upload/5f3a9c1e0b2d-1-intern.php", "<?php $password = 'secret';");
    server.GiveToAccount();
    testutil::CTempDir site;
    WriteText(site.Path() + "/index.html", "<!doctype html><title>x</title>");
    WriteText(site.Path() + "/members/intern.php", "<?php echo 1;");
    const auto sent = TreeOf(site.Path());
    SJobRun run;
    const SJobTarget target = AccountTarget(server);
    RunPublishJob(run, site.Path(), target);
    ASSERT_TRUE(run.m_bFinished);
    EXPECT_EQ(run.m_recorder.m_strFailure, "") << run.Log() << server.Log();
    EXPECT_TRUE(run.HasStatus("Removed 1 file(s) that an earlier upload left unfinished.")) << run.Log();
    for (const wxString& line : run.m_recorder.m_arrStatus)
        EXPECT_FALSE(line.StartsWith("Files are sent under")) << line;
    EXPECT_EQ(TreeOf(server.Root()), sent) << run.Log();
    EXPECT_FALSE(wxDirExists(server.Root() + "/.brisel-upload"));
}
