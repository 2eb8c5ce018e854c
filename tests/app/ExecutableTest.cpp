// The program started as `make run` starts it, under the test's virtual
// display, with an empty home folder.
#include "TestPaths.h"
#include "AppTestHelpers.h"
#include "common/PixelDifferences.h"
#include "common/WaitFor.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using apptest::Differences;
using apptest::FolderContents;
using apptest::ReadText;
using apptest::WriteText;

namespace
{
wxString ProgramPath()
{
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/../brisel";
}

struct CRun
{
    pid_t pid = -1;
    wxString report;
};

// Starts the program (the one built, unless another is given) with HOME
// and the XDG folders in home and waits until it has written its start-up
// report. Without resourcesVariable the environment names no resources
// folder, as when a user starts the program.
CRun Start(const wxString& home, const std::vector<std::string>& extraEnvironment = {},
           bool resourcesVariable = true, const wxString& programPath = wxString())
{
    CRun run;
    run.report = home + "/startup-report.txt";
    if (wxFileExists(run.report))
        wxRemoveFile(run.report);
    std::vector<std::string> environment = {
        "HOME=" + home.utf8_string(),
        "XDG_CONFIG_HOME=" + home.utf8_string() + "/config",
        "XDG_DATA_HOME=" + home.utf8_string() + "/data",
        "BRISEL_STARTUP_REPORT=" + run.report.utf8_string(),
    };
    // The sanitizer build's settings go with it (its suppressions of the
    // libraries' own reports among them, and the accessibility bridge left
    // off).
    for (const char* name : {"DISPLAY", "BRISEL_RESOURCES_DIR", "PATH", "XAUTHORITY", "TZ", "ASAN_OPTIONS",
                             "UBSAN_OPTIONS", "LSAN_OPTIONS", "NO_AT_BRIDGE"})
    {
        if (!resourcesVariable && std::string(name) == "BRISEL_RESOURCES_DIR")
            continue;
        if (const char* value = getenv(name))
            environment.push_back(std::string(name) + "=" + value);
    }
    for (const std::string& entry : extraEnvironment)
        environment.push_back(entry);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    const std::string program = (programPath.empty() ? ProgramPath() : programPath).utf8_string();
    // An argument the program ignores, as it ignores every argument.
    std::string argument = "/no/such/project.brs";
    char* argv[] = {const_cast<char*>(program.c_str()), argument.data(), nullptr};
    run.pid = fork();
    if (run.pid == 0)
    {
        execve(program.c_str(), argv, envp.data());
        _exit(127);
    }
    // The report is written once the event loop runs, after every check of
    // the start-up (and its notices): it tells the start-up whole.
    testutil::WaitFor([&] { return wxFileExists(run.report); }, 60000);
    return run;
}

int Stop(CRun& run)
{
    kill(run.pid, SIGTERM);
    int status = -1;
    if (testutil::WaitFor([&] { return waitpid(run.pid, &status, WNOHANG) == run.pid; }, 30000))
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    kill(run.pid, SIGKILL);
    waitpid(run.pid, &status, 0);
    return -1;
}

std::vector<wxArrayString> Lines(const wxString& report, const wxString& kind)
{
    std::vector<wxArrayString> lines;
    for (const wxString& line : wxStringTokenize(wxString::FromUTF8(ReadText(report).c_str()), "\n"))
    {
        const wxArrayString fields = wxStringTokenize(line, "\t", wxTOKEN_RET_EMPTY_ALL);
        if (!fields.empty() && fields[0] == kind)
            lines.push_back(fields);
    }
    return lines;
}

// The program's window on the display, as its start-up report gives it;
// empty when the report names none.
wxRect ReportedFrame(const wxString& report)
{
    const auto frames = Lines(report, "frame");
    if (frames.empty())
        return wxRect();
    long x = 0, y = 0, w = 0, h = 0;
    frames[0][1].ToLong(&x);
    frames[0][2].ToLong(&y);
    frames[0][3].ToLong(&w);
    frames[0][4].ToLong(&h);
    if (w <= 0 || h <= 0)
        return wxRect();
    return wxRect(int(x), int(y), int(w), int(h));
}

// What the display shows inside the program's window once its pixels have
// stayed the same for a second (at most 20 s after the start-up report).
// The window once it has stopped changing for a second; with awaited given,
// once it shows that picture or, at the latest, after twenty seconds: on a
// busy machine the toolkit may hold a control in a passing state for longer
// than a second before it brings it up to date.
wxImage SettledScreen(const wxString& report, const wxImage& awaited = wxImage())
{
    const wxRect frame = ReportedFrame(report);
    if (frame.IsEmpty())
        return wxImage();
    const int x = frame.x, y = frame.y, w = frame.width, h = frame.height;
    const auto grab = [&] {
        wxBitmap bitmap(w, h, 24);
        wxMemoryDC memory(bitmap);
        wxScreenDC screen;
        memory.Blit(0, 0, w, h, &screen, x, y);
        memory.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    };
    const auto same = [](const wxImage& a, const wxImage& b) {
        return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
               std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
    };
    wxImage last = grab();
    int quiet = 0;
    for (int i = 0; i < 200 && (awaited.IsOk() ? !same(last, awaited) : quiet < 10); ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        wxImage now = grab();
        quiet = same(now, last) ? quiet + 1 : 0;
        last = now;
    }
    return last;
}

// The program's window, once it has stopped changing, saved as a picture
// for the reviewer.
void SaveScreen(const wxString& report, const wxString& name)
{
    const wxImage shown = SettledScreen(report);
    if (!shown.IsOk())
        return;
    const wxString folder = wxString(BRISEL_ARTIFACTS_DIR) + "/app";
    wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
    shown.SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}
} // namespace

