// The password forms' start-of-page PHP.
#include "objects/membership/MembershipPasswords.h"

#include "core/HtmlTextHelpers.h"
#include "objects/membership/MembershipModule.h"

namespace
{
// Builds the PHP that runs ahead of the HTML on a change-password page and on a password-recovery
// page. Both public builders write the same frame: opening tag, module placeholder, shared check
// of the new password, one fixed script of PHP functions, then a short generated tail that calls
// into that script. The fixed scripts are constant text; settings and message texts enter only
// through the tail, as quoted literals or as pieces from the membership settings. Order counts,
// since the tail uses functions and variables that the lines above it must have set up.
const wxString kLineEnd = wxS("\r\n");

// Quotes text for PHP, escaping it first so that a quote in a message does not end the literal.
// PHP expands no variables between single quotes, so a "$name" typed into a message stays those
// characters. Line breaks pass through; a value that must stay on one line goes through OneLine
// before it comes here.
wxString Literal(const wxString& text)
{
    return wxS("'") + EscapePHPString(text) + wxS("'");
}

// Drops CR, LF and NUL without putting a space in their place: "New\r\npassword" becomes
// "Newpassword". The recovery code uses it for the sender, the subject and the page address, which
// end up in mail headers or in a link, where a line break would start something new. The mail's
// message does not go through it and keeps its paragraphs.
wxString OneLine(const wxString& text)
{
    wxString line;
    for (wxUniChar c : text)
        if (c != '\r' && c != '\n' && c != 0)
            line += c;
    return line;
}

// Source lines as written here (LF), as the page holds them (CR LF).
wxString Lines(const char* source)
{
    wxString code = wxString::FromUTF8(source);
    // Only real line feeds are replaced. An escape such as \r\n inside a PHP string of the scripts
    // is a backslash and a letter here, since the scripts are raw strings, and stays as written
    // for PHP to read. The source must hold bare LFs: a CR LF in it would come out as CR CR LF.
    code.Replace(wxS("\n"), kLineEnd);
    return code;
}

// Writes the PHP array that the scripts receive as $messages. The keys are a contract with the raw
// strings in this file: MemberNewPasswordProblem reads 'confirm' and 'invalid',
// MemberChangePasswordRequest adds 'notloggedin', 'old' and 'many', and MemberResetState reads
// 'many' for itself. A key renamed here must be renamed there too, or PHP finds no text and the
// visitor gets an empty message.
wxString MessagesCode(const SPasswordMessages& messages)
{
    // The texts go through Literal alone, not OneLine, so a message may hold line breaks.
    return wxS("array('notloggedin' => ") + Literal(messages.m_strNotLoggedIn) + wxS(", 'confirm' => ") +
           Literal(messages.m_strConfirm) + wxS(", 'invalid' => ") + Literal(messages.m_strInvalid) +
           wxS(", 'old' => ") + Literal(messages.m_strOld) + wxS(", 'many' => ") + Literal(messages.m_strTooMany) +
           wxS(")");
}

// What both scripts share: the new password's checks.
const char* const kPasswordCheck = R"(if (!function_exists('MemberNewPasswordProblem'))
{
   // Why the new password typed twice cannot be taken ('' when it can):
   // both entries must be the same text, 1 to 50 letters, digits or _!@$.
   function MemberNewPasswordProblem($messages)
   {
      $new = MemberPost('newpassword');
      if ($new !== MemberPost('confirmpassword'))
      {
         return $messages['confirm'];
      }
      if (!preg_match('/^[A-Za-z0-9_!@$]{1,50}\z/', $new))
      {
         return $messages['invalid'];
      }
      return '';
   }
}
)";

