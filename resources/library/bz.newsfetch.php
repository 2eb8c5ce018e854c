<?php
// Server-side fetching for the news viewer's scripts. Each script reads one
// address fixed when the site was generated; nothing a visitor sends reaches
// it. Every hop (at most 3 redirects) must be http or https and resolve only
// to public addresses, checked after name resolution and then connected to
// by that address; connecting gives up after 5 seconds, the whole fetch
// after 10, and answers over 2 MB are refused. A good answer is kept for 5
// minutes, so visitors cannot spend the site owner's quota at the service.
// No cookie and no visitor state.

if (!defined('BZ_NEWS_FETCH_LOADED'))
{
   define('BZ_NEWS_FETCH_LOADED', 1);
   define('BZ_NEWS_MAX_BYTES', 2097152);
   define('BZ_NEWS_MAX_REDIRECTS', 3);
   define('BZ_NEWS_CONNECT_SECONDS', 5);
   define('BZ_NEWS_TOTAL_SECONDS', 10);
   define('BZ_NEWS_CACHE_SECONDS', 300);
   define('BZ_NEWS_FAILURE_CACHE_SECONDS', 60);
   define('BZ_NEWS_MAX_ITEMS', 100);
}

if (!function_exists('bz_news_allowed_address'))
{
   // Whether a resolved address may be fetched: public unicast addresses
   // only (no loopback, private, link-local, shared, documentation,
   // multicast or other reserved ranges). An IPv6 address that carries an
   // IPv4 address (6to4) is judged by that address too; the forms a
   // system may route to an IPv4 address of its own (IPv4-compatible,
   // IPv4-mapped and translated, NAT64, Teredo) are refused whole.
   function bz_news_allowed_address($ip)
   {
      $blocked = array('0.0.0.0/8', '10.0.0.0/8', '100.64.0.0/10', '127.0.0.0/8', '169.254.0.0/16',
         '172.16.0.0/12', '192.0.0.0/24', '192.0.2.0/24', '192.168.0.0/16', '198.18.0.0/15',
         '198.51.100.0/24', '203.0.113.0/24', '224.0.0.0/3', '::/96', '::ffff:0:0/96', '::ffff:0:0:0/96',
         '64:ff9b::/96', '64:ff9b:1::/48', '100::/64', '2001::/23', '2001:db8::/32', 'fc00::/7', 'fe80::/10',
         'fec0::/10', 'ff00::/8');
      $public = function ($address) use ($blocked)
      {
         if (!is_string($address) || filter_var($address, FILTER_VALIDATE_IP) === false)
            return false;
         if (filter_var($address, FILTER_VALIDATE_IP, FILTER_FLAG_NO_PRIV_RANGE | FILTER_FLAG_NO_RES_RANGE) === false)
            return false;
         foreach ($blocked as $range)
            if (bz_news_in_range($address, $range))
               return false;
         return true;
      };
      if (!$public($ip))
         return false;
      if (bz_news_in_range($ip, '2002::/16'))
         return $public(inet_ntop(substr(inet_pton($ip), 2, 4)));
      return true;
   }
}

