<?php
// Drives the membership module as the membership pages do, on real files in
// a work folder: records in and out, old files, bad values, bad files, a
// rewrite killed half-way, 10,000 members, and 200,000 under 16 MB of memory.
//
//    php membership_module_test.php MODULE WORK_FOLDER
//
// Prints "OK\tname" or "FAIL\tname\tdetail" per check and "DONE" at the end;
// every PHP notice, warning or deprecation is a failure of the check it
// happened in.
require __DIR__ . '/script_checks.php';
// Some two minutes on a busy machine; a child that never ends (a guess
// waiting for a place nobody gives back) fails the run within the limit.
limitScript(600);
$module = $argv[1];
$work = rtrim($argv[2], '/');
// With a third argument (a MySQL store as JSON, its table empty with two
// extra columns) only the table's checks run.
$mysql = isset($argv[3]) ? json_decode($argv[3], true) : null;
require $module;
require __DIR__ . '/killed_steps.php';
ini_set('error_log', $work . '/php-errors.log');
// A session as a page has one, started before anything is written.
ini_set('session.save_path', $work);
ini_set('session.use_cookies', '0');
ini_set('session.cache_limiter', '');
// The checks' lines wait in a buffer, so that the session's id can be
// renewed as on a page.
ob_start();
$base_level = ob_get_level();
session_start();
$_SERVER['REMOTE_ADDR'] = '192.0.2.7';

function fresh($name, $text = null)
{
   global $work;
   $path = $work . '/' . $name;
   @unlink($path);
   if ($text !== null)
   {
      file_put_contents($path, $text);
   }
   return $path;
}
function store($path, $extras = 0)
{
   return array('type' => 'file', 'file' => $path, 'extras' => $extras);
}
// The lines of a member file; the seal after the guard line, which every
// change writes, is looked at on its own (seal()).
function lines($path)
{
   $l = explode("\r\n", file_get_contents($path));
   if (count($l) > 1 && preg_match('/^#members [0-9]+ [0-9a-f]{64}\z/', $l[1]))
   {
      array_splice($l, 1, 1);
   }
   return $l;
}
// Whether the file's seal holds: the length and digest of what follows it.
function sealed($path)
{
   $text = file_get_contents($path);
   $l = explode("\r\n", $text, 3);
   return count($l) === 3 && preg_match('/^#members ([0-9]+) ([0-9a-f]{64})\z/', $l[1], $seal) === 1
      && strlen($l[2]) === (int)$seal[1] && hash('sha256', $l[2]) === $seal[2];
}
$guard = '<?php http_response_code(404); __halt_compiler();';

// The counts of a store as they lie: key digest => array(its shard, whether
// it protects a member), of every count that is no place of a guess being
// judged. A flat file's counts are looked up by key (keys: the keys asked
// for, or null for every count), a table's rows by the digest that ends
// their names.
function counts_laid($s, $keys = null)
{
   $laid = array();
   if (MemberIsFile($s))
   {
      $folder = dirname(realpath($s['file'])) . '/.' . basename($s['file']) . '.logins';
      foreach ((array)glob($folder . '/counts/*.php') as $path)
      {
         $text = file_get_contents($path);
         foreach ((array)json_decode(substr($text, strpos($text, "\n") + 1), true) as $key => $entry)
         {
            if (!isset($entry['places']) && ($keys === null || in_array($key, $keys, true)))
            {
               $laid[$key] = array(basename($path, '.php'), isset($entry['member']));
            }
         }
      }
      return $laid;
   }
   $wanted = array();
   foreach ((array)$keys as $key)
   {
      $wanted[substr(hash('sha256', $key), 0, 61)] = $key;
   }
   MemberDatabase($s, function ($db) use ($s, $keys, $wanted, &$laid) {
      $rows = MemberStatement($db, 'SELECT name, failures FROM ' . MemberTableName($s['table'] . '_logins') . " WHERE name LIKE 'k%'", array());
      while ($row = mysqli_fetch_row($rows))
      {
         $digest = substr($row[0], 3);
         if ((int)$row[1] !== 0 && ($keys === null || isset($wanted[$digest])))
         {
            $laid[$keys === null ? $row[0] : $wanted[$digest]] = array(substr($row[0], 1, 2), (int)$row[1] < 0);
         }
      }
      return 'ok';
   });
   return $laid;
}
// The count of key in store s, as a guess finds it (null: none).
function count_of($s, $key)
{
   $found = null;
   MemberCounters($s, array($key), function ($entries) use ($key, &$found) {
      $found = isset($entries[$key]) ? $entries[$key] : null;
      return array();
   });
   return $found;
}

// What both stores do alike: names taken exactly, fields that fit, the
// login that ends with its member, and the limits of guessing.
function store_checks($s, $label, $counters)
{
   $p = $label . ': ';
   check($p . 'a name with a leading blank is another name', MemberAdd($s, array('username' => 'dora', 'password' => MemberHashPassword('dorapass'), 'fullname' => 'Dora', 'active' => '1')) === 'ok'
      && MemberAdd($s, array('username' => ' dora', 'password' => MemberHashPassword('otherpass'), 'fullname' => 'Other', 'active' => '1')) === 'ok'
      && MemberAuthenticate($s, 'dora', 'otherpass', $name) === 'failed' && MemberAuthenticate($s, 'dora', 'dorapass', $name) === 'ok' && $name === 'Dora'
      && MemberAuthenticate($s, ' dora', 'dorapass', $name) === 'failed' && MemberAuthenticate($s, ' dora', 'otherpass', $name) === 'ok' && $name === 'Other'
      && MemberFind($s, 'dora', $r) === 'ok' && $r['fullname'] === 'Dora' && MemberFind($s, ' dora', $r) === 'ok' && $r['fullname'] === 'Other');
   MemberDelete($s, ' dora');
   check($p . 'a field of 255 characters fits, one more does not', MemberTooLong(array('username' => 'dora', 'extra' => array('x', str_repeat("\u{e9}", 255)))) === null
      && MemberTooLong(array('extra' => array('x', str_repeat('y', 256)))) === 1 && MemberTooLong(array('email' => str_repeat('e', 256))) === 'email'
      && MemberTooLong(array('username' => str_repeat('u', 51))) === 'username' && MemberTooLong(array('fullname' => "\xff")) === 'fullname'
      && MemberUpdate($s, 'username', 'dora', array('extra' => array(1 => str_repeat("\u{e9}", 255)))) === 'ok' && MemberFind($s, 'dora', $r) === 'ok' && $r['extra'][1] === str_repeat("\u{e9}", 255));
   check($p . 'a change that leaves the record as it was changes none, one that does not changes one', MemberUpdate($s, 'username', 'dora', array('username' => 'dora',
      'fullname' => 'Dora', 'active' => '1', 'extra' => array(1 => str_repeat("\u{e9}", 255))), $count) === 'ok' && $count === 0
      && MemberUpdate($s, 'username', 'dora', array('fullname' => 'Dora D'), $count) === 'ok' && $count === 1 && MemberUpdate($s, 'username', 'dora', array('fullname' => 'Dora')) === 'ok');

   // A flat file is found by the session's store alone; a table needs the
   // account of its database, which only the page's own store holds.
   $named = MemberIsFile($s) ? null : $s;
   MemberLogIn('dora', 'Dora', 0, $s);
   $in = MemberLoggedIn($named);
   MemberUpdate($s, 'username', 'dora', array('active' => '0'));
   check($p . 'a member deactivated is logged out at the next request', $in && !MemberLoggedIn($named) && !isset($_SESSION['username']));
   MemberUpdate($s, 'username', 'dora', array('active' => '1'));
   MemberLogIn('dora', 'Dora', 0, $s);
   $in = MemberLoggedIn($named);
   MemberDelete($s, 'dora');
   check($p . 'a member deleted is logged out at the next request', $in && !MemberLoggedIn($named) && !isset($_SESSION['username']));
   MemberUpdate($s, 'username', 'dora', array('active' => '1'));
   MemberAdd($s, array('username' => 'dora', 'password' => MemberHashPassword('dorapass'), 'fullname' => 'Dora', 'active' => '1'));
   MemberLogIn('dora', 'Dora', 0, $s);
   // A session given a new id (after a change of the member's name or
   // password) keeps its member; the old id holds him a little while (his
   // requests in flight with it), then nobody.
   $old = session_id();
   $renewed = MemberSessionRenew();
   $new = session_id();
   $kept = MemberLoggedIn($named) && MemberName() === 'dora';
   session_write_close();
   session_id($old);
   session_start();
   $moved = isset($_SESSION['member_moved']) && MemberLoggedIn($named);
   $_SESSION['member_moved'] = time() - MemberSessionMovedSeconds() - 1;
   $lapsed = !MemberLoggedIn($named);
   session_write_close();
   session_id($new);
   session_start();
   check($p . 'a session given a new id keeps its member; the old id holds him a little while, then nobody',
      $renewed && $new !== $old && $kept && $moved && $lapsed && MemberLoggedIn($named) && MemberName() === 'dora', json_encode(array($renewed, $kept, $moved, $lapsed)));
   $kept = serialize($_SESSION);
   $secrets = MemberIsFile($s) ? array() : array('"' . $s['password'] . '"', '"' . $s['username'] . '"', '"password"');
   $leaks = array_filter($secrets, function ($secret) use ($kept) {
      return strpos($kept, $secret) !== false;
   });
   check($p . 'the session names the store the member logged in to, without the account of its database', count($leaks) === 0
      && $_SESSION['member_key'] === MemberStoreKey($s) && MemberLoggedIn($s) && MemberLoggedIn() && MemberName() === 'dora', $kept);
   // A session of an earlier version held the whole store.
   $_SESSION['member_store'] = $s;
   $in = MemberLoggedIn($named);
   check($p . 'a session that holds the whole store keeps only its name from the next request on', $in
      && MemberSessionStore($s) === $_SESSION['member_store'] && !isset($_SESSION['member_store']['password']), serialize($_SESSION));
   MemberDelete($s, 'dora');
   MemberLogIn('dora', 'Dora', 0);
   check($p . 'a login that names no store admits nobody', !MemberLoggedIn());

   $s['logins'] = array('failures' => 3, 'window' => 2, 'delay' => 0);
   // A guess begun and judged, as a page makes it.
   $guess = function ($account, $verdict, $scope = 'member') use ($s) {
      $begun = MemberLoginBegin($s, $scope, $account);
      if (is_array($begun) && !isset($begun['left']))
      {
         MemberLoginJudge($begun, $verdict);
      }
      return $begun;
   };
   $free = MemberLoginLocked($s, 'member', 'eve') === 0;
   for ($i = 0; $i < 3; $i++)
   {
      $guess('eve', 'wrong');
   }
   $locked = MemberLoginLocked($s, 'member', 'eve');
   $refused = MemberLoginBegin($s, 'member', 'eve');
   check($p . 'three wrong guesses lock the account for its window, a name that is none as one that is', $free && $locked > 0 && $locked <= 2
      && isset($refused['left']) && MemberLoginLocked($s, 'member', 'bob') === 0 && MemberLoginLocked($s, 'admin', 'eve') === 0, (string)$locked);
   $text = $counters($s);
   check($p . 'the counters hold neither the name nor the address', $text !== '' && strpos($text, 'eve') === false && strpos($text, '192.0.2.7') === false, $text);
   // The request's time is moved past the window instead of waiting it out.
   $_SERVER['REQUEST_TIME'] += 3;
   check($p . 'after the window the account takes guesses again', MemberLoginLocked($s, 'member', 'eve') === 0);
   $guess('fred', 'wrong');
   $guess('fred', 'wrong');
   $guess('fred', 'right');
   $guess('fred', 'wrong');
   $guess('fred', 'wrong');
   check($p . 'a right password clears the account\'s failures', MemberLoginLocked($s, 'member', 'fred') === 0);
   for ($i = 0; $i < 5; $i++)
   {
      $guess('gina', 'none');
   }
   check($p . 'guesses that were not judged (the store failed) count for nothing', MemberLoginLocked($s, 'member', 'gina') === 0);
   // Guesses begun and not judged yet hold their places: as many as the
   // limit are judged at once, and each that ends gives its place back.
   $held = array();
   for ($i = 0; $i < 3; $i++)
   {
      $held[] = MemberLoginBegin($s, 'member', 'hugo');
   }
   $all = array_filter($held, function ($g) { return is_array($g) && isset($g['counted']); });
   MemberLoginJudge($held[0], 'right');
   MemberLoginJudge($held[1], 'right');
   $next = MemberLoginBegin($s, 'member', 'hugo');
   check($p . 'guesses being judged hold their places, a right one gives its place back', count($all) === 3 && isset($next['counted']), json_encode($next));
   MemberLoginJudge($held[2], 'right');
   MemberLoginJudge($next, 'right');

   // A request that begins a third guess after judging its first keeps
   // each one's place apart: all are given back.
   $first = MemberLoginBegin($s, 'member', 'ivo');
   $second = MemberLoginBegin($s, 'member', 'ivo');
   MemberLoginJudge($first, 'right');
   $third = MemberLoginBegin($s, 'member', 'ivo');
   MemberLoginJudge($second, 'right');
   MemberLoginJudge($third, 'right');
   $places = array();
   for ($i = 0; $i < 3; $i++)
   {
      $places[] = MemberLoginBegin($s, 'member', 'ivo');
   }
   foreach ($places as $place)
   {
      MemberLoginJudge($place, 'right');
   }
   check($p . 'the guesses of one request each give their place back', count(array_filter($places, function ($g) { return isset($g['counted']); })) === 3);

   // A browser that logged in to the account: its cookie of the store's
   // secret keeps it from others' guesses, a forged one does not.
   $secret = '';
   MemberCounters($s, array(), function ($entries, $key) use (&$secret) {
      $secret = $key;
      return array();
   });
   $cookie = function ($account, $key, $scope = 'member') use ($s) {
      $nonce = bin2hex(random_bytes(16));
      $issued = (string)MemberNow();
      $mac = MemberDeviceMac($key, $scope, $account, $issued, $nonce);
      return array(MemberDeviceCookieName($s, $scope, $account) => $issued . '.' . $nonce . '.' . $mac . '.'
         . MemberDeviceSeal($key, $mac, (string)MemberDeviceBinding($s, $scope, $account)));
   };
   MemberAdd($s, array('username' => 'ida', 'password' => MemberHashPassword('idapass'), 'fullname' => 'Ida', 'active' => '1'));
   for ($i = 0; $i < 3; $i++)
   {
      $guess('ida', 'wrong');
   }
   $_COOKIE = $cookie('ida', $secret);
   $known = MemberLoginBegin($s, 'member', 'ida');
   MemberLoginJudge($known, 'right');
   $_COOKIE = $cookie('ida', str_repeat("\x01", 32));
   $forged = MemberLoginBegin($s, 'member', 'ida');
   $_COOKIE = $cookie('other', $secret);
   $another = MemberLoginBegin($s, 'member', 'ida');
   check($p . 'a browser known to the account is judged while the others are refused; a forged cookie, or one of another account, is none',
      strlen($secret) === 32 && isset($known['counted']['device']) && count($known['counted']) === 1 && isset($forged['left']) && isset($another['left']),
      json_encode(array($known, $forged, $another)));
   $_COOKIE = $cookie('ida', $secret);
   for ($i = 0; $i < 3; $i++)
   {
      $guess('ida', 'wrong');
   }
   $after = MemberLoginBegin($s, 'member', 'ida');
   $_COOKIE = $cookie('ida', $secret);
   $again = MemberLoginBegin($s, 'member', 'ida');
   MemberLoginJudge($again, 'none');
   check($p . 'a known browser\'s own wrong guesses are limited: then it is one the account does not know, and a new cookie is a new browser',
      isset($after['left']) && isset($again['counted']['device']), json_encode(array($after, $again)));
   $_COOKIE = array();

   for ($i = 0; $i < 12; $i++)
   {
      $guess('name' . $i, 'wrong');
   }
   $_SERVER['REMOTE_ADDR'] = '192.0.2.8';
   $other = MemberLoginLocked($s, 'member', 'someone');
   $_SERVER['REMOTE_ADDR'] = '192.0.2.7';
   check($p . 'twelve wrong guesses from one address lock it for every name, not other addresses', MemberLoginLocked($s, 'member', 'someone') > 0 && $other === 0);
   $_SERVER['REQUEST_TIME'] += 3;
   check($p . 'and the address takes guesses again after the window', MemberLoginLocked($s, 'member', 'someone') === 0);

   $made = array();
   for ($i = 0; $i < 11; $i++)
   {
      $made[] = MemberSignupBegin($s);
   }
   MemberSignupForget($s);
   $_SERVER['REMOTE_ADDR'] = '192.0.2.8';
   $elsewhere = MemberSignupBegin($s);
   $_SERVER['REMOTE_ADDR'] = '192.0.2.7';
   $forgotten = MemberSignupBegin($s);
   $full = MemberSignupBegin($s, $wait);
   $_SERVER['REQUEST_TIME'] += 3601;
   check($p . 'ten sign-ups an hour from an address, one that was not kept taken back, other addresses apart', $made === array_merge(array_fill(0, 10, 'ok'), array('many'))
      && $elsewhere === 'ok' && $forgotten === 'ok' && $full === 'many' && $wait > 3590 && MemberSignupBegin($s) === 'ok', json_encode(array($made, $full, $wait)));

   // Changes of a member's own record: ten an hour for the member, from
   // any address, and thirty from one address; a change that wrote
   // nothing is taken back, and a new name keeps the old one's count.
   $made = array();
   for ($i = 0; $i < 11; $i++)
   {
      $made[] = MemberChangeBegin($s, 'kim');
   }
   MemberChangeForget($s, 'kim');
   $forgotten = MemberChangeBegin($s, 'kim');
   $full = MemberChangeBegin($s, 'kim', $wait);
   $_SERVER['REMOTE_ADDR'] = '192.0.2.8';
   $elsewhere = MemberChangeBegin($s, 'kim');
   $_SERVER['REMOTE_ADDR'] = '192.0.2.7';
   $others = array();
   for ($i = 0; $i < 21; $i++)
   {
      $others[] = MemberChangeBegin($s, 'lou' . ($i % 3));
   }
   MemberChangeRenamed($s, 'kim', 'kimberly');
   $_SERVER['REMOTE_ADDR'] = '192.0.2.9';
   $renamed = MemberChangeBegin($s, 'kimberly');
   $fresh = MemberChangeBegin($s, 'lou9');
   $_SERVER['REMOTE_ADDR'] = '192.0.2.7';
   check($p . 'ten changes an hour of a member\'s record from any address, thirty from one address, one that wrote nothing taken back, '
      . 'a new name holding the old one\'s count', $made === array_merge(array_fill(0, 10, 'ok'), array('many')) && $forgotten === 'ok'
      && $full === 'many' && $wait > 3590 && $elsewhere === 'many' && $others === array_merge(array_fill(0, 20, 'ok'), array('many'))
      && $renamed === 'many' && $fresh === 'ok', json_encode(array($made, $full, $wait, $elsewhere, $others, $renamed, $fresh)));
   // Password recovery requests: five an hour for an e-mail address,
   // whoever asks, and ten from one client address.
   $asked = array();
   for ($i = 0; $i < 6; $i++)
   {
      $asked[] = MemberRecoveryBegin($s, 'kim@example.com');
   }
   $_SERVER['REMOTE_ADDR'] = '192.0.2.8';
   $asked[] = MemberRecoveryBegin($s, 'kim@example.com');
   $_SERVER['REMOTE_ADDR'] = '192.0.2.7';
   for ($i = 0; $i < 6; $i++)
   {
      $asked[] = MemberRecoveryBegin($s, 'other' . $i . '@example.com', $wait);
   }
   check($p . 'five recovery requests an hour for an e-mail address from any client, ten from one client', $asked
      === array_merge(array_fill(0, 5, 'ok'), array('email', 'email'), array_fill(0, 5, 'ok'), array('client')) && $wait > 3590, json_encode($asked));
   $_SERVER['REQUEST_TIME'] += 3601;
   check($p . 'after the hour the member and the addresses change again', MemberChangeBegin($s, 'kim') === 'ok' && MemberRecoveryBegin($s, 'kim@example.com') === 'ok');

   // Mails to one mailbox: five an hour of a sign-up's and five of a
   // recovery's, whichever of its spellings the site mails (quoted,
   // escaped, another case, a tag); the sign-ups' mails take none of the
   // recovery mails, nor these the sign-ups'; a recovery request that
   // mails nobody takes none of them.
   $same = array('ann@example.com', '"ann"@example.com', '"\ann"@example.com', '"a\nn"@example.com', '"\a\n\n"@example.com',
      'ANN@Example.COM', 'ann+news@example.com', '"Ann+x.y@z"@EXAMPLE.com', 'Ann+@example.com');
   $apart = array('a.nn@example.com', '"an"@example.com', 'anne@example.com', 'ann@example.org', 'ann@example.com.org',
      '"ann@example.com"@example.org');
   $boxes = array_map('MemberMailbox', array_merge($same, $apart));
   $literals = array_map('MemberMailbox', array('ann@[IPv6:0:0:0:0:0:0:0:1]', 'ANN@[ipv6:::1]', 'ann@[127.0.0.1]'));
   check($p . 'a mailbox is its address unquoted, unescaped, without its tag, in one case; other local parts and domains are other mailboxes',
      array_unique(array_slice($boxes, 0, count($same))) === array('ann@example.com')
      && count(array_unique($boxes)) === 1 + count($apart) && $literals[0] === $literals[1] && $literals[0] === 'ann@[ipv6:::1]'
      && $literals[2] === 'ann@[127.0.0.1]' && MemberMailbox('"a"."nn"@example.com') === 'a.nn@example.com', json_encode(array($boxes, $literals)));
   $_SERVER['REMOTE_ADDR'] = '192.0.2.10';
   $mailed = array();
   foreach (array_slice($same, 0, 7) as $spelling)
   {
      $mailed[] = MemberMailBegin($s, $spelling, 'signup', $wait);
   }
   // A stranger's sign-ups had the mailbox's sign-up mails of the hour:
   // the member's own request is mailed all the same, and recovery
   // requests for any spellings of it mail it five times.
   $requests = array();
   foreach (array_slice($same, 0, 6) as $spelling)
   {
      $requests[] = MemberRecoveryBegin($s, strtolower($spelling), $left, $spelling, $sent) . ($sent ? ' mailed' : '');
   }
   $joined = MemberMailBegin($s, $same[8], 'signup');
   $elsewhere = MemberMailBegin($s, 'a.nn@example.com', 'signup');
   $other = MemberRecoveryBegin($s, 'a.nn@example.com', $left, 'a.nn@example.com', $sent) . ($sent ? ' mailed' : '');
   check($p . 'five sign-up mails an hour to a mailbox in any spelling; the member\'s own recovery request after them is mailed, '
      . 'and five recovery mails in any spelling; requests past them mail none',
      $mailed === array_merge(array_fill(0, 5, 'ok'), array('full', 'full')) && $wait > 3590
      && $requests === array_merge(array_fill(0, 5, 'ok mailed'), array('ok')) && $joined === 'full'
      && $elsewhere === 'ok' && $other === 'ok mailed' && MemberMailBegin($s, 'ann@example.com', 'window') === 'error',
      json_encode(array($mailed, $wait, $requests, $joined, $elsewhere, $other)));
   $_SERVER['REQUEST_TIME'] += 3601;
   $nobody = array();
   for ($i = 0; $i < 3; $i++)
   {
      $nobody[] = MemberRecoveryBegin($s, 'ann+' . $i . '@example.com', $left, null, $sent) . ($sent ? ' mailed' : '');
   }
   $request = MemberRecoveryBegin($s, '"ann"@example.com', $left, '"ann"@example.com', $sent) . ($sent ? ' mailed' : '');
   $asked = array();
   for ($i = 0; $i < 5; $i++)
   {
      $asked[] = MemberRecoveryBegin($s, 'ann+' . $i . '@example.com', $left, 'Ann+' . $i . '@example.com', $sent) . ($sent ? ' mailed' : '');
   }
   MemberRecoveryForget($s, 'ann+3@example.com', 'Ann+3@example.com');
   $again = MemberRecoveryBegin($s, 'ann+5@example.com', $left, 'ann+5@example.com', $sent) . ($sent ? ' mailed' : '');
   $mailed = array();
   for ($i = 0; $i < 6; $i++)
   {
      $mailed[] = MemberMailBegin($s, 'Ann+' . $i . '@example.com', 'signup');
   }
   MemberMailForget($s, 'ann@example.com', 'signup');
   $forgotten = MemberMailBegin($s, 'ann@example.com', 'signup');
   $_SERVER['REMOTE_ADDR'] = '192.0.2.7';
   check($p . 'after the hour: requests that mail nobody take none of the mailbox\'s mails, one that mails takes one of its recovery mails '
      . 'and none of its sign-up mails, one not sent is taken back',
      $nobody === array('ok', 'ok', 'ok') && $request === 'ok mailed'
      && $asked === array('ok mailed', 'ok mailed', 'ok mailed', 'ok mailed', 'ok') && $again === 'ok mailed'
      && $mailed === array_merge(array_fill(0, 5, 'ok'), array('full')) && $forgotten === 'ok',
      json_encode(array($nobody, $request, $asked, $again, $mailed, $forgotten)));

   // Which shard a count takes is chosen by the store's secret: the same
   // counts lie in other shards of a store with another secret, so that
   // nobody who lacks it can choose the shard his guesses fill.
   global $work, $guard;
   $other = MemberIsFile($s) ? store(fresh('other-secret.php', $guard . "\r\n")) : array('table' => 'members3') + $s;
   $keys = array();
   for ($i = 0; $i < 16; $i++)
   {
      $keys[] = hash('sha256', "shard\0" . $i);
   }
   $write = function ($store) use ($keys) {
      return MemberCounters($store, $keys, function ($entries) use ($keys) {
         return array_fill_keys($keys, array('failures' => 1, 'last' => MemberNow()));
      });
   };
   $here = $write($s) ? array_map(function ($laid) { return $laid[0]; }, counts_laid($s, $keys)) : array();
   $there = $write($other) ? array_map(function ($laid) { return $laid[0]; }, counts_laid($other, $keys)) : array();
   ksort($here);
   ksort($there);
   check($p . 'the shard of each count is chosen by the store\'s secret: a store of another secret lays the same 16 counts in other shards',
      count($here) === 16 && count($there) === 16 && $here !== $there, json_encode(array($here, $there)));
   if (!MemberIsFile($s))
   {
      MemberDatabase($s, function ($db) {
         MemberStatement($db, 'DROP TABLE IF EXISTS ' . MemberTableName('members3_logins'), array());
         return 'ok';
      });
   }

   // What a guess sends never decides whether its count protects a member:
   // the store does. Guesses on a member in every form a post can take
   // (a wrong, empty, missing, array or overlong password), then on
   // variants of his name and on no name, each from an address of its own:
   // after each his count is marked as a member's and holds what it held.
   // A member whose first guess has an empty password is marked too.
   $t = $s;
   $t['logins'] = array('failures' => 5, 'window' => 900, 'delay' => 0);
   foreach (array('vera', 'wanda') as $name)
   {
      MemberAdd($t, array('username' => $name, 'password' => MemberHashPassword($name . 'pass'), 'fullname' => ucfirst($name), 'active' => '1'));
   }
   $vera = MemberLoginKeys('member', 'vera')['account'];
   $wanda = MemberLoginKeys('member', 'wanda')['account'];
   $sent = 0;
   $post = function ($fields) use ($t, &$sent) {
      $_POST = $fields;
      $_SERVER['REMOTE_ADDR'] = '198.51.100.' . (++$sent);
      $answer = MemberLoginAttempt($t, MemberPost('username'), MemberPost('password'), $fullname);
      $_POST = array();
      $_SERVER['REMOTE_ADDR'] = '192.0.2.7';
      return $answer;
   };
   $long = str_repeat('v', 100000);
   $forms = array(
      array('an empty password, the first guess on a member', array('username' => 'wanda', 'password' => ''), 'wrong', $wanda, 1),
      array('a wrong password', array('username' => 'vera', 'password' => 'wrong'), 'wrong', $vera, 1),
      array('no password', array('username' => 'vera'), 'wrong', $vera, 2),
      array('a password as an array', array('username' => 'vera', 'password' => array('verapass')), 'wrong', $vera, 3),
      array('a password of 100,000 characters', array('username' => 'vera', 'password' => $long), 'wrong', $vera, 4),
      array('an empty password', array('username' => 'vera', 'password' => ''), 'wrong', $vera, 5),
      array('the right password past the limit', array('username' => 'vera', 'password' => 'verapass'), 'refused', $vera, 5),
      array('an empty password past the limit', array('username' => 'vera', 'password' => ''), 'refused', $vera, 5),
   );
   $variants = array('the name in capitals' => 'VERA', 'the name capitalised' => 'Vera', 'a blank before the name' => ' vera',
      'a blank after the name' => 'vera ', 'a NUL after the name' => "vera\0", 'a Cyrillic e in the name' => "v\u{435}ra",
      'the name in full-width letters' => "\u{ff56}\u{ff45}\u{ff52}\u{ff41}", 'a zero-width space after the name' => "vera\u{200b}",
      'an accent that combines in the name' => "ve\u{301}ra", 'the name of 100,000 characters' => 'vera' . $long,
      'the name and a byte that is no UTF-8' => "vera\xff");
   foreach ($variants as $name => $variant)
   {
      $forms[] = array($name . ', an empty password', array('username' => $variant, 'password' => ''), 'wrong', $vera, 5);
      $forms[] = array($name . ', a wrong password', array('username' => $variant, 'password' => 'wrong'), 'wrong', $vera, 5);
   }
   $forms[] = array('the name as an array', array('username' => array('vera'), 'password' => ''), 'wrong', $vera, 5);
   $forms[] = array('no name', array('password' => 'verapass'), 'wrong', $vera, 5);
   $forms[] = array('an empty name', array('username' => '', 'password' => ''), 'wrong', $vera, 5);
   $wrongs = array();
   foreach ($forms as $form)
   {
      list($name, $fields, $expected, $key, $failures) = $form;
      $answer = $post($fields);
      $count = count_of($t, $key);
      if ($answer !== $expected || !is_array($count) || !isset($count['member']) || $count['failures'] !== $failures)
      {
         $wrongs[] = $name . ': ' . $answer . ' ' . json_encode($count);
      }
   }
   check($p . 'no guess on a member, nor on a variant of his name or on no name, in whatever form, takes the mark of a member\'s count off or changes it but by its own failure ('
      . count($forms) . ' guesses)', count($wrongs) === 0, implode('; ', $wrongs));
   // Nor does a judge told that the name is none.
   $guessed = MemberLoginBegin($t, 'member', 'wanda');
   MemberLoginJudge($guessed, 'wrong', false);
   $count = count_of($t, $wanda);
   check($p . 'a guess judged wrong as no member\'s leaves the mark of a member\'s count', is_array($count) && isset($count['member']) && $count['failures'] === 2, json_encode($count));

   // Then strangers' guesses on new names from new addresses (32,000 of
   // them, counted as pages count them) turn every shard over: none of the
   // counts that protect no member is left, the members' counts are, and
   // the member's next guess is refused.
   $_SERVER['REQUEST_TIME'] += 1;
   $before = array_filter(counts_laid($t), function ($laid) { return !$laid[1]; });
   $flooded = true;
   for ($batch = 0; $batch < 4; $batch++)
   {
      $keys = array();
      for ($i = 0; $i < 8000; $i++)
      {
         $_SERVER['REMOTE_ADDR'] = '2001:db8:' . dechex($batch) . '::' . dechex($i);
         $keys = array_merge($keys, array_values(MemberLoginKeys('member', 'stranger' . $batch . '-' . $i)));
      }
      $flooded = MemberCounters($t, $keys, function ($entries) use ($keys) {
         return array_fill_keys($keys, array('failures' => 1, 'last' => MemberNow()));
      }) && $flooded;
   }
   $_SERVER['REMOTE_ADDR'] = '192.0.2.7';
   $after = counts_laid($t);
   $left = array_intersect_key($before, $after);
   $marked = array($vera => count_of($t, $vera), $wanda => count_of($t, $wanda));
   $next = $post(array('username' => 'vera', 'password' => 'verapass'));
   check($p . 'then strangers\' guesses turn every shard over, the members\' counts stay and the member\'s next guess is refused',
      $flooded && count($before) > 0 && count($left) === 0 && isset($marked[$vera]['member']) && $marked[$vera]['failures'] === 5
      && isset($marked[$wanda]['member']) && $next === 'refused', count($before) . ' before, ' . count($left) . ' left, ' . json_encode($marked) . ' ' . $next);
}

