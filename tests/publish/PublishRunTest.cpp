// The publish run's window: a copy to a local folder and an upload to a
// loopback FTP server, with the log, the gauge, Cancel and the result.
#include "publish/PublishDialogsHandOff.h"
#include "publish/PublishDlg.h"
#include "publish/PublishWebsiteDlg.h"

#include "app/ConfigStore.h"
#include "core/ModalDialog.h"
#include "model/BriselDoc.h"

#include "FtpTestServer.h"
#include "PublishTestHelpers.h"

#include <gtest/gtest.h>

#include <wx/log.h>

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/listbox.h>

using namespace publishtest;

namespace
{
// Copies the log as it stands at the call, so a test that has waited for more lines has to ask
// again. The vector can be compared with a braced list and searched with the standard algorithms.
std::vector<wxString> Lines(const CPublishWebsiteDlg& run)
{
    const wxArrayString lines = run.GetLogLines();
    return std::vector<wxString>(lines.begin(), lines.end());
}

// Matches the beginning of a line, so a caller may give just the part it can foretell: "FTP
// connection error: 530" is found whatever the server says after it. Text from the middle of a
// line is not found, and an empty list gives false.
bool Contains(const std::vector<wxString>& lines, const wxString& start)
{
    for (const wxString& line : lines)
    {
        if (line.StartsWith(start))
            return true;
    }
    return false;
}
} // namespace

// The publish command keeps the run's dialog between publishes: each run
// starts from a dialog as it was made, whatever the last run ended with.
TEST(PublishRun, AKeptRunDialogStartsEachRunAsNew)
{
    CPublishEnvironment environment;
    testutil::CTempDir folders;
    const wxString site = folders.Path() + "/generated";
    CArrayPublishLocation locations;
    CPublishLocation refused; // not a full path: the run fails
    refused.m_Name = "Refused";
    refused.m_Folder = "relative/folder";
    locations.Add(refused);
    CPublishLocation good;
    good.m_Name = "Good";
    good.m_Folder = folders.Path() + "/site";
    locations.Add(good);
    ASSERT_TRUE(StorePublishLocations(locations, CArrayPublishLocation(), environment.Store()));

    // What the dialog showed before a run began, and the log after that run ended. The dialog's
    // address is kept for comparison and is not followed later.
    struct SRun
    {
        CPublishWebsiteDlg* dialog;
        wxString title, status, button;
        size_t lines;
        bool links;
        std::vector<wxString> log;
    };
    std::vector<SRun> runs;
    // Stands in for the modal loop for both dialogs of a publish: the choice of the location, then
    // the run itself. It holds references to this test's locals, so it must be taken out again
    // before they go.
    const ModalDialogRunner previous = SetModalDialogRunner([&](wxDialog& dialog) -> int {
        if (auto* publish = dynamic_cast<CPublishDlg*>(&dialog))
        {
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            ok.SetEventObject(publish);
            // ProcessEvent returns after the dialog has handled its OK, so the location name can
            // be read on the next line. An empty name counts as Cancel.
            publish->GetEventHandler()->ProcessEvent(ok);
            return publish->m_LocationName.empty() ? wxID_CANCEL : wxID_OK;
        }
        auto* run = dynamic_cast<CPublishWebsiteDlg*>(&dialog);
        if (!run)
            return wxID_CANCEL;
        // Taken before OnPublish, as this is the moment when something left from the run before
        // would still be seen. The last member, the log, starts empty and is filled in once the
        // run has ended.
        runs.push_back({run, run->GetTitle(), run->m_StatusText->GetLabel(), run->m_CancelButton->GetLabel(),
                        run->GetLogLines().size(), run->m_VisitLink->IsShown() || run->m_CopyLink->IsShown(), {}});
        run->OnPublish();
        PumpUntil([&] { return run->IsDone(); });
        runs.back().log = Lines(*run);
        return CPublishWebsiteDlg::ID_CLOSED;
    });

    CBriselDoc doc;
    doc.OnNewDocument();
    CPublishDialogsHandOff handOff;
    std::vector<bool> published;
    // The order matters: the second run follows a failure and the third follows a success, so both
    // kinds of leftover are looked for.
    for (const wxString& name : {wxString("Refused"), wxString("Good"), wxString("Good")})
    {
        // Each run takes the files of the generated folder away.
        MakeSite(site);
        CPublishChoice choice;
        choice.m_strLocationName = name;
        ASSERT_TRUE(handOff.ChoosePublishTarget(doc, choice));
        published.push_back(handOff.PublishFolder(doc, choice, site, wxString()));
    }
    // Put back before the checks, because the ASSERT below can leave the test early.
    SetModalDialogRunner(previous);

    EXPECT_EQ(published, (std::vector<bool>{false, true, true}));
    ASSERT_EQ(runs.size(), 3u);
    for (size_t i = 0; i < runs.size(); ++i)
    {
        SCOPED_TRACE(i);
        // The same address in all three runs shows that one dialog is kept, and not that a new one
        // merely looks fresh.
        EXPECT_EQ(runs[i].dialog, runs[0].dialog);
        EXPECT_EQ(runs[i].title, "Publishing...");
        EXPECT_EQ(runs[i].status, "Initializing...");
        EXPECT_EQ(runs[i].button, "Please wait...");
        EXPECT_EQ(runs[i].lines, 0u);
        EXPECT_FALSE(runs[i].links);
        // Exactly one start line: a log carried over would give two in the second run and three in
        // the third.
        EXPECT_EQ(std::count(runs[i].log.begin(), runs[i].log.end(), wxString("*** START OF PUBLISH ***")), 1);
    }
    EXPECT_TRUE(Contains(runs[0].log, "Publish failed!"));
    EXPECT_FALSE(Contains(runs[1].log, "Publish failed!"));
    EXPECT_TRUE(Contains(runs[2].log, "Successfully published!"));
    EXPECT_TRUE(wxFileExists(folders.Path() + "/site/index.html"));
    doc.DeleteContents();
}

