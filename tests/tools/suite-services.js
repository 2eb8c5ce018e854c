#!/usr/bin/env node
// The checkers a whole test run shares: one Nu Html Checker service and one
// headless Chromium, started once instead of a checker process for every
// validation and a browser for every check in a browser.
//   node suite-services.js start FOLDER   starts them (in a process of their
//                                         own) and returns once they answer
//   node suite-services.js stop FOLDER    stops them
// FOLDER (in the build tree) receives the files through which validate-html.js
// and browser.js find them: nu.json ({"port": N}) and chromium.json (the
// shared browsers' addresses and switches). A check that finds none, or
// cannot reach it, runs the checker or browser alone as it does outside a
// test run. The services listen on 127.0.0.1 only; they end with "stop", or by themselves
// once the process that ran "start" (the test driver) has ended, so that they
// do not outlive their run.
'use strict';

const fs = require('fs');
const http = require('http');
const net = require('net');
const path = require('path');
const { spawn } = require('child_process');

const browserTools = require('./browser.js');

const repository = path.resolve(__dirname, '..', '..');
const jar = path.join(repository, 'node_modules', 'vnu-jar', 'build', 'dist', 'vnu.jar');

function sleep(ms)
{
   return new Promise((resolve) => setTimeout(resolve, ms));
}

function alive(pid)
{
   try
   {
      process.kill(pid, 0);
      return true;
   }
   catch (e)
   {
      return e.code === 'EPERM';
   }
}

function freePort()
{
   return new Promise((resolve, reject) =>
   {
      const probe = net.createServer();
      probe.on('error', reject);
      probe.listen(0, '127.0.0.1', () =>
      {
         const port = probe.address().port;
         probe.close(() => resolve(port));
      });
   });
}

// True once the checker service answers a small document.
function nuAnswers(port)
{
   return new Promise((resolve) =>
   {
      const request = http.request({ host: '127.0.0.1', port: port, method: 'POST', path: '/?out=json&level=error',
         headers: { 'Content-Type': 'text/html; charset=utf-8', 'User-Agent': 'suite-services' }, timeout: 5000 },
         (response) =>
      {
         let body = '';
         response.setEncoding('utf8');
         response.on('data', (chunk) => { body += chunk; });
         response.on('end', () => resolve(response.statusCode === 200 && body.includes('"messages"')));
      });
      request.on('error', () => resolve(false));
      request.on('timeout', () => { request.destroy(); resolve(false); });
      request.end('<!DOCTYPE html><html lang="en"><title>t</title></html>');
   });
}

function writeJson(file, value)
{
   fs.writeFileSync(file + '.tmp', JSON.stringify(value));
   fs.renameSync(file + '.tmp', file);
}

function removeFiles(folder)
{
   for (const name of ['nu.json', 'chromium.json', 'ready', 'services.pid', 'java.pid', 'chromium.pid'])
      fs.rmSync(path.join(folder, name), { force: true });
}

