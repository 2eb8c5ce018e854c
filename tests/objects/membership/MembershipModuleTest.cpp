// The membership module and the login processing: the module as the program
// holds it, driven by a PHP script over real files; the login's code for a
// table of settings, published through the generator and accepted by PHP;
// the published pages served by `php -S` against a flat file and a private
// MariaDB (tests/tools/membership_site.py), with concurrent writers.
#include "common/PhpServer.h"
#include "TestPaths.h"
#include "common/FtpServers.h"
#include "common/ToolChecks.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "objects/BriselObject.h"
#include "objects/form/RequestOrigin.h"
#include "objects/form/WebForm.h"
#include "objects/membership/MembershipLogin.h"
#include "objects/membership/MembershipModule.h"
#include "objects/membership/MembershipSettings.h"
#include "objects/membership/ZizUvudizaProtectedPage.h"
#include "objects/script/WebHtml.h"
#include "tests/html/GeneratorTestHelpers.h"
#include "tests/objects/membership/LoginToolsTestHelpers.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

namespace
{
int RunCommand(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    return pclose(pipe);
}

std::string Quoted(const wxString& text)
{
    std::string quoted = "'";
    for (char c : std::string(text.utf8_str()))
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

wxString ReadText(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

void WriteText(const wxString& path, const wxString& text)
{
    wxFFile file(path, "wb");
    file.Write(text, wxConvUTF8);
}

// The module as a file of its own, as the program holds it.
wxString WriteModule(const testutil::CTempDir& dir)
{
    const wxString path = dir.File("membership.php");
    WriteText(path, wxS("<?php\r\n") + MembershipModuleCode());
    return path;
}

// What a login kind will be on a page: its start-of-page code is the login
// processing of its settings.
class CLoginStandIn : public CBriselObject
{
public:
    CLoginStandIn(const wxRect& rect, const SMembershipSettings& settings) : CBriselObject(rect), m_settings(settings) {}
    wxString GetStartofPageHTML() override { return MembershipLoginCode(m_settings); }

private:
    SMembershipSettings m_settings;
};

// The login form the login kind will write, as an HTML snippet: the form's
// name, the visitor's token, the remember-me name filled in.
const char* const kLoginForm =
    "<form name=\"loginform\" method=\"post\" action=\"<?php echo htmlspecialchars(basename(__FILE__)); ?>\">\r\n"
    "<input type=\"hidden\" name=\"form_name\" value=\"loginform\">\r\n"
    "<?php echo MemberTokenField(); ?>\r\n"
    "<input type=\"text\" name=\"username\" value=\"<?php echo htmlspecialchars($username, ENT_QUOTES); ?>\">\r\n"
    "<input type=\"password\" name=\"password\" value=\"\">\r\n"
    "<input type=\"checkbox\" name=\"rememberme\">\r\n"
    "<input type=\"submit\" name=\"login\" value=\"Log In\">\r\n"
    "</form>";

struct SLoginPage
{
    const char* file;
    bool mysql;
    int phpVersion;
    long timeout;
    bool rememberMe;
    const char* success;
    const char* error;
    const char* database; // the flat file, or the MySQL table
    // The wrong passwords an account takes before it is locked, for a lock-out
    // window of two seconds; 0: as many as the page's other checks make
    // (the guesses are not what those pages try).
    int failures = 0;
};

// Texts with a quote, a backslash, a dollar and a double quote stay data.
const SLoginPage kLoginPages[] = {
    {"flat5", false, 1, 600, true, "welcome.html", "sorry.html", "./usersdb.php"},
    {"flat4", false, 0, 0, false, "it's \\ $x \"in\".html", "", "./it's \\ $db \"x\".php"},
    {"mysql5", true, 1, 600, true, "welcome.html", "sorry.html", "members"},
    {"mysql4", true, 0, 0, false, "welcome.html", "", "members"},
    {"guessflat", false, 1, 0, false, "welcome.html", "sorry.html", "./guessers.php", 3},
    {"guessmysql", true, 1, 0, false, "welcome.html", "sorry.html", "members", 3},
};

SMembershipSettings SettingsOf(const SLoginPage& page, int mysqlPort)
{
    SMembershipSettings settings;
    settings.m_bMySQL = page.mysql;
    if (page.mysql)
    {
        settings.m_strMySQLServer = wxString::Format("127.0.0.1:%d", mysqlPort);
        settings.m_strMySQLUsername = "members";
        settings.m_strMySQLPassword = "the-db-secret'\\$";
        settings.m_strMySQLDatabase = "membersdb";
        settings.m_strMySQLTable = page.database;
    }
    else
        settings.m_strDatabaseFile = wxString::FromUTF8(page.database);
    settings.m_strSuccessPage = wxString::FromUTF8(page.success);
    settings.m_strErrorPage = wxString::FromUTF8(page.error);
    settings.m_nSessionTimeout = page.timeout;
    settings.m_bRememberMe = page.rememberMe;
    settings.m_nLoginFailures = page.failures > 0 ? page.failures : 1000;
    settings.m_nLockoutSeconds = page.failures > 0 ? 2 : 900;
    settings.m_nLoginDelayMs = 0;
    return settings;
}

// Publishes the login pages into folder through the generator.
void PublishLoginPages(const wxString& folder, int mysqlPort)
{
    CBriselDoc doc;
    int id = 1;
    for (const SLoginPage& page : kLoginPages)
    {
        CBriselPageItem* item = gentest::AddNode(doc, nullptr, page.file, id++);
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strExtension = "php";
        item->m_Page.m_nPhpVersion = page.phpVersion;
        doc.Add(item, new CLoginStandIn(wxRect(10, 10, 200, 100), SettingsOf(page, mysqlPort)));
        CWebHtml* form = new CWebHtml(wxRect(10, 10, 300, 200));
        form->m_strHtml = kLoginForm;
        doc.Add(item, form);
        doc.GeneratePage(nullptr, item, true, 0, folder, false);
    }
    // A login and a processor form on one page share the visitor's token,
    // whichever comes first.
    for (const char* name : {"both", "both-login-first"})
    {
        CBriselPageItem* item = gentest::AddNode(doc, nullptr, name, id++);
        item->m_Page.m_nDocType = 3;
        item->m_Page.m_strExtension = "php";
        const bool loginFirst = wxString(name) != "both";
        if (loginFirst)
            doc.Add(item, new CLoginStandIn(wxRect(10, 10, 200, 100), SettingsOf(kLoginPages[0], mysqlPort)));
        CWebForm* contact = new CWebForm(wxRect(320, 10, 300, 200));
        doc.Add(item, contact);
        contact->m_bFormProcessor = true;
        contact->m_strAction = CWebForm::ProcessorAction;
        contact->m_strMailTo = "owner@example.com";
        if (!loginFirst)
            doc.Add(item, new CLoginStandIn(wxRect(10, 10, 200, 100), SettingsOf(kLoginPages[0], mysqlPort)));
        CWebHtml* form = new CWebHtml(wxRect(10, 10, 300, 200));
        form->m_strHtml = kLoginForm;
        doc.Add(item, form);
        doc.GeneratePage(nullptr, item, true, 0, folder, false);
        const wxString text = ReadText(folder + "/" + name + ".php");
        EXPECT_EQ(text.Find("// The membership module") < text.Find("function FormFieldText("), loginFirst) << name;
    }
}
} // namespace

TEST(MembershipModule, PagesHoldTheSourceWithoutItsOpeningTagAndWithCrLf)
{
    const wxString& code = MembershipModuleCode();
    ASSERT_FALSE(code.empty());
    EXPECT_TRUE(code.StartsWith("// The membership module")) << code.Left(80).utf8_string();
    EXPECT_FALSE(code.Contains("<?php\r\n"));
    size_t bare = 0;
    for (size_t i = 0; i < code.length(); ++i)
        if (code[i] == '\n' && (i == 0 || code[i - 1] != '\r'))
            ++bare;
    EXPECT_EQ(bare, 0u);
    EXPECT_TRUE(code.EndsWith("}\r\n"));
}

// The module and the form processor make the visitor's token with one and
// the same function, so that whichever runs first defines it.
TEST(MembershipModule, MakesTheTokenWithTheFormProcessorsFunction)
{
    CBriselDoc doc;
    CBriselPageItem* item = gentest::AddNode(doc, nullptr, "contact", 1);
    item->m_Page.m_strExtension = "php";
    CWebForm* form = new CWebForm(wxRect(20, 20, 300, 200));
    doc.Add(item, form);
    form->m_bFormProcessor = true;
    form->m_strAction = CWebForm::ProcessorAction;
    const wxString script = form->GetStartofPageHTML();
    auto tokenFunction = [](const wxString& text) {
        const size_t start = text.find("if (!function_exists('FormToken'))");
        const size_t end = text.find("\r\n}\r\n", start);
        return start == wxString::npos || end == wxString::npos ? wxString() : text.Mid(start, end - start);
    };
    const wxString ours = tokenFunction(MembershipModuleCode());
    ASSERT_FALSE(ours.empty());
    EXPECT_EQ(tokenFunction(script), ours);
}

// Where a request came from is one rule, the form processor's: both hold
// the same text, defined by whichever copy runs first.
TEST(MembershipModule, HoldsTheFormProcessorsRuleOfWhereARequestCameFrom)
{
    CBriselDoc doc;
    CBriselPageItem* item = gentest::AddNode(doc, nullptr, "contact", 1);
    item->m_Page.m_strExtension = "php";
    CWebForm* form = new CWebForm(wxRect(20, 20, 300, 200));
    doc.Add(item, form);
    form->m_bFormProcessor = true;
    form->m_strAction = CWebForm::ProcessorAction;
    const wxString& rule = RequestOriginCode();
    ASSERT_TRUE(rule.StartsWith("// Where a request came from")) << rule.Left(80).utf8_string();
    EXPECT_TRUE(rule.Contains("function FormBehindProxy()"));
    EXPECT_TRUE(MembershipModuleCode().Contains(rule));
    EXPECT_FALSE(MembershipModuleCode().Contains("$REQUEST_ORIGIN$"));
    EXPECT_TRUE(form->GetStartofPageHTML().Contains(rule));
}

// The module is assembled from its parts: each stands once at its own mark,
// no mark is left, each part is PHP that PHP reads by itself, and no
// function is defined in two places.
TEST(MembershipModule, HoldsEachOfItsPartsOnceAtItsMark)
{
    std::string output;
    ASSERT_EQ(RunCommand("php -v", output), 0) << "php-cli is needed: " << output;
    const wxString& module = MembershipModuleCode();
    const auto count = [](const wxString& text, const wxString& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != wxString::npos; at = text.find(what, at + what.length()))
            ++n;
        return n;
    };
    testutil::CTempDir dir;
    ASSERT_EQ(MembershipModuleParts().size(), 6u);
    for (const MembershipModulePart& part : MembershipModuleParts())
    {
        SCOPED_TRACE(part.file.utf8_string());
        EXPECT_TRUE(part.code.Contains("   function Member")) << part.code.Left(200).utf8_string();
        EXPECT_EQ(count(module, part.code), 1u);
        EXPECT_FALSE(module.Contains(part.mark));
        const wxString path = dir.File(part.file);
        WriteText(path, wxS("<?php\r\n") + part.code);
        EXPECT_EQ(RunCommand("php -l " + Quoted(path) + " 2>&1", output), 0) << output;
    }
    wxStringTokenizer lines(module, "\n");
    std::map<wxString, int> defined;
    while (lines.HasMoreTokens())
    {
        wxString line = lines.GetNextToken().Trim(false);
        if (line.StartsWith("function "))
            ++defined[line.AfterFirst(' ').BeforeFirst('(')];
    }
    EXPECT_GT(defined.size(), 150u);
    for (const auto& [name, times] : defined)
        EXPECT_EQ(times, 1) << name.utf8_string();
}

// The scheme of the cookies and the address of a mailed link, in the
// module alone, for the server variables a request brings: forwarded
// headers count only where the server says that it stands behind a proxy,
// the link's host leads to the server and its port is none a visitor
// names; where no address that leads to the server can be told (Apache
// repeats the port the request names, a server behind a proxy reaches its
// own address from the proxy alone), there is none.
TEST(MembershipModule, CookiesAndMailedLinksTakeNothingAVisitorNames)
{
    std::string output;
    ASSERT_EQ(RunCommand("php -v", output), 0) << "php-cli is needed: " << output;
    const char* const apache = R"j("SERVER_SOFTWARE": "Apache/2.4.62 (Debian)", "SERVER_ADDR": "127.0.0.1", )j"
                               R"("SERVER_PORT": "8080", "SCRIPT_NAME": "/club/sign up.php", )";
    const char* const nginx = R"("SERVER_SOFTWARE": "nginx/1.22.1", "SERVER_ADDR": "127.0.0.1", "SERVER_PORT": "8080", )"
                              R"("SERVER_NAME": "127.0.0.1", "SCRIPT_NAME": "/club/sign up.php", )";
    const struct
    {
        const char* server;
        const char* variables; // the request's own, as JSON members
        bool https;
        const char* address;
    } cases[] = {
        {nginx, R"("HTTP_HOST": "127.0.0.1:8080")", false, "http://127.0.0.1:8080/club/sign%20up.php"},
        {nginx, R"("HTTP_HOST": "127.0.0.1:6666")", false, "http://127.0.0.1:8080/club/sign%20up.php"},
        {nginx, R"("HTTP_HOST": "evil.example\"><b>", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_HOST": "evil.example", "HTTP_X_FORWARDED_PORT": "443")",
         false, "http://127.0.0.1:8080/club/sign%20up.php"},
        {nginx, R"("HTTP_HOST": "127.0.0.1", "HTTP_FORWARDED": "proto=https;host=\"evil.example\"")", false,
         "http://127.0.0.1:8080/club/sign%20up.php"},
        {apache, R"("HTTP_HOST": "127.0.0.1:8080", "SERVER_NAME": "127.0.0.1")", false, ""},
        {apache, R"("HTTP_HOST": "evil.example", "SERVER_NAME": "evil.example")", false,
         "http://127.0.0.1:8080/club/sign%20up.php"},
        {apache, R"("HTTP_HOST": "127.0.0.1:6666", "SERVER_NAME": "127.0.0.1", "SERVER_PORT": "6666")", false, ""},
        {apache, R"("HTTP_HOST": "127.0.0.1", "SERVER_NAME": "127.0.0.1", "HTTPS": "on", "SERVER_PORT": "443")", true,
         "https://127.0.0.1/club/sign%20up.php"},
        {apache, R"("HTTP_HOST": "127.0.0.1", "SERVER_NAME": "127.0.0.1", "HTTP_X_FORWARDED_PROTO": "https")", false,
         "http://127.0.0.1:8080/club/sign%20up.php"},
        {apache, R"("BRISEL_BEHIND_PROXY": "off", "HTTP_HOST": "127.0.0.1", "SERVER_NAME": "127.0.0.1", "HTTP_FORWARDED": "proto=https")",
         false, "http://127.0.0.1:8080/club/sign%20up.php"},
        // Behind a proxy the server is set up behind: the proxy's scheme,
        // host and port.
        {apache, R"("BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "127.0.0.1", "SERVER_NAME": "127.0.0.1", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_HOST": "127.0.0.1", "HTTP_X_FORWARDED_PORT": "8443")",
         true, "https://127.0.0.1:8443/club/sign%20up.php"},
        {nginx, R"("BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "127.0.0.1", "HTTP_FORWARDED": "for=192.0.2.1;proto=https;host=\"127.0.0.1\"")",
         true, "https://127.0.0.1/club/sign%20up.php"},
        // A host of the visitor's through the proxy: the name nginx is set
        // up with, through the proxy; Apache names none.
        {nginx, R"("BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "evil.example", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_HOST": "evil.example")",
         true, "https://127.0.0.1/club/sign%20up.php"},
        {apache, R"("BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "evil.example", "SERVER_NAME": "evil.example", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_HOST": "evil.example", "HTTP_X_FORWARDED_PORT": "443")",
         true, ""},
    };
    testutil::CTempDir dir;
    const wxString module = WriteModule(dir);
    wxString list;
    for (const auto& c : cases)
        list << (list.empty() ? "[" : ", ") << "{" << c.server << c.variables << "}";
    WriteText(dir.File("cases.json"), list + "]");
    WriteText(dir.File("run.php"), "<?php\nrequire " + Quoted(module) +
                                       ";\nforeach (json_decode(file_get_contents(__DIR__ . '/cases.json'), true) as "
                                       "$server)\n{\n   $_SERVER = $server;\n   echo MemberHttps() ? 'https' : 'http', "
                                       "' ', MemberPageAddress(), \"\\n\";\n}\n");
    ASSERT_EQ(RunCommand("php -d error_reporting=-1 -d display_errors=1 -d log_errors=1 -d error_log=" +
                             Quoted(dir.File("log.txt")) + " " + Quoted(dir.File("run.php")),
                         output),
              0)
        << output;
    const wxArrayString lines = wxSplit(wxString::FromUTF8(output), '\n');
    ASSERT_EQ(lines.size(), sizeof cases / sizeof cases[0] + 1) << output << list;
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        EXPECT_EQ(lines[i], wxString(cases[i].https ? "https " : "http ") + cases[i].address) << cases[i].variables;
}

