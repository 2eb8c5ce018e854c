// Start-up of the program as a user starts it: the real executable, from
// its start until the display maps its main window and until its event loop
// runs (the start-up report the program writes once it does), beside the
// smallest program of the same toolkit that shows a frame of the same size,
// started in turn in the same run. The first start (an empty home folder:
// templates and themes still to copy) and a later one are measured apart,
// and later ones on machines with as many fonts as designers' machines
// hold: the system's own and seven, or twenty, more copies of each.
// The counters ratio_mapped and ratio_ready are the program's median times
// over the bare frame's median time to its mapped window; ratio_painted is
// the program's median time to its last paint over the bare frame's, each
// window's last paint being the last change of its pixels on the display
// (read back every half millisecond) before they stay the same for half a
// second, with the toolkit's animations off. no_display_median_s and
// bare_no_display_median_s time each program started with no display to
// open, until it stops: its libraries and what runs before the toolkit
// looks for the display.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string MakeHome()
{
    char pattern[] = "/tmp/brisel-startup-XXXXXX";
    return mkdtemp(pattern) ? pattern : "";
}

struct SStart
{
    double mapped = -1;  // seconds to the mapped main window
    double ready = -1;   // seconds to the start-up report (the event loop runs)
    double painted = -1; // seconds to the last change of the window's pixels
};

// A digest of what the display shows of window, or 0 when it cannot be read.
unsigned long long WindowPixels(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return 0;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return 0;
    unsigned long long hash = 1469598103934665603ULL;
    const size_t bytes = static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(image->height);
    const auto* data = reinterpret_cast<const unsigned char*>(image->data);
    for (size_t i = 0; i < bytes; i += 8)
    {
        unsigned long long word = 0;
        std::memcpy(&word, data + i, std::min<size_t>(8, bytes - i));
        hash = (hash ^ word) * 1099511628211ULL;
    }
    XDestroyImage(image);
    return hash;
}

// Ignores the errors of reading a window that went away meanwhile.
int IgnoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}

// The fontconfig file both programs start with, or empty for the machine's
// own fonts.
std::string g_fontConfig;

// What a user's session gives the programs it starts (the display unless
// told otherwise, the language and the session's bus and folders, where
// there are any) and the fonts of the run; with home, the folders of a
// user of that home and the program's resources.
std::vector<std::string> SessionEnvironment(bool display, const std::string& home = std::string())
{
    std::vector<std::string> environment;
    if (!home.empty())
        environment = {
            "HOME=" + home,
            "XDG_CONFIG_HOME=" + home + "/config",
            "XDG_DATA_HOME=" + home + "/data",
            "GDK_BACKEND=x11",
            "BRISEL_RESOURCES_DIR=" BRISEL_RESOURCES_BUILD_DIR,
        };
    for (const char* name : {"DISPLAY", "PATH", "XAUTHORITY", "TZ", "LANG", "LC_ALL", "LANGUAGE", "XDG_RUNTIME_DIR",
                             "DBUS_SESSION_BUS_ADDRESS", "FONTCONFIG_FILE"})
    {
        const std::string variable(name);
        if ((!display && (variable == "DISPLAY" || variable == "XAUTHORITY")) ||
            (variable == "FONTCONFIG_FILE" && !g_fontConfig.empty()))
            continue;
        if (const char* value = getenv(name))
            environment.push_back(variable + "=" + value);
    }
    if (!g_fontConfig.empty())
        environment.push_back("FONTCONFIG_FILE=" + g_fontConfig);
    return environment;
}

