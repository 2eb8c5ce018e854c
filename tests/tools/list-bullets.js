#!/usr/bin/env node
// Loads one page of a generated site in headless Chromium (from the file
// system, no network) and reports where its list items stand, for tests that
// look at the bullets in a screenshot of the page.
//   node list-bullets.js PAGE_FILE SCREENSHOT_PNG
// Output, one line per li element in document order, fields separated by tabs
// (document coordinates, CSS pixels, device scale 1):
//   LI <depth> <direction> <left> <top> <width> <height> <line top> <line bottom> <text> <line left> <line right>
//      <content left> <content right>
// where depth counts the lists around the item (1 for an outer list), the
// line is the first line box of the item's own text (where its first text
// starts and ends on that line) and the content is the item's box less its
// borders and paddings, where its lines have their room. The screenshot shows the
// whole page. The exit code is 0 when the page was loaded and reported.
'use strict';

const path = require('path');
const { pathToFileURL } = require('url');

const { openBrowser } = require('./browser.js');
const { exitWhenWritten } = require('./exit-when-written.js');

function clean(text)
{
   return String(text).replace(/[\t\r\n]+/g, ' ');
}

async function main()
{
   const [page, screenshot] = process.argv.slice(2);
   const browser = await openBrowser();
   try
   {
      const tab = await browser.newPage({ viewport: { width: 1000, height: 700 }, deviceScaleFactor: 1 });
      await tab.goto(pathToFileURL(path.resolve(page)).href, { waitUntil: 'load', timeout: 30000 });
      const items = await tab.evaluate(() => Array.from(document.querySelectorAll('li')).map((li) =>
      {
         let depth = 0;
         for (let node = li.parentElement; node; node = node.parentElement)
            if (node.tagName === 'UL' || node.tagName === 'OL')
               ++depth;
         const box = li.getBoundingClientRect();
         // The first text of the item itself, not of a list nested in it.
         let first = null;
         const walker = document.createTreeWalker(li, NodeFilter.SHOW_TEXT);
         for (let node = walker.nextNode(); node; node = walker.nextNode())
            if (node.textContent.trim() !== '')
            {
               first = node;
               break;
            }
         let lineTop = box.top, lineBottom = box.top, lineLeft = box.left, lineRight = box.right;
         if (first)
         {
            const range = document.createRange();
            range.selectNodeContents(first);
            const rects = range.getClientRects();
            if (rects.length)
            {
               lineTop = rects[0].top;
               lineBottom = rects[0].bottom;
               lineLeft = rects[0].left;
               lineRight = rects[0].right;
            }
         }
         const text = first ? first.textContent.trim() : '';
         const style = getComputedStyle(li);
         const inset = (side) => parseFloat(style['border' + side + 'Width']) + parseFloat(style['padding' + side]);
         return [depth, style.direction, box.left + scrollX, box.top + scrollY, box.width, box.height,
            lineTop + scrollY, lineBottom + scrollY, text, lineLeft + scrollX, lineRight + scrollX,
            box.left + inset('Left') + scrollX, box.right - inset('Right') + scrollX];
      }));
      await tab.screenshot({ path: screenshot, fullPage: true });
      for (const item of items)
         console.log(['LI', ...item.map(clean)].join('\t'));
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