TEST(MembershipModule, DrivenByAPhpScript)
{
    std::string output;
    ASSERT_EQ(RunCommand("php -v", output), 0) << "php-cli is needed: " << output;
    testutil::CTempDir dir;
    const wxString module = WriteModule(dir);
    ASSERT_EQ(RunCommand("php -l " + Quoted(module), output), 0) << output;
    const wxString work = dir.File("work");
    ASSERT_TRUE(wxFileName::Mkdir(work, 0755, wxPATH_MKDIR_FULL));
    // The checks of files the server may not write run as another user,
    // who must reach the work folder.
    chmod(dir.Path().utf8_str(), 0755);
    const int status = RunCommand("php -d display_errors=1 -d error_reporting=-1 " +
                                      Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/membership_module_test.php") + " " +
                                      Quoted(module) + " " + Quoted(work),
                                  output);
    bool done = false;
    const size_t passed = testutil::CountToolChecks(output, done);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(done) << output;
    EXPECT_GE(passed, 100u) << output;
}

TEST(MembershipSettings, TableNamesAndProblems)
{
    const struct
    {
        const char* name;
        bool allowed;
    } kNames[] = {{"members", true}, {"Members_2", true}, {"", false},       {"a`b", false},
                  {"m b", false},    {"m;DROP", false},   {"m'", false},     {"m\n", false},
                  {"mitglieder\xc3\xa4", false}};
    for (const auto& c : kNames)
        EXPECT_EQ(IsMemberTableName(wxString::FromUTF8(c.name)), c.allowed) << c.name;

    SMembershipSettings settings;
    EXPECT_TRUE(MembershipSettingsProblems(settings).empty());
    settings.m_bMySQL = true;
    settings.m_strMySQLTable = "members`; DROP TABLE x; --";
    EXPECT_EQ(MembershipSettingsProblems(settings).size(), 1u);
    // A table that is not allowed reaches the page as no table at all.
    const wxString store = MembershipStoreCode(settings);
    EXPECT_TRUE(store.Contains("'table' => ''")) << store.utf8_string();
    EXPECT_FALSE(store.Contains("DROP"));
    settings.m_bMySQL = false;
    settings.m_strDatabaseFile = "\r\n";
    EXPECT_EQ(MembershipSettingsProblems(settings).size(), 1u);

    // Links are data without line breaks; an empty one is the page itself,
    // an empty access page a refusal.
    const struct
    {
        const char* link;
        const char* page;
        const char* denied;
    } kLinks[] = {
        {"", "basename(__FILE__)", "MemberDeny();"},
        {"\r\n", "basename(__FILE__)", "MemberDeny();"},
        {"members.php", "'members.php'", "MemberRedirect('members.php');"},
        {"it's\r\nLocation: x\\", "'it\\'sLocation: x\\\\'", "MemberRedirect('it\\'sLocation: x\\\\');"},
    };
    for (const auto& c : kLinks)
    {
        EXPECT_EQ(MembershipPageCode(c.link), c.page) << c.link;
        EXPECT_EQ(MembershipAccessDeniedCode(c.link), c.denied) << c.link;
    }
}

