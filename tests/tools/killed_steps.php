<?php
// What real workers leave behind when they are stopped part-way: a piece of
// PHP run once under strace to find its steps (every call of calls, those
// that make, write, flush, rename or remove a file, one after the other,
// from the moment it removes the marker folder before the code), then run
// again killed at each step in turn with strace's injection.

// The calls of a trace from the one that removes the marker folder on (not
// that one): each as its name, its number among the calls of that name
// from the program's start (strace's count for an injection) and its line.
function killed_steps_after_marker($log)
{
   $seen = array();
   $steps = array();
   $begun = false;
   foreach ((array)@file($log) as $line)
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
   return $steps;
}

// Runs the script that prelude (PHP after "<?php", setting things up) and
// code make, killed at each of its steps; php_options go to PHP, work is
// the folder for the script and its trace; prepare sets the files up before
// each run, checked tells what went wrong after it ('' for nothing). The
// number of steps, and what went wrong.
//
// strace counts the calls of a name from the program's start, so each run
// must make the same calls before the marker as the traced one: PHP's sweep
// of old sessions, which a session's start makes once in a hundred (one
// more open, of the session folder), is off. Each killed run is traced too,
// and counts only where it died at its step, as the step's place after the
// marker and its call: a run that died elsewhere tested another step.
function killed_at_each_step_of($prelude, $code, $php_options, $calls, $work, $prepare, $checked)
{
   $marker = $work . '/kill-marker';
   $script = $work . '/killed-step.php';
   file_put_contents($script, '<?php ' . $prelude . ' @rmdir(' . var_export($marker, true) . '); ' . $code);
   $run = function ($options) use ($script, $php_options) {
      exec('strace -qq ' . $options . ' ' . escapeshellarg(PHP_BINARY) . ' -n -d session.gc_probability=0 ' . $php_options . ' '
         . escapeshellarg($script) . ' 2>&1', $output, $status);
      return $status;
   };
   $prepare();
   $log = $work . '/killed-steps.strace';
   if ($run('-o ' . escapeshellarg($log) . ' -e trace=' . $calls . ',rmdir') !== 0)
   {
      return array(0, array('the code did not run under strace (is strace installed?)'));
   }
   $steps = killed_steps_after_marker($log);
   $killed_log = $work . '/killed-step.strace';
   $wrong = array();
   foreach ($steps as $place => $step)
   {
      // strace ends with the status of the program it ran: killed, 128 + 9.
      // A run that makes a call fewer or more than the traced one did (a
      // notice not written) is tried again, and the step counts as not
      // reached only when no try reaches it.
      for ($try = 0; $try < 3; ++$try)
      {
         $prepare();
         @unlink($killed_log);
         $status = $run('-o ' . escapeshellarg($killed_log) . ' -e trace=' . $calls . ',rmdir -e inject=' . $step[0]
            . ':signal=KILL:when=' . $step[1]);
         clearstatcache();
         $ran = killed_steps_after_marker($killed_log);
         $died = end($ran);
         $landed = $status === 137 && count($ran) === $place + 1 && $died[0] === $step[0] && $died[1] === $step[1];
         if ($landed)
         {
            break;
         }
      }
      if ($landed)
      {
         $problem = $checked($step[2]);
      }
      else if ($status !== 137)
      {
         $problem = $step[2] . ': not killed there (' . $status . ')';
      }
      else
      {
         $problem = $step[2] . ': killed at ' . ($died === false ? 'a call before the code' : 'step ' . count($ran) . ', ' . $died[2])
            . ', not at step ' . ($place + 1);
      }
      if ($problem !== '')
      {
         $wrong[] = $problem;
      }
   }
   return array(count($steps), $wrong);
}
