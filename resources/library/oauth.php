<?php
// A small OAuth 1.0a client (RFC 5849), HMAC-SHA1 signatures only: what the
// news viewer's short-message script needs to sign its requests. Each class
// is declared only when no other code declared it: PHP's oauth extension
// brings its own OAuthException.

if (!class_exists('OAuthException', false))
{
   class OAuthException extends Exception
   {
   }
}

if (!class_exists('OAuthConsumer', false))
{
   class OAuthConsumer
   {
      public $key;
      public $secret;

      public function __construct($key, $secret)
      {
         $this->key = (string)$key;
         $this->secret = (string)$secret;
      }
   }
}

if (!class_exists('OAuthToken', false))
{
   class OAuthToken
   {
      public $key;
      public $secret;

      public function __construct($key, $secret)
      {
         $this->key = (string)$key;
         $this->secret = (string)$secret;
      }
   }
}

if (!class_exists('OAuthUtil', false))
{
   class OAuthUtil
   {
      // Percent-encoding of RFC 3986: all but A-Z a-z 0-9 - . _ ~
      public static function urlencode_rfc3986($input)
      {
         if (is_array($input))
            return array_map(array('OAuthUtil', 'urlencode_rfc3986'), $input);
         return rawurlencode((string)$input);
      }

      // The parameters of a query string, decoded; a repeated name gives a list.
      public static function parse_parameters($query)
      {
         $parameters = array();
         if ($query === null || $query === '')
            return $parameters;
         foreach (explode('&', $query) as $pair)
         {
            if ($pair === '')
               continue;
            $split = explode('=', $pair, 2);
            $name = rawurldecode($split[0]);
            $value = isset($split[1]) ? rawurldecode($split[1]) : '';
            if (isset($parameters[$name]))
            {
               if (!is_array($parameters[$name]))
                  $parameters[$name] = array($parameters[$name]);
               $parameters[$name][] = $value;
            }
            else
               $parameters[$name] = $value;
         }
         return $parameters;
      }

      // The normalised parameter string: encoded, sorted by name then value.
      public static function build_http_query($parameters)
      {
         $pairs = array();
         foreach ($parameters as $name => $value)
         {
            $values = is_array($value) ? $value : array($value);
            foreach ($values as $one)
               $pairs[] = array(self::urlencode_rfc3986($name), self::urlencode_rfc3986($one));
         }
         usort($pairs, function ($a, $b)
         {
            $order = strcmp($a[0], $b[0]);
            return $order !== 0 ? $order : strcmp($a[1], $b[1]);
         });
         $joined = array();
         foreach ($pairs as $pair)
            $joined[] = $pair[0] . '=' . $pair[1];
         return implode('&', $joined);
      }
   }
}

if (!class_exists('OAuthSignatureMethod_HMAC_SHA1', false))
{
   class OAuthSignatureMethod_HMAC_SHA1
   {
      public function get_name()
      {
         return 'HMAC-SHA1';
      }

      public function build_signature($request, $consumer, $token)
      {
         $key = OAuthUtil::urlencode_rfc3986($consumer->secret) . '&' .
            OAuthUtil::urlencode_rfc3986($token ? $token->secret : '');
         return base64_encode(hash_hmac('sha1', $request->get_signature_base_string(), $key, true));
      }
   }
}

if (!class_exists('OAuthRequest', false))
{
   class OAuthRequest
   {
      private $method;
      private $url;
      private $parameters;

      public function __construct($method, $url, $parameters)
      {
         $this->method = strtoupper($method);
         $this->url = $url;
         $this->parameters = $parameters;
      }

      // A request of the consumer and token to url with parameters (those of
      // url's query are added), with the oauth_ parameters of RFC 5849.
      public static function from_consumer_and_token($consumer, $token, $method, $url, $parameters = array())
      {
         $query = parse_url($url, PHP_URL_QUERY);
         $all = array_merge(OAuthUtil::parse_parameters($query), $parameters);
         $all['oauth_version'] = '1.0';
         $all['oauth_nonce'] = bin2hex(random_bytes(16));
         $all['oauth_timestamp'] = (string)time();
         $all['oauth_consumer_key'] = $consumer->key;
         if ($token)
            $all['oauth_token'] = $token->key;
         return new OAuthRequest($method, $url, $all);
      }

      public function get_parameter($name)
      {
         return isset($this->parameters[$name]) ? $this->parameters[$name] : null;
      }

      // scheme://host[:port]/path, lower-case scheme and host, default port left out.
      public function get_normalized_http_url()
      {
         $parts = parse_url($this->url);
         if (!is_array($parts) || !isset($parts['scheme']) || !isset($parts['host']))
            throw new OAuthException('not an absolute address');
         $scheme = strtolower($parts['scheme']);
         $port = isset($parts['port']) ? (int)$parts['port'] : null;
         $host = strtolower($parts['host']);
         if ($port !== null && !(($scheme === 'http' && $port === 80) || ($scheme === 'https' && $port === 443)))
            $host .= ':' . $port;
         return $scheme . '://' . $host . (isset($parts['path']) ? $parts['path'] : '/');
      }

      public function get_signature_base_string()
      {
         $parameters = $this->parameters;
         unset($parameters['oauth_signature']);
         return implode('&', array(
            OAuthUtil::urlencode_rfc3986($this->method),
            OAuthUtil::urlencode_rfc3986($this->get_normalized_http_url()),
            OAuthUtil::urlencode_rfc3986(OAuthUtil::build_http_query($parameters))));
      }

      public function sign_request($method, $consumer, $token)
      {
         $this->parameters['oauth_signature_method'] = $method->get_name();
         $this->parameters['oauth_signature'] = $method->build_signature($this, $consumer, $token);
      }

      // The Authorization header line with the oauth_ parameters.
      public function to_header()
      {
         $fields = array();
         foreach ($this->parameters as $name => $value)
            if (strpos($name, 'oauth_') === 0)
               $fields[] = OAuthUtil::urlencode_rfc3986($name) . '="' . OAuthUtil::urlencode_rfc3986($value) . '"';
         return 'Authorization: OAuth ' . implode(', ', $fields);
      }
   }
}
