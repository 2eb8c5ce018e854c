// Published processor pages at work: served by `php -S` against a private
// MariaDB, an SMTP sink with STARTTLS, a recording sendmail and a stand-in
// captcha verifier, each mail engine takes a visitor's post (mails, headers,
// CSV line, table row, stored upload, success and error pages) and refuses
// hostile ones (header injection, arrays for strings, script and traversal
// uploads, oversize files). The driving is done by tests/tools/processor_site.py;
// every PHP notice counts as a failure.
#include "common/PhpServer.h"
#include "common/HarnessGroups.h"
#include "TestPaths.h"
#include "ProcessorTestSite.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/socket.h>
#include <wx/tokenzr.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace processortest;

namespace
{
bool Installed(const char* program)
{
    std::string output;
    return RunCommand(std::string("command -v ") + program, output) == 0;
}
} // namespace

namespace
{
// Runs the site tool over a published site; the lines it reported. Its
// servers (PHP with its workers, MariaDB) must be gone when it has ended.
wxArrayString RunSiteTool(const wxString& site, const wxString& configFile, int& status, std::string& output)
{
    testutil::CTempDir listing;
    const wxString groups = listing.File("groups");
    status = RunCommand("BRISEL_HARNESS_GROUPS_FILE=" + Quoted(groups) + " /usr/bin/python3 " +
                            Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/processor_site.py") + " " + Quoted(site) + " " +
                            Quoted(configFile),
                        output);
    const std::vector<testutil::SListedGroup> started = testutil::ListedGroups(groups);
    EXPECT_EQ(started.size(), 2u) << "the tool starts MariaDB and PHP";
    const std::vector<wxString> left = testutil::RunningInGroups(started);
    wxString names;
    for (const wxString& process : left)
        names << process << "\n";
    EXPECT_TRUE(left.empty()) << "processes of the tool's servers still running:\n" << names;
    return wxStringTokenize(wxString::FromUTF8(output), "\n", wxTOKEN_STRTOK);
}
} // namespace

TEST(ProcessorSite, EveryEngineHandlesVisitorsAndRefusesAttacks)
{
    for (const char* program : {"php", "mariadbd", "mariadb-install-db", "openssl", "/usr/bin/python3"})
        ASSERT_TRUE(Installed(program)) << program << " is needed (scripts/setup.sh installs it)";
    std::string probe;
    ASSERT_EQ(RunCommand("/usr/bin/python3 -c 'import aiosmtpd'", probe), 0) << "python3-aiosmtpd is needed: " << probe;

    testutil::CTempDir dir;
    const wxString site = dir.File("site");
    ASSERT_TRUE(wxFileName::Mkdir(site, 0755, wxPATH_MKDIR_FULL));
    wxString config;
    PublishSite(site, phpserver::FreePort(), phpserver::FreePort(), config);
    // A visitor in Chromium sends the SMTP page's form and answers the
    // captcha widget; the screenshots go with the other artifacts.
    config.Replace("%VERIFY%", wxString::Format("%d, \"browser\": true", phpserver::FreePort()));
    WriteText(dir.File("config.json"), config);
    const wxString shots = wxString(BRISEL_ARTIFACTS_DIR) + "/processor";
    wxFileName::Mkdir(shots, 0755, wxPATH_MKDIR_FULL);
    wxSetEnv("PROCESSOR_SHOTS", shots);
    for (int engine = 0; engine <= 4; ++engine)
        ASSERT_TRUE(wxFileExists(site + wxString::Format("/engine%d.php", engine)));

    std::string output;
    int status = 0;
    const wxArrayString lines = RunSiteTool(site, dir.File("config.json"), status, output);
    size_t passed = 0;
    for (const wxString& line : lines)
    {
        if (line.StartsWith("OK\t"))
            ++passed;
        else if (line != "DONE")
            ADD_FAILURE() << line.utf8_string();
    }
    EXPECT_EQ(status, 0) << output;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.Last(), "DONE") << output;
    // Five engines with their visitor, error and attack checks, the captcha
    // cases and the log checks.
    EXPECT_GE(passed, 5u * 20u) << output;
}

// sqlmap (level 1) over the form's fields and wapiti's injection, XSS, exec,
// file, CRLF and CSRF modules against the first engine's page; a scanner
// that is missing or overruns its time fails. PROCESSOR_SCANNERS=full runs
// sqlmap alone at level 3 and risk 2 (`make scan-forms`).
TEST(ProcessorSite, ScannersFindNothing)
{
    for (const char* program : {"php", "mariadbd", "sqlmap", "wapiti"})
        ASSERT_TRUE(Installed(program)) << program << " is needed (scripts/setup.sh installs it)";
    wxString wanted;
    const bool full = wxGetEnv("PROCESSOR_SCANNERS", &wanted) && wanted == "full";
    testutil::CTempDir dir;
    const wxString site = dir.File("site");
    ASSERT_TRUE(wxFileName::Mkdir(site, 0755, wxPATH_MKDIR_FULL));
    wxString config;
    PublishSite(site, phpserver::FreePort(), phpserver::FreePort(), config);
    config.Replace("%VERIFY%", wxString::Format("%d, \"scanners\": %s", phpserver::FreePort(), full ? "\"full\"" : "true"));
    WriteText(dir.File("config.json"), config);
    const wxString shots = wxString(BRISEL_ARTIFACTS_DIR) + "/processor";
    wxFileName::Mkdir(shots, 0755, wxPATH_MKDIR_FULL);
    wxSetEnv("PROCESSOR_SHOTS", shots);
    std::string output;
    int status = 0;
    const wxArrayString lines = RunSiteTool(site, dir.File("config.json"), status, output);
    size_t passed = 0;
    for (const wxString& line : lines)
    {
        if (line.StartsWith("OK\t"))
            ++passed;
        else if (line != "DONE")
            ADD_FAILURE() << line.utf8_string();
    }
    EXPECT_EQ(status, 0) << output;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.Last(), "DONE") << output;
    // sqlmap's findings and its posts kept, the same of wapiti without the
    // full run, then the server log's check.
    EXPECT_GE(passed, full ? 3u : 5u) << output;
}