TEST(Executable, StartsWithOneWindowAndAnIndexPageAndEndsOnSigterm)
{
    ASSERT_TRUE(wxFileExists(ProgramPath())) << ProgramPath();
    testutil::CTempDir home;
    CRun run = Start(home.Path());
    ASSERT_TRUE(wxFileExists(run.report)) << "the program did not come up";
    wxYield();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    SaveScreen(run.report, "startup");

    const auto windows = Lines(run.report, "window");
    ASSERT_EQ(windows.size(), 1u) << ReadText(run.report);
    EXPECT_EQ(windows[0][3], "shown");
    EXPECT_TRUE(windows[0][2].StartsWith("Brisel")) << windows[0][2];
    const auto pages = Lines(run.report, "page");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0][1], "index");
    // Liberation Sans stands in for Arial: nothing to tell the user.
    EXPECT_TRUE(Lines(run.report, "notice").empty()) << ReadText(run.report);
    EXPECT_EQ(Lines(run.report, "label")[0][1], "Open");

    EXPECT_EQ(Stop(run), 0);
    EXPECT_TRUE(wxDirExists(home.Path() + "/config/Brisel"));
    EXPECT_TRUE(wxDirExists(home.Path() + "/data/Brisel/templates"));
    EXPECT_TRUE(wxDirExists(home.Path() + "/data/Brisel/extensions"));

    // A second start reads the changed configuration: the language and a
    // project used last time, which the File menu lists.
    const std::string project = home.Path().utf8_string() + "/sites/club.brs";
    ASSERT_TRUE(WriteText(home.Path() + "/config/Brisel/Brisel.conf", "Language=German\nfile1=" + project + "\n"));
    CRun second = Start(home.Path());
    ASSERT_TRUE(wxFileExists(second.report));
    EXPECT_EQ(Lines(second.report, "label")[0][1], wxString::FromUTF8("Öffnen"));
    const auto recent = Lines(second.report, "recent");
    ASSERT_EQ(recent.size(), 1u) << ReadText(second.report);
    EXPECT_TRUE(recent[0][1].EndsWith("club.brs")) << recent[0][1];
    EXPECT_EQ(Stop(second), 0);
    // The recent projects are written at exit; the user's setting stays.
    const std::string config = ReadText(home.Path() + "/config/Brisel/Brisel.conf");
    EXPECT_EQ(config.rfind("Language=German\n", 0), 0u) << config;
    EXPECT_NE(config.find("file1=" + project + "\n"), std::string::npos) << config;
}