// Starts the program of arguments (found through PATH unless a path) with
// environment alone and its output dropped; its process, or -1.
pid_t StartProgram(std::vector<std::string> arguments, std::vector<std::string> environment)
{
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
    {
        freopen("/dev/null", "w", stderr);
        freopen("/dev/null", "w", stdout);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return pid;
}

// Runs the program of arguments in the session's environment without the
// display, to its end; whether it ended well.
bool RunToEnd(const std::vector<std::string>& arguments)
{
    const pid_t pid = StartProgram(arguments, SessionEnvironment(false));
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A designer's machine holds many more fonts than a fresh system: folder
// gets the given number of copies of each font file of the system (as
// links) and a fontconfig file that adds them to the system's
// configuration, with their caches made as the system's fonts have theirs
// (in folder: fontconfig writes into the first cache folder it may). The
// fontconfig file, or empty when it could not be made; added counts the
// fonts added.
std::string MakeFontCollection(const std::string& folder, int copies, int& added)
{
    added = 0;
    std::vector<std::filesystem::path> fonts;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    {
        const std::string extension = it->path().extension().string();
        if (it->is_regular_file() && (extension == ".ttf" || extension == ".otf" || extension == ".ttc" ||
                                      extension == ".t1" || extension == ".pfb"))
            fonts.push_back(it->path());
    }
    if (fonts.empty())
        return "";
    for (int copy = 0; copy < copies; ++copy)
    {
        const std::filesystem::path into = std::filesystem::path(folder) / "fonts" / std::to_string(copy);
        std::filesystem::create_directories(into);
        for (size_t i = 0; i < fonts.size(); ++i)
        {
            std::filesystem::create_symlink(fonts[i], into / (std::to_string(i) + "-" + fonts[i].filename().string()),
                                            error);
            if (error)
                return "";
            ++added;
        }
    }
    const char* system = getenv("FONTCONFIG_FILE");
    const std::string config = folder + "/fonts.conf";
    FILE* file = fopen(config.c_str(), "w");
    if (!file)
        return "";
    fprintf(file,
            "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
            "<cachedir>%s/cache</cachedir>\n<include ignore_missing=\"yes\">%s</include>\n<dir>%s/fonts</dir>\n"
            "</fontconfig>\n",
            folder.c_str(), system && *system ? system : "/etc/fonts/fonts.conf", folder.c_str());
    fclose(file);
    g_fontConfig = config;
    const bool cached = RunToEnd({"fc-cache", folder + "/fonts"});
    g_fontConfig.clear();
    return cached ? config : "";
}

// The window is taken as painted once its pixels stayed the same this long.
constexpr double QuietSeconds = 0.5;

// Starts program with HOME in home, waits for a top-level window of at
// least 600 by 400 pixels to be mapped and, with report, for the report
// file; then ends the program.
SStart Run(Display* display, const std::string& program, const std::string& home, bool report)
{
    const std::string reportFile = home + "/startup-report.txt";
    // The theme's fades (the controls' colours as the window becomes the
    // active one) repaint for a fifth of a second after everything is
    // drawn: no work of either program, and off for both.
    std::filesystem::create_directories(home + "/config/gtk-3.0");
    if (FILE* settings = fopen((home + "/config/gtk-3.0/settings.ini").c_str(), "w"))
    {
        fputs("[Settings]\ngtk-enable-animations=0\n", settings);
        fclose(settings);
    }
    std::filesystem::remove(reportFile);
    std::vector<std::string> environment = SessionEnvironment(true, home);
    if (report)
        environment.push_back("BRISEL_STARTUP_REPORT=" + reportFile);

    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True); // drops what earlier runs left queued

    SStart result;
    Window shown = 0;
    unsigned long long pixels = 0;
    double changed = -1;
    const auto start = Clock::now();
    const pid_t pid = StartProgram({program}, std::move(environment));
    if (pid < 0)
    {
        XSelectInput(display, root, NoEventMask);
        return result; // nothing was started, and nothing is to be ended
    }
    const auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    // Until the window is mapped, the report is written and the window's
    // pixels stopped changing.
    const auto waiting = [&] {
        return result.mapped < 0 || (report && result.ready < 0) || seconds() - changed < QuietSeconds;
    };
    while (seconds() < 30 && waiting())
    {
        while (result.mapped < 0 && XPending(display))
        {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) && attributes.width >= 600 &&
                attributes.height >= 400)
            {
                result.mapped = seconds();
                shown = event.xmap.window;
                changed = result.mapped;
            }
        }
        if (report && result.ready < 0 && std::filesystem::exists(reportFile))
            result.ready = seconds();
        if (shown)
        {
            const double at = seconds();
            const unsigned long long now = WindowPixels(display, shown);
            if (now != 0 && now != pixels)
            {
                pixels = now;
                changed = at;
            }
        }
        if (waiting())
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (shown)
        result.painted = changed;
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) != pid; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (waitpid(pid, &status, WNOHANG) == 0)
    {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    XSelectInput(display, root, NoEventMask);
    return result;
}

