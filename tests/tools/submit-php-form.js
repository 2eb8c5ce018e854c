#!/usr/bin/env node
// Serves a published site with `php -S` on 127.0.0.1 (mails recorded by a
// stand-in sendmail), loads a page in headless Chromium, fills its form as a
// visitor would and submits it.
//   node submit-php-form.js FOLDER PAGE OUTDIR STEP...
// Steps run in order in one tab:
//   fill:<css selector>-><text>   types the text into the field
//   select:<css selector>-><value> chooses the option with that value
//   check:<css selector>         ticks a check box or radio button
//   submit:<css selector>        clicks the element and waits for the answer
//   goto:<page>                  opens another page of the site
//   open:<page>                  opens another page of the site as a new
//                                visitor (no cookies) and saves the HTML
//                                the server sent as OUTDIR/served-<page>.html
//   maillink:                    opens the address in the newest mail
// The HTML the server first sent is saved as OUTDIR/served-<PAGE>.html.
// Output, one line each, fields separated by tabs:
//   ANSWER <address of the page after the submission> <its text, one line>
//   MAIL <the recorded mail as JSON text>
//   PHPERROR <a line of PHP's error log>
//   HTTPERROR <status> <address>  (a request the server refused)
//   CONSOLE / PAGEERROR / STEPERROR <text>
// The exit code is 0 when the page was loaded and every step ran, else 1.
'use strict';

const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');

const { openBrowser } = require('./browser.js');
const { exitWhenWritten } = require('./exit-when-written.js');

function clean(text)
{
   return String(text).replace(/[\t\r\n]+/g, ' ');
}

function freePort()
{
   return new Promise((resolve, reject) =>
   {
      const server = net.createServer();
      server.listen(0, '127.0.0.1', () =>
      {
         const port = server.address().port;
         server.close(() => resolve(port));
      });
      server.on('error', reject);
   });
}

async function waitPort(port)
{
   for (let i = 0; i < 100; ++i)
   {
      const open = await new Promise((resolve) =>
      {
         const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
         socket.on('error', () => resolve(false));
      });
      if (open)
         return true;
      await new Promise((resolve) => setTimeout(resolve, 100));
   }
   return false;
}

