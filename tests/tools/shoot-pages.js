#!/usr/bin/env node
// Saves what a visitor sees of pages of a generated site: each page loaded
// in headless Chromium, the whole page saved as a PNG picture.
//   node shoot-pages.js FOLDER OUTFOLDER [--width=PIXELS] PAGE=NAME ...
// The folder is served on 127.0.0.1 for the time of the run; each page is
// loaded in a window of the width the last --width argument before it set
// (1280 at first) and saved as OUTFOLDER/NAME.png. Output, one line each:
//   SHOT <name> <file>
// The exit code is 0 when every page was saved, else 1.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const { openBrowser } = require('./browser.js');
const { exitWhenWritten } = require('./exit-when-written.js');

const types = {
   '.html': 'text/html; charset=utf-8', '.php': 'text/html; charset=utf-8', '.css': 'text/css',
   '.js': 'application/javascript', '.png': 'image/png', '.gif': 'image/gif', '.jpg': 'image/jpeg',
   '.svg': 'image/svg+xml'
};

function serve(root)
{
   const server = http.createServer((request, response) =>
   {
      const relative = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
      const file = path.resolve(root, '.' + relative);
      if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile())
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

async function main()
{
   const [folder, out, ...requests] = process.argv.slice(2);
   const root = path.resolve(folder);
   fs.mkdirSync(out, { recursive: true });
   const server = await serve(root);
   const base = 'http://127.0.0.1:' + server.address().port + '/';
   const browser = await openBrowser();
   let ok = true;
   let width = 1280;
   try
   {
      for (const request of requests)
      {
         const widthArgument = /^--width=(\d+)$/.exec(request);
         if (widthArgument)
         {
            width = Number(widthArgument[1]);
            continue;
         }
         const equals = request.lastIndexOf('=');
         const page = request.slice(0, equals);
         const name = request.slice(equals + 1);
         const tab = await browser.newPage({ viewport: { width: width, height: 800 } });
         try
         {
            await tab.goto(base + page.split('/').map(encodeURIComponent).join('/'), { waitUntil: 'load', timeout: 30000 });
            const file = path.join(out, name + '.png');
            await tab.screenshot({ path: file, fullPage: true });
            console.log('SHOT\t' + name + '\t' + file);
         }
         catch (error)
         {
            ok = false;
            console.log('ERROR\t' + name + '\t' + String(error.message).replace(/[\t\r\n]+/g, ' '));
         }
         await tab.close();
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
