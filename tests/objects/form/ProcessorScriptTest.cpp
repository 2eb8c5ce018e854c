// The form processor's PHP as the generator writes it: every combination of
// settings gives a page that PHP accepts, settings with quotes, backslashes
// and dollars stay data, the shared functions stand once on a page, the
// captcha's check comes first, and no secret reaches a page that is not run
// as PHP.
#include "common/ArchiveTestHelpers.h"
#include "TestPaths.h"
#include "common/ToolChecks.h"
#include "objects/form/FormProcessor.h"
#include "ProcessorTestSite.h"

#include <gtest/gtest.h>

#include <wx/base64.h>
#include <wx/filename.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace processortest;

namespace
{
struct SSettings
{
    const char* name;
    int engine;
    bool cc;
    bool csv;
    bool mysql;
    bool folder;
    int messageFormat;
    bool autoResponder;
    int answerFormat;
    bool successValues;
    bool captcha;
    int secure;
};

const SSettings kSettings[] = {
    {"default engine, plain", 0, false, false, false, false, 0, false, 0, false, false, 0},
    {"default engine, everything", 0, true, true, true, true, 0, true, 0, false, false, 0},
    {"default engine, HTML mails", 0, true, false, false, true, 1, true, 1, true, false, 0},
    {"mail, attachments", 1, true, true, false, false, 0, true, 0, false, false, 0},
    {"qmail, HTML", 2, false, false, true, false, 1, false, 0, true, false, 0},
    {"sendmail, folder", 3, true, true, true, true, 0, true, 1, false, false, 0},
    {"SMTP ssl", 4, true, true, true, true, 1, true, 0, true, false, 0},
    {"SMTP starttls with captcha", 4, false, true, false, false, 0, true, 0, false, true, 1},
    {"SMTP without encryption", 4, true, false, false, true, 0, false, 0, false, false, 2},
    {"captcha, HTML answer", 0, false, false, false, false, 0, true, 1, true, true, 0},
};

// Texts that break a PHP literal unless escaped.
const char* const kAwkward = "it's a \\ test $name {$x} \" ?> <?php";

wxString PublishedPage(const SSettings& row, testutil::CTempDir& dir)
{
    CBriselDoc doc;
    SProcessorPage page(doc, "contact", 1);
    page.AddFields();
    if (row.captcha)
        page.AddCaptcha()->m_privateKey = kAwkward;
    CWebForm& f = *page.form;
    f.m_nMailEngine = row.engine;
    f.m_strMailTo = "owner@example.com, second@example.com";
    if (row.cc)
    {
        f.m_strCC = "cc@example.com";
        f.m_strBCC = "bcc@example.com";
    }
    f.m_strSubject = kAwkward;
    f.m_strMessage = wxString(kAwkward) + "\nsecond line\\";
    f.m_strSuccessPage = "thanks.html";
    f.m_strErrorPage = "oops'.php";
    f.m_bCSV = row.csv;
    f.m_strCSVFileName = "./data's.csv";
    f.m_nCSVSeparator = 1;
    f.m_bMySQL = row.mysql;
    f.m_strDatabaseServer = "db.example.com:3307";
    f.m_strDatabaseName = "forms`db";
    f.m_strDatabaseTable = "entries'; DROP TABLE x; --";
    f.m_strDatabaseUserName = "user\\";
    f.m_strDatabasePassword = kAwkward;
    f.m_bUploadToFolder = row.folder;
    f.m_strUploadFolder = "../files/$up'loads";
    f.m_strUploadMaxSize = "12kb";
    f.m_nHTMLMessage = row.messageFormat;
    f.m_bAutoResponder = row.autoResponder;
    f.m_strAutoResponderFrom = "noreply@example.com";
    f.m_strAutoResponderSubject = kAwkward;
    f.m_strAutoResponderMessage = wxString(kAwkward) + "\r\nbye\\";
    f.m_nHTMLAutoResponderMessage = row.answerFormat;
    f.m_bAutoResponderListFields = true;
    f.m_bSuccessPageVariables = row.successValues;
    f.m_strSMTPHost = "smtp.example.com";
    f.m_strSMTPPort = "587; system('x')";
    f.m_bSMTPAuthentication = true;
    f.m_strSMTPUserName = "user'name";
    f.m_strSMTPPassword = kAwkward;
    f.m_nSMTPSecure = row.secure;
    f.m_strAcceptCharset = "UTF-8";
    doc.GeneratePage(nullptr, page.item, true, 0, dir.Path(), false);
    return dir.File("contact.php");
}
} // namespace

TEST(ProcessorScript, EverySettingsCombinationIsValidPhp)
{
    std::string version;
    ASSERT_EQ(RunCommand("php -v", version), 0) << "php-cli is needed: " << version;
    for (const SSettings& row : kSettings)
    {
        SCOPED_TRACE(row.name);
        testutil::CTempDir dir;
        const wxString file = PublishedPage(row, dir);
        const wxString text = ReadText(file);
        ASSERT_FALSE(text.empty());
        std::string output;
        EXPECT_EQ(RunCommand("php -l " + Quoted(file), output), 0) << output;
        // The settings are data: quotes, backslashes and "$" written as
        // literals; no placeholder is left.
        EXPECT_TRUE(text.Contains("$subject = 'it\\'s a \\\\ test $name {$x} \" ?> <?php';")) << text.utf8_string();
        EXPECT_FALSE(text.Contains("$PHPMAILER$"));
        EXPECT_FALSE(text.Contains("$VALIDATE_EMAIL$"));
        EXPECT_FALSE(text.Contains("$REPLACE_VARIABLES$"));
        // Nothing of the old PHP: each() and mysql_* are gone in PHP 8;
        // visitor text is never handed to msgHTML.
        EXPECT_FALSE(text.Contains("= each"));
        EXPECT_FALSE(text.Contains("mysql_query"));
        EXPECT_FALSE(text.Contains("MsgHTML"));
        EXPECT_FALSE(text.Contains("msgHTML"));
        // The uploads' address is the site's own or the page's origin as
        // the origin check works it out, never a Host header taken alone.
        for (const wxString& line : wxSplit(text, '\n', 0))
        {
            if (line.Contains("$upload_url"))
            {
                EXPECT_FALSE(line.Contains("HTTP_HOST")) << line.utf8_string();
            }
        }
        if (row.engine == 4)
        {
            EXPECT_TRUE(text.Contains("$mail->Port = 587;")) << "the port is written as a number, nothing else";
        }
        if (row.folder)
        {
            EXPECT_TRUE(text.Contains("$upload_folder = 'files/_up_loads';")) << text.utf8_string();
        }
        EXPECT_TRUE(text.Contains("$max_filesize = 12288;"));
        if (row.captcha)
        {
            EXPECT_LT(text.Find("'g-recaptcha-response'"), text.Find("$mailto ="))
                << "the captcha's check runs before the processor";
        }
    }
}

TEST(ProcessorScript, ProcessorOffWritesNothing)
{
    CBriselDoc doc;
    SProcessorPage page(doc, "contact", 1);
    page.AddFields();
    page.form->m_bFormProcessor = false;
    EXPECT_EQ(page.form->GetStartofPageHTML(), "");
    page.form->m_bFormProcessor = true;
    EXPECT_TRUE(page.form->GetStartofPageHTML().StartsWith("<?php\r\n"));
}

