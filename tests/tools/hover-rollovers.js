#!/usr/bin/env node
// Moves the pointer over each rollover image of published pages and away
// again in headless Chromium, as a visitor would, and reports the colour
// shown under the pointer after each move.
//   node hover-rollovers.js [--tabs=N] FOLDER WAIT PAGE[,PAGE...] ID[:DX:DY]...
// The folder is served on 127.0.0.1; the pages are loaded side by side, each
// in its own tab with its own pointer, or in N tabs that share out its ids
// (every Nth id to the same tab); each tab is in a context of its own, whose
// clock no other tab moves. For every id the pointer goes to the
// element's middle, waits WAIT milliseconds and reads the pixel there moved
// by (DX, DY); then it goes to the window's top-left corner, waits again and
// reads the pixel at the same place.
// The waits are those of the page's clocks, not the wall clock's: each tab's
// clock is held (playwright's page.clock, paused) and moved on by WAIT, so
// the scripts' animations run to that point at once; the style sheets'
// transitions run faster by transitionSpeed (the timeline's playback rate),
// and the pixel is read once they too have run for WAIT. The states read are
// those of WAIT milliseconds after each move, however loaded the machine.
// Output, one line each, fields separated by tabs:
//   RESULT <page> <id> <colour entered> <colour left> <pieces left>
//     a colour is "red", "blue" or "other" (the channel that leads by 50 or
//     more); pieces are the elements our effects add, still in the page
//   CONSOLE <page> <text of a console error>
//   PAGEERROR <page> <text of an uncaught script error>
//   STEPERROR <page> <id> <message>
// The exit code is 0 when every page was loaded, else 1.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const { openBrowser } = require('./browser.js');
const heldClock = require('./held-clock.js');
const { exitWhenWritten } = require('./exit-when-written.js');

const types = {
   '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'application/javascript',
   '.png': 'image/png', '.gif': 'image/gif', '.jpg': 'image/jpeg'
};

function clean(text)
{
   return String(text).replace(/[\t\r\n]+/g, ' ');
}

