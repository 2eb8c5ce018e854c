#!/usr/bin/env node
// Drives the site search of a published site in headless Chromium as a
// visitor would.
//   node drive-search.js FOLDER PAGE STEP...
// The folder is served on 127.0.0.1 (a port the system picks); PAGE may
// carry a query ("results.html?q=word"). Steps run in order in one tab:
//   fill:<css selector>=<text>   replaces the field's text (no key events)
//   type:<css selector>=<text>   types the text key by key into the field
//   focus:<css selector>         moves the focus to the element
//   press:<key>                  presses a key where the focus is
//   click:<selector>             clicks the element (a playwright selector)
//   goto:<path and query>        loads another page of the folder
//   wait:<milliseconds>
//   until:<expression>           waits until the expression is true in the
//                                tab (across a navigation), 15 s at most
//   eval:<expression>            prints its value in the tab as EVAL <json>
//   popup:<expression>           prints its value in the window the page
//                                opened last as EVAL <json> ("null" when none)
//   shot:<file>                  saves the window as drawn to a PNG file
// Output, one line each, fields separated by tabs:
//   EVAL <json>
//   DIALOG <message of an alert>
//   REQUEST <path and query of a page asked for that is no file>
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
   '.png': 'image/png', '.gif': 'image/gif', '.jpg': 'image/jpeg'
};

function clean(text)
{
   return String(text).replace(/[\t\r\n]+/g, ' ');
}

function serve(root, lines)
{
   const server = http.createServer((request, response) =>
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
      if (file)
      {
         response.writeHead(200, { 'Content-Type': types[path.extname(file).toLowerCase()] || 'application/octet-stream' });
         fs.createReadStream(file).pipe(response);
         return;
      }
      if (request.url === '/favicon.ico')
      {
         response.writeHead(204);
         response.end();
         return;
      }
      lines.push('REQUEST\t' + clean(request.url));
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
   });
   return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function main()
{
   const args = process.argv.slice(2);
   if (args.length < 2)
   {
      console.error('usage: drive-search.js FOLDER PAGE STEP...');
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
      const watch = (page) =>
      {
         page.on('console', (message) =>
         {
            if (message.type() === 'error')
               lines.push('CONSOLE\t' + clean(message.text()));
         });
         page.on('pageerror', (error) => lines.push('PAGEERROR\t' + clean(error.message)));
         page.on('dialog', (dialog) =>
         {
            lines.push('DIALOG\t' + clean(dialog.message()));
            dialog.accept().catch(() => {});
         });
      };
      const tab = await context.newPage();
      watch(tab);
      let popup = null;
      context.on('page', (page) =>
      {
         if (page !== tab)
         {
            popup = page;
            watch(page);
         }
      });
      await tab.goto(base + args[1], { waitUntil: 'load', timeout: 30000 });
      await tab.waitForTimeout(150);
      for (const step of args.slice(2))
      {
         const colon = step.indexOf(':');
         const kind = colon < 0 ? step : step.slice(0, colon);
         const rest = colon < 0 ? '' : step.slice(colon + 1);
         const equals = rest.indexOf('=');
         try
         {
            if (kind === 'fill')
               await tab.fill(rest.slice(0, equals), rest.slice(equals + 1));
            else if (kind === 'type')
            {
               await tab.fill(rest.slice(0, equals), '');
               await tab.type(rest.slice(0, equals), rest.slice(equals + 1), { delay: 20 });
            }
            else if (kind === 'focus')
               await tab.focus(rest);
            else if (kind === 'press')
               await tab.keyboard.press(rest);
            else if (kind === 'click')
               await tab.click(rest, { timeout: 5000 });
            else if (kind === 'goto')
            {
               await tab.goto(base + rest, { waitUntil: 'load', timeout: 30000 });
               await tab.waitForTimeout(150);
            }
            else if (kind === 'wait')
               await tab.waitForTimeout(Number(rest));
            else if (kind === 'until')
            {
               // Polled here rather than in the page: a page that navigates
               // meanwhile takes an in-page wait with it.
               const end = Date.now() + 15000;
               let met = false;
               while (!met)
               {
                  try
                  {
                     met = Boolean(await tab.evaluate(rest));
                  }
                  catch (error)
                  {
                     met = false;
                  }
                  if (!met)
                  {
                     if (Date.now() > end)
                        throw new Error('still false after 15 s');
                     await tab.waitForTimeout(50);
                  }
               }
            }
            else if (kind === 'eval')
               lines.push('EVAL\t' + clean(JSON.stringify(await tab.evaluate(rest))));
            else if (kind === 'popup')
            {
               const value = popup && !popup.isClosed() ? await popup.evaluate(rest) : null;
               lines.push('EVAL\t' + clean(JSON.stringify(value)));
            }
            else if (kind === 'shot')
               await tab.screenshot({ path: rest });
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
      lines.push('STEPERROR\tload\t' + clean(error.message));
   }
   await browser.close();
   server.close();
   process.stdout.write(lines.join('\n') + (lines.length ? '\n' : ''));
   exitWhenWritten(ok ? 0 : 1);
}

main();
