#!/usr/bin/env node
// Drives the media players of a generated page in headless Chromium as a
// visitor does: for each player it clicks the controls of the program's own
// skin (play, pause, mute, the volume and position sliders, info) and
// reports what the media element did. The site is served on 127.0.0.1 with
// byte ranges, as a web server serves media.
//   node drive-media-players.js FOLDER PAGE ID[,ID...] [EVENTSOURCE:EVENTTARGET] [LIGHTBOX]
// EVENTSOURCE:EVENTTARGET: the player whose play button is clicked and the
// one whose own events should start and pause with it. LIGHTBOX: the id of
// a lightbox link to open; the player inside is then played.
// Output, one line each, tab-separated:
//   RESULT <id> <step> <JSON value>
//   PAGEERROR / CONSOLEERROR <text>, HTTPERROR <status> <address>
// The exit code is 0 when every step could run, else 1.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const { openBrowser, standardArgs } = require('./browser.js');
const { exitWhenWritten } = require('./exit-when-written.js');

function clean(text)
{
   return String(text).replace(/[\t\r\n]+/g, ' ');
}

const types = { '.html': 'text/html; charset=utf-8', '.js': 'application/javascript', '.css': 'text/css',
                '.png': 'image/png', '.jpg': 'image/jpeg', '.gif': 'image/gif', '.wav': 'audio/wav',
                '.webm': 'video/webm', '.swf': 'application/x-shockwave-flash' };