// The shipped templates and themes are copied while the window comes up:
// the theme choices shown right after the start are all of them, and the
// home folder ends with exactly the copies, the settings and the report.
TEST(Executable, AFirstStartLeavesTheShippedLibraryInTheHomeFolder)
{
    const wxString resources = wxString::FromUTF8(getenv("BRISEL_RESOURCES_DIR"));
    const auto templates = FolderContents(resources + "/templates");
    const auto themes = FolderContents(resources + "/themeroller");
    ASSERT_GT(templates.size(), 2u) << resources;
    ASSERT_GT(themes.size(), 100u) << resources;
    std::map<std::string, std::string> expected = {
        {"config", "<folder>"},         {"config/Brisel", "<folder>"},
        {"data", "<folder>"},           {"data/Brisel", "<folder>"},
        {"data/Brisel/extensions", "<folder>"}, {"data/Brisel/templates", "<folder>"},
        {"data/Brisel/themeroller", "<folder>"},
    };
    for (const auto& [name, bytes] : templates)
    {
        // Templates and their pictures are all the shipped library holds.
        ASSERT_TRUE(bytes == "<folder>" || wxString(name).EndsWith(".brst") || wxString(name).EndsWith(".jpg")) << name;
        expected["data/Brisel/templates/" + name] = bytes;
    }
    wxArrayString themeNames;
    for (const auto& [name, bytes] : themes)
    {
        expected["data/Brisel/themeroller/" + name] = bytes;
        if (bytes == "<folder>" && name.find('/') == std::string::npos)
            themeNames.Add(wxString::FromUTF8(name));
    }
    themeNames.Sort();

    testutil::CTempDir home;
    CRun run = Start(home.Path());
    ASSERT_TRUE(wxFileExists(run.report)) << "the program did not come up";
    wxArrayString shown;
    for (const wxArrayString& line : Lines(run.report, "theme"))
        shown.Add(line[1]);
    EXPECT_EQ(shown, themeNames) << ReadText(run.report);
    EXPECT_EQ(Stop(run), 0);

    auto left = FolderContents(home.Path());
    // The settings written at exit and the report are there; their words
    // are checked by the test above.
    for (const char* name : {"config/Brisel/Brisel.conf", "startup-report.txt"})
    {
        EXPECT_EQ(left.count(name), 1u) << name;
        left.erase(name);
    }
    EXPECT_EQ(Differences(left, expected), "");
}

// Started without BRISEL_RESOURCES_DIR, as a user types build/brisel, the
// program finds its data files beside itself: the themes they hold are
// offered and nothing is told. A copy of it in a folder without them says
// so in the info bar, naming both places it looked in: the folder beside it
// and the installed program's.
TEST(Executable, FindsItsResourcesBesideItselfOrSaysSo)
{
    const wxString resources = wxString::FromUTF8(getenv("BRISEL_RESOURCES_DIR"));
    ASSERT_TRUE(wxFileName(ProgramPath()).GetPath() + "/resources" == resources ||
                wxFileName(wxFileName(ProgramPath()).GetPath() + "/resources").SameAs(wxFileName(resources)))
        << resources;
    size_t themes = 0;
    for (const auto& [name, bytes] : FolderContents(resources + "/themeroller"))
        if (bytes == "<folder>" && name.find('/') == std::string::npos)
            ++themes;
    ASSERT_GT(themes, 0u);
    {
        testutil::CTempDir home;
        CRun run = Start(home.Path(), {}, false);
        ASSERT_TRUE(wxFileExists(run.report)) << "the program did not come up";
        EXPECT_EQ(Lines(run.report, "theme").size(), themes) << ReadText(run.report);
        EXPECT_TRUE(Lines(run.report, "notice").empty()) << ReadText(run.report);
        EXPECT_EQ(Stop(run), 0);
    }
    testutil::CTempDir home;
    testutil::CTempDir elsewhere;
    const wxString copy = elsewhere.File("brisel");
    ASSERT_TRUE(wxCopyFile(ProgramPath(), copy));
    ASSERT_TRUE(wxFileName(copy).SetPermissions(wxPOSIX_USER_READ | wxPOSIX_USER_WRITE | wxPOSIX_USER_EXECUTE));
    CRun run = Start(home.Path(), {}, false, copy);
    ASSERT_TRUE(wxFileExists(run.report)) << "the program did not come up";
    SaveScreen(run.report, "startup-without-resources");
    const auto notices = Lines(run.report, "notice");
    ASSERT_EQ(notices.size(), 1u) << ReadText(run.report);
    const wxString notice = notices[0][1];
    const wxString beside = "\"" + elsewhere.File("resources") + "\"";
    const wxString opening = "The program's data files were not found in " + beside + " nor in \"";
    ASSERT_TRUE(notice.StartsWith(opening)) << notice;
    const wxString installed = notice.Mid(opening.length()).BeforeFirst('"');
    EXPECT_FALSE(installed.empty()) << "the installed place is named: " << notice;
    EXPECT_NE("\"" + installed + "\"", beside);
    EXPECT_TRUE(notice.EndsWith("set BRISEL_RESOURCES_DIR to its resources folder.")) << notice;
    EXPECT_EQ(Lines(run.report, "window").size(), 1u) << "no dialog opens";
    EXPECT_EQ(Stop(run), 0);
}

