#!/usr/bin/env node
// Loads one page file in headless Chromium and saves each named element as
// the browser drew it, for tests that compare what two ways of writing the
// same look produce.
//   node capture-elements.js PAGE_FILE OUTPUT_FOLDER ELEMENT_ID...
// Writes OUTPUT_FOLDER/<id>.png for every element, prints "CAPTURED <id>" or
// "NOBOX <id>" (element missing or without a box) one line each. The exit
// code is 0 when the page was loaded, else 1.
'use strict';

const path = require('path');
const { pathToFileURL } = require('url');

const { openBrowser, pictureArgs } = require('./browser.js');

async function main()
{
   const args = process.argv.slice(2);
   if (args.length < 2)
   {
      console.error('usage: capture-elements.js PAGE_FILE OUTPUT_FOLDER ELEMENT_ID...');
      process.exit(2);
   }
   const [file, output, ...ids] = args;
   const browser = await openBrowser(pictureArgs);
   try
   {
      const context = await browser.newContext({ viewport: { width: 1280, height: 1024 }, deviceScaleFactor: 1 });
      const tab = await context.newPage();
      await tab.goto(pathToFileURL(path.resolve(file)).href, { waitUntil: 'load', timeout: 30000 });
      for (const id of ids)
      {
         const element = await tab.$('#' + id);
         const box = element ? await element.boundingBox() : null;
         if (!box || box.width === 0 || box.height === 0)
         {
            console.log('NOBOX\t' + id);
            continue;
         }
         await element.screenshot({ path: path.join(output, id + '.png') });
         console.log('CAPTURED\t' + id);
      }
   }
   finally
   {
      await browser.close();
   }
}

main().catch((error) =>
{
   console.error(String(error && error.stack || error));
   process.exit(1);
});
