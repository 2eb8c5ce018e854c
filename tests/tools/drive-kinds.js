#!/usr/bin/env node
// Loads pages of a published site from a server already running on
// loopback (`php -S`, so that PHP pages run as on a web server) in headless
// Chromium and reports, for the objects named, what a visitor meets: where
// each one stands, how it looks, every address it writes and what the
// server answers there, and whether its own interaction changes the page.
//   node drive-kinds.js BASE_URL [--width=PIXELS] [--targets] [--act=ID:HOW...] PAGE|ID|ID... ...
// A --width argument sets the window width of the pages after it (1280
// unless set); --targets asks for the addresses of the next page; each
// --act asks for one interaction of the next page, after its report: HOW is
// "click" (a click on the object's (or its wrapper "bz_ID"'s) last visible control: a link, button,
// tab, header, list item, picture or field; else its middle) or "hover"
// (the pointer moved over its first one) or "wait" (nothing done: it changes
// by itself within six seconds). The page is loaded afresh before an
// interaction when the one before sent it elsewhere.
// Output, one line each, fields separated by tabs:
//   PAGE <page> <window width>
//   PAGEWIDTH <width of the document> (its scroll width)
//   WIDE <id> <right edge>   (a named element reaching past the window)
//   CONSOLE <text of a console error>
//   PAGEERROR <text of an uncaught script error, of a dialog the page opened,
//             or of a PHP error or warning the page shows>
//   REQUESTFAILED <address> <reason or HTTP status>
//   BOX <id> <left> <top> <width> <height>   (document coordinates)
//   NOBOX <id>
//   LOOK <id> <the box's computed colours, font and border, as JSON>
//   DUPLICATE <id> <count>    (an id that more than one element carries)
//   TARGET <owner id or "-"> <attribute> <address, relative to BASE_URL> <HTTP status> <"page" for an HTML
//          answer, else the SHA-1 of its bytes>
//   DOCUMENT <content type of the page's answer> <its title> <its language>
//   ACT <id> <how> changed|unchanged|none
// The exit code is 0 when every page was loaded and reported, else 1.
'use strict';

const crypto = require('crypto');
const { openBrowser } = require('./browser.js');
const { exitWhenWritten } = require('./exit-when-written.js');

function clean(text)
{
   return String(text).replace(/[\t\r\n]+/g, ' ');
}

// The addresses an element writes, by attribute.
const attributes = ['href', 'src', 'action', 'poster', 'data'];

async function targetsOf(tab, ids)
{
   return tab.evaluate(([names, kinds]) =>
   {
      const owners = new Set(names);
      const found = [];
      for (const element of document.querySelectorAll('*'))
      {
         for (const attribute of kinds)
         {
            const written = element.getAttribute(attribute);
            if (written === null || written === '' || /^(javascript|mailto|tel|data|about):/i.test(written) ||
                written.startsWith('#'))
               continue;
            // The form that sends to its own page writes no address.
            let address;
            try
            {
               address = new URL(written, document.baseURI).href;
            }
            catch (error)
            {
               continue;
            }
            let owner = element;
            while (owner && !(owner.id && owners.has(owner.id)))
               owner = owner.parentElement;
            found.push({ owner: owner ? owner.id : '-', attribute: element.tagName.toLowerCase() + '@' + attribute,
               address: address.split('#')[0] });
         }
      }
      return found;
   }, [ids, attributes]);
}

