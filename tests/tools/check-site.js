#!/usr/bin/env node
// Loads pages of a generated site in headless Chromium and reports what a
// visitor's browser would notice.
//   node check-site.js FOLDER [--width=PIXELS] [--shot=FILE] PAGE[|ELEMENT_ID...] ...
// The folder is served on 127.0.0.1 (a port the system picks) for the time
// of the run; every page is loaded in one browser, in a window 1280 pixels
// wide unless a --width argument before the page sets another width. A
// --shot argument saves the next page, once reported, as a PNG picture of
// the whole page (one load for the check and the picture). Output,
// one line each, fields separated by tabs:
//   PAGE <page> <window width>
//   PAGEWIDTH <width of the document> (its scroll width)
//   CONSOLE <text of a console error>
//   PAGEERROR <text of an uncaught script error, or of a dialog the page opened>
//   REQUESTFAILED <address> <reason or HTTP status>
//   BOX <element id> <left> <top> <width> <height>   (document coordinates)
//   NOBOX <element id>
//   IMAGE <address> <natural width> <natural height>   (every img element;
//         a picture the browser could not show has a natural width of 0)
//   SHOT <file>   (the picture a --shot argument asked for, once saved)
// The exit code is 0 when every page was loaded and reported, else 1.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const { openBrowser } = require('./browser.js');
const { exitWhenWritten } = require('./exit-when-written.js');

const types = {
   '.html': 'text/html; charset=utf-8', '.htm': 'text/html; charset=utf-8', '.php': 'text/html; charset=utf-8',
   '.css': 'text/css', '.js': 'application/javascript', '.json': 'application/json',
   '.png': 'image/png', '.gif': 'image/gif', '.jpg': 'image/jpeg', '.jpeg': 'image/jpeg',
   '.svg': 'image/svg+xml', '.ico': 'image/x-icon', '.woff': 'font/woff', '.ttf': 'font/ttf',
   '.eot': 'application/vnd.ms-fontobject', '.xml': 'application/xml', '.txt': 'text/plain'
};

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
         const address = new URL(request.url, 'http://127.0.0.1');
         const relative = decodeURIComponent(address.pathname);
         const candidate = path.resolve(root, '.' + relative);
         // Only files inside the served folder.
         if (candidate === root || candidate.startsWith(root + path.sep))
            file = candidate;
      }
      catch (e)
      {
         file = null;
      }
      if (file && fs.existsSync(file) && fs.statSync(file).isDirectory())
         file = path.join(file, 'index.html');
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
      response.writeHead(200, { 'Content-Type': types[path.extname(file).toLowerCase()] || 'application/octet-stream' });
      fs.createReadStream(file).pipe(response);
   });
   return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Clears what the page kept for its tab and leaves it for an empty one;
// false when the page does not let go within a few seconds.
async function emptied(tab)
{
   const leave = (async () =>
   {
      await tab.evaluate(() =>
      {
         try { sessionStorage.clear(); } catch (error) { /* storage refused: nothing kept */ }
         window.name = '';
      });
      await tab.goto('about:blank', { timeout: 10000 });
      return true;
   })().catch(() => false);
   let timer;
   const late = new Promise((resolve) => { timer = setTimeout(() => resolve(false), 15000); });
   const done = await Promise.race([leave, late]);
   clearTimeout(timer);
   return done;
}