function serve(root)
{
   const server = http.createServer((request, response) =>
   {
      const address = new URL(request.url, 'http://127.0.0.1');
      try
      {
         const file = path.resolve(root, '.' + decodeURIComponent(address.pathname));
         if (file.startsWith(root + path.sep) && fs.existsSync(file) && fs.statSync(file).isFile())
         {
            response.writeHead(200, { 'Content-Type': types[path.extname(file).toLowerCase()] || 'application/octet-stream' });
            fs.createReadStream(file).pipe(response);
            return;
         }
      }
      catch (e)
      {
      }
      // A page names no icon: the browser's own request is answered empty.
      response.writeHead(address.pathname === '/favicon.ico' ? 204 : 404);
      response.end();
   });
   return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The colour of a 1 x 1 PNG: with one pixel every row filter leaves it as it is.
function pixelOf(png)
{
   let at = 8;
   let type = 2;
   const data = [];
   while (at < png.length)
   {
      const length = png.readUInt32BE(at);
      const name = png.toString('ascii', at + 4, at + 8);
      if (name === 'IHDR')
         type = png[at + 8 + 9];
      else if (name === 'IDAT')
         data.push(png.subarray(at + 8, at + 8 + length));
      at += 12 + length;
   }
   const raw = zlib.inflateSync(Buffer.concat(data));
   const gray = type === 0 || type === 4;
   return gray ? [raw[1], raw[1], raw[1]] : [raw[1], raw[2], raw[3]];
}

function colourName(rgb)
{
   if (rgb[0] >= rgb[2] + 50)
      return 'red';
   if (rgb[2] >= rgb[0] + 50)
      return 'blue';
   return 'other';
}

async function colourAt(tab, x, y)
{
   const png = await tab.screenshot({ clip: { x: Math.round(x), y: Math.round(y), width: 1, height: 1 } });
   return colourName(pixelOf(png));
}

// How much faster than the wall clock the transitions of the style sheets run.
const transitionSpeed = 20;

function sleep(milliseconds)
{
   return new Promise((resolve) => setTimeout(resolve, milliseconds));
}

// The time of the page's timeline of transitions, before a move.
function timelineTime(tab)
{
   return tab.evaluate(() => document.timeline.currentTime);
}

// Lets the page's time run on by wait milliseconds since a move made at the
// timeline's time since: the held clock moves on at once; while transitions
// still run (or wait for their delay), the sped-up timeline is given the
// wall-clock time it needs to reach wait too.
async function pass(tab, wait, since)
{
   await tab.clock.runFor(wait);
   for (;;)
   {
      const [running, now] = await tab.evaluate(() =>
         [document.getAnimations().some((a) => a.playState === 'running'), document.timeline.currentTime]);
      if (!running || now >= since + wait)
         return;
      await sleep(Math.max(1, (since + wait - now) / transitionSpeed));
   }
}

async function drive(browser, base, page, targets, wait, lines)
{
   // A page's clock is its context's: one tab to a context.
   const context = await browser.newContext({ viewport: { width: 1024, height: 900 } });
   const tab = await context.newPage();
   const devtools = await context.newCDPSession(tab);
   await devtools.send('Animation.enable');
   await devtools.send('Animation.setPlaybackRate', { playbackRate: transitionSpeed });
   tab.on('console', (message) =>
   {
      if (message.type() === 'error')
         lines.push(['CONSOLE', page, clean(message.text())].join('\t'));
   });
   tab.on('pageerror', (error) => lines.push(['PAGEERROR', page, clean(error.message)].join('\t')));
   tab.on('dialog', (dialog) => dialog.dismiss());
   tab.on('response', (response) =>
   {
      if (response.status() >= 400)
         lines.push(['CONSOLE', page, 'status ' + response.status() + ' ' + clean(response.url())].join('\t'));
   });
   // Held from before the page loads, the clock runs the page's timers only
   // as pass() moves it on.
   await heldClock.hold(tab);
   await tab.goto(base + page, { waitUntil: 'load', timeout: 30000 });
   await heldClock.quicken(tab);
   await tab.mouse.move(1, 1);
   await pass(tab, 200, await timelineTime(tab));
   for (const target of targets)
   {
      const [id, dx, dy] = target.split(':');
      try
      {
         const box = await tab.locator('[id="' + id + '"]').first().boundingBox();
         if (!box)
            throw new Error('no box');
         const x = box.x + box.width / 2;
         const y = box.y + box.height / 2;
         let since = await timelineTime(tab);
         await tab.mouse.move(x, y);
         await pass(tab, wait, since);
         const entered = await colourAt(tab, x + Number(dx || 0), y + Number(dy || 0));
         since = await timelineTime(tab);
         await tab.mouse.move(1, 1);
         await pass(tab, wait, since);
         const left = await colourAt(tab, x, y);
         const pieces = await tab.evaluate(() =>
            document.querySelectorAll('.ui-effects-bars, .ui-effects-blast, .ui-effects-squares').length);
         lines.push(['RESULT', page, id, entered, left, String(pieces)].join('\t'));
      }
      catch (error)
      {
         lines.push(['STEPERROR', page, id, clean(error.message)].join('\t'));
      }
   }
   await context.close();
}

async function main()
{
   const args = process.argv.slice(2);
   let tabs = 1;
   if (args.length && args[0].startsWith('--tabs='))
      tabs = Math.max(1, Number(args.shift().substring(7)) || 1);
   if (args.length < 4)
   {
      console.error('usage: hover-rollovers.js [--tabs=N] FOLDER WAIT PAGE[,PAGE...] ID[:DX:DY]...');
      process.exit(2);
   }
   const root = path.resolve(args[0]);
   const wait = Number(args[1]);
   const pages = args[2].split(',');
   const targets = args.slice(3);
   const lines = [];
   const server = await serve(root);
   const base = 'http://127.0.0.1:' + server.address().port + '/';
   const browser = await openBrowser();
   let ok = true;
   try
   {
      const runs = [];
      for (const page of pages)
      {
         for (let tab = 0; tab < tabs; ++tab)
            runs.push({ page, targets: targets.filter((target, i) => i % tabs === tab) });
      }
      await Promise.all(runs.map((run) => drive(browser, base, run.page, run.targets, wait, lines).catch((error) =>
      {
         ok = false;
         lines.push(['PAGEERROR', run.page, clean(error.message)].join('\t'));
      })));
   }
   finally
   {
      await browser.close();
      server.close();
   }
   process.stdout.write(lines.join('\n') + '\n');
   exitWhenWritten(ok ? 0 : 1);
}

main().catch((error) =>
{
   console.error(String(error && error.stack || error));
   exitWhenWritten(1);
});
