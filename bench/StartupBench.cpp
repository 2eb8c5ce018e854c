// Start-up of the program as a user starts it: the real executable, from
// its start until the display maps its main window and until its event loop
// runs (the start-up report the program writes once it does), beside the
// smallest program of the same toolkit that shows a frame of the same size,
// started in turn in the same run. The first start (an empty home folder:
// templates and themes still to copy) and a later one are measured apart.
// The counters ratio_mapped and ratio_ready are the program's median times
// over the bare frame's median time to its mapped window.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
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
    double mapped = -1; // seconds to the mapped main window
    double ready = -1;  // seconds to the start-up report (the event loop runs)
};

// Starts program with HOME in home, waits for a top-level window of at
// least 600 by 400 pixels to be mapped and, with report, for the report
// file; then ends the program.
SStart Run(Display* display, const std::string& program, const std::string& home, bool report)
{
    const std::string reportFile = home + "/startup-report.txt";
    std::filesystem::remove(reportFile);
    std::vector<std::string> environment = {
        "HOME=" + home,
        "XDG_CONFIG_HOME=" + home + "/config",
        "XDG_DATA_HOME=" + home + "/data",
        "GDK_BACKEND=x11",
        "BRISEL_RESOURCES_DIR=" BRISEL_RESOURCES_BUILD_DIR,
    };
    if (report)
        environment.push_back("BRISEL_STARTUP_REPORT=" + reportFile);
    for (const char* name : {"DISPLAY", "PATH", "XAUTHORITY", "TZ"})
        if (const char* value = getenv(name))
            environment.push_back(std::string(name) + "=" + value);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True); // drops what earlier runs left queued

    SStart result;
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0)
    {
        freopen("/dev/null", "w", stderr);
        freopen("/dev/null", "w", stdout);
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        execve(program.c_str(), argv, envp.data());
        _exit(127);
    }
    const auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    while (seconds() < 30 && (result.mapped < 0 || (report && result.ready < 0)))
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
                result.mapped = seconds();
        }
        if (report && result.ready < 0 && std::filesystem::exists(reportFile))
            result.ready = seconds();
        if (result.mapped < 0 || (report && result.ready < 0))
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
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

// state.range(0): 0 a first start in a fresh home folder each time, 1 a
// later start in a home folder the program has started in before.
void BM_StartUp(benchmark::State& state)
{
    // One connection for the whole run: the virtual display starts afresh
    // when its last client leaves, and refuses connections meanwhile.
    static Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const bool again = state.range(0) == 1;
    std::string home = again ? MakeHome() : "";
    if (again)
        Run(display, BRISEL_PROGRAM, home, true);
    std::vector<double> mapped, ready, bare;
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
        if (plain.mapped < 0 || program.mapped < 0 || program.ready < 0)
        {
            state.SkipWithError("a window did not appear within 30 s");
            break;
        }
        state.SetIterationTime(program.mapped);
        mapped.push_back(program.mapped);
        ready.push_back(program.ready);
        bare.push_back(plain.mapped);
    }
    if (again)
        std::filesystem::remove_all(home);
    if (mapped.empty())
        return;
    const double baseline = Median(bare);
    state.counters["mapped_min_s"] = *std::min_element(mapped.begin(), mapped.end());
    state.counters["mapped_median_s"] = Median(mapped);
    state.counters["mapped_max_s"] = *std::max_element(mapped.begin(), mapped.end());
    state.counters["ready_median_s"] = Median(ready);
    state.counters["bare_median_s"] = baseline;
    state.counters["ratio_mapped"] = baseline > 0 ? Median(mapped) / baseline : 0;
    state.counters["ratio_ready"] = baseline > 0 ? Median(ready) / baseline : 0;
}
} // namespace

BENCHMARK(BM_StartUp)->ArgName("later")->Arg(0)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
