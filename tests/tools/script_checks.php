<?php
// How the PHP test scripts of this folder report: check() prints
// "OK\tname" or "FAIL\tname\tdetail" and counts the failures in $failed;
// every PHP notice, warning or deprecation since the last check fails the
// next one.
error_reporting(E_ALL);
ini_set('display_errors', '1');
$GLOBALS['notices'] = array();
set_error_handler(function ($number, $text, $file, $line) {
   if (!(error_reporting() & $number))
   {
      return false;
   }
   $GLOBALS['notices'][] = "$number $text at $file:$line";
   return true;
});
$failed = 0;
function check($name, $ok, $detail = '')
{
   global $failed;
   if (count($GLOBALS['notices']) > 0)
   {
      $ok = false;
      $detail = 'PHP notices: ' . implode(' | ', $GLOBALS['notices']) . ' ' . $detail;
      $GLOBALS['notices'] = array();
   }
   if (!$ok)
   {
      $failed++;
   }
   $GLOBALS['limits']['after'] = $name;
   echo ($ok ? "OK\t" . $name : "FAIL\t" . $name . "\t" . str_replace("\n", ' | ', substr($detail, 0, 2000))) . "\n";
}

// The time limits of a script: the whole of it (limitScript) and each wait
// for a child it started (childOutput, childEnded). Past either, the check
// of that name fails, saying what the script waited for, every process the
// script started is ended (a child that inherited the script's output
// would otherwise keep its reader waiting too) and the script exits, so that
// a child that never ends fails the run instead of holding it.
$GLOBALS['limits'] = array('end' => null, 'what' => '', 'after' => '');
function endChildren($pid)
{
   foreach ((array)glob('/proc/[0-9]*/stat') as $stat)
   {
      $text = (string)@file_get_contents($stat);
      $fields = explode(' ', (string)substr($text, (int)strrpos($text, ')') + 2));
      if (isset($fields[1]) && (int)$fields[1] === $pid)
      {
         $child = (int)basename(dirname($stat));
         endChildren($child);
         posix_kill($child, SIGKILL);
      }
   }
}
function pastLimit($name, $detail)
{
   global $failed;
   $failed++;
   echo "FAIL\t" . $name . "\t" . str_replace("\n", ' | ', substr($detail, 0, 2000)) . "\n";
   endChildren(getmypid());
   exit(1);
}
function limitScript($seconds)
{
   $GLOBALS['limits']['end'] = microtime(true) + $seconds;
   $GLOBALS['limits']['seconds'] = $seconds;
   pcntl_async_signals(true);
   pcntl_signal(SIGALRM, function () {
      $limits = $GLOBALS['limits'];
      pastLimit('the script ends within ' . $limits['seconds'] . ' seconds', ($limits['what'] !== '' ? 'it was waiting for ' . $limits['what']
         : 'it was in its own steps, none of its children\'s') . ', after the check "' . $limits['after'] . '"');
   });
   pcntl_alarm($seconds);
}
// Reads what the child process writes to pipe until it closes it, within
// seconds (and the script's limit); what: what the child does, for the
// failure's text.
function childOutput($process, $pipe, $what, $seconds = 150)
{
   $GLOBALS['limits']['what'] = $what;
   $end = microtime(true) + $seconds;
   $text = '';
   stream_set_blocking($pipe, false);
   while (!feof($pipe))
   {
      if (microtime(true) >= $end)
      {
         pastLimit('a child ends within ' . $seconds . ' seconds', 'it did not: ' . $what . '; it wrote ' . substr($text, -300));
      }
      $read = array($pipe);
      $none = null;
      if (@stream_select($read, $none, $none, 0, 200000) > 0)
      {
         $text .= (string)fread($pipe, 65536);
      }
   }
   $GLOBALS['limits']['what'] = '';
   return $text;
}
// Waits until the child process has ended, within seconds (and the script's
// limit), then closes it: its exit status. what: as for childOutput.
function childEnded($process, $what, $seconds = 150)
{
   $GLOBALS['limits']['what'] = $what;
   $end = microtime(true) + $seconds;
   for (;;)
   {
      $status = proc_get_status($process);
      if (!$status['running'])
      {
         proc_close($process);
         $GLOBALS['limits']['what'] = '';
         return $status['exitcode'];
      }
      if (microtime(true) >= $end)
      {
         pastLimit('a child ends within ' . $seconds . ' seconds', 'it did not: ' . $what);
      }
      usleep(20000);
   }
}
