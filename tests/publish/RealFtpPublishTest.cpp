// Publishing to the FTP servers of shared hosting (vsftpd and Pure-FTPd,
// started from their own configuration on 127.0.0.1) as a user does: the
// upload job of the publish run, logging in as a local account that owns
// what it uploads.
#include "common/FtpServers.h"

#include "PublishJobRun.h"

#include "core/Sha256.h"
#include "publish/FtpClient.h"
#include "publish/PublishRecord.h"
#include "publish/PublishWebsiteDlg.h"

#include <wx/dir.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

const EFtpServerKind kKinds[] = {EFtpServerKind::Vsftpd, EFtpServerKind::PureFtpd, EFtpServerKind::ProFtpd};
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

namespace
{
// The status lines from the first that holds text on: the failure is told
// once, and nothing after it but the clean-up.
void ExpectToldOnce(const SJobRun& run, const wxString& text)
{
    const std::vector<wxString>& status = run.m_recorder.m_arrStatus;
    size_t first = status.size();
    for (size_t i = 0; i < status.size(); ++i)
    {
        if (status[i].Contains(text))
        {
            first = i;
            break;
        }
    }
    ASSERT_LT(first, status.size()) << text << "\n" << run.Log();
    EXPECT_EQ(status[first], run.m_recorder.m_strFailure) << run.Log();
    EXPECT_EQ(std::vector<wxString>(status.begin() + first + 1, status.end()),
              std::vector<wxString>{"Removing temporary files..."})
        << run.Log();
}

// Words of the network library that a user never sees.
void ExpectOwnWords(const wxString& failure)
{
    for (const char* word : {"General exception", "Send failure", "Connection reset", "errno", "Recv failure",
                             "response reading failed", "Failed to connect", "curl"})
        EXPECT_FALSE(failure.Contains(word)) << word << "\n" << failure;
}

// The run publishes to the server's folder, as the dialog's location for it.
void AimAtServer(CPublishWebsiteDlg& run, const CFtpServer& server)
{
    run.m_Location.m_Type = 1;
    run.m_Location.m_Host = CFtpServer::Host();
    run.m_Location.m_Port = server.Port();
    run.m_Location.m_UserName = CFtpServer::User();
    run.m_Location.m_Password = CFtpServer::Password();
    run.m_Location.m_Folder = server.RemoteFolder();
    run.m_Location.m_URL = "http://www.example.com/";
}

// A PHP script of about size bytes.
wxString PhpScript(size_t size)
{
    wxString text = "<?php\n";
    while (text.length() < size)
        text << "echo 'line " << text.length() << "';\n";
    return text;
}
} // namespace

TEST(RealFtpPublish, AWrongPasswordIsToldOnceWithTheServersAnswer)
{
    CFtpServer server;
    ASSERT_TRUE(server.IsOk()) << server.Error();
    testutil::CTempDir site;
    MakeSite(site.Path());
    SJobTarget target = TargetOf(server);
    target.m_password = "wrong";
    SJobRun run;
    RunPublishJob(run, site.Path(), target);
    ASSERT_TRUE(run.m_bFinished);
    EXPECT_TRUE(run.m_recorder.m_strFailure.Contains("530 Login incorrect.")) << run.Log();
    ExpectToldOnce(run, "530");
    ExpectOwnWords(run.Log());
}

TEST(RealFtpPublish, AFullDiskIsToldWithTheServersAnswer)
{
    struct SCase
    {
        EFtpServerKind kind;
        bool passive;
        const char* answer; // the server's own words
    };
    const SCase cases[] = {
        {EFtpServerKind::Vsftpd, true, "451 Failure writing to local file."},
        {EFtpServerKind::Vsftpd, false, "451 Failure writing to local file."},
        {EFtpServerKind::PureFtpd, true, "451 Error during write to file"},
    };
    for (const SCase& c : cases)
    {
        const bool passive = c.passive;
        SCOPED_TRACE(wxString::Format("%s %s", ftpservers::KindName(c.kind), passive ? "passive" : "active"));
        SFtpServerOptions options = Of(c.kind);
        options.m_DiskBytes = 64 * 1024;
        CFtpServer server(options);
        ASSERT_TRUE(server.IsOk()) << server.Error();
        testutil::CTempDir site;
        MakeSite(site.Path(), 400000);
        SJobRun run;
        RunPublishJob(run, site.Path(), TargetOf(server, wxString(), passive));
        ASSERT_TRUE(run.m_bFinished);
        const wxString& failure = run.m_recorder.m_strFailure;
        EXPECT_TRUE(failure.Contains(c.answer)) << run.Log();
        EXPECT_TRUE(failure.Contains("photo")) << failure;
        ExpectToldOnce(run, wxString(c.answer).Left(3));
        ExpectOwnWords(run.Log());
    }
}