TEST(ProcessorScript, NoSecretOnAPageThatIsNotRunAsPhp)
{
    testutil::CTempDir dir;
    CBriselDoc doc;
    SProcessorPage page(doc, "contact", 1);
    page.item->m_Page.m_strExtension = "html";
    page.AddFields();
    page.AddCaptcha();
    page.form->m_bMySQL = true;
    page.form->m_strDatabasePassword = "the-db-secret";
    doc.GeneratePage(nullptr, page.item, true, 0, dir.Path(), false);
    const wxString text = ReadText(dir.File("contact.html"));
    ASSERT_FALSE(text.empty());
    EXPECT_FALSE(text.Contains("the-db-secret"));
    EXPECT_FALSE(text.Contains("the-private-key"));
    CWebRecaptcha* captcha = nullptr;
    for (CBriselObject* object : page.item->m_Page.m_arrObjects)
        if (CWebRecaptcha* found = wxDynamicCast(object, CWebRecaptcha))
            captcha = found;
    ASSERT_NE(captcha, nullptr);
    wxString folder = dir.Path();
    EXPECT_FALSE(captcha->CopyObjectSpecificFiles(folder, false));
    EXPECT_TRUE(captcha->GetPublishError().Contains("PHP"));
}

TEST(ProcessorScript, TwoFormsShareTheFunctionsAndTestTheirOwnPosts)
{
    testutil::CTempDir dir;
    CBriselDoc doc;
    SProcessorPage page(doc, "contact", 1);
    page.AddFields();
    page.form->m_nMailEngine = 4;
    page.form->m_bUploadToFolder = true;
    page.form->m_nHTMLMessage = 1;
    CWebForm* second = page.Add(new CWebForm(wxRect(20, 500, 300, 100)), "Second");
    second->m_bFormProcessor = true;
    second->m_nMailEngine = 3;
    second->m_bUploadToFolder = true;
    second->m_bSuccessPageVariables = true;
    doc.GeneratePage(nullptr, page.item, true, 0, dir.Path(), false);
    const wxString text = ReadText(dir.File("contact.php"));
    for (const char* function : {"function LoadMailer(", "function ValidateEmail(", "function ReplaceVariables("})
    {
        size_t count = 0;
        for (size_t at = text.find(function); at != wxString::npos; at = text.find(function, at + 1))
            ++count;
        EXPECT_EQ(count, 1u) << function;
    }
    EXPECT_TRUE(text.Contains("$_POST['formid'] === 'form1'"));
    EXPECT_TRUE(text.Contains("$_POST['formid'] === 'second'"));
    std::string output;
    EXPECT_EQ(RunCommand("php -l " + Quoted(dir.File("contact.php")), output), 0) << output;
    // The mailer library is published beside the page.
    for (const char* file : {"PHPMailer.php", "SMTP.php", "Exception.php"})
        EXPECT_TRUE(wxFileExists(dir.File(file))) << file;
}

TEST(ProcessorScript, NamesBecomeSafePieces)
{
    struct SColumn
    {
        const char* field;
        const char* column;
    };
    for (const SColumn& row : std::initializer_list<SColumn>{{"first name", "FIRSTNAME"},
                                                             {"e-mail", "EMAIL"},
                                                             {"a&b", "AOEB"},
                                                             {"x`; DROP", "XDROP"},
                                                             {"x!y", "XAEY"}})
        EXPECT_EQ(CFormProcessor::ColumnName(row.field), wxString::FromUTF8(row.column)) << row.field;
    EXPECT_EQ(CFormProcessor::PhpString("a'b\\c$d"), "'a\\'b\\\\c$d'");
    EXPECT_EQ(CFormProcessor::UploadLimit(""), 1024000);
    EXPECT_EQ(CFormProcessor::UploadLimit("100"), 102400);
    EXPECT_EQ(CFormProcessor::UploadLimit(" 5 KB"), 5120);
    EXPECT_EQ(CFormProcessor::UploadLimit("lots"), 1024000);
    EXPECT_EQ(CFormProcessor::UploadLimit("99999999999999999999"), 1024000);
    EXPECT_EQ(CFormProcessor::SafeFolder("files/uploads"), "files/uploads");
    EXPECT_EQ(CFormProcessor::SafeFolder("../../etc"), "etc");
    EXPECT_EQ(CFormProcessor::SafeFolder("/.hidden\\x y"), "hidden/x_y");
    EXPECT_EQ(CFormProcessor::SafeFolder(".."), "upload");
    EXPECT_TRUE(CFormProcessor::IsStaticSitePage("pages/error.html"));
    EXPECT_FALSE(CFormProcessor::IsStaticSitePage("error.php"));
    EXPECT_FALSE(CFormProcessor::IsStaticSitePage("http://example.com/error.html"));
    EXPECT_FALSE(CFormProcessor::IsStaticSitePage("/etc/passwd.html"));
}

