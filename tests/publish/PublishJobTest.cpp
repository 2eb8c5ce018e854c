// The FTP upload job against a real FTP server on 127.0.0.1: what it says,
// what arrives on the server, and how it fails.
#include "publish/PublishFiles.h"
#include "publish/PublishThread.h"

#include "FtpTestServer.h"
#include "PublishJobRun.h"

#include <gtest/gtest.h>

#include <wx/dir.h>

using namespace publishtest;

namespace
{
// Runs the job on the site in folder to the server; with stopOn, asks the
// job to stop as soon as that status line arrives.
void RunJob(SJobRun& run, const wxString& folder, int port, const wxString& password, const wxString& remote,
            bool modifiedOnly = false, CPublishRecord* record = nullptr, const wxString& stopOn = wxString())
{
    SJobTarget target;
    target.m_port = port;
    target.m_user = CFtpTestServer::User();
    target.m_password = password;
    target.m_remote = remote;
    RunPublishJob(run, folder, target, modifiedOnly, record, [&](wxPublishThread& job) {
        if (!stopOn.empty() && run.HasStatus(stopOn))
            job.RequestStop();
    });
}

size_t Index(const std::vector<wxString>& lines, const wxString& line)
{
    const auto found = std::find(lines.begin(), lines.end(), line);
    return found == lines.end() ? lines.size() : static_cast<size_t>(found - lines.begin());
}
} // namespace

TEST(PublishJob, TheSiteArrivesByteForByteWithTheStatusLinesInOrder)
{
    CFtpTestServer server;
    ASSERT_TRUE(server.Ok());
    wxMkdir(server.Root() + "/www");
    wxMkdir(server.Root() + "/www/images"); // exists already: the job goes on
    testutil::CTempDir site;
    MakeSite(site.Path(), 10000);
    const auto expected = TreeOf(site.Path());

    SJobRun run;
    RunJob(run, site.Path(), server.Port(), CFtpTestServer::Password(), "www");
    ASSERT_TRUE(run.m_bFinished);
    EXPECT_EQ(run.m_recorder.m_strFailure, "");
    const std::vector<wxString>& status = run.m_recorder.m_arrStatus;
    const std::vector<wxString> start = {"Initializing FTP connection...", "Connecting to 127.0.0.1...",
                                         "Using PASV mode.", "Succesfully connected.", "Current directory is '/'",
                                         "Setting remote folder to www..."};
    ASSERT_GE(status.size(), start.size());
    EXPECT_EQ(std::vector<wxString>(status.begin(), status.begin() + start.size()), start);
    EXPECT_TRUE(status[6].StartsWith("Response from server: 550")) << status[6];
    EXPECT_EQ(status[7], "Succesfully created folder 'images/thumbs'...");
    EXPECT_EQ(status[8], "Succesfully created folder 'js'...");
    EXPECT_LT(Index(status, "Uploading 'index.html'..."), Index(status, "Uploading 'photo.png'..."));
    EXPECT_EQ(status.back(), "Removing temporary files...");

    // Every file but the hidden one, byte for byte; the temporary files are gone.
    auto arrived = TreeOf(server.Root() + "/www");
    auto sent = expected;
    sent.erase(".hidden/x");
    EXPECT_EQ(arrived, sent);
    EXPECT_FALSE(wxFileName::FileExists(site.Path() + "/index.html"));

    // Progress rises, once per percentage at most, and ends at 100.
    const std::vector<int>& progress = run.m_recorder.m_arrProgress;
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(std::adjacent_find(progress.begin(), progress.end()), progress.end());
    EXPECT_EQ(progress.back(), 100);
}

