#!/usr/bin/env node
// Loads a local HTML file in headless Chromium, with the network off, and
// prints how the browser broke the text of each element into lines: every
// word of the element's text nodes is measured through a Range, and words
// whose first box starts on the same line are one line. Also prints the
// faces the browser drew each element's text with.
//   node read-line-breaks.js PAGE_FILE ID...
// Output, one row per laid-out line, then one row of faces per element:
//   line<TAB>ID<TAB>WORDS OF THE LINE, ONE BLANK APART
//   place<TAB>ID<TAB>TOP<TAB>LEFT<TAB>WORDS OF THE LINE
// (each line twice: the second row also tells where the line's first word
// starts, in CSS pixels from the top left of the element's border box)
//   faces<TAB>ID<TAB>FACE[,FACE...]
'use strict';

const path = require('path');
const { pathToFileURL } = require('url');

const { openBrowser } = require('./browser.js');
const { exitWhenWritten } = require('./exit-when-written.js');

async function main()
{
   const [file, ...ids] = process.argv.slice(2);
   const browser = await openBrowser();
   try
   {
      const context = await browser.newContext({ offline: true });
      const page = await context.newPage();
      await page.goto(pathToFileURL(path.resolve(file)).href);
      await page.evaluate(() => document.fonts.ready);
      const lines = await page.evaluate((wanted) =>
      {
         const rows = [];
         for (const id of wanted)
         {
            const element = document.getElementById(id);
            if (!element)
               continue;
            const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
            const elementBox = element.getBoundingClientRect();
            let current = null;
            let top = null;
            for (let node = walker.nextNode(); node; node = walker.nextNode())
            {
               const text = node.data;
               const words = /\S+/g;
               for (let match = words.exec(text); match; match = words.exec(text))
               {
                  const range = document.createRange();
                  range.setStart(node, match.index);
                  range.setEnd(node, match.index + match[0].length);
                  const boxes = range.getClientRects();
                  if (boxes.length === 0)
                     continue;
                  // A new line starts below the previous word's line.
                  const y = boxes[0].top;
                  if (current === null || y > top + boxes[0].height / 2)
                  {
                     current = [];
                     rows.push([id, current, y - elementBox.top, boxes[0].left - elementBox.left]);
                     top = y;
                  }
                  current.push(match[0]);
               }
            }
         }
         return rows.flatMap(([id, words, lineTop, lineLeft]) => ['line\t' + id + '\t' + words.join(' '),
            'place\t' + id + '\t' + lineTop + '\t' + lineLeft + '\t' + words.join(' ')]);
      }, ids);
      for (const row of lines)
         process.stdout.write(row + '\n');

      // The faces the text was drawn with, as the browser's font matching chose them.
      const session = await context.newCDPSession(page);
      await session.send('DOM.enable');
      await session.send('CSS.enable');
      const documentNode = await session.send('DOM.getDocument', { depth: -1, pierce: false });
      const byId = new Map();
      const index = (node) =>
      {
         const attributes = node.attributes || [];
         for (let i = 0; i + 1 < attributes.length; i += 2)
            if (attributes[i] === 'id')
               byId.set(attributes[i + 1], node);
         for (const child of node.children || [])
            index(child);
      };
      index(documentNode.root);
      for (const id of ids)
      {
         const element = byId.get(id);
         if (!element)
            continue;
         const faces = new Set();
         const visit = async (node) =>
         {
            if (node.nodeType !== 1)
               return;
            const fonts = await session.send('CSS.getPlatformFontsForNode', { nodeId: node.nodeId });
            for (const font of fonts.fonts)
               faces.add(font.familyName);
            for (const child of node.children || [])
               await visit(child);
         };
         await visit(element);
         process.stdout.write('faces\t' + id + '\t' + [...faces].join(',') + '\n');
      }
   }
   finally
   {
      await browser.close();
   }
}

main().catch((error) => { console.error(error); exitWhenWritten(1); });
