#!/usr/bin/env node
// Loads a local HTML file in headless Chromium, with the network off, and
// prints the text a visitor sees (the body's innerText).
//   node visible-text.js PAGE_FILE
'use strict';

const path = require('path');
const { pathToFileURL } = require('url');

const { openBrowser } = require('./browser.js');
const { exitWhenWritten } = require('./exit-when-written.js');

async function main()
{
   const [file] = process.argv.slice(2);
   const browser = await openBrowser();
   try
   {
      const context = await browser.newContext({ offline: true });
      const page = await context.newPage();
      await page.goto(pathToFileURL(path.resolve(file)).href);
      process.stdout.write(await page.evaluate(() => document.body.innerText));
   }
   finally
   {
      await browser.close();
   }
}

main().catch((error) => { console.error(error); exitWhenWritten(1); });
