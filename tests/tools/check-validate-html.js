#!/usr/bin/env node
// The shared Nu Html Checker service of a test run reports exactly what the
// checker run alone reports: validate-html.js over the pages of
// tests/fixtures/html-checker (pages with known faults, a page in another
// encoding, one with a byte order mark, a clean one), both ways, errors only
// and with warnings. Run by the suite beside the shared service.
'use strict';

const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');
const shared = require('./shared-checkers.js');
const { exitWhenWritten } = require('./exit-when-written.js');

const pages = path.resolve(__dirname, '..', 'fixtures', 'html-checker');
const script = path.join(__dirname, 'validate-html.js');

function validate(withService, warnings)
{
   const env = { ...process.env };
   if (!withService)
      delete env.BRISEL_SUITE_SERVICES;
   const run = spawnSync(process.execPath, [script, ...(warnings ? ['--warnings'] : []), pages],
      { encoding: 'utf8', env: env, maxBuffer: 16 * 1024 * 1024 });
   if (run.status !== 0)
   {
      console.log('validate-html failed: ' + run.stdout + run.stderr);
      process.exit(1);
   }
   return run.stdout.split('\n').filter((line) => line.startsWith('MESSAGE\t')).sort();
}

if (!shared.nuPort())
{
   console.log('no shared checker service (BRISEL_SUITE_SERVICES=' + (process.env.BRISEL_SUITE_SERVICES || '') + ')');
   process.exit(1);
}
let failed = false;
for (const warnings of [false, true])
{
   const alone = validate(false, warnings);
   const service = validate(true, warnings);
   const what = warnings ? 'with warnings' : 'errors only';
   // Every faulty page has its errors; the clean page none.
   for (const page of fs.readdirSync(pages).filter((name) => name.endsWith('.html')))
   {
      const errors = alone.filter((line) => line.split('\t')[1] === 'error' && line.split('\t')[2] === page);
      if ((page === 'clean.html') !== (errors.length === 0))
      {
         console.log(what + ': ' + page + ' has ' + errors.length + ' errors');
         failed = true;
      }
   }
   const onlyAlone = alone.filter((line) => !service.includes(line));
   const onlyService = service.filter((line) => !alone.includes(line));
   if (alone.length !== service.length || onlyAlone.length || onlyService.length)
   {
      failed = true;
      console.log(what + ': the checker alone and the service differ');
      for (const line of onlyAlone)
         console.log('  alone only:   ' + line);
      for (const line of onlyService)
         console.log('  service only: ' + line);
   }
   else
      console.log(what + ': ' + alone.length + ' messages, the same both ways');
}
exitWhenWritten(failed ? 1 : 0);