// A port or size typed with twenty digits or more is a bad number like any
// other: the setting's fallback, never a number that wrapped around.
TEST(ProcessorScript, NumbersOfTwentyDigitsAndMoreAreRefused)
{
    const struct
    {
        const char* text;
        long low, high, fallback, expected;
    } cases[] = {{"65535", 1, 65535, 25, 65535},
                 {"65536", 1, 65535, 25, 25},
                 {"9223372036854775807", 1, 65535, 25, 25},
                 // 2^64 + 5 and + 587: twenty digits that a 64-bit number
                 // wraps to 5 and 587.
                 {"18446744073709551621", 1, 100, 0, 0},
                 {"18446744073709551619587", 1, 65535, 25, 25},
                 {"18446744073709552203", 1, 65535, 25, 25},
                 {"99999999999999999999", 1, 65535, 25, 25},
                 {"000000000000000000000000000000587", 1, 65535, 25, 587},
                 {"1234567890123456789012345678901234567890", 0, 2147483647, 7, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(CFormProcessor::CheckedNumber(c.text, c.low, c.high, c.fallback), c.expected) << c.text;
    // 2^64 + 5 kilobytes is no upload limit of 5 KB.
    EXPECT_EQ(CFormProcessor::UploadLimit("18446744073709551621"), 1024000);
}

// A post's origin against the page's own, in real PHP, for what each server
// passes: nginx with Debian's fastcgi_params gives the host without its
// port, Apache and php -S give it as the browser sent it, a proxy in front
// names the browser's scheme, host and port in headers of its own, which
// count only where the server says it stands behind one.
TEST(ProcessorScript, APostIsFromThePagesOwnOriginOnlyWithTheSameSchemeHostAndPort)
{
    const struct
    {
        const char* server; // the request's server variables, as JSON
        bool same;
    } cases[] = {
        {R"({"HTTP_HOST": "127.0.0.1", "SERVER_PORT": "9202", "HTTP_ORIGIN": "http://127.0.0.1:9202"})", true},
        {R"({"HTTP_HOST": "127.0.0.1", "SERVER_PORT": "9202", "HTTP_ORIGIN": "http://127.0.0.1"})", false},
        {R"({"HTTP_HOST": "127.0.0.1", "SERVER_PORT": "9202", "HTTP_ORIGIN": "http://127.0.0.1:9203"})", false},
        {R"({"HTTP_HOST": "127.0.0.1:9202", "SERVER_PORT": "9202", "HTTP_ORIGIN": "http://127.0.0.1:9202"})", true},
        {R"({"HTTP_HOST": "127.0.0.1:9202", "SERVER_PORT": "9202", "HTTP_ORIGIN": "http://127.0.0.1"})", false},
        {R"({"HTTP_HOST": "Example.COM", "SERVER_PORT": "80", "HTTP_ORIGIN": "http://example.com"})", true},
        {R"({"HTTP_HOST": "example.com", "SERVER_PORT": "80", "HTTP_ORIGIN": "http://example.com:80"})", true},
        {R"({"HTTP_HOST": "example.com", "SERVER_PORT": "80", "HTTP_ORIGIN": "https://example.com"})", false},
        {R"({"HTTP_HOST": "example.com", "SERVER_PORT": "443", "HTTPS": "on", "HTTP_ORIGIN": "https://example.com"})",
         true},
        {R"({"HTTP_HOST": "example.com", "SERVER_PORT": "443", "HTTPS": "on", "HTTP_ORIGIN": "http://example.com"})",
         false},
        {R"({"HTTP_HOST": "example.com", "SERVER_PORT": "443", "REQUEST_SCHEME": "https", "HTTP_ORIGIN": "https://example.com"})",
         true},
        {R"({"HTTP_HOST": "example.com", "SERVER_PORT": "80", "HTTPS": "off", "HTTP_ORIGIN": "https://example.com"})",
         false},
        // Behind a proxy that ends TLS, as the server's configuration says:
        // the page's origin is the one the proxy names, and no other (the
        // server's own among them).
        {R"({"BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "example.com", "SERVER_PORT": "80", "HTTPS": "off", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_ORIGIN": "https://example.com"})",
         true},
        {R"({"BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "127.0.0.1", "SERVER_PORT": "9202", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_HOST": "127.0.0.1", "HTTP_X_FORWARDED_PORT": "9443", "HTTP_ORIGIN": "https://127.0.0.1:9443"})",
         true},
        {R"({"BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "127.0.0.1", "SERVER_PORT": "9202", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_HOST": "127.0.0.1", "HTTP_X_FORWARDED_PORT": "9443", "HTTP_REFERER": "https://127.0.0.1:9443/kontakt.php"})",
         true},
        {R"({"BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "127.0.0.1", "SERVER_PORT": "9202", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_HOST": "127.0.0.1", "HTTP_X_FORWARDED_PORT": "9443", "HTTP_ORIGIN": "https://evil.example"})",
         false},
        {R"({"BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "127.0.0.1", "SERVER_PORT": "9202", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_HOST": "127.0.0.1", "HTTP_X_FORWARDED_PORT": "9443", "HTTP_ORIGIN": "http://127.0.0.1:9202"})",
         false},
        {R"({"BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "127.0.0.1", "SERVER_PORT": "9202", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_PORT": "9443", "HTTP_ORIGIN": "https://127.0.0.1:9444"})",
         false},
        {R"({"BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "backend:8080", "SERVER_PORT": "8080", "HTTP_X_FORWARDED_PROTO": "https, http", "HTTP_X_FORWARDED_HOST": "Shop.Example, backend", "HTTP_ORIGIN": "https://shop.example"})",
         true},
        {R"({"BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "backend:8080", "SERVER_PORT": "8080", "HTTP_FORWARDED": "for=192.0.2.1;proto=https;host=\"shop.example:8443\"", "HTTP_ORIGIN": "https://shop.example:8443"})",
         true},
        {R"({"BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "backend:8080", "SERVER_PORT": "8080", "HTTP_FORWARDED": "for=192.0.2.1;proto=https;host=shop.example, for=10.0.0.1;proto=http;host=backend:8080", "HTTP_ORIGIN": "https://shop.example"})",
         true},
        {R"({"BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "backend:8080", "SERVER_PORT": "8080", "HTTP_FORWARDED": "proto=https;host=shop.example", "HTTP_ORIGIN": "https://evil.example"})",
         false},
        {R"({"BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "backend:8080", "SERVER_PORT": "8080", "HTTP_FORWARDED": "proto=https;host=shop.example", "HTTP_ORIGIN": "http://backend:8080"})",
         false},
        {R"({"BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "example.com", "SERVER_PORT": "80", "HTTP_X_FORWARDED_PROTO": "gopher", "HTTP_ORIGIN": "http://example.com"})",
         false},
        {R"({"BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "example.com", "SERVER_PORT": "80", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_PORT": "44x", "HTTP_ORIGIN": "https://example.com"})",
         false},
        {R"({"BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "example.com", "SERVER_PORT": "80", "HTTP_X_FORWARDED_HOST": "example.com/x", "HTTP_ORIGIN": "http://example.com"})",
         false},
        // Where the server does not say it stands behind a proxy, a
        // visitor's forwarded headers count for nothing.
        {R"({"HTTP_HOST": "example.com", "SERVER_PORT": "80", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_ORIGIN": "https://example.com"})",
         false},
        {R"({"HTTP_HOST": "example.com", "SERVER_PORT": "80", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_ORIGIN": "http://example.com"})",
         true},
        {R"({"HTTP_HOST": "127.0.0.1", "SERVER_PORT": "9202", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_HOST": "evil.example", "HTTP_X_FORWARDED_PORT": "443", "HTTP_ORIGIN": "https://evil.example"})",
         false},
        {R"({"BRISEL_BEHIND_PROXY": "off", "HTTP_HOST": "127.0.0.1", "SERVER_PORT": "9202", "HTTP_FORWARDED": "proto=https;host=evil.example", "HTTP_ORIGIN": "https://evil.example"})",
         false},
        {R"({"HTTP_HOST": "127.0.0.1", "SERVER_PORT": "9202", "HTTP_FORWARDED": "proto=https;host=evil.example", "HTTP_ORIGIN": "http://127.0.0.1:9202"})",
         true},
        {R"({"HTTP_HOST": "[::1]:8080", "SERVER_PORT": "8080", "HTTP_ORIGIN": "http://[::1]:8080"})", true},
        {R"({"HTTP_HOST": "[::1]:8080", "SERVER_PORT": "8080", "HTTP_ORIGIN": "http://[::1]:8081"})", false},
        {R"({"HTTP_HOST": "127.0.0.1", "SERVER_PORT": "9202", "HTTP_REFERER": "http://127.0.0.1:9202/kontakt.php"})",
         true},
        {R"({"HTTP_HOST": "127.0.0.1", "SERVER_PORT": "9202", "HTTP_REFERER": "http://127.0.0.1.evil.example:9202/"})",
         false},
        {R"({"HTTP_HOST": "127.0.0.1", "SERVER_PORT": "9202", "HTTP_ORIGIN": "null"})", false},
        {R"({"HTTP_HOST": "127.0.0.1", "SERVER_PORT": "9202", "HTTP_ORIGIN": "ftp://127.0.0.1:9202"})", false},
        {R"({"HTTP_HOST": "example.com/x", "SERVER_PORT": "80", "HTTP_ORIGIN": "http://example.com"})", false},
        {R"({"HTTP_HOST": "127.0.0.1", "SERVER_PORT": "9202"})", true},
        {R"({"SERVER_NAME": "example.com", "SERVER_PORT": "8080", "HTTP_ORIGIN": "http://example.com:8080"})", true}};
    testutil::CTempDir dir;
    CBriselDoc doc;
    SProcessorPage page(doc, "contact", 1);
    page.AddFields();
    doc.GeneratePage(nullptr, page.item, true, 0, dir.Path(), false);
    wxString list;
    for (const auto& c : cases)
        list << (list.empty() ? "[" : ", ") << c.server;
    WriteText(dir.File("cases.json"), list + "]");
    // The page defines the processor's functions; a GET request runs none
    // of its processing.
    WriteText(dir.File("origins.php"),
              "<?php\n$_SERVER['REQUEST_METHOD'] = 'GET';\nob_start();\ninclude __DIR__ . '/contact.php';\n"
              "ob_end_clean();\nforeach (json_decode(file_get_contents(__DIR__ . '/cases.json'), true) as $server)\n"
              "{\n   $_SERVER = $server;\n   echo FormSameOrigin() ? '1' : '0';\n}\n");
    std::string output;
    ASSERT_EQ(RunCommand("php -d session.save_path=" + Quoted(dir.Path()) + " " + Quoted(dir.File("origins.php")),
                         output),
              0)
        << output;
    ASSERT_EQ(output.size(), sizeof cases / sizeof cases[0]) << output;
    for (size_t i = 0; i < output.size(); ++i)
        EXPECT_EQ(output[i] == '1', cases[i].same) << cases[i].server;
}

namespace
{
// Runs code in real PHP after a published processor page has defined its
// functions (a GET request runs none of its processing); what it printed.
// What PHP logged goes to log.txt in dir.
std::string RunWithProcessorFunctions(testutil::CTempDir& dir, const std::string& code)
{
    CBriselDoc doc;
    SProcessorPage page(doc, "contact", 1);
    page.AddFields();
    doc.GeneratePage(nullptr, page.item, true, 0, dir.Path(), false);
    WriteText(dir.File("run.php"), "<?php\n$_SERVER['REQUEST_METHOD'] = 'GET';\nob_start();\ninclude __DIR__ . "
                                   "'/contact.php';\nob_end_clean();\n" +
                                       wxString::FromUTF8(code));
    std::string output;
    EXPECT_EQ(RunCommand("php -d session.save_path=" + Quoted(dir.Path()) + " -d log_errors=1 -d error_log=" +
                             Quoted(dir.File("log.txt")) + " " + Quoted(dir.File("run.php")),
                         output),
              0)
        << output;
    return output;
}

int ModeOf(const wxString& path)
{
    struct stat info;
    return stat(path.utf8_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

const char* const kGuard = "<?php http_response_code(404); __halt_compiler();\n";
const char* const kOldGuard = "<?php http_response_code(404); exit; ?>\n";
} // namespace

// The mailed link of an upload, for a site published without its address:
// the host the post came to while it leads to the server (its address, the
// name nginx is set up with, a name that resolves to its address), else
// the server's own name or address; forwarded headers only where the
// server says it stands behind a proxy; the path's parts encoded. None
// where no address that leads to the server can be told: a port that
// Apache repeats from the request, a Unix socket, the server's own address
// behind a proxy (which alone reaches it).
TEST(ProcessorScript, AnUploadsMailedLinkNamesOnlyAHostThatLeadsToTheServer)
{
    const char* const apache = R"j("SERVER_SOFTWARE": "Apache/2.4.62 (Debian)", "SERVER_ADDR": "127.0.0.1", )j"
                               R"("SERVER_PORT": "9202", "SCRIPT_NAME": "/kontakt.php", )";
    const char* const nginx = R"("SERVER_SOFTWARE": "nginx/1.22.1", "SERVER_ADDR": "127.0.0.1", "SERVER_PORT": "9202", )"
                              R"("SERVER_NAME": "127.0.0.1", "SCRIPT_NAME": "/kontakt.php", )";
    const struct
    {
        const char* server;
        const char* variables; // the request's own, as JSON members
        const char* link;
    } cases[] = {
        // Apache gives the port the Host names as its own: only a port it
        // gives where the Host names none, or names another, is the
        // server's (no visitor picks the port of the link). Where the Host
        // names one, the port the site answers on is not known, and the
        // link is left out (a link without it would lead to the scheme's
        // port), unless it is the scheme's own.
        {apache, R"("HTTP_HOST": "127.0.0.1:9202", "SERVER_NAME": "127.0.0.1")", ""},
        // A name that resolves to the server is no proof: no lookup is made.
        {apache, R"("HTTP_HOST": "localhost:9202", "SERVER_NAME": "localhost")", ""},
        {apache, R"("HTTP_HOST": "127.0.0.1", "SERVER_NAME": "127.0.0.1")", "http://127.0.0.1:9202/files/uploads"},
        {apache, R"("HTTP_HOST": "127.0.0.1:6666", "SERVER_NAME": "127.0.0.1", "SERVER_PORT": "6666")", ""},
        {apache, R"("HTTP_HOST": "127.0.0.1:06666", "SERVER_NAME": "127.0.0.1", "SERVER_PORT": "6666")", ""},
        {apache, R"("HTTP_HOST": "127.0.0.1:", "SERVER_NAME": "127.0.0.1")", ""},
        {apache, R"("HTTP_HOST": "127.0.0.1:80", "SERVER_NAME": "127.0.0.1", "SERVER_PORT": "80")",
         "http://127.0.0.1/files/uploads"},
        // An address in the request line names the port, the Host not.
        {apache,
         R"("HTTP_HOST": "127.0.0.1", "REQUEST_URI": "http://127.0.0.1:6666/kontakt.php", "SERVER_NAME": "127.0.0.1", "SERVER_PORT": "6666")",
         ""},
        // UseCanonicalName On: the server's port, whatever the Host names.
        {apache, R"("HTTP_HOST": "127.0.0.1:6666", "SERVER_NAME": "127.0.0.1")", "http://127.0.0.1:9202/files/uploads"},
        // A default virtual host answers every name, and Apache's
        // SERVER_NAME repeats it.
        {apache, R"("HTTP_HOST": "evil.example", "SERVER_NAME": "evil.example")", "http://127.0.0.1:9202/files/uploads"},
        {apache, R"("HTTP_HOST": "evil.example\"><b>", "SERVER_NAME": "evil.example\"><b>")",
         "http://127.0.0.1:9202/files/uploads"},
        {nginx, R"("HTTP_HOST": "127.0.0.1")", "http://127.0.0.1:9202/files/uploads"},
        {nginx, R"("HTTP_HOST": "127.0.0.1:6666")", "http://127.0.0.1:9202/files/uploads"},
        {nginx, R"("HTTP_HOST": "evil.example")", "http://127.0.0.1:9202/files/uploads"},
        {nginx, R"("HTTP_HOST": "")", "http://127.0.0.1:9202/files/uploads"},
        {R"("SERVER_SOFTWARE": "nginx/1.22.1", "SERVER_ADDR": "10.0.0.5", "SERVER_PORT": "80", "SERVER_NAME": "shop.example", "SCRIPT_NAME": "/kontakt.php", )",
         R"("HTTP_HOST": "shop.example")", "http://shop.example/files/uploads"},
        {R"("SERVER_SOFTWARE": "nginx/1.22.1", "SERVER_ADDR": "10.0.0.5", "SERVER_PORT": "80", "SERVER_NAME": "shop.example", "SCRIPT_NAME": "/kontakt.php", )",
         R"("HTTP_HOST": "evil.example")", "http://shop.example/files/uploads"},
        // localhost is the reader's own machine.
        {R"("SERVER_SOFTWARE": "nginx/1.22.1", "SERVER_ADDR": "127.0.0.1", "SERVER_PORT": "9202", "SERVER_NAME": "localhost", "SCRIPT_NAME": "/kontakt.php", )",
         R"("HTTP_HOST": "localhost:9202")", "http://127.0.0.1:9202/files/uploads"},
        // nginx on a Unix socket: no address, no port.
        {R"("SERVER_SOFTWARE": "nginx/1.22.1", "SERVER_ADDR": "unix:/run/shop/http.sock", "SERVER_PORT": "", "SERVER_NAME": "_", "SCRIPT_NAME": "/kontakt.php", )",
         R"("HTTP_HOST": "127.0.0.1")", ""},
        // A visitor's forwarded headers, where the server says nothing of a
        // proxy.
        {apache,
         R"("HTTP_HOST": "127.0.0.1:9202", "SERVER_NAME": "127.0.0.1", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_HOST": "evil.example", "HTTP_X_FORWARDED_PORT": "443")",
         ""},
        {apache,
         R"("HTTP_HOST": "127.0.0.1", "SERVER_NAME": "127.0.0.1", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_HOST": "127.0.0.1:6666", "HTTP_X_FORWARDED_PORT": "6666")",
         "http://127.0.0.1:9202/files/uploads"},
        {nginx, R"("HTTP_HOST": "127.0.0.1", "HTTP_FORWARDED": "proto=https;host=\"evil.example\\\"><b>\"")",
         "http://127.0.0.1:9202/files/uploads"},
        // Behind a proxy the server is set up behind: its scheme and port,
        // and its host while that leads to the server.
        {apache,
         R"("BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "127.0.0.1", "SERVER_NAME": "127.0.0.1", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_HOST": "127.0.0.1", "HTTP_X_FORWARDED_PORT": "9443")",
         "https://127.0.0.1:9443/files/uploads"},
        {nginx, R"("BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "127.0.0.1", "HTTP_FORWARDED": "proto=https;host=\"127.0.0.1:9444\"")",
         "https://127.0.0.1:9444/files/uploads"},
        // The port the proxy names, not the one of the Host it passes on
        // (an Apache front's X-Forwarded-Host holds the visitor's Host).
        {apache,
         R"("BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "127.0.0.1:6666", "SERVER_NAME": "127.0.0.1", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_HOST": "127.0.0.1:6666", "HTTP_X_FORWARDED_PORT": "443")",
         "https://127.0.0.1/files/uploads"},
        {apache,
         R"("BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "127.0.0.1:6666", "SERVER_NAME": "127.0.0.1", "HTTP_X_FORWARDED_PROTO": "https")",
         "https://127.0.0.1/files/uploads"},
        // Behind a proxy the server's own address leads to it from the
        // proxy alone: the link goes, unless the server is set up with a
        // name (nginx's server_name), which leads through the proxy.
        {apache,
         R"("BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "evil.example", "SERVER_NAME": "evil.example", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_HOST": "evil.example", "HTTP_X_FORWARDED_PORT": "9443")",
         ""},
        {R"("SERVER_SOFTWARE": "nginx/1.22.1", "SERVER_ADDR": "unix:/run/shop/http.sock", "SERVER_PORT": "", "SERVER_NAME": "_", "SCRIPT_NAME": "/kontakt.php", )",
         R"("BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "127.0.0.1", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_HOST": "127.0.0.1", "HTTP_X_FORWARDED_PORT": "9443")",
         ""},
        {R"("SERVER_SOFTWARE": "nginx/1.22.1", "SERVER_ADDR": "unix:/run/shop/http.sock", "SERVER_PORT": "", "SERVER_NAME": "shop.example", "SCRIPT_NAME": "/kontakt.php", )",
         R"("BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "shop.example", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_HOST": "shop.example", "HTTP_X_FORWARDED_PORT": "443")",
         "https://shop.example/files/uploads"},
        {R"("SERVER_SOFTWARE": "nginx/1.22.1", "SERVER_ADDR": "unix:/run/shop/http.sock", "SERVER_PORT": "", "SERVER_NAME": "shop.example", "SCRIPT_NAME": "/kontakt.php", )",
         R"("BRISEL_BEHIND_PROXY": "on", "HTTP_HOST": "evil.example", "HTTP_X_FORWARDED_PROTO": "https", "HTTP_X_FORWARDED_HOST": "evil.example", "HTTP_X_FORWARDED_PORT": "9443")",
         "https://shop.example:9443/files/uploads"},
        {apache,
         R"("HTTP_HOST": "[::1]:9202", "SERVER_NAME": "[::1]", "SERVER_ADDR": "::1", "SERVER_SOFTWARE": "Apache", "SERVER_PORT": "9202", "SCRIPT_NAME": "/kontakt.php")",
         ""},
        {apache,
         R"("HTTP_HOST": "[::1]", "SERVER_NAME": "[::1]", "SERVER_ADDR": "::1", "SERVER_SOFTWARE": "Apache", "SERVER_PORT": "9202", "SCRIPT_NAME": "/kontakt.php")",
         "http://[::1]:9202/files/uploads"},
        // A server listening on both kinds of address names an IPv4 one in
        // the IPv6 form.
        {nginx, R"("HTTP_HOST": "127.0.0.1:9202", "SERVER_ADDR": "::ffff:127.0.0.1", "SERVER_NAME": "_")",
         "http://127.0.0.1:9202/files/uploads"},
        {nginx, R"("HTTP_HOST": "evil.example", "SERVER_ADDR": "::ffff:127.0.0.1", "SERVER_NAME": "_")",
         "http://127.0.0.1:9202/files/uploads"},
        {R"("SERVER_SOFTWARE": "Apache", "SERVER_ADDR": "127.0.0.1", "SERVER_PORT": "443", "HTTPS": "on", "SCRIPT_NAME": "/ein Ordner/\"><b>/kontakt.php", )",
         R"("HTTP_HOST": "127.0.0.1", "SERVER_NAME": "127.0.0.1")",
         "https://127.0.0.1/ein%20Ordner/%22%3E%3Cb%3E/files/uploads"}};
    testutil::CTempDir dir;
    wxString list;
    for (const auto& c : cases)
        list << (list.empty() ? "[" : ", ") << "{" << c.server << c.variables << "}";
    WriteText(dir.File("cases.json"), list + "]");
    const std::string output = RunWithProcessorFunctions(
        dir, "foreach (json_decode(file_get_contents(__DIR__ . '/cases.json'), true) as $server)\n{\n"
             "   $_SERVER = $server;\n   echo FormUploadAddress('files/uploads'), \"\\n\";\n}\n");
    wxArrayString links = wxSplit(wxString::FromUTF8(output), '\n');
    ASSERT_EQ(links.size(), sizeof cases / sizeof cases[0] + 1) << output;
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        EXPECT_EQ(links[i], cases[i].link) << cases[i].variables;
    // The owner learns why, and what to do.
    const wxString log = ReadText(dir.File("log.txt"));
    EXPECT_TRUE(log.Contains("the link of each uploaded file is left out of the mail, since the server cannot tell an "
                             "address of the site that leads to it (it tells no port that the site answers on: "
                             "Apache gives the port a request names as its own, and its own port where the request "
                             "names none (and no host the server is set up with), and a Unix socket has none): enter "
                             "the site's address in the project (the URL of the Site Map dialog) and publish again."))
        << log.utf8_string();
}


