<?php
// The turns among the changes of the member file under way at once: members'
// own changes and the owner's take turns apart from those any visitor may
// send. The program puts it in place of its mark in membership.php.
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
         $handle = MemberOwnFileOpen($private . '/' . ($pool === 'visitor' ? 'visitor-' : '') . 'turn-' . $turn . '.php');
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
