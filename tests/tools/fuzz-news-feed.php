<?php
// Fuzzes the news viewer's feed reader, the PHP that turns a fetched feed
// (or the photo service's JSON) into what the browser is sent: each seed,
// then a fixed number of inputs mutated from the seeds with a fixed random
// seed, so that every run takes the same inputs. For each input the reader
// must raise no PHP error, warning or notice, and answer either nothing or
// JSON whose items hold exactly a text title, link, date and text; no "<"
// may reach the answer, so that nothing sent can be read as markup.
//
//    php fuzz-news-feed.php LIBRARY SEED_FOLDER RUNS
//
// Prints "N passed, N failed" and exits 1 when an input failed, naming it
// (and keeping it beside the seeds' folder's name in the temporary folder).

if ($argc < 4)
{
   fwrite(STDERR, "usage: fuzz-news-feed.php LIBRARY SEED_FOLDER RUNS\n");
   exit(2);
}
require_once($argv[1]);
$folder = rtrim($argv[2], '/');
$runs = (int)$argv[3];
if (!function_exists('bz_news_relayed') || !class_exists('DOMDocument'))
{
   fwrite(STDERR, "the feed reader or PHP's XML extension is missing\n");
   exit(2);
}

$problems = array();
set_error_handler(function ($level, $text, $file, $line) use (&$problems)
{
   $problems[] = "$text ($file:$line)";
   return true;
});

$seeds = array();
foreach (glob($folder . '/*') as $path)
{
   if (is_file($path))
      $seeds[basename($path)] = file_get_contents($path);
}
ksort($seeds);
if (!$seeds)
{
   fwrite(STDERR, "no seeds in $folder\n");
   exit(2);
}

// Pieces of feeds and markup that mutations splice in.
$pieces = array('<item>', '</item>', '<entry>', '</entry>', '<title>', '</title>', '<link href="', '"/>',
   '<![CDATA[', ']]>', '<!--', '-->', '<!ENTITY e "x">', '<!DOCTYPE rss>', '&amp;', '&#x0;', '&#xD800;', '&e;',
   '<h:script xmlns:h="http://www.w3.org/1999/xhtml">', '</h:script>', '<?php echo 1; ?>', "\x00", "\xC3",
   "\xF0\x9F\x98", '{"items":', '[', ']', '{', '}', '"', '\\u0000', '<feed xmlns="http://www.w3.org/2005/Atom">',
   '<rss version="2.0"><channel>', 'javascript:', str_repeat('<a>', 64));

function fuzz_mutate($text, $pieces)
{
   $steps = mt_rand(1, 2);
   for ($i = 0; $i < $steps; ++$i)
   {
      $length = strlen($text);
      $at = $length ? mt_rand(0, $length) : 0;
      switch (mt_rand(0, 5))
      {
      case 0: // flip a byte
         if ($length)
         {
            $p = mt_rand(0, $length - 1);
            $text[$p] = chr(mt_rand(0, 255));
         }
         break;
      case 1: // splice in a piece
         $text = substr($text, 0, $at) . $pieces[mt_rand(0, count($pieces) - 1)] . substr($text, $at);
         break;
      case 2: // cut the rest
         $text = substr($text, 0, $at);
         break;
      case 3: // drop a stretch
         $text = substr($text, 0, $at) . substr($text, min($length, $at + mt_rand(1, 32)));
         break;
      case 4: // repeat a stretch
         $text = substr($text, 0, $at) . substr($text, $at, mt_rand(1, 64)) . substr($text, $at);
         break;
      default: // swap two halves
         $text = substr($text, $at) . substr($text, 0, $at);
         break;
      }
   }
   return $text;
}

// What is wrong with the reader's answer for body, or ''.
function fuzz_check($body, $type, &$problems)
{
   $problems = array();
   try
   {
      $answer = bz_news_relayed($body, $type);
   }
   catch (Throwable $error)
   {
      return 'the reader threw ' . get_class($error) . ': ' . $error->getMessage();
   }
   if ($problems)
      return 'PHP said: ' . implode('; ', $problems);
   if ($answer === null)
      return '';
   $GLOBALS['answered']++;
   if (!is_string($answer))
      return 'the answer is no text';
   if (strpos($answer, '<') !== false)
      return 'the answer holds "<"';
   $data = json_decode($answer, true);
   if ($data === null && json_last_error() !== JSON_ERROR_NONE)
      return 'the answer is no JSON';
   if ($type === 'application/json')
      return '';
   if (!is_array($data) || array_keys($data) !== array('items') || !is_array($data['items']))
      return 'the answer is not a list of items';
   if (count($data['items']) > BZ_NEWS_MAX_ITEMS)
      return 'too many items';
   foreach ($data['items'] as $item)
   {
      if (!is_array($item) || array_keys($item) !== array('title', 'link', 'date', 'text'))
         return 'an item has other fields';
      foreach ($item as $value)
      {
         if (!is_string($value))
            return 'an item field is no text';
      }
   }
   return '';
}

mt_srand(20261231);
$answered = 0;
$names = array_keys($seeds);
$passed = 0;
$failed = 0;
$kept = sys_get_temp_dir() . '/news-feed-fuzz-';
for ($run = -count($names); $run < $runs; ++$run)
{
   if ($run < 0)
   {
      $name = $names[$run + count($names)];
      $body = $seeds[$name];
   }
   else
   {
      $name = $names[mt_rand(0, count($names) - 1)];
      $body = fuzz_mutate($seeds[$name], $pieces);
   }
   $type = substr($name, -5) === '.json' ? 'application/json' : 'text/xml';
   $wrong = fuzz_check($body, $type, $problems);
   if ($wrong === '')
   {
      ++$passed;
      continue;
   }
   ++$failed;
   $file = $kept . $run . '-' . $name;
   file_put_contents($file, $body);
   echo "FAILED input $run (from $name, kept in $file): $wrong\n";
}
echo "$answered inputs were answered with items or JSON\n";
echo "$passed passed, $failed failed\n";
exit($failed ? 1 : 0);