// ---- A MySQL table -------------------------------------------------------------

if ($mysql !== null)
{
   $s = $mysql;
   $hostile = "x'); DROP TABLE " . $s['table'] . "; -- \\ \" `";
   check('an empty table lists nobody', MemberList($s, $records) === 'ok' && $records === array());
   check('a member is added', MemberAdd($s, array('username' => 'bob', 'password' => MemberHashPassword('secret'), 'email' => 'bob@example.com', 'fullname' => $hostile, 'active' => '1', 'code' => 'NA', 'extra' => array('Blue', $hostile))) === 'ok');
   check('a taken user name is refused', MemberAdd($s, array('username' => 'bob', 'password' => 'x')) === 'exists');
   check('values that look like SQL are stored as they are', MemberFind($s, 'bob', $r) === 'ok' && $r['fullname'] === $hostile && $r['extra'] === array('Blue', $hostile) && $r['active'] === '1', json_encode($r));
   check('the right password logs in, a wrong one does not', MemberAuthenticate($s, 'bob', 'secret', $name) === 'ok' && $name === $hostile && MemberAuthenticate($s, 'bob', "' OR '1'='1", $name) === 'failed');
   check('a name that looks like SQL finds nobody', MemberFind($s, "' OR '1'='1", $r) === 'notfound' && MemberFind($s, "bob' -- ", $r) === 'notfound' && MemberFind($s, 'BOB', $r) === 'notfound');
   MemberAdd($s, array('username' => 'ann', 'password' => md5('annpass'), 'email' => 'shared@example.com', 'active' => '1'));
   MemberAdd($s, array('username' => 'carl', 'password' => 'h', 'email' => 'shared@example.com', 'active' => '0', 'code' => str_repeat('a', 32)));
   check('an old digest logs in and is replaced', MemberAuthenticate($s, 'ann', 'annpass', $name) === 'ok' && MemberFind($s, 'ann', $r) === 'ok' && strpos($r['password'], '$2y$') === 0);
   check('an inactive member is refused', MemberAuthenticate($s, 'carl', 'h', $name) === 'failed');
   $count = 0;
   check('an update by e-mail changes every such row', MemberUpdate($s, 'email', 'shared@example.com', array('fullname' => $hostile, 'active' => '1', 'code' => 'NA', 'extra' => array(1 => 'second')), $count) === 'ok' && $count === 2);
   MemberFind($s, 'carl', $r);
   check('only the fields named', $r['fullname'] === $hostile && $r['active'] === '1' && $r['code'] === 'NA' && $r['extra'] === array('', 'second') && $r['password'] === 'h', json_encode($r));
   check('an update of nobody changes nothing', MemberUpdate($s, 'username', 'nobody', array('active' => '0'), $count) === 'notfound' && $count === 0);
   check('a rename to another member\'s name is refused', MemberUpdate($s, 'username', 'ann', array('username' => 'bob', 'fullname' => 'Taken')) === 'exists' && MemberFind($s, 'ann', $r) === 'ok' && $r['fullname'] !== 'Taken');
   check('a rename to a free name is made', MemberUpdate($s, 'username', 'ann', array('username' => 'anne')) === 'ok' && MemberFind($s, 'anne', $r) === 'ok' && MemberUpdate($s, 'username', 'anne', array('username' => 'ann')) === 'ok');
   check('a delete removes the member', MemberDelete($s, 'carl') === 'ok' && MemberDelete($s, 'carl') === 'notfound' && MemberList($s, $records) === 'ok' && count($records) === 2);
   $wrong = $s;
   $wrong['table'] = "members`; DROP TABLE x; --";
   check('a table name with a quote is refused before any statement', MemberList($wrong, $records) === 'error' && MemberAdd($wrong, array('username' => 'z', 'password' => 'h')) === 'error');
   $wrong = $s;
   $wrong['password'] = 'not-the-password';
   ob_start();
   $status = MemberAuthenticate($wrong, 'bob', 'secret', $name);
   $shown = ob_get_clean();
   check('a wrong database password is an error, caught, with nothing shown', $status === 'error' && $shown === '');
   $wrong = $s;
   $wrong['server'] = '127.0.0.1:1';
   check('a server that does not answer is an error', MemberList($wrong, $records) === 'error');
   $wrong = $s;
   $wrong['table'] = 'nosuchtable';
   check('a missing table is an error', MemberFind($wrong, 'bob', $r) === 'error');
   // The failed logins' table is made by the first sign-up, where tables
   // are set up.
   $exists = function () use ($s) {
      $found = false;
      MemberDatabase($s, function ($db) use (&$found) {
         $found = mysqli_fetch_row(MemberStatement($db, "SHOW TABLES LIKE 'members2_logins'", array())) !== null;
         return 'ok';
      });
      return $found;
   };
   MemberDatabase($s, function ($db) {
      MemberStatement($db, 'DROP TABLE IF EXISTS ' . MemberTableName('members2_logins'), array());
      return 'ok';
   });
   $before = $exists();
   $added = MemberAdd($s, array('username' => 'newcomer', 'password' => 'h', 'active' => '1'));
   check('a sign-up makes the failed logins\' table', !$before && $added === 'ok' && $exists());
   MemberDelete($s, 'newcomer');
   store_checks($s, 'table', function ($s) {
      $text = '';
      MemberDatabase($s, function ($db, $table) use (&$text) {
         $rows = MemberStatement($db, 'SELECT * FROM ' . MemberTableName('members2_logins'), array());
         while ($row = mysqli_fetch_row($rows))
         {
            $text .= implode('|', $row) . "\n";
         }
         return 'ok';
      });
      return $text;
   });
   // A shard of the table full of counts that protect no member keeps its
   // room when one more comes, the oldest going (and those past the window
   // first, in no live count's stead); a member's counts stay.
   $secret = MemberCountsSecret($s);
   $key = hash('sha256', 'one more name');
   $row = MemberCounterRow($secret, $key, '');
   $member = MemberLoginKeys('member', 'bob')['account'];
   MemberCounters($s, array($member), function ($entries) use ($member) {
      return array($member => array('failures' => 2, 'last' => MemberNow(), 'member' => true));
   });
   $shard = substr($row, 0, 3);
   $held = array();
   MemberDatabase($s, function ($db) use ($shard, &$held) {
      $table = MemberTableName('members2_logins');
      $values = array();
      for ($i = 0; $i < MemberCountRoom() + 40; $i++)
      {
         $values[] = "('" . $shard . substr(hash('sha256', 'planted' . $i), 0, 61) . "', 1, " . (MemberNow() - 1000 + $i) . ")";
      }
      // One past the longest window, which counts as none: it goes, and
      // no live count goes in its stead.
      $values[] = "('" . $shard . substr(hash('sha256', 'expired'), 0, 61) . "', 1, " . (MemberNow() - 2 * MemberCounterHorizon(array())) . ")";
      MemberStatement($db, 'INSERT INTO ' . $table . ' (name, failures, last) VALUES ' . implode(', ', $values), array());
      return 'ok';
   });
   MemberCounters($s, array($key), function ($entries) use ($key) {
      return array($key => array('failures' => 1, 'last' => MemberNow()));
   });
   $kept = null;
   MemberCounters($s, array($member, $key), function ($entries) use (&$kept) {
      $kept = $entries;
      return array();
   });
   MemberDatabase($s, function ($db) use ($shard, &$held) {
      $rows = MemberStatement($db, 'SELECT name, failures FROM ' . MemberTableName('members2_logins') . ' WHERE name LIKE ? ORDER BY last', array($shard . '%'));
      while ($found = mysqli_fetch_row($rows))
      {
         $held[] = $found;
      }
      return 'ok';
   });
   $loose = array_filter($held, function ($found) { return (int)$found[1] > 0; });
   check('table: a shard full of counts that protect no member keeps ' . MemberCountRoom() . ' of them when one more comes, the oldest going, and a member\'s count stays',
      count($loose) === MemberCountRoom() && isset($kept[$key]) && isset($kept[$member]['member']) && $kept[$member]['failures'] === 2
      && !in_array($shard . substr(hash('sha256', 'planted0'), 0, 61), array_column($held, 0), true), count($loose) . ' ' . json_encode($kept));
   // A shard that holds more than its room from before (an earlier
   // version's counts) is brought within it by any count written to it:
   // one counted again, a member's.
   foreach (array('a count counted again' => $key, 'a member\'s count' => $member) as $what => $written)
   {
      $into = substr(MemberCounterRow($secret, $written, ''), 0, 3);
      MemberDatabase($s, function ($db) use ($into, $what) {
         $values = array();
         for ($i = 0; $i < MemberCountRoom() + 40; $i++)
         {
            $values[] = "('" . $into . substr(hash('sha256', 'over ' . $what . $i), 0, 61) . "', 1, " . (MemberNow() - 500 + $i) . ")";
         }
         MemberStatement($db, 'INSERT INTO ' . MemberTableName('members2_logins') . ' (name, failures, last) VALUES ' . implode(', ', $values), array());
         return 'ok';
      });
      MemberCounters($s, array($written), function ($entries) use ($written) {
         $entry = $entries[$written];
         $entry['failures']++;
         $entry['last'] = MemberNow();
         return array($written => $entry);
      });
      $loose = 0;
      MemberDatabase($s, function ($db) use ($into, &$loose) {
         $found = mysqli_fetch_row(MemberStatement($db, 'SELECT COUNT(*) FROM ' . MemberTableName('members2_logins') . ' WHERE name LIKE ? AND failures > 0', array($into . '%')));
         $loose = (int)$found[0];
         return 'ok';
      });
      check('table: a shard over its room from before keeps ' . MemberCountRoom() . ' counts that protect no member once ' . $what . ' is written to it',
         $loose === MemberCountRoom(), (string)$loose);
   }
   // A worker stopped between a guess's place and its verdict: while it
   // runs its place counts (here the account's limit is one guess at a
   // time), once it is stopped the next guess is judged at once.
   $_SERVER['REQUEST_TIME'] = time();
   $_SERVER['REMOTE_ADDR'] = '192.0.2.77';
   $one = $s;
   $one['logins'] = array('failures' => 1, 'window' => 900, 'delay' => 0);
   $held = $work . '/table-place-held';
   @unlink($held);
   $child = proc_open(array(PHP_BINARY, '-r', 'require ' . var_export($module, true) . '; $s = ' . var_export($one, true) . '; $g = MemberLoginBegin($s, \'member\', \'placed\');'
      . ' file_put_contents(' . var_export($held, true) . ', isset($g[\'counted\']) ? \'held\' : \'none\'); sleep(60);'), array(), $pipes);
   wait_for_word($held);
   $during = MemberLoginBegin($one, 'member', 'placed');
   proc_terminate($child, 9);
   childEnded($child, 'a guess of the MySQL store killed while it held its place');
   $started = microtime(true);
   $next = MemberLoginBegin($one, 'member', 'placed');
   $took = microtime(true) - $started;
   MemberLoginForget($next);
   $after = MemberLoginBegin($one, 'member', 'placed');
   MemberLoginForget($after);
   check('table: a guess being judged holds its place while its worker runs; a worker stopped before its verdict keeps none, the next guess is judged at once',
      @file_get_contents($held) === 'held' && $during === false && isset($next['counted']) && $took < 2 && isset($after['counted']),
      json_encode(array($during, $next, $after)) . ' after ' . round($took, 2) . ' s');
   $_SERVER['REMOTE_ADDR'] = '192.0.2.7';
   $log = (string)@file_get_contents($work . '/php-errors.log');
   check('the error log holds no password', strpos($log, 'not-the-password') === false && strpos($log, $s['password']) === false && strpos($log, 'Access denied') !== false, $log);
   echo "DONE\n";
   exit($failed === 0 ? 0 : 1);
}

