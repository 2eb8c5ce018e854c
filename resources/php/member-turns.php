<?php
// The turns among the changes of the member file under way at once, and the
// order in which they take the writers' lock. The program puts it in place of
// its mark in membership.php.
   // How many changes of the member file of one pool are under way at once
   // (written one by one, the others waiting in line for the writers'
   // lock): one more is answered busy at once, before its password is
   // hashed, so that a crowd of changes holds a few of the server's
   // workers and computes a few hashes at a time, never all of them. The
   // pools: 'visitor' (sign-ups, what any visitor may send), 'recovery'
   // (recovery requests for an address that is no member's) and 'site'
   // (the owner's changes, activations, a login's new hash of an old
   // password). A member's changes of his own record take no turn of a
   // pool: each member has one turn of his own (MemberOwnTurn), so that
   // neither strangers' sign-ups nor the changes of accounts a stranger
   // signed up for himself ever make a member's change busy.
   function MemberWriterTurns()
   {
      return 8;
   }
   // How long a change waits in line for the writers' lock, by its pool
   // ('own' for a member's change of his own record or a recovery request
   // for a member's address): what a visitor may send waits a little
   // (MemberWriterLockSeconds), and is answered busy after, so that a
   // crowd of sign-ups holds few workers; a member's change waits as long
   // as the changes ahead of it take within reason, since each member has
   // at most one change in line and a change written takes a few
   // hundredths of a second, and is answered busy only past that.
   function MemberWriterWaitSeconds($pool)
   {
      return $pool === 'visitor' || $pool === 'recovery' ? MemberWriterLockSeconds() : 10;
   }
   // The turns this request holds among the changes under way, by member
   // file: array('handle', 'pool', and for a member's own turn 'path').
   function &MemberTurnsHeld()
   {
      static $held = array();
      return $held;
   }
   // The pool of the turn this request holds for database ('site' where it
   // holds none: the change takes a turn of the site's).
   function MemberTurnPool($database)
   {
      $held = &MemberTurnsHeld();
      return isset($held[$database]) ? $held[$database]['pool'] : 'site';
   }
   // Writes the guard into a file of PHP's own folder held at handle, so
   // that it answers "not found"; then more (a text that must follow it).
   function MemberTurnFileGuard($handle, $more = '')
   {
      rewind($handle);
      if (stream_get_contents($handle) !== MemberFileGuard() . $more)
      {
         ftruncate($handle, 0);
         rewind($handle);
         fwrite($handle, MemberFileGuard() . $more);
         fflush($handle);
      }
   }
   // Takes a turn among the changes of the member file database under way
   // (see MemberWriterTurns) for this request, held until its change is
   // written or the request ends: 'ok', or 'busy' where as many changes
   // of its pool are under way already. A turn is a lock of one of a few
   // files in PHP's own folder beside the member file, taken without
   // waiting; where that folder cannot be had the change says why itself
   // ('ok'). pool: 'site', 'visitor' or 'recovery' (see MemberWriterTurns).
   function MemberWriterTurn($database, $pool = 'site')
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
      $prefix = array('visitor' => 'visitor-', 'recovery' => 'recovery-');
      for ($turn = 0; $turn < MemberWriterTurns(); $turn++)
      {
         $handle = MemberOwnFileOpen($private . '/' . (isset($prefix[$pool]) ? $prefix[$pool] : '') . 'turn-' . $turn . '.php');
         if ($handle === false)
         {
            return 'ok';
         }
         if (flock($handle, LOCK_EX | LOCK_NB))
         {
            MemberTurnFileGuard($handle);
            $held[$database] = array('handle' => $handle, 'pool' => isset($prefix[$pool]) ? $pool : 'site');
            return 'ok';
         }
         fclose($handle);
      }
      return 'busy';
   }
   // Takes the turn of its own that account (a member's name, or what a
   // recovery request names) has among the changes of the member file
   // database, for this request, held as MemberWriterTurn's: 'ok', or
   // 'busy' while another change of the same account is under way (the
   // member's own earlier change: he sends it again once that one is
   // written). The turn is a lock of a file in PHP's own folder named by
   // a digest of the account, there only while a change of it is under
   // way, so that the folder holds no more files than changes under way.
   function MemberOwnTurn($database, $account)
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
      $folder = $private . '/turns';
      clearstatcache(true, $folder);
      if (@lstat($folder) === false)
      {
         @mkdir($folder, 0700);
         clearstatcache(true, $folder);
      }
      $info = @lstat($folder);
      if ($info === false || ($info['mode'] & 0170000) !== 0040000)
      {
         error_log('The changes of ' . $database . ' take no turns of their own members: ' . $folder . ' is not a folder (remove it, the next change makes it anew).');
         return 'ok';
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
      $path = $folder . '/' . hash('sha256', 'turn' . "\0" . (string)$account) . '.php';
      // The holder before removes the file as it gives the turn back: a
      // lock taken on the file it removed is taken again on the new one.
      for ($attempt = 0; $attempt < 20; $attempt++)
      {
         $handle = MemberOwnFileOpen($path);
         if ($handle === false)
         {
            return 'ok';
         }
         if (!flock($handle, LOCK_EX | LOCK_NB))
         {
            fclose($handle);
            return 'busy';
         }
         clearstatcache(true, $path);
         $mine = fstat($handle);
         $there = @stat($path);
         if ($mine !== false && $there !== false && $mine['ino'] === $there['ino'] && $mine['dev'] === $there['dev'])
         {
            MemberTurnFileGuard($handle);
            $held[$database] = array('handle' => $handle, 'pool' => 'own', 'path' => $path);
            // A request that ends before its change (refused, or past the
            // limit) takes its file away too.
            static $ending = false;
            if (!$ending)
            {
               $ending = true;
               register_shutdown_function(function () {
                  foreach (array_keys(MemberTurnsHeld()) as $held_database)
                  {
                     MemberWriterTurnEnd($held_database);
                  }
               });
            }
            return 'ok';
         }
         flock($handle, LOCK_UN);
         fclose($handle);
      }
      return 'ok';
   }
   function MemberWriterTurnEnd($database)
   {
      $held = &MemberTurnsHeld();
      if (isset($held[$database]))
      {
         if (isset($held[$database]['path']))
         {
            @unlink($held[$database]['path']);
         }
         flock($held[$database]['handle'], LOCK_UN);
         fclose($held[$database]['handle']);
         unset($held[$database]);
      }
   }
   // For a page, before it hashes a password for a change of store: the
   // request's turn among the changes of its member file (see
   // MemberWriterTurn and MemberOwnTurn; 'ok' for a MySQL store, or where
   // there is no file), or 'busy' (nothing is counted, hashed or written
   // then: the visitor sends it again). pool: 'member' with the account
   // whose own record the change is (a member's change, a recovery
   // request for a member's address), or a pool of MemberWriterTurns.
   function MemberChangeTurn($store, $pool = 'site', $account = null)
   {
      if (!MemberIsFile($store))
      {
         return 'ok';
      }
      $database = MemberFilePlaced($store);
      if (!is_file($database))
      {
         return 'ok';
      }
      return $pool === 'member' && $account !== null ? MemberOwnTurn($database, $account) : MemberWriterTurn($database, $pool === 'member' ? 'site' : $pool);
   }

   // ---- The line for the writers' lock ------------------------------------------

   // How many changes may stand in line for the writers' lock at once; one
   // more is answered busy.
   function MemberLineSlots()
   {
      return 512;
   }
   // Puts this request in line for the writers' lock of the member file
   // whose PHP folder is private: changes take the lock in the order they
   // came (a crowd of changes polling for the lock would give it to
   // whichever asks at the moment it is free, and a member's change might
   // wait behind the whole crowd). Each change in line holds the lock of a
   // slot file that names its place, and waits for the change before it
   // to give its slot back (written, given up, or its worker stopped): the
   // line is never held by a change that is gone. The place, or false
   // where the line is full or cannot be had (the change then waits for
   // the lock as it comes).
   function MemberLineJoin($private, $deadline)
   {
      $counter = MemberOwnFileOpen($private . '/line.php');
      if ($counter === false)
      {
         return false;
      }
      if (!MemberLockUntil($counter, LOCK_EX, $deadline))
      {
         fclose($counter);
         return false;
      }
      $text = stream_get_contents($counter);
      $next = preg_match('/\n([0-9]{1,15})\z/', (string)$text, $found) ? (int)$found[1] : 0;
      $slot = MemberOwnFileOpen($private . '/line-' . ($next % MemberLineSlots()) . '.php');
      $place = false;
      if ($slot !== false && flock($slot, LOCK_EX | LOCK_NB))
      {
         MemberTurnFileGuard($slot, "\n" . $next);
         MemberTurnFileGuard($counter, "\n" . ($next + 1));
         $place = array('slot' => $slot, 'place' => $next);
      }
      else if ($slot !== false)
      {
         fclose($slot);
      }
      flock($counter, LOCK_UN);
      fclose($counter);
      return $place;
   }
   // Waits until the change before place in line has given its slot back,
   // or until deadline: whether it has.
   function MemberLineWait($private, $place, $deadline)
   {
      if ($place['place'] === 0)
      {
         return true;
      }
      $before = $place['place'] - 1;
      $path = $private . '/line-' . ($before % MemberLineSlots()) . '.php';
      for (;;)
      {
         $slot = @fopen($path, 'r');
         if ($slot === false)
         {
            return true;
         }
         // Free, or held by a change that came later: the one before is
         // gone.
         $free = flock($slot, LOCK_SH | LOCK_NB);
         $holder = stream_get_contents($slot);
         if ($free)
         {
            flock($slot, LOCK_UN);
         }
         fclose($slot);
         if ($free || !preg_match('/\n([0-9]{1,15})\z/', (string)$holder, $found) || (int)$found[1] !== $before)
         {
            return true;
         }
         if (microtime(true) >= $deadline)
         {
            return false;
         }
         usleep(random_int(2000, 6000));
      }
   }
   function MemberLineLeave($place)
   {
      if (is_array($place))
      {
         flock($place['slot'], LOCK_UN);
         fclose($place['slot']);
      }
   }
