// The server-side code at the very top of a page: the page's own start text,
// then the objects' code with each shared function written once and
// adjacent PHP blocks joined.
#include "DocumentSections.h"

#include <gtest/gtest.h>

using Sections = CHtmlGeneratorDocumentSections;

namespace
{
const char* const kMailer = "function LoadMailer()\r\n"
                            "{\r\n"
                            "   foreach (array('Exception.php', 'PHPMailer.php', 'SMTP.php') as $file)\r\n"
                            "   {\r\n"
                            "      if (!is_file(__DIR__ . '/' . $file))\r\n"
                            "      {\r\n"
                            "         return false;\r\n"
                            "      }\r\n"
                            "      require_once __DIR__ . '/' . $file;\r\n"
                            "   }\r\n"
                            "   return true;\r\n"
                            "}\r\n";
const char* const kValidateEmail = "function ValidateEmail($email)\r\n"
                                   "{\r\n"
                                   "   return filter_var($email, FILTER_VALIDATE_EMAIL) === false ? 0 : 1;\r\n"
                                   "}\r\n";
const char* const kRecursiveMkdir = "function RecursiveMkdir($path)\r\n"
                                    "{\r\n"
                                    "   if (is_dir($path))\r\n"
                                    "   {\r\n"
                                    "      return true;\r\n"
                                    "   }\r\n"
                                    "   $parent = dirname($path);\r\n"
                                    "   if ($parent === $path || !RecursiveMkdir($parent) || !is_writable($parent))\r\n"
                                    "   {\r\n"
                                    "      return false;\r\n"
                                    "   }\r\n"
                                    "   if (!@mkdir($path, 0777) && !is_dir($path))\r\n"
                                    "   {\r\n"
                                    "      return false;\r\n"
                                    "   }\r\n"
                                    "   @chmod($path, 0777);\r\n"
                                    "   return true;\r\n"
                                    "}\r\n";
const char* const kReplaceVariables =
    "function ReplaceVariables($code, $extra = array())\r\n"
    "{\r\n"
    "   $values = array();\r\n"
    "   foreach ($_POST as $key => $value)\r\n"
    "   {\r\n"
    "      if (is_array($value))\r\n"
    "      {\r\n"
    "         $items = array();\r\n"
    "         array_walk_recursive($value, function ($item) use (&$items) { $items[] = (string)$item; });\r\n"
    "         $value = implode(\",\", $items);\r\n"
    "      }\r\n"
    "      $values[\"$\" . $key] = htmlspecialchars((string)$value, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');\r\n"
    "   }\r\n"
    "   foreach ($extra as $key => $value)\r\n"
    "   {\r\n"
    "      $values[$key] = htmlspecialchars((string)$value, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');\r\n"
    "   }\r\n"
    "   $values['$ipaddress'] = isset($_SERVER['REMOTE_ADDR']) ? $_SERVER['REMOTE_ADDR'] : '';\r\n"
    "   return strtr($code, $values);\r\n"
    "}\r\n";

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
} // namespace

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
    struct SCase
    {
        const char* name;
        wxString code;
        wxString expected;
    };
    const wxString a = "<?php\r\nA;\r\n?>\r\n";
    const SCase cases[] = {
        {"mailer on its own line", "<?php\r\n$PHPMAILER$\r\n?>\r\n",
         wxString("<?php\r\n") + kMailer + "?>\r\n"},
        {"placeholder without a line end", "<?php $PHPMAILER$?>\r\n", wxString("<?php ") + kMailer + "?>\r\n"},
        {"three forms, one function",
         "<?php\r\n$VALIDATE_EMAIL$\r\nform1();\r\n?>\r\n<?php\r\n$VALIDATE_EMAIL$\r\nform2();\r\n?>\r\n"
         "<?php\r\n$VALIDATE_EMAIL$\r\nform3();\r\n?>\r\n",
         wxString("<?php\r\n") + kValidateEmail + "form1();\r\nform2();\r\nform3();\r\n?>\r\n"},
        {"every piece in its own place",
         "<?php\r\n$REPLACE_VARIABLES$\r\n$RECURSIVE_MKDIR$\r\n$VALIDATE_EMAIL$\r\n$PHPMAILER$\r\n?>\r\n",
         wxString("<?php\r\n") + kReplaceVariables + kRecursiveMkdir + kValidateEmail + kMailer + "?>\r\n"},
        {"later copies removed in every block",
         "<?php\r\n$RECURSIVE_MKDIR$\r\n$REPLACE_VARIABLES$\r\n?>\r\n<?php\r\n$REPLACE_VARIABLES$\r\n"
         "$RECURSIVE_MKDIR$\r\n?>\r\n",
         wxString("<?php\r\n") + kRecursiveMkdir + kReplaceVariables + "?>\r\n"},
        {"two blocks become one", a + "<?php\r\nB;\r\n?>\r\n", "<?php\r\nA;\r\nB;\r\n?>\r\n"},
        {"line feed alone does not join", "<?php\r\nA;\r\n?>\n<?php\r\nB;\r\n?>\r\n",
         "<?php\r\nA;\r\n?>\n<?php\r\nB;\r\n?>\r\n"},
        {"blank line does not join", a + "\r\n<?php\r\nB;\r\n?>\r\n", a + "\r\n<?php\r\nB;\r\n?>\r\n"},
        {"plain markup stays", "<p>no code</p>\r\n", "<p>no code</p>\r\n"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Prologue("", c.code), c.expected) << c.name;
}

TEST(ServerSidePrologue, StartTextComesBeforeObjectCode)
{
    EXPECT_EQ(Prologue("<!-- page -->\r\n", "<?php\r\n$PHPMAILER$\r\n?>\r\n"),
              wxString("<!-- page -->\r\n<?php\r\n") + kMailer + "?>\r\n");
}

TEST(ServerSidePrologue, BrokenServerCodeIsPassedOnAsItIs)
{
    // An unclosed block, stray closing tags and a half placeholder: nothing
    // is lost and the step ends.
    const wxString code = "?>\r\n<?php\r\n?>\r\n$PHPMAIL <?php echo 'never closed';\r\n";
    EXPECT_EQ(Prologue("", code), "?>\r\n$PHPMAIL <?php echo 'never closed';\r\n");
}