TEST(MembershipLogin, CodeForEverySettingIsAcceptedByPhp)
{
    std::string output;
    ASSERT_EQ(RunCommand("php -v", output), 0) << "php-cli is needed: " << output;
    testutil::CTempDir dir;
    PublishLoginPages(dir.Path(), 3306);
    for (const SLoginPage& page : kLoginPages)
    {
        SCOPED_TRACE(page.file);
        const wxString file = dir.File(wxString(page.file) + ".php");
        const wxString text = ReadText(file);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(RunCommand("php -l " + Quoted(file), output), 0) << output;
        // The module stands once, at the start of the page, and the page
        // runs it before anything else.
        EXPECT_TRUE(text.StartsWith("<?php\r\n// The membership module")) << text.Left(200).utf8_string();
        EXPECT_FALSE(text.Contains("$MEMBERSHIP$"));
        size_t modules = 0;
        for (size_t at = text.find("function MemberLoginRequest("); at != wxString::npos;
             at = text.find("function MemberLoginRequest(", at + 1))
            ++modules;
        EXPECT_EQ(modules, 1u);
        const SMembershipSettings settings = SettingsOf(page, 3306);
        const wxString code = MembershipLoginCode(settings);
        EXPECT_TRUE(code.Contains(wxString::Format("MemberLoginRequest($member_store, $success_page, $error_page, %ld, %s);",
                                                   page.timeout, page.rememberMe ? "true" : "false")));
        if (wxString(page.error).empty())
        {
            EXPECT_TRUE(code.Contains("   $error_page = basename(__FILE__);\r\n"));
        }
        // The page's PHP version does not matter: the module always speaks
        // mysqli.
        EXPECT_FALSE(text.Contains("mysql_connect("));
    }
    // Quotes, backslashes and dollars stay data.
    const wxString flat4 = ReadText(dir.File("flat4.php"));
    EXPECT_TRUE(flat4.Contains("   $success_page = 'it\\'s \\\\ $x \"in\".html';\r\n")) << flat4.Right(600).utf8_string();
    EXPECT_TRUE(flat4.Contains("'file' => './member-data/it\\'s \\\\ $db \"x\".php', 'named' => './it\\'s \\\\ $db \"x\".php'"))
        << "the member file lies in the folder of its own, and keeps the name it had beside the page";
    // Two login forms on one page share one module.
    CBriselDoc doc;
    CBriselPageItem* item = gentest::AddNode(doc, nullptr, "twice", 9);
    item->m_Page.m_strExtension = "php";
    doc.Add(item, new CLoginStandIn(wxRect(0, 0, 10, 10), SettingsOf(kLoginPages[0], 3306)));
    doc.Add(item, new CLoginStandIn(wxRect(0, 0, 10, 10), SettingsOf(kLoginPages[2], 3306)));
    doc.GeneratePage(nullptr, item, true, 0, dir.Path(), false);
    const wxString twice = ReadText(dir.File("twice.php"));
    ASSERT_NE(twice.Find("function MemberLoginRequest("), wxNOT_FOUND);
    EXPECT_EQ(twice.find("function MemberLoginRequest("), twice.rfind("function MemberLoginRequest("));
    EXPECT_EQ(RunCommand("php -l " + Quoted(dir.File("twice.php")), output), 0) << output;
}

