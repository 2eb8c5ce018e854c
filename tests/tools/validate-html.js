#!/usr/bin/env node
// Runs the Nu Html Checker over HTML files and prints its error messages,
// and its warnings too with --with-warnings.
//   node validate-html.js [--with-warnings] FOLDER [FILE...]
// Without files, every .html and .htm file below FOLDER is checked. Output,
// one line per message, fields separated by tabs:
//   MESSAGE <type> <file relative to FOLDER> <line> <column> <text>
// The exit code is 0 when the checker ran (whatever it found), else 1.
'use strict';

const fs = require('fs');
const path = require('path');
const { spawnSync } = require('child_process');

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

const argv = process.argv.slice(2);
const withWarnings = argv[0] === '--with-warnings';
if (withWarnings)
   argv.shift();
const folder = path.resolve(argv[0] || '.');
let files = argv.slice(1).map((file) => path.resolve(folder, file));
if (files.length === 0)
   files = htmlFiles(folder);
if (files.length === 0)
   process.exit(0);
if (!fs.existsSync(jar))
{
   console.error('validate-html: ' + jar + ' is missing; run "npm ci"');
   process.exit(1);
}

const run = spawnSync('java', ['-jar', jar, ...(withWarnings ? [] : ['--errors-only']), '--format', 'json', ...files],
   { encoding: 'utf8', maxBuffer: 64 * 1024 * 1024 });
if (run.error)
{
   console.error('validate-html: cannot run java: ' + run.error.message);
   process.exit(1);
}
let report;
try
{
   report = JSON.parse(run.stderr || run.stdout);
}
catch (e)
{
   console.error('validate-html: unreadable checker output: ' + clean(run.stderr).substring(0, 500));
   process.exit(1);
}
for (const message of report.messages || [])
{
   // Warnings come as info messages of the sub-type warning; other info
   // messages say nothing about the page.
   const type = message.type === 'info' ? (message.subType === 'warning' ? 'warning' : '') : message.type;
   if (!type)
      continue;
   let file = message.url || '';
   if (file.startsWith('file:'))
      file = decodeURIComponent(new URL(file).pathname);
   file = path.relative(folder, file);
   console.log(['MESSAGE', clean(type || ''), clean(file), message.lastLine || 0,
      message.firstColumn || 0, clean(message.message || '')].join('\t'));
}
process.exit(0);
