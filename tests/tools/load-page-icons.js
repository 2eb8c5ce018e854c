#!/usr/bin/env node
// Loads a page in headless Chromium from its own server (php -S on
// loopback) and fetches the icons it names as a browser's tab does.
//   node load-page-icons.js URL
// Output, one line each, fields separated by tabs:
//   RESPONSE <url> <HTTP status>      every response the page load received
//   ICON <url> <HTTP status> <content type> <natural width> <natural height>
//        for each link element whose rel holds "icon", and for the site's
//        /favicon.ico when the page names none (a picture the browser could
//        not show has a natural width of 0)
//   PAGEERROR <text of an uncaught script error>
// The exit code is 0 when the page was loaded and reported, else 1.
'use strict';

const { openBrowser } = require('./browser.js');
const { exitWhenWritten } = require('./exit-when-written.js');

function clean(text)
{
   return String(text).replace(/[\t\r\n]+/g, ' ');
}

async function main()
{
   const [url] = process.argv.slice(2);
   const browser = await openBrowser();
   let ok = true;
   try
   {
      const page = await browser.newPage();
      page.on('pageerror', (error) => console.log('PAGEERROR\t' + clean(error.message)));
      page.on('response', (response) => console.log('RESPONSE\t' + clean(response.url()) + '\t' + response.status()));
      await page.goto(url, { waitUntil: 'load' });
      const icons = await page.evaluate(async () =>
      {
         const named = Array.from(document.querySelectorAll('link[rel]'))
                          .filter((link) => link.rel.toLowerCase().split(/\s+/).includes('icon'))
                          .map((link) => link.href);
         const addresses = named.length ? named : [new URL('/favicon.ico', location.href).href];
         const found = [];
         for (const address of addresses)
         {
            const answer = await fetch(address, { cache: 'no-store' });
            const type = answer.headers.get('content-type') || '';
            const size = await new Promise((resolve) =>
            {
               const picture = new Image();
               picture.onload = () => resolve([picture.naturalWidth, picture.naturalHeight]);
               picture.onerror = () => resolve([0, 0]);
               picture.src = address;
            });
            found.push([address, answer.status, type, size[0], size[1]]);
         }
         return found;
      });
      for (const icon of icons)
         console.log('ICON\t' + icon.map(clean).join('\t'));
   }
   catch (error)
   {
      console.log('PAGEERROR\t' + clean(error.message));
      ok = false;
   }
   finally
   {
      await browser.close();
   }
   exitWhenWritten(ok ? 0 : 1);
}

main();