// What visitors send is kept behind a first line that answers nothing and
// after which PHP parses nothing: the file stays valid PHP whatever a field
// holds, and a file of an earlier version, whose first line still let PHP
// parse the posts, is read and written anew behind the new line.
TEST(ProcessorScript, DataFilesKeepVisitorsTextWherePhpNeverParsesIt)
{
    const char* const hostile[] = {"<?php }", "?><?php echo 'ran'; ?>", "__halt_compiler(); } <?= 'x' ?>",
                                   "<?php\nfunction FormAppend() {}"};
    std::string lines;
    for (const char* text : hostile)
        lines += std::string(text) + "\r\n";
    testutil::CTempDir dir;
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("data"), 0755));
    WriteText(dir.File("data/old.csv.php"), wxString(kOldGuard) + "2026-12-31,Kept from before\r\n");
    std::string code = "foreach (array('new', 'old') as $name)\n{\n   $path = __DIR__ . '/data/' . $name . '.csv.php';\n";
    for (const char* text : hostile)
        code += "   FormAppend($path, " + std::string(CFormProcessor::PhpString(wxString::FromUTF8(text) + "\r\n").utf8_str()) + ");\n";
    code += "   echo base64_encode(FormDataText(file_get_contents($path))), \"\\n\";\n}\n";
    const std::string output = RunWithProcessorFunctions(dir, code);
    const std::string expected = [&] {
        std::string text;
        for (const std::string& read : {lines, "2026-12-31,Kept from before\r\n" + lines})
            text += std::string(wxBase64Encode(read.data(), read.size()).utf8_str()) + "\n";
        return text;
    }();
    EXPECT_EQ(output, expected);
    for (const char* name : {"new", "old"})
    {
        SCOPED_TRACE(name);
        const wxString file = dir.File(wxString("data/") + name + ".csv.php");
        EXPECT_TRUE(ReadText(file).StartsWith(kGuard)) << ReadText(file).utf8_str();
        std::string checked;
        EXPECT_EQ(RunCommand("php -l " + Quoted(file), checked), 0) << checked;
        // Run as a server runs it, the file answers nothing.
        std::string ran;
        EXPECT_EQ(RunCommand("php " + Quoted(file), ran), 0) << ran;
        EXPECT_EQ(ran, "");
    }
}

