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
// file), 'error' (a failure the visitor never sees the details of; they go
// to the server's error log).
if (!function_exists('FormToken'))
{
   function FormToken()
   {
      if (session_status() == PHP_SESSION_NONE && !headers_sent())
      {
         $forwarded = function_exists('FormForwarded') ? FormForwarded() : array();
         $secure = (isset($_SERVER['HTTPS']) && $_SERVER['HTTPS'] != '' && $_SERVER['HTTPS'] != 'off') || (isset($forwarded['proto']) && strtolower($forwarded['proto']) == 'https') || (function_exists('MemberHttps') && MemberHttps());
         session_set_cookie_params(array('lifetime' => 0, 'path' => '/', 'secure' => $secure, 'httponly' => true, 'samesite' => 'Lax'));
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
   // How long a request waits for a lock that another holds, as long as
   // for the MySQL store's lock: any account that can read a file can lock
   // it, and a request that waited without end would keep its visitor
   // waiting and hold one of the server's few PHP workers.
   function MemberLockSeconds()
   {
      return 3;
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
      error_log('The member database could not be used: ' . $path . ' stayed locked for ' . MemberLockSeconds() . ' seconds by another request or another account of the server (any account that may read a file may lock it: give the member file mode 660 and the web server\'s group, so that only your account and ' . MemberServerUser() . ' may read it). The visitor was asked to try again later.');
   }
   // Locks the member file itself (shared or exclusive), so that no file
   // but the member file lies beside it for the web to serve; false when it
   // cannot be had within MemberLockSeconds (the reason goes to the error
   // log). A change puts a new file in its place: a lock that waited on
   // the file that was replaced is taken again on the new one. The lock
   // file of earlier versions, "<file>.lock", is taken as well where it is
   // there (copies of the module in converted forms' snippets lock only
   // that one), and never made.
   function MemberFileLock($database, $exclusive)
   {
      $mode = $exclusive ? LOCK_EX : LOCK_SH;
      $deadline = microtime(true) + MemberLockSeconds();
      $earlier = @fopen($database . '.lock', 'r');
      if ($earlier !== false && !MemberLockUntil($earlier, $mode, $deadline))
      {
         fclose($earlier);
         MemberLockRefused($database . '.lock');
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
            MemberLockRefused($database);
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
            if ($handle !== false)
            {
               flock($handle, LOCK_UN);
               fclose($handle);
            }
         }
      }
   }
   // The lines of the database (line ends, empty lines and the guard line
   // dropped); the caller holds the lock. current: whether the file begins
   // with this version's guard.
   function MemberFileLines($database, &$lines, &$current = null)
   {
      $lines = array();
      $current = false;
      if (!is_file($database))
      {
         return 'missing';
      }
      $text = @file_get_contents($database);
      if ($text === false)
      {
         error_log('The member database ' . $database . ' could not be read.');
         return 'error';
      }
      // Whole-array functions rather than a loop: a file of 10,000 members
      // is read on every login.
      $lines = preg_split('/\r?\n/', $text);
      $current = rtrim($lines[0], "\r") === MemberFileGuard();
      $lines = preg_grep('/\S/', $lines);
      $lines = array_values(preg_grep(MemberGuardPattern(), $lines, PREG_GREP_INVERT));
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
   // Writes lines as the whole database: the guard line first, CR LF after
   // each line, into a file beside it that then takes its place, so that a
   // reader or a failure mid-way sees either the old or the new file.
   function MemberFileWrite($database, $lines)
   {
      $target = $database;
      if (is_link($database))
      {
         $target = realpath($database);
         if ($target === false)
         {
            error_log('The member database ' . $database . ' links to nothing.');
            return 'error';
         }
      }
      if (!is_writable($target))
      {
         error_log('The member database ' . $target . ' is not writable.');
         return 'error';
      }
      // The temporary file's name ends in ".php" too: fetched over the web
      // while it exists, it shows nothing either.
      $temporary = dirname($target) . '/.' . basename($target) . '.' . bin2hex(random_bytes(8)) . '.php';
      $handle = @fopen($temporary, 'x');
      if ($handle === false)
      {
         error_log('The member database could not be written beside ' . $target . '.');
         return 'error';
      }
      $text = MemberFileGuard() . "\r\n" . (count($lines) > 0 ? implode("\r\n", $lines) . "\r\n" : '');
      $written = fwrite($handle, $text);
      $flushed = $written === strlen($text) && fflush($handle);
      if ($flushed && function_exists('fsync'))
      {
         $flushed = fsync($handle);
      }
      $closed = fclose($handle);
      if ($flushed && $closed)
      {
         $mode = @fileperms($target);
         @chmod($temporary, $mode !== false ? ($mode & 0777) : 0600);
         if (@rename($temporary, $target))
         {
            return 'ok';
         }
      }
      @unlink($temporary);
      error_log('The member database ' . $target . ' could not be written.');
      return 'error';
   }
   // The lines of the member file, read under its shared lock: 'error'
   // when the lock cannot be had in time, never lines read while another
   // request may be changing them. A file that begins with the guard of an
   // earlier version gets this version's at once: the older guard leaves
   // the lines after it to PHP's parser, and a visitor's text among them
   // makes the file a parse error that the server shows with its path.
   function MemberFileRead($store, &$lines)
   {
      $lines = array();
      if (!is_file($store['file']))
      {
         return 'missing';
      }
      $lock = MemberFileLock($store['file'], false);
      if ($lock === false)
      {
         return 'error';
      }
      $status = MemberFileLines($store['file'], $lines, $current);
      MemberFileUnlock($lock);
      if ($status === 'ok' && !$current && MemberStoreWritable($store))
      {
         MemberFileChange($store, function ($lines) {
            return $lines;
         });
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
   // Whether the store can take a change: a member file is replaced by a
   // file written beside it, so its folder must be writable too.
   function MemberStoreWritable($store)
   {
      if (!MemberIsFile($store))
      {
         return true;
      }
      $file = realpath((string)$store['file']);
      return $file !== false && is_writable($file) && is_writable(dirname($file));
   }
   // Changes the database under its lock: change gets the records' lines
   // and returns the new lines, or a result text to stop with.
   function MemberFileChange($store, $change)
   {
      // No lock file is made beside a database that is not there.
      if (!is_file($store['file']))
      {
         error_log('The member database ' . $store['file'] . ' is not there: upload it with the site.');
         return 'missing';
      }
      if (!MemberStoreWritable($store))
      {
         $file = realpath((string)$store['file']);
         $file = $file !== false ? $file : (string)$store['file'];
         error_log('The member database ' . $file . ' cannot be changed: the file and its folder ' . dirname($file) . ' must be writable for ' . MemberServerUser() . ', the user the web server runs PHP as.');
         return 'error';
      }
      $lock = MemberFileLock($store['file'], true);
      if ($lock === false)
      {
         return 'error';
      }
      $status = MemberFileLines($store['file'], $lines);
      if ($status === 'ok')
      {
         $lines = $change($lines);
         $status = is_array($lines) ? MemberFileWrite($store['file'], $lines) : $lines;
      }
      MemberFileUnlock($lock);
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
   // Runs work($db, $table) on a connection; work's result, or 'error' when
   // the database fails (the details go to the error log).
   function MemberDatabase($store, $work)
   {
      $table = MemberTableName(isset($store['table']) ? $store['table'] : '');
      if ($table === '')
      {
         error_log('The member table name may hold only letters, digits and "_".');
         return 'error';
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
         $result = $work($db, $table);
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
   // ('username' or 'email') is value; count tells how many changed.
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
         $changed = 0;
         $status = MemberFileChange($store, function ($lines) use ($field, $value, $changes, $extras, &$changed) {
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
               $lines[$number] = MemberRecordLine($record) . (count($beyond) > 0 ? '|' . implode('|', $beyond) : '');
               $changed++;
            }
            return $changed > 0 ? $lines : 'notfound';
         });
         $count = $changed;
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
         $affected = $row ? (int)$row[0] : 0;
         if ($affected === 0)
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
               MemberStatement($db, 'UPDATE ' . $table . ' SET ' . implode(', ', $sets) . ' WHERE ' . $field . ' = ?', $values);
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
      $count = $affected;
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
   // then holds the member's full name), 'failed' or 'error'. An old
   // digest that matches is replaced by a new hash.
   function MemberAuthenticate($store, $username, $password, &$fullname)
   {
      $fullname = '';
      if ($username === '' || $password === '')
      {
         return 'failed';
      }
      $status = MemberFindAll($store, 'username', $username, $found);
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

   // Whether the browser asked for the page over TLS: the server's own
   // word, or behind a proxy that ends TLS the scheme it names (the first
   // proxy's Forwarded element, else X-Forwarded-Proto), as the form's
   // origin check takes it. A client that names https on its own gets
   // only cookies it cannot send back.
   function MemberHttps()
   {
      if (isset($_SERVER['HTTPS']) && $_SERVER['HTTPS'] != '' && strtolower((string)$_SERVER['HTTPS']) != 'off')
      {
         return true;
      }
      $proto = '';
      if (isset($_SERVER['HTTP_FORWARDED']) && is_string($_SERVER['HTTP_FORWARDED']))
      {
         $first = explode(',', $_SERVER['HTTP_FORWARDED']);
         if (preg_match('/(?:^|;)\s*proto\s*=\s*"?([A-Za-z]+)/i', $first[0], $found))
         {
            $proto = $found[1];
         }
      }
      if ($proto === '' && isset($_SERVER['HTTP_X_FORWARDED_PROTO']) && is_string($_SERVER['HTTP_X_FORWARDED_PROTO']))
      {
         $first = explode(',', $_SERVER['HTTP_X_FORWARDED_PROTO']);
         $proto = trim($first[0]);
      }
      return strtolower($proto) === 'https';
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
         return $kept + array('type' => 'file', 'file' => $path !== false ? $path : $text('file'));
      }
      return $kept + array('type' => 'mysql', 'server' => $text('server'), 'database' => $text('database'), 'table' => $text('table'));
   }
   // Whether store holds what reaching it takes: a flat file always, a
   // table with the account of its database.
   function MemberStoreReachable($store)
   {
      return MemberIsFile($store) || (isset($store['username']) && isset($store['password']));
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
         $file = isset($store['file']) ? (string)$store['file'] : '';
         $path = $file === '' ? false : realpath($file);
         return hash('sha256', "file\0" . ($path !== false ? $path : $file));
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

   // ---- Failed logins ---------------------------------------------------------

   // The time the counters of failed logins go by: the time the request
   // came in, one time for every look at the counters the request makes.
   function MemberNow()
   {
      return isset($_SERVER['REQUEST_TIME']) && is_int($_SERVER['REQUEST_TIME']) ? $_SERVER['REQUEST_TIME'] : time();
   }
   // The limits of guessing, the store's 'logins' (the defaults where it
   // has none): after 'failures' wrong passwords for one
   // account (four times as many from one client address) within 'window'
   // seconds, that account (or address) is locked until 'window' seconds
   // after its last failure; each failure waits 'delay' milliseconds,
   // doubled with every further failure, up to four seconds.
   function MemberLoginLimits($limits)
   {
      $value = function ($key, $default, $least, $most) use ($limits) {
         $number = is_array($limits) && isset($limits[$key]) && is_numeric($limits[$key]) ? (int)$limits[$key] : $default;
         return max($least, min($number, $most));
      };
      return array('failures' => $value('failures', 5, 1, 1000), 'window' => $value('window', 900, 1, 2592000),
         'delay' => $value('delay', 250, 0, 4000));
   }
   // The counters' two keys: the account and the client's address, each
   // as a digest, so that the counters hold no name and no address.
   function MemberLoginKeys($scope, $account)
   {
      $client = isset($_SERVER['REMOTE_ADDR']) ? (string)$_SERVER['REMOTE_ADDR'] : '';
      return array('account' => hash('sha256', $scope . "\0account\0" . $account), 'client' => hash('sha256', $scope . "\0client\0" . $client));
   }
   // The file the counters of place (a member file or a page) are kept
   // in, or false when there is no safe place for it (the reason goes to
   // the error log): the file "counters.php" in the folder
   // ".<name>.logins" beside place, which PHP makes for itself, open to
   // its own user only. No other account of the host can then make the
   // file first, link it elsewhere, empty it or take it away; a folder of
   // that name that is not PHP's own (another account made it first, or a
   // link) is refused, and the guess with it. The counters never go to a
   // folder every account may write without the sticky bit (there any
   // account may move PHP's folder away), such as a folder of mode 777, nor
   // to the system's temporary folder, which every account shares.
   function MemberCounterFile($place)
   {
      $folder = dirname($place) . '/.' . basename($place) . '.logins';
      clearstatcache(true, dirname($place));
      $above = @stat(dirname($place));
      if ($above !== false && ($above['mode'] & 0002) !== 0 && ($above['mode'] & 01000) === 0)
      {
         error_log('The failed logins of ' . $place . ' cannot be counted: the folder ' . dirname($place) . ' is writable for every account of the server, any of which could take them away. Make it writable for ' . MemberServerUser() . ' and no other account (for instance give it the web server\'s group and mode 775).');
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
      $path = $folder . '/counters.php';
      if (is_link($path))
      {
         error_log('The failed logins of ' . $place . ' cannot be counted: ' . $path . ' is a link. Remove it.');
         return false;
      }
      return $path;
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
   // 'last' => time), missing ones absent) and stores what it returns
   // (null removes a counter), all under the store's lock, so that no
   // other request reads or writes these counters between the look and
   // the change; false when the counters cannot be had (the reason goes
   // to the error log).
   function MemberCounters($store, $keys, $window, $change)
   {
      $now = MemberNow();
      $keys = array_values(array_unique($keys));
      sort($keys, SORT_STRING);
      if (MemberIsFile($store))
      {
         $place = (string)$store['file'];
         $path = MemberCounterFile(realpath($place) !== false ? realpath($place) : $place);
         if ($path === false)
         {
            return false;
         }
         $handle = @fopen($path, 'c+');
         if ($handle === false || !MemberLockUntil($handle, LOCK_EX, microtime(true) + MemberLockSeconds()))
         {
            if ($handle !== false)
            {
               fclose($handle);
            }
            error_log('The failed logins cannot be counted in ' . $path . ($handle !== false ? ': it stayed locked for ' . MemberLockSeconds() . ' seconds.' : '.'));
            return false;
         }
         $text = stream_get_contents($handle);
         // The counters follow the guard line.
         $first = strpos((string)$text, "\n");
         $entries = $first === false ? null : json_decode((string)substr((string)$text, $first + 1), true);
         $entries = is_array($entries) ? $entries : array();
         // Counters past their window are forgotten.
         $count = count($entries);
         foreach ($entries as $key => $entry)
         {
            if (!is_array($entry) || !isset($entry['last']) || !isset($entry['failures']) || $now - (int)$entry['last'] > $window)
            {
               unset($entries[$key]);
            }
         }
         $mine = array();
         foreach (array_intersect_key($entries, array_flip($keys)) as $key => $entry)
         {
            $mine[$key] = array('failures' => (int)$entry['failures'], 'last' => (int)$entry['last']);
         }
         $changes = $change($mine);
         $entries = array_replace($entries, $changes);
         foreach ($entries as $key => $entry)
         {
            if ($entry === null)
            {
               unset($entries[$key]);
            }
         }
         $written = true;
         // A look that changes nothing writes nothing.
         if (count($changes) > 0 || count($entries) !== $count)
         {
            $text = MemberFileGuard() . "\r\n" . json_encode($entries);
            $written = ftruncate($handle, 0) && rewind($handle) && fwrite($handle, $text) === strlen($text) && fflush($handle);
            if (!$written)
            {
               error_log('The failed logins cannot be written to ' . $path . '.');
            }
         }
         flock($handle, LOCK_UN);
         fclose($handle);
         return $written;
      }
      $table = MemberCounterTable($store);
      if ($table === '')
      {
         error_log('The member table name may hold only letters, digits and "_".');
         return false;
      }
      // The server-wide lock of the store's counters: a look and its change
      // are made under it, one request after the other, on every engine the
      // table may have (a MyISAM or Aria table, which a server whose
      // default engine is one of them makes, locks no rows for a
      // transaction). Any account of the server may take a lock of any
      // name: the name comes from a secret of the store's own, so that no
      // account but the store's can hold it. Requests hold it for a few
      // statements only, so a login waits a few seconds at most: one that
      // cannot have it then is refused as a store failure, never let
      // through uncounted.
      $status = MemberDatabase($store, function ($db) use ($table, $keys, $window, $now, $change) {
         $lock = MemberCounterLockName($db, $table);
         $held = mysqli_fetch_row(MemberStatement($db, 'SELECT GET_LOCK(?, 3)', array($lock)));
         if (!$held || (string)$held[0] !== '1')
         {
            error_log('The failed logins of the table ' . $table . ' could not be locked within 3 seconds: ' . MemberCounterLockHolder($db, $lock));
            return 'error';
         }
         try
         {
            return MemberCountersLocked($db, $table, $keys, $window, $now, $change);
         }
         finally
         {
            MemberStatement($db, 'SELECT RELEASE_LOCK(?)', array($lock));
         }
      });
      return $status === 'ok';
   }
   // The name of the lock of the counters' table (backquoted), made from
   // the store's secret: a random value kept in a row of that table (under
   // a name no counter has), which only the accounts that may read the
   // table know. The first request that finds no secret makes it; of two
   // at once, both take the one that was stored first. A table that is
   // missing is made where the account may make tables (otherwise the
   // statement fails, and the guess is refused).
   function MemberCounterLockName($db, $table)
   {
      $find = function () use ($db, $table) {
         $row = mysqli_fetch_row(MemberStatement($db, 'SELECT failures, last FROM ' . $table . ' WHERE name = ?', array('~lock')));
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
            array('~lock', (string)random_int(-2147483647 - 1, 2147483647), $last));
         $secret = $find();
         if ($secret === null)
         {
            throw new RuntimeException('The secret of the failed logins\' lock could not be stored in ' . $table . '.');
         }
      }
      return 'brisel-logins-' . substr(hash('sha256', $secret[0] . "\0" . $secret[1] . "\0" . $table), 0, 48);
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
   // MemberCounters on a MySQL store whose lock is held.
   function MemberCountersLocked($db, $table, $keys, $window, $now, $change)
   {
      // The rows exist before they are locked, so that every request
      // waits on the same rows (a missing row locks nothing), taken in
      // one order everywhere: copies of the module of earlier versions
      // (in a converted form's snippet) take no named lock, and on
      // InnoDB they wait on these rows.
      $made = 'INSERT IGNORE INTO ' . $table . ' (name, failures, last) VALUES ' . implode(', ', array_fill(0, count($keys), '(?, 0, 0)'));
      try
      {
         MemberStatement($db, $made, $keys);
      }
      catch (mysqli_sql_exception $error)
      {
         if ((int)$error->getCode() !== 1146)
         {
            throw $error;
         }
         // A store set up before its failed logins' table (a site
         // without administration page or sign-up): the table is made
         // now where the account may make tables; where it may not, the
         // guess is refused, never let through uncounted.
         MemberCounterTableCreate($db, $table);
         MemberStatement($db, $made, $keys);
      }
      for ($attempt = 1; ; $attempt++)
      {
         try
         {
            mysqli_begin_transaction($db);
            $found = MemberStatement($db, 'SELECT name, failures, last FROM ' . $table . ' WHERE name IN (' . implode(', ', array_fill(0, count($keys), '?')) . ') ORDER BY name FOR UPDATE', $keys);
            $mine = array();
            while ($row = mysqli_fetch_assoc($found))
            {
               if ((int)$row['failures'] > 0 && $now - (int)$row['last'] <= $window)
               {
                  $mine[$row['name']] = array('failures' => (int)$row['failures'], 'last' => (int)$row['last']);
               }
            }
            foreach ($change($mine) as $key => $entry)
            {
               // Written whether or not the row is still there.
               MemberStatement($db, 'INSERT INTO ' . $table . ' (name, failures, last) VALUES (?, ?, ?) ON DUPLICATE KEY UPDATE failures = VALUES(failures), last = VALUES(last)',
                  array($key, $entry === null ? '0' : (string)$entry['failures'], $entry === null ? '0' : (string)$entry['last']));
            }
            mysqli_commit($db);
            // Now and then the counters past their window, which count
            // as none, are removed, so that guesses on ever new names do
            // not grow the table without end.
            // The guess is counted already: a clean-up that fails (it
            // waited on another request's rows) is left for next time.
            if (random_int(1, 100) === 1)
            {
               try
               {
                  MemberStatement($db, 'DELETE FROM ' . $table . ' WHERE last < ?', array((string)($now - $window)));
               }
               catch (mysqli_sql_exception $ignored)
               {
               }
            }
            return 'ok';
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
   }
   // Whether a guess may be judged now: under the counters' lock, a guess
   // on an account or from an address that is locked is refused (its
   // seconds left are returned, the counters unchanged); any other is
   // counted as a failure of its account before it is judged (failures
   // then holds the account's count) and 0 is returned, so that guesses on
   // one account sent together are judged at most as many times as the
   // limit allows. The address is counted only once the guess was judged
   // wrong (MemberLoginWrong): counted before, the members behind one
   // address (a company's NAT, a proxy) who log in at the same moment
   // would lock it with right passwords. MemberLoginSucceeded takes the
   // account's count back for a right password. False when the counters
   // cannot be had: the guess must be refused.
   function MemberLoginBegin($store, $scope, $account, &$failures = null)
   {
      $limits = MemberLoginLimits(isset($store['logins']) ? $store['logins'] : null);
      $keys = MemberLoginKeys($scope, $account);
      $left = 0;
      $failures = 0;
      $had = MemberCounters($store, array_values($keys), $limits['window'], function ($entries) use ($keys, $limits, &$left, &$failures) {
         $left = MemberLoginLeft($entries, $keys, $limits);
         if ($left > 0)
         {
            return array();
         }
         $key = $keys['account'];
         $failures = (isset($entries[$key]) ? $entries[$key]['failures'] : 0) + 1;
         return array($key => array('failures' => $failures, 'last' => MemberNow()));
      });
      return $had ? $left : false;
   }
   // The seconds the account or the address of keys stays locked by the
   // counters in entries; 0 when neither is.
   function MemberLoginLeft($entries, $keys, $limits)
   {
      $left = 0;
      foreach ($keys as $kind => $key)
      {
         $most = $kind === 'account' ? $limits['failures'] : 4 * $limits['failures'];
         if (isset($entries[$key]) && $entries[$key]['failures'] >= $most)
         {
            $left = max($left, $entries[$key]['last'] + $limits['window'] - MemberNow(), 1);
         }
      }
      return $left;
   }
   // A guess that MemberLoginBegin let be judged was judged: right or
   // wrong, its answer is told only where its address is not locked by
   // then (guesses sent together from one address are judged side by
   // side: this look, made one request after the other, lets at most the
   // address's limit of wrong ones be told). A wrong one is counted for
   // the address. The seconds the address stays locked (the answer is
   // refused), 0, or false when the counters cannot be had.
   function MemberLoginJudged($store, $scope, $account, $right)
   {
      $limits = MemberLoginLimits(isset($store['logins']) ? $store['logins'] : null);
      $keys = MemberLoginKeys($scope, $account);
      $left = 0;
      $had = MemberCounters($store, array_values($keys), $limits['window'], function ($entries) use ($keys, $limits, $right, &$left) {
         $left = MemberLoginLeft($entries, array('client' => $keys['client']), $limits);
         if ($left > 0)
         {
            return array();
         }
         if ($right)
         {
            // A right password clears the account's failures.
            return isset($entries[$keys['account']]) ? array($keys['account'] => null) : array();
         }
         $key = $keys['client'];
         return array($key => array('failures' => (isset($entries[$key]) ? $entries[$key]['failures'] : 0) + 1, 'last' => MemberNow()));
      });
      return $had ? $left : false;
   }
   // Ends the script where the answer to a judged guess may not be told.
   function MemberLoginTell($left)
   {
      if ($left === false)
      {
         MemberStoreFailed();
      }
      if ($left > 0)
      {
         MemberLoginRefused($left);
      }
   }
   // A guess that MemberLoginBegin counted was wrong: counted for the
   // address too, then it waits the longer, the more failures went before.
   // Ends the script where the address is locked by then.
   function MemberLoginWrong($store, $scope, $account, $failures)
   {
      MemberLoginTell(MemberLoginJudged($store, $scope, $account, false));
      MemberLoginWait($store, $failures);
   }
   // A guess that MemberLoginBegin counted was wrong: it waits the longer,
   // the more failures went before.
   function MemberLoginWait($store, $failures)
   {
      $limits = MemberLoginLimits(isset($store['logins']) ? $store['logins'] : null);
      if ($limits['delay'] > 0 && $failures > 0)
      {
         usleep(1000 * min(4000, $limits['delay'] * (1 << min($failures - 1, 12))));
      }
   }
   // Begins a guess as MemberLoginBegin does and ends the script when it
   // may not be judged: a locked account or address gets no answer on its
   // password, right or wrong; counters that cannot be had refuse it as a
   // store failure. The account's count of failures, this guess included.
   function MemberLoginGuess($store, $scope, $account)
   {
      $locked = MemberLoginBegin($store, $scope, $account, $failures);
      if ($locked === false)
      {
         MemberStoreFailed();
      }
      if ($locked > 0)
      {
         MemberLoginRefused($locked);
      }
      return $failures;
   }
   // How many seconds the account (or the client's address) stays locked
   // in scope ('member', 'admin', 'page'); 0 when a guess may be made.
   // Only a look: a guess is begun by MemberLoginBegin.
   function MemberLoginLocked($store, $scope, $account)
   {
      $limits = MemberLoginLimits(isset($store['logins']) ? $store['logins'] : null);
      $keys = MemberLoginKeys($scope, $account);
      $left = 0;
      MemberCounters($store, array_values($keys), $limits['window'], function ($entries) use ($keys, $limits, &$left) {
         foreach ($keys as $kind => $key)
         {
            $most = $kind === 'account' ? $limits['failures'] : 4 * $limits['failures'];
            if (isset($entries[$key]) && $entries[$key]['failures'] >= $most)
            {
               $left = max($left, $entries[$key]['last'] + $limits['window'] - MemberNow());
            }
         }
         return array();
      });
      return max(0, $left);
   }
   // Counts a wrong guess for the account and the client's address, and
   // makes the guess wait the longer, the more failures went before.
   function MemberLoginFailed($store, $scope, $account)
   {
      $limits = MemberLoginLimits(isset($store['logins']) ? $store['logins'] : null);
      $keys = MemberLoginKeys($scope, $account);
      $failures = 1;
      MemberCounters($store, array_values($keys), $limits['window'], function ($entries) use ($keys, &$failures) {
         $changed = array();
         foreach ($keys as $kind => $key)
         {
            $count = (isset($entries[$key]) ? $entries[$key]['failures'] : 0) + 1;
            $changed[$key] = array('failures' => $count, 'last' => MemberNow());
            if ($kind === 'account')
            {
               $failures = $count;
            }
         }
         return $changed;
      });
      MemberLoginWait($store, $failures);
   }
   // A right password clears the account's failures. begun: the guess was
   // begun by MemberLoginBegin; the script then ends where its address is
   // locked by now, and the visitor is not logged in.
   function MemberLoginSucceeded($store, $scope, $account, $begun = false)
   {
      if ($begun)
      {
         MemberLoginTell(MemberLoginJudged($store, $scope, $account, true));
         return;
      }
      $limits = MemberLoginLimits(isset($store['logins']) ? $store['logins'] : null);
      $keys = MemberLoginKeys($scope, $account);
      // Most logins follow no failure: their look at the counters writes
      // nothing.
      MemberCounters($store, array($keys['account']), $limits['window'], function ($entries) use ($keys) {
         return isset($entries[$keys['account']]) ? array($keys['account'] => null) : array();
      });
   }
   // Refuses a guess while its account or address is locked, with the
   // same answer for every name, and ends the script.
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
      // The guess is counted before its password is judged.
      $failures = MemberLoginGuess($store, 'member', $username);
      $status = MemberAuthenticate($store, $username, MemberPost('password'), $fullname);
      if ($status === 'error')
      {
         MemberStoreFailed();
      }
      if ($status !== 'ok')
      {
         MemberLoginWrong($store, 'member', $username, $failures);
         MemberRedirect($error_page);
      }
      MemberLoginSucceeded($store, 'member', $username, true);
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
