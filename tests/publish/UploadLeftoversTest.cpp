// What uploads that did not end left on the server goes with the next
// publish, whole or of modified files only, on vsftpd, Pure-FTPd and
// ProFTPD: the files waiting in the upload folders (hidden and visible),
// and the parts that uploads once left beside the files they sent; a file
// of the owner's that only looks like one stays.
#include "common/FtpServers.h"

#include "PublishJobRun.h"

#include "core/Sha256.h"

#include <gtest/gtest.h>

#include <wx/dir.h>

#include <sys/stat.h>

#include <set>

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
            const SJobTarget target = AccountTarget(server);
            RunPublishJob(run, site.Path(), target, modifiedOnly, &record);
            ASSERT_TRUE(run.m_bFinished);
            EXPECT_EQ(run.m_recorder.m_strFailure, "") << run.Log() << server.Log();
            EXPECT_TRUE(run.HasStatus("Removed 7 file(s) that an earlier upload left unfinished.")) << run.Log();
            auto expected = sent;
            for (const char* path : owners)
                expected[path] = {'m', 'i', 'n', 'e'};
            EXPECT_EQ(TreeOf(server.Root()), expected) << run.Log();
            wxString folder;
            EXPECT_FALSE(wxDir(server.Root()).GetFirst(&folder, "*brisel-upload*", wxDIR_DIRS | wxDIR_HIDDEN))
                << folder;
            if (modifiedOnly)
            {
                EXPECT_TRUE(run.HasStatus("Changed files sent: 0 of 4.")) << run.Log();
            }
        }
    }
}

// The upload folder is closed to other users where the server lets it be
// (SITE CHMOD, or a umask that closes folders already), from before the
// first file waits in it; where it does not, no file waits in it, and the
// log and the run's result say that the files went under their own names.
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
        // Slow enough for a file to be seen while it waits.
        options.m_MaxUploadRate = 256 * 1024;
        CFtpServer server(options);
        ASSERT_TRUE(server.IsOk()) << server.Error();
        testutil::CTempDir site;
        WriteText(site.Path() + "/index.html", "<!doctype html><title>x</title>");
        WriteText(site.Path() + "/members/intern.php", "<?php echo 1;\n" + wxString('#', 400 * 1024));
        const auto sent = TreeOf(site.Path());
        SJobRun run;
        const SJobTarget target = AccountTarget(server);
        // The modes of the upload folders in which a file waits: a file
        // waits there only after the folder was closed.
        std::set<mode_t> modes;
        RunPublishJob(run, site.Path(), target, false, nullptr, [&](wxPublishThread&) {
            wxDir root(server.Root());
            wxString name;
            for (bool more = root.GetFirst(&name, "*brisel-upload*", wxDIR_DIRS | wxDIR_HIDDEN); more;
                 more = root.GetNext(&name))
            {
                const wxString folder = server.Root() + "/" + name;
                wxDir waiting(folder);
                wxString file;
                struct stat info;
                if (waiting.IsOpened() && waiting.GetFirst(&file, wxString(), wxDIR_FILES | wxDIR_HIDDEN) &&
                    stat(folder.fn_str(), &info) == 0)
                    modes.insert(info.st_mode & 0777);
            }
        });
        ASSERT_TRUE(run.m_bFinished);
        EXPECT_EQ(run.m_recorder.m_strFailure, "") << run.Log();
        size_t told = 0;
        for (const wxString& line : run.m_recorder.m_arrStatus)
            told += line.StartsWith("The server did not let the folder") ? 1 : 0;
        EXPECT_EQ(told, c.told ? 1u : 0u) << run.Log();
        const wxString warning = "Published, but the server left the upload folder open: files were sent under their "
                                 "own names.";
        EXPECT_EQ(run.m_warnings.Index(warning) != wxNOT_FOUND, c.told) << wxJoin(run.m_warnings, '\n');
        EXPECT_EQ(modes, c.told ? std::set<mode_t>() : std::set<mode_t>{0700}) << run.Log();
        EXPECT_EQ(TreeOf(server.Root()), sent) << run.Log();
    }
}