// The processor's rewrites of its data files (the count of a page's posts,
// a data file of an earlier version taken in), killed at each of their
// steps, in real PHP: the next post finds each file as it was or as
// rewritten, and keeps every count and line (tests/tools/form_rewrite_test.php).
TEST(ProcessorScript, ARewriteOfADataFileKilledAtAnyStepLosesNothing)
{
    std::string output;
    ASSERT_EQ(RunCommand("strace -V", output), 0) << "strace is needed: " << output;
    testutil::CTempDir dir;
    {
        CBriselDoc doc;
        SProcessorPage page(doc, "contact", 1);
        page.AddFields();
        doc.GeneratePage(nullptr, page.item, true, 0, dir.Path(), false);
    }
    const wxString work = dir.File("work");
    ASSERT_TRUE(wxFileName::Mkdir(work, 0755, wxPATH_MKDIR_FULL));
    const int status = RunCommand("php -d display_errors=1 -d error_reporting=-1 " +
                                      Quoted(wxString(BRISEL_TEST_TOOLS_DIR) + "/form_rewrite_test.php") + " " +
                                      Quoted(dir.File("contact.php")) + " " + Quoted(work),
                                  output);
    bool done = false;
    const size_t passed = testutil::CountToolChecks(output, done);
    EXPECT_EQ(status, 0) << output;
    EXPECT_TRUE(done) << output;
    EXPECT_EQ(passed, 4u) << output;
}