function serve(root)
{
   const server = http.createServer((request, response) =>
   {
      let file = null;
      try
      {
         const relative = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
         const candidate = path.resolve(root, '.' + relative);
         if (candidate.startsWith(root + path.sep))
            file = candidate;
      }
      catch (e)
      {
         file = null;
      }
      // The browser asks for the site's icon, which a site need not have.
      if (request.url === '/favicon.ico' && (!file || !fs.existsSync(file)))
      {
         response.writeHead(204);
         response.end();
         return;
      }
      if (!file || !fs.existsSync(file) || !fs.statSync(file).isFile())
      {
         response.writeHead(404, { 'Content-Type': 'text/plain' });
         response.end('not found');
         return;
      }
      const size = fs.statSync(file).size;
      const type = types[path.extname(file).toLowerCase()] || 'application/octet-stream';
      const range = /^bytes=(\d*)-(\d*)$/.exec(request.headers.range || '');
      if (range)
      {
         const start = range[1] === '' ? 0 : Number(range[1]);
         const end = range[2] === '' ? size - 1 : Math.min(size - 1, Number(range[2]));
         response.writeHead(206, { 'Content-Type': type, 'Accept-Ranges': 'bytes',
                                   'Content-Range': 'bytes ' + start + '-' + end + '/' + size,
                                   'Content-Length': end - start + 1 });
         fs.createReadStream(file, { start, end }).pipe(response);
         return;
      }
      response.writeHead(200, { 'Content-Type': type, 'Accept-Ranges': 'bytes', 'Content-Length': size });
      fs.createReadStream(file).pipe(response);
   });
   return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function report(id, step, value)
{
   process.stdout.write('RESULT\t' + id + '\t' + step + '\t' + JSON.stringify(value) + '\n');
}

async function waitFor(tab, predicate, arg)
{
   try
   {
      await tab.waitForFunction(predicate, arg, { timeout: 8000, polling: 50 });
      return true;
   }
   catch (e)
   {
      return false;
   }
}

// Clicks a slider at a share of its width.
async function clickAt(tab, selector, share)
{
   const box = await tab.locator(selector).boundingBox();
   if (!box)
      return false;
   await tab.mouse.click(box.x + box.width * share, box.y + box.height / 2);
   return true;
}

async function drive(tab, id)
{
   const p = '#bz_' + id;
   const media = (expression) => tab.evaluate(
      (args) => { const m = document.getElementById(args.id); return m ? (new Function('m', 'return ' + args.e))(m) : null; },
      { id, e: expression });
   const parts = await tab.evaluate((prefix) =>
   {
      const found = {};
      for (const name of ['play', 'scrubber', 'time', 'duration', 'mute', 'volume', 'fullscreen', 'info', 'caption',
                          'large_button'])
         found[name] = document.querySelectorAll(prefix + ' .' + name).length;
      return found;
   }, p);
   report(id, 'parts', parts);
   report(id, 'browserControls', await media('m.controls'));
   report(id, 'loaded', await waitFor(tab, (i) => document.getElementById(i).readyState >= 1, id));
   report(id, 'duration', await tab.locator(p + ' .duration').textContent().catch(() => null));
   await tab.click(p + ' .play');
   report(id, 'playing', await waitFor(tab, (i) => !document.getElementById(i).paused, id));
   // The play event that turns the button comes just after the element plays.
   await waitFor(tab, (q) => !!document.querySelector(q + ' .controls .pause'), p);
   report(id, 'pauseButton', await tab.locator(p + ' .controls .pause').count());
   report(id, 'advances', await waitFor(tab, (i) => document.getElementById(i).currentTime > 0.2, id));
   report(id, 'tracker', await tab.evaluate((q) =>
      parseFloat(document.querySelector(q + ' .scrubber .tracker').style.width) > 0, p));
   await tab.click(p + ' .pause');
   report(id, 'paused', await waitFor(tab, (i) => document.getElementById(i).paused, id));
   await tab.click(p + ' .mute');
   report(id, 'muted', await waitFor(tab, (i) => document.getElementById(i).muted, id));
   await tab.click(p + ' .mute');
   report(id, 'unmuted', await waitFor(tab, (i) => !document.getElementById(i).muted, id));
   await clickAt(tab, p + ' .volume', 0.25);
   report(id, 'volume', Math.round((await media('m.volume')) * 100) / 100);
   await clickAt(tab, p + ' .scrubber', 0.5);
   await waitFor(tab, (i) => document.getElementById(i).currentTime > 0.5, id);
   report(id, 'seekShare', Math.round((await media('m.currentTime / m.duration')) * 10) / 10);
   if (parts.fullscreen > 0 && (await media('m.tagName')) === 'VIDEO')
   {
      // The player's box fills the screen and the same button brings it back.
      await tab.click(p + ' .fullscreen');
      report(id, 'fullscreen', await waitFor(tab, (q) =>
         !!document.fullscreenElement && document.fullscreenElement === document.querySelector(q), p));
      await tab.click(p + ' .fullscreen');
      report(id, 'windowed', await waitFor(tab, () => !document.fullscreenElement));
   }
   if (parts.info > 0)
   {
      await tab.click(p + ' .info');
      report(id, 'captionShown', await tab.locator(p + ' .caption').isVisible());
      report(id, 'title', await tab.locator(p + ' .caption .title').innerHTML());
   }
}

async function main()
{
   const [folder, start, ids, events, lightbox] = process.argv.slice(2);
   if (!folder || !start || !ids)
   {
      console.error('usage: drive-media-players.js FOLDER PAGE ID[,ID...] [SOURCE:TARGET] [LIGHTBOX]');
      process.exit(2);
   }
   const root = path.resolve(folder);
   const server = await serve(root);
   const address = 'http://127.0.0.1:' + server.address().port + '/' + start.split('/').map(encodeURIComponent).join('/');
   const browser = await openBrowser([...standardArgs, '--autoplay-policy=no-user-gesture-required', '--mute-audio']);
   let ok = true;
   try
   {
      const context = await browser.newContext();
      const tab = await context.newPage();
      tab.on('pageerror', (error) => process.stdout.write('PAGEERROR\t' + clean(error.message) + '\n'));
      tab.on('console', (message) =>
      {
         if (message.type() === 'error')
            process.stdout.write('CONSOLEERROR\t' + clean(message.text()) + '\n');
      });
      tab.on('response', (response) =>
      {
         if (response.status() >= 400)
            process.stdout.write('HTTPERROR\t' + response.status() + '\t' + response.url() + '\n');
      });
      await tab.goto(address, { waitUntil: 'load' });
      for (const id of ids.split(','))
         await drive(tab, id);
      if (events)
      {
         const [source, target] = events.split(':');
         await tab.evaluate((i) => { const m = document.getElementById(i); m.currentTime = 0; }, source);
         await tab.click('#bz_' + source + ' .play');
         report(target, 'playedByEvent', await waitFor(tab, (i) => !document.getElementById(i).paused, target));
         await tab.click('#bz_' + source + ' .pause');
         report(target, 'pausedByEvent', await waitFor(tab, (i) => document.getElementById(i).paused, target));
      }
      if (lightbox)
      {
         // A visitor clicks the preview picture, which fills the link's box.
         const picture = '#' + lightbox + ' img';
         await tab.click((await tab.$(picture)) ? picture : '#' + lightbox);
         const opened = await waitFor(tab, () => !!document.querySelector('#fancybox-content video, #fancybox-content audio'));
         report(lightbox, 'opened', opened);
         if (opened)
         {
            await tab.evaluate(() => document.querySelector('#fancybox-content video, #fancybox-content audio').play());
            report(lightbox, 'playing', await waitFor(tab, () =>
               !document.querySelector('#fancybox-content video, #fancybox-content audio').paused));
         }
      }
   }
   catch (error)
   {
      process.stdout.write('FAILED\t' + clean(error && error.stack || error) + '\n');
      ok = false;
   }
   finally
   {
      await browser.close();
      server.close();
   }
   exitWhenWritten(ok ? 0 : 1);
}

main();