// Put into every document of a tab before its own scripts: what the page's
// scripts still have to do, so that each step waits for that and no longer.
// The timers of less than a second that the page arms while it loads (its
// layout work; not the intervals of a slide show) or that a click arms,
// with those such timers arm in turn, are counted until they have run.
function pageProbes()
{
   const setTimer = window.setTimeout.bind(window);
   const clearTimer = window.clearTimeout.bind(window);
   const pending = new Set();
   let tracking = 'loading';
   window.setTimeout = function (callback, delay, ...rest)
   {
      const tracked = tracking !== '' && !(Number(delay) >= 1000);
      if (typeof callback !== 'function')
         return setTimer(callback, delay, ...rest);
      let id = 0;
      const run = function ()
      {
         pending.delete(id);
         const was = tracking;
         if (tracked)
            tracking = 'click';
         try
         {
            return callback.apply(this, rest);
         }
         finally
         {
            tracking = was;
         }
      };
      id = setTimer(run, delay);
      if (tracked)
         pending.add(id);
      return id;
   };
   window.clearTimeout = function (id)
   {
      pending.delete(id);
      return clearTimer(id);
   };
   window.addEventListener('load', () => setTimer(() => { if (tracking === 'loading') tracking = ''; }, 0));
   window.addEventListener('click', () =>
   {
      tracking = 'click';
      setTimer(() => { tracking = ''; }, 0);
   }, true);
   // Nothing the page started is still to come: it has loaded with its
   // pictures and fonts, its own timers have run, and no animation that
   // ends is still running (jQuery's included).
   window.__bzSettled = () =>
   {
      if (document.readyState !== 'complete' || pending.size > 0)
         return false;
      if (document.fonts && document.fonts.status !== 'loaded')
         return false;
      if (!Array.from(document.images).every((image) => image.complete))
         return false;
      const ending = (animation) => animation.playState === 'running' && animation.effect &&
         Number.isFinite(animation.effect.getComputedTiming().endTime);
      if (document.getAnimations && document.getAnimations().some(ending))
         return false;
      return !(window.jQuery && window.jQuery.timers && window.jQuery.timers.length);
   };
   // What the object is: its markup, its fields' values, and how many
   // elements the page holds (a calendar or a dialog opens at the end of
   // the page).
   window.__bzState = (id) =>
   {
      const element = document.getElementById('bz_' + id) || document.getElementById(id);
      if (!element)
         return null;
      return element.outerHTML + '\n' + Array.from(element.querySelectorAll('input, select, textarea'))
         .map((e) => e.value).join('\n') + '\n' + document.getElementsByTagName('*').length;
   };
}

// Waits until the page has done what it started (at most limit ms: a page
// that keeps itself busy is reported as it then stands).
async function settled(tab, limit)
{
   await tab.waitForFunction(() => !window.__bzSettled || window.__bzSettled(), null, { timeout: limit }).catch(() => {});
}