TEST(Executable, WithoutAnArialFaceTheInfoBarSaysSoAndNoDialogOpens)
{
    testutil::CTempDir home;
    // A font configuration that knows the DejaVu fonts only.
    ASSERT_TRUE(WriteText(home.Path() + "/fonts.conf",
                          "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
                          "<dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>" +
                              home.Path().utf8_string() + "/fc-cache</cachedir></fontconfig>"));
    CRun run = Start(home.Path(), {"FONTCONFIG_FILE=" + home.Path().utf8_string() + "/fonts.conf"});
    ASSERT_TRUE(wxFileExists(run.report));
    wxYield();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    SaveScreen(run.report, "startup-missing-arial");
    EXPECT_EQ(Lines(run.report, "window").size(), 1u) << ReadText(run.report);
    const auto notices = Lines(run.report, "notice");
    ASSERT_EQ(notices.size(), 1u) << ReadText(run.report);
    EXPECT_TRUE(notices[0][1].Contains("The font 'Arial' was not found on your system!")) << notices[0][1];
    EXPECT_EQ(Stop(run), 0);
}

// The window a first start shows, pixel for pixel, is the one in the
// fixtures: work moved out of the start-up must not change what the user
// sees. After a deliberate change of the main window, the picture the test
// saved under artifacts/app/ becomes the new fixture. The toolkit's fades
// are on, as on a user's desktop: no control of the window changes its state
// once the window is shown (the toolkit would draw that as a fade, whose
// frames a busy machine may leave on the screen), and the window is the
// fixture's from its first paint.
TEST(Executable, AFirstStartShowsTheWindowOfTheFixture)
{
    const wxString fixture = wxString(BRISEL_FIXTURES_DIR) + "/app/startup-window.png";
    wxImage expected(fixture, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(expected.IsOk()) << fixture;
    testutil::CTempDir home;
    ASSERT_TRUE(WriteText(home.Path() + "/config/gtk-3.0/settings.ini", "[Settings]\ngtk-enable-animations=1\n"));
    CRun run = Start(home.Path());
    ASSERT_TRUE(wxFileExists(run.report)) << "the program did not come up";
    const wxImage shown = SettledScreen(run.report, expected);
    EXPECT_EQ(Stop(run), 0);
    ASSERT_TRUE(shown.IsOk()) << ReadText(run.report);
    const wxString folder = wxString(BRISEL_ARTIFACTS_DIR) + "/app";
    wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
    shown.SaveFile(folder + "/startup-window.png", wxBITMAP_TYPE_PNG);
    ASSERT_EQ(shown.GetSize(), expected.GetSize());
    int count = 0;
    const std::string where = testutil::PixelDifferences(shown, expected, &count);
    EXPECT_EQ(count, 0) << "pixels differ at " << where << "(see " << folder << "/startup-window.png)";
}
