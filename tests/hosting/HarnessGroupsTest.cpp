// The look for what a site tool's servers left running (common/HarnessGroups.h,
// tests/tools/process_groups.py): a group the tool ended is listed as gone and
// a group it left running is found; a process that runs in a listed group's
// id counts when it started before the group was gone and not when it
// started after (another program's group that was given the ended group's
// number, as a busy machine gives it within seconds).
#include "TestPaths.h"
#include "common/HarnessGroups.h"
#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace harnessgroupstest
{
// Runs command through the shell; its status and what it printed.
int RunShell(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t count = 0;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The clock tick since the system started in which the process started.
long long StartTicks(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int skipped = 0; skipped < 19 && fields >> field; ++skipped)
    {
    }
    long long ticks = -1;
    fields >> ticks;
    return ticks;
}

// Ends the group and waits until nothing of it runs (its processes are the
// system's first process's to reap); whether that happened in time.
bool EndGroup(long group)
{
    kill(-group, SIGKILL);
    for (int tries = 0; tries < 400; ++tries)
    {
        if (testutil::RunningInGroups({{group, -1}}).empty())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

void WriteListing(const wxString& path, const std::string& text)
{
    wxFFile file(path, "w");
    ASSERT_TRUE(file.IsOpened());
    ASSERT_TRUE(file.Write(wxString::FromUTF8(text)));
}
} // namespace harnessgroupstest

using namespace harnessgroupstest;

// A harness that ends one group and leaves with another still running (as
// one stopped before its clean-up): the ended one is listed as gone and
// nothing of it is found, the process of the other is.
TEST(HarnessGroups, AGroupLeftRunningIsFoundAndAnEndedOneIsGone)
{
    testutil::CTempDir dir;
    const wxString listing = dir.File("groups");
    const std::string script =
        "import os, subprocess, sys\n"
        "sys.path.insert(0, sys.argv[1])\n"
        "import process_groups\n"
        "quiet = {'stdout': subprocess.DEVNULL, 'stderr': subprocess.DEVNULL}\n"
        "ended = process_groups.start(['sh', '-c', 'sleep 60 & exec sleep 60'], **quiet)\n"
        "left = process_groups.start(['sleep', '60'], **quiet)\n"
        "print(ended.pid, left.pid, process_groups.end(ended), flush=True)\n"
        "os._exit(0)\n";
    const wxString file = dir.File("harness.py");
    WriteListing(file, script);
    std::string output;
    ASSERT_EQ(RunShell("BRISEL_HARNESS_GROUPS_FILE='" + std::string(listing.utf8_str()) + "' /usr/bin/python3 '" +
                      std::string(file.utf8_str()) + "' '" + BRISEL_TEST_TOOLS_DIR + "'",
                  output),
              0)
        << output;
    std::istringstream said(output);
    long ended = 0, left = 0;
    std::string gone;
    ASSERT_TRUE(said >> ended >> left >> gone) << output;
    EXPECT_EQ(gone, "True");
    const std::vector<testutil::SListedGroup> groups = testutil::ListedGroups(listing);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].m_group, ended);
    EXPECT_GE(groups[0].m_goneAt, 0);
    EXPECT_EQ(groups[1].m_group, left);
    EXPECT_EQ(groups[1].m_goneAt, -1);
    const std::vector<wxString> running = testutil::RunningInGroups(groups);
    ASSERT_EQ(running.size(), 1u);
    EXPECT_TRUE(running[0].StartsWith(wxString::Format("%ld S %ld %ld (sleep)", left, left, left))) << running[0];
    EXPECT_TRUE(EndGroup(left));
}

// A server whose first process ended and was reaped before the harness
// ended it, and whose number another program's group has taken since: the
// harness sends that group nothing, and lists the server's group as gone
// before the other program started, so the look after finds nothing of it.
TEST(HarnessGroups, AGroupWhoseNumberAnotherProgramTookIsLeftAlone)
{
    testutil::CTempDir dir;
    const wxString listing = dir.File("groups");
    const std::string script =
        "import os, subprocess, sys, time\n"
        "sys.path.insert(0, sys.argv[1])\n"
        "import process_groups\n"
        "other = subprocess.Popen(['sleep', '60'], start_new_session=True)\n"
        "class Reaped:\n"
        "    pid = other.pid\n"
        "    returncode = 0\n"
        "    def wait(self, timeout=None):\n"
        "        return 0\n"
        "process_groups._list('%d' % other.pid)\n"
        "gone = process_groups.end(Reaped(), 2)\n"
        "time.sleep(0.2)\n"
        "print(other.pid, process_groups._started(other.pid), gone, other.poll() is None, flush=True)\n"
        "other.kill()\n"
        "other.wait()\n";
    const wxString file = dir.File("harness.py");
    WriteListing(file, script);
    std::string output;
    ASSERT_EQ(RunShell("BRISEL_HARNESS_GROUPS_FILE='" + std::string(listing.utf8_str()) + "' /usr/bin/python3 '" +
                           std::string(file.utf8_str()) + "' '" + BRISEL_TEST_TOOLS_DIR + "' 2>&1",
                       output),
              0)
        << output;
    std::istringstream said(output);
    long other = 0;
    long long started = 0;
    std::string gone, running;
    ASSERT_TRUE(said >> other >> started >> gone >> running) << output;
    EXPECT_EQ(gone, "True");
    EXPECT_EQ(running, "True") << "the other program's group was sent a signal";
    const std::vector<testutil::SListedGroup> groups = testutil::ListedGroups(listing);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].m_group, other);
    EXPECT_GE(groups[0].m_goneAt, 0);
    EXPECT_LT(groups[0].m_goneAt, started);
}