// Publishes the login pages into a site folder and runs the site tool over
// them; scanners: "" none (the visitors' checks), "true" the short scan,
// "\"sqlmap\"" or "\"wapiti\"" that scanner alone,
// "\"full\"" the long injection scan. server: the web server of
// tests/tools/web_servers.py that serves the site; other than "php", the
// site's files (the module among them) belong to the FTP account, and the
// server runs PHP as www-data. The tool's status and output.
int RunSite(const char* scanners, std::string& output, const char* server = "php")
{
    const bool hosting = wxString(server) != "php";
    for (const char* program : {"php", "mariadbd", "mariadb-install-db", "/usr/bin/python3"})
    {
        if (RunCommand(std::string("command -v ") + program, output) != 0)
        {
            output = std::string(program) + " is needed (scripts/setup.sh installs it)";
            return -1;
        }
    }
    testutil::CTempDir dir;
    const wxString site = dir.File("site");
    if (!wxFileName::Mkdir(site, 0755, wxPATH_MKDIR_FULL))
        return -1;
    const int mysqlPort = phpserver::FreePort();
    PublishLoginPages(site, mysqlPort);
    wxString module = WriteModule(dir);
    if (hosting)
    {
        // Beside the pages, where a pool restricted to the site reaches it.
        module = site + "/membership.php";
        WriteText(module, ReadText(dir.File("membership.php")));
    }
    // The stores of the site's logins, as a page guard names them; the
    // helper pages of the tool name them too.
    wxString stores = "array(";
    for (const SLoginPage& page : kLoginPages)
        stores << MembershipStoreCode(SettingsOf(page, mysqlPort)) << ", ";
    stores << ")";
    const wxString storesFile = hosting ? site + "/site-stores.php" : dir.File("site-stores.php");
    WriteText(storesFile, "<?php\r\nreturn " + stores + ";\r\n");
    // Two pages only members see, as a page guard will write them.
    for (const char* access : {"", "sorry.html"})
        WriteText(site + (*access ? "/guard-page.php" : "/guard-deny.php"),
                  "<?php\r\nrequire '" + module + "';\r\nif (!MemberLoggedIn(" + stores + "))\r\n{\r\n   " +
                      MembershipAccessDeniedCode(access) + "\r\n}\r\n?>MEMBERS ONLY");
    wxString config = wxString::Format("{\"mysql_port\": %d, \"module\": \"%s\", \"stores\": \"%s\", ", mysqlPort,
                                       module, storesFile);
    if (*scanners)
        config += wxString::Format("\"scanners\": %s, ", scanners);
    config += "\"pages\": [";
    bool first = true;
    for (const SLoginPage& page : kLoginPages)
    {
        wxString database = wxString::FromUTF8(page.database);
        database.Replace("\\", "\\\\");
        database.Replace("\"", "\\\"");
        wxString success = wxString::FromUTF8(page.success);
        success.Replace("\\", "\\\\");
        success.Replace("\"", "\\\"");
        config += wxString::Format("%s{\"file\": \"%s.php\", \"mysql\": %s, \"database\": \"%s\", \"timeout\": %ld, "
                                   "\"rememberme\": %s, \"success\": \"%s\", \"error\": \"%s\", \"failures\": %d}",
                                   first ? "" : ", ", page.file, page.mysql ? "true" : "false", database, page.timeout,
                                   page.rememberMe ? "true" : "false", success, page.error, page.failures);
        first = false;
    }
    config += "]}";
    WriteText(dir.File("config.json"), config);
    if (hosting)
    {
        // As the FTP account uploaded them.
        if (!ftpservers::CFtpServer::GiveTreeToAccount(site))
        {
            output = "the account " + ftpservers::CFtpServer::User().utf8_string() + " is needed (scripts/setup.sh)";
            return -1;
        }
    }
    const wxString shots = wxString(BRISEL_ARTIFACTS_DIR) + "/membership";
    wxFileName::Mkdir(shots, 0755, wxPATH_MKDIR_FULL);
    wxSetEnv("MEMBERSHIP_SHOTS", shots);
    return RunCommand((hosting ? "BRISEL_WEB_SERVER=" + std::string(server) + " " : std::string()) +
                          "/usr/bin/python3 " + Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/membership_site.py") + " " +
                          Quoted(site) + " " + Quoted(dir.File("config.json")),
                      output);
}

