<?php
// The browsers that logged in to an account before (device cookies): issued
// after a login, checked against the store's secret. The program puts it in
// place of its mark in membership.php.
   // ---- Device cookies ----------------------------------------------------------

   // A browser that logged in to an account gets a cookie that tells the
   // store so later ("device cookies"): its guesses on that account are
   // counted for it alone, so that no one else's wrong passwords ever keep
   // it out. The cookie is made of the time it was issued, a random nonce,
   // an HMAC of both with the account and the scope, and a second HMAC of
   // the first with the password hash of the record the login found, both
   // by the store's secret (kept in PHP's own folder beside the member
   // file, or in the MySQL store's counters' table, never in a page). The
   // first tells a cookie the store issued for the account from one nobody
   // issued without a look at the member file, so that a forged cookie
   // costs nothing and decides nothing; the second holds until the
   // password changes and is checked against the record the login looks
   // up once to judge the password. It opens nothing by itself, the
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
   // The cookie's first MAC: the store issued it for account in scope.
   function MemberDeviceMac($secret, $scope, $account, $issued, $nonce)
   {
      return hash_hmac('sha256', "device\0" . $scope . "\0" . $account . "\0" . $issued . "\0" . $nonce, $secret);
   }
   // The cookie's second MAC: the first (mac) bound to binding (see
   // MemberDeviceBinding).
   function MemberDeviceSeal($secret, $mac, $binding)
   {
      return hash_hmac('sha256', "bound\0" . $mac . "\0" . hash('sha256', $binding), $secret);
   }
   // What a member's cookies are bound to: the password hash the store
   // holds for the account (of every record of that name), so that a
   // change of the password, on any browser or on the administration page,
   // ends the standing of every browser whose cookie was issued before it.
   // '' for the administration page and the one-password pages, whose one
   // password is the page's; false where the store holds no such member or
   // cannot be read (no cookie holds then). A login binds to the records
   // it found (MemberDeviceBindingOf) and looks up nothing here.
   function MemberDeviceBinding($store, $scope, $account)
   {
      if ($scope !== 'member')
      {
         return '';
      }
      if (!is_string($account) || $account === '' || MemberFindAll($store, 'username', $account, $found) !== 'ok')
      {
         return false;
      }
      return MemberDeviceBindingOf($found);
   }
   // The binding of the records of one name as MemberFindAll found them.
   function MemberDeviceBindingOf($found)
   {
      return count($found) > 0 ? implode("\0", array_column($found, 'password')) : false;
   }
   // The parts of the browser's cookie for account (issued, nonce, mac,
   // seal), or null when it sends none of that form. A cookie of the form
   // an earlier version issued (without the seal) is none: that browser
   // logs in as a new one once and gets a cookie of this form.
   function MemberDeviceCookie($store, $scope, $account)
   {
      $value = MemberCookie(MemberDeviceCookieName($store, $scope, $account));
      return preg_match('/^([0-9]{1,12})\.([0-9a-f]{32})\.([0-9a-f]{64})\.([0-9a-f]{64})\z/', $value, $parts) ? array_slice($parts, 1) : null;
   }
   // Whether cookie (see MemberDeviceCookie) was issued by the store for
   // account, within its lifetime: told by the secret alone, the member
   // file is not looked at.
   function MemberDeviceValid($cookie, $secret, $scope, $account)
   {
      if (!is_array($cookie) || $secret === '')
      {
         return false;
      }
      $age = MemberNow() - (int)$cookie[0];
      return $age >= -86400 && $age <= MemberDeviceLifetime() && hash_equals(MemberDeviceMac($secret, $scope, $account, $cookie[0], $cookie[1]), $cookie[2]);
   }
   // Whether cookie, issued by the store (MemberDeviceValid), was issued
   // since the account's password was last set (binding: see
   // MemberDeviceBinding).
   function MemberDeviceBound($cookie, $secret, $binding)
   {
      return is_array($cookie) && $secret !== '' && is_string($binding) && hash_equals(MemberDeviceSeal($secret, $cookie[2], $binding), $cookie[3]);
   }
   // Gives the browser a new cookie for account, after its right password
   // (binding: see MemberDeviceBinding, as the store holds it now).
   function MemberDeviceIssue($store, $scope, $account, $secret, $binding)
   {
      if ($secret === '' || !is_string($binding) || headers_sent())
      {
         return;
      }
      $issued = (string)MemberNow();
      $nonce = bin2hex(random_bytes(16));
      $mac = MemberDeviceMac($secret, $scope, $account, $issued, $nonce);
      setcookie(MemberDeviceCookieName($store, $scope, $account), $issued . '.' . $nonce . '.' . $mac . '.' . MemberDeviceSeal($secret, $mac, $binding),
         array('expires' => time() + MemberDeviceLifetime(), 'path' => '/', 'secure' => MemberHttps(), 'httponly' => true, 'samesite' => 'Lax'));
   }
   // After the member account changed the password on this browser (which
   // gave the old one): the browser keeps its standing with a cookie bound
   // to the new password, while every other browser's, bound to the old
   // one, holds no more.
   function MemberDeviceRenew($store, $account)
   {
      $secret = MemberCountsSecret($store);
      if ($secret !== false)
      {
         MemberDeviceIssue($store, 'member', $account, $secret, MemberDeviceBinding($store, 'member', $account));
      }
   }