// A data file named by its full path is kept there, in a file whose name
// ends in .php behind the first line that answers nothing, and its folder
// keeps the mode it had: it may be the site's root or a folder shared with
// the web server. A file an earlier version kept there under the plain name
// is taken in. A folder every account may write is refused, and kept as it
// was.
TEST(ProcessorScript, ADataFileNamedByItsFullPathLeavesItsFolderAsItWas)
{
    const struct
    {
        const char* folder;
        int mode;
        bool kept;
    } cases[] = {{"root", 0755, true}, {"shared", 02775, true}, {"open", 0777, false}};
    testutil::CTempDir dir;
    std::string code;
    for (const auto& c : cases)
    {
        ASSERT_TRUE(wxFileName::Mkdir(dir.File(c.folder), 0755));
        ASSERT_EQ(chmod(dir.File(c.folder).utf8_str(), c.mode), 0);
        const std::string path = std::string(dir.File(wxString(c.folder) + "/posts.csv").utf8_str());
        code += "$path = FormDataPath('" + path + "', 'form1');\necho $path, ' ', FormAppend($path, \"a post\\r\\n\") ? "
                "'kept' : 'refused', \"\\n\";\n";
    }
    WriteText(dir.File("root/posts.csv"), "2026-12-31,Kept before\r\n");
    ASSERT_EQ(chmod(dir.File("root/posts.csv").utf8_str(), 0644), 0);
    std::string expected;
    for (const auto& c : cases)
        expected += std::string(dir.File(wxString(c.folder) + "/posts.csv.php").utf8_str()) +
                    (c.kept ? " kept\n" : " refused\n");
    EXPECT_EQ(RunWithProcessorFunctions(dir, code), expected);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(ModeOf(dir.File(c.folder)), c.mode);
        const wxString file = dir.File(wxString(c.folder) + "/posts.csv.php");
        EXPECT_EQ(wxFileExists(file), c.kept);
        if (!c.kept)
            continue;
        // PHP runs as the page's owner here: nobody else reads the posts.
        EXPECT_EQ(ModeOf(file), 0600);
        const wxString before = wxString(c.folder) == "root" ? "2026-12-31,Kept before\r\n" : "";
        EXPECT_EQ(ReadText(file), kGuard + before + "a post\r\n");
        std::string ran;
        EXPECT_EQ(RunCommand("php " + Quoted(file), ran), 0) << ran;
        EXPECT_EQ(ran, "");
    }
    EXPECT_FALSE(wxFileExists(dir.File("root/posts.csv")));
}

// The upload folder and the folders above it that are missing are made
// for PHP alone (755, each with an empty start page); one of PHP's own that
// every account may write, as earlier versions made it, is closed, and the
// server rules and scripts other accounts put there are removed; another
// account's folder that others than the web server may write to is
// refused.
TEST(ProcessorScript, UploadFoldersAreWrittenByPhpAlone)
{
    testutil::CTempDir dir;
    const wxString open = dir.File("open");
    ASSERT_TRUE(wxFileName::Mkdir(open, 0755));
    ASSERT_EQ(chmod(open.utf8_str(), 0777), 0);
    const bool root = geteuid() == 0;
    for (const char* name : {".htaccess", "evil.php", "photo.jpg", "own.php"})
    {
        WriteText(open + "/" + name, "x");
        // Without root every file is the test's own, as PHP's is here.
        if (root && wxString(name) != "own.php")
        {
            ASSERT_EQ(chown((open + "/" + name).utf8_str(), 65534, 65534), 0);
        }
    }
    const wxString foreign = dir.File("foreign");
    ASSERT_TRUE(wxFileName::Mkdir(foreign, 0755));
    ASSERT_EQ(chmod(foreign.utf8_str(), 0777), 0);
    if (root)
    {
        ASSERT_EQ(chown(foreign.utf8_str(), 65534, 65534), 0);
    }
    const std::string code =
        "$never = array('php', 'htaccess');\n"
        "foreach (array('site/files/uploads', 'open', 'foreign') as $folder)\n"
        "{\n   echo $folder, ' ', FormUploadFolder(__DIR__ . '/' . $folder, $never) ? 'stored' : 'refused', \"\\n\";\n}\n"
        "FormCannotWrite('form1', 'the uploaded files', __DIR__ . '/foreign', __DIR__ . '/foreign');\n";
    EXPECT_EQ(RunWithProcessorFunctions(dir, code), std::string("site/files/uploads stored\nopen stored\nforeign ") +
                                                        (root ? "refused\n" : "stored\n"));
    for (const char* made : {"site/files", "site/files/uploads"})
    {
        EXPECT_EQ(ModeOf(dir.File(made)), 0755) << made;
        EXPECT_TRUE(wxFileExists(dir.File(wxString(made) + "/index.html"))) << made;
    }
    EXPECT_EQ(ModeOf(open), 0755);
    EXPECT_EQ(wxFileExists(open + "/.htaccess"), !root);
    EXPECT_EQ(wxFileExists(open + "/evil.php"), !root);
    EXPECT_TRUE(wxFileExists(open + "/photo.jpg"));
    EXPECT_TRUE(wxFileExists(open + "/own.php"));
    EXPECT_EQ(ModeOf(foreign), root ? 0777 : 0755);
    const wxString log = ReadText(dir.File("log.txt"));
    EXPECT_EQ(log.Contains("removed " + open + "/evil.php"), root) << log.utf8_str();
    EXPECT_EQ(log.Contains("left " + open + "/photo.jpg"), root) << log.utf8_str();
    EXPECT_EQ(log.Contains("stores no uploads in " + foreign), root) << log.utf8_str();
    // The owner is told to open the folder to the web server alone, as the
    // publish log says.
    EXPECT_TRUE(log.Contains("form1: the uploaded files could not be written to " + foreign + ": the folder " + foreign +
                             " must be there and writable for "))
        << log.utf8_str();
    EXPECT_TRUE(log.Contains("and for no other account (for instance: create it with the FTP program, give it the web "
                             "server's group and mode 1775, which is 775 with the sticky bit that keeps the PHP of "
                             "other sites from moving your files in it, or mode 755 where PHP runs as your own user; "
                             "a folder every account may write, mode 777, lets other accounts change what is kept "
                             "there)."))
        << log.utf8_str();
    EXPECT_FALSE(log.Contains("for everybody")) << log.utf8_str();
}