// The process that holds the services until told to stop or its run ends.
async function serve(folder, driver)
{
   let java = null;
   const servers = [];
   let stopping = false;
   const stop = async (code) =>
   {
      if (stopping)
         return;
      stopping = true;
      removeFiles(folder);
      await Promise.race([Promise.all(servers.map((b) => b.close().catch(() => {}))), sleep(10000)]);
      if (java && java.exitCode === null)
      {
         java.kill('SIGTERM');
         for (let i = 0; i < 50 && java.exitCode === null && java.signalCode === null; ++i)
            await sleep(100);
         if (java.exitCode === null && java.signalCode === null)
            java.kill('SIGKILL');
      }
      process.exit(code);
   };
   process.on('SIGTERM', () => stop(0));
   process.on('SIGINT', () => stop(0));
   process.on('SIGHUP', () => stop(0));
   fs.writeFileSync(path.join(folder, 'services.pid'), String(process.pid));

   const nu = (async () =>
   {
      if (!fs.existsSync(jar))
         return 'no ' + jar;
      const port = await freePort();
      // A document may be as large as the files the checker reads alone.
      // The quick compiler and the serial collector: the checks of a run
      // are mostly small pages, and cost less than half of their CPU time
      // with the optimising compiler and its collector (a third of the
      // memory, too).
      java = spawn('java', ['-Xss16m', '-XX:TieredStopAtLevel=1', '-XX:+UseSerialGC',
         '-Dnu.validator.servlet.bind-address=127.0.0.1',
         '-Dnu.validator.servlet.max-file-size=1073741824', '-cp', jar, 'nu.validator.servlet.Main', String(port)],
         { stdio: ['ignore', 'ignore', 'ignore'] });
      fs.writeFileSync(path.join(folder, 'java.pid'), String(java.pid));
      java.on('exit', () => fs.rmSync(path.join(folder, 'nu.json'), { force: true }));
      for (let i = 0; i < 600 && java.exitCode === null; ++i)
      {
         if (await nuAnswers(port))
         {
            writeJson(path.join(folder, 'nu.json'), { port: port });
            return 'Nu Html Checker on 127.0.0.1:' + port;
         }
         await sleep(200);
      }
      return 'the Nu Html Checker did not answer';
   })();
   const browser = (async () =>
   {
      // BRISEL_SHARED_CHROMIUM=0 has every check launch its own browser, as
      // before the browser was shared (to compare the two).
      if (process.env.BRISEL_SHARED_CHROMIUM === '0')
         return 'no shared Chromium (BRISEL_SHARED_CHROMIUM=0)';
      try
      {
         // One browser for each set of switches the checks use; a check
         // with others launches its own.
         const shared = [];
         for (const args of browserTools.sharedArgs)
         {
            const server = await browserTools.chromium.launchServer({ executablePath: browserTools.executablePath(), args: args,
               timeout: 60000, handleSIGINT: false, handleSIGTERM: false, handleSIGHUP: false });
            servers.push(server);
            server.on('close', () => fs.rmSync(path.join(folder, 'chromium.json'), { force: true }));
            shared.push({ wsEndpoint: server.wsEndpoint(), executablePath: browserTools.executablePath(), args: args });
         }
         fs.writeFileSync(path.join(folder, 'chromium.pid'),
            servers.map((b) => (b.process() ? b.process().pid : 0)).join(' '));
         writeJson(path.join(folder, 'chromium.json'), { browsers: shared });
         return 'Chromium at ' + shared.map((b) => b.wsEndpoint).join(', ');
      }
      catch (e)
      {
         return 'the shared Chromium did not start: ' + String(e.message).split('\n')[0];
      }
   })();
   fs.writeFileSync(path.join(folder, 'ready'), (await nu) + '\n' + (await browser) + '\n');
   // The run ended without a stop: end with it.
   setInterval(() => { if (!alive(driver)) stop(0); }, 2000);
}

async function start(folder)
{
   fs.mkdirSync(folder, { recursive: true });
   await stopServices(folder);
   const child = spawn(process.execPath, [__filename, 'serve', folder, String(process.ppid)],
      { detached: true, stdio: 'ignore' });
   child.unref();
   const ready = path.join(folder, 'ready');
   for (let i = 0; i < 1800; ++i)
   {
      if (fs.existsSync(ready))
      {
         process.stdout.write(fs.readFileSync(ready, 'utf8'));
         return 0;
      }
      if (!alive(child.pid))
         break;
      await sleep(100);
   }
   console.log('the shared checkers did not start; every validation and browser check runs its own');
   return 0;
}

async function stopServices(folder)
{
   const pidFile = path.join(folder, 'services.pid');
   let pid = 0;
   try
   {
      pid = parseInt(fs.readFileSync(pidFile, 'utf8'), 10);
   }
   catch (e)
   {
      pid = 0;
   }
   if (pid > 0 && alive(pid))
   {
      process.kill(pid, 'SIGTERM');
      for (let i = 0; i < 150 && alive(pid); ++i)
         await sleep(100);
      if (alive(pid))
      {
         process.kill(pid, 'SIGKILL');
         for (const name of ['java.pid', 'chromium.pid'])
         {
            try
            {
               for (const child of fs.readFileSync(path.join(folder, name), 'utf8').split(' ').map(Number))
               {
                  if (child > 0)
                     process.kill(child, 'SIGKILL');
               }
            }
            catch (e)
            {
               // Already gone.
            }
         }
      }
   }
   removeFiles(folder);
   return 0;
}

const [command, folderArg, driverArg] = process.argv.slice(2);
if (!folderArg || !['start', 'stop', 'serve'].includes(command))
{
   console.error('usage: suite-services.js start|stop FOLDER');
   process.exit(2);
}
const folder = path.resolve(folderArg);
if (command === 'serve')
   serve(folder, parseInt(driverArg, 10));
else
   (command === 'start' ? start(folder) : stopServices(folder)).then((code) => process.exit(code));
