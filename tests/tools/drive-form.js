#!/usr/bin/env node
// Drives a published form in headless Chromium as a visitor would and
// reports what reached the server.
//   node drive-form.js FOLDER PAGE STEP...
// The folder is served on 127.0.0.1 (a port the system picks); every request
// for a path that is not a file of the folder (a form's action) is answered
// with an empty page and reported. Steps run in order in one tab:
//   fill:<css selector>=<text>     types the text into the field (replacing it)
//   check:<css selector>           ticks a check box
//   focus:<css selector>, blur:<css selector>   moves the focus to or off a field
//   submit:<css selector>          clicks the element (a submit button) or, for
//                                  a form, asks it to submit as a button would
//   reload                         loads the page again
//   hover:<css selector>           moves the pointer over the element
//   click:<selector>               clicks the element with the pointer (a
//                                  playwright selector: CSS, ">> nth=N", ...)
//   mouse:<x>,<y>                  moves the pointer to a point of the window
//   window:<width>,<height>        resizes the window (the page's layouts follow)
//   down, up                       presses or releases the left button where
//                                  the pointer is (a drag between mouse steps)
//   press:<key>                    presses a key (Tab, Enter, ...) where the focus is
//   wait:<milliseconds>
//   idle                           waits until the page's jQuery animations have
//                                  ended (at most 15 s), however busy the machine
//   until:<expression>             waits until the expression is true (at most 15 s)
//   eval:<expression>              prints its value as EVAL <json>
//   shot:<css selector>=<file>     saves the element as drawn to a PNG file
//                                  ("page" for the whole window)
// Output, one line each, fields separated by tabs:
//   SUBMITTED <method> <path and query> <body>
//   CHECKED <value>                (a request of the AJAX check at /check)
//   EVAL <json>
//   CONSOLE <text of a console error>
//   PAGEERROR <text of an uncaught script error>
//   STEPERROR <step> <message>
// The exit code is 0 when the page was loaded and every step ran, else 1.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const { openBrowser } = require('./browser.js');
const { exitWhenWritten } = require('./exit-when-written.js');

const types = {
   '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'application/javascript',
   '.png': 'image/png', '.gif': 'image/gif', '.jpg': 'image/jpeg', '.json': 'application/json'
};

function clean(text)
{
   return String(text).replace(/[\t\r\n]+/g, ' ');
}

