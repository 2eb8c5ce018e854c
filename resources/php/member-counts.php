<?php
// The counts of failed logins, sign-ups and changes: where they are kept
// (shard files under their locks, or MySQL rows), the room they have, which
// of them are never dropped for room, and the places of guesses being
// judged. The program puts it in place of its mark in membership.php.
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
   // four seconds. A look at the counts waits up to 'look' seconds for the
   // requests that hold them (MemberOwnLockSeconds, unless the settings
   // make it shorter).
   function MemberLoginLimits($limits)
   {
      $value = function ($key, $default, $least, $most) use ($limits) {
         $number = is_array($limits) && isset($limits[$key]) && is_numeric($limits[$key]) ? (int)$limits[$key] : $default;
         return max($least, min($number, $most));
      };
      return array('failures' => $value('failures', 5, 1, 1000), 'window' => $value('window', 900, 1, 2592000),
         'delay' => $value('delay', 250, 0, 4000), 'look' => $value('look', MemberOwnLockSeconds(), 1, MemberOwnLockSeconds()));
   }
   // How long a look at the counts of store waits for them (see
   // MemberLoginLimits).
   function MemberCountsLookSeconds($store)
   {
      return MemberLoginLimits(isset($store['logins']) ? $store['logins'] : null)['look'];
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
   // in its place. While it waits it follows the name: a file replaced
   // meanwhile is left at once for the one in its place, so that a request
   // waits behind the others on the file they pass on, and a crowd of them
   // keeps none waiting for ever on files already gone (it waits until its
   // time is out, however often the file was written meanwhile). The
   // handle, 'locked' (not had in time) or false.
   function MemberOwnFileLock($path, $seconds)
   {
      $deadline = microtime(true) + $seconds;
      for (;;)
      {
         $handle = MemberOwnFileOpen($path);
         if ($handle === false)
         {
            return false;
         }
         $opened = fstat($handle);
         $locked = MemberLockUntil($handle, LOCK_EX, $deadline, function () use ($path, $opened) {
            clearstatcache(true, $path);
            $there = @lstat($path);
            return $opened === false || $there === false || $there['ino'] !== $opened['ino'] || $there['dev'] !== $opened['dev'];
         });
         if ($locked === false)
         {
            fclose($handle);
            return 'locked';
         }
         if ($locked === true)
         {
            clearstatcache(true, $path);
            $held = fstat($handle);
            $there = @lstat($path);
            if ($held !== false && $there !== false && $held['ino'] === $there['ino'] && $held['dev'] === $there['dev'] && $there['nlink'] > 0)
            {
               return $handle;
            }
            flock($handle, LOCK_UN);
         }
         fclose($handle);
         if (microtime(true) >= $deadline)
         {
            return 'locked';
         }
      }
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
   // login, goes unread, and so does what is no plain file; one that holds
   // no counts (not valid JSON, or no object of them) goes too. Each way
   // the error log says which.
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
      $plain = ($info['mode'] & 0170000) === 0100000;
      $read = $plain && $size <= MemberEarlierCountsBytes();
      if ($read)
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
         $said = 'The failed logins that an earlier version counted in ' . $path;
         if (is_array($entries))
         {
            error_log($said . ' were carried over into ' . $folder . '/counts, ' . count($carried) . ' of them (those of the last minute start again from none).');
         }
         else if ($read)
         {
            error_log($said . ' (' . $size . ' bytes) were removed: the file holds no counts that can be read (' . ($first === false ? 'it has no line of counts' : 'it is not valid JSON of counts') . '), so the counts start again from none.');
         }
         else if (!$plain)
         {
            error_log($said . ' were removed unread: it is no plain file, so the counts start again from none.');
         }
         else
         {
            error_log($said . ' (' . $size . ' bytes) were removed unread, as too many for a login to read: the counts start again from none.');
         }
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
   // expires or a change removes it, and no change takes the mark off (a
   // guess judged on a member's name, whatever it sent, leaves it; see
   // MemberLoginJudge). Other counters are dropped, the oldest first,
   // where a shard holds more than MemberCountRoom() of them.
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
      $look = MemberCountsLookSeconds($store);
      $status = MemberDatabase($store, function ($db) use ($table, $keys, $horizon, $now, $change, $device, $look) {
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
         // The shards' locks are named by the store's secret: only the
         // site's own requests take them, each for a few statements, and a
         // request waits for those ahead of it.
         $deadline = microtime(true) + $look;
         $held = array();
         try
         {
            foreach (array_keys($shards) as $shard)
            {
               $lock = MemberCounterLockName($db, $table, $shard);
               $got = mysqli_fetch_row(MemberStatement($db, 'SELECT GET_LOCK(?, ?)', array($lock, (string)max(0, round($deadline - microtime(true), 3)))));
               if (!$got || (string)$got[0] !== '1')
               {
                  error_log('The failed logins of the table ' . $table . ' could not be locked within ' . $look . ' seconds: ' . MemberCounterLockHolder($db, $lock));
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
         return $tag !== '' ? substr($tag, 0, 2) : MemberCountShard($secret, $key);
      };
      $wanted = array();
      foreach ($keys as $key)
      {
         $wanted[$shardOf($key)][] = $key;
      }
      ksort($wanted, SORT_STRING);
      // Only PHP's own user may open the files, and each is held for a
      // look and a change of a few small counts: a request waits for the
      // site's own requests ahead of it, as many as a busy machine has.
      $deadline = microtime(true) + MemberCountsLookSeconds($store);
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
            error_log('The failed logins cannot be counted in ' . $path . ($handle === 'locked' ? ': it stayed locked for ' . MemberCountsLookSeconds($store) . ' seconds.' : '.'));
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
         if ((isset($entry['member']) && $entry['member'] === true) || ($was !== null && isset($was['member'])))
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
         $handle = MemberOwnFileOpen($shelf . '/' . $slot . '.php');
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
      return 'k' . MemberCountShard($secret, $key) . substr(hash('sha256', $key), 0, 61);
   }
   // The shard of the count of key (two hexadecimal digits), chosen by an
   // HMAC of the key's first 32 letters (which the places of its guesses
   // being judged share, see MemberPendingKey) with the store's secret, so
   // that nobody who lacks the secret can choose the shard his guesses
   // fill: of the files of counts, and of the counters' table.
   function MemberCountShard($secret, $key)
   {
      return substr(hash_hmac('sha256', "count\0" . substr($key, 0, 32), $secret), 0, 2);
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
            $touched = array();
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
               $kept = $tag === '' && ((isset($entry['member']) && $entry['member'] === true) || isset($mine[$key]['member']));
               MemberStatement($db, 'INSERT INTO ' . $table . ' (name, failures, last) VALUES (?, ?, ?) ON DUPLICATE KEY UPDATE failures = VALUES(failures), last = VALUES(last)',
                  array($name, (string)(($kept ? -1 : 1) * (int)$entry['failures']), (string)(int)$entry['last']));
               // Every shard written to is brought within its room: the
               // one a new count grew, and one that holds more than its
               // room from before (an earlier version's counts) when a
               // count in it is counted again or a member's is written.
               $touched[substr($name, 0, $tag !== '' ? 17 : 3)][] = $name;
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
         foreach ($touched as $prefix => $names)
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