// The published login pages served by `php -S` with eight workers against a
// flat file and a private MariaDB: right, wrong, inactive and old-digest
// logins, the session keys and cookies, posts without the token, injection
// attempts, the database file fetched over the web, the table's operations,
// and 50 sign-ups with 20 rewrites at once.
TEST(MembershipLogin, ServedPagesLogMembersInAndKeepTheStoreWhole)
{
    std::string output;
    const int status = RunSite("", output);
    bool done = false;
    const size_t passed = testutil::CountToolChecks(output, done);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(done) << output;
    EXPECT_GE(passed, 144u) << output;
}

// The same on the servers users publish to: Apache with mod_php
// (AllowOverride All, None and a limited set) and nginx with PHP-FPM, each
// running PHP as www-data, the files the FTP account's.
class MembershipLoginHosting : public ::testing::TestWithParam<const char*>
{
};

TEST_P(MembershipLoginHosting, ServedPagesLogMembersInAndKeepTheStoreWhole)
{
    std::string output;
    const int status = RunSite("", output, GetParam());
    bool done = false;
    const size_t passed = testutil::CountToolChecks(output, done);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(done) << output;
    EXPECT_GE(passed, 145u) << output;
}

INSTANTIATE_TEST_SUITE_P(Servers, MembershipLoginHosting, testutil::HostingServers(), testutil::HostingServerName);

