// The server-side code at the very top of a page: the page's own start text,
// then the objects' code with each shared function written once and
// adjacent PHP blocks joined. The layout of the pieces is checked on the
// text; what the shared functions do is checked by running the page in PHP.
#include "DocumentSections.h"
#include "common/TestHelpers.h"
#include "core/Resources.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using Sections = CHtmlGeneratorDocumentSections;

namespace prologuetest
{
const char* const kSharedFunctions[] = {"LoadMailer", "ValidateEmail", "ReplaceVariables"};

wxString Prologue(const wxString& startText, const wxString& code)
{
    CHtmlGenerator generator;
    generator.m_strStartOfPageHTML = startText;
    CPageTexts texts;
    texts.m_strStartOfPageCode = code;
    wxString document = "left over from the object pass";
    Sections::Prologue(generator, document, texts);
    return document;
}

// The text with each definition of a shared function, from "function" to
// its closing brace, shown as "[Name]": what stays is where each one was
// written and what surrounds it. A body whose braces do not balance is left
// as it is, so that the comparison shows it.
wxString Outline(wxString text)
{
    for (const char* name : kSharedFunctions)
    {
        const wxString head = wxString("function ") + name + "(";
        size_t at = 0;
        while ((at = text.find(head, at)) != wxString::npos)
        {
            const size_t open = text.find('{', at);
            size_t end = wxString::npos;
            int depth = 0;
            for (size_t i = open; open != wxString::npos && i < text.length(); ++i)
            {
                if (text[i] == '{')
                    ++depth;
                else if (text[i] == '}' && --depth == 0)
                {
                    end = i;
                    break;
                }
            }
            if (end == wxString::npos)
                break;
            const wxString shown = wxString("[") + name + "]";
            text.replace(at, end + 1 - at, shown);
            at += shown.length();
        }
    }
    return text;
}

// Runs php with these arguments in the folder; its exit status, and its
// output and messages, each line ended with a line feed.
long RunPhp(const wxString& arguments, const wxString& folder, std::string& output)
{
    wxExecuteEnv env;
    env.cwd = folder;
    wxGetEnvMap(&env.env);
    wxArrayString lines;
    wxArrayString errors;
    const long status = wxExecute("php " + arguments, lines, errors, wxEXEC_SYNC | wxEXEC_NODISABLE, &env);
    output.clear();
    for (const wxArrayString* part : {&lines, &errors})
    {
        for (const wxString& line : *part)
            output += line.utf8_string() + "\n";
    }
    return status;
}

bool WriteText(const wxString& path, const wxString& text)
{
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(text, wxConvUTF8) && file.Close();
}

// A PHP string literal holding the bytes of the text, whatever they are.
std::string PhpText(const std::string& text)
{
    std::string literal = "\"";
    char byte[8];
    for (unsigned char c : text)
    {
        std::snprintf(byte, sizeof byte, "\\x%02x", c);
        literal += byte;
    }
    return literal + "\"";
}

// Writes the page, its generated prologue followed by the test's own code
// (the rest of the page), into the folder; passes it through `php -l`, then
// runs it from the folder above, every warning shown; its output.
// A function written twice, or broken, fails either step.
std::string RunPage(const wxString& folder, const wxString& prologue, const std::string& rest)
{
    const wxString page = folder + "/page.php";
    if (!WriteText(page, prologue + "<?php\r\n" + wxString::FromUTF8(rest)))
        return "page not written: " + std::string(page.utf8_str());
    std::string output;
    if (RunPhp("-l \"" + page + "\"", folder, output) != 0)
        return "php -l: " + output;
    const long status = RunPhp("-d display_errors=stderr -d log_errors=0 -d error_reporting=-1 -f \"" + page + "\"",
                               folder + "/..", output);
    if (status != 0)
        output += "\n(php ended with status " + std::to_string(status) + ")";
    return output;
}

bool HasPhp()
{
    std::string version;
    return RunPhp("-v", "/", version) == 0;
}

TEST(ServerSidePrologue, PageWithoutServerCodeStartsEmpty)
{
    EXPECT_EQ(Prologue("", ""), "");
}

TEST(ServerSidePrologue, StartTextIsWrittenUnchanged)
{
    // The page's own text is the user's code: placeholders in it stay.
    EXPECT_EQ(Prologue("<?php session_start(); $PHPMAILER$ ?>\r\n", ""),
              "<?php session_start(); $PHPMAILER$ ?>\r\n");
    EXPECT_EQ(Prologue("<?php $a = 1; ?>\r\n", "<?php\r\n$b = 2;\r\n?>\r\n"),
              "<?php $a = 1; ?>\r\n<?php\r\n$b = 2;\r\n?>\r\n");
}

TEST(ServerSidePrologue, SharedFunctionsAreWrittenOnceWhereFirstAskedFor)
{
    ASSERT_TRUE(HasPhp()) << "php-cli is needed";
    struct SCase
    {
        const char* name;
        wxString code;
        wxString outline;
    };
    const wxString a = "<?php\r\nA;\r\n?>\r\n";
    const SCase cases[] = {
        {"mailer on its own line", "<?php\r\n$PHPMAILER$\r\n?>\r\n", "<?php\r\n[LoadMailer]\r\n?>\r\n"},
        {"placeholder without a line end", "<?php $PHPMAILER$?>\r\n", "<?php [LoadMailer]\r\n?>\r\n"},
        {"three forms, one function",
         "<?php\r\n$VALIDATE_EMAIL$\r\n$forms[] = 1;\r\n?>\r\n<?php\r\n$VALIDATE_EMAIL$\r\n$forms[] = 2;\r\n?>\r\n"
         "<?php\r\n$VALIDATE_EMAIL$\r\n$forms[] = 3;\r\n?>\r\n",
         "<?php\r\n[ValidateEmail]\r\n$forms[] = 1;\r\n$forms[] = 2;\r\n$forms[] = 3;\r\n?>\r\n"},
        {"every piece in its own place",
         "<?php\r\n$REPLACE_VARIABLES$\r\n$VALIDATE_EMAIL$\r\n$PHPMAILER$\r\n?>\r\n",
         "<?php\r\n[ReplaceVariables]\r\n[ValidateEmail]\r\n[LoadMailer]\r\n?>\r\n"},
        {"later copies removed in every block",
         "<?php\r\n$VALIDATE_EMAIL$\r\n$REPLACE_VARIABLES$\r\n?>\r\n<?php\r\n$REPLACE_VARIABLES$\r\n"
         "$VALIDATE_EMAIL$\r\n?>\r\n",
         "<?php\r\n[ValidateEmail]\r\n[ReplaceVariables]\r\n?>\r\n"},
        {"two blocks become one", a + "<?php\r\nB;\r\n?>\r\n", "<?php\r\nA;\r\nB;\r\n?>\r\n"},
        {"line feed alone does not join", "<?php\r\nA;\r\n?>\n<?php\r\nB;\r\n?>\r\n",
         "<?php\r\nA;\r\n?>\n<?php\r\nB;\r\n?>\r\n"},
        {"blank line does not join", a + "\r\n<?php\r\nB;\r\n?>\r\n", a + "\r\n<?php\r\nB;\r\n?>\r\n"},
        {"plain markup stays", "<p>no code</p>\r\n", "<p>no code</p>\r\n"},
    };
    testutil::CTempDir dir;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxString prologue = Prologue("", c.code);
        EXPECT_EQ(Outline(prologue), c.outline);
        if (!c.outline.Contains("["))
            continue;
        // PHP refuses a function declared twice in one file, and the rest of
        // the page finds each one that was asked for.
        std::string rest = "echo 'defined:';\r\n";
        for (const char* name : kSharedFunctions)
            rest += std::string("if (function_exists('") + name + "')) echo ' " + name + "';\r\n";
        std::string expected = "defined:";
        for (const char* name : kSharedFunctions)
        {
            if (c.outline.Contains(wxString("[") + name + "]"))
                expected += std::string(" ") + name;
        }
        EXPECT_EQ(RunPage(dir.Path(), prologue, rest), expected + "\n");
    }
}