// A local copy is finished when OnPublish returns, so the results are checked without handling
// events in between.
TEST(PublishRun, ASiteIsCopiedToALocalFolderWithItsLogAndLogFile)
{
    CPublishEnvironment environment;
    {
        CConfigStore config;
        // The environment has to exist first, so that this setting goes into the test's own
        // configuration and not the user's.
        config.WriteBool("/EnableLogging", true);
    }
    testutil::CTempDir site;
    MakeSite(site.Path());
    // Read before the run, which takes the generated files away. MakeSite writes five files;
    // without the hidden one, four are expected, as in the log's "Found 4 file(s)."
    auto expected = TreeOf(site.Path());
    expected.erase(".hidden/x");
    testutil::CTempDir target;

    CPublishWebsiteDlg run(nullptr, wxID_ANY, "Publishing...");
    run.m_Location.m_Type = 0;
    // Both folders end in a slash here, while the next test gives them without one. The slash must
    // not be doubled: this folder and the page "/index.html" give an address ending in
    // "/site/index.html".
    run.m_Location.m_Folder = target.Path() + "/site/";
    run.m_LocalFolder = site.Path() + "/";
    run.m_PagePath = "/index.html";
    run.Show();
    run.OnPublish();
    EXPECT_TRUE(run.IsDone());
    EXPECT_TRUE(run.m_Published);
    EXPECT_EQ(TreeOf(target.Path() + "/site"), expected);
    // A folder's own files come before those of its subfolders, and the lines give names without
    // their folders. Three lines before the copies, four copies and three lines after them make
    // the ten that the log file is checked for below.
    EXPECT_EQ(Lines(run), (std::vector<wxString>{"*** START OF PUBLISH ***", "Scanning publish folder...",
                                                 "Found 4 file(s).", "Copying 'index.html'...",
                                                 "Copying 'logo.png'...", "Copying 'photo.png'...",
                                                 "Copying 'menu.js'...", "Removing temporary files...",
                                                 "Successfully published!", "*** END OF PUBLISH ***"}));
    EXPECT_EQ(run.m_Gauge->GetValue(), 100);
    EXPECT_EQ(run.GetTitle(), "Publishing... Done");
    EXPECT_EQ(run.m_CancelButton->GetLabel(), "Done");
    EXPECT_EQ(run.GetVisitAddress(), "file://" + target.Path() + "/site/index.html");
    EXPECT_FALSE(wxFileName::FileExists(site.Path() + "/index.html"));
    // One line in the log file per line of the list.
    const wxString log = ReadText(environment.DataFolder() + "/publish.txt");
    // The last newline is cut off first, since wxSplit would otherwise return an eleventh, empty
    // entry after it.
    EXPECT_EQ(wxSplit(log.BeforeLast('\n'), '\n').size(), 10u) << log;
    EXPECT_NE(log.Find(" Copying 'photo.png'...\r\n"), wxNOT_FOUND);
    testutil::SaveScreenshot(&run, "publish", "publish-run-local");
}