// A scanner's run against a login page on MySQL: its findings and its posts
// kept, the table's count, the server log's check and the server's end.
void ScanSite(const char* scanners, size_t least)
{
    std::string output;
    const int status = RunSite(scanners, output);
    bool done = false;
    const size_t passed = testutil::CountToolChecks(output, done);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(done) << output;
    EXPECT_GE(passed, least) << output;
}

// sqlmap (level 1) over the login form's fields; missing or over its time, it
// fails. MEMBERSHIP_SCANNERS=full runs it at level 3 and risk 2 (`make
// scan-forms`). Each scanner has a case of its own, so that the two go side
// by side.
TEST(MembershipLogin, SqlmapFindsNothing)
{
    wxString wanted;
    const bool full = wxGetEnv("MEMBERSHIP_SCANNERS", &wanted) && wanted == "full";
    ScanSite(full ? "\"full\"" : "\"sqlmap\"", full ? 4u : 5u);
}

// wapiti's injection, XSS, exec, file, CRLF and CSRF modules against the login
// page; missing or over its time, it fails.
TEST(MembershipLogin, WapitiFindsNothing)
{
    ScanSite("\"wapiti\"", 5u);
}

// A page guard's refusal is a page of its own in the refused page's
// language, with its status; a locked login says so the same way. What the
// module sends passes the markup checker.
TEST(MembershipLogin, RefusalsArePagesOfTheirOwn)
{
    std::string output;
    ASSERT_EQ(RunCommand("php -v", output), 0) << "php-cli is needed";
    testutil::CTempDir dir;
    const wxString module = WriteModule(dir);
    const struct
    {
        const char* file;
        const char* call;
        const char* status;
        const char* lang;
        const char* text;
    } kPages[] = {
        {"deny-none.html", "MemberDeny();", "403", "en", "<p>Access denied.</p>"},
        {"deny-de.html", "MemberDeny('de');", "403", "de", "<p lang=\"en\">Access denied.</p>"},
        {"deny-pt.html", "MemberDeny('pt-BR');", "403", "pt-BR", "<p lang=\"en\">Access denied.</p>"},
        {"deny-en.html", "MemberDeny('en-GB');", "403", "en-GB", "<p>Access denied.</p>"},
        {"deny-bad.html", "MemberDeny('x\"><script>');", "403", "en", "<p>Access denied.</p>"},
        {"locked.html", "MemberLoginRefused(61);", "429", "en", "Please try again in 2 minutes."},
    };
    std::vector<wxString> files;
    for (const auto& page : kPages)
    {
        SCOPED_TRACE(page.file);
        // The status the page ends with (the served guard's type is checked
        // where the site is served), then the page.
        const wxString script = dir.File(wxString(page.file) + ".php");
        WriteText(script, "<?php\r\nrequire '" + module + "';\r\nregister_shutdown_function(function () { "
                                                        "file_put_contents('" + dir.File(page.file) + ".status', "
                                                        "http_response_code()); });\r\n" + page.call + "\r\n");
        EXPECT_EQ(RunCommand("cd " + Quoted(dir.Path()) + " && php " + Quoted(script) + " > " +
                                 Quoted(dir.File(page.file)),
                             output),
                  0)
            << output;
        const wxString html = ReadText(dir.File(page.file));
        const wxString status = ReadText(dir.File(wxString(page.file) + ".status"));
        EXPECT_EQ(status, page.status);
        EXPECT_TRUE(html.StartsWith("<!DOCTYPE html>\n<html lang=\"" + wxString(page.lang) + "\">")) << html;
        EXPECT_TRUE(html.Contains(page.text)) << html;
        EXPECT_FALSE(html.Contains("<script>")) << html;
        files.push_back(page.file);
    }
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(dir.Path(), files);
    ASSERT_TRUE(validation.m_bRan) << validation.m_strError;
    EXPECT_TRUE(sitecheck::HtmlIsValid(validation));

    // The guard without an access page refuses in its page's language.
    CBriselDoc doc;
    CBriselPageItem* item = gentest::AddNode(doc, nullptr, "members", 1);
    item->m_Page.m_strExtension = "php";
    item->m_Page.m_strLanguage = "de";
    auto* guard = new CZizUvudizaProtectedPage(wxRect(0, 0, 48, 48));
    doc.Add(item, guard);
    EXPECT_TRUE(guard->GetStartofPageHTML().Contains("   MemberDeny('de');\r\n")) << guard->GetStartofPageHTML();
    item->m_Page.m_strLanguage.clear();
    EXPECT_TRUE(guard->GetStartofPageHTML().Contains("   MemberDeny();\r\n"));
    guard->m_strAccessDeniedPage = "sorry.html";
    EXPECT_TRUE(guard->GetStartofPageHTML().Contains("   MemberRedirect('sorry.html');\r\n"));
}

