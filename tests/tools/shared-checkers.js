// How the scripts of this folder find the checkers a test run shares (see
// suite-services.js): the folder named by BRISEL_SUITE_SERVICES holds the
// port of a Nu Html Checker service and the address of a headless Chromium.
// Without them, or when one does not answer, a script starts its own, as it
// does when run by hand.
'use strict';

const fs = require('fs');
const path = require('path');

// The browser most scripts launch: headless, without the services a user's
// browser would call.
const browserArgs = ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
   '--disable-component-update', '--disable-sync'];

function browserOptions()
{
   return { executablePath: process.env.BRISEL_CHROMIUM || '/usr/bin/chromium', args: browserArgs.slice(),
      timeout: 60000 };
}

// What makes two launches the same browser.
function browserKey(options)
{
   return JSON.stringify({ executablePath: options.executablePath || '', args: options.args || [],
      headless: options.headless !== false });
}

function readShared(name)
{
   const folder = process.env.BRISEL_SUITE_SERVICES;
   if (!folder)
      return null;
   try
   {
      return JSON.parse(fs.readFileSync(path.join(folder, name), 'utf8'));
   }
   catch (e)
   {
      return null;
   }
}

// The port of the shared Nu Html Checker service, or 0.
function nuPort()
{
   const found = readShared('nu.json');
   return found && Number.isInteger(found.port) ? found.port : 0;
}

// A browser for options: the shared one when it was launched with the same
// options (the script then works in browser contexts of its own, and
// browser.close() only closes those), else one of the script's own.
async function launchBrowser(chromium, options)
{
   const found = readShared('browser.json');
   if (found && found.key === browserKey(options) && typeof found.endpoint === 'string')
   {
      try
      {
         return await chromium.connect(found.endpoint, { timeout: 30000 });
      }
      catch (e)
      {
         // Gone or not answering: the script's own browser.
      }
   }
   return chromium.launch(options);
}

module.exports = { browserArgs, browserOptions, browserKey, nuPort, launchBrowser };