TEST(ServerSidePrologue, StartTextComesBeforeObjectCode)
{
    EXPECT_EQ(Outline(Prologue("<!-- page -->\r\n", "<?php\r\n$PHPMAILER$\r\n?>\r\n")),
              "<!-- page -->\r\n<?php\r\n[LoadMailer]\r\n?>\r\n");
}

TEST(ServerSidePrologue, BrokenServerCodeIsPassedOnAsItIs)
{
    // An unclosed block, stray closing tags and a half placeholder: nothing
    // is lost and the step ends.
    const wxString code = "?>\r\n<?php\r\n?>\r\n$PHPMAIL <?php echo 'never closed';\r\n";
    EXPECT_EQ(Prologue("", code), "?>\r\n$PHPMAIL <?php echo 'never closed';\r\n");
}

// The mailer is loaded from beside the page, wherever PHP was started, and
// only when all of its files are there.
TEST(ServerSidePrologue, LoadMailerLoadsTheMailerFilesBesideThePage)
{
    ASSERT_TRUE(HasPhp()) << "php-cli is needed";
    const wxString library = GetResourcesFolder() + "/library/phpmailer/";
    if (!wxFileExists(library + "PHPMailer.php"))
        GTEST_SKIP() << "the mailer library (Debian libphp-phpmailer) is not in the resources";
    struct SCase
    {
        const char* name;
        std::vector<const char*> besidePage;
        std::vector<const char*> inWorkingFolder;
        const char* output;
    };
    const SCase cases[] = {
        {"no mailer", {}, {}, "false false\n"},
        {"without SMTP.php", {"Exception.php", "PHPMailer.php"}, {}, "false false\n"},
        {"without Exception.php", {"PHPMailer.php", "SMTP.php"}, {}, "false false\n"},
        {"all three", {"Exception.php", "PHPMailer.php", "SMTP.php"}, {}, "true true PHPMailer\\PHPMailer\\SMTP\n"},
        {"in the working folder only", {}, {"Exception.php", "PHPMailer.php", "SMTP.php"}, "false false\n"},
    };
    // Called twice, as two forms of a page may: the second call loads nothing
    // again. A loaded mailer makes its mail and its SMTP connection.
    const std::string rest = "$first = LoadMailer();\r\n"
                             "$again = LoadMailer();\r\n"
                             "echo var_export($first, true), ' ', var_export($again, true);\r\n"
                             "if ($first && class_exists('PHPMailer\\\\PHPMailer\\\\Exception', false))\r\n"
                             "{\r\n"
                             "   $mail = new PHPMailer\\PHPMailer\\PHPMailer(true);\r\n"
                             "   echo ' ', get_class($mail->getSMTPInstance());\r\n"
                             "}\r\n";
    const wxString prologue = Prologue("", "<?php\r\n$PHPMAILER$\r\n?>\r\n");
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        testutil::CTempDir dir;
        const wxString site = dir.File("site");
        ASSERT_TRUE(wxFileName::Mkdir(site, 0755, wxPATH_MKDIR_FULL));
        for (const char* file : c.besidePage)
            ASSERT_TRUE(wxCopyFile(library + file, site + "/" + file));
        for (const char* file : c.inWorkingFolder)
            ASSERT_TRUE(wxCopyFile(library + file, dir.File(file)));
        EXPECT_EQ(RunPage(site, prologue, rest), c.output);
    }
}

