#!/usr/bin/env node
// Loads one page of a generated site in headless Chromium (from the file
// system, no network) and reports the areas of its image maps as the browser
// sees them.
//   node list-areas.js PAGE_FILE
// Output, one line per area element in document order, fields separated by
// tabs:
//   AREA <map name> <shape> <coords> <href attribute> <title> <hit title>
// where hit title is the title of the area the browser finds at the middle
// of the area's coordinates over the picture that uses the map (empty when
// none). The exit code is 0 when the page was loaded and reported.
'use strict';

const path = require('path');
const { pathToFileURL } = require('url');

const { openBrowser } = require('./browser.js');
const { exitWhenWritten } = require('./exit-when-written.js');

function clean(text)
{
   return String(text === null || text === undefined ? '' : text).replace(/[\t\r\n]+/g, ' ');
}

async function main()
{
   const [page] = process.argv.slice(2);
   const browser = await openBrowser();
   try
   {
      const tab = await browser.newPage({ viewport: { width: 1000, height: 700 }, deviceScaleFactor: 1 });
      await tab.goto(pathToFileURL(path.resolve(page)).href, { waitUntil: 'load', timeout: 30000 });
      const areas = await tab.evaluate(() => Array.from(document.querySelectorAll('area')).map((area) =>
      {
         const map = area.parentElement;
         const name = map ? map.getAttribute('name') : '';
         const image = document.querySelector('img[usemap="#' + name + '"]');
         const numbers = (area.getAttribute('coords') || '').split(',').map(Number);
         let x = 0, y = 0;
         const shape = area.getAttribute('shape');
         if (shape === 'rect' && numbers.length >= 4)
         {
            x = (numbers[0] + numbers[2]) / 2;
            y = (numbers[1] + numbers[3]) / 2;
         }
         else if (shape === 'circle' && numbers.length >= 3)
         {
            x = numbers[0];
            y = numbers[1];
         }
         else if (numbers.length >= 2)
         {
            const count = Math.floor(numbers.length / 2);
            for (let i = 0; i < count; ++i)
            {
               x += numbers[2 * i] / count;
               y += numbers[2 * i + 1] / count;
            }
         }
         let hit = '';
         if (image)
         {
            const box = image.getBoundingClientRect();
            const found = document.elementFromPoint(box.left + x, box.top + y);
            if (found && found.tagName === 'AREA')
               hit = found.getAttribute('title') || '';
         }
         return [name, shape, area.getAttribute('coords'), area.getAttribute('href'), area.getAttribute('title'), hit];
      }));
      for (const fields of areas)
         process.stdout.write('AREA\t' + fields.map(clean).join('\t') + '\n');
   }
   finally
   {
      await browser.close();
   }
}

main().then(() => exitWhenWritten(0), (error) =>
{
   process.stderr.write(String(error && error.stack || error) + '\n');
   exitWhenWritten(1);
});
