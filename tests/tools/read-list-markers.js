#!/usr/bin/env node
// Loads one page of a generated site in headless Chromium (from the file
// system, no network) and reports the markers the browser gives the page's
// list items, as its accessibility tree names them ("1. ", "b. ", "iii. ",
// and the bullet "• "), for tests that compare a list's numbers with those
// the program shows.
//   node read-list-markers.js PAGE_FILE
// Output, one line per marker in document order:
//   MARKER <text>
// with the marker's blanks at its ends taken off. The exit code is 0 when the
// page was loaded and reported.
'use strict';

const path = require('path');
const { pathToFileURL } = require('url');

const { openBrowser } = require('./browser.js');
const { exitWhenWritten } = require('./exit-when-written.js');

async function main()
{
   const [page] = process.argv.slice(2);
   const browser = await openBrowser();
   try
   {
      const tab = await browser.newPage();
      await tab.goto(pathToFileURL(path.resolve(page)).href, { waitUntil: 'load', timeout: 30000 });
      const session = await tab.context().newCDPSession(tab);
      const tree = await session.send('Accessibility.getFullAXTree');
      // The nodes in the order of the tree, from its root down.
      const byId = new Map(tree.nodes.map((node) => [node.nodeId, node]));
      const roots = tree.nodes.filter((node) => !node.parentId || !byId.has(node.parentId));
      const walk = (node) =>
      {
         if (node.role && node.role.value === 'ListMarker')
            console.log('MARKER\t' + String(node.name && node.name.value || '').trim());
         for (const id of node.childIds || [])
            if (byId.has(id))
               walk(byId.get(id));
      };
      roots.forEach(walk);
   }
   finally
   {
      await browser.close();
   }
}

main().then(() => exitWhenWritten(0), (error) =>
{
   console.error(String(error && error.stack || error));
   exitWhenWritten(1);
});
