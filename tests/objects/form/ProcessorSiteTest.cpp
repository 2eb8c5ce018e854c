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

void WriteText(const wxString& path, const wxString& text)
{
    wxFFile file(path, "wb");
    file.Write(text, wxConvUTF8);
}

// The same form on a page per engine; the captcha page answers with the
// field list, which only a form behind a captcha may send.
void PublishSite(const wxString& folder, int smtpPort, int mysqlPort, wxString& config)
{
    CBriselDoc doc;
    std::vector<SProcessorPage*> pages;
    config = wxString::Format("{\"smtp_port\": %d, \"mysql_port\": %d, \"verify_port\": %%VERIFY%%, \"pages\": [",
                              smtpPort, mysqlPort);
    for (int engine = 0; engine <= 5; ++engine)
    {
        const bool captcha = engine == 5;
        const wxString name = captcha ? wxString("captcha") : wxString::Format("engine%d", engine);
        SProcessorPage* page = new SProcessorPage(doc, name, engine + 1);
        pages.push_back(page);
        page->AddFields();
        CWebForm& f = *page->form;
        f.m_nMailEngine = captcha ? 0 : engine;
        f.m_strMailTo = "owner@example.com, second@example.com";
        f.m_strCC = "cc@example.com";
        f.m_strBCC = "bcc@example.com";
        f.m_strSubject = "Today's form \\ $x";
        f.m_strSuccessPage = "success.html";
        f.m_strErrorPage = "error.html";
        f.m_bCSV = true;
        f.m_strCSVFileName = wxString::Format("./formdata%d.csv", engine);
        f.m_bMySQL = true;
        f.m_strDatabaseServer = wxString::Format("127.0.0.1:%d", mysqlPort);
        f.m_strDatabaseName = "formsdb";
        f.m_strDatabaseTable = wxString::Format("entries%d", engine);
        f.m_strDatabaseUserName = "forms";
        f.m_strDatabasePassword = "the-db-secret";
        f.m_bUploadToFolder = engine == 0 || engine == 4;
        f.m_strUploadFolder = "files/uploads";
        f.m_strUploadMaxSize = "20";
        f.m_bAutoResponder = true;
        f.m_strAutoResponderFrom = "noreply@example.com";
        f.m_strAutoResponderSubject = "Thanks";
        f.m_strAutoResponderMessage = "We got it, it's fine.";
        f.m_bAutoResponderListFields = true;
        f.m_strSMTPHost = "localhost";
        f.m_strSMTPPort = wxString::Format("%d", smtpPort);
        f.m_nSMTPSecure = 1;
        // These pages take every post of the run; the limit has a page of
        // its own.
        f.m_nRateLimit = 0;
        if (captcha)
        {
            page->AddCaptcha();
            f.m_bCSV = false;
            f.m_bMySQL = false;
        }
        config += wxString::Format("%s{\"file\": \"%s.php\", \"engine\": %d, \"folder_uploads\": %s, \"captcha\": %s, "
                                   "\"table\": \"entries%d\", \"csv\": \"formdata%d.csv\"}",
                                   engine == 0 ? "" : ", ", name, engine, f.m_bUploadToFolder ? "true" : "false",
                                   captcha ? "true" : "false", engine, engine);
    }
    {
        // Three posts an hour from one address.
        SProcessorPage* page = new SProcessorPage(doc, "limited", 7);
        pages.push_back(page);
        page->AddFields();
        CWebForm& f = *page->form;
        f.m_strMailTo = "owner@example.com";
        f.m_strSuccessPage = "success.html";
        f.m_strErrorPage = "error.html";
        f.m_bCSV = true;
        f.m_strCSVFileName = "./formdata-limited.csv";
        f.m_nRateLimit = 3;
        config += ", {\"file\": \"limited.php\", \"engine\": 0, \"limit\": true, \"csv\": \"formdata-limited.csv\"}";
    }
    {
        // The scanners' page: the text fields only, sent form-encoded (the
        // scanners send every part of a multipart post as a file).
        SProcessorPage* page = new SProcessorPage(doc, "scan", 8);
        pages.push_back(page);
        page->AddChild(new CWebEditbox(page->NextRect()), "name")->m_name = "name";
        page->AddChild(new CWebEditbox(page->NextRect()), "email")->m_name = "email";
        page->AddChild(new CWebTextArea(page->NextRect(60)), "message")->m_fieldName = "message";
        page->AddChild(new CWebButton(page->NextRect(30), CWebButton::PushButton), "submit");
        CWebForm& f = *page->form;
        f.m_strEncodingType = "application/x-www-form-urlencoded";
        f.m_strMailTo = "owner@example.com";
        f.m_strSuccessPage = "success.html";
        f.m_strErrorPage = "error.html";
        f.m_bCSV = true;
        f.m_strCSVFileName = "./formdata-scan.csv";
        f.m_bMySQL = true;
        f.m_strDatabaseServer = wxString::Format("127.0.0.1:%d", mysqlPort);
        f.m_strDatabaseName = "formsdb";
        f.m_strDatabaseTable = "entriesscan";
        f.m_strDatabaseUserName = "forms";
        f.m_strDatabasePassword = "the-db-secret";
        f.m_bAutoResponder = true;
        f.m_strAutoResponderFrom = "noreply@example.com";
        f.m_strAutoResponderSubject = "Thanks";
        f.m_strAutoResponderMessage = "We got it.";
        f.m_nRateLimit = 0;
        config += ", {\"file\": \"scan.php\", \"engine\": 0, \"scan\": true, \"csv\": \"formdata-scan.csv\", "
                  "\"table\": \"entriesscan\"}";
    }
    config += "]}";
    for (SProcessorPage* page : pages)
    {
        doc.GeneratePage(nullptr, page->item, true, 0, folder, false);
        delete page;
    }
    WriteText(folder + "/success.html",
              "<!doctype html><html><head><title>Thanks</title></head><body>SUCCESS</body></html>");
    WriteText(folder + "/error.html",
              "<!doctype html><html><head><title>Error</title></head><body>ERRORPAGE ##error##</body></html>");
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
    const std::vector<long> started = testutil::ListedGroups(groups);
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