// ---- Records in and out -------------------------------------------------------

$db = fresh('empty.php', '');
$s = store($db, 1);
check('an empty file is an empty database', MemberList($s, $records) === 'ok' && $records === array());
$added = MemberAdd($s, array('username' => 'bob', 'password' => MemberHashPassword('secret'), 'email' => 'bob@example.com', 'fullname' => 'Bob', 'active' => '1', 'code' => 'NA', 'extra' => array('Blue')));
$text = file_get_contents($db);
$l = lines($db);
check('the first write adds the guard line and ends each line with CR LF', $added === 'ok' && $l[0] === $guard && count($l) === 3 && $l[2] === '' && substr($l[1], 0, 4) === 'bob|', json_encode($l));
$fields = explode('|', $l[1]);
check('a record holds its six fields and its extra', count($fields) === 7 && $fields[2] === 'bob@example.com' && $fields[3] === 'Bob' && $fields[4] === '1' && $fields[5] === 'NA' && $fields[6] === 'Blue' && strpos($fields[1], '$2y$') === 0, json_encode($fields));
check('the stored password is a hash, never the password', strpos($text, 'secret') === false && password_verify('secret', $fields[1]));
check('the database shows nothing when it is run as a page', shell_exec(escapeshellarg(PHP_BINARY) . ' -n ' . escapeshellarg($db)) === null);
check('a taken user name is refused', MemberAdd($s, array('username' => 'bob', 'password' => 'x')) === 'exists' && count(lines($db)) === 3);
check('a member is found by name', MemberFind($s, 'bob', $r) === 'ok' && $r['fullname'] === 'Bob' && $r['extra'] === array('Blue'));
check('an unknown name is not found', MemberFind($s, 'Bob', $r) === 'notfound' && $r === null);
check('the right password logs in', MemberAuthenticate($s, 'bob', 'secret', $name) === 'ok' && $name === 'Bob');
check('a wrong password does not', MemberAuthenticate($s, 'bob', 'Secret', $name) === 'failed' && $name === '');
check('an empty password does not', MemberAuthenticate($s, 'bob', '', $name) === 'failed');

// ---- An old file ------------------------------------------------------------------

$old = "ann|" . md5('annpass') . "|ann@example.com|Ann|1|NA|x1|x2|beyond\n" .
   "\n" .
   "short|line\n" .
   "  carl|" . md5('carlpass') . "|carl@example.com|Carl|0|" . md5('code') . "  \n" .
   "dora|" . md5('dorapass') . "|dora@example.com|Dora";
$db = fresh('legacy.php', $old);
$s = store($db, 2);
MemberList($s, $records);
$names = array_map(function ($r) { return $r['username']; }, $records);
// A name is taken as it is written, blanks and all: "  carl" is not "carl".
check('an old file without the guard line is read; lines under five fields are skipped', $names === array('ann', '  carl'), json_encode($names));
check('fields past the known ones are not read, missing ones are empty', $records[0]['extra'] === array('x1', 'x2') && $records[1]['extra'] === array('', ''), json_encode($records));
check('an inactive member with the right password is refused', MemberAuthenticate($s, '  carl', 'carlpass', $name) === 'failed' && MemberFind($s, 'carl', $r) === 'notfound');
check('an old digest logs in', MemberAuthenticate($s, 'ann', 'annpass', $name) === 'ok' && $name === 'Ann');
$l = lines($db);
$fields = explode('|', $l[1]);
check('and is replaced by a hash on that login, the rest of the file kept', $l[0] === $guard && strpos($fields[1], '$2y$') === 0 && password_verify('annpass', $fields[1])
   && array_slice($fields, 2) === array('ann@example.com', 'Ann', '1', 'NA', 'x1', 'x2', 'beyond')
   && $l[2] === 'short|line' && $l[3] === '  carl|' . md5('carlpass') . '|carl@example.com|Carl|0|' . md5('code') . '  '
   && $l[4] === 'dora|' . md5('dorapass') . '|dora@example.com|Dora' && $l[5] === '' && count($l) === 6, json_encode($l));
check('the upgraded member logs in again, with the old password only', MemberAuthenticate($s, 'ann', 'annpass', $name) === 'ok' && MemberAuthenticate($s, 'ann', md5('annpass'), $name) === 'failed');

// ---- Loose comparisons --------------------------------------------------------------

// md5('240610708') and md5('QNKCDZO') are both "0e" and digits.
$db = fresh('magic.php', "magic|" . md5('240610708') . "|m@example.com|Magic|1|NA\r\n1000|" . md5('thousand') . "|t@example.com|Thousand|1|NA\r\n");
$s = store($db);
check('"0e" digests are not taken for each other', MemberAuthenticate($s, 'magic', 'QNKCDZO', $name) === 'failed' && MemberAuthenticate($s, 'magic', '240610708', $name) === 'ok');
check('the name "1e3" is not the member "1000"', MemberAuthenticate($s, '1e3', 'thousand', $name) === 'failed' && MemberFind($s, '1e3', $r) === 'notfound' && MemberFind($s, '1000.0', $r) === 'notfound');
$db = fresh('alike.php', "xbob|h|bob@example.com|Bob|1|NA\r\nbob|h|xbob@example.com|X|1|NA\r\nbobby|h|e|Y|1|NA\r\n");
check('a name inside another name or field is not that name', MemberFindAll(store($db), 'username', 'bob', $f) === 'ok' && count($f) === 1 && $f[0]['fullname'] === 'X'
   && MemberFindAll(store($db), 'email', 'bob@example.com', $f) === 'ok' && count($f) === 1 && $f[0]['username'] === 'xbob' && MemberAdd(store($db), array('username' => 'bo', 'password' => 'h')) === 'ok');
check('an active field "00" still counts as active, "0" alone as not', MemberIsActive(array('active' => '00')) && !MemberIsActive(array('active' => '0')));

// ---- Bad values -----------------------------------------------------------------------

$db = fresh('values.php', '');
$s = store($db, 1);
MemberAdd($s, array('username' => 'eve', 'password' => MemberHashPassword('pw'), 'email' => "e|ve@x.com\r\nBcc: all", 'fullname' => "E\0v|e\r\n<?php echo 'RUN'; ?>", 'active' => '1', 'extra' => array("a|b\nc")));
$l = lines($db);
$fields = explode('|', $l[1]);
check('"|", CR, LF and NUL are removed from every value', count($l) === 3 && count($fields) === 7 && $fields[2] === 'eve@x.comBcc: all' && $fields[3] === "Eve<?php echo 'RUN'; ?>" && $fields[6] === 'abc', json_encode($l));
check('PHP in a value never runs: the file shows nothing', shell_exec(escapeshellarg(PHP_BINARY) . ' -n ' . escapeshellarg($db)) === null);
$_POST = array('username' => array('bob'), 'password' => 'pw', 'n' => 1);
$_COOKIE = array('username' => array('x' => 'y'));
check('arrays and numbers for texts read as empty texts', MemberPost('username') === '' && MemberPost('password') === 'pw' && MemberPost('n') === '' && MemberPost('missing') === '' && MemberCookie('username') === '');
$_SERVER['REQUEST_METHOD'] = 'POST';
$_POST = array('form_name' => array('loginform'));
check('a form name that is an array is no form name', !MemberIsPost('loginform'));
$_POST = array('form_name' => 'loginform');
check('the login form\'s post is recognised', MemberIsPost('loginform') && !MemberIsPost('logoutform'));
$_POST = array();
$huge = str_repeat('A', 2000000);
check('a huge name or password is simply refused', MemberAuthenticate($s, $huge, $huge, $name) === 'failed' && MemberFind($s, $huge, $r) === 'notfound');
$table = array('members' => '`members`', 'members_2' => '`members_2`', 'a`b' => '', "m'" => '', 'm b' => '', '' => '', "m\n" => '', 'm;DROP' => '');
$wrong = array();
foreach ($table as $typed => $quoted)
{
   if (MemberTableName((string)$typed) !== $quoted)
   {
      $wrong[] = $typed;
   }
}
check('only letters, digits and "_" name a table, backquoted', $wrong === array() && MemberTableName(array('x')) === '', json_encode($wrong));

// ---- Bad files --------------------------------------------------------------------------

$missing = store($work . '/missing.php');
check('a missing file: nobody logs in, nothing is added and no file is made', MemberAuthenticate($missing, 'bob', 'secret', $name) === 'failed'
   && MemberAdd($missing, array('username' => 'bob', 'password' => 'x')) === 'missing' && MemberList($missing, $r) === 'missing' && !file_exists($work . '/missing.php') && !file_exists($work . '/missing.php.lock'));
@mkdir($work . '/folder.php');
$folder = store($work . '/folder.php');
check('a folder is no database', MemberAuthenticate($folder, 'bob', 'secret', $name) === 'failed' && MemberAdd($folder, array('username' => 'bob', 'password' => 'x')) === 'missing' && is_dir($work . '/folder.php') && !file_exists($work . '/folder.php.lock'));
$db = fresh('cut.php', $guard . "\r\nbob|" . md5('secret') . "|bob@example.com|Bob|1|NA\r\nann|" . md5('a'));
$s = store($db);
check('a line cut mid-way is skipped', MemberList($s, $records) === 'ok' && count($records) === 1 && MemberAuthenticate($s, 'bob', 'secret', $name) === 'ok');
check('and kept by the next write', MemberAdd($s, array('username' => 'carl', 'password' => 'h')) === 'ok' && strpos(file_get_contents($db), "ann|" . md5('a') . "\r\ncarl|h|") !== false);
$target = fresh('linked-target.php', $guard . "\r\nbob|h|e|Bob|1|NA\r\n");
$link = $work . '/link.php';
@unlink($link);
symlink($target, $link);
$s = store($link);
check('a database reached through a link is written where the link points, and stays a link', MemberAdd($s, array('username' => 'ann', 'password' => 'h')) === 'ok'
   && is_link($link) && count(lines($target)) === 4 && MemberFind($s, 'ann', $r) === 'ok');
$dangling = $work . '/dangling.php';
@unlink($dangling);
symlink($work . '/nowhere.php', $dangling);
check('a link to nothing is a missing database', MemberAdd(store($dangling), array('username' => 'ann', 'password' => 'h')) === 'missing');
// Files the server may not write: the check runs as another user when this
// one may write everything.
function as_server_user($code)
{
   global $module;
   $command = escapeshellarg(PHP_BINARY) . ' -d display_errors=1 -d error_reporting=-1 -d error_log=/dev/null -r ' . escapeshellarg('require ' . var_export($module, true) . '; ' . $code) . ' 2>&1';
   if (function_exists('posix_geteuid') ? posix_geteuid() === 0 : trim((string)shell_exec('id -u')) === '0')
   {
      $command = 'setpriv --reuid=65534 --regid=65534 --clear-groups ' . $command;
   }
   return (string)shell_exec($command);
}
@mkdir($work . '/shared', 0777);
chmod($work . '/shared', 0777);
chmod($work, 0755);
$before = $guard . "\r\nbob|h|e|Bob|1|NA\r\n";
$db = $work . '/shared/readonly.php';
file_put_contents($db, $before);
chmod($db, 0444);
$answer = as_server_user('echo MemberAdd(array(\'type\' => \'file\', \'file\' => ' . var_export($db, true) . '), array(\'username\' => \'ann\', \'password\' => \'h\'));');
check('a database the server may not write: an error, the file as it was', $answer === 'error' && file_get_contents($db) === $before, $answer);
@mkdir($work . '/closed', 0755);
$db = $work . '/closed/members.php';
file_put_contents($db, $before);
chmod($db, 0666);
touch($db . '.lock');
chmod($db . '.lock', 0666);
$answer = as_server_user('echo MemberAdd(array(\'type\' => \'file\', \'file\' => ' . var_export($db, true) . '), array(\'username\' => \'ann\', \'password\' => \'h\')), " ", MemberAuthenticate(array(\'type\' => \'file\', \'file\' => ' . var_export($db, true) . '), \'bob\', \'x\', $n);');
check('a folder the server may not write: an error, the file as it was, logins still read it', $answer === 'error failed' && file_get_contents($db) === $before && count(glob($work . '/closed/.*.php')) === 0, $answer);
$log = (string)@file_get_contents($work . '/php-errors.log');
check('failures go to the error log, never to the visitor', ob_get_level() === $base_level && strpos($log, 'secret') === false);

// ---- Changes ----------------------------------------------------------------------------

$db = fresh('changes.php', '');
$s = store($db, 1);
foreach (array('a1', 'a2', 'a3') as $n)
{
   MemberAdd($s, array('username' => $n, 'password' => 'h', 'email' => $n === 'a3' ? 'own@example.com' : 'shared@example.com', 'fullname' => $n, 'active' => '0', 'code' => str_repeat('c', 32), 'extra' => array('e')));
}
$count = 0;
check('an update by e-mail changes every record with that address', MemberUpdate($s, 'email', 'shared@example.com', array('password' => 'new', 'extra' => array('f'), 'nokey' => 'x'), $count) === 'ok' && $count === 2);
MemberList($s, $records);
check('and only those, only the fields named', $records[0]['password'] === 'new' && $records[1]['password'] === 'new' && $records[2]['password'] === 'h'
   && $records[0]['extra'] === array('f') && $records[2]['extra'] === array('e') && $records[0]['code'] === str_repeat('c', 32), json_encode($records));
check('an update of nobody changes nothing', MemberUpdate($s, 'username', 'nobody', array('active' => '1'), $count) === 'notfound' && $count === 0);
$before = file_get_contents($db);
check('a rename to another member\'s name is refused, the file as it was', MemberUpdate($s, 'username', 'a1', array('username' => 'a3')) === 'exists' && file_get_contents($db) === $before);
check('a rename to a free name is made', MemberUpdate($s, 'username', 'a1', array('username' => 'a1|x')) === 'ok' && MemberFind($s, 'a1x', $r) === 'ok' && MemberUpdate($s, 'username', 'a1x', array('username' => 'a1')) === 'ok');
check('a delete removes the member', MemberDelete($s, 'a2') === 'ok' && MemberFind($s, 'a2', $r) === 'notfound' && MemberDelete($s, 'a2') === 'notfound' && count(lines($db)) === 4);
check('no field but user name and e-mail finds members', MemberUpdate($s, 'password', 'h', array('active' => '1')) === 'error' && MemberFindAll($s, 'fullname', 'a1', $f) === 'error');
// A change that leaves every record as it was (an edit sent twice, an
// activation link followed twice) writes nothing: not the file, not the
// copy of a change. A record written before a field was added reads as it
// did with that field empty.
file_put_contents($db, "a4|h|a4@example.com|A4|1|NA\r\n", FILE_APPEND);
MemberFind($s, 'a1', $r);
$before = file_get_contents($db);
touch($db, time() - 100);
clearstatcache();
$written = filemtime($db);
$same = array(MemberUpdate($s, 'username', 'a1', array('username' => 'a1', 'fullname' => $r['fullname'], 'active' => $r['active'], 'extra' => $r['extra']), $count), $count,
   MemberUpdate($s, 'email', 'shared@example.com', array('password' => 'new'), $count), $count, MemberUpdate($s, 'username', 'a4', array('active' => '1', 'extra' => array('')), $count), $count);
