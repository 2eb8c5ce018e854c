#!/usr/bin/env node
// Loads a page of a generated site in headless Chromium with the page's
// clock held (playwright's page.clock), so that its timers fire only as the
// steps move the time on, and tells after each step what an expression of
// the page gives.
//   node run-timers.js FOLDER PAGE SETUP STEP...
// SETUP is script run in the page once it is loaded (before any time
// passes); each STEP is "MILLISECONDS:EXPRESSION": the clock moves on by
// that many milliseconds, then the expression is evaluated.
// Output, one line per step: "STEP<tab>milliseconds<tab>JSON of the value",
// and "PAGEERROR<tab>text" and "CONSOLEERROR<tab>text" for every error.
// The exit code is 0 when the page was loaded and every step ran, else 1.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const { openBrowser } = require('./browser.js');
const heldClock = require('./held-clock.js');
const { exitWhenWritten } = require('./exit-when-written.js');

function clean(text)
{
   return String(text).replace(/[\t\r\n]+/g, ' ');
}

function serve(root)
{
   const server = http.createServer((request, response) =>
   {
      let file = null;
      try
      {
         const relative = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
         const candidate = path.resolve(root, '.' + relative);
         if (candidate.startsWith(root + path.sep))
            file = candidate;
      }
      catch (e)
      {
         file = null;
      }
      // The browser asks for a site icon on its own; a site without one is
      // not at fault, so that request gets an empty answer.
      if (request.url === '/favicon.ico' && (!file || !fs.existsSync(file)))
      {
         response.writeHead(204);
         response.end();
         return;
      }
      if (!file || !fs.existsSync(file) || !fs.statSync(file).isFile())
      {
         response.writeHead(404, { 'Content-Type': 'text/plain' });
         response.end('not found');
         return;
      }
      const type = /\.html?$/i.test(file) ? 'text/html; charset=utf-8'
                   : /\.js$/i.test(file) ? 'application/javascript'
                   : /\.css$/i.test(file) ? 'text/css' : 'application/octet-stream';
      response.writeHead(200, { 'Content-Type': type });
      fs.createReadStream(file).pipe(response);
   });
   return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function main()
{
   const [folder, start, setup, ...steps] = process.argv.slice(2);
   if (!folder || !start || setup === undefined)
   {
      console.error('usage: run-timers.js FOLDER PAGE SETUP STEP...');
      process.exit(2);
   }
   const root = path.resolve(folder);
   const server = await serve(root);
   const address = 'http://127.0.0.1:' + server.address().port + '/' + start.split('/').map(encodeURIComponent).join('/');
   const browser = await openBrowser();
   let ok = true;
   try
   {
      const context = await browser.newContext();
      const tab = await context.newPage();
      tab.on('pageerror', (error) => process.stdout.write('PAGEERROR\t' + clean(error.message) + '\n'));
      tab.on('console', (message) =>
      {
         if (message.type() === 'error')
            process.stdout.write('CONSOLEERROR\t' + clean(message.text()) + '\n');
      });
      // Installed, the clock still runs with the wall clock until paused;
      // held from before the page loads, the page's timers fire only as the
      // steps move it on, however slowly a loaded machine runs the page.
      await heldClock.hold(tab);
      await tab.goto(address, { waitUntil: 'load', timeout: 30000 });
      await heldClock.quicken(tab);
      await tab.evaluate(setup);
      for (const step of steps)
      {
         const colon = step.indexOf(':');
         const milliseconds = Number(step.substring(0, colon));
         await tab.clock.runFor(milliseconds);
         const value = await tab.evaluate(step.substring(colon + 1));
         process.stdout.write(['STEP', milliseconds, JSON.stringify(value)].join('\t') + '\n');
      }
   }
   catch (error)
   {
      ok = false;
      process.stdout.write('FAILED\t' + clean(error && error.message || error) + '\n');
   }
   finally
   {
      await browser.close();
      server.close();
   }
   exitWhenWritten(ok ? 0 : 1);
}

main();