async function main()
{
   const args = process.argv.slice(2);
   if (args.length < 2)
   {
      console.error('usage: drive-kinds.js BASE_URL [--width=PIXELS] [--targets] [--act=ID:HOW] PAGE|ID... ...');
      process.exit(2);
   }
   const base = args[0].endsWith('/') ? args[0] : args[0] + '/';
   const origin = new URL(base).origin;
   const browser = await openBrowser();
   let ok = true;
   try
   {
      const context = await browser.newContext({ viewport: { width: 1280, height: 1024 } });
      let width = 1280;
      let targets = false;
      let acts = [];
      for (const request of args.slice(1))
      {
         const widthArgument = /^--width=(\d+)$/.exec(request);
         if (widthArgument)
         {
            width = Number(widthArgument[1]);
            continue;
         }
         if (request === '--targets')
         {
            targets = true;
            continue;
         }
         if (request.startsWith('--act='))
         {
            const [id, how] = request.slice('--act='.length).split(':');
            acts.push({ id: id, how: how || 'click' });
            continue;
         }
         const [page, ...ids] = request.split('|');
         const lines = ['PAGE\t' + clean(page) + '\t' + width];
         const refused = new Set();
         // Each page in a tab of its own: nothing of one page is counted
         // as another's.
         const tab = await context.newPage();
         await tab.addInitScript(pageProbes);
         await tab.setViewportSize({ width: width, height: 1024 });
         tab.on('console', (message) =>
         {
            // A failed load is reported with its address as REQUESTFAILED.
            if (message.type() === 'error' && !/^Failed to load resource/.test(message.text()))
               lines.push('CONSOLE\t' + clean(message.text()));
         });
         tab.on('pageerror', (error) => lines.push('PAGEERROR\t' + clean(error.message)));
         tab.on('dialog', (dialog) =>
         {
            lines.push('PAGEERROR\tdialog ' + dialog.type() + ': ' + clean(dialog.message()));
            dialog.dismiss().catch(() => {});
         });
         tab.on('requestfailed', (failed) =>
         {
            // The tests talk to loopback only: what a page asks of other
            // hosts (a video service, a captcha) cannot be answered here.
            if (!failed.url().startsWith(base))
               return;
            // A page the interaction leaves aborts what it was loading.
            if (!refused.has(failed.url()) && !(failed.failure() && /ERR_ABORTED/.test(failed.failure().errorText) && acts.length))
               lines.push('REQUESTFAILED\t' + clean(failed.url()) + '\t' + clean(failed.failure() ? failed.failure().errorText : 'failed'));
         });
         tab.on('response', (response) =>
         {
            if (response.status() >= 400)
            {
               refused.add(response.url());
               lines.push('REQUESTFAILED\t' + clean(response.url()) + '\t' + response.status());
            }
         });
         try
         {
            const answer = await tab.goto(base + page.split('/').map(encodeURIComponent).join('/'), { waitUntil: 'load', timeout: 120000 });
            await settled(tab, 10000);
            const shown = await tab.evaluate(() => [document.title, document.documentElement.getAttribute('lang') || '']);
            lines.push(['DOCUMENT', answer ? answer.headers()['content-type'] || '' : '', shown[0], shown[1]].map(clean).join('\t'));
            // What PHP says about its own code lands in the page's text.
            for (const said of await tab.evaluate(() => (document.body ? document.body.innerText : '')
               .split('\n').filter((line) => /(Fatal error|Parse error|Warning|Notice|Deprecated): .* on line \d+/.test(line))))
               lines.push('PAGEERROR\tPHP ' + clean(said));
            lines.push('PAGEWIDTH\t' + await tab.evaluate(() => document.documentElement.scrollWidth));
            // The outermost named elements that reach past the window's width.
            for (const [id, right] of await tab.evaluate(() =>
            {
               const out = [];
               for (const element of document.querySelectorAll('body [id]'))
               {
                  const r = element.getBoundingClientRect();
                  let outer = element.parentElement;
                  while (outer && !outer.id)
                     outer = outer.parentElement;
                  const parentRight = outer && outer !== document.body ? outer.getBoundingClientRect().right : 0;
                  if (r.width > 0 && r.right + window.scrollX > document.documentElement.clientWidth + 1 &&
                      parentRight <= document.documentElement.clientWidth + 1)
                     out.push([element.id, r.right + window.scrollX]);
               }
               return out.slice(0, 10);
            }))
               lines.push('WIDE\t' + id + '\t' + right);
            const report = await tab.evaluate((names) =>
            {
               const out = [];
               const counts = new Map();
               for (const element of document.querySelectorAll('[id]'))
                  counts.set(element.id, (counts.get(element.id) || 0) + 1);
               for (const [id, count] of counts)
                  if (count > 1)
                     out.push(['DUPLICATE', id, count]);
               for (const id of names)
               {
                  const element = document.getElementById(id);
                  if (!element)
                  {
                     out.push(['NOBOX', id]);
                     continue;
                  }
                  const r = element.getBoundingClientRect();
                  out.push(['BOX', id, r.left + window.scrollX, r.top + window.scrollY, r.width, r.height]);
                  const s = getComputedStyle(element);
                  const look = {};
                  for (const name of ['color', 'backgroundColor', 'backgroundImage', 'fontFamily', 'fontSize', 'fontWeight',
                     'borderTopWidth', 'borderTopStyle', 'borderTopColor', 'opacity', 'visibility', 'textAlign'])
                     look[name] = s[name].replace(/url\("?[^")]*\/([^/")]*)"?\)/g, 'url($1)');
                  out.push(['LOOK', id, JSON.stringify(look)]);
               }
               return out;
            }, ids);
            for (const fields of report)
               lines.push(fields.map(clean).join('\t'));
            if (targets)
            {
               const seen = new Map();
               for (const target of await targetsOf(tab, ids))
               {
                  if (!target.address.startsWith(origin + '/'))
                     continue;
                  if (!seen.has(target.address))
                  {
                     let status = 'none';
                     let content = '-';
                     try
                     {
                        const answer = await context.request.get(target.address, { maxRedirects: 0, timeout: 30000 });
                        status = String(answer.status());
                        const type = answer.headers()['content-type'] || '';
                        // A page is told by its address; any other file by its bytes.
                        content = /html/.test(type) ? 'page' : crypto.createHash('sha1').update(await answer.body()).digest('hex');
                        await answer.dispose();
                     }
                     catch (error)
                     {
                        status = 'none';
                     }
                     seen.set(target.address, [status, content]);
                  }
                  const relative = decodeURIComponent(target.address.slice(base.length));
                  lines.push(['TARGET', target.owner, target.attribute, relative, ...seen.get(target.address)].map(clean).join('\t'));
               }
            }
            const address = base + page.split('/').map(encodeURIComponent).join('/');
            // The loads of the window's own page since it was last loaded
            // here: an interaction that starts one sends the page elsewhere,
            // also while the address still shows the page (the new page has
            // not arrived yet on a busy machine).
            let navigations = 0;
            tab.on('request', (request) =>
            {
               if (request.isNavigationRequest() && request.frame() === tab.mainFrame())
                  ++navigations;
            });
            for (const act of acts)
            {
               if (navigations > 0 || tab.url().split('#')[0] !== address)
               {
                  // A navigation the click started late may still interrupt
                  // this load: the page is then loaded once more.
                  const load = () => tab.goto(address, { waitUntil: 'load', timeout: 120000 });
                  await load().catch((error) =>
                  {
                     if (!/interrupted by another navigation|ERR_ABORTED/.test(error.message))
                        throw error;
                     return load();
                  });
                  await settled(tab, 10000);
                  navigations = 0;
               }
               const state = () => tab.evaluate((id) => window.__bzState(id), act.id);
               const before = await state();
               const done = before !== null;
               if (done && act.how !== 'wait')
               {
                  const picked = await tab.evaluate(([id, how]) =>
                  {
                     const element = document.getElementById('bz_' + id) || document.getElementById(id);
                     // Links, buttons and headers first; else pictures, fields and items.
                     const visible = (e) => { const r = e.getBoundingClientRect(); return r.width > 0 && r.height > 0; };
                     let shown = Array.from(element.querySelectorAll('a, button, [role=tab], h3')).filter(visible);
                     if (!shown.length)
                        shown = Array.from(element.querySelectorAll('img, input, select, textarea, li, td')).filter(visible);
                     const chosen = (how === 'hover' ? shown[0] : shown[shown.length - 1]) || element;
                     chosen.scrollIntoView({ block: 'center' });
                     const r = chosen.getBoundingClientRect();
                     return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
                  }, [act.id, act.how]);
                  if (act.how === 'hover')
                     await tab.mouse.move(picked.x, picked.y);
                  else
                     await tab.mouse.click(picked.x, picked.y);
               }
               let changed = false;
               if (done)
               {
                  // Until the object differs from what it was, or the page
                  // is left; what moves on by itself is given its interval.
                  changed = await tab.waitForFunction(([id, was, here]) =>
                     location.href.split('#')[0] !== here || (window.__bzState && window.__bzState(id) !== was),
                     [act.id, before, address], { timeout: act.how === 'wait' ? 6000 : 2000 })
                     .then(() => true, () => navigations > 0 || tab.url().split('#')[0] !== address);
               }
               // A click may send the page elsewhere a moment later (a
               // script of a gallery): the next interaction waits until the
               // timers the click armed have run and a page they opened has
               // loaded.
               if (act.how === 'click')
               {
                  await settled(tab, 10000);
                  if (navigations > 0)
                     await tab.waitForLoadState('load', { timeout: 120000 }).catch(() => {});
               }
               lines.push(['ACT', act.id, act.how, done ? (changed ? 'changed' : 'unchanged') : 'none'].map(clean).join('\t'));
            }
         }
         catch (error)
         {
            ok = false;
            lines.push('PAGEERROR\t' + clean(error.message));
         }
         await tab.close().catch(() => {});
         targets = false;
         acts = [];
         process.stdout.write(lines.join('\n') + '\n');
      }
   }
   finally
   {
      await browser.close();
   }
   exitWhenWritten(ok ? 0 : 1);
}

main().catch((error) =>
{
   console.error(String(error && error.stack || error));
   exitWhenWritten(1);
});