// The order of checks decides what a refused request costs. Token, database, login and the new
// password's form come first; then the member's turn and count; only then the old password is
// verified and the new one hashed. So a wrong old password uses up one counted change, while a
// mistyped confirmation uses none. MemberChangeForget follows an update that found no record or
// failed. The function returns only with a message; success leaves through MemberRedirect. The
// steps after MemberFormExpired, MemberStoreFailed and MemberRedirect rely on those calls not
// coming back.
const char* const kChange = R"(if (!function_exists('MemberChangePasswordRequest'))
{
   // The post of a change-password form: the member's new password stored
   // (as a hash) and the member sent to success_page with a new session
   // id, or the message that tells what is wrong; nothing is written then.
   function MemberChangePasswordRequest($store, $success_page, $messages)
   {
      if (!MemberTokenValid())
      {
         MemberFormExpired();
      }
      // Without its database no member counts as logged in: the page says
      // why.
      if (MemberIsFile($store) && !is_file(MemberFilePlaced($store)))
      {
         return 'User database not found!';
      }
      if (!MemberLoggedIn($store))
      {
         return $messages['notloggedin'];
      }
      $username = MemberName();
      $status = MemberFind($store, $username, $record);
      if ($status === 'error')
      {
         MemberStoreFailed();
      }
      if ($status === 'missing')
      {
         return 'User database not found!';
      }
      $problem = MemberNewPasswordProblem($messages);
      if ($problem !== '')
      {
         return $problem;
      }
      // Each change rewrites the member file and costs two password
      // hashes: a member's changes, and those from one address, are
      // limited, counted before either hash, so that a refused change costs
      // neither; one that finds the member's own earlier change under way
      // (his turn) is answered busy before it is counted.
      if (MemberChangeTurn($store, 'member', $username) === 'busy')
      {
         MemberBusyStatus();
         return MemberBusyText();
      }
      $limited = MemberChangeBegin($store, $username, $wait);
      if ($limited === 'error')
      {
         MemberStoreFailed();
      }
      if ($limited === 'many')
      {
         MemberTooManyStatus($wait);
         return $messages['many'];
      }
      $upgrade = false;
      if ($status !== 'ok' || !MemberPasswordMatches(MemberPost('password'), $record['password'], $upgrade))
      {
         return $messages['old'];
      }
      $status = MemberUpdate($store, 'username', $username, array('password' => MemberHashPassword(MemberPost('newpassword'))));
      if ($status === 'notfound' || $status === 'error')
      {
         MemberChangeForget($store, $username);
      }
      if ($status === 'notfound')
      {
         return $messages['old'];
      }
      if ($status === 'busy')
      {
         MemberBusyStatus();
         return MemberBusyText();
      }
      if ($status !== 'ok')
      {
         MemberStoreFailed();
      }
      // The member's other browsers are known no more; this one is.
      MemberDeviceRenew($store, $username);
      session_regenerate_id(true);
      MemberRedirect($success_page);
   }
}
)";