clearstatcache();
check('a change that leaves the records as they were writes nothing', $same === array('ok', 0, 'ok', 0, 'ok', 0) && file_get_contents($db) === $before
   && filemtime($db) === $written && glob($work . '/.changes.php.logins/journal*') === array(), json_encode($same));
check('one that changes a field writes it', MemberUpdate($s, 'username', 'a4', array('extra' => array('x')), $count) === 'ok' && $count === 1
   && MemberFind($s, 'a4', $r) === 'ok' && $r['extra'] === array('x') && sealed($db));
// A change that the site's changes ahead of it keep from the writers' lock
// longer than the bound is answered busy in the meantime (each after a wait
// of a few seconds, not half a minute), and writes nothing.
$held = fopen(MemberPrivateFolder(realpath($db)) . '/lock.php', 'c+');
flock($held, LOCK_EX);
$before = file_get_contents($db);
$started = microtime(true);
$busy = array(MemberChangeTurn($s, 'visitor'), MemberAdd($s, array('username' => 'a5', 'password' => 'h')));
$visitor = microtime(true) - $started;
$busy[] = MemberChangeTurn($s, 'member', 'a4');
$busy[] = MemberUpdate($s, 'username', 'a4', array('fullname' => 'Busy'));
$member = microtime(true) - $started - $visitor;
flock($held, LOCK_UN);
fclose($held);
check('a change kept from the writers\' lock by the changes ahead of it is answered busy within its bound, nothing written: a sign-up within a few seconds, a member\'s own change after waiting longer',
   $busy === array('ok', 'busy', 'ok', 'busy') && file_get_contents($db) === $before && $visitor < 5 && $member > $visitor + 3 && $member < 15,
   json_encode($busy) . ' ' . round($visitor, 1) . ' s, ' . round($member, 1) . ' s');
check('once they are written it is made', MemberUpdate($s, 'username', 'a4', array('fullname' => 'Busy')) === 'ok' && MemberFind($s, 'a4', $r) === 'ok' && $r['fullname'] === 'Busy');
// While as many changes as may be are under way (each holding its turn),
// one more is answered busy at once, and a page's turn, taken before it
// hashes a password, is the one its change then takes.
$turns = array();
for ($i = 0; $i < MemberWriterTurns(); $i++)
{
   $turns[$i] = fopen(MemberPrivateFolder(realpath($db)) . '/turn-' . $i . '.php', 'c+');
   flock($turns[$i], LOCK_EX);
}
$before = file_get_contents($db);
$crowded = array(MemberChangeTurn($s), MemberUpdate($s, 'username', 'a4', array('fullname' => 'Crowd')), MemberAdd($s, array('username' => 'a6', 'password' => 'h')));
$unchanged = file_get_contents($db) === $before;
flock($turns[0], LOCK_UN);
$taken = MemberChangeTurn($s);
$own = MemberUpdate($s, 'username', 'a4', array('fullname' => 'Turn'));
foreach ($turns as $turn)
{
   fclose($turn);
}
check('while as many changes as may be are under way one more is answered busy, nothing written; a page\'s turn is its change\'s',
   $crowded === array('busy', 'busy', 'busy') && $unchanged && $taken === 'ok' && $own === 'ok' && MemberFind($s, 'a4', $r) === 'ok' && $r['fullname'] === 'Turn',
   json_encode(array($crowded, $taken, $own)));
// While as many of what any visitor may ask for (sign-ups, recovery
// requests) are under way, one more of those is busy, but a member's change
// of his own record takes a turn of its own and is made.
$turns = array();
for ($i = 0; $i < MemberWriterTurns(); $i++)
{
   $turns[$i] = fopen(MemberPrivateFolder(realpath($db)) . '/visitor-turn-' . $i . '.php', 'c+');
   flock($turns[$i], LOCK_EX);
}
$visitor = MemberChangeTurn($s, 'visitor');
$member = MemberChangeTurn($s);
$made = MemberUpdate($s, 'username', 'a4', array('fullname' => 'Among strangers'));
foreach ($turns as $turn)
{
   fclose($turn);
}
check('a crowd of visitors\' sign-ups keeps no member\'s change of his own record busy',
   $visitor === 'busy' && $member === 'ok' && $made === 'ok' && MemberFind($s, 'a4', $r) === 'ok' && $r['fullname'] === 'Among strangers',
   json_encode(array($visitor, $member, $made)));
// Sign-ups and recovery requests for addresses that are no member's take
// turns of two pools apart: while every turn of one is under way, what
// comes for the other is made, and one more of the same is busy.
$private = MemberPrivateFolder(realpath($db));
$apart = array();
foreach (array('visitor' => 'recovery', 'recovery' => 'visitor') as $crowd => $other)
{
   $turns = array();
   for ($i = 0; $i < MemberWriterTurns(); $i++)
   {
      $turns[$i] = fopen($private . '/' . $crowd . '-turn-' . $i . '.php', 'c+');
      flock($turns[$i], LOCK_EX);
   }
   $apart[$crowd] = array(MemberChangeTurn($s, $crowd));
   $apart[$crowd][] = MemberChangeTurn($s, $other);
   // The turn just taken is this request's until its change is written.
   MemberWriterTurnEnd(MemberFilePlaced($s));
   foreach ($turns as $turn)
   {
      fclose($turn);
   }
}
check('while every turn of the sign-ups is under way a recovery request for an address that is no member\'s takes one of its own, and the other way round',
   $apart === array('visitor' => array('busy', 'ok'), 'recovery' => array('busy', 'ok')), json_encode($apart));
// A member's change of his own record takes a turn of his own: with every
// turn of the site's, of the visitors' and of the recovery requests' for
// addresses that are no member's under way, it is made; only his own
// earlier change under way makes it busy, and his turn is gone once his
// change is written.
$private = MemberPrivateFolder(realpath($db));
$turns = array();
foreach (array('', 'visitor-', 'recovery-') as $prefix)
{
   for ($i = 0; $i < MemberWriterTurns(); $i++)
   {
      $turns[] = $turn = fopen($private . '/' . $prefix . 'turn-' . $i . '.php', 'c+');
      flock($turn, LOCK_EX);
   }
}
@mkdir($private . '/turns', 0700);
$earlier = fopen($private . '/turns/' . hash('sha256', "turn\0a4") . '.php', 'c+');
flock($earlier, LOCK_EX);
$answers = array(MemberChangeTurn($s, 'site'), MemberChangeTurn($s, 'visitor'), MemberChangeTurn($s, 'recovery'), MemberChangeTurn($s, 'member', 'a4'),
   MemberChangeTurn($s, 'member', 'a3'), MemberUpdate($s, 'username', 'a3', array('fullname' => 'Own turn')));
flock($earlier, LOCK_UN);
fclose($earlier);
$answers[] = MemberChangeTurn($s, 'member', 'a4');
$answers[] = MemberUpdate($s, 'username', 'a4', array('fullname' => 'Own turn too'));
foreach ($turns as $turn)
{
   fclose($turn);
}
check('a member\'s change takes a turn of his own: made while every turn of the site, the visitors and the recovery requests is under way, busy only while his own earlier change is, and gone once written',
   $answers === array('busy', 'busy', 'busy', 'busy', 'ok', 'ok', 'ok', 'ok') && MemberFind($s, 'a3', $r) === 'ok' && $r['fullname'] === 'Own turn'
   && MemberFind($s, 'a4', $r) === 'ok' && $r['fullname'] === 'Own turn too' && array_values(array_diff(scandir($private . '/turns'), array('.', '..', 'index.html'))) === array(),
   json_encode(array($answers, scandir($private . '/turns'))));
// Changes waiting for the writers' lock take it in the order they came,
// each in its own turn, not whichever asks at the moment it is free.
$held = fopen($private . '/lock.php', 'c+');
flock($held, LOCK_EX);
$order = $work . '/line-order.txt';
@unlink($order);
$line_at = function () use ($private) {
   clearstatcache();
   return preg_match('/\n([0-9]+)\z/', (string)@file_get_contents($private . '/line.php'), $found) ? (int)$found[1] : 0;
};
$children = array();
$first = $line_at();
for ($i = 0; $i < 6; $i++)
{
   $children[] = proc_open(array(PHP_BINARY, '-n', '-r', 'require ' . var_export($module, true) . '; $s = ' . var_export($s, true) . '; MemberChangeTurn($s, \'member\', \'line' . $i . '\');'
      . ' echo MemberFileChange($s, function ($lines) { if ($lines !== null) { return $lines; } file_put_contents(' . var_export($order, true) . ', "' . $i . '\n", FILE_APPEND); return array(); });'), array(1 => array('pipe', 'w')), $pipes_of[$i]);
   // The next one comes once this one stands in line.
   for ($wait = 0; $wait < 1000 && $line_at() < $first + $i + 1; $wait++)
   {
      usleep(10000);
   }
}
usleep(200000);
flock($held, LOCK_UN);
fclose($held);
$results = array();
foreach ($children as $i => $child)
{
   $results[] = childOutput($child, $pipes_of[$i][1], 'change ' . $i . ' waiting in line for the writers\' lock');
   fclose($pipes_of[$i][1]);
   childEnded($child, 'change ' . $i . ' waiting in line for the writers\' lock');
}
check('changes waiting for the writers\' lock take it in the order they came',
   $results === array_fill(0, 6, 'ok') && (string)@file_get_contents($order) === "0\n1\n2\n3\n4\n5\n" && leftovers($private) === array(),
   json_encode(array($results, (string)@file_get_contents($order), leftovers($private))));

// ---- A rewrite killed half-way ------------------------------------------------------------

// A worker stopped while it changes the member file (a PHP-FPM timeout, an
// out-of-memory kill, a server restart) leaves it as it was, as changed,
// or written in part beside the whole copy of the change; the next page
// reads it as it was or as changed, whole, and mends it, and the change
// after that keeps every member.

// The members of a file's text, as the test reads it: name and full name.
function members_of($text)
{
   $members = array();
   foreach (explode("\r\n", $text) as $line)
   {
      $fields = explode('|', $line);
      if (count($fields) >= 5)
      {
         $members[] = $fields[0] . '=' . $fields[3];
      }
   }
   return $members;
}
// The members a page lists, the same way; null when the page cannot.
function members_listed($s)
{
   if (MemberList($s, $records) !== 'ok')
   {
      return null;
   }
   return array_map(function ($record) { return $record['username'] . '=' . $record['fullname']; }, $records);
}
// What is in PHP's own folder beside the member file but its files that
// stay (the copy of a change, where it is, is named on its own): the
// folders of counts and places hold their files ("00.php", "000.php" and
// on).
function leftovers($folder)
{
   // The files every change keeps there besides: the writers' lock, the
   // turns of the changes under way and the places of the line for the
   // lock. A member's own turn is there only while his change is under
   // way.
   $left = array();
   foreach (array_diff((array)@scandir($folder), array('.', '..', 'index.html', 'lock.php', 'secret.php', 'journal.php')) as $name)
   {
      if (in_array($name, array('counts', 'devices', 'places', 'device-places'), true) && is_dir($folder . '/' . $name) && !is_link($folder . '/' . $name))
      {
         foreach (array_diff((array)@scandir($folder . '/' . $name), array('.', '..', 'index.html')) as $inside)
         {
            if (preg_match('/^[0-9a-f]{2,3}\.php\z/', $inside) !== 1)
            {
               $left[] = $name . '/' . $inside;
            }
         }
         continue;
      }
      if ($name === 'turns' && is_dir($folder . '/' . $name) && !is_link($folder . '/' . $name))
      {
         foreach (array_diff((array)@scandir($folder . '/' . $name), array('.', '..', 'index.html')) as $inside)
         {
            $left[] = $name . '/' . $inside;
         }
         continue;
      }
      if (preg_match('/^((visitor-|recovery-)?turn-[0-9]+|line|line-[0-9]+)\.php\z/', $name) !== 1)
      {
         $left[] = $name;
      }
   }
   return $left;
}
// The text of the files of one folder of counts.
function counts_text_of($shelf)
{
   $text = '';
   foreach ((array)glob($shelf . '/*.php') as $path)
   {
      $text .= file_get_contents($path);
   }
   return $text;
}
// The text of every file of counts in PHP's own folder.
function counts_text($folder)
{
   $text = '';
   foreach (array('counts', 'devices') as $shelf)
   {
      foreach ((array)glob($folder . '/' . $shelf . '/*.php') as $path)
      {
         $text .= file_get_contents($path);
      }
   }
   return $text;
}
function sealed_text($lines)
{
   global $guard;
   $body = implode("\r\n", $lines) . "\r\n";
   return $guard . "\r\n#members " . strlen($body) . ' ' . hash('sha256', $body) . "\r\n" . $body;
}
// After a change broke off (state: how it left the file): the page reads
// the file as it was (before) or as changed (after), and never the file
// as written in part; it leaves the file sealed, in place, and a change
// after it keeps what the page read. '' or what went wrong.
function mended_after($state, $db, $before, $after, $inode)
{
   global $guard;
   $folder = dirname($db) . '/.' . basename($db) . '.logins';
   $text = file_get_contents($db);
   $read = members_listed(store($db));
   $was = members_of($before);
   $changed = members_of($after);
   if ($read !== $changed && !($read === $was && ($text === $before || $text === sealed_text(array_slice(explode("\r\n", $before), 1, -1)))))
   {
      return $state . ': the page read ' . ($read === null ? 'nothing' : count($read) . ' members, ' . json_encode(array_slice(array_values(array_diff($read, $was, $changed)), 0, 2)) . ' neither before nor after the change');
   }
   if (!sealed($db) || members_of(file_get_contents($db)) !== $read || fileinode($db) !== $inode)
   {
      return $state . ': after the page read it, the file is ' . (sealed($db) ? '' : 'not ') . 'sealed' . (fileinode($db) === $inode ? '' : ', another file');
   }
   $added = MemberAdd(store($db), array('username' => 'later', 'password' => 'h', 'fullname' => 'Later', 'active' => '1'));
   clearstatcache();
   if ($added !== 'ok' || !sealed($db) || members_of(file_get_contents($db)) !== array_merge($read, array('later=Later')) || fileinode($db) !== $inode
      || file_exists($folder . '/journal.php') || leftovers($folder) !== array() || file_get_contents($folder . '/lock.php') !== $guard || lines($db)[0] !== $guard)
   {
      return $state . ': the change after it: ' . $added . ', ' . (sealed($db) ? 'sealed' : 'not sealed') . ', left: ' . json_encode(array_merge(leftovers($folder), file_exists($folder . '/journal.php') ? array('journal.php') : array()))
         . ', lock file ' . json_encode((string)@file_get_contents($folder . '/lock.php'));
   }
   return '';
}
// The members before a change: a file the owner made (no seal) and one a
// change of this version wrote (sealed); the changes: a sign-up (the file
// gets longer) and a deletion (it gets shorter).
$small = array();
for ($i = 0; $i < 300; $i++)
{
   $small[] = 'member' . $i . '|' . md5('p' . $i) . '|m' . $i . '@example.com|Member ' . $i . '|1|NA';
}
$befores = array('a file without a seal' => $guard . "\r\n" . implode("\r\n", $small) . "\r\n", 'a sealed file' => sealed_text($small));
$changes = array(
   'a sign-up' => 'MemberAdd($s, array(\'username\' => \'newcomer\', \'password\' => \'h\', \'fullname\' => \'Newcomer\', \'active\' => \'1\'));',
   'a deletion' => 'MemberDelete($s, \'member7\');',
);
$db = $work . '/steps.php';
$folder = $work . '/.steps.php.logins';
// Each before and change: the file as it was, PHP's own folder beside it
// not made yet; and the text the change writes.
$cases = array();
foreach ($befores as $before_name => $before)
{
   foreach ($changes as $change_name => $change)
   {
      exec('rm -rf ' . escapeshellarg($folder));
      file_put_contents(fresh('steps.php'), $before);
      $s = store($db);
      eval($change);
      $cases[] = array('name' => $change_name . ' over ' . $before_name, 'before' => $before, 'after' => file_get_contents($db), 'change' => $change);
   }
}
function prepare_steps($case)
{
   global $db, $folder;
   exec('rm -rf ' . escapeshellarg($folder));
   file_put_contents(fresh('steps.php'), $case['before']);
   clearstatcache();
   return fileinode($db);
}

// Lays a state down: the file, the copy of the change (or null) and what
// a write of that copy that broke off left beside it (or null). The
// file's inode.
function lay_state($case, $files)
{
   global $db, $folder;
   $inode = prepare_steps($case);
   mkdir($folder, 0700);
   file_put_contents($db, $files[0]);
   if ($files[1] !== null)
   {
      file_put_contents($folder . '/journal.php', $files[1]);
   }
   if ($files[2] !== null)
   {
      file_put_contents($folder . '/.journal.php.0123456789abcdef.php', $files[2]);
   }
   return $inode;
}
$laid = array();

// Built state by state: the file and the copy of the change as a change
// leaves them at each of its steps, the writes cut at many places (every
// byte of the guard and the seal lines, where a file without a seal gets
// one, and in the members after them).
$wrong = array();
$states = 0;
foreach ($cases as $case)
{
   $before = $case['before'];
   $after = $case['after'];
   // A file that gets shorter is cut to its new length before it is
   // written.
   $base = strlen($before) > strlen($after) ? substr($before, 0, strlen($after)) : $before;
   $head = strpos($after, "\n", strlen($guard) + 2) + 1;
   $cuts = array_merge(range(0, $head + 2), array($head + 40, 4096, (int)(strlen($after) / 2), strlen($after) - 1, strlen($after)));
   $built = array();
   foreach (array(1, strlen($guard), $head, strlen($after) - 1) as $cut)
   {
      $built['the copy written up to byte ' . $cut] = array($before, null, substr($after, 0, $cut));
   }
   $built['the copy whole, the file not yet written'] = array($before, $after, null);
   foreach ($cuts as $cut)
   {
      $built['the file written up to byte ' . $cut] = array(substr($after, 0, $cut) . substr($base, $cut), $after, null);
   }
   $built['the file written, the copy not yet removed'] = array($after, $after, null);
   $built['the change written whole'] = array($after, null, null);
   foreach ($built as $state => $files)
   {
      $inode = lay_state($case, $files);
      $laid[] = array('case' => $case, 'state' => $state, 'files' => $files);
      $states++;
      $problem = mended_after($case['name'] . ', ' . $state, $db, $before, $after, $inode);
      if ($problem !== '')
      {
         $wrong[] = $problem;
      }
   }
}
check('a change that broke off at any step, in any of its writes, is read as it was or as changed, never in part, and mended', $wrong === array() && $states > 500,
   $states . ' states; ' . count($wrong) . ' wrong: ' . implode(' | ', array_slice($wrong, 0, 4)));

