<?php
// Drives the form processor's rewrites of its data files (the count of a
// page's posts, a data file of an earlier version taken in) on real files,
// killed at each of their steps: the next post finds each file as it was or
// as rewritten, never in part, and nothing is lost.
//
//    php form_rewrite_test.php PAGE WORK_FOLDER
//
// PAGE is a published processor page, whose functions a GET request
// defines. Prints "OK\tname" or "FAIL\tname\tdetail" per check and "DONE"
// at the end; every PHP notice or warning is a failure of its check.
require __DIR__ . '/script_checks.php';
$page = $argv[1];
$work = rtrim($argv[2], '/');
ini_set('error_log', $work . '/php-errors.log');
ini_set('session.save_path', $work);
$_SERVER['REQUEST_METHOD'] = 'GET';
ob_start();
include $page;
require __DIR__ . '/killed_steps.php';
ob_end_clean();
$_SERVER['REMOTE_ADDR'] = '192.0.2.9';

$data = $work . '/data';
// What is in the data folder but the file at path.
function leftovers($path)
{
   return array_values(array_diff((array)@scandir(dirname($path)), array('.', '..', basename($path))));
}
function fresh_data($path, $text)
{
   global $data;
   exec('rm -rf ' . escapeshellarg($data));
   mkdir($data, 0700);
   file_put_contents($path, $text);
}

// Runs code (after the page's functions, with $path) killed at each of its
// steps (killed_steps.php).
function killed_at_each_step($path, $code, $prepare, $checked)
{
   global $page, $work;
   $calls = '?open,?openat,?creat,?write,?pwrite64,?ftruncate,?fsync,?fdatasync,?chmod,?fchmod,?fchmodat,?rename,?renameat,?renameat2,?unlink,?unlinkat';
   $prelude = '$_SERVER[\'REQUEST_METHOD\'] = \'GET\'; ob_start(); include ' . var_export($page, true) . '; ob_end_clean();'
      . ' $_SERVER[\'REMOTE_ADDR\'] = \'192.0.2.9\'; $path = ' . var_export($path, true) . ';';
   $options = '-d session.save_path=' . escapeshellarg($work) . ' -d log_errors=1 -d error_log=' . escapeshellarg($work . '/killed-errors.log');
   return killed_at_each_step_of($prelude, $code, $options, $calls, $work, $prepare, $checked);
}

// ---- The count of a page's posts ------------------------------------------------------------

// Two posts counted from this address, and counts of other addresses that
// lapsed, so that the count written is shorter than the one it replaces.
$path = $data . '/posts.json.php';
$client = hash('sha256', $_SERVER['REMOTE_ADDR'] . '|' . $path);
$counts = array();
for ($i = 0; $i < 50; $i++)
{
   $counts['lapsed' . $i] = array(time() - 7200, 3);
}
$counts[$client] = array(time(), 2);
$counted = FormDataGuard() . json_encode($counts);
list($steps, $wrong) = killed_at_each_step($path, 'FormRateLimited($path, 5);', function () use ($path, $counted) { fresh_data($path, $counted); },
   function ($step) use ($path, $client) {
      // The next post is counted after the two (and the killed one, where
      // it was written).
      $limited = FormRateLimited($path, 5);
      $counts = json_decode(FormDataText((string)file_get_contents($path)), true);
      $count = is_array($counts) && isset($counts[$client]) ? $counts[$client][1] : null;
      return $limited === false && ($count === 3 || $count === 4) && count($counts) === 1 && leftovers($path) === array() ? ''
         : $step . ': ' . var_export($limited, true) . ', the count ' . json_encode($count) . ' of ' . (is_array($counts) ? count($counts) : 'no') . ' counts, left: ' . json_encode(leftovers($path));
   });
check('a count of posts killed at any of its steps keeps the posts counted before', $wrong === array() && $steps >= 5, $steps . ' steps; ' . implode(' | ', array_slice($wrong, 0, 4)));