if (!function_exists('bz_news_in_range'))
{
   function bz_news_in_range($ip, $range)
   {
      list($base, $bits) = explode('/', $range);
      $a = @inet_pton($ip);
      $b = @inet_pton($base);
      if ($a === false || $b === false || strlen($a) !== strlen($b))
         return false;
      $bits = (int)$bits;
      $whole = intdiv($bits, 8);
      if (substr($a, 0, $whole) !== substr($b, 0, $whole))
         return false;
      $rest = $bits % 8;
      if ($rest === 0)
         return true;
      $mask = (0xFF << (8 - $rest)) & 0xFF;
      return (ord($a[$whole]) & $mask) === (ord($b[$whole]) & $mask);
   }

   // The parts of an http or https address, or null for any other.
   function bz_news_parse($url)
   {
      $parts = parse_url($url);
      if (!is_array($parts) || !isset($parts['scheme']) || !isset($parts['host']))
         return null;
      $scheme = strtolower($parts['scheme']);
      if ($scheme !== 'http' && $scheme !== 'https')
         return null;
      if (isset($parts['user']) || isset($parts['pass']))
         return null;
      $host = strtolower($parts['host']);
      $literal = trim($host, '[]');
      $port = isset($parts['port']) ? (int)$parts['port'] : ($scheme === 'https' ? 443 : 80);
      $path = (isset($parts['path']) && $parts['path'] !== '') ? $parts['path'] : '/';
      if (isset($parts['query']))
         $path .= '?' . $parts['query'];
      return array('scheme' => $scheme, 'host' => $host, 'literal' => $literal, 'port' => $port, 'path' => $path,
         'ip6' => filter_var($literal, FILTER_VALIDATE_IP, FILTER_FLAG_IPV6) !== false);
   }

   // The addresses a host resolves to; every one must be allowed. The first
   // is the one connected to, so that the name cannot resolve elsewhere
   // between the check and the connection.
   function bz_news_resolve($literal, &$error)
   {
      if (filter_var($literal, FILTER_VALIDATE_IP) !== false)
         $addresses = array($literal);
      else
      {
         $addresses = @gethostbynamel($literal);
         if (!is_array($addresses))
            $addresses = array();
         $six = @dns_get_record($literal, DNS_AAAA);
         if (is_array($six))
            foreach ($six as $record)
               if (isset($record['ipv6']))
                  $addresses[] = $record['ipv6'];
      }
      if (count($addresses) === 0)
      {
         $error = 'the host could not be found';
         return null;
      }
      foreach ($addresses as $address)
         if (!bz_news_allowed_address($address))
         {
            $error = 'the host resolves to an address that may not be fetched';
            return null;
         }
      return $addresses[0];
   }

   // Where a redirect leads, resolved against the address that sent it.
   function bz_news_follow($from, $location)
   {
      if (preg_match('#^[a-z][a-z0-9+.-]*:#i', $location))
         return $location;
      $base = bz_news_parse($from);
      if ($base === null)
         return null;
      $origin = $base['scheme'] . '://' . $base['host'] . ':' . $base['port'];
      if (substr($location, 0, 2) === '//')
         return $base['scheme'] . ':' . $location;
      if (substr($location, 0, 1) === '/')
         return $origin . $location;
      $path = preg_replace('#\?.*$#', '', $base['path']);
      return $origin . preg_replace('#/[^/]*$#', '/', $path) . $location;
   }

   // One request to one hop by curl: array(status, headers, body) or null.
   function bz_news_hop_curl($url, $parts, $ip, $headers, $deadline, &$error)
   {
      $curl = curl_init();
      $body = '';
      $too_large = false;
      $received = array();
      $pinned = filter_var($ip, FILTER_VALIDATE_IP, FILTER_FLAG_IPV6) !== false ? '[' . $ip . ']' : $ip;
      $left = (int)max(1, ($deadline - microtime(true)) * 1000);
      // A host name is connected to by the address that was checked.
      if (filter_var($parts['literal'], FILTER_VALIDATE_IP) === false)
         curl_setopt($curl, CURLOPT_RESOLVE, array($parts['literal'] . ':' . $parts['port'] . ':' . $pinned));
      curl_setopt_array($curl, array(
         CURLOPT_URL => $url,
         CURLOPT_FOLLOWLOCATION => false,
         CURLOPT_PROTOCOLS => CURLPROTO_HTTP | CURLPROTO_HTTPS,
         CURLOPT_PROXY => '',
         CURLOPT_NOPROXY => '*',
         CURLOPT_CONNECTTIMEOUT => BZ_NEWS_CONNECT_SECONDS,
         CURLOPT_TIMEOUT_MS => $left,
         CURLOPT_HTTPHEADER => $headers,
         CURLOPT_ENCODING => '',
         CURLOPT_HEADERFUNCTION => function ($handle, $line) use (&$received)
         {
            $received[] = rtrim($line, "\r\n");
            return strlen($line);
         },
         CURLOPT_WRITEFUNCTION => function ($handle, $data) use (&$body, &$too_large)
         {
            if (strlen($body) + strlen($data) > BZ_NEWS_MAX_BYTES)
            {
               $too_large = true;
               return -1;
            }
            $body .= $data;
            return strlen($data);
         }));
      $done = curl_exec($curl);
      $status = (int)curl_getinfo($curl, CURLINFO_RESPONSE_CODE);
      $failure = curl_error($curl);
      curl_close($curl);
      if ($too_large)
      {
         $error = 'the answer is larger than 2 MB';
         return null;
      }
      if ($done === false)
      {
         $error = 'the request failed: ' . $failure;
         return null;
      }
      return array($status, $received, $body);
   }

   // The same by PHP's own streams (the file_get_contents form).
   function bz_news_hop_stream($url, $parts, $ip, $headers, $deadline, &$error)
   {
      $six = filter_var($ip, FILTER_VALIDATE_IP, FILTER_FLAG_IPV6) !== false;
      $target = $parts['scheme'] . '://' . ($six ? '[' . $ip . ']' : $ip) . ':' . $parts['port'] . $parts['path'];
      $default = ($parts['scheme'] === 'https' && $parts['port'] === 443) || ($parts['scheme'] === 'http' && $parts['port'] === 80);
      $host = $parts['host'] . ($default ? '' : ':' . $parts['port']);
      $lines = array_merge(array('Host: ' . $host, 'Connection: close'), $headers);
      $context = stream_context_create(array(
         'http' => array('method' => 'GET', 'header' => implode("\r\n", $lines), 'follow_location' => 0,
            'max_redirects' => 1, 'ignore_errors' => true, 'protocol_version' => 1.0,
            'timeout' => min(BZ_NEWS_CONNECT_SECONDS, max(1, $deadline - microtime(true)))),
         'ssl' => array('peer_name' => $parts['literal'], 'SNI_enabled' => true, 'verify_peer' => true,
            'verify_peer_name' => true)));
      $stream = @fopen($target, 'rb', false, $context);
      if ($stream === false)
      {
         $error = 'the request failed';
         return null;
      }
      $meta = stream_get_meta_data($stream);
      $received = isset($meta['wrapper_data']) && is_array($meta['wrapper_data']) ? $meta['wrapper_data'] : array();
      $body = '';
      while (!feof($stream))
      {
         $left = $deadline - microtime(true);
         if ($left <= 0)
         {
            fclose($stream);
            $error = 'the server took longer than 10 seconds';
            return null;
         }
         stream_set_timeout($stream, (int)floor($left), (int)(($left - floor($left)) * 1000000));
         $chunk = fread($stream, 65536);
         $info = stream_get_meta_data($stream);
         if ($chunk === false || (!empty($info['timed_out'])))
         {
            fclose($stream);
            $error = 'the server took longer than 10 seconds';
            return null;
         }
         $body .= $chunk;
         if (strlen($body) > BZ_NEWS_MAX_BYTES)
         {
            fclose($stream);
            $error = 'the answer is larger than 2 MB';
            return null;
         }
      }
      fclose($stream);
      $status = 0;
      foreach ($received as $line)
         if (preg_match('#^HTTP/\S+\s+(\d{3})#', $line, $match))
            $status = (int)$match[1];
      return array($status, $received, $body);
   }

   // Fetches url, following at most 3 redirects: array(status, type, body),
   // or null with the reason in error. headers go only to the first host.
   function bz_news_fetch($url, $headers, $use_curl, &$error)
   {
      $deadline = microtime(true) + BZ_NEWS_TOTAL_SECONDS;
      $first = bz_news_parse($url);
      for ($hop = 0; $hop <= BZ_NEWS_MAX_REDIRECTS; ++$hop)
      {
         $parts = bz_news_parse($url);
         if ($parts === null)
         {
            $error = 'only http and https addresses are fetched';
            return null;
         }
         $ip = bz_news_resolve($parts['literal'], $error);
         if ($ip === null)
            return null;
         $same = $first !== null && $parts['host'] === $first['host'] && $parts['port'] === $first['port'];
         $sent = $same ? $headers : array();
         if ($use_curl && function_exists('curl_init'))
            $answer = bz_news_hop_curl($url, $parts, $ip, $sent, $deadline, $error);
         else
            $answer = bz_news_hop_stream($url, $parts, $ip, $sent, $deadline, $error);
         if ($answer === null)
            return null;
         list($status, $received, $body) = $answer;
         $type = '';
         $location = '';
         foreach ($received as $line)
         {
            if (preg_match('#^HTTP/#', $line))
            {
               $type = '';
               $location = '';
            }
            elseif (stripos($line, 'content-type:') === 0)
               $type = trim(substr($line, 13));
            elseif (stripos($line, 'location:') === 0)
               $location = trim(substr($line, 9));
         }
         if (in_array($status, array(301, 302, 303, 307, 308)) && $location !== '')
         {
            $url = bz_news_follow($url, $location);
            if ($url === null)
            {
               $error = 'a redirect leads nowhere';
               return null;
            }
            continue;
         }
         return array($status, $type, $body);
      }
      $error = 'more than 3 redirects';
      return null;
   }

   // The answer for key, fetched by fetch (a function returning what
   // bz_news_fetch returns) when no answer younger than 5 minutes is kept:
   // array(ok, type, body).
   function bz_news_cached($key, $fetch)
   {
      $file = rtrim(sys_get_temp_dir(), '/\\') . DIRECTORY_SEPARATOR . 'bz-news-' . sha1($key) . '.cache';
      $read = function () use ($file)
      {
         $text = @file_get_contents($file);
         if ($text === false)
            return null;
         $head = strpos($text, "\n");
         if ($head === false)
            return null;
         list($stamp, $ok, $type) = array_pad(explode("\t", substr($text, 0, $head), 3), 3, '');
         $age = time() - (int)$stamp;
         $limit = $ok === '1' ? BZ_NEWS_CACHE_SECONDS : BZ_NEWS_FAILURE_CACHE_SECONDS;
         if ($age < 0 || $age >= $limit)
            return null;
         return array($ok === '1', $type, substr($text, $head + 1));
      };
      $kept = $read();
      if ($kept !== null)
         return $kept;
      $lock = @fopen($file . '.lock', 'c');
      if ($lock !== false)
         flock($lock, LOCK_EX);
      $kept = $read();
      if ($kept === null)
      {
         $error = '';
         $answer = $fetch($error);
         $ok = $answer !== null && $answer[0] >= 200 && $answer[0] < 300;
         $type = $ok ? preg_replace('#[\r\n\t]#', '', $answer[1]) : '';
         $body = $ok ? $answer[2] : '';
         $kept = array($ok, $type, $body);
         $temporary = @tempnam(dirname($file), 'bz-news-');
         if ($temporary !== false)
         {
            if (@file_put_contents($temporary, time() . "\t" . ($ok ? '1' : '0') . "\t" . $type . "\n" . $body) !== false)
               @rename($temporary, $file);
            else
               @unlink($temporary);
         }
      }
      if ($lock !== false)
      {
         flock($lock, LOCK_UN);
         fclose($lock);
      }
      return $kept;
   }

   // The text of the first child element of parent named by one of names
   // (local names, in that order of preference), or ''.
   function bz_news_child_text($parent, $names)
   {
      foreach ($names as $name)
      {
         foreach ($parent->childNodes as $child)
         {
            if ($child->nodeType === XML_ELEMENT_NODE && $child->localName === $name)
               return $child->textContent;
         }
      }
      return '';
   }

   function bz_news_children($parent, $name)
   {
      $found = array();
      foreach ($parent->childNodes as $child)
      {
         if ($child->nodeType === XML_ELEMENT_NODE && $child->localName === $name)
            $found[] = $child;
      }
      return $found;
   }

   // The items of an RSS or Atom feed, as the viewer shows them: each a
   // title, a link, a date and its text (markup the viewer cleans), at most
   // BZ_NEWS_MAX_ITEMS; null when body is no feed. The document is read
   // without network access and without expanding entities; one that
   // declares entities of its own is refused.
   function bz_news_feed_items($body)
   {
      if (!class_exists('DOMDocument') || trim($body) === '' || stripos($body, '<!ENTITY') !== false)
         return null;
      $doc = new DOMDocument();
      $previous = libxml_use_internal_errors(true);
      $read = $doc->loadXML($body, LIBXML_NONET);
      libxml_clear_errors();
      libxml_use_internal_errors($previous);
      if (!$read || !$doc->documentElement)
         return null;
      $root = $doc->documentElement;
      $items = array();
      if ($root->localName === 'feed')
      {
         foreach (bz_news_children($root, 'entry') as $entry)
         {
            // The alternate link, else the first without a rel, else the first.
            $links = bz_news_children($entry, 'link');
            $link = null;
            foreach ($links as $candidate)
            {
               if ($candidate->getAttribute('rel') === 'alternate')
               {
                  $link = $candidate;
                  break;
               }
            }
            foreach ($links as $candidate)
            {
               if ($link === null && $candidate->getAttribute('rel') === '')
                  $link = $candidate;
            }
            if ($link === null && count($links) > 0)
               $link = $links[0];
            $items[] = array(
               'title' => bz_news_child_text($entry, array('title')),
               'link' => $link ? $link->getAttribute('href') : '',
               'date' => bz_news_child_text($entry, array('updated', 'published')),
               'text' => bz_news_child_text($entry, array('content', 'summary')));
         }
      }
      else if ($root->localName === 'rss' || $root->localName === 'RDF')
      {
         $holders = $root->localName === 'rss' ? bz_news_children($root, 'channel') : array($root);
         foreach ($holders as $holder)
         {
            foreach (bz_news_children($holder, 'item') as $item)
            {
               $items[] = array(
                  'title' => bz_news_child_text($item, array('title')),
                  'link' => bz_news_child_text($item, array('link')),
                  'date' => bz_news_child_text($item, array('pubDate', 'date')),
                  'text' => bz_news_child_text($item, array('description')));
            }
         }
      }
      else
         return null;
      return array('items' => array_slice($items, 0, BZ_NEWS_MAX_ITEMS));
   }

   // What the browser is sent for a fetched body: the feed's items, or
   // the service's own JSON read and written anew; null when it is
   // neither. Never the fetched bytes themselves, which a hostile server
   // could make into a document that runs on the site's own address.
   function bz_news_relayed($body, $type)
   {
      $flags = JSON_UNESCAPED_SLASHES | JSON_HEX_TAG | JSON_HEX_AMP | JSON_INVALID_UTF8_SUBSTITUTE;
      if ($type === 'application/json')
      {
         $data = json_decode($body, true, 64);
         if ($data === null && json_last_error() !== JSON_ERROR_NONE)
            return null;
         $text = json_encode($data, $flags);
      }
      else
      {
         $items = bz_news_feed_items($body);
         if ($items === null)
            return null;
         $text = json_encode($items, $flags);
      }
      return $text === false ? null : $text;
   }

   // Sends the feed at url to the browser as JSON (see bz_news_relayed;
   // type is the kind of data the address gives), or a short failure.
   function bz_news_serve($url, $type, $use_curl)
   {
      $script = isset($_SERVER['SCRIPT_FILENAME']) ? $_SERVER['SCRIPT_FILENAME'] : __FILE__;
      $answer = bz_news_cached($script . "\n" . $url, function (&$error) use ($url, $use_curl)
      {
         return bz_news_fetch($url, array(), $use_curl, $error);
      });
      // Nothing sent here is ever a page: opened on its own, the answer is
      // data in a sandbox.
      header('X-Content-Type-Options: nosniff');
      header('Content-Security-Policy: sandbox');
      $relayed = $answer[0] ? bz_news_relayed($answer[2], $type) : null;
      if ($relayed === null)
      {
         http_response_code(502);
         header('Content-Type: text/plain; charset=utf-8');
         echo 'The feed could not be read.';
         return;
      }
      header('Content-Type: application/json; charset=utf-8');
      header('Cache-Control: max-age=' . BZ_NEWS_CACHE_SECONDS);
      echo $relayed;
   }
}