// Both passes publish to one target, from a site written anew each time because a run removes its
// source files. The three files with the same bytes must be left out although they are freshly
// written. The changed menu.js must be copied although its text is still 13 bytes long, so neither
// a new file nor an equal size settles the matter.
TEST(PublishRun, ModifiedOnlyCopiesOnlyWhatTheFolderDoesNotHoldAlready)
{
    CPublishEnvironment environment;
    testutil::CTempDir target;
    for (int pass = 0; pass < 2; ++pass)
    {
        testutil::CTempDir site;
        MakeSite(site.Path());
        if (pass == 1)
            WriteText(site.Path() + "/js/menu.js", "var menu = 2;");
        CPublishWebsiteDlg run(nullptr, wxID_ANY, "Publishing...");
        // The type keeps its default, which copies to a folder. The dialog is not shown either: a
        // run does not need its window on screen.
        run.m_Location.m_Folder = target.Path();
        run.m_LocalFolder = site.Path();
        run.m_ModifiedOnly = true;
        run.OnPublish();
        EXPECT_TRUE(run.m_Published);
        const std::vector<wxString> lines = Lines(run);
        const long copies = std::count_if(lines.begin(), lines.end(), [](const wxString& l) { return l.StartsWith("Copying"); });
        EXPECT_EQ(copies, pass == 0 ? 4 : 1);
        // The log says how many of the site's files had changed.
        EXPECT_TRUE(Contains(lines, pass == 0 ? "Changed files copied: 4 of 4." : "Changed files copied: 1 of 4."))
            << wxJoin(wxArrayString(lines.size(), lines.data()), '\n');
    }
    EXPECT_EQ(ReadText(target.Path() + "/js/menu.js"), "var menu = 2;");
}

TEST(PublishRun, ALocalCopyThatCannotArriveFailsTheRun)
{
    CPublishEnvironment environment;
    struct SCase
    {
        const char* name;
        const char* folder; // below the temporary folder, or as it stands when relative
        bool relative;
        const char* line;
        const char* failed; // the folder that could not be made, below the temporary folder
        const char* reason; // the system's reason, ending the line
    };
    const SCase cases[] = {
        {"relative folder", "site", true, "The folder 'site' is not a full path", "", ""},
        {"empty folder", "", true, "The folder '' is not a full path", "", ""},
        {"unwritable folder", "/locked/site", false, "Unable to create the folder", "/locked/site",
         ": Permission denied."},
        {"file in the way", "/blocked", false, "Unable to create the folder", "/blocked/images",
         ": a file of that name is in its place."},
        {"file in place of the site folder", "/plain", false, "Unable to create the folder", "/plain",
         ": a file of that name is in its place."},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        testutil::CTempDir site;
        MakeSite(site.Path());
        testutil::CTempDir target;
        // Mode 0500 lets the owner list and enter the folder but make nothing in it, so
        // "/locked/site" cannot be created.
        wxMkdir(target.Path() + "/locked", 0500);
        // Here the target folder exists and the obstacle is one level down, where the site's
        // images folder belongs. The failure must therefore name "/blocked/images", not
        // "/blocked".
        WriteText(target.Path() + "/blocked/images", "a file where a folder belongs");
        WriteText(target.Path() + "/plain", "a file where the site's folder belongs");
        CPublishWebsiteDlg run(nullptr, wxID_ANY, "Publishing...");
        run.m_Location.m_Folder = c.relative ? wxString(c.folder) : target.Path() + c.folder;
        run.m_LocalFolder = site.Path();
        // What reaches the main window's log: the run's own words only, never
        // the toolkit's system error.
        wxString logged;
        {
            wxLogBuffer* buffer = new wxLogBuffer;
            wxLog* previous = wxLog::SetActiveTarget(buffer);
            // File modes do not hold back root, so the locked folder needs this helper to be an
            // obstacle under such an account. The other cases do not depend on it.
            testutil::RunWithFilePermissionsEnforced([&] { run.OnPublish(); });
            // Read while the buffer is still the active target: changing the target flushes the
            // old one, which empties a wxLogBuffer. The buffer is deleted after the switch, so no
            // message can reach a deleted target.
            logged = buffer->GetBuffer();
            wxLog::SetActiveTarget(previous);
            delete buffer;
        }
        EXPECT_EQ(logged.Find("error 17"), wxNOT_FOUND) << logged;
        // Picks the cases "/blocked" and "/plain". For the empty folder the first character is the
        // closing zero, so the test of it is valid there too.
        if (c.folder[0] == '/' && wxString(c.folder) != "/locked/site")
        {
            const wxString all = wxJoin(wxArrayString(Lines(run).size(), Lines(run).data()), '\n');
            EXPECT_NE(all.Find("a file of that name is in its place"), wxNOT_FOUND) << all;
        }
        EXPECT_EQ(logged.Find("Failed to create"), wxNOT_FOUND) << logged;
        EXPECT_TRUE(run.IsDone());
        EXPECT_FALSE(run.m_Published);
        const std::vector<wxString> lines = Lines(run);
        EXPECT_TRUE(Contains(lines, c.line)) << wxJoin(wxArrayString(lines.size(), lines.data()), '\n');
        if (c.failed[0] != '\0')
        {
            // The folder that failed and why, as the system says it.
            const wxString expected = "Unable to create the folder '" + target.Path() + c.failed + "'" + c.reason;
            EXPECT_TRUE(Contains(lines, expected)) << expected << "\n"
                                                   << wxJoin(wxArrayString(lines.size(), lines.data()), '\n');
        }
        EXPECT_TRUE(Contains(lines, "Publish failed!"));
        // An empty folder joined to a page would otherwise mean the working directory, so nothing
        // of the site may turn up there.
        EXPECT_FALSE(wxFileName::FileExists(wxGetCwd() + "/index.html"));
    }
}

