#!/usr/bin/env node
// Loads one page file in headless Chromium and saves each named element as
// the browser drew it, for tests that compare what two ways of writing the
// same look produce.
//   node capture-elements.js PAGE_FILE OUTPUT_FOLDER ELEMENT_ID...
// Writes OUTPUT_FOLDER/<id>.png for every element, prints "CAPTURED <id>" or
// "NOBOX <id>" (element missing or without a box) one line each. The exit
// code is 0 when the page was loaded, else 1.
//   node capture-elements.js --whole-page PAGE_FILE OUTPUT_FILE ELEMENT_ID...
// saves the whole page once, as drawn, to OUTPUT_FILE and prints
// "BOX <id> <x> <y> <width> <height>" for every element: the whole pixels
// its box covers on the page (where an element's own picture above is cut),
// or "NOBOX <id>"; one picture of a page of many elements costs what one
// element's costs.
'use strict';

const path = require('path');
const { pathToFileURL } = require('url');

const { openBrowser, pictureArgs } = require('./browser.js');
const { exitWhenWritten } = require('./exit-when-written.js');

async function main()
{
   const args = process.argv.slice(2);
   if (args.length < 2)
   {
      console.error('usage: capture-elements.js PAGE_FILE OUTPUT_FOLDER ELEMENT_ID...');
      process.exit(2);
   }
   const wholePage = args[0] === '--whole-page';
   const [file, output, ...ids] = wholePage ? args.slice(1) : args;
   const browser = await openBrowser(pictureArgs);
   try
   {
      const context = await browser.newContext({ viewport: { width: 1280, height: 1024 }, deviceScaleFactor: 1 });
      const tab = await context.newPage();
      await tab.goto(pathToFileURL(path.resolve(file)).href, { waitUntil: 'load', timeout: 30000 });
      if (wholePage)
      {
         await tab.screenshot({ path: output, fullPage: true });
         const boxes = await tab.evaluate((names) => names.map((id) =>
         {
            const element = document.getElementById(id);
            const r = element ? element.getBoundingClientRect() : null;
            if (!r || r.width === 0 || r.height === 0)
               return null;
            // As an element's own picture takes it: the whole pixels the box
            // touches, in the page's coordinates.
            const x = Math.floor(r.left + window.scrollX + 1e-3), y = Math.floor(r.top + window.scrollY + 1e-3);
            const right = Math.ceil(r.right + window.scrollX - 1e-3), bottom = Math.ceil(r.bottom + window.scrollY - 1e-3);
            return [x, y, right - x, bottom - y];
         }), ids);
         ids.forEach((id, i) => console.log(boxes[i] ? ['BOX', id, ...boxes[i]].join('\t') : 'NOBOX\t' + id));
         return;
      }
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
   exitWhenWritten(1);
});