TEST(ServerSidePrologue, ValidateEmailAcceptsAddressesAndRefusesTheRest)
{
    ASSERT_TRUE(HasPhp()) << "php-cli is needed";
    const std::pair<const char*, int> cases[] = {
        {"someone@example.com", 1},
        {"first.last+tag@mail.example.co.uk", 1},
        {"o'brien@example.photography", 1},
        {"", 0},
        {"someone", 0},
        {"someone@", 0},
        {"@example.com", 0},
        {"two@@example.com", 0},
        {"with space@example.com", 0},
        {"someone@example.com\r\nBcc: everyone@example.com", 0},
        {"someone@example.com\n", 0},
    };
    std::string rest;
    std::string expected;
    for (const auto& c : cases)
    {
        rest += "echo var_export(ValidateEmail(" + PhpText(c.first) + "), true), \"\\n\";\r\n";
        expected += std::to_string(c.second) + "\n";
    }
    testutil::CTempDir dir;
    EXPECT_EQ(RunPage(dir.Path(), Prologue("", "<?php\r\n$VALIDATE_EMAIL$\r\n?>\r\n"), rest), expected);
}

// The texts filled from a post (mails, the success page) are HTML: each
// posted value is escaped, and the visitor's address comes from the server.
TEST(ServerSidePrologue, ReplaceVariablesFillsInPostedValuesEscapedForHtml)
{
    ASSERT_TRUE(HasPhp()) << "php-cli is needed";
    struct SCase
    {
        const char* name;
        std::vector<std::pair<const char*, const char*>> posted; // a name ending in [] adds to a list
        std::vector<std::pair<const char*, const char*>> extra;
        const char* address; // nullptr: the server gave none
        const char* text;
        const char* filled;
    };
    const SCase cases[] = {
        {"escaped value and the address",
         {{"name", "Ann <b>&</b> \"Bo\" 'C'"}},
         {},
         "203.0.113.7",
         "Dear $name, from $ipaddress.",
         "Dear Ann &lt;b&gt;&amp;&lt;/b&gt; &quot;Bo&quot; &#039;C&#039;, from 203.0.113.7."},
        {"longer name first", {{"name", "A"}, {"name2", "B"}}, {}, "", "$name/$name2/$name", "A/B/A"},
        {"a value is not searched again",
         {{"name", "$email"}, {"email", "x@example.com"}},
         {},
         "",
         "$name $email",
         "$email x@example.com"},
        {"the address is not posted", {{"ipaddress", "10.0.0.1"}}, {}, "198.51.100.2", "$ipaddress", "198.51.100.2"},
        {"no address", {}, {}, nullptr, "[$ipaddress]", "[]"},
        {"check boxes", {{"colour[]", "red"}, {"colour[]", "<blue>"}}, {}, "", "$colour", "red,&lt;blue&gt;"},
        {"extra names", {{"name", "Ann"}}, {{"$upload", "files/a&b.pdf"}}, "", "$name: $upload",
         "Ann: files/a&amp;b.pdf"},
        {"unknown name stays", {}, {}, "", "$unknown $", "$unknown $"},
    };
    std::string rest;
    std::string expected;
    for (const SCase& c : cases)
    {
        rest += "$_POST = array();\r\n";
        for (const auto& field : c.posted)
        {
            std::string key = field.first;
            const bool list = key.size() > 2 && key.compare(key.size() - 2, 2, "[]") == 0;
            if (list)
                key.resize(key.size() - 2);
            rest += "$_POST[" + PhpText(key) + "]" + (list ? "[]" : "") + " = " + PhpText(field.second) + ";\r\n";
        }
        rest += "$extra = array();\r\n";
        for (const auto& name : c.extra)
            rest += "$extra[" + PhpText(name.first) + "] = " + PhpText(name.second) + ";\r\n";
        if (c.address)
            rest += "$_SERVER['REMOTE_ADDR'] = " + PhpText(c.address) + ";\r\n";
        else
            rest += "unset($_SERVER['REMOTE_ADDR']);\r\n";
        rest += "echo ReplaceVariables(" + PhpText(c.text) + ", $extra), \"\\n\";\r\n";
        expected += std::string(c.filled) + "\n";
    }
    testutil::CTempDir dir;
    EXPECT_EQ(RunPage(dir.Path(), Prologue("", "<?php\r\n$REPLACE_VARIABLES$\r\n?>\r\n"), rest), expected);
}
} // namespace prologuetest
