#!/usr/bin/env node
// Loads a page from a running web server (the news viewer's scripts need
// PHP, so the page is not served from a folder here) in headless Chromium,
// waits until an expression of the page is true, then tells what further
// expressions give.
//   node drive-news.js ADDRESS READY EXPRESSION...
// READY is evaluated every 100 ms for up to 20 s. Output:
// "READY<tab>true|false", "VALUE<tab>JSON" per expression, and
// "PAGEERROR<tab>text", "CONSOLEERROR<tab>text", "DIALOG<tab>text" for every
// error and every dialog the page opened.
'use strict';

const { openBrowser } = require('./browser.js');
const { exitWhenWritten } = require('./exit-when-written.js');

function clean(text)
{
   return String(text).replace(/[\t\r\n]+/g, ' ');
}

async function main()
{
   const [address, ready, ...expressions] = process.argv.slice(2);
   if (!address || !ready)
   {
      console.error('usage: drive-news.js ADDRESS READY EXPRESSION...');
      process.exit(2);
   }
   const browser = await openBrowser();
   let ok = true;
   try
   {
      const tab = await (await browser.newContext()).newPage();
      // The browser asks for a site icon on its own; a site without one is
      // not at fault.
      await tab.route('**/favicon.ico', (route) => route.fulfill({ status: 204, body: '' }));
      tab.on('pageerror', (error) => process.stdout.write('PAGEERROR\t' + clean(error.message) + '\n'));
      tab.on('console', (message) =>
      {
         if (message.type() === 'error')
            process.stdout.write('CONSOLEERROR\t' + clean(message.text()) + '\n');
      });
      tab.on('dialog', async (dialog) =>
      {
         process.stdout.write('DIALOG\t' + clean(dialog.message()) + '\n');
         await dialog.dismiss();
      });
      await tab.goto(address, { waitUntil: 'load', timeout: 30000 });
      let done = false;
      for (let i = 0; i < 200 && !done; ++i)
      {
         done = Boolean(await tab.evaluate(ready));
         if (!done)
            await tab.waitForTimeout(100);
      }
      process.stdout.write('READY\t' + done + '\n');
      for (const expression of expressions)
         process.stdout.write('VALUE\t' + JSON.stringify(await tab.evaluate(expression)) + '\n');
   }
   catch (error)
   {
      ok = false;
      process.stdout.write('FAILED\t' + clean(error && error.message || error) + '\n');
   }
   finally
   {
      await browser.close();
   }
   exitWhenWritten(ok ? 0 : 1);
}

main();