// The same states as real workers leave them: a change run by PHP and
// killed at each of its steps (killed_steps.php).
$strace_calls = '?mkdir,?mkdirat,?open,?openat,?creat,?write,?pwrite64,?ftruncate,?fsync,?fdatasync,?chmod,?fchmod,?fchmodat,?rename,?renameat,?renameat2,?unlink,?unlinkat';
// Runs code (after the module and $s, the store of path) killed at
// each of its steps (killed_steps.php).
function killed_at_each_step($path, $code, $prepare, $checked)
{
   global $module, $work, $strace_calls;
   $prelude = 'ini_set(\'error_log\', ' . var_export($work . '/killed-errors.log', true) . '); require ' . var_export($module, true) . ';'
      . ' $s = array(\'type\' => \'file\', \'file\' => ' . var_export($path, true) . ', \'logins\' => array(\'failures\' => 5, \'window\' => 900, \'delay\' => 0));';
   return killed_at_each_step_of($prelude, $code, '', $strace_calls, $work, $prepare, $checked);
}
$wrong = array();
$steps = 0;
foreach ($cases as $case)
{
   $inode = 0;
   list($count, $problems) = killed_at_each_step($db, $case['change'], function () use ($case, &$inode) { $inode = prepare_steps($case); },
      function ($step) use ($case, $db, &$inode) { return mended_after($case['name'] . ', killed at ' . $step, $db, $case['before'], $case['after'], $inode); });
   $steps += $count;
   $wrong = array_merge($wrong, $problems);
}
check('a change killed at any of its steps is read as it was or as changed, and mended by the next page', $wrong === array() && $steps >= 4 * 12,
   $steps . ' steps; ' . count($wrong) . ' wrong: ' . implode(' | ', array_slice($wrong, 0, 4)));

// Each state a change leaves when it breaks off, met by pages that read the
// file and pages that change it at one and the same moment: every page
// reads the members the file is mended to (as the one page above read
// them), with none, some or all of the other pages' sign-ups after them,
// never a file in part; every sign-up is kept, and the file is left
// sealed, in place, with no copy beside it.
$page = $work . '/concurrent-page.php';
file_put_contents($page, '<?php ini_set(\'error_log\', ' . var_export($work . '/concurrent-errors.log', true) . '); require ' . var_export($module, true) . ';'
   . ' list(, $db, $role, $name, $expected, $go, $out) = $argv; $s = array(\'type\' => \'file\', \'file\' => $db);'
   . ' $e = json_decode(file_get_contents($expected), true); $seen = array();'
   // All pages start once all are running: they wait for the go file.
   . ' for ($t = microtime(true); !file_exists($go) && microtime(true) - $t < 120; ) { usleep(1000); }'
   . ' if ($role === \'writer\') { $seen[] = MemberAdd($s, array(\'username\' => $name, \'password\' => \'h\', \'fullname\' => \'W\', \'active\' => \'1\')); }'
   . ' else { for ($i = 0; $i < 12; $i++) { $status = MemberList($s, $records); $names = array_map(function ($r) { return $r[\'username\'] . \'=\' . $r[\'fullname\']; }, $records);'
   . ' $tail = array_slice($names, count($e[\'base\']));'
   . ' $seen[] = $status === \'ok\' && array_slice($names, 0, count($e[\'base\'])) === $e[\'base\'] && count(array_unique($tail)) === count($tail)'
   . ' && array_diff($tail, $e[\'added\']) === array() ? \'ok\' : $status . \' \' . count($names) . \' members: \' . json_encode(array_slice(array_values(array_diff($names, $e[\'base\'], $e[\'added\'])), 0, 2)); } }'
   . ' file_put_contents($out, json_encode($seen));');
$readers = 4;
$writers = 4;
$wrong = array();
$rounds = 0;
foreach ($laid as $one)
{
   $head = strpos($one['case']['after'], "\n", strlen($guard) + 2) + 1;
   if (preg_match('/^the copy whole|^the copy written up to byte ' . $head . '$|^the file written up to byte (' . ($head + 1) . '|4096)$|the copy not yet removed/', $one['state']) !== 1)
   {
      continue;
   }
   $rounds++;
   $label = $one['case']['name'] . ', ' . $one['state'];
   // What one page reads from this state alone.
   lay_state($one['case'], $one['files']);
   $base = members_listed(store($db));
   $inode = lay_state($one['case'], $one['files']);
   $added = array();
   for ($i = 0; $i < $writers; $i++)
   {
      $added[] = 'writer' . $i . '=W';
   }
   file_put_contents($work . '/concurrent-expected.json', json_encode(array('base' => $base, 'added' => $added)));
   $go = $work . '/concurrent-go';
   @unlink($go);
   $pages = array();
   for ($i = 0; $i < $readers + $writers; $i++)
   {
      $role = $i % 2 === 0 ? 'reader' : 'writer';
      $out = $work . '/concurrent-' . $i . '.json';
      @unlink($out);
      $pages[$out] = proc_open(array(PHP_BINARY, '-n', $page, $db, $role, 'writer' . intdiv($i, 2), $work . '/concurrent-expected.json', $go, $out), array(), $pipes);
   }
   touch($go);
   foreach ($pages as $out => $process)
   {
      childEnded($process, 'a page reading or writing the member file beside others');
      $seen = json_decode((string)@file_get_contents($out), true);
      $bad = is_array($seen) && count($seen) > 0 ? array_values(array_diff($seen, array('ok'))) : array('the page ended before it answered');
      if ($bad !== array())
      {
         $wrong[] = $label . ': ' . basename($out) . ': ' . implode(', ', array_slice($bad, 0, 2));
      }
   }
   clearstatcache();
   $final = members_listed(store($db));
   $tail = $final === null ? array() : array_slice($final, count($base));
   sort($tail);
   if ($final === null || array_slice($final, 0, count($base)) !== $base || $tail !== $added || !sealed($db) || fileinode($db) !== $inode
      || file_exists($folder . '/journal.php') || leftovers($folder) !== array())
   {
      $wrong[] = $label . ': afterwards ' . ($final === null ? 'nothing' : count($final) . ' members') . ', ' . (sealed($db) ? 'sealed' : 'not sealed')
         . ', left: ' . json_encode(array_merge(leftovers($folder), file_exists($folder . '/journal.php') ? array('journal.php') : array()));
   }
}
check('each state a change broke off in, met by pages that read and pages that change the file at once: each reads it mended, whole, and every change is kept',
   $wrong === array() && $rounds >= 4 * 5, $rounds . ' states; ' . count($wrong) . ' wrong: ' . implode(' | ', array_slice($wrong, 0, 4)));

// A page that finds a change broken off while another account holds the
// file's lock (any account that may read it may lock it) reads it as
// changed, from the copy, without waiting, and the next page mends it.
$case = $cases[0];
$inode = prepare_steps($case);
mkdir($folder, 0700);
file_put_contents($db, substr($case['after'], 0, 5000) . substr($case['before'], 5000));
file_put_contents($folder . '/journal.php', $case['after']);
$other = fopen($db, 'r');
flock($other, LOCK_SH);
$read = members_listed(store($db));
$kept = !sealed($db) && is_file($folder . '/journal.php');
flock($other, LOCK_UN);
fclose($other);
check('a change broken off is read as changed while another account holds the file\'s lock, and mended once it is free', $read === members_of($case['after']) && $kept
   && mended_after('after the lock', $db, $case['before'], $case['after'], $inode) === ''
   && strpos((string)file_get_contents($work . '/php-errors.log'), 'cannot be mended now: another account') !== false, json_encode($read === null ? null : count($read)));

// The writers' lock file that a worker stopped while it made it, cut.
$inode = prepare_steps($case);
mkdir($folder, 0700);
file_put_contents($folder . '/lock.php', substr($guard, 0, 10));
check('a lock file left cut is written whole again by the next change', mended_after('a cut lock file', $db, $case['before'], $case['before'], $inode) === '',
   json_encode(@file_get_contents($folder . '/lock.php')));

// The failed logins' counters and the store's secret of device cookies,
// Each wrong password waits the store's delay, doubled with every failure
// counted before it (the hosting checks publish a shorter one).
$db = fresh('delayed.php', $guard . "\r\nbob|h|e|Bob|1|NA\r\n");
$s = array('type' => 'file', 'file' => $db, 'logins' => array('failures' => 5, 'window' => 900, 'delay' => 100));
$waited = array();
for ($i = 0; $i < 3; $i++)
{
   $started = microtime(true);
   MemberLoginWrong($s, 'member', 'bob', MemberLoginBegin($s, 'member', 'bob'));
   $waited[] = round(microtime(true) - $started, 3);
}
check('each wrong password waits the delay, doubled with every failure before it',
   $waited[0] >= 0.1 && $waited[1] >= 0.2 && $waited[2] >= 0.4, json_encode($waited));

// killed at each step of a wrong password's count: a count is never
// forgotten (the account keeps 2 or 3 failures), and the next guess is
// judged, not refused.
$db = fresh('counted.php', $guard . "\r\nbob|h|e|Bob|1|NA\r\n");
$folder = $work . '/.counted.php.logins';
$limits = array('failures' => 5, 'window' => 900, 'delay' => 0);
$s = array('type' => 'file', 'file' => $db, 'logins' => $limits);
exec('rm -rf ' . escapeshellarg($folder));
MemberLoginWrong($s, 'member', 'bob', MemberLoginBegin($s, 'member', 'bob'));
MemberLoginWrong($s, 'member', 'bob', MemberLoginBegin($s, 'member', 'bob'));
$counted = $work . '/counted-before';
exec('rm -rf ' . escapeshellarg($counted) . ' && cp -a ' . escapeshellarg($folder) . ' ' . escapeshellarg($counted));
$account = MemberLoginKeys('member', 'bob')['account'];
// The guess killed and the next one come from the same address (each
// file of counts drops what a write that broke off left beside it at its
// next write).
list($steps, $wrong) = killed_at_each_step($db, '$_SERVER[\'REMOTE_ADDR\'] = \'192.0.2.7\'; MemberLoginWrong($s, \'member\', \'bob\', MemberLoginBegin($s, \'member\', \'bob\'));',
   function () use ($folder, $counted) {
      exec('rm -rf ' . escapeshellarg($folder) . ' && cp -a ' . escapeshellarg($counted) . ' ' . escapeshellarg($folder));
   },
   function ($step) use ($s, $folder, $account) {
      $failures = null;
      MemberCounters($s, array($account), function ($entries) use ($account, &$failures) {
         $failures = isset($entries[$account]) ? $entries[$account]['failures'] : 0;
         return array();
      });
      $guess = MemberLoginBegin($s, 'member', 'bob');
      $judged = is_array($guess) && isset($guess['counted']);
      MemberLoginForget($guess);
      $secret = (string)@file_get_contents($folder . '/secret.php');
      return ($failures === 2 || $failures === 3) && $judged && leftovers($folder) === array() && preg_match('/\r\n[0-9a-f]{64}\z/', $secret) === 1 ? ''
         : $step . ': ' . json_encode($failures) . ' failures, ' . ($judged ? 'judged' : 'not judged') . ', left: ' . json_encode(leftovers($folder));
   });
check('the failed logins\' counters and the device secret, killed at any step of a count, keep their counts and judge the next guess', $wrong === array() && $steps >= 8,
   $steps . ' steps; ' . implode(' | ', array_slice($wrong, 0, 4)));

// Wrong passwords of many accounts sent at once (from one address, whose
// own limit is far): each is counted (the
// counters written whole into their place are locked again where the lock
// was had on the file that was replaced).
exec('rm -rf ' . escapeshellarg($folder));
$guesser = $work . '/guesser.php';
file_put_contents($guesser, '<?php ini_set(\'error_log\', ' . var_export($work . '/guesser-errors.log', true) . '); require ' . var_export($module, true) . ';'
   . ' list(, $db, $who, $go) = $argv; $s = array(\'type\' => \'file\', \'file\' => $db, \'logins\' => array(\'failures\' => 100, \'window\' => 900, \'delay\' => 0));'
   . ' for ($t = microtime(true); !file_exists($go) && microtime(true) - $t < 120; ) { usleep(1000); }'
   . ' for ($k = 0; $k < 4; $k++) { MemberLoginWrong($s, \'member\', $who . \'-\' . $k, MemberLoginBegin($s, \'member\', $who . \'-\' . $k)); }');
$go = $work . '/guessers-go';
@unlink($go);
$guessers = array();
for ($i = 0; $i < 8; $i++)
{
   $guessers[] = proc_open(array(PHP_BINARY, '-n', $guesser, $db, 'guesser' . $i, $go), array(), $pipes);
}
touch($go);
foreach ($guessers as $process)
{
   childEnded($process, 'a guesser on the member file');
}
$keys = array();
for ($i = 0; $i < 8; $i++)
{
   for ($k = 0; $k < 4; $k++)
   {
      $keys[] = MemberLoginKeys('member', 'guesser' . $i . '-' . $k)['account'];
   }
}
$counted = 0;
MemberCounters($s, $keys, function ($entries) use (&$counted) {
   foreach ($entries as $entry)
   {
      $counted += $entry['failures'] === 1 ? 1 : 0;
   }
   return array();
});
check('wrong passwords of 32 accounts sent from 8 pages at once are each counted', $counted === 32 && leftovers($folder) === array(), $counted . ' counted, left: ' . json_encode(leftovers($folder)));

// A guess from a PHP of its own, as a page makes it (options: PHP
// settings), run to its end: what code prints.
function page_run($code, $options = '')
{
   global $module, $work;
   $script = $work . '/page-run.php';
   file_put_contents($script, '<?php ini_set(\'error_log\', ' . var_export($work . '/page-run-errors.log', true) . '); require ' . var_export($module, true) . '; ' . $code);
   return (string)shell_exec(escapeshellarg(PHP_BINARY) . ' -n -d display_errors=1 -d error_reporting=-1 ' . $options . ' ' . escapeshellarg($script) . ' 2>&1');
}
// The bytes of the files of counts, and the most counts that protect no
// member one of them holds.
function counts_held($folder, &$most)
{
   $bytes = 0;
   $most = 0;
   foreach ((array)glob($folder . '/counts/*.php') as $path)
   {
      $text = file_get_contents($path);
      $bytes += strlen($text);
      $entries = json_decode(substr($text, strpos($text, "\n") + 1), true);
      $loose = count(array_filter((array)$entries, function ($entry) { return !isset($entry['member']) && !isset($entry['places']); }));
      $most = max($most, $loose);
   }
   return $bytes;
}

// Counts of 200,000 names that are no members, in changes of 20,000 at
// once: each file of counts keeps at most its room of them, the oldest
// going, while a member's count and his known browser's (which strangers'
// counts never reach) stay; then a guess under a memory limit of 16 MB is
// judged.
$db = fresh('flooded.php', $guard . "\r\nbob|h|e|Bob|1|NA\r\n");
$folder = $work . '/.flooded.php.logins';
exec('rm -rf ' . escapeshellarg($folder));
$s = array('type' => 'file', 'file' => $db, 'logins' => array('failures' => 5, 'window' => 900, 'delay' => 0));
MemberLoginWrong($s, 'member', 'bob', MemberLoginBegin($s, 'member', 'bob'), true);
$secret = MemberCountsSecret($s);
$nonce = bin2hex(random_bytes(16));
$issued = (string)MemberNow();
$mac = MemberDeviceMac($secret, 'member', 'bob', $issued, $nonce);
$_COOKIE = array(MemberDeviceCookieName($s, 'member', 'bob') => $issued . '.' . $nonce . '.' . $mac . '.' . MemberDeviceSeal($secret, $mac, 'h'));
MemberLoginWrong($s, 'member', 'bob', MemberLoginBegin($s, 'member', 'bob'), true);
$_COOKIE = array();
$devices = counts_text_of($folder . '/devices');
$started = microtime(true);
for ($batch = 0; $batch < 10; $batch++)
{
   $keys = array();
   for ($i = 0; $i < 20000; $i++)
   {
      $keys[] = hash('sha256', "flood\0" . $batch . "\0" . $i);
   }
   MemberCounters($s, $keys, function ($entries) use ($keys) {
      $changes = array();
      foreach ($keys as $key)
      {
         $changes[$key] = array('failures' => 1, 'last' => MemberNow());
      }
      return $changes;
   });
}
$bytes = counts_held($folder, $most);
$bob = null;
$account = MemberLoginKeys('member', 'bob')['account'];
MemberCounters($s, array($account), function ($entries) use ($account, &$bob) {
   $bob = isset($entries[$account]) ? $entries[$account] : null;
   return array();
});
$answer = page_run('$_SERVER[\'REMOTE_ADDR\'] = \'198.51.100.1\'; $s = ' . var_export($s, true) . '; $g = MemberLoginBegin($s, \'member\', \'newcomer\');'
   . ' MemberLoginWrong($s, \'member\', \'newcomer\', $g, false); echo isset($g[\'counted\']) ? \'judged\' : \'not judged\', \' \', memory_get_peak_usage();', '-d memory_limit=16M');
check('200,000 names counted: each file of counts keeps at most ' . MemberCountRoom() . ' counts that protect no member, the member\'s and his known browser\'s stay, and a guess under a memory limit of 16 MB is judged',
   $most === MemberCountRoom() && $bytes < 256 * 20000 && is_array($bob) && $bob['failures'] === 1 && isset($bob['member'])
   && $devices !== '' && counts_text_of($folder . '/devices') === $devices && preg_match('/^judged [0-9]+\z/', $answer) === 1,
   $most . ' most, ' . $bytes . ' bytes, bob ' . json_encode($bob) . ', ' . $answer . ', ' . round(microtime(true) - $started, 1) . ' s');

// The single file of counts of an earlier version: a small one is carried
// over (but for the last minute's counts, among which the places of
// guesses being judged cannot be told), a big one of 200,000 counts goes
// unread at a guess under a memory limit of 16 MB, and the log says so.
$earlier = function ($folder, $count, $entries) {
   exec('rm -rf ' . escapeshellarg($folder));
   mkdir($folder, 0700);
   $handle = fopen($folder . '/counters.php', 'w');
   fwrite($handle, "<?php http_response_code(404); __halt_compiler();\r\n{");
   $first = true;
   foreach ($entries as $key => $entry)
   {
      fwrite($handle, ($first ? '' : ',') . json_encode((string)$key) . ':' . json_encode($entry));
      $first = false;
   }
   for ($i = 0; $i < $count; $i++)
   {
      fwrite($handle, ($first ? '' : ',') . '"' . hash('sha256', 'old' . $i) . '":{"failures":1,"last":' . (MemberNow() - 7200) . '}');
      $first = false;
   }
   fwrite($handle, '}');
   fclose($handle);
};
$db = fresh('earlier.php', $guard . "\r\nbob|h|e|Bob|1|NA\r\nann|h|e|Ann|1|NA\r\n");
$folder = $work . '/.earlier.php.logins';
$s = array('type' => 'file', 'file' => $db, 'logins' => array('failures' => 5, 'window' => 900, 'delay' => 0));
$earlier($folder, 20, array(MemberLoginKeys('member', 'bob')['account'] => array('failures' => 5, 'last' => MemberNow() - 120),
   MemberLoginKeys('member', 'ann')['account'] => array('failures' => 5, 'last' => MemberNow() - 10)));
$bob = MemberLoginBegin($s, 'member', 'bob');
$ann = MemberLoginBegin($s, 'member', 'ann');
MemberLoginForget($ann);
check('a small file of counts of an earlier version is carried over, but for the last minute\'s counts, and goes', isset($bob['left']) && isset($ann['counted'])
   && !file_exists($folder . '/counters.php') && strpos((string)file_get_contents($work . '/php-errors.log'), 'were carried over into ' . $folder . '/counts, 1 of them') !== false,
   json_encode(array($bob, $ann)));
$earlier($folder, 200000, array());
$size = filesize($folder . '/counters.php');
$answer = page_run('$_SERVER[\'REMOTE_ADDR\'] = \'198.51.100.2\'; $s = ' . var_export($s, true) . '; $g = MemberLoginBegin($s, \'member\', \'bob\');'
   . ' MemberLoginWrong($s, \'member\', \'bob\', $g, true); echo isset($g[\'counted\']) ? \'judged\' : \'not judged\';', '-d memory_limit=16M');