TEST(PublishRun, AnFtpRunCanBeCancelledAndOnlyThenClosed)
{
    CPublishEnvironment environment;
    // A server that takes its time before each file, so that the run is
    // still going when the user cancels.
    CFtpTestServer server("slow-stor");
    ASSERT_TRUE(server.Ok());
    testutil::CTempDir site;
    // Four files of 819,200 bytes each: the cancel comes during the first, which leaves the fourth
    // as one that must not be begun.
    for (int i = 1; i <= 4; ++i)
        WriteText(site.Path() + wxString::Format("/file%d.bin", i), wxString('x', 4096 * 200));

    CPublishWebsiteDlg run(nullptr, wxID_ANY, "Publishing...");
    run.m_Location.m_Type = 1;
    run.m_Location.m_Host = "127.0.0.1";
    run.m_Location.m_Port = server.Port();
    run.m_Location.m_UserName = CFtpTestServer::User();
    run.m_Location.m_Password = CFtpTestServer::Password();
    run.m_Location.m_URL = "http://www.example.com/";
    run.m_LocalFolder = site.Path();
    run.m_PagePath = "/index.html";
    run.Show();
    // Unlike a local copy, an upload is still going when this returns. Its lines and its end are
    // waited for with PumpUntil, which handles the notices of the worker.
    run.OnPublish();
    ASSERT_TRUE(PumpUntil([&] { return Contains(Lines(run), "Uploading 'file1.bin'..."); }));
    // While the job runs the window stays, whatever the user does.
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, run.GetId());
    // A close event accepts a veto only when it is marked as one that can be refused.
    close.SetCanVeto(true);
    run.GetEventHandler()->ProcessEvent(close);
    EXPECT_TRUE(close.GetVeto());
    // Closing by way of validation is refused as well while the job runs; the same call must
    // succeed at the end of the test.
    EXPECT_FALSE(run.Validate());
    testutil::SaveScreenshot(&run, "publish", "publish-run-ftp-running");
    wxCommandEvent cancel(wxEVT_BUTTON, CPublishWebsiteDlg::ID_BUTTON);
    cancel.SetEventObject(run.m_CancelButton);
    run.GetEventHandler()->ProcessEvent(cancel);
    // The press asks the job to stop and the end follows later, so the test waits for it before
    // reading the results.
    ASSERT_TRUE(PumpUntil([&] { return run.IsDone(); }));
    EXPECT_FALSE(run.m_Published);
    const std::vector<wxString> lines = Lines(run);
    EXPECT_TRUE(Contains(lines, "Publish failed!"));
    EXPECT_FALSE(Contains(lines, "Uploading 'file4.bin'..."));
    EXPECT_FALSE(wxFileName::FileExists(server.Root() + "/file4.bin"));
    // The address is made for a cancelled run too. The slash that ends the URL and the one that
    // begins the page become one.
    EXPECT_EQ(run.GetVisitAddress(), "http://www.example.com/index.html");
    EXPECT_EQ(run.m_CancelButton->GetLabel(), "Done");
    EXPECT_TRUE(run.Validate());
    testutil::SaveScreenshot(&run, "publish", "publish-run-ftp-cancelled");
}

