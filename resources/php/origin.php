<?php
// Where a request came from, as the server (and the proxy it is set up
// behind) tells it, never as a visitor names it: the one rule that the form
// processor and the membership pages follow for their origin checks, the
// Secure flag of their cookies and the links they mail. Both write it into
// their pages (without this first line, with CR LF line ends); its
// functions are defined only by the first copy a request runs.
if (!function_exists('FormBehindProxy'))
{
   // Whether the server's own configuration says that it stands behind a
   // proxy the owner set up (BRISEL_BEHIND_PROXY, which a server sets, as
   // Apache's SetEnv and nginx's fastcgi_param do, and no request can):
   // only then do the proxy's headers count, since any visitor can send
   // them. Such a server must be reachable by the proxy alone.
   function FormBehindProxy()
   {
      $value = isset($_SERVER['BRISEL_BEHIND_PROXY']) ? $_SERVER['BRISEL_BEHIND_PROXY'] : getenv('BRISEL_BEHIND_PROXY');
      return is_string($value) && trim($value) !== '' && !in_array(strtolower(trim($value)), array('0', 'off', 'no', 'false'), true);
   }
   // What the proxy in front of the server (one that ends TLS, a load
   // balancer) says the browser asked for: the scheme, host and port of the
   // first proxy's Forwarded element, else of the X-Forwarded- headers;
   // none where the server is not set up behind a proxy. A browser adds
   // neither to a form that another site's page sends.
   function FormForwarded()
   {
      $found = array();
      if (!FormBehindProxy())
      {
         return $found;
      }
      if (isset($_SERVER['HTTP_FORWARDED']) && is_string($_SERVER['HTTP_FORWARDED']))
      {
         $first = explode(',', $_SERVER['HTTP_FORWARDED']);
         foreach (explode(';', $first[0]) as $pair)
         {
            $equals = strpos($pair, '=');
            $key = $equals === false ? '' : strtolower(trim(substr($pair, 0, $equals)));
            $value = $equals === false ? '' : trim(trim(substr($pair, $equals + 1)), '"');
            if (($key == 'proto' || $key == 'host') && $value !== '')
            {
               $found[$key] = $value;
            }
         }
      }
      foreach (array('proto' => 'HTTP_X_FORWARDED_PROTO', 'host' => 'HTTP_X_FORWARDED_HOST', 'port' => 'HTTP_X_FORWARDED_PORT') as $key => $header)
      {
         if (!isset($found[$key]) && isset($_SERVER[$header]) && is_string($_SERVER[$header]))
         {
            $first = explode(',', $_SERVER[$header]);
            if (trim($first[0]) !== '')
            {
               $found[$key] = trim($first[0]);
            }
         }
      }
      return $found;
   }
   // Whether the server itself took the request over TLS.
   function FormServerHttps()
   {
      return (isset($_SERVER['HTTPS']) && $_SERVER['HTTPS'] != '' && strtolower((string)$_SERVER['HTTPS']) != 'off') || (isset($_SERVER['REQUEST_SCHEME']) && strtolower((string)$_SERVER['REQUEST_SCHEME']) == 'https');
   }
   // Whether the browser asked for the page over TLS: behind a proxy the
   // server is set up behind, the scheme the proxy names; else the
   // server's own word. It makes the cookies Secure: a browser on plain
   // http that names https in a forwarded header gets nothing of it.
   function FormHttps()
   {
      $forwarded = FormForwarded();
      return isset($forwarded['proto']) ? strtolower($forwarded['proto']) === 'https' : FormServerHttps();
   }
   // This page's own origin. The host is the one the browser asked for;
   // the port is the one it named there, or else the one the request came
   // in on: some servers pass the host without its port (nginx's $host,
   // as Debian's fastcgi_params have it). Behind a proxy, they are the
   // ones the proxy names, and the request came in on the scheme's port
   // where it names none.
   function FormOwnOrigin()
   {
      $forwarded = FormForwarded();
      $host = isset($_SERVER['HTTP_HOST']) ? strtolower(trim((string)$_SERVER['HTTP_HOST'])) : '';
      if ($host === '' && isset($_SERVER['SERVER_NAME']))
      {
         $host = strtolower((string)$_SERVER['SERVER_NAME']);
      }
      if (isset($forwarded['host']))
      {
         $host = strtolower($forwarded['host']);
      }
      $https = FormServerHttps();
      if (isset($forwarded['proto']))
      {
         $proto = strtolower($forwarded['proto']);
         if ($proto != 'http' && $proto != 'https')
         {
            return '';
         }
         $https = $proto == 'https';
      }
      $scheme = $https ? 'https' : 'http';
      $parts = $host !== '' ? parse_url($scheme . '://' . $host) : false;
      if (!is_array($parts) || !isset($parts['host']) || isset($parts['path']) || isset($parts['user']) || isset($parts['query']))
      {
         return '';
      }
      if (isset($parts['port']))
      {
         $port = (int)$parts['port'];
      }
      else if (isset($forwarded['port']))
      {
         $port = ctype_digit($forwarded['port']) ? (int)$forwarded['port'] : 0;
      }
      else if (count($forwarded) > 0)
      {
         $port = $https ? 443 : 80;
      }
      else if (isset($_SERVER['SERVER_PORT']) && (int)$_SERVER['SERVER_PORT'] > 0)
      {
         $port = (int)$_SERVER['SERVER_PORT'];
      }
      else
      {
         $port = $https ? 443 : 80;
      }
      if ($port <= 0 || $port > 65535)
      {
         return '';
      }
      return $scheme . '://' . $parts['host'] . ':' . $port;
   }
   // Whether the server's SERVER_NAME and SERVER_PORT are the name it is
   // set up with (nginx's server_name, php -S's address) and the port the
   // connection came in on, rather than what the request named (Apache,
   // unless UseCanonicalName is on, which the page cannot tell).
   function FormServerNamesItself()
   {
      return PHP_SAPI === 'cli-server' || (isset($_SERVER['SERVER_SOFTWARE']) && stripos((string)$_SERVER['SERVER_SOFTWARE'], 'nginx') === 0);
   }
   function FormIsHostName($host)
   {
      return is_string($host) && preg_match('/^(?=.{1,253}$)[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?(?:\.[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?)*$/i', $host) === 1;
   }
   // The name the mails give the server they come from (their Message-ID,
   // the SMTP greeting): the machine's own, never a Host a visitor sent
   // (the mailer library would take SERVER_NAME, which Apache takes from
   // the Host).
   function FormMailHost()
   {
      $name = strtolower((string)@gethostname());
      return FormIsHostName($name) ? $name : 'localhost.localdomain';
   }
   // The address the request came in on, as a URL's host (an IPv4
   // address as such where a server that listens on both gives it in the
   // IPv6 form).
   function FormServerAddress()
   {
      $address = isset($_SERVER['SERVER_ADDR']) ? (string)$_SERVER['SERVER_ADDR'] : '';
      if (stripos($address, '::ffff:') === 0 && filter_var(substr($address, 7), FILTER_VALIDATE_IP, FILTER_FLAG_IPV4) !== false)
      {
         $address = substr($address, 7);
      }
      if (filter_var($address, FILTER_VALIDATE_IP, FILTER_FLAG_IPV4) !== false)
      {
         return $address;
      }
      return filter_var($address, FILTER_VALIDATE_IP, FILTER_FLAG_IPV6) !== false ? '[' . strtolower($address) . ']' : '';
   }
   // Whether host is a name that may lead the reader of a mail to the
   // server: a host name, but none of the names of the reader's own
   // machine (localhost, and Debian's ip6-localhost and ip6-loopback).
   function FormIsSiteName($host)
   {
      $host = strtolower((string)$host);
      return FormIsHostName($host) && !in_array($host, array('localhost', 'ip6-localhost', 'ip6-loopback'), true)
         && substr($host, -10) !== '.localhost';
   }
   // Whether the request's Host names the server's own address (the one
   // the request came in on), the one host Apache tells the page it is set
   // up with: its ServerName it gives as whatever the Host says.
   function FormHostIsServerAddress()
   {
      $host = isset($_SERVER['HTTP_HOST']) ? strtolower(trim((string)$_SERVER['HTTP_HOST'])) : '';
      $parts = $host !== '' ? parse_url('http://' . $host) : false;
      $address = FormServerAddress();
      if (!is_array($parts) || !isset($parts['host']) || $address === '')
      {
         return false;
      }
      $bare = trim($parts['host'], '[]');
      return filter_var($bare, FILTER_VALIDATE_IP) !== false && @inet_pton($bare) === @inet_pton(trim($address, '[]'));
   }
   // Whether a link to host leads to this server: the address the request
   // came in on, or the name the server is set up with (also where it
   // listens on a Unix socket, which has no address). A server that
   // answers every name (a default virtual host) answers a visitor's
   // foreign Host too, and a proxy passes it on, so the name alone is no
   // proof; nor is what a resolver answers for it, which the visitor may
   // choose for a name of its own and change after the mail is sent, and
   // which each request would wait for.
   function FormServerAnswers($host)
   {
      $host = strtolower((string)$host);
      if ($host === '')
      {
         return false;
      }
      $bare = trim($host, '[]');
      if (filter_var($bare, FILTER_VALIDATE_IP) !== false)
      {
         $address = FormServerAddress();
         return $address !== '' && @inet_pton($bare) === @inet_pton(trim($address, '[]'));
      }
      if (!FormIsSiteName($host))
      {
         return false;
      }
      return FormServerNamesItself() && isset($_SERVER['SERVER_NAME']) && $host === strtolower((string)$_SERVER['SERVER_NAME']);
   }
   // The port the request came in on, as the server tells it: 0 where no
   // visitor's word can be told from the server's. nginx's and php -S's
   // SERVER_PORT is the port of the connection. Apache's (UseCanonicalName
   // Off, its default) is the port the request names in its Host, or in an
   // address in its request line, whatever the connection came in on
   // (UseCanonicalPhysicalPort changes only what it gives where the request
   // names none): there it counts only where the request names no port,
   // or another one than Apache gives (a canonical name's).
   function FormServerPort()
   {
      $given = isset($_SERVER['SERVER_PORT']) ? trim((string)$_SERVER['SERVER_PORT']) : '';
      $port = ctype_digit($given) ? (int)$given : 0;
      if ($port <= 0 || $port > 65535)
      {
         return 0;
      }
      if (FormServerNamesItself())
      {
         return $port;
      }
      $named = array();
      if (isset($_SERVER['HTTP_HOST']))
      {
         $named[] = (string)$_SERVER['HTTP_HOST'];
      }
      $target = isset($_SERVER['REQUEST_URI']) ? (string)$_SERVER['REQUEST_URI'] : '';
      if (preg_match('~^[a-z][a-z0-9+.-]*://([^/?#]*)~i', $target, $found))
      {
         $named[] = $found[1];
      }
      $names = false;
      foreach ($named as $authority)
      {
         $at = strrpos($authority, '@');
         $authority = trim($at === false ? $authority : substr($authority, $at + 1));
         $close = strrpos($authority, ']');
         $colon = strrpos($authority, ':');
         if ($colon === false || ($close !== false && $colon < $close))
         {
            continue;
         }
         // A port the request names: the server's only where it gives
         // another one.
         $names = true;
         $text = substr($authority, $colon + 1);
         if (!ctype_digit($text) || (int)$text === $port)
         {
            return 0;
         }
      }
      // Where the request names no port, Apache gives the one of its own
      // set-up, whatever port the connection came in on: its ServerName's
      // (the server's word), else the scheme's own, which tells where the
      // site answers only for a request that names the host the server is
      // set up with, as a visitor of a site on the scheme's port does. A
      // request that names neither (a Host of another name, or none)
      // tells nothing of it then.
      return $names || FormHostIsServerAddress() || $port !== (FormServerHttps() ? 443 : 80) ? $port : 0;
   }
   // The port a link through the proxy in front of the server names: the
   // one the proxy names, else the one of the host it names; 0 (the
   // scheme's own) where it names none.
   function FormForwardedPort($forwarded)
   {
      if (isset($forwarded['port']))
      {
         return ctype_digit($forwarded['port']) ? (int)$forwarded['port'] : -1;
      }
      $named = isset($forwarded['host']) ? parse_url('http://' . $forwarded['host']) : false;
      return is_array($named) && isset($named['port']) ? (int)$named['port'] : 0;
   }
   // The origin of a link that the page mails (an upload's, an activation,
   // a reset of a password) for a site published without its address: the
   // page's origin as the origin check works it out while its host leads
   // to this server, with the port the request came in on (behind a proxy
   // the server is set up behind, the host and scheme the proxy names, and
   // its port); else the server's own name, or straight to the server its
   // own address, with the scheme and the port the server itself took the
   // request on. Neither a port nor a host that a visitor names: the link
   // is followed by the owner or the member it is mailed to. A port that
   // is the scheme's own is left out. Where no address that leads to the
   // server can be told (behind a proxy the server's own address leads
   // nowhere, since the proxy alone may reach it; a Unix socket has none;
   // Apache gives the port a request names as its own), '': the mail is
   // sent without what (the link it leaves out), and the log says why.
   function FormLinkOrigin($what = 'a link')
   {
      $behind = FormBehindProxy();
      $forwarded = FormForwarded();
      $origin = FormOwnOrigin();
      $parts = $origin !== '' ? parse_url($origin) : false;
      $name = isset($_SERVER['SERVER_NAME']) ? strtolower((string)$_SERVER['SERVER_NAME']) : '';
      $named = FormServerNamesItself() && FormIsSiteName($name);
      $why = '';
      if (is_array($parts) && isset($parts['host'], $parts['scheme']) && FormServerAnswers($parts['host']))
      {
         $https = $parts['scheme'] === 'https';
         $host = $parts['host'];
         $port = $behind ? FormForwardedPort($forwarded) : FormServerPort();
      }
      else if ($behind)
      {
         // Through the proxy: the name the server is set up with.
         $https = FormHttps();
         $host = $named ? $name : '';
         $port = FormForwardedPort($forwarded);
         $why = 'it stands behind a proxy, which names no host that the server is set up with (nginx\'s server_name), and its own address leads to it from the proxy alone';
      }
      else
      {
         $https = FormServerHttps();
         $port = FormServerPort();
         $host = $named ? $name : FormServerAddress();
         $why = 'the request came in on no address the server names (a Unix socket)';
      }
      if (!$behind && $port === 0 && $host !== '')
      {
         // Apache gives the port the request names as its own: only where
         // it is the scheme's own, and the request names the server's own
         // address, may the link leave it out, as it does where the
         // request names no port.
         $given = isset($_SERVER['SERVER_PORT']) ? trim((string)$_SERVER['SERVER_PORT']) : '';
         $port = $given === ($https ? '443' : '80') && FormHostIsServerAddress() ? (int)$given : 0;
         $why = 'it tells no port that the site answers on: Apache gives the port a request names as its own, and its own port where the request names none (and no host the server is set up with), and a Unix socket has none';
      }
      if ($host === '' || $port < 0 || $port > 65535 || (!$behind && $port === 0))
      {
         static $told = array();
         if (!isset($told[$what]))
         {
            $told[$what] = true;
            $page = isset($_SERVER['SCRIPT_FILENAME']) ? (string)$_SERVER['SCRIPT_FILENAME'] : (isset($_SERVER['SCRIPT_NAME']) ? (string)$_SERVER['SCRIPT_NAME'] : '');
            error_log($page . ': ' . $what . ' is left out of the mail, since the server cannot tell an address of the site that leads to it (' . ($why !== '' ? $why : 'the port the proxy names is no number') . '): enter the site\'s address in the project (the URL of the Site Map dialog) and publish again.');
         }
         return '';
      }
      $own = $https ? 443 : 80;
      return ($https ? 'https://' : 'http://') . $host . ($port > 0 && $port != $own ? ':' . $port : '');
   }
   // A path of the site as a link's, each part encoded.
   function FormLinkPath($path)
   {
      $encoded = '';
      foreach (explode('/', str_replace('\\', '/', (string)$path)) as $part)
      {
         if ($part !== '')
         {
            $encoded .= '/' . rawurlencode($part);
         }
      }
      return $encoded === '' ? '/' : $encoded;
   }
}