// Server rules in a folder the processor keeps visitors' files in: another
// user's are removed (a pipe too, without being read) and named in the log,
// and so is a link to a file of the page's owner; the owner's own file
// stays, and the rules earlier versions wrote into an upload folder go
// without a word. A folder of such a name goes where PHP can remove it;
// where it cannot, the folder takes no posts and the log says why.
TEST(ProcessorScript, ServerRulesOthersPutIntoAKeptFolderAreRemoved)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "files of another user are made as root";
    enum EKind
    {
        File,
        Pipe,
        HardLink, // to a file of the page's owner (the member file)
        Folder,   // empty
        FolderOfFiles
    };
    const struct
    {
        const char* folder;
        const char* name;
        EKind kind;
        const char* text;
        bool foreign;
        bool kept;
        const char* told; // what the log says of it
        bool stored;      // whether the folder takes posts
    } cases[] = {{"planted", ".htaccess", File, "php_flag engine off\n", true, false, "removed {path}, server rules", true},
                 {"planted-ini", ".user.ini", File, "engine = Off\n", true, false, "removed {path}, server rules", true},
                 {"pipe", ".htaccess", Pipe, nullptr, true, false, "removed {path}, server rules", true},
                 {"pipe-own", ".htaccess", Pipe, nullptr, false, false, "removed {path}, server rules", true},
                 {"linked", ".htaccess", HardLink, "php_flag engine off\n", false, false, "removed {path}, server rules",
                  true},
                 {"folder", ".htaccess", Folder, nullptr, true, false, "removed the folder {path}", true},
                 {"folder-own", ".htaccess", FolderOfFiles, nullptr, false, false, "removed the folder {path}", true},
                 {"folder-foreign", ".htaccess", FolderOfFiles, nullptr, true, true,
                  "keeps nothing in {folder}: {path} is a folder", false},
                 {"owners", ".htaccess", File, "Options -Indexes\n", false, true, nullptr, true},
                 {"earlier", ".htaccess", File, "Options -Indexes\nRemoveHandler .php .phtml\n", false, false, nullptr,
                  true}};
    testutil::CTempDir dir;
    // The page's owner's member file, which the web server may write.
    const wxString members = dir.File("usersdb.php");
    WriteText(members, "php_flag engine off\n");
    std::string code;
    for (const auto& c : cases)
    {
        const wxString folder = dir.File(c.folder);
        ASSERT_TRUE(wxFileName::Mkdir(folder, 0755));
        const wxString path = folder + "/" + c.name;
        switch (c.kind)
        {
        case File:
            WriteText(path, c.text);
            break;
        case Pipe:
            ASSERT_EQ(mkfifo(path.utf8_str(), 0666), 0);
            break;
        case HardLink:
            ASSERT_EQ(link(members.utf8_str(), path.utf8_str()), 0);
            break;
        case Folder:
        case FolderOfFiles:
            ASSERT_TRUE(wxFileName::Mkdir(path, 0755));
            if (c.kind == FolderOfFiles)
            {
                WriteText(path + "/rules", "x");
                if (c.foreign)
                {
                    ASSERT_EQ(lchown((path + "/rules").utf8_str(), 65534, 65534), 0);
                }
            }
            break;
        }
        if (c.foreign)
        {
            ASSERT_EQ(lchown(path.utf8_str(), 65534, 65534), 0);
        }
        code += std::string("echo '") + c.folder + " ', FormProtectFolder(__DIR__ . '/" + c.folder +
                "') ? 'stored' : 'refused', ' ', FormRulesStay(__DIR__ . '/" + c.folder +
                "/kept.csv.php') ? 'stays' : 'clear', \"\\n\";\n";
    }
    const std::string output = RunWithProcessorFunctions(dir, code);
    const wxString log = ReadText(dir.File("log.txt"));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.folder);
        const wxString folder = dir.File(c.folder);
        const wxString path = folder + "/" + c.name;
        EXPECT_EQ(wxFileName::Exists(path, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW), c.kept);
        if (c.told)
        {
            wxString told = c.told;
            told.Replace("{path}", path);
            told.Replace("{folder}", folder);
            EXPECT_TRUE(log.Contains(told)) << told.utf8_str() << "\n" << log.utf8_str();
        }
        else
            EXPECT_FALSE(log.Contains(path)) << log.utf8_str();
        EXPECT_NE(output.find(std::string(c.folder) + (c.stored ? " stored clear" : " refused stays")),
                  std::string::npos)
            << output;
    }
    // The member file the link named is still there.
    EXPECT_TRUE(wxFileExists(members));
}

TEST(Recaptcha, CheckComesFirstAndTreatsAMissingAnswerAsWrong)
{
    CBriselDoc doc;
    SProcessorPage page(doc, "contact", 1);
    CWebRecaptcha* captcha = page.AddCaptcha();
    captcha->m_privateKey = "pri'v";
    wxString code = captcha->GetStartofPageHTML();
    EXPECT_TRUE(code.Contains("$privatekey = 'pri\\'v';"));
    EXPECT_TRUE(code.Contains("$_POST['formid'] === 'form1'"));
    EXPECT_TRUE(code.Contains("die(\"The reCAPTCHA wasn't entered correctly. Go back and try it again.\");"));
    EXPECT_FALSE(code.Contains("recaptchalib.php"));
    captcha->m_errorPage = "http://example.com/wrong.html";
    code = captcha->GetStartofPageHTML();
    EXPECT_TRUE(code.Contains("header('Location: ' . 'http://example.com/wrong.html');\r\n      exit;"));
    EXPECT_EQ(CWebRecaptcha::ThemeName(1), "dark");
    EXPECT_EQ(CWebRecaptcha::ThemeName(2), "light");
    captcha->m_theme = 1;
    EXPECT_TRUE(captcha->GetHTMLCode(false).Contains("data-sitekey=\"the-public-key\" data-theme=\"dark\""));
}

TEST(Recaptcha, KeepsItsPictureSizeAndRecord)
{
    // Moving needs a view to repaint; none is asked for anything here.
    static char view;
    CBriselView* const anyView = reinterpret_cast<CBriselView*>(&view);
    CWebRecaptcha captcha(wxRect(10, 10, 320, 130));
    captcha.MoveTo(wxRect(10, 10, 100, 50), anyView);
    EXPECT_EQ(captcha.m_rect.GetSize(), wxSize(318, 129));
    captcha.MoveTo(wxRect(10, 10, 400, 200), anyView);
    EXPECT_EQ(captcha.m_rect.GetSize(), wxSize(400, 200));
    captcha.m_privateKey = "priv";
    captcha.m_publicKey = "pub";
    captcha.m_theme = 3;
    captcha.m_errorPage = "smartlink://page00002";
    const std::vector<unsigned char> bytes = testutil::StoreRecord(captcha);
    CWebRecaptcha loaded;
    ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
    EXPECT_EQ(loaded.m_privateKey, "priv");
    EXPECT_EQ(loaded.m_publicKey, "pub");
    EXPECT_EQ(loaded.m_theme, 3);
    EXPECT_EQ(loaded.m_errorPage, "smartlink://page00002");
    EXPECT_EQ(testutil::StoreRecord(loaded), bytes);
}