// A server whose listings leave out names that begin with a dot still
// loses the upload folder a broken run left, with the files waiting there,
// and no other form of names is taken for the hidden one.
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
    wxString folder;
    EXPECT_FALSE(wxDir(server.Root()).GetFirst(&folder, "*brisel-upload*", wxDIR_DIRS | wxDIR_HIDDEN)) << folder;
}

// What a publish that did not end left short of the site: a file that
// stepped aside for its new copy on a server that renames onto no existing
// file (ProFTPD's AllowOverwrite off), where the run stopped before the new
// copy took its place, comes back; and "modified only" sends again every
// file of its record that the server does not hold, although it did not
// change.
TEST(UploadLeftovers, WhatABrokenPublishLeftMissingIsBackAfterTheNextModifiedOnlyPublish)
{
    const struct
    {
        const char* name;
        EFtpServerKind kind;
        bool stoppedBetweenRenames; // else the file was removed on the server
        const char* missing;
        const char* told;
    } cases[] = {
        {"a run stopped between the renames", EFtpServerKind::ProFtpd, true, "index.html",
         "Put back 1 file(s) that an earlier upload had set aside."},
        {"a file removed on the server", EFtpServerKind::ProFtpd, false, "images/thumbs/photo.png",
         "Unchanged files that the server no longer holds, sent again: 1."},
        {"a file removed on the server", EFtpServerKind::Vsftpd, false, "js/menu.js",
         "Unchanged files that the server no longer holds, sent again: 1."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%s, %s", ftpservers::KindName(c.kind), c.name));
        testutil::CTempDir work;
        chmod(work.Path().fn_str(), 0755);
        const wxString root = work.File("www");
        ASSERT_TRUE(wxFileName::Mkdir(root, 0755));
        ASSERT_TRUE(CFtpServer::GiveTreeToAccount(root));
        testutil::CTempDir site;
        // The generated site, written again before each publish (the job
        // removes what it sent).
        const auto generate = [&] {
            MakeSite(site.Path());
            wxRemoveFile(site.Path() + "/.hidden/x");
            wxRmdir(site.Path() + "/.hidden");
        };
        generate();
        const auto sent = TreeOf(site.Path());
        SFtpServerOptions options;
        options.m_Kind = c.kind;
        options.m_Root = root;
        CPublishRecord record;
        {
            CFtpServer server(options);
            ASSERT_TRUE(server.IsOk()) << server.Error();
            SJobRun run;
            RunPublishJob(run, site.Path(), AccountTarget(server), false, &record);
            ASSERT_EQ(run.m_recorder.m_strFailure, "") << run.Log();
        }
        if (c.stoppedBetweenRenames)
        {
            // The whole site again, to a server that refuses renames into
            // the site's folder: the old index.html stepped aside, and its
            // new copy did not take its place (nor the old one back).
            SFtpServerOptions refusing = options;
            refusing.m_NoRenamesInto = root;
            CFtpServer server(refusing);
            ASSERT_TRUE(server.IsOk()) << server.Error();
            generate();
            SJobRun run;
            CPublishRecord again = record;
            RunPublishJob(run, site.Path(), AccountTarget(server), false, &again);
            ASSERT_TRUE(run.m_recorder.m_strFailure.StartsWith("Unable to upload file")) << run.Log() << server.Log();
        }
        else
            wxRemoveFile(root + "/" + c.missing);
        ASSERT_FALSE(wxFileName::FileExists(root + "/" + c.missing));

        CFtpServer server(options);
        ASSERT_TRUE(server.IsOk()) << server.Error();
        generate();
        SJobRun run;
        RunPublishJob(run, site.Path(), AccountTarget(server), true, &record);
        ASSERT_TRUE(run.m_bFinished);
        EXPECT_EQ(run.m_recorder.m_strFailure, "") << run.Log() << server.Log();
        EXPECT_TRUE(run.HasStatus(c.told)) << run.Log();
        EXPECT_TRUE(run.HasStatus(c.stoppedBetweenRenames ? "Changed files sent: 0 of 4." : "Changed files sent: 1 of 4."))
            << run.Log();
        // The site whole, and no upload folder left.
        EXPECT_EQ(TreeOf(root), sent) << run.Log();
    }
}
