#!/usr/bin/env node
// Loads a page of a generated site in headless Chromium with touch input and
// the page's clock held (playwright's page.clock, paused), so that its
// timers and animations run only as the steps move the time on, and tells
// after each step what an expression of the page gives.
//   node drive-carousel.js FOLDER PAGE SETUP STEP...
// SETUP is script run in the page once it is loaded (before any time
// passes); each STEP is one of
//   MILLISECONDS:EXPRESSION    the clock moves on by that many milliseconds,
//                              then the expression is evaluated
//   press:<css selector>=<key> focuses the element and presses the key
//   click:<css selector>       clicks the element as a visitor would
//   submit:<css selector>      clicks the element from the page's script (its
//                              click(), as drive-form.js's submit step does)
//   shot:<css selector>=<file> saves the element as drawn to a PNG file
//                              ("page" for the whole window)
//   load:<page>                loads another page of the folder in a tab of
//                              its own (a fresh context, the clock held again
//                              at its start) and runs SETUP there; the steps
//                              after it act on that page
// Several pages driven in one run share the browser and its start.
// Output, one line per step: "STEP<tab>milliseconds<tab>JSON of the value"
// (0 and the step for the other kinds), and "PAGEERROR<tab>text",
// "CONSOLEERROR<tab>text" and "FAILEDREQUEST<tab>url" for every error.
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
      // The browser asks for the site's icon on its own; a site need not have one.
      if (request.url === '/favicon.ico')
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
                   : /\.css$/i.test(file) ? 'text/css' : /\.png$/i.test(file) ? 'image/png'
                   : 'application/octet-stream';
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
      console.error('usage: drive-carousel.js FOLDER PAGE SETUP STEP...');
      process.exit(2);
   }
   const root = path.resolve(folder);
   const server = await serve(root);
   const base = 'http://127.0.0.1:' + server.address().port + '/';
   const browser = await openBrowser();
   let ok = true;
   let context = null;
   let tab = null;
   // A fresh context and tab for the page, its clock held at 1000 ms.
   async function open(page)
   {
      if (context)
         await context.close();
      context = await browser.newContext({ hasTouch: true, viewport: { width: 1000, height: 700 } });
      tab = await context.newPage();
      tab.on('requestfailed', (request) => process.stdout.write('FAILEDREQUEST\t' + clean(request.url()) + '\n'));
      tab.on('response', (response) =>
      {
         if (response.status() >= 400)
            process.stdout.write('FAILEDREQUEST\t' + clean(response.url()) + '\n');
      });
      tab.on('pageerror', (error) => process.stdout.write('PAGEERROR\t' + clean(error.message) + '\n'));
      tab.on('console', (message) =>
      {
         if (message.type() === 'error')
            process.stdout.write('CONSOLEERROR\t' + clean(message.text() + ' ' + ((message.location() && message.location().url) || '')) + '\n');
      });
      await heldClock.hold(tab);
      await tab.goto(base + page.split('/').map(encodeURIComponent).join('/'), { waitUntil: 'load', timeout: 30000 });
      await heldClock.quicken(tab);
      await tab.evaluate(setup);
   }
   try
   {
      await open(start);
      for (const step of steps)
      {
         const colon = step.indexOf(':');
         const kind = step.substring(0, colon);
         if (kind === 'load')
         {
            await open(step.substring(colon + 1));
            process.stdout.write(['STEP', 0, JSON.stringify(step)].join('\t') + '\n');
            continue;
         }
         if (kind === 'press' || kind === 'click' || kind === 'shot' || kind === 'submit')
         {
            const rest = step.substring(colon + 1);
            const equals = rest.lastIndexOf('=');
            const whole = kind === 'click' || kind === 'submit';
            const selector = whole ? rest : rest.substring(0, equals);
            const value = whole ? '' : rest.substring(equals + 1);
            if (kind === 'press')
            {
               await tab.focus(selector);
               await tab.keyboard.press(value);
            }
            else if (kind === 'click')
               await tab.click(selector);
            else if (kind === 'submit')
               await tab.evaluate((css) => document.querySelector(css).click(), selector);
            else if (selector === 'page')
               await tab.screenshot({ path: value });
            else
               await tab.locator(selector).first().screenshot({ path: value });
            process.stdout.write(['STEP', 0, JSON.stringify(step)].join('\t') + '\n');
            continue;
         }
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