TEST(PublishJob, FailuresAreReportedAndNothingIsCountedAsSent)
{
    struct SCase
    {
        const char* name;
        const char* fault;
        bool reachable;
        const char* password;
        const char* remote;
        const char* statusStart; // some status line begins so
        const char* failure;     // the final notice's text begins so
    };
    const SCase cases[] = {
        {"wrong password", "", true, "wrong", "", "FTP connection error: 530", "FTP connection error: 530"},
        {"nothing listens", "", false, "secret", "", "FTP connection error: no FTP server answers at 127.0.0.1",
         "FTP connection error: no FTP server answers at 127.0.0.1"},
        // A file stands where the remote folder would be made.
        {"remote folder that cannot be made", "", true, "secret", "blocked/site", "FTP Connection Error: 550",
         "FTP Connection Error: 550"},
        {"refused upload", "refuse-stor", true, "secret", "", "Unable to upload file: 553", "Unable to upload file: 553"},
        {"refused after the data", "552-after-data", true, "secret", "", "Unable to upload file: 552",
         "Unable to upload file: 552"},
        {"dropped data connection", "drop-data", true, "secret", "", "Unable to upload file: ",
         "Unable to upload file: "},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFtpTestServer server(c.fault);
        ASSERT_TRUE(server.Ok());
        WriteText(server.Root() + "/blocked", "a file");
        testutil::CTempDir site;
        MakeSite(site.Path(), 300000);
        CPublishRecord record;
        SJobRun run;
        RunJob(run, site.Path(), c.reachable ? server.Port() : phpserver::FreePort(), c.password, c.remote, false, &record);
        ASSERT_TRUE(run.m_bFinished);
        EXPECT_TRUE(run.m_recorder.m_strFailure.StartsWith(c.failure)) << run.m_recorder.m_strFailure;
        bool found = false;
        for (const wxString& line : run.m_recorder.m_arrStatus)
            found = found || line.StartsWith(c.statusStart);
        EXPECT_TRUE(found) << c.statusStart << "\n" << wxJoin(wxArrayString(run.m_recorder.m_arrStatus.size(), run.m_recorder.m_arrStatus.data()), '\n');
        EXPECT_EQ(run.m_recorder.m_arrStatus.back(), "Removing temporary files...");
        // A server that refuses every name is not said to take other names.
        for (const wxString& line : run.m_recorder.m_arrStatus)
            EXPECT_FALSE(line.StartsWith("Files are sent under")) << line;
        // The file that failed is not in the record of what the server holds.
        EXPECT_FALSE(record.IsUnchanged("images/thumbs/photo.png", 300000, "x"));
        if (wxString(c.fault) == "drop-data")
        {
            // The files that arrived before the connection broke count, the
            // broken one does not.
            const std::vector<wxString> stored = server.StoredFiles();
            EXPECT_EQ(record.Count(), stored.size());
            EXPECT_EQ(std::count(stored.begin(), stored.end(), "images/thumbs/photo.png"), 0);
        }
        if (wxString(c.fault) == "552-after-data" || wxString(c.fault) == "refuse-stor")
        {
            EXPECT_EQ(record.Count(), 0u);
        }
        EXPECT_TRUE(server.StoredFiles().empty() || wxString(c.fault).empty() || wxString(c.fault) == "drop-data");
    }
}

TEST(PublishJob, CancelStopsWithinAChunkAndLaterFilesAreNeverSent)
{
    // A server that takes its time before each file, so that the job is
    // still going when the stop comes.
    CFtpTestServer server("slow-stor");
    ASSERT_TRUE(server.Ok());
    testutil::CTempDir site;
    // Five files of 200 chunks each; the stop comes while the first travels.
    for (int i = 1; i <= 5; ++i)
        WriteText(site.Path() + wxString::Format("/file%d.bin", i), wxString(wxUniChar('a' + i), 4096 * 200));
    SJobRun run;
    RunJob(run, site.Path(), server.Port(), CFtpTestServer::Password(), "", false, nullptr,
           "Uploading 'file1.bin'...");
    ASSERT_TRUE(run.m_bFinished);
    EXPECT_EQ(run.m_recorder.m_strFailure, "Canceled by user.");
    EXPECT_EQ(Index(run.m_recorder.m_arrStatus, "Uploading 'file4.bin'..."), run.m_recorder.m_arrStatus.size());
    EXPECT_FALSE(wxFileName::FileExists(server.Root() + "/file4.bin"));
    EXPECT_FALSE(wxFileName::FileExists(server.Root() + "/file5.bin"));
    // The file that was stopped did not arrive whole.
    EXPECT_LT(server.StoredFiles().size(), 3u);
    EXPECT_EQ(Index(run.m_recorder.m_arrStatus, "Canceled by user."), run.m_recorder.m_arrStatus.size());
}

