#!/usr/bin/env node
// Loads a page from a server already running on loopback (`php -S`, so that
// PHP pages run as on a web server) in headless Chromium and reports, for
// each element named, the texts and pictures the browser drew inside it:
// where each text stands, on how many lines the browser broke it, and its
// font, so that a test can hold them against the canvas.
//   node read-labels.js PAGE_URL ID...
// An ID of the form css:SELECTOR names the first element the selector finds.
// Output, one line each, fields separated by tabs (document coordinates, CSS
// pixels, unrounded):
//   BOX <id> <left> <top> <width> <height>
//   NOBOX <id>
//   TEXT <id> <lines> <left> <top> <width> <height> <font family> <font size> <text>
//        (every text node inside the element that shows a character; its
//        lines counted from the tops of its boxes, the box around them all)
//   IMG <id> <file name> <left> <top> <width> <height>
//        (every shown img element inside it: the box of its picture,
//        without its padding and border)
//   CONSOLE <text of a console error>
//   PAGEERROR <text of an uncaught script error>
//   REQUESTFAILED <address> <HTTP status>   (an answer of 400 or more)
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
   const [address, ...ids] = process.argv.slice(2);
   if (!address)
   {
      console.error('usage: read-labels.js PAGE_URL ID...');
      process.exit(2);
   }
   const lines = [];
   const browser = await openBrowser();
   let ok = true;
   try
   {
      const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
      const tab = await context.newPage();
      tab.on('console', (message) =>
      {
         if (message.type() === 'error')
            lines.push('CONSOLE\t' + clean(message.text()));
      });
      tab.on('pageerror', (error) => lines.push('PAGEERROR\t' + clean(error.message)));
      tab.on('response', (response) =>
      {
         if (response.status() >= 400)
            lines.push('REQUESTFAILED\t' + clean(response.url()) + '\t' + response.status());
      });
      // The browser asks for a site icon on its own; a site without one is
      // not at fault.
      await tab.route('**/favicon.ico', (route) => route.fulfill({ status: 204, body: '' }));
      await tab.goto(address, { waitUntil: 'load', timeout: 30000 });
      await tab.evaluate(() => document.fonts.ready);
      // The widgets' scripts have built their markup once jQuery is ready and
      // its animations have ended.
      await tab.waitForFunction(() => !window.jQuery || (window.jQuery.isReady && !window.jQuery.timers.length), null,
         { timeout: 15000, polling: 20 });
      await tab.waitForTimeout(50);
      const rows = await tab.evaluate((wanted) =>
      {
         const out = [];
         const at = (r) => [r.left + window.scrollX, r.top + window.scrollY, r.width, r.height].join('\t');
         const shown = (element) =>
         {
            for (let e = element; e; e = e.parentElement)
            {
               const style = getComputedStyle(e);
               if (style.display === 'none' || style.visibility === 'hidden')
                  return false;
            }
            return true;
         };
         for (const id of wanted)
         {
            // An id, or "css:" and a selector for an element without one
            // (the first that matches).
            const element = id.startsWith('css:') ? document.querySelector(id.slice(4)) : document.getElementById(id);
            const box = element ? element.getBoundingClientRect() : null;
            if (!box || (box.width === 0 && box.height === 0))
            {
               out.push(['NOBOX', id].join('\t'));
               continue;
            }
            out.push(['BOX', id, at(box)].join('\t'));
            const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
            for (let node = walker.nextNode(); node; node = walker.nextNode())
            {
               if (!/\S/.test(node.data) || !node.parentElement || !shown(node.parentElement))
                  continue;
               const tag = node.parentElement.tagName;
               if (tag === 'SCRIPT' || tag === 'STYLE' || tag === 'OPTION' || tag === 'TEXTAREA')
                  continue;
               const range = document.createRange();
               range.selectNodeContents(node);
               const boxes = [...range.getClientRects()].filter((r) => r.width > 0 && r.height > 0);
               if (!boxes.length)
                  continue;
               const tops = [];
               for (const r of boxes)
                  if (!tops.some((t) => Math.abs(t - r.top) < r.height / 2))
                     tops.push(r.top);
               const all = range.getBoundingClientRect();
               const style = getComputedStyle(node.parentElement);
               out.push(['TEXT', id, tops.length, at(all), style.fontFamily.replace(/"/g, ''), style.fontSize,
                  node.data.trim().replace(/\s+/g, ' ')].join('\t'));
            }
            for (const picture of element.querySelectorAll('img'))
            {
               if (!shown(picture))
                  continue;
               const r = picture.getBoundingClientRect();
               const style = getComputedStyle(picture);
               const px = (name) => parseFloat(style.getPropertyValue(name)) || 0;
               const left = px('border-left-width') + px('padding-left');
               const top = px('border-top-width') + px('padding-top');
               const width = r.width - left - px('border-right-width') - px('padding-right');
               const height = r.height - top - px('border-bottom-width') - px('padding-bottom');
               const name = (picture.getAttribute('src') || '').split('/').pop();
               out.push(['IMG', id, name, r.left + left + window.scrollX, r.top + top + window.scrollY, width,
                  height].join('\t'));
            }
         }
         return out;
      }, ids);
      lines.push(...rows);
   }
   catch (error)
   {
      ok = false;
      lines.push('PAGEERROR\t' + clean(error.message));
   }
   finally
   {
      await browser.close();
   }
   process.stdout.write(lines.join('\n') + '\n');
   exitWhenWritten(ok ? 0 : 1);
}

main().catch((error) =>
{
   console.error(String(error && error.stack || error));
   exitWhenWritten(1);
});
