// The browser tools of tests/tools as the tests meet them on a busy
// machine. They report to the test that started them through a pipe, and
// the test may take the report only after the tool has written all of it: a
// report far longer than the pipe holds still arrives whole, down to its
// last line. The kind matrix's tool judges each interaction on the page
// itself: a click that sends the page elsewhere, with the new page arriving
// late, is not taken for a change of the next object.
#include "TestPaths.h"
#include "common/PhpServer.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/tokenzr.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace
{
// Enough named elements for a report several times the pipe's size.
constexpr int kElements = 3000;

wxString ElementId(int i)
{
    return wxString::Format("element%04d", i);
}

struct SLateReport
{
    std::string output;
    int status = -1;
};

// Runs "node TOOL ARGS" in a process group of its own, its output and
// errors into a pipe that the test leaves unread while the tool works: it
// reads once the tool has ended, or once the report has filled the pipe
// and the tool has waited three seconds more for its reader.
SLateReport RunReadLate(const std::vector<std::string>& args)
{
    SLateReport report;
    int fds[2];
    if (pipe(fds) != 0)
        return report;
    std::vector<char*> argv;
    std::vector<std::string> words{"node"};
    words.insert(words.end(), args.begin(), args.end());
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0)
    {
        setpgid(0, 0);
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        close(fds[0]);
        close(fds[1]);
        execvp("node", argv.data());
        _exit(127);
    }
    close(fds[1]);
    if (pid < 0)
    {
        close(fds[0]);
        return report;
    }
    setpgid(pid, pid);
    const int capacity = fcntl(fds[0], F_GETPIPE_SZ);
    bool ended = false;
    int status = 0;
    for (int fullFor = 0, waited = 0; fullFor < 60 && waited < 20 * 240; ++waited)
    {
        if (waitpid(pid, &status, WNOHANG) == pid)
        {
            ended = true;
            break;
        }
        int queued = 0;
        if (ioctl(fds[0], FIONREAD, &queued) == 0 && capacity > 0 && queued >= capacity)
            ++fullFor;
        usleep(50000);
    }
    char buffer[65536];
    ssize_t count;
    while ((count = read(fds[0], buffer, sizeof buffer)) > 0)
        report.output.append(buffer, static_cast<size_t>(count));
    close(fds[0]);
    if (!ended)
        waitpid(pid, &status, 0);
    // Whatever the tool left in its group ends with it.
    kill(-pid, SIGKILL);
    report.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return report;
}

struct SToolCase
{
    const char* tool;
    bool served; // it loads pages from a server already running, else from a folder it serves itself
};

void PrintTo(const SToolCase& tool, std::ostream* out)
{
    *out << tool.tool;
}

class BrowserToolReport : public testing::TestWithParam<SToolCase>
{
};

TEST_P(BrowserToolReport, ALongReportReachesAReaderThatReadsLateWhole)
{
    testutil::CTempDir site;
    wxString page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Many</title>\n</head>\n<body>\n";
    wxString request = "index.html";
    for (int i = 0; i < kElements; ++i)
    {
        page << "<div id=\"" << ElementId(i) << "\" style=\"position:absolute;left:" << (i % 50) * 20 << "px;top:"
             << (i / 50) * 20 << "px;width:16px;height:16px\">" << i % 10 << "</div>\n";
        request << "|" << ElementId(i);
    }
    page << "</body>\n</html>\n";
    wxFFile file(site.File("index.html"), "w");
    ASSERT_TRUE(file.IsOpened());
    ASSERT_TRUE(file.Write(page));
    file.Close();

    const SToolCase& tool = GetParam();
    const std::string path = std::string(BRISEL_TEST_TOOLS_DIR) + "/" + tool.tool;
    SLateReport report;
    if (tool.served)
    {
        phpserver::CPhpServer server(site.Path(), site.File("mail.txt"), site.File("php.log"));
        ASSERT_TRUE(server.IsOk());
        report = RunReadLate({path, server.Url().utf8_string(), request.utf8_string()});
    }
    else
        report = RunReadLate({path, site.Path().utf8_string(), request.utf8_string()});

    EXPECT_EQ(report.status, 0) << tool.tool << " ended with " << report.status << ":\n" << report.output.substr(0, 2000);
    std::set<wxString> boxed;
    for (const wxString& line : wxStringTokenize(wxString::FromUTF8(report.output), "\n", wxTOKEN_STRTOK))
    {
        const wxArrayString fields = wxSplit(line, '\t', 0);
        if (fields.size() >= 2 && fields[0] == "BOX")
            boxed.insert(fields[1]);
    }
    int missing = 0;
    wxString first;
    for (int i = 0; i < kElements; ++i)
        if (!boxed.count(ElementId(i)) && missing++ == 0)
            first = ElementId(i);
    EXPECT_EQ(missing, 0) << tool.tool << ": " << missing << " of " << kElements << " elements have no box in a report of "
                          << report.output.size() << " bytes, the first " << first;
}

