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
   // Whether password is the one stored; upgrade tells that the stored form
   // is an old digest (or an outdated hash) to be replaced by a new hash.
   function MemberPasswordMatches($password, $stored, &$upgrade)
   {
      $upgrade = false;
      if (!is_string($password) || !is_string($stored) || $stored === '')
      {
         return false;
      }
      if (preg_match('/^[0-9a-fA-F]{32}\z/', $stored))
      {
         $upgrade = hash_equals(strtolower($stored), md5($password));
         return $upgrade;
      }
      if (!password_verify($password, $stored))
      {
         return false;
      }
      $upgrade = password_needs_rehash($stored, PASSWORD_DEFAULT);
      return true;
   }

   // ---- Flat file -----------------------------------------------------------

   // The first line of every file the membership pages write: run as PHP,
   // as every server does with a name ending in ".php", the file answers
   // "not found" and shows nothing, and PHP stops reading at the guard, so
   // that nothing a visitor wrote into the lines after it is ever parsed
   // as PHP. Files of earlier versions begin with a line that exits (and
   // leaves what follows to the parser), which is read as a guard too and
   // replaced at the next change.
   function MemberFileGuard()
   {
      return '<?php http_response_code(404); __halt_compiler();';
   }
   // What a guard line is, of this version or an earlier one.
   function MemberGuardPattern()
   {
      return '/^\s*<\?php (http_response_code\(404\); )?(exit; \?>|__halt_compiler\(\);)\s*\z/';
   }
   // The second line of a member file this version wrote: the length and
   // the SHA-256 digest of what follows it. A change is written into the
   // file itself, so that the file stays the one its owner made (his to
   // read and download, with the mode and the group he gave it), and
   // pages read it without a lock, so that no change, however many are
   // written at once, keeps a login waiting: the seal tells a reader that
   // it read the file whole, or while a change was being written, when it
   // reads again. No member line looks like it: none is without "|".
   function MemberFileSeal($body)
   {
      return '#members ' . strlen($body) . ' ' . hash('sha256', $body);
   }
   function MemberSealPattern()
   {
      return '/^#members [0-9]{1,12} [0-9a-f]{64}\s*\z/';
   }
   // How long a request waits for a lock that another account may hold,
   // as long as for the MySQL store's lock: any account that can read a
   // file can lock it, and a request that waited without end would keep
   // its visitor waiting and hold one of the server's few PHP workers.
   function MemberLockSeconds()
   {
      return 3;
   }
   // How long a request waits for a lock that only the pages themselves
   // take (in PHP's own folder, which no other account may open): as long
   // as the site's own requests ahead of it take, within reason.
   function MemberOwnLockSeconds()
   {
      return 30;
   }
   // How long a change of the member file waits for the site's changes
   // ahead of it (the writers' lock in PHP's own folder): a worker that
   // waited longer would be held from every other visitor, static pages
   // included, while a crowd of changes is written one by one. A change
   // that cannot have the lock then is answered "busy" (MemberStoreBusy),
   // written nowhere, and the visitor sends it again.
   function MemberWriterLockSeconds()
   {
      return 2;
   }
   // How many changes of the member file are under way at once (one
   // written, the others waiting for the writers' lock): one more is
   // answered busy at once, before its password is hashed, so that a crowd
   // of changes holds a few of the server's workers and computes a few
   // hashes at a time, never all of them, and the pages and the other
   // visitors keep the rest. Members' changes of their own records (and
   // the owner's) take turns apart from those any visitor may send
   // (sign-ups, recovery requests): a crowd of strangers' sign-ups never
   // makes a member's change busy, and waits before it at most for the
   // few visitors' changes under way.
   function MemberWriterTurns()
   {
      return 8;
   }
   // Takes the lock (LOCK_SH or LOCK_EX) on handle, trying again now and
   // then until the time deadline (microtime(true)); whether it is held.
   function MemberLockUntil($handle, $mode, $deadline)
   {
      for (;;)
      {
         $blocked = 0;
         if (flock($handle, $mode | LOCK_NB, $blocked))
         {
            return true;
         }
         if (!$blocked || microtime(true) >= $deadline)
         {
            return false;
         }
         usleep(random_int(10000, 30000));
      }
   }
   // Tells the owner that the lock of path could not be had in time.
   function MemberLockRefused($path)
   {
      $path = realpath($path) !== false ? realpath($path) : $path;
      error_log('The member database could not be changed: ' . $path . ' stayed locked for ' . MemberLockSeconds() . ' seconds by another account of the server or a page converted into a form by an earlier version (any account that may read a file may lock it: give the member file mode 660 and the web server\'s group, so that only your account and ' . MemberServerUser() . ' may read it). The visitor was asked to try again later.');
   }
   // Locks the member file itself for a change, as the copies of the
   // module of earlier versions (in converted forms' snippets) take it to
   // read and to change it; false when it cannot be had within
   // MemberLockSeconds (the reason goes to the error log), or at once for
   // a page that only mends the file (patient false: the page never waits
   // for a lock another account may hold, and says why itself). A copy of
   // an earlier version puts a new file in its place: a lock that waited
   // on the file that was replaced is taken again on the new one. The lock
   // file of earlier versions, "<file>.lock", is taken as well where it
   // is there (the oldest copies lock only that one), and never made.
   function MemberFileLock($database, $exclusive, $patient = true)
   {
      $mode = $exclusive ? LOCK_EX : LOCK_SH;
      $deadline = microtime(true) + ($patient ? MemberLockSeconds() : 0);
      $earlier = @fopen($database . '.lock', 'r');
      if ($earlier !== false && !MemberLockUntil($earlier, $mode, $deadline))
      {
         fclose($earlier);
         if ($patient)
         {
            MemberLockRefused($database . '.lock');
         }
         return false;
      }
      $handle = false;
      for ($attempt = 0; $attempt < 100; $attempt++)
      {
         $handle = @fopen($database, 'r');
         if ($handle === false)
         {
            error_log('The member database ' . $database . ' could not be opened.');
            break;
         }
         if (!MemberLockUntil($handle, $mode, $deadline))
         {
            if ($patient)
            {
               MemberLockRefused($database);
            }
            break;
         }
         clearstatcache(true, $database);
         $held = fstat($handle);
         $there = @stat($database);
         if ($held !== false && $there !== false && $held['ino'] === $there['ino'] && $held['dev'] === $there['dev'])
         {
            return array($handle, $earlier);
         }
         flock($handle, LOCK_UN);
         fclose($handle);
         $handle = false;
      }
      if ($handle !== false)
      {
         fclose($handle);
      }
      MemberFileUnlock(array(false, $earlier));
      return false;
   }
   function MemberFileUnlock($lock)
   {
      if (is_array($lock))
      {
         foreach ($lock as $handle)
         {
            if (is_resource($handle))
            {
               flock($handle, LOCK_UN);
               fclose($handle);
            }
         }
      }
   }
   // The lines of a member file's text (line ends, empty lines, the guard
   // and the seal dropped) and how it was read: 'sealed' (the seal holds),
   // 'torn' (the seal does not hold: read while a change was written, or a
   // change broke off, or the owner changed a line by hand) or 'plain' (no
   // seal: a file of an earlier version, or one its owner made; or one
   // whose seal holds for its start, and the owner added lines after it).
   // current: whether it begins with this version's guard.
   function MemberFileTextLines($text, &$lines, &$current = null)
   {
      $state = 'plain';
      $body = (string)$text;
      $first = strpos($body, "\n");
      $second = $first === false ? false : strpos($body, "\n", $first + 1);
      if ($second !== false && preg_match('/^#members ([0-9]{1,12}) ([0-9a-f]{64})\r?\z/', substr($body, $first + 1, $second - $first - 1), $seal))
      {
         // A change that makes the file shorter cuts it before it writes,
         // so that a seal holding for the start of a longer file tells of
         // lines added by hand, never of a change being written.
         $sealed = (string)substr($body, $second + 1, (int)$seal[1]);
         $state = strlen($sealed) === (int)$seal[1] && hash_equals($seal[2], hash('sha256', $sealed))
            ? (strlen($body) === $second + 1 + (int)$seal[1] ? 'sealed' : 'plain') : 'torn';
      }
      // Whole-array functions rather than a loop: a file of 10,000 members
      // is read on every login.
      $lines = preg_split('/\r?\n/', $body);
      $current = rtrim($lines[0], "\r") === MemberFileGuard();
      $lines = preg_grep('/\S/', $lines);
      $lines = preg_grep(MemberGuardPattern(), $lines, PREG_GREP_INVERT);
      $lines = array_values(preg_grep(MemberSealPattern(), $lines, PREG_GREP_INVERT));
      return $state;
   }
   // The lines of the member file, read without a lock: a change being
   // written while it is read shows in its seal, and the file is read
   // again; a file without a seal is read twice and taken when both reads
   // agree (the copies of earlier versions put a whole new file in its
   // place). 'ok', 'missing' or 'error'; state: how the file was last read
   // (see MemberFileTextLines). Only a 'sealed' file is whole for certain:
   // one whose seal never held (a change that broke off, or a file an
   // earlier version's copy changed and left the old seal in) and one
   // without a seal (a file the owner or an earlier version made, or one
   // that a change of this version broke off in its first lines) are
   // mended under the writers' lock.
   function MemberFileSnapshot($database, &$lines, &$current = null, &$state = null)
   {
      $lines = array();
      $current = false;
      $state = 'torn';
      for ($attempt = 0; $attempt < 40; $attempt++)
      {
         $text = @file_get_contents($database);
         if ($text === false)
         {
            if (!is_file($database))
            {
               return 'missing';
            }
            error_log('The member database ' . $database . ' could not be read.');
            return 'error';
         }
         $state = MemberFileTextLines($text, $lines, $current);
         if ($state === 'sealed' || ($state === 'plain' && @file_get_contents($database) === $text))
         {
            return 'ok';
         }
         usleep(random_int(1000, 5000));
      }
      return 'ok';
   }
   // The fields of a line, or false for a line that holds no member (fewer
   // than five fields). Only a stray carriage return is dropped: the
   // fields are taken exactly as written, so that " bob" and "bob" are two
   // names, never one.
   function MemberLineFields($line)
   {
      $fields = explode('|', rtrim($line, "\r"));
      return count($fields) < 5 ? false : $fields;
   }
   // The lines in which text occurs.
   function MemberLinesHolding($lines, $text)
   {
      $holding = strlen($text) <= 1000 ? preg_grep('/' . preg_quote($text, '/') . '/', $lines) : false;
      if ($holding === false)
      {
         $holding = array_filter($lines, function ($line) use ($text) {
            return strpos($line, $text) !== false;
         });
      }
      return $holding;
   }
   // Writes text over the file at path, from its start, and cuts it there
   // (a file that gets shorter first, so that no reader meets a whole new
   // seal with bytes of the old file after it); whether it was written
   // whole and flushed to the disk.
   function MemberWriteInPlace($path, $text)
   {
      $handle = @fopen($path, 'r+');
      if ($handle === false)
      {
         return false;
      }
      $held = fstat($handle);
      $done = ($held === false || $held['size'] <= strlen($text) || ftruncate($handle, strlen($text)))
         && fwrite($handle, $text) === strlen($text) && ftruncate($handle, strlen($text)) && fflush($handle);
      if ($done && function_exists('fsync'))
      {
         $done = fsync($handle);
      }
      return fclose($handle) && $done;
   }
   // Writes text as a file of PHP's own at path (mode 600): written beside
   // it, flushed and renamed into its place, the folder flushed after, so
   // that it is whole or not there. The caller holds the lock under which
   // path is written, so that what a write that broke off left beside it
   // (a worker stopped while it wrote) is of no write still going on, and
   // goes: a server whose workers are often stopped keeps no heap of them.
   function MemberWriteWhole($path, $text)
   {
      MemberWholeLeftovers($path);
      $temporary = dirname($path) . '/.' . basename($path) . '.' . bin2hex(random_bytes(8)) . '.php';
      $handle = @fopen($temporary, 'x');
      if ($handle === false)
      {
         return false;
      }
      $done = fwrite($handle, $text) === strlen($text) && fflush($handle);
      if ($done && function_exists('fsync'))
      {
         $done = fsync($handle);
      }
      $done = fclose($handle) && $done && @chmod($temporary, 0600) && @rename($temporary, $path);
      if (!$done)
      {
         @unlink($temporary);
         return false;
      }
      // The new name is on the disk before anything that relies on it
      // (the member file written over, after its copy) is.
      $folder = function_exists('fsync') ? @fopen(dirname($path), 'r') : false;
      if ($folder !== false)
      {
         @fsync($folder);
         fclose($folder);
      }
      return true;
   }
   // Removes what writes of path by MemberWriteWhole that broke off left
   // beside it; the caller holds the lock under which path is written.
   function MemberWholeLeftovers($path)
   {
      $pattern = '/^\.' . preg_quote(basename($path), '/') . '\.[0-9a-f]{16}\.php\z/';
      $names = @scandir(dirname($path));
      foreach (is_array($names) ? preg_grep($pattern, $names) : array() as $name)
      {
         @unlink(dirname($path) . '/' . $name);
      }
   }
   // Writes lines as the whole database, under the writers' lock: the
   // guard line, the seal and CR LF after each line. The text goes first
   // into a copy in PHP's own folder beside the file (private), then over
   // the file itself; a change that breaks off half-way (a full disk, a
   // worker ended) leaves the copy, which mends the file at the next look.
   function MemberFileWrite($database, $lines, $private)
   {
      if (!is_writable($database))
      {
         error_log('The member database ' . $database . ' is not writable for ' . MemberServerUser() . ': give it the web server\'s group and mode 660.');
         return 'error';
      }
      $body = count($lines) > 0 ? implode("\r\n", $lines) . "\r\n" : '';
      $text = MemberFileGuard() . "\r\n" . MemberFileSeal($body) . "\r\n" . $body;
      $copy = $private . '/journal.php';
      if (!MemberWriteWhole($copy, $text))
      {
         error_log('The member database ' . $database . ' was not changed: the copy of the change could not be written to ' . $copy . '.');
         return 'error';
      }
      if (!MemberWriteInPlace($database, $text))
      {
         error_log('The member database ' . $database . ' could not be written; the next change mends it from ' . $copy . '.');
         return 'error';
      }
      @unlink($copy);
      return 'ok';
   }
   // Whether the copy of a change (kept, the whole text a change began to
   // write over the member file) holds rather than the file's text: a copy
   // is left where the change broke off before it was written whole, or
   // after (before the copy was removed). The file holds where the change
   // was written whole, where its seal holds (the change broke off before
   // it wrote anything, and left the file as it was; no file written in
   // part holds a seal), and where it is the copy with lines after it (the
   // owner added them by hand); in every other case (the seal does not
   // hold, or there is none: the change broke off in the file's first
   // lines, or over a file without a seal) the file was written in part,
   // or not at all, and the copy holds. A copy that is not whole holds
   // nothing.
   function MemberFileCopyHolds($text, $kept)
   {
      return MemberFileTextLines($kept, $copied) === 'sealed' && $text !== $kept && MemberFileTextLines($text, $lines) !== 'sealed'
         && strncmp($text, $kept, strlen($kept)) !== 0;
   }
   // Under the writers' lock: the lines of the member file. A file that a
   // change broke off in takes the copy of that change (see
   // MemberFileCopyHolds), which is written over it; a copy beside a file
   // that holds is of a change that was written whole or not at all, and
   // goes, with what writes of copies that broke off left. mended: the
   // file is to be written again (it holds no seal, or it holds the copy's
   // lines that could not be written back).
   function MemberFileLockedLines($database, $private, &$lines, &$current = null, &$mended = null)
   {
      $mended = false;
      $text = @file_get_contents($database);
      if ($text === false)
      {
         $lines = array();
         if (!is_file($database))
         {
            return 'missing';
         }
         error_log('The member database ' . $database . ' could not be read.');
         return 'error';
      }
      $state = MemberFileTextLines($text, $lines, $current);
      $copy = $private . '/journal.php';
      MemberWholeLeftovers($copy);
      if (is_file($copy))
      {
         $kept = @file_get_contents($copy);
         if ($kept === false)
         {
            error_log('The member database ' . $database . ' is read as it stands: the copy of a change ' . $copy . ' could not be read.');
            $mended = $state !== 'sealed';
            return 'ok';
         }
         if (MemberFileCopyHolds($text, $kept))
         {
            $state = MemberFileTextLines($kept, $lines, $current);
            $written = MemberWriteInPlace($database, $kept);
            error_log('The member database ' . $database . ' held a change that broke off half-way; ' . ($written ? 'it was mended from ' : 'it is read from ') . $copy . '.');
            if (!$written)
            {
               $mended = true;
               return 'ok';
            }
         }
         @unlink($copy);
      }
      $mended = $state !== 'sealed';
      return 'ok';
   }
   // The lines a page takes where the member file cannot be mended now
   // (another account holds its lock, or the store cannot be changed):
   // those of the copy of a change that broke off, where it holds (see
   // MemberFileCopyHolds); lines stay as they are otherwise.
   function MemberFileCopyLines($database, &$lines)
   {
      $copy = dirname($database) . '/.' . basename($database) . '.logins/journal.php';
      $kept = is_file($copy) ? @file_get_contents($copy) : false;
      $text = $kept !== false ? @file_get_contents($database) : false;
      if ($text !== false && MemberFileCopyHolds($text, $kept))
      {
         MemberFileTextLines($kept, $lines);
      }
   }
   // Mends the member file for a page that read it and found it not whole
   // for certain (or with the guard of an earlier version), under the
   // writers' lock: it waits for the site's changes being written, and not
   // at all for a lock another account holds on the file. Whether lines
   // are those of the file as mended (or as it is to be, where it could
   // not be written).
   function MemberFileMend($database, &$lines)
   {
      $lock = MemberWriterLock($database, false);
      if ($lock === false)
      {
         return false;
      }
      $status = MemberFileLockedLines($database, $lock['private'], $locked, $current, $mended);
      if ($status === 'ok' && ($mended || !$current))
      {
         MemberFileWrite($database, $locked, $lock['private']);
      }
      MemberWriterUnlock($lock);
      if ($status !== 'ok')
      {
         return false;
      }
      $lines = $locked;
      return true;
   }
   // The folder of its own that a member file (or a one-password page's
   // counters) lies in, looked at once a request: an empty start page,
   // so that no server lists it, and no server rules that neither the
   // site's owner nor PHP wrote (another account, or the PHP of another
   // site that the server runs as the same user, could have Apache show
   // the member file with "php_flag engine off"). The owner's rules are a
   // plain file of one link that PHP's user may not write: a file of the
   // owner's that it may write (the member file, moved or linked there)
   // holds what any site's PHP wrote.
   function MemberOwnFolder($folder)
   {
      static $seen = array();
      if (isset($seen[$folder]))
      {
         return;
      }
      $seen[$folder] = true;
      if (!is_file($folder . '/index.html'))
      {
         $page = @fopen($folder . '/index.html', 'x');
         if ($page !== false)
         {
            fclose($page);
         }
      }
      $owner = @fileowner(__FILE__);
      foreach (array('.htaccess', '.user.ini') as $name)
      {
         $path = $folder . '/' . $name;
         clearstatcache(true, $path);
         $item = @lstat($path);
         if ($item === false || ($item['uid'] === $owner && ($item['mode'] & 0170000) === 0100000 && $item['nlink'] === 1 && !MemberServerMayWrite($item, $path)))
         {
            continue;
         }
         $path = MemberFileName($path);
         $what = $item['uid'] === $owner ? 'a file of the owner of ' . __FILE__ . ' that ' . MemberServerUser() . ' may write, or another name of one (such as the member file, moved or linked there by the PHP of another site that the server runs as ' . MemberServerUser() . '), so no rules of the owner\'s own' : 'server rules that the owner of ' . __FILE__ . ' did not write (another account, or the PHP of another site that the server runs as ' . MemberServerUser() . ')';
         if (@unlink($path))
         {
            error_log('The membership pages removed ' . $path . ', ' . $what . ', which could show the member file to every visitor.');
         }
         else
         {
            error_log('The membership pages cannot remove ' . $path . ', ' . $what . ': remove it, it may show the member file to every visitor.');
         }
      }
   }
   // Whether PHP's user (and so the PHP of every site the server runs as
   // that user), or every account, may write the file at path, whose
   // lstat is info.
   function MemberServerMayWrite($info, $path)
   {
      if (($info['mode'] & 0002) !== 0)
      {
         return true;
      }
      if (!function_exists('posix_getegid'))
      {
         return is_writable($path);
      }
      $groups = function_exists('posix_getgroups') ? posix_getgroups() : array();
      $groups = is_array($groups) ? $groups : array();
      $groups[] = posix_getegid();
      return ($info['mode'] & 0020) !== 0 && in_array($info['gid'], $groups, true);
   }
   // Makes the folder of its own at folder where it is missing and PHP
   // may (beside the pages of an earlier version, which the web server
   // was to write); whether it is there.
   function MemberOwnFolderMade($folder)
   {
      clearstatcache(true, $folder);
      if (!is_dir($folder) && !@mkdir($folder, 0755) && !is_dir($folder))
      {
         error_log('The folder ' . $folder . ' is not there: create it, writable for ' . MemberServerUser() . ' (for instance with the web server\'s group and mode 1775, which is 775 with the sticky bit that keeps the PHP of other sites from moving your files in it), and leave the folder of the pages closed to it.');
         return false;
      }
      MemberOwnFolder($folder);
      return true;
   }
   // The folder ".<name>.logins" beside place (the member file, or the
   // place of a one-password page's counters), which PHP makes for itself,
   // open to its own user only: it holds the counters of failed logins,
   // the store's secret of device cookies, the lock the pages' changes of
   // the member file take and the copy of a change being written. No other
   // account of the host can make it first, link it elsewhere, read, empty
   // or remove what it holds; a folder of that name that is not PHP's own
   // (another account made it first, or a link) is refused, and the login
   // with it. It is never in a folder every account may write without the
   // sticky bit (there any account may move PHP's folder away), such as a
   // folder of mode 777, nor in the system's temporary folder, which every
   // account shares. False when there is no safe place (the reason goes to
   // the error log).
   function MemberPrivateFolder($place)
   {
      $folder = dirname($place) . '/.' . basename($place) . '.logins';
      clearstatcache(true, dirname($place));
      $above = @stat(dirname($place));
      if ($above !== false && ($above['mode'] & 0002) !== 0 && ($above['mode'] & 01000) === 0)
      {
         error_log('The failed logins of ' . $place . ' cannot be counted: the folder ' . dirname($place) . ' is writable for every account of the server, any of which could take them away. Make it writable for ' . MemberServerUser() . ' and no other account (for instance give it the web server\'s group and mode 1775, which is 775 with the sticky bit).');
         return false;
      }
      clearstatcache(true, $folder);
      if (@lstat($folder) === false && !@mkdir($folder, 0700) && @lstat($folder) === false)
      {
         error_log('The failed logins of ' . $place . ' cannot be counted: the folder ' . dirname($place) . ' must be writable for ' . MemberServerUser() . ', the user the web server runs PHP as, which keeps them in a folder of its own there (' . $folder . ').');
         return false;
      }
      clearstatcache(true, $folder);
      $info = @lstat($folder);
      $mine = $info !== false && ($info['mode'] & 0170000) === 0040000 && ($info['mode'] & 0022) === 0 && is_writable($folder);
      if ($mine && function_exists('posix_geteuid'))
      {
         $mine = $info['uid'] === posix_geteuid();
      }
      if (!$mine)
      {
         error_log('The failed logins of ' . $place . ' cannot be counted: ' . $folder . ' is not a folder of ' . MemberServerUser() . '\'s own that no other account may write (another account made it, or it is a link). Remove it: the next login makes it anew.');
         return false;
      }
      // An empty start page, so that a server that lists folders shows
      // nothing of this one.
      if (!is_file($folder . '/index.html'))
      {
         $page = @fopen($folder . '/index.html', 'x');
         if ($page !== false)
         {
            fclose($page);
         }
      }
      return $folder;
   }
   // Where the member file is: in the folder of its own that the page's
   // settings name ('file'). A member file that an earlier version kept
   // where the settings name it ('named', among the pages, whose folder
   // the web server then had to write) moves there at the first look, the
   // folder made where it is missing, with its counters; where the owner
   // made an empty member file of his own there, the members are written
   // into it and the old file goes. Until it can move, the old one is used
   // as before, and the error log says why.
   function MemberFilePlaced($store)
   {
      $file = (string)$store['file'];
      $named = isset($store['named']) && is_string($store['named']) ? $store['named'] : '';
      if ($named === '' || $named === $file)
      {
         return $file;
      }
      clearstatcache(true, $named);
      if (!is_file($named))
      {
         if (is_dir(dirname($file)))
         {
            MemberOwnFolder(dirname($file));
         }
         return $file;
      }
      if (!MemberOwnFolderMade(dirname($file)))
      {
         return $named;
      }
      $moved = false;
      clearstatcache(true, $file);
      if (!file_exists($file))
      {
         $moved = @rename($named, $file);
      }
      else if (MemberFileSnapshot($file, $lines) === 'ok' && count($lines) === 0)
      {
         $placed = $store;
         unset($placed['named']);
         $status = MemberFileChange($placed, function ($lines) use ($named, &$moved) {
            if (count($lines) > 0 || MemberFileSnapshot($named, $earlier) !== 'ok')
            {
               return 'exists';
            }
            $moved = true;
            return $earlier;
         });
         $moved = $moved && $status === 'ok' && @unlink($named);
      }
      else
      {
         error_log('Two member files: ' . $file . ' is used, and ' . $named . ', which an earlier version used, is left as it is: remove it once you have looked at it.');
         return $file;
      }
      if (!$moved)
      {
         error_log('The member file ' . $named . ' could not be moved to ' . $file . ', where the pages keep it: it is used where it is until then.');
         return is_file($file) && !is_file($named) ? $file : $named;
      }
      // The counters of failed logins go with it, and the old folder of
      // the copies of changes.
      $counted = dirname($named) . '/.' . basename($named) . '.logins';
      $counting = dirname($file) . '/.' . basename($file) . '.logins';
      clearstatcache();
      if (is_dir($counted) && !is_link($counted) && !file_exists($counting))
      {
         @rename($counted, $counting);
      }
      error_log('The member file ' . $named . ' was moved to ' . $file . ', into a folder of its own: the folder ' . dirname($named) . ' need no longer be writable for ' . MemberServerUser() . '.');
      return $file;
   }
   // The lines of the member file, read without waiting for any change.
   // A file that is not whole for certain (its seal does not hold, or it
   // has none) is mended under the writers' lock, and so is a file that
   // begins with the guard of an earlier version, which gets this
   // version's at once: the older guard leaves the lines after it to PHP's
   // parser, and a visitor's text among them makes the file a parse error
   // that the server shows with its path. Where it cannot be mended now
   // (another account holds its lock, or the store cannot be changed), the
   // copy of a change that broke off is read in its place where it holds,
   // and the file as it stands otherwise.
   function MemberFileRead($store, &$lines)
   {
      $lines = array();
      $database = MemberFilePlaced($store);
      $placed = array('file' => $database) + $store;
      unset($placed['named']);
      $status = MemberFileSnapshot($database, $lines, $current, $state);
      if ($status === 'ok' && ($state !== 'sealed' || !$current)
         && !(MemberStoreWritable($placed) && MemberFileMend($database, $lines)))
      {
         MemberFileCopyLines($database, $lines);
      }
      return $status;
   }
   // Every record of the file; missing: no file.
   function MemberFileRecords($store, &$records)
   {
      $records = array();
      $extras = MemberExtraCount($store);
      $status = MemberFileRead($store, $lines);
      if ($status !== 'ok')
      {
         return $status;
      }
      foreach ($lines as $line)
      {
         $fields = MemberLineFields($line);
         if ($fields !== false)
         {
            $records[] = MemberRecordFromFields($fields, $extras);
         }
      }
      return 'ok';
   }
   // Who the web server runs PHP as: the one the database's folder must be
   // writable for.
   function MemberServerUser()
   {
      if (function_exists('posix_geteuid') && function_exists('posix_getpwuid'))
      {
         $user = posix_getpwuid(posix_geteuid());
         if (is_array($user) && isset($user['name']))
         {
            return $user['name'];
         }
      }
      return 'the web server';
   }
   // Whether the store can take a change: a member file is changed in
   // place, under a lock in PHP's own folder beside it.
   function MemberStoreWritable($store)
   {
      if (!MemberIsFile($store))
      {
         return true;
      }
      $file = realpath(MemberFilePlaced($store));
      return $file !== false && is_writable($file) && MemberPrivateFolder($file) !== false;
   }
   // Takes what a change of the member file holds while it is written: a
   // lock in PHP's own folder beside the file, which no other account can
   // take, so that a change waits for the site's other changes ahead of it
   // (MemberWriterLockSeconds at most: busy then tells that they took
   // longer), then the file itself (see MemberFileLock), for which a lock
   // of another account is waited for MemberLockSeconds at most (patient
   // false: not at all, for a page that only mends the file). The locks,
   // or false (the reason goes to the error log).
   function MemberWriterLock($database, $patient = true, &$busy = null)
   {
      $busy = false;
      $private = MemberPrivateFolder($database);
      if ($private === false)
      {
         return false;
      }
      $path = $private . '/lock.php';
      $own = @fopen($path, 'c+');
      if ($own === false || !MemberLockUntil($own, LOCK_EX, microtime(true) + MemberWriterLockSeconds()))
      {
         if ($own !== false)
         {
            fclose($own);
            $busy = true;
         }
         error_log('The member database ' . $database . ' could not be changed: ' . ($own === false ? $path . ' could not be opened.' : 'the changes ahead of this one took longer than ' . MemberWriterLockSeconds() . ' seconds; the visitor was asked to send it again.'));
         return false;
      }
      // The lock file answers "not found" as every file here does; one
      // that a stopped worker left empty or cut is written again.
      if (stream_get_contents($own) !== MemberFileGuard())
      {
         ftruncate($own, 0);
         rewind($own);
         fwrite($own, MemberFileGuard());
         fflush($own);
      }
      $file = MemberFileLock($database, true, $patient);
      if ($file === false && !$patient)
      {
         error_log('The member database ' . $database . ' is not whole and cannot be mended now: another account of the server or a page converted into a form by an earlier version holds its lock. Pages read it from the copy of the change that broke off, where there is one, until a page can mend it.');
      }
      if ($file === false)
      {
         flock($own, LOCK_UN);
         fclose($own);
         return false;
      }
      return array('own' => $own, 'file' => $file, 'private' => $private);
   }
   function MemberWriterUnlock($lock)
   {
      MemberFileUnlock($lock['file']);
      flock($lock['own'], LOCK_UN);
      fclose($lock['own']);
   }
   // The turns this request holds among the changes under way, by member
   // file.
   function &MemberTurnsHeld()
   {
      static $held = array();
      return $held;
   }
   // Takes a turn among the changes of the member file database under way
   // (see MemberWriterTurns) for this request, held until its change is
   // written or the request ends: 'ok', or 'busy' where as many changes
   // are under way already. A turn is a lock of one of a few files in
   // PHP's own folder beside the member file, taken without waiting; where
   // that folder cannot be had the change says why itself ('ok'). pool is
   // 'member' (a member's change of his own record, the owner's) or
   // 'visitor' (what any visitor may ask for).
   function MemberWriterTurn($database, $pool = 'member')
   {
      $held = &MemberTurnsHeld();
      if (isset($held[$database]))
      {
         return 'ok';
      }
      $private = MemberPrivateFolder($database);
      if ($private === false)
      {
         return 'ok';
      }
      for ($turn = 0; $turn < MemberWriterTurns(); $turn++)
      {
         $handle = @fopen($private . '/' . ($pool === 'visitor' ? 'visitor-' : '') . 'turn-' . $turn . '.php', 'c+');
         if ($handle === false)
         {
            return 'ok';
         }
         if (flock($handle, LOCK_EX | LOCK_NB))
         {
            // Each file here answers "not found".
            if (stream_get_contents($handle) !== MemberFileGuard())
            {
               ftruncate($handle, 0);
               rewind($handle);
               fwrite($handle, MemberFileGuard());
               fflush($handle);
            }
            $held[$database] = $handle;
            return 'ok';
         }
         fclose($handle);
      }
      return 'busy';
   }
   function MemberWriterTurnEnd($database)
   {
      $held = &MemberTurnsHeld();
      if (isset($held[$database]))
      {
         flock($held[$database], LOCK_UN);
         fclose($held[$database]);
         unset($held[$database]);
      }
   }
   // For a page, before it hashes a password for a change of store: the
   // request's turn among the changes of its member file of pool (see
   // MemberWriterTurn; 'ok' for a MySQL store, or where there is no file),
   // or 'busy' (nothing is counted, hashed or written then: the visitor
   // sends it again).
   function MemberChangeTurn($store, $pool = 'member')
   {
      if (!MemberIsFile($store))
      {
         return 'ok';
      }
      $database = MemberFilePlaced($store);
      return is_file($database) ? MemberWriterTurn($database, $pool) : 'ok';
   }
   // Changes the database under the writers' lock: change gets the
   // records' lines and returns the new lines, or a result text to stop
   // with; 'busy' where as many changes are under way already (see
   // MemberWriterTurns) or the site's changes ahead of this one held the
   // lock longer than MemberWriterLockSeconds (nothing is written).
   function MemberFileChange($store, $change)
   {
      $database = MemberFilePlaced($store);
      // No lock file is made beside a database that is not there.
      if (!is_file($database))
      {
         error_log('The member database ' . $database . ' is not there: upload it with the site.');
         return 'missing';
      }
      $placed = array('file' => $database) + $store;
      unset($placed['named']);
      if (!MemberStoreWritable($placed))
      {
         $file = realpath($database);
         $file = $file !== false ? $file : $database;
         error_log('The member database ' . $file . ' cannot be changed: the file and its folder ' . dirname($file) . ' must be writable for ' . MemberServerUser() . ', the user the web server runs PHP as (for instance the file with the web server\'s group and mode 660, its folder with mode 1775, which is 775 with the sticky bit).');
         return 'error';
      }
      if (MemberWriterTurn($database) === 'busy')
      {
         return 'busy';
      }
      $lock = MemberWriterLock($database, true, $busy);
      if ($lock === false)
      {
         MemberWriterTurnEnd($database);
         return $busy ? 'busy' : 'error';
      }
      $status = MemberFileLockedLines($database, $lock['private'], $lines);
      if ($status === 'ok')
      {
         $lines = $change($lines);
         $status = is_array($lines) ? MemberFileWrite($database, $lines, $lock['private']) : $lines;
      }
      MemberWriterUnlock($lock);
      MemberWriterTurnEnd($database);
      return $status;
   }

   // ---- MySQL ---------------------------------------------------------------

   // The table name backquoted, or '' for a name that is not letters,
   // digits and "_".
   function MemberTableName($name)
   {
      return is_string($name) && preg_match('/^[A-Za-z0-9_]+\z/', $name) ? '`' . $name . '`' : '';
   }
   function MemberColumns($store)
   {
      $columns = array('username', 'password', 'email', 'fullname', 'active', 'code');
      for ($i = 1; $i <= MemberExtraCount($store); $i++)
      {
         $columns[] = 'extra' . $i;
      }
      return $columns;
   }
   // The connections a request keeps open while it holds places of
   // guesses on them (see MemberPlaceTake): the key of their server and
   // account (MemberConnectionKey) => array('db' => the connection,
   // 'places' => how many places it holds).
   function &MemberHeldConnections()
   {
      static $held = array();
      return $held;
   }
   function MemberConnectionKey($store)
   {
      return hash('sha256', json_encode(array((string)$store['server'], (string)$store['username'], (string)$store['password'], (string)$store['database'])));
   }
   // Closes a kept connection; the places it held are given up with it.
   function MemberConnectionDrop($key)
   {
      $held = &MemberHeldConnections();
      if (isset($held[$key]))
      {
         try
         {
            mysqli_close($held[$key]['db']);
         }
         catch (Throwable $ignored)
         {
         }
         unset($held[$key]);
      }
   }
   // Runs work($db, $table) on a connection; work's result, or 'error' when
   // the database fails (the details go to the error log). A connection
   // that the request keeps (see MemberHeldConnections) is used again;
   // keep: the connection is kept after work succeeded, for a place that
   // work took on it.
   function MemberDatabase($store, $work, $keep = false)
   {
      $table = MemberTableName(isset($store['table']) ? $store['table'] : '');
      if ($table === '')
      {
         error_log('The member table name may hold only letters, digits and "_".');
         return 'error';
      }
      $key = MemberConnectionKey($store);
      $held = &MemberHeldConnections();
      if (isset($held[$key]))
      {
         try
         {
            $result = $work($held[$key]['db'], $table);
            if ($keep && $result === 'ok')
            {
               $held[$key]['places']++;
            }
            return $result;
         }
         catch (Throwable $error)
         {
            error_log('The member database failed: ' . $error->getMessage());
            MemberConnectionDrop($key);
            return 'error';
         }
      }
      if (!function_exists('mysqli_connect'))
      {
         error_log('The member database needs the mysqli extension of PHP.');
         return 'error';
      }
      $server = (string)$store['server'];
      $port = 3306;
      if (preg_match('/^(\[[^\]]*\]|[^:]*):([0-9]{1,5})\z/', $server, $parts))
      {
         $server = trim($parts[1], '[]');
         $port = (int)$parts[2];
      }
      $db = false;
      try
      {
         mysqli_report(MYSQLI_REPORT_ERROR | MYSQLI_REPORT_STRICT);
         $db = mysqli_connect($server, (string)$store['username'], (string)$store['password'], (string)$store['database'], $port);
         mysqli_set_charset($db, 'utf8mb4');
         // A table that another connection holds (LOCK TABLES, a long
         // transaction of another account) refuses the request after a few
         // seconds, rather than keeping its visitor and its worker waiting
         // for as long as the server's default, a year.
         mysqli_query($db, 'SET SESSION lock_wait_timeout = ' . MemberLockSeconds() . ', innodb_lock_wait_timeout = ' . MemberLockSeconds());
         $result = $work($db, $table);
         if ($keep && $result === 'ok')
         {
            $held[$key] = array('db' => $db, 'places' => 1);
            return $result;
         }
         mysqli_close($db);
         return $result;
      }
      catch (Throwable $error)
      {
         error_log('The member database failed: ' . $error->getMessage());
         if ($db instanceof mysqli)
         {
            try
            {
               mysqli_close($db);
            }
            catch (Throwable $ignored)
            {
            }
         }
         return 'error';
      }
   }
   // Runs a prepared statement with the texts values bound; its result set
   // (for a SELECT) or true.
   function MemberStatement($db, $sql, $values)
   {
      $statement = mysqli_prepare($db, $sql);
      if (count($values) > 0)
      {
         $bound = array_values($values);
         mysqli_stmt_bind_param($statement, str_repeat('s', count($bound)), ...$bound);
      }
      mysqli_stmt_execute($statement);
      $result = mysqli_stmt_get_result($statement);
      $answer = $result === false ? mysqli_stmt_affected_rows($statement) : $result;
      mysqli_stmt_close($statement);
      return $answer;
   }
   function MemberRowRecord($store, $row)
   {
      $fields = array();
      foreach (MemberColumns($store) as $column)
      {
         $fields[] = isset($row[$column]) ? (string)$row[$column] : '';
      }
      $record = MemberRecordFromFields($fields, MemberExtraCount($store));
      $record['active'] = (int)$record['active'] === 0 ? '0' : '1';
      return $record;
   }

   // ---- Operations on either store -------------------------------------------

   function MemberIsFile($store)
   {
      return !isset($store['type']) || $store['type'] !== 'mysql';
   }
   // Every record whose field ('username' or 'email') is value, in the
   // store's order.
   function MemberFindAll($store, $field, $value, &$found)
   {
      $found = array();
      if ($field !== 'username' && $field !== 'email')
      {
         return 'error';
      }
      if (MemberIsFile($store))
      {
         $status = MemberFileRead($store, $lines);
         // Only the lines that hold the value at all are taken apart.
         $index = $field === 'username' ? 0 : 2;
         foreach ($value === '' ? $lines : MemberLinesHolding($lines, $value) as $line)
         {
            $fields = MemberLineFields($line);
            if ($fields !== false && $fields[$index] === $value)
            {
               $found[] = MemberRecordFromFields($fields, MemberExtraCount($store));
            }
         }
         return $status === 'ok' ? (count($found) > 0 ? 'ok' : 'notfound') : $status;
      }
      $rows = array();
      $status = MemberDatabase($store, function ($db, $table) use ($store, $field, $value, &$rows) {
         $result = MemberStatement($db, 'SELECT ' . implode(', ', MemberColumns($store)) . ' FROM ' . $table . ' WHERE ' . $field . ' = ?', array($value));
         while ($row = mysqli_fetch_assoc($result))
         {
            // The column's collation may take "BOB" or "bob " for "bob": a
            // name is the same text or another name, as in the flat file.
            $record = MemberRowRecord($store, $row);
            if ($record[$field] === $value)
            {
               $rows[] = $record;
            }
         }
         return 'ok';
      });
      $found = $rows;
      return $status === 'ok' ? (count($found) > 0 ? 'ok' : 'notfound') : $status;
   }
   // The member named username: the last such line of the file, the first
   // row of the table.
   function MemberFind($store, $username, &$record)
   {
      $record = null;
      $status = MemberFindAll($store, 'username', $username, $found);
      if ($status === 'ok')
      {
         $record = MemberIsFile($store) ? $found[count($found) - 1] : $found[0];
      }
      return $status;
   }
   function MemberList($store, &$records)
   {
      $records = array();
      if (MemberIsFile($store))
      {
         return MemberFileRecords($store, $records);
      }
      $rows = array();
      $status = MemberDatabase($store, function ($db, $table) use ($store, &$rows) {
         $result = MemberStatement($db, 'SELECT ' . implode(', ', MemberColumns($store)) . ' FROM ' . $table, array());
         while ($row = mysqli_fetch_assoc($result))
         {
            $rows[] = MemberRowRecord($store, $row);
         }
         return 'ok';
      });
      $records = $rows;
      return $status;
   }
   // Adds a member unless the user name is taken: 'ok', 'exists', 'missing'
   // or 'error'.
   function MemberAdd($store, $record)
   {
      $record = MemberCompleteRecord($record, MemberExtraCount($store));
      if ($record['username'] === '')
      {
         return 'error';
      }
      if (MemberIsFile($store))
      {
         $record['username'] = MemberFieldText($record['username']);
         return MemberFileChange($store, function ($lines) use ($record) {
            foreach (MemberLinesHolding($lines, $record['username'] . '|') as $line)
            {
               $fields = MemberLineFields($line);
               if ($fields !== false && $fields[0] === $record['username'])
               {
                  return 'exists';
               }
            }
            $lines[] = MemberRecordLine($record);
            return $lines;
         });
      }
      $added = MemberDatabase($store, function ($db, $table) use ($store, $record) {
         $taken = MemberStatement($db, 'SELECT username FROM ' . $table . ' WHERE username = ?', array($record['username']));
         if (mysqli_fetch_row($taken))
         {
            return 'exists';
         }
         $values = array($record['username'], $record['password'], $record['email'], $record['fullname'], $record['active'] === '0' ? '0' : '1', $record['code']);
         foreach ($record['extra'] as $value)
         {
            $values[] = $value;
         }
         $columns = MemberColumns($store);
         try
         {
            MemberStatement($db, 'INSERT INTO ' . $table . ' (' . implode(', ', $columns) . ') VALUES (' . implode(', ', array_fill(0, count($columns), '?')) . ')', $values);
         }
         catch (mysqli_sql_exception $error)
         {
            // Another sign-up took the name in the meantime (a unique key).
            if ($error->getCode() == 1062)
            {
               return 'exists';
            }
            throw $error;
         }
         return 'ok';
      });
      // The first sign-up sets up the failed logins' table beside the
      // members'.
      if ($added === 'ok')
      {
         MemberCounterTableMake($store);
      }
      return $added;
   }
   // Sets the fields of changes ('password', 'email', 'fullname', 'active',
   // 'code', 'username', 'extra' => array) in every record whose field
   // ('username' or 'email') is value; count tells how many changed. Where
   // every such record holds the changes already, nothing is written: 'ok'
   // with count 0.
   function MemberUpdate($store, $field, $value, $changes, &$count = null)
   {
      $count = 0;
      if ($field !== 'username' && $field !== 'email')
      {
         return 'error';
      }
      $extras = MemberExtraCount($store);
      if (MemberIsFile($store))
      {
         $found = 0;
         $changed = 0;
         $status = MemberFileChange($store, function ($lines) use ($field, $value, $changes, $extras, &$found, &$changed) {
            $index = $field === 'username' ? 0 : 2;
            // A new user name must not be another member's.
            if (isset($changes['username']))
            {
               $renamed = MemberFieldText($changes['username']);
               foreach (MemberLinesHolding($lines, $renamed . '|') as $line)
               {
                  $fields = MemberLineFields($line);
                  if ($fields !== false && $fields[0] === $renamed && $fields[$index] !== $value)
                  {
                     return 'exists';
                  }
               }
            }
            foreach ($lines as $number => $line)
            {
               $fields = MemberLineFields($line);
               if ($fields === false || $fields[$index] !== $value)
               {
                  continue;
               }
               $record = MemberRecordFromFields($fields, $extras);
               // Fields beyond the known ones stay as they are.
               $beyond = array_slice($fields, 6 + $extras);
               foreach ($changes as $key => $new)
               {
                  if ($key === 'extra')
                  {
                     foreach ($new as $i => $text)
                     {
                        if ($i >= 0 && $i < $extras)
                        {
                           $record['extra'][$i] = (string)$text;
                        }
                     }
                  }
                  else if (array_key_exists($key, $record))
                  {
                     $record[$key] = (string)$new;
                  }
               }
               $found++;
               // A record that reads as it did stays as it was written.
               if (MemberRecordLine($record) !== MemberRecordLine(MemberRecordFromFields($fields, $extras)))
               {
                  $lines[$number] = MemberRecordLine($record) . (count($beyond) > 0 ? '|' . implode('|', $beyond) : '');
                  $changed++;
               }
            }
            return $found === 0 ? 'notfound' : ($changed > 0 ? $lines : 'ok');
         });
         $count = $status === 'ok' ? $changed : 0;
         return $status;
      }
      $affected = 0;
      $status = MemberDatabase($store, function ($db, $table) use ($store, $field, $value, $changes, $extras, &$affected) {
         $sets = array();
         $values = array();
         foreach ($changes as $key => $new)
         {
            if ($key === 'extra')
            {
               foreach ($new as $i => $text)
               {
                  if ($i >= 0 && $i < $extras)
                  {
                     $sets[] = 'extra' . ($i + 1) . ' = ?';
                     $values[] = (string)$text;
                  }
               }
            }
            else if (in_array($key, array('username', 'password', 'email', 'fullname', 'active', 'code'), true))
            {
               $sets[] = $key . ' = ?';
               $values[] = $key === 'active' ? ((string)$new === '0' ? '0' : '1') : (string)$new;
            }
         }
         $found = MemberStatement($db, 'SELECT COUNT(*) FROM ' . $table . ' WHERE ' . $field . ' = ?', array($value));
         $row = mysqli_fetch_row($found);
         if (!$row || (int)$row[0] === 0)
         {
            return 'notfound';
         }
         if (isset($changes['username']))
         {
            $taken = MemberStatement($db, 'SELECT username FROM ' . $table . ' WHERE username = ? AND ' . $field . ' <> ?', array((string)$changes['username'], $value));
            while ($row = mysqli_fetch_row($taken))
            {
               if ($row[0] === (string)$changes['username'])
               {
                  return 'exists';
               }
            }
         }
         if (count($sets) > 0)
         {
            $values[] = $value;
            try
            {
               // The rows changed: those that held every value already
               // are left alone by the server.
               $affected = (int)MemberStatement($db, 'UPDATE ' . $table . ' SET ' . implode(', ', $sets) . ' WHERE ' . $field . ' = ?', $values);
            }
            catch (mysqli_sql_exception $error)
            {
               if ($error->getCode() == 1062)
               {
                  return 'exists';
               }
               throw $error;
            }
         }
         return 'ok';
      });
      $count = $status === 'ok' ? $affected : 0;
      return $status;
   }
   // Removes every record of the member named username.
   function MemberDelete($store, $username)
   {
      if (MemberIsFile($store))
      {
         return MemberFileChange($store, function ($lines) use ($username) {
            $kept = array();
            foreach ($lines as $line)
            {
               $fields = MemberLineFields($line);
               if ($fields === false || $fields[0] !== $username)
               {
                  $kept[] = $line;
               }
            }
            return count($kept) < count($lines) ? $kept : 'notfound';
         });
      }
      return MemberDatabase($store, function ($db, $table) use ($username) {
         $removed = MemberStatement($db, 'DELETE FROM ' . $table . ' WHERE username = ?', array($username));
         return $removed > 0 ? 'ok' : 'notfound';
      });
   }
   // Whether username and password name an active member: 'ok' (fullname
   // then holds the member's full name), 'failed' or 'error'; member tells
   // whether the name is a member's at all. An old digest that matches is
   // replaced by a new hash.
   function MemberAuthenticate($store, $username, $password, &$fullname, &$member = null)
   {
      $fullname = '';
      $member = false;
      if ($username === '' || $password === '')
      {
         return 'failed';
      }
      $status = MemberFindAll($store, 'username', $username, $found);
      $member = count($found) > 0;
      if ($status === 'error')
      {
         return 'error';
      }
      $admitted = false;
      $upgrade = false;
      foreach ($found as $record)
      {
         $old = false;
         if (MemberPasswordMatches($password, $record['password'], $old) && MemberIsActive($record))
         {
            $admitted = true;
            $upgrade = $upgrade || $old;
            $fullname = $record['fullname'];
            if (!MemberIsFile($store))
            {
               break;
            }
         }
      }
      if (!$admitted)
      {
         // As long as a right password takes, so that the answer's time
         // does not tell which names are members.
         if (count($found) === 0)
         {
            password_verify($password, '$2y$10$' . str_repeat('a', 53));
         }
         return 'failed';
      }
      if ($upgrade && MemberUpdate($store, 'username', $username, array('password' => MemberHashPassword($password))) !== 'ok')
      {
         error_log('The member password of an old record could not be replaced by a new hash.');
      }
      return 'ok';
   }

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
   // moved on by its timeout.
   function MemberSessionLapsed()
   {
      if (isset($_SESSION['expires_by']))
      {
         $timeout = isset($_SESSION['expires_timeout']) && is_int($_SESSION['expires_timeout']) ? $_SESSION['expires_timeout'] : 0;
         if (!is_int($_SESSION['expires_by']) || time() > $_SESSION['expires_by'])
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

   // ---- Failed logins ---------------------------------------------------------

   // The time the counters of failed logins go by: the time the request
   // came in, one time for every look at the counters the request makes.
   function MemberNow()
   {
      return isset($_SERVER['REQUEST_TIME']) && is_int($_SERVER['REQUEST_TIME']) ? $_SERVER['REQUEST_TIME'] : time();
   }
   // The limits of guessing, the store's 'logins' (the defaults where it
   // has none): after 'failures' wrong passwords for one account from
   // browsers that never logged in to it (four times as many from one
   // client address), or from one browser that did, within 'window'
   // seconds, those browsers (or that address, or that browser) are
   // refused until 'window' seconds after the last failure; each failure
   // waits 'delay' milliseconds, doubled with every further failure, up to
   // four seconds.
   function MemberLoginLimits($limits)
   {
      $value = function ($key, $default, $least, $most) use ($limits) {
         $number = is_array($limits) && isset($limits[$key]) && is_numeric($limits[$key]) ? (int)$limits[$key] : $default;
         return max($least, min($number, $most));
      };
      return array('failures' => $value('failures', 5, 1, 1000), 'window' => $value('window', 900, 1, 2592000),
         'delay' => $value('delay', 250, 0, 4000));
   }
   // How many sign-ups one address may make within how many seconds, as a
   // form takes posts: each rewrites the whole member file.
   function MemberSignupLimits()
   {
      return array('signups' => 10, 'window' => 3600);
   }
   // How long a counter is kept after its last change: the longest window
   // any of them goes by.
   function MemberCounterHorizon($store)
   {
      $limits = MemberLoginLimits(isset($store['logins']) ? $store['logins'] : null);
      $signups = MemberSignupLimits();
      return max($limits['window'], $signups['window']);
   }
   // The counters' keys of a guess on account in scope: the account's
   // failures from browsers it does not know, the client address's, and
   // (for nonce, the device cookie of a browser that logged in to the
   // account) that browser's; each as a digest, so that the counters hold
   // no name, no address and no cookie.
   function MemberLoginKeys($scope, $account, $nonce = '')
   {
      $client = isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
      $keys = array('account' => hash('sha256', $scope . "\0account\0" . $account), 'client' => hash('sha256', $scope . "\0client\0" . $client));
      if ($nonce !== '')
      {
         $keys['device'] = hash('sha256', $scope . "\0device\0" . $account . "\0" . $nonce);
      }
      return $keys;
   }
   // The key of the guesses of key being judged at this moment: it
   // begins as key does, so that both are kept in one shard (see
   // MemberCountsInFiles).
   function MemberPendingKey($key)
   {
      return substr($key, 0, 32) . substr(hash('sha256', $key . "\0pending"), 0, 32);
   }
   // Where the counters of a store are kept: beside the member file, or
   // for a one-password page in the folder of its own beside the page
   // ('file'), where those an earlier version kept beside the page itself
   // ('earlier') move.
   function MemberCounterPlace($store)
   {
      if (!isset($store['earlier']))
      {
         $file = MemberFilePlaced($store);
         return realpath($file) !== false ? realpath($file) : $file;
      }
      $place = (string)$store['file'];
      if (!MemberOwnFolderMade(dirname($place)))
      {
         return $place;
      }
      $earlier = (string)$store['earlier'];
      $counted = dirname($earlier) . '/.' . basename($earlier) . '.logins';
      $counting = dirname($place) . '/.' . basename($place) . '.logins';
      clearstatcache();
      if (is_dir($counted) && !is_link($counted) && !file_exists($counting) && @rename($counted, $counting))
      {
         error_log('The failed passwords of ' . $earlier . ' were moved to ' . $counting . ', into a folder of its own: the folder ' . dirname($earlier) . ' need no longer be writable for ' . MemberServerUser() . '.');
      }
      return $place;
   }
   // Opens and locks (LOCK_EX) the file of PHP's own at path, made where
   // it is missing, waiting seconds at most: a file that is written whole
   // into its place (MemberWriteWhole) under its own lock, so that a lock
   // that waited on the file that was replaced is taken again on the one
   // in its place. The handle, 'locked' (not had in time) or false.
   function MemberOwnFileLock($path, $seconds)
   {
      $deadline = microtime(true) + $seconds;
      for ($attempt = 0; $attempt < 100; $attempt++)
      {
         $handle = @fopen($path, 'c+');
         if ($handle === false)
         {
            return false;
         }
         if (!MemberLockUntil($handle, LOCK_EX, $deadline))
         {
            fclose($handle);
            return 'locked';
         }
         clearstatcache(true, $path);
         $held = fstat($handle);
         $there = @lstat($path);
         if ($held !== false && $there !== false && $held['ino'] === $there['ino'] && $held['dev'] === $there['dev'])
         {
            return $handle;
         }
         flock($handle, LOCK_UN);
         fclose($handle);
      }
      return false;
   }
   // How the counts of a flat-file store are kept, in PHP's own folder
   // beside the member file (see MemberPrivateFolder): in 256 small files
   // (shards: counts/00.php to counts/ff.php), each under its own lock, a
   // count's file chosen by an HMAC of its key (of the key's first 32
   // letters, which a count shares with the places of its guesses being
   // judged, see MemberPendingKey) with the store's secret, so that nobody
   // who lacks the secret can choose the file his guesses go to. A file
   // holds at most MemberCountRoom() counts that protect no member (of
   // names that are no members, of addresses, of sign-ups): when a change
   // brings more, the oldest of them go. Counts that protect a member
   // (marked by the change that writes them) go only when they expire:
   // there are at most as many as there are members. The counts of
   // browsers that logged in before (devices/, the shard chosen by an HMAC
   // of the account) are reached only with a cookie that the secret
   // signed, never by a stranger's guess; each account keeps at most
   // MemberDeviceRoom() of them, its oldest going. A request therefore
   // reads and writes a few files of a few kilobytes, however many names
   // and addresses strangers have used.
   function MemberCountRoom()
   {
      return 128;
   }
   function MemberDeviceRoom()
   {
      return 16;
   }
   // How long a guess holds its place among the guesses being judged, at
   // most; a place whose worker was stopped before its verdict is gone at
   // once (see MemberPlaceTake).
   function MemberPlaceSeconds()
   {
      return 60;
   }
   // The single file of counts that earlier versions kept, up to which
   // size its counts are carried over into the files of counts.
   function MemberEarlierCountsBytes()
   {
      return 262144;
   }
   // The folder name inside PHP's own folder (see MemberPrivateFolder),
   // made where it is missing, with an empty start page; false when it is
   // not a folder (the reason goes to the error log).
   function MemberCountsShelf($folder, $name)
   {
      $shelf = $folder . '/' . $name;
      clearstatcache(true, $shelf);
      if (@lstat($shelf) === false)
      {
         @mkdir($shelf, 0700);
         clearstatcache(true, $shelf);
      }
      $info = @lstat($shelf);
      if ($info === false || ($info['mode'] & 0170000) !== 0040000)
      {
         error_log('The failed logins cannot be counted in ' . $shelf . ': it is not a folder (remove it, the next login makes it anew).');
         return false;
      }
      if (!is_file($shelf . '/index.html'))
      {
         $page = @fopen($shelf . '/index.html', 'x');
         if ($page !== false)
         {
            fclose($page);
         }
      }
      return $shelf;
   }
   // PHP's own folder of a flat-file store's counts, false when there is
   // no safe place for them (the reason goes to the error log). The single
   // file of counts of earlier versions there goes at the first look.
   function MemberCountsFolder($store)
   {
      $folder = MemberPrivateFolder(MemberCounterPlace($store));
      if ($folder !== false)
      {
         MemberEarlierCounts($folder, $store);
      }
      return $folder;
   }
   // The file "counters.php" of earlier versions, which held every count
   // of the store: a small one has its counts carried over into the files
   // of counts (all but those of the last minute, among which the places
   // of guesses being judged cannot be told from counts) and goes; a
   // bigger one, which a request could not read without costing every
   // login, goes unread. Either way the error log says so.
   function MemberEarlierCounts($folder, $store)
   {
      static $seen = array();
      $path = $folder . '/counters.php';
      if (isset($seen[$path]))
      {
         return;
      }
      $seen[$path] = true;
      clearstatcache(true, $path);
      $info = @lstat($path);
      if ($info === false)
      {
         return;
      }
      $size = (int)$info['size'];
      $entries = null;
      if (($info['mode'] & 0170000) === 0100000 && $size <= MemberEarlierCountsBytes())
      {
         $text = (string)@file_get_contents($path);
         $first = strpos($text, "\n");
         $entries = $first === false ? null : json_decode(substr($text, $first + 1), true);
      }
      $carried = array();
      if (is_array($entries))
      {
         $now = MemberNow();
         $horizon = MemberCounterHorizon($store);
         foreach ($entries as $key => $entry)
         {
            if (is_string($key) && preg_match('/^[0-9a-f]{64}\z/', $key) && is_array($entry) && isset($entry['failures']) && isset($entry['last'])
               && is_int($entry['failures']) && is_int($entry['last']) && $entry['failures'] > 0 && $now - $entry['last'] > MemberPlaceSeconds()
               && $now - $entry['last'] <= $horizon)
            {
               $carried[$key] = array('failures' => $entry['failures'], 'last' => $entry['last']);
            }
         }
      }
      if (count($carried) > 0 && !MemberCounters($store, array_keys($carried), function ($mine) use ($carried) {
         $changes = array();
         foreach ($carried as $key => $entry)
         {
            if (!isset($mine[$key]) || $mine[$key]['failures'] < $entry['failures'])
            {
               $changes[$key] = $entry;
            }
         }
         return $changes;
      }))
      {
         // Carried over at a later look.
         unset($seen[$path]);
         return;
      }
      if (@unlink($path))
      {
         error_log(is_array($entries) ? 'The failed logins that an earlier version counted in ' . $path . ' were carried over into ' . $folder . '/counts, ' . count($carried) . ' of them (those of the last minute start again from none).'
            : 'The failed logins that an earlier version counted in ' . $path . ' (' . $size . ' bytes) were removed unread, as too many for a login to read: the counts start again from none.');
      }
   }
   // The secret of a flat-file store (the device cookies' key, and the
   // key that chooses each count's file), in PHP's own folder beside the
   // counts: 32 random bytes, made at the first look, once (written beside
   // and linked into its place, so that of two requests at once both take
   // the one that was there first). '' when it cannot be had (the reason
   // goes to the error log).
   function MemberCounterSecretFile($folder)
   {
      $path = $folder . '/secret.php';
      $pattern = '/^' . preg_quote(MemberFileGuard(), '/') . '\r\n([0-9a-f]{64})\z/';
      $read = function () use ($path, $pattern) {
         clearstatcache(true, $path);
         return is_file($path) && !is_link($path) && preg_match($pattern, (string)@file_get_contents($path), $found) ? hex2bin($found[1]) : '';
      };
      $secret = $read();
      if ($secret === '' && !is_link($path))
      {
         // What a worker stopped while it made the secret left beside it
         // (not what one making it now writes).
         foreach ((array)glob(dirname($path) . '/.' . basename($path) . '.*.php') as $left)
         {
            if (@filemtime($left) < time() - 60)
            {
               @unlink($left);
            }
         }
         $temporary = dirname($path) . '/.' . basename($path) . '.' . bin2hex(random_bytes(8)) . '.php';
         $handle = @fopen($temporary, 'x');
         if ($handle !== false)
         {
            $text = MemberFileGuard() . "\r\n" . bin2hex(random_bytes(32));
            $done = fwrite($handle, $text) === strlen($text) && fflush($handle);
            if ($done && function_exists('fsync'))
            {
               $done = fsync($handle);
            }
            $done = fclose($handle) && $done && @chmod($temporary, 0600);
            // One that is there but holds no secret (never written whole by
            // this version) is replaced.
            if ($done && !@link($temporary, $path) && $read() === '')
            {
               @rename($temporary, $path);
            }
            @unlink($temporary);
            $secret = $read();
         }
      }
      if ($secret === '')
      {
         error_log('The secret of the failed logins\' counts could not be had in ' . $path . ': the logins are refused until it can be written.');
      }
      return $secret;
   }
   // The counters' table of a MySQL store (backquoted), '' when the
   // store's table name is not allowed.
   function MemberCounterTable($store)
   {
      return MemberTableName(isset($store['table']) && is_string($store['table']) ? $store['table'] . '_logins' : '');
   }
   // Makes the counters' table of a MySQL store where it is missing: run
   // where the store's tables are set up (the administration page, a
   // sign-up), never by a login, whose account may lack the right to make
   // tables. True when the table is there (a flat file needs none).
   function MemberCounterTableMake($store)
   {
      if (MemberIsFile($store))
      {
         return true;
      }
      $table = MemberCounterTable($store);
      if ($table === '')
      {
         return false;
      }
      return MemberDatabase($store, function ($db) use ($table) {
         MemberCounterTableCreate($db, $table);
         return 'ok';
      }) === 'ok';
   }
   function MemberCounterTableCreate($db, $table)
   {
      MemberStatement($db, 'CREATE TABLE IF NOT EXISTS ' . $table . ' (name CHAR(64) NOT NULL PRIMARY KEY, failures INT NOT NULL, last BIGINT NOT NULL)', array());
   }
   // Runs change on the counters of keys (key => array('failures' => N,
   // 'last' => time), missing ones absent; change also gets the store's
   // secret of device cookies) and stores what it returns (null removes a
   // counter), under the locks of the counters' shards, so that no other
   // request reads or writes these counters between the look and the
   // change; false when the counters cannot be had (the reason goes to the
   // error log). Counters older than the longest window are forgotten. A
   // counter that change returns with 'member' => true protects a member
   // (an account's count): it is never dropped to make room, only when it
   // expires, and it keeps the mark until change returns it with 'member'
   // => false. Other counters are dropped, the oldest first, where a
   // shard holds more than MemberCountRoom() of them.
   function MemberCounters($store, $keys, $change)
   {
      return MemberCountsOf($store, $keys, $change, null);
   }
   // MemberCounters on the counts of keys kept for device (array(scope,
   // account): the counts of that account's browsers that logged in
   // before, reached only with their cookie), or on the others (null).
   function MemberCountsOf($store, $keys, $change, $device)
   {
      $keys = array_values(array_unique($keys));
      sort($keys, SORT_STRING);
      if (MemberIsFile($store))
      {
         return MemberCountsInFiles($store, $keys, $change, $device);
      }
      $table = MemberCounterTable($store);
      if ($table === '')
      {
         error_log('The member table name may hold only letters, digits and "_".');
         return false;
      }
      $now = MemberNow();
      $horizon = MemberCounterHorizon($store);
      // Each shard of the table's counters has a server-wide lock of its
      // own: a look and its change are made under it, one request after
      // the other, on every engine the table may have (a MyISAM or Aria
      // table, which a server whose default engine is one of them makes,
      // locks no rows for a transaction). Any account of the server may
      // take a lock of any name: the names come from a secret of the
      // store's own, so that no account but the store's can hold them.
      // Requests hold them for a few statements only, so a login waits a
      // few seconds at most: one that cannot have them then is refused as
      // a store failure, never let through uncounted.
      $status = MemberDatabase($store, function ($db) use ($table, $keys, $horizon, $now, $change, $device) {
         $secret = MemberCounterDeviceSecret($db, $table);
         $tag = $device === null ? '' : MemberDeviceTag($secret, $device);
         $rows = array();
         $shards = array();
         foreach ($keys as $key)
         {
            $rows[$key] = MemberCounterRow($secret, $key, $tag);
            $shards[substr($rows[$key], 0, 3)] = true;
         }
         ksort($shards, SORT_STRING);
         $deadline = microtime(true) + MemberLockSeconds();
         $held = array();
         try
         {
            foreach (array_keys($shards) as $shard)
            {
               $lock = MemberCounterLockName($db, $table, $shard);
               $got = mysqli_fetch_row(MemberStatement($db, 'SELECT GET_LOCK(?, ?)', array($lock, (string)max(0, round($deadline - microtime(true), 3)))));
               if (!$got || (string)$got[0] !== '1')
               {
                  error_log('The failed logins of the table ' . $table . ' could not be locked within ' . MemberLockSeconds() . ' seconds: ' . MemberCounterLockHolder($db, $lock));
                  return 'error';
               }
               $held[] = $lock;
            }
            return MemberCountersLocked($db, $table, $rows, $horizon, $now, $change, $secret, $tag);
         }
         finally
         {
            foreach (array_reverse($held) as $lock)
            {
               MemberStatement($db, 'SELECT RELEASE_LOCK(?)', array($lock));
            }
         }
      });
      return $status === 'ok';
   }
   // The tag of device (array(scope, account)) by the store's secret: it
   // chooses the shard of the account's browsers' counts and tells which
   // of them are the account's.
   function MemberDeviceTag($secret, $device)
   {
      return substr(hash_hmac('sha256', "device\0" . $device[0] . "\0" . $device[1], $secret), 0, 16);
   }
   // MemberCountsOf on a flat-file store.
   function MemberCountsInFiles($store, $keys, $change, $device)
   {
      $now = MemberNow();
      $horizon = MemberCounterHorizon($store);
      $folder = MemberCountsFolder($store);
      if ($folder === false)
      {
         return false;
      }
      $secret = MemberCounterSecretFile($folder);
      $shelf = $secret === '' ? false : MemberCountsShelf($folder, $device === null ? 'counts' : 'devices');
      if ($shelf === false)
      {
         return false;
      }
      $tag = $device === null ? '' : MemberDeviceTag($secret, $device);
      $shardOf = function ($key) use ($secret, $tag) {
         return $tag !== '' ? substr($tag, 0, 2) : substr(hash_hmac('sha256', "count\0" . substr($key, 0, 32), $secret), 0, 2);
      };
      $wanted = array();
      foreach ($keys as $key)
      {
         $wanted[$shardOf($key)][] = $key;
      }
      ksort($wanted, SORT_STRING);
      // Only PHP's own user may open the files, and each is held for a
      // look and a change of a few small counts: a request waits for the
      // site's own requests ahead of it, never long.
      $deadline = microtime(true) + MemberLockSeconds();
      $held = array();
      $shards = array();
      $unlock = function () use (&$held) {
         foreach ($held as $handle)
         {
            flock($handle, LOCK_UN);
            fclose($handle);
         }
         $held = array();
      };
      foreach (array_keys($wanted) as $shard)
      {
         $path = $shelf . '/' . $shard . '.php';
         $handle = MemberOwnFileLock($path, max(0, $deadline - microtime(true)));
         if (!is_resource($handle))
         {
            $unlock();
            error_log('The failed logins cannot be counted in ' . $path . ($handle === 'locked' ? ': it stayed locked for ' . MemberLockSeconds() . ' seconds.' : '.'));
            return false;
         }
         $held[$shard] = $handle;
         $text = (string)stream_get_contents($handle);
         $first = strpos($text, "\n");
         $entries = $first === false ? null : json_decode(substr($text, $first + 1), true);
         $shards[$shard] = is_array($entries) ? $entries : array();
      }
      $count = array();
      $dirty = array();
      $mine = array();
      foreach ($shards as $shard => $entries)
      {
         $count[$shard] = count($entries);
         $shards[$shard] = MemberCountsLive($entries, $now, $horizon);
         foreach ($wanted[$shard] as $key)
         {
            if (!isset($shards[$shard][$key]))
            {
               continue;
            }
            $entry = $shards[$shard][$key];
            // The places of guesses whose workers were stopped before their
            // verdict are gone.
            if (isset($entry['places']))
            {
               $live = array_values(array_filter($entry['places'], function ($id) use ($folder) {
                  return MemberPlaceLive($folder, $id);
               }));
               if (count($live) !== count($entry['places']))
               {
                  $dirty[$shard] = true;
                  if (count($live) === 0)
                  {
                     unset($shards[$shard][$key]);
                     continue;
                  }
                  $entry['places'] = $live;
                  $entry['failures'] = count($live);
                  $shards[$shard][$key] = $entry;
               }
            }
            $mine[$key] = $entry;
         }
      }
      $changes = $change($mine, $secret);
      $fresh = array();
      foreach (is_array($changes) ? $changes : array() as $key => $entry)
      {
         $shard = $shardOf((string)$key);
         if (!isset($held[$shard]))
         {
            error_log('A count that was not looked at was not changed.');
            continue;
         }
         $dirty[$shard] = true;
         $was = isset($shards[$shard][$key]) ? $shards[$shard][$key] : null;
         unset($shards[$shard][$key]);
         if (!is_array($entry) || !isset($entry['failures']) || !isset($entry['last']))
         {
            continue;
         }
         $kept = array('failures' => (int)$entry['failures'], 'last' => (int)$entry['last']);
         if (isset($entry['places']) && is_array($entry['places']))
         {
            $kept['places'] = array_values(array_filter($entry['places'], 'is_string'));
            $kept['failures'] = count($kept['places']);
         }
         if (isset($entry['member']) ? $entry['member'] === true : $was !== null && isset($was['member']))
         {
            $kept['member'] = 1;
         }
         if ($tag !== '')
         {
            $kept['of'] = $tag;
         }
         if ($kept['failures'] > 0)
         {
            $shards[$shard][$key] = $kept;
            $fresh[$shard][$key] = true;
         }
      }
      $written = true;
      foreach ($shards as $shard => $entries)
      {
         $entries = MemberCountsRoom($entries, isset($fresh[$shard]) ? $fresh[$shard] : array(), $tag !== '');
         // A look that changes nothing writes nothing. The counts are
         // written whole into their place, under the lock of the file
         // they replace: a worker stopped while it wrote them leaves them
         // as they were, never empty or cut (all counts forgotten).
         if (isset($dirty[$shard]) || count($entries) !== $count[$shard])
         {
            $path = $shelf . '/' . $shard . '.php';
            if (!MemberWriteWhole($path, MemberFileGuard() . "\r\n" . json_encode((object)$entries)))
            {
               error_log('The failed logins cannot be written to ' . $path . '.');
               $written = false;
            }
         }
      }
      $unlock();
      return $written;
   }
   // The entries of a shard that are well formed and hold: those past
   // the longest window go, and the places of guesses past the time a
   // guess holds one.
   function MemberCountsLive($entries, $now, $horizon)
   {
      $live = array();
      foreach ($entries as $key => $entry)
      {
         if (!is_array($entry) || !isset($entry['failures']) || !isset($entry['last']) || !is_int($entry['failures'])
            || !is_int($entry['last']) || $entry['failures'] <= 0 || $now - $entry['last'] > $horizon
            || (isset($entry['places']) && (!is_array($entry['places']) || $now - $entry['last'] > MemberPlaceSeconds())))
         {
            continue;
         }
         $live[$key] = $entry;
      }
      return $live;
   }
   // A shard's entries within its room: where more counts that protect
   // no member than MemberCountRoom() are there (in the folder of browsers'
   // counts, more of one account's than MemberDeviceRoom()), the oldest of
   // them go, those just written last. Places of guesses being judged
   // stay.
   function MemberCountsRoom($entries, $fresh, $devices)
   {
      $groups = array();
      foreach ($entries as $key => $entry)
      {
         if (isset($entry['places']) || (!$devices && isset($entry['member'])))
         {
            continue;
         }
         $groups[$devices && isset($entry['of']) ? (string)$entry['of'] : ''][$key] = array(isset($fresh[$key]) ? 1 : 0, $entry['last']);
      }
      $room = $devices ? MemberDeviceRoom() : MemberCountRoom();
      foreach ($groups as $group)
      {
         if (count($group) > $room)
         {
            asort($group);
            foreach (array_slice(array_keys($group), 0, count($group) - $room) as $key)
            {
               unset($entries[$key]);
            }
         }
      }
      return $entries;
   }
   // The store's secret (see MemberCounterSecretFile and
   // MemberCounterDeviceSecret); false when it cannot be had (the reason
   // goes to the error log).
   function MemberCountsSecret($store)
   {
      $secret = false;
      if (!MemberCountsOf($store, array(), function ($entries, $key) use (&$secret) {
         $secret = $key;
         return array();
      }, null))
      {
         return false;
      }
      return is_string($secret) && $secret !== '' ? $secret : false;
   }
   // ---- Places of guesses being judged
   //
   // Each guess being judged on a flat-file store holds a place: a small
   // file ("places/000.php" and on; for a browser that logged in before,
   // "device-places/000.php" and on, which no other guess takes) that its
   // worker keeps locked until its verdict and that names the guess's
   // nonce. The system lets go of the lock of a worker that was stopped,
   // so a place whose file is not locked, or names another nonce, is a
   // dead one and is dropped where it is counted: it keeps nobody waiting.
   function &MemberPlaceHandles()
   {
      static $handles = array();
      return $handles;
   }
   //
   // On a MySQL store a place is a lock of the database server's, of a name
   // made from a nonce and the store's secret, that the guess's request
   // holds on a connection it keeps open until the verdict (the same one
   // serves every statement of the request's store meanwhile). The server
   // lets go of the locks of a connection that a stopped worker left, so
   // a place whose lock nobody holds is a dead one (see
   // MemberCountersLocked).
   //
   // Takes a place for a guess on store (of a browser that logged in
   // before: known): its name, null while every place is held, false when
   // there is no place for them (the reason goes to the error log).
   function MemberPlaceTake($store, $known)
   {
      if (!MemberIsFile($store))
      {
         $table = MemberCounterTable($store);
         if ($table === '')
         {
            error_log('The member table name may hold only letters, digits and "_".');
            return false;
         }
         $nonce = bin2hex(random_bytes(8));
         $lock = '';
         $taken = MemberDatabase($store, function ($db) use ($table, $nonce, &$lock) {
            $lock = MemberPlaceLockName($db, $table, $nonce);
            $got = mysqli_fetch_row(MemberStatement($db, 'SELECT GET_LOCK(?, 0)', array($lock)));
            return $got && (string)$got[0] === '1' ? 'ok' : 'taken';
         }, true);
         if ($taken !== 'ok')
         {
            if ($taken === 'taken')
            {
               error_log('The failed logins cannot be counted: the lock of a new place of the table ' . $table . ' is held already.');
            }
            return false;
         }
         $key = MemberConnectionKey($store);
         $connections = &MemberHeldConnections();
         $handles = &MemberPlaceHandles();
         $handles['m' . $nonce] = array('key' => $key, 'db' => $connections[$key]['db'], 'lock' => $lock);
         return 'm' . $nonce;
      }
      $folder = MemberCountsFolder($store);
      $shelf = $folder === false ? false : MemberCountsShelf($folder, $known ? 'device-places' : 'places');
      if ($shelf === false)
      {
         return false;
      }
      // The first free one: there are no more files than guesses were
      // ever judged at once.
      $nonce = bin2hex(random_bytes(8));
      for ($i = 0; $i < 1024; $i++)
      {
         $slot = sprintf('%03x', $i);
         $handle = @fopen($shelf . '/' . $slot . '.php', 'c+');
         if ($handle === false)
         {
            error_log('The failed logins cannot be counted: ' . $shelf . '/' . $slot . '.php cannot be opened.');
            return false;
         }
         if (flock($handle, LOCK_EX | LOCK_NB))
         {
            $text = MemberFileGuard() . "\r\n" . $nonce;
            if (ftruncate($handle, 0) && rewind($handle) && fwrite($handle, $text) === strlen($text) && fflush($handle))
            {
               $id = ($known ? 'd' : 'p') . $slot . '.' . $nonce;
               $handles = &MemberPlaceHandles();
               $handles[$id] = $handle;
               return $id;
            }
            flock($handle, LOCK_UN);
         }
         fclose($handle);
      }
      return null;
   }
   // Gives back the place named id.
   function MemberPlaceGive($id)
   {
      $handles = &MemberPlaceHandles();
      if (is_string($id) && isset($handles[$id]) && is_array($handles[$id]))
      {
         $handle = $handles[$id];
         unset($handles[$id]);
         $connections = &MemberHeldConnections();
         $key = $handle['key'];
         if (isset($connections[$key]) && $connections[$key]['db'] === $handle['db'])
         {
            try
            {
               MemberStatement($handle['db'], 'SELECT RELEASE_LOCK(?)', array($handle['lock']));
            }
            catch (Throwable $ignored)
            {
               // Closed below: the server lets go of its locks then.
               $connections[$key]['places'] = 0;
            }
            if (--$connections[$key]['places'] <= 0)
            {
               MemberConnectionDrop($key);
            }
         }
         return;
      }
      if (is_string($id) && isset($handles[$id]))
      {
         flock($handles[$id], LOCK_UN);
         fclose($handles[$id]);
         unset($handles[$id]);
      }
   }
   // Whether the place named id in the folder of the store's counts is
   // held by a guess not judged yet.
   function MemberPlaceLive($folder, $id)
   {
      if (!is_string($id) || !preg_match('/^([dp])([0-9a-f]{3})\.([0-9a-f]{16})\z/', $id, $parts))
      {
         return false;
      }
      $handle = @fopen($folder . '/' . ($parts[1] === 'd' ? 'device-places' : 'places') . '/' . $parts[2] . '.php', 'r');
      if ($handle === false)
      {
         return false;
      }
      $free = flock($handle, LOCK_SH | LOCK_NB);
      if ($free)
      {
         flock($handle, LOCK_UN);
      }
      $text = (string)stream_get_contents($handle);
      fclose($handle);
      // A worker that took the place since writes its own nonce first:
      // until then the place still counts.
      return !$free && substr($text, -16) === $parts[3];
   }
   // A secret row of the counters' table (under a name no counter has):
   // random values that only the accounts that may read the table know.
   // The first request that finds none makes it; of two at once, both take
   // the one that was stored first. A table that is missing is made where
   // the account may make tables (otherwise the statement fails, and the
   // guess is refused).
   function MemberCounterSecret($db, $table, $name)
   {
      $find = function () use ($db, $table, $name) {
         $row = mysqli_fetch_row(MemberStatement($db, 'SELECT failures, last FROM ' . $table . ' WHERE name = ?', array($name)));
         return $row ? $row : null;
      };
      try
      {
         $secret = $find();
      }
      catch (mysqli_sql_exception $error)
      {
         if ((int)$error->getCode() !== 1146)
         {
            throw $error;
         }
         MemberCounterTableCreate($db, $table);
         $secret = null;
      }
      if ($secret === null)
      {
         // The row's time, a text of 19 digits (as a PHP of 32 bits makes
         // it too), lies past every counter's window: the clean-up of old
         // counters leaves it.
         $last = '4';
         for ($digit = 0; $digit < 18; $digit++)
         {
            $last .= random_int(0, 9);
         }
         MemberStatement($db, 'INSERT IGNORE INTO ' . $table . ' (name, failures, last) VALUES (?, ?, ?)',
            array($name, (string)random_int(-2147483647 - 1, 2147483647), $last));
         $secret = $find();
         if ($secret === null)
         {
            throw new RuntimeException('A secret of the failed logins could not be stored in ' . $table . '.');
         }
      }
      return $secret[0] . "\0" . $secret[1];
   }
   // The name of the lock of a shard of the counters' table (its rows'
   // first three letters), made from the secret of the row "~lock".
   function MemberCounterLockName($db, $table, $shard)
   {
      return 'brisel-logins-' . substr(hash('sha256', MemberCounterSecret($db, $table, '~lock') . "\0" . $table . "\0" . $shard), 0, 48);
   }
   // The name of the lock that holds the place nonce (see MemberPlaceTake)
   // in the counters' table.
   function MemberPlaceLockName($db, $table, $nonce)
   {
      return MemberPlaceLockNameBy(MemberCounterSecret($db, $table, '~lock'), $table, $nonce);
   }
   function MemberPlaceLockNameBy($secret, $table, $nonce)
   {
      return 'brisel-place-' . substr(hash('sha256', $secret . "\0place\0" . $table . "\0" . $nonce), 0, 48);
   }
   // The first 48 letters of the names of the rows that hold the places of
   // the counter of row: its shard's three, "q" (which begins no counter's
   // row) and a digest of row; each place's nonce follows.
   function MemberPlaceRowPrefix($row)
   {
      return substr($row, 0, 3) . 'q' . substr(hash('sha256', $row), 0, 44);
   }
   // The key of a MySQL store's device cookies, made from the secrets of
   // the rows "~lock" and "~device" (the locks' names, which a server with
   // the metadata_lock_info plugin shows other accounts, tell nothing of
   // it).
   function MemberCounterDeviceSecret($db, $table)
   {
      return hash('sha256', "device\0" . MemberCounterSecret($db, $table, '~lock') . "\0" . MemberCounterSecret($db, $table, '~device') . "\0" . $table, true);
   }
   // The row of key in the counters' table: its first three letters name
   // its shard, "k" and two digits chosen by an HMAC of the key with the
   // store's secret, or for the counts of an account's browsers that
   // logged in before (tag, see MemberDeviceTag) "v" and the tag, which
   // the account's rows begin with. A digest of the key follows.
   function MemberCounterRow($secret, $key, $tag)
   {
      if ($tag !== '')
      {
         return 'v' . $tag . substr(hash('sha256', $key), 0, 47);
      }
      return 'k' . substr(hash_hmac('sha256', "count\0" . substr($key, 0, 32), $secret), 0, 2) . substr(hash('sha256', $key), 0, 61);
   }
   // Who held the counters' lock that a request waited for in vain, for
   // the owner to read in the log. An account sees the connections of its
   // own only: a holder it cannot see is another account's, which learnt
   // the lock's name where the server shows every account the locks held
   // (MariaDB's metadata_lock_info plugin).
   function MemberCounterLockHolder($db, $lock)
   {
      try
      {
         $holder = mysqli_fetch_row(MemberStatement($db, 'SELECT IS_USED_LOCK(?)', array($lock)));
         if ($holder && $holder[0] !== null)
         {
            $own = mysqli_fetch_row(MemberStatement($db, 'SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ?', array((string)$holder[0])));
            if ($own && (string)$own[0] === '0')
            {
               return 'another account of the database server holds the lock (its connection ' . (int)$holder[0] . '). The lock\'s name is kept from other accounts, but a server with the metadata_lock_info plugin shows the names of the locks held to every account (information_schema.METADATA_LOCK_INFO): ask the host to remove the plugin, or keep the members on a database server of their own.';
            }
         }
      }
      catch (mysqli_sql_exception $ignored)
      {
      }
      return 'too many logins at once.';
   }
   // MemberCountsOf on a MySQL store whose shards' locks are held: rows
   // (key => its row, see MemberCounterRow). A counter that holds places
   // of guesses being judged, or protects a member, is kept with its
   // failures negative and goes only when it expires; of the others a
   // shard ("k") keeps MemberCountRoom(), an account's browsers' counts
   // ("v") MemberDeviceRoom(), the oldest going first.
   function MemberCountersLocked($db, $table, $rows, $horizon, $now, $change, $secret, $tag)
   {
      if (count($rows) === 0)
      {
         $change(array(), $secret);
         return 'ok';
      }
      // Reads see what was written before the lock was had, and lock no
      // rows of other shards.
      MemberStatement($db, 'SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED', array());
      for ($attempt = 1; ; $attempt++)
      {
         try
         {
            mysqli_begin_transaction($db);
            $found = MemberStatement($db, 'SELECT name, failures, last FROM ' . $table . ' WHERE name IN (' . implode(', ', array_fill(0, count($rows), '?')) . ')', array_values($rows));
            $there = array();
            while ($row = mysqli_fetch_assoc($found))
            {
               $there[$row['name']] = $row;
            }
            $mine = array();
            foreach ($rows as $key => $name)
            {
               if (isset($there[$name]) && (int)$there[$name]['failures'] !== 0 && $now - (int)$there[$name]['last'] <= $horizon)
               {
                  $failures = (int)$there[$name]['failures'];
                  $mine[$key] = array('failures' => abs($failures), 'last' => (int)$there[$name]['last']) + ($failures < 0 ? array('member' => true) : array());
               }
            }
            // The places of guesses being judged, each a row of its own; a
            // place whose lock nobody holds was left by a stopped worker and
            // goes.
            $placed = MemberPlaceRows($db, $table, $rows, $now);
            foreach ($placed as $key => $places)
            {
               if (count($places) > 0)
               {
                  $mine[$key] = array('failures' => count($places), 'last' => max($places), 'places' => array_keys($places));
               }
            }
            $grown = array();
            foreach ($change($mine, $secret) as $key => $entry)
            {
               if (!isset($rows[$key]))
               {
                  error_log('A count that was not looked at was not changed.');
                  continue;
               }
               $name = $rows[$key];
               $places = is_array($entry) && isset($entry['places']) && is_array($entry['places']) ? array_values(array_filter($entry['places'], function ($id) {
                  return is_string($id) && preg_match('/^m[0-9a-f]{16}\z/', $id) === 1;
               })) : array();
               $had = isset($placed[$key]) ? $placed[$key] : array();
               foreach (array_diff(array_keys($had), $places) as $id)
               {
                  MemberStatement($db, 'DELETE FROM ' . $table . ' WHERE name = ?', array(MemberPlaceRowPrefix($name) . substr($id, 1)));
               }
               if (count($places) > 0)
               {
                  foreach (array_diff($places, array_keys($had)) as $id)
                  {
                     MemberStatement($db, 'INSERT INTO ' . $table . ' (name, failures, last) VALUES (?, -1, ?) ON DUPLICATE KEY UPDATE failures = -1, last = VALUES(last)',
                        array(MemberPlaceRowPrefix($name) . substr($id, 1), (string)$now));
                  }
                  // The counter of places is its places' rows alone.
                  if (isset($there[$name]))
                  {
                     MemberStatement($db, 'DELETE FROM ' . $table . ' WHERE name = ?', array($name));
                  }
                  continue;
               }
               if (!is_array($entry) || !isset($entry['failures']) || !isset($entry['last']) || (int)$entry['failures'] <= 0 || isset($entry['places']))
               {
                  MemberStatement($db, 'DELETE FROM ' . $table . ' WHERE name = ?', array($name));
                  continue;
               }
               $kept = $tag === '' && (isset($entry['member']) ? $entry['member'] === true : isset($mine[$key]['member']));
               MemberStatement($db, 'INSERT INTO ' . $table . ' (name, failures, last) VALUES (?, ?, ?) ON DUPLICATE KEY UPDATE failures = VALUES(failures), last = VALUES(last)',
                  array($name, (string)(($kept ? -1 : 1) * (int)$entry['failures']), (string)(int)$entry['last']));
               if (!isset($there[$name]) && !$kept)
               {
                  $grown[substr($name, 0, $tag !== '' ? 17 : 3)][] = $name;
               }
            }
            mysqli_commit($db);
            break;
         }
         catch (mysqli_sql_exception $error)
         {
            mysqli_rollback($db);
            // A deadlock or a lock wait that timed out is tried again.
            if ($attempt >= 3 || !in_array((int)$error->getCode(), array(1205, 1213), true))
            {
               throw $error;
            }
         }
      }
      // The guess is counted already: a shard made room for is left for
      // next time where that fails (it waited on another request's rows).
      try
      {
         foreach ($grown as $prefix => $names)
         {
            $room = $tag !== '' ? MemberDeviceRoom() : MemberCountRoom();
            $loose = 'name LIKE ? AND failures > 0';
            $over = function () use ($db, $table, $loose, $prefix, $room) {
               $held = mysqli_fetch_row(MemberStatement($db, 'SELECT COUNT(*) FROM ' . $table . ' WHERE ' . $loose, array($prefix . '%')));
               return $held ? (int)$held[0] - $room : 0;
            };
            if ($over() > 0)
            {
               // The expired go first, and what is over the room is counted
               // after them: an expired count is no reason to drop a live one.
               MemberStatement($db, 'DELETE FROM ' . $table . ' WHERE name LIKE ? AND last < ?', array($prefix . '%', (string)($now - $horizon)));
               $more = $over();
               if ($more > 0)
               {
                  MemberStatement($db, 'DELETE FROM ' . $table . ' WHERE ' . $loose . ' AND name NOT IN (' . implode(', ', array_fill(0, count($names), '?')) . ') ORDER BY last LIMIT ' . $more,
                     array_merge(array($prefix . '%'), $names));
                  $more = $over();
               }
               if ($more > 0)
               {
                  MemberStatement($db, 'DELETE FROM ' . $table . ' WHERE ' . $loose . ' ORDER BY last LIMIT ' . $more, array($prefix . '%'));
               }
            }
         }
         // Now and then the counters past the longest window, which
         // count as none, are removed, those of earlier versions too.
         if (random_int(1, 100) === 1)
         {
            MemberStatement($db, 'DELETE FROM ' . $table . ' WHERE last < ?', array((string)($now - $horizon)));
         }
      }
      catch (mysqli_sql_exception $ignored)
      {
      }
      return 'ok';
   }
   // The live places of the counters of rows (key => its row) in the
   // counters' table, whose shards' locks are held: key => array(place =>
   // the time it was taken) for each counter that had any. A place goes
   // when nobody holds its lock, or after MemberPlaceSeconds() at most.
   function MemberPlaceRows($db, $table, $rows, $now)
   {
      $prefixes = array();
      foreach ($rows as $key => $name)
      {
         $prefixes[MemberPlaceRowPrefix($name)] = $key;
      }
      $found = MemberStatement($db, 'SELECT name, last FROM ' . $table . ' WHERE ' . implode(' OR ', array_fill(0, count($prefixes), 'name LIKE ?')),
         array_map(function ($prefix) { return $prefix . '%'; }, array_keys($prefixes)));
      $places = array();
      while ($row = mysqli_fetch_assoc($found))
      {
         $prefix = substr($row['name'], 0, 48);
         if (isset($prefixes[$prefix]) && preg_match('/^[0-9a-f]{16}\z/', substr($row['name'], 48)) === 1)
         {
            $places[$prefixes[$prefix]]['m' . substr($row['name'], 48)] = (int)$row['last'];
         }
      }
      $live = array();
      $secret = count($places) > 0 ? MemberCounterSecret($db, $table, '~lock') : '';
      foreach ($places as $key => $held)
      {
         $ids = array_keys($held);
         $locks = mysqli_fetch_row(MemberStatement($db, 'SELECT ' . implode(', ', array_fill(0, count($ids), 'IS_USED_LOCK(?)')),
            array_map(function ($id) use ($secret, $table) { return MemberPlaceLockNameBy($secret, $table, substr($id, 1)); }, $ids)));
         $live[$key] = array();
         foreach ($ids as $i => $id)
         {
            if ($locks[$i] !== null && $now - $held[$id] <= MemberPlaceSeconds())
            {
               $live[$key][$id] = $held[$id];
            }
            else
            {
               MemberStatement($db, 'DELETE FROM ' . $table . ' WHERE name = ?', array(MemberPlaceRowPrefix($rows[$key]) . substr($id, 1)));
            }
         }
      }
      return $live;
   }
   // The count of key in entries, 0 once window seconds have passed since
   // its last change.
   function MemberCounted($entries, $key, $window)
   {
      return isset($entries[$key]) && MemberNow() - $entries[$key]['last'] <= $window ? $entries[$key]['failures'] : 0;
   }

   // ---- Device cookies ----------------------------------------------------------

   // A browser that logged in to an account gets a cookie that tells the
   // store so later ("device cookies"): its guesses on that account are
   // counted for it alone, so that no one else's wrong passwords ever keep
   // it out. The cookie is made of the time it was issued, a random nonce
   // and an HMAC of both with the account and the scope, by the store's
   // secret (kept in PHP's own folder beside the member file, or in the
   // MySQL store's counters' table, never in a page): it cannot be forged,
   // holds for that account only, and opens nothing by itself, the
   // password is asked for as ever. A stolen cookie gives a thief the
   // browser's own limit of guesses, after which that browser counts as
   // one the account does not know.
   function MemberDeviceLifetime()
   {
      return 365 * 24 * 3600;
   }
   // The cookie's name for account in scope of store: another name for
   // every account, store and scope, and none that tells the account.
   function MemberDeviceCookieName($store, $scope, $account)
   {
      return 'member_device_' . substr(hash('sha256', MemberStoreKey($store) . "\0" . $scope . "\0" . $account), 0, 24);
   }
   function MemberDeviceMac($secret, $scope, $account, $issued, $nonce)
   {
      return hash_hmac('sha256', "device\0" . $scope . "\0" . $account . "\0" . $issued . "\0" . $nonce, $secret);
   }
   // The parts of the browser's cookie for account (issued, nonce, mac),
   // or null when it sends none of that form.
   function MemberDeviceCookie($store, $scope, $account)
   {
      $value = MemberCookie(MemberDeviceCookieName($store, $scope, $account));
      return preg_match('/^([0-9]{1,12})\.([0-9a-f]{32})\.([0-9a-f]{64})\z/', $value, $parts) ? array_slice($parts, 1) : null;
   }
   // Whether cookie (see MemberDeviceCookie) was issued by the store for
   // account, within its lifetime.
   function MemberDeviceValid($cookie, $secret, $scope, $account)
   {
      if ($cookie === null || $secret === '')
      {
         return false;
      }
      $age = MemberNow() - (int)$cookie[0];
      return $age >= -86400 && $age <= MemberDeviceLifetime() && hash_equals(MemberDeviceMac($secret, $scope, $account, $cookie[0], $cookie[1]), $cookie[2]);
   }
   // Gives the browser a new cookie for account, after its right password.
   function MemberDeviceIssue($store, $scope, $account, $secret)
   {
      if ($secret === '' || headers_sent())
      {
         return;
      }
      $issued = (string)MemberNow();
      $nonce = bin2hex(random_bytes(16));
      setcookie(MemberDeviceCookieName($store, $scope, $account), $issued . '.' . $nonce . '.' . MemberDeviceMac($secret, $scope, $account, $issued, $nonce),
         array('expires' => time() + MemberDeviceLifetime(), 'path' => '/', 'secure' => MemberHttps(), 'httponly' => true, 'samesite' => 'Lax'));
   }

   // ---- Guesses -------------------------------------------------------------------

   // How long a guess waits for those of its account or address that are
   // being judged, where they fill the limit: judged wrong they end it,
   // judged right they make room. Only guesses that arrive together wait,
   // a password's check long.
   function MemberLoginWaitSeconds()
   {
      return 15;
   }
   // The guesses of this request that were begun and not judged yet: each
   // is taken back, as judged by nobody, when the script ends without a
   // judgement (the store failed, the worker was stopped).
   function &MemberGuesses()
   {
      static $guesses = array();
      return $guesses;
   }
   // The counts a guess on account in scope from this browser is judged
   // on, and where: for a browser whose device cookie the store issued for
   // the account (and that has not had its own limit of wrong passwords),
   // array('device' => key) among the counts of the account's known
   // browsers, which no other browser's guess reaches; for any other,
   // array('account' => key, 'client' => key). Looked at under the lock of
   // those counts, where change (see MemberCounters) gets the counts,
   // what is counted and the secret, and returns the changes. valid:
   // whether the browser's cookie holds, where the caller knows it
   // already. Whether the counts could be had (false: the reason went to
   // the error log).
   function MemberLoginCounts($store, $scope, $account, $limits, $pending, $change, $valid = null)
   {
      $cookie = MemberDeviceCookie($store, $scope, $account);
      $keys = MemberLoginKeys($scope, $account, $cookie === null ? '' : $cookie[1]);
      $with = function ($counted) use ($pending) {
         $all = array();
         foreach ($counted as $key)
         {
            $all[] = $key;
            if ($pending)
            {
               $all[] = MemberPendingKey($key);
            }
         }
         return $all;
      };
      if (isset($keys['device']) && $valid === null)
      {
         $secret = MemberCountsSecret($store);
         if ($secret === false)
         {
            return false;
         }
         $valid = MemberDeviceValid($cookie, $secret, $scope, $account);
      }
      if (isset($keys['device']) && $valid)
      {
         $known = false;
         $counted = array('device' => $keys['device']);
         $had = MemberCountsOf($store, $with($counted), function ($entries, $secret) use ($counted, $limits, $cookie, $change, &$known) {
            $known = MemberCounted($entries, $counted['device'], $limits['window']) < $limits['failures'];
            return $known ? $change($entries, $counted, $secret, (int)$cookie[0]) : array();
         }, array($scope, $account));
         if (!$had || $known)
         {
            return $had;
         }
      }
      $counted = array('account' => $keys['account'], 'client' => $keys['client']);
      return MemberCounters($store, $with($counted), function ($entries, $secret) use ($counted, $change) {
         return $change($entries, $counted, $secret, null);
      });
   }
   // Begins a guess on account in scope ('member', 'admin', 'page') under
   // the counters' lock. A browser whose device cookie the store issued
   // for the account (and that has not had its own limit of wrong
   // passwords) is counted on its own; any other is counted for the
   // account's unknown browsers and for its address. A guess whose counters
   // are at their limit is refused: array('left' => seconds it stays so);
   // one whose counters would reach the limit with the guesses being
   // judged waits for them; any other is taken as being judged (its place
   // held in the counters, so that guesses sent at once are judged at most
   // as often as the limit allows, and right passwords sent at once are all
   // judged) and returned as the guess to judge. False when the counters
   // cannot be had, or the guesses ahead are not judged in
   // MemberLoginWaitSeconds: not judged, it counts for nothing.
   function MemberLoginBegin($store, $scope, $account)
   {
      $limits = MemberLoginLimits(isset($store['logins']) ? $store['logins'] : null);
      $deadline = microtime(true) + MemberLoginWaitSeconds();
      // A browser that logged in before takes its place where no other
      // guess takes one.
      $cookie = MemberDeviceCookie($store, $scope, $account);
      $known = false;
      if ($cookie !== null)
      {
         $secret = MemberCountsSecret($store);
         if ($secret === false)
         {
            return false;
         }
         $known = MemberDeviceValid($cookie, $secret, $scope, $account);
      }
      $place = null;
      for (;;)
      {
         // The place this guess holds while it is judged.
         if ($place === null)
         {
            $place = MemberPlaceTake($store, $known);
            if ($place === false)
            {
               return false;
            }
         }
         $decision = array();
         $had = $place !== null && MemberLoginCounts($store, $scope, $account, $limits, true, function ($entries, $counted, $secret, $issued) use ($limits, $place, &$decision) {
            $most = function ($kind) use ($limits) {
               return $kind === 'client' ? 4 * $limits['failures'] : $limits['failures'];
            };
            $left = 0;
            foreach ($counted as $kind => $key)
            {
               if (MemberCounted($entries, $key, $limits['window']) >= $most($kind))
               {
                  $left = max($left, $entries[$key]['last'] + $limits['window'] - MemberNow(), 1);
               }
            }
            if ($left > 0)
            {
               $decision = array('left' => $left);
               return array();
            }
            $changes = array();
            foreach ($counted as $kind => $key)
            {
               $pending = MemberPendingKey($key);
               $waiting = MemberCounted($entries, $pending, MemberPlaceSeconds());
               if (MemberCounted($entries, $key, $limits['window']) + $waiting >= $most($kind))
               {
                  $decision = array('wait' => true);
                  return array();
               }
               $places = $waiting > 0 && isset($entries[$pending]['places']) ? $entries[$pending]['places'] : array();
               $changes[$pending] = array('failures' => $waiting + 1, 'last' => MemberNow(), 'places' => array_merge($places, array($place)));
            }
            $decision = array('counted' => $counted, 'secret' => $secret, 'issued' => $issued);
            return $changes;
         }, $known);
         if ($place !== null && !$had)
         {
            MemberPlaceGive($place);
            return false;
         }
         if (isset($decision['left']))
         {
            MemberPlaceGive($place);
            return $decision;
         }
         if (isset($decision['counted']))
         {
            break;
         }
         if (microtime(true) >= $deadline)
         {
            MemberPlaceGive($place);
            error_log('A login was refused unjudged: the guesses on its account or from its address sent at the same moment were not judged within ' . MemberLoginWaitSeconds() . ' seconds.');
            return false;
         }
         usleep(random_int(20000, 60000));
      }
      static $made = 0;
      if ($made === 0)
      {
         register_shutdown_function(function () {
            foreach (MemberGuesses() as $guess)
            {
               MemberLoginJudge($guess, 'none');
            }
         });
      }
      $id = $made++;
      $guesses = &MemberGuesses();
      $guesses[$id] = array('id' => $id, 'store' => $store, 'scope' => $scope, 'account' => $account, 'counted' => $decision['counted'],
         'secret' => $decision['secret'], 'issued' => $decision['issued'], 'limits' => $limits, 'place' => $place);
      return $guesses[$id];
   }
   // Judges a guess that MemberLoginBegin began: verdict 'right', 'wrong'
   // or 'none' (not judged: the store failed). Its place among the guesses
   // being judged is given back; a wrong one counts a failure for each of
   // its counters, a right one clears the failures of its browser (a
   // known one) or of the account's unknown browsers, never of its
   // address. member: whether the account is one, where a wrong guess
   // tells (a name that is no member has a count that protects nobody;
   // the administration page and the one-password pages have one account,
   // the owner's or the visitors'). The count of failures of the browser
   // or the account, this one included (0 when none was counted); false
   // when the counters cannot be had.
   function MemberLoginJudge($guess, $verdict, $member = null)
   {
      $guesses = &MemberGuesses();
      if (!is_array($guess) || !isset($guess['id']) || !isset($guesses[$guess['id']]))
      {
         return 0;
      }
      unset($guesses[$guess['id']]);
      $all = array();
      foreach ($guess['counted'] as $key)
      {
         $all[] = $key;
         $all[] = MemberPendingKey($key);
      }
      $protects = $guess['scope'] !== 'member' || $member === true;
      $failures = 0;
      $judge = function ($entries) use ($guess, $verdict, $protects, &$failures) {
         $window = $guess['limits']['window'];
         $changes = array();
         foreach ($guess['counted'] as $kind => $key)
         {
            $pending = MemberPendingKey($key);
            $places = isset($entries[$pending]['places']) ? array_values(array_diff($entries[$pending]['places'], array($guess['place']))) : array();
            $left = count($places);
            $changes[$pending] = $left > 0 ? array('failures' => $left, 'last' => $entries[$pending]['last'], 'places' => $places) : null;
            if ($verdict === 'wrong')
            {
               $count = MemberCounted($entries, $key, $window) + 1;
               $changes[$key] = array('failures' => $count, 'last' => MemberNow());
               if ($kind === 'account')
               {
                  $changes[$key]['member'] = $protects;
               }
               if ($kind !== 'client')
               {
                  $failures = $count;
               }
            }
            else if ($verdict === 'right' && $kind !== 'client' && isset($entries[$key]))
            {
               $changes[$key] = null;
            }
         }
         return $changes;
      };
      $had = isset($guess['counted']['device']) ? MemberCountsOf($guess['store'], $all, $judge, array($guess['scope'], $guess['account']))
         : MemberCounters($guess['store'], $all, $judge);
      MemberPlaceGive($guess['place']);
      return $had ? $failures : false;
   }
   // A guess that MemberLoginBegin began was wrong: counted, then it waits
   // the longer, the more failures went before. member: see
   // MemberLoginJudge.
   function MemberLoginWrong($store, $scope, $account, $guess, $member = null)
   {
      MemberLoginWait($store, (int)MemberLoginJudge($guess, 'wrong', $member));
   }
   // A guess that MemberLoginBegin began was right: the browser gets a
   // device cookie for the account, unless it sent one issued within the
   // last month (a page guarded by HTTP Basic takes a password with every
   // request).
   function MemberLoginSucceeded($store, $scope, $account, $guess)
   {
      MemberLoginJudge($guess, 'right');
      if (is_array($guess) && isset($guess['secret']) && ($guess['issued'] === null || MemberNow() - $guess['issued'] > 30 * 24 * 3600))
      {
         MemberDeviceIssue($store, $scope, $account, $guess['secret']);
      }
   }
   // A guess that MemberLoginBegin began could not be judged (the store
   // failed): it counts for nothing.
   function MemberLoginForget($guess)
   {
      MemberLoginJudge($guess, 'none');
   }
   // Waits the longer, the more failures went before.
   function MemberLoginWait($store, $failures)
   {
      $limits = MemberLoginLimits(isset($store['logins']) ? $store['logins'] : null);
      if ($limits['delay'] > 0 && $failures > 0)
      {
         usleep(1000 * min(4000, $limits['delay'] * (1 << min($failures - 1, 12))));
      }
   }
   // Begins a guess as MemberLoginBegin does and ends the script when it
   // may not be judged: a browser that is refused gets no answer on its
   // password, right or wrong; counters that cannot be had refuse it as a
   // store failure. The guess to judge.
   function MemberLoginGuess($store, $scope, $account)
   {
      $guess = MemberLoginBegin($store, $scope, $account);
      if ($guess === false)
      {
         MemberStoreFailed();
      }
      if (isset($guess['left']))
      {
         MemberLoginRefused($guess['left']);
      }
      return $guess;
   }
   // How many seconds a guess on account in scope from this browser would
   // be refused; 0 when it may be made. Only a look.
   function MemberLoginLocked($store, $scope, $account)
   {
      $limits = MemberLoginLimits(isset($store['logins']) ? $store['logins'] : null);
      $left = 0;
      MemberLoginCounts($store, $scope, $account, $limits, false, function ($entries, $counted) use ($limits, &$left) {
         foreach ($counted as $kind => $key)
         {
            if (MemberCounted($entries, $key, $limits['window']) >= ($kind === 'client' ? 4 : 1) * $limits['failures'])
            {
               $left = max($left, $entries[$key]['last'] + $limits['window'] - MemberNow(), 1);
            }
         }
         return array();
      });
      return $left;
   }
   // Refuses a guess while its counters are at their limit, with the same
   // answer for every name, and ends the script.
   function MemberLoginRefused($seconds)
   {
      http_response_code(429);
      header('Retry-After: ' . (int)$seconds);
      header('Content-Type: text/html; charset=utf-8');
      $minutes = max(1, (int)ceil($seconds / 60));
      echo "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         . "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>Too many failed logins</title>\n"
         . "</head>\n<body>\n<p>Too many failed logins. Please try again in " . $minutes . ($minutes === 1 ? ' minute' : ' minutes') . ".</p>\n</body>\n</html>\n";
      exit;
   }

   // ---- Sign-ups ------------------------------------------------------------------

   // Counts a sign-up from the visitor's address before it is stored, under
   // the counters' lock, so that sign-ups sent at once pass the limit no
   // more than one by one: 'ok', 'many' (the address has made its sign-ups
   // of the window: the seconds it waits are in left) or 'error' (the
   // counters cannot be had).
   function MemberSignupBegin($store, &$left = null)
   {
      $left = 0;
      // Without its member file the sign-up is told so, and nothing is
      // made beside the file.
      if (MemberIsFile($store) && !is_file(MemberFilePlaced($store)))
      {
         return 'ok';
      }
      $limits = MemberSignupLimits();
      $client = isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
      $key = hash('sha256', "signup\0client\0" . $client);
      $left = 0;
      $had = MemberCounters($store, array($key), function ($entries) use ($key, $limits, &$left) {
         $count = MemberCounted($entries, $key, $limits['window']);
         if ($count >= $limits['signups'])
         {
            $left = max(1, $entries[$key]['last'] + $limits['window'] - MemberNow());
            return array();
         }
         return array($key => array('failures' => $count + 1, 'last' => MemberNow()));
      });
      return !$had ? 'error' : ($left > 0 ? 'many' : 'ok');
   }
   // Takes back a sign-up that MemberSignupBegin counted and the store did
   // not keep (it failed).
   function MemberSignupForget($store)
   {
      $client = isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
      $key = hash('sha256', "signup\0client\0" . $client);
      MemberCounters($store, array($key), function ($entries) use ($key) {
         if (!isset($entries[$key]))
         {
            return array();
         }
         $count = $entries[$key]['failures'] - 1;
         return array($key => $count > 0 ? array('failures' => $count, 'last' => $entries[$key]['last']) : null);
      });
   }

   // ---- Limits of changes -----------------------------------------------------

   // How many changes of one member's own record (profile edits, password
   // changes, new passwords from a recovery link) are made within how many
   // seconds, and how many from one client address: each rewrites the
   // whole member file and most cost a password hash, so that no member
   // and no address can keep the server rewriting it.
   function MemberChangeLimits()
   {
      return array('member' => 10, 'client' => 30, 'window' => 3600);
   }
   // How many password recovery requests are taken for one e-mail address
   // within how many seconds, and how many from one client address: each
   // rewrites the member file, whether the address is a member's or not.
   function MemberRecoveryLimits()
   {
      return array('email' => 5, 'client' => 10, 'window' => 3600);
   }
   // Counts a request against each of limits (a name => array(a digest key,
   // how many within window seconds, and true where the count protects a
   // member: one of a member's own changes, never dropped to make room for
   // strangers' counts)) under the counters' lock, before the
   // request costs anything (a password hash, a rewrite of the member
   // file), so that requests sent at once pass no limit more than one by
   // one: 'ok' (counted), 'error' (the counters cannot be had) or the name
   // of the first limit that is full (nothing is counted; left holds the
   // seconds until it has room).
   function MemberCountBegin($store, $limits, $window, &$left = null)
   {
      $left = 0;
      $full = '';
      $keys = array();
      foreach ($limits as $limit)
      {
         $keys[] = $limit[0];
      }
      $had = MemberCounters($store, $keys, function ($entries) use ($limits, $window, &$left, &$full) {
         $left = 0;
         $full = '';
         $changes = array();
         foreach ($limits as $name => $limit)
         {
            $count = MemberCounted($entries, $limit[0], $window);
            if ($count >= $limit[1] && $full === '')
            {
               $full = $name;
               $left = max(1, $entries[$limit[0]]['last'] + $window - MemberNow());
            }
            $changes[$limit[0]] = array('failures' => $count + 1, 'last' => MemberNow()) + (!empty($limit[2]) ? array('member' => true) : array());
         }
         return $full !== '' ? array() : $changes;
      });
      return !$had ? 'error' : ($full !== '' ? $full : 'ok');
   }
   // Takes back a request that MemberCountBegin counted on keys and that
   // cost the server nothing more: the store failed, or held the change
   // already. (One that waited for the site's changes ahead of it and
   // was answered busy stays counted: it cost a password hash and a wait.)
   function MemberCountForget($store, $keys)
   {
      MemberCounters($store, $keys, function ($entries) {
         $changes = array();
         foreach ($entries as $key => $entry)
         {
            $count = $entry['failures'] - 1;
            $changes[$key] = $count > 0 ? array('failures' => $count, 'last' => $entry['last']) : null;
         }
         return $changes;
      });
   }
   // The counters' keys of a change of username's record from this
   // request's client address, as digests.
   function MemberChangeKeys($username)
   {
      $client = isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
      return array('member' => hash('sha256', "change\0member\0" . $username), 'client' => hash('sha256', "change\0client\0" . $client));
   }
   // Counts a change of username's own record before it is hashed or
   // written: 'ok', 'many' (the member or the address made the changes of
   // the window: left holds the seconds to wait) or 'error'.
   function MemberChangeBegin($store, $username, &$left = null)
   {
      $limits = MemberChangeLimits();
      $keys = MemberChangeKeys($username);
      $status = MemberCountBegin($store, array('member' => array($keys['member'], $limits['member'], true),
         'client' => array($keys['client'], $limits['client'])), $limits['window'], $left);
      return $status === 'ok' || $status === 'error' ? $status : 'many';
   }
   function MemberChangeForget($store, $username)
   {
      MemberCountForget($store, array_values(MemberChangeKeys($username)));
   }
   // After a member took the name new in place of old: the changes counted
   // for old count for new, so that a new name at every change does not
   // give the member a new limit.
   function MemberChangeRenamed($store, $old, $new)
   {
      $from = MemberChangeKeys($old)['member'];
      $to = MemberChangeKeys($new)['member'];
      if ($from === $to)
      {
         return;
      }
      MemberCounters($store, array($from, $to), function ($entries) use ($from, $to) {
         $window = MemberChangeLimits()['window'];
         return MemberCounted($entries, $from, $window) > MemberCounted($entries, $to, $window) ? array($to => $entries[$from]) : array();
      });
   }
   function MemberRecoveryKeys($email)
   {
      $client = isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
      return array('email' => hash('sha256', "recovery\0email\0" . $email), 'client' => hash('sha256', "recovery\0client\0" . $client));
   }
   // Counts a password recovery request for email before the member file
   // is written: 'ok', 'email' (the requests of the window for that
   // address are made, whether it is a member's or not), 'client' (those
   // from the visitor's address are: left holds the seconds to wait) or
   // 'error'.
   function MemberRecoveryBegin($store, $email, &$left = null)
   {
      $limits = MemberRecoveryLimits();
      $keys = MemberRecoveryKeys($email);
      return MemberCountBegin($store, array('client' => array($keys['client'], $limits['client']),
         'email' => array($keys['email'], $limits['email'])), $limits['window'], $left);
   }
   function MemberRecoveryForget($store, $email)
   {
      MemberCountForget($store, array_values(MemberRecoveryKeys($email)));
   }
   // The answer's status for a request refused by a limit: 429, with the
   // seconds to wait.
   function MemberTooManyStatus($seconds)
   {
      http_response_code(429);
      header('Retry-After: ' . max(1, (int)$seconds));
   }
   // Ends the script with text, for a page without a form of its own.
   function MemberTooMany($seconds, $text)
   {
      MemberTooManyStatus($seconds);
      header('Content-Type: text/html; charset=utf-8');
      echo "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         . "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>Too many requests</title>\n"
         . "</head>\n<body>\n<p>" . htmlspecialchars($text, ENT_QUOTES, 'UTF-8') . "</p>\n</body>\n</html>\n";
      exit;
   }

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
      // The guess holds its place among those being judged before its
      // password is judged.
      $guess = MemberLoginGuess($store, 'member', $username);
      $status = MemberAuthenticate($store, $username, MemberPost('password'), $fullname, $member);
      if ($status === 'error')
      {
         // Not judged: it counts for nothing.
         MemberLoginForget($guess);
         MemberStoreFailed();
      }
      if ($status !== 'ok')
      {
         MemberLoginWrong($store, 'member', $username, $guess, $member);
         MemberRedirect($error_page);
      }
      MemberLoginSucceeded($store, 'member', $username, $guess);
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
