#!/usr/bin/env node
// Walks a published photo gallery's lightbox group and a photo album's pages
// in headless Chromium, as a visitor would.
//   node walk-gallery.js FOLDER PAGE GALLERY-LINK-SELECTOR ALBUM-PAGE ALBUM-FRAME-ID SHOTS [LIGHTBOX]
// The folder is served on 127.0.0.1. On PAGE the first link the selector
// finds is clicked; the lightbox opens (LIGHTBOX "fancybox" for the
// program's own, otherwise the tests' fixture box); "next" and "previous"
// are clicked in turn, and the picture shown after each step is reported;
// with the program's own lightbox, Escape then closes it (CLOSED <bool>). Then
// the album's frame on ALBUM-PAGE is followed: its index page, the large view of its
// first picture, the Next link, the Index link and the second index page.
// Screenshots go to SHOTS (a folder).
// Output, one line each, fields separated by tabs:
//   SHOWN <step> <address of the picture the lightbox shows> <decoded width>
//   ALBUM <step> <address of the frame's page> <pictures decoded> <pictures broken>
//   CONSOLE <text>  PAGEERROR <text>  FAILED <address>  STEPERROR <text>
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const { openBrowser } = require('./browser.js');
const { exitWhenWritten } = require('./exit-when-written.js');

const types = {
   '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'application/javascript',
   '.png': 'image/png', '.gif': 'image/gif', '.jpg': 'image/jpeg', '.JPG': 'image/jpeg'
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
            response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
            fs.createReadStream(file).pipe(response);
            return;
         }
      }
      catch (e)
      {
      }
      response.writeHead(address.pathname === '/favicon.ico' ? 204 : 404);
      response.end();
   });
   return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function main()
{
   const [folder, pageName, selector, albumPage, frameId, shots, lightbox] = process.argv.slice(2);
   const own = lightbox === 'fancybox';
   const box = own ? { image: '#fancybox-content img', next: '#fancybox-right', prev: '#fancybox-left' }
                   : { image: '#fixturebox-image', next: '#fixturebox-next', prev: '#fixturebox-prev' };
   const root = path.resolve(folder);
   const server = await serve(root);
   const base = 'http://127.0.0.1:' + server.address().port + '/';
   const browser = await openBrowser();
   let failed = false;
   try
   {
      const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
      page.on('console', (m) => { if (m.type() === 'error') console.log('CONSOLE\t' + clean(m.text())); });
      page.on('pageerror', (e) => console.log('PAGEERROR\t' + clean(e.message)));
      page.on('requestfailed', (r) => console.log('FAILED\t' + r.url()));
      page.on('response', (r) => { if (r.status() >= 400) console.log('FAILED\t' + r.url()); });
      await page.goto(base + pageName, { waitUntil: 'load' });
      // Each step shows another picture than the one before it.
      let last = null;
      const shown = async (step) =>
      {
         await page.waitForFunction((a) =>
         {
            const i = document.querySelector(a.image);
            return i && i.complete && i.getAttribute('src') !== a.last;
         }, { image: box.image, last });
         const info = await page.evaluate((image) =>
         {
            const i = document.querySelector(image);
            return { src: i.getAttribute('src'), width: i.naturalWidth };
         }, box.image);
         last = info.src;
         console.log('SHOWN\t' + step + '\t' + info.src + '\t' + info.width);
         await page.screenshot({ path: path.join(shots, (own ? 'fancybox-' : 'lightbox-') + step + '.png') });
      };
      await page.click(selector);
      await shown('open');
      await page.click(box.next);
      await shown('next');
      await page.click(box.prev);
      await shown('previous');
      await page.click(box.prev);
      await shown('previous-again');
      if (own)
      {
         await page.keyboard.press('Escape');
         let closed = true;
         try
         {
            await page.waitForFunction(() =>
            {
               const wrap = document.querySelector('#fancybox-wrap');
               return !wrap || getComputedStyle(wrap).display === 'none';
            }, null, { timeout: 8000 });
         }
         catch (e)
         {
            closed = false;
         }
         console.log('CLOSED\t' + closed);
      }

      const album = async (step) =>
      {
         const frame = page.frame({ name: frameId });
         await frame.waitForLoadState('load');
         const info = await frame.evaluate(() =>
         {
            const pictures = Array.from(document.images);
            return {
               decoded: pictures.filter((p) => p.complete && p.naturalWidth > 0).length,
               broken: pictures.filter((p) => !(p.complete && p.naturalWidth > 0)).length
            };
         });
         console.log('ALBUM\t' + step + '\t' + frame.url().replace(base, '') + '\t' + info.decoded + '\t' + info.broken);
         await page.screenshot({ path: path.join(shots, 'album-' + step + '.png') });
         return frame;
      };
      await page.goto(base + albumPage, { waitUntil: 'load' });
      let frame = await album('index');
      await Promise.all([frame.waitForNavigation(), frame.click('td.thumbnail a')]);
      frame = await album('large');
      await Promise.all([frame.waitForNavigation(), frame.click('a[href$="_large2.html"]')]);
      frame = await album('next');
      await Promise.all([frame.waitForNavigation(), frame.click('a[href*="PhotoAlbum1"][href$="1.html"]:not([href*="_large"])')]);
      frame = await album('back-to-index');
      await Promise.all([frame.waitForNavigation(), frame.click('div.menu a')]);
      await album('second-index');
   }
   catch (e)
   {
      console.log('STEPERROR\t' + clean(e.message));
      failed = true;
   }
   await browser.close();
   server.close();
   exitWhenWritten(failed ? 1 : 0);
}

main();
