#!/usr/bin/env node
// Runs the Nu Html Checker over HTML files and prints its error messages.
//   node validate-html.js [--warnings] FOLDER [FILE...]
// Without files, every .html and .htm file below FOLDER is checked. With
// --warnings the checker's warnings are printed too (type "warning"). Output,
// one line per message, fields separated by tabs:
//   MESSAGE <type> <file relative to FOLDER> <line> <column> <text>
// The exit code is 0 when the checker ran (whatever it found), else 1.
// The shared checker service of a test run (see suite-services.js) checks
// the files when there is one; else one run of the checker checks them all.
'use strict';

const fs = require('fs');
const path = require('path');
const http = require('http');
const { spawnSync } = require('child_process');
const shared = require('./shared-checkers.js');
const { exitWhenWritten } = require('./exit-when-written.js');

const repository = path.resolve(__dirname, '..', '..');
const jar = path.join(repository, 'node_modules', 'vnu-jar', 'build', 'dist', 'vnu.jar');

function clean(text)
{
   return String(text).replace(/[\t\r\n]+/g, ' ');
}

function htmlFiles(folder)
{
   let found = [];
   for (const entry of fs.readdirSync(folder, { withFileTypes: true }))
   {
      const full = path.join(folder, entry.name);
      if (entry.isDirectory())
         found = found.concat(htmlFiles(full));
      else if (/\.html?$/i.test(entry.name))
         found.push(full);
   }
   return found.sort();
}

let args = process.argv.slice(2);
const warnings = args[0] === '--warnings';
if (warnings)
   args = args.slice(1);
const folder = path.resolve(args[0] || '.');
let files = args.slice(1).map((file) => path.resolve(folder, file));
if (files.length === 0)
   files = htmlFiles(folder);
if (files.length === 0)
   process.exit(0);
if (!fs.existsSync(jar))
{
   console.error('validate-html: ' + jar + ' is missing; run "npm ci"');
   process.exit(1);
}

// One run of the checker over every file; its report, or null (the reason
// printed).
function checkAlone()
{
   // A checker run for one set of files gains little from the optimising
   // compiler, which costs more than the checking; the deep grammar
   // evaluation needs a larger stack than the quick compiler's default.
   const run = spawnSync('java', ['-Xss16m', '-XX:TieredStopAtLevel=1', '-XX:+UseSerialGC', '-jar', jar,
      ...(warnings ? [] : ['--errors-only']), '--format', 'json', ...files],
      { encoding: 'utf8', maxBuffer: 64 * 1024 * 1024 });
   if (run.error)
   {
      console.error('validate-html: cannot run java: ' + run.error.message);
      return null;
   }
   try
   {
      return JSON.parse(run.stderr || run.stdout);
   }
   catch (e)
   {
      console.error('validate-html: unreadable checker output: ' + clean(run.stderr).substring(0, 500));
      return null;
   }
}

// One file checked by the shared checker service; its messages with the
// file's path. Rejects when the
// service cannot check it.
function checkByService(port, file)
{
   return new Promise((resolve, reject) =>
   {
      const body = fs.readFileSync(file);
      const request = http.request({ host: '127.0.0.1', port: port, method: 'POST',
         path: '/?out=json' + (warnings ? '' : '&level=error'),
         headers: { 'Content-Type': 'text/html; charset=utf-8', 'Content-Length': body.length,
            'User-Agent': 'validate-html' } }, (response) =>
      {
         const chunks = [];
         response.on('data', (chunk) => chunks.push(chunk));
         response.on('end', () =>
         {
            try
            {
               if (response.statusCode !== 200)
                  throw new Error('status ' + response.statusCode);
               const messages = JSON.parse(Buffer.concat(chunks).toString('utf8')).messages;
               if (!Array.isArray(messages))
                  throw new Error('no messages');
               // A document the service would not read (too large, cut
               // short) is checked by the checker alone.
               if (messages.some((message) => message.type === 'non-document-error'))
                  throw new Error('not checked');
               resolve(messages.map((message) => ({ ...message, file: file })));
            }
            catch (e)
            {
               reject(e);
            }
         });
         response.on('error', reject);
      });
      request.on('error', reject);
      // A service that stopped answering: the checker alone takes over.
      request.setTimeout(300000, () => request.destroy(new Error('no answer')));
      request.end(body);
   });
}

async function checkAllByService(port)
{
   const results = new Array(files.length);
   let next = 0;
   const worker = async () =>
   {
      while (next < files.length)
      {
         const index = next++;
         results[index] = await checkByService(port, files[index]);
      }
   };
   await Promise.all([worker(), worker()]);
   return { messages: [].concat(...results) };
}

async function main()
{
   let report = null;
   const port = shared.nuPort();
   if (port)
      report = await checkAllByService(port).catch(() => null);
   if (!report)
      report = checkAlone();
   if (!report)
      process.exit(1);
   print(report);
   exitWhenWritten(0);
}

function print(report)
{
   for (const message of report.messages || [])
   {
      // Plain information (no warning) is not a finding.
      let type = message.type || '';
      if (type === 'info')
      {
         if (message.subType !== 'warning')
            continue;
         type = 'warning';
      }
      let file = message.file || message.url || '';
      if (!message.file && file.startsWith('file:'))
         file = decodeURIComponent(new URL(file).pathname);
      file = path.relative(folder, file);
      console.log(['MESSAGE', clean(type), clean(file), message.lastLine || 0,
         message.firstColumn || 0, clean(message.message || '')].join('\t'));
   }
}

main();
