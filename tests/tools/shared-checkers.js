// How the scripts of this folder find the checkers a test run shares (see
// suite-services.js): the folder named by BRISEL_SUITE_SERVICES holds the
// port of a Nu Html Checker service and the address of a headless Chromium.
// Without them, or when they do not answer, a script runs its own checker or
// browser, as it does when run by hand.
'use strict';

const fs = require('fs');
const path = require('path');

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

// The shared browsers, one for each set of switches: [{ wsEndpoint,
// executablePath, args }], or none.
function chromiumServers()
{
   const found = readShared('chromium.json');
   return found && Array.isArray(found.browsers) ?
      found.browsers.filter((b) => b && typeof b.wsEndpoint === 'string' && Array.isArray(b.args)) : [];
}

module.exports = { nuPort, chromiumServers };