async function main()
{
   const args = process.argv.slice(2);
   if (args.length < 2)
   {
      console.error('usage: check-site.js FOLDER PAGE[|ELEMENT_ID...] ...');
      process.exit(2);
   }
   const root = path.resolve(args[0]);
   const server = await serve(root);
   const base = 'http://127.0.0.1:' + server.address().port + '/';
   const browser = await openBrowser();
   let ok = true;
   try
   {
      const context = await browser.newContext({ viewport: { width: 1280, height: 1024 } });
      let width = 1280;
      let shot = '';
      // One tab loads the pages one after another, as a visitor's does: a
      // new tab for each page cost the browser four times the work of the
      // page itself. Between two pages the tab is emptied (about:blank), so
      // that the requests and messages of one page are never counted as the
      // next one's, and what the page kept for its tab (sessionStorage, the
      // window's name) is cleared, so that each page starts as in a tab of
      // its own. A page that failed gets its tab closed and the next page a
      // new one.
      let tab = null;
      for (const request of args.slice(1))
      {
         const widthArgument = /^--width=(\d+)$/.exec(request);
         if (widthArgument)
         {
            width = Number(widthArgument[1]);
            continue;
         }
         if (request.startsWith('--shot='))
         {
            shot = request.slice('--shot='.length);
            continue;
         }
         const shotFile = shot;
         shot = '';
         const [page, ...ids] = request.split('|');
         const lines = ['PAGE\t' + clean(page) + '\t' + width];
         const refused = new Set();
         if (!tab)
            tab = await context.newPage();
         let loaded = false;
         await tab.setViewportSize({ width: width, height: 1024 });
         tab.on('console', (message) =>
         {
            if (message.type() === 'error')
               lines.push('CONSOLE\t' + clean(message.text()));
         });
         tab.on('pageerror', (error) => lines.push('PAGEERROR\t' + clean(error.message)));
         // A page that opens a dialog of its own (alert, confirm, prompt) runs
         // script that no visitor asked for: reported as a script error.
         tab.on('dialog', (dialog) =>
         {
            lines.push('PAGEERROR\tdialog ' + dialog.type() + ': ' + clean(dialog.message()));
            dialog.dismiss().catch(() => {});
         });
         tab.on('requestfailed', (failed) =>
         {
            // A request the server refused is reported once, with its status.
            if (!refused.has(failed.url()))
               lines.push('REQUESTFAILED\t' + clean(failed.url()) + '\t' + clean(failed.failure() ? failed.failure().errorText : 'failed'));
         });
         tab.on('response', (response) =>
         {
            if (response.status() >= 400)
            {
               refused.add(response.url());
               lines.push('REQUESTFAILED\t' + clean(response.url()) + '\t' + response.status());
            }
         });
         try
         {
            // A page of every kind's hostile texts takes long to load on two
            // busy cores; a page that never loads still fails.
            await tab.goto(base + page.split('/').map(encodeURIComponent).join('/'), { waitUntil: 'load', timeout: 120000 });
            // Document-ready handlers and short timers run before the report.
            await tab.waitForTimeout(100);
            // Web fonts are fetched once the text that uses them is laid out,
            // and the load event does not wait for them: on a busy machine
            // emptying the tab would cut such a fetch short.
            await tab.evaluate(() => document.fonts ? document.fonts.ready.then(() => true) : true);
            const images = await tab.evaluate(() => Array.from(document.images).map((image) =>
               ({ src: image.currentSrc || image.src || image.getAttribute('src') || '',
                  width: image.complete ? image.naturalWidth : 0, height: image.complete ? image.naturalHeight : 0 })));
            for (const image of images)
               lines.push(['IMAGE', clean(image.src), image.width, image.height].join('\t'));
            lines.push('PAGEWIDTH\t' + await tab.evaluate(() => document.documentElement.scrollWidth));
            for (const id of ids)
            {
               const box = await tab.evaluate((elementId) =>
               {
                  const element = document.getElementById(elementId);
                  if (!element)
                     return null;
                  const r = element.getBoundingClientRect();
                  // Whether a visitor sees it: not hidden by display or visibility, its own or an ancestor's.
                  const shown = element.checkVisibility({ visibilityProperty: true }) ? 1 : 0;
                  return { left: r.left + window.scrollX, top: r.top + window.scrollY, width: r.width, height: r.height,
                           shown: shown };
               }, id);
               if (box)
                  lines.push(['BOX', clean(id), box.left, box.top, box.width, box.height, box.shown].join('\t'));
               else
                  lines.push('NOBOX\t' + clean(id));
            }
            if (shotFile)
            {
               await tab.screenshot({ path: shotFile, fullPage: true });
               lines.push('SHOT\t' + clean(shotFile));
            }
            loaded = true;
         }
         catch (error)
         {
            ok = false;
            lines.push('PAGEERROR\t' + clean(error.message));
         }
         if (!loaded || !await emptied(tab))
         {
            await tab.close().catch(() => {});
            tab = null;
         }
         if (tab)
            await tab.removeAllListeners();
         process.stdout.write(lines.join('\n') + '\n');
      }
   }
   finally
   {
      await browser.close();
      server.close();
   }
   exitWhenWritten(ok ? 0 : 1);
}

main().catch((error) =>
{
   console.error(String(error && error.stack || error));
   exitWhenWritten(1);
});