TEST(RealFtpPublish, AServerStoppedMidUploadIsToldAndLeavesThePartInAFolderClosedToOthers)
{
    for (EFtpServerKind kind : kKinds)
    {
        SCOPED_TRACE(ftpservers::KindName(kind));
        SFtpServerOptions options = Of(kind);
        options.m_MaxUploadRate = 256 * 1024;
        CFtpServer server(options);
        ASSERT_TRUE(server.IsOk()) << server.Error();
        testutil::CTempDir site;
        WriteText(site.Path() + "/index.html", "<!doctype html><title>x</title>");
        WriteText(site.Path() + "/members/intern.php", PhpScript(4 * 1024 * 1024));
        SJobRun run;
        bool stopped = false;
        RunPublishJob(run, site.Path(), TargetOf(server), false, nullptr, [&](wxPublishThread&) {
            // Once part of the script is on the server, the server goes.
            if (stopped)
                return;
            for (const auto& [path, bytes] : TreeOf(server.Root()))
            {
                if (path.Contains("intern") && !bytes.empty())
                {
                    server.Stop();
                    stopped = true;
                    break;
                }
            }
        });
        ASSERT_TRUE(run.m_bFinished);
        ASSERT_TRUE(stopped) << run.Log();
        const wxString& failure = run.m_recorder.m_strFailure;
        EXPECT_TRUE(failure.Contains("intern")) << failure;
        EXPECT_TRUE(failure.Contains("closed the connection")) << failure;
        ExpectToldOnce(run, "Unable to upload");
        ExpectOwnWords(run.Log());
        // What is left of the script waits in the upload folder, which no
        // other user (the web server) may enter; nothing of it is in place.
        EXPECT_FALSE(wxFileName::FileExists(server.Root() + "/members/intern.php"));
        size_t left = 0;
        for (const auto& [path, bytes] : TreeOf(server.Root()))
        {
            if (path == "index.html")
                continue;
            ++left;
            EXPECT_TRUE(path.StartsWith(".brisel-upload-") && path.EndsWith("-intern.php")) << path;
            struct stat info;
            ASSERT_EQ(stat((server.Root() + "/" + path.BeforeFirst('/')).fn_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0700u);
        }
        EXPECT_EQ(left, 1u);
    }
}

TEST(RealFtpPublish, AMissingRemoteFolderIsMadeAsALocalPublishMakesIt)
{
    CFtpServer server;
    ASSERT_TRUE(server.IsOk()) << server.Error();
    testutil::CTempDir site;
    MakeSite(site.Path());
    auto expected = TreeOf(site.Path());
    expected.erase(".hidden/x");
    SJobRun run;
    RunPublishJob(run, site.Path(), TargetOf(server, "www/new/site"));
    ASSERT_TRUE(run.m_bFinished);
    EXPECT_EQ(run.m_recorder.m_strFailure, "") << run.Log();
    EXPECT_EQ(TreeOf(server.Root() + "/www/new/site"), expected) << run.Log();
}

TEST(RealFtpPublish, AServerThatRefusesTheTemporaryNamesGetsEveryFile)
{
    struct SCase
    {
        EFtpServerKind kind;
        const char* denied; // vsftpd's pattern, else names beginning with a dot
        const char* told;   // a status line holds it
    };
    const SCase cases[] = {
        {EFtpServerKind::PureFtpd, "", "Files are sent under visible temporary names"},
        {EFtpServerKind::Vsftpd, "", "Files are sent under visible temporary names"},
        {EFtpServerKind::Vsftpd, "{.*,brisel-upload*}", "Files are sent under their own names"},
        // No file is stored or renamed onto an existing one: the old files
        // step aside into the upload folder.
        {EFtpServerKind::ProFtpd, "", "Files are sent under visible temporary names"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%s %s", ftpservers::KindName(c.kind), c.denied));
        SFtpServerOptions options = Of(c.kind);
        options.m_RefuseDotFiles = true;
        options.m_DeniedNames = c.denied;
        CFtpServer server(options);
        ASSERT_TRUE(server.IsOk()) << server.Error();
        // The server holds the previous site, which is replaced.
        MakeSite(server.Root(), 1000);
        server.GiveToAccount();
        testutil::CTempDir site;
        MakeSite(site.Path(), 50000);
        WriteText(site.Path() + "/members/intern.php", PhpScript(10000));
        auto expected = TreeOf(site.Path());
        expected.erase(".hidden/x");
        expected[".hidden/x"] = TreeOf(server.Root()).at(".hidden/x");
        SJobRun run;
        RunPublishJob(run, site.Path(), TargetOf(server));
        ASSERT_TRUE(run.m_bFinished);
        EXPECT_EQ(run.m_recorder.m_strFailure, "") << run.Log() << server.Log();
        EXPECT_EQ(TreeOf(server.Root()), expected) << run.Log();
        // Said once, when the first file was refused.
        size_t told = 0;
        for (const wxString& line : run.m_recorder.m_arrStatus)
            told += line.Contains(c.told) ? 1 : 0;
        EXPECT_EQ(told, 1u) << run.Log();
    }
}

TEST(RealFtpPublish, FilesAndFoldersAreMadeReadableByTheWebServer)
{
    const struct
    {
        EFtpServerKind kind;
        int files;   // the umask of the files
        int folders; // and of the folders
    } cases[] = {{EFtpServerKind::Vsftpd, 077, 077},
                 {EFtpServerKind::PureFtpd, 077, 077},
                 {EFtpServerKind::ProFtpd, 077, 077},
                 // Files readable by all, folders closed to all but the
                 // account: the web server reaches none of the files.
                 {EFtpServerKind::PureFtpd, 022, 077}};
    for (const auto& c : cases)
    {
        const EFtpServerKind kind = c.kind;
        SCOPED_TRACE(wxString::Format("%s, umask %03o:%03o", ftpservers::KindName(kind), c.files, c.folders));
        SFtpServerOptions options = Of(kind);
        options.m_Umask = c.files;
        options.m_FolderUmask = c.folders;
        CFtpServer server(options);
        ASSERT_TRUE(server.IsOk()) << server.Error();
        testutil::CTempDir site;
        MakeSite(site.Path());
        SJobRun run;
        RunPublishJob(run, site.Path(), TargetOf(server, "www"));
        ASSERT_TRUE(run.m_bFinished);
        EXPECT_EQ(run.m_recorder.m_strFailure, "") << run.Log();
        wxArrayString entries;
        wxDir::GetAllFiles(server.Root() + "/www", &entries, wxString(), wxDIR_FILES | wxDIR_DIRS);
        entries.Add(server.Root() + "/www/images/thumbs");
        entries.Add(server.Root() + "/www/images");
        entries.Add(server.Root() + "/www");
        ASSERT_GE(entries.GetCount(), 7u);
        for (const wxString& entry : entries)
        {
            struct stat info;
            ASSERT_EQ(stat(entry.fn_str(), &info), 0) << entry;
            const mode_t wanted = S_ISDIR(info.st_mode) ? 0755 : 0644;
            EXPECT_EQ(info.st_mode & 07777, wanted) << entry;
        }
    }
}

TEST(RealFtpPublish, AServerThatLeavesTheFilesUnreadableIsToldInTheHeadline)
{
  const struct
  {
      EFtpServerKind kind;
      int files;   // the umask of the files
      int folders; // and of the folders
  } cases[] = {{EFtpServerKind::Vsftpd, 077, 077}, {EFtpServerKind::PureFtpd, 077, 077},
               {EFtpServerKind::PureFtpd, 022, 077}, {EFtpServerKind::ProFtpd, 077, 077}};
  for (const auto& c : cases)
  {
    const EFtpServerKind kind = c.kind;
    SCOPED_TRACE(wxString::Format("%s, umask %03o:%03o", ftpservers::KindName(kind), c.files, c.folders));
    CPublishEnvironment environment;
    SFtpServerOptions options = Of(kind);
    options.m_Umask = c.files;
    options.m_FolderUmask = c.folders;
    options.m_AllowChmod = false;
    CFtpServer server(options);
    ASSERT_TRUE(server.IsOk()) << server.Error();
    testutil::CTempDir site;
    MakeSite(site.Path());
    CPublishWebsiteDlg run(nullptr, wxID_ANY, "Publishing...");
    AimAtServer(run, server);
    run.m_LocalFolder = site.Path();
    run.m_PagePath = "/index.html";
    run.Show();
    run.OnPublish();
    ASSERT_TRUE(PumpUntil([&] { return run.IsDone(); }));
    const wxArrayString lines = run.GetLogLines();
    // The site is there, but the headline says the web server cannot read it.
    EXPECT_TRUE(wxFileName::FileExists(server.Root() + "/index.html"));
    const wxString headline = run.m_StatusText->GetLabel();
    EXPECT_TRUE(headline.Contains("unreadable")) << headline << "\n" << wxJoin(lines, '\n');
    EXPECT_NE(headline, "Successfully published!");
    EXPECT_EQ(lines.Index("Successfully published!"), wxNOT_FOUND) << wxJoin(lines, '\n');
    testutil::SaveScreenshot(&run, "publish", "publish-run-ftp-unreadable");
  }
}

namespace
{
// The processes whose command line names the text.
std::vector<long> ProcessesNaming(const wxString& text)
{
    std::vector<long> found;
    wxDir proc("/proc");
    wxString entry;
    for (bool more = proc.GetFirst(&entry, wxEmptyString, wxDIR_DIRS); more; more = proc.GetNext(&entry))
    {
        long pid = 0;
        if (!entry.ToLong(&pid))
            continue;
        // A process may end between the listing and the read (its file
        // then fails to read, "No such process"): it names nothing.
        std::string line;
        const int file = open(("/proc/" + entry + "/cmdline").utf8_string().c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            continue;
        char buffer[4096];
        for (ssize_t got; (got = read(file, buffer, sizeof buffer)) > 0;)
            line.append(buffer, static_cast<size_t>(got));
        close(file);
        std::replace(line.begin(), line.end(), '\0', ' ');
        if (line.find(text.utf8_string()) != std::string::npos)
            found.push_back(pid);
    }
    return found;
}
} // namespace

// A server ends with every session it runs (vsftpd starts each in a
// session of its own).
TEST(RealFtpPublish, AServerEndsWithItsSessions)
{
    // ProFTPD writes its state over its command line, which then names no
    // configuration: its sessions are not found this way.
    for (EFtpServerKind kind : {EFtpServerKind::Vsftpd, EFtpServerKind::PureFtpd})
    {
        SCOPED_TRACE(ftpservers::KindName(kind));
        SFtpServerOptions options = Of(kind);
        wxString configuration;
        // The client outlives the server: its session is still open when
        // the server goes.
        CFtpClient client;
        {
            CFtpServer server(options);
            ASSERT_TRUE(server.IsOk()) << server.Error();
            configuration = wxFileName(server.Root()).GetPath() + "/ftpd.conf";
            CFtpSettings settings;
            settings.m_Host = CFtpServer::Host();
            settings.m_Port = server.Port();
            settings.m_UserName = CFtpServer::User();
            settings.m_Password = CFtpServer::Password();
            client.SetSettings(settings);
            ASSERT_TRUE(client.Connect()) << client.DescribeFailure();
            // The logged-in session runs beside the server.
            EXPECT_GE(ProcessesNaming(configuration).size(), 2u);
        }
        EXPECT_EQ(ProcessesNaming(configuration), std::vector<long>());
    }
}

// Files that arrive unreadable by the web server (a umask of 077) are
// opened for it, and so are the site's folders, by adding the bits it
// needs: a folder the owner made writable for the web server's group (as
// the README asks for the folders PHP writes to) keeps its group's write
// and its set-group-id bit, a folder the run makes inside a set-group-id
// folder keeps the bit it was made with, and a folder an earlier run left
// closed only gains what the web server needs.
TEST(RealFtpPublish, OpeningTheSiteToTheWebServerTakesNoRightAway)
{
    ASSERT_NE(CFtpServer::OtherGid(), static_cast<gid_t>(-1)) << "scripts/setup.sh creates briselother";
    for (EFtpServerKind kind : kKinds)
    {
        SCOPED_TRACE(ftpservers::KindName(kind));
        SFtpServerOptions options = Of(kind);
        options.m_Umask = 077;
        CFtpServer server(options);
        ASSERT_TRUE(server.IsOk()) << server.Error();
        const wxString root = server.Root();
        // The site as published before: the member folder is the web
        // server's group's to write to; the pictures' folder was left closed.
        WriteText(root + "/members/posts.txt", "");
        WriteText(root + "/images/old.png", "old");
        WriteText(root + "/forms/old.txt", "");
        server.GiveToAccount();
        ASSERT_EQ(chown((root + "/members").fn_str(), CFtpServer::AccountUid(), CFtpServer::OtherGid()), 0);
        ASSERT_EQ(chmod((root + "/members").fn_str(), 02775), 0);
        ASSERT_EQ(chmod((root + "/images").fn_str(), 0710), 0);
        // A folder of the account's own group that passes its group on (a
        // change of mode keeps the set-group-id bit only for a member of the
        // folder's group).
        ASSERT_EQ(chmod((root + "/forms").fn_str(), 02775), 0);
        testutil::CTempDir site;
        WriteText(site.Path() + "/index.html", "<!doctype html><title>x</title>");
        WriteText(site.Path() + "/members/intern.php", "<?php echo 1;");
        WriteText(site.Path() + "/images/logo.png", "logo");
        WriteText(site.Path() + "/js/menu.js", "var menu = 1;");
        WriteText(site.Path() + "/forms/new/post.php", "<?php echo 2;");
        SJobRun run;
        RunPublishJob(run, site.Path(), TargetOf(server));
        ASSERT_TRUE(run.m_bFinished);
        EXPECT_EQ(run.m_recorder.m_strFailure, "") << run.Log() << server.Log();
        const struct
        {
            const char* path;
            mode_t mode;
        } expected[] = {{"members", 02775}, {"images", 0755}, {"js", 0755}, {"forms", 02775},
                        // vsftpd's SITE CHMOD sets no special bit.
                        {"forms/new", kind == EFtpServerKind::Vsftpd ? 0755u : 02755u},
                        {"index.html", 0644}, {"members/intern.php", 0644}, {"images/logo.png", 0644}};
        for (const auto& e : expected)
        {
            struct stat info;
            ASSERT_EQ(stat((root + "/" + e.path).fn_str(), &info), 0) << e.path;
            EXPECT_EQ(info.st_mode & 07777, e.mode) << e.path << ": " << std::oct << (info.st_mode & 07777) << "\n"
                                                    << run.Log();
        }
    }
}

// A server that takes the data more slowly than the client hands it over
// (an account's bandwidth limit) receives a file for longer than the wait
// for its answers after the client handed over the last byte: the wait
// lasts while the server still takes the data, also once nothing is queued
// on the client's side, and the file arrives. (A script that fits in the
// buffers, through a slower link, is sent in tests/hosting.)
TEST(RealFtpPublish, AServerThatTakesTheDataSlowlyGetsAFileThatTakesLongerThanTheWait)
{
    for (EFtpServerKind kind : {EFtpServerKind::PureFtpd, EFtpServerKind::Vsftpd})
    {
        SCOPED_TRACE(ftpservers::KindName(kind));
        SFtpServerOptions options = Of(kind);
        options.m_MaxUploadRate = 256 * 1024;
        CFtpServer server(options);
        ASSERT_TRUE(server.IsOk()) << server.Error();
        testutil::CTempDir site;
        WriteText(site.Path() + "/index.html", "<!doctype html><title>x</title>");
        // About six seconds at the limit, three times the wait.
        std::string bytes(1536 * 1024, 'v');
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>('a' + (i * 7) % 26);
        WriteText(site.Path() + "/media/video.txt", wxString::FromUTF8(bytes.c_str()));
        const auto sent = TreeOf(site.Path());
        SJobTarget target = TargetOf(server);
        target.m_timeout = 2;
        SJobRun run;
        RunPublishJob(run, site.Path(), target);
        ASSERT_TRUE(run.m_bFinished);
        EXPECT_EQ(run.m_recorder.m_strFailure, "") << run.Log() << server.Log();
        EXPECT_EQ(TreeOf(server.Root()), sent);
    }
}

// A server that lets no folder be closed to other accounts (no SITE
// CHMOD, folders made 755) gets the files under their own names, and the
// run's headline says why, in place of "Successfully published!".
TEST(RealFtpPublish, AnUploadFolderTheServerLeavesOpenIsToldInTheHeadline)
{
    CPublishEnvironment environment;
    SFtpServerOptions options = Of(EFtpServerKind::Vsftpd);
    options.m_AllowChmod = false;
    CFtpServer server(options);
    ASSERT_TRUE(server.IsOk()) << server.Error();
    testutil::CTempDir site;
    MakeSite(site.Path());
    auto expected = TreeOf(site.Path());
    expected.erase(".hidden/x");
    CPublishWebsiteDlg run(nullptr, wxID_ANY, "Publishing...");
    AimAtServer(run, server);
    run.m_LocalFolder = site.Path();
    run.m_PagePath = "/index.html";
    run.Show();
    run.OnPublish();
    ASSERT_TRUE(PumpUntil([&] { return run.IsDone(); }));
    const wxArrayString lines = run.GetLogLines();
    EXPECT_EQ(TreeOf(server.Root()), expected) << wxJoin(lines, '\n');
    const wxString headline = run.m_StatusText->GetLabel();
    EXPECT_EQ(headline, "Published, but the server left the upload folder open: files were sent under their own "
                        "names.")
        << wxJoin(lines, '\n');
    EXPECT_EQ(lines.Index("Successfully published!"), wxNOT_FOUND) << wxJoin(lines, '\n');
    testutil::SaveScreenshot(&run, "publish", "publish-run-ftp-upload-folder-open");
}

// A "modified only" publish makes only the pages whose inputs changed: a
// file of an earlier publish that the server no longer holds, and that this
// publish did not make, is told in the headline, the record forgets it, and
// the record of the pages goes, so that the next such publish makes every
// page again and sends what the server lacks.
TEST(RealFtpPublish, FilesTheServerLostThatTheRunDidNotMakeAreMadeAgainByTheNextModifiedOnlyPublish)
{
    CPublishEnvironment environment;
    CFtpServer server(Of(EFtpServerKind::Vsftpd));
    ASSERT_TRUE(server.IsOk()) << server.Error();
    // The site as published before, and what the location's records say.
    MakeSite(server.Root());
    wxRemoveFile(server.Root() + "/.hidden/x");
    wxRmdir(server.Root() + "/.hidden");
    server.GiveToAccount();
    CPublishWebsiteDlg run(nullptr, wxID_ANY, "Publishing...");
    AimAtServer(run, server);
    CPublishRecord record;
    for (const auto& [path, bytes] : TreeOf(server.Root()))
    {
        std::string digest;
        int64_t size = 0;
        ASSERT_TRUE(CSha256::OfFile(server.Root() + "/" + path, digest, &size));
        record.Set(path, size, digest);
    }
    ASSERT_TRUE(wxFileName::Mkdir(wxFileName(CPublishRecord::FileFor(run.m_Location)).GetPath(), wxS_DIR_DEFAULT,
                                  wxPATH_MKDIR_FULL));
    ASSERT_TRUE(record.Save(CPublishRecord::FileFor(run.m_Location)));
    const wxString pages = CPublishRecord::PagesFileFor(run.m_Location);
    WriteText(pages, "0123 0 index\n");
    // The server lost the script, and this publish made every page but the
    // one that holds it.
    wxRemoveFile(server.Root() + "/js/menu.js");
    testutil::CTempDir site;
    MakeSite(site.Path());
    wxRemoveFile(site.Path() + "/js/menu.js");
    run.m_LocalFolder = site.Path();
    run.m_PagePath = "/index.html";
    run.m_ModifiedOnly = true;
    run.Show();
    run.OnPublish();
    ASSERT_TRUE(PumpUntil([&] { return run.IsDone(); }));
    const wxArrayString lines = run.GetLogLines();
    EXPECT_EQ(run.m_StatusText->GetLabel(),
              "Published, but the server no longer holds files this publish did not make: publish again.")
        << wxJoin(lines, '\n');
    EXPECT_NE(lines.Index("The server no longer holds 1 file(s) that this publish did not make, such as "
                          "'js/menu.js'."),
              wxNOT_FOUND)
        << wxJoin(lines, '\n');
    EXPECT_FALSE(wxFileExists(pages));
    CPublishRecord after;
    ASSERT_TRUE(after.Load(CPublishRecord::FileFor(run.m_Location)));
    EXPECT_EQ(after.Files().count("js/menu.js"), 0u);
    EXPECT_EQ(after.Files().count("index.html"), 1u);
    testutil::SaveScreenshot(&run, "publish", "publish-run-ftp-lost-files");
}

// On a server where files go under their own names (no SITE CHMOD, so no
// upload folder closed to others; ProFTPD stores onto no existing file), a
// broken upload leaves part of a file in place. The next "modified only"
// publish compares the sizes the listing shows with what it sent, and
// sends the cut file again, whole: its script runs again.
TEST(RealFtpPublish, AFileABrokenUploadCutShortIsSentWholeByTheNextModifiedOnlyPublish)
{
    const struct
    {
        EFtpServerKind kind;
        bool killed; // else cut short on the server, by the account
    } cases[] = {{EFtpServerKind::ProFtpd, true},
                 {EFtpServerKind::ProFtpd, false},
                 {EFtpServerKind::Vsftpd, true},
                 {EFtpServerKind::PureFtpd, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%s, %s", ftpservers::KindName(c.kind),
                                      c.killed ? "server stopped mid-upload" : "cut short on the server"));
        testutil::CTempDir work;
        chmod(work.Path().fn_str(), 0755);
        const wxString root = work.File("www");
        ASSERT_TRUE(wxFileName::Mkdir(root, 0755));
        ASSERT_TRUE(CFtpServer::GiveTreeToAccount(root));
        const wxString script = "mail/PHPMailer.php";
        const wxString onServer = root + "/" + script;
        testutil::CTempDir site;
        // The generated site, written again before each publish (the job
        // removes what it sent).
        const auto generate = [&] {
            WriteText(site.Path() + "/index.html", "<!doctype html><title>x</title>");
            WriteText(site.Path() + "/" + script, PhpScript(177947));
        };
        generate();
        const auto sent = TreeOf(site.Path());
        const size_t whole = sent.at(script).size();
        SFtpServerOptions options = Of(c.kind);
        options.m_Root = root;
        options.m_AllowChmod = false;
        CPublishRecord record;
        {
            CFtpServer server(options);
            ASSERT_TRUE(server.IsOk()) << server.Error();
            SJobRun run;
            RunPublishJob(run, site.Path(), TargetOf(server), false, &record);
            ASSERT_EQ(run.m_recorder.m_strFailure, "") << run.Log() << server.Log();
        }
        if (c.killed)
        {
            // The whole site again; the server goes while the script is
            // part written. The record is what that run confirmed.
            SFtpServerOptions slow = options;
            slow.m_MaxUploadRate = 32 * 1024;
            CFtpServer server(slow);
            ASSERT_TRUE(server.IsOk()) << server.Error();
            generate();
            SJobRun run;
            bool stopped = false;
            RunPublishJob(run, site.Path(), TargetOf(server), false, &record, [&](wxPublishThread&) {
                const wxULongLong size = wxFileName::GetSize(onServer);
                if (!stopped && size != wxInvalidSize && size > 0 && size < whole)
                {
                    server.Stop();
                    stopped = true;
                }
            });
            ASSERT_TRUE(stopped) << run.Log();
            ASSERT_TRUE(run.m_recorder.m_strFailure.StartsWith("Unable to upload file")) << run.Log();
        }
        else
            ASSERT_EQ(truncate(onServer.fn_str(), 125952), 0);
        ASSERT_LT(wxFileName::GetSize(onServer), whole);

        CFtpServer server(options);
        ASSERT_TRUE(server.IsOk()) << server.Error();
        generate();
        SJobRun run;
        RunPublishJob(run, site.Path(), TargetOf(server), true, &record);
        ASSERT_TRUE(run.m_bFinished);
        EXPECT_EQ(run.m_recorder.m_strFailure, "") << run.Log() << server.Log();
        EXPECT_TRUE(run.HasStatus("Changed files sent: 1 of 2.")) << run.Log();
        if (!c.killed)
        {
            EXPECT_TRUE(run.HasStatus("Unchanged files that the server holds with another size than was sent, sent "
                                      "again: 1."))
                << run.Log();
        }
        EXPECT_TRUE(TreeOf(root) == sent) << run.Log();
        wxArrayString output;
        wxArrayString errors;
        EXPECT_EQ(wxExecute("php -l " + onServer, output, errors, wxEXEC_SYNC), 0)
            << wxJoin(output, '\n') << wxJoin(errors, '\n');
    }
}