TEST(PublishRun, AnFtpRunThatCannotLogInFailsWithTheServersAnswer)
{
    CPublishEnvironment environment;
    CFtpTestServer server;
    ASSERT_TRUE(server.Ok());
    testutil::CTempDir site;
    MakeSite(site.Path());
    CPublishWebsiteDlg run(nullptr, wxID_ANY, "Publishing...");
    run.m_Location.m_Type = 1;
    run.m_Location.m_Host = "127.0.0.1";
    run.m_Location.m_Port = server.Port();
    run.m_Location.m_UserName = CFtpTestServer::User();
    run.m_Location.m_Password = "wrong";
    run.m_Location.m_URL = "http://";
    run.m_LocalFolder = site.Path();
    run.OnPublish();
    ASSERT_TRUE(PumpUntil([&] { return run.IsDone(); }));
    EXPECT_FALSE(run.m_Published);
    const std::vector<wxString> lines = Lines(run);
    // 530 is FTP's reply code for a login that was not accepted. The words after it are the
    // server's and are left open here.
    EXPECT_TRUE(Contains(lines, "FTP connection error: 530"));
    // Told once: no line after it but the clean-up and the end.
    EXPECT_FALSE(Contains(lines, "General exception!"));
    EXPECT_TRUE(Contains(lines, "Publish failed!"));
    // No address to visit without a host.
    EXPECT_EQ(run.GetVisitAddress(), "");
}

// Enter presses Done once the run has ended, typed into the dialog shown by
// the toolkit's own modal loop.
TEST(PublishRun, EnterPressesDoneOnceTheRunHasEnded)
{
    CPublishEnvironment environment;
    testutil::CTempDir site;
    MakeSite(site.Path());
    testutil::CTempDir target;
    CPublishWebsiteDlg run(nullptr, wxID_ANY, "Publishing...");
    run.m_Location.m_Folder = target.Path() + "/site";
    run.m_LocalFolder = site.Path();
    // Ends the loop if Enter does not.
    struct CDeadline : wxTimer
    {
        explicit CDeadline(wxDialog& dialog) : m_dialog(dialog) {}
        void Notify() override
        {
            if (m_dialog.IsModal())
                m_dialog.EndModal(wxID_ABORT);
        }
        wxDialog& m_dialog;
    } deadline(run);
    std::vector<int> pressed;
    // Records the presses on their way to the dialog. Without Skip the event would stop here and
    // Done would not close the dialog.
    run.Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        pressed.push_back(event.GetId());
        event.Skip();
    });
    bool doneBeforeEnter = false;
    // The work is queued before ShowModal and carried out by the modal loop it starts. OnPublish
    // is not called in this test: the dialog has to begin its run by itself once it is shown this
    // way.
    const ModalDialogRunner previous = SetModalDialogRunner([&](wxDialog& dialog) {
        dialog.CallAfter([&] {
            PumpUntil([&] { return run.IsDone() && run.IsShownOnScreen(); }, 30);
            doneBeforeEnter = run.IsDone();
            // The window manager gives a dialog shown the focus; without
            // one, the test does, with the pointer over the dialog.
            run.m_LogList->SetFocus();
            wxUIActionSimulator sim;
            const wxRect place = run.GetScreenRect();
            sim.MouseMove(place.x + place.width / 2, place.y + place.height / 2);
            // The simulated key goes to whichever window has the focus, so the focus must have
            // arrived before Enter is typed.
            PumpUntil([&] { return wxWindow::FindFocus() == run.m_LogList; }, 2);
            testutil::SaveScreenshot(&run, "publish", "publish-run-enter-done");
            sim.Char(WXK_RETURN);
        });
        deadline.StartOnce(8000);
        return dialog.ShowModal();
    });
    const int code = ShowModalDialog(run);
    SetModalDialogRunner(previous);
    deadline.Stop();
    EXPECT_TRUE(doneBeforeEnter);
    EXPECT_TRUE(run.m_Published);
    EXPECT_EQ(code, CPublishWebsiteDlg::ID_CLOSED);
    // One entry exactly: Enter typed in the list pressed Done once, and no other button was
    // pressed on the way.
    EXPECT_EQ(pressed, std::vector<int>{CPublishWebsiteDlg::ID_BUTTON});
}