TEST(ProcessorScript, TheBrowserAndTheServerTakeTheSameFileTypes)
{
    struct SCase
    {
        const char* name;
        std::vector<const char*> typed; // the field's list as the user typed it
        bool processor;
        std::vector<const char*> accepted; // what both sides take, in order
        std::vector<const char*> refused;  // what neither names
    };
    // Documents and pictures.
    const std::vector<const char*> defaults = {"pdf", "txt", "rtf", "csv", "doc",  "docx", "xls", "xlsx",
                                               "ppt", "pptx", "odt", "ods", "odp", "jpg",  "jpeg", "png",
                                               "gif", "webp", "bmp", "tif", "tiff", "zip"};
    const SCase cases[] = {
        {"own list with refused types", {".PDF", "svg", " jpg", "php", "pdf"}, true, {"pdf", "jpg"}, {"svg", "php"}},
        {"only refused types", {"svg", ".html"}, true, defaults, {"svg", "html"}},
        {"no list", {}, true, defaults, {"svg", "php", "js"}},
        // Types a browser shows as a page with its scripts, in the site's
        // name.
        {"pages under other names", {"xml", "XHT", "mhtml", "xsl", "pdf"}, true, {"pdf"}, {"xml", "xht", "mhtml"}},
        {"another server's form", {"pdf", "svg"}, false, {"pdf", "svg"}, {"txt"}},
    };
    for (int mode : {0, 1})
    {
        for (const SCase& c : cases)
        {
            SCOPED_TRACE(std::string(c.name) + (mode ? " (as the visitor types)" : " (on sending)"));
            testutil::CTempDir dir;
            CBriselDoc doc;
            SProcessorPage page(doc, "contact", 1);
            page.form->m_bFormProcessor = c.processor;
            CWebFileUpload* upload = page.AddChild(new CWebFileUpload(page.NextRect()), "attachment");
            upload->m_fieldName = "attachment";
            upload->m_validationMode = mode;
            for (const char* extension : c.typed)
                upload->m_extensions.Add(extension);
            doc.GeneratePage(nullptr, page.item, true, 0, dir.Path(), false);
            const wxString text = ReadText(dir.File("contact.php"));
            ASSERT_FALSE(text.empty());
            // The browser's check.
            const wxString check = mode == 0 ? upload->GetValidateHTML() : upload->GetDocumentReadyScript();
            ASSERT_NE(text.Find(check), wxNOT_FOUND) << check.utf8_string();
            for (const char* extension : c.accepted)
            {
                EXPECT_TRUE(check.Contains(mode == 0 ? wxString::Format("\".%s\"", extension)
                                                     : wxString::Format("|%s|", extension)) ||
                            check.Contains(wxString::Format("(%s|", extension)) ||
                            check.Contains(wxString::Format("|%s)", extension)) ||
                            check.Contains(wxString::Format("(%s)", extension)))
                    << extension << "\n" << check.utf8_string();
            }
            for (const char* extension : c.refused)
                EXPECT_FALSE(check.Lower().Contains(extension)) << extension << "\n" << check.utf8_string();
            // The server's list is the same, in the same order.
            if (c.processor)
            {
                wxString list;
                for (const char* extension : c.accepted)
                    list << (list.empty() ? "" : ", ") << "'" << extension << "'";
                const int at = text.Find("$upload_fields = array('attachment' => array(");
                ASSERT_NE(at, wxNOT_FOUND);
                const wxString server = text.Mid(at).BeforeFirst('\n');
                EXPECT_TRUE(server.Contains("array(" + list + "))")) << server.utf8_string();
                for (const char* extension : c.refused)
                    EXPECT_FALSE(server.Contains(wxString::Format("'%s'", extension))) << server.utf8_string();
                EXPECT_EQ(CFormProcessor::AcceptedExtensions(upload->GetNormalizedExtensions()).size(),
                          c.accepted.size());
            }
        }
    }
}

TEST(ProcessorScript, MailsAreInThePagesCharsetUnlessTheFormNamesOne)
{
    struct SCase
    {
        const char* acceptCharset;
        const char* charset;
    };
    for (const SCase& c : {SCase{"", "UTF-8"}, SCase{"ISO-8859-15 UTF-8", "ISO-8859-15"}, SCase{"utf-8", "utf-8"}})
    {
        SCOPED_TRACE(c.acceptCharset);
        CBriselDoc doc;
        SProcessorPage page(doc, "contact", 1);
        page.AddFields();
        page.form->m_strAcceptCharset = c.acceptCharset;
        const wxString script = page.form->GetStartofPageHTML();
        EXPECT_TRUE(script.Contains(wxString::Format("$charset = '%s';", c.charset))) << script.utf8_string();
    }
}

TEST(ProcessorScript, TheFormCarriesTheVisitorsTokenOnlyWhereThePageRunsAsPhp)
{
    for (const char* extension : {"php", "html"})
    {
        SCOPED_TRACE(extension);
        CBriselDoc doc;
        SProcessorPage page(doc, "contact", 1);
        page.item->m_Page.m_strExtension = extension;
        page.AddFields();
        const wxString html = page.form->GetHTMLCode(false);
        const bool php = wxString(extension) == "php";
        EXPECT_EQ(html.Contains("<input type=\"hidden\" name=\"csrf_token\" value=\"<?php echo "
                                "function_exists('FormToken') ? FormToken() : ''; ?>\">"),
                  php)
            << html.utf8_string();
        const wxString script = page.form->GetStartofPageHTML();
        // The token is made before the page writes anything, and the checks
        // come before anything is kept.
        if (php)
        {
            const int token = script.Find("\r\nFormToken();\r\n");
            EXPECT_NE(token, wxNOT_FOUND);
            EXPECT_LT(token, script.Find("$_POST['formid'] === 'form1'"));
            EXPECT_LT(script.Find("!hash_equals($session_token, $form_token)"), script.Find("$upload_DstName[] = "));
            EXPECT_LT(script.Find("if (FormRateLimited("), script.Find("if (!mail("));
            EXPECT_LT(script.Find("if (!FormSameOrigin())"), script.Find("if (!mail("));
            EXPECT_LT(script.Find("$_POST = FormCleanInput($_POST);"), script.Find("$mailfrom = "));
        }
    }
}

TEST(ProcessorRecord, ThePostLimitIsStoredOnlyAwayFromItsDefault)
{
    CWebForm form(wxRect(0, 0, 200, 100));
    form.m_bFormProcessor = true;
    EXPECT_EQ(form.m_nRateLimit, CWebForm::DefaultRateLimit);
    const std::vector<unsigned char> plain = testutil::StoreRecord(form);
    // Away from the default the record grows by one list of settings.
    for (int limit : {0, 3, CWebForm::MaxRateLimit})
    {
        SCOPED_TRACE(limit);
        form.m_nRateLimit = limit;
        const std::vector<unsigned char> bytes = testutil::StoreRecord(form);
        ASSERT_GT(bytes.size(), plain.size());
        EXPECT_TRUE(std::equal(plain.begin(), plain.end(), bytes.begin()));
        EXPECT_EQ(testutil::ArchiveItemTypes(bytes).back(), 'a');
        CWebForm loaded;
        ASSERT_TRUE(testutil::LoadRecord(bytes, loaded));
        EXPECT_EQ(loaded.m_nRateLimit, limit);
        EXPECT_EQ(testutil::StoreRecord(loaded), bytes);
    }
    // A record without the list (every file written before) reads as the default.
    CWebForm loaded;
    loaded.m_nRateLimit = 3;
    ASSERT_TRUE(testutil::LoadRecord(plain, loaded));
    EXPECT_EQ(loaded.m_nRateLimit, CWebForm::DefaultRateLimit);
    EXPECT_EQ(testutil::StoreRecord(loaded), plain);
}

TEST(ProcessorRecord, AProjectWithLimitedFormsOpensWithEveryObject)
{
    testutil::CTempDir dir;
    {
        CBriselDoc doc;
        SProcessorPage page(doc, "contact", 1);
        page.AddFields();
        page.form->m_nRateLimit = 3;
        CWebForm* second = page.Add(new CWebForm(wxRect(20, 500, 300, 100)), "Second");
        second->m_bFormProcessor = true;
        second->m_nRateLimit = 0;
        page.Add(new CWebEditbox(wxRect(20, 700, 100, 20)), "after");
        wxString error;
        ASSERT_TRUE(doc.SaveProject(dir.File("site.brs"), error)) << error;
    }
    CBriselDoc doc;
    wxString error;
    ASSERT_TRUE(doc.OpenProject(dir.File("site.brs"), error)) << error;
    ASSERT_EQ(doc.m_arrPageItems.size(), 1u);
    std::vector<int> limits;
    size_t edits = 0;
    for (CBriselObject* object : doc.m_arrPageItems[0]->m_Page.m_arrObjects)
    {
        if (CWebForm* form = wxDynamicCast(object, CWebForm))
            limits.push_back(form->m_nRateLimit);
        edits += wxDynamicCast(object, CWebEditbox) ? 1 : 0;
    }
    EXPECT_EQ(limits, (std::vector<int>{3, 0}));
    EXPECT_EQ(edits, 3u);
    // The published script counts with the stored limit.
    EXPECT_TRUE(wxDynamicCast(doc.m_arrPageItems[0]->m_Page.m_arrObjects[0], CWebForm)
                    ->GetStartofPageHTML()
                    .Contains("__FILE__), 0, 16) . '.json', $formid, false), 3);"));
}