// Recovery has two halves. MemberRecoveryRequest stores a code per account and mails the token;
// MemberResetState checks the link's token against that code and stores the password. The store
// holds only part of the token's hash. A code made at 1700000000 expires at 1700003600 and starts
// "R6553ff10", followed by 23 hash digits: 32 characters, a length that both MemberResetExpiry and
// the SQL update test. More than 3300 seconds left means under five minutes old, and such a code
// is kept. A new password sets the field to 'NA', which never matches, so a link works once.
const char* const kRecovery = R"(if (!function_exists('LoadMailer'))
{
   function LoadMailer()
   {
      foreach (array('Exception.php', 'PHPMailer.php', 'SMTP.php') as $file)
      {
         if (!is_file(__DIR__ . '/' . $file))
         {
            return false;
         }
         require_once __DIR__ . '/' . $file;
      }
      return true;
   }
}
if (!function_exists('MemberRecoveryRequest'))
{
   // A reset code in a record's code field: "R", the hour's end as eight
   // hexadecimal digits, then the start of the SHA-256 of the mailed token.
   // An activation code never has this form.
   function MemberResetCode($token, $expires)
   {
      return 'R' . sprintf('%08x', $expires) . substr(hash('sha256', $token), 0, 23);
   }
   // When the reset code lapses (0: the field holds none).
   function MemberResetExpiry($code)
   {
      return is_string($code) && preg_match('/^R[0-9a-f]{31}\z/', $code) ? hexdec(substr($code, 1, 8)) : 0;
   }
   function MemberResetMatches($code, $token)
   {
      $expires = MemberResetExpiry($code);
      return $expires > 0 && time() <= $expires && is_string($token) && preg_match('/^[0-9a-f]{64}\z/', $token)
         && hash_equals($code, MemberResetCode($token, $expires));
   }
   // The address of this page with the link's user and token: page, the
   // page's address at the site's own address, else the host and port the
   // request came to while they lead to this server (never ones the
   // visitor names: the token would go where the visitor likes).
   function MemberResetLink($page, $username, $token)
   {
      $base = $page !== '' ? $page : MemberPageAddress('the link to set a new password');
      return $base === '' ? '' : $base . '?user=' . rawurlencode($username) . '&token=' . $token;
   }
   // The one mail of a recovery request, to email: the form's message,
   // then a line per account (user name => its link) naming the account
   // and giving its link.
   function MemberSendResetMail($email, $links, $mail)
   {
      $from = (string)$mail['from'];
      if ($from === '' || preg_match('/[\r\n]/', $from) || filter_var($from, FILTER_VALIDATE_EMAIL) === false)
      {
         error_log('The recovery form has no valid sender address: no recovery mail was sent.');
         return false;
      }
      $subject = str_replace(array("\r", "\n"), '', (string)$mail['subject']);
      $body = (string)$mail['message'] . "\r\n";
      $linked = false;
      foreach ($links as $username => $link)
      {
         $body .= preg_replace('/[\x00-\x1f\x7f]/', '', (string)$username) . ($link !== '' ? ': ' . $link : '') . "\r\n";
         $linked = $linked || $link !== '';
      }
      if (!$linked)
      {
         $body .= MemberNoLinkText('set a new password') . "\r\n";
      }
      if (!LoadMailer())
      {
         // Without the mailer library beside the page (a form converted
         // into form objects publishes none), PHP's own mail() sends it,
         // with the checked sender and nothing else from outside in the
         // headers.
         $headers = "From: " . $from . "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit";
         if (!mail($email, '=?UTF-8?B?' . base64_encode($subject) . '?=', $body, $headers))
         {
            error_log('The recovery mail could not be sent.');
            return false;
         }
         return true;
      }
      try
      {
         $mailer = new PHPMailer\PHPMailer\PHPMailer(true);
         $mailer->isMail();
         $mailer->CharSet = 'UTF-8';
         $mailer->XMailer = ' ';
         $mailer->Hostname = FormMailHost();
         $mailer->setFrom($from);
         $mailer->addAddress($email);
         $mailer->Subject = $subject;
         $mailer->Body = $body;
         $mailer->send();
      }
      catch (Exception $error)
      {
         error_log('The recovery mail could not be sent: ' . $error->getMessage());
         return false;
      }
      return true;
   }
   // Sends the visitor on to url and ends the answer, while the script goes
   // on with what the visitor must not wait for (nor time).
   function MemberRedirectAndGoOn($url)
   {
      $url = str_replace(array("\r", "\n", "\0"), '', (string)$url);
      if ($url === '')
      {
         $url = basename(isset($_SERVER['SCRIPT_NAME']) ? (string)$_SERVER['SCRIPT_NAME'] : '');
      }
      ignore_user_abort(true);
      if (session_status() == PHP_SESSION_ACTIVE)
      {
         session_write_close();
      }
      header('Location: ' . $url);
      header('Content-Length: 0');
      header('Connection: close');
      while (ob_get_level() > 0)
      {
         ob_end_flush();
      }
      flush();
      if (function_exists('fastcgi_finish_request'))
      {
         fastcgi_finish_request();
      }
   }
   // The post of an address: the active records holding exactly that
   // address get a new one-hour token each (but those with one under five
   // minutes old) and the address one mail naming each account with its
   // link, so that the mails a mailbox gets in an hour are no more than
   // its limit takes, however many accounts carry it and in whichever of
   // its spellings (see MemberMailbox). A mail names at most
   // MemberRecoveryMostAccounts() accounts: those without a standing link
   // first, then those whose link is oldest, each in the store's order, so
   // that the next request names the ones this one left. The answer is
   // success_page whether or not the address is a member's, after the same
   // work for both: a token and its code (one that stores nowhere for a
   // stranger), one write of the store, and the mail queued, sent only
   // after the answer. An address that is none goes to error_page.
   function MemberRecoveryRequest($store, $success_page, $error_page, $mail, $too_many)
   {
      if (!MemberTokenValid())
      {
         MemberFormExpired();
      }
      $email = MemberPost('email');
      if ($email === '' || strlen($email) > 254 || filter_var($email, FILTER_VALIDATE_EMAIL) === false)
      {
         MemberRedirect($error_page);
      }
      $status = MemberFindAll($store, 'email', $email, $found);
      if ($status === 'error')
      {
         MemberStoreFailed();
      }
      if ($status === 'missing')
      {
         MemberRedirect($error_page);
      }
      $targets = array();
      $order = array();
      foreach ($found as $record)
      {
         $expires = MemberResetExpiry($record['code']);
         if (!MemberIsActive($record) || $record['email'] !== $email || $record['username'] === '' || isset($targets[$record['username']])
            || $expires - time() > 3300)
         {
            continue;
         }
         $targets[$record['username']] = $record;
         $order[$record['username']] = array($expires, count($order));
      }
      uasort($order, function ($a, $b) { return $a[0] !== $b[0] ? ($a[0] < $b[0] ? -1 : 1) : $a[1] - $b[1]; });
      $targets = array_intersect_key($targets, array_slice($order, 0, MemberRecoveryMostAccounts(), true));
      // The requests for an address in any case share its limit and its
      // turn; the mails share the limit of the mailbox they are delivered
      // to, whichever of its spellings the records hold (see
      // MemberMailbox).
      $address = strtolower($email);
      // Each request rewrites the member file: those for one address and
      // those from one client are limited, alike for a member's address
      // and a stranger's. An address whose requests of the hour are made
      // gets no more mails (its member holds a link mailed within the
      // hour) and the answer it always gets. Whether the address is a
      // member's is the store's word: a member's address has a turn of its
      // own, which no sign-up and no other address takes, and a request
      // that finds the one before it for the same address under way gets
      // the answer it always gets (that one mails the link). Any other
      // address takes a turn among the recovery requests for addresses
      // that are no member's, apart from sign-ups; where they are all
      // under way, it gets that answer too, and is neither counted nor
      // written: nothing in the answer tells the two apart.
      $turn = count($targets) > 0 ? MemberChangeTurn($store, 'member', "recovery\0" . $address) : MemberChangeTurn($store, 'recovery');
      if ($turn === 'busy')
      {
         MemberRedirect($success_page);
      }
      // The mail is counted among its mailbox's recovery mails with the
      // request, only where it would go (the store holds the address): a
      // request for an address that no record holds mails nobody and
      // takes nothing from them. One whose mailbox had its recovery mails
      // of the hour (to any spelling of it) takes the steps of a
      // stranger's address: no code is stored, so that the links mailed
      // within the hour still hold, and no mail goes. The sign-ups' mails
      // to the mailbox are counted apart: what a stranger's sign-ups with
      // a member's address mail her never takes her recovery mail.
      $mailto = count($targets) > 0 ? $email : null;
      $limited = MemberRecoveryBegin($store, $address, $wait, $mailto, $mailed);
      if ($limited === 'error')
      {
         MemberStoreFailed();
      }
      if ($limited === 'client')
      {
         MemberTooMany($wait, $too_many);
      }
      if ($limited === 'email')
      {
         MemberRedirect($success_page);
      }
      if (!$mailed)
      {
         $targets = array();
         $mailto = null;
      }
      // A stranger's address takes the steps of a member's with a name
      // that no record has (an empty one).
      $codes = array();
      $links = array();
      foreach (count($targets) > 0 ? $targets : array('' => null) as $username => $record)
      {
         $token = bin2hex(random_bytes(32));
         $codes[(string)$username] = MemberResetCode($token, time() + 3600);
         if ($record !== null)
         {
            $links[(string)$username] = MemberResetLink($mail['page'], (string)$username, $token);
         }
      }
      $stored = MemberRecoveryStore($store, $email, $codes, $taken);
      if ($stored === 'error')
      {
         MemberRecoveryForget($store, $address, $mailto);
      }
      // A mail counted that will not go (the store was busy, or a request
      // at once with this one gave the codes first) is taken back.
      else if ($mailto !== null && ($stored !== 'ok' || count(array_intersect_key($links, $taken)) === 0))
      {
         MemberMailForget($store, $mailto, 'recovery');
      }
      if ($stored === 'busy')
      {
         MemberStoreBusy();
      }
      if ($stored !== 'ok')
      {
         error_log('A recovery token could not be stored.');
      }
      // The links of the records that took their code: one that a request
      // for the address at once with this one gave a code first is in that
      // one's mail.
      $links = $stored === 'ok' ? array_intersect_key($links, $taken) : array();
      MemberRedirectAndGoOn($success_page);
      // After the answer the worker is held as long for a stranger's
      // address as for a member's, whose mails are sent meanwhile: the
      // next request it serves tells neither.
      $until = microtime(true) + MemberRecoveryHoldSeconds();
      if (count($links) > 0)
      {
         MemberSendResetMail($email, $links, $mail);
      }
      $left = $until - microtime(true);
      if ($left > 0)
      {
         usleep((int)($left * 1000000));
      }
      exit;
   }
   // How many accounts one recovery mail names at most.
   function MemberRecoveryMostAccounts()
   {
      return 20;
   }
   // How long a recovery request holds its worker after the answer: what
   // sending a mail takes at most on a working mail system.
   function MemberRecoveryHoldSeconds()
   {
      return 1.5;
   }
   // Stores each code of codes (user name => code) in the records of that
   // name holding email, in one write of the store whether or not a record
   // takes one; a record holding a reset code under five minutes old keeps
   // it (a request for the address just before this one wrote it). taken:
   // the names whose records took their code.
   function MemberRecoveryStore($store, $email, $codes, &$taken = null)
   {
      $taken = array();
      $fresh = time() + 3300;
      if (MemberIsFile($store))
      {
         return MemberFileChange($store, function ($lines) use ($email, $codes, $fresh, &$taken) {
            if ($lines === null)
            {
               return array();
            }
            foreach (MemberLinesHolding($lines, $email) as $number => $line)
            {
               $fields = MemberLineFields($line);
               if ($fields !== false && $fields[0] !== '' && isset($codes[$fields[0]]) && $fields[2] === $email
                  && MemberResetExpiry(isset($fields[5]) ? $fields[5] : '') <= $fresh)
               {
                  $fields = array_pad($fields, 6, '');
                  $fields[5] = MemberFieldText($codes[$fields[0]]);
                  $lines[$number] = implode('|', $fields);
                  $taken[$fields[0]] = true;
               }
            }
            return $lines;
         });
      }
      return MemberDatabase($store, function ($db, $table) use ($email, $codes, $fresh, &$taken) {
         foreach ($codes as $username => $code)
         {
            if (MemberStatement($db, 'UPDATE ' . $table . ' SET code = ? WHERE username = ? AND email = ? AND (code IS NULL OR code NOT LIKE ? OR LENGTH(code) <> 32 OR CONV(SUBSTRING(code, 2, 8), 16, 10) <= ?)',
               array($code, (string)$username, $email, 'R%', (string)$fresh)) > 0)
            {
               $taken[(string)$username] = true;
            }
         }
         return 'ok';
      });
   }
   // A request with a link's user and token: false when it has none; a
   // wrong, used or lapsed link goes to error_page. A post of the
   // set-password form with two good entries stores the new password,
   // ends the token and goes to success_page; otherwise problem
   // tells why and the form is shown again.
   function MemberResetState($store, $success_page, $error_page, $messages, &$problem, &$username, &$token)
   {
      $posted = MemberIsPost('resetpasswordform');
      if (!$posted && !isset($_GET['user']) && !isset($_GET['token']))
      {
         return false;
      }
      $username = $posted ? MemberPost('user') : MemberQuery('user');
      $token = $posted ? MemberPost('token') : MemberQuery('token');
      if ($username === '' || !preg_match('/^[0-9a-f]{64}\z/', $token))
      {
         MemberRedirect($error_page);
      }
      $status = MemberFind($store, $username, $record);
      if ($status === 'error')
      {
         MemberStoreFailed();
      }
      if ($status !== 'ok' || !MemberIsActive($record) || !MemberResetMatches($record['code'], $token))
      {
         MemberRedirect($error_page);
      }
      if (!$posted)
      {
         return true;
      }
      if (!MemberTokenValid())
      {
         MemberFormExpired();
      }
      $problem = MemberNewPasswordProblem($messages);
      if ($problem !== '')
      {
         return true;
      }
      // Limited as the member's other changes of his record are, before
      // the new password is hashed, in his own turn.
      if (MemberChangeTurn($store, 'member', $username) === 'busy')
      {
         MemberBusyStatus();
         $problem = MemberBusyText();
         return true;
      }
      $limited = MemberChangeBegin($store, $username, $wait);
      if ($limited === 'error')
      {
         MemberStoreFailed();
      }
      if ($limited === 'many')
      {
         MemberTooManyStatus($wait);
         $problem = $messages['many'];
         return true;
      }
      $status = MemberUpdate($store, 'username', $username, array('password' => MemberHashPassword(MemberPost('newpassword')), 'code' => 'NA'));
      if ($status === 'notfound' || $status === 'error')
      {
         MemberChangeForget($store, $username);
      }
      // The link still holds: the visitor sends the form again.
      if ($status === 'busy')
      {
         MemberBusyStatus();
         $problem = MemberBusyText();
         return true;
      }
      if ($status !== 'ok')
      {
         MemberStoreFailed();
      }
      if (MemberSessionStart())
      {
         session_regenerate_id(true);
      }
      MemberRedirect($success_page);
   }
   // The set-password form as a page of its own.
   function MemberResetPage($problem, $username, $token)
   {
      $h = function ($text) { return htmlspecialchars((string)$text, ENT_QUOTES, 'UTF-8'); };
      header('Content-Type: text/html; charset=utf-8');
      echo "<!doctype html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>New password</title>\r\n</head>\r\n<body>\r\n";
      echo '<form name="resetpasswordform" method="post" action="' . $h(basename(isset($_SERVER['SCRIPT_NAME']) ? $_SERVER['SCRIPT_NAME'] : '')) . "\">\r\n";
      echo "<input type=\"hidden\" name=\"form_name\" value=\"resetpasswordform\">\r\n" . MemberTokenField() . "\r\n";
      echo '<input type="hidden" name="user" value="' . $h($username) . '"><input type="hidden" name="token" value="' . $h($token) . "\">\r\n";
      echo "<p><label for=\"newpassword\">New Password:</label> <input type=\"password\" name=\"newpassword\" id=\"newpassword\" autocomplete=\"new-password\"></p>\r\n";
      echo "<p><label for=\"confirmpassword\">Confirm New Password:</label> <input type=\"password\" name=\"confirmpassword\" id=\"confirmpassword\" autocomplete=\"new-password\"></p>\r\n";
      echo '<p>' . $h($problem) . "</p>\r\n<p><input type=\"submit\" name=\"submit\" value=\"Submit\"></p>\r\n</form>\r\n</body>\r\n</html>\r\n";
      exit;
   }
}
)";
} // namespace

