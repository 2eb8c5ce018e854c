// How the scripts of this folder end once they have reported: with their
// exit code, after everything they wrote to their standard output and error
// has gone into them. Node hands what a pipe cannot take at once (64 KiB on
// Linux) to the event loop, and process.exit() drops it: a test that reads
// the report through a pipe and is not scheduled in time (a busy machine)
// would get it cut at that size, every line after it missing.
'use strict';

function exitWhenWritten(code)
{
   let pending = 2;
   const done = () =>
   {
      // The callback of a write comes after the writes before it, also when
      // the reader has gone (the error is the reader's business).
      if (--pending === 0)
         process.exit(code);
   };
   process.stdout.write('', done);
   process.stderr.write('', done);
}

module.exports = { exitWhenWritten };