// Starts program with no display to open, so that it stops where the
// toolkit looks for one: the seconds until it ended, or -1. What the
// program's libraries and their initialisation cost before any window.
double SecondsToStopWithoutDisplay(const std::string& program, const std::string& home)
{
    std::vector<std::string> environment = SessionEnvironment(false, home);
    const auto start = Clock::now();
    const pid_t pid = StartProgram({program}, std::move(environment));
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// state.range(0): 0 a first start in a fresh home folder each time, 1 a
// later start in a home folder the program has started in before.
// state.range(1): how many copies of the system's fonts are added to it
// (0: the machine's fonts alone), for both programs.
void BM_StartUp(benchmark::State& state)
{
    // One connection for the whole run: the virtual display starts afresh
    // when its last client leaves, and refuses connections meanwhile.
    static Display* display = XOpenDisplay(nullptr);
    XSetErrorHandler(IgnoreXErrors);
    if (!display)
    {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const bool again = state.range(0) == 1;
    const std::string fontFolder = state.range(1) > 0 ? MakeHome() : "";
    int fontsAdded = 0;
    if (state.range(1) > 0)
    {
        g_fontConfig = MakeFontCollection(fontFolder, static_cast<int>(state.range(1)), fontsAdded);
        if (g_fontConfig.empty())
        {
            std::filesystem::remove_all(fontFolder);
            state.SkipWithError("the fonts could not be added (fc-cache missing?)");
            return;
        }
    }
    std::string home = again ? MakeHome() : "";
    if (again)
        Run(display, BRISEL_PROGRAM, home, true);
    std::vector<double> mapped, ready, painted, bare, barePainted;
    for (auto _ : state)
    {
        const std::string bareHome = MakeHome();
        const SStart plain = Run(display, BRISEL_BARE_FRAME, bareHome, false);
        std::filesystem::remove_all(bareHome);
        if (!again)
            home = MakeHome();
        const SStart program = Run(display, BRISEL_PROGRAM, home, true);
        if (!again)
            std::filesystem::remove_all(home);
        if (plain.mapped < 0 || program.mapped < 0 || program.ready < 0 || plain.painted < 0 || program.painted < 0)
        {
            state.SkipWithError("a window did not appear within 30 s");
            break;
        }
        state.SetIterationTime(program.mapped);
        mapped.push_back(program.mapped);
        ready.push_back(program.ready);
        painted.push_back(program.painted);
        bare.push_back(plain.mapped);
        barePainted.push_back(plain.painted);
    }
    // The part of the start-up before the toolkit opens the display, for
    // both programs.
    std::vector<double> noDisplay, bareNoDisplay;
    if (!mapped.empty())
    {
        const std::string quiet = MakeHome();
        for (int i = 0; i < 5; ++i)
        {
            bareNoDisplay.push_back(SecondsToStopWithoutDisplay(BRISEL_BARE_FRAME, quiet));
            noDisplay.push_back(SecondsToStopWithoutDisplay(BRISEL_PROGRAM, quiet));
        }
        std::filesystem::remove_all(quiet);
    }
    if (again)
        std::filesystem::remove_all(home);
    g_fontConfig.clear();
    if (!fontFolder.empty())
        std::filesystem::remove_all(fontFolder);
    if (mapped.empty())
        return;
    state.counters["fonts_added"] = fontsAdded;
    const double baseline = Median(bare);
    state.counters["mapped_min_s"] = *std::min_element(mapped.begin(), mapped.end());
    state.counters["mapped_median_s"] = Median(mapped);
    state.counters["mapped_max_s"] = *std::max_element(mapped.begin(), mapped.end());
    state.counters["ready_median_s"] = Median(ready);
    state.counters["bare_median_s"] = baseline;
    state.counters["ratio_mapped"] = baseline > 0 ? Median(mapped) / baseline : 0;
    state.counters["ratio_ready"] = baseline > 0 ? Median(ready) / baseline : 0;
    // Both windows until their last paint.
    const double bareLast = Median(barePainted);
    state.counters["painted_median_s"] = Median(painted);
    state.counters["bare_painted_median_s"] = bareLast;
    state.counters["ratio_painted"] = bareLast > 0 ? Median(painted) / bareLast : 0;
    state.counters["no_display_median_s"] = Median(noDisplay);
    state.counters["bare_no_display_median_s"] = Median(bareNoDisplay);
}
} // namespace

BENCHMARK(BM_StartUp)
    ->ArgNames({"later", "font_copies"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 7})
    ->Args({1, 20})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
