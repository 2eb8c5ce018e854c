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
   // A change takes the length and the digest as it writes (see
   // MemberFileRewrite), never holding what it wrote.
   function MemberFileSeal($length, $digest)
   {
      return '#members ' . $length . ' ' . $digest;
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
   // gone (a function), asked after each wait, tells that the file is no
   // longer worth waiting for (replaced meanwhile): then 'gone'.
   function MemberLockUntil($handle, $mode, $deadline, $gone = null)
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
         if ($gone !== null && $gone())
         {
            return 'gone';
         }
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
   // How many bytes of the member file a page reads at a time: a page
   // holds these and what it takes from them, never the whole file, so
   // that its memory is the same for ten members and for a million.
   function MemberFileChunkBytes()
   {
      return 262144;
   }
   // The member file at path read as a stream: yields its lines (line
   // ends, empty lines, the guard and the seal dropped) run by run, and
   // returns how it was read, as array('state' => 'sealed' (the seal
   // holds), 'torn' (the seal does not hold: read while a change was
   // written, or a change broke off, or the owner changed a line by hand)
   // or 'plain' (no seal: a file of an earlier version, or one its owner
   // made; or one whose seal holds for its start, and the owner added
   // lines after it), or false where it cannot be opened or read;
   // 'current': whether it begins with this version's guard; 'size' and
   // 'digest': its length and a digest of all of it, the same for the
   // same text; 'prefix': the SHA-256 digest of its first prefix bytes,
   // where asked). The seal is checked as the file goes by, so that no
   // page holds more of it than a run of lines; the digest of all of it
   // is made of the digests of its first two lines, of what the seal
   // covers and of what follows, so that what the seal covers is hashed
   // once.
   function MemberFileRuns($path, $prefix = -1)
   {
      $read = array('state' => false, 'current' => false, 'size' => 0, 'digest' => '');
      $handle = @fopen($path, 'rb');
      if ($handle === false)
      {
         return $read;
      }
      $first = hash_init('sha256');
      $rest = hash_init('sha256');
      $start = $prefix >= 0 ? hash_init('sha256') : null;
      $size = 0;
      // Every byte read goes to the digests it belongs to: that of the
      // first two lines, of what the seal covers (the bytes after the
      // seal line, as many as it names) or of what follows, and of the
      // file's start where asked.
      $covered = null;
      $left = 0;
      $after = 0;
      $headed = false;
      $take = function ($bytes) use ($first, $rest, $start, $prefix, &$size, &$covered, &$left, &$after, &$headed) {
         if ($start !== null && $size < $prefix)
         {
            hash_update($start, substr($bytes, 0, $prefix - $size));
         }
         $size += strlen($bytes);
         if (!$headed)
         {
            hash_update($first, $bytes);
            return;
         }
         $after += strlen($bytes);
         if ($covered !== null && $left > 0)
         {
            $part = substr($bytes, 0, $left);
            hash_update($covered, $part);
            $left -= strlen($part);
            $bytes = (string)substr($bytes, strlen($part));
         }
         if ($bytes !== '')
         {
            hash_update($rest, $bytes);
         }
      };
      $filter = function ($lines) {
         $lines = preg_grep('/\S/', $lines);
         $lines = preg_grep(MemberGuardPattern(), $lines, PREG_GREP_INVERT);
         return array_values(preg_grep(MemberSealPattern(), $lines, PREG_GREP_INVERT));
      };
      // The first two lines, read whole: the guard and the seal.
      $head = array();
      $seal = null;
      $ended = false;
      for ($n = 0; $n < 2 && !$ended; $n++)
      {
         $line = @fgets($handle);
         if ($line === false)
         {
            $ended = true;
            break;
         }
         $take($line);
         $whole = substr($line, -1) === "\n";
         $line = $whole ? (string)preg_replace('/\r?\n\z/', '', $line) : $line;
         $head[] = $line;
         if ($n === 0)
         {
            $read['current'] = rtrim($line, "\r") === MemberFileGuard();
         }
         // A seal is the second line, ended by its line break.
         if ($n === 1 && $whole && preg_match('/^#members ([0-9]{1,12}) ([0-9a-f]{64})\r?\z/', $line, $seal) === 1)
         {
            $covered = hash_init('sha256');
            $left = (int)$seal[1];
         }
         else if ($n === 1)
         {
            $seal = null;
         }
         $ended = !$whole;
      }
      $headed = true;
      $lines = $filter($head);
      if (count($lines) > 0)
      {
         yield $lines;
      }
      $carry = '';
      while (!$ended)
      {
         $chunk = @fread($handle, MemberFileChunkBytes());
         if ($chunk === false || ($chunk === '' && !feof($handle)))
         {
            fclose($handle);
            return $read;
         }
         if ($chunk === '')
         {
            $ended = true;
            $text = $carry;
         }
         else
         {
            $take($chunk);
            $text = $carry . $chunk;
            $end = strrpos($text, "\n");
            if ($end === false)
            {
               $carry = $text;
               continue;
            }
            $carry = (string)substr($text, $end + 1);
            $text = substr($text, 0, $end + 1);
         }
         if ($text === '')
         {
            continue;
         }
         $lines = preg_split('/\r?\n/', $text);
         if (!$ended)
         {
            // What follows the last line break is the next run's.
            array_pop($lines);
         }
         $lines = $filter($lines);
         if (count($lines) > 0)
         {
            yield $lines;
         }
      }
      fclose($handle);
      // A change that makes the file shorter cuts it before it writes, so
      // that a seal holding for the start of a longer file tells of lines
      // added by hand, never of a change being written.
      $sealed = $seal === null ? '' : hash_final($covered);
      $read['state'] = $seal === null ? 'plain' : ($left === 0 && hash_equals($seal[2], $sealed) ? ($after === (int)$seal[1] ? 'sealed' : 'plain') : 'torn');
      $read['size'] = $size;
      $read['digest'] = hash('sha256', hash_final($first) . $sealed . hash_final($rest));
      if ($start !== null)
      {
         $read['prefix'] = hash_final($start);
      }
      return $read;
   }
   // The member file at path read through visit, which gets each run of
   // its lines and returns false to stop there: how it was read (see
   // MemberFileRuns; state false where it was stopped or could not be
   // read).
   function MemberFileStream($path, $visit = null, $prefix = -1)
   {
      $runs = MemberFileRuns($path, $prefix);
      foreach ($runs as $lines)
      {
         if ($visit !== null && $visit($lines) === false)
         {
            return array('state' => false, 'current' => false, 'size' => 0, 'digest' => '');
         }
      }
      return $runs->getReturn();
   }
   // One read of the member file at path through pick, which gets each
   // run of lines with the tally of this read (null at its start, which
   // it may count in) and returns what it takes from them, in a list:
   // picked then holds all it took, tally what it counted, where the read
   // went to the end (they stay as they were otherwise). How it was read
   // (see MemberFileRuns).
   function MemberFilePick($path, $pick, &$picked, &$tally)
   {
      $taken = array();
      $counted = null;
      $read = MemberFileStream($path, function ($lines) use ($pick, &$taken, &$counted) {
         foreach ($pick($lines, $counted) as $item)
         {
            $taken[] = $item;
         }
         return true;
      });
      if ($read['state'] !== false)
      {
         $picked = $taken;
         $tally = $counted;
      }
      return $read;
   }
   // The member file read without a lock through pick (see
   // MemberFilePick): a change being written while it is read shows in
   // its seal, and the file is read again; a file without a seal is read
   // twice and taken when both reads agree (the copies of earlier
   // versions put a whole new file in its place). 'ok', 'missing' or
   // 'error'; current: whether it begins with this version's guard;
   // state: how it was last read (see MemberFileRuns). Only a 'sealed'
   // file is whole for certain: one whose seal never held (a change that
   // broke off, or a file an earlier version's copy changed and left the
   // old seal in) and one without a seal (a file the owner or an earlier
   // version made, or one that a change of this version broke off in its
   // first lines) are mended under the writers' lock.
   function MemberFileSnapshot($database, $pick, &$picked, &$tally, &$current = null, &$state = null)
   {
      $picked = array();
      $tally = null;
      $current = false;
      $state = 'torn';
      for ($attempt = 0; $attempt < 40; $attempt++)
      {
         $read = MemberFilePick($database, $pick, $picked, $tally);
         if ($read['state'] === false)
         {
            clearstatcache(true, $database);
            if (!is_file($database))
            {
               return 'missing';
            }
            error_log('The member database ' . $database . ' could not be read.');
            return 'error';
         }
         $state = $read['state'];
         $current = $read['current'];
         if ($state === 'sealed' || ($state === 'plain' && MemberFileStream($database) === $read))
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
   // Writes the file at source over the file at path, from its start, and
   // cuts it there (a file that gets shorter first, so that no reader
   // meets a whole new seal with bytes of the old file after it), a part
   // at a time; whether it was written whole and flushed to the disk.
   function MemberWriteInPlace($path, $source)
   {
      $from = @fopen($source, 'rb');
      $given = $from === false ? false : fstat($from);
      if ($given === false)
      {
         if ($from !== false)
         {
            fclose($from);
         }
         return false;
      }
      $length = $given['size'];
      $handle = @fopen($path, 'r+');
      if ($handle === false)
      {
         fclose($from);
         return false;
      }
      $held = fstat($handle);
      $done = ($held === false || $held['size'] <= $length || ftruncate($handle, $length))
         && stream_copy_to_stream($from, $handle) === $length && ftruncate($handle, $length) && fflush($handle);
      if ($done && function_exists('fsync'))
      {
         $done = fsync($handle);
      }
      fclose($from);
      return fclose($handle) && $done;
   }
   // Writes text (and after it the bytes of the file at source, where
   // one is named) as a file of PHP's own at path (mode 600): written
   // beside it, flushed and renamed into its place, the folder flushed
   // after, so that it is whole or not there. The caller holds the lock under which
   // path is written, so that what a write that broke off left beside it
   // (a worker stopped while it wrote) is of no write still going on, and
   // goes: a server whose workers are often stopped keeps no heap of them.
   function MemberWriteWhole($path, $text, $source = null)
   {
      MemberWholeLeftovers($path);
      $temporary = dirname($path) . '/.' . basename($path) . '.' . bin2hex(random_bytes(8)) . '.php';
      $handle = @fopen($temporary, 'x');
      if ($handle === false)
      {
         return false;
      }
      $done = fwrite($handle, $text) === strlen($text);
      if ($done && $source !== null)
      {
         $from = @fopen($source, 'rb');
         $given = $from === false ? false : fstat($from);
         $done = $given !== false && stream_copy_to_stream($from, $handle) === $given['size'];
         if ($from !== false)
         {
            fclose($from);
         }
      }
      $done = $done && fflush($handle);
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
   // Writes the member file anew under the writers' lock, from the lines
   // of the file at source (the member file, or the copy of a change that
   // could not be written back) as change makes them: change gets each
   // run of them and returns the lines to write in their place, or a
   // result text to stop with; at the end it gets null and returns the
   // lines to add (an array, or runs of them one by one: MemberFileRuns of
   // another file), or a result text to stop with. Nothing is written
   // where it stops. The file is never held whole: the new lines go into
   // a file of their own in PHP's folder beside it (private), their
   // length and digest taken as they go; then the guard line, the seal
   // and those lines (CR LF after each) into a copy there, journal.php,
   // and that copy over the file itself. A change that breaks off
   // half-way (a full disk, a worker ended) leaves the copy, which mends
   // the file at the next look. 'ok', the change's text, or 'error'.
   function MemberFileRewrite($database, $private, $source, $change)
   {
      if (!is_writable($database))
      {
         error_log('The member database ' . $database . ' is not writable for ' . MemberServerUser() . ': give it the web server\'s group and mode 660.');
         return 'error';
      }
      $copy = $private . '/journal.php';
      MemberWholeLeftovers($private . '/lines.php');
      $new = $private . '/.lines.php.' . bin2hex(random_bytes(8)) . '.php';
      $out = @fopen($new, 'x');
      if ($out === false)
      {
         error_log('The member database ' . $database . ' was not changed: its new lines could not be written to ' . $new . '.');
         return 'error';
      }
      $digest = hash_init('sha256');
      $length = 0;
      $failed = false;
      $write = function ($lines) use ($out, $digest, &$length, &$failed) {
         if (count($lines) > 0)
         {
            $text = implode("\r\n", $lines) . "\r\n";
            hash_update($digest, $text);
            $length += strlen($text);
            $failed = $failed || fwrite($out, $text) !== strlen($text);
         }
      };
      $stop = null;
      $read = MemberFileStream($source, function ($lines) use ($change, $write, &$stop) {
         $lines = $change($lines);
         if (!is_array($lines))
         {
            $stop = (string)$lines;
            return false;
         }
         $write($lines);
         return true;
      });
      if ($stop === null && $read['state'] === false)
      {
         error_log('The member database ' . $database . ' was not changed: ' . $source . ' could not be read.');
         $stop = 'error';
      }
      if ($stop === null)
      {
         $tail = $change(null);
         if (is_array($tail) || $tail instanceof Traversable)
         {
            foreach (is_array($tail) ? array($tail) : $tail as $lines)
            {
               $write($lines);
            }
            $end = $tail instanceof Generator ? $tail->getReturn() : null;
            if (is_array($end) && array_key_exists('state', $end) && $end['state'] === false)
            {
               error_log('The member database ' . $database . ' was not changed: the lines to add could not be read.');
               $stop = 'error';
            }
         }
         else
         {
            $stop = (string)$tail;
         }
      }
      $closed = fclose($out);
      if ($stop === null && ($failed || !$closed))
      {
         error_log('The member database ' . $database . ' was not changed: its new lines could not be written to ' . $new . '.');
         $stop = 'error';
      }
      if ($stop !== null)
      {
         @unlink($new);
         return $stop;
      }
      $head = MemberFileGuard() . "\r\n" . MemberFileSeal($length, hash_final($digest)) . "\r\n";
      $kept = MemberWriteWhole($copy, $head, $new);
      @unlink($new);
      if (!$kept)
      {
         error_log('The member database ' . $database . ' was not changed: the copy of the change could not be written to ' . $copy . '.');
         return 'error';
      }
      if (!MemberWriteInPlace($database, $copy))
      {
         error_log('The member database ' . $database . ' could not be written; the next change mends it from ' . $copy . '.');
         return 'error';
      }
      @unlink($copy);
      return 'ok';
   }
   // Whether the copy of a change at copy (kept, the whole text a change
   // began to write over the member file) holds rather than the file's
   // text: a copy is left where the change broke off before it was
   // written whole, or after (before the copy was removed). The file holds
   // where the change was written whole, where its seal holds (the change
   // broke off before it wrote anything, and left the file as it was; no
   // file written in part holds a seal), and where it is the copy with
   // lines after it (the owner added them by hand); in every other case
   // (the seal does not hold, or there is none: the change broke off in
   // the file's first lines, or over a file without a seal) the file was
   // written in part, or not at all, and the copy holds. A copy that is
   // not whole holds nothing. Both are read as streams.
   function MemberFileCopyHolds($database, $copy)
   {
      $kept = MemberFileStream($copy);
      if ($kept['state'] !== 'sealed')
      {
         return false;
      }
      $text = MemberFileStream($database, null, $kept['size']);
      $begins = $text['state'] !== false && $text['size'] >= $kept['size'] && $text['prefix'] === $kept['digest'];
      return $text['state'] !== false && $text['state'] !== 'sealed' && !$begins
         && ($text['size'] !== $kept['size'] || $text['digest'] !== $kept['digest']);
   }
   // Under the writers' lock: the file that holds the member file's lines
   // (source). A file that a change broke off in takes the copy of that
   // change (see MemberFileCopyHolds), which is written over it; where it
   // cannot be, the lines are the copy's. A copy beside a file that holds
   // is of a change that was written whole or not at all, and goes, with
   // what writes of copies that broke off left. current: whether the
   // lines begin with this version's guard; mended: the file is to be
   // written again (it holds no seal, or the copy's lines could not be
   // written back into it).
   function MemberFileLockedSource($database, $private, &$source, &$current = null, &$mended = null)
   {
      $source = $database;
      $mended = false;
      $read = MemberFileStream($database);
      $current = $read['current'];
      if ($read['state'] === false)
      {
         clearstatcache(true, $database);
         if (!is_file($database))
         {
            return 'missing';
         }
         error_log('The member database ' . $database . ' could not be read.');
         return 'error';
      }
      $state = $read['state'];
      $copy = $private . '/journal.php';
      MemberWholeLeftovers($copy);
      MemberWholeLeftovers($private . '/lines.php');
      if (is_file($copy))
      {
         $kept = MemberFileStream($copy);
         if ($kept['state'] === false)
         {
            error_log('The member database ' . $database . ' is read as it stands: the copy of a change ' . $copy . ' could not be read.');
            $mended = $state !== 'sealed';
            return 'ok';
         }
         if (MemberFileCopyHolds($database, $copy))
         {
            $state = $kept['state'];
            $current = $kept['current'];
            $written = MemberWriteInPlace($database, $copy);
            error_log('The member database ' . $database . ' held a change that broke off half-way; ' . ($written ? 'it was mended from ' : 'it is read from ') . $copy . '.');
            if (!$written)
            {
               $source = $copy;
               $mended = true;
               return 'ok';
            }
         }
         @unlink($copy);
      }
      $mended = $state !== 'sealed';
      return 'ok';
   }
   // Where the member file cannot be mended now (another account holds
   // its lock, or the store cannot be changed): what pick takes from the
   // copy of a change that broke off, where it holds (see
   // MemberFileCopyHolds); picked and tally stay as they are otherwise.
   function MemberFileCopyLines($database, $pick, &$picked, &$tally)
   {
      $copy = dirname($database) . '/.' . basename($database) . '.logins/journal.php';
      if (is_file($copy) && MemberFileCopyHolds($database, $copy))
      {
         MemberFilePick($copy, $pick, $picked, $tally);
      }
   }
   // Mends the member file for a page that read it and found it not whole
   // for certain (or with the guard of an earlier version), under the
   // writers' lock: it waits for the site's changes being written, and not
   // at all for a lock another account holds on the file. Whether picked
   // and tally hold what pick takes from the file as mended (or as it is
   // to be, where it could not be written).
   function MemberFileMend($database, $pick, &$picked, &$tally)
   {
      $lock = MemberWriterLock($database, false);
      if ($lock === false)
      {
         return false;
      }
      $status = MemberFileLockedSource($database, $lock['private'], $source, $current, $mended);
      if ($status === 'ok' && ($mended || !$current) && MemberFileRewrite($database, $lock['private'], $source, function ($lines) {
         return $lines === null ? array() : $lines;
      }) === 'ok')
      {
         $source = $database;
      }
      $read = $status === 'ok' ? MemberFilePick($source, $pick, $picked, $tally) : array('state' => false);
      MemberWriterUnlock($lock);
      return $read['state'] !== false;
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
      $missing = array();
      foreach (array('.htaccess', '.user.ini') as $name)
      {
         $path = $folder . '/' . $name;
         clearstatcache(true, $path);
         $item = @lstat($path);
         if ($item === false)
         {
            $missing[] = $name;
            continue;
         }
         if (($item['uid'] === $owner && ($item['mode'] & 0170000) === 0100000 && $item['nlink'] === 1 && !MemberServerMayWrite($item, $path)))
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
      // A folder made as an earlier version had it (or by PHP, where it was
      // missing) holds no rules files of the owner's own: where PHP runs as
      // another user than the owner (the web server's, which the PHP of
      // other sites may share), their names are free for that PHP to take.
      // Where PHP runs as the owner, his files are PHP's to write, and none
      // are asked for.
      $another = function_exists('posix_geteuid') ? $owner !== false && posix_geteuid() !== $owner : !is_writable(__FILE__);
      if (count($missing) > 0 && $another)
      {
         error_log('The membership pages found no ' . implode(' and no ', $missing) . ' of the owner of ' . __FILE__ . ' in ' . MemberFileName($folder)
            . ' (the layout of an earlier version): the PHP of another site that the server runs as ' . MemberServerUser() . ' may put server rules there under '
            . (count($missing) > 1 ? 'those names' : 'that name') . ', or the member file under another name, and show it to every visitor. Create them as the publish notes say: an empty .user.ini and an .htaccess holding the single line "AllowOverride None", files of your own (mode 644) that the web server may not write.');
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
   // Opens (mode 'c+') the file at path in PHP's own folder (see
   // MemberPrivateFolder), made where it is missing, for a page that
   // writes it in place (a lock, a turn, a place): only a plain file of
   // PHP's own with one name is written through. Any other file there
   // (a second name of the member file, or of another file, that the PHP
   // of another site the server runs as the same user put in its place,
   // which a page writing in place would empty) is removed and made
   // anew, never written, and the log says so. The handle, or false.
   function MemberOwnFileOpen($path)
   {
      for ($attempt = 0; $attempt < 100; $attempt++)
      {
         $handle = @fopen($path, 'c+');
         if ($handle === false)
         {
            return false;
         }
         clearstatcache(true, $path);
         $held = fstat($handle);
         $there = @lstat($path);
         if ($held === false)
         {
            fclose($handle);
            return false;
         }
         $uid = function_exists('posix_geteuid') ? posix_geteuid() : $held['uid'];
         $same = $there !== false && $held['ino'] === $there['ino'] && $held['dev'] === $there['dev'];
         if ($same && ($held['mode'] & 0170000) === 0100000 && $held['nlink'] === 1 && $held['uid'] === $uid)
         {
            return $handle;
         }
         // A file another request wrote whole beside it and renamed into
         // its place meanwhile (or one that went) is opened again. The look
         // at the name may have found the file it replaced a moment before
         // it was replaced, and then finds it with no name left: that one
         // is not a second name either.
         if ($there === false || $held['nlink'] === 0 || $there['nlink'] === 0 || (!$same && ($there['mode'] & 0170000) !== 0120000))
         {
            fclose($handle);
            continue;
         }
         fclose($handle);
         $removed = @unlink($path);
         // Another request at the same moment may have removed it first.
         clearstatcache(true, $path);
         $now = @lstat($path);
         if (!$removed && $now !== false && $now['ino'] === $there['ino'] && $now['dev'] === $there['dev'])
         {
            error_log('The membership pages cannot remove ' . $path . ', which is not a file of ' . MemberServerUser() . '\'s own with a single name (another account, or the PHP of another site that the server runs as ' . MemberServerUser() . ', put it there): remove it.');
            return false;
         }
         if ($removed)
         {
            error_log('The membership pages removed ' . $path . ', which is not a file of ' . MemberServerUser() . '\'s own with a single name (another account, or the PHP of another site that the server runs as ' . MemberServerUser() . ', put it there, such as a second name of the member file, which would have been emptied), and made it anew.');
         }
      }
      return false;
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
      MemberPrivateRules($folder, $place);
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
   // Server rules in PHP's own folder beside place, looked at whenever
   // the folder is (two looks at names that are not there): PHP writes
   // none there, so whatever stands under their names (put there by the
   // PHP of another site that the server runs as the same user) goes, and
   // the log names it. One that is a second name of the member file tells
   // the owner that its lines may have been written over with rules: the
   // member file is to be looked at.
   function MemberPrivateRules($folder, $place)
   {
      clearstatcache();
      $member = @stat($place);
      foreach (array('.htaccess', '.user.ini') as $name)
      {
         $path = $folder . '/' . $name;
         $item = @lstat($path);
         if ($item === false)
         {
            continue;
         }
         $linked = $member !== false && $item['ino'] === $member['ino'] && $item['dev'] === $member['dev'];
         $removed = ($item['mode'] & 0170000) === 0040000 ? @rmdir($path) : @unlink($path);
         error_log('The membership pages ' . ($removed ? 'removed ' : 'cannot remove ') . $path . ', server rules in a folder of ' . MemberServerUser() . '\'s own, which it never writes there (another account, or the PHP of another site that the server runs as ' . MemberServerUser() . ', put them there)' . ($linked ? ': they were a second name of the member file ' . $place . ', so whoever put them there may have written over its lines; look at it and upload it anew if members cannot log in' : '') . ($removed ? '.' : ': remove them.'));
      }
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
      else if (MemberFileSnapshot($file, function ($lines, &$count) {
         $count = (int)$count + count($lines);
         return array();
      }, $none, $count) === 'ok' && (int)$count === 0)
      {
         $placed = $store;
         unset($placed['named']);
         $status = MemberFileChange($placed, function ($lines) use ($named, &$moved) {
            if ($lines !== null || MemberFileStream($named)['state'] === false)
            {
               return 'exists';
            }
            $moved = true;
            return MemberFileRuns($named);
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
   // What pick takes from the lines of the member file (see
   // MemberFilePick), read without waiting for any change: picked, and
   // tally, what it counted. A file that is not whole for certain (its
   // seal does not hold, or it has none) is mended under the writers'
   // lock, and so is a file that begins with the guard of an earlier
   // version, which gets this version's at once: the older guard leaves
   // the lines after it to PHP's parser, and a visitor's text among them
   // makes the file a parse error that the server shows with its path.
   // Where it cannot be mended now (another account holds its lock, or
   // the store cannot be changed), the copy of a change that broke off is
   // read in its place where it holds, and the file as it stands
   // otherwise. The file is read as a stream, never held whole.
   function MemberFileRead($store, $pick, &$picked, &$tally = null)
   {
      $picked = array();
      $tally = null;
      $database = MemberFilePlaced($store);
      $placed = array('file' => $database) + $store;
      unset($placed['named']);
      $status = MemberFileSnapshot($database, $pick, $picked, $tally, $current, $state);
      if ($status === 'ok' && ($state !== 'sealed' || !$current)
         && !(MemberStoreWritable($placed) && MemberFileMend($database, $pick, $picked, $tally)))
      {
         MemberFileCopyLines($database, $pick, $picked, $tally);
      }
      return $status;
   }
   // The records of the file from the first-th on (counted from 0), most
   // of them (-1: all), in the file's order; total: how many it holds;
   // missing: no file.
   function MemberFileRecords($store, &$records, $first = 0, $most = -1, &$total = null)
   {
      $extras = MemberExtraCount($store);
      $status = MemberFileRead($store, function ($lines, &$seen) use ($extras, $first, $most) {
         $seen = (int)$seen;
         // Lines of five fields or more (see MemberLineFields).
         $members = preg_grep('/^(?:[^|]*\|){4}/', $lines);
         $taken = array();
         if ($seen + count($members) > $first && ($most < 0 || $seen < $first + $most))
         {
            foreach ($members as $line)
            {
               if ($seen >= $first && ($most < 0 || $seen < $first + $most))
               {
                  $taken[] = MemberRecordFromFields(MemberLineFields($line), $extras);
               }
               $seen++;
            }
            return $taken;
         }
         $seen += count($members);
         return $taken;
      }, $records, $total);
      $total = (int)$total;
      return $status;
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
      $own = MemberOwnFileOpen($path);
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
   // records' lines run by run and returns the new lines of each, then
   // null and returns the lines to add, or a result text to stop with at
   // any of them (see MemberFileRewrite); 'busy' where as many changes are under way already (see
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
      $status = MemberFileLockedSource($database, $lock['private'], $source);
      if ($status === 'ok')
      {
         $status = MemberFileRewrite($database, $lock['private'], $source, $change);
      }
      MemberWriterUnlock($lock);
      MemberWriterTurnEnd($database);
      return $status;
   }