check('a file of 200,000 counts of an earlier version (' . $size . ' bytes) goes unread at a guess under a memory limit of 16 MB, which is judged, and the log says so',
   $size > 16 * 1024 * 1024 && $answer === 'judged' && !file_exists($folder . '/counters.php')
   && strpos((string)file_get_contents($work . '/page-run-errors.log'), $folder . '/counters.php (' . $size . ' bytes) were removed unread') !== false, $answer);

// A file of counts of an earlier version that holds none that can be read
// (200,050 bytes of what is no JSON, small enough to be read): it goes,
// and the log says what is true of it.
exec('rm -rf ' . escapeshellarg($folder));
mkdir($folder, 0700);
$text = "<?php http_response_code(404); __halt_compiler();\r\n{";
file_put_contents($folder . '/counters.php', $text . str_repeat('x', 200050 - strlen($text)));
clearstatcache();
$size = filesize($folder . '/counters.php');
$answer = page_run('$_SERVER[\'REMOTE_ADDR\'] = \'198.51.100.3\'; $s = ' . var_export($s, true) . '; $g = MemberLoginBegin($s, \'member\', \'bob\');'
   . ' MemberLoginForget($g); echo isset($g[\'counted\']) ? \'judged\' : \'not judged\';');
$log = (string)file_get_contents($work . '/page-run-errors.log');
check('a file of counts of an earlier version of ' . $size . ' bytes that is not valid JSON goes, and the log says it held no counts that could be read, not that it was too big',
   $size === 200050 && $answer === 'judged' && !file_exists($folder . '/counters.php')
   && strpos($log, $folder . '/counters.php (200050 bytes) were removed: the file holds no counts that can be read (it is not valid JSON of counts)') !== false
   && strpos($log, '(200050 bytes) were removed unread') === false, $answer . ' ' . substr($log, -400));

// A timed login lapses at the moment its timeout names, not a second
// after it.
$db = fresh('timed.php', $guard . "\r\nbob|h|e|Bob|1|NA\r\n");
$s = store($db);
MemberLogIn('bob', 'Bob', 60, $s);
$_SESSION['expires_by'] = time() + 2;
$before = MemberLoggedIn($s);
$moved = $_SESSION['expires_by'] - time();
$_SESSION['expires_by'] = time();
$at = MemberLoggedIn($s);
check('a timed login holds before the moment its timeout names, moved on by it, and ends at that moment', $before && $moved >= 59 && !$at
   && !isset($_SESSION['username']), json_encode(array($before, $moved, $at)));

// A worker stopped between a guess's place and its verdict: its place is
// gone at once, and the next guess on the account is judged (here the
// account's limit is one guess at a time).
$db = fresh('stopped.php', $guard . "\r\ncarl|h|e|Carl|1|NA\r\n");
exec('rm -rf ' . escapeshellarg($work . '/.stopped.php.logins'));
$s = array('type' => 'file', 'file' => $db, 'logins' => array('failures' => 1, 'window' => 900, 'delay' => 0));
$held = $work . '/place-held';
@unlink($held);
$child = proc_open(array(PHP_BINARY, '-n', '-r', 'require ' . var_export($module, true) . '; $s = ' . var_export($s, true) . '; $g = MemberLoginBegin($s, \'member\', \'carl\');'
   . ' file_put_contents(' . var_export($held, true) . ', isset($g[\'counted\']) ? \'held\' : \'none\'); sleep(60);'), array(), $pipes);
wait_for_word($held);
proc_terminate($child, 9);
childEnded($child, 'a guess killed while it held its place');
$started = microtime(true);
$next = MemberLoginBegin($s, 'member', 'carl');
$took = microtime(true) - $started;
MemberLoginForget($next);
check('a worker stopped between a guess\'s place and its verdict keeps no place: the next guess is judged at once', @file_get_contents($held) === 'held'
   && isset($next['counted']) && $took < 5, json_encode($next) . ' after ' . round($took, 2) . ' s');

// A stopped worker's place that no guess took since (a place below it was
// free, and the next guess took that one): its file still names the
// worker's guess, and its lock, which the system let go, tells that it is
// dead; the next guess on the account is judged at once.
$places = $work . '/.stopped.php.logins/places';
$ahead = array(MemberLoginBegin($s, 'member', 'first'), MemberLoginBegin($s, 'member', 'second'));
@unlink($held);
$child = proc_open(array(PHP_BINARY, '-n', '-r', 'require ' . var_export($module, true) . '; $s = ' . var_export($s, true) . '; $g = MemberLoginBegin($s, \'member\', \'carl\');'
   . ' file_put_contents(' . var_export($held, true) . ', isset($g[\'counted\']) ? $g[\'place\'] : \'none\'); sleep(60);'), array(), $pipes);
wait_for_word($held);
MemberLoginForget($ahead[0]);
proc_terminate($child, 9);
childEnded($child, 'a guess stopped while it held its place');
$dead = (string)@file_get_contents($held);
$started = microtime(true);
$next = MemberLoginBegin($s, 'member', 'carl');
$took = microtime(true) - $started;
$named = preg_match('/^p([0-9a-f]{3})\.([0-9a-f]{16})\z/', $dead, $parts) ? (string)@file_get_contents($places . '/' . $parts[1] . '.php') : '';
MemberLoginForget($next);
MemberLoginForget($ahead[1]);
check('a stopped worker\'s place that no guess took since is found dead by its lock, which nobody holds: the next guess is judged at once',
   isset($parts[1]) && $parts[1] === '002' && substr($named, -16) === $parts[2] && isset($next['counted']) && $next['place'] !== $dead && $took < 5,
   $dead . ' ' . json_encode($next) . ' after ' . round($took, 2) . ' s');

// Eight pages at once that find no secret all take the one that was
// made first.
exec('rm -rf ' . escapeshellarg($work . '/.secret-race.php.logins'));
$db = fresh('secret-race.php', $guard . "\r\n");
$go = $work . '/secret-go';
@unlink($go);
$racers = array();
for ($i = 0; $i < 8; $i++)
{
   $racers[] = proc_open(array(PHP_BINARY, '-n', '-r', 'require ' . var_export($module, true) . '; for ($t = microtime(true); !file_exists(' . var_export($go, true) . ') && microtime(true) - $t < 60; ) { usleep(500); }'
      . ' echo bin2hex((string)MemberCountsSecret(array(\'type\' => \'file\', \'file\' => ' . var_export($db, true) . ')));'), array(1 => array('pipe', 'w')), $pipes[$i]);
}
touch($go);
$secrets = array();
foreach ($racers as $i => $process)
{
   $secrets[] = childOutput($process, $pipes[$i][1], 'a request racing for the counts\' secret');
   childEnded($process, 'a request racing for the counts\' secret');
}
$kept = (string)@file_get_contents($work . '/.secret-race.php.logins/secret.php');
check('eight pages at once that find no secret all take the one made first', count(array_unique($secrets)) === 1 && strlen($secrets[0]) === 64
   && substr($kept, -64) === $secrets[0] && leftovers($work . '/.secret-race.php.logins') === array(), json_encode($secrets));

// Waits at most 30 s for the word a child process writes into path: the
// file is there, empty, before it is written, so its text is awaited.
function wait_for_word($path)
{
   for ($t = microtime(true); (string)@file_get_contents($path) === '' && microtime(true) - $t < 30; )
   {
      usleep(10000);
   }
}
// Every file of counts in a page's own folder locked, as a request holds
// one (a file laid anew meanwhile is locked again): the handles.
function holdCounts($folder)
{
   $locks = array();
   foreach ((array)glob($folder . '/counts/*.php') as $path)
   {
      for (;;)
      {
         $handle = fopen($path, 'r');
         flock($handle, LOCK_EX);
         clearstatcache(true, $path);
         if (fstat($handle)['ino'] === @stat($path)['ino'])
         {
            break;
         }
         fclose($handle);
      }
      $locks[] = $handle;
   }
   return $locks;
}

// Wrong passwords of a one-password page sent at once from 32 pages, whose
// verdicts meet the counts held longer than a look waits for them (a
// worker stalled with the lock, a slow disk), then 32 more at once: each
// wrong one is counted all the same, so that of all of them no more are
// judged than the limit allows, and the next guess is refused. A look
// waits a second here, so that the counts are held past it without
// holding them half a minute.
$own = $work . '/stalled-own';
exec('rm -rf ' . escapeshellarg($own));
$page = array('type' => 'file', 'file' => $own . '/stalled.php', 'earlier' => $work . '/stalled.php', 'logins' => array('failures' => 5, 'window' => 900, 'delay' => 0, 'look' => 1));
$stalled = $work . '/stalled-guesser.php';
$go = $work . '/stalled-go';
$verdicts = $work . '/stalled-verdicts';
@unlink($go);
@unlink($verdicts);
foreach ((array)glob($work . '/stalled-admitted-*') as $marker)
{
   @unlink($marker);
}
// Each guess waits for the sign to judge it, as a page does while it
// checks the password.
file_put_contents($stalled, '<?php ini_set(\'error_log\', ' . var_export($work . '/stalled-errors.log', true) . '); require ' . var_export($module, true) . ';'
   . ' list(, $i, $go, $verdicts) = $argv; $s = ' . var_export($page, true) . '; $_SERVER[\'REMOTE_ADDR\'] = \'192.0.2.50\';'
   . ' for ($t = microtime(true); !file_exists($go) && microtime(true) - $t < 60; ) { usleep(500); }'
   . ' $g = MemberLoginBegin($s, \'page\', \'\');'
   . ' if ($g === false) { echo \'error\'; exit; }'
   . ' if (isset($g[\'left\'])) { echo \'refused\'; exit; }'
   . ' touch(' . var_export($work . '/stalled-admitted-', true) . ' . $i);'
   . ' for ($t = microtime(true); !file_exists($verdicts) && microtime(true) - $t < 60; ) { usleep(1000); }'
   . ' MemberLoginWrong($s, \'page\', \'\', $g); echo \'judged\';');
// Two rounds of 32 at once: the second after the first's verdicts.
$round = function ($stall) use ($stalled, $go, $verdicts, $work, $own, $page) {
   @unlink($go);
   $guessers = array();
   $outputs = array();
   for ($i = 0; $i < 32; $i++)
   {
      $guessers[$i] = proc_open(array(PHP_BINARY, '-n', $stalled, (string)$i, $go, $verdicts), array(1 => array('pipe', 'w')), $outputs[$i]);
   }
   touch($go);
   if ($stall)
   {
      for ($t = microtime(true); count((array)glob($work . '/stalled-admitted-*')) < 5 && microtime(true) - $t < 30; )
      {
         usleep(5000);
      }
      // The counts stay locked past the time a look waits, while the
      // guesses admitted are judged.
      $locks = holdCounts($own . '/.stalled.php.logins');
      touch($verdicts);
      sleep(MemberCountsLookSeconds($page) + 2);
      foreach ($locks as $handle)
      {
         flock($handle, LOCK_UN);
         fclose($handle);
      }
   }
   $answers = array();
   foreach ($guessers as $i => $process)
   {
      $answers[] = childOutput($process, $outputs[$i][1], 'a wrong password of the one-password page judged while its counts are held');
      childEnded($process, 'a wrong password of the one-password page judged while its counts are held');
   }
   return $answers;
};
$answers = array_merge($round(true), $round(false));
$tally = array_count_values($answers);
$judged = isset($tally['judged']) ? $tally['judged'] : 0;
$_SERVER['REQUEST_TIME'] = time();
$address = $_SERVER['REMOTE_ADDR'];
$_SERVER['REMOTE_ADDR'] = '192.0.2.50';
$next = MemberLoginBegin($page, 'page', '');
MemberLoginForget($next);
$counted = 0;
MemberCounters($page, array(MemberLoginKeys('page', '')['account']), function ($entries) use (&$counted) {
   foreach ($entries as $entry)
   {
      $counted = $entry['failures'];
   }
   return array();
});
$_SERVER['REMOTE_ADDR'] = $address;
check('wrong passwords of a one-password page sent at once, judged while their counts stay locked longer than a look waits, then as many again: each judged one is counted, of all of them no more are judged than the limit, and the next guess is refused',
   $judged >= 1 && $judged <= 5 && $counted === $judged && ($counted < 5 || isset($next['left'])) && count($answers) === 64,
   json_encode($tally) . ', ' . $counted . ' counted, the next ' . (isset($next['left']) ? 'refused' : (is_array($next) ? 'judged' : 'not judged: the counts failed'))
   . '; the guesses\' error log ends: ' . substr((string)@file_get_contents($work . '/stalled-errors.log'), -1200));

// An honest guess that meets the counts held longer than a look once
// waited for them (the site's own requests ahead of it on a busy machine)
// waits for them and is judged, never answered as a store that failed.
$busy = $work . '/busy-own';
exec('rm -rf ' . escapeshellarg($busy));
$busyPage = array('type' => 'file', 'file' => $busy . '/busy.php', 'earlier' => $work . '/busy.php', 'logins' => array('failures' => 5, 'window' => 900, 'delay' => 0));
$address = $_SERVER['REMOTE_ADDR'];
$_SERVER['REMOTE_ADDR'] = '192.0.2.61';
$_SERVER['REQUEST_TIME'] = time();
MemberLoginForget(MemberLoginBegin($busyPage, 'page', ''));
$_SERVER['REMOTE_ADDR'] = $address;
$guesser = $work . '/busy-guesser.php';
file_put_contents($guesser, '<?php ini_set(\'error_log\', ' . var_export($work . '/busy-errors.log', true) . '); require ' . var_export($module, true) . ';'
   . ' $s = ' . var_export($busyPage, true) . '; $_SERVER[\'REMOTE_ADDR\'] = \'192.0.2.62\';'
   . ' $t = microtime(true); $g = MemberLoginBegin($s, \'page\', \'\');'
   . ' echo $g === false ? \'error\' : (isset($g[\'left\']) ? \'refused\' : \'began\'), \' \', round(microtime(true) - $t, 1);'
   . ' if (is_array($g) && !isset($g[\'left\'])) { MemberLoginForget($g); }');
$locks = holdCounts($busy . '/.busy.php.logins');
$process = proc_open(array(PHP_BINARY, '-n', $guesser), array(1 => array('pipe', 'w')), $pipes);
sleep(MemberLockSeconds() + 2);
foreach ($locks as $handle)
{
   flock($handle, LOCK_UN);
   fclose($handle);
}
$said = childOutput($process, $pipes[1], 'an honest guess waiting for the counts held');
childEnded($process, 'an honest guess waiting for the counts held');
check('an honest guess that meets the counts held ' . (MemberLockSeconds() + 2) . ' s by the site\'s own requests waits for them and is judged',
   count($locks) > 0 && strpos($said, 'began ') === 0 && (float)substr($said, 6) >= MemberLockSeconds(), count($locks) . ' files held: ' . $said);

// A look at counts that the requests ahead of it write again and again
// while it waits (each written whole into its place, the next one locked
// before the last is let go, as a crowd hands them on) waits until they
// are done and is had, however many times they were written meanwhile.
$handed = $work . '/handed-own';
exec('rm -rf ' . escapeshellarg($handed));
$handedPage = array('type' => 'file', 'file' => $handed . '/handed.php', 'earlier' => $work . '/handed.php');
$handedKey = hash('sha256', 'handed');
$_SERVER['REQUEST_TIME'] = time();
$bump = function ($entries) use ($handedKey) {
   return array($handedKey => array('failures' => (isset($entries[$handedKey]) ? $entries[$handedKey]['failures'] : 0) + 1, 'last' => time(), 'member' => true));
};
MemberCounters($handedPage, array($handedKey), $bump);
$shardFiles = (array)glob($handed . '/.handed.php.logins/counts/*.php');
$looker = $work . '/handed-looker.php';
file_put_contents($looker, '<?php ini_set(\'error_log\', ' . var_export($work . '/handed-errors.log', true) . '); require ' . var_export($module, true) . ';'
   . ' $k = ' . var_export($handedKey, true) . '; $_SERVER[\'REQUEST_TIME\'] = time();'
   . ' echo MemberCounters(' . var_export($handedPage, true) . ', array($k), function ($e) use ($k) { return array($k => array(\'failures\' => $e[$k][\'failures\'] + 1, \'last\' => time(), \'member\' => true)); }) ? \'had\' : \'not had\';');
$handedWrites = 0;
$looked = '';
if (count($shardFiles) === 1)
{
   $shard = $shardFiles[0];
   $held = MemberOwnFileLock($shard, 5);
   $process = proc_open(array(PHP_BINARY, '-n', $looker), array(1 => array('pipe', 'w')), $pipes);
   usleep(300000);
   for ($i = 0; $i < 400 && is_resource($held); $i++)
   {
      // The next one is written beside, locked and renamed into place.
      $beside = dirname($shard) . '/.' . basename($shard) . '.' . sprintf('%016x', $i) . '.php';
      $next = fopen($beside, 'x+');
      if ($next === false || !flock($next, LOCK_EX) || fwrite($next, (string)file_get_contents($shard)) === false || !fflush($next)
         || !rename($beside, $shard))
      {
         break;
      }
      flock($held, LOCK_UN);
      fclose($held);
      $held = $next;
      $handedWrites++;
      usleep(8000);
   }
   if (is_resource($held))
   {
      flock($held, LOCK_UN);
      fclose($held);
   }
   $looked = childOutput($process, $pipes[1], 'a look at counts written again and again');
   childEnded($process, 'a look at counts written again and again');
}
$handedCount = 0;
MemberCounters($handedPage, array($handedKey), function ($entries) use ($handedKey, &$handedCount) {
   $handedCount = isset($entries[$handedKey]) ? $entries[$handedKey]['failures'] : 0;
   return array();
});
check('a look at counts written again ' . $handedWrites . ' times by the requests ahead of it while it waits is had once they are done, and counts',
   $handedWrites === 400 && $looked === 'had' && $handedCount === 2,
   count($shardFiles) . ' files of counts, ' . $handedWrites . ' writes, the look: ' . $looked . ', ' . $handedCount . ' counted; ' . substr((string)@file_get_contents($work . '/handed-errors.log'), -600));

// A crowd of requests counting at once on the same two counts (the
// account's and an address's, as a flood of guesses does), each again
// and again: every count is kept and none is refused for want of the
// counts.
$crowd = $work . '/crowd-own';
exec('rm -rf ' . escapeshellarg($crowd));
@unlink($work . '/crowd-errors.log');
$crowdPage = array('type' => 'file', 'file' => $crowd . '/crowd.php', 'earlier' => $work . '/crowd.php');
$crowdKeys = array(hash('sha256', 'crowd-account'), hash('sha256', 'crowd-client'));
$counter = $work . '/crowd-counter.php';
file_put_contents($counter, '<?php ini_set(\'error_log\', ' . var_export($work . '/crowd-errors.log', true) . '); require ' . var_export($module, true) . ';'
   . ' $keys = ' . var_export($crowdKeys, true) . '; $failed = 0;'
   . ' for ($t = microtime(true); !file_exists(' . var_export($work . '/crowd-go', true) . ') && microtime(true) - $t < 60; ) { usleep(500); }'
   . ' for ($i = 0; $i < 20; $i++) { $_SERVER[\'REQUEST_TIME\'] = time();'
   . ' if (!MemberCounters(' . var_export($crowdPage, true) . ', $keys, function ($e) use ($keys) { $c = array();'
   . ' foreach ($keys as $k) { $c[$k] = array(\'failures\' => (isset($e[$k]) ? $e[$k][\'failures\'] : 0) + 1, \'last\' => time(), \'member\' => true); } return $c; })) { $failed++; } }'
   . ' echo $failed;');