// These texts serve the set-password step of every recovery page, since MembershipRecoveryCode
// takes no messages of its own. They are plain literals, not passed through translation, so the
// PHP holds the same English words whatever language the program runs in. The "not logged in" and
// "old password" texts are filled as well, though the recovery script reads neither.
SPasswordMessages DefaultPasswordMessages()
{
    SPasswordMessages messages;
    messages.m_strNotLoggedIn = wxS("Not logged in!");
    // Shown by the change form when the database is there but MemberLoggedIn refuses the visitor.
    // A missing database file is told apart before that, with a text fixed in the script.
    messages.m_strConfirm = wxS("The confirm new password must match the new password entry");
    // The two entries are compared exactly, letter case included, and before the pattern is looked
    // at. Two entries that differ get this text even when both also hold characters that are not
    // allowed.
    messages.m_strInvalid = wxS("New password is not valid, please check and try again!");
    // Two empty entries end here: they are equal, so the comparison passes, but the pattern asks
    // for at least one character. So does an entry of 51 characters, or one with a space or a
    // hyphen.
    messages.m_strOld = wxS("Old password is not valid!");
    // Stands for the limit on changes of one member's record, which the change form and the
    // set-password step both count through MemberChangeBegin. Too many requests for a recovery
    // mail are answered with SRecoveryMail's own text instead.
    messages.m_strTooMany = wxS("Too many password changes. Please try again later.");
    return messages;
}

