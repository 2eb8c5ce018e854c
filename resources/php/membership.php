<?php
// The membership module: the one piece of PHP every membership page of a
// published site runs. It keeps the member store (a flat file or a MySQL
// table), checks passwords, holds the visitor's session and form token and
// answers with redirects. The page generator writes it once into each page
// that needs it (without this first line, with CR LF line ends); every
// function is defined only when no copy of the module ran before, so that a
// copy in an HTML snippet and the page's own copy live side by side.
//
// Stores: array('type' => 'file', 'file' => PATH, 'extras' => N) or
// array('type' => 'mysql', 'server' => HOST[:PORT], 'username' => ...,
// 'password' => ..., 'database' => ..., 'table' => NAME, 'extras' => N).
// A record: array('username', 'password', 'email', 'fullname', 'active',
// 'code', 'extra' => array of N texts); 'active' is '0' or another text.
// Results are texts: 'ok', 'notfound', 'exists', 'missing' (no database
// file), 'busy' (the site's changes ahead of a change of the member file
// took too long: nothing was written, the visitor may send it again),
// 'error' (a failure the visitor never sees the details of; they go to the
// server's error log).
//
// Where a request came from (whether the site stands behind a proxy, the
// scheme, host and port a mailed link names) is the rule the form
// processor follows too: resources/php/origin.php, which the program puts
// in place of the next line.
//
// The module's own parts are files of their own beside this one, each put
// in place of its mark below (its "// $MEMBER_...$" line): member-file.php
// (the flat file: guard, seal, locks, reading and writing it),
// member-turns.php (the turns among its changes under way),
// member-store.php (the MySQL store and the operations either store
// answers), member-counts.php (the counts of failed logins and the like:
// shards, room, places), member-browsers.php (browsers known to an
// account) and member-limits.php (guesses judged within their limits,
// sign-ups, changes, recovery requests). A count's standing (whether it
// protects a member) is decided in member-counts.php from the store alone.
// $REQUEST_ORIGIN$
if (!function_exists('FormToken'))
{
   function FormToken()
   {
      if (session_status() == PHP_SESSION_NONE && !headers_sent())
      {
         session_set_cookie_params(array('lifetime' => 0, 'path' => '/', 'secure' => FormHttps(), 'httponly' => true, 'samesite' => 'Lax'));
         if (!session_start())
         {
            error_log('The form processor could not start a session.');
         }
      }
      if (session_status() != PHP_SESSION_ACTIVE)
      {
         return '';
      }
      if (!isset($_SESSION['form_token']) || !is_string($_SESSION['form_token']) || strlen($_SESSION['form_token']) != 64)
      {
         $_SESSION['form_token'] = bin2hex(random_bytes(32));
      }
      return $_SESSION['form_token'];
   }
}
if (!function_exists('MemberString'))
{
   // ---- Request values ------------------------------------------------------

   // The text under key, or '' when it is missing or not a text (an array).
   function MemberString($source, $key)
   {
      return is_array($source) && isset($source[$key]) && is_string($source[$key]) ? $source[$key] : '';
   }
   function MemberPost($key)
   {
      return MemberString($_POST, $key);
   }
   function MemberQuery($key)
   {
      return MemberString($_GET, $key);
   }
   function MemberCookie($key)
   {
      return MemberString($_COOKIE, $key);
   }
   // Whether this request is a post of the membership form named form_name.
   function MemberIsPost($form_name)
   {
      return isset($_SERVER['REQUEST_METHOD']) && $_SERVER['REQUEST_METHOD'] === 'POST' && MemberPost('form_name') === $form_name;
   }
   // What a field of the flat file may hold: no "|", line break or NUL.
   function MemberFieldText($value)
   {
      return str_replace(array('|', "\r", "\n", "\0"), '', (string)$value);
   }

   // ---- Records -------------------------------------------------------------

   function MemberExtraCount($store)
   {
      $count = isset($store['extras']) ? (int)$store['extras'] : 0;
      return $count < 0 ? 0 : min($count, 100);
   }
   // A record from the fields of a flat-file line; missing fields are empty.
   function MemberRecordFromFields($fields, $extras)
   {
      $fields = array_pad($fields, 6 + $extras, '');
      return array('username' => $fields[0], 'password' => $fields[1], 'email' => $fields[2], 'fullname' => $fields[3],
         'active' => $fields[4], 'code' => $fields[5], 'extra' => array_slice($fields, 6, $extras));
   }
   // A complete record: every key present, every value a text.
   function MemberCompleteRecord($record, $extras)
   {
      $complete = array();
      foreach (array('username', 'password', 'email', 'fullname', 'active', 'code') as $key)
      {
         $complete[$key] = isset($record[$key]) && is_scalar($record[$key]) ? (string)$record[$key] : '';
      }
      if ($complete['active'] === '')
      {
         $complete['active'] = '0';
      }
      if ($complete['code'] === '')
      {
         $complete['code'] = 'NA';
      }
      $complete['extra'] = array();
      for ($i = 0; $i < $extras; $i++)
      {
         $complete['extra'][] = isset($record['extra'][$i]) && is_scalar($record['extra'][$i]) ? (string)$record['extra'][$i] : '';
      }
      return $complete;
   }
   function MemberRecordLine($record)
   {
      $fields = array($record['username'], $record['password'], $record['email'], $record['fullname'], $record['active'], $record['code']);
      foreach ($record['extra'] as $value)
      {
         $fields[] = $value;
      }
      return implode('|', array_map('MemberFieldText', $fields));
   }
   function MemberIsActive($record)
   {
      return $record['active'] !== '0';
   }
   // The longest text each field may hold, in characters: what the member
   // table's columns take, for either store.
   function MemberFieldLimits()
   {
      return array('username' => 50, 'email' => 255, 'fullname' => 100, 'extra' => 255);
   }
   // The first field of record that is longer than it may be ('username',
   // 'email', 'fullname' or the number of an extra field from 0), or null
   // when every field fits; a text that is no UTF-8 counts as too long.
   function MemberTooLong($record)
   {
      $limits = MemberFieldLimits();
      $fits = function ($text, $most) {
         return preg_match('/^.{0,' . $most . '}\z/us', (string)$text) === 1;
      };
      foreach (array('username', 'email', 'fullname') as $key)
      {
         if (isset($record[$key]) && !$fits($record[$key], $limits[$key]))
         {
            return $key;
         }
      }
      if (isset($record['extra']) && is_array($record['extra']))
      {
         foreach (array_values($record['extra']) as $i => $text)
         {
            if (!$fits($text, $limits['extra']))
            {
               return $i;
            }
         }
      }
      return null;
   }

   // ---- Passwords -----------------------------------------------------------

   function MemberHashPassword($password)
   {
      return password_hash((string)$password, PASSWORD_DEFAULT);
   }
   // Whether password may be set as a new one: a text of 1 to 72 bytes
   // without a NUL. Its hash is made of no more than that (bcrypt reads
   // the first 72 bytes and stops at a NUL), so that a longer one, or one
   // with a NUL, would let in whoever types its beginning.
   function MemberPasswordSettable($password)
   {
      return is_string($password) && $password !== '' && strlen($password) <= 72 && strpos($password, "\0") === false;
   }
   // Whether password is the one hash was made of. One with a NUL is
   // none: bcrypt would judge only what comes before it. One longer than
   // can be set goes to password_verify as it was typed, as a member who
   // set it before the limit types it.
   function MemberPasswordVerifies($password, $hash)
   {
      return is_string($password) && $password !== '' && strpos($password, "\0") === false && is_string($hash)
         && $hash !== '' && password_verify($password, $hash);
   }
   // Whether password is the one stored; upgrade tells that the stored form
   // is an old digest (or an outdated hash) to be replaced by a new hash.
   function MemberPasswordMatches($password, $stored, &$upgrade)
   {
      $upgrade = false;
      if (!is_string($password) || !is_string($stored) || $stored === '' || strpos($password, "\0") !== false)
      {
         return false;
      }
      if (preg_match('/^[0-9a-fA-F]{32}\z/', $stored))
      {
         $upgrade = hash_equals(strtolower($stored), md5($password));
         return $upgrade;
      }
      if (!MemberPasswordVerifies($password, $stored))
      {
         return false;
      }
      $upgrade = password_needs_rehash($stored, PASSWORD_DEFAULT);
      return true;
   }

   // $MEMBER_FILE$
   // $MEMBER_TURNS$
   // $MEMBER_STORE$

   // ---- Session ---------------------------------------------------------------

   // Whether the browser asked for the page over TLS (the Secure flag of
   // the cookies): the server's own word, or behind a proxy the server is
   // set up behind, the scheme the proxy names; a visitor's forwarded
   // headers count for nothing elsewhere.
   function MemberHttps()
   {
      return FormHttps();
   }
   // The address of this page for a link it mails (what: an activation, a
   // reset of a password) where the site names no address of its own: a
   // host and port that lead to this server, never ones a visitor names
   // (the rule of the forms' mailed links), each part of the path encoded;
   // '' where the server cannot tell one (the log says why).
   function MemberPageAddress($what = 'a link')
   {
      $origin = FormLinkOrigin($what);
      return $origin === '' ? '' : $origin . FormLinkPath(isset($_SERVER['SCRIPT_NAME']) ? (string)$_SERVER['SCRIPT_NAME'] : '/');
   }
   // What a mail says in place of the link to doing (activate your
   // account, set a new password) that the server cannot give.
   function MemberNoLinkText($doing)
   {
      return 'This mail should give you a link to ' . $doing . ', but the site\'s server cannot tell the site\'s address: please ask the site\'s owner for help.';
   }
   // Starts the visitor's session (its cookie hidden from scripts, kept to
   // the site's own pages, secure on HTTPS); false when none can run.
   function MemberSessionStart()
   {
      if (session_status() == PHP_SESSION_ACTIVE)
      {
         return true;
      }
      if (session_status() == PHP_SESSION_DISABLED || headers_sent())
      {
         return false;
      }
      session_set_cookie_params(array('lifetime' => 0, 'path' => '/', 'secure' => MemberHttps(), 'httponly' => true, 'samesite' => 'Lax'));
      if (!session_start())
      {
         error_log('The membership pages could not start a session.');
         return false;
      }
      return true;
   }
   // What the session keeps of the store a member logged in to: only what
   // names it, as a page in another folder finds it (a flat file by its
   // whole path, a table by its server, database and name, with the number
   // of extra fields), never the account the database is reached with: the
   // session's file is no place for its password.
   function MemberSessionStore($store)
   {
      $text = function ($key) use ($store) {
         return isset($store[$key]) && is_scalar($store[$key]) ? (string)$store[$key] : '';
      };
      $kept = array('extras' => MemberExtraCount($store));
      if (MemberIsFile($store))
      {
         $path = $text('file') === '' ? false : realpath($text('file'));
         $kept += array('type' => 'file', 'file' => $path !== false ? $path : MemberFileName($text('file')));
         return $text('named') === '' ? $kept : $kept + array('named' => MemberFileName($text('named')));
      }
      return $kept + array('type' => 'mysql', 'server' => $text('server'), 'database' => $text('database'), 'table' => $text('table'));
   }
   // Whether store holds what reaching it takes: a flat file always, a
   // table with the account of its database.
   function MemberStoreReachable($store)
   {
      return MemberIsFile($store) || (isset($store['username']) && isset($store['password']));
   }
   // A file's whole path: its folder's, resolved, and its own name (a
   // file that is not there yet, or moved since, keeps the same path).
   function MemberFileName($file)
   {
      $file = is_scalar($file) ? (string)$file : '';
      if ($file === '')
      {
         return '';
      }
      $folder = realpath(dirname($file));
      return $folder !== false ? rtrim($folder, '/') . '/' . basename($file) : $file;
   }
   // What tells one store from another, as a digest: a flat file by its
   // whole path, a table by its server, database and name. A login holds
   // the key of the store it was made in, and a guard that names its store
   // admits no login of another.
   function MemberStoreKey($store)
   {
      if (!is_array($store))
      {
         return '';
      }
      if (MemberIsFile($store))
      {
         // The file by the name the settings give it, where an earlier
         // version kept it, so that a login made before it moved into its
         // folder of its own still holds.
         return hash('sha256', "file\0" . MemberFileName(isset($store['named']) ? $store['named'] : (isset($store['file']) ? $store['file'] : '')));
      }
      $text = function ($key) use ($store) {
         return isset($store[$key]) && is_scalar($store[$key]) ? (string)$store[$key] : '';
      };
      return hash('sha256', "mysql\0" . strtolower($text('server')) . "\0" . $text('database') . "\0" . $text('table'));
   }
   // Logs the member in: a new session id, the name, the full name, the
   // store the member was found in (every later page asks it whether the
   // member still is one) and, with a timeout in seconds, the time the
   // login lapses.
   function MemberLogIn($username, $fullname, $timeout, $store = null)
   {
      if (!MemberSessionStart())
      {
         return false;
      }
      session_regenerate_id(true);
      $_SESSION['username'] = $username;
      $_SESSION['fullname'] = $fullname;
      if (is_array($store))
      {
         $_SESSION['member_store'] = MemberSessionStore($store);
         $_SESSION['member_key'] = MemberStoreKey($store);
      }
      else
      {
         unset($_SESSION['member_store'], $_SESSION['member_key']);
      }
      if ($timeout > 0)
      {
         $_SESSION['expires_by'] = time() + $timeout;
         $_SESSION['expires_timeout'] = $timeout;
      }
      else
      {
         unset($_SESSION['expires_by'], $_SESSION['expires_timeout']);
      }
      return true;
   }
   function MemberLogOut()
   {
      if (MemberSessionStart())
      {
         unset($_SESSION['username'], $_SESSION['fullname'], $_SESSION['expires_by'], $_SESSION['expires_timeout'], $_SESSION['member_store'], $_SESSION['member_key']);
         session_regenerate_id(true);
      }
   }
   // How long the old id of a session that took a new one (after a change
   // of the member's name or password) still holds: as long as his
   // requests sent with it at the same time take.
   function MemberSessionMovedSeconds()
   {
      return 60;
   }
   // Gives the logged-in session a new id, as a login does, without ending
   // the old one at once: the member's requests still in flight with it (a
   // crowd of his edits sent together, each waiting for the session in
   // turn) find it as it was and are answered as the limits say, never
   // refused as a stranger's, as they would be if it were gone. The old id
   // holds for MemberSessionMovedSeconds more, then logs nobody in.
   function MemberSessionRenew()
   {
      if (session_status() != PHP_SESSION_ACTIVE || headers_sent())
      {
         return false;
      }
      $kept = $_SESSION;
      unset($kept['member_moved']);
      if (!isset($_SESSION['member_moved']))
      {
         $_SESSION['member_moved'] = time();
      }
      session_write_close();
      // Under strict mode PHP takes the new id for one it did not make and
      // makes another: new either way.
      session_id(session_create_id());
      if (!session_start())
      {
         error_log('The membership pages could not give a session a new id.');
         return false;
      }
      $_SESSION = $kept;
      return true;
   }
   // Whether a member is logged in; a timed login that has not lapsed is
   // moved on by its timeout, a lapsed one ends here. At every request the
   // store the member logged in from is asked: a member the owner deleted
   // or deactivated since (or a login that names no store) is logged out.
   // stores: the store a guard names (or a list of them); a login made in
   // another store (another site's on the same host, a second member area
   // of this one) is no login there, and is kept for its own pages.
   function MemberLoggedIn($stores = null)
   {
      if (!MemberSessionStart() || !isset($_SESSION['username']) || !is_string($_SESSION['username']) || $_SESSION['username'] === '')
      {
         return false;
      }
      // The old id of a session that took a new one holds a little while.
      if (isset($_SESSION['member_moved']) && (!is_int($_SESSION['member_moved']) || time() - $_SESSION['member_moved'] > MemberSessionMovedSeconds()))
      {
         unset($_SESSION['username'], $_SESSION['fullname'], $_SESSION['expires_by'], $_SESSION['expires_timeout'], $_SESSION['member_store'], $_SESSION['member_key']);
         return false;
      }
      $store = isset($_SESSION['member_store']) && is_array($_SESSION['member_store']) ? $_SESSION['member_store'] : null;
      // A session of an earlier version holds the whole store: it keeps
      // only its name from now on.
      if ($store !== null && MemberSessionStore($store) !== $store)
      {
         $_SESSION['member_store'] = MemberSessionStore($store);
      }
      if ($stores !== null)
      {
         $key = isset($_SESSION['member_key']) && is_string($_SESSION['member_key']) ? $_SESSION['member_key'] : '';
         $named = null;
         foreach (isset($stores['type']) || isset($stores['file']) ? array($stores) : (array)$stores as $candidate)
         {
            if ($key !== '' && is_array($candidate) && hash_equals(MemberStoreKey($candidate), $key))
            {
               $named = $candidate;
            }
         }
         if ($named === null)
         {
            return false;
         }
         // The store as the guard names it is the one asked.
         $store = $named;
      }
      // A table a page reaches without the store's account (a guard that
      // names no store, on a site whose logins come from converted forms)
      // cannot be asked: the login stands as the session tells it, until
      // it lapses or the member logs out.
      if ($store !== null && !MemberStoreReachable($store))
      {
         return !MemberSessionLapsed();
      }
      $status = $store === null ? 'notfound' : MemberFind($store, $_SESSION['username'], $record);
      if ($status === 'error')
      {
         MemberStoreFailed();
      }
      // A database that is not there (being restored) admits nobody, and
      // ends no login.
      if ($status === 'missing')
      {
         return false;
      }
      if ($status !== 'ok' || !MemberIsActive($record))
      {
         unset($_SESSION['username'], $_SESSION['fullname'], $_SESSION['expires_by'], $_SESSION['expires_timeout'], $_SESSION['member_store'], $_SESSION['member_key']);
         return false;
      }
      return !MemberSessionLapsed();
   }
   // Whether a timed login has lapsed, which ends it; one that has not is
   // moved on by its timeout. It lapses at the moment expires_by names
   // (the login's time and its timeout), not a second after.
   function MemberSessionLapsed()
   {
      if (isset($_SESSION['expires_by']))
      {
         $timeout = isset($_SESSION['expires_timeout']) && is_int($_SESSION['expires_timeout']) ? $_SESSION['expires_timeout'] : 0;
         if (!is_int($_SESSION['expires_by']) || time() >= $_SESSION['expires_by'])
         {
            unset($_SESSION['username'], $_SESSION['expires_by'], $_SESSION['expires_timeout']);
            return true;
         }
         $_SESSION['expires_by'] = time() + $timeout;
      }
      return false;
   }
   function MemberName()
   {
      return isset($_SESSION['username']) && is_string($_SESSION['username']) ? $_SESSION['username'] : '';
   }
   // The remember-me cookie: the user name only, for 30 days.
   function MemberRememberName($username)
   {
      setcookie('username', $username, array('expires' => time() + 3600 * 24 * 30, 'secure' => MemberHttps(), 'httponly' => true, 'samesite' => 'Lax'));
   }

   // ---- Form token ----------------------------------------------------------

   // The hidden field every membership form carries after its form_name.
   function MemberTokenField()
   {
      return '<input type="hidden" name="csrf_token" value="' . htmlspecialchars(FormToken(), ENT_QUOTES) . '">';
   }
   // Whether the post carries the visitor's token: nothing changes without.
   function MemberTokenValid()
   {
      $token = FormToken();
      $posted = MemberPost('csrf_token');
      return $token !== '' && $posted !== '' && hash_equals($token, $posted);
   }

   // ---- Captcha -------------------------------------------------------------

   // Whether posted is the text of the captcha picture the visitor was
   // shown last: its MD5 stands in the session as 'random_txt', put there
   // by the picture's script. The digest is taken out before it is
   // compared, right or wrong, so that a picture is good for one check and
   // a wrong guess needs a new picture. Guesses sent at once in one session
   // wait for each other on the session's lock: only the first finds it.
   function MemberCaptchaRight($posted)
   {
      if (session_status() != PHP_SESSION_ACTIVE || !isset($_SESSION['random_txt']))
      {
         return false;
      }
      $expected = $_SESSION['random_txt'];
      unset($_SESSION['random_txt']);
      // Compared as text, never as PHP's loose comparison of two digests
      // would (two "0e..." digests are equal numbers).
      return is_string($expected) && is_string($posted) && preg_match('/^[0-9a-fA-F]{32}\z/', $expected) === 1
         && hash_equals(strtolower($expected), md5($posted));
   }

   // ---- Answers -------------------------------------------------------------

   // Sends the visitor on to url (the page itself when it is empty) and
   // ends the script.
   function MemberRedirect($url)
   {
      $url = str_replace(array("\r", "\n", "\0"), '', (string)$url);
      if ($url === '')
      {
         $url = basename(isset($_SERVER['SCRIPT_NAME']) ? (string)$_SERVER['SCRIPT_NAME'] : '');
      }
      header('Location: ' . $url);
      exit;
   }
   // Refuses the page and ends the script: a page of its own in the
   // language of the page refused (a language tag such as "de" or "pt-BR";
   // another text counts as none), saying so in English.
   function MemberDeny($language = '')
   {
      $language = is_string($language) && preg_match('/^[A-Za-z]{2,8}(-[A-Za-z0-9]{1,8})*\z/', $language) ? $language : 'en';
      $english = strtolower(substr($language, 0, 2)) === 'en' && (strlen($language) === 2 || $language[2] === '-');
      http_response_code(403);
      header('Content-Type: text/html; charset=utf-8');
      echo "<!DOCTYPE html>\n<html lang=\"" . $language . "\">\n<head>\n<meta charset=\"utf-8\">\n"
         . "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>Access denied</title>\n"
         . "</head>\n<body>\n<p" . ($english ? '' : ' lang="en"') . ">Access denied.</p>\n</body>\n</html>\n";
      exit;
   }
   // Refuses a membership form's post that lacks the visitor's token (a
   // form from elsewhere, or one left open past the session's life): it
   // changes nothing and says so, unlike a wrong password.
   function MemberFormExpired()
   {
      http_response_code(403);
      header('Content-Type: text/plain; charset=utf-8');
      echo "This form has expired. Please reload the page and send it again.\n";
      exit;
   }
   // Ends the script with a short text when the member store failed.
   function MemberStoreFailed()
   {
      http_response_code(500);
      header('Content-Type: text/plain; charset=utf-8');
      echo "The member database cannot be reached. Please try again later.\n";
      exit;
   }
   // What a page says of a change that the site's changes ahead of it kept
   // from the member file (a result 'busy'), and the answer's status: 503
   // with the seconds after which to send it again.
   function MemberBusyText()
   {
      return 'The member database is busy. Please send the form again in a few seconds.';
   }
   function MemberBusyStatus()
   {
      http_response_code(503);
      header('Retry-After: 5');
   }
   // Ends the script with that text, for a page without a form of its own.
   function MemberStoreBusy()
   {
      MemberBusyStatus();
      header('Content-Type: text/plain; charset=utf-8');
      echo MemberBusyText() . "\n";
      exit;
   }

   // $MEMBER_COUNTS$
   // $MEMBER_BROWSERS$
   // $MEMBER_LIMITS$

   // ---- Login ---------------------------------------------------------------

   // The post of a login form: the member logged in and sent to
   // success_page, or sent to error_page; a post without the visitor's
   // token fails before any look-up.
   function MemberLoginRequest($store, $success_page, $error_page, $timeout, $offer_rememberme)
   {
      if (!MemberTokenValid())
      {
         MemberFormExpired();
      }
      $username = MemberPost('username');
      $tried = MemberLoginAttempt($store, $username, MemberPost('password'), $fullname, $left);
      if ($tried === 'error')
      {
         MemberStoreFailed();
      }
      if ($tried === 'refused')
      {
         // A browser that is refused gets no answer on its password.
         MemberLoginRefused($left);
      }
      if ($tried !== 'in')
      {
         MemberRedirect($error_page);
      }
      if (!MemberLogIn($username, $fullname, $timeout, $store))
      {
         MemberRedirect($error_page);
      }
      if ($offer_rememberme && isset($_POST['rememberme']))
      {
         MemberRememberName($username);
      }
      MemberRedirect($success_page);
   }
}