@unlink($work . '/crowd-go');
$counters = array();
$outputs = array();
for ($i = 0; $i < 24; $i++)
{
   $counters[$i] = proc_open(array(PHP_BINARY, '-n', $counter), array(1 => array('pipe', 'w')), $outputs[$i]);
}
touch($work . '/crowd-go');
$crowdFailed = 0;
foreach ($counters as $i => $process)
{
   $crowdFailed += (int)childOutput($process, $outputs[$i][1], 'one of 24 requests counting at once');
   childEnded($process, 'one of 24 requests counting at once');
}
$_SERVER['REQUEST_TIME'] = time();
$crowdCounts = array();
MemberCounters($crowdPage, $crowdKeys, function ($entries) use (&$crowdCounts) {
   foreach ($entries as $key => $entry)
   {
      $crowdCounts[$key] = $entry['failures'];
   }
   return array();
});
check('24 requests at once each counting 20 times on the same two counts keep all 480 of each, none refused',
   $crowdFailed === 0 && count($crowdCounts) === 2 && array_values($crowdCounts) === array(480, 480),
   $crowdFailed . ' refused, ' . json_encode(array_values($crowdCounts)) . '; ' . substr((string)@file_get_contents($work . '/crowd-errors.log'), -600));

// And by the clock: a process rewriting a file of 20,000 members again and
// again, killed at moments spread over the whole of one change (its copy
// written and flushed, the file written over, sealed and the copy removed).
$db = fresh('killed.php', '');
$s = store($db);
$many = array($guard);
for ($i = 0; $i < 20000; $i++)
{
   $many[] = 'member' . $i . '|' . md5('p' . $i) . '|m' . $i . '@example.com|Member ' . $i . '|1|NA';
}
file_put_contents($db, implode("\r\n", $many) . "\r\n");
$inode = fileinode($db);
$child = '<?php require ' . var_export($module, true) . '; $s = array(\'type\' => \'file\', \'file\' => ' . var_export($db, true) . ');'
   . ' $rounds = isset($argv[1]) ? (int)$argv[1] : -1; for ($i = 0; $i !== $rounds; $i++) { MemberUpdate($s, \'username\', \'member5\', array(\'fullname\' => \'Round \' . $i)); }';
file_put_contents($work . '/rewriter.php', $child);
// How long starting and two changes take here, now.
$start = microtime(true);
exec(escapeshellarg(PHP_BINARY) . ' ' . escapeshellarg($work . '/rewriter.php') . ' 2');
$span = microtime(true) - $start;
$whole = true;
$detail = '';
$torn = 0;
for ($round = 0; $round < 12 && $whole; $round++)
{
   $process = proc_open(array(PHP_BINARY, $work . '/rewriter.php'), array(), $pipes);
   usleep((int)(1e6 * $span * ($round + random_int(0, 1000) / 1000) / 12));
   proc_terminate($process, 9);
   childEnded($process, 'a rewrite of the member file killed half-way');
   clearstatcache();
   $torn += sealed($db) ? 0 : 1;
   // What the pages read: the file before the change or after it, whole.
   $listed = MemberList($s, $records) === 'ok';
   $member5 = MemberFind($s, 'member5', $r) === 'ok' ? $r['fullname'] : '';
   $l = lines($db);
   $count = count($l);
   $whole = $listed && count($records) === 20000 && preg_match('/^(Member 5|Round [0-9]+)\z/', $member5) === 1 && $records[19999]['username'] === 'member19999'
      && $l[0] === $guard && $count === 20002 && $l[$count - 1] === '' && sealed($db) && fileinode($db) === $inode;
   $detail = $count . ' lines, member5: ' . $member5 . ', ' . count($records) . ' records, ' . (sealed($db) ? 'sealed' : 'not sealed');
}
check('a change killed half-way leaves the file as it was or as changed, whole, in place; a page reads it so and mends it', $whole, $detail . ', ' . $torn . ' torn after a kill');

// A change that broke off half-way (written up to the middle of the file):
// the copy of the change beside the file mends it at the next look.
$db = fresh('broken.php', implode("\r\n", array_slice($many, 0, 1001)) . "\r\n");
$s = store($db);
MemberAdd($s, array('username' => 'before', 'password' => 'h', 'active' => '1'));
$before = file_get_contents($db);
$body = substr($before, strpos($before, "\n", strlen($guard) + 2) + 1) . "after|h||After|1|NA\r\n";
$changed = $guard . "\r\n#members " . strlen($body) . ' ' . hash('sha256', $body) . "\r\n" . $body;
file_put_contents($work . '/.broken.php.logins/journal.php', $changed);
$handle = fopen($db, 'r+');
fwrite($handle, substr($changed, 0, (int)(strlen($changed) / 2)));
fclose($handle);
$torn = !sealed($db);
check('a change that broke off half-way is mended from its copy at the next look', $torn && MemberList($s, $records) === 'ok' && count($records) === 1002
   && $records[1001]['username'] === 'after' && file_get_contents($db) === $changed && !file_exists($work . '/.broken.php.logins/journal.php')
   && strpos((string)file_get_contents($work . '/php-errors.log'), 'held a change that broke off half-way; it was mended from') !== false);

// A change being written while a page reads: the page waits for nothing and
// reads the file whole, before the change or after it.
$db = fresh('read-while-written.php', implode("\r\n", array_slice($many, 0, 10001)) . "\r\n");
$s = store($db);
MemberUpdate($s, 'username', 'member5', array('fullname' => 'Start'));
$writer = '<?php require ' . var_export($module, true) . '; $s = array(\'type\' => \'file\', \'file\' => ' . var_export($db, true) . ');'
   . ' for ($i = 0; $i < 60; $i++) { MemberAdd($s, array(\'username\' => \'w\' . $i, \'password\' => \'h\', \'active\' => \'1\')); }';
file_put_contents($work . '/writer.php', $writer);
$process = proc_open(array(PHP_BINARY, $work . '/writer.php'), array(), $pipes);
$reads = 0;
$bad = array();
do
{
   $status = proc_get_status($process);
   $ok = MemberList($s, $records) === 'ok' && count($records) >= 10000 && $records[9999]['username'] === 'member9999' && $records[5]['fullname'] === 'Start';
   $reads++;
   if (!$ok)
   {
      $bad[] = count($records);
   }
} while ($status['running']);
childEnded($process, 'a writer of 60 members');
check('pages read a file being changed again and again whole, before or after each change', $bad === array() && $reads > 1 && MemberList($s, $records) === 'ok'
   && count($records) === 10060, $reads . ' reads, bad: ' . json_encode(array_slice($bad, 0, 5)));

// A file whose seal does not hold and no copy of a change beside it (the
// copies of an earlier version keep the old seal line when they change the
// file): read as it stands, and sealed anew.
// Lines the owner adds by hand after a sealed file's end are read, and
// sealed at the next change.
$db = fresh('appended.php', '');
MemberAdd(store($db), array('username' => 'bob', 'password' => 'h', 'active' => '1'));
file_put_contents($db, "ann|h|e|Ann|1|NA\r\n", FILE_APPEND);
check('lines added by hand after the end of a sealed file are read, and sealed at the next change', MemberFind(store($db), 'ann', $r) === 'ok'
   && MemberAdd(store($db), array('username' => 'carl', 'password' => 'h', 'active' => '1')) === 'ok' && sealed($db) && count(lines($db)) === 5);
$db = fresh('stale-seal.php', $guard . "\r\n#members 10 " . str_repeat('0', 64) . "\r\nbob|h|e|Bob|1|NA\r\nann|h|e|Ann|1|NA\r\n");
check('a file with a seal that does not hold is read as it stands and sealed anew', MemberList(store($db), $records) === 'ok' && count($records) === 2 && sealed($db)
   && count(lines($db)) === 4);

// ---- 10,000 members -------------------------------------------------------------------------

$db = fresh('big.php', '');
$s = store($db);
file_put_contents($db, implode("\r\n", array_slice($many, 0, 10001)) . "\r\n");
check('10,000 members: the last one logs in', MemberAuthenticate($s, 'member9999', 'p9999', $name) === 'ok' && $name === 'Member 9999');
check('a sign-up joins them', MemberAdd($s, array('username' => 'newcomer', 'password' => 'h', 'active' => '1')) === 'ok' && count(lines($db)) === 10003 && MemberList($s, $r) === 'ok' && count($r) === 10001);

// ---- 200,000 members under a memory limit of 16 MB ----------------------------------------

// A file of 200,000 members, written a part at a time (as a site's file
// grows by sign-ups from many addresses), sealed as a change leaves it and
// as its owner uploads it without a seal: a login, a page that asks
// whether its member still is one, a sign-up, a change of a member's own
// record, a deletion and a page of the member list each run in a PHP of
// their own under a memory limit of 16 MB, which holds a small part of
// the file.
function member_file_of($path, $count, $sealed)
{
   global $guard;
   $body = fopen($path . '.body', 'w');
   $digest = hash_init('sha256');
   $length = 0;
   $hash = password_hash('p', PASSWORD_BCRYPT, array('cost' => 4));
   for ($from = 0; $from < $count; $from += 10000)
   {
      $text = '';
      for ($i = $from; $i < min($count, $from + 10000); $i++)
      {
         $text .= 'member' . $i . '|' . ($i === $count - 1 ? password_hash('last', PASSWORD_BCRYPT, array('cost' => 4)) : $hash) . '|m' . $i . '@example.com|Member ' . $i . "|1|NA\r\n";
      }
      fwrite($body, $text);
      hash_update($digest, $text);
      $length += strlen($text);
   }
   fclose($body);
   $file = fopen($path, 'w');
   fwrite($file, $guard . "\r\n" . ($sealed ? '#members ' . $length . ' ' . hash_final($digest) . "\r\n" : ''));
   $body = fopen($path . '.body', 'r');
   stream_copy_to_stream($body, $file);
   fclose($body);
   fclose($file);
   unlink($path . '.body');
}
foreach (array('sealed' => true, 'without a seal' => false) as $kind => $sealed)
{
   $db = fresh('members-200000.php');
   exec('rm -rf ' . escapeshellarg($work . '/.members-200000.php.logins'));
   member_file_of($db, 200000, $sealed);
   $size = filesize($db);
   $answers = array();
   foreach (array(
      'login' => 'echo MemberAuthenticate($s, \'member199999\', \'last\', $name), \' \', $name;',
      'wrong' => 'echo MemberAuthenticate($s, \'member100000\', \'wrong\', $name);',
      'nobody' => 'echo MemberAuthenticate($s, \'stranger\', \'last\', $name);',
      'page' => 'echo MemberFind($s, \'member7\', $r), \' \', $r[\'fullname\'];',
      'signup' => 'echo MemberAdd($s, array(\'username\' => \'newcomer\', \'password\' => MemberHashPassword(\'n\'), \'email\' => \'n@example.com\', \'fullname\' => \'Newcomer\', \'active\' => \'1\'));',
      'taken' => 'echo MemberAdd($s, array(\'username\' => \'member150000\', \'password\' => \'h\'));',
      'profile' => 'echo MemberUpdate($s, \'username\', \'member100000\', array(\'fullname\' => \'Changed\', \'email\' => \'changed@example.com\'), $count), \' \', $count;',
      'delete' => 'echo MemberDelete($s, \'member5\');',
      'list' => 'echo MemberListPage($s, 199950, 100, $records, $total), \' \', count($records), \' \', $total, \' \', $records[0][\'username\'], \' \', $records[49][\'username\'];',
      'again' => 'echo MemberAuthenticate($s, \'newcomer\', \'n\', $name), \' \', $name, \' \', MemberFind($s, \'member100000\', $r), \' \', $r[\'email\'], \' \', MemberFind($s, \'member5\', $r);',
   ) as $step => $code)
   {
      $answers[$step] = trim(page_run('$s = ' . var_export(store($db), true) . '; ' . $code, '-d memory_limit=16M'));
   }
   $expected = array('login' => 'ok Member 199999', 'wrong' => 'failed', 'nobody' => 'failed', 'page' => 'ok Member 7', 'signup' => 'ok', 'taken' => 'exists',
      'profile' => 'ok 1', 'delete' => 'ok', 'list' => 'ok 50 200000 member199951 newcomer', 'again' => 'ok Newcomer ok changed@example.com notfound');
   check('200,000 members in a file ' . $kind . ' (' . $size . ' bytes): logins, a page, a sign-up, a change of a profile, a deletion and a page of the list each within a memory limit of 16 MB',
      $answers === $expected && sealed($db) && count(lines($db)) === 200002, json_encode(array_diff_assoc($answers, $expected)));
}

// ---- Counters that cannot be had ---------------------------------------------------------

$db = fresh('uncounted.php', $guard . "\r\nbob|h|e|Bob|1|NA\r\n");
@unlink($work . '/.uncounted.php.logins');
file_put_contents($work . '/.uncounted.php.logins', '');
check('a guess whose counters cannot be had is refused, not let through uncounted', MemberLoginBegin(store($db), 'member', 'bob') === false);
// The counters' folder where another account could make or change it
// first: each is refused (the guess with it), and nothing is written
// through it nor in the system's temporary folder.
$outside = fresh('outside.txt', 'kept');
$temporary = glob(rtrim(sys_get_temp_dir(), '/') . '/brisel-logins-*');
$taken = array(
   'a link to a folder elsewhere' => function ($folder) use ($work) { @mkdir($work . '/elsewhere', 0700); symlink($work . '/elsewhere', $folder); },
   'a folder every account may write' => function ($folder) { mkdir($folder, 0700); chmod($folder, 0777); },
   'a folder another account made' => function ($folder) { mkdir($folder, 0700); },
   'a link in place of the folder of counts' => function ($folder) use ($outside) { mkdir($folder, 0700); symlink($outside, $folder . '/counts'); },
);
$root = posix_geteuid() === 0;
$refused = array();
foreach ($taken as $name => $make)
{
   // Every account may make names here, none may move another's away.
   @mkdir($work . '/taken', 0777);
   chmod($work . '/taken', 01777);
   $db = $work . '/taken/members.php';
   file_put_contents($db, $guard . "\r\nbob|h|e|Bob|1|NA\r\n");
   chmod($db, 0666);
   $folder = $work . '/taken/.members.php.logins';
   exec('rm -rf ' . escapeshellarg($folder));
   // Made by this process: when it is root's, the server's user (see
   // as_server_user) is another account.
   $make($folder);
   $answer = as_server_user('var_export(MemberLoginBegin(array(\'type\' => \'file\', \'file\' => ' . var_export($db, true) . '), \'member\', \'bob\'));');
   if ($answer !== 'false' && ($root || $name !== 'a folder another account made'))
   {
      $refused[] = $name . ': ' . $answer;
   }
   exec('rm -rf ' . escapeshellarg($folder));
}
check('a counters\' folder another account could have made or linked is refused', $refused === array() && file_get_contents($outside) === 'kept'
   && count(glob($work . '/elsewhere/*')) === 0, implode(' | ', $refused));
@mkdir($work . '/open', 0777);
chmod($work . '/open', 0777);
file_put_contents($work . '/open/members.php', $guard . "\r\nbob|h|e|Bob|1|NA\r\n");
$answer = as_server_user('var_export(MemberLoginBegin(array(\'type\' => \'file\', \'file\' => ' . var_export($work . '/open/members.php', true) . '), \'member\', \'bob\'));');
check('a member file in a folder every account may write (and move a folder away from) has its guesses refused', $answer === 'false'
   && !file_exists($work . '/open/.members.php.logins'), $answer);
$answer = as_server_user('var_export(MemberLoginBegin(array(\'type\' => \'file\', \'file\' => ' . var_export($work . '/closed/members.php', true) . '), \'member\', \'bob\'));');
check('a member file in a folder the server may not write has its guesses refused, never counted in the temporary folder', $answer === 'false'
   && glob(rtrim(sys_get_temp_dir(), '/') . '/brisel-logins-*') == $temporary && !file_exists($work . '/closed/.members.php.logins'), $answer);
$db = $work . '/taken/members.php';
$answer = as_server_user('var_export(MemberLoginBegin(array(\'type\' => \'file\', \'file\' => ' . var_export($db, true) . '), \'member\', \'bob\'));');
clearstatcache();
$made = @lstat($work . '/taken/.members.php.logins');
check('the counters\' folder the server makes is its own, closed to every other account', strpos($answer, "'counted'") !== false && $made !== false
   && ($made['mode'] & 0777) === 0700 && $made['uid'] === ($root ? 65534 : posix_geteuid()) && count(glob($work . '/taken/.members.php.logins/counts/*.php')) >= 1, $answer);
$old = fresh('old-guard.php', "<?php exit; ?>\r\nbob|h|e|Bob|1|NA\r\n");
check('a file with the guard line of earlier versions is read, and takes the new one at its next change', MemberFind(store($old), 'bob', $r) === 'ok'
   && MemberAdd(store($old), array('username' => 'ann', 'password' => 'h')) === 'ok' && lines($old)[0] === $guard && count(lines($old)) === 4);

// What visitors type is never parsed as PHP: the file passes php -l and shows
// nothing, also after earlier versions' guard line.
$php = escapeshellarg(PHP_BINARY) . ' -n ';
foreach (array("<?php exit; ?>\r\n", '') as $first)
{
   $db = fresh('hostile.php', $first);
   $hostile = array('<?php }', '<?php echo "OPENED"; ?>', '?><?= 1 ?> <script>x</script>', '<?php __halt_compiler(); }');
   foreach ($hostile as $i => $text)
   {
      MemberAdd(store($db, 1), array('username' => 'h' . $i, 'password' => 'h', 'fullname' => $text, 'extra' => array($text)));
   }
   exec($php . '-l ' . escapeshellarg($db) . ' 2>&1', $linted, $lint);
   $all = MemberList(store($db, 1), $records) === 'ok' && count($records) === count($hostile);
   foreach ($hostile as $i => $text)
   {
      $all = $all && MemberFind(store($db, 1), 'h' . $i, $r) === 'ok' && $r['fullname'] === $text && $r['extra'] === array($text);
   }
   check('hostile texts in a member file ' . ($first === '' ? 'made new' : 'of an earlier version') . ' are kept as typed, and the file passes php -l and shows nothing',
      $all && $lint === 0 && shell_exec($php . escapeshellarg($db)) === null && !file_exists($db . '.lock'), implode(' ', $linted));
   $linted = array();
}
// The member file itself is the lock, and the lock file of earlier
// versions, where it is there, is taken too.
touch($db . '.lock');
$lock = MemberFileLock($db, true);
$other = fopen($db, 'r');
$earlier = fopen($db . '.lock', 'r');
$held = !flock($other, LOCK_SH | LOCK_NB) && !flock($earlier, LOCK_SH | LOCK_NB);
MemberFileUnlock($lock);
check('a change locks the member file itself and the lock file of earlier versions', $lock !== false && $held
   && flock($other, LOCK_EX | LOCK_NB) && flock($earlier, LOCK_EX | LOCK_NB));
fclose($other);
fclose($earlier);
unlink($db . '.lock');

// ---- The folder of its own ------------------------------------------------------------------

