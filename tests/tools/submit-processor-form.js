#!/usr/bin/env node
// Submits a published processor form in headless Chromium as a visitor does,
// against the page's own server (php -S on loopback, or a TLS proxy in front
// of a server there), and reports the page the visitor ends on.
//   node submit-processor-form.js URL STEP...
// Every request that leaves 127.0.0.1 is refused, except the captcha
// service's script (https://www.google.com/recaptcha/api.js), which is
// answered with a stand-in widget: it puts the answer field
// "g-recaptcha-response" into each ".g-recaptcha" box and a button
// "I'm not a robot" that fills it with "right-answer".
// Steps run in order in one tab:
//   fill:<css selector>=<text>     types the text into the field
//   check:<css selector>           ticks a check box
//   file:<css selector>=<path>     chooses the file for an upload field
//   click:<css selector>           clicks the element
//   submit:<css selector>          clicks the element and waits for the page it leads to
//   eval:<expression>              prints its value as EVAL <json>
//   shot:<file>                    saves the window to a PNG file
// Output, one line each, fields separated by tabs:
//   PAGE <url> <visible text>      after loading and after each submit
//   EVAL <json>
//   CONSOLE <text of a console error>
//   PAGEERROR <text of an uncaught script error>
//   BLOCKED <url>                  a request that would have left loopback
//   STEPERROR <step> <message>
// The exit code is 0 when the page was loaded and every step ran, else 1.
'use strict';

const { openBrowser } = require('./browser.js');
const { exitWhenWritten } = require('./exit-when-written.js');

const captchaStub = `
(function () {
   function build(box) {
      if (box.querySelector('textarea[name="g-recaptcha-response"]')) return;
      var answer = document.createElement('textarea');
      answer.name = 'g-recaptcha-response';
      answer.id = 'g-recaptcha-response';
      answer.style.display = 'none';
      var button = document.createElement('button');
      button.type = 'button';
      button.className = 'stub-captcha';
      button.textContent = "I'm not a robot";
      button.onclick = function () { answer.value = 'right-answer'; button.textContent = 'checked'; };
      box.setAttribute('data-stub-key', box.getAttribute('data-sitekey') || '');
      box.appendChild(button);
      box.appendChild(answer);
   }
   function all() {
      var boxes = document.querySelectorAll('.g-recaptcha');
      for (var i = 0; i < boxes.length; i++) build(boxes[i]);
   }
   window.grecaptcha = { render: function (box) { build(typeof box === 'string' ? document.getElementById(box) : box); },
                         getResponse: function () { var a = document.getElementById('g-recaptcha-response');
                                                   return a ? a.value : ''; } };
   if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', all); else all();
})();
`;

function clean(text)
{
   return String(text).replace(/[\t\r\n]+/g, ' ');
}

async function main()
{
   const [url, ...steps] = process.argv.slice(2);
   const browser = await openBrowser();
   let ok = true;
   try
   {
      // A site behind the tests' own TLS proxy on loopback shows a
      // certificate made for the test.
      const page = await browser.newPage({ ignoreHTTPSErrors: url.startsWith('https://127.0.0.1:') });
      page.on('console', (message) => { if (message.type() === 'error') console.log('CONSOLE\t' + clean(message.text())); });
      page.on('pageerror', (error) => console.log('PAGEERROR\t' + clean(error.message)));
      await page.route('**/*', (route) =>
      {
         const address = new URL(route.request().url());
         if (address.hostname === '127.0.0.1')
            return route.continue();
         if (address.hostname === 'www.google.com' && address.pathname === '/recaptcha/api.js')
            return route.fulfill({ status: 200, contentType: 'application/javascript', body: captchaStub });
         console.log('BLOCKED\t' + route.request().url());
         return route.abort();
      });
      const report = async () =>
      {
         const text = await page.evaluate(() => document.body ? document.body.innerText : '');
         console.log('PAGE\t' + page.url() + '\t' + clean(text).slice(0, 4000));
      };
      await page.goto(url, { waitUntil: 'load' });
      await report();
      for (const step of steps)
      {
         const colon = step.indexOf(':');
         const verb = step.slice(0, colon);
         const rest = step.slice(colon + 1);
         // The value follows the first "=" after the selector's last
         // attribute test ("[name=\"a\"]=text").
         const close = rest.lastIndexOf(']=');
         const equals = close >= 0 ? close + 1 : rest.indexOf('=');
         const selector = equals >= 0 ? rest.slice(0, equals) : rest;
         const value = equals >= 0 ? rest.slice(equals + 1) : '';
         try
         {
            if (verb === 'fill')
               await page.fill(selector, value);
            else if (verb === 'check')
               await page.check(selector);
            else if (verb === 'file')
               await page.setInputFiles(selector, value);
            else if (verb === 'click')
               await page.click(selector);
            else if (verb === 'submit')
            {
               await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click(selector)]);
               await report();
            }
            else if (verb === 'eval')
               console.log('EVAL\t' + JSON.stringify(await page.evaluate(rest)));
            else if (verb === 'shot')
               await page.screenshot({ path: rest });
            else
               throw new Error('unknown step');
         }
         catch (error)
         {
            ok = false;
            console.log('STEPERROR\t' + clean(step) + '\t' + clean(error.message));
         }
      }
   }
   catch (error)
   {
      ok = false;
      console.log('STEPERROR\tload\t' + clean(error.message));
   }
   finally
   {
      await browser.close();
   }
   exitWhenWritten(ok ? 0 : 1);
}

main();
