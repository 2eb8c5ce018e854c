<?php
// The member file of a flat-file store: its guard line and seal, its locks,
// reading it, writing it whole or in place, the folders PHP keeps beside it,
// and a change of it under the writers' lock. The program puts it in place
// of its mark in membership.php.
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
   // (in the line they came in, see MemberLineJoin; seconds at most, by
   // default MemberWriterLockSeconds: busy then tells that they took
   // longer), then the file itself (see MemberFileLock), for which a lock
   // of another account is waited for MemberLockSeconds at most (patient
   // false: not at all, for a page that only mends the file, which takes
   // no place in line). The locks, or false (the reason goes to the error
   // log).
   function MemberWriterLock($database, $patient = true, &$busy = null, $seconds = null)
   {
      $busy = false;
      $private = MemberPrivateFolder($database);
      if ($private === false)
      {
         return false;
      }
      $seconds = $seconds === null ? MemberWriterLockSeconds() : $seconds;
      $deadline = microtime(true) + $seconds;
      $path = $private . '/lock.php';
      $line = $patient ? MemberLineJoin($private, $deadline) : false;
      $own = @fopen($path, 'c+');
      if ($own === false || ($line !== false && !MemberLineWait($private, $line, $deadline)) || !MemberLockUntil($own, LOCK_EX, $deadline))
      {
         if ($own !== false)
         {
            fclose($own);
            $busy = true;
         }
         MemberLineLeave($line);
         error_log('The member database ' . $database . ' could not be changed: ' . ($own === false ? $path . ' could not be opened.' : 'the changes ahead of this one took longer than ' . $seconds . ' seconds; the visitor was asked to send it again.'));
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
         MemberLineLeave($line);
         return false;
      }
      return array('own' => $own, 'file' => $file, 'private' => $private, 'line' => $line);
   }
   function MemberWriterUnlock($lock)
   {
      MemberFileUnlock($lock['file']);
      flock($lock['own'], LOCK_UN);
      fclose($lock['own']);
      MemberLineLeave($lock['line']);
   }
   // Changes the database under the writers' lock: change gets the
   // records' lines and returns the new lines, or a result text to stop
   // with; 'busy' where as many changes are under way already (see
   // MemberWriterTurns) or the site's changes ahead of this one held the
   // lock longer than its turn's pool waits (MemberWriterWaitSeconds:
   // nothing is written).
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
      $lock = MemberWriterLock($database, true, $busy, MemberWriterWaitSeconds(MemberTurnPool($database)));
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