// A member file where an earlier version kept it, beside the pages (whose
// folder the web server was to write), moves at the first look.
exec('rm -rf ' . escapeshellarg($work . '/site'));
mkdir($work . '/site/.usersdb.php.logins', 0700, true);
file_put_contents($work . '/site/.usersdb.php.logins/kept.txt', 'kept');
$named = $work . '/site/usersdb.php';
$members = $guard . "\r\nbob|" . MemberHashPassword('secret') . "|bob@example.com|Bob|1|NA\r\n";
file_put_contents($named, $members);
$placed = array('type' => 'file', 'file' => $work . '/site/member-data/usersdb.php', 'named' => $named);
$key = MemberStoreKey($placed);
check('a member file where an earlier version kept it moves into the folder of its own at the first look, with its counters', MemberAuthenticate($placed, 'bob', 'secret', $n) === 'ok'
   && !file_exists($named) && is_file($placed['file']) && is_file($work . '/site/member-data/.usersdb.php.logins/kept.txt') && is_file($work . '/site/member-data/index.html')
   && $key === MemberStoreKey($placed) && $key === hash('sha256', "file\0" . realpath($work . '/site') . '/usersdb.php'));
// The owner made the folder and an empty member file of his own in it: the
// members are written into that file, which stays his, and the old one goes.
exec('rm -rf ' . escapeshellarg($work . '/site/member-data'));
mkdir($work . '/site/member-data', 0755);
touch($placed['file']);
$inode = fileinode($placed['file']);
file_put_contents($named, $members);
check('into an empty member file of the owner\'s in that folder the members are written in place, and the earlier file goes', MemberFind($placed, 'bob', $r) === 'ok'
   && fileinode($placed['file']) === $inode && !file_exists($named) && sealed($placed['file']) && count(lines($placed['file'])) === 3);
file_put_contents($named, $guard . "\r\nann|h|e|Ann|1|NA\r\n");
check('beside a member file that holds members already an earlier one is left, and not read', MemberFind($placed, 'ann', $r) === 'notfound' && MemberFind($placed, 'bob', $r) === 'ok'
   && is_file($named) && strpos((string)file_get_contents($work . '/php-errors.log'), 'Two member files') !== false);
unlink($named);

// ---- Second names of the member file beside it --------------------------------------------

// The PHP of another site that the server runs as the same user may give
// the member file a second name in PHP's own folder beside it: in the
// place of a file PHP writes in place (a lock, a turn), or under the name
// of server rules.
$db = fresh('linked.php', $guard . "\r\nbob|" . MemberHashPassword('secret') . "|bob@example.com|Bob|1|NA\r\n");
$s = store($db);
MemberAdd($s, array('username' => 'ann', 'password' => 'h'));
$private = $work . '/.linked.php.logins';
$replaced = array();
foreach (array_merge(glob($private . '/*.php'), glob($private . '/*/*.php')) as $path)
{
   if (basename($path) !== 'journal.php' && unlink($path) && link($db, $path))
   {
      $replaced[] = basename($path);
   }
}
$added = MemberAdd($s, array('username' => 'carl', 'password' => 'h'));
check('a second name of the member file in the place of each file PHP writes in place beside it is removed and made anew, never written through: every member kept',
   in_array('lock.php', $replaced, true) && $added === 'ok' && MemberFind($s, 'bob', $r) === 'ok' && MemberFind($s, 'ann', $r) === 'ok' && MemberFind($s, 'carl', $r) === 'ok'
   && fileinode($private . '/lock.php') !== fileinode($db) && fileinode($db) !== false
   && strpos((string)file_get_contents($work . '/php-errors.log'), 'removed ' . $private . '/lock.php, which is not a file of') !== false,
   json_encode(array($replaced, $added, lines($db))));
link($db, $private . '/.htaccess');
file_put_contents($work . '/php-errors.log', '');
$found = MemberAdd($s, array('username' => 'dora', 'password' => 'h'));
check('server rules in PHP\'s own folder go at the next page, and the log says that they were a second name of the member file', $found === 'ok' && !file_exists($private . '/.htaccess')
   && strpos((string)file_get_contents($work . '/php-errors.log'), 'second name of the member file') !== false,
   $found . ' ' . (string)file_get_contents($work . '/php-errors.log'));

// ---- A file of PHP's own written whole while a page opens it ---------------------------------

// Another request writes a file of PHP's own folder whole into its place
// (a file of counts, as each count does) while a page opens it: the rename
// takes the last name of the file the page opened before it gives that
// name to the new file, and a look at the name in that moment (Linux finds
// the file the name leads to first and reads its attributes after) finds
// the file the page opened with no name left, as the look at the page's
// own handle does. The moment lies inside the rename, where no test can
// stop a process, so the file functions are wrapped around that one
// opening: the page's opening and look at its handle are the real ones,
// the request's write whole is the module's own, made at the page's look
// at its handle, and the look at the name that follows it answers as
// Linux does inside the rename (the attributes of the file the page
// opened, after it).
final class WrittenWholeWhileOpened
{
   // The file, the write whole into its place (a callable), and where the
   // opening is: 'armed', 'renaming' (the rename under way) or 'done'.
   public static $path;
   public static $write;
   public static $state = 'done';
   // The file the page opened, whose name the rename takes.
   private static $replaced = null;
   public $context;
   private $real = false;
   private $opened = '';

   // Runs call with PHP's own file functions, then wraps them again.
   private static function unwrapped($call)
   {
      stream_wrapper_restore('file');
      try
      {
         return $call();
      }
      finally
      {
         stream_wrapper_unregister('file');
         stream_wrapper_register('file', __CLASS__);
      }
   }
   // Runs call (a page's opening of path) with the write whole of write
   // into path's place at the page's look at its handle.
   public static function around($path, $write, $call)
   {
      self::$path = $path;
      self::$write = $write;
      self::$state = 'armed';
      stream_wrapper_unregister('file');
      stream_wrapper_register('file', __CLASS__);
      try
      {
         return $call();
      }
      finally
      {
         stream_wrapper_restore('file');
      }
   }
   public function stream_open($path, $mode, $options, &$opened_path)
   {
      $this->real = self::unwrapped(function () use ($path, $mode) {
         return @fopen($path, $mode);
      });
      $this->opened = $path;
      return $this->real !== false;
   }
   public function stream_stat()
   {
      if (self::$state === 'armed' && $this->opened === self::$path)
      {
         self::unwrapped(self::$write);
         self::$replaced = $this->real;
         self::$state = 'renaming';
      }
      return fstat($this->real);
   }
   public function url_stat($path, $flags)
   {
      if (self::$state === 'renaming' && $path === self::$path)
      {
         self::$state = 'done';
         return fstat(self::$replaced);
      }
      return self::unwrapped(function () use ($path, $flags) {
         return ($flags & STREAM_URL_STAT_LINK) !== 0 ? @lstat($path) : @stat($path);
      });
   }
   public function unlink($path)
   {
      return self::unwrapped(function () use ($path) {
         return @unlink($path);
      });
   }
   public function stream_close()
   {
      fclose($this->real);
   }
   public function stream_read($count)
   {
      return fread($this->real, $count);
   }
   public function stream_write($data)
   {
      return fwrite($this->real, $data);
   }
   public function stream_eof()
   {
      return feof($this->real);
   }
   public function stream_seek($offset, $whence)
   {
      return fseek($this->real, $offset, $whence) === 0;
   }
   public function stream_tell()
   {
      return ftell($this->real);
   }
   public function stream_flush()
   {
      return fflush($this->real);
   }
   public function stream_lock($operation)
   {
      return flock($this->real, $operation);
   }
   public function stream_truncate($size)
   {
      return ftruncate($this->real, $size);
   }
   public function stream_set_option($option, $first, $second)
   {
      return false;
   }
}
$db = fresh('rewritten-counts.php', $guard . "\r\nbob|h|e|Bob|1|NA\r\n");
$folder = $work . '/.rewritten-counts.php.logins';
exec('rm -rf ' . escapeshellarg($folder));
$s = array('type' => 'file', 'file' => $db, 'logins' => array('failures' => 5, 'window' => 900, 'delay' => 0));
MemberLoginWrong($s, 'member', 'bob', MemberLoginBegin($s, 'member', 'bob'));
MemberLoginWrong($s, 'member', 'bob', MemberLoginBegin($s, 'member', 'bob'));
$account = MemberLoginKeys('member', 'bob')['account'];
$laid = counts_laid($s, array($account));
$counts_file = $folder . '/counts/' . (isset($laid[$account]) ? $laid[$account][0] : 'none') . '.php';
$counts_text = (string)@file_get_contents($counts_file);
file_put_contents($work . '/php-errors.log', '');
$opened = WrittenWholeWhileOpened::around($counts_file, function () use ($counts_file, $counts_text) {
   return MemberWriteWhole($counts_file, $counts_text);
}, function () use ($counts_file) {
   return MemberOwnFileOpen($counts_file);
});
$held = $opened !== false ? fstat($opened) : false;
if ($opened !== false)
{
   fclose($opened);
}
clearstatcache();
$there = @lstat($counts_file);
$kept = count_of($s, $account);
$log = (string)file_get_contents($work . '/php-errors.log');
check('a file of counts another request writes whole into its place while a page opens it, found with no name left, is no second name: the page opens the file in its place, and the count is kept',
   WrittenWholeWhileOpened::$state === 'done' && $counts_text !== '' && $held !== false && $there !== false && $held['ino'] === $there['ino'] && $held['nlink'] === 1
   && (string)@file_get_contents($counts_file) === $counts_text && is_array($kept) && $kept['failures'] === 2 && strpos($log, 'removed') === false,
   json_encode(array(WrittenWholeWhileOpened::$state, strlen($counts_text), $held ? $held['nlink'] : null, $kept, $log)));

// ---- What a login reads of the member file -------------------------------------------------

// A file of 20,000 members, the member last, and one login page's
// request at a time in a PHP of its own: the bytes it reads (its own
// count in /proc/self/io, around the login alone) against the file's
// size. A right password reads the file once at most, from a new browser
// and from one the account knows; a guess that a locked account's limits
// refuse reads as little with a device cookie of the right form that the
// store never issued as without one (none of the file), and a cookie
// issued before the password changed holds no more: each of its guesses
// reads the file once and counts against its own limit, after which it
// reads nothing.
function login_reads_checks()
{
   global $work;
   $db = fresh('members-read.php');
   exec('rm -rf ' . escapeshellarg($work . '/.members-read.php.logins'));
   member_file_of($db, 20000, true);
   $size = filesize($db);
   $s = array('type' => 'file', 'file' => $db, 'logins' => array('failures' => 5, 'window' => 900, 'delay' => 0));
   $login = function ($cookies, $password, $client) use ($s) {
      $answer = page_run('$_SERVER[\'REMOTE_ADDR\'] = ' . var_export($client, true) . '; $_COOKIE = ' . var_export($cookies, true) . '; $s = ' . var_export($s, true) . ';'
         . ' $read = function () { preg_match(\'/^rchar: ([0-9]+)$/m\', file_get_contents(\'/proc/self/io\'), $m); return (int)$m[1]; };'
         . ' MemberCountsSecret($s); $before = $read(); $verdict = MemberLoginAttempt($s, \'member19999\', ' . var_export($password, true) . ', $name);'
         . ' echo $verdict, \' \', $read() - $before;');
      $parts = explode(' ', trim($answer));
      return count($parts) === 2 && ctype_digit($parts[1]) ? array($parts[0], (int)$parts[1]) : array($answer, -1);
   };
   // The member's hash, of a lower cost than the pages make, is made anew
   // at the first login (a rewrite of the file): before the measures.
   MemberAuthenticate($s, 'member19999', 'last', $name);
   $secret = MemberCountsSecret($s);
   $device = function ($binding, $key = null) use ($s, $secret) {
      $issued = (string)MemberNow();
      $nonce = bin2hex(random_bytes(16));
      $mac = MemberDeviceMac($key === null ? $secret : $key, 'member', 'member19999', $issued, $nonce);
      return array(MemberDeviceCookieName($s, 'member', 'member19999') => $issued . '.' . $nonce . '.' . $mac . '.' . MemberDeviceSeal($key === null ? $secret : $key, $mac, $binding));
   };
   $known = $device((string)MemberDeviceBinding($s, 'member', 'member19999'));
   $forged = $device((string)MemberDeviceBinding($s, 'member', 'member19999'), random_bytes(32));
   $stale = $device('$2y$04$' . str_repeat('b', 53));
   // Each case: what the browser sends, its password, its address, the
   // verdict, and the most it may read (null: no more than the same
   // guess without a cookie, the one before it).
   $cases = array(
      array('a right login from a new browser', array(), 'last', '198.51.100.11', 'in', $size + 65536),
      array('a right login from the browser the account knows', $known, 'last', '198.51.100.12', 'in', $size + 65536),
      array('a wrong guess', array(), 'wrong', '198.51.100.13', 'wrong', $size + 65536),
      'lock',
      array('a guess the locked account refuses', array(), 'last', '198.51.100.14', 'refused', 65536),
      array('the same with a forged device cookie', $forged, 'last', '198.51.100.15', 'refused', null),
      array('the same with a cookie issued before the password changed, judged as a known browser\'s guess', $stale, 'last', '198.51.100.16', 'refused', $size + 65536),
      'stale',
      array('that cookie once its own limit is spent', $stale, 'last', '198.51.100.17', 'refused', null),
      array('a right login from the known browser while the account is locked', $known, 'last', '198.51.100.18', 'in', $size + 65536),
   );
   $wrong = array();
   $without = 0;
   foreach ($cases as $case)
   {
      if ($case === 'lock' || $case === 'stale')
      {
         // Five wrong guesses on the account from browsers it does not
         // know; the stale cookie's own limit spent.
         for ($i = $case === 'lock' ? 0 : 1; $i < 5; $i++)
         {
            $login($case === 'lock' ? array() : $stale, 'wrong', '198.51.100.' . (20 + $i));
         }
         continue;
      }
      list($name, $cookies, $password, $client, $verdict, $most) = $case;
      list($got, $read) = $login($cookies, $password, $client);
      $most = $most === null ? $without + 4096 : $most;
      if ($got !== $verdict || $read < 0 || $read > $most)
      {
         $wrong[] = array($name, $got, $read, $most);
      }
      if ($cookies === array())
      {
         $without = $read;
      }
   }
   check('a login reads the member file of 20,000 members (' . $size . ' bytes) once at most, and a refused guess none of it, with a forged device cookie too',
      $wrong === array() && $size > 2000000, json_encode($wrong));
}
login_reads_checks();

// A member file's folder of its own without the owner's rules files, as
// an earlier version laid it out: where PHP runs as another user than the
// owner (as the web server's on a server), the log names the folder and
// what it lacks at each page, until the owner's own files are there;
// where PHP runs as the owner, whose files it may write, none are asked
// for.
function older_layout_checks()
{
   global $work, $guard, $module;
   $top = $work . '/older';
   exec('rm -rf ' . escapeshellarg($top));
   mkdir($top . '/member-data', 0755, true);
   chmod($top, 0755);
   file_put_contents($top . '/member-data/m.php', $guard . "\r\nbob|h|e|Bob|1|NA\r\n");
   chmod($top . '/member-data/m.php', 0644);
   $root = function_exists('posix_geteuid') ? posix_geteuid() === 0 : trim((string)shell_exec('id -u')) === '0';
   $log = $top . '/errors.log';
   $s = array('type' => 'file', 'file' => $top . '/member-data/m.php', 'named' => $top . '/m.php');
   $logged = array();
   $expected = array();
   foreach (array(
      array('none, PHP as the owner', array(), false, 'ok nothing'),
      array('none', array(), true, 'ok .htaccess and no .user.ini in member-data'),
      array('only .htaccess', array('.htaccess' => "AllowOverride None\n"), true, 'ok .user.ini in member-data'),
      array('both', array('.user.ini' => ''), true, 'ok nothing')) as $case)
   {
      list($name, $files, $server, $expect) = $case;
      foreach ($files as $file => $text)
      {
         file_put_contents($top . '/member-data/' . $file, $text);
         chmod($top . '/member-data/' . $file, 0644);
      }
      file_put_contents($log, '');
      chmod($log, 0666);
      // PHP as another user may write in the folder (its own files), not
      // the owner's files in it.
      $other = $server && $root;
      chown($top . '/member-data', $other ? 65534 : 0);
      $answer = trim((string)shell_exec(($other ? 'setpriv --reuid=65534 --regid=65534 --clear-groups ' : '') . escapeshellarg(PHP_BINARY)
         . ' -d display_errors=1 -d error_reporting=-1 -d error_log=' . escapeshellarg($log) . ' -r '
         . escapeshellarg('require ' . var_export($module, true) . '; $s = ' . var_export($s, true) . '; echo MemberFind($s, \'bob\', $r);') . ' 2>&1'));
      $text = (string)file_get_contents($log);
      $logged[$name] = $answer . ' ' . (preg_match('/found no ([^ ]+(?: and no [^ ]+)?) of the owner of .* in ([^ ]+) \(the layout of an earlier version\)/', $text, $m) ? $m[1] . ' in ' . basename($m[2]) : 'nothing');
      // Without root every run is the owner's.
      $expected[$name] = $server && !$root ? 'ok nothing' : $expect;
   }
   check('a member file\'s folder without the owner\'s rules files (an earlier version\'s layout) is named in the log, with what it lacks, where PHP runs as another user than the owner, until the owner makes them',
      $logged === $expected, json_encode($logged));
}
older_layout_checks();

// ---- The origin of a mailed link ------------------------------------------------------------

// Apache gives the port a request names as its own, and its own port (80)
// where the request names none: only a request that names the server's
// own address tells where the site answers then.
$saved = $_SERVER;
$cases = array(
   array('Apache', 'evil.example', '80', ''), array('Apache', '[::1]', '80', ''), array('Apache', 'ip6-localhost', '80', ''),
   array('Apache', 'localhost', '80', ''), array('Apache', 'evil.example:80', '80', ''), array('Apache', null, '80', ''),
   array('Apache', '127.0.0.1', '80', 'http://127.0.0.1'), array('Apache', '127.0.0.1:80', '80', 'http://127.0.0.1'),
   array('Apache', '127.0.0.1:8080', '8080', ''),
   array('nginx', 'evil.example', '8080', 'http://127.0.0.1:8080'), array('nginx', 'ip6-localhost', '8080', 'http://127.0.0.1:8080'),
   array('nginx', 'ip6-loopback', '8080', 'http://127.0.0.1:8080'), array('nginx', 'shop.example', '8080', 'http://shop.example:8080'));
$wrong = array();
foreach ($cases as $case)
{
   list($software, $host, $port, $expected) = $case;
   $_SERVER = array('SERVER_SOFTWARE' => $software . '/1', 'SERVER_ADDR' => '127.0.0.1', 'SERVER_PORT' => $port, 'REQUEST_URI' => '/signup.php',
      'SCRIPT_FILENAME' => $work . '/signup.php', 'REMOTE_ADDR' => '192.0.2.7');
   if ($host !== null)
   {
      $_SERVER['HTTP_HOST'] = $host;
   }
   // nginx names the server by its server_name: the one the case's Host names.
   $_SERVER['SERVER_NAME'] = $software === 'nginx' ? ($host === 'evil.example' ? '127.0.0.1' : (string)$host) : (string)$host;
   $origin = FormLinkOrigin('the activation link');
   if ($origin !== $expected)
   {
      $wrong[] = array($software, $host, $origin);
   }
}
$_SERVER = $saved;
check('a mailed link names the port the site answers on, or there is none: a Host with no port and another host than the server\'s address tells Apache\'s pages nothing, and localhost, ip6-localhost and ip6-loopback name no link',
   $wrong === array(), json_encode($wrong));

// ---- What both stores do alike -------------------------------------------------------------

$db = fresh('alike.php', $guard . "\r\nbob|" . MemberHashPassword('secret') . "|bob@example.com|Bob|1|NA||\r\n");
store_checks(store($db, 2), 'file', function ($s) {
   return counts_text(dirname(realpath($s['file'])) . '/.' . basename($s['file']) . '.logins');
});

echo "DONE\n";
exit($failed === 0 ? 0 : 1);