// A process that leads a group of its own, listed under its group's id: it
// counts unless the listing says the group was gone before it started.
TEST(HarnessGroups, AProcessStartedAfterItsGroupIdWasGoneIsAnothersGroup)
{
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0)
    {
        setsid();
        execlp("sleep", "sleep", "60", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Waits until the child leads its group.
    for (int tries = 0; tries < 400 && getpgid(other) != other; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(getpgid(other), other);
    const long long started = StartTicks(other);
    ASSERT_GT(started, 0);
    testutil::CTempDir dir;
    const wxString listing = dir.File("groups");
    const std::string id = std::to_string(other);
    const struct
    {
        std::string listed;
        bool counted;
    } cases[] = {{id + "\n", true},
                 {id + "\n" + id + " gone " + std::to_string(started - 1) + "\n", false},
                 {id + "\n" + id + " gone " + std::to_string(started) + "\n", true},
                 // Listed again after it was gone, by a later start.
                 {id + "\n" + id + " gone " + std::to_string(started - 1) + "\n" + id + "\n", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.listed);
        WriteListing(listing, c.listed);
        EXPECT_EQ(testutil::RunningInGroups(testutil::ListedGroups(listing)).size(), c.counted ? 1u : 0u);
    }
    kill(other, SIGKILL);
    int status = 0;
    EXPECT_EQ(waitpid(other, &status, 0), other);
}

// A server of the shared harness beside another program's listener
// (tests/tools/server_ports_harness.py): given a port that other program
// listens on, its start fails naming whose the port is; when the port
// picked free for it is taken before it binds, another is picked and its
// own page answers there, also when it is the second of the TLS proxy's
// two, which the proxy meets after it listens on the first; killed after
// its start, the harness fails at once naming it, instead of waiting out a
// check's time. Each within a minute, and nothing the harness started is
// left running.
TEST(HarnessGroups, AServerMeetsItsPortTakenOrEndsAfterItsStart)
{
    const struct
    {
        const char* kind;
        const char* named;
    } kinds[] = {{"php", "php -S"}, {"apache-all", "Apache"}, {"nginx", "nginx"}, {"proxy", "TLS proxy"}};
    const struct
    {
        const char* name;
        int status;
        const char* said;
    } cases[] = {{"taken", 0, "TAKEN "},
                 {"picked", 0, "PICKED "},
                 {"second", 0, "PICKED "},
                 {"ended", 1, "FAIL\tthe servers the harness started"}};
    for (const auto& k : kinds)
    {
        for (const auto& c : cases)
        {
            if (std::string(c.name) == "second" && std::string(k.kind) != "proxy")
                continue;
            SCOPED_TRACE(std::string(k.kind) + " " + c.name);
            testutil::CTempDir dir;
            chmod(dir.Path().utf8_str(), 0755);
            const wxString listing = dir.File("groups");
            std::string output;
            const auto started = std::chrono::steady_clock::now();
            const int status = RunShell("BRISEL_HARNESS_GROUPS_FILE='" + std::string(listing.utf8_str()) +
                                            "' timeout -s TERM 180 /usr/bin/python3 '" + BRISEL_TEST_TOOLS_DIR +
                                            "/server_ports_harness.py' " + k.kind + " " + c.name + " '" +
                                            std::string(dir.File("work").utf8_str()) + "' 2>/dev/null",
                                        output);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            EXPECT_EQ(status, c.status) << output;
            EXPECT_LT(seconds, 60.0) << output;
            const size_t said = output.find(c.said);
            if (said == std::string::npos)
            {
                ADD_FAILURE() << "no \"" << c.said << "\" in what the harness said: " << output;
                continue;
            }
            const std::string line = output.substr(said, output.find('\n', said) - said);
            const std::string name = c.name;
            if (name == "taken")
            {
                EXPECT_NE(line.find("taken by pid"), std::string::npos) << line;
            }
            if (name == "picked" || name == "second")
            {
                EXPECT_NE(line.find(name == "picked" ? "the taken port first, then" : "the taken port second, then"),
                          std::string::npos)
                    << line;
                EXPECT_NE(line.find("own page"), std::string::npos) << line;
            }
            if (name == "ended")
            {
                EXPECT_NE(line.find(k.named), std::string::npos) << line;
                EXPECT_NE(line.find("ended by itself after its start"), std::string::npos) << line;
                EXPECT_EQ(output.find("WAITED"), std::string::npos) << output;
            }
            else
            {
                EXPECT_NE(output.find("DONE"), std::string::npos) << output;
            }
            EXPECT_TRUE(testutil::RunningInGroups(testutil::ListedGroups(listing)).empty()) << output;
        }
    }
}