async function main()
{
   const [folder, page, outDir, ...steps] = process.argv.slice(2);
   const work = fs.mkdtempSync(path.join(os.tmpdir(), 'php-form-'));
   const mails = path.join(work, 'mails');
   fs.mkdirSync(mails);
   const recorder = path.join(work, 'sendmail.sh');
   // Named by the time first, so that the names sort in the order of sending.
   fs.writeFileSync(recorder, '#!/bin/sh\ncat > "' + mails + '/mail-$(date +%s%N)-$$.eml"\n', { mode: 0o755 });
   const errorLog = path.join(work, 'php-errors.log');
   const port = await freePort();
   const php = spawn('php', ['-d', 'sendmail_path=' + recorder, '-d', 'log_errors=1', '-d', 'error_log=' + errorLog,
                             '-d', 'display_errors=0', '-d', 'error_reporting=32767', '-S', '127.0.0.1:' + port,
                             '-t', folder], { stdio: 'ignore', detached: true });
   // The server's whole process group ends with this script, also when the
   // script is told to stop.
   const endServer = () =>
   {
      try
      {
         process.kill(-php.pid, 'SIGTERM');
      }
      catch (error)
      {
         // Already gone.
      }
   };
   process.on('exit', endServer);
   for (const name of ['SIGTERM', 'SIGINT', 'SIGHUP'])
      process.on(name, () => process.exit(1));
   const lines = [];
   let ok = true;
   try
   {
      if (!await waitPort(port))
         throw new Error('php -S did not start');
      const browser = await openBrowser();
      try
      {
         const tab = await browser.newPage();
         tab.on('console', (message) =>
         {
            // A refused request is reported with its address below.
            if (message.type() === 'error' && !message.text().startsWith('Failed to load resource'))
               lines.push('CONSOLE\t' + clean(message.text()));
         });
         tab.on('response', (answer) =>
         {
            if (answer.status() >= 400 && !answer.url().endsWith('/favicon.ico'))
               lines.push('HTTPERROR\t' + answer.status() + '\t' + answer.url());
         });
         tab.on('pageerror', (error) => lines.push('PAGEERROR\t' + clean(error.message)));
         const response = await tab.goto('http://127.0.0.1:' + port + '/' + page, { waitUntil: 'load' });
         fs.writeFileSync(path.join(outDir, 'served-' + page + '.html'), await response.text());
         for (const step of steps)
         {
            const colon = step.indexOf(':');
            const kind = step.substring(0, colon);
            const rest = step.substring(colon + 1);
            const arrow = rest.indexOf('->');
            const selector = arrow >= 0 ? rest.substring(0, arrow) : rest;
            const value = arrow >= 0 ? rest.substring(arrow + 2) : '';
            try
            {
               if (kind === 'fill')
                  await tab.fill(selector, value);
               else if (kind === 'select')
                  await tab.selectOption(selector, value);
               else if (kind === 'check')
                  await tab.check(selector);
               else if (kind === 'submit')
               {
                  await Promise.all([tab.waitForNavigation({ waitUntil: 'load' }), tab.click(selector)]);
                  const text = await tab.evaluate(() => document.body ? document.body.innerText : '');
                  lines.push('ANSWER\t' + tab.url() + '\t' + clean(text));
               }
               else if (kind === 'open')
               {
                  // Several pages as each one's first visitor, in one run.
                  await tab.context().clearCookies();
                  const answer = await tab.goto('http://127.0.0.1:' + port + '/' + rest, { waitUntil: 'load' });
                  fs.writeFileSync(path.join(outDir, 'served-' + rest + '.html'), await answer.text());
                  const text = await tab.evaluate(() => document.body ? document.body.innerText : '');
                  lines.push('ANSWER\t' + tab.url() + '\t' + clean(text));
               }
               else if (kind === 'goto' || kind === 'maillink')
               {
                  // goto:<page> opens a page of the site; maillink: opens
                  // the first address of the newest recorded mail.
                  let address = 'http://127.0.0.1:' + port + '/' + rest;
                  if (kind === 'maillink')
                  {
                     const names = fs.readdirSync(mails).sort();
                     if (!names.length)
                        throw new Error('no mail was sent');
                     const text = fs.readFileSync(path.join(mails, names[names.length - 1]), 'utf8')
                                     .replace(/=\r?\n/g, '');
                     const found = text.match(/https?:\/\/[^\s"<>]+/);
                     if (!found)
                        throw new Error('the mail holds no link');
                     address = found[0];
                  }
                  await tab.goto(address, { waitUntil: 'load' });
                  const text = await tab.evaluate(() => document.body ? document.body.innerText : '');
                  lines.push('ANSWER\t' + tab.url() + '\t' + clean(text));
               }
               else
                  throw new Error('unknown step');
            }
            catch (error)
            {
               ok = false;
               lines.push('STEPERROR\t' + step + '\t' + clean(error.message));
            }
         }
      }
      finally
      {
         await browser.close();
      }
   }
   catch (error)
   {
      ok = false;
      lines.push('STEPERROR\tstart\t' + clean(error.message));
   }
   finally
   {
      endServer();
   }
   for (const name of fs.readdirSync(mails).sort())
      lines.push('MAIL\t' + JSON.stringify(fs.readFileSync(path.join(mails, name), 'utf8')));
   if (fs.existsSync(errorLog))
      for (const line of fs.readFileSync(errorLog, 'utf8').split('\n'))
         if (line.trim())
            lines.push('PHPERROR\t' + clean(line));
   fs.rmSync(work, { recursive: true, force: true });
   process.stdout.write(lines.map((line) => line + '\n').join(''));
   exitWhenWritten(ok ? 0 : 1);
}

main();
