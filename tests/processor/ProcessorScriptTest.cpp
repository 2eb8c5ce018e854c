// The form processor's PHP as the generator writes it: every combination of
// settings gives a page that PHP accepts, settings with quotes, backslashes
// and dollars stay data, the shared functions stand once on a page, the
// captcha's check comes first, and no secret reaches a page that is not run
// as PHP.
#include "common/ArchiveTestHelpers.h"
#include "objects/form/FormProcessor.h"
#include "tests/processor/ProcessorTestSite.h"

#include <gtest/gtest.h>

using namespace processortest;

namespace
{
// The rows of kSettings fill these fields by position, so the order here is part of the table.
// Since false converts to 0 and the constants 0 and 1 to bool, a field moved or inserted without
// the same change in each row can still compile and silently test other settings.
struct SSettings
{
    const char* name;
    // Goes unchanged into m_nMailEngine. The rows use 0 to 4, and 4 is the value for which the
    // test looks for the SMTP port.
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
    // Goes into m_nSMTPSecure: the SMTP rows use 0 for ssl, 1 for starttls and 2 for no
    // encryption. The rows of the other engines leave it at 0.
    int secure;
};

// Chosen rows, not the full product of the settings: each engine from 0 to 4 occurs, and each
// switch is on in one row and off in another. A new setting needs both values somewhere in the
// table to keep that so.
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

// Fills a form from the row, publishes its page into dir and returns the path of the written file.
// The document ends with the call, so callers judge the file alone and must keep dir alive while
// they read it.
wxString PublishedPage(const SSettings& row, testutil::CTempDir& dir)
{
    CBriselDoc doc;
    SProcessorPage page(doc, "contact", 1);
    page.AddFields();
    // The private key carries the awkward text too, so the syntax check also covers the literal
    // the captcha writes.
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
    // The backslash at the very end matters: in a single-quoted PHP literal it would escape the
    // closing quote if it were written undoubled, and the string would run on into the code after
    // it.
    f.m_strMessage = wxString(kAwkward) + "\nsecond line\\";
    f.m_strSuccessPage = "thanks.html";
    f.m_strErrorPage = "oops'.php";
    f.m_bCSV = row.csv;
    f.m_strCSVFileName = "./data's.csv";
    f.m_nCSVSeparator = 1;
    f.m_bMySQL = row.mysql;
    f.m_strDatabaseServer = "db.example.com:3307";
    // A backtick ends a quoted identifier in MySQL, so this name tests more than the PHP quoting.
    f.m_strDatabaseName = "forms`db";
    f.m_strDatabaseTable = "entries'; DROP TABLE x; --";
    f.m_strDatabaseUserName = "user\\";
    f.m_strDatabasePassword = kAwkward;
    f.m_bUploadToFolder = row.folder;
    // Climbs out of the site and holds two characters that are not kept. The leading ".." is
    // dropped and "$" and the quote each become "_", which leaves files/_up_loads.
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
    // Only the leading number may reach the page: 587 is kept and the rest, which would be a PHP
    // call, is dropped.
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
    // Asked once before the rows, so a machine without PHP stops here with one clear message
    // instead of failing the syntax check of each row.
    ASSERT_EQ(RunCommand("php -v", version), 0) << "php-cli is needed: " << version;
    for (const SSettings& row : kSettings)
    {
        SCOPED_TRACE(row.name);
        // A new folder for each row, so a page left by the row before can't be taken for this one.
        testutil::CTempDir dir;
        const wxString file = PublishedPage(row, dir);
        const wxString text = ReadText(file);
        // The checks for texts that must be absent would all pass on an empty page, so the row
        // ends here if nothing was written.
        ASSERT_FALSE(text.empty());
        std::string output;
        // The -l switch only parses the page and runs nothing, so no mail server or database is
        // needed.
        EXPECT_EQ(RunCommand("php -l " + Quoted(file), output), 0) << output;
        // The settings are data: quotes, backslashes and "$" written as
        // literals; no placeholder is left.
        EXPECT_TRUE(text.Contains("$subject = 'it\\'s a \\\\ test $name {$x} \" ?> <?php';")) << text.utf8_string();
        EXPECT_FALSE(text.Contains("$PHPMAILER$"));
        EXPECT_FALSE(text.Contains("$VALIDATE_EMAIL$"));
        EXPECT_FALSE(text.Contains("$REPLACE_VARIABLES$"));
        EXPECT_FALSE(text.Contains("$RECURSIVE_MKDIR$"));
        // Nothing of the old PHP: each() and mysql_* are gone in PHP 8;
        // visitor text is never handed to msgHTML.
        EXPECT_FALSE(text.Contains("= each"));
        EXPECT_FALSE(text.Contains("mysql_query"));
        EXPECT_FALSE(text.Contains("MsgHTML"));
        EXPECT_FALSE(text.Contains("msgHTML"));
        EXPECT_FALSE(text.Contains("HTTP_HOST"));
        if (row.engine == 4)
        {
            EXPECT_TRUE(text.Contains("$mail->Port = 587;")) << "the port is written as a number, nothing else";
        }
        if (row.folder)
        {
            EXPECT_TRUE(text.Contains("$upload_folder = 'files/_up_loads';")) << text.utf8_string();
        }
        // The setting "12kb" gives 12 * 1024 = 12288 bytes. It is expected in each row, also in
        // those that don't upload to a folder.
        EXPECT_TRUE(text.Contains("$max_filesize = 12288;"));
        if (row.captcha)
        {
            EXPECT_LT(text.Find("'g-recaptcha-response'"), text.Find("$mailto ="))
                << "the captcha's check runs before the processor";
        }
    }
}

// The same form is asked twice, with only the switch changed between. The second answer shows that
// the first was empty because of the switch and not because the form lacked something.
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
    // Has to be set before the page is generated: it makes the output contact.html, which a server
    // doesn't run as PHP, so any PHP written there would be sent to visitors as text.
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
    // The cast gives null for objects of other classes, so this ends as the last captcha on the
    // page, or as null if there is none; hence the check before it is used.
    CWebRecaptcha* captcha = nullptr;
    for (CBriselObject* object : page.item->m_Page.m_arrObjects)
        if (CWebRecaptcha* found = wxDynamicCast(object, CWebRecaptcha))
            captcha = found;
    ASSERT_NE(captcha, nullptr);
    wxString folder = dir.Path();
    // Publishing the captcha on such a page has to fail, not just leave the key out. The reason is
    // read after the call.
    EXPECT_FALSE(captcha->CopyObjectSpecificFiles(folder, false));
    EXPECT_TRUE(captcha->GetPublishError().Contains("PHP"));
}

