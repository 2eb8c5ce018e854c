<?php
// The limits a request meets: guesses on a password judged within their
// limits, sign-ups, members' own changes and recovery requests counted
// before any hash. The program puts it in place of its mark in
// membership.php.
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
   // already (else it is told by the secret alone, see MemberDeviceValid:
   // nothing here reads the member file). Whether the counts could be had
   // (false: the reason went to the error log).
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
   // MemberLoginWaitSeconds: not judged, it counts for nothing. Nothing
   // here reads the member file: a member's cookie is told issued by the
   // store's secret alone, and whether it was issued since the password
   // last changed is for the caller to tell from the records it looks up
   // to judge the password (see MemberLoginAttempt). device: false to take
   // the browser as one the account does not know, whatever it sends.
   function MemberLoginBegin($store, $scope, $account, $device = true)
   {
      $limits = MemberLoginLimits(isset($store['logins']) ? $store['logins'] : null);
      $deadline = microtime(true) + MemberLoginWaitSeconds();
      // A browser that logged in before takes its place where no other
      // guess takes one.
      $cookie = $device ? MemberDeviceCookie($store, $scope, $account) : null;
      $known = false;
      if ($cookie !== null)
      {
         $secret = MemberCountsSecret($store);
         if ($secret === false)
         {
            return false;
         }
         // The other pages' one password is bound to nothing the store
         // holds: their cookie's seal is told here.
         $known = MemberDeviceValid($cookie, $secret, $scope, $account) && ($scope === 'member' || MemberDeviceBound($cookie, $secret, ''));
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
         'secret' => $decision['secret'], 'issued' => $decision['issued'], 'cookie' => $known ? $cookie : null, 'limits' => $limits, 'place' => $place);
      return $guesses[$id];
   }
   // Judges a guess that MemberLoginBegin began: verdict 'right', 'wrong',
   // 'none' (not judged: the store failed) or 'stale' (not judged: the
   // browser's cookie was issued before the password last changed, or
   // its seal is not the store's: its own count takes a failure, as a
   // wrong guess of it would, so that such a cookie costs a look at the
   // member file no more often than its limit of guesses allows, and
   // one who holds a part of a browser's cookie takes from its standing
   // no more than his wrong guesses would). Its place among the guesses
   // being judged is given back; a wrong one counts a failure for each of
   // its counters, a right one clears the failures of its browser (a
   // known one) or of the account's unknown browsers, never of its
   // address. member: whether the store holds the account's name, as it
   // told MemberAuthenticate (null: it is asked here); a wrong guess on a
   // member's name marks the account's count as one that protects a member
   // (a name that is no member has a count that protects nobody; the
   // administration page and the one-password pages have one account, the
   // owner's or the visitors'). Only the store decides that, never what
   // the guess sent, and no guess takes a mark off (see MemberCounters).
   // The count of failures of the browser or the account, this one
   // included (0 when none was counted); false when the counters cannot be
   // had.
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
      if ($verdict === 'wrong' && $guess['scope'] === 'member' && $member === null)
      {
         $member = $guess['account'] !== '' && MemberFind($guess['store'], $guess['account'], $record) === 'ok';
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
               if ($kind === 'account' && $protects)
               {
                  $changes[$key]['member'] = true;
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
            else if ($verdict === 'stale' && $kind === 'device')
            {
               $changes[$key] = array('failures' => MemberCounted($entries, $key, $window) + 1, 'last' => MemberNow());
            }
         }
         return $changes;
      };
      // A wrong guess is counted before it gives its place back: while the
      // counts cannot be had (another request holds them past the time a
      // look waits, the disk is slow), it holds its place and tries again,
      // so that the guesses waiting behind it go on waiting and are then
      // refused. A place given back uncounted would let one more guess
      // be judged than the limit allows. A right guess or one that was not
      // judged only makes room, and makes it when its place is found dead.
      $deadline = microtime(true) + MemberOwnLockSeconds();
      for (;;)
      {
         $had = isset($guess['counted']['device']) ? MemberCountsOf($guess['store'], $all, $judge, array($guess['scope'], $guess['account']))
            : MemberCounters($guess['store'], $all, $judge);
         if ($had || $verdict !== 'wrong' || microtime(true) >= $deadline)
         {
            break;
         }
         usleep(random_int(20000, 60000));
      }
      if (!$had && $verdict === 'wrong')
      {
         error_log('A wrong password could not be counted within ' . MemberOwnLockSeconds() . ' seconds: the failed logins could not be had.');
      }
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
   // request) for the password the store holds now (the login may have
   // replaced an old digest by a new hash). binding: that of the records
   // the login found (see MemberDeviceBindingOf), null to look it up.
   function MemberLoginSucceeded($store, $scope, $account, $guess, $binding = null)
   {
      MemberLoginJudge($guess, 'right');
      if (!is_array($guess) || !isset($guess['secret']))
      {
         return;
      }
      if ($binding === null)
      {
         $binding = MemberDeviceBinding($store, $scope, $account);
      }
      if ($guess['issued'] === null || MemberNow() - $guess['issued'] > 30 * 24 * 3600 || !MemberDeviceBound($guess['cookie'], $guess['secret'], $binding))
      {
         MemberDeviceIssue($store, $scope, $account, $guess['secret'], $binding);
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
   // A login form's guess of password for the member username: begun
   // within its limits, judged and counted. 'in' (fullname then holds the
   // member's full name), 'wrong' (counted, after its wait), 'refused' (its
   // counts are at their limit, left holds the seconds they stay so: not
   // judged) or 'error' (the store or the counts failed: not judged, it
   // counts for nothing).
   function MemberLoginAttempt($store, $username, $password, &$fullname, &$left = null)
   {
      $fullname = '';
      $left = 0;
      // The guess holds its place among those being judged before its
      // password is judged.
      $guess = MemberLoginBegin($store, 'member', $username);
      if ($guess === false)
      {
         return 'error';
      }
      if (isset($guess['left']))
      {
         $left = $guess['left'];
         return 'refused';
      }
      // Whether the name is a member's is the store's answer, looked up
      // whatever the password, once: the records found judge the password
      // and tell whether a known browser's cookie was issued since the
      // password last changed, and the browser's new cookie is bound to
      // them.
      $found = array();
      $status = $username === '' ? 'notfound' : MemberFindAll($store, 'username', $username, $found);
      $member = count($found) > 0;
      if ($status === 'error')
      {
         MemberLoginForget($guess);
         return 'error';
      }
      $binding = MemberDeviceBindingOf($found);
      if (isset($guess['counted']['device']) && !MemberDeviceBound($guess['cookie'], $guess['secret'], $binding))
      {
         // Its password changed since: the browser is one the account does
         // not know, judged within the limits of those.
         MemberLoginJudge($guess, 'stale');
         $guess = MemberLoginBegin($store, 'member', $username, false);
         if ($guess === false)
         {
            return 'error';
         }
         if (isset($guess['left']))
         {
            $left = $guess['left'];
            return 'refused';
         }
      }
      $status = MemberAuthenticateFound($store, $username, $password, $found, $fullname);
      if ($status !== 'ok')
      {
         MemberLoginWrong($store, 'member', $username, $guess, $member);
         return 'wrong';
      }
      MemberLoginSucceeded($store, 'member', $username, $guess, MemberDeviceBindingOf($found));
      return 'in';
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
   // 'error'. mailto: the address the request would mail, where records
   // of the store hold it (null where none does: no mail goes); its
   // mail is counted among its mailbox's recovery mails with the request,
   // under the same lock, where they have room (mailed tells), so that
   // requests sent at once for any spellings of one mailbox mail it no
   // more often than one by one. A request whose mailbox had its
   // recovery mails still counts as a request ('ok', mailed false); the
   // sign-ups' mails to the mailbox take none of them.
   function MemberRecoveryBegin($store, $email, &$left = null, $mailto = null, &$mailed = null)
   {
      $left = 0;
      $mailed = false;
      $limits = MemberRecoveryLimits();
      $keys = MemberRecoveryKeys($email);
      $mails = MemberMailLimits();
      $mailbox = $mailto === null ? null : MemberMailKey($mailto, 'recovery');
      $full = '';
      $counted = array_values($keys);
      if ($mailbox !== null)
      {
         $counted[] = $mailbox;
      }
      $had = MemberCounters($store, $counted, function ($entries) use ($keys, $limits, $mailbox, $mails, &$left, &$full, &$mailed) {
         $left = 0;
         $full = '';
         $mailed = false;
         $changes = array();
         foreach (array('client', 'email') as $name)
         {
            $count = MemberCounted($entries, $keys[$name], $limits['window']);
            if ($count >= $limits[$name])
            {
               $full = $name;
               $left = max(1, $entries[$keys[$name]]['last'] + $limits['window'] - MemberNow());
               return array();
            }
            $changes[$keys[$name]] = array('failures' => $count + 1, 'last' => MemberNow());
         }
         if ($mailbox !== null)
         {
            $count = MemberCounted($entries, $mailbox, $mails['window']);
            if ($count < $mails['recovery'])
            {
               // The store holds the address: the count protects a member.
               $changes[$mailbox] = array('failures' => $count + 1, 'last' => MemberNow(), 'member' => true);
               $mailed = true;
            }
         }
         return $changes;
      });
      if (!$had)
      {
         $mailed = false;
         return 'error';
      }
      return $full !== '' ? $full : 'ok';
   }
   // Takes back a request that MemberRecoveryBegin counted, with its mail
   // to mailto where that was counted.
   function MemberRecoveryForget($store, $email, $mailto = null)
   {
      MemberCountForget($store, array_values(MemberRecoveryKeys($email)));
      if ($mailto !== null)
      {
         MemberMailForget($store, $mailto, 'recovery');
      }
   }

   // ---- Mails to a mailbox --------------------------------------------------------

   // How many mails of each kind the site sends to one mailbox within how
   // many seconds: 'signup', the mails sign-ups cause (an activation link,
   // the notice of an account made), and 'recovery', the recovery mails
   // (their links name accounts the store holds for that exact address).
   // A visitor names the address, so that without a limit of the
   // mailbox's own the site would mail a stranger's mailbox as often as it
   // takes sign-ups or requests; the two are apart because a sign-up names
   // any address from any client: a stranger's sign-ups carrying a
   // member's address would otherwise use up the mails her own recovery
   // request of the hour needs. A mailbox gets the sum at most.
   function MemberMailLimits()
   {
      return array('signup' => 5, 'recovery' => 5, 'window' => 3600);
   }
   // The mailbox that mail to address is delivered to, as its limit counts
   // it: the local part unquoted and unescaped ("ann", "\ann" and "a\nn"
   // are ann), a "+tag" left out (ann+news is ann), the domain's IP
   // address in one form, the letters in one case. An address has as many
   // spellings as its local part has letters to quote, escape or write in
   // another case, and any number of tags: each would have a limit of its
   // own. The mail itself still goes to the address as given.
   function MemberMailbox($address)
   {
      $address = (string)$address;
      $at = strrpos($address, '@');
      $local = $at === false ? $address : substr($address, 0, $at);
      $domain = $at === false ? '' : substr($address, $at + 1);
      $plain = '';
      $quoted = false;
      for ($i = 0, $length = strlen($local); $i < $length; $i++)
      {
         $c = $local[$i];
         if ($c === '"')
         {
            $quoted = !$quoted;
         }
         else if ($c === '\\' && $quoted && $i + 1 < $length)
         {
            $plain .= $local[++$i];
         }
         else
         {
            $plain .= $c;
         }
      }
      $tag = strpos($plain, '+');
      if ($tag !== false)
      {
         $plain = substr($plain, 0, $tag);
      }
      // A domain literal names its host's address, which IPv6 writes in
      // many ways.
      if (preg_match('/^\[(?:ipv6:)?([^\]]*)\]\z/i', $domain, $literal))
      {
         $packed = @inet_pton($literal[1]);
         if ($packed !== false)
         {
            $domain = '[' . (strlen($packed) === 16 ? 'IPv6:' : '') . inet_ntop($packed) . ']';
         }
      }
      return strtolower($plain . '@' . $domain);
   }
   // The key of the count of kind's mails (see MemberMailLimits) to
   // address's mailbox, as a digest.
   function MemberMailKey($address, $kind)
   {
      return hash('sha256', "mail\0" . $kind . "\0" . MemberMailbox($address));
   }
   // Counts a mail of kind ('signup' or 'recovery', see MemberMailLimits)
   // to address before it is sent, under the counters' lock, so that mails
   // asked for at once pass the limit no more than one by one: 'ok'
   // (counted: send it), 'full' (the mailbox had its mails of that kind in
   // the window: send none; left holds the seconds until it has room) or
   // 'error' (the counters cannot be had, or kind is none of them: send
   // none). Only for an address the store holds (a member's record was
   // written with it): the count protects a member.
   function MemberMailBegin($store, $address, $kind, &$left = null)
   {
      $left = 0;
      $limits = MemberMailLimits();
      if ($kind === 'window' || !isset($limits[$kind]))
      {
         return 'error';
      }
      $status = MemberCountBegin($store, array('mailbox' => array(MemberMailKey($address, $kind), $limits[$kind], true)), $limits['window'], $left);
      return $status === 'mailbox' ? 'full' : $status;
   }
   // Takes back a mail of kind that MemberMailBegin counted and that was
   // not sent.
   function MemberMailForget($store, $address, $kind)
   {
      MemberCountForget($store, array(MemberMailKey($address, $kind)));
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