TEST(PublishJob, ModifiedOnlySendsExactlyTheFilesWhoseBytesChanged)
{
    CFtpTestServer server;
    ASSERT_TRUE(server.Ok());
    CPublishRecord record;
    {
        testutil::CTempDir site;
        MakeSite(site.Path());
        SJobRun run;
        RunJob(run, site.Path(), server.Port(), CFtpTestServer::Password(), "", true, &record);
        EXPECT_EQ(run.m_recorder.m_strFailure, "");
    }
    EXPECT_EQ(server.StoredFiles().size(), 4u);
    server.ClearStoredFiles();
    {
        testutil::CTempDir site;
        MakeSite(site.Path());
        SJobRun run;
        RunJob(run, site.Path(), server.Port(), CFtpTestServer::Password(), "", true, &record);
        EXPECT_EQ(run.m_recorder.m_strFailure, "");
    }
    EXPECT_TRUE(server.StoredFiles().empty());
    {
        testutil::CTempDir site;
        MakeSite(site.Path());
        WriteText(site.Path() + "/js/menu.js", "var menu = 2;");
        WriteText(site.Path() + "/new.html", "new");
        SJobRun run;
        RunJob(run, site.Path(), server.Port(), CFtpTestServer::Password(), "", true, &record);
        EXPECT_EQ(run.m_recorder.m_strFailure, "");
        // The status says how many of the site's files had changed.
        EXPECT_LT(Index(run.m_recorder.m_arrStatus, "Changed files sent: 2 of 5."), run.m_recorder.m_arrStatus.size());
    }
    std::vector<wxString> stored = server.StoredFiles();
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, (std::vector<wxString>{"js/menu.js", "new.html"}));
    EXPECT_EQ(ReadText(server.Root() + "/js/menu.js"), "var menu = 2;");
}