// The limits of guessing passwords ride with the store the pages write:
// the defaults, and out-of-range values brought into range.
TEST(MembershipLogin, StoresCarryTheLimitsOfGuessing)
{
    const struct
    {
        int failures;
        long window;
        int delay;
        const char* expected;
    } kLimits[] = {
        {5, 900, 250, "array('failures' => 5, 'window' => 900, 'delay' => 250)"},
        {0, 0, -1, "array('failures' => 1, 'window' => 1, 'delay' => 0)"},
        {5000, 99999999L, 10000, "array('failures' => 1000, 'window' => 2592000, 'delay' => 4000)"},
    };
    for (const auto& limits : kLimits)
    {
        SMembershipSettings settings;
        settings.m_nLoginFailures = limits.failures;
        settings.m_nLockoutSeconds = limits.window;
        settings.m_nLoginDelayMs = limits.delay;
        EXPECT_EQ(MembershipLoginLimitsCode(settings), limits.expected);
        EXPECT_TRUE(MembershipStoreCode(settings).EndsWith(wxString(", 'logins' => ") + limits.expected + ")"));
        settings.m_bMySQL = true;
        settings.m_strMySQLTable = "members";
        EXPECT_TRUE(MembershipStoreCode(settings).EndsWith(wxString(", 'logins' => ") + limits.expected + ")"));
    }
    const SMembershipSettings defaults;
    EXPECT_EQ(MembershipLoginLimitsCode(defaults), kLimits[0].expected);
}
