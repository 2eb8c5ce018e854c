#!/usr/bin/env node
// Stands in for the payment service: serves the published site over HTTP
// and records, over HTTPS on 127.0.0.1:PORT with a certificate made for the
// run, what each payment form of a page posts. Each image submit control of
// the page is clicked in turn (the page loaded afresh each time) in headless
// Chromium, which is told to trust the run's certificate.
//   node submit-payment-forms.js FOLDER PAGE PORT
// Output, one line each, fields separated by tabs:
//   POST <id of the clicked control> <path> <the posted fields as JSON: [[name, value], ...]>
//   MISSING <id>             (no post arrived for the control)
//   HTTPERROR <status> <address> (a request of the published page that failed)
//   CONSOLE / PAGEERROR <text> (of the published page)
// The exit code is 0 when every control was clicked, else 1.
'use strict';

const fs = require('fs');
const http = require('http');
const https = require('https');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

const { openBrowser } = require('./browser.js');
const { exitWhenWritten } = require('./exit-when-written.js');

function clean(text)
{
   return String(text).replace(/[\t\r\n]+/g, ' ');
}

function serve(root)
{
   const server = http.createServer((request, response) =>
   {
      const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      const file = path.join(root, path.normalize(name));
      // The browser asks for the site's icon, which a site need not have.
      if (name === '/favicon.ico' && !fs.existsSync(file))
      {
         response.writeHead(204);
         response.end();
         return;
      }
      if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory())
      {
         response.writeHead(404);
         response.end();
         return;
      }
      const types = { '.html': 'text/html; charset=utf-8', '.gif': 'image/gif', '.png': 'image/png',
                      '.css': 'text/css', '.js': 'text/javascript' };
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      response.end(fs.readFileSync(file));
   });
   return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function recorder(port, posts)
{
   const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'payment-recorder-'));
   const key = path.join(folder, 'key.pem');
   const cert = path.join(folder, 'cert.pem');
   execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-keyout', key, '-out', cert,
                            '-days', '1', '-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1'],
                { stdio: 'ignore' });
   const server = https.createServer({ key: fs.readFileSync(key), cert: fs.readFileSync(cert) }, (request, response) =>
   {
      let body = '';
      request.setEncoding('utf8');
      request.on('data', (chunk) => { body += chunk; });
      request.on('end', () =>
      {
         if (request.method === 'POST')
            posts.push({ path: request.url, fields: Array.from(new URLSearchParams(body).entries()) });
         response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
         response.end('<!DOCTYPE html><title>Paid</title><p>Paid');
      });
   });
   return new Promise((resolve) => server.listen(port, '127.0.0.1', () =>
   {
      fs.rmSync(folder, { recursive: true, force: true });
      resolve(server);
   }));
}

async function main()
{
   const args = process.argv.slice(2);
   if (args.length !== 3)
   {
      console.error('usage: submit-payment-forms.js FOLDER PAGE PORT');
      process.exit(2);
   }
   const root = path.resolve(args[0]);
   const site = await serve(root);
   const posts = [];
   const payments = await recorder(Number(args[2]), posts);
   const address = 'http://127.0.0.1:' + site.address().port + '/' + args[1];
   const browser = await openBrowser();
   let ok = true;
   try
   {
      const context = await browser.newContext({ ignoreHTTPSErrors: true, viewport: { width: 1280, height: 1024 } });
      const page = await context.newPage();
      page.on('console', (message) =>
      {
         if (message.type() === 'error')
            console.log('CONSOLE\t' + clean(message.text()));
      });
      page.on('pageerror', (error) => console.log('PAGEERROR\t' + clean(error.message)));
      page.on('response', (response) =>
      {
         if (response.status() >= 400)
            console.log('HTTPERROR\t' + response.status() + '\t' + clean(response.url()));
      });
      await page.goto(address, { waitUntil: 'load' });
      const ids = await page.$$eval('input[type=image]', (controls) => controls.map((c) => c.id));
      for (let index = 0; index < ids.length; ++index)
      {
         const id = ids[index];
         await page.goto(address, { waitUntil: 'load' });
         const before = posts.length;
         await page.locator('input[type=image]').nth(index).click({ noWaitAfter: true });
         for (let i = 0; i < 100 && posts.length === before; ++i)
            await new Promise((resolve) => setTimeout(resolve, 100));
         if (posts.length === before)
         {
            console.log('MISSING\t' + clean(id));
            ok = false;
            continue;
         }
         const post = posts[posts.length - 1];
         console.log('POST\t' + clean(id) + '\t' + post.path + '\t' + JSON.stringify(post.fields));
      }
      await context.close();
   }
   catch (error)
   {
      console.log('PAGEERROR\t' + clean(error.message));
      ok = false;
   }
   await browser.close();
   site.close();
   payments.close();
   exitWhenWritten(ok ? 0 : 1);
}

main();