INSTANTIATE_TEST_SUITE_P(Tools, BrowserToolReport,
                         testing::Values(SToolCase{"drive-kinds.js", true}, SToolCase{"check-site.js", false}),
                         [](const testing::TestParamInfo<SToolCase>& info) {
                             return info.param.served ? std::string("DriveKinds") : std::string("CheckSite");
                         });

// The boxes are reported where the page's scripts leave them: after its own
// timers have run and its animations that end have ended, however long the
// machine takes; a change a click starts late is still seen.
TEST(BrowserTools, BoxesAreReportedOnceThePageHasDoneWhatItStarted)
{
    testutil::CTempDir site;
    const wxString page =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Late</title>\n<style>\n"
        "div { position: absolute; width: 50px; height: 20px; }\n"
        "@keyframes slide { from { left: 0px; } to { left: 300px; } }\n"
        "#Slid { top: 100px; left: 300px; animation: slide 700ms linear 1; }\n"
        "</style>\n</head>\n<body>\n"
        "<div id=\"Placed\" style=\"left: 0px; top: 0px;\"></div>\n<div id=\"Slid\"></div>\n"
        "<div id=\"Marked\" style=\"left: 0px; top: 200px;\" onclick=\"var self = this; "
        "setTimeout(function () { setTimeout(function () { self.setAttribute('data-done', 'yes'); }, 400); }, 400);\">"
        "Mark</div>\n"
        "<script>\nsetTimeout(function () { setTimeout(function () { "
        "document.getElementById('Placed').style.left = '200px'; }, 300); }, 300);\n</script>\n</body>\n</html>\n";
    {
        wxFFile file(site.File("index.html"), "w");
        ASSERT_TRUE(file.IsOpened() && file.Write(page));
    }
    phpserver::CPhpServer server(site.Path(), site.File("mail.txt"), site.File("php.log"));
    ASSERT_TRUE(server.IsOk());
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("drive-kinds.js", {server.Url(), "--act=Marked:click", "index.html|Placed|Slid|Marked"},
                                   lines, error))
        << error;
    std::map<wxString, wxString> boxes, acts;
    for (const wxString& line : lines)
    {
        const wxArrayString fields = wxSplit(line, '\t', 0);
        if (fields.size() >= 4 && fields[0] == "BOX")
            boxes[fields[1]] = fields[2] + "," + fields[3];
        if (fields.size() >= 4 && fields[0] == "ACT")
            acts[fields[1]] = fields[3];
    }
    EXPECT_EQ(boxes["Placed"], "200,0") << "the script moves it 600 ms after the start";
    EXPECT_EQ(boxes["Slid"], "300,100") << "its animation ends 700 ms after the start";
    EXPECT_EQ(acts["Marked"], "changed") << "the click marks it 800 ms later";
}

TEST(BrowserTools, AnInteractionAfterAClickThatLeavesThePageLateIsJudgedOnThePage)
{
    testutil::CTempDir site;
    const wxString head = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>%s</title>\n</head>\n<body>\n";
    // The link marks itself at once and leads to the next page half a
    // second later, as a script of a gallery may; that page answers two
    // seconds later still.
    const std::map<wxString, wxString> files{
        {"index.html", wxString::Format(head, "Here") +
                           "<a id=\"Leave\" href=\"slow.php\" onclick=\"this.setAttribute('data-clicked', 'yes'); "
                           "setTimeout(function () { location.href = 'slow.php'; }, 500); return false;\">Leave</a>\n"
                           "<div id=\"Still\">Still</div>\n</body>\n</html>\n"},
        {"slow.php", "<?php sleep(2); ?>" + wxString::Format(head, "Elsewhere") + "<p>Elsewhere</p>\n</body>\n</html>\n"}};
    for (const auto& [name, text] : files)
    {
        wxFFile file(site.File(name), "w");
        ASSERT_TRUE(file.IsOpened() && file.Write(text));
    }
    phpserver::CPhpServer server(site.Path(), site.File("mail.txt"), site.File("php.log"));
    ASSERT_TRUE(server.IsOk());
    wxArrayString lines;
    wxString error;
    ASSERT_TRUE(sitecheck::RunTool("drive-kinds.js",
                                   {server.Url(), "--act=Leave:click", "--act=Still:wait", "index.html|Leave|Still"}, lines,
                                   error))
        << error;
    std::map<wxString, wxString> acts;
    for (const wxString& line : lines)
    {
        const wxArrayString fields = wxSplit(line, '\t', 0);
        if (fields.size() >= 4 && fields[0] == "ACT")
            acts[fields[1]] = fields[3];
    }
    EXPECT_EQ(acts["Leave"], wxString("changed"));
    EXPECT_EQ(acts["Still"], wxString("unchanged")) << "the object that never changes is judged on the page the click led to";
}
} // namespace