// Both forms upload to a folder and neither uses the default engine, so the same helpers are
// wanted twice. PHP stops with a fatal error when a function is declared a second time.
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
    for (const char* function : {"function LoadMailer(", "function ValidateEmail(", "function RecursiveMkdir(",
                                 "function ReplaceVariables("})
    {
        size_t count = 0;
        // Each search starts one character after the last hit, so the loop moves on and ends at
        // npos. Exactly one is right: none would leave calls without their function, two would be
        // a redeclaration.
        for (size_t at = text.find(function); at != wxString::npos; at = text.find(function, at + 1))
            ++count;
        EXPECT_EQ(count, 1u) << function;
    }
    // Both forms post to the same page, so each block has to test for its own id. The id of the
    // form added as "Second" is expected in lower case.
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
    // Letters become upper case; spaces, hyphens, backticks and semicolons vanish, while "&" turns
    // into OE and "!" into AE. So "a&b" gives AOEB, and nothing that could end an SQL identifier
    // is left.
    for (const SColumn& row : std::initializer_list<SColumn>{{"first name", "FIRSTNAME"},
                                                             {"e-mail", "EMAIL"},
                                                             {"a&b", "AOEB"},
                                                             {"x`; DROP", "XDROP"},
                                                             {"x!y", "XAEY"}})
        EXPECT_EQ(CFormProcessor::ColumnName(row.field), wxString::FromUTF8(row.column)) << row.field;
    // Only the quote and the backslash are escaped. The dollar stays as it is, because PHP doesn't
    // replace variables in single-quoted strings.
    EXPECT_EQ(CFormProcessor::PhpString("a'b\\c$d"), "'a\\'b\\\\c$d'");
    // A number counts as kilobytes with or without the unit: 100 gives 100 * 1024 = 102400. Empty
    // text, text without a number and a number too large for 64 bits all fall back to 1000 * 1024
    // = 1024000, not to zero or a wrapped value.
    EXPECT_EQ(CFormProcessor::UploadLimit(""), 1024000);
    EXPECT_EQ(CFormProcessor::UploadLimit("100"), 102400);
    EXPECT_EQ(CFormProcessor::UploadLimit(" 5 KB"), 5120);
    EXPECT_EQ(CFormProcessor::UploadLimit("lots"), 1024000);
    EXPECT_EQ(CFormProcessor::UploadLimit("99999999999999999999"), 1024000);
    EXPECT_EQ(CFormProcessor::SafeFolder("files/uploads"), "files/uploads");
    EXPECT_EQ(CFormProcessor::SafeFolder("../../etc"), "etc");
    // The leading slash and dot go, the backslash becomes a separator and the space an underscore.
    // When nothing is left, as with "..", the folder is called upload.
    EXPECT_EQ(CFormProcessor::SafeFolder("/.hidden\\x y"), "hidden/x_y");
    EXPECT_EQ(CFormProcessor::SafeFolder(".."), "upload");
    // Only a relative path to an .html page counts; a PHP page, a full address and an absolute
    // path don't.
    EXPECT_TRUE(CFormProcessor::IsStaticSitePage("pages/error.html"));
    EXPECT_FALSE(CFormProcessor::IsStaticSitePage("error.php"));
    EXPECT_FALSE(CFormProcessor::IsStaticSitePage("http://example.com/error.html"));
    EXPECT_FALSE(CFormProcessor::IsStaticSitePage("/etc/passwd.html"));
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
    // With no error page set, a wrong answer ends the page with this message.
    EXPECT_TRUE(code.Contains("die(\"The reCAPTCHA wasn't entered correctly. Go back and try it again.\");"));
    EXPECT_FALSE(code.Contains("recaptchalib.php"));
    captcha->m_errorPage = "http://example.com/wrong.html";
    code = captcha->GetStartofPageHTML();
    // The exit is needed: header() only queues the redirect, and PHP would go on into the form
    // processor that follows.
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
    // A pointer that is merely not null, with no view behind it. It holds only as long as MoveTo
    // does not read or call anything through it.
    CBriselView* const anyView = reinterpret_cast<CBriselView*>(&view);
    CWebRecaptcha captcha(wxRect(10, 10, 320, 130));
    captcha.MoveTo(wxRect(10, 10, 100, 50), anyView);
    // The requested 100 by 50 is raised to 318 by 129. The larger size below is taken as given, so
    // this is a lower bound and not a fixed size.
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
    // Storing the loaded object again must give the same bytes, which also covers stored values
    // that are not compared one by one above.
    EXPECT_EQ(testutil::StoreRecord(loaded), bytes);
}
