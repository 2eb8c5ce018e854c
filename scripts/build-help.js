#!/usr/bin/env node
// Builds the user guide that Help > Brisel Help (F1) opens:
//   node scripts/build-help.js SOURCE_ROOT OUTPUT_FOLDER
// The guide is written as HTML in SOURCE_ROOT/resources/help (index.html
// with its pictures, screenshots the window tests take); it is copied into
// OUTPUT_FOLDER/help as it is, and printed by headless Chromium into
// OUTPUT_FOLDER/Brisel.pdf, the document the program opens.
'use strict';

const fs = require('fs');
const path = require('path');
const { pathToFileURL } = require('url');

const sourceRoot = path.resolve(process.argv[2] || '.');
const output = path.resolve(process.argv[3] || path.join(sourceRoot, 'build', 'resources'));
const modules = path.join(sourceRoot, 'node_modules');
const guide = path.join(sourceRoot, 'resources', 'help');

function fail(message)
{
   console.error('build-help: ' + message);
   process.exit(1);
}

function copyFolder(from, to)
{
   for (const entry of fs.readdirSync(from, { withFileTypes: true }))
   {
      const source = path.join(from, entry.name);
      const target = path.join(to, entry.name);
      if (entry.isDirectory())
         copyFolder(source, target);
      else if (entry.isFile())
      {
         const bytes = fs.readFileSync(source);
         if (fs.existsSync(target) && fs.readFileSync(target).equals(bytes))
            continue;
         fs.mkdirSync(path.dirname(target), { recursive: true });
         fs.writeFileSync(target, bytes);
      }
   }
}

async function main()
{
   if (!fs.existsSync(path.join(guide, 'index.html')))
      fail('missing ' + path.join(guide, 'index.html'));
   if (!fs.existsSync(path.join(modules, 'playwright-core')))
      fail('node_modules is missing; run "npm ci" (make build does) in ' + sourceRoot);
   copyFolder(guide, path.join(output, 'help'));

   const { chromium } = require(path.join(modules, 'playwright-core'));
   const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
   try
   {
      const page = await browser.newPage();
      await page.goto(pathToFileURL(path.join(output, 'help', 'index.html')).href, { waitUntil: 'load' });
      const pdf = path.join(output, 'Brisel.pdf');
      const temporary = pdf + '.tmp';
      await page.pdf({ path: temporary, format: 'A4', printBackground: true,
         margin: { top: '18mm', bottom: '18mm', left: '16mm', right: '16mm' }, outline: true, tagged: true });
      fs.renameSync(temporary, pdf);
   }
   finally
   {
      await browser.close();
   }
}

main().catch((error) => fail(String(error && error.stack || error)));
