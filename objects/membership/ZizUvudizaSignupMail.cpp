// The sign-up form's mail: address checks and the PHP mail function.
#include "objects/membership/ZizUvudizaSignupMail.h"

#include "objects/membership/ZizUvudizaSignup.h"

#include <wx/intl.h>

// Supplies what the sign-up form needs to send mail: an address test that runs while the page is
// generated, and two pieces of PHP text for the script ahead of the page. The C++ test filters the
// configured sender and owner addresses; the PHP checks both addresses again at sending time, when
// the member's own address is first known. The PHP function SignupSendMail calls LoadMailer, so a
// script that holds the first needs the second defined before a mail is sent.
wxString CZizUvudizaSignup::GetMailedLinks() const
{
    return !m_bEditProfile && m_nActivation == ActivationEmail ? _("the activation link") : wxString();
}

// Works on the text as it stands, without trimming, so a leading or trailing blank makes it fail.
// An empty text fails too, as it has no "@".
bool IsSignupMailAddress(const wxString& text)
{
    const size_t at = text.find('@');
    if (at == wxString::npos || at == 0 || text.find('@', at + 1) != wxString::npos)
        return false;
    // The test against ' ' also catches carriage return, line feed and the other control
    // characters. That matters because the sender is later joined into a mail header, where a line
    // break would start another header.
    for (wxUniChar c : text)
        if (c <= ' ' || c == ',' || c == ';' || c == '<' || c == '>' || c == '"' || c == '\'' || c == '\\' ||
            c == 0x7f)
            return false;
    const wxString domain = text.Mid(at + 1);
    const size_t point = domain.find('.');
    return point != wxString::npos && point > 0 && point + 1 < domain.length();
}

// The PHP checks both addresses before it builds any header from them. A false from LoadMailer
// selects mail(); otherwise the library object is made with exceptions on. Throwable catches
// those, the refusal thrown in the mail() branch and PHP errors alike, so a failed mail is logged
// and returns false and the sign-up goes on.
wxString SignupMailFunctionCode()
{
    static const char* const code =
        "if (!function_exists('SignupSendMail'))\r\n"
        "{\r\n"
        "   function SignupMailAddress($address)\r\n"
        "   {\r\n"
        "      return is_string($address) && strpbrk($address, \",;\\r\\n\\0\") === false && filter_var($address, FILTER_VALIDATE_EMAIL) !== false;\r\n"
        "   }\r\n"
        "   function SignupSendMail($from, $to, $subject, $message)\r\n"
        "   {\r\n"
        "      if (!SignupMailAddress($from) || !SignupMailAddress($to))\r\n"
        "      {\r\n"
        "         error_log('The sign-up mail was not sent: an address is not one valid e-mail address.');\r\n"
        "         return false;\r\n"
        "      }\r\n"
        "      try\r\n"
        "      {\r\n"
        "         if (!LoadMailer())\r\n"
        "         {\r\n"
        // A form converted into form objects publishes no mailer library:
        // PHP's own mail() sends, the checked sender the only header from
        // outside.
        "            $headers = \"From: \" . $from . \"\\r\\nReply-To: \" . $from . \"\\r\\nMIME-Version: 1.0\\r\\n"
        "Content-Type: text/plain; charset=utf-8\\r\\nContent-Transfer-Encoding: 8bit\";\r\n"
        "            $subject = '=?UTF-8?B?' . base64_encode(str_replace(array(\"\\r\", \"\\n\"), '', (string)$subject)) . '?=';\r\n"
        "            if (!mail($to, $subject, (string)$message, $headers))\r\n"
        "            {\r\n"
        "               throw new Exception('mail() refused the message');\r\n"
        "            }\r\n"
        "            return true;\r\n"
        "         }\r\n"
        "         $mail = new \\PHPMailer\\PHPMailer\\PHPMailer(true);\r\n"
        "         $mail->isMail();\r\n"
        "         $mail->CharSet = 'UTF-8';\r\n"
        "         $mail->XMailer = ' ';\r\n"
        // The machine's own name in the Message-ID, not a Host a visitor
        // sent (the library's own choice, SERVER_NAME, on Apache).
        "         $mail->Hostname = FormMailHost();\r\n"
        "         $mail->setFrom($from);\r\n"
        "         $mail->addReplyTo($from);\r\n"
        "         $mail->addAddress($to);\r\n"
        "         $mail->Subject = $subject;\r\n"
        "         $mail->isHTML(false);\r\n"
        "         $mail->Body = $message;\r\n"
        "         $mail->send();\r\n"
        "         return true;\r\n"
        "      }\r\n"
        "      catch (Throwable $e)\r\n"
        "      {\r\n"
        "         error_log('The sign-up mail failed: ' . $e->getMessage());\r\n"
        "         return false;\r\n"
        "      }\r\n"
        "   }\r\n"
        "}\r\n";
    return wxString::FromUTF8(code);
}

// Looks for each file before requiring it, because require_once on a missing file would end the
// script. The first missing file returns false, which makes SignupSendMail fall back to mail().
wxString SignupLoadMailerCode()
{
    return wxS("if (!function_exists('LoadMailer'))\r\n"
               "{\r\n"
               "   function LoadMailer()\r\n"
               "   {\r\n"
               "      foreach (array('Exception.php', 'PHPMailer.php', 'SMTP.php') as $file)\r\n"
               "      {\r\n"
               "         if (!is_file(__DIR__ . '/' . $file))\r\n"
               "         {\r\n"
               "            return false;\r\n"
               "         }\r\n"
               "         require_once __DIR__ . '/' . $file;\r\n"
               "      }\r\n"
               "      return true;\r\n"
               "   }\r\n"
               "}\r\n");
}