// Writes the script of the change-password page. On a plain view it defines the functions, calls
// FormToken and leaves $error_message empty; the store is described and the request handled only
// for a post of the form. The messages are the caller's, so a field left empty shows the visitor
// an empty message.
wxString MembershipChangePasswordCode(const SMembershipSettings& settings, const SPasswordMessages& messages)
{
    wxString code;
    // Each generated statement gets the same CR LF ending that Lines gives the fixed scripts, so
    // the whole block has one kind of line end.
    auto line = [&code](const wxString& text) { code << text << kLineEnd; };
    line(wxS("<?php"));
    // The placeholder stands ahead of everything else because the scripts and the tail call
    // functions that the raw strings do not define, such as FormToken, MemberIsPost and
    // MemberFind.
    line(MembershipModulePlaceholder());
    // Both scripts define their functions inside an if (!function_exists(...)) block. PHP creates
    // such functions only when execution reaches the block, not when it reads the file, so these
    // blocks must stand before the calls below. The guard also lets two blocks of this kind share
    // one page: the second finds the functions there and skips its own, where a second definition
    // would be a fatal error.
    code << Lines(kPasswordCheck) << Lines(kChange);
    // FormToken is called on a plain view as well as on a post, outside the branch below. A post
    // is then checked with MemberTokenValid as the first step of MemberChangePasswordRequest.
    line(wxS("FormToken();"));
    // Set before the branch so that the variable exists on a plain view too, where nothing else
    // assigns it.
    line(wxS("$error_message = '';"));
    // The name must equal the one the page's form posts. If the two differ, the branch is never
    // taken and a submitted form looks like a plain view, with no message.
    line(wxS("if (MemberIsPost('changepassword'))"));
    line(wxS("{"));
    line(wxS("   $member_store = ") + MembershipStoreCode(settings) + wxS(";"));
    // Whatever comes back is a message, so it goes straight into $error_message. After a
    // successful change the assignment is not reached, because the visitor has been redirected. An
    // empty success page turns into an expression for the page's own file name.
    line(wxS("   $error_message = MemberChangePasswordRequest($member_store, ") +
         MembershipPageCode(settings.m_strSuccessPage) + wxS(", ") + MessagesCode(messages) + wxS(");"));
    line(wxS("}"));
    // PHP swallows one line break directly after a closing tag, so the CR LF added here sends no
    // output ahead of the page.
    line(wxS("?>"));
    return code;
}

