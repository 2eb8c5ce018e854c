// How the scripts of this folder get their headless Chromium: the browser a
// test run shares (see suite-services.js) when one runs with the same
// switches, else one of their own, as when a script is run by hand. A
// script always works in contexts of its own (newContext, newPage), so that
// pages of two checks never share cookies, storage or the pointer; closing
// the returned browser closes those contexts and leaves the shared one
// running.
'use strict';

const fs = require('fs');
const path = require('path');
const shared = require('./shared-checkers.js');

const repository = path.resolve(__dirname, '..', '..');
const { chromium } = require(path.join(repository, 'node_modules', 'playwright-core'));

// The switches of every check that has none of its own.
const standardArgs = ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
   '--disable-component-update', '--disable-sync'];
// Those of the checks that compare pictures the browser drew: colours as
// written, whatever the display's profile.
const pictureArgs = [...standardArgs, '--force-color-profile=srgb'];
// The browsers a test run shares, one for each set of switches.
const sharedArgs = [standardArgs, pictureArgs];

// Chromium's headless shell (Debian's chromium-headless-shell, the same
// engine as chromium, without the browser's windows and tab helpers), as
// Playwright drives headless checks: a context with one small page costs it
// some 0.06 s of a core where chromium takes 0.27 s, and a suite opens some
// 1,500 pages (the browser checks outside the hosting entries took under
// 190 core-seconds of it, against 505 of chromium's). Without the package,
// chromium itself; BRISEL_CHROMIUM names another.
const headlessShell = '/usr/lib/chromium/chromium-headless-shell';

function executablePath()
{
   if (process.env.BRISEL_CHROMIUM)
      return process.env.BRISEL_CHROMIUM;
   return fs.existsSync(headlessShell) ? headlessShell : '/usr/bin/chromium';
}

function sameArgs(a, b)
{
   const x = [...a].sort();
   const y = [...b].sort();
   return x.length === y.length && x.every((value, i) => value === y[i]);
}

// How long a new page may take before it is asked for again. A page takes
// well under two seconds on two busy cores; once, in a test run on eight
// busy cores, the shared browser never answered one request for a new tab
// (no renderer came for it, the browser served the other checks' pages),
// and the check waited for it until its run was stopped.
const PAGE_SECONDS = 60;

// The browser's contexts (and so its own newPage, which makes one) with a
// newPage that asks once more for a page the browser has not made within
// PAGE_SECONDS, and then fails, saying so, instead of waiting for ever.
function withBoundedPages(browser)
{
   const newContext = browser.newContext.bind(browser);
   browser.newContext = async (...options) =>
   {
      const context = await newContext(...options);
      const newPage = context.newPage.bind(context);
      context.newPage = async () =>
      {
         for (let attempt = 1; ; ++attempt)
         {
            let timer = null;
            const late = new Promise((resolve) => { timer = setTimeout(resolve, PAGE_SECONDS * 1000, null); });
            const page = await Promise.race([newPage(), late]);
            clearTimeout(timer);
            if (page)
               return page;
            if (attempt === 2)
               throw new Error('the browser made no new page within ' + PAGE_SECONDS + ' seconds, asked twice');
            process.stderr.write('the browser made no new page within ' + PAGE_SECONDS + ' seconds; asking again\n');
         }
      };
      return context;
   };
   return browser;
}

// A browser for a check: args are its switches (standardArgs unless it needs
// others).
async function openBrowser(args = standardArgs)
{
   const server = shared.chromiumServers().find((b) => b.executablePath === executablePath() && sameArgs(b.args, args));
   if (server)
   {
      try
      {
         return withBoundedPages(await chromium.connect(server.wsEndpoint, { timeout: 20000 }));
      }
      catch (e)
      {
         // The shared browser has gone: launch one below.
      }
   }
   return withBoundedPages(await chromium.launch({ executablePath: executablePath(), args: args, timeout: 60000 }));
}

module.exports = { chromium, standardArgs, pictureArgs, sharedArgs, executablePath, openBrowser };
