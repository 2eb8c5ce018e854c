<?php
// TwitterOAuth: the short-message service's REST interface through signed
// GET requests (OAuth 1.0a, HMAC-SHA1). The requests go out through the news
// viewer's fetching, with its address checks, limits and 5-minute cache.
require_once(__DIR__ . '/oauth.php');
require_once(__DIR__ . '/bz.newsfetch.php');

if (!class_exists('TwitterOAuth', false))
{
   class TwitterOAuth
   {
      // The status of the last answer; 0 when none came.
      public $http_code = 0;
      // Whether requests go out through curl (else PHP's own streams).
      public $use_curl = true;

      private $consumer;
      private $token;
      private $method;

      public function __construct($consumer_key, $consumer_secret, $oauth_token = null, $oauth_token_secret = null)
      {
         $this->consumer = new OAuthConsumer($consumer_key, $consumer_secret);
         $this->token = ($oauth_token !== null && $oauth_token !== '')
            ? new OAuthToken($oauth_token, $oauth_token_secret) : null;
         $this->method = new OAuthSignatureMethod_HMAC_SHA1();
         $this->use_curl = function_exists('curl_init');
      }

      // The decoded JSON answer of a GET of url (with parameters added to
      // its query), or null when the request failed.
      public function get($url, $parameters = array())
      {
         if (count($parameters) > 0)
            $url .= (strpos($url, '?') === false ? '?' : '&') . OAuthUtil::build_http_query($parameters);
         $consumer = $this->consumer;
         $token = $this->token;
         $method = $this->method;
         $use_curl = $this->use_curl;
         $script = isset($_SERVER['SCRIPT_FILENAME']) ? $_SERVER['SCRIPT_FILENAME'] : __FILE__;
         $answer = bz_news_cached($script . "\n" . $consumer->key . "\n" . $url,
            function (&$error) use ($url, $consumer, $token, $method, $use_curl)
            {
               $request = OAuthRequest::from_consumer_and_token($consumer, $token, 'GET', $url);
               $request->sign_request($method, $consumer, $token);
               return bz_news_fetch($url, array($request->to_header(), 'Accept: application/json'), $use_curl, $error);
            });
         $this->http_code = $answer[0] ? 200 : 0;
         if (!$answer[0])
            return null;
         return json_decode($answer[2]);
      }
   }
}
