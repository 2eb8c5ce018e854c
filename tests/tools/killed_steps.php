<?php
// What real workers leave behind when they are stopped part-way: a piece of
// PHP run once under strace to find its steps (every call of calls, those
// that make, write, flush, rename or remove a file, one after the other,
// from the moment it removes the marker folder before the code), then run
// again killed at each step in turn with strace's injection.

// Runs the script that prelude (PHP after "<?php", setting things up) and
// code make, killed at each of its steps; php_options go to PHP, work is
// the folder for the script and its trace; prepare sets the files up before
// each run, checked tells what went wrong after it ('' for nothing). The
// number of steps, and what went wrong.
function killed_at_each_step_of($prelude, $code, $php_options, $calls, $work, $prepare, $checked)
{
   $marker = $work . '/kill-marker';
   $script = $work . '/killed-step.php';
   file_put_contents($script, '<?php ' . $prelude . ' @rmdir(' . var_export($marker, true) . '); ' . $code);
   $run = function ($options) use ($script, $php_options) {
      exec('strace -qq ' . $options . ' ' . escapeshellarg(PHP_BINARY) . ' -n ' . $php_options . ' ' . escapeshellarg($script) . ' 2>&1', $output, $status);
      return $status;
   };
   $prepare();
   $log = $work . '/killed-steps.strace';
   if ($run('-o ' . escapeshellarg($log) . ' -e trace=' . $calls . ',rmdir') !== 0)
   {
      return array(0, array('the code did not run under strace (is strace installed?)'));
   }
   $seen = array();
   $steps = array();
   $begun = false;
   foreach (file($log) as $line)
   {
      if (preg_match('/^([a-z0-9_]+)\(/', $line, $call) !== 1)
      {
         continue;
      }
      $begun = $begun || ($call[1] === 'rmdir' && strpos($line, 'kill-marker') !== false);
      $seen[$call[1]] = isset($seen[$call[1]]) ? $seen[$call[1]] + 1 : 1;
      if ($begun && $call[1] !== 'rmdir')
      {
         $steps[] = array($call[1], $seen[$call[1]], trim(substr($line, 0, 90)));
      }
   }
   $wrong = array();
   foreach ($steps as $step)
   {
      // strace ends with the status of the program it ran: killed, 128 + 9.
      // A run may make a call fewer than the traced one did (a clock read
      // on a loaded machine, a notice not written): the step is tried
      // again, and counts as not reached only when no try reaches it.
      for ($try = 0; $try < 3; ++$try)
      {
         $prepare();
         $status = $run('-o /dev/null -e trace=' . $step[0] . ' -e inject=' . $step[0] . ':signal=KILL:when=' . $step[1]);
         clearstatcache();
         if ($status === 137)
         {
            break;
         }
      }
      $problem = $status === 137 ? $checked($step[2]) : $step[2] . ': not killed there (' . $status . ')';
      if ($problem !== '')
      {
         $wrong[] = $problem;
      }
   }
   return array(count($steps), $wrong);
}