function serve(root, lines)
{
   const server = http.createServer((request, response) =>
   {
      let body = '';
      request.on('data', (chunk) => { body += chunk; });
      request.on('end', () =>
      {
         const address = new URL(request.url, 'http://127.0.0.1');
         let file = null;
         try
         {
            const candidate = path.resolve(root, '.' + decodeURIComponent(address.pathname));
            if (candidate.startsWith(root + path.sep) && fs.existsSync(candidate) && fs.statSync(candidate).isFile())
               file = candidate;
         }
         catch (e)
         {
            file = null;
         }
         // A JSON file answers its queries too, as a search address would.
         if (file && request.method === 'GET' && (!address.search || file.endsWith('.json')))
         {
            response.writeHead(200, { 'Content-Type': types[path.extname(file).toLowerCase()] || 'application/octet-stream' });
            fs.createReadStream(file).pipe(response);
            return;
         }
         // The AJAX check of the validation script: "ok" is accepted, any
         // other value refused with a message of the server's own.
         if (address.pathname === '/check')
         {
            const value = address.searchParams.get('value') || '';
            lines.push('CHECKED\t' + clean(value));
            response.writeHead(200, { 'Content-Type': 'text/plain; charset=utf-8' });
            response.end(value === 'ok' ? 'true' : JSON.stringify({ valid: false, message: '<b>' + value + '</b> is taken' }));
            return;
         }
         if (request.url === '/favicon.ico')
         {
            response.writeHead(204);
            response.end();
            return;
         }
         lines.push(['SUBMITTED', request.method, clean(request.url), clean(body)].join('\t'));
         response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
         response.end('<!doctype html><title>received</title><p>received</p>');
      });
   });
   return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function main()
{
   const args = process.argv.slice(2);
   if (args.length < 2)
   {
      console.error('usage: drive-form.js FOLDER PAGE STEP...');
      process.exit(2);
   }
   const root = path.resolve(args[0]);
   const lines = [];
   const server = await serve(root, lines);
   const base = 'http://127.0.0.1:' + server.address().port + '/';
   const browser = await openBrowser();
   let ok = true;
   try
   {
      const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
      const tab = await context.newPage();
      tab.on('console', (message) =>
      {
         if (message.type() === 'error')
            lines.push('CONSOLE\t' + clean(message.text()));
      });
      tab.on('pageerror', (error) => lines.push('PAGEERROR\t' + clean(error.message)));
      // Alerts of classic validation are answered as a visitor would.
      tab.on('dialog', (dialog) => dialog.accept());
      const url = base + args[1];
      await tab.goto(url, { waitUntil: 'load', timeout: 30000 });
      await tab.waitForTimeout(100);
      for (const step of args.slice(2))
      {
         const colon = step.indexOf(':');
         const kind = colon < 0 ? step : step.slice(0, colon);
         const rest = colon < 0 ? '' : step.slice(colon + 1);
         try
         {
            if (kind === 'fill')
            {
               const at = rest.indexOf('=');
               await tab.fill(rest.slice(0, at), rest.slice(at + 1));
            }
            else if (kind === 'check')
               await tab.check(rest);
            else if (kind === 'focus')
               await tab.focus(rest);
            else if (kind === 'blur')
               await tab.evaluate((selector) => document.querySelector(selector).blur(), rest);
            else if (kind === 'submit')
            {
               await tab.evaluate((selector) =>
               {
                  const element = document.querySelector(selector);
                  if (element.tagName === 'FORM')
                     element.requestSubmit();
                  else
                     element.click();
               }, rest);
               await tab.waitForTimeout(500);
            }
            else if (kind === 'reload')
            {
               await tab.goto(url, { waitUntil: 'load', timeout: 30000 });
               await tab.waitForTimeout(100);
            }
            else if (kind === 'hover')
               await tab.hover(rest);
            else if (kind === 'click')
               await tab.click(rest, { timeout: 5000 });
            else if (kind === 'mouse')
            {
               const [x, y] = rest.split(',').map(Number);
               await tab.mouse.move(x, y);
            }
            else if (kind === 'window')
            {
               const [width, height] = rest.split(',').map(Number);
               await tab.setViewportSize({ width, height });
            }
            else if (step === 'down')
               await tab.mouse.down();
            else if (step === 'up')
               await tab.mouse.up();
            else if (kind === 'press')
               await tab.keyboard.press(rest);
            else if (kind === 'wait')
               await tab.waitForTimeout(Number(rest));
            else if (step === 'idle')
               await tab.waitForFunction(() => !window.jQuery || !window.jQuery.timers.length, null,
                  { timeout: 15000, polling: 20 });
            else if (kind === 'until')
               await tab.waitForFunction(rest, null, { timeout: 15000, polling: 20 });
            else if (kind === 'eval')
               lines.push('EVAL\t' + clean(JSON.stringify(await tab.evaluate(rest))));
            else if (kind === 'shot')
            {
               const at = rest.indexOf('=');
               if (rest.slice(0, at) === 'page')
                  await tab.screenshot({ path: rest.slice(at + 1) });
               else
                  await tab.locator(rest.slice(0, at)).first().screenshot({ path: rest.slice(at + 1) });
            }
            else
               throw new Error('unknown step');
         }
         catch (error)
         {
            ok = false;
            lines.push('STEPERROR\t' + clean(step) + '\t' + clean(error.message));
         }
      }
   }
   catch (error)
   {
      ok = false;
      lines.push('PAGEERROR\t' + clean(error.message));
   }
   finally
   {
      await browser.close();
      server.close();
   }
   process.stdout.write(lines.join('\n') + '\n');
   exitWhenWritten(ok ? 0 : 1);
}

main().catch((error) =>
{
   console.error(String(error && error.stack || error));
   exitWhenWritten(1);
});