// Posts sent at once from many connections: each is counted.
fresh_data($path, '');
$poster = $work . '/poster.php';
file_put_contents($poster, '<?php $_SERVER[\'REQUEST_METHOD\'] = \'GET\'; ob_start(); include ' . var_export($page, true) . '; ob_end_clean();'
   . ' $_SERVER[\'REMOTE_ADDR\'] = \'192.0.2.9\'; list(, $path, $go) = $argv;'
   . ' for ($t = microtime(true); !file_exists($go) && microtime(true) - $t < 120; ) { usleep(1000); }'
   . ' for ($i = 0; $i < 4; $i++) { echo var_export(FormRateLimited($path, 1000), true), "\n"; }');
$go = $work . '/posters-go';
$posters = array();
for ($i = 0; $i < 8; $i++)
{
   $posters[] = proc_open(array(PHP_BINARY, '-n', '-d', 'session.save_path=' . $work, $poster, $path, $go), array(1 => array('pipe', 'w')), $pipes);
   $outputs[] = $pipes[1];
}
touch($go);
$answers = '';
foreach ($posters as $i => $process)
{
   $answers .= stream_get_contents($outputs[$i]);
   fclose($outputs[$i]);
   proc_close($process);
}
$counts = json_decode(FormDataText((string)file_get_contents($path)), true);
check('posts sent from 8 connections at once are each counted', $answers === str_repeat("false\n", 32) && is_array($counts) && $counts[$client][1] === 32
   && leftovers($path) === array(), json_encode($counts) . ' ' . json_encode(leftovers($path)));

// ---- A data file of an earlier version ------------------------------------------------------

// Taken in at the next post: written anew behind the new first line, with
// the post after it; killed at any step, the next post finds every line
// of it whole.
$path = $data . '/entries.csv.php';
$rows = '';
for ($i = 0; $i < 3000; $i++)
{
   $rows .= '2026-12-' . sprintf('%02d', 1 + $i % 28) . ',Visitor ' . $i . ',visitor' . $i . "@example.com\r\n";
}
$earlier = "<?php http_response_code(404); exit; ?>\n" . $rows;
$later = "2027-01-02,Later,later@example.com\r\n";
$killed = "2027-01-01,Killed,killed@example.com\r\n";
list($steps, $wrong) = killed_at_each_step($path, 'FormAppend($path, ' . var_export($killed, true) . ');', function () use ($path, $earlier) { fresh_data($path, $earlier); },
   function ($step) use ($path, $rows, $later, $killed) {
      $appended = FormAppend($path, $later);
      $text = (string)file_get_contents($path);
      $kept = FormDataText($text);
      return $appended && strncmp($text, FormDataGuard(), strlen(FormDataGuard())) === 0 && ($kept === $rows . $later || $kept === $rows . $killed . $later)
         && leftovers($path) === array() ? '' : $step . ': ' . ($appended ? 'appended' : 'not appended') . ', ' . strlen($kept) . ' bytes, left: ' . json_encode(leftovers($path));
   });
check('a data file of an earlier version taken in by a post killed at any of its steps keeps every line', $wrong === array() && $steps >= 5,
   $steps . ' steps; ' . implode(' | ', array_slice($wrong, 0, 4)));

// A rewrite that broke off inside its write over the file (a worker
// stopped while the disk took it) left the file in part, and its copy: the
// next post finishes it.
$copy = FormRewriteCopy($path);
$rewritten = FormDataGuard() . $rows . $killed;
$torn = array();
foreach (array(1, strlen(FormDataGuard()) - 1, (int)(strlen($rewritten) / 2), strlen($rewritten) - 1) as $cut)
{
   fresh_data($path, substr($rewritten, 0, $cut) . substr($earlier, $cut));
   file_put_contents($copy, $rewritten);
   if (!FormAppend($path, $later) || file_get_contents($path) !== $rewritten . $later || leftovers($path) !== array())
   {
      $torn[] = $cut . ': ' . strlen((string)file_get_contents($path)) . ' bytes, left: ' . json_encode(leftovers($path));
   }
}
check('a rewrite that broke off inside its write over the file is finished from its copy by the next post', $torn === array(), implode(' | ', $torn));

echo "DONE\n";
exit($failed === 0 ? 0 : 1);
