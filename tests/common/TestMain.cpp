// Test entry point: a wx application object so that images, fonts and device
// contexts work under Xvfb, with every toolkit assertion turned into a failure.
#include "app/AppSettings.h"
#include "core/BrowserFaces.h"
#include "core/AllocatorSettings.h"
#include "core/ContentTypes.h"
#include "model/BriselDoc.h"
#include "objects/media/MediaHosts.h"
#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#ifdef BRISEL_HAVE_GLIB
#include <glib.h>
#endif

#include <clocale>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <utility>

// Outside the file's own names: the toolkit's wxGetApp() returns it.
class CTestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

namespace
{
void AssertToFailure(const wxString& file, int line, const wxString& func, const wxString& cond,
                     const wxString& msg)
{
    // The toolkit wakes its event loop for SIGCHLD from a signal handler,
    // which may run on any thread: when two of the servers or browsers a
    // test started end at the same moment, two handlers can each write the
    // wake-up byte, and the toolkit reads two. Nothing is lost by it (both
    // ends are reaped); it says nothing of the program.
    if (msg == "Too many writes to wake-up pipe?")
        return;
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "toolkit assertion in " << func.utf8_str().data() << ": " << cond.utf8_str().data()
        << (msg.empty() ? "" : " - ") << msg.utf8_str().data();
}
} // namespace

wxIMPLEMENT_APP_NO_MAIN(CTestApp);

int main(int argc, char** argv)
{
    ApplyAllocatorSettings();
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    // Dates in the archive are local time; tests run in a known zone unless told otherwise.
    if (!std::getenv("TZ"))
        setenv("TZ", "UTC", 1);

    // A test run never reads or writes the account's own settings, records
    // or caches: the whole run has a home folder of its own, with its own
    // configuration, data, cache and state folders, removed at its end.
    // The toolkit and GLib look some of them up once for the whole process,
    // so they are set before anything asks. A test program that a test
    // starts again with a filter of its own keeps the run's home, so that
    // what the two write is seen by both.
    std::optional<testutil::CTempDir> runHome;
    if (!std::getenv("BRISEL_TEST_RUN_HOME"))
    {
        runHome.emplace();
        const wxString home = runHome->Path();
        if (!home.empty())
        {
            setenv("BRISEL_TEST_RUN_HOME", home.utf8_str().data(), 1);
            setenv("HOME", home.utf8_str().data(), 1);
            const std::pair<const char*, const char*> folders[] = {{"XDG_CONFIG_HOME", "/.config"},
                                                                   {"XDG_DATA_HOME", "/.local/share"},
                                                                   {"XDG_CACHE_HOME", "/.cache"},
                                                                   {"XDG_STATE_HOME", "/.local/state"}};
            for (const auto& [variable, folder] : folders)
            {
                wxFileName::Mkdir(home + folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
                setenv(variable, (home + folder).utf8_str().data(), 1);
            }
        }
    }
#ifdef BRISEL_HAVE_GLIB
    g_get_user_data_dir();
#endif
    // As the program does at start, in the run's own data folder.
    SettleContentTypeFolders();

    // As the program does at start: texts are drawn with the faces the
    // browser takes.
    UseBrowserFaces();

    wxApp::SetInstance(new CTestApp);
    if (!wxEntryStart(argc, argv))
    {
        std::cerr << "cannot start the toolkit (is there a display? run under xvfb-run)\n";
        return 2;
    }
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(AssertToFailure);
    std::setlocale(LC_ALL, "C");

    // No test reaches the video services: pages look for their players on
    // a closed loopback port, which refuses at once.
    MediaHosts().m_strYouTube = MediaHosts().m_strYouTubeShort = MediaHosts().m_strVimeoPlayer = "127.0.0.1:9";

    int result = RUN_ALL_TESTS();

    // The pages a test previewed go as the program's own do at its end.
    GetAppSettings().m_bRemovePreviewFiles = true;
    CBriselDoc::RemovePreviewFolderAtExit();
    // A text selected with the pointer is copied into the primary
    // selection, whose data the toolkit frees only when another program
    // takes that selection: it is given up here, so that the leak check of
    // the sanitizer build sees the data freed.
    if (wxTheClipboard)
    {
        wxTheClipboard->UsePrimarySelection(true);
        wxTheClipboard->Clear();
        wxTheClipboard->UsePrimarySelection(false);
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
