#!/usr/bin/env node
// Follows every link of a page of a generated site in headless Chromium, as
// a visitor clicking it would, and reports where each one led.
//   node follow-links.js FOLDER PAGE
// The folder is served on 127.0.0.1 (a port the system picks), file names
// read from the request path as UTF-8 after percent-decoding, as a web
// server does. The page is loaded once per link, the link clicked and the
// navigation awaited. Output, one line per a[href] element in document
// order, fields separated by tabs:
//   LINK <href as written> <HTTP status, or "none"> <path of the page reached, percent-decoded>
// A link that leaves the served site (another scheme, host or port) is not
// followed, since the tests talk to loopback only; its status is "external"
// and its page reached is the address it names.
// The exit code is 0 when every link was followed, else 1.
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
         // A malformed escape names no file.
         file = null;
      }
      if (!file || !fs.existsSync(file) || !fs.statSync(file).isFile())
      {
         response.writeHead(404, { 'Content-Type': 'text/plain' });
         response.end('not found');
         return;
      }
      const type = /\.html?$/i.test(file) ? 'text/html; charset=utf-8' : 'application/octet-stream';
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
      console.error('usage: follow-links.js FOLDER PAGE');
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
      await tab.goto(address, { waitUntil: 'load', timeout: 30000 });
      const links = await tab.evaluate(() =>
         Array.from(document.querySelectorAll('a[href]')).map((a) =>
            ({ href: a.getAttribute('href'), address: a.href, inside: new URL(a.href).origin === location.origin })));
      const hrefs = links.map((link) => link.href);
      for (let i = 0; i < hrefs.length; ++i)
      {
         if (!links[i].inside)
         {
            process.stdout.write(['LINK', clean(hrefs[i]), 'external', clean(links[i].address)].join('\t') + '\n');
            continue;
         }
         await tab.goto(address, { waitUntil: 'load', timeout: 30000 });
         let status = 'none';
         try
         {
            const [response] = await Promise.all([
               tab.waitForNavigation({ waitUntil: 'load', timeout: 10000 }),
               tab.evaluate((n) => document.querySelectorAll('a[href]')[n].click(), i)
            ]);
            if (response)
               status = String(response.status());
         }
         catch (error)
         {
            ok = false;
            status = 'none';
         }
         let reached = new URL(tab.url()).pathname;
         try
         {
            reached = decodeURIComponent(reached);
         }
         catch (e)
         {
            // Shown as requested.
         }
         process.stdout.write(['LINK', clean(hrefs[i]), status, clean(reached)].join('\t') + '\n');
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
