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
   echo ($ok ? "OK\t" . $name : "FAIL\t" . $name . "\t" . str_replace("\n", ' | ', substr($detail, 0, 2000))) . "\n";
}