TEST(PublishJob, AFailureNamesTheCommandAndItsAnswerOrTheConnectionsError)
{
    struct SCase
    {
        const char* name;
        const char* fault;
        bool reachable;
        const char* contains[2]; // the final notice holds both
    };
    const SCase cases[] = {
        {"refused upload", "refuse-stor", true, {"553 Could not create file.", "(the answer to STOR /"}},
        {"full quota after the data", "552-after-data", true, {"552 Quota exceeded", "(the answer to STOR /"}},
        {"dropped data connection", "drop-data", true, {"Unable to upload file: ", "STOR /.brisel-upload-"}},
        {"dropped connection", "drop-connection", true, {"Unable to upload file: ", "(during STOR /.brisel-upload-"}},
        {"refused rename", "refuse-rnto", true, {"553 Renaming is not allowed.", "(the answer to RNTO /"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFtpTestServer server(c.fault);
        ASSERT_TRUE(server.Ok());
        testutil::CTempDir site;
        MakeSite(site.Path(), 300000);
        SJobRun run;
        RunJob(run, site.Path(), server.Port(), CFtpTestServer::Password(), "");
        ASSERT_TRUE(run.m_bFinished);
        const wxString& failure = run.m_recorder.m_strFailure;
        for (const char* part : c.contains)
            EXPECT_TRUE(failure.Contains(part)) << part << "\n" << failure;
        // A preliminary answer that came before the failure is never the
        // cause. The answer is matched as the text a reply starts with: the
        // upload folder's random name may hold the same digits.
        EXPECT_FALSE(failure.Contains(": 150 ")) << failure;
        EXPECT_FALSE(failure.Contains(": 226 ")) << failure;
    }
}

TEST(PublishJob, AnUploadThatFailsLeavesTheOldFileAndNoPartOfTheNewOne)
{
    struct SCase
    {
        const char* name;
        const char* fault;
    };
    const SCase cases[] = {{"dropped data connection", "drop-data"},
                           {"dropped connection", "drop-connection"},
                           {"full quota after the data", "552-after-data"},
                           {"refused rename", "refuse-rnto"}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFtpTestServer server(c.fault);
        ASSERT_TRUE(server.Ok());
        // The server holds the previous site.
        MakeSite(server.Root(), 1000);
        wxRemoveFile(server.Root() + "/.hidden/x");
        wxRmdir(server.Root() + "/.hidden");
        const auto before = TreeOf(server.Root());
        testutil::CTempDir site;
        MakeSite(site.Path(), 300000);
        WriteText(site.Path() + "/index.html", "<!doctype html><title>new</title>");
        const auto sent = TreeOf(site.Path());
        SJobRun run;
        RunJob(run, site.Path(), server.Port(), CFtpTestServer::Password(), "");
        ASSERT_TRUE(run.m_bFinished);
        EXPECT_TRUE(run.m_recorder.m_strFailure.StartsWith("Unable to upload file: ")) << run.m_recorder.m_strFailure;
        // Every file is the old one or the new one, whole; no temporary is left.
        const auto after = TreeOf(server.Root());
        for (const auto& [path, bytes] : after)
        {
            SCOPED_TRACE(path.ToStdString());
            const auto old = before.find(path);
            const auto now = sent.find(path);
            EXPECT_TRUE((old != before.end() && old->second == bytes) || (now != sent.end() && now->second == bytes));
        }
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(after.at("images/thumbs/photo.png"), before.at("images/thumbs/photo.png"));
        // Every upload went to the upload folder, which the run removed.
        const std::vector<wxString> uploads = server.UploadNames();
        EXPECT_FALSE(uploads.empty());
        for (const wxString& upload : uploads)
            EXPECT_TRUE(upload.StartsWith(".brisel-upload-") && upload.BeforeFirst('/').length() == 27) << upload;
        wxString folder;
        EXPECT_FALSE(wxDir(server.Root()).GetFirst(&folder, "*brisel-upload*", wxDIR_DIRS | wxDIR_HIDDEN)) << folder;
    }
}

TEST(PublishJob, EachFileIsRenamedIntoPlaceOverTheOldOne)
{
    CFtpTestServer server;
    ASSERT_TRUE(server.Ok());
    MakeSite(server.Root(), 1000);
    testutil::CTempDir site;
    MakeSite(site.Path(), 50000);
    WriteText(site.Path() + "/index.html", "<!doctype html><title>new</title>");
    const auto expected = TreeOf(site.Path());
    SJobRun run;
    RunJob(run, site.Path(), server.Port(), CFtpTestServer::Password(), "");
    ASSERT_TRUE(run.m_bFinished);
    EXPECT_EQ(run.m_recorder.m_strFailure, "");
    const auto arrived = TreeOf(server.Root());
    EXPECT_EQ(arrived, expected);
    // Each waited in the upload folder under a name of this run that ends
    // in its own name, the folder gone after the run.
    std::vector<wxString> uploads = server.UploadNames();
    ASSERT_EQ(uploads.size(), 4u);
    const wxString token = uploads[0].AfterFirst('/').BeforeFirst('-');
    EXPECT_EQ(token.length(), 12u) << uploads[0];
    std::sort(uploads.begin(), uploads.end());
    // The run's own folder, named with its token.
    const wxString folder = ".brisel-upload-" + token + "/" + token;
    EXPECT_EQ(uploads, (std::vector<wxString>{folder + "-0-index.html", folder + "-1-logo.png", folder + "-2-photo.png",
                                              folder + "-3-menu.js"}));
    EXPECT_FALSE(wxDirExists(server.Root() + "/.brisel-upload-" + token));
}