// Writes one script for three requests that reach the same page: the post of an address, the
// opening of a mailed link, and the post of a new password. MemberRecoveryRequest handles the
// first and ends the script itself; MemberResetState handles the other two and returns false for a
// plain view. What is left for the page is to choose between the address form and the set-password
// form by $member_reset.
wxString MembershipRecoveryCode(const SMembershipSettings& settings, const SRecoveryMail& mail, bool standalone)
{
    wxString code;
    auto line = [&code](const wxString& text) { code << text << kLineEnd; };
    line(wxS("<?php"));
    line(MembershipModulePlaceholder());
    // The password check comes along because MemberResetState calls MemberNewPasswordProblem, so
    // both ways of setting a password hold it to the same rule. In kRecovery one guard, on
    // MemberRecoveryRequest, covers all the functions after LoadMailer: a function added there is
    // defined or skipped together with the rest.
    code << Lines(kPasswordCheck) << Lines(kRecovery);
    line(wxS("FormToken();"));
    line(wxS("$error_message = '';"));
    // MemberResetState takes these two and $error_message by reference. It fills user and token
    // only when the request carries a link or the set-password form; on a plain view it returns
    // false first, so they keep the empty values given here.
    line(wxS("$member_reset_user = '';"));
    line(wxS("$member_reset_token = '';"));
    // Described outside the branches, unlike on the change page, because MemberResetState below
    // needs it for a mailed link, which arrives as a GET and not as a post.
    line(wxS("$member_store = ") + MembershipStoreCode(settings) + wxS(";"));
    // This is the address form's name. The set-password form posts as 'resetpasswordform', which
    // MemberResetState looks for, so the two posts never reach each other's code.
    line(wxS("if (MemberIsPost('forgotpasswordform'))"));
    line(wxS("{"));
    // The array's keys are the ones the script reads from $mail: 'from', 'subject' and 'message'
    // in MemberSendResetMail, 'page' in MemberResetLink. An empty 'page' makes the script work out
    // the address from the request. An empty or malformed 'from' stops the mail with a line in the
    // error log, while the visitor still sees the success page. The last argument is the text for
    // a client past its limit.
    line(wxS("   MemberRecoveryRequest($member_store, ") + MembershipPageCode(settings.m_strSuccessPage) + wxS(", ") +
         MembershipPageCode(settings.m_strErrorPage) + wxS(", array('from' => ") + Literal(OneLine(mail.m_strFrom)) +
         wxS(", 'subject' => ") + Literal(OneLine(mail.m_strSubject)) + wxS(", 'message' => ") +
         Literal(mail.m_strMessage) + wxS(", 'page' => ") + Literal(OneLine(mail.m_strPageAddress)) + wxS("), ") +
         Literal(mail.m_strTooMany) + wxS(");"));
    line(wxS("}"));
    // Runs on every request that the branch above did not end. It gets the same success and error
    // pages as the address form, so the success page is shown twice in one recovery: once after
    // the address is sent and again after the new password is stored. Its text has to fit both
    // moments.
    line(wxS("$member_reset = MemberResetState($member_store, ") + MembershipPageCode(settings.m_strSuccessPage) +
         wxS(", ") + MembershipPageCode(settings.m_strErrorPage) + wxS(", ") + MessagesCode(DefaultPasswordMessages()) +
         wxS(", $error_message, $member_reset_user, $member_reset_token);"));
    // Without standalone the tail stops at $member_reset, and the page's own HTML has to show the
    // set-password form with the user, token and message set above.
    if (standalone)
    {
        line(wxS("if ($member_reset)"));
        line(wxS("{"));
        // MemberResetPage writes a complete HTML document and exits, so the page's own HTML, with
        // its address form, is not sent after it. It puts user and token into hidden fields, which
        // is how the post carries them back to MemberResetState. A refused password comes through
        // here again with its message.
        line(wxS("   MemberResetPage($error_message, $member_reset_user, $member_reset_token);"));
        line(wxS("}"));
    }
    line(wxS("?>"));
    return code;
}
