#!/usr/bin/env node
// Clicks the script links of a page of a generated site in headless Chromium
// (links whose href starts with "javascript:"), as a visitor would, and
// reports which window or lightbox each asked for. window.open and the
// lightbox plugin (jQuery.fancybox) are replaced by recorders, so nothing
// is opened and nothing leaves the loopback server.
//   node click-script-links.js FOLDER PAGE
// Output, one line per script link in document order, fields separated by
// tabs:
//   OPEN <href as written> <address asked for, resolved> <window features>
//   LIGHTBOX <href as written> <the plugin's options as JSON>
//   NONE <href as written>            (the click asked for neither)
//   PAGEERROR <text of an uncaught script error>
// The exit code is 0 when the page was loaded and every link clicked, else 1.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const { openBrowser } = require('./browser.js');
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
   const [folder, start] = process.argv.slice(2);
   if (!folder || !start)
   {
      console.error('usage: click-script-links.js FOLDER PAGE');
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
      await tab.addInitScript(() =>
      {
         window.__asked = [];
         window.open = function(url, name, features)
         {
            window.__asked.push(['OPEN', new URL(url, location.href).href, String(features)]);
            return null;
         };
      });
      await tab.goto(address, { waitUntil: 'load', timeout: 30000 });
      const count = await tab.evaluate(() =>
      {
         const recorder = function(options)
         {
            window.__asked.push(['LIGHTBOX', JSON.stringify(options)]);
         };
         if (!window.jQuery)
            window.jQuery = {};
         window.jQuery.fancybox = recorder;
         return document.querySelectorAll('a[href^="javascript:"]').length;
      });
      for (let i = 0; i < count; ++i)
      {
         const result = await tab.evaluate((n) =>
         {
            window.__asked = [];
            const link = document.querySelectorAll('a[href^="javascript:"]')[n];
            link.click();
            return { href: link.getAttribute('href') };
         }, i);
         await tab.waitForTimeout(50);
         const all = await tab.evaluate(() => window.__asked);
         if (all.length === 0)
            process.stdout.write(['NONE', clean(result.href)].join('\t') + '\n');
         for (const entry of all)
            process.stdout.write([entry[0], clean(result.href)].concat(entry.slice(1).map(clean)).join('\t') + '\n');
      }
   }
   catch (error)
   {
      ok = false;
      console.error(String(error && error.stack || error));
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
